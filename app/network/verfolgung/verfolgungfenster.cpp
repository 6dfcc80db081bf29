// The trace dialog's window: settings [Verfolgung], showing and closing, the layout, the tabs, the
// status bar, the plan options, the picture panel controls of the plan, exports and help.
#include <algorithm>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/programwindow.h"
#include "app/network/schrankauswahl.h"
#include "app/network/verfolgung/verfolgung.h"
#include "app/network/verfolgung/verfolgungdaten.h"
#include "app/objects/bilder.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using V = Verfolgungseinstellungen;
constexpr const char* kSektion = "Verfolgung";

// The window's bounds, written only while the program keeps window positions.
const std::vector<einstellung::Zeile<V>> kFensterlage = {
    einstellung::I<V>(kSektion, "KoordX", &V::KoordX, 10), einstellung::I<V>(kSektion, "KoordY", &V::KoordY, 10),
    einstellung::I<V>(kSektion, "KoordB", &V::KoordB, 500), einstellung::I<V>(kSektion, "KoordH", &V::KoordH, 400)};

// The ten flags, written at every close (keys compare without regard to case, so "imgScroll" is
// read under the name it is written with).
const std::vector<einstellung::Zeile<V>> kFlags = {
    einstellung::B<V>(kSektion, "StartAuto", &V::StartAuto, true),
    einstellung::B<V>(kSektion, "PlanPruef", &V::PlanPruef, true),
    einstellung::B<V>(kSektion, "Standort", &V::Standort, true),
    einstellung::B<V>(kSektion, "ImgScroll", &V::ImgScroll, false),
    einstellung::B<V>(kSektion, "Linien", &V::Linien, true),
    einstellung::B<V>(kSektion, "LineDuenn", &V::LineDuenn, false),
    einstellung::B<V>(kSektion, "RahmenZ", &V::RahmenZ, true),
    einstellung::B<V>(kSektion, "RahmenS", &V::RahmenS, false),
    einstellung::B<V>(kSektion, "ZeileGrau", &V::ZeileGrau, true),
    einstellung::B<V>(kSektion, "Vermeiden", &V::Vermeiden, true),
};

constexpr const char* kFunktionen =
    "|084Zoom komplett|085Zoom auf optimale Breite|086Zoom auf optimale Höhe|041Zoom Plus|040Zoom Minus|---|"
    "042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|";

}  // namespace

// Fills E from both tables. FormShow calls this before it sets the check boxes, because they take
// their state from E.
void TForm25::EinstellungenLesen() {
  const TIniFile ini(Program()->zKundeIni);
  einstellung::Lesen(ini, E, kFensterlage);
  einstellung::Lesen(ini, E, kFlags);
}

// The bounds go through FensterlageSchreiben, which gets oKoordinaten and the form itself, while
// the flags are written in either case. UpdateFile comes last, after both tables have put their
// values into ini.
void TForm25::EinstellungenSchreiben() {
  TIniFile ini(Program()->zKundeIni);
  ini.BeginUpdate();
  FensterlageSchreiben(ini, this, E, kFensterlage, Program()->oKoordinaten);
  einstellung::Schreiben(ini, E, kFlags);
  ini.UpdateFile();
}

