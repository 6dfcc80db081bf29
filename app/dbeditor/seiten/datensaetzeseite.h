#pragma once
// The Records page of the database editor: the rows of a table, or of one SELECT typed into the
// mask, in the main window's owner-drawn list of row records, sorted by a header click, searched,
// exported, and handed to the record dialog and the search dialog.
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/grids.h"

class TButton;
class TCheckListBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TObject;

namespace dbeditor {

class TForm1;

class DatensaetzeSeite {
 public:
  // Builds the page's controls on the main window's tab (owned by the window, found by name).
  explicit DatensaetzeSeite(TForm1& Fenster);

  // The page's table list after a connect or disconnect: the tables of frm1_lb2_Tabellen, the first
  // one chosen.
  void DatensaetzeTabellen();
  int iInhaltSortSpalte = 0;  // 0: not sorted
  bool oInhaltAbsteigend = false;
  TComboBox* frm1_cb6_Tabelle;
  TButton *frm1_btn6_Standard, *frm1_btn6_Suchen;
  TEdit *frm1_ed6_Maske, *frm1_ed6_Suche;
  TLabel *frm1_lbl6_Warnung, *frm1_lbl6_Sonderzeichen, *frm1_lbl6_Titel5, *frm1_lbl6_Suche;
  TImage *frm1_img6_Sonderzeichen, *frm1_img6_Optionen, *frm1_img6_OptSuchen, *frm1_img6_Suchen, *frm1_img6_SQLSuche,
      *frm1_img6_Bearbeiten, *frm1_img6_Markierten, *frm1_img6_ListeEnde, *frm1_img6_Editor, *frm1_img6_Export,
      *frm1_img6_Schere, *frm1_img6_Hilfe;
  TCheckListBox *frm1_clb6_Optionen, *frm1_clb6_OptSuchen;
  void frm1_cb6_TabelleChange(TObject* Sender);
  void frm1_btn6_StandardClick(TObject* Sender);
  // Reads the records page's statement (one SELECT, read-only) into the field list and the grid.
  void frm1_btn6_AktuellClick(TObject* Sender);
  // Opens the record dialog on the marked row of the records grid.
  void frm1_img6_BearbeitenClick(TObject* Sender);
  void frm1_grd6_InhaltDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grd6_InhaltMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_grd6_InhaltDblClick(TObject* Sender);
  void frm1_img6_OptionenClick(TObject* Sender);
  void frm1_img6_OptSuchenClick(TObject* Sender);
  void frm1_clb6_OptionenClickCheck(TObject* Sender);
  void frm1_clb6_OptSuchenClickCheck(TObject* Sender);
  void frm1_ed6_SucheEnter(TObject* Sender);
  void frm1_btn6_SuchenClick(TObject* Sender);
  void frm1_img6_SuchenClick(TObject* Sender);
  void frm1_img6_SQLSucheClick(TObject* Sender);
  void frm1_img6_MarkiertenClick(TObject* Sender);
  void frm1_img6_ListeEndeClick(TObject* Sender);
  void frm1_img6_ExportClick(TObject* Sender);
  void frm1_img6_EditorClick(TObject* Sender);
  void frm1_img6_SchereClick(TObject* Sender);
  void frm1_img6_HilfeClick(TObject* Sender);

 private:
  TForm1& f_;
};

}  // namespace dbeditor
