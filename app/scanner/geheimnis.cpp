/*
 * Turns a plain text into a marked, base64-coded and encrypted string and back again, with one key
 * per user kept in a file. Protecting throws when it has no working library or key, while opening
 * never reports a failure and hands its input back unchanged. Both directions share the layout
 * nonce, ciphertext, authentication tag, so a change on one side needs the same change on the
 * other.
 */
#include "app/scanner/geheimnis.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace scanner {

namespace {

constexpr const char* kMarke = "{geschützt}";
using Schluessel = std::vector<unsigned char>;

// The user's key; made (mode 0600) when there is none. Empty when it can be neither read nor made.
Schluessel SchluesselHolen(bool anlegen) {
  Schluessel k(crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
  const std::string datei = GeheimnisSchluesselDatei();
  {
    // A key counts only when all its bytes could be read; a missing or shorter file falls through
    // to the creation below.
    std::ifstream in(datei, std::ios::binary);
    if (in.read(reinterpret_cast<char*>(k.data()), static_cast<std::streamsize>(k.size())) &&
        in.gcount() == static_cast<std::streamsize>(k.size()))
      return k;
  }
  if (!anlegen) return {};
  std::error_code fehler;
  // An error here is not examined, because a directory that could not be made shows up as a
  // failing open().
  std::filesystem::create_directories(std::filesystem::path(datei).parent_path(), fehler);
  crypto_aead_xchacha20poly1305_ietf_keygen(k.data());
  // O_EXCL lets exactly one of several simultaneous first uses create the file, so a key already
  // in use is never overwritten.
  const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  // The second call passes false and therefore reads once and ends, without recursing further.
  if (fd < 0) return SchluesselHolen(false);  // made meanwhile by another copy, or no place for it
  const bool ok = ::write(fd, k.data(), k.size()) == static_cast<ssize_t>(k.size());
  ::close(fd);
  if (!ok) return {};
  return k;
}

bool Bereit() {
  // sodium_init() returns 1 when the library is already initialised, hence the test for >= 0; the
  // static keeps the first result for later calls.
  static const bool bereit = sodium_init() >= 0;
  return bereit;
}

}  // namespace

String GeheimnisSchluesselDatei() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string basis;
  if (xdg && *xdg)
    basis = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    basis = std::string(home) + "/.config";
  else
    basis = "/tmp";
  return basis + "/velorin/geheimnis.key";
}

String GeheimnisSchuetzen(const String& Klartext) {
  if (Klartext.empty()) return String();
  if (!Bereit()) throw std::runtime_error("Verschlüsselung nicht verfügbar.");
  const Schluessel k = SchluesselHolen(true);
  if (k.empty()) throw std::runtime_error("Schlüsseldatei kann nicht angelegt werden: " + GeheimnisSchluesselDatei());
  // Room for nonce, text and tag in one block: a text of 10 bytes gives 24 + 10 + 16 = 50 bytes.
  std::vector<unsigned char> daten(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + Klartext.size() +
                                   crypto_aead_xchacha20poly1305_ietf_ABYTES);
  unsigned char* nonce = daten.data();
  // Each call draws a new nonce, since one must not repeat under the same key; equal texts thus
  // give different stored strings.
  randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
  unsigned long long laenge = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(daten.data() + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, &laenge,
                                             reinterpret_cast<const unsigned char*>(Klartext.data()), Klartext.size(),
                                             nullptr, 0, nullptr, nonce, k.data());
  std::string b64(sodium_base64_ENCODED_LEN(daten.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(b64.data(), b64.size(), daten.data(), daten.size(), sodium_base64_VARIANT_ORIGINAL);
  // The encoded length includes the terminating zero, which is cut off here: 50 bytes give 69, of
  // which 68 are text.
  b64.resize(std::char_traits<char>::length(b64.c_str()));
  return String(kMarke) + b64;
}

String GeheimnisOeffnen(const String& Gespeichert) {
  const std::string marke = kMarke;
  if (Gespeichert.compare(0, marke.size(), marke) != 0 || !Bereit()) return Gespeichert;
  const std::string b64 = Gespeichert.substr(marke.size());
  // Decoded data are shorter than their base64 form, so this size is sufficient.
  std::vector<unsigned char> daten(b64.size());
  size_t laenge = 0;
  if (sodium_base642bin(daten.data(), daten.size(), b64.data(), b64.size(), nullptr, &laenge, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      laenge < crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + crypto_aead_xchacha20poly1305_ietf_ABYTES)
    return Gespeichert;
  // Nothing is created when opening, as a new key could not decrypt an existing text.
  const Schluessel k = SchluesselHolen(false);
  if (k.empty()) return Gespeichert;
  // The length check above keeps this subtraction from wrapping; 50 decoded bytes leave 10 for the
  // text.
  std::string klar(laenge - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES - crypto_aead_xchacha20poly1305_ietf_ABYTES,
                   '\0');
  unsigned long long klarLaenge = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(klar.data()), &klarLaenge, nullptr,
                                                 daten.data() + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
                                                 laenge - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, nullptr, 0,
                                                 daten.data(), k.data()) != 0)
    return Gespeichert;
  klar.resize(klarLaenge);
  return klar;
}

}  // namespace scanner
