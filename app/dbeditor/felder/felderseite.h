#pragma once
// The Fields page of the database editor: the fields of one table listed from its column
// description (type, sizes, index data, collation, null flag), the table's rows put into the order
// of one field in the database, and the hand-over of the marked field to the field administration.
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/grids.h"

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TImage;
class TLabel;
class TObject;
class TPanel;
class TStringGrid;

namespace dbeditor {

// The title record of the field grid (its top-left cell) and the grid's column widths.
inline constexpr const char* kFelderTitel =
    "|Nr.|Bezeichnung|Feld Typ|Feld Len.|Feld Index|Feld No.|IsIndex?|Größe|Kollation|MIME-Typ|Auto_Increment|NULL||";
inline constexpr int kFelderBreiten[12] = {40, 200, 70, 70, 70, 70, 60, 50, 100, 0, 90, 40};

// One column of a table as the server lists it (SHOW FULL COLUMNS): its name, type, collation
// (empty for a column without characters), NULL rule ("YES"/"NO"), key and extra.
struct Spalte {
  String Name, Typ, Kollation, Null, Schluessel, Extra;
};
// The columns of a table of the current database in their order; false when they cannot be read
// (the table reader has reported why).
bool SpaltenLesen(const String& Tabelle, std::vector<Spalte>& Spalten);

// The field record of field r (from 1) out of the eight column-description records (names, types,
// data sizes, numbers, indexes, is-index flags, sizes, null flags) and the field's collation.
String FeldSatz(const String (&Saetze)[8], int r, const String& Kollation);

// The statement that puts the stored rows of a table into the order of a field (names quoted).
String SqlTabelleSortieren(const String& Tabelle, const String& Feld, bool Absteigend);

class TForm1;

class FelderSeite {
 public:
  // Builds the page's controls on the main window's tab (owned by the window, found by name).
  explicit FelderSeite(TForm1& Fenster);

  TComboBox *frm1_cb7_Tabelle, *frm1_cb7_Sortieren;
  TButton *frm1_btn7_Aktuell, *frm1_btn7_SortierenAZ, *frm1_btn7_SortierenZA;
  TCheckBox* frm1_chk7_Sortiert;
  TLabel *frm1_lbl7_Tabelle, *frm1_lbl7_Titel15;
  TStringGrid* frm1_grd7_Fields;
  TCheckListBox* frm1_clb7_Optionen;
  TImage *frm1_img7_Optionen, *frm1_img7_Bearbeiten, *frm1_img7_Markierten, *frm1_img7_ListeEnde, *frm1_img7_Editor,
      *frm1_img7_Export, *frm1_img7_Schere, *frm1_img7_Hilfe;
  TPanel* frm1_pan7_Info;
  // The column description records of the last reading (names, types, data sizes, numbers,
  // indexes, is-index flags, sizes, null flags) and its field count.
  String zFelderSaetze[8];
  int iFelderAnzahl = 0;
  // The page's table chooser after a connect or disconnect.
  void FelderAuffuellen();
  void frm1_btn7_AktuellClick(TObject* Sender);
  // Tag 1 on frm1_btn7_SortierenAZ: descending.
  void frm1_btn7_SortierenAZClick(TObject* Sender);
  void frm1_btn7_SortierenZAClick(TObject* Sender);
  void frm1_chk7_SortiertClick(TObject* Sender);
  void frm1_img7_OptionenClick(TObject* Sender);
  // Tag 99: the stored flags into the list (program start).
  void frm1_clb7_OptionenClickCheck(TObject* Sender);
  // Opens the field administration dialog on the marked field.
  void frm1_img7_BearbeitenClick(TObject* Sender);
  void frm1_grd7_FieldsDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_img7_SchereClick(TObject* Sender);

 private:
  TForm1& f_;
};

}  // namespace dbeditor
