// The scanner's options: the shipped options file in the dialog's tree (six groups), storing an
// option into the file and the main window's setting, the values looked up, the restart message,
// the network password kept out of the file, and right 4.
#include "app/config/benutzerdatei.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/scanner/scanner_fixture.h"
#include "platform/vcl/core/sysutils.h"

using namespace scanner;

namespace {

class ScannerOptionen : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    OptionsdateiAnlegen();
    Form1->zProgPfad = Pfad("");
    Form1->zKonfigPfad = Pfad("Kunde/Konfiguration/");
    Form1->zKundeIni = Pfad("Kunde/kunde_Zarazuderud.ini");
    Form1->zTempPfad = Pfad("Temp/");
    Form1->zBerichtePfad = Pfad("Kunde/Berichte/");
    Form1->zHTMLPfad = Pfad("Kunde/HTML/");
    Form1->zUpdatePfad = Pfad("Update/");
    Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    Form3->frm3_btnK_Optionen_AktuellClick(Form3->frm3_btnK_Optionen_Aktuell);
  }
  // Selects option `nummer` in the tree, enters the value as its kind takes it and stores it.
  void Eintragen(int nummer, const String& wert) {
    TTreeView* baum = Form3->frm3_trvK_Optionen;
    TTreeNode* knoten = nullptr;
    for (int i = 0; i < baum->Items->Count; ++i)
      if (Copy(baum->Items->Item[i]->Text(), 1, 3) == Format("%3.3d", nummer)) knoten = baum->Items->Item[i];
    ASSERT_NE(knoten, nullptr) << nummer;
    baum->Selected = knoten;
    Form3->frm3_trvK_OptionenChange(baum, knoten);
    if (Form3->frm3_chkK_Optionen_Eingabe->Visible)
      Form3->frm3_chkK_Optionen_Eingabe->Checked = wert == "-1";
    else if (Form3->frm3_cbK_Optionen_Eingabe->Visible)
      Form3->frm3_cbK_Optionen_Eingabe->Text = wert;
    else
      Form3->frm3_edK_Optionen_Eingabe->Text = wert;
    Form3->frm3_btnK_Optionen_OKClick(Form3->frm3_btnK_Optionen_OK);
  }
  // Field 9 of the option's line in the options file.
  String InDatei(int nummer) const {
    TStringList d;
    d.LoadFromFile(Pfad("Kunde/Konfiguration/Optionen_Zarazuderud.dat"));
    for (int i = 0; i < d.Count; ++i)
      if (Pos("|" + Format("%3.3d", nummer) + "|", String(d.Strings[i])) == 1) return DateiPipe(1, 9, d.Strings[i], "");
    return "<fehlt>";
  }
};

TEST_F(ScannerOptionen, TheTreeHoldsTheSixGroupsInTheirOrder) {
  TTreeView* baum = Form3->frm3_trvK_Optionen;
  std::vector<String> gruppen;
  for (int i = 0; i < baum->Items->Count; ++i)
    if (baum->Items->Item[i]->Level == 0) gruppen.push_back(baum->Items->Item[i]->Text);
  EXPECT_EQ(gruppen,
            (std::vector<String>{"Allgemein", "Anzeige", "Netzwerk", "Scannen", "Programmstart", "Sicherheit"}));
  // Every option of the file stands for a setting of the scanner.
  for (int i = 0; i < baum->Items->Count; ++i) {
    TTreeNode* n = baum->Items->Item[i];
    if (n->Level == 0) continue;
    const int nummer = StrToInt(Copy(n->Text(), 1, 3));
    // Texts and the network password may be empty; the others have a value.
    const bool text = nummer == 2 || (nummer >= 4 && nummer <= 11) || nummer == 71 || nummer == 72;
    if (!text) {
      EXPECT_FALSE(ScannerOptionWert(nummer).empty()) << nummer;
    }
  }
}

