// The cell grid editor: one picture cell per grid cell of the open component, built from the
// working record's element list, with the rulers, the mouse (new, edit, remove, multiport
// placement), the layer filter and the zoom.
#include <algorithm>

#include "app/components/akintern.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akintern;

namespace {

// Shows the open component as a grid of pictures and turns clicks on them into element edits.
// frm33_btn3_AktuellClick reads the working record, builds a new grid model with its elements,
// places the pictures and moves the model into Raster before drawing. Zellen and Raster.Zellen run
// in parallel, row by row, and each picture carries its index in Tag, which is how the mouse
// handlers find the record. A zoom change moves the pictures and rulers without building anything
// new. EditorBauen creates the controls the other methods work on, so it has to come first.
void Knoepfe(TForm33* f, bool an) {
  f->frm33_btn1_AktPanel->Enabled = an;
  f->frm33_btn1_AktuellDB->Enabled = an;
  f->frm33_btn3_Aktuell->Enabled = an;
}

// The layer whose element a click or hover takes: layer 1 under filter 2; else layer 2, and under
// filter 0 layer 1 when the cell has no layer-2 element.
int GewaehlteEbene(const akomp::Zelle& z, int filter) {
  if (filter == 2) return 1;
  if (filter == 0 && z.Text2.empty()) return 1;
  // Filter 1 ends here even when layer 2 is empty, so a click then counts as one on an empty cell
  // although layer 1 may hold an element.
  return 2;
}

}  // namespace

// Deletes the pictures and resets the count kept in the Tag of the scroll box. Raster is left
// alone, so a caller that drops the grid as well has to clear it separately.
void TForm33::ZellenFreigeben() {
  for (auto i = Zellen.rbegin(); i != Zellen.rend(); ++i) delete *i;
  Zellen.clear();
  // The check allows a call while the scroll box does not exist.
  if (frm33_scr3_Editor) frm33_scr3_Editor->Tag = 0;
}

// Fits both rulers to the current zoom and to the size of the component. All ruler columns and
// rows are labelled each time; the outer width and height then cut off those beyond the component,
// with at most 50 slots on top and RowCount - 1 rows at the side.
void TForm33::LinealeAnlegen(int reihen, int spalten) {
  const int zb = iZoomB, zh = iZoomH;
  TStringGrid* o = frm33_grd3_Oben;
  TStringGrid* l = frm33_grd3_Links;
  const int kopf = l->ColWidths[0] + l->ColWidths[1] + 1;
  // Makes the head column about as wide as the left ruler plus its gap of 8, so that slot 1 starts
  // above the first cell column.
  o->ColWidths[0] = kopf + 8;
  for (int c = 1; c <= 50; ++c) {
    o->Cells[c][0] = IntToStr(c);
    // One pixel is left for the grid line, so a column advances by the same zb * 3 as a cell
    // picture. With zb 20 the column is 59 wide and the step is 60.
    o->ColWidths[c] = zb * 3 - 1;
  }
  o->Width = o->ColWidths[0] + zb * 3 * std::min(spalten, 50) + 2;
  l->RowHeights[0] = 4;
  for (int r = 1; r < l->RowCount; ++r) {
    l->RowHeights[r] = zh - 1;
    // Two grid rows make one height unit: rows 1 and 2 give HE 1, rows 3 and 4 give HE 2.
    l->Cells[0][r] = "HE " + IntToStr((r + 1) / 2);
    l->Cells[1][r] = IntToStr(r);
  }
  l->Top = o->Height();
  l->Height = 4 + zh * std::min(reihen, l->RowCount - 1) + 2;
}