// Prepares an empty dialog and leaves the trace to the timer. The order counts: settings first,
// then the controls that mirror them, then new lists, and only then the pointers in Spur that
// refer to those lists.
void TForm25::FormShow(TObject*) {
  RunGuarded("TForm25::FormShow()", [&] {
    EinstellungenLesen();
    frm25_chk1_Auto->Checked = E.StartAuto;
    frm25_chk1_Standort->Checked = E.Standort;
    frm25_chk1_Scroll->Checked = E.ImgScroll;
    frm25_chk2_Pruefen->Checked = E.PlanPruef;
    // The zoom is not among the kept settings, so each showing starts again at 100 with both
    // scroll bars at the origin.
    frm25_cb1_Faktor->Text = "100";
    frm25_scr1_Horz->Position = 0;
    frm25_scr1_Vert->Position = 0;
    FensterlageSetzen(this, E, 500, 400);
    // The main window stays locked while the dialog is open. FormClose has to unlock it again,
    // whichever way the dialog is closed.
    if (Program()) Program()->Window()->Enabled = false;
    // The form owns both lists. Deleting the old ones first also covers a second showing without a
    // close in between; after a close the pointers are null and delete does nothing.
    for (TStringList** l : {&frm25_slSchrDaten, &frm25_slSchrKoord}) {
      delete *l;
      *l = new TStringList();
    }
    // Spur only borrows the two lists. It must be pointed at the new objects here, since the ones
    // it knew before have just been deleted.
    Spur.Schraenke = frm25_slSchrDaten;
    Spur.Koord = frm25_slSchrKoord;
    Spur.Punkte = "|";
    // PlanOverlays lives outside the form and now points into it, so the pointer has to be taken
    // back before the lists go away.
    PlanOverlays.Spur = &Spur;
    zLetzteGrafik.clear();
    // Item 0 is the heading. A rack at item i therefore has its record and its mark at index i - 1
    // of the two lists, a shift that the handlers of the check list rely on.
    frm25_clb1_Schrank->Items->Clear();
    frm25_clb1_Schrank->Items->Add("Schrank:");
    frm25_clb1_Schrank->Header[0] = true;
    // The timer runs the trace as a separate step after this handler has returned;
    // frm25_tmrStartTimer switches it off again at once, so it fires once per showing.
    frm25_tmrStart->Enabled = true;
  });
}

// Only stopping the timer and saving the settings sit in the guarded block. Unlocking the main
// window and releasing the lists follow outside it as steps of their own.
void TForm25::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm25::FormClose()", [&] {
    // If the dialog is closed before the timer has fired, the trace must not start on a form whose
    // lists are already deleted.
    frm25_tmrStart->Enabled = false;
    EinstellungenSchreiben();
  });
  if (Program()) Program()->Window()->Enabled = true;
  frm25_img1_Grafik->Picture->Assign(nullptr);
  frm25_pan1_ToolTip->Visible = false;
  // The pointer is cleared only if it still refers to this form's Spur, so an overlay that
  // something else has set in the meantime stays in place.
  if (PlanOverlays.Spur == &Spur) PlanOverlays.Spur = nullptr;
  // Spur drops its borrowed pointers before the lists are deleted, and the members become null
  // afterwards. Other handlers test these members for null before they use the lists.
  Spur.Schraenke = Spur.Koord = nullptr;
  for (TStringList** l : {&frm25_slSchrDaten, &frm25_slSchrKoord}) {
    delete *l;
    *l = nullptr;
  }
}

void TForm25::FormResize(TObject*) {
  // All positions below derive from this one width and height. With w = 925 and h = 705 the
  // right-hand buttons start at 810 and the page control measures 790 by 590, which gives W = 790
  // and H = 560 for the sheets.
  const TPoint flaeche = Mindestflaeche(this, 10, 925, 705);
  const int w = flaeche.x, h = flaeche.y;
  for (TControl* c : std::initializer_list<TControl*>{frm25_btnGVorlage, frm25_btnGInfo, frm25_btnGPatch,
                                                      frm25_btnSchrEdit, frm25_btnBeenden, frm25_panLegende})
    c->Left = w - 115;
  frm25_btnBeenden->Top = h - 130;
  frm25_panGeraet->Width = w - 2;
  frm25_tabReiter->Width = w - 135;
  frm25_tabReiter->Height = h - 115;
  // The sheets follow the page control less its tab row.
  const int W = frm25_tabReiter->Width, H = frm25_tabReiter->Height - 30;
  // With W = 790 and H = 560 the picture is 550 by 450. The vertical bar then stands at 555, the
  // horizontal bar at 490, and the rack list begins at 580. The 240 and 110 taken off here leave
  // the room for them, so these numbers have to change together.
  frm25_img1_Grafik->Width = W - 240;
  frm25_img1_Grafik->Height = H - 110;
  frm25_scr1_Horz->Top = H - 70;
  frm25_scr1_Horz->Width = W - 240;
  frm25_scr1_Vert->Left = W - 235;
  frm25_scr1_Vert->Height = H - 110;
  frm25_chk1_Scroll->Left = W - 235;
  frm25_chk1_Scroll->Top = H - 70;
  // Each label keeps its distance from the bottom edge of the sheet: with H = 560 the tops are
  // 510, 528 and 544, so three text rows stand below the scroll bar.
  for (auto [l, abstand] :
       {std::pair{frm25_lbl1_50, 50}, std::pair{frm25_lbl1_Grafik, 50}, std::pair{frm25_lbl3_50, 32},
        std::pair{frm25_lbl3_Grafik, 32}, std::pair{frm25_lbl1_GrafikG, 16}})
    l->Top = H - abstand;
  frm25_lbl1_Grafik->Width = W - 360;
  frm25_lbl3_Grafik->Width = W - 360;
  frm25_lbl1_0->Left = W - 210;
  frm25_clb1_Schrank->Left = W - 210;
  frm25_clb1_Schrank->Height = H - 113;
  frm25_img1_AlleSetzen1->Left = W - 210;
  frm25_img1_AlleLoeschen1->Left = W - 190;
  frm25_btn1_AktSchrank->Left = W - 120;
  for (TControl* c :
       std::initializer_list<TControl*>{frm25_img1_AlleSetzen1, frm25_img1_AlleLoeschen1, frm25_btn1_AktSchrank})
    c->Top = H - 70;
  for (TStringGrid* g : {frm25_grd2_Schrank, frm25_grd3_Patch}) {
    g->Width = W - 20;
    g->Height = H - 45;
  }
}

