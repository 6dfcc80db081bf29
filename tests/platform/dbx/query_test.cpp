#include <gtest/gtest.h>

#include "dbx_testdb.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "support/spitzenspeicher.h"

using namespace dbxtest;

namespace {

class DbxQuery : public testing::Test {
 protected:
  void SetUp() override {
    conn = RootConnection();
    q.SQLConnection = conn.get();
  }
  // Runs `sql` and returns the message of the EDatabaseError it raises ("" when none).
  String ErrorOf(const std::function<void()>& run) {
    try {
      run();
    } catch (const EDatabaseError& e) {
      return e.Message;
    }
    return "";
  }
  std::unique_ptr<TSQLConnection> conn;
  TSQLQuery q;
};

String Hex(const String& s) {
  static const char* digits = "0123456789ABCDEF";
  String h;
  for (unsigned char c : s) (h += digits[c >> 4]) += digits[c & 15];
  return h;
}

}  // namespace

TEST_F(DbxQuery, Cp1252TextSurvivesLiteralsAndBoundParametersByteForByte) {
  const String text = String("äöüß°") + "\xA6\x8F\x90" + "\x80";  // "€" as well
  Exec(conn.get(),
       "CREATE TABLE rt (id INT PRIMARY KEY, l TEXT CHARACTER SET latin1, "
       "u TEXT CHARACTER SET utf8mb4)");
  Exec(conn.get(),
       "INSERT INTO rt VALUES (1, " + EscapeLiteral(conn.get(), text) + ", " + EscapeLiteral(conn.get(), text) + ")");
  EXPECT_EQ(q.ExecSQL("INSERT INTO rt VALUES (?, ?, ?)", {2, text, text}), 1);

  // Stored as the latin1 (= Windows-1252) characters themselves, not as bytes of another encoding.
  EXPECT_EQ(Scalar(conn.get(), "SELECT GROUP_CONCAT(DISTINCT HEX(l)) FROM rt"), Hex(text));
  EXPECT_EQ(Scalar(conn.get(), "SELECT GROUP_CONCAT(DISTINCT CHAR_LENGTH(u)) FROM rt"), "9");
  EXPECT_EQ(Scalar(conn.get(), "SELECT HEX(u) FROM rt WHERE id = 1"), "C3A4C3B6C3BCC39FC2B0C2A6C28FC290E282AC");

  q.SQL->Text = "SELECT l, u FROM rt ORDER BY id";
  q.Open();
  ASSERT_EQ(q.RecordCount, 2);
  for (; !q.Eof; q.Next()) {
    EXPECT_EQ(q.Fields[0]->AsString.get(), text) << q.RecNo;
    EXPECT_EQ(q.Fields[1]->AsString.get(), text) << q.RecNo;
  }
  q.Open("SELECT l, u FROM rt WHERE l = ? AND u = ?", {text, text});
  ASSERT_EQ(q.RecordCount, 2);
  EXPECT_EQ(q.Fields[0]->AsString.get(), text);
  EXPECT_EQ(q.Fields[1]->AsString.get(), text);
}

