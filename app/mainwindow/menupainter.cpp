// The one painter of every menu item of the main window, its popups and the run-time menus: each
// family of items (found by the component name) has its pair of colours, the symbol stands in a left
// column set off by a thin line, and a menu bar's titles and its last filler item are painted too.
#include "app/foundation/byname.h"
#include "app/mainwindow/commands.h"
#include "app/mainwindow/mainform.h"
#include "app/objects/recorddialog.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("menupainter.cpp", {
    Named<TCustomForm>("Form14"),
});

// Text is sought anywhere in a component name, so an entry may leave out the name's beginning;
// Hintergrund and Schrift are used together as one pair.
struct Familie {
  const char* Text;
  TColor Hintergrund, Schrift;
};

// The order counts, because the first entry found in the name wins. A name containing
// "Zusatz_Netz_" also contains "Zusatz_", so the longer text has to stand first; the other way
// round such items would turn from pink with maroon text to sand with grey text.
const Familie kFamilien[] = {
    {"frm1_MenuAnalys", RGB(238, 255, 238), RGB(0, 128, 0)},
    {"frm1_MenuDB_", RGB(238, 238, 254), RGB(96, 96, 96)},
    {"BearbeitenG_", RGB(238, 255, 238), RGB(0, 128, 0)},
    {"frm1_MenuKonfig", RGB(238, 238, 254), RGB(96, 96, 96)},
    {"frm1_MenuLink", RGB(238, 255, 238), RGB(0, 128, 0)},
    {"frm1_MenuListeG", RGB(238, 255, 238), RGB(0, 128, 0)},
    {"m1_MenuBerichtG", RGB(238, 255, 238), RGB(0, 128, 0)},
    {"m1_MenuBerichtK", RGB(238, 238, 254), RGB(96, 96, 96)},
    {"m1_MenuBerichtL", RGB(255, 221, 255), RGB(128, 0, 0)},
    {"m1_MenuBerichtM", RGB(255, 255, 238), RGB(128, 128, 0)},
    {"m1_MenuBerichtS", RGB(221, 238, 255), RGB(0, 0, 255)},
    {"Mandant", RGB(255, 255, 238), RGB(128, 128, 0)},
    {"Zusatz_Netz_", RGB(255, 221, 255), RGB(128, 0, 0)},
    {"Netze", RGB(255, 221, 255), RGB(128, 0, 0)},
    {"MenuZusatz", RGB(239, 239, 222), RGB(96, 96, 96)},
    {"frm1_MenuStatis", RGB(238, 255, 238), RGB(0, 128, 0)},
    {"Schrank", RGB(221, 238, 255), RGB(0, 0, 255)},
    {"Schraenke", RGB(221, 238, 255), RGB(0, 0, 255)},
    {"frm1_MenuListeS", RGB(221, 238, 255), RGB(0, 0, 255)},
    {"frm1_MenuVorlag", RGB(238, 255, 238), RGB(0, 128, 0)},
    {"Geraet", RGB(238, 255, 238), RGB(0, 128, 0)},
    {"Abrechnung", RGB(238, 255, 238), RGB(0, 128, 0)},
    {"Datei_Computer", RGB(239, 239, 222), RGB(96, 96, 96)},
    {"Zusatz_", RGB(239, 239, 222), RGB(96, 96, 96)},
    {"enuHilfe", RGB(255, 244, 208), RGB(208, 128, 64)},
    {"frm2_", RGB(238, 255, 238), RGB(0, 128, 0)},
};

constexpr TColor kLinie = RGB(224, 224, 224);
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
  // Only the topmost item is asked for its menu, so an item nested at any depth gets the image
  // list of the menu it hangs in.
  TMenuItem* wurzel = item;
  while (wurzel->Parent) wurzel = wurzel->Parent;
  return wurzel->Menu() ? wurzel->Menu()->Images : nullptr;
}

// Every menu item the window owns gets the painter; items of popup menus are owned by their menu.
void Binden(TForm1& f, TComponent* owner) {
  // Only components that exist at this moment are reached. A menu is itself a component of the
  // form, so the recursion goes through the items it owns with the same handler.
  for (int i = 0; i < owner->ComponentCount; ++i) {
    TComponent* c = owner->Components[i];
    if (auto* item = dynamic_cast<TMenuItem*>(c)) {
      // The handler keeps a reference to the form, which therefore has to outlive every item bound
      // here.
      item->OnAdvancedDrawItem = [&f](TObject* s, TCanvas* cv, const TRect& r, TOwnerDrawState st) {
        f.frm1_MenuBearbeitenAdvancedDrawItem(s, cv, r, st);
      };
    } else if (dynamic_cast<TMenu*>(c)) {
      Binden(f, c);
    }
  }
}

}  // namespace

