// The component editor's window: its controls, the opening and closing with the settings of
// kunde_ak.ini, the start timer, the layout, the hand-back to the rack editor, the tab drawing,
// the splitter and the help images.
#include "app/components/akeditor.h"

#include <algorithm>

#include "app/components/akintern.h"
#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/state/racks.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace akintern;

// Builds the window once in the constructor; after that every showing runs in two steps. FormShow
// saves the host's drawing options, loads the settings into the AKEditorZustand part of the form
// and passes them to the controls, then starts a timer whose handler fills the lists and selects a
// row. Two tags steer this and must be set before showing: the form's Tag (14: called by the rack
// editor) and that of frm33_btnAuswahl (1: choose a component for the caller, 0: edit). FormClose
// collects the control values, writes them to the file and undoes what FormShow changed outside
// the window.
TForm33* velorin6::Form33 = nullptr;

// The titles of the component record's fields: the data grid's, and the selection list's until
// the main window gives it the configured layout.
const char* const kAKTitel =
    "|Bezeichnung|HE|Slots (Breite)|-|Hersteller|Modell Nr.|Bestellnummer|Kühlung|Inventarnummer|Kaufdatum|"
    "Installiert durch|Strom/Sicherung|-|Bemerkung|Sonstiges|Dateiname||";

namespace akintern {

// With `hg` clNone the brush is cleared, so the text is drawn over whatever is already there; any
// other colour is painted behind it. DT_NOPREFIX keeps an ampersand in the text as a character,
// and DT_VCENTER in `flags` works only together with DT_SINGLELINE.
void Schreiben(TCanvas* c, const String& text, TRect r, unsigned flags, TColor farbe, TColor hg) {
  c->Font->Color = farbe;
  if (hg == clNone) {
    c->Brush->Style = bsClear;
  } else {
    c->Brush->Style = bsSolid;
    c->Brush->Color = hg;
  }
  DrawText(c, text, r, flags | DT_SINGLELINE | DT_NOPREFIX);
  // Set back on both paths: with a cleared brush the caller's next FillRect would paint nothing.
  // The font and brush colours stay changed.
  c->Brush->Style = bsSolid;
}

// Copies between flags and check boxes, the direction chosen by the list's Tag: 99 sets the boxes
// from the flags and returns false, 0 sets the flags from the boxes and returns true. Entry 0 is
// the heading, so three flags use entries 1, 2 and 3; the list needs at least one entry more than
// there are flags, in the same order.
bool OptionenHaken(TCheckListBox* liste, std::initializer_list<bool*> flags) {
  const int tag = liste->Tag;
  // A tag counts for one call only: the next call finds 0 and takes the boxes over into the flags.
  liste->Tag = 0;
  int i = 1;
  if (tag == 99) {
    liste->Header[0] = true;
    for (bool* f : flags) liste->Checked[i++] = *f;
    return false;
  }
  // Any other tag skips this one call: neither flags nor boxes change.
  if (tag != 0) return false;
  for (bool* f : flags) *f = liste->Checked[i++];
  return true;
}

// Fills the cell first and then writes without a background of its own. A cell (0, 0, 100, 18)
// gets the text area (1, 1, 98, 18), and the blank put before the text adds to the left margin.
// Arial 8 stays set on the canvas afterwards, the bold style does not.
void TextZelle(TCanvas* c, const TRect& r, const String& text, TColor farbe, TColor hg, bool fett) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = hg;
  c->FillRect(r);
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = fett ? TFontStyles() << fsBold : TFontStyles();
  TRect t(r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom);
  Schreiben(c, " " + text, t, DT_VCENTER | DT_LEFT, farbe, clNone);
  c->Font->Style = TFontStyles();
}

}  // namespace akintern

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// The window the editor was opened from: the rack editor for caller tag 14, else the main window.
TControl* Aufrufer(const TForm33& f) {
  // The rack editor is reached through a hook that may be unset, so callers must expect nullptr.
  // FormShow and FormClose both ask here; if Tag changed in between, a different window would be
  // enabled than the one disabled.
  if (f.Tag == 14) return Oeffner().SchrankeditorFenster ? Oeffner().SchrankeditorFenster() : nullptr;
  return Program() ? Program()->Window() : nullptr;
}

