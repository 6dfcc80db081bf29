#pragma once
// The unique keys on the names of the name-keyed tables (`geraete`, `schraenke`, `ak_komponenten`,
// `auswahltexte`, `geraetetypen`, `geraetestatus`, `adressen`): only where a table carries its key
// `name` do two workstations that store one new name make one row. A tenant made by an older
// release has none. The connect reads which keys the database lacks; the program offers to add
// them, lists the names held more than once where a key cannot be added, and new records of a
// table without its key are checked for their name before they are inserted.
#include <vector>

#include "platform/vcl/core/types.h"

class TSQLConnection;

namespace namensschluessel {

struct Schluessel {
  const char* Tabelle;
  std::vector<String> Spalten;  // the name columns in key order
};
// The name keys of the tenant tables, as the schema creates them.
const std::vector<Schluessel>& Alle();
// The key of a table, or nullptr when the table is not name-keyed (any letter case).
const Schluessel* Von(const String& tabelle);
// The statement that adds the key of `s` ("ALTER TABLE ... ADD UNIQUE KEY IF NOT EXISTS `name` ...").
String SqlHinzufuegen(const Schluessel& s);

// The tables of the database `datenbank` that exist without a unique key over exactly their name
// columns; one read of information_schema.
std::vector<String> Fehlende(TSQLConnection* c, const String& datenbank);
// True when the connected database's table lacks its name key (as read at the connect).
bool Fehlt(const String& tabelle);

// After the login, for the connected database: a user with the administrator right whose database
// account may alter the tables is asked to add the missing keys now; for every key still missing,
// the names held more than once are listed, once per database and table in a program run.
void Anbieten();

}  // namespace namensschluessel
