// Every toolbar button has an image of its own that renders.
#include "platform/toolbar_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <string>
#include <vector>

#include "shell/toolbar_commands.h"

namespace tide {
namespace {

// The icon drawn at toolbar size; a null image when nothing could be drawn.
QImage Rendered(const QIcon& icon) { return icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32); }

int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  return count;
}

TEST(ToolbarIcons, EveryButtonHasADistinctImageThatRenders) {
  std::vector<QImage> images;
  for (const ToolbarButton& button : ToolbarButtons()) {
    SCOPED_TRACE(std::string(button.key));
    const QImage image = Rendered(ToolbarIcon(button.icon));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(24, 24));
    EXPECT_GT(OpaquePixels(image), 24 * 24 / 8);  // a broken SVG renders nothing
    for (const QImage& earlier : images) EXPECT_NE(image, earlier);
    images.push_back(image);
  }
  EXPECT_EQ(images.size(), 17u);
}

TEST(ToolbarIcons, OtherNamesHaveNone) {
  for (const char* name : {"", "Exit", "Clear Charts", "wizard ", "print-summary"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ToolbarIcon(name).isNull());
  }
}

TEST(ToolbarIcons, ProgramIconRenders) { EXPECT_GT(OpaquePixels(Rendered(ApplicationIcon())), 24 * 24 / 2); }

}  // namespace
}  // namespace tide
