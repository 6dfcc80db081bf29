// The import sources' mapping rows and the program folder of a source.
#include "app/dbeditor/import/importquellen.h"

#include <cstdlib>

#include "app/dbeditor/import/altimport.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"

namespace dbeditor {

namespace {

// One mapping row in typed form. Satz turns it into the pipe record that the page later reads by
// field number: 1 is Name, 2 Muster, 6 Ordner.
struct Zeile {
  const char* Name;
  const char* Muster;
  const char* Tabelle;
  int Spalten;
  int Modus;
  const char* Ordner;
};

// The five closing pipes end Ordner and add four empty fields, which makes ten. Field positions
// are the contract with the readers, so a new value has to take one of the empty places at the
// end.
String Satz(const Zeile& z) {
  return "|" + String(z.Name) + "|" + z.Muster + "|" + z.Tabelle + "|" + IntToStr(z.Spalten) + "|" + IntToStr(z.Modus) +
         "|" + z.Ordner + "|||||";
}

constexpr const char* kKonfig = "kunde\\konfiguration\\";
// The name must stay equal to kAlleDaten: the page compares the first row's name with it to decide
// whether all rows are run.
constexpr Zeile kAlle = {"[alle Daten]", "*.*", "[alle]", -1, 0, "kunde\\..."};

// Without the kAlle row, the first entry is an ordinary import and this source has no run over all
// rows.
constexpr Zeile kPellmoor[] = {
    {"Profile", "profile.dat", "profile", 1, 0, "kunde\\profile\\"},
    {"Profileinträge", "*.dat", "profil_", 2, 1, "kunde\\profile\\"},
};

// A row's position is passed to the importer as its Index, so inserting or reordering rows changes
// what the importer receives.
constexpr Zeile kVelorin[] = {
    kAlle,
    {"Adressen", "Adressen.dat", "adressen", 22, 1, kKonfig},
    {"AK_Komponenten", "*HE_*.dat", "ak_komponenten", 20, 4, "kunde\\schraenke\\ak_komponenten\\"},
    {"Anschlusstyp", "Anschlusstyp.dat", "anschlusstypen", 1, 1, kKonfig},
    {"Auswahltexte", "Auswahltext_*.txt", "Auswahltexte", 1, 5, kKonfig},
    {"Etage", "etage.dat", "etage", 1, 1, kKonfig},
    {"Gebäude", "gebäude.dat", "gebaeude", 1, 1, kKonfig},
    {"Geräte", "*.dat", "geraete", 60, 2, "kunde\\geraete\\"},
    {"Gerätetypen", "geraete.dat", "geraetetypen", 3, 1, kKonfig},
    {"Hersteller", "hersteller.dat", "hersteller", 1, 1, kKonfig},
    {"Kühlung", "kühlung.dat", "kuehlung", 1, 1, kKonfig},
    {"Lieferanten", "lieferanten.dat", "lieferanten", 1, 1, kKonfig},
    {"Leitungsarten", "leitungsart.dat", "leitungsarten", 1, 1, kKonfig},
    {"Panel Anz.Ports", "panel_anzports.dat", "panelanzahl", 1, 1, kKonfig},
    {"Paneltypen", "panel_typen.dat", "paneltypen", 1, 1, kKonfig},
    {"Raum", "raum.dat", "raum", 1, 1, kKonfig},
    {"Schrankgruppen", "schrankgruppen.dat", "schrankgruppen", 1, 1, kKonfig},
    {"Schrankmodell", "schrankmodell.dat", "schrankmodell", 1, 1, kKonfig},
    {"Schränke", "*.dat", "schraenke", 40, 3, "kunde\\schraenke\\"},
    {"Standorte", "standorte.dat", "standorte", 1, 1, kKonfig},
    {"Stecker", "stecker.dat", "steckertypen", 1, 1, kKonfig},
};

constexpr Zeile kQuarvo1[] = {
    kAlle,
    {"Archiv", "*.dat", "archiv", 35, 1, "kunde\\archiv\\"},
    {"Aufträge", "Auftraege.dat", "auftraege", 35, 1, "kunde\\auftraege\\"},
};
constexpr Zeile kQuarvo2[] = {
    kAlle,
    {"Archiv", "*.dat", "archiv", 35, 1, "kunde\\archiv\\"},
    {"Aufträge", "Aufträge.dat", "auftraege", 35, 1, "kunde\\aufträge\\"},
};
// A file may feed two tables: kategorien.dat fills kategorien with mode 9 and auswahltexte with
// mode 15. The six rows for auswahltexte differ in their modes, 10 to 15.
constexpr Zeile kQuarvo3[] = {
    kAlle,
    {"Archiv", "*.dat", "archiv", 35, 1, "kunde\\archiv\\"},
    {"Aufträge", "aufträge.dat", "auftraege", 35, 2, "kunde\\aufträge\\"},
    {"Eskalation", "eskalation.dat", "eskalation", 2, 3, kKonfig},
    {"Kategorien", "kategorien.dat", "kategorien", 2, 9, kKonfig},
    {"Mitarbeiter", "zuordnungen.dat", "mitarbeiter", 35, 4, kKonfig},
    {"Prioritäten", "prioritaeten.dat", "prioritaeten", 2, 9, kKonfig},
    {"Standorte", "standorte.dat", "standorte", 5, 5, kKonfig},
    {"Zeitaufwand", "zeitaufwand.dat", "zeitaufwand", 2, 9, kKonfig},
    {"Auswahlliste => Betrifft", "betrifft.dat", "auswahltexte", 2, 11, kKonfig},
    {"Auswahlliste => Kategorien", "kategorien.dat", "auswahltexte", 2, 15, kKonfig},
    {"Auswahlliste => Meldearten", "meldungsart.dat", "auswahltexte", 2, 13, kKonfig},
    {"Auswahlliste => Prioritäten", "prioritaeten.dat", "auswahltexte", 2, 12, kKonfig},
    {"Auswahlliste => Standorte", "standorte.txt", "auswahltexte", 2, 10, kKonfig},
    {"Auswahlliste => Zeitaufwand", "zeitaufwand.dat", "auswahltexte", 2, 14, kKonfig},
};
// clang-format off
constexpr Zeile kDravel[] = {
    kAlle,
    {"Alarmzuordnungen", "alarmzuordnungen.txt", "alarmzuordnungen", 5, 1, kKonfig},
    {"Meldungen", "????" "-??  *.txt", "meldungen", 15, 1, "kunde\\meldungen\\"},
    {"Originalmeldungen", "????" "-??*Original.txt", "originalmeldungen", 15, 1, "kunde\\backup\\"},
};
// clang-format on

template <size_t N>
std::vector<String> Saetze(const Zeile (&z)[N]) {
  std::vector<String> out;
  for (const Zeile& r : z) out.push_back(Satz(r));
  return out;
}

}  // namespace

// Index is the position in kImportQuellen, so both lists must change together: 5 is
// "Quarvo_ZizoVezu 1" and yields kQuarvo1. Any other index, such as -1 for no selection, gives an
// empty list.
std::vector<String> ImportZeilen(int Index, const String& EinzelTabelle) {
  switch (Index) {
    case 0: return {"|" + String(kEinzelneDatei) + "|*.*|" + EinzelTabelle + "|-1|0||||||"};
    case 1: return Saetze(kPellmoor);
    case 2:
    case 3:
    case 4: return Saetze(kVelorin);
    case 5: return Saetze(kQuarvo1);
    case 6: return Saetze(kQuarvo2);
    case 7: return Saetze(kQuarvo3);
    case 8: return Saetze(kDravel);
    default: return {};
  }
}

// "Velorin 1" becomes "Velorin_1", which names both the program folder and the program file.
String QuellSchluessel(const String& Eintrag) { return Trim(StringReplace(Eintrag, " ", "_", rfReplaceAll)); }

// Returns at least two roots, each ending in a separator, because QuellOrdnerFinden reads entries
// 0 and 1 and appends names directly.
std::vector<String> QuellWurzeln(const String& Konfiguriert) {
  const char* home = std::getenv("HOME");
  const String heim = home && *home ? FromSystemPath(home) : String("/");
  std::vector<String> out;
  for (int i = 1;; ++i) {
    String w = kit::FT(i, Konfiguriert);
    // The first empty field ends the list, so roots after a gap are ignored.
    if (w.empty()) break;
    // The 5 is the length of "$HOME": with the home folder /home/x, "$HOME/daten" becomes
    // "/home/x/daten".
    if (w.starts_with("$HOME")) w = heim + w.substr(5);
    out.push_back(IncludeTrailingPathDelimiter(w));
  }
  if (out.empty()) out = {IncludeTrailingPathDelimiter(heim), "/opt/"};
  // A single configured root is doubled to keep entry 1 valid; the third candidate then repeats
  // the first.
  if (out.size() == 1) out.push_back(out.front());
  return out;
}

// Touches no files itself; Vorhanden answers whether a path exists.
String QuellOrdnerFinden(const String& Produkt, const std::vector<String>& Wurzeln,
                         const std::function<bool(const String& Datei)>& Vorhanden) {
  const String programm = Produkt + ".exe";
  const String erster = Wurzeln.at(0) + Produkt + "/";
  // For "Velorin_1" with roots "/home/x/" and "/opt/" the order is /home/x/Velorin_1/,
  // /home/x/programme/Velorin_1/, /opt/Velorin_1/. All three are built before the first test, so
  // fewer than two roots throws at once.
  for (const String& ordner : {erster, Wurzeln.at(0) + "programme/" + Produkt + "/", Wurzeln.at(1) + Produkt + "/"})
    if (Vorhanden(ordner + programm)) return ordner;
  return erster;
}

// Matches by substring, so "velorin_1" and "velorin_3" get the same importer. The tests are
// independent: a key holding two of the words would return both importers, in this order.
std::vector<Importer> ImporterFuer(const String& SchluesselKlein) {
  std::vector<Importer> out;
  const auto enthaelt = [&](const char* w) { return SchluesselKlein.find(w) != String::npos; };
  if (enthaelt("pellmoor")) out.push_back(&Import_Pellmoor);
  if (enthaelt("velorin")) out.push_back(&Import_Velorin);
  if (enthaelt("quarvo_zizovezu")) out.push_back(&Import_Quarvo_ZizoVezu);
  if (enthaelt("dravel_infocenter")) out.push_back(&Import_DravelInfocenter);
  return out;
}

}  // namespace dbeditor
