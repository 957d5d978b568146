// Shared by the fuzz targets: a Ui that counts its messages, the checks of the
// reader contract, and a store built from the fuzzer's bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <iostream>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "cli/console_ui.h"
#include "engine/analysis_store.h"
#include "advice/trade_wizard.h"
#include "import/load_request.h"
#include "shell/customize_panel.h"
#include "state/app_state.h"
#include "state/monitor_fields.h"

namespace tide {

// A broken promise: libFuzzer keeps the input that did it, and the line that
// caught it is printed.
inline void Check(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (condition) return;
  std::cerr << file << ":" << line << ": check failed\n";
  std::abort();
}

// On a target's own checks: their comparisons would only teach the fuzzer
// our assertions, and tracing them costs the slower targets much of their time.
#define TIDE_FUZZ_CHECK __attribute__((no_sanitize("coverage")))

inline bool Within(int value, int low, int high) { return value >= low && value <= high; }

// The command line's Ui without its words: fuzzed files are expected to fail,
// and a target only asks whether they did.
class SilentUi final : public ConsoleUi {
 public:
  SilentUi() : ConsoleUi(std::cerr) {}
  void ShowMessage(std::string_view, std::string_view title) override {
    ++messages;
    lastTitle = title;
  }
  int messages = 0;
  std::string lastTitle;
};

// The Customize panel, the Price Monitor and the Wizard's prompt of a target:
// nowhere to be seen.
class HiddenCustomize final : public CustomizeView {
 public:
  void Show(bool) override {}
  void SetChecked(CustomizeBox, bool) override {}
  void SetWidthCaption(LineOption, std::string_view) override {}
  void SetSwatchColor(LineOption, int) override {}
  void SetWidthBar(int) override {}
  void SetColorBar(int) override {}
};
class HiddenMonitor final : public PriceMonitorView {
 public:
  void Show(bool) override {}
  void SetField(MonitorField, std::string_view) override {}
};
class HiddenPrompt final : public WizardPromptView {
 public:
  void Show(bool) override {}
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The reader's store for one input: every input starts from the same bars
// (all zero), so that a kept input does again what it did.
inline void ClearBars(AnalysisStore& s) {
  for (Single* series : {s.BarDate, s.BarOpen, s.BarHigh, s.BarLow, s.BarClose})
    std::memset(series, 0, sizeof(Single) * kSlots);  // all bits zero is 0.0f; memset is the fast way under ASan
  s.FirstBar = s.LastBar = s.LastDataBar = s.ViewEndBar = 0;
  s.CurrentBar = s.IndexScratch = 0;
}

// A whole new store in place: the engine targets start every input from the
// store the program starts with.
inline void ResetStore(AnalysisStore& s) {
  s.~AnalysisStore();
  new (&s) AnalysisStore();
}

// A reader writes bars 1..5000 of the five price series and the bounds, nothing
// else. A step past either end of a series lands in the slot 0 of the next one,
// in the cursors before the first or in BarYear after the last: those must
// keep what they held (zero after ClearBars; the readers never write slot 0).
class StoreFence {
 public:
  explicit StoreFence(const AnalysisStore& s) : s_(s) { std::memcpy(&before_, &s.BarYear[0], sizeof before_); }

  bool Intact() const {
    for (const Single* series : {s_.BarDate, s_.BarOpen, s_.BarHigh, s_.BarLow, s_.BarClose})
      if (std::memcmp(&series[0], &kZero, sizeof kZero) != 0) return false;
    Integer yearSlots[2];
    std::memcpy(&yearSlots, &s_.BarYear[0], sizeof yearSlots);
    return s_.CurrentBar == 0 && s_.IndexScratch == 0 && std::memcmp(&yearSlots, &before_, sizeof before_) == 0;
  }

