// The device tab against the private server: list keys and sorting, the settle timer, filter, the
// lock between two workstations, save, undo, new/copy/rename/delete with their refusals, paste,
// history and protection, and the pixels of the list and the field grid.
#include <signal.h>

#include "geraetereiter_fixture.h"

#include "app/foundation/rechte.h"
#include "platform/vcl/forms/headless.h"
#include "support/arbeitsplatz.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using devtest::DeviceTabTest;
using objtest::Geraet;

const String kMeineSperre = "16.12.2026, 09:05:07  (Mi) > Kunde  (PC: PC-TEST) - wird zur Zeit bearbeitet  ";
const String kStempel = "16.12.2026, 09:05:07  (Mi) > Kunde";

TEST_F(DeviceTabTest, KeysSkipHiddenRowsWrapAndStopWhenAllAreHidden) {
  const int n = Liste()->RowCount - 1;
  ASSERT_GE(n, 6);
  Liste()->RowHeights[n] = 0;
  Liste()->RowHeights[2] = 0;
  Liste()->Row = n - 1;
  WORD k = VK_DOWN;
  Form1->Geraete->frm1_grd1_GListeKeyDown(Liste(), k, {});
  EXPECT_EQ(k, 0);
  EXPECT_EQ(Liste()->Row, 1);  // the last row is hidden: wraps to the first
  k = VK_DOWN;
  Form1->Geraete->frm1_grd1_GListeKeyDown(Liste(), k, {});
  EXPECT_EQ(Liste()->Row, 3);  // row 2 hidden
  k = VK_END;
  Form1->Geraete->frm1_grd1_GListeKeyDown(Liste(), k, {});
  EXPECT_EQ(Liste()->Row, n - 1);
  k = VK_HOME;
  Form1->Geraete->frm1_grd1_GListeKeyDown(Liste(), k, {});
  EXPECT_EQ(Liste()->Row, 1);
  for (int r = 1; r <= n; ++r) Liste()->RowHeights[r] = 0;
  k = VK_NEXT;
  Form1->Geraete->frm1_grd1_GListeKeyDown(Liste(), k, {});  // returns: no row to go to
  EXPECT_EQ(Liste()->Row, 1);
  k = VK_LEFT;
  Form1->Geraete->frm1_grd1_GListeKeyDown(Liste(), k, {});
  EXPECT_EQ(k, VK_LEFT);  // other keys are the grid's
}

TEST_F(DeviceTabTest, QuickSelectionsSettleOncePerPeriod) {
  Liste()->Row = 2;
  H()->AdvanceClock(120);
  Liste()->Row = 3;  // the running timer keeps its course
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), Name(3));
  H()->AdvanceClock(90);
  EXPECT_EQ(Feld(1), Name(3));
  EXPECT_TRUE(Form1->Geraete->frm1_grdGeraet->Enabled);
  Liste()->Col = 2;  // the same device: nothing starts
  EXPECT_FALSE(Form1->Geraete->frm1_tmr1_GeraWechsel->Enabled);
}

TEST_F(DeviceTabTest, TitleClickSortsAscendingThenDescendingAndEdgesResize) {
  Form1->zFeldGeraet = "|01_Name|02_Typ|";
  Form1->iSortSpalteG = 2;
  auto titel = [&](int x) { Form1->Geraete->frm1_grd1_GListeMouseUp(Liste(), mbLeft, {}, x, 5); };
  titel(50);
  EXPECT_EQ(Form1->iSortSpalteG, 1);
  EXPECT_TRUE(Form1->oSortRichtungG);
  const auto auf = Namen();
  titel(50);
  EXPECT_FALSE(Form1->oSortRichtungG);
  auto ab = Namen();
  std::reverse(ab.begin(), ab.end());
  EXPECT_EQ(ab, auf);
  titel(2);  // within 4 pixels of the edge: a resize, no sort
  EXPECT_FALSE(Form1->oSortRichtungG);
}

// After a title sort the red outline, the current cell and the device shown are one row: row 1, or
// with "remember the device" the remembered device's new row; also when the current cell was on
// that row before the sort (the reload leaves it there and setting it again selected nothing).
TEST_F(DeviceTabTest, TitleSortOutlinesSelectsAndShowsOneRow) {
  Form1->zFeldGeraet = "|01_Name|02_Typ|";
  for (bool merken : {false, true}) {
    for (int vorher : {3, 1}) {
      SCOPED_TRACE(std::to_string(merken) + " " + std::to_string(vorher));
      Form1->oMerkeGera = merken;
      Waehlen(Name(vorher));
      const String gezeigt = Name(vorher);
      Form1->Geraete->frm1_grd1_GListeMouseUp(Liste(), mbLeft, {}, 50, 5);
      const int r = Liste()->Row;
      if (merken) {
        EXPECT_EQ(Name(r), gezeigt);
      } else {
        EXPECT_EQ(r, 1);
      }
      EXPECT_EQ(Form1->Geraete->iGListeZeile, r);
      H()->AdvanceClock(250);
      EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), Name(r));
      EXPECT_EQ(Feld(1), Name(r));
    }
  }
}

