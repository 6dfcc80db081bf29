// The scanner's entries tab on the main window: the result tree built from fixed list grids
// (parents in tree order, adapter lines, the fall-back parents and the root "<unbekannt>"), the
// entry grid a node selection shows, the entry look-up, the level menu, the tree's menus by level,
// the options and the colours of the tree's lines.
#include "app/scanner/eintraege/eintraege.h"

#include <cstdlib>

#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/liste/scanliste.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "app/scanner/scanner_fixture.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace {

using scanner::Form1;

// The helpers are static because they work on the form tree behind Form1 and keep nothing
// themselves. A test first fills the list grid with Liste, then calls Bauen, and only then reads
// the tree or selects in it.
class EintraegeTest : public ScannerTest {
 protected:
  // Entry i goes to grid row i + 1, because row 0 is the title row and is left alone. Three
  // entries give a RowCount of 4; an empty vector leaves only the title row, so rows of an earlier
  // call drop out.
  static void Liste(const std::vector<String>& zeilen) {
    TStringGrid* g = Form1->zListe->frm1_grd3_Liste;
    g->RowCount = static_cast<int>(zeilen.size()) + 1;
    for (size_t i = 0; i < zeilen.size(); ++i) g->Cells[0][static_cast<int>(i) + 1] = zeilen[i];
  }
  // The tree as indented lines "text [image]".
  static std::vector<String> Baum() {
    // GetNext walks depth first through collapsed nodes too, so the result does not depend on what
    // is expanded. A server at level 1 with image 7 becomes "  SRV1 [7]".
    std::vector<String> z;
    for (TTreeNode* n = Form1->zEintraege->frm1_trv2_Scans->Items->GetFirstNode(); n; n = n->GetNext())
      z.push_back(String(2 * n->Level, ' ') + n->Text() + " [" + std::to_string(n->ImageIndex) + "]");
    return z;
  }
  // Returns the first match in tree order, so a text that occurs twice, such as "Comment: " under
  // several servers, finds the upper one. A miss records a failure and gives nullptr, yet the test
  // runs on: callers that use the node directly need a text that exists.
  static TTreeNode* Knoten(const String& text) {
    for (TTreeNode* n = Form1->zEintraege->frm1_trv2_Scans->Items->GetFirstNode(); n; n = n->GetNext())
      if (n->Text() == text) return n;
    ADD_FAILURE() << "no node " << text;
    return nullptr;
  }
  // The entry grid follows the selection only when the delayed report arrives. Without moving the
  // clock, a check after this call would still see the row of the previous node.
  static void Waehlen(const String& text) {
    Form1->zEintraege->frm1_trv2_Scans->Selected = Knoten(text);
    Headless()->AdvanceClock(60);  // the tree reports a selection after 50 ms
  }
  // The shown row is one string with its fields between bars, kept in column 1, row 0 of the entry
  // grid. Single fields are taken from it with DateiPipe.
  static String Eintrag() { return Form1->zEintraege->frm1_grd2_Eintrag->Cells[1][0]; }
  // Goes through the real button, so the tree is built from whatever the list grid holds at this
  // moment. Rows set later need another call.
  static void Bauen() { Form1->zEintraege->frm1_btn2_Aktuell->Click(); }
};

// Field 16 gives the kind, and the node gets the same number as its image: 1 domain, 7 server, 11
// share, 12 printer share. Field 15 holds the bare host name, by which the server's row is found
// again from a node. Field 6 lists the adapters, split by ";" with their values split by ","; the
// empty piece in ";;" makes no line.
const String kSrv1 = ScanZeile({{1, "TESTWG"},
                                {2, "Server/PC"},
                                {3, "Microsoft Windows Network"},
                                {4, "SRV1"},
                                {5, "192.0.2.11"},
                                {6, "eth0,00-11,192.0.2.11,255.0.0.0,x;;lo,00-00"},
                                {9, "Datei"},
                                {15, "SRV1"},
                                {16, "7"}});
