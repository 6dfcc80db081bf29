// The field administration dialog's schema statements: change the field, insert a field (last,
// first, after a chosen field), drop it, and put an index, a unique key or the primary key on it.
#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/namensschluessel.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

// ---- Types and statements -----------------------------------------------------------------------

SqlTyp TypAusZeile(const String& Typ, const String& Laenge) {
  // The lookup works on the trimmed, upper-case name, so " Integer " finds the INTEGER entry; the
  // names in the table below must therefore stay upper-case.
  const String t = UpperCase(Trim(Typ));
  // A row without a type counts as text, so an empty type is not refused; only a name that matches
  // nothing reaches the empty result at the end.
  if (t.empty() || t == "MEMO" || t == "VARIANT") return {"TEXT", true, false};
  if (t == "STRING" || t == "WIDESTRING") {
    // A length that is missing, not a number, zero or negative becomes 255: "40" gives
    // VARCHAR(40), while "" and "abc" both give VARCHAR(255).
    const int n = StrToIntDef(Trim(Laenge), 0);
    return {"VARCHAR(" + IntToStr(n > 0 ? n : 255) + ")", true, false};
  }
  // clang-format off
  const struct {
    const char* zeile;
    const char* sql;
    // Marks the integer types; SpaltenDefinition grants AUTO_INCREMENT to these alone, so DOUBLE
    // and the date types never get it.
    bool ganz;
  } typen[] = {
      {"INTEGER", "INT", true},   {"SMALLINT", "SMALLINT", true}, {"TINYINT", "TINYINT", true},
      {"WORD", "SMALLINT UNSIGNED", true}, {"BOOL", "TINYINT(1)", true}, {"FLOAT", "DOUBLE", false},
      {"DATE", "DATE", false},    {"TIME", "TIME", false},         {"DATETIME", "DATETIME", false},
      {"TIMESTAMP", "TIMESTAMP", false}, {"GRAPHIC", "BLOB", false},
  };
  // clang-format on
  for (const auto& z : typen)
    if (t == z.zeile) return {z.sql, false, z.ganz};
  // An empty type text means "unknown"; frm5_imgFeldOkClick tests for it and refuses the field
  // before a statement is built.
  return {};
}

// Describes an existing column in its own words: the type text goes back unchanged, with its
// length and any UNSIGNED, so a rename does not alter it. A column counts as a character type when
// the server reports a collation for it.
SqlTyp TypDerSpalte(const Spalte& S) {
  const String t = LowerCase(Trim(S.Typ));
  bool ganz = false;
  // The match is on the start of the text, so "int(10) unsigned" counts as an integer while
  // "point", which merely contains "int", does not.
  for (const char* g : {"tinyint", "smallint", "mediumint", "int", "bigint"})
    if (t.rfind(g, 0) == 0) ganz = true;
  return {S.Typ, !S.Kollation.empty(), ganz};
}

// Builds what follows the column name in ADD and CHANGE. The character set has to stand directly
// behind the type, before NULL and AUTO_INCREMENT, as the server's grammar wants it. A VARCHAR(40)
// in latin1 without a null mark becomes "VARCHAR(40) CHARACTER SET latin1 COLLATE
// latin1_general_ci NOT NULL".
String SpaltenDefinition(const SqlTyp& Typ, const String& Zeichensatz, const String& Kollation, const FeldWerte& W) {
  // Three spellings mean nullable; everything else, an empty cell included, ends as NOT NULL.
  const String null = W.Null == "NULL" || W.Null == "1" || W.Null == "-1" ? " NULL" : " NOT NULL";
  // The wish for AUTO_INCREMENT is dropped without a message when the type is not an integer,
  // since the server would refuse the whole statement.
  const bool auto_ = Typ.Ganzzahl && (W.AutoInc == "1" || W.AutoInc == "-1");
  return Typ.Typ + (Typ.Zeichen ? " CHARACTER SET " + Zeichensatz + " COLLATE " + Kollation : String()) + null +
         (auto_ ? " AUTO_INCREMENT" : "");
}