TEST_F(DeviceTabTest, FilterShowsMatchingRowsCountsThemAndKeepsAHistory) {
  Form1->frm1_cb1_Filter->Text = "Drucker";
  Form1->Geraete->frm1_btn1_FilterGoClick(nullptr);
  EXPECT_EQ(SichtbareNamen(), (std::vector<String>{"Drucker-1", "Drucker-2", "PC-A"}));
  EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Caption(), "Geräte (3):");
  EXPECT_EQ(Liste()->Row, Sichtbar()[0]);
  H()->AdvanceClock(250);
  EXPECT_EQ(Feld(1), "Drucker-1");
  EXPECT_EQ(Form1->frm1_cb1_Filter->Items->Strings[0], "Drucker");
  for (int i = 0; i < 25; ++i) {
    Form1->frm1_cb1_Filter->Text = "x" + IntToStr(i);
    Form1->Geraete->frm1_btn1_FilterGoClick(nullptr);
  }
  EXPECT_EQ(Form1->frm1_cb1_Filter->Items->Count, 25);
  EXPECT_EQ(Form1->frm1_cb1_Filter->Items->IndexOf("Drucker"), -1);
  Form1->frm1_cb1_Filter->Text = "X3";
  Form1->Geraete->frm1_btn1_FilterGoClick(nullptr);
  EXPECT_EQ(Form1->frm1_cb1_Filter->Items->Strings[0], "x24");  // known in another case: unchanged
  Form1->Geraete->frm1_img1_FilterKClick(nullptr);
  EXPECT_EQ(static_cast<int>(Sichtbar().size()), Liste()->RowCount - 1);
}

// The UPDATE statements the program's session has sent.
long long Aenderungen() {
  TSQLQuery q;
  q.SQLConnection = Form1->frm1_sqlConnect1;
  q.Open("SHOW SESSION STATUS LIKE 'Com_update'", {});
  return StrToInt64Def(String(q.Fields[1]->AsString), -1);
}

TEST_F(DeviceTabTest, FirstChangeLocksOtherWorkstationIsRefusedSaveStampsAndReleases) {
  Waehlen("Maus");
  Eingeben(2, "INV-NEU");
  EXPECT_TRUE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), kMeineSperre);
  EXPECT_EQ(Form1->frm1_slUndo->Count, 1);
  EXPECT_FALSE(Form1->frm1_grd1_GListe->Enabled);
  EXPECT_EQ(FremdSperren("Maus", "x > Anders  (PC: PC-ANDERS) - wird zur Zeit bearbeitet"), 0);

  const long long aenderungen = Aenderungen();
  Form1->Geraete->frm1_MenuGeraet_EintragenClick(nullptr);
  EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), "");
  // The record and its freed lock go in one statement (one write set on a cluster), no second
  // statement releases the lock after the save.
  EXPECT_EQ(Aenderungen() - aenderungen, 1);
  EXPECT_EQ(Gespeichert("Maus", "03_InventarNr"), "INV-NEU");
  EXPECT_EQ(Gespeichert("Maus", "22_F22"), kStempel);
  const String historie = Gespeichert("Maus", "60_F60");
  EXPECT_EQ(historie.rfind(kStempel + " => °Maus°Eingabe (EI)°INV-M°", 0), 0u) << historie;
  EXPECT_EQ(Form1->frm1_lb1_GeraAkt->Items->Strings[0], "Maus");
  EXPECT_NE(Journal().find("Gerät geändert (Gerät: Maus)"), String::npos);
}

// A save that found the device free (the automatic save outside the edit mode) while another
// workstation takes the lock before the write: nothing is written, that workstation keeps its lock
// and the save is refused as for a locked device.
TEST_F(DeviceTabTest, ALockTakenDuringTheSaveIsKeptAndTheSaveRefused) {
  Waehlen("Maus");
  const String fremd = "x > Anders  (PC: PC-ANDERS) - wird zur Zeit bearbeitet";
  Form1->Geraete->frm1_grdGeraet->Cells[1][0] = DateiPipe(2, 3, Form1->Geraete->frm1_grdGeraet->Cells[1][0], "INV-NEU");
  // The other workstation's lock arrives with the first message turn after the save's lock test.
  Application->Post([&] { EXPECT_EQ(FremdSperren("Maus", fremd), 1); });
  H()->Answer(IDOK, "Das aktuelle Gerät >Maus< ist zur Zeit gesperrt.");
  Form1->Geraete->frm1_MenuGeraet_EintragenClick(nullptr);
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitshinweis");
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), fremd);
  EXPECT_EQ(Gespeichert("Maus", "03_InventarNr"), "INV-M");
  EXPECT_EQ(Journal().find("Gerät geändert (Gerät: Maus)"), String::npos);
  EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
}

