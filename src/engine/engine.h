// The cycle analysis engine: the driver, its stages and the trade simulation.
// Every function reads and writes named slots of the store and nothing else.
#pragma once

#include "engine/analysis_store.h"

namespace tide {

// Splits dates, computes the median price and then, per bar from FirstBar + 1 to
// LastBar, either the warm-up values or the filters, the analysis window and the
// five stages below. Leaves CurrentBar = LastBar + 1.
void AnalyzeBars(AnalysisStore& s);

// The stages, each for bar CurrentBar.
void FitArModel(AnalysisStore& s);
void ComputeSpectrum(AnalysisStore& s);
void ComputePhase(AnalysisStore& s);
void ComputeSineAndAverages(AnalysisStore& s);
void ClassifyMode(AnalysisStore& s);

// The stop-and-reverse simulation from bar FirstBar + 30 to LastBar.
void SimulateTrades(AnalysisStore& s);

}  // namespace tide
