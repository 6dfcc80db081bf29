#pragma once
// The database editor's SQL search TForm7 "SQL Suche / Edit": page "Vorgaben" builds a SELECT for
// one table from criteria (or takes one typed freely), page "Ergebnis / Funktionen" runs it
// read-only and lists, sorts, exports, deletes, copies or moves the records it returned, page
// "SQL Statusmeldungen" shows the database layer's lines of the last run. Settings: [SQL_Suche].
#include <functional>
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TListBox;
class TMemo;
class TMenuItem;
class TMonthCalendar;
class TPanel;
class TPageControl;
class TPopupMenu;
class TProgressBar;
class TRichEdit;
class TStatusBar;
class TTabSheet;
class TTimer;

namespace dbeditor {

struct Bedingung {
  String Feld, Operator, Text, Verbindung;
};
struct Vorgaben {
  String Tabelle, Quote;
  std::vector<String> Felder;  // the field list in list order
  std::vector<bool> Angehakt;  // its ticks
  Bedingung Zeilen[3];         // rows 1 to 3 (row 1's connector is not used)
  String DatumFeld, Datum1, Datum2;
  String ZeitFeld, Zeit1, Zeit2;
  String SortFeld, Richtung;  // "Aufsteigend" or "Absteigend"
  String Limit;               // "[ohne]" or a number
};

class TForm7 : public TForm {
 public:
  explicit TForm7(TComponent* AOwner);

  // --- State ---------------------------------------------------------------------------------------
  kit::Gitterstil Stil;
  bool WordWrap = false;
  int iStartX = 5, iStartY = 5, iStartB = 700, iStartH = 500;
  int iSortSpalte = 0;
  bool oAbsteigend = false;
  // The pause of the record functions after every 251 records (milliseconds); replaced in tests.
  std::function<void(int)> Pause;

  // --- Frame ----------------------------------------------------------------------------------------
  TPageControl* frm7_tabReiter;
  TTabSheet *frm7_tab1_Vorgaben, *frm7_tab2_Ergebnis, *frm7_tab3_Status;
  TButton* frm7_btnBeenden;
  TStatusBar* frm7_stbStatus;
  TTimer* frm7_tmrStart;

  // --- Page "Vorgaben" ------------------------------------------------------------------------------
  TEdit* frm7_ed1_DBName;
  TComboBox* frm7_cb1_Tabelle;
  TButton* frm7_btn1_Felder;
  TGroupBox* frm7_grp1_Angaben;
  TComboBox *frm7_cb1_Feld1, *frm7_cb1_Feld2, *frm7_cb1_Feld3;
  TComboBox *frm7_cb1_Operator1, *frm7_cb1_Operator2, *frm7_cb1_Operator3;
  TEdit *frm7_ed1_Suche1, *frm7_ed1_Suche2, *frm7_ed1_Suche3;
  TComboBox *frm7_cb1_Bedingung1, *frm7_cb1_Bedingung2, *frm7_cb1_Bedingung3;
  TComboBox* frm7_cb1_FeldDate;
  TEdit *frm7_ed1_Date1, *frm7_ed1_Date2;
  TImage *frm7_img1_Datum1, *frm7_img1_Datum2, *frm7_img1_AuswahlD, *frm7_img1_SchereD;
  TComboBox *frm7_cb1_FeldTime, *frm7_cb1_Time1, *frm7_cb1_Time2;
  TImage *frm7_img1_AuswahlT, *frm7_img1_SchereT;
  TCheckListBox* frm7_clb1_Felder;
  TImage *frm7_img1_AlleSetzen, *frm7_img1_AlleLoeschen;
  TComboBox *frm7_cb1_FeldSort, *frm7_cb1_Sortierung, *frm7_cb1_Limit;
  TButton *frm7_btn1_Aktuell, *frm7_btn1_Senden;
  TMemo* frm7_mem1_SQL;
  TImage *frm7_img1_Hilfe, *frm7_img1_Schere, *frm7_img1_Export, *frm7_img1_SQL_Sichern, *frm7_img1_SQL_Laden,
      *frm7_img1_ZW_Kopieren, *frm7_img1_ZW_Anzeigen;
  TButton* frm7_btn1_SuchFile;  // Tag 1: apply the presets file at the start
  TLabel *frm7_lbl1_SuchProg, *frm7_lbl1_SuchFile;
  TImage* frm7_img1_SuchEdit;
  TPanel* frm7_pan1_Kalender;
  TMonthCalendar* frm7_kalKalender;
  TImage *frm7_img1_DateInhalt, *frm7_img1_TimeInhalt;
  TListBox* frm7_lb1_Daten;

