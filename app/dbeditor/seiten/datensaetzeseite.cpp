// The main window's records page: the rows of a table, or of one SELECT typed into the mask, in an
// owner-drawn list of row records, sorted by a header click, searched, exported, and handed to the
// record dialog and the search dialog.
#include "app/dbeditor/seiten/datensaetzeseite.h"

#include <algorithm>
#include <cstdlib>

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/nurlesen/nurlesen.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/suchdialog/suchdialog.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

using bau::Neu;

namespace {

// Runs one page of the main window as a chain from statement to grid. Choosing a table only
// rewrites the mask; reading checks the mask, sends it and fills the grid and the field list, both
// of which belong to the main window. A read that returns rows makes the search, export and clear
// controls visible, and the edit symbol hands the marked row to the record dialog. The sort column
// and direction are the page's own state and are reset by each completed read and by clearing,
// while display and search options live in the main window.
constexpr const char* kKeinSuchbegriff = "<Ihre Angabe>";

// Width 0 is only a start value: AutoSize lets the label grow to its caption. The window owns the
// label, so nothing here deletes it.
TLabel* Beschriftung(TForm1* f, const char* Name, int l, int t, const String& Text) {
  TLabel* b = Neu<TLabel>(f, f->frm1_tabRecords, Name, l, t, 0, 13);
  b->AutoSize = true;
  b->Caption = Text;
  return b;
}

}  // namespace

