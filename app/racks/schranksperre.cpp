// The rack lock in the database: read, set and clear with bound values on the main connection.
#include "app/racks/schranksperre.h"

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/objects/datensaetze.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"

namespace schrank {

namespace {

const char* const kSchrankTabelle = "`schraenke`";

// One update with bound values; the rows it changed, -1 on failure (logged in the status log).
int Aendern(const String& sql, const TParamValues& werte) {
  ProgramWindow* f = Program();
  if (!f || !f->Connected() || !DB_ConnectPruefen(0)) return -1;
  try {
    const DB_Hauptabfrage abfrage;
    abfrage.get()->Close();
    const int n = abfrage.get()->ExecSQL(sql, werte);
    if (!f->oKeineTexte) TextRTF(100, clGreen, 0, "Arial", -1, f->StatusLog(), "\tSchrankschutz: " + sql);
    return n;
  } catch (const std::exception& e) {
    TextRTF(100, clRed, 0, "Arial", -1, f->StatusLog(), "\tSchrankschutz Fehler => " + String(e.what()));
    return -1;
  }
}

// The row's lock, or `vorhanden` false for a missing row; false after an error.
bool Holen(const String& name, String& text, bool& vorhanden) {
  ProgramWindow* f = Program();
  text.clear();
  vorhanden = false;
  if (!f || !f->Connected() || !DB_ConnectPruefen(0)) return false;
  try {
    const DB_Hauptabfrage abfrage;
    TSQLQuery* q = abfrage.get();
    q->Close();
    q->Open("SELECT `SCHUTZ` FROM " + String(kSchrankTabelle) + " WHERE `01_Schrankname` = ? LIMIT 1", {name});
    vorhanden = !q->Eof;
    if (vorhanden) text = Trim(String(q->Fields[0]->AsString));
    q->Close();
    return true;
  } catch (const std::exception& e) {
    TextRTF(100, clRed, 0, "Arial", -1, f->StatusLog(), "\tSchrankschutz Fehler => " + String(e.what()));
    return false;
  }
}

// Compare and swap: the row changes only while its lock still reads `bisher`.
Sperre Tauschen(const String& name, const String& bisher, const String& neu, String& gefunden) {
  const int n = Aendern("UPDATE " + String(kSchrankTabelle) +
                            " SET `SCHUTZ` = ? WHERE `01_Schrankname` = ? AND TRIM(COALESCE(`SCHUTZ`, '')) = ? LIMIT 1",
                        {neu, name, bisher});
  if (n < 0) return Sperre::Fehler;
  if (n == 1) return Sperre::Gesetzt;
  // Nothing changed: the row held `neu` already, or another workstation came first.
  bool vorhanden = false;
  if (!Holen(name, gefunden, vorhanden) || !vorhanden) return Sperre::Fehler;
  return gefunden == Trim(neu) ? Sperre::Gesetzt : Sperre::Fremd;
}

}  // namespace

String Sperrtext(const String& zeit, const String& benutzer, const String& computer) {
  return Trim(zeit) + " > " + Trim(benutzer) + "  (PC: " + computer + ") - wird zur Zeit bearbeitet";
}

bool SperreFrei(const String& text) { return Trim(text).empty() || Pos("kein Schutz", text) > 0; }

bool SperreEigen(const String& text, const String& benutzer, const String& computer) {
  return objekte::EigeneSperre(text, benutzer, computer);
}

bool SperreLesen(const String& name, String& text) {
  bool vorhanden = false;
  return Holen(name, text, vorhanden);
}

Sperre SperreSetzen(const String& name, const String& neu, const String& benutzer, const String& computer,
                    String& gefunden) {
  bool vorhanden = false;
  if (!Holen(name, gefunden, vorhanden) || !vorhanden) return Sperre::Fehler;
  if (!SperreFrei(gefunden) && !SperreEigen(gefunden, benutzer, computer)) return Sperre::Fremd;
  return Tauschen(name, gefunden, neu, gefunden);
}

Sperre SperreLoeschen(const String& name, const String& benutzer, const String& computer, bool alle, String& gefunden) {
  bool vorhanden = false;
  if (!Holen(name, gefunden, vorhanden) || !vorhanden) return Sperre::Fehler;
  if (!alle && !SperreFrei(gefunden) && !SperreEigen(gefunden, benutzer, computer)) return Sperre::Fremd;
  return Tauschen(name, gefunden, kKeinSchutz, gefunden);
}

}  // namespace schrank
