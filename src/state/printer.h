// The printer as the core sees it, free of any toolkit.
#pragma once

#include <string>
#include <string_view>

namespace tide {

// The printer's own default face, or a fixed-pitch one for text in columns.
enum class FontFace { PrinterDefault, FixedPitch };

class Printer {
 public:
  virtual ~Printer() = default;
  // The printer selection dialogue; false when the user cancels it.
  virtual bool ChoosePrinter() = 0;
  // The face and size of the text printed after it.
  virtual void SetFont(FontFace face, int points) = 0;
  // One line of text below the previous one, starting a new page when the
  // page is full. Blanks, leading and trailing, are printed as they are.
  virtual void PrintLine(std::string_view text) = 0;
  // Ends the print job: the last page is ejected.
  virtual void EndDocument() = 0;
  // Whether the user has stopped the job (a progress dialogue's Cancel): the
  // rest of the document is neither made nor printed.
  virtual bool Cancelled() const { return false; }
  // Why the job ended without being printed or written, once EndDocument has
  // run: "FILE: No space left on device"; empty when it went through.
  virtual std::string Failure() const { return ""; }
};

}  // namespace tide