// The share name stands in field 7 and its server in field 4. Fields 9, 10 and 11 feed the
// Comment, ID and Version lines below the share. Field 15 is a full path here, so a look-up for
// the host SRV1 does not take this row for the server's.
const String kDaten = ScanZeile({{1, "TESTWG"},
                                 {2, "Share"},
                                 {4, "SRV1"},
                                 {7, "daten"},
                                 {9, "Daten"},
                                 {10, "id1"},
                                 {11, "v1"},
                                 {15, "\\\\SRV1\\daten"},
                                 {16, "11"}});
// A printer share has its name in field 8 and leaves field 7 empty. Fields 9 to 11 are missing, so
// its three information lines appear with empty values.
const String kDrucker =
    ScanZeile({{1, "TESTWG"}, {2, "Share"}, {4, "SRV1"}, {8, "lp1"}, {15, "\\\\SRV1\\lp1"}, {16, "12"}});

TEST_F(EintraegeTest, TheTreeHoldsDomainsServersSharesAndTheirLinesSortedAndCollapsed) {
  // TESTWG is listed before ANDERE on purpose. ANDERE sorts to the top, so the rows without a
  // parent must land under it and not under the domain that came first in the list.
  Liste({
      ScanZeile({{1, "TESTWG"}, {2, "Domäne/WG"}, {15, "TESTWG"}, {16, "1"}}),
      ScanZeile({{1, "ANDERE"}, {2, "Domäne/WG"}, {15, "ANDERE"}, {16, "1"}}),
      ScanZeile({{3, "Microsoft Windows Network"}, {15, "Microsoft Windows Network"}, {16, "5"}}),
      kSrv1,
      // Its domain has no node: under the tree's first node.
      ScanZeile({{1, "FEHLT"}, {4, "PC9"}, {15, "PC9"}, {16, "7"}}),
      ScanZeile({{1, "TESTWG"},
                 {4, "SRV2"},
                 {5, "<Option deaktiviert>"},
                 {6, "<Option deaktiviert>"},
                 {15, "SRV2"},
                 {16, "7"}}),
      kDaten,
      kDrucker,
      // Its server has no node: under the tree's first node.
      ScanZeile({{1, "TESTWG"}, {4, "NIX"}, {7, "frei"}, {16, "11"}}),
      // Made by no kind: an empty host, an empty share, another kind, the no-result row.
      ScanZeile({{1, "TESTWG"}, {16, "7"}}),
      ScanZeile({{1, "TESTWG"}, {4, "SRV1"}, {16, "11"}}),
      ScanZeile({{1, "TESTWG"}, {4, "SRV1"}, {7, "x"}, {16, "9"}}),
      "|<keine Daten ermittelt!?|||||",
  });
  Bauen();
  // The order ignores case: "daten" stands between "Comment: Datei" and "IP-Adr", where a plain
  // byte order would put it after them. Adapter values are siblings of their adapter line, not
  // children, so sorting moves "00-11" away from "Adapter: eth0". The last value of eth0, "x", is
  // beyond the number shown and has no line.
  EXPECT_EQ(Baum(), (std::vector<String>{
                        "ANDERE [1]",
                        "  frei [11]",
                        "    Comment:  [15]",
                        "    ID     :  [-1]",
                        "    Version:  [-1]",
                        "  PC9 [7]",
                        "    Comment:  [15]",
                        "    IP-Adr :  [16]",
                        "TESTWG [1]",
                        "  SRV1 [7]",
                        "    00-00 [-1]",
                        "    00-11 [-1]",
                        "    192.0.2.11 [-1]",
                        "    255.0.0.0 [-1]",
                        "    Adapter: eth0 [17]",
                        "    Adapter: lo [17]",
                        "    Comment: Datei [15]",
                        "    daten [11]",
                        "      Comment: Daten [15]",
                        "      ID     : id1 [-1]",
                        "      Version: v1 [-1]",
                        "    IP-Adr : 192.0.2.11 [16]",
                        "    lp1 [12]",
                        "      Comment:  [15]",
                        "      ID     :  [-1]",
                        "      Version:  [-1]",
                        "  SRV2 [7]",
                        "    Adapter: <Option deaktiviert> [17]",
                        "    Comment:  [15]",
                        "    IP-Adr : <Option deaktiviert> [16]",
                    }));
  for (TTreeNode* n = Form1->zEintraege->frm1_trv2_Scans->Items->GetFirstNode(); n; n = n->GetNext()) {
    EXPECT_FALSE(n->Expanded) << n->Text();
    // The two indexes must agree, or the icon of a node would change as soon as it is selected.
    EXPECT_EQ(n->SelectedIndex, n->ImageIndex);
  }
  // The build has to leave the progress bar at zero when it ends.
  EXPECT_EQ(Form1->frm1_proBalken->Position, 0);

  // Without the information lines: the nodes alone; a second build starts afresh.
  Form1->oServerInfo = false;
  Bauen();
  EXPECT_EQ(Baum(), (std::vector<String>{"ANDERE [1]", "  frei [11]", "  PC9 [7]", "TESTWG [1]", "  SRV1 [7]",
                                         "    daten [11]", "    lp1 [12]", "  SRV2 [7]"}));
}