// Controls are built first and handlers attached last. Assigning Text to an edit fires OnChange,
// so the start text of the mask must be in place before its handler is. The lambdas keep a pointer
// to this page, so the page must stay at its address for as long as the controls can raise events.
DatensaetzeSeite::DatensaetzeSeite(TForm1& f) : f_(f) {
  TTabSheet* s = f_.frm1_tabRecords;
  Beschriftung(&f_, "frm1_lbl6_Tabelle", 8, 12, "Tabelle:");
  frm1_cb6_Tabelle = Neu<TComboBox>(&f_, s, "frm1_cb6_Tabelle", 100, 8, 220, 21);
  frm1_cb6_Tabelle->Style = csDropDownList;
  frm1_cb6_Tabelle->Sorted = true;
  frm1_cb6_Tabelle->DropDownCount = 25;
  frm1_btn6_Standard = Neu<TButton>(&f_, s, "frm1_btn6_Standard", 330, 7, 90, 23);
  frm1_btn6_Standard->Caption = "Stan&dard";
  frm1_btn6_Standard->Enabled = false;
  Beschriftung(&f_, "frm1_lbl6_Maske", 8, 40, "Maske (SELECT):");
  frm1_ed6_Maske = Neu<TEdit>(&f_, s, "frm1_ed6_Maske", 100, 36, 520, 21);
  frm1_ed6_Maske->Text = "SELECT * FROM adressen";
  frm1_img6_Sonderzeichen =
      kit::NeuesSymbol(&f_, s, "frm1_img6_Sonderzeichen", 628, 38, 91, "Ungültige Sonderzeichen festlegen");
  frm1_lbl6_Sonderzeichen = Beschriftung(&f_, "frm1_lbl6_Sonderzeichen", 648, 40, "mind. 1 Filter aktiv");
  frm1_lbl6_Sonderzeichen->Font->Color = clRed;
  frm1_lbl6_Warnung =
      Beschriftung(&f_, "frm1_lbl6_Warnung", 100, 60, "Die Maske darf nur eine SELECT Anweisung enthalten.");
  frm1_lbl6_Warnung->Font->Color = clMaroon;
  // The read button, the info panel, the grid and the field list are members of the main window.
  // They must exist before this page is constructed, which only moves them onto the tab and places
  // them.
  f_.frm1_btn6_Aktuell->Parent = s;
  f_.frm1_btn6_Aktuell->SetBounds(8, 80, 200, 25);
  f_.frm1_btn6_Aktuell->Enabled = false;
  f_.frm1_pan6_Info->Parent = s;
  f_.frm1_pan6_Info->SetBounds(216, 80, 562, 25);
  f_.frm1_pan6_Info->Caption = "Informationen";
  frm1_lbl6_Titel5 = Beschriftung(&f_, "frm1_lbl6_Titel5", 8, 114, "Inhalt der Tabelle (0):");
  frm1_lbl6_Suche = Beschriftung(&f_, "frm1_lbl6_Suche", 180, 114, "Suche:");
  frm1_ed6_Suche = Neu<TEdit>(&f_, s, "frm1_ed6_Suche", 220, 110, 150, 21);
  frm1_ed6_Suche->Text = kKeinSuchbegriff;
  frm1_btn6_Suchen = Neu<TButton>(&f_, s, "frm1_btn6_Suchen", 374, 109, 70, 23);
  frm1_btn6_Suchen->Caption = "S&uchen";
  // clang-format off
  const Bildzeile<DatensaetzeSeite> bilder[] = {
      {&DatensaetzeSeite::frm1_img6_OptSuchen, "frm1_img6_OptSuchen", 91, "Optionen für die Suche"},
      {&DatensaetzeSeite::frm1_img6_Suchen, "frm1_img6_Suchen", 4, "Suchen/Liste"},
      {&DatensaetzeSeite::frm1_img6_SQLSuche, "frm1_img6_SQLSuche", -kSymbolSQLSuche, "SQL Suche"},
      {&DatensaetzeSeite::frm1_img6_Bearbeiten, "frm1_img6_Bearbeiten", 15, "Markierten Datensatz bearbeiten"},
      {&DatensaetzeSeite::frm1_img6_Markierten, "frm1_img6_Markierten", 32, "Aktuell markierten Datensatz sichtbar machen"},
      {&DatensaetzeSeite::frm1_img6_ListeEnde, "frm1_img6_ListeEnde", 83, "Zum letzten sichtbaren Datensatz wechseln"},
      {&DatensaetzeSeite::frm1_img6_Editor, "frm1_img6_Editor", 70, "An Texteditor übergeben"},
      {&DatensaetzeSeite::frm1_img6_Export, "frm1_img6_Export", 1, "Exportieren"},
      {&DatensaetzeSeite::frm1_img6_Schere, "frm1_img6_Schere", 62, "Anzeige löschen"},
      {&DatensaetzeSeite::frm1_img6_Optionen, "frm1_img6_Optionen", 91, "Optionen für die Tabelle"},
      {&DatensaetzeSeite::frm1_img6_Hilfe, "frm1_img6_Hilfe", -kSymbolHilfe, "Online Hilfe"},
  };
  // clang-format on
  Bildreihe(this, &f_, s, bilder, 452, 112);
  f_.frm1_grd6_Inhalt->Parent = s;
  f_.frm1_grd6_Inhalt->SetBounds(8, 132, 780, 300);
  GitterEinrichten(f_.frm1_grd6_Inhalt);
  // Column 0 gets a fixed width of 45; the first run of the display options handler sets the same
  // value again.
  f_.frm1_grd6_Inhalt->ColWidths[0] = 45;
  f_.frm1_lb6_Felder->Parent = s;
  f_.frm1_lb6_Felder->SetBounds(600, 8, 180, 60);
  f_.frm1_lb6_Felder->Hint = "Felddaten für aktuelle Tabelle";
  frm1_clb6_Optionen = Neu<TCheckListBox>(&f_, s, "frm1_clb6_Optionen", 560, 132, 220, 70);
  AnzeigeOptionenFuellen(frm1_clb6_Optionen);
  frm1_clb6_Optionen->Visible = false;
  // Tag 99 marks the list as not yet loaded. The first run of its check handler then copies the
  // stored options into the list instead of reading them from it.
  frm1_clb6_Optionen->Tag = 99;
  frm1_clb6_OptSuchen = Neu<TCheckListBox>(&f_, s, "frm1_clb6_OptSuchen", 300, 132, 220, 38);
  frm1_clb6_OptSuchen->Items->Add("     Optionen:");
  frm1_clb6_OptSuchen->Items->Add("Groß-/Kleinschreibung beachten");
  frm1_clb6_OptSuchen->Header[0] = true;
  frm1_clb6_OptSuchen->Visible = false;
  frm1_clb6_OptSuchen->Tag = 99;
  // These controls make sense only with rows in the grid, so they start hidden. The same set is
  // listed again after a read and when clearing; a new control of this kind has to be added in all
  // three places. The casts give the braced list one element type, without which the loop would
  // not compile.
  for (TControl* c : {static_cast<TControl*>(frm1_lbl6_Suche), static_cast<TControl*>(frm1_ed6_Suche),
                      static_cast<TControl*>(frm1_btn6_Suchen), static_cast<TControl*>(frm1_img6_OptSuchen),
                      static_cast<TControl*>(frm1_img6_Suchen), static_cast<TControl*>(frm1_img6_SQLSuche),
                      static_cast<TControl*>(frm1_img6_Markierten), static_cast<TControl*>(frm1_img6_ListeEnde),
                      static_cast<TControl*>(frm1_img6_Editor), static_cast<TControl*>(frm1_img6_Export),
                      static_cast<TControl*>(frm1_img6_Schere)})
    c->Visible = false;

  // The handlers below use the symbol members, so they can be attached only after the symbol row
  // above has been built.
  frm1_cb6_Tabelle->OnChange = [this](TObject* o) { frm1_cb6_TabelleChange(o); };
  frm1_btn6_Standard->OnClick = [this](TObject* o) { frm1_btn6_StandardClick(o); };
  // The filter symbol and its label open the SQL options, where the refused characters are set.
  frm1_img6_Sonderzeichen->OnClick = [this](TObject* o) { f_.frm1_MenuKonfig_OptSQLClick(o); };
  frm1_lbl6_Sonderzeichen->OnClick = [this](TObject* o) { f_.frm1_MenuKonfig_OptSQLClick(o); };
  // Both mask handlers are shared with the export page through the main window; the sender passed
  // on is what tells the two masks apart.
  frm1_ed6_Maske->OnKeyPress = [this](TObject* o, char& k) { f_.frm1_ed5_MaskeKeyPress(o, k); };
  frm1_ed6_Maske->OnChange = [this](TObject* o) { f_.frm1_ed5_MaskeChange(o); };
  f_.frm1_grd6_Inhalt->OnDrawCell = [this](TObject* o, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grd6_InhaltDrawCell(o, c, r, rc, st);
  };
  f_.frm1_grd6_Inhalt->OnMouseUp = [this](TObject* o, TMouseButton b, TShiftState st, int X, int Y) {
    frm1_grd6_InhaltMouseUp(o, b, st, X, Y);
  };
  f_.frm1_grd6_Inhalt->OnDblClick = [this](TObject* o) { frm1_grd6_InhaltDblClick(o); };
  frm1_img6_Optionen->OnClick = [this](TObject* o) { frm1_img6_OptionenClick(o); };
  frm1_img6_OptSuchen->OnClick = [this](TObject* o) { frm1_img6_OptSuchenClick(o); };
  frm1_clb6_Optionen->OnClickCheck = [this](TObject* o) { frm1_clb6_OptionenClickCheck(o); };
  frm1_clb6_OptSuchen->OnClickCheck = [this](TObject* o) { frm1_clb6_OptSuchenClickCheck(o); };
  frm1_ed6_Suche->OnEnter = [this](TObject* o) { frm1_ed6_SucheEnter(o); };
  // A click selects the whole term again even when the field already has the focus, so typing
  // replaces it.
  frm1_ed6_Suche->OnClick = [this](TObject* o) { frm1_ed6_SucheEnter(o); };
  frm1_btn6_Suchen->OnClick = [this](TObject* o) { frm1_btn6_SuchenClick(o); };
  frm1_img6_Suchen->OnClick = [this](TObject* o) { frm1_img6_SuchenClick(o); };
  frm1_img6_SQLSuche->OnClick = [this](TObject* o) { frm1_img6_SQLSucheClick(o); };
  frm1_img6_Bearbeiten->OnClick = [this](TObject* o) { frm1_img6_BearbeitenClick(o); };
  frm1_img6_Markierten->OnClick = [this](TObject* o) { frm1_img6_MarkiertenClick(o); };
  frm1_img6_ListeEnde->OnClick = [this](TObject* o) { frm1_img6_ListeEndeClick(o); };
  frm1_img6_Editor->OnClick = [this](TObject* o) { frm1_img6_EditorClick(o); };
  frm1_img6_Export->OnClick = [this](TObject* o) { frm1_img6_ExportClick(o); };
  frm1_img6_Schere->OnClick = [this](TObject* o) { frm1_img6_SchereClick(o); };
  frm1_img6_Hilfe->OnClick = [this](TObject* o) { frm1_img6_HilfeClick(o); };
}