// A leading "!", "*" or "#" followed by a space is not shown as text; frm25_stbStatusDrawPanel
// turns it into the colours of the bar. Invalidate makes the panel draw itself anew.
void TForm25::Status(const String& text) {
  frm25_stbStatus->Panels->Items[0]->Text = text;
  frm25_stbStatus->Invalidate();
}

void TForm25::frm25_tabReiterChange(TObject*) {
  RunGuarded("TForm25::frm25_tabReiterChange()", [&] {
    // The hint about the rack circles applies to the plan on the first tab; on the other tabs the
    // empty text removes it.
    Status(frm25_tabReiter->ActivePageIndex == 0
               ? " * Bewegen Sie den Mauszeiger im Plan auf einen Schrankkreis für weitere Funktionen."
               : "");
  });
}

void TForm25::frm25_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm25::frm25_tabReiterDrawTab()", [&] {
    TTabSheet* blatt = frm25_tabReiter->Pages[TabIndex];
    kit::Reiter(Control->Canvas, Rect, blatt->Caption, blatt->ImageIndex,
                {.Grund = TabIndex == 1 ? farbe::kHellblau : farbe::kRosa,
                 .Schrift = TabIndex == 0   ? clMaroon
                            : TabIndex == 1 ? clNavy
                                            : clGreen,
                 .Mitte = false});
  });
}

void TForm25::frm25_stbStatusDrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect) {
  RunGuarded("TForm25::frm25_stbStatusDrawPanel()", [&] {
    // Trimming and then adding one space puts the mark at a fixed place, whether or not the caller
    // wrote a space before it.
    String text = " " + Trim(String(Panel->Text()));
    TColor hg = clWhite, vg = clNavy;
    const String marke = text.substr(0, 3);
    if (marke == " ! " || marke == " * " || marke == " # ") {
      hg = marke == " ! " ? farbe::kLachsrot : marke == " * " ? farbe::kHellgruen : farbe::kStrohgelb;
      vg = marke == " ! " ? clMaroon : clBlack;
      // Cuts the leading space and the mark but keeps the space after it: " * Bewegen Sie" becomes
      // " Bewegen Sie" on light green. Text without a mark stays navy on white.
      text = text.substr(2);
    }
    kit::Zeile(StatusBar->Canvas, Rect, text, vg, hg);
  });
}

void TForm25::frm25_btnBeendenClick(TObject*) { Close(); }

// ---- Options -----------------------------------------------------------------------------------

void TForm25::frm25_chk1_AutoClick(TObject*) { E.StartAuto = frm25_chk1_Auto->Checked; }

void TForm25::frm25_chk2_PruefenClick(TObject*) {
  E.PlanPruef = frm25_chk2_Pruefen->Checked;
  frm25_grd2_Schrank->Repaint();
}

// The two scroll handlers read this flag: when it is on, the plan is redrawn during scrolling,
// otherwise when the scrolling ends.
void TForm25::frm25_chk1_ScrollClick(TObject*) { E.ImgScroll = frm25_chk1_Scroll->Checked; }

