/*
 * Writes the bytes to a path fixed by process id and ending; the stream closes on return, so the
 * caller can open the finished file.
 */
#include <unistd.h>

#include <fstream>

#include "fuzz/fuzz.h"

namespace fuzz {

std::string TempDatei(std::string_view inhalt, const char* endung) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string pfad =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/velorin_fuzz_" + std::to_string(static_cast<long>(getpid())) + endung;
  std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
  out.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  return pfad;
}

}  // namespace fuzz
