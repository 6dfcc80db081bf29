#include "app/mainwindow/programmstart.h"

#include <memory>

#include "app/checks/pruefung.h"
#include "app/components/akeditor.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/programmlauf.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/anmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/hilfeassistent.h"
#include "app/mainwindow/konfiguration.h"
#include "app/network/clients/cliententool.h"
#include "app/network/clients/quarvo.h"
#include "app/network/lokalepc/lokalepc.h"
#include "app/network/netzoeffner.h"
#include "app/network/netzpanel.h"
#include "app/network/netzressourcen/netzressourcen.h"
#include "app/network/schema/schema.h"
#include "app/network/topologie/topologie.h"
#include "app/network/verfolgung/verfolgung.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/schrankbild.h"
#include "app/patches/bereiche/bereiche.h"
#include "app/patches/geraetpatch/geraetpatch.h"
#include "app/patches/historie/historie.h"
#include "app/racks/gebaeude/gebaeude.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schrankerweitert/schrankerweitert.h"
#include "app/racks/schrankgruppe/schrankgruppe.h"
#include "app/racks/skyline/skyline.h"
#include "app/racks/statistik/statistik.h"
#include "app/reports/xmldialog.h"
#include "app/search/suchdialog.h"
#include "app/templates/vorlage.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/instance.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The updater lies beside this program (the file name is matched without regard to letter case).
constexpr const char* kUpdater = "update_kx6";

// True when the user chose to update now: the updater has been asked to start and the program
// ends without creating a form (so that the updater can replace it).
bool UpdateUebergeben(SingleInstance& instanz) {
  const String progPfad = IncludeTrailingPathDelimiter(ProgramFolder());
  const String exeName = ExtractFileName(ParamStr(0));
  const String ordner = UpdateOrdner(progPfad);
  // The folder is taken as stored: without its separator the name is glued on and normally
  // names no file, so the start goes on.
  if (exeName.empty() || !FileExists(ordner + exeName)) return false;
  const String text = "Starte Programmupdate für Software >" + exeName + "<\r\r" + "Updateordner:\r" + ordner + "\r\r" +
                      "Wollen Sie das Update jetzt durchführen (empfohlen)?";
  if (Application->MessageBox(text, "Updatevorgang", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  // A failed start ends the program all the same; the next start offers the update again.
  SpawnRequest req;
  req.Argv = {progPfad + kUpdater};
  req.WorkDir = progPfad;
  GetLauncher().Spawn(req);
  instanz.Release();
  return true;
}

}  // namespace

void FormulareErzeugen() {
  Application->MainFormOnTaskBar = true;
  Application->CreateForm(Form1);
  // The network tools (ping panel, network commands, IP search) on the main window.
  NetzwerkzeugeEinrichten(Form1);
  Application->CreateForm(Form3);
  Application->CreateForm(Form4);
  Application->CreateForm(Form6);
  Application->CreateForm(Form13);
  Application->CreateForm(Form15);
  Application->CreateForm(Form16);
  Application->CreateForm(Form17);
  Application->CreateForm(Form18);
  Application->CreateForm(Form19);
  Application->CreateForm(Form21);
  Application->CreateForm(Form22);
  Application->CreateForm(Form2);
  Application->CreateForm(Form14);
  Application->CreateForm(Form7);
  Application->CreateForm(Form8);
  Application->CreateForm(Form9);
  Application->CreateForm(Form5);
  Application->CreateForm(Form10);
  Application->CreateForm(Form23);
  Application->CreateForm(Form24);
  Application->CreateForm(Form25);
  Application->CreateForm(Form27);
  Application->CreateForm(Form28);
  Application->CreateForm(Form29);
  Application->CreateForm(Form30);
  Application->CreateForm(Form31);
  Application->CreateForm(Form33);
  Application->CreateForm(Form35);
  Application->CreateForm(Form99);
  // The main window and the libraries below the editors open them through the opener table (the
  // component editor enters its own entries when it is created).
  KonfigOeffnerEintragen();
  SchrankOeffnerEintragen();
  PatchOeffnerEintragen();
  LeitungOeffnerEintragen();
  NetzOeffnerEintragen();
}

String UpdateOrdner(const String& programmOrdner) {
  const String standard = IncludeTrailingPathDelimiter(programmOrdner) + "Update/";
  String ordner;
  try {
    TIniFile ini(IncludeTrailingPathDelimiter(programmOrdner) + "Kunde/Kunde.ini");
    ordner = ini.ReadString("Netzwerk", "Update", standard);
  } catch (const std::exception&) {
    ordner.clear();
  }
  return Trim(ordner).empty() ? standard : ordner;
}

int ProgrammStart(const String& titel, const std::function<void()>& nachFormularen) {
  return StartGeschuetzt(
      [&] {
        // The title is the lock name of the single copy, the application title and the main
        // window's caption.
        ProgrammTitel() = titel;
        SingleInstance instanz(titel);
        if (SchonGestartet(instanz, "Das Programm ist bereits aktiv. Es kann nicht erneut gestartet werden !", titel))
          return 0;

        Application->Initialize();
        Application->HelpFile = "";
        Application->Title = titel;
        Application->ProcessMessages();

        if (UpdateUebergeben(instanz)) return 0;

        const std::unique_ptr<TTimer> anfragen = AktivierungAnnehmen(instanz);
        MeldungsschleifeLaufen([&] {
          FormulareErzeugen();
          if (nachFormularen) nachFormularen();
        });
        return 0;
      },
      0);
}
