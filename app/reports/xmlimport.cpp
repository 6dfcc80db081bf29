#include "app/reports/xmlimport.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/foundation/database.h"
#include "app/foundation/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rights.h"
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

int GeraetSatzImportieren(XMLDialogZustand& z, TRichEdit* Info, const std::function<void(const String&)>& Status) {
  const ProgrammDaten p = ProgrammLesen();
  const size_t trenn = z.zXMLDatensatz.find("***|");
  if (trenn == String::npos) return 0;
  const String nummernText = z.zXMLDatensatz.substr(0, trenn);
  const String satz = z.zXMLDatensatz.substr(trenn + 3);
  const String nummern = "|" + StringReplace(nummernText, ";", "|", TReplaceFlags() << rfReplaceAll) + "999|";
  const String name = DateiPipe(1, 1, satz, "!!");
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
  // The column names of the table after FELD_ID.
  const std::vector<String> spalten = PipeFelder(z.zXMLFelder.substr(std::min(z.zXMLFelder.find('|'), z.zXMLFelder.size())));
  const size_t spaltenAnzahl = spalten.size() > 0 ? spalten.size() - 1 : 0;

  // The file's values by field number: the entries of the number list up to the first empty one or
  // 999; a number outside the table's columns names no column.
  const std::vector<String> nr = PipeFelder(nummern);
  const std::vector<String> werte = PipeFelder(satz);
  std::vector<std::pair<size_t, String>> felder;
  for (size_t k = 1; k <= 54; ++k) {
    const String eintrag = Trim(PipeFeld(nr, k));
    if (eintrag.empty()) break;
    int n;
    if (!TryStrToInt(eintrag, n)) n = 999;
    if (n == 999) break;
    if (n < 1 || static_cast<size_t>(n) > spaltenAnzahl) continue;
    felder.emplace_back(static_cast<size_t>(n), Trim(PipeFeld(werte, k)));
  }

  // A device is written whole by one statement: a new one as one INSERT of its defaults and the
  // file's values, an existing one as one UPDATE of all the file's fields.
  String sql;
  const bool neuesGeraet = db.empty();
  if (neuesGeraet) {
    if (p.Debug) ShowMessage("Geräte erst neu anlegen: " + name);
    std::vector<String> neu(std::max<size_t>(spaltenAnzahl, 55) + 1);
    neu[1] = name;
    neu[2] = "Unbekannt (?" "?)";
    neu[14] = "Sonstiges (SON)";
    neu[20] = "Per XML-Import neu erzeugt";
    neu[21] = "Automatisch";
    neu[22] = ZeitStempel(1, "!!") + " > Automatisch";
    for (const auto& [n, wert] : felder) neu[n] = wert;
    String liste, vals;
    for (size_t i = 1; i <= spaltenAnzahl; ++i) {
      liste += (i > 1 ? ", " : "") + QuoteIdentifier(Trim(spalten[i]));
      vals += (i > 1 ? ", " : "") + SqlText(Trim(neu[i]));
    }
    sql = "INSERT INTO " + tabelle + " (" + liste + ") VALUES (" + vals + ")";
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
