// Raw CSI prices to prices.
#include "import/csi_price_format.h"

#include <cmath>

namespace tide {

double CsiPrice(double raw, double priceCode) {
  if (priceCode >= 0) return raw / std::pow(10.0, priceCode);
  const double digitScale = priceCode == -1 ? 10 : 100;
  // Below zero the code splits raw at digitScale: 57 with -1 gives whole 5, numerator 7 and 5 +
  // 7/2^3 = 5.875.
  const double whole = std::floor(raw / digitScale);
  const double numerator = raw - whole * digitScale;
  return whole + numerator / std::pow(2.0, 2 - priceCode);
}

}  // namespace tide
