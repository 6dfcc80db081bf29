// Device templates and document templates of the device tab against the private server: a template
// saved from a device keeps only its base fields, the file name is asked again until it is a
// template's, new devices and copies come from a chosen or the last template, the data sheet goes
// out as a mail through the desktop's mail program, the document of every visible device, and the
// device a rack position holds. Also the complete device information and the range functions.
#include <algorithm>

#include "app/geraetereiter/geraetereiter_fixture.h"
#include "app/mainwindow/geraetereiter/detailsdaten.h"
#include "app/patches/bereiche/bereiche.h"
#include "app/patches/geraetpatch/geraetpatch.h"
#include "app/reports/dokumentvorlagen.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/richtext.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using devtest::DeviceTabTest;
using objtest::Eintrag;
using objtest::Geraet;

class TemplatesTest : public DeviceTabTest {
 protected:
  void SetUp() override {
    DeviceTabTest::SetUp();
    kunde_ = dir.string() + "/Kunde/";
    Form1->zKundePfad = kunde_;
    Form1->zVorlagenPfad = kunde_ + "Vorlagen/";
    Form1->zTempPfad = dir.string() + "/Temp/";
    Form1->zProgTitel = "Velorin 6";
    std::filesystem::create_directories(dir / "Kunde" / "Vorlagen");
    std::filesystem::create_directories(dir / "Temp");
  }
  // An RTF document template in the templates folder with the given text.
  void Dokument(const String& name, const String& text) {
    richtext::Paragraph p;
    p.Runs.push_back({text, richtext::CharFormat()});
    WriteFileData(Form1->zVorlagenPfad + name, richtext::WriteRtf({p}));
  }
  TRichEdit* Arbeit(const char* name) { return dynamic_cast<TRichEdit*>(Form1->FindComponent(name)); }
  String Vorlage(const String& typ) { return Form1->zVorlagenPfad + "Gerätevorlage_Neu_" + typ + ".txt"; }
  String kunde_;
};

TEST_F(TemplatesTest, ASavedTemplateKeepsOnlyTheBaseFieldsAndItsNameIsAskedAgain) {
  auto c = testdb::RootConnection(objtest::DbName());
  testdb::Exec(c.get(),
               "UPDATE geraete SET `05_Bereich` = 'B', `06_Raum` = 'R', `10_F10` = 'aa:bb', `11_F11` = "
               "'255.0.0.0', `16_F16` = 'frei', `59_F59` = 'Herr X', SCHUTZ = " +
                   EscapeLiteral(c.get(), objtest::kFremdLock) + " WHERE `01_Name` = 'PC-A'");
  Zeigen("PC-A");
  Headless()->Answer(IDYES, "als Vorlage für neue Geräte sichern?\r\rName\t: PC-A\rTyp \t: Drucker (PR)");
  Headless()->AnswerFile(Form1->zVorlagenPfad + "Drucker.txt");
  Headless()->Answer(IDOK, "Der Dateiname muss mit Geräte'vorlage_Neu_' beginnen.\r\rIhre Angabe:\r=> ");
  Headless()->AnswerFile(Vorlage("Drucker"));
  Headless()->Answer(IDOK, "Gerätevorlage gesichert.");
  Form1->Geraete->Details->frm1_MenuGeraet_SubWahlSichernClick(nullptr);
  EXPECT_TRUE(Headless()->ScriptDone());
  ASSERT_EQ(Headless()->Dialogs.size(), 2u);
  EXPECT_EQ(Headless()->Dialogs[1].FileName, "Gerätevorlage_Neu_Drucker.txt");  // the type without its code
  EXPECT_EQ(Headless()->Dialogs[1].InitialDir, kunde_ + "Vorlagen");
  EXPECT_EQ(Headless()->Dialogs[1].Title, "Gerätevorlage sichern");
  EXPECT_FALSE(FileExists(Form1->zVorlagenPfad + "Drucker.txt"));

  const String inhalt = LoadFileData(Vorlage("Drucker"));
  ASSERT_EQ(inhalt.substr(inhalt.size() - 2), "\r\n");
  const String satz = inhalt.substr(0, inhalt.size() - 2);
  EXPECT_EQ(satz.find('\n'), String::npos);
  EXPECT_EQ(DateiPipe(1, 1, satz, ""), "<neues Gerät>");
  for (int feld : {2, 4, 16}) EXPECT_FALSE(DateiPipe(1, feld, satz, "").empty()) << feld;
  for (int feld : {3, 5, 6, 8, 9, 10, 11, 12, 15, 56, 57, 58, 59, 60, 61})
    EXPECT_EQ(DateiPipe(1, feld, satz, ""), "") << feld;

  // An empty field grid: nothing to save.
  Form1->Geraete->frm1_grdGeraet->Cells[1][0] = "";
  Headless()->Answer(IDOK, "Markieren Sie erst einen gültigen Geräteeintrag.");
  Form1->Geraete->Details->frm1_MenuGeraet_SubWahlSichernClick(nullptr);
  EXPECT_TRUE(Headless()->ScriptDone());
}

