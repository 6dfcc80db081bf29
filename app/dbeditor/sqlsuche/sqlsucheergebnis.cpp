// The SQL search's run and results: the statement sent read-only, the result grid drawn and sorted,
// its exports, and page "SQL Statusmeldungen" with the database layer's lines of the last run.
#include <cstdlib>

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/nurlesen/nurlesen.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/symbols.h"

namespace dbeditor {

using bau::Neu;

namespace {

// The cast gives access to SaveToString and LoadFromString, with which the send handler moves a
// whole log between two rich edits. It is unchecked, so it holds only while Lines of the control
// passed in really is a TRichEditStrings.
TRichEditStrings* Dokument(TRichEdit* r) { return static_cast<TRichEditStrings*>(r->Lines); }

}  // namespace

// Builds the result page and the status page, then wires the events in one block at the end. The
// tab sheets must exist before the call, because they are the parents of nearly everything made
// here. A control has to be created before its OnClick line, since those lines go through the
// member pointers.
void TForm7::BauenErgebnis() {
  TTabSheet* p = frm7_tab2_Ergebnis;
  frm7_btn2_Funktionen = Neu<TButton>(this, p, "frm7_btn2_Funktionen", 8, 6, 160, 25);
  frm7_btn2_Funktionen->Caption = "Weitere &Funktionen...";
  frm7_lbl2_Titel = Neu<TLabel>(this, p, "frm7_lbl2_Titel", 180, 12, 0, 13);
  frm7_lbl2_Titel->AutoSize = true;
  frm7_lbl2_Titel->Caption = "Inhalt der Tabelle (0):";
  frm7_pro2_Balken = Neu<TProgressBar>(this, p, "frm7_pro2_Balken", 340, 12, 200, 12);
  // Each row ties a member pointer to the control's name, symbol number and hint, so that
  // Bildreihe can make the whole row of icons. The OnClick lines further down use these members,
  // so an icon taken out of the table must lose its handler line too.
  const Bildzeile<TForm7> bilder[] = {
      {&TForm7::frm7_img2_Markierten, "frm7_img2_Markierten", 32, "Aktuell markierten Datensatz sichtbar machen"},
      {&TForm7::frm7_img2_ListeEnde, "frm7_img2_ListeEnde", 83, "Zum letzten Datensatz wechseln"},
      {&TForm7::frm7_img2_HTML, "frm7_img2_HTML", 117, "HTML Dokument"},  // 47 is the red light here
      {&TForm7::frm7_img2_Export, "frm7_img2_Export", 109, "Exportieren"},
      {&TForm7::frm7_img2_Optionen, "frm7_img2_Optionen", 91, "Optionen für die Tabelle"},
      {&TForm7::frm7_img2_Hilfe, "frm7_img2_Hilfe", -kSymbolHilfe, "Online Hilfe"},
  };
  Bildreihe(this, p, bilder, 580, 10);
  frm7_grd2_Daten = Neu<TStringGrid>(this, p, "frm7_grd2_Daten", 8, 36, 735, 390);
  GitterEinrichten(frm7_grd2_Daten);
  // Column 0 is narrow but carries data: Cells[0][r] holds the complete record as one text with
  // '|' between the fields, and Cells[0][0] holds the field names in the same form. The delete,
  // copy and move functions read only this column.
  frm7_grd2_Daten->ColWidths[0] = 45;
  frm7_clb2_Optionen = Neu<TCheckListBox>(this, p, "frm7_clb2_Optionen", 520, 36, 220, 70);
  AnzeigeOptionenFuellen(frm7_clb2_Optionen);
  frm7_clb2_Optionen->Visible = false;

  // The form is the owner and frees the menu, so no delete is needed anywhere.
  frm7_popFunktionen = new TPopupMenu(this);
  frm7_popFunktionen->Name = "frm7_popFunktionen";
  frm7_menuAlleLoeschen =
      kit::Menueeintrag(this, frm7_popFunktionen->Items, "frm7_menuAlleLoeschen", "Alle Datensätze &löschen");
  kit::Menueeintrag(this, frm7_popFunktionen->Items, "", "-");
  frm7_menuDatenKopieren = kit::Menueeintrag(this, frm7_popFunktionen->Items, "frm7_menuDatenKopieren",
                                             "Datensätze in andere Tabelle &kopieren");
  frm7_menuDatenVerschieben = kit::Menueeintrag(this, frm7_popFunktionen->Items, "frm7_menuDatenVerschieben",
                                                "Datensätze in andere Tabelle &verschieben");
  kit::Menueeintrag(this, frm7_popFunktionen->Items, "", "-");
  frm7_menuSichernCSV = kit::Menueeintrag(this, frm7_popFunktionen->Items, "frm7_menuSichernCSV",
                                          "Datensätze in Textdatei sichern (CSV)");
  frm7_menuSichernTAB = kit::Menueeintrag(this, frm7_popFunktionen->Items, "frm7_menuSichernTAB",
                                          "Datensätze in Textdatei sichern (TAB)");
  kit::Menueeintrag(this, frm7_popFunktionen->Items, "", "-");
  frm7_menuExportHTML =
      kit::Menueeintrag(this, frm7_popFunktionen->Items, "frm7_menuExportHTML", "Datensätze exportieren (HTML)...");
  frm7_menuExportDirekt =
      kit::Menueeintrag(this, frm7_popFunktionen->Items, "frm7_menuExportDirekt", "Datensätze direkt exportieren...");

  // The panel for choosing the target table lies over the grid and stays hidden until ZielAuswahl
  // shows it. Its OK button carries the chosen mode in Tag.
  frm7_pan2_Auswahl = Neu<TPanel>(this, p, "frm7_pan2_Auswahl", 120, 90, 460, 190);
  frm7_pan2_Auswahl->Visible = false;
  TPanel* a = frm7_pan2_Auswahl;
  frm7_img2_Cancel = kit::NeuesSymbol(this, a, "frm7_img2_Cancel", 436, 6, 64, "Auswahl abbrechen");
  // Width 0 together with AutoSize lets each label grow to its caption. The pointer is returned
  // because only some of the labels change later; the others are fixed texts that need no member.
  auto label = [&](const char* name, int l, int t, const String& text) {
    TLabel* b = Neu<TLabel>(this, a, name, l, t, 0, 13);
    b->AutoSize = true;
    b->Caption = text;
    return b;
  };
  label("frm7_lbl2_Funktion", 10, 10, "Funktion:");
  frm7_lbl2_Pan1 = label("frm7_lbl2_Pan1", 90, 10, "Datensätze in andere Tabelle kopieren");
  label("frm7_lbl2_AktTable", 10, 30, "Akt. Table:");
  frm7_lbl2_Pan2 = label("frm7_lbl2_Pan2", 90, 30, "");
  label("frm7_lbl2_Ziel", 10, 56, "Bitte wählen Sie die Zieltabelle aus:");
  frm7_cb2_Tabelle = Neu<TComboBox>(this, a, "frm7_cb2_Tabelle", 10, 72, 250, 21);
  // With csDropDownList the user cannot type a table name, so Text is either an entry of the list
  // or empty. The OK handler relies on this and tests for the empty case.
  frm7_cb2_Tabelle->Style = csDropDownList;
  frm7_cb2_Tabelle->Sorted = true;
  frm7_btn2_OK = Neu<TButton>(this, a, "frm7_btn2_OK", 270, 70, 75, 25);
  frm7_btn2_OK->Caption = "OK";
  frm7_lbl2_Hinweis = Neu<TLabel>(this, a, "frm7_lbl2_Hinweis", 10, 110, 440, 60);
  frm7_lbl2_Hinweis->WordWrap = true;
  frm7_lbl2_Hinweis->Caption =
      "Bitte beachten Sie, dass diese Funktion nur innerhalb von Tabellem mit gleichen Feldaufbau möglich ist (z.B. "
      "in eine Archivierungstabelle).";

  TTabSheet* s = frm7_tab3_Status;
  TLabel* l = Neu<TLabel>(this, s, "frm7_lbl3_Status", 8, 12, 0, 13);
  l->AutoSize = true;
  l->Caption = "Statusmeldungen:";
  frm7_img3_Optionen = kit::NeuesSymbol(this, s, "frm7_img3_Optionen", 640, 10, 91, "Optionen für die Anzeige");
  frm7_img3_Export = kit::NeuesSymbol(this, s, "frm7_img3_Export", 666, 10, 1, "Exportieren");
  frm7_img3_LogSichern = kit::NeuesSymbol(this, s, "frm7_img3_LogSichern", 692, 10, 52, "Loganzeige sichern");
  frm7_img3_Hilfe = kit::NeuesSymbol(this, s, "frm7_img3_Hilfe", 718, 10, kSymbolHilfe, "Online Hilfe", {},
                                     {.Liste = EditorSymbols()});
  frm7_pan3_Status = Neu<TPanel>(this, s, "frm7_pan3_Status", 8, 36, 735, 390);
  frm7_rtf3_Status = Neu<TRichEdit>(this, frm7_pan3_Status, "frm7_rtf3_Status", 2, 2, 731, 386);
  frm7_rtf3_Status->Align = alClient;
  frm7_rtf3_Status->ReadOnly = true;
  frm7_rtf3_Status->ScrollBars = ssBoth;
  frm7_clb3_Optionen = Neu<TCheckListBox>(this, s, "frm7_clb3_Optionen", 460, 36, 260, 38);
  frm7_clb3_Optionen->Items->Add("     Optionen:");
  frm7_clb3_Optionen->Items->Add("In Statusanzeige Wortumbruch aktivieren");
  // Entry 0 is a heading and not an option, so the word wrap option sits at index 1. The click
  // handler reads Checked[1]; another entry placed before it would shift that index.
  frm7_clb3_Optionen->Header[0] = true;
  frm7_clb3_Optionen->Visible = false;

  frm7_btn2_Funktionen->OnClick = [this](TObject* o) { frm7_btn2_FunktionenClick(o); };
  frm7_grd2_Daten->OnDrawCell = [this](TObject* o, int c, int r, TRect& rc, TGridDrawState st) {
    frm7_grd2_DatenDrawCell(o, c, r, rc, st);
  };
  frm7_grd2_Daten->OnMouseUp = [this](TObject* o, TMouseButton b, TShiftState st, int X, int Y) {
    frm7_grd2_DatenMouseUp(o, b, st, X, Y);
  };
  frm7_clb2_Optionen->OnClickCheck = [this](TObject* o) { frm7_clb2_OptionenClickCheck(o); };
  frm7_clb3_Optionen->OnClickCheck = [this](TObject* o) { frm7_clb3_OptionenClickCheck(o); };
  frm7_img2_Optionen->OnClick = [this](TObject* o) { frm7_img2_OptionenClick(o); };
  frm7_img3_Optionen->OnClick = [this](TObject* o) { frm7_img3_OptionenClick(o); };
  frm7_img2_Export->OnClick = [this](TObject* o) { frm7_img2_ExportClick(o); };
  // Menu entry and icon share one handler here, as they do for HTML below, so a change to the
  // handler affects both ways in.
  frm7_menuExportDirekt->OnClick = [this](TObject* o) { frm7_img2_ExportClick(o); };
  frm7_img2_HTML->OnClick = [this](TObject* o) { frm7_img2_HTMLClick(o); };
  frm7_menuExportHTML->OnClick = [this](TObject* o) { frm7_img2_HTMLClick(o); };
  frm7_menuSichernCSV->OnClick = [this](TObject* o) { frm7_menuSichernCSVClick(o); };
  frm7_menuSichernTAB->OnClick = [this](TObject* o) { frm7_menuSichernTABClick(o); };
  frm7_img2_Markierten->OnClick = [this](TObject* o) { frm7_img2_MarkiertenClick(o); };
  frm7_img2_ListeEnde->OnClick = [this](TObject* o) { frm7_img2_ListeEndeClick(o); };
  frm7_img3_LogSichern->OnClick = [this](TObject* o) { frm7_img3_LogSichernClick(o); };
  frm7_img3_Export->OnClick = [this](TObject* o) { frm7_img3_ExportClick(o); };
  frm7_img2_Hilfe->OnClick = [this](TObject* o) { frm7_img2_HilfeClick(o); };
  frm7_img3_Hilfe->OnClick = [this](TObject* o) { frm7_img2_HilfeClick(o); };
  frm7_menuAlleLoeschen->OnClick = [this](TObject* o) { frm7_menuAlleLoeschenClick(o); };
  frm7_menuDatenKopieren->OnClick = [this](TObject* o) { frm7_menuDatenKopierenClick(o); };
  frm7_menuDatenVerschieben->OnClick = [this](TObject* o) { frm7_menuDatenVerschiebenClick(o); };
  frm7_btn2_OK->OnClick = [this](TObject* o) { frm7_btn2_OKClick(o); };
  frm7_img2_Cancel->OnClick = [this](TObject* o) { frm7_img2_CancelClick(o); };
}

// Checks the statement, diverts the main log, runs the query, moves the caught lines to the status
// page and shows the result or the error. The clean-up after the guarded block is part of the run:
// it puts log, flag, button and cursor back when the body ends before its own restoring lines.
void TForm7::frm7_btn1_SendenClick(TObject*) {
  TRichEdit* haupt = Hauptfenster()->frm1_rtf1_Status;
  // These variables live outside the lambda because the code after RunGuarded needs them to undo a
  // run that was cut short.
  String gesichert;
  bool gefangen = false;
  const bool keineTexte = Hauptfenster()->oKeineTexte;
  RunGuarded("TForm7::frm7_btn1_SendenClick()", [&] {
    // A new result arrives in the order of the statement, so the sort mark of the previous one
    // must not be drawn on it.
    iSortSpalte = 0;
    oAbsteigend = false;
    String sql = Trim(frm7_mem1_SQL->Text());
    if (sql.empty()) {
      ShowMessage("Bitte geben Sie erst Suchangaben bzw. einen SQL Befehl an.");
      return;
    }
    const String tabelle = frm7_cb1_Tabelle->Text;
    // The correction comes before the read-only check, so the text that is checked is the text
    // that is sent. In the other order a changed statement would go out unchecked.
    sql = SQL_Korrektur(1, 0, sql, nullptr);
    // One SELECT only, sent inside a read-only transaction (nurlesen.h).
    if (const String grund = NurLesenGrund(sql); !grund.empty()) {
      ShowMessage(NurLesenMeldung(grund, tabelle, Hauptfenster()->zHochkomma, false));
      return;
    }
    if (!DB_ConnectPruefen(0)) return;
    frm7_btn1_Senden->Enabled = false;
    Screen->Cursor = crHourGlass;
    frm7_stbStatus->SimpleText =
        "Datenbank: " + Hauptfenster()->zDBName + "     Tabelle: " + tabelle + "     " + ZeitStempel(12, "");
    // ErgebnisFehler leaves the reason of a failure in the hint. Without this line it would still
    // show after a later run that succeeded.
    frm7_stbStatus->Hint = "";
    // The database layer's lines of this run are caught in the main log and moved to this page.
    gesichert = Dokument(haupt)->SaveToString();
    haupt->Clear();
    gefangen = true;
    Hauptfenster()->oKeineTexte = false;
    // Empties the remembered error, so that ErgebnisFehler cannot show the reason of an earlier
    // statement for this one.
    DB_FehlerMerken("");
    // Fills the list and the grid in one call. The returned text starts with '|' on success and is
    // otherwise an error code or a reason, which is what the branch below tells apart.
    const String ergebnis = NurLesendLesen(sql, frm7_lb1_Daten, frm7_grd2_Daten);
    frm7_stbStatus->SimpleText = frm7_stbStatus->SimpleText() + NurLesenGrenzeText(ergebnis);
    Hauptfenster()->oKeineTexte = keineTexte;
    // The order matters: the caught lines go to the status page first, then the main log gets its
    // old content back. Swapped, the status page would show the old log and the lines of this run
    // would be lost.
    Dokument(frm7_rtf3_Status)->LoadFromString(Dokument(haupt)->SaveToString());
    Dokument(haupt)->LoadFromString(gesichert);
    gefangen = false;
    // The test for empty comes first because ergebnis[0] is read right after it. With "|25|" field
    // 1 is "25" and the title reads "Inhalt der Tabelle (25):"; a field that is not a number
    // counts as 0.
    if (!ergebnis.empty() && ergebnis[0] == '|') {
      frm7_lbl2_Titel->Caption =
          "Inhalt der Tabelle (" + IntToStr(StrToIntDef(DateiPipe(1, 1, ergebnis, ""), 0)) + "):";
      // The first line of the list is the heading record with the field names. It is kept in the
      // corner cell because deleting and copying take the column names from there. An empty list
      // gives the placeholder instead.
      frm7_grd2_Daten->Cells[0][0] =
          frm7_lb1_Daten->Items->Count > 0 ? String(frm7_lb1_Daten->Items->Strings[0]) : String("|Error?|");
    } else {
      ErgebnisFehler(ergebnis);
    }
    frm7_grd2_Daten->Invalidate();
    frm7_btn1_Senden->Enabled = true;
    Screen->Cursor = crDefault;
    // The result page comes to the front after a failed run as well, where it shows the emptied
    // grid and the reason in the status bar.
    frm7_tabReiter->ActivePage = frm7_tab2_Ergebnis;
  });
  // gefangen is still true only when the body stopped between clearing the main log and restoring
  // it. The saved text and flag are then put back here; otherwise the main log would be left with
  // nothing but the lines of this run.
  if (gefangen) {
    Hauptfenster()->oKeineTexte = keineTexte;
    Dokument(haupt)->LoadFromString(gesichert);
  }
  // Repeated outside the guarded block, so that a body that broke off cannot leave the button
  // disabled or the hourglass showing.
  frm7_btn1_Senden->Enabled = true;
  Screen->Cursor = crDefault;
}

// A run that failed leaves no rows of an earlier statement behind: the grid is emptied, the count
// reads 0 and the status bar begins with the server's reason.
void TForm7::ErgebnisFehler(const String& Ergebnis) {
  TStringGrid* g = frm7_grd2_Daten;
  // One heading row and one data row are the empty state of the grid. The blank Cells[0][1]
  // matters too: the record functions count only rows with text in column 0, so they find 0
  // records here and stop.
  g->ColCount = 2;
  g->RowCount = 2;
  g->Cells[0][0] = "||";
  g->Cells[0][1] = "";
  frm7_lbl2_Titel->Caption = "Inhalt der Tabelle (0):";
  // A "sql_error" shows the remembered server text, or the code itself if none was remembered. A
  // "db_fehler" becomes a fixed text about the missing connection. Anything else is already a
  // readable reason and is shown as it is.
  const String grund = Ergebnis == "sql_error" && !DB_LetzterFehler().empty() ? DB_LetzterFehler()
                       : Ergebnis == "db_fehler"                              ? String("keine Datenbankverbindung")
                                                                              : Ergebnis;
  // The reason first: the status bar is as wide as the dialog.
  frm7_stbStatus->SimpleText = "SQL Fehler => " + grund + "     " + frm7_stbStatus->SimpleText();
  // The hint repeats the reason alone, so that it can be read in full when the status bar cuts the
  // line off.
  frm7_stbStatus->Hint = "SQL Fehler => " + grund;
  frm7_stbStatus->ShowHint = true;
}

// Builds the drawing style anew for each cell from the current options, sort state and search
// fields, then leaves the painting to ZelleZeichnen. Nothing is cached, so after a change to one
// of these values an Invalidate of the grid is enough.
void TForm7::frm7_grd2_DatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState) {
  RunGuarded("TForm7::frm7_grd2_DatenDrawCell()", [&] {
    GitterStil stil;
    stil.Ansicht(Stil);
    stil.NrGrund = farbe::kBlassgruen;
    stil.NrSchrift = clBlack;
    stil.SortSpalte = iSortSpalte;
    stil.Absteigend = oAbsteigend;
    stil.SortRahmen = false;
    stil.SymbolAbstand = 18;
    stil.Debug = Hauptfenster()->oDebug;
    const String kriterien[] = {Trim(frm7_cb1_Feld1->Text()), Trim(frm7_cb1_Feld2->Text()),
                                Trim(frm7_cb1_Feld3->Text()), Trim(frm7_cb1_FeldDate->Text()),
                                Trim(frm7_cb1_FeldTime->Text())};
    // Columns named in one of the search criteria are highlighted. The lambda holds kriterien by
    // reference, which is valid because stil and the array live in the same body and are used only
    // for this one call. Criteria left blank are skipped, or they would match a column without a
    // name.
    stil.Hervor = [&kriterien](const String& name) {
      for (const String& k : kriterien)
        if (!k.empty() && k == name) return true;
      return false;
    };
    ZelleZeichnen(frm7_grd2_Daten, ACol, ARow, Rect, stil);
  });
}