// Rebuilds the whole editor view from the working record. The buttons are locked and the hourglass
// is shown meanwhile, so both early returns have to undo this themselves, just as the end of the
// method does.
void TForm33::frm33_btn3_AktuellClick(TObject*) {
  Screen->Cursor = crHourGlass;
  Knoepfe(this, false);
  try {
    frm33_btn3_Eintragen->Enabled = !frm33_lblKomponente->Caption().empty();
    const String satz = Arbeitssatz();
    const String he = FT(2, satz);
    frm33_lbl3_HE->Caption = he;
    frm33_lbl3_Slot->Caption = F(3, satz);
    // Leaves before Raster or Zellen is touched, so the grid shown so far stays usable.
    if (he.empty()) {
      ShowMessage("Keine Höhenangabe im Reiter 'Komponente' angegeben!?\r\rKomponente: " + F(1, satz));
      Knoepfe(this, true);
      Screen->Cursor = crDefault;
      return;
    }
    const int reihen = akomp::Reihen(he);
    const int spalten = akomp::Spalten(F(3, satz));
    // Replaces the raw field text with the column count actually used for the grid.
    frm33_lbl3_Slot->Caption = IntToStr(spalten);
    akomp::Gitter neu;
    String fehler;
    // Emptied before the new grid is tried. Until the new one is moved in, the mouse handlers find
    // no record for any picture and return, and after a failure the old records cannot be reached.
    Raster = akomp::Gitter{};
    if (!akomp::GitterAnlegen(reihen, spalten, neu, fehler)) {
      ZellenFreigeben();
      ShowMessage(fehler + "\r\rKomponente: " + F(1, satz));
      Knoepfe(this, true);
      Screen->Cursor = crDefault;
      return;
    }
    // Layer and zoom make sense just for a grid with at least one cell.
    const bool zellen = reihen >= 1 && spalten >= 1;
    frm33_cb3_Ebene->Enabled = zellen;
    frm33_trb3_ZoomB->Enabled = zellen;
    frm33_trb3_ZoomH->Enabled = zellen;
    LinealeAnlegen(reihen, spalten);
    frm33_scr3_Editor->Visible = false;

    // Origin of the cell area, to the right of the left ruler and below the top one.
    // frm33_tmr3_ZoomTimer computes the same two values, so a change has to be made in both
    // places.
    const int links = frm33_grd3_Links->Left() + frm33_grd3_Links->ColWidths[0] + frm33_grd3_Links->ColWidths[1] + 8;
    const int oben = frm33_grd3_Oben->Height() + 5;
    // A divider is not drawn but left free: the picture becomes one pixel smaller than its step
    // and the background shows through. With iZoomB 20 the step is 60 and the picture 59 wide with
    // vertical dividers, 60 without.
    const int breite = iZoomB * 3 - (oEditTrennV ? 1 : 0);
    const int hoehe = iZoomH - (oEditTrennH ? 1 : 0);
    BalkenAnzeige(0, reihen + 1, 5, "AK-Komponente vorbereiten");
    // A grid of the same size keeps its cells (an element change rebuilds the same component): only
    // their places and records are set again and every cell is drawn anew.
    const size_t anzahl = static_cast<size_t>(reihen * spalten);
    // Just the total counts here. 6 rows of 20 and 10 rows of 12 both give 120 cells and reuse the
    // pictures, which works because the loop below places each one again by its index.
    if (Zellen.size() != anzahl) {
      ZellenFreigeben();
      Zellen.reserve(anzahl);
      for (size_t i = 0; i < anzahl; ++i) {
        auto* img = new TImage(this);
        img->Parent = frm33_scr3_Editor;
        img->Stretch = true;
        // The index into Zellen and Raster.Zellen; ImageMouseDown and ImageMouseMove rely on it.
        img->Tag = static_cast<int>(i);
        img->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
          ImageMouseDown(s, b, sh, x, y);
        };
        img->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { ImageMouseMove(s, sh, x, y); };
        Zellen.push_back(img);
      }
    }
    for (int r = 1; r <= reihen; ++r) {
      BalkenAnzeige(1, r, 0, "");
      for (int c = 1; c <= spalten; ++c) {
        // Rows and columns count from 1, the index from 0. With 10 columns, row 2 and column 3
        // give 1 * 10 + 3 - 1 = 12.
        TImage* img = Zellen[static_cast<size_t>((r - 1) * spalten + c - 1)];
        img->SetBounds((c - 1) * iZoomB * 3 + links, (r - 1) * iZoomH + oben, breite, hoehe);
        img->ShowHint = Debug();
      }
    }
    BalkenAnzeige(2, 0, 0, "");
    frm33_scr3_Editor->Tag = static_cast<int>(Zellen.size());

    std::vector<String> eintraege;
    for (int i = 0; i < frm33_lb1_Komponenten->Items->Count; ++i)
      eintraege.push_back(frm33_lb1_Komponenten->Items->Strings[i]);
    BalkenAnzeige(0, static_cast<int>(eintraege.size()), 5, "AK-Komponente generieren");
    // Fills the local grid first, so an exception up to this point leaves Raster empty rather than
    // half filled.
    akomp::ElementeEintragen(neu, eintraege);
    BalkenAnzeige(2, 0, 0, "");
    Raster = std::move(neu);
    // Needs one record per picture in the same order, and must follow the move, since neu no
    // longer holds the cells.
    for (size_t i = 0; i < Zellen.size(); ++i) Zellen[i]->Hint = akomp::ZellSatz(Raster.Zellen[i]);

    // Drawing comes after Raster is complete, and the scroll box is shown last, so the pictures
    // are not seen moving into place.
    frm33_btn3_ZeichnenClick(nullptr);
    if (oEditSchau) frm33_btn5_AktuellClick(nullptr);
    frm33_scr3_Editor->Visible = true;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    // Ends the progress display, because the exception may have left either of the two loops that
    // use it.
    BalkenAnzeige(2, 0, 0, "");
    Application->MessageBox(e.what(), "TForm33::frm33_btn3_AktuellClick()", MB_OK | MB_ICONERROR);
  }
  Knoepfe(this, true);
  Screen->Cursor = crDefault;
}

