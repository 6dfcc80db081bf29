// The browser over libsmbclient: the workgroups of the browse list, the servers of a workgroup
// with their comments and the shares of a server, as a guest. The browse lists may need SMB1, so
// the protocol range starts there; every server answers within the time-out or is passed over.
#include <libsmbclient.h>

#include <fstream>
#include <sstream>

#include "platform/net/smb.h"
#include "platform/vcl/core/cp1252.h"

namespace net {

namespace {

// Milliseconds one host may take to answer.
constexpr int kHostTimeoutMs = 5000;
// The Windows code of a workgroup without a browse list.
constexpr int kNoBrowserServers = 6118;
constexpr const char* kProvider = "SMB";

void GastAnmeldung(SMBCCTX*, const char*, const char*, char* wg, int wglen, char* user, int userlen, char* pw,
                   int pwlen) {
  (void)wg;
  (void)wglen;
  if (userlen > 0) user[0] = '\0';
  if (pwlen > 0) pw[0] = '\0';
}

std::string OhneSchraegstriche(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == '\\' || s[i] == '/')) ++i;
  return s.substr(i);
}

class SambaBrowser : public Browser {
 public:
  ~SambaBrowser() override {
    for (SMBCCTX* c : ctx_)
      if (c) smbc_free_context(c, 1);
  }

  std::vector<Resource> Children(const Resource* parent) override {
    std::vector<Resource> out;
    List(parent, out);
    return out;
  }

  bool List(const Resource* parent, std::vector<Resource>& out) override {
    out.clear();
    if (!parent) {
      Resource r;
      r.Display = DisplayType::Network;
      r.RemoteName = kProvider;
      r.Provider = kProvider;
      r.Container = true;
      out.push_back(r);
      return true;
    }
    switch (parent->Display) {
      case DisplayType::Network: return Lesen("smb://", out, kBrowse);
      case DisplayType::Domain: return Lesen("smb://" + Cp1252ToUtf8(parent->RemoteName) + "/", out, kBrowse);
      case DisplayType::Server:
        return Lesen("smb://" + Cp1252ToUtf8(OhneSchraegstriche(parent->RemoteName)) + "/", out, kShares,
                     OhneSchraegstriche(parent->RemoteName));
      default: return false;
    }
  }

  std::vector<Resource> Connected() override {
    std::ifstream in("/proc/mounts");
    std::stringstream text;
    text << in.rdbuf();
    return NetworkMounts(text.str());
  }

  ServerList Servers() override {
    ServerList l;
    SMBCCTX* c = Kontext(kBrowse);
    if (!c) {
      l.Result = kNoBrowserServers;
      return l;
    }
    const char* wg = smbc_getWorkgroup(c);
    std::vector<Resource> gefunden;
    if (!Lesen("smb://" + std::string(wg ? wg : "WORKGROUP") + "/", gefunden, kBrowse)) {
      l.Result = kNoBrowserServers;
      return l;
    }
    for (const Resource& r : gefunden) {
      if (r.Display != DisplayType::Server) continue;
      ServerEntry e;
      e.Name = OhneSchraegstriche(r.RemoteName);
      e.Comment = r.Comment;
      l.Entries.push_back(e);
    }
    l.Total = static_cast<int>(l.Entries.size());
    return l;
  }

  std::vector<String> Ipv4Addresses(const String& host) override { return ResolveIpv4(host); }

 private:
  // The browse lists of workgroups and servers travel over SMB1 only; shares are listed over
  // whatever the server offers.
  enum Art { kBrowse = 0, kShares = 1 };

  SMBCCTX* Kontext(Art art) {
    if (ctx_[art] || failed_[art]) return ctx_[art];
    SMBCCTX* c = smbc_new_context();
    if (!c) {
      failed_[art] = true;
      return nullptr;
    }
    smbc_setDebug(c, 0);
    smbc_setTimeout(c, kHostTimeoutMs);
    smbc_setOptionUseKerberos(c, false);
    smbc_setOptionNoAutoAnonymousLogin(c, false);
    smbc_setFunctionAuthDataWithContext(c, GastAnmeldung);
    if (!smbc_init_context(c)) {
      smbc_free_context(c, 0);
      failed_[art] = true;
      return nullptr;
    }
    smbc_setOptionProtocols(c, "NT1", art == kBrowse ? "NT1" : "SMB3");
    ctx_[art] = c;
    return c;
  }

  // The entries of one browse address; false when it cannot be opened. `server`: the shares'
  // server name, for their remote names.
  bool Lesen(const std::string& url, std::vector<Resource>& out, Art art, const std::string& server = "") {
    SMBCCTX* c = Kontext(art);
    if (!c) return false;
    SMBCFILE* dir = smbc_getFunctionOpendir(c)(c, url.c_str());
    if (!dir) return false;
    while (const smbc_dirent* d = smbc_getFunctionReaddir(c)(c, dir)) {
      Resource r;
      r.Provider = kProvider;
      r.Comment = Utf8ToCp1252(d->comment ? d->comment : "");
      const String name = Utf8ToCp1252(d->name);
      switch (d->smbc_type) {
        case SMBC_WORKGROUP:
          r.Display = DisplayType::Domain;
          r.RemoteName = name;
          r.Container = true;
          break;
        case SMBC_SERVER:
          r.Display = DisplayType::Server;
          r.RemoteName = "\\\\" + name;
          r.Container = true;
          break;
        case SMBC_FILE_SHARE:
        case SMBC_PRINTER_SHARE:
        case SMBC_COMMS_SHARE:
        case SMBC_IPC_SHARE:
          r.Display = DisplayType::Share;
          r.Type = d->smbc_type == SMBC_FILE_SHARE      ? ResourceType::Disk
                   : d->smbc_type == SMBC_PRINTER_SHARE ? ResourceType::Printer
                                                        : ResourceType::Other;
          r.RemoteName = "\\\\" + Utf8ToCp1252(server) + "\\" + name;
          break;
        default: continue;
      }
      out.push_back(std::move(r));
    }
    smbc_getFunctionClosedir(c)(c, dir);
    return true;
  }

  SMBCCTX* ctx_[2] = {nullptr, nullptr};
  bool failed_[2] = {false, false};
};

}  // namespace

std::unique_ptr<Browser> MakeSambaBrowser() { return std::make_unique<SambaBrowser>(); }

}  // namespace net
