#pragma once
// TForm6 of the scanner, "Dialog Suchen" / "Dialog Listen": searches or lists the rows that a grid
// of the main window holds, the scan list frm1_grd3_Liste or the device grid frm1_grd6_Geraete,
// never the database. The result grid numbers each hit in a first column "Nr."; from it a row is
// shown in its tab, exported, or opened as text. The term rules, the settings of [Suchen6] and the
// personal lists are the ones the main program's dialog uses (app/foundation/suchdialogdaten.h,
// listendaten.h); the rows come from suchliste.h.
//
// A caller sets the Tag of frm6_btnListeAkt (1 the device grid, 0 the scan list) and the Tag of
// frm6_chkModusL (the list mode, Listenmodus6), then shows the dialog modally (SuchdialogZeigen).
#include <vector>

#include "app/foundation/suchdialogdaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TStatusBar;
class TPopupMenu;

namespace scanner {

class TForm6 : public TForm {
 public:
  explicit TForm6(TComponent* AOwner);

  TPanel *frm6_panSuchen, *frm6_panPersoenlich;
  TLabel *frm6_lblTitel1, *frm6_lblTitel5, *frm6_lbl1_Felder, *frm6_lbl1_Auswahl;
  TComboBox* frm6_cbFilter;
  TEdit* frm6_edSuchen;
  TButton *frm6_btnFilterGo, *frm6_btnPopup, *frm6_btnAnzeigen, *frm6_btnBeenden, *frm6_btnListeAkt,
      *frm6_btn1_ListeAkt, *frm6_btn1_Aktualisieren;
  TCheckBox *frm6_chkGrossKlein, *frm6_chkAusgeblendet, *frm6_chkModusL;
  TImage *frm6_imgInformation, *frm6_imgHilfe, *frm6_imgOptionen, *frm6_imgSchere, *frm6_imgListeStart,
      *frm6_imgListeMarke, *frm6_imgListeEnde, *frm6_imgEditor, *frm6_imgExport, *frm6_imgHTML,
      *frm6_imgPersoenlich;
  TImage *frm6_img1_FelderAlle, *frm6_img1_FelderAufheben, *frm6_img1_Sichern, *frm6_img1_Laden,
      *frm6_img1_Loeschen, *frm6_img1_Beenden;
  TStringGrid* frm6_grdDaten;
  TCheckListBox *frm6_clbOptionen, *frm6_clb1_Felder;
  TListBox* frm6_lb1_Auswahl;
  TStatusBar* frm6_stbStatus;
  TPopupMenu* frm6_popFelder;
  TTimer* frm6_tmrStart;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm6_tmrStartTimer(TObject* Sender);
  void frm6_chkModusLClick(TObject* Sender);
  void frm6_btnListeAktClick(TObject* Sender);
  void frm6_btnFilterGoClick(TObject* Sender);
  void frm6_cbFilterChange(TObject* Sender);
  // A typed double quote becomes an apostrophe; "*" opens the field menu behind it.
  void frm6_cbFilterKeyPress(TObject* Sender, char& Key);
  // A field of the field menu: its number as two digits and "=>" go in behind the typed "*".
  void frm6_btnPopupClick(TObject* Sender);
  void frm6_grdDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  // A left click on a column title (not at its edge, where it resizes the column) sorts the
  // results by that column; the sorted column's title again turns the order round.
  void frm6_grdDatenMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm6_btnAnzeigenClick(TObject* Sender);
  void frm6_btn1_AktualisierenClick(TObject* Sender);
  void frm6_btn1_ListeAktClick(TObject* Sender);
  void frm6_clb1_FelderClickCheck(TObject* Sender);
  void frm6_clbOptionenClickCheck(TObject* Sender);
  void frm6_lb1_AuswahlClick(TObject* Sender);
  void frm6_img1_LadenClick(TObject* Sender);
  void frm6_lb1_AuswahlDrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State);
  void frm6_cbFilterExit(TObject* Sender);
  void frm6_imgSchereClick(TObject* Sender);
  void frm6_imgExportClick(TObject* Sender);
  void frm6_imgHTMLClick(TObject* Sender);
  void frm6_imgEditorClick(TObject* Sender);
  void frm6_imgHilfeClick(TObject* Sender);
  void frm6_imgInformationClick(TObject* Sender);

  // State of the dialog.
  int iListe = 0;
  bool oListenmodus = false;
  String zFormTitel, zListenTitel, zMaske;
  int iPersoIndex = 0;
  int iSortR6 = 1;
  bool oSortAb = false;
  TStringGrid* grdQuelle = nullptr;
  suche::Einstellungen e_;  // [Suchen6]: options, history, the current personal list

 private:
  void Bauen();
  // The field menu: one item per field title of the scan list (two digits, three blanks, the
  // title), "Abbruch" last; shown at the filter box when `Zeigen`.
  void Feldmenue(bool Zeigen);
  void Ergebnis(int Treffer);
  void Ausgeben(int Modus);  // export 1, HTML 30, editor 20
  void Dispatch(int Tag);
  String FelderMaske() const;
};

extern TForm6* Form6;

// Shows the dialog modally on the device grid (Geraete) or the scan list in list mode Modus.
void SuchdialogZeigen(bool Geraete, int Modus);

}  // namespace scanner
