/*
 * Sorts the figures it is given and interpolates between neighbours for the 10th, 50th and 90th
 * percentiles.
 */
#include "spread.h"

#include <algorithm>
#include <cmath>

namespace bench {

Spread SpreadOf(std::vector<double> values) {
  Spread s;
  s.count = values.size();
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  auto at = [&](double q) {
    // Five values at 0.9: pos 3.6, so values[3] plus 0.6 of the gap to values[4].
    const double pos = q * double(values.size() - 1);
    const size_t lo = size_t(std::floor(pos)), hi = size_t(std::ceil(pos));
    return values[lo] + (values[hi] - values[lo]) * (pos - double(lo));
  };
  s.median = at(0.5);
  s.low = at(0.1);
  s.high = at(0.9);
  return s;
}

}  // namespace bench