  // --- Page "Ergebnis / Funktionen" ------------------------------------------------------------------
  TButton* frm7_btn2_Funktionen;
  TLabel* frm7_lbl2_Titel;
  TProgressBar* frm7_pro2_Balken;
  TImage *frm7_img2_Hilfe, *frm7_img2_Optionen, *frm7_img2_Export, *frm7_img2_HTML, *frm7_img2_Markierten,
      *frm7_img2_ListeEnde;
  TCheckListBox* frm7_clb2_Optionen;
  TStringGrid* frm7_grd2_Daten;
  TPopupMenu* frm7_popFunktionen;
  TMenuItem *frm7_menuAlleLoeschen, *frm7_menuDatenKopieren, *frm7_menuDatenVerschieben, *frm7_menuSichernCSV,
      *frm7_menuSichernTAB, *frm7_menuExportHTML, *frm7_menuExportDirekt;
  // The target-table panel of copy and move.
  TPanel* frm7_pan2_Auswahl;
  TImage* frm7_img2_Cancel;
  TLabel *frm7_lbl2_Pan1, *frm7_lbl2_Pan2, *frm7_lbl2_Hinweis;
  TComboBox* frm7_cb2_Tabelle;
  TButton* frm7_btn2_OK;

  // --- Page "SQL Statusmeldungen" --------------------------------------------------------------------
  TPanel* frm7_pan3_Status;
  TRichEdit* frm7_rtf3_Status;
  TImage *frm7_img3_Optionen, *frm7_img3_Export, *frm7_img3_LogSichern, *frm7_img3_Hilfe;
  TCheckListBox* frm7_clb3_Optionen;

  // --- Handlers: frame and page "Vorgaben" (sqlsuche.cpp) --------------------------------------------
  void FormShow(TObject* Sender);
  void frm7_tmrStartTimer(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm7_btnBeendenClick(TObject* Sender);
  void frm7_btn1_AktuellClick(TObject* Sender);
  void frm7_btn1_FelderClick(TObject* Sender);
  void frm7_cb1_TabelleChange(TObject* Sender);
  void frm7_cb1_Feld2Change(TObject* Sender);
  void frm7_cb1_FeldDateChange(TObject* Sender);
  void frm7_cb1_FeldTimeChange(TObject* Sender);
  void frm7_cb1_FeldSortChange(TObject* Sender);
  void frm7_clb1_FelderClickCheck(TObject* Sender);
  void frm7_img1_AlleSetzenClick(TObject* Sender);
  void frm7_img1_AlleLoeschenClick(TObject* Sender);
  void frm7_img1_SchereClick(TObject* Sender);  // Tag 1: the start's reset, without the question
  void frm7_img1_Datum1Click(TObject* Sender);
  void frm7_img1_Datum2Click(TObject* Sender);
  void frm7_kalKalenderClick(TObject* Sender);
  void frm7_img1_AuswahlDClick(TObject* Sender);
  void frm7_img1_AuswahlTClick(TObject* Sender);
  void frm7_img1_SchereDClick(TObject* Sender);
  void frm7_img1_SchereTClick(TObject* Sender);
  void frm7_img1_DateInhaltClick(TObject* Sender);
  void frm7_btn1_SuchFileClick(TObject* Sender);
  void frm7_img1_SuchEditClick(TObject* Sender);
  void frm7_img1_SQL_SichernClick(TObject* Sender);
  void frm7_img1_SQL_LadenClick(TObject* Sender);
  void frm7_img1_ZW_KopierenClick(TObject* Sender);
  void frm7_img1_ZW_AnzeigenClick(TObject* Sender);
  void frm7_img1_ExportClick(TObject* Sender);
  void frm7_img1_HilfeClick(TObject* Sender);

  // --- Handlers: running and results (sqlsucheergebnis.cpp) ------------------------------------------
  void frm7_btn1_SendenClick(TObject* Sender);
  void ErgebnisFehler(const String& Ergebnis);
  void frm7_grd2_DatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm7_grd2_DatenMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm7_clb2_OptionenClickCheck(TObject* Sender);
  void frm7_clb3_OptionenClickCheck(TObject* Sender);
  void frm7_img2_OptionenClick(TObject* Sender);
  void frm7_img3_OptionenClick(TObject* Sender);
  void frm7_img2_ExportClick(TObject* Sender);
  void frm7_img2_HTMLClick(TObject* Sender);
  void frm7_menuSichernCSVClick(TObject* Sender);
  void frm7_menuSichernTABClick(TObject* Sender);
  void frm7_img2_MarkiertenClick(TObject* Sender);
  void frm7_img2_ListeEndeClick(TObject* Sender);
  void frm7_btn2_FunktionenClick(TObject* Sender);
  void frm7_img3_LogSichernClick(TObject* Sender);
  void frm7_img3_ExportClick(TObject* Sender);
  void frm7_img2_HilfeClick(TObject* Sender);
  void frm7_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);

