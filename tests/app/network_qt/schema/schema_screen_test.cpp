// The network component schema and the topology's rack data and rack view on screen (Qt backend,
// no database): racks with every kind of component, the picture with all symbols, the tabs, Escape
// and the close box. Screenshots go to <build>/screens/ for a person to look at.
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/network/schema/schema.h"
#include "app/network/schema/schemadaten.h"
#include "app/network/topologie/topologie.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/input.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Builds one rack entry as a pipe-separated record. Panel(1, 23, "Switch_24", "X") gives
// "|1|23|0|Switch_24|X||1,1,Port,-,Verteiler,A,1,Port,<===>*|||255|". The single line record ends
// in "*" and always points at port 1 of panel A in Verteiler. With linien false that field stays
// empty, but the number of pipes is the same, so the later fields keep their positions.
String Panel(int nr, int he, const String& typ, const String& name, bool linien = true) {
  return "|" + IntToStr(nr) + "|" + IntToStr(he) + "|0|" + typ + "|" + name + "||" +
         (linien ? String("1,1,Port,-,Verteiler,A,1,Port,<===>*") : String()) + "|||255|";
}

// Both tests share these three racks, which live only in the main window's rack list and in
// memory: Verteiler with eight panels, Etage1 with three and Halle with none. Counts expected in
// the tests follow from this data, so a changed panel or rack means changed numbers there.
class SchemaOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("schema_screen");
    std::filesystem::create_directories(dir_ / "Temp");
    std::filesystem::create_directories(dir_ / "Grafiken");
    // copy_file throws when the source is missing or the target already exists, so a kind without
    // its symbol file stops the test here and not later at a picture with gaps.
    for (const String& art : schema::Arten())
      std::filesystem::copy_file(
          std::filesystem::path(VELORIN_FIXTURES) / ".." / ".." / "data" / schema::Symboldatei(art).c_str(),
          dir_ / "Grafiken" / schema::Symboldatei(art).c_str());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed to Form1. Binary mode keeps the CR LF as written.
    std::ofstream(dir_ / "kunde.ini", std::ios::binary)
        << "[Schema]\r\nPanel=|Aktive_Komponenten|Hub|LWL|Ports|Router|Switch|Unbekannt|Leer|\r\n";
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->zTempPfad = dir_.string() + "/Temp/";
    Form1->zGrafikPfad = dir_.string() + "/Grafiken/";
    // Pairs of rack name and location; the locations repeat what is put into field 3 of each rack
    // below.
    Form1->zSchrankOrte = "|Verteiler|Keller|Etage1|1. OG|Halle|Halle Nord|";
    TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    // Row 0 stays free of racks, so three racks need four rows.
    s->RowCount = 4;
    // DateiPipe with 2 returns the record with the given field replaced; with 1, as in the checks
    // below, it reads a field.
    String v = DateiPipe(2, 3, schrank::NeuerSchrank("Verteiler", 24), "Keller");
    // clang-format off
    const String panels[] = {Panel(1, 23, "Aktive_Komponenten_2HE", "Core"), Panel(2, 21, "Switch_24", "SW-01"),
                             Panel(3, 20, "Router_4", "GW"),                 Panel(4, 19, "LWL_12", "F-Ost"),
                             Panel(5, 18, "Ports_24", "P-01"),               Panel(6, 17, "[leer]", "Blende", false),
                             Panel(7, 16, "Hub_8", "Alt-Hub"),               Panel(8, 15, "USV_Notstrom_1", "USV")};
    // clang-format on
    for (int i = 0; i < 8; ++i) v = schrank::EintragSetzen(v, i + 1, panels[i]);
    s->Cells[0][1] = v;
    String e = DateiPipe(2, 3, schrank::NeuerSchrank("Etage1", 12), "1. OG");
    e = schrank::EintragSetzen(e, 1, Panel(1, 12, "Switch_48", "SW-E1"));
    e = schrank::EintragSetzen(e, 2, Panel(2, 11, "Port_CU_24", "P-E1"));
    e = schrank::EintragSetzen(e, 3, Panel(3, 10, "Leer_1", "Reserve"));
    s->Cells[0][2] = e;
    s->Cells[0][3] = DateiPipe(2, 3, schrank::NeuerSchrank("Halle", 12), "Halle Nord");
    Form1->zTSchraenke = "|Schrankname|HE|Standort|Schranktyp|Gruppe|Position|Standortplan|X|Y|Breite|Farbe|Bemerkung|";
    FormAnlegen(Form24);
    FormAnlegen(Form30);
    Form1->LayoutsAnwenden();
    BoxenSchliessen();
  }
  // A failed ASSERT leaves only this helper, so the calling test runs on after an unreadable
  // picture.
  static void Speichern(const String& datei, const char* name) {
    std::filesystem::create_directories(std::filesystem::path(VELORIN_BUILD_DIR) / "screens");
    QImage bild(QString::fromStdString(ToSystemPath(datei)));
    ASSERT_FALSE(bild.isNull());
    bild.save(QString::fromStdString((std::filesystem::path(VELORIN_BUILD_DIR) / "screens" / name).string()));
  }
};

