/*
 * Builds the main window and answers the foundation's questions about it. The constructor creates
 * the controls area by area, binds their handlers, then sets up the device, rack and tenant tabs
 * and finally the commands, which look up finished controls by name; that order has to be kept.
 * Part of the program's state lives in the controls themselves: the short query methods at the end
 * read tags, captions and a status panel, so changing such a control changes their answers. The
 * destructor frees by hand what no owner or smart pointer holds.
 */
#include "app/mainwindow/hauptfenster.h"

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/rechte.h"

#include "app/mainwindow/befehle.h"
#include "app/mainwindow/bilder/bildansichten.h"
#include "app/mainwindow/datenbankanmeldung.h"
#include "app/mainwindow/geraetereiter/schrankseite.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/mainwindow/tags.h"

#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/symbols.h"

#include <type_traits>

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// The constructor does not set this pointer, but the destructor clears it.
TForm1* velorin6::Form1 = nullptr;

// Returns a reference, so the title can be changed. That has to happen before a TForm1 is created,
// because the constructor copies the text into zProgTitel and Caption and does not follow later
// changes.
String& velorin6::ProgrammTitel() {
  static String titel = "Velorin 6";
  return titel;
}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  // First step here, matched by the unregistering as the last step of the destructor's body.
  RegisterProgramWindow(this);
  Name = "Form1";
  zProgTitel = ProgrammTitel();
  Caption = zProgTitel;
  SetBounds(0, 0, 1024, 740);

  // A string list has no owner to free it, so the destructor does.
  frm1_slBenutzer = new TStringList;
  // Fetched from MainSymbols and not created here; the destructor leaves it alone.
  frm1_imgSymbole = MainSymbols();

  // Database page.
  frm1_lbl1_Info = bau::Neu<TLabel>(this, this, "frm1_lbl1_Info");
  frm1_btn1_dbConnect = bau::Neu<TButton>(this, this, "frm1_btn1_dbConnect");
  frm1_btn2_dbConnect = bau::Neu<TButton>(this, this, "frm1_btn2_dbConnect");
  frm1_img2_Connect = bau::Neu<TImage>(this, this, "frm1_img2_Connect");
  frm1_img2_DBReset = bau::Neu<TImage>(this, this, "frm1_img2_DBReset");
  frm1_lb2_Tabellen = bau::Neu<TListBox>(this, this, "frm1_lb2_Tabellen");
  frm1_lbl2_Tabellen = bau::Neu<TLabel>(this, this, "frm1_lbl2_Tabellen");
  frm1_ed3_DBName = bau::Neu<TEdit>(this, this, "frm1_ed3_DBName");
  frm1_pan8_Info = bau::Neu<TPanel>(this, this, "frm1_pan8_Info");
  frm1_lbDBDaten = bau::Neu<TLabel>(this, this, "frm1_lbDBDaten");
  frm1_lbMandanten = bau::Neu<TListBox>(this, this, "frm1_lbMandanten");
  frm1_btn1_dbConnect->Caption = "DB Connect";
  frm1_btn2_dbConnect->Caption = "DB Connect2";
  frm1_ed3_DBName->Text = "DB Name";

  // Status log, status bar and information.
  frm1_rtf1_Status = bau::Neu<TRichEdit>(this, this, "frm1_rtf1_Status");
  frm1_rtfInfoKunde = bau::Neu<TRichEdit>(this, this, "frm1_rtfInfoKunde");
  frm1_stbStatus = bau::Neu<TStatusBar>(this, this, "frm1_stbStatus");
  // Panels 0 to 7 must exist before Connected() is called, since it reads one of them by index.
  for (int i = 0; i < 8; ++i) frm1_stbStatus->Panels->Add();
  frm1_lblBenutzer = bau::Neu<TLabel>(this, this, "frm1_lblBenutzer");
  frm1_lblBenutzer->Caption = "Benutzer:";
  frm1_lblPCName = bau::Neu<TLabel>(this, this, "frm1_lblPCName");
  frm1_ToolBar1 = bau::Neu<TToolBar>(this, this, "frm1_ToolBar1");
  frm1_symBeobachter = bau::Neu<TToolButton>(this, frm1_ToolBar1, "frm1_symBeobachter");
  // Starts with observer mode off; ObserverMode() takes tag 0 as on.
  frm1_symBeobachter->Tag = 1;
  // A file dialog is no visible child of the window, hence no parent; the window still owns it.
  frm1_dlgEinladen = bau::Neu<TOpenDialog>(this, nullptr, "frm1_dlgEinladen");

  // Device list.
  frm1_grd1_GListe = bau::Neu<TStringGrid>(this, this, "frm1_grd1_GListe");

  // Menu.
  frm1_Menu1 = new TMainMenu(this);
  frm1_Menu1->Name = "frm1_Menu1";
  // Makes this the window's menu bar; the entries added below then appear in it.
  Menu = frm1_Menu1;
  frm1_MenuDatei = kit::Menueeintrag(this, frm1_Menu1->Items, "frm1_MenuDatei", "&Datei");
  frm1_MenuDatei_Beenden = kit::Menueeintrag(this, frm1_MenuDatei, "frm1_MenuDatei_Beenden", "&Beenden");
  frm1_MenuBearbeiten = kit::Menueeintrag(this, frm1_Menu1->Items, "frm1_MenuBearbeiten", "&Bearbeiten");
  frm1_MenuZusatz = kit::Menueeintrag(this, frm1_Menu1->Items, "frm1_MenuZusatz", "&Tools");
  // The database commands are the submenu "Datenbank" of the properties menu.
  frm1_MenuKonfig = kit::Menueeintrag(this, frm1_Menu1->Items, "frm1_MenuKonfig", "&Eigenschaften");
  frm1_MenuDB = kit::Menueeintrag(this, frm1_MenuKonfig, "frm1_MenuDB", "Datenbank");
  frm1_MenuDB_DBConnect = kit::Menueeintrag(this, frm1_MenuDB, "frm1_MenuDB_DBConnect", "DB &Connect");
  frm1_MenuDB_DBReset = kit::Menueeintrag(this, frm1_MenuDB, "frm1_MenuDB_DBReset", "Verbindung &reseten");

  // Handlers.
  frm1_btn1_dbConnect->OnClick = [this](TObject* s) { frm1_btn1_dbConnectClick(s); };
  frm1_btn2_dbConnect->OnClick = [this](TObject* s) { frm1_btn2_dbConnectClick(s); };
  frm1_img2_Connect->OnClick = [this](TObject* s) { frm1_btn1_dbConnectClick(s); };
  frm1_MenuDB_DBConnect->OnClick = [this](TObject* s) { frm1_btn1_dbConnectClick(s); };
  frm1_MenuDB_DBReset->OnClick = [this](TObject* s) { frm1_MenuDB_DBResetClick(s); };
  frm1_img2_DBReset->OnClick = [this](TObject* s) { frm1_MenuDB_DBResetClick(s); };
  frm1_ed3_DBName->OnChange = [this](TObject* s) { frm1_ed3_DBNameChange(s); };

  // Settings file.
  frm1_cb1_Filter = bau::Neu<TComboBox>(this, this, "frm1_cb1_Filter");
  frm1_cb1_Filter->Text = "";
  frm1_lb1_GeraAkt = bau::Neu<TListBox>(this, this, "frm1_lb1_GeraAkt");

  // Start-up, start sequence and program end.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

  // Login, user switch, debug and observer mode, journal.
  frm1_MenuZusatz_Schutz = kit::Menueeintrag(this, frm1_MenuZusatz, "frm1_MenuZusatz_Schutz", "&Zugriffsschutz...");
  frm1_MenuZusatz_Passwort =
      kit::Menueeintrag(this, frm1_MenuZusatz, "frm1_MenuZusatz_Passwort", "&Passwort ändern...");
  frm1_MenuZusatz_Admin = kit::Menueeintrag(this, frm1_MenuZusatz, "frm1_MenuZusatz_Admin", "Administrator");
  frm1_MenuZusatz_Debug =
      kit::Menueeintrag(this, frm1_MenuZusatz_Admin, "frm1_MenuZusatz_Debug", "Debugm&odus aktivieren");
  frm1_MenuZusatz_Debug->ShortCut = ShortCut(VK_BACK, TShiftState{ssShift, ssAlt});
  frm1_MenuBearbeiten_Beobachter =
      kit::Menueeintrag(this, frm1_MenuBearbeiten, "frm1_MenuBearbeiten_Beobachter", "&Beobachtermodus aktiv");
  frm1_MenuBearbeiten_Beobachter->ShortCut = ShortCut(VK_F11, TShiftState{ssShift, ssCtrl});
  frm1_lblBeModus = bau::Neu<TLabel>(this, this, "frm1_lblBeModus");
  frm1_lblM2_Beobachter = bau::Neu<TLabel>(this, this, "frm1_lblM2_Beobachter");
  // Both markers start hidden, in line with the tag 1 of the observer button, and a click on one
  // runs that button's handler.
  for (TLabel* l : {frm1_lblBeModus, frm1_lblM2_Beobachter}) {
    l->Caption = "Beobachtermodus aktiv";
    l->Visible = false;
    l->OnClick = [this](TObject* s) { frm1_symBeobachterClick(s); };
  }
  frm1_tmrThreadC = new TTimer(this);
  frm1_tmrThreadC->Name = "frm1_tmrThreadC";
  // A new TTimer is enabled by default, so it is switched off before the interval and the handler
  // are set and cannot fire during construction.
  frm1_tmrThreadC->Enabled = false;
  frm1_tmrThreadC->Interval = 30000;
  frm1_tmrThreadC->OnTimer = [this](TObject* s) { frm1_tmrThreadCTimer(s); };
  frm1_MenuZusatz_Debug->OnClick = [this](TObject* s) { frm1_MenuZusatz_DebugClick(s); };
  frm1_MenuDatei_Beenden->OnClick = [this](TObject* s) { frm1_MenuDatei_BeendenClick(s); };
  frm1_MenuZusatz_Schutz->OnClick = [this](TObject* s) { frm1_MenuZusatz_SchutzClick(s); };
  frm1_MenuZusatz_Passwort->OnClick = [this](TObject* s) { frm1_MenuZusatz_PasswortClick(s); };
  frm1_lblBenutzer->OnClick = [this](TObject* s) { frm1_MenuZusatz_PasswortClick(s); };
  frm1_symBeobachter->OnClick = [this](TObject* s) { frm1_symBeobachterClick(s); };
  frm1_MenuBearbeiten_Beobachter->OnClick = [this](TObject* s) { frm1_symBeobachterClick(s); };

  // Layout, tabs, status bar and start page.
  CreateLayoutControls();
  Geraete = std::make_unique<GeraeteReiter>(*this);
  Schrankreiter = std::make_unique<SchrankReiter>(*this);
  // Called only after the assignment: while the constructor of GeraeteReiter runs, the member
  // Geraete is still null, and code reaching the tab through the window would find nothing.
  Geraete->SchrankseiteErzeugen();
  Geraete->DetailsErzeugen();
  BildAnsichtenErzeugen(this);
  PlanfeldBinden(this);
  Mandantenreiter = std::make_unique<MandantenReiter>(*this);

  // Column layouts at start and the database connection panel.
  frm1_tmrPrgStart = new TTimer(this);
  frm1_tmrPrgStart->Name = "frm1_tmrPrgStart";
  // Off until a start tag is set, because the handler acts on the tag and a tick without a request
  // has no purpose.
  frm1_tmrPrgStart->Enabled = false;
  frm1_tmrPrgStart->Interval = 500;
  frm1_tmrPrgStart->OnTimer = [this](TObject* s) { frm1_tmrPrgStartTimer(s); };
  frm1_panInfoTafel = bau::Neu<TPanel>(this, this, "frm1_panInfoTafel");
  frm1_panInfoTafel->Caption = "Programmstart - Bitte warten...  ";
  frm1_lblInfoText = bau::Neu<TLabel>(this, frm1_panInfoTafel, "frm1_lblInfoText");
  // Centred on a window of the least size, 990 x 700: the program title on top, the panel's own
  // caption (start, tenant switch, end) in the middle and the current step below it.
  frm1_panInfoTafel->SetBounds(345, 295, 300, 90);
  frm1_panInfoTafel->VerticalAlignment = taVerticalCenter;
  auto* titel = bau::Neu<TPanel>(this, frm1_panInfoTafel, "frm1_panInfoProg");
  // Leaves a margin of 2 pixels: 2 + 296 + 2 makes the panel's width of 300. The strip ends at y =
  // 26 and the step text starts at 66, which leaves the middle to the panel's caption.
  titel->SetBounds(2, 2, 296, 24);
  titel->Caption = "";
  titel->BevelOuter = bvNone;
  titel->Color = farbe::kHellblau;
  titel->Font->Style = TFontStyles() << fsBold;
  titel->Font->Color = clNavy;
  frm1_lblInfoText->SetBounds(10, 66, 280, 16);
  frm1_lblInfoText->Alignment = taCenter;
  DBPanelErzeugen();

  // Menu commands, tool bar, menu painter, tab buttons and start page links: last, so that they
  // find every control created above under its name.
  BefehleErzeugen(*this);
  Geraete->Details->GeraeteDetailsMenues();
  Mandantenreiter->MandantenMenues();
}

