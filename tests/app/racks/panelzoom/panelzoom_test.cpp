// The panel zoom TForm15 on the headless backend against the private test server: devices of the
// tenant patched to the ports of panel A of rack R1, the caller modes with their grids and
// disabled windows, the port list with and without the device look-up, the hot spots under the
// mouse, the sort, and the main window's options given back on closing. The data rules first.
#include "app/racks/panelzoom/panelzoom.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/geraetereiter/schrankseite.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/portdaten.h"
#include "app/objects/schrankprogramm.h"
#include "app/patches/patches_fixture.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/listview.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace panelzoom;

// ---- Data rules -----------------------------------------------------------------------------------

TEST(PanelzoomDaten, PortRowsFromPatchMarksWithAndWithoutTheLookUp) {
  const String marken = " |R1:A:5,255,PC-1|R1:A:12,0,Weg|R1:A:7,,|";
  const auto ohne = PortZeilen(marken, " 1,1,RJ45*", false, nullptr);
  ASSERT_EQ(ohne.size(), 3u);
  EXPECT_EQ(ohne[0].PanelPort, "A:5");
  EXPECT_EQ(ohne[0].Geraet, "PC-1");
  EXPECT_EQ(ohne[0].Typ, "<Option deakiviert>");
  EXPECT_EQ(ohne[0].Standort, "");
  EXPECT_EQ(ohne[2].Geraet, "");
  EXPECT_EQ(ohne[1].Leitung, " 1,1,RJ45*");

  std::vector<String> gesucht;
  const auto mit = PortZeilen(marken, "", true, [&](const String& n) {
    gesucht.push_back(n);
    return n == "PC-1" ? String("|PC-1|PC (PC)|4711|Büro 1|") : String("-1");
  });
  EXPECT_EQ(gesucht, (std::vector<String>{"PC-1", "Weg", ""}));
  EXPECT_EQ(mit[0].Typ, "PC (PC)");
  EXPECT_EQ(mit[0].Standort, "Büro 1");
  EXPECT_EQ(mit[0].Treffer, "|PC-1|PC (PC)|4711|Büro 1|");
  EXPECT_EQ(mit[1].Typ, "Gerät nicht gefunden!?");
  EXPECT_EQ(mit[1].Standort, "Gerät nicht gefunden!?");

  // The list stops at the first empty mark; no mark gives no row.
  EXPECT_EQ(PortZeilen(" |R1:A:1,0,X||R1:A:2,0,Y|", "", false, nullptr).size(), 1u);
  EXPECT_TRUE(PortZeilen(" |", "", false, nullptr).empty());
}

TEST(PanelzoomDaten, LabelsComparisonAndWindowBounds) {
  EXPECT_EQ(FilterText("[Alle Gerätetypen]", "PC"), "Filter: PC");
  EXPECT_EQ(FilterText("Drucker (PR)", "EDV"), "Filter: Drucker (PR) / EDV");
  EXPECT_EQ(FilterText("", ""), "");
  EXPECT_EQ(SchrankText("R1", "|R1|Keller|R10|Dach|"), "R1   (Keller)");
  EXPECT_EQ(SchrankText("R10", "|R1|Keller|R10|Dach|"), "R10   (Dach)");
  EXPECT_EQ(SchrankText("R1 (Keller)", "|R1|Keller|"), "R1 (Keller)");
  EXPECT_EQ(SchrankText("R9", "|R1|Keller|"), "R9");

  // Texts in byte order: "10" before "2"; equal texts are equal in both directions.
  EXPECT_LT(Vergleich("10", "2", 1), 0);
  EXPECT_GT(Vergleich("10", "2", -1), 0);
  EXPECT_EQ(Vergleich("A:5", "A:5", 1), 0);
  EXPECT_EQ(Vergleich("A:5", "A:5", -1), 0);
  EXPECT_GT(Vergleich("Ä", "Z", 1), 0);

  const struct {
    int x, y, b, h;
    TRect erwartet;
  } faelle[] = {
      {10, 10, 800, 600, TRect(10, 10, 810, 610)},
      {5000, 20, 300, 200, TRect(1, 20, 601, 470)},
      {0, 3000, 900, 700, TRect(1, 1, 901, 701)},
      {-4, -4, 600, 450, TRect(1, 1, 601, 451)},
  };
  for (const auto& f : faelle) {
    Einstellungen e;
    e.KoordX = f.x;
    e.KoordY = f.y;
    e.KoordB = f.b;
    e.KoordH = f.h;
    const TRect r = Fenster(e, 1920, 1080);
    EXPECT_EQ(r, f.erwartet) << f.x << "/" << f.y << " " << f.b << "x" << f.h;
  }
}

