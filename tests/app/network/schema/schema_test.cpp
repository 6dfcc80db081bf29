// The network component schema: kinds of panels, the collected components with and without the
// components that carry no lines, the picture's columns and its hit test; the dialog on the tenant
// (collection into table and picture, a click on a column marks its rack, settings [Schema]).
#include <gtest/gtest.h>

#include <filesystem>

#include "app/foundation/pipe.h"
#include "app/network/network_fixture.h"
#include "app/network/schema/schema.h"
#include "app/network/schema/schemadaten.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/graphics/bitmap.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace netztest;

namespace {

TEST(Schema, KindsOfPanelTypesAndTheirSymbols) {
  const struct {
    const char* typ;
    const char* art;
    int symbol;  // of the kind in lower case
  } faelle[] = {{"Switch_24", "Switch", 6},
                {"LWL_12", "LWL", 3},
                {"Port_CU_24", "Ports", 4},
                {"Ports_24", "Ports", 4},
                {"Aktive_Komponenten_2HE", "Aktive Komponente", 0},
                {"Hub_8", "Hub", 1},
                {"Router_4", "Router", 5},
                {"Leer_1", "Leer", 7},  // only an empty kind gets the "Leer" symbol
                {"Patch_Switch_8", "Patch_Switch", 6},
                {"[leer]", "", 2}};
  for (const auto& f : faelle) {
    EXPECT_EQ(schema::PanelArt(f.typ), f.art) << f.typ;
    EXPECT_EQ(schema::Symbolindex(AnsiLowerCase(f.art)), f.symbol) << f.typ;
  }
  EXPECT_EQ(schema::Arten(), (std::vector<String>{"Aktive_Komponenten", "Hub", "Leer", "LWL", "Ports", "Router",
                                                  "Switch", "Unbekannt"}));
}

TEST(Schema, ComponentsOfARackWithAndWithoutLines) {
  String s = schrank::NeuerSchrank("S1", 20);
  const char* const panels[] = {"|001|1|0|Switch_24|SW1||1,1,Port,-,R2,A,1,Port,<===>*|||255|",
                                "|002|1|0|Switch_24|SW2||||255|",  // no lines
                                "|003|1|0|switch_24|sw3||1,1,Port,-,R2,A,1*|||255|",
                                "|004|1|0|[leer]|Blende||x*|||255|",
                                "|005|2|0|Aktive_Komponenten_2HE|AK||1,1,Port,-,R2,A,1*|||255|",
                                "|006|1|0|LWL_12|F1||1,1,LWL,-,R3,F,1*|||255|"};
  for (int i = 0; i < 6; ++i) s = schrank::EintragSetzen(s, i + 1, panels[i]);
  auto namen = [](const std::vector<String>& e) {
    std::vector<String> out;
    for (const String& x : e) out.push_back(DateiPipe(1, 1, x, "!!") + ":" + DateiPipe(1, 7, x, "!!"));
    return out;
  };
  const struct {
    const char* arten;
    bool noLtg;
    std::vector<String> erwartet;
  } faelle[] = {
      {"|Switch|Aktive_Komponenten|", true, {"switch:SW1", "aktive komponente:AK"}},
      {"|Switch|Aktive_Komponenten|", false, {"switch:SW1", "switch:SW2", "aktive komponente:AK"}},
      {"|Switch|LWL|", true, {"switch:SW1", "lwl:F1"}},
      {"|Aktive Komponente|Hub|", true, {}},  // the list entry of active components is Aktive_Komponenten
  };
  for (const auto& f : faelle) EXPECT_EQ(namen(schema::Komponenten("S1", s, f.arten, f.noLtg)), f.erwartet) << f.arten;
  const std::vector<String> e = schema::Komponenten("S1", s, "|Switch|", true);
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e[0].substr(0, 22), "|switch|S1|001|1|0|Swi");

  // Of 250 panel entries only the first 199 count.
  String gross = schrank::NeuerSchrank("G", 250);
  std::vector<String> liste;
  for (int i = 1; i <= 250; ++i)
    gross = schrank::EintragSetzen(gross, i, "|" + IntToStr(i) + "|1|0|Hub_8|H" + IntToStr(i) + "||x*|||255|");
  EXPECT_EQ(schema::Komponenten("G", gross, "|Hub|", true).size(), 199u);
}

