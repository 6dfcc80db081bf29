// The panel zoom's window: its controls, the opening with the settings of [Panel], the refresh
// from the caller's rack grid, the painting and the hot spots of the zoomed panel, the port list
// with its sort and hover delay, the options and the closing that gives the main window its rack
// options back.
#include "app/racks/panelzoom/panelzoom.h"

#include <algorithm>
#include <map>

#include "app/foundation/byname.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/weitersuchen.h"
#include "app/objects/datensaetze.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/schrankprogramm.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/listview.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using editor14::Hauptfenster;
using editor14::Schrankoptionen;

// Shows one row of a caller's rack grid enlarged, with the ports of that panel in a sortable list
// below. PanelzoomOeffnen leaves the row in the form's Tag and the caller's number in the Tag of
// the help icon; Aufrufer and Quelle derive the window and the grid from these. FormShow borrows
// the shared rack options, disables the caller and starts a timer whose single tick does the first
// refresh; FormClose hands everything back. The mouse handlers share zHoverGeraet, and the
// selected list row reaches the drawing through cell [1][1] of the zoom grid.
TForm15* velorin6::Form15 = nullptr;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("racks/panelzoom/panelzoom.cpp", {
                                                               Named<TCustomForm>("Form13"),
                                                               Named<TStringGrid>("Form13", "frm13_grdSchrank"),
                                                               Named<TCustomForm>("Form22"),
                                                               Named<TCustomForm>("Form27"),
                                                               Named<TStringGrid>("Form27", "frm27_grd2_Schrank"),
                                                               Named<TCustomForm>("Form6"),
                                                               Named<TComponent>("Form6", "frm6_chkModusL"),
                                                           });

// The map is created on first use, so a source can be registered even while other files' global
// objects are still being built.
std::map<int, std::function<TStringGrid*()>>& Quellen() {
  static std::map<int, std::function<TStringGrid*()>> q;
  return q;
}

const char* const kHoverHinweis = "Autom. Markierungszeit in der Tabelle: ";

}  // namespace

// Both Tags have to stand before ShowModal, because FormShow and the timer tick already read them.
// The call returns when the window is closed, and does nothing while Form15 is not created.
void PanelzoomOeffnen(int Zeile, int Aufrufer) {
  if (!Form15) return;
  Form15->Tag = Zeile;
  Form15->frm15_imgHilfe->Tag = Aufrufer;
  Form15->ShowModal();
}

namespace panelzoom {
// A second registration for the same number replaces the first, and an empty function removes it.
// The function is called again at each refresh, so whatever it captures has to live until it is
// removed. Quelle consults the map for callers 22 and 27 only.
void QuelleMelden(int aufrufer, std::function<TStringGrid*()> quelle) {
  if (quelle)
    Quellen()[aufrufer] = std::move(quelle);
  else
    Quellen().erase(aufrufer);
}
}  // namespace panelzoom

