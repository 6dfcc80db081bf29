#include "app/foundation/stapel.h"

#include <exception>
#include <utility>

#include "platform/dbx/sqlexpr.h"

namespace stapel {

namespace {
std::function<void()>& Punkt() {
  static std::function<void()> f;
  return f;
}
}  // namespace

void SetSchreibpunkt(std::function<void()> f) { Punkt() = std::move(f); }

void Schreibpunkt() {
  if (Punkt()) Punkt()();
}

void Transaktion::Befehl(const char* sql) {
  TSQLQuery q;
  q.SQLConnection = c_;
  // A plain statement: one round trip, where a prepared one takes two.
  q.SQL->Text = sql;
  q.ExecSQL();
}

Transaktion::~Transaktion() {
  try {
    Verwerfen();
  } catch (const std::exception&) {
    // A lost connection ends the transaction on the server; nothing of the batch was committed.
  }
}

bool Transaktion::Verloren() const {
  if (!offen_ || !c_) return false;
  return c_->LinkLost() || !c_->Handle() || c_->Logins() != sitzung_;
}

bool Transaktion::Oeffnen() {
  const bool verloren = Verloren();
  if (verloren) offen_ = false;
  if (offen_ || !c_ || (!c_->Connected && !c_->LinkLost())) return !verloren;
  try {
    // After a lost link the statement connects again.
    Befehl("START TRANSACTION");
  } catch (const std::exception&) {
    // The server is out of reach: the record's own statement fails and says so.
    if (!c_->LinkLost()) throw;
    return !verloren;
  }
  offen_ = true;
  imStapel_ = 0;
  sitzung_ = c_->Logins();
  return !verloren;
}

bool Transaktion::Geschrieben() {
  Schreibpunkt();
  if (!offen_ || ++imStapel_ < groesse_) return false;
  Abschliessen();
  return true;
}

void Transaktion::BeimAbschluss(std::function<void()> davor, std::function<void()> danach) {
  davor_ = std::move(davor);
  danach_ = std::move(danach);
}

void Transaktion::Abschliessen() {
  if (!offen_) return;
  if (davor_ && c_ && c_->Connected) {
    try {
      davor_();
    } catch (...) {
      try {
        Verwerfen();
      } catch (const std::exception&) {
        // A lost connection ends the transaction on the server; nothing of the batch was committed.
      }
      throw;
    }
  }
  offen_ = false;
  imStapel_ = 0;
  if (!c_ || !c_->Connected) return;
  Befehl("COMMIT");
  if (danach_) danach_();
}

void Transaktion::Verwerfen() {
  if (!offen_) return;
  offen_ = false;
  imStapel_ = 0;
  if (c_ && c_->Connected) Befehl("ROLLBACK");
}

}  // namespace stapel