// ---- The window against the tenant -----------------------------------------------------------------

class Panelzoom : public patchtest::PatchTest {
 protected:
  void SetUp() override {
    PatchTest::SetUp();
    Form2 = new TForm2(nullptr);
    Form15 = new TForm15(nullptr);
    Form1->LayoutsAnwenden();
    Form1->zSchrankOrte = "|R1|Keller|R10|Dach|";
    // The rack tab shows R1 with the port data of every device patched into it, and one mark of a
    // device that has left the list since.
    satz_ = patchtest::Schrank("R1", "Gruppe A", patchtest::Layout());
    Form1->Schrankreiter->frm1_lblS1_PortDaten->Caption =
        PortDatenSammeln("R1", Form1->frm1_grd1_GListe, 0) + "R1:A:20,0,Fehlt|";
    TStringGrid* g = Form1->Schrankreiter->frm1_grdS1_Schrank;
    ASSERT_TRUE(SchrankZeichnen(1, satz_, g));
    ASSERT_EQ(Trim(String(g->Cells[5][4])), "A");
  }
  void TearDown() override {
    H()->ClearModalDriver("TForm15");
    H()->ClearModalDriver("TForm2");
    delete Form15;
    Form15 = nullptr;
    delete Form2;
    Form2 = nullptr;
    PatchTest::TearDown();
  }

  // Opens the zoom as an opener does; `innen` runs while it shows, after its start timer.
  void Zoomen(int aufrufer, int zeile, const std::function<void(TForm15*)>& innen) {
    bool lief = false;
    H()->SetModalDriver("TForm15", [&](TCustomForm* f) {
      auto* z = static_cast<TForm15*>(f);
      H()->AdvanceClock(250);
      innen(z);
      lief = true;
      if (z->Visible()) H()->Click(z->frm15_btnBeenden);
    });
    PanelzoomOeffnen(zeile, aufrufer);
    H()->ClearModalDriver("TForm15");
    EXPECT_TRUE(lief);
  }
  std::vector<String> Spalte(TForm15* z, int n) {
    std::vector<String> s;
    TListItems* items = z->frm15_lvTabelle->Items;
    for (int i = 0; i < items->Count; ++i)
      s.push_back(n == 0 ? String(items->Item[i]->Caption()) : String(items->Item[i]->SubItems->Strings[n - 1]));
    return s;
  }
  void Ini(const String& schluessel, const String& wert) {
    TIniFile(Form1->zKundeIni).WriteString("Panel", schluessel, wert);
  }

  String satz_;
};

TEST_F(Panelzoom, CallerModesReadTheirGridAndDisableTheirWindow) {
  Form14 = new TForm14(nullptr);
  Form23 = new TForm23(nullptr);
  LeitungOeffnerEintragen();
  TStringGrid gruppe(nullptr);  // a rack grid made at run time by the rack groups
  gruppe.ColCount = 15;
  panelzoom::QuelleMelden(27, [&] { return &gruppe; });
  TStringGrid* s1 = Form1->Schrankreiter->frm1_grdS1_Schrank;
  const String marken = s1->Cells[8][4];
  TStringGrid* quellen[] = {Element<TStringGrid>(Form1, "frm1_grd3_Schrank"), Form13->frm13_grdSchrank,
                            Form14->frm14_grd6_Schrank, &gruppe};
  for (TStringGrid* g : quellen) {
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(SchrankZeichnen(1, satz_, g));
    g->Cells[8][4] = marken;
  }
  Form23->frm23_panZiel->Visible = true;
  const struct {
    int modus;
    TCustomForm* gesperrt;
  } faelle[] = {{0, Form1}, {1, Form1}, {11, nullptr}, {13, Form13}, {14, Form14}, {23, Form23}, {27, nullptr}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.modus);
    Zoomen(f.modus, 4, [&](TForm15* z) {
      EXPECT_EQ(z->frm15_lblInfoS->Caption(), "R1   (Keller)");
      EXPECT_EQ(z->frm15_lblInfoP->Caption(), " A   ( Ports_24)");
      EXPECT_EQ(z->frm15_grdPanel->Cells[7][2], s1->Cells[7][2]);
      EXPECT_EQ(z->frm15_grdPanel->RowHeights[4], 2 * s1->RowHeights[4]);
      EXPECT_EQ(z->frm15_lvTabelle->Items->Count, 7);
      if (f.gesperrt) {
        EXPECT_FALSE(f.gesperrt->Enabled());
      }
      EXPECT_FALSE(Form23->frm23_panZiel->Visible());  // hidden while the zoom is open
    });
    if (f.gesperrt) {
      EXPECT_TRUE(f.gesperrt->Enabled());
    }
    EXPECT_TRUE(Form23->frm23_panZiel->Visible());
  }
  // The rack editor's layout grid has no patch marks: an empty list.
  Form14->frm14_grd6_Schrank->Cells[8][4] = " |";
  Zoomen(14, 4, [](TForm15* z) {
    EXPECT_EQ(z->frm15_lvTabelle->Items->Count, 0);
    EXPECT_EQ(z->frm15_lbl10->Caption(), "Panel Portdaten (0):");
  });
  panelzoom::QuelleMelden(27, nullptr);
  delete Form23;
  Form23 = nullptr;
  delete Form14;
  Form14 = nullptr;
}

