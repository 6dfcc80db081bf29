// The topology dialog's rack data and rack view: loading a rack by name, the field grid, drawing the
// rack with the dialog's panel height and options, the quick info, the line editor for a marked
// panel, the port occupancy, the zoom and the rack function menu by origin code.
#include "app/network/topologie/schrankdatenansicht.h"

#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/lines/leitungseditor.h"
#include "app/network/host.h"
#include "app/network/schrankdaten.h"
#include "app/network/topologie/topologie.h"
#include "app/objects/host.h"
#include "app/objects/portdaten.h"
#include "app/objects/quickinfo.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzeichnung/schrankzoom.h"
#include "app/objects/state/racks.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using akbau::Knopf;
using akbau::Neu;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("network/topologie/schrankdatenansicht.cpp", {});

// The order of the entries matters: img5_FunktionenClick maps an item's Tag to a symbol by
// position, and the separator takes up position 6. An entry added or moved here needs the same
// change in the `ziele` array there.
const char* const kRackFunktionen =
    "|084Zoom komplett|085Zoom auf optimale Breite|086Zoom auf optimale Höhe|041Zoom Plus|040Zoom Minus|---|"
    "042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|";

void Hinweis(const String& text) { Application->MessageBox(text, "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION); }

// The main window's rack options the drawing reads (nullptr in a program without them).
RackOptions* Hauptoptionen() { return Objekthost() ? &Objekthost()->Schrankoptionen() : nullptr; }

// The rack record for the rack data tab; without a database connection the warning follows the
// search, found or not.
String Schrankdatensatz(const String& name) {
  // The second argument is false here, while btn5_SchrVorschClick passes true and strips a leading
  // character from what it gets. The two results are therefore not interchangeable.
  const String satz = schrankdaten::SchrankLesen(name, false, Program() ? Program()->StatusLog() : nullptr);
  if (!kit::Verbunden()) ShowMessage(schrankdaten::kOhneVerbindung);
  if (kit::Debug()) ShowMessage("Topologie::Schrankdaten:\r\r" + satz);
  return satz;
}

}  // namespace

// Works in a fixed order: first the grids and the added controls, then the zoom binding, and last
// the event handlers. The later steps use the pointers the earlier ones fill, so a new control has
// to be created before the block that binds it.
Schrankdatenansicht::Schrankdatenansicht(TForm24& f) : f_(f) {
  // Wraps a member function as an event handler that holds `this`. This object therefore has to
  // live as long as the form can still raise events.
  auto klick = [this](void (Schrankdatenansicht::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TWinControl* d = f.frm24_tabDaten;
  TWinControl* v = f.TabSheet1;

  // Tab "Schrankdaten": 2 columns of 37 fields, drawn by the field grid.
  TStringGrid* g3 = f.frm24_grd3_Schrank;
  g3->ColCount = 2;
  g3->RowCount = 37;
  g3->FixedRows = 0;
  g3->FixedCols = 0;
  // With default drawing off, the cells show only what the OnDrawCell handler bound below paints.
  g3->DefaultDrawing = false;
  g3->ColWidths[0] = 125;
  g3->ColWidths[1] = 500;
  f.frm24_cb3_Schrank->Style = csOwnerDrawFixed;
  f.frm24_chk3_Pruefen->Visible = false;
  f.frm24_lbl3_Schrank->AutoSize = false;
  f.frm24_lbl3_Schrank->Width = 390;
  img3_SchrankInfo = kit::NeuesSymbol(&f, d, "frm24_img3_SchrankInfo", 620, 6, 107, "Schrankfunktionen");

  // Tab "Schrankansicht": the rack grid of 15 columns and 99 rows.
  TStringGrid* g5 = f.frm24_grd5_Schrank;
  g5->ColCount = 15;
  g5->RowCount = 99;
  g5->FixedRows = 0;
  g5->FixedCols = 0;
  g5->DefaultDrawing = false;
  g5->Options = TGridOptions{goRowSelect, goColSizing, goThumbTracking};
  f.frm24_trb5_SchrHoehe->Frequency = 5;
  f.frm24_trb5_SchrHoehe->LineSize = 5;
  btn5_SchrVorsch = Knopf(&f, v, "frm24_btn5_SchrVorsch", "A&ktualisieren", 530, 2, 90);
  tmrHoehe = akbau::Zeitgeber(&f, "frm24_tmrHoehe", 250, klick(&Schrankdatenansicht::tmrHoeheTimer));
  pro5_Balken = Neu<TProgressBar>(&f, v, "frm24_pro5_Balken", 300, 26, 180, 12);
  pro5_Balken->Visible = false;
  img5_SchrankInfo = kit::NeuesSymbol(&f, v, "frm24_img5_SchrankInfo", 465, 6, 107, "Schrankfunktionen");
  img5_Leitungen = kit::NeuesSymbol(&f, v, "frm24_img5_Leitungen", 485, 6, 15, "Leitungsanzeige");
  img5_Funktionen = kit::NeuesSymbol(&f, v, "frm24_img5_Funktionen", 505, 6, 11, "Funktionen");
  // Each row carries the address of a member pointer, so the loop below can create the symbol and
  // store it in the right member in one step.
  const struct {
    TImage** bild;
    const char* name;
    int symbol;
    const char* hinweis;
  } zoom[] = {{&img5_ZoomK, "frm24_img5_ZoomK", 84, "Zoom Komplett"},
              {&img5_ZoomB, "frm24_img5_ZoomB", 85, "Zoom auf optimale Breite"},
              {&img5_ZoomH, "frm24_img5_ZoomH", 86, "Zoom auf optimale Höhe"},
              {&img5_ZoomP, "frm24_img5_ZoomP", 41, "Zoom Plus"},
              {&img5_ZoomM, "frm24_img5_ZoomM", 40, "Zoom Minus"},
              {&img5_ExtPrg, "frm24_img5_ExtPrg", 42, "Externe Bildbetrachtung"},
              {&img5_ExtSave, "frm24_img5_ExtSave", 53, "Sichern und extern bearbeiten"},
              {&img5_ExtOpen, "frm24_img5_ExtOpen", 52, "Sichern und Ordner öffnen"}};
  // The eight symbols stand 20 apart, from 300 to 440, which leaves them to the left of the
  // symbols placed at 465, 485 and 505.
  int x = 300;
  for (const auto& z : zoom) {
    *z.bild = kit::NeuesSymbol(&f, v, z.name, x, 6, z.symbol, z.hinweis);
    x += 20;
  }
  // The zoom images sit left of the option symbol; the port data button and label are debug aids.
  f.frm24_btn5_PortDaten->Left = 690;
  f.frm24_lbl5_PortDaten->Left = 690;
  f.frm24_lbl5_PortDaten->Top = 30;
  // Copies the pointers, so it must come after the loop that fills the members.
  TImage* const knoepfe[8] = {img5_ZoomK, img5_ZoomB,  img5_ZoomH,   img5_ZoomP,
                              img5_ZoomM, img5_ExtPrg, img5_ExtSave, img5_ExtOpen};
  TForm24* p = &f;
  // Height and rack name are passed as functions rather than values, so a call gets the slider's
  // current height and the title's current rack instead of those at the time of construction.
  RackZoomBinden(
      knoepfe, g5, 130, 335, [this] { return hoehe_; },
      [p] { return schrankdaten::Titelname(p->frm24_lbl3_Schrank->Caption()); });

  // The rack symbols beside the rack list and in the quick-info panel of the topology picture.
  img1_SchrAnsicht = kit::NeuesSymbol(&f, f.frm24_tabVorgaben, "frm24_img1_SchrAnsicht", 550, 60, 13, "Schrankansicht");
  img2_SchrAnsicht = kit::NeuesSymbol(&f, f.frm24_pan2_ToolTip, "frm24_img2_SchrAnsicht", 340, 2, 13, "Schrankansicht");
  img2_SchrankMenu =
      kit::NeuesSymbol(&f, f.frm24_pan2_ToolTip, "frm24_img2_SchrankMenu", 360, 2, 107, "Schrankinformationen");
  img4_SchrAnsicht = kit::NeuesSymbol(&f, f.frm24_pan4_ToolTip, "frm24_img4_SchrAnsicht", 340, 2, 13, "Schrankansicht");
  img4_SchrankMenu =
      kit::NeuesSymbol(&f, f.frm24_pan4_ToolTip, "frm24_img4_SchrankMenu", 360, 2, 107, "Schrankinformationen");
  for (TImage* i : {img2_SchrAnsicht, img2_SchrankMenu, img4_SchrAnsicht, img4_SchrankMenu}) i->BringToFront();

  // Both events lead to the same handler. If one selection raises both, the record is simply read
  // a second time, and the title stays because it already names the rack.
  f.frm24_cb3_Schrank->OnClick = klick(&Schrankdatenansicht::cb3_SchrankClick);
  f.frm24_cb3_Schrank->OnChange = klick(&Schrankdatenansicht::cb3_SchrankClick);
  f.frm24_cb3_Schrank->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    cb3_SchrankDrawItem(c, i, r, s);
  };
  // The site plan's rack list: titles and rack data (its own refresh follows "Auto Aktualisieren").
  if (!f.frm24_clb4_Schrank->OnClick) f.frm24_clb4_Schrank->OnClick = klick(&Schrankdatenansicht::clb4_SchrankClick);
  g3->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    grd3_SchrankDrawCell(s, c, r, rc, st);
  };
  g5->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    grd5_SchrankDrawCell(s, c, r, rc, st);
  };
  g5->OnMouseMove = [this](TObject* s, TShiftState sh, int X, int Y) { grd5_SchrankMouseMove(s, sh, X, Y); };
  g5->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int X, int Y) {
    grd5_SchrankMouseUp(s, b, sh, X, Y);
  };
  // A double click does the same as the line symbol: the handler ignores its sender and works on
  // the grid's current row.
  g5->OnDblClick = klick(&Schrankdatenansicht::img5_LeitungenClick);
  btn5_SchrVorsch->OnClick = klick(&Schrankdatenansicht::btn5_SchrVorschClick);
  f.frm24_btn5_PortDaten->OnClick = klick(&Schrankdatenansicht::btn5_PortDatenClick);
  f.frm24_trb5_SchrHoehe->OnChange = klick(&Schrankdatenansicht::trb5_SchrHoeheChange);
  img5_Leitungen->OnClick = klick(&Schrankdatenansicht::img5_LeitungenClick);
  img5_Funktionen->OnClick = klick(&Schrankdatenansicht::img5_FunktionenClick);
  f.frm24_rtfS5_SchrInfo->OnDblClick = klick(&Schrankdatenansicht::rtfS5_SchrInfoDblClick);
  img1_SchrAnsicht->OnClick = [this](TObject*) { SchrAnsichtClick(1); };
  img2_SchrAnsicht->OnClick = [this](TObject*) { SchrAnsichtClick(2); };
  img4_SchrAnsicht->OnClick = [this](TObject*) { SchrAnsichtClick(4); };
  img4_SchrankMenu->OnClick = [this](TObject*) { SchrankMenue(42); };
  f.frm24_img1_Schrank->OnClick = [this](TObject*) { SchrankMenue(0); };
  img2_SchrankMenu->OnClick = [this](TObject*) { SchrankMenue(2); };
  img3_SchrankInfo->OnClick = [this](TObject*) { SchrankMenue(3); };
  f.frm24_lbl3_Schrank->OnClick = [this](TObject*) { SchrankMenue(3); };
  img5_SchrankInfo->OnClick = [this](TObject*) { SchrankMenue(5); };
  // A handler that is already assigned keeps its place here and in the next line; the menu is
  // bound only where there is none.
  if (!f.frm24_img4_SchrankInfo->OnClick) f.frm24_img4_SchrankInfo->OnClick = [this](TObject*) { SchrankMenue(4); };
  if (!f.frm24_lb4_OhnePlan->OnDblClick) f.frm24_lb4_OhnePlan->OnDblClick = [this](TObject*) { SchrankMenue(41); };
}

