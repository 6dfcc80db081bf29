#pragma once
// The main window of Velorin_6. Besides its own controls it carries the program's shared state:
// folder fields (ending with a separator), the current user and tenant, the connection settings,
// option flags and the one database connection with its query. Text fields start with z,
// integers with i, yes/no options with o.
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"

class TRichEdit;
class TStatusBar;
class TToolBar;
class TListBox;
class TStringGrid;
class TCheckListBox;

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);
  ~TForm1() override;

  // --- Database connection ------------------------------------------------------------------
  TSQLConnection* frm1_sqlConnect1 = nullptr;  // the current tenant database
  TSQLQuery* frm1_sqlQuery1 = nullptr;         // every statement of the database layer runs here
  TSQLConnection* frm1_sqlConnect2 = nullptr;  // the server's database "mysql"
  TSQLQuery* frm1_sqlQuery2 = nullptr;
  String zDBTreiber, zDBHost, zDBName, zDBBenutzer, zDBPasswort;  // password unscrambled
  bool oDBCompress = false, oDBLoginManu = false, oDBEncrypted = false;
  String zMandant;
  String zHochkomma;         // identifier quote for table and column names
  String zImportTrenn = "|";  // default separator of DB_TabelleLesen
  String zSonderAscii, zSQLBefehle;
  bool oCatchError = true;   // database error boxes suppressed, errors only in the status log
  bool oKeineTexte = false;  // no detailed trace lines of the database layer
  int iDBSymbol = 73;        // "not connected" symbol; "connected" is the next index
  int iBalkenSchritt = 1;    // progress step of long loops

  // --- Program, folders and options -----------------------------------------------------------
  bool oDebug = false;
  bool oEnde = false;
  String zProgPfad, zKonfigPfad, zUpdatePfad, zTempPfad, zGrafikPfad, zKundeIni;
  String zProgTitel = "Velorin 6";
  String zVersionen;
  int iVersion = 0;
  String zHilfeThemen = "Hilfethemen_KX6.txt";
  // PDF viewer of the help: a command with the placeholders {file}, {page} and {dest};
  // empty = the desktop's program through xdg-open.
  String zPDFProgramm;
  String zExtGrafik, zExportVorl;
  bool oKoordinaten = false;
  bool oSAug = false;  // search hidden (filtered-out) rows too

  // --- Users and rights -----------------------------------------------------------------------
  String zAktBenutzer;  // user record of the logged-in user, unscrambled
  int iAktBenutzer = -1;
  TStringList* frm1_slBenutzer = nullptr;
  bool oPasswort = false;
  String zClientNamen;

  // --- Object type descriptor -----------------------------------------------------------------
  String zObjektTabelle = "geraete", zObjektMehrzahl = "Geräte", zObjektEinzahl = "Gerät";

  // --- Controls: database page ----------------------------------------------------------------
  TLabel* frm1_lbl1_Info;
  TButton* frm1_btn1_dbConnect;
  TButton* frm1_btn2_dbConnect;
  TImage* frm1_img2_Connect;
  TImage* frm1_img2_DBReset;
  TListBox* frm1_lb2_Tabellen;
  TLabel* frm1_lbl2_Tabellen;
  TEdit* frm1_ed3_DBName;
  TPanel* frm1_pan8_Info;
  TLabel* frm1_lbDBDaten;
  TListBox* frm1_lbMandanten;

  // --- Controls: status log, status bar, information ------------------------------------------
  TRichEdit* frm1_rtf1_Status;
  TRichEdit* frm1_rtfInfoKunde;
  TStatusBar* frm1_stbStatus;
  TLabel* frm1_lblBenutzer;
  TLabel* frm1_lblPCName;
  TImage* frm1_symBeobachter;  // Tag 0 while observer mode is on
  TToolBar* frm1_ToolBar1;
  TImageList* frm1_imgSymbole;
  TOpenDialog* frm1_dlgEinladen;

  // --- Controls: device list ------------------------------------------------------------------
  TStringGrid* frm1_grd1_GListe;

  // --- Menu -----------------------------------------------------------------------------------
  TMainMenu* frm1_MainMenu;
  TMenuItem* frm1_MenuDatei;
  TMenuItem* frm1_MenuDatei_Beenden;
  TMenuItem* frm1_MenuDB;
  TMenuItem* frm1_MenuDB_DBConnect;
  TMenuItem* frm1_MenuDB_DBReset;
  TMenuItem* frm1_MenuBearbeiten;
  TMenuItem* frm1_MenuZusatz;

  // --- Handlers -------------------------------------------------------------------------------
  void frm1_btn1_dbConnectClick(TObject* Sender);
  void frm1_btn2_dbConnectClick(TObject* Sender);
  void frm1_MenuDB_DBResetClick(TObject* Sender);
  void frm1_ed3_DBNameChange(TObject* Sender);

  // --- Settings file (kunde.ini) --------------------------------------------------------------

  // --- Start-up, start sequence and program end -----------------------------------------------
  String zKommandozeile, zExeName, zKundePfad, zBackupPfad, zGeraetePfad,
      zClientPfad, zSchrankPfad, zVorlagenPfad, zUserPfad;
  bool oGestartet = false, oTempLoesch = false;
  String zFarbListe, zTextFarbListe, zSchrankOrte, zSchrankGruppen;
  int iSortSpalteG = 0, iSortSpalteA = 0, iSortSpalteZ = 0, iSortSpalteS5 = 0;
  bool oSortRichtungG = false, oSortRichtungA = false, oSortRichtungZ = false,
       oSortRichtungS5 = false;
  TBitmap* frm1_bmpSchiene = nullptr;  // rail picture of the rack drawing
  TStringList* frm1_slSchrankgruppen = nullptr;
  TStringList* frm1_slUndo = nullptr;
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);


  // --- Login, user switch, debug and observer mode, journal -----------------------------------
  String zBerichtePfad;  // reports folder of the journal files, with trailing separator
  TMenuItem* frm1_MenuZusatz_Admin;     // "Administrator" submenu of the tools menu
  TMenuItem* frm1_MenuZusatz_Debug;     // Tag 0: the user switches (with a warning); else silent
  TMenuItem* frm1_MenuZusatz_Schutz;
  TMenuItem* frm1_MenuZusatz_Passwort;
  TMenuItem* frm1_MenuBearbeiten_Beobachter;
  TLabel* frm1_lblBeModus;              // observer markers, visible while observer mode is on
  TLabel* frm1_lblM2_Beobachter;
  TTimer* frm1_tmrThreadC;              // 30 s, started at the end of the start sequence
  void frm1_MenuZusatz_DebugClick(TObject* Sender);
  void frm1_MenuZusatz_SchutzClick(TObject* Sender);
  void frm1_MenuZusatz_PasswortClick(TObject* Sender);
  // Sender nullptr: the program re-applies the stored state (start sequence), no rights check.
  void frm1_symBeobachterClick(TObject* Sender);
  void frm1_tmrThreadCTimer(TObject* Sender);

  // --- Layout, tabs, status bar and start page ------------------------------------------------

  // --- Column layouts at start and the database connection panel ------------------------------
  TTimer* frm1_tmrPrgStart;     // start timer, 500 ms; Tag = start tag (the deferred action)
  TPanel* frm1_panInfoTafel;    // "Programmstart - Bitte warten...", visible until the start ends
  TLabel* frm1_lblInfoText;     // progress text of the start
  bool oNoStart = false, oMaximiert = false;
  int iHGFarbe = 0;
  void frm1_tmrPrgStartTimer(TObject* Sender);
  void StartInfo(const String& Text);  // progress text, painted at once
  // Column layouts (pipe records) and column lists; kunde.ini [Datenbank], then table felder.
  String zTAdressen, zBAdressen, zTKomponenten, zBKomponenten, zTAuftraege, zBAuftraege;
  String zTGeraete, zBGeraete, zFGeraete, zLGeraete, zTMandant, zBMandant, zTSchraenke, zBSchraenke;
  String zTZubehoer, zBZubehoer, zTLeitung, zBGerSchr, zBClienten;
  String zFeldGeraet, zFeldSchrank, zFeldAdresse, zFeldKompos, zFeldGerStat, zFeldGerTyp;
  String zObjektTyp = "|geraete|Geräte|Gerät|Geraete|";  // field 4: key word of the layouts
  int iSchrBreite = 350;  // width of column 7 of the rack grids
  bool oPanelInfoG = true, oPanelInfo1 = false;
  void LayoutsAusIni();
  void LayoutsAusDB();
  void LayoutsAnwenden();
  // Database connection panel.
  TPanel* frm1_panDBank;
  TPanel* frm1_pan1_Status;
  TImage* frm1_imgDBEinblenden;
  TImage* frm1_imgDBLoesch;
  TImage* frm1_imgDBSichern;
  TImage* frm1_imgDB_Optionen;
  TCheckListBox* frm1_chkDB_Opts;
  void frm1_chkDB_OptsClickCheck(TObject* Sender);
  void frm1_imgDBEinblendenClick(TObject* Sender);
  void frm1_imgDBLoeschClick(TObject* Sender);
  void frm1_imgDB_OptionenClick(TObject* Sender);
  void frm1_imgDBSichernClick(TObject* Sender);
  void DBPanelErzeugen();  // creates the panel's controls (constructor)
};

extern TForm1* Form1;
