// Setup.DAT: reading whatever a hand or a crash left, and writing it back.
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <array>

#include "shell/shell_test_support.h"

namespace tide {
namespace {

using Values = std::array<int, kSetupValueCount>;

// Reads each value through the pointer SetupSlots gives for its line, in file order, so two arrays
// compare line by line as the file would.
Values ValuesOf(Settings settings) {
  Values values{};
  const auto slots = SetupSlots(settings);
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = *slots[k];
  return values;
}

// The defaults with some lines (1-based) replaced.
Values DefaultsWith(std::initializer_list<std::pair<int, int>> lines) {
  Values values = ValuesOf(Settings{});
  for (const auto& [line, value] : lines) values[static_cast<std::size_t>(line - 1)] = value;
  return values;
}

std::string FileOf(const Values& values) {
  std::string text;
  // Non-negative values get a leading blank and every value a trailing blank and CR LF: 16 becomes
  // " 16 \r\n", -1 becomes "-1 \r\n".
  for (int v : values) text += (v < 0 ? "" : " ") + std::to_string(v) + " \r\n";
  return text;
}

// A file unlike the defaults in every line.
const Values kOwnValues = {0, 1, 0, 0, 0, 1, 1, 16, 3, 4, 5, 6, 7, 8, 9, 10, 11, 4, 13, 5, 15, 6, 0, 1};

TEST(SettingsFile, ReadsWhatEverTheFileHolds) {
  struct Case {
    const char* name;
    std::string text;
    Values expected;
    int taken;
  };
  const Case cases[] = {
      {"a file as the program writes it", FileOf(kOwnValues), kOwnValues, 24},
      {"no final line end, lone CR and LF, blank lines, tabs",
       "\n\n 0\t\r 1\n\r\n 0 ,16", DefaultsWith({{1, 0}, {2, 1}, {3, 0}, {4, 16}}), 4},
      {"a short file keeps the defaults of the missing lines", " 0 \r\n 0 \r\n", DefaultsWith({{1, 0}, {2, 0}}), 2},
      {"an empty file", "", DefaultsWith({}), 0},
      {"a word takes its line's place without a value", " 0 \r\nabc\r\n 0 \r\n",
       DefaultsWith({{1, 0}, {3, 0}}), 2},
      {"a fraction rounds to the even neighbour", " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n 2.5 \r\n",
       DefaultsWith({{8, 2}}), 8},
      {"signs, and a value no option shows, are kept", " 1\r\n 1\r\n 1\r\n-1\r\n+7\r\n 3\r\n-2\r\n",
       DefaultsWith({{4, -1}, {5, 7}, {6, 3}, {7, -2}}), 7},
      {"values the charts cannot use keep the defaults",
       " 2\r\n-1\r\n 1\r\n 1\r\n 1\r\n 0\r\n 0\r\n 0\r\n 11\r\n 16\r\n-1\r\n 0\r\n 99999\r\n 1E9\r\n",
       DefaultsWith({{3, 1}, {4, 1}, {5, 1}, {6, 0}, {7, 0}}), 5},
      {"a huge number in a line that takes any value saturates", " 1\r\n 1\r\n 1\r\n 99999999999",
       DefaultsWith({{4, 32767}}), 4},
      {"more than 24 values: the rest is ignored", FileOf(kOwnValues) + " 5 \r\n 5 \r\n", kOwnValues, 24},
      {"binary garbage", std::string("\0\xff\x01\x80 \xfe\r\x7f", 8), DefaultsWith({}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    // ReadSetupText returns that count and writes each accepted value over the default already in
    // settings.
    EXPECT_EQ(ReadSetupText(c.text, settings), c.taken);
    EXPECT_EQ(ValuesOf(settings), c.expected);
  }
}

TEST(SettingsFile, SavesIndicatorBoxesAndSettingsAsStandardNumberText) {
  ShellFixture f;
  Settings& s = f.app->settings;
  s.PriceStyle = -1;  // as a hand-edited file may have left it
  s.BarSpacing = 16;
  s.SaveToFile = 1;
  // Lines 1-3 are the check boxes, not the values the file had at start-up.
  f.app->panels.customize = {false, true, false};
  ASSERT_TRUE(SaveSettings(*f.app, f.ui));
  const std::string expected =
      " 0 \r\n 1 \r\n 0 \r\n 1 \r\n 1 \r\n-1 \r\n 0 \r\n 16 \r\n 2 \r\n 9 \r\n 12 \r\n 1 \r\n 2 \r\n 1 \r\n 4 \r\n"
      " 1 \r\n 12 \r\n 1 \r\n 1 \r\n 1 \r\n 5 \r\n 1 \r\n 3 \r\n 1 \r\n";
  EXPECT_EQ(f.HomeText("Setup.DAT"), expected);
  EXPECT_TRUE(f.ui.messages.empty());

  auto again = std::make_unique<AppState>();
  again->shell.HomeFolder = f.home.Path();
  // GetSetup reads the saved file into a fresh state; only the two indicator values written from
  // cleared boxes come back as 0 instead of what memory held.
  GetSetup(*again, f.ui);
  Settings reread = s;
  reread.IndicatorSinewave = 0;
  reread.IndicatorSpectrum = 0;
  EXPECT_EQ(ValuesOf(again->settings), ValuesOf(reread));
}

TEST(SettingsFile, MissingFileKeepsDefaultsUntilTheNextSave) {
  ShellFixture f;
  f.app->settings.BarSpacing = 4;
  // With no Setup.DAT, GetSetup keeps the value already in memory and creates no file; the first
  // save creates it.
  GetSetup(*f.app, f.ui);
  EXPECT_EQ(f.app->settings.BarSpacing, 4);
  EXPECT_FALSE(f.HomeText("Setup.DAT").has_value());
  SaveSettings(*f.app, f.ui);
  EXPECT_TRUE(f.HomeText("Setup.DAT").has_value());
}

TEST(SettingsFile, UnwritableFileIsReportedAndLeftAsItWas) {
  ShellFixture f;
  // A directory of that name cannot be replaced by the new file.
  std::filesystem::create_directory(f.home.File("Setup.DAT"));
  // SaveSettings returns false and reports one message naming the path and the reason the file
  // could not be written.
  EXPECT_FALSE(SaveSettings(*f.app, f.ui));
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].title, kSetupSaveFailureTitle);
  EXPECT_EQ(f.ui.messages[0].text, "The settings could not be saved in " + f.home.File("Setup.DAT") + ".\n" +
                                        f.home.File("Setup.DAT") + ": is a folder");
  EXPECT_TRUE(std::filesystem::is_directory(f.home.File("Setup.DAT")));
  // No temporary file is left behind: only the folder and the lock beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.home.Path()), std::filesystem::directory_iterator()), 2);
  // The lock file beside the target stays after the failed save.
  EXPECT_TRUE(std::filesystem::exists(f.home.File("Setup.DAT.lock")));
}

}  // namespace
}  // namespace tide
