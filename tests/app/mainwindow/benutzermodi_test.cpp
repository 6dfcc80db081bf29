// Debug mode, user switch and observer mode of the main window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/foundation/clienten.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/anmeldung.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class UserModesTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("usermodes_test");
    Form1->zKonfigPfad = dir.string() + "/";
    Form1->zKundeIni = dir.string() + "/kunde.ini";  // as the start sets it: a program end writes it
    Form4 = new TForm4(nullptr);
  }
  void TearDown() override {
    delete Form4;
    Form4 = nullptr;
    FoundationTest::TearDown();
  }
  // Line 1 of this workstation's client file.
  String ClientZeile() {
    TStringList l;
    l.LoadFromFile(Form1->zKonfigPfad + "Client_" + Clienten(0) + ".dat");
    return l.Strings[0];
  }
};

TEST_F(UserModesTest, DebugSwitchWarnsOnlyWhenTheUserSwitchesItOn) {
  // A dialog control and main window controls that other parts create are found by name.
  TForm dialog(nullptr);
  dialog.Name = "Form2";
  auto* knopf = new TButton(&dialog);
  knopf->Name = "frm2_btnAuftragZubehoer";
  knopf->Parent = &dialog;
  auto* panel = dynamic_cast<TPanel*>(Form1->FindComponent("frm1_panDBank"));
  if (!panel) {
    panel = new TPanel(Form1);
    panel->Name = "frm1_panDBank";
    panel->Parent = Form1;
  }
  panel->Height = 200;
  auto* schrank = dynamic_cast<TStringGrid*>(Form1->FindComponent("frm1_grd3_Schrank"));
  ASSERT_NE(schrank, nullptr);
  schrank->Parent = Form1;
  schrank->ColCount = 15;

  H()->FailOnUnexpectedBox = true;
  H()->Answer(IDOK, "Im Debugmodus können viele Meldungen erscheinen.\rDiese müssen immer bestätigt werden.");
  Form1->frm1_MenuZusatz_Debug->Click();
  EXPECT_TRUE(Form1->oDebug);
  EXPECT_TRUE(Form1->frm1_MenuZusatz_Debug->Checked);
  EXPECT_TRUE(Form1->frm1_lbDBDaten->Visible);
  EXPECT_TRUE(knopf->Visible);
  EXPECT_EQ(schrank->ColWidths[11], 150);
  EXPECT_EQ(panel->Height, 200);

  Form1->Caption = "AK: trace";
  Form1->frm1_MenuZusatz_Debug->Click();  // off: no message
  EXPECT_FALSE(Form1->oDebug);
  EXPECT_FALSE(Form1->frm1_MenuZusatz_Debug->Checked);
  EXPECT_FALSE(Form1->frm1_lbDBDaten->Visible);
  EXPECT_FALSE(Form1->frm1_lbMandanten->Visible);
  EXPECT_FALSE(knopf->Visible);
  EXPECT_EQ(schrank->ColWidths[11], 0);
  EXPECT_EQ(panel->Height, 27);
  EXPECT_EQ(Form1->Caption(), "Velorin 6");

  // Any other Tag (the start sequence uses 1) switches silently and is reset.
  Form1->frm1_MenuZusatz_Debug->Tag = 1;
  Form1->frm1_MenuZusatz_DebugClick(nullptr);
  EXPECT_TRUE(Form1->oDebug);
  EXPECT_EQ(Form1->frm1_MenuZusatz_Debug->Tag, 0);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(UserModesTest, ObserverModeFollowsTheTagOfItsButton) {
  Form1->zAktBenutzer = "|Anna||" + String(45, '0') + "1|||";  // right 46
  ASSERT_EQ(Form1->frm1_symBeobachter->Tag, 1);

  Form1->frm1_symBeobachter->Click();
  EXPECT_EQ(Form1->frm1_symBeobachter->Tag, 0);  // 0 = observer mode on
  EXPECT_TRUE(Form1->frm1_MenuBearbeiten_Beobachter->Checked);
  EXPECT_TRUE(Form1->frm1_lblBeModus->Visible);
  EXPECT_TRUE(Form1->frm1_lblM2_Beobachter->Visible);
  EXPECT_EQ(Form1->frm1_lblM2_Beobachter->Height, 40);
  EXPECT_NE(ClientZeile().find("|-1|"), String::npos);

  // A click on a marker switches it off again.
  Form1->frm1_lblBeModus->Click();
  EXPECT_EQ(Form1->frm1_symBeobachter->Tag, 1);
  EXPECT_FALSE(Form1->frm1_MenuBearbeiten_Beobachter->Checked);
  EXPECT_FALSE(Form1->frm1_lblBeModus->Visible);
  EXPECT_EQ(ClientZeile().find("|-1|"), String::npos);

  // Without right 46 the user is told and nothing changes; the start sequence (no sender) skips
  // the check.
  Form1->zAktBenutzer = "|Bernd||0|||";
  H()->Answer(IDOK, "46  Beobachtermodus umschalten");
  Form1->frm1_MenuBearbeiten_Beobachter->Click();
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Form1->frm1_symBeobachter->Tag, 1);
  Form1->frm1_symBeobachterClick(nullptr);
  EXPECT_EQ(Form1->frm1_symBeobachter->Tag, 0);
}

TEST_F(UserModesTest, CancelledUserSwitchEndsTheProgram) {
  Form1->frm1_slBenutzer->Add("|Anna|test1234|1|||");
  bool geraet = false;
  TLabel* label = Form1->Geraete->frm1_lblGeraet;
  label->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int, int) { geraet = b == mbRight; };

  H()->SetModalDriver("TForm4", [](TCustomForm* f) {
    auto* d = static_cast<TForm4*>(f);
    Headless()->Type(d->frm4_edName, "Anna");
    Headless()->Type(d->frm4_edPasswort1, "test1234");
    Headless()->Click(d->frm4_btnOK);
  });
  Form1->frm1_MenuZusatz_Schutz->Click();
  EXPECT_EQ(Form1->iAktBenutzer, 0);
  EXPECT_TRUE(geraet);  // the current device is shown again under the new user

  geraet = false;
  H()->SetModalDriver("TForm4", [](TCustomForm* f) { Headless()->CloseBox(f); });
  Form1->frm1_MenuZusatz_Schutz->Click();
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 98);
  EXPECT_FALSE(geraet);
}

TEST_F(UserModesTest, ThreadTimerStopsItselfAtItsTick) {
  Form1->frm1_tmrThreadC->Enabled = true;
  EXPECT_EQ(Form1->frm1_tmrThreadC->Interval, 30000u);
  H()->AdvanceClock(30000);
  EXPECT_FALSE(Form1->frm1_tmrThreadC->Enabled);
}

}  // namespace