TEST_F(ScannerOptionen, StoresAsATable) {
  // clang-format off
  const struct {
    int nummer;
    const char* eingabe;
    const char* wert;     // the value looked up afterwards
    bool neustart;        // the restart message
  } faelle[] = {
      {1, "0", "0", false},             {1, "-1", "-1", false},
      {3, "59", "59", false},           {20, "-1", "-1", true},
      {21, "0", "0", false},            {5, " Vertrieb ", "Vertrieb", false},
      {23, "4", "4", false},            {60, "/srv/berichte/", "/srv/berichte/", true},
      {63, "/srv/update/", "/srv/update/", true},
      {70, "7", "7", false},            {71, "dom\\scan", "dom\\scan", false},
      {73, "0", "0", false},            {84, "-1", "-1", false},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.nummer);
    Headless()->Boxes.clear();
    Eintragen(f.nummer, f.eingabe);
    EXPECT_EQ(ScannerOptionWert(f.nummer), f.wert);
    EXPECT_EQ(Trim(InDatei(f.nummer)), Trim(String(f.eingabe)));
    const bool meldung =
        !Headless()->Boxes.empty() &&
        Headless()->LastBox().Text == "Bitte starten Sie Ternwick Zarazuderud neu,\rdamit die Änderung wirksam wird.";
    EXPECT_EQ(meldung, f.neustart);
    EXPECT_FALSE(Form3->frm3_btnK_Optionen_OK->Enabled);
  }
  EXPECT_EQ(DateiPipe(1, 2, Form1->zAbteilung, ""), " Vertrieb ");
  EXPECT_EQ(Form1->zBerichtePfad, "/srv/berichte/");
  EXPECT_EQ(Form1->zNetzBefehle->frm1_ed4_Benutzer->Text(), "dom\\scan");
  EXPECT_TRUE(Form1->zNetzBefehle->frm1_ed4_Benutzer->ReadOnly);
}

TEST_F(ScannerOptionen, EachInputKindShowsItsControlAndKind3None) {
  // A file with one option of every kind in one group.
  TStringList d;
  d.Add("|000|101|0|Allgemein|||||");
  const struct {
    int nummer, kind;
    bool edit, check, combo;
  } faelle[] = {{2, 1, true, false, false},  {1, 2, false, true, false},  {10, 3, false, false, false},
                {11, 4, true, false, false}, {60, 5, true, false, false}, {70, 6, false, false, true},
                {22, 7, false, false, true}};
  for (const auto& f : faelle)
    d.Add("|" + Format("%3.3d", f.nummer) + "|99|" + IntToStr(f.kind) + "|Option|4|1|9|Info||");
  d.Add("|999|");
  d.SaveToFile(Pfad("Kunde/Konfiguration/Optionen_Zarazuderud.dat"));
  Form3->frm3_btnK_Optionen_AktuellClick(Form3->frm3_btnK_Optionen_Aktuell);
  TTreeView* baum = Form3->frm3_trvK_Optionen;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.kind);
    for (int i = 0; i < baum->Items->Count; ++i)
      if (Copy(baum->Items->Item[i]->Text(), 1, 3) == Format("%3.3d", f.nummer)) baum->Selected = baum->Items->Item[i];
    ASSERT_NE(baum->Selected, nullptr);
    EXPECT_EQ(Form3->frm3_edK_Optionen_Eingabe->Visible, f.edit);
    EXPECT_EQ(Form3->frm3_chkK_Optionen_Eingabe->Visible, f.check);
    EXPECT_EQ(Form3->frm3_cbK_Optionen_Eingabe->Visible, f.combo);
    EXPECT_FALSE(Form3->frm3_imgK_Optionen_Farbe->Visible);
  }
}

TEST_F(ScannerOptionen, UnreadableValuesTakeTheDefaultsOfTheTable) {
  // clang-format off
  const struct {
    int nummer;
    const char* eingabe;
    const char* wert;
  } faelle[] = {
      {1, "vielleicht", "-1"}, {21, "vielleicht", "-1"}, {80, "x", "-1"}, {84, "x", "-1"},
      {20, "vielleicht", "0"}, {73, "x", "0"},           {81, "TRUE", "-1"}, {82, "false", "0"},
      {3, "neun", "9"},        {70, "", "4"},
  };
  // clang-format on
  for (const auto& f : faelle) {
    ScannerOptionSetzen(f.nummer, f.eingabe);
    EXPECT_EQ(ScannerOptionWert(f.nummer), f.wert) << f.nummer << " " << f.eingabe;
  }
  // Numbers without a setting store nothing and look up as empty text.
  ScannerOptionSetzen(55, "1");
  EXPECT_EQ(ScannerOptionWert(55), "");
  EXPECT_EQ(ScannerOptionWert(0), "");
}

