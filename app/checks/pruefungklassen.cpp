/*
 * Sorts the values of table columns into numbered classes, so that two values share a number when
 * their weights under the column's collation are equal. The Klassen constructor looks up each
 * column's character set and collation, takes a Gewichte shared by columns of the same kind and
 * gives each usable column its own Klassentafel. Lesen then streams the table once and classes the
 * weights in batches, and Ordnen sorts the rows by id and builds the row lists that Gleiche hands
 * out. Finden and Werte class outside values through the same tables, which makes their numbers
 * comparable with those of the rows. A column that cannot be read carries Fehler and is skipped.
 */
#include "app/checks/pruefungklassen.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numeric>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"

namespace pruefung {

namespace {

// Identifiers of collations and character sets are letters, digits and "_" only; anything else is
// not used.
bool Bezeichner(std::string_view s) {
  // Collation and character set names are spliced into the SQL text and cannot be bound as
  // parameters, so an empty name must fail here as well.
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Reads the leading digits and gives 0 when there are none or the number overflows, since
// from_chars then leaves n untouched: "12a" gives 12, "" gives 0.
int Zahl(std::string_view s) {
  int n = 0;
  std::from_chars(s.data(), s.data() + s.size(), n);
  return n;
}

// Two hex digits make one byte, so "4120" becomes the bytes 0x41 0x20; an odd last digit is
// dropped.
std::string Binaer(std::string_view hex) {
  std::string b(hex.size() / 2, '\0');
  for (size_t i = 0; i < b.size(); ++i) {
    unsigned v = 0;
    std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, v, 16);
    b[i] = static_cast<char>(v);
  }
  return b;
}

// Each value travels with its index, so the answer can be matched without relying on row order:
// the values a"b and x give [[0,"a\"b"],[1,"x"]].
String Json(std::span<const std::string_view> Werte) {
  String j = "[";
  j.reserve(Werte.size() * 24);
  static const char* hex = "0123456789abcdef";
  for (size_t i = 0; i < Werte.size(); ++i) {
    if (i) j += ',';
    j += '[' + std::to_string(i) + ",\"";
    for (char c : Werte[i]) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        j += '\\';
        j += c;
      } else if (u < 0x20) {
        j += "\\u00";
        j += hex[u >> 4];
        j += hex[u & 15];
      } else {
        j += c;
      }
    }
    j += "\"]";
  }
  return j + "]";
}

}  // namespace

// The weights of one collation: on the client from the weights of the 256 characters, else from
// the server as hex text. A collation that pads with blanks drops trailing blank weights.
class Gewichte {
 public:
  String Zeichensatz, Kollation;
  bool Client = false, Fehler = false;

  Gewichte(const String& zeichensatz, const String& kollation, TRichEdit* log)
      : Zeichensatz(zeichensatz), Kollation(Bezeichner(kollation) ? kollation : String()) {
    const bool pad = !Kollation.empty() && Kollation.find("nopad") == String::npos;
    // Weighing on the client needs one byte per character and a table of 256 weights, hence latin1
    // only. A collation name rejected by Bezeichner is empty by now, which turns off both this
    // path and the padding.
    Client = Zeichensatz == "latin1" && !Kollation.empty();
    if (Client) {
      String zahlen = "[";
      for (int n = 0; n < 256; ++n) zahlen += (n ? "," : "") + std::to_string(n);
      int gelesen = 0;
      // One statement fetches the weights of all 256 characters: JSON_TABLE turns the list
      // [0,1,...,255] into rows, and j.n says which character a weight belongs to.
      Fehler = !DB_ZeilenLesen("SELECT j.n, HEX(WEIGHT_STRING(CONVERT(CHAR(j.n) USING latin1) COLLATE " + Kollation +
                                   ")) FROM JSON_TABLE('" + zahlen + "]', '$[*]' COLUMNS (n INT PATH '$')) AS j",
                               TParamValues{}, log, [&](std::span<const std::string_view> c) {
                                 const int n = c.size() < 2 ? -1 : Zahl(c[0]);
                                 if (n < 0 || n > 255) return;
                                 gewicht_[n] = Binaer(c[1]);
                                 ++gelesen;
                               });
      // A character without a weight would add nothing to a value's weight and make different
      // values look equal, so an incomplete table counts as a failure.
      Fehler = Fehler || gelesen != 256;
      // When each character weighs exactly one byte, Wert can translate through the flat array
      // eins_ instead of appending strings. A single longer or empty weight switches to the
      // general path.
      einfach_ =
          std::all_of(std::begin(gewicht_), std::end(gewicht_), [](const std::string& g) { return g.size() == 1; });
      for (int n = 0; n < 256 && einfach_; ++n) eins_[n] = gewicht_[n][0];
      if (pad) blank_ = gewicht_[' '];
    } else if (pad) {
      const String cs = Bezeichner(Zeichensatz) ? Zeichensatz : String("latin1");
      const String r = DB_TabelleLesen(
          5, 0, "SELECT HEX(WEIGHT_STRING(CONVERT(' ' USING " + cs + ") COLLATE " + Kollation + "))", "|", log);
      if (r != "sql_error" && r != "db_fehler" && r != "sql_befehl?") blank_ = DateiPipe(1, 1, r, "!!");
    }
  }

