#pragma once
// The main window of Velorin_6. It is the program window the foundation works with (it registers
// itself while it exists). Besides its own controls it carries the program's shared state, one
// plain struct per area in its own header (connection, folders and options, users and object type
// through the program window, and the main window's option groups), which the window inherits:
// Form1->zKonfigPfad.
// Text fields start with z, integers with i, yes/no options with o.
#include <memory>

#include "app/components/host.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/lines/host.h"
#include "app/mainwindow/geraetereiter/details.h"
#include "app/mainwindow/geraetereiter/geraetereiter.h"
#include "app/network/host.h"
#include "app/objects/host.h"
#include "app/objects/state/devicelist.h"
#include "app/objects/state/racks.h"
#include "app/objects/state/tenants.h"
#include "app/patches/host.h"
#include "app/racks/host.h"
#include "app/reports/host.h"
#include "app/search/host.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/forms.h"

// The controls are members by pointer: a source that touches one includes its control header.
class TButton;
class TCanvas;
class TComboBox;
class TEdit;
class TImage;
class TImageList;
class TLabel;
class TMainMenu;
class TMemo;
class TMenuItem;
class TOpenDialog;
class TOpenPictureDialog;
class TPanel;
class TTimer;
class TRichEdit;
class TStatusBar;
class TToolBar;
class TToolButton;
class TListBox;
class TStringGrid;
class TCheckListBox;
class TPageControl;
class TTabSheet;
class TCustomTabControl;
class TStatusPanel;
class TSplitter;
class SchrankReiter;
class MandantenReiter;

