// The result grid of the search and list dialog: drawing each cell (titles, rack list colours,
// type boxes, status colours, found terms, frames, sort arrow), sorting by a click on a title, the
// table options, the icons and the hand-over of the picked row.
#include "app/foundation/byname.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/typfarben.h"
#include "app/racks/schrankerweitert/schrankerweitert.h"
#include "app/reports/exporttext.h"
#include "app/search/host.h"
#include "app/search/suchdialog.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/canvas.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("search/suchdialoggitter.cpp", {
    Named<TCustomForm>("Form13"),
    Named<TEdit>("Form13", "frm13_edPanel_2"),
});
// clang-format on

constexpr TColor kRot = clRed, kBlau = clBlue, kGrau = clGray, kGruen = clGreen, kOliv = clOlive, kLila = clPurple,
                 kSilber = clSilver;

// The font colour of a field of the rack list (list mode 11).
TColor Schrankfarbe(int k) {
  // k is the one-based field number, which the drawing code gets as ACol + 1. A field without a
  // case is black. The choice for field 41 is only a start value: the drawing turns it grey when
  // the text says that there is no lock.
  switch (k) {
    case 1:
    case 4: return kBlau;
    case 2:
    case 9:
    case 10: return kGrau;
    case 6: return clNavy;
    case 7:
    case 8: return kGruen;
    case 11: return kOliv;
    case 12:
    case 34:
    case 35:
    case 36: return kLila;
    case 18:
    case 19:
    case 20: return kSilber;
    case 41: return kRot;
    default: return clBlack;
  }
}

// The colour is stored as a decimal number. A TColor keeps red in its lowest byte, so "255" is
// pure red; blank or unreadable text becomes 0, which is black.
TColor Zahlfarbe(const String& s) { return static_cast<TColor>(StrToIntDef(Trim(s), 0)); }

}  // namespace

// ---- Drawing ----

void TForm6::frm6_grdDatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  // A hidden column has width 0 and leaves nothing to paint, so the record is not even taken
  // apart.
  if (Rect.Width() <= 0 || Rect.Height() <= 0) return;
  RunGuarded("TForm6::frm6_grdDatenDrawCell()", [&] {
    TStringGrid* g = frm6_grdDaten;
    TCanvas* c = g->Canvas;
    // Fields count from 1, columns from 0: the column with ACol 1 shows field 2.
    const int k = ACol + 1;
    // Column 0 holds the whole record of the row, and every other column is cut out of it while
    // drawing. A changed record therefore has to be written to column 0 to be seen.
    const String satz = g->Cells[0][ARow];
    String text = String(PipeFieldView(satz, k, true));
    // The header cells take the whole width; there is no number column.
    kit::Gitterstil stil{.FestEnger = false};
    stil.Ansicht(e_.Stil);
    const bool kopf = ARow == 0;
    const kit::Teil teil = kopf ? kit::Teil::Kopf : kit::Teil::Daten;
    kit::Zellart art = stil.Art(teil, ARow);
    // Both names refer into art, so each later assignment changes what kit::Gitterzelle paints.
    TColor& hinten = art.Grund;
    TColor& schrift = art.Schrift;
    if (kopf) {
      if (kit::Debug()) text = IntToStr(k) + " => " + text;
    } else {
      if (kit::Debug() && ACol == 1) text += " => " + satz;
      if (iListenmodus == 11) {
        schrift = Schrankfarbe(k);
        // An empty field 41 gets a placeholder text, so the cell never looks as if it had not been
        // loaded.
        if (k == 41) {
          if (text.find("kein Schutz vorhanden") != String::npos)
            schrift = kGrau;
          else if (text.empty())
            text = "<kein Schutz vorhanden>";
        }
      } else {
        if (k == 1) schrift = kRot;
        // The blanks keep the left of the cell free for the type box painted further down. The
        // lookup of the type trims them off again.
        if (k == 2) text = "      " + text;
        // FarbeErmitteln returns a pair: its first field is the ground, its second the type
        // colour. The fields 255 and 0 give black type on red.
        if (k == 14 && !text.empty() && iListenmodus < 100) {
          const String paar = FarbeErmitteln(11, 0, text);
          hinten = Zahlfarbe(DateiPipe(1, 1, paar, ""));
          schrift = Zahlfarbe(DateiPipe(1, 2, paar, ""));
        }
      }
    }
    // Placed after the field colours so that a disabled grid overrides them, in the title row too.
    // The yellow of a found term comes later and still shows.
    if (!g->Enabled()) {
      hinten = clWhite;
      schrift = kGrau;
    }
    // The grid's Hint is what the cell is compared with. The leading blank belongs to this
    // comparison only; the cell is painted with text itself.
    const String gezeigt = " " + text;
    if (!kopf && suche::Hervorgehoben(g->Hint(), gezeigt)) hinten = clYellow;

    kit::Gitterzelle(c, Rect, teil, art, text, stil);

    // iSortR6 counts from 1 like k. The arrow has to follow the cell, whose ground would otherwise
    // cover it.
    if (kopf && k == iSortR6) kit::Sortmarke(c, Rect, oSortAbsteigend, stil);
    // The box appears in list modes below 100 except 11, and in 103. In a cell from 100 to 200
    // across and 20 to 36 down it covers 104 to 116 and 22 to 34.
    if (!kopf && k == 2 && (iListenmodus < 100 || iListenmodus == 103) && iListenmodus != 11) {
      const String typ = Trim(text);
      if (!typ.empty()) {
        const TColor box = Zahlfarbe(DateiPipe(1, 1, FarbeErmitteln(1, 0, typ), ""));
        const TRect b(Rect.Left + 4, Rect.Top + 2, Rect.Left + 16, Rect.Bottom - 2);
        c->Brush->Color = box;
        c->FillRect(b);
        // A white box, or one in the colour of the ground, would be invisible without a frame.
        if (box == clWhite || box == hinten) kit::Rahmen(c, b, kGrau);
      }
    }
    // Painted last, so that neither the ground nor the type box covers the frame.
    if (!kopf && State.Contains(gdSelected)) kit::Auswahlrahmen(c, Rect, stil);
  });
}

