// The autoregressive model fit: the modified covariance (forward and backward
// least-squares) method, solved by Marple's fast order-recursive algorithm.
//
// Every +, -, x and / of the recursion is one float operation in the order the
// formula is written, rounded before the next: float locals and float operands
// throughout. Only the guard values 0.01 and -0.5, and what is computed from
// them, are doubles. Evaluating in double and rounding at the end changes the
// results (a clean 20-bar cycle then settles at 19).
#include "engine/engine.h"

namespace tide {
namespace {

bool InUnitInterval(float v) { return v > 0 && v <= 1; }  // false for NaN

}  // namespace

void FitArModel(AnalysisStore& s) {
  const int n = s.WindowLength;
  const int ip = s.ModelOrder;
  const Single* x = s.AnalysisWindow;  // x[1..n]
  Single* a = s.ArCoef;
  Single* c = s.WorkC;
  Single* d = s.WorkD;
  Single* r = s.WorkR;

  for (int k = 1; k <= ip; ++k) a[k] = 0;
  if (n < 1) return;

  float r1 = 0;
  for (int k = 2; k <= n - 1; ++k) r1 = r1 + (x[k] + x[k]) * x[k];
  float r2 = x[1] * x[1];
  float r3 = x[n] * x[n];
  float r4, r5;
  float p = r1 + r2 + r3;
  float delta, gamma, lambda;
  if (r1 == 0 && r2 == 0 && r3 == 0) {
    const double guard = 0.01;
    delta = static_cast<float>(1 - r2 * guard);
    gamma = static_cast<float>(1 - r3 * guard);
    lambda = static_cast<float>((x[n] * x[1]) * guard);
    c[1] = static_cast<float>(x[n] * guard);
    d[1] = static_cast<float>(x[1] * guard);
  } else {
    r4 = 1 / (r1 + 2 * (r2 + r3));
    delta = 1 - r2 * r4;
    gamma = 1 - r3 * r4;
    lambda = (x[n] * x[1]) * r4;
    c[1] = x[n] * r4;
    d[1] = x[1] * r4;
  }
  if (ip == 0) return;

  for (int m = 1;; ++m) {
    // Order update.
    float sum = 0;
    for (int k = m + 1; k <= n; ++k) sum = sum + x[k] * x[k - m];
    float save1 = 2 * sum;
    r[m] = save1;
    float theta = x[n] * d[1];
    float psi = x[n] * c[1];
    float xi = x[1] * d[1];
    for (int k = 1; k <= m - 1; ++k) {
      theta = theta + x[n - k] * d[k + 1];
      psi = psi + x[n - k] * c[k + 1];
      xi = xi + x[k + 1] * d[k + 1];
      r[k] = r[k] - x[n + 1 - m] * x[n + 1 - m + k] - x[m] * x[m - k];
      save1 = save1 + r[k] * a[m - k];
    }
    if (p == 0) {
      // A zero prediction-error power takes the reflection coefficient -0.5.
      const double temp1 = -0.5;
      a[m] = static_cast<float>(temp1);
      p = static_cast<float>(p * (1 - temp1 * temp1));
      for (int k = 1; k <= m / 2; ++k) {
        const int mk = m - k;
        const float saved = a[k];
        a[k] = static_cast<float>(saved + temp1 * a[mk]);
        if (k != mk) a[mk] = static_cast<float>(a[mk] + temp1 * saved);
      }
    } else {
      const float temp1 = -save1 / p;
      a[m] = temp1;
      p = p * (1 - temp1 * temp1);
      for (int k = 1; k <= m / 2; ++k) {
        const int mk = m - k;
        const float saved = a[k];
        a[k] = saved + temp1 * a[mk];
        if (k != mk) a[mk] = a[mk] + temp1 * saved;
      }
    }
    if (m == ip) return;

    // Time update of C and D.
    r1 = 1 / (delta * gamma - lambda * lambda);
    const float c1 = (theta * lambda + psi * delta) * r1;
    const float c2 = (psi * lambda + theta * gamma) * r1;
    const float c3 = (xi * lambda + theta * delta) * r1;
    const float c4 = (theta * lambda + xi * gamma) * r1;
    for (int k = 1; k <= (m - 1) / 2 + 1; ++k) {
      const int mk = m + 1 - k;
      const float s1 = c[k], s2 = d[k], s3 = c[mk], s4 = d[mk];
      c[k] = c[k] + c1 * s3 + c2 * s4;
      d[k] = d[k] + c3 * s3 + c4 * s4;
      if (k != mk) {
        c[mk] = c[mk] + c1 * s1 + c2 * s2;
        d[mk] = d[mk] + c3 * s1 + c4 * s2;
      }
    }
    r2 = psi * psi;
    r3 = theta * theta;
    r4 = xi * xi;
    r5 = gamma - ((r2 * delta + r3 * gamma) + 2 * psi * lambda * theta) * r1;
    r2 = delta - ((r3 * delta + r4 * gamma) + 2 * theta * lambda * xi) * r1;
    gamma = r5;
    delta = r2;
    lambda = lambda + c3 * psi + c4 * theta;
    if (!(p > 0)) return;
    if (!InUnitInterval(delta) || !InUnitInterval(gamma)) return;

    // Time update of A, then order update of C and D.
    r1 = 1 / p;
    r2 = 1 / (delta * gamma - lambda * lambda);
    float ef = x[m + 1];
    float eb = x[n - m];
    for (int k = 1; k <= m; ++k) {
      ef = ef + a[k] * x[m + 1 - k];
      eb = eb + a[k] * x[n - m + k];
    }
    const float e1 = eb * r1;
    const float e2 = ef * r1;
    const float e3 = (eb * delta + ef * lambda) * r2;
    const float e4 = (ef * gamma + eb * lambda) * r2;
    for (int k = m; k >= 1; --k) {
      const float saved = a[k];
      a[k] = saved + e3 * c[k] + e4 * d[k];
      c[k + 1] = c[k] + e1 * saved;
      d[k + 1] = d[k] + e2 * saved;
    }
    c[1] = e1;
    d[1] = e2;
    r3 = eb * eb;
    r4 = ef * ef;
    p = p - ((r3 * delta + r4 * gamma) + 2 * ef * eb * lambda) * r2;
    delta = delta - r4 * r1;
    gamma = gamma - r3 * r1;
    lambda = lambda + ef * eb * r1;
    if (!(p > 0)) return;
    if (!(InUnitInterval(delta) && InUnitInterval(gamma))) return;
  }
}

}  // namespace tide