void TForm25::frm25_chk1_StandortClick(TObject*) {
  RunGuarded("TForm25::frm25_chk1_StandortClick()", [&] {
    E.Standort = frm25_chk1_Standort->Checked;
    Neuzeichnen(Zoom(), 0, 0);
  });
}

void TForm25::frm25_img1_OptionenClick(TObject*) {
  frm25_chk1_GrafikOpts->Visible = !frm25_chk1_GrafikOpts->Visible;
  if (frm25_chk1_GrafikOpts->Visible) frm25_chk1_GrafikOpts->BringToFront();
}

// Works in two directions, chosen by the Tag. With 99, which the start step sets, the flags are
// copied into the list; with 0 a click by the user is copied from the list into the flags. Any
// other value skips one call. The Tag is back at 0 after each call.
void TForm25::frm25_chk1_GrafikOptsClickCheck(TObject*) {
  RunGuarded("TForm25::frm25_chk1_GrafikOptsClickCheck()", [&] {
    TCheckListBox* l = frm25_chk1_GrafikOpts;
    const int tag = l->Tag;
    l->Tag = 0;
    // The order must match the items of the list, which come one place later because item 0 is the
    // heading: E.LineDuenn at index 1 belongs to item 2.
    bool* flags[] = {&E.Linien, &E.LineDuenn, &E.Vermeiden};
    if (tag == 99) {
      l->Header[0] = true;
      for (int i = 0; i < 3; ++i) l->Checked[i + 1] = *flags[i];
      return;
    }
    if (tag != 0) return;
    for (int i = 0; i < 3; ++i) *flags[i] = l->Checked[i + 1];
    // A plain Neuzeichnen would not be enough, as it leaves the line options in Spur as they are.
    // This handler copies the flags there before it draws.
    frm25_btn1_AktuellClick(nullptr);
  });
}

// The loop starts at 1 to leave out the heading. The click handler called afterwards does nothing
// unless a rack is chosen, and it redraws the plan only while E.StartAuto is on.
void TForm25::frm25_img1_AlleSetzen1Click(TObject*) {
  for (int i = 1; i < frm25_clb1_Schrank->Items->Count; ++i) frm25_clb1_Schrank->Checked[i] = true;
  frm25_clb1_SchrankClick(nullptr);
}

void TForm25::frm25_img1_AlleLoeschen1Click(TObject*) {
  for (int i = 1; i < frm25_clb1_Schrank->Items->Count; ++i) frm25_clb1_Schrank->Checked[i] = false;
  frm25_clb1_SchrankClick(nullptr);
}

// ---- Exports and help ----------------------------------------------------------------------------

void TForm25::Ausgeben(int art, int modus, const String& titel, TObject* quelle) {
  // The common way out for all exports of the dialog. The callers pass art 4 with the quick info
  // and art 2 with a grid; modus 30 belongs to the HTML symbols.
  Exportieren(art, modus, 0, titel, "", quelle);
}

// Exports the text now in the quick info, so the result depends on the circle last pointed at. The
// quick info must not be cleared before this call.
void TForm25::frm25_img1_ExportClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_ExportClick()", [&] { Ausgeben(4, 40, "Geräteverfolgung", frm25_rtf1_ToolTip); });
}

void TForm25::frm25_img1_HTMLClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_HTMLClick()", [&] { Ausgeben(4, 30, "Netztopologie", frm25_rtf1_ToolTip); });
}

void TForm25::frm25_img2_ExportClick(TObject*) {
  RunGuarded("TForm25::frm25_img2_ExportClick()",
             [&] { Ausgeben(2, 1, "Schrank: " + String(frm25_lbl2_Schrank->Caption()), frm25_grd2_Schrank); });
}

void TForm25::frm25_img2_HTMLClick(TObject*) {
  // The HTML symbol writes an HTML document, as the other HTML symbols of the dialog do.
  RunGuarded("TForm25::frm25_img2_HTMLClick()",
             [&] { Ausgeben(2, 30, "Schrank: " + String(frm25_lbl2_Schrank->Caption()), frm25_grd2_Schrank); });
}

void TForm25::frm25_img3_ExportClick(TObject*) {
  RunGuarded("TForm25::frm25_img3_ExportClick()",
             [&] { Ausgeben(2, 1, "Geräteverfolgung - Patches", frm25_grd3_Patch); });
}

