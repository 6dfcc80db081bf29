// The record page's device links against the tenant's `geraete`: a found device as a table titled
// by the device grid's titles, a missing one, and a name with quotes (bound to the query, escaped
// on the page).
#include "app/scanner/htmlfunktionen.h"
#include "scanner_db_fixture.h"

using namespace scantest;

namespace {

class HtmlSeiteTest : public ScannerDbTest {
 protected:
  std::string Seite(const String& text) {
    EXPECT_EQ(scanner::HTML_Funktionen(30, 0, text, "", ""), "");
    return Lesen(Pfad("Temp/export.html"));
  }
};

TEST_F(HtmlSeiteTest, DeviceLinksReadTheDeviceRow) {
  scanner::Form1->zTGeraete = "|Gerätename|Typ|";
  Verbinden();
  auto c = testdb::RootConnection(Mandant());
  Einfuegen(c.get(), Geraet({{1, "Kai's \"PC\""}, {2, "<b>PC</b>"}}));

  std::string s = Seite("Siehe <geraet=Beta-PC>");
  EXPECT_NE(s.find("<td bgcolor=\"#EEFFEE\">Ger&auml;tename</td>\r\n<td bgcolor=\"#FFFFFF\">Beta-PC</td>"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("<td bgcolor=\"#FFFFFF\">PC (PC)</td>"), std::string::npos);
  EXPECT_EQ(s.find("[Status:"), std::string::npos);

  s = Seite("<geraet=Niemand-PC>");
  EXPECT_NE(s.find("  [Status: Keine Gerätedaten in DB enthalten]"), std::string::npos) << s;

  // The quote reaches the database as part of the value; the row's values come out escaped.
  s = Seite("<geraet=Kai's \"PC\">");
  EXPECT_EQ(s.find("[Status:"), std::string::npos) << s;
  EXPECT_NE(s.find("<td bgcolor=\"#FFFFFF\">Kai's &quot;PC&quot;</td>"), std::string::npos) << s;
  EXPECT_NE(s.find("<td bgcolor=\"#FFFFFF\">\xAB"
                   "b\xBBPC\xAB/b\xBB</td>"),
            std::string::npos)
      << s;
  EXPECT_EQ(s.find("<b>"), std::string::npos);
  testdb::Exec(c.get(), "DELETE FROM geraete WHERE `01_Name` LIKE 'Kai%'");
}

}  // namespace
