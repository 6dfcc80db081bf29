#include "app/reports/xmlimport.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/foundation/database.h"
#include "app/foundation/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/progress.h"
#include "app/foundation/rights.h"
#include "app/foundation/stapel.h"
#include "app/foundation/statuslog.h"
#include "app/foundation/timestamp.h"
#include "app/reports/htmlfunctions.h"
#include "app/reports/journal.h"
#include "app/reports/pipefields.h"
#include "app/reports/programlink.h"
#include "app/reports/reportstate.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

namespace {

constexpr const char* kCDataAnfang = "<![CDATA[";
constexpr const char* kCDataEnde = "]]>";

// One element on a line of its own, as the export writes it: "<name>value</name>" or
// "<name><![CDATA[value]]></name>", where a "]]>" of the value is split over two sections.
// The name is not looked at beyond finding its end tag, so any column title will do. False when
// the line is no such element (a plain value holds no "<" or ">").
bool ElementLesen(const String& t, String& name, String& wert) {
  if (t.size() < 3 || t[0] != '<') return false;
  const size_t e = t.find('>', 1);
  if (e == String::npos || e == 1) return false;
  name = t.substr(1, e - 1);
  const String ende = "</" + name + ">";
  if (t.size() < e + 1 + ende.size() || !t.ends_with(ende)) return false;
  const String inhalt = t.substr(e + 1, t.size() - e - 1 - ende.size());
  wert.clear();
  if (!inhalt.starts_with(kCDataAnfang)) {
    wert = inhalt;
    return inhalt.find_first_of("<>") == String::npos;
  }
  for (size_t p = 0; p < inhalt.size();) {
    if (inhalt.compare(p, 9, kCDataAnfang) != 0) return false;
    const size_t q = inhalt.find(kCDataEnde, p + 9);
    if (q == String::npos) return false;
    wert += inhalt.substr(p + 9, q - p - 9);
    p = q + 3;
  }
  return true;
}

void Zeile(TRichEdit* info, TColor farbe, const String& text, int leer = 0) {
  if (info) TextRTF(leer, farbe, 8, "Arial", -1, info, text);
}

}  // namespace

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
    const String t = Trim(Zeilen[i]);
    if (t.starts_with("<Sonderzeichen>")) k.Sonder = t.starts_with("<Sonderzeichen>-1");
    if (t.starts_with("<CData>")) k.CData = t.starts_with("<CData>-1");
  }
  for (const auto& m : module)
    for (size_t i = 0; i < Zeilen.size() && i < 9; ++i)
      if (Trim(Zeilen[i]) == m.marke) k.Modul = m.modul, k.ModulName = m.name, k.Element = m.element;
  return k;
}

bool XMLSaetzeLesen(const std::vector<String>& Zeilen, const XMLKopf& Kopf, std::vector<XMLSatz>& Saetze,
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
  std::vector<std::pair<String, String>> elemente;
  size_t letzte = Zeilen.size();
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    const String t = Trim(Zeilen[i]);
    if (Zeilen[i].find('\0') != String::npos) return fehler(i, "Nullbyte, die Datei ist keine Textdatei");
    if (!t.empty()) letzte = i;
    if (t == anfang) {
      if (drin) return fehler(i, "Datensatz beginnt, bevor der vorige beendet ist");
      drin = true;
      elemente.clear();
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
      satz.Text = "|";
      for (size_t k = 0; k < elemente.size(); ++k) {
        if (k == nummern) {
          satz.Nummern = Trim(elemente[k].second);
          satz.MitNummern = true;
          continue;
        }
        String wert = Trim(Kopf.Sonder ? XMLEntitaetenZurueck(elemente[k].second) : elemente[k].second);
        if (wert.empty()) continue;
        // Line breaks inside values travel as the characters 143 and 144.
        for (char& c : wert) {
          if (c == '\x8F') c = '\r';
          else if (c == '\x90') c = '\n';
        }
        satz.Text += wert + "|";
      }
      continue;
    }
    if (!drin) {
      // A record tag that shares its line with more is no layout the export writes.
      if (t.starts_with(anfang) || t.starts_with(ende)) return fehler(i, "Datensatzmarke steht nicht allein auf der Zeile");
      continue;
    }
    if (t.empty()) continue;
    String name, wert;
    if (!ElementLesen(t, name, wert)) return fehler(i, "keine Feldzeile (ein Element je Zeile)");
    elemente.emplace_back(std::move(name), std::move(wert));
  }
  if (drin) return fehler(Zeilen.size() - 1, "Datei endet innerhalb eines Datensatzes (unvollständig)");
  if (letzte == Zeilen.size() || Trim(Zeilen[letzte]) != "</elemente>")
    return fehler(letzte == Zeilen.size() ? 0 : letzte, "Datei endet nicht mit </elemente> (unvollständig)");
  return true;
}

