// The network component schema's picture and its column hit test, the symbol and component tables,
// the symbol opened in the picture program, and the data and rack function menu of the marked rack.
#include <algorithm>

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/network/host.h"
#include "app/network/schema/schema.h"
#include "app/network/schema/schemadaten.h"
#include "app/network/schrankdaten.h"
#include "app/objects/bilddateien.h"
#include "app/objects/bilder.h"
#include "app/objects/host.h"
#include "app/objects/schrankinhalt.h"
#include "app/objects/state/racks.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// Turns the collected component entries into one bitmap file, shows it, and leads a click in that
// picture back to the rack it belongs to. Drawing fills frm30_slSpalten with one rack per column,
// from left to right, and the mouse handler looks racks up there by column number, so list and
// picture must come from the same run. A hit marks the rack in the check list; the rack menu then
// relies on the edit field holding a name. The grid handlers take what they paint from cell texts
// and the loaded symbols.
int TForm30::Zoom() const {
  const int z = StrToIntDef(Trim(String(frm30_cb3_Faktor->Text())), 100);
  return z;
}

void TForm30::Zeigen(int zoom) { Grafiken(0, zoom, 0, 0, "", frm30_img3_Grafik, 30); }

// Rebuilds the picture from frm30_slKomponenten. The column width goes into the image's Tag and
// the rack names into frm30_slSpalten, the two things the mouse handler needs to resolve a click.
void TForm30::frm30_btn3_AktuellClick(TObject*) {
  RunGuarded("TForm30::frm30_btn3_AktuellClick()", [&] {
    frm30_chk3_GrafikOpts->Visible = false;
    frm30_img3_Grafik->Tag = schema::kSpalte;
    frm30_slSpalten->Clear();
    std::vector<String> eintraege;
    for (int i = 0; i < frm30_slKomponenten->Count; ++i) eintraege.push_back(frm30_slKomponenten->Strings[i]);
    // Borrowed pointers only; the form keeps owning the bitmaps. Empty slots are passed on as null
    // so that the positions still match the symbol numbers.
    std::vector<TBitmap*> symbole;
    for (const auto& b : frm30_bmpSymbole) symbole.push_back(b.get());
    TBitmap bild;
    // The screen height is only a minimum here, as BildZeichnen enlarges it for long columns. Each
    // name is stored between pipes because the mouse handler reads it back as field 1.
    for (const String& s : schema::BildZeichnen(&bild, eintraege, symbole, Screen->Height))
      frm30_slSpalten->Add("|" + s + "|");
    // The path is joined without a separator, so zTempPfad has to end in one. With no program
    // object the bare file name is used, which is relative to the current directory.
    const String datei = (Program() ? Program()->zTempPfad : String()) + "Netzschema.bmp";
    bild.SaveToFile(datei);
    frm30_lbl3_Grafik->Caption = datei;
    frm30_img3_Grafik->Picture->Assign(nullptr);
    Zeigen(Zoom());
  });
}

// Resolves the clicked column to a rack and marks it. A double click then opens the page with
// index 1, any other click the rack menu.
void TForm30::frm30_img3_GrafikMouseDown(TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
  RunGuarded("TForm30::frm30_img3_GrafikMouseDown()", [&] {
    int zoom = Zoom();
    // A combo text such as "0" is a whole number and comes through Zoom() unchanged, but the debug
    // output below divides by it.
    if (zoom <= 0) zoom = 100;
    int h = frm30_scr3_Horz->Position, v = frm30_scr3_Vert->Position;
    // The scroll position counts as a percentage of the image control's size: position 25 at a
    // width of 800 gives an offset of 200.
    if (h > 0) h = static_cast<int>(frm30_img3_Grafik->Width * 0.01 * h);
    if (v > 0) v = static_cast<int>(frm30_img3_Grafik->Height * 0.01 * v);
    const int breite = frm30_img3_Grafik->Tag > 0 ? frm30_img3_Grafik->Tag : schema::kSpalte;
    const int spalte = schema::Spalte(X, zoom, h, breite);
    if (kit::Debug()) {
      const int y = static_cast<int>(Y * (100.0 / zoom));
      ShowMessage("Spalte: " + IntToStr(spalte) + "   Zeile: " + IntToStr((y + v - 10) / 30));
    }
    // Spalte() does not limit its result, so clicks beside the columns, or before a picture was
    // drawn, end here.
    if (spalte < 0 || spalte >= frm30_slSpalten->Count) return;
    const String schrank = DateiPipe(1, 1, frm30_slSpalten->Strings[spalte], "!!");
    const int i = frm30_clb1_Schrank->Items->IndexOf(schrank);
    if (kit::Debug()) ShowMessage("Schrank: " + schrank + "\r\rIndex: " + IntToStr(i));
    // Drops both a rack that is not in the list (-1) and entry 0, which frm30_clb1_SchrankClick
    // does not accept as a rack either.
    if (i < 1) return;
    frm30_clb1_Schrank->ItemIndex = i;
    Auswahl->clb1_SchrankClick(nullptr);
    Application->ProcessMessages();
    if (Shift.Contains(ssDouble))
      frm30_tabReiter->ActivePageIndex = 1;
    else
      frm30_img1_SchrankClick(nullptr);
  });
}

