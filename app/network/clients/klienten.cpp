// The client thread's cycle: client count, message delivery and incoming messages.
#include "app/network/clients/klienten.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/foundation/importtext.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

namespace klienten {

namespace {
const char* const kAusgang = "Client_Message_Ausgang.dat";
const char* const kEingang = "  Client_Message_Eingang.dat";
// The incoming file is written under this name first; no mask of the cycle matches it.
const char* const kNeu = ".neu";
}  // namespace

std::vector<String> Dateizugriff::Liste(const String& Maske) {
  std::vector<String> namen;
  TSearchRec sr;
  if (FindFirst(Maske, faAnyFile & ~faDirectory, sr) == 0) {
    do namen.push_back(sr.Name);
    while (FindNext(sr) == 0);
  }
  FindClose(sr);
  return namen;
}
bool Dateizugriff::Existiert(const String& Pfad) { return FileExists(Pfad); }
std::string Dateizugriff::Lesen(const String& Pfad) { return LoadFileData(Pfad); }
void Dateizugriff::Schreiben(const String& Pfad, const std::string& Daten) { WriteFileData(Pfad, Daten); }
bool Dateizugriff::Umbenennen(const String& Alt, const String& Neu) { return RenameFile(Alt, Neu); }
bool Dateizugriff::Loeschen(const String& Pfad) { return DeleteFile(Pfad); }

bool IstHostname(const String& Name) {
  if (Name.empty()) return false;
  for (unsigned char c : Name)
    if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') return false;
  return true;
}

namespace {
Namensliste Auflisten(Dateizugriff& D, const String& Maske) {
  Namensliste l;
  for (const String& n : D.Liste(Maske)) {
    if (n.size() <= 2) continue;
    l.zNamen += n + "|";
    ++l.iAnzahl;
  }
  return l;
}
}  // namespace

Namensliste ClientNamen(Dateizugriff& D, const String& KonfigPfad) {
  Namensliste l;
  for (const String& n : D.Liste(KonfigPfad + "client_*.dat")) {
    if (n.size() <= 2) continue;
    l.zNamen += n.substr(7, n.size() > 11 ? n.size() - 11 : 0) + "|";
    ++l.iAnzahl;
  }
  return l;
}

Namensliste Ausgangsdateien(Dateizugriff& D, const String& MessagePfad) {
  return Auflisten(D, MessagePfad + "* " + kAusgang);
}

Namensliste Eingangsdateien(Dateizugriff& D, const String& MessagePfad, const String& PCName) {
  return Auflisten(D, MessagePfad + "* zu " + PCName + " *" + kEingang);
}

String Eingangsname(const String& ZeitStempel9, const String& Zusteller, const String& Empfaenger, int n) {
  return ZeitStempel9 + " " + Zusteller + " zu " + Empfaenger + "  ID" + Format("%4.4d", n) + kEingang;
}

void ZeileLesen(const String& Zeile, String& Bezeichnung, String& Wert) {
  const String satz = "|" + Trim(StringReplace(Zeile, ": ", "|", rfReplaceAll)) + "|";
  Bezeichnung = Trim(DateiPipe(1, 1, satz, ""));
  Wert = Trim(DateiPipe(1, 2, satz, ""));
}

String Meldungstext(const std::vector<String>& Zeilen) {
  String text;
  auto zeile = [&](int i, const char* ende) {
    String b, w;
    ZeileLesen(Zeilen.at(i), b, w);
    text += b + "\t: " + w + ende;
  };
  zeile(0, "\r");
  zeile(1, "\r");
  zeile(2, "\r\r");
  zeile(4, "\r");
  return text;
}

std::vector<String> Zeilen(const std::string& Text) { return TextZeilen(Text); }

String Zusteller(const String& Eingangsname) {
  // "yyyy-mm-dd hh-nn-ss-zzz " is 24 characters.
  if (Eingangsname.size() < 24) return "";
  const size_t zu = Eingangsname.find(" zu ", 24);
  return zu == String::npos ? "" : Eingangsname.substr(24, zu - 24);
}

int Zustellen(Dateizugriff& D, const Vorgaben& V, const Namensliste& Ausgang, const std::function<String()>& Zeit) {
  int zugestellt = 0;
  for (int n = 1; n <= Ausgang.iAnzahl; ++n) {
    const String name = DateiPipe(1, n, Ausgang.zNamen, "");
    const String pfad = V.zMessagePfad + name;
    if (name.empty() || !D.Existiert(pfad)) continue;
    const std::string daten = D.Lesen(pfad);
    const std::vector<String> z = Zeilen(daten);
    String b, empfaenger;
    if (z.size() >= 6) ZeileLesen(z[5], b, empfaenger);
    if (z.size() < 6 || !IstHostname(empfaenger)) {
      D.Umbenennen(pfad, pfad + ".defekt");
      continue;
    }
    const String ziel = V.zMessagePfad + Eingangsname(Zeit(), V.zPCName, empfaenger, n);
    D.Schreiben(ziel + kNeu, daten);
    if (!D.Umbenennen(ziel + kNeu, ziel)) {
      D.Loeschen(ziel + kNeu);
      throw Exception("Die Meldung kann nicht zugestellt werden: " + ziel);
    }
    D.Loeschen(pfad);
    ++zugestellt;
  }
  return zugestellt;
}

Eingang EingangLesen(Dateizugriff& D, const String& Pfad, const Namensliste& Clients, String& Text) {
  if (!D.Existiert(Pfad)) return Eingang::Fehlt;
  const std::vector<String> z = Zeilen(D.Lesen(Pfad));
  if (z.size() < 5) return Eingang::Defekt;
  const size_t trenner = Pfad.find_last_of("/\\");
  const String zusteller = LowerCase(Zusteller(trenner == String::npos ? Pfad : Pfad.substr(trenner + 1)));
  if (!IstHostname(zusteller) || LowerCase(Clients.zNamen).find("|" + zusteller + "|") == String::npos)
    return Eingang::Abgewiesen;
  Text = Meldungstext(z);
  return Eingang::Zeigen;
}

bool PrioritaetSetzen(int iPrioritaet) {
  if (iPrioritaet >= 3 && iPrioritaet <= 6) return true;  // raising needs privileges: normal
  if (iPrioritaet == 1 || iPrioritaet == 2) {
    const int ziel = iPrioritaet == 1 ? 10 : 5;
    errno = 0;
    const int jetzt = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    if (errno == 0 && jetzt >= ziel) return true;
    return setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), ziel) == 0;
  }
  sched_param p{};
  p.sched_priority = 0;
  return sched_setscheduler(0, SCHED_IDLE, &p) == 0;
}

}  // namespace klienten