TEST_F(EintraegeTest, ParentsAreTheFirstNodeInTreeOrderAndAnEmptyTreeGetsARootUnbekannt) {
  // A server before any domain: the root "<unbekannt>"; the next parentless rows use the tree's
  // first node.
  Form1->oServerInfo = false;
  // clang-format off
  Liste({ScanZeile({{1, "WG"}, {4, "PC1"}, {15, "PC1"}, {16, "7"}}),
         ScanZeile({{1, "WG"}, {4, "PC2"}, {7, "c$"}, {16, "11"}}),
         ScanZeile({{1, "ZZZ"}, {16, "1"}}),
         ScanZeile({{1, "WG"}, {4, "PC3"}, {16, "7"}})});
  // clang-format on
  Bauen();
  // PC1 finds no "WG" in an empty tree and creates the root. The share c$ looks for PC2, which has
  // no node, and PC3 again looks for "WG"; both fall back to the first node. That is still
  // "<unbekannt>" after ZZZ is added, because "<" sorts before "Z".
  EXPECT_EQ(Baum(), (std::vector<String>{"<unbekannt> [1]", "  c$ [11]", "  PC1 [7]", "  PC3 [7]", "ZZZ [1]"}));

  // Two domains of one name: two roots, servers under the first. A server named like a domain
  // that comes before it in tree order takes that domain's shares.
  // clang-format off
  Liste({ScanZeile({{1, "WG"}, {16, "1"}}),
         ScanZeile({{1, "B"}, {16, "1"}}),
         ScanZeile({{1, "WG"}, {16, "1"}}),
         ScanZeile({{1, "WG"}, {4, "S1"}, {16, "7"}}),
         ScanZeile({{1, "B"}, {4, "WG"}, {16, "7"}}),
         ScanZeile({{1, "WG"}, {4, "WG"}, {7, "d"}, {16, "11"}}),
         ScanZeile({{1, "WG"}, {4, "S1"}, {7, "e"}, {16, "11"}})});
  // clang-format on
  Bauen();
  // Parents are looked up by text alone, whatever their kind. For share "d" the search for server
  // "WG" meets B, then B's child WG, and stops before the roots of that name. S1 is placed before
  // that child exists, so it still finds a root.
  EXPECT_EQ(Baum(),
            (std::vector<String>{"B [1]", "  WG [7]", "    d [11]", "WG [1]", "  S1 [7]", "    e [11]", "WG [1]"}));
  // The first of the two "WG" roots is the one made first.
  EXPECT_EQ(Form1->zEintraege->frm1_trv2_Scans->Items->Item[3]->Count, 1);
}

