// The main window as the component editor's host: its three functions are defined in the class
// body (mainform.h), so this source holds none of its own.
#include "app/mainwindow/mainform.h"
#include "platform/vcl/forms/comctrls.h"

