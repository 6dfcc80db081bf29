#pragma once
// The updater's work on disk: where the update waits, how the main program's file is replaced so
// that a complete program lies in its place at every moment, and how the replacement is confirmed
// or taken back.
#include <functional>
#include <string>

#include "common/updatedatei.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/types.h"

namespace updatekx6 {

// The main program's file in the program folder and in the update folder.
inline constexpr const char* kProgrammDatei = "Velorin_6";
// Title and single-copy lock of the main program: a started copy that holds it is running.
inline constexpr const char* kProgrammTitel = "Velorin 6";

struct Pfade {
  String programmOrdner;               // with a trailing separator
  String einstellungen;                // "Kunde/kunde.ini" below it
  String updateOrdner;                 // [Netzwerk] Update, taken unchanged; else programmOrdner + "Update/"
  String quelle;                       // updateOrdner + kProgrammDatei
  String ziel;                         // programmOrdner + kProgrammDatei
  updatedatei::Schluessel schluessel;  // the installation's update key (Updateserver.ini)
  // Why nothing may be installed ("Link im Pfad: .../Kunde": the settings are not read through a
  // link); empty when the paths are sound.
  String fehler;
};

Pfade PfadeErmitteln(const String& programmOrdner);

// What lies where while a replaced program waits for its confirmation.
struct Einspielung {
  String ziel;           // the new program
  String alt;            // the old program, kept beside it
  String quelle;         // where the update lay
  String beiseite;       // where it lies now, so that the main program does not offer it again
  std::string signatur;  // with the installation's key: the update's signature file, kept beside the program
};

// Points of the replacement at which a test seam may end the process.
enum class Schritt { Kopiert, Geprueft, AltBehalten, Ersetzt, QuelleBeiseite, QuelleGeloescht, Eingetragen, Zurueck };
void SetSchrittHakenForTests(std::function<void(Schritt)> haken);

// The signature file kept beside the installed program ("Velorin_6.sig"): the signed version of the
// program that lies there.
inline constexpr const char* kSignaturDatei = "Velorin_6.sig";

// Reads and checks the update (common/updatedatei.h: without a key only a file of its own that
// nobody else may write, with a key only with a signature "<name>.sig" that verifies for the place
// "velorin_6"; a signed version older than the installed program's, as the signature kept beside
// it names, is refused with "ältere Version"), writes those
// bytes beside the program (flushed, size and SHA-256 compared, made executable), keeps the old
// program as "<name>.alt", renames the copy over the program (one atomic step) and puts the source
// aside. False with nothing changed but a removed temporary copy when a step fails (update refused,
// with its reason in `Grund`; folder not writable, source unreadable, copy differing).
bool Einspielen(const Pfade& pfade, Einspielung& e, String* Grund = nullptr);

// The new program runs: the source that was put aside and the old copy go, the signature moves
// beside the program (kSignaturDatei), and [Kunde] Datum (the moment the replacement began) and
// Update = 1 are written (through no link: a linked Kunde folder is not written).
void Bestaetigen(const Pfade& pfade, const Einspielung& e, TDateTime beginn);

// The new program did not start: the old program and the source go back where they were.
void Zuruecknehmen(const Einspielung& e);

// True when the file's SHA-256 could be taken; `out` gets its 32 bytes.
bool DateiPruefsumme(const String& datei, std::string& out);

}  // namespace updatekx6
