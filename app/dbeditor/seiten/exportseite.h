#pragma once
// The main window's page "Aus DB exportieren": a table or one SELECT typed into the mask read
// (read-only) into the status display as a names line and one line per record, joined by the
// export separator; "Exportieren" writes those lines into "Export.txt" of the temporary folder and
// opens it with the export program. The page is built on the main window's tab and works on the
// main window it is given.
#include "platform/vcl/core/types.h"

class TButton;
class TCheckListBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TObject;
class TPanel;
class TRichEdit;
class TStrings;

namespace dbeditor {

class TForm1;

// The lines of the display that "Exportieren" writes, as they go into the file: a line whose text
// after its leading blanks and tabs begins with "Fields " or "Index " and holds the separator
// (Trenner: the export separator, "TAB" for the tab character). Its tabs are removed unless the
// separator is the tab; with ImmerTab every separator becomes a tab; 143 and 144 become CR and LF.
void ExportZeilen(const TStrings& Anzeige, const String& Trenner, bool ImmerTab, TStrings& Zeilen);

class ExportSeite {
 public:
  explicit ExportSeite(TForm1& Fenster);
  void Groesse(int W, int H);

  TComboBox *frm1_cb5_Tabelle, *frm1_cb5_Trenner;
  TButton *frm1_btn5_Standard, *frm1_btn5_Export;
  TEdit* frm1_ed5_Maske;
  TLabel *frm1_lbl5_Warnung, *frm1_lbl5_Sonderzeichen, *frm1_lbl5_Titel5;
  TImage *frm1_img5_Sonderzeichen, *frm1_img5_Information, *frm1_img5_Optionen, *frm1_img5_Warnung, *frm1_img5_Sichern,
      *frm1_img5_Editor, *frm1_img5_Export, *frm1_img5_Schere, *frm1_img5_Hilfe;
  TCheckListBox* frm1_clb5_Optionen;
  TRichEdit* frm1_rtf5_Status;
  TPanel* frm1_pan5_Info;

  void frm1_cb5_TabelleChange(TObject* Sender);
  void frm1_btn5_StandardClick(TObject* Sender);
  void frm1_cb5_TrennerChange(TObject* Sender);
  // Reads the statement into the display.
  void frm1_btn5_ExportClick(TObject* Sender);
  void frm1_img5_OptionenClick(TObject* Sender);
  // Tag 99: the stored flags shown (program start); else the checks stored into the flags.
  void frm1_clb5_OptionenClickCheck(TObject* Sender);
  void frm1_img5_WarnungClick(TObject* Sender);
  void frm1_img5_InformationClick(TObject* Sender);
  // Writes "Export.txt" and opens it with the export program.
  void frm1_img5_ExportClick(TObject* Sender);
  void frm1_img5_EditorClick(TObject* Sender);
  void frm1_img5_SichernClick(TObject* Sender);
  // Clears the display.
  void frm1_img5_SchereClick(TObject* Sender);
  void frm1_img5_HilfeClick(TObject* Sender);

 private:
  TForm1& f_;
};

}  // namespace dbeditor