TEST_F(TemplatesTest, NewDevicesAndCopiesComeFromTheChosenOrTheLastTemplate) {
  const String vorlage = Vorlage("Router");
  WriteFileData(
      vorlage,
      Geraet({{1, "<neues Gerät>"}, {2, "Router (RO)"}, {4, "Keller"}, {56, "~~~a~~~"}, {61, objtest::kFremdLock}}) +
          "\r\nzweite Zeile\r\n");
  // The choice: a file that is no template comes back with a warning, then the template.
  Headless()->AnswerFile(Form1->zVorlagenPfad + "Router.txt");
  Headless()->Answer(IDOK, "Der Dateiname muss mit 'Gerätevorlage_Neu_' beginnen.");
  Headless()->AnswerFile(vorlage);
  Headless()->AnswerInput("Router-1", "neue Gerätebezeichnung");
  Form1->Geraete->Details->frm1_MenuGeraet_SubWahlNeuClick(nullptr);
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(Headless()->Dialogs.back().Title, "Gerätevorlage laden (Neu)");
  EXPECT_EQ(Gespeichert("Router-1", "02_Typ"), "Router (RO)");
  EXPECT_EQ(Gespeichert("Router-1", "04_Standort"), "Keller");
  EXPECT_EQ(Gespeichert("Router-1", "SCHUTZ"), "");  // no lock text of the template
  EXPECT_EQ(Form1->zVorlageN, vorlage);
  EXPECT_TRUE(Form1->Geraete->Details->frm1_MenuGeraet_SubLastN->Enabled);
  EXPECT_EQ(Form1->Geraete->Details->frm1_MenuGeraet_SubLastN->Hint, "Letzte Vorlage: " + vorlage);
  EXPECT_EQ(Form1->Geraete->Details->frm1_MenuGeraet_SubWahlNeu->Tag, 0);

  // "Letzte Vorlage >kopieren< wiederholen": the base fields under a new name, no orders.
  Form1->zVorlageK = vorlage;
  Headless()->AnswerInput("Router-2");
  Form1->Geraete->Details->frm1_MenuGeraet_SubLastK->Click();
  EXPECT_EQ(Gespeichert("Router-2", "04_Standort"), "Keller");
  EXPECT_EQ(Gespeichert("Router-2", "56_F56"), "");
  EXPECT_EQ(Gespeichert("Router-2", "SCHUTZ"), "");

  // The last template was deleted: the message, and nothing else changes.
  DeleteFile(vorlage);
  const size_t dialoge = Headless()->Dialogs.size();
  Headless()->FailOnUnexpectedBox = true;
  Headless()->Answer(IDOK, "Gerätevorlage nicht gefunden!?\r\r=> " + vorlage);
  Form1->Geraete->Details->frm1_MenuGeraet_SubLastN->Click();
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(Headless()->Dialogs.size(), dialoge);
  EXPECT_EQ(Form1->zVorlageN, vorlage);

  // A template file without a line ends the choice in the error box.
  WriteFileData(vorlage, "");
  Headless()->Answer(IDOK, "Die Gerätevorlage enthält keine Zeile.");
  Form1->Geraete->Details->frm1_MenuGeraet_SubLastN->Click();
  EXPECT_EQ(Headless()->LastBox().Caption, "TForm1::frm1_MenuGeraet_SubWahlNeuClick()");
}

