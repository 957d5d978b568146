// Trades.DAT: the trades' setting, beside Setup.DAT and apart from it.
#include "shell/trades_setting.h"

#include <gtest/gtest.h>

#include "shell/settings_file.h"
#include "shell/shell_test_support.h"

namespace tide {
namespace {

// Only a first token of exactly 0 or 1 is read. Leading blanks and line ends are skipped, and
// anything after that line is ignored. A fraction, a sign, any other digit, a word or empty text
// gives nullopt.
TEST(TradesSetting, ReadsOneOrZeroAndNothingElse) {
  const struct {
    const char* text;
    std::optional<bool> show;
  } cases[] = {
      {" 1 \r\n", true}, {"0", false}, {"\r\n 1\n garbage", true}, {"", std::nullopt},
      {"2", std::nullopt}, {"yes", std::nullopt}, {"1.5", std::nullopt}, {"-1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadTradesSettingText(c.text), c.show) << c.text;
  // Writing a value and reading it back gives the same value.
  for (bool show : {false, true}) EXPECT_EQ(ReadTradesSettingText(TradesSettingText(show)), show);
}

TEST(TradesSetting, KeptInAFileOfItsOwn) {
  ShellFixture f;
  // Missing: off, and nothing said.
  EXPECT_TRUE(GetTradesSetting(*f.app, f.ui));
  EXPECT_EQ(f.app->settings.ShowTrades, 0);
  f.app->settings.ShowTrades = 1;
  ASSERT_TRUE(SaveSettings(*f.app, f.ui));
  ASSERT_TRUE(SaveTradesSetting(*f.app, f.ui));
  EXPECT_EQ(f.HomeText("Trades.DAT"), " 1 \r\n");
  // Setup.DAT keeps its 24 lines whatever the setting.
  const std::string setup = f.HomeText("Setup.DAT").value_or("");
  // Setup.DAT's line count stays at kSetupValueCount, because ShowTrades is written only to
  // Trades.DAT.
  EXPECT_EQ(std::count(setup.begin(), setup.end(), '\n'), kSetupValueCount);

  f.app->settings.ShowTrades = 0;
  EXPECT_TRUE(GetTradesSetting(*f.app, f.ui));
  EXPECT_EQ(f.app->settings.ShowTrades, 1);
  EXPECT_TRUE(f.ui.messages.empty());
}

TEST(TradesSetting, AFileThatCannotBeReadIsReportedAndLeftAlone) {
  ShellFixture f;
  // A folder with the file's name makes both the read and the write fail.
  std::filesystem::create_directory(f.home.File("Trades.DAT"));
  EXPECT_FALSE(GetTradesSetting(*f.app, f.ui));
  EXPECT_EQ(f.app->settings.ShowTrades, 0);
  f.app->settings.ShowTrades = 1;
  EXPECT_FALSE(SaveTradesSetting(*f.app, f.ui));
  // One message per failure, and the save message adds the system's reason after the path.
  ASSERT_EQ(f.ui.messages.size(), 2u);
  EXPECT_EQ(f.ui.messages[1].text, "The settings could not be saved in " + f.home.File("Trades.DAT") + ".\n" +
                                       f.home.File("Trades.DAT") + ": is a folder");
  EXPECT_TRUE(std::filesystem::is_directory(f.home.File("Trades.DAT")));
}

}  // namespace
}  // namespace tide
