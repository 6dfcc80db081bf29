// Opening, checking and resetting the main database connection; the login prompt dialog.
#include "app/foundation/database.h"

#include "app/foundation/pipe.h"
#include "app/foundation/progress.h"
#include "app/foundation/statuslog.h"
#include "app/foundation/timestamp.h"
#include "app/foundation/database_intern.h"
#include "app/mainwindow/mainform.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

namespace {

// Delphi's StrToBoolDef: numbers (non-zero = true) and "True"/"False"; anything else gives Default.
bool TextAlsBool(const String& s, bool Default) {
  // Examples: "-1" and "007" give true, "0" and "+00" give false, "-" and "1a" give Default.
  // Digits are inspected one by one and never converted, so a long number cannot overflow.
  const String t = Trim(s);
  if (SameText(t, "True")) return true;
  if (SameText(t, "False")) return false;
  if (t.empty()) return Default;
  size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return Default;
  bool nonzero = false;
  for (; i < t.size(); ++i) {
    // One foreign character makes the whole text unreadable, even after a non-zero digit.
    if (t[i] < '0' || t[i] > '9') return Default;
    if (t[i] != '0') nonzero = true;
  }
  return nonzero;
}

void ZeigeSymbol(int Index) {
  TForm1* f = Form1;
  f->frm1_MenuDB_DBConnect->ImageIndex = Index;
  if (f->frm1_imgSymbole) f->frm1_imgSymbole->GetBitmap(Index, f->frm1_img2_Connect->Picture->Bitmap);
}

// Both connect buttons get the same caption and state, so they cannot disagree about the
// connection.
void ConnectButtons(const String& Caption, bool Enabled) {
  for (TButton* b : {Form1->frm1_btn1_dbConnect, Form1->frm1_btn2_dbConnect}) {
    b->Caption = Caption;
    b->Enabled = Enabled;
  }
}

}  // namespace

namespace dbintern {

bool Tracing() { return !Form1->oKeineTexte || Form1->oDebug; }

// A null target drops the line, so callers need not check whether a log control was given.
void Log(int Modus, TColor Farbe, TRichEdit* Ziel, const String& Text) {
  if (Ziel) TextRTF(Modus, Farbe, 8, "Arial", -1, Ziel, Text);
}

// Creates what is missing and keeps what exists, so repeated calls are harmless. The query is not
// tied to the connection here; DB_Connect does that after a successful open.
void SorgeFuerVerbindung1() {
  TForm1* f = Form1;
  if (!f->frm1_sqlConnect1) {
    f->frm1_sqlConnect1 = new TSQLConnection;
    f->frm1_sqlConnect1->Name = "frm1_sqlConnect1";
  }
  if (!f->frm1_sqlQuery1) f->frm1_sqlQuery1 = new TSQLQuery;
}

void SorgeFuerVerbindung2() {
  TForm1* f = Form1;
  if (!f->frm1_sqlConnect2) {
    f->frm1_sqlConnect2 = new TSQLConnection;
    f->frm1_sqlConnect2->Name = "frm1_sqlConnect2";
  }
  if (!f->frm1_sqlQuery2) f->frm1_sqlQuery2 = new TSQLQuery;
}

// TextAlsBool reads "-1" back as true and "0" as false.
String Flag(bool b) { return b ? "-1" : "0"; }

// The field order is a contract with the readers, which address fields by number from 1: driver 1,
// host 2, database 3, compression 4, manual login 5, encryption 6, user 7, password 8. A new field
// belongs at the end, otherwise Konfiguriere, DB_Connect and OhnePasswort pick the wrong values.
String StandardParameter(const String& Datenbank) {
  TForm1* f = Form1;
  String p;
  p.reserve(128);
  p += "|" + f->zDBTreiber + "|" + f->zDBHost + "|" + Datenbank + "|" + Flag(f->oDBCompress) + "|" +
       Flag(f->oDBLoginManu) + "|" + Flag(f->oDBEncrypted) + "|" + f->zDBBenutzer + "|" + f->zDBPasswort + "|";
  return p;
}

// Masks field 8, the password's place in StandardParameter.
String OhnePasswort(const String& Parameter) { return DateiPipe(2, 8, Parameter, "****"); }

// Sets up the connection without opening it; LoginPrompt and OnLogin are left to the caller.
void Konfiguriere(TSQLConnection* c, const String& Parameter, const String& Name) {
  auto feld = [&](int n) { return DateiPipe(1, n, Parameter, "!!"); };
  // The settings below describe the next session, so a running one is ended first.
  if (c->Connected) c->Close();
  c->DriverName = feld(1);
  c->ConnectionName = "MySQLConnection";
  c->GetDriverFunc = "getSQLDriverMYSQL";
  // The file names are appended directly, so zProgPfad must end in a path separator.
  c->LibraryName = Form1->zProgPfad + "dbxmys30.dll";
  c->VendorLib = Form1->zProgPfad + "LIBMYSQL.dll";
  c->Name = Name;
  c->Params->Values["HostName"] = feld(2);
  c->Params->Values["Database"] = feld(3);
  // The flag arrives as "-1" or "0" but is handed on as "True" or "False"; an unreadable field
  // counts as not encrypted.
  c->Params->Values["Encrypted"] = TextAlsBool(feld(6), false) ? "True" : "False";
  c->Params->Values["User_Name"] = feld(7);
  c->Params->Values["Password"] = feld(8);
}

}  // namespace dbintern

