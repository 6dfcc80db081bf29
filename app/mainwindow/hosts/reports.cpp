// The main window as the host of the reports and exports.
#include "app/mainwindow/hauptfenster.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

GeneralOptions& TForm1::Allgemeinoptionen() { return *this; }
