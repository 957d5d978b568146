// The ASCII reader: a text file of lines ended by CR LF or a lone CR, four
// lines that are never data, then date, open, high, low and close per line.
#include "import/ascii_reader.h"

#include <cmath>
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

// A number beyond what a Single holds (1e308) is no price.
bool IsFiniteBar(const AnalysisStore& s, int i) {
  return std::isfinite(s.BarDate[i]) && std::isfinite(s.BarOpen[i]) && std::isfinite(s.BarHigh[i]) &&
         std::isfinite(s.BarLow[i]) && std::isfinite(s.BarClose[i]);
}

// The number of non-empty lines before the first empty one or the end.
int CountLines(std::string_view bytes) {
  TextLines lines(bytes);
  std::string_view line;
  int count = 0;
  while (lines.Next(line) && !line.empty()) ++count;
  return count;
}

// What stops a load, and the line or the line count it concerns.
struct AsciiProblem {
  enum Kind { NoBars, TooManyLines, TooFewFields, NotFinite } kind;
  int number = 0;
};

std::optional<AsciiProblem> LoadAsciiBars(std::string_view bytes, bool fastLoad, AnalysisStore& s) {
  const int count = CountLines(bytes);
  s.LastBar = SaturateToInteger(count);
  // More data lines than the store holds: refused before anything lands past it.
  if (count > kMaxBar) return AsciiProblem{AsciiProblem::TooManyLines, count};
  if (count < kFirstTextBar) return AsciiProblem{AsciiProblem::NoBars};
  TextLines lines(bytes);
  std::string_view line;
  for (int skipped = 1; skipped < kFirstTextBar; ++skipped) lines.Next(line);
  ApplyFastLoad(s, fastLoad, kFirstTextBar);
  for (int skipped = kFirstTextBar; skipped < s.FirstBar; ++skipped) lines.Next(line);
  for (int i = s.FirstBar; i <= s.LastBar; ++i) {
    lines.Next(line);
    if (!ParseBarLine(line, s, i)) return AsciiProblem{AsciiProblem::TooFewFields, i};
    if (!IsFiniteBar(s, i)) return AsciiProblem{AsciiProblem::NotFinite, i};
  }
  FinishTextLoad(s);
  return std::nullopt;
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

// The warning with the file and the cause on its second line.
ReadOutcome Refuse(const std::string& causeLine, std::string cause) {
  return Told(NotRead(std::move(cause)), kAsciiWarningTitle, std::string(kAsciiWarningText) + "\n" + causeLine);
}

ReadOutcome Refuse(const std::string& path, const AsciiProblem& problem) {
  const std::string line = "line " + std::to_string(problem.number);
  switch (problem.kind) {
    case AsciiProblem::NoBars: return Refuse(NoBarsText(path), kNoBarsCause);
    case AsciiProblem::TooManyLines: {
      // The count stops at the last line read: beyond it the file has more
      // lines than that, however many.
      const bool counted = problem.number < kLastReadBar;
      const std::string lines = (counted ? "" : "more than ") +
                                std::to_string(counted ? problem.number : kLastReadBar - 1) + " lines; at most " +
                                std::to_string(kMaxBar) + " can be read";
      return Refuse(path + " has " + lines + ".", "the file has " + lines);
    }
    case AsciiProblem::TooFewFields: {
      const std::string cause = line + " has fewer than 5 fields";
      return Refuse(CauseLine(path, cause), cause);
    }
    case AsciiProblem::NotFinite: {
      const std::string cause = line + " holds a number that is not finite";
      return Refuse(CauseLine(path, cause), cause);
    }
  }
  return NotRead("");
}

}  // namespace

const HeadLimit kAsciiHead = {kMostAsciiBytes, [] { return UsableEnd(CountedLinesEnd()); }};

ReadOutcome ReadAsciiBytes(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s) {
  if (!file.readable) return Refuse(CauseLine(request.path, file.failure), file.failure);
  if (file.cut) {
    const std::string cause = "its lines are far longer than price lines";
    return Refuse(CauseLine(request.path, cause), cause);
  }
  if (const std::optional<AsciiProblem> problem = LoadAsciiBars(file.bytes, request.fastLoad, s))
    return Refuse(request.path, *problem);
  return {};
}

}  // namespace tide
