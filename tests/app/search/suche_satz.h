#pragma once
// Row records for the search dialog's tests and screen test.
#include "app/foundation/pipe.h"

namespace suchtest {

// A row record of n fields with the given values.
inline String Satz(int n, std::initializer_list<std::pair<int, String>> felder) {
  String rec = "|" + String(static_cast<size_t>(n), '|');
  for (const auto& [k, v] : felder) rec = DateiPipe(2, k, rec, v);
  return rec;
}

}  // namespace suchtest
