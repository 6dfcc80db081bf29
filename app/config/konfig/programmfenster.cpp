/*
 * Finds main-window controls by name to mark a configuration change or trigger a click, and fits a
 * pipe record to the columns a database table really has.
 */
#include "app/config/konfig/programmfenster.h"

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "platform/vcl/forms/comctrls.h"

namespace {

// The names below, for the by-name check (docs/byname.md).
const ByNameTable kByName("programmfenster.cpp", {Named<TControl>("Form1", "frm1_txt_Konfig")});

}  // namespace

void KonfigAenderung(const String& Hinweis) {
  if (auto* t = HFElement<TControl>("frm1_txt_Konfig")) {
    t->Caption = ZeitStempel(12, "");
    t->Hint = Hinweis;
  }
}

void HFKlicken(const char* name) {
  TComponent* c = HFElement<TComponent>(name);
  // A menu item is a component but no TControl, so it needs its own cast.
  if (auto* m = dynamic_cast<TMenuItem*>(c)) {
    if (m->OnClick) m->OnClick(m);
  } else if (auto* k = dynamic_cast<TControl*>(c); k && k->OnClick) {
    k->OnClick(k);
  }
}

String DatensatzFuerTabelle(const String& Tabelle, const String& Datensatz) {
  const String q = HF().zHochkomma;
  const String namen = DB_TabelleLesen(42, 1, "SELECT * FROM " + q + Tabelle + q + " LIMIT 0", "|", nullptr);
  if (namen.empty() || namen[0] != '|' || namen == "sql_error" || namen == "db_fehler") return Datensatz;
  // LIMIT 0 brings the column names without rows; they are counted up to the first empty one. With
  // three columns "|a|b|" becomes "|a|b||".
  int spalten = 0;
  while (!DateiPipe(1, spalten + 1, namen, "!!").empty()) ++spalten;
  String rec = "|";
  for (int k = 1; k <= spalten; ++k) rec += DateiPipe(1, k, Datensatz, "") + "|";
  return rec;
}