// The central step for choosing a rack: it takes the name from the combo, updates the title, loads
// the record into the field grid and, with the preview ticked, draws the rack view.
// clb4_SchrankClick and SchrAnsichtClick set the combo's index and then call it.
void Schrankdatenansicht::cb3_SchrankClick(TObject*) {
  RunGuarded("TForm24::frm24_cb3_SchrankClick()", [&] {
    TComboBox* cb = f_.frm24_cb3_Schrank;
    const int i = cb->ItemIndex;
    // An index of -1, when nothing is selected, ends here and leaves the title and the grid as
    // they were.
    if (i < 0 || i >= cb->Items->Count) return;
    const String name = Schrankname(cb->Items->Strings[i]);
    // A title that already names this rack keeps its location.
    if (schrankdaten::Titelname(f_.frm24_lbl3_Schrank->Caption()) != name) f_.frm24_lbl3_Schrank->Caption = name;
    // Cell [1][0] of the field grid holds the whole record, not the text of one field. The drawing
    // handler passes on just the grid and the cell position, so the record has to be stored before
    // the repaint.
    f_.frm24_grd3_Schrank->Cells[1][0] = Schrankdatensatz(name);
    f_.frm24_grd3_Schrank->Repaint();
    // The rack view takes its rack from the title, which is why the title has to be set further up
    // first.
    if (f_.frm24_chk5_Vorschau->Checked) btn5_SchrVorschClick(nullptr);
  });
}