// The path is joined without a separator, so zKundePfad has to end with one.
String AKIni() { return Program() ? Program()->zKundePfad + "kunde_ak.ini" : String("kunde_ak.ini"); }

using Eintrag = einstellung::Zeile<AKEditorZustand>;

// The keys of kunde_ak.ini that are read and written back as they stand, in the order they are
// written. The window's place and size, the frame option and the bounds follow in code.
const std::vector<Eintrag>& Eintraege() {
  using einstellung::B;
  using einstellung::I;
  using Z = AKEditorZustand;
  // Reading and writing share this one table, so a key added here is handled in both directions.
  // The table sets no ranges: a value that needs limits also needs a line in EinstellungenLesen.
  static const std::vector<Eintrag> zeilen = {
      I<Z>("AKEditor", "Splitter", &Z::iSplitter, 200),
      einstellung::BT<Z, &Z::oStil, &kit::Gitterstil::ZeileOdd>("Auswahl", "ZeileGrau", true, false),
      B<Z>("Element", "MultiID", &Z::oMultiID, true),
      I<Z>("Element", "MultiIDArt", &Z::iMultiIDArt, 0),
      B<Z>("Schrank", "Nummern", &Z::oNummernAK, false),
      I<Z>("Schrank", "Breite", &Z::iBreite, 300),
      I<Z>("Schrank", "BreiteVor", &Z::iBreiteVor, 300),
      I<Z>("Schrank", "PanelHöhe", &Z::iPanelHoehe, 20),
      I<Z>("Schrank", "EditZoomB", &Z::iZoomB, 10),
      I<Z>("Schrank", "EditZoomH", &Z::iZoomH, 10),
      I<Z>("Schrank", "EditZoomV", &Z::iZoomV, 10),
      I<Z>("Schrank", "EditEbene", &Z::iEbene, 0),
      B<Z>("Schrank", "EditPText", &Z::oEditPText, false),
      B<Z>("Schrank", "EditKoord", &Z::oEditKoord, true),
      B<Z>("Schrank", "EditFarbe", &Z::oEditFarbe, true),
      B<Z>("Schrank", "EditSchau", &Z::oEditSchau, false),
      B<Z>("Schrank", "EditTrennH", &Z::oEditTrennH, true),
      B<Z>("Schrank", "EditTrennV", &Z::oEditTrennV, true),
      B<Z>("Suchen", "GrossKlein", &Z::oGrossKlein, false),
      B<Z>("Suchen", "ZelleFarbe", &Z::oZelleFarbe, true),
      B<Z>("Suchen", "SuchAusgeb", &Z::oSuchAusgeb, false),
  };
  return zeilen;
}

}  // namespace

