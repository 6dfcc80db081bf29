/*
 * Checks the escaping of literals and the quoting of identifiers by expected text and by round
 * trips through the server, and the plain identifier test by a table of cases. The tables created
 * here stay until the environment drops the database, so their names must be unique within the
 * test program.
 */
#include <gtest/gtest.h>

#include "dbx_testdb.h"
#include "platform/vcl/core/exceptions.h"

using namespace dbxtest;

TEST(DbxEscape, EscapedLiteralsStayValues) {
  auto c = RootConnection();
  Exec(c.get(), "CREATE TABLE esc (id INT PRIMARY KEY, v TEXT)");
  const String values[] = {
      "O'Brien", "a\\b", String("x\0y", 3), "'; DROP TABLE esc; --", "\"doppelt\"", "\\'", "\x1a", "Zeile\r\nneu", "",
      "\\",      "'",
  };
  int id = 0;
  for (const String& v : values) {
    const String lit = EscapeLiteral(c.get(), v);
    EXPECT_EQ(lit.front(), '\'');
    EXPECT_EQ(lit.back(), '\'');
    Exec(c.get(), "INSERT INTO esc VALUES (" + std::to_string(++id) + ", " + lit + ")");
    EXPECT_EQ(Scalar(c.get(), "SELECT v FROM esc WHERE id = " + std::to_string(id)), v) << lit;
    // The literal must also match in a comparison. The count stays 1 only while no two entries of
    // the list compare equal.
    EXPECT_EQ(Scalar(c.get(), "SELECT COUNT(*) FROM esc WHERE v = " + lit), "1") << lit;
  }
  // Also shows that the DROP TABLE text among the values was stored and not run.
  EXPECT_EQ(Scalar(c.get(), "SELECT COUNT(*) FROM esc"), std::to_string(std::size(values)));

  TSQLConnection closed;
  // The connection was never opened, and escaping needs an open one.
  EXPECT_THROW(EscapeLiteral(&closed, "x"), EDatabaseError);
}

TEST(DbxEscape, QuotedIdentifiersNameOneObject) {
  struct Case {
    String name, quoted;
  };
  // A backtick inside the name is doubled and one is put at each end, so a`b becomes `a``b`.
  const Case cases[] = {
      {"geraete", "`geraete`"},
      {"a`b", "`a``b`"},
      {"Gerät 1", "`Gerät 1`"},
      {"`; DROP x", "```; DROP x`"},
  };
  for (const Case& k : cases) EXPECT_EQ(QuoteIdentifier(k.name), k.quoted);
  EXPECT_THROW(QuoteIdentifier(""), EDatabaseError);
  // The explicit length keeps the NUL; without it the name would end at "a".
  EXPECT_THROW(QuoteIdentifier(String("a\0b", 3)), EDatabaseError);

  auto c = RootConnection();
  const String odd = "Tab`elle; DROP";
  Exec(c.get(), "CREATE TABLE " + QuoteIdentifier(odd) + " (" + QuoteIdentifier("Spalte`1") + " INT)");
  Exec(c.get(), "INSERT INTO " + QuoteIdentifier(odd) + " VALUES (7)");
  EXPECT_EQ(Scalar(c.get(), "SELECT " + QuoteIdentifier("Spalte`1") + " FROM " + QuoteIdentifier(odd)), "7");
  TStringList tables;
  c->GetTableNames(&tables);
  // The list holds the bare name without quoting, and may hold tables of other tests too.
  EXPECT_GE(tables.IndexOf(odd), 0);
}

// Digits alone are not plain but "1a" is, and 64 characters pass where 65 fail.
TEST(DbxEscape, PlainIdentifiers) {
  struct Case {
    String name;
    bool plain;
  };
  // clang-format off
  const Case cases[] = {
      {"geraete", true},  {"Gerät_2", true},      {"_x9", true},           {"123", false},
      {"1a", true},       {"", false},            {"a b", false},          {"a-b", false},
      {"a`b", false},     {"a;b", false},         {String(64, 'a'), true}, {String(65, 'a'), false},
      {"a.b", false},     {"é", false},           {String("a\0", 2), false},
  };
  // clang-format on
  for (const Case& k : cases) EXPECT_EQ(IsPlainIdentifier(k.name), k.plain) << k.name;
}
