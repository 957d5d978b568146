// The one parser of every command's arguments: "--" ends the options, an
// argument that starts with '-' (other than "-" itself) is an option, anything
// else an operand, and --help anywhere before "--" asks for the usage.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

// One option a command takes.
struct Option {
  std::string_view name;  // "--csv"
  bool takesValue = false;
  // Takes the option (its value, or "" for one without): false when the value
  // is no good, the taker having written why on the error stream.
  std::function<bool(const std::string& value)> take;
};

// Parses args from index first: options through their takers, operands into
// operands. The exit status when the command is to end here: 0 after --help
// (the usage on out), 2 for an option the command does not take or whose
// value is missing ("tide98: unknown or incomplete option 'X'" on err, and
// the usage after it unless the command keeps its errors to one line) or
// refused by its taker. Nothing when every argument was taken.
enum class ErrorUsage { Shown, Left };
std::optional<int> ParseOptions(const std::vector<std::string>& args, std::size_t first,
                                const std::vector<Option>& options, std::string_view usage,
                                std::vector<std::string>& operands, std::ostream& out, std::ostream& err,
                                ErrorUsage errorUsage = ErrorUsage::Shown);

}  // namespace tide