TForm33::TForm33(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form33";
  Caption = "AK-Komponenten Editor";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(10, 10, 850, 705);
  KeyPreview = false;

  // Has to come first: it creates the tab sheets that the other tabs' controls are placed on, such
  // as frm33_tab4_Info for InfoBauen.
  RahmenBauen();
  AuswahlBauen();
  DatenBauen();
  EditorBauen();
  ElementdialogBauen();
  VorschauBauen();
  // Has to come last: it sets the click handlers of the help pictures on the other tabs, which the
  // builders before it create.
  InfoBauen();

  AKBefehleVerbinden();
  AKOeffnerEintragen();
  // Connected once all controls exist, because FormResize touches controls on nearly every tab.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

TForm33::~TForm33() {
  ZellenFreigeben();
  delete frm33_imgSymbole;
  // Cleared only if it still points to this window, so destroying a second instance leaves the
  // pointer to the first intact.
  if (Form33 == this) Form33 = nullptr;
}

// The working record has no field of its own: it lives as text in column 1, row 0 of the data
// grid, so whatever writes that cell changes the record.
String TForm33::Arbeitssatz() const { return frm33_grd2_Daten->Cells[1][0]; }
void TForm33::ArbeitssatzSetzen(const String& satz) {
  frm33_grd2_Daten->Cells[1][0] = satz;
  frm33_grd2_Daten->Invalidate();
}
// The visible "Eintragen" button is itself the mark for unsaved changes. Code that shows or hides
// it changes the answer; the start timer hides it and so begins with an unchanged record.
bool TForm33::Geaendert() const { return frm33_btn2_Eintragen->Visible(); }

void TForm33::FormShow(TObject*) {
  RunGuarded("TForm33::FormShow()", [&] {
    KomponentenHost* host = Komponentenhost();
    if (host) {
      // A reference to the host's own options, not a copy: the old values must be saved before
      // anything is overwritten, and FormClose must put them back.
      RackOptions& o = host->AKZeichenoptionen();
      oNummernAlt = o.oNummern;
      oSAKompAlt = o.oSAKomp;
      o.oSAKomp = true;
    }
    EinstellungenLesen();
    // Only possible after EinstellungenLesen, which fills oNummernAK from the file.
    if (host) host->AKZeichenoptionen().oNummern = oNummernAK;

    frm33_pan1_Oben->Height = iSplitter;
    FensterPlatzieren(this, iStartX, iStartY, iStartB, iStartH, 0, 0);

    frm33_tabReiter->ActivePage = frm33_tab1_Auswahl;
    // The calling window stays disabled while the editor is open; FormClose enables it again.
    if (TControl* c = Aufrufer(*this)) c->Enabled = false;
    frm33_lblVorgabe->Visible = Debug();
    frm33_lblRueckwert->Visible = Debug();
    frm33_ed1_Suche->Text = "<Ihre Angabe>";

    // Previews
    for (TStringGrid* g : {frm33_grd1_Panel, frm33_grd5_Vorschau}) {
      g->RowHeights[4] = 18;
      for (int c = 1; c < 15; ++c) g->Cells[c][4] = "";
    }
    frm33_grd1_Panel->ColWidths[7] = iBreite;
    frm33_grd5_Vorschau->ColWidths[7] = iBreiteVor;
    frm33_trb1_Hoehe->Position = iPanelHoehe;
    frm33_trb1_Hoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iPanelHoehe);
    frm33_trb5_Zoom->Position = iZoomV;
    frm33_trb5_Zoom->Hint = "Aktuelle Panelhöhe: " + IntToStr(iZoomV);
    // Cell grid editor
    frm33_cb3_Ebene->Tag = 1;
    frm33_cb3_Ebene->ItemIndex = 0;
    frm33_cb3_EbeneChange(nullptr);
    // The flag is up for exactly these two assignments, so that a handler can tell them from a
    // movement by the user.
    oZoomLaeuft = true;
    frm33_trb3_ZoomB->Position = iZoomB;
    frm33_trb3_ZoomH->Position = iZoomH;
    oZoomLaeuft = false;
    frm33_trb3_ZoomB->Hint = "Aktuelle Zellenbreite: " + IntToStr(iZoomB);
    frm33_trb3_ZoomH->Hint = "Aktuelle Zellenhöhe:   " + IntToStr(iZoomH);
    frm33_trb3_ZoomB->Enabled = false;
    frm33_trb3_ZoomH->Enabled = false;
    frm33_chk31_MultiID->Checked = oMultiID;
    frm33_cb31_MultiID->ItemIndex = iMultiIDArt;
    frm33_chk31_MultiIDClick(nullptr);
    frm33_grd3_Symbole->Row = 3;
    frm33_chk5_Vorschau->Tag = 1;
    frm33_chk5_Vorschau->Checked = oEditSchau;
    frm33_chk5_Vorschau->Tag = 0;
    frm33_btn3_Zeichnen->Visible = Debug();

    // Tag 0 is edit mode. In selection mode the tabs "Editor" and "Vorschau" are hidden, which
    // also shifts the tab indexes (see frm33_tabReiterDrawTab).
    oEditModus = frm33_btnAuswahl->Tag == 0;
    if (oEditModus) {
      frm33_lbl1_AktHE->Caption = "";
      frm33_cb1_HE->ItemIndex = 0;
    }
    frm33_tab3_Editor->TabVisible = oEditModus;
    frm33_tab5_Vorschau->TabVisible = oEditModus;
    frm33_btnAuswahl->Visible = Tag == 14 && frm33_btnAuswahl->Tag == 1;
    // Called after the button's visibility is set, since the layout of the component line depends
    // on it.
    FormResize(nullptr);
    frm33_tmrStart->Enabled = true;
  });
}

