// The users page of the configuration dialog: the user list of the main window, shown, entered,
// deleted and given one right for all, with the rights list that every right check names.
//
// Every save goes through the login module's file change: the user file is read again and only this
// action's change is applied, so that two workstations saving in turn lose nothing. A password is
// stored as a hash; showing a user leaves the password edits empty, and two empty edits keep an
// existing user's password.
#include "app/config/konfig/benutzer.h"

#include "app/config/benutzerdatei.h"
#include "app/config/konfig/erzeugen.h"
#include "app/config/konfig/konfig.h"
#include "app/config/konfig/programmfenster.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "common/passwords.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

// Shown by BenutzerSpeichern after its callback has refused a change that would leave the list
// without an administrator.
const char* const kLetzterAdministrator =
    "Es muss mindestens ein Benutzer mit dem Recht 'Administrator' bestehen bleiben.";

namespace {

// Background and text colour of a rights item by its group letter.
void Gruppenfarben(char buchstabe, TColor& hinten, TColor& text) {
  // The letter is the first character of a rights item. Letters without a case of their own fall
  // to black on white, and so does the blank that the draw handler passes for an empty item.
  switch (buchstabe) {
    // clang-format off
    case 'A': hinten = clWhite; text = clRed; break;
    case 'K': hinten = farbe::kBlassblau; text = farbe::kDunkelgrau; break;
    case 'G': hinten = farbe::kBlassgruen; text = clGreen; break;
    case 'S': hinten = farbe::kHellblau; text = clNavy; break;
    case 'N': hinten = farbe::kRosa; text = clMaroon; break;
    case 'M': hinten = farbe::kBlassgelb; text = clOlive; break;
    case 'T': hinten = farbe::kSandgrau; text = farbe::kDunkelgrau; break;
    default: hinten = clWhite; text = clBlack; break;
      // clang-format on
  }
}

// Replaces every occurrence of Wort (case ignored) by Ersatz.
String ErsetzeWort(const String& text, const String& wort, const String& ersatz) {
  return StringReplace(text, wort, ersatz, TReplaceFlags() << rfReplaceAll << rfIgnoreCase);
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("benutzer.cpp", {
    Named<TComponent>("Form1", "frm1_MenuDatei_Beenden"),
    Named<TLabel>("Form1", "frm1_lblOnline"),
});
// clang-format on

}  // namespace

// ---- Data work -------------------------------------------------------------------------------

String RechteAusMarken(const std::vector<bool>& Marken) {
  // The result is 100 characters long whatever the number of marks: the marks {true, false, true}
  // give "101" followed by 97 zeros. Marks from index 100 on are dropped.
  String r(100, '0');
  for (size_t i = 0; i < Marken.size() && i < 100; ++i)
    if (Marken[i]) r[i] = '1';
  return r;
}

// The result has exactly Anzahl entries, so a caller can index it by list item without looking at
// the text's length. A short text leaves the rest false and a long one is cut: "1020" with Anzahl
// 5 gives true, false, true, false, false. Digits 1 to 9 count as set, other characters as not
// set.
std::vector<bool> MarkenAusText(const String& Text, int Anzahl) {
  std::vector<bool> m(Anzahl, false);
  for (int i = 0; i < Anzahl && i < static_cast<int>(Text.size()); ++i) m[i] = Text[i] >= '1' && Text[i] <= '9';
  return m;
}

// The index counts in the list that is passed in. It is not the row of the list box, which leaves
// out records without a name. The first match wins; -1 means none.
int BenutzerIndex(const TStrings& Liste, const String& Name) {
  for (int i = 0; i < Liste.Count; ++i)
    if (Feld(Liste.Strings[i], 1) == Name) return i;
  return -1;
}

// Administrator is right number 1, so it sits in the first character of the rights text, field 3.
// A record with empty rights is no administrator.
bool IstAdministrator(const String& Datensatz) {
  const String r = Feld(Datensatz, 3);
  return !r.empty() && r[0] == '1';
}

// An empty list yields false, which BenutzerSpeichern relies on: a list that had no administrator
// before the change is not refused for having none after it.
bool HatAdministrator(const TStrings& Liste) {
  for (int i = 0; i < Liste.Count; ++i)
    if (IstAdministrator(Liste.Strings[i])) return true;
  return false;
}

// The name is compared together with both of its pipes at the start of the record, so removing
// "Adm" does not hit "|Admin|...". The loop ends with the first deletion, because Delete moves the
// later records up by one.
bool BenutzerEntfernen(TStringList& Liste, const String& Name) {
  const String anfang = "|" + Name + "|";
  for (int i = 0; i < Liste.Count; ++i)
    if (String(Liste.Strings[i]).compare(0, anfang.size(), anfang) == 0) {
      Liste.Delete(i);
      return true;
    }
  return false;
}

// The new record goes to the end, so an edited user changes position and indexes remembered from
// before the save may point to another user. For a name not yet in the list this is a plain add.
void BenutzerErsetzen(TStringList& Liste, const String& Name, const String& Datensatz) {
  BenutzerEntfernen(Liste, Name);
  Liste.Add(Datensatz);
}

// Recht counts from 1 and must not be smaller, since it is turned into the character index Recht -
// 1. Each record gets the new time stamp in field 4, even when its right already had this state.
void RechtFuerAlle(TStringList& Liste, int Recht, char Zustand, const String& Zeit) {
  for (int i = 0; i < Liste.Count; ++i) {
    String rec = Liste.Strings[i];
    String rechte = Feld(rec, 3);
    // Short rights texts are padded before the write, which would otherwise land behind the end:
    // for right 3 with state '1', "10" becomes "100" and then "101".
    if (static_cast<int>(rechte.size()) < Recht) rechte.resize(Recht, '0');
    rechte[Recht - 1] = Zustand;
    rec = DateiPipe(2, 3, rec, rechte);
    Liste.Strings[i] = DateiPipe(2, 4, rec, Zeit);
  }
}

// Returns the message for the first rule that is broken, or an empty text when the input can be
// stored. It shows nothing itself; the caller does that.
String BenutzerEingabePruefen(const String& Name, const String& Pass1, const String& Pass2, const String& Rechte,
                              bool Vorhanden) {
  if (Name.empty()) return "Bitte geben Sie einen Benutzernamen an.";
  const bool behalten = Vorhanden && Pass1.empty() && Pass2.empty();
  // Both edits must be empty to keep the password. For an existing user "" with "" passes, while
  // "" with "abcd" is refused as a faulty entry. A new user needs two equal passwords of at least
  // 4 characters.
  if (!behalten && (Pass1.size() < 4 || Pass2.size() < 4 || Pass1 != Pass2))
    return "Bitte geben Sie ein korrektes Passwort an (mind.4 Zeichen)!";
  if (Rechte.find('1') == String::npos) return "Bitte geben Sie mindestens ein Benutzerrecht an.";
  return "";
}

// ---- Page ------------------------------------------------------------------------------------

void KonfigDialog::BenutzerErzeugen() {
  TTabSheet* p = frm3_tabK_Benutzer;
  frm3_lblK_Benutzer_0 = NeuLabel(this, p, "frm3_lblK_Benutzer_0", "Aktuelle Benutzerdaten:", 30, 8, 200);
  frm3_lbK_Benutzer_Liste = Neu<TListBox>(this, p, "frm3_lbK_Benutzer_Liste", 8, 28, 220, 420);
  // Owner drawing is needed because the items are whole user records:
  // frm3_lbK_Benutzer_ListeDrawItem picks the name out of them, and the click handler reads the
  // other fields from the same text.
  frm3_lbK_Benutzer_Liste->Style = lbOwnerDrawFixed;
  frm3_lbK_Benutzer_Liste->Color = farbe::kBlassblau;
  frm3_imgK_Benutzer_Neu =
      kit::NeuesSymbol(this, p, "frm3_imgK_Benutzer_Neu", 240, 28, 60, "Einen Benutzer neu anlegen");
  frm3_imgK_Benutzer_Loeschen =
      kit::NeuesSymbol(this, p, "frm3_imgK_Benutzer_Loeschen", 240, 50, 61, "Aktuellen Benutzer löschen");
  NeuLabel(this, p, "frm3_lblK_Benutzer_1", "Name:", 270, 28, 100);
  frm3_edK_Benutzer_Name = Neu<TEdit>(this, p, "frm3_edK_Benutzer_Name", 270, 44, 200, 21);
  frm3_edK_Benutzer_Name->MaxLength = 50;
  NeuLabel(this, p, "frm3_lblK_Benutzer_2", "Passwort 1:   min.4 Zeichen", 270, 72, 200);
  frm3_edK_Benutzer_Pass1 = Neu<TEdit>(this, p, "frm3_edK_Benutzer_Pass1", 270, 88, 200, 21);
  NeuLabel(this, p, "frm3_lblK_Benutzer_3", "Passwort 2:   min.4 Zeichen", 270, 116, 200);
  frm3_edK_Benutzer_Pass2 = Neu<TEdit>(this, p, "frm3_edK_Benutzer_Pass2", 270, 132, 200, 21);
  for (TEdit* e : {frm3_edK_Benutzer_Pass1, frm3_edK_Benutzer_Pass2}) {
    e->MaxLength = 15;
    e->PasswordChar = '*';
    e->Text = "";
  }
  frm3_edK_Benutzer_Name->Text = "";
  NeuLabel(this, p, "frm3_lblK_Benutzer_4", "Aktualisiert:", 270, 164, 80);
  frm3_lblK_Benutzer_Zeit = NeuLabel(this, p, "frm3_lblK_Benutzer_Zeit", "", 350, 164, 200);
  // A fixed width: the time stamp with its day name must fit whatever font the screen shows.
  frm3_lblK_Benutzer_Zeit->AutoSize = false;
  frm3_lblK_Benutzer_Zeit->Width = 210;
  frm3_btnK_Benutzer_OK = NeuKnopf(this, p, "frm3_btnK_Benutzer_OK", "Benutzerdaten &eintragen", 270, 190, 200);
  frm3_btnK_Benutzer_AktAlle =
      NeuKnopf(this, p, "frm3_btnK_Benutzer_AktAlle", "Allen Benutzern nur aktuelles Recht eintragen", 270, 222, 270);
  frm3_btnK_Benutzer_Aktuell = NeuKnopf(this, p, "frm3_btnK_Benutzer_Aktuell", "Aktualisieren", 270, 254, 120);
  // The button stays hidden because its handler serves as the page's refresh routine. Other
  // handlers put a mode into its Tag and then call the handler directly.
  frm3_btnK_Benutzer_Aktuell->Visible = false;

  NeuLabel(this, p, "frm3_lblK_Benutzer_5", "Aktuelle Benutzerrechte:", 560, 8, 200);
  frm3_chkK_Benutzer_Rechte = Neu<TCheckListBox>(this, p, "frm3_chkK_Benutzer_Rechte", 560, 28, 250, 420);
  frm3_chkK_Benutzer_Rechte->Style = lbOwnerDrawFixed;
  frm3_chkK_Benutzer_Rechte->ItemHeight = 13;
  // The order of the items is the storage format: item index i is right i + 1 and character i of
  // the rights text. Sorting or leaving out items here would attach stored marks to other rights.
  for (int n = 1; n <= BenutzerRechteAnzahl(); ++n) frm3_chkK_Benutzer_Rechte->Items->Add(BenutzerRecht(n));
  frm3_imgK_Benutzer_Alle = kit::NeuesSymbol(this, p, "frm3_imgK_Benutzer_Alle", 820, 28, 64, "Alle Rechte aktivieren");
  frm3_imgK_Benutzer_Keine =
      kit::NeuesSymbol(this, p, "frm3_imgK_Benutzer_Keine", 820, 50, 65, "Alle Rechte deaktivieren");
  frm3_imgK_Benutzer_Kopieren =
      kit::NeuesSymbol(this, p, "frm3_imgK_Benutzer_Kopieren", 820, 72, 66, "Aktuelle Rechte kopieren");
  frm3_imgK_Benutzer_Einfuegen =
      kit::NeuesSymbol(this, p, "frm3_imgK_Benutzer_Einfuegen", 820, 94, 67, "Kopierte Rechte einfügen");
  // Pasting is offered only once rights have been copied; mode 0 of
  // frm3_imgK_Benutzer_KopierenClick makes the symbol visible.
  frm3_imgK_Benutzer_Einfuegen->Visible = false;

  frm3_btnK_Benutzer_Aktuell->OnClick = [this](TObject* s) { frm3_btnK_Benutzer_AktuellClick(s); };
  frm3_btnK_Benutzer_OK->OnClick = [this](TObject* s) { frm3_btnK_Benutzer_OKClick(s); };
  frm3_btnK_Benutzer_AktAlle->OnClick = [this](TObject* s) { frm3_btnK_Benutzer_AktAlleClick(s); };
  frm3_imgK_Benutzer_Loeschen->OnClick = [this](TObject* s) { frm3_imgK_Benutzer_LoeschenClick(s); };
  frm3_imgK_Benutzer_Neu->OnClick = [this](TObject* s) { frm3_imgK_Benutzer_NeuClick(s); };
  frm3_lbK_Benutzer_Liste->OnClick = [this](TObject* s) { frm3_lbK_Benutzer_ListeClick(s); };
  frm3_imgK_Benutzer_Kopieren->OnClick = [this](TObject* s) { frm3_imgK_Benutzer_KopierenClick(s); };
  frm3_imgK_Benutzer_Alle->OnClick = [this](TObject* s) { frm3_imgK_Benutzer_AlleClick(s); };
  frm3_imgK_Benutzer_Einfuegen->OnClick = [this](TObject* s) { frm3_imgK_Benutzer_EinfuegenClick(s); };
  frm3_imgK_Benutzer_Keine->OnClick = [this](TObject* s) { frm3_imgK_Benutzer_KeineClick(s); };
  frm3_lbK_Benutzer_Liste->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm3_lbK_Benutzer_ListeDrawItem(c, i, r, st);
  };
  frm3_chkK_Benutzer_Rechte->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm3_chkK_Benutzer_RechteDrawItem(c, i, r, st);
  };
}