TEST_F(ScannerOptionen, TheNetworkPasswordNeverGoesIntoTheOptionsFile) {
  Eintragen(72, "Geheim!42");
  EXPECT_EQ(Form1->zScanPasswort, "Geheim!42");
  EXPECT_EQ(Form1->zNetzBefehle->frm1_ed4_Password->Text(), "Geheim!42");
  EXPECT_EQ(InDatei(72), "");
  EXPECT_EQ(Lesen(Pfad("Kunde/Konfiguration/Optionen_Zarazuderud.dat")).find("Geheim!42"), std::string::npos);
  // Nor is it shown: the dialog's field stays empty, and storing it empty keeps it.
  EXPECT_EQ(ScannerOptionWert(72), "");
  Eintragen(72, "");
  EXPECT_EQ(Form1->zScanPasswort, "Geheim!42");
}

TEST_F(ScannerOptionen, TheOverviewListsTheValuesWithoutTheNetworkPassword) {
  std::filesystem::create_directories(dir / "Temp");
  Form1->zScanPasswort = "Geheim!42";
  Form1->iGetMacAnz = 6;
  Form3->frm3_btnK_Optionen_AktuellClick(Form3->frm3_btnK_Optionen_Aktuell);
  Form3->frm3_imgK_UebersichtClick(Form3->frm3_imgK_Uebersicht);
  const std::string text = Lesen(Pfad("Temp/Aktuelle_Konfigurationsdaten.txt"));
  EXPECT_NE(text.find("Aktuelle Konfigurationsdaten: "), std::string::npos);
  EXPECT_NE(text.find("070  Adapterzeilen je Rechner\t6"), std::string::npos) << text;
  EXPECT_EQ(text.find("Geheim!42"), std::string::npos);
  EXPECT_EQ(Lesen(Pfad("Temp/Aktuelle_Konfigurationsdaten.rtf")).find("Geheim!42"), std::string::npos);
}

TEST_F(ScannerOptionen, WithoutRight4NothingIsStored) {
  Form1->zAktBenutzer = "|Bernd||0" + String(99, '1') + "|||";
  Form1->zAktBenutzer = DateiPipe(2, 3, Form1->zAktBenutzer, "0110" + String(96, '1'));
  const std::string vorher = Lesen(Pfad("Kunde/Konfiguration/Optionen_Zarazuderud.dat"));
  Eintragen(3, "59");
  EXPECT_EQ(Form1->iExportID, 9);
  EXPECT_EQ(Lesen(Pfad("Kunde/Konfiguration/Optionen_Zarazuderud.dat")), vorher);
  EXPECT_NE(Headless()->LastBox().Text.find("Ihre Benutzerrechte sind nicht ausreichend"), std::string::npos);
}

TEST_F(ScannerOptionen, EnteringAUserNeedsRight3AndTheMainProgramFindsTheEntry) {
  Form1->frm1_slBenutzer = new TStringList;
  TStringList datei;
  datei.Add(Codierer(2, kCodiererBenutzer, "|Admin|x|" + String(100, '1') + "|||"));
  Schreiben(Pfad("Kunde/Konfiguration/benutzer.ini"), datei.Text());
  Form3->frm3_btnK_Benutzer_Aktuell->Tag = 99;
  Form3->frm3_btnK_Benutzer_AktuellClick(Form3->frm3_btnK_Benutzer_Aktuell);
  const std::string vorher = Lesen(Pfad("Kunde/Konfiguration/benutzer.ini"));
  auto eintragen = [] {
    Form3->frm3_edK_Benutzer_Name->Text = "Carla";
    Form3->frm3_edK_Benutzer_Pass1->Text = "carla-pw";
    Form3->frm3_edK_Benutzer_Pass2->Text = "carla-pw";
    Form3->frm3_imgK_Benutzer_AlleClick(nullptr);
    Form3->frm3_btnK_Benutzer_OKClick(Form3->frm3_btnK_Benutzer_OK);
  };
  // Without right 3: the refusal, the file as it was.
  Form1->zAktBenutzer = DateiPipe(2, 3, Form1->zAktBenutzer, "010" + String(97, '1'));
  eintragen();
  EXPECT_NE(Headless()->LastBox().Text.find("Ihre Benutzerrechte sind nicht ausreichend"), std::string::npos);
  EXPECT_EQ(Lesen(Pfad("Kunde/Konfiguration/benutzer.ini")), vorher);
  // With it: the shared user file holds Carla, as every program of the installation reads it.
  Form1->zAktBenutzer = DateiPipe(2, 3, Form1->zAktBenutzer, String(100, '1'));
  eintragen();
  Form1->frm1_slBenutzer->Clear();
  BenutzerDateiLaden();
  EXPECT_GE(BenutzerSuchen("Carla"), 0);
}

