#pragma once
// Timing helpers of the benchmarks without a database: the best of five runs and the machine's
// load average.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

namespace benchzeit {

// The best of five runs of `f` in milliseconds; `vorher` runs before each, untimed.
template <class F>
double BestMs(F f, void (*vorher)() = nullptr) {
  double best = 1e30;
  for (int i = 0; i < 5; ++i) {
    if (vorher) vorher();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

// The first line of /proc/loadavg.
inline std::string Last() {
  std::ifstream in("/proc/loadavg");
  std::string s;
  std::getline(in, s);
  return s;
}

}  // namespace benchzeit
