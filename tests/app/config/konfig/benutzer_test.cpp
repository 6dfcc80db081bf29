// The users page driven like an administrator: the user file in (plain and scrambled lines) and
// out (sorted, scrambled, hashes), the checks of an entry, one right for all, deleting the
// logged-in user, the last administrator and two workstations saving in turn.
#include "app/config/konfig/benutzer.h"

#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/anmeldung.h"
#include "common/passwords.h"
#include "konfig_fixture.h"
#include "platform/vcl/core/classes.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

const String kAnna = "|Anna|alt4711|1" + String(99, '0') + "|01.02.2026, 10:00:00  (So)||";
const String kBernd = "|Bernd|geheim|0110|01.02.2026, 10:00:00  (So)||";

class BenutzerTest : public KonfigTest {
 protected:
  void SetUp() override {
    KonfigTest::SetUp();
    Form4 = new TForm4(nullptr);
  }
  void TearDown() override {
    delete Form4;
    Form4 = nullptr;
    KonfigTest::TearDown();
  }
  String Datei() const { return Pfad("Kunde/Konfiguration/benutzer.ini"); }
  // The user file from records, scrambled unless the record is listed in `plain`.
  void Benutzerdatei(const std::vector<String>& records, const std::vector<String>& plain = {}) {
    TStringList l;
    for (const String& r : records) l.Add(Codierer(2, kCodiererBenutzer, r));
    for (const String& r : plain) l.Add(r);
    l.SaveToFile(Datei());
  }
  std::vector<String> RoheZeilen() const {
    TStringList l;
    l.LoadFromFile(Datei());
    std::vector<String> v;
    for (int i = 0; i < l.Count; ++i) v.push_back(l.Strings[i]);
    return v;
  }
  std::vector<String> Records() const {
    std::vector<String> v;
    for (const String& z : RoheZeilen()) v.push_back(BenutzerDatensatz(z));
    return v;
  }
  void Laden(int modus = 99) {
    Form3->frm3_btnK_Benutzer_Aktuell->Tag = modus;
    Form3->frm3_btnK_Benutzer_AktuellClick(nullptr);
  }
  void Eingeben(const String& name, const String& p1, const String& p2, std::vector<int> rechte) {
    Form3->frm3_edK_Benutzer_Name->Text = name;
    Form3->frm3_edK_Benutzer_Pass1->Text = p1;
    Form3->frm3_edK_Benutzer_Pass2->Text = p2;
    for (int i = 0; i < Form3->frm3_chkK_Benutzer_Rechte->Count; ++i)
      Form3->frm3_chkK_Benutzer_Rechte->Checked[i] = false;
    for (int r : rechte) Form3->frm3_chkK_Benutzer_Rechte->Checked[r - 1] = true;
    Form3->frm3_btnK_Benutzer_OKClick(nullptr);
  }
  String Feld(const String& rec, int n) { return DateiPipe(1, n, rec, "!!"); }
};

