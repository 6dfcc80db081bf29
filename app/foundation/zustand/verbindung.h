#pragma once
// Program state: the database connection. The one connection to the current tenant database with
// the query every statement of the database layer runs on, the second connection to the server's
// database "mysql", and the settings they are opened with (kunde_db_editor.ini).
#include <vector>

#include "platform/vcl/core/types.h"

class TSQLConnection;
class TSQLQuery;

struct ConnectionState {
  TSQLConnection* frm1_sqlConnect1 = nullptr;  // the current tenant database
  TSQLQuery* frm1_sqlQuery1 = nullptr;         // every statement of the database layer runs here
  TSQLConnection* frm1_sqlConnect2 = nullptr;  // the server's database "mysql"
  TSQLQuery* frm1_sqlQuery2 = nullptr;
  String zDBTreiber, zDBHost, zDBName, zDBBenutzer, zDBPasswort;  // password unscrambled
  bool oDBCompress = false, oDBLoginManu = false, oDBEncrypted = false;
  // Time-outs of the connections in seconds (connect, reads, writes): a frozen server costs at
  // most this long per statement.
  int iDBZeitVerbinden = 10, iDBZeitLesen = 30, iDBZeitSchreiben = 30;
  String zMandant;
  String zHochkomma;          // identifier quote for table and column names
  String zImportTrenn = "|";  // default separator of DB_TabelleLesen
  String zSonderAscii, zSQLBefehle;
  bool oCatchError = true;   // database error boxes suppressed, errors only in the status log
  bool oKeineTexte = false;  // no detailed trace lines of the database layer
  int iDBSymbol = 73;        // "not connected" symbol; "connected" is the next index
  int iBalkenSchritt = 1;    // progress step of long loops
  // The column list DB_RecordFunktion read last, kept while oSpaltenCache is on: the key
  // (database + "." + table) and its column names as a pipe record. Cleared on connect, on
  // disconnect and after a statement that changes tables (ALTER, CREATE, DROP, RENAME).
  bool oSpaltenCache = false;
  String zLetzteTabelle, zLetzteFelder;
  // The name-keyed tables of the connected database that lack their unique name key, read at the
  // connect (namensschluessel.h): a new record of such a table is checked for its name first.
  std::vector<String> zOhneNamensschluessel;
};