// A click on a new column sorts it ascending, and another click on the same column turns the
// direction round. Clicking 3, 3 and 5 gives column 3 ascending, column 3 descending, then column
// 5 ascending.
void TForm7::frm7_grd2_DatenMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm1::frm7_grd2_DatenMouseUp()", [&] {
    if (Hauptfenster()->oDebug) Hauptfenster()->Caption = ZeitStempel(1, "") + " Führe Mausklick aus...";
    const int spalte = SortKlick(frm7_grd2_Daten, Button, X, Y);
    // Values below 1 are not a sort request. This also keeps column 0 out, which holds whole
    // records and not a single field.
    if (spalte < 1) return;
    if (spalte == iSortSpalte) {
      oAbsteigend = !oAbsteigend;
    } else {
      iSortSpalte = spalte;
      oAbsteigend = false;
    }
    if (Hauptfenster()->oDebug)
      ShowMessage("Sortiere Spalte iSpalte: " + IntToStr(spalte) + "\r\rZugehörige iID: " + IntToStr(spalte));
    // The sort state is set before this call because the sort takes its column and direction from
    // it, as the cell drawing does afterwards.
    GridFunktionen(20, iSortSpalte, oAbsteigend ? "-1" : "0", frm7_grd2_Daten);
    // Sorting can leave the selected row outside the visible part, so it is scrolled to the top.
    // Row 1 is left out, being the first data row.
    if (frm7_grd2_Daten->Row > 1) frm7_grd2_Daten->TopRow = frm7_grd2_Daten->Row;
    frm7_grd2_Daten->Invalidate();
  });
}

