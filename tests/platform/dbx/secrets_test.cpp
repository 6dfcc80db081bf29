// What a statement may show of itself in a box or a log: no password, and a few KB at most.
#include <gtest/gtest.h>

#include "platform/dbx/secrets.h"

namespace {

TEST(DbxSecrets, ShownStatementsHideEveryLiteralOfAPasswordStatementAndStayShort) {
  struct Case {
    const char* what;
    String sql;
    std::vector<String> secrets;  // must not be shown
    String shown;                 // "" = not checked
  };
  const String weit = "IDENTIFIED /* " + String(60, '-') + " */ BY 'Abstand-123'";
  const Case cases[] = {
      {"create user",
       "CREATE USER 'u'@'%' IDENTIFIED BY 'Geheim-1'",
       {"Geheim-1"},
       "CREATE USER '****'@'****' IDENTIFIED BY '****'"},
      {"literal far behind IDENTIFIED", "ALTER USER 'u'@'%' " + weit, {"Abstand-123"}, ""},
      {"pieces of a CONCAT",
       "SET PASSWORD FOR 'u'@'%' = PASSWORD(CONCAT('Teil-A', \"Teil-B\"))",
       {"Teil-A", "Teil-B"},
       "SET PASSWORD FOR '****'@'****' = PASSWORD(CONCAT('****', \"****\"))"},
      {"escaped and doubled quotes",
       "ALTER USER u IDENTIFIED BY 'a\\'b''c-geheim'",
       {"c-geheim", "a\\'b"},
       "ALTER USER u IDENTIFIED BY '****'"},
      {"unterminated literal", "GRANT ALL ON *.* TO u IDENTIFIED BY 'offen-geheim", {"offen-geheim"}, ""},
      {"plain statement unchanged",
       "SELECT 'Gerät' FROM t WHERE `password` = 'x'",
       {},
       "SELECT 'Gerät' FROM t WHERE `password` = 'x'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const String shown = dbx::ShownStatement(c.sql);
    for (const String& s : c.secrets) EXPECT_EQ(shown.find(s), String::npos) << shown;
    if (!c.shown.empty()) {
      EXPECT_EQ(shown, c.shown);
    }
    // The server's message quotes the statement from its second word on, once more cut off after
    // 30 bytes (the server cuts long pieces, maybe inside a literal).
    const size_t blank = c.sql.find(' ') + 1;
    for (size_t laenge : {String::npos, size_t(30)}) {
      const String meldung =
          "You have an error in your SQL syntax near '" + c.sql.substr(blank, laenge) + "' at line 1";
      const String ohne = dbx::ScrubServerMessage(meldung, c.sql, "Verbindungs-PW");
      EXPECT_NE(ohne.find("You have an error in your SQL syntax near '"), String::npos) << ohne;
      for (const String& s : c.secrets) EXPECT_EQ(ohne.find(s.substr(0, 6)), String::npos) << ohne;
    }
  }

  // Literals in quotes elsewhere in a message, and the connection's password anywhere.
  EXPECT_EQ(dbx::ScrubServerMessage("Operation ALTER USER failed for 'u'@'%' (pw Verb-1)",
                                    "ALTER USER 'u'@'%' IDENTIFIED BY 'x'", "Verb-1"),
            "Operation ALTER USER failed for '****'@'****' (pw ****)");
  EXPECT_EQ(dbx::ScrubServerMessage("Table 'x' doesn't exist", "SELECT * FROM x WHERE a = 'x'", ""),
            "Table 'x' doesn't exist");

  // A statement of 20 MB is shown as its first 4 KB with a marker; a secret beyond the cut stays away.
  const String gross = "INSERT INTO t VALUES ('" + String(20 * 1024 * 1024, 'x') + "')";
  const String kurz = dbx::ShownStatement(gross);
  EXPECT_LT(kurz.size(), 4200u);
  EXPECT_EQ(kurz.substr(0, 24), "INSERT INTO t VALUES ('x");
  EXPECT_NE(kurz.find(" ... [gekürzt, " + std::to_string(gross.size()) + " Zeichen]"), String::npos) << kurz;
  const String grossGeheim = "CREATE USER u IDENTIFIED BY '" + String(10000, 'y') + "' /* 'Spaet-geheim' */";
  const String kurzGeheim = dbx::ShownStatement(grossGeheim);
  EXPECT_LT(kurzGeheim.size(), 4200u);
  EXPECT_EQ(kurzGeheim.find('y'), String::npos);
  EXPECT_EQ(kurzGeheim.find("Spaet-geheim"), String::npos);
}

}  // namespace
