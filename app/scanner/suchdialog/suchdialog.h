#pragma once
// TForm6 of the scanner, "Dialog Suchen" / "Dialog Listen": searches or lists the rows that a grid
// of the main window holds, the scan list frm1_grd3_Liste or the device grid frm1_grd6_Geraete,
// never the database. The result grid numbers each hit in a first column "Nr."; from it a row is
// shown in its tab, exported, or opened as text. The term rules, the settings of [Suchen6] and the
// personal lists are the ones the main program's dialog uses (app/foundation/suchdialogdaten.h,
// listendaten.h), and so are the controls and handlers both have alike (the base SuchDialog,
// app/foundation/suchdialog.h); the rows come from suchliste.h.
//
// A caller sets the Tag of frm6_btnListeAkt (1 the device grid, 0 the scan list) and the Tag of
// frm6_chkModusL (the list mode, Listenmodus6), then shows the dialog modally (SuchdialogZeigen).
#include <vector>

#include "app/foundation/suchdialog.h"
#include "app/foundation/suchdialogdaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TStatusBar;
class TPopupMenu;

namespace scanner {

class TForm6 : public SuchDialog {
 public:
  explicit TForm6(TComponent* AOwner);

  // Its own controls beside the ones of SuchDialog.
  TLabel* frm6_lbl1_Auswahl;
  TImage *frm6_imgListeStart, *frm6_imgListeMarke, *frm6_imgHTML;
  TPopupMenu* frm6_popFelder;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm6_tmrStartTimer(TObject* Sender);
  void frm6_chkModusLClick(TObject* Sender);
  void frm6_btnListeAktClick(TObject* Sender);
  void frm6_btnFilterGoClick(TObject* Sender);
  // The word operators replaced.
  void frm6_cbFilterChange(TObject* Sender) override;
  // A field of the field menu: its number as two digits and "=>" go in behind the typed "*".
  void frm6_btnPopupClick(TObject* Sender);
  void frm6_grdDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  // A left click on a column title (not at its edge, where it resizes the column) sorts the
  // results by that column; the sorted column's title again turns the order round.
  void frm6_grdDatenMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm6_btnAnzeigenClick(TObject* Sender);
  void frm6_btn1_AktualisierenClick(TObject* Sender);
  void frm6_btn1_ListeAktClick(TObject* Sender) override;
  void frm6_clb1_FelderClickCheck(TObject* Sender);
  void frm6_clbOptionenClickCheck(TObject* Sender);
  void frm6_lb1_AuswahlClick(TObject* Sender);
  void frm6_imgSchereClick(TObject* Sender);
  void frm6_imgExportClick(TObject* Sender);
  void frm6_imgHTMLClick(TObject* Sender);
  void frm6_imgEditorClick(TObject* Sender);
  void frm6_imgInformationClick(TObject* Sender);

  // State of the dialog beside SuchDialog's.
  int iListe = 0;
  String zFormTitel;
  int iPersoIndex = 0;
  bool oSortAb = false;

 private:
  void Bauen();
  // The field menu: one item per field title of the scan list (two digits, three blanks, the
  // title), "Abbruch" last; shown at the filter box when `Zeigen`.
  void Feldmenue(bool Zeigen);
  void FeldmenueZeigen() override { Feldmenue(true); }
  void Ergebnis(int Treffer);
  void Ausgeben(int Modus);  // export 1, HTML 30, editor 20
  void Dispatch(int Tag);
  String FelderMaske() const;
};

extern TForm6* Form6;

// Shows the dialog modally on the device grid (Geraete) or the scan list in list mode Modus.
void SuchdialogZeigen(bool Geraete, int Modus);

}  // namespace scanner
