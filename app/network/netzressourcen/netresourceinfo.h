#pragma once
// TNetResource_Info: walks the network neighbourhood (through the platform's browser) and returns
// one record per resource found: workgroups, servers with each IPv4 address, shares, printers and
// this computer's connected network file systems, each with its kind; a filter set chooses the
// kinds returned.
#include <array>
#include <vector>

#include "platform/net/smb.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/controls.h"

namespace velorin6 {

enum TNetResource_InfoFilter { nrDomaene, nrAllgemein, nrServer, nrNetzlaufwerke, nrDrucker, nrOhne };

// A set of the six kinds, used like the forms library's sets: `TNetResource_InfoFilters() << nrServer`.
class TNetResource_InfoFilters {
 public:
  TNetResource_InfoFilters& operator<<(TNetResource_InfoFilter f) {
    bits_ |= 1u << f;
    return *this;
  }
  TNetResource_InfoFilters& operator>>(TNetResource_InfoFilter f) {
    bits_ &= ~(1u << f);
    return *this;
  }
  bool Contains(TNetResource_InfoFilter f) const { return (bits_ >> f) & 1u; }
  bool operator==(const TNetResource_InfoFilters&) const = default;
  static TNetResource_InfoFilters Alle() {
    TNetResource_InfoFilters s;
    s.bits_ = 0x3f;
    return s;
  }

 private:
  unsigned bits_ = 0;
};

// One returned resource: remote name, address, local name, provider, kind token.
using TNetResource_Record = std::array<String, 5>;

class TNetResource_Info : public TComponent {
 public:
  explicit TNetResource_Info(TComponent* AOwner);

  // Walks the network, keeps every entry found and returns the records whose kind the filter holds.
  std::vector<TNetResource_Record> Execute(int& Anzahl);
  // Appends the entry of one resource (with the address for a server).
  void setList(const net::Resource& r, const String& Adresse);
  void SetFilter(const TNetResource_InfoFilters& f);
  TNetResource_InfoFilters GetFilter() const { return Filter; }
  String GetOwnComputerName() const;
  String GetOwnIPAdress() const;
  // The entries of the last walk, in the order found, each with its five fields kept apart.
  const std::vector<TNetResource_Record>& Eintraege() const { return eintraege_; }

  TNetResource_InfoFilters Filter = TNetResource_InfoFilters::Alle();

 private:
  void testContainer(const net::Resource* parent);
  void testConnect();
  std::vector<TNetResource_Record> eintraege_;
};

}  // namespace velorin6

namespace netzressource {
// The kind token of a resource; "" for display types without one (network and the like).
String Art(const net::Resource& r);
// The entry of a resource: remote name, address, local name, provider, kind token.
velorin6::TNetResource_Record Eintrag(const net::Resource& r, const String& Adresse);
// The filter element a kind token belongs to.
velorin6::TNetResource_InfoFilter Element(const String& Art);
}  // namespace netzressource