TEST(Schema, PictureColumnsGrowAndClicksFindThem) {
  std::vector<String> eintraege;
  for (int i = 0; i < 2; ++i) eintraege.push_back("|switch|R1|1|1|0|Switch_24|S" + IntToStr(i) + "|");
  for (int i = 0; i < 5; ++i) eintraege.push_back("|lwl|R3|1|1|0|LWL_12|L" + IntToStr(i) + "|");
  TBitmap rot;
  rot.SetSize(30, 30);
  rot.Canvas->Brush->Color = clRed;
  rot.Canvas->FillRect(TRect(0, 0, 30, 30));
  std::vector<TBitmap*> symbole(8, nullptr);
  symbole[3] = &rot;
  TBitmap bild;
  // R2 collected nothing: no column for it; the second column starts at 85, the picture is 170 wide.
  EXPECT_EQ(schema::BildZeichnen(&bild, eintraege, symbole, 120), (std::vector<String>{"R1", "R3"}));
  EXPECT_EQ(bild.Width, 170);
  // Five rows do not fit into 120 pixels: the picture grows to its longest column.
  EXPECT_EQ(bild.Height, 40 + 5 * 30 + 10);
  EXPECT_EQ(bild.Canvas->Pixels[85 + 5][40 + 5], clRed);
  EXPECT_EQ(bild.Canvas->Pixels[85 + 5][40 + 4 * 30 + 5], clRed);
  EXPECT_EQ(bild.Canvas->Pixels[10 + 5][40 + 5], clWhite);  // no symbol for switches here
  TBitmap leer;
  EXPECT_TRUE(schema::BildZeichnen(&leer, {}, symbole, 120).empty());
  EXPECT_EQ(leer.Height, 120);

  const struct {
    int X, zoom, h, spalte;
  } klicks[] = {{5, 100, 0, 0},  {84, 100, 0, 0},  {85, 100, 0, 1}, {100, 200, 0, 0},
                {100, 50, 0, 2}, {15, 100, 75, 1}, {0, 0, 0, 0}};
  for (const auto& k : klicks)
    EXPECT_EQ(schema::Spalte(k.X, k.zoom, k.h), k.spalte) << k.X << " " << k.zoom << " " << k.h;
}

class SchemaTest : public NetzTest {
 protected:
  void SetUp() override {
    NetzTest::SetUp();
    // The symbols of the installation in the graphics folder, but for the hub's.
    const std::filesystem::path daten = std::filesystem::path(VELORIN_FIXTURES) / ".." / ".." / "data";
    Form1->zGrafikPfad = Form1->zKundePfad + "Grafiken/";
    std::filesystem::create_directories(Form1->zGrafikPfad.c_str());
    for (const String& art : schema::Arten())
      if (art != "Hub")
        std::filesystem::copy_file(daten / schema::Symboldatei(art).c_str(),
                                   (Form1->zGrafikPfad + schema::Symboldatei(art)).c_str(),
                                   std::filesystem::copy_options::overwrite_existing);
    Form30 = new TForm30(nullptr);
    Form1->LayoutsAnwenden();
    S = Form30;
  }
  void TearDown() override {
    if (S->Visible) S->Close();
    delete Form30;
    Form30 = nullptr;
    NetzTest::TearDown();
  }
  void Oeffnen30() {
    S->Tag = 1;
    S->Show();
    H()->AdvanceClock(250);
  }
  TForm30* S = nullptr;
};