 private:
  static constexpr Single kZero = 0.0f;
  const AnalysisStore& s_;
  Integer before_[2];
};

// What every reader promises, checked after it ran on one input:
// - nothing written outside the five series' bars (the fence);
// - a read that gives no bar says why, in its cause and its message; one that
//   gives bars leaves some;
// - a load without a message leaves bounds the store can hold, LastDataBar
//   and ViewEndBar at LastBar, FirstBar from the reader's first data bar on;
// - a LastBar beyond the store never passes without a message;
// - after the run's clamp every bound lies in its range.
inline void CheckReaderContract(AnalysisStore& s, const StoreFence& fence, const ReadOutcome& outcome,
                                int firstDataBar) {
  Check(fence.Intact());
  const bool told = !outcome.message.empty();
  if (!outcome.read) Check(told && !outcome.cause.empty());
  if (outcome.read) Check(LoadedBarCount(s) > 0);
  if (!told) {
    Check(s.LastBar <= kMaxBar);
    Check(s.LastDataBar == s.LastBar && s.ViewEndBar == s.LastBar);
    Check(s.FirstBar >= firstDataBar);
  }
  if (s.LastBar > kMaxBar) Check(told);
  ClampBarBounds(s);
  Check(Within(s.FirstBar, 1, kMaxBar));
  for (const Integer bound : {s.LastBar, s.LastDataBar, s.ViewEndBar}) Check(Within(bound, 0, kMaxBar));
}

// One input through a reader, as the file `name` in the store the program
// keeps (its bars cleared first); the contract checked.
inline ReadOutcome RunReader(AnalysisStore& s, Reader reader, const LoadRequest& request, std::string_view bytes,
                             int firstDataBar) {
  ClearBars(s);
  const StoreFence fence(s);
  const ReadOutcome outcome = reader(InMemory(bytes), request, s);
  CheckReaderContract(s, fence, outcome, firstDataBar);
  return outcome;
}

// The request for a file of the file list.
inline LoadRequest FileRequest(const char* name, bool fastLoad) {
  LoadRequest request;
  request.path = std::string("/data/") + name;
  request.folder = "/data";
  request.fastLoad = fastLoad;
  return request;
}

// Any float the fuzzer's bytes spell, and more often the odd ones: NaN, the
// infinities, both zeros, subnormals, huge and negative prices.
inline float FuzzedFloat(FuzzedDataProvider& in) {
  static constexpr float kOdd[] = {0.0f, -0.0f, 1e-45f, 1e-39f, 1e38f, -1e38f, 3.4e38f, -1.0f, 1.0f, 100.0f,
                                   9.99f, 10.0f, 971231.0f, 1000101.0f, 0.5f};
  const std::uint8_t pick = in.ConsumeIntegral<std::uint8_t>();
  if (pick < 128) {
    const std::uint32_t bits = in.ConsumeIntegral<std::uint32_t>();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  if (pick < 136) return pick & 1 ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity();
  if (pick < 140) return -std::numeric_limits<float>::infinity();
  if (pick < 180) return kOdd[pick % std::size(kOdd)];
  // An ordinary price near 100, in cents.
  return 50.0f + in.ConsumeIntegralInRange<int>(0, 10000) / 100.0f;
}

// Bars and bounds as the readers can leave them, from the fuzzer's bytes:
// bounds anywhere in 16 bits now and then, else a span somewhere in the store,
// mostly short so the engine stays fast (a whole store costs it 0.1 s, a short span 1 ms); prices
// from FuzzedFloat in runs that repeat a value (constant runs) or walk, dates
// YYMMDD, the odd ones among them.
inline void FillFuzzedBars(FuzzedDataProvider& in, AnalysisStore& s) {
  const std::uint16_t shape = in.ConsumeIntegral<std::uint16_t>();
  if (shape < 64) {
    s.FirstBar = in.ConsumeIntegral<Integer>();
    s.LastBar = in.ConsumeIntegral<Integer>();
  } else {
    const int longest = shape < 128 ? kMaxBar : shape < 4096 ? 400 : 64;
    const int span = in.ConsumeIntegralInRange<int>(0, longest);
    s.FirstBar = static_cast<Integer>(in.ConsumeIntegralInRange<int>(-2, kMaxBar + 2));
    s.LastBar = static_cast<Integer>(std::min(s.FirstBar + span, 32767));
  }
  s.LastDataBar = s.ViewEndBar = s.LastBar;
  if (shape % 4 == 1) s.LastDataBar = in.ConsumeIntegral<Integer>();
  if (shape % 4 == 2) s.ViewEndBar = in.ConsumeIntegral<Integer>();

  // Every slot the engine reads may hold anything an earlier load left.
  const int first = std::clamp<int>(s.FirstBar - 3, 0, kMaxBar);
  const int last = std::clamp<int>(s.LastBar, 0, kMaxBar);
  float price = 100, step = 0, date = 971231;
  for (int bar = first; bar <= last; ++bar) {
    if (in.remaining_bytes() > 0) {
      const std::uint8_t run = in.ConsumeIntegral<std::uint8_t>();
      if (run < 64) {
        price = FuzzedFloat(in);  // a new value, kept by the bars after it
      } else if (run < 96) {
        step = FuzzedFloat(in);
      } else if (run < 104) {
        date = FuzzedFloat(in);
      }
    }
    price += step;
    date += 1;
    s.BarDate[bar] = date;
    s.BarOpen[bar] = price;
    s.BarHigh[bar] = price + std::abs(step);
    s.BarLow[bar] = price - std::abs(step);
    s.BarClose[bar] = price + step / 2;
  }
}

}  // namespace tide
