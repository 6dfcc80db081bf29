// String grid with the programs' table size: 100,000 row records of 60 fields.
//
// Fills the grid through Cells, hides every second row, sorts the rows by one field the way a
// caller does (read the column, sort row indexes with AnsiCompareText, write the rows back through
// Rows[r]->CommaText), scrolls through by keyboard and paints pages with an owner-draw handler.
// Compared in the same run with the physical limits: the raw field bytes per row (memory) and a
// plain vector<vector<string>> table filled with the same data (time and memory, measured in a
// child process so its heap does not mix with the grid's).
//
// Run: build/bench/bench_grid [rows]
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"

namespace {

constexpr int kCols = 60;
constexpr int kSortCol = 3;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

long RssKb() {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Field c of record r: deterministic text of 3..24 bytes (names, numbers, addresses).
void Field(int r, int c, std::string& out) {
  uint32_t x = uint32_t(r) * 2654435761u ^ uint32_t(c) * 40503u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  out.clear();
  switch (c % 4) {
    case 0: out = "Gerät-"; break;
    case 1: out = "10.20."; break;
    case 2: out = "Raum "; break;
    default: break;
  }
  const int len = 3 + int(x % 14);
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzÄÖÜäöüß0123456789";
  for (int i = 0; i < len; ++i) {
    out.push_back(kChars[x % (sizeof(kChars) - 1)]);
    x = x * 1103515245u + 12345u;
  }
}

struct Baseline {
  double fillMs = 0;
  double bytesPerRow = 0;
};

// The same table as vector<vector<string>>, in a child process.
Baseline RunBaseline(int rows) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const long before = RssKb();
    const auto t0 = Clock::now();
    std::vector<std::vector<std::string>> table(rows + 1);
    std::string s;
    for (int r = 1; r <= rows; ++r) {
      table[r].resize(kCols);
      for (int c = 0; c < kCols; ++c) {
        Field(r, c, s);
        table[r][c] = s;
      }
    }
    Baseline b;
    b.fillMs = Ms(t0, Clock::now());
    b.bytesPerRow = double(RssKb() - before) * 1024.0 / rows;
    if (write(fds[1], &b, sizeof b) != sizeof b) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  Baseline b;
  if (read(fds[0], &b, sizeof b) != sizeof b) b = {};
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::max(10, std::atoi(argv[1])) : 100000;
  const Baseline base = RunBaseline(rows);

  std::printf("String grid, %d rows x %d fields\n", rows, kCols);
  const long rss0 = RssKb();
  auto* grid = new TStringGrid(nullptr);
  grid->BorderStyle = bsNone;
  grid->SetBounds(0, 0, 1200, 800);
  grid->DefaultRowHeight = 16;
  grid->DefaultColWidth = 60;
  grid->GridLineWidth = 0;
  grid->DefaultDrawing = false;
  grid->ColCount = kCols;
  grid->RowCount = rows + 1;

  // Fill through Cells, as the programs do.
  size_t rawBytes = 0;
  std::string s;
  auto t0 = Clock::now();
  for (int r = 1; r <= rows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      Field(r, c, s);
      rawBytes += s.size();
      grid->Cells[c][r] = s;
    }
  }
  auto t1 = Clock::now();
  const long rssFill = RssKb();
  const double gridBytesPerRow = double(rssFill - rss0) * 1024.0 / rows;
  const double rawPerRow = double(rawBytes) / rows;
  std::printf("fill via Cells          %9.1f ms  (%.0f ns/cell; vector<vector<string>> %.1f ms, ratio %.2f)\n",
              Ms(t0, t1), Ms(t0, t1) * 1e6 / (double(rows) * kCols), base.fillMs,
              base.fillMs > 0 ? Ms(t0, t1) / base.fillMs : 0.0);
  std::printf("memory per row (RSS)    %9.0f B   (field bytes %.0f B, ratio %.2f; vector<vector<string>> %.0f B)\n",
              gridBytesPerRow, rawPerRow, gridBytesPerRow / rawPerRow, base.bytesPerRow);
  std::printf("cell store per row      %9.0f B   (allocated blocks)\n", double(grid->DataBytes()) / rows);

