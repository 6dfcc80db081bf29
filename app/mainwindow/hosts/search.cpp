// The main window as the host of the search and list dialog and of the template window.
#include "app/mainwindow/mainform.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// --- The search and list dialog ---

// --- The template window and its imports ---
