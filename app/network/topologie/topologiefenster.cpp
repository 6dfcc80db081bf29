// The topology dialog's window: settings [Topologie], showing and closing, the start step, the
// layout, the tabs, the status bar and the option lists.
#include <algorithm>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/programwindow.h"
#include "app/network/topologie/topologie.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using T = Topologieeinstellungen;
using einstellung::B;
using einstellung::I;
// The one section that the three key tables share: kLage for the bounds, Schluessel for the
// options held directly in E, kAnzeige for those in E.Anzeige. The bounds stand apart because
// writing them depends on oKoordinaten, the display options because their fields belong to another
// struct. An option without a row in one of the tables is neither read nor written here.
constexpr const char* kSek = "Topologie";

// The window's bounds, written only while the program keeps window positions.
const std::vector<einstellung::Zeile<T>> kLage = {
    I<T>(kSek, "KoordX", &T::KoordX, 10), I<T>(kSek, "KoordY", &T::KoordY, 10), I<T>(kSek, "KoordB", &T::KoordB, 500),
    I<T>(kSek, "KoordH", &T::KoordH, 400)};

// Every other key, read at each showing and written at each closing (the display options have
// their own rows below).
std::vector<einstellung::Zeile<T>> Schluessel() {
  // clang-format off
  return {
      B<T>(kSek, "NurName", &T::NurName, true),       B<T>(kSek, "GrKlein", &T::GrKlein, false),
      B<T>(kSek, "SchrAdd", &T::SchrAdd, true),       B<T>(kSek, "ListeSE", &T::ListeSE, true),
      B<T>(kSek, "PanelIgno", &T::PanelIgno, true),   B<T>(kSek, "ImgScroll", &T::imgScroll, false),
      I<T>(kSek, "Drehung", &T::Drehung, 0),          B<T>(kSek, "PlanPruef", &T::PlanPruef, true),
      B<T>(kSek, "Linien4", &T::Linien4, true),       B<T>(kSek, "LineDuenn4", &T::LineDuenn4, false),
      B<T>(kSek, "optInfo4", &T::optInfo4, true),     B<T>(kSek, "optVerbP", &T::optVerbP, false),
      B<T>(kSek, "optVerbL", &T::optVerbL, false),    B<T>(kSek, "optVerbS", &T::optVerbS, false),
      B<T>(kSek, "optSameS", &T::optSameS, false),    B<T>(kSek, "optAktSch4", &T::optAktSch4, true),
      B<T>(kSek, "optSchRght", &T::optSchRght, true), B<T>(kSek, "optSchOhne", &T::optSchOhne, false),
      B<T>(kSek, "Vermeiden", &T::Vermeiden, true),   B<T>(kSek, "StartAuto4", &T::StartAuto4, true),
      B<T>(kSek, "imgScroll4", &T::imgScroll4, false), B<T>(kSek, "Nummern", &T::Nummern, true),
      B<T>(kSek, "Entwurf", &T::Entwurf, false),      B<T>(kSek, "AK_Komp", &T::AK_Komp, true),
      B<T>(kSek, "Quickinfo", &T::Quickinfo, true),   B<T>(kSek, "PanelInfo", &T::PanelInfo, true),
      B<T>(kSek, "PortsBelegt", &T::PortsBelegt, false), I<T>(kSek, "PanelHöhe", &T::PanelHoehe, 20),
      I<T>(kSek, "SchrBreite", &T::SchrBreite, 350),  B<T>(kSek, "Vorschau", &T::Vorschau, true),
  };
  // clang-format on
}

// The topology's display options, in the order of their list items.
using O = topologie::Anzeigeoptionen;
// clang-format off
const std::vector<einstellung::Zeile<O>> kAnzeige = {
    einstellung::B<O>(kSek, "optName", &O::optName, true),     einstellung::B<O>(kSek, "optFarbe", &O::optFarbe, false),
    einstellung::B<O>(kSek, "optInfo", &O::optInfo, true),     einstellung::B<O>(kSek, "optPfeil", &O::optPfeil, false),
    einstellung::B<O>(kSek, "optAktSchr", &O::optAktSchr, true), einstellung::B<O>(kSek, "optKreis", &O::optKreis, false),
    einstellung::B<O>(kSek, "optLinie", &O::optLinie, true),   einstellung::B<O>(kSek, "optLtg1", &O::optLtg1, true),
    einstellung::B<O>(kSek, "optLtg2", &O::optLtg2, true),     einstellung::B<O>(kSek, "optLtg3", &O::optLtg3, true),
    einstellung::B<O>(kSek, "optLtg4", &O::optLtg4, true),     einstellung::B<O>(kSek, "optLtg5", &O::optLtg5, true),
};
// clang-format on

