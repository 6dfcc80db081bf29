#pragma once
// The one place where the object functions reach the main window's shared state and controls.
#include "app/mainwindow/mainform.h"

namespace objekte {

inline TForm1& Programm() { return *Form1; }

// The status bar's database state: panel 5 holds "0" while the database is connected.
bool DatenbankVerbunden();

}  // namespace objekte
