// The rack group window's rack views: the single rack view and the group view built at run time
// (one rack grid, caption and menu icon per rack), the port lists, the patch cable marker, the
// parallel scrolling, the cell drawing, the clicks by column, the device under the pointer, the
// trackbars and the floor alignment.
#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/oeffner.h"
#include "app/objects/schrankinhalt.h"
#include "app/objects/schrankprogramm.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankgruppe/schrankgruppeintern.h"
#include "app/reports/dokumentvorlagen.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

using namespace velorin6;
using namespace akbau;
using editor14::Hauptfenster;
using editor14::Schrankoptionen;

namespace {

// Column widths from a layout pipe record (column c takes field c + 1).
void Breiten(TStringGrid* g, const String& layout) {
  // A field that is missing or not a number gives width 0, which hides the column, so a layout
  // record may be shorter than the grid has columns.
  for (int c = 0; c < g->ColCount; ++c) g->ColWidths[c] = StrToIntDef(DateiPipe(1, c + 1, layout, "!!"), 0);
}

}  // namespace

void TForm27::AnsichtSeiteBauen() {
  // Wraps a member handler as an event closure. Both this and the member pointer are captured by
  // value, so the closure stays valid after the page has been built.
  auto klick = [this](void (TForm27::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TTabSheet* t = frm27_tabAnsicht;
  frm27_lbl2_Geraet = Label(this, t, "frm27_lbl2_Geraet", gruppe27::kGeraetText, 8, 8, 320);
  frm27_lbl2_Geraet->AutoSize = false;
  frm27_lbl2_Geraet->Width = 330;
  frm27_lbl2_Geraet->Cursor = crHandPoint;
  frm27_lbl2_Geraet->ShowHint = true;
  frm27_lbl2_Geraet->OnClick = klick(&TForm27::frm27_img2_RecordsClick);
  frm27_lbl_Tab2 = Label(this, t, "frm27_lbl_Tab2", "", 330, 8, 10);
  frm27_lbl_Tab2->Visible = false;
  const struct {
    TImage** bild;
    const char* name;
    int symbol;
    const char* hint;
  } bilder[] = {
      {&frm27_img2_Funktionen, "frm27_img2_Funktionen", 57, "Funktionen"},
      {&frm27_img2_ZoomP, "frm27_img2_ZoomP", 41, "Zoom Plus"},
      {&frm27_img2_ZoomM, "frm27_img2_ZoomM", 40, "Zoom Minus"},
      {&frm27_img2_Records, "frm27_img2_Records", 3, "Gerätedaten"},
      {&frm27_img2_Optionen, "frm27_img2_Optionen", 91, "Optionen einstellen"},
      {&frm27_img2_Hilfe, "frm27_img2_Hilfe", 58, "Aktuelle Hilfe"},
  };
  int x = 360;
  // The six pictures sit 20 pixels apart, at x = 360 to 460, which leaves room before the preview
  // check box at 500. A seventh would land at 480 and just fit.
  for (const auto& b : bilder) {
    *b.bild = kit::NeuesSymbol(this, t, b.name, x, 6, b.symbol, b.hint);
    x += 20;
  }
  frm27_img2_Funktionen->OnClick = [this](TObject* s) { FunktionenClick(0, s); };
  frm27_img2_ZoomP->OnClick = klick(&TForm27::frm27_img2_ZoomPClick);
  // Both zoom pictures run one handler. The Tag has to be set on the plus picture before the call,
  // because it is the only thing that tells this call from a plain plus click.
  frm27_img2_ZoomM->OnClick = [this](TObject*) {
    frm27_img2_ZoomP->Tag = 1;
    frm27_img2_ZoomPClick(frm27_img2_ZoomP);
  };
  frm27_img2_Records->OnClick = klick(&TForm27::frm27_img2_RecordsClick);
  // The option list lies over the right part of the grid (both start at y = 32), so it has to be
  // raised each time it is shown or the grid could cover it.
  frm27_img2_Optionen->OnClick = [this](TObject*) {
    frm27_chk2_SchrankOpts->Visible = !frm27_chk2_SchrankOpts->Visible();
    if (frm27_chk2_SchrankOpts->Visible()) frm27_chk2_SchrankOpts->BringToFront();
  };
  frm27_img2_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Schrankgruppe - Ansicht", ""); };
  frm27_chk2_Vorschau = Neu<TCheckBox>(this, t, "frm27_chk2_Vorschau", 500, 8, 110, 17);
  frm27_chk2_Vorschau->Caption = "Vorschau aktiv";
  frm27_chk2_Vorschau->Checked = true;
  frm27_btn2_SchrVorsch = Knopf(this, t, "frm27_btn2_SchrVorsch", "A&ktualisieren", 620, 4, 100);
  frm27_btn2_SchrVorsch->OnClick = klick(&TForm27::frm27_btn2_SchrVorschClick);
  frm27_btn2_Geraete = Knopf(this, t, "frm27_btn2_Geraete", "Gerätedaten holen", 730, 4, 110);
  frm27_btn2_Geraete->Visible = false;
  frm27_btn2_Geraete->OnClick = klick(&TForm27::frm27_btn2_GeraeteClick);

  frm27_grd2_Schrank = Gitter(this, t, "frm27_grd2_Schrank", 15, 10, 8, 32, 820, 320);
  frm27_grd2_Schrank->FixedCols = 1;
  frm27_grd2_Schrank->FixedRows = 1;
  // The empty option set turns off grid lines, cell editing and range selection; what appears in
  // the cells is left to GridDrawCell.
  frm27_grd2_Schrank->Options = TGridOptions{};
  frm27_grd2_Schrank->Font->Name = "Small Fonts";
  frm27_grd2_Schrank->Font->Height = -8;
  frm27_grd2_Schrank->Font->Color = clNavy;
  frm27_grd2_Schrank->FixedColor = farbe::kHellblau;
  frm27_grd2_Schrank->OnDrawCell = [this](TObject* s, int c, int r, TRect& re, TGridDrawState st) {
    GridDrawCell(s, c, r, re, st);
  };
  frm27_grd2_Schrank->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm27_grd2_SchrankMouseDown(s, b, sh, x, y);
  };
  frm27_grd2_Schrank->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { GridMouseMove(s, sh, x, y); };
  // Item 0 is a heading inside the list, so the first real option has index 1. The order of the
  // strings fixes the indexes, so inserting an entry in the middle shifts those after it.
  frm27_chk2_SchrankOpts = Neu<TCheckListBox>(this, t, "frm27_chk2_SchrankOpts", 560, 32, 230, 130);
  for (const char* s : {"     Optionen:", "Belegte Ports einfärben", "Ports nummerieren", "Patchkabel einzeichnen",
                        "Schrankhintergrund einfärben", "AK-Komponenten zeichnen", "Ports mit Gerätenamen",
                        "Mit Maus Portinfo anzeigen"})
    frm27_chk2_SchrankOpts->Items->Add(s);
  frm27_chk2_SchrankOpts->Visible = false;
  frm27_chk2_SchrankOpts->OnClickCheck = klick(&TForm27::frm27_chk2_SchrankOptsClickCheck);
}

void TForm27::RaumSeiteBauen() {
  auto klick = [this](void (TForm27::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TTabSheet* t = frm27_tabRaum;
  frm27_lbl7_Geraet = Label(this, t, "frm27_lbl7_Geraet", gruppe27::kGeraetText, 8, 8, 320);
  frm27_lbl7_Geraet->AutoSize = false;
  frm27_lbl7_Geraet->Width = 330;
  frm27_lbl7_Geraet->Cursor = crHandPoint;
  frm27_lbl7_Geraet->ShowHint = true;
  frm27_lbl7_Geraet->OnClick = [this](TObject*) {
    // The group page borrows the records picture of the single view. Tag 1, set before the call,
    // marks the request as coming from the group page.
    frm27_img2_Records->Tag = 1;
    frm27_img2_RecordsClick(frm27_img2_Records);
  };
  frm27_img7_Funktionen = kit::NeuesSymbol(this, t, "frm27_img7_Funktionen", 340, 6, 57, "Funktionen");
  frm27_img7_Funktionen->OnClick = [this](TObject* s) { FunktionenClick(3, s); };
  frm27_img7_Records = kit::NeuesSymbol(this, t, "frm27_img7_Records", 360, 6, 3, "Gerätedaten");
  // Copies the label's closure, so the label's OnClick must be assigned before this line.
  frm27_img7_Records->OnClick = frm27_lbl7_Geraet->OnClick;
  frm27_img7_Optionen = kit::NeuesSymbol(this, t, "frm27_img7_Optionen", 380, 6, 91, "Optionen einstellen");
  frm27_img7_Optionen->OnClick = [this](TObject*) {
    frm27_chk7_SchrankOpts->Visible = !frm27_chk7_SchrankOpts->Visible();
    if (frm27_chk7_SchrankOpts->Visible()) frm27_chk7_SchrankOpts->BringToFront();
  };
  frm27_img7_Hilfe = kit::NeuesSymbol(this, t, "frm27_img7_Hilfe", 400, 6, 58, "Aktuelle Hilfe");
  frm27_img7_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Schrankgruppe - Ansicht Gruppe", ""); };
  Label(this, t, "frm27_lbl7_Breite", "Breite:", 430, 8, 40);
  frm27_trb7_Breite = Neu<TTrackBar>(this, t, "frm27_trb7_Breite", 470, 2, 130, 24);
  frm27_trb7_Breite->Min = 300;
  frm27_trb7_Breite->Max = 1500;
  frm27_trb7_Breite->ShowHint = true;
  // Attached only after Min and Max are set, so a position change caused by setting the range
  // cannot reach the handler and overwrite the stored width in e_.
  frm27_trb7_Breite->OnChange = klick(&TForm27::frm27_trb7_BreiteChange);
  Label(this, t, "frm27_lbl7_Hoehe", "Höhe:", 610, 8, 35);
  frm27_trb7_Hoehe = Neu<TTrackBar>(this, t, "frm27_trb7_Hoehe", 645, 2, 110, 24);
  frm27_trb7_Hoehe->Min = 5;
  frm27_trb7_Hoehe->Max = 50;
  frm27_trb7_Hoehe->ShowHint = true;
  frm27_trb7_Hoehe->OnChange = klick(&TForm27::frm27_trb7_HoeheChange);
  frm27_btn7_Aktuell = Knopf(this, t, "frm27_btn7_Aktuell", "Aktualisieren", 765, 4, 95);
  frm27_btn7_Aktuell->OnClick = klick(&TForm27::frm27_btn7_AktuellClick);
  // This hidden button and frm27_btn7_Grid below serve as parameter carriers: the Tag holds the
  // view number that the click handler works on, and code sets it before calling or relying on the
  // handler.
  frm27_btn7_Geraete = Knopf(this, t, "frm27_btn7_Geraete", "Gerätedaten holen", 765, 30, 95);
  frm27_btn7_Geraete->Visible = false;
  frm27_btn7_Geraete->OnClick = klick(&TForm27::frm27_btn7_GeraeteClick);
  frm27_btn7_Grid = Knopf(this, t, "frm27_btn7_Grid", "TopLeftChanged()", 765, 30, 95);
  frm27_btn7_Grid->Visible = false;
  frm27_btn7_Grid->OnClick = klick(&TForm27::frm27_btn7_GridClick);
  // Invisible, but it holds the group view's selection: Caption is the marked rack's name and Tag
  // its view number, both written by Markieren.
  frm27_lbl7_Schrank = Label(this, t, "frm27_lbl7_Schrank", "", 8, 0, 10);
  frm27_lbl7_Schrank->Visible = false;
  frm27_lbl_Tab6 = Label(this, t, "frm27_lbl_Tab6", "", 330, 8, 8);
  frm27_lbl_Tab6->Visible = false;
  frm27_scr7_Box = Neu<TScrollBox>(this, t, "frm27_scr7_Box", 8, 32, 840, 330);
  frm27_scr7_Box->Color = clWhite;
  // This list has more entries than the one on the single view page and a different order, so an
  // index from one list must not be used for the other. "Ports mit Gerätenamen" is item 6 there
  // and item 9 here.
  frm27_chk7_SchrankOpts = Neu<TCheckListBox>(this, t, "frm27_chk7_SchrankOpts", 560, 32, 230, 180);
  for (const char* s :
       {"     Optionen:", "Belegte Ports einfärben", "Ports nummerieren", "Patchkabel einzeichnen",
        "Schrankhintergrund einfärben", "AK-Komponenten zeichnen", "Paralleles Scrolling", "Nur Spalte Schrankansicht",
        "Schränke auf Bodenniveau", "Ports mit Gerätenamen", "Mit Maus Portinfo anzeigen"})
    frm27_chk7_SchrankOpts->Items->Add(s);
  frm27_chk7_SchrankOpts->Visible = false;
  frm27_chk7_SchrankOpts->OnClickCheck = klick(&TForm27::frm27_chk7_SchrankOptsClickCheck);
}

// ---- Group view ----

void TForm27::AnsichtenFreigeben() {
  // The four vectors are filled together in AnsichtBauen, so the number of grids is a valid bound
  // for all of them. Freeing the old components also releases their names, which the next build
  // uses again under the same owner.
  for (size_t i = 0; i < frm27_grdAnsicht.size(); ++i) {
    frm27_grdAnsicht[i]->Free();
    frm27_lblAnsicht[i]->Free();
    frm27_lblIndex[i]->Free();
    frm27_imgMenue[i]->Free();
  }
  frm27_grdAnsicht.clear();
  frm27_lblAnsicht.clear();
  frm27_lblIndex.clear();
  frm27_imgMenue.clear();
  // The vectors and this count must change together: the handlers check a view number against the
  // count before they index the vectors.
  frm27_tabRaum->Tag = 0;
}

void TForm27::SchrankZeichnenHier(const String& satz, TStringGrid* g) {
  // This must stay a named local. It lives until the function ends and so covers the drawing call,
  // which then works with the group view's panel height in the shared rack option; a temporary
  // would be gone before SchrankZeichnen runs.
  schrankstreifen::Solange<int> hoehe(Schrankoptionen().iHEHoehe, e_.iGrPanelHoehe);
  SchrankZeichnen(1, satz, g);
}

// Builds the controls of view i (counted from 1), adds them to the vectors and then draws the
// rack. Views must be built in the order 1, 2, 3, because the other methods find view i at index i
// - 1.
void TForm27::AnsichtBauen(int i, const String& satz, TBitmap* icon, int hoehe, const String& ports) {
  // Views stand side by side without a gap: with a width of 400, view 1 starts at 3, view 2 at 403
  // and view 3 at 803.
  const int x = (i - 1) * e_.iGrBreite + 3;
  // The view number becomes part of the component names, and GridMouseDown and LabelClick read it
  // back from there. Changing the naming here breaks the link from a click to its view.
  const String nr = schrankstreifen::Name("", i);
  const String name = DateiPipe(1, 1, satz, "!!");
  auto* g = Neu<TStringGrid>(this, frm27_scr7_Box, String("frm27_grd7_Schrank" + nr).c_str(), x, 30, e_.iGrBreite,
                             hoehe - 255);
  g->ColCount = 15;
  g->RowCount = 10;
  g->FixedCols = 1;
  g->FixedRows = 1;
  g->FixedColor = farbe::kHellblau;
  g->Color = clWhite;
  g->BorderStyle = bsNone;
  g->Options = TGridOptions{};
  g->DefaultDrawing = true;
  g->ScrollBars = ssHorizontal;
  g->Font->Name = "Small Fonts";
  g->Font->Color = clNavy;
  g->Font->Height = -8;
  // The Hint is used as storage for the rack's port list, not as help text, so it pops up only in
  // debug mode.
  g->ShowHint = kit::Debug();
  g->Hint = ports;
  g->DefaultRowHeight = 18;
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& re, TGridDrawState st) { GridDrawCell(s, c, r, re, st); };
  g->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int xx, int y) {
    GridMouseDown(s, b, sh, xx, y);
  };
  g->OnMouseMove = [this](TObject* s, TShiftState sh, int xx, int y) { GridMouseMove(s, sh, xx, y); };
  g->OnTopLeftChanged = [this](TObject* s) { GridTopLeftChangedS(s); };
  for (int c = 0; c < 15; ++c) g->Cells[c][0] = DateiPipe(1, c + 1, gruppe27::kTitel, "!!");
  Breiten(g, e_.oGrNurSchrank ? gruppe27::kSpaltenNurSchrank : gruppe27::kSpalten);
  // Must follow Breiten, which has just set this column from the layout. The rack column gets the
  // full view width under either layout.
  g->ColWidths[7] = e_.iGrBreite;
  // The titles written above stay in the cells but are not shown, since row 0 has no height. Row 1
  // is only a thin strip although its cell in column 1 holds the current device.
  g->RowHeights[0] = 0;
  g->RowHeights[1] = 2;
  g->RowHeights[3] = 5;

  auto* img = Neu<TImage>(this, frm27_scr7_Box, "", x, 11, 20, 20);
  // Assign copies the bitmap. That matters because the caller's icon is a local variable that is
  // destroyed when the build ends, while this picture lives on.
  img->Picture->Assign(icon);
  img->Transparent = true;
  img->Hint = "Menü Schrankfunktionen";
  img->ShowHint = true;
  img->Cursor = crHandPoint;
  // The picture has no component name, so SchrFunkClick gets the view number from the Tag.
  img->Tag = i;
  img->OnClick = [this](TObject* s) { SchrFunkClick(s); };
  auto* marke = Neu<TLabel>(this, frm27_scr7_Box, "", x + 22, 0, 20, 15);
  marke->AutoSize = false;
  marke->Caption = "";
  marke->Tag = i;
  marke->Visible = kit::Debug();
  // The caption ends one pixel before the next view: with a width of 400, view 1's label runs from
  // 25 to 402 and view 2 starts at 403.
  auto* l =
      Neu<TLabel>(this, frm27_scr7_Box, String("frm27_lbl7_Schrank" + nr).c_str(), x + 22, 11, e_.iGrBreite - 23, 20);
  l->AutoSize = false;
  l->Transparent = false;
  l->Color = farbe::kHellblau;
  l->Font->Color = clRed;
  l->Font->Style = TFontStyles() << fsBold;
  l->Alignment = taCenter;
  l->Layout = tlCenter;
  // Markieren and frm27_btn7_GeraeteClick take the rack name back out of this caption, so the
  // colon in front of the name is part of the data format and not just decoration.
  l->Caption = IntToStr(i) + ". Schrank: " + name;
  l->Hint = "Schrank: " + name;
  l->ShowHint = true;
  l->Tag = i;
  l->OnClick = [this](TObject* s) { LabelClick(s); };
  frm27_grdAnsicht.push_back(g);
  frm27_imgMenue.push_back(img);
  frm27_lblIndex.push_back(marke);
  frm27_lblAnsicht.push_back(l);

  SchrankZeichnenHier(satz, g);
  // Done after drawing, with the limits taken from the grid's row and column counts at that point;
  // a grid with only 2 rows gets TopRow 1. The scroll handler is already attached, so these lines
  // can trigger it while the view count still leaves this view out.
  g->TopRow = std::min(2, g->RowCount - 1);
  g->LeftCol = std::min(5, g->ColCount - 1);
  const String geraet = gruppe27::AktuellesGeraet();
  // Written after the drawing call, so that the drawing cannot overwrite the device name.
  g->Cells[1][1] = geraet;
  if (Schrankoptionen().oPatchKabel) schrankstreifen::PatchMarker(g, geraet);
}

void TForm27::frm27_btn7_AktuellClick(TObject*) {
  RunGuarded("TForm27::frm27_btn7_AktuellClick()", [&] {
    Screen->Cursor = crHourGlass;
    frm27_chk7_SchrankOpts->Visible = false;
    // The build lets messages through several times. With the buttons, group selector and list
    // disabled, the user cannot start a second build that would free the views this one is still
    // filling.
    for (TButton* b : {frm27_btn7_Aktuell, frm27_btnAktuell}) {
      b->Enabled = false;
      b->Default = false;
    }
    frm27_cb1_Gruppe->Enabled = false;
    frm27_grd1_Liste->Enabled = false;
    // Comes before the first ProcessMessages, so events handled there find empty vectors and a
    // count of 0 instead of freed components.
    AnsichtenFreigeben();
    Application->ProcessMessages();
    // Read once, so that all views get the same height even if the window is resized while
    // messages are processed during the build.
    const int hoehe = Height;
    TBitmap icon;
    icon.SetSize(16, 16);
    icon.Canvas->Brush->Color = farbe::kHellblau;
    icon.Canvas->FillRect(TRect(0, 0, 16, 16));
    kit::Symbol(icon.Canvas, 65, 0, 0);
    std::vector<String> saetze, namen;
    // Row 0 is the heading. The limit is tested before a rack is added, so a group of exactly
    // kMaxAnsichten racks brings no message; one more shows it, and the first kMaxAnsichten racks
    // are still built.
    for (int r = 1; r < frm27_grd1_Liste->RowCount; ++r) {
      if (int(saetze.size()) == schrankgruppe::kMaxAnsichten) {
        Application->MessageBox(schrankgruppe::kZuViele, "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
        break;
      }
      saetze.push_back(frm27_grd1_Liste->Cells[0][r]);
      namen.push_back(DateiPipe(1, 1, saetze.back(), "!!"));
    }
    // The port lists of all racks from one pass over the device list.
    const TStringGrid* geraete = gruppe27::Geraeteliste();
    // Without a device list the progress total is 0.
    BalkenAnzeige(0, geraete ? geraete->RowCount : 0, 5, "Gerätedaten werden ermittelt");
    const auto ports = schrankstreifen::PortListen(namen, geraete, gruppe27::Typfarbe, [](int r) {
      if (r % 1000 == 0) BalkenAnzeige(1, r, 0, "");
    });
    BalkenAnzeige(2, 0, 0, "");
    // at() throws if a name has no entry, so PortListen has to deliver one for every name passed
    // in. Racks with the same name share one port list.
    for (size_t k = 0; k < saetze.size(); ++k) {
      Application->ProcessMessages();
      const int i = int(k) + 1;
      frm27_btn7_Geraete->Tag = i;
      AnsichtBauen(i, saetze[k], &icon, hoehe, ports.at(namen[k]));
      // Raised only once the view is complete. Mouse events let in by the next ProcessMessages
      // therefore see a count that covers finished views only.
      frm27_tabRaum->Tag = i;
    }
    frm27_tabRaum->Tag = int(saetze.size());
    frm27_lbl_Tab6->Visible = !saetze.empty();
  });
  frm27_cb1_Gruppe->Enabled = true;
  Screen->Cursor = crDefault;
  // Clicks that piled up during the build are handled here, while the list and the refresh button
  // are still disabled, so they cannot start another build.
  Application->ProcessMessages();
  frm27_grd1_Liste->Enabled = true;
  frm27_btn7_Aktuell->Enabled = true;  // enabled again after a build
}

void TForm27::frm27_btn7_GeraeteClick(TObject*) {
  RunGuarded("TForm27::frm27_btn7_GeraeteClick()", [&] {
    const int i = frm27_btn7_Geraete->Tag;
    // A Tag of 0 or one beyond the last view ends the call before the vectors are indexed.
    if (i < 1 || i > Ansichten()) return;
    Screen->Cursor = crHourGlass;
    const String schrank = schrankstreifen::NachDoppelpunkt(frm27_lblAnsicht[i - 1]->Caption());
    const TStringGrid* geraete = gruppe27::Geraeteliste();
    BalkenAnzeige(0, geraete ? geraete->RowCount : 0, 5, "Gerätedaten werden ermittelt");
    const String ports = schrankstreifen::PortListe(schrank, geraete, gruppe27::Typfarbe);
    BalkenAnzeige(2, 0, 0, "");
    if (kit::Debug()) ShowMessage("frm27_btn7_Geraete = zPorts: " + ports);
    // Replaces the list stored by AnsichtBauen for this one view; the other views keep theirs.
    frm27_grdAnsicht[i - 1]->Hint = ports;
  });
  Screen->Cursor = crDefault;
}

void TForm27::frm27_btn2_GeraeteClick(TObject*) {
  RunGuarded("TForm27::frm27_btn2_GeraeteClick()", [&] {
    Screen->Cursor = crHourGlass;
    // The single view takes its rack from the window's header label, not from the selection of the
    // group view, so the two can refer to different racks.
    const String schrank = schrankstreifen::NachDoppelpunkt(frm27_lblSchrank->Caption());
    const TStringGrid* geraete = gruppe27::Geraeteliste();
    BalkenAnzeige(0, geraete ? geraete->RowCount : 0, 5, "Gerätedaten werden ermittelt");
    const String ports = schrankstreifen::PortListe(schrank, geraete, gruppe27::Typfarbe);
    BalkenAnzeige(2, 0, 0, "");
    if (kit::Debug()) ShowMessage("frm27_btn1_Geraete = zPorts: " + ports);
    frm27_grd2_Schrank->Hint = ports;
  });
  Screen->Cursor = crDefault;
}

void TForm27::frm27_btn7_GridClick(TObject*) {
  // The Tag names the view the others are to follow. GridTopLeftChangedS sets it on scrolling and
  // Markieren when a view is marked.
  RunGuarded("TForm27::frm27_btn7_GridClick()",
             [&] { schrankstreifen::ParallelNach(frm27_grdAnsicht, frm27_btn7_Grid->Tag, e_.oGrParallel); });
}

void TForm27::SpaltenAnwenden() {
  for (TStringGrid* g : frm27_grdAnsicht) {
    Breiten(g, e_.oGrNurSchrank ? gruppe27::kSpaltenNurSchrank : gruppe27::kSpalten);
    // In rack-only mode the layout's width for this column is replaced by the grid's current
    // width, so the drawing fills the view. Otherwise the layout's width stands.
    if (e_.oGrNurSchrank) g->ColWidths[7] = g->Width;
  }
}

// ---- Drawing and mouse ----

void TForm27::GridDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  // Serves the single view as well as the group's grids, so it takes the grid from Sender and not
  // from a member.
  if (auto* g = dynamic_cast<TStringGrid*>(Sender))
    GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected), g);
}

