#pragma once
// The database editor's search dialog TForm6 "Dialog Suchen": searches the rows of the records
// page's grid for blank-separated tokens ("-" must not occur, "+" must occur, a token without prefix
// is one of the alternatives) in all fields or one, lists the hits and shows a chosen hit on the
// records page. Keeps 25 search texts and its display options in [Suchen] of kunde_db_editor.ini.
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/suchdialogdaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCheckBox;
class TCheckListBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TProgressBar;
class TStatusBar;
class TTimer;

namespace dbeditor {

class TForm6 : public TForm {
 public:
  explicit TForm6(TComponent* AOwner);

  // --- State ---------------------------------------------------------------------------------------
  kit::Gitterstil oSuchStil;
  bool oSuchGrossKlein = false;
  int iSuchSortSpalte = 0;
  bool oSuchAbsteigend = false;
  int iStartX = 5, iStartY = 5, iStartB = 900, iStartH = 600;
  String zAktuell;

  // --- Controls ------------------------------------------------------------------------------------
  TComboBox *frm6_cbAuswahl, *frm6_cbSuchen;
  TCheckBox* frm6_chkGrossKlein;
  TImage *frm6_imgInformation, *frm6_imgOptionen, *frm6_imgMarkierten, *frm6_imgListeEnde, *frm6_imgEditor,
      *frm6_imgExport, *frm6_imgSchere, *frm6_imgHilfe;
  TButton *frm6_btnSuchen, *frm6_btnBeenden, *frm6_btnAnzeigen;
  TLabel *frm6_lblTitel5, *frm6_lblSuchen;
  TStringGrid* frm6_grdDaten;
  TCheckListBox* frm6_clbOptionen;
  TStatusBar* frm6_stbStatus;
  TProgressBar* frm6_proBalken;
  TEdit* frm6_edSuchen;  // the caller's search text; Tag 1 asks for a search at once
  TTimer* frm6_tmrConnect;

  // --- Handlers ------------------------------------------------------------------------------------
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm6_tmrConnectTimer(TObject* Sender);
  void frm6_cbSuchenChange(TObject* Sender);
  void frm6_cbSuchenClick(TObject* Sender);
  void frm6_btnSuchenClick(TObject* Sender);
  void frm6_btnAnzeigenClick(TObject* Sender);
  void frm6_btnBeendenClick(TObject* Sender);
  void frm6_chkGrossKleinClick(TObject* Sender);
  void frm6_grdDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm6_grdDatenMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm6_clbOptionenClickCheck(TObject* Sender);
  void frm6_imgOptionenClick(TObject* Sender);
  void frm6_imgMarkiertenClick(TObject* Sender);
  void frm6_imgListeEndeClick(TObject* Sender);
  void frm6_imgEditorClick(TObject* Sender);
  void frm6_imgExportClick(TObject* Sender);
  void frm6_imgSchereClick(TObject* Sender);
  void frm6_imgHilfeClick(TObject* Sender);
  void frm6_imgInformationClick(TObject* Sender);

 private:
  void ErgebnisBilder(bool Sichtbar);
};

extern TForm6* Form6;

// The keys of [Suchen]: the window place (written only with [Anzeige] Koordinaten) and the rest.
std::vector<einstellung::Zeile<TForm6>> SuchenFenster();
std::vector<einstellung::Zeile<TForm6>> SuchenEinstellungen();

// Whether a row record is a hit of the search text: "*" alone takes every row; otherwise the
// filter of the text's tokens (suche::Notation::Token) decides on the whole record, or with
// Bereich k > 0 on field k only.
bool SuchTreffer(const suche::Filter& Filter, const String& Suchtext, const String& Datensatz, int Bereich);

}  // namespace dbeditor
