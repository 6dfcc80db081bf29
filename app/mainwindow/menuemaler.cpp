// The one painter of every menu item of the main window, its popups and the run-time menus: each
// family of items (found by the component name) has its pair of colours, the symbol stands in a left
// column set off by a thin line, and a menu bar's titles and its last filler item are painted too.
#include <algorithm>

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/datensatzdialog.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// What panel 0 of the status bar showed before the painter wrote a menu item's hint there. The
// painter writes the hint of each item it draws; when the menu closes the panel gets its text back,
// so that the hint of the last item drawn does not stay on after the menu.
struct Menueinfo {
  String Vorher;
  bool Steht = false;
};
Menueinfo& Info() {
  static Menueinfo m;
  return m;
}

void MenueinfoZuruecknehmen() {
  Menueinfo& m = Info();
  if (!m.Steht || !Form1) return;
  m.Steht = false;
  TStatusPanel* p = Form1->frm1_stbStatus->Panels->Items[0];
  if (String(p->Text).rfind(" # Menüinfo: ", 0) != 0) return;
  p->Text = m.Vorher;
  Form1->frm1_stbStatus->Repaint();
}

struct Familie {
  const char* Text;
  TColor Hintergrund, Schrift;
};

const Familie kFamilien[] = {
    {"frm1_MenuAnalys", farbe::kBlassgruen, clGreen},
    {"frm1_MenuDB_", farbe::kBlassblau, farbe::kDunkelgrau},
    {"BearbeitenG_", farbe::kBlassgruen, clGreen},
    {"frm1_MenuKonfig", farbe::kBlassblau, farbe::kDunkelgrau},
    {"frm1_MenuLink", farbe::kBlassgruen, clGreen},
    {"frm1_MenuListeG", farbe::kBlassgruen, clGreen},
    {"m1_MenuBerichtG", farbe::kBlassgruen, clGreen},
    {"m1_MenuBerichtK", farbe::kBlassblau, farbe::kDunkelgrau},
    {"m1_MenuBerichtL", farbe::kRosa, clMaroon},
    {"m1_MenuBerichtM", farbe::kBlassgelb, clOlive},
    {"m1_MenuBerichtS", farbe::kHellblau, clBlue},
    {"Mandant", farbe::kBlassgelb, clOlive},
    {"Zusatz_Netz_", farbe::kRosa, clMaroon},
    {"Netze", farbe::kRosa, clMaroon},
    {"MenuZusatz", farbe::kSandgrau, farbe::kDunkelgrau},
    {"frm1_MenuStatis", farbe::kBlassgruen, clGreen},
    {"Schrank", farbe::kHellblau, clBlue},
    {"Schraenke", farbe::kHellblau, clBlue},
    {"frm1_MenuListeS", farbe::kHellblau, clBlue},
    {"frm1_MenuVorlag", farbe::kBlassgruen, clGreen},
    {"Geraet", farbe::kBlassgruen, clGreen},
    {"Abrechnung", farbe::kBlassgruen, clGreen},
    {"Datei_Computer", farbe::kSandgrau, farbe::kDunkelgrau},
    {"Zusatz_", farbe::kSandgrau, farbe::kDunkelgrau},
    {"enuHilfe", farbe::kVanille, farbe::kKupfer},
    {"frm2_", farbe::kBlassgruen, clGreen},
};

constexpr TColor kLinie = farbe::kSilbergrau;
constexpr int kSymbolHaken = 58;  // a checked item's symbol

void Linie(TCanvas* c, int x1, int y1, int x2, int y2) {
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  c->Pen->Color = kLinie;
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

// The image list of the item's menu, nullptr when the menu has none.
TImageList* Bilder(TMenuItem* item) {
  TMenuItem* wurzel = item;
  while (wurzel->Parent) wurzel = wurzel->Parent;
  return wurzel->Menu() ? wurzel->Menu()->Images : nullptr;
}

// The width an item needs as the painter draws it: the caption (with the symbol number in debug
// mode) from 25 pixels in, a gap of 12, the shortcut in Arial 8 right-aligned 11 pixels before the
// right edge (without a shortcut the caption's text rectangle ends 25 before it). A bar title and
// a separator keep the menu's own measure.
void Messen(const TForm1& f, TObject* sender, TCanvas* c, int& breite) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  if (!item || item->IsLine() || item->Tag > 9997) return;
  String caption = StripHotkey(item->Caption);
  if (f.oDebug) caption += " (iSymb: " + IntToStr(item->Checked ? kSymbolHaken : item->ImageIndex) + ")";
  int noetig = 25 + c->TextWidth(caption + "   ");
  if (item->ShortCut != 0) {
    const String altName = c->Font->Name;
    const int altGroesse = c->Font->Size;
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    noetig += 12 + c->TextWidth(ShortCutToText(item->ShortCut)) + 11;
    c->Font->Name = altName;
    c->Font->Size = altGroesse;
  } else {
    noetig += 25;
  }
  breite = std::max(breite, noetig);
}