TEST_F(DbxQuery, FieldMetadataFollowsTheColumnDefinitions) {
  Exec(conn.get(),
       "CREATE TABLE meta (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(40) NOT NULL, "
       "code CHAR(8) UNIQUE, notiz TEXT, bild BLOB, klein SMALLINT, wort SMALLINT UNSIGNED, winzig TINYINT, "
       "gross BIGINT, preis DECIMAL(10,2), wert DOUBLE, tag DATE, zeit TIME, stempel DATETIME, "
       "ts TIMESTAMP NULL, flag BIT(1), roh VARBINARY(16), art ENUM('a','bb'), ganz INT UNSIGNED, "
       "KEY (klein))");
  struct Col {
    const char* name;
    TFieldType type;
    const char* typeName;
    int size, dataSize;
    bool index, required;
  };
  // clang-format off
  const Col cols[] = {
      {"id", ftInteger, "Integer", 0, 4, true, true},
      {"name", ftString, "String", 40, 41, false, true},
      {"code", ftString, "String", 8, 9, true, false},
      {"notiz", ftMemo, "Memo", 0, 0, false, false},
      {"bild", ftBlob, "Unknown", 0, 0, false, false},
      {"klein", ftSmallint, "Smallint", 0, 2, true, false},
      {"wort", ftWord, "Word", 0, 2, false, false},
      {"winzig", ftSmallint, "Smallint", 0, 2, false, false},
      {"gross", ftLargeint, "Unknown", 0, 8, false, false},
      {"preis", ftFMTBcd, "Unknown", 2, 34, false, false},
      {"wert", ftFloat, "Float", 0, 8, false, false},
      {"tag", ftDate, "Date", 0, 4, false, false},
      {"zeit", ftTime, "Time", 0, 4, false, false},
      {"stempel", ftDateTime, "DateTime", 0, 8, false, false},
      {"ts", ftTimeStamp, "TimeStamp", 0, 16, false, false},
      {"flag", ftBoolean, "Boolean", 0, 2, false, false},
      {"roh", ftVarBytes, "Unknown", 16, 18, false, false},
      {"art", ftString, "String", 2, 3, false, false},
      {"ganz", ftLargeint, "Unknown", 0, 8, false, false},
  };
  // clang-format on
  const auto check = [&](const char* how) {
    SCOPED_TRACE(how);
    ASSERT_EQ(q.FieldCount, static_cast<int>(std::size(cols)));
    for (int i = 0; i < q.FieldCount; ++i) {
      const Col& c = cols[i];
      const TField* f = q.Fields[i];
      SCOPED_TRACE(c.name);
      EXPECT_EQ(f->FieldName, c.name);
      EXPECT_EQ(f->DisplayName, c.name);
      EXPECT_EQ(f->DataType, c.type);
      EXPECT_EQ(FieldTypeName(f->DataType), c.typeName);
      EXPECT_EQ(f->Size, c.size);
      EXPECT_EQ(f->DataSize, c.dataSize);
      EXPECT_EQ(f->IsIndexField, c.index);
      EXPECT_EQ(f->Required, c.required);
      EXPECT_EQ(f->Index, i);
      EXPECT_EQ(f->FieldNo, i + 1);
      EXPECT_EQ(q.FieldByName(AnsiUpperCase(c.name)), f);
    }
  };
  q.SQL->Text = "SELECT * FROM meta";
  q.Open();
  check("Open");
  q.Open("SELECT * FROM meta WHERE id > ?", {0});
  check("prepared Open");
  EXPECT_EQ(q.Fields->Count, q.FieldCount);
  EXPECT_EQ(q.Fields->Fields[2], q.Fields[2]);

  const String msg = ErrorOf([&] { q.FieldByName("fehlt"); });
  EXPECT_NE(msg.find("fehlt"), String::npos) << msg;
  EXPECT_NE(ErrorOf([&] { (void)q.Fields[q.FieldCount]; }), "");
}

