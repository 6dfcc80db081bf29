#pragma once
// Whole files read and written by the setup's and the updater's tests.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace setuptest {

inline std::string Lesen(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the folders on the way.
inline void Schreiben(const std::filesystem::path& p, const std::string& inhalt) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << inhalt;
}

}  // namespace setuptest