// A check box under a picture's vertical bar kept inside its page, and the horizontal bar in its row
// ending before it.
void UnterDemBalken(TWinControl* seite, TControl* schalter, TControl* balken) {
  // The switch is moved first because the bar is then measured against its final place. On a page
  // 640 wide a switch 40 wide at 608 goes to 598; a bar starting at 5 may then be 598 - 5 - 4 =
  // 589 wide, so one of 560 keeps its width. Both steps shrink but do not grow, so the caller must
  // set the full layout values again before calling.
  schalter->Left = std::min<int>(schalter->Left, seite->ClientWidth - schalter->Width - 2);
  balken->Width = std::min<int>(balken->Width, schalter->Left - balken->Left - 4);
}

}  // namespace

// Fills E from the ini file and hands the filter part on to Auswahl. FormShow calls it before it
// sets a control, since the controls take their state from E.
void TForm24::EinstellungenLesen() {
  const TIniFile ini(Program()->zKundeIni);
  einstellung::Lesen(ini, E, kLage);
  einstellung::Lesen(ini, E, Schluessel());
  einstellung::Lesen(ini, E.Anzeige, kAnzeige);
  // The braces fill the members by position: GrKlein, NurName, SchrAdd, ListeSE. All four are
  // bool, so a swapped pair would compile and silently exchange two options.
  Auswahl->Optionen = {E.GrKlein, E.NurName, E.SchrAdd, E.ListeSE};
}

// Writes back what EinstellungenLesen read. The filter options, the rotation and the preview box
// live outside E while the window is open and must come back into E before the tables are written,
// because Schreiben takes its values from there. PlanPruef needs no such step: its click handler
// keeps E current.
void TForm24::EinstellungenSchreiben() {
  TIniFile ini(Program()->zKundeIni);
  // BeginUpdate and UpdateFile bracket the writes; a further write belongs between the two.
  ini.BeginUpdate();
  FensterlageSchreiben(ini, this, E, kLage, Program()->oKoordinaten);
  FilterUebernehmen(E, Auswahl->Optionen);
  E.Drehung = iDrehung;
  E.Vorschau = frm24_chk5_Vorschau->Checked;
  einstellung::Schreiben(ini, E, Schluessel());
  einstellung::Schreiben(ini, E.Anzeige, kAnzeige);
  ini.UpdateFile();
}

