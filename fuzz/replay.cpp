// The replay program of a fuzz target: runs the target on every file named or found in the named
// folders (their corpus and their regressions), so that every input a fuzzer once broke the parser
// with runs in the ordinary test run, under the sanitizers where the tree has them. A missing
// folder counts as empty.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<fs::path> dateien;
  for (int i = 1; i < argc; ++i) {
    const fs::path p(argv[i]);
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') dateien.push_back(e.path());
    } else if (fs::is_regular_file(p)) {
      dateien.push_back(p);
    }
  }
  std::sort(dateien.begin(), dateien.end());
  for (const fs::path& d : dateien) {
    std::ifstream in(d, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::cerr << "replay " << d.string() << " (" << bytes.size() << " bytes)\n";
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << dateien.size() << " inputs replayed\n";
  return 0;
}
