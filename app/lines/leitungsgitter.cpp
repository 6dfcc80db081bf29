// The tab "Übersicht": drawing the line grid, the target grid, the input grid and the title grids,
// selecting ports, the marking counters, the clicks on the input grid and the edit timer that opens
// the choosers.
#include "app/foundation/byname.h"
#include "app/foundation/kit/kit.h"
#include "app/lines/leitungseditorintern.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor23;

namespace {

// clang-format off
const ByNameTable kByName("lines/leitungsgitter.cpp", {
});
// clang-format on

struct Farbe {
  // These defaults are what an empty {} gives: black text on white, used where no rule sets a
  // colour.
  TColor hg = clWhite, schrift = clBlack;
};

// Status colours: the later hit wins.
Farbe Status(const String& w) {
  // The tests are case-sensitive searches for a fragment. A text that matches none of them, the
  // empty one included, keeps black on white.
  Farbe f;
  if (Pos("unbeka", w) > 0) f = {clWhite, clSilver};
  if (Pos("In Bet", w) > 0) f = {clLime, clBlack};
  if (Pos("Störun", w) > 0) f = {clRed, clWhite};
  if (Pos("Ausser", w) > 0) f = {clMaroon, clWhite};
  return f;
}

// Gives the marker colour for a port type by fragment. White means no match, as for "Unbekannt" or
// an empty text, and Zelle then puts a grey frame round the marker.
TColor TypMarke(const String& w) {
  TColor m = clWhite;
  if (Pos("Port", w) > 0) m = clLime;
  if (Pos("LWL", w) > 0) m = clAqua;
  if (Pos("Sons", w) > 0) m = clYellow;
  return m;
}

// The colours of a field (1-based) in a data row, and the marker colour of a type field.
Farbe FeldFarbe(int feld, const String& w) {
  // feld is the column or row index plus one, so field 5 is column 4 of the line grid and row 4 of
  // the input grid. Only fields 11, 12 and 13 look at the value; the other colours depend on the
  // field alone.
  switch (feld) {
    case 1: return {farbe::kHellblau, clGray};
    case 2:
    case 3: return {farbe::kHellblau, clNavy};
    case 5:
    case 6:
    case 7:
    case 8: return {farbe::kStahlblau, clBlue};
    case 11: return Status(w);
    case 12: return Pos("Ja", w) > 0 ? Farbe{clLime, clBlack} : Farbe{};
    case 13: return !w.empty() ? Farbe{clLime, clBlack} : Farbe{};
    case 15: return {clWhite, clMaroon};
    case 16: return {clWhite, clGreen};
    default: return {};
  }
}

// The rack name of a target and its grey addition (its bracketed suffix or its location).
void RackName(const String& text, String& name, String& zusatz) {
  zusatz.clear();
  name = text;
  const int p = Pos(" (", text);
  if (p > 0) {
    name = Trim(Copy(text, 1, p - 1)) + "  ";
    zusatz = Trim(Copy(text, p + 1, static_cast<int>(text.size())));
    return;
  }
  // The location list is searched with a bar on both sides of the name, so "R1" does not hit
  // "R10". For "R1" in "|R1|Keller|" q is 1 and the copy starts at position 4, the bar that closes
  // the name, leaving "|Keller|" to read the location from. An empty name would search for "||",
  // which is why it is excluded.
  const String orte = Schrankoptionen().zSchrankOrte;
  const int q = Pos("|" + text + "|", orte);
  if (q > 0 && !text.empty()) {
    zusatz = DateiPipe(1, 1, Copy(orte, q + static_cast<int>(text.size()) + 1, static_cast<int>(orte.size())), "");
    name = text + "  ";
  }
}

// Draws the cell: fill, frame lines, text (grey when the grid is disabled), the rack's grey
// addition, a type marker and the red frame of a marked port.
void Zelle(TCanvas* c, TRect r, const String& text, Farbe f, TColor rahmen, bool unten, bool rechts, bool aktiv,
           const String& zusatz, TColor marke, bool markeZeigen) {
  // r is a copy, so this narrowing does not reach the caller's rectangle, which the caller may
  // still use for the selection frame.
  r.Right -= 1;
  c->Brush->Style = bsSolid;
  c->Brush->Color = f.hg;
  c->FillRect(r);
  kit::Linien(c, r, rahmen, unten, rechts);
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  c->Font->Color = aktiv ? f.schrift : clGray;
  // A clear brush lets the text stand on the fill without a background box of its own.
  c->Brush->Style = bsClear;
  TRect t(r.Left + 1, r.Top - 1, r.Right - 2, r.Bottom);
  const String zeile = " " + text;
  DrawText(c, zeile, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  if (!zusatz.empty()) {
    c->Font->Color = farbe::kMittelgrau;
    // The addition starts where the measured main text ends, leading blank included. The two
    // blanks RackName appends to the name form the gap between them.
    TRect z(r.Left + 1 + c->TextWidth(zeile), r.Top - 1, r.Right - 2, r.Bottom);
    DrawText(c, zusatz, z, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  }
  // The brush goes back to solid for the marker below and for the frames and fills that callers
  // draw after this.
  c->Brush->Style = bsSolid;
  if (markeZeigen) {
    c->Brush->Color = marke;
    // The marker covers 12 pixels from Left + 4. Nothing here moves the text aside, so callers put
    // six blanks before it when they ask for a marker.
    const TRect q(r.Left + 4, r.Top + 2, r.Left + 16, r.Bottom - 2);
    c->FillRect(q);
    // A white marker, or one in the cell's own colour, would be hard to see, so it gets a grey
    // outline.
    if (marke == clWhite || marke == f.hg) {
      c->Brush->Color = clGray;
      c->FrameRect(q);
    }
  }
}

}  // namespace

// A row keeps its whole pipe record in the cell of column 0, and a column shows field ACol + 1 of
// it; row 0 holds the record of headings in the same way. The other cells' own contents are not
// read. The target grid can use this handler too, which is why the symbols of column 3 test which
// grid is being drawn.
void TForm23::frm23_grd1_LeitungenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
  RunGuarded("TForm23::frm23_grd1_LeitungenDrawCell()", [&] {
    auto* g = static_cast<TStringGrid*>(Sender);
    TCanvas* c = g->Canvas;
    const int feld = ACol + 1;
    const String satz = g->Cells[0][ARow];
    String text = ARow == 0 ? DateiPipe(1, feld, String(g->Cells[0][0]), "") : FT(feld, satz);
    Farbe f;
    TColor rahmen = clSkyBlue, marke = clWhite;
    String zusatz;
    bool markeZeigen = false;
    if (ARow == 0) {
      f = {g->FixedColor, clBlack};
      rahmen = clMaroon;
      if (ACol <= 2) f = {farbe::kHellblau, ACol == 0 ? clGray : clNavy};
      if (ACol == 3 || ACol == 8) f = {clWhite, clGray};
      if (ACol >= 4 && ACol <= 7) f = {farbe::kStahlblau, clBlue};
      // The heading of column 8 is blanked before the debug step, so in debug mode its field
      // number still appears.
      if (ACol == 8) text.clear();
      if (Debug()) text = IntToStr(feld) + "  " + text;
    } else {
      f = FeldFarbe(feld, text);
      switch (ACol) {
        case 0:
          if (Debug()) text = FT(1, satz) + " => " + satz;
          break;
        case 2:
        case 7:
          // The placeholder is removed before the marker is decided, so an unknown target type
          // shows neither text nor marker. The colour is taken from the bare value, and the blanks
          // that make room for the marker come last.
          if (ACol == 7 && text == "unbekannt") text.clear();
          markeZeigen = !text.empty();
          marke = TypMarke(text);
          text = "      " + text;
          break;
        // Falls through so that an unknown rack is blanked like panel and port. The Trim below is
        // needed because RackName may have added two blanks to the name.
        case 4: RackName(text, text, zusatz); [[fallthrough]];
        case 5:
        case 6:
          if (Trim(text) == "unbekannt") text.clear();
          break;
        case 8: text.clear(); break;
        case 9:
          // The symbol needs the left 20 pixels, so the rectangle is moved past it and Zelle
          // paints beside the symbol instead of over it. The white fill covers the strip Zelle no
          // longer reaches. Values other than Backbone are not shown.
          if (Pos("Backbone", text) > 0) {
            c->Brush->Color = clWhite;
            c->FillRect(Rect);
            Symbol(c, 38, Rect.Left + 1, Rect.Top + 1);
            Rect.Left += 20;
          } else {
            text.clear();
          }
          break;
        default: break;
      }
    }
    // Column 3 is a button column without text. It returns before Zelle, so it gets no frame lines
    // and no selection frame. In the line grid's data rows the symbol appears in edit mode only:
    // 61 when rack, panel or port of a target is entered, 112 when none is. A panel of "unbekannt"
    // counts as none.
    if (ACol == 3) {
      c->Brush->Color = clWhite;
      c->FillRect(Rect);
      if (ARow == 0 && g == frm23_grd1_Leitungen) Symbol(c, 119, Rect.Left + 1, Rect.Top + 1);
      if (ARow > 0 && g == frm23_grd1_Leitungen && oKonfigModus) {
        String panel = FT(6, satz);
        if (panel == "unbekannt") panel.clear();
        const bool ziel = !FT(5, satz).empty() || !panel.empty() || !FT(7, satz).empty();
        Symbol(c, ziel ? 61 : 112, Rect.Left + 1, Rect.Top + 1);
      }
      return;
    }
    // The heading row gets both frame lines whatever the options say; data rows follow oRahmenZ
    // and oRahmenS.
    Zelle(c, Rect, text, f, rahmen, oRahmenZ || ARow == 0, oRahmenS || ARow == 0, g->Enabled(), zusatz, marke,
          markeZeigen);
    // Drawn after Zelle, whose fill would cover it. The frame marks columns 1 and 2 alone.
    if (ARow > 0 && (ACol == 1 || ACol == 2) && State.Contains(gdSelected)) {
      c->Brush->Color = clRed;
      c->FrameRect(TRect(Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1));
    }
  });
}

// The input grid is the line grid turned on its side: row ARow shows field ARow + 1. Column 0
// takes its titles from the record in cell (0,0), column 1 its values from the input record.
void TForm23::frm23_grd1_EingabeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
  RunGuarded("TForm23::frm23_grd1_EingabeDrawCell()", [&] {
    auto* g = static_cast<TStringGrid*>(Sender);
    TCanvas* c = g->Canvas;
    const int feld = ARow + 1;
    const String satz = Eingabe();
    if (ACol == 0) {
      String titel = DateiPipe(1, feld, String(g->Cells[0][0]), "");
      Farbe f{g->FixedColor, clBlack};
      if (ARow <= 2) f = {farbe::kHellblau, ARow == 0 ? clGray : clNavy};
      if (ARow >= 4 && ARow <= 7) f = {farbe::kStahlblau, clBlue};
      if (Debug()) titel = IntToStr(feld) + "  " + titel;
      Zelle(c, Rect, titel, f, clMaroon, true, true, g->Enabled(), "", clWhite, false);
    } else {
      // Fields 4 and 9 have no value to show. The return also skips the selection frame for these
      // two cells.
      if (ARow == 3 || ARow == 8) return;
      String text = FT(feld, satz);
      Farbe f = FeldFarbe(feld, text);
      String zusatz;
      TColor marke = clWhite;
      bool markeZeigen = false;
      // Both placeholders are blanked for display only; the input record keeps them.
      if (ARow >= 4 && ARow <= 7 && (text == "unbekannt" || text == "<keine Angabe>")) text.clear();
      if (ARow == 4) RackName(text, text, zusatz);
      if (ARow == 2 || ARow == 7) {
        markeZeigen = !text.empty();
        marke = TypMarke(text);
        text = "      " + text;
      }
      if (ARow == 0 && Debug()) text = "0 => " + satz;
      Zelle(c, Rect, text, f, clSkyBlue, oRahmenZ, oRahmenS, g->Enabled(), zusatz, marke, markeZeigen);
      if (ARow == 9 && Pos("ackbone", text) > 0) Symbol(c, 38, Rect.Left + 1, Rect.Top + 1);
    }
    if (ARow > 0 && State.Contains(gdSelected)) {
      c->Brush->Color = clRed;
      c->FrameRect(Rect);
    }
  });
}

