// The main window as the component editor's host.
#include "app/mainwindow/mainform.h"
#include "platform/vcl/forms/comctrls.h"

