// The trace dialog's controls, one builder per tab, and their handlers bound.
#include "app/network/verfolgung/verfolgung.h"

#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

// Starts as null, and the constructor below does not set it; building a TForm25 alone does not
// make it usable.
TForm25* velorin6::Form25 = nullptr;

namespace {

// The height of 17 is fixed for the check boxes of this dialog; the callers choose place and width
// only.
TCheckBox* Haken(TForm25* f, TWinControl* p, const char* name, const String& text, int l, int t, int w) {
  auto* c = Neu<TCheckBox>(f, p, name, l, t, w, 17);
  c->Caption = text;
  return c;
}

// A legend entry beside its picture, as wide as the panel leaves it; `zeilen` lines high, the text
// wrapped where it needs more than one.
TLabel* Legende(TForm25* f, TWinControl* p, const char* name, const String& text, TColor hg, int top, int zeilen = 1) {
  // The label is created with one line's place and gets its final bounds at the end, once its
  // drawing mode is set.
  TLabel* l = Label(f, p, name, text, 24, top, 84);
  l->Color = hg;
  // A transparent label would not fill its ground, and the legend colour in `hg` would not be
  // seen.
  l->Transparent = false;
  // Must be off before SetBounds, otherwise the label would fit itself to its text again and lose
  // the given size.
  l->AutoSize = false;
  l->WordWrap = zeilen > 1;
  // 14 pixels per line: the entry at 25 with two lines ends at 53, before the next at 59; the last
  // one at 79 ends at 107 inside the panel of 112. The right edge is 24 + 84 = 108 of 110. A
  // further line for an entry means moving those below it.
  l->SetBounds(24, top, 84, 14 * zeilen);
  return l;
}

}  // namespace

// Builds the whole window in code: the frame first, then one builder per tab. The controls start
// with fixed bounds for a window of 935 x 740.
TForm25::TForm25(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form25";
  Caption = "Geräteverfolgung";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(10, 10, 935, 740);
  // Spur gets its three line options from E before a control exists, so nothing built below can
  // find it without them.
  Spur.oLinien = E.Linien;
  Spur.oDuenn = E.LineDuenn;
  Spur.oVermeiden = E.Vermeiden;
  // Has to run first: it creates the three sheets that the other builders use as parents. Those
  // three touch their own sheet only and do not depend on each other.
  FensterBauen();
  PlanBauen();
  DatenBauen();
  DoseBauen();
}

TForm25::~TForm25() {
  // PlanOverlays may still point at the member Spur, which ends with this form. The comparison
  // leaves the pointer alone when it has been set to something else in the meantime.
  if (PlanOverlays.Spur == &Spur) PlanOverlays.Spur = nullptr;
  delete frm25_slSchrDaten;
  delete frm25_slSchrKoord;
}

