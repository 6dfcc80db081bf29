#pragma once
// The database editor's main window TForm1: the state and controls its database layer, record
// dialog, exports, pages and client registry work on. It is the editor's program window and offers
// the exports their host (export, HTML and record-dialog settings). The tabs, menus and the start
// sequence around these controls are built on it by the editor's program start.
#include "app/dbeditor/einstellungen.h"
#include "app/foundation/programwindow.h"
#include "app/objects/state/general.h"
#include "app/reports/host.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCanvas;
class TCheckBox;
class TCheckListBox;
class TImage;
class TComboBox;
class TImageList;
class TLabel;
class TPageControl;
class TTabSheet;
class TTimer;
class TListBox;
class TMainMenu;
class TMemo;
class TMenuItem;
class TPanel;
class TProgressBar;
class TRichEdit;
class TStatusBar;
class TStatusPanel;
class TStringGrid;
class TStringList;

namespace dbeditor {

class TForm1 : public TForm,
               public ProgramWindow,
               public BerichtHost,
               public GeneralOptions,
               public EditorZustand {
 public:
  explicit TForm1(TComponent* Owner);
  ~TForm1() override;

  // --- Program window and the exports' host ---------------------------------------------------
  TForm* Window() override { return this; }
  TRichEdit* StatusLog() override { return frm1_rtf1_Status; }
  TStatusBar* StatusBar() override { return frm1_stbStatus; }
  ConnectControls Connect() override;
  TImageList* Symbols() override { return frm1_imgSymbole; }
  TOpenDialog* FileDialog() override { return nullptr; }
  void ConnectCommand() override { frm1_btn2_dbConnectClick(nullptr); }
  bool AskLogin(String&, String&) override { return false; }
  String OnlineSince() override { return String(); }  // the editor keeps no online time
  bool ObserverMode() override { return false; }      // nor an observer mode
  String ComputerCaption() override;
  bool Connected() override;
  GeneralOptions& Allgemeinoptionen() override { return *this; }
  int ExportRecht() override { return 55; }
  bool NullFelderExport(TStringGrid* Grid) override;
  bool SortiertDatumUndProzent() override { return false; }  // every sort key is text

  // --- Program facts and settings ---------------------------------------------------------------
  String zVersion = "1.29.2106";
  // The client names of the client registry (the program window's zClientNamen).
  String& zClientListe = zClientNamen;
  bool oEinstellungKeineTexte = false;  // [Datenbank] KeineTexte as read, written back on closing

  String zDBEditorIni, zProfilPfad;
  String zStartZeit;
  int iSymbolBasis = 46;  // the connected picture of the status bar; the next one: not connected  // the start time (ZeitStempel format 12), the current user's "online since"

  // Builds the window's frame: the pages, the user labels, the status bar and the start timer, and
  // puts the controls of the foundation on their pages.
  void RahmenBauen();
  // Sets the folders and files from the program folder zProgPfad.
  void OrdnerSetzen();
  // Reads kunde_db_editor.ini (every key read at show) into the state and the controls.
  void EinstellungenLesen();
  // Writes the keys written at close (the window place only with oKoordinaten).
  void EinstellungenSchreiben();
  // Writes the connection keys of [Datenbank] (the take-over of the connection settings).
  void VerbindungSchreiben();

  // Reads the database settings of kunde_db_editor.ini in the Kunde folder of zProgPfad into the
  // connection state ([Datenbank], [SQL]).
  void DatenbankEinstellungenLesen();

  // --- Controls -----------------------------------------------------------------------------------
  TRichEdit* frm1_rtf1_Status;
  TRichEdit* frm1_rtf4_Status;
  TStatusBar* frm1_stbStatus;
  TProgressBar* frm1_proBalken;
  TPageControl* frm1_tabReiter;
  TTabSheet* frm1_tabKonfig;
  TTabSheet* frm1_tabStatus;
  TTabSheet* frm1_tabTabellen;
  TTabSheet* frm1_tabFields;
  TTabSheet* frm1_tabRecords;
  TTabSheet* frm1_tabExport;
  TTabSheet* frm1_tabImport;
  TTabSheet* frm1_tabBenutzer;
  TLabel* frm1_lblBenutzer;
  TLabel* frm1_lblOnline;
  TTimer* frm1_tmrConnect;
  TComboBox* frm1_cb2_Database;
  TListBox* frm1_lb2_Tabellen;
  TMenuItem* frm1_MenuDatei;
  TMenuItem* frm1_MenuDatei_Beenden;  // Tag 98: the end marker of an abandoned login
  // The Tables page.
  TEdit* frm1_ed3_DBName;
  TButton *frm1_btn3_DBAnlegen, *frm1_btn3_DBLoesch, *frm1_btn3_TabelleNeu, *frm1_btn3_TabelleLoe,
      *frm1_btn3_TabelleLeer, *frm1_btn3_TabelleName, *frm1_btn3_Kollation, *frm1_btnKonvert;
  TComboBox *frm1_cb3_TabelleName, *frm1_cb3_Kollation;
  TEdit* frm1_ed3_TabelleName;
  TRichEdit* frm1_rtf3_Status;
  TMenuItem* frm1_MenuZusatz;
  TMenuItem* frm1_MenuZusatz_Schutz;
  TMenuItem* frm1_MenuZusatz_Passwort;
  TMenuItem* frm1_MenuKonfig;
  TMenuItem* frm1_MenuKonfig_OptAllgemein;  // Tag: heading of the options page to open
  TMainMenu* frm1_MainMenu;
  TMenuItem* frm1_MenuDB;
  TMenuItem* frm1_MenuDB_DBConnect;
  TButton* frm1_btn2_dbConnect;
  TButton* frm1_btn6_Aktuell;
  TPanel* frm1_pan6_Info;
  TStringGrid* frm1_grd6_Inhalt;
  TListBox* frm1_lb6_Felder;
  TListBox* frm1_lb7_Felder;
  // The Fields page (felderseite.cpp).
  TComboBox *frm1_cb7_Tabelle, *frm1_cb7_Sortieren;
  TButton *frm1_btn7_Aktuell, *frm1_btn7_SortierenAZ, *frm1_btn7_SortierenZA;
  TCheckBox* frm1_chk7_Sortiert;
  TLabel *frm1_lbl7_Tabelle, *frm1_lbl7_Titel15;
  TStringGrid* frm1_grd7_Fields;
  TCheckListBox* frm1_clb7_Optionen;
  TImage *frm1_img7_Optionen, *frm1_img7_Bearbeiten, *frm1_img7_Markierten, *frm1_img7_ListeEnde,
      *frm1_img7_Editor, *frm1_img7_Export, *frm1_img7_Schere, *frm1_img7_Hilfe;
  TPanel* frm1_pan7_Info;
  // The column description records of the last reading (names, types, data sizes, numbers,
  // indexes, is-index flags, sizes, null flags) and its field count.
  String zFelderSaetze[8];
  int iFelderAnzahl = 0;
  // The import page's mapping list: one pipe record per row of the chosen source (display name, file
  // pattern, table, column count, mode, folder); the importers read the row they are given.
  TStringList* frm1_slImport = nullptr;
  TMemo* frm1_memHTML;
  TRichEdit* frm1_rtfPseudo;
  TImageList* frm1_imgSymbole;

  // --- Handlers -------------------------------------------------------------------------------------
  // The window events: FormShow reads the settings and the command line and arms the start timer;
  // FormClose writes the settings and closes the connections.
  void FormShow(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // The one-shot start: login when configured, profile, connect, then the page, table, record and
  // search options of the command line.
  void frm1_tmrConnectTimer(TObject* Sender);
  void frm1_tabReiterChange(TObject* Sender);
  // The login dialog: user change (login) and password change, modal.
  void frm1_MenuZusatz_SchutzClick(TObject* Sender);
  void frm1_MenuZusatz_PasswortClick(TObject* Sender);
  // The configuration dialog on its options page, heading Gruppe opened (0 the first), modal.
  void OptionenZeigen(int Gruppe);

  // --- Tables page (tabellen.cpp) ---
  void TabellenSeiteBauen();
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
  // --- Fields page (felderseite.cpp) ---
  void FelderSeiteBauen();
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
  // Draws one panel of the status bar (panel 2: the connection light).
  void StatusPanelZeichnen(TStatusBar* Leiste, TStatusPanel* Panel, const TRect& Rect);
  // Opens the table marked in the connection tab's table list on the records page.
  void frm1_lb2_TabellenDblClick(TObject* Sender);
  // Toggles the main connection with the stored settings (opens it when closed, closes it when open).
  void frm1_btn2_dbConnectClick(TObject* Sender);
  // Reads the records tab's table (the hint of frm1_pan6_Info) again: the field list and the grid.
  void frm1_btn6_AktuellClick(TObject* Sender);
  // Opens the record dialog on the marked row of the records grid.
  void frm1_img6_BearbeitenClick(TObject* Sender);
};

extern TForm1* Form1;

// The tab painter of the main window's pages (and of the configuration dialog's): the tab filled,
// its caption in "MS Sans Serif" 8 centred, 7 pixels below the top.
void ReiterZeichnen(TCanvas* c, const TRect& Rect, const String& Titel, TColor Grund, TColor Schrift);
// The tab colour of the main window's page Index.
TColor ReiterFarbe(int Index);

}  // namespace dbeditor