  // Hide every second row.
  t0 = Clock::now();
  for (int r = 2; r <= rows; r += 2) grid->RowHeights[r] = 0;
  t1 = Clock::now();
  std::printf("hide every second row   %9.1f ms  (%.0f ns/row)\n", Ms(t0, t1), Ms(t0, t1) * 1e6 / (rows / 2));

  // Sort by one field: read the column, sort the row indexes, write the rows back.
  t0 = Clock::now();
  TStringList column;
  column.Assign(grid->Cols[kSortCol]);
  std::vector<int> order(rows);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return AnsiCompareText(column.Strings[a].get(), column.Strings[b].get()) < 0; });
  auto tSorted = Clock::now();
  std::vector<String> saved(rows + 1);
  for (int r = 1; r <= rows; ++r) saved[r] = grid->Rows[r]->CommaText;
  auto tSaved = Clock::now();
  for (int i = 0; i < rows; ++i) grid->Rows[i + 1]->CommaText = saved[order[i]];
  t1 = Clock::now();
  std::vector<String>().swap(saved);
  column.Clear();
  malloc_trim(0);
  bool sorted = true;
  for (int r = 2; r <= rows && sorted; ++r)
    sorted = AnsiCompareText(grid->CellView(kSortCol, r - 1), grid->CellView(kSortCol, r)) <= 0;
  std::printf(
      "sort by a field         %9.1f ms  (column + index sort %.1f ms, rows saved as CommaText %.1f ms,\n"
      "                                     rows written back through Rows[r]->CommaText %.1f ms)%s\n",
      Ms(t0, t1), Ms(t0, tSorted), Ms(tSorted, tSaved), Ms(tSaved, t1), sorted ? "" : "  NOT SORTED");
  std::printf(
      "after the sort           RSS %.0f B/row, cell store %.0f B/row,\n"
      "                         %zu B per row view (one per row written through Rows[r])\n",
      double(RssKb() - rss0) * 1024.0 / rows, double(grid->DataBytes()) / rows, sizeof(TStringGridStrings));

  // Scroll through by keyboard: PageDown from the top to the end (each move runs OnSelectCell).
  int selects = 0;
  grid->OnSelectCell = [&](TObject*, int, int, bool&) { ++selects; };
  grid->Row = 1;
  t0 = Clock::now();
  int pages = 0;
  for (int last = -1; grid->Row != last; ++pages) {
    last = grid->Row;
    grid->DefaultKeyDown(VK_NEXT, {});
  }
  t1 = Clock::now();
  std::printf("PageDown to the end     %9.1f ms  (%d pages, %.1f us/page, %d OnSelectCell)\n", Ms(t0, t1), pages,
              Ms(t0, t1) * 1e3 / pages, selects);

  // Geometry queries at every 97th row as top row.
  t0 = Clock::now();
  long sum = 0;
  int queries = 0;
  for (int top = 1; top < rows; top += 97, ++queries) {
    grid->TopRow = top;
    sum += grid->VisibleRowCount;
    sum += grid->CellRect(5, top + 11).Top;
    int c, r;
    grid->MouseToCell(300, 400, c, r);
    sum += r;
  }
  t1 = Clock::now();
  std::printf("TopRow+geometry         %9.1f ms  (%.2f us per TopRow/VisibleRowCount/CellRect/MouseToCell; %ld)\n",
              Ms(t0, t1), Ms(t0, t1) * 1e3 / queries, sum % 10);

  // Paint pages with an owner-draw handler (the headless paint pass).
  long drawn = 0;
  grid->OnDrawCell = [&](TObject*, int, int, TRect& rect, TGridDrawState) {
    grid->Canvas->Brush->Color = clWhite;
    grid->Canvas->FillRect(rect);
    ++drawn;
  };
  grid->TopRow = 1;
  const int paintPages = 200;
  t0 = Clock::now();
  for (int i = 0; i < paintPages; ++i) {
    vcl::Headless()->PaintControl(grid);
    grid->TopRow = std::min(rows, int(grid->TopRow) + int(grid->VisibleRowCount));
  }
  t1 = Clock::now();
  std::printf("paint pass per page     %9.2f ms  (%ld cells drawn in %d pages)\n", Ms(t0, t1) / paintPages, drawn,
              paintPages);

  delete grid;
  return 0;
}
