/*
 * Runs the numbered network commands and opens the popup they are chosen from. A caller code
 * travels with each choice: FunktionenClick takes it from the host and puts it into the popup's
 * Tag, BefehlClick reads it there and hands it to Netzfunktionen. The code decides which window is
 * disabled during the run and where the target comes from. The code is cleared wherever it is
 * read, so that a later command does not inherit it.
 */
#include "app/network/netzfunktionen.h"

#include <filesystem>

#include "app/foundation/byname.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/nettools/netzdaten.h"
#include "app/network/host.h"
#include "app/network/netzpanel.h"
#include "platform/net/netcommands.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

namespace {

// The names and types that the lookups by string below ask for; both sides have to stay in step.
const ByNameTable kByName("network/netzfunktionen.cpp", {
                                                            Named<TComponent>("Form18"),
                                                            Named<TComponent>("Form29"),
                                                            Named<TLabel>("Form18", "frm18_lblTCP"),
                                                            Named<TLabel>("Form29", "frm29_lblTCP"),
                                                            Named<TControl>("Form18", "frm18_btnNetzMenue"),
                                                            Named<TControl>("Form29", "frm29_btnNetzMenue"),
                                                        });

TForm* Hauptfenster() { return Program() ? Program()->Window() : nullptr; }

// The list window of a caller code (18, 29), else nullptr.
TForm* Liste(int Aufrufer) {
  if (Aufrufer == 18) return dynamic_cast<TForm*>(Formular("Form18"));
  if (Aufrufer == 29) return dynamic_cast<TForm*>(Formular("Form29"));
  return nullptr;
}

}  // namespace

String Netzfunktionen(int Nummer, int InDatei, const String& ZielVorgabe, int Aufrufer) {
  TForm* fenster = (Aufrufer == 18 || Aufrufer == 29) ? Liste(Aufrufer) : Hauptfenster();
  // Called before each return below, on the error path too: a window left disabled would no longer
  // take input.
  auto freigeben = [&] {
    if (fenster) fenster->Enabled = true;
  };
  String ergebnis;
  try {
    String ziel = ZielVorgabe;
    if (fenster) fenster->Enabled = false;
    // For the two lists the label alone gives the target and ZielVorgabe is ignored. A missing
    // label gives an empty target, which is left to the target check further down.
    if (Aufrufer == 18 || Aufrufer == 29) {
      const char* label = Aufrufer == 18 ? "frm18_lblTCP" : "frm29_lblTCP";
      auto* l = Element<TLabel>(fenster, label);
      ziel = l ? Trim(l->Caption()) : String();
    } else if (ziel.empty() && (Nummer == 1 || Nummer == 4 || Nummer == 5)) {
      String vorgabe = Netzhost() ? Trim(DateiPipe(1, 12, Netzhost()->NetzGeraetesatz(), "!!")) : String();
      if (vorgabe.empty()) vorgabe = "0.0.0.0";
      String antwort = vorgabe;
      if (!InputQuery("TCP/IP Ping", "Bitte geben Sie eine gültige IP-Adresse an (x.x.x.x):", antwort))
        antwort = vorgabe;
      if (antwort == "0.0.0.0" || antwort.size() < 5) {
        freigeben();
        return String();
      }
      ziel = antwort;
    }
    // The target becomes one argument of the tool: names and addresses only.
    if (NetCommandNeedsTarget(Nummer) && !IsNetTarget(ziel)) {
      freigeben();
      return String();
    }
    netzpanel::Status("! Bitte warten... Netzfunktion wird ausgeführt.");
    // The class table needs no tool and no target, so it is answered before the command numbers
    // are looked up.
    if (Nummer == 25) {
      Application->MessageBox(netzdaten::Klassentabelle(), "Information", MB_OK | MB_ICONINFORMATION);
    } else if (NetCommandKnown(Nummer)) {
      const std::vector<String> argv = NetCommandArgv(Nummer, ziel);
      if (InDatei) {
        const String datei = (Program() ? Program()->zTempPfad : String()) + "Netzdaten.txt";
        const NetCommandRun lauf = netzdaten::InDateiAusfuehren(Nummer, ziel, datei, kNetzbefehlZeitMs);
        Application->ProcessMessages();
        if (!lauf.Started)
          ShowMessage("Fehler beim Starten vom Programm!\r\r=>" + netzdaten::Befehlszeile(argv, datei));
        else
          GetLauncher().OpenDocument(datei);
      } else {
        // In a terminal window, waited for until the user closes it.
        SpawnRequest req;
        // What follows "-e" is the command for the terminal; the tool's arguments are appended one
        // by one, not as a single string.
        req.Argv = {Netzhost() ? Netzhost()->NetzTerminal() : String("x-terminal-emulator"), "-e"};
        req.Argv.insert(req.Argv.end(), argv.begin(), argv.end());
        req.Wait = true;
        if (!GetLauncher().Spawn(req).Started)
          ShowMessage("Fehler beim Starten vom Programm!\r\r=>" + netzdaten::Befehlszeile(req.Argv));
        // The result holds the tool's own arguments without the terminal in front, and it is set
        // whether or not the start succeeded.
        ergebnis = netzdaten::Befehlszeile(argv);
      }
    }
    freigeben();
    netzpanel::Status(" Netzfunktion ausgeführt.");
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Funktionen::Netzfunktionen()", MB_OK | MB_ICONSTOP);
    freigeben();
    return String();
  }
  return ergebnis;
}