TEST_F(SchemaOnScreen, SchemaWithAllSymbolsTabsAndClosing) {
  TForm30* d = Form30;
  d->Tag = 1;
  d->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return d->frm30_clb1_Panel->Items->Count >= 2; }, 10000));
  Settle();
  // One more than the three racks; likewise the nine below is one more than the eight kinds under
  // Panel= in kunde.ini.
  ASSERT_EQ(d->frm30_clb1_Schrank->Items->Count, 4);
  ASSERT_EQ(d->frm30_clb1_Panel->Items->Count, 9);
  Shot(d, "schema_vorgaben");
  vcl::input::Click(d->frm30_btnAnzeige);
  // The caption carries the path of the finished picture file, which Speichern loads below; until
  // it is set there is nothing to check.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !String(d->frm30_lbl3_Grafik->Caption()).empty(); }, 10000));
  Settle();
  EXPECT_EQ(d->frm30_tabReiter->ActivePageIndex, 3);
  // The empty rack "Halle" gets no column; the blind panel is never collected.
  ASSERT_EQ(d->frm30_slSpalten->Count, 2);
  // SetUp stores eleven panels, 8 + 3, so nine is two fewer.
  EXPECT_EQ(d->frm30_slKomponenten->Count, 9);
  Shot(d, "schema_anzeige");
  Speichern(d->frm30_lbl3_Grafik->Caption(), "schema_bild.png");
  // The second press of a double click on the second column marks its rack (a single click opens the
  // main window's rack menu).
  d->frm30_img3_Grafik->OnMouseDown(d->frm30_img3_Grafik, mbLeft, TShiftState() << ssLeft << ssDouble, 10 + 75 + 20,
                                    60);
  Settle();
  // The press was at x = 10 + 75 + 20 = 105: past the left margin and the first column, 20 pixels
  // into the second.
  EXPECT_EQ(d->frm30_ed1_Schrank->Text(), "Etage1");
  EXPECT_EQ(d->frm30_tabReiter->ActivePageIndex, 1);
  // Page 3 was already shot above. Page 4 comes last and stays open for the search that follows.
  for (int t : {1, 2, 4}) {
    d->frm30_tabReiter->ActivePageIndex = t;
    Settle();
    Shot(d, t == 1 ? "schema_schrankdaten" : t == 2 ? "schema_symbole" : "schema_komponenten");
  }
  // A click into the table search selects "<Ihre Angabe>", so what the user types replaces it.
  ASSERT_TRUE(d->frm30_ed5_Suche->Enabled());
  QTest::mouseClick(W(d->frm30_ed5_Suche), Qt::LeftButton, {}, QPoint(30, 10));
  QTest::keyClicks(W(d->frm30_ed5_Suche), QStringLiteral("SW"));
  Settle();
  // Had the click only set the caret, the old text would still stand around the typed letters.
  EXPECT_EQ(d->frm30_ed5_Suche->Text(), "SW");
  EXPECT_TRUE(d->frm30_btn5_Suchen->Enabled());
  EXPECT_TRUE(vcl::input::PressKey(d->frm30_tabReiter, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(d->Visible());
  // Closing must also give the main window back to the user, not just hide the dialog.
  EXPECT_TRUE(Form1->Enabled);
  d->Show();
  Settle();
  vcl::input::CloseBox(d);
  Settle();
  EXPECT_FALSE(d->Visible());
}

TEST_F(SchemaOnScreen, TopologyRackDataAndRackView) {
  TForm24* d = Form24;
  d->Tag = 1;
  d->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return d->frm24_clb1_Schrank->Items->Count >= 2; }, 10000));
  Settle();
  // Setting ItemIndex in code fires no click event in the VCL, so the handler is called by hand;
  // the same goes for the page changes and frm24_tabReiterChange.
  d->frm24_cb3_Schrank->ItemIndex = d->frm24_cb3_Schrank->Items->IndexOf("Verteiler");
  d->Schrankteil->cb3_SchrankClick(nullptr);
  d->frm24_tabReiter->ActivePageIndex = 3;
  d->frm24_tabReiterChange(nullptr);
  Settle();
  EXPECT_EQ(DateiPipe(1, 1, d->frm24_grd3_Schrank->Cells[1][0], "!!"), "Verteiler");
  Shot(d, "topologie_schrankdaten");
  d->frm24_tabReiter->ActivePageIndex = 4;
  d->frm24_tabReiterChange(nullptr);
  Settle();
  // The rack is not chosen again for this page: the view has to show the one picked before.
  EXPECT_EQ(DateiPipe(1, 1, d->frm24_grd5_Schrank->Cells[1][0], "!!"), "Verteiler");
  Shot(d, "topologie_schrankansicht_rack");
  vcl::input::CloseBox(d);
  Settle();
  EXPECT_FALSE(d->Visible());
  // Looks for the notice anywhere in the collected box texts, so further boxes would not fail the
  // test.
  EXPECT_NE(texte.find("keine aktive Datenbankverbindung"), std::string::npos);
}

}  // namespace
