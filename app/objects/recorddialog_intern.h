#pragma once
// Inside the record dialog's sources: every handler reports its own exception in a box captioned
// "TForm2::<handler>()" and the dialog stays open.
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

namespace datenfeld {
inline void Fehler(const char* handler, const std::exception& e) {
  Screen->Cursor = crDefault;
  Application->MessageBox(e.what(), String("TForm2::") + handler + "()", MB_OK | MB_ICONERROR);
}
}  // namespace datenfeld

#define GESCHUETZT(name, ...)             \
  try {                                   \
    __VA_ARGS__                           \
  } catch (const vcl::EHeadlessScript&) { \
    throw;                                \
  } catch (const std::exception& e) {     \
    datenfeld::Fehler(name, e);           \
  }
