#pragma once
// The template window "Templateverwaltung": page 0 writes template files for marked device fields
// and keeps named template sets, page 1 reads template files, the scanner's hand-over files and
// Advanced IP Scanner exports and imports them as devices, page 2 imports foreign TXT, CSV and DAT
// files in a column order the user arranges.
#include <map>
#include <vector>

#include "app/templates/vorlagedaten.h"
#include "app/templates/vorlageimport.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/vcl.h"

class TPageControl;
class TTabSheet;
class TCustomTabControl;
class TRichEdit;
class TStatusBar;
class TProgressBar;
class TCheckListBox;
class TListBox;
class TStringGrid;

namespace velorin6 {

class TForm5 : public TForm {
 public:
  explicit TForm5(TComponent* AOwner);

  TPageControl* frm5_tabAuswahl;
  TTabSheet *frm5_tabGeraetFile, *frm5_tabGeraetImport, *frm5_tabImport;
  // Page 0 "Gerätetemplate vorbereiten".
  TLabel *frm5_lbl1_Felder, *frm5_lbl1_5, *frm5_lbl1_Option1;
  TCheckListBox* frm5_clb1_Felder;
  TListBox* frm5_lb1_Auswahl;
  TImage *frm5_img1_FelderAlle, *frm5_img1_FelderAufheben, *frm5_img1_Sichern, *frm5_img1_Loeschen, *frm5_img1_Laden;
  TImage *frm5_img1_Ordner, *frm5_img1_Hilfe;
  TEdit* frm5_ed1_OrdnerZ;
  TCheckBox *frm5_chk1_Feldnamen, *frm5_chk1_Tabulator, *frm5_chk1_FileZeit, *frm5_chk1_FileOpen, *frm5_chk1_FileExport;
  TButton *frm5_btn1_ListeAkt, *frm5_btn1_Aktualisieren;
  // Page 1 "Gerätetemplate importieren".
  TLabel *frm5_lbl2_Datei, *frm5_lbl2_Anzahl, *frm5_lbl2_Geraet, *frm5_lbl2_MultiDatei;
  TEdit* frm5_ed2_Datei;
  TImage *frm5_img2_Auswahl, *frm5_img2_OrdnerTemplate, *frm5_img2_Hilfe, *frm5_img2_Editor, *frm5_img2_ExportR;
  TImage *frm5_img2_OptionScanN, *frm5_img2_OptionScanA, *frm5_img2_FelderAlle, *frm5_img2_FelderAufheben;
  TCheckListBox *frm5_chk2_OptsScanN, *frm5_chk2_OptsScanA, *frm5_clb2_Datei;
  TButton *frm5_btn2_Einlesen, *frm5_btn2_Import, *frm5_btn2_MultiDatei, *frm5_btn2_AdvancedIP;
  TRichEdit* frm5_rtf2_Status;
  TOpenDialog* frm5_dlgEinladen;
  // Page 2 "Fremddaten importieren".
  TLabel *frm5_lbl3_Datei, *frm5_lbl3_Anzahl, *frm5_lbl3_AktEinlesen, *frm5_lblK_iLast1, *frm5_lblK_iLast2;
  TEdit* frm5_ed3_Datei;
  TImage *frm5_img3_Auswahl, *frm5_img3_Optionen, *frm5_img3_Sortieren, *frm5_img3_Hilfe, *frm5_img3_ExportG,
      *frm5_img3_HTML, *frm5_img3_ExportR;
  TImage *frm5_img3_Standard, *frm5_img3_OK, *frm5_img3_Cancel;
  TCheckListBox* frm5_chk3_Optionen;
  TButton *frm5_btn3_Einlesen, *frm5_btn3_Import, *frm5_btn3_Aktuell;
  TPanel *frm5_pan3_Sortierung, *frm5_pan3_Status;
  TListBox *frm5_lb3_Standard, *frm5_lb3_Sortiert;
  TStringGrid* frm5_grd3_GListe;
  TRichEdit* frm5_rtf3_Status;
  TOpenDialog* frm5_dlgEinladen1;
  // The whole window.
  TButton *frm5_btnBeenden, *frm5_btnOrdner;
  TStatusBar* frm5_stbStatus;
  TProgressBar* frm5_proBalken;
  TTimer* frm5_tmrStart;

