// The controls of the topology dialog's two picture panels, the topology picture (page 24) and the
// site plan (page 244): zoom to fit, zoom plus and minus, the zoom factor, the scroll bars, the
// external viewer, saving, the "Funktionen" popup, and the export of the quick-info panels.
#include <functional>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/network/topologie/lageplandaten.h"
#include "app/network/topologie/topologie.h"
#include "app/objects/bilder.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// One picture panel: its controls and how it draws (the site plan hands its racks over first).
struct Bildpanel {
  // The controls are borrowed from the form and not owned here. A panel is built afresh for each
  // command, so it must not be kept longer than the form lives.
  TImage* Bild;
  TComboBox* Faktor;
  TScrollBar *Horz, *Vert;
  TLabel* Datei;
  // Parameter p1 is 0 for drawing and 2 to 4 for the file commands. A fit passes zoom 0 with a
  // width or height above 0; the other calls pass a zoom and leave both sizes at 0.
  std::function<void(int p1, int zoom, int breite, int hoehe, const String& datei)> Zeichnen;
};

// The flag selects the whole set of controls and the drawing path together. The topology goes
// straight to Grafiken with page 24, while the plan goes through TForm24::Lageplan, because a
// direct call would draw the plan without handing over its racks.
Bildpanel Panel(TForm24* f, bool plan) {
  if (plan)
    return {f->frm24_img4_Plan,   f->frm24_cb4_Faktor,
            f->frm24_scr4_Horz,   f->frm24_scr4_Vert,
            f->frm24_lbl4_Grafik, [f](int p1, int z, int b, int h, const String& d) { f->Lageplan(p1, z, b, h, d); }};
  return {f->frm24_img2_Grafik,
          f->frm24_cb2_Faktor,
          f->frm24_scr2_Horz,
          f->frm24_scr2_Vert,
          f->frm24_lbl2_Grafik,
          [f](int p1, int z, int b, int h, const String& d) { Grafiken(p1, z, b, h, d, f->frm24_img2_Grafik, 24); }};
}

// The factor is read from the text of the box at each call, so a typed value counts at the next
// command without being stored elsewhere.
int Zoom(const Bildpanel& p) { return lageplan::Zoomwert(p.Faktor->Text()); }

// Zoom to fit the image's width, height or both; the panel's own scroll bars go back to 0.
void Einpassen(const Bildpanel& p, bool breite, bool hoehe) {
  // Both bars are reset before the draw, so the picture is not fitted while the bars still hold an
  // old position.
  p.Horz->Position = 0;
  p.Vert->Position = 0;
  // An axis that is not to be fitted passes 0. For an image of 800 x 600, fitting the width passes
  // 800 and 0, fitting the height 0 and 600, and fitting both 800 and 600.
  p.Zeichnen(0, 0, breite ? static_cast<int>(p.Bild->Width) : 0, hoehe ? static_cast<int>(p.Bild->Height) : 0, "");
}

// The step is added to the factor now in the box: 100 with step 10 asks for 110. Step 0 redraws at
// exactly the typed factor, which is what the "Faktor:" buttons use.
void Zoomen(const Bildpanel& p, int schritt) { p.Zeichnen(0, Zoom(p) + schritt, 0, 0, ""); }

// Modes 2 (external view), 3 (save and edit), 4 (save and open the folder) of the file shown.
void Extern(const Bildpanel& p, int modus) {
  // The label under the picture is the record of which file is shown. An empty caption means that
  // nothing has been drawn yet, so there is no file to hand to a viewer or to save.
  const String datei = p.Datei->Caption();
  if (datei.empty()) {
    ShowMessage("Aktualisieren Sie erst die Anzeige, so daß eine Grafik angezeigt wird.");
    return;
  }
  // The file modes pass the file name along, in contrast to a redraw, which passes an empty one.
  p.Zeichnen(modus, Zoom(p), 0, 0, datei);
}

