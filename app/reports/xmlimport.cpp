#include "app/reports/xmlimport.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/literale.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/stapel.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/berichtzustand.h"
#include "app/reports/htmlfunktionen.h"
#include "app/reports/journal.h"
#include "app/reports/pipefelder.h"
#include "app/reports/programmzugriff.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

namespace {

constexpr std::string_view kCDataAnfang = "<![CDATA[";
constexpr std::string_view kCDataEnde = "]]>";

// Whether s holds a or b (two memchr scans; find_first_of would look each character up in the set).
bool Haelt(std::string_view s, char a, char b) {
  return !s.empty() && (std::memchr(s.data(), a, s.size()) != nullptr || std::memchr(s.data(), b, s.size()) != nullptr);
}

// One element on a line of its own, as the export writes it: "<name>value</name>" or
// "<name><![CDATA[value]]></name>", where a "]]>" of the value is split over two sections.
// The name is not looked at beyond finding its end tag, so any column title will do. The value is
// a view into the line, or for several sections a view into their joined text, kept in `eigen`
// (whose entries stay where they are). False when the line is no such element (a plain value
// holds no "<" or ">").
bool ElementLesen(std::string_view t, std::string_view& name, std::string_view& wert, std::deque<String>& eigen) {
  if (t.size() < 3 || t[0] != '<') return false;
  const size_t e = t.find('>', 1);
  if (e == String::npos || e == 1) return false;
  name = t.substr(1, e - 1);
  // The end tag "</name>".
  const size_t endeLaenge = name.size() + 3;
  if (t.size() < e + 1 + endeLaenge) return false;
  const std::string_view ende = t.substr(t.size() - endeLaenge);
  if (ende.substr(0, 2) != "</" || ende.substr(2, name.size()) != name || ende.back() != '>') return false;
  const std::string_view inhalt = t.substr(e + 1, t.size() - e - 1 - endeLaenge);
  if (!inhalt.starts_with(kCDataAnfang)) {
    wert = inhalt;
    return !Haelt(inhalt, '<', '>');
  }
  const size_t q = inhalt.find(kCDataEnde, 9);
  if (q == String::npos) return false;
  // One section, as nearly every value is written: the value in place.
  if (q + 3 == inhalt.size()) {
    wert = inhalt.substr(9, q - 9);
    return true;
  }
  String& verbunden = eigen.emplace_back();
  for (size_t p = 0; p < inhalt.size();) {
    if (inhalt.compare(p, 9, kCDataAnfang) != 0) return false;
    const size_t r = inhalt.find(kCDataEnde, p + 9);
    if (r == String::npos) return false;
    verbunden += inhalt.substr(p + 9, r - p - 9);
    p = r + 3;
  }
  wert = verbunden;
  return true;
}

std::vector<std::string_view> Ansichten(const std::vector<String>& zeilen) {
  return std::vector<std::string_view>(zeilen.begin(), zeilen.end());
}

void Zeile(TRichEdit* info, TColor farbe, const String& text, int leer = 0) {
  if (info) TextRTF(leer, farbe, 8, "Arial", -1, info, text);
}

}  // namespace

std::vector<std::string_view> XMLZeilen(std::string_view Daten) {
  std::vector<std::string_view> zeilen;
  zeilen.reserve(Daten.size() / 32 + 1);
  const char* d = Daten.data();
  const size_t n = Daten.size();
  for (size_t i = 0; i < n;) {
    // The line ends at its first CR or LF.
    const void* lf = std::memchr(d + i, '\n', n - i);
    size_t j = lf ? static_cast<size_t>(static_cast<const char*>(lf) - d) : n;
    if (const void* cr = std::memchr(d + i, '\r', j - i)) j = static_cast<size_t>(static_cast<const char*>(cr) - d);
    zeilen.push_back(Daten.substr(i, j - i));
    if (j < n && d[j] == '\r') ++j;
    if (j < n && d[j] == '\n') ++j;
    i = j;
  }
  return zeilen;
}

XMLKopf XMLKopfLesen(const std::vector<String>& Zeilen) {
  XMLKopf k;
  const struct {
    const char* marke;
    const char* name;
    const char* element;
    int modul;
  } module[] = {{"<gerät>", "Gerät", "gerät", 1},
                {"<leitung>", "Leitung", "leitung", 2},
                {"<mandant>", "Mandant", "mandant", 3},
                {"<schrank>", "Schrank", "schrank", 4}};
  // Each mark is a line of its own, so a value that happens to hold one changes nothing.
  for (size_t i = 0; i < Zeilen.size() && i < 9; ++i) {
    const std::string_view t = TrimView(Zeilen[i]);
    if (t.starts_with("<Sonderzeichen>")) k.Sonder = t.starts_with("<Sonderzeichen>-1");
    if (t.starts_with("<CData>")) k.CData = t.starts_with("<CData>-1");
  }
  for (const auto& m : module)
    for (size_t i = 0; i < Zeilen.size() && i < 9; ++i)
      if (TrimView(Zeilen[i]) == m.marke) k.Modul = m.modul, k.ModulName = m.name, k.Element = m.element;
  return k;
}

bool XMLSaetzeLesen(const std::vector<String>& Zeilen, const XMLKopf& Kopf, std::vector<XMLSatz>& Saetze,
                    String& Fehler) {
  return XMLSaetzeLesen(Ansichten(Zeilen), Kopf, Saetze, Fehler);
}

