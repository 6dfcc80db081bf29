// The main window as the component editor's host.
#include "app/mainwindow/mainform.h"
#include "platform/vcl/forms/comctrls.h"

void TForm1::AKWerkzeugleisteNeuZeichnen() {
  if (frm1_ToolBar1) frm1_ToolBar1->Invalidate();
}
