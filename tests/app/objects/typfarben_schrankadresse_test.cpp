// Type and status colours and rack addresses: table-driven, without the database.
#include <gtest/gtest.h>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/foundation_fixture.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/schrankadresse.h"
#include "app/objects/typfarben.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class ColoursTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    Form1->Geraete->zTypListe = "|Drucker (PR)|16776960|1||,|Server (SRV)|0x000000FF|2||,|Hell (HE)|$00F0F0F0|0||,";
    Form1->Geraete->zStatusListe = "|Aktiv (AKT)|255|2||,";
  }
};

TEST_F(ColoursTest, PairsShadesAndFallbacks) {
  const String hell = "|15790320|" + IntToStr(int(FarbeFunktionen(0, 127, TColor(15790320)))) + "|";
  // clang-format off
  struct Fall {
    int modus, code;
    const char* text;
    String erwartet;
  } faelle[] = {
      {1, 0, "Drucker (PR)", "|16776960|0|"},
      {1, 0, "  Server (SRV) ", "|255|16777215|"},  // "0x" number, code 2, text trimmed
      {1, 0, "Hell (HE)", hell},                     // "$" number, code 0: the shade
      {1, 0, "Fehlt (XX)", "|16777215|0|"},          // type fallback: white on black
      {11, 0, "Fehlt (XX)", "|16777215|0|"},         // status fallback
      {11, 0, "Aktiv (AKT)", "|255|16777215|"},
      {11, 0, "   ", "|0|255|"},
      {2, 1, "123", "0"},
      {2, 2, "0x00FF00", "16777215"},
      {2, 0, "", "|0|255|"},
      {2, 0, "kein", IntToStr(int(FarbeFunktionen(0, 127, TColor(0))))},
      {5, 0, "x", "|Unbekannt (?\?)|0x00FFFFFF|1||"},
      {-1, 0, "x", "|Unbekannt (?\?)|0x00FFFFFF|1||"},
      {12, 0, "x", "|Unbekannt (UNB)|0x00FFFFFF|1||"},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(FarbeErmitteln(f.modus, f.code, f.text), f.erwartet) << f.modus << " " << f.text;
}

TEST_F(ColoursTest, TypeNameInsideAnotherFieldIsFoundThere) {
  // "1" is the code of the first entry: the 150 characters from there are read as the entry.
  Form1->Geraete->zTypListe = "|A (A)|100|1||,|1|200|2||,";
  EXPECT_EQ(FarbeErmitteln(1, 0, "1"), "|0|" + IntToStr(int(FarbeFunktionen(0, 127, TColor(0)))) + "|");
}

TEST_F(ColoursTest, RackAddressesInBothNotations) {
  // clang-format off
  struct Fall {
    int modus;
    const char* adresse;
    const char* erwartet;
  } faelle[] = {
      {0, "R1:P1:12", "R1"},          {1, "R1:P1:12", "P1"},
      {2, "R1:P1:12", "12"},          {7, "R1:P1:12", "P1:12"},
      {6, " R1:P1:12 ", "R1:P1:12"},  {5, "R1:P1:12", "|R1|P1|12|P112|"},
      {2, "R1:P1", ""},               {0, "S01.001AA12", "S01.001"},
      {1, "S01.001AA12", "AA"},       {2, "S01.001AA12", "12"},
      {6, "S01.001AA12", "S01.001:AA:12"}, {1, "S01.001AB", "AB"},
      {2, "S01.001AB", ""},           {0, "OHNEPUNKT12", ""},
      {50, "ABC12", "|ABC||12|12|"},  {0, "", ""},
      {99, "R1:P1:12", "R1"},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(frm1_cb3_Schrank(f.modus, 0, f.adresse, nullptr), f.erwartet) << f.modus << " " << f.adresse;
}

// The rack editor stores a rack's group position as "<n>. Position"; older records hold the
// number alone. Either way the words stand once.
TEST_F(ColoursTest, GroupPositionHasItsWordsOnce) {
  const std::pair<const char*, const char*> faelle[] = {
      {"1. Position", "1. Position"}, {" 12. Position ", "12. Position"}, {"3", "3. Position"}, {"", ". Position"}};
  for (const auto& [feld, gezeigt] : faelle) EXPECT_EQ(GruppenPosition(feld), gezeigt) << feld;
}

TEST_F(ColoursTest, AddingARackTwiceLeavesOneItemWithItsLocation) {
  auto* auswahl = dynamic_cast<TStringGrid*>(Form1->FindComponent("frm1_grdS_Auswahl"));
  auswahl->RowCount = 3;
  auswahl->Cells[0][1] = "|R1||Keller|";
  auswahl->Cells[0][2] = "|R2|||";
  TComboBox* cb = Form1->Geraete->frm1_cb3_Schrank;
  cb->Items->Clear();
  EXPECT_EQ(frm1_cb3_Schrank(0, 1, "R1:P1:1", cb), "R1");
  frm1_cb3_Schrank(0, 1, "R1:P2:5", cb);
  frm1_cb3_Schrank(0, 1, "R2:P2:5", cb);
  frm1_cb3_Schrank(0, 2, "R3:P2:5", cb);  // another flag adds nothing
  ASSERT_EQ(cb->Items->Count, 2);
  EXPECT_EQ(cb->Items->Strings[0], "R1  (Keller)");
  EXPECT_EQ(cb->Items->Strings[1], "R2");
}

}  // namespace