TEST_F(Panelzoom, PortListWithAndWithoutDeviceData) {
  Zoomen(11, 4, [&](TForm15* z) {
    EXPECT_EQ(z->frm15_lbl10->Caption(), "Panel Portdaten (7):");
    EXPECT_EQ(Spalte(z, 0), (std::vector<String>{"1", "2", "3", "4", "5", "6", "7"}));
    const auto namen = Spalte(z, 2);
    EXPECT_EQ(namen.back(), "Fehlt");
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "Dose-005"), 2);
    for (const String& t : Spalte(z, 3)) EXPECT_EQ(t, "<Option deakiviert>");
    for (const String& t : Spalte(z, 4)) EXPECT_EQ(t, "");
    for (const String& t : Spalte(z, 5)) EXPECT_EQ(t, Form1->Schrankreiter->frm1_grdS1_Schrank->Cells[9][4]);
    // "Gerätedaten mit ermitteln" takes effect at the next refresh.
    z->frm15_chkSchrankOpts->Checked[3] = true;
    z->frm15_chkSchrankOptsClickCheck(z->frm15_chkSchrankOpts);
    EXPECT_EQ(Spalte(z, 3)[0], "<Option deakiviert>");
    H()->Click(z->frm15_btnAktuell);
    const auto typen = Spalte(z, 3), orte = Spalte(z, 4), namen2 = Spalte(z, 2);
    for (size_t i = 0; i < namen2.size(); ++i) {
      const String rec = DatenAktuell(93, 0, namen2[i], "");
      if (namen2[i] == "Fehlt") {
        EXPECT_EQ(rec, "-1");
        EXPECT_EQ(typen[i], "Gerät nicht gefunden!?");
        EXPECT_EQ(orte[i], "Gerät nicht gefunden!?");
        EXPECT_EQ(z->frm15_grdGeraete->Cells[0][static_cast<int>(i) + 1], "-1");
      } else {
        EXPECT_EQ(typen[i], DateiPipe(1, 2, rec, "")) << namen2[i];
        EXPECT_EQ(orte[i], DateiPipe(1, 4, rec, "")) << namen2[i];
        EXPECT_EQ(z->frm15_grdGeraete->Cells[0][static_cast<int>(i) + 1], rec);
      }
    }
    EXPECT_EQ(typen[0], "PC (PC)");
  });
  EXPECT_TRUE(TIniFile(Form1->zKundeIni).ReadBool("Panel", "GeraetEcht", false));
}

