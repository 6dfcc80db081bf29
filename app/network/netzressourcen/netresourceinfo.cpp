// The network resource enumeration: the walk below the top of the network, the connections and the
// filter by kind.
#include "app/network/netzressourcen/netresourceinfo.h"

#include "platform/vcl/core/sysutils.h"
#include "platform/win/system.h"

using namespace velorin6;

namespace netzressource {

String Art(const net::Resource& r) {
  switch (r.Display) {
    case net::DisplayType::Generic: return "Allgemein";
    case net::DisplayType::Domain: return "Domäne";
    case net::DisplayType::Server: return "Server";
    case net::DisplayType::Share:
      switch (r.Type) {
        case net::ResourceType::Any: return "Allgemein";
        case net::ResourceType::Disk: return "Netzlaufwerk";
        case net::ResourceType::Printer: return "Drucker:" + r.Comment;
        default: return "";
      }
    default: return "";
  }
}

TNetResource_Record Eintrag(const net::Resource& r, const String& Adresse) {
  return {r.RemoteName, Adresse, r.LocalName, r.Provider, Art(r)};
}

TNetResource_InfoFilter Element(const String& a) {
  if (a == "Domäne") return nrDomaene;
  if (a == "Allgemein") return nrAllgemein;
  if (a == "Server") return nrServer;
  if (a == "Netzlaufwerk") return nrNetzlaufwerke;
  if (a.find("Drucker") != String::npos) return nrDrucker;
  return nrOhne;
}

}  // namespace netzressource

TNetResource_Info::TNetResource_Info(TComponent* AOwner) : TComponent(AOwner) {}

void TNetResource_Info::SetFilter(const TNetResource_InfoFilters& f) {
  if (!(f == Filter)) Filter = f;
}

void TNetResource_Info::setList(const net::Resource& r, const String& Adresse) {
  eintraege_.push_back(netzressource::Eintrag(r, Adresse));
}

void TNetResource_Info::testContainer(const net::Resource* parent) {
  net::Browser& b = net::GetBrowser();
  for (const net::Resource& r : b.Children(parent)) {
    if (r.Display == net::DisplayType::Server) {
      String name = r.RemoteName;
      while (!name.empty() && name[0] == '\\') name.erase(0, 1);
      const std::vector<String> adressen = b.Ipv4Addresses(name);
      if (adressen.empty()) setList(r, "");
      for (const String& a : adressen) setList(r, a);
    } else {
      setList(r, "");
    }
    if (r.Container) testContainer(&r);
  }
}

void TNetResource_Info::testConnect() {
  for (const net::Resource& r : net::GetBrowser().Connected()) setList(r, "");
}

std::vector<TNetResource_Record> TNetResource_Info::Execute(int& Anzahl) {
  eintraege_.clear();
  testContainer(nullptr);
  testConnect();
  std::vector<TNetResource_Record> out;
  for (const TNetResource_Record& t : eintraege_)
    if (Filter.Contains(netzressource::Element(t[4]))) out.push_back(t);
  Anzahl = static_cast<int>(out.size());
  return out;
}

String TNetResource_Info::GetOwnComputerName() const { return ComputerName().substr(0, 15); }

String TNetResource_Info::GetOwnIPAdress() const {
  const std::vector<String> a = net::GetBrowser().Ipv4Addresses(ComputerName());
  return a.empty() ? String() : a.front();
}
