// The tables of the spectrum and the phase.
#include "engine/math_tables.h"

#include <cmath>

namespace tide {

// Passing the argument through a volatile keeps the compiler from folding the
// call at build time with a different (more exact) routine than the library's:
// the results must be the same at every optimisation level.
double RuntimeCos(double x) { volatile double v = x; return std::cos(v); }
double RuntimeSin(double x) { volatile double v = x; return std::sin(v); }
double RuntimeExp(double x) { volatile double v = x; return std::exp(v); }
double RuntimePow(double x, double y) { volatile double v = x; return std::pow(v, y); }

namespace {

MathTables BuildTables() {
  MathTables t{};
  for (int p = 5; p <= 50; ++p) {
    for (int k = 1; k <= kMaxTabledOrder; ++k) {
      t.specCos[k][p] = RuntimeCos(SpectrumAngle(k, p));
      t.specSin[k][p] = RuntimeSin(SpectrumAngle(k, p));
    }
    t.attenuation[p] = 1 + RuntimePow(p / 12.0, 4);
  }
  for (int d = 1; d <= kMaxTabledCycle; ++d) {
    for (int n = 0; n < d; ++n) {
      t.phaseSin[d][n] = RuntimeSin(PhaseAngle(n, d));
      t.phaseCos[d][n] = RuntimeCos(PhaseAngle(n, d));
    }
  }
  return t;
}

}  // namespace

double SpectrumAngle(int k, int p) { return 6.28318 * k / p; }

double PhaseAngle(int n, int cycle) { return n * 6.28318 / cycle; }

const MathTables& Tables() {
  static const MathTables tables = BuildTables();
  return tables;
}

}  // namespace tide