TForm15::TForm15(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form15";
  Caption = "Panelzoom";
  SetBounds(10, 10, 800, 600);
  Color = farbe::kHellgrau;
  KeyPreview = true;
  // Wraps a method that takes just the sender as an event handler. Events with more parameters get
  // their own lambdas below.
  auto klick = [this](void (TForm15::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };

  frm15_stbStatus = Neu<TStatusBar>(this, this, "frm15_stbStatus", 0, 0, 100, 19);
  frm15_stbStatus->Align = alBottom;
  frm15_stbStatus->SimplePanel = true;

  frm15_panPanel = Neu<TPanel>(this, this, "frm15_panPanel", 0, 0, 790, 200);
  frm15_panPanel->Align = alTop;
  frm15_panPanel->Caption = "";
  frm15_panPanel->BevelOuter = bvNone;
  frm15_splSplitter = Neu<TSplitter>(this, this, "frm15_splSplitter", 0, 200, 790, 5);
  frm15_splSplitter->Align = alTop;
  frm15_splSplitter->SetBounds(0, 200, 790, 5);  // a new splitter stands on the left: its height again
  frm15_splSplitter->OnCanResize = [this](TObject* s, int& n, bool& a) { frm15_splSplitterCanResize(s, n, a); };
  // The heights of the zoom grid and the list are calculated from their panels, so they have to be
  // worked out again after the splitter has moved.
  frm15_splSplitter->OnMoved = klick(&TForm15::FormResize);
  frm15_panGeraete = Neu<TPanel>(this, this, "frm15_panGeraete", 0, 205, 790, 300);
  frm15_panGeraete->Align = alClient;
  frm15_panGeraete->Caption = "";
  frm15_panGeraete->BevelOuter = bvNone;

  // Upper panel: rack and panel labels, the commands, the zoom grid.
  TPanel* o = frm15_panPanel;
  frm15_lblSchrank = Label(this, o, "frm15_lblSchrank", "       Schrank:", 4, 8, 76);
  frm15_lblSchrank->Cursor = crHandPoint;
  frm15_lblSchrank->OnClick = klick(&TForm15::frm15_imgSchrankMenuClick);
  frm15_lblInfoS = Label(this, o, "frm15_lblInfoS", "", 82, 8, 260);
  frm15_lblInfoS->Font->Style = TFontStyles() << fsBold;
  frm15_lblInfoS->Font->Color = clNavy;
  frm15_lblInfoS->Cursor = crHandPoint;
  frm15_lblInfoS->OnClick = klick(&TForm15::frm15_imgSchrankMenuClick);
  frm15_lblFilter = Label(this, o, "frm15_lblFilter", "", 300, 28, 490);
  frm15_lblFilter->Font->Color = clMaroon;
  frm15_lblFilter->Visible = false;
  Label(this, o, "frm15_lblPanel", "          Panel:", 4, 28, 76);
  frm15_lblInfoP = Label(this, o, "frm15_lblInfoP", "", 82, 28, 240);
  frm15_lblInfoP->Font->Style = TFontStyles() << fsBold;

  frm15_imgSchrankMenu = kit::NeuesSymbol(this, o, "frm15_imgSchrankMenu", 560, 6, 81, "Schrankinformationen");
  frm15_imgSchrankMenu->OnClick = klick(&TForm15::frm15_imgSchrankMenuClick);
  frm15_imgOptionen = kit::NeuesSymbol(this, o, "frm15_imgOptionen", 578, 6, 91, "Optionen einstellen");
  frm15_imgOptionen->OnClick = klick(&TForm15::frm15_imgOptionenClick);
  frm15_imgGListe = kit::NeuesSymbol(this, o, "frm15_imgGListe", 596, 6, 32, "Geräteliste");
  frm15_imgGListe->OnClick = klick(&TForm15::frm15_imgGListeClick);
  frm15_imgRecords = kit::NeuesSymbol(this, o, "frm15_imgRecords", 614, 6, 3, "Gerätedaten");
  frm15_imgRecords->OnClick = klick(&TForm15::frm15_imgRecordsClick);
  frm15_imgHilfe = kit::NeuesSymbol(this, o, "frm15_imgHilfe", 632, 6, 58, "Online Hilfe");
  frm15_imgHilfe->OnClick = klick(&TForm15::frm15_imgHilfeClick);
  frm15_btnAktuell = Knopf(this, o, "frm15_btnAktuell", "A&ktualisieren", 660, 3, 115);
  frm15_btnAktuell->Height = 21;
  frm15_btnAktuell->OnClick = klick(&TForm15::frm15_btnAktuellClick);
  frm15_btnBeenden = Knopf(this, o, "frm15_btnBeenden", "&Beenden", 660, 25, 115);
  frm15_btnBeenden->Height = 21;
  frm15_btnBeenden->Cancel = true;
  frm15_btnBeenden->OnClick = klick(&TForm15::frm15_btnBeendenClick);
  for (TControl* c :
       std::initializer_list<TControl*>{frm15_imgSchrankMenu, frm15_imgOptionen, frm15_imgGListe, frm15_imgRecords,
                                        frm15_imgHilfe, frm15_btnAktuell, frm15_btnBeenden})
    c->Anchors = TAnchors{akTop, akRight};

  // 15 columns and 5 rows: row 4 takes the zoomed panel, column 7 is the one searched for hot
  // spots, and column 14 holds their coordinates.
  frm15_grdPanel = Gitter(this, o, "frm15_grdPanel", 15, 5, 8, 48, 736, 146);
  frm15_grdPanel->FixedRows = 0;
  frm15_grdPanel->FixedCols = 0;
  frm15_grdPanel->DefaultRowHeight = 18;
  frm15_grdPanel->FixedColor = farbe::kHellblau;
  frm15_grdPanel->Font->Name = "Small Fonts";
  frm15_grdPanel->Font->Color = clNavy;
  frm15_grdPanel->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm15_grdPanelDrawCell(s, c, r, rc, st);
  };
  frm15_grdPanel->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
    frm15_grdPanelMouseMove(s, sh, x, y);
  };
  frm15_grdPanel->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm15_grdPanelMouseDown(s, b, sh, x, y);
  };

  frm15_stGeraInfo = Neu<TStaticText>(this, o, "frm15_stGeraInfo", 0, 0, 100, 17);
  frm15_stGeraInfo->Caption = " Geräteinfo ";
  frm15_stGeraInfo->AutoSize = false;
  frm15_stGeraInfo->Transparent = false;
  frm15_stGeraInfo->ParentColor = false;
  frm15_stGeraInfo->Color = farbe::kTipgelb;
  frm15_stGeraInfo->BorderStyle = sbsSingle;
  frm15_stGeraInfo->Visible = false;

  frm15_chkSchrankOpts = Neu<TCheckListBox>(this, o, "frm15_chkSchrankOpts", 560, 26, 190, 68);
  for (const char* t : {"     Optionen:", "Ports nummerieren", "Ports mit Gerätenamen", "Gerätedaten mit ermitteln"})
    frm15_chkSchrankOpts->Items->Add(t);
  // Entry 0 is a heading without a check box, so the options themselves are the entries 1 to 3.
  frm15_chkSchrankOpts->Header[0] = true;
  frm15_chkSchrankOpts->Anchors = TAnchors{akTop, akRight};
  frm15_chkSchrankOpts->Visible = false;
  frm15_chkSchrankOpts->OnClickCheck = klick(&TForm15::frm15_chkSchrankOptsClickCheck);

  // Lower panel: the port list, its hover delay and the hidden look-up grid.
  TPanel* u = frm15_panGeraete;
  frm15_lbl10 = Label(this, u, "frm15_lbl10", "Panel Portdaten (0):", 8, 6, 250);
  frm15_trbHover = Neu<TTrackBar>(this, u, "frm15_trbHover", 560, 2, 190, 22);
  frm15_trbHover->Min = 0;
  frm15_trbHover->Max = 2000;
  frm15_trbHover->LineSize = 25;
  frm15_trbHover->PageSize = 100;
  frm15_trbHover->ShowHint = true;
  frm15_trbHover->Anchors = TAnchors{akTop, akRight};
  // The handler writes to frm15_lvTabelle, which is created on the next line, so nothing may move
  // the bar before that.
  frm15_trbHover->OnChange = klick(&TForm15::frm15_trbHoverChange);
  frm15_lvTabelle = Neu<TListView>(this, u, "frm15_lvTabelle", 8, 26, 736, 250);
  frm15_lvTabelle->ViewStyle = vsReport;
  frm15_lvTabelle->GridLines = true;
  frm15_lvTabelle->RowSelect = true;
  frm15_lvTabelle->ReadOnly = true;
  frm15_lvTabelle->HideSelection = false;
  // Hot tracking selects the row under the resting mouse after HoverTime, and OnSelectItem then
  // passes its device to the zoom grid.
  frm15_lvTabelle->HotTrack = true;
  frm15_lvTabelle->HotTrackStyles = THotTrackStyles{htHandPoint, htUnderlineHot};
  frm15_lvTabelle->Font->Name = "MS Sans Serif";
  frm15_lvTabelle->Font->Color = clGreen;
  // Column 0 is the item's caption and columns 1 to 5 are its SubItems 0 to 4. The refresh fills
  // them in this order and the sort counts on it, so a new column has to be added in both places.
  const struct {
    const char* titel;
    int breite;
  } spalten[] = {{"Nr.", 50},        {"Panel:Port", 75}, {"Gerätename", 200},
                 {"Gerätetyp", 175}, {"Standort", 175},  {"Leitung", 175}};
  for (const auto& s : spalten) {
    TListColumn* c = frm15_lvTabelle->Columns->Add();
    c->Caption = s.titel;
    c->Width = s.breite;
  }
  frm15_lvTabelle->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { frm15_lvTabelleSelectItem(s, i, sel); };
  // A click in the list opens the device's record just as the icon does.
  frm15_lvTabelle->OnClick = klick(&TForm15::frm15_imgRecordsClick);
  frm15_lvTabelle->OnColumnClick = [this](TObject* s, TListColumn* c) { frm15_lvTabelleColumnClick(s, c); };
  frm15_lvTabelle->OnCompare = [this](TObject* s, TListItem* a, TListItem* b, int d, int& c) {
    frm15_lvTabelleCompare(s, a, b, d, c);
  };
  frm15_grdGeraete = Neu<TStringGrid>(this, u, "frm15_grdGeraete", 8, 180, 736, 60);
  frm15_grdGeraete->ColCount = 3;
  frm15_grdGeraete->RowCount = 2;
  frm15_grdGeraete->Visible = false;

  frm15_tmrStart = Zeitgeber(this, "frm15_tmrStart", 250, klick(&TForm15::frm15_tmrStartTimer));

  OnShow = klick(&TForm15::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm15::FormResize);
}

