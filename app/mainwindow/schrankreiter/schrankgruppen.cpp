#include "app/mainwindow/schrankreiter/schrankgruppen.h"

#include "app/foundation/konflikt.h"
#include "app/foundation/statusprotokoll.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankinhaltaufruf.h"
#include "app/objects/schrankinhalt.h"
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
  // The rows get the keys 1...n: every refill writes the row of key 1, so that two refills always
  // meet on one row, also on an empty table (whose gap lock holds on one node of a cluster only).
  String insert = "INSERT INTO " + tabelle + " (" + q + "FELD_ID" + q + ", " + q + "01_Bezeichnung" + q + ") VALUES ";
  TParamValues werte;
  for (int i = 0; i < gruppen.Count; ++i) {
    insert += i ? ", (?, ?)" : "(?, ?)";
    werte.push_back(i + 1);
    werte.push_back(String(gruppen.Strings[i]));
  }
  if (debug) ShowMessage("frm1_btnS1_Aktuell::Schrankgruppen laden\r\rzMaske:\rDELETE FROM " + tabelle);
  TSQLQuery sql;
  sql.SQLConnection = c;
  auto direkt = [&](const String& text) {
    sql.SQL->Text = text;
    sql.ExecSQL(true);
  };
  // The refill is one transaction: its rows stay locked until the commit, so that a refill of
  // another workstation waits for it on this server, and on a cluster the later of two refills on
  // different nodes loses certification (1213); either way the loser runs once more as a whole.
  // No named lock: it would hold on one node of a cluster only. DELETE, not TRUNCATE, which commits.
  auto versuch = [&] {
    bool offen = false;
    try {
      direkt("START TRANSACTION");
      offen = true;
      direkt("DELETE FROM " + tabelle);
      if (!werte.empty()) sql.ExecSQL(insert, werte);
      direkt("COMMIT");
    } catch (const EDatabaseError&) {
      if (offen) try {
          direkt("ROLLBACK");
        } catch (const EDatabaseError&) {
        }
      throw;
    }
  };
  try {
    konflikt::EinmalWiederholt(versuch);
  } catch (const EDatabaseError& e) {
    TextRTF(100, clRed, 0, "", 4, log, "schrankgruppen: " + String(e.what()));
    return false;
  }
  return true;
}
