// The system check window: its settings in [System], the start of a run through the window with
// the status page and the trace switch, the record look-up through the record dialog, the report
// file byte for byte and back, and the SQL search's program call.
#include <gtest/gtest.h>

#include "app/objects/datensatzdialog.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/lists.h"
#include "pruefung_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

void Zeigen(PruefungTest& t, int gruppe) {
  (void)t;
  Form7->frm7_btn1_Starten->Tag = gruppe;
  Form7->Tag = 1;
  Form7->Show();
  Headless()->AdvanceClock(300);
}

std::string Datei(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(PruefungDaten, LookUpKeysComeFromTheBracketsAfterTwoBlanks) {
  // clang-format off
  const struct {
    const char* text;
    int schluessel;
  } faelle[] = {
      {"PC1   [12]", 12},
      {"Name mit [3] darin   [77]", 77},
      {"Feld-ID: 5 (PC1)", -1},               // a duplicate-name reference has no "  ["
      {"Panel: P1    Typ: Patch_24    HE: 3", -1},
      {"PC1   []", -1},                       // a device that is not in the table
      {"ab123]xyz", 123},                     // no "  [": characters 3 to 12
      {"PC1  [ 4]", 4},
      {"PC1  [ 4 ]", -1},                     // trimmed before the cut at "]": "4 " is no number
      {"?", -1},
  };
  // clang-format on
  for (const auto& f : faelle) EXPECT_EQ(pruefung::Schluessel(f.text), f.schluessel) << f.text;
}

TEST(PruefungDaten, AReportLineTooDeepStopsTheLoadingThere) {
  int fehler = -1;
  const auto k = pruefung::BerichtLesen("A\r\n\tB\r\n\t\tC\r\n\t\t\t\tD\r\nE\r\n", fehler);
  EXPECT_EQ(fehler, 4);
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[2], (pruefung::Knoten{2, "C", 0}));
  // Leading blanks count as levels too; a first line of level 1 cannot be placed.
  const auto b = pruefung::BerichtLesen("A\n B\n", fehler);
  EXPECT_EQ(fehler, 0);
  EXPECT_EQ(b[1], (pruefung::Knoten{1, "B", 0}));
  EXPECT_TRUE(pruefung::BerichtLesen("\tA\r\n", fehler).empty());
  EXPECT_EQ(fehler, 1);
}

TEST_F(PruefungTest, SettingsFallBackOnTheCommonComponentKeyAndCorrectThePlace) {
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteBool("System", "Komponenten", false);
    ini.WriteBool("System", "Komponenten2", true);
    ini.WriteBool("System", "Schrank4", false);
    ini.WriteInteger("System", "StartX", 99999);
    ini.WriteInteger("System", "StartB", 779);
    ini.WriteInteger("System", "StartH", 300);
  }
  Form7->frm7_btn1_Starten->Tag = 0;
  Form7->Tag = 1;
  Form7->Show();
  // Group 0: the combo box shows no item until the start timer takes group 1.
  EXPECT_EQ(Form7->frm7_cbAuswahl->ItemIndex, -1);
  H()->AdvanceClock(300);
  EXPECT_EQ(Form7->frm7_btn1_Starten->Tag, 1);
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(Form7->Left, 1);
  // 755 wide; the smallest client width may give the frame its pixels on top.
  EXPECT_GE(Form7->Width, 755);
  EXPECT_LE(Form7->Width, 755 + Form7->Width - Form7->ClientWidth);
  EXPECT_FALSE(Form7->frm7_clb1_OptKompos->Checked[1]);
  EXPECT_TRUE(Form7->frm7_clb1_OptKompos->Checked[2]);
  EXPECT_FALSE(Form7->frm7_clb1_OptSchraenke->Checked[4]);
  EXPECT_TRUE(Form7->frm7_clb1_OptSchraenke->Header[0]);
  // "None" of the rack list clears its own items only and keeps item 0 ticked.
  Form7->frm7_img1_FelderLoeSClick(nullptr);
  EXPECT_TRUE(Form7->frm7_clb1_OptSchraenke->Checked[0]);
  for (auto f : pruefung::Flaggen(2)) EXPECT_FALSE(Form7->z.*f);
  EXPECT_TRUE(Form7->z.oGeraet1);
  Form7->frm7_btnBeendenClick(nullptr);
  EXPECT_TRUE(Form1->Enabled);
  TIniFile ini(Form1->zKundeIni);
  EXPECT_FALSE(ini.ReadBool("System", "Komponenten1", true));
  EXPECT_TRUE(ini.ReadBool("System", "Komponenten2", false));
  EXPECT_FALSE(ini.ReadBool("System", "Komponenten3", true));
  EXPECT_FALSE(ini.ReadBool("System", "Schrank1", true));
  EXPECT_TRUE(ini.ReadBool("System", "Geraet7", false));
  // The place is stored only with the coordinates option.
  EXPECT_EQ(ini.ReadInteger("System", "StartX", 0), 99999);
}

