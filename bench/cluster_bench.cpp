// The program's write paths and the device list on one server against the three-node Galera cluster
// behind haproxy, in the same run, both over TCP and with the same statements: a device save with
// its lock (the lock taken, then the record written with the lock freed in the same statement, as
// the device tab saves), a line pair store (both ends in one transaction) and the object list of
// 10,000 devices, the runs alternating between the servers. Prints the best and the median of the
// runs (eleven unless the first argument says otherwise), the ratios (targets: write paths <= 3x,
// list load <= 1.5x) and the round trips and write sets each write path sends.
// Each run also measures what the cluster adds per round trip and per write set: a loop of
// "SELECT 1" (the round trip through the balancer against the direct one) and loops of
// transactions writing the rows of each path's write set (a device row of 61 columns and its
// journal row for the save, two rack rows of 41 columns for the pair store: certification and
// replication of write sets of those sizes against a single commit, each without its round
// trips; a one-row INSERT of one integer is printed beside). A write path's floor on the cluster
// is its time on one server plus its round trips times the round trip's extra plus its write sets
// times its write set's extra; target: the cluster's time <= floor + 15 %.
//
//   tools/testdb start build/testdb
//   tools/galera start build/galera
//   VELORIN_TESTDB_DIR=$PWD/build/testdb VELORIN_GALERA_DIR=$PWD/build/galera build/bench/bench_cluster [repeats]
//   tools/galera stop build/galera; tools/testdb stop build/testdb
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/lines/leitungslager.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetesperre.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/datensaetze.h"
#include "app/racks/schrankdaten.h"
#include "bench/timing.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

constexpr int kGeraete = 10000;
constexpr int kSchreiben = 40;  // writes per timed run

TSQLConnection* Verbindung(const String& host, const String& user, const String& db) {
  auto* c = new TSQLConnection;
  c->LoginPrompt = false;
  c->Params->Values["HostName"] = host;
  c->Params->Values["User_Name"] = user;
  if (user != "root") c->Params->Values["Password"] = "velorin";
  if (!db.empty()) c->Params->Values["Database"] = db;
  c->Open();
  return c;
}

void Exec(TSQLConnection* c, const String& sql) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.ExecSQL(sql, {});
}

// The demo schema's CREATE TABLE statements of the named tables.
std::vector<String> Schema(std::initializer_list<const char*> tabellen) {
  std::ifstream in(String(VELORIN_SOURCE_DIR) + "/tools/demo/schema.sql", std::ios::binary);
  const String text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<String> out;
  size_t start = 0;
  for (size_t p = text.find(';'); p != String::npos; start = p + 1, p = text.find(';', start))
    for (const char* t : tabellen)
      if (text.substr(start, p - start).find("CREATE TABLE IF NOT EXISTS `" + String(t) + "`") != String::npos)
        out.push_back(text.substr(start, p - start));
  return out;
}

void Schrank(TSQLConnection* c, const String& name, const String& panel) {
  String s = schrank::NeuerSchrank(name, 10);
  s = schrank::EintragSetzen(s, 1, "|001|10|0|Ports_24|" + panel + "|||||255|");
  s = schrank::Speicherform(s);
  String sql = "INSERT INTO schraenke VALUES (NULL";
  for (int i = 1; i <= 41; ++i)
    sql += ", " + EscapeLiteral(c, i == 41 ? String("<kein Schutz vorhanden>") : DateiPipe(1, i, s, ""));
  Exec(c, sql + ")");
}