// A scroll step: the bar takes the new position first, then the picture is drawn at the end of a
// scroll or, with the parallel switch, at every step.
void Rollen(const Bildpanel& p, TObject* bar, TScrollCode code, int pos, bool parallel) {
  // While the thumb is dragged without the parallel switch, the call ends here and neither the bar
  // nor the picture is touched. The closing scEndScroll then does both once.
  if (code != scEndScroll && !parallel) return;
  // In the VCL the scroll event runs before the bar takes over the new position. Without this
  // assignment a draw that looks at the bar would still find the old one.
  if (auto* s = dynamic_cast<TScrollBar*>(bar)) s->Position = pos;
  p.Zeichnen(0, Zoom(p), 0, 0, "");
}

// The "Funktionen" popup: from its image it pops up, from an item it runs the item's command.
void Funktionen(TObject* sender, const std::function<void(lageplan::Befehl)>& ausfuehren) {
  // The type of the sender tells the two uses apart, so one handler can serve the image and the
  // menu items. A sender of another type does nothing.
  if (dynamic_cast<TImage*>(sender)) {
    PMenuFunktionen(1, 0, lageplan::kFunktionen, sender);
    return;
  }
  // The item's Tag carries the command number; Popupbefehl translates it into a Befehl, so the
  // caption of an item may change without effect on its command.
  auto* item = dynamic_cast<TMenuItem*>(sender);
  if (item) ausfuehren(lageplan::Popupbefehl(item->Tag));
}

void Ausfuehren(const Bildpanel& p, lageplan::Befehl b) {
  using lageplan::Befehl;
  // The steps of 10 and the modes 2 to 4 repeat the values of the click handlers below. Change
  // both places together, otherwise a popup item and its button behave differently.
  switch (b) {
    case Befehl::ZoomK: Einpassen(p, true, true); break;
    case Befehl::ZoomB: Einpassen(p, true, false); break;
    case Befehl::ZoomH: Einpassen(p, false, true); break;
    case Befehl::ZoomP: Zoomen(p, 10); break;
    case Befehl::ZoomM: Zoomen(p, -10); break;
    case Befehl::ExtPrg: Extern(p, 2); break;
    case Befehl::ExtSave: Extern(p, 3); break;
    case Befehl::ExtOpen: Extern(p, 4); break;
    case Befehl::Keiner: break;
  }
}

}  // namespace

