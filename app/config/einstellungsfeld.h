#pragma once
// The program's field behind a kunde.ini key of its settings table or of its shared folders
// ([Netzwerk] Backup ... Vorlagen and Update): the configuration dialog's options read and set
// them through this, so that keys and defaults exist once. Exactly one pointer is set.
#include "platform/vcl/core/types.h"

struct EinstellungsFeld {
  bool* ja = nullptr;
  int* zahl = nullptr;
  String* text = nullptr;
};
