// The editor's read-only statements: the run inside a read-only transaction under the server's time
// limit and the row limit, the refusal text, the FILE notice at connect.
#include "app/dbeditor/nurlesen/nurlesen.h"

#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

namespace dbeditor {

namespace {

// The statement with the server's own time limit one second below the client's read time-out, so
// that the server ends it (error 1969) before the client gives up and the session stays. The text
// check refuses SET in the user's text, so this prefix is the only one.
String MitZeitgrenze(const String& SQL, int Lesezeit) {
  if (Lesezeit <= 0) return SQL;
  const String grenze = Lesezeit > 1 ? IntToStr(Lesezeit - 1) : String("0.5");
  return "SET STATEMENT max_statement_time=" + grenze + " FOR " + SQL;
}

// The most rows and the most bytes of field data a read keeps: the editor's settings, else their
// defaults.
int Zeilengrenze() {
  const TForm1* z = Hauptfenster();
  return z ? z->iZeilenGrenze : kZeilenGrenzeStandard;
}
int Bytegrenze() {
  const TForm1* z = Hauptfenster();
  return z ? z->iByteGrenze : kByteGrenzeStandard;
}

void Zeile(TColor Farbe, const String& Text) {
  TRichEdit* log = Program()->StatusLog();
  if (!log) return;
  TextRTF(0, Farbe, 8, "Arial", 4, log, " ");
  TextRTF(100, Farbe, 8, "Arial", 4, log, Text);
}

// The editor's read beside the foundation's (DB_TabelleLesen): a user's statement runs inside a
// read-only transaction under the server's time limit and the row and byte limits, which the
// foundation's read has not. The connection check, the kept error text, the column description
// and the failure box are the foundation's. Its statements have passed NurLesenGrund and never meet
// the foundation's first-word test (NurLesend, which a statement NurLesenGrund lets pass, one
// SELECT, would pass too).
String Lauf(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis) {
  ProgramWindow* f = Program();
  if (!DB_ConnectPruefen(0)) return "db_fehler";
  if (Trim(SQL).empty()) return "sql_befehl?";
  TSQLQuery* q = f->frm1_sqlQuery1;
  bool offen = false;
  auto zurueck = [&] {
    if (!offen) return;
    offen = false;
    try {
      q->Close();
      q->SQL->Text = "ROLLBACK";
      q->ExecSQL();
    } catch (...) {
    }
    // A named lock outlives the rollback, and a stored function may take one where the text
    // check cannot see it; the programs take none themselves, so every lock of the session goes.
    try {
      q->SQL->Text = "DO RELEASE_ALL_LOCKS()";
      q->ExecSQL();
    } catch (...) {
    }
  };
  try {
    q->Close();
    q->SQL->Text = "START TRANSACTION READ ONLY";
    q->ExecSQL();
    offen = true;
    q->SQL->Text = MitZeitgrenze(SQL, q->SQLConnection ? q->SQLConnection->ReadTimeout : 0);
    const int grenze = Zeilengrenze(), bytes = Bytegrenze();
    const bool abgeschnitten = q->OpenLimited(grenze, bytes);
    const int zeilen = q->RecordCount, spalten = q->FieldCount;
    // Cut below the row limit: the bytes cut.
    const bool nachBytes = abgeschnitten && (grenze <= 0 || zeilen < grenze);
    if (!f->oKeineTexte || f->oDebug) {
      Zeile(clMaroon, "SQL-Befehl  \t" + SQL);
      Zeile(clMaroon, "SQL-Rückgabe\tSpalten/Zeilen = " + IntToStr(spalten) + "/" + IntToStr(zeilen));
    }
    if (nachBytes)
      Zeile(clRed, "SQL-Rückgabe\tnach " + IntToStr(zeilen) + " Zeilen abgeschnitten, mehr als " + IntToStr(bytes) +
                       " Bytes ([SQL] ByteGrenze)");
    else if (abgeschnitten)
      Zeile(clRed, "SQL-Rückgabe\tnach " + IntToStr(grenze) + " Zeilen abgeschnitten ([SQL] ZeilenGrenze)");
    if (Ergebnis) Ergebnis(q);
    zurueck();
    return "|" + IntToStr(zeilen) + "|" + IntToStr(spalten) + "|" + (nachBytes ? "2" : abgeschnitten ? "1" : "") + "|";
  } catch (const vcl::EHeadlessScript&) {
    zurueck();
    throw;
  } catch (const std::exception& e) {
    zurueck();
    DB_FehlerMerken(e.what());
    Zeile(clRed, "\tSQL Fehler => " + SQL + " (" + String(e.what()) + ")");
    DB_LesefehlerMelden(SQL);
    return "sql_error";
  }
}

void Datensaetze(TSQLQuery* q, TStringGrid* g) {
  const int m = q->FieldCount, n = q->RecordCount;
  g->ColCount = m + 1;
  g->RowCount = n == 0 ? 2 : n + 1;
  if (n == 0) g->Cells[0][1] = "";
  // The foundation's row record, with the stored text as it stands ("\" back from character 166).
  int r = 1;
  for (q->First(); !q->Eof; q->Next(), ++r) g->Cells[0][r] = DB_Zeilensatz(q, 0, m, false);
}

}  // namespace

String NurLesenMeldung(const String& Grund, const String& Tabelle, const String& Hochkomma, bool Gefiltert) {
  return "Die SQL Anweisung darf nur ein SELECT-Befehl sein,\rz.B. SELECT * From " + Hochkomma + Tabelle + Hochkomma +
         "\r\r=> " + Grund +
         (Gefiltert ? " (mind. 1 Filter aktiv: Zeichen aus SonderAscii werden bei der Eingabe entfernt)" : "");
}

String NurLesendLesen(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis) {
  if (Trim(SQL).empty()) return Lauf(SQL, Ergebnis);
  const String grund = NurLesenGrund(SQL);
  if (!grund.empty()) {
    Zeile(clRed, "\tSQL Fehler => " + SQL + " (nicht gesendet: " + grund + ")");
    return "sql_error";
  }
  return Lauf(SQL, Ergebnis);
}

String NurLesendLesen(const String& SQL, TListBox* Felder, TStringGrid* Grid) {
  return NurLesendLesen(SQL, [&](TSQLQuery* q) {
    if (Felder) DB_Spaltenbeschreibung(q, Felder);
    if (Grid) Datensaetze(q, Grid);
  });
}

bool NurLesenAbgeschnitten(const String& Ergebnis) {
  if (Ergebnis.empty() || Ergebnis[0] != '|') return false;
  const String grenze = DateiPipe(1, 3, Ergebnis, "");
  return grenze == "1" || grenze == "2";
}

String NurLesenGrenzeText(const String& Ergebnis) {
  if (!NurLesenAbgeschnitten(Ergebnis)) return String();
  return "     Ergebnis nach " + IntToStr(StrToIntDef(DateiPipe(1, 1, Ergebnis, ""), 0)) +
         " Zeilen abgeschnitten (Grenze [SQL] " +
         (DateiPipe(1, 3, Ergebnis, "") == "2" ? "ByteGrenze" : "ZeilenGrenze") + ")";
}

namespace nurlesen {
bool DateiRecht(const std::vector<String>& Grants) {
  for (const String& g : Grants) {
    const String z = UpperCase(g);
    if (z.compare(0, 6, "GRANT ") != 0) continue;
    const size_t on = z.find(" ON ");
    if (on == String::npos || z.compare(on, 8, " ON *.* ") != 0) continue;
    const String rechte = "," + z.substr(6, on - 6) + ",";
    for (const char* r : {",FILE,", ", FILE,", ",ALL PRIVILEGES,"})
      if (rechte.find(r) != String::npos) return true;
  }
  return false;
}
}  // namespace nurlesen

bool DateiRechtMelden() {
  ProgramWindow* f = Program();
  if (!f->frm1_sqlConnect1 || !f->frm1_sqlConnect1->Connected) return false;
  std::vector<String> grants;
  try {
    TSQLQuery q;
    q.SQLConnection = f->frm1_sqlConnect1;
    q.SQL->Text = "SHOW GRANTS";
    q.Open();
    for (; !q.Eof; q.Next()) grants.push_back(q.Fields[0]->AsString);
  } catch (const std::exception&) {
    return false;
  }
  if (!nurlesen::DateiRecht(grants)) return false;
  if (TForm1* e = Hauptfenster(); e && !e->oDateiRechtGemeldet) {
    e->oDateiRechtGemeldet = true;
    Zeile(clRed, "\tHinweis: Das Datenbankkonto " + f->frm1_sqlConnect1->GetLoginUserName() +
                     " hat das Recht FILE (Dateien des Servers lesen und schreiben); der Editor braucht es nicht.");
  }
  return true;
}

bool MaskeTeilen(const String& Maske, String& Vorne, String& Hinten) {
  const size_t p = Maske.find("FROM ");
  if (p == String::npos) return false;
  Vorne = Maske.substr(0, p + 5);
  const String rest = Trim(Maske.substr(p + 5)) + " ";
  Hinten = rest.substr(rest.find(' '), rest.size() - rest.find(' ') - 1);
  return true;
}

namespace nurlesen {
String OhneTextpruefung(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis) {
  return Lauf(SQL, Ergebnis);
}
}  // namespace nurlesen

}  // namespace dbeditor