// Builds what surrounds the tabs: the device row on top, the page control with its sheets, the
// status bar, the start timer, the buttons and the legend. The handlers of these parts are bound
// at the end, when the controls they are set on exist.
void TForm25::FensterBauen() {
  // Turns a member function into an event handler. The inner lambda holds copies of the form
  // pointer and the member pointer, so it stays valid after this builder has returned, but not
  // beyond the life of the form.
  auto klick = [this](void (TForm25::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm25_panGeraet = Neu<TPanel>(this, this, "frm25_panGeraet", 1, 1, 925, 38);
  frm25_panGeraet->Color = farbe::kRosa;
  frm25_panGeraet->Caption = "";
  frm25_lblG0 = Label(this, frm25_panGeraet, "frm25_lblG0", "Gerät:", 10, 12, 40);
  frm25_lblG0->Font->Style = TFontStyles() << fsBold;
  frm25_lblGeraet = Label(this, frm25_panGeraet, "frm25_lblGeraet", "", 55, 12, 250);
  frm25_lblGeraet->Font->Style = TFontStyles() << fsBold;
  frm25_lblGeraet->Font->Color = clNavy;
  frm25_img2_Records = kit::NeuesSymbol(this, frm25_panGeraet, "frm25_img2_Records", 310, 11, 23, "Gerätedaten");
  frm25_lblG1 = Label(this, frm25_panGeraet, "frm25_lblG1", "Über:", 345, 12, 35);
  frm25_lblGeraetG = Label(this, frm25_panGeraet, "frm25_lblGeraetG", "", 385, 12, 200);
  frm25_lblGeraetG->Font->Color = clMaroon;
  frm25_img2_RecordsG =
      kit::NeuesSymbol(this, frm25_panGeraet, "frm25_img2_RecordsG", 590, 11, 23, "Gerätedaten (zugeordnetes Gerät)");
  // The caption, name and symbol of the assigned device start hidden and belong together; code
  // that shows one has to show all three. The list type is written out because labels and an image
  // are mixed.
  for (TControl* c : std::initializer_list<TControl*>{frm25_lblG1, frm25_lblGeraetG, frm25_img2_RecordsG})
    c->Visible = false;

  // The page control must stand before its sheets, which take it as their parent. The order in
  // which the sheets are made is the order of the tabs, so code that asks for a page by index
  // depends on it.
  frm25_tabReiter = Reiter(this, this, "frm25_tabReiter", 5, 45, 790, 590);
  frm25_tabPlan = Blatt(this, frm25_tabReiter, "frm25_tabPlan", "Plan", 30);
  frm25_tabDaten = Blatt(this, frm25_tabReiter, "frm25_tabDaten", "Schrankdaten", 65);
  frm25_tabDose = Blatt(this, frm25_tabReiter, "frm25_tabDose", "Dose+Patches", 23);

  frm25_stbStatus = Neu<TStatusBar>(this, this, "frm25_stbStatus", 0, 690, 935, 20);
  frm25_stbStatus->Align = alBottom;
  // The bar needs this panel for its text. With psOwnerDraw the bar does not draw the text itself
  // but raises OnDrawPanel, which is bound below.
  TStatusPanel* p = frm25_stbStatus->Panels->Add();
  p->Style = psOwnerDraw;
  frm25_tmrStart = Zeitgeber(this, "frm25_tmrStart", 250, klick(&TForm25::frm25_tmrStartTimer));

  frm25_btnGVorlage = Knopf(this, this, "frm25_btnGVorlage", "&Vorlage...", 810, 70, 110);
  frm25_btnGInfo = Knopf(this, this, "frm25_btnGInfo", "&Geräteinfo...", 810, 100, 110);
  frm25_btnGPatch = Knopf(this, this, "frm25_btnGPatch", "&Gerätepatches...", 810, 130, 110);
  frm25_btnSchrEdit = Knopf(this, this, "frm25_btnSchrEdit", "&Schrankeditor", 810, 160, 110);
  frm25_btnBeenden = Knopf(this, this, "frm25_btnBeenden", "&Beenden", 810, 600, 110);
  // Lets Esc press this button, so the key takes the same way out as a click.
  frm25_btnBeenden->Cancel = true;

  // The entries of two words take two lines: the panel beside the buttons is too narrow for them.
  frm25_panLegende = Neu<TPanel>(this, this, "frm25_panLegende", 810, 200, 110, 112);
  // The first of the panel's settings; the empty caption after it keeps a panel from showing its
  // name, which the VCL takes over as caption.
  frm25_panLegende->Color = farbe::kRosa;
  frm25_panLegende->Caption = "";
  // The heading is not kept in a member: after the font is set nothing here needs it again.
  Label(this, frm25_panLegende, "frm25_lblLegende0", "Legende:", 5, 5, 80)->Font->Style = TFontStyles() << fsBold;
  frm25_lblLegendeG = Legende(this, frm25_panLegende, "frm25_lblLegendeG", "Aktuelles Gerät", farbe::kLachsrot, 25, 2);
  frm25_lblLegendeS = Legende(this, frm25_panLegende, "frm25_lblLegendeS", "Schrank", farbe::kFliederblau, 59);
  frm25_lblLegendeA =
      Legende(this, frm25_panLegende, "frm25_lblLegendeA", "Aktueller Schrank", farbe::kHellblau, 79, 2);
  // Each symbol sits one pixel above its label (24 to 25, 58 to 59, 78 to 79). Moving a legend
  // entry means moving both.
  frm25_imgLegendeG = kit::NeuesSymbol(this, frm25_panLegende, "frm25_imgLegendeG", 5, 24, 23, "Gerätedaten");
  frm25_imgLegendeS = kit::NeuesSymbol(this, frm25_panLegende, "frm25_imgLegendeS", 5, 58, 13, "Schrankeditor");
  frm25_imgLegendeA = kit::NeuesSymbol(this, frm25_panLegende, "frm25_imgLegendeA", 5, 78, 107, "Schrankinformationen");

  // Bound after the constructor's SetBounds, so that first sizing does not run FormResize on
  // controls that are not built yet.
  OnShow = klick(&TForm25::FormShow);
  // Written out because klick fits handlers with a sender only. The action is passed on by
  // reference, so a value set in FormClose reaches the caller.
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm25::FormResize);
  frm25_tabReiter->OnChange = klick(&TForm25::frm25_tabReiterChange);
  frm25_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm25_tabReiterDrawTab(c, i, r, a);
  };
  frm25_stbStatus->OnDrawPanel = [this](TStatusBar* b, TStatusPanel* s, const TRect& r) {
    frm25_stbStatusDrawPanel(b, s, r);
  };
  frm25_btnBeenden->OnClick = klick(&TForm25::frm25_btnBeendenClick);
  frm25_btnGVorlage->OnClick = klick(&TForm25::frm25_btnGVorlageClick);
  frm25_btnGPatch->OnClick = klick(&TForm25::frm25_btnGPatchClick);
  frm25_btnSchrEdit->OnClick = klick(&TForm25::frm25_btnSchrEditClick);
  // Button, symbol, caption, device name and legend entry lead to the same handler, so a change to
  // it shows in all six places, and in the symbol of the quick-info panel bound in PlanBauen.
  for (TControl* c : std::initializer_list<TControl*>{frm25_btnGInfo, frm25_img2_Records, frm25_lblG0, frm25_lblGeraet,
                                                      frm25_lblLegendeG, frm25_imgLegendeG})
    c->OnClick = klick(&TForm25::frm25_img2_RecordsClick);
  // The same for the assigned device, whose three controls are hidden at the start and so cannot
  // be clicked until they are shown.
  for (TControl* c : std::initializer_list<TControl*>{frm25_img2_RecordsG, frm25_lblG1, frm25_lblGeraetG})
    c->OnClick = klick(&TForm25::frm25_img2_RecordsGClick);
  // The legend entry acts like the Schrankeditor button, whose handler it shares.
  for (TControl* c : std::initializer_list<TControl*>{frm25_lblLegendeS, frm25_imgLegendeS})
    c->OnClick = klick(&TForm25::frm25_btnSchrEditClick);
  for (TControl* c : std::initializer_list<TControl*>{frm25_lblLegendeA, frm25_imgLegendeA})
    c->OnClick = klick(&TForm25::frm25_img2_SchrInfoClick);
}

