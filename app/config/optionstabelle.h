#pragma once
// A program's numbered options as one table over its main window's state F: each row names the
// option number, the field that holds the setting and how the value travels (yes/no, integer,
// text, or one field of a pipe record), with the default an entered text takes when it cannot be
// read as the type. The current value and the entry of a value go through the same rows, so an
// option is never shown from one field and stored into another. Options with rules of their own
// (a value that is never shown, a side effect of an entry) are handled in code around the table.
#include <vector>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace optionen {

enum class Art { Ja, Zahl, Text, Teil };

template <class F>
struct Zeile {
  int nummer;
  Art art;
  bool F::*ja = nullptr;
  int F::*zahl = nullptr;
  String F::*text = nullptr;
  int standard = 0;  // yes/no (1 = yes) or integer for an entered text that cannot be read
  int feld = 0;      // the field of the pipe record (Teil)

  // A yes/no setting: an entered number is yes unless 0, "True" and "False" in any case are yes
  // and no, any other text gives Standard.
  static Zeile Ja(int n, bool F::*f, bool Standard) { return {n, Art::Ja, f, nullptr, nullptr, Standard ? 1 : 0}; }
  // An integer setting: an entered text that is no number gives Standard.
  static Zeile Zahl(int n, int F::*f, int Standard) { return {n, Art::Zahl, nullptr, f, nullptr, Standard}; }
  // A text setting, taken as it is.
  static Zeile Text(int n, String F::*f) { return {n, Art::Text, nullptr, nullptr, f}; }
  // Field Feld of the pipe record f: shown trimmed, entered into that field alone.
  static Zeile Teil(int n, String F::*f, int Feld) { return {n, Art::Teil, nullptr, nullptr, f, 0, Feld}; }
};

// The row of option Nummer, nullptr when the table has none.
template <class F>
const Zeile<F>* Suchen(const std::vector<Zeile<F>>& Tabelle, int Nummer) {
  for (const Zeile<F>& z : Tabelle)
    if (z.nummer == Nummer) return &z;
  return nullptr;
}

// A yes/no value from its text (see Zeile::Ja).
inline bool AlsJa(const String& Wert, bool Standard) {
  const String w = Trim(Wert);
  int n = 0;
  if (TryStrToInt(w, n)) return n != 0;
  if (SameText(w, "True")) return true;
  if (SameText(w, "False")) return false;
  return Standard;
}

// The current value of option Nummer as text: yes/no "-1"/"0", integers in decimal, texts as they
// are, a record's field trimmed; "" for a number without a row.
template <class F>
String Wert(const std::vector<Zeile<F>>& Tabelle, const F& Zustand, int Nummer) {
  const Zeile<F>* z = Suchen(Tabelle, Nummer);
  if (!z) return String();
  switch (z->art) {
    case Art::Ja: return Zustand.*z->ja ? "-1" : "0";
    case Art::Zahl: return IntToStr(Zustand.*z->zahl);
    case Art::Text: return Zustand.*z->text;
    case Art::Teil: return DateiPipe(1, z->feld, Zustand.*z->text, "!!");
  }
  return String();
}

// Applies an entered value to option Nummer's setting as its row says; a record's field is
// replaced alone (DateiPipe mode 2 adds missing fields). False, and nothing changed, for a number
// without a row.
template <class F>
bool Setzen(const std::vector<Zeile<F>>& Tabelle, F& Zustand, int Nummer, const String& Eingabe) {
  const Zeile<F>* z = Suchen(Tabelle, Nummer);
  if (!z) return false;
  switch (z->art) {
    case Art::Ja: Zustand.*z->ja = AlsJa(Eingabe, z->standard != 0); break;
    case Art::Zahl: {
      int n = 0;
      Zustand.*z->zahl = TryStrToInt(Trim(Eingabe), n) ? n : z->standard;
      break;
    }
    case Art::Text: Zustand.*z->text = Eingabe; break;
    case Art::Teil: Zustand.*z->text = DateiPipe(2, z->feld, Zustand.*z->text, Eingabe); break;
  }
  return true;
}

}  // namespace optionen
