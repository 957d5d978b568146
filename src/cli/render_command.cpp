// tide98 render: load and analyse like analyze, redraw once, write the picture.
#include "cli/render_command.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <ostream>

#include "cli/option_parser.h"
#include "cli/console_ui.h"
#include "cli/data_source.h"
#include "cli/load_sources.h"
#include "shell/settings_file.h"
#include "shell/trades_setting.h"
#include "shell/window_layout.h"
#include "charts/display_list_surface.h"
#include "charts/pane_charts.h"
#include "charts/redraw_charts.h"
#include "cli/output_clash.h"
#include "io/home_folder.h"
#include "io/output_file.h"
#include "state/app_state.h"

namespace tide {
namespace {

// Picture sizes are turned into the desktop's twips at 15 per pixel: 1600 pixels are 24000 twips.
constexpr float kTwipsPerPixel = 15;

// None stays until one of the four output options is taken; Ops needs no platform module.
enum class Output { None, Png, Pdf, Svg, Ops };

// Deriving from SourceOptions lets SourceOptionsOf and LoadSources work on these options directly.
// spacing and viewEnd stay empty unless given, so Setup.DAT's spacing and the store's view are
// kept.
struct RenderOptions : SourceOptions {
  std::string home;
  std::optional<int> spacing;
  std::optional<int> viewEnd;
  int width = kDefaultRenderWidth, height = kDefaultRenderHeight;
  Output output = Output::None;
  std::string outPath;
};

// from_chars accepts no spaces or '+'. stop == end rejects trailing text ("12px"), an empty text
// fails, and a value too large for int fails with an error.
bool ParseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

// "1600x1000"
bool ParseSize(std::string_view text, int& width, int& height) {
  // Splits at the first 'x' or 'X': "1600x1000" gives 1600 and 1000, while "1600x" fails on its
  // empty height.
  const std::size_t x = text.find_first_of("xX");
  return x != std::string_view::npos && ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height);
}

// The options render takes; a value it refuses is named on err.
std::vector<Option> RenderOptionsOf(RenderOptions& options, std::ostream& err) {
  // Returning false makes ParseOptions end with status 2; the reason written here is the only
  // line.
  const auto refuse = [&err](const std::string& why) {
    err << "tide98: " << why << '\n';
    return false;
  };
  std::vector<Option> accepted = SourceOptionsOf(options);
  accepted.push_back({"--home", true, [&options](const std::string& value) {
                        options.home = value;
                        return true;
                      }});
  accepted.push_back({"--spacing", true, [&options, refuse](const std::string& value) {
                        int spacing = 0;
                        // Bar spacing is taken from 1 to 32; anything else, or a non-number, is
                        // refused.
                        if (!ParseInt(value, spacing) || spacing < 1 || spacing > 32)
                          return refuse("--spacing must be a whole number from 1 to 32, not '" + value + "'");
                        options.spacing = spacing;
                        return true;
                      }});
  accepted.push_back({"--view-end", true, [&options, refuse](const std::string& value) {
                        int bar = 0;
                        // Only the form is checked here; the range needs the last bar, known only
                        // after loading.
                        if (!ParseInt(value, bar)) return refuse("--view-end must be a bar number, not '" + value + "'");
                        options.viewEnd = bar;
                        return true;
                      }});
  // Checked in order: form, then minimum, then maximum; the size is written into options before
  // the limits are checked.
  accepted.push_back({"--size", true, [&options, refuse](const std::string& value) {
                        if (!ParseSize(value, options.width, options.height))
                          return refuse("--size must be WIDTHxHEIGHT in pixels, not '" + value + "'");
                        if (options.width < kMinRenderWidth || options.height < kMinRenderHeight)
                          return refuse("--size must be at least 200x150, not '" + value + "'");
                        if (options.width > kMaxRenderSide || options.height > kMaxRenderSide)
                          return refuse("--size must be at most 8192x8192, not '" + value + "'");
                        return true;
                      }});
  // All four output options share one taker that differs only in the Output it records.
  for (const auto& [name, output] : {std::pair{"--png", Output::Png}, std::pair{"--pdf", Output::Pdf},
                                     std::pair{"--svg", Output::Svg}, std::pair{"--ops", Output::Ops}}) {
    // output is copied into the capture because a structured binding cannot itself be captured. A
    // second output option, as in "--png a --svg b", is refused.
    accepted.push_back({name, true, [&options, refuse, output = output](const std::string& value) {
                          if (options.output != Output::None)
                            return refuse("render writes one output: give one of --png, --pdf, --svg, --ops");
                          options.output = output;
                          options.outPath = value;
                          return true;
                        }});
  }
  return accepted;
}

// What the options lack once parsed, as a one-line reason.
std::optional<std::string> MissingRenderOption(const RenderOptions& options) {
  // The type is checked here so that a bad one fails with status 2 before any module is loaded or
  // any file is read.
  if (!options.type.empty() && FormatNamed(options.type) == nullptr)
    return "unknown data type '" + options.type + "' (known: " + FormatNames() + ")";
  if (options.sources.empty()) return "render needs at least one SOURCE";
  if (options.output == Output::None) return "render needs an output: --png, --pdf, --svg or --ops OUT";
  return std::nullopt;
}

// The settings as the desktop starts with them: Setup.DAT and Trades.DAT of the home folder
// over the defaults, the panes arranged by its Indicators lines.
void LoadChartSettings(AppState& app, Ui& ui) {
  // Without a home folder the default settings stay.
  if (!app.shell.HomeFolder.empty()) {
    GetSetup(app, ui);
    GetTradesSetting(app, ui);
  }
  Settings& s = app.settings;
  // The pane count follows the three indicator flags as they stand after Setup.DAT has been read.
  s.IndicatorPanes = IndicatorPanesFor(s.IndicatorSinewave == 1, s.IndicatorPhase == 1, s.IndicatorSpectrum == 1);
}

std::string DisplayListText(const std::vector<std::string>& ops) {
  std::string text;
  // Every op, the last one too, ends with a newline.
  for (const std::string& op : ops) text.append(op).push_back('\n');
  return text;
}

ChartImageFormat ImageFormat(Output output) {
  if (output == Output::Pdf) return ChartImageFormat::Pdf;
  if (output == Output::Svg) return ChartImageFormat::Svg;
  // Ops never reaches this function, so PNG is the remaining case.
  return ChartImageFormat::Png;
}

int Render(const RenderOptions& options, std::ostream& err, const ChartImageFactory& makeImage) {
  std::unique_ptr<ChartImageMaker> image;
  // The module is asked for only when an image is wanted. A missing service, or one that gives no
  // maker, ends the command with 1 before anything is loaded.
  if (options.output != Output::Ops) {
    if (makeImage) image = makeImage();
    if (!image) {
      err << "tide98: this build cannot make images; --ops writes the display list\n";
      return 1;
    }
  }
  AppState app;
  app.shell.HomeFolder = HomeFolder(options.home, HomeUse::ReadOnly);
  // The clash is checked before loading, so a refused output leaves every file untouched; status
  // 2.
  if (const std::optional<std::string> clash = OutputClash(options.outPath, options.sources, app.shell.HomeFolder)) {
    err << "tide98: " << *clash << "; choose another output\n";
    return 2;
  }
  ConsoleUi ui(err);
  LoadChartSettings(app, ui);
  // Rendering goes on after a source failed to load; its status is kept for the end.
  const int status = LoadSources(app, ui, options, err);

  // The option overrides Setup.DAT's spacing after loading; 1 to 32 fits in int16.
  if (options.spacing) app.settings.BarSpacing = static_cast<std::int16_t>(*options.spacing);
  if (options.viewEnd) {
    // The range is checked against the loaded store: with LastBar 500, --view-end 600 gives status
    // 2 and writes nothing.
    if (*options.viewEnd < 1 || *options.viewEnd > app.store.LastBar) {
      err << "tide98: --view-end must be from 1 to the last bar, " << app.store.LastBar << ", not "
          << *options.viewEnd << '\n';
      return 2;
    }
    app.store.ViewEndBar = static_cast<Integer>(*options.viewEnd);
  }

  std::string bytes;
  if (image) {
    // Both branches run the same redraw; only the surface that receives the drawing calls differs.
    RedrawCharts(ChartInputsOf(app), ui, image->Panes());
    const ChartPicture picture =
        ChartPictureFor(options.width, options.height, kPictureToolbarHeight, app.settings.IndicatorPanes);
    bytes = image->Encode(ImageFormat(options.output), picture);
    // An empty encoding counts as failure, so no empty file is written.
    if (bytes.empty()) {
      err << "tide98: the image for " << options.outPath << " could not be made\n";
      return 1;
    }
  } else {
    DisplayList list;
    RedrawCharts(ChartInputsOf(app), ui, list.Panes());
    bytes = DisplayListText(list.ops);
  }
  if (const WriteOutcome written = WriteOutputFile(options.outPath, bytes); !written.ok) {
    err << "tide98: cannot write " << options.outPath << ": " << written.reason << '\n';
    return 1;
  }
  // A message shown through ui gives 1; otherwise the status of the loads stands.
  return ui.Failed() ? 1 : status;
}

// Edges are rounded and sizes taken as the difference, so neighbouring panes meet without gap or
// overlap. Example: left 10 and width 20 twips give pixel(10) = 1 and pixel(30) = 2, so left 1 and
// width 1.
PixelRect ToPixels(const TwipsRect& r) {
  const auto pixel = [](float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
  const int left = pixel(r.left), top = pixel(r.top);
  return {left, top, pixel(r.left + r.width) - left, pixel(r.top + r.height) - top};
}

}  // namespace

ChartPicture ChartPictureFor(int width, int height, float toolbarHeight, int indicatorPanes) {
  // The whole picture is the work area, laid out by the same ControlPositions as the desktop
  // window.
  const TwipsRect workArea{0, 0, width * kTwipsPerPixel, height * kTwipsPerPixel};
  const WindowLayout layout = ControlPositions(workArea, toolbarHeight, indicatorPanes);
  ChartPicture picture;
  picture.width = width;
  picture.height = height;
  const PaneArrangement& p = layout.panes;
  // picture.panes follows this order: date, price, sine, phase, cycle.
  const TwipsRect* panes[kPaneCount] = {&layout.datePane, &p.price, &p.sine, &p.phase, &p.cycle};
  for (int k = 0; k < kPaneCount; ++k) picture.panes[k] = ToPixels(*panes[k]);
  return picture;
}

namespace {

int RunRender(const std::vector<std::string>& args, const CommandIo& io) {
  RenderOptions options;
  // Every error of render is one line.
  if (const std::optional<int> status = ParseOptions(args, 1, RenderOptionsOf(options, io.err), UsageOf(RenderCommand()),
                                                     options.sources, io.out, io.err, ErrorUsage::Left))
    return *status;
  // Checks that need all the options, such as a missing output, come after parsing.
  if (const std::optional<std::string> problem = MissingRenderOption(options)) {
    io.err << "tide98: " << *problem << '\n';
    return 2;
  }
  // makeChartImage may be empty; Render then refuses every output except --ops.
  return Render(options, io.err, io.platform.makeChartImage);
}

}  // namespace

// Built once on the first call, and the same object is returned every time.
const Command& RenderCommand() {
  static const Command command{
      "render",
      "render [--fast] [--type TYPE] [--home DIR] [--spacing N] [--view-end B]\n"
      "              [--size WxH] SOURCE... (--png OUT | --pdf OUT | --svg OUT | --ops OUT)",
      "Loads and analyses each SOURCE in turn as analyze does, draws the charts once\n"
      "with the settings of Setup.DAT in the home folder, and writes the chart area:\n"
      "\n"
      "  --png OUT      as a PNG image of WxH pixels\n"
      "  --pdf OUT      as a one-page PDF file of the same picture\n"
      "  --svg OUT      as an SVG file of the same picture\n"
      "  --ops OUT      as the display list: every drawing call, one per line\n"
      "  --size WxH     the desktop's work area in pixels (default 1600x1000, at least 200x150)\n"
      "  --spacing N    the bar spacing, 1 to 32 (default: Setup.DAT's)\n"
      "  --view-end B   the right-most bar shown, 1 to the last bar (default: the last bar)\n"
      "  --home DIR     the folder of Setup.DAT\n"
      "  --fast, --type as for analyze\n",
      RunRender};
  return command;
}

}  // namespace tide