// Builds the plan tab from top to bottom: tool row, picture with its bars, the text lines below,
// the rack list on the right and the floating quick-info panel. Several controls share a place on
// the sheet and are told apart by their visibility, so check for a hidden neighbour before showing
// or moving one.
void TForm25::PlanBauen() {
  auto klick = [this](void (TForm25::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TWinControl* s = frm25_tabPlan;
  frm25_btn1_Aktuell = Knopf(this, s, "frm25_btn1_Aktuell", "A&ktualisieren", 5, 4, 100);
  // Starts disabled like the scroll bars and the location box below; code that makes a plan
  // available has to enable them.
  frm25_btn1_Aktuell->Enabled = false;
  frm25_btn1_Koord = Knopf(this, s, "frm25_btn1_Koord", "Routine Funktionen", 110, 4, 80);
  frm25_btn1_Koord->Hint = "Koordinaten";
  // Hidden, as is the check box after it: both begin at 110 and would overlap the Faktor button at
  // 115.
  frm25_btn1_Koord->Visible = false;
  frm25_chk1_Plan = Haken(this, s, "frm25_chk1_Plan", "für Routine Funktionen", 110, 8, 80);
  frm25_chk1_Plan->Hint = "Grafik autom. aktualisieren";
  frm25_chk1_Plan->Visible = false;
  frm25_btn1_Faktor = Knopf(this, s, "frm25_btn1_Faktor", "Faktor:", 115, 4, 55);
  // csDropDown allows a typed factor besides the listed ones. That is why the box has handlers for
  // keys, entering and leaving, and why its text may be something other than one of these numbers.
  frm25_cb1_Faktor = Auswahlliste(this, s, "frm25_cb1_Faktor", 175, 6, 55, csDropDown);
  for (const char* w : {"10", "25", "50", "75", "100", "150", "200", "500"}) frm25_cb1_Faktor->Items->Add(w);
  frm25_cb1_Faktor->Text = "100";
  frm25_img1_ZoomP = kit::NeuesSymbol(this, s, "frm25_img1_ZoomP", 240, 8, 41, "Zoom Plus");
  frm25_img1_ZoomM = kit::NeuesSymbol(this, s, "frm25_img1_ZoomM", 260, 8, 40, "Zoom Minus");
  frm25_img1_Funktionen = kit::NeuesSymbol(this, s, "frm25_img1_Funktionen", 280, 8, 107, "Funktionen");
  // Reached through the "Funktionen" popup only.
  frm25_img1_ZoomK = kit::NeuesSymbol(this, s, "frm25_img1_ZoomK", 300, 8, 84, "Zoom Komplett");
  frm25_img1_ZoomB = kit::NeuesSymbol(this, s, "frm25_img1_ZoomB", 300, 8, 85, "Zoom auf optimale Breite");
  frm25_img1_ZoomH = kit::NeuesSymbol(this, s, "frm25_img1_ZoomH", 300, 8, 86, "Zoom auf optimale Höhe");
  frm25_img1_ExtPrg = kit::NeuesSymbol(this, s, "frm25_img1_ExtPrg", 300, 8, 42, "Externe Bildbetrachtung");
  frm25_img1_ExtSave = kit::NeuesSymbol(this, s, "frm25_img1_ExtSave", 300, 8, 53, "Sichern und extern bearbeiten");
  frm25_img1_ExtOpen = kit::NeuesSymbol(this, s, "frm25_img1_ExtOpen", 300, 8, 52, "Sichern und Ordner öffnen");
  // All six lie at 300, 8 and would cover each other if shown. Their click handlers are bound
  // below like those of the visible symbols, so the popup can use them.
  for (TImage* i : {frm25_img1_ZoomK, frm25_img1_ZoomB, frm25_img1_ZoomH, frm25_img1_ExtPrg, frm25_img1_ExtSave,
                    frm25_img1_ExtOpen})
    i->Visible = false;
  frm25_chk1_Auto = Haken(this, s, "frm25_chk1_Auto", "Auto Aktualisieren", 310, 8, 120);
  // Shares its place at 435, 8 with frm25_chk2_Pruefen, which is hidden. Whoever shows one of the
  // two has to hide the other.
  frm25_chk1_Standort = Haken(this, s, "frm25_chk1_Standort", "Geräte&standort", 435, 8, 110);
  frm25_chk1_Standort->Hint = "Gerätestandort mit anzeigen";
  frm25_chk1_Standort->ShowHint = true;
  frm25_chk1_Standort->Enabled = false;
  frm25_chk2_Pruefen = Haken(this, s, "frm25_chk2_Pruefen", "Grafikdateien &prüfen", 435, 8, 130);
  frm25_chk2_Pruefen->Visible = false;
  frm25_img1_Optionen = kit::NeuesSymbol(this, s, "frm25_img1_Optionen", 555, 3, 91, "Optionen einstellen");
  frm25_img1_Export = kit::NeuesSymbol(this, s, "frm25_img1_Export", 575, 3, 109, "Exportieren");
  frm25_img1_HTML = kit::NeuesSymbol(this, s, "frm25_img1_HTML", 595, 3, 117, "HTML Dokument erstellen");
  frm25_img1_SchrInfo = kit::NeuesSymbol(this, s, "frm25_img1_SchrInfo", 615, 3, 107, "Schrankinformationen");
  frm25_img1_Hilfe = kit::NeuesSymbol(this, s, "frm25_img1_Hilfe", 635, 3, 58, "Aktuelle Hilfe");
  // The height is four entries of 18 pixels plus 4 for the border, 76 in all; another item needs a
  // larger factor. The list lies over the right part of the picture, which works because a
  // windowed control is drawn above a TImage whatever the order of creation.
  frm25_chk1_GrafikOpts = Neu<TCheckListBox>(this, s, "frm25_chk1_GrafikOpts", 400, 30, 230, 4 * 18 + 4);
  for (const char* i :
       {"     Optionen:", "Verbindungslinien zeichnen", "Dünne Verbindungslinien", "Überlappungen im Plan vermeiden"})
    frm25_chk1_GrafikOpts->Items->Add(i);
  // Makes the first item a heading without a check box, so the real options start at index 1.
  frm25_chk1_GrafikOpts->Header[0] = true;
  frm25_chk1_GrafikOpts->Visible = false;

  // Picture and bars form one block: the horizontal bar has the picture's width of 560, the
  // vertical one its height of 450, each 5 pixels away. A new picture size has to be carried over
  // to both.
  frm25_img1_Grafik = Neu<TImage>(this, s, "frm25_img1_Grafik", 5, 35, 560, 450);
  frm25_scr1_Horz = Neu<TScrollBar>(this, s, "frm25_scr1_Horz", 5, 490, 560, 16);
  frm25_scr1_Horz->Kind = sbHorizontal;
  frm25_scr1_Vert = Neu<TScrollBar>(this, s, "frm25_scr1_Vert", 570, 35, 16, 450);
  // A new kind turns the bar's width and height: the bounds come after it.
  frm25_scr1_Vert->Kind = sbVertical;
  frm25_scr1_Vert->SetBounds(570, 35, 16, 450);
  // The range is fixed at 0 to 100 and does not follow the picture's size, so a position is a
  // share of the picture and not a pixel count. A click beside the slider moves it by 10.
  for (TScrollBar* b : {frm25_scr1_Horz, frm25_scr1_Vert}) {
    b->Max = 100;
    b->LargeChange = 10;
    b->Enabled = false;
  }
  // Fills the corner where the two bars meet. With no caption, the hint is the only text that
  // explains it, so ShowHint has to be on.
  frm25_chk1_Scroll = Haken(this, s, "frm25_chk1_Scroll", "", 570, 490, 16);
  frm25_chk1_Scroll->Hint = "Grafik mit Reglern parallel verschieben";
  frm25_chk1_Scroll->ShowHint = true;
  frm25_lbl1_50 = Label(this, s, "frm25_lbl1_50", "Grafik Aktuell:", 5, 512, 100);
  frm25_lbl1_Grafik = Label(this, s, "frm25_lbl1_Grafik", "", 110, 512, 470);
  frm25_lbl3_50 = Label(this, s, "frm25_lbl3_50", "Akt. Standortplan:", 5, 530, 100);
  frm25_lbl3_Grafik = Label(this, s, "frm25_lbl3_Grafik", "", 110, 530, 470);
  // Lies in the same row as the two hidden labels after it, which start at 5 and 110; they would
  // be drawn over this text if shown.
  frm25_lbl1_GrafikG = Label(this, s, "frm25_lbl1_GrafikG", "", 5, 548, 570);
  frm25_lbl1_GrafikG->Font->Color = clGray;
  frm25_lbl1_GPlan = Label(this, s, "frm25_lbl1_GPlan", "", 5, 548, 100);
  frm25_lbl1_GKoord = Label(this, s, "frm25_lbl1_GKoord", "", 110, 548, 100);
  frm25_lbl1_GPlan->Visible = false;
  frm25_lbl1_GKoord->Visible = false;

  frm25_lbl1_0 = Label(this, s, "frm25_lbl1_0", "Schrankauswahl (0):", 600, 22, 170);
  frm25_lbl1_0->Tag = -1;
  // The owner-drawn style makes the list raise OnDrawItem, bound below; in another style that
  // handler would not run. The list ends at 38 + 430 = 468, where the row with the check symbols
  // and the button begins.
  frm25_clb1_Schrank = Neu<TCheckListBox>(this, s, "frm25_clb1_Schrank", 600, 38, 175, 430);
  frm25_clb1_Schrank->Style = lbOwnerDrawFixed;
  frm25_img1_AlleSetzen1 = kit::NeuesSymbol(this, s, "frm25_img1_AlleSetzen1", 600, 470, 58, "Aktiviert alle Bereiche");
  frm25_img1_AlleLoeschen1 = kit::NeuesSymbol(this, s, "frm25_img1_AlleLoeschen1", 620, 470, 61,
                                              "Deaktiviert alle Bereiche (bis auf den 1.Bereich)");
  frm25_btn1_AktSchrank = Knopf(this, s, "frm25_btn1_AktSchrank", "Akt. Liste", 690, 468, 85);
  frm25_btn1_AktSchrank->Hint = "Schrankliste neu aufbauen (aktualisieren)";
  frm25_btn1_AktSchrank->ShowHint = true;

  // The quick-info panel stays hidden until a handler places and shows it. The symbol row keeps
  // its 20 pixels at the top, and the text field takes the rest, 180 of 200, so resizing the panel
  // resizes the text field alone.
  frm25_pan1_ToolTip = Neu<TPanel>(this, s, "frm25_pan1_ToolTip", 50, 60, 320, 200);
  frm25_pan1_ToolTip->Visible = false;
  frm25_pan1_ToolTip->Caption = "";
  frm25_pan1_Symbole = Neu<TPanel>(this, frm25_pan1_ToolTip, "frm25_pan1_Symbole", 0, 0, 320, 20);
  frm25_pan1_Symbole->Align = alTop;
  frm25_pan1_Symbole->Caption = "";
  frm25_rtf1_ToolTip = Neu<TRichEdit>(this, frm25_pan1_ToolTip, "frm25_rtf1_ToolTip", 0, 20, 320, 180);
  frm25_rtf1_ToolTip->Align = alClient;
  // The text is for reading; a click in it is still reported through OnMouseDown, bound below.
  frm25_rtf1_ToolTip->ReadOnly = true;
  frm25_img1_SchrankMenu =
      kit::NeuesSymbol(this, frm25_pan1_Symbole, "frm25_img1_SchrankMenu", 2, 2, 107, "Schrankinformationen");
  // Has the same place as frm25_img1_SchrankMenu, 2, 2, so one of the two must be hidden for the
  // other to be seen and clicked.
  frm25_img1_Records = kit::NeuesSymbol(this, frm25_pan1_Symbole, "frm25_img1_Records", 2, 2, 23, "Gerätedaten");
  frm25_img1_Beenden = kit::NeuesSymbol(this, frm25_pan1_Symbole, "frm25_img1_Beenden", 22, 2, 64, "Dialog beenden");

  // The handlers of this tab are bound after its last control exists. Those that take a sender
  // alone go through klick, the others are written out with their own parameters.
  frm25_btn1_Aktuell->OnClick = klick(&TForm25::frm25_btn1_AktuellClick);
  frm25_btn1_AktSchrank->OnClick = klick(&TForm25::frm25_btn1_AktSchrankClick);
  frm25_btn1_Faktor->OnClick = klick(&TForm25::frm25_btn1_FaktorClick);
  frm25_cb1_Faktor->OnEnter = klick(&TForm25::frm25_cb1_FaktorEnter);
  frm25_cb1_Faktor->OnExit = klick(&TForm25::frm25_cb1_FaktorExit);
  // The key is passed on by reference, so the handler can change it or set it to 0 to keep it from
  // the box.
  frm25_cb1_Faktor->OnKeyPress = [this](TObject* o, char& k) { frm25_cb1_FaktorKeyPress(o, k); };
  frm25_img1_ZoomK->OnClick = klick(&TForm25::frm25_img1_ZoomKClick);
  frm25_img1_ZoomB->OnClick = klick(&TForm25::frm25_img1_ZoomBClick);
  frm25_img1_ZoomH->OnClick = klick(&TForm25::frm25_img1_ZoomHClick);
  frm25_img1_ZoomP->OnClick = klick(&TForm25::frm25_img1_ZoomPClick);
  frm25_img1_ZoomM->OnClick = klick(&TForm25::frm25_img1_ZoomMClick);
  frm25_img1_ExtPrg->OnClick = klick(&TForm25::frm25_img1_ExtPrgClick);
  frm25_img1_ExtSave->OnClick = klick(&TForm25::frm25_img1_ExtSaveClick);
  frm25_img1_ExtOpen->OnClick = klick(&TForm25::frm25_img1_ExtOpenClick);
  frm25_img1_Funktionen->OnClick = klick(&TForm25::frm25_img1_FunktionenClick);
  // The position is handed on by reference too, which lets the handler correct where the bar comes
  // to rest.
  frm25_scr1_Horz->OnScroll = [this](TObject* o, TScrollCode c, int& p) { frm25_scr1_HorzScroll(o, c, p); };
  frm25_scr1_Vert->OnScroll = [this](TObject* o, TScrollCode c, int& p) { frm25_scr1_VertScroll(o, c, p); };
  frm25_chk1_Auto->OnClick = klick(&TForm25::frm25_chk1_AutoClick);
  frm25_chk2_Pruefen->OnClick = klick(&TForm25::frm25_chk2_PruefenClick);
  frm25_chk1_Scroll->OnClick = klick(&TForm25::frm25_chk1_ScrollClick);
  frm25_chk1_Standort->OnClick = klick(&TForm25::frm25_chk1_StandortClick);
  frm25_chk1_GrafikOpts->OnClickCheck = klick(&TForm25::frm25_chk1_GrafikOptsClickCheck);
  frm25_img1_Optionen->OnClick = klick(&TForm25::frm25_img1_OptionenClick);
  frm25_img1_Export->OnClick = klick(&TForm25::frm25_img1_ExportClick);
  frm25_img1_HTML->OnClick = klick(&TForm25::frm25_img1_HTMLClick);
  frm25_img1_Hilfe->OnClick = klick(&TForm25::frm25_img1_HilfeClick);
  // The handler is named after the data tab's symbol and is shared with it.
  frm25_img1_SchrInfo->OnClick = klick(&TForm25::frm25_img2_SchrInfoClick);
  frm25_img1_AlleSetzen1->OnClick = klick(&TForm25::frm25_img1_AlleSetzen1Click);
  frm25_img1_AlleLoeschen1->OnClick = klick(&TForm25::frm25_img1_AlleLoeschen1Click);
  // OnClick follows the selection of a line, OnClickCheck the change of a check mark; a click on a
  // box can raise both, so neither handler should count on being alone.
  frm25_clb1_Schrank->OnClick = klick(&TForm25::frm25_clb1_SchrankClick);
  frm25_clb1_Schrank->OnClickCheck = klick(&TForm25::frm25_clb1_SchrankClickCheck);
  frm25_clb1_Schrank->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm25_clb1_SchrankDrawItem(c, i, r, st);
  };
  frm25_img1_Grafik->OnMouseMove = [this](TObject* o, TShiftState sh, int x, int y) {
    frm25_img1_GrafikMouseMove(o, sh, x, y);
  };
  frm25_img1_Grafik->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    frm25_img1_GrafikMouseDown(o, b, sh, x, y);
  };
  frm25_rtf1_ToolTip->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    frm25_rtf1_ToolTipMouseDown(o, b, sh, x, y);
  };
  frm25_img1_Beenden->OnClick = klick(&TForm25::frm25_img1_BeendenClick);
  frm25_img1_SchrankMenu->OnClick = klick(&TForm25::frm25_img1_SchrankMenuClick);
  // Opens the device data like the symbol in the top row, with the same handler.
  frm25_img1_Records->OnClick = klick(&TForm25::frm25_img2_RecordsClick);
}

