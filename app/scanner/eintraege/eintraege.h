#pragma once
// The scanner's entries tab: the result tree built from the rows of the list grid (domains and
// workgroups, their servers and PCs, the shares and printer shares of each server, information
// lines under servers and shares) and the entry grid that shows one scan row field by field.
// Here: the tree's build and the entry look-up as functions of their own; the tab's controls and
// handlers are EintraegeReiter's (eintraegereiter.h).
#include <functional>
#include <string_view>
#include <vector>

#include "platform/vcl/core/types.h"

class TImageList;
class TStringGrid;
class TTreeView;

namespace scanner {

// The text of the entry grid when no list row carries the host.
inline constexpr const char* kKeineDaten = "|<keine Daten gefunden (Reiter Liste)>||||";
// The root a server or share row gets when the tree has no node yet.
inline constexpr const char* kUnbekannt = "<unbekannt>";

// One information line of the tree: its text and image index (-1: none).
struct BaumZeile {
  String Text;
  int Bild;
};
// The adapter lines of a scan row's adapter data: adapters separated by ";" (the first 24), values
// by ","; per adapter with a name "Adapter: " + name (image 17), then its values 2 to MacAnz
// (no image) as far as it has them.
std::vector<BaumZeile> AdapterZeilen(std::string_view Daten, int MacAnz);

struct BaumOptionen {
  bool ServerInfo = true;  // information lines under servers and shares
  int MacAnz = 4;          // values per adapter
};
// Builds the tree from rows 1 to the last of the list grid (column 0): kind 1 roots, kind 7 servers
// under the first node in tree order whose text is the domain, kinds 11 and 12 under the first node
// whose text is the host; without such a node under the tree's first node, and under a root
// "<unbekannt>" while the tree has none. The tree keeps its nodes sorted by text. Fortschritt is
// told each row's number.
void BaumAufbauen(TTreeView* Baum, const TStringGrid* Liste, const BaumOptionen& Optionen,
                  const std::function<void(int)>& Fortschritt = nullptr);

// The first list row (from 1) whose field 15 is Host; kKeineDaten when there is none.
String EintragSuchen(const TStringGrid* Liste, const String& Host);

// The tree's pictures (image indices 1, 7, 11, 12, 15, 16, 17 in the kinds' colours).
TImageList* BaumSymbole();

}  // namespace scanner
