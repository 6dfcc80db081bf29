// The rack picture of the tab "Schrankaufbau": the five zoom images of the layout grid (the zoom of
// every rack grid, schrankzoom.h), the picture of the grid handed to the picture program or saved
// (SchrankZoom) and the "Funktionen" popup with the same eight commands. None of them changes the
// rack record.
#include "app/foundation/dialoghilfen.h"
#include "app/objects/schrankbild.h"
#include "app/objects/schrankzeichnung/schrankzoom.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace editor14;

namespace {

const char* const kFunktionen =
    "|084Zoom komplett|085Zoom auf optimale Breite|086Zoom auf optimale Höhe|041Zoom Plus|040Zoom Minus|---|"
    "042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|";

}  // namespace

void TForm14::AufbauZoomBauen() {
  TTabSheet* a = frm14_tab6_Aufbau;
  struct Def {
    TImage** bild;
    const char* name;
    int symbol;
    const char* hint;
  };
  const Def defs[] = {{&frm14_img6_ZoomK, "frm14_img6_ZoomK", 84, "Zoom Komplett"},
                      {&frm14_img6_ZoomB, "frm14_img6_ZoomB", 85, "Zoom auf optimale Breite"},
                      {&frm14_img6_ZoomH, "frm14_img6_ZoomH", 86, "Zoom auf optimale Höhe"},
                      {&frm14_img6_ZoomP, "frm14_img6_ZoomP", 41, "Zoom Plus"},
                      {&frm14_img6_ZoomM, "frm14_img6_ZoomM", 40, "Zoom Minus"},
                      {&frm14_img6_ExtPrg, "frm14_img6_ExtPrg", 42, "Externe Bildbetrachtung"},
                      {&frm14_img6_ExtSave, "frm14_img6_ExtSave", 53, "Sichern und extern bearbeiten"},
                      {&frm14_img6_ExtOpen, "frm14_img6_ExtOpen", 52, "Sichern und Ordner öffnen"},
                      {&frm14_img6_Funktionen, "frm14_img6_Funktionen", 28, "Funktionen"}};
  int x = 515;
  for (const Def& d : defs) {
    *d.bild = kit::NeuesSymbol(this, a, d.name, x, 6, d.symbol, d.hint);
    x += 18;
  }
  TImage* const knoepfe[8] = {frm14_img6_ZoomK, frm14_img6_ZoomB,  frm14_img6_ZoomH,   frm14_img6_ZoomP,
                              frm14_img6_ZoomM, frm14_img6_ExtPrg, frm14_img6_ExtSave, frm14_img6_ExtOpen};
  // Fit to width: columns 0 to 11 as 20, 10, 20, 20, 130, 40, 40, 335, 10, 100, 300, 0; header rows
  // and the last row of the fit to height take the editor's own panel row height.
  RackZoomBinden(
      knoepfe, frm14_grd6_Schrank, 130, 335, [this] { return iEditorPanelHoehe; },
      [this] { return String(frm14_cbSchrank->Text()); });
  frm14_img6_Funktionen->OnClick = [this](TObject* s) { frm14_img6_FunktionenClick(s); };
}

void TForm14::frm14_img6_FunktionenClick(TObject* Sender) {
  RunGuarded("TForm14::frm14_img6_FunktionenClick()", [&] {
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) {
      TImage* ziele[] = {frm14_img6_ZoomK, frm14_img6_ZoomB,  frm14_img6_ZoomH,   frm14_img6_ZoomP,  frm14_img6_ZoomM,
                         nullptr,          frm14_img6_ExtPrg, frm14_img6_ExtSave, frm14_img6_ExtOpen};
      const int tag = item->Tag;
      if (tag >= 1 && tag <= 9 && ziele[tag - 1] && ziele[tag - 1]->OnClick) ziele[tag - 1]->OnClick(ziele[tag - 1]);
      return;
    }
    PMenuFunktionen(1, 0, kFunktionen, frm14_img6_Funktionen);
  });
}
