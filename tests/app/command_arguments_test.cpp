// The walk every command makes over its arguments.
#include "app/command_arguments.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

// A command with --flag, --value V and --help; a value "bad" is invalid.
OptionUse TakeTestOption(const std::string& option, const std::string* value) {
  if (option == "--flag") return OptionUse::Alone;
  if (option == "--value" && value != nullptr) return *value == "bad" ? OptionUse::Invalid : OptionUse::WithValue;
  return option == "--help" ? OptionUse::End : OptionUse::Unknown;
}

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
  std::vector<std::string> operands;
  const ArgumentWalk walk = WalkArguments(
      {"cmd", "--flag"}, 1, [](const std::string&, const std::string*) { return OptionUse::WithValue; }, operands);
  ASSERT_NE(walk.stoppedAt, nullptr);
  EXPECT_EQ(walk.use, OptionUse::Unknown);
}

}  // namespace
}  // namespace tide
