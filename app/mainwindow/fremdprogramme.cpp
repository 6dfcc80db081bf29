// The commands that hand the user to another program: the database editor and the network scanner
// beside this program, the help-desk program, a terminal, telnet, the calculator, the file manager,
// text and RTF viewers. Every program starts from an argument vector through the launcher; a start
// that fails is reported in the status log and in status panel 0.
#include <arpa/inet.h>

#include <cctype>
#include <cstdlib>

#include "app/foundation/byname.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The terminal that runs a shell or telnet, and the calculator (the desktop's defaults).
constexpr const char* kTerminal = "x-terminal-emulator";
constexpr const char* kRechner = "gnome-calculator";

// Starts a program without waiting; a program that cannot start is reported.
void Starten(std::vector<String> argv) {
  SpawnRequest req;
  req.Argv = std::move(argv);
  if (GetLauncher().Spawn(req).Started) return;
  const String text = "Programm kann nicht gestartet werden => " + req.Argv[0];
  StatusFehler(text);
  if (TStatusBar* bar = Program() ? Program()->StatusBar() : nullptr) {
    bar->Panels->Items[0]->Text = " ! " + text;
    bar->Repaint();
  }
}

// Opens a document, folder or address with the desktop's program; a failure is reported.
void DesktopOeffnen(const String& was) {
  if (GetLauncher().OpenDocument(was)) return;
  const String text = "Kann nicht geöffnet werden => " + was;
  StatusFehler(text);
  if (TStatusBar* bar = Program() ? Program()->StatusBar() : nullptr) bar->Panels->Items[0]->Text = " ! " + text;
}

// The companion programs lie beside this program; debug mode is handed on.
std::vector<String> Begleiter(TForm1& f, const char* programm, std::vector<String> args = {}) {
  std::vector<String> argv{f.zProgPfad + programm};
  for (String& a : args) argv.push_back(std::move(a));
  if (f.oDebug) argv.push_back("-debug");
  return argv;
}

void Binden(TForm1& f, const char* name, TNotifyEvent handler) { BefehlBinden(f, name, std::move(handler)); }

const char* const kEditor = "Ternwick_DB_Editor";
const char* const kScanner = "Ternwick_Zarazuderud";

// The Control Panel's pages have no counterpart here: their items and the start page link are hidden.
const char* const kSystemsteuerung[] = {"frm1_MenuZusatz_Allgemein",
                                        "frm1_MenuZusatz_System",
                                        "frm1_MenuZusatz_Software",
                                        "frm1_MenuZusatz_Hardware",
                                        "frm1_MenuZusatz_Netzwerk",
                                        "frm1_MenuZusatz_Verwaltung",
                                        "frm1_lbl_T17"};

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("fremdprogramme.cpp",
                          {
                              Named<TComponent>("Form1", "frm1_lbl_T15"),
                              Named<TComponent>("Form1", "frm1_lbl_T16"),
                              Named<TComponent>("Form1", "frm1_MenuDB_Konfig"),
                              Named<TComponent>("Form1", "frm1_MenuDB_SQLSuche"),
                              Named<TComponent>("Form1", "frm1_MenuDB_SQLSuche1"),
                              Named<TComponent>("Form1", "frm1_MenuBearbeitenG_SucheSQL"),
                              Named<TComponent>("Form1", "frm1_MenuKonfig_Felder"),
                              Named<TComponent>("Form1", "frm1_MenuNetze_NetzscanDB"),
                              Named<TComponent>("Form1", "frm1_MenuZusatz_QHAufrufen"),
                              Named<TComponent>("Form1", "frm1_MenuZusatz_QHOrdner"),
                              Named<TComponent>("Form1", "frm1_MenuKonfig_OptAllgemein"),
                              Named<TComponent>("Form1", "frm1_menuZusatz_Computer"),
                              Named<TComponent>("Form1", "frm1_MenuZusatz_CMDShell"),
                              Named<TComponent>("Form1", "frm1_MenuZusatz_Rechner"),
                              Named<TComponent>("Form1", "frm1_MenuZusatz_Telnet"),
                              Named<TMenuItem>("Form1", "frm1_MenuZusatz_Telnet"),
                              Named<TStringGrid>("Form1", "frm1_grdGeraet"),
                              Named<TRichEdit>("Form1", "frm1_rtfN_Info"),
                              Named<TComponent>("Form1", "frm1_MenuKonfig_Email"),
                              Named<TComponent>("Form1", "frm1_MenuDB_Status"),
                              Named<TComponent>("Form1", "frm1_MenuZusatz_StatusKunde"),
                              Named<TComponent>("Form1", "frm1_MenuZusatz_StatusPfade"),
                              Named<TComponent>("Form1", "frm1_MenuZusatz_ClientJava"),
                          },
                          [](ByNameTable& t) {
                            for (const char* name : kSystemsteuerung) t.Add<TComponent>("Form1", name);
                          });

}  // namespace