void TForm27::Markieren(int i) {
  // A number outside the views leaves the previous selection as it is; callers therefore cannot
  // take the label's caption as proof that their number was valid.
  if (i < 1 || i > Ansichten()) return;
  frm27_lbl7_Schrank->Caption = schrankstreifen::NachDoppelpunkt(frm27_lblAnsicht[i - 1]->Caption());
  frm27_lbl7_Schrank->Tag = i;
  frm27_btn7_Grid->Tag = i;
}

void TForm27::GridMouseDown(TObject* Sender, TMouseButton, TShiftState, int X, int Y) {
  RunGuarded("TForm27::GridMouseDown()", [&] {
    auto* g = dynamic_cast<TStringGrid*>(Sender);
    if (!g || !g->Visible()) return;
    const int i = schrankstreifen::Nummer(g->Name);
    // Marks the view before the cell is worked out, so a click beside the cells still selects the
    // rack.
    Markieren(i);
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (c < 0 || r < 0) return;
    // Column 0 holds the row's number. Blank or other text counts as 0, and the branches below use
    // that to tell numbered rows from the rest: "12" opens the panel zoom in column 7, while an
    // empty cell shows the rack information.
    const int nr = StrToIntDef(Trim(String(g->Cells[0][r])), 0);
    const String schrank = frm27_lbl7_Schrank->Caption();
    if ((c == 4 || c == 5) && nr != 0) {
      Schrankinhalt(1, 0, schrank, "", (Schrankhost() ? Schrankhost()->Schrankdokument() : nullptr));
    } else if (c == 6 && nr != 0 && !Trim(String(g->Cells[6][r])).empty()) {
      const String geraet = Trim(String(g->Cells[6][r]));
      if (kit::Debug()) ShowMessage("Aktuelle Gerätezuordnung: " + geraet);
      const String pfad = Program()->zVorlagenPfad;
      String vorlage = pfad + "Vorlage_Gerätedaten_Lang.rtf";
      // The long template is optional; if the file does not exist, the standard one is used.
      if (!FileExists(vorlage)) vorlage = pfad + "Vorlage_Gerätedaten.rtf";
      // The clicked device's own record from the main list (empty: the main window's current device).
      SchrankHost* h = Schrankhost();
      Vorlagen(3, 0, vorlage, gruppe27::GeraetSatz(geraet), h ? h->Anzeigedokument() : nullptr);
    } else if (c == 7 && nr <= 0) {
      // The text always comes from row 2, whichever unnumbered row was clicked.
      ShowMessage("Schrankinformation:\r\r" + String(g->Cells[7][2]));
    } else if (c == 7) {
      frm27_lblSchrank->Tag = i;
      PanelzoomOeffnen(r, 27);
      // Every view is repainted after the call, not only the clicked one.
      for (TStringGrid* a : frm27_grdAnsicht) a->Invalidate();
    }
  });
}