// Column 1 holds a symbol number and is painted as the picture; the other columns are painted as
// text.
void TForm30::frm30_grd2_SymboleDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState) {
  RunGuarded("TForm30::frm30_grd2_SymboleDrawCell()", [&] {
    TStringGrid* g = frm30_grd2_Symbole;
    TCanvas* c = g->Canvas;
    const String text = Trim(String(g->Cells[ACol][ARow]));
    // The canvas is shared by all cells, so the font is set anew each time; otherwise the bold of
    // column 0 would carry over.
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Style = TFontStyles();
    TRect t(Rect.Left + 5, Rect.Top, Rect.Right, Rect.Bottom);
    if (ACol == 1) {
      c->Brush->Color = clWhite;
      c->FillRect(Rect);
      // A text that is no number falls back to kLeer. A number without a loaded symbol leaves the
      // cell white.
      const int i = StrToIntDef(text, schema::kLeer);
      if (i >= 0 && i < static_cast<int>(frm30_bmpSymbole.size()) && frm30_bmpSymbole[static_cast<size_t>(i)])
        c->Draw(Rect.Left + 2, Rect.Top + 2, frm30_bmpSymbole[static_cast<size_t>(i)].get());
      return;
    }
    c->Brush->Color = ACol == 0 ? g->FixedColor : clWhite;
    c->Font->Color = ACol == 0 ? clMaroon : ACol == 2 ? clGray : clBlack;
    if (ACol == 0) c->Font->Style = TFontStyles() << fsBold;
    c->FillRect(Rect);
    // The clear brush keeps the text from painting its own background; it is set back to solid for
    // the next cell.
    c->Brush->Style = bsClear;
    c->DrawTextRect(text, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    c->Brush->Style = bsSolid;
  });
}

// Cell 0 of a row holds the whole pipe-separated record, and each column cuts its own field out of
// it: column 0 shows field 1, column 3 shows field 4. Texts put into other cells are never
// displayed, and the heading row needs the same record form.
void TForm30::frm30_grd5_TabelleDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm30::frm30_grd5_TabelleDrawCell()", [&] {
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    TStringGrid* g = frm30_grd5_Tabelle;
    // Without an object host there are no options: rows stay unbanded and only the heading gets
    // lines.
    const RackOptions* o = Objekthost() ? &Objekthost()->Schrankoptionen() : nullptr;
    const String satz = g->Cells[0][ARow];
    String text = " " + DateiPipe(1, ACol + 1, satz, "!!");
    if (ACol == 0 && ARow > 0 && kit::Debug()) text += "  => " + satz;
    TCanvas* c = g->Canvas;
    TColor hg = clWhite, vg = clBlack;
    if (ARow == 0) {
      hg = g->FixedColor;
      vg = clNavy;
    } else {
      const TColor farben[] = {clGray, clRed, clSilver, clGray, clNavy, clBlue, clBlack, clGreen, clBlack};
      // The table has nine colours, for columns 0 to 8; further columns are black.
      vg = ACol >= 0 && ACol < 9 ? farben[ACol] : clBlack;
      if (o && o->oS5Stil.ZeileOdd && ARow % 2 == 1) hg = farbe::kHellgrau;
    }
    // Comes after the row colours so that a disabled grid turns grey throughout, heading included.
    if (!g->Enabled) {
      hg = farbe::kHellgrau;
      vg = clGray;
    }
    const bool linieZ = ARow == 0 || (o && o->oS5Stil.RahmenZ), linieS = ARow == 0 || (o && o->oS5Stil.RahmenS);
    kit::ZelleGanz(
        c, Rect,
        {.Grund = hg, .Schrift = vg, .Unten = linieZ, .Rechts = linieS, .Blank = false, .Oben = 1, .Schmal = ARow == 0},
        text);
    if (ARow > 0 && State.Contains(gdSelected)) kit::Rahmen(c, Rect, clRed);
  });
}