// The tenant: devices and the two racks of the line pair.
void Mandant(TSQLConnection* root, const String& db) {
  Exec(root, "DROP DATABASE IF EXISTS " + QuoteIdentifier(db));
  Exec(root, "CREATE DATABASE " + QuoteIdentifier(db) + " CHARACTER SET latin1");
  Exec(root, "USE " + QuoteIdentifier(db));
  // The tenant keeps a journal table: a device save writes its journal row.
  for (const String& s : Schema({"geraete", "schraenke", "berichte"})) Exec(root, s);
  Exec(root, "CREATE TABLE probe (id INT AUTO_INCREMENT PRIMARY KEY, wert INT)");
  // The probe tables have the columns and the primary key of the program's tables, no other key, so
  // that the same row can be written again and again.
  for (const char* t : {"geraete", "berichte", "schraenke"}) {
    const String probe = "probe_" + String(t);
    Exec(root, "CREATE TABLE " + probe + " LIKE " + QuoteIdentifier(t));
    TSQLQuery q;
    q.SQLConnection = root;
    q.SQL->Text = "SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = " +
                  EscapeLiteral(root, db) + " AND TABLE_NAME = " + EscapeLiteral(root, probe) +
                  " AND INDEX_NAME <> 'PRIMARY'";
    q.Open();
    std::vector<String> schluessel;
    for (; !q.Eof; q.Next()) schluessel.push_back(q.Fields[0]->AsString);
    q.Close();
    for (const String& k : schluessel) Exec(root, "ALTER TABLE " + probe + " DROP INDEX " + QuoteIdentifier(k));
  }
  for (int a = 0; a < kGeraete; a += 1000) {
    String sql = "INSERT INTO geraete (`01_Name`, `02_Typ`, `03_InventarNr`, `04_Standort`) VALUES ";
    for (int i = a; i < a + 1000; ++i)
      sql += String(i > a ? ", " : "") + "('G" + IntToStr(100000 + i) + "', 'PC (PC)', 'INV-" + IntToStr(i) +
             "', 'Raum " + IntToStr(i % 50) + "')";
    Exec(root, sql);
  }
  Schrank(root, "QS", "P1");
  Schrank(root, "ZS", "T1");
}

// Round trips the session sent so far (statements, prepares, executes) and the write sets its node
// replicated (0 on one server).
struct Zaehler {
  long long fahrten = 0, schreibsaetze = 0;
};
Zaehler Zaehlen(TSQLConnection* c) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.Open("SHOW SESSION STATUS WHERE Variable_name IN ('Questions', 'Com_stmt_prepare', 'wsrep_replicated')", {});
  Zaehler z;
  for (; !q.Eof; q.Next()) {
    const String n = q.Fields[0]->AsString;
    const long long v = StrToInt64Def(String(q.Fields[1]->AsString), 0);
    if (n == "wsrep_replicated")
      z.schreibsaetze = v;
    else
      z.fahrten += v;
  }
  return z;
}

struct Ergebnis {
  std::vector<double> speichern, paar, liste;  // per run: ms per write, ms per store, ms per list load
  std::vector<double> fahrt, schreibsatz;      // per run: ms per SELECT 1, ms per one-row autocommit INSERT
  // per run: ms per transaction writing the write set of a device save (its device row of 61
  // columns and its journal row) and of a line pair store (two rack rows of 41 columns), each
  // with its four round trips (start, two rows, commit)
  std::vector<double> satzSpeichern, satzPaar;
  double fahrtenSpeichern = 0, fahrtenPaar = 0, saetzeSpeichern = 0, saetzePaar = 0;
};

constexpr int kProben = 200;  // statements per probe loop
const String kStart = "START TRANSACTION", kCommit = "COMMIT";

// ms per "SELECT 1" and per one-row autocommit INSERT on the program's connection, as plain
// statements (one round trip each).
std::pair<double, double> Proben(TSQLConnection* c) {
  TSQLQuery q;
  q.SQLConnection = c;
  const double fahrt = bench::Zeit([&] {
    for (int i = 0; i < kProben; ++i) {
      q.Close();
      q.SQL->Text = "SELECT 1";
      q.Open();
    }
  });
  q.Close();
  const double einfuegen = bench::Zeit([&] {
    for (int i = 0; i < kProben; ++i) {
      q.SQL->Text = "INSERT INTO probe (wert) VALUES (" + IntToStr(i) + ")";
      q.ExecSQL();
    }
  });
  return {fahrt * 1e3 / kProben, einfuegen * 1e3 / kProben};
}

// The INSERT that writes the row of `tabelle` matching `wo` again into `ziel` under a new key: a
// row of the same columns and bytes as the program's write.
String ZeileNeu(TSQLConnection* c, const String& tabelle, const String& wo, const String& ziel) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.SQL->Text = "SELECT * FROM " + tabelle + " WHERE " + wo + " LIMIT 1";
  q.Open();
  if (q.Eof) throw EDatabaseError("no row of " + tabelle + " for the write set probe");
  String spalten, werte;
  for (int i = 0; i < q.FieldCount; ++i) {
    const String n = q.Fields[i]->FieldName;
    if (n == "FELD_ID") continue;
    spalten += (spalten.empty() ? "" : ", ") + QuoteIdentifier(n);
    werte += (werte.empty() ? "" : ", ") + EscapeLiteral(c, q.Fields[i]->AsString);
  }
  return "INSERT INTO " + ziel + " (" + spalten + ") VALUES (" + werte + ")";
}

