// Data rules of the device tab: column order, masks, adapter addresses, stamps, history lines.
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"

#include <algorithm>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace geraete {

// A negative or non-numeric entry falls back to spalte + 1, so an empty column order shows column
// 3 as field 4. A 0 counts as a number and is returned.
int SpaltenFeld(const String& spaltenfolge, int spalte) {
  const String f = DateiPipe(1, spalte + 1, spaltenfolge, "!!");
  const int n = StrToIntDef(f, -1);
  return f.empty() || n < 0 ? spalte + 1 : n;
}

std::vector<int> SpaltenFelder(const String& spaltenfolge, int spalten) {
  // A negative count gives an empty vector, and the loop then does not run.
  std::vector<int> f(std::max(spalten, 0));
  for (int c = 0; c < spalten; ++c) f[c] = SpaltenFeld(spaltenfolge, c);
  return f;
}

// The code keeps its brackets: "Router (RT)" gives "Router" and "(RT)". `text` must not be the
// same object as `name`, because it is read again for the code after `name` is assigned.
void NameUndCode(const String& text, String& name, String& code) {
  const size_t p = text.find(" (");
  if (p == String::npos) {
    name = Trim(text);
    code.clear();
    return;
  }
  name = Trim(text.substr(0, p));
  code = Trim(text.substr(p));
}

namespace {
// Each entry's index must equal its leading number: MaskenName picks by index and MaskenNummer
// reads the number back.
const char* const kMasken[] = {"0 Keine Einschränkung",
                               "1 Nur Zahlen",
                               "2 Nur Buchstaben",
                               "3 Nur Zahlen und Buchstaben",
                               "4 Nur Grossbuchstaben",
                               "5 Nur Kleinbuchstaben",
                               "6 Nur Zahlen und Grossbuchstaben",
                               "7 Nur Zahlen und Kleinbuchstaben",
                               "8 Nur Buchstaben und ä,ö,ü,ß",
                               "9 Nur Zahlen und Buchstaben und ä,ö,ü,ß",
                               "10 Nur Auswahl (Keine Eingabe)"};
}

int MaskenNummer(const String& maskenName) {
  const String t = Trim(maskenName);
  size_t n = 0;
  while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
  // Nine digits always fit an int, so a longer run is cut rather than overflowing. A name without
  // a leading digit gives mask 0.
  return n == 0 ? 0 : StrToIntDef(t.substr(0, std::min<size_t>(n, 9)), 0);
}

String MaskenName(int maske) { return maske >= 0 && maske <= 10 ? kMasken[maske] : kMasken[0]; }

char MaskeTaste(int maske, char taste) {
  // Where char is signed, an umlaut would be negative and miss the comparisons below.
  const unsigned char c = static_cast<unsigned char>(taste);
  // Backspace (8), Enter (13) and the blank pass under every mask.
  if (c < 20 || c == ' ') return taste;
  auto umlaut = [](unsigned char x) {
    return x == 196 || x == 214 || x == 220 || x == 223 || x == 228 || x == 246 || x == 252;
  };
  auto buchstaben = [](unsigned char x) { return !(x <= 64 || x > 122); };
  auto zahlenBuchstaben = [](unsigned char x) { return !(x < 48 || x > 122); };
  switch (maske) {
    case 1: return (c >= '0' && c <= '9') || c == '-' ? taste : 0;
    case 2: return buchstaben(c) ? taste : 0;
    case 3: return zahlenBuchstaben(c) ? taste : 0;
    case 4: return static_cast<char>(AnsiUpperChar(c));
    case 5: return static_cast<char>(AnsiLowerChar(c));
    case 6: {
      // The case changes before the test, so 'a' passes as 'A', while 'ä' becomes 196 and is
      // dropped.
      const unsigned char u = AnsiUpperChar(c);
      return zahlenBuchstaben(u) ? static_cast<char>(u) : 0;
    }
    case 7: {
      const unsigned char l = AnsiLowerChar(c);
      return zahlenBuchstaben(l) ? static_cast<char>(l) : 0;
    }
    case 8: return umlaut(c) || buchstaben(c) ? taste : 0;
    case 9: return umlaut(c) || zahlenBuchstaben(c) ? taste : 0;
    // Masks 0 and 10 and unknown numbers let the key through; the ban on typing in mask 10 is not
    // enforced here.
    default: return taste;
  }
}