// AdapterZeilen works on plain text, so no form and no fixture are needed.
TEST(EintraegeAdapter, AdapterLinesByTheNumberOfValuesShown) {
  using scanner::AdapterZeilen;
  // Adapter lines carry image 17 and get " *" here, which lets one string comparison check text
  // and image together.
  auto texte = [](std::string_view daten, int anzahl) {
    std::vector<String> t;
    for (const auto& z : AdapterZeilen(daten, anzahl)) t.push_back(z.Text + (z.Bild == 17 ? " *" : ""));
    return t;
  };
  // The number includes the adapter's name: with 4, eth0 is followed by three values and "d" is
  // dropped. It starts anew for the next adapter.
  EXPECT_EQ(texte("eth0,a,b,c,d;wlan0,e", 4),
            (std::vector<String>{"Adapter: eth0 *", "a", "b", "c", "Adapter: wlan0 *", "e"}));
  EXPECT_EQ(texte("eth0,a,b", 1), (std::vector<String>{"Adapter: eth0 *"}));
  // Names and values are trimmed. A piece without a name, like ",x", is skipped together with its
  // values, and so are empty or blank pieces.
  EXPECT_EQ(texte(" eth0 , a ;;,x; ", 2), (std::vector<String>{"Adapter: eth0 *", "a"}));
  // The placeholder has no separators, so it simply passes as the name of one adapter.
  EXPECT_EQ(texte("<Option deaktiviert>", 4), (std::vector<String>{"Adapter: <Option deaktiviert> *"}));
  EXPECT_TRUE(texte("", 4).empty());
  String viele;
  // Builds "a1;a2;...a26;", two adapters more than the limit of 24. The surplus a25 and a26 are
  // dropped without a message.
  for (int i = 1; i <= 26; ++i) viele += "a" + std::to_string(i) + ";";
  const auto alle = texte(viele, 4);
  // Must stop the test on a mismatch, since back() on an empty vector is undefined.
  ASSERT_EQ(alle.size(), 24u);
  EXPECT_EQ(alle.back(), "Adapter: a24 *");
}

TEST_F(EintraegeTest, SelectingANodeShowsItsServersRowWithTheShareInItsField) {
  Liste({ScanZeile({{1, "TESTWG"}, {16, "1"}}), kSrv1, kDaten, kDrucker,
         ScanZeile({{1, "TESTWG"}, {4, "ALT"}, {15, "\\\\ALT"}, {16, "7"}})});
  Bauen();
  Waehlen("SRV1");
  EXPECT_EQ(Eintrag(), kSrv1);
  EXPECT_EQ(Form1->zEintraege->frm1_ed2_Angabe->Text(), "SRV1");
  // A share: the server's row with field 7 the share and field 8 empty; a printer share the other way.
  Waehlen("daten");
  // DateiPipe with mode 2 returns the row with one field replaced, with mode 1 it reads a field.
  // The expected text is kSrv1 with "daten" in field 7; field 8 is empty in kSrv1 already.
  EXPECT_EQ(Eintrag(), DateiPipe(2, 7, kSrv1, "daten"));
  Waehlen("lp1");
  EXPECT_EQ(Eintrag(), DateiPipe(2, 8, kSrv1, "lp1"));
  // A line under a share counts as its share; a server's line empties both fields.
  Waehlen("Comment: Daten");
  EXPECT_EQ(Eintrag(), DateiPipe(2, 7, kSrv1, "daten"));
  Waehlen("IP-Adr : 192.0.2.11");
  // The share selected just before had filled field 7, so these reads show that the field is
  // emptied again and not carried over.
  EXPECT_EQ(DateiPipe(1, 7, Eintrag(), ""), "");
  EXPECT_EQ(DateiPipe(1, 8, Eintrag(), ""), "");
  EXPECT_EQ(DateiPipe(1, 4, Eintrag(), ""), "SRV1");
  // A server whose row carries no bare name in field 15.
  Waehlen("ALT");
  // The row of ALT has "\\ALT" in field 15. The look-up compares with the bare "ALT", finds
  // nothing and shows the no-data row.
  EXPECT_EQ(Eintrag(), scanner::kKeineDaten);
  // A domain changes nothing.
  Waehlen("TESTWG");
  EXPECT_EQ(Eintrag(), scanner::kKeineDaten);
  // The grid alone could not tell "unchanged" from "nothing found for the domain". The host field
  // still reading ALT shows that the domain started no look-up.
  EXPECT_EQ(Form1->zEintraege->frm1_ed2_Angabe->Text(), "ALT");
}

