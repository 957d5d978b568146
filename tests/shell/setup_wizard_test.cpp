// The setup wizard's steps 2 to 4 and its buttons.
#include "shell/setup_wizard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "shell/shell_test_support.h"

namespace tide {
namespace {

TEST(WizardStep2, DataTypeFromTabAndExtension) {
  struct Case {
    int tab, extension;
    const char* dataType;
  };
  const Case cases[] = {
      // No extension chosen lists every file, as "* . *" does.
      {0, -1, "ASCII       *  "}, {0, 0, "ASCII       *  "},   {0, 1, "ASCII       ASC"},
      {0, 6, "ASCII       TXT"},  {1, 3, "CompuTrac      "},   {2, -1, "CSI            "},
      {3, -1, "Ensign         "}, {4, -1, "FutureSource   "},  {5, -1, "MetaStock      "},
      {6, -1, "Technical Tools"}, {7, 2, "Worden TC2000  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataType);
    // Tab 0 is ASCII, whose 15-character type ends in the chosen extension's three characters,
    // extension -1 and 0 both giving "*  "; other tabs give their format's name, as tab 1 with
    // extension 3 shows.
    EXPECT_EQ(DataTypeForTab(c.tab, c.extension), c.dataType);
  }
}

// Walks the wizard from "Setup Wizard" to step 4 with the given tab and
// extension, the drive list holding only drive.
void WalkToStep4(ShellFixture& f, int tab, int extension, const std::string& drive) {
  // The calls follow the wizard's order: open, leave step 1, choose tab and extension, leave step
  // 2, then set and choose the drive and leave step 3.
  OpenSetupWizard(*f.app, f.ui, f.views);
  WizardStepNext(*f.app, f.wizard, 1);
  SelectDataTypeTab(*f.app, tab);
  if (extension >= 0) SelectExtension(*f.app, extension);
  WizardStepNext(*f.app, f.wizard, 2);
  // Drives is set after leaving step 2, so ChooseDrive(0) sees only the given drive.
  f.app->panels.wizard.Drives = {drive};
  ChooseDrive(*f.app, 0);
  WizardStepNext(*f.app, f.wizard, 3);
}

// Linear search of the directory rows by full path; -1 when no row has it.
int RowOf(const WizardState& wizard, const std::string& path) {
  for (std::size_t k = 0; k < wizard.DirectoryRows.size(); ++k)
    if (wizard.DirectoryRows[k].path == path) return static_cast<int>(k);
  return -1;
}

TEST(WizardFinish, AppendsTheNewQuickPathAndListsItsFiles) {
  ShellFixture f;
  TempFolder data;
  std::filesystem::create_directory(data.File("TT"));
  data.Write("TT/gold.ttd", "x");
  data.Write("TT/gold.txt", "x");
  f.home.Write("QwkPath.DAT", "ASCII       TXT    /old\r\n");
  f.app->panels.wizard.QuickPaths = {"ASCII       TXT    /old"};
  f.files.visible[FilePart::MasterList] = true;

  // Tab 6 is Technical Tools, a file-based type, so walking to step 4 hides the master list shown
  // above.
  WalkToStep4(f, 6, -1, data.Path());
  EXPECT_FALSE(f.files.visible[FilePart::MasterList]);
  EXPECT_FALSE(f.wizard.steps[3]);
  EXPECT_TRUE(f.wizard.steps[4]);
  EXPECT_EQ(f.app->shell.DataType, "Technical Tools");
  const int row = RowOf(f.app->panels.wizard, data.File("TT"));
  ASSERT_GE(row, 0);
  // Opening the TT row makes it the folder that Finish stores.
  OpenDirectoryRow(*f.app, f.wizard, row);
  FinishSetupWizard(*f.app, f.ui, f.wizard, f.files, f.window);

  const std::string entry = "Technical Tools    " + data.File("TT");
  // Finish appends the new entry after the existing one, CR LF ended, and refreshes both lists
  // from the file's entries.
  EXPECT_EQ(f.HomeText("QwkPath.DAT"), "ASCII       TXT    /old\r\n" + entry + "\r\n");
  EXPECT_EQ(f.wizard.lists[WizardList::QuickPathTypes],
            (std::vector<std::string>{"ASCII       TXT", "Technical Tools"}));
  EXPECT_EQ(f.wizard.lists[WizardList::QuickPathPaths], (std::vector<std::string>{"/old", data.File("TT")}));
  EXPECT_EQ(f.app->shell.DataPath, data.File("TT"));
  EXPECT_FALSE(f.wizard.steps[4]);
  EXPECT_TRUE(f.files.visible[FilePart::Panel]);
  // The new folder is made current at once and listed with the "*.TTD" pattern, so gold.txt is
  // left out.
  EXPECT_EQ(f.files.fileList, std::vector<std::string>{"gold.ttd"});

  // The same type and directory again: a second, identical entry.
  WalkToStep4(f, 6, -1, data.File("TT"));
  // Finish looks for no equal entry, so the same type and folder are appended a second time.
  FinishSetupWizard(*f.app, f.ui, f.wizard, f.files, f.window);
  EXPECT_EQ(f.HomeText("QwkPath.DAT"), "ASCII       TXT    /old\r\n" + entry + "\r\n" + entry + "\r\n");
}

TEST(WizardFinish, AsciiExtensionChoosesTheFilesOffered) {
  ShellFixture f;
  TempFolder data;
  for (const char* name : {"a.TXT", "b.csv", "c.txt"}) data.Write(name, "x");
  WalkToStep4(f, 0, 6, data.Path());
  FinishSetupWizard(*f.app, f.ui, f.wizard, f.files, f.window);
  // Characters 12 to 14 of an ASCII type are the extension column, so extension 6 is TXT and both
  // "a.TXT" and "c.txt" are listed.
  EXPECT_EQ(f.app->shell.DataType.substr(12), "TXT");
  EXPECT_EQ(f.files.fileList, (std::vector<std::string>{"a.TXT", "c.txt"}));
}

TEST(WizardFinish, RootDirectoryIsStoredAsItStands) {
  ShellFixture f;
  WalkToStep4(f, 3, -1, "/");
  // Root is row 0 of the directory list, and it is stored as "/" with nothing trimmed.
  OpenDirectoryRow(*f.app, f.wizard, 0);  // the root heads the list
  EXPECT_EQ(f.wizard.lists[WizardList::DirectoryList].front(), "/");
  EXPECT_EQ(f.wizard.listSelection[WizardList::DirectoryList], 0);
  FinishSetupWizard(*f.app, f.ui, f.wizard, f.files, f.window);
  EXPECT_EQ(f.HomeText("QwkPath.DAT"), "Ensign             /\r\n");
  EXPECT_EQ(f.app->shell.DataPath, "/");
}

TEST(WizardExit, EachStepHidesItselfAndStoresNothing) {
  ShellFixture f;
  f.app->shell.DataType = "CSI            ";
  OpenSetupWizard(*f.app, f.ui, f.views);
  WizardStepNext(*f.app, f.wizard, 1);
  SelectDataTypeTab(*f.app, 4);
  // Leaving step 2 after choosing another tab keeps the type that was in force.
  WizardStepExit(*f.app, f.wizard, 2);
  EXPECT_FALSE(f.wizard.steps[2]);
  EXPECT_EQ(f.app->shell.DataType, "CSI            ");
  // Every exit only hides its step: no QwkPath.DAT is written and the file panel stays hidden.
  for (int step = 1; step <= 4; ++step) {
    f.wizard.steps[step] = true;
    WizardStepExit(*f.app, f.wizard, step);
    EXPECT_FALSE(f.wizard.steps[step]) << step;
  }
  EXPECT_FALSE(f.HomeText("QwkPath.DAT").has_value());
  EXPECT_FALSE(f.files.visible[FilePart::Panel]);
}

// HOME set for one test, restored after it.
class ScopedHome {
 public:
  // Remembers HOME, if set, before replacing it.
  explicit ScopedHome(const std::string& home) {
    if (const char* old = std::getenv("HOME")) old_ = old;
    ::setenv("HOME", home.c_str(), 1);
  }
  // Restores the remembered HOME, or unsets it when none was set, so one case cannot leak into the
  // next.
  ~ScopedHome() {
    if (old_) ::setenv("HOME", old_->c_str(), 1);
    else ::unsetenv("HOME");
  }

 private:
  // Empty when HOME was unset, which differs from HOME set to an empty string.
  std::optional<std::string> old_;
};

TEST(WizardStartFolder, TheQuickPathInForceElseHomeNeverTheRoot) {
  TempFolder a, b, other, user;
  struct Case {
    const char* name;
    std::vector<std::string> quickPaths;
    std::string dataPath, home, expected;
  };
  // The start is the folder of the Quick Path equal to DataPath, trailing "/" dropped, else the
  // first Quick Path's; a folder that no longer exists falls back to HOME, and a HOME of "/" to
  // the application's home folder.
  const Case cases[] = {
      {"the Quick Path made current", {"Ensign             " + a.Path(), "CSI                " + b.Path() + "/"},
       b.Path() + "/", user.Path(), b.Path()},
      {"a folder of a portfolio run: the first Quick Path", {"Ensign             " + a.Path()}, other.Path(),
       user.Path(), a.Path()},
      {"a Quick Path whose folder is gone: home", {"Ensign             " + a.File("gone")}, a.File("gone"),
       user.Path(), user.Path()},
      {"no Quick Path: home", {}, "", user.Path(), user.Path()},
      {"home is the root: the program's folder", {}, "", "/", "PROGRAM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellFixture f;
    // A new ScopedHome per case, so HOME is restored as each iteration ends.
    const ScopedHome home(c.home);
    f.app->panels.wizard.QuickPaths = c.quickPaths;
    f.app->shell.DataPath = c.dataPath;
    EXPECT_EQ(WizardStartFolder(*f.app), c.expected == "PROGRAM" ? f.home.Path() : c.expected);
  }
}

TEST(WizardDataType, TheTypeOfTheFilesInTheFolder) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string typeInForce;
    std::optional<DataTypeChoice> expected;
  };
  const std::string header = "Date,Open,High,Low,Close\n2024-01-02,1,2,0.5,1.5\n";
  // Four lines come before the first data row, so the first line is no header.
  const std::string noHeader = "h\nh\nh\nh\n960102,1,2,0.5,1.5\n";
  // Master gives MetaStock unless CompuTrac, which shares it, is in force; QMaster gives CSI; .csv
  // files opening with a header give Dated CSV (tab 8), others ASCII CSV; a type in force counts
  // only when its files are there, and no data file gives no choice.
  const Case cases[] = {
      {"a Master file: MetaStock", {{"MASTER", "x"}, {"F1.DAT", "x"}}, "", DataTypeChoice{5, -1}},
      {"a Master file of the type in force", {{"Master", "x"}}, "CompuTrac      ", DataTypeChoice{1, -1}},
      {"a QMaster file: CSI", {{"QMaster", "x"}, {"F001.DTA", "x"}}, "", DataTypeChoice{2, -1}},
      {"mostly text files", {{"a.TXT", ""}, {"b.txt", ""}, {"c.PRN", ""}}, "", DataTypeChoice{0, 6}},
      {".csv files with a header: Dated CSV", {{"es.csv", header}, {"gc.CSV", header}}, "", DataTypeChoice{8, -1}},
      {".csv files without one: ASCII", {{"old.csv", noHeader}}, "", DataTypeChoice{0, 2}},
      {"Ensign files among others", {{"x.D", ""}, {"y.d", ""}, {"z.TXT", ""}}, "", DataTypeChoice{3, -1}},
      {"the type in force without its files here", {{"a.TXT", ""}}, "Ensign         ", DataTypeChoice{0, 6}},
      {"no data file", {}, "ASCII       TXT", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    for (const auto& [name, bytes] : c.files) folder.Write(name, bytes);
    EXPECT_EQ(DataTypeChoiceForFolder(folder.Path(), c.typeInForce), c.expected);
  }
}

// From step 1 to step 4 on the Quick Path in force: its type chosen, its
// drive chosen, its folder open and shown.
TEST(WizardSteps, StartOnTheQuickPathInForce) {
  ShellFixture f;
  TempFolder data;
  data.Write("ES.csv", "Date,Open,High,Low,Close\n");
  f.app->panels.wizard.QuickPaths = {"Dated CSV          " + data.Path()};
  f.app->shell.DataPath = data.Path();
  OpenSetupWizard(*f.app, f.ui, f.views);
  // Leaving step 1 picks tab 8 from the folder's header-first ES.csv, with no ASCII extension set.
  WizardStepNext(*f.app, f.wizard, 1);
  EXPECT_EQ(f.wizard.dataTypeTab, 8);
  EXPECT_FALSE(f.wizard.extensions[6]);
  WizardStepNext(*f.app, f.wizard, 2);
  EXPECT_EQ(f.app->shell.DataType, "Dated CSV      ");
  const WizardState& wizard = f.app->panels.wizard;
  ASSERT_GE(wizard.DriveSelected, 0);
  // rfind(x, 0) == 0 checks that the selected drive is a prefix of the data folder.
  EXPECT_EQ(data.Path().rfind(wizard.Drives[static_cast<std::size_t>(wizard.DriveSelected)], 0), 0u);
  WizardStepNext(*f.app, f.wizard, 3);
  // Leaving step 3 opens the Quick Path's folder in the directory view.
  EXPECT_EQ(wizard.DirectoryPath, data.Path());
  EXPECT_EQ(f.wizard.folder, data.Path());
}

TEST(WizardFolderBox, OpensATypedFolderOrSaysItIsNotThere) {
  TempFolder user;
  std::filesystem::create_directories(user.File("data/sub"));
  const ScopedHome home(user.Path());
  struct Case {
    const char* typed;
    std::string opened;  // empty: not there
  };
  // Typed text is trimmed, "~" stands for HOME, a relative name is looked up within the open
  // folder, and an absolute path is taken as it stands.
  const Case cases[] = {
      {"  ~/data  ", user.File("data")},
      {"sub", user.File("data/sub")},  // within the folder open
      {"/", "/"},
      {"~/nowhere", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ShellFixture f;
    f.app->panels.wizard.DirectoryPath = user.File("data");
    EXPECT_EQ(OpenTypedFolder(*f.app, f.ui, f.wizard, c.typed), !c.opened.empty());
    // A folder that is not found gives one message and leaves the open folder unchanged.
    if (c.opened.empty()) {
      ASSERT_EQ(f.ui.messages.size(), 1u);
      EXPECT_EQ(f.ui.messages[0].text, std::string("The folder ") + c.typed + " was not found.");
      EXPECT_EQ(f.ui.messages[0].title, kSetupWizardTitle);
      EXPECT_EQ(f.app->panels.wizard.DirectoryPath, user.File("data"));
    } else {
      EXPECT_EQ(f.app->panels.wizard.DirectoryPath, c.opened);
      EXPECT_EQ(f.wizard.folder, c.opened);
    }
  }
  // Finish with a folder typed and not opened: that folder, or nothing stored.
  ShellFixture f;
  f.app->shell.DataType = "Ensign         ";
  f.app->panels.wizard.DirectoryPath = user.Path();
  // A typed folder that does not exist stores nothing, and QwkPath.DAT is not even created.
  FinishSetupWizard(*f.app, f.ui, f.wizard, f.files, f.window, user.File("nowhere"));
  EXPECT_FALSE(f.HomeText("QwkPath.DAT").has_value());
  // An existing typed folder is stored in place of the open one.
  FinishSetupWizard(*f.app, f.ui, f.wizard, f.files, f.window, user.File("data"));
  EXPECT_EQ(f.HomeText("QwkPath.DAT"), "Ensign             " + user.File("data") + "\r\n");
  // An emptied box: the folder open, and no message.
  const std::size_t messages = f.ui.messages.size();
  FinishSetupWizard(*f.app, f.ui, f.wizard, f.files, f.window, " ");
  EXPECT_EQ(f.HomeText("QwkPath.DAT"), "Ensign             " + user.File("data") + "\r\n" + "Ensign             " +
                                           user.File("data") + "\r\n");
  EXPECT_EQ(f.ui.messages.size(), messages);
}

TEST(WizardDrives, RootHomeAndTheMountPointsOfDevices) {
  const std::string mounts =
      "/dev/sda1 / ext4 rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "/dev/sdb1 /run/media/ann/USB\\040STICK vfat rw 0 0\n"
      "/dev/sda3 /boot/efi vfat rw 0 0\n"
      "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
      "/dev/sdc1 /mnt/data/ ext4 rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "garbage";
  // Root comes first, then HOME without its trailing "/", then device mount points in file order
  // with "\040" read as a blank and trailing "/" dropped; /home appears once, and proc, tmpfs,
  // /boot/efi, the loop mount and the unparsable last line give nothing.
  EXPECT_EQ(DrivesFromMounts(mounts, "/home/ann/"),
            (std::vector<std::string>{"/", "/home/ann", "/home", "/run/media/ann/USB STICK", "/mnt/data"}));
  // With no mounts and no HOME only the root remains.
  EXPECT_EQ(DrivesFromMounts("", ""), std::vector<std::string>{"/"});
}

TEST(WizardDirectories, AncestorsThenSubfoldersHiddenOnesLast) {
  TempFolder data;
  for (const char* name : {"b", "A", ".cache"}) std::filesystem::create_directory(data.File(name));
  data.Write("file", "x");
  // Rows run from the root down to the folder itself, then its subfolders indented two blanks per
  // level, visible ones sorted ignoring case and hidden ones last; the file gets no row.
  const std::vector<DirectoryRow> rows = DirectoryRowsFor(data.Path() + "/");
  // Three subfolder rows follow the depth + 1 ancestor rows, so the folder's own row is at size()
  // - 4.
  const std::size_t depth = rows.size() - 4;
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0].path, "/");
  EXPECT_EQ(rows[depth].path, data.Path());
  const std::string indent(2 * (depth + 1), ' ');
  EXPECT_EQ(rows[depth + 1].text, indent + "A");
  EXPECT_EQ(rows[depth + 2].text, indent + "b");
  EXPECT_EQ(rows[depth + 3].path, data.File(".cache"));
  // A directory that has gone away lists only the way to it.
  EXPECT_EQ(DirectoryRowsFor(data.File("gone")).back().path, data.File("gone"));
}

}  // namespace
}  // namespace tide
