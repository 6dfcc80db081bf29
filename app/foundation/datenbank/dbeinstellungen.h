#pragma once
// The connection settings of the program window as the connect handlers log them before they
// connect: seven lines in Arial 8 (driver, database, host, compress, login, user, identifier quote),
// the last followed by two empty lines. The password is never written.
#include <iterator>

#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"

inline void DBEinstellungenZeigen(TObject* Log) {
  ProgramWindow* f = Program();
  auto janein = [](bool b) { return String(b ? "-1" : "0"); };
  const struct {
    String text;
    TColor farbe;
  } zeilen[] = {
      {"\tDatenbank  \t: " + f->zDBTreiber, clBlue},
      {"\tDatabase   \t: " + f->zDBName, clBlue},
      {"\tHost Adr.  \t: " + f->zDBHost, clRed},
      {"\tCompress   \t: " + janein(f->oDBCompress), clGray},
      {"\tLogin auto.\t: " + janein(f->oDBLoginManu), clGray},
      {"\tBenutzer   \t: " + f->zDBBenutzer, clGreen},
      {"\tKomma      \t: " + f->zHochkomma, clMaroon},
  };
  const int letzte = static_cast<int>(std::size(zeilen)) - 1;
  for (int i = 0; i <= letzte; ++i) TextRTF(i == letzte ? 2 : 0, zeilen[i].farbe, 8, "Arial", -1, Log, zeilen[i].text);
}
