#include "app/scanner/programmstart.h"

#include "app/foundation/fortschritt.h"
#include "app/foundation/programmlauf.h"
#include "app/scanner/anmeldung/anmeldung.h"
#include "app/scanner/datensatzdialog/datensatzdialog.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/konfiguration/konfiguration.h"
#include "app/scanner/suchdialog/suchdialog.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/forms/vcl.h"

namespace scanner {

void FormulareErzeugen() {
  Application->MainFormOnTaskBar = true;
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->CreateForm(Form4);
  Application->CreateForm(Form6);
  // The shared grid, list and export functions show their progress in the progress window.
  Application->CreateForm(Form99);
}

int ProgrammStart() {
  return StartGeschuetzt(
      [] {
        Application->Initialize();
        Application->Title = "Ternwick Zarazuderud";
        MeldungsschleifeLaufen(FormulareErzeugen);
        return 0;
      },
      1);
}

}  // namespace scanner
