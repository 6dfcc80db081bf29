// DateiPipe on the programs' table size: 100,000 row records of 60 fields.
//
// Reads every field of every record (as list fills and searches do), reads the last field only
// (the longest scan), and replaces a middle field of every record. Compared in the same run with
// the physical limit: the same scans written out by hand with memchr, building the same result
// strings. Heap allocations are counted: DateiPipe allocates nothing beyond its result.
//
// Run: build/bench/foundation/bench_pipe [records]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/foundation/pipe.h"

namespace {

size_t g_allocations = 0;

constexpr int kFields = 60;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Field n of a record by hand: skip n separators, then up to the next one.
std::string RawField(std::string_view rec, int n) {
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    const void* p = std::memchr(rec.data() + pos, '|', rec.size() - pos);
    if (!p) return std::string();
    pos = static_cast<const char*>(p) - rec.data() + 1;
  }
  const void* e = std::memchr(rec.data() + pos, '|', rec.size() - pos);
  if (!e) return std::string();
  return std::string(rec.substr(pos, static_cast<const char*>(e) - rec.data() - pos));
}

std::string RawReplace(std::string_view rec, int n, std::string_view value) {
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    const void* p = std::memchr(rec.data() + pos, '|', rec.size() - pos);
    pos = static_cast<const char*>(p) - rec.data() + 1;
  }
  const void* e = std::memchr(rec.data() + pos, '|', rec.size() - pos);
  const size_t end = static_cast<const char*>(e) - rec.data();
  std::string out;
  out.reserve(pos + value.size() + rec.size() - end);
  out.append(rec.substr(0, pos)).append(value).append(rec.substr(end));
  return out;
}

template <class F>
double Run(F&& f, size_t& sink, size_t& allocations) {
  const size_t before = g_allocations;
  const auto t0 = Clock::now();
  f(sink);
  const auto t1 = Clock::now();
  allocations = g_allocations - before;
  return Ms(t0, t1);
}

}  // namespace

void* operator new(size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
  std::vector<String> rows;
  rows.reserve(records);
  for (int r = 0; r < records; ++r) {
    String rec = "|";
    for (int c = 1; c <= kFields; ++c) {
      // Short and long values mixed, as in device records (names, addresses, remarks).
      rec += (c % 7 == 0) ? "Bemerkung zum Gerät Nummer " + std::to_string(r) + " im Schrank A-12"
                          : "Wert" + std::to_string(c) + "_" + std::to_string(r % 1000);
      rec += '|';
    }
    rows.push_back(std::move(rec));
  }
  size_t sink = 0, allocPipe = 0, allocRaw = 0;

  std::printf("%d records of %d fields\n", records, kFields);
  std::printf("%-34s %12s %12s %8s %14s %14s\n", "", "DateiPipe ms", "by hand ms", "ratio", "allocs (pipe)",
              "allocs (hand)");
  auto report = [&](const char* what, double a, double b) {
    std::printf("%-34s %12.1f %12.1f %8.2f %14zu %14zu\n", what, a, b, a / b, allocPipe, allocRaw);
  };

  double a = Run(
      [&](size_t& s) {
        for (const String& rec : rows)
          for (int c = 1; c <= kFields; ++c) s += DateiPipe(1, c, rec, "").size();
      },
      sink, allocPipe);
  double b = Run(
      [&](size_t& s) {
        for (const String& rec : rows)
          for (int c = 1; c <= kFields; ++c) s += RawField(rec, c).size();
      },
      sink, allocRaw);
  report("every field of every record", a, b);

  a = Run(
      [&](size_t& s) {
        for (const String& rec : rows) s += DateiPipe(3, kFields, rec, "!!").size();
      },
      sink, allocPipe);
  b = Run(
      [&](size_t& s) {
        for (const String& rec : rows) s += RawField(rec, kFields).size();
      },
      sink, allocRaw);
  report("last field, trimmed (mode 3)", a, b);

  a = Run(
      [&](size_t& s) {
        for (const String& rec : rows) s += DateiPipe(2, 30, rec, "neuer Wert").size();
      },
      sink, allocPipe);
  b = Run(
      [&](size_t& s) {
        for (const String& rec : rows) s += RawReplace(rec, 30, "neuer Wert").size();
      },
      sink, allocRaw);
  report("replace field 30 (mode 2)", a, b);

  std::printf("(checksum %zu)\n", sink);
  return 0;
}
