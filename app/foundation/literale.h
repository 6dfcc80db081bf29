#pragma once
// Values as quoted SQL string literals, appended in place to a statement being built: the bulk
// writes put thousands of values into one statement, and a value without a character the escaping
// changes (nearly all of them) goes in as it is, without a copy of its own.
#include <string_view>

#include "platform/vcl/core/types.h"

class TSQLConnection;

// Whether v holds a character that escaping for the server changes: NUL, LF, CR, Ctrl-Z,
// backslash and the quotes.
bool SqlBesonders(std::string_view v);

// Appends values as quoted literals, escaped as the connection escapes them. A value without a
// character the escaping changes goes in as it is, whatever the character set and the quoting mode
// (the escaping copies every other byte unchanged); the others are escaped in place. Without an
// open connection (also once its link was lost) Anhaengen raises an Exception.
class Literale {
 public:
  // The program's main connection (frm1_sqlConnect1 of the program window).
  Literale();
  explicit Literale(TSQLConnection* c) : c_(c) {}
  void Anhaengen(String& out, std::string_view v) const;

 private:
  TSQLConnection* c_;
};
