/*
 * Checks records of devices, racks, components and lines for duplicates, missing details and port
 * targets that do not exist, and appends the findings to a flat list of tree nodes with levels 0
 * to 2. A check first collects the values of its rows, has the server rank a whole column in few
 * statements, then walks the rows again and compares class numbers in memory. Both passes must
 * take the rows in the same order, since list positions tie them together. A failed read passes
 * over the row or check concerned. Further functions keep the settings in an INI file and turn the
 * tree into report text and back.
 */
#include "app/search/pruefungdaten.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <span>

#include "app/foundation/database.h"
#include "app/foundation/pipe.h"
#include "app/foundation/timestamp.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace pruefung {

namespace {

constexpr const char* kS = "System";
constexpr const char* kKeine = "<keine Angabe>";

using einstellung::B;
using einstellung::I;

// Field n of a record, counted from 1. Records with other separators have them turned into "|" by
// the caller first.
String Feld(const String& Satz, int n) { return DateiPipe(1, n, Satz, "!!"); }

String Ersetzt(const String& s, const String& alt, const String& neu) {
  return StringReplace(s, alt, neu, TReplaceFlags() << rfReplaceAll);
}

// The database layer returns a failure as one of these texts in place of data, so a result has to
// pass this test before it is split into fields.
bool Fehler(const String& r) { return r == "sql_error" || r == "db_fehler" || r == "sql_befehl?"; }

// ---- One comparison of a column with many values -------------------------------------------------

// The server's classes of equal values: the values of one column of a table and the given values,
// one class per weight string in the column's collation (equal weight = equal as "=" compares
// them). Rows whose column is NULL have no class; a given value always has one.
struct Vergleich {
  // Set when a read failed. The classes are then incomplete, so callers test this before they draw
  // a conclusion from an empty result.
  bool Fehler = false;
  // Parallel to the given values. Class 0 means that the server returned no weight for the value;
  // real classes start at 1.
  std::vector<int> Wert, WertLaenge;                     // per given value: class, characters
  std::unordered_map<int, std::pair<int, int>> Zeile;    // per table row (FELD_ID): class, characters
  std::unordered_map<int, String> Text;                  // per table row: its value (when asked)
  // The table rows by class, ascending keys within a class: Bereich gives each class its span.
  std::vector<int> Schluessel;
  // Class to (first position, count) in Schluessel. With rows 7 and 9 in class 1 and row 4 in
  // class 2, Schluessel is 7, 9, 4 and the spans are (0, 2) and (2, 1).
  std::unordered_map<int, std::pair<size_t, size_t>> Bereich;

  // The span points into Schluessel, so the Vergleich has to outlive it. A class that no table row
  // has, and class 0, give an empty span.
  std::span<const int> Zeilen(int klasse) const {
    auto it = Bereich.find(klasse);
    if (it == Bereich.end()) return {};
    return std::span<const int>(Schluessel).subspan(it->second.first, it->second.second);
  }
  // Gives 0 for a row whose column is NULL or that was not read. Callers have to test for 0 before
  // they treat two classes as equal or different.
  int Klasse(int id) const {
    auto it = Zeile.find(id);
    return it == Zeile.end() ? 0 : it->second.first;
  }
};

// Identifiers of collations are letters, digits and "_" only; anything else is not used.
bool Kollationsname(const String& s) {
  // The name is joined into the COLLATE clause as text, because a ? parameter cannot stand for an
  // identifier. An empty name means that no clause is written.
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Builds an array of [index, value] pairs, such as [[0,"a"],[1,"b"]]. The index comes back with
// the weight, so the answer may arrive in any order.
String Json(const std::vector<String>& Werte) {
  String j = "[";
  j.reserve(Werte.size() * 24);
  static const char* hex = "0123456789abcdef";
  for (size_t i = 0; i < Werte.size(); ++i) {
    if (i) j += ',';
    j += '[' + std::to_string(i) + ",\"";
    for (char c : Werte[i]) {
      // Where char is signed, a byte from 0x80 up is negative and would pass the test for control
      // characters below. The cast keeps such bytes on the plain branch.
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        j += '\\';
        j += c;
      } else if (u < 0x20) {
        j += "\\u00";
        j += hex[u >> 4];
        j += hex[u & 15];
      } else {
        j += c;
      }
    }
    j += "\"]";
  }
  return j + "]";
}

// The rows of a statement of four columns (number, number, weight, value) kept in one text: the
// weights and values of all rows follow each other in `Lager`, each row keeps where its own stand.
// Character 166 of a value reads as a backslash, as the text forms of the database layer give it.
struct Zeilen {
  // Holds offsets and not views, because Lager may move in memory while rows are still being
  // appended.
  struct Z {
    int Zahl[2];
    size_t Gewicht, GewichtLaenge, Wert, WertLaenge;
  };
  String Lager;
  std::vector<Z> Liste;
  bool Gelesen = false;

