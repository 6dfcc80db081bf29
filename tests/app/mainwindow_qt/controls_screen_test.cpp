// Controls of the main window on screen that run another part's command or show state: the start
// panel's program title, the current tenant above the tenant pages, the rack pane's export and
// structure images, the rack data page's exports and debug label, the picture pages' file labels,
// the device tab's structure image, the security option images of the orders and accessories,
// the responsibility panel, the help entry of the lock popup and the debug field count. Each is
// clicked as a user clicks it; the window is grabbed into <build>/screens/ for a person to look at.
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "app/foundation/pipe.h"
#include "app/mainwindow/geraetereiter/geraetereiter.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class ControlsOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("controls_screen", true);
    BoxenSchliessen();
    StartBeendet();
    // The screen's size (the start placed the window at its least size, without settings).
    Form1->SetBounds(0, 0, 1280, 800);
    // A user with every right, the temporary folder of the test.
    Form1->zAktBenutzer = "|Kunde||0" + String(98, '1') + "||";
    Form1->zTempPfad = dir_.string() + "/Temp/";
    std::filesystem::create_directories(dir_ / "Temp");
    W(Form1)->activateWindow();
    (void)QTest::qWaitForWindowActive(W(Form1), 2000);
    Settle();
    // The layout at the window's size on screen, as the start sequence's last resize gives it.
    Form1->FormResize(Form1);
    Settle();
  }
  // A click on the control's widget as a user gives it; the control must be on screen.
  void Klick(const TControl* c) {
    QWidget* w = W(c);
    ASSERT_NE(w, nullptr) << c->Name();
    ASSERT_TRUE(w->isVisible()) << c->Name();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    Settle();
  }
  template <class T>
  T* E(const char* name) {
    auto* t = dynamic_cast<T*>(Form1->FindComponent(name));  // the test's own look-up
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  // Whether a box the timer closed by now says `teil` (it counts as read).
  bool Gezeigt(const char* teil) {
    Settle();
    return texte.Lesen(teil);
  }
  // H of the window's resize handler (at least 700).
  int H_() const { return std::max(static_cast<int>(Form1->ClientHeight) + 50, 700); }
};

TEST_F(ControlsOnScreen, StartPanelTitleAndCurrentTenant) {
  // The start panel shows the program title above its caption and the step.
  auto* titel = E<TPanel>("frm1_panInfoProg");
  ASSERT_TRUE(titel);
  EXPECT_EQ(titel->Caption(), "Velorin 6");
  EXPECT_EQ(titel->Parent, Form1->frm1_panInfoTafel);
  Form1->frm1_panInfoTafel->Caption = "Programmstart - Bitte warten...  ";
  Form1->frm1_lblInfoText->Caption = "Lade INI Werte...";
  Form1->frm1_panInfoTafel->Visible = true;
  Form1->frm1_panInfoTafel->BringToFront();
  Settle();
  Shot(Form1, "controls_startpanel");
  Form1->frm1_panInfoTafel->Visible = false;

  // The current tenant above the tenant pages: the connect handler's caption; a click opens the
  // help of the tenant list (its topics file is missing here, which the help says).
  Form1->frm1_tabAuswahl->ActivePageIndex = 1;
  Settle();
  auto* mandant = E<TLabel>("frm1_lblMandant");
  ASSERT_TRUE(mandant);
  EXPECT_EQ(String(mandant->Caption()).substr(0, 8), "Mandant:");
  Settle();
  Klick(mandant);
  EXPECT_TRUE(Gezeigt("Themendatei")) << texte;
  Shot(Form1, "controls_mandant");
  vcl::input::PressKey(Form1, VK_ESCAPE);
  vcl::input::CloseBox(Form1);
  Settle();
}