// Translates a click into an element text and a purpose for ElementOeffnen: 1 is a new element, 2
// an existing one, 3 removal and 4 a new element of a multi type that follows an earlier one.
void TForm33::ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm33::ImageMouseDown()", [&] {
    // An open range list is finished through its own exit handler before another cell is taken.
    if (frm33_cb31_Bereiche->Visible()) frm33_cb31_BereicheExit(nullptr);
    const bool multi = frm33_chk31_MultiID->Checked();
    // ItemIndex is -1 without a selection; it then counts as the first scheme.
    const int schema = std::max(0, frm33_cb31_MultiID->ItemIndex());
    auto* img = static_cast<TImage*>(Sender);
    const size_t nr = static_cast<size_t>(img->Tag);
    // Covers the time in which Raster is empty or smaller than the set of pictures.
    if (nr >= Raster.Zellen.size()) return;
    const akomp::Zelle z = Raster.Zellen[nr];
    if (z.Spalte == 0 || z.Reihe == 0) return;
    const int filter = std::max(0, frm33_cb3_Ebene->ItemIndex());
    const int ebene = GewaehlteEbene(z, filter);
    String text = z.Text(ebene);
    // A text of a single character still counts as an empty cell.
    const bool leer = text.size() < 2;
    int ay = z.Reihe, ax = z.Spalte;
    if (!leer) {
      // The cell text separates its fields with a degree sign, while F reads fields separated by a
      // pipe.
      text = StringReplace(text, "°", "|", rfReplaceAll);
      // From here on ay and ax are the position stored in the element, which need not be the
      // clicked cell. The info label shows this position, whereas the X and Y labels keep the
      // clicked cell.
      akomp::Position(F(1, text), ay, ax);
      if (ay == 0 || ax == 0) return;
    }
    const String he = StringReplace(frm33_lbl3_HE->Caption(), ".", ",", rfReplaceAll);
    frm33_lbl31_Info->Caption = "Slot: " + IntToStr(ax) + "     HE: " + he + "     Reihe: " + IntToStr(ay);
    frm33_lbl31_X->Caption = IntToStr(z.Spalte);
    frm33_lbl31_Y->Caption = IntToStr(z.Reihe);
    if (Debug())
      ShowMessage("Zellen: " + IntToStr(frm33_scr3_Editor->Tag) + "\r\rEbene: " + IntToStr(ebene) + "\r\rElement:\r" +
                  text);
    int zweck;
    if (Button == mbLeft) {
      frm33_lbl31_Status->Caption = "Status: NEU";
      frm33_lbl31_Status->Color = clLime;
      frm33_lbl31_Status->Font->Color = clBlack;
      zweck = 2;
      if (leer) {
        zweck = 1;
        const auto& typen = akomp::ElementTypen();
        // Keeps the index within the 17 rows that EditorBauen gives the symbol grid, also when no
        // row is selected.
        const int zeile = std::clamp(frm33_grd3_Symbole->Row(), 0, 16);
        const akomp::ElementTyp& typ = typen[static_cast<size_t>(zeile)];
        text = akomp::NeuesElement(typ, ay, ax);
        const String letztes = zLetztesElement;
        if (akomp::IstPort(typ.Art) && !letztes.empty()) {
          // A further port takes these fields over from the last element, so a series of ports
          // need not be entered anew each time.
          for (int f : {3, 8, 9, 10}) text = DateiPipe(2, f, text, F(f, letztes));
          if (multi) {
            String weiter;
            // In multi mode the port ID in field 7 is counted on from the last element by the
            // chosen scheme.
            if (!akomp::PortIDWeiter(schema, F(7, letztes), weiter)) {
              ShowMessage(
                  "Die vorgegebene Port-ID kann so nicht hochgezählt werden.\r\r"
                  "Bitte ändern Sie den MultiPort-Modus im Porteingabedialog\rlinks unten.\r\r"
                  "Aktueller Port-ID\t: " +
                  F(7, letztes) + "\rAkt. MultiModus  \t: " + akomp::kSchemaText[schema]);
              // Forgetting the last element ends the series: the next click on an empty cell
              // starts without values taken over, instead of failing on the same ID again.
              zLetztesElement = "";
              frm33_grd3_Symbole->Invalidate();
              return;
            }
            text = DateiPipe(2, 7, text, weiter);
          }
        }
        // Must come after the fields are taken over, because it works out field 3 from the value
        // now in the text, the row of the new element and the number of rows.
        text = DateiPipe(2, 3, text, akomp::Zuordnung(F(3, text), ay, Raster.Reihen));
        // The first element of a multi type has no predecessor and is opened with purpose 1 like
        // other new ones.
        if (typ.Name.find(" Multi") != String::npos && !letztes.empty()) zweck = 4;
      } else {
        frm33_lbl31_Status->Caption = "Status: Vorhanden";
        frm33_lbl31_Status->Color = frm33_grd3_Symbole->FixedColor;
        frm33_lbl31_Status->Font->Color = clNavy;
      }
    } else if (Button == mbRight) {
      frm33_lbl31_Status->Caption = "Status: LÖSCHEN";
      frm33_lbl31_Status->Color = clRed;
      frm33_lbl31_Status->Font->Color = clWhite;
      zweck = 3;
    } else {
      return;
    }
    // There is nothing to remove in an empty cell. The position and status labels have been
    // updated by then.
    if (leer && zweck == 3) return;
    ElementOeffnen(text, zweck);
  });
}

