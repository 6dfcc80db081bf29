// The tab "Schrankaufbau": the layout grid (the drawn rack, one row per panel, the whole panel entry
// in column 11), its selection and mouse actions, the preview grid of the panel input, the quick-info
// panel and the owner-drawn combos of the panel input and of the tab "Inhalt".
#include "app/objects/quickinfo.h"
#include "app/objects/schrankprogramm.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor14;

// Draws the rack into the layout grid. With liste the painter also gets the expanded layout, index
// 0 being the record as in LayoutListe; without it the painter gets the record alone.
void TForm14::Zeichnen(const String& satz, const std::vector<String>* liste) {
  // The layout grid's rows are drawn with the editor's own row unit.
  RackOptions& o = Schrankoptionen();
  // The row unit belongs to the shared rack options, so the old value is kept and put back after
  // drawing. Otherwise other users of these options would get the editor's row height.
  const int alt = o.iHEHoehe;
  o.iHEHoehe = iEditorPanelHoehe;
  if (liste) {
    TStringList l;
    for (const String& e : *liste) l.Add(e);
    SchrankZeichnen(1, satz, frm14_grd6_Schrank, &l);
  } else {
    SchrankZeichnen(1, satz, frm14_grd6_Schrank);
  }
  o.iHEHoehe = alt;
}

void TForm14::frm14_grd6_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  if (Rect.Width() <= 0 || Rect.Height() <= 0) return;
  TStringGrid* g = frm14_grd6_Schrank;
  // Keeps the current width of column 7 up to date with each drawn cell; the check protects
  // against a grid that has fewer columns at that moment.
  if (g->ColCount > 7) iSchrBreite6 = g->ColWidths[7];
  GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected), g);
}

void TForm14::frm14_grd6_VorschauDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  if (Rect.Width() <= 0 || Rect.Height() <= 0) return;
  GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected),
               frm14_grd6_Vorschau);
}

// Loads the panel input from the selected row: slot, height unit and type come from the grid's own
// cells, the other values from the complete panel entry in column 11. The follow-up work is left
// to the timer started at the end.
void TForm14::frm14_grd6_SchrankSelectCell(TObject*, int, int ARow, bool&) {
  if (ARow < 0) return;
  RunGuarded("TForm14::frm14_grd6_SchrankSelectCell()", [&] {
    TStringGrid* g = frm14_grd6_Schrank;
    const String eintrag = Trim(Z(g, 11, ARow));
    frm14_cl6_Farben->Selected = schrank::PanelFarbe(F(10, eintrag));
    const int slot = StrToIntDef(Trim(Z(g, 0, ARow)), 0);
    const int he = StrToIntDef(Trim(Z(g, 2, ARow)), 0);
    // The type is split at its first "_" below, which would cut this name in two. With the hyphen
    // it stays whole, and the type list is searched for the hyphen spelling.
    String typ = StringReplace(Trim(Z(g, 4, ARow)), "USV_Notstrom", "USV-Notstrom", {});
    int ports = 0;
    const bool aktiv = schrank::IstAktiv(typ);
    // "Ports_24" gives type "Ports" and 24 ports, reading at most three characters of the count.
    // An active component is not split, since its tail is a height and not a port count.
    const int strich = Pos("_", typ);
    if (strich > 0 && !aktiv) {
      ports = StrToIntDef(Copy(Trim(Copy(typ, strich + 1, typ.size())), 1, 3), 0);
      typ = Trim(Copy(typ, 1, strich - 1));
    }
    frm14_lbl6_HE->Caption = IntToStr(he);
    frm14_lbl6_Panel->Caption = IntToStr(slot);
    TComboBox* lage = frm14_cb6_ObenUnten;
    lage->Clear();
    // Odd slots are the upper half of a height unit and can hold a whole panel or an upper half.
    // Even slots are the lower half, so their list has the single choice "2".
    if (slot % 2 == 1) {
      lage->Items->Add("0  HE/Panel komplett");
      lage->Items->Add("1  HE/Panel oben");
      const int halb = schrank::HalbFlag(F(3, eintrag));
      // The half flag doubles as list index: 0 is the whole panel, 1 the upper half. A larger flag
      // has no line in this list and leaves the combo without a choice.
      lage->ItemIndex = halb < lage->Items->Count ? halb : -1;
    } else {
      lage->Items->Add("2  HE/Panel unten");
      lage->ItemIndex = 0;
    }
    frm14_cb6_PanelTyp->ItemIndex = frm14_cb6_PanelTyp->Items->IndexOf(typ);
    frm14_cb6_AnzPort->ItemIndex = frm14_cb6_AnzPort->Items->IndexOf(IntToStr(ports));
    const String akLabel = FT(13, eintrag).empty() ? String("AK: Keine Zuordnung") : FT(13, eintrag);
    frm14_ed6_Info->Text = "HE: " + IntToStr(he) + "   -   Nr: " + IntToStr(slot);
    g->Cells[8][1] = "";
    frm14_ed6_Panelname->Hint = "!!!";
    frm14_ed6_Panelname->Text = F(5, eintrag);
    g->Cells[8][1] = "";
    frm14_lbl6_Leitung->Caption = F(7, eintrag);
    frm14_ed6_Kommentar->Text = F(8, eintrag);
    frm14_lbl6_AKDatei->Caption = akLabel;
    frm14_cb6_AnzPort->Enabled = ports > 0;
    frm14_btn6_AKAuswahl->Enabled = aktiv;
    frm14_pan6_Box1->Tag = 1;
    // The Tag tells the timer what to do and is set before the timer is enabled. This handler uses
    // 0; the mouse handler below uses 1, 5 and 6.
    frm14_tmrWechsel->Tag = 0;
    frm14_tmrWechsel->Enabled = true;
    frm14_lblGeaendert->Visible = false;
  });
}