  // Reads the whole result in the constructor; Gelesen tells afterwards whether that worked. An
  // empty Liste alone does not show a failure.
  Zeilen(const String& SQL, const TParamValues& Werte, TRichEdit* Log) {
    Gelesen = DB_ZeilenLesen(SQL, Werte, Log, [&](std::span<const std::string_view> c) {
      if (c.size() < 4) return;
      Z z{};
      // A row whose first two columns are not numbers is left out, before anything of it reaches
      // Lager.
      if (!TryStrToInt(c[0], z.Zahl[0]) || !TryStrToInt(c[1], z.Zahl[1])) return;
      z.Gewicht = Lager.size();
      z.GewichtLaenge = c[2].size();
      Lager.append(c[2]);
      z.Wert = Lager.size();
      z.WertLaenge = c[3].size();
      Lager.append(c[3]);
      Liste.push_back(z);
    });
    // Runs once over the whole store. One byte replaces one byte, so the offsets stay right, and
    // the weights are hex digits and cannot contain character 166.
    std::replace(Lager.begin(), Lager.end(), static_cast<char>(166), '\\');
  }
  // The views point into Lager and stay valid as long as this object is neither changed nor
  // destroyed.
  std::string_view Gewicht(const Z& z) const { return std::string_view(Lager).substr(z.Gewicht, z.GewichtLaenge); }
  std::string_view Wert(const Z& z) const { return std::string_view(Lager).substr(z.Wert, z.WertLaenge); }
};

// The collation of a table's column ("" for a column without one, or when it does not exist).
String Kollation(const String& Tabelle, const String& Spalte, TRichEdit* Log) {
  const String r = DB_TabelleLesen(5, 0,
                                   "SELECT COLLATION_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                   "AND TABLE_NAME = ? AND COLUMN_NAME = ? LIMIT 1",
                                   TParamValues{Tabelle, Spalte}, "|", Log);
  // A failed read gives the same answer as a column without a collation: Vergleichen then writes
  // no COLLATE clause and cuts no blanks.
  const String k = Fehler(r) ? String() : DateiPipe(1, 1, r, "!!");
  return Kollationsname(k) ? k : String();
}

// The classes of equal values of one column: the server gives each value its weight string in the
// column's collation (WEIGHT_STRING, the key it compares by), read once with the column; values of
// equal weight are equal as "=" finds them. A collation that pads with blanks compares without
// trailing blanks, so the weight of trailing blanks is cut off. The given values take the class of
// a table value of the same bytes; the others get their weights from the server in one statement.
Vergleich Vergleichen(const String& Tabelle, const String& Spalte, const std::vector<String>& Werte, bool MitText,
                      TRichEdit* Log, bool NurWerte = false) {
  Vergleich v;
  // Class 0 stands until a weight is found, so a value the server leaves out matches no table row.
  v.Wert.assign(Werte.size(), 0);
  v.WertLaenge.assign(Werte.size(), 0);
  const String koll = Kollation(Tabelle, Spalte, Log);
  // The values sent as JSON have no tie to the column and would be weighed in the default
  // collation of their character set. The clause gives them the column's collation, without which
  // the two sets of weights could not be compared.
  const String mit = koll.empty() ? String() : " COLLATE " + koll;
  String blank;
  // In a "nopad" collation trailing blanks count in a comparison. `blank` stays empty there, and
  // the lambda below leaves the weights whole.
  if (!koll.empty() && koll.find("nopad") == String::npos) {
    const String r = DB_TabelleLesen(5, 0, "SELECT HEX(WEIGHT_STRING(CONVERT(' ' USING latin1)" + mit + "))", "|", Log);
    if (!Fehler(r)) blank = DateiPipe(1, 1, r, "!!");
  }
  // Keys are views into the two results, which live to the end of the function.
  std::unique_ptr<Zeilen> rTabelle;
  std::unordered_map<std::string_view, int> klassen;
  // Gives a weight its class number: a known weight keeps its number, a new one gets the next,
  // starting at 1 so that 0 stays free for "no class". If a blank weighs "20", then "41422020" is
  // cut to "4142" and shares the class of "4142".
  auto klasse = [&](std::string_view gewicht) {
    if (!blank.empty())
      while (gewicht.size() >= blank.size() && gewicht.substr(gewicht.size() - blank.size()) == blank)
        gewicht.remove_suffix(blank.size());
    return klassen.emplace(gewicht, static_cast<int>(klassen.size()) + 1).first->second;
  };
  // Keyed by exact bytes. Equal bytes in one column have equal weight and length, so it does not
  // matter that the first row with a value supplies the entry.
  std::unordered_map<std::string_view, std::pair<int, int>> bytes;  // value -> (class, length)
  const String s = QuoteIdentifier(Spalte);
  // With NurWerte the table is not read and the members about table rows stay empty. The given
  // values are then ranked among themselves only, which is what Ziele needs.
  if (!NurWerte) {
    // CHAR_LENGTH counts trailing blanks too. It is kept beside the class so that callers can tell
    // values apart that "=" treats as equal because of padding.
    rTabelle = std::make_unique<Zeilen>("SELECT `FELD_ID`, CHAR_LENGTH(" + s + "), HEX(WEIGHT_STRING(" + s + ")), " + s +
                                            " FROM " + QuoteIdentifier(Tabelle) + " WHERE " + s + " IS NOT NULL",
                                        TParamValues{}, Log);
    if (!rTabelle->Gelesen) {
      v.Fehler = true;
      return v;
    }
    const size_t zeilen = rTabelle->Liste.size();
    klassen.reserve(zeilen);
    bytes.reserve(zeilen);
    v.Zeile.reserve(zeilen);
    // Sorting these pairs puts the rows of a class side by side with ascending keys, which is the
    // order Schluessel and Bereich promise.
    std::vector<std::pair<int, int>> paare;  // (class, key)
    paare.reserve(zeilen);
    for (const Zeilen::Z& zeile : rTabelle->Liste) {
      const int id = zeile.Zahl[0], laenge = zeile.Zahl[1];
      const std::string_view w = rTabelle->Wert(zeile);
      const int k = klasse(rTabelle->Gewicht(zeile));
      v.Zeile[id] = {k, laenge};
      paare.emplace_back(k, id);
      // The text is copied into a String because the views end with rTabelle, while Vergleich is
      // returned to the caller.
      if (MitText) v.Text[id] = String(w);
      bytes.emplace(w, std::make_pair(k, laenge));
    }
    std::sort(paare.begin(), paare.end());
    v.Schluessel.reserve(paare.size());
    for (size_t i = 0; i < paare.size(); ++i) {
      // A new class opens its span at i with count 0, and the next line counts the row. The pairs
      // (1,7), (1,9), (2,4) give class 1 the span (0, 2) and class 2 the span (2, 1).
      if (i == 0 || paare[i].first != paare[i - 1].first) v.Bereich[paare[i].first] = {i, 0};
      ++v.Bereich[paare[i].first].second;
      v.Schluessel.push_back(paare[i].second);
    }
  }
  // Values whose bytes do not occur in the column. They can still belong to a table row's class:
  // under a collation that ignores case, "ABC" finds "abc".
  std::vector<String> fremd;
  // Position in Werte for each entry of `fremd`. If only Werte[0] and Werte[3] are missing in the
  // table, it holds 0 and 3, and answer n = 1 goes to Werte[3].
  std::vector<size_t> fremdIndex;
  for (size_t i = 0; i < Werte.size(); ++i) {
    auto it = bytes.find(std::string_view(Werte[i]));
    if (it != bytes.end()) {
      v.Wert[i] = it->second.first;
      v.WertLaenge[i] = it->second.second;
    } else {
      fremdIndex.push_back(i);
      fremd.push_back(Werte[i]);
    }
  }
  if (fremd.empty()) return v;
  // JSON_TABLE turns the array into rows, so one parameter carries any number of values. The empty
  // fourth column is there because Zeilen drops rows with fewer than four.
  const Zeilen rFremd(
      "SELECT j.n, CHAR_LENGTH(j.w), HEX(WEIGHT_STRING(j.w" + mit +
          ")), '' FROM JSON_TABLE(?, '$[*]' COLUMNS (n INT PATH '$[0]', w TEXT CHARACTER SET latin1 PATH '$[1]')) AS j",
      TParamValues{Json(fremd)}, Log);
  if (!rFremd.Gelesen) {
    v.Fehler = true;
    return v;
  }
  for (const Zeilen::Z& zeile : rFremd.Liste) {
    const int n = zeile.Zahl[0];
    // n comes back from the server and is used as an index, so it is checked against the list
    // first.
    if (n < 0 || static_cast<size_t>(n) >= fremd.size()) continue;
    // Uses the same class map as the table rows: a known weight lands in their class, an unknown
    // one opens a class without rows.
    v.Wert[fremdIndex[static_cast<size_t>(n)]] = klasse(rFremd.Gewicht(zeile));
    v.WertLaenge[fremdIndex[static_cast<size_t>(n)]] = zeile.Zahl[1];
  }
  return v;
}

// Rows of a LIKE pattern on one column, each pattern read once per run.
struct Muster {
  String Tabelle, Spalte;
  TRichEdit* Log = nullptr;
  // Failures are kept as well, so a pattern that failed is not sent again. References to map
  // entries survive later insertions, which lets Zeilen return one.
  std::map<String, std::pair<bool, std::vector<int>>> Gelesen;  // pattern -> (error, rows)

