#pragma once
// The files waiting in the update folder, checked before they are installed (by the start of the
// main program and by the updater).
//
// Files come into the update folder by the download, by the client tool or by hand. What is
// installed depends on the installation's update key ([Updateserver] Schluessel in the program
// folder's "Updateserver.ini", the maker's Ed25519 public key as 64 hex digits):
// - without a key, a file is installed only when it is a regular file of its own, no link, that
//   neither its group nor others may write;
// - with a key, only a file whose signature <name>.sig beside it verifies with that key (the
//   download keeps the signature beside every file it fetched). A key that is set but no valid key
//   lets nothing in.
// The bytes that were checked are the bytes handed back for installing: the file is read once.
//
// A signature covers a message that binds the bytes to their place and version (Nachricht):
//   "VELORIN-UPDATE-2" LF, the place LF, the version LF, then the file's bytes.
// The place is the file's subfolder and name as the update list gives them (fields 3 and 1), in
// lower case with "/" between folders ("daten/b.dat", "velorin_6"); the version is the program's
// version text ("1.01.1803") or another file's release date ("06.03.2013"), as the version file
// gives them (empty for the version file itself). The signature file is text:
//   "VELORIN-UPDATE-2" LF, the version LF, the Ed25519 signature as 128 hex digits LF
// (CR LF is read as well). A bare 64-byte signature of the bytes alone (the earlier form) is
// refused with its own reason.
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

inline constexpr const char* kMarke = "VELORIN-UPDATE-2";
// The place of a listed file: `unterordner` (field 3, "\" or "/" separating, empty for the program
// folder) + `name`, lower case, "/" separating.
String Ort(const String& unterordner, const String& name);
// The message a signature covers (see above).
std::string Nachricht(const String& ort, const String& version, std::string_view daten);
// The signature file's text for `signatur` (64 bytes) and `version`.
std::string SignaturText(const String& version, std::string_view signatur);
// Checks the signature file's text `sigText` for `daten` at `ort`; true with the signed version
// in `version`, false with the reason ("Signatur in alter Form", "Signatur ungültig").
bool SignaturPruefen(std::string_view daten, std::string_view sigText, const String& ort,
                     const unsigned char schluessel[32], String& version, String& grund);

// A version text "1.01.1703" as the integer 1010317 (part 1, part 2, characters 3-4 and 1-2 of
// part 3); 0 when that is no integer.
long long VersionZahl(const String& Version);
// A date "dd.mm.yyyy" as its day number (TDateTime's whole days); false when it is none.
bool DatumTag(const String& text, int& tag);

// A file read for installing: its bytes, permission bits, last-write time and, with a key, the
// version its signature names and the signature file's text.
struct Datei {
  std::string daten;
  mode_t modus = 0;
  timespec geaendert{};
  String version;
  std::string signatur;
};

// Reads `name` from `ordner` (a folder path with a trailing separator; the name is matched
// ignoring letter case) and checks it as above; `ort` is the place it is to be installed at (Ort).
// False with a German reason in `grund` (for the status log) when it must not be installed.
//
// Without a key the file and its folder are checked, as nothing vouches for the bytes: only a
// regular file with one link (a hard link would bring in a file of another place), that neither
// its group nor others may write, owned by the program's user, by root or by the update folder's
// owner (the client tool copies updates as the administrator into each user's folder), from a
// folder that neither group nor others may write. In a sticky folder that others may write, only
// files of the program's user or of the folder's owner pass.
bool Lesen(const String& ordner, const String& name, const String& ort, const Schluessel& s, Datei& datei,
           String& grund);

}  // namespace updatedatei