using namespace dbintern;

// ---- Login dialog ------------------------------------------------------------------------------

TfrmDBLogin::TfrmDBLogin(TComponent* AOwner) : TForm(AOwner) {
  Name = "frmDBLogin";
  Caption = "Datenbank-Anmeldung";
  BorderStyle = bsDialog;
  Position = poMainFormCenter;
  ClientWidth = 300;
  ClientHeight = 110;
  auto place = [this](TControl* c, int x, int y, int w, int h) {
    c->Parent = this;
    c->SetBounds(x, y, w, h);
  };
  // The controls are created with the form as owner and are freed together with it.
  lblBenutzer = new TLabel(this);
  lblBenutzer->Caption = "&Benutzer:";
  place(lblBenutzer, 10, 14, 80, 16);
  edBenutzer = new TEdit(this);
  edBenutzer->Name = "edBenutzer";
  place(edBenutzer, 100, 10, 190, 21);
  lblPasswort = new TLabel(this);
  lblPasswort->Caption = "&Passwort:";
  place(lblPasswort, 10, 44, 80, 16);
  edPasswort = new TEdit(this);
  edPasswort->Name = "edPasswort";
  edPasswort->PasswordChar = '*';
  place(edPasswort, 100, 40, 190, 21);
  btnOk = new TButton(this);
  btnOk->Name = "btnOk";
  btnOk->Caption = "OK";
  // A button with a ModalResult ends ShowModal with that value, so no click handler is needed.
  // Default ties this button to Enter, Cancel ties the other one to Esc.
  btnOk->ModalResult = mrOk;
  btnOk->Default = true;
  place(btnOk, 130, 76, 75, 25);
  btnAbbruch = new TButton(this);
  btnAbbruch->Name = "btnAbbruch";
  btnAbbruch->Caption = "Abbrechen";
  btnAbbruch->ModalResult = mrCancel;
  btnAbbruch->Cancel = true;
  place(btnAbbruch, 215, 76, 75, 25);
  // The "&" letters in the label captions move the focus to these fields.
  lblBenutzer->FocusControl = edBenutzer;
  lblPasswort->FocusControl = edPasswort;
  // DBLoginAbfrage fills in the known user name, so typing starts at the password.
  ActiveControl = edPasswort;
}

// Both arguments are input and output: they prefill the dialog and are overwritten on OK; on
// cancel they keep their values.
bool DBLoginAbfrage(String& User, String& Passwort) {
  TfrmDBLogin dlg(nullptr);
  dlg.edBenutzer->Text = User;
  dlg.edPasswort->Text = Passwort;
  if (dlg.ShowModal() != mrOk) return false;
  User = dlg.edBenutzer->Text;
  Passwort = dlg.edPasswort->Text;
  return true;
}

// ---- DB_Connect --------------------------------------------------------------------------------

