// Freeing many run-time controls that a form owns (the component editor's picture cells): each
// freed control tells every other component of its owner, so the cost per control must stay one
// pass over the owner's components. Compared in the same run with the same controls made without
// an owner, which nobody is told about.
//
// Run: build/bench/bench_owned_controls [controls]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/headless.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Makes n picture cells on a scroll box of a form, frees them last first, then the form; returns
// the time of freeing the cells.
double FreeCells(int n, bool owned) {
  auto* form = new TForm(nullptr);
  auto* box = new TScrollBox(form);
  box->Parent = form;
  std::vector<TImage*> cells;
  cells.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto* img = new TImage(owned ? form : nullptr);
    img->Parent = box;
    img->SetBounds((i % 50) * 12, (i / 50) * 12, 12, 12);
    cells.push_back(img);
  }
  const auto t0 = Clock::now();
  for (auto i = cells.rbegin(); i != cells.rend(); ++i) delete *i;
  const auto t1 = Clock::now();
  delete form;
  return Ms(t0, t1);
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::max(10, std::atoi(argv[1])) : 10000;
  vcl::Headless();
  const double bare = FreeCells(n, false);
  const double owned = FreeCells(n, true);
  std::printf("Freeing %d picture cells: owned by the form %.1f ms, without owner %.1f ms, ratio %.2f\n", n, owned,
              bare, bare > 0 ? owned / bare : 0.0);
  return 0;
}