// Brings everything that depends on the connection up to date. With no tables it stops early: the
// standard button is disabled and the mask stays as it was. With tables it selects the first one
// and runs the change handler, which writes that table into the mask.
void DatensaetzeSeite::DatensaetzeTabellen() {
  // The SQL search's table lists and database name follow every connect as well.
  if (Form7) {
    Form7->frm7_cb1_Tabelle->Items->Assign(f_.frm1_lb2_Tabellen->Items);
    Form7->frm7_cb2_Tabelle->Items->Assign(f_.frm1_lb2_Tabellen->Items);
    // Without a connection the name is emptied, so the SQL search does not go on showing the
    // previous database.
    Form7->frm7_ed1_DBName->Text = f_.Connected() ? f_.zDBName : String();
  }
  frm1_lbl6_Sonderzeichen->Visible = !f_.zSonderAscii.empty();
  // The raw field list is a debugging aid and stays hidden otherwise, though each read still fills
  // it.
  f_.frm1_lb6_Felder->Visible = f_.oDebug;
  frm1_cb6_Tabelle->Items->Assign(f_.frm1_lb2_Tabellen->Items);
  const bool tabellen = frm1_cb6_Tabelle->Items->Count > 0;
  frm1_btn6_Standard->Enabled = tabellen;
  if (!tabellen) return;
  frm1_cb6_Tabelle->ItemIndex = 0;
  // Setting ItemIndex from code does not fire OnChange, so the handler is called directly. It
  // ignores its sender, which is why nullptr will do.
  frm1_cb6_TabelleChange(nullptr);
}

