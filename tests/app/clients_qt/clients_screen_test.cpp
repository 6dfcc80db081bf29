// The client tool and the help-desk order list on screen (Qt backend): their pages, buttons and
// images clicked, Escape and the close box. Screenshots go to <build>/screens/ for a person to
// look at.
#include <QFontMetrics>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/network/clients/cliententool.h"
#include "app/network/clients/quarvo.h"
#include "app/network/netzoeffner.h"
#include "platform/qt/text.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Missing parent folders are made first, because an output stream creates a file but no folder.
// Binary mode keeps each \r\n of the records as written.
void Ablegen(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Gives both tests the main window and a folder of their own, with all program paths pointing
// below dir_, so that files put there with Ablegen are the ones the forms read.
class ClientsOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("clients_screen");
    NetzOeffnerEintragen();
    const String d = dir_.string() + "/";
    // The folder paths end in a slash because file names are appended to them directly. kunde.ini
    // and hd/quarvo name files and have none.
    Form1->zKundeIni = d + "kunde.ini";
    Form1->zKonfigPfad = d + "konf/";
    Form1->zProgPfad = d + "prog/";
    Form1->zUpdatePfad = d + "upd/";
    Form1->zUserPfad = d + "user/";
    Form1->zAktBenutzer = "|admin|x|1|";
    Form1->zQZizoVezu = d + "hd/quarvo";
    BoxenSchliessen();
  }
};