  // Settings and working state.
  vorlage::Zustand z;
  // The chosen files of page 1, as a list (the edit shows them quoted).
  std::vector<String> zDateien;
  // The template file last read (the editor picture writes the check list into it).
  String zLetzteDatei;
  // Set by a reader that checked the whole file and the user's rights before its first row.
  bool zLaufGeprueft = false;
  // During the rows of a reader: every name of the file looked up once, and the table's columns
  // read once (none: each row asks itself); a click on the import button, which then reads
  // "Abbrechen", stops the run before the next row.
  std::map<String, vorlage::Bestand>* zLaufFunde = nullptr;
  const std::vector<String>* zLaufSpalten = nullptr;
  bool zAbbruch = false;
  // During the rows of a reader: the new devices written together, per batch one locking read of
  // the names and one multi-row INSERT (none: each row writes itself).
  struct Lauf;
  Lauf* zLauf = nullptr;
  // Lines of the foreign file that are not text (checked again before the import).
  std::vector<int> zFremdzeilen;
  std::vector<int> zZeilennummern;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm5_tmrStartTimer(TObject* Sender);
  void frm5_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm5_btnBeendenClick(TObject* Sender);
  void frm5_OrdnerZeigen(TObject* Sender);
  // Page 0.
  void frm5_btn1_AktualisierenClick(TObject* Sender);
  void frm5_clb1_FelderClickCheck(TObject* Sender);
  void frm5_lb1_AuswahlClick(TObject* Sender);
  void frm5_lb1_AuswahlDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm5_img1_LadenClick(TObject* Sender);
  void frm5_btn1_ListeAktClick(TObject* Sender);
  void frm5_img1_OrdnerClick(TObject* Sender);
  void frm5_chk1_OptionClick(TObject* Sender);
  // Page 1.
  void frm5_img2_AuswahlClick(TObject* Sender);
  void frm5_ed2_DateiChange(TObject* Sender);
  void frm5_btn2_EinlesenClick(TObject* Sender);
  void frm5_btn2_MultiDateiClick(TObject* Sender);
  void frm5_btn2_AdvancedIPClick(TObject* Sender);
  void frm5_btn2_ImportClick(TObject* Sender);
  void frm5_chk2_OptsScanNClickCheck(TObject* Sender);
  void frm5_chk2_OptsScanAClickCheck(TObject* Sender);
  void frm5_img2_OptionScanClick(TObject* Sender);
  void frm5_img2_FelderAlleClick(TObject* Sender);
  void frm5_img2_FelderAufhebenClick(TObject* Sender);
  void frm5_clb2_DateiClickCheck(TObject* Sender);
  void frm5_img2_EditorClick(TObject* Sender);
  // Page 2.
  void frm5_img3_AuswahlClickClick(TObject* Sender);
  void frm5_ed3_DateiChange(TObject* Sender);
  void frm5_btn3_EinlesenClick(TObject* Sender);
  void frm5_img3_OptionenClick(TObject* Sender);
  void frm5_chk3_OptionenClickCheck(TObject* Sender);
  void frm5_img3_SortierenClick(TObject* Sender);
  void frm5_img3_StandardClick(TObject* Sender);
  void frm5_btn3_AktuellClick(TObject* Sender);
  void frm5_img3_OKClick(TObject* Sender);
  void frm5_img3_CancelClick(TObject* Sender);
  void frm5_lb3_SortiertDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  void frm5_lb3_SortiertStartDrag(TObject* Sender);
  void frm5_lb3_SortiertEndDrag(TObject* Sender, TObject* Target, int X, int Y);
  void frm5_lb3_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm5_grd3_GListeDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void frm5_btn3_ImportClick(TObject* Sender);

 private:
  void SeiteNullBauen();
  void SeiteEinsBauen();
  void SeiteZweiBauen();
  void EreignisseVerbinden();
  // Reading the chosen files of page 1, and the rows of one outside file.
  void DateiLesen(const String& Pfad, bool& Gueltig);
  void ZeilenImportieren(const String& Pfad, const std::vector<vorlage::Geraet>& Geraete, bool AdvancedIP);
  // The check list from one device, and the device label.
  void Pruefliste(const vorlage::Geraet& g);
  void GeraetAnzeigen(const String& Name);
  // The question after an import run (close and reload the device list, or the reminder).
  void Abschlussfrage(const String& Anzahl);
  // Writes the new devices of zLauf that wait, commits when the batch is full and journals what was
  // committed; false when a failed write was answered with stopping the run.
  bool LaufSchreiben();
  // Commits what zLauf holds open and journals it (before a question, at the end).
  void LaufAbschliessen();
  // The end of a foreign-data import that wrote no row: the rows left out with their reasons.
  void KeinImport(const std::vector<String>& Zeilen);
  // Tag protocol of a field-mark list: 99 checks the items from the mask, 0 builds the mask.
  void MarkenListe(TCheckListBox* Liste, String& Maske);
  // The name line of a field list stays checked (with the message when it was unchecked).
  void NameImmerAn(TCheckListBox* Liste, int Index);
  // Observer mode, connection and rights 16 and 20, each with its message.
  bool DarfImportieren();
  // The number of device fields (rows of the main window's field grid) and their titles.
  int Felderzahl() const;
  String Titel() const;
  String SetsDatei() const;
  int iDrag = -1;
};

extern TForm5* Form5;
}  // namespace velorin6

// Opens the template window modally on page Seite (the main window's import entries: 1 templates,
// 2 foreign data).
void VorlagenOeffnen(int Seite);