void TForm25::frm25_img3_HTMLClick(TObject*) {
  RunGuarded("TForm25::frm25_img3_HTMLClick()",
             [&] { Ausgeben(2, 30, "Geräteverfolgung - Patches", frm25_grd3_Patch); });
}

void TForm25::frm25_img1_HilfeClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_HilfeClick()", [&] { HilfeFunktion(1, 0, "Dialog Geräteverfolgung", ""); });
}

// ---- Picture panel controls of the plan -------------------------------------------------------------

int TForm25::Zoom() const {
  // Text that is no number, including an empty box, counts as 100. Numbers are passed on
  // unchanged, with no limit applied here.
  const int z = StrToIntDef(Trim(String(frm25_cb1_Faktor->Text())), 100);
  return z;
}

// Draws the plan in zLetzteGrafik again without choosing racks or plan anew; that is the work of
// frm25_btn1_AktuellClick. Callers give either a zoom with 0 for both sizes, or zoom 0 with the
// width and/or height that the picture is to fit.
void TForm25::Neuzeichnen(int zoom, int breite, int hoehe) {
  // The marks of the last drawing start again from their flags, so the overlap moves compare
  // with this drawing's circles only.
  if (frm25_slSchrKoord)
    for (int i = 0; i < frm25_slSchrKoord->Count; ++i) {
      // The first field "1" means marked. The last entry belongs to the device and is always reset
      // to unmarked: with three entries only indexes 0 and 1 can stay marked.
      const bool an = i + 1 < frm25_slSchrKoord->Count && kit::FT(1, frm25_slSchrKoord->Strings[i]) == "1";
      frm25_slSchrKoord->Strings[i] = an ? verfolgung::kMarkiert : verfolgung::kUnmarkiert;
    }
  // Taken from the label each time, because another rack may have been chosen since the last
  // drawing.
  Spur.Markiert = frm25_lbl2_Schrank->Caption();
  Grafiken(0, zoom, breite, hoehe, zLetzteGrafik, frm25_img1_Grafik, 25);
}

void TForm25::frm25_btn1_FaktorClick(TObject*) {
  RunGuarded("TForm25::frm25_btn1_FaktorClick()", [&] { Neuzeichnen(Zoom(), 0, 0); });
}

void TForm25::frm25_cb1_FaktorEnter(TObject*) {
  // While the box has the focus, the Enter key presses the zoom button. The exit handler takes
  // this back so that Enter does not redraw the plan from other controls.
  frm25_btn1_Faktor->Default = true;
  frm25_cb1_Faktor->SelectAll();
}

void TForm25::frm25_cb1_FaktorExit(TObject*) { frm25_btn1_Faktor->Default = false; }

void TForm25::frm25_cb1_FaktorKeyPress(TObject*, char& Key) {
  // Setting Key to 0 discards the character. Backspace has to be let through explicitly, as it
  // arrives here like any other key.
  if (!((Key >= '0' && Key <= '9') || Key == '-' || Key == '\b')) Key = 0;
}

void TForm25::frm25_img1_ZoomKClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_ZoomKClick()", [&] {
    // The bars go back to the origin before the drawing, since the picture routine reads their
    // positions and would otherwise start from the old section.
    frm25_scr1_Horz->Position = 0;
    frm25_scr1_Vert->Position = 0;
    Neuzeichnen(0, frm25_img1_Grafik->Width, frm25_img1_Grafik->Height);
  });
}

void TForm25::frm25_img1_ZoomBClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_ZoomBClick()", [&] {
    frm25_scr1_Horz->Position = 0;
    frm25_scr1_Vert->Position = 0;
    // A height of 0 leaves the width as the only measure; the handler for the optimal height does
    // it the other way round.
    Neuzeichnen(0, frm25_img1_Grafik->Width, 0);
  });
}

void TForm25::frm25_img1_ZoomHClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_ZoomHClick()", [&] {
    frm25_scr1_Horz->Position = 0;
    frm25_scr1_Vert->Position = 0;
    Neuzeichnen(0, 0, frm25_img1_Grafik->Height);
  });
}