TEST_F(Panelzoom, HotSpotsNameTheDeviceStrictlyInsideAndOpenItsRecord) {
  Zoomen(11, 4, [&](TForm15* z) {
    TStringGrid* g = z->frm15_grdPanel;
    H()->PaintControl(g);
    const String flaechen = g->Cells[14][4];
    ASSERT_EQ(flaechen.substr(0, 1), "|");
    // The first hot spot's corners and device.
    const String e = "|" + StringReplace(DateiPipe(1, 1, flaechen, ""), ";", "|", rfReplaceAll) + "|";
    const int x1 = StrToInt(DateiPipe(1, 1, e, "")), y1 = StrToInt(DateiPipe(1, 2, e, "")),
              x2 = StrToInt(DateiPipe(1, 3, e, "")), y2 = StrToInt(DateiPipe(1, 4, e, ""));
    const String geraet = DateiPipe(1, 5, e, "");
    ASSERT_FALSE(geraet.empty());
    ASSERT_GT(x2 - x1, 2);
    const TRect zelle = g->CellRect(7, 4);
    const int mx = zelle.Left + (x1 + x2) / 2, my = zelle.Top + (y1 + y2) / 2;
    const struct {
      int x, y;
      bool trifft;
    } punkte[] = {{mx, my, true},
                  {zelle.Left + x1, my, false},
                  {zelle.Left + x2, my, false},
                  {mx, zelle.Top + y1, false},
                  {mx, zelle.Top + y2, false},
                  {zelle.Left + x1 + 1, zelle.Top + y1 + 1, true}};
    for (const auto& p : punkte) {
      H()->MouseMove(g, TShiftState(), p.x, p.y);
      EXPECT_EQ(z->HoverGeraet(), p.trifft ? geraet : String()) << p.x - zelle.Left << "/" << p.y - zelle.Top;
      EXPECT_EQ(z->frm15_stGeraInfo->Visible(), p.trifft);
    }
    H()->MouseMove(g, TShiftState(), mx, my);
    EXPECT_EQ(z->frm15_stGeraInfo->Caption(), " " + geraet + " ");
    EXPECT_EQ(z->frm15_stGeraInfo->Left(), x1 + zelle.Left + g->Left);
    EXPECT_EQ(z->frm15_stGeraInfo->Top() + z->frm15_stGeraInfo->Height(), zelle.Top + g->Top);
    // Another column hides it.
    const TRect c6 = g->CellRect(6, 4);
    H()->MouseMove(g, TShiftState(), c6.Left + 2, my);
    EXPECT_EQ(z->HoverGeraet(), "");

    // A left click on the device opens its record with the row of the device list.
    H()->MouseMove(g, TShiftState(), mx, my);
    String zeile;
    int aufrufer = -1;
    H()->SetModalDriver("TForm2", [&](TCustomForm* d) {
      zeile = Form2->frm2_lblRow->Caption();
      aufrufer = d->Tag;
      EXPECT_FALSE(z->frm15_lvTabelle->Enabled());
      d->Close();
    });
    H()->MouseDown(g, mbLeft, TShiftState(), mx, my);
    EXPECT_EQ(zeile, DatenAktuell(92, 0, geraet, ""));
    EXPECT_EQ(aufrufer, 15);
    EXPECT_TRUE(z->frm15_lvTabelle->Enabled());

    // The marked list row names its device in the status bar and in cell (1, 1).
    z->frm15_lvTabelle->ItemIndex = 6;
    EXPECT_EQ(z->frm15_grdPanel->Cells[1][1], "Fehlt");
    EXPECT_EQ(z->frm15_stbStatus->SimpleText(), "Aktuelles Gerät: Fehlt");
    // A device no longer in the list: no record dialog with row -1.
    zeile.clear();
    H()->Answer(IDOK, "Gerät nicht gefunden!?");
    H()->Click(z->frm15_imgRecords);
    EXPECT_EQ(zeile, "");
    z->frm15_lvTabelle->ItemIndex = -1;
    H()->Answer(IDOK, "Bitte markieren Sie erst einen gültigen Geräteintrag.");
    H()->Click(z->frm15_imgRecords);
  });
}

TEST_F(Panelzoom, SortByTextsStableAndReversedOnTheSecondClick) {
  // Twelve marks, so that "10" and "11" meet "2" in the running numbers.
  String marken = " |";
  const char* geraete[] = {"b", "a", "b", "c", "a", "b", "d", "a", "c", "b", "a", "e"};
  for (int i = 0; i < 12; ++i) marken += "R1:A:" + IntToStr(i + 1) + ",0," + geraete[i] + "|";
  Form1->Schrankreiter->frm1_grdS1_Schrank->Cells[8][4] = marken;
  Zoomen(11, 4, [&](TForm15* z) {
    TListView* lv = z->frm15_lvTabelle;
    auto klick = [&](int spalte) { z->frm15_lvTabelleColumnClick(lv, lv->Columns->Items[spalte]); };
    klick(0);
    EXPECT_EQ(Spalte(z, 0), (std::vector<String>{"1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9"}));
    klick(0);
    EXPECT_EQ(Spalte(z, 0), (std::vector<String>{"9", "8", "7", "6", "5", "4", "3", "2", "12", "11", "10", "1"}));
    // By device: equal names keep their order, in both directions.
    klick(2);
    EXPECT_EQ(Spalte(z, 0), (std::vector<String>{"8", "5", "2", "11", "6", "3", "10", "1", "9", "4", "7", "12"}));
    klick(2);
    EXPECT_EQ(Spalte(z, 2), (std::vector<String>{"e", "d", "c", "c", "b", "b", "b", "b", "a", "a", "a", "a"}));
    EXPECT_EQ(Spalte(z, 0), (std::vector<String>{"12", "7", "9", "4", "6", "3", "10", "1", "8", "5", "2", "11"}));
  });
}