void Schrankdatenansicht::cb3_SchrankDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm24::frm24_cb3_SchrankDrawItem()", [&] {
    TComboBox* cb = f_.frm24_cb3_Schrank;
    if (Index < 0 || Index >= cb->Items->Count) return;
    const String text = cb->Items->Strings[Index];
    // An item such as "R1 (Keller)" brings its location along: the name becomes "R1" and the
    // location "(Keller)". Without " (" the location comes from the network host's list, or stays
    // empty when there is no host.
    const size_t p = text.find(" (");
    const String name = Trim(p == String::npos ? text : text.substr(0, p));
    const String ort = p != String::npos ? Trim(text.substr(p + 1))
                       : Netzhost()      ? topologie::SchrankOrt(Netzhost()->NetzSchrankOrte(), text)
                                         : String();
    TCanvas* c = cb->Canvas;
    c->Brush->Color = cb->Enabled ? farbe::kHellblau : clWhite;
    c->FillRect(Rect);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Color = cb->Enabled ? clNavy : clGray;
    // A clear brush keeps the text from painting its own background over the filled row; it is set
    // back to solid before the frame is drawn.
    c->Brush->Style = bsClear;
    TRect t(Rect.Left + 1, Rect.Top, Rect.Right - 2, Rect.Bottom);
    const String vorne = name + "  ";
    c->DrawTextRect(vorne, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // Moves the left edge past the name and its two trailing blanks, so that the grey location
    // starts right behind it whatever the length of the name.
    t.Left += c->TextWidth(vorne);
    c->Font->Color = farbe::kMittelgrau;
    c->DrawTextRect(ort, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    c->Brush->Style = bsSolid;
    if (State.Contains(odSelected)) kit::Rahmen(c, Rect, clRed);
  });
}

