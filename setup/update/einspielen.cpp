#include "setup/update/einspielen.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "common/zielordner.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"

namespace updatekx6 {

namespace {

const char* const kEinstellungen = "Kunde/kunde.ini";

// The version the signature kept beside the installed program names, when it verifies for the
// program's bytes; empty when there is none (an installation by the setup).
String InstallierteVersion(const Pfade& pfade) {
  if (pfade.schluessel.stand != updatedatei::Schluessel::Stand::Gueltig) return String();
  std::string sig, programm;
  if (ReadFileData(pfade.programmOrdner + kSignaturDatei, sig, nullptr, 4096) != TFileReadResult::Ok ||
      ReadFileData(pfade.ziel, programm, nullptr, PictureReadLimit()) != TFileReadResult::Ok)
    return String();
  String version, grund;
  return updatedatei::SignaturPruefen(programm, sig, updatedatei::Ort("", kProgrammDatei), pfade.schluessel.bytes,
                                      version, grund)
             ? version
             : String();
}

std::function<void(Schritt)>& Haken() {
  static std::function<void(Schritt)> haken;
  return haken;
}

void Erreicht(Schritt s) {
  if (Haken()) Haken()(s);
}

// A descriptor closed on every way out.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

// Writes `daten` into the new file `nach` (which must not exist) and flushes it to the disk.
bool DatenSchreiben(const std::string& daten, const std::string& nach) {
  Fd out(::open(nach.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700));
  if (out.fd < 0) return false;
  return WriteAll(out.fd, daten.data(), daten.size()) && ::fsync(out.fd) == 0;
}

// Copies `von` into the new file `nach` (which must not exist) and flushes it to the disk.
bool KopieSchreiben(const std::string& von, const std::string& nach) {
  Fd in(::open(von.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.fd < 0) return false;
  Fd out(::open(nach.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700));
  if (out.fd < 0) return false;
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in.fd, buf, sizeof buf);
    if (n < 0) return false;
    if (n == 0) break;
    if (!WriteAll(out.fd, buf, static_cast<size_t>(n))) return false;
  }
  return ::fsync(out.fd) == 0;
}

// Flushes a folder, so that renames in it survive a power loss.
void OrdnerSichern(const std::string& ordner) {
  Fd d(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.fd >= 0) ::fsync(d.fd);
}

// True when the file holds exactly `daten`.
bool Gleich(const std::string& daten, const std::string& datei) {
  struct stat st;
  if (::stat(datei.c_str(), &st) != 0 || st.st_size != static_cast<off_t>(daten.size())) return false;
  unsigned char h[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(h, reinterpret_cast<const unsigned char*>(daten.data()), daten.size());
  std::string hd;
  return DateiPruefsumme(FromSystemPath(datei), hd) && hd == std::string(reinterpret_cast<const char*>(h), sizeof h);
}

}  // namespace

void SetSchrittHakenForTests(std::function<void(Schritt)> haken) { Haken() = std::move(haken); }

Pfade PfadeErmitteln(const String& programmOrdner) {
  Pfade p;
  p.programmOrdner = IncludeTrailingPathDelimiter(programmOrdner);
  p.einstellungen = p.programmOrdner + kEinstellungen;
  String ordner;
  try {
    // Read through no link: a Kunde folder linked elsewhere would name another update folder.
    zielordner::Gehalten gehalten;
    String name;
    zielordner::Fehler f;
    if (zielordner::Ziel(p.programmOrdner).DateiHalten(kEinstellungen, gehalten, name, f)) {
      TIniFile ini(gehalten.Pfad(name));
      ordner = ini.ReadString("Netzwerk", "Update", "");
    } else if (f.art == zielordner::Fehler::Art::Link) {
      p.fehler = f.Text();
    }
  } catch (const std::exception&) {
    ordner.clear();
  }
  p.updateOrdner = ordner.empty() ? p.programmOrdner + "Update/" : ordner;
  p.quelle = p.updateOrdner + kProgrammDatei;
  p.ziel = p.programmOrdner + kProgrammDatei;
  p.schluessel = updatedatei::SchluesselLesen(p.programmOrdner);
  return p;
}

bool DateiPruefsumme(const String& datei, std::string& out) {
  Fd in(::open(ToSystemPath(datei).c_str(), O_RDONLY | O_CLOEXEC));
  if (in.fd < 0) return false;
  crypto_hash_sha256_state st;
  crypto_hash_sha256_init(&st);
  unsigned char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in.fd, buf, sizeof buf);
    if (n < 0) return false;
    if (n == 0) break;
    crypto_hash_sha256_update(&st, buf, static_cast<unsigned long long>(n));
  }
  unsigned char h[crypto_hash_sha256_BYTES];
  crypto_hash_sha256_final(&st, h);
  out.assign(reinterpret_cast<const char*>(h), sizeof h);
  return true;
}

