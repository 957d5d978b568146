// Everything the shell asks of the screen and the user, free of any toolkit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tide {

enum class Cursor { Default, Arrow, Busy, CrossHair };

// A rectangle in twips (1/1440 inch) within its container.
struct TwipsRect {
  float left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// Panels and lists that the shell shows and hides as a whole.
enum class Control {
  FilePanel,
  FileList,
  PortfolioList,
  MasterList,
  SaveToFileBox,  // the "Save to File" check box
  WizardPrompt,   // "Click on the desired price bar for the Wizard"

  // The other windows and overlay panels.
  MainWindow,
  SplashWindow,
  CustomizePanel,
  WizardStep1,
  WizardStep2,
  WizardStep3,
  WizardStep4,
  PriceMonitorPanel,
  // PriceMonitorPanel's eight value fields, in MonitorField order.
  MonitorDate,
  MonitorOpen,
  MonitorHigh,
  MonitorLow,
  MonitorClose,
  MonitorCycle,
  MonitorPhase,
  MonitorCursor,
  TradeGrid,
  // The line of text under the chart area: notes on the last load.
  StatusLine,
  // The hint over the chart area while no security is drawn (SetCaption).
  ChartHint,
  // The chart area below the toolbar and its five panes: placed, not hidden.
  ChartArea,
  DatePane,
  PricePane,
  SinePane,
  PhasePane,
  CyclePane,
  // FilePanel's load options.
  FullFileLoadOption,
  FastLoadOption,
  // CustomizePanel: the "Indicators" check boxes, the option pairs, the eight
  // line options with their width displays and colour swatches, the two bars.
  SinewaveBox,
  PhaseBox,
  SpectrumBox,
  BarsOption,
  LineOnClosesOption,
  SpectrumOnOption,
  SpectrumOffOption,
  DateScaleOnOption,
  DateScaleOffOption,
  CycleModeOption,
  TrendModeOption,
  FastMovingAverageOption,
  SlowMovingAverageOption,
  LeadSinewaveOption,
  SinewaveOption,
  PhaseOption,
  PredictionOption,
  CycleModeWidth,
  TrendModeWidth,
  FastMovingAverageWidth,
  SlowMovingAverageWidth,
  LeadSinewaveWidth,
  SinewaveWidth,
  PhaseWidth,
  PredictionWidth,
  CycleModeSwatch,
  TrendModeSwatch,
  FastMovingAverageSwatch,
  SlowMovingAverageSwatch,
  LeadSinewaveSwatch,
  SinewaveSwatch,
  PhaseSwatch,
  PredictionSwatch,
  WidthBar,  // "Set Line Width", 1..10
  ColorBar,  // "Set Color", 0..15
  // The setup wizard: the hidden Quick Path list and its two visible columns,
  // the data-type tab strip, the extension options, the drive and directory lists.
  QuickPathEntries,
  QuickPathTypes,
  QuickPathPaths,
  DataTypeTabs,
  ExtensionAllOption,  // "* . *"
  ExtensionAscOption,
  ExtensionCsvOption,
  ExtensionDayOption,
  ExtensionDocOption,
  ExtensionPrnOption,
  ExtensionTxtOption,
  DriveList,
  DirectoryList,
  DirectoryPathBox,  // step 4's text box: the folder open, or one typed (SetCaption)
};

class Ui {
 public:
  virtual ~Ui() = default;
  // A modal message box with an OK button.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  // A modal input box; Cancel answers the empty text.
  virtual std::string AskText(std::string_view prompt, std::string_view title,
                              std::string_view defaultAnswer) = 0;
  // The pointer shape for the whole screen.
  virtual void SetCursor(Cursor cursor) = 0;
  // Lets the window repaint and handle pending input.
  virtual void YieldToEvents() = 0;
  virtual void SetWindowTitle(std::string_view title) = 0;
  // The title last set; a front without a title may leave it out.
  virtual std::string WindowTitle() const { return {}; }
  virtual void SetVisible(Control control, bool visible) = 0;
  // Check boxes, and option buttons (checked: selected).
  virtual void SetChecked(Control control, bool checked) = 0;
  // The contents of MasterList, filled from a master file.
  virtual void SetMasterList(const std::vector<std::string>& items) = 0;
  // The contents of PortfolioList and its selected index (-1: none). A front
  // without a portfolio list on screen may leave it out.
  virtual void SetPortfolioList(const std::vector<std::string>& /*items*/, int /*selected*/) {}
  virtual void Beep() = 0;

  // The shell's panels. A front without a given control on screen may leave
  // these out; the shell keeps the state itself.
  // The rows of a list box (FileList, the Quick Path lists, DriveList, DirectoryList).
  virtual void SetListItems(Control /*list*/, const std::vector<std::string>& /*items*/) {}
  // The selected row of a list box (-1: none).
  virtual void SetListSelection(Control /*list*/, int /*index*/) {}
  // The caption of a label (the width displays).
  virtual void SetCaption(Control /*label*/, std::string_view /*caption*/) {}
  // Paints a colour swatch with a colour of the 16-colour palette.
  virtual void SetSwatchColor(Control /*swatch*/, int /*paletteIndex*/) {}
  // The position of a scroll bar, or the current tab of a tab strip.
  virtual void SetValue(Control /*control*/, int /*value*/) {}
  // Places a window, pane or panel within its container, in twips.
  virtual void SetBounds(Control /*control*/, const TwipsRect& /*bounds*/) {}
  // The pointer shape over one window only (MainWindow, SplashWindow).
  virtual void SetWindowCursor(Control /*window*/, Cursor /*cursor*/) {}
  // The desktop work area, and the height of the main window's toolbar, in twips.
  virtual TwipsRect DesktopWorkArea() { return {0, 0, 15360, 11520}; }
  virtual float ToolbarHeight() { return 600; }
  // Shows the contents page of a help file.
  virtual void ShowHelp(std::string_view /*helpFile*/) {}
  // Ends the program once the current command returns.
  virtual void EndProgram() {}
};

}  // namespace tide
