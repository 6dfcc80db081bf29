#pragma once
// Timing helpers of the benchmarks: a run's seconds, the median of several runs, the best of five
// runs, the median of at least five runs and the machine's load average.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

// CPU seconds this process has used: the client's own share of a run, free of the server's time and
// of other load on the machine.
inline double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// CPU seconds the calling thread has used: a single-threaded run's own time, without its neighbours'
// on shared cores.
inline double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

inline double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Runs f and returns the seconds it took.
template <class F>
double Zeit(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return Seconds(std::chrono::steady_clock::now() - t0);
}

}  // namespace bench

namespace benchzeit {

// The best of five runs of `f` in milliseconds; `vorher` runs before each, untimed.
template <class F>
double BestMs(F f, void (*vorher)() = nullptr) {
  double best = 1e30;
  for (int i = 0; i < 5; ++i) {
    if (vorher) vorher();
    best = std::min(best, bench::Zeit(f) * 1e3);
  }
  return best;
}

// The median of `n` runs of `f` in milliseconds (at least five); `vorher` runs before each, untimed.
template <class F>
double MedianMs(F f, void (*vorher)() = nullptr, int n = 5) {
  std::vector<double> t;
  for (int i = 0; i < std::max(n, 5); ++i) {
    if (vorher) vorher();
    t.push_back(bench::Zeit(f) * 1e3);
  }
  return bench::Median(t);
}

// The first line of /proc/loadavg.
inline std::string Last() {
  std::ifstream in("/proc/loadavg");
  std::string s;
  std::getline(in, s);
  return s;
}

}  // namespace benchzeit
