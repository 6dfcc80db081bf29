// The topology dialog on the tenant: the rack list by filter and site plan, the marked rack, the
// related racks, "&Topologie erstellen" with its picture file, the mouse on the picture, the
// settings [Topologie].
#include <gtest/gtest.h>

#include <filesystem>

#include "app/network/network_fixture.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/input.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace netztest;

namespace {

TEST_F(NetzTest, RackListByFilterSitePlanAndMarking) {
  Form1->Geraete->frm1_cb3_Schrank->Items->Add("R2");
  Form1->Geraete->frm1_cb3_Schrank->ItemIndex = 0;
  Oeffnen();
  EXPECT_EQ(Liste(D->frm24_clb1_Schrank),
            (std::vector<String>{"Schränke:", "A-R1", "Lager-Nord", "R1", "R2", "R3", "R42", "XR1"}));
  EXPECT_EQ(Angehakt().size(), 7u);
  EXPECT_EQ(D->frm24_lbl1_Anzahl->Caption(), "Schränke: 7");
  EXPECT_EQ(Liste(D->frm24_cb1_Standort), (std::vector<String>{"[alle Standortpläne]", "halle1.bmp", "lage.bmp"}));
  EXPECT_EQ(D->frm24_cb1_Standort->Color, clLime);
  // The main window's rack is marked: its name, location and the rack data combo.
  EXPECT_EQ(D->frm24_ed1_Schrank->Text(), "R2");
  EXPECT_EQ(D->frm24_lbl3_Schrank->Caption(), "R2 (Dach)");
  EXPECT_EQ(D->frm24_cb3_Schrank->Text(), "R2");
  EXPECT_TRUE(D->frm24_btn1_Ermitteln->Enabled);
  EXPECT_TRUE(D->frm24_btnAnzeige->Enabled);

  const struct {
    const char* filter;
    const char* standort;  // "" = every site plan
    bool nurName;
    std::vector<String> racks;
  } faelle[] = {
      {"r1;lager", "", true, {"A-R1", "Lager-Nord", "R1", "XR1"}},
      {"R 42", "", true, {"A-R1", "Lager-Nord", "R1", "R2", "R3", "R42", "XR1"}},  // "r" and "42"
      {"LAGER", "", true, {"Lager-Nord"}},
      {"ost", "", true, {}},
      {"ost", "", false, {"XR1"}},  // only in the location
      {"", "halle1.bmp", true, {"R1", "R2"}},
      {"r1", "lage.bmp", true, {"XR1"}},  // R42 (c:\plaene\lage.bmp) is on that plan, its name has no r1
  };
  for (const auto& f : faelle) {
    D->Auswahl->Optionen.NurName = f.nurName;
    D->frm24_ed1_Filter->Text = f.filter;
    D->frm24_cb1_Standort->ItemIndex =
        D->frm24_cb1_Standort->Items->IndexOf(*f.standort ? f.standort : "[alle Standortpläne]");
    vcl::input::Click(D->frm24_btn1_Aktuell);
    std::vector<String> l = Liste(D->frm24_clb1_Schrank);
    l.erase(l.begin());
    EXPECT_EQ(l, f.racks) << f.filter << " " << f.standort;
    EXPECT_EQ(D->frm24_btnAnzeige->Enabled, !f.racks.empty()) << f.filter;
    EXPECT_EQ(String(D->frm24_cb1_Standort->Text()), *f.standort ? String(f.standort) : String("[alle Standortpläne]"));
  }
  EXPECT_EQ(D->frm24_cb1_Standort->Color, clRed);
  EXPECT_EQ(D->frm24_lbl1_Anzahl->Caption(), "Schränke: 1");
  // A single rack is listed and checked, not marked: the marked rack stays the one before.
  EXPECT_EQ(D->frm24_ed1_Schrank->Text(), "R2");
  // The rack of the main window is not listed: item 1 is marked.
  D->Auswahl->Optionen.NurName = true;
  D->frm24_ed1_Filter->Text = "r3;xr";
  vcl::input::Click(D->frm24_btn1_Aktuell);  // the site-plan choice still restricts: only XR1
  D->Auswahl->imgResetClick(nullptr);
  EXPECT_EQ(String(D->frm24_ed1_Filter->Text()), "");
  EXPECT_EQ(D->frm24_cb1_Standort->ItemIndex, 0);
  D->frm24_ed1_Filter->Text = "r3;xr";
  vcl::input::Click(D->frm24_btn1_Aktuell);
  EXPECT_EQ(Liste(D->frm24_clb1_Schrank), (std::vector<String>{"Schränke:", "R3", "XR1"}));
  EXPECT_EQ(D->frm24_ed1_Schrank->Text(), "R3");
  // A typed "," becomes ";".
  char k = ',';
  D->frm24_ed1_Filter->OnKeyPress(D->frm24_ed1_Filter, k);
  EXPECT_EQ(k, ';');
}

TEST_F(NetzTest, RelatedRacksOfTheMarkedRack) {
  Oeffnen();
  Markieren("R1");
  H()->Answer(IDNO, "Wollen Sie für den Schrank >R1< alle zugehörigen Schränke");
  vcl::input::Click(D->frm24_btn1_Ermitteln);
  EXPECT_EQ(Angehakt().size(), 7u);  // No: every check stays
  // The rack data tab shows another rack: the marked rack's own lines are followed all the same.
  D->frm24_grd3_Schrank->Cells[1][0] = R3();
  H()->Answer(IDYES, "R1");
  vcl::input::Click(D->frm24_btn1_Ermitteln);
  // The bare entry "Lager2" names no target rack field: it is not followed.
  EXPECT_EQ(Angehakt(), (std::vector<String>{"R1", "R2", "R3", "XR1"}));
  EXPECT_EQ(D->frm24_clb1_Schrank->Items->Count, 8);
  EXPECT_FALSE(D->frm24_pro1_Balken->Visible);
  // Narrowed to R1 alone: without SchrAdd the targets are not added; with it they are, at the end.
  D->frm24_ed1_Filter->Text = "\"R1\"";
  D->Auswahl->Optionen.NurName = true;
  vcl::input::Click(D->frm24_btn1_Aktuell);
  ASSERT_EQ(Liste(D->frm24_clb1_Schrank).size(), 4u);  // A-R1, R1, XR1
  Markieren("R1");
  D->Auswahl->Optionen.SchrAdd = false;
  D->frm24_btn1_Ermitteln->Tag = 1;  // no question
  vcl::input::Click(D->frm24_btn1_Ermitteln);
  EXPECT_EQ(Angehakt(), (std::vector<String>{"R1", "XR1"}));
  D->Auswahl->Optionen.SchrAdd = true;
  D->frm24_btn1_Ermitteln->Tag = 1;
  vcl::input::Click(D->frm24_btn1_Ermitteln);
  // The targets the list lacks are appended at its end.
  EXPECT_EQ(Liste(D->frm24_clb1_Schrank), (std::vector<String>{"Schränke:", "A-R1", "R1", "XR1", "R2", "R3"}));
  EXPECT_EQ(Angehakt(), (std::vector<String>{"R1", "XR1", "R2", "R3"}));
  // A rack without lines: only itself.
  Markieren("A-R1");
  D->frm24_btn1_Ermitteln->Tag = 1;
  vcl::input::Click(D->frm24_btn1_Ermitteln);
  EXPECT_EQ(Angehakt(), (std::vector<String>{"A-R1"}));
}

TEST_F(NetzTest, TopologyBuiltDrawnAndSaved) {
  Oeffnen();
  // The three selection messages leave everything as it was.
  AlleSetzen(D->frm24_clb1_Schrank, false);
  H()->Answer(IDOK, "Aktivieren Sie bitte mindestens einen Schrank in der Liste.");
  vcl::input::Click(D->frm24_btnAnzeige);
  EXPECT_EQ(D->frm24_tabReiter->ActivePageIndex, 0);
  Nur({"R1", "R2", "R3", "XR1"});
  D->frm24_chk1_Panel->Checked = false;
  D->frm24_chk1_PanelClick(nullptr);
  AlleSetzen(D->frm24_clb1_Panel, false);
  H()->Answer(IDOK, "Aktivieren Sie bitte mindestens einen Paneltyp.");
  D->frm24_btnAnzeigeClick(nullptr);
  D->frm24_clb1_Panel->Checked[4] = true;  // Ports only
  AlleSetzen(D->frm24_clb1_Leitung, false);
  H()->Answer(IDOK, "Aktivieren Sie bitte mindestens einen Leitungstyp.");
  D->frm24_btnAnzeigeClick(nullptr);
  EXPECT_EQ(D->frm24_slTopologie->Count, 0);
  AlleSetzen(D->frm24_clb1_Leitung, true);

  // The collection alone: the site plan's rebuild after it has its own tests (lageplan_test.cpp).
  D->GelaendeSchraenke = nullptr;
  D->frm24_btnAnzeigeClick(nullptr);
  ASSERT_EQ(D->frm24_slTopologie->Count, 4);
  EXPECT_EQ(D->frm24_clb1_Schrank->Hint, "|R1|R2|R3|XR1|");
  EXPECT_EQ(D->frm24_clb1_Panel->Hint, "|Ports|");
  EXPECT_EQ(D->frm24_tabReiter->ActivePageIndex, 1);
  EXPECT_EQ(D->frm24_slPlan->Strings[0], "|0|0|0|0|0|~~~");
  // R1's fibre panel is not a "Ports" panel; Lager2 is collected, the drawing leaves it out.
  EXPECT_EQ(DateiPipe(1, 11, D->frm24_slTopologie->Strings[0], ""),
            "R2->Port=>Backbone>>Nein*XR1->Port=> >>Ja*Lager2->Sonstige=>>>*");
  EXPECT_EQ(DateiPipe(1, 11, D->frm24_slVerbindungen->Strings[0], ""), "*R1*0 Port    #R2*0 Port    #XR1*");
  EXPECT_EQ(DateiPipe(1, 11, D->frm24_slTopologie->Strings[2], ""), "");  // R3 has only a fibre panel
  EXPECT_EQ(DateiPipe(1, 10, D->frm24_slTopologie->Strings[1], ""), "90");
  const String datei = Form1->zTempPfad + "2026-12-16  Topologie.bmp";
  EXPECT_TRUE(std::filesystem::exists(ToSystemPath(datei)));
  EXPECT_TRUE(SameText(D->frm24_lbl2_Grafik->Caption(), datei));  // the picture page shows it in lower case
  EXPECT_EQ(D->frm24_lbl2_1->Caption(), "Grafische Anzeige (4):");
  TBitmap b;
  b.LoadFromFile(datei);
  EXPECT_EQ(b.Width, 750);
  EXPECT_EQ(b.PixelFormat, pf8bit);
  EXPECT_GT(D->frm24_img2_Grafik->Picture->Width(), 0);
  EXPECT_TRUE(D->frm24_btnAnzeige->Enabled);
  EXPECT_TRUE(D->frm24_btn4_Aktuell->Enabled);
  // PanelIgno: the fibre line to R3 counts as well.
  D->frm24_chk1_Panel->Checked = true;
  D->frm24_chk1_PanelClick(nullptr);
  D->frm24_btnAnzeigeClick(nullptr);
  EXPECT_EQ(DateiPipe(1, 11, D->frm24_slVerbindungen->Strings[0], ""),
            "*R1*0 Port    #R2*0 Port    #XR1*1 LWL     #R3*");
}

TEST_F(NetzTest, MouseOnThePictureQuickInfoAndButtons) {
  std::filesystem::create_directories(dir / "Kunde" / "Grafiken");
  Form1->zGrafikPfad = (dir / "Kunde" / "Grafiken").string() + "/";
  BildSchreiben(dir / "Kunde" / "Grafiken" / "lage.bmp", 20, 20);
  Form1->zExtGrafik = "";
  Oeffnen();
  Nur({"R1", "R2", "R3", "XR1"});
  D->frm24_btnAnzeigeClick(nullptr);
  TImage* img = D->frm24_img2_Grafik;
  // Node 0 (R1) lies at the right: (718, 368) to (732, 382). Its edge is a hit.
  D->frm24_img2_GrafikMouseMove(img, TShiftState(), 718, 382);
  EXPECT_TRUE(D->frm24_pan2_ToolTip->Visible);
  EXPECT_EQ(D->frm24_lbl2_Balken->Tag, 0);
  EXPECT_EQ(D->frm24_rtf2_ToolTip->Hint, "R1");
  EXPECT_EQ(D->LetzterHover2, "Schrank: R1    Standort: Keller");
  const String text = D->frm24_rtf2_ToolTip->Lines->Text();
  EXPECT_NE(text.find("Schrank : R1"), String::npos);
  EXPECT_NE(text.find("1\tA (Ports_24)\t=> R2:B (Port)"), String::npos);
  EXPECT_EQ(D->frm24_pan2_ToolTip->Width, 400 + (D->frm24_pan2_ToolTip->Width - D->frm24_pan2_ToolTip->ClientWidth));
  EXPECT_LE(D->frm24_pan2_ToolTip->Left + 400, img->Width);
  // Inside the same circle nothing is rebuilt.
  D->frm24_rtf2_ToolTip->Lines->Add("unverändert");
  D->frm24_img2_GrafikMouseMove(img, TShiftState(), 725, 375);
  EXPECT_NE(String(D->frm24_rtf2_ToolTip->Lines->Text()).find("unverändert"), String::npos);

  // Left: the rack's data; right: the rack functions with the rack in place; middle: the plan.
  H()->Answer(IDOK, "Schrank  \t: R1\rStandort \t: Keller");
  D->frm24_img2_GrafikMouseDown(img, mbLeft, TShiftState(), 0, 0);
  String waehrend;
  D->frm24_ed1_Schrank->Text = "R3";
  D->frm24_img1_Schrank->OnClick = [&](TObject*) { waehrend = D->frm24_ed1_Schrank->Text(); };
  D->frm24_img2_GrafikMouseDown(img, mbRight, TShiftState(), 0, 0);
  EXPECT_EQ(waehrend, "R1");
  EXPECT_EQ(D->frm24_ed1_Schrank->Text(), "R3");
  H()->Answer(IDOK, "Standortplan: C:\\Pläne\\Halle1.BMP");
  D->frm24_img2_GrafikMouseDown(img, mbMiddle, TShiftState(), 0, 0);  // R1's plan is a Windows path
  EXPECT_TRUE(launcher->Calls.empty());
  // Zoom 200 %: the mouse at (2 x) the point of XR1 (node 3, top).
  D->frm24_cb2_Faktor->Text = "200";
  D->frm24_img2_GrafikMouseMove(img, TShiftState(), 2 * 370, 2 * 25);
  EXPECT_EQ(D->frm24_lbl2_Balken->Tag, 3);
  H()->Answer(IDOK, "Standortplan: " + Form1->zGrafikPfad + "lage.bmp");
  D->frm24_img2_GrafikMouseDown(img, mbMiddle, TShiftState(), 0, 0);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Form1->zGrafikPfad + "lage.bmp"}));
  // Scrolled down 10 % of the image's height: the same point is further up on the screen.
  D->frm24_cb2_Faktor->Text = "100";
  D->frm24_scr2_Vert->Max = 100;
  D->frm24_scr2_Vert->Position = 10;
  const int v = static_cast<int>(img->Height * 0.1);
  D->frm24_img2_GrafikMouseMove(img, TShiftState(), 375, 725 - v);
  EXPECT_EQ(D->frm24_lbl2_Balken->Tag, 1);
  EXPECT_EQ(D->frm24_rtf2_ToolTip->Hint, "R2");
  // The close symbol: outside every circle the panel closes; a click then asks for a circle.
  D->frm24_scr2_Vert->Position = 0;
  vcl::input::Click(D->frm24_img2_Beenden);
  EXPECT_FALSE(D->frm24_pan2_ToolTip->Visible);
  EXPECT_EQ(D->frm24_lbl2_Balken->Tag, -1);
  H()->Answer(IDOK, "Bitte klicken Sie auf einen Schrankkreis für weitere Funktionen.");
  D->frm24_img2_GrafikMouseDown(img, mbLeft, TShiftState(), 0, 0);
}