// A workstation killed in the edit mode leaves its lock: it refuses another workstation's save
// until the same user shows the device on that computer and leaves it, or a protection command
// releases it.
TEST_F(DeviceTabTest, ALockLeftByAKilledWorkstationIsReleasedAsTheUserOrTheProtectionCommandsDo) {
  auto getoetet = [&](const String& name) {
    const int status = arbeitsplatz::Lauf(Form1, objtest::DbName(), [&] {
      Waehlen(name);
      Eingeben(2, "INV-TOT");
      raise(SIGKILL);
      return false;
    });
    ASSERT_TRUE(arbeitsplatz::Getoetet(status)) << status;
    ASSERT_EQ(Gespeichert(name, "SCHUTZ"), kMeineSperre);
    ASSERT_NE(Gespeichert(name, "03_InventarNr"), "INV-TOT");
  };
  auto andererArbeitsplatz = [&](bool an) {
    Form1->frm1_lblPCName->Caption = an ? "PC-ANDERS" : "PC-TEST";
    Form1->zAktBenutzer = String(an ? "|Anders||" : "|Kunde||") + String(99, '1') + "||";
  };

  // The same user shows the device on the same computer and leaves it.
  getoetet("Maus");
  andererArbeitsplatz(true);
  Zeigen("Maus");
  Form1->Geraete->frm1_grdGeraet->Cells[1][0] = DateiPipe(2, 3, Form1->Geraete->frm1_grdGeraet->Cells[1][0], "INV-B");
  H()->Answer(IDOK, "Das aktuelle Gerät >Maus< ist zur Zeit gesperrt.");
  Form1->Geraete->frm1_MenuGeraet_EintragenClick(nullptr);
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), kMeineSperre);
  Zeigen("Drucker-1");
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), kMeineSperre);  // another workstation's leaving frees nothing
  andererArbeitsplatz(false);
  Zeigen("Maus");
  Zeigen("Drucker-1");
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), "");

  // The protection command "Aktuelles Gerät freigeben" of another workstation.
  getoetet("Switch-1");
  andererArbeitsplatz(true);
  Zeigen("Switch-1");
  H()->Answer(IDYES, "das aktuelle Gerät >Switch-1< freigeben?");
  Form1->Geraete->frm1_MenuGeraet_SchutzSetAlleShow->Tag = 6;
  H()->Answer(IDOK, "Geräteschutz bearbeitet: 1");
  Form1->Geraete->frm1_MenuGeraet_SchutzSetAlleShowClick(nullptr);
  EXPECT_EQ(Gespeichert("Switch-1", "SCHUTZ"), "");
  andererArbeitsplatz(false);
}

TEST_F(DeviceTabTest, ForeignLockRefusesTheFieldWithItsText) {
  const String fremd = "16.12.2026, 08:00:00  (Mi) > Anders  (PC: PC-ANDERS) - wird zur Zeit bearbeitet  ";
  ASSERT_EQ(FremdSperren("Maus", fremd), 1);  // of two racing locks the first wins
  Waehlen("Maus");
  Form1->Geraete->frm1_cbBereiche->Tag = 2;
  Form1->Geraete->frm1_tmrGeraetTimer(nullptr);
  EXPECT_FALSE(Form1->Geraete->frm1_panEingabe->Visible);
  EXPECT_EQ(H()->LastBox().Text,
            "Gerät wird zur Zeit durch einen anderen\rUser bearbeitet und kann daher im Moment "
            "nicht\rvon Ihnen bearbeitet werden.\r\r " +
                Trim(fremd));
  // The lock taken between the panel's test and the first change: no edit mode, nothing written.
  Waehlen("PC-A");
  Form1->Geraete->frm1_cbBereiche->Tag = 2;
  Form1->Geraete->frm1_tmrGeraetTimer(nullptr);
  ASSERT_TRUE(Form1->Geraete->frm1_panEingabe->Visible);
  ASSERT_EQ(FremdSperren("PC-A", fremd), 1);
  Form1->Geraete->frm1_cbBereiche->Text = "INV-X";
  Form1->Geraete->frm1_imgCBOKClick(nullptr);
  EXPECT_NE(H()->LastBox().Text.find(Trim(fremd)), String::npos) << H()->LastBox().Text;
  EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_EQ(Gespeichert("PC-A", "SCHUTZ"), fremd);
  EXPECT_EQ(Gespeichert("PC-A", "03_InventarNr"), "INV-1");
  EXPECT_EQ(Feld(3), "INV-1");
}

TEST_F(DeviceTabTest, UndoUnwindsAndAnotherSelectionReleasesOnlyTheOwnLock) {
  Waehlen("Maus");
  Eingeben(2, "A1");
  Eingeben(3, "Keller");
  EXPECT_EQ(Form1->frm1_slUndo->Count, 2);
  Form1->Geraete->frm1_MenuDatei_GeraetUndoClick(nullptr);
  EXPECT_EQ(Feld(4), "Lager");
  EXPECT_EQ(Feld(3), "A1");
  EXPECT_TRUE(Form1->Geraete->Bearbeitungsmodus());
  Form1->Geraete->frm1_MenuDatei_GeraetUndoClick(nullptr);
  EXPECT_EQ(Feld(3), "INV-M");
  EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), "");

  Eingeben(2, "A2");
  ASSERT_EQ(Gespeichert("Maus", "SCHUTZ"), kMeineSperre);
  Liste()->Enabled = true;
  Liste()->Row = StrToInt(DatenAktuell(92, 0, "PC-C", ""));
  H()->AdvanceClock(250);
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), "");
  EXPECT_EQ(Gespeichert("Maus", "03_InventarNr"), "INV-M");
  EXPECT_EQ(Gespeichert("PC-C", "SCHUTZ"), objtest::kFremdLock);
}

