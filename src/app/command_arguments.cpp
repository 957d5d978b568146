// The walk over a command's arguments.
#include "app/command_arguments.h"

namespace tide {

ArgumentWalk WalkArguments(const std::vector<std::string>& args, std::size_t first, const TakeOption& takeOption,
                           std::vector<std::string>& operands) {
  bool optionsEnded = false;
  for (std::size_t k = first; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else {
      const std::string* value = k + 1 < args.size() ? &args[k + 1] : nullptr;
      OptionUse use = takeOption(arg, value);
      if (use == OptionUse::WithValue && value == nullptr) use = OptionUse::Unknown;  // never read past the end
      if (use == OptionUse::WithValue) ++k;
      if (use != OptionUse::Alone && use != OptionUse::WithValue) return {&arg, use};
    }
  }
  return {};
}

}  // namespace tide