void TForm25::frm25_img1_ZoomPClick(TObject*) {
  // The step starts from the number in the zoom box: 100 there draws at 110, and the minus symbol
  // draws at 90.
  RunGuarded("TForm25::frm25_img1_ZoomPClick()", [&] { Neuzeichnen(Zoom() + 10, 0, 0); });
}

void TForm25::frm25_img1_ZoomMClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_ZoomMClick()", [&] { Neuzeichnen(Zoom() - 10, 0, 0); });
}

namespace {

// The external-program members: a file must be shown.
bool DateiGezeigt(const TLabel* l) {
  // The plan label doubles as the sign that a picture is shown, because frm25_btn1_AktuellClick
  // empties it when the plan file does not exist.
  if (!String(l->Caption()).empty()) return true;
  ShowMessage("Aktualisieren Sie erst die Anzeige, so daß eine Grafik angezeigt wird.");
  return false;
}

}  // namespace

void TForm25::frm25_img1_ExtPrgClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_ExtPrgClick()", [&] {
    // The three external functions differ only in the first argument: 2 views the picture, 3 saves
    // and edits it, 4 saves it and opens the folder. The caption is passed whole, with the
    // coordinates that follow the file name.
    if (DateiGezeigt(frm25_lbl1_Grafik)) Grafiken(2, Zoom(), 0, 0, frm25_lbl1_Grafik->Caption(), frm25_img1_Grafik, 25);
  });
}

void TForm25::frm25_img1_ExtSaveClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_ExtSaveClick()", [&] {
    if (DateiGezeigt(frm25_lbl1_Grafik)) Grafiken(3, Zoom(), 0, 0, frm25_lbl1_Grafik->Caption(), frm25_img1_Grafik, 25);
  });
}

void TForm25::frm25_img1_ExtOpenClick(TObject*) {
  RunGuarded("TForm25::frm25_img1_ExtOpenClick()", [&] {
    if (DateiGezeigt(frm25_lbl1_Grafik)) Grafiken(4, Zoom(), 0, 0, frm25_lbl1_Grafik->Caption(), frm25_img1_Grafik, 25);
  });
}

void TForm25::frm25_img1_FunktionenClick(TObject* Sender) {
  RunGuarded("TForm25::frm25_img1_FunktionenClick()", [&] {
    // The handler serves both the symbol and the entries of its menu. A click on the symbol opens
    // the menu; a menu item comes back here as Sender and is passed on to the symbol that does the
    // work.
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) {
      // The order has to follow kFunktionen, separator included. Tag 6 is the "---" entry and so
      // has no target, while Tag 7 leads to ziele[6], the external viewer.
      TImage* ziele[] = {frm25_img1_ZoomK, frm25_img1_ZoomB,  frm25_img1_ZoomH,   frm25_img1_ZoomP,  frm25_img1_ZoomM,
                         nullptr,          frm25_img1_ExtPrg, frm25_img1_ExtSave, frm25_img1_ExtOpen};
      const int tag = item->Tag;
      if (tag >= 1 && tag <= 9 && ziele[tag - 1] && ziele[tag - 1]->OnClick) ziele[tag - 1]->OnClick(ziele[tag - 1]);
      return;
    }
    PMenuFunktionen(1, 0, kFunktionen, frm25_img1_Funktionen);
  });
}

void TForm25::frm25_scr1_HorzScroll(TObject*, TScrollCode ScrollCode, int& ScrollPos) {
  RunGuarded("TForm25::frm25_scr1_HorzScroll()", [&] {
    // Without E.ImgScroll the steps in between are skipped and only the end of the scrolling
    // draws, which spares a full drawing for each step.
    if (ScrollCode != scEndScroll && !E.ImgScroll) return;
    // The picture routine reads the position: the step's new one, before the bar takes it.
    frm25_scr1_Horz->Position = ScrollPos;
    Neuzeichnen(Zoom(), 0, 0);
  });
}

void TForm25::frm25_scr1_VertScroll(TObject*, TScrollCode ScrollCode, int& ScrollPos) {
  RunGuarded("TForm25::frm25_scr1_VertScroll()", [&] {
    if (ScrollCode != scEndScroll && !E.ImgScroll) return;
    // The picture routine reads the position: the step's new one, before the bar takes it.
    frm25_scr1_Vert->Position = ScrollPos;
    Neuzeichnen(Zoom(), 0, 0);
  });
}
