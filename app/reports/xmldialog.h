#pragma once
// The XML export and import dialog "XML - Export / Import": exports one of eight lists or records
// of the main window as an XML file into a chosen folder, and imports devices from such a file.
#include "app/reports/berichtzustand.h"
#include "platform/vcl/forms/vcl.h"

class TPageControl;
class TTabSheet;
class TCustomTabControl;
class TRichEdit;
class TStatusBar;
class TComboBox;

namespace velorin6 {

class TForm10 : public TForm {
 public:
  explicit TForm10(TComponent* AOwner);

  TPageControl* frm10_tabAuswahl;
  TTabSheet *frm10_tabExport, *frm10_tabImport;
  // Export page.
  TLabel *frm10_lbl1_Auswahl, *frm10_lbl1_Ziel, *frm10_lbl1_Optionen, *frm10_lbl1_Encoding;
  TComboBox* frm10_cb1_Auswahl;
  TEdit* frm10_ed1_Zielordner;
  TImage* frm10_img1_Ordner;
  TButton *frm10_btn1_Ordner, *frm10_btn1_Standard;
  TComboBox* frm10_cb1_Encoding;
  TCheckBox *frm10_chk1_CData, *frm10_chk1_Sonderzeichen, *frm10_chk1_Explorer, *frm10_chk1_ShowFile;
  TButton *frm10_btn1_Export, *frm10_btn1_Aktuell;
  TLabel *frm10_lbl1_Info, *frm10_lbl1_Microsoft;
  TImage* frm10_img1_Hilfe;
  // Import page.
  TLabel *frm10_lbl2_Datei, *frm10_lbl2_Optionen, *frm10_lbl2_Info1;
  TEdit* frm10_ed2_Datei;
  TImage *frm10_img2_Datei, *frm10_img2_Ordner, *frm10_img2_EditTXT, *frm10_img2_EditXML, *frm10_img2_Hilfe;
  TCheckBox *frm10_chk2_Vorhanden, *frm10_chk2_Abfrage, *frm10_chk2_Meldungen;
  TButton *frm10_btn2_Import, *frm10_btn2_ImportG, *frm10_btn2_ImportS;
  TPanel* frm10_pan2_Info;
  TRichEdit* frm10_rtf2_Info;
  // Both pages.
  TButton* frm10_btnBeenden;
  TStatusBar* frm10_stbStatus;
  TTimer* frm10_tmrStart;
  TOpenDialog* frm10_dlgEinladen;

  // Options and the hand-over between the import's reader and its record steps.
  XMLDialogZustand z;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm10_tmrStartTimer(TObject* Sender);
  void frm10_btn1_AktuellClick(TObject* Sender);
  void frm10_btn1_ExportClick(TObject* Sender);
  void frm10_img1_OrdnerClick(TObject* Sender);
  void frm10_btn1_OrdnerClick(TObject* Sender);
  void frm10_btn1_StandardClick(TObject* Sender);
  void frm10_ed1_ZielordnerChange(TObject* Sender);
  void frm10_chk1_ExplorerClick(TObject* Sender);
  void frm10_chk1_ShowFileClick(TObject* Sender);
  void frm10_cb1_AuswahlChange(TObject* Sender);
  void frm10_cb1_AuswahlDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm10_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm10_img2_DateiClick(TObject* Sender);
  void frm10_img2_EditTXTClick(TObject* Sender);
  void frm10_img2_EditXMLClick(TObject* Sender);
  void frm10_img2_OrdnerClick(TObject* Sender);
  void frm10_img1_HilfeClick(TObject* Sender);
  void frm10_img2_HilfeClick(TObject* Sender);
  void frm10_btn2_ImportClick(TObject* Sender);
  void frm10_btn2_ImportGClick(TObject* Sender);
  void frm10_btn2_ImportSClick(TObject* Sender);
  void frm10_btnBeendenClick(TObject* Sender);
};

extern TForm10* Form10;
}  // namespace velorin6

// Opens the dialog (not modal) on page Seite (0 "Export", 1 "Import") from the main window's command.
void XMLDialogOeffnen(int Seite);
