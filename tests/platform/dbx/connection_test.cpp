#include <gtest/gtest.h>

#include "dbx_testdb.h"
#include "platform/vcl/core/exceptions.h"

using namespace dbxtest;

namespace {

// A closed connection to this program's database over TCP as the password user.
std::unique_ptr<TSQLConnection> TcpConnection(const String& user, const String& password) {
  auto c = std::make_unique<TSQLConnection>();
  c->Params->Values["HostName"] = "127.0.0.1:" + std::to_string(Port());
  c->Params->Values["Database"] = DbName();
  c->Params->Values["User_Name"] = user;
  c->Params->Values["Password"] = password;
  return c;
}

// The message of the EDatabaseError that opening `c` raises ("" when it opens).
String OpenError(TSQLConnection* c) {
  try {
    c->Open();
  } catch (const EDatabaseError& e) {
    return e.Message;
  }
  return "";
}

}  // namespace

TEST(DbxConnection, FailedLoginRaisesEDatabaseErrorWithoutThePassword) {
  struct Case {
    const char* what;
    String host, user, password;
  };
  const Case cases[] = {
      {"wrong password over TCP", "127.0.0.1:" + std::to_string(Port()), PwUser(), "Falsch!Geheim42"},
      {"wrong password over the socket", SocketPath(), PwUser(), "Falsch!Geheim42"},
      // The server names the user in its message; a password equal to it must still not show.
      {"password equal to the user name", SocketPath(), "Geheimer_Name", "Geheimer_Name"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TSQLConnection c;
    c.Params->Values["HostName"] = k.host;
    c.Params->Values["User_Name"] = k.user;
    c.Params->Values["Password"] = k.password;
    const String msg = OpenError(&c);
    EXPECT_NE(msg.find("Verbindung zur Datenbank fehlgeschlagen"), String::npos) << msg;
    EXPECT_NE(msg.find("Access denied"), String::npos) << msg;
    // The server answers a refused login with 1045, or with 1698 when it took the attempt as one
    // without a password (seen now and then when the whole suite runs at once).
    EXPECT_TRUE(msg.find("1045") != String::npos || msg.find("1698") != String::npos) << msg;
    EXPECT_EQ(msg.find(k.password), String::npos) << msg;
    EXPECT_FALSE(c.Connected);
  }
}

TEST(DbxConnection, HostNameFormsAndTheConnectedProperty) {
  const String port = std::to_string(Port());
  struct Case {
    const char* what;
    String host, portParam, socket;
  };
  const Case cases[] = {
      {"socket path as host name", SocketPath(), "", ""},
      {"localhost with a socket", "localhost", "", SocketPath()},
      {"host:port", "127.0.0.1:" + port, "", ""},
      {"host and Port", "127.0.0.1", port, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TSQLConnection c;
    c.LoginPrompt = false;
    c.Params->Values["HostName"] = k.host;
    c.Params->Values["Port"] = k.portParam;
    c.Params->Values["Socket"] = k.socket;
    c.Params->Values["Database"] = DbName();
    c.Params->Values["User_Name"] = PwUser();
    c.Params->Values["Password"] = PwPassword();
    EXPECT_FALSE(c.Connected);
    c.Connected = true;
    ASSERT_TRUE(c.Connected);
    EXPECT_EQ(Scalar(&c, "SELECT DATABASE()"), DbName());
    EXPECT_EQ(Scalar(&c, "SELECT SUBSTRING_INDEX(CURRENT_USER(), '@', 1)"), PwUser());
    EXPECT_EQ(c.GetLoginUserName(), PwUser());
    c.Connected = false;
    EXPECT_FALSE(c.Connected);
    c.Open();
    EXPECT_TRUE(c.Connected);
  }
}

TEST(DbxConnection, NoServerAtTheSocketGivesEDatabaseError) {
  TSQLConnection c;
  c.Params->Values["HostName"] = SocketPath() + ".missing";
  c.Params->Values["User_Name"] = "root";
  const String msg = OpenError(&c);
  EXPECT_NE(msg.find("Verbindung zur Datenbank fehlgeschlagen"), String::npos) << msg;
  EXPECT_FALSE(c.Connected);
}

TEST(DbxConnection, EncryptedRequiresTlsAndCompressedConnects) {
  // The test server offers no TLS: a connection that requires it must fail rather than fall back.
  auto enc = TcpConnection(PwUser(), PwPassword());
  enc->Params->Values["Encrypted"] = "True";
  const String msg = OpenError(enc.get());
  EXPECT_NE(msg, "");
  EXPECT_EQ(msg.find(PwPassword()), String::npos) << msg;
  EXPECT_FALSE(enc->Connected);

  auto plain = TcpConnection(PwUser(), PwPassword());
  plain->Params->Values["Encrypted"] = "False";
  plain->Params->Values["Compress"] = "True";
  plain->Open();
  EXPECT_EQ(Scalar(plain.get(),
                   "SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                   "WHERE VARIABLE_NAME = 'COMPRESSION'"),
            "ON");
}

TEST(DbxConnection, LoginPromptAsksTheHandlerForUserAndPassword) {
  auto c = TcpConnection("niemand", "");
  int calls = 0;
  String seenUser;
  c->OnLogin = [&](TSQLConnection* db, TStrings* login) {
    ++calls;
    EXPECT_EQ(db, c.get());
    seenUser = login->Values["User_Name"];
    login->Values["User_Name"] = PwUser();
    login->Values["Password"] = PwPassword();
  };
  c->LoginPrompt = true;
  c->Open();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenUser, "niemand");
  EXPECT_EQ(c->GetLoginUserName(), PwUser());
  EXPECT_EQ(c->Params->Values["User_Name"], "niemand");  // the handler's answer is not stored
  c->Close();

  // Without LoginPrompt the handler is not asked; the stored (wrong) user fails.
  c->LoginPrompt = false;
  EXPECT_NE(OpenError(c.get()), "");
  EXPECT_EQ(calls, 1);

  // A cancelled login leaves the connection closed and passes the handler's exception on.
  c->LoginPrompt = true;
  c->OnLogin = [](TSQLConnection*, TStrings*) { throw EDatabaseError("Anmeldung abgebrochen"); };
  EXPECT_EQ(OpenError(c.get()), "Anmeldung abgebrochen");
  EXPECT_FALSE(c->Connected);
}

TEST(DbxConnection, ClosingTheConnectionClosesItsQueries) {
  auto c = RootConnection();
  TSQLQuery q;
  q.SQLConnection = c.get();
  q.SQL->Text = "SELECT 1";
  q.Open();
  ASSERT_TRUE(q.Active);
  c->Connected = false;
  EXPECT_FALSE(q.Active);
  EXPECT_EQ(q.FieldCount, 0);
  // A query reopens its connection when it runs.
  q.Active = true;
  EXPECT_TRUE(c->Connected);
  EXPECT_EQ(q.Fields[0]->AsInteger, 1);
  c.reset();
  EXPECT_FALSE(q.Active);
}

TEST(DbxConnection, GetTableNamesListsBaseTablesOnly) {
  auto c = RootConnection();
  Exec(c.get(), "CREATE TABLE tn_zwei (a INT)");
  Exec(c.get(), "CREATE TABLE tn_eins (a INT)");
  Exec(c.get(), "CREATE VIEW tn_sicht AS SELECT a FROM tn_eins");
  TStringList list;
  list.Add("alt");
  c->GetTableNames(&list);
  EXPECT_EQ(list.Text.get(), "tn_eins\r\ntn_zwei\r\n");
  Exec(c.get(), "DROP VIEW tn_sicht");
  Exec(c.get(), "DROP TABLE tn_eins, tn_zwei");
}