// Runs Aenderung on the list that BenutzerDateiAendern hands to the callback and lets the callback
// decide whether the result may be kept. False means that the change was refused or the file
// change failed, and the main window's list is then left as it was.
bool KonfigDialog::BenutzerSpeichern(const std::function<void(TStringList&)>& Aenderung) {
  bool verweigert = false;
  TStringList geschrieben;
  const bool ok = BenutzerDateiAendern(
      [&](TStringList& liste) {
        // This must be read before Aenderung runs, as the change works on the same list.
        const bool vorher = HatAdministrator(liste);
        Aenderung(liste);
        // Only the step from some administrator to none is refused. If there was none before, the
        // save goes through, so such a list can still be edited.
        verweigert = vorher && !HatAdministrator(liste);
        return !verweigert;
      },
      geschrieben);
  // The message waits until BenutzerDateiAendern has returned, so that no open dialog holds up the
  // file change.
  if (verweigert) {
    ShowMessage(kLetzterAdministrator);
    return false;
  }
  if (!ok) return false;
  // The main window takes over the lines as written, including what other workstations have saved
  // meanwhile. Assign copies them, so the local list may go out of scope.
  HF().frm1_slBenutzer->Assign(&geschrieben);
  KonfigAenderung("Änderung in der Benutzerverwaltung.");
  return true;
}

