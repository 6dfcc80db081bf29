#pragma once
// The database editor's record dialog TForm2: one row of the records tab's grid (any table) as a
// vertical field grid of name, value, type, size, position and field number; values are edited in
// an input panel and written back as a change of the row or as a new row; the row can be deleted,
// stepped through, copied to and pasted from the clipboard and exported.
#include <vector>

#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TRichEdit;

namespace dbeditor {

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* AOwner);

  // --- State ----------------------------------------------------------------------------------
  TStringGrid* grdQuelle = nullptr;  // the main window's records grid (not owned)
  String zFeldNamen, zFeldTypen, zFeldLaengen, zFeldNummern, zFeldIndex;
  // Options of [Datensatz] in kunde_db_editor.ini (Index1 is the main window's oIndex1).
  bool oRahmenS = true, oRahmenZ = false, oZeileOdd = true, oZeileTop = true, oAutoEnde = false,
       oAutoSicher = true, oMitAbfrage = false, oInfoZeigen = false;
  int iStartX = 5, iStartY = 5, iStartB = 700, iStartH = 500;
  // The key value of the row as it was loaded: a change is written to that row.
  String zSchluessel;

  // --- Controls --------------------------------------------------------------------------------
  TMainMenu* frm2_MainMenu;
  TMenuItem *frm2_MenuDatei, *frm2_MenuDatei_Beenden;
  TMenuItem *frm2_MenuBearbeiten, *frm2_MenuBearbeiten_Neu, *frm2_MenuBearbeiten_Eintragen,
      *frm2_MenuBearbeiten_Loeschen, *frm2_MenuBearbeiten_Refresh, *frm2_MenuBearbeiten_Leeren,
      *frm2_MenuBearbeiten_Optionen;
  TMenuItem *frm2_MenuNavigation, *frm2_MenuNavigation_Erster, *frm2_MenuNavigation_Zurueck,
      *frm2_MenuNavigation_Vor, *frm2_MenuNavigation_Letzter;
  TMenuItem *frm2_MenuHilfe, *frm2_MenuHilfe_Online, *frm2_MenuHilfe_Zwischenablage;
  TLabel* frm2_lblTitel;
  TLabel* frm2_lblIndex;
  TLabel* frm2_lblRow;
  TPanel* frm2_panNavi;
  TImage *frm2_imgDBStart, *frm2_imgDBZurueck, *frm2_imgDBLoeschen, *frm2_imgDBRefresh, *frm2_imgDBAendern,
      *frm2_imgDBVor, *frm2_imgDBEnde;
  TImage *frm2_imgHilfe, *frm2_imgOptionen, *frm2_imgExport, *frm2_imgZWKopieren, *frm2_imgZWEinfuegen,
      *frm2_imgZWClipboard, *frm2_imgSchere;
  TImage* frm2_imgWarnung;
  TLabel* frm2_lblWarnung;
  TStringGrid* frm2_grdDaten;
  TButton* frm2_btnAendern;
  TButton* frm2_btnNeu;
  TButton* frm2_btnBeenden;
  TButton* frm2_btnAktuell;
  TCheckListBox* frm2_clbOptionen;
  TTimer* frm2_tmrStart;
  // Input panel.
  TPanel* frm2_panEingabe;
  TComboBox* frm2_cbP_Eingabe;
  TRichEdit* frm2_rtfP_Edit;
  TImage *frm2_imgP_OK, *frm2_imgP_Cancel, *frm2_imgP_Edit, *frm2_imgP_ZWKopieren, *frm2_imgP_ZWAnzeigen;
  TButton *frm2_btnP_OK, *frm2_btnP_Cancel;
  TLabel *frm2_lblP_Col, *frm2_lblP_Row, *frm2_lblP_Text;

  // --- Handlers ----------------------------------------------------------------------------------
  void FormShow(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void frm2_tmrStartTimer(TObject* Sender);
  void frm2_btnAktuellClick(TObject* Sender);
  void frm2_btnAendernClick(TObject* Sender);
  void frm2_btnNeuClick(TObject* Sender);
  void frm2_imgDBLoeschenClick(TObject* Sender);
  void frm2_grdDatenSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm2_grdDatenGetEditText(TObject* Sender, int ACol, int ARow, String& Value);
  void frm2_grdDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm2_imgP_OKClick(TObject* Sender);
  void frm2_imgP_CancelClick(TObject* Sender);
  void frm2_imgP_EditClick(TObject* Sender);
  void frm2_cbP_EingabeKeyPress(TObject* Sender, char& Key);
  void frm2_imgP_ZWKopierenClick(TObject* Sender);
  void frm2_imgP_ZWAnzeigenClick(TObject* Sender);
  void frm2_imgZWKopierenClick(TObject* Sender);
  void frm2_imgZWEinfuegenClick(TObject* Sender);
  void frm2_imgExportClick(TObject* Sender);
  void frm2_clbOptionenClickCheck(TObject* Sender);
  void frm2_btnBeendenClick(TObject* Sender);
  // Navigation, refresh, clearing, options, help and clipboard viewer.
  void frm2_imgDBStartClick(TObject* Sender);
  void frm2_imgDBZurueckClick(TObject* Sender);
  void frm2_imgDBVorClick(TObject* Sender);
  void frm2_imgDBEndeClick(TObject* Sender);
  void frm2_imgDBRefreshClick(TObject* Sender);
  void frm2_imgSchereClick(TObject* Sender);
  void frm2_imgOptionenClick(TObject* Sender);
  void frm2_imgHilfeClick(TObject* Sender);
  void frm2_imgZWClipboardClick(TObject* Sender);

 private:
  void Laden(int Zeile);
  void Eingabe(bool Offen);
  bool Index1() const;
  String Tabelle() const;
};

extern TForm2* Form2;

// The statements of the record dialog, built from the field rows (name, value) from the first
// written row on: an UPDATE of the row whose key column holds the key value (one row), an INSERT of
// every field, or a DELETE of that row. Names are quoted, values escaped literals (Literal).
struct Feld {
  String Name, Wert;
};
String AenderungSQL(const String& Tabelle, const std::vector<Feld>& Felder, const Feld& Schluessel,
                    String (*Literal)(const String&));
String NeuSQL(const String& Tabelle, const std::vector<Feld>& Felder, String (*Literal)(const String&));
String LoeschenSQL(const String& Tabelle, const Feld& Schluessel, String (*Literal)(const String&));

// The field grid as clipboard text: per row "|" + each cell + "|", each row ended by a CR; and
// back: the lines of such a text into the grid's cells (trimmed), as many as the grid has rows.
String GridAlsText(TStringGrid* Grid);
void TextInsGrid(const String& Text, TStringGrid* Grid);

}  // namespace dbeditor