void TForm7::frm7_clb2_OptionenClickCheck(TObject*) {
  // Tag 99 reverses the handler: the stored options are written into the list instead of being
  // read from it. Tag is cleared before anything else, so the next click by the user is an
  // ordinary one again.
  const int tag = frm7_clb2_Optionen->Tag;
  frm7_clb2_Optionen->Tag = 0;
  if (tag == 99) {
    AnzeigeOptionenSetzen(frm7_clb2_Optionen, Stil);
    frm7_grd2_Daten->ColWidths[0] = 45;
    return;
  }
  AnzeigeOptionenLesen(frm7_clb2_Optionen, Stil);
  frm7_grd2_Daten->Invalidate();
}

void TForm7::frm7_clb3_OptionenClickCheck(TObject*) {
  // Works like the handler for the grid options: Tag 99 loads the stored value into the list, any
  // other value takes the user's tick over. Both ways end in the last line, so the rich edit
  // follows the stored setting in either case.
  const int tag = frm7_clb3_Optionen->Tag;
  frm7_clb3_Optionen->Tag = 0;
  if (tag == 99) {
    frm7_clb3_Optionen->Header[0] = true;
    frm7_clb3_Optionen->Checked[1] = WordWrap;
  } else {
    WordWrap = frm7_clb3_Optionen->Checked[1];
  }
  frm7_rtf3_Status->WordWrap = WordWrap;
}