// Carries a choice in the site plan's list over to the rack data tab. Both titles are set first,
// then the combo is moved to the same rack, and the plan is refreshed last if the automatic
// refresh is on.
void Schrankdatenansicht::clb4_SchrankClick(TObject*) {
  RunGuarded("TForm24::frm24_clb4_SchrankClick()", [&] {
    TCheckListBox* l = f_.frm24_clb4_Schrank;
    const int i = l->ItemIndex;
    // Besides "nothing selected" (-1), this also skips item 0, so only the items from index 1 on
    // are treated as racks.
    if (i < 1 || i >= l->Items->Count) return;
    const String name = Schrankname(l->Items->Strings[i]);
    const String ort = Netzhost() ? topologie::SchrankOrt(Netzhost()->NetzSchrankOrte(), name) : String();
    f_.frm24_lbl4_Schrank->Caption = ort.empty() ? name : name + "  (" + ort + ")";
    // Has to come before the call of cb3_SchrankClick: that method finds the same rack name in the
    // title and leaves it alone, so the location added here is kept. In the other order the title
    // would first be cut to the bare name.
    f_.frm24_lbl3_Schrank->Caption = name + " (" + ort + ")";
    const String satz = Schrankdatensatz(name);
    const int k = f_.frm24_cb3_Schrank->Items->IndexOf(name);
    if (k >= 0) {
      f_.frm24_cb3_Schrank->ItemIndex = k;
      // Setting ItemIndex in code raises no click event, so the handler is called directly. A rack
      // that is not in the combo skips this block, and the field grid keeps its previous record.
      cb3_SchrankClick(nullptr);
      Application->ProcessMessages();
    }
    f_.frm24_lbl4_Daten->Caption = satz;
    if (f_.E.StartAuto4 && f_.frm24_btn4_Aktuell->OnClick) f_.frm24_btn4_Aktuell->OnClick(f_.frm24_btn4_Aktuell);
  });
}