// The refresh behind the other handlers, steered by the button's Tag: 0 saves without a change, 98
// refills the list box and marks the user named in the list's Hint, 99 refills it and looks up the
// logged-in user again. Whoever calls it must set Tag, and for 98 also Hint, beforehand.
void KonfigDialog::frm3_btnK_Benutzer_AktuellClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Benutzer_AktuellClick()", [&] {
    ProgramWindow& f = HF();
    // A record that does not begin with "|" is taken as coded and goes through Codierer first,
    // because Feld needs the piped form to find the name.
    if (!f.zAktBenutzer.empty() && f.zAktBenutzer[0] != '|')
      f.zAktBenutzer = Codierer(1, kCodiererBenutzer, f.zAktBenutzer);
    const int modus = frm3_btnK_Benutzer_Aktuell->Tag;
    // The mode holds for one call. Resetting it before any return keeps a stale mode from steering
    // the next call.
    frm3_btnK_Benutzer_Aktuell->Tag = 0;
    const String datei = Benutzerdatei();
    int markiert = -1;

    if (modus == 0) {
      // The empty change still has an effect: the file is read anew and its lines reach the main
      // window's list. The list box keeps its items in this mode.
      if (!BenutzerSpeichern([](TStringList&) {})) return;
    } else if (modus == 98 || modus == 99) {
      const String name = modus == 98 ? String(frm3_lbK_Benutzer_Liste->Hint()) : Feld(f.zAktBenutzer, 1);
      if (kit::Debug()) ShowMessage("Zu markierende User: " + name);
      frm3_lbK_Benutzer_Liste->Items->Clear();
      // A failed load is only reported. The loop below goes on with whatever frm1_slBenutzer then
      // holds.
      if (!BenutzerDateiLaden())
        ShowMessage(
            "Benutzerdaten können nicht geladen werden!?\r\rEs werden Standardbenutzer angelegt "
            "(Admin/Kunde).\r\rFile => " +
            datei);
      TStringList* liste = f.frm1_slBenutzer;
      int gefunden = -1;
      // Two positions are kept because records without a name get no row. With the records "",
      // "a", "b" and the name "b", gefunden is 2 in the user list and markiert is 1 in the list
      // box.
      for (int i = 0; i < liste->Count; ++i) {
        const String rec = liste->Strings[i];
        if (Feld(rec, 1).empty()) continue;
        const int eintrag = frm3_lbK_Benutzer_Liste->Items->Add(rec);
        if (gefunden < 0 && Feld(rec, 1) == name) {
          gefunden = i;
          markiert = eintrag;
        }
      }
      if (modus == 99) {
        if (gefunden < 0) {
          ShowMessage("Benutzer >" + name + "< nicht gefunden.\r\rBitte melden Sie sich erst neu an.\r\rZugriff => " +
                      datei + "\r\rAnzahl geladen: " + IntToStr(liste->Count));
          // The remembered record came from kunde.ini: none of it, rights included, may outlive an
          // unknown user; only the name stays, which the login offers in its name field.
          f.zAktBenutzer = "|" + name + "|||||";
          f.iAktBenutzer = -1;
          // Reached, for example, after the logged-in user has deleted himself. Without a new
          // login the program's exit menu item is clicked; either way the rest of the refresh is
          // skipped.
          if (!NeuAnmelden()) HFKlicken("frm1_MenuDatei_Beenden");
          return;
        }
        f.iAktBenutzer = gefunden;
        // The logged-in user's record is taken afresh from the list, so changed rights apply from
        // here on, and the current time goes into its field 5.
        f.zAktBenutzer = DateiPipe(2, 5, liste->Strings[gefunden], ZeitStempel(12, "!!"));
      }
    }
    // A save moves the edited record to the end, so the logged-in user's index may have shifted.
    // With a, b, c and b logged in at index 1, saving a gives b, c, a, and b is now at 0. Only the
    // index is renewed here; an unknown name leaves it alone.
    if (modus == 0 || modus == 98) {
      const int i = BenutzerIndex(*f.frm1_slBenutzer, Feld(f.zAktBenutzer, 1));
      if (i >= 0) f.iAktBenutzer = i;
    }

    BenutzerBeschriften("Benutzer: " + Feld(f.zAktBenutzer, 1) + " (ID: " + IntToStr(f.iAktBenutzer + 1) + ")");
    if (auto* online = HFElement<TLabel>("frm1_lblOnline")) online->Caption = ZeitStempel(12, "");
    KundenInfoNeu();
    SeitenStatus(frm3_tabK_Benutzer, "Benutzer: " + String(" Aktualisierung = ") + ZeitStempel(12, ""));
    Application->ProcessMessages();

    // Without a marked user the first row is chosen. The click handler is called by hand so that
    // the edits and the rights list follow the new selection.
    if (frm3_lbK_Benutzer_Liste->Items->Count > 0) {
      frm3_lbK_Benutzer_Liste->ItemIndex = markiert >= 0 ? markiert : 0;
      frm3_lbK_Benutzer_ListeClick(frm3_lbK_Benutzer_Liste);
    }
  });
}

