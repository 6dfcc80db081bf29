// The program update: installing from the update folder, the online check and the downloads.
#include "app/network/clients/programmupdate.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/zeitstempel.h"
#include "app/network/clients/klienten.h"
#include "app/network/host.h"
#include "app/reports/journal.h"
#include "app/reports/programmzugriff.h"
#include "common/updatedatei.h"
#include "common/zielordner.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

namespace update {

namespace {

using kit::FT;

const char* const kListe = "update_kx6.txt";

size_t Schreiben(char* daten, size_t groesse, size_t anzahl, void* ziel) {
  return std::fwrite(daten, groesse, anzahl, static_cast<std::FILE*>(ziel));
}

std::unique_ptr<Uebertragung>& TransportZeiger() {
  static std::unique_ptr<Uebertragung> t;
  return t;
}

std::vector<String> DateiZeilen(const String& Pfad) { return klienten::Zeilen(LoadFileData(Pfad)); }

// The file's date part of its last write (UTC), and a server date "dd.mm.yyyy".
int Tag(TDateTime t) { return static_cast<int>(std::floor(t)); }
bool ServerDatum(const String& text, int& tag) { return updatedatei::DatumTag(text, tag); }

bool ListeVorhanden(const String& pfad) {
  if (FileExists(pfad)) return true;
  Application->MessageBox("Automatisches Update nicht möglich, da Inhaltsdatei fehlt!?\r\r=> " + pfad, "Information",
                          MB_OK | MB_ICONINFORMATION);
  return false;
}

String VersionsName(const ProgramWindow& p) { return StringReplace(p.zProgTitel, " ", "_", rfReplaceAll); }

// With the installation's key a file's signed release date is its date once installed, so that the
// check (type 5) and the next installation compare the server's dates with it.
timespec TagZeit(int tag) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(tag - 25569) * 86400 + 43200;
  return t;
}

bool Installieren(ProgramWindow& p, const std::vector<String>& liste) {
  int anzahl = 0;
  const updatedatei::Schluessel schluessel = updatedatei::SchluesselLesen(p.zProgPfad);
  const bool signiert = schluessel.stand == updatedatei::Schluessel::Stand::Gueltig;
  const zielordner::Ziel programm(p.zProgPfad);
  for (const String& zeile : liste) {
    const String name = FT(1, zeile);
    const String unter = FT(3, zeile);
    if (name.empty() || SameText(name, p.zExeName)) continue;
    const String quelle = p.zUpdatePfad + name;
    if (!FileExists(quelle)) continue;
    if (!NameZulaessig(name, unter)) {
      StatusFehler("Updatedatei übergangen (unzulässiger Pfad): " + unter + name);
      continue;
    }
    // The bytes that passed the check are the bytes installed; the file is read once. A signature
    // binds them to this place and names their release date.
    updatedatei::Datei datei;
    String grund;
    if (!updatedatei::Lesen(p.zUpdatePfad, name, updatedatei::Ort(unter, name), schluessel, datei, grund)) {
      StatusFehler("Updatedatei übergangen (" + grund + "): " + quelle);
      continue;
    }
    timespec geaendert = datei.geaendert;
    if (signiert) {
      int tag = 0;
      if (!updatedatei::DatumTag(datei.version, tag)) {
        StatusFehler("Updatedatei übergangen (Signatur ohne Datum): " + quelle);
        continue;
      }
      const String ziel = p.zProgPfad + unter + name;
      if (FileExists(ziel) && tag < Tag(FileLastWriteUtc(ziel))) {
        StatusFehler("Updatedatei übergangen (ältere Version): " + quelle);
        continue;
      }
      geaendert = TagZeit(tag);
    }
    // Below the program folder no link is followed; nobody else may write the installed file.
    zielordner::Fehler fehler;
    if (!programm.Schreiben(unter + name, datei.daten, (datei.modus & 0755) | S_IWUSR, &geaendert, true, fehler)) {
      if (fehler.art == zielordner::Fehler::Art::Link)
        StatusFehler("Updatedatei übergangen (" + fehler.Text() + "): " + quelle);
      continue;
    }
    DeleteFile(quelle);
    if (FileExists(quelle + ".sig")) DeleteFile(quelle + ".sig");
    ++anzahl;
  }
  if (anzahl == 0) return true;
  TIniFile ini(p.zKundeIni);
  ini.WriteString("Kunde", "Datum", ZeitStempel(12, ""));
  ini.WriteString("Kunde", "UpdatePfad", p.zUpdatePfad);
  ini.WriteBool("Kunde", "Update", true);
  if (NetzHost* h = Netzhost()) h->NetzKundeninfoNeu();
  BerichtFunktion(3, 1, "Programmupdate (Anzahl: " + IntToStr(anzahl) + ")");
  Application->MessageBox(
      "Update eingespielt.\r\rAnzahl Files: " + IntToStr(anzahl) + "\r\rUpdateordner:\r" + p.zUpdatePfad,
      "Automatisches Update - Subfiles", MB_OK | MB_ICONINFORMATION);
  return true;
}

bool Pruefen(ProgramWindow& p, const Server& s) {
  const String name = VersionsName(p) + "_Versionsinfo.txt";
  const String lokal = p.zProgPfad + VersionsName(p) + "_Versionsinfo_Web.txt";
  if (FileExists(lokal)) DeleteFile(lokal);
  String fehler;
  const bool geladen = s.Gueltig && LadenGeprueft(s, name, lokal, fehler, false);
  Application->ProcessMessages();
  if (!geladen || !FileExists(lokal)) {
    Application->MessageBox(
        "Die Prüfung auf Updates im Web konnte nicht durchgeführt werden!?\r\r"
        "Für einzelne Dateiupdates benutzen Sie das manuelle Update im\rMenü Hilfe oder deaktivieren Sie in den "
        "Optionen Programmstart die\rOption 'Auf Updates im Web prüfen'.\r\rUpdate Ordner:     \r" +
            p.zUpdatePfad + "\r\rUpdate Webadresse: \r" + s.Adresse + name,
        "Sicherheitsabfrage", MB_OK | MB_ICONQUESTION);
    return false;
  }
  const std::vector<String> zeilen = DateiZeilen(lokal);
  String liste = "|";
  bool neu = false;
  BalkenAnzeige(0, static_cast<int>(zeilen.size()), 5, "Auf Update wird geprüft");
  const String laufend = DateiPipe(1, p.iVersion + 1, p.zVersionen, "!!");
  for (size_t i = 1; i < zeilen.size() && !zeilen[i].empty(); ++i) {
    BalkenAnzeige(1, static_cast<int>(i), 0, "");
    const String satz = zeilen[i];
    const String datei = LowerCase(FT(1, satz));
    if (!NameZulaessig(datei)) continue;
    const String pfad = (datei.find("optionen_") != String::npos ? p.zKonfigPfad : p.zProgPfad) + datei;
    if (SameText(datei, p.zExeName)) {
      const String server = FT(2, satz);
      if (VersionZahl(laufend) < VersionZahl(server)) {
        liste += datei + "\t " + laufend + " -> V" + server + "|";
        neu = true;
      }
      continue;
    }
    int serverTag = 0;
    if (!FileExists(pfad) || !ServerDatum(FT(3, satz), serverTag)) continue;
    const int lokalTag = Tag(FileLastWriteUtc(pfad));
    if (lokalTag < serverTag) {
      liste += datei + "\t " + FormatDateTime("dd.mm.yyyy", lokalTag) + " -> " + FT(3, satz) + "|";
      neu = true;
    }
  }
  BalkenAnzeige(2, 0, 0, "");
  if (NetzHost* h = Netzhost()) h->NetzUpdatelisteSetzen(liste, neu);
  return neu;
}

void Herunterladen(ProgramWindow& p, const Server& s, const std::vector<String>& liste, int typ) {
  NetzHost* h = Netzhost();
  const String angekuendigt = LowerCase(h ? h->NetzUpdateliste() : String());
  TStatusBar* bar = p.StatusBar();
  const String panel0 = bar ? bar->Panels->Items[0]->Text : String();
  if (h) h->NetzInfotafel("Starte  Vorgang...");
  BalkenAnzeige(0, static_cast<int>(liste.size()), 5, "Autom. Update läuft");
  TForm* fenster = p.Window();
  fenster->Cursor = crHourGlass;
  fenster->Enabled = false;
  fenster->Repaint();
  int i = 0;
  for (const String& zeile : liste) {
    BalkenAnzeige(1, ++i, 0, "");
    const String name = FT(1, zeile);
    if (name.empty()) continue;
    if (typ == 4 && angekuendigt.find("|" + LowerCase(name) + "\t") == String::npos) continue;
    if (!NameZulaessig(name)) {
      StatusFehler("Updatedatei übergangen (unzulässiger Name): " + name);
      continue;
    }
    const String adresse = s.Adresse + name;
    if (h) h->NetzInfotafel("Lade URL: " + adresse);
    if (bar) {
      bar->Panels->Items[0]->Text = " * Lade URL " + adresse;
      bar->Repaint();
    }
    Application->ProcessMessages();
    String fehler;
    if (!LadenGeprueft(s, name, p.zUpdatePfad + name, fehler, true, FT(3, zeile))) StatusFehler(fehler);
  }
  BalkenAnzeige(2, 0, 0, "");
  if (bar) bar->Panels->Items[0]->Text = panel0;
  if (h) h->NetzInfotafel("");
  fenster->Cursor = crDefault;
  fenster->Enabled = true;
  fenster->Repaint();
  Screen->Cursor = crDefault;
  if (bar) {
    bar->Panels->Items[0]->Text = " Automatisches Update beendet.";
    bar->Repaint();
  }
  GetLauncher().OpenDocument(p.zUpdatePfad);
  if (h) h->NetzUpdatelisteSetzen("", false);
  ShowMessage("Nach einem Programmneustart werden die Dateien automatisch upgedatet.");
}

}  // namespace