// The title grid's cells are partly a data store. Cell (0,0) holds the titles as a pipe record,
// while (1,0) and (3,0) hold rack and panel, which column 0 shows together. Column 1 itself shows
// a symbol, and column 3 draws its title white on white.
void TForm23::frm23_grd1_TitelDrawCell(TObject* Sender, int ACol, int, TRect& Rect, TGridDrawState) {
  RunGuarded("TForm23::frm23_grd1_TitelDrawCell()", [&] {
    auto* g = static_cast<TStringGrid*>(Sender);
    TCanvas* c = g->Canvas;
    const String text = DateiPipe(1, ACol + 1, String(g->Cells[0][0]), "");
    TRect r = Rect;
    // Draws a bold upper line and a smaller lower one. It takes r by reference, so a change to r
    // before the call widens the cell it paints.
    auto zweiZeilen = [&](const String& oben, const String& unten, Farbe f) {
      c->Brush->Color = f.hg;
      c->FillRect(r);
      c->Font->Name = "Arial";
      c->Font->Size = 8;
      c->Font->Style = TFontStyles() << fsBold;
      c->Font->Color = f.schrift;
      c->Brush->Style = bsClear;
      TRect a(r.Left + 1, r.Top + 1, r.Right - 1, r.Top + 19);
      DrawText(c, oben, a, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
      c->Font->Name = "Small Fonts";
      c->Font->Size = 7;
      c->Font->Style = TFontStyles();
      TRect b(r.Left + 1, r.Top + 18, r.Right - 1, r.Bottom - 4);
      DrawText(c, unten, b, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
      c->Brush->Style = bsSolid;
    };
    switch (ACol) {
      case 0: {
        String panel = g->Cells[3][0];
        const int p = Pos("(HE", panel);
        if (p > 0) panel = Copy(panel, 1, p - 1);
        zweiZeilen("Schrank: " + String(g->Cells[1][0]), "Panel: " + Trim(panel), {farbe::kHellblau, clNavy});
        break;
      }
      case 1:
        c->Brush->Color = clWhite;
        c->FillRect(r);
        Symbol(c, 120, r.Left + 1, r.Top + 9);
        break;
      case 2: Zelle(c, r, text, {farbe::kStahlblau, clBlue}, clMaroon, true, true, true, "", clWhite, false); break;
      case 3: Zelle(c, r, text, {clWhite, clWhite}, clMaroon, true, true, true, "", clWhite, false); break;
      case 4:
        // The last title is stretched to the grid's right edge: a cell ending at 700 in a client
        // width of 900 is painted to 900. The rule drawn after the switch uses the same r and so
        // reaches equally far.
        r.Right = std::max(r.Right, g->ClientWidth());
        zweiZeilen(text, "", {farbe::kRosa, clMaroon});
        break;
      default: Zelle(c, r, text, {g->FixedColor, clBlack}, clMaroon, true, true, true, "", clWhite, false); break;
    }
    c->Pen->Color = clMaroon;
    c->MoveTo(r.Left, r.Bottom - 1);
    c->LineTo(r.Right - 1, r.Bottom - 1);
  });
}

void TForm23::frm23_grd1_LeitungenSelectCell(TObject*, int ACol, int ARow, bool&) {
  if (ACol < 0 || ARow < 0) return;
  RunGuarded("TForm23::frm23_grd1_LeitungenSelectCell()", [&] {
    // The selected row's record becomes the input record, so the input grid and the choosers work
    // on the port chosen last.
    const String satz = frm23_grd1_Leitungen->Cells[0][ARow];
    EingabeSetzen(satz);
    if (LeitungHost* h = Leitungshost()) {
      const String info = frm23_lblInfo->Caption();
      // Keeps the caption up to the double blank and bracket. "P1 - Port  (2 HE)" with "7" in
      // field 2 gives "P1 - Port - 7"; a caption without the bracket leaves the panel part empty.
      const int p = Pos("  (", info);
      h->NetzverweisSetzen((p > 0 ? Trim(Copy(info, 1, p - 1)) : String()) + " - " + F(2, satz));
    }
    if (Debug()) ShowMessage("Portdaten zData:\r\r" + satz);
    if (ACol == 3 && oKonfigModus) {
      String port = FT(7, satz);
      if (port.empty() || Pos("nbekannt", port) > 0) port = FT(3, satz);
      String panel = FT(6, satz);
      if (Pos("nbekannt", panel) > 0) panel.clear();
      if (Pos("nbekannt", port) > 0) port.clear();
      const bool ziel = !FT(5, satz).empty() || !panel.empty() || !port.empty();
      // Stopping the timer first makes the full interval run from this click. The work is left to
      // the timer so that it happens after the grid has finished its selection.
      frm23_tmrSelect->Enabled = false;
      frm23_tmrSelect->Tag = ziel ? 5 : 6;
      frm23_tmrSelect->Enabled = true;
    }
  });
}

// Refreshes the counters from the grid's selection, not from the mouse position. The position
// matters just for the heading of column 3, which opens the target pane through the timer.
void TForm23::frm23_grd1_LeitungenMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
  RunGuarded("TForm23::frm23_grd1_LeitungenMouseUp()", [&] {
    TStringGrid* g = frm23_grd1_Leitungen;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (c == 3 && r == 0) {
      frm23_tmrSelect->Tag = 7;
      frm23_tmrSelect->Enabled = true;
      return;
    }
    const int oben = g->Selection.Top, unten = g->Selection.Bottom;
    const int n = g->RowCount - 1;
    frm23_lbl1_2->Caption =
        "Übersicht Ports/Leitungen: " + IntToStr(n) + "        Selektiert: " + IntToStr(unten - oben + 1);
    frm23_lbl1_Panel2->Caption = "Port " + IntToStr(oben);
    frm23_lbl1_Panel4->Caption = "Port " + IntToStr(unten);
    // Row 0 is the heading, so a full selection spans RowCount - 1 rows. With 24 ports RowCount is
    // 25, and rows 1 to 24 give 24 - 1 + 2 = 25: green. A smaller selection is red.
    const TColor farbe = g->RowCount == unten - oben + 2 ? clGreen : clRed;
    frm23_lbl1_Panel2->Font->Color = farbe;
    frm23_lbl1_Panel4->Font->Color = farbe;
    const String text = " Ports im Reiter 'Übersicht': ";
    frm23_lbl3_1->Caption = oAllePorts ? text + IntToStr(n) : "Selektierte " + text + IntToStr(unten - oben + 1);
  });
}

void TForm23::frm23_grd1_TitelMouseUp(TObject*, TMouseButton, TShiftState, int X, int) {
  RunGuarded("TForm23::frm23_grd1_TitelMouseUp()", [&] {
    // The column by the target grid's layout (its first columns line up with the title cells).
    TStringGrid* z = frm23_grdZ_Leitungen;
    // Adds up the column widths until the sum passes X. With widths 30, 40, 50 and 20, X = 125
    // lies below 140 and gives column 3. To the right of the last column spalte stays -1 and
    // nothing happens.
    int x = 0, spalte = -1;
    for (int c = 0; c < z->ColCount; ++c) {
      x += z->ColWidths[c];
      if (X < x) {
        spalte = c;
        break;
      }
    }
    if (spalte == 3) {
      frm23_tmrSelect->Tag = 7;
      frm23_tmrSelect->Enabled = true;
    }
  });
}

void TForm23::frm23_grd1_TitelSelectCell(TObject*, int ACol, int, bool& CanSelect) {
  // Title cells never take the selection; a click on the first one serves as a jump to another
  // page.
  CanSelect = false;
  if (ACol == 0) frm23_tabReiter->ActivePageIndex = 4;
}

void TForm23::frm23_img1_MarkierenClick(TObject*) {
  RunGuarded("TForm23::frm23_img1_MarkierenClick()", [&] {
    frm23_tabReiter->ActivePageIndex = 0;
    TStringGrid* g = frm23_grd1_Leitungen;
    // The max keeps the range valid at row 1 when the grid has nothing but its heading.
    g->Selection = TGridRect(0, 1, 16, std::max(g->RowCount - 1, 1));
    frm23_chk1_Opts->Visible = false;
    // Setting the selection in code raises no mouse-up, so the counters are refreshed by hand.
    // Point (1,1) lies in column 0 and therefore misses the branch for the heading of column 3.
    frm23_grd1_LeitungenMouseUp(g, mbLeft, {}, 1, 1);
  });
}

void TForm23::frm23_grd1_EingabeSelectCell(TObject*, int, int ARow, bool& CanSelect) {
  if (ARow < 0) return;
  RunGuarded("TForm23::frm23_grd1_EingabeSelectCell()", [&] {
    // In display mode nothing opens. The explanation is turned red instead, and tmrStart is set to
    // run 1.5 seconds later with Tag 90.
    if (!oKonfigModus) {
      frm23_mem1_Info->Color = clRed;
      frm23_mem1_Info->Font->Color = clWhite;
      frm23_tmrStart->Tag = 90;
      frm23_tmrStart->Interval = 1500;
      frm23_tmrStart->Enabled = true;
      return;
    }
    CanSelect = false;
    frm23_chk1_Opts->Visible = false;
    TStringGrid* e = frm23_grd1_Eingabe;
    const int top = e->Top + e->CellRect(1, ARow).Top - 2;
    // Both choosers are placed level with the clicked row. The target chooser is also kept inside
    // the page: with a page height of 600, a chooser height of 250 and a row at 420 it moves up to
    // 350. If it is taller than the page, the limit is 0.
    frm23_pan1_Eingabe->Top = top;
    frm23_pan1_EingabeS->Top =
        std::min(top, std::max(frm23_tab1_Uebersicht->ClientHeight() - frm23_pan1_EingabeS->Height, 0));
    // The Tag holds the field number counted from 1, while the label below holds the row counted
    // from 0. The timer reads row and record from the labels, not from the grid, so they must be
    // set before it runs.
    frm23_pan1_EingabeS->Tag = ARow + 1;
    frm23_lbl1_EingRow->Caption = IntToStr(ARow);
    frm23_lbl1_FeldTxt->Caption = F(ARow + 1, Eingabe());
    frm23_lbl1_Eingabe->Caption = Eingabe();
    frm23_tmrSelect->Tag = 0;
    frm23_tmrSelect->Enabled = true;
  });
}

void TForm23::frm23_grd1_LeitungenDblClick(TObject*) {
  // Row 4 is the target's rack, so a double click opens the target chooser for the port. The flag
  // is there just to fill the parameter; its result is not used.
  bool ok = true;
  frm23_grd1_EingabeSelectCell(frm23_grd1_Eingabe, 1, 4, ok);
}

void TForm23::frm23_tmrSelectTimer(TObject*) {
  // One shot per start. The timer is stopped and its Tag taken and cleared before any work,
  // because the branches below may start it again, as Tag 6 does through the input grid's handler.
  // Clearing afterwards could wipe out the new order, and a running timer could fire again inside
  // ProcessMessages or a message box.
  frm23_tmrSelect->Enabled = false;
  const int tag = frm23_tmrSelect->Tag;
  frm23_tmrSelect->Tag = 0;
  RunGuarded("TForm23::frm23_tmrSelectTimer()", [&] {
    frm23_img1_CBEdit->Hint = "<keine Auswahl>";
    switch (tag) {
      case 5: {
        // Removes the target: fields 5 to 7 are emptied, field 8 becomes "unbekannt", and the
        // result is applied at once without a chooser.
        String s = Eingabe();
        for (int k = 5; k <= 7; ++k) s = DateiPipe(2, k, s, "");
        EingabeSetzen(DateiPipe(2, 8, s, "unbekannt"));
        frm23_btn1_EintragenClick(frm23_btn1_Eintragen);
        return;
      }
      case 6: {
        bool ok = true;
        frm23_grd1_EingabeSelectCell(frm23_grd1_Eingabe, 1, 4, ok);
        return;
      }
      case 7: frm23_img1_ZielpanelClick(frm23_img1_Zielpanel); return;
      case 1: frm23_cbPanelsSelect(frm23_cbPanels); return;
      default: break;
    }
    int r = 0;
    // From here on Tag 0 opens the chooser for the row noted in the label. Without a readable
    // number nothing opens.
    if (!TryStrToInt(Trim(String(frm23_lbl1_EingRow->Caption())), r)) return;
    const String satz = frm23_lbl1_Eingabe->Caption();
    const String wert = F(r + 1, satz);
    TComboBox* cb = frm23_cb1_Bereiche;
    // One combo box serves several fields, so the last field's items and text are cleared. Sorting
    // is off to keep the items in the order they are added.
    cb->Items->Clear();
    cb->Text = "";
    cb->Sorted = false;
    int breite = 237;
    bool liste = true;
    auto einzeln = [&](std::initializer_list<const char*> items) {
      for (const char* i : items) cb->Items->Add(i);
    };
    switch (r) {
      case 0:
      case 1:
      case 3:
      case 8: ShowMessage("Dieses Feld kann nicht editiert werden."); return;
      case 2: {
        // The port type can be chosen only if the panel's own type does not fix it. From "P1 -
        // Port  (2 HE)" the part after " - " and before " (" is "Port", so editing is refused. A
        // caption without " - " leaves typ empty and the list is offered.
        const String info = frm23_lblInfo->Caption();
        String typ;
        const int p = Pos(" - ", info);
        if (p > 0) typ = Vor(Trim(Copy(info, p + 3, 50)), " (");
        if (Pos("Port", typ) > 0 || Pos("LWL", typ) > 0) {
          ShowMessage("Dieses Feld kann nicht editiert werden.");
          return;
        }
        einzeln({"Port", "LWL", "Sonstige", "Unbekannt"});
        break;
      }
      case 4:
      case 5:
      case 6:
      case 7: {
        // The four target fields share one chooser, so a click on any of them shows all four. The
        // branch returns because the value chooser further down must stay closed.
        frm13_lbl1_AktuellS->Caption = frm23_lblSchrank->Caption();
        frm13_lbl1_AktuellP->Caption = frm23_lblInfo->Caption();
        // The grid is locked while the chooser is open, and the redraw turns its text grey. Enter
        // and Escape pass from the close button to the chooser's own buttons; otherwise Escape
        // would still press the close button.
        frm23_grd1_Eingabe->Enabled = false;
        frm23_grd1_Eingabe->Invalidate();
        frm23_btnBeenden->Default = false;
        frm23_btnBeenden->Cancel = false;
        frm23_btn1_Abbruch->Cancel = true;
        frm23_btn1_OK->Default = true;
        frm23_pan1_EingabeS->Visible = true;
        // Selects an entry regardless of case and clears the selection when the text is not in the
        // list.
        auto waehlen = [](TComboBox* c, const String& text) {
          for (int i = 0; i < c->Items->Count; ++i)
            if (AnsiCompareText(String(c->Items->Strings[i]), text) == 0) {
              c->ItemIndex = i;
              return true;
            }
          c->ItemIndex = -1;
          return false;
        };
        // Setting ItemIndex in code does not raise OnSelect, so the handlers are called here, rack
        // before panel. They are skipped when the stored name is not in the list.
        if (waehlen(frm23_cb1_Schrank, FT(5, satz))) {
          frm23_cb1_SchrankSelect(frm23_cb1_Schrank);
          Application->ProcessMessages();
        }
        if (waehlen(frm23_cb1_Panel, FT(6, satz))) {
          frm23_cb1_PanelSelect(frm23_cb1_Panel);
          Application->ProcessMessages();
        }
        frm23_cb1_Ports->Text = FT(7, satz);
        waehlen(frm23_cb1_Typ, FT(8, satz));
        if (frm23_cb1_Schrank->CanFocus()) frm23_cb1_Schrank->SetFocus();
        return;
      }
      case 9: einzeln({" ", "Backbone"}); break;
      case 10: einzeln({"Ausser Betrieb", "In Betrieb", "Störung", "Sonstige"}); break;
      case 11: einzeln({"Ja", "Nein"}); break;
      case 14:
      case 15: {
        // The suggestions come from a text file, one per line, with blank lines left out. If the
        // file is missing the list stays empty and the value can still be typed, since liste is
        // false.
        const String datei = Program()->zKonfigPfad + (r == 14 ? "Steckertyp.dat" : "Leitungsart.dat");
        frm23_img1_CBEdit->Hint = "Auswahldatei: " + datei;
        if (FileExists(datei)) {
          TStringList l;
          l.LoadFromFile(datei);
          for (int i = 0; i < l.Count; ++i)
            if (!Trim(String(l.Strings[i])).empty()) cb->Items->Add(l.Strings[i]);
        }
        breite = 263;
        liste = false;
        break;
      }
      default: liste = false; break;
    }
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    // Fixed lists allow just their own entries and show none selected when the stored value is not
    // among them. The other fields take free text and start with the stored value. The combo's Tag
    // records which kind is open: 0 for a list, 1 for free text.
    if (liste) {
      cb->Style = csOwnerDrawFixed;
      cb->Tag = 0;
      cb->ItemIndex = -1;
      for (int i = 0; i < cb->Items->Count; ++i)
        if (AnsiCompareText(String(cb->Items->Strings[i]), wert) == 0) cb->ItemIndex = i;
    } else {
      cb->Style = csDropDown;
      cb->Tag = 1;
      if (!wert.empty()) cb->Text = wert;
    }
    frm23_grd1_Eingabe->Enabled = false;
    frm23_grd1_Eingabe->Invalidate();
    frm23_btnBeenden->Default = false;
    frm23_btnBeenden->Cancel = false;
    frm23_btn1_CBOK->Default = true;
    frm23_btn1_CBKreuz->Cancel = true;
    frm23_pan1_Eingabe->Width = breite;
    frm23_pan1_Eingabe->Visible = true;
    Application->ProcessMessages();
    // The panel has to be visible before this test, as a control in a hidden panel cannot take the
    // focus and SetFocus would raise an exception.
    if (cb->CanFocus()) cb->SetFocus();
    cb->SelectAll();
  });
}

void TForm23::frm23_imgLoeschenClick(TObject*) {
  for (TComboBox* c : {frm23_cb1_Schrank, frm23_cb1_Panel, frm23_cb1_Typ}) c->ItemIndex = -1;
  // The port box can hold typed text that matches no entry, so its text is cleared as well as its
  // index. The OK handler then runs with all four boxes empty, as if the user had confirmed that.
  frm23_cb1_Ports->ItemIndex = -1;
  frm23_cb1_Ports->Text = "";
  frm23_btn1_OKClick(frm23_btn1_OK);
}