// Collects and checks the input, saves it, then refreshes in mode 98 so that the stored user is
// marked. A failed check or save returns before the refresh and leaves the input in the edits for
// correction.
void KonfigDialog::frm3_btnK_Benutzer_OKClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Benutzer_OKClick()", [&] {
    if (!Sicherheit(1, 3, "")) return;
    std::vector<bool> marken;
    // At most 75 marks are taken; RechteAusMarken fills the remaining places up to 100 with '0'.
    for (int i = 0; i < frm3_chkK_Benutzer_Rechte->Count && i < 75; ++i)
      marken.push_back(frm3_chkK_Benutzer_Rechte->Checked[i]);
    const String rechte = RechteAusMarken(marken);
    const String name = Trim(frm3_edK_Benutzer_Name->Text());
    const String p1 = Trim(frm3_edK_Benutzer_Pass1->Text());
    const String p2 = Trim(frm3_edK_Benutzer_Pass2->Text());
    if (kit::Debug()) ShowMessage("zName: " + name + "\r\rzRecht: " + rechte);
    // This looks in the main window's list, which may be older than the file. It settles whether
    // empty password edits are allowed; the saving callback searches the file's list again.
    const int vorhanden = BenutzerIndex(*HF().frm1_slBenutzer, name);
    const String fehler = BenutzerEingabePruefen(name, p1, p2, rechte, vorhanden >= 0);
    if (!fehler.empty()) {
      ShowMessage(fehler);
      return;
    }
    // After the check an empty p1 can only mean an existing user whose password is kept, so the
    // empty text serves as that signal in the callback.
    const String neuesFeld2 = p1.empty() ? String() : passwords::Hash(p1);
    // Fetched before the save as a fallback, in case another workstation has meanwhile removed
    // this user from the file.
    const String alterFeld2 =
        vorhanden >= 0 ? DateiPipe(1, 2, HF().frm1_slBenutzer->Strings[vorhanden], "!!") : String();
    const String zeit = ZeitStempel(12, "!!");
    const bool ok = BenutzerSpeichern([&](TStringList& liste) {
      String feld2 = neuesFeld2;
      if (feld2.empty()) {
        // The password kept: the stored one of the file, else the one shown.
        const int i = BenutzerIndex(liste, name);
        feld2 = i >= 0 ? DateiPipe(1, 2, liste.Strings[i], "!!") : alterFeld2;
      }
      // Field order: name, password, rights, time stamp and an empty fifth field. The name must
      // stay first, as BenutzerEntfernen compares the start of the record.
      BenutzerErsetzen(liste, name, "|" + name + "|" + feld2 + "|" + rechte + "|" + zeit + "||");
    });
    if (!ok) return;
    Application->ProcessMessages();
    frm3_lbK_Benutzer_Liste->Hint = name;
    frm3_btnK_Benutzer_Aktuell->Tag = 98;
    frm3_btnK_Benutzer_AktuellClick(frm3_btnK_Benutzer_Aktuell);
  });
}

