#pragma once
// The data work of the network resource list: the kind of a resource record by the words of its
// kind token, and the row of a listed resource.
#include "app/network/netzressourcen/netresourceinfo.h"

namespace zarazuderud {

// The six kind options, in the order of their list items 2 to 7.
struct Arten {
  bool oAllgemein = true, oDomaene = true, oDrucker = true, oNetzLW = true, oOhne = true, oServer = true;
};

struct Art {
  bool Gelistet = false;
  int Symbol = -1;
  String Text;
};

// The kind of a record's kind token: the last of the words "allgemein", "domäne", "drucker",
// "netz", "ohne", "server" found in the lower-case token decides symbol and option ("server" adds
// "//pc" to the shown text); a token without any of them is listed with symbol -1; an empty token
// never.
Art ArtVon(const String& Token, const Arten& o);
// The row of the n-th listed resource.
String Zeile(int Nr, const velorin6::TNetResource_Record& r, const Art& a);

}  // namespace zarazuderud