void TForm33::EinstellungenLesen() {
  TIniFile ini(AKIni());
  iStartX = ini.ReadInteger("AKEditor", "StartX", 10);
  iStartY = ini.ReadInteger("AKEditor", "StartY", 10);
  // The defaults lie below the minimum too: 800 becomes 850 and 600 becomes 705, so without stored
  // values the window opens in the size the constructor gives it.
  iStartB = std::max(ini.ReadInteger("AKEditor", "StartB", 800), 850);
  iStartH = std::max(ini.ReadInteger("AKEditor", "StartH", 600), 705);
  // One key feeds two flags, which is why it is read here and not through the table, where a key
  // belongs to one entry.
  oStil.RahmenZ = oStil.RahmenS = ini.ReadBool("Auswahl", "RahmenA", false);
  einstellung::Lesen(ini, static_cast<AKEditorZustand&>(*this), Eintraege());
  // The limits come after the table is read, because the file may hold any number. Sizes go to the
  // nearest limit (iZoomB 45 becomes 30), choices go to a fixed value (iMultiIDArt 5 becomes 0,
  // iEbene 7 becomes 1).
  iSplitter = std::max(iSplitter, 200);
  if (iMultiIDArt < 0 || iMultiIDArt > 2) iMultiIDArt = 0;
  iPanelHoehe = std::clamp(iPanelHoehe, 5, 50);
  iZoomB = std::clamp(iZoomB, 10, 30);
  iZoomH = std::clamp(iZoomH, 10, 30);
  iZoomV = std::clamp(iZoomV, 5, 50);
  if (iEbene < 0 || iEbene > 2) iEbene = 1;
}

// Writes the fields as they are, so FormClose must first copy the control values into them.
void TForm33::EinstellungenSchreiben() {
  TIniFile ini(AKIni());
  ini.BeginUpdate();
  // With the option off, position and size are left out and the values already in the file stay as
  // they were.
  if (Program() && Program()->oKoordinaten) {
    ini.WriteInteger("AKEditor", "StartX", Left);
    ini.WriteInteger("AKEditor", "StartY", Top);
    ini.WriteInteger("AKEditor", "StartB", Width);
    ini.WriteInteger("AKEditor", "StartH", Height);
  }
  einstellung::Schreiben(ini, static_cast<const AKEditorZustand&>(*this), Eintraege());
  ini.UpdateFile();
}

