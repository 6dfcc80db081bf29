#pragma once
// What the database benchmarks share: the 60-column demo values, a run's own database and
// program folder; the timing helpers come from bench/timing.h.
#include <mysql.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/timing.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/types.h"

namespace bench {

constexpr int kColumns = 60;

// Short values of the kinds an inventory holds: names, addresses, rooms, dates, numbers.
inline String Value(int row, int col) {
  const int k = (row * 31 + col * 17) % 1000;
  switch (col % 8) {
    case 0: return "SW-Etage" + std::to_string(k % 9) + "-" + std::to_string(k);
    case 1: return "10." + std::to_string(k % 256) + "." + std::to_string(row % 256) + "." + std::to_string(col);
    case 2: return "Raum " + std::to_string(k % 7) + "." + std::to_string(k % 40);
    case 3: return std::to_string(1 + k % 28) + ".0" + std::to_string(1 + k % 9) + ".2024";
    case 4: return std::to_string(k * 7);
    case 5: return "Gerät " + std::to_string(k);
    case 6: return k % 3 ? "ja" : "";
    default: return "Patchfeld " + std::to_string(k % 24) + "°" + std::to_string(k % 48);
  }
}

// The processor time the private server (VELORIN_TESTDB_DIR) has taken so far, all its threads, in
// seconds (0 when its process cannot be read): what a side makes the server do beside what its
// floor makes it do.
inline double ServerSeconds() {
  const char* dir = std::getenv("VELORIN_TESTDB_DIR");
  if (!dir) return 0;
  std::ifstream pidDatei(std::filesystem::path(dir) / "mysqld.pid");
  long pid = 0;
  if (!(pidDatei >> pid)) return 0;
  double s = 0;
  std::error_code fehler;
  for (const auto& t : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", fehler)) {
    std::ifstream stat(t.path() / "schedstat");
    unsigned long long ns = 0;
    if (stat >> ns) s += static_cast<double>(ns) * 1e-9;
  }
  return s;
}

inline void Exec(TSQLConnection* c, const String& sql) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.SQL->Text = sql;
  q.ExecSQL();
}

// The device table's columns after its key FELD_ID: "01_Name", "02_F2" ... "60_F60" and "SCHUTZ".
inline std::vector<String> GeraeteSpalten() {
  std::vector<String> s;
  for (int i = 1; i <= kColumns; ++i)
    s.push_back((i < 10 ? "0" : "") + std::to_string(i) + (i == 1 ? "_Name" : "_F" + std::to_string(i)));
  s.push_back("SCHUTZ");
  return s;
}

// Creates the device table `geraete` anew: FELD_ID, then every column of GeraeteSpalten() of the SQL
// type `Typ`; `Schluss` ends the statement (further keys, the closing parenthesis, engine and
// character set).
inline void GeraeteTabelleNeu(TSQLConnection* c, const String& Typ, const String& Schluss) {
  Exec(c, "DROP TABLE IF EXISTS geraete");
  String sql = "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
  for (const String& s : GeraeteSpalten()) sql += ", " + QuoteIdentifier(s) + " " + Typ;
  Exec(c, sql + Schluss);
}

// Opens `conn` as root over the socket, creates the database `db` (latin1) and uses it.
inline void DatenbankAnlegen(TSQLConnection& conn, const String& socket, const String& db) {
  conn.LoginPrompt = false;
  conn.Params->Values["HostName"] = socket;
  conn.Params->Values["User_Name"] = "root";
  conn.Open();
  Exec(&conn, "CREATE DATABASE " + QuoteIdentifier(db) + " CHARACTER SET latin1");
  Exec(&conn, "USE " + QuoteIdentifier(db));
}

