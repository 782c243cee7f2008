#pragma once
// How a benchmark's repeated figures are told: their median and how far they spread.

#include <cstddef>
#include <vector>

namespace bench {

// The median of some figures, and how far they spread (the 10th and 90th percentiles).
struct Spread {
  double median = 0, low = 0, high = 0;
  size_t count = 0;
};
Spread SpreadOf(std::vector<double> values);

}  // namespace bench