// ---- Caller ----

TCustomForm* TForm15::Aufrufer() const {
  // Gives the window that FormShow disables. Number 11 has a grid in Quelle but no window here, so
  // nothing is disabled for it. The entries of Oeffner() may be unset, hence the test before each
  // call.
  switch (frm15_imgHilfe->Tag) {
    case 0:
    case 1: return Hauptfenster();
    case 13: return Oeffner().PatchdialogFenster ? Oeffner().PatchdialogFenster() : nullptr;
    case 14: return Form14;
    case 22: return Formular("Form22");
    case 23: return Oeffner().LeitungseditorFenster ? Oeffner().LeitungseditorFenster() : nullptr;
    case 27: return Formular("Form27");
    default: return nullptr;
  }
}

TStringGrid* TForm15::Quelle(int& zeile) {
  // The row is handed over unchecked and is set even when no grid is found; the refresh tests it
  // against the grid's RowCount.
  zeile = Tag;
  const int modus = frm15_imgHilfe->Tag;
  switch (modus) {
    case 0:
    case 1: return Schrankhost() ? Schrankhost()->GeraeteSchrankgitter() : nullptr;
    case 11:
    case 23: return Schrankhost() ? Schrankhost()->Schrankansicht() : nullptr;
    case 13: return Oeffner().PatchSchrankgitter ? Oeffner().PatchSchrankgitter() : nullptr;
    case 14: return Form14 ? Form14->frm14_grd6_Schrank : nullptr;
    case 22:
    case 27: {
      // A registered source takes precedence. Without one, caller 27 falls back to the grid found
      // by name, while caller 22 gets nullptr. A registered source that returns nullptr does not
      // lead to the fallback.
      TStringGrid* g = nullptr;
      auto it = Quellen().find(modus);
      if (it != Quellen().end())
        g = it->second();
      else if (modus == 27)
        g = Element<TStringGrid>(Formular("Form27"), "frm27_grd2_Schrank");
      if (g && kit::Debug())
        ShowMessage("Index: " + IntToStr(g->Tag) + "\r\rZeile ARow im StringGrid: " + IntToStr(zeile));
      return g;
    }
    default: return nullptr;
  }
}