void TForm7::frm7_img2_OptionenClick(TObject*) { frm7_clb2_Optionen->Visible = !frm7_clb2_Optionen->Visible; }
void TForm7::frm7_img3_OptionenClick(TObject*) { frm7_clb3_Optionen->Visible = !frm7_clb3_Optionen->Visible; }

// The export handlers differ only in the numbers and texts they hand to Exportieren. Each passes
// the grid itself, so what is exported is the result as it stands there, in its current sort
// order.
void TForm7::frm7_img2_ExportClick(TObject*) {
  RunGuarded("TForm7::frm7_img2_ExportClick()", [&] { Exportieren(1, 1, 0, "", "", frm7_grd2_Daten); });
}
void TForm7::frm7_img2_HTMLClick(TObject*) {
  RunGuarded("TForm7::frm7_img2_HTMLClick()", [&] { Exportieren(1, 30, 0, "SQL Suche", "", frm7_grd2_Daten); });
}
// The text files of the writer's mode 11: the separator quoted where a value holds it (RFC 4180),
// so the single-file import reads the file back.
void TForm7::frm7_menuSichernCSVClick(TObject*) {
  // 59 is the character code of the semicolon, and the TAB variant below passes 9, the tab
  // character. Apart from that the two calls are the same.
  RunGuarded("TForm7::frm7_menuSichernCSVClick()", [&] { Exportieren(1, 11, 59, "", "", frm7_grd2_Daten); });
}
void TForm7::frm7_menuSichernTABClick(TObject*) {
  RunGuarded("TForm7::frm7_menuSichernTABClick()", [&] { Exportieren(1, 11, 9, "", "", frm7_grd2_Daten); });
}
void TForm7::frm7_img2_MarkiertenClick(TObject*) { GridFunktionen(30, 1, "", frm7_grd2_Daten); }
void TForm7::frm7_img2_ListeEndeClick(TObject*) { GridFunktionen(31, 1, "", frm7_grd2_Daten); }