  const std::pair<bool, std::vector<int>>& Zeilen(const String& m) {
    auto it = Gelesen.find(m);
    if (it != Gelesen.end()) return it->second;
    const String r = DB_TabelleLesen(
        57, 0, "SELECT `FELD_ID` FROM " + QuoteIdentifier(Tabelle) + " WHERE " + QuoteIdentifier(Spalte) + " LIKE ?",
        TParamValues{m}, "|", Log);
    std::pair<bool, std::vector<int>> e{Fehler(r), {}};
    if (!e.first) {
      const String marke = "NEXT_DATA:";
      size_t p = r.find('|');
      // Each row ends with the mark; text after the last mark is dropped. The next search starts
      // behind the mark just found.
      while (p != String::npos) {
        const size_t ende = r.find(marke, p);
        if (ende == String::npos) break;
        // An unreadable key becomes 0. Unless the table has a row 0, that key has no name class,
        // and AndererName drops it.
        e.second.push_back(StrToIntDef(DateiPipe(1, 1, r.substr(p, ende - p), "!!"), 0));
        p = ende + marke.size();
      }
    }
    return Gelesen.emplace(m, std::move(e)).first->second;
  }
};

// "%" and "_" are the wildcards of LIKE and the backslash is its default escape character. With
// one of them in a value, class and length no longer decide what LIKE finds.
bool Platzhalter(const String& e) { return e.find_first_of("%_\\") != String::npos; }

// ---- Building the tree of one run ---------------------------------------------------------------

// The entry of the current row, added at its first finding.
struct Eintrag {
  // Nodes go into one flat list, and a node belongs under the nearest earlier node of a lower
  // level. Entry, finding and references therefore have to be appended in exactly this order.
  Baum& b;
  String Text;
  int Bild;
  bool Da = false;
  // Whether the entry itself raises Anzahl. Netze turns this off before a port finding, because it
  // counts ports one by one.
  bool Zaehlen = true;

  // Does its work once per row. A row without a finding leaves no node in the tree and is not
  // counted.
  void Sicher() {
    if (Da) return;
    b.Liste.push_back({0, Text, Bild});
    if (Zaehlen) ++b.Anzahl;
    Da = true;
  }
  void Befund(const String& t, int bild) {
    Sicher();
    b.Liste.push_back({1, t, bild});
  }
  // Does not call Sicher, so a Befund has to come first; otherwise the reference would hang under
  // the previous row's entry.
  void Verweis(const String& t) { b.Liste.push_back({2, t, 19}); }
};

// The keys ascend within a class, so this is the smallest key with that name. If rows 7 and 9
// share a name, both entries show 7. The text is empty when the table does not have the name.
String Schluesseltext(const Vergleich& namen, int klasse) {
  const std::span<const int> z = namen.Zeilen(klasse);
  return z.empty() ? String() : IntToStr(z.front());
}

// The rows of a duplicate query "column equals the value and the name differs from the row's name".
std::vector<int> AndererName(std::span<const int> zeilen, const Vergleich& namen, int nameKlasse) {
  std::vector<int> r;
  for (int id : zeilen) {
    const int k = namen.Klasse(id);
    // Class 0 stands for a NULL name, which SQL's "<>" would not report either. The row itself has
    // its own name and drops out, and so do other rows of that name. If rows 4 (A) and 7 (B) share
    // an address, checking A gives 7.
    if (k != 0 && k != nameKlasse) r.push_back(id);
  }
  return r;
}

// Needs names read with MitText, otherwise the name part is empty. The blanks before the bracket
// matter: Schluessel looks for "  [" to get the key back.
String NameUndSchluessel(const Vergleich& namen, int id) {
  auto it = namen.Text.find(id);
  return (it == namen.Text.end() ? String() : it->second) + "   [" + IntToStr(id) + "]";
}

String FeldIdVerweis(const Vergleich& namen, int id) {
  auto it = namen.Text.find(id);
  return "Feld-ID: " + IntToStr(id) + " (" + (it == namen.Text.end() ? String() : it->second) + ")";
}

void Melden(const Lauf& l, const String& t) {
  // The callback is optional; without one the message is dropped.
  if (l.Status) l.Status(" " + ZeitStempel(12, "") + "  " + t);
}

// Reports the row's position counted from 1. The loops call it before any `continue`, so skipped
// rows advance the progress as well.
void Schritt(const Lauf& l, size_t i) {
  if (l.Fortschritt) l.Fortschritt(static_cast<int>(i) + 1);
}

// Values of the rows that run a check, and the index of each row's value (-1: the check does not run).
struct Wertliste {
  std::vector<String> Liste;
  std::vector<int> Index;
  // Has to be called once per row, also when the check does not run, or Index falls out of step
  // with the rows. Calls with true, false, true give the indexes 0, -1, 1.
  void Zeile(bool laeuft, const String& w) {
    Index.push_back(laeuft ? static_cast<int>(Liste.size()) : -1);
    if (laeuft) Liste.push_back(w);
  }
};

Vergleich Falls(bool an, const Wertliste& w, const String& tabelle, const String& spalte, TRichEdit* log,
                bool text = false) {
  // Without values there is no statement. The empty result has no entries in Wert, so callers
  // consult the row's index before they read one.
  if (!an || w.Liste.empty()) return {};
  return Vergleichen(tabelle, spalte, w.Liste, text, log);
}

// A duplicate check of one value: ends the row (false) on a failed read; adds the finding and a
// reference per row found.
bool Doppelt(const Vergleich& v, const Wertliste& w, size_t i, const Vergleich& namen, int nameKlasse, Eintrag& e,
             const String& text, int bild) {
  // A check that does not run for this row is no failure: true lets the caller go on to its next
  // check.
  if (w.Index[i] < 0) return true;
  // The caller answers false with `continue`. Findings already added for the row stay in the tree.
  if (v.Fehler) return false;
  const std::vector<int> r = AndererName(v.Zeilen(v.Wert[static_cast<size_t>(w.Index[i])]), namen, nameKlasse);
  if (r.empty()) return true;
  e.Befund(text, bild);
  for (int id : r) e.Verweis(NameUndSchluessel(namen, id));
  return true;
}

bool AlleAus(std::initializer_list<bool> f) {
  return std::none_of(f.begin(), f.end(), [](bool b) { return b; });
}

}  // namespace

// ---- Settings -------------------------------------------------------------------------------------