// ---- Opening ----

void TForm15::FormShow(TObject*) {
  RunGuarded("TForm15::FormShow()", [&] {
    // This is a reference to the options the main window uses as well, so the old values have to
    // be saved before they are overwritten.
    RackOptions& o = Schrankoptionen();
    oPatchKabelAlt = o.oPatchKabel;
    o.oPatchKabel = false;
    oPortNameAlt = o.oPortName;
    e_ = panelzoom::Lesen(Program()->zKundeIni, o.iSchrBreite);
    // While the window is open the shared option carries the zoom's own setting. FormClose stores
    // that value and then puts the old one back.
    o.oPortName = e_.PortName;
    frm15_trbHover->Position = e_.HoverTime;
    // Called directly, so that the list's HoverTime and the hint are set even if the new position
    // equals the old one and raises no change.
    frm15_trbHoverChange(frm15_trbHover);
    // Set before the bounds, because a resize runs FormResize, which calculates the grid height
    // from this panel.
    frm15_panPanel->Height = e_.Splitter;
    const TRect b = panelzoom::Fenster(e_, Screen->Width, Screen->Height);
    SetBounds(b.Left, b.Top, b.Width(), b.Height());
    frm15_stGeraInfo->Visible = false;
    frm15_stGeraInfo->Transparent = false;
    zHoverGeraet.clear();
    // Kept for FormClose, which has to enable exactly the window disabled here.
    aufrufer_ = Aufrufer();
    if (aufrufer_) aufrufer_->Enabled = false;
    // Cleared first because the hook may be unset; FormClose shows the target again only if this
    // opening hid it.
    oZielVersteckt = false;
    if (Oeffner().LeitungszielVerbergen) oZielVersteckt = Oeffner().LeitungszielVerbergen();
    frm15_grdGeraete->Visible = kit::Debug();
    // The list is filled on the timer tick and not here, so the window can appear first. It comes
    // last because the tick needs the settings read above.
    frm15_tmrStart->Enabled = true;
  });
}