void TForm27::GridMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  RunGuarded("TForm27::GridMouseMove()", [&] {
    auto* g = dynamic_cast<TStringGrid*>(Sender);
    if (!g || !g->Visible()) return;
    const bool einzeln = g == frm27_grd2_Schrank;
    // If Zeiger reports false, both the label and its hint keep the last device. The limits passed
    // in differ between the single view and the group view.
    if (!schrankstreifen::Zeiger(this, g, X, Y, Schrankoptionen().oMausInfo, frm27_st1_GeraInfo, zGeraAkt,
                                 einzeln ? 20 : 50, einzeln ? 85 : 115))
      return;
    TLabel* l = einzeln ? frm27_lbl2_Geraet : frm27_lbl7_Geraet;
    l->Caption = gruppe27::kGeraetText + zGeraAkt;
    l->Hint = zGeraAkt;
  });
}

void TForm27::GridTopLeftChangedS(TObject* Sender) {
  RunGuarded("TForm27::GridTopLeftChangedS()", [&] {
    // A result of 0 means there is nothing to follow. Otherwise the number goes into the button's
    // Tag first, since frm27_btn7_GridClick reads it from there.
    if (const int i = schrankstreifen::ScrollNummer(Sender, e_.oGrParallel, Ansichten())) {
      frm27_btn7_Grid->Tag = i;
      frm27_btn7_GridClick(frm27_btn7_Grid);
    }
  });
}

