#pragma once
// Classes of equal values for the system check's duplicate look-ups: the rows of a table are read
// once, and every value gets the class of the values the server finds equal to it ("=" in the
// column's collation), so a look-up "column = value" becomes the rows of one class.
//
// A latin1 column (every column of the system's tables) is compared on the client: the server gives
// the weight of each of the 256 characters in the column's collation once per run (WEIGHT_STRING,
// the key "=" compares by), and a value's weight is the weights of its characters one after another,
// as the server builds it for the 8-bit collations; a collation that pads with blanks compares
// without trailing blanks, so trailing blank weights are cut off. A column of any other character
// set gets its weights from the server: with the rows for the table's values, in one statement for
// outside values.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/core/types.h"

class TRichEdit;

namespace pruefung {

class Gewichte;
class Klassentafel;

class Klassen {
 public:
  // A column to read, with or without the lengths of its values.
  struct Wunsch {
    String Name;
    bool Laenge = false;
  };
  // Reads FELD_ID and the columns of `Tabelle` in one statement (none with `ZeilenLesen` false: then
  // only outside values are classed). A column the table does not have, or a failed read, marks the
  // column (a failed read: every column) as failed. The first column's values are kept as text.
  // `Erwartet`: about how many rows and values there will be, to size the tables once.
  Klassen(const String& Tabelle, const std::vector<Wunsch>& Spalten, TRichEdit* Log, size_t Erwartet,
          bool ZeilenLesen = true);
  ~Klassen();
  Klassen(const Klassen&) = delete;
  Klassen& operator=(const Klassen&) = delete;

  bool Fehler(size_t Spalte) const { return spalten_[Spalte].Fehler; }
  // The rows read, in ascending FELD_ID.
  int Zeilen() const { return static_cast<int>(ids_.size()); }
  int Id(int Zeile) const { return ids_[static_cast<size_t>(Zeile)]; }
  // The row of a FELD_ID; -1 when none was read.
  int ZeileVon(int Id) const;
  // The class of a row's value (0: NULL) and its length in characters (columns read with lengths).
  int Klasse(size_t Spalte, int Zeile) const { return spalten_[Spalte].Klasse[static_cast<size_t>(Zeile)]; }
  int Laenge(size_t Spalte, int Zeile) const { return spalten_[Spalte].Laenge[static_cast<size_t>(Zeile)]; }
  // A row's value of the first column, character 166 read as a backslash (as the database layer's
  // text forms give it).
  std::string_view Text(int Zeile) const;
  // The rows whose value in the column is of the class, ascending.
  std::span<const int> Gleiche(size_t Spalte, int Klasse) const;
  // The classes and lengths of outside values in the column's collation (equal values, also among
  // themselves, of one class); false on a failed read.
  bool Werte(size_t Spalte, std::span<const std::string_view> Werte, std::vector<int>& Klasse,
             std::vector<int>& Laenge);
  // The classes of the table's values equal to outside values of a column compared on the client
  // (see Client); 0 for a value the table has none of.
  void Finden(size_t Spalte, std::span<const std::string_view> Werte, std::vector<int>& Klasse);
  // Whether the column's values are classed on the client (Finden may be used).
  bool Client(size_t Spalte) const;

 private:
  struct Spalte {
    explicit Spalte(const Wunsch& w);
    Spalte(Spalte&&) noexcept;
    ~Spalte();
    String Name, Zeichensatz, Kollation;
    bool Fehler = false, Null = false, MitLaenge = false;
    Gewichte* Raum = nullptr;
    std::unique_ptr<Klassentafel> Tafel;
    std::vector<int> Klasse, Laenge;
    // Rows by class: the rows of class k are Reihe[Anfang[k] .. Anfang[k + 1]).
    std::vector<int> Anfang, Reihe;
  };
  void Lesen(const String& Tabelle);
  void Ordnen();

  TRichEdit* log_;
  std::vector<Spalte> spalten_;
  std::vector<std::unique_ptr<Gewichte>> raeume_;
  std::vector<int> ids_;
  String text_;
  std::vector<std::pair<uint32_t, uint32_t>> textStelle_;
};

}  // namespace pruefung
