#pragma once
// The one place where the object functions reach their program: the program window's shared state
// and the main window's side of this area (ObjekteHost: the device tab's record display, the option
// groups and a few commands of the window).
#include "app/foundation/programwindow.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/objects/geraeteanzeige.h"
#include "app/objects/host.h"
#include "app/objects/state/devicelist.h"
#include "app/objects/state/racks.h"

namespace objekte {

// The program window; the object functions run only while one exists.
inline ProgramWindow& Programm() { return *Program(); }
// The main window's side of this area; the functions that use it run only in a program whose
// window offers it.
inline ObjekteHost& Host() { return *Objekthost(); }
inline GeraeteAnzeige& Anzeige() { return Host().Geraeteanzeige(); }

// The status bar's database state: panel 5 holds "0" while the database is connected.
bool DatenbankVerbunden();

}  // namespace objekte
