#pragma once
// The data work of the local computer list: the computer row, its kind, the adapter address taken
// from the lookup's output, the placeholder row and the matching of computers to the device list.
#include <unordered_map>
#include <vector>

#include "platform/vcl/core/types.h"

namespace lokalepc {

// Symbol numbers of a computer row: this workstation, no address, another computer.
constexpr int kEigenerPc = 123;
constexpr int kIpFehler = 124;
constexpr int kComputer = 125;
constexpr const char* kMacUnbekannt = "?\?-?\?-?\?-?\?-?\?-?\?";

// "PC"; "PDC" with the domain controller bit 0x8; "BDC" with the backup bit 0x10, which wins.
String Art(unsigned Typbits);

// The output lines of the adapter lookup as one comma text (a line in double quotes when it holds a
// blank, a comma or a double quote).
String KommaText(const std::vector<String>& Zeilen);
// The adapter address in a lookup's comma text: 17 characters from two before the first "-" after
// "mac" (case ignored), lower case; kMacUnbekannt when "mac" or the "-" is missing. The slice is
// checked against the text's end, so a short tail gives what is there.
String MacAusText(const String& Text);

struct Rechner {
  int Position = 0;  // 1-based in the server list
  String Geraet, Typ, Name, Adresse, Mac, Art;
  int Plattform = 0, Major = 0, Minor = 0;
  unsigned Typbits = 0;
  String Kommentar;
  int Symbol = kComputer;
};
// The pipe record of one computer (13 fields, closed by "|").
String Zeile(const Rechner& r);
// The record put into row 1 while a refresh with device matching runs.
String Platzhalter();

// The devices of the device list prepared once for matching many computers: double quotes removed,
// name (field 1) trimmed and in lower case, address (field 12) trimmed. A computer takes the first
// record, in list order, whose name (when name matching is on) or address (when address matching
// is on and the address is known) matches; the name is tested before the address of each record.
class Geraeteabgleich {
 public:
  explicit Geraeteabgleich(const std::vector<String>& Saetze);
  // True with device name and type (trimmed) of the matching record.
  bool Suchen(const String& Name, const String& Adresse, bool NachName, bool NachIp, String& Geraet, String& Typ) const;
  size_t Anzahl() const { return namen_.size(); }

 private:
  std::vector<String> namen_, typen_;
  std::unordered_map<String, size_t> nachName_, nachIp_;
};

}  // namespace lokalepc