// Fills the table "wide" of the current database of `conn` with `rows` rows of kColumns TEXT
// columns of demo values.
inline void BreiteTabelleFuellen(TSQLConnection& conn, int rows) {
  String create = "CREATE TABLE wide (";
  for (int c = 0; c < kColumns; ++c) create += (c ? ", c" : "c") + std::to_string(c) + " TEXT";
  Exec(&conn, create + ")");
  for (int r0 = 0; r0 < rows; r0 += 500) {
    String insert = "INSERT INTO wide VALUES ";
    for (int r = r0; r < std::min(rows, r0 + 500); ++r) {
      insert += r == r0 ? "(" : ", (";
      for (int c = 0; c < kColumns; ++c) insert += (c ? ", " : "") + EscapeLiteral(&conn, Value(r, c));
      insert += ")";
    }
    Exec(&conn, insert);
  }
}

// DatenbankAnlegen, then BreiteTabelleFuellen.
inline void BreiteTabelleAnlegen(TSQLConnection& conn, const String& socket, const String& db, int rows) {
  DatenbankAnlegen(conn, socket, db);
  BreiteTabelleFuellen(conn, rows);
}

// The command line of a database benchmark: [rows] [repeats] (default 100,000 and 5) and the
// private server's socket from VELORIN_TESTDB_DIR. Without that variable it says how to start the
// server and Ok is false.
struct Aufruf {
  bool Ok = false;
  int Rows = 100000;
  int Repeats = 5;
  String Socket;
};

inline Aufruf Lesen(int argc, char** argv) {
  Aufruf a;
  const char* dir = std::getenv("VELORIN_TESTDB_DIR");
  if (!dir) {
    std::fprintf(stderr,
                 "VELORIN_TESTDB_DIR is not set: run `tools/testdb start build/benchdb` and set it to build/benchdb\n");
    return a;
  }
  if (argc > 1) a.Rows = std::atoi(argv[1]);
  if (argc > 2) a.Repeats = std::atoi(argv[2]);
  a.Socket = String(dir) + "/mysqld.sock";
  a.Ok = true;
  return a;
}

// A run's own tenant on the private server: the database `name`_<pid> (latin1), created as root
// and in use on Root(), and a program folder of that name in the temporary folder whose
// "Kunde/kunde_db_editor.ini" names the database. Both go again when it ends.
class Mandant {
 public:
  Mandant(const Aufruf& aufruf, const String& name)
      : db_(name + "_" + std::to_string(getpid())), prog_(std::filesystem::temp_directory_path() / db_) {
    std::filesystem::create_directories(prog_ / "Kunde");
    std::ofstream(prog_ / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
        << "[Datenbank]\r\nDatabase=" << aufruf.Socket << "\r\nBankname=" << db_ << "\r\nBenutzer=root\r\n";
    DatenbankAnlegen(root_, aufruf.Socket, db_);
  }
  Mandant(const Mandant&) = delete;
  Mandant& operator=(const Mandant&) = delete;
  ~Mandant() {
    try {
      Exec(&root_, "DROP DATABASE " + QuoteIdentifier(db_));
    } catch (const Exception& e) {
      std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    }
    std::error_code ignoriert;
    std::filesystem::remove_all(prog_, ignoriert);
  }

  TSQLConnection& Root() { return root_; }
  const String& Datenbank() const { return db_; }
  // The program folder with a closing "/".
  String Programm() const { return prog_.string() + "/"; }

 private:
  String db_;
  std::filesystem::path prog_;
  TSQLConnection root_;
};

// The bare client as root on database `db` over the socket, in latin1 as the program's connection.
inline MYSQL* BareClient(const String& socket, const String& db) {
  MYSQL* bare = mysql_init(nullptr);
  mysql_options(bare, MYSQL_SET_CHARSET_NAME, "latin1");
  if (!mysql_real_connect(bare, nullptr, "root", "", db.c_str(), 0, socket.c_str(), 0)) {
    const String fehler = mysql_error(bare);
    mysql_close(bare);
    throw EDatabaseError(fehler);
  }
  return bare;
}

// The bare client's statement; a result, if any, is read and dropped.
inline void BareExec(MYSQL* m, const String& sql) {
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(m));
  if (MYSQL_RES* r = mysql_store_result(m)) mysql_free_result(r);
}

