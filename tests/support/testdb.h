#pragma once
// The private test server, for every test program that needs the database: connections as root
// over the socket in $VELORIN_TESTDB_DIR (started by the CTest fixture) and a statement runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/dbx/sqlexpr.h"

namespace testdb {

inline String Socket() {
  const char* dir = std::getenv("VELORIN_TESTDB_DIR");
  return String(dir ? dir : "") + "/mysqld.sock";
}

// An open connection as root; `database` empty = no default database.
inline std::unique_ptr<TSQLConnection> RootConnection(const String& database) {
  auto c = std::make_unique<TSQLConnection>();
  c->Params->Values["HostName"] = Socket();
  c->Params->Values["User_Name"] = "root";
  if (!database.empty()) c->Params->Values["Database"] = database;
  c->LoginPrompt = false;
  c->Open();
  return c;
}

// Runs one statement (no result expected).
inline void Exec(TSQLConnection* c, const String& sql) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.SQL->Text = sql;
  q.ExecSQL();
}

// A fresh empty database `name` (latin1), replacing one of that name; for SetUpTestSuite.
inline void CreateDatabase(const String& name) {
  auto c = RootConnection("");
  Exec(c.get(), "DROP DATABASE IF EXISTS " + QuoteIdentifier(name));
  Exec(c.get(), "CREATE DATABASE " + QuoteIdentifier(name) + " CHARACTER SET latin1");
}

// The rows of a query as "|column 2|...|column n|" (the first column, the key, left out).
inline std::vector<String> PipeRows(TSQLConnection* c, const String& sql) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.SQL->Text = sql;
  q.Open();
  std::vector<String> out;
  for (; !q.Eof; q.Next()) {
    String s;
    for (int i = 1; i < q.FieldCount; ++i) s += "|" + q.Fields[i]->AsString;
    out.push_back(s + "|");
  }
  return out;
}

// For SetUpTestSuite: the test server is there (the CTest fixture started it) and `name` is a fresh
// empty database on it.
inline void SuiteDatabase(const String& name) {
  ASSERT_NE(std::getenv("VELORIN_TESTDB_DIR"), nullptr) << "VELORIN_TESTDB_DIR is not set (run through ctest)";
  CreateDatabase(name);
}

inline void DropDatabase(const String& name) {
  auto c = RootConnection("");
  Exec(c.get(), "DROP DATABASE IF EXISTS " + QuoteIdentifier(name));
}

// The program's connection settings kunde_db_editor.ini in the customer folder `kunde`: root over
// the test server's socket to `database`; `catchError` switches the database error boxes off for
// every program (a failed connect is logged without a box): CatchError=1 for Velorin_6 and the
// scanner, ErrorCatch=1 for the database editor.
inline void EditorIni(const std::filesystem::path& kunde, const String& database, bool catchError = true) {
  std::ofstream(kunde / "kunde_db_editor.ini", std::ios::binary)
      << "[Datenbank]\r\nDatabase=" << Socket() << "\r\nBankname=" << database << "\r\nBenutzer=root\r\n"
      << (catchError ? "CatchError=1\r\nErrorCatch=1\r\n" : "");
}

}  // namespace testdb