bool XMLSaetzeLesen(const std::vector<std::string_view>& Zeilen, const XMLKopf& Kopf, std::vector<XMLSatz>& Saetze,
                    String& Fehler) {
  Saetze.clear();
  const String anfang = "<" + Kopf.Element + ">";
  const String ende = "</" + Kopf.Element + ">";
  auto fehler = [&](size_t i, const char* text) {
    Fehler = "Zeile " + IntToStr(static_cast<int>(i) + 1) + ": " + text;
    Saetze.clear();
    return false;
  };
  bool drin = false;
  // The lines of the open record: its number line is the last element named FeldID (the export
  // writes it last, so a column titled FeldID before it stays a value).
  std::vector<std::pair<std::string_view, std::string_view>> elemente;
  std::deque<String> eigen;  // the values joined from several sections
  size_t letzte = Zeilen.size();
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    const std::string_view t = TrimView(Zeilen[i]);
    if (Zeilen[i].find('\0') != String::npos) return fehler(i, "Nullbyte, die Datei ist keine Textdatei");
    if (!t.empty()) letzte = i;
    if (t == anfang) {
      if (drin) return fehler(i, "Datensatz beginnt, bevor der vorige beendet ist");
      drin = true;
      elemente.clear();
      eigen.clear();
      Saetze.push_back(XMLSatz{});
      Saetze.back().Zeile = static_cast<int>(i) + 1;
      continue;
    }
    if (t == ende) {
      if (!drin) return fehler(i, "Datensatzende ohne Datensatzbeginn");
      drin = false;
      XMLSatz& satz = Saetze.back();
      size_t nummern = elemente.size();
      for (size_t k = 0; k < elemente.size(); ++k)
        if (elemente[k].first == "FeldID") nummern = k;
      size_t groesse = 1;
      for (const auto& el : elemente) groesse += el.second.size() + 1;
      satz.Text.reserve(groesse);
      satz.Text = "|";
      String entitaeten;
      for (size_t k = 0; k < elemente.size(); ++k) {
        if (k == nummern) {
          satz.Nummern = Trim(elemente[k].second);
          satz.MitNummern = true;
          continue;
        }
        // Entity forms all begin with "&": a value without one stays as it is.
        const bool zurueck = Kopf.Sonder && elemente[k].second.find('&') != std::string_view::npos;
        if (zurueck) entitaeten = XMLEntitaetenZurueck(String(elemente[k].second));
        const std::string_view wert = TrimView(zurueck ? std::string_view(entitaeten) : elemente[k].second);
        if (wert.empty()) continue;
        // Line breaks inside values travel as the characters 143 and 144.
        const size_t von = satz.Text.size();
        satz.Text.append(wert).append("|");
        if (Haelt(wert, '\x8F', '\x90'))
          for (size_t c = von; c < satz.Text.size(); ++c) {
            if (satz.Text[c] == '\x8F')
              satz.Text[c] = '\r';
            else if (satz.Text[c] == '\x90')
              satz.Text[c] = '\n';
          }
      }
      continue;
    }
    if (!drin) {
      // A record tag that shares its line with more is no layout the export writes.
      if (t.starts_with(anfang) || t.starts_with(ende))
        return fehler(i, "Datensatzmarke steht nicht allein auf der Zeile");
      continue;
    }
    if (t.empty()) continue;
    std::string_view name, wert;
    if (!ElementLesen(t, name, wert, eigen)) return fehler(i, "keine Feldzeile (ein Element je Zeile)");
    elemente.emplace_back(name, wert);
  }
  if (drin) return fehler(Zeilen.size() - 1, "Datei endet innerhalb eines Datensatzes (unvollständig)");
  if (letzte == Zeilen.size() || TrimView(Zeilen[letzte]) != "</elemente>")
    return fehler(letzte == Zeilen.size() ? 0 : letzte, "Datei endet nicht mit </elemente> (unvollständig)");
  return true;
}