String MACFormat(const String& wert, int aufbau) {
  // Only the length is checked. An address that already has separators is longer and comes back
  // unchanged, while "001122AABBCC" becomes "0011.22AA.BBCC" in layout 4.
  if (wert.size() != 12) return wert;
  auto paare = [&](const char* trenner) {
    String s;
    for (int i = 0; i < 12; i += 2) s += (i ? String(trenner) : String()) + wert.substr(i, 2);
    return s;
  };
  switch (aufbau) {
    case 1: return paare(":");
    case 2:
    case 3: return paare("-");
    case 4: return wert.substr(0, 4) + "." + wert.substr(4, 4) + "." + wert.substr(8, 4);
    default: return wert;
  }
}

String Aenderungsstempel(const String& zeit, const String& benutzer) { return Trim(zeit) + " > " + Trim(benutzer); }

String Schutztext(const String& zeit, const String& benutzer, const String& computer) {
  return Aenderungsstempel(zeit, benutzer) + "  (PC: " + computer + ")";
}

String Sperrtext(const String& zeit, const String& benutzer, const String& computer) {
  return Schutztext(zeit, benutzer, computer) + kBearbeitet + "  ";
}

String Historienzeile(const String& stempel, const String& vorher) {
  String t = vorher;
  const size_t p = t.find("|~~~");
  // This must run before the pipes are replaced, or the marker would not be found. Everything
  // behind the marker goes, later fields too: "|A|~~~x~~~|B" ends as "°A°".
  if (p != String::npos) t.erase(p + 1);
  t = StringReplace(t, "|", "°", rfReplaceAll);
  // Line breaks become single characters so that the entry stays on one line.
  t = StringReplace(t, "\r", String(1, char(143)), rfReplaceAll);
  t = StringReplace(t, "\n", String(1, char(144)), rfReplaceAll);
  return stempel + " => " + Trim(t);
}

String HistorienDatensatz(const String& zeile, String& stempel) {
  const size_t p = zeile.find(" => ");
  if (p == String::npos) return "";
  stempel = Trim(zeile.substr(0, p));
  // The arrow stays in front: "S => °A°" gives "=> |A|". Codes 143 and 144 are not turned back
  // into line breaks.
  return StringReplace(Trim(zeile.substr(p)), "°", "|", rfReplaceAll);
}

String Unterliste(TStringGrid* grid) {
  TStringList liste;
  liste.Sorted = true;
  // A sorted TStringList drops duplicates by default; this keeps equal entries.
  liste.Duplicates = dupAccept;
  for (int r = 1; r < grid->RowCount; ++r) {
    // A pipe inside an entry would split the record's field.
    const String e = Trim(StringReplace(String(grid->Cells[0][r]), "|", "°", rfReplaceAll));
    if (!e.empty()) liste.Add(e);
  }
  // An empty grid gives just "~~~"; "b" and "A" give "~~~A~~~b~~~".
  String s = "~~~";
  for (int i = 0; i < liste.Count; ++i) s += liste.Strings[i] + "~~~";
  return s;
}

int Feldanzahl(const String& satz) {
  const size_t erst = satz.find('|');
  if (erst == String::npos) return 0;
  // Counts closing pipes, so "|A|B|" gives 2 but "|A|B" gives 1.
  return static_cast<int>(std::count(satz.begin() + static_cast<long>(erst) + 1, satz.end(), '|'));
}

String Systemeintrag(const String& zeit1) {
  String rec =
      "|__Systemeintrag__|Unbekannt (?\?)||||||||||||Sonstiges (SON)||||||! Nicht löschen - Grundeintrag|"
      "Automatisch|" +
      Trim(zeit1) + " > Automatisch||||||||||||||||||||||||||||||||||";
  return DateiPipe(2, 61, rec, "Systemschutz");
}

}  // namespace geraete
