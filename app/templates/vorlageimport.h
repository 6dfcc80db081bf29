#pragma once
// The database side of the template window's imports: the device table's column names, the
// look-up of many device names at once (the server compares them), and the write of one device
// as one statement: an INSERT of the whole record, or an UPDATE of the given columns that only
// takes place while the device's lock text `SCHUTZ` is empty. Values are always bound.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/types.h"

namespace vorlage {

// A device of the table as the look-up found it.
struct Bestand {
  bool Da = false;
  long long Id = 0;  // FELD_ID; 0 for a device written by this run
  String Schutz;
};

// "\" as the program's record write stores it (the character 166).
String Speicherform(const String& Wert);

// The data column names of the table (without FELD_ID), in table order; false with the reason
// when they cannot be read.
bool Spaltennamen(const String& Tabelle, std::vector<String>& Spalten, String& Fehler);

// The look-ups of one import run. The first look-up of the run's names leaves them in the session's
// temporary table and notes the highest FELD_ID before it read the table (`BisId`); a locking
// look-up of a batch then reads only rows it has to, by key, instead of the whole table (the name
// often has no index the server can look up by: the tenant schema's unique key over a TEXT name is
// a hash key): the rows above `BisId` (what was inserted since, matched against every name of the
// run, so that later batches learn of them too) and the rows the look-ups found for the batch's
// names, each by its FELD_ID and still under its name. A row of a lower FELD_ID renamed to one of
// the names since the first look-up is not seen (the unique key refuses its insert then).
struct Suchlauf {
  bool Tabelle = false;  // the names are in the session's temporary table
  long long BisId = 0;   // rows up to this FELD_ID have been looked at for every name of the run
};
// Drops the run's temporary table.
void SuchlaufBeenden(Suchlauf& Lauf);

// Looks up every name (as given and in its stored form) in batches; a name of the result maps to
// the first device (lowest FELD_ID) the server finds equal to it. False with the reason on a
// failure of the database.
// With `Sperren` the rows found are read FOR UPDATE in blocks (never through a temporary table):
// inside the caller's transaction they stay locked, and no other session inserts one of the names,
// until it ends. With `Lauf` the first look-up keeps the names for the run and locking look-ups read
// only the rows they have to (see Suchlauf); a name whose row is gone or renamed leaves `Ergebnis`.
bool NamenSuchen(const String& Tabelle, const std::vector<String>& Namen, std::map<String, Bestand>& Ergebnis,
                 String& Fehler, bool Sperren = false, Suchlauf* Lauf = nullptr);
// The look-up result of one name: its own entry, else the one of its stored form.
Bestand Finden(const std::map<String, Bestand>& Ergebnis, const String& Name);

// The statements of one import run, prepared once on the program's connection and executed per
// device (each device stays one statement of its own). Gone with the object, or when the
// connection changes.
class Anweisungen {
 public:
  Anweisungen();
  ~Anweisungen();
  Anweisungen(const Anweisungen&) = delete;
  Anweisungen& operator=(const Anweisungen&) = delete;
  // Runs `sql` with the values; the affected rows, for an UPDATE the rows it matched (changed or
  // not). Raises Exception with the server's message.
  int Ausfuehren(const String& sql, const TParamValues& Werte);

 private:
  struct Daten;
  std::unique_ptr<Daten> d;
};

// Inserts new devices (values as for GeraetSchreiben) by multi-row INSERTs of bound values inside
// the caller's transaction, a statement of at most about `Bytes` of values; a column a device gives
// no value takes its default. False with the server's message when a statement failed (none of the
// devices is written then); nothing goes into the status log.
bool GeraeteEinfuegen(const String& Tabelle, const std::vector<String>& Spalten,
                      const std::vector<const std::vector<std::pair<int, String>>*>& Geraete, String& Fehler,
                      size_t Bytes = 4 << 20);

enum class Schreiben { Neu, Geaendert, Geschuetzt, Fehler };
// Writes one device. Without a device in `b`: one INSERT of the values (field number, value; field
// n goes into column n). With one: one UPDATE of those columns by its key (or by name for a device
// this run created) on condition that `SCHUTZ` is empty; when that finds no row, the lock text is
// read for the report. `Schutz` gets the lock text, `Fehler` the server's message. With
// `Vorbereitet` the INSERT and UPDATE run as statements prepared once for the run. With `NeueId` a
// new device's FELD_ID is read back into it (0 when unknown), so that a later row of the same name
// updates it by its key.
Schreiben GeraetSchreiben(const String& Tabelle, const std::vector<String>& Spalten, const Bestand& b,
                          const String& Name, const std::vector<std::pair<int, String>>& Werte, String& Schutz,
                          String& Fehler, Anweisungen* Vorbereitet = nullptr, long long* NeueId = nullptr);

}  // namespace vorlage
