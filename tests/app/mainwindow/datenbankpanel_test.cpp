// The database panel: collapsing and expanding, its option list, clearing and saving the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/foundation/foundation_fixture.h"
#include "app/foundation/statusprotokoll.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

namespace fs = std::filesystem;

// The tests work on the global Form1 and call its click handlers directly with a null sender, so
// no real mouse input is needed. What a handler did is read back from the form's controls, from
// the recorded message boxes in H()->Boxes and from launcher->Calls. The class adds nothing to
// FoundationTest; it only groups the tests under a name of their own.
class DBPanelTest : public FoundationTest {};

// One handler does both directions, so the first click expands and the second collapses. The panel
// starts 402 wide, as the caption test below checks, yet ends at 400: collapsing sets a fixed
// width and does not restore the earlier one.
TEST_F(DBPanelTest, ExpandFillsTheWindowAndCollapseAlwaysGivesWidth400) {
  // The expected sizes follow from this client area: the expanded panel is 1000 - 30 = 970 wide
  // and 700 - 50 = 650 high. Other numbers here need other expectations below.
  Form1->ClientWidth = 1000;
  Form1->ClientHeight = 700;
  ASSERT_EQ(Form1->frm1_panDBank->Height, 27);
  Form1->frm1_imgDBEinblendenClick(nullptr);
  EXPECT_EQ(Form1->frm1_panDBank->Height, 650);
  EXPECT_EQ(Form1->frm1_panDBank->Width, 970);
  EXPECT_TRUE(Form1->frm1_rtf1_Status->Visible);
  EXPECT_TRUE(Form1->frm1_lb2_Tabellen->Visible);
  EXPECT_EQ(Form1->frm1_pan1_Status->Width, 650);
  EXPECT_EQ(Form1->frm1_pan1_Status->Height, 420);
  EXPECT_EQ(Form1->frm1_lb2_Tabellen->Top, 535);
  EXPECT_EQ(Form1->frm1_lbl2_Tabellen->Top, 512);
  Form1->frm1_imgDBEinblendenClick(nullptr);
  EXPECT_EQ(Form1->frm1_panDBank->Height, 27);
  EXPECT_EQ(Form1->frm1_panDBank->Width, 400);
  EXPECT_FALSE(Form1->frm1_rtf1_Status->Visible);
  EXPECT_FALSE(Form1->frm1_lbl2_Tabellen->Visible);
}

TEST_F(DBPanelTest, CollapsedPanelShowsOneRowOfSideBySideControlsOnTheStartPage) {
  TPanel* p = Form1->frm1_panDBank;
  ASSERT_EQ(p->Parent, Form1->frm1_tabStart);
  ASSERT_EQ(p->Height, 27);
  // A control counts as part of the row when it is visible and its top edge lies inside the 27
  // pixels of the collapsed panel. Controls further down are left out, since the panel cuts them
  // off.
  std::vector<TControl*> zeile;
  for (int i = 0; i < p->ControlCount; ++i) {
    TControl* c = p->Controls[i];
    if (c->Visible && c->Top < p->Height) zeile.push_back(c);
  }
  // Without these three the geometry checks below would also pass on an empty row.
  for (TControl* c : {static_cast<TControl*>(Form1->frm1_imgDBEinblenden),
                      static_cast<TControl*>(Form1->frm1_img2_Connect), static_cast<TControl*>(Form1->frm1_lbl1_Info)})
    EXPECT_NE(std::find(zeile.begin(), zeile.end(), c), zeile.end()) << c->Name();
  for (size_t i = 0; i < zeile.size(); ++i) {
    TControl* a = zeile[i];
    SCOPED_TRACE(a->Name());
    EXPECT_LE(a->Top + a->Height, p->Height);
    EXPECT_LE(a->Left + a->Width, p->Width);
    // Starting at i + 1 compares each pair once and no control with itself.
    for (size_t j = i + 1; j < zeile.size(); ++j) {
      TControl* b = zeile[j];
      // Only the horizontal extents are compared, because the controls share one row. Edges may
      // touch: a control at Left 10 with Width 20 and a neighbour at Left 30 count as separate.
      const bool getrennt = a->Left + a->Width <= b->Left || b->Left + b->Width <= a->Left;
      EXPECT_TRUE(getrennt) << "overlaps " << b->Name();
    }
  }
}