TEST_F(TemplatesTest, TheMailCarriesSubjectBodyAndTheFilledDocumentAsArguments) {
  Dokument("Vorlage_Gerätedaten.rtf", "Datenblatt <G_NAM> in <G_ORT>");
  WriteFileData(kunde_ + "Signatur_Emailversand.txt", "Gruß\r\nIT\r\n");
  Form1->oSignatur = true;
  Form1->oReturnLF = false;
  Zeigen("Drucker-2");
  Form1->Geraete->Details->frm1_MenuVorlagen_AktGEmailClick(nullptr);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  const std::vector<String> argv = launcher->Calls[0].Argv;
  ASSERT_EQ(argv.size(), 7u);
  EXPECT_EQ(argv[0], "xdg-email");
  EXPECT_EQ(argv[1], "--subject");
  EXPECT_EQ(argv[2], "Gerätename >Drucker-2<");
  EXPECT_EQ(argv[3], "--body");
  EXPECT_EQ(argv[4],
            "Sie finden im Anhang ein Dokument der Software >Velorin 6<.\n"
            "Falls Sie dieses nicht öffnen können, so setzen Sie sich bitte mit dem Absender in Verbindung.\n\n"
            "Gerätename: Drucker-2\nGerätetyp : Drucker (PR)\nStandort  : EDV Raum\n  \nGruß\nIT\n");
  EXPECT_EQ(argv[5], "--attach");
  // The attachment lies in the folder "Dokumente", made when missing, and holds the filled document.
  const String anhang = argv[6];
  EXPECT_EQ(ExtractFilePath(anhang), kunde_ + "Dokumente/");
  EXPECT_TRUE(anhang.ends_with("  Drucker-2 Emailattachement_KX6.rtf")) << anhang;
  const auto doc = richtext::ReadRtf(LoadFileData(anhang), richtext::CharFormat());
  EXPECT_EQ(doc.at(0).PlainText(), "Datenblatt Drucker-2 in EDV Raum");

  // Line breaks as written with "ReturnLF", no signature without "Signatur"; a name with a
  // separator stays inside the folder.
  Form1->oSignatur = false;
  Form1->oReturnLF = true;
  auto c = testdb::RootConnection(objtest::DbName());
  testdb::Exec(c.get(), "UPDATE geraete SET `01_Name` = '../Drucker 3' WHERE `01_Name` = 'Switch-1'");
  Form1->Geraete->frm1_MenuBearbeitenG_KomplettAktClick(nullptr);
  Zeigen("../Drucker 3");
  Form1->Geraete->Details->frm1_MenuVorlagen_AktGEmailClick(nullptr);
  ASSERT_EQ(launcher->Calls.size(), 2u);
  EXPECT_TRUE(launcher->Calls[1].Argv[4].ends_with("Standort  : \r\n  \r\n"));
  EXPECT_EQ(ExtractFilePath(launcher->Calls[1].Argv[6]), kunde_ + "Dokumente/");

  // Without a template nothing is sent: the fill reports the missing file.
  DeleteFile(Form1->zVorlagenPfad + "Vorlage_Gerätedaten.rtf");
  Headless()->Answer(IDOK, "Vorlagendatei nicht gefunden!?");
  Form1->Geraete->Details->frm1_MenuVorlagen_AktGEmailClick(nullptr);
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(launcher->Calls.size(), 2u);
}