// A value as the bare client's quoted and escaped literal.
inline String BareLiteral(MYSQL* m, const String& v) {
  std::string out(v.size() * 2 + 1, '\0');
  out.resize(mysql_real_escape_string(m, out.data(), v.data(), v.size()));
  return "'" + out + "'";
}

// The bare client: store the result, then per row "|" + every column but the first + "|" each,
// kept in a vector as a list grid keeps its rows. Returns the bytes of the rows.
inline size_t ReadBare(MYSQL* m, const String& sql, std::vector<std::string>& rows) {
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(m));
  MYSQL_RES* r = mysql_store_result(m);
  if (!r) throw EDatabaseError(mysql_error(m));
  const unsigned n = mysql_num_fields(r);
  rows.assign(mysql_num_rows(r) + 1, std::string());
  size_t bytes = 0, i = 1;
  while (MYSQL_ROW row = mysql_fetch_row(r)) {
    const unsigned long* len = mysql_fetch_lengths(r);
    std::string& s = rows[i++];
    s.reserve(n * 16);
    s += '|';
    for (unsigned c = 1; c < n; ++c) {
      if (row[c]) s.append(row[c], len[c]);
      s += '|';
    }
    bytes += s.size();
  }
  mysql_free_result(r);
  return bytes;
}

// The server's count of statements received so far (of every connection).
inline long Fragen(TSQLConnection* c) {
  TSQLQuery q;
  q.SQLConnection = c;
  q.SQL->Text = "SHOW GLOBAL STATUS LIKE 'Questions'";
  q.Open();
  return std::atol(String(q.Fields[1]->AsString).c_str());
}

// What a floor sent to the server: statements, rows it wrote, bytes of its statements. Every
// benchmark prints its floor's work beside its own, so that a ratio says against what it stands.
struct Arbeit {
  long Anweisungen = 0;
  long Neu = 0;
  long Geaendert = 0;
  long Geloescht = 0;
  size_t Bytes = 0;
  long Zeilen = 0;     // rows read
  size_t Gelesen = 0;  // bytes of the rows read
};

inline void Zeigen(const char* wer, const Arbeit& a, int saetze) {
  std::printf("%s: %ld statements (%.3f per record), rows inserted %ld, updated %ld, deleted %ld, %zu bytes of SQL",
              wer, a.Anweisungen, saetze ? static_cast<double>(a.Anweisungen) / saetze : 0.0, a.Neu, a.Geaendert,
              a.Geloescht, a.Bytes);
  if (a.Zeilen) std::printf(", %ld rows read (%zu bytes)", a.Zeilen, a.Gelesen);
  std::printf("\n");
}

// The bare client's statement counted into the floor's work `a`.
inline void BareExec(MYSQL* m, const String& sql, Arbeit& a) {
  BareExec(m, sql);
  ++a.Anweisungen;
  a.Bytes += sql.size();
}

// The bare client's read (as ReadBare) counted into the floor's work `a`: the statement, its rows
// and their bytes.
inline size_t ReadBare(MYSQL* m, const String& sql, std::vector<std::string>& rows, Arbeit& a) {
  const size_t bytes = ReadBare(m, sql, rows);
  ++a.Anweisungen;
  a.Bytes += sql.size();
  a.Zeilen += static_cast<long>(rows.size()) - 1;
  a.Gelesen += bytes;
  return bytes;
}

