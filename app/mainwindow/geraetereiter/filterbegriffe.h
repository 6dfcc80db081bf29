#pragma once
// The device list filter as data: the filter text's word rewriting, its terms (OR, AND, NOT, each
// optionally bound to one record field) and the test of one row record against them. The test
// reuses one buffer, so filtering 100,000 rows allocates nothing per row.
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/core/types.h"

namespace geraetefilter {

struct Begriff {
  String text;    // compared as a substring (already lower-cased unless case matters)
  int feld = -1;  // -1: the whole record; else the record field (0 for a field term without a number)
};

struct Begriffe {
  std::vector<Begriff> oder, und, nicht;
};

// The long text fields of a record that take part only when their option is on.
struct Optionen {
  bool auftraege = false, bemerkung = false, historie = false, zubehoer = false, zustaendig = false;
  bool grossKlein = false;
};

// Rewrites the whole words "and", "not" and "or" of a filter text into " +", " -" and " " (the
// signs join the following word). Returns the trimmed result; `geaendert` tells whether a word
// was rewritten.
String WorteErsetzen(const String& text, bool& geaendert);

// At most the first ten blank-separated parts of the text, classified: a leading "'" makes a plain
// OR term with every "'" removed, "+" an AND term, "-" a NOT term; "%" stands for a blank. A term
// beginning with "*" is bound to a field: "*NN=>text" or "*N=text".
Begriffe Zerlegen(const String& text, bool grossKlein);

class Pruefer {
 public:
  Pruefer(const Begriffe& begriffe, const Optionen& optionen, const String& typ);
  // True when the row record passes the type and every term.
  bool Zeigen(std::string_view satz);

 private:
  bool Vorhanden(const Begriff& b) const;
  void Vorbereiten(std::string_view satz);

  const Begriffe& b_;
  Optionen o_;
  String typ_;  // "|" + type + "|", empty without a type
  bool feldBegriffe_ = false;
  std::string text_;                // the record, long fields emptied, lower-cased when asked
  std::vector<size_t> feldAnfang_;  // start of each field in text_ (field n begins after n "|")
};

}  // namespace geraetefilter