// Carries the state of the marked right, ticked or not, over to all users. The marked row picks
// the right and its check box gives the new state.
void KonfigDialog::frm3_btnK_Benutzer_AktAlleClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Benutzer_AktAlleClick()", [&] {
    if (!Sicherheit(1, 3, "")) return;
    TCheckListBox* rechteListe = frm3_chkK_Benutzer_Rechte;
    const int index = rechteListe->ItemIndex;
    if (index < 0) {
      ShowMessage("Bitte markieren Sie erst das gewünschte Benutzerrecht.");
      return;
    }
    const char zustand = rechteListe->Checked[index] ? '1' : '0';
    const String text = rechteListe->Items->Strings[index];
    if (!kit::Frage("Soll das aktuell markierte Recht >" + text +
                        "< auf alle Benutzer übertragen werden?\r\rBenutzerrecht neuer Status: " + String(1, zustand),
                    "Sicherheitsabfrage", MB_ICONWARNING))
      return;
    // The callback below lets window messages through, so the controls that could start another
    // action are disabled first. Repaint shows the disabled look at once, since both draw handlers
    // choose their colours by Enabled.
    Screen->Cursor = crHourGlass;
    for (TControl* c : std::initializer_list<TControl*>{frm3_lbK_Benutzer_Liste, rechteListe, frm3_btnK_Benutzer_OK,
                                                        frm3_btnK_Benutzer_AktAlle}) {
      c->Enabled = false;
      c->Repaint();
    }
    const String status = frm3_stbStatus->SimpleText;
    if (kit::Debug())
      ShowMessage("Anzahl Benutzer iAnz: " + IntToStr(frm3_lbK_Benutzer_Liste->Count) + "\r\rzRe: " + text +
                  "\r\rIndex iInd: " + IntToStr(index) + "\r\rStatus zSt: " + String(1, zustand));
    // The result is not needed, as the refresh below runs in any case. A refusal comes up here
    // when the first right is marked but not ticked: taking it from everyone would leave no
    // administrator.
    BenutzerSpeichern([&](TStringList& liste) {
      // This loop only shows the names in the status bar; the records are changed by RechtFuerAlle
      // after it, with index + 1 because rights count from 1.
      for (int i = 0; i < liste.Count; ++i) {
        frm3_stbStatus->SimpleText = " Bearbeite Benutzer: " + Feld(liste.Strings[i], 1);
        Application->ProcessMessages();
      }
      RechtFuerAlle(liste, index + 1, zustand, ZeitStempel(12, "!!"));
    });
    frm3_stbStatus->SimpleText = status;
    for (TControl* c : std::initializer_list<TControl*>{frm3_lbK_Benutzer_Liste, rechteListe, frm3_btnK_Benutzer_OK,
                                                        frm3_btnK_Benutzer_AktAlle})
      c->Enabled = true;
    Screen->Cursor = crDefault;
    // Remembers the selected user by name, since row numbers may change when the list is refilled.
    // Without a selection the name is empty, matches no row, and the refresh marks the first one.
    frm3_lbK_Benutzer_Liste->Hint =
        Feld(frm3_lbK_Benutzer_Liste->ItemIndex >= 0
                 ? String(frm3_lbK_Benutzer_Liste->Items->Strings[frm3_lbK_Benutzer_Liste->ItemIndex])
                 : String(),
             1);
    frm3_btnK_Benutzer_Aktuell->Tag = 98;
    frm3_btnK_Benutzer_AktuellClick(frm3_btnK_Benutzer_Aktuell);
  });
}

