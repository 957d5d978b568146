// Lines, fields and the header of a Dated CSV file.
#include "import/dated_csv_text.h"

#include <array>

namespace tide {
namespace {

// The UTF-8 byte-order mark. CsvLines skips it at the start of the bytes, and CsvHeaderEnd strips
// it from the first line before testing that line for "sep=".
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Only text is folded, and only for A to Z, so lowerName must already be lower case: "DATE"
// matches "date", but "Date" as lowerName never matches anything.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerName) {
  if (text.size() != lowerName.size()) return false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k] >= 'A' && text[k] <= 'Z' ? static_cast<char>(text[k] - 'A' + 'a') : text[k];
    if (c != lowerName[k]) return false;
  }
  return true;
}

// The separator a spreadsheet's first line "sep=X" names.
std::optional<char> SeparatorNamed(std::string_view line) {
  // The line must be exactly five characters: "sep=;" gives ';', while "sep=" alone or "sep=;;" is
  // no separator line and is read as the header instead. The fifth character may be any byte.
  if (line.size() != 5 || !EqualsIgnoringCase(line.substr(0, 4), "sep=")) return {};
  return line[4];
}

// The separator a header holds most often outside quotes.
char HeaderSeparator(std::string_view header) {
  constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
  std::array<int, 3> counts = {0, 0, 0};
  bool quoted = false;
  for (char c : header) {
    // A quote flips the state, so a doubled quote inside a quoted field flips it twice and leaves
    // it quoted.
    if (c == '"') quoted = !quoted;
    for (std::size_t k = 0; k < kSeparators.size(); ++k)
      if (!quoted && c == kSeparators[k]) ++counts[k];
  }
  // Only a strictly greater count replaces best, so a tie keeps the earlier separator. A header
  // with none of the three, such as "Date", gives ','. For example, "Date;Open,High;Low" counts
  // one comma and two semicolons, so it gives ';'.
  std::size_t best = 0;
  for (std::size_t k = 1; k < kSeparators.size(); ++k)
    if (counts[k] > counts[best]) best = k;
  return kSeparators[best];
}

// The index of the first field named any of the names, tried in their order.
int ColumnNamed(const std::vector<CsvField>& names, std::initializer_list<std::string_view> wanted) {
  // The outer loop runs over the wanted names, so a "date" column anywhere wins over an earlier
  // "timestamp" column.
  for (std::string_view name : wanted)
    for (std::size_t k = 0; k < names.size(); ++k)
      if (EqualsIgnoringCase(names[k].text, name)) return static_cast<int>(k);
  return -1;
}

bool NamedAt(const std::vector<CsvField>& names, int index, std::string_view lowerName) {
  return index >= 0 && index < static_cast<int>(names.size()) && EqualsIgnoringCase(names[index].text, lowerName);
}

CsvColumns ColumnsNamed(std::string_view header, char separator) {
  CsvColumns columns;
  columns.separator = separator;
  std::vector<CsvField> names;
  SplitCsvFields(header, separator, names);
  columns.names = static_cast<int>(names.size());
  // An empty or all-blank header is blank with names 1, since SplitCsvFields always yields at
  // least one field.
  columns.blank = header.find_first_not_of(" \t") == std::string_view::npos;
  columns.date = ColumnNamed(names, {"date", "time", "timestamp", "day"});
  // A time column pairs only with a Date or Day column, never when the date column is itself
  // "time". NamedAt checks the range, so date - 1 = -1 is harmless. If both neighbours are "time",
  // the one after wins because it is assigned last.
  if (NamedAt(names, columns.date, "date") || NamedAt(names, columns.date, "day")) {
    if (NamedAt(names, columns.date - 1, "time")) columns.time = columns.date - 1;
    if (NamedAt(names, columns.date + 1, "time")) columns.time = columns.date + 1;
  }
  columns.open = ColumnNamed(names, {"open"});
  columns.high = ColumnNamed(names, {"high"});
  columns.low = ColumnNamed(names, {"low"});
  columns.close = ColumnNamed(names, {"close"});
  if (columns.close < 0) columns.close = ColumnNamed(names, {"close/last"});
  if (columns.close < 0) columns.close = ColumnNamed(names, {"last"});
  if (columns.close < 0) columns.close = ColumnNamed(names, {"price"});
  return columns;
}

}  // namespace