// ---- Sorting ----

void TForm6::frm6_grdDatenMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  RunGuarded("TForm6::frm6_grdDatenMouseUp()", [&] {
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    TStringGrid* g = frm6_grdDaten;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    const int k = c + 1;
    if (kit::Debug())
      Caption = ZeitStempel(1, "") + " Führe Mausklick aus in Spalte: " + IntToStr(k) +
                "  Vorherige Spalte iSortR6: " + IntToStr(iSortR6);
    // Only the title row sorts. A click outside the cells leaves the indexes at -1 and ends here
    // as well.
    if (r != 0 || c < 0) return;
    // The right button on a title leads to the field settings of the host and never sorts; without
    // a host nothing happens.
    if (Button == mbRight) {
      if (SuchHost* h = Suchhost()) h->SuchFeldeinstellungen();
      return;
    }
    if (Button != mbLeft || Shift.Contains(ssDouble)) return;
    // The left edge is the sum of the widths from the first scrolled-in column on. With LeftCol 2,
    // c 4 and widths 50, 80 and 60 the column runs from 130 to 190, and clicks from 134 to 186
    // sort.
    int links = 0;
    for (int i = g->LeftCol; i < c; ++i) links += g->ColWidths[i];
    const int rechts = links + g->ColWidths[c];
    if (kit::Debug())
      ShowMessage("Spalte: " + IntToStr(k) + "\rLinke Spalte: " + IntToStr(g->LeftCol) +
                  "\r\rBreite L/R: " + IntToStr(links) + "/" + IntToStr(rechts));
    // Near a column edge the click belongs to resizing the column.
    if (X < links + 4 || X > rechts - 4) {
      g->Repaint();
      return;
    }
    // A second click on the same title turns the direction round, while another title starts
    // ascending.
    if (k == iSortR6) {
      oSortAbsteigend = !oSortAbsteigend;
    } else {
      iSortR6 = k;
      oSortAbsteigend = false;
    }
    if (kit::Debug()) ShowMessage("Sortiere Spalte iSpalte: " + IntToStr(k) + "\r\rZugehörige iID: " + IntToStr(k));
    // The direction travels as text: "-1" is descending, "0" ascending.
    GridFunktionen(20, k, oSortAbsteigend ? "-1" : "0", g);
    // With only the title row present there is no row 1 to select.
    if (g->RowCount > 1) g->Row = 1;
    g->Repaint();
  });
}

// ---- Hand-over ----

void TForm6::frm6_grdDatenDblClick(TObject*) {
  // The double click stands in for the button, so it is bound to the button being visible and
  // enabled. Row 0 is the title row.
  if (frm6_grdDaten->Row >= 1 && frm6_btnAnzeigen->Visible() && frm6_btnAnzeigen->Enabled())
    frm6_btnAnzeigenClick(frm6_btnAnzeigen);
}

