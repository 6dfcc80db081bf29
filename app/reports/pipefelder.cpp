/*
 * Each "|" closes the field before it, so "a|b|c" gives "a" and "b", and the open "c" is dropped.
 */
#include "app/reports/pipefelder.h"

std::vector<String> PipeFelder(const String& Datensatz) {
  std::vector<String> v;
  size_t start = 0;
  for (size_t i = 0; i < Datensatz.size(); ++i) {
    if (Datensatz[i] != '|') continue;
    v.emplace_back(Datensatz, start, i - start);
    start = i + 1;
  }
  if (v.empty()) v.emplace_back();  // no "|": field 0 is not closed either
  return v;
}
