/*
 * Replaces the whole content of the rack group table with a list of names, deleting and inserting
 * in one transaction. It also forwards rack report starts to the installed function or, without
 * one, to Schrankinhalt.
 */
#include "app/mainwindow/racktab/rackgroups.h"

#include "app/foundation/statuslog.h"
#include "app/mainwindow/mainform.h"
#include "app/mainwindow/racktab/reportcall.h"
#include "app/objects/rackreport.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

SchrankinhaltFunktion SchrankinhaltAufruf;

void SchrankBericht(int Modus, const String& Schrank, TRichEdit* Ziel, const String& Text) {
  if (SchrankinhaltAufruf)
    SchrankinhaltAufruf(Modus, 0, Schrank, Text, Ziel);
  else
    Schrankinhalt(Modus, 0, Schrank, Text, Ziel);
}

bool SchrankgruppenSchreiben(const TStringList& gruppen, TRichEdit* log, bool debug) {
  TSQLConnection* c = Form1->frm1_sqlConnect1;
  if (!c || !c->Connected) return false;
  const String q = Form1->zHochkomma.empty() ? String("`") : Form1->zHochkomma;
  const String tabelle = q + "schrankgruppen" + q;
  String insert = "INSERT INTO " + tabelle + " (" + q + "01_Bezeichnung" + q + ") VALUES ";
  TParamValues werte;
  for (int i = 0; i < gruppen.Count; ++i) {
    // One placeholder per value in `werte`: three groups give VALUES (?), (?), (?), sent as one
    // statement.
    insert += i ? ", (?)" : "(?)";
    werte.push_back(String(gruppen.Strings[i]));
  }
  if (debug) ShowMessage("frm1_btnS1_Aktuell::Schrankgruppen laden\r\rzMaske:\rDELETE FROM " + tabelle);
  TSQLQuery sql;
  sql.SQLConnection = c;
  auto direkt = [&](const String& text) {
    sql.SQL->Text = text;
    sql.ExecSQL(true);
  };
  bool gesperrt = false;
  try {
    // The named lock keeps refills of other workstations out also where the table cannot take
    // part in a transaction (MyISAM).
    sql.Open("SELECT GET_LOCK('velorin_schrankgruppen', 10)", {});
    // GET_LOCK gives 1 when the lock was obtained and 0 when the 10 seconds ran out; only a lock
    // held here is released below.
    gesperrt = sql.Fields[0]->AsInteger == 1;
    sql.Close();
    direkt("START TRANSACTION");
    direkt("DELETE FROM " + tabelle);
    // With no groups VALUES would have no row, which is invalid SQL, so the table is only emptied.
    if (!werte.empty()) sql.ExecSQL(insert, werte);
    direkt("COMMIT");
  } catch (const EDatabaseError& e) {
    // Has its own try so that a failed rollback neither hides the first error from the log nor
    // skips the release.
    try {
      direkt("ROLLBACK");
    } catch (const EDatabaseError&) {
    }
    TextRTF(100, clRed, 0, "", 4, log, "schrankgruppen: " + String(e.what()));
    if (gesperrt) try {
        sql.Open("SELECT RELEASE_LOCK('velorin_schrankgruppen')", {});
      } catch (const EDatabaseError&) {
      }
    return false;
  }
  // Released after the commit, so the next holder finds the finished list; a failed release still
  // counts as success.
  if (gesperrt) try {
      sql.Open("SELECT RELEASE_LOCK('velorin_schrankgruppen')", {});
    } catch (const EDatabaseError&) {
    }
  return true;
}