void TForm24::BildsteuerungBauen() {
  // Turns a member function into a click event. The inner lambda copies both the form pointer and
  // the method pointer, so the event stays valid after this method has returned.
  auto klick = [this](void (TForm24::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  struct Glied {
    // The address of the form's member is kept and not its value, because the image does not exist
    // yet; the loops below create it and store it through this pointer.
    TImage** bild;
    const char* name;
    int symbol;
    const char* hint;
    void (TForm24::*h)(TObject*);
  };
  // clang-format off
  const Glied glieder2[] = {
      {&frm24_img2_ZoomK, "frm24_img2_ZoomK", 84, "Zoom Komplett", &TForm24::frm24_img2_ZoomKClick},
      {&frm24_img2_ZoomB, "frm24_img2_ZoomB", 85, "Zoom auf optimale Breite", &TForm24::frm24_img2_ZoomBClick},
      {&frm24_img2_ZoomH, "frm24_img2_ZoomH", 86, "Zoom auf optimale Höhe", &TForm24::frm24_img2_ZoomHClick},
      {&frm24_img2_ZoomP, "frm24_img2_ZoomP", 41, "Zoom Plus", &TForm24::frm24_img2_ZoomPClick},
      {&frm24_img2_ZoomM, "frm24_img2_ZoomM", 40, "Zoom Minus", &TForm24::frm24_img2_ZoomMClick},
      {&frm24_img2_ExtPrg, "frm24_img2_ExtPrg", 42, "Externe Bildbetrachtung", &TForm24::frm24_img2_ExtPrgClick},
      {&frm24_img2_ExtSave, "frm24_img2_ExtSave", 53, "Sichern und extern bearbeiten", &TForm24::frm24_img2_ExtSaveClick},
      {&frm24_img2_ExtOpen, "frm24_img2_ExtOpen", 52, "Sichern und Ordner öffnen", &TForm24::frm24_img2_ExtOpenClick},
      {&frm24_img2_Funktionen, "frm24_img2_Funktionen", 74, "Funktionen", &TForm24::frm24_img2_FunktionenClick}};
  // Order, symbols and hints are the same as in glieder2; only the members, names and handlers
  // differ. A new button therefore needs an entry in both tables to appear on both tabs.
  const Glied glieder4[] = {
      {&frm24_img4_ZoomK, "frm24_img4_ZoomK", 84, "Zoom Komplett", &TForm24::frm24_img4_ZoomKClick},
      {&frm24_img4_ZoomB, "frm24_img4_ZoomB", 85, "Zoom auf optimale Breite", &TForm24::frm24_img4_ZoomBClick},
      {&frm24_img4_ZoomH, "frm24_img4_ZoomH", 86, "Zoom auf optimale Höhe", &TForm24::frm24_img4_ZoomHClick},
      {&frm24_img4_ZoomP, "frm24_img4_ZoomP", 41, "Zoom Plus", &TForm24::frm24_img4_ZoomPClick},
      {&frm24_img4_ZoomM, "frm24_img4_ZoomM", 40, "Zoom Minus", &TForm24::frm24_img4_ZoomMClick},
      {&frm24_img4_ExtPrg, "frm24_img4_ExtPrg", 42, "Externe Bildbetrachtung", &TForm24::frm24_img4_ExtPrgClick},
      {&frm24_img4_ExtSave, "frm24_img4_ExtSave", 53, "Sichern und extern bearbeiten", &TForm24::frm24_img4_ExtSaveClick},
      {&frm24_img4_ExtOpen, "frm24_img4_ExtOpen", 52, "Sichern und Ordner öffnen", &TForm24::frm24_img4_ExtOpenClick},
      {&frm24_img4_Funktionen, "frm24_img4_Funktionen", 74, "Funktionen", &TForm24::frm24_img4_FunktionenClick}};
  // clang-format on
  int x = 260;
  // The nine icons stand 20 pixels apart: the first is at 260, the last at 420. A tenth entry
  // would be placed at 440.
  for (const Glied& g : glieder2) {
    *g.bild = kit::NeuesSymbol(this, frm24_tabAnzeige, g.name, x, 30, g.symbol, g.hint);
    (*g.bild)->OnClick = klick(g.h);
    x += 20;
  }
  // The plan's row starts again from its own left edge, so its nine icons run from 205 to 365.
  x = 205;
  for (const Glied& g : glieder4) {
    *g.bild = kit::NeuesSymbol(this, frm24_tabGelaende, g.name, x, 32, g.symbol, g.hint);
    (*g.bild)->OnClick = klick(g.h);
    x += 20;
  }
  // Both buttons must exist before the loop below, which copies their pointers into the events of
  // the factor boxes. The boxes themselves must have been created before this method is called.
  frm24_btn2_Faktor = akbau::Knopf(this, frm24_tabAnzeige, "frm24_btn2_Faktor", "Faktor:", 345, 2, 50);
  frm24_btn4_Faktor = akbau::Knopf(this, frm24_tabGelaende, "frm24_btn4_Faktor", "Faktor:", 340, 2, 50);
  frm24_btn2_Faktor->OnClick = klick(&TForm24::frm24_btn2_FaktorClick);
  frm24_btn4_Faktor->OnClick = klick(&TForm24::frm24_btn4_FaktorClick);
  for (auto [cb, knopf] :
       {std::pair{frm24_cb2_Faktor, frm24_btn2_Faktor}, std::pair{frm24_cb4_Faktor, frm24_btn4_Faktor}}) {
    // The init captures copy the two pointers out of the structured binding, so each box keeps its
    // own button after the loop has moved on.
    cb->OnEnter = [cb = cb, knopf = knopf](TObject*) {
      // While the box has the focus, its button is the default button of the dialog, so the Enter
      // key redraws with the typed factor.
      knopf->Default = true;
      // With the old factor selected, the first digit typed replaces it.
      cb->SelectAll();
    };
    // Taken back on leaving, otherwise Enter in another field would still redraw this picture.
    cb->OnExit = [knopf = knopf](TObject*) { knopf->Default = false; };
    cb->OnKeyPress = [](TObject*, char& key) {
      // Setting the key to 0 swallows it, so a rejected character never reaches the box.
      if (!lageplan::Zifferntaste(key)) key = 0;
    };
  }
  for (TButton* k : {frm24_btn2_Koord, frm24_btn4_Koord}) {
    k->Caption = "Routine Funktionen";
    k->Hint = "Koordinaten";
  }
  for (TCheckBox* c : {frm24_chk2_Plan, frm24_chk4_Plan}) {
    c->Caption = "für Routine Funktionen";
    c->Hint = "Grafik autom. aktualisieren";
  }
  for (TScrollBar* s : {frm24_scr2_Horz, frm24_scr2_Vert, frm24_scr4_Horz, frm24_scr4_Vert}) {
    // Position 0 in the range 0 to 100. The bars start disabled, and nothing in this method
    // enables them.
    s->SetParams(0, 0, 100);
    // A click beside the thumb moves it by 10, a tenth of the range.
    s->LargeChange = 10;
    s->Enabled = false;
  }
  for (TCheckBox* c : {frm24_chk2_Scroll, frm24_chk4_Scroll}) {
    c->Hint = "Grafik mit Reglern parallel verschieben";
    c->ShowHint = true;
  }
  // The scroll events need lambdas of their own, since klick fits only handlers that take nothing
  // but the sender. The position is passed on by reference, as the event type demands.
  frm24_scr2_Horz->OnScroll = [this](TObject* s, TScrollCode c, int& p) { frm24_scr2_HorzScroll(s, c, p); };
  frm24_scr2_Vert->OnScroll = [this](TObject* s, TScrollCode c, int& p) { frm24_scr2_VertScroll(s, c, p); };
  frm24_scr4_Horz->OnScroll = [this](TObject* s, TScrollCode c, int& p) { frm24_scr4_HorzScroll(s, c, p); };
  frm24_scr4_Vert->OnScroll = [this](TObject* s, TScrollCode c, int& p) { frm24_scr4_VertScroll(s, c, p); };
  // The same handlers can also be called directly; the plan's quick info does so when it is
  // clicked.
  frm24_img2_Export->OnClick = klick(&TForm24::frm24_img2_ExportClick);
  frm24_img2_HTML->OnClick = klick(&TForm24::frm24_img2_HTMLClick);
  frm24_img4_Export->OnClick = klick(&TForm24::frm24_img4_ExportClick);
  frm24_img4_HTML->OnClick = klick(&TForm24::frm24_img4_HTMLClick);
}

// ---- Topology picture ---------------------------------------------------------------------------

void TForm24::frm24_img2_ZoomKClick(TObject*) { Einpassen(Panel(this, false), true, true); }
void TForm24::frm24_img2_ZoomBClick(TObject*) { Einpassen(Panel(this, false), true, false); }
void TForm24::frm24_img2_ZoomHClick(TObject*) { Einpassen(Panel(this, false), false, true); }
void TForm24::frm24_img2_ZoomPClick(TObject*) { Zoomen(Panel(this, false), 10); }
void TForm24::frm24_img2_ZoomMClick(TObject*) { Zoomen(Panel(this, false), -10); }
// A step of 0 leaves the factor alone and just redraws the topology with it.
void TForm24::frm24_btn2_FaktorClick(TObject*) { Zoomen(Panel(this, false), 0); }
// The three file buttons differ only in the mode number, and each of them shows the hint of Extern
// if no picture has been drawn.
void TForm24::frm24_img2_ExtPrgClick(TObject*) { Extern(Panel(this, false), 2); }
void TForm24::frm24_img2_ExtSaveClick(TObject*) { Extern(Panel(this, false), 3); }
void TForm24::frm24_img2_ExtOpenClick(TObject*) { Extern(Panel(this, false), 4); }

// Reached both by a click on the image and by a menu item that has this handler. The panel is
// built inside the inner lambda, so it is created only when a command really runs.
void TForm24::frm24_img2_FunktionenClick(TObject* Sender) {
  RunGuarded(
      "TForm24::frm24_img2_FunktionenClick()",
      [&] { Funktionen(Sender, [this](lageplan::Befehl b) { Ausfuehren(Panel(this, false), b); }); },
      MB_OK | MB_ICONERROR);
}

void TForm24::frm24_scr2_HorzScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  // The quick info is hidden before the scroll code is looked at, so it disappears at the first
  // movement, even if the picture itself is redrawn only at the end of the scroll.
  frm24_pan2_ToolTip->Visible = false;
  // The parallel switch comes from the option E.imgScroll here, whereas the site plan reads its
  // check box directly.
  Rollen(Panel(this, false), Sender, ScrollCode, ScrollPos, E.imgScroll);
}

void TForm24::frm24_scr2_VertScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  frm24_pan2_ToolTip->Visible = false;
  Rollen(Panel(this, false), Sender, ScrollCode, ScrollPos, E.imgScroll);
}

