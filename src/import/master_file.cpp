// "Master": a header record whose first byte counts the securities, then one
// 53-byte record per security.
#include "import/master_file.h"

#include <string>
#include <string_view>
#include <vector>

#include "io/case_insensitive_path.h"
#include "import/master_list.h"
#include "import/read_outcome.h"
#include "import/reader_contract.h"
#include "import/record_view.h"
#include "io/file_bytes.h"

namespace tide {

const char* const kMasterMissingText = "Could not find MASTER file in the selected directory.";

namespace {

constexpr int kMasterRecordLength = 53;
constexpr std::size_t kFileNumberOffset = 0;
constexpr std::size_t kRecordLengthOffset = 3;
constexpr std::size_t kNameOffset = 7;
constexpr std::size_t kNameSize = 16;

// The entries of a master file; none when it lists nothing or a record it
// counts is not all there.
std::vector<MasterListEntry> ParseMasterFile(std::string_view file) {
  // Only the count byte of the header is read; every record it counts must be
  // whole, which also needs the whole header before it.
  if (file.empty()) return {};
  const int count = ByteAt(file, 0);
  std::vector<MasterListEntry> entries;
  for (int k = 1; k <= count; ++k) {
    const std::optional<std::string_view> record = RecordAt(file, k + 1, kMasterRecordLength);
    if (!record) return {};
    MasterListEntry entry;
    entry.fileNumber = ByteAt(*record, kFileNumberOffset);
    entry.recordLength = ByteAt(*record, kRecordLengthOffset);
    entry.name = MasterListName(record->substr(kNameOffset, kNameSize));
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace

bool ReadMasterFile(AppState& app, Ui& ui, FilePanelView& files) {
  const std::string path = FindPathIgnoringCase(DataFilePath(app.shell, kMasterFileName));
  // Every record the list can show, and no more.
  std::string failure;
  const std::optional<FileHead> head = ReadFileHead(path, (1 + 255) * kMasterRecordLength, {}, &failure);
  return ReadMasterBytes(app, ui, files, HeadBytes(head), failure);
}

bool ReadMasterBytes(AppState& app, Ui& ui, FilePanelView& files, std::optional<std::string_view> bytes,
                    const std::string& failure) {
  const std::vector<MasterListEntry> entries = bytes ? ParseMasterFile(*bytes) : std::vector<MasterListEntry>{};
  if (entries.empty()) {
    // The file and why: it cannot be read, or it lists no security.
    const std::string path = DataFilePath(app.shell, kMasterFileName);
    const std::string cause = bytes ? path + " lists no security" : CauseLine(path, failure.empty() ? "cannot be read" : failure);
    ui.ShowMessage(std::string(kMasterMissingText) + "\n" + cause, kMasterWarningTitle);
    ui.SetCursor(Cursor::Arrow);
    return false;
  }
  ShowMasterList(app.shell, files, entries, MasterNumbers::RecordLengths);
  return true;
}

}  // namespace tide
