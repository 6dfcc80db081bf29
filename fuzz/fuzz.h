#pragma once
// Shared pieces of the fuzz targets. Each target defines LLVMFuzzerTestOneInput; under afl++ the
// fuzzer's driver calls it, in the replay program (replay.cpp) every file of the corpus and of the
// regressions does. A target lets a parser's documented refusal pass (its exception) and turns a
// broken promise into an abort, so that the fuzzer keeps it as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Ends the run with what was expected: the fuzzer records the input as a crash.
[[noreturn]] inline void Verstoss(const char* was, std::string_view a = {}, std::string_view b = {}) {
  std::fprintf(stderr, "fuzz: %s\n  [%s]\n  [%s]\n", was, std::string(a).c_str(), std::string(b).c_str());
  std::abort();
}

// The first byte of the input as a small number (its steering byte) and the rest.
struct Steuer {
  uint8_t wahl = 0;
  std::string_view rest;
};
inline Steuer Teilen(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  return {data[0], Text(data + 1, size - 1)};
}

// A file of its own in the temporary folder for parsers that read a path, written anew for each
// input (one per process: afl++ may run several fuzzers side by side).
std::string TempDatei(std::string_view inhalt, const char* endung);

}  // namespace fuzz
