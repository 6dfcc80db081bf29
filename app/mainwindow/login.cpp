// The login and password dialog TForm4 and the user file "benutzer.ini".
#include "app/mainwindow/login.h"

#include "app/foundation/clients.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rights.h"
#include "app/foundation/timestamp.h"
#include "app/mainwindow/mainform.h"
#include "app/mainwindow/tags.h"
#include "app/mainwindow/settings.h"
#include "common/passwords.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

// Checks logins and password changes against the user list and keeps that list in step with the
// user file. FormShow sets the dialog up from the Tag of the OK button, which then leads to
// Anmelden or PasswortAendern. Both set oEnde before closing, and FormClose reads it to decide
// whether the program goes on. List entries may be plain or scrambled, so readers pass them
// through BenutzerDatensatz first. File changes run under a lock on freshly read lines.
TForm4* Form4 = nullptr;

namespace {

const char* const kFalschesPasswort =
    "Angegebenes Passwort ist nicht korrekt!.\r\rAchten Sie auf Gross-/Kleinschreibung und eventuell auf die "
    "NUM-Funktion.";

// A record for a debug message: the password field shows as asterisks.
String Verdeckt(const String& Datensatz) { return DateiPipe(2, 2, Datensatz, "****"); }

String BenutzerName(const String& Datensatz) { return DateiPipe(1, 1, Datensatz, "!!"); }

// A hidden or disabled field cannot take the focus, hence the test. The text is selected in either
// case, so that the next typing replaces it.
void Fokus(TEdit* e) {
  if (e->CanFocus()) e->SetFocus();
  e->SelectAll();
}

// Counterpart of BenutzerDatensatz: a leading "|" marks a plain record. Empty and already
// scrambled lines pass unchanged, so a line is not scrambled twice.
String Verschluesselt(const String& Zeile) {
  return !Zeile.empty() && Zeile[0] == '|' ? Codierer(2, kCodiererBenutzer, Zeile) : Zeile;
}

}  // namespace

// ---- User list and user file ---------------------------------------------------------------------

String BenutzerDatensatz(const String& Zeile) {
  // Trimmed before the test, since a blank in front of "|" would make a plain record look
  // scrambled.
  const String z = Trim(Zeile);
  return !z.empty() && z[0] != '|' ? Codierer(1, kCodiererBenutzer, z) : z;
}

// The index is a position in the list as loaded now. On a miss, or while the list does not exist,
// Datensatz stays untouched.
int BenutzerSuchen(const String& Gesucht, String* Datensatz) {
  TForm1* f = Form1;
  if (!f || !f->frm1_slBenutzer) return -1;
  for (int i = 0; i < f->frm1_slBenutzer->Count; ++i) {
    const String rec = BenutzerDatensatz(f->frm1_slBenutzer->Strings[i]);
    if (BenutzerName(rec) == Gesucht) {
      if (Datensatz) *Datensatz = rec;
      return i;
    }
  }
  return -1;
}

bool BenutzerDateiLaden() {
  TForm1* f = Form1;
  TStringList* liste = f->frm1_slBenutzer;
  const String pfad = f->zKonfigPfad + "benutzer.ini";
  // Emptied first, so that loading again does not append to the old entries.
  liste->Clear();
  if (!FileExists(pfad)) {
    liste->Add(StandardBenutzerAdmin());
    liste->Add(StandardBenutzerKunde());
    return false;
  }
  liste->LoadFromFile(pfad);
  // Must be set before Sort, which compares by it.
  liste->CaseSensitive = false;
  liste->Sort();
  // Sort orders the list once and does not switch on permanent sorting, so entries may still be
  // assigned by index. The order stays that of the stored lines, not of the plain records.
  for (int i = 0; i < liste->Count; ++i) liste->Strings[i] = BenutzerDatensatz(liste->Strings[i]);
  return true;
}