void TForm33::frm33_tmrStartTimer(TObject*) {
  // Switched off first, so the handler runs once per showing even if something below fails or
  // takes longer than the interval.
  frm33_tmrStart->Enabled = false;
  RunGuarded("TForm33::frm33_tmrStartTimer()", [&] {
    const int modus = frm33_btnAuswahl->Tag;
    frm33_tab1_Auswahl->Enabled = true;
    frm33_grd1_Auswahl->Enabled = true;
    frm33_btnAuswahl->Visible = Tag == 14 && modus == 1;
    frm33_btnAuswahl->Enabled = modus == 1;
    frm33_cb1_HE->Enabled = modus != 1;
    frm33_pan2_Daten->Visible = false;
    frm33_pan3_Element->Visible = false;
    iDialogZweck = 0;
    for (TButton* b : {frm33_btn2_Eintragen, frm33_btn3_Eintragen, frm33_btn3_Verwerfen}) b->Visible = false;
    for (TButton* b : {frm33_btn2_Loeschen, frm33_btn2_Kopieren, frm33_btn2_Neu}) b->Visible = modus == 0;
    frm33_lbl1_VorgabeTxt->Visible = modus == 1;
    frm33_lblKomponente->Color = clBtnFace;
    frm33_lbl1->Color = clBtnFace;
    for (TCheckListBox* c : {frm33_chk1_ListeOpts, frm33_chk1_SucheOpts, frm33_chk1_PanelOpts, frm33_chk3_PanelOpts}) {
      // Tag 99 is the load mark of OptionenHaken: a handler that goes through it now sets the
      // boxes from the flags instead of overwriting the flags with the boxes.
      c->Tag = 99;
      c->OnClickCheck(c);
    }
    Screen->Cursor = crHourGlass;
    frm33_btn1_AktuellDBClick(nullptr);
    frm33_lblRueckwert->Caption = "";
    if (Debug())
      ShowMessage("Form33-AK_Editor::frm33_tmrStart\r\rVorgabe Komponente vom Schrankeditor an AK Editor in zAK: " +
                  AnsiLowerCase(frm33_lblVorgabe->Caption()));
    frm33_cb21_Slot->Items->Clear();
    for (int i = 5; i <= 50; ++i) frm33_cb21_Slot->Items->Add(IntToStr(i));
    frm33_cb21_HE->Items->Clear();
    // The list runs in half steps: i = 2 gives "1", i = 3 gives "1.5", i = 61 gives "30.5". With
    // "0.5" in front, the entry at index n stands for (n + 1) / 2.
    frm33_cb21_HE->Items->Add("0.5");
    for (int i = 2; i <= 61; ++i) frm33_cb21_HE->Items->Add(i % 2 ? IntToStr(i / 2) + ".5" : IntToStr(i / 2));
    LinealeAnlegen(50, 50);
    Screen->Cursor = crDefault;

    TStringGrid* g = frm33_grd1_Auswahl;
    // Row 0 holds the titles. Without data rows `zeile` stays 0 and the selection is left alone.
    int zeile = g->RowCount > 1 ? 1 : 0;
    if (modus == 1) {
      const String hint = frm33_lbl1_VorgabeTxt->Hint();
      // The name is what follows the first "HE_": "2HE_Switch" gives "Switch". A later "HE_"
      // belongs to the name; without any the name is empty.
      const size_t p = hint.find("HE_");
      const String name = p == String::npos ? String() : hint.substr(p + 3);
      if (Debug()) ShowMessage("Suche nach Komponente zAK (Vorgabe durch Schrankeditor): " + name);
      // Rows of height 0 are hidden and passed over. The first row whose field 1 equals the name
      // exactly is taken; without a match the first data row stays selected.
      for (int r = 1; r < g->RowCount; ++r)
        if (g->RowHeights[r] > 0 && F(1, g->Cells[0][r]) == name) {
          zeile = r;
          break;
        }
    }
    if (zeile > 0) g->Row = zeile;
    frm33_tmrAuswahl->Enabled = true;
  });
  // Repeated outside the guarded block, because a failure between the two cursor changes above
  // would otherwise leave the hourglass showing.
  Screen->Cursor = crDefault;
}

void TForm33::frm33_btnAuswahlClick(TObject*) {
  RunGuarded("TForm33::frm33_btnAuswahlClick()", [&] {
    if (frm33_btnAuswahl->Tag != 1) return;
    if (frm33_lblKomponente->Caption().empty()) return;
    // The result is handed over as the caption of this label, so it must be set before Close. The
    // start timer empties it on every opening; if the window is closed without this button, it
    // stays empty.
    frm33_lblRueckwert->Caption = akomp::Rueckgabe(F(2, Arbeitssatz()), Trim(frm33_lblKomponente->Caption()));
    Close();
  });
}

