// The rack selection list (left pane of the rack tab): the racks of the rack list narrowed by the
// filter, the rack groups derived from them, and the pick that makes a rack the current one.
#include "app/foundation/farben.h"
#include "app/foundation/statusprotokoll.h"
#include "app/mainwindow/schrankreiter/schrankgruppen.h"
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "app/mainwindow/tags.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace racktab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("schrankreiter/schrankauswahl.cpp", {
    Named<TCheckBox>("Form1", "frm1_chkS3_Plan"),
    Named<TComponent>("Form1", "frm1_btnS3_Aktuell"),
    Named<TComponent>("Form1", "frm1_btnS4_Aktuell"),
    Named<TComponent>("Form1", "frm1_btnS6_Aktuell"),
    Named<TCheckBox>("Form1", "frm1_chkS4_Plan"),
    Named<TCheckBox>("Form1", "frm1_chkS6_Plan"),
});
// clang-format on

}  // namespace

// Rebuilds the selection from the records already held in frm1_grdS5_SchrankListe, without reading
// the racks again; frm1_btnS5_AktuellClick calls it after each load. Whole records stay in column
// 0, and the draw handler cuts the visible columns out of them.
void SchrankReiter::frm1_btnS1_AktuellClick(TObject*) {
  RunGuarded("TForm1::frm1_btnS1_AktuellClick()", [&] {
    TForm1& f = F();
    Screen->Cursor = crHourGlass;
    const String filter = Trim(frm1_edS1_Filter->Text());
    TStringList* gruppen = f.frm1_slSchrankgruppen;
    if (!gruppen) gruppen = f.frm1_slSchrankgruppen = new TStringList;
    gruppen->Clear();
    TStringGrid* liste = frm1_grdS5_SchrankListe;
    TStringGrid* g = frm1_grdS_Auswahl;
    g->Visible = false;
    const int n = liste->RowCount;
    if (f.oDebug) ShowMessage("frm1_btnS1_Aktuell::Grid befüllen\r\riAnz: " + IntToStr(n));
    // Sized for the full list before the loop, since the number of matches is not known yet; row 0
    // is the header, so at least two rows remain. The surplus is cut off after the loop.
    g->RowCount = n > 1 ? n : 2;
    // Both strings are flat pairs behind a leading bar, for example "|R1|Halle|R2|Keller|".
    // zSchrankOrte takes in all racks, zSchrankGruppen just those that pass the filter.
    f.zSchrankOrte = "|";
    f.zSchrankGruppen = "|";
    int behalten = 0;
    for (int r = 1; r < n; ++r) {
      const String rec = liste->Cells[0][r];
      const String name = Feld(rec, 1), ort = Feld(rec, 3), gruppe = Feld(rec, 5);
      f.zSchrankOrte += name + "|" + ort + "|";
      // The group list (and so each group's colour) covers every rack, whatever the filter.
      if (!gruppe.empty() && gruppen->IndexOf(gruppe) < 0) gruppen->Add(gruppe);
      // The filter is a plain substring test: with oWahlName it looks at field 3 alone, otherwise
      // at the whole record, including fields the list does not show.
      if (!filter.empty() && (f.oWahlName ? ort : rec).find(filter) == String::npos) continue;
      f.zSchrankGruppen += name + "|" + gruppe + "|";
      // The increment comes first, so the first match lands in row 1 and behalten is both the
      // count and the last used row: three matches end in RowCount 4.
      g->Cells[0][++behalten] = rec;
    }
    // The table of groups is refilled from all racks, as one whole set, except in observer mode
    // and from a list that is no read of the rack table (sample data or nothing after a failure).
    if (f.Connected() && !f.ObserverMode() && ListeAusDatenbank)
      SchrankgruppenSchreiben(*gruppen, f.frm1_rtf1_Status, f.oDebug);
    // Without a match one blank row stays below the header; it is cleared because it may still
    // hold a record of the previous list.
    if (behalten == 0) {
      g->RowCount = 2;
      g->Cells[0][1] = "";
    } else {
      g->RowCount = behalten + 1;
    }
    g->Visible = true;
    frm1_lblS1_1->Caption = "Schrankauswahl (" + IntToStr(behalten) + "):";
    Screen->Cursor = crDefault;
    // With no match the current rack stays as it was: caption, record and plans below are left
    // alone.
    if (behalten < 1) return;
    // The first match becomes the current rack. Its name and record are in place before the
    // handlers below are called.
    frm1_lblSchrank->Caption = Feld(g->Cells[0][1], 1);
    frm1_grdS2_Schrank->Cells[1][0] = g->Cells[0][1];
    if (frm1_chkS1_Vorschau->Checked) frm1_btnS1_SchrVorschClick(frm1_btnS1_SchrVorsch);
    frm1_btnS_SchrDatenClick(frm1_btnS_SchrDaten);
    if (f.oDebug) ShowMessage("frm1_btnS1_Aktuell::Schrankpläne aktualisieren");
    // The control names are put together here: "S3" gives frm1_chkS3_Plan and frm1_btnS3_Aktuell.
    // A plan whose check box is missing or unchecked is passed over. A new key also needs its
    // names in kByName.
    for (const char* k : {"S3", "S4", "S6"}) {
      auto* autoBox = Element<TCheckBox>(&f, ("frm1_chk" + String(k) + "_Plan").c_str());
      if (autoBox && autoBox->Checked) BefehlAusfuehren(f, ("frm1_btn" + String(k) + "_Aktuell").c_str());
    }
  });
}