void TForm33::ImageMouseMove(TObject* Sender, TShiftState, int, int) {
  RunGuarded("TForm33::ImageMouseMove()", [&] {
    auto* img = static_cast<TImage*>(Sender);
    const size_t nr = static_cast<size_t>(img->Tag);
    if (nr >= Raster.Zellen.size()) return;
    const akomp::Zelle& z = Raster.Zellen[nr];
    const int filter = std::max(0, frm33_cb3_Ebene->ItemIndex());
    String text;
    // Makes the same choice as GewaehlteEbene, so the labels describe the element a click would
    // open. Both have to be changed together.
    if (filter == 1)
      text = z.Text2;
    else if (filter == 2)
      text = z.Text1;
    else
      text = z.Text2.empty() ? z.Text1 : z.Text2;
    text = StringReplace(text, "°", "|", rfReplaceAll);
    frm33_lbl3_Range1->Caption = "Aktuell Zelle  X: " + IntToStr(z.Spalte);
    frm33_lbl3_Range2->Caption = "Aktuell Zelle  Y: " + IntToStr(z.Reihe);
    frm33_lbl3_aktSlot->Caption = F(4, text);
    frm33_lbl3_aktPanel->Caption = F(6, text);
    frm33_lbl3_aktID->Caption = F(7, text);
    if (Debug()) {
      Caption = img->Hint();
      frm33_stbStatus->SimpleText = img->Hint();
    }
  });
}