TEST_F(EintraegeTest, TheLookUpWantsAHostAndTheListSelectionShowsItsRow) {
  Liste({kSrv1, kDaten});
  // An empty field and the hint text, even with blanks around it, both count as no host.
  for (const char* angabe : {"", " <Ihre Angabe bitte> "}) {
    Form1->zEintraege->frm1_ed2_Angabe->Text = angabe;
    Form1->zEintraege->frm1_btn2_AktuellE->Tag = 1;
    // The answer is queued before the click because the message box opens inside the click
    // handler.
    H()->Answer(IDOK, "Bitte geben Sie eine gültige Angabe ein.");
    Form1->zEintraege->frm1_btn2_AktuellE->Click();
    EXPECT_NE(Form1->zEintraege->frm1_ed2_Angabe->Text(), "");
  }
  // A list row selected: its row in the entry grid, its type name as the shown host.
  bool ok = true;
  // Grid row 2 is the second entry, kDaten, since the title row takes row 0.
  Form1->zListe->frm1_grd3_ListeSelectCell(0, 2, ok);
  EXPECT_EQ(Eintrag(), kDaten);
  EXPECT_EQ(Form1->zEintraege->frm1_ed2_Angabe->Text(), "Share");
  // No such row: the list tab and the message.
  H()->Answer(IDOK, "Markieren Sie erst in der Eintragsliste einen gültigen Eintrag.");
  // Two entries fill rows 1 and 2, so row 3 lies just past the end.
  Form1->zListe->frm1_grd3_ListeSelectCell(0, 3, ok);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePage, Form1->frm1_tab3_Liste);
  // While a scan runs nothing happens.
  Form1->zScanner->frm1_pan1_Info->Visible = true;
  Form1->zListe->frm1_grd3_ListeSelectCell(0, 1, ok);
  EXPECT_EQ(Eintrag(), kDaten);
  // The double click shows the entries tab.
  Form1->zScanner->frm1_pan1_Info->Visible = false;
  Form1->zListe->frm1_grd3_ListeDblClick();
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 1);
}

TEST_F(EintraegeTest, TheLevelMenuExpandsByLevelAndTheRightClickChoosesTheMenu) {
  Liste({ScanZeile({{1, "TESTWG"}, {16, "1"}}), kSrv1, kDaten});
  Bauen();
  // Collects the expanded nodes in tree order. Nodes without children, such as the information
  // lines, do not turn up in the expected lists.
  auto offen = [] {
    std::vector<String> z;
    for (TTreeNode* n = Form1->zEintraege->frm1_trv2_Scans->Items->GetFirstNode(); n; n = n->GetNext())
      if (n->Expanded) z.push_back(n->Text());
    return z;
  };
  // The cases run one after another on the same tree, so each command has to close nodes as well
  // as open them: after everything was open, the domain level must leave only TESTWG expanded.
  const struct {
    const char* name;
    std::vector<String> offen;
  } faelle[] = {
      {"frm1_menuPopTreeE_AlleAuf", {"TESTWG", "SRV1", "daten"}},
      {"frm1_menuPopTreeE_Domain", {"TESTWG"}},
      {"frm1_menuPopTreeE_Server", {"TESTWG", "SRV1"}},
      {"frm1_menuPopTreeE_Freigaben", {"TESTWG", "SRV1", "daten"}},
      {"frm1_menuPopTreeE_AlleZu", {}},
  };
  for (const auto& f : faelle) {
    // The cast gives nullptr for a missing component as well as for one of another type; the
    // assertion then stops before the click.
    auto* m = dynamic_cast<TMenuItem*>(Form1->FindComponent(f.name));
    ASSERT_NE(m, nullptr) << f.name;
    m->Click();
    EXPECT_EQ(offen(), f.offen) << f.name;
    EXPECT_EQ(Form1->zEintraege->frm1_menuPopTreeE_AlleAuf->Tag, 0);
  }

  // The right click: a server gets the server menu, a share line keeps it, a domain gets the
  // commands' menu.
  TTreeView* t = Form1->zEintraege->frm1_trv2_Scans;
  // The right clicks below aim at node rectangles, so the tree needs a size and its nodes must be
  // expanded first.
  t->SetBounds(0, 0, 240, 400);
  Form1->zEintraege->frm1_menuPopTreeE_AlleAuf->Click();
  // Calls the handler directly with a point two pixels inside the node's text, and returns the
  // menu the tree would open.
  auto rechts = [t](const String& text) {
    const TRect r = Knoten(text)->DisplayRect(true);
    bool erledigt = false;
    t->OnContextPopup(t, TPoint(r.Left + 2, r.Top + 2), erledigt);
    return t->PopupMenu;
  };
  EXPECT_EQ(rechts("SRV1"), Form1->zEintraege->frm1_popTreeSP);
  EXPECT_EQ(rechts("daten"), Form1->zEintraege->frm1_popTreeSP);
  EXPECT_EQ(rechts("Comment: Daten"), Form1->zEintraege->frm1_popCMD);
  // A share leaves the menu as it was set last. After SRV1 that was the server menu; after the
  // comment line it is the commands' menu, so the same node gives another result.
  EXPECT_EQ(rechts("daten"), Form1->zEintraege->frm1_popCMD);
  EXPECT_EQ(rechts("TESTWG"), Form1->zEintraege->frm1_popCMD);
}

