// What the shell's own panels hold: the states of the Customize panel, the
// file list and the setup wizard that the shell reads back (the screen only
// mirrors them), and the window layout in force.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/window_geometry.h"

namespace tide {

// The eight line options of "Set Line Width and Color", top to bottom.
enum class LineOption { CycleMode, TrendMode, FastMovingAverage, SlowMovingAverage, LeadSinewave, Sinewave, Phase, Prediction };
constexpr int kLineOptionCount = 8;

// The selected button of an option pair: First is "On" or "Bars", Second
// "Off" or "Line on Closes".
enum class PairChoice { None, First, Second };

struct CustomizeState {
  // The "Indicators" check boxes: after start-up these, not the settings, are
  // the current choice (the pane arrangement and Setup.DAT read them).
  bool SinewaveTicked = true;
  bool PhaseTicked = true;
  bool SpectrumTicked = true;
  bool ShowTradesTicked = false;  // "Show trades": the simulation's stop and reversals
  PairChoice Style = PairChoice::First;
  PairChoice Spectrum = PairChoice::First;
  PairChoice DateScale = PairChoice::First;
  int SelectedLine = -1;  // a LineOption, or -1 while none is selected
  // The bars start at their lowest values and keep their last positions.
  std::int16_t WidthBar = 1;
  std::int16_t ColorBar = 0;
};

// FileList: the directory and pattern it lists and the names it shows.
struct FileListState {
  std::string DataType;  // the data type the lists were filled for
  std::string Folder;
  std::string Pattern;
  std::vector<std::string> Items;
};

// One row of the directory list: its text as shown and the directory it opens.
struct DirectoryRow {
  std::string text;
  std::string path;
};

struct WizardState {
  // The hidden list of whole Quick Path entries; the two visible columns are
  // derived from it row by row, so the three lists cannot drift apart.
  std::vector<std::string> QuickPaths;
  int QuickPathSelected = -1;
  int DataTypeTab = 0;
  int ExtensionSelected = -1;  // 0 "* . *", 1..6 ASC CSV DAY DOC PRN TXT; -1 none
  std::vector<std::string> Drives;
  int DriveSelected = 0;
  std::string DirectoryPath;  // the directory list's current path
  std::vector<DirectoryRow> DirectoryRows;
};

struct PanelState {
  CustomizeState customize;
  FileListState fileList;
  WizardState wizard;
  WindowLayout layout;
  bool TradeGridShown = false;  // the trade grid is the panel of the middle on screen
  std::string HelpFile;  // set at start-up, shown by "Help"
};

}  // namespace tide