TEST_F(ScannerOptionen, TheOptionCommandsOpenTheirGroupAndOnlyTwoTabsShow) {
  const struct {
    int gruppe;
    const char* knoten;
  } faelle[] = {{0, "001  Fensterpositionen speichern"},
                {3, "070  Adapterzeilen je Rechner"},
                {5, "080  Anmeldung bei jedem Start"}};
  for (const auto& f : faelle) {
    String gewaehlt;
    std::vector<bool> reiter;
    Headless()->SetModalDriver("Form3", [&](TCustomForm*) {
      gewaehlt = Form3->frm3_trvK_Optionen->Selected ? String(Form3->frm3_trvK_Optionen->Selected->Text()) : String();
      for (int i = 0; i < Form3->frm3_tabK_Konfig->PageCount; ++i)
        reiter.push_back(Form3->frm3_tabK_Konfig->Pages[i]->TabVisible);
      EXPECT_FALSE(Form1->Enabled);
      Headless()->Click(Form3->frm3_btnBeenden);
    });
    Form1->OptionenZeigen(f.gruppe);
    EXPECT_EQ(gewaehlt, f.knoten);
    EXPECT_EQ(reiter, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_TRUE(Form1->Enabled);
  }
  // Closing writes the window and the address list's keys, never sort keys.
  TIniFile ini(Form1->zKundeIni);
  EXPECT_TRUE(ini.ValueExists("Adressen", "ZelleFarbe"));
  EXPECT_FALSE(ini.SectionExists("Konfig") && ini.ValueExists("Konfig", "SortSwap"));
}

TEST_F(ScannerOptionen, TheAddressPickShowsTheSampleAddressWithoutATab) {
  Form3->frm3_btnK_Adresse_GrdAktClick(Form3->frm3_btnK_Adresse_GrdAkt);
  bool ohneReiter = false;
  Headless()->SetModalDriver("Form3", [&](TCustomForm*) {
    ohneReiter = Form3->frm3_tabK_Konfig->ActivePage() == Form3->frm3_tabK_Adressen &&
                 !Form3->frm3_tabK_Adressen->TabVisible && Form3->frm3_imgK_Adresse_OK->Visible;
    Headless()->Click(Form3->frm3_btnBeenden);
  });
  Form3->SeiteZeigen(2, 5);
  EXPECT_TRUE(ohneReiter);
  EXPECT_EQ(Form3->frm3_grdK_AdrListe->RowCount, 3);
  EXPECT_EQ(Form3->frm3_lblK_Adresse1->Caption(), "Adressen (1):");
  EXPECT_EQ(Form3->frm3_grdK_AdrListe->Cells[0][2], "|<neue Adresse>||||||||||||||||||||");
  // An accepted change is not kept: the list shows the sample address again.
  const String beispiel = Form3->frm3_grdK_AdrListe->Cells[0][1];
  Form3->frm3_edK_Adresse_Name->Text = "Geändert GmbH";
  Form3->frm3_btnK_Adresse_EingabeOkClick(Form3->frm3_btnK_Adresse_EingabeOk);
  EXPECT_EQ(Form3->frm3_grdK_AdrListe->Cells[0][1], beispiel);
  Form3->frm3_edK_Adresse_Name->Text = "<neue Adresse>";
  Form3->frm3_btnK_Adresse_EingabeOkClick(Form3->frm3_btnK_Adresse_EingabeOk);
  EXPECT_NE(Headless()->LastBox().Text.find("Die Adressbezeichnung ist nicht gültig."), std::string::npos);
}

// The image "marked row visible" on a row in view says so in the scanner's words.
TEST_F(ScannerOptionen, TheMarkedAddressInViewIsNamedAsTheMarkedDevice) {
  Form3->frm3_btnK_Adresse_GrdAktClick(Form3->frm3_btnK_Adresse_GrdAkt);
  TStringGrid* g = Form3->frm3_grdK_AdrListe;
  ASSERT_GT(g->RowCount, 1);
  g->Row = 1;
  Form3->frm3_imgK_Adresse_MarkiertenClick(nullptr);
  EXPECT_EQ(Headless()->LastBox().Text, "Das markierte Gerät ist bereits sichtbar.\rFunktion daher nicht notwendig.");
}

}  // namespace
