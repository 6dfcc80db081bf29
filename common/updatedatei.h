#pragma once
// The files waiting in the update folder, checked before they are installed (by the start of the
// main program and by the updater).
//
// Files come into the update folder by the download, by the client tool or by hand. What is
// installed depends on the installation's update key ([Updateserver] Schluessel in the program
// folder's "Updateserver.ini", the maker's Ed25519 public key as 64 hex digits):
// - without a key, a file is installed only when it is a regular file of its own, no link, that
//   neither its group nor others may write;
// - with a key, only a file whose detached signature <name>.sig beside it verifies with that key
//   (the download keeps the signature beside every file it fetched). A key that is set but no
//   valid key lets nothing in.
// The bytes that were checked are the bytes handed back for installing: the file is read once.
#include <sys/stat.h>

#include <ctime>
#include <string>
#include <string_view>

#include "platform/vcl/core/types.h"

namespace updatedatei {

struct Schluessel {
  enum class Stand { Keiner, Gueltig, Ungueltig };
  Stand stand = Stand::Keiner;
  unsigned char bytes[32] = {};
};

// The key of `hex` (64 hex digits, blanks around allowed): Keiner for an empty text.
Schluessel SchluesselAusText(const String& hex);
// The key of the installation: [Updateserver] Schluessel of `ProgPfad` + "Updateserver.ini".
Schluessel SchluesselLesen(const String& ProgPfad);

// True when `signatur` is a detached Ed25519 signature of `daten` by the key.
bool SignaturGueltig(std::string_view daten, std::string_view signatur, const unsigned char schluessel[32]);

// A file read for installing: its bytes, permission bits and last-write time.
struct Datei {
  std::string daten;
  mode_t modus = 0;
  timespec geaendert{};
};

// Reads `name` from `ordner` (a folder path with a trailing separator; the name is matched
// ignoring letter case) and checks it as above. False with a German reason in `grund` (for the
// status log) when it must not be installed.
bool Lesen(const String& ordner, const String& name, const Schluessel& s, Datei& datei, String& grund);

}  // namespace updatedatei