void TForm15::frm15_tmrStartTimer(TObject*) {
  // Stopped first so that the tick runs once per opening. Otherwise it could fire again while the
  // refresh is still busy, for instance behind a message box.
  frm15_tmrStart->Enabled = false;
  RunGuarded("TForm15::frm15_tmrStartTimer()", [&] {
    SchrankHost* h = Schrankhost();
    const String typ = h ? h->GeraetefilterTyp() : String();
    const String filter = h ? h->GeraetefilterText() : String();
    frm15_lblFilter->Caption = panelzoom::FilterText(typ, filter);
    frm15_lblFilter->Visible = !String(frm15_lblFilter->Caption()).empty();
    // Tag 99 makes the handler load the check boxes from the options; without it the call would
    // write the boxes' present state into the options.
    frm15_chkSchrankOpts->Tag = 99;
    frm15_chkSchrankOptsClickCheck(frm15_chkSchrankOpts);
    if (frm15_grdPanel->ColCount > 7) frm15_grdPanel->ColWidths[7] = e_.PanelBreite;
    frm15_btnAktuellClick(frm15_btnAktuell);
  });
}

// ---- Refresh ----

void TForm15::frm15_btnAktuellClick(TObject*) {
  // Rebuilds the zoom row, the headings and the port list from the caller's grid. It also serves
  // as the first fill, called from the timer tick.
  RunGuarded("TForm15::frm15_btnAktuellClick()", [&] {
    int zeile = 0;
    TStringGrid* q = Quelle(zeile);
    // With no grid or a row outside it, the old contents stay as they are.
    if (!q || zeile < 0 || zeile >= q->RowCount) return;
    TStringGrid* g = frm15_grdPanel;
    g->Cells[7][2] = q->Cells[7][2];
    // The zoomed row is twice as high as its source row: 18 becomes 36.
    g->RowHeights[4] = 2 * q->RowHeights[zeile];
    // Copies as many columns as both grids have, always into row 4, whichever row the panel has in
    // the source.
    for (int c = 0; c < q->ColCount && c < g->ColCount; ++c) g->Cells[c][4] = q->Cells[c][zeile];
    frm15_lblInfoS->Caption = panelzoom::SchrankText(q->Cells[7][3], Schrankoptionen().zSchrankOrte);
    // Reads the copied cells, so it has to follow the loop above.
    frm15_lblInfoP->Caption = g->Cells[5][4] + "   (" + g->Cells[4][4] + ")";

    TListView* lv = frm15_lvTabelle;
    lv->Items->Clear();
    TStringGrid* liste = editor14::Geraeteliste();
    // Given room up front for the hits written in the loop below, and cut to the number of ports
    // at the end.
    frm15_grdGeraete->RowCount = std::max(2, liste ? static_cast<int>(liste->RowCount) : 2);
    // The function passed in looks up the current data of a device by name. e_.GeraetEcht goes
    // along as it stands now, so a change of that option shows in the list after the next refresh.
    const auto zeilen = panelzoom::PortZeilen(q->Cells[8][zeile], q->Cells[9][zeile], e_.GeraetEcht,
                                              [](const String& name) { return DatenAktuell(93, 0, name, ""); });
    lv->Items->BeginUpdate();
    int j = 0;
    for (const auto& z : zeilen) {
      ++j;
      // Port j goes into row j and row 0 stays free. The test against RowCount matters when the
      // panel has more ports than the device list has rows.
      if (e_.GeraetEcht && j < frm15_grdGeraete->RowCount) frm15_grdGeraete->Cells[0][j] = z.Treffer;
      TListItem* item = lv->Items->Add();
      item->Caption = IntToStr(j);
      for (const String* s : {&z.PanelPort, &z.Geraet, &z.Typ, &z.Standort, &z.Leitung}) item->SubItems->Add(*s);
    }
    lv->Items->EndUpdate();
    // The new rows stand in the order PortZeilen gave them. With -1 no column counts as sorted, so
    // the next click on any heading starts in direction 1.
    iSortSpalte = -1;
    iSortRichtung = 1;
    frm15_lbl10->Caption = "Panel Portdaten (" + IntToStr(j) + "):";
    // One row per port plus row 0, but at least 2: 3 ports give 4 rows, none gives 2.
    frm15_grdGeraete->RowCount = j + 1 < 2 ? 2 : j + 1;
    // Refilling the list drops its selection, so the name of the device selected before has to
    // leave the drawing too.
    g->Cells[1][1] = "";
    g->Invalidate();
  });
}

