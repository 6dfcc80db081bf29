#include "app/scanner/programmstart.h"

#include "app/foundation/progress.h"
#include "app/scanner/anmeldung.h"
#include "app/scanner/datensatzdialog.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/konfiguration.h"
#include "app/scanner/suchdialog.h"
#include "platform/vcl/forms/signals.h"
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
  try {
    Application->Initialize();
    Application->Title = "Ternwick Zarazuderud";
    // Logout and shutdown (SIGTERM) and Ctrl+C (SIGINT) end the program through its normal end.
    struct Signale {
      Signale() { vcl::InstallEndSignals(); }
      ~Signale() { vcl::RemoveEndSignals(); }
    } signale;
    FormulareErzeugen();
    Application->Run();
    return 0;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (Exception& e) {
    Application->ShowException(&e);
  } catch (...) {
    Exception fremd("");
    Application->ShowException(&fremd);
  }
  return 1;
}

}  // namespace scanner