// Exchanges only the table name in the mask and keeps what the user typed around it. MaskeTeilen
// supplies the text before and after the name; if it cannot split the mask, the mask and the read
// button stay unchanged.
void DatensaetzeSeite::frm1_cb6_TabelleChange(TObject*) {
  RunGuarded("TForm1::frm1_cb6_TabelleChange()", [&] {
    const String tabelle = frm1_cb6_Tabelle->Text;
    const String maske = Trim(frm1_ed6_Maske->Text());
    String vorne, hinten;
    if (!MaskeTeilen(maske, vorne, hinten)) return;
    // With "SELECT * FROM " in front, " WHERE ID=1" behind, the table kunden and a backtick as
    // zHochkomma, this gives SELECT * FROM `kunden` WHERE ID=1.
    frm1_ed6_Maske->Text = Trim(vorne + f_.zHochkomma + tabelle + f_.zHochkomma + hinten);
    f_.frm1_btn6_Aktuell->Enabled = true;
    if (f_.oDebug)
      ShowMessage("Komplett zTxt: >" + maske + "<\r\rVorne zV:  >" + vorne + "<\rHinten zH: >" + hinten +
                  "<\r\rNeue Tabelle zTab: " + tabelle);
  });
}

// Unlike a table change this replaces the whole mask, so conditions typed by the user are dropped.
// It also works on a mask that MaskeTeilen cannot split.
void DatensaetzeSeite::frm1_btn6_StandardClick(TObject*) {
  RunGuarded("TForm1::frm1_btn6_StandardClick()", [&] {
    if (frm1_cb6_Tabelle->Items->Count == 0) return;
    frm1_cb6_Tabelle->ItemIndex = 0;
    frm1_ed6_Maske->Text = "SELECT * FROM " + f_.zHochkomma + frm1_cb6_Tabelle->Text() + f_.zHochkomma;
    f_.frm1_btn6_Aktuell->Enabled = true;
  });
}