bool GueltigerHost(const String& host) {
  if (host.empty() || host.size() > 253) return false;
  unsigned char buf[16];
  if (inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1) return true;
  // A host name: labels of letters, digits and "-", neither starting nor ending with "-".
  size_t start = 0;
  while (start <= host.size()) {
    size_t ende = host.find('.', start);
    if (ende == String::npos) ende = host.size();
    const String label = host.substr(start, ende - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (unsigned char c : label)
      if (!std::isalnum(c) || c > 127) {
        if (c != '-') return false;
      }
    start = ende + 1;
  }
  return true;
}

void ProgrammBefehleBinden(TForm1& f) {
  Binden(f, "frm1_lbl_T15", [&f](TObject*) { Starten(Begleiter(f, kEditor)); });
  Binden(f, "frm1_MenuDB_Konfig", [&f](TObject*) {
    if (!Sicherheit(1, 2, "")) return;
    Application->MessageBox(
        "In der Übersicht der Datenbanken auf der rechten Seite im\rnachfolgenden Dialog fangen alle "
        "Datenbanken der Mandanten\rmit 'velorin_6' an.",
        "Information", MB_OK | MB_ICONINFORMATION);
    Starten(Begleiter(f, kEditor));
  });
  Binden(f, "frm1_MenuDB_SQLSuche", [&f](TObject*) {
    RunGuarded("TForm1::frm1_MenuDB_SQLSucheClick()", [&] {
      if (!Sicherheit(1, 52, "")) return;
      String tabelle = f.zObjektTabelle;
      switch (f.frm1_tabAuswahl->ActivePageIndex) {
        case 0: tabelle = "adressen"; break;
        case 1: tabelle = "mandanten"; break;
        case 3: tabelle = "schraenke"; break;
        default: break;
      }
      Starten(Begleiter(f, kEditor, {"-table=" + tabelle, "-sqlsuche"}));
    });
  });
  Binden(f, "frm1_MenuDB_SQLSuche1", [&f](TObject*) { BefehlAusfuehren(f, "frm1_MenuDB_SQLSuche"); });
  // From the edit menu the device list shows first, so the search runs on the object table.
  Binden(f, "frm1_MenuBearbeitenG_SucheSQL", [&f](TObject*) {
    f.GeraetelisteAufschlagen();
    BefehlAusfuehren(f, "frm1_MenuDB_SQLSuche");
  });
  Binden(f, "frm1_MenuKonfig_Felder", [&f](TObject*) {
    if (!Sicherheit(1, 5, "")) return;
    const String p = f.zObjektMehrzahl;
    ShowMessage(
        "Sie finden die Feldereinstellungen in der Tabelle >felder<\r\rÜberschriften\t\t: 'tabelle_Titel' "
        "\rSpaltenbreiten\t\t: 'tabelle_Breite'\rEingabebegrenzung \t: 'tabelle_MaxLen' (nur " +
        p + "felder)\rEingabefilter\t\t: 'tabelle_Filter' (nur " + p +
        "felder)\r\rIm Handbuch finden Sie dazu das Thema 'Felderverwaltung'");
    Starten(Begleiter(f, kEditor, {"-table=felder"}));
  });
  Binden(f, "frm1_lbl_T16", [&f](TObject*) { Starten(Begleiter(f, kScanner)); });
  Binden(f, "frm1_MenuNetze_NetzscanDB", [&f](TObject*) { Starten(Begleiter(f, kScanner)); });

  // The help-desk program.
  Binden(f, "frm1_MenuZusatz_QHAufrufen", [&f](TObject*) {
    if (Oeffner().QuarvoZizoVezu) {
      Oeffner().QuarvoZizoVezu(1, "");
      return;
    }
    const String programm = Trim(f.zQZizoVezu);
    if (!programm.empty() && FileExists(programm)) {
      Starten({programm});
      return;
    }
    ShowMessage("Die Angabe für das Programm Quarvo_ZizoVezu können Sie in den Optionen Allgemein vornehmen.\r\r=> " +
                f.zQZizoVezu);
    BefehlAusfuehren(f, "frm1_MenuKonfig_OptAllgemein");
  });
  Binden(f, "frm1_MenuZusatz_QHOrdner", [&f](TObject*) {
    if (!f.zQZizoVezu.empty() && FileExists(f.zQZizoVezu))
      DesktopOeffnen(ExtractFilePath(f.zQZizoVezu));
    else
      ShowMessage("Die Angabe für das Programm Quarvo_ZizoVezu können Sie in den Optionen Allgemein vornehmen.\r\r=> " +
                  f.zQZizoVezu);
  });

  // The desktop's tools.
  Binden(f, "frm1_menuZusatz_Computer", [](TObject*) {
    RunGuarded("TForm1::frm1_menuDatei_ComputerClick()", [] {
      const char* home = std::getenv("HOME");
      DesktopOeffnen(home && *home ? String(home) : String("/"));
    });
  });
  Binden(f, "frm1_MenuZusatz_CMDShell", [](TObject*) { Starten({kTerminal}); });
  Binden(f, "frm1_MenuZusatz_Rechner", [](TObject*) { Starten({kRechner}); });
  Binden(f, "frm1_MenuZusatz_Telnet", [&f](TObject*) {
    RunGuarded("TForm1::frm1_MenuZusatz_QH3_TelnetClick()", [&] {
      auto* item = Element<TMenuItem>(&f, "frm1_MenuZusatz_Telnet");
      if (item && item->Tag == 0) {
        Application->MessageBox(
            "Wenn Telnet nicht startet, dann muss das Programm 'telnet'\rauf diesem Rechner installiert sein.",
            "Information Telnet", MB_OK | MB_ICONINFORMATION);
        item->Tag = 1;
      }
      std::vector<String> argv{kTerminal, "-e", "telnet"};
      String befehl = "telnet";
      if (f.frm1_tabAuswahl->ActivePageIndex == 2) {
        String satz;
        if (auto* feld = Element<TStringGrid>(&f, "frm1_grdGeraet")) satz = feld->Cells[1][0];
        const String host = Trim(DateiPipe(1, 12, satz, ""));
        // Only a host name or an address goes to telnet: anything else could be read as an option.
        if (GueltigerHost(host)) {
          argv.push_back(host);
          befehl += " " + host;
        }
      }
      if (auto* info = Element<TRichEdit>(&f, "frm1_rtfN_Info"))
        TextRTF(1, clNavy, 8, "Arial", -1, info, "Aufruf: " + befehl);
      Starten(argv);
    });
  });
  for (const char* name : kSystemsteuerung) {
    TComponent* c = Element<TComponent>(&f, name);
    if (auto* item = dynamic_cast<TMenuItem*>(c))
      item->Visible = false;
    else if (auto* k = dynamic_cast<TControl*>(c))
      k->Visible = false;
  }

  // Documents, folders and status windows.
  Binden(f, "frm1_MenuKonfig_Email", [&f](TObject*) {
    RunGuarded("TForm1::frm1_MenuKonfig_EmailClick()", [&] {
      Application->MessageBox(
          "Die Emailsignatur kann für den Emailversand von Vorlagen\rbenutzt werden (siehe Menü Vorlagen).\r\r"
          "Die Einstellungen für den Emailversand nehmen Sie in den\r'Optionen Allgemein' im Menü Eigenschaften "
          "vor.\r\r"
          "Die Signaturdatei muss im Ordner .kunde abgelegt sein\rund den Dateinamen 'Signatur_Emailversand.txt' "
          "haben.",
          "Information", MB_OK | MB_ICONINFORMATION);
      DesktopOeffnen(f.zKundePfad + "Signatur_Emailversand.txt");
    });
  });
  Binden(f, "frm1_MenuDB_Status", [&f](TObject*) {
    const String datei = f.zTempPfad + "Datenbank_Status.rtf";
    f.frm1_rtf1_Status->Lines->SaveToFile(datei);
    DesktopOeffnen(datei);
  });
  Binden(f, "frm1_MenuZusatz_StatusKunde",
         [&f](TObject*) { f.frm1_rtfInfoKundeMouseDown(f.frm1_rtfInfoKunde, mbLeft, TShiftState(), 0, 0); });
  Binden(f, "frm1_MenuZusatz_StatusPfade",
         [&f](TObject*) { f.frm1_rtfInfoPfadeMouseDown(f.frm1_rtfInfoPfade, mbLeft, TShiftState(), 0, 0); });
  Binden(f, "frm1_MenuZusatz_ClientJava", [&f](TObject*) {
    RunGuarded("TForm1::frm1_MenuZusatz_ClientJavaClick()", [&] { DesktopOeffnen(f.zProgPfad + "JAVA/"); });
  });
}
