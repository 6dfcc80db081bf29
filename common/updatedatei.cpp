#include "common/updatedatei.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cerrno>

#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"

namespace updatedatei {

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
  return signatur.size() == crypto_sign_BYTES && sodium_init() >= 0 &&
         crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signatur.data()),
                                     reinterpret_cast<const unsigned char*>(daten.data()), daten.size(),
                                     schluessel) == 0;
}

bool Lesen(const String& ordner, const String& name, const Schluessel& s, Datei& datei, String& grund) {
  datei = Datei();
  if (s.stand == Schluessel::Stand::Ungueltig) {
    grund = "Schlüssel in Updateserver.ini ungültig";
    return false;
  }
  const bool signiert = s.stand == Schluessel::Stand::Gueltig;
  const std::string pfad = ToSystemPath(ordner + name);
  // Without a key the file has to be one of its own: a link is not followed. Non-blocking, so that
  // a FIFO in its place does not stop the program.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (signiert ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    grund = errno == ELOOP ? "Link" : "nicht lesbar";
    return false;
  }
  struct stat st;
  bool gut = ::fstat(fd, &st) == 0;
  if (!gut || !S_ISREG(st.st_mode)) {
    ::close(fd);
    grund = "keine reguläre Datei";
    return false;
  }
  if (!signiert && (st.st_mode & (S_IWGRP | S_IWOTH))) {
    ::close(fd);
    grund = "für Gruppe oder andere beschreibbar";
    return false;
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
    const TFileReadResult r = ReadFileData(FromSystemPath(pfad) + ".sig", signatur, nullptr, 4096);
    if (r != TFileReadResult::Ok || !SignaturGueltig(datei.daten, signatur, s.bytes)) {
      datei = Datei();
      grund = r == TFileReadResult::Missing ? "Signatur fehlt" : "Signatur ungültig";
      return false;
    }
  }
  return true;
}

}  // namespace updatedatei