TEST_F(BenutzerTest, PlainAndScrambledLinesInSortedScrambledRecordsWithHashesOut) {
  Benutzerdatei({kBernd}, {kAnna});
  Form1->zAktBenutzer = "|Anna||1|||";
  Laden(99);
  ASSERT_EQ(Form3->frm3_lbK_Benutzer_Liste->Count, 2);
  EXPECT_EQ(Form1->iAktBenutzer, 0);
  EXPECT_EQ(Feld(Form1->zAktBenutzer, 3), Feld(kAnna, 3));
  EXPECT_EQ(Feld(Form1->zAktBenutzer, 5), "16.12.2026, 09:05:07  (Mi)");
  EXPECT_EQ(Form1->frm1_lblBenutzer->Caption(), "Benutzer: Anna (ID: 1)");
  // The list shows the logged-in user; the password edits stay empty.
  EXPECT_EQ(Form3->frm3_edK_Benutzer_Name->Text(), "Anna");
  EXPECT_EQ(Form3->frm3_edK_Benutzer_Pass1->Text(), "");
  EXPECT_TRUE(Form3->frm3_chkK_Benutzer_Rechte->Checked[0]);
  EXPECT_FALSE(Form3->frm3_chkK_Benutzer_Rechte->Checked[1]);

  Eingeben("  clara ", "abcd", "abcd", {2, 12});
  const std::vector<String> recs = Records();
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(Feld(recs[0], 1), "Anna");
  EXPECT_EQ(Feld(recs[1], 1), "Bernd");
  EXPECT_EQ(Feld(recs[2], 1), "clara");
  for (const String& z : RoheZeilen()) EXPECT_NE(z[0], '|') << z;
  EXPECT_TRUE(passwords::IsHash(Feld(recs[2], 2)));
  EXPECT_TRUE(passwords::Check(Feld(recs[2], 2), "abcd").Accepted);
  EXPECT_EQ(Feld(recs[2], 3), "01" + String(9, '0') + "1" + String(88, '0'));
  EXPECT_EQ(Feld(recs[2], 4), "16.12.2026, 09:05:07  (Mi)");
  EXPECT_EQ(Feld(recs[1], 2), "geheim");  // other users keep their fields
  // The entered user is shown; the marker tells the change.
  EXPECT_EQ(Form3->frm3_edK_Benutzer_Name->Text(), "clara");
}

TEST_F(BenutzerTest, EntryChecksNamePasswordsRightsInThisOrder) {
  Benutzerdatei({kAnna, kBernd});
  Form1->zAktBenutzer = "|Anna||1|||";
  Laden(99);
  const std::string vorher = Lesen(Datei());
  const struct {
    const char *name, *p1, *p2;
    std::vector<int> rechte;
    const char* meldung;
  } faelle[] = {
      {"  ", "ab", "", {}, "Bitte geben Sie einen Benutzernamen an."},
      {"Neu", "abc", "abc", {}, "Bitte geben Sie ein korrektes Passwort an (mind.4 Zeichen)!"},
      {"Neu", "abcd", "abce", {3}, "Bitte geben Sie ein korrektes Passwort an (mind.4 Zeichen)!"},
      {"Neu", "", "", {3}, "Bitte geben Sie ein korrektes Passwort an (mind.4 Zeichen)!"},
      {"Neu", "abcd", "abcd", {}, "Bitte geben Sie mindestens ein Benutzerrecht an."},
      {"anna", "", "", {3}, "Bitte geben Sie ein korrektes Passwort an (mind.4 Zeichen)!"},  // exact case
  };
  for (const auto& f : faelle) {
    H()->Boxes.clear();
    Eingeben(f.name, f.p1, f.p2, f.rechte);
    ASSERT_FALSE(H()->Boxes.empty()) << f.name << "/" << f.p1;
    EXPECT_EQ(H()->Boxes.back().Text, f.meldung) << f.name << "/" << f.p1;
  }
  EXPECT_EQ(Lesen(Datei()), vorher);

  // An existing user with two empty password edits keeps the stored password.
  Eingeben("Bernd", "", "", {3, 4});
  const std::vector<String> recs = Records();
  EXPECT_EQ(Feld(recs[1], 2), "geheim");
  EXPECT_EQ(Feld(recs[1], 3), "0011" + String(96, '0'));
}

TEST_F(BenutzerTest, OneRightForAllChangesThatCharacterAndTheTimeOnly) {
  Benutzerdatei({kAnna, kBernd});
  Form1->zAktBenutzer = "|Anna||1|||";
  Laden(99);
  Form3->frm3_chkK_Benutzer_Rechte->ItemIndex = 11;
  Form3->frm3_chkK_Benutzer_Rechte->Checked[11] = true;
  H()->Answer(IDYES, "G 12  Analysen");
  Form3->frm3_btnK_Benutzer_AktAlleClick(nullptr);
  const std::vector<String> recs = Records();
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(Feld(recs[0], 3), "1" + String(10, '0') + "1" + String(88, '0'));
  EXPECT_EQ(Feld(recs[1], 3), "0110" + String(7, '0') + "1");  // filled up with "0" to right 12
  for (const String& r : recs) EXPECT_EQ(Feld(r, 4), "16.12.2026, 09:05:07  (Mi)");
  EXPECT_EQ(Feld(recs[1], 2), "geheim");

  // Taking right 1 from everybody would leave no administrator.
  Form3->frm3_chkK_Benutzer_Rechte->ItemIndex = 0;
  Form3->frm3_chkK_Benutzer_Rechte->Checked[0] = false;
  H()->Answer(IDYES, "Soll das aktuell markierte Recht >A 01");
  Form3->frm3_btnK_Benutzer_AktAlleClick(nullptr);
  EXPECT_EQ(H()->LastBox().Text, kLetzterAdministrator);
  EXPECT_TRUE(IstAdministrator(Records()[0]));
}