void TForm33::FormClose(TObject*, TCloseAction&) {
  // Whatever fails while the settings are written, the main window's flags and the calling window
  // get their state back.
  RunGuarded("TForm33::FormClose()", [&] {
    // The user can drag these columns in the grids, so the widths are fetched from there before
    // saving.
    iBreite = frm33_grd1_Panel->ColWidths[7];
    iBreiteVor = frm33_grd5_Vorschau->ColWidths[7];
    oMultiID = frm33_chk31_MultiID->Checked();
    // Without a selection ItemIndex is -1, which is stored as 0.
    iMultiIDArt = std::max(0, frm33_cb31_MultiID->ItemIndex());
    iEbene = std::max(0, frm33_cb3_Ebene->ItemIndex());
    // Has to happen before the options are put back below; afterwards the caller's value would be
    // saved as the editor's.
    if (KomponentenHost* host = Komponentenhost()) oNummernAK = host->AKZeichenoptionen().oNummern;
    EinstellungenSchreiben();
  });
  KomponentenHost* host = Komponentenhost();
  if (host) {
    RackOptions& o = host->AKZeichenoptionen();
    o.oNummern = oNummernAlt;
    o.oSAKomp = oSAKompAlt;
  }
  if (TControl* c = Aufrufer(*this)) c->Enabled = true;
  if (host && Tag != 14) Program()->RepaintToolBar();
  // Also called in the destructor, so it must cope with cells that are already freed.
  ZellenFreigeben();
}

// W and H are the client size plus 10 and 25, and all distances below count from them: a client
// area of 850 x 705 gives W = 860 and H = 730, and so a tab control of 810 x 610.
void TForm33::FormResize(TObject*) {
  int W = ClientWidth + 10;
  // Setting the client size can raise OnResize again. The new 850 is above the threshold of 840,
  // as 705 is above 680, so the nested call does not set it once more.
  if (ClientWidth < 840) {
    ClientWidth = 850;
    W = 850;
  }
  int H = ClientHeight + 25;
  if (ClientHeight < 680) {
    ClientHeight = 705;
    H = 705;
  }
  // While the button is hidden the component line moves 180 to the left and the name grows by the
  // same amount, so its right edge stays at W - 26.
  const int A = frm33_btnAuswahl->Visible() ? 0 : 180;
  frm33_tabReiter->SetBounds(8, 30, W - 50, H - 120);
  frm33_btnAuswahl->SetBounds(W - 390, H - 84, 200, 25);
  frm33_btnBeenden->SetBounds(W - 180, H - 84, 120, 25);
  frm33_lblVorgabe->Top = H - 70;
  frm33_lblRueckwert->Top = H - 70;
  frm33_lbl1->Left = 287 - A;
  frm33_lblKomponente->Left = 374 - A;
  frm33_lblKomponente->Width = A + W - 400;
  frm33_spl1_Splitter->Height = 5;
  frm33_grd1_Auswahl->Width = W - 105;
  // A pane lower than 70 would otherwise give a negative height.
  frm33_grd1_Auswahl->Height = std::max(0, frm33_pan1_Oben->Height() - 70);
  frm33_lbAkKompo->Width = W - 105;
  frm33_grd1_Panel->Width = W - 105;
  frm33_grd1_Panel->Height = std::max(0, frm33_pan1_Unten->Height() - 50);
  frm33_grd2_Daten->Width = W - 80;
  frm33_grd2_Daten->Height = H - 220;
  frm33_scr3_Editor->Width = W - 235;
  frm33_scr3_Editor->Height = H - 265;
  frm33_grd3_Symbole->Height = H - 350;
  frm33_grd5_Vorschau->Width = W - 85;
  frm33_grd5_Vorschau->Height = H - 265;
  // Keeps the element dialog 5 pixels from the right and bottom edges of the editor area. It uses
  // the area's new size, so it must come after the lines that set it.
  frm33_pan3_Element->SetBounds(frm33_scr3_Editor->Left() + frm33_scr3_Editor->Width() - 445,
                                frm33_scr3_Editor->Top() + frm33_scr3_Editor->Height() - 350, 440, 345);
  for (TLabel* l : {frm33_lbl3_10, frm33_lbl3_HE, frm33_lbl3_30}) l->Top = H - 263;
  for (TLabel* l : {frm33_lbl3_11, frm33_lbl3_Slot}) l->Top = H - 245;
  for (TLabel* l : {frm33_lbl3_15, frm33_lbl3_Range1}) l->Top = H - 197;
  for (TLabel* l : {frm33_lbl3_16, frm33_lbl3_Range2, frm33_lbl3_20, frm33_lbl3_21, frm33_lbl3_22, frm33_lbl3_aktSlot,
                    frm33_lbl3_aktPanel, frm33_lbl3_aktID})
    l->Top = H - 179;
}