std::vector<bool Zustand::*> Flaggen(int Liste) {
  // The order inside a group matters: settings names are matched to these pointers by position.
  // Groups 1 to 4 are the checks of devices, racks, components and lines, and 0 holds the general
  // options.
  switch (Liste) {
    case 1:
      return {&Zustand::oGeraet1, &Zustand::oGeraet2, &Zustand::oGeraet3, &Zustand::oGeraet4,
              &Zustand::oGeraet5, &Zustand::oGeraet6, &Zustand::oGeraet7};
    case 2:
      return {&Zustand::oSchrank1, &Zustand::oSchrank2, &Zustand::oSchrank3,
              &Zustand::oSchrank4, &Zustand::oSchrank5, &Zustand::oSchrank6};
    case 3: return {&Zustand::oKomponenten1, &Zustand::oKomponenten2, &Zustand::oKomponenten3};
    case 4:
      return {&Zustand::oNetz1, &Zustand::oNetz2, &Zustand::oNetz3, &Zustand::oNetz4, &Zustand::oNetz5, &Zustand::oNetz6};
    case 0: return {&Zustand::oTabStatus, &Zustand::oAusgeblGera, &Zustand::oEbeneAufkl, &Zustand::oStatusAkt};
    default: return {};
  }
}

// Built on first use and kept. The component flags are not in this table because their default is
// not fixed: Lesen takes it from another key at run time.
const std::vector<einstellung::Zeile<Zustand>>& Einstellungen() {
  static const std::vector<einstellung::Zeile<Zustand>> t = [] {
    std::vector<einstellung::Zeile<Zustand>> z = {
        B<Zustand>(kS, "TabStatus", &Zustand::oTabStatus, false),
        B<Zustand>(kS, "AusgeblGera", &Zustand::oAusgeblGera, true),
        B<Zustand>(kS, "EbeneAufkl", &Zustand::oEbeneAufkl, true),
        B<Zustand>(kS, "StatusAkt", &Zustand::oStatusAkt, true),
    };
    static const char* const geraet[] = {"Geraet1", "Geraet2", "Geraet3", "Geraet4", "Geraet5", "Geraet6", "Geraet7"};
    static const char* const schrank[] = {"Schrank1", "Schrank2", "Schrank3", "Schrank4", "Schrank5", "Schrank6"};
    static const char* const netz[] = {"Netz1", "Netz2", "Netz3", "Netz4", "Netz5", "Netz6"};
    // Each name array above needs as many names as its group has flags, in the same order, because
    // the loops pair them by index.
    const auto g = Flaggen(1), s = Flaggen(2), n = Flaggen(4);
    for (size_t i = 0; i < g.size(); ++i) z.push_back(B<Zustand>(kS, geraet[i], g[i], true));
    for (size_t i = 0; i < s.size(); ++i) z.push_back(B<Zustand>(kS, schrank[i], s[i], true));
    for (size_t i = 0; i < n.size(); ++i) z.push_back(B<Zustand>(kS, netz[i], n[i], true));
    return z;
  }();
  return t;
}

// A table of its own for position and size: Lesen reads it, while FlaggenSchreiben leaves it out.
const std::vector<einstellung::Zeile<Zustand>>& Platz() {
  static const std::vector<einstellung::Zeile<Zustand>> t = {
      I<Zustand>(kS, "StartX", &Zustand::StartX, 5), I<Zustand>(kS, "StartY", &Zustand::StartY, 5),
      I<Zustand>(kS, "StartB", &Zustand::StartB, 900), I<Zustand>(kS, "StartH", &Zustand::StartH, 600)};
  return t;
}

namespace {
// Same order and number as Flaggen(3).
const char* const kKomponenten[] = {"Komponenten1", "Komponenten2", "Komponenten3"};
}

void Lesen(const TIniFile& ini, Zustand& z) {
  einstellung::Lesen(ini, z, Platz());
  einstellung::Lesen(ini, z, Einstellungen());
  // A single key "Komponenten" supplies the default for the three flags. With Komponenten=0 and no
  // Komponenten2 in the file, oKomponenten2 becomes false; a key of its own takes precedence.
  const bool alt = ini.ReadBool(kS, "Komponenten", true);
  const auto k = Flaggen(3);
  for (size_t i = 0; i < k.size(); ++i) z.*k[i] = ini.ReadBool(kS, kKomponenten[i], alt);
}

// Writes the three component keys but not "Komponenten". Once they are in the file, the shared
// default no longer has an effect.
void FlaggenSchreiben(TIniFile& ini, const Zustand& z) {
  einstellung::Schreiben(ini, z, Einstellungen());
  const auto k = Flaggen(3);
  for (size_t i = 0; i < k.size(); ++i) ini.WriteBool(kS, kKomponenten[i], z.*k[i]);
}

// ---- Source rows ----------------------------------------------------------------------------------

std::vector<Quelle> Quellzeilen(TStringGrid* Liste, bool Debug) {
  std::vector<Quelle> q;
  if (!Liste) return q;
  // Row 0 of the grid is passed over as the heading, so a grid with that row alone gives an empty
  // list.
  int letzte = Liste->RowCount - 1;
  if (Debug) letzte = std::min(letzte, 4);
  // Column 0 holds the whole record. A row height of 0 is how a hidden row is recognised.
  for (int i = 1; i <= letzte; ++i) q.push_back({Liste->Cells[0][i], Liste->RowHeights[i] == 0});
  return q;
}

std::vector<String> DosePatchEintraege(const String& Dose, const String& Patches) {
  // Both fields go into one list: "D1,D2" and "P7" become "|D1|D2|P7|" and give D1, D2, P7. The
  // loop below looks at 25 positions at most, and empty ones use up a position too.
  const String liste = Ersetzt("|" + Dose + "|" + Patches + "|", ",", "|");
  std::vector<String> e;
  for (int n = 1; n <= 25; ++n)
    if (String f = DateiPipe(1, n, liste, ""); !f.empty()) e.push_back(f);
  return e;
}

// ---- Device checks --------------------------------------------------------------------------------

