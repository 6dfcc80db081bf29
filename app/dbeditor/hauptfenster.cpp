// The database editor's main window: the controls the foundation and the record dialog use, the
// connect command and the records tab's read and open commands.
#include "app/dbeditor/hauptfenster.h"

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/import/importseite.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/seiten/benutzerseite.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/dbeditor/seiten/exportseite.h"
#include "app/dbeditor/seiten/statusseite.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/dbeditor/seiten/verbindungsseite.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/neu.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/symbols.h"

namespace dbeditor {

// Sets up the editor's main window and answers the questions the shared layers ask it through its
// host interfaces. The constructor sets the program facts, builds the menus and the shared
// controls, lets RahmenBauen add the pages and only then registers the window; the destructor
// starts by taking that registration back. Connect() and the handlers reach into the pages, so
// they need a finished frame. The connection settings come from the ini file in two passes, the
// shared one first and the editor's own after it.
TForm1* Form1 = nullptr;

using bau::Neu;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  Name = "Form1";
  Caption = "Ternwick DB_Editor";
  SetBounds(0, 0, 800, 600);
  zProgTitel = "Ternwick_DB_Editor";
  // The version as a pipe record of one field: "1.29.2106" becomes "|1.29.2106|".
  zVersionen = "|" + zVersion + "|";
  zHilfeThemen = "Hilfethemen_db_editor.txt";
  zHTML_Daten = "|Arial|2|Small Fonts|1|1|";
  iExportID = 9;
  oIndex1 = true;
  oKoordinaten = true;
  oCatchError = false;
  oSpaltenCache = true;

  MenueBauen();

  frm1_btn2_dbConnect = Neu<TButton>(this, this, "frm1_btn2_dbConnect", 8, 8, 150, 25);
  frm1_btn2_dbConnect->Caption = "Datenbank  &verbinden";
  frm1_btn2_dbConnect->OnClick = [this](TObject* s) { frm1_btn2_dbConnectClick(s); };
  frm1_rtf1_Status = Neu<TRichEdit>(this, this, "frm1_rtf1_Status", 8, 40, 380, 200);
  frm1_rtf4_Status = Neu<TRichEdit>(this, this, "frm1_rtf4_Status", 400, 40, 380, 200);
  frm1_btn6_Aktuell = Neu<TButton>(this, this, "frm1_btn6_Aktuell", 8, 250, 180, 22);
  frm1_btn6_Aktuell->Caption = "Au&slesen und Inhalt auflisten";
  // The lambda looks up Datensaetzeseite at the click, not here, so it can be attached before
  // RahmenBauen has made that page.
  frm1_btn6_Aktuell->OnClick = [this](TObject* s) { Datensaetzeseite->frm1_btn6_AktuellClick(s); };
  frm1_pan6_Info = Neu<TPanel>(this, this, "frm1_pan6_Info", 196, 250, 582, 22);
  frm1_grd6_Inhalt = Neu<TStringGrid>(this, this, "frm1_grd6_Inhalt", 8, 276, 770, 250);
  frm1_lb6_Felder = Neu<TListBox>(this, this, "frm1_lb6_Felder", 0, 0, 10, 10);
  frm1_lb6_Felder->Visible = false;
  // A hidden data store rather than a list for the user: the importers take the pipe record of
  // column names from its entry 0 and the column count from its entry 10.
  frm1_lb7_Felder = Neu<TListBox>(this, this, "frm1_lb7_Felder", 0, 0, 10, 10);
  frm1_lb7_Felder->Hint = "Felddaten für aktuelle Tabelle";
  frm1_lb7_Felder->Visible = false;
  frm1_memHTML = Neu<TMemo>(this, this, "frm1_memHTML", 0, 0, 10, 10);
  frm1_memHTML->Visible = false;
  frm1_rtfPseudo = Neu<TRichEdit>(this, this, "frm1_rtfPseudo", 0, 0, 10, 10);
  frm1_rtfPseudo->Visible = false;
  frm1_proBalken = Neu<TProgressBar>(this, this, "frm1_proBalken", 782, 40, 12, 480);
  frm1_imgSymbole = EditorMainSymbols();
  // String lists are no components, so no owner frees them; the destructor has to.
  frm1_slBenutzer = new TStringList();
  frm1_slImport = new TStringList();
  RahmenBauen();
  // Comes last because Hauptfenster() hands out the window from here on, and its callers expect
  // the controls and pages to exist.
  RegisterProgramWindow(this);
}