// Another workstation stores a device of the new name after the name check and before the write
// (with the table's unique name key): new, copy and rename leave that device as it is and refuse
// as the name check does; the renamed device keeps its old name.
TEST_F(DeviceTabTest, ANameTakenMeanwhileIsNeverOverwrittenByNewCopyOrRename) {
  auto pc2 = testdb::RootConnection(objtest::DbName());
  testdb::Exec(pc2.get(), "ALTER TABLE geraete ADD UNIQUE KEY `name` (`01_Name`)");
  const struct {
    int tag;
    const char* name;
  } faelle[] = {{0, "Neu-X"}, {2, "Kopie-X"}, {1, "Umbenannt-X"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.tag);
    Waehlen("PC-A");
    H()->AnswerInput(f.name);
    Application->Post([&] {
      testdb::Exec(pc2.get(),
                   "INSERT INTO geraete (`01_Name`, `03_InventarNr`) VALUES ('" + String(f.name) + "', 'PC2')");
    });
    H()->Answer(IDOK, "Ein Gerät mit diesem Namen ist bereits vorhanden.");
    Form1->Geraete->frm1_MenuGeraet_Neu->Tag = f.tag;
    Form1->Geraete->frm1_MenuGeraet_NeuClick(nullptr);
    EXPECT_EQ(Gespeichert(f.name, "03_InventarNr"), "PC2");
    EXPECT_EQ(Gespeichert("PC-A", "03_InventarNr"), "INV-1");
    EXPECT_EQ(Journal().find(String("Neu: ") + f.name), String::npos);
  }
}

TEST_F(DeviceTabTest, NewCopyRenameAndDelete) {
  Waehlen("PC-A");
  H()->AnswerInput("Neu-1");
  Form1->Geraete->frm1_MenuGeraet_Neu->Tag = 0;
  Form1->Geraete->frm1_MenuGeraet_NeuClick(nullptr);
  EXPECT_EQ(Gespeichert("Neu-1", "22_F22"), kStempel);

  Waehlen("PC-A");
  H()->AnswerInput("PC-A2");
  Form1->Geraete->frm1_MenuGeraet_Neu->Tag = 2;
  Form1->Geraete->frm1_MenuGeraet_NeuClick(nullptr);
  EXPECT_EQ(Gespeichert("PC-A2", "58_F58"), "Bemerkung A");
  EXPECT_EQ(Gespeichert("PC-A2", "60_F60"), "");

  Waehlen("PC-A");
  H()->AnswerInput("PC-A3");
  Form1->Geraete->frm1_MenuGeraet_Neu->Tag = 21;
  Form1->Geraete->frm1_MenuGeraet_NeuClick(nullptr);
  EXPECT_EQ(Gespeichert("PC-A3", "58_F58"), "");
  EXPECT_EQ(Gespeichert("PC-A3", "03_InventarNr"), "INV-1");

  Waehlen("Maus");
  H()->AnswerInput("Maus-2");
  Form1->Geraete->frm1_MenuGeraet_Neu->Tag = 1;
  Form1->Geraete->frm1_MenuGeraet_NeuClick(nullptr);
  EXPECT_EQ(Gespeichert("Maus", "01_Name"), "<keine Zeile>");
  EXPECT_EQ(Gespeichert("Maus-2", "03_InventarNr"), "INV-M");
  EXPECT_NE(Journal().find("Gerät umbenannt. Aktuell: Maus  Neu: Maus-2"), String::npos);
  EXPECT_NE(Journal().find("Gerät gelöscht. Aktuell: Maus  Neu: Maus-2"), String::npos);

  Waehlen("Neu-1");
  H()->Answer(IDYES, "löschen");
  Form1->Geraete->frm1_MenuGeraet_Neu->Tag = 5;
  Form1->Geraete->frm1_MenuGeraet_NeuClick(nullptr);
  EXPECT_EQ(Gespeichert("Neu-1", "01_Name"), "<keine Zeile>");
  EXPECT_NE(Journal().find("Gerät gelöscht. Aktuell: Neu-1  Neu: \r\n"), String::npos);
}