TEST_F(Panelzoom, SettingsAndTheMainWindowsOptionsComeBackOnClosing) {
  Ini("PortName", "1");
  Ini("KoordB", "300");
  Ini("KoordX", "5000");
  Ini("Splitter", "100");
  Ini("HoverTime", "750");
  Form1->oPatchKabel = true;
  Form1->oPortName = false;
  Form1->oNummern = false;
  Form1->oKoordinaten = false;
  int breite = 0;
  Zoomen(11, 4, [&](TForm15* z) {
    // At least 600 wide, and the client area no narrower than 590 (the frame takes the rest).
    EXPECT_GE(z->Width(), 600);
    EXPECT_GE(z->ClientWidth(), 590);
    breite = z->Width();
    EXPECT_EQ(z->Left(), 1);
    EXPECT_EQ(z->frm15_panPanel->Height(), 100);
    EXPECT_EQ(z->frm15_lvTabelle->HoverTime, 750);
    EXPECT_EQ(z->frm15_trbHover->Hint(), "Autom. Markierungszeit in der Tabelle: 750 ms");
    EXPECT_FALSE(Form1->oPatchKabel);
    EXPECT_TRUE(Form1->oPortName);
    EXPECT_TRUE(z->frm15_chkSchrankOpts->Checked[2]);
    // Dragging the splitter stops at 200.
    EXPECT_FALSE(H()->DragSplitter(z->frm15_splSplitter, 50));
    EXPECT_EQ(z->frm15_panPanel->Height(), 100);
    H()->DragSplitter(z->frm15_splSplitter, 150);
    EXPECT_EQ(z->frm15_panPanel->Height(), 250);
    // "Ports nummerieren" and "Ports mit Gerätenamen" switched by the user.
    z->frm15_chkSchrankOpts->Checked[1] = true;
    z->frm15_chkSchrankOpts->Checked[2] = false;
    z->frm15_chkSchrankOptsClickCheck(z->frm15_chkSchrankOpts);
    EXPECT_TRUE(Form1->oNummern);
    EXPECT_FALSE(Form1->oPortName);
    z->frm15_trbHover->Position = 1000;
    z->frm15_grdPanel->ColWidths[7] = 420;
  });
  EXPECT_TRUE(Form1->oPatchKabel);
  EXPECT_FALSE(Form1->oPortName);
  EXPECT_TRUE(Form1->oNummern);  // the zoom's numbering stays with the main window
  EXPECT_TRUE(Element<TCheckListBox>(Form1, "frm1_chk3_SchrankOpts")->Checked[1]);
  TIniFile ini(Form1->zKundeIni);
  EXPECT_FALSE(ini.ReadBool("Panel", "PortName", true));
  EXPECT_EQ(ini.ReadInteger("Panel", "HoverTime", 0), 1000);
  EXPECT_EQ(ini.ReadInteger("Panel", "PanelBreite", 0), 420);
  EXPECT_EQ(ini.ReadInteger("Panel", "Splitter", 0), 250);
  EXPECT_EQ(ini.ReadInteger("Panel", "KoordB", 0), 300);  // without the position option not written
  Form1->oKoordinaten = true;
  Form1->oPortName = true;
  Zoomen(11, 4, [](TForm15* z) { EXPECT_FALSE(z->frm15_chkSchrankOpts->Checked[2]); });
  EXPECT_TRUE(Form1->oPortName);
  EXPECT_EQ(TIniFile(Form1->zKundeIni).ReadInteger("Panel", "KoordB", 0), breite);
}

}  // namespace
