// The template window itself: its settings, the template sets file, the template file in both key
// forms, the field lists and the closing reminder.
#include <gtest/gtest.h>

#include "app/foundation/oeffner.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "vorlage_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Sets(const std::filesystem::path& dir) {
  return (dir / "Kunde" / "Konfiguration" / "Templatevorlagen.txt").string();
}

TEST_F(VorlageTest, OpensOnTheCallersPageWithItsSettingsAndWritesThemBack) {
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteInteger("Template", "KoordX", 5000);
    ini.WriteInteger("Template", "KoordB", 400);
    ini.WriteString("Template", "TempPfad", (dir / "Templates").string() + "/");
    ini.WriteString("Template", "OptScanner", "11111111111111111110");
    ini.WriteBool("Template", "Vorhanden", false);
  }
  Oeffnen(2);
  EXPECT_EQ(Form5->frm5_tabAuswahl->ActivePageIndex, 2);
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(Form5->Left, 1);
  // The smallest width; the layout may give the frame a few pixels more.
  EXPECT_GE(Form5->Width, 800);
  EXPECT_LE(Form5->Width, 820);
  // Field list with its header and the standard field list of page 2.
  ASSERT_EQ(Form5->frm5_clb1_Felder->Items->Count, 56);
  EXPECT_EQ(Form5->frm5_clb1_Felder->Items->Strings[1], "01  Gerätename");
  EXPECT_EQ(Form5->frm5_lb3_Standard->Items->Strings[9], "10  Titel 10");
  EXPECT_FALSE(Form5->frm5_chk2_OptsScanN->Checked[20]);
  EXPECT_TRUE(Form5->frm5_chk2_OptsScanN->Checked[19]);
  EXPECT_FALSE(Form5->frm5_chk3_Optionen->Checked[2]);
  EXPECT_EQ(Form5->frm5_lbl1_5->Caption(), "Listenauswahl (0):");
  // Unchecking the name is refused.
  Form5->frm5_clb1_Felder->Checked[1] = false;
  H()->Answer(IDOK, "Das Feld 'Gerätename' muss immer aktiviert sein.");
  Form5->frm5_clb1_FelderClickCheck(nullptr);
  EXPECT_TRUE(Form5->frm5_clb1_Felder->Checked[1]);
  // Mode 2 leaves the name alone checked.
  Form5->frm5_tabAuswahl->ActivePageIndex = 0;
  H()->Click(Form5->frm5_img1_FelderAufheben);
  int an = 0;
  for (int i = 1; i <= 55; ++i) an += Form5->frm5_clb1_Felder->Checked[i] ? 1 : 0;
  EXPECT_EQ(an, 1);
  // A change of an option list is stored on closing; the window keys stay (positions not kept).
  Form5->frm5_chk3_Optionen->Checked[3] = false;
  Form5->frm5_chk3_OptionenClickCheck(nullptr);
  Form5->Close();
  EXPECT_TRUE(Form1->Enabled);
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadInteger("Template", "KoordX", 0), 5000);
  EXPECT_FALSE(ini.ReadBool("Template", "Abfrage", true));
  EXPECT_EQ(ini.ReadString("Template", "OptScanner", ""), "11111111111111111110");
  EXPECT_EQ(ini.ReadString("Template", "TempPfad", ""), (dir / "Templates").string() + "/");
}

TEST_F(VorlageTest, MissingTemplateFolderFallsBackToTheProgramFolder) {
  TIniFile(Form1->zKundeIni).WriteString("Template", "TempPfad", (dir / "fehlt").string() + "/");
  H()->Answer(IDOK, "Zielordner für Templatedateien (Geräte) existiert nicht!?");
  Oeffnen(0);
  EXPECT_EQ(Form5->frm5_ed1_OrdnerZ->Text(), dir.string() + "/");
}