// The user to delete is the one named in the edit, not the selected row. A refused or failed save
// returns before the refresh and the closing message.
void KonfigDialog::frm3_imgK_Benutzer_LoeschenClick(TObject*) {
  RunGuarded("TForm3::frm3_imgK_Benutzer_LoeschenClick()", [&] {
    if (!Sicherheit(1, 3, "")) return;
    const String name = frm3_edK_Benutzer_Name->Text;
    if (!kit::Frage("Wollen Sie wiklich den aktuellen Benutzer >" + name + "< löschen!?\r\r=> " + name,
                    "Benutzer löschen", MB_ICONERROR))
      return;
    if (!BenutzerSpeichern([&](TStringList& liste) { BenutzerEntfernen(liste, name); })) return;
    frm3_lbK_Benutzer_Liste->Hint = "";
    // Mode 99 looks up the logged-in user, not the deleted one. If they are the same, the refresh
    // finds no record and asks for a new login.
    frm3_btnK_Benutzer_Aktuell->Tag = 99;
    frm3_btnK_Benutzer_AktuellClick(frm3_btnK_Benutzer_Aktuell);
    ShowMessage("Wenn der Benutzer >" + name +
                "< aktuell noch angemeldet ist,\r so bleibt er dieses bis zum nächsten Programmstart.\r\r"
                "Danach ist eine Anmeldung für ihn nicht mehr möglich.");
  });
}