void SchrankReiter::frm1_grdS_AuswahlSelectCell(TObject*, int, int, bool&) {
  RunGuarded("TForm1::frm1_grdS_AuswahlSelectCell()", [&] {
    // The pick is only handed to the timer, tag first and then the start. In the VCL this event
    // comes before the grid's Row has moved, so the handler itself would still see the old row.
    F().frm1_tmrPrgStart->Tag = kStartSchrankZeigen;
    F().frm1_tmrPrgStart->Enabled = true;
  });
}

void SchrankReiter::frm1_grdS_AuswahlDblClick(TObject*) {
  F().frm1_tabS_Schrank->ActivePageIndex = 1;
  // Drawing depends on the active page (grey on page 5), so the list is painted anew after the
  // switch.
  frm1_grdS_Auswahl->Repaint();
}

void SchrankReiter::frm1_grdS_AuswahlDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm1::frm1_grdS_AuswahlCustomDrawItem()", [&] {
    TForm1& f = F();
    TStringGrid* g = frm1_grdS_Auswahl;
    Zelle z;
    const String rec = g->Cells[0][ARow];
    // The header record carries its captions in consecutive fields 1, 2, 3, while a rack record
    // has the same columns in fields 1, 3 and 5. Column 1 thus reads field 2 in row 0 and field 3
    // below it.
    const int feld = ARow == 0 ? ACol + 1 : (ACol == 0 ? 1 : ACol == 1 ? 3 : 5);
    z.Text = Feld(rec, feld);
    const String gruppe = ARow > 0 ? Feld(rec, 5) : String();
    if (ARow > 0) {
      const TColor farben[] = {clBlue, clFuchsia, clNavy};
      z.Schrift = ACol < 3 ? farben[ACol] : clBlack;
      // The blanks leave room for the colour square set further down; the text stays indented even
      // when GruppenFarbe finds no colour.
      if (ACol == 2 && f.oGrFarben) z.Text = "     " + z.Text;
      if (f.oSStil.ZeileOdd && ARow % 2 == 0) z.Hinten = TColor(15658734);
    } else {
      z.Hinten = g->FixedColor;
      z.Schrift = clNavy;
    }
    const bool inaktiv = f.frm1_tabS_Schrank->ActivePageIndex == 5;
    // Has to follow the row colours above, since it overrides them for a disabled list and for
    // page 5.
    if (!g->Enabled || inaktiv) {
      z.Hinten = farbe::kHellgrau;
      z.Schrift = clGray;
    }
    if (inaktiv) {
      z.Linie = clSilver;
      z.Rahmen = clGray;
    }
    z.LinieUnten = f.oSStil.RahmenZ || ARow == 0;
    z.LinieRechts = f.oSStil.RahmenS || ARow == 0;
    if (f.oDebug && ACol == 0) z.Text += "  => " + rec.substr(0, 100) + "...";
    if (ARow > 0 && ACol == 2 && f.oGrFarben && GruppenFarbe(gruppe, z.QuadratFarbe)) {
      z.Quadrat = true;
      if (inaktiv) z.QuadratFarbe = TColor(12632256);
    }
    z.Markiert = ARow > 0 && State.Contains(gdSelected);
    ZelleZeichnen(g->Canvas, Rect, z);
  });
}

