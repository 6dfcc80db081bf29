#pragma once
// The scanner's main window "Zarazuderud": the program window of Ternwick_Zarazuderud. It holds the
// shared state (folders, user, connection, the scanner's options) and frames the program: main menu,
// tool bar, the database and user panels, six tabs and a status bar, all drawn by the window.
//
// Lifecycle (lebenslauf.cpp): the first show loads kunde_Zarazuderud.ini and starts the start
// timer, whose one tick loads options and users, registers the workstation and fills the panels;
// closing writes the settings back and removes the workstation's client file. The frame's drawing,
// clicks, layout and commands are in rahmen.cpp; the controls are made in hauptfenster.cpp.
#include <map>
#include <memory>

#include "app/foundation/kit/kit.h"
#include "app/foundation/programwindow.h"
#include "app/reports/host.h"
#include "app/scanner/einstellungen.h"
#include "platform/vcl/forms/vcl.h"

class TEdit;
class TImage;
class TImageList;
class TLabel;
class TMainMenu;
class TMemo;
class TMenuItem;
class TOpenDialog;
class TPageControl;
class TPanel;
class TProgressBar;
class TRichEdit;
class TStatusBar;
class TStringList;
class TTabSheet;
class TTimer;
class TToolBar;
class TToolButton;

namespace scanner {

// The window's parts (each in its folder): it holds one of each and includes none of their headers.
class DatenbankFlaeche;
class EintraegeReiter;
class GeraeteReiter;
class InformationsReiter;
class ListenReiter;
class NetzBefehlsReiter;
class NetzwerkReiter;
class ScannerReiter;
class Uebergabe;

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
  void ConnectCommand() override;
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
  TPanel* frm1_panInfoTafel;
  TLabel *frm1_panInfoProg, *frm1_lblInfoText;
  TRichEdit *frm1_rtf1_Status, *frm1_rtfPseudo;
  TMemo* frm1_memHTML;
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
  // The entries tab (result tree and entry grid) and the list tab (the scan list).
  std::unique_ptr<scanner::EintraegeReiter> zEintraege;
  std::unique_ptr<scanner::ListenReiter> zListe;
  // The information tab: the information panel and the journal pane.
  std::unique_ptr<scanner::InformationsReiter> zInformationen;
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
  void FormResize(TObject* Sender);
  void frm1_menuZusatz_AdminDebugClick(TObject* Sender);
  // The debug controls shown or hidden as oDebug says.
  void DebugAnzeigen();
  void frm1_menuKX_AufrufenClick(TObject* Sender);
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

 private:
  bool gezeigt_ = false;
  void MenueBauen();
  void WerkzeugeBauen();
  void FlaechenBauen();
};

extern TForm1* Form1;

// The main window as the program's own code reaches it: the registered program window, nullptr
// before it exists and once it is going. Form1 above is the program start's handle (CreateForm).
inline TForm1* Hauptfenster() { return ProgramAls<TForm1>(); }

}  // namespace scanner