void TForm7::frm7_btn2_FunktionenClick(TObject*) { PopupBeiMaus(frm7_popFunktionen); }

void TForm7::frm7_img3_LogSichernClick(TObject*) {
  RunGuarded("TForm7::frm7_img3_LogSichernClick()", [&] {
    TSaveDialog d(this);
    d.Title = "Loganzeige sichern";
    d.InitialDir = Hauptfenster()->zTempPfad;
    d.Filter = "Logbuchdateien (rtf)|rtf";
    d.FileName = ZeitStempel(10, "") + " Statusmeldungen SQL-Suche.rtf";
    // Stops when the dialog is cancelled, and also for a name of up to four characters, such as a
    // bare ".rtf", which has an extension but no name.
    if (!d.Execute() || d.FileName.size() <= 4) return;
    Screen->Cursor = crHourGlass;
    // Saved before the note about saving is appended below, so the file does not contain that
    // note.
    frm7_rtf3_Status->Lines->SaveToFile(d.FileName);
    Screen->Cursor = crDefault;
    ShowMessage("Aktuelle Logbuchanzeige in Datei gesichert.\r\r=> " + d.FileName);
    TextRTF(0, 8421504, 8, "Arial", 4, frm7_rtf3_Status, " ");
    TextRTF(100, 8421504, 8, "Arial", 4, frm7_rtf3_Status, "\tStatusmeldungen SQL-Befehl gesichert => " + d.FileName);
  });
  // Writing the file can raise an exception while the hourglass is set, so the cursor is reset
  // outside the guarded block too.
  Screen->Cursor = crDefault;
}