void BenutzerDateiSchreiben(const String& Benutzer, const String& Feld2) {
  TForm1* f = Form1;
  const String pfad = f->zKonfigPfad + "benutzer.ini";
  // Held from the fresh read to the replacement: a change that another workstation makes
  // meanwhile waits and then finds this one in the file.
  TFileLock sperre(pfad);
  TStringList zeilen;
  if (FileExists(pfad)) {
    zeilen.LoadFromFile(pfad);
    int gefunden = -1;
    // The user is found by name, not by list index, because the file may have other lines or
    // another order than the list in memory. The second condition ends the loop at the first
    // match.
    for (int i = 0; i < zeilen.Count && gefunden < 0; ++i)
      if (BenutzerName(BenutzerDatensatz(zeilen.Strings[i])) == Benutzer) gefunden = i;
    // Adding the record instead would bring back a user whom another workstation has just removed.
    if (gefunden < 0)
      throw Exception("Der Benutzer >" + Benutzer + "< ist in der Benutzerdatei nicht mehr vorhanden.");
    // Starts from the line in the file, so fields changed there by others are kept and only field
    // 2 is new.
    zeilen.Strings[gefunden] = DateiPipe(2, 2, BenutzerDatensatz(zeilen.Strings[gefunden]), Feld2);
  } else {
    // Feld2 is not applied in this branch: the list is written as it stands, which is why the
    // callers put the new record into their list entry beforehand.
    zeilen.Assign(f->frm1_slBenutzer);
  }
  for (int i = 0; i < zeilen.Count; ++i) zeilen.Strings[i] = Verschluesselt(Trim(zeilen.Strings[i]()));
  ReplaceFileData(pfad, zeilen.GetTextStr(), 0600);
}

bool BenutzerDateiAendern(const std::function<bool(TStringList&)>& Aenderung, TStringList& Datensaetze) {
  const String pfad = Form1->zKonfigPfad + "benutzer.ini";
  // Held from the fresh read to the replacement, as the password change does.
  TFileLock sperre(pfad);
  TStringList zeilen;
  if (FileExists(pfad)) zeilen.LoadFromFile(pfad);
  else zeilen.Assign(Form1->frm1_slBenutzer);
  // Aenderung sees plain records only, and runs while the lock is held.
  for (int i = 0; i < zeilen.Count; ++i) zeilen.Strings[i] = BenutzerDatensatz(zeilen.Strings[i]);
  // A refusal leaves the file and Datensaetze as they were; the lock ends with the function.
  if (!Aenderung(zeilen)) return false;
  zeilen.CaseSensitive = false;
  zeilen.Sort();
  // Copied after sorting but before scrambling, so the caller gets plain records in the order of
  // the file.
  Datensaetze.Assign(&zeilen);
  for (int i = 0; i < zeilen.Count; ++i) zeilen.Strings[i] = Verschluesselt(zeilen.Strings[i]);
  ReplaceFileData(pfad, zeilen.GetTextStr(), 0600);
  return true;
}

// ---- Dialog ----------------------------------------------------------------------------------------

