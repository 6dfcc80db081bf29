// The device skyline's window: its controls, the opening with the settings of [Skyline], the start
// timer that checks the current device, the resizing, the closing that frees the run-time grids and
// gives the main window its rack options back, the patch list's, status bar's and tabs' drawing,
// the device data dialogs, the rack functions, the pictures of the marked rack and the exports.
#include "app/racks/skyline/skyline.h"

#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/weitersuchen.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/geraeteanzeige.h"
#include "app/objects/host.h"
#include "app/objects/schrankbild.h"
#include "app/objects/schrankzustand.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/racks/schrankstreifen.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;
using namespace akbau;
using editor14::Schrankoptionen;

TForm22* velorin6::Form22 = nullptr;

namespace {

// The start text of status panel 0. It is not painted as it stands: the draw handler in KopfBauen
// passes the panel's text through skyline::Statustext, which gives back the text to show with its
// font and ground colours.
constexpr const char* kStartStatus =
    " * Zum Markieren eines Schrankes klicken Sie bitte auf die gelbe Überschrift des jeweiligen Schrankes.";
// The three digits before each entry are the symbol numbers of the buttons in SchrankSeiteBauen
// (42, 53, 52), and the entries stand in the order of BildExtern's modes 1, 2 and 3. A new or
// moved entry has to keep both in step.
constexpr const char* kMenuBild =
    "|042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|";

}  // namespace

