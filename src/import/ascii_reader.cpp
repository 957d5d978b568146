// The ASCII reader: a text file of lines ended by CR LF or a lone CR, four
// lines that are never data, then date, open, high, low and close per line.
#include "import/ascii_reader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rounding.h"
#include "import/reader_contract.h"
#include "import/text_bars.h"
#include "io/file_bytes.h"

namespace tide {

const char* const kAsciiWarningText =
    "There has been a problem reading your ASCII data file.  Please insure your file contains only "
    "numbers (no characters) and has at least 5 columns.  The first 5 columns must be in precisely "
    "the following order: Date, Open, High, Low, & Close.  Please insure there are no empty lines "
    "and no formatting (page breaks, etc.).";

namespace {

// Lines end at a CR, which swallows one LF right after it; a lone LF is an
// ordinary character of the line.
class TextLines {
 public:
  explicit TextLines(std::string_view bytes) : bytes_(bytes) {}

  // The next line, or false at the end of the file.
  bool Next(std::string_view& line) {
    if (pos_ >= bytes_.size()) return false;
    const std::size_t end = bytes_.find('\r', pos_);
    if (end == std::string_view::npos) {
      line = bytes_.substr(pos_);
      pos_ = bytes_.size();
      return true;
    }
    line = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// Any character below "." separates fields: blank, tab, comma, "-", controls.
bool IsSeparator(char c) { return static_cast<unsigned char>(c) < 46; }

class FieldCursor {
 public:
  explicit FieldCursor(std::string_view line) : line_(line) {}

  // Skips separators; false when the line runs out before the next field.
  bool SkipSeparators() {
    while (pos_ < line_.size() && IsSeparator(line_[pos_])) ++pos_;
    return pos_ < line_.size();
  }

  std::string_view Field() {
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !IsSeparator(line_[pos_])) ++pos_;
    return line_.substr(start, pos_ - start);
  }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

// The date keeps its digits as they stand, only "/" and ":" are dropped:
// 12/31/97 gives 123197.
Single DateValue(std::string_view field) {
  std::string kept;
  for (char c : field)
    if (c != '/' && c != ':') kept += c;
  return TextFieldValue(kept);
}

// Parses one data line into bar i; false when it has fewer than five fields.
bool ParseBarLine(std::string_view line, AnalysisStore& s, int i) {
  FieldCursor cursor(line);
  if (!cursor.SkipSeparators()) return false;
  s.BarDate[i] = DateValue(cursor.Field());
  Single* prices[] = {&s.BarOpen[i], &s.BarHigh[i], &s.BarLow[i]};
  for (Single* price : prices) {
    if (!cursor.SkipSeparators()) return false;
    *price = TextFieldValue(cursor.Field());
  }
  SubstituteOpen(s, i);
  if (!cursor.SkipSeparators()) return false;
  s.BarClose[i] = TextFieldValue(cursor.Field());
  return true;
}

// The number of non-empty lines before the first empty one or the end.
int CountLines(std::string_view bytes) {
  TextLines lines(bytes);
  std::string_view line;
  int count = 0;
  while (lines.Next(line) && !line.empty()) ++count;
  return count;
}

bool LoadAsciiBars(std::string_view bytes, AppState& app) {
  AnalysisStore& s = app.store;
  s.LastBar = SaturateToInteger(CountLines(bytes));
  TextLines lines(bytes);
  std::string_view line;
  for (int skipped = 1; skipped <= 4; ++skipped)
    if (!lines.Next(line)) return false;
  ApplyFastLoad(s, app.settings, kFirstTextBar);
  for (int skipped = kFirstTextBar; skipped < s.FirstBar; ++skipped)
    if (!lines.Next(line)) return false;
  for (int i = s.FirstBar; i <= s.LastBar; ++i) {
    // More data lines than the store holds: refused before anything lands past it.
    if (i > kMaxBar) return false;
    if (!lines.Next(line) || !ParseBarLine(line, s, i)) return false;
  }
  FinishTextLoad(s);
  return true;
}

// Lines far longer than any price line: a file whose lines up to the last one
// counted do not fit in this many bytes is not read at all.
constexpr std::size_t kMostAsciiBytes = std::size_t{64} << 20;

// Finds, block by block, where the lines CountLines counts end: after an empty
// line, or after line kLastReadBar.
class CountedLinesEnd {
 public:
  std::optional<std::size_t> operator()(std::string_view block) {
    for (std::size_t k = 0; k < block.size(); ++k) {
      const char c = block[k];
      if (afterCr_) {
        afterCr_ = false;
        if (c == '\n') continue;  // the line feed of a CR LF
      }
      if (c != '\r') {
        lineStarted_ = true;
        continue;
      }
      if (!lineStarted_ || ++lines_ == kLastReadBar) return k + 1;
      lineStarted_ = false;
      afterCr_ = true;
    }
    return std::nullopt;
  }

 private:
  int lines_ = 0;
  bool lineStarted_ = false;
  bool afterCr_ = false;
};

}  // namespace

void ReadAsciiFile(AppState& app, Ui& ui) {
  const std::string path = DataFilePath(app.shell, app.shell.SecurityName);
  const std::optional<FileHead> head = ReadFileHead(path, kMostAsciiBytes, CountedLinesEnd());
  if (!head || head->cut) return ReadAsciiBytes(app, ui, std::nullopt);
  ReadAsciiBytes(app, ui, head->bytes);
}

void ReadAsciiBytes(AppState& app, Ui& ui, std::optional<std::string_view> bytes) {
  if (bytes && LoadAsciiBars(*bytes, app)) return;
  ui.ShowMessage(kAsciiWarningText, kAsciiWarningTitle);
  app.shell.SecurityName.clear();
  ui.SetCursor(Cursor::Arrow);
}

}  // namespace tide