void TForm30::frm30_grd4_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm30::frm30_grd4_SchrankDrawCell()",
             [&] { schrankdaten::FeldZeichnen(frm30_grd4_Schrank, ACol, ARow, Rect, State.Contains(gdSelected)); });
}

// Works on the marked row, whose column 2 holds the symbol's file; a row without one only brings
// the message.
void TForm30::frm30_img2_BearbeitenClick(TObject*) {
  RunGuarded("TForm30::frm30_img2_BearbeitenClick()", [&] {
    TStringGrid* g = frm30_grd2_Symbole;
    const int r = g->Row;
    if (r < 0 || r >= g->RowCount || Trim(String(g->Cells[2][r])).empty()) {
      ShowMessage("Bitte markieren Sie erst ein gültiges Symbol.");
      return;
    }
    // The program gets the file as one argument; without a program the desktop opens it.
    const String datei = Trim(String(g->Cells[2][r]));
    ShowMessage("Starte externes Grafikprogramm: " + GrafikBefehl(false, datei));
    GrafikOeffnen(false, datei);
  });
}

// Takes the marked rack over into the edit field, the label and the data table. Entry 0 and an
// empty selection (-1) change nothing.
void TForm30::frm30_clb1_SchrankClick(TObject*) {
  RunGuarded("TForm30::frm30_clb1_SchrankClick()", [&] {
    const int i = frm30_clb1_Schrank->ItemIndex;
    if (i < 1 || i >= frm30_clb1_Schrank->Items->Count) return;
    const String name = frm30_clb1_Schrank->Items->Strings[i];
    frm30_ed1_Schrank->Text = name;
    frm30_lblSchrank->Caption = name;
    frm30_btn1_Ermitteln->Enabled = !name.empty();
    // Emptied first, so that a rack without a record does not keep showing the previous rack's
    // data.
    frm30_grd4_Schrank->Cells[1][0] = "";
    const String satz = Schrankinhalt(99, 0, name, "", frm30_lbl4_Daten);
    if (!satz.empty()) {
      // The caption is read only after Schrankinhalt has been handed the label.
      frm30_grd4_Schrank->Cells[1][0] = frm30_lbl4_Daten->Caption();
      if (kit::Debug()) ShowMessage("Netzschema::Schrankdaten:\r\r" + satz);
    }
    frm30_grd4_Schrank->Repaint();
  });
}

// Also called by a single click in the picture, after the rack was marked. The edit field decides
// whether a rack counts as chosen; without a network host or menu nothing happens.
void TForm30::frm30_img1_SchrankClick(TObject*) {
  RunGuarded("TForm30::frm30_img1_SchrankClick()", [&] {
    if (Trim(String(frm30_ed1_Schrank->Text())).empty()) {
      ShowMessage("Bitte markieren Sie erst einen Schrank in der Auflistung unten.");
      return;
    }
    TPopupMenu* menue = Netzhost() ? Netzhost()->NetzSchrankfunktionen() : nullptr;
    if (!menue) return;
    // Left and Top are relative to the parent, so it is the parent that converts them to the
    // screen coordinates Popup expects.
    const TPoint p =
        frm30_img1_Schrank->Parent->ClientToScreen(TPoint(frm30_img1_Schrank->Left, frm30_img1_Schrank->Top));
    menue->Popup(p.x, p.y);
  });
}