TEST_F(ClientsOnScreen, ClientTool) {
  // clang-format off
  Ablegen(dir_ / "konf/Client_pc1.dat", "|PC1|anna|01.03.2013, 08:00:00|1.01.1703|0|C:\\Velorin\\|C:\\Velorin\\Update\\|\r\n");
  Ablegen(dir_ / "konf/Client_pc2.dat", "|PC2|bert|01.03.2013, 09:30:00|1.01.1703|0|D:\\Prog\\|D:\\Prog\\Update\\|\r\n");
  Ablegen(dir_ / "upd/netz.dll", "x");
  Ablegen(dir_ / "upd/hilfe.pdf", "x");
  // clang-format on
  std::filesystem::create_directories(dir_ / "user/anna/Velorin_6/Update");
  // The folder names below user/ are the user names of the two client records. An update for a
  // user goes into the Velorin_6/Update folder there.
  std::filesystem::create_directories(dir_ / "user/bert/Velorin_6/Update");
  FormAnlegen(Form16);
  Form16->Tag = 1;
  Form16->frm16_tabReiter->Tag = 0;
  Form16->Show();
  // The grid may fill only after Show, so the test waits up to 10 seconds. Two client files and
  // one further row make 3.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form16->frm16_grd1_Client->RowCount >= 3; }, 10000));
  Settle();
  EXPECT_EQ(Form16->frm16_grd1_Client->RowCount, 3) << texte;
  vcl::input::Click(Form16->frm16_btn1_Aktuell);
  // Clicked twice, so that the box ends in the state it began with.
  vcl::input::Click(Form16->frm16_chk1_AutoCheck);
  vcl::input::Click(Form16->frm16_chk1_AutoCheck);
  Settle();
  EXPECT_FALSE(Shot(Form16, "cliententool_user").isNull());

  Form16->frm16_tabReiter->ActivePageIndex = 1;
  vcl::input::Click(Form16->frm16_img2_Aktuell);
  vcl::input::Click(Form16->frm16_img2_AktuellU);
  Settle();
  // Two users, anna and bert, and two waiting files, netz.dll and hilfe.pdf.
  EXPECT_EQ(Form16->frm16_flb2_User->Items->Count, 2);
  EXPECT_EQ(Form16->frm16_flb2_Update->Items->Count, 2);
  // Enabled by hand, since a disabled button takes no click.
  Form16->frm16_btn2_Updaten->Enabled = true;
  vcl::input::Click(Form16->frm16_btn2_Updaten);
  Settle();
  EXPECT_TRUE(texte.Lesen("Die Updates werden jeweils nach einem Neustart der Software")) << texte;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "user/anna/Velorin_6/Update/netz.dll"));
  EXPECT_FALSE(Shot(Form16, "cliententool_update").isNull());
  // The time of the last update under the file list is whole, beside the user folder.
  {
    TLabel* l = Form16->frm16_lbl2_Akt1;
    const QFontMetrics fm(W(l)->font());
    // Measures the room the caption needs at the label's width; the height of 1000 leaves space
    // for wrapped lines. With word wrap, a text too long for one line shows as too much height,
    // for example two lines in a label one line high; without it, as too much width.
    const QRect noetig =
        fm.boundingRect(QRect(0, 0, l->Width, 1000), l->WordWrap ? Qt::TextWordWrap : 0, vcl::qt::ToQt(l->Caption));
    EXPECT_LE(noetig.width(), l->Width);
    EXPECT_LE(noetig.height(), l->Height);
    EXPECT_LE(l->Left + l->Width, Form16->frm16_lbl2_1->Left);
  }
  EXPECT_TRUE(vcl::input::PressKey(Form16->frm16_btnBeenden, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(Form16->Visible());
  EXPECT_TRUE(Form1->Enabled);

  // The same form object is shown again, so closing must only hide it; the close box is then tried
  // as the second way out.
  Form16->Show();
  Settle();
  vcl::input::CloseBox(Form16);
  Settle();
  EXPECT_FALSE(Form16->Visible());
}

TEST_F(ClientsOnScreen, HelpDeskOrders) {
  Ablegen(dir_ / "hd/quarvo", "#!/bin/sh\n");
  // Cuts the six letters of "quarvo" from the path: ".../hd/quarvo" becomes ".../hd/", and the
  // order folder goes below it.
  ForceDirectories(Form1->zQZizoVezu.substr(0, Form1->zQZizoVezu.size() - 6) + "kunde/aufträge");
  WriteFileData(dir_.string() + "/hd/kunde/aufträge/aufträge.dat",
                "|2013-0001|Drucker druckt nicht|01.03.2013 08:12|Offen|1|Maier|Hotline|Halle 1|PC-Büro|||Telefon|"
                "0,5|anna|Hardware|02.03.2013|4711|\r\n"
                "|2013-0002|Netzwerkdose defekt|01.03.2013 09:40|In Arbeit|2|Huber|Mail|Keller|Dose 12|||Mail|1|"
                "bert|Netz||4712|\r\n"
                "|2013-0003|Monitor flackert|02.03.2013 10:05|Wartet|3|Maier|Hotline|Büro 3|PC-Lager|||Telefon|0|"
                "carl|Hardware||4713|\r\n"
                "|2013-0004|Software installieren|03.03.2013 14:20|Geparkt|3|Huber|Portal|Büro 4|PC-Büro|||Portal|2|"
                "dora|Software||4714|\r\n"
                "|2013-0005|Alter Auftrag|01.02.2013 11:00|Erledigt|1|Maier|Hotline|Halle 1|PC-Büro|||Telefon|1|"
                "anna|Hardware||4715|\r\n");
  // Orders 0001, 0004 and 0005 name this device, yet the list opens with orders of other devices
  // too.
  Form1->Geraete->frm1_lblGeraet->Caption = "PC-Büro";
  FormAnlegen(Form31);
  Form31->Tag = 1;
  Form31->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form31->frm31_grdListe->RowCount >= 5; }, 10000));
  Settle();
  // Of the five orders, 0005 is the only one marked Erledigt and is left out: four orders and one
  // further row make 5, while the label counts the orders alone.
  EXPECT_EQ(Form31->frm31_grdListe->RowCount, 5);
  EXPECT_EQ(Form31->frm31_lblAnz->Caption(), "Anzahl: 4");
  EXPECT_FALSE(Shot(Form31, "quarvo_auftraege").isNull());

  vcl::input::Click(Form31->frm31_imgInfo);  // the helper closes the information box
  Settle();
  EXPECT_NE(texte.find("AuftragsNr."), std::string::npos);
  vcl::input::Click(Form31->frm31_btnBereich);
  vcl::input::Click(Form31->frm31_imgOptionen);
  Settle();
  EXPECT_TRUE(Form31->frm31_chkOpts->Visible());
  EXPECT_FALSE(Shot(Form31, "quarvo_optionen").isNull());
  vcl::input::Click(Form31->frm31_imgOptionen);
  vcl::input::Click(Form31->frm31_btnAktuell);
  Settle();
  // Escape is sent to the search field, so the form must close even while the key goes to an input
  // control.
  EXPECT_TRUE(vcl::input::PressKey(Form31->frm31_edSuche, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(Form31->Visible());
  Form31->Show();
  Settle();
  vcl::input::CloseBox(Form31);
  Settle();
  EXPECT_FALSE(Form31->Visible());
  EXPECT_TRUE(Form1->Enabled);
}

}  // namespace