// A right click on a node shows its row in the entry grid at once, before the menu opens.
TEST_F(EintraegeTest, ARightClickShowsTheNodesRowBeforeItsMenu) {
  // Field 15 of ALT is no bare name, so selecting it gives the no-data row. The test starts from
  // there to make the change by the right click visible.
  Liste({ScanZeile({{1, "TESTWG"}, {16, "1"}}), kSrv1, kDaten,
         ScanZeile({{1, "TESTWG"}, {4, "ALT"}, {15, "\\ALT"}, {16, "7"}})});
  Bauen();
  TTreeView* t = Form1->zEintraege->frm1_trv2_Scans;
  t->SetBounds(0, 0, 240, 400);
  Form1->zEintraege->frm1_menuPopTreeE_AlleAuf->Click();
  Waehlen("ALT");
  ASSERT_EQ(Eintrag(), scanner::kKeineDaten);
  // SRV1 has to come first: it sets the server menu, which "daten" then merely keeps.
  for (const auto& [knoten, zeile] :
       {std::pair<String, String>{"SRV1", kSrv1}, {"daten", DateiPipe(2, 7, kSrv1, "daten")}}) {
    const TRect r = Knoten(knoten)->DisplayRect(true);
    bool erledigt = false;
    t->OnContextPopup(t, TPoint(r.Left + 2, r.Top + 2), erledigt);
    EXPECT_EQ(t->Selected, Knoten(knoten));
    // The clock has not moved since the click, so the row cannot come from the tree's delayed
    // report.
    EXPECT_EQ(Eintrag(), zeile) << knoten;
    EXPECT_EQ(t->PopupMenu, Form1->zEintraege->frm1_popTreeSP);
  }
  Headless()->AdvanceClock(60);  // the tree's own report later changes nothing
  EXPECT_EQ(Eintrag(), DateiPipe(2, 7, kSrv1, "daten"));
}

TEST_F(EintraegeTest, TheOptionListsTakeAndShowTheFlags) {
  TCheckListBox* t = Form1->zEintraege->frm1_clb2_OptionenT;
  Form1->oAufklappen = true;
  Form1->oHotTrack = false;
  // Tag 99 makes the handler copy the flags into the check marks; otherwise it copies the marks
  // into the flags. Item 0 is a header, so the options start at item 1.
  t->Tag = 99;
  t->OnClickCheck(t);
  EXPECT_TRUE(t->Header[0]);
  // Item 5 is the one unchecked mark and belongs to oHotTrack, which was switched off above.
  const bool erwartet[] = {true, true, true, true, false, true};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t->Checked[i + 1], erwartet[i]) << i;
  EXPECT_FALSE(Form1->zEintraege->frm1_trv2_Scans->HotTrack);
  t->Checked[3] = false;
  t->Checked[5] = true;
  t->Checked[6] = false;
  // The Tag is not set again, so this call stores: the marks changed by hand go to the flags and
  // on to the tree.
  t->OnClickCheck(t);
  EXPECT_FALSE(Form1->oServerInfo);
  EXPECT_TRUE(Form1->oHotTrack);
  EXPECT_TRUE(Form1->zEintraege->frm1_trv2_Scans->HotTrack);
  EXPECT_FALSE(Form1->zEintraege->frm1_trv2_Scans->AutoExpand);

  // The flags stand in the order of the list's items: flags[i] belongs to item i + 1. A new option
  // has to be entered at the same place in both.
  const struct {
    TCheckListBox* liste;
    std::vector<bool*> flags;
  } listen[] = {
      {Form1->zEintraege->frm1_clb2_OptionenE, {&Form1->oERahmenZ, &Form1->oERahmenS}},
      {Form1->zListe->frm1_clb3_OptionenL, {&Form1->oLStil.RahmenZ, &Form1->oLStil.RahmenS, &Form1->oLStil.ZeileOdd}},
      {Form1->zListe->frm1_clb3_OptionenS, {&Form1->oEintragGrKl}},
  };
  for (const auto& l : listen) {
    SCOPED_TRACE(l.liste->Name());
    // Alternating values, true, false, true, make a swap of two neighbouring items show up.
    for (size_t i = 0; i < l.flags.size(); ++i) *l.flags[i] = i % 2 == 0;
    l.liste->Tag = 99;
    l.liste->OnClickCheck(l.liste);
    EXPECT_TRUE(l.liste->Header[0]);
    for (size_t i = 0; i < l.flags.size(); ++i) {
      EXPECT_EQ(l.liste->Checked[static_cast<int>(i) + 1], i % 2 == 0);
      // Inverts the mark right after checking it, so the store below must change every flag.
      l.liste->Checked[static_cast<int>(i) + 1] = i % 2 != 0;
    }
    l.liste->OnClickCheck(l.liste);
    for (size_t i = 0; i < l.flags.size(); ++i) EXPECT_EQ(*l.flags[i], i % 2 != 0);
  }
}

