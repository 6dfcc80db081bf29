/*
 * Turns values into quoted SQL literals at the end of a statement. A table lookup per byte decides
 * whether the value is copied straight in or goes through the client library's escaping.
 */
#include "app/foundation/literale.h"

#include <mysql.h>

#include <array>

#include "app/foundation/programwindow.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"

bool SqlBesonders(std::string_view v) {
  static const auto tafel = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {'\0', '\n', '\r', '\x1A', '\\', '\'', '"'}) t[c] = true;
    return t;
  }();
  for (const char c : v)
    if (tafel[static_cast<unsigned char>(c)]) return true;
  return false;
}

Literale::Literale() : c_(Program() ? Program()->frm1_sqlConnect1 : nullptr) {}

void Literale::Anhaengen(String& out, std::string_view v) const {
  st_mysql* m = c_ && !c_->LinkLost() ? c_->Handle() : nullptr;
  if (!m) throw Exception("Keine Datenbankverbindung");
  if (!SqlBesonders(v)) {
    out.append(1, '\'').append(v).append(1, '\'');
    return;
  }
  // Escaping at most doubles the value; two more bytes hold the opening quote and the library's
  // closing NUL. For a'b that reserves 8 bytes, later cut to the length really written.
  const size_t von = out.size();
  out.resize(von + 2 * v.size() + 2);
  out[von] = '\'';
  const unsigned long n = mysql_real_escape_string(m, out.data() + von + 1, v.data(), v.size());
  out.resize(von + 1 + n);
  out += '\'';
}