// Prepares the record dialog and opens it once Sicherheit agrees. The dialog receives its context
// through captions, a hint and its Tag, so all of these must be set before it is shown.
void DatensaetzeSeite::frm1_img6_BearbeitenClick(TObject*) {
  RunGuarded("TForm1::frm1_img6_BearbeitenClick()", [&] {
    if (!Sicherheit(1, 5, "")) return;
    TIniFile ini(IncludeTrailingPathDelimiter(f_.zProgPfad) + "Kunde/kunde_db_editor.ini");
    const String art = ini.ReadString("Datenbank", "Datenbank", "MySQL");
    // The table name comes from the panel's hint, which the last read set, and not from the combo
    // box. A table chosen since then without reading does not match the rows in the grid.
    const String tabelle = Trim(f_.frm1_pan6_Info->Hint());
    Form2->frm2_lblTitel->Caption = art + " : " + tabelle;
    // A record with a pipe at each end: for MySQL and kunden it reads |MySQL|kunden|||.
    Form2->frm2_lblTitel->Hint = "|" + art + "|" + tabelle + "|||";
    // The grid row travels as text in a label.
    Form2->frm2_lblRow->Caption = IntToStr(f_.frm1_grd6_Inhalt->Row);
    Form2->Tag = 1;
    // In debug mode the dialog is not modal, so the main window stays usable beside it.
    if (f_.oDebug)
      Form2->Show();
    else
      Form2->ShowModal();
  });
}