void Geraete(const Lauf& l, const Zustand& z, Baum& b) {
  struct Zeile {
    // Position in l.Zeilen. It is stored because hidden rows leave gaps, so the position in
    // `zeilen` can be smaller.
    size_t Index;
    String Name, Inv, Patches, Dose, Mac, Ip;
    std::vector<String> Eintraege;
  };
  std::vector<Zeile> zeilen;
  Wertliste namen, inv, ip, mac, eintrag;
  // Per kept row, where its entries stand in eintrag.Liste. An empty list means that the socket
  // and patch check does not run for the row.
  std::vector<std::vector<int>> eintragIndex;
  for (size_t i = 0; i < l.Zeilen.size(); ++i) {
    if (z.oAusgeblGera && l.Zeilen[i].Versteckt) continue;
    const String& s = l.Zeilen[i].Satz;
    Zeile r{i, Feld(s, 1), Feld(s, 3), Feld(s, 8), Feld(s, 9), Feld(s, 10), Feld(s, 12), {}};
    // Runs for each kept row whatever the flags say, because the entry text and the other
    // duplicate checks need the name's class.
    namen.Zeile(true, r.Name);
    // Empty values stay out; otherwise devices without a number would be reported as duplicates of
    // one another. The same holds for the two addresses below.
    inv.Zeile(z.oGeraet2 && !r.Inv.empty(), r.Inv);
    ip.Zeile(z.oGeraet3 && !r.Ip.empty(), r.Ip);
    mac.Zeile(z.oGeraet4 && !r.Mac.empty(), r.Mac);
    std::vector<int> idx;
    if (z.oGeraet5 && (!r.Dose.empty() || !r.Patches.empty())) {
      r.Eintraege = DosePatchEintraege(r.Dose, r.Patches);
      for (const String& e : r.Eintraege) {
        idx.push_back(static_cast<int>(eintrag.Liste.size()));
        eintrag.Liste.push_back(e);
      }
    }
    eintragIndex.push_back(std::move(idx));
    zeilen.push_back(std::move(r));
  }
  const String t = l.Objekttabelle;
  const Vergleich vName = Falls(true, namen, t, "01_Name", l.Log, true);
  const Vergleich vInv = Falls(true, inv, t, "03_InventarNr", l.Log);
  const Vergleich vIp = Falls(true, ip, t, "12_TCP_IP", l.Log);
  const Vergleich vMac = Falls(true, mac, t, "10_MAC_Adresse", l.Log);
  // Both columns are compared with the same entry list, so one index serves vDose and vPatch.
  const Vergleich vDose = Falls(true, eintrag, t, "09_Dose", l.Log);
  const Vergleich vPatch = Falls(true, eintrag, t, "08_Patches", l.Log);
  Muster like{t, "08_Patches", l.Log, {}};

  // Next kept row. If row 1 of three is hidden, `zeilen` holds the indexes 0 and 2: at i = 1 the
  // test below sees 2 and skips, and k stays put until i = 2.
  size_t k = 0;
  for (size_t i = 0; i < l.Zeilen.size(); ++i) {
    Schritt(l, i);
    if (k >= zeilen.size() || zeilen[k].Index != i) continue;  // hidden row
    const size_t n = k++;
    const Zeile& r = zeilen[n];
    if (z.oStatusAkt) Melden(l, "Prüfe " + l.Objekteinzahl + ": " + r.Name);
    // Without name classes neither the key in the entry text nor the "other name" test can be
    // worked out, so the row is passed over.
    if (vName.Fehler) continue;
    const int nameKlasse = vName.Wert[static_cast<size_t>(namen.Index[n])];
    Eintrag e{b, r.Name + "   [" + Schluesseltext(vName, nameKlasse) + "]", 0};
    if (z.oGeraet1 && !r.Name.empty()) {
      const std::span<const int> gleich = vName.Zeilen(nameKlasse);
      // The class includes the row's own record in the table, so a duplicate shows as more than
      // one key. The references below list that record too.
      if (gleich.size() > 1) {
        e.Befund("Gerätename doppelt: " + r.Name, 4);
        for (int id : gleich) e.Verweis(FeldIdVerweis(vName, id));
      }
    }
    // The order of the checks fixes the order of the findings. A failed read here also passes over
    // the checks that follow for this row.
    if (!Doppelt(vInv, inv, n, vName, nameKlasse, e, "Inventarnummer doppelt: " + r.Inv, 1)) continue;
    if (!Doppelt(vIp, ip, n, vName, nameKlasse, e, "IP-Adresse doppelt: " + r.Ip, 2)) continue;
    if (!Doppelt(vMac, mac, n, vName, nameKlasse, e, "MAC-Adresse doppelt: " + r.Mac, 3)) continue;
    if (!eintragIndex[n].empty()) {
      if (vDose.Fehler || vPatch.Fehler) continue;
      // One device can be hit by several entries and through both columns. The set keeps it once
      // and yields ascending keys.
      std::set<int> gefunden;
      bool fehler = false;
      String text;
      for (size_t j = 0; j < r.Eintraege.size() && !fehler; ++j) {
        const String& w = r.Eintraege[j];
        const auto x = static_cast<size_t>(eintragIndex[n][j]);
        text += w + "  ";
        // Sockets are matched by class alone, as "=" does. Patches below follow the stricter rule
        // of LIKE, in which trailing blanks count.
        for (int id : vDose.Zeilen(vDose.Wert[x])) gefunden.insert(id);
        if (Platzhalter(w)) {
          const auto& m = like.Zeilen(w);
          fehler = m.first;
          gefunden.insert(m.second.begin(), m.second.end());
        } else {
          // Without wildcards LIKE is "=" without padding: equal class and equal length.
          for (int id : vPatch.Zeilen(vPatch.Wert[x]))
            if (vPatch.Zeile.at(id).second == vPatch.WertLaenge[x]) gefunden.insert(id);
        }
      }
      // A failed pattern drops what the earlier entries found as well, so no partial result is
      // reported.
      if (fehler) continue;
      const std::vector<int> liste(gefunden.begin(), gefunden.end());
      // The search also finds the device itself through its own entries; the name test takes it
      // out again.
      const std::vector<int> r5 = AndererName(liste, vName, nameKlasse);
      if (!r5.empty()) {
        e.Befund("Dose-/Patchangabe doppelt: " + Trim(text), 20);
        for (int id : r5) e.Verweis(NameUndSchluessel(vName, id));
      }
    }
    if (z.oGeraet6 && r.Dose.empty()) e.Befund(String("Keine Dose angegeben: ") + kKeine, 20);
    if (z.oGeraet7 && r.Patches.empty()) e.Befund(String("Keine Patches angegeben: ") + kKeine, 20);
  }
}

// ---- Rack checks ----------------------------------------------------------------------------------

namespace {

// The first active-component panel of a layout string: its component name and height; false when
// the layout has none.
bool AKPanel(const String& Layout, String& Name, String& Hoehe) {
  const String s = Ersetzt(Layout, "°", "|");
  const size_t p = s.find("|Aktive_Komponenten");
  if (p == String::npos) return false;
  // The search text has 19 characters, so +20 also skips the character behind it. The length test
  // keeps substr from throwing when the layout ends there.
  const String rest = p + 20 <= s.size() ? s.substr(p + 20) : String();
  String kommentar = DateiPipe(1, 4, rest, "");
  // The first four characters of the field are cut off; a field of four or fewer leaves an empty
  // comment.
  kommentar = Trim(kommentar.size() > 4 ? kommentar.substr(4) : String());
  kommentar = Ersetzt(kommentar, "Komp_", "");
  // After "Komp_" is removed, "3HE_Switch" has "HE_" at position 1: the height is "3" and the name
  // "Switch". Without "HE_" the height is empty and the whole text is the name.
  const size_t he = kommentar.find("HE_");
  Hoehe = he == String::npos ? String() : kommentar.substr(0, he);
  Name = Ersetzt(he == String::npos ? kommentar : kommentar.substr(he), "HE_", "");
  return true;
}

}  // namespace

