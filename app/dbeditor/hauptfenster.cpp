// The database editor's main window: the controls the foundation and the record dialog use, the
// connect command and the records tab's read and open commands.
#include "app/dbeditor/hauptfenster.h"

#include "app/dbeditor/datensatz.h"
#include "app/foundation/database.h"
#include "app/foundation/neu.h"
#include "app/foundation/rights.h"
#include "app/foundation/statuslog.h"
#include "platform/dbx/sqlexpr.h"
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

TForm1* Form1 = nullptr;

using bau::Neu;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  Name = "Form1";
  Caption = "Ternwick DB_Editor";
  SetBounds(0, 0, 800, 600);
  zProgTitel = "Ternwick_DB_Editor";
  zVersionen = "|" + zVersion + "|";
  zHilfeThemen = "Hilfethemen_db_editor.txt";
  zHTML_Daten = "|Arial|2|Small Fonts|1|1|";
  iExportID = 9;
  oIndex1 = true;
  oKoordinaten = true;
  oCatchError = false;
  oSpaltenCache = true;

  frm1_MainMenu = new TMainMenu(this);
  frm1_MainMenu->Name = "frm1_MainMenu";
  Menu = frm1_MainMenu;
  frm1_MenuDatei = new TMenuItem(this);
  frm1_MenuDatei->Name = "frm1_MenuDatei";
  frm1_MenuDatei->Caption = "&Datei";
  frm1_MainMenu->Items->Add(frm1_MenuDatei);
  frm1_MenuDatei_Beenden = new TMenuItem(this);
  frm1_MenuDatei_Beenden->Name = "frm1_MenuDatei_Beenden";
  frm1_MenuDatei_Beenden->Caption = "&Beenden";
  frm1_MenuDatei->Add(frm1_MenuDatei_Beenden);
  frm1_MenuDatei_Beenden->OnClick = [this](TObject*) { Close(); };
  frm1_MenuKonfig = new TMenuItem(this);
  frm1_MenuKonfig->Name = "frm1_MenuKonfig";
  frm1_MenuKonfig->Caption = "&Konfiguration";
  frm1_MenuKonfig_OptAllgemein = new TMenuItem(this);
  frm1_MenuKonfig_OptAllgemein->Name = "frm1_MenuKonfig_OptAllgemein";
  frm1_MenuKonfig_OptAllgemein->Caption = "Optionen &Allgemein...";
  frm1_MenuKonfig->Add(frm1_MenuKonfig_OptAllgemein);
  frm1_MenuKonfig_OptAllgemein->OnClick = [this](TObject*) { OptionenZeigen(0); };
  frm1_MenuDB = new TMenuItem(this);
  frm1_MenuDB->Name = "frm1_MenuDB";
  frm1_MenuDB->Caption = "&Datenbank";
  frm1_MainMenu->Items->Add(frm1_MenuDB);
  frm1_MenuDB_DBConnect = new TMenuItem(this);
  frm1_MenuDB_DBConnect->Name = "frm1_MenuDB_DBConnect";
  frm1_MenuDB_DBConnect->Caption = "Datenbank &verbinden";
  frm1_MenuDB->Add(frm1_MenuDB_DBConnect);
  frm1_MenuDB_DBConnect->OnClick = [this](TObject* s) { frm1_btn2_dbConnectClick(s); };
  frm1_MenuZusatz = new TMenuItem(this);
  frm1_MenuZusatz->Name = "frm1_MenuZusatz";
  frm1_MenuZusatz->Caption = "&Zusätze";
  frm1_MainMenu->Items->Add(frm1_MenuZusatz);
  frm1_MenuZusatz_Schutz = new TMenuItem(this);
  frm1_MenuZusatz_Schutz->Name = "frm1_MenuZusatz_Schutz";
  frm1_MenuZusatz_Schutz->Caption = "&Zugriffsschutz...";
  frm1_MenuZusatz->Add(frm1_MenuZusatz_Schutz);
  frm1_MenuZusatz_Schutz->OnClick = [this](TObject* s) { frm1_MenuZusatz_SchutzClick(s); };
  frm1_MenuZusatz_Passwort = new TMenuItem(this);
  frm1_MenuZusatz_Passwort->Name = "frm1_MenuZusatz_Passwort";
  frm1_MenuZusatz_Passwort->Caption = "Pass&wort ändern...";
  frm1_MenuZusatz->Add(frm1_MenuZusatz_Passwort);
  frm1_MenuZusatz_Passwort->OnClick = [this](TObject* s) { frm1_MenuZusatz_PasswortClick(s); };
  frm1_MainMenu->Items->Add(frm1_MenuKonfig);

  frm1_btn2_dbConnect = Neu<TButton>(this, this, "frm1_btn2_dbConnect", 8, 8, 150, 25);
  frm1_btn2_dbConnect->Caption = "Datenbank  &verbinden";
  frm1_btn2_dbConnect->OnClick = [this](TObject* s) { frm1_btn2_dbConnectClick(s); };
  frm1_rtf1_Status = Neu<TRichEdit>(this, this, "frm1_rtf1_Status", 8, 40, 380, 200);
  frm1_rtf4_Status = Neu<TRichEdit>(this, this, "frm1_rtf4_Status", 400, 40, 380, 200);
  frm1_btn6_Aktuell = Neu<TButton>(this, this, "frm1_btn6_Aktuell", 8, 250, 180, 22);
  frm1_btn6_Aktuell->Caption = "Au&slesen und Inhalt auflisten";
  frm1_btn6_Aktuell->OnClick = [this](TObject* s) { frm1_btn6_AktuellClick(s); };
  frm1_pan6_Info = Neu<TPanel>(this, this, "frm1_pan6_Info", 196, 250, 582, 22);
  frm1_grd6_Inhalt = Neu<TStringGrid>(this, this, "frm1_grd6_Inhalt", 8, 276, 770, 250);
  frm1_grd6_Inhalt->FixedCols = 0;
  frm1_grd6_Inhalt->OnDblClick = [this](TObject* s) { frm1_img6_BearbeitenClick(s); };
  frm1_lb6_Felder = Neu<TListBox>(this, this, "frm1_lb6_Felder", 0, 0, 10, 10);
  frm1_lb6_Felder->Visible = false;
  frm1_lb7_Felder = Neu<TListBox>(this, this, "frm1_lb7_Felder", 0, 0, 10, 10);
  frm1_lb7_Felder->Hint = "Felddaten für aktuelle Tabelle";
  frm1_lb7_Felder->Visible = false;
  frm1_memHTML = Neu<TMemo>(this, this, "frm1_memHTML", 0, 0, 10, 10);
  frm1_memHTML->Visible = false;
  frm1_rtfPseudo = Neu<TRichEdit>(this, this, "frm1_rtfPseudo", 0, 0, 10, 10);
  frm1_rtfPseudo->Visible = false;
  frm1_proBalken = Neu<TProgressBar>(this, this, "frm1_proBalken", 782, 40, 12, 480);
  frm1_imgSymbole = MainSymbols();
  frm1_slBenutzer = new TStringList();
  frm1_slImport = new TStringList();
  RahmenBauen();
  RegisterProgramWindow(this);
}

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