// The floor of a bulk write of named records with the bare client, per transaction of `stapel`
// records: one "SELECT FELD_ID, <name> ... WHERE <name> IN (...) FOR UPDATE" tells which exist, one
// multi-row INSERT writes the new ones and, with `aendern`, overwrites the existing ones in the
// same statement (ON DUPLICATE KEY UPDATE over FELD_ID); without it existing records are left.
// `zeilen` holds each record's values in the order of `spalten`, the name first. `dazu` (when given)
// gives a statement sent in each batch's transaction before its COMMIT for the records [anfang,
// ende) (the journal rows the program writes with the batch); "" sends none.
using Dazu = std::function<String(size_t anfang, size_t ende)>;
// vorher / nachher: called with each batch's range before its transaction starts and after it
// committed (the files a bulk write writes around each batch: a journal file, a hand-over file).
using Stapelschritt = std::function<void(size_t anfang, size_t ende)>;
inline Arbeit StapelSchreiben(MYSQL* m, const String& tabelle, const std::vector<String>& spalten,
                              const std::vector<std::vector<String>>& zeilen, bool aendern, size_t stapel = 500,
                              const Dazu& dazu = {}, const Stapelschritt& nachher = {}) {
  Arbeit a;
  auto senden = [&](const String& sql) {
    BareExec(m, sql);
    ++a.Anweisungen;
    a.Bytes += sql.size();
  };
  String liste = "`FELD_ID`", setzen;
  for (size_t k = 0; k < spalten.size(); ++k) {
    liste += ", " + QuoteIdentifier(spalten[k]);
    setzen += (k ? ", " : "") + QuoteIdentifier(spalten[k]) + " = VALUES(" + QuoteIdentifier(spalten[k]) + ")";
  }
  const String name = QuoteIdentifier(spalten.at(0));
  std::unordered_map<std::string, std::string> da;
  for (size_t anfang = 0; anfang < zeilen.size(); anfang += stapel) {
    const size_t ende = std::min(zeilen.size(), anfang + stapel);
    senden("START TRANSACTION");
    String sql = "SELECT `FELD_ID`, " + name + " FROM " + QuoteIdentifier(tabelle) + " WHERE " + name + " IN (";
    for (size_t r = anfang; r < ende; ++r) sql += (r > anfang ? ", " : "") + BareLiteral(m, zeilen[r][0]);
    sql += ") FOR UPDATE";
    if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(m));
    ++a.Anweisungen;
    a.Bytes += sql.size();
    da.clear();
    if (MYSQL_RES* res = mysql_store_result(m)) {
      while (MYSQL_ROW row = mysql_fetch_row(res))
        if (row[0] && row[1]) da.emplace(row[1], row[0]);
      mysql_free_result(res);
    }
    String ins = "INSERT INTO " + QuoteIdentifier(tabelle) + " (" + liste + ") VALUES ";
    size_t n = 0;
    for (size_t r = anfang; r < ende; ++r) {
      const auto gefunden = da.find(zeilen[r][0]);
      if (gefunden != da.end() && !aendern) continue;
      (gefunden == da.end() ? a.Neu : a.Geaendert) += 1;
      ins += n++ ? ", (" : "(";
      ins += gefunden == da.end() ? String("NULL") : String(gefunden->second);
      for (const String& v : zeilen[r]) ins += ", " + BareLiteral(m, v);
      ins += ")";
    }
    if (n) senden(aendern ? ins + " ON DUPLICATE KEY UPDATE " + setzen : ins);
    if (const String extra = dazu ? dazu(anfang, ende) : String(); !extra.empty()) senden(extra);
    senden("COMMIT");
    if (nachher) nachher(anfang, ende);
  }
  return a;
}

// The journal rows a bulk write sends with a batch, as one statement of the bare client: per
// record [anfang, ende) of `namen` one row into `berichte` for each text `texte` gives its name.
inline Dazu Journalzeilen(MYSQL* m, const std::vector<String>& namen,
                          std::function<std::vector<String>(const String& name)> texte, const String& zeit,
                          const String& computer, const String& benutzer, const String& version) {
  return [=](size_t anfang, size_t ende) {
    const String vorne =
        "(" + BareLiteral(m, zeit) + ", " + BareLiteral(m, computer) + ", " + BareLiteral(m, benutzer) + ", ";
    const String hinten = ", " + BareLiteral(m, version) + ")";
    String sql =
        "INSERT INTO berichte (`01_Datum_Zeit`, `02_Computer`, `03_Benutzer`, `04_Text`, `05_Version`) VALUES ";
    bool erste = true;
    for (size_t r = anfang; r < ende; ++r)
      for (const String& t : texte(namen[r])) {
        sql += (erste ? "" : ", ") + vorne + BareLiteral(m, t) + hinten;
        erste = false;
      }
    return sql;
  };
}

