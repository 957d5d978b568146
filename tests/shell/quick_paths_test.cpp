// QwkPath.DAT, the Quick Path list and making a Quick Path current.
#include "shell/quick_paths.h"

#include <gtest/gtest.h>

#include "shell/file_list.h"
#include "shell/shell_test_support.h"
#include "import/quick_path_file.h"

namespace tide {
namespace {

// Each entry is the data type padded to 15 characters, four blanks, then the folder from the 20th
// character on; both prefixes here are 19 characters long, so one is too short to be an entry
// until at least one folder character follows it.
const std::string kAscii = "ASCII       TXT    ";
const std::string kEnsign = "Ensign             ";

// Reading splits on CR LF, a lone LF or a lone CR alike, drops empty lines, and keeps every line
// of at least 20 characters byte for byte, trailing blanks and NULs included.
TEST(QuickPathFile, EntriesSurviveAnyLineEndsAndDamage) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"CR LF, lone LF, lone CR, no final line end", kAscii + "/a\r\n" + kEnsign + "/b\n" + kAscii + "/c\r" + kEnsign + "/d",
       {kAscii + "/a", kEnsign + "/b", kAscii + "/c", kEnsign + "/d"}},
      {"empty lines are skipped", "\r\n\r\n" + kAscii + "/a\r\n\n\r", {kAscii + "/a"}},
      {"a line shorter than 20 characters is no entry", "ASCII\r\n" + kAscii + "\r\n" + kAscii + "/\r\n",
       {kAscii + "/"}},
      {"blanks at the end of a directory are kept", kAscii + "/a  \r\n", {kAscii + "/a  "}},
      {"binary garbage long enough is kept as it stands", std::string(25, '\0') + "\r\n",
       {std::string(25, '\0')}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuickPathFileEntries(c.text), c.entries);
  }
  // Writing ends each entry with CR LF, the last one too; QuickPathType pads a type to the
  // 15-character field, and QuickPathFolder takes whatever follows the first 19 characters.
  EXPECT_EQ(QuickPathFileText({kAscii + "/a", kEnsign + "/b"}), kAscii + "/a\r\n" + kEnsign + "/b\r\n");
  EXPECT_EQ(QuickPathType("ASCII"), "ASCII          ");
  EXPECT_EQ(QuickPathFolder(kAscii + "C:/TT"), "C:/TT");
}

// With no QwkPath.DAT, start-up creates it empty and leaves the type as 15 blanks and the folder
// empty, so no data source is current.
TEST(QuickPathStartUp, MissingFileIsCreatedEmptyAndNoDefaultApplied) {
  ShellFixture f;
  ReadQuickPaths(*f.app, f.ui, f.wizard);
  EXPECT_EQ(f.HomeText("QwkPath.DAT"), "");
  EXPECT_TRUE(f.app->panels.wizard.QuickPaths.empty());
  EXPECT_EQ(f.app->shell.DataType, std::string(15, ' '));
  EXPECT_EQ(f.app->shell.DataPath, "");
}

TEST(QuickPathStartUp, FirstEntryBecomesCurrentAndListsStayInStep) {
  ShellFixture f;
  f.home.Write("QwkPath.DAT", "short\r\n" + kEnsign + "/data/ensign\r\n" + kAscii + "/data/text\r\n");
  ReadQuickPaths(*f.app, f.ui, f.wizard);
  // The type made current is the first 15 characters of the entry, without the four separating
  // blanks.
  EXPECT_EQ(f.app->shell.DataType, "Ensign         ");
  EXPECT_EQ(f.app->shell.DataPath, "/data/ensign");
  EXPECT_EQ(f.app->panels.wizard.QuickPaths,
            (std::vector<std::string>{kEnsign + "/data/ensign", kAscii + "/data/text"}));
  // The type and path lists hold one row per entry in file order, so row k of each names the same
  // entry; the short line gets a row in neither.
  EXPECT_EQ(f.wizard.lists[WizardList::QuickPathTypes],
            (std::vector<std::string>{"Ensign         ", "ASCII       TXT"}));
  EXPECT_EQ(f.wizard.lists[WizardList::QuickPathPaths], (std::vector<std::string>{"/data/ensign", "/data/text"}));
  // The start-up leaves the file as it was, short line and all.
  EXPECT_EQ(f.HomeText("QwkPath.DAT"), "short\r\n" + kEnsign + "/data/ensign\r\n" + kAscii + "/data/text\r\n");

  // A click selects the same row in both lists and records it as the wizard's selection.
  ClickQuickPathRow(*f.app, f.wizard, 1);
  EXPECT_EQ(f.app->panels.wizard.QuickPathSelected, 1);
  for (WizardList list : {WizardList::QuickPathTypes, WizardList::QuickPathPaths})
    EXPECT_EQ(f.wizard.listSelection[list], 1);
  // Row 7 is past the two entries, so the selection is cleared to -1 rather than kept.
  ClickQuickPathRow(*f.app, f.wizard, 7);
  EXPECT_EQ(f.wizard.listSelection[WizardList::QuickPathTypes], -1);
}