// Without a match Gefunden is false and clNone is only a placeholder: the painter then takes
// iHGFarbe as background, but still uses the returned clMenuText.
MenueFarben MenueFamilie(const String& Name) {
  for (const Familie& fam : kFamilien)
    if (Name.find(fam.Text) != String::npos) return {fam.Hintergrund, fam.Schrift, true};
  return {clNone, clMenuText, false};
}

void MenueMalerBinden(TForm1& f) { Binden(f, &f); }

// Binds a single item, for one created after MenueMalerBinden has run.
void TForm1::MenuPainter(TMenuItem* Item) {
  Item->OnAdvancedDrawItem = [this](TObject* s, TCanvas* cv, const TRect& r, TOwnerDrawState st) {
    frm1_MenuBearbeitenAdvancedDrawItem(s, cv, r, st);
  };
}

void TForm1::frm1_MenuBearbeitenAdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                                 TOwnerDrawState State) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (!item) return;
  RunGuarded("TForm1::frm1_MenuBearbeitenAdvancedDrawItem()", [&] {
    const String name = item->Name;
    String caption = item->Caption;
    const int tag = item->Tag;
    // Drawing triggers this, not selection: the item with a hint that was drawn last determines
    // the text, and an item without one leaves the panel as it is.
    if (!item->Hint.empty()) {
      frm1_stbStatus->Panels->Items[0]->Text = " # Menüinfo: " + item->Hint;
      frm1_stbStatus->Repaint();
    }
    const MenueFarben familie = MenueFamilie(name);
    // Later rules override earlier ones: family, plain system colours when oMenueFormCol is off,
    // selection, disabled. A disabled item under the cursor thus keeps the selection's blue
    // background but gets silver text; from tag 9996 up its background turns grey as well.
    TColor hinten = familie.Gefunden ? familie.Hintergrund : static_cast<TColor>(iHGFarbe);
    TColor schrift = familie.Text;
    if (!oMenueFormCol) hinten = clBtnFace, schrift = clMenuText;
    if (State.Contains(odSelected)) hinten = RGB(166, 202, 240), schrift = clNavy;
    if (!item->Enabled) {
      schrift = RGB(192, 192, 192);
      if (tag >= 9996) hinten = RGB(238, 238, 238);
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
    // The filler paints beyond its own rectangle, up to the width of its window less 6, and
    // ignores the colours chosen above. If Form2 or Form14 does not exist, the main window's width
    // stays in use.
    if (tag == 9998) {
      TColor fueller = static_cast<TColor>(iHGFarbe);
      int breite = Width;
      if (name.find("frm2_") != String::npos) {
        fueller = RGB(238, 255, 238);
        if (Form2) breite = Form2->Width;
      } else if (name.find("frm14_") != String::npos) {
        fueller = RGB(221, 238, 255);
        if (TCustomForm* d = Formular("Form14")) breite = d->Width;
      }
      c->Brush->Color = fueller;
      c->FillRect(TRect(r.Left, r.Top, breite - 6, r.Bottom));
      return;
    }
    c->Brush->Color = hinten;
    c->Font->Color = schrift;
    const bool titel = tag > 9997;
    // This offsets the 25 pixel insets of the text rectangle below: a title's text starts 5 pixels
    // from the item's left edge and may run to its right edge.
    if (titel) {
      r.Left -= 20;
      r.Right += 25;
    }
    const int symbol = item->Checked ? kSymbolHaken : item->ImageIndex;
    // A selected item's content moves by one pixel down and right; the symbol moves down only, as
    // its x is fixed at 1.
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
      if (liste && symbol < liste->Count) {
        TBitmap bmp;
        liste->GetBitmap(symbol, &bmp);
        // The top left pixel gives the transparent colour. If it is black, silver is taken
        // instead, so that black parts of the symbol are still drawn.
        TColor transparent = bmp.Canvas->Pixels[0][0];
        if (transparent == clBlack) transparent = RGB(192, 192, 192);
        bmp.Transparent = true;
        bmp.TransparentColor = transparent;
        c->Draw(1, r.Top + 1, &bmp);
      }
    }
    // For an item from 0 to 200 the caption gets 25 to 175; the shortcut's right edge then moves
    // to 189.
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
    // The 2 pixels undo the text rectangle's inset, so the line spans the full item height and
    // joins those of its neighbours, separators included.
    Linie(c, 19, text.Top - 2, 19, text.Bottom + 2);
  });
}