  // A value's weight on the client, in a buffer reused by the next call.
  std::string_view Wert(std::string_view v) {
    puffer_.resize(v.size());
    if (einfach_) {
      for (size_t i = 0; i < v.size(); ++i) puffer_[i] = eins_[static_cast<unsigned char>(v[i])];
    } else {
      // Weights of differing lengths are appended one after the other, so the result may be longer
      // than the value; the buffer has to start empty.
      puffer_.clear();
      for (char c : v) puffer_ += gewicht_[static_cast<unsigned char>(c)];
    }
    return Ohne(puffer_);
  }
  // A weight without its trailing blank weights.
  std::string_view Ohne(std::string_view w) const {
    // An empty blank_ would match at the end of any weight and remove nothing, so the loop would
    // never end. With the blank weight "20", the hex weight "412020" shrinks to "41"; a value of
    // blanks only ends up equal to the empty string.
    if (!blank_.empty())
      while (w.size() >= blank_.size() && w.substr(w.size() - blank_.size()) == blank_) w.remove_suffix(blank_.size());
    return w;
  }

 private:
  std::string gewicht_[256];
  char eins_[256] = {};
  bool einfach_ = false;
  // Raw bytes on the client and hex text otherwise, the same form as the weights passed to Ohne.
  // While it is empty, nothing is trimmed.
  std::string blank_;
  std::string puffer_;
};