TEST_F(NetzTest, SettingsReadAndWritten) {
  Form1->oKoordinaten = false;
  Oeffnen();
  // A first opening without keys: at 10/10 with the minimum size, the client area snapped to the
  // layout's minimum.
  EXPECT_EQ(D->Left, 10);
  EXPECT_EQ(D->Top, 10);
  EXPECT_EQ(D->ClientWidth, 750);
  EXPECT_EQ(D->ClientHeight, 590);
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_TRUE(D->frm24_chk2_GrafikOpts->Checked[1]);   // optName
  EXPECT_FALSE(D->frm24_chk2_GrafikOpts->Checked[2]);  // optFarbe
  EXPECT_TRUE(D->frm24_chk1_SucheOpts->Checked[2]);    // NurName
  // A user's click on the option lists: the flags follow the check marks.
  D->frm24_chk2_GrafikOpts->Checked[4] = true;  // optPfeil
  D->frm24_chk2_GrafikOptsClickCheck(nullptr);
  EXPECT_TRUE(D->E.Anzeige.optPfeil);
  D->frm24_chk1_SucheOpts->Checked[1] = true;  // GrKlein
  D->Auswahl->chk1_SucheOptsClickCheck(nullptr);
  D->frm24_tabReiter->ActivePageIndex = 1;
  D->frm24_tabReiterChange(nullptr);
  EXPECT_EQ(String(D->frm24_stbStatus->Panels->Items[0]->Text()).substr(0, 3), " * ");
  EXPECT_FALSE(D->frm24_btnAnzeige->Enabled);
  D->Left = 33;
  D->Close();
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(D->Tag, 0);
  {
    TIniFile ini(Form1->zKundeIni);
    EXPECT_FALSE(ini.ValueExists("Topologie", "KoordX"));  // positions only with oKoordinaten
    EXPECT_TRUE(ini.ReadBool("Topologie", "optPfeil", false));
    EXPECT_TRUE(ini.ReadBool("Topologie", "GrKlein", false));
    EXPECT_TRUE(ini.ValueExists("Topologie", "ImgScroll"));
    EXPECT_EQ(ini.ReadInteger("Topologie", "PanelHöhe", 0), 20);
    ini.WriteInteger("Topologie", "KoordX", 99999);
    ini.WriteInteger("Topologie", "KoordB", 900);
    ini.WriteBool("Topologie", "OPTFARBE", true);  // keys compare without regard to case
  }
  Form1->oKoordinaten = true;
  Oeffnen();
  EXPECT_EQ(D->Left, 1);  // beyond the desktop
  EXPECT_EQ(D->Width, 900);
  EXPECT_TRUE(D->frm24_chk2_GrafikOpts->Checked[2]);
  EXPECT_TRUE(D->frm24_chk1_SucheOpts->Checked[1]);
  D->Close();
  EXPECT_EQ(TIniFile(Form1->zKundeIni).ReadInteger("Topologie", "KoordB", 0), 900);
}

}  // namespace
