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
class TPageControl;
class TTabSheet;
class TCustomTabControl;
class TStatusPanel;
class TSplitter;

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
  TMainMenu* frm1_Menu1;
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
  // Reads the main window's keys of kunde.ini (zKundeIni) into the fields below, the window bounds,
  // the observer tag, the filter history and the recent devices; missing keys give their defaults.
  void EinstellungenLesen();
  // Writes them back (program end). A file that cannot be written is reported in a message box
  // ("Form1::FormClose()") and gives false; nothing is thrown.
  bool EinstellungenSchreiben();
  class TComboBox* frm1_cb1_Filter = nullptr;  // filter history of the device list
  TListBox* frm1_lb1_GeraAkt = nullptr;        // recently edited devices
  String zBackupPfad, zBerichtePfad, zHTMLPfad, zUserPfad, zVorlagenPfad;
  bool oInTextfile = false;
  // Values that FormShow applies to controls and FormClose takes back from them.
  int iAListeAnzahl = 0, iZListeAnzahl = 0;  // row counts - 1 of frm1_grd4_Auftrag, frm1_grd7_Zubehoer
  int iGeraetColB = 0;                       // width of column 0 of frm1_grdGeraet
  String zUpdatePanel;                       // hint of frm1_panUpdate
  bool oPlanAuto = false, oPlanScroll = false;  // frm1_chk2_Plan, frm1_chk2_Scroll
  bool oHistorie = false;                       // frm1_chk8_Historie
  bool oVorschau = false;                       // frm1_chkS1_Vorschau
  bool o101_PlanAuto = false, o101_PlanScroll = false, o102_PlanAuto = false, o102_PlanScroll = false,
       o106_PlanAuto = false, o106_PlanScroll = false;  // frm1_chkS3_/S4_/S6_Plan and _Scroll
  // [AListe], [Zubehör]: orders and accessories lists.
  bool oARahmenZ = false, oARahmenS = false, oAZeileGrau = false;
  bool oZFarbeTypen = false, oZRahmenZ = false, oZRahmenS = false, oZZeileGrau = false;
  // [Anzeige]
  int iHGFarbe = clBtnFace, iBemerkSize = 0, iXML_CData = 0, iSchrankFarb = 0;
  bool oFeldwechsel = false, oMenueFormCol = false, oMenueWindows = false, oMaximiert = false,
       oXML_Sonder = false;
  String zBemerkFont, zHTML_Daten, zKundenlogo = "Kundenlogo.bmp", zXML_Coding;
  String zTabIndGera, zTabIndGAuf, zTabIndGZub, zTabIndSchr, zTabIndMand, zTabIndAdre;
  // [Allgemein], [Assistent], [ProgEnde], [Thread]
  String zExportPrg, zAbteilung, zQZizoVezu;
  int iExportID = 0, iPrioritaet = 0;
  bool oExHTML_Alle = false, oNoUpdate = false, oUpdateWeb = false, oAssistent = false, oTempLoesch = false;
  // [Clienten], [Datenbank]: column widths of the client list, column lists and list layouts.
  String zBClienten;
  String zFeldGeraet, zFeldSchrank, zFeldAdresse, zFeldKompos, zFeldGerStat, zFeldGerTyp;
  String zTAdressen, zBAdressen, zTKomponenten, zBKomponenten, zTAuftraege, zBAuftraege, zTGeraete,
      zBGeraete, zFGeraete, zLGeraete, zTMandant, zBMandant, zTSchraenke, zBSchraenke, zTZubehoer,
      zBZubehoer, zTLeitung;
  // [Datensatz], [Email]
  bool oIndex1 = false, oTabsTausch = false, oReturnLF = false, oSignatur = false;
  // [Filter]: the five field flags stay together in this order.
  bool oFilterAuftraege = false, oFilterBemerkung = false, oFilterHistorie = false, oFilterZubehoer = false,
       oFilterZustaendig = false;
  bool oFilterGrossKlein = false, oIPAufbau = false;
  int iMACAufbau = 0;
  // [GListe], [Geräte]
  bool oGRahmenZ = false, oGRahmenS = false, oGMitAbfrage = false, oGTypFarbe = false, oGStatusFarbe = false,
       oGZeileGrau = false, oSortFilter = false, oAktAusDB = false, oMerkeGera = false;
  String zLastGeraet;
  int iHistorieMax = 0, iAuftragAnz = 0, iZubehoerAnz = 0, iSplGS = 180, iSplGG = 320;
  bool oAktLiLoe = false, oFixedCol = false, oNoSelTyp = false, oNoSelStat = false, oNoSelSymb = false,
       oAutoAendG = false, oPanelInfoG = true;
  String zBGerSchr, zVorlageN, zVorlageK;
  // [Mandant]
  bool oMRahmenZ = false, oMRahmenS = false, oMZeileGrau = false, oMRahmenZ3 = false, oMRahmenS3 = false,
       oMTypFarbe3 = false, oMStatusFarb3 = false, oMZeileGrau3 = false, oAutoLoech = false;
  bool oLoeschHist = false, oLoeschAuft = false, oLoeschZube = false, oLoeschBeme = false, oLoeschZust = false;
  // [Schrank]: rack views, rack selection list (S) and rack list (S...5).
  int iHEHoehe = 13, iSchrBreite = 350, iPanelHoehe = 20, iSplSc = 325;
  int oSZeileGrau = 0, oPanelInfo1 = 0;  // held as 1 or 0
  bool oPortsBelegt1 = false, oPatchKabel = false, oNummern = false, oEntwurf = false, oPortAktiv = false,
       oInListeTyp = false, oGeraFehler = false, oQuickinfo = false, oSAKomp = false, oPortName = false,
       oMausInfo = false;
  bool oSRahmenZ = false, oSRahmenS = false, oGrFarben = false, oGrFarben5 = false, oSRahmenZ5 = false,
       oSRahmenS5 = false, oSZeileGrau5 = false, oWahlName = false, oOhneOrte = false, oSAktAusDB = false,
       oSAktAusDBL = false;
  // [Sicherheit], [Suchen]: the five search field flags stay together in this order.
  bool oAbfrageGe = false, oAbfrageSc = false, oAbfrageAk = false, oPruefenIP = false, oPruefenMAC = false;
  bool oSuchGrossKlein = false, oZelleFarbe = false, oSofortInfo = false;
  bool oFeldAuftrag = false, oFeldBemerk = false, oFeldHisto = false, oFeldZubeh = false, oFeldZustae = false;

  // --- Start-up, start sequence and program end -----------------------------------------------
  String zKommandozeile, zExeName, zKundePfad, zGeraetePfad, zClientPfad, zSchrankPfad;
  bool oGestartet = false;  // the window has been shown; the resize no longer shows or hides tiles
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
  TPageControl* frm1_tabAuswahl;
  TTabSheet *frm1_tabStart, *frm1_tabMandanten, *frm1_tabGeraete, *frm1_tabSchraenke;
  TPageControl *frm1_tabM_Mandant, *frm1_tabG_Geraete, *frm1_tabS_Schrank;
  TTabSheet* frm1_tabM_Liste;
  TPanel *frm1_panG_Left, *frm1_panG_Right, *frm1_panG_Liste, *frm1_panG_Schrank;
  TPanel *frm1_panS_Left, *frm1_panS_Right, *frm1_panFelder;
  TSplitter *frm1_splG_Geraet, *frm1_splG_Schrank, *frm1_splS_Schraenke;
  TLabel* frm1_lblsuche;
  TEdit* frm1_edSuche;
  TButton* frm1_btnSuchen;
  TPanel *frm1_panMandant, *frm1_panGeraete, *frm1_panSchraenke, *frm1_panNetze, *frm1_panKonfig,
      *frm1_panTools, *frm1_panHilfe;
  TPanel *frm1_panInfoKunde, *frm1_panInfoPfade, *frm1_panInfoLog, *frm1_panBenutzer;
  TRichEdit *frm1_rtfInfoPfade, *frm1_rtfInfoLog;
  TLabel *frm1_lblHilfeStruktur, *frm1_lblHilfeAssistent, *frm1_txt_Hilfe, *frm1_lblMdtInfo;
  TImage *frm1_imgHilfeAssistent, *frm1_imgHilfe_Start, *frm1_imgLogo;
  TPanel *frm1_panMdtInfo, *frm1_panUpdate, *frm1_panLogo;
  TMemo* frm1_memHTML;
  TOpenPictureDialog* frm1_dlgBildLaden;
  void FormResize(TObject* Sender);
  void frm1_splG_GeraetCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void frm1_splG_SchrankCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void frm1_splS_SchraenkeCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void frm1_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm1_tabM_MandantDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm1_tabG_GeraeteDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm1_tabS_SchrankDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm1_tabAuswahlChanging(TObject* Sender, bool& AllowChange);
  void frm1_tabG_GeraeteChange(TObject* Sender);
  void frm1_tabS_SchrankChange(TObject* Sender);
  void frm1_symStartClick(TObject* Sender);
  void frm1_stbStatusDrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect);
  void frm1_stbStatusMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_rtfInfoKundeMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_rtfInfoPfadeMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_rtfInfoLogMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_panUpdateClick(TObject* Sender);
  void frm1_imgLogoClick(TObject* Sender);
  void CreateLayoutControls();

  // --- Column layouts at start and the database connection panel ------------------------------
  TTimer* frm1_tmrPrgStart;     // start timer, 500 ms; Tag = start tag (the deferred action)
  TPanel* frm1_panInfoTafel;    // "Programmstart - Bitte warten...", visible until the start ends
  TLabel* frm1_lblInfoText;     // progress text of the start
  bool oNoStart = false;
  void frm1_tmrPrgStartTimer(TObject* Sender);
  void StartInfo(const String& Text);  // progress text, painted at once
  // Column layouts (pipe records) and column lists; kunde.ini [Datenbank], then table felder.
  String zObjektTyp = "|geraete|Geräte|Gerät|Geraete|";  // field 4: key word of the layouts
  void LayoutsAusIni();
  void LayoutsAusDB();
  void LayoutsAnwenden();
  // Database connection panel.
  TMenuItem* frm1_MenuKonfig;  // "&Eigenschaften", holds the submenu "Datenbank" (frm1_MenuDB)
  TImage *frm1_img2_DBStatus, *frm1_imgDB_Status, *frm1_imgDBEditor;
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
