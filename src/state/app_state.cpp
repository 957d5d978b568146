// Small helpers over the shell state.
#include "state/app_state.h"

namespace tide {

std::string DataTypeField(std::string_view name) {
  std::string field(name.substr(0, kDataTypeLength));
  field.resize(kDataTypeLength, ' ');
  return field;
}

}  // namespace tide