// CHANGE takes the old and the new name and the full definition, so the same statement serves a
// rename, a new type or both; with Alt equal to Name the column just keeps its name.
String SqlFeldAendern(const String& Tabelle, const String& Alt, const String& Name, const String& Definition) {
  return "ALTER TABLE " + QuoteIdentifier(Tabelle) + " CHANGE " + QuoteIdentifier(Alt) + " " + QuoteIdentifier(Name) +
         " " + Definition;
}

// Nach is the position: 1 puts the column first, 2 behind Feld, and any other value at the end.
// Feld is read for 2 only and may be empty otherwise.
String SqlFeldNeu(const String& Tabelle, const String& Name, const String& Definition, int Nach, const String& Feld) {
  return "ALTER TABLE " + QuoteIdentifier(Tabelle) + " ADD " + QuoteIdentifier(Name) + " " + Definition +
         (Nach == 1   ? String(" FIRST")
          : Nach == 2 ? " AFTER " + QuoteIdentifier(Feld)
                      : String());
}

String SqlFeldLoeschen(const String& Tabelle, const String& Name) {
  return "ALTER TABLE " + QuoteIdentifier(Tabelle) + " DROP " + QuoteIdentifier(Name);
}

// Art 0 is a plain index, 1 a unique key, and any other value the primary key. PrimaerDa matters
// for the last case only.
String SqlFeldSchluessel(const String& Tabelle, const String& Name, int Art, bool PrimaerDa) {
  const String spalte = " (" + QuoteIdentifier(Name) + ")";
  const String t = "ALTER TABLE " + QuoteIdentifier(Tabelle);
  if (Art == 0) return t + " ADD INDEX" + spalte;
  if (Art == 1) return t + " ADD UNIQUE" + spalte;
  // DROP PRIMARY KEY is an error on a table that has none, hence the condition. Old and new key
  // share one ALTER, so when the server refuses the new key, for instance because of duplicate
  // values, the old one stays.
  return t + (PrimaerDa ? " DROP PRIMARY KEY," : "") + " ADD PRIMARY KEY" + spalte;
}

// ---- Operations -----------------------------------------------------------------------------------