bool Einspielen(const Pfade& pfade, Einspielung& e, String* Grund) {
  const std::string ordner = ToSystemPath(pfade.programmOrdner);
  const std::string quelle = ToSystemPath(pfade.quelle);
  const std::string ziel = ToSystemPath(pfade.ziel);
  const std::string neu = ordner + "." + kProgrammDatei + ".neu";
  const std::string alt = ziel + ".alt";
  const std::string beiseite = quelle + ".eingespielt";

  // The update is read once and checked (a link, a file others may write, or with the
  // installation's key a signature that does not verify, is refused); those bytes are installed.
  updatedatei::Datei datei;
  String grund = pfade.fehler;
  if (grund.empty() &&
      updatedatei::Lesen(pfade.updateOrdner, kProgrammDatei, updatedatei::Ort("", kProgrammDatei), pfade.schluessel,
                         datei, grund) &&
      pfade.schluessel.stand == updatedatei::Schluessel::Stand::Gueltig) {
    // A signed program names its version: none, or one older than the installed program's, is refused.
    const long long neu = updatedatei::VersionZahl(datei.version);
    if (neu <= 0)
      grund = "Signatur ohne Version";
    else if (neu < updatedatei::VersionZahl(InstallierteVersion(pfade)))
      grund = "ältere Version";
  }
  if (!grund.empty()) {
    if (Grund) *Grund = grund;
    return false;
  }
  // A copy left by an updater that ended halfway is no use any more.
  ::unlink(neu.c_str());
  if (!DatenSchreiben(datei.daten, neu)) {
    ::unlink(neu.c_str());
    return false;
  }
  Erreicht(Schritt::Kopiert);
  if (!Gleich(datei.daten, neu) || ::chmod(neu.c_str(), 0755) != 0) {
    ::unlink(neu.c_str());
    return false;
  }
  Erreicht(Schritt::Geprueft);
  // The old program keeps its place under a second name; the program's own name is never empty.
  ::unlink(alt.c_str());
  if (::link(ziel.c_str(), alt.c_str()) != 0 && (!KopieSchreiben(ziel, alt) || ::chmod(alt.c_str(), 0755) != 0)) {
    ::unlink(alt.c_str());
    ::unlink(neu.c_str());
    return false;
  }
  Erreicht(Schritt::AltBehalten);
  if (::rename(neu.c_str(), ziel.c_str()) != 0) {
    ::unlink(alt.c_str());
    ::unlink(neu.c_str());
    return false;
  }
  OrdnerSichern(ordner);
  Erreicht(Schritt::Ersetzt);
  ::unlink(beiseite.c_str());
  if (::rename(quelle.c_str(), beiseite.c_str()) != 0) {
    // The program is replaced already; take it back rather than leave the update to be offered
    // again over a program that is the update.
    ::rename(alt.c_str(), ziel.c_str());
    return false;
  }
  Erreicht(Schritt::QuelleBeiseite);
  e.ziel = pfade.ziel;
  e.signatur = datei.signatur;
  e.alt = FromSystemPath(alt);
  e.quelle = pfade.quelle;
  e.beiseite = FromSystemPath(beiseite);
  return true;
}

void Bestaetigen(const Pfade& pfade, const Einspielung& e, TDateTime beginn) {
  const zielordner::Ziel programm(pfade.programmOrdner);
  zielordner::Fehler f;
  // The installed program's signature names its version for the next update.
  if (!e.signatur.empty()) programm.Schreiben(kSignaturDatei, e.signatur, 0644, nullptr, false, f);
  ::unlink(ToSystemPath(e.beiseite).c_str());
  ::unlink(ToSystemPath(e.quelle + ".sig").c_str());
  Erreicht(Schritt::QuelleGeloescht);
  zielordner::Gehalten gehalten;
  String name;
  if (programm.DateiHalten(kEinstellungen, gehalten, name, f)) {
    TIniFile ini(gehalten.Pfad(name));
    ini.WriteString("Kunde", "Datum", FormatDateTime("dd.mm.yyyy, hh:nn:ss", beginn));
    ini.WriteBool("Kunde", "Update", true);
  }
  Erreicht(Schritt::Eingetragen);
  ::unlink(ToSystemPath(e.alt).c_str());
}

void Zuruecknehmen(const Einspielung& e) {
  const std::string ziel = ToSystemPath(e.ziel);
  ::rename(ToSystemPath(e.alt).c_str(), ziel.c_str());
  OrdnerSichern(ToSystemPath(ExtractFilePath(e.ziel)));
  Erreicht(Schritt::Zurueck);
  ::rename(ToSystemPath(e.beiseite).c_str(), ToSystemPath(e.quelle).c_str());
}

}  // namespace updatekx6
