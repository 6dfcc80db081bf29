// The panel previews of a component: one rack-grid row with a pseudo panel entry that the rack
// drawing engine draws as the component - the loaded record on the tab "Auswahl", the working
// record with its unsaved changes on the tab "Vorschau" - and the drawing option lists.
#include <algorithm>
#include <cmath>

#include "app/components/akintern.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/state/racks.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akintern;

// Turns a component record into the single data row of a preview grid and scales that row with a
// slider. The update buttons of the two tabs differ in the record, the grid and the slider they
// pass to VorschauFuellen, which writes row 4 and then lets VorschauHoehe derive its height from
// column 2 of that same row. The slider handlers call VorschauHoehe alone, so moving a slider
// rescales the row already there without reading a record. VorschauBauen has to run before the
// previews are used, because it gives both grids the handler that paints them.
void TForm33::VorschauFuellen(TStringGrid* g, const String& satz, TTrackBar* hoehe) {
  const String n = FT(1, satz), h = FT(2, satz);
  // Hidden until the row and its height are complete, so no half-filled state is painted.
  g->Visible = false;
  g->Cells[1][1] = " " + h;
  g->Cells[7][2] = " " + n;
  const String typ = "Aktive_Komponenten_" + h + "HE";
  const String ref = "AK = Komp_" + h + "HE_" + n;
  // The array index is the grid column. Column 2 must keep the plain height, because VorschauHoehe
  // reads it back from there.
  const String zeile[15] = {"001", "001", h, "0", typ, "AK1", "", "", ref, "", n, "AK = " + n, "", "", "0x00E0E0E0"};
  for (int c = 0; c < 15; ++c) g->Cells[c][4] = zeile[c];
  // Has to follow the loop: it replaces the short text just written to column 11 with the full
  // pipe-separated entry, built from the same typ, ref and name as the single columns.
  g->Cells[11][4] = "|001|01|0|" + typ + "|AK1|||" + ref + "||0x00E0E0E0||" + n + "|" + n + "|||||";
  Application->ProcessMessages();
  VorschauHoehe(g, hoehe->Position);
  g->Visible = true;
  g->Invalidate();
}

void TForm33::VorschauHoehe(TStringGrid* g, int wert) {
  const String he = Trim(String(g->Cells[2][4]));
  // An empty height means the row has not been filled yet. Nothing is lost by returning, since
  // VorschauFuellen takes the slider position itself when it fills the row.
  if (he.empty()) return;
  // Counts half height units, cut to a whole number and never below 1, so the row cannot vanish. A
  // height of 2.5 gives 5 rows, and with wert 18 the grid row becomes 90 pixels high; a height of
  // 0.25 gives 0.5, cut to 0 and raised to 1.
  const int reihen = std::max(static_cast<int>(std::trunc(akomp::HEZahl(he) * 2)), 1);
  g->RowHeights[4] = reihen * wert;
}

void TForm33::frm33_btn1_AktPanelClick(TObject*) {
  RunGuarded("TForm33::frm33_btn1_AktPanelClick()", [&] {
    if (frm33_lblKomponente->Caption().empty()) {
      // The hint appears just when the form is active; a call made while it is not active ends
      // silently.
      if (Active) ShowMessage("Bitte markieren Sie erst eine Komponente im Reiter 'Auswahl'.");
      return;
    }
    const String satz = frm33_lbl2_Daten->Caption();
    if (Debug()) ShowMessage("AK_Editor::frm33_btn1_AktPanel\r\rKomponente zData:\r" + satz);
    VorschauFuellen(frm33_grd1_Panel, satz, frm33_trb1_Hoehe);
  });
}

void TForm33::frm33_btn5_AktuellClick(TObject*) {
  RunGuarded("TForm33::frm33_btn5_AktuellClick()", [&] {
    const String satz = Arbeitssatz();
    if (Debug()) ShowMessage("AK_Editor::frm33_btn1_AktPanel\r\rReiter Vorschau - Komponente zData:\r" + satz);
    VorschauFuellen(frm33_grd5_Vorschau, satz, frm33_trb5_Zoom);
  });
}

void TForm33::frm33_trb1_HoeheChange(TObject*) {
  try {
    iPanelHoehe = frm33_trb1_Hoehe->Position;
    frm33_trb1_Hoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iPanelHoehe);
    VorschauHoehe(frm33_grd1_Panel, iPanelHoehe);
  } catch (const vcl::EHeadlessScript&) {
    // Hands this exception on to the caller, while the handler below absorbs the other standard
    // exceptions.
    throw;
  } catch (const std::exception&) {
    // The preview keeps its height; the bar of the tab "Auswahl" reports nothing.
  }
}