// The classes of one column: equal weight, one class (numbered from 1 in the order met). Open
// addressing in a table a third larger than the classes it holds, sized for the expected count at
// once: fresh memory is what a run of 100,000 rows spends most on.
class Klassentafel {
 public:
  explicit Klassentafel(size_t erwartet) {
    // Leaves room for half as many classes again: 100 expected classes give 214 slots, and the
    // table doubles only once 161 classes are in it.
    Groesse(erwartet + erwartet / 2 + 64);
    stelle_.reserve(erwartet);
    lager_.reserve(erwartet * 16);
  }
  static uint32_t Hash(std::string_view w) { return static_cast<uint32_t>(std::hash<std::string_view>{}(w)); }
  // The class of a weight, a new one for a weight not met before (0 with `neu` false).
  int Klasse(std::string_view w, bool neu = true) { return Klasse(w, Hash(w), neu); }
  int Klasse(std::string_view w, uint32_t h, bool neu) {
    // Growing before the search keeps at least one slot free, which is what ends the probe loop
    // for an unknown weight. It also means that the reference f below is never invalidated by a
    // resize.
    if (static_cast<size_t>(anzahl_) * 4 >= tafel_.size() * 3) Groesse(tafel_.size() * 2);
    for (size_t i = Platz(h);; i = i + 1 == tafel_.size() ? 0 : i + 1) {
      Fach& f = tafel_[i];
      if (f.Klasse == 0) {
        if (!neu) return 0;
        f = {h, ++anzahl_};
        stelle_.emplace_back(static_cast<uint32_t>(lager_.size()), static_cast<uint32_t>(w.size()));
        lager_.append(w);
        return anzahl_;
      }
      // The stored hash filters out most mismatches cheaply; the weight itself is still compared,
      // because different weights can share a 32-bit hash.
      if (f.Hash == h) {
        const auto [a, l] = stelle_[static_cast<size_t>(f.Klasse) - 1];
        if (l == w.size() && std::memcmp(lager_.data() + a, w.data(), w.size()) == 0) return f.Klasse;
      }
    }
  }
  // Weights to class later all at once (Abarbeiten), the class of each going to ziel[Index]: each
  // slot is fetched ahead of its turn, so the look-ups of a batch overlap their waits for memory.
  void Stapeln(std::string_view w, size_t index) {
    // The weight is copied into stapel_, since the view returned by Gewichte::Wert is overwritten
    // by the next call. The index must already exist in the target vector when Abarbeiten runs.
    posten_.push_back({static_cast<uint32_t>(stapel_.size()), static_cast<uint32_t>(w.size()), Hash(w), index});
    stapel_.append(w);
  }
  void Abarbeiten(bool neu, std::vector<int>& ziel) {
    constexpr size_t kVoraus = 8;
    for (size_t i = 0; i < posten_.size(); ++i) {
      // The slot is only a hint: if the table grows before that entry's turn, Klasse computes the
      // place anew.
      if (i + kVoraus < posten_.size()) __builtin_prefetch(&tafel_[Platz(posten_[i + kVoraus].Hash)]);
      const Posten& p = posten_[i];
      // Entries are taken in stacking order, so the second of two equal new weights in a batch
      // finds the class the first one has just created.
      ziel[p.Index] = Klasse(std::string_view(stapel_).substr(p.Stelle, p.Laenge), p.Hash, neu);
    }
    posten_.clear();
    stapel_.clear();
  }
  int Anzahl() const { return anzahl_; }

 private:
  // Klasse 0 marks a free slot, which is why real classes start at 1 and 0 can stand for NULL or
  // not found elsewhere.
  struct Fach {
    uint32_t Hash = 0;
    int Klasse = 0;
  };
  // Scales the hash to the range 0 to size - 1 without a division, so the size need not be a power
  // of two: hash 0x80000000 in 214 slots gives slot 107.
  size_t Platz(uint32_t h) const { return static_cast<size_t>((static_cast<uint64_t>(h) * tafel_.size()) >> 32); }
  // Moves the entries into a table of n slots by their stored hashes. Class numbers and the
  // weights in lager_ stay as they are, so classes already handed out remain valid; n must exceed
  // the number of classes.
  void Groesse(size_t n) {
    std::vector<Fach> alt(n);
    alt.swap(tafel_);
    for (const Fach& f : alt) {
      if (f.Klasse == 0) continue;
      size_t i = Platz(f.Hash);
      while (tafel_[i].Klasse != 0) i = i + 1 == tafel_.size() ? 0 : i + 1;
      tafel_[i] = f;
    }
  }

  // The hash is taken when stacking, so that Abarbeiten can find the slot to prefetch without
  // reading the weight.
  struct Posten {
    uint32_t Stelle, Laenge, Hash;
    size_t Index;
  };
  std::vector<Fach> tafel_;
  std::vector<std::pair<uint32_t, uint32_t>> stelle_;  // per class: where its weight stands in lager_
  std::string stapel_;
  std::vector<Posten> posten_;
  std::string lager_;
  int anzahl_ = 0;
};