using namespace klienten;

ThreadClients::ThreadClients(const Vorgaben& V, Rueckmeldung R, std::shared_ptr<Dateizugriff> D)
    : TThread(false), v_(V), r_(std::move(R)), d_(D ? std::move(D) : std::make_shared<Dateizugriff>()) {
  v_.zPCName = LowerCase(v_.zPCName);
}

void ThreadClients::Fehler(const char* Caption, const std::exception& e, bool Immer) {
  if (Immer || v_.oDebug) MessageBox(nullptr, e.what(), Caption, MB_OK);
}

void ThreadClients::Execute() {
  try {
    PrioritaetSetzen(v_.iPrioritaet);
    PC_Clienten();
    if (!Terminated) {
      MsgSenden(2);
      if (iAusgangAnz > 0 && zClientNamen.size() > 2) MsgSenden(3);
      MsgSenden(1);
      if (iEingangAnz > 0) MsgSenden(4);
    }
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
  }
  // The next cycle is timed from the end of this one; a cycle asked to end by the closing window
  // leaves the timer off.
  if (r_.Fertig)
    Synchronize([this] {
      if (!Terminated) r_.Fertig();
    });
}

void ThreadClients::PC_Clienten() {
  iClientAnz = 0;
  zClientNamen = "|";
  if (Terminated) return;
  try {
    const Namensliste l = ClientNamen(*d_, v_.zKonfigPfad);
    iClientAnz = l.iAnzahl;
    zClientNamen = l.zNamen;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Fehler("TThreadClients::PC_Clienten(()", e, true);
    return;
  }
  if (!r_.StatusBar) return;
  Synchronize([this] {
    try {
      r_.StatusBar(iClientAnz);
    } catch (const vcl::EHeadlessScript&) {
      throw;
    } catch (const std::exception& e) {
      Application->MessageBox(e.what(), "ThreadClients::StatusBar()", MB_OK);
    }
  });
}

void ThreadClients::MsgSenden(int Art) {
  if (Terminated) return;
  try {
    switch (Art) {
      case 1: {
        iEingangAnz = 0;
        zEingangDateien = "|";
        const Namensliste l = Eingangsdateien(*d_, v_.zMessagePfad, v_.zPCName);
        iEingangAnz = l.iAnzahl;
        zEingangDateien = l.zNamen;
        break;
      }
      case 2: {
        iAusgangAnz = 0;
        zAusgangDateien = "|";
        const Namensliste l = Ausgangsdateien(*d_, v_.zMessagePfad);
        iAusgangAnz = l.iAnzahl;
        zAusgangDateien = l.zNamen;
        break;
      }
      case 3: {
        Namensliste l;
        l.zNamen = zAusgangDateien;
        l.iAnzahl = iAusgangAnz;
        Zustellen(*d_, v_, l, [] { return ZeitStempel(9, "!!"); });
        break;
      }
      case 4: {
        Namensliste clients;
        clients.zNamen = zClientNamen;
        clients.iAnzahl = iClientAnz;
        for (int n = 1; n <= iEingangAnz && !Terminated; ++n) {
          const String name = DateiPipe(1, n, zEingangDateien, "");
          if (name.empty()) continue;
          const String pfad = v_.zMessagePfad + name;
          String text;
          switch (EingangLesen(*d_, pfad, clients, text)) {
            case Eingang::Fehlt: continue;
            case Eingang::Defekt: d_->Umbenennen(pfad, pfad + ".defekt"); continue;
            case Eingang::Abgewiesen: d_->Umbenennen(pfad, pfad + ".abgewiesen"); continue;
            case Eingang::Zeigen: break;
          }
          if (r_.Eingangsmeldung) Synchronize([&] { r_.Eingangsmeldung(text); });
          if (d_->Existiert(pfad)) d_->Loeschen(pfad);
        }
        break;
      }
      default: break;
    }
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Fehler("TThreadClients::MsgSenden()", e, false);
  }
}
