// The walk over a command's arguments.
#include "app/command_arguments.h"

#include <ostream>

namespace tide {

ArgumentWalk WalkArguments(const std::vector<std::string>& args, std::size_t first, const TakeOption& takeOption,
                           std::vector<std::string>& operands) {
  bool optionsEnded = false;
  for (std::size_t k = first; k < args.size(); ++k) {
    const std::string& arg = args[k];
    // A lone "-" and every argument after "--" are operands, as is anything not starting with '-'.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else {
      const std::string* value = k + 1 < args.size() ? &args[k + 1] : nullptr;
      OptionUse use = takeOption(arg, value);
      // An option that wants a value but is the last argument becomes Unknown, so the walk stops
      // at it.
      if (use == OptionUse::WithValue && value == nullptr) use = OptionUse::Unknown;  // never read past the end
      if (use == OptionUse::WithValue) ++k;
      // End, Unknown and Invalid stop the walk; stoppedAt points into args, which must outlive the
      // result.
      if (use != OptionUse::Alone && use != OptionUse::WithValue) return {&arg, use};
    }
  }
  return {};
}

std::optional<int> WalkExitStatus(const ArgumentWalk& walk, std::string_view usage, std::ostream& out,
                                  std::ostream& err) {
  // A walk that took every argument returns nothing, and the command goes on.
  if (walk.stoppedAt == nullptr) return std::nullopt;
  if (walk.use == OptionUse::End) {
    out << usage;
    return 0;
  }
  // Invalid writes nothing here, because the command has already named the fault; both Invalid and
  // Unknown give status 2.
  if (walk.use == OptionUse::Unknown) err << "tide98: unknown or incomplete option '" << *walk.stoppedAt << "'\n" << usage;
  return 2;
}

}  // namespace tide
