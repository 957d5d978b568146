// tide98 render: load and analyse like analyze, redraw once, write the picture.
#include "app/render_command.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <ostream>

#include "app/command_arguments.h"
#include "app/console_ui.h"
#include "app/data_source.h"
#include "app/load_sources.h"
#include "app/settings_file.h"
#include "app/window_layout.h"
#include "charts/display_list_surface.h"
#include "charts/redraw_charts.h"
#include "app/output_clash.h"
#include "io/home_folder.h"
#include "io/output_file.h"
#include "state/app_state.h"

namespace tide {
namespace {

constexpr const char* kRenderUsage =
    "Usage: tide98 render [--fast] [--type TYPE] [--home DIR] [--spacing N] [--view-end B]\n"
    "                     [--size WxH] SOURCE... (--png OUT | --pdf OUT | --svg OUT | --ops OUT)\n"
    "\n"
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
    "  --fast, --type as for analyze\n";

// Pixel sizes are turned into twips for the layout and back: 1600x1000 pixels become 24000x15000
// twips.
constexpr float kTwipsPerPixel = 15;

enum class Output { None, Png, Pdf, Svg, Ops };

// An unset spacing or viewEnd keeps Setup.DAT's bar spacing or the last bar; width and height
// start at the defaults until --size replaces them.
struct RenderOptions : SourceOptions {
  std::string home;
  std::optional<int> spacing;
  std::optional<int> viewEnd;
  int width = kDefaultRenderWidth, height = kDefaultRenderHeight;
  Output output = Output::None;
  std::string outPath;
};

// The whole text must be consumed, so "12a", "" and "+5" are rejected; a value that overflows int
// makes from_chars report an error, so it is rejected too.
bool ParseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

// "1600x1000"
bool ParseSize(std::string_view text, int& width, int& height) {
  // The text is split at the first 'x' or 'X': "1600x1000" gives 1600 and 1000, while "1600x" and
  // "16x10x5" fail because the height part is empty or not fully numeric.
  const std::size_t x = text.find_first_of("xX");
  return x != std::string_view::npos && ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height);
}

std::optional<Output> OutputOption(const std::string& arg) {
  if (arg == "--png") return Output::Png;
  if (arg == "--pdf") return Output::Pdf;
  if (arg == "--svg") return Output::Svg;
  if (arg == "--ops") return Output::Ops;
  return std::nullopt;
}

// Reads args into options; on a bad argument, the one-line reason.
std::optional<std::string> ParseRenderArgs(const std::vector<std::string>& args, RenderOptions& options) {
  std::string reason;
  // invalid records the reason and returns Invalid, so each bad value can be rejected with one
  // return statement.
  const auto invalid = [&reason](std::string why) {
    reason = std::move(why);
    return OptionUse::Invalid;
  };
  const ArgumentWalk walk = WalkArguments(
      args, 1,
      [&](const std::string& option, const std::string* value) {
        // --fast is the only option without a value; it is reported as Alone so no following
        // argument is consumed.
        if (option == "--fast") {
          options.fast = true;
          return OptionUse::Alone;
        }
        // Every other option needs a value; without one, Unknown is returned.
        if (value == nullptr) return OptionUse::Unknown;
        if (option == "--type" || option == "--home") {
          (option == "--type" ? options.type : options.home) = *value;
        } else if (option == "--spacing") {
          int spacing = 0;
          if (!ParseInt(*value, spacing) || spacing < 1 || spacing > 32)
            return invalid("--spacing must be a whole number from 1 to 32, not '" + *value + "'");
          options.spacing = spacing;
        } else if (option == "--view-end") {
          int bar = 0;
          // Only the syntax is checked here. The range is checked in Render after loading, because
          // the last bar is known only then.
          if (!ParseInt(*value, bar)) return invalid("--view-end must be a bar number, not '" + *value + "'");
          options.viewEnd = bar;
        } else if (option == "--size") {
          // The checks run in order: the WxH form, then the 200x150 minimum, then the 8192 maximum
          // per side.
          if (!ParseSize(*value, options.width, options.height))
            return invalid("--size must be WIDTHxHEIGHT in pixels, not '" + *value + "'");
          if (options.width < kMinRenderWidth || options.height < kMinRenderHeight)
            return invalid("--size must be at least 200x150, not '" + *value + "'");
          if (options.width > kMaxRenderSide || options.height > kMaxRenderSide)
            return invalid("--size must be at most 8192x8192, not '" + *value + "'");
        } else if (const std::optional<Output> output = OutputOption(option)) {
          // A second output option is rejected even if it names the same format as the first.
          if (options.output != Output::None)
            return invalid("render writes one output: give one of --png, --pdf, --svg, --ops");
          options.output = *output;
          options.outPath = *value;
        } else {
          return OptionUse::Unknown;
        }
        return OptionUse::WithValue;
      },
      options.sources);
  // A rejected value is reported before an option the walk stopped at, then an unknown type,
  // missing sources and a missing output, in that order.
  if (walk.use == OptionUse::Invalid) return reason;
  if (walk.stoppedAt != nullptr) return "unknown or incomplete option '" + *walk.stoppedAt + "'";
  if (!options.type.empty() && FormatNamed(options.type) == nullptr)
    return "unknown data type '" + options.type + "' (known: " + FormatNames() + ")";
  if (options.sources.empty()) return "render needs at least one SOURCE";
  if (options.output == Output::None) return "render needs an output: --png, --pdf, --svg or --ops OUT";
  return std::nullopt;
}

// The settings as the desktop starts with them: Setup.DAT of the home folder
// over the defaults, the panes arranged by its Indicators lines.
void LoadChartSettings(AppState& app, Ui& ui) {
  // Without a home folder Setup.DAT is not read and the defaults stay. The pane arrangement is
  // always recomputed from the three indicator flags, each counting as on only when it equals 1.
  if (!app.shell.HomeFolder.empty()) GetSetup(app, ui);
  Settings& s = app.settings;
  s.IndicatorPanes = IndicatorPanesFor(s.IndicatorSinewave == 1, s.IndicatorPhase == 1, s.IndicatorSpectrum == 1);
}

std::string DisplayListText(const std::vector<std::string>& ops) {
  std::string text;
  // Every op, the last included, ends with a line feed; an empty list gives empty text.
  for (const std::string& op : ops) text.append(op).push_back('\n');
  return text;
}

ChartImageFormat ImageFormat(Output output) {
  if (output == Output::Pdf) return ChartImageFormat::Pdf;
  if (output == Output::Svg) return ChartImageFormat::Svg;
  // Ops never gets here, because no image maker exists for it, so every remaining case is Png.
  return ChartImageFormat::Png;
}

int Render(const RenderOptions& options, std::ostream& err, const ChartImageFactory& makeImage) {
  std::unique_ptr<ChartImageMaker> image;
  // The image maker is needed only for image outputs and is checked before anything is loaded; a
  // factory that is empty or returns null ends the run with status 1.
  if (options.output != Output::Ops) {
    if (makeImage) image = makeImage();
    if (!image) {
      err << "tide98: this build cannot make images; --ops writes the display list\n";
      return 1;
    }
  }
  AppState app;
  app.shell.HomeFolder = HomeFolder(options.home, HomeUse::ReadOnly);
  // An output path that OutputClash objects to stops the run with status 2 before any source is
  // read.
  if (const std::optional<std::string> clash = OutputClash(options.outPath, options.sources, app.shell.HomeFolder)) {
    err << "tide98: " << *clash << "; choose another output\n";
    return 2;
  }
  ConsoleUi ui(err);
  LoadChartSettings(app, ui);
  // status is 1 when a source was skipped, but drawing goes on with whatever did load.
  const int status = LoadSources(app, ui, options, err);

  // The overrides are applied after Setup.DAT and the sources have been loaded, so they take
  // precedence over both.
  if (options.spacing) app.settings.BarSpacing = static_cast<std::int16_t>(*options.spacing);
  if (options.viewEnd) {
    // Example: with LastBar 250, --view-end 300 gives exit status 2. If nothing loaded and LastBar
    // is 0, every value fails.
    if (*options.viewEnd < 1 || *options.viewEnd > app.store.LastBar) {
      err << "tide98: --view-end must be from 1 to the last bar, " << app.store.LastBar << ", not "
          << *options.viewEnd << '\n';
      return 2;
    }
    app.store.ViewEndBar = static_cast<Integer>(*options.viewEnd);
  }

  std::string bytes;
  if (image) {
    // The charts are drawn into the image maker's panes. The picture's pane rectangles are then
    // laid out from the requested size, the toolbar height and the number of indicator panes.
    RedrawCharts(app, ui, image->Panes());
    const ChartPicture picture =
        ChartPictureFor(options.width, options.height, ui.ToolbarHeight(), app.settings.IndicatorPanes);
    bytes = image->Encode(ImageFormat(options.output), picture);
    // An empty encoding counts as failure, and nothing is written.
    if (bytes.empty()) {
      err << "tide98: the image for " << options.outPath << " could not be made\n";
      return 1;
    }
  } else {
    DisplayList list;
    RedrawCharts(app, ui, list.Panes());
    bytes = DisplayListText(list.ops);
  }
  if (const WriteOutcome written = WriteOutputFile(options.outPath, bytes); !written.ok) {
    err << "tide98: cannot write " << options.outPath << ": " << written.reason << '\n';
    return 1;
  }
  // A message shown through ui turns an otherwise clean run into status 1.
  return ui.Failed() ? 1 : status;
}

PixelRect ToPixels(const TwipsRect& r) {
  const auto pixel = [](float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
  const int left = pixel(r.left), top = pixel(r.top);
  // Width and height are differences of rounded edges, not rounded sizes, so neighbouring panes
  // meet exactly. Example: left 337 and width 337 twips give left 22, right lround(44.93)=45,
  // width 23, where rounding the width alone would give 22.
  return {left, top, pixel(r.left + r.width) - left, pixel(r.top + r.height) - top};
}

}  // namespace

ChartPicture ChartPictureFor(int width, int height, float toolbarHeight, int indicatorPanes) {
  const TwipsRect workArea{0, 0, width * kTwipsPerPixel, height * kTwipsPerPixel};
  const WindowLayout layout = ControlPositions(workArea, toolbarHeight, indicatorPanes);
  ChartPicture picture;
  picture.width = width;
  picture.height = height;
  const PaneArrangement& p = layout.panes;
  // picture.panes is filled in this order: the date pane, then price, sine, phase and cycle.
  const TwipsRect* panes[kPaneCount] = {&layout.datePane, &p.price, &p.sine, &p.phase, &p.cycle};
  for (int k = 0; k < kPaneCount; ++k) picture.panes[k] = ToPixels(*panes[k]);
  return picture;
}

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const ChartImageFactory& makeImage) {
  // --help wins over any other argument error, but the scan stops at "--", so a "--help" after it
  // is not read as a request for help.
  for (std::size_t k = 1; k < args.size() && args[k] != "--"; ++k) {
    if (args[k] == "--help") {
      out << kRenderUsage;
      return 0;
    }
  }
  RenderOptions options;
  if (const std::optional<std::string> problem = ParseRenderArgs(args, options)) {
    err << "tide98: " << *problem << '\n';
    // Every argument problem exits with status 2 before anything is loaded or written.
    return 2;
  }
  return Render(options, err, makeImage);
}

}  // namespace tide