TForm4::TForm4(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form4";
  Caption = "Passwortabfrage";
  BorderStyle = bsDialog;
  BorderIcons = TBorderIcons{biSystemMenu};
  Position = poMainFormCenter;
  ClientWidth = 290;
  ClientHeight = 200;

  // Each control is owned by the form, which frees it; Parent makes it appear there.
  auto label = [this](const char* name, const String& caption, int y) {
    TLabel* l = new TLabel(this);
    l->Name = name;
    l->Parent = this;
    l->Caption = caption;
    l->SetBounds(16, y, 150, 13);
    l->Font->Style = TFontStyles() << fsBold;
    l->Font->Color = clBlue;
    return l;
  };
  auto edit = [this](const char* name, int y, int maxLength) {
    TEdit* e = new TEdit(this);
    e->Name = name;
    e->Parent = this;
    e->SetBounds(16, y, 258, 21);
    e->MaxLength = maxLength;
    return e;
  };

  frm4_lbl5 = new TLabel(this);
  frm4_lbl5->Name = "frm4_lbl5";
  frm4_lbl5->Parent = this;
  frm4_lbl5->AutoSize = false;
  frm4_lbl5->Align = alTop;
  frm4_lbl5->Height = 20;
  frm4_lbl5->Alignment = taCenter;
  frm4_lbl5->Layout = tlCenter;
  // A transparent label would not paint its background, and the colours that FormShow sets for the
  // two modes would not show.
  frm4_lbl5->Transparent = false;
  frm4_lbl5->Color = clNavy;
  frm4_lbl5->Font->Color = clWhite;
  frm4_lbl5->Font->Style = TFontStyles() << fsBold;
  frm4_lbl5->Caption = "Info";

  frm4_lbl1 = label("frm4_lbl1", "Benutzername:", 28);
  frm4_edName = edit("frm4_edName", 44, 25);
  frm4_edName->Text = "<Benutzername>";
  frm4_lbl2 = label("frm4_lbl2", "Passwort:", 72);
  frm4_edPasswort1 = edit("frm4_edPasswort1", 88, 15);
  frm4_edPasswort1->PasswordChar = '*';
  frm4_edPasswort1->Text = "";
  frm4_lbl3 = label("frm4_lbl3", "Passwort wiederholen:", 116);
  frm4_lbl3->Visible = false;
  frm4_edPasswort2 = edit("frm4_edPasswort2", 132, 15);
  frm4_edPasswort2->PasswordChar = '*';
  frm4_edPasswort2->Text = "";
  frm4_edPasswort2->Visible = false;

  frm4_btnOK = new TButton(this);
  frm4_btnOK->Name = "frm4_btnOK";
  frm4_btnOK->Parent = this;
  frm4_btnOK->Caption = "&OK";
  frm4_btnOK->Default = true;
  frm4_btnOK->SetBounds(56, 166, 105, 25);
  frm4_btnBeenden = new TButton(this);
  frm4_btnBeenden->Name = "frm4_btnBeenden";
  frm4_btnBeenden->Parent = this;
  frm4_btnBeenden->Caption = "&Beenden";
  frm4_btnBeenden->Cancel = true;
  frm4_btnBeenden->SetBounds(169, 166, 105, 25);

  // Assigned once all five controls exist, so that the numbers refer to the complete set.
  frm4_edName->TabOrder = 0;
  frm4_edPasswort1->TabOrder = 1;
  frm4_edPasswort2->TabOrder = 2;
  frm4_btnOK->TabOrder = 3;
  frm4_btnBeenden->TabOrder = 4;

  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  frm4_btnOK->OnClick = [this](TObject* s) { frm4_btnOKClick(s); };
  frm4_btnBeenden->OnClick = [this](TObject* s) { frm4_btnBeendenClick(s); };
  frm4_edName->OnChange = [this](TObject* s) { frm4_edNameChange(s); };
  frm4_edPasswort1->OnChange = [this](TObject* s) { frm4_edPasswort1Change(s); };
  frm4_edPasswort2->OnChange = [this](TObject* s) { frm4_edPasswort1Change(s); };
  frm4_lbl5->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm4_lbl5MouseDown(s, b, sh, x, y);
  };
}

void TForm4::FormShow(TObject*) {
  RunGuarded("TForm4::FormShow()", [&] {
    TForm1* f = Form1;
    // The same dialog object is shown repeatedly: a success left over from last time would make
    // FormClose take a cancelled login for a finished one.
    oEnde = false;
    // iVersion counts from 0 and the fields from 1, so version 0 reads field 1.
    frm4_lbl5->Caption = f->zProgTitel + " " + DateiPipe(1, f->iVersion + 1, f->zVersionen, "!!");
    const int modus = frm4_btnOK->Tag;
    frm4_lbl3->Visible = modus == 1;
    frm4_edPasswort2->Visible = modus == 1;
    frm4_edPasswort2->Enabled = modus == 1;
    frm4_edName->Text = DateiPipe(1, 1, BenutzerDatensatz(f->zAktBenutzer), "!!");
    // In password mode the name is locked, so that only the current user's own record can be
    // changed.
    frm4_edName->Enabled = modus == 0;
    if (modus == 1) {
      // On refusal the return skips the disabling of the main window below. FormClose sees mode 1
      // and does not end the program.
      if (!Sicherheit(1, 47, "")) {
        Close();
        return;
      }
      Caption = "Passwort ändern";
      frm4_lbl2->Caption = "Neues Passwort:";
      frm4_btnBeenden->Caption = "&Abbrechen";
      frm4_lbl5->Color = clYellow;
      frm4_lbl5->Font->Color = clBlack;
      frm4_edName->Color = RGB(238, 238, 238);
      frm4_edName->Font->Color = clGray;
      // The stored field is a hash: the new password is typed into empty fields.
      frm4_edPasswort1->Text = "";
      frm4_edPasswort2->Text = "";
      Fokus(frm4_edPasswort1);
    } else {
      frm4_lbl2->Caption = "Passwort:";
      Caption = "Passwortabfrage";
      frm4_btnBeenden->Caption = "&Beenden";
      frm4_lbl5->Color = clLime;
      frm4_lbl5->Font->Color = clBlack;
      frm4_edName->Color = clWhite;
      frm4_edName->Font->Color = clBlack;
      frm4_edPasswort1->Text = "";
      frm4_edPasswort2->Text = "";
      Fokus(frm4_edName);
    }
    // Comes last, after the early return; FormClose enables the window again.
    f->Enabled = false;
  }, MB_OK);
}