TEST_F(TemplatesTest, EveryVisibleDeviceGetsItsDocumentUntilCancel) {
  Dokument("Vorlage_Blatt.rtf", "<G_NAM>");
  Vorlagen(1, 0, "", "", nullptr);
  auto* alle = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuVorlagen_SubAlleGeraete"));
  ASSERT_NE(alle, nullptr);
  ASSERT_EQ(alle->Count, 1);
  EXPECT_EQ(alle->Items[0]->Tag, 51);
  // Hidden rows are not visited.
  std::vector<String> sichtbar;
  for (int r = 1; r < Liste()->RowCount; ++r) {
    if (r % 2 == 0)
      Liste()->RowHeights[r] = 0;
    else
      sichtbar.push_back(Name(r));
  }
  ASSERT_GE(sichtbar.size(), 3u);
  Headless()->FailOnUnexpectedBox = true;
  for (size_t i = 0; i + 1 < sichtbar.size(); ++i) Headless()->Answer(IDOK, "Drücken Sie OK für den nächsten Export");
  Headless()->Answer(IDCANCEL, "Drücken Sie OK für den nächsten Export");
  alle->Items[0]->Click();
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(Arbeit("frm1_rtf3_Anzeige")->Lines->Strings[0], sichtbar.back());

  // More than ten visible devices: asked first (No is the default), No fills nothing.
  const int zeilen = Liste()->RowCount;
  Liste()->RowCount = zeilen + 12;
  for (int r = zeilen; r < Liste()->RowCount; ++r) Liste()->Cells[0][r] = Geraet({{1, "X" + IntToStr(r)}});
  Headless()->Answer(IDNO, "Sie haben mehr als 10 Geräte (Aktuell: " + IntToStr(int(sichtbar.size()) + 12) + ").");
  alle->Items[0]->Click();
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(Headless()->LastBox().Caption, "Vorlage alle Geräte");
  EXPECT_TRUE(Headless()->LastBox().Flags & MB_DEFBUTTON2);
}

// The hidden button carries the click of the generated template items: with an item as sender it
// fills that item's template, from the button itself it does nothing.
TEST_F(TemplatesTest, TheHiddenTemplateButtonCarriesTheTemplateItemsClick) {
  Dokument("Vorlage_Blatt.rtf", "<G_NAM>");
  Vorlagen(1, 0, "", "", nullptr);
  TButton* knopf = Form1->Geraete->Details->frm1_btnVorlage;
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(Form1->FindComponent("frm1_btnVorlage"), knopf);
  EXPECT_FALSE(knopf->Visible());
  ASSERT_TRUE(static_cast<bool>(knopf->OnClick));
  Headless()->FailOnUnexpectedBox = true;
  knopf->OnClick(knopf);
  DeleteFile(Form1->zVorlagenPfad + "Vorlage_Blatt.rtf");
  for (const char* menue : {"frm1_MenuVorlagen_SubAktGeraet", "frm1_MenuVorlagen_SubDirekt"}) {
    SCOPED_TRACE(menue);
    auto* m = dynamic_cast<TMenuItem*>(Form1->FindComponent(menue));
    ASSERT_TRUE(m && m->Count == 1);
    // The item's own click and the button's click with the item as sender do the same: both
    // report the missing template file.
    Headless()->Answer(IDOK, Form1->zVorlagenPfad + "Vorlage_Blatt.rtf");
    m->Items[0]->Click();
    Headless()->Answer(IDOK, Form1->zVorlagenPfad + "Vorlage_Blatt.rtf");
    knopf->OnClick(m->Items[0]);
    EXPECT_TRUE(Headless()->ScriptDone());
  }
}

TEST_F(TemplatesTest, TheDeviceOfARackPositionIsShownOrFilledIntoItsDataSheet) {
  Dokument("Vorlage_Gerätedaten.rtf", "Stammdaten <G_NAM> <G_INV>");
  Zeigen("PC-A");
  TButton* b = Form1->Geraete->Details->frm1_btn3_GeraZuord;
  b->Hint = "Drucker-1";
  b->Tag = 0;
  Headless()->ChoosePopup("&Stammdaten...");
  b->Click();
  EXPECT_EQ(Arbeit("frm1_rtf3_Anzeige")->Lines->Strings[0], "Stammdaten Drucker-1 4711");
  EXPECT_EQ(b->Tag, 0);
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "PC-A");
  Headless()->ChoosePopup("Gerät& anzeigen...");
  b->Click();
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "Drucker-1");
  // While the popup is open a call that does not come from its items does nothing.
  b->Tag = 1;
  b->Click();
  EXPECT_EQ(Headless()->Popups.size(), 2u);
  b->Hint = "";
  b->Tag = 0;
  Headless()->Answer(IDOK, "Kein Gerätename ermittelt!? Funktion nicht möglich.");
  b->Click();
  EXPECT_TRUE(Headless()->ScriptDone());
}