ConnectControls TForm1::Connect() {
  ConnectControls k;
  k.Buttons[0] = frm1_btn2_dbConnect;
  k.Tables = frm1_lb2_Tabellen;
  return k;
}

String TForm1::ComputerCaption() { return String(); }

bool TForm1::Connected() { return frm1_sqlConnect1 && frm1_sqlConnect1->Connected; }

bool TForm1::NullFelderExport(TStringGrid* Grid) {
  // Only the device table has internal fields 56 to 60; any other table keeps its values.
  return Grid == frm1_grd6_Inhalt && SameText(Trim(frm1_pan6_Info->Hint()), zObjektTabelle);
}

void TForm1::DatenbankEinstellungenLesen() {
  const String prog = IncludeTrailingPathDelimiter(zProgPfad.empty() ? ProgramFolder() : zProgPfad);
  const String datei = prog + "Kunde/kunde_db_editor.ini";
  DBEinstellungenLesen(datei, "velorin_4");
  TIniFile ini(datei);
  // The editor's own switches: no error boxes, no trace lines. The error switch falls back to the
  // key the other programs of the system write.
  oCatchError = ini.ReadBool("Datenbank", "ErrorCatch", ini.ReadBool("Datenbank", "CatchError", false));
  oKeineTexte = oEinstellungKeineTexte = ini.ReadBool("Datenbank", "KeineTexte", false);
  if (zSonderAscii.empty()) zSonderAscii = " äöüÜÖÄ*~+#;.:?ß!§$%&/´°^<>|";
}

void TForm1::frm1_btn2_dbConnectClick(TObject*) {
  RunGuarded("TForm1::frm1_btn2_dbConnectClick()", [&] {
    if (!Connected()) DatenbankEinstellungenLesen();
    const bool verbunden = DB_Connect(1, 0, "");
    frm1_MenuDB_DBConnect->Checked = verbunden;
    if (!verbunden && frm1_lb2_Tabellen) frm1_lb2_Tabellen->Clear();
    // The editor's panels: the database and the connection light.
    frm1_stbStatus->Panels->Items[1]->Text = " Datenbank: " + zDBName;
    frm1_stbStatus->Panels->Items[2]->Text = verbunden ? "1" : "0";
    if (frm1_cb3_TabelleName) TabellenAuffuellen();
    if (frm1_cb7_Tabelle) FelderAuffuellen();
  });
}

void TForm1::frm1_btn6_AktuellClick(TObject*) {
  RunGuarded("TForm1::frm1_btn6_AktuellClick()", [&] {
    const String tabelle = Trim(frm1_pan6_Info->Hint());
    if (tabelle.empty()) return;
    const String sql = "SELECT * FROM " + QuoteIdentifier(tabelle);
    DB_TabelleLesen(11, 1, sql, "", frm1_lb6_Felder);
    frm1_grd6_Inhalt->RowCount = 2;
    const String z = DB_TabelleLesen(2, 1, sql, "", frm1_grd6_Inhalt);
    if (z == "sql_error" || z == "db_fehler") return;
    DB_TabelleLesen(3, 1, sql, "", frm1_grd6_Inhalt);
    frm1_grd6_Inhalt->FixedRows = 1;
  });
}

void TForm1::frm1_img6_BearbeitenClick(TObject*) {
  RunGuarded("TForm1::frm1_img6_BearbeitenClick()", [&] {
    if (!Sicherheit(1, 5, "")) return;
    TIniFile ini(IncludeTrailingPathDelimiter(zProgPfad) + "Kunde/kunde_db_editor.ini");
    const String art = ini.ReadString("Datenbank", "Datenbank", "MySQL");
    const String tabelle = Trim(frm1_pan6_Info->Hint());
    Form2->frm2_lblTitel->Caption = art + " : " + tabelle;
    Form2->frm2_lblTitel->Hint = "|" + art + "|" + tabelle + "|||";
    Form2->frm2_lblRow->Caption = IntToStr(frm1_grd6_Inhalt->Row);
    Form2->Tag = 1;
    if (oDebug)
      Form2->Show();
    else
      Form2->ShowModal();
  });
}

}  // namespace dbeditor
