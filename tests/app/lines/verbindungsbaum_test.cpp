// The line editor's tabs "Verbindungen" and "Panelinfo" against the private test server: the
// connection tree of a panel whose lines reach a found port, a missing port, panel and rack and an
// active component; the node drawing, the choice for the preview, the RTF overview read back with
// the platform's RTF reader; the panel info with and without the port table, the exports with
// their titles restored, the help topics, the target panel zoom and the protection list.
#include <filesystem>
#include <fstream>

#include "app/foundation/oeffner.h"
#include "app/lines/verbindungen.h"
#include "lines_fixture.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/graphics/richtext.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace linetest;
namespace fs = std::filesystem;

// "ZA": an active component "AK" whose ports are 01 to 48, found through the component editor's
// loaded list.
String AkSchrank() {
  String s = schrank::NeuerSchrank("ZA", 4);
  s = DateiPipe(2, 3, s, "Dach");
  return schrank::EintragSetzen(s, 1, "|001|4|0|Aktive_Komponenten_1HE|AK|||AK = Komp_1HE_SW-48||255|");
}

void Komponenten() {
  auto* f = new TForm(Form1);
  f->Name = "Form33";
  auto* lb = new TListBox(f);
  lb->Name = "frm33_lbAkKompo";
  lb->Parent = f;
  // The opener table reaches the stand-in's list while the form exists.
  Oeffner().AKKatalog = []() -> TStrings* {
    TComponent* form = Form1 ? Form1->FindComponent("Form33") : nullptr;
    auto* liste = form ? dynamic_cast<TListBox*>(form->FindComponent("frm33_lbAkKompo")) : nullptr;
    return liste ? liste->Items : nullptr;
  };
  String liste = "~~~";
  for (int i = 1; i <= 48; ++i) liste += "°1-1°11°0°°1°°" + String(i < 10 ? "0" : "") + IntToStr(i) + "°°~~~";
  String satz = "|SW-48|1|48|";
  for (int i = 4; i < 20; ++i) satz += "|";
  lb->Items->Add("~" + satz + liste + "|°°°");
}

class ConnectionTree : public LineDbTest {
 protected:
  void SetUp() override {
    LineDbTest::SetUp();
    Einfuegen(anderer_.get(), AkSchrank());
    Komponenten();
    Form1->Schrankreiter->frm1_btnS5_AktuellClick(nullptr);
    EditorOeffnen("QS", 1);
    LeitungenOeffnen();
    // The lines of P1's first ports; ports 9 to 24 have none.
    const struct {
      int r;
      const char *typ, *schrank, *panel, *port;
    } ziele[] = {{1, "Port", "ZS", "T1", "7"},     {2, "LWL", "ZS", "T1", "25"}, {3, "Port", "ZS", "TX", "1"},
                 {4, "Port", "XX", "P", "1"},      {5, "Port", "XX", "P", "2"},  {6, "Port", "ZS", "unbekannt", ""},
                 {7, "Sonstige", "ZA", "AK", "1"}, {8, "Port", "ZA", "AK", "1A"}};
    TStringGrid* g = L->frm23_grd1_Leitungen;
    for (const auto& z : ziele) {
      String form = g->Cells[0][z.r];
      form = leitung::Setzen(form, 3, z.typ);
      form = leitung::Setzen(form, 5, z.schrank);
      form = leitung::Setzen(form, 6, z.panel);
      g->Cells[0][z.r] = leitung::Setzen(form, 7, z.port);
    }
    L->frm23_tabReiter->ActivePageIndex = 1;
  }
  TTreeView* Baum() { return L->frm23_tv3_Verbindung; }
  void Bauen() { H()->Click(L->frm23_btn3_Aktuell); }
  TTreeNode* Wurzel(int i) {
    TTreeNode* n = Baum()->Items->GetFirstNode();
    while (n && i-- > 0) n = n->GetNextSibling();
    return n;
  }
  // Pixels of a hue inside a node's text rectangle on a painted tree (text is drawn smoothed, so
  // the hue counts, not the exact colour).
  enum Ton { Blau, Navy, Rot, Grau };
  static int Pixel(TBitmap* bild, TTreeNode* n, Ton ton) {
    const TRect r = n->DisplayRect(true);
    int anzahl = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Left + 250; ++x) {
        const unsigned c = static_cast<unsigned>(bild->Canvas->Pixels[x][y]);
        const int rot = c & 0xFF, gruen = (c >> 8) & 0xFF, blau = (c >> 16) & 0xFF;
        const bool treffer = ton == Blau   ? blau >= 200 && rot < 90 && gruen < 90
                             : ton == Navy ? blau >= 100 && blau < 170 && rot < 50 && gruen < 50
                             : ton == Rot  ? rot >= 200 && gruen < 90 && blau < 90
                                           : rot == gruen && gruen == blau && rot >= 110 && rot <= 150;
        if (treffer) ++anzahl;
      }
    return anzahl;
  }
};

