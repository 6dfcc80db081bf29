#pragma once
// Program state of the rack views that the drawing engine's program side keeps: the options of
// rack views whose windows are built later (each window writes its value when it reads its
// settings), the components read during the current paint pass and the components already
// reported as unreadable.
#include <map>
#include <set>

#include "platform/vcl/core/types.h"

struct RackAnsichtStatus {
  // "Schrankansicht mit belegten Ports" of the device patch dialog (kunde.ini "Patches" /
  // "PortsBelegt"), the skyline ("Skyline") and the rack groups ("SchrankGr"); default yes.
  bool oPortsBelegt13 = true;
  bool oPortsBelegt22 = true;
  bool oPortsBelegt27 = true;
  // Component records read from the database during one paint pass (by name); emptied when a
  // pass starts (cell 0,0 of any rack grid).
  std::map<String, String> Komponenten;
  // Components reported in the status log as not readable; each is reported once.
  std::set<String> Gemeldet;
};

extern RackAnsichtStatus RackAnsicht;
