// The building structures TForm28: buildings, floors, rooms and the tree from small rack lists
// (first-met spelling, letter case, "[Alle ...]", racks without building, empty floors and rooms),
// the detail lines' keys and plan files, and the window on the headless backend: the opening by
// caller, the building list's question, the double clicks on plan, floor and room lines, the
// options and the settings written on closing.
#include "app/racks/racks_fixture.h"

#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/racks/gebaeude/gebaeude.h"
#include "app/racks/gebaeude/gebaeudedaten.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/win/process.h"

using namespace velorin6;

namespace {

String GebSchrank(const String& name, const String& geb, const String& etage, const String& raum,
                  const String& plan = "") {
  String s = schrank::NeuerSchrank(name, 12);
  s = DateiPipe(2, 3, s, "Keller");
  s = DateiPipe(2, 7, s, plan);
  s = DateiPipe(2, 34, s, geb);
  s = DateiPipe(2, 35, s, etage);
  return DateiPipe(2, 36, s, raum);
}

using racktest::Liste;

std::vector<String> Namen(const std::vector<gebaeude::Knoten>& k) {
  std::vector<String> out;
  for (const auto& n : k) out.push_back(n.Schrank);
  return out;
}

const std::vector<String> kSchraenke = {
    GebSchrank("A1", "Haus B", "EG", "101"), GebSchrank("A2", "haus b", "1. OG", "201"),
    GebSchrank("A3", "Haus A", "EG", ""),    GebSchrank("A4", "", "EG", "101"),
    GebSchrank("A5", "Haus B", "", "102"),   GebSchrank("A6", "HAUS B", "eg", "101")};

TEST(GebaeudeDaten, BuildingsFloorsRoomsAndTree) {
  TStringGrid g(nullptr);
  Liste(&g, kSchraenke);
  EXPECT_EQ(gebaeude::Gebaeude(&g), (std::vector<String>{"Haus A", "Haus B"}));  // first-met spelling
  EXPECT_EQ(gebaeude::Etagen(&g, "HAUS b"), (std::vector<String>{"EG", "1. OG"}));
  EXPECT_EQ(gebaeude::Etagen(&g, "[Alle Gebäude]"), (std::vector<String>{"EG", "1. OG"}));
  EXPECT_EQ(gebaeude::Raeume(&g, "Haus B", "eg"), (std::vector<String>{"101"}));
  EXPECT_EQ(gebaeude::Raeume(&g, "Haus B", "[Alle Etagen]"), (std::vector<String>{"101", "201", "102"}));
  EXPECT_EQ(gebaeude::Raeume(&g, "[Alle Gebäude]", "EG"), (std::vector<String>{"101"}));

  // clang-format off
  const struct {
    const char *geb, *etage, *raum;
    bool leer;
    std::vector<String> namen;
  } faelle[] = {
      {"[Alle Gebäude]", "[Alle Etagen]", "[Alle Räume]", false, {"A1", "A2", "A3", "A5", "A6"}},
      {"[Alle Gebäude]", "[Alle Etagen]", "[Alle Räume]", true, {"A1", "A2", "A3", "A4", "A5", "A6"}},
      {"Haus B", "[Alle Etagen]", "[Alle Räume]", true, {"A1", "A2", "A5", "A6"}},  // the check box has no effect
      {"haus b", "EG", "[Alle Räume]", false, {"A1", "A6"}},                       // an empty floor under no floor
      {"Haus A", "EG", "101", false, {}},                                          // an empty room under no room
      {"[Alle Gebäude]", "EG", "101", true, {"A1", "A4", "A6"}},
  };
  // clang-format on
  for (const auto& f : faelle)
    EXPECT_EQ(Namen(gebaeude::Baum(&g, f.geb, f.etage, f.raum, f.leer)), f.namen)
        << f.geb << "/" << f.etage << "/" << f.raum;
  const auto baum = gebaeude::Baum(&g, "Haus A", "[Alle Etagen]", "[Alle Räume]", false);
  ASSERT_EQ(baum.size(), 1u);
  EXPECT_EQ(baum[0].Details, (std::vector<String>{"HE-Anzahl : 12", "Standort  : Keller",
                                                  "Schr. Typ : ", "Ortsplan  : ", "Etagenplan: ", "Gebäude   : Haus A",
                                                  "Etage     : EG", "Raum      : "}));

  TStringGrid leer(nullptr);
  leer.RowCount = 1;
  EXPECT_TRUE(gebaeude::Gebaeude(&leer).empty());
  EXPECT_TRUE(gebaeude::Baum(&leer, "[Alle Gebäude]", "[Alle Etagen]", "[Alle Räume]", true).empty());

  EXPECT_EQ(gebaeude::Zerlegen("Gebäude   : Haus: B ").Schluessel, "gebäude");
  EXPECT_EQ(gebaeude::Zerlegen("Gebäude   : Haus: B ").Wert, "Haus: B");
  EXPECT_EQ(gebaeude::Zerlegen("Etagenplan: ").Wert, "");
  EXPECT_EQ(gebaeude::Plandatei("plan.bmp  (12/40)", "/g/"), "/g/plan.bmp");
  EXPECT_EQ(gebaeude::Plandatei("c:\\plaene\\lage.bmp", "/g/"), "c:\\plaene\\lage.bmp");
  EXPECT_EQ(gebaeude::Plandatei("/srv/plan.jpg (1/2)", "/g/"), "/srv/plan.jpg");
  EXPECT_EQ(gebaeude::Plandatei(" ", "/g/"), "");

  gebaeude::Einstellungen e;
  EXPECT_EQ(gebaeude::Fenster(e, 1920, 1080), TRect(10, 10, 810, 610));
  e.KoordY = 3000;
  e.KoordH = 100;
  EXPECT_EQ(gebaeude::Fenster(e, 1920, 1080), TRect(10, 1, 810, 551));
}

class Gebaeude : public racktest::RackDbTest {
 protected:
  void SetUp() override {
    RackDbTest::SetUp();
    Form28 = new TForm28(nullptr);
    std::filesystem::create_directories(dir / "g");
    Form1->zGrafikPfad = (dir / "g").string() + "/";
    racktest::BildSchreiben(dir / "g" / "plan.bmp", 20, 10);
    std::vector<String> s = kSchraenke;
    s[0] = DateiPipe(2, 7, s[0], "plan.bmp  (5/5)");
    Liste(Form1->Schrankreiter->frm1_grdS5_SchrankListe, s);
  }
  void TearDown() override {
    H()->ClearModalDriver("TForm28");
    delete Form28;
    Form28 = nullptr;
    RackDbTest::TearDown();
  }
  void Oeffnen(int tag, const std::function<void(TForm28*)>& innen) {
    bool lief = false;
    H()->SetModalDriver("TForm28", [&](TCustomForm* f) {
      auto* w = static_cast<TForm28*>(f);
      innen(w);
      lief = true;
      if (w->Visible()) H()->Click(w->frm28_btnBeenden);
    });
    Form28->Tag = tag;
    Form28->ShowModal();
    H()->ClearModalDriver("TForm28");
    EXPECT_TRUE(lief);
  }
  // Selects the detail line `i` (0..7) of rack node `k` and double-clicks it.
  static void Doppelklick(TForm28* w, int k, int i) {
    TTreeNode* n = w->frm28_trvAnzeige->Items->Item[k * 9 + 1 + i];
    w->frm28_trvAnzeige->Selected = n;
    w->frm28_trvAnzeigeDblClick(nullptr);
  }
};

TEST_F(Gebaeude, ListsTreeDoubleClicksAndSettings) {
  Form1->zExtGrafik = "/bin/echo";
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteBool("Gebäude", "AutoMark", false);
  }
  Oeffnen(1, [&](TForm28* w) {
    EXPECT_FALSE(Form1->Enabled());
    EXPECT_TRUE(w->frm28_btnVerwaltung->Enabled());
    EXPECT_EQ(w->frm28_lbl0->Caption(), "Gebäude (2):");
    EXPECT_EQ(w->frm28_lblSchrInfo->Caption(), "Schränke (6):");
    ASSERT_EQ(w->frm28_lbGebaeude->Items->Count, 3);
    EXPECT_EQ(w->frm28_lbGebaeude->Items->Strings[0], "[Alle Gebäude]");
    EXPECT_EQ(w->frm28_cbEtage->Items->Strings[0], "[Alle Etagen]");
    EXPECT_TRUE(w->frm28_chkLeer->Enabled());
    // The stored options apply to the tree at once; the hint panel shows while marking is off.
    EXPECT_FALSE(w->frm28_trvAnzeige->HotTrack);
    EXPECT_TRUE(w->frm28_panInfo->Visible());
    EXPECT_FALSE(w->frm28_btnDokument->Enabled());

    w->frm28_lbGebaeude->ItemIndex = 2;  // "Haus B"
    w->frm28_lbGebaeudeClick(nullptr);
    EXPECT_FALSE(w->frm28_chkLeer->Enabled());
    ASSERT_EQ(w->frm28_cbEtage->Items->Count, 3);
    w->frm28_btnAnzeigeClick(nullptr);
    EXPECT_EQ(w->frm28_lblDaten->Caption(), "Gebäudedaten: Haus B   [Alle Etagen]   [Alle Räume]");
    ASSERT_EQ(w->frm28_trvAnzeige->Items->Count, 4 * 9);
    EXPECT_TRUE(w->frm28_btnDokument->Enabled());

    // The site plan line of A1 opens its plan as one argument of the picture program.
    Doppelklick(w, 0, 3);
    EXPECT_EQ(w->frm28_lblSchrank->Caption(), "A1");
    EXPECT_TRUE(w->frm28_btnSchrank->Enabled());
    ASSERT_FALSE(launcher->Calls.empty());
    EXPECT_EQ(launcher->Calls.back().Argv, (std::vector<String>{"/bin/echo", Form1->zGrafikPfad + "plan.bmp"}));
    // A2 has no plan: the message names the empty file.
    H()->Answer(IDOK, "Grafikdatei nicht gefunden!?\r\r=> ");
    Doppelklick(w, 1, 4);
    // The floor line of A2: its floor and room chosen, the building stays.
    Doppelklick(w, 1, 6);
    EXPECT_EQ(w->frm28_cbEtage->Text(), "1. OG");
    EXPECT_EQ(w->frm28_cbRaum->Text(), "201");
    EXPECT_EQ(w->frm28_lbGebaeude->ItemIndex, 2);
    // The building line picks its building in any spelling; the room line its room.
    Doppelklick(w, 3, 5);
    EXPECT_EQ(w->frm28_lbGebaeude->ItemIndex, 2);
    EXPECT_EQ(w->frm28_cbEtage->Text(), "[Alle Etagen]");
    EXPECT_EQ(w->frm28_cbRaum->Items->Count, 1);  // the rooms come with a floor
    w->frm28_cbEtageChange(nullptr);
    EXPECT_EQ(w->frm28_cbRaum->Items->Count, 4);
    Doppelklick(w, 2, 7);
    EXPECT_EQ(w->frm28_cbRaum->Text(), "102");
    // A rack node does nothing.
    w->frm28_trvAnzeige->Selected = w->frm28_trvAnzeige->Items->Item[0];
    w->frm28_trvAnzeigeDblClick(nullptr);
    EXPECT_EQ(w->frm28_cbRaum->Text(), "102");

    // The overview: the tree as an RTF document in the temporary folder, handed to the document program.
    const size_t vorher = launcher->Calls.size();
    H()->Click(w->frm28_btnDokument);
    std::ifstream in(ToSystemPath(Form1->zTempPfad + "Aktuelle_Gebäudestrukturen.rtf"), std::ios::binary);
    const String rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(rtf.find("Aktuelle Geb"), String::npos);
    EXPECT_NE(rtf.find("HE-Anzahl : 12"), String::npos);
    EXPECT_NE(rtf.find("A6"), String::npos);
    EXPECT_GT(launcher->Calls.size(), vorher);
    // No program shows it (xdg-open: "no method available"): the box names the written file once
    // xdg-open has ended, without the window waiting for it.
    launcher->Default.ExitCode = 3;
    const size_t starts = launcher->Calls.size();
    H()->Answer(IDOK, "Die Datei wurde gespeichert unter:\r\r" + Form1->zTempPfad + "Aktuelle_Gebäudestrukturen.rtf");
    H()->Click(w->frm28_btnDokument);
    Application->ProcessMessages();
    EXPECT_TRUE(H()->ScriptDone());
    ASSERT_GT(launcher->Calls.size(), starts);
    EXPECT_EQ(launcher->Calls[starts].Argv,
              (std::vector<String>{"xdg-open", Form1->zTempPfad + "Aktuelle_Gebäudestrukturen.rtf"}));
    launcher->Default.ExitCode = 0;

    // The list again after the question: No keeps it.
    H()->Answer(IDNO, "Wollen Sie die Gebäudeliste neu aufbauen?");
    w->frm28_lbGebaeude->ItemIndex = 1;
    H()->Click(w->frm28_btnAktuell);
    EXPECT_EQ(w->frm28_lbGebaeude->ItemIndex, 1);
    H()->Answer(IDYES, "Wollen Sie die Gebäudeliste neu aufbauen?");
    H()->Click(w->frm28_btnAktuell);
    EXPECT_EQ(w->frm28_lbGebaeude->ItemIndex, 0);

    // Options by the user: marking on hides the hint panel.
    w->frm28_chkOptionen->Checked[2] = true;
    w->frm28_chkOptionenClickCheck(nullptr);
    EXPECT_TRUE(w->frm28_trvAnzeige->HotTrack);
    EXPECT_FALSE(w->frm28_panInfo->Visible());
    w->frm28_chkLeer->Checked = true;
  });
  EXPECT_TRUE(Form1->Enabled());
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadString("Gebäude", "AutoMark", ""), "1");
  EXPECT_EQ(ini.ReadString("Gebäude", "GebLeer", ""), "1");
  EXPECT_EQ(ini.ReadString("Gebäude", "KoordB", "-"), "-");
}

TEST_F(Gebaeude, EmptyRackListAndOpeningFromTheRackEditor) {
  Liste(Form1->Schrankreiter->frm1_grdS5_SchrankListe, {});
  Form14 = new TForm14(nullptr);
  SchrankOeffnerEintragen();
  Oeffnen(14, [&](TForm28* w) {
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_FALSE(Form14->Enabled());
    EXPECT_FALSE(w->frm28_btnVerwaltung->Enabled());
    EXPECT_EQ(w->frm28_lbl0->Caption(), "Gebäude (0):");
    EXPECT_EQ(w->frm28_lbGebaeude->Items->Count, 1);
    EXPECT_FALSE(w->frm28_cbEtage->Enabled());
    w->frm28_btnAnzeigeClick(nullptr);
    EXPECT_EQ(w->frm28_trvAnzeige->Items->Count, 0);
    EXPECT_FALSE(w->frm28_btnDokument->Enabled());
  });
  EXPECT_TRUE(Form14->Enabled());
  delete Form14;
  Form14 = nullptr;
}

}  // namespace
