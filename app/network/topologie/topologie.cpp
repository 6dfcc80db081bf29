// The topology dialog's controls, one builder per tab, and its simple handlers: the panel-type and
// line-type lists, the site plan's rack list.
#include "app/network/topologie/topologie.h"

#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

// Starts as null, and TopologieOeffnen tests it before use. An opening request that comes before
// the form exists therefore does nothing.
TForm24* velorin6::Form24 = nullptr;

void TopologieOeffnen(int Aufrufer) {
  if (!Form24) return;
  // The caller's number has to be in Tag before ShowModal. That call shows the form, which runs
  // OnShow, and returns only once the dialog is closed.
  Form24->Tag = Aufrufer;
  Form24->ShowModal();
}

namespace {

// Passes everything on to the shared Optionsliste. No height is given here, unlike in Typliste.
// Each list built this way is shown and hidden by the option symbol of its tab.
TCheckListBox* Optionen24(TForm24* f, TWinControl* p, const char* name, std::initializer_list<const char*> items, int l,
                          int t, int w) {
  return Optionsliste(f, p, name, items, l, t, w);
}

// Builds a check list whose first entry is its title, so `items` must hold at least one string.
// The real choices start at index 1: in the panel list "Aktive Komponente" is 1 and "Switch" is 6.
TCheckListBox* Typliste(TForm24* f, TWinControl* p, const char* name, std::initializer_list<const char*> items, int l,
                        int t, int w, int h) {
  auto* c = Neu<TCheckListBox>(f, p, name, l, t, w, h);
  for (const char* i : items) c->Items->Add(i);
  // A header row has no check box and is painted in the list's header colours. KopfFaerben and the
  // click handlers below recolour it to show the state of the list.
  c->Header[0] = true;
  return c;
}

// The controls a picture page shares (topology "2", site plan "4"): the picture with its scroll
// bars, the scroll and auto check boxes, the zoom combo, the refresh and coordinates buttons, the
// file label and the quick-info panel with its close symbol; `l`, `t`: the picture's corner.
struct Bildseite {
  // The pointers are only handed over: the calling builder copies each one into the form's own
  // member, and the struct ends with that builder.
  TImage* Bild;
  TScrollBar *Horz, *Vert;
  // `Plan` is the check box captioned "Auto". It is built hidden, as is the `Koord` button.
  TCheckBox *Scroll, *Plan;
  TComboBox* Faktor;
  TButton *Aktuell, *Koord;
  // `Datei50` is the fixed word "Datei:", `Datei` the changeable text to its right, which starts
  // empty.
  TLabel *Datei50, *Datei;
  TPanel* Panel;
  TRichEdit* Info;
  TImage* Beenden;
};

// Builds one picture page on the sheet `s`, with the form as owner. `z` goes into the component
// names, and `knopf` is the left edge of the button row. The picture's name is passed whole
// because it does not follow the pattern on both pages: frm24_img2_Grafik and frm24_img4_Plan.
Bildseite BildseiteBauen(TForm24* f, TWinControl* s, const char* bildName, const String& z, int l, int t, int knopf) {
  // Puts a component name together: "btn" and "Aktuell" with z = "2" give "frm24_btn2_Aktuell".
  // The result is a temporary, so its c_str() is good only within the call it is written in.
  auto n = [&](const char* art, const char* rest) { return "frm24_" + String(art) + z + "_" + rest; };
  Bildseite b;
  // The row is laid out from `knopf`. With 210 the refresh button covers 210 to 310, the
  // coordinates button starts at 315 and the zoom combo covers 400 to 455, which leaves the
  // symbols of the tab "Anzeige" free from 465 on.
  b.Aktuell = Knopf(f, s, n("btn", "Aktuell").c_str(), "A&ktualisieren", knopf, 2, 100);
  b.Koord = Knopf(f, s, n("btn", "Koord").c_str(), "Koordinaten", knopf + 105, 2, 80);
  b.Koord->Visible = false;
  // csDropDown leaves the text editable, so the zoom can be a value that is not in the list. Code
  // that reads it must expect free text.
  b.Faktor = Auswahlliste(f, s, n("cb", "Faktor").c_str(), knopf + 190, 4, 55, csDropDown);
  for (const char* w : {"10", "25", "50", "75", "100", "150", "200", "500"}) b.Faktor->Items->Add(w);
  b.Faktor->Text = "100";
  // The other parts are placed from this corner. For the topology (45, 55) the picture ends at 495
  // and 355, the vertical bar stands at 500, the horizontal one at height 360 and the file line at
  // 380.
  b.Bild = Neu<TImage>(f, s, bildName, l, t, 450, 300);
  b.Horz = Neu<TScrollBar>(f, s, n("scr", "Horz").c_str(), l, t + 305, 450, 16);
  b.Horz->Kind = sbHorizontal;
  b.Vert = Neu<TScrollBar>(f, s, n("scr", "Vert").c_str(), l + 455, t, 16, 300);
  // A new kind turns the bar's width and height: the bounds come after it.
  b.Vert->Kind = sbVertical;
  b.Vert->SetBounds(l + 455, t, 16, 300);
  b.Scroll = Neu<TCheckBox>(f, s, n("chk", "Scroll").c_str(), l + 475, t + 305, 60, 17);
  b.Scroll->Caption = "Scroll";
  b.Plan = Neu<TCheckBox>(f, s, n("chk", "Plan").c_str(), l + 540, t + 305, 60, 17);
  b.Plan->Caption = "Auto";
  b.Plan->Visible = false;
  b.Datei50 = Label(f, s, n("lbl", "50").c_str(), "Datei:", l, t + 325, 40);
  b.Datei = Label(f, s, n("lbl", "Grafik").c_str(), "", l + 40, t + 325, 400);
  // The panel lies over the picture, 50 to the right and 20 below its corner, and stays hidden
  // until a quick info is to be seen.
  b.Panel = Neu<TPanel>(f, s, n("pan", "ToolTip").c_str(), l + 50, t + 20, 400, 150);
  b.Panel->Visible = false;
  b.Info = Neu<TRichEdit>(f, b.Panel, n("rtf", "ToolTip").c_str(), 2, 20, 396, 128);
  // The text fills the whole panel from here on, so the bounds given at its creation no longer
  // count.
  b.Info->Align = alClient;
  b.Info->ReadOnly = true;
  b.Beenden = kit::NeuesSymbol(f, b.Panel, n("img", "Beenden").c_str(), 380, 2, 64, "Dialog beenden");
  b.Beenden->BringToFront();
  return b;
}

// Legend labels are children of the form and not of a tab sheet. At 660 they stand right of the
// page control, which ends at 645, and so belong to no single tab.
TLabel* Legende(TForm24* f, const char* name, const String& text, TColor hg, int top) {
  TLabel* l = Label(f, f, name, text, 660, top, 75);
  l->Color = hg;
  // A transparent label would not paint its background, and the colour set above would not show.
  l->Transparent = false;
  return l;
}

}  // namespace