TEST_F(BenutzerTest, DeletingTheLoggedInUserAsksForANewLoginAndTheLastAdministratorStays) {
  Benutzerdatei({kAnna, kBernd});
  Form1->zAktBenutzer = "|Bernd||" + String(100, '1') + "|||";  // Bernd holds right 3 from kunde.ini
  Laden(99);
  Form3->frm3_edK_Benutzer_Name->Text = "Bernd";
  H()->Answer(IDYES, "Wollen Sie wiklich den aktuellen Benutzer >Bernd< löschen!?");
  H()->Answer(IDOK, "Benutzer >Bernd< nicht gefunden.");
  H()->SetModalDriver("TForm4", [](TCustomForm* f) {
    auto* d = static_cast<TForm4*>(f);
    Headless()->Type(d->frm4_edName, "Anna");
    Headless()->Type(d->frm4_edPasswort1, "alt4711");
    Headless()->Click(d->frm4_btnOK);
  });
  H()->Answer(IDOK, "Wenn der Benutzer >Bernd< aktuell noch angemeldet ist");
  Form3->frm3_imgK_Benutzer_LoeschenClick(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Feld(Form1->zAktBenutzer, 1), "Anna");

  // Anna is the only administrator left: her deletion is refused and nothing is written.
  const std::string vorher = Lesen(Datei());
  Form3->frm3_edK_Benutzer_Name->Text = "Anna";
  H()->Answer(IDYES, "Wollen Sie wiklich den aktuellen Benutzer");
  Form3->frm3_imgK_Benutzer_LoeschenClick(nullptr);
  EXPECT_EQ(H()->LastBox().Text, kLetzterAdministrator);
  EXPECT_EQ(Lesen(Datei()), vorher);
}

// A user remembered in kunde.ini but missing from the user file keeps none of the rights written
// there: the login starts with its name alone, and a cancelled login leaves no rights behind either.
TEST_F(BenutzerTest, ForgedRightsOfAnUnknownRememberedUserAreDroppedBeforeTheLogin) {
  Benutzerdatei({kAnna});
  Schreiben(Form1->zKundeIni, "[Benutzer]\r\nAktuell=|Mallory||" + std::string(100, '1') + "|||\r\n");
  Form1->EinstellungenLesen();
  ASSERT_EQ(Feld(Form1->zAktBenutzer, 1), "Mallory");
  ASSERT_TRUE(Sicherheit(0, 1, ""));
  bool rechtImLogin = true;
  String nameImLogin;
  H()->Answer(IDOK, "Benutzer >Mallory< nicht gefunden.");
  H()->SetModalDriver("TForm4", [&](TCustomForm* f) {
    rechtImLogin = Sicherheit(0, 1, "");
    nameImLogin = static_cast<TForm4*>(f)->frm4_edName->Text();
    Headless()->PressKey(static_cast<TForm4*>(f)->frm4_edName, VK_ESCAPE);
  });
  Laden(99);
  EXPECT_FALSE(rechtImLogin);
  EXPECT_EQ(nameImLogin, "Mallory");  // the login offers the remembered name, nothing else of it
  EXPECT_FALSE(Sicherheit(0, 1, ""));
  EXPECT_EQ(Form1->iAktBenutzer, -1);
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 98);
}

