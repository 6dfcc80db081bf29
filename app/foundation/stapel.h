#pragma once
// Bulk writes of the main connection (imports, moves, hand-overs, range functions) in batches: the
// records of a batch are committed together, so that a crash or a lost connection leaves whole
// batches only and a rerun finds every record either written or not at all.
#include <functional>

class TSQLConnection;

namespace stapel {

// Records per transaction.
constexpr int kGroesse = 500;

// One bulk write. Oeffnen() before a record's statements starts the batch's transaction when none
// is open; Geschrieben() after them counts the record and commits the batch when it is full (true
// then, so that what follows a commit, such as journal lines, can follow it).
// Abschliessen() commits what is open (at the end, and before the user is asked anything, so that
// no row stays locked while a question waits). The destructor rolls back a batch still open: an
// exception leaves the committed batches only.
// A lost link takes the open batch with it: the server rolls it back, and the connection connects
// again for the next statement, in a session of its own. Verloren() tells so; Oeffnen() then begins
// a new batch and answers false (the records the lost one took are not stored), so that no record
// after the loss is written outside a batch. A bulk write that counts its records asks Verloren()
// before it commits: Abschliessen() on a lost batch commits nothing of it.
class Transaktion {
 public:
  explicit Transaktion(TSQLConnection* c, int groesse = kGroesse) : c_(c), groesse_(groesse > 0 ? groesse : 1) {}
  ~Transaktion();
  Transaktion(const Transaktion&) = delete;
  Transaktion& operator=(const Transaktion&) = delete;

  bool Oeffnen();
  bool Geschrieben();
  void Abschliessen();
  // Whether the open batch's session is gone (the link was lost since the batch began).
  bool Verloren() const;
  // Rolls back the open batch (a write of it failed and the whole run stops).
  void Verwerfen();
  // What the commit of every batch brings with it: `davor` runs in the open transaction just before
  // the COMMIT (a batch's journal rows, so that a batch never committed leaves none), `danach` once
  // the COMMIT went through (the journal's file lines). When `davor` throws, the batch is rolled
  // back and the exception passes on; a failed COMMIT skips `danach`. Empty = nothing.
  void BeimAbschluss(std::function<void()> davor, std::function<void()> danach);
  bool Offen() const { return offen_; }
  // The records the batch takes before Geschrieben() commits it.
  int Frei() const { return offen_ ? groesse_ - imStapel_ : groesse_; }

 private:
  void Befehl(const char* sql);
  TSQLConnection* c_;
  std::function<void()> davor_, danach_;
  int groesse_;
  int imStapel_ = 0;
  bool offen_ = false;
  unsigned long sitzung_ = 0;  // the connection's login of the open batch (TSQLConnection::Logins)
};

// Test seam: called after every record a bulk write has written, before its batch may be
// committed. Empty = nothing.
void SetSchreibpunkt(std::function<void()> f);
void Schreibpunkt();

}  // namespace stapel
