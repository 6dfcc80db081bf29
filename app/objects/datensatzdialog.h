#pragma once
// The record dialog (unit Datenfeld): one row record of another window's list grid shown as a table
// of field titles and values, changed in a small input panel, and for orders and accessories of the
// current device written back into the main window's list. One modal window, created at the start
// and reused by every caller.
//
// Velorin_6's dialog over the shared part of the programs' record dialogs (datensatzdialogbasis.h).
// A caller opens it with DatensatzdialogZeigen: the record kind goes into frm2_lblRow->Tag
// (1 device, 7 consistency-check record, 10 order, 11 accessory), the row into
// frm2_lblRow->Caption and the caller's window number into the dialog's Tag.
#include "app/objects/datensatzdialogbasis.h"

namespace velorin6 {

class TForm2 : public DatensatzDialog {
 public:
  explicit TForm2(TComponent* AOwner);

  TImage* frm2_imgSQL;
  // Input panel.
  TPanel* frm2_panEingabe;
  TComboBox* frm2_cbP_Eingabe;
  TImage *frm2_imgP_OK, *frm2_imgP_Cancel, *frm2_imgP_Editor;
  TButton *frm2_btnP_OK, *frm2_btnP_Cancel;
  TLabel *frm2_lblP_Col, *frm2_lblP_Row, *frm2_lblP_Text;
  TTimer* frm2_tmrEingabe;

  // --- Input panel and choice lists --------------------------------------------------------------
  void frm2_grdDatenSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm2_grdDatenGetEditText(TObject* Sender, int ACol, int ARow, String& Value);
  void frm2_tmrEingabeTimer(TObject* Sender);
  void frm2_cbP_EingabeChange(TObject* Sender);
  void frm2_cbP_EingabeKeyPress(TObject* Sender, char& Key);
  void frm2_imgP_OKClick(TObject* Sender);
  void frm2_imgP_CancelClick(TObject* Sender);
  void frm2_imgP_EditorClick(TObject* Sender);
  void frm2_imgAdressenClick(TObject* Sender);

  // --- Writing back, deleting, navigation and the other commands ---------------------------------
  void frm2_btnAendernClick(TObject* Sender);
  void frm2_btnNeuClick(TObject* Sender);
  void frm2_btnAuftragZubehoerClick(TObject* Sender);
  void frm2_imgDBLoeschenClick(TObject* Sender);
  void frm2_imgZWKopierenClick(TObject* Sender);
  void frm2_imgZWEinfuegenClick(TObject* Sender);
  void frm2_imgZubehoerClick(TObject* Sender);
  void frm2_imgExportClick(TObject* Sender);
  void frm2_imgSQLClick(TObject* Sender);

  // The choice file of a field for the shown record kind: "Auswahltext_Auftrag_<n>.txt" (orders),
  // "Auswahltext_Zubehoer_<n>.txt" (accessories), else "Auswahltext_<n>.txt", in the
  // configuration folder.
  String Auswahldatei(int iInd) const;

 protected:
  void Vorbereiten() override;
  TCustomForm* Aufrufer() override;
  int Zeilen() override;
  void Geladen() override { oUebernommen = false; }
  bool Navigierbar() const override { return iTyp() != 7; }
  void EingabeAbbrechen() override { frm2_imgP_CancelClick(this); }

 private:
  void Zurueckschreiben(const char* handler);
  void Eingabe(bool offen);   // menus, navigation and grid while the input panel is open
  bool oUebernommen = false;  // a value was taken over since the last record load (kind 7)
  void KonsistenzSchreiben(bool neu);
};

extern TForm2* Form2;
}  // namespace velorin6

// Shows the record dialog modally on row `Zeile` of the list of record kind `Typ`, for the window
// number `Aufrufer` (1 the main window; else the window it disables while it is open). False when
// the dialog does not exist in this program.
bool DatensatzdialogZeigen(int Aufrufer, int Typ, const String& Zeile);

namespace datenfeld {
// A value as the input panel stores it: without "%", "*", "|" and the double quote, and without
// the separators of the sub-record lists ("°", "~~~").
String Bereinigt(const String& wert);
// The record with field `nr` replaced by `wert` (missing fields added), as the input panel does.
String FeldErsetzen(const String& rec, int nr, const String& wert);
}  // namespace datenfeld
