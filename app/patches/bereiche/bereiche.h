#pragma once
// TForm19 "Bereichsfunktionen": one of nine operations on one field of many devices. "&Vorbereiten"
// collects the devices of the main window's device list whose field holds the term into the result
// list; the write changes that field of each of them in the database and reloads the device list.
// The operations and the write are in bereichsdaten.h.
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/vcl.h"

class TRadioGroup;
class TStatusBar;

namespace velorin6 {

class TForm19 : public TForm {
 public:
  explicit TForm19(TComponent* AOwner);

  TRadioGroup* frm19_grpFunktion;
  TComboBox* frm19_cbBereich;
  TLabel *frm19_lbl0, *frm19_lblInfo, *frm19_lblBereich, *frm19_lbl1, *frm19_lbl2, *frm19_lblErgebnis;
  TEdit *frm19_edBegriff, *frm19_edNeuBegr;
  TCheckBox *frm19_chkGrKl, *frm19_chkBegriff, *frm19_chkAusgeb;
  TButton *frm19_btnOK, *frm19_btnInListe, *frm19_btnBeenden;
  TStringGrid* frm19_grdListe;
  TImage *frm19_imgTest, *frm19_imgMarkierten, *frm19_imgVorlage, *frm19_imgExport, *frm19_imgHTML, *frm19_imgHilfe;
  TStatusBar* frm19_stbStatus;
  TTimer* frm19_tmrStart;

  bool oGrossKlein = false, oBegriff = false, oAusGeraet = false;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void frm19_tmrStartTimer(TObject* Sender);
  void frm19_cbBereichChange(TObject* Sender);
  void frm19_cbBereichDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm19_grpFunktionClick(TObject* Sender);
  void frm19_edBegriffChange(TObject* Sender);
  void frm19_chkGrKlClick(TObject* Sender);
  void frm19_chkBegriffClick(TObject* Sender);
  void frm19_chkAusgebClick(TObject* Sender);
  void frm19_btnOKClick(TObject* Sender);
  void frm19_imgTestClick(TObject* Sender);
  void frm19_btnInListeClick(TObject* Sender);
  void frm19_imgMarkiertenClick(TObject* Sender);
  void frm19_imgVorlageClick(TObject* Sender);
  void frm19_imgExportClick(TObject* Sender);
  void frm19_imgHTMLClick(TObject* Sender);
  void frm19_imgHilfeClick(TObject* Sender);
  void frm19_grdListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm19_btnBeendenClick(TObject* Sender);

  int Feldnummer() const;    // field of the chosen chooser item
  String Feldtitel() const;  // its title
 private:
  void Eingaben(bool an);  // operation group, chooser, edits and boxes
};

extern TForm19* Form19;
}  // namespace velorin6

// Opens the range functions modally on function `Funktion` for the caller `Aufrufer` (its Tag);
// false (nothing done) while the dialog does not exist.
bool BereicheOeffnen(int Funktion, int Aufrufer);
