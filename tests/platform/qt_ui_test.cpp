// QtUi asks and tells through modal dialogues, keeps the arrow for them while
// busy, and shows old files' text; twips become pixels.
#include "platform/qt_ui.h"

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QMessageBox>

#include "platform/qt_test_support.h"
#include "platform/twips.h"

namespace tide {
namespace {

// While busy, the override cursor is the wait cursor, but a message box must show the arrow and
// then give the wait cursor back once it closes.
TEST(QtUi, MessageBoxHasTheTitleAndTextAndTheArrowWhileBusy) {
  QtFixture f;
  f.ui.SetCursor(Cursor::Busy);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  QString title, text;
  Qt::CursorShape pointer = Qt::BlankCursor;
  // ShowMessage blocks in a modal loop, so the box is read and closed from this timer callback.
  AnswerNextDialog([&](QWidget& dialog) {
    auto& box = dynamic_cast<QMessageBox&>(dialog);
    title = box.windowTitle();
    text = box.text();
    pointer = QApplication::overrideCursor()->shape();
    box.button(QMessageBox::Ok)->click();
  });
  f.ui.ShowMessage("No file was selected for deletion.", "Portfolio File Deletion Error");
  EXPECT_EQ(title, "Portfolio File Deletion Error");
  EXPECT_EQ(text, "No file was selected for deletion.");
  EXPECT_EQ(pointer, Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  f.ui.SetCursor(Cursor::Default);
  // Cursor::Default removes the override entirely rather than stacking an arrow on top of it.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtUi, InputBoxAnswersTheTextOrEmptyOnCancel) {
  QtFixture f;
  QString prompt, shownDefault;
  AnswerNextDialog([&](QWidget& dialog) {
    auto& input = dynamic_cast<QInputDialog&>(dialog);
    prompt = input.labelText();
    shownDefault = input.textValue();
    input.setTextValue("/data/out.csv");
    input.accept();
  });
  // "\n\r\r" becomes "\n\n": LF followed by CR counts as one break, and the next CR counts as
  // another.
  EXPECT_EQ(f.ui.AskText("First. \n\r\rSecond.\n\r\rThird. ", "TIDE98", "/home/TIDEDATA.TXT"), "/data/out.csv");
  // LF CR is one line break, the CR after it another: a blank line between.
  EXPECT_EQ(prompt, "First. \n\nSecond.\n\nThird. ");
  EXPECT_EQ(shownDefault, "/home/TIDEDATA.TXT");

  AnswerNextDialog([](QWidget& dialog) { dynamic_cast<QInputDialog&>(dialog).reject(); });
  // A rejected dialogue answers the empty string, not the default it showed.
  EXPECT_EQ(f.ui.AskText("Name?", "TIDE98", "default"), "");
}

TEST(QtUi, TextOfOldFilesAndLineBreaks) {
  // A lone 0xC9 byte is not valid UTF-8, so the text is read as Latin-1, while the UTF-8 pair on
  // the next line decodes to the same character.
  EXPECT_EQ(DisplayText("CAF\xC9"), QString::fromUtf8("CAF\u00C9"));  // Latin-1, not UTF-8
  EXPECT_EQ(DisplayText("CAF\xC3\x89"), QString::fromUtf8("CAF\u00C9"));
  // CR LF, a lone CR and a lone LF each become one LF, and the two LFs in a row stay two.
  EXPECT_EQ(DisplayText("a\r\nb\rc\nd\n\ne"), "a\nb\nc\nd\n\ne");
}

TEST(QtUi, YieldRunsWhatWaitsInTheEventLoop) {
  QtFixture f;
  bool ran = false;
  QTimer::singleShot(0, [&ran] { ran = true; });
  // The zero timer is only pending until the event loop runs, so ran turns true only if
  // YieldToEvents processes events.
  f.ui.YieldToEvents();
  EXPECT_TRUE(ran);
}

// At 96 dpi, 1440 twips make 96 pixels. A 1000-twip edge falls at 66.67 pixels, and both
// rectangles must round it to the same pixel so no gap or overlap appears between them.
TEST(Twips, RectanglesThatMeetInTwipsMeetInPixels) {
  const ScreenResolution dpi{96, 96};
  const QRect upper = TwipsToPixels({0, 0, 1000, 1000}, dpi);
  const QRect lower = TwipsToPixels({0, 1000, 1000, 1000}, dpi);
  EXPECT_EQ(upper.bottom() + 1, lower.top());
  EXPECT_EQ(TwipsToPixels({1440, 720, 2880, 1440}, dpi), QRect(96, 48, 192, 96));
  // These values convert exactly, so the round trip returns the same twips.
  EXPECT_EQ(PixelsToTwips(QRect(96, 48, 192, 96), dpi), (TwipsRect{1440, 720, 2880, 1440}));
}

}  // namespace
}  // namespace tide