// Brings the window into its start state. The longer loading is left to frm24_tmrStartTimer, which
// needs the message loop to run, so the window can appear before it.
void TForm24::FormShow(TObject*) {
  RunGuarded("TForm24::FormShow()", [&] {
    EinstellungenLesen();
    frm24_chk5_Vorschau->Checked = E.Vorschau;
    iDrehung = E.Drehung;
    frm24_trb2_Drehen->Position = E.Drehung;
    frm24_ed2_Grad->Text = IntToStr(E.Drehung);
    frm24_chk1_Panel->Checked = E.PanelIgno;
    frm24_chk2_Scroll->Checked = E.imgScroll;
    frm24_chk3_Pruefen->Checked = E.PlanPruef;
    // Called by hand so that the handler runs even when the assignment above left the box as it
    // was.
    frm24_chk1_PanelClick(nullptr);
    frm24_cb2_Faktor->Text = "100";
    frm24_cb4_Faktor->Text = "100";
    for (TScrollBar* s : {frm24_scr2_Horz, frm24_scr2_Vert, frm24_scr4_Horz, frm24_scr4_Vert}) s->Position = 0;
    frm24_chk4_Auto->Checked = E.StartAuto4;
    frm24_chk4_Scroll->Checked = E.imgScroll4;
    // A stored height below 5 is raised for the slider and its hint: 0 and 3 both show 5, while 20
    // stays 20. E keeps the value as it was read.
    const int hoehe = std::max(E.PanelHoehe, 5);
    frm24_trb5_SchrHoehe->Position = hoehe;
    frm24_trb5_SchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(hoehe);
    // Index 7 needs at least eight columns; with fewer the stored width is left unused.
    if (frm24_grd5_Schrank->ColCount > 7) frm24_grd5_Schrank->ColWidths[7] = E.SchrBreite;
    FensterlageSetzen(this, E, 750, 550);
    for (TCheckListBox* l : {frm24_clb1_Schrank, frm24_clb1_Panel, frm24_clb1_Leitung, frm24_clb4_Schrank})
      l->Header[0] = true;
    // The program's window takes no input while this one is open. FormClose has to enable it
    // again, or the program stays blocked.
    if (Program()) Program()->Window()->Enabled = false;
    for (TStringList** l : {&frm24_slTopologie, &frm24_slVerbindungen, &frm24_slPlan}) {
      // The loop runs over the addresses of the members, so the new list lands in the member
      // itself. After a FormClose the pointers are null and the delete does nothing.
      delete *l;
      *l = new TStringList();
    }
    // Rectangles from an earlier picture do not fit the new, empty lists, and a hit test would
    // still find them.
    Rechtecke.clear();
    frm24_tabReiter->ActivePageIndex = 0;
    frm24_tabReiterChange(nullptr);
    // Comes last, as the timer step relies on the settings read above; a throw on the way leaves
    // it unstarted.
    frm24_tmrStart->Enabled = true;
  });
}

// The start step after FormShow: it applies the option lists, checks the panel and line lists and
// then refreshes the rack list through the button's own handler.
void TForm24::frm24_tmrStartTimer(TObject*) {
  // Switched off first, so the step runs once per showing. The ProcessMessages calls below deliver
  // timer messages too and could otherwise start it again inside itself.
  frm24_tmrStart->Enabled = false;
  RunGuarded("TForm24::frm24_tmrStartTimer()", [&] {
    frm24_tabReiter->ActivePageIndex = 0;
    frm24_tabReiterChange(nullptr);
    // Tag 99 is put on each option list right before its handler is called by hand, so it must
    // stand before the call. The three frm24 handlers pass their list on to OptionenAbgleichen,
    // and for two of them its answer decides whether a picture is drawn.
    frm24_chk1_SucheOpts->Tag = 99;
    Auswahl->chk1_SucheOptsClickCheck(nullptr);
    frm24_chk2_GrafikOpts->Tag = 99;
    frm24_chk2_GrafikOptsClickCheck(nullptr);
    frm24_chk4_GrafikOpts->Tag = 99;
    frm24_chk4_GrafikOptsClickCheck(nullptr);
    frm24_chk5_SchrankOpts->Tag = 99;
    frm24_chk5_SchrankOptsClickCheck(nullptr);
    // The messages are processed right after the cursor change so that the window can paint before
    // the work below keeps the loop busy.
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    const bool debug = kit::Debug();
    for (TCheckListBox* l : {frm24_clb1_Schrank, frm24_clb1_Panel, frm24_clb1_Leitung}) l->ShowHint = debug;
    AlleSetzen(frm24_clb1_Panel, true);
    AlleSetzen(frm24_clb1_Leitung, true);
    // Checking entries from code does not raise OnClickCheck in the VCL, so both handlers are
    // called here, ahead of the rack list's refresh.
    frm24_clb1_PanelClickCheck(nullptr);
    frm24_clb1_LeitungClickCheck(nullptr);
    Application->ProcessMessages();
    Auswahl->btn1_AktuellClick(nullptr);
  });
  // Outside the guarded block, so the hourglass goes once RunGuarded returns, whichever step the
  // block stopped at.
  Screen->Cursor = crDefault;
}

