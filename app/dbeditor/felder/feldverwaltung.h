#pragma once
// The database editor's field administration dialog TForm5: one field of the table listed on the
// Fields page as a list of properties (name, type, length, read-only index data, collation, MIME
// type, auto increment, NULL), stepped through the table's fields; the properties are edited in an
// input panel, copied to and pasted from the clipboard, and the field is changed, inserted (first,
// after a chosen field, last), dropped, or given an index, a unique key or the primary key.
#include <vector>

#include "app/foundation/kit/kit.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;

namespace dbeditor {

struct Spalte;

class TForm5 : public TForm {
 public:
  explicit TForm5(TComponent* AOwner);

  // --- State ----------------------------------------------------------------------------------
  TStringGrid* grdQuelle = nullptr;  // the main window's field grid (not owned)
  // [FieldVerw] of kunde_db_editor.ini (Index1 of [Datensatz] is the main window's oIndex1).
  kit::Gitterstil oStil;  // RahmenS, RahmenZ, ZeileOdd
  bool oZeileTop = true, oAutoEnde = false;
  int iStartX = 5, iStartY = 5, iStartB = 700, iStartH = 500;

  // --- Controls --------------------------------------------------------------------------------
  TMainMenu* frm5_MainMenu;
  TMenuItem *frm5_MenuDatei, *frm5_MenuDatei_Beenden;
  TMenuItem *frm5_MenuBearbeiten, *frm5_MenuBearbeiten_NeuHinten, *frm5_MenuBearbeiten_NeuVorne,
      *frm5_MenuBearbeiten_Eintragen, *frm5_MenuBearbeiten_Loeschen, *frm5_MenuBearbeiten_Refresh;
  TMenuItem *frm5_MenuNavigation, *frm5_MenuNavigation_Erstes, *frm5_MenuNavigation_Zurueck, *frm5_MenuNavigation_Vor,
      *frm5_MenuNavigation_Letztes;
  TMenuItem *frm5_MenuHilfe, *frm5_MenuHilfe_Online, *frm5_MenuPseudo;
  TPopupMenu* frm5_popFields;
  TLabel *frm5_lblTitel, *frm5_lblIndex, *frm5_lblRow, *frm5_lblOriginal, *frm5_lblPopField, *frm5_lblWarnung;
  TPanel* frm5_panNavi;
  TImage *frm5_imgFeldStart, *frm5_imgFeldZurueck, *frm5_imgFeldLoeschen, *frm5_imgFeldRefresh, *frm5_imgFeldOk,
      *frm5_imgFeldVor, *frm5_imgFeldEnde;
  TImage* frm5_imgSchloss;
  TImage *frm5_imgOptionen, *frm5_imgExport, *frm5_imgZWKopieren, *frm5_imgZWEinfuegen, *frm5_imgZWClipboard,
      *frm5_imgSchere, *frm5_imgHilfe;
  TImage* frm5_imgWarnung;
  TStringGrid* frm5_grdDaten;
  TButton *frm5_btnAktuell, *frm5_btnAendern, *frm5_btnNeuVorne, *frm5_btnNeuMitte, *frm5_btnNeuHinten,
      *frm5_btnPrimary, *frm5_btnUnique, *frm5_btnIndex, *frm5_btnBeenden;
  TCheckListBox* frm5_clbOptionen;
  TTimer* frm5_tmrStart;
  TStatusBar* frm5_stbStatus;
  // Input panel.
  TPanel* frm5_panEingabe;
  TComboBox* frm5_cbP_Eingabe;
  TImage *frm5_imgP_OK, *frm5_imgP_Cancel;
  TButton *frm5_btnP_OK, *frm5_btnP_Cancel;
  TLabel *frm5_lblP_Col, *frm5_lblP_Row, *frm5_lblP_Text;

