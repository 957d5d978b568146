// The Customize panel's widgets and the shell calls they forward to.
#include "platform/customize_panel_widget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "shell/customize_panel.h"

namespace tide {
namespace {

using P = Placed;

struct BoxRow {
  Control control;
  const char* caption;
  Placed place;
};
constexpr BoxRow kIndicatorBoxes[] = {
    {Control::SinewaveBox, "Sinewave", P::SinewaveBox},
    {Control::PhaseBox, "Phase", P::PhaseBox},
    {Control::SpectrumBox, "Spectrum", P::SpectrumBox},
};

struct PairFrame {
  const char* caption;
  Placed frame;
  Control first, second;
  const char* firstCaption;
  const char* secondCaption;
};
constexpr PairFrame kPairs[] = {
    {"Style", P::StyleFrame, Control::BarsOption, Control::LineOnClosesOption, "Bars", "Line on Closes"},
    {"Spectrum", P::SpectrumFrame, Control::SpectrumOnOption, Control::SpectrumOffOption, "On", "Off"},
    {"Date Scale", P::DateScaleFrame, Control::DateScaleOnOption, Control::DateScaleOffOption, "On", "Off"},
};

struct LineRow {
  const char* caption;
  Control option, width, swatch;
};
constexpr LineRow kLines[kLineOptionCount] = {
    {"Cycle Mode", Control::CycleModeOption, Control::CycleModeWidth, Control::CycleModeSwatch},
    {"Trend Mode", Control::TrendModeOption, Control::TrendModeWidth, Control::TrendModeSwatch},
    {"Fast Moving Average", Control::FastMovingAverageOption, Control::FastMovingAverageWidth,
     Control::FastMovingAverageSwatch},
    {"Slow Moving Average", Control::SlowMovingAverageOption, Control::SlowMovingAverageWidth,
     Control::SlowMovingAverageSwatch},
    {"Lead Sinewave", Control::LeadSinewaveOption, Control::LeadSinewaveWidth, Control::LeadSinewaveSwatch},
    {"Sinewave", Control::SinewaveOption, Control::SinewaveWidth, Control::SinewaveSwatch},
    {"Phase", Control::PhaseOption, Control::PhaseWidth, Control::PhaseSwatch},
    {"Prediction", Control::PredictionOption, Control::PredictionWidth, Control::PredictionSwatch},
};

QScrollBar* Bar(int low, int high, QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setRange(low, high);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  return bar;
}

}  // namespace

CustomizePanelWidget::CustomizePanelWidget(AppState& app, Ui& ui, ControlRegistry& registry, QWidget* parent)
    : QFrame(parent), app_(app), ui_(ui), placer_(*this, Placed::CustomizePanel) {
  StylePanel(*this);
  registry.Register(Control::CustomizePanel, this);
  auto* settings = new QGroupBox(this);
  placer_.Add(P::SettingsFrame, P::CustomizePanel, *settings);

  auto* indicators = new QGroupBox("Indicators", settings);
  placer_.Add(P::IndicatorsFrame, P::SettingsFrame, *indicators);
  for (const BoxRow& row : kIndicatorBoxes) {
    auto* box = new QCheckBox(row.caption, indicators);
    placer_.Add(row.place, P::IndicatorsFrame, *box);
    registry.Register(row.control, box);
    const Control control = row.control;
    connect(box, &QCheckBox::clicked, this, [this, control](bool ticked) {
      Forward(app_, [this, control, ticked] { SetCheckBox(app_, ui_, control, ticked); });
    });
  }

  auto forwardOption = [this](QRadioButton* option, Control control) {
    connect(option, &QRadioButton::clicked, this,
            [this, control] { Forward(app_, [this, control] { SelectOption(app_, ui_, control); }); });
  };
  for (const PairFrame& pair : kPairs) {
    auto* frame = new QGroupBox(pair.caption, settings);
    placer_.Add(pair.frame, P::SettingsFrame, *frame);
    auto* first = new QRadioButton(pair.firstCaption, frame);
    auto* second = new QRadioButton(pair.secondCaption, frame);
    placer_.Add(P::FirstOption, pair.frame, *first);
    placer_.Add(P::SecondOption, pair.frame, *second);
    registry.Register(pair.first, first);
    registry.Register(pair.second, second);
    forwardOption(first, pair.first);
    forwardOption(second, pair.second);
  }

  auto* lines = new QGroupBox("Set Line Width and Color", settings);
  placer_.Add(P::LineFrame, P::SettingsFrame, *lines);
  auto* widthHeading = new QLabel("Width", lines);
  auto* colorHeading = new QLabel("Color", lines);
  widthHeading->setAlignment(Qt::AlignCenter);
  colorHeading->setAlignment(Qt::AlignCenter);
  placer_.Add(P::WidthHeading, P::LineFrame, *widthHeading);
  placer_.Add(P::ColorHeading, P::LineFrame, *colorHeading);
  for (int k = 0; k < kLineOptionCount; ++k) {
    const LineRow& row = kLines[k];
    auto* option = new QRadioButton(row.caption, lines);
    auto* width = new QLabel(lines);
    width->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    width->setAlignment(Qt::AlignCenter);
    auto* swatch = new QFrame(lines);
    swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    swatch->setAutoFillBackground(true);
    placer_.Add(NthPlaced(P::LineOption1, k), P::LineFrame, *option);
    placer_.Add(NthPlaced(P::WidthDisplay1, k), P::LineFrame, *width);
    placer_.Add(NthPlaced(P::Swatch1, k), P::LineFrame, *swatch);
    registry.Register(row.option, option);
    registry.Register(row.width, width);
    registry.Register(row.swatch, swatch);
    forwardOption(option, row.option);
  }

  auto* widthBar = Bar(1, 10, this);
  auto* colorBar = Bar(0, 15, this);
  placer_.Add(P::WidthBarLabel, P::CustomizePanel, *new QLabel("Set Line Width", this));
  placer_.Add(P::WidthBar, P::CustomizePanel, *widthBar);
  placer_.Add(P::ColorBarLabel, P::CustomizePanel, *new QLabel("Set Color", this));
  placer_.Add(P::ColorBar, P::CustomizePanel, *colorBar);
  registry.Register(Control::WidthBar, widthBar);
  registry.Register(Control::ColorBar, colorBar);
  // Every change of value counts, also while the bar is dragged.
  connect(widthBar, &QScrollBar::valueChanged, this,
          [this](int value) { Forward(app_, [this, value] { MoveWidthBar(app_, ui_, value); }); });
  connect(colorBar, &QScrollBar::valueChanged, this,
          [this](int value) { Forward(app_, [this, value] { MoveColorBar(app_, ui_, value); }); });

  auto* setAndExit = new QPushButton("Set and Exit", this);
  placer_.Add(P::SetAndExitButton, P::CustomizePanel, *setAndExit);
  connect(setAndExit, &QPushButton::clicked, this, [this] { Forward(app_, [this] { ApplyCustomize(app_, ui_); }); });
  hide();
}

void CustomizePanelWidget::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  placer_.PlaceAll();
}

}  // namespace tide
