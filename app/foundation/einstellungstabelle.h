#pragma once
// The keys of a settings file that a window or dialog keeps, as one table: each row names the
// section, the key, the field of the state struct O that holds the value and its default. Reading
// and writing go through the same rows, so a key is never read under one name and written under
// another. Keys with rules of their own (bounds clamped to the screen, values checked against a
// list) are handled in code after the table.
#include <vector>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"

namespace einstellung {

enum class Art { Bool, Int, Text, BoolAlsInt };

template <class O>
struct Zeile {
  const char* sektion;
  const char* schluessel;
  Art art;
  bool O::*b = nullptr;
  int O::*i = nullptr;
  String O::*z = nullptr;
  int iStandard = 0;
  const char* zStandard = "";
  bool schreiben = true;        // false: only read (written by others or never)
  bool& (*teil)(O&) = nullptr;  // a yes/no key held in a field of a member struct (BT)

  // The yes/no field of a Bool row in o.
  bool& Ja(O& o) const { return b ? o.*b : teil(o); }
  bool Ja(const O& o) const { return b ? o.*b : teil(const_cast<O&>(o)); }
};

template <class O, auto Teil, auto Feld>
bool& Teilfeld(O& o) {
  return (o.*Teil).*Feld;
}

// A yes/no key.
template <class O>
Zeile<O> B(const char* s, const char* k, bool O::*f, bool d, bool w = true) {
  return {s, k, Art::Bool, f, nullptr, nullptr, d ? 1 : 0, "", w};
}
// A yes/no key held in field Feld of the member struct Teil of O (a list's look, say):
// BT<Form, &Form::oStil, &kit::Gitterstil::RahmenS>("Liste", "RahmenS", true).
template <class O, auto Teil, auto Feld>
Zeile<O> BT(const char* s, const char* k, bool d, bool w = true) {
  return {s, k, Art::Bool, nullptr, nullptr, nullptr, d ? 1 : 0, "", w, &Teilfeld<O, Teil, Feld>};
}
// A number.
template <class O>
Zeile<O> I(const char* s, const char* k, int O::*f, int d, bool w = true) {
  return {s, k, Art::Int, nullptr, f, nullptr, d, "", w};
}
// A yes/no key held as the integer 1 or 0.
template <class O>
Zeile<O> BI(const char* s, const char* k, int O::*f, bool d, bool w = true) {
  return {s, k, Art::BoolAlsInt, nullptr, f, nullptr, d ? 1 : 0, "", w};
}
// A text.
template <class O>
Zeile<O> Z(const char* s, const char* k, String O::*f, const char* d, bool w = true) {
  return {s, k, Art::Text, nullptr, nullptr, f, 0, d, w};
}

// Every row's value from the file into its field; a missing key gives the row's default.
template <class O>
void Lesen(const TIniFile& ini, O& ziel, const std::vector<Zeile<O>>& zeilen) {
  for (const Zeile<O>& e : zeilen) {
    switch (e.art) {
      case Art::Bool: e.Ja(ziel) = ini.ReadBool(e.sektion, e.schluessel, e.iStandard != 0); break;
      case Art::Int: ziel.*e.i = ini.ReadInteger(e.sektion, e.schluessel, e.iStandard); break;
      case Art::BoolAlsInt: ziel.*e.i = ini.ReadBool(e.sektion, e.schluessel, e.iStandard != 0) ? 1 : 0; break;
      case Art::Text: ziel.*e.z = ini.ReadString(e.sektion, e.schluessel, e.zStandard); break;
    }
  }
}

// Every written row's field into the file (rows marked only-read are left out).
template <class O>
void Schreiben(TIniFile& ini, const O& quelle, const std::vector<Zeile<O>>& zeilen) {
  for (const Zeile<O>& e : zeilen) {
    if (!e.schreiben) continue;
    switch (e.art) {
      case Art::Bool: ini.WriteBool(e.sektion, e.schluessel, e.Ja(quelle)); break;
      case Art::Int: ini.WriteInteger(e.sektion, e.schluessel, quelle.*e.i); break;
      case Art::BoolAlsInt: ini.WriteBool(e.sektion, e.schluessel, quelle.*e.i != 0); break;
      case Art::Text: ini.WriteString(e.sektion, e.schluessel, quelle.*e.z); break;
    }
  }
}

// The row of a section and key (case-insensitive), nullptr when the table has none.
template <class O>
const Zeile<O>* Suchen(const std::vector<Zeile<O>>& zeilen, const String& Sektion, const String& Schluessel) {
  for (const Zeile<O>& e : zeilen)
    if (SameText(e.sektion, Sektion) && SameText(e.schluessel, Schluessel)) return &e;
  return nullptr;
}

}  // namespace einstellung