  // --- Handlers (feldverwaltung.cpp) -----------------------------------------------------------
  void FormShow(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void frm5_tmrStartTimer(TObject* Sender);
  void frm5_btnAktuellClick(TObject* Sender);
  void frm5_imgFeldStartClick(TObject* Sender);
  void frm5_imgFeldZurueckClick(TObject* Sender);
  void frm5_imgFeldVorClick(TObject* Sender);
  void frm5_imgFeldEndeClick(TObject* Sender);
  void frm5_imgFeldRefreshClick(TObject* Sender);
  void frm5_imgOptionenClick(TObject* Sender);
  // Tag 1: the flags into the list; tag 0: the ticks into the flags. Loads the field afterwards.
  void frm5_clbOptionenClickCheck(TObject* Sender);
  void frm5_imgExportClick(TObject* Sender);
  void frm5_imgHilfeClick(TObject* Sender);
  void frm5_grdDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  // Tag 99: the field list of the main window is read again.
  void frm5_btnBeendenClick(TObject* Sender);

  // --- Statements (feldbefehle.cpp) --------------------------------------------------------------
  // Task and position of the next enter-field run: tag of frm5_btnAendern (0 change, 1 insert) and of
  // frm5_imgFeldOk (0 last, 1 first, 2 after the field of frm5_lblPopField).
  void frm5_btnAendernClick(TObject* Sender);
  void frm5_btnNeuHintenClick(TObject* Sender);
  void frm5_btnNeuVorneClick(TObject* Sender);
  void frm5_btnNeuMitteClick(TObject* Sender);
  void frm5_btnPopFieldClick(TObject* Sender);
  void frm5_imgFeldOkClick(TObject* Sender);
  void frm5_imgFeldLoeschenClick(TObject* Sender);
  void frm5_btnPrimaryClick(TObject* Sender);
  void frm5_btnUniqueClick(TObject* Sender);
  void frm5_btnIndexClick(TObject* Sender);

  // --- Input and clipboard (feldeingabe.cpp) -----------------------------------------------------
  void frm5_grdDatenSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm5_grdDatenGetEditText(TObject* Sender, int ACol, int ARow, String& Value);
  void frm5_cbP_EingabeKeyPress(TObject* Sender, char& Key);
  void frm5_imgP_OKClick(TObject* Sender);
  void frm5_imgP_CancelClick(TObject* Sender);
  void frm5_imgSchereClick(TObject* Sender);
  void frm5_imgZWKopierenClick(TObject* Sender);
  void frm5_imgZWEinfuegenClick(TObject* Sender);
  void frm5_imgZWClipboardClick(TObject* Sender);

  // Whether the shown field is the protected first field (feldverwaltung.cpp).
  bool Geschuetzt() const;

 private:
  void Laden(int Feld);
  void Eingabe(bool Offen);
  // After a successful statement: change and insert off, the close-refresh mark, auto end.
  void NachErfolg();
  // A key on the shown field (0 index, 1 unique, 2 primary key).
  void Schluessel(int Art);
  String Tabelle() const;
};

extern TForm5* Form5;

// ---- Column definitions and statements --------------------------------------------------------

// The properties of the dialog a statement is built from (the value rows of the property grid).
struct FeldWerte {
  String Name, Typ, Laenge, Kollation, AutoInc, Null;
};

// The SQL type of a type row ("STRING" with its length as VARCHAR(n), "MEMO" or empty as TEXT,
// "INTEGER" as INT ..., compared without regard to case); empty for a type the dialog does not know.
// Zeichen: the type takes a character set; Ganzzahl: an integer type.
struct SqlTyp {
  String Typ;
  bool Zeichen = false, Ganzzahl = false;
};
SqlTyp TypAusZeile(const String& Typ, const String& Laenge);
// The type of a listed column as the server gives it ("int(11)", "varchar(40)" ...).
SqlTyp TypDerSpalte(const Spalte& Spalte);

// The column definition: type, the character set and collation for a character type, NULL rule
// (NULL for "NULL", "1", "-1", else NOT NULL) and AUTO_INCREMENT (for "1" or "-1", integer types only).
String SpaltenDefinition(const SqlTyp& Typ, const String& Zeichensatz, const String& Kollation, const FeldWerte& W);

// The statements; every name in backticks. Nach: the insert's position (0 last, 1 first, 2 after Feld).
String SqlFeldAendern(const String& Tabelle, const String& Alt, const String& Name, const String& Definition);
String SqlFeldNeu(const String& Tabelle, const String& Name, const String& Definition, int Nach, const String& Feld);
String SqlFeldLoeschen(const String& Tabelle, const String& Name);
// Art 0 index, 1 unique, 2 primary key (the existing one dropped in the same statement when there is one).
String SqlFeldSchluessel(const String& Tabelle, const String& Name, int Art, bool PrimaerDa);

// The property list as clipboard text: per grid row "|" + title + "|" + value + "|", each ended by a CR.
String EigenschaftenAlsText(TStringGrid* Grid);

// The key filter of the input panel for row `Zeile`, with the text in the type cell and the
// characters refused in field names (empty: the SonderAscii setting): the character, or 0.
char FeldFilter(int Zeile, char Zeichen, const String& TypZelle, const String& FieldAscii);
// A text passed through that filter character by character.
String FeldGefiltert(int Zeile, const String& Text, const String& TypZelle, const String& FieldAscii);
// The choice list of a property row as a pipe record ("" for the rows without one); Kollationen:
// the collations of the main window's list.
String Auswahlliste(int Zeile, TStrings* Kollationen);
// Whether the row is taken from the list only (type, MIME type, auto increment, NULL).
bool NurAuswahl(int Zeile);

}  // namespace dbeditor
