// The parser every command's arguments go through.
#include "cli/option_parser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tide {
namespace {

// Parsing starts at index 1, so "cmd" in position 0 is never read as an option or an operand.
TEST(ParseOptions, OptionsValuesOperandsHelpAndErrors) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    // nullopt means the command should go on. A number is the status to exit with at once: 0 after
    // help, 2 after an error.
    std::optional<int> status;
    std::vector<std::string> operands;
    std::string taken;  // what the takers were given, in order
    const char* out;
    const char* err;
  } cases[] = {
      {"operands around options", {"cmd", "a", "--flag", "b", "--value", "v", "c"}, std::nullopt, {"a", "b", "c"},
       "flag;value=v;", "", ""},
      {"a value may look like an option", {"cmd", "--value", "--flag"}, std::nullopt, {}, "value=--flag;", "", ""},
      {"-- ends the options", {"cmd", "--", "--flag", "-x"}, std::nullopt, {"--flag", "-x"}, "", "", ""},
      {"a lone - is an operand", {"cmd", "-"}, std::nullopt, {"-"}, "", "", ""},
      {"--help anywhere wins", {"cmd", "--bogus", "--help"}, 0, {}, "", "USAGE\n", ""},
      {"--help after -- is an operand", {"cmd", "--", "--help"}, std::nullopt, {"--help"}, "", "", ""},
      {"a missing value", {"cmd", "a", "--value"}, 2, {"a"}, "", "", "tide98: unknown or incomplete option '--value'\nUSAGE\n"},
      {"an unknown option", {"cmd", "--bogus", "a"}, 2, {}, "", "", "tide98: unknown or incomplete option '--bogus'\nUSAGE\n"},
      {"a value refused", {"cmd", "--value", "bad", "a"}, 2, {}, "value=bad;", "", "tide98: bad value\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, err;
    std::string taken;
    // Each taker records its call in taken. --value refuses "bad" by printing its own message and
    // returning false, which yields status 2 with no usage text.
    const std::vector<Option> options = {
        {"--flag", false, [&](const std::string&) { taken += "flag;"; return true; }},
        {"--value", true, [&](const std::string& value) {
           taken += "value=" + value + ";";
           if (value != "bad") return true;
           err << "tide98: bad value\n";
           return false;
         }},
    };
    std::vector<std::string> operands;
    EXPECT_EQ(ParseOptions(c.args, 1, options, "USAGE\n", operands, out, err), c.status);
    // Operands are compared only when parsing goes on; after a failure the vector may still hold
    // earlier operands, such as "a" before a missing value.
    if (!c.status) {
      EXPECT_EQ(operands, c.operands);
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

}  // namespace
}  // namespace tide
