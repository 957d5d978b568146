// The hint over the empty chart area.
#include "shell/chart_hint.h"

#include <gtest/gtest.h>

#include "shell/shell_test_support.h"

namespace tide {
namespace {

// The caption depends on whether any Quick Path exists. Once LastBar is above zero the hint is
// hidden and its caption is empty.
TEST(ChartHint, NamesTheFirstStepUntilASecurityIsLoaded) {
  struct Case {
    const char* name;
    std::vector<std::string> quickPaths;
    int lastBar;
    bool shown;
    std::string caption;
  };
  const Case cases[] = {
      {"first start: the wizard, then Files", {}, 0, true, kChartHintWithoutQuickPath},
      {"a Quick Path: Files alone", {"Ensign             /data"}, 0, true, kChartHintWithQuickPath},
      {"a security loaded: no hint", {"Ensign             /data"}, 1, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    f.app->panels.wizard.QuickPaths = c.quickPaths;
    // A LastBar of 1 counts as a loaded security; 0 means none.
    f.app->store.LastBar = static_cast<Integer>(c.lastBar);
    ShowChartHint(*f.app, f.window);
    EXPECT_EQ(f.window.chartHint.Visible(), c.shown);
    EXPECT_EQ(f.window.chartHintCaption, c.caption);
  }
}

}  // namespace
}  // namespace tide