TEST_F(ControlsOnScreen, RackPaneImagesDataExportsAndFileLabels) {
  SchrankReiter& s = *Form1->Schrankreiter;
  Form1->frm1_tabAuswahl->ActivePageIndex = 3;
  Form1->frm1_tabS_Schrank->ActivePageIndex = 1;
  s.frm1_lblSchrank->Caption = "R42";
  TStringGrid* daten = s.frm1_grdS2_Schrank;
  daten->Cells[0][0] = "|Bezeichnung|Höheneinheiten|Standort|";
  daten->Cells[1][0] = "|R42|42|Keller|";
  daten->Cells[0][1] = "Bezeichnung";
  daten->Cells[1][1] = "R42";
  daten->Cells[0][2] = "Standort";
  daten->Cells[1][2] = "Keller";
  Settle();
  // The icon row of the pane, right of the current rack and left of the options image.
  const int L2 = Form1->frm1_panS_Left->Width;
  struct Bild {
    TImage* bild;
    int links;
  };
  for (const Bild& b :
       {Bild{s.frm1_imgS1_Export, L2 - 106}, Bild{s.frm1_imgS1_HTML, L2 - 81}, Bild{s.frm1_imgS_Struktur, L2 - 58}}) {
    EXPECT_EQ(b.bild->Left, b.links) << b.bild->Name();
    EXPECT_EQ(b.bild->Parent, Form1->frm1_panS_Left);
  }
  const String txt = Form1->zTempPfad + "Export.txt", html = Form1->zTempPfad + "Export.html";
  // "Exportieren...": the rack data as shown, into the text export.
  Klick(s.frm1_imgS1_Export);
  ASSERT_TRUE(FileExists(txt)) << texte;
  EXPECT_NE(LoadFileData(txt).find("Keller"), String::npos);
  EXPECT_TRUE(Gezeigt("Das angegebene Exportprogramm kann nicht gefunden werden!?")) << texte;  // none set here
  // "HTML Dokument erstellen...": the rack data as an HTML document titled with the rack.
  Klick(s.frm1_imgS1_HTML);
  ASSERT_TRUE(FileExists(html)) << texte;
  EXPECT_NE(LoadFileData(html).find("R42"), String::npos);
  // The structure overview: the help menu's document (missing here, which the help says).
  Settle();
  Klick(s.frm1_imgS_Struktur);
  EXPECT_TRUE(Gezeigt("Grafische_Strukturuebersicht_KX6.pdf")) << texte;
  Shot(Form1, "controls_schrankdaten");

  // The page's function popup reaches the two exports through their hidden images.
  std::filesystem::remove(txt.c_str());
  std::filesystem::remove(html.c_str());
  EXPECT_FALSE(s.frm1_imgS2_Export->Visible());
  s.frm1_imgS2_Export->OnClick(s.frm1_imgS2_Export);
  s.frm1_imgS2_HTML->OnClick(s.frm1_imgS2_HTML);
  EXPECT_TRUE(FileExists(txt));
  EXPECT_TRUE(FileExists(html));
  EXPECT_TRUE(Gezeigt("Das angegebene Exportprogramm kann nicht gefunden werden!?")) << texte;

  // Debug mode shows the rack data label and the device tab's field count; off hides them again.
  auto* lblDaten = s.frm1_lblS2_Daten;
  auto* feldAnz = E<TLabel>("frm1_lblFeldAnz");
  ASSERT_TRUE(feldAnz);
  EXPECT_FALSE(lblDaten->Visible());
  Form1->frm1_MenuZusatz_DebugClick(nullptr);
  EXPECT_TRUE(Gezeigt("Im Debugmodus können viele Meldungen erscheinen.")) << texte;
  EXPECT_TRUE(lblDaten->Visible());
  EXPECT_TRUE(feldAnz->Visible());
  EXPECT_EQ(feldAnz->Top, H_() - 290);
  Form1->frm1_MenuZusatz_DebugClick(nullptr);
  Settle();
  EXPECT_FALSE(lblDaten->Visible());
  EXPECT_FALSE(feldAnz->Visible());
  Settle();

  // The picture pages: "Grafikdatei: " before the file label, on its row.
  struct Seite {
    int reiter, seite;
    const char* titel;
    const char* datei;
    int abstand;
  };
  for (const Seite& p :
       {Seite{3, 2, "frm1_lblTabS3_2", "frm1_lblTabS3_5", 205}, Seite{3, 3, "frm1_lblTabS4_2", "frm1_lblTabS4_5", 205},
        Seite{3, 4, "frm1_lblTabS6_2", "frm1_lblTabS6_5", 205}, Seite{2, 1, "frm1_lblTab2_2", "frm1_lblTab2_5", 230},
        Seite{2, 2, "frm1_lblTab9_2", "frm1_lblTab9_5", 230}, Seite{1, 3, "frm1_lblTabM4_2", "frm1_lblTabM4_5", 335}}) {
    auto* titel = E<TLabel>(p.titel);
    auto* datei = E<TLabel>(p.datei);
    ASSERT_TRUE(titel && datei);
    EXPECT_EQ(titel->Caption(), "Grafikdatei: ") << p.titel;
    EXPECT_EQ(titel->Top, H_() - p.abstand) << p.titel;
    EXPECT_EQ(titel->Top, datei->Top) << p.titel;
    EXPECT_LE(titel->Left + titel->Width, datei->Left) << p.titel;
  }
  Form1->frm1_tabS_Schrank->ActivePageIndex = 2;
  Settle();
  Shot(Form1, "controls_standortplan");
  vcl::input::PressKey(Form1, VK_ESCAPE);
  vcl::input::CloseBox(Form1);
  Settle();
}

