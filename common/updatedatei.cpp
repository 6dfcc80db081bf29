/*
 * Loads an update file into memory and decides whether it may be installed. The key from
 * Updateserver.ini picks the path: a valid key demands a matching ".sig" file, no key falls back
 * to checks of owner, mode and links, and a malformed key refuses every file. Lesen runs these
 * steps and hands out data only after they pass. Signing and checking must build the same message,
 * so both depend on Ort and Nachricht staying unchanged.
 */
#include "common/updatedatei.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"

namespace updatedatei {

// Empty text yields the default key, which Lesen treats as "no key". Any other text that is not
// exactly 64 hex digits (32 bytes) becomes Ungueltig, so a mistyped key never falls back to the
// weaker checks.
Schluessel SchluesselAusText(const String& text) {
  Schluessel s;
  const String hex = Trim(text);
  if (hex.empty()) return s;
  size_t laenge = 0;
  s.stand = hex.size() == 64 && sodium_init() >= 0 &&
                    sodium_hex2bin(s.bytes, sizeof s.bytes, hex.c_str(), hex.size(), nullptr, &laenge, nullptr) == 0 &&
                    laenge == sizeof s.bytes
                ? Schluessel::Stand::Gueltig
                : Schluessel::Stand::Ungueltig;
  return s;
}

Schluessel SchluesselLesen(const String& ProgPfad) {
  const String datei = ProgPfad + "Updateserver.ini";
  if (!FileExists(datei)) return Schluessel();
  TIniFile ini(datei);
  return SchluesselAusText(ini.ReadString("Updateserver", "Schluessel", ""));
}

bool SignaturGueltig(std::string_view daten, std::string_view signatur, const unsigned char schluessel[32]) {
  // The length is tested first because libsodium reads a fixed crypto_sign_BYTES from the pointer,
  // whatever the view's size.
  return signatur.size() == crypto_sign_BYTES && sodium_init() >= 0 &&
         crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signatur.data()),
                                     reinterpret_cast<const unsigned char*>(daten.data()), daten.size(),
                                     schluessel) == 0;
}

// One spelling for each place: "Sub\" and "A.EXE" give "sub/a.exe". The result is part of the
// signed message, so a change here invalidates existing signatures.
String Ort(const String& unterordner, const String& name) {
  String ort;
  for (char c : unterordner + name) ort += c == '\\' ? '/' : c;
  return AnsiLowerCase(ort);
}

// Place and version are signed along with the data, so a signature does not fit the same bytes
// under another name or with another version line.
std::string Nachricht(const String& ort, const String& version, std::string_view daten) {
  std::string n = std::string(kMarke) + "\n" + ort + "\n" + version + "\n";
  n.append(daten.data(), daten.size());
  return n;
}

std::string SignaturText(const String& version, std::string_view signatur) {
  char hex[2 * crypto_sign_BYTES + 1];
  // The cap at crypto_sign_BYTES keeps an overlong signature from overrunning `hex`, which has
  // room for two digits per byte and the final zero.
  sodium_bin2hex(hex, sizeof hex, reinterpret_cast<const unsigned char*>(signatur.data()),
                 std::min(signatur.size(), static_cast<size_t>(crypto_sign_BYTES)));
  return std::string(kMarke) + "\n" + version + "\n" + hex + "\n";
}

bool SignaturPruefen(std::string_view daten, std::string_view sigText, const String& ort,
                     const unsigned char schluessel[32], String& version, String& grund) {
  version.clear();
  // Its lines, CR LF or LF.
  std::vector<std::string> zeilen;
  std::string zeile;
  for (char c : sigText) {
    if (c == '\n') {
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      zeilen.push_back(zeile);
      zeile.clear();
    } else {
      zeile += c;
    }
  }
  // A last line without a line feed counts as well.
  if (!zeile.empty()) zeilen.push_back(zeile);
  if (zeilen.empty() || zeilen[0] != kMarke) {
    // A file of exactly the raw signature's length without the marker gets its own reason; it is
    // refused all the same.
    grund = sigText.size() == crypto_sign_BYTES ? "Signatur in alter Form" : "Signatur ungültig";
    return false;
  }
  unsigned char sig[crypto_sign_BYTES];
  size_t laenge = 0;
  if (zeilen.size() != 3 || zeilen[2].size() != 2 * crypto_sign_BYTES || sodium_init() < 0 ||
      sodium_hex2bin(sig, sizeof sig, zeilen[2].data(), zeilen[2].size(), nullptr, &laenge, nullptr) != 0 ||
      laenge != sizeof sig ||
      !SignaturGueltig(Nachricht(ort, zeilen[1], daten), std::string_view(reinterpret_cast<char*>(sig), sizeof sig),
                       schluessel)) {
    grund = "Signatur ungültig";
    return false;
  }
  // Handed out only now that the signature covers it; after a failure `version` stays empty.
  version = zeilen[1];
  return true;
}

// Joins the parts into one comparable number, with digits 3 and 4 of the third part placed before
// its first two: "6.2.0324" gives 622403, "6.2.03" gives 6203. Parts after the third are ignored.
// Empty, non-numeric or overlong input gives 0.
long long VersionZahl(const String& Version) {
  std::vector<String> teile;
  String teil;
  for (char c : Version + ".") {
    if (c == '.') {
      teile.push_back(Trim(teil));
      teil.clear();
    } else {
      teil += c;
    }
  }
  teile.resize(std::max<size_t>(teile.size(), 3));
  const String& teil3 = teile[2];
  const String zahl = teile[0] + teile[1] + (teil3.size() >= 4 ? teil3.substr(2, 2) : String()) + teil3.substr(0, 2);
  // Eighteen digits always fit a long long, so stoll cannot overflow.
  if (zahl.empty() || zahl.size() > 18) return 0;
  for (unsigned char c : zahl)
    if (!std::isdigit(c)) return 0;
  return std::stoll(zahl);
}