TEST_F(ConnectionTree, EveryKindOfNodeAndAMissingRackReportedOncePerBuild) {
  H()->Answer(IDOK, "Schrankdaten >XX< in Datenbank nicht gefunden!?");
  Bauen();
  EXPECT_EQ(H()->Boxes.size(), 1u);
  TTreeView* t = Baum();
  ASSERT_EQ(t->Items->Count, 24 + 6);
  EXPECT_EQ(L->frm23_lbl3_1->Caption(), " Ports im Reiter 'Übersicht': 24");
  const struct {
    int quelle;
    const char* text;
    int bild;
    const char* kind;  // "" for none
    int kindBild, kindStatus;
  } faelle[] = {
      {0, "    QS (Keller):P1:01", 1, "ZS:T1:7", 3, 8},
      {1, "    QS (Keller):P1:02", 2, "ZS:T1:Port >25< nicht gefunden!", 6, 5},
      {2, "    QS (Keller):P1:03", 1, "ZS:Zielpanel >TX< nicht gefunden!", 6, -1},
      {3, "    QS (Keller):P1:04", 1, "", 0, 0},
      {4, "    QS (Keller):P1:05", 1, "", 0, 0},
      {5, "    QS (Keller):P1:06", 1, "ZS:Kein Zielanel angegeben:?", 6, -1},
      {6, "    QS (Keller):P1:07", 0, "ZA:AK:1", 3, 8},
      {7, "    QS (Keller):P1:08", 1, "ZA:AK:Port >1A< nicht gefunden!", 6, 5},
      {8, "    QS (Keller):P1:09", 1, "", 0, 0},
      {23, "    QS (Keller):P1:24", 1, "", 0, 0},
  };
  for (const auto& f : faelle) {
    TTreeNode* n = Wurzel(f.quelle);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Text(), f.text);
    EXPECT_EQ(n->ImageIndex(), f.bild) << f.text;
    EXPECT_EQ(n->SelectedIndex(), f.bild);
    EXPECT_EQ(n->StateIndex(), -1);
    if (String(f.kind).empty()) {
      EXPECT_EQ(n->Count(), 0) << f.text;
      continue;
    }
    ASSERT_EQ(n->Count(), 1) << f.text;
    TTreeNode* k = n->Item[0];
    EXPECT_EQ(k->Text(), f.kind);
    EXPECT_EQ(k->ImageIndex(), f.kindBild) << f.kind;
    EXPECT_EQ(k->SelectedIndex(), f.kindBild);
    EXPECT_EQ(k->StateIndex(), f.kindStatus) << f.kind;
    EXPECT_EQ(k->OverlayIndex(), -1);
  }
  // The build ended cleanly: more than one row marks the tab; nothing is expanded by default.
  EXPECT_TRUE(L->frm23_lbl_Tab3->Visible());
  EXPECT_TRUE(L->frm23_btn3_Aktuell->Enabled());
  EXPECT_FALSE(L->frm23_pro3_Balken->Visible());
  EXPECT_EQ(Screen->Cursor, crDefault);
  EXPECT_FALSE(Wurzel(0)->Expanded());

  // The next build reports the missing rack again, once.
  H()->Answer(IDOK, ">XX<");
  Bauen();
  EXPECT_EQ(H()->Boxes.size(), 2u);
  EXPECT_EQ(t->Items->Count, 30);
}