// The dialog's Tag decides both the form of the text and where it goes. If the receiving form or
// host is absent, nothing is written, yet the dialog closes. Only a missing selection keeps it
// open.
void TForm6::frm6_btnAnzeigenClick(TObject*) {
  RunGuarded("TForm6::frm6_btnAnzeigenClick()", [&] {
    TStringGrid* g = frm6_grdDaten;
    if (g->Row < 1) {
      ShowMessage("Bitte markieren Sie erst einen Datensatz,\rbzw. führen Sie erst eine Suche aus.");
      return;
    }
    const String R = g->Cells[0][g->Row];
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    const String text = suche::Uebergabetext(Tag, R);
    SuchHost* h = Suchhost();
    switch (suche::Uebergabeziel(Tag)) {
      case suche::Ziel::Datensatzdialog:
        if (Form2) Form2->frm2_lblAdresse->Caption = text;
        break;
      case suche::Ziel::Patchdialog:
        // The form and its edit are found by these strings at run time, so a renamed control has
        // to be changed here and in kByName.
        if (auto* e = Element<TEdit>(Formular("Form13"), "frm13_edPanel_2")) e->Text = text;
        break;
      case suche::Ziel::Paneldaten:
        if (Form17) Form17->frm17_lblGeraetZ->Caption = text;
        break;
      case suche::Ziel::Zubehoer:
      case suche::Ziel::Bemerkung:
        // The host picks the label by number: 7 for Tag 101, 5 for the other Tags that lead here.
        if (TLabel* l = h ? h->SuchGeraetezuordnung(Tag == 101 ? 7 : 5) : nullptr) l->Caption = text;
        break;
      case suche::Ziel::Hauptfenster: {
        if (gesperrt_) gesperrt_->Enabled = true;
        const String name = DateiPipe(1, 1, R, "!!");
        TStringGrid* ziel = h ? h->SuchZielZeigen(iListenmodus) : nullptr;
        if (kit::Debug())
          ShowMessage("TForm6::frm6_btnAnzeigenClick\r\riForm/iListe/iAnz/oName: " + IntToStr(Tag) + "/" +
                      IntToStr(iListenmodus) + "/" + IntToStr(ziel ? ziel->RowCount : 0) + "/-1\r\rDatensatz:\r=> " +
                      name);
        if (ziel) {
          // The first row whose field 1 equals the name wins, even if the name occurs again.
          // Without a match the main grid keeps its row.
          for (int r = 1; r < ziel->RowCount; ++r) {
            if (PipeFieldView(ziel->CellView(0, r), 1, true) != name) continue;
            ziel->Row = r;
            // The main window's filter may have hidden the row: it gets its height back.
            ziel->RowHeights[r] = ziel->DefaultRowHeight;
            GridFunktionen(30, 0, "", ziel);
            break;
          }
        }
        break;
      }
    }
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    Close();
  });
  // If control comes back here after the block was left by an exception, the reset inside it was
  // skipped and this one ends the hourglass.
  Screen->Cursor = crDefault;
}

// ---- Table options and icons ----

void TForm6::frm6_clbOptionenClickCheck(TObject*) {
  // Tag 1 asks for the boxes to be filled from the settings, any other value means a click to be
  // stored. It is cleared at once so that the next click counts as one.
  TCheckListBox* l = frm6_clbOptionen;
  const int tag = l->Tag;
  l->Tag = 0;
  SuchHost* h = Suchhost();
  bool alle = h && h->Allgemeinoptionen().oExHTML_Alle;
  if (tag == 1) {
    OptionenZeigen(alle);
    return;
  }
  const bool anders = OptionenUebernehmen(alle);
  if (h) h->Allgemeinoptionen().oExHTML_Alle = alle;
  // The list is read again only if OptionenUebernehmen reported a change and a list is on show;
  // otherwise the repaint is enough.
  if (anders && oListenmodus) frm6_btnListeAktClick(frm6_btnListeAkt);
  frm6_grdDaten->Repaint();
}

void TForm6::frm6_imgOptionenClick(TObject*) {
  frm6_clbOptionen->Visible = !frm6_clbOptionen->Visible();
  if (frm6_clbOptionen->Visible()) frm6_clbOptionen->BringToFront();
}

void TForm6::frm6_imgExportClick(TObject*) {
  RunGuarded("TForm6::frm6_imgExportClick()", [&] {
    TStringGrid* g = frm6_grdDaten;
    // Collects the one-based numbers of the visible columns: with columns 0 and 2 of three visible
    // the result is "|1|3|".
    String spalten;
    for (int c = 0; c < g->ColCount; ++c)
      if (g->ColWidths[c] != 0) spalten += "|" + IntToStr(c + 1);
    if (!spalten.empty()) spalten += "|";
    SuchHost* h = Suchhost();
    // The column list goes along only with oExHTML_Alle set. Without it, or without a host,
    // Exportieren gets an empty list.
    if (!h || !h->Allgemeinoptionen().oExHTML_Alle) spalten.clear();
    if (kit::Debug()) ShowMessage("Exportiere Spalten zPara:\r\r=> " + spalten);
    Exportieren(1, 1, 0, "", spalten, g);
  });
}

void TForm6::frm6_imgEditorClick(TObject*) {
  RunGuarded("TForm6::frm6_imgEditorClick()", [&] { Exportieren(1, 20, 0, "", "", frm6_grdDaten); });
}

void TForm6::frm6_imgMarkiertenClick(TObject*) { GridFunktionen(30, 1, "", frm6_grdDaten); }

void TForm6::frm6_imgListeEndeClick(TObject*) { GridFunktionen(31, 1, "", frm6_grdDaten); }

void TForm6::frm6_imgSchereClick(TObject*) {
  AnzeigeLoeschen(oSortAbsteigend, {frm6_imgSchere, frm6_imgPersoenlich, frm6_imgMarkierten, frm6_imgListeEnde,
                                    frm6_imgEditor, frm6_imgExport});
}
