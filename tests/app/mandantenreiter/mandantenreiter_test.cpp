// The tenant tab against the private server with several databases: the tenant list (which
// databases count, their order, the current tenant marked), the switch that reconnects for real,
// the tenant information file, and the hand-over of devices from one tenant into another.
#include <sys/stat.h>

#include <array>
#include <csignal>
#include <map>
#include <optional>

#include "app/foundation/byname.h"
#include "app/geraetereiter/geraetereiter_fixture.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/headless.h"
#include "support/abbruch.h"
#include "support/arbeitsplatz.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using devtest::DeviceTabTest;
using objtest::Geraet;

String Gross() { return "VELORIN_6_T" + std::to_string(getpid()); }    // begins with the product name
String Zweit() { return "X_velorin_6_b" + std::to_string(getpid()); }  // holds it after a prefix
String Andere() { return "other_" + std::to_string(getpid()); }

TColor Px(TBitmap* b, int x, int y) {
  const uint32_t p = b->ScanLine(y)[x];
  return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
}

class TenantTest : public DeviceTabTest {
 protected:
  static void SetUpTestSuite() {
    DeviceTabTest::SetUpTestSuite();
    for (const String& db : {Gross(), Zweit(), Andere()}) testdb::CreateDatabase(db);
  }
  static void TearDownTestSuite() {
    for (const String& db : {Gross(), Zweit(), Andere()}) testdb::DropDatabase(db);
    DeviceTabTest::TearDownTestSuite();
  }
  void SetUp() override {
    DeviceTabTest::SetUp();
    auto c = testdb::RootConnection("");
    for (const String& db : {Gross(), Zweit()}) {
      testdb::Exec(c.get(), "DROP TABLE IF EXISTS " + QuoteIdentifier(db) + ".geraete");
      testdb::Exec(c.get(), "CREATE TABLE " + QuoteIdentifier(db) + ".geraete LIKE " +
                                QuoteIdentifier(objtest::DbName()) + ".geraete");
    }
    Form1->zKundePfad = dir.string() + "/Kunde/";
    Form1->zTempPfad = dir.string() + "/Temp/";
    std::filesystem::create_directories(dir / "Temp");
    Form1->zDBName = objtest::DbName();
    Form1->zMandant = objtest::DbName();
    Form1->frm1_symBeobachter->Tag = 1;
  }
  TStringGrid* Mandanten() { return Form1->Mandantenreiter->frm1_grdM1_MListe; }
  int ZeileVon(const String& db) {
    for (int r = 1; r < Mandanten()->RowCount; ++r)
      if (DateiPipe(1, 1, Mandanten()->Cells[0][r], "!!") == db) return r;
    return -1;
  }
  String Datenbank() {
    TSQLQuery q;
    q.SQLConnection = Form1->frm1_sqlConnect1;
    q.Open("SELECT DATABASE()", {});
    return q.Fields[0]->AsString;
  }
  String Bankname() {
    return TIniFile(Form1->zKundePfad + "kunde_db_editor.ini").ReadString("Datenbank", "Bankname", "");
  }
  // Switches to the tenant of that database as the user does: mark it, confirm.
  // Whether a box shown so far had `text` in it (those boxes count as read, no other).
  bool Gezeigt(const String& text) { return H()->Boxes.Read(text); }
  void Wechseln(const String& db) {
    Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
    const int r = ZeileVon(db);
    ASSERT_GT(r, 0) << db;
    Mandanten()->Row = r;
    H()->Answer(IDYES, "Wollen Sie auf den markierten Mandanten wechseln?");
    Form1->Mandantenreiter->frm1_imgM1_WechselnClick(nullptr);
  }
  String InTabelle(const String& db, const String& name, const String& spalte) {
    auto c = testdb::RootConnection(db);
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.Open("SELECT " + QuoteIdentifier(spalte) + " FROM geraete WHERE `01_Name` = ?", {name});
    return q.Eof ? String("<keine Zeile>") : String(q.Fields[0]->AsString);
  }
  String Mandantenbericht() {
    std::ifstream in(ToSystemPath(Form1->zBerichtePfad + BerichtDatei(5)), std::ios::binary);
    return String((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  String Uebergabe() { return mandanten::UebergabeDatei(Form1->zTempPfad, "Geräte"); }
};

TEST_F(TenantTest, ListShowsTenantDatabasesInServerOrderAndCountsThem) {
  Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
  const int gross = ZeileVon(Gross()), zweit = ZeileVon(Zweit());
  ASSERT_GT(gross, 0);
  ASSERT_GT(zweit, gross);  // the server's order, the names' own case
  EXPECT_EQ(ZeileVon(Andere()), -1);
  EXPECT_EQ(ZeileVon("mysql"), -1);
  EXPECT_EQ(String(Mandanten()->Cells[0][gross]), "|" + Gross() + "|<noch nicht eingelesen>|||||||||||||||");
  const String n = IntToStr(Mandanten()->RowCount - 1);
  EXPECT_EQ(Form1->Mandantenreiter->frm1_lblM1_Info->Caption(), "Mandanten (" + n + "):");
  // With the standard widths of the demo's layout (45 pixels for the name column) the name column
  // takes the longest database name whole.
  Form1->zBMandant = "|45|150|75|50|100|100|75|50|100|50|50|50|50|50|50|250|";
  Form1->LayoutsAnwenden();
  Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
  TCanvas* cv = Mandanten()->Canvas;
  cv->Font->Name = "Arial";
  cv->Font->Size = 8;
  cv->Font->Style = TFontStyles();
  EXPECT_GE(Mandanten()->ColWidths[0], cv->TextWidth(" " + Zweit()) + 3) << Mandanten()->ColWidths[0];
  EXPECT_EQ(Panel(1), "Mandanten: " + n);
  for (int r = 1; r < Mandanten()->RowCount; ++r) EXPECT_TRUE(mandanten::IstMandant(Mandanten()->Cells[0][r]));

  // A second load while the second connection is open still lists (it is opened afresh).
  Form1->frm1_sqlConnect2->Open();
  Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
  EXPECT_GT(ZeileVon(Zweit()), 0);

  // Without a connection: the one default tenant.
  Form1->frm1_stbStatus->Panels->Items[5]->Text = "1";
  Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
  ASSERT_EQ(Mandanten()->RowCount, 2);
  EXPECT_EQ(String(Mandanten()->Cells[0][1]), "|velorin_6|<noch nicht eingelesen>|||||||||||||||");
}

TEST_F(TenantTest, InformationFileIsMergedAndOneLineReplacedByteForByte) {
  const String datei = Form1->zKonfigPfad + "Mandantendaten.dat";
  const std::string fremd = "|velorin_6_weg|Alt \x8F\x90 GmbH|\xE4|||||||||||||plan.bmp|\r\n";
  const std::string alt = "|" + Gross() + "| Muster AG |Nord|||||||||||||halle.bmp|\r\n" + fremd;
  WriteFileData(datei, alt);
  Form1->Mandantenreiter->frm1_btnM1_AktuellInfoClick(nullptr);
  const int r = ZeileVon(Gross());
  EXPECT_EQ(DateiPipe(1, 2, Mandanten()->Cells[0][r], ""), "Muster AG");
  EXPECT_EQ(DateiPipe(1, 16, Mandanten()->Cells[0][r], ""), "halle.bmp");
  EXPECT_EQ(DateiPipe(1, 2, Mandanten()->Cells[0][ZeileVon(Zweit())], ""), "<keine Informationen vorhanden>");

  // Marking a row shows it in the input grid through the start timer, editable for a tenant (the
  // plan's automatic refresh off: the marker then follows the plan field alone).
  Form1->Mandantenreiter->frm1_chkM4_Plan->Checked = false;
  Mandanten()->Row = ZeileVon(Zweit());
  Mandanten()->Row = r;
  H()->AdvanceClock(600);
  TStringGrid* e = Form1->Mandantenreiter->frm1_grdM2_Eingabe;
  EXPECT_EQ(String(e->Cells[1][0]), String(Mandanten()->Cells[0][r]));
  EXPECT_TRUE(e->Options.Contains(goEditing));
  EXPECT_TRUE(Form1->Mandantenreiter->frm1_lbl_TabM4->Visible);
  bool geht = true;
  H()->Answer(IDOK, "Dieses Feld kann nicht editiert werden.");
  Form1->Mandantenreiter->frm1_grdM2_EingabeSelectCell(e, 1, 0, geht);
  EXPECT_FALSE(geht);
  Form1->Mandantenreiter->frm1_grdM2_EingabeSetEditText(e, 1, 2, "Süd|Ost");  // "|" cannot enter a value
  EXPECT_EQ(DateiPipe(1, 3, e->Cells[1][0], ""), "SüdOst");
  char taste = '|';
  e->OnKeyPress(e, taste);
  EXPECT_EQ(taste, 0);

  // Refusals: a name that is blank or holds "<", observer mode, no tenant.
  const String kopie = e->Cells[1][0];
  e->Cells[1][0] = DateiPipe(2, 2, kopie, "   ");
  H()->Answer(IDOK, "Geben Sie erst einen eindeutigen Mandantennamen an.");
  Form1->Mandantenreiter->frm1_btnM2_EintragenClick(nullptr);
  EXPECT_EQ(e->Row, 1);
  e->Cells[1][0] = DateiPipe(2, 2, kopie, "<noch nicht eingelesen>");
  H()->Answer(IDOK, "Geben Sie erst einen eindeutigen Mandantennamen an.");
  Form1->Mandantenreiter->frm1_btnM2_EintragenClick(nullptr);
  e->Cells[1][0] = "|<keine Markierung>||";
  H()->Answer(IDOK, "Fehler in der Zuordnung der Datenbank!?");
  Form1->Mandantenreiter->frm1_btnM2_EintragenClick(nullptr);
  e->Cells[1][0] = kopie;
  Form1->frm1_symBeobachter->Tag = 0;
  H()->Answer(IDOK, "Beobachtermodus");
  Form1->Mandantenreiter->frm1_btnM2_EintragenClick(nullptr);
  Form1->frm1_symBeobachter->Tag = 1;
  EXPECT_EQ(LoadFileData(datei), alt);

  H()->Answer(IDYES, "Mandant: Muster AG");
  Form1->Mandantenreiter->frm1_btnM2_EintragenClick(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(LoadFileData(datei), std::string(kopie) + "\r\n" + fremd);
  EXPECT_EQ(String(Mandanten()->Cells[0][r]), kopie);
  // A tenant without a line is appended.
  Mandanten()->Row = ZeileVon(Zweit());
  Form1->Mandantenreiter->frm1_btnM2_AktuellClick(nullptr);
  e->Cells[1][0] = DateiPipe(2, 2, e->Cells[1][0], "Zweiter");
  H()->Answer(IDYES, "Wollen Sie die Mandanteninformationen eintragen?");
  Form1->Mandantenreiter->frm1_btnM2_EintragenClick(nullptr);
  const std::string jetzt = LoadFileData(datei);
  EXPECT_EQ(jetzt.substr(0, kopie.size() + 2 + fremd.size()), std::string(kopie) + "\r\n" + fremd);
  EXPECT_NE(jetzt.find("|" + Zweit() + "|Zweiter|"), std::string::npos);
}

TEST_F(TenantTest, PlanFileInTheGraphicsFolderIsStoredByNameElseWithItsPath) {
  Form1->zGrafikPfad = dir.string() + "/Grafik/";
  std::filesystem::create_directories(dir / "Grafik" / "Hallen");
  Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
  Mandanten()->Row = ZeileVon(Gross());
  Form1->Mandantenreiter->frm1_btnM2_AktuellClick(nullptr);
  TStringGrid* e = Form1->Mandantenreiter->frm1_grdM2_Eingabe;
  bool geht = true;
  H()->AnswerFile(Form1->zGrafikPfad + "Halle1.JPG");
  Form1->Mandantenreiter->frm1_grdM2_EingabeSelectCell(e, 1, 15, geht);
  EXPECT_FALSE(geht);
  EXPECT_EQ(DateiPipe(1, 16, e->Cells[1][0], ""), "halle1.jpg");
  // Only what the viewer reads is offered.
  for (const char* ende : {"emf", "wmf", "ico"}) EXPECT_EQ(H()->Dialogs.back().Filter.find(ende), String::npos) << ende;
  H()->AnswerFile(Form1->zGrafikPfad + "Hallen/Halle2.jpg");
  Form1->Mandantenreiter->frm1_grdM2_EingabeSelectCell(e, 1, 15, geht);
  EXPECT_EQ(DateiPipe(1, 16, e->Cells[1][0], ""), AnsiLowerCase(Form1->zGrafikPfad + "Hallen/Halle2.jpg"));
  EXPECT_TRUE(e->Enabled);
}

TEST_F(TenantTest, SwitchReconnectsWritesBanknameAndJournalAndReloadsThroughTheTimer) {
  // The same tenant: nothing to do.
  Form1->zDBName = Gross();
  Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
  Mandanten()->Row = ZeileVon(Gross());
  H()->Answer(IDOK, "Ein Wechsel ist nicht notwendig");
  Form1->Mandantenreiter->frm1_imgM1_WechselnClick(nullptr);
  Form1->zDBName = objtest::DbName();
  // No: nothing written.
  H()->Answer(IDNO, "Wollen Sie auf den markierten Mandanten wechseln?");
  Form1->Mandantenreiter->frm1_imgM1_WechselnClick(nullptr);
  EXPECT_EQ(Bankname(), objtest::DbName());
  EXPECT_EQ(Mandantenbericht().find("Mandant gewechselt"), String::npos);
  EXPECT_TRUE(H()->ScriptDone());

  // A running edit ends first: the own lock in the old tenant goes.
  Zeigen("Drucker-1");
  Form1->Geraete->frm1_btnMarkieren->Tag = 1;
  Form1->Geraete->frm1_btnMarkierenClick(nullptr);
  ASSERT_NE(Gespeichert("Drucker-1", "SCHUTZ"), "");
  Wechseln(Zweit());
  EXPECT_EQ(Gespeichert("Drucker-1", "SCHUTZ"), "");
  EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_EQ(Bankname(), Zweit());
  EXPECT_EQ(Form1->zDBName, Zweit());
  EXPECT_EQ(Form1->zMandant, Zweit());
  EXPECT_EQ(Panel(5), "0");
  EXPECT_EQ(Datenbank(), Zweit());
  EXPECT_NE(Mandantenbericht().find("Mandant gewechselt: <noch nicht eingelesen> / " + Zweit() +
                                    "  (Vorher: " + objtest::DbName() + " / " + objtest::DbName() + ")"),
            String::npos);
  EXPECT_EQ(Form1->frm1_tmrPrgStart->Tag, 100);
  EXPECT_TRUE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_FALSE(Form1->Enabled);

  // The list marks the new tenant green.
  Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
  const int r = ZeileVon(Zweit());
  TBitmap* b = H()->PaintControl(Mandanten());
  const TRect z = Mandanten()->CellRect(0, r);
  EXPECT_EQ(Px(b, z.Right - 5, z.Top + 3), TColor(11206570));
  const TRect g = Mandanten()->CellRect(0, ZeileVon(Gross()));
  EXPECT_EQ(Px(b, g.Right - 5, g.Top + 3), TColor(15663103));

  // The reload the timer runs lists the new tenant in name order, and the sort mark follows: it was
  // on a descending third column before.
  Form1->iSortSpalteG = 3;
  Form1->oSortRichtungG = false;
  Form1->frm1_tmrPrgStartTimer(nullptr);                                // the layouts, then the lists
  H()->Answer(IDNO, "fehlt diesen Tabellen der eindeutige Schlüssel");  // the new tenant's tables lack it
  Form1->frm1_tmrPrgStartTimer(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Form1->iSortSpalteG, 1);
  EXPECT_TRUE(Form1->oSortRichtungG);
}

TEST_F(TenantTest, UnreachableTenantLeavesItsNameForTheNextStart) {
  Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
  const String fehlt = "velorin_6_fehlt" + std::to_string(getpid());
  Mandanten()->RowCount = Mandanten()->RowCount + 1;
  const int r = Mandanten()->RowCount - 1;
  Mandanten()->Cells[0][r] = mandanten::NeuerSatz(fehlt);
  Mandanten()->Row = r;
  H()->Answer(IDYES, "Wollen Sie auf den markierten Mandanten wechseln?");
  Form1->Mandantenreiter->frm1_imgM1_WechselnClick(nullptr);
  EXPECT_EQ(Panel(5), "1");
  EXPECT_EQ(Bankname(), fehlt);
  EXPECT_NE(Mandantenbericht().find("Mandant gewechselt: <noch nicht eingelesen> / " + fehlt), String::npos);
}

// A record as a line of the hand-over file: breaks inside become 143 and 144, an LF or a blank at an
// end goes while a CR at an end stays as 143; the insertion turns them back.
TEST(HandOverLine, BreaksInsideAndAtTheEnds) {
  // clang-format off
  struct Fall {
    const char* satz;
    const char* zeile;
    const char* zurueck;
  } faelle[] = {
      {"|a|b\r\nc|", "|a|b\x8F\x90" "c|", "|a|b\r\nc|"},
      {"|x\ny|", "|x\x90y|", "|x\ny|"},
      {" \n|a|\r\n", "|a|\x8F", "|a|"},
      {"\r |a| \n", "\x8F |a|", "|a|"},
      {" \t ", "", ""},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    const String zeile = mandanten::UebergabeZeile(f.satz);
    EXPECT_EQ(zeile, f.zeile) << f.satz;
    EXPECT_EQ(mandanten::UebergabeSatz(zeile, false, false, false, false, false), f.zurueck) << f.satz;
  }
}

TEST_F(TenantTest, HandOverCarriesLineBreaksSkipsTheSystemEntryAndDeletesTheFileOnlyWhenAllArrived) {
  auto c = testdb::RootConnection(objtest::DbName());
  testdb::Exec(c.get(),
               "UPDATE geraete SET `58_F58` = 'Zeile 1\r\nZeile 2', `59_F59` = 'rtf' WHERE `01_Name` = 'Drucker-1'");
  H()->Answer(IDYES, "neu aus der Datenbank");
  Form1->Geraete->frm1_btn1_AktuellClick(nullptr);
  // Provide every visible device (the system entry among them), without the question.
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 1;
  H()->Answer(IDOK, "Gerätedaten bereitgestellt: ");
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlleClick(nullptr);
  EXPECT_EQ(Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag, 0);
  EXPECT_EQ(Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAkt->Tag, 1);
  const std::string datei = LoadFileData(Uebergabe());
  EXPECT_NE(datei.find("|Zeile 1\x8F\x90Zeile 2|"), std::string::npos);
  EXPECT_NE(datei.find("|__Systemeintrag__|"), std::string::npos);
  const int zeilen = Form1->Mandantenreiter->frm1_grdM3_GListe->RowCount - 1;
  EXPECT_EQ(Form1->Mandantenreiter->frm1_lblM3_Info->Caption(),
            "Bereitgestellte Gerätedaten (" + IntToStr(zeilen) + "):");
  EXPECT_EQ(Form1->frm1_tabM_Mandant->ActivePageIndex, 2);

  Wechseln(Zweit());
  Form1->oLoeschBeme = true;
  // Another workstation edits "Switch-1" in the target: that record fails, the file stays.
  auto z = testdb::RootConnection(Zweit());
  objtest::ObjectsTest::Einfuegen(z.get(), Geraet({{1, "Switch-1"}, {61, objtest::kFremdLock}}));
  H()->Answer(IDYES, "nun in die aktuelle Datenbank\r>" + Zweit() + "< eintragen!?");
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlleClick(nullptr);
  EXPECT_EQ(InTabelle(Zweit(), "Drucker-1", "58_F58"), "");  // the remark was to be left out
  EXPECT_EQ(InTabelle(Zweit(), "Drucker-1", "59_F59"), "rtf");
  EXPECT_EQ(InTabelle(Zweit(), "__Systemeintrag__", "01_Name"), "<keine Zeile>");
  EXPECT_EQ(InTabelle(Zweit(), "Switch-1", "SCHUTZ"), objtest::kFremdLock);
  EXPECT_EQ(InTabelle(Zweit(), "PC-B", "SCHUTZ"), "");  // the source's edit lock does not travel
  EXPECT_TRUE(FileExists(Uebergabe()));

  // Once the other workstation is done, a second run inserts everything and the file goes.
  testdb::Exec(z.get(), "UPDATE geraete SET `SCHUTZ` = '' WHERE `01_Name` = 'Switch-1'");
  Form1->oLoeschBeme = false;
  H()->Answer(IDYES, "eintragen!?");
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlleClick(nullptr);
  EXPECT_EQ(InTabelle(Zweit(), "Drucker-1", "58_F58"), "Zeile 1\r\nZeile 2");
  EXPECT_EQ(InTabelle(Zweit(), "Switch-1", "03_InventarNr"), "4711-S");
  EXPECT_FALSE(FileExists(Uebergabe()));
  H()->Answer(IDOK, "Es sind noch keine Geräte bereitgestellt.");
  Form1->Mandantenreiter->frm1_btnM3_AktuellClick(nullptr);
}

// Names the name column takes for the same (letter case) in a tenant without the unique name key:
// a name the file holds twice ends as one device with the later record, a name that differs from
// a present device only in case overwrites that device; no row is added twice.
TEST_F(TenantTest, InsertionTakesNamesAsTheNameColumnComparesThem) {
  // clang-format off
  mandanten::UebergabeSchreiben(
      Uebergabe(), {mandanten::UebergabeZeile(Geraet({{1, "Gleich-1"}, {3, "erst"}})),
                    mandanten::UebergabeZeile(Geraet({{1, "Neu-1"}, {3, "neu"}})),
                    mandanten::UebergabeZeile(Geraet({{1, "GLEICH-1"}, {3, "dann"}})),
                    mandanten::UebergabeZeile(Geraet({{1, "pc-a"}, {3, "anders"}}))});
  // clang-format on
  H()->Answer(IDYES, "eintragen!?");
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlleClick(nullptr);
  auto c = testdb::RootConnection(objtest::DbName());
  TSQLQuery q;
  q.SQLConnection = c.get();
  q.Open(
      "SELECT `01_Name`, `03_InventarNr` FROM geraete WHERE `01_Name` IN ('gleich-1', 'pc-a', 'neu-1') "
      "ORDER BY `01_Name`",
      {});
  std::vector<std::pair<String, String>> zeilen;
  for (; !q.Eof; q.Next()) zeilen.emplace_back(q.Fields[0]->AsString, q.Fields[1]->AsString);
  EXPECT_EQ(zeilen,
            (std::vector<std::pair<String, String>>{{"GLEICH-1", "dann"}, {"Neu-1", "neu"}, {"pc-a", "anders"}}));
  EXPECT_FALSE(FileExists(Uebergabe()));
}

TEST_F(TenantTest, MoveDeletesOnlyWhatItHandedOverAndRefusesWithoutTheProvisionRight) {
  H()->Answer(IDYES, "neu aus der Datenbank");
  Form1->Geraete->frm1_btn1_AktuellClick(nullptr);
  // Without right 42 the provision is refused and nothing is deleted.
  Form1->zAktBenutzer = "|Kunde||0" + String(40, '1') + "0" + String(57, '1') + "||";
  H()->Answer(IDYES, "endgültig löschen");
  Form1->Mandantenreiter->frm1_img1_MandantenLoe->Tag = 1;
  Form1->Mandantenreiter->frm1_img1_MandantenLoeClick(nullptr);
  EXPECT_TRUE(Gezeigt("Geprüftes Benutzerrecht: M 42  Geräte bereitstellen (Kopieren)"));
  EXPECT_NE(Gespeichert("PC-A", "01_Name"), "<keine Zeile>");
  EXPECT_TRUE(Form1->frm1_grd1_GListe->Visible);
  EXPECT_TRUE(Form1->Geraete->frm1_btn1_Aktuell->Enabled);

  // With it, every visible device goes but the system entry and the one another workstation holds.
  Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
  H()->Answer(IDYES, "endgültig löschen");
  Form1->Mandantenreiter->frm1_img1_MandantenLoe->Tag = 1;
  Form1->Mandantenreiter->frm1_img1_MandantenLoeClick(nullptr);
  EXPECT_EQ(Gespeichert("PC-A", "01_Name"), "<keine Zeile>");
  EXPECT_EQ(Gespeichert("Drucker-2", "01_Name"), "<keine Zeile>");
  EXPECT_EQ(Gespeichert("PC-C", "01_Name"), "PC-C");
  EXPECT_EQ(Gespeichert("__Systemeintrag__", "01_Name"), "__Systemeintrag__");
  EXPECT_TRUE(Gezeigt("Gerätedaten bereitgestellt: "));  // the count, then the end of the move
  EXPECT_TRUE(Gezeigt("Gerätedaten sind bereitgestellt."));
  const std::string datei = LoadFileData(Uebergabe());
  EXPECT_NE(datei.find("|PC-A|"), std::string::npos);
  EXPECT_EQ(datei.find("|PC-C|"), std::string::npos);
  EXPECT_NE(Journal().find("Mandantenverwaltung - Gerät gelöscht. Aktuell: PC-A"), String::npos);
}

// Another workstation takes a device after this one loaded its list: the move leaves that device
// here, warns as the save does, and takes its line out of the hand-over file again.
TEST_F(TenantTest, MoveLeavesADeviceLockedSinceTheListWasLoaded) {
  H()->Answer(IDYES, "neu aus der Datenbank");
  Form1->Geraete->frm1_btn1_AktuellClick(nullptr);
  auto pc2 = testdb::RootConnection(objtest::DbName());
  testdb::Exec(pc2.get(), "UPDATE geraete SET `SCHUTZ` = " + EscapeLiteral(pc2.get(), objtest::kFremdLock) +
                              " WHERE `01_Name` = 'PC-A'");
  H()->Answer(IDYES, "endgültig löschen");
  H()->Answer(IDOK, "bereitgestellt");
  H()->Answer(IDOK, "sind bereitgestellt");
  H()->Answer(IDOK,
              "Das aktuelle Gerät >PC-A< ist zur Zeit gesperrt.\r\rEine Bearbeitung ist daher im Moment nicht "
              "möglich.");
  Form1->Mandantenreiter->frm1_img1_MandantenLoe->Tag = 1;
  Form1->Mandantenreiter->frm1_img1_MandantenLoeClick(nullptr);
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitshinweis");
  EXPECT_EQ(Gespeichert("PC-A", "SCHUTZ"), objtest::kFremdLock);
  EXPECT_EQ(Gespeichert("Maus", "01_Name"), "<keine Zeile>");
  const std::string datei = LoadFileData(Uebergabe());
  EXPECT_EQ(datei.find("|PC-A|"), std::string::npos);
  EXPECT_NE(datei.find("|Maus|"), std::string::npos);
  EXPECT_EQ(Journal().find("gelöscht. Aktuell: PC-A"), String::npos);
  EXPECT_NE(Journal().find("gelöscht. Aktuell: Maus"), String::npos);
  EXPECT_EQ(Form1->Mandantenreiter->frm1_lblM3_Info->Caption().find("PC-A"), String::npos);
  for (int r = 1; r < Form1->Mandantenreiter->frm1_grdM3_GListe->RowCount; ++r)
    EXPECT_NE(DateiPipe(1, 1, Form1->Mandantenreiter->frm1_grdM3_GListe->Cells[0][r], "!!"), "PC-A");
}

// Two devices of one name: each of the two list rows takes a row of its own, so that the one
// another workstation locked meanwhile stays, the other goes, and the hand-over file holds one line.
TEST_F(TenantTest, MoveTakesEachRowOfANameOnce) {
  auto pc2 = testdb::RootConnection(objtest::DbName());
  Einfuegen(pc2.get(), Geraet({{1, "Doppel"}, {3, "INV-D1"}}));
  Einfuegen(pc2.get(), Geraet({{1, "Doppel"}, {3, "INV-D2"}}));
  H()->Answer(IDYES, "neu aus der Datenbank");
  Form1->Geraete->frm1_btn1_AktuellClick(nullptr);
  testdb::Exec(pc2.get(), "UPDATE geraete SET `SCHUTZ` = " + EscapeLiteral(pc2.get(), objtest::kFremdLock) +
                              " WHERE `03_InventarNr` = 'INV-D2'");
  H()->Answer(IDYES, "endgültig löschen");
  H()->Answer(IDOK, "bereitgestellt");
  H()->Answer(IDOK, "sind bereitgestellt");
  H()->Answer(IDOK,
              "Das aktuelle Gerät >Doppel< ist zur Zeit gesperrt.\r\rEine Bearbeitung ist daher im Moment "
              "nicht möglich.");
  Form1->Mandantenreiter->frm1_img1_MandantenLoe->Tag = 1;
  Form1->Mandantenreiter->frm1_img1_MandantenLoeClick(nullptr);
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitshinweis");
  TSQLQuery q;
  q.SQLConnection = pc2.get();
  q.Open("SELECT GROUP_CONCAT(`03_InventarNr`) FROM geraete WHERE `01_Name` = 'Doppel'", {});
  EXPECT_EQ(q.Fields[0]->AsString, "INV-D2");
  const std::string datei = LoadFileData(Uebergabe());
  const size_t erste = datei.find("|Doppel|");
  ASSERT_NE(erste, std::string::npos);
  EXPECT_EQ(datei.find("|Doppel|", erste + 1), std::string::npos);
  EXPECT_NE(Journal().find("gelöscht. Aktuell: Doppel"), String::npos);
}

// Killed hand-overs and moves: whole batches of 500 only, and a rerun that finishes without duplicates.
class TenantBulkTest : public TenantTest {
 protected:
  static constexpr int kGeraete = 1200;
  // The devices "Bulk-1" ... with "Inv-<n>" as inventory number.
  static String BulkGeraete(int bis) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + IntToStr(bis) +
           ") SELECT CONCAT('Bulk-', i), CONCAT('Inv-', i) FROM n";
  }
  // Devices named Bulk-n in a tenant: all, those whole (inventory number matching), distinct names.
  static std::array<int, 3> Bulk(const String& db) {
    auto c = testdb::RootConnection(db);
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.Open(
        "SELECT COUNT(*), COALESCE(SUM(`03_InventarNr` = CONCAT('Inv-', SUBSTRING(`01_Name`, 6))), 0), "
        "COUNT(DISTINCT `01_Name`) FROM geraete WHERE `01_Name` LIKE 'Bulk-%'",
        {});
    return {q.Fields[0]->AsInteger, q.Fields[1]->AsInteger, q.Fields[2]->AsInteger};
  }
  // Journal lines holding `text`: a line names a device once its batch is committed.
  int ImJournal(const String& text) {
    const String j = Journal();
    int n = 0;
    for (size_t p = j.find(text); p != String::npos; p = j.find(text, p + 1)) ++n;
    return n;
  }
  // The child connects on its own; the parent's connection is closed meanwhile.
  void Trennen() {
    Form1->frm1_btn1_dbConnect->Click();
    ASSERT_FALSE(Form1->frm1_sqlConnect1->Connected);
  }
  void Einfuegen() {
    H()->Answer(IDYES, "eintragen!?");
    Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
    Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlleClick(nullptr);
  }
  void Verschieben() {
    H()->Answer(IDYES, "endgültig löschen");
    Form1->Mandantenreiter->frm1_img1_MandantenLoe->Tag = 1;
    Form1->Mandantenreiter->frm1_img1_MandantenLoeClick(nullptr);
  }
};

TEST_F(TenantBulkTest, KilledHandOverLeavesWholeBatchesAndTheRerunFinishesIt) {
  std::vector<String> zeilen;
  for (int n = 1; n <= kGeraete; ++n)
    zeilen.push_back(mandanten::UebergabeZeile(Geraet({{1, "Bulk-" + IntToStr(n)}, {3, "Inv-" + IntToStr(n)}})));
  mandanten::UebergabeSchreiben(Uebergabe(), zeilen);
  Trennen();
  struct Fall {
    int tot;
    int bleibt;
  } faelle[] = {{500, 0}, {501, 500}, {1100, 1000}};
  auto c = testdb::RootConnection(objtest::DbName());
  for (const Fall& f : faelle) {
    testdb::Exec(c.get(), "DELETE FROM geraete WHERE `01_Name` LIKE 'Bulk-%'");
    const int vorher = ImJournal("geändert (Gerät: Bulk-");
    EXPECT_TRUE(abbruch::GetoetetBeimSchreiben(f.tot, [&] {
      Form1->frm1_btn1_dbConnect->Click();
      Einfuegen();
    })) << f.tot;
    EXPECT_EQ(Bulk(objtest::DbName()), (std::array<int, 3>{f.bleibt, f.bleibt, f.bleibt})) << f.tot;
    EXPECT_EQ(ImJournal("geändert (Gerät: Bulk-") - vorher, f.bleibt) << f.tot;
    EXPECT_TRUE(FileExists(Uebergabe()));
  }
  Form1->frm1_btn1_dbConnect->Click();
  Einfuegen();
  EXPECT_EQ(Bulk(objtest::DbName()), (std::array<int, 3>{kGeraete, kGeraete, kGeraete}));
  EXPECT_FALSE(FileExists(Uebergabe()));
}

// The link lost in the middle of a batch takes the batch's devices with it (the server rolls them
// back): they count as not written, so the file stays for a rerun, and get no journal line; the
// devices after the loss go into a batch of their own. Lost after the third present device: the
// fourth's write finds it gone.
TEST_F(TenantBulkTest, InsertionBatchLostWithTheLinkCountsItsDevicesAsNotWritten) {
  auto c = testdb::RootConnection(objtest::DbName());
  std::vector<String> zeilen;
  for (int n = 1; n <= 8; ++n) {
    const String name = "Bulk-" + IntToStr(n);
    zeilen.push_back(mandanten::UebergabeZeile(Geraet({{1, name}, {3, "Inv-" + IntToStr(n)}})));
    if (n % 2 == 0) objtest::ObjectsTest::Einfuegen(c.get(), Geraet({{1, name}, {3, "alt"}}));
  }
  mandanten::UebergabeSchreiben(Uebergabe(), zeilen);
  // The fourth device's failed write reports itself.
  H()->Answer(IDYES, "eintragen!?");
  H()->Answer(IDOK, "Ändern des Datensatzes (Record) NICHT erfolgreich.");
  H()->Answer(IDOK, "Eintragen des Datensatzes (Record) NICHT erfolgreich.");
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
  {
    const abbruch::LinkVerlust verlust(3, Form1->frm1_sqlConnect1, c.get());
    Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlleClick(nullptr);
  }
  EXPECT_TRUE(H()->ScriptDone());
  std::map<String, String> gespeichert;
  TSQLQuery q;
  q.SQLConnection = c.get();
  q.Open("SELECT `01_Name`, `03_InventarNr` FROM geraete WHERE `01_Name` LIKE 'Bulk-%'", {});
  for (; !q.Eof; q.Next()) gespeichert[q.Fields[0]->AsString] = q.Fields[1]->AsString;
  const std::map<String, String> erwartet = {{"Bulk-1", "Inv-1"}, {"Bulk-2", "alt"},   {"Bulk-3", "Inv-3"},
                                             {"Bulk-4", "alt"},   {"Bulk-5", "Inv-5"}, {"Bulk-6", "alt"},
                                             {"Bulk-7", "Inv-7"}, {"Bulk-8", "alt"}};
  EXPECT_EQ(gespeichert, erwartet);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(ImJournal("Bulk-" + IntToStr(n) + ")"), n % 2) << n;
  EXPECT_TRUE(FileExists(Uebergabe()));
}

// A move killed at each step of a batch, while a second workstation holds a device of every batch:
// once the next reader of the hand-over file has settled the side file, every device stands either
// in its tenant or once in the file, and the locked ones stay here.
TEST_F(TenantBulkTest, KilledMoveLeavesEveryDeviceInExactlyOnePlace) {
  using mandanten::Verschiebepunkt;
  // The move runs in the tenant Gross(), so that the test can switch back to it.
  Wechseln(Gross());
  auto c = testdb::RootConnection(Gross());
  std::vector<String> gesperrt;  // one device of each batch of 500
  // Where the devices stand: a name's count in the tenant plus its lines in the hand-over file.
  auto orte = [&] {
    std::map<String, int> n;
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.Open("SELECT `01_Name` FROM geraete WHERE `01_Name` LIKE 'Bulk-%'", {});
    for (; !q.Eof; q.Next()) ++n[q.Fields[0]->AsString];
    int inDatei = 0;
    for (const String& z : mandanten::UebergabeLesen(Uebergabe())) {
      ++n[DateiPipe(1, 1, z, "!!")];
      ++inDatei;
    }
    return std::make_pair(n, inDatei);
  };
  // The move in a child that kills itself at the second batch's step `punkt`, or at its 700th
  // delete (the 201st of the second batch, before its commit) when `punkt` is empty.
  auto getoetet = [&](std::optional<Verschiebepunkt> punkt) {
    const pid_t kind = fork();
    if (kind == 0) {
      int schritte = 0, geloescht = 0;
      mandanten::SetVerschiebepunkt([&](Verschiebepunkt p) {
        if (punkt && p == *punkt && ++schritte == 2) ::raise(SIGKILL);
      });
      stapel::SetSchreibpunkt([&] {
        if (!punkt && ++geloescht == 700) ::raise(SIGKILL);
      });
      try {
        Form1->frm1_btn1_dbConnect->Click();
        Verschieben();
      } catch (...) {
      }
      _exit(0);
    }
    return arbeitsplatz::Getoetet(arbeitsplatz::Warten(kind));
  };
  // The tenant keeps a journal table: its rows name exactly the devices of the committed batches.
  testdb::Exec(c.get(),
               "CREATE TABLE IF NOT EXISTS berichte (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, "
               "`01_Datum_Zeit` TEXT, `02_Computer` TEXT, `03_Benutzer` TEXT, `04_Text` TEXT, `05_Version` TEXT)");
  auto journalzeilen = [&] {
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.Open("SELECT COUNT(*) FROM berichte WHERE `04_Text` LIKE 'Mandantenverwaltung - Gerät gelöscht. Aktuell: Bulk-%'",
           {});
    const int n = q.Fields[0]->AsInteger;
    return n;
  };
  auto vorbereiten = [&] {
    testdb::Exec(c.get(), "DELETE FROM berichte");
    testdb::Exec(c.get(), "DELETE FROM geraete WHERE `01_Name` LIKE 'Bulk-%'");
    testdb::Exec(c.get(),
                 "SET STATEMENT max_recursive_iterations = 100000 FOR INSERT INTO geraete "
                 "(`01_Name`, `03_InventarNr`) " +
                     BulkGeraete(kGeraete));
    DeleteFile(Uebergabe());
    H()->Answer(IDYES, "neu aus der Datenbank");
    Form1->Geraete->frm1_btn1_AktuellClick(nullptr);
    gesperrt.clear();
    for (int r : {10, 600, 1100}) gesperrt.push_back(DateiPipe(1, 1, Form1->frm1_grd1_GListe->Cells[0][r], "!!"));
    // The second workstation takes its devices after this one loaded the list.
    for (const String& name : gesperrt)
      testdb::Exec(c.get(), "UPDATE geraete SET `SCHUTZ` = " + EscapeLiteral(c.get(), objtest::kFremdLock) +
                                " WHERE `01_Name` = " + EscapeLiteral(c.get(), name));
    Trennen();
  };
  struct Fall {
    std::optional<Verschiebepunkt> punkt;
    bool zweiterStapel;  // the second batch's devices are gone from the tenant once settled
  } faelle[] = {{Verschiebepunkt::kOffenGeschrieben, false},
                {std::nullopt, false},
                {Verschiebepunkt::kStapelFest, true},
                {Verschiebepunkt::kAngehaengt, true}};
  for (const Fall& f : faelle) {
    const int nr = static_cast<int>(&f - faelle);
    vorbereiten();
    ASSERT_TRUE(getoetet(f.punkt)) << nr;
    EXPECT_TRUE(FileExists(mandanten::OffenDatei(Uebergabe()))) << nr;
    // The next reader settles: here the list, as the next start shows it.
    Form1->frm1_btn1_dbConnect->Click();
    Form1->Mandantenreiter->frm1_btnM3_Aktuell->Tag = 2;
    Form1->Mandantenreiter->frm1_btnM3_AktuellClick(nullptr);
    EXPECT_FALSE(FileExists(mandanten::OffenDatei(Uebergabe()))) << nr;
    const auto [n, inDatei] = orte();
    EXPECT_EQ(n.size(), static_cast<size_t>(kGeraete)) << nr;
    for (const auto& [name, mal] : n) EXPECT_EQ(mal, 1) << nr << " " << name;
    // The first batch is moved in every case, the second from its commit on.
    EXPECT_EQ(inDatei, f.zweiterStapel ? 998 : 499) << nr;
    EXPECT_EQ(journalzeilen(), inDatei) << nr;
    for (const String& name : gesperrt) EXPECT_EQ(InTabelle(Gross(), name, "SCHUTZ"), objtest::kFremdLock) << nr;
  }

  // A side file left unsettled: another tenant refuses the insertion, naming the tenant of the move.
  vorbereiten();
  ASSERT_TRUE(getoetet(Verschiebepunkt::kStapelFest));
  Form1->frm1_btn1_dbConnect->Click();
  Wechseln(Zweit());
  H()->Answer(IDOK, "Das Verschieben von Geräten im Mandanten >" + Gross() + "< ist nicht abgeschlossen.");
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_ListeKopieAlleClick(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Bulk(Zweit())[0], 0);
  // Back in its tenant the side file is settled and the rerun moves the rest; the target gets every
  // device once, the locked ones stay.
  Wechseln(Gross());
  H()->Answer(IDYES, "neu aus der Datenbank");
  Form1->Geraete->frm1_btn1_AktuellClick(nullptr);
  Verschieben();
  EXPECT_TRUE(Gezeigt("Gerätedaten bereitgestellt: "));  // the count, then the end of the move
  EXPECT_TRUE(Gezeigt("Gerätedaten sind bereitgestellt."));
  EXPECT_FALSE(FileExists(mandanten::OffenDatei(Uebergabe())));
  EXPECT_EQ(Bulk(Gross())[0], 3);
  Wechseln(Zweit());
  Einfuegen();
  EXPECT_EQ(Bulk(Zweit()), (std::array<int, 3>{kGeraete - 3, kGeraete - 3, kGeraete - 3}));
}

TEST_F(TenantTest, RemovingEntriesRewritesTheFile) {
  mandanten::UebergabeSchreiben(Uebergabe(), {"|Eins|", "|Zwei|", "kein Satz"});
  Form1->Mandantenreiter->frm1_btnM3_AktuellClick(nullptr);
  TStringGrid* g = Form1->Mandantenreiter->frm1_grdM3_GListe;
  EXPECT_EQ(Form1->Mandantenreiter->frm1_lblM3_Info->Caption(), "Bereitgestellte Gerätedaten (3):");
  EXPECT_EQ(String(g->Cells[0][3]), "");
  g->Row = 1;
  H()->Answer(IDYES, "aus der\rListe der bereitgestellten Geräte entfernen?");
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_KillClick(nullptr);
  EXPECT_EQ(LoadFileData(Uebergabe()), "|Zwei|\r\n");
  g->Row = 1;
  H()->Answer(IDYES, "Wollen Sie die komplette Liste leeren?");
  H()->Answer(IDOK, "Es sind noch keine Geräte bereitgestellt.");
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_Kill->Tag = 1;
  Form1->Mandantenreiter->frm1_MenuMandantGBereit_KillClick(nullptr);
  EXPECT_EQ(LoadFileData(Uebergabe()), "");
  EXPECT_EQ(String(g->Cells[0][1]), "|<keine Gerätedaten>|");
  EXPECT_TRUE(H()->ScriptDone());
}

}  // namespace

namespace {

TEST_F(TenantTest, SitePlanMarkerIsStoredInTheWorkingCopyAtTheUnzoomedPosition) {
  Form1->zGrafikPfad = dir.string() + "/";
  TBitmap plan;
  plan.SetSize(2000, 1000);
  plan.SaveToFile(Form1->zGrafikPfad + "gelaende.bmp");
  Form1->Mandantenreiter->frm1_chkM4_Plan->Checked = false;
  Form1->Mandantenreiter->frm1_btnM1_AktuellClick(nullptr);
  Mandanten()->Row = ZeileVon(Gross());
  Form1->Mandantenreiter->frm1_btnM2_AktuellClick(nullptr);
  TStringGrid* e = Form1->Mandantenreiter->frm1_grdM2_Eingabe;
  auto armieren = [&] {
    H()->Answer(IDOK, "Bitte klicken Sie im Plan die gewünschte Position an.");
    Form1->Mandantenreiter->frm1_btnM4_KoordClick(nullptr);
    ASSERT_EQ(Form1->Mandantenreiter->frm1_btnM4_Koord->Tag, 1);
    EXPECT_EQ(Form1->Mandantenreiter->frm1_btnM4_Koord->Caption(), "Abbruch");
  };
  // No plan: the reference is the position alone; zoom 50 doubles the click.
  Form1->Mandantenreiter->frm1_cbM4_Faktor->Text = "50";
  armieren();
  H()->Answer(IDOK, "Mit dem grünen Button 'Eintragen'");
  Form1->Mandantenreiter->frm1_imgM4_PlanMouseDown(nullptr, mbRight, {}, 100, 40);  // a right click stores as well
  EXPECT_EQ(DateiPipe(1, 16, e->Cells[1][0], ""), "  (200/80)");
  EXPECT_EQ(Form1->Mandantenreiter->frm1_btnM4_Koord->Tag, 0);
  EXPECT_EQ(Form1->frm1_tabM_Mandant->ActivePageIndex, 1);
  Form1->Mandantenreiter->frm1_imgM4_PlanMouseDown(nullptr, mbLeft, {}, 5, 5);  // off again: nothing
  EXPECT_EQ(DateiPipe(1, 16, e->Cells[1][0], ""), "  (200/80)");

  // A plan 2000 pixels wide scrolled to 25 at zoom 100: X = 10 gives 510; the old position goes.
  e->Cells[1][0] = DateiPipe(2, 16, e->Cells[1][0], "gelaende.bmp  (1/1)");
  Form1->Mandantenreiter->frm1_cbM4_Faktor->Text = "100";
  armieren();
  Element<TScrollBar>(Form1, "frm1_scrM4_Horz")->Position = 25;
  Element<TScrollBar>(Form1, "frm1_scrM4_Vert")->Position = 0;
  H()->Answer(IDOK, "Mit dem grünen Button 'Eintragen'");
  Form1->Mandantenreiter->frm1_imgM4_PlanMouseDown(nullptr, mbLeft, {}, 10, 7);
  EXPECT_EQ(DateiPipe(1, 16, e->Cells[1][0], ""), "gelaende.bmp  (510/7)");

  // Fitted to the picture control: the click is converted at the scale drawn, not at the zoom box's
  // "100" (the middle of the control is the middle of the plan).
  TImage* bild = Form1->Mandantenreiter->frm1_imgM4_Plan;
  bild->SetBounds(4, 48, 800, 500);
  auto* komplett = dynamic_cast<TImage*>(Form1->FindComponent("frm1_imgM4_ZoomK"));
  ASSERT_TRUE(komplett && komplett->OnClick);
  komplett->OnClick(komplett);
  EXPECT_EQ(Form1->Mandantenreiter->frm1_cbM4_Faktor->Text(), "100");
  armieren();
  H()->Answer(IDOK, "Mit dem grünen Button 'Eintragen'");
  Form1->Mandantenreiter->frm1_imgM4_PlanMouseDown(nullptr, mbLeft, {}, 400, 250);
  EXPECT_EQ(DateiPipe(1, 16, e->Cells[1][0], ""), "gelaende.bmp  (1000/500)");

  // A turned plan cannot be armed; without right 40 nothing happens.
  Form1->Mandantenreiter->frm1_imgM4_Drehen->Tag = 90;
  H()->Answer(IDOK, "Die Grafik ist gedreht (90°)");
  Form1->Mandantenreiter->frm1_btnM4_KoordClick(nullptr);
  EXPECT_EQ(Form1->Mandantenreiter->frm1_btnM4_Koord->Tag, 0);
  Form1->Mandantenreiter->frm1_imgM4_Drehen->Tag = 0;
  Form1->zAktBenutzer = "|Kunde||0" + String(38, '1') + "0" + String(60, '1') + "||";
  H()->Answer(IDOK, "Ihre Benutzerrechte sind nicht ausreichend für");
  Form1->Mandantenreiter->frm1_btnM4_KoordClick(nullptr);
  EXPECT_EQ(Form1->Mandantenreiter->frm1_btnM4_Koord->Tag, 0);
  EXPECT_TRUE(H()->ScriptDone());
}

}  // namespace
