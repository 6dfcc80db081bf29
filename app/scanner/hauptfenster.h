#pragma once
// The scanner's main window "Zarazuderud": the program window of Ternwick_Zarazuderud. It holds the
// shared state (folders, user, connection, the scanner's options) and frames the program: main menu,
// tool bar, the database and user panels, six tabs and a status bar, all drawn by the window.
//
// Lifecycle (lebenslauf.cpp): the first show loads kunde_Zarazuderud.ini and starts the start
// timer, whose one tick loads options and users, registers the workstation and fills the panels;
// closing writes the settings back and removes the workstation's client file. The frame's drawing,
// clicks, layout and commands are in rahmen.cpp; the controls are made in hauptfenster.cpp.
#include <memory>

#include "app/foundation/kit/kit.h"
#include "app/foundation/programwindow.h"
#include "app/reports/host.h"
#include "app/scanner/datenbank.h"
#include "app/scanner/einstellungen.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/netzwerk/netzbefehlsreiter.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "app/scanner/liste/uebergabe.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/forms/vcl.h"

class TStringList;

namespace scanner {

// The tool bar's background colour as a button name asks for it (first match), without the colour
// option: "symScan"/"symList"/"symSuch" green, "symCMD" pink, "symSQL" light blue, "symKonf"
// pale blue; others the window colour.
TColor KnopfFarbe(const String& Name, TColor Fenster);
// The colours of a menu item by its component name (first match, case-sensitive); found = false
// for the window colour and the system's menu text.
struct MenueFarbe {
  TColor Hintergrund, Schrift;
  bool Gefunden;
};
MenueFarbe MenueFamilie(const String& Name);
// The look of the scanner's tabs: filled with the colour, the page's symbol from `Bilder` 4 below
// the top, the caption 7 below the top in navy "MS Sans Serif".
kit::Reiterstil Reiterstil(TColor Hintergrund, TImageList* Bilder);
// The status panel hit at X by the panel widths from the left; a click right of all panels is the
// last panel.
int StatusPanelBei(const TStatusBar* Leiste, int X);

class TForm1 : public TForm, public ProgramWindow, public BerichtHost, public ScannerZustand {
 public:
  explicit TForm1(TComponent* AOwner);
  ~TForm1() override;

  // --- Program window ---
  TForm* Window() override { return this; }
  TRichEdit* StatusLog() override { return frm1_rtf1_Status; }
  TStatusBar* StatusBar() override { return frm1_stbStatus; }
  // The database panel's controls (datenbank.cpp); the connect symbol is the scanner's own.
  ConnectControls Connect() override;
  // The shared dialogs and functions name the pictures of the main program's symbol list; the
  // scanner's frame draws from its own list frm1_imgSymbole.
  TImageList* Symbols() override;
  TOpenDialog* FileDialog() override { return frm1_dlgOeffnen; }
  void ConnectCommand() override { zDatenbank->frm1_btn2_dbConnectClick(nullptr); }
  bool AskLogin(String&, String&) override { return false; }
  String OnlineSince() override;
  bool ObserverMode() override { return false; }
  String ComputerCaption() override;
  // The scanner's refusals name the right by its number only ("<" + n + " unbekannt?>").
  String RechtName(int) override { return String(); }
  bool Connected() override;
  void MenuPainter(TMenuItem* Item) override;
  void RepaintToolBar() override;

  // --- Reports host: the exports read the scanner's HTML, export program and separator settings.
  GeneralOptions& Allgemeinoptionen() override { return *this; }
  int ExportRecht() override { return 55; }