TEST_F(DeviceTabTest, RefusalsLoseNothing) {
  struct Fall {
    const char* geraet;
    int tag;
    const char* eingabe;
    const char* meldung;
    std::function<void()> vorher;
  };
  const Fall faelle[] = {
      {"__Systemeintrag__", 1, "", "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.", nullptr},
      {"PC-A", 2, "Maus", "Ein Gerät mit diesem Namen ist bereits vorhanden.", nullptr},
      {"PC-A", 2, "PC|B", "ungültige Zeichen", nullptr},
      {"PC-A", 1, "", "Beobachtermodus", [] { Form1->frm1_symBeobachter->Tag = 0; }},
      {"PC-A", 5, "", "Benutzerrechte", [] { Form1->zAktBenutzer = "|Kunde||0" + String(98, '0') + "||"; }},
  };
  for (const Fall& f : faelle) {
    Form1->frm1_symBeobachter->Tag = 1;
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    Waehlen(f.geraet);
    if (f.vorher) f.vorher();
    if (*f.eingabe) H()->AnswerInput(f.eingabe);
    const size_t boxen = H()->Boxes.size();
    Form1->Geraete->frm1_MenuGeraet_Neu->Tag = f.tag;
    Form1->Geraete->frm1_MenuGeraet_NeuClick(nullptr);
    bool gefunden = false;
    for (size_t i = boxen; i < H()->Boxes.size(); ++i) gefunden |= H()->Boxes[i].Text.find(f.meldung) != String::npos;
    EXPECT_TRUE(gefunden) << f.meldung;
  }
  Form1->frm1_symBeobachter->Tag = 1;
  Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
  EXPECT_EQ(Gespeichert("Maus", "03_InventarNr"), "INV-M");
  EXPECT_EQ(Gespeichert("PC-A", "03_InventarNr"), "INV-1");
  EXPECT_EQ(Gespeichert("PC-Z", "01_Name"), "<keine Zeile>");

  // A write the server refuses: a copy fails, the source stays.
  auto c = testdb::RootConnection(objtest::DbName());
  testdb::Exec(c.get(), "CREATE TRIGGER nein BEFORE INSERT ON geraete FOR EACH ROW SIGNAL SQLSTATE '45000'");
  Waehlen("PC-A");
  H()->AnswerInput("PC-Kopie");
  H()->Answer(IDOK, "NICHT erfolgreich");  // the record's write and the device's entry
  H()->Answer(IDOK, "NICHT erfolgreich");
  Form1->Geraete->frm1_MenuGeraet_Neu->Tag = 2;
  Form1->Geraete->frm1_MenuGeraet_NeuClick(nullptr);
  EXPECT_EQ(Gespeichert("PC-Kopie", "01_Name"), "<keine Zeile>");
  EXPECT_EQ(Gespeichert("PC-A", "03_InventarNr"), "INV-1");
}

TEST_F(DeviceTabTest, FailedSaveKeepsEditModeLockAndValues) {
  Waehlen("Maus");
  Eingeben(2, "INV-X");
  auto c = testdb::RootConnection(objtest::DbName());
  testdb::Exec(c.get(), "CREATE TRIGGER nein BEFORE UPDATE ON geraete FOR EACH ROW SIGNAL SQLSTATE '45000'");
  H()->Answer(IDOK, "NICHT erfolgreich");  // the record's write and the device's entry
  H()->Answer(IDOK, "NICHT erfolgreich");
  Form1->Geraete->frm1_MenuGeraet_EintragenClick(nullptr);
  EXPECT_TRUE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_EQ(Feld(3), "INV-X");
  EXPECT_EQ(Feld(61), Trim(kMeineSperre));
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), kMeineSperre);
}

TEST_F(DeviceTabTest, PasteTakesOnlyWholeRecords) {
  Waehlen("PC-A");
  Clipboard()->AsText = "|kurz|";
  Form1->Geraete->frm1_MenuBearbeitenG_ZWEinfuegenClick(nullptr);
  EXPECT_NE(H()->LastBox().Text.find("Inhalt kann nicht zum Einfügen verwendet werden"), String::npos);
  Clipboard()->AsText = "|PC-A|" + String(70, 'x') + "|";
  Form1->Geraete->frm1_MenuBearbeitenG_ZWEinfuegenClick(nullptr);
  EXPECT_NE(H()->LastBox().Text.find("Inhalt kann nicht"), String::npos);
  EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
  Clipboard()->AsText = Geraet({{1, "PC-A"}, {3, "INV-ZW"}});
  Form1->Geraete->frm1_MenuBearbeitenG_ZWEinfuegenClick(nullptr);
  EXPECT_TRUE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_EQ(Feld(3), "INV-ZW");
  EXPECT_EQ(Gespeichert("PC-A", "SCHUTZ"), kMeineSperre);
}

