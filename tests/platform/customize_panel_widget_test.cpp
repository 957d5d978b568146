// The Customize panel: its boxes, options and bars reach the shell, the
// swatches and width displays follow, and "Set and Exit" saves.
#include "platform/customize_panel_widget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include <sstream>

#include "shell/customize_panel.h"
#include "io/file_bytes.h"
#include "platform/qt_test_support.h"

namespace tide {
namespace {

// The 24 values of Setup.DAT.
std::vector<int> SetupValues(const std::string& path) {
  std::istringstream text(ReadFileBytes(path).value_or(""));
  std::vector<int> values;
  for (int value; text >> value;) values.push_back(value);
  return values;
}

TEST(CustomizePanel, BoxesOptionsAndBarsRecolourAndSetAndExitSaves) {
  QtFixture f;
  auto* panel = new CustomizePanelWidget(*f.app, f.ui, f.recorded.window, &f.window);
  SetControls(*f.app, *panel, f.recorded.files);
  f.ShowPanel(*panel);

  f.Widget<QCheckBox>("PhaseBox").click();
  f.Widget<QRadioButton>("LineOnClosesOption").click();
  f.Widget<QRadioButton>("PhaseOption").click();
  f.Widget<QScrollBar>("ColorBar").setValue(12);
  EXPECT_EQ(f.Widget<QFrame>("PhaseSwatch").palette().color(QPalette::Window), QColor(255, 0, 0));

  // The two price lines share one width: both displays follow.
  f.Widget<QRadioButton>("TrendModeOption").click();
  f.Widget<QScrollBar>("WidthBar").setValue(4);
  EXPECT_EQ(f.Widget<QLabel>("CycleModeWidth").text(), " 4");
  EXPECT_EQ(f.Widget<QLabel>("TrendModeWidth").text(), " 4");
  EXPECT_EQ(f.Widget<QLabel>("PhaseWidth").text(), " 1");

  Button(*panel, "Set and Exit").click();
  const std::vector<int> values = SetupValues(f.home.File("Setup.DAT"));
  ASSERT_EQ(values.size(), 24u);
  EXPECT_EQ(values[1], 0);   // Phase unticked
  EXPECT_EQ(values[5], 1);   // Line on Closes
  EXPECT_EQ(values[8], 4);   // the price line width
  EXPECT_EQ(values[20], 12); // the phase colour
  EXPECT_EQ(f.app->settings.IndicatorPanes, 5);
  EXPECT_TRUE(panel->isHidden());
}

}  // namespace
}  // namespace tide