// The exported text is what the quick info holds at this moment. The export and the HTML button
// differ only in the second argument, 40 or 30.
void TForm24::frm24_img2_ExportClick(TObject*) { Exportieren(4, 40, 0, "Netztopologie", "", frm24_rtf2_ToolTip); }
void TForm24::frm24_img2_HTMLClick(TObject*) { Exportieren(4, 30, 0, "Netztopologie", "", frm24_rtf2_ToolTip); }

// ---- Site plan ----------------------------------------------------------------------------------

void TForm24::frm24_img4_ZoomKClick(TObject*) { Einpassen(Panel(this, true), true, true); }
void TForm24::frm24_img4_ZoomBClick(TObject*) { Einpassen(Panel(this, true), true, false); }
void TForm24::frm24_img4_ZoomHClick(TObject*) { Einpassen(Panel(this, true), false, true); }
// The same step as for the topology, but the panel draws through Lageplan, so the racks are
// prepared and handed over again at the new size.
void TForm24::frm24_img4_ZoomPClick(TObject*) { Zoomen(Panel(this, true), 10); }
void TForm24::frm24_img4_ZoomMClick(TObject*) { Zoomen(Panel(this, true), -10); }
void TForm24::frm24_btn4_FaktorClick(TObject*) { Zoomen(Panel(this, true), 0); }
// With mode 2, 3 or 4 Lageplan skips its preparation step and works with the lists of the last
// drawing.
void TForm24::frm24_img4_ExtPrgClick(TObject*) { Extern(Panel(this, true), 2); }
void TForm24::frm24_img4_ExtSaveClick(TObject*) { Extern(Panel(this, true), 3); }
void TForm24::frm24_img4_ExtOpenClick(TObject*) { Extern(Panel(this, true), 4); }