// Unregisters first, so that Hauptfenster() no longer returns a window whose members are being
// freed. The queries and connections are deleted here too, each query before the connection of the
// same number, so that no query outlives a connection it may refer to.
TForm1::~TForm1() {
  UnregisterProgramWindow(this);
  delete frm1_slBenutzer;
  frm1_slBenutzer = nullptr;
  delete frm1_slImport;
  frm1_slImport = nullptr;
  delete frm1_sqlQuery1;
  delete frm1_sqlConnect1;
  delete frm1_sqlQuery2;
  delete frm1_sqlConnect2;
}

// Hands out plain pointers; the controls stay with the window and its pages. The pages are
// dereferenced unchecked, so RahmenBauen must have run.
ConnectControls TForm1::Connect() {
  ConnectControls k;
  k.Info = Statusseite->frm1_lbl1_Info;
  k.Buttons[0] = frm1_btn2_dbConnect;
  k.Buttons[1] = Statusseite->frm1_btn1_dbConnect;
  k.Symbol = Verbindungsseite->frm1_img2_Connect;
  k.MenuReset = frm1_MenuDB_DBReset;
  k.Reset = Verbindungsseite->frm1_img2_DBReset;
  k.Tables = frm1_lb2_Tabellen;
  k.TablesTitle = Verbindungsseite->frm1_lbl2_Tabellen;
  k.ServerInfo = Benutzerseite->frm1_pan8_Info;
  return k;
}

String TForm1::ComputerCaption() { return String(); }

// Reads the name from the rights list of the configuration dialog. Without that dialog, or with n
// outside the list, the result is empty: a list of 3 entries answers 0 to 2, while -1 and 3 give
// "".
String TForm1::RechtName(int n) {
  TCheckListBox* liste = Form3 ? Form3->frm3_chkK_Benutzer_Rechte : nullptr;
  if (!liste || n < 0 || n >= liste->Items->Count) return String();
  return liste->Items->Strings[n];
}

// Looks at the first connection alone; the null test must stay in front because that connection
// may not have been created yet.
bool TForm1::Connected() { return frm1_sqlConnect1 && frm1_sqlConnect1->Connected; }

// Both conditions must hold: the grid is the records grid itself, and the info panel's hint names
// the device table, compared without outer spaces and without regard to case. Another grid showing
// the same table gets false.
bool TForm1::NullFelderExport(TStringGrid* Grid) {
  // Only the device table has internal fields 56 to 60; any other table keeps its values.
  return Grid == frm1_grd6_Inhalt && SameText(Trim(frm1_pan6_Info->Hint()), zObjektTabelle);
}

void TForm1::DatenbankEinstellungenLesen() {
  // An empty zProgPfad falls back to the program's folder; the delimiter is added because the
  // relative path is simply appended.
  const String prog = IncludeTrailingPathDelimiter(zProgPfad.empty() ? ProgramFolder() : zProgPfad);
  const String datei = prog + "Kunde/kunde_db_editor.ini";
  DBEinstellungenLesen(datei, "velorin_4", ErrorCatchZeile());
  // Opened after the shared read, so that the two settings below have the last word over what that
  // read left in the state.
  TIniFile ini(datei);
  // The editor's own switch of the trace lines.
  oKeineTexte = oEinstellungKeineTexte = ini.ReadBool("Datenbank", "KeineTexte", false);
  // The list's default stands for a missing key; a key written empty is an empty list, which lets
  // every typed character pass.
  if (!ini.ValueExists("SQL", "SonderAscii")) zSonderAscii = kSonderAsciiStandard;
}

}  // namespace dbeditor
