// Statements on the server itself (databases, server users) over the second connection.
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/datenbank/datenbankintern.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

using namespace dbintern;

namespace {

// Colour carries the state beside the text: green after a successful open, maroon after a close.
void Info(const String& Text, TColor Farbe) {
  TPanel* info = Program()->Connect().ServerInfo;
  info->Caption = Text;
  info->Font->Color = Farbe;
}

}  // namespace

// Connects, runs SQL in the way Modus selects and disconnects again. Ziel must be a string grid
// for mode 1 and a list box for mode 3; mode 2 ignores it.
bool DB_BenutzerFunktionen(int Modus, const String& Parameter, const String& SQL, TObject* Ziel, TRichEdit* LogZiel) {
  ProgramWindow* f = Program();
  if (SQL.empty()) return true;
  // Built outside the try block because the catch block shows it too, with the password masked.
  const String p = Parameter.empty() ? StandardParameter("mysql") : Parameter;
  try {
    SorgeFuerVerbindung2();
    TSQLConnection* c = f->frm1_sqlConnect2;
    TSQLQuery* q = f->frm1_sqlQuery2;
    if (f->oDebug) DatenMelden(Datenmeldung::Hinweis("Übergabeparameter DB:\r\r" + OhnePasswort(p)));
    if (c->Connected) {
      c->Close();
      Info("Verbindung nicht aktiv - " + ZeitStempel(12, ""), clMaroon);
      Log(100, clMaroon, LogZiel, "\tDatenbank getrennt => mysql");
      return false;
    }
    Konfiguriere(c, p, "frm1_sqlConnect2");
    c->LoginPrompt = false;
    c->Open();
    Info("Verbindung aktiv - " + ZeitStempel(12, ""), clGreen);
    Log(0, clGreen, LogZiel, " ");
    Log(100, clGreen, LogZiel, "\tDatenbank mysql.user verbunden => mysql");
    q->SQLConnection = c;
    // Set before any SQL text is assigned, so that a colon inside a statement, say in a quoted
    // password, is not parsed as a parameter.
    q->ParamCheck = false;

    switch (Modus) {
      case 1: {
        TStringGrid* g = dynamic_cast<TStringGrid*>(Ziel);
        // Lands in the catch-all below, so a wrong target is reported like a failed statement and
        // gives false.
        if (!g) throw EDatabaseError("Ziel ist kein Gitter");
        q->Close();
        q->SQL->Text = SQL;
        q->Open();
        const int n = q->RecordCount;
        const int spalten = q->FieldCount;
        // Row 0 is left to the header: 3 records give 4 rows, filled from row 1 to row 3, and an
        // empty result leaves row 0 alone.
        g->RowCount = n + 1;
        int r = 0;
        for (q->First(); !q->Eof; q->Next(), ++r) {
          String zeile = "|";
          // Columns "root" and "localhost" become the single cell text "|root|localhost|".
          for (int i = 0; i < spalten; ++i) zeile += q->Fields[i]->AsString + "|";
          g->Cells[0][r + 1] = zeile;
        }
        q->Close();
        break;
      }
      case 2:
        Log(100, clGreen, LogZiel, "\tBenutzer-Befehl:");
        Log(0, clGreen, LogZiel, "\t \t \t" + Zeigbar(SQL));
        q->Close();
        q->SQL->Text = SQL;
        q->ExecSQL(true);
        Application->ProcessMessages();
        break;
      case 3: {
        TListBox* lb = dynamic_cast<TListBox*>(Ziel);
        if (!lb) throw EDatabaseError("Ziel ist keine Liste");
        // Emptied before the query runs, so a failing statement leaves an empty list, not stale
        // names.
        lb->Items->Clear();
        Log(100, clGreen, LogZiel, "\tDatenbank-Befehl:");
        Log(0, clGreen, LogZiel, "\t \t \t" + Zeigbar(SQL));
        q->Close();
        q->SQL->Text = SQL;
        q->Open();
        for (q->First(); !q->Eof; q->Next()) {
          const String name = q->Fields[0]->AsString;
          // Rows with an empty first column add no entry, so the list can be shorter than the
          // result.
          if (!name.empty()) lb->Items->Add(name);
        }
        q->Close();
        break;
      }
      // An unknown mode runs nothing, yet still connects, disconnects and returns true.
      default: break;
    }
    if (c->Connected) {
      c->Close();
      Log(100, clGreen, LogZiel, "\tDatenbank getrennt => mysql");
    }
    return true;
  } catch (const vcl::EHeadlessScript&) {
    // Passed on so that the catch-all does not turn it into a message box and false.
    throw;
  } catch (...) {
    FehlerMerken();
    const String sql = Zeigbar(SQL);
    Log(100, clRed, f->StatusLog(), "\tBenutzer-/Datenbankfunktion Fehler => " + sql);
    // oCatchError silences only the box; the log line above and the false result stay.
    if (!f->oCatchError)
      DatenMelden(Datenmeldung::Warnung(
          "Form1 -> Benutzer-/Datenbankfunktion Fehler!\r\rDBank msql/SQL: " + OhnePasswort(p) + " / " + sql,
          "FunktionDatenbank::DB_BenutzerFunktionen"));
    return false;
  }
}
