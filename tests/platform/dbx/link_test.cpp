// A lost link to the server and failed connects, against a server of this test alone (its own data
// folder under the build tree), which the test restarts, freezes (SIGSTOP) and thaws. The shared
// test server of the other tests is never touched.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "dbx_testdb.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"

namespace {

// The private server: tools/testdb start/stop on <build>/testdb-link.
class OwnServer {
 public:
  OwnServer() : dir_(String(VELORIN_BUILD_DIR) + "/testdb-link") {}
  ~OwnServer() {
    Thaw();
    Run("stop");
  }
  void Start() { ASSERT_EQ(Run("start"), 0) << "tools/testdb start " << dir_; }
  void Stop() { ASSERT_EQ(Run("stop"), 0); }
  // Returns once the server is stopped: kill only asks for it.
  void Freeze() {
    const pid_t pid = Pid();
    ASSERT_GT(pid, 1);
    frozen_ = ::kill(pid, SIGSTOP) == 0;
    while (frozen_ && State(pid) != 'T' && State(pid) != 't' && State(pid) != '?') sched_yield();
  }
  void Thaw() {
    if (frozen_ && Pid() > 1) ::kill(Pid(), SIGCONT);
    frozen_ = false;
  }
  String Socket() const { return dir_ + "/mysqld.sock"; }

 private:
  int Run(const char* cmd) {
    const String script = String(VELORIN_FIXTURES) + "/../../tools/testdb";
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The script's messages would only clutter the test output.
      if (!std::freopen("/dev/null", "w", stdout)) ::_exit(126);
      ::execl("/bin/bash", "bash", script.c_str(), cmd, dir_.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The state letter of /proc/<pid>/stat ('T' = stopped).
  static char State(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(f, line);
    const size_t paren = line.rfind(')');
    return paren != std::string::npos && paren + 2 < line.size() ? line[paren + 2] : '?';
  }
  // The server's pid, 0 when the pid file names no server of this folder: a file left by a server
  // that crashed names a pid that may by now belong to any other process, which must never be
  // stopped or continued.
  pid_t Pid() const {
    std::ifstream f(dir_ + "/mysqld.pid");
    pid_t pid = 0;
    f >> pid;
    if (pid <= 1) return 0;
    std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    const std::string own = "--pid-file=" + dir_ + "/mysqld.pid";
    for (std::string arg; std::getline(cmdline, arg, '\0');)
      if (arg == own) return pid;
    return 0;
  }
  String dir_;
  bool frozen_ = false;
};

std::unique_ptr<TSQLConnection> Root(const String& socket, int timeout) {
  auto c = std::make_unique<TSQLConnection>();
  c->Params->Values["HostName"] = socket;
  c->Params->Values["User_Name"] = "root";
  c->LoginPrompt = false;
  c->ConnectTimeout = c->ReadTimeout = c->WriteTimeout = timeout;
  return c;
}

using dbxtest::Exec;
using dbxtest::Scalar;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

class DbxLink : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new OwnServer;
    server->Start();
    auto root = Root(server->Socket(), 5);
    // Small packets, so that one statement beyond the limit stays small.
    Exec(root.get(), "SET GLOBAL max_allowed_packet = 1048576");
    Exec(root.get(), "CREATE DATABASE IF NOT EXISTS linktest");
    Exec(root.get(), "CREATE TABLE IF NOT EXISTS linktest.t (n INT)");
    Exec(root.get(), "CREATE USER IF NOT EXISTS 'linkuser'@'localhost' IDENTIFIED BY 'Link#Pass1'");
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  static OwnServer* server;
};
OwnServer* DbxLink::server = nullptr;

}  // namespace

TEST_F(DbxLink, ALostLinkClosesTheConnectionAndTheNextStatementConnectsAgainOnce) {
  struct Fault {
    const char* what;
    String statement;  // the statement that finds the link gone
    std::function<void(TSQLConnection*)> breakLink;
    bool timedOut;
  };
  const Fault faults[] = {
      {"statement beyond max_allowed_packet (first: a restart resets it)", "SELECT '" + String(2 * 1048576, 'x') + "'",
       [](TSQLConnection*) {}, false},
      {"server restarted", "SELECT 1",
       [](TSQLConnection*) {
         server->Stop();
         server->Start();
       },
       false},
      {"session killed; the insert is not sent again", "INSERT INTO linktest.t VALUES (1)",
       [](TSQLConnection* c) {
         const String id = Scalar(c, "SELECT CONNECTION_ID()");
         Exec(Root(server->Socket(), 5).get(), "KILL " + id);
       },
       false},
      {"server frozen", "SELECT 1", [](TSQLConnection*) { server->Freeze(); }, true},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    auto c = Root(server->Socket(), 2);
    std::vector<String> gemeldet;
    c->OnLinkLost = [&](TSQLConnection*, const String& reason) { gemeldet.push_back(reason); };
    c->Open();
    Exec(c.get(), "DELETE FROM linktest.t");
    f.breakLink(c.get());

    const auto start = std::chrono::steady_clock::now();
    String cause;
    try {
      Exec(c.get(), f.statement);
      ADD_FAILURE() << "the statement did not fail";
    } catch (const EDatabaseError& e) {
      cause = dbx::FailureCause(e);
    }
    const double took = Seconds(start);
    server->Thaw();
    EXPECT_EQ(cause, f.timedOut ? "Zeitüberschreitung" : "Verbindung verloren");
    if (f.timedOut) {
      EXPECT_LT(took, 6.0);  // the time-out of 2 s, not the client's default
    }
    EXPECT_TRUE(c->LinkLost());
    EXPECT_FALSE(c->Connected);
    EXPECT_EQ(gemeldet.size(), 1u);

    // The next statement connects again, with the login of the lost connection.
    EXPECT_EQ(Scalar(c.get(), "SELECT 41 + 1"), "42");
    EXPECT_FALSE(c->LinkLost());
    EXPECT_EQ(Scalar(c.get(), "SELECT COUNT(*) FROM linktest.t"), "0");
  }
}

TEST_F(DbxLink, AFailedConnectNamesItsCause) {
  struct Case {
    const char* what;
    String user, password, database, socket;
    bool freeze;
    const char* cause;
  };
  const Case cases[] = {
      {"wrong password", "linkuser", "falsch", "", server->Socket(), false, "Zugriff verweigert"},
      {"unknown database", "root", "", "gibtsnicht", server->Socket(), false, "Datenbank unbekannt"},
      {"no server", "root", "", "", server->Socket() + ".fehlt", false, "Server nicht erreichbar"},
      {"frozen server", "root", "", "", server->Socket(), true, "Zeitüberschreitung"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = Root(k.socket, 1);
    c->Params->Values["User_Name"] = k.user;
    c->Params->Values["Password"] = k.password;
    c->Params->Values["Database"] = k.database;
    if (k.freeze) server->Freeze();
    String cause = "(kein Fehler)";
    try {
      c->Open();
    } catch (const EDatabaseError& e) {
      cause = dbx::FailureCause(e);
      if (!k.password.empty()) {
        EXPECT_EQ(e.Message.find(k.password), String::npos);
      }
    }
    server->Thaw();
    EXPECT_EQ(cause, k.cause);
    EXPECT_FALSE(c->Connected);
  }
}
