// MasterList: the securities of a master file as the list shows them, and the
// numbers a click on one of them selects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/data_formats.h"
#include "state/app_state.h"

namespace tide {

constexpr int kMasterNameLength = 24;
constexpr const char* kMasterWarningTitle = "File Warning";

// FilePanel's parts that are shown and hidden: the panel itself, and FileList
// and MasterList, which lie in one place.
enum class FilePart { Panel, FileList, MasterList };
// FilePanel's "Save to File" box and its two load options.
enum class FileBox { SaveToFile, FullFileLoad, FastLoad };

// FilePanel on screen: the file list or the master list in its place, the
// portfolio list, "Save to File" and the load options.
class FilePanelView {
 public:
  virtual ~FilePanelView() = default;
  virtual void Show(FilePart part, bool shown) = 0;
  virtual void SetChecked(FileBox box, bool checked) = 0;
  // FileList's names, none selected.
  virtual void SetFileList(const std::vector<std::string>& names) = 0;
  // MasterList's lines, none selected.
  virtual void SetMasterList(const std::vector<std::string>& lines) = 0;
  // PortfolioList's names and the one selected (-1: none).
  virtual void SetPortfolioList(const std::vector<std::string>& names, int selected) = 0;
};

struct MasterListEntry {
  std::string name;                // padded or cut to 24 characters
  std::int16_t fileNumber = 0;
  std::int16_t recordLength = 0;   // given by "Master" only
  double priceCode = 0;            // given by "QMaster" only
};

// Which per-entry numbers a master file gives besides the file number; the
// other kind keeps what an earlier master file left, as the list has always
// done.
enum class MasterNumbers { RecordLengths, PriceCodes };

// Hides the file list, shows MasterList and fills it with the entries in their
// order; the per-entry numbers go to the arrays beside it. No line is selected.
void ShowMasterList(ShellState& shell, FilePanelView& files, const std::vector<MasterListEntry>& entries,
                    MasterNumbers given);

// The single click on line index (from 0): DataFileNumber, CsiPriceCode and
// RecordLength from that entry whatever the type, SecurityName := the line's
// text. False, and nothing changed, for a line the list does not have.
bool SelectMasterListEntry(ShellState& shell, int index);

// Fills MasterList from the master file of the kind in DataPath ("Master" or
// "QMaster"); false, the file having said why, when it lists nothing.
bool ReadMasterListOf(AppState& app, Ui& ui, FilePanelView& files, MasterFile master);

// A name padded with blanks or cut to the list's 24 characters.
std::string MasterListName(std::string_view name);

}  // namespace tide