// A size below 200 is raised and the move refused: 150 leaves NewSize and iSplitter at 200, the
// same lower limit EinstellungenLesen applies. The value reaches the file in FormClose and sets
// the height of the upper pane at the next showing.
void TForm33::frm33_spl1_SplitterCanResize(TObject*, int& NewSize, bool& Accept) {
  if (NewSize < 200) {
    NewSize = 200;
    Accept = false;
  }
  iSplitter = NewSize;
  if (Debug()) Caption = "Splitter iSplit: " + IntToStr(NewSize);
}

void TForm33::frm33_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm33::frm33_tabReiterDrawTab()", [&] {
    // TabIndex counts visible tabs only. With "Editor" and "Vorschau" hidden, index 2 is
    // "Information", the fifth sheet created, so the sheet has to be looked up through the
    // control. The cast requires that this handler is attached to page controls only.
    TTabSheet* b = static_cast<TPageControl*>(Control)->PageOfTab(TabIndex);
    if (!b) return;
    // The symbols come from the tab control's own list; without one the caption takes the whole tab.
    kit::Reiter(Control->Canvas, Rect, b->Caption, Control->Images ? static_cast<int>(b->ImageIndex) : -1,
                {.Grund = farbe::kHellblau, .Symbole = Control->Images});
  });
}

// The frame: the component line, the tabs, the buttons below them, the status bar and the timers.
void TForm33::RahmenBauen() {
  using namespace akbau;
  // The first argument is the owner, the second the parent the control appears on. The form owns
  // them all, including those placed on a tab sheet.
  frm33_lbl1 = Label(this, this, "frm33_lbl1", "Komponente:", 287, 10, 80);
  frm33_lblKomponente = Label(this, this, "frm33_lblKomponente", "", 374, 10, 400);
  frm33_lblKomponente->Font->Style = TFontStyles() << fsBold;
  // A transparent label would not show the background colour the start timer gives it.
  frm33_lblKomponente->Transparent = false;

  frm33_tabReiter = Reiter(this, this, "frm33_tabReiter", 8, 30, 800, 585);
  frm33_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm33_tabReiterDrawTab(c, i, r, a);
  };
  auto blatt = [this](const char* name, const char* caption, int bild) {
    return Blatt(this, frm33_tabReiter, name, caption, bild);
  };
  frm33_tab1_Auswahl = blatt("frm33_tab1_Auswahl", "Auswahl", 0);
  frm33_tab2_Daten = blatt("frm33_tab2_Daten", "Komponentendaten", 3);
  frm33_tab3_Editor = blatt("frm33_tab3_Editor", "Editor", 12);
  frm33_tab5_Vorschau = blatt("frm33_tab5_Vorschau", "Vorschau", 13);
  frm33_tab4_Info = blatt("frm33_tab4_Info", "Information", 81);

  frm33_btnAuswahl = Knopf(this, this, "frm33_btnAuswahl", "In Schrankeditor über&nehmen", 470, 625, 200);
  frm33_btnAuswahl->OnClick = [this](TObject* s) { frm33_btnAuswahlClick(s); };
  frm33_btnBeenden = Knopf(this, this, "frm33_btnBeenden", "&Beenden", 680, 625, 120);
  // Makes the Esc key press this button.
  frm33_btnBeenden->Cancel = true;
  frm33_btnBeenden->OnClick = [this](TObject* s) { frm33_btnBeendenClick(s); };
  frm33_lblVorgabe = Label(this, this, "frm33_lblVorgabe", "", 8, 635, 200);
  frm33_lblRueckwert = Label(this, this, "frm33_lblRueckwert", "", 220, 635, 240);
  frm33_stbStatus = Neu<TStatusBar>(this, this, "frm33_stbStatus", 0, 0, 100, 19);
  frm33_stbStatus->Align = alBottom;
  frm33_stbStatus->SimplePanel = true;
  frm33_lb1_Komponenten = Neu<TListBox>(this, this, "frm33_lb1_Komponenten", 8, 440, 300, 120);
  frm33_lb1_Komponenten->Visible = false;
  frm33_lb1_Komponenten->OnDblClick = [this](TObject* s) { frm33_lb1_KomponentenDblClick(s); };

  // The interval is the delay after switching on: the start handler runs 250 ms after FormShow
  // enables its timer, and frm33_tmrAuswahl follows 100 ms after that handler enables it.
  auto timer = [this](const char* name, int ms, TNotifyEvent h) { return Zeitgeber(this, name, ms, std::move(h)); };
  frm33_tmrStart = timer("frm33_tmrStart", 250, [this](TObject* s) { frm33_tmrStartTimer(s); });
  frm33_tmrAuswahl = timer("frm33_tmrAuswahl", 100, [this](TObject* s) { frm33_tmrAuswahlTimer(s); });
  frm33_tmr3_Zoom = timer("frm33_tmr3_Zoom", 250, [this](TObject* s) { frm33_tmr3_ZoomTimer(s); });
}

