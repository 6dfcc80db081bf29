// The main window as the host of the network views.
#include "app/mainwindow/mainform.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;