void Schrankdatenansicht::grd3_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm24::frm24_grd3_SchrankDrawCell()",
             [&] { schrankdaten::FeldZeichnen(f_.frm24_grd3_Schrank, ACol, ARow, Rect, State.Contains(gdSelected)); });
}

// Draws the rack named in the title. The record is read, stored in the grid and passed to
// SchrankZeichnen while the grid is hidden. It is reached from the button, from the preview after
// a rack is chosen and from the panel height timer.
void Schrankdatenansicht::btn5_SchrVorschClick(TObject*) {
  RunGuarded("TForm24::frm24_btn5_SchrVorschClick()", [&] {
    const String name = schrankdaten::Titelname(f_.frm24_lbl3_Schrank->Caption());
    if (name.empty()) return;
    f_.frm24_lbl5_PortDaten->Caption = "";
    // The occupancy is gathered before the drawing, for the same rack, because both methods take
    // the name from the title.
    if (f_.E.PortsBelegt) btn5_PortDatenClick(nullptr);
    String satz = schrankdaten::SchrankLesen(name, true, Program() ? Program()->StatusLog() : nullptr);
    if (satz.empty()) {
      Hinweis("frm1_btnS1_SchrVorsch::Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>" + name);
      return;
    }
    // Removes the first character of the record. The check for an empty record above guarantees
    // that there is one to remove.
    satz.erase(0, 1);
    TStringGrid* g = f_.frm24_grd5_Schrank;
    btn5_SchrVorsch->Enabled = false;
    Screen->Cursor = crHourGlass;
    g->Visible = false;
    // img5_LeitungenClick later takes the rack name from this cell, so the line editor follows the
    // record stored here and not the title, which may have moved on to another rack since.
    g->Cells[1][0] = satz;
    Screen->Cursor = crDefault;
    btn5_SchrVorsch->Enabled = true;
    Application->ProcessMessages();
    // The drawing reads the main window's panel height: the dialog's own for this one call.
    RackOptions* o = Hauptoptionen();
    const int alt = o ? o->iHEHoehe : 0;
    // SchrankZeichnen gets no height as an argument; it is lent through the shared options. The
    // old value is put back on the normal path and in the catch block, otherwise the main window
    // would go on with the dialog's height.
    if (o) o->iHEHoehe = hoehe_;
    try {
      SchrankZeichnen(1, satz, g);
    } catch (...) {
      if (o) o->iHEHoehe = alt;
      throw;
    }
    if (o) o->iHEHoehe = alt;
    // Reached only when SchrankZeichnen has returned, so a drawing that ended in an exception is
    // not counted.
    ++Zeichnungen;
    g->Visible = true;
  });
}