void Schraenke(const Lauf& l, const Zustand& z, Baum& b) {
  Wertliste namen, inv, akName, akHoehe;
  std::vector<String> akText;
  for (const Quelle& q : l.Zeilen) {
    const String& s = q.Satz;
    const String inr = Feld(s, 25);
    namen.Zeile(true, Feld(s, 1));
    // Only a number above 0 takes part, so "", "0" and plain text do not count as duplicates of
    // each other.
    inv.Zeile(z.oSchrank2 && StrToIntDef(inr, 0) > 0, inr);
    String name, hoehe;
    // AKPanel runs only with the flag set; otherwise both texts stay empty. Name and height get
    // the same `ak`, so one index is valid in both lists.
    const bool ak = z.oSchrank6 && AKPanel(Feld(s, 40), name, hoehe);
    akName.Zeile(ak, name);
    akHoehe.Zeile(ak, hoehe);
    // Filled for each rack, checked or not, so that akText[i] belongs to row i.
    akText.push_back(name + " (" + hoehe + ")");
  }
  const Vergleich vName = Falls(true, namen, "schraenke", "01_Schrankname", l.Log, true);
  const Vergleich vInv = Falls(true, inv, "schraenke", "25_InventarNr", l.Log);
  const Vergleich vAkName = Falls(true, akName, "ak_komponenten", "01_Bezeichnung", l.Log);
  const Vergleich vAkHoehe = Falls(true, akHoehe, "ak_komponenten", "02_HE", l.Log);

  for (size_t i = 0; i < l.Zeilen.size(); ++i) {
    Schritt(l, i);
    const String& s = l.Zeilen[i].Satz;
    const String name = Feld(s, 1);
    if (z.oStatusAkt) Melden(l, "Prüfe Schrank: " + name);
    if (vName.Fehler) continue;
    // Racks are not filtered by visibility here, so the loop index can be used directly with the
    // lists.
    const int nameKlasse = vName.Wert[static_cast<size_t>(namen.Index[i])];
    Eintrag e{b, name + "   [" + Schluesseltext(vName, nameKlasse) + "]", 24};
    if (z.oSchrank1 && !name.empty()) {
      const std::span<const int> gleich = vName.Zeilen(nameKlasse);
      if (gleich.size() > 1) {
        e.Befund("Schrankname doppelt: " + name, 4);
        for (int id : gleich) e.Verweis(FeldIdVerweis(vName, id));
      }
    }
    if (!Doppelt(vInv, inv, i, vName, nameKlasse, e, "Inventarnummer doppelt: " + Feld(s, 25), 1)) continue;
    if (z.oSchrank3 && Feld(s, 7).empty()) e.Befund(String("Kein Standortplan angegeben: ") + kKeine, 25);
    if (z.oSchrank4 && Feld(s, 8).empty()) e.Befund(String("Kein Etagenplan angegeben: ") + kKeine, 25);
    if (z.oSchrank5 && Feld(s, 12).empty()) e.Befund(String("Kein Schrankfoto angegeben: ") + kKeine, 25);
    // A failed read of the component table passes over this check alone; the findings above stay.
    if (akName.Index[i] >= 0 && !vAkName.Fehler && !vAkHoehe.Fehler) {
      const auto x = static_cast<size_t>(akName.Index[i]);
      const int hoeheKlasse = vAkHoehe.Wert[x];
      bool gefunden = false;
      // Name and height have to match in the same component row. Two rows that fit in one part
      // each are not enough.
      for (int id : vAkName.Zeilen(vAkName.Wert[x])) gefunden = gefunden || vAkHoehe.Klasse(id) == hoeheKlasse;
      if (!gefunden) {
        // With both parts empty the text is " ()", which is replaced by the wording for a missing
        // detail.
        const String text = Trim(akText[i]) == "()" ? String(kKeine) : akText[i];
        e.Befund("Keine AK-Komponenten gefunden: " + text, 20);
      }
    }
  }
}

// ---- Component checks -----------------------------------------------------------------------------

void Komponenten(const Lauf& l, const Zustand& z, Baum& b) {
  Wertliste namen, inv;
  for (const Quelle& q : l.Zeilen) {
    namen.Zeile(true, Feld(q.Satz, 1));
    // The same rule as for racks: a text that is not a number above 0 does not run the check.
    inv.Zeile(z.oKomponenten2 && StrToIntDef(Feld(q.Satz, 9), 0) > 0, Feld(q.Satz, 9));
  }
  const Vergleich vName = Falls(true, namen, "ak_komponenten", "01_Bezeichnung", l.Log, true);
  const Vergleich vInv = Falls(true, inv, "ak_komponenten", "09_InventarNr", l.Log);
  for (size_t i = 0; i < l.Zeilen.size(); ++i) {
    Schritt(l, i);
    const String& s = l.Zeilen[i].Satz;
    const String name = Feld(s, 1);
    if (z.oStatusAkt) Melden(l, "Prüfe Komponente: " + name);
    if (vName.Fehler) continue;
    const int nameKlasse = vName.Wert[static_cast<size_t>(namen.Index[i])];
    Eintrag e{b, name + "   [" + Schluesseltext(vName, nameKlasse) + "]", 26};
    if (z.oKomponenten1 && !name.empty()) {
      const std::span<const int> gleich = vName.Zeilen(nameKlasse);
      if (gleich.size() > 1) {
        e.Befund("Komponentenbezeichnung doppelt: " + name, 4);
        for (int id : gleich) e.Verweis(FeldIdVerweis(vName, id));
      }
    }
    if (!Doppelt(vInv, inv, i, vName, nameKlasse, e, "Inventarnummer doppelt: " + Feld(s, 9), 1)) continue;
    // Fewer than five characters are taken as no ports at all, so a short remainder in the field
    // is reported too.
    if (z.oKomponenten3 && Feld(s, 20).size() < 5)
      e.Befund(String("Keine Ports/Blenden angegeben: ") + kKeine, 20);
  }
}

// ---- Line checks ----------------------------------------------------------------------------------

namespace {

// The look-ups of port targets: -1 failed read, 0 none, 1 found. Prepared for all targets of a run
// at once: the target racks ranked with the rack names, and the panel names ranked with the
// fields of the target racks' layout strings (a LIKE '%°panel°%' finds the panel exactly when one
// field between two "°" is equal to it character by character: equal class and equal length). A
// panel name holding a LIKE wildcard or "°" is asked by its own statement, once per run.
struct Ziele {
  TRichEdit* Log = nullptr;
  std::map<String, int> Schrank;
  // Answers by (rack, panel), failures included, so a target used by many ports is worked out once
  // per run.
  std::map<std::pair<String, String>, int> Panel;
  Vergleich vZiel;
  // Rack name as written to its position in vZiel.Wert.
  std::map<String, size_t> zielIndex;
  bool layoutFehler = false;
  std::unordered_map<int, std::set<std::pair<int, int>>> felder;  // rack -> (class, length) of its fields
  std::map<String, std::pair<int, int>> panelKlasse;

  // A name with "°" in it, byte 0xB0, would span two fields of the layout and could not equal a
  // single one.
  static bool Eigen(const String& p) { return p.find_first_of("%_\\\xB0") != String::npos; }