// Takes back what FormShow set up: timer off, settings saved, program window enabled, lists freed.
// The close action is left as it comes in.
void TForm24::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm24::FormClose()", [&] {
    Tag = 0;
    // Closing before the timer has fired would otherwise let the start step run on a closed window
    // whose lists are gone.
    frm24_tmrStart->Enabled = false;
    EinstellungenSchreiben();
  });
  // Placed after the guarded block, so a throw while the settings are written does not skip it
  // once RunGuarded returns.
  if (Program()) {
    Program()->Window()->Enabled = true;
    Program()->RepaintToolBar();
  }
  // The members are set to null after the delete, so the next FormShow can delete them again
  // without harm.
  for (TStringList** l : {&frm24_slTopologie, &frm24_slVerbindungen, &frm24_slPlan}) {
    delete *l;
    *l = nullptr;
  }
  Rechtecke.clear();
}

// Places the controls from w and h instead of shifting them by a difference, so repeated resizing
// adds up no error. At w = 750 and h = 590 the page control becomes 640 x 500 and the Beenden
// button stands at 655, 470. The order counts wherever a value is read back, as with the sheet's
// height, the list's lower edge and the caption's width.
void TForm24::FormResize(TObject*) {
  const TPoint flaeche = Mindestflaeche(this, 5, 750, 590);
  const int w = flaeche.x, h = flaeche.y;
  frm24_lblLegende0->Left = w - 90;
  // The list type is spelled out because labels and images are mixed, and the braces alone give no
  // common pointer type.
  for (TControl* c :
       std::initializer_list<TControl*>{frm24_lblLegende1, frm24_lblLegende2, frm24_lblLegende3, frm24_lblLegende4,
                                        frm24_lblLegendeB, frm24_lblLegendeR, frm24_imgLegendeB, frm24_imgLegendeR})
    c->Left = w - 85;
  frm24_btnBeenden->Left = w - 95;
  frm24_btnBeenden->Top = h - 120;
  frm24_tabReiter->Width = w - 110;
  frm24_tabReiter->Height = h - 90;
  // The sheets' rows below count from the page control's height as a tab row of 20 pixels leaves
  // it; a taller tab row on this desktop moves them up by the difference, so the lowest row stays
  // on the sheet.
  const int seite = frm24_tabAnzeige->Height;
  // With the page control 500 high, a sheet of 480 gives H = 500; a tab row of 28 leaves a sheet
  // of 472 and H = 492, so the rows move up by 8. While the sheet has no height yet, the page
  // control's own is taken.
  const int H = seite > 0 ? std::min<int>(frm24_tabReiter->Height, seite + 20) : frm24_tabReiter->Height;
  frm24_box1_Schrank->Height = H - 60;
  frm24_clb1_Schrank->Height = H - 300;
  // The lower edge of the rack list, so the list's height must be set before. The rows below hang
  // on it at fixed steps: a list at 40 with H = 500 is 200 high, which puts u at 240 and the
  // progress bar at 336.
  const int u = frm24_clb1_Schrank->Top + frm24_clb1_Schrank->Height;
  frm24_lbl1_Anzahl->Top = u + 4;
  frm24_img1_AlleSetzen1->Top = u + 4;
  frm24_img1_AlleLoeschen1->Top = u + 4;
  Auswahl->lbl1_Schrank->Top = u + 24;
  frm24_ed1_Schrank->Top = u + 40;
  frm24_btn1_Ermitteln->Top = u + 66;
  frm24_pro1_Balken->Top = u + 96;
  frm24_img2_Grafik->Width = w - 190;
  // Picture and vertical bar end above the horizontal bar and the scroll switch.
  frm24_img2_Grafik->Height = H - 110;
  // This place and the bar's width below are wishes; UnterDemBalken trims them afterwards and so
  // must run after both are set.
  frm24_chk2_Scroll->Left = w - 142;
  frm24_chk2_Scroll->Top = H - 53;
  frm24_scr2_Horz->Top = H - 55;
  frm24_scr2_Horz->Width = w - 190;
  frm24_scr2_Vert->Left = w - 144;
  frm24_scr2_Vert->Height = H - 110;
  // The switch under the vertical bar stays on its page (its caption whole): the horizontal bar
  // ends before it.
  UnterDemBalken(frm24_tabAnzeige, frm24_chk2_Scroll, frm24_scr2_Horz);
  frm24_lbl2_50->Top = H - 35;
  frm24_lbl2_Grafik->Top = H - 35;
  frm24_lbl2_Grafik->Width = w - 290;
  // The site plan's rack list starts below its count label "Schrankauswahl (n):", 17 pixels lower
  // than the layout has it; its button "Akt. Liste" stands beside the check-all images.
  frm24_clb4_Schrank->Height = H - 300;
  frm24_btn4_AktSchrank->Top = H - 276;
  frm24_img4_AlleSetzen1->Top = H - 272;
  frm24_img4_AlleLoeschen1->Top = H - 272;
  frm24_lbl4_20->Top = H - 190;
  frm24_lb4_OhnePlan->Top = H - 170;
  frm24_btn4_Information->Top = H - 71;
  frm24_pro4_Balken->Top = H - 47;
  // The horizontal bar below uses the same w - 335, so picture and bar stay equally wide; change
  // both together.
  frm24_img4_Plan->Width = w - 335;
  // The plan starts below the row of its panel symbols (22 pixels lower than the topology picture's
  // layout has it), so it and its vertical bar end at the same place.
  frm24_img4_Plan->Height = H - 147;
  frm24_chk4_Scroll->Left = w - 142;
  frm24_chk4_Scroll->Top = H - 73;
  frm24_scr4_Horz->Top = H - 75;
  frm24_scr4_Horz->Width = w - 335;
  frm24_scr4_Vert->Left = w - 144;
  frm24_scr4_Vert->Height = H - 147;
  UnterDemBalken(frm24_tabGelaende, frm24_chk4_Scroll, frm24_scr4_Horz);
  // "Information" ends before the horizontal bar beside it.
  frm24_btn4_Information->Width = std::min(190, frm24_scr4_Horz->Left - frm24_btn4_Information->Left - 4);
  frm24_lbl4_50->Top = H - 55;
  frm24_lbl4_Grafik->Top = H - 55;
  frm24_lbl4_Grafik->Width = w - 435;
  frm24_lbl4_51->Top = H - 35;
  frm24_lbl4_Schrank->Top = H - 35;
  // The rack's name starts after its caption "Schrank:" as wide as that is drawn.
  frm24_lbl4_Schrank->Left = frm24_lbl4_51->Left + frm24_lbl4_51->Width + 4;
  frm24_lbl4_Schrank->Width = w - 435;
  frm24_grd3_Schrank->Height = H - 90;
  frm24_grd3_Schrank->Width = w - 145;
  frm24_grd5_Schrank->Height = H - 90;
  frm24_grd5_Schrank->Width = w - 175;
}