void TForm4::FormCloseQuery(TObject*, bool& CanClose) { CanClose = true; }

void TForm4::frm4_btnBeendenClick(TObject*) { Close(); }

// Without a name there is nothing to check a password against, so the field stays disabled until
// one is entered.
void TForm4::frm4_edNameChange(TObject*) { frm4_edPasswort1->Enabled = !frm4_edName->Text().empty(); }

void TForm4::frm4_edPasswort1Change(TObject* Sender) { frm4_edNameChange(Sender); }

void TForm4::frm4_btnOKClick(TObject*) {
  RunGuarded("TForm4::frm4_btnOKClick()", [&] {
    if (frm4_btnOK->Tag == 1) PasswortAendern();
    else Anmelden();
  }, MB_OK);
}

// Runs from the entered name to the session's user record. Each failed check returns with the
// dialog still open and oEnde false, so the user can try again or cancel.
void TForm4::Anmelden() {
  TForm1* f = Form1;
  const String name = Trim(frm4_edName->Text());
  const String passwort = Trim(frm4_edPasswort1->Text());
  if (passwort.empty()) {
    Fokus(frm4_edPasswort1);
    return;
  }
  String rec;
  const int index = BenutzerSuchen(name, &rec);
  if (index < 0) {
    ShowMessage("Angegebener Benutzer >" + name + "< nicht gefunden.\r\rKorrigieren Sie bitte Ihre Angabe.");
    frm4_edPasswort1->Text = "";
    frm4_edPasswort2->Text = "";
    Fokus(frm4_edName);
    return;
  }
  if (f->oDebug) ShowMessage("Gefundene Benutzerdaten:\r" + Verdeckt(rec));

  // Entries under four characters, the minimum that PasswortAendern also sets, are not passed to
  // Check: "abc" is judged by a default result.
  const passwords::CheckResult pruefung =
      passwort.size() < 4 ? passwords::CheckResult{} : passwords::Check(DateiPipe(1, 2, rec, "!!"), passwort);
  if (!pruefung.Accepted) {
    ShowMessage(kFalschesPasswort);
    Fokus(frm4_edPasswort1);
    return;
  }
  // The dialog stays hidden for the rest of the session: the typed password must not stay in it.
  frm4_edPasswort1->Text = "";
  frm4_edPasswort2->Text = "";
  if (pruefung.NeedsRewrite) {
    // A record of an older installation (or a weaker hash): store the hash now.
    rec = DateiPipe(2, 2, rec, passwords::Hash(passwort));
    // The list entry is renewed before the file, since BenutzerDateiSchreiben writes this list
    // when no file exists.
    f->frm1_slBenutzer->Strings[index] = Codierer(2, kCodiererBenutzer, rec);
    // The password has already been accepted, so a failed write brings a warning and the login
    // continues with the new hash in memory. Handlers are tried in order, so the one that rethrows
    // has to stand before the general one.
    try {
      BenutzerDateiSchreiben(name, DateiPipe(1, 2, rec, ""));
    } catch (const vcl::EHeadlessScript&) {
      throw;
    } catch (const std::exception& e) {
      Application->MessageBox(e.what(), "TForm4::frm4_btnOKClick()", MB_OK | MB_ICONWARNING);
    }
  }

  // The time stamp goes into field 5 of the session's record only; neither the list entry nor the
  // file receives it here.
  f->zAktBenutzer = DateiPipe(2, 5, rec, ZeitStempel(12, "!!"));
  f->iAktBenutzer = index;
  if (f->oDebug) ShowMessage("Übergebe neue Benutzerdaten:\r" + Verdeckt(f->zAktBenutzer));
  // The ID shown is the list index plus one: index 0 appears as ID 1.
  f->frm1_lblBenutzer->Caption = "Benutzer: " + DateiPipe(1, 1, rec, "") + " (ID: " + IntToStr(index + 1) + ")";
  // The information box is rebuilt as on a middle click.
  if (f->frm1_rtfInfoKunde->OnMouseDown) f->frm1_rtfInfoKunde->OnMouseDown(f->frm1_rtfInfoKunde, mbMiddle, {}, 0, 0);
  if (frm4_btnOK->Tag == 0) Clienten(1);
  // Set before Close, because FormClose reads it.
  oEnde = true;
  Close();
}

