#pragma once
// The private test server for the database tests: a database and a password user of this test program.
#include <memory>

#include "platform/dbx/sqlexpr.h"

namespace dbxtest {

// $VELORIN_TESTDB_DIR/mysqld.sock
String SocketPath();
// The database this program creates for itself (dbx_test_<pid>); dropped when the program ends.
String DbName();
// A user that logs in with a password from anywhere, and that password.
String PwUser();
String PwPassword();
// The server's TCP port (asked from the server, so any port the test server runs on works).
int Port();

// An open connection as root over the socket; with `useDb` to this program's database.
std::unique_ptr<TSQLConnection> RootConnection(bool useDb = true);
// Runs one statement (no result expected).
void Exec(TSQLConnection* c, const String& sql);
// The first column of the first row of a query, "" when there is none.
String Scalar(TSQLConnection* c, const String& sql);

}  // namespace dbxtest