TEST_F(DBPanelTest, PanelControlsCarryTheirCaptionsAndHints) {
  TPanel* p = Form1->frm1_panDBank;
  EXPECT_EQ(p->Width, 402);
  EXPECT_EQ(p->Color, RGB(245, 245, 245));
  struct Fall {
    const char* name;
    const char* hint;     // nullptr: not checked
    const char* caption;  // nullptr: not checked
    bool hidden;
  };
  const Fall faelle[] = {
      {"frm1_img2_DBStatus", "Status Datenbank", nullptr, false},
      {"frm1_img2_Connect", "Datenbankverbindung aufbauen/trennen", nullptr, false},
      {"frm1_img2_DBReset", "DB Connect reseten", nullptr, true},
      {"frm1_lbl1_Info", nullptr, "Keine Verbindung aktiv", false},
      {"frm1_imgDBEinblenden", "Erweitertes Panel ein-/ausblenden", nullptr, false},
      {"frm1_btn2_dbConnect", nullptr, "DB Connect2", false},
      {"frm1_btn1_dbConnect", nullptr, "DB Connect", true},
      {"frm1_ed3_DBName", "Aktuelle Datenbank", nullptr, false},
      {"frm1_pan8_Info", nullptr, "Mit Doppelklick linke Maustaste jeweils exportieren:", false},
      {"frm1_imgDBLoesch", "Anzeige löschen", nullptr, false},
      {"frm1_imgDB_Status", "Anzeige exportieren", nullptr, false},
      {"frm1_imgDBEditor", "DB Editor", nullptr, false},
      {"frm1_imgDBSichern", "Statusanzeige sichern", nullptr, false},
      {"frm1_imgDB_Optionen", "Optionen einstellen", nullptr, false},
      {"frm1_chkDB_Opts", nullptr, nullptr, true},
      {"frm1_lbl2_Tabellen", nullptr, "Tabellen (0):", true},
  };
  // The controls are looked up by name, so a renamed one fails here at run time and ends the test
  // at the ASSERT. Visible is compared in every row, whereas a nullptr in hint or caption skips
  // that check.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto* c = dynamic_cast<TControl*>(Form1->FindComponent(f.name));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Parent, p);
    if (f.hint) {
      EXPECT_EQ(c->Hint(), f.hint);
      EXPECT_TRUE(c->ShowHint);
    }
    if (f.caption) {
      EXPECT_EQ(c->Caption(), f.caption);
    }
    EXPECT_EQ(c->Visible, !f.hidden);
  }
  EXPECT_EQ(Form1->frm1_ed3_DBName->Text(), "DB Name");
  EXPECT_TRUE(Form1->frm1_ed3_DBName->ReadOnly);
  EXPECT_EQ(Form1->frm1_lbl1_Info->Font->Color, clRed);
  TCheckListBox* l = Form1->frm1_chkDB_Opts;
  // The count is asserted before the entries are read, so a shorter list ends the test instead of
  // being indexed past its end.
  ASSERT_EQ(l->Items->Count, 2);
  EXPECT_EQ(l->Items->Strings[0], "     Optionen:");
  EXPECT_EQ(l->Items->Strings[1], "Ausführliche Infomeldungen unterdrücken");
}