// Creates nothing: the user comes into being when the input is entered with frm3_btnK_Benutzer_OK.
void KonfigDialog::frm3_imgK_Benutzer_NeuClick(TObject*) {
  ShowMessage(
      "Für einen neuen Benutzer geben Sie rechts neben der Auswahlliste\r"
      "einen neuen Benutzernamen, Passwort und Rechte an und drücken Sie\r"
      "dann die Schaltfläche 'Benutzerdaten eintragen'.");
  frm3_edK_Benutzer_Name->SelectAll();
  // SetFocus on a control that cannot take the focus raises an exception in the VCL, hence the
  // question first.
  if (frm3_edK_Benutzer_Name->CanFocus()) frm3_edK_Benutzer_Name->SetFocus();
}

// Spreads the selected record over the edits. The rights take a detour: their text is parked in
// the rights list's Hint, and mode 4 of the copy handler turns it into check marks.
void KonfigDialog::frm3_lbK_Benutzer_ListeClick(TObject*) {
  RunGuarded("TForm3::frm3_lbK_Benutzer_ListeClick()", [&] {
    const int i = frm3_lbK_Benutzer_Liste->ItemIndex;
    if (i < 0) return;
    const String rec = frm3_lbK_Benutzer_Liste->Items->Strings[i];
    frm3_edK_Benutzer_Name->Text = Feld(rec, 1);
    frm3_edK_Benutzer_Pass1->Text = "";
    frm3_edK_Benutzer_Pass2->Text = "";
    frm3_chkK_Benutzer_Rechte->Hint = Feld(rec, 3);
    frm3_lblK_Benutzer_Zeit->Caption = Feld(rec, 4);
    frm3_imgK_Benutzer_Kopieren->Tag = 4;
    frm3_imgK_Benutzer_KopierenClick(frm3_imgK_Benutzer_Kopieren);
  });
}

// One handler for everything that reads or sets the check marks, steered by the symbol's Tag: 0
// copies to the clipboard, 1 pastes from it, 4 takes the text in the list's Hint, 5 sets all, 6
// clears all. Only the marks on screen change; storing them needs frm3_btnK_Benutzer_OK.
void KonfigDialog::frm3_imgK_Benutzer_KopierenClick(TObject*) {
  RunGuarded("TForm3::frm3_imgK_Benutzer_KopierenClick()", [&] {
    const int modus = frm3_imgK_Benutzer_Kopieren->Tag;
    // Back to 0 before any return, so that a plain click on the symbol means copying again.
    frm3_imgK_Benutzer_Kopieren->Tag = 0;
    TCheckListBox* l = frm3_chkK_Benutzer_Rechte;
    const int n = l->Count;
    String quelle;
    switch (modus) {
      case 0: {
        frm3_imgK_Benutzer_Einfuegen->Visible = true;
        String text;
        for (int i = 0; i < n; ++i) text += l->Checked[i] ? '1' : '0';
        Clipboard()->AsText = text;
        ShowMessage("Aktuelle Benutzerrechte sind in die Zwischenablage kopiert worden.");
        return;
      }
      case 1:
        quelle = Clipboard()->AsText;
        // The copied text has one character per right, so another length shows that the clipboard
        // holds something else. The marks then stay as they are.
        if (static_cast<int>(quelle.size()) != n) {
          ShowMessage("Keine Benutzerrechte in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.");
          return;
        }
        break;
      case 4: quelle = l->Hint; break;
      case 5: quelle = String(n, '1'); break;
      case 6: quelle = String(n, '0'); break;
      default: return;
    }
    // The modes that set marks meet here. A stored text shorter than the list clears the remaining
    // marks, so none is left over from the user shown before.
    const std::vector<bool> marken = MarkenAusText(quelle, n);
    for (int i = 0; i < n; ++i) l->Checked[i] = static_cast<bool>(marken[i]);
  });
}