bool CurlUebertragung::Laden(const String& Adresse, const String& Datei, String& Fehler) {
  if (Adresse.compare(0, 8, "https://") != 0) {
    Fehler = "Nur HTTPS-Adressen werden geladen: " + Adresse;
    return false;
  }
  std::FILE* out = std::fopen(ToSystemPath(Datei).c_str(), "wb");
  if (!out) {
    Fehler = "Datei kann nicht erstellt werden: " + Datei;
    return false;
  }
  CURL* c = curl_easy_init();
  if (!c) {
    std::fclose(out);
    Fehler = "Download nicht möglich";
    return false;
  }
  char puffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_URL, Adresse.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca_.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, ToSystemPath(ca_).c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 600L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, puffer);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Schreiben);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, out);
  const CURLcode rc = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(c);
  const bool geschlossen = std::fclose(out) == 0;
  if (rc != CURLE_OK) {
    Fehler = "Download fehlgeschlagen: " + Adresse + " (" +
             (puffer[0] ? String(puffer) : String(curl_easy_strerror(rc))) + ")";
    return false;
  }
  if (status != 200 || !geschlossen) {
    Fehler = "Download fehlgeschlagen: " + Adresse + " (Status " + IntToStr(status) + ")";
    return false;
  }
  return true;
}

