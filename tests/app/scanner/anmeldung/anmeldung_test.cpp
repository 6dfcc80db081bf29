// The scanner's login and password change on the shared user file: names by exact case, passwords
// of at least 4 characters compared without blanks around them, the first of two equal names, an
// old clear record accepted once and stored as a hash, and a change that replaces only this user's
// line of the file, keeping what another program wrote meanwhile.
#include "app/config/benutzerdatei.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/scanner/scanner_fixture.h"
#include "common/passwords.h"
#include "platform/vcl/core/sysutils.h"

using namespace scanner;

namespace {

class ScannerAnmeldung : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    const String p = Pfad("");
    Form1->zProgPfad = p;
    Form1->zKonfigPfad = Pfad("Kunde/Konfiguration/");
    Form1->zKundePfad = Pfad("Kunde/");
    Form1->zTempPfad = Pfad("Temp/");
    Form1->zKundeIni = Pfad("Kunde/kunde_Zarazuderud.ini");
    Form1->frm1_slBenutzer = new TStringList;
    Form1->zAktBenutzer = "|Anna||" + String(100, '1') + "|||";
    // Anna's record holds a hash, Bernd's an old clear password; "Doppel" twice.
    zeilen = {"|Anna|" + passwords::Hash("anna-pw") + "|" + String(100, '1') + "|||",
              "|Bernd|bernd-pw|0" + String(99, '1') + "|||",
              "|Doppel|" + passwords::Hash("erster") + "|0" + String(99, '1') + "|||",
              "|Doppel|" + passwords::Hash("zweiter") + "|0" + String(99, '1') + "|||"};
    TStringList datei;
    for (const String& z : zeilen) datei.Add(Codierer(2, kCodiererBenutzer, z));
    Schreiben(Datei(), datei.Text());
    BenutzerDateiLaden();
  }
  String Datei() const { return Pfad("Kunde/Konfiguration/benutzer.ini"); }
  // The plain records of the user file, in its order.
  std::vector<String> DateiSaetze() const {
    TStringList d;
    d.LoadFromFile(Datei());
    std::vector<String> v;
    for (int i = 0; i < d.Count; ++i) v.push_back(BenutzerDatensatz(d.Strings[i]));
    return v;
  }
  // Shows the dialog in mode `modus` and types the inputs; true when OK was enabled and clicked.
  bool Zeigen(int modus, const String& name, const String& p1, const String& p2 = "") {
    bool ok = false;
    Headless()->SetModalDriver("Form4", [&](TCustomForm*) {
      if (modus == 0) Headless()->Type(Form4->frm4_edName, name);
      Headless()->Type(Form4->frm4_edPasswort1, p1);
      if (modus == 1) Headless()->Type(Form4->frm4_edPasswort2, p2);
      ok = Form4->frm4_btnOK->Enabled;
      if (ok) Headless()->Click(Form4->frm4_btnOK);
      if (Form4->Visible) {
        // A refused entry keeps the dialog open; the user then leaves it (a password change only
        // closes; a left login would end the program, which the test does not want).
        Form4->oEnde = true;
        Headless()->CloseBox(Form4);
      }
    });
    Form4->frm4_btnOK->Tag = modus;
    Form4->Tag = 1;
    Form4->ShowModal();
    return ok;
  }
  std::vector<String> zeilen;
};

TEST_F(ScannerAnmeldung, LoginCasesAsATable) {
  // The loader sorts the stored lines: the first "Doppel" of the list is the one whose password
  // counts.
  String doppel;
  BenutzerSuchen("Doppel", &doppel);
  const bool ersterGilt = doppel == zeilen[2];
  const struct {
    const char* name;
    const char* passwort;
    bool okAktiv;  // "&OK" enabled by the input checks
    bool angemeldet;
    const char* meldung;  // a part of the message shown, "" none
  } faelle[] = {
      {"Anna", "anna-pw", true, true, ""},
      {"anna", "anna-pw", true, false, "Angegebener Benutzer >anna< nicht gefunden."},
      {"Anna", "ann", false, false, ""},
      {"Anna", "  anna-pw  ", true, true, ""},
      {"Anna", "ANNA-PW", true, false, "Angegebenes Passwort ist nicht korrekt!."},
      {"Doppel", ersterGilt ? "erster" : "zweiter", true, true, ""},
      {"Doppel", ersterGilt ? "zweiter" : "erster", true, false, "Angegebenes Passwort ist nicht korrekt!."},
      {"Bernd", "bernd-pw", true, true, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.name) + " / " + f.passwort);
    Form1->iAktBenutzer = -1;
    Form1->zAktBenutzer = "|Niemand||0|||";
    Form1->frm1_lblBenutzer->Caption = "";
    Headless()->Boxes.clear();
    EXPECT_EQ(Zeigen(0, f.name, f.passwort), f.okAktiv);
    const int index = f.angemeldet ? BenutzerSuchen(f.name) : -1;
    EXPECT_EQ(Form1->iAktBenutzer, index);
    if (f.angemeldet) {
      EXPECT_EQ(DateiPipe(1, 1, Form1->zAktBenutzer, ""), f.name);
      EXPECT_EQ(DateiPipe(1, 5, Form1->zAktBenutzer, ""), "16.12.2026, 09:05:07  (Mi)");
      EXPECT_EQ(Form1->frm1_lblBenutzer->Caption(),
                String("Benutzer: ") + f.name + " (ID: " + IntToStr(index + 1) + ")");
    }
    if (*f.meldung) {
      ASSERT_EQ(Headless()->Boxes.size(), 1u);
      EXPECT_TRUE(Headless()->Boxes.Read(f.meldung)) << Headless()->Boxes.back().Text;
    } else {
      EXPECT_TRUE(Headless()->Boxes.empty());
    }
  }
  // The old clear record was accepted once and is stored as a hash now; the others are unchanged.
  const std::vector<String> saetze = DateiSaetze();
  ASSERT_EQ(saetze.size(), 4u);
  EXPECT_NE(DateiPipe(1, 2, saetze[1], ""), "bernd-pw");
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, saetze[1], ""), "bernd-pw").Accepted);
  EXPECT_EQ(saetze[0], zeilen[0]);
  EXPECT_EQ(saetze[3], zeilen[3]);
}