// Collects the port data of the titled rack from the main window's device list and puts the text
// into the label, with a progress bar during the run. Without an object host or a device list it
// returns before any control is changed.
void Schrankdatenansicht::btn5_PortDatenClick(TObject*) {
  RunGuarded("TForm24::frm24_btn5_PortDatenClick()", [&] {
    // The rack name without the location the title carries, so that the entries of the devices,
    // which name the rack alone, are found.
    const String schrank = schrankdaten::Titelname(f_.frm24_lbl3_Schrank->Caption());
    TStringGrid* liste = Objekthost() ? Objekthost()->Geraeteliste() : nullptr;
    if (!liste) return;
    f_.frm24_chk5_SchrankOpts->Visible = false;
    // The progress callback processes messages during the run; with the button disabled, a second
    // click cannot start another collection inside the first.
    f_.frm24_btn5_PortDaten->Enabled = false;
    Screen->Cursor = crHourGlass;
    // The header of the count is taken off: 41 rows give a maximum of 40. An empty list would give
    // -1 and is held at 0.
    pro5_Balken->Max = std::max(liste->RowCount - 1, 0);
    pro5_Balken->Position = 0;
    pro5_Balken->Visible = true;
    Application->ProcessMessages();
    // The step is held at 1 or more: an iBalkenSchritt of 4 gives 5, while 0 or a negative value
    // gives 1.
    const String text = PortDatenSammeln(schrank, liste, std::max(1, Program()->iBalkenSchritt + 1), [this](int r) {
      pro5_Balken->Position = r;
      Application->ProcessMessages();
    });
    pro5_Balken->Position = 0;
    pro5_Balken->Visible = false;
    f_.frm24_lbl5_PortDaten->Caption = text;
    if (kit::Debug()) ShowMessage("Alle Portdaten zGerS für den Schrank >" + schrank + "<:\r\r" + text);
    f_.frm24_btn5_PortDaten->Enabled = true;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  });
}

// Stopping and restarting the timer begins its interval anew with each move, so a drag draws the
// rack once, after the slider comes to rest. Moving quickly over 25, 30 and 35 leads to a single
// drawing with 35. The height itself is stored at once, both for this view and in the dialog's
// settings.
void Schrankdatenansicht::trb5_SchrHoeheChange(TObject*) {
  tmrHoehe->Enabled = false;
  hoehe_ = f_.frm24_trb5_SchrHoehe->Position;
  f_.E.PanelHoehe = hoehe_;
  f_.frm24_trb5_SchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(hoehe_);
  tmrHoehe->Enabled = true;
}

void Schrankdatenansicht::tmrHoeheTimer(TObject*) {
  // Switched off first, so the timer fires once per adjustment. The drawing processes messages,
  // and a timer still running could start another drawing from within it.
  tmrHoehe->Enabled = false;
  btn5_SchrVorschClick(nullptr);
}

