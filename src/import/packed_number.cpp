// Reading the numbers packed into a type field.
#include "import/packed_number.h"

#include "engine/rounding.h"
#include "import/text_number.h"

namespace tide {

double PackedNumber(std::string_view text) { return LeadingNumber(text, true); }

std::int16_t PackedInteger(std::string_view text) { return SaturateToInteger(CInt(PackedNumber(text))); }

}  // namespace tide