// Applies the layer filter to the symbol list and then to the drawing. Rows 0 to 2 hold the
// symbols of layer 1, the rest those of layer 2.
void TForm33::frm33_cb3_EbeneChange(TObject*) {
  const int i = std::max(0, frm33_cb3_Ebene->ItemIndex());
  iEbene = i;
  const TColor hg[3] = {clWhite, clSkyBlue, clMoneyGreen};
  const TColor fg[3] = {clBlack, clBlue, clGreen};
  frm33_cb3_Ebene->Color = hg[i];
  frm33_cb3_Ebene->Font->Color = fg[i];
  TStringGrid* p = frm33_grd3_Symbole;
  for (int r = 0; r < p->RowCount; ++r) {
    const bool blende = r <= 2;
    const bool weg = (i == 1 && blende) || (i == 2 && !blende);
    // A height of 0 hides the row but keeps its number, so the row still works as an index into
    // the element types. 25 is the default row height set in EditorBauen.
    p->RowHeights[r] = weg ? 0 : 25;
  }
  // A hidden symbol must not stay selected, or a click would place it. With filter 1 and row 1
  // selected, the selection moves to row 3, the first one visible.
  if (p->RowHeights[p->Row] == 0) p->Row = i == 2 ? 0 : 3;
  // A Tag of 1 skips the redraw once and is used up here, so the next change draws again.
  if (frm33_cb3_Ebene->Tag == 1) {
    frm33_cb3_Ebene->Tag = 0;
    return;
  }
  frm33_btn3_ZeichnenClick(nullptr);
}

// Stores the slider values at once but leaves the layout to the timer. Without a sender both
// sliders are read, which lets code apply both in one call.
void TForm33::frm33_trb3_ZoomChange(TObject* Sender) {
  if (oZoomLaeuft) return;
  if (Sender == frm33_trb3_ZoomB || !Sender) {
    iZoomB = frm33_trb3_ZoomB->Position;
    frm33_trb3_ZoomB->Hint = "Aktuelle Zellenbreite: " + IntToStr(iZoomB);
  }
  if (Sender == frm33_trb3_ZoomH || !Sender) {
    iZoomH = frm33_trb3_ZoomH->Position;
    frm33_trb3_ZoomH->Hint = "Aktuelle Zellenhöhe: " + IntToStr(iZoomH);
  }
  // Switching the timer off and on restarts its interval, so a dragged slider causes one layout
  // after the last move instead of one for each step.
  frm33_tmr3_Zoom->Enabled = false;
  frm33_tmr3_Zoom->Enabled = true;
}

void TForm33::frm33_tmr3_ZoomTimer(TObject*) {
  // Makes the timer fire once per zoom change.
  frm33_tmr3_Zoom->Enabled = false;
  RunGuarded("TForm33::frm33_tmr3_ZoomTimer()", [&] {
    // While this is set, frm33_trb3_ZoomChange returns at once and cannot restart the timer.
    oZoomLaeuft = true;
    LinealeAnlegen(Raster.Reihen, Raster.Spalten);
    const int links = frm33_grd3_Links->Left() + frm33_grd3_Links->ColWidths[0] + frm33_grd3_Links->ColWidths[1] + 8;
    const int oben = frm33_grd3_Oben->Height() + 5;
    // Bounded by both lists, since Raster can be empty while pictures still exist.
    for (size_t i = 0; i < Zellen.size() && i < Raster.Zellen.size(); ++i) {
      const akomp::Zelle& z = Raster.Zellen[i];
      Zellen[i]->SetBounds((z.Spalte - 1) * iZoomB * 3 + links, (z.Reihe - 1) * iZoomH + oben, iZoomB * 3 - 1,
                           iZoomH - 1);
    }
  });
  // Stands outside the guarded block, so an error handled there does not leave the sliders locked.
  oZoomLaeuft = false;
}