void TForm33::frm33_trb5_ZoomChange(TObject*) {
  RunGuarded("TForm33::frm33_trb5_ZoomChange()", [&] {
    iZoomV = frm33_trb5_Zoom->Position;
    frm33_trb5_Zoom->Hint = "Aktuelle Panelhöhe: " + IntToStr(iZoomV);
    VorschauHoehe(frm33_grd5_Vorschau, iZoomV);
  });
}

void TForm33::frm33_chk1_PanelOptsClickCheck(TObject*) {
  KomponentenHost* host = Komponentenhost();
  if (!host) return;
  // A reference into the host's drawing options, so OptionenHaken changes the host's value
  // directly and the other option list can be set from it afterwards.
  bool& nummern = host->AKZeichenoptionen().oNummern;
  if (!OptionenHaken(frm33_chk1_PanelOpts, {&nummern})) return;
  frm33_chk3_PanelOpts->Checked[1] = nummern;
  frm33_grd1_Panel->Invalidate();
}

void TForm33::frm33_chk3_PanelOptsClickCheck(TObject*) {
  KomponentenHost* host = Komponentenhost();
  if (!host) return;
  bool& nummern = host->AKZeichenoptionen().oNummern;
  // The values before the change, compared further down to see whether a divider was switched.
  const bool trennH = oEditTrennH, trennV = oEditTrennV;
  bool trenner = false;  // item 2 is the separator "-", always unchecked
  if (!OptionenHaken(frm33_chk3_PanelOpts,
                     {&nummern, &trenner, &oEditPText, &oEditKoord, &oEditFarbe, &oEditTrennH, &oEditTrennV}))
    return;
  frm33_chk3_PanelOpts->Checked[2] = false;
  frm33_chk1_PanelOpts->Checked[1] = nummern;
  // Dividers take a pixel from the cell pictures, so switching one needs the rebuild that sets the
  // cell bounds again. For the other options a redraw is enough.
  if (trennH == oEditTrennH && trennV == oEditTrennV) {
    frm33_btn3_ZeichnenClick(nullptr);
  } else {
    frm33_lbl3_HE->Caption = "0";
    frm33_btn3_AktuellClick(nullptr);
  }
}

void TForm33::frm33_chk5_VorschauClick(TObject*) {
  oEditSchau = frm33_chk5_Vorschau->Checked();
  // A Tag other than 0 lets code set the check box without a refresh; the option is stored either
  // way. While it is on, each successful rebuild of the cell grid refreshes the preview too.
  if (oEditSchau && frm33_chk5_Vorschau->Tag == 0) frm33_btn5_AktuellClick(nullptr);
}

void TForm33::frm33_lb1_KomponentenDblClick(TObject*) {
  Exportieren(6, 20, 0, "Pseudo Paneldaten", "", frm33_lb1_Komponenten);
}

// Tab "Vorschau", and the rack grid look of both previews.
void TForm33::VorschauBauen() {
  using namespace akbau;
  TTabSheet* v = frm33_tab5_Vorschau;
  frm33_btn5_Aktuell = Knopf(this, v, "frm33_btn5_Aktuell", "A&ktualisieren", 8, 6, 110);
  frm33_btn5_Aktuell->OnClick = [this](TObject* s) { frm33_btn5_AktuellClick(s); };
  frm33_trb5_Zoom = NeuHoehe(this, v, "frm33_trb5_Zoom", 130, 6, [this](TObject* s) { frm33_trb5_ZoomChange(s); });
  frm33_chk5_Vorschau = Neu<TCheckBox>(this, v, "frm33_chk5_Vorschau", 300, 10, 160, 18);
  frm33_chk5_Vorschau->Caption = "A&utom. aktualisieren";
  frm33_chk5_Vorschau->OnClick = [this](TObject* s) { frm33_chk5_VorschauClick(s); };
  frm33_grd5_Vorschau = NeuGrid(this, v, "frm33_grd5_Vorschau", 15, 5, 8, 40, 765, 440);

  // The previews are rack grids drawn by the rack drawing engine.
  for (TStringGrid* g : {frm33_grd1_Panel, frm33_grd5_Vorschau}) {
    // This loop also sets up frm33_grd1_Panel, which is not created here and therefore has to
    // exist before this method runs.
    g->FixedRows = 1;
    g->FixedCols = 1;
    g->DefaultColWidth = 60;
    g->DefaultRowHeight = 18;
    // With default drawing off, the cell content comes from the OnDrawCell handler below.
    g->DefaultDrawing = false;
    g->GridLineWidth = 0;
    g->FixedColor = farbe::kHellblau;
    g->Options = g->Options << goColSizing;
    // Captures the grid pointer by value, so each handler keeps its own grid after the loop
    // variable is gone.
    g->OnDrawCell = [g](TObject*, int c, int r, TRect& rc, TGridDrawState st) {
      GridZeichnen("", c, r, rc.Left, rc.Top, rc.Right, rc.Bottom, st.Contains(gdSelected), g);
    };
  }
}
