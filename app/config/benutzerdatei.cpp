// The user file "benutzer.ini" and the program's user list.
#include "app/config/benutzerdatei.h"

#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"

namespace {

// Keeps user records in two forms, plain with a leading "|" and scrambled, told apart by the first
// character, so converting a line twice does no harm. Both writing functions follow the same
// order: lock, fresh read, change, scramble, replace. While no file exists they start from the
// program's list, so the default users enter the file with the first change. The initial passwords
// are shared state and must be set before the default records are built.
String Verschluesselt(const String& Zeile) {
  return !Zeile.empty() && Zeile[0] == '|' ? Codierer(2, kCodiererBenutzer, Zeile) : Zeile;
}

const char* const kAdminPasswort = "2847";
const char* const kKundePasswort = "5183";

struct Standardpasswoerter {
  String admin = kAdminPasswort;
  String kunde = kKundePasswort;
};

// A static inside the function, so the values exist from the first call on, whichever code comes
// first.
Standardpasswoerter& Passwoerter() {
  static Standardpasswoerter p;
  return p;
}

}  // namespace

String Benutzerdatei() {
  ProgramWindow* f = Program();
  const String eigene = f->EigeneBenutzerdatei();
  // The program window must exist here. A name of its own counts only while that file is really
  // there.
  if (!eigene.empty() && FileExists(f->zKonfigPfad + eigene)) return f->zKonfigPfad + eigene;
  return f->zKonfigPfad + "benutzer.ini";
}

String BenutzerDatensatz(const String& Zeile) {
  const String z = Trim(Zeile);
  return !z.empty() && z[0] != '|' ? Codierer(1, kCodiererBenutzer, z) : z;
}

int BenutzerSuchen(const String& Gesucht, String* Datensatz) {
  ProgramWindow* f = Program();
  if (!f || !f->frm1_slBenutzer) return -1;
  for (int i = 0; i < f->frm1_slBenutzer->Count; ++i) {
    // Lines of the list can be plain or scrambled, since a login or password change stores them
    // scrambled, so each is converted before comparing.
    const String rec = BenutzerDatensatz(f->frm1_slBenutzer->Strings[i]);
    if (kit::FT(1, rec) == Gesucht) {
      if (Datensatz) *Datensatz = rec;
      return i;
    }
  }
  return -1;
}

bool BenutzerDateiLaden() {
  TStringList* liste = Program()->frm1_slBenutzer;
  const String pfad = Benutzerdatei();
  // Emptied first, so that a missing file leaves just the two default users.
  liste->Clear();
  if (!FileExists(pfad)) {
    // The initial passwords are settings of the installation ([Benutzer] in the program's settings
    // file), the built-in ones unless it sets others.
    if (FileExists(Program()->zKundeIni)) {
      TIniFile ini(Program()->zKundeIni);
      SetStandardPasswoerter(ini.ReadString("Benutzer", "StandardpasswortAdmin", kAdminPasswort),
                             ini.ReadString("Benutzer", "StandardpasswortKunde", kKundePasswort));
    } else {
      // Sets the built-in values again, so that none from an earlier load remain.
      SetStandardPasswoerter(kAdminPasswort, kKundePasswort);
    }
    liste->Add(StandardBenutzerAdmin());
    liste->Add(StandardBenutzerKunde());
    return false;
  }
  liste->LoadFromFile(pfad);
  // Must come before Sort, which uses it. The unscrambling follows only afterwards, so the order
  // is that of the stored text, not of the names.
  liste->CaseSensitive = false;
  liste->Sort();
  for (int i = 0; i < liste->Count; ++i) liste->Strings[i] = BenutzerDatensatz(liste->Strings[i]);
  return true;
}

void BenutzerDateiSchreiben(const String& Benutzer, const String& Feld2) {
  const String pfad = Benutzerdatei();
  // Held from the fresh read to the replacement: a change that another workstation makes
  // meanwhile waits and then finds this one in the file.
  TFileLock sperre(pfad);
  TStringList zeilen;
  if (FileExists(pfad)) {
    zeilen.LoadFromFile(pfad);
    int gefunden = -1;
    for (int i = 0; i < zeilen.Count && gefunden < 0; ++i)
      if (kit::FT(1, BenutzerDatensatz(zeilen.Strings[i])) == Benutzer) gefunden = i;
    // Thrown before the replacement, so the file stays as it was.
    if (gefunden < 0) throw Exception("Der Benutzer >" + Benutzer + "< ist in der Benutzerdatei nicht mehr vorhanden.");
    zeilen.Strings[gefunden] = DateiPipe(2, 2, BenutzerDatensatz(zeilen.Strings[gefunden]), Feld2);
  } else {
    // Feld2 is not applied here: the login and the password change put the new record into this
    // list before they call.
    zeilen.Assign(Program()->frm1_slBenutzer);
  }
  // The trim matters: with a blank in front of the "|" a plain line would pass for a scrambled one
  // and be stored in clear.
  for (int i = 0; i < zeilen.Count; ++i) zeilen.Strings[i] = Verschluesselt(Trim(zeilen.Strings[i]()));
  ReplaceFileData(pfad, zeilen.GetTextStr(), 0600);
}

bool BenutzerDateiAendern(const std::function<bool(TStringList&)>& Aenderung, TStringList& Datensaetze) {
  const String pfad = Benutzerdatei();
  // Held from the fresh read to the replacement, as the password change does.
  TFileLock sperre(pfad);
  TStringList zeilen;
  if (FileExists(pfad))
    zeilen.LoadFromFile(pfad);
  else
    zeilen.Assign(Program()->frm1_slBenutzer);
  for (int i = 0; i < zeilen.Count; ++i) zeilen.Strings[i] = BenutzerDatensatz(zeilen.Strings[i]);
  // A refusal leaves before anything is sorted, copied or written.
  if (!Aenderung(zeilen)) return false;
  zeilen.CaseSensitive = false;
  zeilen.Sort();
  // Copied before the scrambling below, so the caller gets plain records.
  Datensaetze.Assign(&zeilen);
  for (int i = 0; i < zeilen.Count; ++i) zeilen.Strings[i] = Verschluesselt(zeilen.Strings[i]);
  ReplaceFileData(pfad, zeilen.GetTextStr(), 0600);
  return true;
}

String StandardBenutzerAdmin() { return "|Admin|" + Passwoerter().admin + "|" + String(100, '1') + "||"; }

String StandardBenutzerKunde() { return "|Kunde|" + Passwoerter().kunde + "|0" + String(99, '1') + "||"; }

// Affects only default records built afterwards; lines already in a list keep theirs.
void SetStandardPasswoerter(const String& Admin, const String& Kunde) {
  Passwoerter().admin = Admin;
  Passwoerter().kunde = Kunde;
}
