// Start page panels: customer and path information, the log book, the update notice and the
// customer logo.
#include <filesystem>

#include "app/foundation/clienten.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/richedit.h"
#include "tests/app/foundation/foundation_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

namespace fs = std::filesystem;

// Program folder, temp folder and kunde.ini all lie in one test folder, so files written by the
// handlers can be checked directly under dir.
class StartPageTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("startpage_test");
    // Joining with an empty name adds the trailing separator, which is needed because file names
    // are appended to these paths as plain text.
    Form1->zProgPfad = (dir / "").string();
    Form1->zTempPfad = (dir / "").string();
    Form1->zKundeIni = (dir / "kunde.ini").string();
    SetComputerNameProvider([] { return String("WS-07"); });
  }
  void TearDown() override {
    // The provider outlives the test, so it is reset here; otherwise later tests would still see
    // "WS-07".
    SetComputerNameProvider(nullptr);
    FoundationTest::TearDown();
  }
  String Line(TRichEdit* e, int i) { return e->Lines->Strings[i]; }
  // Writes a real bitmap, 20 pixels wide, so a test can tell from the picture width that this file
  // was loaded.
  String Bmp(const char* name) {
    TBitmap b;
    b.SetSize(20, 10);
    String path = (dir / name).string();
    b.SaveToFile(path);
    return path;
  }
  void Rights(bool withLogo) {
    // 99 flags, with positions 67 and 68 (counted from 0) deciding on the logo. The comma below
    // puts both assignments under the one if. In the user record the flags are field 3 and the
    // last login is field 5.
    String r = "0" + String(98, '1');
    if (!withLogo) r[67] = '0', r[68] = '0';
    Form1->zAktBenutzer = "|Kunde||" + r + "||16.12.2026 09:05:07|";
  }
};

TEST_F(StartPageTest, CustomerInformationWithoutUpdateDate) {
  // The spaces around the name are deliberate: the panel has to show it trimmed.
  Form1->zAktBenutzer = "|  Meier  ||1||01.12.2026 08:00|";
  Form1->zVersionen = "|1.01.1703|1.00.0610|";
  // The panel's hint carries the time for "Online seit"; the handler reads it from there.
  Form1->frm1_rtfInfoKunde->Hint = "16.12.2026 09:00";
  // The middle button only refills the panel; the left button, used further down, also saves the
  // text and opens it.
  Form1->frm1_rtfInfoKundeMouseDown(Form1->frm1_rtfInfoKunde, mbMiddle, {}, 0, 0);
  TRichEdit* e = Form1->frm1_rtfInfoKunde;
  ASSERT_EQ(e->Lines->Count, 7);
  EXPECT_EQ(Line(e, 0), "");
  EXPECT_EQ(Line(e, 1), "Aktueller Benutzer\t: Meier");
  EXPECT_EQ(Line(e, 2), "Letzter Login\t: 01.12.2026 08:00");
  EXPECT_EQ(Line(e, 3), "Online seit\t: 16.12.2026 09:00");
  EXPECT_EQ(Line(e, 4), "Aktueller PC\t: ws-07");
  EXPECT_EQ(Line(e, 5), "Aktuelle Version\t: 1.01.1703");
  EXPECT_EQ(Line(e, 6), "Letztes Update\t: unbekannt");
  EXPECT_EQ(Form1->frm1_txt_Hilfe->Caption(), "unbekannt");
  EXPECT_EQ(Form1->frm1_lblPCName->Caption(), "ws-07");

  TIniFile(Form1->zKundeIni).WriteString("Kunde", "UpdateDate", "01.11.2026");
  Form1->frm1_rtfInfoKundeMouseDown(e, mbMiddle, {}, 0, 0);
  EXPECT_EQ(Line(e, 6), "Letztes Update\t: 01.11.2026");
  EXPECT_EQ(Form1->frm1_txt_Hilfe->Caption(), "01.11.2026");

  Form1->frm1_rtfInfoKundeMouseDown(e, mbLeft, {}, 0, 0);
  EXPECT_TRUE(fs::exists(dir / "Aktuelle_Kundeninformationen.rtf"));
  // The saved file is shown in the document program.
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_TRUE(std::string(launcher->Calls.back().Argv.back()).ends_with("Aktuelle_Kundeninformationen.rtf"));
}