// The order of the builders matters. FensterBauen comes first because it creates the tab sheets
// the others use as parents. The control pointers have no initial value, so a builder may touch
// only controls that an earlier step has created; handlers may name later ones, as they run only
// after construction.
TForm24::TForm24(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form24";
  Caption = "Topologien";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(10, 10, 750, 590);
  FensterBauen();
  VorgabenBauen();
  AnzeigeBauen();
  GelaendeBauen();
  SchrankseitenBauen();
  LageplanBauen();
  DrehungBauen();
  BildsteuerungBauen();
  // Comes last because it is given the form itself, by then with its controls built. The Markiert
  // callback of the rack selection calls into this object, so it must exist before a rack is
  // marked.
  Schrankteil = std::make_unique<Schrankdatenansicht>(*this);
}

void TForm24::FensterBauen() {
  // Turns a method of the form into an event handler. The inner lambda holds `this` and the method
  // pointer by value, so it outlives this local helper. It fits only methods that take just the
  // sender; events with more arguments get their own lambdas below.
  auto klick = [this](void (TForm24::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm24_tabReiter = Reiter(this, this, "frm24_tabReiter", 5, 5, 640, 500);
  frm24_tabReiter->TabHeight = 22;
  frm24_tabReiter->MultiLine = true;
  // The order of these five calls fixes the page indices: "Vorgaben" is 0, "Anzeige" 1, "Gelände"
  // 2, "Schrankdaten" 3 and "Schrankansicht" 4. The double click on a rack jumps to page 4 by
  // number, so a page inserted in between would send it to the wrong tab.
  frm24_tabVorgaben = Blatt(this, frm24_tabReiter, "frm24_tabVorgaben", "Vorgaben", 7);
  frm24_tabAnzeige = Blatt(this, frm24_tabReiter, "frm24_tabAnzeige", "Anzeige", 35);
  frm24_tabGelaende = Blatt(this, frm24_tabReiter, "frm24_tabGelaende", "Gelände", 30);
  frm24_tabDaten = Blatt(this, frm24_tabReiter, "frm24_tabDaten", "Schrankdaten", 65);
  TabSheet1 = Blatt(this, frm24_tabReiter, "TabSheet1", "Schrankansicht", 13);
  frm24_stbStatus = Neu<TStatusBar>(this, this, "frm24_stbStatus", 0, 540, 750, 20);
  frm24_stbStatus->Align = alBottom;
  TStatusPanel* p = frm24_stbStatus->Panels->Add();
  // An owner-drawn panel does not paint its Text by itself. What appears is up to the OnDrawPanel
  // handler hooked further down.
  p->Style = psOwnerDraw;
  p->Text = " Allgemeine Informationen";
  frm24_btnBeenden = Knopf(this, this, "frm24_btnBeenden", "&Beenden", 650, 480, 90);
  // Makes the Escape key act as a click on this button.
  frm24_btnBeenden->Cancel = true;
  frm24_tmrStart = Zeitgeber(this, "frm24_tmrStart", 250, klick(&TForm24::frm24_tmrStartTimer));

  // The empty label is the ground of the legend, 85 by 150 from height 30 to 180. It is created
  // before the other legend parts so that they lie on top of it; the lowest one, the redundancy
  // line, ends at 162.
  frm24_lblLegende0 = Legende(this, "frm24_lblLegende0", "", farbe::kRosa, 30);
  frm24_lblLegende0->Height = 150;
  frm24_lblLegende0->Width = 85;
  frm24_lblLegende0->Font->Style = TFontStyles() << fsBold;
  frm24_lblLegende1 = Legende(this, "frm24_lblLegende1", "Legende:", farbe::kRosa, 35);
  frm24_lblLegende1->Font->Color = clMaroon;
  frm24_lblLegende1->Font->Style = TFontStyles() << fsBold;
  frm24_lblLegende2 = Legende(this, "frm24_lblLegende2", "Port (Cu)", clLime, 55);
  frm24_lblLegende3 = Legende(this, "frm24_lblLegende3", "LWL", clAqua, 75);
  frm24_lblLegende4 = Legende(this, "frm24_lblLegende4", "Sonstige", clYellow, 95);
  frm24_lblLegendeB = Legende(this, "frm24_lblLegendeB", "Backbone", farbe::kRosa, 115);
  frm24_imgLegendeB = Neu<TImage>(this, this, "frm24_imgLegendeB", 660, 131, 75, 6);
  frm24_lblLegendeR = Legende(this, "frm24_lblLegendeR", "Redundanz", farbe::kRosa, 140);
  frm24_imgLegendeR = Neu<TImage>(this, this, "frm24_imgLegendeR", 660, 156, 75, 6);
  // The legend's line pictures in the patterns of the topology.
  for (auto [bild, muster] : {std::pair{frm24_imgLegendeB, psDash}, std::pair{frm24_imgLegendeR, psDot}}) {
    // A fresh bitmap for each of the two pictures, as large as the image controls (75 by 6).
    TBitmap b;
    b.SetSize(75, 6);
    b.Canvas->Brush->Color = farbe::kRosa;
    b.Canvas->FillRect(TRect(0, 0, 75, 6));
    // Must follow FillRect, since a clear brush would fill nothing. With it the gaps in the dashed
    // or dotted line stay open and show the ground just painted.
    b.Canvas->Brush->Style = bsClear;
    b.Canvas->Pen->Color = clBlack;
    b.Canvas->Pen->Style = muster;
    // The line runs through the middle of the 6 rows. LineTo leaves out its end point, so 75 is
    // needed to reach the last column, 74.
    b.Canvas->MoveTo(0, 3);
    b.Canvas->LineTo(75, 3);
    // Assign copies the bitmap into the picture, so the local one may go at the end of the pass.
    bild->Picture->Assign(&b);
  }

  // Hooked after the pages and controls of this method exist, so that creating them does not
  // already run these handlers.
  OnShow = klick(&TForm24::FormShow);
  // The action goes through by reference, so what FormClose sets in it reaches the closing form.
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm24::FormResize);
  frm24_tabReiter->OnChange = klick(&TForm24::frm24_tabReiterChange);
  frm24_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm24_tabReiterDrawTab(c, i, r, a);
  };
  frm24_stbStatus->OnDrawPanel = [this](TStatusBar* b, TStatusPanel* p, const TRect& r) {
    frm24_stbStatusDrawPanel(b, p, r);
  };
  frm24_btnBeenden->OnClick = klick(&TForm24::frm24_btnBeendenClick);
}