void TForm27::LabelClick(TObject* Sender) {
  RunGuarded("TForm27::LabelClick()", [&] {
    auto* l = dynamic_cast<TLabel*>(Sender);
    if (!l || !l->Visible()) return;
    // Choosing a rack also enables the report controls on the contents page.
    frm27_btn5_Funktion->Enabled = true;
    frm27_cb5_Funktion->Enabled = true;
    Markieren(schrankstreifen::Nummer(l->Name));
  });
}

void TForm27::SchrFunkClick(TObject* Sender) {
  RunGuarded("TForm27::SchrFunkClick()", [&] {
    auto* img = dynamic_cast<TImage*>(Sender);
    if (!img) return;
    Markieren(img->Tag);
    // The header label must carry the rack name before the menu opens, since the menu comes from
    // the host and not from this form. Without a host or menu the rack is still marked, but
    // nothing pops up.
    frm27_lblSchrank->Caption = frm27_lbl7_Schrank->Caption();
    if (TPopupMenu* m = Schrankhost() ? Schrankhost()->Schrankfunktionen() : nullptr)
      m->Popup(Left + img->Left + 40, Top + img->Top + 20);
  });
}

void TForm27::frm27_grd2_SchrankMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm27::frm27_grd2_SchrankMouseDown()", [&] {
    if (frm27_tabReiter->ActivePage() != frm27_tabAnsicht) return;
    if (Button == mbRight) {
      FunktionenClick(0, nullptr);
      return;
    }
    TStringGrid* g = frm27_grd2_Schrank;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (c < 0 || r < 0) return;
    // Both values fall back to 0 when the cell is blank or not a number, and a row number of 0
    // shuts out the contents and line editor branches below.
    const int nr = StrToIntDef(Trim(String(g->Cells[0][r])), 0), he = StrToIntDef(Trim(String(g->Cells[2][r])), 0);
    const String typ = Trim(String(g->Cells[4][r]));
    const String panel = Trim(String(g->Cells[5][r]));
    if (c == 4 && nr != 0) {
      Schrankinhalt(1, 0, "", "", (Schrankhost() ? Schrankhost()->Schrankdokument() : nullptr));
    } else if (c == 7 && nr <= 0) {
      ShowMessage("Schrankinformation:\r\r" + String(g->Cells[7][2]));
    } else if (c == 7) {
      PanelzoomOeffnen(r, 27);
    } else if ((c == 8 || c == 9) && nr > 0) {
      // An underscore in the type marks a panel that can have line data: "A_24" goes on to the
      // editor, "A24" ends with the message.
      if (typ.find('_') == String::npos) {
        ShowMessage("Das markierte Panel (Typ: " + typ + ") hat bzw. kann keine Leitungsdaten enthalten.");
        return;
      }
      // The line editor in display mode on this panel, with this view as its rack grid.
      const String schrank =
          Trim(String(frm27_lblSchrank->Caption()).substr(0, String(frm27_lblSchrank->Caption()).find(" (")));
      // Panel "P1" of type "A_24" with 12 in column 2 and number 3 gives "P1 - A_24  (HE: 12 - Nr:
      // 3)".
      const String info = Trim(panel + " - " + typ + "  (HE: " + IntToStr(he) + " - Nr: " + IntToStr(nr) + ")");
      const String satz = g->Cells[6][2];
      // If no line editor is registered, the click does nothing. The record is passed by address
      // from a local variable, so the pointer is valid only during the call.
      if (Oeffner().Leitungseditor) Oeffner().Leitungseditor(27, schrank, info, r, 2, &satz);
    }
  });
}