CsvLines::CsvLines(std::string_view bytes) : bytes_(bytes) {
  // pos_ starts past the mark, so the first line never includes it.
  if (bytes_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
}

bool CsvLines::Next(std::string_view& line) {
  if (pos_ >= bytes_.size()) return false;
  std::size_t end = pos_;
  while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  line = bytes_.substr(pos_, end - pos_);
  // pos_ steps past the line end, or stays at the size at the end of the bytes, so the next call
  // returns false. For "a\r\nb", the first call stops at the CR at 1 and moves to 2, then past the
  // LF to 3; the lines are "a" and "b". "a\n" gives one line.
  pos_ = end < bytes_.size() ? end + 1 : end;
  if (end < bytes_.size() && bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  ++number_;
  return true;
}

bool CsvLines::RestIsBlank() const {
  // The search starts at pos_, which is already past the line end of the last line Next returned.
  return bytes_.find_first_not_of(" \t\r\n", pos_) == std::string_view::npos;
}

void SplitCsvFields(std::string_view line, char separator, std::vector<CsvField>& fields) {
  fields.clear();
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos]) && line[pos] != separator) ++pos;
    CsvField field;
    if (pos < line.size() && line[pos] == '"') {
      const std::size_t start = ++pos;
      // A doubled quote is a quote inside the field; an unclosed one runs to
      // the end of the line.
      while (pos < line.size() && !(line[pos] == '"' && (pos + 1 >= line.size() || line[pos + 1] != '"')))
        pos += line[pos] == '"' ? 2 : 1;
      field = {Trimmed(line.substr(start, pos - start)), true};
      while (pos < line.size() && line[pos] != separator) ++pos;
    } else {
      const std::size_t start = pos;
      while (pos < line.size() && line[pos] != separator) ++pos;
      field.text = Trimmed(line.substr(start, pos - start));
    }
    fields.push_back(field);
    // A line ending in the separator yields an empty last field: "a," gives "a" and "".
    if (pos >= line.size()) return;
    ++pos;  // the separator
  }
}

bool ReadCsvHeader(CsvLines& lines, CsvColumns& columns) {
  std::string_view line;
  if (!lines.Next(line)) return false;
  if (const std::optional<char> separator = SeparatorNamed(line)) {
    // A "sep=X" line with no line after it counts as no header.
    if (!lines.Next(line)) return false;
    columns = ColumnsNamed(line, *separator);
  } else {
    columns = ColumnsNamed(line, HeaderSeparator(line));
  }
  return true;
}

std::vector<std::string_view> MissingCsvColumns(const CsvColumns& columns) {
  std::vector<std::string_view> missing;
  if (columns.date < 0) missing.push_back("Date");
  if (columns.high < 0) missing.push_back("High");
  if (columns.low < 0) missing.push_back("Low");
  if (columns.close < 0) missing.push_back("Close");
  return missing;
}

bool NamesDateColumn(std::string_view bytes) {
  CsvLines lines(bytes);
  CsvColumns columns;
  return ReadCsvHeader(lines, columns) && columns.date >= 0;
}

// State carries across calls, so a CR that ends one block and an LF that starts the next count as
// one line end.
std::optional<std::size_t> CsvHeaderEnd::operator()(std::string_view block) {
  for (std::size_t k = 0; k < block.size(); ++k) {
    const char c = block[k];
    const bool lfOfCrLf = c == '\n' && afterCr_;
    afterCr_ = c == '\r';
    if (lfOfCrLf) continue;
    if (c != '\r' && c != '\n') {
      // Only the start of the first line is kept, at most the mark plus six bytes. That is enough
      // to hold the mark and "sep=X" plus one more byte, which makes a longer line fail
      // SeparatorNamed's length test.
      if (lineEnds_ == 0 && firstLine_.size() <= kByteOrderMark.size() + 5) firstLine_ += c;
      continue;
    }
    ++lineEnds_;
    std::string_view first = firstLine_;
    if (first.substr(0, kByteOrderMark.size()) == kByteOrderMark) first.remove_prefix(kByteOrderMark.size());
    // Returns the offset in this block just past the line end. This is after the first end, unless
    // the first line is "sep=X", in which case it is after the second. For a CR LF end the offset
    // falls after the CR.
    if (lineEnds_ == 2 || !SeparatorNamed(first)) return k + 1;
  }
  return {};
}

}  // namespace tide
