#include "app/scanner/netzwerk/netzbefehle.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/statusprotokoll.h"
#include "app/nettools/netzdaten.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "platform/net/adapters.h"
#include "platform/net/drives.h"
#include "platform/net/netcommands.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/win/process.h"

namespace scanner {

using netzdaten::Befehlszeile;

namespace {

// The terminal that runs a command in a window of its own.
constexpr const char* kTerminal = "x-terminal-emulator";

void Status(const String& Text) {
  if (!Hauptfenster()) return;
  Hauptfenster()->frm1_stbStatus->Panels->Items[0]->Text = Text;
  Hauptfenster()->frm1_stbStatus->Repaint();
}

void Freigeben() {
  if (Hauptfenster()) Hauptfenster()->Enabled = true;
}

bool Debug() { return Hauptfenster() && Hauptfenster()->oDebug; }

String Klein(String s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<String> Teilen(const String& Text, char Trenner) {
  std::vector<String> teile;
  String::size_type von = 0;
  for (;;) {
    const String::size_type bis = Text.find(Trenner, von);
    teile.push_back(Text.substr(von, bis == String::npos ? String::npos : bis - von));
    if (bis == String::npos) return teile;
    von = bis + 1;
  }
}

}  // namespace

String Netzfunktionen(int Nummer, int InDatei, const String& Adresse) {
  try {
    String adresse = Adresse;
    if (adresse.empty() && (Nummer == 1 || Nummer == 4 || Nummer == 5)) {
      String vorgabe = Hauptfenster() && Hauptfenster()->zNetzwerk
                           ? String(Hauptfenster()->zNetzwerk->frm1_cb4_HostAdr->Text())
                           : String();
      if (vorgabe.empty()) vorgabe = "127.0.0.1";
      String antwort = vorgabe;
      // Cancel runs nothing, whatever the box offered.
      if (!InputQuery("TCP/IP Ping", "Bitte geben Sie eine gültige IP-Adresse an (x.x.x.x):", antwort)) return String();
      if (antwort == "127.0.0.1" || antwort.size() < 7) return String();
      adresse = antwort;
    }
    if (Nummer != 25 && !NetCommandKnown(Nummer)) return String();
    if (NetCommandNeedsTarget(Nummer) && !IsNetTarget(adresse)) {
      if (Hauptfenster() && Hauptfenster()->zNetzwerk)
        Hauptfenster()->zNetzwerk->Log(1, clRed, "Keine gültige Adresse: " + adresse);
      return String();
    }
    if (Hauptfenster()) Hauptfenster()->Enabled = false;
    Status("! Bitte warten... Netzfunktion wird ausgeführt.");
    const String datei = (Hauptfenster() ? Hauptfenster()->zTempPfad : String()) + kNetzdatenDatei;
    const std::vector<String> argv = Nummer == 25 ? std::vector<String>{} : NetCommandArgv(Nummer, adresse);
    const String befehl = Befehlszeile(argv, InDatei == 1 && Nummer != 25 ? datei : String());
    bool leer = false;
    if (Nummer == 25) {
      Application->MessageBox(netzdaten::Klassentabelle(), "IP Informationen", MB_OK | MB_ICONINFORMATION);
    } else if (InDatei == 1) {
      const NetCommandRun lauf = netzdaten::InDateiAusfuehren(Nummer, adresse, datei, kNetzbefehlZeitMs);
      if (!lauf.Started) {
        ShowMessage("Fehler beim Starten vom Programm!\r\r=>" + befehl);
      } else {
        // A command that printed nothing (no mapped shares): said so instead of an empty file.
        leer = Trim(lauf.Output).empty();
        if (!leer) GetLauncher().OpenDocument(datei);
      }
    } else {
      // In a terminal window of its own, waited for until the user closes it.
      SpawnRequest req;
      req.Argv = {kTerminal, "-e"};
      req.Argv.insert(req.Argv.end(), argv.begin(), argv.end());
      req.Wait = true;
      if (!GetLauncher().Spawn(req).Started)
        ShowMessage("Fehler beim Starten vom Programm!\r\r=>" + Befehlszeile(req.Argv));
    }
    Freigeben();
    if (leer) {
      const String text = "Keine Ausgabe: " + Befehlszeile(argv) + " hat nichts geliefert.";
      Status(text);
      ShowMessage(text);
    } else {
      Status(" Netzfunktion ausgeführt.");
    }
    return befehl;
  } catch (const vcl::EHeadlessScript&) {
    Freigeben();
    throw;
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(String(e.what()), "FunktionenAllgemein::Netzfunktionen()", MB_OK | MB_ICONSTOP);
    Freigeben();
    return String();
  }
}

String Laufwerkstabelle() {
  std::vector<String> felder(26);
  for (char c : LogicalDriveLetters()) felder[c - 'A'] = String(1, c) + ":\\";
  String tabelle = "|";
  for (const String& f : felder) tabelle += f + "|";
  return tabelle;
}

char FreiesLaufwerk(const String& Tabelle) {
  for (int n = 1; n <= 25; ++n)
    if (Trim(DateiPipe(1, n, Tabelle, "")).empty()) return static_cast<char>('A' + n - 1);
  return 0;
}

String NetzFunktionen(int Modus, const String& Laufwerk, const String& Konto, int Melden) {
  if (Modus != 0) return String();
  try {
    const String tabelle = Laufwerkstabelle();
    if (Debug()) ShowMessage("Ermittelte Laufwerke: " + tabelle);
    const String freigabe = Trim(DateiPipe(1, 1, Laufwerk, "!!"));
    String buchstabe = Trim(DateiPipe(1, 2, Laufwerk, "!!"));
    // The password of the account record is not handed on: the desktop's mount asks for what the
    // share needs, and no password ever stands on a command line.
    (void)Konto;
    if (buchstabe.empty()) {
      const char frei = FreiesLaufwerk(tabelle);
      if (frei) buchstabe = String(1, frei);
    }
    buchstabe = Klein(buchstabe.substr(0, 1));
    const String laufwerk = buchstabe + ":\\";
    const String::size_type pos = Klein(tabelle).find("|" + laufwerk + "|");
    if (Debug())
      ShowMessage("Suche nach Laufwerk zLwk: " + laufwerk +
                  "\r\riPos: " + IntToStr(pos == String::npos ? -1 : static_cast<int>(pos)) + "\r\rzDrv:\r" + tabelle);
    if (pos != String::npos) {
      if (Melden == 1) ShowMessage("Laufwerk >" + laufwerk + "< ist für Mapping nicht verfügbar.");
      return String();
    }
    const String befehl = "net use " + buchstabe + ": " + freigabe;
    if (Debug()) ShowMessage("Befehl zCmd: " + befehl);
    const String lokal = laufwerk.substr(0, 2);
    // "\\host\share": the host up to the next backslash, the share after it.
    String rest = freigabe;
    while (!rest.empty() && rest[0] == '\\') rest.erase(0, 1);
    const String::size_type trenner = rest.find('\\');
    const String host = trenner == String::npos ? rest : rest.substr(0, trenner);
    const String share = trenner == String::npos ? String() : rest.substr(trenner + 1);
    String fehler;
    if (buchstabe.empty() || !ConnectShare(host, share, buchstabe[0], kNetzbefehlZeitMs, fehler)) {
      if (Debug() && !fehler.empty()) ShowMessage(fehler);
      ShowMessage("Das Laufwerk >" + lokal + "< konnte nicht gemappt werden.\r\rFreigabe:\r" + freigabe + "\\");
      return "ERRROR";
    }
    ShowMessage("Das Laufwerk >" + lokal + "< wurde gemappt.\r\rFreigabe:\r" + freigabe);
    Application->ProcessMessages();
    if (Hauptfenster() && Hauptfenster()->zNetzwerk) Hauptfenster()->zNetzwerk->frm1_img4_ComputerClick();
    return befehl;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(String(e.what()), "FunktionNetzwerk::NetzFunktionen()", MB_OK | MB_ICONSTOP);
    return String();
  }
}

String MacFunktionen(const String& Host, TRichEdit* Log) {
  auto log = [Log](TColor Farbe, const String& Text) {
    if (Log) TextRTF(0, Farbe, 8, "Arial", -1, Log, Text);
  };
  try {
    const String datei = (Hauptfenster() ? Hauptfenster()->zTempPfad : String()) + kAdapterDatei;
    if (!IsNetTarget(Host)) return "Error!";
    if (Debug()) log(clTeal, "CMD Befehl: " + Befehlszeile(NetCommandArgv(9, Host), datei));
    Application->ProcessMessages();
    // An earlier query's file must not answer for this host.
    if (FileExists(datei)) DeleteFile(datei);
    const AdapterQuery abfrage = QueryAdapters(Host, kNetzbefehlZeitMs);
    if (!abfrage.Started) return "Error!";
    if (abfrage.Lines.empty()) return String();
    String inhalt;
    for (const String& z : abfrage.Lines) inhalt += z + "\r\n";
    ReplaceFileData(datei, inhalt);
    TStringList zeilen;
    zeilen.LoadFromFile(datei);
    String ergebnis;
    for (int i = 0; i < zeilen.Count; ++i) {
      String zeile = zeilen.Get(i);
      zeile.erase(std::remove(zeile.begin(), zeile.end(), '"'), zeile.end());
      ergebnis += zeile + ";";
      if (Debug())
        ShowMessage("Adapter i1: " + IntToStr(i) + "\r\rZeile zData:\r" + zeile + "\r\rAdapterinfo gesamt z1:\r" +
                    ergebnis);
    }
    if (Debug()) log(clTeal, "MAC/Adapterinfos Return: " + ergebnis);
    return ergebnis;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(String(e.what()), "FunktionNetzwerk::MacFunktionen()", MB_OK | MB_ICONSTOP);
    return String();
  }
}

String AdapterDaten(const String& Host, int LimitMs) {
  if (!IsNetTarget(Host)) return "Error!";
  const AdapterQuery abfrage = QueryAdapters(Host, LimitMs);
  if (!abfrage.Started) return "Error!";
  String ergebnis;
  for (String zeile : abfrage.Lines) {
    zeile.erase(std::remove(zeile.begin(), zeile.end(), '"'), zeile.end());
    ergebnis += zeile + ";";
  }
  return ergebnis;
}

std::vector<String> AdapterLogZeilen(const String& Ergebnis) {
  std::vector<String> zeilen;
  const std::vector<String> felder = Teilen(Ergebnis, ';');
  for (size_t i = 0; i < felder.size() && i < 24; ++i) {
    if (felder[i].empty()) continue;
    const std::vector<String> werte = Teilen(felder[i], ',');
    auto wert = [&](size_t n) { return n < werte.size() ? Trim(werte[n]) : String(); };
    zeilen.push_back(wert(0) + "\t" + wert(2) + "\t" + wert(1));
  }
  return zeilen;
}

}  // namespace scanner