// ms per transaction of the two rows, sent as the program sends them (one round trip each).
double SatzProbe(TSQLConnection* c, const String& erste, const String& zweite) {
  TSQLQuery q;
  q.SQLConnection = c;
  return bench::Zeit([&] {
           for (int i = 0; i < kProben; ++i)
             for (const String* sql : {&kStart, &erste, &zweite, &kCommit}) {
               q.SQL->Text = *sql;
               q.ExecSQL();
             }
         }) *
         1e3 / kProben;
}

// One run (number `runde`) on a fresh tenant.
Ergebnis Messen(const String& name, const String& rootHost, const String& host, int runde) {
  const String db = "cluster_bench_" + std::to_string(getpid());
  std::unique_ptr<TSQLConnection> root(Verbindung(rootHost, "root", ""));
  Mandant(root.get(), db);
  const std::filesystem::path prog = std::filesystem::temp_directory_path() / db.c_str();
  std::filesystem::create_directories(prog / "Kunde");
  std::ofstream(prog / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
      << "[Datenbank]\r\nDatabase=" << host << "\r\nBankname=" << db << "\r\nBenutzer=velorin\r\nCatchError=1\r\n";
  SetDBStandardPasswort("velorin");
  Form1 = new TForm1(nullptr);
  Form99 = new TForm99(nullptr);
  Form1->zProgPfad = prog.string() + "/";
  Form1->zKundePfad = prog.string() + "/Kunde/";
  Form1->zBerichtePfad = prog.string() + "/";
  Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
  Form1->frm1_lblPCName->Caption = "PC-BENCH";
  Form1->oKeineTexte = true;
  Form1->oCatchError = true;
  Form1->frm1_btn1_dbConnect->Click();
  if (!Form1->Connected()) throw EDatabaseError("no connection to " + host);
  TSQLConnection* c = Form1->frm1_sqlConnect1;
  const String sperre = geraete::Sperrtext("18.12.2026 09:00:00", "Kunde", "PC-BENCH");
  Ergebnis e;
  int nr = 0;
  {
    const int r = runde;
    const auto [fahrt, schreibsatz] = Proben(c);
    e.fahrt.push_back(fahrt);
    e.schreibsatz.push_back(schreibsatz);
    Zaehler z0 = Zaehlen(c);
    const double ts = bench::Zeit([&] {
      for (int i = 0; i < kSchreiben; ++i, ++nr) {
        const String n = "G" + IntToStr(100000 + nr % kGeraete);
        if (!geraetesperre::Setzen(*Form1, n, sperre, "")) throw EDatabaseError("lock refused");
        String rec = "|" + String(61, '|');
        rec = DateiPipe(2, 1, rec, n);
        rec = DateiPipe(2, 3, rec, "INV-" + IntToStr(nr));
        // The saved record's SCHUTZ is empty: the write frees the lock it was made under.
        rec = DateiPipe(2, 61, rec, "");
        if (DatenAktuell(150, 0, rec, "") != "ok") throw EDatabaseError("save failed");
      }
    });
    Zaehler z1 = Zaehlen(c);
    e.speichern.push_back(ts * 1e3 / kSchreiben);
    // The status query itself is one round trip.
    e.fahrtenSpeichern = double(z1.fahrten - z0.fahrten - 1) / kSchreiben;
    e.saetzeSpeichern = double(z1.schreibsaetze - z0.schreibsaetze) / kSchreiben;

    z0 = Zaehlen(c);
    const double tp = bench::Zeit([&] {
      for (int i = 0; i < kSchreiben; ++i) {
        const String liste = "1,1,RJ45,-,ZS,T1,1,RJ45,<===>,,,,,Lauf " + IntToStr(r * kSchreiben + i) + ",*";
        if (leitungslager::PaarSpeichern({"ZS", "T1", 0, liste}, {"QS", "P1", 1, liste}, "Kunde", "PC-BENCH").status !=
            leitungslager::Paar::Erledigt)
          throw EDatabaseError("pair store failed");
      }
    });
    z1 = Zaehlen(c);
    e.paar.push_back(tp * 1e3 / kSchreiben);
    e.fahrtenPaar = double(z1.fahrten - z0.fahrten - 1) / kSchreiben;
    e.saetzePaar = double(z1.schreibsaetze - z0.schreibsaetze) / kSchreiben;

    // The write sets of both paths priced with rows of their own sizes: the device row just saved
    // and its journal row; the two racks' rows of the pair store.
    e.satzSpeichern.push_back(SatzProbe(c, ZeileNeu(c, "geraete", "`01_Name` = 'G100000'", "probe_geraete"),
                                        ZeileNeu(c, "berichte", "1 ORDER BY `FELD_ID` DESC", "probe_berichte")));
    e.satzPaar.push_back(SatzProbe(c, ZeileNeu(c, "schraenke", "`01_Schrankname` = 'QS'", "probe_schraenke"),
                                   ZeileNeu(c, "schraenke", "`01_Schrankname` = 'ZS'", "probe_schraenke")));

    TStringGrid* g = Form1->frm1_grd1_GListe;
    const double tl = bench::Zeit([&] {
      if (Aktualisieren(0, 1, 99, "01_Name", g).Ergebnis != 1) throw EDatabaseError("list load failed");
    });
    if (g->RowCount != kGeraete + 1) throw EDatabaseError("list holds " + IntToStr(g->RowCount - 1) + " rows");
    e.liste.push_back(tl * 1e3);
    std::printf("%s run %d: device save with lock %.2f ms, pair store %.2f ms, list of %d %.1f ms\n", name.c_str(),
                r + 1, ts * 1e3 / kSchreiben, tp * 1e3 / kSchreiben, kGeraete, tl * 1e3);
  }
  delete Form99;
  Form99 = nullptr;
  delete Form1;
  Form1 = nullptr;
  Exec(root.get(), "DROP DATABASE " + QuoteIdentifier(db));
  std::filesystem::remove_all(prog);
  return e;
}

std::map<String, String> Ports(const std::string& datei) {
  std::map<String, String> m;
  std::ifstream in(datei);
  std::string z;
  while (std::getline(in, z))
    if (z.find('=') != std::string::npos) m[z.substr(0, z.find('='))] = z.substr(z.find('=') + 1);
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  const char* single = std::getenv("VELORIN_TESTDB_DIR");
  const char* cluster = std::getenv("VELORIN_GALERA_DIR");
  if (!single || !cluster) {
    std::fprintf(stderr, "VELORIN_TESTDB_DIR and VELORIN_GALERA_DIR name the running servers\n");
    return 2;
  }
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  try {
    // The single server gets the programs' TCP login the cluster has.
    {
      std::unique_ptr<TSQLConnection> root(Verbindung(String(single) + "/mysqld.sock", "root", ""));
      Exec(root.get(), "CREATE USER IF NOT EXISTS 'velorin'@'127.0.0.1' IDENTIFIED BY 'velorin'");
      Exec(root.get(), "GRANT ALL PRIVILEGES ON *.* TO 'velorin'@'127.0.0.1'");
    }
    std::ifstream portDatei(std::string(single) + "/port");
    std::string port;
    portDatei >> port;
    const auto ports = Ports(std::string(cluster) + "/ports");
    std::printf("load before: %s\n", benchzeit::Last().c_str());
    // The runs alternate between the servers, so that both see the machine's load alike.
    Ergebnis s, k;
    const auto dazu = [](Ergebnis& e, const Ergebnis& lauf) {
      std::vector<double> speichern = e.speichern, paar = e.paar, liste = e.liste, fahrt = e.fahrt,
                          schreibsatz = e.schreibsatz, satzSpeichern = e.satzSpeichern, satzPaar = e.satzPaar;
      satzSpeichern.push_back(lauf.satzSpeichern[0]);
      satzPaar.push_back(lauf.satzPaar[0]);
      speichern.push_back(lauf.speichern[0]);
      paar.push_back(lauf.paar[0]);
      liste.push_back(lauf.liste[0]);
      fahrt.push_back(lauf.fahrt[0]);
      schreibsatz.push_back(lauf.schreibsatz[0]);
      e = lauf;
      e.speichern = speichern, e.paar = paar, e.liste = liste, e.fahrt = fahrt, e.schreibsatz = schreibsatz;
      e.satzSpeichern = satzSpeichern, e.satzPaar = satzPaar;
    };
    for (int r = 0; r < repeats; ++r) {
      dazu(s, Messen("single", String(single) + "/mysqld.sock", "127.0.0.1:" + port, r));
      dazu(k, Messen("cluster", String(cluster) + "/n1/mysqld.sock", "127.0.0.1:" + ports.at("balancer"), r));
    }
    std::printf("load after: %s\n", benchzeit::Last().c_str());
    const auto zeile = [](const char* was, const std::vector<double>& a, const std::vector<double>& b, double ziel) {
      const double ba = *std::min_element(a.begin(), a.end()), bb = *std::min_element(b.begin(), b.end());
      const double ma = bench::Median(a), mb = bench::Median(b);
      std::printf("%-20s %7.2f %7.2f ms  %7.2f %7.2f ms  %5.2f %5.2f (<= %.1f)\n", was, ba, ma, bb, mb, bb / ba,
                  mb / ma, ziel);
    };
    std::printf("%d runs             single best/median  cluster best/median  ratio best/median\n", repeats);
    zeile("device save w/ lock", s.speichern, k.speichern, 3);
    zeile("line pair store", s.paar, k.paar, 3);
    zeile("list of 10000", s.liste, k.liste, 1.5);
    std::printf("round trips per device save with lock: single %.1f, cluster %.1f (write sets certified: %.1f)\n",
                s.fahrtenSpeichern, k.fahrtenSpeichern, k.saetzeSpeichern);
    std::printf("round trips per line pair store:       single %.1f, cluster %.1f (write sets certified: %.1f)\n",
                s.fahrtenPaar, k.fahrtenPaar, k.saetzePaar);
    // The cluster's extra per round trip and per write set (the INSERT's own round trip taken out).
    const double fahrtS = bench::Median(s.fahrt), fahrtK = bench::Median(k.fahrt);
    const double satzS = bench::Median(s.schreibsatz) - fahrtS, satzK = bench::Median(k.schreibsatz) - fahrtK;
    std::printf(
        "round trip: single %.3f ms, cluster %.3f ms; one-row autocommit INSERT without its round trip: "
        "single %.3f ms, cluster %.3f ms\n",
        fahrtS, fahrtK, satzS, satzK);
    // A write set's extra on the cluster, priced with the rows each path writes: the probe
    // transaction's time less its four round trips, cluster against single.
    const auto satz = [&](const std::vector<double>& a, const std::vector<double>& b) {
      return (bench::Median(b) - 4 * fahrtK) - (bench::Median(a) - 4 * fahrtS);
    };
    const double satzSpeichern = satz(s.satzSpeichern, k.satzSpeichern), satzPaar = satz(s.satzPaar, k.satzPaar);
    std::printf(
        "write set extra on the cluster: device row of 61 columns + journal row %.3f ms, two rack rows of 41 columns "
        "%.3f ms (one-row INSERT of one integer: %.3f ms)\n",
        satzSpeichern, satzPaar, satzK - satzS);
    const auto boden = [&](const char* was, const std::vector<double>& a, const std::vector<double>& b, double fahrten,
                           double saetze, double preis) {
      const double floor = bench::Median(a) + fahrten * (fahrtK - fahrtS) + saetze * preis;
      std::printf(
          "%-20s floor %.2f ms (single %.2f + %.1f round trips x %.3f + %.1f write sets x %.3f), cluster "
          "%.2f ms: %.2f of the floor (target <= 1.15)\n",
          was, floor, bench::Median(a), fahrten, fahrtK - fahrtS, saetze, preis, bench::Median(b),
          bench::Median(b) / floor);
    };
    boden("device save w/ lock", s.speichern, k.speichern, k.fahrtenSpeichern, k.saetzeSpeichern, satzSpeichern);
    boden("line pair store", s.paar, k.paar, k.fahrtenPaar, k.saetzePaar, satzPaar);
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