// KopfBauen must run first because it creates the page control and the three sheets that the other
// builders use as parents. DoseSeiteBauen must run last because it sets the click of the help
// symbols on all three pages. The window events are set at the end, so that the SetBounds above
// cannot reach FormResize while the controls it moves do not exist yet.
TForm22::TForm22(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form22";
  Caption = "Geräteskyline";
  BorderIcons = TBorderIcons() << biSystemMenu << biMaximize;
  SetBounds(10, 10, 850, 500);
  Color = farbe::kHellgrau;
  KopfBauen();
  SchrankSeiteBauen();
  PanelSeiteBauen();
  DoseSeiteBauen();
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

// The counts are the page Tags and not the sizes of the vectors. The build sets the Tags once all
// grids stand, and Freigeben sets them to 0 before it frees the first one, so a resize or scroll
// event in between does not touch a half-built or freed grid.
int TForm22::Schraenke() const { return frm22_tabSchrank->Tag; }
int TForm22::Panels() const { return frm22_tabPanel->Tag; }

// Takes the 1-based numbers that the labels and Tags carry: k = 1 gives v[0]. With three grids k =
// 4 gives nullptr, and so does k = 0, the Tag of frm22_lblSchrank while no rack is marked.
TStringGrid* TForm22::Gitter(const std::vector<TStringGrid*>& v, int k) const {
  return k >= 1 && k <= int(v.size()) ? v[k - 1] : nullptr;
}

void TForm22::KopfBauen() {
  // Turns a method of this form into an event handler. The inner lambda holds `this` and the
  // method pointer by value, since it is called long after the builder has returned.
  auto klick = [this](void (TForm22::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm22_stbStatus = Neu<TStatusBar>(this, this, "frm22_stbStatus", 0, 0, 100, 19);
  frm22_stbStatus->Align = alBottom;
  TStatusPanel* p = frm22_stbStatus->Panels->Add();
  p->Style = psOwnerDraw;
  p->Width = 2000;
  p->Text = kStartStatus;
  frm22_stbStatus->OnDrawPanel = [](TStatusBar* b, TStatusPanel* s, const TRect& r) {
    RunGuarded("TForm22::frm22_stbStatusDrawPanel()", [&] {
      if (s->Index != 0) {
        kit::Zeile(b->Canvas, r, Trim(String(s->Text())), clRed, clWhite);
        return;
      }
      const skyline::Status st = skyline::Statustext(s->Text());
      kit::Zeile(b->Canvas, r, st.Text, st.Schrift, st.Grund);
    });
  };

  frm22_panOben = Neu<TPanel>(this, this, "frm22_panOben", 1, 1, 848, 44);
  frm22_panOben->Caption = "";
  frm22_panOben->Color = farbe::kHellblau;
  TPanel* o = frm22_panOben;
  frm22_imgRecords = kit::NeuesSymbol(this, o, "frm22_imgRecords", 8, 12, 3, "Gerätedaten");
  frm22_lbl1 = Label(this, o, "frm22_lbl1", "     Gerät:", 26, 13, 60);
  frm22_lblGeraet = Label(this, o, "frm22_lblGeraet", "", 90, 13, 220);
  frm22_lblGeraet->Font->Style = TFontStyles() << fsBold;
  frm22_lblGeraet->Font->Color = clNavy;
  // Symbol, caption and device name form one click target: all three open the record of the
  // current device.
  for (TControl* c : std::initializer_list<TControl*>{frm22_imgRecords, frm22_lbl1, frm22_lblGeraet}) {
    c->Cursor = crHandPoint;
    c->OnClick = klick(&TForm22::frm22_imgRecordsClick);
  }
  frm22_imgSchrankInfo = kit::NeuesSymbol(this, o, "frm22_imgSchrankInfo", 315, 12, 81, "Schrankinformationen");
  frm22_lbl0 = Label(this, o, "frm22_lbl0", "       Schrank:", 322, 13, 82);
  frm22_lblSchrank = Label(this, o, "frm22_lblSchrank", "", 405, 13, 210);
  // The width is fixed here and later set by FormResize to the window's width less 640. With
  // AutoSize the label would shrink to its text and the area for click and hint with it.
  frm22_lblSchrank->AutoSize = false;
  frm22_lblSchrank->Width = 210;
  frm22_lblSchrank->Font->Style = TFontStyles() << fsBold;
  frm22_lblSchrank->Font->Color = clRed;
  frm22_lblSchrank->Hint = "Aktuelle Schrankauswahl";
  frm22_lblSchrank->ShowHint = true;
  for (TControl* c : std::initializer_list<TControl*>{frm22_imgSchrankInfo, frm22_lbl0, frm22_lblSchrank}) {
    c->Cursor = crHandPoint;
    c->OnClick = klick(&TForm22::frm22_imgSchrankInfoClick);
  }
  frm22_chkAuto = Neu<TCheckBox>(this, o, "frm22_chkAuto", 620, 1, 200, 17);
  frm22_chkAuto->Caption = "Bei &Start sofort aktualisieren";
  // The click only changes the setting in memory; FormClose hands it to skyline::Schreiben
  // together with the window's bounds.
  frm22_chkAuto->OnClick = [this](TObject*) { e_.oStartAuto = frm22_chkAuto->Checked(); };
  frm22_btnAktuell = Knopf(this, o, "frm22_btnAktuell", "A&ktualisieren", 620, 18, 100);
  frm22_btnAktuell->OnClick = klick(&TForm22::frm22_btnAktuellClick);
  frm22_btnBeenden = Knopf(this, o, "frm22_btnBeenden", "&Beenden", 730, 18, 100);
  frm22_btnBeenden->Cancel = true;
  frm22_btnBeenden->OnClick = klick(&TForm22::frm22_btnBeendenClick);

  frm22_tabReiter = Reiter(this, this, "frm22_tabReiter", 8, 46, 815, 370);
  frm22_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool) {
    RunGuarded("TForm22::frm22_tabReiterDrawTab()", [&] {
      TTabSheet* blatt = frm22_tabReiter->Pages[i];
      kit::Reiter(c->Canvas, r, blatt->Caption, blatt->ImageIndex,
                  {.Grund = farbe::kRosa, .Schrift = clPurple, .Kopf = false});
    });
  };
  frm22_tabSchrank = Blatt(this, frm22_tabReiter, "frm22_tabSchrank", "Schränke", 13);
  frm22_tabPanel = Blatt(this, frm22_tabReiter, "frm22_tabPanel", "Panels", 14);
  frm22_tabDose = Blatt(this, frm22_tabReiter, "frm22_tabDose", "Dose+Patches", 21);

  frm22_st1_GeraInfo = schrankstreifen::GeraetInfo(this, this, "frm22_st1_GeraInfo");
  // Works as a one-shot timer: FormShow switches it on and its handler switches it off as the
  // first step.
  frm22_tmrStart = Zeitgeber(this, "frm22_tmrStart", 250, klick(&TForm22::frm22_tmrStartTimer));
}

void TForm22::SchrankSeiteBauen() {
  auto klick = [this](void (TForm22::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TTabSheet* t = frm22_tabSchrank;
  frm22_img1_Funktionen = kit::NeuesSymbol(this, t, "frm22_img1_Funktionen", 8, 6, 57, "Funktionen");
  frm22_img1_Funktionen->OnClick = klick(&TForm22::frm22_img1_FunktionenClick);
  // Each row ties a member pointer to its symbol, hint and mode, so that one loop can create the
  // three buttons. They lie on the same spot as the options symbol (28, 6) and start hidden; the
  // menu text kMenuBild names the same three functions.
  const struct {
    TImage** bild;
    const char* name;
    int symbol;
    const char* hint;
    int modus;
  } extern_[] = {{&frm22_img1_ExtPrg, "frm22_img1_ExtPrg", 42, "Externe Bildbetrachtung", 1},
                 {&frm22_img1_ExtSave, "frm22_img1_ExtSave", 53, "Sichern und extern bearbeiten", 2},
                 {&frm22_img1_ExtOpen, "frm22_img1_ExtOpen", 52, "Sichern und Ordner öffnen", 3}};
  for (const auto& b : extern_) {
    *b.bild = kit::NeuesSymbol(this, t, b.name, 28, 6, b.symbol, b.hint);
    (*b.bild)->Visible = false;
    // Copied out of the table row, because `b` refers to a local array that is gone when the
    // button is clicked.
    const int modus = b.modus;
    (*b.bild)->OnClick = [this, modus](TObject*) { BildExtern(modus); };
  }
  frm22_img1_Optionen = kit::NeuesSymbol(this, t, "frm22_img1_Optionen", 28, 6, 91, "Optionen einstellen");
  frm22_img1_Optionen->OnClick = [this](TObject*) {
    // The symbol opens and closes the option list. The list overlaps the scroll box with the rack
    // grids, so it has to come to the front when it is shown.
    frm22_chk1_SchrankOpts->Visible = !frm22_chk1_SchrankOpts->Visible();
    if (frm22_chk1_SchrankOpts->Visible()) frm22_chk1_SchrankOpts->BringToFront();
  };
  frm22_img1_Hilfe = kit::NeuesSymbol(this, t, "frm22_img1_Hilfe", 48, 6, 58, "Aktuelle Hilfe");
  Label(this, t, "frm22_lbl1_Breite", "Breite:", 80, 8, 40);
  frm22_trb1_Breite = Neu<TTrackBar>(this, t, "frm22_trb1_Breite", 120, 2, 150, 24);
  // The limits are set before OnChange, so that setting them cannot call the handler, which would
  // write the trackbar's position into e_.iBreite. The height trackbar below keeps the same order.
  frm22_trb1_Breite->Min = 300;
  frm22_trb1_Breite->Max = 1500;
  frm22_trb1_Breite->ShowHint = true;
  frm22_trb1_Breite->OnChange = klick(&TForm22::frm22_trb1_BreiteChange);
  Label(this, t, "frm22_lbl1_Hoehe", "Panelhöhe:", 285, 8, 60);
  frm22_trb1_Hoehe = Neu<TTrackBar>(this, t, "frm22_trb1_Hoehe", 352, 2, 130, 24);
  frm22_trb1_Hoehe->Min = 5;
  frm22_trb1_Hoehe->Max = 50;
  frm22_trb1_Hoehe->ShowHint = true;
  frm22_trb1_Hoehe->OnChange = klick(&TForm22::frm22_trb1_HoeheChange);
  // Stays hidden and serves as a carrier: its Tag holds the number of the rack whose port list
  // frm22_btn1_GeraeteClick reads again.
  frm22_btn1_Geraete = Knopf(this, t, "frm22_btn1_Geraete", "Gerätedaten holen", 500, 4, 110);
  frm22_btn1_Geraete->Visible = false;
  frm22_btn1_Geraete->OnClick = klick(&TForm22::frm22_btn1_GeraeteClick);
  // Hidden as well. GridTopLeftChangedS puts the number of the scrolled grid into the Tag and then
  // calls the click handler directly.
  frm22_btn1_Grid = Knopf(this, t, "frm22_btn1_Grid", "TopLeftChanged()", 620, 4, 110);
  frm22_btn1_Grid->Visible = false;
  frm22_btn1_Grid->OnClick = klick(&TForm22::frm22_btn1_GridClick);
  frm22_scr1_Box = Neu<TScrollBox>(this, t, "frm22_scr1_Box", 8, 32, 760, 295);
  frm22_scr1_Box->Color = clWhite;
  frm22_chk1_SchrankOpts = Neu<TCheckListBox>(this, t, "frm22_chk1_SchrankOpts", 480, 32, 230, 200);
  // Entry 0 is the heading; entry i + 1 belongs to ziele[i] in frm22_chk1_SchrankOptsClickCheck.
  // So entry 8, "Schränke auf Bodenniveau", switches ziele[7], which is e_.oAbBoden. Changing the
  // order here without changing it there would switch the wrong options.
  for (const char* s :
       {"     Optionen:", "Belegte Ports einfärben", "Ports nummerieren", "Schrankhintergrund einfärben",
        "AK-Komponenten zeichnen", "Aktiven Port zeigen", "Patchkabel zeichnen", "Paralleles Scrolling",
        "Schränke auf Bodenniveau", "Ports mit Gerätenamen", "Nur Spalte Schrankansicht", "Mit Maus Portinfo anzeigen"})
    frm22_chk1_SchrankOpts->Items->Add(s);
  frm22_chk1_SchrankOpts->Visible = false;
  frm22_chk1_SchrankOpts->OnClickCheck = klick(&TForm22::frm22_chk1_SchrankOptsClickCheck);
}

void TForm22::PanelSeiteBauen() {
  auto klick = [this](void (TForm22::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TTabSheet* t = frm22_tabPanel;
  frm22_img2_Optionen = kit::NeuesSymbol(this, t, "frm22_img2_Optionen", 8, 6, 91, "Optionen einstellen");
  frm22_img2_Optionen->OnClick = [this](TObject*) {
    frm22_chk2_PanelOpts->Visible = !frm22_chk2_PanelOpts->Visible();
    if (frm22_chk2_PanelOpts->Visible()) frm22_chk2_PanelOpts->BringToFront();
  };
  frm22_img2_Hilfe = kit::NeuesSymbol(this, t, "frm22_img2_Hilfe", 28, 6, 58, "Aktuelle Hilfe");
  frm22_lbl2_Panel = Label(this, t, "frm22_lbl2_Panel", "", 60, 8, 300);
  frm22_btn2_Grid = Knopf(this, t, "frm22_btn2_Grid", "TopLeftChanged()", 620, 4, 110);
  frm22_btn2_Grid->Visible = false;
  frm22_btn2_Grid->OnClick = klick(&TForm22::frm22_btn2_GridClick);
  frm22_scr2_Box = Neu<TScrollBox>(this, t, "frm22_scr2_Box", 8, 32, 760, 295);
  frm22_scr2_Box->Color = clWhite;
  frm22_chk2_PanelOpts = Neu<TCheckListBox>(this, t, "frm22_chk2_PanelOpts", 480, 32, 230, 120);
  // The same rule as for the rack options: a heading, then six entries in the order of ziele in
  // frm22_chk2_PanelOptsClickCheck.
  for (const char* s :
       {"     Optionen:", "Ports nummerieren", "Schrankhintergrund einfärben", "AK-Komponenten zeichnen",
        "Paralleles Scrolling", "Ports mit Gerätenamen", "Mit Maus Portinfo anzeigen"})
    frm22_chk2_PanelOpts->Items->Add(s);
  frm22_chk2_PanelOpts->Visible = false;
  frm22_chk2_PanelOpts->OnClickCheck = klick(&TForm22::frm22_chk2_PanelOptsClickCheck);
}

void TForm22::DoseSeiteBauen() {
  auto klick = [this](void (TForm22::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TTabSheet* t = frm22_tabDose;
  frm22_lbl3_Info = Label(this, t, "frm22_lbl3_Info", "Patchangaben (0):", 8, 8, 150);
  frm22_img3_Export = kit::NeuesSymbol(this, t, "frm22_img3_Export", 160, 6, 39, "Exportieren");
  frm22_img3_Export->OnClick = [this](TObject*) { Exportieren(1, 1, 0, "", "", frm22_grd3_Patch); };
  frm22_img3_HTML = kit::NeuesSymbol(this, t, "frm22_img3_HTML", 180, 6, 43, "HTML Dokument mit Links erstellen");
  frm22_img3_HTML->OnClick = [this](TObject*) { Exportieren(1, 30, 0, "", "", frm22_grd3_Patch); };
  frm22_img3_Hilfe = kit::NeuesSymbol(this, t, "frm22_img3_Hilfe", 200, 6, 58, "Aktuelle Hilfe");
  frm22_img3_RecordsG = kit::NeuesSymbol(this, t, "frm22_img3_RecordsG", 230, 6, 3, "Gerätedaten");
  frm22_lbl3_Geraet = Label(this, t, "frm22_lbl3_Geraet", "", 250, 8, 400);
  frm22_lbl3_Geraet->AutoSize = false;
  frm22_lbl3_Geraet->Font->Color = clMaroon;
  for (TControl* c : std::initializer_list<TControl*>{frm22_img3_RecordsG, frm22_lbl3_Geraet}) {
    // Symbol and label stay hidden until the build finds that the path runs through the port of
    // another device; frm22_btnAktuellClick then shows both and writes that device's name into the
    // label.
    c->Visible = false;
    c->Cursor = crHandPoint;
    c->OnClick = klick(&TForm22::frm22_img3_RecordsGClick);
  }
  // Column 0 holds the whole row as one pipe record and the other cells stay empty. The draw
  // handler cuts the text of each column out of that record, so a change of a row means a change
  // of Cells[0][row].
  frm22_grd3_Patch = akbau::Gitter(this, t, "frm22_grd3_Patch", 5, skyline::kPatchZeilen, 8, 32, 785, 275);
  frm22_grd3_Patch->FixedCols = 0;
  frm22_grd3_Patch->FixedRows = 1;
  frm22_grd3_Patch->DefaultRowHeight = 18;
  frm22_grd3_Patch->FixedColor = farbe::kRosa;
  frm22_grd3_Patch->GridLineWidth = 0;
  frm22_grd3_Patch->Options = TGridOptions{goRowSelect};
  frm22_grd3_Patch->OnDrawCell = [this](TObject* s, int c, int r, TRect& re, TGridDrawState st) {
    frm22_grd3_PatchDrawCell(s, c, r, re, st);
  };
  for (TImage* h : {frm22_img1_Hilfe, frm22_img2_Hilfe, frm22_img3_Hilfe})
    h->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Geräteskyline", ""); };
}

// While the window is open the panel zoom reads the marked rack's grid on the page "Schränke" and
// the last clicked panel grid on the page "Panels".
void TForm22::ZoomQuelleMelden(bool an) {
  // An empty function withdraws this window as the zoom's source. The number 22 is the same one
  // that GridMouseDown passes to PanelzoomOeffnen.
  if (!an) {
    panelzoom::QuelleMelden(22, {});
    return;
  }
  // The grid is looked up at each call and not stored here, so the zoom follows a change of page
  // or of the marked rack. The answer is nullptr when the Tag matches no grid.
  panelzoom::QuelleMelden(22, [this]() -> TStringGrid* {
    if (frm22_tabReiter->ActivePage() == frm22_tabPanel) return Gitter(grdPanel, frm22_lbl2_Panel->Tag);
    return Gitter(grdSchrank, frm22_lblSchrank->Tag);
  });
}

void TForm22::FormShow(TObject*) {
  RunGuarded("TForm22::FormShow()", [&] {
    // The settings come first, since the window's bounds, the trackbars and the start check all
    // read e_.
    e_ = skyline::Lesen(Program()->zKundeIni);
    const TRect b = skyline::Fenster(e_, Screen->Width, Screen->Height);
    SetBounds(b.Left, b.Top, b.Width(), b.Height());
    // The same bounds as the last opening resize nothing: the layout and its minimum apply anyway.
    FormResize(this);
    // FormClose enables the main window again; whoever adds another way out of this window has to
    // keep that pair.
    if (TForm* h = editor14::Hauptfenster()) h->Enabled = false;
    // RackAnsicht keeps its own copy of this option. It has to be set again wherever
    // e_.oPortsBelegt changes, as the click on the option list does.
    RackAnsicht.oPortsBelegt22 = e_.oPortsBelegt;
    frm22_chkAuto->Checked = e_.oStartAuto;
    // The change handlers may run here, but they meet empty grid lists because nothing has been
    // built yet. The hints are written as well, since a position equal to the old one raises no
    // change event.
    frm22_trb1_Breite->Position = e_.iBreite;
    frm22_trb1_Breite->Hint = "Aktuelle Breite: " + IntToStr(e_.iBreite);
    frm22_trb1_Hoehe->Position = e_.iHoehe;
    frm22_trb1_Hoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(e_.iHoehe);
    ZoomQuelleMelden(true);
    // Lets the window appear before the timer starts its checks, which may open message boxes or
    // begin the build.
    Application->ProcessMessages();
    frm22_tmrStart->Enabled = true;
  });
}

void TForm22::frm22_tmrStartTimer(TObject*) {
  RunGuarded("TForm22::frm22_tmrStartTimer()", [&] {
    // Off before anything else: the message boxes below run their own message loop, in which a
    // timer still enabled would fire again.
    frm22_tmrStart->Enabled = false;
    // Tag 99 makes the handler fill the list from the stored options. Any click by the user
    // arrives with Tag 0 and goes the other way, from the list into the options.
    frm22_chk1_SchrankOpts->Tag = 99;
    frm22_chk1_SchrankOptsClickCheck(frm22_chk1_SchrankOpts);
    frm22_chk2_PanelOpts->Tag = 99;
    frm22_chk2_PanelOptsClickCheck(frm22_chk2_PanelOpts);
    ObjekteHost* h = Objekthost();
    TLabel* haupt = h ? h->Geraeteanzeige().frm1_lblGeraet : nullptr;
    frm22_lblGeraet->Caption = haupt ? String(haupt->Caption()) : String();
    frm22_btnAktuell->Default = true;
    // The build switches this button off, so each opening has to switch it on again, provided the
    // main window shows a device.
    frm22_btnAktuell->Enabled = !String(frm22_lblGeraet->Caption()).empty();
    // Writes fresh records into the rows below the heading, so that racks, panels and ports of the
    // device shown last do not remain in the list.
    for (int r = 1; r < skyline::kPatchZeilen; ++r) frm22_grd3_Patch->Cells[0][r] = skyline::ZeilenSatz(r);
    frm22_tabReiter->ActivePage = frm22_tabSchrank;
    const TStringGrid* liste = editor14::Geraeteliste();
    // Row 0 is the heading, so a Row of 0 or less means that no device is chosen.
    if (!liste || liste->Row <= 0) {
      if (h) h->GeraetelisteAufschlagen();
      ShowMessage(skyline::kKeineZeile);
      return;
    }
    TStringGrid* daten = h ? h->Geraeteanzeige().frm1_grdGeraet : nullptr;
    const String satz = daten ? String(daten->Cells[1][0]) : String();
    if (kit::Debug()) ShowMessage("Skyline::TimerStart\r\rGerätedaten zData:\r" + satz);
    // One filled field out of 8 and 9 is enough to go on. With both empty there is no path to
    // draw, and the automatic start is left out.
    if (DateiPipe(1, 8, satz, "!!").empty() && DateiPipe(1, 9, satz, "!!").empty()) {
      ShowMessage("Das aktuelle Gerät  >" + String(frm22_lblGeraet->Caption()) +
                  "<  hat weder Patches- noch Dosenangaben.\r\rFunktion 'Geräteskyline' daher nicht möglich.");
      return;
    }
    if (e_.oStartAuto) frm22_btnAktuellClick(frm22_btnAktuell);
  });
}

// All sizes derive from the client area plus a fixed margin. A client area of 1000 x 700 gives w =
// 1010 and h = 725: the page control becomes 975 x 595, the scroll boxes 920 x 520, the rack grids
// 470 high and the panel grids 785 wide. Values below 850 or 500 are raised to that minimum first.
void TForm22::FormResize(TObject*) {
  int w = ClientWidth + 10, h = ClientHeight + 25;
  if (w < 850) {
    ClientWidth = 850;
    w = 850;
  }
  if (h < 500) {
    ClientHeight = 500;
    h = 500;
  }
  frm22_panOben->Width = w - 2;
  frm22_lblSchrank->Width = w - 640;
  frm22_tabReiter->SetBounds(frm22_tabReiter->Left, frm22_tabReiter->Top, w - 35, h - 130);
  for (TScrollBox* s : {frm22_scr1_Box, frm22_scr2_Box}) s->SetBounds(s->Left, s->Top, w - 90, h - 205);
  frm22_grd3_Patch->SetBounds(frm22_grd3_Patch->Left, frm22_grd3_Patch->Top, w - 65, h - 225);
  frm22_lbl3_Geraet->Width = w - 400;
  // SchrankBauen uses the same deduction of 255 for the height of a new grid, so the two belong
  // together.
  for (int k = 1; k <= Schraenke(); ++k) grdSchrank[k - 1]->Height = h - 255;
  for (int m = 1; m <= Panels(); ++m) grdPanel[m - 1]->Width = w - 225;
}

void TForm22::Freigeben() {
  // The count drops to 0 before the first Free, so that events raised while freeing find no rack
  // to visit. One index serves the four lists because SchrankBauen adds to each of them once per
  // rack.
  frm22_tabSchrank->Tag = 0;
  for (size_t i = 0; i < grdSchrank.size(); ++i) {
    grdSchrank[i]->Free();
    lblSchrTitel[i]->Free();
    lblSchrInfo[i]->Free();
    btnSchrFunk[i]->Free();
  }
  grdSchrank.clear();
  lblSchrTitel.clear();
  lblSchrInfo.clear();
  btnSchrFunk.clear();
  frm22_tabPanel->Tag = 0;
  for (TStringGrid* g : grdPanel) g->Free();
  grdPanel.clear();
  panelSchrank.clear();
}

void TForm22::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm22::FormClose()", [&] {
    // A window closed before the timer has fired must not run the start check afterwards.
    frm22_tmrStart->Enabled = false;
    e_.KoordX = Left;
    e_.KoordY = Top;
    e_.KoordB = Width;
    e_.KoordH = Height;
    skyline::Schreiben(Program()->zKundeIni, e_, Program()->oKoordinaten);
  });
  // The run-time grids go and the main window comes back whatever failed above.
  Freigeben();
  frm22_lblSchrank->Caption = "";
  // Tag 0 stands for "no rack marked"; caption and Tag are set and cleared together, because some
  // methods test the one and some the other.
  frm22_lblSchrank->Tag = 0;
  frm22_st1_GeraInfo->Visible = false;
  zGeraAkt = "";
  ZoomQuelleMelden(false);
  // A guard of its own, so that a failure while showing the options does not keep the line below
  // from enabling the main window. The call is needed because the option lists here write straight
  // into the rack options shared with it.
  RunGuarded("TForm22::FormClose()", [&] {
    if (SchrankHost* h = Schrankhost()) h->SchrankoptionenZeigen();
  });
  if (TForm* h = editor14::Hauptfenster()) h->Enabled = true;
}

void TForm22::frm22_btnBeendenClick(TObject*) { Close(); }

// ---- Patch list, dialogs, rack functions, pictures ----

void TForm22::frm22_grd3_PatchDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm22::frm22_grd3_PatchDrawCell()", [&] {
    TStringGrid* g = frm22_grd3_Patch;
    TCanvas* c = g->Canvas;
    // Column c shows field c + 1 of the row's record: column 0 the first field, columns 1 to 3 the
    // rack, panel and port that the build writes into fields 2 to 4.
    const String satz = g->Cells[0][ARow];
    const String text = DateiPipe(1, ACol + 1, satz, "");
    const bool kopf = ARow == 0 || ACol == 0;
    TColor grund = clWhite, schrift = clBlack;
    if (kopf) {
      grund = farbe::kBlassgruen;
      schrift = ARow == 0 ? clBlack : ARow == 1 ? clBlue : clNavy;
    } else if (ACol == 1) {
      if (!Trim(text).empty()) grund = clLime;
    } else if (ACol == 2 || ACol == 3) {
      schrift = clNavy;
    }
    skyline::Zelltext z{text, ""};
    // Only filled cells outside the heading row and first column are reworked by Patchzelle; the
    // others keep their plain text and have no addition.
    if (!kopf && !Trim(text).empty()) z = skyline::Patchzelle(ACol, Trim(text), Schrankoptionen().zSchrankOrte);
    // Stands after the choice of colours so that grey wins over all of them in a disabled list.
    if (!g->Enabled()) schrift = clGray;
    TRect r = Rect;
    if (kopf) r.Right -= 1;
    kit::Zeile(c, TRect(r.Left, r.Top - 1, r.Right, r.Bottom), " " + z.Text, schrift, grund, z.Zusatz);
    // The fixed cells' lines run along the whole cell, their ground one pixel short of the right edge.
    if (kopf) kit::Linien(c, Rect, clGreen, true, true);
    // The grid selects whole rows, so the red frame is drawn around the selected row cell by cell.
    if (ARow > 0 && State.Contains(gdSelected))
      kit::Rahmen(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
  });
}

void TForm22::GeraetedatenDialog(const String& name) {
  if (kit::Debug()) ShowMessage("Gerätename: " + name);
  // The search returns the row as text. StrToIntDef turns an answer that is no number into 0,
  // which the next line treats as not found.
  const int zeile = StrToIntDef(SuchenControl(10, 1, name, "", editor14::Geraeteliste(), frm22_btnBeenden, true), 0);
  if (zeile < 1) return;  // a device not in the list opens no record dialog
  // The rack grids take no mouse input while the record dialog is open, and are painted anew after
  // it.
  frm22_scr1_Box->Enabled = false;
  DatensatzdialogZeigen(22, 1, IntToStr(zeile));
  frm22_scr1_Box->Enabled = true;
  frm22_scr1_Box->Invalidate();
}

// The build may have added "  (über Gerät: ...)" to the caption. The search in the device list
// needs the bare name, so OhneZusatz takes the addition off.
void TForm22::frm22_imgRecordsClick(TObject*) {
  RunGuarded("TForm22::frm22_imgRecordsClick()",
             [&] { GeraetedatenDialog(skyline::OhneZusatz(frm22_lblGeraet->Caption())); });
}

void TForm22::frm22_img3_RecordsGClick(TObject*) {
  RunGuarded("TForm22::frm22_img3_RecordsGClick()", [&] {
    // The name stands behind the last words of the label: "... eingetragen im Gerät: PC-17" gives
    // "PC-17". Trim removes a blank left over from the cut, and a text without that mark is used
    // whole.
    const String t = frm22_lbl3_Geraet->Caption();
    const size_t p = t.find("Gerät: ");
    GeraetedatenDialog(Trim(p == String::npos ? t : t.substr(p + 7)));
  });
}

void TForm22::frm22_imgSchrankInfoClick(TObject*) {
  RunGuarded("TForm22::frm22_imgSchrankInfoClick()", [&] {
    if (String(frm22_lblSchrank->Caption()).empty()) {
      Application->MessageBox(
          "Sie haben noch keinen Schrank markiert.\r\rZum Markieren eines Schrankes klicken Sie bitte\rauf die gelbe "
          "Überschrift oberhalb der grafischen\rSchrankansicht.",
          "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
      return;
    }
    // The menu opens a little to the left of and above the pointer; without a rack host or a menu
    // nothing happens.
    const TPoint p = Mouse->CursorPos;
    if (TPopupMenu* m = Schrankhost() ? Schrankhost()->Schrankfunktionen() : nullptr) m->Popup(p.x - 135, p.y - 10);
  });
}

void TForm22::frm22_img1_FunktionenClick(TObject* Sender) {
  try {
    // Serves two kinds of sender. A menu item runs the picture function named by its Tag, 1 to 3,
    // and other Tags are ignored; the symbol itself opens the menu.
    if (auto* m = dynamic_cast<TMenuItem*>(Sender)) {
      if (m->Tag >= 1 && m->Tag <= 3) BildExtern(m->Tag);
      return;
    }
    PMenuFunktionen(1, 0, kMenuBild, frm22_img1_Funktionen);
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "TForm22::frm22_img1_FunktionenClick()", MB_OK | MB_ICONERROR);
  }
}

// The picture of the marked rack (1 external viewer, 2 save and edit, 3 save and open the folder),
// drawn from its grid in memory.
void TForm22::BildExtern(int Modus) {
  const String schrank = frm22_lblSchrank->Caption();
  if (schrank.empty()) {
    ShowMessage(
        "Bitte wählen Sie erst eine Schrankansicht aus.\r\rZum Markieren eines Schrankes klicken Sie bitte auf "
        "die jeweilige gelbe Überschrift.");
    return;
  }
  // The caption gives the name and the Tag the grid. Markieren sets both, and a Tag without a grid
  // draws nothing.
  if (TStringGrid* g = Gitter(grdSchrank, frm22_lblSchrank->Tag)) SchrankZoom(Modus, schrank, g);
}