// A click only chooses a command code for the timer: 1 for the right button, 5 or 6 for a left
// click in certain columns. Other clicks on a panel row start nothing here.
void TForm14::frm14_grd6_SchrankMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm14::frm14_grd6_SchrankMouseDown()", [&] {
    TStringGrid* g = frm14_grd6_Schrank;
    int col = -1, row = -1;
    g->MouseToCell(X, Y, col, row);
    // Only a drawn panel row: its column 14 is marked by the painter.
    if (row <= 3 || row >= g->RowCount || Z(g, 14, row).empty()) return;
    Application->ProcessMessages();
    if (Button == mbRight) {
      // Changing the row runs the selection handler, which sets the timer's Tag to 0. The row
      // change therefore has to come before the Tag is set to 1 below, or the right click would be
      // lost.
      if (row != g->Row) {
        g->Cells[8][1] = "";
        g->Row = row;
        Application->ProcessMessages();
      }
      // X and Y count from the grid's corner, so its position is added. The panel opens 50 pixels
      // to the right of the click and 5 above it.
      frm14_pan6_Panel->SetBounds(g->Left() + X + 50, g->Top() + Y - 5, frm14_pan6_Panel->Width,
                                  frm14_pan6_Panel->Height);
      frm14_tmrWechsel->Tag = 1;
      frm14_tmrWechsel->Enabled = true;
    } else if (Button == mbLeft) {
      // The columns act as shortcuts for the two buttons, so a click does nothing while the
      // matching button is disabled.
      if ((col == 6 || col == 10) && frm14_btn6_Weitere->Enabled()) {
        frm14_tmrWechsel->Tag = 5;
        frm14_tmrWechsel->Enabled = true;
      } else if ((col == 8 || col == 9) && frm14_btn6_Leitung->Enabled()) {
        frm14_tmrWechsel->Tag = 6;
        frm14_tmrWechsel->Enabled = true;
      }
    }
  });
}

void TForm14::frm14_grd6_SchrankMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  // The quick info of rack grids fills and shows the panel; the timer hides it again.
  Quickinfo.Schrankeditor = oQuickinfo;
  // Quickinfo is shared, so the editor's own switches are put into it before the call that handles
  // the mouse movement.
  Quickinfo.SchrankeditorOhneLeitungen = oQuickinfoLtg;
  QuickinfoMausBewegung(Sender, X, Y);
  if (frm14_panS6_SchrInfo->Visible()) frm14_tmrQuick->Enabled = true;
}

void TForm14::frm14_rtfS6_SchrInfoDblClick(TObject*) {
  Exportieren(4, 40, 0, "Schrankinformation", "", frm14_rtfS6_SchrInfo);
}

