#pragma once
// The database editor's main window TForm1: the state and controls its database layer, record
// dialog, exports, pages and client registry work on. It is the editor's program window and offers
// the exports their host (export, HTML and record-dialog settings). The tabs, menus and the start
// sequence around these controls are built on it by the editor's program start.
#include <memory>
#include <vector>

#include "app/dbeditor/einstellungen.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/reports/host.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCanvas;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TImage;
class TOpenDialog;
class TPopupMenu;
class TSaveDialog;
class TToolBar;
class TToolButton;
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

class ExportSeite;
class ImportSeite;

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
  TOpenDialog* FileDialog() override { return frm1_dlgOeffnen; }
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
  // The editor's own users, when an installation keeps them apart from the other programs'.
  String EigeneBenutzerdatei() override { return "benutzer_db.ini"; }
  // The editor's rights list numbers its entries from 00 (the administrator) and the dialog writes
  // entry n at place n of the rights text; a refusal names the list's entry n.
  String RechtName(int n) override;
  int RechtStelle(int n) override { return n; }
  // The menus of the editor's dialogs are drawn like the main menu (menues.cpp).
  void MenuPainter(TMenuItem* Item) override;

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
  TImage *frm1_img3_DBAnlegen{}, *frm1_img3_DBLoesch{}, *frm1_img3_NeuTabelle{}, *frm1_img3_SchereTabNeu{},
      *frm1_img3_SchereTabAkt{}, *frm1_img3_Export{}, *frm1_img3_Schere{}, *frm1_img3_Hilfe{};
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
  // The import and export pages (importseite.h, exportseite.h), built by RahmenBauen.
  std::unique_ptr<ImportSeite> Importseite;
  std::unique_ptr<ExportSeite> Exportseite;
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
  void StartAuftraege();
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
  // The page's log: saved as rich text into the Temp folder and shown, cleared; the page's help.
  void frm1_img3_ExportClick(TObject* Sender);
  void frm1_img3_SchereClick(TObject* Sender);
  void frm1_img3_HilfeClick(TObject* Sender);
  // Puts "<neuer Name>" back into the new-name edit.
  void frm1_img3_SchereTabAktClick(TObject* Sender);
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
  // --- Beside the pages: the status bar and the table list (rahmen.cpp), the connect button
  // (verbindung.cpp), the records page's read (datensaetze.cpp), the record dialog (hauptfenster.cpp).
  // Draws one panel of the status bar (panel 2: the connection light).
  void StatusPanelZeichnen(TStatusBar* Leiste, TStatusPanel* Panel, const TRect& Rect);
  // Opens the table marked in the connection tab's table list on the records page.
  void frm1_lb2_TabellenDblClick(TObject* Sender);
  // Toggles the main connection with the stored settings (opens it when closed, closes it when open).
  void frm1_btn2_dbConnectClick(TObject* Sender);
  // Reads the records page's statement (one SELECT, read-only) into the field list and the grid.
  void frm1_btn6_AktuellClick(TObject* Sender);
  // Opens the record dialog on the marked row of the records grid.
  void frm1_img6_BearbeitenClick(TObject* Sender);

  // --- Connection page (verbindung.cpp) ---
  TComboBox *frm1_cb2_Datenbank{}, *frm1_cb2_Hochkomma{};
  TEdit *frm1_ed2_Hostname{}, *frm1_ed2_Benutzer{}, *frm1_ed2_Passwort1{}, *frm1_ed2_Passwort2{};
  TCheckBox *frm1_chk2_Start{}, *frm1_chk2_Compress{}, *frm1_chk2_Login{}, *frm1_chk2_Encrypted{}, *frm1_chk2_Passwort{};
  TLabel *frm1_lbl2_Hochkomma{}, *frm1_lbl2_Hinweis{}, *frm1_lbl2_DBanken{}, *frm1_lbl2_Tabellen{};
  TButton *frm1_btn2_OK{}, *frm1_btn2_DBank{};
  TImage *frm1_img2_Connect{}, *frm1_img2_DBReset{}, *frm1_img2_ProfilSichern{}, *frm1_img2_ProfilLaden{}, *frm1_img2_Hilfe{},
      *frm1_img1_InstallMySQL{}, *frm1_img2_DBsLesen{}, *frm1_img2_ExportDB{}, *frm1_img2_ExportT{};
  TListBox* frm1_lb2_DBanken{};
  TSaveDialog* frm1_dlgSichern{};
  TOpenDialog* frm1_dlgOeffnen{};
  void VerbindungSeiteBauen();
  // The settings in force shown in the page's controls ("Angaben übernehmen" disabled).
  void VerbindungZeigen();
  void frm1_cb2_DatenbankChange(TObject* Sender);
  void frm1_cb2_HochkommaChange(TObject* Sender);
  void frm1_chk2_PasswortClick(TObject* Sender);
  void frm1_btn2_OKClick(TObject* Sender);
  void frm1_btn2_DBankClick(TObject* Sender);
  void frm1_img2_DBsLesenClick(TObject* Sender);
  void frm1_lb2_DBankenDblClick(TObject* Sender);
  void frm1_img2_ExportDBClick(TObject* Sender);
  void frm1_img2_ExportTClick(TObject* Sender);
  void frm1_img2_HilfeClick(TObject* Sender);
  void frm1_img2_ProfilSichernClick(TObject* Sender);
  // Tag of frm1_img2_ProfilLaden: 0 asks for the file, 1 takes it from the command line.
  void frm1_img2_ProfilLadenClick(TObject* Sender);

  // --- Status page (statusseite.cpp) ---
  TButton* frm1_btn1_dbConnect{};
  TLabel* frm1_lbl1_Info{};
  TImage *frm1_img1_Optionen{}, *frm1_img1_Infos{}, *frm1_img1_Export{}, *frm1_img1_Schere{}, *frm1_img1_LogSichern{},
      *frm1_img1_Hilfe{};
  TCheckListBox* frm1_clb1_Optionen{};
  void StatusSeiteBauen();
  // The page's symbols in their column at x (after a resize).
  void StatusSymboleSetzen(int x);
  void frm1_img1_InfosClick(TObject* Sender);
  void frm1_img1_LogSichernClick(TObject* Sender);
  void frm1_img1_ExportClick(TObject* Sender);
  void frm1_img1_SchereClick(TObject* Sender);
  void frm1_img1_OptionenClick(TObject* Sender);
  // Tag 99 on the list: the stored flag shown (program start).
  void frm1_clb1_OptionenClickCheck(TObject* Sender);
  void frm1_img1_HilfeClick(TObject* Sender);

  // --- DB Benutzer page (benutzerseite.cpp) ---
  TEdit *frm1_ed8_Datenbank{}, *frm1_ed8_Tabelle{};
  TButton *frm1_btn8_Standard{}, *frm1_btn8_Auslesen{};
  TLabel* frm1_lbl8_Titel{};
  TStringGrid* frm1_grd8_Benutzer{};
  TImage *frm1_img8_Optionen{}, *frm1_img8_Export{}, *frm1_img8_Schere{}, *frm1_img8_Hilfe{};
  TCheckListBox* frm1_clb8_Optionen{};
  TPanel* frm1_pan8_Info{};
  void BenutzerSeiteBauen();
  void frm1_btn8_AuslesenClick(TObject* Sender);
  void frm1_btn8_StandardClick(TObject* Sender);
  void frm1_img8_OptionenClick(TObject* Sender);
  void frm1_clb8_OptionenClickCheck(TObject* Sender);
  void frm1_grd8_BenutzerDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_img8_ExportClick(TObject* Sender);
  void frm1_img8_SchereClick(TObject* Sender);
  void frm1_img8_HilfeClick(TObject* Sender);

  // --- Menus, tool bar and outside programs (menues.cpp) ---
  TMenuItem *frm1_MenuBearbeiten_InZW{}, *frm1_MenuBearbeiten_Record{}, *frm1_MenuBearbeiten_SQLSuche{},
      *frm1_MenuDB_Tabellen{}, *frm1_MenuDB_Fields{}, *frm1_MenuDB_Records{}, *frm1_MenuDB_DBReset{}, *frm1_MenuZusatz_Debug{};
  TPopupMenu *frm1_popAuswahlDate{}, *frm1_popAuswahlTime{};
  TToolBar* frm1_tlbSymbole{};
  TToolButton *frm1_symDBConnect{}, *frm1_symTables{}, *frm1_symFields{}, *frm1_symRecords{}, *frm1_symDebug{};
  TImageList* frm1_imgSymboleTB{};
  // Where the outside programs are: the phpMyAdmin start page, the maker's site and support address,
  // the PDF reader's download page.
  String zPhpMyAdminURL = "http://localhost/phpmyadmin/index.php";
  String zHerstellerURL = "https://www.ternwick.de";
  String zHerstellerEmail = "support@ternwick.de";
  String zPDFReaderURL = "https://get.adobe.com/de/reader/";
  void MenueBauen();
  void SymbolleisteBauen();
  // The database pages and their commands follow the connection.
  void DatenbankSeitenFreigeben(bool Verbunden);
  void frm1_MenuDatei_BeendenClick(TObject* Sender);
  void frm1_MenuBearbeiten_InZWClick(TObject* Sender);
  void frm1_MenuBearbeiten_SQLSucheClick(TObject* Sender);
  void frm1_MenuDB_StatusClick(TObject* Sender);
  void frm1_MenuDB_DBResetClick(TObject* Sender);
  void frm1_MenuZusatz_DebugClick(TObject* Sender);
  void frm1_MenuKonfig_OptSQLClick(TObject* Sender);
  void frm1_MenuKonfig_BenutzerClick(TObject* Sender);
  void frm1_MenuHilfe_InstallMySQLClick(TObject* Sender);
  void frm1_MenuHilfe_InformationClick(TObject* Sender);
  // The date items: range number of the item (0 yesterday ... 12 last year).
  void frm1_MenuAuswahlGesternClick(TObject* Sender, int Bereich = 0);
  void frm1_menuAuswahlTimeGClick(TObject* Sender);
  void frm1_menuAuswahlTimeAClick(TObject* Sender);
  void frm1_MenuDatei_BeendenAdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                              TOwnerDrawState State);
  void frm1_tlbSymboleCustomDrawButton(TToolBar* Sender, TToolButton* Button, TCustomDrawState State,
                                       bool& DefaultDraw);

  // --- Records page (datensaetze.cpp) ---
  void DatensaetzeSeiteBauen();
  // The page's table list after a connect or disconnect: the tables of frm1_lb2_Tabellen, the first
  // one chosen.
  void DatensaetzeTabellen();
  int iInhaltSortSpalte = 0;  // 0: not sorted
  bool oInhaltAbsteigend = false;
  TComboBox* frm1_cb6_Tabelle;
  TButton *frm1_btn6_Standard, *frm1_btn6_Suchen;
  TEdit *frm1_ed6_Maske, *frm1_ed6_Suche;
  TLabel *frm1_lbl6_Warnung, *frm1_lbl6_Sonderzeichen, *frm1_lbl6_Titel5, *frm1_lbl6_Suche;
  TImage *frm1_img6_Sonderzeichen, *frm1_img6_Optionen, *frm1_img6_OptSuchen, *frm1_img6_Suchen,
      *frm1_img6_SQLSuche, *frm1_img6_Bearbeiten, *frm1_img6_Markierten, *frm1_img6_ListeEnde, *frm1_img6_Editor,
      *frm1_img6_Export, *frm1_img6_Schere, *frm1_img6_Hilfe;
  TCheckListBox *frm1_clb6_Optionen, *frm1_clb6_OptSuchen;
  void frm1_cb6_TabelleChange(TObject* Sender);
  void frm1_btn6_StandardClick(TObject* Sender);
  void frm1_ed5_MaskeKeyPress(TObject* Sender, char& Key);
  // The statement masks (records and export page) in which the key filter dropped a typed
  // character since their last read that passed the text check: the refusal then names the filter.
  std::vector<const TObject*> gefilterteMasken;
  // Whether the key filter dropped a typed character in Maske; forgets it when Vergessen is set.
  bool MaskeGefiltert(const TObject* Maske, bool Vergessen);
  // Set once the status log said that the account holds the FILE privilege (DateiRechtMelden).
  bool oDateiRechtGemeldet = false;
  void frm1_ed5_MaskeChange(TObject* Sender);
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
};

extern TForm1* Form1;

// The main window as the program's own code reaches it: the registered program window, nullptr
// before it exists and once it is going. Form1 above is the program start's handle (CreateForm).
inline TForm1* Hauptfenster() { return ProgramAls<TForm1>(); }

// The tab colour of the main window's page Index.
TColor ReiterFarbe(int Index);

}  // namespace dbeditor
