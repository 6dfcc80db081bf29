#pragma once
// The scanner's third tab "Liste  F4": the list grid of scan rows with its title, search, scroll,
// record, export and HTML images, its options, and the scan list file loaded and saved (with or
// without a dialog). The file's text, the cell look, the search marks and the kind pictures are in
// scanliste.h; this object keeps the tab's controls and handlers.
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"

class TButton;
class TCheckListBox;
class TEdit;
class TImage;
class TImageList;
class TLabel;
class TMenuItem;
class TOpenDialog;
class TPopupMenu;
class TSaveDialog;

namespace scanner {

class TForm1;

// The wait cursor until the end of the scope (the list and entries tabs).
struct Warten {
  Warten() { Screen->Cursor = crHourGlass; }
  ~Warten() { Screen->Cursor = crDefault; }
};

class ListenReiter {
 public:
  explicit ListenReiter(TForm1& Fenster);

  TLabel* frm1_lbl3_Titel10;
  TStringGrid* frm1_grd3_Liste;
  TEdit* frm1_ed3_Suchen;
  TButton *frm1_btn3_Aktuell, *frm1_btn3_Suchen, *frm1_btn3_Info;
  TCheckListBox *frm1_clb3_OptionenL, *frm1_clb3_OptionenS;
  TImage *frm1_img3_SaveLoad, *frm1_img3_OptionenL, *frm1_img3_OptionenS, *frm1_img3_ListeStart, *frm1_img3_ListeMarke,
      *frm1_img3_ListeEnde, *frm1_img3_ExportG, *frm1_img3_HTMLG, *frm1_img3_Datenfeld, *frm1_img3_Hilfe;
  TPopupMenu* frm1_popSaveLoad;
  TMenuItem *frm1_menuPopSL_Laden, *frm1_menuPopSL_Sichern;
  TOpenDialog* frm1_dlgEinladen;
  TSaveDialog* frm1_dlgSichern;
  // The kind symbols of the list grid, by kind code.
  TImageList* frm1_imgIcons;

  // Reads and resets the button's Tag: 1 asks for the file, 0 loads the current scan list.
  void frm1_btn3_AktuellClick();
  void frm1_menuPopSL_LadenClick();
  // Reads and resets the item's Tag: 0 asks for the file, 1 saves the current scan list.
  void frm1_menuPopSL_SichernClick();
  void frm1_grd3_ListeDrawCell(int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grd3_ListeSelectCell(int ACol, int ARow, bool& CanSelect);
  void frm1_grd3_ListeDblClick();
  void frm1_btn3_SuchenClick();
  void frm1_clb3_OptionenLClickCheck();
  void frm1_clb3_OptionenSClickCheck();
  void frm1_img3_DatenfeldClick();
  // The tab's layout in the page control's size.
  void Anordnen(int Breite, int Hoehe);

 private:
  TForm1& f_;
};

}  // namespace scanner