Uebertragung& Transport() {
  if (!TransportZeiger()) TransportZeiger() = std::make_unique<CurlUebertragung>();
  return *TransportZeiger();
}
void SetTransport(std::unique_ptr<Uebertragung> T) { TransportZeiger() = std::move(T); }

Server ServerLesen(const String& ProgPfad) {
  Server s;
  const String datei = ProgPfad + "Updateserver.ini";
  if (!FileExists(datei)) return s;
  TIniFile ini(datei);
  s.Adresse = Trim(ini.ReadString("Updateserver", "Adresse", ""));
  const updatedatei::Schluessel schluessel =
      updatedatei::SchluesselAusText(ini.ReadString("Updateserver", "Schluessel", ""));
  std::copy(schluessel.bytes, schluessel.bytes + sizeof s.Schluessel, s.Schluessel);
  const bool gueltig = schluessel.stand == updatedatei::Schluessel::Stand::Gueltig;
  if (!s.Adresse.empty() && s.Adresse.back() != '/') s.Adresse += "/";
  s.Gueltig = gueltig && s.Adresse.compare(0, 8, "https://") == 0;
  return s;
}

long long VersionZahl(const String& Version) { return updatedatei::VersionZahl(Version); }

bool NameZulaessig(const String& Name, const String& Unterordner) {
  if (Name.empty() || Name == "." || Name == ".." || Name.find_first_of("/\\:") != String::npos) return false;
  if (Unterordner.empty()) return true;
  if (Unterordner[0] == '/' || Unterordner[0] == '\\' || Unterordner.find(':') != String::npos) return false;
  // Every part of the subfolder must be a plain name.
  String teil;
  for (char c : Unterordner + "\\") {
    if (c == '/' || c == '\\') {
      if (teil == "..") return false;
      teil.clear();
    } else {
      teil += c;
    }
  }
  return true;
}

