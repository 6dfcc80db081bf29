// The range functions: the nine operations, the match of the term, and the dialog preparing and
// writing on the tenant while other workstations lock, change and delete devices in between.
#include <gtest/gtest.h>

#include "app/patches/bereiche/bereichsdaten.h"
#include "app/patches/patches_fixture.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/extctrls.h"
#include "support/abbruch.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace bereiche;

TEST(RangeOperations, NineOperationsAsATable) {
  struct Fall {
    int op;
    const char* wert;
    const char* begriff;
    const char* neu;
    const char* ergebnis;
  } faelle[] = {
      {0, "A", "", "-1", "A-1"},
      {1, "alt", "", "neu", "neu"},
      {2, "ABC-abc-ABC", "ABC", "x", "x-abc-x"},
      {2, "ABC-1", "abc", "x", "ABC-1"},  // only the exact case of the term is replaced
      {3, "straße müller", "", "", "STRAßE MÜLLER"},
      {4, "ÄRGER Öl", "", "", "ärger öl"},
      {5, "Größe Übel Äpfel", "", "", "Groeße Uebel Aepfel"},
      {6, "Steuer Michael Oel", "", "", "Steür Michäl Öl"},
      {6, "OEL", "", "", "OEL"},
      {7, "weg", "x", "", ""},
      {8, "A", "", "-1", "-1A"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Anwenden(f.op, f.wert, f.begriff, f.neu), f.ergebnis) << f.op << " " << f.wert;
}

TEST(RangeOperations, TermMatch) {
  EXPECT_TRUE(Passt("ABC-1", "abc", false, false));
  EXPECT_TRUE(Passt("xabcx", "abc", false, false));
  EXPECT_FALSE(Passt("ABC-1", "abc", false, true));
  EXPECT_TRUE(Passt(" ABC ", "abc", false, true));
  EXPECT_FALSE(Passt("ABC", "abc", true, false));
  EXPECT_TRUE(Passt("Größe", "GRÖ", false, false));
  EXPECT_TRUE(Passt("irgendwas", "", false, false));
  EXPECT_TRUE(Passt("", "", false, true));
  EXPECT_FALSE(Passt("x", "", false, true));
}

namespace {

class RangeDialog : public patchtest::PatchTest {
 protected:
  // Opens the dialog as a menu entry does, with the operation and the steps inside it.
  void Oeffnen(int op, std::function<void(TForm19*)> schritte) {
    Form19->frm19_grpFunktion->Tag = op;
    Form19->Tag = 1;
    H()->SetModalDriver("TForm19", [&](TCustomForm*) {
      H()->AdvanceClock(250);
      schritte(Form19);
    });
    Form19->ShowModal();
    H()->SetModalDriver("TForm19", nullptr);
  }
  static void Bereich(TForm19* d, int feld) {
    d->frm19_cbBereich->ChooseItem(feld - 2);
    ASSERT_EQ(d->Feldnummer(), feld);
  }
  std::vector<String> Ergebnis(TForm19* d) {
    std::vector<String> n;
    for (int r = 1; r < d->frm19_grdListe->RowCount; ++r)
      n.push_back(DateiPipe(1, 1, d->frm19_grdListe->Cells[0][r], "!!"));
    return n;
  }
};

TEST_F(RangeDialog, PrepareThenWriteWhileOthersLockChangeAndDelete) {
  Oeffnen(0, [&](TForm19* d) {
    EXPECT_EQ(d->Caption(), "Bereichsfunktion Anhängen");
    EXPECT_EQ(d->frm19_lbl2->Caption(), "Anzuhängender Begriff:");
    Bereich(d, 4);
    H()->Type(d->frm19_edBegriff, "r");
    d->frm19_edBegriff->Text = "r";
    H()->Answer(IDYES, "vorbereiten");
    H()->Click(d->frm19_btnOK);
    // Locked devices (PC-B, PC-C) and the system entry are never prepared.
    EXPECT_EQ(Ergebnis(d), (std::vector<String>{"Drucker-2", "Maus", "PC-A"}));
    EXPECT_TRUE(d->frm19_btnInListe->Visible);
    EXPECT_EQ(d->frm19_btnInListe->Caption(), "In Datenbank jetzt 3 Änderung(en) &übernehmen");
    d->frm19_edNeuBegr->Text = "-X";
    // Meanwhile: another workstation locks Maus, changes another field of Drucker-2, deletes PC-A.
    ASSERT_EQ(FremdSperren("Maus", objtest::kFremdLock), 1);
    auto c = testdb::RootConnection(objtest::DbName());
    testdb::Exec(c.get(), "UPDATE geraete SET `03_InventarNr` = 'NEU' WHERE `01_Name` = 'Drucker-2'");
    testdb::Exec(c.get(), "DELETE FROM geraete WHERE `01_Name` = 'PC-A'");
    H()->Answer(IDYES, "wirklich alle Einträge (3)");
    H()->Answer(IDOK, "Anzahl nicht bearbeiteter Einträge: 2");
    H()->Answer(IDOK, "neu aus der DB geladen");
    H()->Click(d->frm19_btnInListe);
  });
  EXPECT_FALSE(Form19->Visible);
  EXPECT_EQ(Gespeichert("Drucker-2", "04_Standort"), "EDV Raum-X");
  EXPECT_EQ(Gespeichert("Drucker-2", "03_InventarNr"), "NEU");
  EXPECT_EQ(Gespeichert("Maus", "04_Standort"), "Lager");
  EXPECT_EQ(Gespeichert("PC-A", "04_Standort"), "<keine Zeile>");
  EXPECT_NE(Journal().find("Gerät-Bereichfsunktion (Bezeichnung: Drucker-2)"), String::npos);
  EXPECT_EQ(Journal().find("Bezeichnung: Maus"), String::npos);
  // The main window's list was reloaded from the database.
  EXPECT_EQ(DateiPipe(1, 4, Liste()->Cells[0][StrToInt(DatenAktuell(92, 0, "Drucker-2", ""))], "!!"), "EDV Raum-X");
  TIniFile ini(Form1->zKundeIni);
  EXPECT_FALSE(ini.ReadBool("Bereiche", "GrossKlein", true));
}

TEST_F(RangeDialog, KilledWriteLeavesEveryDeviceAsItWasAndTheRerunAppendsOnce) {
  // "Anhängen" of "-X" to the location of the three prepared devices.
  auto schreiben = [&] {
    Oeffnen(0, [&](TForm19* d) {
      Bereich(d, 4);
      d->frm19_edBegriff->Text = "r";
      H()->Answer(IDYES, "vorbereiten");
      H()->Click(d->frm19_btnOK);
      ASSERT_EQ(Ergebnis(d), (std::vector<String>{"Drucker-2", "Maus", "PC-A"}));
      d->frm19_edNeuBegr->Text = "-X";
      H()->Answer(IDYES, "wirklich alle Einträge (3)");
      H()->Answer(IDOK, "neu aus der DB geladen");
      H()->Click(d->frm19_btnInListe);
    });
  };
  const std::vector<std::pair<String, String>> vorher = {{"Drucker-2", Gespeichert("Drucker-2", "04_Standort")},
                                                         {"Maus", Gespeichert("Maus", "04_Standort")},
                                                         {"PC-A", Gespeichert("PC-A", "04_Standort")}};
  // The child works on a connection of its own.
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_FALSE(Form1->frm1_sqlConnect1->Connected);
  for (const int tot : {1, 2, 3}) {
    EXPECT_TRUE(abbruch::GetoetetBeimSchreiben(tot, [&] {
      Form1->frm1_btn1_dbConnect->Click();
      schreiben();
    })) << tot;
    // Checked through a connection of its own: nothing of the killed run is left.
    for (const auto& [name, wert] : vorher) EXPECT_EQ(Gespeichert(name, "04_Standort"), wert) << name << " " << tot;
  }
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_TRUE(Form1->frm1_sqlConnect1->Connected);
  schreiben();
  for (const auto& [name, wert] : vorher) EXPECT_EQ(Gespeichert(name, "04_Standort"), wert + "-X") << name;
  EXPECT_NE(Journal().find("Bezeichnung: PC-A"), String::npos);
}

TEST_F(RangeDialog, TestCallHiddenRowsNoMatchAndObserverMode) {
  const int r = StrToInt(DatenAktuell(92, 0, "Maus", ""));
  Liste()->RowHeights[r] = 0;
  Oeffnen(3, [&](TForm19* d) {
    Bereich(d, 4);
    d->frm19_edBegriff->Text = "lager";
    H()->Answer(IDYES, "vorbereiten");
    H()->Click(d->frm19_btnOK);
    EXPECT_TRUE(Ergebnis(d).empty());  // Maus is hidden in the list
    EXPECT_FALSE(d->frm19_btnInListe->Visible);
    EXPECT_FALSE(d->frm19_imgTest->Visible);
    EXPECT_TRUE(d->frm19_btnOK->Default);
    d->frm19_chkAusgeb->Checked = true;
    H()->Answer(IDYES, "vorbereiten");
    H()->Click(d->frm19_btnOK);
    ASSERT_EQ(Ergebnis(d), (std::vector<String>{"Maus"}));
    d->frm19_grdListe->Row = 1;
    H()->Answer(IDOK, ">LAGER<");
    H()->Click(d->frm19_imgTest);
    // Observer mode refuses the preparation and the write.
    Form1->frm1_symBeobachter->Tag = 0;
    H()->Answer(IDOK, "Beobachtermodus");
    H()->Click(d->frm19_btnOK);
    H()->Answer(IDOK, "Beobachtermodus");
    H()->Click(d->frm19_btnInListe);
    Form1->frm1_symBeobachter->Tag = 1;
    H()->PressKey(d->frm19_edBegriff, VK_ESCAPE);
  });
  EXPECT_EQ(Gespeichert("Maus", "04_Standort"), "Lager");
  EXPECT_TRUE(Form1->Enabled);
}

}  // namespace
