// The printer of the Print command as the core sees it: a picture of the
// screen printed scaled onto one page under a heading, free of any toolkit.
#pragma once

#include <string>
#include <string_view>

#include "state/window_geometry.h"

namespace tide {

// A size in any one unit; only the ratio of width to height counts.
struct PictureSize {
  double width = 0, height = 0;
};

class ScreenPrinter {
 public:
  virtual ~ScreenPrinter() = default;
  // The size a capture of the screen will have.
  virtual PictureSize ScreenSize() = 0;
  // The page's orientation, before the dialogue (which may still turn it).
  virtual void SetLandscape(bool landscape) = 0;
  // The printer selection dialogue; false when the user cancels it.
  virtual bool ChoosePrinter() = 0;
  // Captures what the screen shows into the held picture; its size.
  virtual PictureSize CaptureScreen() = 0;
  // The printable area of the chosen printer's page, in twips.
  virtual PictureSize PrintableArea() = 0;
  // One line of text in rect (twips from the printable area's corner), in a
  // face as high as the rect allows.
  virtual void DrawText(const TwipsRect& rect, std::string_view text) = 0;
  // Draws the held picture scaled into rect (twips from the printable area's corner).
  virtual void DrawPicture(const TwipsRect& rect) = 0;
  // Ends the print job: the page goes to the printer.
  virtual void EndDocument() = 0;
  // Why the job ended without its page, with the system's reason; empty when
  // it went through.
  virtual std::string Failure() const { return ""; }
};

}  // namespace tide