Klassen::Klassen(const String& Tabelle, const std::vector<Wunsch>& Spalten, TRichEdit* Log, size_t Erwartet,
                 bool ZeilenLesen)
    : log_(Log) {
  for (const Wunsch& w : Spalten) spalten_.emplace_back(w);
  // The columns' character sets and collations, and whether they may hold NULL.
  const bool gelesen = DB_ZeilenLesen(
      "SELECT COLUMN_NAME, IFNULL(CHARACTER_SET_NAME, ''), IFNULL(COLLATION_NAME, ''), IS_NULLABLE FROM "
      "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?",
      TParamValues{Tabelle}, Log, [&](std::span<const std::string_view> c) {
        if (c.size() < 4) return;
        for (Spalte& s : spalten_)
          if (SameText(s.Name, String(c[0]))) {
            // Columns start out as failed, so a name the table does not have keeps Fehler and
            // never gets into the statement built by Lesen.
            s.Fehler = false;
            s.Zeichensatz = String(c[1]);
            s.Kollation = String(c[2]);
            s.Null = c[3] == "YES";
          }
      });
  for (Spalte& s : spalten_) {
    // Rows that arrived before the statement failed may already have cleared the flag, so it is
    // set again.
    if (!gelesen) s.Fehler = true;
    if (s.Fehler) continue;
    // Sharing saves asking the server for the same weights again. The plain pointer in s.Raum
    // stays valid while raeume_ grows, because the objects are held by unique_ptr.
    for (const auto& r : raeume_)
      if (r->Zeichensatz == s.Zeichensatz && r->Kollation == s.Kollation) s.Raum = r.get();
    if (!s.Raum) {
      raeume_.push_back(std::make_unique<Gewichte>(s.Zeichensatz, s.Kollation, Log));
      s.Raum = raeume_.back().get();
    }
    s.Fehler = s.Raum->Fehler;
    s.Tafel = std::make_unique<Klassentafel>(Erwartet);
    if (ZeilenLesen) {
      s.Klasse.reserve(Erwartet);
      if (s.MitLaenge) s.Laenge.reserve(Erwartet);
    }
  }
  if (ZeilenLesen) {
    ids_.reserve(Erwartet);
    textStelle_.reserve(Erwartet);
    Lesen(Tabelle);
  }
}

// Defaulted here, where Gewichte and Klassentafel are complete types; their unique_ptr owners
// could not delete them otherwise.
Klassen::~Klassen() = default;
Klassen::Spalte::Spalte(const Wunsch& w) : Name(w.Name), Fehler(true), MitLaenge(w.Laenge) {}
Klassen::Spalte::Spalte(Spalte&&) noexcept = default;
Klassen::Spalte::~Spalte() = default;

