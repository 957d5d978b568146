// Parsing a command's arguments.
#include "cli/option_parser.h"

#include <algorithm>
#include <ostream>

namespace tide {
namespace {

// A lone "-" is one character long and so stays an operand.
bool IsOption(const std::string& arg) { return arg.size() >= 2 && arg[0] == '-'; }

}  // namespace

std::optional<int> ParseOptions(const std::vector<std::string>& args, std::size_t first,
                                const std::vector<Option>& options, std::string_view usage,
                                std::vector<std::string>& operands, std::ostream& out, std::ostream& err,
                                ErrorUsage errorUsage) {
  // min() clamps first to the argument count, so a start past the end gives an empty range. end is
  // the first "--", or args.end().
  const auto end = std::find(args.begin() + static_cast<std::ptrdiff_t>(std::min(first, args.size())), args.end(), "--");
  // --help is looked for before anything is parsed, so it wins even over an unknown option that
  // comes before it.
  if (std::find(args.begin() + static_cast<std::ptrdiff_t>(std::min(first, args.size())), end, "--help") != end) {
    out << usage;
    return 0;
  }
  bool optionsEnded = false;
  for (std::size_t k = first; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (optionsEnded || !IsOption(arg)) {
      operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const auto option = std::find_if(options.begin(), options.end(), [&arg](const Option& o) { return o.name == arg; });
    // An option that takes a value but is the last argument counts as incomplete.
    const bool valueMissing = option != options.end() && option->takesValue && k + 1 >= args.size();
    if (option == options.end() || valueMissing) {
      err << "tide98: unknown or incomplete option '" << arg << "'\n";
      if (errorUsage == ErrorUsage::Shown) err << usage;
      return 2;
    }
    // The next argument is taken as the value even when it starts with '-': "--type --fast" sets
    // the type to "--fast".
    const std::string value = option->takesValue ? args[++k] : std::string();
    // The taker has already written its reason, so no usage follows.
    if (!option->take(value)) return 2;
  }
  return std::nullopt;
}

}  // namespace tide