TEST(QuickPathStep1, DeleteRewritesTheFileAndTheNextRowBecomesTheDefault) {
  ShellFixture f;
  f.home.Write("QwkPath.DAT", kEnsign + "/one\r\n" + kAscii + "/two\r\n" + kEnsign + "/three");
  ReadQuickPaths(*f.app, f.ui, f.wizard);
  DeleteQuickPath(*f.app, f.ui, f.wizard, f.window);  // nothing selected: nothing happens
  EXPECT_EQ(f.app->panels.wizard.QuickPaths.size(), 3u);
  ClickQuickPathRow(*f.app, f.wizard, 0);
  // Deleting row 0 rewrites the file from the remaining entries, adding the CR LF that "/three"
  // lacked, and clears the selection.
  DeleteQuickPath(*f.app, f.ui, f.wizard, f.window);
  EXPECT_EQ(f.HomeText("QwkPath.DAT"), kAscii + "/two\r\n" + kEnsign + "/three\r\n");
  EXPECT_EQ(f.wizard.lists[WizardList::QuickPathPaths], (std::vector<std::string>{"/two", "/three"}));
  EXPECT_EQ(f.app->panels.wizard.QuickPathSelected, -1);

  // A fresh start-up from the rewritten file takes its new first entry, "/two", as the current
  // folder.
  ShellFixture next;
  next.home.Write("QwkPath.DAT", *f.HomeText("QwkPath.DAT"));
  ReadQuickPaths(*next.app, next.ui, next.wizard);
  EXPECT_EQ(next.app->shell.DataPath, "/two");
}

TEST(QuickPathStep1, SelectAndDoubleClickApplyTheRow) {
  ShellFixture f;
  TempFolder data;
  for (const char* name : {"sp.txt", "IBM.TXT", "notes.csv", "a.d"}) data.Write(name, "x");
  std::filesystem::create_directory(data.File("sub.txt"));
  f.home.Write("QwkPath.DAT", kEnsign + data.Path() + "\r\n" + kAscii + data.Path() + "\r\n");
  ReadQuickPaths(*f.app, f.ui, f.wizard);
  f.wizard.steps[1] = true;

  // With no row selected, Select leaves step 1 open and the file panel hidden.
  SelectQuickPath(*f.app, f.ui, f.wizard, f.files);  // no row selected
  EXPECT_TRUE(f.wizard.steps[1]);
  EXPECT_FALSE(f.files.visible.count(FilePart::Panel));

  // Row 1 is the ASCII TXT entry: applying it closes step 1, shows the file panel and builds the
  // pattern "*." plus the type's last three characters.
  ClickQuickPathRow(*f.app, f.wizard, 1);
  SelectQuickPath(*f.app, f.ui, f.wizard, f.files);
  EXPECT_FALSE(f.wizard.steps[1]);
  EXPECT_TRUE(f.files.visible[FilePart::Panel]);
  EXPECT_EQ(f.app->shell.DataType, "ASCII       TXT");
  EXPECT_EQ(f.app->panels.fileList.Pattern, "*.TXT");
  // Any case of the extension, files only, sorted ignoring case.
  EXPECT_EQ(f.files.fileList, (std::vector<std::string>{"IBM.TXT", "sp.txt"}));
  // ClickFileList indexes the sorted list, so 1 names "sp.txt"; index 2 is past its two rows and
  // changes nothing.
  ClickFileList(*f.app, 1);
  EXPECT_EQ(f.app->shell.SecurityName, "sp.txt");
  ClickFileList(*f.app, 2);  // no such row
  EXPECT_EQ(f.app->shell.SecurityName, "sp.txt");

  // Opening row 0, as a double click does, applies the Ensign entry, whose "*.D" pattern matches
  // "a.d" in any case and nothing else in the folder.
  OpenQuickPathRow(*f.app, f.ui, f.wizard, f.files, 0);
  EXPECT_EQ(f.app->shell.DataType, "Ensign         ");
  EXPECT_EQ(f.files.fileList, (std::vector<std::string>{"a.d"}));
}

