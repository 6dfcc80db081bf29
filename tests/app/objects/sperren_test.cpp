// Lock states of object records and how the device tab shows them.
#include <gtest/gtest.h>

#include "app/foundation/foundation_fixture.h"
#include "app/objects/datensaetze.h"
#include "objects_fixture.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using objtest::Geraet;

class LocksTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    Form1->frm1_lblPCName->Caption = "PC-TEST";
    Form1->zAktBenutzer = "| Kunde ||1||";
  }
  int Zustand(const String& name, const String& schutz) {
    return SchlossFunktionen(1, false, Geraet({{1, name}, {61, schutz}}));
  }
};

TEST_F(LocksTest, StatesPanelColoursAndLabels) {
  const TColor gruen = RGB(238, 255, 238), grau = TColor(8421504);
  struct Fall {
    const char* name;
    String schutz;
    int zustand;
    TColor panel, schrift;
    String label;
  } faelle[] = {
      {"PC1", "", 0, gruen, grau, "Kein Geräteschutz vorhanden."},
      {"PC1", "    ", 0, gruen, grau, "Kein Geräteschutz vorhanden."},
      {"__Systemeintrag__", "", 1, clRed, clRed, "Geräte gesperrt: "},
      {"PC1", "Gesperrt durch Admin", 1, clRed, clRed, "Geräte gesperrt: Gesperrt durch Admin"},
      {"PC1", "wird bearbeitet", 1, clRed, clRed, "Geräte gesperrt: wird bearbeitet"},
      {"PC1", objtest::kLock, 2, gruen, grau, Trim(objtest::kLock)},
      {"PC1", "Kunde > PC1  (PC: PC-ANDERS) - wird zur Zeit bearbeitet", 2, clRed, clRed, ""},
      {"PC1", "Admin > PC1  (PC: PC-TEST) - wird zur Zeit bearbeitet", 2, clRed, clRed, ""},
      // The parsed form compares the whole names: "PC-TEST" inside "PC-TEST2" is not this computer.
      {"PC1", "Kunde > PC1  (PC: PC-TEST2) - wird zur Zeit bearbeitet", 2, clRed, clRed, ""},
      // A text of another form is searched for both names.
      {"PC1", "Kunde am PC-TEST - wird zur Zeit bearbeitet", 2, gruen, grau, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.schutz);
    EXPECT_EQ(Zustand(f.name, f.schutz), f.zustand);
    EXPECT_EQ(Form1->Geraete->frm1_pan1_Schloss->Color, f.panel);
    EXPECT_EQ(Form1->Geraete->frm1_lbl1_SchutzInfo->Font->Color, f.schrift);
    if (!f.label.empty()) {
      EXPECT_EQ(Form1->Geraete->frm1_lbl1_SchutzInfo->Caption(), f.label);
    }
    EXPECT_EQ(Form1->Geraete->frm1_pan1_Schloss->Tag, f.zustand);
    EXPECT_EQ(Form1->Geraete->frm1_img1_Schloss->Tag, f.zustand);
    EXPECT_EQ(Form1->Geraete->frm1_img1_Schloss->Hint, Trim(f.schutz));
  }
}

TEST_F(LocksTest, OwnLockIsBlueInDebugModeAndOtherModesOnlyResetTags) {
  Form1->oDebug = true;
  H()->Answer(IDOK, "Funktionen::SchlossFunktionen");  // debug mode names the lock it read
  EXPECT_EQ(Zustand("PC1", objtest::kLock), 2);
  EXPECT_EQ(Form1->Geraete->frm1_lbl1_SchutzInfo->Font->Color, TColor(16711680));
  Form1->oDebug = false;

  EXPECT_EQ(Zustand("PC1", "Gesperrt"), 1);
  EXPECT_EQ(SchlossFunktionen(2, true, Geraet({{1, "PC1"}, {61, "Gesperrt"}})), -1);
  EXPECT_EQ(Form1->Geraete->frm1_pan1_Schloss->Tag, 0);
  EXPECT_EQ(Form1->Geraete->frm1_img1_Schloss->Tag, 0);
  EXPECT_EQ(Form1->Geraete->frm1_pan1_Schloss->Color, clRed);
  EXPECT_EQ(Form1->Geraete->frm1_lbl1_SchutzInfo->Caption(), "Geräte gesperrt: Gesperrt");

  // Mode 0 takes the decision from its argument; an empty record means the field grid's.
  Form1->Geraete->frm1_grdGeraet->Cells[1][0] = Geraet({{1, "PC1"}});
  EXPECT_EQ(SchlossFunktionen(0, true, ""), 1);
  EXPECT_EQ(SchlossFunktionen(0, false, ""), 0);
}

}  // namespace