TEST_F(GeraetePruefung, ARunThroughTheWindowShowsItsStatementsAndRestoresTheTraceSwitch) {
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteBool("System", "TabStatus", true);
  }
  Form1->oKeineTexte = true;
  Zeigen(*this, 1);
  Form7->frm7_btn1_StartenClick(nullptr);
  EXPECT_TRUE(Form1->oKeineTexte);
  EXPECT_EQ(Form7->frm7_lbl1_Titel->Caption(), "Prüfungsergebnis (6):");
  EXPECT_EQ(Form7->frm7_tabAuswahl->ActivePageIndex, 1);
  EXPECT_TRUE(Form7->frm7_img1_NodeInfo->Visible);
  EXPECT_TRUE(Form7->frm7_btn1_Starten->Enabled);
  TTreeNodes* n = Form7->frm7_trv2_Ergebnis->Items;
  ASSERT_GT(n->Count, 0);
  EXPECT_EQ(Form7->frm7_trv2_Ergebnis->Selected, n->Item[0]);
  // The main entries are open, the findings folded.
  EXPECT_TRUE(n->Item[0]->Expanded);
  EXPECT_FALSE(n->Item[1]->Expanded);
  EXPECT_EQ(Form7->Knoten().front(), (pruefung::Knoten{0, "PC1   [1]", 0}));
  const String status = Form7->frm7_rtf3_Status->Text;
  EXPECT_NE(status.find("SQL-Befehl: "), String::npos);
  EXPECT_NE(status.find("JSON_TABLE"), String::npos);
  EXPECT_NE(String(Form7->frm7_stbStatus->SimpleText).find("Systemprüfung beendet."), String::npos);
  // Without the option the trace switch stays as it is and the page says the option is off.
  Form7->z.oTabStatus = false;
  Form7->frm7_chk1_Optionen->Tag = 99;
  Form7->frm7_chk1_OptionenClickCheck(nullptr);
  EXPECT_TRUE(Form7->frm7_pan3_InfoOpt->Visible);
  Form7->frm7_btn1_StartenClick(nullptr);
  EXPECT_TRUE(Form1->oKeineTexte);
  EXPECT_TRUE(String(Form7->frm7_rtf3_Status->Text).empty());
  Form7->Close();
}