TEST_F(DeviceTabTest, HistoryLineBackIntoTheGridAndHistoryDeleted) {
  Waehlen("PC-A");
  Form1->Geraete->frm1_mem8_Historie->Text =
      "alt\r\n" + kStempel + " => °PC-A°Drucker (PR)°INV-ALT°" + String(52, char(0xB0));
  Form1->Geraete->frm1_mem8_Historie->SelStart = 5;
  Form1->Geraete->frm1_mem8_HistorieClick(nullptr);
  EXPECT_TRUE(Form1->Geraete->frm1_img8_Edit->Enabled);
  H()->Answer(IDOK, "Mit dem grünen Button 'Eintragen'");
  Form1->Geraete->frm1_img8_EditClick(nullptr);
  EXPECT_TRUE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_EQ(Feld(3), "INV-ALT");
  EXPECT_EQ(Feld(1), "PC-A");
  EXPECT_EQ(Feld(58), "Bemerkung A");

  H()->Answer(IDYES, "Historieneinträge");
  Form1->Geraete->frm1_img8_LoeschenClick(nullptr);
  EXPECT_EQ(Form1->Geraete->frm1_mem8_Historie->Lines->Count, 2);
  EXPECT_EQ(Form1->Geraete->frm1_mem8_Historie->Lines->Strings[1],
            kStempel + " >> Historieneinträge manuell gelöscht.");
}

