/*
 * Finds name-keyed tables that lack their unique key, offers to add it and reports the names that
 * stand in its way. Alle is the fixed list the other functions work from; Fehlende compares it
 * with the server's index data. Anbieten and Fehlt both use the program window's list of tables
 * without a key, which Anbieten shortens as keys are added, so that list has to be filled before
 * either is called.
 */
#include "app/foundation/namensschluessel.h"

#include <set>

#include "app/foundation/datenbank/datenbankintern.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"

namespace namensschluessel {

namespace {

// The shown names of a table held more than once.
constexpr int kGezeigt = 20;

String Spaltenliste(const Schluessel& s, const String& trenn) {
  String l;
  for (const String& sp : s.Spalten) l += (l.empty() ? String() : trenn) + QuoteIdentifier(sp);
  return l;
}

// Database and table whose names were listed in this program run.
std::set<String>& Gemeldet() {
  // Lives until the program ends, so a later login to the same database does not list its names
  // again.
  static std::set<String> g;
  return g;
}

// True when the database account may alter the table: ALTER, CREATE and INSERT, granted globally,
// on the database (a pattern) or on the table.
bool DarfAendern(TSQLConnection* c, const String& datenbank, const String& tabelle) {
  TSQLQuery q;
  q.SQLConnection = c;
  // A granted database name may hold wildcards, so TABLE_SCHEMA stands on the pattern side of
  // LIKE: a grant on kunde% covers kunde1. DISTINCT counts a privilege once even if it is granted
  // on several levels, so 3 means that all three are there.
  q.SQL->Text =
      "SELECT COUNT(DISTINCT p.PRIVILEGE_TYPE) FROM ("
      "SELECT PRIVILEGE_TYPE FROM information_schema.USER_PRIVILEGES "
      "UNION ALL SELECT PRIVILEGE_TYPE FROM information_schema.SCHEMA_PRIVILEGES WHERE " +
      EscapeLiteral(c, datenbank) +
      " LIKE TABLE_SCHEMA "
      "UNION ALL SELECT PRIVILEGE_TYPE FROM information_schema.TABLE_PRIVILEGES WHERE TABLE_SCHEMA = " +
      EscapeLiteral(c, datenbank) + " AND TABLE_NAME = " + EscapeLiteral(c, tabelle) +
      ") p WHERE p.PRIVILEGE_TYPE IN ('ALTER', 'CREATE', 'INSERT')";
  q.Open();
  return !q.Eof && q.Fields[0]->AsInteger == 3;
}

// The names of the table held more than once, "name (count)", at most kGezeigt and then "...".
std::vector<String> Doppelte(TSQLConnection* c, const Schluessel& s) {
  TSQLQuery q;
  q.SQLConnection = c;
  // One row more than is shown is fetched; that 21st row only tells that there are more names and
  // becomes "...". For `adressen` the two columns are grouped together, so equal names with
  // different additions are not duplicates.
  q.SQL->Text = "SELECT CONCAT_WS(' / ', " + Spaltenliste(s, ", ") + "), COUNT(*) FROM " + QuoteIdentifier(s.Tabelle) +
                " GROUP BY " + Spaltenliste(s, ", ") + " HAVING COUNT(*) > 1 LIMIT " + IntToStr(kGezeigt + 1);
  q.Open();
  std::vector<String> d;
  for (; !q.Eof; q.Next()) {
    if (static_cast<int>(d.size()) == kGezeigt) {
      d.push_back("...");
      break;
    }
    d.push_back(String(q.Fields[0]->AsString) + " (" + String(q.Fields[1]->AsString) + ")");
  }
  return d;
}

}  // namespace

const std::vector<Schluessel>& Alle() {
  static const std::vector<Schluessel> a = {
      {"geraete", {"01_Name"}},
      {"schraenke", {"01_Schrankname"}},
      {"ak_komponenten", {"01_Bezeichnung"}},
      {"auswahltexte", {"01_Auswahltext"}},
      {"geraetetypen", {"01_Bezeichnung"}},
      {"geraetestatus", {"01_Bezeichnung"}},
      {"adressen", {"01_Name", "02_Zusatz"}},
  };
  return a;
}

// The result points into the static list and stays valid for the whole run.
const Schluessel* Von(const String& tabelle) {
  for (const Schluessel& s : Alle())
    if (SameText(tabelle, s.Tabelle)) return &s;
  return nullptr;
}

String SqlHinzufuegen(const Schluessel& s) {
  // With IF NOT EXISTS the statement does not fail when another workstation has added a key called
  // `name` in the meantime.
  return "ALTER TABLE " + QuoteIdentifier(s.Tabelle) + " ADD UNIQUE KEY IF NOT EXISTS `name` (" +
         Spaltenliste(s, ", ") + ")";
}

std::vector<String> Fehlende(TSQLConnection* c, const String& datenbank) {
  String namen;
  for (const Schluessel& s : Alle()) namen += (namen.empty() ? "" : ", ") + EscapeLiteral(c, s.Tabelle);
  // Literal names let the server read only these tables' entries.
  TSQLQuery q;
  q.SQLConnection = c;
  // Gives one row per unique index with its columns in key order. The LEFT JOIN keeps a table
  // without any unique index as a row with a NULL column list, so it still counts as present.
  q.SQL->Text =
      "SELECT t.TABLE_NAME, GROUP_CONCAT(s.COLUMN_NAME ORDER BY s.SEQ_IN_INDEX SEPARATOR '|') "
      "FROM information_schema.TABLES t LEFT JOIN information_schema.STATISTICS s "
      "ON s.TABLE_SCHEMA = t.TABLE_SCHEMA AND s.TABLE_NAME = t.TABLE_NAME AND s.NON_UNIQUE = 0 "
      "WHERE t.TABLE_SCHEMA = " +
      EscapeLiteral(c, datenbank) + " AND t.TABLE_NAME IN (" + namen +
      ") "
      "GROUP BY t.TABLE_NAME, s.INDEX_NAME";
  q.Open();
  std::set<String> da, mitSchluessel;
  for (; !q.Eof; q.Next()) {
    const String tabelle = q.Fields[0]->AsString;
    const Schluessel* s = Von(tabelle);
    if (!s) continue;
    // The spelling of Alle is stored, not the server's, so the exact lookups below work even where
    // the server reports table names in another letter case.
    da.insert(s->Tabelle);
    String erwartet;
    for (const String& sp : s->Spalten) erwartet += (erwartet.empty() ? "" : "|") + sp;
    // For `adressen` the index must read "01_Name|02_Zusatz"; one over more columns, fewer or in
    // another order does not count. The index's own name is not compared.
    if (SameText(String(q.Fields[1]->AsString), erwartet)) mitSchluessel.insert(s->Tabelle);
  }
  std::vector<String> fehlt;
  // A table the database does not have at all is not reported as missing its key.
  for (const Schluessel& s : Alle())
    if (da.count(s.Tabelle) && !mitSchluessel.count(s.Tabelle)) fehlt.push_back(s.Tabelle);
  return fehlt;
}

bool Fehlt(const String& tabelle) {
  const ProgramWindow* f = Program();
  // Without a program window nothing is known about the keys, and the answer is false.
  if (!f) return false;
  for (const String& t : f->zOhneNamensschluessel)
    if (SameText(t, tabelle)) return true;
  return false;
}

void Anbieten() {
  ProgramWindow* f = Program();
  if (!f || !f->Connected() || f->zOhneNamensschluessel.empty()) return;
  TSQLConnection* c = f->frm1_sqlConnect1;
  const String datenbank = f->zDBName;
  // A reference to the window's own list: what is changed here is what Fehlt sees afterwards.
  std::vector<String>& fehlt = f->zOhneNamensschluessel;
  try {
    bool darf = Sicherheit(0, 1, "");
    // One table the account may not alter withdraws the whole offer. Once darf is false, no
    // further privilege query is sent.
    for (const String& t : fehlt) darf = darf && DarfAendern(c, datenbank, t);
    String liste;
    for (const String& t : fehlt) liste += (liste.empty() ? "" : ", ") + t;
    if (darf && kit::Frage("In der Datenbank >" + datenbank + "< fehlt diesen Tabellen der eindeutige Schlüssel\r" +
                               "auf den Namen:\r\r" + liste + "\r\r" +
                               "Ohne ihn können zwei Arbeitsplätze denselben Namen zugleich neu anlegen.\r\r" +
                               "Wollen Sie den Schlüssel jetzt anlegen?",
                           "Sicherheitsabfrage", MB_ICONQUESTION)) {
      std::vector<String> bleibt;
      for (const String& t : fehlt) {
        // Each table has its own guard, so a key refused because of duplicate names does not keep
        // the others from being added.
        try {
          TSQLQuery q;
          q.SQLConnection = c;
          // Von is dereferenced unchecked, so the list may only hold table names that Alle knows.
          q.SQL->Text = SqlHinzufuegen(*Von(t));
          q.ExecSQL();
          dbintern::Log(100, clGreen, f->StatusLog(), "\tNamensschlüssel angelegt => " + t);
        } catch (const std::exception& e) {
          dbintern::Log(100, clRed, f->StatusLog(), "\tNamensschlüssel nicht angelegt => " + t + ": " + e.what());
          bleibt.push_back(t);
        }
      }
      // Replaced after the loop, because the loop still runs over the old list.
      fehlt = bleibt;
      f->zLetzteTabelle.clear();
      f->zLetzteFelder.clear();
    }
    String doppelt;
    for (const String& t : fehlt) {
      // The table is marked before its names are read, so it is not queried again in this run even
      // when no duplicates turn up.
      if (!Gemeldet().insert(datenbank + "." + t).second) continue;
      const std::vector<String> d = Doppelte(c, *Von(t));
      if (d.empty()) continue;
      doppelt += "\r" + t + ":\r";
      for (const String& n : d) doppelt += "   " + n + "\r";
    }
    if (!doppelt.empty())
      DatenMelden(Datenmeldung::Warnung(
          "In der Datenbank >" + datenbank + "< sind Namen mehrfach vorhanden (Anzahl):\r" + doppelt +
              "\rDer eindeutige Schlüssel auf den Namen kann erst angelegt werden, wenn jeder Name\rnur einmal "
              "vorkommt. Bis dahin wird ein neuer Name vor dem Speichern geprüft.",
          "Sicherheitshinweis"));
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    dbintern::Log(100, clRed, f->StatusLog(), String("\tNamensschlüssel nicht geprüft: ") + e.what());
  }
}

}  // namespace namensschluessel