// Every menu item the window owns gets the painter and every menu draws its items; items of popup
// menus are owned by their menu.
void Binden(TForm1& f, TComponent* owner) {
  for (int i = 0; i < owner->ComponentCount; ++i) {
    TComponent* c = owner->Components[i];
    if (auto* item = dynamic_cast<TMenuItem*>(c)) {
      item->OnAdvancedDrawItem = [&f](TObject* s, TCanvas* cv, const TRect& r, TOwnerDrawState st) {
        f.frm1_MenuBearbeitenAdvancedDrawItem(s, cv, r, st);
      };
      item->OnMeasureItem = [&f](TObject* s, TCanvas* cv, int& w, int&) { Messen(f, s, cv, w); };
    } else if (auto* menue = dynamic_cast<TMenu*>(c)) {
      menue->OwnerDraw = true;
      Binden(f, c);
    }
  }
}

}  // namespace

MenueFarben MenueFamilie(const String& Name) {
  for (const Familie& fam : kFamilien)
    if (Name.find(fam.Text) != String::npos) return {fam.Hintergrund, fam.Schrift, true};
  return {clNone, clMenuText, false};
}

void MenueMalerBinden(TForm1& f) {
  Binden(f, &f);
  vcl::SetMenuClosedHandler(MenueinfoZuruecknehmen);
}

void TForm1::MenuPainter(TMenuItem* Item) {
  Item->OnAdvancedDrawItem = [this](TObject* s, TCanvas* cv, const TRect& r, TOwnerDrawState st) {
    frm1_MenuBearbeitenAdvancedDrawItem(s, cv, r, st);
  };
  Item->OnMeasureItem = [this](TObject* s, TCanvas* cv, int& w, int&) { Messen(*this, s, cv, w); };
}

void TForm1::frm1_MenuBearbeitenAdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                                 TOwnerDrawState State) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (!item) return;
  RunGuarded("TForm1::frm1_MenuBearbeitenAdvancedDrawItem()", [&] {
    const String name = item->Name;
    String caption = item->Caption;
    const int tag = item->Tag;
    if (!item->Hint.empty()) {
      TStatusPanel* p = frm1_stbStatus->Panels->Items[0];
      // The panel's own text is kept once per open menu: the first hint, or any text written since.
      if (!Info().Steht || String(p->Text).rfind(" # Menüinfo: ", 0) != 0) Info() = {p->Text, true};
      p->Text = " # Menüinfo: " + item->Hint;
      frm1_stbStatus->Repaint();
    }
    const MenueFarben familie = MenueFamilie(name);
    TColor hinten = familie.Gefunden ? familie.Hintergrund : static_cast<TColor>(iHGFarbe);
    TColor schrift = familie.Text;
    if (!oMenueFormCol) hinten = clBtnFace, schrift = clMenuText;
    if (State.Contains(odSelected)) hinten = clSkyBlue, schrift = clNavy;
    if (!item->Enabled) {
      schrift = clSilver;
      if (tag >= 9996) hinten = farbe::kHellgrau;
    }
    TCanvas* c = ACanvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = hinten;
    c->FillRect(ARect);
    TRect r = ARect;
    if (caption == "-") {
      Linie(c, 22, r.Top + 3, r.Right - 1, r.Top + 3);
      Linie(c, 19, r.Top, 19, r.Bottom);
      return;
    }
    if (tag == 9998) {
      TColor fueller = static_cast<TColor>(iHGFarbe);
      int breite = Width;
      if (name.find("frm2_") != String::npos) {
        fueller = farbe::kBlassgruen;
        if (Form2) breite = Form2->Width;
      } else if (name.find("frm14_") != String::npos) {
        fueller = farbe::kHellblau;
        if (TCustomForm* d = Oeffner().SchrankeditorFenster ? Oeffner().SchrankeditorFenster() : nullptr)
          breite = d->Width;
      }
      c->Brush->Color = fueller;
      c->FillRect(TRect(r.Left, r.Top, breite - 6, r.Bottom));
      return;
    }
    c->Brush->Color = hinten;
    c->Font->Color = schrift;
    const bool titel = tag > 9997;
    if (titel) {
      r.Left -= 20;
      r.Right += 25;
    }
    const int symbol = item->Checked ? kSymbolHaken : item->ImageIndex;
    if (State.Contains(odSelected)) {
      r.Left += 1;
      r.Top += 1;
      r.Right += 1;
      r.Bottom += 1;
    }
    if (oDebug && !titel) caption += " (iSymb: " + IntToStr(symbol) + ")";
    if (symbol >= 0) {
      TImageList* liste = Bilder(item);
      if (!liste) liste = frm1_imgSymbole;
      if (TBitmap bmp; kit::SymbolKopie(liste, symbol, bmp)) c->Draw(1, r.Top + 1, &bmp);
    }
    TRect text(r.Left + 25, r.Top + 2, r.Right - 25, r.Bottom - 2);
    c->Brush->Style = bsClear;
    c->DrawTextRect(caption + "   ", text, DT_LEFT | DT_TOP | DT_SINGLELINE);
    if (item->ShortCut != 0) {
      text.Right += 14;
      c->Font->Name = "Arial";
      c->Font->Size = 8;
      c->DrawTextRect(ShortCutToText(item->ShortCut), text, DT_RIGHT | DT_TOP | DT_SINGLELINE);
    }
    c->Brush->Style = bsSolid;
    if (titel) return;
    Linie(c, 19, text.Top - 2, 19, text.Bottom + 2);
  });
}
