// Command-line sources and their data types.
#include "app/data_source.h"

#include <algorithm>
#include <cctype>

#include "app/master_source.h"
#include "import/dated_csv_reader.h"
#include "import/dated_csv_text.h"
#include "io/file_bytes.h"

namespace tide {
namespace {

const SourceType kSourceTypes[] = {
    {"ascii", "ASCII", SourceList::FileList},
    {"ensign", "Ensign", SourceList::FileList},
    {"futuresource", "FutureSource", SourceList::FileList},
    {"techtools", "Technical Tools", SourceList::FileList},
    {"worden", "Worden TC2000", SourceList::FileList},
    {"csv", "Dated CSV", SourceList::FileList},
    {"computrac", "CompuTrac", SourceList::MasterList},
    {"metastock", "MetaStock", SourceList::MasterList},
    {"csi", "CSI", SourceList::MasterList},
};

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string Extension(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return UpperCase(fileName.substr(dot + 1));
}

// The ASCII extension choice kept in the last three characters of DataType:
// the file's own extension when it is one of the choices, else all files.
std::string AsciiExtensionChoice(const std::string& fileName) {
  const std::string extension = Extension(fileName);
  for (const char* choice : {"ASC", "CSV", "DAY", "DOC", "PRN", "TXT"})
    if (extension == choice) return extension;
  return "*  ";
}

// Points the shell at a data file as a click in the file list would.
void SelectFile(ShellState& shell, const std::string& path) {
  const std::size_t slash = path.rfind('/');
  shell.DataPath = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  shell.SecurityName = slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool IsDatedCsvFile(const std::string& path) {
  if (Extension(path) != "CSV") return false;
  const auto firstLineEnd = [](std::string_view block) -> std::optional<std::size_t> {
    const std::size_t newline = block.find('\n');
    if (newline == std::string_view::npos) return std::nullopt;
    return newline + 1;
  };
  const std::optional<FileHead> head = ReadFileHead(path, kMostDatedCsvBytes, firstLineEnd);
  return head && NamesDateAndClose(head->bytes);
}

const SourceType* FindSourceType(const std::string& name) {
  for (const SourceType& type : kSourceTypes)
    if (name == type.name) return &type;
  return nullptr;
}

// DIR:K by the master file found in DIR; the file-list types by the extension
// their file list offers (in any case), a .csv file by its header; anything
// else is ASCII.
const SourceType& GuessSourceType(const std::string& source) {
  if (const char* master = GuessMasterSourceType(source)) return *FindSourceType(master);
  if (IsDatedCsvFile(source)) return *FindSourceType("csv");
  static const struct {
    const char* extension;
    const char* type;
  } kExtensionTypes[] = {{"D", "ensign"}, {"DCH", "futuresource"}, {"TTD", "techtools"}, {"NDX", "worden"}};
  const std::string extension = Extension(source);
  for (const auto& entry : kExtensionTypes)
    if (extension == entry.extension) return *FindSourceType(entry.type);
  return kSourceTypes[0];
}

std::string SourceTypeNames() {
  std::string names;
  for (const SourceType& type : kSourceTypes) names += (names.empty() ? "" : ", ") + std::string(type.name);
  return names;
}

bool SelectSource(AppState& app, Ui& ui, const SourceType& type, const std::string& source, std::string& error) {
  if (type.list == SourceList::MasterList) return SelectMasterSource(app, ui, type.dataType, source, error);
  SelectFile(app.shell, source);
  const std::string name = type.dataType;
  app.shell.DataType = DataTypeField(name == "ASCII" ? "ASCII       " + AsciiExtensionChoice(source) : name);
  return true;
}

}  // namespace tide
