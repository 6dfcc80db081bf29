// The local computer list and the network resource list on screen (Qt backend, no database, a
// fake neighbourhood): the refresh with matched devices, the options, a search, the scan with its
// question, the legend, Escape and the close box. Screenshots go to <build>/screens/.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "app/mainwindow/hauptfenster.h"
#include "app/network/lokalepc/lokalepc.h"
#include "app/network/netzressourcen/netzressourcen.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"
#include "support/netz_fake.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class NetzlistenOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("netzlisten_screen");
    launcher_ = LauncherSetzen<netztest::AusgabeLauncher>();
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->zTempPfad = dir_.string() + "/";
    netz_ = netztest::NetzFakeSetzen();
    netztest::Buero(netz_);
    const char* namen[] = {"SERVER1", "PC-01", "BUERO-PC", "LAGER-PC", "DRUCKSRV"};
    const char* kommentare[] = {"Dateiserver", "Empfang", "Buchhaltung", "", "Druckdienste"};
    for (int i = 0; i < 5; ++i) {
      net::ServerEntry e;
      e.Name = namen[i];
      e.Comment = kommentare[i];
      netz_->Server.Entries.push_back(e);
    }
    netz_->Server.Entries[0].Type = 0x8;
    netz_->Adressen = {{"SERVER1", {"192.0.2.1"}},
                       {"PC-01", {"192.0.2.10", "192.0.2.11"}},
                       {"BUERO-PC", {"192.0.2.20"}},
                       {"DRUCKSRV", {"192.0.2.30"}}};
    launcher_->Ausgabe["PC-01"] = "MAC Address = 00-1A-2B-3C-4D-5E\n";
    launcher_->Ausgabe["BUERO-PC"] = "MAC Address = 52-54-00-12-34-56\n";
    TStringGrid* g = Form1->frm1_grd1_GListe;
    g->RowCount = 4;
    const char* geraete[][3] = {
        {"Server1", "SRV (Server)", "192.0.2.1"}, {"PC-Empfang", "PC (PC)", "192.0.2.10"}, {"Buero-PC", "PC (PC)", ""}};
    for (int r = 0; r < 3; ++r) {
      String rec = "|" + String(geraete[r][0]) + "|" + geraete[r][1] + "|";
      for (int f = 3; f < 12; ++f) rec += "|";
      g->Cells[0][r + 1] = rec + geraete[r][2] + "|";
    }
    FormAnlegen(Form18);
    FormAnlegen(Form29);
    Form1->LayoutsAnwenden();
    BoxenSchliessen();
  }
  void TearDown() override {
    screentest::AppScreenTest::TearDown();
    net::SetBrowser(nullptr);
    SetResolver(nullptr);
  }
  // The scan's question is answered with Yes (the test expects it), every other box is closed.
  bool Antworten(QWidget* modal) override {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && texte.Lesen("Scanvorgang nun starten"))
      for (QAbstractButton* k : box->buttons())
        if (k->text() == "Ja") {
          k->click();
          return true;
        }
    return false;
  }
  // The network functions popup of "&Weitere...": its place noted and grabbed for a person to
  // look at, then closed without a choice.
  bool Popup(QWidget* p) override {
    popupPunkt_ = p->pos();
    ++popups_;
    p->grab().save(QStringLiteral(VELORIN_BUILD_DIR "/screens/netzlisten_popup.png"));
    p->close();
    return true;
  }
  template <class F, class B>
  void Oeffnen(F* f, B fertig) {
    f->Tag = 1;
    f->Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fertig(); }, 10000));
    Settle();
  }
  netztest::FakeNetz* netz_ = nullptr;
  netztest::AusgabeLauncher* launcher_ = nullptr;
  QPoint popupPunkt_;
  int popups_ = 0;
};

TEST_F(NetzlistenOnScreen, LocalComputerList) {
  TForm18* d = Form18;
  Oeffnen(d, [&] { return d->frm18_lbl1->Caption() == "Einträge (5)"; });
  ASSERT_EQ(d->frm18_lbl1->Caption(), "Einträge (5)");
  EXPECT_FALSE(Form1->Enabled);
  d->frm18_grdTabelle->Row = 2;
  Settle();
  Shot(d, "lokalepc_liste");
  vcl::input::Click(d->frm18_imgOptionen);
  Settle();
  EXPECT_TRUE(d->frm18_chkOpts->Visible());
  Shot(d, "lokalepc_optionen");
  vcl::input::Click(d->frm18_imgOptionen);
  vcl::input::Click(d->frm18_edSuche);
  Settle();
  EXPECT_EQ(d->frm18_btnSuchen->Caption(), "Suchen");
  vcl::input::Click(d->frm18_btnPing);
  Settle();
  EXPECT_NE(texte.find("Starte Ping auf 192.0.2.10"), std::string::npos) << texte;
  d->SetBounds(10, 10, 900, 640);
  Settle();
  EXPECT_EQ(d->frm18_btnBeenden->Left, d->ClientWidth + 10 - 105);
  Shot(d, "lokalepc_gross");
  EXPECT_TRUE(vcl::input::PressKey(d->frm18_grdTabelle, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Lokale_PCs.txt"));
  Oeffnen(d, [&] { return d->frm18_lbl1->Caption() == "Einträge (5)"; });
  vcl::input::CloseBox(d);
  Settle();
  EXPECT_FALSE(d->Visible());
}

TEST_F(NetzlistenOnScreen, NetworkResourceList) {
  TForm29* d = Form29;
  Oeffnen(d, [&] { return d->frm29_lblInfo->Caption() == "Scanliste (7 von 9):"; });
  ASSERT_EQ(d->frm29_lblInfo->Caption(), "Scanliste (7 von 9):");
  d->frm29_grdTabelle->Row = 3;
  Settle();
  Shot(d, "zarazuderud_liste");
  vcl::input::Click(d->frm29_lblLegende[1]);
  Settle();
  EXPECT_FALSE(d->E.Arten.oDomaene);
  Shot(d, "zarazuderud_optionen");
  vcl::input::Click(d->frm29_imgOptionen);
  vcl::input::Click(d->frm29_btnScannen);
  Settle();
  EXPECT_EQ(d->frm29_lblInfo->Caption(), "Scanliste (6 von 9):");
  vcl::input::Click(d->frm29_btnNetzMenue);
  Settle();
  EXPECT_EQ(d->frm29_lblTCP->Caption(), "192.0.2.10");  // the new list marks its first row
  // The popup opens at the window's place plus the button's, beside the button.
  ASSERT_EQ(popups_, 1);
  EXPECT_EQ(popupPunkt_, QPoint(d->Left + d->frm29_btnNetzMenue->Left + 5, d->Top + d->frm29_btnNetzMenue->Top + 5));
  EXPECT_TRUE(vcl::input::PressKey(d->frm29_grdTabelle, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(Form1->Enabled);
  Oeffnen(d, [&] { return d->frm29_lblInfo->Caption() == "Scanliste (6 von 9):"; });
  vcl::input::CloseBox(d);
  Settle();
  EXPECT_FALSE(d->Visible());
}

}  // namespace