TEST_F(SchemaTest, CollectionTablePictureAndMarkedRack) {
  Oeffnen30();
  TCheckListBox* r = S->frm30_clb1_Schrank;
  ASSERT_EQ(r->Items->Count, 8);
  EXPECT_EQ(S->frm30_clb1_Panel->Items->Count, 9);
  // The hub's missing symbol is replaced by the "Leer" symbol.
  EXPECT_EQ(S->frm30_grd2_Symbole->Cells[1][1], "2");
  EXPECT_EQ(S->frm30_grd2_Symbole->Cells[2][1], Form1->zGrafikPfad + "Schemasymbol_Leer_30x30.bmp");
  EXPECT_EQ(S->frm30_grd2_Symbole->Cells[1][6], "6");
  EXPECT_EQ(S->frm30_ed1_Schrank->Text(), "");  // nothing marked before
  AlleSetzen(r, false);
  H()->Answer(IDOK, "Aktivieren Sie bitte mindestens einen Schrank in der Liste.");
  vcl::input::Click(S->frm30_btnAnzeige);
  EXPECT_EQ(S->frm30_tabReiter->ActivePageIndex, 0);
  EXPECT_FALSE(S->frm30_btnAnzeige->Enabled);
  for (const char* n : {"R1", "R3", "XR1"}) r->Checked[r->Items->IndexOf(n)] = true;
  S->frm30_btnAnzeige->Enabled = true;
  AlleSetzen(S->frm30_clb1_Panel, false);
  H()->Answer(IDOK, "Aktivieren Sie bitte mindestens einen Paneltyp.");
  vcl::input::Click(S->frm30_btnAnzeige);
  for (const char* k : {"LWL", "Switch"}) S->frm30_clb1_Panel->Checked[S->frm30_clb1_Panel->Items->IndexOf(k)] = true;
  S->frm30_btnAnzeige->Enabled = true;
  vcl::input::Click(S->frm30_btnAnzeige);
  // R1's fibre panel, R3's fibre panel, XR1's switch: three rows, the header and an empty row.
  TStringGrid* t = S->frm30_grd5_Tabelle;
  ASSERT_EQ(t->RowCount, 5);
  EXPECT_EQ(DateiPipe(1, 2, t->Cells[0][1], "!!"), "R1");
  EXPECT_EQ(DateiPipe(1, 1, t->Cells[0][3], "!!"), "3");
  EXPECT_EQ(DateiPipe(1, 2, t->Cells[0][3], "!!"), "XR1");
  EXPECT_EQ(DateiPipe(1, 6, t->Cells[0][3], "!!"), "Switch_24");
  EXPECT_EQ(DateiPipe(1, 2, t->Cells[0][0], "!!"), "Schrank");
  EXPECT_EQ(S->frm30_lbl5_1->Caption(), "Ermittelte Kompenten (3):");
  EXPECT_TRUE(S->frm30_btn5_Suchen->Enabled);
  ASSERT_EQ(S->frm30_slSpalten->Count, 3);
  EXPECT_EQ(S->frm30_slSpalten->Strings[2], "|XR1|");
  // The picture routine shows the file's path in lower case.
  EXPECT_EQ(AnsiLowerCase(S->frm30_lbl3_Grafik->Caption()), AnsiLowerCase(Form1->zTempPfad + "Netzschema.bmp"));
  EXPECT_TRUE(FileExists(Form1->zTempPfad + "Netzschema.bmp"));

  // A double click on the third column marks XR1, shows its data and the tab "Schrankdaten".
  S->frm30_img3_Grafik->OnMouseDown(S->frm30_img3_Grafik, mbLeft, TShiftState() << ssLeft << ssDouble, 10 + 2 * 75 + 3,
                                    50);
  EXPECT_EQ(S->frm30_ed1_Schrank->Text(), "XR1");
  EXPECT_EQ(S->frm30_lblSchrank->Caption(), "XR1");
  EXPECT_EQ(DateiPipe(1, 1, S->frm30_grd4_Schrank->Cells[1][0], "!!"), "XR1");
  EXPECT_EQ(S->frm30_tabReiter->ActivePageIndex, 1);
  // Right of the last column nothing happens.
  S->frm30_img3_Grafik->OnMouseDown(S->frm30_img3_Grafik, mbLeft, TShiftState() << ssLeft, 10 + 3 * 75 + 3, 50);
  EXPECT_EQ(S->frm30_ed1_Schrank->Text(), "XR1");

  // Fitting the picture puts both scroll bars back to 0; the external viewer gets the picture
  // shown, and without a file shown the user is asked to refresh first.
  S->frm30_tabReiter->ActivePage = S->frm30_tabAnzeige;
  for (TImage* passend : {S->frm30_img3_ZoomK, S->frm30_img3_ZoomB, S->frm30_img3_ZoomH}) {
    S->frm30_scr3_Horz->Position = 20;
    S->frm30_scr3_Vert->Position = 30;
    vcl::input::Click(passend);
    EXPECT_EQ(S->frm30_scr3_Horz->Position, 0);
    EXPECT_EQ(S->frm30_scr3_Vert->Position, 0);
  }
  vcl::input::Click(S->frm30_img3_ExtPrg);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Form1->zTempPfad + "Grafik_kx6.bmp"}));
  S->frm30_lbl3_Grafik->Caption = "";
  H()->Answer(IDOK, "Aktualisieren Sie erst die Anzeige, so daß eine Grafik angezeigt wird.");
  vcl::input::Click(S->frm30_img3_ExtOpen);
  EXPECT_EQ(launcher->Calls.size(), 1u);

  S->Close();
  const TIniFile ini(Form1->zKundeIni);
  EXPECT_FALSE(ini.ReadBool("Schema", "optPfeil", true));
  EXPECT_TRUE(ini.ReadBool("Schema", "NoLtg", false));
  // The rack marked before is marked again at the next showing.
  Oeffnen30();
  EXPECT_EQ(S->frm30_ed1_Schrank->Text(), "XR1");
  EXPECT_EQ(DateiPipe(1, 1, S->frm30_lbl4_Daten->Caption(), "!!"), "XR1");
  H()->Answer(IDOK, "Bitte markieren Sie erst einen Schrank in der Auflistung unten.");
  S->frm30_ed1_Schrank->Text = "";
  S->frm30_img1_SchrankClick(nullptr);
}

}  // namespace
