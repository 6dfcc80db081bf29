#pragma once
// The record dialog (unit Datenfeld): one row record of another window's list grid shown as a table
// of field titles and values, changed in a small input panel, and for orders and accessories of the
// current device written back into the main window's list. One modal window, created at the start
// and reused by every caller.
//
// A caller opens it with DatensatzdialogZeigen: the record kind goes into frm2_lblRow->Tag
// (1 device, 7 consistency-check record, 10 order, 11 accessory), the row into
// frm2_lblRow->Caption and the caller's window number into the dialog's Tag.
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;

namespace velorin6 {

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* AOwner);

  // --- Options of [Datensatz] in kunde.ini ---------------------------------------------------
  bool oRahmenS = true, oRahmenZ = false, oZeileOdd = true, oZeileTop = true, oAutoEnde = false,
       oAuswahlNoDB = true;
  int iStartX = 5, iStartY = 5, iStartB = 700, iStartH = 500;

  // --- Record and source ---------------------------------------------------------------------
  TStringGrid* frm2_grdQuelle = nullptr;  // the caller's list grid (not owned)
  int iTyp() const;                       // record kind, the Tag of frm2_lblRow
  int iRow() const;                       // the row label as a number, -1 when none
  String zData() const;                   // the shown record (cell (1,0) of the field grid)

  // --- Controls --------------------------------------------------------------------------------
  TStringGrid* frm2_grdDaten;
  TLabel* frm2_lblTitel;
  TLabel* frm2_lblIndex;
  TLabel* frm2_lblRow;
  TLabel* frm2_lblAdresse;
  TPanel* frm2_panNavi;
  TImage *frm2_imgDBStart, *frm2_imgDBZurueck, *frm2_imgDBLoeschen, *frm2_imgDBRefresh, *frm2_imgDBAendern,
      *frm2_imgDBVor, *frm2_imgDBEnde;
  TImage *frm2_imgSQL, *frm2_imgHilfe, *frm2_imgOptionen, *frm2_imgExport, *frm2_imgZWKopieren,
      *frm2_imgZWEinfuegen, *frm2_imgZWClipboard, *frm2_imgSchere, *frm2_imgAdressen, *frm2_imgZubehoer;
  TButton* frm2_btnBeenden;
  TButton* frm2_btnAuftragZubehoer;
  TButton* frm2_btnAktuell;
  TCheckListBox* frm2_clbOptionen;
  TTimer* frm2_tmrStart;
  // Input panel.
  TPanel* frm2_panEingabe;
  TComboBox* frm2_cbP_Eingabe;
  TImage *frm2_imgP_OK, *frm2_imgP_Cancel, *frm2_imgP_Editor;
  TButton *frm2_btnP_OK, *frm2_btnP_Cancel;
  TLabel *frm2_lblP_Col, *frm2_lblP_Row, *frm2_lblP_Text;
  TTimer* frm2_tmrEingabe;
  // Menu.
  TMainMenu* frm2_MainMenu;
  TMenuItem *frm2_MenuDatei, *frm2_MenuDatei_Beenden;
  TMenuItem *frm2_MenuBearbeiten, *frm2_MenuBearbeiten_Neu, *frm2_MenuBearbeiten_N1, *frm2_MenuBearbeiten_Eintragen,
      *frm2_MenuBearbeiten_Loeschen, *frm2_MenuBearbeiten_Refresh;
  TMenuItem *frm2_MenuNavigation, *frm2_MenuNavigation_Erster, *frm2_MenuNavigation_Zurueck,
      *frm2_MenuNavigation_Vor, *frm2_MenuNavigation_Letzter;
  TMenuItem *frm2_MenuHilfe, *frm2_MenuHilfe_Online, *frm2_MenuGeraet_Pseudo;

  // --- Opening, layout, drawing, closing --------------------------------------------------------
  void FormShow(TObject* Sender);
  void frm2_tmrStartTimer(TObject* Sender);
  void frm2_btnAktuellClick(TObject* Sender);
  void FormResize(TObject* Sender);
  void frm2_clbOptionenClickCheck(TObject* Sender);
  void frm2_imgOptionenClick(TObject* Sender);
  void frm2_grdDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm2_imgHilfeClick(TObject* Sender);
  void frm2_btnBeendenClick(TObject* Sender);
  void frm2_MenuDatei_BeendenClick(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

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
  void frm2_imgDBRefreshClick(TObject* Sender);
  void frm2_imgDBStartClick(TObject* Sender);
  void frm2_imgDBZurueckClick(TObject* Sender);
  void frm2_imgDBVorClick(TObject* Sender);
  void frm2_imgDBEndeClick(TObject* Sender);
  void frm2_imgZWKopierenClick(TObject* Sender);
  void frm2_imgZWEinfuegenClick(TObject* Sender);
  void frm2_imgZWClipboardClick(TObject* Sender);
  void frm2_imgSchereClick(TObject* Sender);
  void frm2_imgZubehoerClick(TObject* Sender);
  void frm2_imgExportClick(TObject* Sender);
  void frm2_imgSQLClick(TObject* Sender);

  // The choice file of a field for the shown record kind: "Auswahltext_Auftrag_<n>.txt" (orders),
  // "Auswahltext_Zubehoer_<n>.txt" (accessories), else "Auswahltext_<n>.txt", in the
  // configuration folder.
  String Auswahldatei(int iInd) const;

 private:
  void Laden(int zeile);          // row label = zeile, then the record load
  void Zurueckschreiben(const char* handler);
  void Eingabe(bool offen);       // menus, navigation and grid while the input panel is open
  void AufruferFreigeben(bool an);
  bool oUebernommen = false;      // a value was taken over since the last record load (kind 7)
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
