// The Customize panel's widgets and the shell calls they forward to.
#include "platform/customize_panel_widget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <iterator>

#include "platform/qt_ui.h"
#include "state/palette.h"

namespace tide {
namespace {

using P = Placed;

using B = CustomizeBox;

// Each control is named after what it stands for.
struct BoxRow {
  // Each row yields one check box: box is its index in boxes_ and the value sent to SetCheckBox,
  // name its object name, caption its visible text, and place where the placer puts it.
  CustomizeBox box;
  const char* name;
  const char* caption;
  Placed place;
};
// Built in this order inside the Indicators frame; the loop in the constructor takes each row's id
// by value, so each box's lambda keeps its own box.
constexpr BoxRow kIndicatorBoxes[] = {
    {B::SinewaveBox, "SinewaveBox", "Sinewave", P::SinewaveBox},
    {B::PhaseBox, "PhaseBox", "Phase", P::PhaseBox},
    {B::SpectrumBox, "SpectrumBox", "Spectrum", P::SpectrumBox},
};

// One titled frame holding two radio buttons placed at FirstOption and SecondOption inside it,
// each sending its own CustomizeBox to SelectOption.
struct PairFrame {
  const char* caption;
  Placed frame;
  CustomizeBox first, second;
  const char* firstName;
  const char* secondName;
  const char* firstCaption;
  const char* secondCaption;
};
// Three pairs, so six CustomizeBox values, counted as twice the array size below.
constexpr PairFrame kPairs[] = {
    {"Style", P::StyleFrame, B::BarsOption, B::LineOnClosesOption, "BarsOption", "LineOnClosesOption", "Bars",
     "Line on Closes"},
    {"Spectrum", P::SpectrumFrame, B::SpectrumOnOption, B::SpectrumOffOption, "SpectrumOnOption", "SpectrumOffOption",
     "On", "Off"},
    {"Date Scale", P::DateScaleFrame, B::DateScaleOnOption, B::DateScaleOffOption, "DateScaleOnOption",
     "DateScaleOffOption", "On", "Off"},
};

// In LineOption order: its option, width display and swatch are the name
// followed by "Option", "Width" and "Swatch".
struct LineRow {
  const char* caption;
  const char* name;
};
// Row k is cast to LineOption k and is also the index into widths_ and swatches_. For example, row
// 2 gives "FastMovingAverageOption", "FastMovingAverageWidth" and "FastMovingAverageSwatch".
constexpr LineRow kLines[kLineOptionCount] = {
    {"Cycle Mode", "CycleMode"},
    {"Trend Mode", "TrendMode"},
    {"Fast Moving Average", "FastMovingAverage"},
    {"Slow Moving Average", "SlowMovingAverage"},
    {"Lead Sinewave", "LeadSinewave"},
    {"Sinewave", "Sinewave"},
    {"Phase", "Phase"},
    {"Prediction", "Prediction"},
};

// Every box and option of the panel has its row: a CustomizeBox without a
// widget does not build.
constexpr BoxRow kShowTradesBox = {B::ShowTradesBox, "ShowTradesBox", "Show trades", P::ShowTradesBox};
// The count is 3 indicator boxes, plus 2 × 3 pair options, plus one per kLines row, plus Show
// trades. It must equal kCustomizeBoxCount, so boxes_ has no entry left null for SetChecked to
// dereference.
static_assert(std::size(kIndicatorBoxes) + 2 * std::size(kPairs) + std::size(kLines) + 1 == kCustomizeBoxCount);

// Both steps are 1, so an arrow click or a click on the track moves the value by one. Width runs 1
// to 10, ten positions, and colour 0 to 15, sixteen.
QScrollBar* Bar(int low, int high, QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setRange(low, high);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

}  // namespace

// Every widget is a child of this frame and is registered with placer_ under its parent frame, so
// resizeEvent can lay it out. Each user action reaches the shell only through Forward(app_, …).
CustomizePanelWidget::CustomizePanelWidget(AppState& app, Ui& ui, MainWindowView& window, QWidget* parent)
    : QFrame(parent), app_(app), ui_(ui), window_(window), placer_(*this, Placed::CustomizePanel) {
  StylePanel(*this);
  setObjectName("CustomizePanel");
  auto* settings = new QGroupBox(this);
  // An untitled group box holding the Indicators frame, the three pair frames and the line frame.
  placer_.Add(P::SettingsFrame, P::CustomizePanel, *settings);

  auto* indicators = new QGroupBox("Indicators", settings);
  placer_.Add(P::IndicatorsFrame, P::SettingsFrame, *indicators);
  for (const BoxRow& row : kIndicatorBoxes) {
    auto* box = new QCheckBox(row.caption, indicators);
    placer_.Add(row.place, P::IndicatorsFrame, *box);
    box->setObjectName(row.name);
    const CustomizeBox id = row.box;
    boxes_[static_cast<std::size_t>(id)] = box;
    // clicked fires on the user's click but not on setChecked, so ticks made through SetChecked
    // are not sent back to the shell.
    connect(box, &QCheckBox::clicked, this,
            [this, id](bool ticked) { Forward(app_, [this, id, ticked] { SetCheckBox(app_, id, ticked); }); });
  }

  // Beside "Set and Exit", below the bars: a choice of what the price pane shows.
  auto* showTrades = new QCheckBox(kShowTradesBox.caption, this);
  placer_.Add(kShowTradesBox.place, P::CustomizePanel, *showTrades);
  showTrades->setObjectName(kShowTradesBox.name);
  boxes_[static_cast<std::size_t>(B::ShowTradesBox)] = showTrades;
  connect(showTrades, &QCheckBox::clicked, this, [this](bool ticked) {
    Forward(app_, [this, ticked] { SetCheckBox(app_, B::ShowTradesBox, ticked); });
  });

  // The option is stored under id so SetChecked can mark it. Its clicked signal carries no state:
  // choosing the option is the message.
  auto addOption = [this](QRadioButton* option, CustomizeBox id) {
    boxes_[static_cast<std::size_t>(id)] = option;
    connect(option, &QRadioButton::clicked, this,
            [this, id] { Forward(app_, [this, id] { SelectOption(app_, id); }); });
  };
  // Each pair gets its own group box as parent. Radio buttons are exclusive among siblings, so On
  // and Off exclude each other within a pair, never across pairs.
  for (const PairFrame& pair : kPairs) {
    auto* frame = new QGroupBox(pair.caption, settings);
    placer_.Add(pair.frame, P::SettingsFrame, *frame);
    auto* first = new QRadioButton(pair.firstCaption, frame);
    auto* second = new QRadioButton(pair.secondCaption, frame);
    // The same FirstOption and SecondOption places serve every pair, since each is placed relative
    // to its own pair.frame.
    placer_.Add(P::FirstOption, pair.frame, *first);
    placer_.Add(P::SecondOption, pair.frame, *second);
    first->setObjectName(pair.firstName);
    second->setObjectName(pair.secondName);
    addOption(first, pair.first);
    addOption(second, pair.second);
  }

  auto* lines = new QGroupBox("Set Line Width and Color", settings);
  placer_.Add(P::LineFrame, P::SettingsFrame, *lines);
  auto* widthHeading = new QLabel("Width", lines);
  auto* colorHeading = new QLabel("Color", lines);
  widthHeading->setAlignment(Qt::AlignCenter);
  colorHeading->setAlignment(Qt::AlignCenter);
  placer_.Add(P::WidthHeading, P::LineFrame, *widthHeading);
  placer_.Add(P::ColorHeading, P::LineFrame, *colorHeading);
  // All eight line options share the lines frame as parent, so choosing one clears the others.
  // NthPlaced steps k places on from each first place.
  for (int k = 0; k < kLineOptionCount; ++k) {
    const LineRow& row = kLines[k];
    auto* option = new QRadioButton(row.caption, lines);
    // Left blank until SetWidthCaption fills it.
    auto* width = new QLabel(lines);
    width->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    width->setAlignment(Qt::AlignCenter);
    auto* swatch = new QFrame(lines);
    swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Needed so the palette's Window colour set by SetSwatchColor actually paints the frame.
    swatch->setAutoFillBackground(true);
    placer_.Add(NthPlaced(P::LineOption1, k), P::LineFrame, *option);
    placer_.Add(NthPlaced(P::WidthDisplay1, k), P::LineFrame, *width);
    placer_.Add(NthPlaced(P::Swatch1, k), P::LineFrame, *swatch);
    option->setObjectName(QString(row.name) + "Option");
    width->setObjectName(QString(row.name) + "Width");
    swatch->setObjectName(QString(row.name) + "Swatch");
    addOption(option, LineOptionBox(static_cast<LineOption>(k)));
    widths_[static_cast<std::size_t>(k)] = width;
    swatches_[static_cast<std::size_t>(k)] = swatch;
  }

  // Both bars are created before the line rows could ever call SetWidthBar or SetColorBar through
  // the shell.
  widthBar_ = Bar(1, 10, this);
  colorBar_ = Bar(0, 15, this);
  placer_.Add(P::WidthBarLabel, P::CustomizePanel, *new QLabel("Set Line Width", this));
  placer_.Add(P::WidthBar, P::CustomizePanel, *widthBar_);
  placer_.Add(P::ColorBarLabel, P::CustomizePanel, *new QLabel("Set Color", this));
  placer_.Add(P::ColorBar, P::CustomizePanel, *colorBar_);
  widthBar_->setObjectName("WidthBar");
  colorBar_->setObjectName("ColorBar");
  // Every change of value counts, also while the bar is dragged.
  connect(widthBar_, &QScrollBar::valueChanged, this,
          [this](int value) { Forward(app_, [this, value] { MoveWidthBar(app_, *this, value); }); });
  connect(colorBar_, &QScrollBar::valueChanged, this,
          [this](int value) { Forward(app_, [this, value] { MoveColorBar(app_, *this, value); }); });

  auto* setAndExit = new QPushButton("Set and Exit", this);
  placer_.Add(P::SetAndExitButton, P::CustomizePanel, *setAndExit);
  connect(setAndExit, &QPushButton::clicked, this,
          [this] { Forward(app_, [this] { ApplyCustomize(app_, ui_, *this, window_); }); });
  // The panel starts hidden; Show(true) brings it up over its parent.
  hide();
}

void CustomizePanelWidget::Show(bool shown) { ShowOverlay(*this, shown, parentWidget()); }

// The cast enum value indexes boxes_, which the static_assert keeps fully filled.
void CustomizePanelWidget::SetChecked(CustomizeBox box, bool checked) {
  CheckButton(*boxes_[static_cast<std::size_t>(box)], checked);
}

void CustomizePanelWidget::SetWidthCaption(LineOption line, std::string_view caption) {
  QLabel& width = *widths_[static_cast<std::size_t>(line)];
  const QSignalBlocker blocker(width);
  width.setText(DisplayText(caption));
}

// The palette is copied, its Window colour changed, and set back. The index goes through
// PaletteColor to an Rgb.
void CustomizePanelWidget::SetSwatchColor(LineOption line, int paletteIndex) {
  QFrame& swatch = *swatches_[static_cast<std::size_t>(line)];
  const Rgb colour = PaletteColor(paletteIndex);
  QPalette palette = swatch.palette();
  palette.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
  swatch.setPalette(palette);
  swatch.setAutoFillBackground(true);
}

// setValue emits valueChanged, and Qt clamps it into 1–10. Without the blocker, a value pushed by
// the shell would come back through MoveWidthBar.
void CustomizePanelWidget::SetWidthBar(int value) {
  const QSignalBlocker blocker(widthBar_);
  widthBar_->setValue(value);
}

// Same as SetWidthBar for the colour bar's range, 0–15.
void CustomizePanelWidget::SetColorBar(int value) {
  const QSignalBlocker blocker(colorBar_);
  colorBar_->setValue(value);
}

void CustomizePanelWidget::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // After the base resize, PlaceAll lays every registered widget out again at the new size.
  placer_.PlaceAll();
}

}  // namespace tide