// ---- Zoom grid ----

void TForm15::frm15_grdPanelDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  // oEntwurf is shared with the other rack views. It is off just for this one cell and gets its
  // old value back straight after the drawing.
  RackOptions& o = Schrankoptionen();
  const bool entwurf = o.oEntwurf;
  o.oEntwurf = false;
  GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected),
               frm15_grdPanel);
  o.oEntwurf = entwurf;
}

void TForm15::frm15_grdPanelMouseMove(TObject*, TShiftState, int X, int Y) {
  RunGuarded("TForm15::frm15_grdPanelMouseMove()", [&] {
    TStringGrid* g = frm15_grdPanel;
    int c = -1, r = -1;
    // c and r start at -1, so a position outside the cells fails the test below.
    g->MouseToCell(X, Y, c, r);
    if (c == 7 && r >= 0) {
      const TRect zelle = g->CellRect(c, r);
      // The hot spots are measured from the cell's top left corner: with the cell at 100, a mouse
      // at X = 120 gives x = 20.
      const int x = X - zelle.Left, y = Y - zelle.Top;
      const String punkte = g->Cells[14][r];
      if (kit::Debug())
        Caption = "Spalte/Zeile: " + IntToStr(c) + "/" + IntToStr(r) + "  Maus iX/iY: " + IntToStr(x) + "/" +
                  IntToStr(y) + "   zKoord: " + punkte;
      // The function passed in processes waiting messages, so other handlers can run before the
      // search returns.
      if (const auto t = rackdraw::FlaecheSuchen(punkte, x, y, [] { Application->ProcessMessages(); })) {
        // Still on the same device: the info label stays as it is instead of being built again
        // with each mouse move.
        if (t->Text == zHoverGeraet) return;
        zHoverGeraet = t->Text;
        rackprogram::GeraeteInfoZeigen(frm15_stGeraInfo, g, zelle, *t);
        return;
      }
    }
    // Reached when no hot spot is hit. The name has to go as well as the label, or a click beside
    // the spots would still open the last device.
    zHoverGeraet.clear();
    frm15_stGeraInfo->Visible = false;
  });
}

void TForm15::frm15_grdPanelMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm15::frm15_grdPanelMouseDown()", [&] {
    // The click does not look at its own position; it relies on the device that the last mouse
    // move left in zHoverGeraet.
    if (Button == mbLeft && !zHoverGeraet.empty())
      Datensatz(zHoverGeraet);
    else if (Button == mbRight)
      frm15_imgSchrankMenuClick(frm15_imgSchrankMenu);
  });
}

// ---- Port list ----

void TForm15::Datensatz(const String& name) {
  // The search answers with the row as text. Anything that is not a number, or is below 0, counts
  // as not found.
  const String zeile = SuchenControl(10, 1, name, "", editor14::Geraeteliste(), nullptr, false);
  if (StrToIntDef(zeile, -1) < 0) {
    // The record dialog cannot show a device that the list does not hold.
    ShowMessage(panelzoom::kNichtGefunden + String("\r\r=> ") + name);
    return;
  }
  if (!Form2) return;
  // List and icon are locked while the record dialog is open, since a click on either would come
  // back here and open it again.
  frm15_lvTabelle->Enabled = false;
  frm15_imgRecords->Enabled = false;
  // The dialog takes its row and its caller from these fields, so they have to be set before
  // ShowModal.
  Form2->frm2_lblRow->Tag = 1;
  Form2->frm2_lblRow->Caption = zeile;
  Form2->Tag = 15;
  Form2->ShowModal();
  frm15_lvTabelle->Enabled = true;
  frm15_imgRecords->Enabled = true;
  frm15_lvTabelle->Repaint();
}