// The text may begin with a mark (!, * or #), which frm24_stbStatusDrawPanel turns into colours.
// Invalidate is what brings the new text onto the owner-drawn panel.
void TForm24::Status(const String& text) {
  frm24_stbStatus->Panels->Items[0]->Text = text;
  frm24_stbStatus->Invalidate();
}

// Pages other than 1 and 2 clear the status text. It is also called directly, with a null sender,
// after the page has been set from code.
void TForm24::frm24_tabReiterChange(TObject*) {
  const int i = frm24_tabReiter->ActivePageIndex;
  Status(i == 1   ? " * Bewegen Sie den Mauszeiger in der Topologie auf einen Schrankkreis für weitere Funktionen."
         : i == 2 ? " * Bewegen Sie den Mauszeiger im Plan auf einen Schrank- oder Gerätekreis für weitere Funktionen."
                  : "");
  frm24_btnAnzeige->Enabled = i == 0;
}

void TForm24::frm24_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm24::frm24_tabReiterDrawTab()", [&] {
    const bool vorne = TabIndex <= 2;
    // Takes the tab's index as the page's index, which holds as long as no sheet before it has its
    // tab hidden.
    TTabSheet* blatt = frm24_tabReiter->Pages[TabIndex];
    kit::Reiter(
        Control->Canvas, Rect, blatt->Caption, blatt->ImageIndex,
        {.Grund = vorne ? farbe::kRosa : farbe::kHellblau, .Schrift = vorne ? clMaroon : clNavy, .Mitte = false});
  });
}