namespace {

// A device record of the import (z.zXMLDatensatz) split up: its name and the file's values by
// column number, with the column names of the table after FELD_ID. Name and values are views into
// the record's text, which must outlive it.
struct Geraetsatz {
  std::string_view name;
  std::shared_ptr<const std::vector<String>> spalten;  // shared by the records of an import
  size_t spaltenAnzahl = 0;
  std::vector<std::pair<size_t, std::string_view>> felder;
  const String& Spalte(size_t n) const { return (*spalten)[n]; }
};

// The column names of the field-name list, as Zerlegen takes them.
std::shared_ptr<const std::vector<String>> SpaltenLesen(const String& feldnamen) {
  return std::make_shared<const std::vector<String>>(
      PipeFelder(feldnamen.substr(std::min(feldnamen.find('|'), feldnamen.size()))));
}

// The fields of a pipe record as PipeFelder splits it, as views into the record.
void FelderTeilen(std::string_view satz, std::vector<std::string_view>& v) {
  v.clear();
  size_t start = 0;
  for (size_t i = satz.find('|'); i != std::string_view::npos; i = satz.find('|', start)) {
    v.push_back(satz.substr(start, i - start));
    start = i + 1;
  }
  if (v.empty()) v.emplace_back();
}

// The column number of each value position of a record: the entries of its number list up to the
// first empty one or 999, 0 for a number outside the table's columns.
void Spaltennummern(std::string_view nummernText, size_t spaltenAnzahl, std::vector<size_t>& spalten) {
  spalten.assign(1, 0);
  // One entry: false when it ends the list (empty, 999 or no number).
  auto eintrag = [&](std::string_view e) {
    e = TrimView(e);
    if (e.empty()) return false;
    int n = 0;
    // Plain decimal digits, as nearly every entry is; anything else as StrToInt reads it.
    if (e.size() <= 3 && std::all_of(e.begin(), e.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      for (const char c : e) n = n * 10 + (c - '0');
    } else if (!TryStrToInt(e, n)) {
      n = 999;
    }
    if (n == 999) return false;
    spalten.push_back(n < 1 || static_cast<size_t>(n) > spaltenAnzahl ? 0 : static_cast<size_t>(n));
    return true;
  };
  // The list's entries are separated by ";" (or "|"); "999" closes the list, joined to its last
  // entry.
  size_t von = 0;
  for (size_t k = 1; k <= 54; ++k) {
    size_t bis = von;
    while (bis < nummernText.size() && nummernText[bis] != ';' && nummernText[bis] != '|') ++bis;
    if (bis == nummernText.size()) {
      eintrag(String(nummernText.substr(von)) + "999");
      return;
    }
    if (!eintrag(nummernText.substr(von, bis - von))) return;
    von = bis + 1;
  }
}

// The record "<numbers>***|v1|v2|...|" split into the number text and the values. Records of an
// export mostly carry the same numbers: the last number list read is kept for the next record.
bool Zerlegen(std::string_view nummernText, std::string_view satz,
              const std::shared_ptr<const std::vector<String>>& spalten, Geraetsatz& g) {
  g.name = PipeFieldView(satz, 1, true);
  g.spalten = spalten;
  g.spaltenAnzahl = spalten->size() > 0 ? spalten->size() - 1 : 0;

  thread_local String letzteNummern;
  thread_local size_t letzteAnzahl = 0;
  thread_local std::vector<size_t> nummern;
  if (nummern.empty() || letzteNummern != nummernText || letzteAnzahl != g.spaltenAnzahl) {
    Spaltennummern(nummernText, g.spaltenAnzahl, nummern);
    letzteNummern = nummernText;
    letzteAnzahl = g.spaltenAnzahl;
  }
  // The file's values by field number; a number outside the table's columns names no column.
  thread_local std::vector<std::string_view> werte;
  FelderTeilen(satz, werte);
  g.felder.clear();
  for (size_t k = 1; k < nummern.size(); ++k) {
    if (nummern[k] == 0) continue;
    g.felder.emplace_back(nummern[k], k < werte.size() ? TrimView(werte[k]) : std::string_view());
  }
  return true;
}

bool Zerlegen(std::string_view datensatz, const std::shared_ptr<const std::vector<String>>& spalten, Geraetsatz& g) {
  const size_t trenn = datensatz.find("***|");
  if (trenn == String::npos) return false;
  return Zerlegen(datensatz.substr(0, trenn), datensatz.substr(trenn + 3), spalten, g);
}

// The quoted column names of the field-name list, each made when first asked for (an unusable
// name fails where it is used).
class Spaltennamen {
 public:
  explicit Spaltennamen(std::shared_ptr<const std::vector<String>> spalten)
      : spalten_(std::move(spalten)), namen_(spalten_->size()) {}
  const String& operator[](size_t n) {
    if (namen_[n].empty()) namen_[n] = QuoteIdentifier(Trim((*spalten_)[n]));
    return namen_[n];
  }

 private:
  std::shared_ptr<const std::vector<String>> spalten_;
  std::vector<String> namen_;
};

// The column list "(`a`, `b`, ...)" of a new device's INSERT.
String NeueSpalten(const Geraetsatz& g, Spaltennamen& namen) {
  String liste = "(";
  for (size_t i = 1; i <= g.spaltenAnzahl; ++i) liste.append(i > 1 ? ", " : "").append(namen[i]);
  return liste + ")";
}

// The values "('x', 'y', ...)" of a new device: its defaults and the file's values.
String NeueWerte(const Geraetsatz& g, const Literale& l) {
  std::vector<std::string_view> neu(std::max<size_t>(g.spaltenAnzahl, 55) + 1);
  const String zeit = ZeitStempel(1, "!!") + " > Automatisch";
  neu[1] = g.name;
  neu[2] =
      "Unbekannt (?"
      "?)";
  neu[14] = "Sonstiges (SON)";
  neu[20] = "Per XML-Import neu erzeugt";
  neu[21] = "Automatisch";
  neu[22] = zeit;
  size_t laenge = 2;
  for (const auto& [n, wert] : g.felder) neu[n] = wert;
  for (size_t i = 1; i <= g.spaltenAnzahl; ++i) laenge += 2 * neu[i].size() + 4;
  String vals;
  vals.reserve(laenge);
  vals = "(";
  for (size_t i = 1; i <= g.spaltenAnzahl; ++i) {
    if (i > 1) vals += ", ";
    l.Anhaengen(vals, TrimView(neu[i]));
  }
  return vals + ")";
}

// A field of a present device: its column and its value as a literal, the bytes [von, bis) of the
// device's literal text.
struct Literalfeld {
  size_t spalte;
  size_t von, bis;
};

// The fields of a present device with their values as literals, kept in `text`.
std::vector<Literalfeld> Literalfelder(const Geraetsatz& g, const Literale& l, String& text) {
  size_t laenge = 0;
  for (const auto& f : g.felder) laenge += 2 * f.second.size() + 2;
  text.clear();
  text.reserve(laenge);
  std::vector<Literalfeld> felder;
  felder.reserve(g.felder.size());
  for (const auto& [n, wert] : g.felder) {
    const size_t von = text.size();
    l.Anhaengen(text, wert);
    felder.push_back({n, von, text.size()});
  }
  return felder;
}

// The UPDATE of a present device on its own: the file's fields of the first row of its name. With
// `bis`, only its text up to at least that length (for the status line).
String EinzelAenderung(const String& tabelle, std::string_view name, Spaltennamen& namen, const String& text,
                       const std::vector<Literalfeld>& felder, const Literale& l, size_t bis = String::npos) {
  String sql = "UPDATE " + tabelle + " SET ";
  bool erste = true;
  for (const Literalfeld& f : felder) {
    if (sql.size() >= bis) return sql;
    sql.append(erste ? "" : ", ").append(namen[f.spalte]).append(" = ").append(text, f.von, f.bis - f.von);
    erste = false;
  }
  if (sql.size() >= bis) return sql;
  sql += " WHERE `01_Name` = ";
  l.Anhaengen(sql, name);
  return sql + " LIMIT 1";
}

// The devices waiting for their write: a new one for the batch's INSERT (its values), a present
// one for the batch's overwrite (its row number, its columns and values as literals, from which
// its single UPDATE is made should the batch's fail), each with the place of its outcome line.
struct Wartend {
  String name;
  String werte;
  size_t platz;
  bool neu;
  long long nummer = -1;
  std::vector<Literalfeld> felder;
  size_t laenge = 0;
};

// The batch's overwrite of the present devices `teil` (`spalten` columns in the field-name list,
// `bytes` the length of their literals): one INSERT of their row numbers that meets their rows, with
// every column of the list, so that no column without a default stops it; a column takes the value
// of the devices that set it and keeps its own in the others. "" when no device sets a column.
String Ueberschreiben(const String& tabelle, Spaltennamen& namen, size_t spalten,
                      const std::vector<const Wartend*>& teil, size_t bytes) {
  // Per device its last value of each column it sets (as in its own UPDATE, where the last
  // assignment of a column wins); per column the devices that set it.
  std::vector<std::vector<std::string_view>> werte(teil.size(), std::vector<std::string_view>(spalten));
  std::vector<String> setzer(spalten);
  std::vector<size_t> setzerAnzahl(spalten, 0);
  for (size_t t = 0; t < teil.size(); ++t)
    for (const Literalfeld& f : teil[t]->felder) {
      if (werte[t][f.spalte].empty())
        setzer[f.spalte] += (setzerAnzahl[f.spalte]++ ? ", " : "") + std::to_string(teil[t]->nummer);
      werte[t][f.spalte] = std::string_view(teil[t]->werte).substr(f.von, f.bis - f.von);
    }
  String sql;
  sql.reserve(bytes + teil.size() * (spalten * 4 + 16) + 64 * spalten);
  sql += "INSERT INTO " + tabelle + " (FELD_ID";
  for (size_t c = 1; c < spalten; ++c) sql.append(", ").append(namen[c]);
  sql += ") VALUES ";
  for (size_t t = 0; t < teil.size(); ++t) {
    sql.append(t ? ", (" : "(").append(std::to_string(teil[t]->nummer));
    for (size_t c = 1; c < spalten; ++c) sql.append(", ").append(werte[t][c].empty() ? "''" : werte[t][c]);
    sql += ")";
  }
  sql += " ON DUPLICATE KEY UPDATE ";
  bool erste = true;
  for (size_t c = 1; c < spalten; ++c) {
    if (setzerAnzahl[c] == 0) continue;
    const String& name = namen[c];
    sql.append(erste ? "" : ", ").append(name).append(" = ");
    if (setzerAnzahl[c] == teil.size())
      sql.append("VALUES(").append(name).append(")");
    else
      sql.append("IF(VALUES(FELD_ID) IN (")
          .append(setzer[c])
          .append("), VALUES(")
          .append(name)
          .append("), ")
          .append(name)
          .append(")");
    erste = false;
  }
  return erste ? String() : sql;
}

// The question after a failed write of a present device: 0 go on, 99 stop the import.
int AenderungFrage(const ProgrammDaten& p, const String& name, const String& sql) {
  String frage = "Ändern des Datensatzes (" + name + ") NICHT erfolgreich.\r\r" +
                 "Sie finden weitere Informationen in der Statusanzeige.\r\r";
  if (p.Debug) frage += "\r\rzMaske:\r" + sql;
  frage += "Wollen Sie den Vorgang fortsetzen?";
  return kit::Frage(frage, "Sicherheitsabfrage", MB_ICONWARNING, false) ? 0 : 99;
}

String Tabelle(const ProgrammDaten& p) {
  if (!IsPlainIdentifier(p.ObjektTabelle)) throw Exception("Ungültiger Tabellenname: " + p.ObjektTabelle);
  return p.Hochkomma + p.ObjektTabelle + p.Hochkomma;
}

}  // namespace

int GeraetSatzImportieren(XMLDialogZustand& z, TRichEdit* Info, const std::function<void(const String&)>& Status) {
  const ProgrammDaten p = ProgrammLesen();
  Geraetsatz g;
  const String datensatz = z.zXMLDatensatz;  // the record the views of g look into
  const auto spalten = SpaltenLesen(z.zXMLFelder);
  if (!Zerlegen(datensatz, spalten, g)) return 0;
  const String name(g.name);
  Spaltennamen namen(spalten);
  const Literale literale;
  const String tabelle = p.Hochkomma + p.ObjektTabelle + p.Hochkomma;
  if (!IsPlainIdentifier(p.ObjektTabelle)) throw Exception("Ungültiger Tabellenname: " + p.ObjektTabelle);

  const String suche = "SELECT * FROM " + tabelle + " WHERE `01_Name` = " + SqlText(name) + " LIMIT 1";
  const String db = DB_TabelleLesen(55, 0, suche, "|", Info);
  if (p.Debug) DatenMelden(Datenmeldung::Hinweis("Daten zurück zDB:\r\r" + db));
  if (db == "sql_error" || db == "db_fehler") {
    Zeile(Info, clRed, "Status Gerät \t: Gerät kann nicht gelesen werden.");
    return 0;
  }
  const auto& felder = g.felder;

  // A device is written whole by one statement: a new one as one INSERT of its defaults and the
  // file's values, an existing one as one UPDATE of all the file's fields.
  String sql;
  const bool neuesGeraet = db.empty();
  if (neuesGeraet) {
    if (p.Debug) DatenMelden(Datenmeldung::Hinweis("Geräte erst neu anlegen: " + name));
    sql = "INSERT INTO " + tabelle + " " + NeueSpalten(g, namen) + " VALUES " + NeueWerte(g, literale);
  } else {
    const String schutz = DateiPipe(1, 61, db, "!!");
    if (!schutz.empty()) {
      Zeile(Info, clRed, "Status Gerät \t: Geräteschutz ist aktiviert! Funktion zur Zeit nicht möglich.");
      Zeile(Info, clMaroon, "Status Text  \t: " + schutz);
      return 0;
    }
    if (!z.oVorhanden) {
      Zeile(Info, clRed, "Status Gerät \t: Gerät >" + name + "< ist bereits vorhanden und wird nicht überschrieben.");
      return 0;
    }
    if (!felder.empty()) {
      String text;
      const std::vector<Literalfeld> lf = Literalfelder(g, literale, text);
      sql = EinzelAenderung(tabelle, name, namen, text, lf, literale);
    }
  }
  if (!sql.empty()) {
    if (Status) Status(" " + sql.substr(0, std::min<size_t>(sql.size(), 200)));
    if (DB_TabelleFunktionen(1, p.ObjektTabelle, sql, Info) != 1) {
      if (neuesGeraet) {
        Zeile(Info, clRed, "Status Gerät \t: Gerät >" + name + "< konnte nicht angelegt werden.");
        return 0;
      }
      return AenderungFrage(p, name, sql);
    }
  }
  if (neuesGeraet) z.zBerichte.push_back("Gerät durch XML-Import neu erzeugt. Aktuell: " + name);
  Zeile(Info, clBlue, "XML-Gerät >" + name + "< importiert.", 1);
  return -1;
}

namespace {

// Lines for the info window; while `halten` they wait until the devices they tell of are written,
// a waiting device's last line taking its place once the device's outcome is known.
class Zeilenpuffer {
 public:
  Zeilenpuffer(TRichEdit* info, bool halten) : info_(info), halten_(halten) {}
  void Zeile(TColor farbe, const String& text, int leer = 0) {
    if (!halten_)
      ::Zeile(info_, farbe, text, leer);
    else
      z_.push_back({leer, farbe, text, true});
  }
  size_t Platz() {
    z_.push_back({0, clBlack, String(), false});
    return z_.size() - 1;
  }
  void Setzen(size_t platz, TColor farbe, const String& text, int leer = 0) { z_[platz] = {leer, farbe, text, true}; }
  // Gives out the lines before `platz` (those before an outcome that writes to the window itself).
  void AusgebenBis(size_t platz) {
    for (; aus_ < platz && aus_ < z_.size(); ++aus_)
      if (z_[aus_].gesetzt) ::Zeile(info_, z_[aus_].farbe, z_[aus_].text, z_[aus_].leer);
  }
  void Ausgeben() {
    AusgebenBis(z_.size());
    z_.clear();
    aus_ = 0;
  }
  // Drops the lines from `platz` on (the records after a stop of the import).
  void Verwerfen(size_t platz) {
    if (platz < z_.size()) z_.resize(platz);
  }