void TForm15::frm15_lvTabelleSelectItem(TObject*, TListItem* Item, bool Selected) {
  // The event also comes for the row that loses the selection; that one must not change the name.
  if (!Item || !Selected) return;
  String satz = Item->Caption();
  for (int i = 0; i < Item->SubItems->Count; ++i) satz += "|" + Item->SubItems->Strings[i];
  // Quotes are taken out before the joined row is split into fields again.
  satz = Trim(StringReplace(satz, "\"", "", rfReplaceAll));
  const String name = DateiPipe(1, 2, satz, "");
  frm15_stbStatus->SimpleText = "Aktuelles Gerät: " + name;
  frm15_grdPanel->Cells[1][1] = name;
  frm15_grdPanel->Invalidate();
}

void TForm15::frm15_imgRecordsClick(TObject*) {
  RunGuarded("TForm15::frm15_imgRecordsClick()", [&] {
    TListItem* item = frm15_lvTabelle->Selected;
    // A click on the empty part of the list ends here too, because the list shares this handler.
    if (!item) {
      ShowMessage("Bitte markieren Sie erst einen gültigen Geräteintrag.");
      return;
    }
    // SubItems 0 is the panel and port, 1 the device name.
    const String name = item->SubItems->Count > 1 ? item->SubItems->Strings[1] : String();
    if (kit::Debug()) ShowMessage("Zeile iInd: " + IntToStr(item->Index) + "\r\rName: " + name);
    Datensatz(name);
  });
}

void TForm15::frm15_lvTabelleColumnClick(TObject*, TListColumn* Column) {
  RunGuarded("TForm15::frm15_lvTabelleColumnClick()", [&] {
    if (!Column) return;
    const int spalte = Column->Index;
    // Compares with the previous column, so it has to come before iSortSpalte is set. Clicks on
    // the same heading give 1, -1, 1; another heading starts again with 1.
    iSortRichtung = spalte == iSortSpalte ? -iSortRichtung : 1;
    iSortSpalte = spalte;
    frm15_lvTabelle->AlphaSort();
    // Sorting can move the selected row out of sight, so it is scrolled back into view.
    if (TListItem* m = frm15_lvTabelle->Selected) m->MakeVisible(false);
  });
}

void TForm15::frm15_lvTabelleCompare(TObject*, TListItem* Item1, TListItem* Item2, int, int& Compare) {
  auto text = [this](TListItem* i) -> String {
    // Column 0, and -1 for not sorted yet, use the caption. Column 2 reads SubItems 1, and a
    // missing entry counts as empty text.
    if (iSortSpalte <= 0) return i->Caption();
    const int n = iSortSpalte - 1;
    return n < i->SubItems->Count ? String(i->SubItems->Strings[n]) : String();
  };
  Compare = panelzoom::Vergleich(text(Item1), text(Item2), iSortRichtung);
}

void TForm15::frm15_trbHoverChange(TObject*) {
  const int ms = frm15_trbHover->Position;
  frm15_lvTabelle->HoverTime = ms;
  frm15_trbHover->Hint = kHoverHinweis + IntToStr(ms) + " ms";
}

// ---- Options and commands ----

void TForm15::frm15_chkSchrankOptsClickCheck(TObject*) {
  TCheckListBox* l = frm15_chkSchrankOpts;
  const int tag = l->Tag;
  // Cleared at once, so that the user's next click takes the branch that writes the options.
  l->Tag = 0;
  if (tag == 99) {
    l->Header[0] = true;
    l->Checked[1] = Schrankoptionen().oNummern;
    l->Checked[2] = Schrankoptionen().oPortName;
    l->Checked[3] = e_.GeraetEcht;
  } else {
    Schrankoptionen().oNummern = l->Checked[1];
    Schrankoptionen().oPortName = l->Checked[2];
    e_.GeraetEcht = l->Checked[3];
  }
  // Tells frm15_btnBeendenClick to have the main window show its rack options again.
  frm15_btnBeenden->Tag = 1;
  frm15_grdPanel->Invalidate();
}

void TForm15::frm15_imgOptionenClick(TObject*) {
  // The same icon opens and closes the option list.
  frm15_chkSchrankOpts->Visible = !frm15_chkSchrankOpts->Visible();
  if (frm15_chkSchrankOpts->Visible()) frm15_chkSchrankOpts->BringToFront();
}

void TForm15::frm15_imgSchrankMenuClick(TObject*) {
  RunGuarded("TForm15::frm15_imgSchrankMenuClick()", [&] {
    // Without a main window that offers the rack functions, or without a menu, nothing opens. The
    // menu belongs to the main window and is only borrowed here.
    if (TPopupMenu* m = Schrankhost() ? Schrankhost()->Schrankfunktionen() : nullptr) {
      const TPoint p = Mouse->CursorPos;
      m->Popup(p.x - 135, p.y - 10);
    }
  });
}