TEST_F(GeraetePruefung, TheRecordOfAMarkedEntryOpensTheRecordDialogInMode7) {
  Form2 = new TForm2(nullptr);
  Zeigen(*this, 1);
  Form7->frm7_btn1_StartenClick(nullptr);
  TTreeNodes* n = Form7->frm7_trv2_Ergebnis->Items;
  // "PC2   [2]" is the entry after PC1's thirteen nodes.
  ASSERT_EQ(String(n->Item[13]->Text), "PC2   [2]");
  Form7->frm7_trv2_Ergebnis->Selected = n->Item[13];
  String adresse;
  int zeileTag = 0, formTag = 0;
  H()->SetModalDriver("TForm2", [&](TCustomForm* f) {
    adresse = Form2->frm2_lblAdresse->Caption;
    zeileTag = Form2->frm2_lblRow->Tag;
    formTag = Form2->Tag;
    H()->CloseBox(f);
  });
  Form7->frm7_trv2_ErgebnisDblClick(nullptr);
  EXPECT_EQ(zeileTag, 7);
  EXPECT_EQ(formTag, 7);
  EXPECT_EQ(adresse.substr(0, 7), "1|PC2||");
  EXPECT_EQ(String(Form7->frm7_grd2_Pseudo->Cells[0][1]), adresse);
  EXPECT_EQ(Form7->frm7_grd2_Pseudo->ColCount, Form1->frm1_grd1_GListe->ColCount);
  // A reference without brackets, and no marked entry (after the trace box), are refused.
  Form7->frm7_trv2_Ergebnis->Selected = n->Item[2];
  H()->Answer(IDOK, "Ermittelter Feldindex ist nicht gültig!\r\rMarkierter Eintrag: Feld-ID: 1 (PC1)");
  Form7->frm7_img1_NodeInfoClick(nullptr);
  Form7->frm7_trv2_Ergebnis->Selected = nullptr;
  H()->Answer(IDOK, "Prüfgruppe iGrp: 1\rEbene iLevl:  -1\rEintrag Text: ?");
  H()->Answer(IDOK, "Markierter Eintrag: ?");
  Form7->frm7_img1_NodeInfoClick(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  H()->ClearModalDriver("TForm2");
  Form7->Close();
  delete Form2;
  Form2 = nullptr;
}

TEST_F(PruefungTest, TheReportIsSavedByteForByteAndLoadedBack) {
  Zeigen(*this, 2);
  H()->Answer(IDOK, "Keine Daten zum Sichern vorhanden.");
  Form7->frm7_img2_BerichtSichernClick(nullptr);
  // clang-format off
  const std::vector<pruefung::Knoten> baum = {{0, "R1   [1]", 24},
                                             {1, "Panel: P1    Typ: Patch_24    HE: 3", 20},
                                             {2, "2 .Angabe:  Schrankangabe fehlt!", 19},
                                             {1, "Kein Etagenplan angegeben: <keine Angabe>", 25},
                                             {0, "Größe   [2]", 24}};
  // clang-format on
  Form7->KnotenSetzen(baum);
  const auto datei = dir / "Berichte" / "bericht.txt";
  H()->AnswerFile(datei.string());
  Form7->frm7_img2_BerichtSichernClick(nullptr);
  ASSERT_FALSE(H()->Dialogs.empty());
  EXPECT_NE(H()->Dialogs.back().FileName.find(" Prüfungsbericht Schränke.txt"), String::npos)
      << H()->Dialogs.back().FileName;
  EXPECT_EQ(Datei(datei),
            "R1   [1]\r\n\tPanel: P1    Typ: Patch_24    HE: 3\r\n\t\t2 .Angabe:  Schrankangabe fehlt!\r\n"
            "\tKein Etagenplan angegeben: <keine Angabe>\r\nGr\xF6\xDF"
            "e   [2]\r\n");
  Form7->frm7_trv2_Ergebnis->Items->Clear();
  H()->AnswerFile(datei.string());
  Form7->frm7_img2_BerichtLadenClick(nullptr);
  const auto geladen = Form7->Knoten();
  ASSERT_EQ(geladen.size(), baum.size());
  for (size_t i = 0; i < baum.size(); ++i) {
    EXPECT_EQ(geladen[i].Ebene, baum[i].Ebene);
    EXPECT_EQ(geladen[i].Text, baum[i].Text);
  }
  EXPECT_EQ(Form7->frm7_trv2_Ergebnis->Color, clWhite);
  // A line too deep: the lines before it stay, the error box names the handler.
  std::ofstream(dir / "Berichte" / "tief.txt", std::ios::binary) << "A\r\n\t\tB\r\n";
  H()->AnswerFile((dir / "Berichte" / "tief.txt").string());
  H()->Answer(IDOK, "Zeile 2");
  Form7->frm7_img2_BerichtLadenClick(nullptr);
  EXPECT_EQ(H()->LastBox().Caption, "TForm7::frm7_img2_BerichtLadenClick()");
  ASSERT_EQ(Form7->Knoten().size(), 1u);
  // A file that does not exist.
  H()->AnswerFile((dir / "Berichte" / "fehlt.txt").string());
  H()->Answer(IDOK, "Ausgewählter Bericht existiert nicht!?");
  Form7->frm7_img2_BerichtLadenClick(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  Form7->Close();
}

TEST_F(PruefungTest, TheSqlSearchStartsTheDatabaseEditorFromTheProgramFolder) {
  Zeigen(*this, 3);
  Form1->oDebug = true;
  Form7->frm7_img2_SQLSucheClick(nullptr);
  Form1->oDebug = false;
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv,
            (std::vector<String>{dir.string() + "/Ternwick_DB_Editor", "-table=\"geraete\"", "-sqlsuche", "-debug"}));
  Form7->Close();
}

}  // namespace
