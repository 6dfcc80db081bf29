// The status bar: seven owner-drawn panels in the colours of their areas. Panel 0 is a small
// message channel (a leading " ! ", " * " or " # " colours it), panel 5 is the connection flag
// ("0" = connected) shown as a symbol.
#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/reports/journal.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Every menu command the status bar runs, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("statusleiste.cpp", {
    Named<TMenuItem>("Form1", "frm1_MenuHilfe_Information"),
    Named<TMenuItem>("Form1", "frm1_MenuMandant_ReiterM"),
    Named<TMenuItem>("Form1", "frm1_MenuBearbeitenG_ReiterG"),
    Named<TMenuItem>("Form1", "frm1_MenuSchrank_ReiterS"),
    Named<TMenuItem>("Form1", "frm1_MenuZusatz_Clienten"),
    Named<TMenuItem>("Form1", "frm1_MenuDB_Status"),
});
// clang-format on

// Runs the click handler of the main window's menu item `name`, as the handler itself would be
// called; an item that does not exist is passed over.
void MenuKlick(TForm1* f, const char* name) {
  if (auto* item = Element<TMenuItem>(f, name); item && item->OnClick) item->OnClick(item);
}

}  // namespace

void TForm1::frm1_stbStatusDrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect) {
  RunGuarded("TForm1::frm1_stbStatusDrawPanel()", [&] {
    TCanvas* c = StatusBar->Canvas;
    String text = Trim(Panel->Text());
    TColor back = farbe::kVanille, ink = clNavy;
    unsigned align = DT_LEFT;
    switch (Panel->Index) {
      case 0:
        text = " " + text;
        if (Copy(text, 1, 3) == " ! ") {
          back = clRed;
          ink = clWhite;
          text = Copy(text, 3, static_cast<int>(text.size()));
        }
        if (Copy(text, 1, 3) == " * ") {
          back = clLime;
          ink = clBlack;
          text = Copy(text, 3, static_cast<int>(text.size()));
        }
        if (Copy(text, 1, 3) == " # ") {
          back = clYellow;
          ink = clBlack;
          text = Copy(text, 3, static_cast<int>(text.size()));
        }
        break;
      // clang-format off
      case 1: back = farbe::kBlassgelb; ink = clOlive; align = DT_CENTER; break;
      case 2: back = farbe::kBlassgruen; ink = clGreen; align = DT_CENTER; break;
      case 3: back = farbe::kHellblau; ink = clNavy; align = DT_CENTER; break;
      case 4: back = farbe::kSandgrau; ink = clBlack; align = DT_CENTER; break;
      case 5: {
        // clang-format on
        const int n = StrToIntDef(text, 0);
        c->Brush->Style = bsSolid;
        c->Brush->Color = n != 0 ? clRed : farbe::kBlassblau;
        c->FillRect(Rect);
        {
          TBitmap bmp;
          // The symbol list holds the "not connected" picture at iDBSymbol and the "connected" one
          // after it (as the connect image shows them), so a connected database (0) draws the
          // second one.
          kit::SymbolBitmap(&bmp, iDBSymbol + (n == 0 ? 1 : 0));
          bmp.Transparent = true;
          bmp.TransparentMode = tmAuto;
          c->Draw(Rect.Left + 2, Rect.Top, &bmp);
        }
        return;
      }
      case 6:
        text = " " + text;
        back = farbe::kVanille;
        ink = clGray;
        break;
      default: break;
    }
    c->Brush->Style = bsSolid;
    c->Brush->Color = back;
    c->FillRect(Rect);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Style = TFontStyles();
    c->Font->Color = ink;
    c->Brush->Style = bsClear;
    TRect r(Rect.Left + 1, Rect.Top, Rect.Right - 2, Rect.Bottom);
    c->DrawTextRect(text, r, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    c->Brush->Style = bsSolid;
  });
}

void TForm1::frm1_stbStatusMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  RunGuarded("TForm1::frm1_stbStatusMouseDown()", [&] {
    int panel = 6, right = 0;
    for (int i = 0; i < frm1_stbStatus->Panels->Count; ++i) {
      right += frm1_stbStatus->Panels->Items[i]->Width;
      if (right >= X) {
        panel = i;
        break;
      }
    }
    if (Button == mbRight) {
      MenuKlick(this, "frm1_MenuHilfe_Information");
      return;
    }
    switch (panel) {
      case 0: frm1_rtfInfoKundeMouseDown(frm1_rtfInfoKunde, mbLeft, Shift, X, Y); break;
      case 1: MenuKlick(this, "frm1_MenuMandant_ReiterM"); break;
      case 2: MenuKlick(this, "frm1_MenuBearbeitenG_ReiterG"); break;
      case 3: MenuKlick(this, "frm1_MenuSchrank_ReiterS"); break;
      case 4: MenuKlick(this, "frm1_MenuZusatz_Clienten"); break;
      case 5: MenuKlick(this, "frm1_MenuDB_Status"); break;
      default: BerichtFunktion(2, 1, ""); break;  // the general journal in the text editor
    }
  });
}