  // Has to run before SchrankDa and PanelDa, with each target they will be asked for: a rack that
  // was not prepared is answered as not existing.
  void Vorbereiten(const std::vector<String>& racks, const std::vector<std::pair<String, String>>& paare) {
    std::vector<String> liste;
    for (const String& r : racks)
      if (zielIndex.emplace(r, liste.size()).second) liste.push_back(r);
    if (liste.empty()) return;
    vZiel = Vergleichen("schraenke", "01_Schrankname", liste, false, Log);
    std::set<String> namen;
    // Lengths of the panel names in bytes. A layout field of another length cannot be equal to one
    // of them, so it is not collected or sent to the server.
    std::set<size_t> laengen;
    for (const auto& [r, p] : paare)
      if (!Eigen(p) && namen.insert(p).second) laengen.insert(p.size());
    // After a failed rack read PanelDa answers -1 by itself, and without plain panel names the
    // layouts are not needed.
    if (vZiel.Fehler || namen.empty()) return;
    std::vector<String> werte(namen.begin(), namen.end());
    std::vector<std::pair<int, String>> feldwerte;  // rack, field
    // Reads the layouts of all racks. PanelDa later looks at those in the target's class only.
    const bool gelesen = DB_ZeilenLesen(
        "SELECT `FELD_ID`, `40_Panels` FROM `schraenke`", TParamValues{}, Log, [&](std::span<const std::string_view> c) {
          int id = 0;
          if (c.size() < 2 || !TryStrToInt(c[0], id)) return;
          const std::string_view layout = c[1];
          for (size_t a = layout.find('\xB0'); a != std::string_view::npos;) {
            const size_t e = layout.find('\xB0', a + 1);
            if (e == std::string_view::npos) break;
            if (laengen.count(e - a - 1)) {
              // Character 166 reads as a backslash, as the text forms of the database layer give it.
              String f(layout.substr(a + 1, e - a - 1));
              std::replace(f.begin(), f.end(), static_cast<char>(166), '\\');
              feldwerte.emplace_back(id, std::move(f));
            }
            // The closing "°" of one field opens the next: "°A°B°" gives A and B. Text before the
            // first or after the last "°" is no field, just as the LIKE pattern would not find it.
            a = e;
          }
        });
    if (!gelesen) {
      layoutFehler = true;
      return;
    }
    for (const auto& [id, f] : feldwerte) werte.push_back(f);
    // Names and layout fields are ranked in one call, because class numbers from different calls
    // cannot be compared.
    const Vergleich v = Vergleichen("schraenke", "40_Panels", werte, false, Log, true);
    if (v.Fehler) {
      layoutFehler = true;
      return;
    }
    // Runs through the result in the order `werte` was filled: first the names in set order, then
    // the fields. Both loops have to keep that order.
    size_t i = 0;
    for (const String& n : namen) panelKlasse[n] = {v.Wert[i], v.WertLaenge[i]}, ++i;
    for (const auto& [id, f] : feldwerte) felder[id].insert({v.Wert[i], v.WertLaenge[i]}), ++i;
  }

  int SchrankDa(const String& s) {
    auto it = zielIndex.find(s);
    if (it == zielIndex.end()) return 0;
    // -1 is kept apart from 0, so a failed read is not reported as a missing rack.
    if (vZiel.Fehler) return -1;
    return vZiel.Zeilen(vZiel.Wert[it->second]).empty() ? 0 : 1;
  }
  int PanelDa(const String& s, const String& p) {
    auto it = Panel.find({s, p});
    if (it != Panel.end()) return it->second;
    int a = 0;
    if (Eigen(p)) {
      // Here the wildcards in the name take effect: "A_1" is asked as "%°A_1°%" and also finds a
      // panel "AB1".
      a = Antwort(DB_TabelleLesen(5, 0, "SELECT * FROM `schraenke` WHERE `01_Schrankname` = ? AND `40_Panels` LIKE ? LIMIT 1",
                                  TParamValues{s, "%\xB0" + p + "\xB0%"}, "|", Log));
    } else if (vZiel.Fehler || layoutFehler) {
      a = -1;
    } else {
      const auto k = panelKlasse.find(p);
      const auto z = zielIndex.find(s);
      if (k != panelKlasse.end() && z != zielIndex.end())
        for (int id : vZiel.Zeilen(vZiel.Wert[z->second])) {
          auto f = felder.find(id);
          if (f != felder.end() && f->second.count(k->second)) a = 1;
        }
    }
    return Panel.emplace(std::make_pair(s, p), a).first->second;
  }
  static int Antwort(const String& r) { return Fehler(r) ? -1 : (r.empty() ? 0 : 1); }
};

// The panel entries of a layout string ("~~~" between them), at most 199.
std::vector<String> Panels(const String& Layout) {
  std::vector<String> p;
  size_t a = 0;
  while (p.size() < 199) {
    const size_t e = Layout.find("~~~", a);
    // "A~~~B" gives A and B. An empty layout gives one empty entry, which Netze passes over
    // because it has no panel name.
    p.push_back(Layout.substr(a, e == String::npos ? String::npos : e - a));
    if (e == String::npos) break;
    a = e + 3;
  }
  return p;
}

}  // namespace