TEST_F(TemplatesTest, CompleteInformationListsEverySectionAndOverwritesItsFile) {
  Zeigen("Switch-1");
  Form1->Geraete->frm1_grd4_Auftrag->Cells[0][0] = "|Name|Status|";
  Form1->Geraete->Details->frm1_MenuGeraet_InfoKClick(nullptr);
  const String datei = Form1->zTempPfad + "GerätedatenKomplett.rtf";
  ASSERT_TRUE(FileExists(datei));
  std::vector<String> zeilen;
  for (const auto& p : richtext::ReadRtf(LoadFileData(datei), richtext::CharFormat())) zeilen.push_back(p.PlainText());
  auto stelle = [&](const String& z) { return std::find(zeilen.begin(), zeilen.end(), z) - zeilen.begin(); };
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen[0], " Gerätedaten Komplett - Switch-1");
  const auto auftraege = stelle(" Aufträge:");
  // The orders grid with only its title row contributes that row; the empty sections keep their
  // headings.
  EXPECT_EQ(zeilen.at(auftraege + 1), " |Name|Status|;" + String(19, ';'));
  EXPECT_EQ(zeilen.at(auftraege + 2), "  ");  // the next section's spacer
  for (const char* h : {" Bemerkungen:", " Zubehör:", " Zuständig:", " Historie:"})
    EXPECT_LT(stelle(h), static_cast<long>(zeilen.size())) << h;
  EXPECT_EQ(zeilen.at(stelle(" Stammdaten:") + 1),
            " Switch-1;Switch;4711-S;" + String(6, ';') + "00:11:aa:bb:cc:dd" + String(52, ';'));
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv.back(), datei);

  // The next run, for another device, replaces the file.
  Zeigen("PC-A");
  Form1->Geraete->Details->frm1_MenuGeraet_InfoKClick(nullptr);
  const String neu = LoadFileData(datei);
  EXPECT_EQ(neu.find("Switch-1"), String::npos);
  EXPECT_NE(neu.find("Bemerkung A"), String::npos);
  EXPECT_NE(neu.find("Zeile 2"), String::npos);
}

TEST_F(TemplatesTest, RangeFunctionsNeedTheirRightAndOpenTheDialogWithTheFunction) {
  Form19 = new TForm19(nullptr);
  PatchOeffnerEintragen();  // the main window opens the dialog through the opener table
  int gezeigt = -1;
  Headless()->SetModalDriver("Form19", [&](TCustomForm* d) {
    EXPECT_EQ(d, Form19);
    EXPECT_EQ(d->Tag, 1);
    gezeigt = static_cast<int>(Form19->frm19_grpFunktion->Tag);
    d->ModalResult = mrCancel;
  });
  Form1->zAktBenutzer = "|Gast||0" + String(22, '1') + "0" + String(20, '1') + "||";
  Headless()->Answer(IDOK, "Benutzerrechte");
  dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuBearbeitenG_BerLoeschen1"))->Click();
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(gezeigt, -1);
  Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
  dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuBearbeitenG_BerLoeschen1"))->Click();
  EXPECT_EQ(gezeigt, 7);
  dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuBearbeitenG_BerAnhaengen1"))->Click();
  EXPECT_EQ(gezeigt, 0);
  delete Form19;
  Form19 = nullptr;
  Headless()->Answer(IDOK, "Benutzen Sie die Funktion Exportieren");
  Form1->Geraete->Details->frm1_MenuDatei_DruckenClick(nullptr);
  EXPECT_EQ(Headless()->LastBox().Caption, "Information Drucken");
}

}  // namespace
