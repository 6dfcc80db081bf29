#pragma once
// The scanner's fifth tab "Informationen  F6": the information panel (user, version, folders,
// database; exported with a left click, the options with a right click) above, the journal pane
// below (every journal line of the run), their images on the left.
#include "platform/vcl/forms/controls.h"

class TImage;
class TRichEdit;

namespace scanner {

class TForm1;

class InformationsReiter {
 public:
  explicit InformationsReiter(TForm1& Fenster);

  TRichEdit *frm1_rtfInfoKunde, *frm1_rtf5_Logbuch;
  TImage *frm1_img5_Hilfe, *frm1_img5_Export, *frm1_img5_ExportL, *frm1_img5_Schere, *frm1_img5_ZWKopieren,
      *frm1_img5_ZW;

  // Left: the panel exported as rich text; right: the options; any other button fills the panel.
  void frm1_rtfInfoKundeMouseDown(TMouseButton Button);
  // "Exportieren" of the journal pane (also a double click into it).
  void frm1_img5_ExportLClick();
  // The tab's layout in the page control's size.
  void Anordnen(int Breite, int Hoehe);

 private:
  TForm1& f_;
};

}  // namespace scanner