// Unlike the grid exports this one hands over a file, so the log must be written before
// Exportieren is called. The file name is fixed, and each export replaces the file of the one
// before.
void TForm7::frm7_img3_ExportClick(TObject*) {
  RunGuarded("TForm7::frm7_img3_ExportClick()", [&] {
    if (!Sicherheit(1, 56, "")) return;
    const String datei = Hauptfenster()->zTempPfad + "Export_SQL-Suche_Status.rtf";
    frm7_rtf3_Status->Lines->SaveToFile(datei);
    Exportieren(40, 0, "", datei);
  });
}

void TForm7::frm7_img2_HilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog SQL Suche", ""); }

void TForm7::frm7_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm7::frm7_tabReiterDrawTab()", [&] {
    // The symbols are in the order of the pages, as TabIndex selects both the symbol and the
    // caption. A further page needs a further entry here, because the array is read without a
    // range check.
    const int symbole[] = {7, 0, 34};
    kit::Reiter(Control->Canvas, Rect, frm7_tabReiter->Pages[TabIndex]->Caption, symbole[TabIndex],
                {.Grund = Hauptfenster()->Color,
                 .Schrift = clNavy,
                 .Schriftart = "MS Sans Serif",
                 .SymbolOben = 4,
                 .TextOben = 7,
                 .Mitte = false});
  });
}

}  // namespace dbeditor