// Like the two handlers below, this only chooses a mode and calls the copy handler, which resets
// the Tag itself.
void KonfigDialog::frm3_imgK_Benutzer_AlleClick(TObject*) {
  frm3_imgK_Benutzer_Kopieren->Tag = 5;
  frm3_imgK_Benutzer_KopierenClick(frm3_imgK_Benutzer_Kopieren);
}

void KonfigDialog::frm3_imgK_Benutzer_EinfuegenClick(TObject*) {
  frm3_imgK_Benutzer_Kopieren->Tag = 1;
  frm3_imgK_Benutzer_KopierenClick(frm3_imgK_Benutzer_Kopieren);
}

void KonfigDialog::frm3_imgK_Benutzer_KeineClick(TObject*) {
  frm3_imgK_Benutzer_Kopieren->Tag = 6;
  frm3_imgK_Benutzer_KopierenClick(frm3_imgK_Benutzer_Kopieren);
}

void KonfigDialog::frm3_lbK_Benutzer_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm3::frm3_lbK_Benutzer_ListeDrawItem()", [&] {
    auto* liste = static_cast<TListBox*>(Control);
    TCanvas* c = liste->Canvas;
    const bool aktiv = liste->Enabled;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->FillRect(Rect);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    const String rec = liste->Items->Strings[Index];
    // Centres the text line in the row: with Top 0, Bottom 16 and a text height of 14, y is 1.
    const int y = (Rect.Top + Rect.Bottom - c->TextHeight("Ag")) / 2;
    c->Font->Color = aktiv ? clGray : clSilver;
    // The row number is padded with zeros and counts from 0, so the first row shows 000.
    c->TextOut(Rect.Left + 2, y, Format("%3.3d", Index) + "  ");
    const String name = Feld(rec, 1);
    String text = name;
    // The debug view shows the whole record, but with field 2 emptied so that the password hash
    // does not appear on screen.
    if (kit::Debug()) text = DateiPipe(2, 2, rec, "") + " >>> " + name;
    // Red follows the name containing "Admin", not the administrator right. A user with that right
    // under another name is drawn green.
    c->Font->Color = !aktiv ? clGray : (Pos("Admin", name) > 0 ? clRed : clGreen);
    c->TextOut(Rect.Left + 35, y, text);
    if (State.Contains(odSelected)) {
      c->Brush->Color = clRed;
      c->FrameRect(TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom));
    }
  });
}

void KonfigDialog::frm3_chkK_Benutzer_RechteDrawItem(TWinControl* Control, int Index, TRect Rect,
                                                     TOwnerDrawState State) {
  RunGuarded("TForm3::frm3_chkK_Benutzer_RechteDrawItem()", [&] {
    auto* liste = static_cast<TCheckListBox*>(Control);
    TCanvas* c = liste->Canvas;
    const String item = liste->Items->Strings[Index];
    const char buchstabe = item.empty() ? ' ' : item[0];
    // Copy counts from 1, so this drops the group letter and the character after it: "A xyz" is
    // shown as "xyz". Debug mode shows the item in full.
    String text = kit::Debug() ? item : Copy(item, 3, item.size());
    TColor hinten, farbe;
    Gruppenfarben(buchstabe, hinten, farbe);
    TRect r = Rect;
    // Items with fewer than 5 characters of text lose their group colour. The fill starts 25
    // pixels further left, beyond the item rectangle, where a check list box has its check box.
    if (Trim(text).size() < 5 && !kit::Debug()) {
      hinten = clWhite;
      farbe = farbe::kSilbergrau;
      r.Left -= 25;
    }
    // Comes after the group and short-text colours because the disabled look overrides both.
    if (!liste->Enabled) {
      hinten = clWhite;
      farbe = clGray;
    }
    // The plural must be replaced first: "Gerät" is also the start of "Geräte", and replacing it
    // there would leave a stray "e" behind the inserted word.
    text = ErsetzeWort(ErsetzeWort(text, "Geräte", HF().zObjektMehrzahl), "Gerät", HF().zObjektEinzahl);
    c->Brush->Style = bsSolid;
    c->Brush->Color = hinten;
    c->FillRect(r);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Color = farbe;
    // The clear brush keeps the text from painting its own background over the fill. It has to be
    // solid again before FrameRect draws the selection frame.
    c->Brush->Style = bsClear;
    // Built from Rect, not from the widened r, so the text of short items stays in line with the
    // others.
    TRect textRect(Rect.Left + 1, Rect.Top, Rect.Right - 2, Rect.Bottom);
    c->DrawTextRect(text, textRect, DT_SINGLELINE | DT_VCENTER);
    c->Brush->Style = bsSolid;
    if (State.Contains(odSelected)) {
      c->Brush->Color = clRed;
      c->FrameRect(TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom));
    }
  });
}
