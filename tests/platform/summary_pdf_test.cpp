// tide98 summary --pdf: the printed summary page as a PDF file.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "io/file_bytes.h"
#include "support/temp_folder.h"
#include "writers/ascii_writer.h"
#include "writers/sample_series.h"

namespace tide {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Tide98(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(TIDE_BINARY), arguments);
  process.waitForFinished();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// The text of a PDF file with its columns kept apart, or nothing without pdftotext.
std::optional<std::string> PdfText(const std::string& pdf) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (program.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(program, {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
  process.waitForFinished();
  return process.readAllStandardOutput().toStdString();
}

// Each non-blank line as its words separated by single blanks: the PDF's text
// keeps the words of a line but not the width of its gaps.
std::vector<std::string> WordLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string joined;
    for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
    if (!joined.empty()) lines.push_back(joined);
  }
  return lines;
}

// A home folder with a portfolio of two ASCII securities.
void WritePortfolio(const TempFolder& home) {
  home.Write("ALPHA.TXT", AsciiFileText(CycleBars(120, 20, 5), "ALPHA"));
  home.Write("BETA.TXT", AsciiFileText(TrendCycleBars(90, 24, 0.1), "BETA"));
  std::string portfolio;
  for (const char* name : {"ALPHA.TXT", "BETA.TXT"})
    portfolio += "ASCII       TXT" + home.Path() + "/***" + name + "\r\n";
  home.Write("Portfolo.DAT", portfolio);
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SummaryPdf, HoldsThePageHeadAndEveryEntrysLine) {
  TempFolder home;
  WritePortfolio(home);
  const QString homePath = QString::fromStdString(home.Path());
  const Outcome text = Tide98({"summary", "--home", homePath});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> names = FolderNames(home.Path());

  const std::string pdf = home.File("summary.pdf");
  const Outcome printed = Tide98({"summary", "--home", homePath, "--pdf", QString::fromStdString(pdf)});
  EXPECT_EQ(printed.status, 0) << printed.err;
  EXPECT_EQ(printed.out, "");
  EXPECT_EQ(ReadFileBytes(pdf).value_or("").substr(0, 5), "%PDF-");
  std::vector<std::string> withPdf = names;
  withPdf.push_back("summary.pdf");
  std::sort(withPdf.begin(), withPdf.end());
  EXPECT_EQ(FolderNames(home.Path()), withPdf);  // no temporary file left beside it

  const std::optional<std::string> pdfText = PdfText(pdf);
  if (!pdfText) GTEST_SKIP() << "pdftotext is not installed";
  const std::vector<std::string> pageLines = WordLines(*pdfText);
  const std::vector<std::string> expected = WordLines(text.out);
  ASSERT_EQ(expected.size(), 5u);  // title, column heads, rule, ALPHA, BETA
  for (const std::string& line : expected) {
    EXPECT_NE(std::find(pageLines.begin(), pageLines.end(), line), pageLines.end()) << line << "\n" << *pdfText;
  }
}

TEST(SummaryPdf, AFileThatCannotBeWrittenIsReported) {
  TempFolder home;
  WritePortfolio(home);
  const std::string pdf = home.File("missing/summary.pdf");
  const Outcome run =
      Tide98({"summary", "--home", QString::fromStdString(home.Path()), "--pdf", QString::fromStdString(pdf)});
  EXPECT_EQ(run.status, 1);
  // The summary's error names the file and the system's reason.
  EXPECT_NE(run.err.find("Print Summary Error: The portfolio summary could not be printed.\n" + pdf +
                         ": No such file or directory\n"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(home.File("missing")));

  // A command line without the platform's printer cannot make the file.
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine({"summary", "--home", home.Path(), "--pdf", home.File("summary.pdf")}, out, err), 1);
  EXPECT_FALSE(std::filesystem::exists(home.File("summary.pdf")));
}

}  // namespace
}  // namespace tide