// Checks come first, then the connection, then the read; a failed check returns before the grid,
// the sort state or the info panel is touched. The result string decides afterwards which controls
// appear.
void DatensaetzeSeite::frm1_btn6_AktuellClick(TObject*) {
  RunGuarded("TForm1::frm1_btn6_AktuellClick()", [&] {
    frm1_clb6_Optionen->Visible = false;
    frm1_clb6_OptSuchen->Visible = false;
    const String tabelle = frm1_cb6_Tabelle->Text;
    String maske = Trim(frm1_ed6_Maske->Text());
    // An empty mask falls back to a fixed table, and the field is updated too, so that it shows
    // the statement really used.
    if (maske.empty()) {
      maske = "SELECT * FROM " + f_.zHochkomma + "adressen" + f_.zHochkomma;
      frm1_ed6_Maske->Text = maske;
    }
    // The corrected text has to be the one that is checked below and sent, so maske is overwritten
    // here.
    maske = SQL_Korrektur(1, 0, maske, frm1_ed6_Maske);
    // One SELECT only, sent inside a read-only transaction (nurlesen.h).
    if (const String grund = NurLesenGrund(maske); !grund.empty()) {
      ShowMessage(NurLesenMeldung(grund, tabelle, f_.zHochkomma, f_.MaskeGefiltert(frm1_ed6_Maske, false)));
      return;
    }
    f_.MaskeGefiltert(frm1_ed6_Maske, true);
    if (!DB_ConnectPruefen(0)) return;
    // Disabled before ProcessMessages, which handles waiting input: a second click on the button
    // would otherwise start another read inside this one.
    f_.frm1_btn6_Aktuell->Enabled = false;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // The hint keeps the bare table name for the record dialog; the caption is meant for reading
    // only.
    f_.frm1_pan6_Info->Hint = tabelle;
    f_.frm1_pan6_Info->Caption =
        "Datenbank: " + f_.zDBName + "     Tabelle: " + tabelle + "     " + ZeitStempel(12, "");
    const String ergebnis = NurLesendLesen(maske, f_.frm1_lb6_Felder, f_.frm1_grd6_Inhalt);
    f_.frm1_pan6_Info->Caption = f_.frm1_pan6_Info->Caption() + NurLesenGrenzeText(ergebnis);
    // A result counts as read only if it starts with a pipe. The test for an empty string comes
    // first because index 0 would hold no character of a result.
    const bool gelesen = !ergebnis.empty() && ergebnis[0] == '|';
    // Cell 0,0 holds the title record, taken from the first entry of the field list. If the read
    // left that list empty, an error record takes its place.
    f_.frm1_grd6_Inhalt->Cells[0][0] =
        f_.frm1_lb6_Felder->Items->Count > 0 ? String(f_.frm1_lb6_Felder->Items->Strings[0]) : String("|Error?|");
    // A failed read and a count that is no number both become 0, which hides the row controls
    // below.
    const int n = gelesen ? StrToIntDef(DateiPipe(1, 1, ergebnis, ""), 0) : 0;
    for (TControl* c : {static_cast<TControl*>(frm1_lbl6_Suche), static_cast<TControl*>(frm1_ed6_Suche),
                        static_cast<TControl*>(frm1_btn6_Suchen), static_cast<TControl*>(frm1_img6_OptSuchen),
                        static_cast<TControl*>(frm1_img6_Suchen), static_cast<TControl*>(frm1_img6_SQLSuche),
                        static_cast<TControl*>(frm1_img6_Markierten), static_cast<TControl*>(frm1_img6_ListeEnde),
                        static_cast<TControl*>(frm1_img6_Editor), static_cast<TControl*>(frm1_img6_Schere),
                        static_cast<TControl*>(frm1_img6_Export)})
      c->Visible = n > 0;
    frm1_img6_Bearbeiten->Visible = true;
    // FindComponent may find nothing; the cast then gives null and the menu item is skipped.
    if (auto* m = dynamic_cast<TMenuItem*>(f_.FindComponent("frm1_MenuBearbeiten_Record"))) m->Enabled = n > 0;
    f_.frm1_grd6_Inhalt->ScrollBars = ssBoth;
    // New rows arrive in the order of the statement, so the sort mark of the previous content must
    // go before the grid is redrawn.
    iInhaltSortSpalte = 0;
    oInhaltAbsteigend = false;
    f_.frm1_grd6_Inhalt->Invalidate();
    Screen->Cursor = crDefault;
    f_.frm1_btn6_Aktuell->Enabled = true;
    // After a failed read the title keeps its old count.
    if (gelesen) frm1_lbl6_Titel5->Caption = "Inhalt der Tabelle (" + IntToStr(n) + "):";
  });
  // The early returns above leave only the lambda, so these two lines still run after a refused
  // statement or a missing connection.
  Screen->Cursor = crDefault;
  f_.frm1_btn6_Aktuell->Enabled = true;
}

// The style is built anew for every cell from the current options and sort state. A change to
// either therefore needs only an Invalidate to become visible.
void DatensaetzeSeite::frm1_grd6_InhaltDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState) {
  RunGuarded("TForm1::frm1_grd6_InhaltDrawCell()", [&] {
    GitterStil stil;
    stil.Ansicht(f_.oIStil);
    stil.SortSpalte = iInhaltSortSpalte;
    stil.Absteigend = oInhaltAbsteigend;
    stil.Debug = f_.oDebug;
    ZelleZeichnen(f_.frm1_grd6_Inhalt, ACol, ARow, Rect, stil);
  });
}