TEST_F(ConnectionTree, DrawingChoiceAndOptions) {
  H()->Answer(IDOK, ">XX<");
  L->oTViewAuf = true;
  Bauen();
  TTreeView* t = Baum();
  EXPECT_TRUE(Wurzel(0)->Expanded());
  t->Height = 40 * TTreeView::RowHeight;
  TBitmap* bild = H()->PaintControl(t);
  // Source nodes: the rack name in blue, the location in grey, panel and port in navy.
  EXPECT_GT(Pixel(bild, Wurzel(0), Blau), 0);
  EXPECT_GT(Pixel(bild, Wurzel(0), Grau), 0);
  EXPECT_GT(Pixel(bild, Wurzel(0), Navy), 0);
  // Target nodes: red only for "nicht gefunden!".
  EXPECT_GT(Pixel(bild, Wurzel(1)->Item[0], Rot), 0);
  EXPECT_GT(Pixel(bild, Wurzel(2)->Item[0], Rot), 0);
  EXPECT_EQ(Pixel(bild, Wurzel(0)->Item[0], Rot), 0);
  EXPECT_EQ(Pixel(bild, Wurzel(5)->Item[0], Rot), 0);
  // Disabled, the source nodes are all grey.
  t->Enabled = false;
  bild = H()->PaintControl(t);
  EXPECT_EQ(Pixel(bild, Wurzel(0), Blau), 0);
  EXPECT_EQ(Pixel(bild, Wurzel(0), Navy), 0);
  t->Enabled = true;

  // Choosing a node names its rack for the preview and marks its panel in the preview grid.
  t->Selected = Wurzel(1)->Item[0];
  H()->AdvanceClock(50);
  EXPECT_EQ(L->frm23_lbl3_Schrank->Caption(), "ZS");
  EXPECT_EQ(L->frm23_grd3_Schrank->Cells[8][1], "T1");
  t->Selected = Wurzel(3);
  H()->AdvanceClock(50);
  EXPECT_EQ(L->frm23_lbl3_Schrank->Caption(), "QS");
  EXPECT_EQ(L->frm23_grd3_Schrank->Cells[8][1], "P1");

  // Only the marked rows with "Immer alle Ports" off; one row leaves the tab unmarked.
  L->oAllePorts = false;
  Markieren(6, 7);
  Bauen();
  EXPECT_EQ(t->Items->Count, 4);
  EXPECT_EQ(L->frm23_lbl3_1->Caption(), "Selektierte  Ports im Reiter 'Übersicht': 2");
  EXPECT_TRUE(L->frm23_lbl_Tab3->Visible());
  Markieren(1, 1);
  Bauen();
  EXPECT_EQ(t->Items->Count, 2);
  EXPECT_FALSE(L->frm23_lbl_Tab3->Visible());

  // The node count takes digits only and is stored only.
  char k = 'x';
  L->frm23_cb3_KnotenKeyPress(nullptr, k);
  EXPECT_EQ(k, 0);
  k = '7';
  L->frm23_cb3_KnotenKeyPress(nullptr, k);
  EXPECT_EQ(k, '7');
  L->frm23_cb3_Knoten->ItemIndex = 5;
  L->frm23_cb3_KnotenChange(nullptr);
  EXPECT_EQ(L->iTKnoten, 5);
  L->frm23_img3_OptsTreeClick(nullptr);
  EXPECT_TRUE(L->frm23_chk3_Opts->Visible());
  Bauen();
  EXPECT_FALSE(L->frm23_chk3_Opts->Visible());
  EXPECT_EQ(t->Items->Count, 2);
}

TEST_F(ConnectionTree, AFailingBuildRestoresButtonCursorAndProgressBar) {
  // The missing rack's box fails the script inside the build.
  H()->FailOnUnexpectedBox = true;
  EXPECT_THROW(Bauen(), vcl::EHeadlessScript);
  H()->Failures.clear();
  H()->FailOnUnexpectedBox = false;
  EXPECT_TRUE(L->frm23_btn3_Aktuell->Enabled());
  EXPECT_FALSE(L->frm23_pro3_Balken->Visible());
  EXPECT_EQ(L->frm23_pro3_Balken->Position, 0);
  EXPECT_EQ(Screen->Cursor, crDefault);
  // The nodes added before the failure stay.
  EXPECT_EQ(Baum()->Items->Count, 4 + 3);
}

TEST_F(ConnectionTree, OverviewReadBackAsRtf) {
  H()->Answer(IDOK, ">XX<");
  Bauen();
  L->frm23_img3_UebersichtClick(nullptr);
  const String datei = Form1->zTempPfad + "Verbindungsdaten.rtf";
  TRichDocument doc;
  doc.LoadFromFile(datei);
  std::vector<String> zeilen;
  for (const auto& a : doc.Paragraphs()) zeilen.push_back(a.PlainText());
  ASSERT_GE(zeilen.size(), 6u);
  EXPECT_EQ(zeilen[0], " Aktuelle Verbindungsdaten: P1 - Ports  (HE 10)");
  EXPECT_EQ(zeilen[2], " 16.12.2026, 09:05:07  (Mi)  ");
  EXPECT_EQ(zeilen[4], " ");
  EXPECT_EQ(zeilen[5], "     QS (Keller):P1:01");
  EXPECT_EQ(zeilen[6], " \t-> ZS:T1:7");
  EXPECT_EQ(zeilen[7], " ");
  // One blank and one text line per source node, one line per target node.
  EXPECT_EQ(zeilen.size(), 4u + 2 * 24 + 6 + 1);
  const auto& quelle = doc.Paragraphs()[5].Runs.back().Format;
  EXPECT_EQ(quelle.Color, clMaroon);
  EXPECT_TRUE(quelle.Style.Contains(fsBold));
  EXPECT_EQ(doc.Paragraphs()[6].Runs.back().Format.Color, clBlack);
  EXPECT_EQ(doc.Paragraphs()[0].Runs.back().Format.Color, clBlue);
  EXPECT_TRUE(fs::exists(Cp1252ToUtf8(Form1->zTempPfad + "Verbindungsdaten.txt")));
  EXPECT_FALSE(L->frm23_pro3_Balken->Visible());
}

}  // namespace