namespace {

// A device record of the import (z.zXMLDatensatz) split up: its name and the file's values by
// column number, with the column names of the table after FELD_ID.
struct Geraetsatz {
  String name;
  std::vector<String> spalten;
  size_t spaltenAnzahl = 0;
  std::vector<std::pair<size_t, String>> felder;
};

bool Zerlegen(const String& datensatz, const String& feldnamen, Geraetsatz& g) {
  const size_t trenn = datensatz.find("***|");
  if (trenn == String::npos) return false;
  const String nummernText = datensatz.substr(0, trenn);
  const String satz = datensatz.substr(trenn + 3);
  const String nummern = "|" + StringReplace(nummernText, ";", "|", TReplaceFlags() << rfReplaceAll) + "999|";
  g.name = DateiPipe(1, 1, satz, "!!");
  g.spalten = PipeFelder(feldnamen.substr(std::min(feldnamen.find('|'), feldnamen.size())));
  g.spaltenAnzahl = g.spalten.size() > 0 ? g.spalten.size() - 1 : 0;

  // The file's values by field number: the entries of the number list up to the first empty one or
  // 999; a number outside the table's columns names no column.
  const std::vector<String> nr = PipeFelder(nummern);
  const std::vector<String> werte = PipeFelder(satz);
  g.felder.clear();
  for (size_t k = 1; k <= 54; ++k) {
    const String eintrag = Trim(PipeFeld(nr, k));
    if (eintrag.empty()) break;
    int n;
    if (!TryStrToInt(eintrag, n)) n = 999;
    if (n == 999) break;
    if (n < 1 || static_cast<size_t>(n) > g.spaltenAnzahl) continue;
    g.felder.emplace_back(static_cast<size_t>(n), Trim(PipeFeld(werte, k)));
  }
  return true;
}

// The column list "(`a`, `b`, ...)" of a new device's INSERT.
String NeueSpalten(const Geraetsatz& g) {
  String liste = "(";
  for (size_t i = 1; i <= g.spaltenAnzahl; ++i) liste += (i > 1 ? ", " : "") + QuoteIdentifier(Trim(g.spalten[i]));
  return liste + ")";
}

// The values "('x', 'y', ...)" of a new device: its defaults and the file's values.
String NeueWerte(const Geraetsatz& g) {
  std::vector<String> neu(std::max<size_t>(g.spaltenAnzahl, 55) + 1);
  neu[1] = g.name;
  neu[2] = "Unbekannt (?" "?)";
  neu[14] = "Sonstiges (SON)";
  neu[20] = "Per XML-Import neu erzeugt";
  neu[21] = "Automatisch";
  neu[22] = ZeitStempel(1, "!!") + " > Automatisch";
  for (const auto& [n, wert] : g.felder) neu[n] = wert;
  String vals = "(";
  for (size_t i = 1; i <= g.spaltenAnzahl; ++i) vals += (i > 1 ? ", " : "") + SqlText(Trim(neu[i]));
  return vals + ")";
}

String Tabelle(const ProgrammDaten& p) {
  if (!IsPlainIdentifier(p.ObjektTabelle)) throw Exception("Ungültiger Tabellenname: " + p.ObjektTabelle);
  return p.Hochkomma + p.ObjektTabelle + p.Hochkomma;
}

}  // namespace

