// The walk over a command's arguments that every command shares: "--" ends
// the options, an argument that starts with '-' (other than "-" itself) is an
// option, and anything else is an operand.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

// What a command made of an option it was offered.
enum class OptionUse {
  Alone,      // taken, without the argument after it
  WithValue,  // taken with the argument after it as its value
  End,        // taken, and the walk ends with it (--help)
  Unknown,    // not an option of this command, or its value is missing
  Invalid,    // the command has said what is wrong with it
};

// Where a walk stopped: at the option, and how it was used; nowhere when
// every argument was taken.
struct ArgumentWalk {
  const std::string* stoppedAt = nullptr;
  OptionUse use = OptionUse::Alone;
};

// Offers every option from args[first] on to takeOption, with the argument
// after it as its value (nullptr when it is the last), and gathers the
// operands, until an option ends the walk, is unknown or is invalid.
using TakeOption = std::function<OptionUse(const std::string& option, const std::string* value)>;
ArgumentWalk WalkArguments(const std::vector<std::string>& args, std::size_t first, const TakeOption& takeOption,
                           std::vector<std::string>& operands);

// How a command that prints its usage ends a walk that stopped: --help
// prints the usage (0); an unknown option is named, then the usage (2); an
// invalid one the command has already named (2). Nothing when the walk took
// every argument.
std::optional<int> WalkExitStatus(const ArgumentWalk& walk, std::string_view usage, std::ostream& out,
                                  std::ostream& err);

}  // namespace tide