TEST_F(ScannerAnmeldung, PasswordChangeReplacesOnlyTheOwnLineAndKeepsAnotherProgramsChange) {
  Form1->iAktBenutzer = BenutzerSuchen("Anna");
  Form1->zAktBenutzer = DateiPipe(2, 5, zeilen[0], "16.12.2026, 09:00:00  (Mi)");
  // The fields never show the stored value.
  Headless()->SetModalDriver("Form4", [](TCustomForm*) {
    EXPECT_EQ(Form4->frm4_edPasswort1->Text(), "");
    EXPECT_EQ(Form4->frm4_edPasswort2->Text(), "");
    EXPECT_FALSE(Form4->frm4_edName->Enabled);
    Headless()->CloseBox(Form4);
  });
  Form4->frm4_btnOK->Tag = 1;
  Form4->ShowModal();

  // Two differing or too short entries are refused and change nothing.
  for (const auto& [p1, p2] :
       std::vector<std::pair<String, String>>{{"neu-pw1", "neu-pw2"}, {"abc", "abc"}, {"    ", "    "}}) {
    Zeigen(1, "", p1, p2);
    EXPECT_EQ(DateiSaetze()[0], zeilen[0]) << p1;
  }

  // Meanwhile the main program gives Bernd a new password.
  std::vector<String> andere = DateiSaetze();
  andere[1] = DateiPipe(2, 2, andere[1], passwords::Hash("vom-hauptprogramm"));
  TStringList d;
  for (const String& z : andere) d.Add(Codierer(2, kCodiererBenutzer, z));
  Schreiben(Datei(), d.Text());

  EXPECT_TRUE(Headless()->Boxes.Read("Angegebenes Passwort ist nicht korrekt!."));
  Headless()->Boxes.clear();
  EXPECT_TRUE(Zeigen(1, "", " neues-pw ", "neues-pw"));
  EXPECT_TRUE(Headless()->Boxes.empty());
  const std::vector<String> saetze = DateiSaetze();
  ASSERT_EQ(saetze.size(), 4u);
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, saetze[0], ""), "neues-pw").Accepted);
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, saetze[1], ""), "vom-hauptprogramm").Accepted);
  // Every line of the file is stored scrambled.
  for (const String& z : std::vector<String>{Lesen(Datei())}) EXPECT_EQ(z.find("|Anna|"), std::string::npos);
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, Form1->zAktBenutzer, ""), "neues-pw").Accepted);
}

TEST_F(ScannerAnmeldung, APasswordChangeWithABadUserPositionIsRefusedBeforeAnyChange) {
  for (int position : {-1, 4, 99}) {
    Form1->iAktBenutzer = position;
    Form1->zAktBenutzer = zeilen[0];
    Headless()->Boxes.clear();
    Zeigen(1, "", "neues-pw", "neues-pw");
    ASSERT_FALSE(Headless()->Boxes.empty()) << position;
    EXPECT_EQ(Headless()->Boxes[0].Caption, "TForm4::frm4_btnOKClick()");
    EXPECT_EQ(Form1->zAktBenutzer, zeilen[0]);
    EXPECT_EQ(DateiSaetze(), zeilen);
  }
}

TEST_F(ScannerAnmeldung, PasswordChangeNeedsRight47) {
  Form1->iAktBenutzer = BenutzerSuchen("Bernd");
  bool gezeigt = false;
  Headless()->SetModalDriver("Form4", [&](TCustomForm*) {
    gezeigt = Form4->ModalResult == mrNone;
    if (gezeigt) Headless()->CloseBox(Form4);
  });
  Form1->zAktBenutzer = DateiPipe(2, 3, zeilen[1], "0" + String(45, '1') + "0" + String(53, '1'));
  Form1->frm1_menuZusatz_PasswortClick(nullptr);
  EXPECT_FALSE(gezeigt);
  EXPECT_NE(Headless()->LastBox().Text.find("Ihre Benutzerrechte sind nicht ausreichend"), std::string::npos);
  EXPECT_EQ(DateiSaetze()[1], zeilen[1]);
}

}  // namespace