  // --- Handlers: deleting, copying, moving (sqlsuchefunktionen.cpp) ---------------------------------
  void frm7_menuAlleLoeschenClick(TObject* Sender);  // Tag: 0 delete, 1 copy, 2 move
  void frm7_menuDatenKopierenClick(TObject* Sender);
  void frm7_menuDatenVerschiebenClick(TObject* Sender);
  void frm7_btn2_OKClick(TObject* Sender);
  void frm7_img2_CancelClick(TObject* Sender);

  // The statement's criteria as the controls hold them (sqlsuche.cpp).
  Vorgaben Kriterien() const;

 private:
  void Bauen();
  void BauenErgebnis();
  void Freigaben(bool Zeilen, bool Datum, bool Zeit, bool Sort);
  void ZielAuswahl(int Modus);
  TEdit* zKalenderZiel = nullptr;
  TWinControl* zFokus = nullptr;
};

extern TForm7* Form7;

std::vector<einstellung::Zeile<TForm7>> SQLSucheFenster();
std::vector<einstellung::Zeile<TForm7>> SQLSucheEinstellungen();

// ---- The statement's data work ----------------------------------------------------------------------

// The operators a condition row may use: the list's nine and the comparisons.
bool OperatorErlaubt(const String& Operator);
// A value as an SQL string literal: quotes, backslashes and control bytes escaped.
String SQLText(const String& Wert);
// The SELECT of the criteria, before the keyword correction. An operator outside the known set makes
// its row count as not filled in.
String SQLBauen(const Vorgaben& V);
// The 97 times of the time lists: quarter hours from "00:00:00" to "23:45:00", then "23:59:59".
std::vector<String> Uhrzeiten();

// One line of the presets file applied: the key it starts with and its fields.
struct Vorgabe {
  String Schluessel, Wert, Feld, Verbindung, Operator;
};
// The preset lines (from line 3 on) with a known key ("Feld1", "Feld2", "Feld3", "Datum von",
// "Datum bis", "Uhr von", "Uhr bis"); a line matching several keys is given for each.
std::vector<Vorgabe> VorgabenLesen(const std::vector<String>& Zeilen);
// "dd.mm.yyyy" as "yyyy-mm-dd"; "hh:mm:ss" rebuilt from its digits.
String DatumISO(const String& Datum);
String UhrzeitText(const String& Zeit);

// ---- Deleting, copying, moving -------------------------------------------------------------------

// Which row of the table a shown record stands for. By FELD_ID when the result shows that column;
// else only when the result holds the table's columns in the table's order, by the table's key (its
// first column, the second when the first is FELD_ID). The caller deletes only when that value
// occurs once in the table. Grund not empty: the record is skipped, for this reason.
struct Schluessel {
  String Spalte, Wert, Grund;
};
Schluessel LoeschSchluessel(const String& Kopf, const String& Spalten, const String& Datensatz);
// The record as the target table takes it: without the result's FELD_ID, when the result's other
// columns are the target's columns without FELD_ID in the same order; else empty. Key: the target's
// first column after FELD_ID.
String KopierSatz(const String& Kopf, const String& ZielSpalten, const String& Datensatz, String& Key);

}  // namespace dbeditor