namespace velorin6 {

class TForm1 : public TForm,
               public ProgramWindow,
               public BerichtHost,
               public ObjekteHost,
               public KomponentenHost,
               public SchrankHost,
               public LeitungHost,
               public PatchHost,
               public SuchHost,
               public NetzHost,
               public GeneralOptions,
               public DeviceListOptions,
               public RackOptions,
               public TenantOptions {
 public:
  explicit TForm1(TComponent* AOwner);
  ~TForm1() override;

  // --- Program window: what the foundation reaches of the main window ---------------------------
  TForm* Window() override { return this; }
  TRichEdit* StatusLog() override { return frm1_rtf1_Status; }
  TStatusBar* StatusBar() override { return frm1_stbStatus; }
  ConnectControls Connect() override;
  TImageList* Symbols() override { return frm1_imgSymbole; }
  TOpenDialog* FileDialog() override { return frm1_dlgEinladen; }
  void ConnectCommand() override;                          // the second connect button's handler
  bool AskLogin(String& User, String& Password) override;  // DBLoginAbfrage
  String OnlineSince() override;                           // hint of frm1_rtfInfoKunde
  bool ObserverMode() override;                            // frm1_symBeobachter's Tag 0
  String ComputerCaption() override;                       // caption of frm1_lblPCName
  String RechtName(int n) override;                        // entry n of the rights list (BenutzerRecht)
  bool Connected() override;                               // status panel kPanelVerbindung reads kVerbunden
  void MenuPainter(TMenuItem* Item) override;
  void RepaintToolBar() override;  // frm1_ToolBar1  // frm1_MenuBearbeitenAdvancedDrawItem
  // The login was cancelled (frm1_MenuDatei_Beenden carries kTagLoginAbgebrochen): the program ends.
  bool LoginCancelled() const;

  // --- Host of the reports and exports (app/reports/host.h; app/mainwindow/hosts/reports.cpp) --
  GeneralOptions& Allgemeinoptionen() override;  // the objects' host asks for it too

  // --- Host of the objects (app/objects/host.h; app/mainwindow/hosts/objects.cpp) --------------
  GeraeteAnzeige& Geraeteanzeige() override;
  DeviceListOptions& Geraetelistenoptionen() override;
  RackOptions& Schrankoptionen() override;
  TStringGrid* Geraeteliste() override;      // frm1_grd1_GListe
  String Geraetefilter() override;           // text of frm1_cb1_Filter
  bool GeraeteSchrankseiteAktiv() override;  // frm1_tabGeraete shown on page 2 of frm1_tabG_Geraete
  void GeraetelisteAufschlagen() override;   // page 2 of frm1_tabAuswahl, page 0 of frm1_tabG_Geraete
  void FeldeingabeVerbergen() override;      // frm1_panFelder

  // --- Host of the component editor (app/components/host.h; defined here) ----------------------
  RackOptions& AKZeichenoptionen() override { return *this; }
  String AKSpaltenliste() override { return zFeldKompos; }
  bool AKOhneNachfrage() override { return oAbfrageAk; }

  // --- Host of the rack editor (app/racks/host.h; app/mainwindow/hosts/racks.cpp) --------------
  // Schrankoptionen() and Geraeteliste(): as for the objects above.
  String SchranklisteFelder() override { return zFeldSchrank; }
  TOpenPictureDialog* SchrankBilddialog() override { return frm1_dlgBildLaden; }
  String GeraetefilterTyp() override;                 // text of frm1_cb1_FilterTyp
  String GeraetefilterText() override;                // text of frm1_cb1_Filter
  bool GeraeteSchrankGezeigt(String& Name) override;  // device tab's rack page, frm1_cb3_Schrank
  void SchranklisteNeuLaden() override;               // start tag kStartSchrankliste through frm1_tmrPrgStart
  TRichEdit* Anzeigedokument() override;              // frm1_rtf3_Anzeige
  void SchrankStrukturZeigen() override { StrukturhilfeZeigen(); }
  void SchrankoptionenZeigen() override;  // frm1_chk3_SchrankOpts and frm1_chkS1_SchrankOpts with Tag 99
  // GeraeteSchrankgitter(): as for the line editor below.
  TStringGrid* Schrankliste() override;           // frm1_grdS5_SchrankListe
  int SchranklisteSortfeld() override;            // Tag of frm1_imgS5_Hilfe
  bool SchranklisteAbsteigend() override;         // Tag of frm1_lblS5_Sort above 0
  TPopupMenu* Schrankfunktionen() override;       // frm1_popSchrFunk
  TRichEdit* Schrankdokument() override;          // frm1_rtfPseudo
  String AktuellerSchrank() override;             // caption of frm1_lblSchrank
  TStringGrid* Schrankansicht() override;         // frm1_grdS1_Schrank
  void SchrankberichtZeigen(int Modus) override;  // frm1_MenuSchrank_FktKurzFormClick

  // --- Host of the line editor (app/lines/host.h; app/mainwindow/hosts/lines.cpp) --------------
  RackOptions& Schrankansichtsoptionen() override { return *this; }
  String SchrankSpaltenliste() override { return zFeldSchrank; }
  String GeraeteSchrankwahl() override;
  TStringGrid* GeraeteSchrankgitter() override;
  void LeitungSchrankoptionenZeigen() override { SchrankoptionenZeigen(); }
  TStringGrid* LeitungSchrankliste() override { return Schrankliste(); }
  int LeitungSchranklisteSortfeld() override { return SchranklisteSortfeld(); }
  String LeitungAktuellerSchrank() override { return AktuellerSchrank(); }
  void LeitungSchrankZeigen(const String& Name) override;  // frm1_lblSchrank, frm1_btnS1_SchrVorschClick
  TStringGrid* LeitungSchrankansicht() override { return Schrankansicht(); }
  TRichEdit* LeitungSchrankdokument() override { return Schrankdokument(); }
  void NetzverweisSetzen(const String& Text) override;
  void SchrankeditorAnfordern() override;
  void StrukturhilfeZeigen() override;

  // --- Host of the patch dialog (app/patches/host.h; app/mainwindow/hosts/patches.cpp) ----------
  TStringGrid* PatchGeraeteliste() override;
  const DeviceListOptions& PatchListenoptionen() override;
  RackOptions& PatchSchrankoptionen() override;
  String PatchFeldtitel() override;
  String PatchGeraetesatz() override;
  String PatchGeraetename() override;
  TStrings* PatchHistorie() override;
  void PatchSatzVorlegen(const String& satz, const String& name) override;
  String PatchEingabetext() override;
  void PatchEingabeUebernehmen(const String& text) override;
  void PatchEingabeSchliessen() override;
  void PatchListeZeigen() override;
  void PatchListeNeuLaden() override;
  void PatchStrukturZeigen() override;
  TStringGrid* PatchSchrankliste() override { return Schrankliste(); }
  TPopupMenu* PatchSchrankfunktionen() override { return Schrankfunktionen(); }
  TCustomForm* PatchAssistent() override;  // Form35

  // --- Host of the search and list dialog (app/search/host.h; app/mainwindow/hosts/search.cpp) --
  // Allgemeinoptionen() and Geraeteliste(): as for the objects above.
  TStringGrid* SuchSchrankliste() override;          // frm1_grdS5_SchrankListe
  TStringGrid* SuchSchrankgeraete() override;        // frm1_grd3_Geraet
  TStringGrid* SuchZubehoerlinks() override;         // frm1_grd7_ZuLinks
  TStringGrid* SuchGeraetefelder() override;         // frm1_grdGeraet
  TLabel* SuchGeraetezuordnung(int Seite) override;  // frm1_lbl5_GeraetZ, frm1_lbl7_GeraetZ
  TStringGrid* SuchZielZeigen(int Listenmodus) override;
  void SuchFeldeinstellungen() override;  // frm1_MenuKonfig_Felder

  // --- Host of the template window (app/search/host.h; app/mainwindow/hosts/search.cpp) --------
  int Geraetefelder() override;
  void GeraetelisteNachImport(bool Komplett) override;

  // --- Host of the system check (app/search/host.h; app/mainwindow/hosts/search.cpp) ----------
  void PruefMenueMalen(TObject* Sender, TCanvas* Canvas, const TRect& Rect, TOwnerDrawState State) override;
  String SuchMandant() override;

  // --- Host of the network views (app/network/host.h; app/mainwindow/hosts/network.cpp) --------
  TStringGrid* NetzSchrankliste() override;
  String NetzSchrankOrte() override { return zSchrankOrte; }
  String NetzSchrankwahl() override { return GeraeteSchrankwahl(); }
  String NetzGeraetesatz() override;
  TStringGrid* NetzGeraeteliste() override;
  TPopupMenu* NetzSchrankfunktionen() override;
  String NetzGeraetefilter() override { return GeraetefilterText(); }
  bool NetzFilterfarben(TColor& Farbe, TColor& Schrift) override;  // frm1_lbl1_Filter
  int NetzIpSuchmodus() override;                                  // frm1_MenuBearbeitenG_SucheIP
  void NetzIpSuchmodusSetzen(int Modus) override;
  TPopupMenu* NetzFunktionsmenue() override;  // frm1_popNetzMenue
  int NetzFunktionenAufrufer() override;      // frm1_MenuNetze_Funktionen
  void NetzFunktionenAufruferSetzen(int Aufrufer) override;
  bool NetzAusgabeInDatei() override;  // frm1_MenuNetze_Textdatei1
  int NetzPingmodus() override;        // frm1_MenuGeraet_Ping1
  void NetzPingmodusSetzen(int Modus) override;
  void NetzShellOeffnen() override;                         // frm1_MenuZusatz_CMDShell
  void NetzZwischenablageZeigen() override;                 // frm1_MenuBearbeiten_ZW
  String NetzEingabetext() override;                        // frm1_cbBereiche
  void NetzEingabetextSetzen(const String& Text) override;  // frm1_cbBereiche
  TButton* NetzSuchknopf() override { return frm1_btnSuchen; }
  void NetzSchrankeditorNachVerfolgung() override;
  void NetzSchrankeditorAnforderungVerwerfen() override;
  void NetzBedienungSperren(bool Gesperrt) override;
  void NetzGeraetesatzSetzen(const String& Satz) override;
  bool NetzGeraetGeschuetzt() override;
  void NetzGeraetGeaendert() override;
  TPoint NetzFeldgitterPunkt() override;
  String NetzTerminal() override;
  void NetzClientenZeigen(int Anzahl, const String& Text, bool Fenstertitel) override;
  void NetzThreadTimer(bool An) override;
  int NetzPrioritaet() override { return iPrioritaet; }
  String NetzUpdateliste() override;
  void NetzUpdatelisteSetzen(const String& Liste, bool Zeigen) override;
  void NetzInfotafel(const String& Text) override;
  void NetzKundeninfoNeu() override;
  String NetzGeraetename() override;
  void NetzGeraetelisteZeigen() override { GeraetelisteAufschlagen(); }
  void NetzOptionenAllgemein() override;

  // --- The device tab "Geräte  F7" with its detail pages (app/mainwindow/geraetereiter) ------------
  std::unique_ptr<GeraeteReiter> Geraete;
  // --- The rack tab "Schränke  F8" (app/mainwindow/schrankreiter) ------------------------------
  std::unique_ptr<SchrankReiter> Schrankreiter;
  // --- The tenant tab "Mandanten  F6" (app/mainwindow/mandantenreiter) ----------------------------
  std::unique_ptr<MandantenReiter> Mandantenreiter;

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
  TLabel* frm1_lblOnline;           // "Online seit" on the user bar
  TToolButton* frm1_symBeobachter;  // Tag 0 while observer mode is on (shown pressed)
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
  // Reads the main window's keys of kunde.ini (zKundeIni) into the option fields, the window bounds,
  // the observer tag, the filter history and the recent devices; missing keys give their defaults.
  void EinstellungenLesen();
  // Writes them back (program end). A file that cannot be written is reported in a message box
  // ("Form1::FormClose()") and gives false; nothing is thrown.
  bool EinstellungenSchreiben();
  TComboBox* frm1_cb1_Filter = nullptr;  // filter history of the device list
  TListBox* frm1_lb1_GeraAkt = nullptr;  // recently edited devices

  // --- Start-up, start sequence and program end -----------------------------------------------
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

  // --- Login, user switch, debug and observer mode, journal -----------------------------------
  TMenuItem* frm1_MenuZusatz_Admin;  // "Administrator" submenu of the tools menu
  TMenuItem* frm1_MenuZusatz_Debug;  // Tag 0: the user switches (with a warning); else silent
  TMenuItem* frm1_MenuZusatz_Schutz;
  TMenuItem* frm1_MenuZusatz_Passwort;
  TMenuItem* frm1_MenuBearbeiten_Beobachter;
  TLabel* frm1_lblBeModus;  // observer markers, visible while observer mode is on
  TLabel* frm1_lblM2_Beobachter;
  TTimer* frm1_tmrThreadC;  // 30 s, started at the end of the start sequence
  void frm1_MenuZusatz_DebugClick(TObject* Sender);
  // Datei > Beenden: asks, when the main window is the active window, and ends the program on Yes.
  void frm1_MenuDatei_BeendenClick(TObject* Sender);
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
  TPanel *frm1_panMandant, *frm1_panGeraete, *frm1_panSchraenke, *frm1_panNetze, *frm1_panKonfig, *frm1_panTools,
      *frm1_panHilfe;
  TPanel *frm1_panInfoKunde, *frm1_panInfoPfade, *frm1_panInfoLog, *frm1_panBenutzer;
  TRichEdit *frm1_rtfInfoPfade, *frm1_rtfInfoLog;
  TLabel *frm1_lblHilfeStruktur, *frm1_lblHilfeAssistent, *frm1_txt_Hilfe, *frm1_lblMdtInfo;
  TImage *frm1_imgHilfeAssistent, *frm1_imgHilfe_Start, *frm1_imgLogo;
  TPanel *frm1_panMdtInfo, *frm1_panUpdate, *frm1_panLogo;
  TMemo* frm1_memHTML;
  TOpenPictureDialog* frm1_dlgBildLaden;
  void FormResize(TObject* Sender);
  // The help labels and pictures right of the tool bar at their places for the tile offset (171
  // for each of the Tools and Hilfe tiles shown); once the window is on the screen, moved right as
  // far as the tool bar's visible buttons reach beyond them.
  void HilfeKopfAnordnen();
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
  // Its area builders, run in this order.
  void LayoutHauptreiter();
  void LayoutMandantenreiter();
  void LayoutGeraetereiter();
  void LayoutSchrankreiter();
  void LayoutInnereReiter();
  void LayoutStartkacheln();
  void LayoutInfoTafeln();
  void LayoutKopfleiste();
  void LayoutStatusleiste();
  void LayoutHandlerBinden();

  // --- Column layouts at start and the database connection panel ------------------------------
  TTimer* frm1_tmrPrgStart;   // start timer, 500 ms; Tag = start tag (the deferred action)
  TPanel* frm1_panInfoTafel;  // "Programmstart - Bitte warten...", visible until the start ends
  TLabel* frm1_lblInfoText;   // progress text of the start
  void frm1_tmrPrgStartTimer(TObject* Sender);
  void StartInfo(const String& Text);  // progress text, painted at once
  // Column layouts (pipe records) and column lists; kunde.ini [Datenbank], then table felder.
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

  // --- Menu commands, tool bar, menu painter, tab buttons, start page links (befehle.h) -------
  void frm1_ToolBar1CustomDraw(TToolBar* Sender, const TRect& ARect, bool& DefaultDraw);
  void frm1_ToolBar2CustomDrawButton(TToolBar* Sender, TToolButton* Button, TCustomDrawState State, bool& DefaultDraw);
  void frm1_symExportClick(TObject* Sender);
  void frm1_MenuBearbeitenAdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                           TOwnerDrawState State);
};

}  // namespace velorin6

// An inline variable: the subsystems below the main window (objects, reports) reach it without a
// link dependency on the main window's library.
// The main window of Velorin_6, defined in the main-window library: code outside app/mainwindow
// reaches its program through Program() and the host interfaces, never through this variable.
namespace velorin6 {
extern TForm1* Form1;
// The program's title: its single-copy lock, application title and main window caption ("Velorin 6";
// the previous release's start sets "Velorin 5" before the forms exist).
String& ProgrammTitel();
}  // namespace velorin6
