// Filling MasterList and selecting from it.
#include "import/master_list.h"

#include "import/master_file.h"
#include "import/qmaster_file.h"

namespace tide {
namespace {

// Grows an array to hold n entries; slots beyond keep what they held.
template <typename T>
void HoldAtLeast(std::vector<T>& values, std::size_t n) {
  // The array never shrinks, so slots past n keep numbers from an earlier, longer list.
  if (values.size() < n) values.resize(n);
}

}  // namespace

std::string MasterListName(std::string_view name) {
  // The name is cut to 24 characters first and then padded with blanks, so a 16-byte Master name
  // gets 8 trailing blanks.
  std::string padded(name.substr(0, kMasterNameLength));
  padded.resize(kMasterNameLength, ' ');
  return padded;
}

void ShowMasterList(ShellState& shell, FilePanelView& files, const std::vector<MasterListEntry>& entries,
                    MasterNumbers given) {
  const std::size_t n = entries.size();
  // All three arrays grow to n, even the kind this file does not give, so SelectMasterListEntry's
  // size checks pass for every shown line.
  HoldAtLeast(shell.MasterFileNumbers, n);
  HoldAtLeast(shell.MasterRecordLengths, n);
  HoldAtLeast(shell.MasterPriceCodes, n);
  shell.MasterListItems.clear();
  for (std::size_t k = 0; k < n; ++k) {
    shell.MasterListItems.push_back(entries[k].name);
    shell.MasterFileNumbers[k] = entries[k].fileNumber;
    // Only the numbers this file gives are written. The other array keeps an earlier list's
    // values, or zero in slots it has just grown.
    if (given == MasterNumbers::RecordLengths) shell.MasterRecordLengths[k] = entries[k].recordLength;
    if (given == MasterNumbers::PriceCodes) shell.MasterPriceCodes[k] = entries[k].priceCode;
  }
  // Reset so that no earlier index refers into the new lines.
  shell.MasterListSelected = -1;
  files.Show(FilePart::FileList, false);
  files.Show(FilePart::MasterList, true);
  files.SetMasterList(shell.MasterListItems);
}

bool ReadMasterListOf(AppState& app, Ui& ui, FilePanelView& files, MasterFile master) {
  if (master == MasterFile::Master) return ReadMasterFile(app, ui, files);
  if (master == MasterFile::QMaster) return ReadQMasterFile(app, ui, files);
  // Any other kind loads nothing and returns false without showing a message.
  return false;
}

bool SelectMasterListEntry(ShellState& shell, int index) {
  if (index < 0) return false;
  const std::size_t k = static_cast<std::size_t>(index);
  // Every array is checked because their lengths can differ: MasterListItems is rebuilt each time,
  // while the number arrays only grow.
  if (k >= shell.MasterListItems.size() || k >= shell.MasterFileNumbers.size() ||
      k >= shell.MasterRecordLengths.size() || k >= shell.MasterPriceCodes.size())
    return false;
  shell.DataFileNumber = shell.MasterFileNumbers[k];
  shell.CsiPriceCode = shell.MasterPriceCodes[k];
  shell.RecordLength = shell.MasterRecordLengths[k];
  shell.SecurityName = shell.MasterListItems[k];
  shell.MasterListSelected = index;
  return true;
}

}  // namespace tide
