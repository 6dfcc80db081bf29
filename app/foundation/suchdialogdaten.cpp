// The search and list dialog's data rules: terms, history, list modes, callers and settings.
#include "app/foundation/suchdialogdaten.h"

#include <array>
#include <cstring>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"

namespace suche {

namespace {

// The lower-case partner of every byte (ANSI rules), built once.
const std::array<unsigned char, 256>& KleinTabelle() {
  // Built at the first call and shared afterwards. The counter is an int because an unsigned char
  // would wrap from 255 to 0 and never end the loop.
  static const std::array<unsigned char, 256> t = [] {
    std::array<unsigned char, 256> a{};
    for (int i = 0; i < 256; ++i) a[i] = AnsiLowerChar(static_cast<unsigned char>(i));
    return a;
  }();
  return t;
}

String Liste(const std::vector<String>& b) {
  String s;
  // The comma goes before each entry but the first, so an empty group gives an empty string.
  for (size_t i = 0; i < b.size(); ++i) s += (i ? "," : "") + b[i];
  return s;
}

constexpr const char* kSektion = "Suchen6";

// The keys of [Suchen6] that are read and written as they are; the bounds (written only with the
// main window's coordinates option) and the history keys follow in code.
const std::vector<einstellung::Zeile<Einstellungen>>& Optionen() {
  using einstellung::B;
  // The last value of a row is the default for a missing key; it has to agree with the initial
  // value in Einstellungen. The BT rows reach a member inside `Stil`, the B rows a member of
  // Einstellungen itself.
  static const std::vector<einstellung::Zeile<Einstellungen>> t = {
      einstellung::BT<Einstellungen, &Einstellungen::Stil, &kit::Gitterstil::RahmenS>(kSektion, "RahmenS", true),
      einstellung::BT<Einstellungen, &Einstellungen::Stil, &kit::Gitterstil::RahmenZ>(kSektion, "RahmenZ", false),
      einstellung::BT<Einstellungen, &Einstellungen::Stil, &kit::Gitterstil::ZeileOdd>(kSektion, "ZeileOdd", true),
      B<Einstellungen>(kSektion, "GrossKlein", &Einstellungen::GrossKlein, false),
      B<Einstellungen>(kSektion, "ListAusgeb", &Einstellungen::ListAusgeb, false),
      B<Einstellungen>(kSektion, "SuchAusgeb", &Einstellungen::SuchAusgeb, true),
  };
  return t;
}
const std::vector<einstellung::Zeile<Einstellungen>>& Persoenlich() {
  using einstellung::I;
  using einstellung::Z;
  // A table of its own, so that Lesen and Schreiben can handle these keys after the Filter_
  // entries and Schreiben can pass a copy with trimmed text.
  static const std::vector<einstellung::Zeile<Einstellungen>> t = {
      Z<Einstellungen>(kSektion, "Aktuell", &Einstellungen::Aktuell, ""),
      Z<Einstellungen>(kSektion, "PersoTitel", &Einstellungen::PersoTitel, ""),
      Z<Einstellungen>(kSektion, "PersoMaske", &Einstellungen::PersoMaske, ""),
      I<Einstellungen>(kSektion, "PersoIndex", &Einstellungen::PersoIndex, 0),
  };
  return t;
}
const std::vector<einstellung::Zeile<Einstellungen>>& Rahmen() {
  using einstellung::I;
  // Kept apart from the options because the bounds are read in any case but written only on
  // request.
  static const std::vector<einstellung::Zeile<Einstellungen>> t = {
      I<Einstellungen>(kSektion, "StartX", &Einstellungen::StartX, 5),
      I<Einstellungen>(kSektion, "StartY", &Einstellungen::StartY, 5),
      I<Einstellungen>(kSektion, "StartB", &Einstellungen::StartB, 900),
      I<Einstellungen>(kSektion, "StartH", &Einstellungen::StartH, 600),
  };
  return t;
}

}  // namespace

// ---- Term search ----------------------------------------------------------------------------------

Begriffe Zerlegen(const String& Text, bool GrossKlein, Notation N) {
  Begriffe b;
  const bool token = N == Notation::Token;
  b.Feldbegriffe = !token;
  // The outer bars make the first term field 1 and close the last one: "EDV +Drucker" becomes
  // "|EDV|+Drucker|". Two blanks in a row leave an empty field between them.
  const String satz = "|" + StringReplace(Text, " ", "|", rfReplaceAll) + "|";
  const PipeFelder felder(satz);
  // The limit counts field positions, not terms found: in the Filter notation an empty field uses
  // up one of the ten.
  for (int i = 1; i <= (token ? 49 : 10); ++i) {
    String t(felder.Feld(i, true));
    if (t.empty()) {
      if (token) break;
      continue;
    }
    // The blank may come in only after the split, otherwise "Drucker%EDV" would fall into two
    // terms instead of the one term "drucker edv".
    if (!token) t = StringReplace(t, "%", " ", rfReplaceAll);
    if (!GrossKlein) t = AnsiLowerCase(t);
    // The sign decides the group and is cut off: "+Drucker" goes to `Und` as "drucker". "'+PC'"
    // loses its apostrophes and goes to `Oder` as "+pc", the plus now being text.
    if (t[0] == '+')
      b.Und.push_back(t.substr(1));
    else if (t[0] == '-')
      b.Nicht.push_back(t.substr(1));
    else if (t[0] == '\'' && !token)  // a literal term: its signs count as text
      b.Oder.push_back(StringReplace(t, "'", "", rfReplaceAll));
    else
      b.Oder.push_back(t);
  }
  return b;
}

// How often a lower-case letter occurs in German text, rarest last; a byte that is no letter
// here (digit, umlaut, sign) counts as rarer than all of them, the blank as the most frequent.
int Seltenheit(unsigned char c) {
  static const char* const kHaeufig = " enisratdhulcgmobwfkzpvjyxq";
  const char* p = std::strchr(kHaeufig, c);
  // The place in the string is the rank: blank 0, "e" 1, "q" 26. Byte 0 needs its own test because
  // strchr would find the string's terminator for it.
  return c != 0 && p ? static_cast<int>(p - kHaeufig) : 100;
}

Haeufigkeit Stichprobe(int Anzahl, const std::function<std::string_view(int)>& Satz) {
  Haeufigkeit h{};
  constexpr int kProben = 512;
  // The division rounds down, so the step is at least 1 and the sample stays below 1024 records:
  // 2000 records give step 3 and 667 samples.
  const int schritt = Anzahl > kProben ? Anzahl / kProben : 1;
  // Bytes are counted as unsigned char, since a plain char can be negative for umlauts and would
  // index before the array.
  for (int i = 0; i < Anzahl; i += schritt)
    for (const char c : Satz(i)) ++h[static_cast<unsigned char>(c)];
  return h;
}

// Turns one term into its search form: which field it looks in, where its text starts, and the
// anchor byte KleinSuchen jumps to. "*03=>edv" gets field 3 and start 5, so that "edv" is
// searched. With `Klein` the term must already be in lower case, because the variants are found by
// comparing lower-case partners with the anchor byte.
Filter::Term Filter::Vorbereiten(const String& t, bool Klein, bool Feldbegriffe, const Haeufigkeit* Zaehler) {
  Term m;
  m.text = t;
  if (Feldbegriffe && !t.empty() && t[0] == '*') {
    // A field term: characters 2 and 3 the field number (not a number: field 0), the text from 6.
    m.feld = t.size() >= 3 ? StrToIntDef(std::string_view(t).substr(1, 2), 0) : 0;
    // A field term shorter than its prefix starts at its own end; its search text is then empty
    // and Gefunden never finds it.
    m.von = std::min<size_t>(5, t.size());
  }
  const std::string_view such = std::string_view(m.text).substr(m.von);
  // The anchor serves the search ignoring case only; otherwise Gefunden uses a plain find, and it
  // turns an empty text away beforehand.
  if (!Klein || such.empty()) return m;
  const auto& tab = KleinTabelle();
  if (Zaehler) {
    // The byte that is rarest in the sample, counted in all its cases; on a tie the rarer letter.
    auto oft = [&](unsigned char c) {
      // The sum is 64 bits wide because several 32-bit counts are added.
      uint64_t n = 0;
      for (int b = 0; b < 256; ++b)
        if (tab[static_cast<size_t>(b)] == tab[c]) n += (*Zaehler)[static_cast<size_t>(b)];
      return n;
    };
    // Position 0 is the first candidate, matching the initial anchor 0. With counts e = 900, d =
    // 300 and v = 40, "edv" moves the anchor to 1 and then to 2. A byte absent from the sample
    // counts 0 and beats those that occur.
    uint64_t best = oft(static_cast<unsigned char>(such[0]));
    for (size_t k = 1; k < such.size(); ++k) {
      const auto c = static_cast<unsigned char>(such[k]);
      const uint64_t n = oft(c);
      if (n < best || (n == best && Seltenheit(c) > Seltenheit(static_cast<unsigned char>(such[m.anker])))) {
        best = n;
        m.anker = k;
      }
    }
  } else {
    // Without a sample the letter ranks decide: in "edv" they are 1, 8 and 22, so "v" at position
    // 2 becomes the anchor. Of equal ranks the first position stays.
    for (size_t k = 1; k < such.size(); ++k)
      if (Seltenheit(static_cast<unsigned char>(such[k])) > Seltenheit(static_cast<unsigned char>(such[m.anker])))
        m.anker = k;
  }
  // For the anchor "v" this collects "V" and "v". `varianten` has four places, hence the second
  // condition; if no byte matches, `anzahl` stays 0 and KleinSuchen reports no hit.
  for (int b = 0; b < 256 && m.anzahl < 4; ++b)
    if (tab[static_cast<size_t>(b)] == static_cast<unsigned char>(such[m.anker]))
      m.varianten[m.anzahl++] = static_cast<unsigned char>(b);
  return m;
}

// `Klein` must fit the way the terms were made: Zerlegen lowers them only when its GrossKlein is
// false. The byte counts are used during construction only and need not outlive it.
Filter::Filter(const Begriffe& b, bool Klein, const Haeufigkeit* Zaehler) : klein_(Klein) {
  for (const String& t : b.Und) und_.push_back(Vorbereiten(t, Klein, b.Feldbegriffe, Zaehler));
  for (const String& t : b.Nicht) nicht_.push_back(Vorbereiten(t, Klein, b.Feldbegriffe, Zaehler));
  for (const String& t : b.Oder) oder_.push_back(Vorbereiten(t, Klein, b.Feldbegriffe, Zaehler));
}

// The bytes that can be the rarest byte of the term are looked for with memchr (one or two for a
// letter), and only there is the whole term compared in lower case; a row is never copied.
bool Filter::KleinSuchen(std::string_view Text, const Term& t) const {
  const std::string_view such = std::string_view(t.text).substr(t.von);
  // The length test has to come before `letzte` is computed, because the unsigned subtraction
  // would wrap for a text shorter than the term.
  if (t.anzahl == 0 || Text.size() < such.size()) return false;
  const auto& tab = KleinTabelle();
  const char* anfang = Text.data();
  // Positions of the anchor byte at which a hit can lie.
  const size_t erste = t.anker, letzte = Text.size() - such.size() + t.anker;
  auto suchen = [&](int v, size_t ab) {
    // After a miss at the last position `ab` is one beyond `letzte`; the return keeps a search
    // from starting outside the range. npos marks a variant that has no further position.
    if (ab > letzte) return std::string_view::npos;
    const void* p = std::memchr(anfang + ab, t.varianten[v], letzte + 1 - ab);
    return p ? static_cast<size_t>(static_cast<const char*>(p) - anfang) : std::string_view::npos;
  };
  size_t naechste[4];
  // Each variant keeps its own next position. The loop takes the smallest, so candidates are tried
  // from left to right, and after a miss only the variant used is searched again; the positions of
  // the others stay valid.
  for (int v = 0; v < t.anzahl; ++v) naechste[v] = suchen(v, erste);
  while (true) {
    int beste = -1;
    for (int v = 0; v < t.anzahl; ++v)
      if (naechste[v] != std::string_view::npos && (beste < 0 || naechste[v] < naechste[beste])) beste = v;
    if (beste < 0) return false;
    // Cannot go below 0, as no position lies before `erste`, which equals the anchor; `letzte`
    // likewise keeps the whole comparison inside the text.
    const size_t start = naechste[beste] - t.anker;
    size_t k = 0;
    // Only the text's byte is lowered here; the term's bytes are compared as they are.
    while (k < such.size() && tab[static_cast<unsigned char>(anfang[start + k])] == static_cast<unsigned char>(such[k]))
      ++k;
    if (k == such.size()) return true;
    naechste[beste] = suchen(beste, naechste[beste] + 1);
  }
}

bool Filter::Gefunden(std::string_view Satz, const Term& t) const {
  const std::string_view such = std::string_view(t.text).substr(t.von);
  // An empty text counts as not found, so a lone "-" excludes nothing, while a lone "+" lets no
  // record pass.
  if (such.empty()) return false;
  // Only a negative number means the whole record; 0 is a field number like the others.
  const std::string_view wo = t.feld < 0 ? Satz : PipeFieldView(Satz, t.feld, true);
  return klein_ ? KleinSuchen(wo, t) : wo.find(such) != std::string_view::npos;
}

// The groups are tested in the order NOT, AND, OR, and the first NOT hit or AND miss ends the
// test. For "EDV +Dose -Patch" a record must hold "dose" and "edv" but not "patch". A filter
// without terms passes every record.
bool Filter::Passt(std::string_view Satz) const {
  for (const Term& t : nicht_)
    if (Gefunden(Satz, t)) return false;
  for (const Term& t : und_)
    if (!Gefunden(Satz, t)) return false;
  if (oder_.empty()) return true;
  for (const Term& t : oder_)
    if (Gefunden(Satz, t)) return true;
  return false;
}

String Hervorhebung(const Begriffe& b, bool GrossKlein) {
  String s = GrossKlein ? "1|" : "0|";
  // Cuts the "*NN=>" prefix off, since cell texts do not contain it. "EDV +*03=>Drucker" gives
  // "0|drucker|edv|": AND terms first, NOT terms left out.
  auto text = [&b](const String& t) {
    return b.Feldbegriffe && !t.empty() && t[0] == '*' ? (t.size() > 5 ? t.substr(5) : String()) : t;
  };
  for (const String& t : b.Und) s += text(t) + "|";
  for (const String& t : b.Oder) s += text(t) + "|";
  return s;
}

bool Hervorgehoben(const String& Hervorhebung, const String& Text) {
  if (Hervorhebung.empty() || Text.empty()) return false;
  // Only the cell text is lowered; the terms in the list are expected in lower case already, as
  // Zerlegen delivers them when case is ignored.
  const String vergleich = Hervorhebung[0] == '0' ? AnsiLowerCase(Text) : Text;
  // Field 0 holds the case flag, so the terms start at field 1.
  for (int i = 1; i <= 49; ++i) {
    const std::string_view t = PipeFieldView(Hervorhebung, i, false);
    if (t.empty()) break;
    if (vergleich.find(t) != String::npos) return true;
  }
  return false;
}

String Uebersicht(const Begriffe& b, const String& Text) {
  return "AND Filter: " + IntToStr(b.Und.size()) + "\r" + Liste(b.Und) + "\r\rNOT Filter: " + IntToStr(b.Nicht.size()) +
         "\r" + Liste(b.Nicht) + "\r\rOR  Filter: " + IntToStr(b.Oder.size()) + "\r" + Liste(b.Oder) +
         "\r\rFilter zFilter\r" + Text;
}

String Wortoperatoren(const String& Text, bool& Ersetzt) {
  Ersetzt = false;
  String s = Trim(Text);
  // The blanks belong to the words, so "Sand" or "Motor" is not touched. " not " is handled before
  // " or ", which turns "a or not b" into "a or -b" and then into "a -b".
  static const struct {
    const char* wort;
    const char* wird;
  } kWoerter[] = {{" and ", " +"}, {" not ", " -"}, {" or ", " "}};
  for (const auto& w : kWoerter) {
    const String wort = w.wort;
    // The search resumes at the place of the replacement, because the blank left there can begin
    // the next word: "a or or b" becomes "a or b" and then "a b". The loop ends since each
    // replacement is shorter than its word.
    for (size_t p = s.find(wort); p != String::npos; p = s.find(wort, p)) {
      // Only between two terms: a term must follow the word.
      const size_t danach = p + wort.size();
      if (danach >= s.size() || s[danach] == ' ') {
        p = danach;
        continue;
      }
      s.replace(p, wort.size(), w.wird);
      Ersetzt = true;
    }
  }
  return Ersetzt ? Trim(s) : s;
}

// A text already in the list keeps its old place; it is not moved to the top. With 25 entries and
// Max 25, a new text pushes out the oldest.
bool InVerlauf(std::vector<String>& Verlauf, const String& Text, int Max) {
  if (Text.empty()) return false;
  for (const String& v : Verlauf)
    if (AnsiSameText(v, Text)) return false;
  Verlauf.insert(Verlauf.begin(), Text);
  if (static_cast<int>(Verlauf.size()) > Max) Verlauf.resize(static_cast<size_t>(Max));
  return true;
}

// The same rule for a control's list, changed in place so that the control's entries follow at
// once.
bool InVerlauf(TStrings& Verlauf, const String& Text, int Max) {
  if (Text.empty()) return false;
  for (int i = 0; i < Verlauf.Count; ++i)
    if (AnsiSameText(Verlauf.Get(i), Text)) return false;
  Verlauf.Insert(0, Text);
  while (Verlauf.Count > Max) Verlauf.Delete(Verlauf.Count - 1);
  return true;
}

// "EDV *" with Pos 5 and field 3 gives "EDV *03=>"; anything behind the position follows the "=>".
// The position is limited to the trimmed length, so an empty text yields just "03=>".
String FeldEinfuegen(const String& Text, int Pos, int Feld) {
  const String t = Trim(Text);
  const size_t p = std::min(static_cast<size_t>(Pos < 1 ? 1 : Pos), t.size());
  return t.substr(0, p) + Format("%2.2d", Feld) + "=>" + t.substr(p);
}

String Information(bool Bereich) {
  return String(
             "Sie können Sie bis zu 10 Filter (Begriffe) angeben.\r\r"
             "Folgende Regeln gelten standardmässig:\r"
             "- Mit Leerzeichen wird getrennt z.B. 'Drucker EDV'\r"
             "- Leerzeichen im Suchbegriff werden so angegeben: 'Drucker%EDV'\r"
             "- Gross-/Kleinschreibung wird nicht berücksichtigt\r"
             "- Die Begriffe sind ODER - Verknüpft\r\r"
             "Folgende Regeln können zusätzlich angegeben werden:\r"
             "- Ein - vor dem Begriff bedeutet NOT (nicht) z.B. -EDV\r"
             "- Ein + vor dem Begriff bedeutet UND - Verknüpft z.B. EDV +Drucker\r"
             "- Ein ' vor dem Begriff ignoriert Befehlszeichen z.B. '+PC'\r") +
         (Bereich ? "- Ein * vor dem Begriff sucht im Bereich x z.B. *3=123456  (3 = Bereich Inventarnummer)\r\r"
                  : "") +
         "Alternativ kann auch z.B. 'PC or Drucker' bzw. 'PC and Drucker'\r"
         "bzw. 'PC not Drucker' angegeben werden (wird dann automatisch ersetzt).";
}

// ---- List modes -----------------------------------------------------------------------------------

String Maske(int Laenge, std::initializer_list<std::pair<int, int>> Bereiche) {
  // Starts with all fields hidden and switches the ranges on: length 65 with {1, 2} and {4, 7}
  // gives "1101111" and 58 zeros. Positions outside 1 to `Laenge` are ignored, and overlapping
  // ranges do no harm.
  String m(static_cast<size_t>(Laenge), '0');
  for (const auto& [von, bis] : Bereiche)
    for (int k = von; k <= bis && k <= Laenge; ++k)
      if (k >= 1) m[static_cast<size_t>(k - 1)] = '1';
  return m;
}

// The braces fill Listenmodus in the order of its members: title, source, mask, colour and, for
// the personal list alone, the panel flag.
Listenmodus Modus(int Modus, const String& PersoTitel, const String& PersoMaske) {
  using Q = Quelle;
  const TColor gruen = farbe::kBlassgruen;
  switch (Modus) {
    case 1: return {"Komplette Liste", Q::Geraeteliste, Maske(65, {{1, 65}}), gruen};
    case 2: return {"Gerätetypen", Q::Geraeteliste, Maske(65, {{1, 3}, {5, 5}}), gruen};
    case 3: return {"Inventarnummern", Q::Geraeteliste, Maske(65, {{1, 3}, {5, 5}}), gruen};
    case 4: return {"Standorte", Q::Geraeteliste, Maske(65, {{1, 2}, {4, 7}}), gruen};
    case 5: return {"Dose/Patches", Q::Geraeteliste, Maske(65, {{1, 2}, {4, 4}, {8, 9}}), gruen};
    case 6: return {"Gerätestatus", Q::Geraeteliste, Maske(65, {{1, 3}, {14, 14}}), gruen};
    case 7:
      return {"Änderungsliste", Q::Geraeteliste, Maske(65, {{1, 2}, {4, 4}, {14, 14}, {20, 20}, {22, 22}}), gruen};
    case 10: return {"Schutzzustand aller Geräte", Q::Geraeteliste, Maske(65, {{1, 4}, {19, 20}, {61, 61}}), gruen};
    case 11: return {"Schutzzustand aller Schränke", Q::Schrankliste, Maske(65, {{1, 4}, {41, 41}}), farbe::kHellblau};
    // The mask comes from the argument unchanged, so its length is whatever the caller hands over.
    case 99: return {"Persönliche Liste - " + PersoTitel, Q::Geraeteliste, PersoMaske, gruen, true};
    case 100: return {"Schrankgeräteliste", Q::SchrankGeraete, Maske(65, {{1, 4}}), gruen};
    case 103: return {"Liste aller Gerätelinks (Zubehör)", Q::Zubehoerlinks, Maske(65, {{1, 65}}), gruen};
    case 115: return {"Panelzoom - Geräte", Q::PanelzoomGeraete, Maske(65, {{1, 55}}), gruen};
    default: return {"Suchangaben", Q::Geraeteliste, Maske(61, {{1, 61}}), gruen};
  }
}

// ---- Caller --------------------------------------------------------------------------------------

Uebergabe Knopf(int Aufrufer, int Listenmodus, const String& Einzahl) {
  // The caller takes precedence; the list mode only decides the caption for callers without a case
  // here. The "&" marks the access key of the button.
  switch (Aufrufer) {
    case 2: return {"Datensatz dem " + Einzahl + " &zuordnen", true};
    case 13: return {Einzahl + " als Zuordnung &übernehmen", true};
    // The "<" makes Sichtbar() false, so the bold flag has no visible effect here.
    case 15: return {"<keine Funktion>", true};
    case 17: return {"Datensatz dem Panel &zuordnen", false};
    case 23: return {"<keine Funktion>", false};
    case 101: return {Einzahl + " im Reiter 'Zubehör' &zuordnen", true};
    case 102: return {Einzahl + " im Reiter 'Bemerkung' &zuordnen", true};
    default: break;
  }
  switch (Listenmodus) {
    case 11: return {"Schrank im Reiter 'Schränke' an&zeigen", false};
    case 100: return {Einzahl + " im Reiter 'Schränke' an&zeigen", false};
    case 103: return {Einzahl + " im Reiter 'Zubehör' an&zeigen", false};
    default: return {"Datensatz im Reiter 'Liste' &zeigen", false};
  }
}

Ziel Uebergabeziel(int Aufrufer) {
  // Callers 15 and 23 also end at the main window by default, but Knopf gives them a caption that
  // hides the button.
  switch (Aufrufer) {
    case 2: return Ziel::Datensatzdialog;
    case 13: return Ziel::Patchdialog;
    case 17: return Ziel::Paneldaten;
    case 101: return Ziel::Zubehoer;
    case 102: return Ziel::Bemerkung;
    default: return Ziel::Hauptfenster;
  }
}

String Uebergabetext(int Aufrufer, const String& R) {
  // Callers 13 and 102 take only the first field of the record, the others the whole record.
  return Aufrufer == 13 || Aufrufer == 102 ? DateiPipe(1, 1, R, "!!") : R;
}

// ---- Settings -------------------------------------------------------------------------------------

Einstellungen Lesen(const String& Ini) {
  Einstellungen e;
  const TIniFile ini(Ini);
  einstellung::Lesen(ini, e, Rahmen());
  einstellung::Lesen(ini, e, Optionen());
  for (int i = 1; i <= kVerlaufMax; ++i) {
    const String f = ini.ReadString(kSektion, "Filter_" + IntToStr(i), "");
    // Gaps are closed while reading: with only Filter_1 and Filter_3 filled, the history holds two
    // entries in that order.
    if (!f.empty()) e.Verlauf.push_back(f);
  }
  einstellung::Lesen(ini, e, Persoenlich());
  return e;
}

void Schreiben(const String& Ini, const Einstellungen& e, bool Koordinaten) {
  TIniFile ini(Ini);
  if (Koordinaten) einstellung::Schreiben(ini, e, Rahmen());
  einstellung::Schreiben(ini, e, Optionen());
  for (int i = 1; i <= kVerlaufMax; ++i) {
    // Unused numbers are written as empty texts. With three entries Filter_4 to Filter_25 are
    // emptied, otherwise entries of a longer earlier history would come back at the next reading.
    const String f = i <= static_cast<int>(e.Verlauf.size()) ? Trim(e.Verlauf[static_cast<size_t>(i - 1)]) : String();
    ini.WriteString(kSektion, "Filter_" + IntToStr(i), f);
  }
  // `e` is const, so the trimming is done on a copy, and the caller's text keeps its blanks.
  Einstellungen p = e;
  p.Aktuell = Trim(e.Aktuell);
  einstellung::Schreiben(ini, p, Persoenlich());
}

TRect Fenster(const Einstellungen& e, int DesktopB, int DesktopH) {
  return FensterLage(e.StartX, e.StartY, e.StartB, e.StartH, 640, 480, DesktopB, DesktopH);
}

}  // namespace suche