// A click names a file of the list on screen with the list's own type and
// folder, whatever a run has made current since the list was filled.
TEST(QuickPathApply, AClickTakesTheTypeAndFolderOfItsList) {
  ShellFixture f;
  f.home.Write("sp.txt", "");
  ApplyQuickPath(*f.app, f.ui, f.files, "ASCII       TXT    " + f.home.Path());
  f.app->shell.DataType = "Ensign         ";  // a portfolio run, say
  f.app->shell.DataPath = "/elsewhere";
  // The click restores the type and folder the list was filled from, over the ones set just above.
  ClickFileList(*f.app, 0);
  const SecurityLocation expected{"ASCII       TXT", f.home.Path(), "sp.txt"};
  EXPECT_EQ(f.app->shell.DataType, expected.DataType);
  EXPECT_EQ(f.app->shell.DataPath, expected.DataPath);
  ASSERT_TRUE(f.app->shell.Current.has_value());
  EXPECT_EQ(f.app->shell.Current->SecurityName, "sp.txt");
  EXPECT_EQ(f.app->shell.Current->DataPath, f.home.Path());
}

TEST(QuickPathApply, PatternAndListByDataType) {
  struct Case {
    std::string dataType;
    std::string pattern;
    bool masterList;
  };
  const Case cases[] = {
      {"ASCII       CSV", "*.CSV", false},          {"ASCII       *  ", "*.*  ", false},
      {"CompuTrac      ", "Master", true},          {"CSI            ", "QMaster", true},
      {"Ensign         ", "*.D", false},            {"FutureSource   ", "*.DCH", false},
      {"MetaStock      ", "Master", true},          {"Technical Tools", "*.TTD", false},
      {"Worden TC2000  ", "*.NDX", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataType);
    ShellFixture f;
    // The entry is built as a 15-character type, four blanks and the folder, the layout
    // QwkPath.DAT uses.
    ApplyQuickPath(*f.app, f.ui, f.files, c.dataType + "    " + f.home.Path());
    EXPECT_EQ(f.app->shell.DataPath, f.home.Path());
    EXPECT_EQ(f.app->panels.fileList.Folder, f.home.Path());
    // File-based types give "*." plus the three extension characters, blanks and all; CompuTrac
    // and MetaStock give "Master", CSI gives "QMaster", and only those three show the master list.
    EXPECT_EQ(f.app->panels.fileList.Pattern, c.pattern);
    // File-based types leave MasterList as it was.
    EXPECT_EQ(f.files.visible.count(FilePart::MasterList) == 1 && f.files.visible[FilePart::MasterList], c.masterList);
  }
}

TEST(QuickPathApply, FilePatternsMatchAsOnTheFormatsHomePlatform) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // Matching ignores case and trailing blanks in the pattern, "?" stands for one character, and
  // the extension must match whole: "*." and "*.   " match only a name without one, and "*.D" does
  // not match "x.dch".
  const Case cases[] = {
      {"SP.TXT", "*.txt", true},   {"sp.txt.bak", "*.TXT", false}, {"README", "*.*  ", true},
      {"README", "*.   ", true},   {"a.b", "*.", false},           {"MASTER", "Master", true},
      {"XMaster", "Master", false}, {"f1.dat", "F?.DAT", true},     {"x.dch", "*.D", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.pattern);
    EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches);
  }
}

}  // namespace
}  // namespace tide
