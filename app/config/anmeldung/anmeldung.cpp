// The login and password dialog shared by the programs.
#include "app/config/anmeldung/anmeldung.h"

#include "app/foundation/clienten.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "common/passwords.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"

namespace {

// Builds the dialog in code, checks a typed password against the user's record and stores new
// hashes. Each showing follows one path: FormShow arranges the fields by the Tag of the OK button,
// the OK click branches to Anmelden or PasswortAendern, success sets oEnde and closes, and
// FormClose clears the Tag and judges the outcome by oEnde. The result of a login lives in the
// program window, as the current record and its index in the user list, and the password change
// depends on both.
const char* const kFalschesPasswort =
    "Angegebenes Passwort ist nicht korrekt!.\r\rAchten Sie auf Gross-/Kleinschreibung und eventuell auf die "
    "NUM-Funktion.";

// A record for a debug message: the password field shows as asterisks.
String Verdeckt(const String& Datensatz) { return DateiPipe(2, 2, Datensatz, "****"); }

// SetFocus raises an exception on a hidden or disabled control, hence the check. The selection
// lets the next keystroke replace the old text.
void Fokus(TEdit* e) {
  if (e->CanFocus()) e->SetFocus();
  e->SelectAll();
}

}  // namespace

AnmeldeDialog::AnmeldeDialog(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form4";
  Caption = "Passwortabfrage";
  BorderStyle = bsDialog;
  BorderIcons = TBorderIcons{biSystemMenu};
  Position = poMainFormCenter;
  ClientWidth = 290;
  ClientHeight = 200;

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
  // With AutoSize on, the label would fit itself to its text and lose the height set below.
  frm4_lbl5->AutoSize = false;
  frm4_lbl5->Align = alTop;
  frm4_lbl5->Height = 20;
  frm4_lbl5->Alignment = taCenter;
  frm4_lbl5->Layout = tlCenter;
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
  // The repeat label and field start hidden; FormShow shows them for a password change.
  frm4_lbl3->Visible = false;
  frm4_edPasswort2 = edit("frm4_edPasswort2", 132, 15);
  frm4_edPasswort2->PasswordChar = '*';
  frm4_edPasswort2->Text = "";
  frm4_edPasswort2->Visible = false;

  frm4_btnOK = new TButton(this);
  frm4_btnOK->Name = "frm4_btnOK";
  frm4_btnOK->Parent = this;
  frm4_btnOK->Caption = "&OK";
  // Default makes Enter click this button, and Cancel does the same for Esc on the other one.
  frm4_btnOK->Default = true;
  frm4_btnOK->SetBounds(56, 166, 105, 25);
  frm4_btnBeenden = new TButton(this);
  frm4_btnBeenden->Name = "frm4_btnBeenden";
  frm4_btnBeenden->Parent = this;
  frm4_btnBeenden->Caption = "&Beenden";
  frm4_btnBeenden->Cancel = true;
  frm4_btnBeenden->SetBounds(169, 166, 105, 25);

  frm4_edName->TabOrder = 0;
  frm4_edPasswort1->TabOrder = 1;
  frm4_edPasswort2->TabOrder = 2;
  frm4_btnOK->TabOrder = 3;
  frm4_btnBeenden->TabOrder = 4;

  // The handlers are attached last, so the initial texts set above do not trigger the change
  // handlers.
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

void AnmeldeDialog::FormShow(TObject*) {
  RunGuarded(
      "TForm4::FormShow()",
      [&] {
        ProgramWindow* f = Program();
        // The same dialog can be shown again, so the success of an earlier showing must not count
        // for this one.
        oEnde = false;
        // iVersion counts from 0 and the fields from 1: version 0 takes field 1.
        frm4_lbl5->Caption = f->zProgTitel + " " + DateiPipe(1, f->iVersion + 1, f->zVersionen, "!!");
        const int modus = frm4_btnOK->Tag;
        frm4_lbl3->Visible = modus == 1;
        frm4_edPasswort2->Visible = modus == 1;
        frm4_edPasswort2->Enabled = modus == 1;
        // The current user's record may be stored scrambled, so it is turned into a plain record
        // before field 1 is taken.
        frm4_edName->Text = DateiPipe(1, 1, BenutzerDatensatz(f->zAktBenutzer), "!!");
        // A password change applies to the current user alone, so the name can be typed only at a
        // login.
        frm4_edName->Enabled = modus == 0;
        if (modus == 1) {
          // The right is asked before the main window gets disabled. The return leaves only this
          // block, not the program.
          if (!Sicherheit(1, 47, "")) {
            Close();
            return;
          }
          Caption = "Passwort ändern";
          frm4_lbl2->Caption = "Neues Passwort:";
          frm4_btnBeenden->Caption = "&Abbrechen";
          frm4_lbl5->Color = clYellow;
          frm4_lbl5->Font->Color = clBlack;
          frm4_edName->Color = farbe::kHellgrau;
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
        // Locks the main window behind the dialog; FormClose is the counterpart that enables it
        // again.
        f->Window()->Enabled = false;
      },
      MB_OK);
}

void AnmeldeDialog::FormCloseQuery(TObject*, bool& CanClose) { CanClose = true; }

void AnmeldeDialog::frm4_btnBeendenClick(TObject*) { Close(); }

// A password can be typed only while the name field holds something.
void AnmeldeDialog::frm4_edNameChange(TObject*) { frm4_edPasswort1->Enabled = !frm4_edName->Text().empty(); }

void AnmeldeDialog::frm4_edPasswort1Change(TObject* Sender) { frm4_edNameChange(Sender); }

// Call it after the constructor has made the controls, since it moves and renames them and takes
// over their change handlers.
void AnmeldeDialog::BreitAnordnen() {
  ClientWidth = 452;
  ClientHeight = 148;
  frm4_btnOK->Name = "frm4_cmdOK";
  frm4_btnBeenden->Name = "frm4_cmdBeenden";
  const struct {
    TLabel* label;
    TEdit* feld;
    int top;
  } zeilen[] = {{frm4_lbl1, frm4_edName, 30}, {frm4_lbl2, frm4_edPasswort1, 56}, {frm4_lbl3, frm4_edPasswort2, 82}};
  for (const auto& z : zeilen) {
    // The label sits 4 pixels lower than its field so that the two texts line up: field at 30,
    // label at 34.
    z.label->SetBounds(16, z.top + 4, 160, 13);
    z.feld->SetBounds(180, z.top, 256, 21);
  }
  frm4_btnOK->SetBounds(222, 114, 105, 25);
  frm4_btnBeenden->SetBounds(331, 114, 105, 25);
  frm4_btnOK->Enabled = false;
  // Replaces the handlers of the constructor, so in the wide form each change also decides about
  // the OK button.
  for (TEdit* e : {frm4_edName, frm4_edPasswort1, frm4_edPasswort2})
    e->OnChange = [this](TObject* s) { EingabenPruefen(s); };
}

void AnmeldeDialog::EingabenPruefen(TObject*) {
  const bool name = !frm4_edName->Text().empty();
  frm4_edPasswort1->Enabled = name;
  // The length counts blanks here; Anmelden trims the password and tests the length again.
  frm4_btnOK->Enabled = name && frm4_edPasswort1->Text().size() > 3;
}

void AnmeldeDialog::frm4_btnOKClick(TObject*) {
  RunGuarded(
      "TForm4::frm4_btnOKClick()",
      [&] {
        if (frm4_btnOK->Tag == 1)
          PasswortAendern();
        else
          Anmelden();
      },
      MB_OK);
}

// Checks the input in steps, each failure leaving the dialog open with the focus on the field to
// correct. Only after the password is accepted does it touch the program window.
void AnmeldeDialog::Anmelden() {
  ProgramWindow* f = Program();
  const String name = Trim(frm4_edName->Text());
  const String passwort = Trim(frm4_edPasswort1->Text());
  if (passwort.empty()) {
    Fokus(frm4_edPasswort1);
    return;
  }
  String rec;
  // rec is filled only on a hit, so it must not be used when the index is negative.
  const int index = BenutzerSuchen(name, &rec);
  if (index < 0) {
    ShowMessage("Angegebener Benutzer >" + name + "< nicht gefunden.\r\rKorrigieren Sie bitte Ihre Angabe.");
    frm4_edPasswort1->Text = "";
    frm4_edPasswort2->Text = "";
    Fokus(frm4_edName);
    return;
  }
  if (f->oDebug) ShowMessage("Gefundene Benutzerdaten:\r" + Verdeckt(rec));

  // A password under 4 characters is not compared at all; field 2 of the record is the stored
  // value that longer ones are checked against.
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
    // The list is updated before the file, because BenutzerDateiSchreiben writes this list when
    // there is no file yet.
    f->frm1_slBenutzer->Strings[index] = Codierer(2, kCodiererBenutzer, rec);
    // A failed write only warns: the password was right, so the login goes on. A headless script's
    // exception is passed on instead of opening a box.
    try {
      BenutzerDateiSchreiben(name, DateiPipe(1, 2, rec, ""));
    } catch (const vcl::EHeadlessScript&) {
      throw;
    } catch (const std::exception& e) {
      Application->MessageBox(e.what(), "TForm4::frm4_btnOKClick()", MB_OK | MB_ICONWARNING);
    }
  }

  // The time goes into field 5 of the session's record only; the list and the file do not get it
  // here.
  f->zAktBenutzer = DateiPipe(2, 5, rec, ZeitStempel(12, "!!"));
  // PasswortAendern later finds the user's line in the list by this index.
  f->iAktBenutzer = index;
  if (f->oDebug) ShowMessage("Übergebe neue Benutzerdaten:\r" + Verdeckt(f->zAktBenutzer));
  AngemeldetZeigen("Benutzer: " + DateiPipe(1, 1, rec, "") + " (ID: " + IntToStr(index + 1) + ")");
  if (frm4_btnOK->Tag == 0) Clienten(1);
  // Must be set before Close, because FormClose takes a login without it as cancelled and ends the
  // program.
  oEnde = true;
  Close();
}

void AnmeldeDialog::PasswortAendern() {
  ProgramWindow* f = Program();
  const String p1 = Trim(frm4_edPasswort1->Text());
  const String p2 = Trim(frm4_edPasswort2->Text());
  // Too short and not equal lead to the same message, and both fields are emptied because the
  // typed text is masked.
  if (p1.size() < 4 || p1 != p2) {
    ShowMessage(kFalschesPasswort);
    frm4_edPasswort1->Text = "";
    frm4_edPasswort2->Text = "";
    Fokus(frm4_edPasswort1);
    return;
  }
  // The own line of the user list: a position that is none is refused before anything changes.
  if (f->iAktBenutzer < 0 || f->iAktBenutzer >= f->frm1_slBenutzer->Count)
    throw Exception("Ungültige Position des aktuellen Benutzers: " + IntToStr(f->iAktBenutzer));
  const String hash = passwords::Hash(p1);
  frm4_edPasswort1->Text = "";
  frm4_edPasswort2->Text = "";
  // Only field 2 is replaced; the name, the rights and the other fields stay as the session holds
  // them.
  const String rec = DateiPipe(2, 2, BenutzerDatensatz(f->zAktBenutzer), hash);
  if (f->oDebug) ShowMessage("Benutzerdaten neu: " + Verdeckt(rec));
  f->zAktBenutzer = rec;
  // The list takes the whole session record, with the login time in field 5, while the file below
  // gets only field 2.
  f->frm1_slBenutzer->Strings[f->iAktBenutzer] = Codierer(2, kCodiererBenutzer, rec);
  BenutzerDateiSchreiben(kit::FT(1, rec), hash);
  oEnde = true;
  Close();
}

void AnmeldeDialog::FormClose(TObject*, TCloseAction&) {
  ProgramWindow* f = Program();
  // Read before the reset below, because the checks further down still need the mode of this
  // showing.
  const int modus = frm4_btnOK->Tag;
  // Back to login mode, so that a caller must ask for each password change anew.
  frm4_btnOK->Tag = 0;
  if (!f) return;
  f->Window()->Enabled = true;
  if (f->oDebug)
    ShowMessage("Beenden oEnde? " + String(oEnde ? "-1" : "0") + "\r\rMerker Passwort ändern iTag: " + IntToStr(modus));
  // A login that ends without success ends the program, in debug mode too.
  if (modus == 0 && !oEnde) AnmeldungAbgebrochen();
  // The program window is asked for again, since the cancelled login above may have ended the
  // program.
  if (Program()) Program()->RepaintToolBar();
}

void AnmeldeDialog::frm4_lbl5MouseDown(TObject*, TMouseButton Button, TShiftState Shift, int, int) {
  // Both conditions are needed: a plain right click or a Ctrl + left click does nothing.
  if (Button != mbRight || !Shift.Contains(ssCtrl)) return;
  ShowMessage("Debugmodus invertieren.");
  DebugUmschalten();
}