void TForm27::frm27_tabReiterChange(TObject*) {
  // Setting ActivePage in code does not raise the change event, so the page is read again below;
  // that way the redirect from the empty page also refreshes the group view.
  if (frm27_tabReiter->ActivePage() == frm27_tabLeer) frm27_tabReiter->ActivePage = frm27_tabRaum;
  if (frm27_tabReiter->ActivePage() == frm27_tabRaum) frm27_btnAktuellClick(frm27_btnAktuell);
}

void TForm27::frm27_trb7_BreiteChange(TObject*) {
  RunGuarded("TForm27::frm27_trb7_BreiteChange()", [&] {
    // The new width goes into e_ first, so the existing views are adjusted without a rebuild and
    // the next build starts from the same value.
    e_.iGrBreite = frm27_trb7_Breite->Position;
    frm27_trb7_Breite->Hint = "Aktuelle Breite: " + IntToStr(e_.iGrBreite);
    schrankstreifen::BreiteAnwenden(frm27_grdAnsicht, frm27_imgMenue, frm27_lblAnsicht, e_.iGrBreite, e_.oGrNurSchrank);
  });
}

void TForm27::frm27_trb7_HoeheChange(TObject*) {
  RunGuarded("TForm27::frm27_trb7_HoeheChange()", [&] {
    e_.iGrPanelHoehe = frm27_trb7_Hoehe->Position;
    frm27_trb7_Hoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(e_.iGrPanelHoehe);
    // Changes the existing grids in place and passes on the floor option, because racks aligned at
    // the bottom have to move when their height changes. The next build picks up the stored height
    // through SchrankZeichnenHier.
    schrankstreifen::HoeheAnwenden(frm27_scr7_Box, frm27_grdAnsicht, e_.iGrPanelHoehe, e_.oGrAbBoden);
  });
}
