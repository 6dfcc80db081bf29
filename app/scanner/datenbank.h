#pragma once
// The scanner's link to the tenant database: the database panel of the main window (connect image
// and buttons, status log, table list, its images and options) and the handlers of the database
// menu. The connection itself is the foundation's database layer (app/foundation/datenbank/datenbank.h),
// which reaches these controls through the program window's ConnectControls.
//
// The connect handler reads kunde_db_editor.ini (Kunde folder) each time, logs the settings without
// the password, toggles the connection and shows the state in status bar panel 5 ("0" connected,
// "1" not) and in the panel's colours. A failed connect starts the database editor once per run.
#include <vector>

#include "platform/vcl/core/types.h"

class TButton;
class TCheckListBox;
class TEdit;
class TImage;
class TLabel;
class TListBox;
class TObject;

namespace scanner {

class TForm1;

// The database editor's program name beside the scanner.
inline constexpr const char* kDBEditor = "Ternwick_DB_Editor";
// The table the SQL search opens for a page of the main window's tab control.
String SQLSucheTabelle(int Seite);

class DatenbankFlaeche {
 public:
  // Builds the controls on the main window's database panel (folded) and moves the status log onto it.
  explicit DatenbankFlaeche(TForm1& Fenster);

  void frm1_btn1_dbConnectClick(TObject* Sender);
  void frm1_btn2_dbConnectClick(TObject* Sender);
  void frm1_MenuDB_DBResetClick();
  void frm1_MenuDB_StatusClick();
  void frm1_MenuDB_KonfigClick();
  void frm1_MenuDB_SQLSucheClick();
  void frm1_imgDBEinblendenClick();
  void frm1_imgDBLoeschClick();
  void frm1_imgDBSichernClick();
  void frm1_imgDB_OptionenClick();
  void frm1_chkDB_OptsClickCheck();
  void frm1_lb2_TabellenDblClick();

  TButton *frm1_btn1_dbConnect, *frm1_btn2_dbConnect;
  TImage *frm1_img2_Connect, *frm1_img2_DBReset, *frm1_img2_DBStatus, *frm1_imgDB_Status, *frm1_imgDBEditor,
      *frm1_imgDBEinblenden, *frm1_imgDBLoesch, *frm1_imgDBSichern, *frm1_imgDB_Optionen;
  TCheckListBox* frm1_chkDB_Opts;
  TEdit* frm1_ed3_DBName;
  TListBox* frm1_lb2_Tabellen;
  TLabel* frm1_lbl2_Tabellen;
  // Set by the first failed connect of the run: the database editor started on that path.
  bool zEditorGestartet = false;

 private:
  void EditorStarten(std::vector<String> Argumente);
  TForm1& f_;
};

}  // namespace scanner