void Klassen::Lesen(const String& Tabelle) {
  String sql = "SELECT `FELD_ID`";
  // Per column: where its value stands in a row, and its weight and length when the server gives them.
  struct Stelle {
    size_t Wert, Null, Gewicht;
  };
  std::vector<Stelle> stellen(spalten_.size());
  // Counts the result columns, with FELD_ID at 0, and must advance in step with the SQL text. A
  // first column that may be NULL and is weighed by the server takes 1 for the value, 2 for the
  // NULL flag, 3 for the weight and 4 for the length, leaving n at 5.
  size_t n = 1;
  for (size_t i = 0; i < spalten_.size(); ++i) {
    Spalte& s = spalten_[i];
    if (s.Fehler) continue;
    const String q = QuoteIdentifier(s.Name);
    sql += ", " + q;
    stellen[i].Wert = n++;
    if (s.Null) {
      sql += ", " + q + " IS NULL";
      stellen[i].Null = n++;
    }
    if (!s.Raum->Client) {
      sql += ", HEX(WEIGHT_STRING(" + q + ")), CHAR_LENGTH(" + q + ")";
      stellen[i].Gewicht = n;
      n += 2;
    }
  }
  // The weights are classed in batches of rows (see Klassentafel::Stapeln).
  constexpr size_t kStapel = 256;
  auto abarbeiten = [&] {
    for (Spalte& s : spalten_)
      if (!s.Fehler) s.Tafel->Abarbeiten(true, s.Klasse);
  };
  const bool gelesen = DB_ZeilenLesen(
      sql + " FROM " + QuoteIdentifier(Tabelle), TParamValues{}, log_, [&](std::span<const std::string_view> c) {
        if (c.size() < n) return;
        // Runs before the row is added, so a batch holds 256 full rows; for the first row there is
        // nothing to do yet.
        if (ids_.size() % kStapel == 0) abarbeiten();
        ids_.push_back(Zahl(c[0]));
        for (size_t i = 0; i < spalten_.size(); ++i) {
          Spalte& s = spalten_[i];
          if (s.Fehler) continue;
          const std::string_view v = c[stellen[i].Wert];
          // Only the first requested column keeps its text, for Text(). If that column failed,
          // textStelle_ stays empty and Text returns an empty view.
          if (i == 0) {
            textStelle_.emplace_back(static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(v.size()));
            text_.append(v);
          }
          // NULL keeps class 0; a value's class comes with its batch.
          int laenge = 0;
          // The entry has to exist before stacking, because its position is the index Abarbeiten
          // writes to later.
          s.Klasse.push_back(0);
          const bool null = s.Null && c[stellen[i].Null] == "1";
          if (!null && s.Raum->Client) {
            s.Tafel->Stapeln(s.Raum->Wert(v), s.Klasse.size() - 1);
            // In latin1 a byte is a character, so this agrees with the CHAR_LENGTH used for the
            // other columns. Trailing blanks count here although the weight drops them.
            laenge = static_cast<int>(v.size());
          } else if (!null) {
            s.Tafel->Stapeln(s.Raum->Ohne(c[stellen[i].Gewicht]), s.Klasse.size() - 1);
            laenge = Zahl(c[stellen[i].Gewicht + 1]);
          }
          if (s.MitLaenge) s.Laenge.push_back(laenge);
        }
      });
  // Classes the last, partly filled batch. It must come before Ordnen, since the stacked indexes
  // refer to the order of reading.
  abarbeiten();
  if (!gelesen) {
    for (Spalte& s : spalten_) s.Fehler = true;
    return;
  }
  // Replaces byte for byte, so the positions in textStelle_ still fit. The classes were formed
  // from the unchanged values.
  std::replace(text_.begin(), text_.end(), static_cast<char>(166), '\\');
  Ordnen();
}

void Klassen::Ordnen() {
  // ZeileVon searches by halving and needs ascending ids. The stable sort keeps rows with equal
  // ids in the order read.
  if (!std::is_sorted(ids_.begin(), ids_.end())) {
    std::vector<int> folge(ids_.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return ids_[a] < ids_[b]; });
    auto umstellen = [&](auto& v) {
      // Skips vectors that were never filled, such as the lengths of a column that did not ask for
      // them.
      if (v.size() != folge.size()) return;
      auto alt = v;
      for (size_t i = 0; i < folge.size(); ++i) v[i] = alt[static_cast<size_t>(folge[i])];
    };
    umstellen(ids_);
    umstellen(textStelle_);
    for (Spalte& s : spalten_) umstellen(s.Klasse), umstellen(s.Laenge);
  }
  for (Spalte& s : spalten_) {
    if (s.Fehler) continue;
    // Counts per class, summed up to each class's end; filled from the back, each class's rows come
    // out ascending and its count moves to its start.
    s.Anfang.assign(static_cast<size_t>(s.Tafel->Anzahl()) + 2, 0);
    for (int k : s.Klasse) ++s.Anfang[static_cast<size_t>(k)];
    std::partial_sum(s.Anfang.begin(), s.Anfang.end(), s.Anfang.begin());
    s.Reihe.resize(s.Klasse.size());
    for (size_t z = s.Klasse.size(); z-- > 0;)
      s.Reihe[static_cast<size_t>(--s.Anfang[static_cast<size_t>(s.Klasse[z])])] = static_cast<int>(z);
  }
}

// Gives the row's position in id order, the first one if an id occurs twice, and -1 for an unknown
// id.
int Klassen::ZeileVon(int Id) const {
  const auto it = std::lower_bound(ids_.begin(), ids_.end(), Id);
  return it != ids_.end() && *it == Id ? static_cast<int>(it - ids_.begin()) : -1;
}