TEST_F(BenutzerTest, TwoWorkstationsSavingInTurnLoseNothing) {
  Benutzerdatei({kAnna, kBernd});
  Form1->zAktBenutzer = "|Anna||1|||";
  Laden(99);
  // Meanwhile another workstation adds Dora and changes Bernd's rights.
  Benutzerdatei({kAnna, "|Bernd|geheim|0001|||", "|Dora|pw|01|||"});
  Eingeben("Clara", "abcd", "abcd", {5});
  const std::vector<String> recs = Records();
  ASSERT_EQ(recs.size(), 4u);
  EXPECT_EQ(Feld(recs[1], 3), "0001");
  EXPECT_EQ(Feld(recs[3], 1), "Dora");
  EXPECT_EQ(Form1->frm1_slBenutzer->Count, 4);
  EXPECT_EQ(Form3->frm3_lbK_Benutzer_Liste->Count, 4);
}

TEST_F(BenutzerTest, MissingFileGivesTheDefaultUsersWrittenOnlyByTheNextSave) {
  Form1->zAktBenutzer = "|Kunde||0" + String(98, '1') + "|||";
  H()->Answer(IDOK, "Es werden Standardbenutzer angelegt (Admin/Kunde).");
  Laden(99);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Form1->iAktBenutzer, 1);
  EXPECT_FALSE(std::filesystem::exists(Datei().c_str()));
  EXPECT_EQ(Form3->frm3_lbK_Benutzer_Liste->Count, 2);
}

TEST_F(BenutzerTest, RightsCopyPasteAndTheDrawnLists) {
  Benutzerdatei({kAnna, kBernd});
  Form1->zAktBenutzer = "|Anna||1|||";
  Laden(99);
  TCheckListBox* r = Form3->frm3_chkK_Benutzer_Rechte;
  Form3->frm3_lbK_Benutzer_Liste->ItemIndex = 1;
  Form3->frm3_lbK_Benutzer_ListeClick(nullptr);  // Bernd: rights 2 and 3
  H()->Answer(IDOK, "Aktuelle Benutzerrechte sind in die Zwischenablage kopiert worden.");
  Form3->frm3_imgK_Benutzer_KopierenClick(nullptr);
  EXPECT_TRUE(Form3->frm3_imgK_Benutzer_Einfuegen->Visible);
  EXPECT_EQ(Clipboard()->AsText(), "011" + String(72, '0'));
  Form3->frm3_imgK_Benutzer_AlleClick(nullptr);
  EXPECT_TRUE(r->Checked[74]);
  Form3->frm3_imgK_Benutzer_EinfuegenClick(nullptr);
  EXPECT_FALSE(r->Checked[0]);
  EXPECT_TRUE(r->Checked[2]);
  EXPECT_FALSE(r->Checked[74]);
  Clipboard()->AsText = "0101";
  Form3->frm3_imgK_Benutzer_EinfuegenClick(nullptr);
  EXPECT_EQ(H()->LastBox().Text, "Keine Benutzerrechte in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.");

  // Rights items: configuration rights on 0xFEEEEE, a free number white.
  TBitmap* img = H()->PaintControl(r);
  const TRect k = r->ItemRect(1);
  EXPECT_EQ(img->Canvas->Pixels[k.Right - 3][k.Top + 1], static_cast<TColor>(0xFEEEEE));
  const TRect frei = r->ItemRect(9);
  EXPECT_EQ(img->Canvas->Pixels[frei.Right - 3][frei.Top + 1], clWhite);
  // The user list: "Anna" is no Admin name and is drawn green on white.
  img = H()->PaintControl(Form3->frm3_lbK_Benutzer_Liste);
  const TRect a = Form3->frm3_lbK_Benutzer_Liste->ItemRect(0);
  bool gruen = false;
  for (int x = a.Left + 35; x < a.Right && !gruen; ++x)
    for (int y = a.Top; y < a.Bottom && !gruen; ++y) {
      const int p = img->Canvas->Pixels[x][y];  // text is smoothed: a clearly green pixel
      gruen = ((p >> 8) & 0xFF) > (p & 0xFF) + 60 && ((p >> 8) & 0xFF) > ((p >> 16) & 0xFF) + 60;
    }
  EXPECT_TRUE(gruen);
}

}  // namespace