  // --- Controls ---
  TImageList* frm1_imgSymbole;
  TOpenDialog* frm1_dlgOeffnen;
  TMainMenu* frm1_menuMain;
  TMenuItem *frm1_menuDatei, *frm1_menuBearbeiten, *frm1_menuListen, *frm1_menuNetz, *frm1_menuKX, *frm1_menuZusatz,
      *frm1_menuKonfig, *frm1_menuHilfe, *frm1_menuPseudo;
  TMenuItem *frm1_menuDatei_Beenden, *frm1_menuZusatz_Schutz, *frm1_menuZusatz_Passwort, *frm1_menuZusatz_Clienten,
      *frm1_menuZusatz_AdminDebug, *frm1_menuZusatz_AdminStatus, *frm1_menuKonfig_OptAllgemein,
      *frm1_menuKonfig_Benutzer, *frm1_menuKX_Aufrufen, *frm1_menuKX_Template, *frm1_menuKX_Abfragen, *frm1_menuKX_Info,
      *frm1_menuHilfe_Hilfe, *frm1_menuHilfe_Info, *frm1_menuHilfe_Email;
  TToolBar* frm1_ToolBar1;
  TToolButton *frm1_symScannen, *frm1_symSuchen, *frm1_symListe, *frm1_symCMD, *frm1_symSQL, *frm1_symKonfig,
      *frm1_symSchutz, *frm1_symHilfe, *frm1_symDebug;
  TPanel *frm1_panDBank, *frm1_panToolbar;
  TLabel *frm1_lblComputer, *frm1_lblPCName, *frm1_lblIP, *frm1_lblOnline, *frm1_lblBenutzer, *frm1_lbl1_Info;
  TProgressBar* frm1_proBalken;
  TPageControl* frm1_tabAuswahl;
  TTabSheet *frm1_tab1_Scanner, *frm1_tab2_Eintraege, *frm1_tab3_Liste, *frm1_tab4_Netzwerk, *frm1_tab5_Info,
      *frm1_tab6_Velorin;
  TStatusBar* frm1_stbStatus;
  TPanel *frm1_panInfoTafel, *frm1_pan1_Info, *frm1_pan2_Info, *frm1_pan2_TreeView;
  TSplitter* frm1_spl2_Splitter;
  TLabel *frm1_panInfoProg, *frm1_lblInfoText;
  TRichEdit *frm1_rtf1_Status, *frm1_rtfInfoKunde, *frm1_rtf5_Logbuch, *frm1_rtfPseudo;
  TMemo* frm1_memHTML;
  TImage *frm1_img5_Hilfe, *frm1_img5_Export, *frm1_img5_ExportL, *frm1_img5_Schere, *frm1_img5_ZWKopieren,
      *frm1_img5_ZW;
  TEdit *frm1_ed4_Benutzer, *frm1_ed4_Password;
  TMenuItem *frm1_MenuDB_DBConnect = nullptr, *frm1_MenuDB_DBReset = nullptr, *frm1_menuKX_ListeLaden = nullptr;
  // The database panel and the devices tab.
  std::unique_ptr<scanner::DatenbankFlaeche> zDatenbank;
  std::unique_ptr<scanner::GeraeteReiter> zGeraete;
  // The address tools of the network tab.
  std::unique_ptr<scanner::NetzwerkReiter> zNetzwerk;
  // The network commands, drive mapping and adapter query; the hand-over file.
  std::unique_ptr<scanner::NetzBefehlsReiter> zNetzBefehle;
  std::unique_ptr<scanner::Uebergabe> zUebergabe;
  // The scanner tab: choice boxes, scan buttons, options, scan log and the scan run.
  std::unique_ptr<scanner::ScannerReiter> zScanner;
  TTimer* frm1_tmrPrgStart;
  // The scan's lists (filled by the scan and the address tools).
  TStringList *frm1_slScanliste = nullptr, *frm1_slIPWatch = nullptr, *frm1_slDomains = nullptr,
              *frm1_slServer = nullptr, *frm1_slLaufwerke = nullptr, *frm1_slDrucker = nullptr;

  // --- Lifecycle (lebenslauf.cpp) ---
  void FormShow(TObject* Sender);
  void frm1_tmrPrgStartTimer(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // Loads the settings file into the state (FormShow steps 7 to 11) and writes it back.
  void EinstellungenLesen();
  void EinstellungenSchreiben();
  // Start: the column names of `geraete` (zFeldGe), the device grid's titles and widths from
  // `felder` when connected, applied to the grid.
  void GeraeteSpaltenLesen();
  // The configured shared folder of a [Netzwerk] key that could not be reached: written back as it
  // was configured, the local folder stands in for this run only.
  std::map<String, String> zNetzKonfiguriert;

  // --- Frame (rahmen.cpp) ---
  void frm1_menuDatei_BeendenAdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                              TOwnerDrawState State);
  void frm1_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm1_ToolBar1CustomDraw(TToolBar* Sender, const TRect& ARect, bool& DefaultDraw);
  void frm1_ToolBar1CustomDrawButton(TToolBar* Sender, TToolButton* Button, TCustomDrawState State, bool& DefaultDraw);
  void frm1_stbStatusDrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect);
  void frm1_stbStatusMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // The entries tab's splitter refuses a tree of 250 pixels or less; both views are repainted.
  void frm1_spl2_SplitterCanResize(TObject* Sender, int& NewSize, bool& Accept);
  // The entries tab's hint "Bitte scannen Sie erst ...": the scanner tab and a full scan.
  void frm1_pan2_InfoClick(TObject* Sender);
  void FormResize(TObject* Sender);
  void frm1_menuZusatz_AdminDebugClick(TObject* Sender);
  // The debug controls shown or hidden as oDebug says.
  void DebugAnzeigen();
  void frm1_menuKX_AufrufenClick(TObject* Sender);
  void frm1_rtfInfoKundeMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // "Exportieren" of the journal pane (also a double click into it).
  void frm1_img5_ExportLClick(TObject* Sender);
  void frm1_menuDatei_BeendenClick(TObject* Sender);
  void frm1_menuZusatz_SchutzClick(TObject* Sender);
  void frm1_menuZusatz_PasswortClick(TObject* Sender);
  // The configuration dialog on an option group (0 Allgemein ... 5 Sicherheit).
  void OptionenZeigen(int Gruppe);
  void InfoBox();
  void Ordner(const String& Pfad);
  void Reiter(int Index);
  // "&Komplette Liste..." and the tool button "Listen": the search dialog's complete list.
  void ListeZeigen();
  // The main program: the setting, else Velorin_6 beside the scanner (hauptfenster.cpp).
  String Hauptprogramm() const;

