/*
 * Gives the database tests their connections to the test server and short helpers for running
 * statements. Names built from the process id keep test programs that run at the same time out of
 * each other's database. The global environment registered at the end creates that database and
 * the password user before the first test, so a connection with `useDb` works only from then on.
 */
#include "dbx_testdb.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

namespace dbxtest {

String SocketPath() {
  const char* dir = std::getenv("VELORIN_TESTDB_DIR");
  return String(dir ? dir : "") + "/mysqld.sock";
}

String DbName() { return "dbx_test_" + std::to_string(getpid()); }
String PwUser() { return "dbx_user_" + std::to_string(getpid()); }
String PwPassword() { return "Richtig#7x"; }

std::unique_ptr<TSQLConnection> RootConnection(bool useDb) {
  auto c = std::make_unique<TSQLConnection>();
  c->Params->Values["HostName"] = SocketPath();
  c->Params->Values["User_Name"] = "root";
  if (useDb) c->Params->Values["Database"] = DbName();
  c->LoginPrompt = false;
  c->Open();
  return c;
}

void Exec(TSQLConnection* c, const String& sql) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.SQL->Text = sql;
  q.ExecSQL();
}

String Scalar(TSQLConnection* c, const String& sql) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.SQL->Text = sql;
  q.Open();
  // The caller cannot tell an empty result from an empty text, as both come back as "".
  return q.Eof ? String() : q.Fields[0]->AsString.get();
}

int Port() {
  // Asked once, on the first call. The temporary connection lives until the end of the full
  // expression, so it outlasts the query.
  static const int port = [] { return std::atoi(Scalar(RootConnection(false).get(), "SELECT @@port").c_str()); }();
  return port;
}

namespace {

// Creates the database and the password user before the first test, drops both after the last.
class TestDbEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_NE(std::getenv("VELORIN_TESTDB_DIR"), nullptr) << "VELORIN_TESTDB_DIR is not set (run through ctest)";
    auto c = RootConnection(false);
    // Process ids are reused, so a run that ended without TearDown may have left a database of
    // this name.
    Exec(c.get(), "DROP DATABASE IF EXISTS " + QuoteIdentifier(DbName()));
    Exec(c.get(), "CREATE DATABASE " + QuoteIdentifier(DbName()) + " CHARACTER SET latin1");
    Exec(c.get(), "DROP USER IF EXISTS " + EscapeLiteral(c.get(), PwUser()) + "@'%'");
    Exec(c.get(), "CREATE USER " + EscapeLiteral(c.get(), PwUser()) + "@'%' IDENTIFIED BY " +
                      EscapeLiteral(c.get(), PwPassword()));
    Exec(c.get(), "GRANT ALL ON " + QuoteIdentifier(DbName()) + ".* TO " + EscapeLiteral(c.get(), PwUser()) + "@'%'");
  }
  void TearDown() override {
    auto c = RootConnection(false);
    Exec(c.get(), "DROP DATABASE IF EXISTS " + QuoteIdentifier(DbName()));
    Exec(c.get(), "DROP USER IF EXISTS " + EscapeLiteral(c.get(), PwUser()) + "@'%'");
  }
};

// The initializer runs before main, which registers the environment in time. gtest owns the object
// and deletes it.
testing::Environment* const environment = testing::AddGlobalTestEnvironment(new TestDbEnvironment);

}  // namespace

}  // namespace dbxtest