 private:
  struct Eintrag {
    int leer;
    TColor farbe;
    String text;
    bool gesetzt;
  };
  TRichEdit* info_;
  bool halten_;
  std::vector<Eintrag> z_;
  size_t aus_ = 0;
};

// What an import needs to know of the object table, read once: the character set and collation of
// its name column, the server's largest statement and the column the single step reads a device's
// protection from (the 61st after the first, as it reads the row; "" when the table has fewer).
struct Namensspalte {
  String zeichensatz;
  String sortierung;
  long long paket = 0;
  String schutz;
  bool feldIdSchluessel = false;  // FELD_ID alone is the primary key
};

// False when unknown (then every device takes the single step).
bool NamensspalteLesen(const ProgrammDaten& p, Namensspalte& n) {
  try {
    TSQLQuery q;
    q.SQLConnection = Program()->frm1_sqlConnect1;
    q.Open(
        "SELECT CHARACTER_SET_NAME, COLLATION_NAME, @@max_allowed_packet, (SELECT s.COLUMN_NAME FROM "
        "information_schema.COLUMNS s WHERE s.TABLE_SCHEMA = DATABASE() AND s.TABLE_NAME = ? AND "
        "s.ORDINAL_POSITION = 62), (SELECT GROUP_CONCAT(k.COLUMN_NAME) FROM information_schema.STATISTICS k "
        "WHERE k.TABLE_SCHEMA = DATABASE() AND k.TABLE_NAME = ? AND k.INDEX_NAME = 'PRIMARY') "
        "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND "
        "COLUMN_NAME = '01_Name'",
        {TParamValue(p.ObjektTabelle), TParamValue(p.ObjektTabelle), TParamValue(p.ObjektTabelle)});
    if (q.Eof) return false;
    n.zeichensatz = q.Fields[0]->AsString;
    n.sortierung = q.Fields[1]->AsString;
    n.paket = StrToInt64Def(String(q.Fields[2]->AsString), 0);
    n.schutz = q.Fields[3]->AsString;
    n.feldIdSchluessel = q.Fields[4]->AsString() == "FELD_ID";
    return IsPlainIdentifier(n.zeichensatz) && IsPlainIdentifier(n.sortierung) && n.paket > 0;
  } catch (const std::exception&) {
    return false;
  }
}

// What the batch's read found of a name: 0 nothing known (the device takes the single step),
// 1 a new device, 2 a present one (its row's number and protection).
struct Befund {
  char art = 0;
  long long nummer = -1;
  String schutz;
};

// The batch's names looked up by one locking read: a name that no row of the table has and that
// no earlier name of the batch repeats, both compared as the name column compares (its collation),
// is new; one that a row has and no earlier name repeats is present, with the first such row's
// FELD_ID and protection. The rows found stay locked until the batch's transaction ends, so that
// their protection cannot change before they are written. Positions into `namen`; nothing known
// when the read fails.
std::vector<Befund> NamenSuchen(const String& tabelle, const Namensspalte& n, const std::vector<String>& namen) {
  std::vector<Befund> befund(namen.size());
  if (namen.empty()) return befund;
  try {
    // The names as one table of values, turned into the name column's character set and collation
    // once; the first position of each name among the batch's equal names by a window.
    String sql = "WITH v (i, name) AS (VALUES ";
    for (size_t i = 0; i < namen.size(); ++i)
      sql += (i ? ", (" : "(") + std::to_string(i) + ", " + SqlText(namen[i]) + ")";
    sql += "), n AS (SELECT i, CONVERT(name USING " + n.zeichensatz + ") COLLATE " + n.sortierung +
           " AS name FROM v), e AS (SELECT i, name, MIN(i) OVER (PARTITION BY name) AS erste FROM n)";
    const String schutz = IsPlainIdentifier(n.schutz) ? "g." + QuoteIdentifier(n.schutz) : String("''");
    sql += " SELECT e.i, g.FELD_ID, " + schutz + ", e.i <> e.erste FROM e LEFT JOIN " + tabelle +
           " g ON g.`01_Name` = e.name ORDER BY e.i, g.FELD_ID FOR UPDATE";
    TSQLQuery q;
    q.SQLConnection = Program()->frm1_sqlConnect1;
    q.SQL->Text = sql;
    q.Open();
    size_t vorige = namen.size();
    for (; !q.Eof; q.Next()) {
      const int i = q.Fields[0]->AsInteger;
      if (i < 0 || static_cast<size_t>(i) >= befund.size() || static_cast<size_t>(i) == vorige) continue;
      vorige = static_cast<size_t>(i);
      if (q.Fields[3]->AsInteger != 0) continue;
      Befund& b = befund[vorige];
      const String nummer = q.Fields[1]->AsString;
      if (nummer.empty()) {
        b.art = 1;
        continue;
      }
      // Protection as the single step reads it from the row record.
      b.schutz = q.Fields[2]->AsString;
      std::replace(b.schutz.begin(), b.schutz.end(), '\xA6', '\\');
      b.schutz = Trim(b.schutz);
      b.nummer = StrToInt64Def(nummer, -1);
      b.art = b.nummer >= 0 ? 2 : 0;
    }
  } catch (const std::exception&) {
    std::fill(befund.begin(), befund.end(), Befund{});
  }
  return befund;
}

// A statement on the main connection without any report; true when it ran and, unless `zeilen` is
// negative, changed `zeilen` rows.
bool Still(const String& sql, long long zeilen) {
  try {
    TSQLQuery q;
    q.SQLConnection = Program()->frm1_sqlConnect1;
    q.SQL->Text = sql;
    const int n = q.ExecSQL();
    return zeilen < 0 || n == zeilen;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int XMLSaetzeImportieren(const std::vector<XMLSatz>& Saetze, XMLDialogZustand& z, TRichEdit* Info,
                         const XMLImportLauf& Lauf, stapel::Transaktion& Stapel, bool& Importiert) {
  int anzahl = 0;
  const ProgrammDaten p = Lauf.Zusammen ? ProgrammLesen() : ProgrammDaten();
  Namensspalte spalte;
  const bool zusammen = Lauf.Zusammen && Lauf.Geraete && !Lauf.Frage && IsPlainIdentifier(p.ObjektTabelle) &&
                        NamensspalteLesen(p, spalte);
  const String tabelle = zusammen ? Tabelle(p) : String();
  Zeilenpuffer zeilen(Info, zusammen);
  const auto spaltenListe = SpaltenLesen(z.zXMLFelder);
  Spaltennamen namen(spaltenListe);
  const Literale literale;
  // A column named twice in the list would make an overwriting statement fail: then the single
  // steps.
  bool spaltenEinmal = true;
  if (zusammen) {
    std::unordered_set<String> gesehen;
    for (size_t c = 1; c < spaltenListe->size() && spaltenEinmal; ++c)
      spaltenEinmal = gesehen.insert(Trim((*spaltenListe)[c])).second;
  }
  String neuKopf;  // the INSERT's start, the same for every new device of the import

  // The devices counted in the open batch. A lost link takes the batch with them: each is named as
  // not written, leaves the count and its journal entry, and a rerun finds it missing.
  std::vector<String> imStapel;
  const String linkWeg = "Verbindung zur Datenbank verloren, Importstapel zurückgesetzt";
  // After a failed COMMIT: the link gone with it, or the server refusing it (on a cluster, a lost
  // certification) and rolling the batch back.
  auto commitGrund = [&] {
    const TSQLConnection* c = Program() ? Program()->frm1_sqlConnect1 : nullptr;
    return !c || c->LinkLost() || !c->Connected ? linkWeg : String("Importstapel vom Server zurückgesetzt");
  };
  auto verloren = [&](const String& grund) {
    Stapel.Verwerfen();
    for (const String& name : imStapel) zeilen.Zeile(clRed, "Gerät nicht eingetragen\t: " + name + " (" + grund + ")");
    anzahl -= static_cast<int>(imStapel.size());
    Importiert = anzahl > 0;
    imStapel.clear();
    z.zBerichte.clear();
  };
  // Before a device's statements: the batch they go into (a new one after a lost link).
  auto oeffnen = [&] {
    if (!Stapel.Oeffnen()) verloren(linkWeg);
  };
  // Commits what is open and journals it; a failed COMMIT leaves the batch rolled back.
  auto abschliessen = [&] {
    if (Stapel.Verloren()) verloren(linkWeg);
    try {
      Stapel.Abschliessen();
    } catch (const std::exception&) {
      verloren(commitGrund());
    }
    imStapel.clear();
    if (Lauf.Berichten) Lauf.Berichten();
  };
  // An imported device, counted once it is written; a full batch is committed and journalled.
  auto zaehlen = [&](std::string_view name) {
    ++anzahl;
    Importiert = true;
    const bool offen = Stapel.Offen();
    if (offen) imStapel.emplace_back(name);
    if (Stapel.Verloren()) return verloren(linkWeg);
    bool fest = false;
    try {
      fest = Stapel.Geschrieben();
    } catch (const std::exception&) {
      if (!offen) throw;
      return verloren(commitGrund());  // the COMMIT failed: the server rolled the batch back
    }
    if (!fest) return;
    imStapel.clear();
    if (Lauf.Berichten) Lauf.Berichten();
  };
  auto einzeln = [&](const Wartend& w) { return EinzelAenderung(tabelle, w.name, namen, w.werte, w.felder, literale); };
  std::vector<Wartend> wartend;
  String kopf;  // "INSERT INTO <table> (<columns>) VALUES " of the waiting new devices
  size_t laenge = 0, neue = 0;
  // A present device written: its line and count, as the single step ends it.
  auto geaendert = [&](const Wartend& w) {
    zeilen.Setzen(w.platz, clBlue, "XML-Gerät >" + w.name + "< importiert.", 1);
    zaehlen(w.name);
  };
  auto angelegt = [&](const Wartend& w, bool ok) {
    if (ok) {
      zeilen.Setzen(w.platz, clBlue, "XML-Gerät >" + w.name + "< importiert.", 1);
      z.zBerichte.push_back("Gerät durch XML-Import neu erzeugt. Aktuell: " + w.name);
      zaehlen(w.name);
    } else {
      zeilen.Setzen(w.platz, clRed, "Status Gerät \t: Gerät >" + w.name + "< konnte nicht angelegt werden.");
    }
  };
  // Writes what waits: the present devices by one overwriting statement (more should it grow too
  // long), then the new ones by one multi-row INSERT. Should an overwrite fail, nothing of them is
  // written and every waiting device is written alone in file order, as in the single step (a
  // failed UPDATE asks whether to go on). False when the user stops the import.
  auto schreiben = [&]() -> bool {
    if (wartend.empty()) return true;
    oeffnen();
    bool weiter = true;
    const size_t aenderungen = wartend.size() - neue;
    String sql;
    // The present devices by INSERTs of their row numbers that meet their rows (locked by the
    // batch's read) and overwrite the columns each device sets, the others keeping their values;
    // every column of the list is given, so that no column without a default stops the statement.
    // A statement that fails rolls back what the others wrote, so that the single steps start from
    // the batch's state.
    bool geschrieben = aenderungen == 0 || Still("SAVEPOINT xml_aenderungen", -1);
    for (size_t a = 0; geschrieben && a < wartend.size();) {
      std::vector<const Wartend*> teil;
      size_t bytes = 0;
      for (; a < wartend.size() && (teil.empty() || static_cast<long long>(bytes) < spalte.paket / 4); ++a)
        if (!wartend[a].neu) teil.push_back(&wartend[a]), bytes += wartend[a].laenge;
      if (teil.empty()) break;
      // A device's columns are known one to one only with the key on FELD_ID and each column named
      // once in the list.
      if (!spalte.feldIdSchluessel || !spaltenEinmal) {
        geschrieben = false;
        break;
      }
      sql = Ueberschreiben(tabelle, namen, spaltenListe->size(), teil, bytes);
      geschrieben = !sql.empty() && Still(sql, -1);
    }
    if (!geschrieben && aenderungen > 0) Still("ROLLBACK TO SAVEPOINT xml_aenderungen", -1);
    if (!geschrieben) {
      for (Wartend& w : wartend) {
        zeilen.AusgebenBis(w.platz);
        oeffnen();
        if (w.neu) {
          angelegt(w, DB_TabelleFunktionen(1, p.ObjektTabelle, kopf + w.werte, Info) == 1);
        } else if (const String sql1 = einzeln(w); DB_TabelleFunktionen(1, p.ObjektTabelle, sql1, Info) == 1) {
          geaendert(w);
        } else if (AenderungFrage(p, w.name, sql1) == 99) {
          zeilen.Verwerfen(w.platz);
          weiter = false;
          break;
        }
      }
    } else {
      for (const Wartend& w : wartend)
        if (!w.neu) geaendert(w);
      if (neue > 0) {
        sql.clear();
        sql.reserve(kopf.size() + laenge + 2 * neue);
        sql += kopf;
        bool erste = true;
        for (const Wartend& w : wartend) {
          if (!w.neu) continue;
          sql.append(erste ? "" : ", ").append(w.werte);
          erste = false;
        }
        const bool alle = Still(sql, static_cast<long long>(neue));
        // After a failed INSERT of all, each device is inserted alone and fails alone, as in the single step.
        for (const Wartend& w : wartend) {
          if (!w.neu) continue;
          if (!alle) zeilen.AusgebenBis(w.platz), oeffnen();
          angelegt(w, alle || DB_TabelleFunktionen(1, p.ObjektTabelle, kopf + w.werte, Info) == 1);
        }
      }
    }
    wartend.clear();
    laenge = neue = 0;
    return weiter;
  };
  auto warten = [&](Wartend w) {
    laenge += w.neu ? w.werte.size() + 16 : 16;
    neue += w.neu ? 1 : 0;
    wartend.push_back(std::move(w));
    if (static_cast<int>(wartend.size()) >= Stapel.Frei()) return schreiben();
    return true;
  };

  // The end of the run, however it ends: what is open committed and journalled.
  auto laufEnde = [&] {
    if (Lauf.Geraete) abschliessen();
    zeilen.Ausgeben();
    return anzahl;
  };
  for (size_t anfang = 0; anfang < Saetze.size();) {
    const size_t ende = std::min(Saetze.size(), anfang + static_cast<size_t>(stapel::kGroesse));
    // One read of the batch's names tells which devices are new and which are present.
    std::vector<Befund> befund(ende - anfang);
    // The records split up once, for the read and for their writes.
    std::vector<Geraetsatz> geraete(zusammen ? ende - anfang : 0);
    std::vector<char> zerlegt(geraete.size(), 0);
    std::deque<String> verbunden;  // records whose numbers hold "*", split as the single step splits them
    if (zusammen) {
      std::vector<String> suchnamen;
      std::vector<size_t> wo;
      for (size_t k = anfang; k < ende; ++k) {
        Geraetsatz& g = geraete[k - anfang];
        const XMLSatz& satz = Saetze[k];
        if (!satz.MitNummern || PipeFieldView(satz.Text, 1, true).empty()) continue;
        const bool geteilt = satz.Nummern.find('*') == String::npos
                                 ? Zerlegen(satz.Nummern, satz.Text, spaltenListe, g)
                                 : Zerlegen(verbunden.emplace_back(satz.Nummern + "***" + satz.Text), spaltenListe, g);
        if (!geteilt) continue;
        zerlegt[k - anfang] = 1;
        if (g.name.empty()) continue;
        suchnamen.emplace_back(g.name);
        wo.push_back(k - anfang);
      }
      oeffnen();
      std::vector<Befund> gefunden = NamenSuchen(tabelle, spalte, suchnamen);
      for (size_t i = 0; i < wo.size(); ++i) befund[wo[i]] = std::move(gefunden[i]);
    }
    for (size_t k = anfang; k < ende; ++k) {
      const XMLSatz& satz = Saetze[k];
      BalkenAnzeige(1, satz.Zeile, 0, "");
      if (!satz.MitNummern) {
        zeilen.Zeile(clRed, "Datensatz (" + IntToStr(satz.Zeile) + ") ohne FeldID - wird übersprungen.");
        continue;
      }
      if (PipeFieldView(satz.Text, 1, true).empty()) {
        zeilen.Zeile(clRed, "Datensatz (" + IntToStr(satz.Zeile) + ") ohne Namen oder Werte - wird übersprungen.");
        continue;
      }
      if (Lauf.Frage) {
        abschliessen();
        if (!kit::Frage("Wollen Sie den XML-Datensatz (" + Lauf.ModulName + ") importieren?\r\r" +
                            Copy(satz.Text, 1, 50) + "...",
                        "Sicherheitsabfrage", MB_ICONQUESTION, false))
          continue;
      }
      zeilen.Zeile(clBlue, " ");
      zeilen.Zeile(clBlue, "Importiere Daten (" + IntToStr(satz.Zeile) + ")\t: " + satz.Text);
      z.zXMLDatensatz = satz.Nummern + "***" + satz.Text;
      const Befund& b = befund[k - anfang];
      if (b.art != 0 && zerlegt[k - anfang]) {
        const Geraetsatz& g = geraete[k - anfang];
        if (b.art == 1) {
          String werte;
          if (neuKopf.empty()) neuKopf = "INSERT INTO " + tabelle + " " + NeueSpalten(g, namen) + " VALUES ";
          const String& vorne = neuKopf;
          try {
            werte = NeueWerte(g, literale);
          } catch (const std::exception&) {
            werte.clear();
          }
          if (!werte.empty()) {
            // A statement stays well below the server's limit.
            if ((neue > 0 && vorne != kopf) ||
                static_cast<long long>(kopf.size() + laenge + werte.size()) > spalte.paket / 2)
              if (!schreiben()) return laufEnde();
            kopf = vorne;
            if (Lauf.Status)
              Lauf.Status(" " + kopf.substr(0, 200) + werte.substr(0, 200 - std::min<size_t>(kopf.size(), 200)));
            if (!warten({String(g.name), std::move(werte), zeilen.Platz(), true, -1, {}, 0})) return laufEnde();
            continue;
          }
        } else if (b.art == 2) {
          // A present device ends as the single step ends it: refused while protected or while
          // overwriting is off, else its fields wait for the batch's UPDATE.
          if (!b.schutz.empty()) {
            zeilen.Zeile(clRed, "Status Gerät \t: Geräteschutz ist aktiviert! Funktion zur Zeit nicht möglich.");
            zeilen.Zeile(clMaroon, "Status Text  \t: " + b.schutz);
            continue;
          }
          if (!z.oVorhanden) {
            zeilen.Zeile(clRed, "Status Gerät \t: Gerät >" + String(g.name) +
                                    "< ist bereits vorhanden und wird nicht überschrieben.");
            continue;
          }
          if (!g.felder.empty() && spalte.feldIdSchluessel) {
            Wartend w{String(g.name), String(), 0, false, b.nummer, {}, 0};
            w.felder = Literalfelder(g, literale, w.werte);
            size_t bytes = w.werte.size();
            for (const Literalfeld& f : w.felder) bytes += namen[f.spalte].size() + 48;
            w.laenge = bytes;
            if (static_cast<long long>(kopf.size() + laenge + bytes) > spalte.paket / 2)
              if (!schreiben()) return laufEnde();
            if (Lauf.Status)
              Lauf.Status(" " +
                          EinzelAenderung(tabelle, w.name, namen, w.werte, w.felder, literale, 200).substr(0, 200));
            w.platz = zeilen.Platz();
            laenge += bytes;
            if (!warten(std::move(w))) return laufEnde();
            continue;
          }
        }
      }
      if (!schreiben()) return laufEnde();
      zeilen.Ausgeben();
      if (Lauf.Geraete) oeffnen();
      const int ergebnis = Lauf.Einzeln ? Lauf.Einzeln() : 0;
      if (!Lauf.Geraete) continue;
      if (ergebnis == -1) zaehlen(PipeFieldView(satz.Text, 1, true));
      if (ergebnis == 99) return laufEnde();
    }
    if (!schreiben()) return laufEnde();
    zeilen.Ausgeben();
    anfang = ende;
  }
  return laufEnde();
}
