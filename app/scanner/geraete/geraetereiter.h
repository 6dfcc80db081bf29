#pragma once
// The scanner's sixth tab "Velorin  F7": the main program's devices in the device grid
// frm1_grd6_Geraete, its reload and search, its two option lists and the standard column titles and
// widths. The loading and drawing are in geraetetabelle.h; this object keeps the tab's controls and
// handlers.
#include "platform/vcl/core/types.h"

class TButton;
class TCheckListBox;
class TEdit;
class TImage;
class TLabel;
class TObject;
class TStringGrid;

namespace scanner {

class TForm1;

// The device grid's columns.
inline constexpr int kGeraeteSpalten = 55;

class GeraeteReiter {
 public:
  explicit GeraeteReiter(TForm1& Fenster);

  void frm1_btn6_AktuellClick();
  void frm1_menuKX_ListeLadenClick();
  void frm1_btn6_SuchenClick();
  void frm1_ed6_SuchenClick();
  // "Datensätze anzeigen" and the double click on the grid: the marked device in the record dialog.
  void frm1_img6_DatenfeldClick();
  // "Erweiterte Suche aufrufen": the search dialog in search mode on the device grid.
  void frm1_img6_SuchenClick();
  void frm1_img6_OptionenLClick();
  void frm1_img6_OptionenSClick();
  void frm1_clb6_OptionenLClickCheck();
  void frm1_clb6_OptionenSClickCheck();
  void frm1_menuZusatz_GeraetTClick();
  void frm1_menuZusatz_GeraetBClick();
  // The tab's layout in the tab's client size.
  void Anordnen(int Breite, int Hoehe);

  TStringGrid* frm1_grd6_Geraete;
  TLabel* frm1_lblTab6_1;
  TEdit* frm1_ed6_Suchen;
  TButton *frm1_btn6_Suchen, *frm1_btn6_Aktuell;
  TImage *frm1_img6_OptionenL, *frm1_img6_OptionenS, *frm1_img6_ListeStart, *frm1_img6_ListeEnde, *frm1_img6_ListeMarke,
      *frm1_img6_Datenfeld, *frm1_img6_Suchen, *frm1_img6_Export, *frm1_img6_HTML, *frm1_img6_Hilfe,
      *frm1_im6_KXAufrufen;
  TCheckListBox *frm1_clb6_OptionenL, *frm1_clb6_OptionenS;

 private:
  TForm1& f_;
};

}  // namespace scanner
