#pragma once
// The program on the private three-node Galera cluster of tools/galera (started by the CTest
// fixture, folder $VELORIN_GALERA_DIR): a tenant with the demo schema and data, the object tests'
// device table and the line tests' racks "QS" and "ZS", and the main window as workstation A
// connected to one node over TCP. Workstation B is a forked child with its own connection to
// another node (see Zweiter). Checks read through a third node with causal reads
// (wsrep_sync_wait), so that they see every write certified before them.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/lines/lines_fixture.h"
#include "app/objects/objects_fixture.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/richedit.h"

namespace clustertest {

inline std::string GaleraDir() {
  const char* d = std::getenv("VELORIN_GALERA_DIR");
  return d ? d : "";
}

// The cluster's ports (DIR/ports: "sql1=...", "balancer=...").
inline int Port(const std::string& name) {
  std::ifstream in(GaleraDir() + "/ports");
  std::string zeile;
  while (std::getline(in, zeile))
    if (zeile.rfind(name + "=", 0) == 0) return std::atoi(zeile.c_str() + name.size() + 1);
  return 0;
}
inline String Adresse(int knoten) { return "127.0.0.1:" + std::to_string(Port("sql" + std::to_string(knoten))); }
inline String Balancer() { return "127.0.0.1:" + std::to_string(Port("balancer")); }

// tools/galera `befehl` (kill, rejoin, wait) for node `knoten`, its output in DIR/tier.log; its exit
// code, or 0 at once when it runs in the background.
inline int Galera(const std::string& befehl, int knoten, bool hintergrund = false) {
  const std::string cmd = std::string(VELORIN_SOURCE_DIR) + "/tools/galera " + befehl + " " + GaleraDir() + " " +
                          std::to_string(knoten) + " >>" + GaleraDir() + "/tier.log 2>&1" + (hintergrund ? " &" : "");
  return std::system(cmd.c_str());
}

// Root on node `knoten` over its socket, reads waiting for every write certified before them.
inline std::unique_ptr<TSQLConnection> Root(int knoten, const String& db) {
  auto c = std::make_unique<TSQLConnection>();
  c->Params->Values["HostName"] = GaleraDir() + "/n" + std::to_string(knoten) + "/mysqld.sock";
  c->Params->Values["User_Name"] = "root";
  if (!db.empty()) c->Params->Values["Database"] = db;
  c->LoginPrompt = false;
  c->Open();
  testdb::Exec(c.get(), "SET SESSION wsrep_sync_wait = 1");
  return c;
}

inline String Wert(TSQLConnection* c, const String& sql, const TParamValues& werte = {}) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.Open(sql, werte);
  return q.Eof ? String("<keine Zeile>") : String(q.Fields[0]->AsString);
}

// CHECKSUM TABLE of every table of `db` on the connection, by table name.
inline std::map<String, String> Pruefsummen(TSQLConnection* c, const String& db) {
  std::map<String, String> out;
  TSQLQuery t;
  t.SQLConnection = c;
  t.Open("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME", {db});
  std::vector<String> namen;
  for (; !t.Eof; t.Next()) namen.push_back(t.Fields[0]->AsString);
  for (const String& n : namen) {
    TSQLQuery q;
    q.SQLConnection = c;
    q.Open("CHECKSUM TABLE " + QuoteIdentifier(db) + "." + QuoteIdentifier(n), {});
    out[n] = q.Fields[1]->AsString;
  }
  return out;
}
inline std::map<String, String> Pruefsummen(int knoten, const String& db) {
  return Pruefsummen(Root(knoten, db).get(), db);
}

// Points the program's connection settings at `host` as user velorin and connects the main window.
inline void ProgrammVerbinden(const std::filesystem::path& kunde, const String& db, const String& host) {
  std::ofstream(kunde / "kunde_db_editor.ini", std::ios::binary)
      << "[Datenbank]\r\nDatabase=" << host << "\r\nBankname=" << db << "\r\nBenutzer=velorin\r\nCatchError=1\r\n";
  SetDBStandardPasswort("velorin");
  velorin6::Form1->frm1_btn1_dbConnect->Click();
}

// In a forked child: the program window's connection replaced by one of its own to `host` (the
// inherited socket belongs to the parent's session and is never used), and another computer name.
inline void EigeneVerbindung(const String& db, const String& host, const String& computer) {
  auto* c = new TSQLConnection;
  c->Params->Values["HostName"] = host;
  c->Params->Values["User_Name"] = "velorin";
  c->Params->Values["Password"] = "velorin";
  c->Params->Values["Database"] = db;
  c->LoginPrompt = false;
  c->Open();
  velorin6::Form1->frm1_sqlConnect1 = c;
  velorin6::Form1->frm1_sqlQuery1 = new TSQLQuery;
  velorin6::Form1->frm1_sqlQuery1->SQLConnection = c;
  velorin6::Form1->frm1_lblPCName->Caption = computer;
}