namespace netzfunktionen {

void BefehlClick(int Nummer) {
  TPopupMenu* popup = Netzhost() ? Netzhost()->NetzFunktionsmenue() : nullptr;
  int aufrufer = popup ? static_cast<int>(popup->Tag) : 0;
  // Reset before the command runs: an item chosen next without the popup has to find code 0,
  // otherwise it would take its target from a list's label.
  if (popup) popup->Tag = 0;
  int inDatei = 1;
  // Command 2 overrides the code just read, so it works on the main window even when chosen from a
  // list's popup. It is also the only one that can reach the terminal from here; the others keep
  // inDatei at 1.
  if (Nummer == 2) {
    aufrufer = 1;
    inDatei = Netzhost() && Netzhost()->NetzAusgabeInDatei() ? 1 : 0;
  }
  Netzfunktionen(Nummer, inDatei, "", aufrufer);
}

void FunktionenClick() {
  RunGuarded("TForm1::frm1_MenuNetze_FunktionenClick()", [&] {
    NetzHost* const h = Netzhost();
    TPopupMenu* popup = h ? h->NetzFunktionsmenue() : nullptr;
    if (!popup) return;
    const int aufrufer = h->NetzFunktionenAufrufer();
    // Taken once and cleared at once, so the early returns below leave no code behind for the next
    // click.
    h->NetzFunktionenAufruferSetzen(0);
    const String satz = Netzhost() ? Netzhost()->NetzGeraetesatz() : String();
    const String name = Trim(DateiPipe(1, 1, satz, "!!"));
    TPoint punkt = Mouse->CursorPos;
    // Code 0 also tries the computer list's button as the place for the popup; without that window
    // or button the mouse position stays.
    if (aufrufer == 0 || aufrufer == 18 || aufrufer == 29) {
      TForm* liste = Liste(aufrufer == 29 ? 29 : 18);
      auto* knopf = Element<TControl>(liste, aufrufer == 29 ? "frm29_btnNetzMenue" : "frm18_btnNetzMenue");
      if (liste && knopf) punkt = TPoint(liste->Left + knopf->Left + 5, liste->Top + knopf->Top + 5);
    } else if (aufrufer == 1) {
      if (Netzhost()) Netzhost()->NetzGeraetelisteZeigen();
      const String mehrzahl = Program() ? Program()->zObjektMehrzahl : String("Geräte");
      // A popup for the device grid needs a real device: an empty name and the reserved system
      // entry each end here with a message.
      if (name.empty()) {
        ShowMessage("Bitte markieren Sie erst einen gültigen " + mehrzahl + "eintrag.");
        return;
      }
      if (name == "__Systemeintrag__") {
        netzpanel::SystemeintragMelden();
        return;
      }
      if (Netzhost()) punkt = Netzhost()->NetzFeldgitterPunkt();
    }
    // The Tag must be set before Popup, and the item's click must arrive while Popup runs, since a
    // later one would read 0.
    popup->Tag = aufrufer;
    popup->Popup(punkt.x, punkt.y);
    // A popup closed without a command (or with one that does not take the code) forgets it.
    popup->Tag = 0;
  });
}

void MenueFuer(int Aufrufer) {
  // The code has to be stored first, because FunktionenClick reads and clears it.
  if (Netzhost()) Netzhost()->NetzFunktionenAufruferSetzen(Aufrufer);
  FunktionenClick();
}

}  // namespace netzfunktionen
