#include "app/scanner/clientdatei.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <exception>

#include "app/foundation/byname.h"
#include "app/foundation/clienten.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"

namespace scanner {

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("scanner/clientdatei.cpp", {
    Named<TLabel>("Form1", "frm1_lblComputer"),
    Named<TLabel>("Form1", "frm1_lblPCName"),
    Named<TLabel>("Form1", "frm1_lblIP"),
});
// clang-format on

// The label of the last line: what tells the scanner's file from the main program's.
const char* const kLetzteMarke = "|Client IpAdr.|";

TIPAdresseProvider& Anbieter() {
  static TIPAdresseProvider anbieter;
  return anbieter;
}

String SystemAdresse() {
  String adresse = "127.0.0.1";
  ifaddrs* liste = nullptr;
  if (getifaddrs(&liste) != 0) return adresse;
  for (ifaddrs* a = liste; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    if (!(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
      adresse = text;
      break;
    }
  }
  freeifaddrs(liste);
  return adresse;
}

void Beschriften(ProgramWindow* f, const String& name, const String& adresse) {
  if (!f) return;
  TForm* w = f->Window();
  if (auto* l = Element<TLabel>(w, "frm1_lblComputer")) l->Caption = "Computer: " + name + "  (" + adresse + ")";
  if (auto* l = Element<TLabel>(w, "frm1_lblPCName")) l->Caption = name;
  if (auto* l = Element<TLabel>(w, "frm1_lblIP")) l->Caption = adresse;
}

struct Werte {
  String name, benutzer, online, version, pfad, adresse;
};

Werte EigeneWerte(ProgramWindow* f, const String& name, const String& adresse) {
  return {name,
          DateiPipe(1, 1, f->zAktBenutzer, "!!"),
          f->OnlineSince(),
          DateiPipe(1, f->iVersion + 1, f->zVersionen, "!!"),
          f->zProgPfad,
          adresse};
}

String Datensatz(const Werte& w) {
  return "|" + w.name + "|" + w.benutzer + "|" + w.online + "|" + w.version + "|0|" + w.pfad + "||" + w.adresse + "||";
}

String Dateipfad(const ProgramWindow* f, const String& name) {
  return SafeFileNameInFolder(f->zKonfigPfad, "Client_" + name + ".dat");
}

String Schreiben(ProgramWindow* f, const String& name, const String& adresse) {
  const Werte w = EigeneWerte(f, name, adresse);
  TStringList zeilen;
  zeilen.Add(Datensatz(w));
  zeilen.Add("|Client       |" + w.name + "|");
  zeilen.Add("|Aktiver User |" + w.benutzer + "|");
  zeilen.Add("|Online seit  |" + w.online + "|");
  zeilen.Add("|Programm Ver.|" + w.version + "|");
  zeilen.Add("|Beobachter?  |0|");
  zeilen.Add("|Clientpfad   |" + w.pfad + "|");
  zeilen.Add(kLetzteMarke + w.adresse + "|");
  // Replaced as a whole: a workstation counting the clients meanwhile reads the old or the new file.
  const String pfad = Dateipfad(f, name);
  ReplaceFileData(pfad, zeilen.GetTextStr());
  return pfad;
}

}  // namespace

void SetIPAdresseProvider(TIPAdresseProvider Provider) { Anbieter() = std::move(Provider); }

String IPAdresse() {
  const auto& a = Anbieter();
  return a ? a() : SystemAdresse();
}

String Clienten(int Modus, int Reserviert, const String& Text, TStrings* Liste) {
  (void)Reserviert;
  (void)Text;
  String ergebnis;
  // Counting and listing report their own failures under the same caption.
  RunGuarded(
      "FunktionAllgemein: Clienten()",
      [&] {
        ProgramWindow* f = Program();
        const String name = ::Clienten(0);
        const String adresse = IPAdresse();
        Beschriften(f, name, adresse);
        if (Modus == 0) {
          ergebnis = name;
        } else if (Modus == 1) {
          if (!f) throw Exception("Clienten: kein Hauptfenster");
          ergebnis = Schreiben(f, name, adresse);
        } else if (Modus == 2 || Modus == 3) {
          ergebnis = ::Clienten(Modus, Liste);
        }
      },
      MB_OK);
  return ergebnis;
}

bool ClientdateiEntfernen() {
  ProgramWindow* f = Program();
  if (!f) return false;
  const String name = ::Clienten(0);
  const String pfad = Dateipfad(f, name);
  std::string daten;
  if (ReadFileData(pfad, daten) != TFileReadResult::Ok) return false;
  TStringList datei;
  datei.Text = daten;
  if (datei.Count < 8 || Pos(kLetzteMarke, datei.Get(7)) != 1) return false;
  const String satz = datei.Get(0);
  const Werte w = EigeneWerte(f, name, String());
  if (DateiPipe(1, 3, satz, "") != w.online || DateiPipe(1, 4, satz, "") != w.version ||
      DateiPipe(1, 6, satz, "") != w.pfad)
    return false;
  return DeleteFile(pfad);
}

}  // namespace scanner