TEST_F(ControlsOnScreen, DeviceTabImagesPanelAndLockHelp) {
  Form1->frm1_tabAuswahl->ActivePageIndex = 2;
  Form1->frm1_tabG_Geraete->ActivePageIndex = 4;
  Settle();
  // The structure overview of the device tab.
  auto* struktur = E<TImage>("frm1_imgG_Struktur");
  ASSERT_TRUE(struktur);
  Settle();
  Klick(struktur);
  EXPECT_TRUE(Gezeigt("Grafische_Strukturuebersicht_KX6.pdf")) << texte;

  // The security options from the orders and the accessories: the options command for its
  // security section (the configuration dialog is no part of this test).
  auto* allgemein = E<TMenuItem>("frm1_MenuKonfig_OptAllgemein");
  ASSERT_TRUE(allgemein);
  for (const auto& [seite, name] : {std::pair{4, "frm1_img4_OptSich"}, std::pair{7, "frm1_img7_OptSich"}}) {
    Form1->frm1_tabG_Geraete->ActivePageIndex = seite;
    Settle();
    allgemein->Tag = 0;
    Klick(E<TImage>(name));
    EXPECT_EQ(allgemein->Tag, 4) << name;
    if (seite == 4) Shot(Form1, "controls_auftraege");
  }
  Settle();

  // The responsibility text lies on its panel, which the resize handler sizes.
  Form1->frm1_tabG_Geraete->ActivePageIndex = 6;
  Settle();
  auto* panel = E<TPanel>("frm1_pan6_Zustaendig");
  ASSERT_TRUE(panel);
  EXPECT_EQ(Form1->Geraete->frm1_rtf6_Zustaendig->Parent, panel);
  EXPECT_EQ(panel->Height, H_() - 261);
  EXPECT_EQ(panel->Width, Form1->frm1_panG_Right->Width - 80);
  EXPECT_EQ(Form1->Geraete->frm1_rtf6_Zustaendig->Width, panel->Width);
  Form1->Geraete->frm1_rtf6_Zustaendig->Lines->Text = "Ansprechpartner: Frau Berger, Tel. 2210";
  Settle();
  Shot(Form1, "controls_zustaendig");

  // The lock popup's last entry opens the help on device protection.
  TPopupMenu* schutz = Form1->Geraete->frm1_popSchutz;
  ASSERT_TRUE(schutz);
  TMenuItem* hilfe = schutz->Items->Items[schutz->Items->Count - 1];
  EXPECT_EQ(hilfe->Name(), "frm1_MenuGeraet_SchutzHilfe");
  EXPECT_EQ(hilfe->Caption(), "Hilfe...");
  Settle();
  hilfe->Click();
  EXPECT_TRUE(Gezeigt("Themendatei")) << texte;
  vcl::input::PressKey(Form1, VK_ESCAPE);
  vcl::input::CloseBox(Form1);
  Settle();
}

}  // namespace