namespace {

const char* const kWeitereInfo = "\r\rSie finden weitere Informationen im Reiter 'Status'.";
const char* const kGeschuetzt = "Erstes Feld ist INDEX und daher geschützt (siehe Optionen links oben)";

// Writes the reason of a failure in red to the status log; the message boxes that follow only
// point to the 'Status' tab.
void Fehlerzeile5(const String& Text) { TextRTF(100, clRed, 8, "Arial", -1, Program()->StatusLog(), Text); }

// A name-keyed table of a tenant gets its unique name key with its last name column, so that a
// table the editor builds carries the key as the schema has it. A key the rows refuse (names held
// twice) is only logged: the column stays.
void NamensschluesselNachziehen(const String& Tabelle, const String& Spalte) {
  const namensschluessel::Schluessel* k = namensschluessel::Von(Tabelle);
  // With a key over two columns, adding the first does nothing and adding the second creates the
  // key. The columns before the last must already be there, otherwise the server refuses and the
  // refusal is logged.
  if (!k || !SameText(Spalte, k->Spalten.back())) return;
  // The caller has already added the column when this runs. An exception leaving here would skip
  // its success message and NachErfolg, so it ends in the log instead.
  try {
    TSQLQuery q;
    q.SQLConnection = Program()->frm1_sqlConnect1;
    q.SQL->Text = namensschluessel::SqlHinzufuegen(*k);
    q.ExecSQL();
    TextRTF(100, clGreen, 8, "Arial", -1, Program()->StatusLog(), "\tNamensschlüssel angelegt => " + Tabelle);
  } catch (const std::exception& e) {
    Fehlerzeile5("\tNamensschlüssel nicht angelegt => " + Tabelle + ": " + e.what());
  }
}

// The character set of a collation the server lists (SHOW COLLATION); "" when it lists none of that name.
String Zeichensatz(const String& Kollation) {
  String satz;
  DB_ZeilenLesen("SHOW COLLATION", {}, Program()->StatusLog(), [&](std::span<const std::string_view> z) {
    // The first column of SHOW COLLATION is the collation, the second its character set:
    // latin1_general_ci yields latin1. The value is copied into a String because the row is handed
    // over as views.
    if (z.size() > 1 && SameText(String(z[0]), Kollation)) satz = String(z[1]);
  });
  return satz;
}

// Whether the table has a primary key.
bool PrimaerDa(const String& Tabelle) {
  bool da = false;
  DB_ZeilenLesen("SHOW INDEX FROM " + QuoteIdentifier(Tabelle), {}, Program()->StatusLog(),
                 [&](std::span<const std::string_view> z) {
                   // The third column of SHOW INDEX is the key name, and MySQL always calls the
                   // primary key PRIMARY. A key over several columns gives one row per column,
                   // which just sets the flag again.
                   if (z.size() > 2 && z[2] == "PRIMARY") da = true;
                 });
  return da;
}

// Compares without regard to case, as the server does with column names. The result points into
// the given vector, so it holds only as long as that vector lives unchanged; nullptr means not
// found.
const Spalte* Suchen(const std::vector<Spalte>& Spalten, const String& Name) {
  for (const Spalte& s : Spalten)
    if (SameText(s.Name, Name)) return &s;
  return nullptr;
}

// The refusal of every statement on the protected first field.
bool Abgewiesen(const TForm5* f) {
  // The message is shown here, so a caller simply returns on true.
  if (!f->Geschuetzt()) return false;
  Application->MessageBox(kGeschuetzt, "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
  return true;
}

}  // namespace

// Runs after each successful statement, whether change, insert, drop or key. The change and insert
// buttons go off; the Tag is set before the close handler is called, so that it is already in
// place when the dialog ends itself.
void TForm5::NachErfolg() {
  for (TButton* b : {frm5_btnAendern, frm5_btnNeuVorne, frm5_btnNeuMitte, frm5_btnNeuHinten}) b->Enabled = false;
  frm5_btnBeenden->Tag = 99;
  if (oAutoEnde) frm5_btnBeendenClick(frm5_btnBeenden);
}

// The button handlers pass their order to frm5_imgFeldOkClick through two Tags: the one of
// frm5_btnAendern says change (0) or insert (1), the one of frm5_imgFeldOk gives the position.
// Both must be set before the call.
void TForm5::frm5_btnAendernClick(TObject*) {
  frm5_btnAendern->Tag = 0;
  frm5_imgFeldOk->Tag = 0;
  frm5_imgFeldOkClick(frm5_btnAendern);
}

void TForm5::frm5_btnNeuHintenClick(TObject*) {
  frm5_btnAendern->Tag = 1;
  frm5_imgFeldOk->Tag = 0;
  frm5_imgFeldOkClick(frm5_btnNeuHinten);
}

void TForm5::frm5_btnNeuVorneClick(TObject*) {
  frm5_btnAendern->Tag = 1;
  frm5_imgFeldOk->Tag = 1;
  frm5_imgFeldOkClick(frm5_btnNeuVorne);
}

// Only offers the existing fields in a popup menu; the insert starts when frm5_btnPopFieldClick
// receives the chosen entry. The entries of the last call are deleted first, because the new ones
// use the same component names again.
void TForm5::frm5_btnNeuMitteClick(TObject*) {
  RunGuarded("TForm5::frm5_btnNeuMitteClick()", [&] {
    while (frm5_popFields->Items->Count > 0) delete frm5_popFields->Items->Items[0];
    TStrings* info = Hauptfenster()->frm1_lb7_Felder->Items;
    if (info->Count == 0) {
      ShowMessage("Felddaten konnte nicht ermittelt werden!?");
      return;
    }
    // Set after the check for an empty list, as that early return would leave the hourglass
    // standing.
    Screen->Cursor = crHourGlass;
    // The first line of the list is a pipe record with the field names; kit::FT picks the k-th
    // value from it.
    const String namen = info->Strings[0];
    auto eintrag = [&](const String& name, const String& caption, int tag) {
      auto* m = new TMenuItem(this);
      m->Name = name;
      m->Caption = caption;
      m->Tag = tag;
      m->OnClick = [this](TObject* s) { frm5_btnPopFieldClick(s); };
      if (Program()) Program()->MenuPainter(m);
      frm5_popFields->Items->Add(m);
      return m;
    };
    int anzahl = 0;
    for (int k = 1; k <= 998; ++k) {
      const String name = kit::FT(k, namen);
      // An empty position is skipped rather than taken as the end, so names behind a gap still
      // appear; k keeps counting and stays the number in the entry's name and Tag.
      if (name.empty()) continue;
      TMenuItem* m = eintrag("Field" + IntToStr(k), name, k);
      // Starts a new menu column after every 25 entries, at the 26th, the 51st and so on. It
      // counts entries shown, not k, so gaps do not shorten a column.
      if (anzahl > 0 && anzahl % 25 == 0) m->Break = TMenuItem::mbBarBreak;
      ++anzahl;
    }
    // The separator and the cancel entry get the same click handler as the fields;
    // frm5_btnPopFieldClick recognises both by their caption and does nothing.
    eintrag("Trenn1", "-", 0);
    eintrag("Abbruch", "Abbruch", 0);
    Screen->Cursor = crDefault;
    const TPoint p = frm5_btnNeuMitte->ClientToScreen(TPoint(10, 10));
    frm5_popFields->Alignment = paRight;
    frm5_popFields->Popup(p.x, p.y);
  });
}

void TForm5::frm5_btnPopFieldClick(TObject* Sender) {
  RunGuarded("TForm5::frm5_btnPopFieldClick()", [&] {
    auto* m = dynamic_cast<TMenuItem*>(Sender);
    const String name = m ? String(m->Caption) : String();
    if (!m || name.empty() || name == "-" || name == "Abbruch") return;
    // The label carries the chosen field to frm5_imgFeldOkClick, which reads it for the question
    // and for the AFTER clause.
    frm5_lblPopField->Caption = name;
    frm5_btnAendern->Tag = 1;
    frm5_imgFeldOk->Tag = 2;
    frm5_imgFeldOkClick(Sender);
  });
}

void TForm5::frm5_imgFeldOkClick(TObject*) {
  RunGuarded("TForm5::frm5_imgFeldOkClick()", [&] {
    const int aufgabe = frm5_btnAendern->Tag;  // 0 change, 1 insert
    const int position = frm5_imgFeldOk->Tag;  // 0 last, 1 first, 2 after
    // The Tags are cleared as soon as they are read, so a refusal or a "no" further down leaves no
    // insert order behind for the next click; with both at 0 a click means change.
    frm5_btnAendern->Tag = 0;
    frm5_imgFeldOk->Tag = 0;
    if (Abgewiesen(this)) return;
    if (!Sicherheit(1, aufgabe == 0 ? 21 : 20, "")) return;
    // The values are assigned by position, so the order of the grid rows here has to match the
    // order of the members of FeldWerte.
    const FeldWerte w{frm5_grdDaten->Cells[1][1], frm5_grdDaten->Cells[1][2],  frm5_grdDaten->Cells[1][3],
                      frm5_grdDaten->Cells[1][8], frm5_grdDaten->Cells[1][10], frm5_grdDaten->Cells[1][11]};
    const String gewaehlt = frm5_lblPopField->Caption;
    const String aktion = aufgabe == 0    ? String("ändern")
                          : position == 0 ? String("hinten NEU eintragen")
                          : position == 1 ? String("vorne NEU eintragen")
                                          : " neu EINFÜGEN (nach Feld >" + gewaehlt + "<)";
    if (!kit::Frage("Wollen Sie das aktuelle Feld " + aktion + "?\r\r" + w.Name + "  (Typ: " + w.Typ + ")",
                    "Sicherheitsabfrage", MB_ICONQUESTION, false))
      return;
    const String tabelle = Tabelle();
    const String geladen = frm5_lblOriginal->Caption;
    // The old name comes from the record kept at loading, not from the grid, where the user may
    // already have typed the new one.
    const String alt = kit::FT(1, geladen);
    String sql;
    bool ok = !tabelle.empty() && DB_ConnectPruefen(0);
    std::vector<Spalte> spalten;
    // The columns are read from the server again, so the checks below work on the table as it is
    // now.
    if (ok) ok = SpaltenLesen(tabelle, spalten);
    if (ok) {
      const Spalte* bisher = aufgabe == 0 ? Suchen(spalten, alt) : nullptr;
      const Spalte* nach = position == 2 ? Suchen(spalten, gewaehlt) : nullptr;
      // An untouched type row keeps the type of the column as it stands.
      const bool unberuehrt = Trim(w.Typ) == kit::FT(2, geladen) && Trim(w.Laenge) == kit::FT(3, geladen);
      // TypAusZeile would make TEXT of every MEMO, whatever the column really is; the server's own
      // type avoids that for a mere rename. An insert has no existing column and always goes
      // through TypAusZeile.
      const SqlTyp typ = bisher && unberuehrt ? TypDerSpalte(*bisher) : TypAusZeile(w.Typ, w.Laenge);
      const String kollation = Trim(w.Kollation).empty() ? Hauptfenster()->zKollation : Trim(w.Kollation);
      // Number and date types need no character set, so the server is not asked for one and the
      // empty result is no error for them.
      const String satz = typ.Zeichen ? Zeichensatz(kollation) : String();
      if (aufgabe == 0 && !bisher) {
        Fehlerzeile5("\tFeld nicht in Tabelle " + tabelle + " => " + alt);
        ok = false;
      } else if (position == 2 && aufgabe == 1 && !nach) {
        Fehlerzeile5("\tFeld nicht in Tabelle " + tabelle + " => " + gewaehlt);
        ok = false;
      } else if (typ.Typ.empty()) {
        Fehlerzeile5("\tFeldtyp unbekannt => " + w.Typ);
        ok = false;
      } else if (typ.Zeichen && satz.empty()) {
        Fehlerzeile5("\tKollation unbekannt => " + kollation);
        ok = false;
      } else {
        const String def = SpaltenDefinition(typ, satz, kollation, w);
        // Existing columns are named as the server spells them, not as the dialog does. For a
        // position other than 2 there is no neighbour, and the empty name is not used.
        sql = aufgabe == 0 ? SqlFeldAendern(tabelle, bisher->Name, w.Name, def)
                           : SqlFeldNeu(tabelle, w.Name, def, position, nach ? nach->Name : String());
      }
    }
    if (ok) {
      if (Program()->oDebug)
        ShowMessage("Trage Feld/Field ein:\r\r" + w.Name + "\r\rzMaske:\r\r" + sql +
                    "\r\rAufgabe iTag: " + IntToStr(aufgabe) + "\r\rzOrg: " + geladen);
      ok = DB_TabelleFunktionen(1, tabelle, sql, Program()->StatusLog()) == 1;
      // Follows an insert only, and only once the column is really in the table; a rename does not
      // create the name key.
      if (ok && aufgabe != 0) NamensschluesselNachziehen(tabelle, Trim(w.Name));
    }
    if (!ok) {
      ShowMessage(String("Eintragen des Feldes (Fields) NICHT erfolgreich.") + kWeitereInfo);
      return;
    }
    ShowMessage("Eintragen des Feldes (Field) erfolgreich.");
    // A further change names the column as it is now called and with its present type.
    if (aufgabe == 0) {
      // Values 1 to 3 of the record are name, type and length, the same ones read above. After
      // renaming ORT to STADT the next change therefore looks for STADT.
      String satz = DateiPipe(2, 1, geladen, Trim(w.Name));
      satz = DateiPipe(2, 2, satz, Trim(w.Typ));
      frm5_lblOriginal->Caption = DateiPipe(2, 3, satz, Trim(w.Laenge));
    }
    NachErfolg();
  });
}

void TForm5::frm5_imgFeldLoeschenClick(TObject*) {
  RunGuarded("TForm5::frm5_imgFeldLoeschenClick()", [&] {
    if (Abgewiesen(this)) return;
    if (!Sicherheit(1, 22, "")) return;
    const String name = frm5_grdDaten->Cells[1][1];
    if (!kit::Frage("Wollen Sie das aktuelle Feld wirklich löschen!?\r\r" + name, "Sicherheitsabfrage", MB_ICONWARNING))
      return;
    const String tabelle = Tabelle();
    const String sql = SqlFeldLoeschen(tabelle, name);
    if (Program()->oDebug) ShowMessage("Lösche Feld...\r\r" + sql);
    // An empty table name stops here, before the statement built above is sent.
    const bool ok = !tabelle.empty() && DB_TabelleFunktionen(1, tabelle, sql, Program()->StatusLog()) == 1;
    if (!ok) {
      ShowMessage(String("Löschen des Feldes (Fields) NICHT erfolgreich.") + kWeitereInfo);
      return;
    }
    ShowMessage("Löschen des Feldes (Fields) erfolgreich.");
    NachErfolg();
  });
}

// Art must be 0, 1 or 2: it picks the entry of the table below without a range check and is also
// passed to SqlFeldSchluessel, so both have to keep the order index, unique, primary key.
void TForm5::Schluessel(int Art) {
  const struct {
    int recht;
    const char *frage, *debug, *erfolg;
  } arten[] = {
      {25, "Wollen Sie das aktuelle Feld wirklich als Index definieren!?\r\r", "Definiere Feld als Index...\r\r",
       "Definition des Feldes (Field) als Index erfolgreich."},
      {24, "Wollen Sie das aktuelle Feld wirklich als Unique definieren!?\r\r", "Definiere Feld als Unique...\r\r",
       "Definition des Feldes (Field) als Unique erfolgreich."},
      {23, "Wollen Sie das aktuelle Feld wirklich als Primary Key definieren!?\r\r",
       "Definiere Feld als Primary Key...\r\r", "Definition des Feldes (Field) als Primary Key erfolgreich."},
  };
  const auto& a = arten[Art];
  if (Abgewiesen(this)) return;
  if (!Sicherheit(1, a.recht, "")) return;
  const String name = frm5_grdDaten->Cells[1][1];
  if (!kit::Frage(String(a.frage) + "Feld: " + name, "Sicherheitsabfrage", MB_ICONWARNING)) return;
  const String tabelle = Tabelle();
  bool ok = !tabelle.empty() && DB_ConnectPruefen(0);
  if (ok) {
    // The server is asked for an existing primary key only when one is to be set, and only after
    // the connection check, as the question is itself a query.
    const String sql = SqlFeldSchluessel(tabelle, name, Art, Art == 2 && PrimaerDa(tabelle));
    if (Program()->oDebug) ShowMessage(a.debug + sql);
    ok = DB_TabelleFunktionen(1, tabelle, sql, Program()->StatusLog()) == 1;
  }
  if (!ok) {
    ShowMessage(String("Definition des Feldes (Field) NICHT erfolgreich.") + kWeitereInfo);
    return;
  }
  ShowMessage(a.erfolg);
  NachErfolg();
}

void TForm5::frm5_btnIndexClick(TObject*) {
  RunGuarded("TForm5::frm5_btnIndexClick()", [&] { Schluessel(0); });
}
void TForm5::frm5_btnUniqueClick(TObject*) {
  RunGuarded("TForm5::frm5_btnUniqueClick()", [&] { Schluessel(1); });
}
void TForm5::frm5_btnPrimaryClick(TObject*) {
  RunGuarded("TForm5::frm5_btnPrimaryClick()", [&] { Schluessel(2); });
}

}  // namespace dbeditor