void Netze(const Lauf& l, const Zustand& z, Baum& b) {
  Wertliste namen;
  for (const Quelle& q : l.Zeilen) namen.Zeile(true, Feld(q.Satz, 1));
  // Read without the names' text: the line checks need the class just for the key in the entry.
  const Vergleich vName = Falls(true, namen, "schraenke", "01_Schrankname", l.Log);
  const bool portsPruefen = !AlleAus({z.oNetz2, z.oNetz3, z.oNetz4, z.oNetz5, z.oNetz6});
  // Every port target of the run, asked for at once (a target more than the run needs does no harm).
  Ziele ziele;
  ziele.Log = l.Log;
  // Collects the targets by splitting the layouts in the same way as the main loop below. Both
  // have to change together, because a target missed here would be reported as a rack that does
  // not exist.
  if (portsPruefen && (z.oNetz5 || z.oNetz6) && !vName.Fehler) {
    std::vector<String> racks;
    std::vector<std::pair<String, String>> paare;
    for (const Quelle& q : l.Zeilen)
      for (const String& panel : Panels(Feld(q.Satz, 40))) {
        const String ports = "|" + Ersetzt(Feld(Ersetzt(panel, "°", "|"), 7), "*", "|") + "|";
        for (int n = 1; n <= 999; ++n) {
          String eintrag = DateiPipe(1, n, ports, "");
          // The first empty entry ends the list, so ports behind a gap are not looked at.
          if (eintrag.empty()) break;
          // An entry without commas is taken as a bare rack name: "S1" becomes ",,,,S1,,,", which
          // puts S1 in field 5 and leaves panel and port, fields 6 and 7, empty.
          if (eintrag.find(',') == String::npos) eintrag = ",,,," + eintrag + ",,,";
          const String f = "|" + Ersetzt(eintrag, ",", "|") + "|";
          const String zs = DateiPipe(1, 5, f, "");
          if (zs.empty()) continue;
          racks.push_back(zs);
          if (z.oNetz6) paare.emplace_back(zs, DateiPipe(1, 6, f, ""));
        }
      }
    ziele.Vorbereiten(racks, paare);
  }
  for (size_t i = 0; i < l.Zeilen.size(); ++i) {
    Schritt(l, i);
    const String& s = l.Zeilen[i].Satz;
    const String name = Feld(s, 1), he = Feld(s, 2), layout = Feld(s, 40);
    if (vName.Fehler) continue;
    Eintrag e{b, name + "   [" + Schluesseltext(vName, vName.Wert[static_cast<size_t>(namen.Index[i])]) + "]", 24};
    // Without a usable layout there are no panels to look at, so the rest of the row is left out.
    if (z.oNetz1 && layout.size() < 5) {
      e.Befund(String("Panelangaben fehlen komplett: ") + kKeine, 4);
      continue;
    }
    if (z.oStatusAkt) Melden(l, "Prüfe Schrank: " + name + " mit " + he + " HE");
    for (const String& panel : Panels(layout)) {
      const String p = Ersetzt(panel, "°", "|");
      const String pname = Feld(p, 5), ptyp = Feld(p, 4);
      // Panels without a name, those marked "[leer]" and those whose type has no "_" are not
      // checked.
      if (pname.empty() || pname == "[leer]" || ptyp.find('_') == String::npos) continue;
      const String f7 = Feld(p, 7);
      const String ports = "|" + Ersetzt(f7, "*", "|") + "|";
      if (z.oNetz1 && f7.size() < 3) {
        e.Befund("Leitungsangaben Panel fehlen: " + pname + "  (" + Ersetzt(p, "~", "") + ")", 4);
        // Continues with the next panel; the ports of this one are not examined.
        continue;
      }
      if (z.oStatusAkt)
        Melden(l, "Prüfe Schrank (HE)    Panel / Typ: " + name + " (HE: " + he + ")    " + pname + " / " + ptyp);
      if (!portsPruefen) continue;
      // The panel's node is added at its first port finding, so panels without one do not appear.
      bool panelDa = false;
      for (int n = 1; n <= 999; ++n) {
        String eintrag = DateiPipe(1, n, ports, "");
        if (eintrag.empty()) break;
        if (eintrag.find(',') == String::npos) eintrag = ",,,," + eintrag + ",,,";
        const String f = "|" + Ersetzt(eintrag, ",", "|") + "|";
        const String zs = DateiPipe(1, 5, f, ""), zp = DateiPipe(1, 6, f, ""), zport = DateiPipe(1, 7, f, "");
        String text;
        // The first case that applies gives the text, so a port has one finding at most. A
        // switched-off test lets the next one decide.
        if (z.oNetz2 && zs.empty()) text = "Schrankangabe fehlt!";
        else if (z.oNetz3 && zp.empty()) text = "Panelangabe fehlt!";
        else if (z.oNetz4 && zport.empty()) text = "Portangabe fehlt!";
        else if (!zs.empty() && (z.oNetz5 || z.oNetz6)) {
          // A failed read passes over the port.
          const int schrank = z.oNetz5 ? ziele.SchrankDa(zs) : 1;
          if (schrank == 0) text = "Zielschrank existiert nicht: " + zs;
          else if (schrank == 1 && z.oNetz6 && ziele.PanelDa(zs, zp) == 0)
            text = "Zielpanel im Schrank >" + zs + "< existiert nicht: " + zp;
        }
        if (text.empty()) continue;
        if (!e.Da) {
          // Switches the entry's own count off before it is added: a rack with three faulty ports
          // raises Anzahl by 3, not 4.
          e.Zaehlen = false;
          e.Sicher();
        }
        if (!panelDa) {
          b.Liste.push_back({1, "Panel: " + pname + "    Typ: " + ptyp + "    HE: " + Feld(p, 2), 20});
          panelDa = true;
        }
        // n is the port entry's position in the panel, counted from 1.
        String befund = IntToStr(n) + " .Angabe:  " + text + "       Ziel => Schrank:Panel:Port = " + zs + ":" + zp + ":" + zport;
        if (l.Debug) befund += "   Leitungsangabe: " + f;
        b.Liste.push_back({2, befund, 19});
        ++b.Anzahl;
      }
    }
  }
}

// ---- Look-up key and report -----------------------------------------------------------------------

int Schluessel(const String& Text) {
  const size_t p = Text.find("  [");
  // "PC1   [12]" has "  [" at position 4, so the key text starts at 7 with "12]" and is cut at the
  // bracket to 12. A text without that mark is read from its third character.
  String t = p != String::npos ? Text.substr(p + 3, 10) : (Text.size() > 2 ? Text.substr(2, 10) : String());
  t = Trim(t);
  if (const size_t k = t.find(']'); k != String::npos) t = t.substr(0, k);
  int n = 0;
  // -1 means that the text holds no key, which includes texts of two characters or fewer.
  return TryStrToInt(t, n) ? n : -1;
}

String BerichtText(const std::vector<Knoten>& k) {
  String s;
  // One tab per level, with a negative level written as 0. The image number is not written, so it
  // is lost on the way through the text.
  for (const Knoten& n : k) s += String(static_cast<size_t>(std::max(0, n.Ebene)), '\t') + n.Text + "\r\n";
  return s;
}

std::vector<Knoten> BerichtLesen(const String& Text, int& Fehlerzeile) {
  std::vector<Knoten> k;
  // 0 means that the whole text was read. Otherwise it is the number, counted from 1, of the line
  // that could not be placed.
  Fehlerzeile = 0;
  // Starting at -1 allows level 0 alone for the first line.
  int zeile = 0, vorher = -1;
  size_t a = 0;
  while (a < Text.size()) {
    size_t e = Text.find('\n', a);
    String z = Text.substr(a, e == String::npos ? String::npos : e - a);
    a = e == String::npos ? Text.size() : e + 1;
    // Accepts lines ending in "\r\n" and in "\n" alike.
    if (!z.empty() && z.back() == '\r') z.pop_back();
    ++zeile;
    const size_t text = z.find_first_not_of("\t ");
    // Tabs and blanks count one level each. A line of nothing else becomes a node with empty text
    // at the level of its length.
    const int ebene = static_cast<int>(text == String::npos ? z.size() : text);
    if (ebene > vorher + 1) {
      Fehlerzeile = zeile;
      return k;
    }
    k.push_back({ebene, text == String::npos ? String() : z.substr(text), 0});
    vorher = ebene;
  }
  return k;
}

// Colours by image number: entries (0, 24, 26) blue, duplicate names and missing panel or port
// details (4) red, other findings green. References, image 19, take the default.
TColor Baumfarbe(int Bild) {
  switch (Bild) {
    case 0:
    case 24:
    case 26: return clBlue;
    case 1:
    case 2:
    case 3:
    case 20:
    case 25: return clGreen;
    case 4: return clRed;
    default: return clMaroon;
  }
}

// A mapping of its own for documents: image 24, blue in the tree, falls under the default grey
// here.
TColor Dokumentfarbe(int Bild) {
  switch (Bild) {
    case 0: return clNavy;
    case 2:
    case 3: return clGreen;
    case 4: return clRed;
    default: return clGray;
  }
}

}  // namespace pruefung