void SchrankReiter::frm1_chkS1_ListeOptsClickCheck(TObject*) {
  TForm1& f = F();
  TCheckListBox* l = frm1_chkS1_ListeOpts;
  const int tag = l->Tag;
  // The tag holds for one call: it is cleared at once, so the next click on a box counts as the
  // user's. Tag 0 copies the boxes into the flags, kTagStart the flags into the boxes, and other
  // values change nothing.
  l->Tag = 0;
  // The order must match the items of the list. Item 0 is a header, so flag i belongs to item i +
  // 1: RahmenZ to item 1, oSAktAusDB to item 6.
  bool* flags[] = {&f.oSStil.RahmenZ, &f.oSStil.RahmenS, &f.oSStil.ZeileOdd, &f.oGrFarben, &f.oWahlName, &f.oSAktAusDB};
  if (tag == 0) {
    for (int i = 0; i < 6; ++i) *flags[i] = l->Checked[i + 1];
    frm1_grdS_Auswahl->Repaint();
    frm1_grdS2_Schrank->Repaint();
  } else if (tag == kTagStart) {
    l->Header[0] = true;
    for (int i = 0; i < 6; ++i) l->Checked[i + 1] = *flags[i];
  }
}

void SchrankReiter::frm1_btnS1_FunktionClick(TObject*) {
  // The mode is the number in the first two characters of the entry, so "10 Text" gives 10; text
  // that is no number gives 0, and the report then runs without a rack record.
  const int modus = StrToIntDef(frm1_cbS1_Funktion->Text().substr(0, 2), 0);
  String rec;
  if (modus != 0 && frm1_grdS_Auswahl->Row >= 1) rec = frm1_grdS_Auswahl->Cells[0][frm1_grdS_Auswahl->Row];
  SchrankBericht(modus, rec, frm1_rtfS1_Anzeige);
}

void SchrankReiter::frm1_cbS1_FunktionDrawItem(TObject*, int Index, const TRect& Rect, TOwnerDrawState State) {
  RunGuarded("TForm1::frm1_cbS1_FunktionDrawItem()", [&] {
    if (Index < 0) return;
    TComboBox* cb = frm1_cbS1_Funktion;
    TCanvas* c = cb->Canvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = cb->Enabled ? TColor(16772829) : clWhite;
    c->FillRect(Rect);
    const String t = cb->Items->Strings[Index];
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Brush->Style = bsClear;
    c->Font->Color = clGray;
    TRect r1(Rect.Left + 1, Rect.Top, Rect.Right, Rect.Bottom);
    c->DrawTextRect(t.substr(0, 2), r1, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    c->Font->Color = cb->Enabled ? clNavy : clGray;
    TRect r2(Rect.Left + 21, Rect.Top, Rect.Right, Rect.Bottom);
    // An entry is split into its two-digit number at the left and the text 20 pixels further
    // right. The length test keeps substr from starting behind the end of a shorter entry.
    c->DrawTextRect(Trim(t.size() > 2 ? t.substr(2) : String()), r2, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    // The selected entry gets a red frame instead of a filled background. FrameRect draws with the
    // brush, which therefore has to be solid again after the text.
    if (State.Contains(odSelected)) {
      c->Brush->Style = bsSolid;
      c->Brush->Color = clRed;
      c->FrameRect(Rect);
    }
    c->Brush->Style = bsSolid;
  });
}
