#pragma once
// Name lookup through the system resolver (getaddrinfo, getnameinfo). The resolver is replaceable,
// so that tests answer from a table instead of the system's files and servers.
#include <memory>
#include <vector>

#include "platform/vcl/core/types.h"

enum class IpVersion { V4, V6 };

class Resolver {
 public:
  virtual ~Resolver() = default;
  // Every address of `host` of that version in numeric form, in the resolver's order; empty when
  // the name is not found. Numeric hosts come back as they are (in canonical form).
  virtual std::vector<String> Lookup(const String& host, IpVersion version) = 0;
};

class SystemResolver : public Resolver {
 public:
  std::vector<String> Lookup(const String& host, IpVersion version) override;
};

// The resolver all code uses; SetResolver(nullptr) goes back to the SystemResolver.
Resolver& GetResolver();
void SetResolver(std::unique_ptr<Resolver> resolver);

// The first IPv4 address of `host` in dotted form, "" when it is not found. No length limit.
String FirstIPv4(const String& host);
