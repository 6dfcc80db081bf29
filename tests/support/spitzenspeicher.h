#pragma once
// The process's peak resident memory, for tests that prove a read stays within its limit.
#include <fstream>
#include <string>

namespace spitzenspeicher {

// Starts the peak again from the memory the process holds now (Linux: clear_refs 5).
inline void Neu() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The peak resident memory in kB since the last Neu() (VmHWM), -1 when it cannot be read.
inline long Kb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace spitzenspeicher
