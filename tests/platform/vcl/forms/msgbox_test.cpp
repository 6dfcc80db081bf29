// Message boxes, message dialogs, input boxes and dialogs answered from the script.
#include <unistd.h>

#include <gtest/gtest-spi.h>

#include "headless_fixture.h"
#include "support/ohne_root.h"

namespace {

class MessageBoxTest : public HeadlessTest {};

TEST_F(MessageBoxTest, RecordsWhatTheBoxShowsAndAnswersFromTheScript) {
  H()->Answer(IDYES, "wirklich löschen");
  int r = Application->MessageBox("Soll der Schrank\rwirklich löschen werden?", "Sicherheitsabfrage",
                                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_EQ(r, IDYES);
  const vcl::RecordedBox& b = H()->LastBox();
  EXPECT_EQ(b.Caption, "Sicherheitsabfrage");
  EXPECT_EQ(b.Icon, vcl::BoxIcon::Question);
  EXPECT_EQ(b.Buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(b.DefaultButton, IDNO);
  EXPECT_EQ(b.Answer, IDYES);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(MessageBoxTest, UnscriptedBoxesGiveTheirDefaultButton) {
  struct Case {
    int flags;
    int expected;
    vcl::BoxIcon icon;
  };
  const Case cases[] = {
      {MB_OK, IDOK, vcl::BoxIcon::None},
      {MB_OKCANCEL | MB_ICONWARNING, IDOK, vcl::BoxIcon::Warning},
      {MB_YESNO | MB_DEFBUTTON2 | MB_ICONSTOP, IDNO, vcl::BoxIcon::Error},
      {MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONINFORMATION, IDCANCEL, vcl::BoxIcon::Information},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2 | MB_ICONEXCLAMATION, IDRETRY, vcl::BoxIcon::Warning},
      {MB_RETRYCANCEL | MB_ICONASTERISK, IDRETRY, vcl::BoxIcon::Information},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Application->MessageBox("Text", "Titel", c.flags), c.expected) << c.flags;
    EXPECT_EQ(H()->LastBox().Icon, c.icon) << c.flags;
  }
}

TEST_F(MessageBoxTest, AConfiguredDefaultAnswerIsGivenWhereTheBoxOffersIt) {
  H()->DefaultBoxAnswer = IDYES;
  EXPECT_EQ(Application->MessageBox("x", "y", MB_YESNO | MB_DEFBUTTON2), IDYES);
  EXPECT_EQ(Application->MessageBox("x", "y", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
  EXPECT_EQ(H()->Boxes.size(), 2u);
  EXPECT_TRUE(H()->Boxes.Read("x"));
}

TEST_F(MessageBoxTest, ScriptViolationsFailTheTest) {
  H()->FailOnUnexpectedBox = true;
  EXPECT_THROW(Application->MessageBox("x", "y", MB_OK), vcl::EHeadlessScript);
  H()->Answer(IDCANCEL);  // not a button of MB_YESNO
  EXPECT_THROW(Application->MessageBox("x", "y", MB_YESNO), vcl::EHeadlessScript);
  H()->AnswerClose();  // MB_YESNO cannot be closed
  EXPECT_THROW(Application->MessageBox("x", "y", MB_YESNO), vcl::EHeadlessScript);
  H()->Answer(IDOK, "Fehler");
  EXPECT_THROW(Application->MessageBox("Fertig", "Info", MB_OK), vcl::EHeadlessScript);
  H()->AnswerClose();
  EXPECT_EQ(Application->MessageBox("x", "y", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(H()->Boxes.size(), 5u);
  EXPECT_TRUE(H()->Boxes.Read("x"));
}

TEST_F(MessageBoxTest, MessageDlgCaptionsButtonsAndResults) {
  H()->Answer(mrNo);
  EXPECT_EQ(MessageDlg("Speichern?", mtConfirmation, mbYesNoCancel, 0), mrNo);
  const vcl::RecordedBox& b = H()->LastBox();
  EXPECT_EQ(b.Kind, vcl::BoxKind::MessageDlg);
  EXPECT_EQ(b.Caption, "Bestätigen");
  EXPECT_EQ(b.Buttons, (std::vector<int>{mrYes, mrNo, mrCancel}));
  EXPECT_EQ(b.DefaultButton, mrYes);
  H()->AnswerClose();  // closing a dialog counts as Cancel
  EXPECT_EQ(MessageDlg("Weiter?", mtWarning, mbYesNo, 0), mrCancel);
  EXPECT_EQ(H()->LastBox().Caption, "Warnung");
  EXPECT_EQ(MessageDlg("Fehler", mtError, TMsgDlgButtons{mbOK}, 0), mrOk);
  EXPECT_EQ(H()->LastBox().Caption, "Fehler");
}

TEST_F(MessageBoxTest, ShowMessageUsesTheTitleAndNoIcon) {
  Application->Title = "Velorin 6";
  ShowMessage("Fertig.");
  EXPECT_EQ(H()->LastBox().Kind, vcl::BoxKind::ShowMessage);
  EXPECT_EQ(H()->LastBox().Caption, "Velorin 6");
  EXPECT_EQ(H()->LastBox().Icon, vcl::BoxIcon::None);
  H()->Answer(IDNO);
  EXPECT_EQ(MessageBox(NULL, "Ohne Fenster?", "Frage", MB_YESNO), IDNO);  // owner-less Windows call
  EXPECT_EQ(H()->LastBox().Caption, "Frage");
}

TEST_F(MessageBoxTest, InputBoxCancelReturnsTheDefaultInputQueryKeepsTheValue) {
  H()->CancelInput("Name");
  EXPECT_EQ(InputBox("Neu", "Name des Schranks:", "S1"), "S1");
  H()->AnswerInput("Rack 7");
  EXPECT_EQ(InputBox("Neu", "Name des Schranks:", "S1"), "Rack 7");
  String v = "alt";
  H()->CancelInput();
  EXPECT_FALSE(InputQuery("Vorlage", "Name:", v));
  EXPECT_EQ(v, "alt");
  H()->AnswerInput("neu");
  EXPECT_TRUE(InputQuery("Vorlage", "Name:", v));
  EXPECT_EQ(v, "neu");
  ASSERT_EQ(H()->Inputs.size(), 4u);
  EXPECT_EQ(H()->Inputs[0].Default, "S1");
}

TEST_F(MessageBoxTest, HandlerGuardAndExceptionBox) {
  Application->Title = "Velorin 6";
  RunGuarded("TForm1::FormShow()", [] { throw EConvertError("'abc' ist kein gültiger Integerwert"); });
  EXPECT_EQ(H()->LastBox().Caption, "TForm1::FormShow()");
  EXPECT_EQ(H()->LastBox().Text, "'abc' ist kein gültiger Integerwert");

  try {
    throw std::runtime_error("foreign");
  } catch (...) {
    Application->HandleException(nullptr);
  }
  EXPECT_EQ(H()->LastBox().Kind, vcl::BoxKind::Exception);
  EXPECT_EQ(H()->LastBox().Text, "");
  EXPECT_EQ(H()->LastBox().Caption, "Velorin 6");

  String seen;
  Application->OnException = [&](TObject*, Exception* E) { seen = E->Message; };
  try {
    throw Exception("eigene Behandlung");
  } catch (...) {
    Application->HandleException(nullptr);
  }
  Application->OnException = nullptr;
  EXPECT_EQ(seen, "eigene Behandlung");

  // A script failure is never swallowed by a guard.
  H()->FailOnUnexpectedBox = true;
  EXPECT_THROW(RunGuarded("TForm1::x()", [] { Application->MessageBox("?", "", MB_OK); }), vcl::EHeadlessScript);
}

// A box is expected when a script answer that names its text answered it, when the test read it by
// its text (one element, or Read()) or when it failed the script (FailOnUnexpectedBox); counting or
// walking the list reads nothing. The others, also those that Reset() or clear() dropped unread and
// the exception box of a click, are named by Unseen() and fail the test at its end, with the place
// that let them pass where there is one.
TEST_F(MessageBoxTest, BoxesNeitherScriptedNorReadAreUnexpected) {
  auto unerwartet = [this] {
    std::vector<String> t;
    for (const vcl::RecordedBox& b : H()->Boxes.Unseen()) t.push_back(b.Text);
    return t;
  };
  H()->Answer(IDOK, "geplant");
  Application->MessageBox("geplant", "y", MB_OK);
  Application->MessageBox("eins", "y", MB_OK);
  Application->MessageBox("zwei", "y", MB_OK);
  EXPECT_EQ(unerwartet(), (std::vector<String>{"eins", "zwei"}));
  EXPECT_EQ(H()->LastBox().Text, "zwei");
  EXPECT_EQ(unerwartet(), std::vector<String>{"eins"});
  // Counting, asking for none and walking the list read nothing.
  EXPECT_EQ(H()->Boxes.Recorded(), 3u);
  EXPECT_EQ(H()->Boxes.size(), 3u);
  EXPECT_FALSE(H()->Boxes.empty());
  for (const vcl::RecordedBox& b : H()->Boxes) EXPECT_FALSE(b.Text.empty());
  EXPECT_EQ(unerwartet(), std::vector<String>{"eins"});
  EXPECT_EQ(H()->Boxes[1].Text, "eins");
  EXPECT_TRUE(unerwartet().empty());
  // An answer without a text accepts any box, which then still has to be read.
  H()->Answer(IDOK);
  Application->MessageBox("irgendeine", "y", MB_OK);
  ASSERT_EQ(H()->Boxes.Unseen().size(), 1u);
  EXPECT_NE(H()->Boxes.Unseen()[0].Where.find("answered without a text at "), std::string::npos);
  EXPECT_TRUE(H()->Boxes.Read("irgendeine"));
  // Looking for a text reads the boxes that hold it, and only those.
  Application->MessageBox("drei a", "y", MB_OK);
  Application->MessageBox("vier", "y", MB_OK);
  Application->MessageBox("drei b", "y", MB_OK);
  EXPECT_TRUE(H()->Boxes.Read("drei"));
  EXPECT_FALSE(H()->Boxes.Read("fehlt"));
  EXPECT_EQ(unerwartet(), std::vector<String>{"vier"});
  EXPECT_TRUE(H()->Boxes.Read("vier"));
  H()->FailOnUnexpectedBox = true;
  EXPECT_THROW(Application->MessageBox("gemeldet", "y", MB_OK), vcl::EHeadlessScript);
  EXPECT_TRUE(unerwartet().empty());
  H()->FailOnUnexpectedBox = false;

  TForm form(nullptr);
  auto* knopf = new TButton(&form);
  knopf->Parent = &form;
  knopf->OnClick = [](TObject*) { throw Exception("im Klick"); };
  form.Show();
  H()->Click(knopf);
  Application->MessageBox("drei", "y", MB_OK);
  H()->Reset();
  EXPECT_EQ(unerwartet(), (std::vector<String>{"im Klick.", "drei"}));
  // clear() empties the list but keeps what nobody read, naming where it was dropped.
  Application->MessageBox("gelesen", "y", MB_OK);
  Application->MessageBox("verworfen", "y", MB_OK);
  EXPECT_TRUE(H()->Boxes.Read("gelesen"));
  H()->Boxes.clear();
  EXPECT_EQ(H()->Boxes.size(), 0u);
  EXPECT_EQ(unerwartet(), (std::vector<String>{"im Klick.", "drei", "verworfen"}));
  EXPECT_NE(H()->Boxes.Unseen().back().Where.find("dropped by clear() at "), std::string::npos);
  H()->Boxes.Forget();
  EXPECT_TRUE(unerwartet().empty());
}

// A case run in a forked child (as another user) fails on a box it left unread: its parent never
// sees the child's boxes.
TEST_F(MessageBoxTest, AForkedCaseFailsOnABoxItLeftUnread) {
  if (::geteuid() != 0) GTEST_SKIP() << "the case forks only as root";
  EXPECT_NONFATAL_FAILURE(testsupport::AlsNutzer({}, [] { Application->MessageBox("im Kind", "y", MB_OK); }),
                          "the case run as user nobody failed");
  testsupport::AlsNutzer({}, [] {
    Application->MessageBox("gelesen im Kind", "y", MB_OK);
    EXPECT_TRUE(Headless()->Boxes.Read("gelesen im Kind"));
  });
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(MessageBoxTest, FileColourFontAndFolderDialogsAnswerFromTheScript) {
  TForm owner(nullptr);
  auto* open = new TOpenPictureDialog(&owner);
  open->InitialDir = "Kunde\\Bilder";
  H()->AnswerFile("/daten/plan.jpg");
  ASSERT_TRUE(open->Execute());
  EXPECT_EQ(open->FileName, "/daten/plan.jpg");
  EXPECT_EQ(H()->Dialogs.back().ClassName, "TOpenPictureDialog");
  EXPECT_EQ(H()->Dialogs.back().InitialDir, "Kunde\\Bilder");
  EXPECT_FALSE(open->Execute());  // unscripted: cancelled

  auto* colour = new TColorDialog(&owner);
  H()->AnswerColor(clMoneyGreen);
  ASSERT_TRUE(colour->Execute());
  EXPECT_EQ(colour->Color, clMoneyGreen);
  H()->AnswerFile("x.txt");  // wrong kind of answer
  EXPECT_THROW(colour->Execute(), vcl::EHeadlessScript);

  auto* font = new TFontDialog(&owner);
  H()->AnswerFont("Courier New", 10);
  ASSERT_TRUE(font->Execute());
  EXPECT_EQ(font->Font->Name, "Courier New");
  EXPECT_EQ(font->Font->Size(), 10);

  String dir = "/home";
  H()->AnswerFolder("/daten/export/");
  EXPECT_TRUE(SelectDirectory("Ordner wählen", "\\", dir));
  EXPECT_EQ(dir, "/daten/export/");
  H()->CancelDialog();
  EXPECT_FALSE(SelectDirectory("Ordner wählen", "\\", dir));
  EXPECT_EQ(dir, "/daten/export/");
}

}  // namespace
