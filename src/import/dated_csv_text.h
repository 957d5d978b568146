// The text of a Dated CSV file: its lines, the fields of a line, and the
// columns its header names.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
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

  // Whether the lines after the one Next returned last hold only blanks, tabs
  // and line ends.
  bool RestIsBlank() const;

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// One field of a line: its text without the quotes and the blanks around it,
// and whether it was quoted (a quoted number may group its thousands).
struct CsvField {
  std::string_view text;
  bool quoted = false;
};

// The fields of a line split at the separator. Blanks and tabs around a field
// are dropped, outside its quotes and inside; a field in double quotes may
// hold the separator and loses its quotes (a doubled quote inside stays as it
// is: no number or date holds one).
void SplitCsvFields(std::string_view line, char separator, std::vector<CsvField>& fields);

// The columns a header names, by field index (-1: not named).
struct CsvColumns {
  char separator = ',';
  int names = 0;       // the fields of the header line
  bool blank = true;   // the header line holds nothing but blanks
  int date = -1, time = -1, open = -1, high = -1, low = -1, close = -1;
};

// Reads the header from the first line: the separator it uses (comma,
// semicolon or tab: the one it holds most often outside quotes, a tie going
// to that order) and the columns its names find, in any order and case. A
// spreadsheet's first line "sep=X" names the separator instead, and the
// header is the line after it.
// - The date column is Date, or else Time, Timestamp or Day. A Time column
//   beside a Date (or Day) column gives the time of day.
// - The prices are Open, High, Low and Close; Close/Last, Last or Price, in
//   that order, where there is no Close.
// The first column of a name counts; other names, such as "Adj Close", are
// ignored. False when the file holds no header line at all.
bool ReadCsvHeader(CsvLines& lines, CsvColumns& columns);

// The required columns the header does not name, as the user knows them:
// Date, High, Low, Close, in that order. The open may be missing.
std::vector<std::string_view> MissingCsvColumns(const CsvColumns& columns);

// Whether the header at the start of the bytes names a date column: what
// makes a .csv file a Dated CSV file without --type (the reader then says
// which other columns it misses).
bool NamesDateColumn(std::string_view bytes);

// Where the header of a file's first bytes ends: after its second line end
// (the header follows a "sep=X" line), or nothing while the block holds none.
// Told the blocks of a file in order, as ReadFileHead tells them.
class CsvHeaderEnd {
 public:
  std::optional<std::size_t> operator()(std::string_view block);

 private:
  std::string firstLine_;  // its start: enough to tell a "sep=X" line
  int lineEnds_ = 0;
  bool afterCr_ = false;
};

}  // namespace tide
