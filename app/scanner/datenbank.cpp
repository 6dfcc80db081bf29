#include "app/scanner/datenbank.h"

#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/datenbank/dbeinstellungen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/export.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/informationen/informationsreiter.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/win/process.h"

namespace scanner {

namespace {

// The scanner's connect symbols in its own symbol list: 28 not connected, 29 connected.
constexpr int kSymbolVerbindung = 28;

}  // namespace

String SQLSucheTabelle(int Seite) {
  switch (Seite) {
    case 1: return "mandanten";
    case 2: return "geraete";
    case 3: return "schraenke";
    default: return "adressen";
  }
}

DatenbankFlaeche::DatenbankFlaeche(TForm1& Fenster) : f_(Fenster) {
  TPanel* p = f_.frm1_panDBank;
  p->SetBounds(p->Left, p->Top, 400, 27);
  f_.frm1_lbl1_Info->SetBounds(26, 7, 250, 13);
  // The connection state with its time stamp ("DB Verbindung nicht aktiv - " and the time) in the
  // narrow font of the scanner's logs: in the screen's stand-in for the dialog font it would run
  // under the images to its right.
  f_.frm1_lbl1_Info->Font->Name = "Arial";
  f_.frm1_lbl1_Info->Font->Size = 8;
  f_.frm1_lbl1_Info->OnClick = [this](TObject*) { frm1_MenuDB_StatusClick(); };
  // The head row's symbols come from the scanner's own list, drawn opaque; the log's below are the
  // shared list's clickable ones.
  const kit::Symbolart eigen{.Zeiger = false, .Liste = f_.frm1_imgSymbole};
  frm1_img2_Connect = kit::NeuesSymbol(
      &f_, p, "frm1_img2_Connect", 4, 5, kSymbolVerbindung, "Datenbankverbindung aufbauen/trennen",
      [this](TObject* s) { frm1_btn1_dbConnectClick(s); }, eigen);
  frm1_img2_DBReset = kit::NeuesSymbol(&f_, p, "frm1_img2_DBReset", 280, 5, 30, "DB Connect reseten", {}, eigen);
  frm1_img2_DBReset->Visible = false;
  frm1_img2_DBReset->OnClick = [this](TObject*) { frm1_MenuDB_DBResetClick(); };
  frm1_img2_DBStatus = kit::NeuesSymbol(&f_, p, "frm1_img2_DBStatus", 300, 5, 12, "Status Datenbank", {}, eigen);
  frm1_img2_DBStatus->OnClick = [this](TObject*) { frm1_MenuDB_StatusClick(); };
  frm1_imgDBEditor = kit::NeuesSymbol(&f_, p, "frm1_imgDBEditor", 320, 5, 31, "DB Editor", {}, eigen);
  frm1_imgDBEditor->OnClick = [this](TObject*) { frm1_MenuDB_KonfigClick(); };
  frm1_imgDB_Optionen = kit::NeuesSymbol(&f_, p, "frm1_imgDB_Optionen", 340, 5, 0, "Optionen einstellen", {}, eigen);
  frm1_imgDB_Optionen->OnClick = [this](TObject*) { frm1_imgDB_OptionenClick(); };
  frm1_imgDBEinblenden =
      kit::NeuesSymbol(&f_, p, "frm1_imgDBEinblenden", 376, 5, 18, "Erweitertes Panel ein-/ausblenden", {}, eigen);
  frm1_imgDBEinblenden->OnClick = [this](TObject*) { frm1_imgDBEinblendenClick(); };

  // The hidden connect buttons: the first is clicked by the reset, the second by the start and
  // by the connection check.
  frm1_btn1_dbConnect = bau::Neu<TButton>(&f_, p, "frm1_btn1_dbConnect", 10, 40, 120, 25);
  frm1_btn1_dbConnect->Caption = "DB Connect";
  frm1_btn1_dbConnect->Visible = false;
  frm1_btn1_dbConnect->OnClick = [this](TObject* s) { frm1_btn1_dbConnectClick(s); };
  frm1_btn2_dbConnect = bau::Neu<TButton>(&f_, p, "frm1_btn2_dbConnect", 140, 40, 120, 25);
  frm1_btn2_dbConnect->Caption = "DB Connect2";
  frm1_btn2_dbConnect->Visible = false;
  frm1_btn2_dbConnect->OnClick = [this](TObject* s) { frm1_btn2_dbConnectClick(s); };

  // Below the folded edge: the database name, the status log with its images, the table list.
  frm1_ed3_DBName = bau::Neu<TEdit>(&f_, p, "frm1_ed3_DBName", 10, 32, 200, 21);
  frm1_ed3_DBName->ReadOnly = true;
  frm1_ed3_DBName->ShowHint = true;
  frm1_ed3_DBName->OnChange = [this](TObject*) { frm1_ed3_DBName->Hint = frm1_ed3_DBName->Text; };
  frm1_imgDBLoesch = kit::NeuesSymbol(&f_, p, "frm1_imgDBLoesch", 220, 34, 61, "Anzeige löschen");
  frm1_imgDBLoesch->OnClick = [this](TObject*) { frm1_imgDBLoeschClick(); };
  frm1_imgDBSichern = kit::NeuesSymbol(&f_, p, "frm1_imgDBSichern", 240, 34, 52, "Statusanzeige sichern");
  frm1_imgDBSichern->OnClick = [this](TObject*) { frm1_imgDBSichernClick(); };
  frm1_imgDB_Status = kit::NeuesSymbol(&f_, p, "frm1_imgDB_Status", 260, 34, 1, "Anzeige exportieren");
  frm1_imgDB_Status->OnClick = [this](TObject*) { frm1_MenuDB_StatusClick(); };
  TRichEdit* log = f_.frm1_rtf1_Status;
  log->Parent = p;
  log->SetBounds(10, 58, 380, 200);
  log->Visible = false;
  log->OnDblClick = [this](TObject*) { frm1_MenuDB_StatusClick(); };
  frm1_lbl2_Tabellen = bau::Neu<TLabel>(&f_, p, "frm1_lbl2_Tabellen", 10, 262, 200, 13);
  frm1_lbl2_Tabellen->Caption = "Tabellen:";
  frm1_lbl2_Tabellen->Visible = false;
  frm1_lb2_Tabellen = bau::Neu<TListBox>(&f_, p, "frm1_lb2_Tabellen", 10, 285, 380, 60);
  frm1_lb2_Tabellen->Visible = false;
  frm1_lb2_Tabellen->OnDblClick = [this](TObject*) { frm1_lb2_TabellenDblClick(); };

  frm1_chkDB_Opts = bau::Neu<TCheckListBox>(&f_, p, "frm1_chkDB_Opts", 290, 32, 270, 40);
  frm1_chkDB_Opts->Items->Add("     Optionen:");
  frm1_chkDB_Opts->Items->Add("Ausführliche Infomeldungen unterdrücken");
  frm1_chkDB_Opts->Visible = false;
  frm1_chkDB_Opts->OnClickCheck = [this](TObject*) { frm1_chkDB_OptsClickCheck(); };
}

void DatenbankFlaeche::EditorStarten(std::vector<String> Argumente) {
  SpawnRequest r;
  r.Argv.push_back(f_.zProgPfad + kDBEditor);
  for (String& a : Argumente) r.Argv.push_back(std::move(a));
  GetLauncher().Spawn(r);
}

void DatenbankFlaeche::frm1_btn1_dbConnectClick(TObject*) {
  RunGuarded("TForm1::frm1_btn1_dbConnectClick()", [&] {
    TRichEdit* log = f_.frm1_rtf1_Status;
    log->Clear();
    f_.iDBSymbol = kSymbolVerbindung;
    // The settings file as the main program and the database editor use it; the stored password
    // is unscrambled, an empty one is the installation's default.
    DBEinstellungenLesen(f_.zKundePfad + "kunde_db_editor.ini", "velorin_4", CatchErrorZeile());

    f_.frm1_panDBank->Color = clRed;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();

    // The settings in the status log; the password is never written.
    DBEinstellungenZeigen(log);

    const bool warOffen = f_.frm1_sqlConnect1 && f_.frm1_sqlConnect1->Connected;
    // The panel is red while the attempt runs: a failed connect shows no box of its own.
    const bool fangen = f_.oCatchError;
    f_.oCatchError = true;
    const bool offen = DB_Connect(1, 0, "");
    f_.oCatchError = fangen;

    // The connect symbol of the scanner's own symbol list; a failed attempt keeps the picture.
    const int symbol = kSymbolVerbindung + (offen ? 1 : 0);
    if (TMenuItem* m = f_.frm1_MenuDB_DBConnect) m->ImageIndex = symbol;
    if (offen || warOffen) f_.frm1_imgSymbole->GetBitmap(symbol, frm1_img2_Connect->Picture->Bitmap);

    String status;
    if (offen) {
      status = "0";
      f_.frm1_panDBank->Color = static_cast<TColor>(f_.iHGFarbe);
      f_.frm1_lbl1_Info->Font->Color = clGreen;
    } else {
      // A deliberate disconnect is no failed connect: no editor, the error switch as it was.
      if (!warOffen) {
        if (!zEditorGestartet) EditorStarten({});
        zEditorGestartet = true;
        f_.oCatchError = true;
      }
      status = "1";
      f_.frm1_panDBank->Color = clRed;
      f_.frm1_lbl1_Info->Font->Color = clWhite;
    }
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    f_.frm1_stbStatus->Panels->Items[5]->Text = status;
    f_.frm1_stbStatus->Repaint();
    // A start without a connection read no device titles: the first connect reads the field
    // names, titles and widths as the start does, so the device grid has its column titles.
    if (offen && !warOffen && Trim(f_.zTGeraete).empty()) f_.GeraeteSpaltenLesen();
    f_.zInformationen->frm1_rtfInfoKundeMouseDown(mbMiddle);
  });
}

void DatenbankFlaeche::frm1_btn2_dbConnectClick(TObject* Sender) { frm1_btn1_dbConnectClick(Sender); }

void DatenbankFlaeche::frm1_MenuDB_DBResetClick() { DB_ConnectReset(1, frm1_btn1_dbConnect); }

void DatenbankFlaeche::frm1_MenuDB_StatusClick() {
  RunGuarded("TForm1::frm1_MenuDB_StatusClick()", [&] {
    const String datei = f_.zTempPfad + "Datenbank_Status.rtf";
    if (FileExists(datei)) DeleteFile(datei);
    f_.frm1_rtf1_Status->Lines->SaveToFile(datei);
    // The rich-text viewer of the settings (ExportVorl), else the system's program for the file.
    Exportieren(40, 2, "Datenbank Status", datei);
  });
}

void DatenbankFlaeche::frm1_MenuDB_KonfigClick() {
  RunGuarded("TForm1::frm1_MenuDB_KonfigClick()", [&] {
    if (!Sicherheit(1, 2, "")) return;
    Application->MessageBox(
        "In der Übersicht der Datenbanken auf der rechten Seite im\r"
        "nachfolgenden Dialog fangen alle Datenbanken der Mandanten\r"
        "mit 'velorin...' an.",
        "Information", MB_OK | MB_ICONINFORMATION);
    std::vector<String> a;
    if (f_.oDebug) a.push_back("-debug");
    EditorStarten(std::move(a));
  });
}

void DatenbankFlaeche::frm1_MenuDB_SQLSucheClick() {
  RunGuarded(" TForm1::frm1_MenuDB_SQLSucheClick()", [&] {
    if (!Sicherheit(1, 52, "")) return;
    const String tabelle = SQLSucheTabelle(f_.frm1_tabAuswahl->ActivePageIndex);
    std::vector<String> a = {"-table=\"" + tabelle + "\"", "-sqlsuche"};
    if (f_.oDebug) a.push_back("-debug");
    EditorStarten(std::move(a));
  });
}

void DatenbankFlaeche::frm1_imgDBEinblendenClick() {
  RunGuarded("TForm1::frm1_imgDBEinblendenClick()", [&] {
    TPanel* p = f_.frm1_panDBank;
    if (p->Height == 27) {
      p->Color = clSkyBlue;
      p->SetBounds(p->Left, p->Top, f_.ClientWidth - 10, f_.ClientHeight - 50);
      p->BringToFront();
    } else {
      p->Color = static_cast<TColor>(f_.iHGFarbe);
      p->SetBounds(p->Left, p->Top, 400, 27);
    }
    const bool offen = p->Height > 30;
    // The unfolded panel covers the tabs and the progress bar; they are hidden under it, as the screen backend stacks
    // a control brought to the front only when it is new.
    f_.frm1_tabAuswahl->Visible = !offen;
    f_.frm1_proBalken->Visible = !offen;
    TRichEdit* log = f_.frm1_rtf1_Status;
    log->Visible = offen;
    frm1_lb2_Tabellen->Visible = offen;
    frm1_lbl2_Tabellen->Visible = offen;
    log->SetBounds(log->Left, log->Top, p->Width - 20, std::max(p->Height - 180, 0));
    frm1_lb2_Tabellen->SetBounds(frm1_lb2_Tabellen->Left, p->Height - 75, p->Width - 20, frm1_lb2_Tabellen->Height);
    frm1_lbl2_Tabellen->Top = p->Height - 98;
  });
}

void DatenbankFlaeche::frm1_imgDBLoeschClick() { f_.frm1_rtf1_Status->Clear(); }

void DatenbankFlaeche::frm1_imgDBSichernClick() {
  RunGuarded("TForm1::frm1_imgDBSichernClick()", [&] {
    Screen->Cursor = crHourGlass;
    f_.frm1_rtf1_Status->Lines->SaveToFile(f_.zTempPfad + Trim(ZeitStempel(9, "")) + " Datenbank Statusmeldungen.rtf");
    Screen->Cursor = crDefault;
    ShellExecute("explore", f_.zTempPfad);
  });
}

void DatenbankFlaeche::frm1_imgDB_OptionenClick() { frm1_chkDB_Opts->Visible = !frm1_chkDB_Opts->Visible; }

void DatenbankFlaeche::frm1_chkDB_OptsClickCheck() {
  TCheckListBox* l = frm1_chkDB_Opts;
  const int tag = l->Tag;
  l->Tag = 0;
  if (tag == 99) {
    l->Header[0] = true;
    l->Checked[1] = f_.oKeineTexte;
  } else if (tag == 0) {
    f_.oKeineTexte = l->Checked[1];
  }
}

void DatenbankFlaeche::frm1_lb2_TabellenDblClick() {
  RunGuarded("TForm1::frm1_lb2_TabellenDblClick()",
             [&] { Exportieren(0, 20, 0, "DB Tabellen", "", frm1_lb2_Tabellen); });
}

}  // namespace scanner

namespace scanner {

ConnectControls TForm1::Connect() {
  ConnectControls k;
  k.Info = frm1_lbl1_Info;
  if (!zDatenbank) return k;
  k.Buttons[0] = zDatenbank->frm1_btn1_dbConnect;
  k.Buttons[1] = zDatenbank->frm1_btn2_dbConnect;
  // Symbol and menu image are set by the connect handler from the scanner's own symbol list.
  k.MenuReset = frm1_MenuDB_DBReset;
  k.Reset = zDatenbank->frm1_img2_DBReset;
  k.Tables = zDatenbank->frm1_lb2_Tabellen;
  k.TablesTitle = zDatenbank->frm1_lbl2_Tabellen;
  k.DatabaseName = zDatenbank->frm1_ed3_DBName;
  return k;
}

}  // namespace scanner
