#pragma once
// The head of the record dialogs of the system (Velorin_6's and the database editor's): the title
// line, the navigation bar with its seven images and the index label, built alike for any dialog
// class F that has these controls under their names.
#include "app/foundation/farben.h"
#include "app/foundation/kit.h"
#include "app/foundation/neu.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/stdctrls.h"

namespace datenfeld {

template <class F>
void KopfBauen(F* f, int titelBreite) {
  f->frm2_lblTitel = bau::Neu<TLabel>(f, f, "frm2_lblTitel", 40, 6, titelBreite, 18);
  f->frm2_lblTitel->AutoSize = false;
  f->frm2_lblTitel->Alignment = taCenter;
  f->frm2_lblTitel->Transparent = false;
  f->frm2_lblTitel->Color = farbe::kBlassgruen;
  f->frm2_lblTitel->Font->Color = clBlue;
  f->frm2_lblTitel->Font->Style = TFontStyles() << fsBold;
  f->frm2_panNavi = bau::Neu<TPanel>(f, f, "frm2_panNavi", 40, 28, 190, 24);
  f->frm2_panNavi->BevelOuter = bvNone;
  const struct {
    TImage* F::*feld;
    const char* name;
    int symbol;
    const char* hint;
  } navi[] = {
      {&F::frm2_imgDBStart, "frm2_imgDBStart", 50, "Erster Datensatz/Record   (F5)"},
      {&F::frm2_imgDBZurueck, "frm2_imgDBZurueck", 51, "Einen Datensatz zurück   (F6)"},
      {&F::frm2_imgDBLoeschen, "frm2_imgDBLoeschen", 52, "Datensatz/Record löschen   (F4)"},
      {&F::frm2_imgDBRefresh, "frm2_imgDBRefresh", 53, "Datensatz/Record aktualisieren  (F9)"},
      {&F::frm2_imgDBAendern, "frm2_imgDBAendern", 54, "Datensatz/Record eintragen   (F3)"},
      {&F::frm2_imgDBVor, "frm2_imgDBVor", 55, "Einen Datensatz vor   (F7)"},
      {&F::frm2_imgDBEnde, "frm2_imgDBEnde", 56, "Letzter Datensatz/Record   F8"},
  };
  int x = 4;
  for (const auto& b : navi) {
    TImage* bild = bau::Neu<TImage>(f, f->frm2_panNavi, b.name, x, 4, 16, 16);
    kit::SymbolBild(bild, b.symbol);
    bild->Hint = b.hint;
    bild->ShowHint = true;
    f->*b.feld = bild;
    x += 26;
  }
  f->frm2_lblIndex = bau::Neu<TLabel>(f, f, "frm2_lblIndex", 240, 32, 200, 13);
  f->frm2_lblIndex->Font->Color = clGreen;
}

}  // namespace datenfeld