TEST_F(DbxQuery, NavigationOverAStoredResult) {
  q.SQL->Text = "SELECT 'a' UNION ALL SELECT 'b' UNION ALL SELECT 'c' UNION ALL SELECT 'd'";
  q.Open();
  EXPECT_TRUE(q.Active);
  EXPECT_EQ(q.RecordCount, 4);
  const TField* f = q.Fields[0];

  // Records are reached in any order, also past those visited so far.
  struct Step {
    const char* what;
    std::function<void()> move;
    const char* value;
    int recNo;
    bool bof, eof;
  };
  const Step steps[] = {
      {"after Open", [] {}, "a", 1, true, false},
      {"RecNo = 3", [&] { q.RecNo = 3; }, "c", 3, false, false},
      {"Prior", [&] { q.Prior(); }, "b", 2, false, false},
      {"Prior", [&] { q.Prior(); }, "a", 1, false, false},
      {"Prior at the start", [&] { q.Prior(); }, "a", 1, true, false},
      {"Last", [&] { q.Last(); }, "d", 4, false, true},
      {"Next at Eof", [&] { q.Next(); }, "d", 4, false, true},
      {"Prior from Eof", [&] { q.Prior(); }, "c", 3, false, false},
      {"First", [&] { q.First(); }, "a", 1, true, false},
      {"Next", [&] { q.Next(); }, "b", 2, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.move();
    EXPECT_EQ(f->AsString.get(), s.value);
    EXPECT_EQ(q.RecNo, s.recNo);
    EXPECT_EQ(q.Bof, s.bof);
    EXPECT_EQ(q.Eof, s.eof);
  }

  String seen;
  for (q.First(); !q.Eof; q.Next()) seen += f->AsString.get() + std::to_string(q.RecNo);
  EXPECT_EQ(seen, "a1b2c3d4");
  EXPECT_EQ(f->AsString.get(), "d");  // Eof stays on the last record

  // Open on an open query keeps it; a new statement text closes it.
  q.SQL->Add("");
  EXPECT_FALSE(q.Active);
  q.SQL->Text = "SELECT 1 FROM DUAL WHERE 1 = 0";
  q.Active = true;
  EXPECT_EQ(q.RecordCount, 0);
  EXPECT_TRUE(q.Bof);
  EXPECT_TRUE(q.Eof);
  EXPECT_EQ(q.RecNo, 0);
  EXPECT_TRUE(q.Fields[0]->IsNull);
  EXPECT_EQ(q.Fields[0]->AsString.get(), "");
  q.Close();
  EXPECT_FALSE(q.Active);
  EXPECT_EQ(q.RecordCount, 0);
}

TEST_F(DbxQuery, NumbersAndNullThroughAsIntegerAndAsFloat) {
  q.SQL->Text = "SELECT 42, -7, 3.5, 2.5, NULL, 'abc', '1,25', ' 12 ', 1e3";
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "Open" : "prepared Open");
    if (pass == 0)
      q.Open();
    else
      q.Open(q.SQL->Text.get(), {});
    EXPECT_EQ(q.Fields[0]->AsInteger, 42);
    EXPECT_EQ(q.Fields[1]->AsInteger, -7);
    EXPECT_EQ(q.Fields[2]->AsInteger, 4);
    EXPECT_EQ(q.Fields[3]->AsInteger, 2);  // half to even
    EXPECT_DOUBLE_EQ(q.Fields[2]->AsFloat, 3.5);
    EXPECT_TRUE(q.Fields[4]->IsNull);
    EXPECT_FALSE(q.Fields[3]->IsNull);
    EXPECT_EQ(q.Fields[4]->AsInteger, 0);
    EXPECT_EQ(q.Fields[4]->AsString.get(), "");
    EXPECT_THROW(q.Fields[5]->AsInteger.get(), EConvertError);
    EXPECT_THROW(q.Fields[5]->AsFloat.get(), EConvertError);
    EXPECT_DOUBLE_EQ(q.Fields[6]->AsFloat, 1.25);
    EXPECT_EQ(q.Fields[7]->AsInteger, 12);
    EXPECT_DOUBLE_EQ(q.Fields[8]->AsFloat, 1000);
  }
}