void TForm24::frm24_stbStatusDrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect) {
  RunGuarded("TForm24::frm24_stbStatusDrawPanel()", [&] {
    // Trimming and adding one blank brings a mark to the same place however many blanks the text
    // had: "* Bewegen" and "  * Bewegen" both become " * Bewegen". An empty text becomes a single
    // blank and is drawn in navy on white.
    String text = " " + Trim(String(Panel->Text()));
    TColor hg = clWhite, vg = clNavy;
    const String marke = text.substr(0, 3);
    if (marke == " ! " || marke == " * " || marke == " # ") {
      hg = marke == " ! " ? clRed : marke == " * " ? clLime : clYellow;
      vg = marke == " ! " ? clWhite : clBlack;
      // Drops the blank and the mark but keeps the blank behind it as the left margin: " *
      // Bewegen" becomes " Bewegen". The matched mark guarantees three characters, so the cut
      // stays inside the text.
      text = text.substr(2);
    }
    kit::Zeile(StatusBar->Canvas, Rect, text, vg, hg);
  });
}

// Goes through Close so that FormClose saves the settings and enables the program's window.
void TForm24::frm24_btnBeendenClick(TObject*) { Close(); }

void TForm24::frm24_chk2_GrafikOptsClickCheck(TObject*) {
  // A reference, so the pointers below reach the fields in E.Anzeige that are saved on closing.
  // Their order has to follow the items of the list, as a pointer carries no name to match.
  O& o = E.Anzeige;
  if (OptionenAbgleichen(frm24_chk2_GrafikOpts,
                         {&o.optName, &o.optFarbe, &o.optInfo, &o.optPfeil, &o.optAktSchr, &o.optKreis, &o.optLinie,
                          &o.optLtg1, &o.optLtg2, &o.optLtg3, &o.optLtg4, &o.optLtg5}))
    frm24_btn2_AktuellClick(nullptr);
}

// The options are brought in line first, even when the button has no handler. The test of OnClick
// matters because the event is called directly here, and an empty one must not be called.
void TForm24::frm24_chk4_GrafikOptsClickCheck(TObject*) {
  if (OptionenAbgleichen(frm24_chk4_GrafikOpts,
                         {&E.Linien4, &E.LineDuenn4, &E.optInfo4, &E.optVerbP, &E.optVerbL, &E.optVerbS, &E.optSameS,
                          &E.optAktSch4, &E.optSchRght, &E.optSchOhne, &E.Vermeiden}) &&
      frm24_btn4_Aktuell->OnClick)
    frm24_btn4_Aktuell->OnClick(frm24_btn4_Aktuell);
}

// The answer of OptionenAbgleichen is not used, so the grid is repainted on each call, the one
// from the start step included.
void TForm24::frm24_chk5_SchrankOptsClickCheck(TObject*) {
  OptionenAbgleichen(frm24_chk5_SchrankOpts, {&E.Nummern, &E.Entwurf, &E.AK_Komp, &E.Quickinfo, &E.PanelInfo});
  TStringGrid* g = frm24_grd5_Schrank;
  // Columns 1 to 3 disappear (width 0) while PanelInfo is on and are 20 wide otherwise. The test
  // keeps index 3 inside the grid.
  if (g->ColCount > 3)
    for (int c = 1; c <= 3; ++c) g->ColWidths[c] = E.PanelInfo ? 0 : 20;
  g->Repaint();
}

// E is changed before the repaint, so drawing code that reads the option already finds the new
// value.
void TForm24::frm24_chk3_PruefenClick(TObject*) {
  E.PlanPruef = frm24_chk3_Pruefen->Checked;
  frm24_grd3_Schrank->Repaint();
}

void TForm24::frm24_btn4_InformationClick(TObject*) {
  Application->MessageBox(
      "In dieser Liste sehen Sie die Schränke, die noch keinem\rStandortplan zugeordnet wurden.\r\rEinen Standort "
      "ordnen "
      "Sie einem Schrank im Schrankeditor\r(Menü Schränke) im Reiter 'Schrankdaten' zu.\r\rMit einem Doppelklick auf "
      "einen Schrankeintrag\rerhalten Sie weitere Informationen zum Schrank.",
      "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
}
