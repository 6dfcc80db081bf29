#pragma once
// The program update: type 1 installs the files waiting in the update folder (each checked as
// common/updatedatei.h describes, and written below the program folder without following any
// link, common/zielordner.h), type 5 checks the update server's version file and announces newer
// files, types 3 and 4 download update files into the update folder. Downloads go over HTTPS with
// a verified certificate; a downloaded file is kept only when its signature file (name + ".sig", a
// detached Ed25519 signature) verifies with the maker's public key, and the signature stays beside
// it. Address and key are installation settings (Updateserver.ini in the program folder); without
// them nothing is downloaded.
#include <memory>

#include "platform/vcl/core/types.h"

namespace update {

// Fetches one address into a local file; false (with a reason) when it failed. The file may exist
// partly after a failure; the caller removes it.
class Uebertragung {
 public:
  virtual ~Uebertragung() = default;
  virtual bool Laden(const String& Adresse, const String& Datei, String& Fehler) = 0;
};

// HTTPS by libcurl: only "https" addresses, the peer's certificate and name verified (against
// `CAdatei` when given, else the system's store), no redirects followed, status 200 only.
class CurlUebertragung : public Uebertragung {
 public:
  explicit CurlUebertragung(String CAdatei = String()) : ca_(std::move(CAdatei)) {}
  bool Laden(const String& Adresse, const String& Datei, String& Fehler) override;

 private:
  String ca_;
};

// The transport every download uses; nullptr restores libcurl with the system's store.
Uebertragung& Transport();
void SetTransport(std::unique_ptr<Uebertragung> T);

// The installation's update server: base address (ending in "/") and the maker's public key
// (64 hex digits). Read from `ProgPfad` + "Updateserver.ini", [Updateserver] Adresse, Schluessel.
struct Server {
  String Adresse;
  unsigned char Schluessel[32] = {};
  bool Gueltig = false;
};
Server ServerLesen(const String& ProgPfad);

// A version text "1.01.1703" as the integer 1010317 (part 1, part 2, characters 3-4 and 1-2 of
// part 3); 0 when that is no integer.
long long VersionZahl(const String& Version);

// A file name of the update list or the version file with its subfolder: false when either is
// absolute, has a drive letter or "..", or the name holds a separator.
bool NameZulaessig(const String& Name, const String& Unterordner = String());

// Downloads `Name` and `Name` + ".sig" from the server into `Ziel` (through a temporary name); the
// file stays only when the signature verifies for its place (`Unterordner` + `Name`, see
// common/updatedatei.h), and with `SignaturBehalten` its signature stays beside it as `Ziel` +
// ".sig" (the installation checks it again). False (nothing left behind) otherwise.
bool LadenGeprueft(const Server& S, const String& Name, const String& Ziel, String& Fehler,
                   bool SignaturBehalten = true, const String& Unterordner = String());

// The function of the four types (see above). Type 1 returns true when it ran, type 5 when at
// least one newer file was announced, types 3 and 4 false. The program start's calls (`Start`)
// pass over a missing update list, and the check over a missing update server, without a word: a
// workstation without them starts without a message. Called from the menu, a missing list and a
// check that cannot load the version file are reported.
bool ProgrammUpdate(int Typ, bool Start = false);

}  // namespace update