TEST_F(DbxQuery, ExecSQLReturnsAffectedRows) {
  Exec(conn.get(), "CREATE TABLE ar (id INT PRIMARY KEY, v VARCHAR(20), n DOUBLE)");
  struct Case {
    String sql;
    TParamValues params;
    bool prepared;
    int rows;
  };
  const Case cases[] = {
      {"INSERT INTO ar VALUES (1,'x',1), (2,'x',2), (3,'y',3)", {}, false, 3},
      {"INSERT INTO ar VALUES (?, ?, ?)", {4, "z", 0.5}, true, 1},
      {"UPDATE ar SET v = 'x' WHERE v = 'x'", {}, false, 0},  // matched, but nothing changed
      {"UPDATE ar SET v = ? WHERE v = ?", {"w", "x"}, true, 2},
      {"UPDATE ar SET v = ?, n = ? WHERE id = ?", {nullptr, nullptr, 4}, true, 1},
      {"DELETE FROM ar WHERE v = 'w' LIMIT 1", {}, false, 1},
      {"DELETE FROM ar WHERE v IS NULL", {}, true, 1},
      {"SELECT * FROM ar", {}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    if (c.prepared) {
      EXPECT_EQ(q.ExecSQL(c.sql, c.params), c.rows);
      EXPECT_EQ(q.SQL->Text.get(), c.sql);
    } else {
      q.SQL->Clear();
      q.SQL->Add(c.sql);
      EXPECT_EQ(q.ExecSQL(true), c.rows);
    }
  }
  EXPECT_EQ(Scalar(conn.get(), "SELECT GROUP_CONCAT(id, v ORDER BY id) FROM ar"), "2w,3y");
  // The connection is ready for the next statement after a statement that returned rows.
  EXPECT_EQ(Scalar(conn.get(), "SELECT COUNT(*) FROM ar"), "2");
}

// Text set as a whole is sent byte for byte: the server ends a "--" comment at LF only, so a lone
// CR leaves the rest of the line in the comment; a lone CR or LF in a literal that
// NO_BACKSLASH_ESCAPES leaves unescaped is stored as it was. A change to the lines sends the lines.
TEST_F(DbxQuery, TextSetAsAWholeIsSentByteForByte) {
  q.SQL->Text = "SELECT 1 -- \r, 2";
  EXPECT_EQ(q.SQL->Count, 2);  // the lines are there for whoever reads them
  q.Open();
  EXPECT_EQ(q.FieldCount, 1);
  q.Close();
  EXPECT_FALSE(q.OpenLimited(10));
  EXPECT_EQ(q.FieldCount, 1);
  q.Close();
  q.SQL->Text = "SELECT 1 # \r, 2\n, 3";
  q.Open();
  EXPECT_EQ(q.FieldCount, 2);
  q.SQL->Add("");
  EXPECT_EQ(q.SQL->Text.get(), "SELECT 1 # \r\n, 2\r\n, 3\r\n\r\n");

  Exec(conn.get(), "CREATE TABLE cr (id INT PRIMARY KEY, v TEXT)");
  q.SQL->Text = "INSERT INTO cr VALUES (1, 'x') -- \r, (2, 'y')";
  EXPECT_EQ(q.ExecSQL(), 1);
  for (const char* modus : {"", "NO_BACKSLASH_ESCAPES"}) {
    SCOPED_TRACE(modus);
    Exec(conn.get(), "DELETE FROM cr");
    Exec(conn.get(), String("SET SESSION sql_mode = '") + modus + "'");
    const String werte[] = {"a\rb", "a\nb", "a\r\nb", "\r"};
    int id = 0;
    for (const String& w : werte) {
      q.SQL->Text = "INSERT INTO cr VALUES (" + std::to_string(++id) + ", " + EscapeLiteral(conn.get(), w) + ")";
      EXPECT_EQ(q.ExecSQL(), 1);
    }
    String gelesen;
    for (int i = 1; i <= id; ++i)
      gelesen += Scalar(conn.get(), "SELECT HEX(v) FROM cr WHERE id = " + std::to_string(i)) + ",";
    EXPECT_EQ(gelesen, "610D62,610A62,610D0A62,0D,");
  }
  Exec(conn.get(), "SET SESSION sql_mode = DEFAULT");
}

TEST_F(DbxQuery, PreparedStatementsBindEveryKindOfValue) {
  Exec(conn.get(), "CREATE TABLE pv (i BIGINT, d DOUBLE, s VARCHAR(30), t TEXT, dt DATE)");
  q.ExecSQL("INSERT INTO pv VALUES (?, ?, ?, ?, ?)",
            {-9000000000LL, 2.25, "O'Brien \\ ;--", String("a\0b", 3), "2024-02-29"});
  q.ExecSQL("INSERT INTO pv VALUES (?, ?, ?, ?, ?)", {nullptr, TParamValue(), nullptr, "", nullptr});
  q.Open("SELECT i, d, s, t, dt FROM pv WHERE i = ? OR s IS NULL ORDER BY i DESC", {-9000000000LL});
  ASSERT_EQ(q.RecordCount, 2);
  EXPECT_EQ(q.Fields[0]->AsString.get(), "-9000000000");
  EXPECT_EQ(q.Fields[1]->AsString.get(), "2.25");
  EXPECT_EQ(q.Fields[2]->AsString.get(), "O'Brien \\ ;--");
  EXPECT_EQ(q.Fields[3]->AsString.get(), String("a\0b", 3));
  EXPECT_EQ(q.Fields[4]->AsString.get(), "2024-02-29");
  q.Next();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(q.Fields[i]->IsNull, i != 3) << i;
  EXPECT_EQ(q.Fields[3]->AsString.get(), "");

  // A value longer than the read buffer of a column.
  const String longText = String(3000, 'x') + String("äß\0", 3) + String(300, 'y');
  q.Open("SELECT ?, CONCAT(?, 'z')", {longText, longText});
  EXPECT_EQ(q.Fields[0]->AsString.get(), longText);
  EXPECT_EQ(q.Fields[1]->AsString.get(), longText + "z");

  const String msg = ErrorOf([&] { q.Open("SELECT * FROM pv WHERE i = ? AND s = ?", {1}); });
  EXPECT_NE(msg.find("2"), String::npos) << msg;
  EXPECT_FALSE(q.Active);
}

TEST_F(DbxQuery, ErrorsCarryTheServerMessageButNoSecrets) {
  struct Case {
    const char* what;
    std::function<void()> run;
    const char* expected;
    const char* secret;
  };
  // clang-format off
  const Case cases[] = {
      {"syntax error", [&] { q.SQL->Text = "SELEKT 1"; q.Open(); }, "SQL syntax", nullptr},
      {"unknown table", [&] { q.SQL->Text = "SELECT * FROM fehlt"; q.Open(); }, "doesn't exist", nullptr},
      {"no result set", [&] { q.SQL->Text = "DO 1"; q.Open(); }, "keine Ergebnismenge", nullptr},
      {"password in a failing statement",
       [&] { q.SQL->Text = "CREATE USER 'x'@'%' IDENTIFIED BY 'Geheim-123' KAPUTT"; q.ExecSQL(); },
       "SQL syntax", "Geheim-123"},
      {"password in a failing prepared statement",
       [&] { q.ExecSQL("SET PASSWORD FOR nobody = PASSWORD('Geheim-456') ?", {1}); }, "SQL syntax", "Geheim-456"},
      {"password piece of a CONCAT",
       [&] { q.SQL->Text = "SET PASSWORD FOR nobody KAPUTT = PASSWORD(CONCAT('Geh1', 'Teil-789'))"; q.ExecSQL(); },
       "SQL syntax", "Teil-789"},
      {"password far behind IDENTIFIED",
       [&] { q.SQL->Text = "CREATE USER 'x'@'%' IDENTIFIED KAPUTT" + String(45, ' ') + "BY 'Weit-789'"; q.ExecSQL(); },
       "SQL syntax", "Weit-789"},
      {"no connection", [&] { TSQLQuery lone; lone.SQL->Text = "SELECT 1"; lone.Open(); }, "Datenbankverbindung",
       nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const String msg = ErrorOf(c.run);
    EXPECT_NE(msg.find(c.expected), String::npos) << msg;
    if (c.secret) {
      EXPECT_EQ(msg.find(c.secret), String::npos) << msg;
    }
    EXPECT_FALSE(q.Active);
  }
  // The connection keeps working after errors.
  EXPECT_EQ(Scalar(conn.get(), "SELECT 5"), "5");
}

// A statement with values run once goes as one text statement (no prepare round trip): question
// marks in quoted texts and names are no placeholders, texts and floats arrive exactly, a comment
// sends it the prepared way, and a statement the server cannot parse names none of its values.
TEST(DbxQueryText, ValuesRunOnceGoAsEscapedTextInOneRoundTrip) {
  auto conn = RootConnection();
  TSQLQuery q;
  q.SQLConnection = conn.get();
  Exec(conn.get(), "CREATE TABLE tx (`a?` INT PRIMARY KEY, s VARCHAR(60), d DOUBLE)");
  const auto prepares = [&] { return Scalar(conn.get(), "SHOW SESSION STATUS LIKE 'Com_stmt_prepare'"); };
  const String vorher = prepares();
  const String text = "O'Brien \\ ? \"x\" ;--" + String("\xE4\0", 2);
  EXPECT_EQ(q.ExecSQL("INSERT INTO tx (`a?`, s, d) VALUES (?, CONCAT(?, '?''?\\'', \"?\"), ?)", {1, text, 0.1}), 1);
  EXPECT_EQ(q.ExecSQL("UPDATE tx SET d = d + ? WHERE `a?` = ? AND s <> ?", {-0.5, 1, nullptr}), 0);
  EXPECT_EQ(prepares(), vorher);
  EXPECT_EQ(q.ExecSQL("INSERT INTO tx VALUES (?, ?, ?) -- ?", {2, "k", 1.5}), 1);
  q.Open("SELECT s, d = ? FROM tx WHERE `a?` = ?", {0.1, 1});
  EXPECT_EQ(Hex(q.Fields[0]->AsString), Hex(text + "?'?'?"));
  EXPECT_EQ(q.Fields[1]->AsString.get(), "1");
  q.Close();

  String msg;
  try {
    q.ExecSQL("UPDATE tx SET s = ? WHERE WHERE", {"Wert-4711"});
  } catch (const EDatabaseError& e) {
    msg = e.Message;
  }
  EXPECT_NE(msg.find("SQL syntax"), String::npos) << msg;
  EXPECT_EQ(msg.find("Wert-4711"), String::npos) << msg;
  EXPECT_EQ(Scalar(conn.get(), "SELECT COUNT(*) FROM tx"), "2");
}

// The bounded read keeps at most the limit of rows as they come (values, NULLs and lengths as
// Open keeps them), ends the rest of the statement on the server and leaves the session usable.
TEST_F(DbxQuery, OpenLimitedKeepsTheLimitEndsTheStatementAndTheSessionGoesOn) {
  q.SQL->Text = "SELECT seq, IF(seq % 2, NULL, REPEAT('x', seq % 100)) FROM seq_1_to_3000000";
  EXPECT_TRUE(q.OpenLimited(4));
  ASSERT_EQ(q.RecordCount, 4);
  EXPECT_EQ(q.FieldCount, 2);
  String zeilen;
  for (q.First(); !q.Eof; q.Next())
    zeilen += q.Fields[0]->AsString + "=" + (q.Fields[1]->IsNull ? String("NULL") : q.Fields[1]->AsString) + ";";
  EXPECT_EQ(zeilen, "1=NULL;2=xx;3=NULL;4=xxxx;");
  q.Last();
  EXPECT_EQ(q.Fields[0]->AsString, "4");
  q.Close();
  // The session has taken its next statement, so the cut one is over on the server. (The next
  // statement itself may still show as running for a moment after its answer was sent: the check
  // looks for the cut statement's text, not for an idle session.)
  const String id = Scalar(conn.get(), "SELECT CONNECTION_ID()");
  auto zweite = RootConnection();
  EXPECT_EQ(Scalar(zweite.get(), "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " + id +
                                     " AND INFO LIKE '%seq_1_to_3000000%'"),
            "0");
  // A result within the limit, an empty one, and the limit off.
  q.SQL->Text = "SELECT seq FROM seq_1_to_4";
  EXPECT_FALSE(q.OpenLimited(4));
  EXPECT_EQ(q.RecordCount, 4);
  q.SQL->Text = "SELECT seq FROM seq_1_to_4 WHERE seq > 9";
  EXPECT_FALSE(q.OpenLimited(4));
  EXPECT_EQ(q.RecordCount, 0);
  EXPECT_TRUE(q.Eof);
  q.SQL->Text = "SELECT seq FROM seq_1_to_50";
  EXPECT_FALSE(q.OpenLimited(0));
  EXPECT_EQ(q.RecordCount, 50);
  // A statement the server breaks off while sending raises its error.
  q.SQL->Text = "SET STATEMENT max_statement_time=0.2 FOR SELECT SLEEP(seq) FROM seq_1_to_5";
  EXPECT_NE(ErrorOf([&] { q.OpenLimited(10); }).find("1969"), String::npos);
  EXPECT_FALSE(q.Active);
  EXPECT_EQ(Scalar(conn.get(), "SELECT 7"), "7");
}

// A result of 1 GB below the row limit: the byte limit keeps only the whole rows that fit, ends the
// statement on the server, and the memory grows by no more than about the limit.
TEST_F(DbxQuery, OpenLimitedKeepsNoMoreBytesThanItsLimit) {
  constexpr long long kGrenze = 8 << 20;
  spitzenspeicher::Neu();
  const long vorher = spitzenspeicher::Kb();
  ASSERT_GT(vorher, 0);
  q.SQL->Text = "SELECT seq, REPEAT('x', 100000) FROM seq_1_to_10000";
  EXPECT_TRUE(q.OpenLimited(100000, kGrenze));
  // Rows 1..9 take 2 + 100001 bytes, later ones 3 + 100001: 83 rows fit into 8 MiB, 84 do not.
  ASSERT_EQ(q.RecordCount, 83);
  q.Last();
  EXPECT_EQ(q.Fields[0]->AsString.get(), "83");
  EXPECT_EQ(q.Fields[1]->AsString.get(), String(100000, 'x'));
  EXPECT_LT(spitzenspeicher::Kb() - vorher, 2 * kGrenze / 1024 + 16 * 1024);
  q.Close();
  const String id = Scalar(conn.get(), "SELECT CONNECTION_ID()");
  auto zweite = RootConnection();
  EXPECT_EQ(Scalar(zweite.get(), "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " + id +
                                     " AND INFO LIKE '%seq_1_to_10000%'"),
            "0");
  // A first row beyond the limit keeps nothing; a result within it is whole; 0 is no limit.
  EXPECT_TRUE(q.OpenLimited(0, 1000));
  EXPECT_EQ(q.RecordCount, 0);
  EXPECT_TRUE(q.Eof);
  q.SQL->Text = "SELECT seq, 'ab' FROM seq_1_to_3";
  EXPECT_FALSE(q.OpenLimited(0, 15));  // 3 x (2 + 3) bytes
  EXPECT_EQ(q.RecordCount, 3);
  q.Close();
  EXPECT_TRUE(q.OpenLimited(0, 14));
  EXPECT_EQ(q.RecordCount, 2);
  q.Close();
  EXPECT_FALSE(q.OpenLimited(0, 0));
  EXPECT_EQ(q.RecordCount, 3);
  EXPECT_EQ(Scalar(conn.get(), "SELECT 7"), "7");
}