TEST_F(VorlageTest, TemplateSetsAreKeptSortedAndOnceInTheFile) {
  Oeffnen(0);
  auto sichern = [&](const String& name, std::initializer_list<int> felder) {
    for (int i = 1; i <= 55; ++i) Form5->frm5_clb1_Felder->Checked[i] = i == 1;
    for (int f : felder) Form5->frm5_clb1_Felder->Checked[f] = true;
    H()->AnswerInput(name, "Bitte geben Sie eine Templatebezeichnung an:");
    H()->Click(Form5->frm5_img1_Sichern);
    Form5->frm5_lb1_Auswahl->ItemIndex = -1;
  };
  sichern("Zebra", {10});
  sichern("Äpfel 'Süd'", {10, 12, 20});
  const String m1 = "1" + String(8, '0') + "1" + String(45, '0');
  const String m2 = "1" + String(8, '0') + "101" + String(7, '0') + "1" + String(35, '0');
  EXPECT_EQ(Lesen(Sets(dir)), "|Äpfel 'Süd'|" + m2 + "|\r\n|Zebra|" + m1 + "|\r\n");
  EXPECT_EQ(Form5->frm5_lbl1_5->Caption(), "Templateauswahl (2):");

  // Refused: a name with a record separator, the proposal itself, and No to overwriting.
  for (const char* name : {"a|b", "x°y", "z~"}) {
    H()->AnswerInput(name);
    H()->Answer(IDOK, "darf die Zeichen");
    H()->Click(Form5->frm5_img1_Sichern);
  }
  H()->AnswerInput("<neue Bezeichnung> 2");
  H()->Click(Form5->frm5_img1_Sichern);
  H()->AnswerInput("Zebra");
  H()->Answer(IDNO, "Diese Templatebezeichnung ist bereits vorhanden.");
  H()->Click(Form5->frm5_img1_Sichern);
  EXPECT_EQ(Lesen(Sets(dir)), "|Äpfel 'Süd'|" + m2 + "|\r\n|Zebra|" + m1 + "|\r\n");

  // Choosing a set checks its fields; saving it again under its name replaces its line.
  Form5->frm5_lb1_Auswahl->ItemIndex = 0;
  Form5->frm5_lb1_AuswahlClick(nullptr);
  EXPECT_TRUE(Form5->frm5_clb1_Felder->Checked[12]);
  EXPECT_FALSE(Form5->frm5_clb1_Felder->Checked[11]);
  Form5->frm5_clb1_Felder->Checked[20] = false;
  H()->AnswerInput("Äpfel 'Süd'");
  H()->Answer(IDYES, "bereits vorhanden");
  H()->Click(Form5->frm5_img1_Sichern);
  const String m3 = "1" + String(8, '0') + "101" + String(43, '0');
  EXPECT_EQ(Lesen(Sets(dir)), "|Äpfel 'Süd'|" + m3 + "|\r\n|Zebra|" + m1 + "|\r\n");

  // Deleting asks first; the reopened window lists what the file holds.
  Form5->frm5_lb1_Auswahl->ItemIndex = 1;
  H()->Answer(IDYES, "Wollen Sie das aktuelle Template löschen?\r\r=> Zebra");
  H()->Click(Form5->frm5_img1_Loeschen);
  EXPECT_EQ(Lesen(Sets(dir)), "|Äpfel 'Süd'|" + m3 + "|\r\n");
  Form5->Close();
  Oeffnen(0);
  ASSERT_EQ(Form5->frm5_lb1_Auswahl->Items->Count, 1);
  EXPECT_EQ(Form5->frm5_lbl1_5->Caption(), "Templateauswahl (1):");
}

TEST_F(VorlageTest, TemplateFileInBothKeyForms) {
  TIniFile(Form1->zKundeIni).WriteString("Template", "TempPfad", (dir / "Templates").string() + "/");
  Oeffnen(0);
  for (int i = 1; i <= 55; ++i) Form5->frm5_clb1_Felder->Checked[i] = i == 1 || i == 10 || i == 12;
  // Title form with TAB and time stamp; the folder opens through the launcher.
  H()->Click(Form5->frm5_btn1_ListeAkt);
  const String datei = (dir / "Templates").string() + "/2026-12-16 09-05-07KX6_Templatevorlage_Geräte.txt";
  EXPECT_EQ(Lesen(datei), "01  Gerätename\t =\r\n10  Titel 10\t =\r\n12  Titel 12\t =\r\n");
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv.back(), (dir / "Templates").string() + "/");

  // Column-name form (connected) without TAB and time stamp.
  Verbinden();
  H()->Click(Form5->frm5_chk1_Feldnamen);
  H()->Click(Form5->frm5_chk1_Tabulator);
  H()->Click(Form5->frm5_chk1_FileZeit);
  H()->Click(Form5->frm5_btn1_ListeAkt);
  EXPECT_EQ(Lesen((dir / "Templates").string() + "/KX6_Templatevorlage_Geräte.txt"),
            "01_Name =\r\n10_F =\r\n12_F =\r\n");
  // Without a selected set the load picture only explains.
  H()->Answer(IDOK, "Markieren Sie erst in der Auswahlliste ein Template.");
  H()->Click(Form5->frm5_img1_Laden);
}

TEST_F(VorlageTest, BeendenRemindsOnlyAfterAnImport) {
  Oeffnen(1);
  H()->Click(Form5->frm5_btnBeenden);
  EXPECT_FALSE(Form5->Visible);
  Oeffnen(1);
  Form5->frm5_btnBeenden->Tag = 1;
  H()->Answer(IDNO, "Oder soll die Aktualisierung jetzt gleich ausgeführt werden?");
  H()->Click(Form5->frm5_btnBeenden);
  EXPECT_FALSE(Form5->Visible);
  EXPECT_EQ(Form5->frm5_btnBeenden->Tag, 0);
}

}  // namespace
