// The device row's lock column written with a test of its content, and the row read by name.
// Values travel as statement parameters; table and column names are quoted.
#include "app/mainwindow/geraetereiter/geraetesperre.h"

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/statusprotokoll.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace geraetesperre {

namespace {

String Tabelle(TForm1& f) { return QuoteIdentifier(f.zObjektTabelle); }

// Runs one statement with parameters on the main query; the rows it changed, -1 on failure.
int Ausfuehren(TForm1& f, const String& sql, const TParamValues& werte) {
  if (!DB_ConnectPruefen(0)) return -1;
  try {
    if (f.oDebug || !f.oKeineTexte) {
      TextRTF(100, clGreen, 0, "Arial", -1, f.frm1_rtf1_Status, "\tTabellen-Befehl:");
      TextRTF(0, clGreen, 0, "Arial", -1, f.frm1_rtf1_Status, "\t \t \t" + sql);
    }
    const DB_Hauptabfrage abfrage;
    abfrage.get()->Close();
    return abfrage.get()->ExecSQL(sql, werte);
  } catch (const std::exception&) {
    TextRTF(100, clRed, 0, "Arial", -1, f.frm1_rtf1_Status, "\tTabellenfunktion Fehler => " + f.zObjektTabelle);
    if (!f.oCatchError)
      Application->MessageBox("Form1 -> Tabellenfunktion Fehler!\r\rName/SQL: " + f.zObjektTabelle + " / " + sql,
                              "FunktionDatenbank::DB_TabelleFunktionen", MB_OK | MB_ICONWARNING);
    return -1;
  }
}

String SchutzLesen(TForm1& f, const String& name, bool& fehler) {
  fehler = false;
  try {
    const DB_Hauptabfrage abfrage;
    TSQLQuery* q = abfrage.get();
    q->Close();
    q->Open("SELECT `SCHUTZ` FROM " + Tabelle(f) + " WHERE `01_Name` = ? LIMIT 1", {name});
    const String s = q->Eof ? String() : String(q->Fields[0]->AsString);
    q->Close();
    return s;
  } catch (const std::exception&) {
    fehler = true;
    return "";
  }
}

}  // namespace

String Lesen(TForm1& f, const String& name) {
  // Without a connection the name cannot be quoted for the statement: the read fails as a failed
  // statement does (the connect check before it has told the user).
  if (!f.frm1_sqlConnect1 || !f.frm1_sqlConnect1->Connected()) return "sql_error";
  const String sql =
      "SELECT * FROM " + Tabelle(f) + " WHERE `01_Name` = " + EscapeLiteral(f.frm1_sqlConnect1, name) + " LIMIT 1";
  return DB_TabelleLesen(55, 0, sql, "|", f.frm1_rtf1_Status);
}

bool Setzen(TForm1& f, const String& name, const String& neu, const String& bisher) {
  const String sql = "UPDATE " + Tabelle(f) +
                     " SET `SCHUTZ` = ? WHERE `01_Name` = ? AND (`SCHUTZ` IS NULL OR `SCHUTZ` = '' OR `SCHUTZ` = ?)"
                     " LIMIT 1";
  const int n = Ausfuehren(f, sql, {neu, name, bisher});
  if (n == 1) return true;
  if (n < 0) return false;
  // No row changed: either it held `neu` already, or somebody else's text stands there.
  bool fehler = false;
  const String jetzt = SchutzLesen(f, name, fehler);
  return !fehler && jetzt == neu;
}

int Schreiben(TForm1& f, const String& name, const String& text) {
  return Ausfuehren(f, "UPDATE " + Tabelle(f) + " SET `SCHUTZ` = ? WHERE `01_Name` = ? LIMIT 1;", {text, name});
}

bool Vorhanden(TForm1& f, const String& name, bool& fehler) {
  fehler = false;
  try {
    const DB_Hauptabfrage abfrage;
    TSQLQuery* q = abfrage.get();
    q->Close();
    q->Open("SELECT 1 FROM " + Tabelle(f) + " WHERE `01_Name` = ? LIMIT 1", {name});
    const bool da = !q->Eof;
    q->Close();
    return da;
  } catch (const std::exception&) {
    fehler = true;
    TextRTF(100, clRed, 0, "Arial", -1, f.frm1_rtf1_Status, "\tTabellenfunktion Fehler => " + f.zObjektTabelle);
    return false;
  }
}

}  // namespace geraetesperre