int GeraetSatzImportieren(XMLDialogZustand& z, TRichEdit* Info, const std::function<void(const String&)>& Status) {
  const ProgrammDaten p = ProgrammLesen();
  Geraetsatz g;
  if (!Zerlegen(z.zXMLDatensatz, z.zXMLFelder, g)) return 0;
  const String& name = g.name;
  const String tabelle = p.Hochkomma + p.ObjektTabelle + p.Hochkomma;
  if (!IsPlainIdentifier(p.ObjektTabelle)) throw Exception("Ungültiger Tabellenname: " + p.ObjektTabelle);

  const String suche =
      "SELECT * FROM " + tabelle + " WHERE `01_Name` = " + SqlText(name) + " LIMIT 1";
  const String db = DB_TabelleLesen(55, 0, suche, "|", Info);
  if (p.Debug) ShowMessage("Daten zurück zDB:\r\r" + db);
  if (db == "sql_error" || db == "db_fehler") {
    Zeile(Info, clRed, "Status Gerät \t: Gerät kann nicht gelesen werden.");
    return 0;
  }
  const std::vector<String>& spalten = g.spalten;
  const std::vector<std::pair<size_t, String>>& felder = g.felder;

  // A device is written whole by one statement: a new one as one INSERT of its defaults and the
  // file's values, an existing one as one UPDATE of all the file's fields.
  String sql;
  const bool neuesGeraet = db.empty();
  if (neuesGeraet) {
    if (p.Debug) ShowMessage("Geräte erst neu anlegen: " + name);
    sql = "INSERT INTO " + tabelle + " " + NeueSpalten(g) + " VALUES " + NeueWerte(g);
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
    String setzen;
    for (const auto& [n, wert] : felder)
      setzen += (setzen.empty() ? "" : ", ") + QuoteIdentifier(Trim(spalten[n])) + " = " + SqlText(wert);
    if (!setzen.empty()) sql = "UPDATE " + tabelle + " SET " + setzen + " WHERE `01_Name` = " + SqlText(name) + " LIMIT 1";
  }
  if (!sql.empty()) {
    if (Status) Status(" " + sql.substr(0, std::min<size_t>(sql.size(), 200)));
    if (DB_TabelleFunktionen(1, p.ObjektTabelle, sql, Info) != 1) {
      if (neuesGeraet) {
        Zeile(Info, clRed, "Status Gerät \t: Gerät >" + name + "< konnte nicht angelegt werden.");
        return 0;
      }
      String frage = "Ändern des Datensatzes (" + name + ") NICHT erfolgreich.\r\r" +
                     "Sie finden weitere Informationen in der Statusanzeige.\r\r";
      if (p.Debug) frage += "\r\rzMaske:\r" + sql;
      frage += "Wollen Sie den Vorgang fortsetzen?";
      return kit::Frage(frage, "Sicherheitsabfrage", MB_ICONWARNING, false) ? 0 : 99;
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
    if (!halten_) ::Zeile(info_, farbe, text, leer);
    else z_.push_back({leer, farbe, text, true});
  }
  size_t Platz() {
    z_.push_back({0, clBlack, String(), false});
    return z_.size() - 1;
  }
  void Setzen(size_t platz, TColor farbe, const String& text, int leer = 0) { z_[platz] = {leer, farbe, text, true}; }
  void Ausgeben() {
    for (const Eintrag& e : z_)
      if (e.gesetzt) ::Zeile(info_, e.farbe, e.text, e.leer);
    z_.clear();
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
};

// The character set and collation of the object table's name column and the server's largest
// statement, read once per import; false when unknown (then every device takes the single step).
bool NamensspalteLesen(const ProgrammDaten& p, String& zeichensatz, String& sortierung, long long& paket) {
  try {
    TSQLQuery q;
    q.SQLConnection = Program()->frm1_sqlConnect1;
    q.Open("SELECT CHARACTER_SET_NAME, COLLATION_NAME, @@max_allowed_packet FROM information_schema.COLUMNS "
           "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = '01_Name'",
           {TParamValue(p.ObjektTabelle)});
    if (q.Eof) return false;
    zeichensatz = q.Fields[0]->AsString;
    sortierung = q.Fields[1]->AsString;
    paket = StrToInt64Def(String(q.Fields[2]->AsString), 0);
    return IsPlainIdentifier(zeichensatz) && IsPlainIdentifier(sortierung) && paket > 0;
  } catch (const std::exception&) {
    return false;
  }
}

// Of the names of a batch, those whose device is new: no row of the table has that name, and no
// earlier name of the batch is the same, both compared as the name column compares (its collation).
// Positions into `namen`; none when the read fails.
std::vector<char> NeueNamen(const String& tabelle, const String& zeichensatz, const String& sortierung,
                            const std::vector<String>& namen) {
  std::vector<char> neu(namen.size(), 0);
  if (namen.empty()) return neu;
  try {
    String sql = "WITH n (i, name) AS (";
    for (size_t i = 0; i < namen.size(); ++i)
      sql += (i ? " UNION ALL SELECT " : "SELECT ") + std::to_string(i) + ", CONVERT(" + SqlText(namen[i]) + " USING " +
             zeichensatz + ") COLLATE " + sortierung;
    sql += ") SELECT i FROM n WHERE NOT EXISTS (SELECT 1 FROM " + tabelle +
           " g WHERE g.`01_Name` = n.name) AND NOT EXISTS (SELECT 1 FROM n m WHERE m.i < n.i AND m.name = n.name)";
    TSQLQuery q;
    q.SQLConnection = Program()->frm1_sqlConnect1;
    q.SQL->Text = sql;
    q.Open();
    for (; !q.Eof; q.Next()) {
      const int i = q.Fields[0]->AsInteger;
      if (i >= 0 && static_cast<size_t>(i) < neu.size()) neu[static_cast<size_t>(i)] = 1;
    }
  } catch (const std::exception&) {
    std::fill(neu.begin(), neu.end(), 0);
  }
  return neu;
}

// A statement on the main connection without any report; true when it changed `zeilen` rows.
bool Still(const String& sql, size_t zeilen) {
  try {
    TSQLQuery q;
    q.SQLConnection = Program()->frm1_sqlConnect1;
    q.SQL->Text = sql;
    return q.ExecSQL() == static_cast<int>(zeilen);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int XMLSaetzeImportieren(const std::vector<XMLSatz>& Saetze, XMLDialogZustand& z, TRichEdit* Info,
                         const XMLImportLauf& Lauf, stapel::Transaktion& Stapel, bool& Importiert) {
  int anzahl = 0;
  const ProgrammDaten p = Lauf.Zusammen ? ProgrammLesen() : ProgrammDaten();
  String zeichensatz, sortierung;
  long long paket = 0;
  const bool zusammen = Lauf.Zusammen && Lauf.Geraete && !Lauf.Frage && IsPlainIdentifier(p.ObjektTabelle) &&
                        NamensspalteLesen(p, zeichensatz, sortierung, paket);
  const String tabelle = zusammen ? Tabelle(p) : String();
  Zeilenpuffer zeilen(Info, zusammen);

  // An imported device, counted once it is written; a full batch is committed and journalled.
  auto zaehlen = [&] {
    ++anzahl;
    Importiert = true;
    if (Stapel.Geschrieben() && Lauf.Berichten) Lauf.Berichten();
  };
  // The new devices waiting for their INSERT: name, values, the place of their outcome line.
  struct Wartend {
    String name;
    String werte;
    size_t platz;
  };
  std::vector<Wartend> wartend;
  String kopf;  // "INSERT INTO <table> (<columns>) VALUES " of the waiting devices
  size_t laenge = 0;
  auto schreiben = [&] {
    if (wartend.empty()) return;
    Stapel.Oeffnen();
    String sql;
    sql.reserve(kopf.size() + laenge + 2 * wartend.size());
    sql += kopf;
    for (size_t i = 0; i < wartend.size(); ++i) sql.append(i ? ", " : "").append(wartend[i].werte);
    const bool alle = Still(sql, wartend.size());
    for (const Wartend& w : wartend) {
      // After a failed INSERT of all, each device is inserted alone and fails alone, as in the single step.
      if (alle || DB_TabelleFunktionen(1, p.ObjektTabelle, kopf + w.werte, Info) == 1) {
        zeilen.Setzen(w.platz, clBlue, "XML-Gerät >" + w.name + "< importiert.", 1);
        z.zBerichte.push_back("Gerät durch XML-Import neu erzeugt. Aktuell: " + w.name);
        zaehlen();
      } else {
        zeilen.Setzen(w.platz, clRed, "Status Gerät \t: Gerät >" + w.name + "< konnte nicht angelegt werden.");
      }
    }
    wartend.clear();
    laenge = 0;
  };

  for (size_t anfang = 0; anfang < Saetze.size();) {
    const size_t ende = std::min(Saetze.size(), anfang + static_cast<size_t>(stapel::kGroesse));
    // One read of the batch's names tells which devices are new.
    std::vector<char> neu(ende - anfang, 0);
    if (zusammen) {
      std::vector<String> namen;
      std::vector<size_t> wo;
      for (size_t k = anfang; k < ende; ++k) {
        Geraetsatz g;
        const XMLSatz& satz = Saetze[k];
        if (!satz.MitNummern || DateiPipe(1, 1, satz.Text, "!!").empty()) continue;
        if (!Zerlegen(satz.Nummern + "***" + satz.Text, z.zXMLFelder, g) || g.name.empty()) continue;
        namen.push_back(g.name);
        wo.push_back(k - anfang);
      }
      Stapel.Oeffnen();
      const std::vector<char> gefunden = NeueNamen(tabelle, zeichensatz, sortierung, namen);
      for (size_t i = 0; i < wo.size(); ++i) neu[wo[i]] = gefunden[i];
    }
    for (size_t k = anfang; k < ende; ++k) {
      const XMLSatz& satz = Saetze[k];
      BalkenAnzeige(1, satz.Zeile, 0, "");
      if (!satz.MitNummern) {
        zeilen.Zeile(clRed, "Datensatz (" + IntToStr(satz.Zeile) + ") ohne FeldID - wird übersprungen.");
        continue;
      }
      if (DateiPipe(1, 1, satz.Text, "!!").empty()) {
        zeilen.Zeile(clRed, "Datensatz (" + IntToStr(satz.Zeile) + ") ohne Namen oder Werte - wird übersprungen.");
        continue;
      }
      if (Lauf.Frage) {
        Stapel.Abschliessen();
        if (Lauf.Berichten) Lauf.Berichten();
        if (!kit::Frage("Wollen Sie den XML-Datensatz (" + Lauf.ModulName + ") importieren?\r\r" +
                            Copy(satz.Text, 1, 50) + "...",
                        "Sicherheitsabfrage", MB_ICONQUESTION, false))
          continue;
      }
      zeilen.Zeile(clBlue, " ");
      zeilen.Zeile(clBlue, "Importiere Daten (" + IntToStr(satz.Zeile) + ")\t: " + satz.Text);
      z.zXMLDatensatz = satz.Nummern + "***" + satz.Text;
      if (neu[k - anfang]) {
        Geraetsatz g;
        String spalten, werte;
        try {
          if (Zerlegen(z.zXMLDatensatz, z.zXMLFelder, g)) spalten = NeueSpalten(g), werte = NeueWerte(g);
        } catch (const std::exception&) {
          werte.clear();
        }
        if (!werte.empty()) {
          const String vorne = "INSERT INTO " + tabelle + " " + spalten + " VALUES ";
          // A statement stays well below the server's limit.
          if (vorne != kopf || static_cast<long long>(kopf.size() + laenge + werte.size()) > paket / 2) schreiben();
          kopf = vorne;
          if (Lauf.Status) Lauf.Status(" " + (kopf.size() >= 200 ? kopf.substr(0, 200) : (kopf + werte).substr(0, 200)));
          wartend.push_back({g.name, std::move(werte), zeilen.Platz()});
          laenge += wartend.back().werte.size() + 2;
          if (static_cast<int>(wartend.size()) >= Stapel.Frei()) schreiben();
          continue;
        }
      }
      schreiben();
      zeilen.Ausgeben();
      if (Lauf.Geraete) Stapel.Oeffnen();
      const int ergebnis = Lauf.Einzeln ? Lauf.Einzeln() : 0;
      if (!Lauf.Geraete) continue;
      if (ergebnis == -1) zaehlen();
      if (ergebnis == 99) return anzahl;
    }
    schreiben();
    zeilen.Ausgeben();
    anfang = ende;
  }
  return anzahl;
}