std::string_view Klassen::Text(int Zeile) const {
  if (Zeile < 0 || static_cast<size_t>(Zeile) >= textStelle_.size()) return {};
  const auto [a, l] = textStelle_[static_cast<size_t>(Zeile)];
  return std::string_view(text_).substr(a, l);
}

std::span<const int> Klassen::Gleiche(size_t Spalte, int Klasse) const {
  const auto& s = spalten_[Spalte];
  // Class 0 has no equals, so NULL never matches NULL. Classes that Werte added after Ordnen lie
  // beyond Anfang and have no rows either: with two classes in the table Anfang has 4 entries, and
  // class 3 is turned away.
  if (Klasse <= 0 || static_cast<size_t>(Klasse) + 1 >= s.Anfang.size()) return {};
  const auto a = static_cast<size_t>(s.Anfang[static_cast<size_t>(Klasse)]);
  const auto e = static_cast<size_t>(s.Anfang[static_cast<size_t>(Klasse) + 1]);
  return std::span<const int>(s.Reihe).subspan(a, e - a);
}

bool Klassen::Client(size_t Spalte) const { return !spalten_[Spalte].Fehler && spalten_[Spalte].Raum->Client; }

// Needs Client(Spalte) to be true, because the weights come from the client table and Fehler is
// not checked here. Values the column does not contain get 0 and create no class.
void Klassen::Finden(size_t Spalte, std::span<const std::string_view> Werte, std::vector<int>& Klasse) {
  const auto& s = spalten_[Spalte];
  Klasse.assign(Werte.size(), 0);
  for (size_t i = 0; i < Werte.size(); ++i) s.Tafel->Stapeln(s.Raum->Wert(Werte[i]), i);
  s.Tafel->Abarbeiten(false, Klasse);
}

// Unlike Finden, gives unknown values new classes, so equal values among Werte can be recognised
// even when no row holds them. Returns false for a failed column or statement; entries without an
// answer stay at class 0 and length 0.
bool Klassen::Werte(size_t Spalte, std::span<const std::string_view> Werte, std::vector<int>& Klasse,
                    std::vector<int>& Laenge) {
  Klasse.assign(Werte.size(), 0);
  Laenge.assign(Werte.size(), 0);
  const auto& s = spalten_[Spalte];
  if (s.Fehler) return false;
  if (s.Raum->Client) {
    for (size_t i = 0; i < Werte.size(); ++i) {
      Klasse[i] = s.Tafel->Klasse(s.Raum->Wert(Werte[i]));
      Laenge[i] = static_cast<int>(Werte[i].size());
    }
    return true;
  }
  if (Werte.empty()) return true;
  // The JSON_TABLE column declares only a character set, so the column's collation has to be named
  // for the weights to be comparable with those from Lesen.
  const String mit = s.Raum->Kollation.empty() ? String() : " COLLATE " + s.Raum->Kollation;
  const String cs = Bezeichner(s.Zeichensatz) ? s.Zeichensatz : String("latin1");
  return DB_ZeilenLesen("SELECT j.n, CHAR_LENGTH(j.w), HEX(WEIGHT_STRING(j.w" + mit +
                            ")) FROM JSON_TABLE(?, '$[*]' COLUMNS (n INT PATH '$[0]', w TEXT CHARACTER SET " + cs +
                            " PATH '$[1]')) AS j",
                        TParamValues{Json(Werte)}, log_, [&](std::span<const std::string_view> c) {
                          if (c.size() < 3) return;
                          const int n = Zahl(c[0]);
                          if (n < 0 || static_cast<size_t>(n) >= Werte.size()) return;
                          Klasse[static_cast<size_t>(n)] = s.Tafel->Klasse(s.Raum->Ohne(c[2]));
                          Laenge[static_cast<size_t>(n)] = Zahl(c[1]);
                        });
}

}  // namespace pruefung