// Tab "Editor": layer and zoom, the element symbols, the cell area with its rulers and the position labels.
void TForm33::EditorBauen() {
  using namespace akbau;
  TTabSheet* e = frm33_tab3_Editor;
  frm33_cb3_Ebene = Neu<TComboBox>(this, e, "frm33_cb3_Ebene", 4, 4, 160, 21);
  frm33_cb3_Ebene->Style = csDropDownList;
  for (const char* t : {"0  Alle Ebenen", "1  Nur Ports/Slots", "2  Nur Blenden"}) frm33_cb3_Ebene->Items->Add(t);
  frm33_cb3_Ebene->ItemIndex = 0;
  frm33_cb3_Ebene->OnChange = [this](TObject* s) { frm33_cb3_EbeneChange(s); };
  // Iterates over the addresses of the two members, so the new sliders are stored in the form
  // itself. The handler is attached after Min and Max, so setting the range cannot start a zoom.
  for (TTrackBar** t : {&frm33_trb3_ZoomB, &frm33_trb3_ZoomH}) {
    const bool b = t == &frm33_trb3_ZoomB;
    *t = Neu<TTrackBar>(this, e, b ? "frm33_trb3_ZoomB" : "frm33_trb3_ZoomH", b ? 170 : 270, 2, 95, 24);
    (*t)->Min = 10;
    (*t)->Max = 30;
    (*t)->ShowHint = true;
    (*t)->OnChange = [this](TObject* s) { frm33_trb3_ZoomChange(s); };
  }
  frm33_btn3_Aktuell = Knopf(this, e, "frm33_btn3_Aktuell", "Anzeige a&ktualisieren", 370, 2, 140);
  frm33_btn3_Aktuell->OnClick = [this](TObject* s) { frm33_btn3_AktuellClick(s); };
  frm33_btn3_Eintragen = Knopf(this, e, "frm33_btn3_Eintragen", "Eintragen", 515, 2, 80);
  frm33_btn3_Eintragen->OnClick = [this](TObject* s) { frm33_btn3_EintragenClick(s); };
  frm33_btn3_Verwerfen = Knopf(this, e, "frm33_btn3_Verwerfen", "Änderungen verwerfen", 600, 2, 135);
  frm33_btn3_Verwerfen->OnClick = [this](TObject* s) { frm33_btn3_VerwerfenClick(s); };
  frm33_btn3_Zeichnen = Knopf(this, e, "frm33_btn3_Zeichnen", "Zeichnen", 600, 28, 70);
  frm33_btn3_Zeichnen->OnClick = [this](TObject* s) { frm33_btn3_ZeichnenClick(s); };
  // Stays invisible; its click handler serves as the redraw routine that other methods call
  // directly.
  frm33_btn3_Zeichnen->Visible = false;
  frm33_img3_Optionen = kit::NeuesSymbol(this, e, "frm33_img3_Optionen", 740, 6, 91, "Optionen einstellen");
  frm33_img3_Info = kit::NeuesSymbol(this, e, "frm33_img3_Info", 758, 6, 81, "Informationen");
  frm33_img3_Info->OnClick = [this](TObject* s) { frm33_img3_InfoClick(s); };
  frm33_img3_Hilfe = kit::NeuesSymbol(this, e, "frm33_img3_Hilfe", 776, 6, 58, "Aktuelle Hilfe");
  // The order of the entries is fixed by frm33_chk3_PanelOptsClickCheck, which passes its flags in
  // the same sequence, including a dummy for the separator.
  frm33_chk3_PanelOpts =
      NeuOptionen(this, e, "frm33_chk3_PanelOpts",
                  {"Ports nummerieren", "-", "Portinformationen (Text)", "Leere Zellen mit Koordinaten",
                   "HE unterschiedlich färben", "Horizontale Trennlinien", "Vertikale Trennlinien"},
                  560, 26, 220);
  frm33_chk3_PanelOpts->OnClickCheck = [this](TObject* s) { frm33_chk3_PanelOptsClickCheck(s); };
  frm33_img3_Optionen->OnClick = [this](TObject*) { frm33_chk3_PanelOpts->Visible = !frm33_chk3_PanelOpts->Visible(); };

  frm33_imgSymbole = new TImageList(25, 25);
  frm33_grd3_Symbole = NeuGrid(this, e, "frm33_grd3_Symbole", 4, 17, 4, 32, 165, 355);
  frm33_grd3_Symbole->FixedRows = 0;
  frm33_grd3_Symbole->FixedCols = 0;
  frm33_grd3_Symbole->DefaultRowHeight = 25;
  frm33_grd3_Symbole->DefaultDrawing = false;
  frm33_grd3_Symbole->Options = frm33_grd3_Symbole->Options << goRowSelect;
  frm33_grd3_Symbole->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm33_grd3_SymboleDrawCell(s, c, r, rc, st);
  };
  frm33_grd3_Symbole->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm33_grd3_SymboleSelectCell(s, c, r, ok);
  };
  SymboleAnlegen();

  frm33_scr3_Editor = Neu<TScrollBox>(this, e, "frm33_scr3_Editor", 175, 32, 615, 440);
  frm33_scr3_Editor->Color = clWhite;
  // The rulers: one header row of slot numbers, two header columns of height units and rows.
  frm33_grd3_Oben = NeuGrid(this, frm33_scr3_Editor, "frm33_grd3_Oben", 51, 1, 2, 0, 600, 18);
  // Both rulers are children of the scroll box, like the cell pictures. The row count includes the
  // narrow row 0, which leaves 31 rows for numbering.
  frm33_grd3_Links = NeuGrid(this, frm33_scr3_Editor, "frm33_grd3_Links", 2, 32, 2, 18, 61, 400);
  for (TStringGrid* g : {frm33_grd3_Oben, frm33_grd3_Links}) {
    g->FixedRows = 0;
    g->FixedCols = 0;
    g->ScrollBars = ssNone;
    g->Color = clCream;
    g->Font->Name = "Arial";
    g->Font->Size = 7;
    g->DefaultDrawing = false;
    g->OnDrawCell = [g](TObject*, int c, int r, TRect& rc, TGridDrawState) {
      TextZelle(g->Canvas, rc, g->Cells[c][r], g->Color == clCream ? clNavy : clGray, g->Color);
    };
  }
  frm33_grd3_Oben->DefaultRowHeight = 17;
  // These widths fix the left edge of the cells: with the ruler at 2, it is 2 + 40 + 20 + 8 = 70.
  frm33_grd3_Links->ColWidths[0] = 40;
  frm33_grd3_Links->ColWidths[1] = 20;

  struct L {
    // Address of the form's member, through which the loop below stores the created label.
    TLabel** ziel;
    const char* name;
    const char* text;
    int x, y, w;
  };
  const L labels[] = {
      {&frm33_lbl3_10, "frm33_lbl3_10", "HE:", 4, 442, 30},
      {&frm33_lbl3_HE, "frm33_lbl3_HE", "0", 40, 442, 40},
      {&frm33_lbl3_30, "frm33_lbl3_30", "", 85, 442, 60},
      {&frm33_lbl3_11, "frm33_lbl3_11", "Slots:", 4, 460, 30},
      {&frm33_lbl3_Slot, "frm33_lbl3_Slot", "0", 40, 460, 40},
      {&frm33_lbl3_15, "frm33_lbl3_15", "", 4, 508, 0},
      {&frm33_lbl3_Range1, "frm33_lbl3_Range1", "Aktuell Zelle  X:", 4, 508, 160},
      {&frm33_lbl3_16, "frm33_lbl3_16", "", 4, 526, 0},
      {&frm33_lbl3_Range2, "frm33_lbl3_Range2", "Aktuell Zelle  Y:", 175, 526, 110},
      {&frm33_lbl3_20, "frm33_lbl3_20", "Aktuell   Typ:", 290, 526, 70},
      {&frm33_lbl3_aktSlot, "frm33_lbl3_aktSlot", "", 362, 526, 90},
      {&frm33_lbl3_21, "frm33_lbl3_21", "Name:", 455, 526, 35},
      {&frm33_lbl3_aktPanel, "frm33_lbl3_aktPanel", "", 492, 526, 130},
      {&frm33_lbl3_22, "frm33_lbl3_22", "Port-ID:", 625, 526, 45},
      {&frm33_lbl3_aktID, "frm33_lbl3_aktID", "", 672, 526, 110},
      {&frm33_lbl3_BeModus, "frm33_lbl3_BeModus", "Beobachtermodus aktiv", 4, 480, 150},
  };
  for (const L& l : labels) *l.ziel = Label(this, e, l.name, l.text, l.x, l.y, l.w);
  frm33_lbl3_BeModus->Font->Color = clRed;
  frm33_lbl3_BeModus->Visible = false;
}
