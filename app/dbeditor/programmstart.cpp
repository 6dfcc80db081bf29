// The database editor's entry.
#include "app/dbeditor/programmstart.h"

#include <memory>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/start/anmeldung.h"
#include "app/dbeditor/suchdialog/suchdialog.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/programmlauf.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/instance.h"
#include "platform/win/process.h"

namespace dbeditor {

namespace {

// Starts the database editor: one guarded run that admits a single instance, offers a waiting
// update and otherwise creates the forms and enters the message loop. The order matters, as an
// accepted update ends the run before any form exists.
constexpr const char* kUpdater = "Update_Ternwick DB_Editor";

}  // namespace

void FormulareErzeugen() {
  Application->MainFormOnTaskBar = true;
  // As in the VCL, the first form created becomes the main form, so Form1 has to stay first.
  Application->CreateForm(Form1);
  Application->CreateForm(Form4);
  Application->CreateForm(Form3);
  Application->CreateForm(Form2);
  Application->CreateForm(Form5);
  Application->CreateForm(Form6);
  Application->CreateForm(Form7);
  Application->CreateForm(Form99);
}

bool UpdateAngeboten(const String& ProgPfad, const String& ExeName) {
  const String prog = IncludeTrailingPathDelimiter(ProgPfad);
  // Without its updater beside the program there is nothing to hand over to.
  if (ExeName.empty() || !FileExists(prog + "Update/" + ExeName) || !FileExists(prog + kUpdater)) return false;
  const String text = "Starte Programmupdate für Software >" + ExeName + "<\r\r" +
                      "Wollen Sie das Update jetzt durchführen (empfohlen)?";
  // Only IDNO declines; any other answer starts the updater. True tells the caller to end the
  // program.
  if (Application->MessageBox(text, "Updatevorgang", MB_YESNO | MB_ICONQUESTION) == IDNO) return false;
  SpawnRequest req;
  req.Argv = {prog + kUpdater};
  req.WorkDir = prog;
  GetLauncher().Spawn(req);
  return true;
}

int ProgrammStart() {
  return StartGeschuetzt(
      [] {
        SingleInstance instanz(kProgTitel);
        if (SchonGestartet(instanz, "Das Programm ist bereits aktiv. Es kann nicht erneut gestartet werden!",
                           kProgTitel))
          return 0;
        Application->Initialize();
        if (UpdateAngeboten(ProgramFolder(), ExtractFileName(ParamStr(0)))) {
          // Given up before the return, so a new start is not turned away as a second instance
          // while this one is still winding down.
          instanz.Release();
          return 0;
        }
        // Held in a local so that the timer lives through the whole message loop; declared after
        // instanz, it is destroyed before it.
        const std::unique_ptr<TTimer> anfragen = AktivierungAnnehmen(instanz);
        MeldungsschleifeLaufen([] {
          FormulareErzeugen();
          Application->Title = kProgTitel;
          Application->ProcessMessages();
        });
        return 0;
      },
      1);
}

}  // namespace dbeditor