bool LadenGeprueft(const Server& S, const String& Name, const String& Ziel, String& Fehler, bool SignaturBehalten,
                   const String& Unterordner) {
  if (!S.Gueltig || !NameZulaessig(Name)) {
    Fehler = "Download nicht möglich: " + Name;
    return false;
  }
  const String temp = Ziel + ".download~";
  const String sig = Ziel + ".sig~";
  auto aufraeumen = [&] {
    DeleteFile(temp);
    DeleteFile(sig);
  };
  bool gut =
      Transport().Laden(S.Adresse + Name, temp, Fehler) && Transport().Laden(S.Adresse + Name + ".sig", sig, Fehler);
  if (gut) {
    // The same message as the installation checks: the bytes bound to their place.
    std::string daten, signatur;
    String version, grund = "Signatur ungültig";
    gut = ReadFileData(temp, daten, nullptr, PictureReadLimit()) == TFileReadResult::Ok &&
          ReadFileData(sig, signatur, nullptr, 4096) == TFileReadResult::Ok &&
          updatedatei::SignaturPruefen(daten, signatur, updatedatei::Ort(Unterordner, Name), S.Schluessel, version,
                                       grund);
    if (!gut) Fehler = grund + ", Datei verworfen: " + S.Adresse + Name;
  }
  if (gut) {
    // The signature goes first: a file never lies there without the signature that the
    // installation checks again.
    if (FileExists(Ziel)) DeleteFile(Ziel);
    if (SignaturBehalten) {
      if (FileExists(Ziel + ".sig")) DeleteFile(Ziel + ".sig");
      gut = RenameFile(sig, Ziel + ".sig");
    }
    gut = gut && RenameFile(temp, Ziel);
    if (!gut) Fehler = "Datei kann nicht abgelegt werden: " + Ziel;
  }
  aufraeumen();
  return gut;
}

bool ProgrammUpdate(int Typ, bool Start) {
  ProgramWindow* p = Program();
  if (!p) return false;
  try {
    const String listenPfad = p->zProgPfad + kListe;
    const Server server = ServerLesen(p->zProgPfad);
    // Without an update server of the installation the start skips the check.
    if (Start && Typ == 5 && !server.Gueltig) return false;
    // The start's installation and check pass over a missing list quietly; the menu's calls say so.
    if (Start && !FileExists(listenPfad)) return false;
    if (!ListeVorhanden(listenPfad)) return false;
    Screen->Cursor = crHourGlass;
    const std::vector<String> liste = DateiZeilen(listenPfad);
    bool ergebnis = false;
    switch (Typ) {
      case 1: ergebnis = Installieren(*p, liste); break;
      case 5: ergebnis = Pruefen(*p, server); break;
      case 3:
      case 4:
        if (Typ == 3 && !kit::Frage("Wollen Sie das automatische Update (Internet) jetzt starten?\r\r"
                                    "Es werden dabei alle relevanten Dateien unabhängig von der\raktuellen Version "
                                    "ausgetauscht.\r\rVersionsinformationen finden Sie im Internet im "
                                    "Downloadbereich.\r\rFür einzelne Dateiupdates benutzen Sie das manuelle Update "
                                    "im\rMenü Hilfe oder aktivieren Sie in den Optionen Programmstart die\rOption "
                                    "'Auf Updates im Web prüfen'.\r\rUpdateordner:\r" +
                                        p->zUpdatePfad,
                                    "Sicherheitsabfrage", MB_ICONQUESTION, false))
          break;
        if (!server.Gueltig) {
          Application->MessageBox("Automatisches Update nicht möglich, da kein Updateserver eingerichtet ist!?\r\r=> " +
                                      p->zProgPfad + "Updateserver.ini",
                                  "Information", MB_OK | MB_ICONINFORMATION);
          break;
        }
        Herunterladen(*p, server, liste, Typ);
        break;
      default: break;
    }
    Screen->Cursor = crDefault;
    return ergebnis;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    BalkenAnzeige(2, 0, 0, "");
    Application->MessageBox(e.what(), "Funktionen::ProgrammUpdate()", MB_OK);
    return false;
  }
}

}  // namespace update
