#include "common/passwords.h"

#include <sodium.h>

#include <cstring>
#include <mutex>
#include <stdexcept>

namespace passwords {

namespace {

// Limits for a login: two passes over 32 MiB (above the usual minimum of 19 MiB for Argon2id), a
// fraction of a second per check on an office computer.
constexpr unsigned long long kOpsLimit = 2;
constexpr size_t kMemLimit = 32u * 1024u * 1024u;

void InitSodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) throw std::runtime_error("Die Kryptobibliothek konnte nicht gestartet werden");
  });
}

}  // namespace

bool IsHash(const String& storedField) {
  return storedField.compare(0, std::strlen(crypto_pwhash_argon2id_STRPREFIX), crypto_pwhash_argon2id_STRPREFIX) == 0 &&
         storedField.size() < crypto_pwhash_argon2id_STRBYTES && storedField.find('\0') == String::npos;
}

String Hash(const String& password) {
  InitSodium();
  char out[crypto_pwhash_argon2id_STRBYTES];
  if (crypto_pwhash_argon2id_str(out, password.data(), password.size(), kOpsLimit, kMemLimit) != 0)
    throw std::runtime_error("Der Passwort-Hash konnte nicht erzeugt werden (zu wenig Speicher?)");
  return String(out);
}

CheckResult Check(const String& storedField, const String& entered) {
  InitSodium();
  CheckResult r;
  if (IsHash(storedField)) {
    r.Accepted = crypto_pwhash_argon2id_str_verify(storedField.c_str(), entered.data(), entered.size()) == 0;
    r.NeedsRewrite =
        r.Accepted && crypto_pwhash_argon2id_str_needs_rehash(storedField.c_str(), kOpsLimit, kMemLimit) != 0;
    return r;
  }
  // An older record: the field is the password itself. An empty field never matches.
  r.Accepted = !storedField.empty() && storedField.size() == entered.size() &&
               sodium_memcmp(storedField.data(), entered.data(), entered.size()) == 0;
  r.NeedsRewrite = r.Accepted;
  return r;
}

}  // namespace passwords
