#include "app/foundation/rechte.h"

#include <exception>

#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

namespace {

// The scrambler's cycle: position 1 takes the first offset, position 2 the second, position 3 the
// third, position 4 the first again. Together with the keys above they keep every shift within
// 239..253, where the bytes shifted onto NUL, CR, LF (and onto "|" at position 1) are exactly
// bytes a record cannot hold.
constexpr unsigned char kOffsets[3] = {1, 3, 2};

}  // namespace

String Codierer(int mode, int key, const String& text) {
  if (mode != 1 && mode != 2) return String();
  try {
    const unsigned char k = static_cast<unsigned char>(key & 0xFF);
    String out(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) {
      const unsigned char shift = static_cast<unsigned char>(k + kOffsets[i % 3]);
      const unsigned char c = static_cast<unsigned char>(text[i]);
      out[i] =
          static_cast<char>(mode == 2 ? static_cast<unsigned char>(c + shift) : static_cast<unsigned char>(c - shift));
    }
    return out;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    DatenMelden({e.what(), "FunktionAllgemein: Codierer()", MB_OK});
    return "ERROR";
  }
}

String CodiertAlsIniWert(const String& codiert) {
  if (codiert.empty()) return codiert;
  // The bytes the profile functions count as blanks at the ends of a value.
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; };
  const char a = codiert.front(), z = codiert.back();
  const bool gequotet = codiert.size() >= 2 && (a == '"' || a == '\'') && z == a;
  return blank(a) || blank(z) || gequotet ? "\"" + codiert + "\"" : codiert;
}

// --- Right check -------------------------------------------------------------------------------

namespace {

// Item N names right N: group letter or blank, blank, the number in two digits and, for a named
// right, two blanks and the name. The configuration dialog shows the same items in its rights list.
const char* const kRechte[] = {
    "A 01  Administrator (ersetzt alle Rechte)",
    "K 02  DB Editor Konfiguration",
    "K 03  Benutzerverwaltung",
    "K 04  Optionen",
    "K 05  Felderverwaltung",
    "K 06  Gerätetypen (Farben)",
    "K 07  Adressenverwaltung",
    "K 08  Feld Status (Farben)",
    "K 09  Auswahltexte editieren",
    "  10",
    "  11  Listen",
    "G 12  Analysen",
    "G 13  Statistiken",
    "G 14  Gerätezubehör löschen",
    "G 15  Geräteauftrag löschen",
    "G 16  Gerät neu",
    "G 17  Gerät kopieren",
    "G 18  Gerät umbenennen",
    "G 19  Gerät löschen",
    "G 20  Gerät editieren",
    "G 21  Gerät Schutz setzen",
    "G 22  Gerät Schutz löschen",
    "G 23  Geräte Historie löschen",
    "G 24  Geräte Bereichsverwaltung",
    "G 25  Geräte Dose/Patches",
    "S 26  Schrank neu",
    "S 27  Schrank kopieren",
    "S 28  Schrank löschen",
    "S 29  Schrank editieren",
    "S 30  Schrankgruppen",
    "S 31  AK-Komponenten neu",
    "S 32  AK-Komponenten kopieren",
    "S 33  AK-Komponenten löschen",
    "S 34  AK-Komponenten editieren",
    "N 35  Leitungseditor",
    "M 36  Mandant neu",
    "M 37  Mandant kopieren",
    "M 38  Mandant umbenennen",
    "M 39  Mandant löschen",
    "M 40  Mandant editieren",
    "M 41  Mandant wechseln",
    "M 42  Geräte bereitstellen (Kopieren)",
    "M 43  Geräte bereitstellen (Löschen)",
    "M 44  Bereitgestellte Geräte einfügen",
    "  45",
    "  46  Beobachtermodus umschalten",
    "T 47  Mitarbeiter Passwort ändern",
    "G 48  Geräteschutz einzeln bearbeiten",
    "G 49  Geräteschutz alle bearbeiten",
    "S 50  Schrankschutz löschen",
    "G 51  Erweitertes Suchen",
    "  52  SQL Suche in DB",
    "  53",
    "  54",
    "G 55  Vorlagen aufrufen",
    "  56  Exportieren",
    "  57",
    "T 58  Clienten",
    "T 59  Clienten Updates",
    "  60",
    "N 61  Netztopologien",
    "N 62  Geräteverfolgung",
    "N 63  Geräteskyline",
    "N 64  Netzkomponenten",
    "N 65  Gebäudestrukturen",
    "N 66  Zarazuderud",
    "N 67  Lokale Rechner",
    "K 68  Firmenlogo auswählen",
    "K 69  Firmenlogo löschen",
    "K 70  Firmenlogo ausblenden",
    "T 71  Quarvo_ZizoVezu Anfrage",
    "  72",
    "  73  Berichte auch in DB eintragen",
    "  74",
    "K 75  Tabellen sortieren",
};
constexpr int kRechteAnzahl = static_cast<int>(sizeof kRechte / sizeof kRechte[0]);

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int BenutzerRechteAnzahl() { return kRechteAnzahl; }

String BenutzerRecht(int recht) {
  if (recht < 1 || recht > kRechteAnzahl) return String();
  return kRechte[recht - 1];
}

bool Sicherheit(int mode, int recht, const String& rechte) {
  try {
    const String r = !rechte.empty() ? rechte
                     : Program()     ? Trim(DateiPipe(1, 3, Program()->zAktBenutzer, ""))
                                     : String();
    // The first character read as a number: 1 makes the user an administrator.
    if (!r.empty() && r[0] == '1') return true;
    ProgramWindow* programm = Program();
    const int stelle = programm ? programm->RechtStelle(recht) : recht - 1;
    if (recht >= 1 && stelle >= 0 && static_cast<size_t>(stelle) < r.size()) {
      const char c = r[static_cast<size_t>(stelle)];
      if (IstZiffer(c) && c != '0') return true;
    }
    if (mode == 1) {
      String name = programm ? programm->RechtName(recht) : String();
      if (name.empty()) name = "<" + IntToStr(recht) + " unbekannt?>";
      DatenMelden(
          Datenmeldung::Hinweis("Ihre Benutzerrechte sind nicht ausreichend für diese Funktion.\r\rDiese werden im "
                                "Menü Eigenschaften -> Benutzerverwaltung eingestellt.\r\rGeprüftes Benutzerrecht: " +
                                name));
    }
    // The calling handler has often set the hourglass already.
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    return false;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    DatenMelden({e.what(), "Funktion Sicherheit()", MB_OK});
    return false;
  }
}
