#pragma once
// The Tables page of the database editor: creating and dropping databases and tables, emptying,
// renaming, the standard collation and converting a table's character columns to it. Names are
// checked and always quoted in backticks; the collation is one of the five listed.
#include "platform/vcl/core/types.h"

class TButton;
class TComboBox;
class TEdit;
class TImage;
class TObject;
class TRichEdit;

namespace dbeditor {

// The collations offered (sorted).
inline constexpr const char* kKollationen[] = {"latin1_bin", "latin1_general_ci", "latin1_general_cs",
                                               "latin1_german1_ci", "latin1_german2_ci"};

// A database or table name the server takes: 1 to 64 characters, no NUL byte, no blank at its end.
bool NameZulaessig(const String& Name);
// True for one of the listed collations.
bool KollationZulaessig(const String& Kollation);

// The statements of the page (names quoted, inner backticks doubled).
String SqlDatenbankNeu(const String& Name);
String SqlDatenbankLoeschen(const String& Name);
String SqlTabelleNeu(const String& Name, const String& Kollation);
String SqlTabelleLeeren(const String& Name);
String SqlTabelleLoeschen(const String& Name);
String SqlTabelleUmbenennen(const String& Datenbank, const String& Alt, const String& Neu);
// The change of one character column to the collation, keeping its type, NULL rule and default
// (Default: the escaped literal, or "" for none).
String SqlSpalteKonvertieren(const String& Tabelle, const String& Spalte, const String& Typ, bool Null,
                             const String& Default, const String& Kollation);

class TForm1;

class TabellenSeite {
 public:
  // Builds the page's controls on the main window's tab (owned by the window, found by name).
  explicit TabellenSeite(TForm1& Fenster);

  TEdit* frm1_ed3_DBName;
  TButton *frm1_btn3_DBAnlegen, *frm1_btn3_DBLoesch, *frm1_btn3_TabelleNeu, *frm1_btn3_TabelleLoe,
      *frm1_btn3_TabelleLeer, *frm1_btn3_TabelleName, *frm1_btn3_Kollation, *frm1_btnKonvert;
  TComboBox *frm1_cb3_TabelleName, *frm1_cb3_Kollation;
  TEdit* frm1_ed3_TabelleName;
  TRichEdit* frm1_rtf3_Status;
  TImage *frm1_img3_DBAnlegen{}, *frm1_img3_DBLoesch{}, *frm1_img3_NeuTabelle{}, *frm1_img3_SchereTabNeu{},
      *frm1_img3_SchereTabAkt{}, *frm1_img3_Export{}, *frm1_img3_Schere{}, *frm1_img3_Hilfe{};
  // The page's table chooser and database name after a connect or disconnect.
  void TabellenAuffuellen();
  void frm1_ed3_DBNameChange(TObject* Sender);
  void frm1_cb3_TabelleNameChange(TObject* Sender);
  void frm1_ed3_TabelleNameChange(TObject* Sender);
  void frm1_btn3_DBAnlegenClick(TObject* Sender);
  void frm1_btn3_DBLoeschClick(TObject* Sender);
  void frm1_img3_NeuTabelleClick(TObject* Sender);
  // Tag 1 with the table in the hint: an importer's request (import page's log).
  void frm1_btn3_TabelleLeerClick(TObject* Sender);
  void frm1_btn3_TabelleLoeClick(TObject* Sender);
  void frm1_btn3_TabelleNameClick(TObject* Sender);
  void frm1_btnKonvertClick(TObject* Sender);
  // The page's log: saved as rich text into the Temp folder and shown, cleared; the page's help.
  void frm1_img3_ExportClick(TObject* Sender);
  void frm1_img3_SchereClick(TObject* Sender);
  void frm1_img3_HilfeClick(TObject* Sender);
  // Puts "<neuer Name>" back into the new-name edit.
  void frm1_img3_SchereTabAktClick(TObject* Sender);

 private:
  TForm1& f_;
};

}  // namespace dbeditor