// Workstation B: a child on its own connection that runs `werk` when Los() is called and ends with
// werk's number as its exit code (99 when it throws, 96 when it left a message box unread, which
// the parent cannot see). Los() and the parent's own step run at once.
class Zweiter {
 public:
  Zweiter(const String& db, const String& host, std::function<int()> werk) {
    if (pipe(bereit_) != 0 || pipe(los_) != 0) return;
    kind_ = fork();
    // The parent keeps no writing end of `bereit_`: a child that ends before it is ready then gives
    // the parent's read an end of file instead of a wait for ever. (It keeps the reading end of
    // `los_`, so that Los() to a child that has ended raises no SIGPIPE.)
    Schliessen(kind_ == 0 ? bereit_[0] : bereit_[1]);
    if (kind_ == 0) {
      int code = 99;
      try {
        EigeneVerbindung(db, host, "PC-ZWEI");
        char b = 1;
        if (write(bereit_[1], &b, 1) != 1) _exit(98);
        if (read(los_[0], &b, 1) != 1) _exit(97);
        const size_t boxen = Headless()->Boxes.Unseen().size();
        code = werk();
        const std::vector<vcl::RecordedBox> ungelesen = Headless()->Boxes.Unseen();
        for (size_t i = boxen; i < ungelesen.size(); ++i) {
          std::cout << "unexpected message box on workstation B: \"" << ungelesen[i].Caption << "\": \""
                    << ungelesen[i].Text << "\"" << std::endl;
          code = 96;
        }
      } catch (...) {
      }
      std::cout.flush();
      _exit(code);
    }
    char b = 0;
    if (read(bereit_[0], &b, 1) != 1) kind_ = -1;
  }
  ~Zweiter() {
    for (int* fd : {&bereit_[0], &bereit_[1], &los_[0], &los_[1]}) Schliessen(*fd);
    if (kind_ > 0 && !fertig_) Ende();
  }
  void Los() {
    char b = 1;
    if (write(los_[1], &b, 1) != 1) kind_ = -1;
  }
  // The child's exit code (-1 when it did not end normally).
  int Ende() {
    if (fertig_) return code_;
    int status = -1;
    if (kind_ > 0) waitpid(kind_, &status, 0);
    fertig_ = true;
    code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return code_;
  }
  bool Laeuft() const { return kind_ > 0; }
  // True once the child has ended (its exit code then comes from Ende()).
  bool Beendet() {
    int status = 0;
    if (kind_ <= 0 || fertig_) return true;
    if (waitpid(kind_, &status, WNOHANG) != kind_) return false;
    fertig_ = true;
    code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
  }

 private:
  static void Schliessen(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  int bereit_[2] = {-1, -1}, los_[2] = {-1, -1};
  pid_t kind_ = -1;
  bool fertig_ = false;
  int code_ = -1;
};

class ClusterTest : public objtest::ObjectsTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_FALSE(GaleraDir().empty()) << "VELORIN_GALERA_DIR is not set (run through ctest)";
    setenv("VELORIN_TESTDB_DIR", (GaleraDir() + "/n1").c_str(), 1);
    // The tenant: the program's own schema and the demo data, loaded through node 1.
    const std::string db = objtest::DbName();
    const std::string src = VELORIN_SOURCE_DIR;
    const std::string cmd = "sed -e 's/`velorin_6`/`" + db + "`/' " + src + "/tools/demo/schema.sql | cat - " + src +
                            "/tools/demo/data.sql | " + src + "/tools/galera client " + GaleraDir() +
                            " 1 --default-character-set=latin1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  static void TearDownTestSuite() { testdb::DropDatabase(objtest::DbName()); }

  void SetUp() override {
    objtest::ObjectsTest::SetUp();
    auto c = testdb::RootConnection(objtest::DbName());
    testdb::Exec(c.get(), "DELETE FROM schraenke WHERE `01_Schrankname` IN ('QS', 'ZS')");
    racktest::Einfuegen(c.get(), linetest::QuellSchrank());
    racktest::Einfuegen(c.get(), linetest::ZielSchrank());
    velorin6::Form1->oCatchError = true;
    velorin6::Form1->oKeineTexte = true;
    // The set-up wrote through node 1; a workstation on node 2 or 3 starts once its node has applied
    // it (a causal read there waits for that). A node that is down or still joining is skipped.
    for (int knoten : {2, 3}) {
      try {
        Wert(Root(knoten, Db()).get(), "SELECT COUNT(*) FROM geraete");
      } catch (...) {
      }
    }
  }

  // Workstation A (the main window) on node `knoten` (0: the balancer).
  void A(int knoten) {
    // The connect button disconnects a connected window first.
    if (velorin6::Form1->Connected()) velorin6::Form1->frm1_btn1_dbConnect->Click();
    ProgrammVerbinden(dir / "Kunde", objtest::DbName(), knoten ? Adresse(knoten) : Balancer());
    // A connect to a node that has reported Synced failed at once in some runs (the first statement
    // lost its link), in none of 150 connects to just rejoined nodes since: the workstation connects
    // once more, as its user would, and the failure goes into DIR/tier.log with the status log and
    // the node's error log, which outlive the run, so that the next one can be read.
    if (!velorin6::Form1->Connected() && knoten) {
      const std::string log = GaleraDir() + "/tier.log";
      std::ofstream(log, std::ios::app) << "workstation A: the connect to node " << knoten
                                        << " failed; its status log:\n"
                                        << velorin6::Form1->frm1_rtf1_Status->Text() << "\nnode " << knoten
                                        << "'s error log, its end:" << std::endl;
      const std::string ende =
          "date >>" + log + "; tail -n 60 " + GaleraDir() + "/n" + std::to_string(knoten) + "/error.log >>" + log;
      if (std::system(ende.c_str()) != 0) std::cout << "the node's error log could not be read" << std::endl;
      EXPECT_TRUE(Headless()->Boxes.Read("Datenbankanbindung nicht erfolgreich!?")) << "the failed connect's box";
      Galera("wait", knoten);
      ProgrammVerbinden(dir / "Kunde", objtest::DbName(), Adresse(knoten));
    }
    ASSERT_TRUE(velorin6::Form1->Connected()) << velorin6::Form1->frm1_rtf1_Status->Text();
  }
  String Db() const { return objtest::DbName(); }
};

}  // namespace clustertest
