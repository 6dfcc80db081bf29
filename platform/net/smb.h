#pragma once
// The network neighbourhood: workgroups, servers with their comments, their disk, printer and other
// shares (browsed with libsmbclient; SMB1 is allowed for the browse lists), this computer's
// connected network file systems (/proc/mounts: cifs, smb3, nfs) and the IPv4 addresses of a name.
// Everything goes through the replaceable browser, so tests answer from a fake.
#include <memory>
#include <vector>

#include "platform/vcl/core/types.h"

namespace net {

// What a resource is, numbered as the Windows networking display and resource types.
enum class DisplayType { Generic = 0, Domain = 1, Server = 2, Share = 3, Network = 6 };
enum class ResourceType { Any = 0, Disk = 1, Printer = 2, Other = 3 };

struct Resource {
  DisplayType Display = DisplayType::Generic;
  ResourceType Type = ResourceType::Any;
  String RemoteName;  // "\\server", "\\server\share", a workgroup's name; CP1252
  String LocalName;   // a connection's mount point, else ""
  String Provider;
  String Comment;
  bool Container = false;  // the browser can list resources below it
};

// One entry of the server list of this computer's workgroup. Fields the browse list does not carry
// (platform, version, type bits) are 0.
struct ServerEntry {
  String Name;
  int PlatformId = 0;
  int VersionMajor = 0;
  int VersionMinor = 0;
  unsigned Type = 0;
  String Comment;
};

struct ServerList {
  int Result = 0;  // 0 listed; 234 more entries exist than were returned; else failed
  int Total = 0;   // every entry the network knows (with 234)
  std::vector<ServerEntry> Entries;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // The resources below `parent`; nullptr: the top of the network (one network entry per provider).
  // A resource that cannot be opened gives nothing.
  virtual std::vector<Resource> Children(const Resource* parent) = 0;
  // The same, telling a resource that cannot be opened (false) from one without children.
  virtual bool List(const Resource* parent, std::vector<Resource>& out) {
    out = Children(parent);
    return true;
  }
  // This computer's connected network file systems.
  virtual std::vector<Resource> Connected() = 0;
  // The servers of this computer's workgroup.
  virtual ServerList Servers() = 0;
  // Every IPv4 address of a host name, dotted, in the resolver's order; empty when not found.
  virtual std::vector<String> Ipv4Addresses(const String& host) = 0;
};

// The browser all code uses; SetBrowser(nullptr) goes back to the Samba client.
Browser& GetBrowser();
void SetBrowser(std::unique_ptr<Browser> browser);

// The network file systems of a mounts table (the text of /proc/mounts): cifs and smb3 ("SMB"),
// nfs and nfs4 ("NFS"), each a disk share with its source as the remote name (octal escapes
// decoded) and its mount point as the local name.
std::vector<Resource> NetworkMounts(const std::string& mountsText);

// Every IPv4 address of a name by the system resolver (getaddrinfo), without repeats.
std::vector<String> ResolveIpv4(const String& host);

}  // namespace net