// Paints one cell with the dialog's own settings for numbers, draft and AK_Komp. They are lent to
// the main window's options for this single call and taken back right after it, so that other
// painting does not see them.
void Schrankdatenansicht::grd5_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm24::frm24_grd5_SchrankDrawCell()", [&] {
    TStringGrid* g = f_.frm24_grd5_Schrank;
    // Columns can be resized by the user, and a resize repaints cells. Copying the width of column
    // 7 here keeps the stored setting in step without a handler of its own.
    if (g->ColCount > 7) f_.E.SchrBreite = g->ColWidths[7];
    RackOptions* o = Hauptoptionen();
    // Without shared options there is nothing to swap, so the cell is drawn directly.
    if (!o) {
      GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected), g);
      return;
    }
    const bool nummern = o->oNummern, entwurf = o->oEntwurf, ak = o->oSAKomp;
    o->oNummern = f_.E.Nummern;
    o->oEntwurf = f_.E.Entwurf;
    o->oSAKomp = f_.E.AK_Komp;
    try {
      GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected), g);
    } catch (...) {
      // The same restoring as on the normal path, before the exception is passed on. An option
      // added to the swap has to be saved once and restored in both places.
      o->oNummern = nummern;
      o->oEntwurf = entwurf;
      o->oSAKomp = ak;
      throw;
    }
    o->oNummern = nummern;
    o->oEntwurf = entwurf;
    o->oSAKomp = ak;
  });
}

void Schrankdatenansicht::grd5_SchrankMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  // The quick info object is shared, so the dialog's switch is copied into it before the common
  // mouse routine runs. A changed setting takes effect with the next mouse move.
  Quickinfo.Topologie = f_.E.Quickinfo;
  QuickinfoMausBewegung(Sender ? Sender : f_.frm24_grd5_Schrank, X, Y);
}

void Schrankdatenansicht::grd5_SchrankMouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
  // The sender passed on is an image and not a menu item, which makes img5_FunktionenClick open
  // the popup instead of running a command.
  if (Button == mbRight) img5_FunktionenClick(img5_Funktionen);
}

// Opens the line editor for the marked row after three checks: the row must be a panel, a rack
// must be loaded, and the panel's type must allow lines. Each failed check shows its own message
// and ends the method.
void Schrankdatenansicht::img5_LeitungenClick(TObject*) {
  RunGuarded("TForm24::frm24_img5_LeitungenClick()", [&] {
    TStringGrid* g = f_.frm24_grd5_Schrank;
    const int r = g->Row;
    // Rows 0 to 3 are not accepted as panels; row 4 is the first that can be edited.
    if (r <= 3) {
      Hinweis("Markieren Sie erst in der Schrankansicht ein Panel.");
      return;
    }
    const String schrank = DateiPipe(1, 1, g->Cells[1][0], "!!");
    if (schrank.empty()) {
      Hinweis("Markieren Sie erst im Reiter 'Vorgaben' oder im Reiter\r'Schrankdaten' einen Schrank.");
      return;
    }
    const String nr = Trim(String(g->Cells[0][r])), he = Trim(String(g->Cells[2][r])),
                 typ = Trim(String(g->Cells[4][r])), name = Trim(String(g->Cells[5][r]));
    // An underscore in the type column marks a panel that has lines to edit; any other type gets
    // only the explaining text built from the same four cells.
    if (typ.find('_') == String::npos) {
      Hinweis(schrankdaten::OhneLeitungen(nr, he, typ, name));
      return;
    }
    LeitungseditorOeffnen(24, schrank, schrankdaten::Panelinfo(nr, he, typ, name), r, 0);
    // The line editor hands over to the rack editor only when the main window opened it.
    if (Netzhost()) Netzhost()->NetzSchrankeditorAnforderungVerwerfen();
  });
}

// Serves two purposes, told apart by the sender: a menu item runs its command by calling the click
// handler of the matching symbol, and any other sender opens the popup at the function symbol.
// Symbols and menu thus share one implementation.
void Schrankdatenansicht::img5_FunktionenClick(TObject* Sender) {
  RunGuarded("TForm24::frm24_img5_FunktionenClick()", [&] {
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) {
      // The index is the Tag less one: Tag 7 leads to ziele[6], the external view. The null entry
      // stands for Tag 6, the separator, and keeps the later commands in their places.
      TImage* ziele[] = {img5_ZoomK, img5_ZoomB,  img5_ZoomH,   img5_ZoomP,  img5_ZoomM,
                         nullptr,    img5_ExtPrg, img5_ExtSave, img5_ExtOpen};
      const int tag = item->Tag;
      if (tag >= 1 && tag <= 9 && ziele[tag - 1] && ziele[tag - 1]->OnClick) ziele[tag - 1]->OnClick(ziele[tag - 1]);
      return;
    }
    PMenuFunktionen(1, 0, kRackFunktionen, img5_Funktionen);
  });
}