// The right button on the history memo opens the page's "Funktionen" popup; its entries run their
// commands. The left button opens nothing.
TEST_F(DeviceTabTest, RightButtonOnTheHistoryOpensItsFunctions) {
  TMemo* memo = Form1->Geraete->frm1_mem8_Historie;
  memo->Text = "erste Zeile\r\nzweite Zeile";
  ASSERT_TRUE(memo->OnMouseUp);
  memo->OnMouseUp(memo, mbLeft, TShiftState{}, 5, 5);
  EXPECT_TRUE(H()->Popups.empty());
  Clipboard()->AsText = "vorher";
  H()->ChoosePopup("Alle Daten in die Zwischenablage kopieren");
  H()->Answer(IDOK, "Aktueller Inhalt in Clipboard (ZW) kopiert.");
  memo->OnMouseUp(memo, mbRight, TShiftState{}, 5, 5);
  ASSERT_EQ(H()->Popups.size(), 1u);
  EXPECT_EQ(Clipboard()->AsText(), memo->Text());
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(DeviceTabTest, ProtectVisibleDevicesAndShowByState) {
  Form1->frm1_cb1_Filter->Text = "Drucker";
  Form1->Geraete->frm1_btn1_FilterGoClick(nullptr);
  H()->Answer(IDYES, "alle sichtbaren Geräte schützen?");
  Form1->Geraete->frm1_MenuGeraet_SchutzSetAlleShow->Tag = 0;
  Form1->Geraete->frm1_MenuGeraet_SchutzSetAlleShowClick(nullptr);
  const String schutz = "16.12.2026, 09:05:07  (Mi) > Kunde  (PC: PC-TEST)";
  EXPECT_EQ(Gespeichert("Drucker-1", "SCHUTZ"), schutz);
  EXPECT_EQ(Gespeichert("PC-A", "SCHUTZ"), schutz);
  EXPECT_EQ(Gespeichert("Maus", "SCHUTZ"), "");
  EXPECT_EQ(Gespeichert("__Systemeintrag__", "SCHUTZ"), "");
  EXPECT_EQ(H()->LastBox().Text, "Geräteschutz bearbeitet: 3");

  Form1->Geraete->frm1_MenuGeraet_SchutzReiterG->Tag = 1;
  Form1->Geraete->frm1_MenuGeraet_SchutzReiterGClick(nullptr);
  for (const String& n : SichtbareNamen()) EXPECT_NE(n, "__Systemeintrag__");
  EXPECT_EQ(SichtbareNamen(), (std::vector<String>{"Maus", "Switch-1"}));

  Form1->frm1_symBeobachter->Tag = 0;
  Form1->Geraete->frm1_MenuGeraet_SchutzSetAlleShow->Tag = 3;
  Form1->Geraete->frm1_MenuGeraet_SchutzSetAlleShowClick(nullptr);
  EXPECT_NE(H()->LastBox().Text.find("Beobachtermodus"), String::npos);
  EXPECT_EQ(Gespeichert("PC-A", "SCHUTZ"), schutz);
}

// Pixels of a painted cell (TColor order).
TColor Px(TBitmap* b, int x, int y) {
  const uint32_t p = b->ScanLine(y)[x];
  return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
}

TEST_F(DeviceTabTest, ListCellsAndFieldGridColours) {
  Form1->zTabIndGera = "|1|2|14|19|";
  Form1->oGTypFarbe = Form1->oGStatusFarbe = true;
  Liste()->ColCount = 4;
  for (int c = 0; c < 4; ++c) Liste()->ColWidths[c] = 120;
  Liste()->Cells[0][0] = "|Name|Typ||||||||||||Status|||||Merker|";
  const int r = StrToInt(DatenAktuell(92, 0, "Drucker-1", ""));
  const int r2 = StrToInt(DatenAktuell(92, 0, "Drucker-2", ""));
  Liste()->TopRow = 1;
  Liste()->Row = r2;
  Liste()->Row = r;
  TBitmap* b = H()->PaintControl(Liste());
  const TRect typ = Liste()->CellRect(1, r);
  EXPECT_EQ(Px(b, typ.Left + 8, typ.Top + 8), RGB(255, 0, 0));  // swatch in the type colour
  EXPECT_EQ(Px(b, typ.Left, typ.Top + 8), RGB(255, 0, 0));      // the selected row's red frame
  const TRect status = Liste()->CellRect(2, r);
  EXPECT_EQ(Px(b, status.Right - 4, status.Top + 4), RGB(255, 0, 0));  // status background
  const TRect merker = Liste()->CellRect(3, r2);
  EXPECT_EQ(Px(b, merker.Right - 4, merker.Top + 4), RGB(255, 0, 0));  // field 19 "!"
  bool grau = false;  // the light grey code behind the type name, where no black text stands
  for (int x = typ.Left + 60; x < typ.Left + 95 && !grau; ++x)
    for (int y = typ.Top + 2; y < typ.Bottom - 2 && !grau; ++y) {
      const TColor c = Px(b, x, y);
      const int rr = c & 255, gg = (c >> 8) & 255, bb = (c >> 16) & 255;
      grau = rr == gg && gg == bb && rr >= 150 && rr < 255;
    }
  EXPECT_TRUE(grau);

  Waehlen("Drucker-2");
  TBitmap* g = H()->PaintControl(Form1->Geraete->frm1_grdGeraet);
  const TRect remark = Form1->Geraete->frm1_grdGeraet->CellRect(1, 18);
  EXPECT_EQ(Px(g, remark.Right - 4, remark.Top + 4), clWhite);
  const TRect marker = Form1->Geraete->frm1_grdGeraet->CellRect(1, 1);
  EXPECT_EQ(Px(g, marker.Right - 4, marker.Top + 4), RGB(255, 0, 0));  // type colour
  const TRect dose = Form1->Geraete->frm1_grdGeraet->CellRect(1, 8);
  EXPECT_EQ(Px(g, dose.Right - 4, dose.Top + 4), TColor(0x00FFEEDD));
}

// The main window shown with the device tab in front, as the user clicks in it; the start timer
// that its first show starts rests.
void GeraeteReiterVorn() {
  Form1->Show();
  Form1->frm1_tmrPrgStart->Enabled = false;
  Form1->Enabled = true;
  Form1->frm1_tabAuswahl->ActivePageIndex = 2;
  Form1->frm1_tabG_Geraete->ActivePageIndex = 0;
}

// The input panel opened by a click on a value: its input line (combo box, OK, Cancel) lies inside
// the panel's height outside debug mode (31) and in debug mode (91), and each takes a user's click.
TEST_F(DeviceTabTest, InputLineInsideThePanelAndClickableInBothModes) {
  TStringGrid* g = Form1->Geraete->frm1_grdGeraet;
  TPanel* p = Form1->Geraete->frm1_panEingabe;
  Waehlen("Maus");
  GeraeteReiterVorn();
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "normal");
    Form1->oDebug = !debug;
    Form1->frm1_MenuZusatz_Debug->Tag = 1;
    Form1->frm1_MenuZusatz_DebugClick(nullptr);
    ASSERT_EQ(p->Height, debug ? 91 : 31);
    H()->Boxes.clear();
    auto oeffnen = [&] {
      const TRect z = g->CellRect(1, 2);
      ASSERT_TRUE(H()->Click(g, z.Left + 5, z.Top + 5));
      H()->AdvanceClock(250);
      ASSERT_TRUE(p->Visible);
      ASSERT_EQ(Form1->Geraete->frm1_cbBereiche->Tag, 3);
    };
    for (TControl* c :
         {static_cast<TControl*>(Form1->Geraete->frm1_cbBereiche), static_cast<TControl*>(Form1->Geraete->frm1_btnCBOK),
          static_cast<TControl*>(Form1->Geraete->frm1_btnCBKreuz)}) {
      SCOPED_TRACE(String(c->Name));
      EXPECT_TRUE(c->Visible);
      EXPECT_GE(c->Left, 0);
      EXPECT_GE(c->Top, 0);
      EXPECT_LE(c->Left + c->Width, p->ClientWidth);
      EXPECT_LE(c->Top + c->Height, 31);
    }
    // The combo box takes the focus, Cancel closes without a change, OK commits the typed value.
    const String vorher = Feld(3);
    oeffnen();
    EXPECT_TRUE(H()->Click(Form1->Geraete->frm1_cbBereiche));
    EXPECT_EQ(Form1->ActiveControl, Form1->Geraete->frm1_cbBereiche);
    EXPECT_TRUE(H()->Click(Form1->Geraete->frm1_btnCBKreuz));
    EXPECT_FALSE(p->Visible);
    EXPECT_EQ(Feld(3), vorher);
    oeffnen();
    const String wert = debug ? "INV-D" : "INV-N";
    Form1->Geraete->frm1_cbBereiche->Text = wert;
    EXPECT_TRUE(H()->Click(Form1->Geraete->frm1_btnCBOK));
    EXPECT_FALSE(p->Visible);
    EXPECT_EQ(Feld(3), wert);
    Form1->Geraete->frm1_MenuGeraet_EintragenClick(nullptr);
    EXPECT_EQ(Gespeichert("Maus", "03_InventarNr"), wert);
    H()->AdvanceClock(2000);  // the list is filtered again and shows the saved device
    // Only debug mode reports the clicks on the grid, and each step of the save and the list.
    EXPECT_EQ(H()->Boxes.Read("X/Y: "), debug);
    if (debug) {
      for (const char* schritt :
           {"Neu gelesen:", "Funktionen::SchlossFunktionen", "TForm1::frm1_btnMarkierenClick()", "Schutz besteht:",
            "Trage Daten ein = zData:", "Funktionen::DatenAktuell (", "FunktionDatenbank::DB_RecordFunktion",
            "Rückgabe in zDB:", "Zubehör:", "Funktionen::Grafiken:", "ODER: |", "Funktionen: Suche nach Maus"})
        EXPECT_TRUE(H()->Boxes.Read(schritt)) << schritt;
    }
  }
}

