// Lines, fields and the header of a Dated CSV file.
#include "import/dated_csv_text.h"

#include <array>

namespace tide {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerName) {
  if (text.size() != lowerName.size()) return false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k] >= 'A' && text[k] <= 'Z' ? static_cast<char>(text[k] - 'A' + 'a') : text[k];
    if (c != lowerName[k]) return false;
  }
  return true;
}

// The separator a header holds most often outside quotes.
char HeaderSeparator(std::string_view header) {
  constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
  std::array<int, 3> counts = {0, 0, 0};
  bool quoted = false;
  for (char c : header) {
    if (c == '"') quoted = !quoted;
    for (std::size_t k = 0; k < kSeparators.size(); ++k)
      if (!quoted && c == kSeparators[k]) ++counts[k];
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < kSeparators.size(); ++k)
    if (counts[k] > counts[best]) best = k;
  return kSeparators[best];
}

// The index of the first field named any of the names, tried in their order.
int ColumnNamed(const std::vector<std::string_view>& names, std::initializer_list<std::string_view> wanted) {
  for (std::string_view name : wanted)
    for (std::size_t k = 0; k < names.size(); ++k)
      if (EqualsIgnoringCase(names[k], name)) return static_cast<int>(k);
  return -1;
}

std::string_view FirstLine(std::string_view bytes) {
  CsvLines lines(bytes);
  std::string_view line;
  return lines.Next(line) ? line : std::string_view();
}

}  // namespace

CsvLines::CsvLines(std::string_view bytes) : bytes_(bytes) {
  if (bytes_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
}

bool CsvLines::Next(std::string_view& line) {
  if (pos_ >= bytes_.size()) return false;
  std::size_t end = pos_;
  while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  line = bytes_.substr(pos_, end - pos_);
  pos_ = end < bytes_.size() ? end + 1 : end;
  if (end < bytes_.size() && bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  ++number_;
  return true;
}

void SplitCsvFields(std::string_view line, char separator, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos]) && line[pos] != separator) ++pos;
    std::string_view field;
    if (pos < line.size() && line[pos] == '"') {
      const std::size_t start = ++pos;
      // A doubled quote is a quote inside the field; an unclosed one runs to
      // the end of the line.
      while (pos < line.size() && !(line[pos] == '"' && (pos + 1 >= line.size() || line[pos + 1] != '"')))
        pos += line[pos] == '"' ? 2 : 1;
      field = Trimmed(line.substr(start, pos - start));
      while (pos < line.size() && line[pos] != separator) ++pos;
    } else {
      const std::size_t start = pos;
      while (pos < line.size() && line[pos] != separator) ++pos;
      field = Trimmed(line.substr(start, pos - start));
    }
    fields.push_back(field);
    if (pos >= line.size()) return;
    ++pos;  // the separator
  }
}

CsvColumns FindCsvColumns(std::string_view header) {
  CsvColumns columns;
  columns.separator = HeaderSeparator(header);
  std::vector<std::string_view> names;
  SplitCsvFields(header, columns.separator, names);
  columns.date = ColumnNamed(names, {"date", "time", "timestamp", "day"});
  columns.open = ColumnNamed(names, {"open"});
  columns.high = ColumnNamed(names, {"high"});
  columns.low = ColumnNamed(names, {"low"});
  columns.close = ColumnNamed(names, {"close"});
  if (columns.close < 0) columns.close = ColumnNamed(names, {"last"});
  return columns;
}

std::vector<std::string_view> MissingCsvColumns(const CsvColumns& columns) {
  std::vector<std::string_view> missing;
  if (columns.date < 0) missing.push_back("Date");
  if (columns.high < 0) missing.push_back("High");
  if (columns.low < 0) missing.push_back("Low");
  if (columns.close < 0) missing.push_back("Close");
  return missing;
}

bool NamesDateAndClose(std::string_view bytes) {
  const CsvColumns columns = FindCsvColumns(FirstLine(bytes));
  return columns.date >= 0 && columns.close >= 0;
}

}  // namespace tide
