// The column analysis over the visible rows of the device list, in its three outputs.
#include <gtest/gtest.h>

#include "app/reports/analyse.h"
#include "berichte_fixture.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/richtext.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class AnalysisTest : public ReportTest {
 protected:
  // A device record with type (2), location (4), area (5), connection (13) and port status (14).
  static String Geraet(const String& typ, const String& ort = "Halle", const String& status = "aktiv") {
    return "|PC|" + typ + "||" + ort + "|EG||||||||LAN|" + status + "|";
  }
};

TEST_F(AnalysisTest, CountsCaseBlindWithSharesOfTheLargestCount) {
  Liste("|Name|Typ|", {Geraet("Drucker (PR)"), Geraet("PC"), Geraet("drucker (pr)"), Geraet("\"Server\""), Geraet("PC"),
                       Geraet("Drucker (PR)"), Geraet(""), Geraet("versteckt")});
  Form1->frm1_grd1_GListe->RowHeights[8] = 0;
  Analyse(1, 2, "", "", nullptr);
  EXPECT_TRUE(launcher->Calls.empty());  // output 2 opens nothing
  EXPECT_EQ(Lesen(Temp("Analyse.txt")),
            "|[keine Angabe]|1|33%|\r\n"
            "|Drucker (PR)|3|100%|\r\n"
            "|PC|2|66%|\r\n"
            "|Server|1|33%|\r\n");

  Analyse(1, 1, "", "", nullptr);
  EXPECT_EQ(Lesen(Temp("Analyse.txt")).substr(0, 26), "[keine Angabe]\t1\t33%\r\nDruc");
  EXPECT_TRUE(std::string(Geoeffnet()).ends_with("Analyse.txt"));

  // Mode 0 counts five fields of every visible row into one table.
  Analyse(0, 2, "", "", nullptr);
  const std::string t = Lesen(Temp("Analyse.txt"));
  EXPECT_NE(t.find("|Halle|7|100%|"), std::string::npos);
  EXPECT_NE(t.find("|LAN|7|100%|"), std::string::npos);
  // A mask counts its first 20 positions only: field 21 is never counted.
  Analyse(0, 2, "0" + String(19, '0') + "1", "", nullptr);
  EXPECT_EQ(Lesen(Temp("Analyse.txt")), "");
}

TEST_F(AnalysisTest, ReportIsWrittenShownAndSummed) {
  Liste("|Name|Typ|", {Geraet("PC"), Geraet("PC"), Geraet("Drucker")});
  Form1->frm1_cb1_Filter->Text = "Halle";
  Analyse(1, 0, "", "Gerätetypanalyse", nullptr);
  EXPECT_TRUE(std::string(Geoeffnet()).ends_with("Analyse.rtf"));
  const auto absaetze = richtext::ReadRtf(Lesen(Temp("Analyse.rtf")), richtext::CharFormat());
  std::vector<String> zeilen;
  for (const auto& a : absaetze) zeilen.push_back(a.PlainText());
  ASSERT_GE(zeilen.size(), 9u);
  EXPECT_EQ(zeilen[0], " Analyse: Gerätetypanalyse");
  EXPECT_TRUE(absaetze[0].Runs.at(0).Format.Style.Contains(fsBold));
  EXPECT_EQ(zeilen[1], " Filter: Halle");
  EXPECT_EQ(zeilen[3], " 16.12.2026, 09:05:07  (Mi)  ");
  EXPECT_EQ(zeilen[5], " Drucker\t1\t50%");
  EXPECT_EQ(zeilen[6], " PC\t2\t100%");
  EXPECT_EQ(zeilen[8], " Summen:\t3");

  // Without right 12 the analysis only refuses.
  Form1->zAktBenutzer = "|Gast||0|||";
  launcher->Calls.clear();
  H()->Answer(IDOK, "Benutzerrechte");
  Analyse(1, 1, "", "", nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_TRUE(launcher->Calls.empty());
}

}  // namespace