void Schrankdatenansicht::rtfS5_SchrInfoDblClick(TObject*) {
  RunGuarded("TForm24::frm24_rtfS5_SchrInfoDblClick()",
             [&] { Exportieren(4, 40, 0, "Schrankinformation", "", f_.frm24_rtfS5_SchrInfo); });
}

// Shows the rack view for a rack marked elsewhere. Source 1 takes the name from the rack list and
// needs a marked item from index 1 on; the other sources take it from the hint of their quick-info
// text.
void Schrankdatenansicht::SchrAnsichtClick(int quelle) {
  RunGuarded("TForm24::frm24_img" + IntToStr(quelle) + "_SchrAnsichtClick()", [&] {
    String text;
    if (quelle == 1) {
      TCheckListBox* l = f_.frm24_clb1_Schrank;
      if (l->ItemIndex < 1) {
        Hinweis("Markieren Sie erst in der Liste einen Schrank.");
        return;
      }
      text = l->Items->Strings[l->ItemIndex];
    } else {
      text = (quelle == 2 ? f_.frm24_rtf2_ToolTip : f_.frm24_rtf4_ToolTip)->Hint();
    }
    const String name = Schrankname(text);
    // The rack is loaded only if the title names a different one; otherwise the page is just
    // switched and the existing drawing stays.
    if (name != Schrankname(f_.frm24_lbl3_Schrank->Caption())) {
      TComboBox* cb = f_.frm24_cb3_Schrank;
      const int i = cb->Items->IndexOf(name);
      // A name the combo does not contain falls back to the first item. With an empty combo the
      // index becomes -1, and cb3_SchrankClick then returns without loading anything.
      cb->ItemIndex = i >= 0 ? i : (cb->Items->Count > 0 ? 0 : -1);
      cb3_SchrankClick(nullptr);
    }
    f_.frm24_tabReiter->ActivePageIndex = 4;
    // Changing the page in code raises no change event, so the form's handler is called by hand to
    // do its work for the new page.
    f_.frm24_tabReiterChange(nullptr);
  });
}

// Opens the main window's rack function menu for this dialog. The code decides the name given to
// RunGuarded, with 42 covered by the last branch, and is left behind as the origin of the call.
void Schrankdatenansicht::SchrankMenue(int code) {
  const char* handler = code == 0    ? "frm24_img1_SchrankClick"
                        : code == 2  ? "frm24_img2_SchrankMenuClick"
                        : code == 3  ? "frm24_img3_SchrankInfoClick"
                        : code == 4  ? "frm24_img4_SchrankInfoClick"
                        : code == 5  ? "frm24_img5_SchrankInfoClick"
                        : code == 41 ? "frm24_lb4_OhnePlanDblClick"
                                     : "frm24_img4_SchrankMenuClick";
  RunGuarded("TForm24::" + String(handler) + "()", [&] {
    if (code == 0 && Trim(String(f_.frm24_ed1_Schrank->Text())).empty()) {
      Hinweis("Bitte markieren Sie erst einen Schrank in der Auflistung (unten).");
      return;
    }
    // The origin travels through the Tag of this button and has to be set before the popup opens,
    // since the menu itself is passed nothing but a position.
    f_.frm24_btn4_Information->Tag = code;
    TPopupMenu* menue = Netzhost() ? Netzhost()->NetzSchrankfunktionen() : nullptr;
    if (!menue) return;
    const TPoint p = Mouse->CursorPos;
    // Opens the menu 135 to the left of the mouse and 10 above it: a cursor at 600, 300 gives 465,
    // 290.
    menue->Popup(p.x - 135, p.y - 10);
  });
}
