// "QMaster": 64-byte text records, one per security, no header record. The
// record's number is the security's data file number.
#include "import/qmaster_file.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/rounding.h"
#include "io/case_insensitive_path.h"
#include "import/master_list.h"
#include "import/read_outcome.h"
#include "import/reader_contract.h"
#include "import/record_view.h"
#include "import/text_number.h"
#include "io/file_bytes.h"

namespace tide {

const char* const kQMasterMissingText = "Could not find QMASTER file in the selected directory.";

namespace {

constexpr int kQMasterRecordLength = 64;
constexpr int kMostQMasterRecords = 256;  // later records are never listed

// Positions counted from 1 within the record, as the format describes them.
std::string_view Positions(std::string_view record, std::size_t first, std::size_t last) {
  return record.substr(first - 1, last - first + 1);
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

MasterListEntry QMasterEntry(std::string_view record, int recordNumber) {
  std::string name(TrimBlanks(Positions(record, 5, 24)));
  // A commodity's name carries its contract, SP and 9712 giving SP9712.
  if (Positions(record, 39, 39) == "C") name += Positions(record, 26, 29);
  MasterListEntry entry;
  entry.name = MasterListName(name);
  entry.fileNumber = static_cast<std::int16_t>(recordNumber);
  entry.priceCode = CInt(LeadingNumber(Positions(record, 30, 31), true));
  return entry;
}

// The listed entries, up to the end mark, the 256th record or the last whole
// record of the file.
std::vector<MasterListEntry> ParseQMasterFile(std::string_view file) {
  std::vector<MasterListEntry> entries;
  for (int k = 1; k <= kMostQMasterRecords; ++k) {
    const std::optional<std::string_view> record = RecordAt(file, k, kQMasterRecordLength);
    if (!record || Positions(*record, 5, 9) == "99999") break;
    if (Positions(*record, 52, 52) != "1") continue;
    entries.push_back(QMasterEntry(*record, k));
  }
  return entries;
}

}  // namespace

bool ReadQMasterFile(AppState& app, Ui& ui, FilePanelView& files) {
  const std::string path = FindPathIgnoringCase(DataFilePath(app.shell, kQMasterFileName));
  // Every record the list can show, and no more.
  std::string failure;
  const std::optional<FileHead> head = ReadFileHead(path, kMostQMasterRecords * kQMasterRecordLength, {}, &failure);
  return ReadQMasterBytes(app, ui, files, HeadBytes(head), failure);
}

bool ReadQMasterBytes(AppState& app, Ui& ui, FilePanelView& files, std::optional<std::string_view> bytes,
                     const std::string& failure) {
  const std::vector<MasterListEntry> entries = bytes ? ParseQMasterFile(*bytes) : std::vector<MasterListEntry>{};
  if (entries.empty()) {
    // The file and why: it cannot be read, or it lists no security.
    const std::string path = DataFilePath(app.shell, kQMasterFileName);
    const std::string cause = bytes ? path + " lists no security" : CauseLine(path, failure.empty() ? "cannot be read" : failure);
    ui.ShowMessage(std::string(kQMasterMissingText) + "\n" + cause, kMasterWarningTitle);
    ui.SetCursor(Cursor::Arrow);
    return false;
  }
  ShowMasterList(app.shell, files, entries, MasterNumbers::PriceCodes);
  return true;
}

}  // namespace tide