// Builds the rack data tab: a row with the rack's name and symbols, and below it a grid of two
// columns whose cells are drawn by frm25_grd2_SchrankDrawCell.
void TForm25::DatenBauen() {
  auto klick = [this](void (TForm25::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TWinControl* s = frm25_tabDaten;
  frm25_lbl2_0 = Label(this, s, "frm25_lbl2_0", "         Schrank:", 5, 10, 90);
  frm25_lbl2_Schrank = Label(this, s, "frm25_lbl2_Schrank", "", 100, 10, 300);
  frm25_lbl2_Schrank->Font->Style = TFontStyles() << fsBold;
  frm25_lbl2_Schrank->Font->Color = clNavy;
  frm25_img2_SchrInfo = kit::NeuesSymbol(this, s, "frm25_img2_SchrInfo", 410, 8, 107, "Schrankinformationen");
  frm25_img2_Export = kit::NeuesSymbol(this, s, "frm25_img2_Export", 430, 8, 109, "Exportieren");
  frm25_img2_HTML = kit::NeuesSymbol(this, s, "frm25_img2_HTML", 450, 8, 117, "HTML Dokument erstellen");
  frm25_img2_Hilfe = kit::NeuesSymbol(this, s, "frm25_img2_Hilfe", 470, 8, 58, "Aktuelle Hilfe");
  frm25_grd2_Schrank = Gitter(this, s, "frm25_grd2_Schrank", 2, 37, 5, 35, 770, 520);
  // A string grid starts with one fixed column and row; both are set to 0 because this table has
  // no heading and its first row is data.
  frm25_grd2_Schrank->FixedCols = 0;
  frm25_grd2_Schrank->FixedRows = 0;
  // 37 rows of 16 pixels need at least 592, more than the grid's 520, so the last rows are reached
  // by scrolling.
  frm25_grd2_Schrank->DefaultRowHeight = 16;
  frm25_grd2_Schrank->ColWidths[0] = 125;
  frm25_grd2_Schrank->ColWidths[1] = 500;
  frm25_grd2_Schrank->OnDrawCell = [this](TObject* o, int c, int r, TRect& rc, TGridDrawState st) {
    frm25_grd2_SchrankDrawCell(o, c, r, rc, st);
  };
  // Caption, name and symbol of the rack act as one click area.
  for (TControl* c : std::initializer_list<TControl*>{frm25_img2_SchrInfo, frm25_lbl2_Schrank, frm25_lbl2_0})
    c->OnClick = klick(&TForm25::frm25_img2_SchrInfoClick);
  frm25_img2_Export->OnClick = klick(&TForm25::frm25_img2_ExportClick);
  frm25_img2_HTML->OnClick = klick(&TForm25::frm25_img2_HTMLClick);
  frm25_img2_Hilfe->OnClick = klick(&TForm25::frm25_img1_HilfeClick);
}

// Builds the tab for outlet and patches on the same pattern as DatenBauen, with a grid that has a
// heading.
void TForm25::DoseBauen() {
  auto klick = [this](void (TForm25::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TWinControl* s = frm25_tabDose;
  frm25_lbl3_Info = Label(this, s, "frm25_lbl3_Info", "Patchangaben (0):", 5, 10, 130);
  frm25_lbl3_Info->Font->Style = TFontStyles() << fsBold;
  frm25_lbl3_Geraet = Label(this, s, "frm25_lbl3_Geraet", "", 140, 10, 400);
  frm25_img3_RecordsG = kit::NeuesSymbol(this, s, "frm25_img3_RecordsG", 550, 8, 23, "Gerätedaten");
  frm25_img3_Patches = kit::NeuesSymbol(this, s, "frm25_img3_Patches", 570, 8, 25, "Gerätepatches");
  frm25_img3_Export = kit::NeuesSymbol(this, s, "frm25_img3_Export", 590, 8, 109, "Exportieren");
  frm25_img3_HTML = kit::NeuesSymbol(this, s, "frm25_img3_HTML", 610, 8, 117, "HTML Dokument erstellen");
  frm25_img3_Hilfe = kit::NeuesSymbol(this, s, "frm25_img3_Hilfe", 630, 8, 58, "Aktuelle Hilfe");
  frm25_grd3_Patch = Gitter(this, s, "frm25_grd3_Patch", 6, 26, 5, 35, 770, 520);
  // Here the first column and the first row stay in place while scrolling and take the pink
  // FixedColor; data begins at column 1, row 1.
  frm25_grd3_Patch->FixedCols = 1;
  frm25_grd3_Patch->FixedRows = 1;
  frm25_grd3_Patch->FixedColor = farbe::kRosa;
  frm25_grd3_Patch->DefaultRowHeight = 18;
  frm25_grd3_Patch->OnDrawCell = [this](TObject* o, int c, int r, TRect& rc, TGridDrawState st) {
    frm25_grd3_PatchDrawCell(o, c, r, rc, st);
  };
  for (TControl* c : std::initializer_list<TControl*>{frm25_lbl3_Geraet, frm25_img3_RecordsG})
    c->OnClick = klick(&TForm25::frm25_img3_RecordsGClick);
  // Shares its handler with the Gerätepatches button beside the tabs, as the help symbol below
  // shares the plan tab's.
  frm25_img3_Patches->OnClick = klick(&TForm25::frm25_btnGPatchClick);
  frm25_img3_Export->OnClick = klick(&TForm25::frm25_img3_ExportClick);
  frm25_img3_HTML->OnClick = klick(&TForm25::frm25_img3_HTMLClick);
  frm25_img3_Hilfe->OnClick = klick(&TForm25::frm25_img1_HilfeClick);
}
