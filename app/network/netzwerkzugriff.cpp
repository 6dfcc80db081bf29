// The name lookup and network commands as the two network lists use them.
#include "app/network/netzwerkzugriff.h"

#include <cctype>

#include "app/foundation/byname.h"
#include "app/foundation/programwindow.h"
#include "platform/net/smb.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

namespace netzwerk {

namespace {

// Looks up host addresses and runs the numbered network commands for the two lists, reaching their
// windows and labels by name. Befehl turns a number into an argument vector; MacAbfrage and
// Netzfunktionen check the target with ZielGueltig, delete the old output file and let the
// launcher run the vector, waiting up to kZeitlimitMs. NetzMenue hands the caller code to the main
// window's menu item.
const ByNameTable kByName("netzwerkzugriff.cpp", {
    Named<TMenuItem>("Form1", "frm1_MenuNetze_Funktionen"),
    Named<TCustomForm>("Form18"),
    Named<TLabel>("Form18", "frm18_lblTCP"),
    Named<TCustomForm>("Form29"),
    Named<TLabel>("Form29", "frm29_lblTCP"),
});

TCustomForm* Fenster(int Aufrufer) {
  if (Aufrufer == kLokalePcs) return Formular("Form18");
  if (Aufrufer == kRessourcen) return Formular("Form29");
  return Program() ? Program()->Window() : nullptr;
}

}  // namespace

String IpAdresse(const String& Host, bool Melden) {
  const std::vector<String> a = net::GetBrowser().Ipv4Addresses(Host);
  if (!a.empty()) return LowerCase(a.front());
  if (Melden) ShowMessage("IP_Adresse kann nicht ermittelt werden!?\r\rComputer: " + Host);
  return "";
}

// A leading "-" would make the command read the target as an option. The loop takes unsigned char
// because isalnum is undefined for negative values.
bool ZielGueltig(const String& Ziel) {
  if (Ziel.empty() || Ziel[0] == '-') return false;
  for (unsigned char c : Ziel)
    if (!std::isalnum(c) && c != '.' && c != '-' && c != '_' && c != ':') return false;
  return true;
}

std::vector<String> Befehl(int Nr, const String& Ziel) {
  switch (Nr) {
    case 1: return {"ping", "-c", "4", Ziel};
    case 2: return {"ip", "address"};
    case 3: return {"ss", "-tuna"};
    case 4: return {"tracepath", Ziel};
    case 5: return {"nmblookup", "-A", Ziel};
    case 6: return {"findmnt", "-t", "cifs,smb3,nfs,nfs4"};
    case 7: return {"ip", "neigh"};
    case 8: return {"nmblookup", "-S", Ziel};  // the name, then its node status with the adapter address
    default: return {};
  }
}

bool MacAbfrage(const String& Name, const String& Datei) {
  // Deleted before the name is checked, so a rejected name leaves no output of an earlier query
  // behind either.
  if (FileExists(Datei)) DeleteFile(Datei);
  if (!ZielGueltig(Name)) return false;
  SpawnRequest req;
  req.Argv = Befehl(8, Name);
  req.Wait = true;
  req.TimeoutMs = kZeitlimitMs;
  req.Capture = OutputCapture::ToFile;
  req.OutputFile = Datei;
  return GetLauncher().Spawn(req).Started;
}

String Netzfunktionen(int Nr, int AusgabeDatei, const String& Ziel, int Aufrufer) {
  TCustomForm* f = Fenster(Aufrufer);
  String ziel = Ziel;
  // For the two lists the label's text replaces `Ziel`; the argument counts only when the label is
  // not found.
  if (Aufrufer == kLokalePcs || Aufrufer == kRessourcen) {
    const char* label = Aufrufer == kLokalePcs ? "frm18_lblTCP" : "frm29_lblTCP";
    if (auto* l = Element<TLabel>(f, label)) ziel = Trim(l->Caption());
  }
  const bool mitZiel = Nr == 1 || Nr == 4 || Nr == 5 || Nr == 8 || Nr == 9;
  // A target under five characters, such as "10.1", ends the call without a message.
  if (mitZiel && (!ZielGueltig(ziel) || ziel.size() < 5 || ziel == "0.0.0.0")) return "";
  const std::vector<String> argv = Befehl(Nr, mitZiel ? ziel : String());
  if (argv.empty()) return "";
  if (f) f->Enabled = false;
  const String datei = (Program() ? Program()->zTempPfad : String()) + "Netzdaten.txt";
  if (FileExists(datei)) DeleteFile(datei);
  SpawnRequest req;
  req.Argv = argv;
  req.Wait = true;
  req.TimeoutMs = kZeitlimitMs;
  req.Capture = AusgabeDatei ? OutputCapture::ToFile : OutputCapture::None;
  req.OutputFile = datei;
  const SpawnResult r = GetLauncher().Spawn(req);
  // Enabled again before a failed start is reported, so the window is usable once the message is
  // closed.
  if (f) f->Enabled = true;
  if (!r.Started) {
    String zeile;
    for (const String& a : argv) zeile += (zeile.empty() ? "" : " ") + a;
    ShowMessage("Fehler beim Starten vom Programm!\r\r=>" + zeile);
    return "";
  }
  // Every path returns ""; the result reaches the user through the opened file.
  if (AusgabeDatei) GetLauncher().OpenDocument(datei);
  return "";
}

void NetzMenue(int Aufrufer) {
  TCustomForm* haupt = Program() ? Program()->Window() : nullptr;
  auto* m = Element<TMenuItem>(haupt, "frm1_MenuNetze_Funktionen");
  if (!m) return;
  // Set before the handler runs, so the caller code is already there when it does.
  m->Tag = Aufrufer;
  if (m->OnClick) m->OnClick(m);
}

}  // namespace netzwerk
