// The walk every command makes over its arguments.
#include "app/command_arguments.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tide {
namespace {

// A command with --flag, --value V and --help; a value "bad" is invalid.
OptionUse TakeTestOption(const std::string& option, const std::string* value) {
  // A missing value reaches the last line as an unknown option rather than WithValue, so the walk
  // reports it as unknown.
  if (option == "--flag") return OptionUse::Alone;
  if (option == "--value" && value != nullptr) return *value == "bad" ? OptionUse::Invalid : OptionUse::WithValue;
  return option == "--help" ? OptionUse::End : OptionUse::Unknown;
}

// The walk starts at index 1, so "cmd" is never an operand. An argument taken as a value, even
// "--flag", is neither an option nor an operand. Operands met before a stop are kept. An invalid
// value stops the walk at its option, not at the value.
TEST(WalkArguments, OptionsValuesAndOperands) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> operands;
    const char* stoppedAt;  // nullptr when the walk took every argument
    OptionUse use;
  } cases[] = {
      {"operands around options", {"cmd", "a", "--flag", "b", "--value", "v", "c"}, {"a", "b", "c"}, nullptr, OptionUse::Alone},
      {"a value may look like an option", {"cmd", "--value", "--flag"}, {}, nullptr, OptionUse::Alone},
      {"-- ends the options", {"cmd", "--", "--flag", "-x"}, {"--flag", "-x"}, nullptr, OptionUse::Alone},
      {"a lone - is an operand", {"cmd", "-"}, {"-"}, nullptr, OptionUse::Alone},
      {"a missing value", {"cmd", "a", "--value"}, {"a"}, "--value", OptionUse::Unknown},
      {"an unknown option", {"cmd", "--bogus", "a"}, {}, "--bogus", OptionUse::Unknown},
      {"an invalid value", {"cmd", "--value", "bad", "a"}, {}, "--value", OptionUse::Invalid},
      {"--help ends the walk", {"cmd", "--help", "--bogus"}, {}, "--help", OptionUse::End},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> operands;
    const ArgumentWalk walk = WalkArguments(c.args, 1, TakeTestOption, operands);
    EXPECT_EQ(operands, c.operands);
    // The use is only checked when the walk stopped; a walk that took every argument is judged by
    // operands alone.
    if (c.stoppedAt == nullptr) {
      EXPECT_EQ(walk.stoppedAt, nullptr);
    } else {
      ASSERT_NE(walk.stoppedAt, nullptr);
      EXPECT_EQ(*walk.stoppedAt, c.stoppedAt);
      EXPECT_EQ(walk.use, c.use);
    }
  }
}

// A command that claims a value the last option does not have is refused
// the option rather than read past the end.
TEST(WalkArguments, NeverReadsPastTheLastArgument) {
  // The callback claims a value for every option, yet with --flag last there is none to give.
  std::vector<std::string> operands;
  const ArgumentWalk walk = WalkArguments(
      {"cmd", "--flag"}, 1, [](const std::string&, const std::string*) { return OptionUse::WithValue; }, operands);
  ASSERT_NE(walk.stoppedAt, nullptr);
  EXPECT_EQ(walk.use, OptionUse::Unknown);
}

TEST(WalkExitStatus, HelpUnknownAndInvalidEndTheCommand) {
  // The walks in the table point at this string, so it must outlive them.
  const std::string option = "--x";
  const struct {
    const char* name;
    ArgumentWalk walk;
    std::optional<int> status;
    const char* out;
    const char* err;
  } cases[] = {
      {"every argument taken", {}, std::nullopt, "", ""},
      {"--help", {&option, OptionUse::End}, 0, "USAGE\n", ""},
      {"an unknown option", {&option, OptionUse::Unknown}, 2, "", "tide98: unknown or incomplete option '--x'\nUSAGE\n"},
      {"an invalid option, already named", {&option, OptionUse::Invalid}, 2, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, err;
    EXPECT_EQ(WalkExitStatus(c.walk, "USAGE\n", out, err), c.status);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

}  // namespace
}  // namespace tide