// The floor of a bulk delete of named records that only a free lock allows, per transaction of
// `stapel` names: one "SELECT FELD_ID ... IN (...) AND <lock> = '' FOR UPDATE" and one
// "DELETE ... WHERE FELD_ID IN (...)" of the rows it found; `dazu` as for StapelSchreiben.
// vorher / nachher as for StapelSchreiben.
inline Arbeit StapelLoeschen(MYSQL* m, const String& tabelle, const String& namensspalte, const String& sperre,
                             const std::vector<String>& namen, size_t stapel = 500, const Dazu& dazu = {},
                             const Stapelschritt& vorher = {}, const Stapelschritt& nachher = {}) {
  Arbeit a;
  const String name = QuoteIdentifier(namensspalte);
  for (size_t anfang = 0; anfang < namen.size(); anfang += stapel) {
    const size_t ende = std::min(namen.size(), anfang + stapel);
    if (vorher) vorher(anfang, ende);
    BareExec(m, "START TRANSACTION");
    String sql = "SELECT `FELD_ID` FROM " + QuoteIdentifier(tabelle) + " WHERE " + name + " IN (";
    for (size_t r = anfang; r < ende; ++r) sql += (r > anfang ? ", " : "") + BareLiteral(m, namen[r]);
    sql += ") AND COALESCE(" + QuoteIdentifier(sperre) + ", '') = '' FOR UPDATE";
    if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(m));
    a.Bytes += sql.size();
    String ids;
    if (MYSQL_RES* res = mysql_store_result(m)) {
      while (MYSQL_ROW row = mysql_fetch_row(res))
        if (row[0]) ids += (ids.empty() ? "" : ", ") + String(row[0]);
      a.Geloescht += static_cast<long>(mysql_num_rows(res));
      mysql_free_result(res);
    }
    a.Anweisungen += 3;
    if (!ids.empty()) {
      const String del = "DELETE FROM " + QuoteIdentifier(tabelle) + " WHERE `FELD_ID` IN (" + ids + ")";
      BareExec(m, del);
      a.Bytes += del.size();
      ++a.Anweisungen;
    }
    if (const String extra = dazu ? dazu(anfang, ende) : String(); !extra.empty()) {
      BareExec(m, extra);
      a.Bytes += extra.size();
      ++a.Anweisungen;
    }
    BareExec(m, "COMMIT");
    if (nachher) nachher(anfang, ende);
  }
  return a;
}

// The statements the server received while `f` ran whose text is LIKE `muster` (the server's
// general log into its table for that time), so that a floor can send what the program sent.
template <class F>
std::vector<String> Protokoll(MYSQL* m, const String& muster, F f) {
  BareExec(m, "SET GLOBAL log_output = 'TABLE'");
  BareExec(m, "TRUNCATE TABLE mysql.general_log");
  BareExec(m, "SET GLOBAL general_log = 1");
  f();
  BareExec(m, "SET GLOBAL general_log = 0");
  std::vector<std::string> zeilen;
  ReadBare(m,
           "SELECT 0, CONVERT(argument USING latin1) FROM mysql.general_log WHERE command_type IN ('Query', 'Execute') "
           "AND argument LIKE " +
               BareLiteral(m, muster) + " ORDER BY event_time",
           zeilen);
  BareExec(m, "TRUNCATE TABLE mysql.general_log");
  std::vector<String> s;
  for (size_t i = 1; i < zeilen.size(); ++i) s.push_back(zeilen[i].substr(1, zeilen[i].size() - 2));
  return s;
}

}  // namespace bench