TEST_F(StartPageTest, PathInformationAndLogBook) {
  Form1->zKundePfad = "C:\\V6\\Kunde\\";
  Form1->zDBTreiber = "MySQL";
  Form1->zDBName = "velorin_6";
  Form1->zDBHost = "db01";
  Form1->zMandant = "velorin_6";
  TRichEdit* e = Form1->frm1_rtfInfoPfade;
  Form1->frm1_rtfInfoPfadeMouseDown(e, mbMiddle, {}, 0, 0);
  ASSERT_EQ(e->Lines->Count, 14);
  EXPECT_EQ(Line(e, 1), "Programm\t: " + Form1->zProgPfad);
  EXPECT_EQ(Line(e, 2), "Kunde\t: C:\\V6\\Kunde\\");
  EXPECT_EQ(Line(e, 10), "");
  EXPECT_EQ(Line(e, 11), "Datenbank \t: MySQL");
  EXPECT_EQ(Line(e, 13), "Host Adresse\t: db01");
  EXPECT_EQ(Form1->frm1_lblMdtInfo->Caption(), "Mandant: velorin_6");
  // Only the leading empty line goes without a bullet; every line has one tab stop at 85.
  for (int i = 0; i < e->Lines->Count; ++i) {
    // Paragraph describes the paragraph at the selection, so the caret has to move to the line
    // before its format is read.
    e->SelStart = e->LineIndex(i);
    EXPECT_EQ(e->Paragraph->Numbering, i == 0 ? nsNone : nsBullet) << i;
    EXPECT_EQ(e->Paragraph->FirstIndent, 10) << i;
    ASSERT_EQ(e->Paragraph->TabCount, 1) << i;
    EXPECT_EQ(e->Paragraph->Tab[0], 85) << i;
  }
  Form1->frm1_rtfInfoPfadeMouseDown(e, mbLeft, {}, 0, 0);
  EXPECT_TRUE(fs::exists(dir / "Aktuelle_Pfadinformationen.rtf"));

  // Unlike the other two panels, the log is not rebuilt by the click: the entry stays and only the
  // tab stops are set.
  Form1->frm1_rtfInfoLog->Lines->Add("Eintrag");
  Form1->frm1_rtfInfoLogMouseDown(Form1->frm1_rtfInfoLog, mbMiddle, {}, 0, 0);
  EXPECT_EQ(Form1->frm1_rtfInfoLog->Lines->Count, 1);
  EXPECT_EQ(Form1->frm1_rtfInfoLog->Paragraph->TabCount, 2);
}

TEST_F(StartPageTest, UpdateNoticeAsksForAtMost24Entries) {
  String liste = "|";
  // 30 entries against a limit of 24: the question has to follow directly after Datei24, and
  // Datei25 must not appear.
  for (int i = 1; i <= 30; ++i) liste += "Datei" + std::to_string(i) + ".exe\t 1.0 / 1.1|";
  Form1->frm1_panUpdate->Hint = liste;
  H()->Answer(IDNO, "Es sind Updates verfügbar:");
  Form1->frm1_panUpdateClick(nullptr);
  const String text = H()->LastBox().Text;
  EXPECT_NE(text.find("Datei24.exe\t 1.0 / 1.1\r\rWollen Sie diese Updates jetzt downloaden?"), String::npos);
  EXPECT_EQ(text.find("Datei25"), String::npos);
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitsabfrage");
  // Declined: the list is dropped and the notice hidden.
  EXPECT_EQ(Form1->frm1_panUpdate->Hint(), "");
  EXPECT_FALSE(Form1->frm1_panUpdate->Visible);

  // The empty field ends the list, so c.exe is not offered.
  Form1->frm1_panUpdate->Hint = "|a.exe|b.exe||c.exe|";
  H()->Answer(IDYES, "Es sind Updates verfügbar:");
  Form1->frm1_panUpdateClick(nullptr);
  EXPECT_EQ(H()->LastBox().Text,
            "Es sind Updates verfügbar:\r\ra.exe\rb.exe\r\rWollen Sie diese Updates jetzt downloaden?");
  // The refusal above had hidden the notice, so this click with entries has shown it again.
  EXPECT_TRUE(Form1->frm1_panUpdate->Visible);

  // Tag 1 (the start sequence) only shows or hides the notice.
  const size_t boxes = H()->Boxes.size();
  // A lone pipe is a list without entries. The notice is visible at this point, so hiding it is a
  // real change, and the tag goes back to 0 so that the next click asks again.
  Form1->frm1_panUpdate->Hint = "|";
  Form1->frm1_panUpdate->Tag = 1;
  Form1->frm1_panUpdateClick(nullptr);
  EXPECT_FALSE(Form1->frm1_panUpdate->Visible);
  EXPECT_EQ(Form1->frm1_panUpdate->Tag, 0);
  EXPECT_EQ(H()->Boxes.size(), boxes);
}

