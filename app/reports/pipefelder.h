#pragma once
// Splitting a pipe record into its fields in one pass (the writers walk long records field by
// field; DateiPipe would search from the start for every field).
#include <vector>

#include "platform/vcl/core/types.h"

// v[0] is field 0 (the text before the first "|"), v[i] field i; a field that no "|" closes is not
// part of the result, as DateiPipe reads it.
std::vector<String> PipeFelder(const String& Datensatz);
// Field n of the split record, "" when it is missing.
inline const String& PipeFeld(const std::vector<String>& v, size_t n) {
  static const String leer;
  return n < v.size() ? v[n] : leer;
}