void TForm15::frm15_imgGListeClick(TObject*) {
  RunGuarded("TForm15::frm15_imgGListeClick()", [&] {
    // Without the right checked here, the device list is not opened.
    if (!Sicherheit(1, 11, "")) return;
    TCustomForm* suche = Formular("Form6");
    if (!suche) return;
    suche->Tag = 15;
    // The Tags have to be set before ShowModal. The check box is optional: if it is not found, the
    // window opens all the same.
    if (auto* modus = Element<TComponent>(suche, "frm6_chkModusL")) modus->Tag = 115;
    suche->ShowModal();
  });
}

void TForm15::frm15_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Panelzoom", ""); }

// ---- Size and splitter ----

void TForm15::frm15_splSplitterCanResize(TObject*, int& NewSize, bool& Accept) {
  // Keeps the upper panel at 200 or more: a drag to 150 is refused and reported as 200.
  if (NewSize < 200) {
    NewSize = 200;
    Accept = false;
  }
  e_.Splitter = NewSize;
  if (kit::Debug()) Caption = "Splitter iSplit: " + IntToStr(NewSize);
}

void TForm15::FormResize(TObject*) {
  // Widening to 600 can raise this event again, but that run passes the test because 600 is not
  // below 590. The height works the same way with 425 and 450.
  if (ClientWidth < 590) ClientWidth = 600;
  if (ClientHeight < 425) ClientHeight = 450;
  // The widths below count from the client width plus 10: 790 gives w = 800 and a grid of 746.
  const int w = ClientWidth + 10;
  frm15_grdPanel->Width = w - 54;
  // The grid takes the panel below the headings, so that the zoomed row shows whole at the
  // smallest panel height.
  frm15_grdPanel->Height = std::max(20, frm15_panPanel->Height() - 54);
  frm15_lblFilter->Width = std::max(10, w - 310);
  frm15_lblInfoP->Width = std::max(10, w - 560);
  frm15_lvTabelle->Width = w - 54;
  frm15_lvTabelle->Height = std::max(20, frm15_panGeraete->Height() - 50);
}

// ---- Closing ----

void TForm15::frm15_btnBeendenClick(TObject*) {
  RunGuarded("TForm15::frm15_btnBeendenClick()", [&] {
    // Runs before Close(), so the main window shows the options as set in the zoom; FormClose
    // repeats the call with the restored ones.
    if (frm15_btnBeenden->Tag == 1)
      if (SchrankHost* h = Schrankhost()) h->SchrankoptionenZeigen();
  });
  // Reset outside the guarded part, so that it happens even if the call above fails.
  frm15_btnBeenden->Tag = 0;
  Close();
}

void TForm15::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm15::FormClose()", [&] {
    // The window can be closed before the first tick; a late one would refresh a window that is
    // already closed.
    frm15_tmrStart->Enabled = false;
    e_.HoverTime = frm15_lvTabelle->HoverTime;
    if (frm15_grdPanel->ColCount > 7) e_.PanelBreite = frm15_grdPanel->ColWidths[7];
    e_.KoordX = Left;
    e_.KoordY = Top;
    e_.KoordB = Width;
    e_.KoordH = Height;
    // Has to be read before the old value is put back below, otherwise the main window's setting
    // would be stored as the zoom's own.
    e_.PortName = Schrankoptionen().oPortName;
    e_.Splitter = frm15_panPanel->Height;
    panelzoom::Schreiben(Program()->zKundeIni, e_, Program()->oKoordinaten);
  });
  // The main window's options come back whatever failed above.
  Schrankoptionen().oPatchKabel = oPatchKabelAlt;
  Schrankoptionen().oPortName = oPortNameAlt;
  // Comes after both options are back, so that the lists and rack views are shown with the
  // restored values.
  if (SchrankHost* h = Schrankhost()) h->SchrankoptionenZeigen();
  // Stands outside the guarded part, because a failure while saving must not leave the calling
  // window disabled.
  if (aufrufer_) aufrufer_->Enabled = true;
  aufrufer_ = nullptr;
  if (oZielVersteckt)
    if (Oeffner().LeitungszielZeigen) Oeffner().LeitungszielZeigen();
  // Cleared so that a later opening does not show a target it has not hidden itself.
  oZielVersteckt = false;
  frm15_stGeraInfo->Visible = false;
  zHoverGeraet.clear();
}