bool DB_Connect(int, int, const String& Parameter) {
  // Works as a switch: an open connection is closed, a closed one is opened. The result tells
  // whether the connection is open afterwards, so false stands for a wanted disconnect as well as
  // for a failure.
  TForm1* f = Form1;
  bool ergebnis = false;
  try {
    SorgeFuerVerbindung1();
    TSQLConnection* c = f->frm1_sqlConnect1;
    // An empty Parameter means the program's own settings with zDBName; otherwise the caller's
    // text is used in the same field order.
    const String p = Parameter.empty() ? StandardParameter(f->zDBName) : Parameter;
    const String datenbank = DateiPipe(1, 3, p, "!!");
    String status = "DB Disconnect";

    if (c->Connected) {
      c->Close();
      f->frm1_lbl1_Info->Caption = "DB Verbindung nicht aktiv - " + ZeitStempel(12, "");
      f->frm1_lbl1_Info->Font->Color = clRed;
      ConnectButtons("Datenbank  &verbinden", true);
      Log(100, clMaroon, f->frm1_rtf1_Status, "\tDatenbank getrennt => " + datenbank);
      ergebnis = false;
    } else {
      // The buttons are disabled before ProcessMessages runs, otherwise a waiting second click
      // could start another connect inside this one.
      ConnectButtons("Bitte warten...", false);
      Screen->Cursor = crHourGlass;
      Application->ProcessMessages();

      Konfiguriere(c, p, "frm1_sqlConnect1");
      // If field 5 is missing or unreadable the user is asked; "0" connects with the given user
      // and password without a prompt.
      c->LoginPrompt = TextAlsBool(DateiPipe(1, 5, p, "!!"), true);
      c->OnLogin = [](TSQLConnection*, TStrings* LoginParams) {
        String user = LoginParams->Values["User_Name"];
        String pw = LoginParams->Values["Password"];
        // Cancelling has to throw, since the handler has no result to return. The exception leaves
        // Open and ends in the catch block below, so a cancelled login is shown like a failed
        // connection.
        if (!DBLoginAbfrage(user, pw)) throw EDatabaseError("Anmeldung abgebrochen");
        LoginParams->Values["User_Name"] = user;
        LoginParams->Values["Password"] = pw;
      };
      c->Open();

      status = "DB Connect";
      f->frm1_lbl1_Info->Caption = "DB Verbindung aktiv - " + ZeitStempel(12, "");
      f->frm1_lbl1_Info->Font->Color = RGB(96, 96, 96);
      ConnectButtons("Datenbank  &trennen", true);
      Log(0, clGreen, f->frm1_rtf1_Status, " ");
      Log(100, clGreen, f->frm1_rtf1_Status,
          "\tDatenbank verbunden => " + datenbank + "  (" + DateiPipe(1, 2, p, "!!") + ")");
      f->frm1_sqlQuery1->SQLConnection = c;
      // Without this check a colon inside an SQL text is not taken for the start of a named
      // parameter.
      f->frm1_sqlQuery1->ParamCheck = false;
      // False leaves the system tables out of the list.
      c->GetTableNames(f->frm1_lb2_Tabellen->Items, false);
      f->frm1_lbl2_Tabellen->Caption = "Tabellen (" + IntToStr(f->frm1_lb2_Tabellen->Items->Count) + "):";
      f->frm1_ed3_DBName->Text = f->zDBName;
      Screen->Cursor = crDefault;
      Application->ProcessMessages();
      ergebnis = true;
    }

    // Both branches meet here, and ergebnis alone decides whether reset is offered and which
    // symbol is shown.
    f->frm1_stbStatus->Panels->Items[0]->Text = " Status: " + status + "   Zeit: " + ZeitStempel(12, "");
    f->frm1_MenuDB_DBReset->Enabled = ergebnis;
    f->frm1_img2_DBReset->Visible = ergebnis;
    // The connected symbol follows directly after the disconnected one in the image list: with
    // iDBSymbol 4, 5 means connected and 4 disconnected.
    ZeigeSymbol(ergebnis ? f->iDBSymbol + 1 : f->iDBSymbol);
    Screen->Cursor = crDefault;
    return ergebnis;
  } catch (...) {
    f->frm1_MenuDB_DBReset->Enabled = false;
    f->frm1_img2_DBReset->Visible = false;
    // Puts the buttons back from "Bitte warten..." and enables them, otherwise no further attempt
    // could be made by click.
    ConnectButtons("Datenbank  &verbinden", true);
    f->frm1_lbl1_Info->Caption = "DB Verbindungsfehler!? - " + ZeitStempel(12, "");
    f->frm1_lbl1_Info->Font->Color = clRed;
    f->frm1_MenuDB_DBConnect->ImageIndex = f->iDBSymbol;
    Log(100, clRed, f->frm1_rtf1_Status, "\tDatenbank >" + f->zDBName + "< Fehler!?");
    Screen->Cursor = crDefault;
    // oCatchError suppresses the message box; the log line and the false result remain.
    if (!f->oCatchError)
      Application->MessageBox("Form1 -> Datenbank Connect Fehler!", "FunktionDatenbank::DB_Connect",
                              MB_OK | MB_ICONWARNING);
    return false;
  }
}