// Each query goes before the connection it works on. Deleting a null pointer does nothing, so
// objects that were never created need no test. The three tab objects are destroyed after this
// body, the tenant tab first and the device tab last, when Form1 no longer points here; the owned
// controls follow in the base class.
TForm1::~TForm1() {
  delete frm1_sqlQuery2;
  delete frm1_sqlConnect2;
  delete frm1_sqlQuery1;
  delete frm1_sqlConnect1;
  delete frm1_slBenutzer;
  delete frm1_slSchrankgruppen;
  delete frm1_slUndo;
  delete frm1_bmpSchiene;
  // Cleared only when it points to this window, so another instance keeps its pointer.
  if (Form1 == this) Form1 = nullptr;
  UnregisterProgramWindow(this);
}

// Hands out plain pointers to controls the window still owns. They are valid only while the window
// exists, and only after the constructor has created the controls.
ConnectControls TForm1::Connect() {
  ConnectControls k;
  k.Info = frm1_lbl1_Info;
  k.Buttons[0] = frm1_btn1_dbConnect;
  k.Buttons[1] = frm1_btn2_dbConnect;
  k.Symbol = frm1_img2_Connect;
  k.MenuConnect = frm1_MenuDB_DBConnect;
  k.MenuReset = frm1_MenuDB_DBReset;
  k.Reset = frm1_img2_DBReset;
  k.Tables = frm1_lb2_Tabellen;
  k.TablesTitle = frm1_lbl2_Tabellen;
  k.DatabaseName = frm1_ed3_DBName;
  k.ServerInfo = frm1_pan8_Info;
  return k;
}

