#pragma once
// The scanner's record dialog "Dialog Datensatzverwaltung" (unit Datenfeld): the row of the scan
// list (caller type 1, "Datensatz (Eintrag)") or of the device grid (caller type 2, "Datensatz
// (Gerät)") shown field by field, one data row per field of the shown record, over the record
// dialog the programs share (app/objects/datensatzdialogbasis.h). For these callers it is a viewer:
// the user pages through the rows of the grid (wrapping around), copies the shown fields to the
// clipboard as one "|title|value|" line each or pastes such lines back, exports them and sets the
// display options. Writing and deleting records are hidden; the buttons that write stay disabled.
//
// A caller opens it with DatensatzZeigen; the dialog's Tag names the window it disables while open
// (3 the configuration dialog, else the main window).
#include "app/objects/datensatzdialogbasis.h"

namespace scanner {

class TForm2 : public DatensatzDialog {
 public:
  explicit TForm2(TComponent* AOwner);

  TButton *frm2_btnAendern, *frm2_btnNeu;
  // The index warning, shown while the main window's index protection is on.
  TImage* frm2_imgWarnung;
  TLabel* frm2_lblWarnung;

  void frm2_grdDatenSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm2_imgZWKopierenClick(TObject* Sender);
  void frm2_imgZWEinfuegenClick(TObject* Sender);
  void frm2_imgExportClick(TObject* Sender);

 protected:
  void Vorbereiten() override;
  TCustomForm* Aufrufer() override;
  int Zeilen() override;
  String Datensatz(int zeile) override;
  void Geladen() override;
  bool IndexGeschuetzt() const override;
  void Anordnen(int w, int h) override;
  void OptionenSchreiben(TIniFile& ini) override;

 private:
  // Viewer mode: the caller types of the scanner's two grids.
  bool Betrachter() const { return iTyp() == 1 || iTyp() == 2; }
  // The record of a row as the record load takes it, without resetting the hand-over Tag.
  String Satz(int zeile) const;
};

extern TForm2* Form2;

// Opens the record dialog modally on the marked row of Gitter for caller type Typ (1 the scan list,
// 2 the device grid) from the main window; nothing when the grid marks no row or the dialog does
// not exist.
void DatensatzZeigen(int Typ, TStringGrid* Gitter);

}  // namespace scanner
