// The main window as the host of the reports and exports.
#include "app/mainwindow/mainform.h"

GeneralOptions& TForm1::Allgemeinoptionen() { return *this; }