// A value typed into the combo box and then cancelled, by the Cancel button (which takes the focus
// from the combo box first) or by the cancel image: the field keeps its value, no edit mode starts
// and the device list is usable again.
TEST_F(DeviceTabTest, TypedValueCancelledByButtonOrImageIsNotTaken) {
  TStringGrid* g = Form1->Geraete->frm1_grdGeraet;
  Waehlen("Maus");
  GeraeteReiterVorn();
  const String vorher = Feld(3);
  for (TControl* abbruch : {static_cast<TControl*>(Form1->Geraete->frm1_btnCBKreuz),
                            static_cast<TControl*>(Form1->Geraete->frm1_imgCBKreuz)}) {
    SCOPED_TRACE(String(abbruch->Name));
    const TRect z = g->CellRect(1, 2);
    ASSERT_TRUE(H()->Click(g, z.Left + 5, z.Top + 5));
    H()->AdvanceClock(250);
    ASSERT_TRUE(Form1->Geraete->frm1_panEingabe->Visible);
    ASSERT_TRUE(H()->Type(Form1->Geraete->frm1_cbBereiche, "INV-X"));
    ASSERT_EQ(Form1->ActiveControl, Form1->Geraete->frm1_cbBereiche);
    EXPECT_TRUE(H()->Click(abbruch));
    EXPECT_FALSE(Form1->Geraete->frm1_panEingabe->Visible);
    EXPECT_EQ(Feld(3), vorher);
    EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
    EXPECT_TRUE(Form1->frm1_grd1_GListe->Enabled);
  }
  // OK after typing takes the value (the focus change commits, the click finds it taken).
  const TRect z = g->CellRect(1, 2);
  ASSERT_TRUE(H()->Click(g, z.Left + 5, z.Top + 5));
  H()->AdvanceClock(250);
  ASSERT_TRUE(H()->Type(Form1->Geraete->frm1_cbBereiche, "INV-Y"));
  EXPECT_TRUE(H()->Click(Form1->Geraete->frm1_btnCBOK));
  EXPECT_EQ(Feld(3), "INV-Y");
  EXPECT_TRUE(Form1->Geraete->Bearbeitungsmodus());
  Form1->Geraete->frm1_imgEingabeNoClick(nullptr);
}

// The titles of the field grid stay after a click on a value (which selects the value column),
// after a reload and with another device: the title column stays in view and shows its text.
TEST_F(DeviceTabTest, FieldTitlesStayAfterAValueClickAReloadAndAnotherDevice) {
  TStringGrid* g = Form1->Geraete->frm1_grdGeraet;
  g->Cells[0][0] = "|Gerätename|Typ|Inventar|Standort|";
  ASSERT_LT(g->Width, g->ColWidths[0] + g->ColWidths[1]);  // the value column reaches past the edge
  auto titelDunkel = [&](int zeile) {
    TBitmap* b = H()->PaintControl(g);
    const TRect z = g->CellRect(0, zeile);
    for (int x = z.Left + 2; x < z.Left + 60; ++x)
      for (int y = z.Top + 2; y < z.Bottom - 2; ++y)
        if (Px(b, x, y) == TColor(0x00505050)) return true;
    return false;
  };
  Waehlen("Maus");
  GeraeteReiterVorn();
  ASSERT_TRUE(titelDunkel(1));
  const TRect z = g->CellRect(1, 3);
  ASSERT_TRUE(H()->Click(g, z.Left + 5, z.Top + 5));
  H()->AdvanceClock(250);
  EXPECT_EQ(g->LeftCol, 0);
  EXPECT_EQ(g->CellRect(0, 1).Left, 0);
  EXPECT_TRUE(Form1->Geraete->frm1_panEingabe->Visible);
  EXPECT_EQ(Form1->Geraete->frm1_cbBereiche->Tag, 4);  // the clicked row's field, not a shifted one
  EXPECT_TRUE(titelDunkel(1));
  Form1->Geraete->frm1_imgCBKreuzClick(nullptr);
  Form1->Geraete->frm1_lblGeraetMouseDown(Form1->Geraete->frm1_lblGeraet, mbRight, {}, 0, 0);  // reload
  EXPECT_TRUE(titelDunkel(2));
  Zeigen("Drucker-1");
  EXPECT_TRUE(titelDunkel(3));
}

}  // namespace
