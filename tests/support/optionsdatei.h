#pragma once
// The options file the program ships ("Optionen_kx6.dat"), put into a test's configuration folder:
// the start loads it and tells the user when it is missing.
#include <filesystem>
#include <string>

inline void OptionsdateiAnlegen(const std::string& konfigOrdner) {
  std::filesystem::copy_file(VELORIN_FIXTURES "/../../data/Optionen_kx6.dat",
                             std::filesystem::path(konfigOrdner) / "Optionen_kx6.dat",
                             std::filesystem::copy_options::overwrite_existing);
}
