#pragma once
// The database editor's record dialog TForm2: one row of the records tab's grid (any table) as a
// vertical field grid of name, value, type, size, position and field number; values are edited in
// an input panel and written back as a change of the row or as a new row; the row can be deleted,
// stepped through, copied to and pasted from the clipboard and exported.
//
// Built on the record dialog the programs share (app/objects/datensatzdialogbasis.h): controls, menu,
// opening, the record load with its index check, navigation, help, the clipboard viewer and closing
// come from there; this dialog has its own field grid, start, layout, drawing, clearing, options
// and leaving.
#include <functional>
#include <vector>

#include "app/objects/datensatzdialogbasis.h"

class TRichEdit;

namespace dbeditor {

class TForm2 : public DatensatzDialog {
 public:
  explicit TForm2(TComponent* AOwner);

  // --- State ----------------------------------------------------------------------------------
  // The source grid frm2_grdQuelle is the main window's records grid.
  String zFeldNamen, zFeldTypen, zFeldLaengen, zFeldNummern, zFeldIndex;
  // Options of [Datensatz] in kunde_db_editor.ini beside the shared ones (Index1 is the main
  // window's oIndex1).
  bool oAutoSicher = true, oMitAbfrage = false, oInfoZeigen = false;
  // The key value of the row as it was loaded: a change is written to that row.
  String zSchluessel;
  // The characters the key filter dropped from the open input, each once in the order typed.
  String zEntfernt;

  // --- Controls of its own ------------------------------------------------------------------------
  TMenuItem *frm2_MenuBearbeiten_Leeren, *frm2_MenuBearbeiten_Optionen, *frm2_MenuHilfe_Zwischenablage;
  TImage* frm2_imgWarnung;
  TLabel* frm2_lblWarnung;
  TButton* frm2_btnAendern;
  TButton* frm2_btnNeu;
  // Input panel.
  TPanel* frm2_panEingabe;
  TComboBox* frm2_cbP_Eingabe;
  TRichEdit* frm2_rtfP_Edit;
  TImage *frm2_imgP_OK, *frm2_imgP_Cancel, *frm2_imgP_Edit, *frm2_imgP_ZWKopieren, *frm2_imgP_ZWAnzeigen;
  TButton *frm2_btnP_OK, *frm2_btnP_Cancel;
  TLabel *frm2_lblP_Col, *frm2_lblP_Row, *frm2_lblP_Text;

  // --- Handlers ----------------------------------------------------------------------------------
  void FormResize(TObject* Sender) override;
  void frm2_tmrStartTimer(TObject* Sender) override;
  void frm2_btnAendernClick(TObject* Sender);
  void frm2_btnNeuClick(TObject* Sender);
  void frm2_imgDBLoeschenClick(TObject* Sender);
  void frm2_grdDatenSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm2_grdDatenGetEditText(TObject* Sender, int ACol, int ARow, String& Value);
  void frm2_grdDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State) override;
  void frm2_imgP_OKClick(TObject* Sender);
  void frm2_imgP_CancelClick(TObject* Sender);
  void frm2_imgP_EditClick(TObject* Sender);
  void frm2_cbP_EingabeKeyPress(TObject* Sender, char& Key);
  void frm2_imgP_ZWKopierenClick(TObject* Sender);
  void frm2_imgP_ZWAnzeigenClick(TObject* Sender);
  void frm2_imgZWKopierenClick(TObject* Sender);
  void frm2_imgZWEinfuegenClick(TObject* Sender);
  void frm2_imgExportClick(TObject* Sender);
  void frm2_imgSchereClick(TObject* Sender) override;
  void frm2_btnBeendenClick(TObject* Sender) override;

 protected:
  void Vorbereiten() override;
  TCustomForm* Aufrufer() override;
  int Zeilen() override;
  void Einsetzen(const String& satz) override;
  void Geladen() override;
  void ErsteZelleWaehlen() override;
  void EingabeAbbrechen() override { frm2_imgP_CancelClick(this); }
  String Einstellungsdatei() const override;
  std::vector<bool*> Optionen() override;
  void OptionenLesen(TIniFile& ini) override;
  void OptionenSchreiben(TIniFile& ini) override;

 private:
  void Eingabe(bool Offen);
  bool Index1() const;
  String Tabelle() const;
};

extern TForm2* Form2;

// Index1 of [Datensatz], the first-field protection the main window and the editor's record and
// field dialogs share, through the main window's row of its settings table: read into and written
// from the main window's flag.
void Index1Lesen(const TIniFile& ini);
void Index1Schreiben(TIniFile& ini);

// Leaving the record or field dialog by "&Beenden": with the close-refresh mark (Tag 99 of
// Beenden, set by a successful write) the main window is enabled and reads its page again
// (NeuLesen) first; the mark is cleared in any case, then the dialog closes.
void Verlassen(TForm* Dialog, TButton* Beenden, const std::function<void()>& NeuLesen);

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

}  // namespace dbeditor