// Tab "Information", and the help pictures of every tab.
void TForm33::InfoBauen() {
  using namespace akbau;
  TTabSheet* in = frm33_tab4_Info;
  Label(this, in, "frm33_lbl4_1", "Bezeichnung:", 10, 14, 80);
  frm33_ed4_Name = Neu<TEdit>(this, in, "frm33_ed4_Name", 100, 10, 250, 21);
  Label(this, in, "frm33_lbl4_2", "HE:", 10, 44, 80);
  frm33_ed4_HE = Neu<TEdit>(this, in, "frm33_ed4_HE", 100, 40, 80, 21);
  Label(this, in, "frm33_lbl4_3", "Slots:", 10, 74, 80);
  frm33_ed4_Slot = Neu<TEdit>(this, in, "frm33_ed4_Slot", 100, 70, 80, 21);
  // These fields share their handlers with the name field of another tab, so a change there also
  // affects the input here; the sender tells the fields apart.
  for (TEdit* ed : {frm33_ed4_Name, frm33_ed4_HE, frm33_ed4_Slot}) {
    ed->OnChange = [this](TObject* s) { frm33_ed21_NameChange(s); };
    ed->OnKeyPress = [this](TObject* s, char& k) { frm33_ed21_NameKeyPress(s, k); };
  }
  frm33_img4_Legende = Neu<TImage>(this, in, "frm33_img4_Legende", 380, 10, 400, 480);
  frm33_img4_Hilfe = kit::NeuesSymbol(this, in, "frm33_img4_Hilfe", 776, 10, 58, "Aktuelle Hilfe");

  struct H {
    TImage* bild;
    const char* thema;
  };
  // The entries copy the picture pointers as they are now, so every picture listed must already
  // exist.
  for (const H& h :
       {H{frm33_img1_Hilfe, "Dialog AK-Editor - Auswahl"}, H{frm33_img2_Hilfe, "Dialog AK-Editor - Komponentendaten"},
        H{frm33_img21_Hilfe, "Dialog AK-Editor - Editor"}, H{frm33_img3_Hilfe, "Dialog AK-Editor - Editor"},
        H{frm33_img3_HilfeID, "Dialog AK-Editor - Blende / Port / Element in Komponente bearbeiten"},
        H{frm33_img4_Hilfe, "Dialog AK-Editor - Information"}}) {
    // Captured by value, because `h` is gone after the loop while the click comes much later.
    const String thema = h.thema;
    h.bild->OnClick = [thema](TObject*) { HilfeFunktion(1, 0, thema, ""); };
  }
}