// ---- DB_ConnectPruefen -------------------------------------------------------------------------

bool DB_ConnectPruefen(int Modus) {
  // Mode 0 tries to connect the main connection when it is closed, mode 1 just tests the second
  // one, and other modes return true without a test.
  TForm1* f = Form1;
  try {
    if (Modus == 0) {
      if (!f->frm1_sqlConnect1 || !f->frm1_sqlConnect1->Connected) {
        // Connecting goes through the button's handler, whose outcome is read from the connection
        // itself afterwards.
        f->frm1_btn2_dbConnectClick(f->frm1_btn2_dbConnect);
        Application->ProcessMessages();
        // The pointer is tested again because the connection object may not have existed before
        // the click.
        if (!f->frm1_sqlConnect1 || !f->frm1_sqlConnect1->Connected) {
          ShowMessage("Datenbankanbindung nicht erfolgreich!?\r\r=> " + f->zDBTreiber);
          return false;
        }
      }
    } else if (Modus == 1) {
      if (!f->frm1_sqlConnect2 || !f->frm1_sqlConnect2->Connected) {
        Screen->Cursor = crDefault;
        Application->ProcessMessages();
        // The second connection may never have been created; the message then shows no database
        // name.
        const String db = f->frm1_sqlConnect2 ? String(f->frm1_sqlConnect2->Params->Values["Database"]) : String();
        ShowMessage("Datenbankanbindung nicht erfolgreich!?\r\r=> " + db);
        return false;
      }
    }
    return true;
  } catch (...) {
    f->frm1_MenuDB_DBConnect->Checked = false;
    Screen->Cursor = crDefault;
    Log(100, clRed, f->frm1_rtf1_Status, "\tDatenbank -> " + f->zDBName + "< Fehler!?");
    if (!f->oCatchError)
      Application->MessageBox("Form1 -> Datenbank Connect Fehler!", "FunktionDatenbank::DB_ConnectPruefen",
                              MB_OK | MB_ICONWARNING);
    return false;
  }
}

// ---- DB_ConnectReset ---------------------------------------------------------------------------

bool DB_ConnectReset(int Tag, TButton* Button) {
  // Resets by clicking the given button twice, relying on its handler to switch the connection:
  // started while connected, the first click closes and the second opens.
  TForm1* f = Form1;
  try {
    Button->Tag = Tag;
    Button->Click();
    Application->ProcessMessages();
    // Tag is set again so that the second click starts with the same value, whatever the first one
    // did to it.
    Button->Tag = Tag;
    Button->Click();
    // True means that both clicks ran without an exception; whether the connection is open has to
    // be asked separately, as DB_Connect handles its own errors.
    return true;
  } catch (...) {
    Log(100, clRed, f->frm1_rtf1_Status, "\tDatenbank >" + f->zDBName + "< Fehler!?");
    if (!f->oCatchError)
      Application->MessageBox("Form1 -> Datenbank Connect Reset Fehler?!", "FunktionDatenbank::DB_ConnectReset",
                              MB_OK | MB_ICONWARNING);
    return false;
  }
}
