#pragma once
// The network neighbourhood as the Windows networking enumeration sees it: an open call on a
// container (the top, a provider, a workgroup or a server), calls that return its entries as
// NETRESOURCE records, a close call; the codes are Windows' own. The neighbourhood enumerator
// merges the SMB browse lists (the replaceable browser of smb.h) with a NetBIOS node-status sweep
// of the local IPv4 networks (netbios.h): a workgroup or server that answers either way is listed,
// and only hosts that answer as NetBIOS or SMB hosts. Shares come from the server itself; names
// ending in "$" are administrative shares. Replaceable, so that tests answer from a table.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/core/types.h"

namespace net {

// RESOURCE_GLOBALNET, RESOURCETYPE_*, RESOURCEUSAGE_*, RESOURCEDISPLAYTYPE_* and the codes.
inline constexpr uint32_t kScopeGlobalNet = 2;
inline constexpr uint32_t kTypeAny = 0, kTypeDisk = 1, kTypePrint = 2;
inline constexpr uint32_t kUsageConnectable = 1, kUsageContainer = 2;
inline constexpr uint32_t kDisplayGeneric = 0, kDisplayDomain = 1, kDisplayServer = 2, kDisplayShare = 3,
                          kDisplayNetwork = 6, kDisplayShareAdmin = 8;
inline constexpr uint32_t kNoError = 0, kErrorBadNetPath = 53, kErrorNoMoreItems = 259, kErrorInvalidHandle = 6,
                          kErrorNoNetwork = 1222;

struct NetResource {
  uint32_t Scope = 0, Type = 0, DisplayType = 0, Usage = 0;
  String LocalName, RemoteName, Comment, Provider;
};

class EnumHandle {
 public:
  virtual ~EnumHandle() = default;
  // Up to `count` entries (every one when count is 0xFFFFFFFF); count gets the number returned.
  // kNoError with at least one entry, kErrorNoMoreItems at the end, else a failure code.
  virtual uint32_t Next(uint32_t& count, std::vector<NetResource>& entries) = 0;
  virtual uint32_t Close() = 0;
};

class Enumerator {
 public:
  virtual ~Enumerator() = default;
  // Opens the container `start` (nullptr: the top of the network) for entries of `type`.
  virtual uint32_t Open(uint32_t type, const NetResource* start, std::unique_ptr<EnumHandle>& handle) = 0;
};

// A handle over a list fixed at the open call (for enumerators that gather everything at once).
std::unique_ptr<EnumHandle> ListHandle(std::vector<NetResource> entries);

// The neighbourhood enumerator. One instance sweeps the networks once, at its first need, and
// keeps the answers for its lifetime (one scan run). sweepMs: how long the sweep waits for answers.
std::unique_ptr<Enumerator> MakeNeighbourhoodEnumerator(int sweepMs = 1000);

// What the scanner creates for each scan run; SetEnumeratorFactory({}) goes back to the
// neighbourhood enumerator.
std::unique_ptr<Enumerator> NewEnumerator();
void SetEnumeratorFactory(std::function<std::unique_ptr<Enumerator>()> factory);

// The address of a host name: the system resolver first (FirstIPv4), then a NetBIOS name query;
// "" when neither answers.
String HostAddress(const String& host, int timeoutMs = 5000);

}  // namespace net