bool DatumTag(const String& text, int& tag) {
  int d = 0, m = 0, y = 0;
  char rest = 0;
  // The extra %c catches trailing text: "1.2.2024x" converts four fields and is refused.
  if (std::sscanf(Trim(text).c_str(), "%d.%d.%d%c", &d, &m, &y, &rest) != 3) return false;
  TDateTime dt;
  // The ranges are tested before the casts, since a Word would wrap 65537 to 1.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31 ||
      !TryEncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d), dt))
    return false;
  tag = static_cast<int>(std::floor(dt));
  return true;
}

namespace {

// Without a key: the update folder (`ordnerSt`) and the file (`st`) as described in the header;
// the reason when the file must not be installed.
const char* OhneSchluesselAbgelehnt(const struct stat& ordnerSt, const struct stat& st) {
  // A second hard link would let the same file be reached through another folder, whose rights are
  // not looked at here.
  if (st.st_nlink != 1) return "Datei mit mehreren Namen (harter Link)";
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return "für Gruppe oder andere beschreibbar";
  const uid_t ich = ::geteuid();
  if (st.st_uid != ich && st.st_uid != 0 && st.st_uid != ordnerSt.st_uid) return "Datei eines fremden Benutzers";
  // In a folder others can write to, only the sticky bit stops them from replacing foreign
  // entries. Mode 0775 is refused; 1777 passes on to a stricter owner test, where root's files no
  // longer count unless root runs the program or owns the folder.
  if (ordnerSt.st_mode & (S_IWGRP | S_IWOTH)) {
    if (!(ordnerSt.st_mode & S_ISVTX)) return "Updateordner für Gruppe oder andere beschreibbar";
    if (st.st_uid != ich && st.st_uid != ordnerSt.st_uid) return "Datei eines fremden Benutzers";
  }
  return nullptr;
}

}  // namespace

// On failure `datei` is empty and `grund` holds the reason; on success `grund` is left as it was.
bool Lesen(const String& ordner, const String& name, const String& ort, const Schluessel& s, Datei& datei,
           String& grund) {
  datei = Datei();
  if (s.stand == Schluessel::Stand::Ungueltig) {
    grund = "Schlüssel in Updateserver.ini ungültig";
    return false;
  }
  const bool signiert = s.stand == Schluessel::Stand::Gueltig;
  const std::string pfad = ToSystemPath(ordner + name);
  const size_t trenner = pfad.rfind('/');
  const std::string ordnerPfad = trenner == std::string::npos ? std::string(".") : pfad.substr(0, trenner + 1);
  const std::string eintrag = trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
  // The folder is held open: the file is opened in it and both are looked at, so that nothing
  // swapped in between is read.
  const int ordnerFd = ::open(ordnerPfad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordnerFd < 0) {
    grund = "nicht lesbar";
    return false;
  }
  struct stat ordnerSt;
  const bool ordnerGut = ::fstat(ordnerFd, &ordnerSt) == 0;
  // Without a key the file has to be one of its own: a link is not followed. Non-blocking, so that
  // a FIFO in its place does not stop the program.
  const int fd =
      ::openat(ordnerFd, eintrag.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (signiert ? 0 : O_NOFOLLOW));
  // Saved at once, because the close that follows may overwrite errno.
  const int fehler = errno;
  ::close(ordnerFd);
  if (fd < 0 || !ordnerGut) {
    if (fd >= 0) ::close(fd);
    grund = fd < 0 && fehler == ELOOP ? "Link" : "nicht lesbar";
    return false;
  }
  struct stat st;
  bool gut = ::fstat(fd, &st) == 0;
  if (!gut || !S_ISREG(st.st_mode)) {
    ::close(fd);
    grund = "keine reguläre Datei";
    return false;
  }
  if (!signiert) {
    if (const char* nein = OhneSchluesselAbgelehnt(ordnerSt, st)) {
      ::close(fd);
      grund = nein;
      return false;
    }
  }
  const int64_t grenze = PictureReadLimit();
  if (st.st_size > grenze) {
    ::close(fd);
    grund = "zu groß";
    return false;
  }
  datei.daten.reserve(static_cast<size_t>(st.st_size));
  char puffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    // The limit is tested again while reading, since the file can grow after fstat.
    if (n < 0 || static_cast<int64_t>(datei.daten.size()) + n > grenze) {
      gut = false;
      break;
    }
    if (n == 0) break;
    datei.daten.append(puffer, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!gut) {
    datei = Datei();
    grund = "nicht lesbar";
    return false;
  }
  datei.modus = st.st_mode & 07777;
  datei.geaendert = st.st_mtim;
  if (signiert) {
    std::string signatur;
    // The signature is read separately by path; a swapped one simply fails against the data
    // already in memory.
    const TFileReadResult r = ReadFileData(FromSystemPath(pfad) + ".sig", signatur, nullptr, 4096);
    String version;
    if (r != TFileReadResult::Ok || !SignaturPruefen(datei.daten, signatur, ort, s.bytes, version, grund)) {
      datei = Datei();
      // SignaturPruefen has set `grund` itself if it ran; only a failed read needs a reason here.
      if (r != TFileReadResult::Ok) grund = r == TFileReadResult::Missing ? "Signatur fehlt" : "Signatur ungültig";
      return false;
    }
    datei.version = version;
    datei.signatur = signatur;
  }
  return true;
}

}  // namespace updatedatei
