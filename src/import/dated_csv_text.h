// The text of a Dated CSV file: its lines, the fields of a line, and the
// columns its first line names.
#pragma once

#include <string_view>
#include <vector>

namespace tide {

// The lines of a file, each ended by CR LF, LF or a lone CR; a UTF-8
// byte-order mark before the first is not part of it.
class CsvLines {
 public:
  explicit CsvLines(std::string_view bytes);

  // The next line without its end, or false at the end of the file (an empty
  // last line after the final line end is no line).
  bool Next(std::string_view& line);

  // The number of the line Next returned last, from 1.
  int Number() const { return number_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// The fields of a line split at the separator. Blanks and tabs around a field
// are dropped, outside its quotes and inside; a field in double quotes may
// hold the separator and loses its quotes (a doubled quote inside stays as it
// is: no number or date holds one).
void SplitCsvFields(std::string_view line, char separator, std::vector<std::string_view>& fields);

// The columns a header names, by field index (-1: not named).
struct CsvColumns {
  char separator = ',';
  int date = -1, open = -1, high = -1, low = -1, close = -1;
};

// The separator the header uses (comma, semicolon or tab: the one it holds
// most often outside quotes, a tie going to that order) and the columns its
// names find, in any order and case: the date column is Date, or else Time,
// Timestamp or Day; the prices are Open, High, Low and Close, or Last where
// there is no Close. The first column of a name counts; other names, such as
// "Adj Close", are ignored.
CsvColumns FindCsvColumns(std::string_view header);

// The required columns the header does not name, as the user knows them:
// Date, High, Low, Close, in that order. The open may be missing.
std::vector<std::string_view> MissingCsvColumns(const CsvColumns& columns);

// Whether the first line of the bytes names a date column and a close (or
// last) column: what makes a .csv file a Dated CSV file without --type.
bool NamesDateAndClose(std::string_view bytes);

}  // namespace tide