// Sorts when SortKlick reports a column for the click. Results below 1 end the handler, which fits
// the sort state, where 0 stands for unsorted.
void DatensaetzeSeite::frm1_grd6_InhaltMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm1::frm1_grd6_InhaltMouseUp()", [&] {
    Screen->Cursor = crDefault;
    if (f_.oDebug) f_.Caption = ZeitStempel(1, "") + " Führe Mausklick aus...";
    const int spalte = SortKlick(f_.frm1_grd6_Inhalt, Button, X, Y);
    if (spalte < 1) return;
    f_.frm1_grd6_Inhalt->Invalidate();
    // A first click on column 3 sorts it ascending, a second one descending; a click on column 5
    // then starts ascending again.
    if (spalte == iInhaltSortSpalte) {
      oInhaltAbsteigend = !oInhaltAbsteigend;
    } else {
      iInhaltSortSpalte = spalte;
      oInhaltAbsteigend = false;
    }
    if (f_.oDebug)
      ShowMessage("Sortiere Spalte iSpalte: " + IntToStr(spalte) + "\r\rZugehörige iID: " + IntToStr(spalte));
    // The direction is passed as text: "-1" for descending, "0" for ascending. The state has to be
    // updated before this call.
    GridFunktionen(20, spalte, oInhaltAbsteigend ? "-1" : "0", f_.frm1_grd6_Inhalt);
    // Scrolls the current row to the top of the view after sorting; row 1 needs no scrolling.
    if (f_.frm1_grd6_Inhalt->Row > 1) f_.frm1_grd6_Inhalt->TopRow = f_.frm1_grd6_Inhalt->Row;
    f_.frm1_grd6_Inhalt->Invalidate();
  });
}

// A double click does the same as the edit symbol, but only while that symbol is visible. After
// clearing it is hidden, so a double click on the empty grid opens nothing.
void DatensaetzeSeite::frm1_grd6_InhaltDblClick(TObject* Sender) {
  if (frm1_img6_Bearbeiten->Visible) frm1_img6_BearbeitenClick(Sender);
}

void DatensaetzeSeite::frm1_img6_OptionenClick(TObject*) { frm1_clb6_Optionen->Visible = !frm1_clb6_Optionen->Visible; }
void DatensaetzeSeite::frm1_img6_OptSuchenClick(TObject*) {
  frm1_clb6_OptSuchen->Visible = !frm1_clb6_OptSuchen->Visible;
}

// Works in two directions. On the first run, with Tag 99, the stored options go into the list; on
// later runs the list goes into the options and the grid is redrawn.
void DatensaetzeSeite::frm1_clb6_OptionenClickCheck(TObject*) {
  RunGuarded("TForm1::frm1_clb6_OptionenClickCheck()", [&] {
    const int tag = frm1_clb6_Optionen->Tag;
    // Cleared before the branch, so the load happens once only.
    frm1_clb6_Optionen->Tag = 0;
    if (tag == 99) {
      AnzeigeOptionenSetzen(frm1_clb6_Optionen, f_.oIStil);
      f_.frm1_grd6_Inhalt->ColWidths[0] = 45;
      return;
    }
    AnzeigeOptionenLesen(frm1_clb6_Optionen, f_.oIStil);
    f_.frm1_grd6_Inhalt->Invalidate();
  });
}

// The same two-way scheme as for the display options. Item 0 is the heading, so the case option is
// item 1.
void DatensaetzeSeite::frm1_clb6_OptSuchenClickCheck(TObject*) {
  RunGuarded("TForm1::frm1_clb6_OptSuchenClickCheck()", [&] {
    const int tag = frm1_clb6_OptSuchen->Tag;
    frm1_clb6_OptSuchen->Tag = 0;
    if (tag == 99) {
      frm1_clb6_OptSuchen->Header[0] = true;
      frm1_clb6_OptSuchen->Checked[1] = f_.oIGrossKlein;
      return;
    }
    f_.oIGrossKlein = frm1_clb6_OptSuchen->Checked[1];
  });
}

// SetFocus raises an exception on a control that cannot take the focus, for example a hidden one,
// hence the check.
void DatensaetzeSeite::frm1_ed6_SucheEnter(TObject*) {
  if (frm1_ed6_Suche->CanFocus()) frm1_ed6_Suche->SetFocus();
  frm1_ed6_Suche->SelectAll();
}

void DatensaetzeSeite::frm1_btn6_SuchenClick(TObject*) {
  RunGuarded("TForm1::frm1_btn6_SuchenClick()", [&] {
    const String text = frm1_ed6_Suche->Text;
    // The placeholder text counts as no input; searching for it literally is therefore not
    // possible from this button.
    if (text.empty() || text == kKeinSuchbegriff) {
      ShowMessage("Bitte geben Sie erst einen Suchbegriff an!");
      frm1_btn6_Suchen->Caption = "Suchen";
      if (frm1_ed6_Suche->CanFocus()) frm1_ed6_Suche->SetFocus();
      return;
    }
    SuchenControl(1, 0, text, "", f_.frm1_grd6_Inhalt, frm1_btn6_Suchen, f_.oIGrossKlein);
  });
}