TEST_F(StartPageTest, NewLogoCanBeChosenWhenTheCurrentOneIsMissing) {
  Rights(true);
  // This file is never written, which is what makes the current logo a missing one.
  Form1->zKundenlogo = (dir / "weg.bmp").string();
  const String neu = Bmp("neu.bmp");
  H()->FailOnUnexpectedBox = true;
  H()->AnswerFile(neu);
  Form1->frm1_imgLogoClick(nullptr);
  EXPECT_EQ(Form1->zKundenlogo, neu);
  EXPECT_TRUE(Form1->frm1_imgLogo->Visible);
  EXPECT_TRUE(Form1->frm1_panLogo->Visible);  // the logo's area shows with it
  EXPECT_EQ(Form1->frm1_imgLogo->Picture->Width, 20);
  ASSERT_FALSE(H()->Dialogs.empty());
  EXPECT_EQ(H()->Dialogs.back().Title, "Kundenlogo auswählen (114x38 Pixel)");
  EXPECT_EQ(H()->Dialogs.back().Filter, "Bitmap (BMP)|*.bmp|Gif (GIF)|*.gif");
  EXPECT_EQ(H()->Dialogs.back().FileName, "weg.bmp");
  EXPECT_EQ(Screen->Cursor, crDefault);

  // No new one chosen (dialog cancelled, or the right missing): the missing logo is hidden.
  for (bool recht : {true, false}) {
    Rights(recht);
    Form1->zKundenlogo = (dir / "weg.bmp").string();
    Form1->frm1_imgLogo->Visible = true;
    if (recht)
      H()->CancelDialog();
    else
      H()->Answer(IDOK, "Ihre Benutzerrechte");
    Form1->frm1_imgLogoClick(nullptr);
    EXPECT_EQ(Form1->zKundenlogo, "ausgeblendet") << recht;
    EXPECT_FALSE(Form1->frm1_imgLogo->Visible) << recht;
    EXPECT_FALSE(Form1->frm1_panLogo->Visible) << recht;
  }
}

TEST_F(StartPageTest, LogoChoiceNeedsTheRightAndACancelKeepsTheLogo) {
  // This logo exists, unlike the one in the test above, so a refusal or a cancel must leave it in
  // place.
  const String alt = Bmp("alt.bmp");
  Form1->zKundenlogo = alt;
  Rights(false);
  H()->Answer(IDOK, "Ihre Benutzerrechte sind nicht ausreichend für");  // the refusal of the right check
  Form1->frm1_imgLogoClick(nullptr);
  EXPECT_EQ(Form1->zKundenlogo, alt);
  EXPECT_TRUE(H()->Dialogs.empty());

  Rights(true);
  H()->CancelDialog();
  Form1->frm1_imgLogoClick(nullptr);
  EXPECT_EQ(Form1->zKundenlogo, alt);
  // One dialog after two clicks: the refused click opened none.
  EXPECT_EQ(H()->Dialogs.size(), 1u);
}

TEST_F(StartPageTest, MissingLogoIsHiddenByTheStartAndDeleteLoadsTheDefault) {
  Rights(true);
  Form1->zKundenlogo = (dir / "weg.bmp").string();
  // Tag 99 hides a missing logo without offering a new one, even though the user has the right to
  // choose.
  Form1->frm1_imgLogo->Tag = 99;
  Form1->frm1_imgLogoClick(nullptr);
  EXPECT_EQ(Form1->zKundenlogo, "ausgeblendet");
  EXPECT_FALSE(Form1->frm1_imgLogo->Visible);
  EXPECT_FALSE(Form1->frm1_panLogo->Visible);  // no empty area beside the help row

  // "Löschen" needs an existing current logo; it then loads Kundenlogo.bmp of the program folder,
  // and a missing default file ends in the handler's error box.
  Form1->zKundenlogo = Bmp("eigen.bmp");
  Form1->frm1_imgLogo->Tag = 2;
  H()->Answer(IDOK, "TForm1::frm1_imgLogoClick()");
  Form1->frm1_imgLogoClick(nullptr);
  // The path already points to the default file although loading it failed, and the cursor is
  // restored on this error path too.
  EXPECT_EQ(Form1->zKundenlogo, Form1->zProgPfad + "Kundenlogo.bmp");
  EXPECT_EQ(H()->LastBox().Caption, "TForm1::frm1_imgLogoClick()");
  EXPECT_EQ(Screen->Cursor, crDefault);

  // Tag 3 hides a logo whose file does exist; the bitmap is written just below for that reason.
  Form1->frm1_imgLogo->Tag = 3;
  Form1->zKundenlogo = Bmp("Kundenlogo.bmp");
  Form1->frm1_imgLogoClick(nullptr);
  EXPECT_EQ(Form1->zKundenlogo, "ausgeblendet");
}

}  // namespace
