// Sines, cosines and powers that depend only on small integers, computed once.
#pragma once

namespace tide {

constexpr int kMaxTabledOrder = 61;   // ArCoef holds coefficients 1..61
constexpr int kMaxTabledCycle = 50;   // phase tables for cycles 1..50

struct MathTables {
  // Spectrum: Cos and Sin of 6.28318 x k / p for k = 1..61, p = 5..50, the
  // periods side by side so that one coefficient serves every period at once.
  double specCos[kMaxTabledOrder + 1][51];
  double specSin[kMaxTabledOrder + 1][51];
  // Spectrum attenuation 1 + (p / 12)^4 for p = 5..50.
  double attenuation[51];
  // Phase: Sin and Cos of n x 6.28318 / D for D = 1..50, n = 0..D-1.
  double phaseSin[kMaxTabledCycle + 1][kMaxTabledCycle];
  double phaseCos[kMaxTabledCycle + 1][kMaxTabledCycle];
};

// Built on first use with the same expressions the stages would evaluate, at
// run time, so the values are the library's and never a compile-time fold.
const MathTables& Tables();

// The library's functions, never folded at build time (see math_tables.cpp).
double RuntimeCos(double x);
double RuntimeSin(double x);
double RuntimeExp(double x);
double RuntimePow(double x, double y);

// The angle expressions, shared by the tables and the untabled fallbacks.
double SpectrumAngle(int k, int p);
double PhaseAngle(int n, int cycle);

}  // namespace tide