  // --- Entries tab (eintraege.cpp) ---
  TLabel *frm1_lbl2_Info, *frm1_lbl2_Eintrag;
  TPanel* frm1_pan2_Scanliste;
  TTreeView* frm1_trv2_Scans;
  TStringGrid* frm1_grd2_Eintrag;
  TEdit *frm1_ed2_SuchenT, *frm1_ed2_Angabe;
  TButton *frm1_btn2_Aktuell, *frm1_btn2_SuchenT, *frm1_btn2_AktuellE;
  TCheckListBox *frm1_clb2_OptionenT, *frm1_clb2_OptionenE;
  TImage *frm1_img2_Hilfe, *frm1_img2_OptionenT, *frm1_img2_Ebenen, *frm1_img2_OptionenE, *frm1_img2_ExportE,
      *frm1_img2_HTMLE, *frm3_img2_Uebersicht;
  TPopupMenu *frm1_popTreeEbene, *frm1_popCMD, *frm1_popTreeSP;
  TMenuItem* frm1_menuPopTreeE_AlleAuf;
  // The tree's pictures by image index (1, 7, 11, 12, 15, 16, 17).
  TImageList* frm1_imgIconWS;
  void frm1_btn2_AktuellClick(TObject* Sender);
  void frm1_btn2_AktuellEClick(TObject* Sender);
  void frm1_trv2_ScansChange(TObject* Sender, TTreeNode* Node);
  void frm1_trv2_ScansContextPopup(TObject* Sender, TPoint MousePos, bool& Handled);
  void frm1_trv2_ScansCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                     bool& DefaultDraw);
  void frm1_grd3_GeraetDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_btn2_SuchenTClick(TObject* Sender);
  void frm1_clb2_OptionenTClickCheck(TObject* Sender);
  void frm1_clb2_OptionenEClickCheck(TObject* Sender);
  void frm1_menuPopTreeE_AlleAufClick(TObject* Sender);

  // --- List tab (scanliste.cpp) ---
  TLabel* frm1_lbl3_Titel10;
  TStringGrid* frm1_grd3_Liste;
  TEdit* frm1_ed3_Suchen;
  TButton *frm1_btn3_Aktuell, *frm1_btn3_Suchen, *frm1_btn3_Info;
  TCheckListBox *frm1_clb3_OptionenL, *frm1_clb3_OptionenS;
  TImage *frm1_img3_SaveLoad, *frm1_img3_OptionenL, *frm1_img3_OptionenS, *frm1_img3_ListeStart, *frm1_img3_ListeMarke,
      *frm1_img3_ListeEnde, *frm1_img3_ExportG, *frm1_img3_HTMLG, *frm1_img3_Datenfeld, *frm1_img3_Hilfe;
  TPopupMenu* frm1_popSaveLoad;
  TMenuItem *frm1_menuPopSL_Laden, *frm1_menuPopSL_Sichern;
  TOpenDialog* frm1_dlgEinladen;
  TSaveDialog* frm1_dlgSichern;
  // The kind symbols of the list grid, by kind code.
  TImageList* frm1_imgIcons;
  void frm1_btn3_AktuellClick(TObject* Sender);
  void frm1_menuPopSL_LadenClick(TObject* Sender);
  void frm1_menuPopSL_SichernClick(TObject* Sender);
  void frm1_grd3_ListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grd3_ListeSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm1_grd3_ListeDblClick(TObject* Sender);
  void frm1_btn3_SuchenClick(TObject* Sender);
  void frm1_clb3_OptionenLClickCheck(TObject* Sender);
  void frm1_clb3_OptionenSClickCheck(TObject* Sender);
  void frm1_img3_DatenfeldClick(TObject* Sender);
  void frm3_img2_UebersichtClick(TObject* Sender);

 private:
  bool gezeigt_ = false;
  void EintraegeBauen();
  void ListeBauen();
  void MenueBauen();
  void WerkzeugeBauen();
  void FlaechenBauen();
};

extern TForm1* Form1;

// The main window as the program's own code reaches it: the registered program window, nullptr
// before it exists and once it is going. Form1 above is the program start's handle (CreateForm).
inline TForm1* Hauptfenster() { return ProgramAls<TForm1>(); }

}  // namespace scanner