TEST_F(DBPanelTest, DatabaseMenuIsTheSubmenuDatenbankOfTheProperties) {
  TMenuItem* db = Form1->frm1_MenuDB;
  EXPECT_EQ(db->Caption(), "Datenbank");
  ASSERT_EQ(db->Parent, Form1->frm1_MenuKonfig);
  EXPECT_EQ(Form1->frm1_MenuKonfig->Caption(), "&Eigenschaften");
  EXPECT_EQ(Form1->frm1_MenuKonfig->Parent, Form1->frm1_Menu1->Items);
  // The order of the entries matters, not just their presence: positions 0, 1, 3 and 6 are pinned,
  // so an entry inserted between them shows up here.
  ASSERT_EQ(db->Count, 7);
  EXPECT_EQ(db->Items[0], Form1->frm1_MenuDB_DBConnect);
  EXPECT_EQ(db->Items[0]->Caption(), "DB &Connect");
  EXPECT_EQ(db->Items[1], Form1->frm1_MenuDB_DBReset);
  EXPECT_EQ(db->Items[1]->Caption(), "Verbindung &reseten");
  EXPECT_EQ(db->Items[3]->Name(), "frm1_MenuDB_Status");
  EXPECT_EQ(db->Items[6]->Name(), "frm1_MenuDB_SQLSuche");
}

// The Tag tells the handler why it was called. 99 copies oKeineTexte into entry 1 and disables the
// heading in entry 0, 0 copies entry 1 into the flag, and another value such as 5 copies nothing.
// Each path leaves the Tag at 0, so the next call counts as a click by the user.
TEST_F(DBPanelTest, OptionListTag99ShowsTheFlagAndAUserClickSetsIt) {
  TCheckListBox* l = Form1->frm1_chkDB_Opts;
  Form1->oKeineTexte = true;
  l->Tag = 99;
  Form1->frm1_chkDB_OptsClickCheck(nullptr);
  EXPECT_TRUE(l->Checked[1]);
  EXPECT_FALSE(l->ItemEnabled[0]);
  EXPECT_EQ(l->Tag, 0);
  EXPECT_TRUE(Form1->oKeineTexte);  // tag 99 only shows the flag

  l->Checked[1] = false;
  Form1->frm1_chkDB_OptsClickCheck(nullptr);
  EXPECT_FALSE(Form1->oKeineTexte);

  l->Tag = 5;  // other tags do nothing
  l->Checked[1] = true;
  Form1->frm1_chkDB_OptsClickCheck(nullptr);
  EXPECT_FALSE(Form1->oKeineTexte);
  EXPECT_EQ(l->Tag, 0);
}

TEST_F(DBPanelTest, SaveWritesTheLogIntoTheTempFolderAndOpensIt) {
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  const fs::path dir = fs::temp_directory_path() / ("dbpanel_" + std::to_string(getpid()));
  fs::create_directories(dir);
  Form1->zTempPfad = dir.string() + "/";
  // The log needs a line here, otherwise the check after clearing would hold without the clear
  // button doing anything.
  TextRTF(0, clBlue, 8, "Arial", -1, Form1->frm1_rtf1_Status, "Zeile eins");
  Form1->frm1_imgDBSichernClick(nullptr);
  // The file name begins with a time stamp down to the millisecond, so this expectation depends on
  // the test clock standing at a known time.
  const fs::path datei = dir / "2026-12-16 09-05-07-042 Datenbank Statusmeldungen.rtf";
  ASSERT_TRUE(fs::exists(datei));
  EXPECT_TRUE(H()->Boxes.empty());
  ASSERT_EQ(launcher->Calls.size(), 1u);

  Form1->frm1_imgDBLoeschClick(nullptr);
  EXPECT_EQ(Form1->frm1_rtf1_Status->Lines->Count, 0);
  fs::remove_all(dir);
}

// The counterpart of the test above: a failed save must end in exactly one box, titled with the
// handler's name, and must not go on to open a file that was never written.
TEST_F(DBPanelTest, SaveIntoAMissingFolderShowsTheBoxAndOpensNothing) {
  Form1->zTempPfad = "/gibt/es/nicht/";
  Form1->frm1_imgDBSichernClick(nullptr);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Caption, "TForm1::frm1_imgDBSichernClick()");
  EXPECT_TRUE(launcher->Calls.empty());
}

}  // namespace