void TForm24::VorgabenBauen() {
  auto klick = [this](void (TForm24::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TWinControl* s = frm24_tabVorgaben;
  // The rack selection builds its own controls on this tab, and the form keeps the object for its
  // whole life.
  Auswahl = std::make_unique<Schrankauswahl>(this, s, "frm24", 5, 5);
  Schrankauswahl& a = *Auswahl;
  // From here to the progress bar the form only takes second pointers to controls that the
  // selection made. They have to be set again if Auswahl is ever replaced.
  frm24_box1_Schrank = a.box1_Schrank;
  frm24_ed1_Filter = a.ed1_Filter;
  frm24_ed1_Schrank = a.ed1_Schrank;
  frm24_cb1_Standort = a.cb1_Standort;
  frm24_btn1_Aktuell = a.btn1_Aktuell;
  frm24_btn1_Ermitteln = a.btn1_Ermitteln;
  frm24_clb1_Schrank = a.clb1_Schrank;
  frm24_chk1_SucheOpts = a.chk1_SucheOpts;
  frm24_lbl1_Anzahl = a.lbl1_Anzahl;
  frm24_img1_Optionen = a.img1_Optionen;
  frm24_imgReset = a.imgReset;
  frm24_img1_Info = a.img1_Info;
  frm24_img1_AlleSetzen1 = a.img1_AlleSetzen1;
  frm24_img1_AlleLoeschen1 = a.img1_AlleLoeschen1;
  frm24_pro1_Balken = a.pro1_Balken;

  frm24_box1_Panel = Neu<TGroupBox>(this, s, "frm24_box1_Panel", 265, 5, 180, 200);
  frm24_box1_Panel->Caption = "2. Paneltypen:";
  frm24_clb1_Panel =
      Typliste(this, frm24_box1_Panel, "frm24_clb1_Panel",
               {"Paneltypen:", "Aktive Komponente", "Hub", "LWL", "Ports", "Router", "Switch"}, 10, 20, 160, 130);
  frm24_chk1_Panel = Neu<TCheckBox>(this, frm24_box1_Panel, "frm24_chk1_Panel", 10, 155, 130, 17);
  frm24_chk1_Panel->Caption = "Paneltyp i&gnorieren";
  frm24_img1_AlleSetzen2 =
      kit::NeuesSymbol(this, frm24_box1_Panel, "frm24_img1_AlleSetzen2", 135, 176, 58, "Aktiviert alle Bereiche");
  frm24_img1_AlleLoeschen2 = kit::NeuesSymbol(this, frm24_box1_Panel, "frm24_img1_AlleLoeschen2", 155, 176, 61,
                                              "Deaktiviert alle Bereiche (bis auf den 1.Bereich)");
  frm24_box1_Leitung = Neu<TGroupBox>(this, s, "frm24_box1_Leitung", 265, 210, 180, 115);
  frm24_box1_Leitung->Caption = "3. Leitungstypen:";
  frm24_clb1_Leitung = Typliste(this, frm24_box1_Leitung, "frm24_clb1_Leitung",
                                {"Leitungstypen:", "Port", "LWL", "Sonstige"}, 10, 20, 160, 70);
  frm24_img1_AlleSetzen3 =
      kit::NeuesSymbol(this, frm24_box1_Leitung, "frm24_img1_AlleSetzen3", 135, 94, 58, "Aktiviert alle Bereiche");
  frm24_img1_AlleLoeschen3 = kit::NeuesSymbol(this, frm24_box1_Leitung, "frm24_img1_AlleLoeschen3", 155, 94, 61,
                                              "Deaktiviert alle Bereiche (bis auf den 1.Bereich)");
  frm24_mem1_Hinweis = Neu<TMemo>(this, s, "frm24_mem1_Hinweis", 265, 330, 210, 95);
  for (const char* z : {"Die Leitungsangaben nehmen Sie ", "im Schrankeditor im Menü ", "'Schränke' über den Reiter ",
                        "'Schrankaufbau' vor. ", "Benutzen Sie dort den Button ", "'Leitungen zu...' "})
    frm24_mem1_Hinweis->Lines->Add(z);
  frm24_mem1_Hinweis->ReadOnly = true;
  frm24_btnAnzeige = Knopf(this, s, "frm24_btnAnzeige", "&Topologie erstellen", 460, 20, 150);
  // Starts disabled. A rack list built with at least one entry enables it, and so does a change to
  // the panel or line types; a list built with no entry disables it again.
  frm24_btnAnzeige->Enabled = false;
  frm24_img1_Hilfe = kit::NeuesSymbol(this, s, "frm24_img1_Hilfe", 590, 60, 58, "Aktuelle Hilfe");
  frm24_img1_Schrank = kit::NeuesSymbol(this, s, "frm24_img1_Schrank", 570, 60, 107, "Schrankfunktionen");

  a.AnzeigeFreigeben = [this] { frm24_btnAnzeige->Enabled = true; };
  // This callback and the next keep the rack combo of the tab "Schrankdaten" in step with the
  // selection: emptied when the list is emptied, extended with each rack entered. Markiert relies
  // on that when it looks a rack up by name.
  a.ListeGeleert = [this] { frm24_cb3_Schrank->Items->Clear(); };
  a.Eingetragen = [this](const String& n) { frm24_cb3_Schrank->Items->Add(n); };
  // `n` is the number that decides about the button: 0 disables it, 1 or more enables it. The
  // label's Tag goes back to -1, the value AnzeigeBauen gives it.
  a.Aufgebaut = [this](int n) {
    frm24_btnAnzeige->Enabled = n > 0;
    frm24_lbl2_Balken->Tag = -1;
  };
  a.Markiert = [this](const String& name, const String& ort) {
    // Rack "S1" at "Keller" gives "S1 (Keller)". The caption changes even if the combo does not
    // know the rack.
    frm24_lbl3_Schrank->Caption = name + " (" + ort + ")";
    const int i = frm24_cb3_Schrank->Items->IndexOf(name);
    // IndexOf gives -1 for an unknown name; the combo and the rack data then stay as they were.
    if (i >= 0) {
      frm24_cb3_Schrank->ItemIndex = i;
      // Setting ItemIndex in code raises no click event, so the handler is called directly to
      // follow the new choice.
      Schrankteil->cb3_SchrankClick(nullptr);
    }
  };
  a.Doppelklick = [this] {
    frm24_tabReiter->ActivePageIndex = 4;
    // A page change made in code does not raise OnChange, so the handler that goes with it is run
    // by hand.
    frm24_tabReiterChange(nullptr);
  };
  a.MarkierungFreigeben = [this](bool an) {
    // The rotation symbol sits on the tab "Anzeige" but is switched from the rack selection here,
    // usable and visible together.
    frm24_img2_Drehen->Enabled = an;
    frm24_img2_Drehen->Visible = an;
  };

  frm24_clb1_Panel->OnClickCheck = klick(&TForm24::frm24_clb1_PanelClickCheck);
  // A plain click in the list takes the same way as the "ignorieren" check box. The handler reads
  // the check box and not the sender, so it merely applies the current state again.
  frm24_clb1_Panel->OnClick = klick(&TForm24::frm24_chk1_PanelClick);
  frm24_chk1_Panel->OnClick = klick(&TForm24::frm24_chk1_PanelClick);
  frm24_clb1_Leitung->OnClickCheck = klick(&TForm24::frm24_clb1_LeitungClickCheck);
  frm24_clb1_Leitung->OnClick = [this](TObject*) { frm24_btnAnzeige->Enabled = true; };
  for (auto [bild, liste, an] : {std::tuple{frm24_img1_AlleSetzen2, frm24_clb1_Panel, true},
                                 std::tuple{frm24_img1_AlleLoeschen2, frm24_clb1_Panel, false},
                                 std::tuple{frm24_img1_AlleSetzen3, frm24_clb1_Leitung, true},
                                 std::tuple{frm24_img1_AlleLoeschen3, frm24_clb1_Leitung, false}})
    bild->OnClick = [this, liste = liste, an = an](TObject*) {
      // Changing the ticks in code is not a user's click on a check box. The list's own check
      // handler is therefore called afterwards, so that the header colour and the create button
      // follow. `liste` and `an` are copied into the lambda by name because C++17 does not let
      // structured bindings be captured directly.
      AlleSetzen(liste, an);
      if (liste == frm24_clb1_Panel)
        frm24_clb1_PanelClickCheck(nullptr);
      else
        frm24_clb1_LeitungClickCheck(nullptr);
    };
  frm24_btnAnzeige->OnClick = klick(&TForm24::frm24_btnAnzeigeClick);
  frm24_img1_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Topologie - Vorgaben", ""); };
}

void TForm24::AnzeigeBauen() {
  auto klick = [this](void (TForm24::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TWinControl* s = frm24_tabAnzeige;
  frm24_lbl2_1 = Label(this, s, "frm24_lbl2_1", "Grafische Anzeige:", 5, 5, 200);
  frm24_lbl2_1->Font->Style = TFontStyles() << fsBold;
  const Bildseite b = BildseiteBauen(this, s, "frm24_img2_Grafik", "2", 45, 55, 210);
  frm24_img2_Grafik = b.Bild;
  frm24_scr2_Horz = b.Horz;
  frm24_scr2_Vert = b.Vert;
  frm24_chk2_Scroll = b.Scroll;
  frm24_chk2_Plan = b.Plan;
  frm24_cb2_Faktor = b.Faktor;
  frm24_btn2_Aktuell = b.Aktuell;
  frm24_btn2_Koord = b.Koord;
  frm24_lbl2_50 = b.Datei50;
  frm24_lbl2_Grafik = b.Datei;
  frm24_pan2_ToolTip = b.Panel;
  frm24_rtf2_ToolTip = b.Info;
  frm24_img2_Beenden = b.Beenden;
  frm24_img2_Optionen = kit::NeuesSymbol(this, s, "frm24_img2_Optionen", 465, 6, 91, "Optionen einstellen");
  frm24_img2_Drehen = kit::NeuesSymbol(this, s, "frm24_img2_Drehen", 485, 6, 88, "Kreisdrehung");
  frm24_img2_Export = kit::NeuesSymbol(this, s, "frm24_img2_Export", 505, 6, 109, "Exportieren");
  frm24_img2_HTML = kit::NeuesSymbol(this, s, "frm24_img2_HTML", 525, 6, 117, "HTML Dokument mit Links erstellen");
  frm24_img2_Hilfe = kit::NeuesSymbol(this, s, "frm24_img2_Hilfe", 545, 6, 58, "Aktuelle Hilfe");
  frm24_trb2_Drehen = Neu<TTrackBar>(this, s, "frm24_trb2_Drehen", 5, 28, 200, 22);
  // The minimum stays at its default of 0, so the slider covers a full circle in degrees. The edit
  // field beside it starts at the matching "0".
  frm24_trb2_Drehen->Max = 360;
  frm24_trb2_Drehen->TickStyle = tsNone;
  frm24_trb2_Drehen->ShowHint = true;
  frm24_ed2_Grad = Neu<TEdit>(this, s, "frm24_ed2_Grad", 210, 28, 40, 21);
  frm24_ed2_Grad->Text = "0";
  // Created without a handler, unlike the start timer, which gets its own at once. One has to be
  // hooked before a tick does anything.
  frm24_tmr2_Drehen = Zeitgeber(this, "frm24_tmr2_Drehen", 100, nullptr);
  frm24_lbl2_Balken = Label(this, s, "frm24_lbl2_Balken", "", 260, 30, 250);
  frm24_lbl2_Balken->Visible = false;
  // -1 is the resting value; the Aufgebaut callback in VorgabenBauen sets it again each time the
  // rack list has been built.
  frm24_lbl2_Balken->Tag = -1;
  frm24_chk2_GrafikOpts = Optionen24(
      this, s, "frm24_chk2_GrafikOpts",
      {"Schrankname anzeigen", "Schrankfarben gleich", "Quickinfo mit Verbindungen", "Richtungspfeile ausgeben",
       "Aktuellen Schrank markieren", "Hintergrundkreis ausblenden", "Dünne Verbindungslinien", "Leitung Backbone",
       "Leitung Kupfer", "Leitung LWL", "Leitung Redundanz", "Leitung Sonstige"},
      300, 28, 220);

  frm24_btn2_Aktuell->OnClick = klick(&TForm24::frm24_btn2_AktuellClick);
  frm24_chk2_GrafikOpts->OnClickCheck = klick(&TForm24::frm24_chk2_GrafikOptsClickCheck);
  frm24_img2_Optionen->OnClick = [this](TObject*) {
    // Each click flips the list between shown and hidden. It starts at height 28 and reaches over
    // the picture, which begins at 55, so it has to be brought to the front when it opens.
    frm24_chk2_GrafikOpts->Visible = !frm24_chk2_GrafikOpts->Visible;
    if (frm24_chk2_GrafikOpts->Visible) frm24_chk2_GrafikOpts->BringToFront();
  };
  // The setting follows the check box at once, so E holds the current state without a separate
  // step to collect it. The site plan has its own setting, imgScroll4.
  frm24_chk2_Scroll->OnClick = [this](TObject*) { E.imgScroll = frm24_chk2_Scroll->Checked; };
  frm24_img2_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Topologie - Anzeige", ""); };
  frm24_img2_Grafik->OnMouseMove = [this](TObject* o, TShiftState sh, int x, int y) {
    frm24_img2_GrafikMouseMove(o, sh, x, y);
  };
  frm24_img2_Grafik->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    frm24_img2_GrafikMouseDown(o, b, sh, x, y);
  };
  frm24_rtf2_ToolTip->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    frm24_rtf2_ToolTipMouseDown(o, b, sh, x, y);
  };
  frm24_img2_Beenden->OnClick = klick(&TForm24::frm24_img2_BeendenClick);
}

void TForm24::GelaendeBauen() {
  auto klick = [this](void (TForm24::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TWinControl* s = frm24_tabGelaende;
  const Bildseite b = BildseiteBauen(this, s, "frm24_img4_Plan", "4", 190, 52, 205);
  frm24_img4_Plan = b.Bild;
  frm24_scr4_Horz = b.Horz;
  frm24_scr4_Vert = b.Vert;
  frm24_chk4_Scroll = b.Scroll;
  frm24_chk4_Plan = b.Plan;
  frm24_cb4_Faktor = b.Faktor;
  frm24_btn4_Aktuell = b.Aktuell;
  // Nothing to refresh at first: frm24_clb4_SchrankClickCheck enables the button as soon as a tick
  // in the rack list changes.
  frm24_btn4_Aktuell->Enabled = false;
  frm24_btn4_Koord = b.Koord;
  frm24_lbl4_50 = b.Datei50;
  frm24_lbl4_Grafik = b.Datei;
  frm24_pan4_ToolTip = b.Panel;
  frm24_rtf4_ToolTip = b.Info;
  frm24_img4_Beenden = b.Beenden;
  // Only the title row is entered here; the racks are added at run time, from index 1 on.
  frm24_clb4_Schrank = Typliste(this, s, "frm24_clb4_Schrank", {"Schränke:"}, 5, 5, 190, 220);
  // With this style the list paints no entries itself. Every row is 16 high and drawn by the
  // OnDrawItem handler set below.
  frm24_clb4_Schrank->Style = lbOwnerDrawFixed;
  frm24_clb4_Schrank->ItemHeight = 16;
  // The check-all pictures and the list of racks without a plan end left of the plan.
  frm24_img4_AlleSetzen1 = kit::NeuesSymbol(this, s, "frm24_img4_AlleSetzen1", 145, 228, 58, "Aktiviert alle Bereiche");
  frm24_img4_AlleLoeschen1 = kit::NeuesSymbol(this, s, "frm24_img4_AlleLoeschen1", 165, 228, 61,
                                              "Deaktiviert alle Bereiche (bis auf den 1.Bereich)");
  frm24_lbl4_20 = Label(this, s, "frm24_lbl4_20", "Schränke ohne Standortplan:", 5, 250, 190);
  frm24_lb4_OhnePlan = Neu<TListBox>(this, s, "frm24_lb4_OhnePlan", 5, 268, 182, 80);
  frm24_btn4_Information = Knopf(this, s, "frm24_btn4_Information", "In&formation", 5, 352, 190);
  frm24_pro4_Balken = Neu<TProgressBar>(this, s, "frm24_pro4_Balken", 5, 380, 190, 12);
  frm24_pro4_Balken->Visible = false;
  frm24_pro4_Balken->Tag = -1;
  frm24_lbl4_Daten = Label(this, s, "frm24_lbl4_Daten", "", 5, 396, 190);
  frm24_lbl4_Daten->Visible = false;
  frm24_chk4_Auto = Neu<TCheckBox>(this, s, "frm24_chk4_Auto", 455, 6, 120, 17);
  frm24_chk4_Auto->Caption = "Auto Aktualisieren";
  frm24_img4_Optionen = kit::NeuesSymbol(this, s, "frm24_img4_Optionen", 580, 6, 91, "Optionen einstellen");
  frm24_img4_SchrankInfo = kit::NeuesSymbol(this, s, "frm24_img4_SchrankInfo", 560, 30, 107, "Schrankfunktionen");
  frm24_img4_Export = kit::NeuesSymbol(this, s, "frm24_img4_Export", 580, 30, 109, "Exportieren");
  frm24_img4_HTML = kit::NeuesSymbol(this, s, "frm24_img4_HTML", 600, 30, 117, "HTML Dokument mit Links erstellen");
  frm24_img4_Hilfe = kit::NeuesSymbol(this, s, "frm24_img4_Hilfe", 600, 6, 58, "Aktuelle Hilfe");
  frm24_lbl4_51 = Label(this, s, "frm24_lbl4_51", "Schrank:", 205, 375, 45);
  frm24_lbl4_Schrank = Label(this, s, "frm24_lbl4_Schrank", "", 250, 375, 300);
  frm24_chk4_GrafikOpts = Optionen24(
      this, s, "frm24_chk4_GrafikOpts",
      {"Verbindungslinien zeichnen", "Dünne Verbindungslinien", "Quickinfo mit Verbindungen", "Leitungen Port",
       "Leitungen LWL", "Leitungen Sonstige", "Nur vom markierten Schrank", "Schrank mit Bezeichnung",
       "Schrank mit anderem Plan rechts", "Schrank ohne Plan links anzeigen", "Überlappungen im Plan vermeiden"},
      380, 28, 240);

  frm24_clb4_Schrank->OnClickCheck = klick(&TForm24::frm24_clb4_SchrankClickCheck);
  frm24_clb4_Schrank->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm24_clb4_SchrankDrawItem(c, i, r, st);
  };
  // Check-all and uncheck-all, then the list's click (the site plan view hangs its marking there).
  for (auto [bild, an] : {std::pair{frm24_img4_AlleSetzen1, true}, std::pair{frm24_img4_AlleLoeschen1, false}})
    bild->OnClick = [this, an = an](TObject*) {
      // The order is ticks, then header colour and refresh button, then the list's click, so the
      // last handler finds the new ticks in place.
      AlleSetzen(frm24_clb4_Schrank, an);
      frm24_clb4_SchrankClickCheck(nullptr);
      // The handler is looked up at the moment of the click, so one that is hooked after this
      // builder still counts. The test covers the case that none is set, and the list is passed as
      // sender, as with a real click.
      if (frm24_clb4_Schrank->OnClick) frm24_clb4_Schrank->OnClick(frm24_clb4_Schrank);
    };
  frm24_btn4_Information->OnClick = klick(&TForm24::frm24_btn4_InformationClick);
  frm24_chk4_GrafikOpts->OnClickCheck = klick(&TForm24::frm24_chk4_GrafikOptsClickCheck);
  frm24_img4_Optionen->OnClick = [this](TObject*) {
    frm24_chk4_GrafikOpts->Visible = !frm24_chk4_GrafikOpts->Visible;
    if (frm24_chk4_GrafikOpts->Visible) frm24_chk4_GrafikOpts->BringToFront();
  };
  frm24_chk4_Scroll->OnClick = [this](TObject*) { E.imgScroll4 = frm24_chk4_Scroll->Checked; };
  frm24_img4_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Topologie - Gelände", ""); };
}

void TForm24::SchrankseitenBauen() {
  auto klick = [this](void (TForm24::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TWinControl* d = frm24_tabDaten;
  // Here the user can only pick and not type, unlike in the zoom combos. The entries come from the
  // ListeGeleert and Eingetragen callbacks set in VorgabenBauen.
  frm24_cb3_Schrank = Auswahlliste(this, d, "frm24_cb3_Schrank", 5, 5, 200, csDropDownList);
  frm24_lbl3_Schrank = Label(this, d, "frm24_lbl3_Schrank", "", 215, 8, 300);
  frm24_lbl3_Schrank->Font->Style = TFontStyles() << fsBold;
  frm24_lbl3_Schrank->Font->Color = clNavy;
  frm24_chk3_Pruefen = Neu<TCheckBox>(this, d, "frm24_chk3_Pruefen", 460, 8, 150, 17);
  frm24_chk3_Pruefen->Caption = "Grafikdateien &prüfen";
  frm24_grd3_Schrank = Gitter(this, d, "frm24_grd3_Schrank", 3, 2, 5, 32, 600, 380);
  // No fixed column, so the first one scrolls and can be selected like the rest.
  frm24_grd3_Schrank->FixedCols = 0;
  frm24_grd3_Schrank->DefaultDrawing = true;

  TWinControl* v = TabSheet1;
  frm24_trb5_SchrHoehe = Neu<TTrackBar>(this, v, "frm24_trb5_SchrHoehe", 5, 2, 150, 22);
  frm24_trb5_SchrHoehe->Min = 5;
  frm24_trb5_SchrHoehe->Max = 50;
  frm24_trb5_SchrHoehe->TickStyle = tsNone;
  frm24_trb5_SchrHoehe->ShowHint = true;
  frm24_chk5_Vorschau = Neu<TCheckBox>(this, v, "frm24_chk5_Vorschau", 165, 6, 80, 17);
  frm24_chk5_Vorschau->Caption = "&Vorschau";
  frm24_img5_Optionen = kit::NeuesSymbol(this, v, "frm24_img5_Optionen", 255, 6, 91, "Optionen einstellen");
  frm24_img5_Hilfe = kit::NeuesSymbol(this, v, "frm24_img5_Hilfe", 275, 6, 58, "Aktuelle Hilfe");
  frm24_btn5_PortDaten = Knopf(this, v, "frm24_btn5_PortDaten", "Portdaten", 300, 2, 80);
  frm24_btn5_PortDaten->Visible = false;
  frm24_lbl5_PortDaten = Label(this, v, "frm24_lbl5_PortDaten", "", 390, 6, 200);
  frm24_lbl5_PortDaten->Visible = false;
  frm24_grd5_Schrank = Gitter(this, v, "frm24_grd5_Schrank", 16, 5, 5, 30, 580, 380);
  frm24_grd5_Schrank->FixedCols = 0;
  // Opens at height 26 over the grid, which starts at 30; the option symbol's handler therefore
  // brings it to the front.
  frm24_chk5_SchrankOpts = Optionen24(this, v, "frm24_chk5_SchrankOpts",
                                      {"Ports nummerieren", "Schrankhintergrund einfärben", "AK-Komponenten zeichnen",
                                       "Quickinfo für Panels zeigen", "Panelinfospalten (1..3) ausblenden"},
                                      255, 26, 230);
  frm24_panS5_SchrInfo = Neu<TPanel>(this, v, "frm24_panS5_SchrInfo", 100, 100, 300, 120);
  frm24_panS5_SchrInfo->Visible = false;
  frm24_rtfS5_SchrInfo = Neu<TRichEdit>(this, frm24_panS5_SchrInfo, "frm24_rtfS5_SchrInfo", 2, 2, 296, 116);
  // Fills the hidden panel completely, whatever size the panel is given later.
  frm24_rtfS5_SchrInfo->Align = alClient;
  frm24_cbS5_SchrCanvas = Auswahlliste(this, v, "frm24_cbS5_SchrCanvas", 500, 2, 60, csDropDown);
  frm24_cbS5_SchrCanvas->Visible = false;

  frm24_chk3_Pruefen->OnClick = klick(&TForm24::frm24_chk3_PruefenClick);
  frm24_chk5_SchrankOpts->OnClickCheck = klick(&TForm24::frm24_chk5_SchrankOptsClickCheck);
  frm24_img5_Optionen->OnClick = [this](TObject*) {
    frm24_chk5_SchrankOpts->Visible = !frm24_chk5_SchrankOpts->Visible;
    if (frm24_chk5_SchrankOpts->Visible) frm24_chk5_SchrankOpts->BringToFront();
  };
  frm24_img5_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Topologie - Schrankansicht", ""); };
}

// Shows in the list's header whether the panel types count: grey while they are ignored, otherwise
// coloured by KopfFaerben. The sender is not used, so other handlers call this with nullptr.
void TForm24::frm24_clb1_PanelClickCheck(TObject*) {
  if (E.PanelIgno) {
    frm24_clb1_Panel->HeaderBackgroundColor = clSilver;
    frm24_clb1_Panel->HeaderColor = clGray;
    // Asks for a repaint so that the grey header appears at once.
    frm24_clb1_Panel->Invalidate();
  } else {
    KopfFaerben(frm24_clb1_Panel, clLime, clBlack);
  }
  // Either way the choice may have changed, so a new picture can be asked for.
  frm24_btnAnzeige->Enabled = true;
}

void TForm24::frm24_chk1_PanelClick(TObject*) {
  // Must come first, because frm24_clb1_PanelClickCheck reads E.PanelIgno and not the check box.
  // With the box ticked the flag becomes true, the list is disabled and its header turns silver;
  // without the tick the list is usable again and KopfFaerben colours the header.
  E.PanelIgno = frm24_chk1_Panel->Checked;
  frm24_clb1_Panel->Enabled = !E.PanelIgno;
  frm24_clb1_PanelClickCheck(nullptr);
}

// The line types have no "ignorieren" box, so the header is coloured by KopfFaerben in every case.
void TForm24::frm24_clb1_LeitungClickCheck(TObject*) {
  KopfFaerben(frm24_clb1_Leitung, clLime, clBlack);
  frm24_btnAnzeige->Enabled = true;
}

// A changed tick does not draw the plan again from here; it only makes the refresh button
// available.
void TForm24::frm24_clb4_SchrankClickCheck(TObject*) {
  KopfFaerben(frm24_clb4_Schrank, clSkyBlue, clBlack);
  frm24_btn4_Aktuell->Enabled = true;
}

// Ignores the control it is given and draws from frm24_clb4_Schrank. Hooked to another list, it
// would paint the wrong entries.
void TForm24::frm24_clb4_SchrankDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm24::frm24_clb4_SchrankDrawItem()",
             [&] { SchrankeintragZeichnen(frm24_clb4_Schrank, Index, Rect, State, farbe::kHellgrau, clBlack, false); });
}