// Works like the handler of the topology picture, with the panel of the plan as the only
// difference in the commands.
void TForm24::frm24_img4_FunktionenClick(TObject* Sender) {
  RunGuarded(
      "TForm24::frm24_img4_FunktionenClick()",
      [&] { Funktionen(Sender, [this](lageplan::Befehl b) { Ausfuehren(Panel(this, true), b); }); },
      MB_OK | MB_ICONERROR);
}

// The site plan's quick info stays as it is while the plan scrolls.
void TForm24::frm24_scr4_HorzScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  // The check box is read at each scroll event, so ticking it takes effect at once, even between
  // two events.
  Rollen(Panel(this, true), Sender, ScrollCode, ScrollPos, frm24_chk4_Scroll->Checked);
}

void TForm24::frm24_scr4_VertScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos) {
  Rollen(Panel(this, true), Sender, ScrollCode, ScrollPos, frm24_chk4_Scroll->Checked);
}

// Uses the same arguments as the topology export, including the title; only the rich text it takes
// the content from is the plan's.
void TForm24::frm24_img4_ExportClick(TObject*) { Exportieren(4, 40, 0, "Netztopologie", "", frm24_rtf4_ToolTip); }
void TForm24::frm24_img4_HTMLClick(TObject*) { Exportieren(4, 30, 0, "Netztopologie", "", frm24_rtf4_ToolTip); }