// Replaces field 2 in three places: the session's record, the user's list entry and the file.
// Input that is too short or differs between the two fields changes none of them.
void TForm4::PasswortAendern() {
  TForm1* f = Form1;
  const String p1 = Trim(frm4_edPasswort1->Text());
  const String p2 = Trim(frm4_edPasswort2->Text());
  if (p1.size() < 4 || p1 != p2) {
    ShowMessage(kFalschesPasswort);
    frm4_edPasswort1->Text = "";
    frm4_edPasswort2->Text = "";
    Fokus(frm4_edPasswort1);
    return;
  }
  const String hash = passwords::Hash(p1);
  frm4_edPasswort1->Text = "";
  frm4_edPasswort2->Text = "";
  const String rec = DateiPipe(2, 2, BenutzerDatensatz(f->zAktBenutzer), hash);
  if (f->oDebug) ShowMessage("Benutzerdaten neu: " + Verdeckt(rec));
  f->zAktBenutzer = rec;
  // iAktBenutzer is -1 until a login has set it, and the list may have become shorter since, so
  // the index is checked before use.
  if (f->iAktBenutzer >= 0 && f->iAktBenutzer < f->frm1_slBenutzer->Count)
    f->frm1_slBenutzer->Strings[f->iAktBenutzer] = Codierer(2, kCodiererBenutzer, rec);
  // The file is changed by user name and receives just the hash. If this throws, oEnde is not set
  // and Close is not reached.
  BenutzerDateiSchreiben(BenutzerName(rec), hash);
  oEnde = true;
  Close();
}

// Handles success and cancelling alike. A cancelled login has mode 0 and oEnde false and closes
// the main window; a cancelled password change has mode 1 and merely returns to it.
void TForm4::FormClose(TObject*, TCloseAction&) {
  TForm1* f = Form1;
  const int modus = frm4_btnOK->Tag;
  // Back to login mode for the next showing, unless the caller sets 1 again; the old value is kept
  // in modus for the tests below.
  frm4_btnOK->Tag = 0;
  if (!f) return;
  f->Enabled = true;
  if (f->oDebug)
    ShowMessage("Beenden oEnde? " + String(oEnde ? "-1" : "0") + "\r\rMerker Passwort ändern iTag: " + IntToStr(modus));
  // A login that ends without success ends the program, in debug mode too.
  if (modus == 0 && !oEnde) {
    // The mark has to be in place before Close, so that the main window's closing can tell this
    // case from an ordinary program end.
    f->frm1_MenuDatei_Beenden->Tag = kTagLoginAbgebrochen;
    f->Close();
  }
  f->frm1_ToolBar1->Invalidate();
}

void TForm4::frm4_lbl5MouseDown(TObject*, TMouseButton Button, TShiftState Shift, int, int) {
  // Both the right button and Ctrl are needed; other clicks on the title bar do nothing.
  if (Button != mbRight || !Shift.Contains(ssCtrl)) return;
  ShowMessage("Debugmodus invertieren.");
  Form1->frm1_MenuZusatz_DebugClick(nullptr);
}