void TForm14::frm14_rtfS6_SchrInfoMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  // A right click runs the timer's handler at once instead of waiting for its next tick.
  if (Button == mbRight) frm14_tmrQuickTimer(frm14_tmrQuick);
}

void TForm14::frm14_img6_OptionenClick(TObject*) {
  frm14_pan6_SchrankOpts->Visible = !frm14_pan6_SchrankOpts->Visible();
}

// ---- Owner-drawn combos ----

namespace {

// The clear brush keeps the frame from filling over the item text already drawn. The brush is set
// back to solid for the next drawing step.
void Rahmen(TCanvas* c, const TRect& r) {
  c->Brush->Style = bsClear;
  c->Pen->Color = farbe::kHellrot;
  c->Rectangle(r.Left, r.Top, r.Right - 1, r.Bottom);
  c->Brush->Style = bsSolid;
}

// The number in the first two characters in grey, the rest 20 pixels further right.
void NummerUndText(TComboBox* c, int i, const TRect& r, TOwnerDrawState s, TColor hg) {
  // "2  HE/Panel unten" is drawn as a grey "2" and, further right, "HE/Panel unten", navy or grey
  // depending on whether the combo is enabled.
  const String t = c->Items->Strings[i];
  Zeile(c->Canvas, r, Copy(t, 1, 2), clGray, hg);
  c->Canvas->Brush->Style = bsClear;
  c->Canvas->Font->Color = c->Enabled() ? clNavy : clGray;
  TRect rest(r.Left + 21, r.Top, r.Right - 2, r.Bottom);
  DrawText(c->Canvas, Trim(Copy(t, 3, t.size())), rest, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  c->Canvas->Brush->Style = bsSolid;
  if (s.Contains(odSelected)) Rahmen(c->Canvas, r);
}

}  // namespace

void TForm14::frm14_cb6_PanelTypDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  if (Index < 0) return;
  RunGuarded("TForm14::frm14_cb6_PanelTypDrawItem()", [&] {
    auto* c = static_cast<TComboBox*>(Control);
    const String t = c->Items->Strings[Index];
    // The leading "|" ties the first three letters to the start of a listed name: "Ports" is
    // searched as "|Por" and found, "USV-Notstrom" as "|USV" and not found.
    const bool gruppe = Pos("|" + Copy(t, 1, 3), "|Hub|Switch|Router|Ports|Aktive_|LWL|") > 0;
    const bool leer = t == "[leer]";
    TColor farbe;
    // The colours depend on the background. "[leer]" is normally light red and would vanish on a
    // combo of that colour, so it turns white there, and the other types change colour too.
    if (!c->Enabled())
      farbe = clGray;
    else if (c->Color == farbe::kHellrot)
      farbe = leer ? clWhite : gruppe ? clBlue : clPurple;
    else
      farbe = leer ? farbe::kHellrot : gruppe ? clNavy : clOlive;
    Zeile(c->Canvas, Rect, t, farbe, c->Enabled() ? TColor(c->Color) : clWhite);
    if (State.Contains(odSelected)) Rahmen(c->Canvas, Rect);
  });
}

void TForm14::frm14_cb6_AnzPortDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  if (Index < 0) return;
  RunGuarded("TForm14::frm14_cb6_AnzPortDrawItem()", [&] {
    auto* c = static_cast<TComboBox*>(Control);
    Zeile(c->Canvas, Rect, c->Items->Strings[Index], c->Enabled() ? clNavy : clGray, c->Color);
    if (State.Contains(odSelected)) Rahmen(c->Canvas, Rect);
  });
}

void TForm14::frm14_cb6_ObenUntenDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  if (Index < 0) return;
  RunGuarded("TForm14::frm14_cb6_ObenUntenDrawItem()", [&] {
    auto* c = static_cast<TComboBox*>(Control);
    NummerUndText(c, Index, Rect, State, c->Color);
  });
}

void TForm14::frm14_cb5_FunktionDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  if (Index < 0) return;
  RunGuarded("TForm14::frm14_cb5_FunktionDrawItem()", [&] {
    auto* c = static_cast<TComboBox*>(Control);
    NummerUndText(c, Index, Rect, State, c->Enabled() ? farbe::kHellblau : clWhite);
  });
}