// Carries the current term over to the search dialog, which opens without blocking, so the grid
// stays usable during the search.
void DatensaetzeSeite::frm1_img6_SuchenClick(TObject*) {
  RunGuarded("TForm1::frm1_img6_SuchenClick()", [&] {
    Form6->frm6_edSuchen->Text = frm1_ed6_Suche->Text;
    Form6->Tag = 1;
    Form6->Show();
  });
}

// Asks Sicherheit first, as editing does, with its own number. The Tag is set before the modal
// call, which returns only when the form is closed.
void DatensaetzeSeite::frm1_img6_SQLSucheClick(TObject*) {
  RunGuarded("TForm1::frm1_img6_SQLSucheClick()", [&] {
    if (!Sicherheit(1, 35, "")) return;
    Form7->Tag = 1;
    Form7->ShowModal();
  });
}

void DatensaetzeSeite::frm1_img6_MarkiertenClick(TObject*) { GridFunktionen(30, 1, "", f_.frm1_grd6_Inhalt); }
void DatensaetzeSeite::frm1_img6_ListeEndeClick(TObject*) { GridFunktionen(31, 1, "", f_.frm1_grd6_Inhalt); }
// This and the editor handler export the same grid and differ only in the second argument, which
// selects the target: 1 for the export, 20 for the text editor.
void DatensaetzeSeite::frm1_img6_ExportClick(TObject*) {
  RunGuarded("TForm1::frm1_img6_ExportClick()", [&] { Exportieren(1, 1, 0, "", "", f_.frm1_grd6_Inhalt); });
}
void DatensaetzeSeite::frm1_img6_EditorClick(TObject*) {
  RunGuarded("TForm1::frm1_img6_EditorClick()", [&] { Exportieren(1, 20, 0, "", "", f_.frm1_grd6_Inhalt); });
}

// Returns the page to its state before a read: sort state, grid, title, symbols and menu item. The
// mask and the chosen table stay, so the same statement can be read again at once.
void DatensaetzeSeite::frm1_img6_SchereClick(TObject*) {
  RunGuarded("TForm1::frm1_img6_SchereClick()", [&] {
    // Reset before the grid is emptied, because drawing a cell reads these two values.
    iInhaltSortSpalte = 0;
    oInhaltAbsteigend = false;
    GitterLeeren(f_.frm1_grd6_Inhalt);
    frm1_lbl6_Titel5->Caption = "Inhalt der Tabelle (0):";
    for (TControl* c : {static_cast<TControl*>(frm1_lbl6_Suche), static_cast<TControl*>(frm1_ed6_Suche),
                        static_cast<TControl*>(frm1_btn6_Suchen), static_cast<TControl*>(frm1_img6_OptSuchen),
                        static_cast<TControl*>(frm1_img6_Suchen), static_cast<TControl*>(frm1_img6_SQLSuche),
                        static_cast<TControl*>(frm1_img6_Markierten), static_cast<TControl*>(frm1_img6_ListeEnde),
                        static_cast<TControl*>(frm1_img6_Editor), static_cast<TControl*>(frm1_img6_Schere),
                        static_cast<TControl*>(frm1_img6_Export), static_cast<TControl*>(frm1_img6_Bearbeiten)})
      c->Visible = false;
    if (auto* m = dynamic_cast<TMenuItem*>(f_.FindComponent("frm1_MenuBearbeiten_Record"))) m->Enabled = false;
    f_.frm1_grd6_Inhalt->Invalidate();
  });
}

void DatensaetzeSeite::frm1_img6_HilfeClick(TObject*) { HilfeFunktion(1, 0, "Reiter Records", ""); }

}  // namespace dbeditor
