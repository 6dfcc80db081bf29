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

class VerbindungsSeite;
class StatusSeite;
class TabellenSeite;
class FelderSeite;
class DatensaetzeSeite;
class ExportSeite;
class ImportSeite;
class BenutzerSeite;

class TForm1 : public TForm, public ProgramWindow, public BerichtHost, public GeneralOptions, public EditorZustand {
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
  int iSymbolBasis = 46;  // the connected picture of the status bar; the next one: not connected  // the start time
                          // (ZeitStempel format 12), the current user's "online since"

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
  // The import page's mapping list: one pipe record per row of the chosen source (display name, file
  // pattern, table, column count, mode, folder); the importers read the row they are given.
  TStringList* frm1_slImport = nullptr;
  // The eight pages, in the order of their tabs, each holding its controls and their handlers;
  // RahmenBauen builds them (verbindungsseite.h, statusseite.h, tabellenseite.h, felderseite.h, datensaetzeseite.h,
  // exportseite.h, importseite.h, benutzerseite.h). The controls the shared layers work on (the
  // connect button, the status logs, the records grid with its read button, info panel and field
  // lists) are the window's own, made by its constructor and put on their pages by the pages.
  std::unique_ptr<VerbindungsSeite> Verbindungsseite;
  std::unique_ptr<StatusSeite> Statusseite;
  std::unique_ptr<TabellenSeite> Tabellenseite;
  std::unique_ptr<FelderSeite> Felderseite;
  std::unique_ptr<DatensaetzeSeite> Datensaetzeseite;
  std::unique_ptr<ExportSeite> Exportseite;
  std::unique_ptr<ImportSeite> Importseite;
  std::unique_ptr<BenutzerSeite> Benutzerseite;
  // The window's save and open dialogs (built with the connection page).
  TSaveDialog* frm1_dlgSichern{};
  TOpenDialog* frm1_dlgOeffnen{};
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

  // --- Beside the pages: the status bar and the table list (rahmen.cpp), the connect button
  // (verbindungsseite.cpp).
  // Draws one panel of the status bar (panel 2: the connection light).
  void StatusPanelZeichnen(TStatusBar* Leiste, TStatusPanel* Panel, const TRect& Rect);
  // Opens the table marked in the connection tab's table list on the records page.
  void frm1_lb2_TabellenDblClick(TObject* Sender);
  // Toggles the main connection with the stored settings (opens it when closed, closes it when open).
  void frm1_btn2_dbConnectClick(TObject* Sender);

  // --- Menus, tool bar and outside programs (menues.cpp) ---
  TMenuItem *frm1_MenuBearbeiten_InZW{}, *frm1_MenuBearbeiten_Record{}, *frm1_MenuBearbeiten_SQLSuche{},
      *frm1_MenuDB_Tabellen{}, *frm1_MenuDB_Fields{}, *frm1_MenuDB_Records{}, *frm1_MenuDB_DBReset{},
      *frm1_MenuZusatz_Debug{};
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

  // --- The statement masks of the records and export pages (datensaetzeseite.cpp) ---
  void frm1_ed5_MaskeKeyPress(TObject* Sender, char& Key);
  // The statement masks (records and export page) in which the key filter dropped a typed
  // character since their last read that passed the text check: the refusal then names the filter.
  std::vector<const TObject*> gefilterteMasken;
  // Whether the key filter dropped a typed character in Maske; forgets it when Vergessen is set.
  bool MaskeGefiltert(const TObject* Maske, bool Vergessen);
  // Set once the status log said that the account holds the FILE privilege (DateiRechtMelden).
  bool oDateiRechtGemeldet = false;
  void frm1_ed5_MaskeChange(TObject* Sender);
};

extern TForm1* Form1;

// The main window as the program's own code reaches it: the registered program window, nullptr
// before it exists and once it is going. Form1 above is the program start's handle (CreateForm).
inline TForm1* Hauptfenster() { return ProgramAls<TForm1>(); }

// The tab colour of the main window's page Index.
TColor ReiterFarbe(int Index);

}  // namespace dbeditor