// Passes the second button as sender, as if it had been clicked, so the shared handler can tell it
// from the first.
void TForm1::ConnectCommand() { frm1_btn2_dbConnectClick(frm1_btn2_dbConnect); }
bool TForm1::AskLogin(String& User, String& Password) { return DBLoginAbfrage(User, Password); }
String TForm1::OnlineSince() { return frm1_rtfInfoKunde->Hint; }
bool TForm1::ObserverMode() { return frm1_symBeobachter->Tag == 0; }
String TForm1::ComputerCaption() { return frm1_lblPCName->Caption; }
String TForm1::RechtName(int n) { return BenutzerRecht(n); }
// The panel's text is the state itself: whatever is written there must match kVerbunden exactly to
// count as connected.
bool TForm1::Connected() { return frm1_stbStatus->Panels->Items[kPanelVerbindung]->Text() == kVerbunden; }
// Reads a mark left on the menu entry Beenden, so that entry's tag must not be used for anything
// else.
bool TForm1::LoginCancelled() const { return frm1_MenuDatei_Beenden->Tag == kTagLoginAbgebrochen; }

void TForm1::frm1_btn2_dbConnectClick(TObject* Sender) { frm1_btn1_dbConnectClick(Sender); }

// Keeps the hint equal to the text. The constructor sets its first text before this handler is
// bound, so the hint follows only from the next change on.
void TForm1::frm1_ed3_DBNameChange(TObject*) { frm1_ed3_DBName->Hint = frm1_ed3_DBName->Text; }
