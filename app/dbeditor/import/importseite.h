#pragma once
// The main window's page "In DB importieren": the import source and its mapping row, the folder
// or single file chosen, the file list, the options, the single-file panel, the status log and its
// tools, and the import run that calls the single-file import or the importers of older products.
// The page is built on the main window's tab and works on the main window it is given.
#include "platform/vcl/core/types.h"

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TEdit;
class TFileListBox;
class TImage;
class TLabel;
class TObject;
class TOpenDialog;
class TPanel;
class TProgressBar;

namespace dbeditor {

class TForm1;

class ImportSeite {
 public:
  // Builds the page's controls on the main window's import tab (owned by the window, found by name).
  explicit ImportSeite(TForm1& Fenster);

  // The page's width and height after a resize.
  void Groesse(int W, int H);

  TComboBox *frm1_cb4_Software, *frm1_cb4_Daten;
  TEdit* frm1_ed4_DateiOrdner;
  TImage *frm1_img4_Ordner, *frm1_img4_Warnung, *frm1_img1_FilesAkt, *frm1_img4_EditorD, *frm1_img4_ExportD,
      *frm1_img4_Editor, *frm1_img4_Export, *frm1_img4_Schere, *frm1_img4_Hilfe, *frm1_img4_Optionen,
      *frm1_img4_1_Vorschau;
  TButton *frm1_btn4_Importieren, *frm1_btn4_Dateien, *frm1_btn4_EineDatei;
  TCheckListBox* frm1_clb4_Optionen;
  TFileListBox* frm1_flb4_Dateien;
  TLabel *frm1_lbl4_Titel1, *frm1_lbl4_Titel2, *frm1_lbl4_Pfad, *frm1_lbl4_Ordner, *frm1_lbl4_Datei, *frm1_lbl4_Tabelle,
      *frm1_lbl4_Alle;
  TPanel *frm1_pan4_Status, *frm1_pan4_Info, *frm1_pan4_DateiImport;
  TProgressBar* frm1_pro4_Balken;
  // The single-file panel.
  TEdit *frm1_ed4_1_Datei, *frm1_ed4_1_Tabelle;
  TComboBox *frm1_cb4_1_Trennzeichen, *frm1_cb4_1_Spalten;
  TCheckBox *frm1_chk4_1_Titel, *frm1_chk4_1_Error;
  TButton *frm1_btn4_1_OK, *frm1_btn4_1_Cancel;
  TOpenDialog* frm1_dlgImport;

  // --- Handlers (the main window's, by the names of their controls) ---
  // The file list of the chosen folder and pattern.
  void frm1_btn4_DateienClick(TObject* Sender);
  // The single file (source "[einzelne Datei]") or the source's program folder.
  void frm1_img4_OrdnerClick(TObject* Sender);
  // The single-file import with the panel's parameters.
  void frm1_btn4_EineDateiClick(TObject* Sender);
  void frm1_btn4_1_OKClick(TObject* Sender);
  void frm1_btn4_1_CancelClick(TObject* Sender);
  void frm1_ed4_1_TabelleChange(TObject* Sender);
  void frm1_cb4_1_SpaltenKeyPress(TObject* Sender, char& Key);
  void frm1_img4_1_VorschauClick(TObject* Sender);
  // Tag 99: the stored flags shown (program start); else the checks stored into the flags.
  void frm1_clb4_OptionenClickCheck(TObject* Sender);
  void frm1_img4_OptionenClick(TObject* Sender);
  void frm1_ed4_DateiOrdnerChange(TObject* Sender);
  void frm1_ed4_DateiOrdnerClick(TObject* Sender);
  void frm1_img4_WarnungClick(TObject* Sender);
  void frm1_img4_EditorDClick(TObject* Sender);
  void frm1_img4_ExportDClick(TObject* Sender);
  void frm1_img4_ExportClick(TObject* Sender);
  void frm1_img4_EditorClick(TObject* Sender);
  void frm1_img4_SchereClick(TObject* Sender);
  void frm1_img4_HilfeClick(TObject* Sender);
  // The source change: its rows into the mapping list and the data list, its program folder.
  void frm1_cb4_SoftwareChange(TObject* Sender);
  // The row change: its folder and pattern, the file list.
  void frm1_cb4_DatenChange(TObject* Sender);
  // The import run over the chosen row, or over every row after "[alle Daten]".
  void frm1_btn4_ImportierenClick(TObject* Sender);

 private:
  void StatusLogSichern(const String& Datei);
  void DateiWahlSperren(bool Gesperrt);
  TForm1& f_;
};

}  // namespace dbeditor