TEST_F(EintraegeTest, EachTreeLineIsDrawnInTheColourOfItsImage) {
  Liste({ScanZeile({{1, "TESTWG"}, {16, "1"}}), kSrv1, kDaten, kDrucker,
         ScanZeile({{1, "TESTWG"}, {4, "SRV2"}, {5, "<Option deaktiviert>"}, {6, "<Option deaktiviert>"}, {16, "7"}})});
  Bauen();
  TTreeView* t = Form1->zEintraege->frm1_trv2_Scans;
  // High enough for all expanded lines, because the colours are counted in the painted picture and
  // a line outside it would have no pixels.
  t->SetBounds(0, 0, 260, 600);
  Form1->zEintraege->frm1_menuPopTreeE_AlleAuf->Click();
  TBitmap* b = H()->PaintControl(t);
  // Counts the pixels in a node's text rectangle that are close to a colour. A TColor keeps red in
  // the lowest byte, then green, then blue, so clNavy splits into 0, 0, 128.
  auto anteil = [&](const String& text, TColor farbe) {
    const TRect r = Knoten(text)->DisplayRect(true);
    const int rot = farbe & 0xFF, gruen = (farbe >> 8) & 0xFF, blau = (farbe >> 16) & 0xFF;
    int n = 0;
    for (int x = r.Left; x < r.Right; ++x)
      for (int y = r.Top; y < r.Bottom; ++y) {
        const int p = b->Canvas->Pixels[x][y];
        // The sum is compared with 40 first, and the result adds 0 or 1. Against clNavy a pixel of
        // 10, 10, 140 differs by 32 and counts; a white one differs by 637 and does not.
        n += std::abs((p & 0xFF) - rot) + std::abs(((p >> 8) & 0xFF) - gruen) + std::abs(((p >> 16) & 0xFF) - blau) <=
             40;
      }
    return n;
  };
  // The colour follows the node's image, but the text "<Option deaktiviert>" overrides it with
  // silver for both the address and the adapter line. "00-11" stands for lines without an image.
  const struct {
    const char* text;
    TColor farbe;
  } faelle[] = {
      {"TESTWG", clNavy},
      {"SRV1", clMaroon},
      {"daten", farbe::kViolettblau},
      {"lp1", farbe::kPflaume},
      {"Comment: Datei", clGreen},
      {"IP-Adr : 192.0.2.11", clTeal},
      {"Adapter: eth0", clOlive},
      {"IP-Adr : <Option deaktiviert>", clSilver},
      {"Adapter: <Option deaktiviert>", clSilver},
      {"00-11", clGray},
  };
  for (const auto& f : faelle) EXPECT_GT(anteil(f.text, f.farbe), 5) << f.text;
  // Zero teal pixels show that silver replaces the usual colour of an address line and is not
  // merely mixed in.
  EXPECT_EQ(anteil("IP-Adr : <Option deaktiviert>", clTeal), 0);
  EXPECT_EQ(anteil("SRV1", clNavy), 0);
}

}  // namespace
