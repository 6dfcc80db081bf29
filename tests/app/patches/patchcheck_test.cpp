// The check whether another device holds an entry, on the private server.
#include <gtest/gtest.h>

#include "app/patches/patchdaten.h"
#include "patches_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace patches;

namespace {

class PatchCheck : public patchtest::PatchTest {};

TEST_F(PatchCheck, TypedPortsFindTheirFormsAsATable) {
  // clang-format off
  struct Fall {
    const char* geraet;
    const char* schrank;
    const char* panel;
    const char* port;
    const char* gefunden;  // name, "" for none
    const char* feld;
    const char* form;
  } faelle[] = {
      {"X", "R1", "A", "5", "Dose-005", "Dose", "R1:A:005"},
      {"Dose-005", "R1", "A", "5", "Patch-05", "Patches", "R1:A:05"},      // own device never reported
      {"X", "R1", "A", "05", "Dose-005", "Dose", "R1:A:005"},
      {"Dose-005", "R1", "A", "7", "", "", "R1:A:7"},                      // XR1:A:7 is another rack
      {"X", "R1", "A", "17", "Lang-0005", "Patches", "R1:A:17"},
      {"X", "R10", "B", "A1", "Buchstaben", "Dose", "R10:B:A1"},
      {"X", "R1", "B", "1.2", "Buchstaben", "Patches", "R1:B:1.2"},
      {"X", "R1", "B", "30", "Dreissig", "Patches", "R1:B:30"},            // beyond the 24th patch too
      {"X", "R1", "50%", "1", "Prozent", "Dose", "R1:50%:1"},
      {"X", "R1", "5_", "1", "Prozent", "Patches", "R1:5_:1"},
      {"X", "R1", "5%", "1", "", "", "R1:5%:1"},                           // LIKE characters match themselves
      {"X", "R1", "A", "3", "Klein", "Patches", "R1:A:3"},
      {"X", "R1", "L", "", "Versteckt", "Dose", "R1:L:"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    const Pruefergebnis p = Pruefen(f.geraet, f.schrank, f.panel, f.port);
    EXPECT_EQ(p.Fehler, "") << f.port;
    EXPECT_EQ(DateiPipe(1, 1, p.Datensatz, "!!"), f.gefunden) << f.schrank << ":" << f.panel << ":" << f.port;
    EXPECT_EQ(p.Feld, f.feld) << f.port;
    EXPECT_EQ(p.Suchform, f.form) << f.port;
  }
  // The hit carries the other device's whole record (61 fields, no key).
  const Pruefergebnis p = Pruefen("X", "R1", "A", "5");
  EXPECT_EQ(DateiPipe(1, 9, p.Datensatz, ""), "R1:A:005");
  EXPECT_EQ(DateiPipe(1, 2, p.Datensatz, ""), "PC (PC)");
}

TEST_F(PatchCheck, NoConnectionAndSqlErrorAreReported) {
  Form1->zObjektTabelle = "gibt_es_nicht";
  Form1->oCatchError = true;
  EXPECT_EQ(Pruefen("X", "R1", "A", "5").Fehler, "sql_error");
  Form1->zObjektTabelle = "geraete";
  Form1->frm1_btn1_dbConnect->Click();  // disconnect
  ASSERT_FALSE(Form1->Connected());
  const Pruefergebnis p = Pruefen("X", "R1", "A", "5");
  EXPECT_EQ(p.Fehler, "db_fehler");
  EXPECT_EQ(p.Datensatz, "");
}

}  // namespace
