#include "platform/vcl/core/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/vcl/core/cp1252.h"

namespace {

bool Exists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

// Name of an entry of `dir` equal to `name` ignoring case, or `name` itself when there is none.
std::string MatchEntry(const std::string& dir, const std::string& name) {
  const std::string full = (dir.empty() ? std::string() : (dir == "/" ? dir : dir + "/")) + name;
  if (Exists(full)) return name;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return name;
  const String wanted = AnsiUpperCase(Utf8ToCp1252(name));
  std::string found = name;
  while (dirent* e = ::readdir(d)) {
    if (AnsiUpperCase(Utf8ToCp1252(e->d_name)) == wanted) { found = e->d_name; break; }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string ToSystemPath(const String& path) {
  std::string p = Cp1252ToUtf8(path);
  for (char& c : p) if (c == '\\') c = '/';
  if (p.empty() || Exists(p)) return p;
  std::string out;
  size_t i = 0;
  if (p[0] == '/') { out = "/"; i = 1; }
  bool resolving = true;
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string comp = p.substr(i, j - i);
    if (!comp.empty()) {
      if (resolving && comp != "." && comp != "..") {
        comp = MatchEntry(out == "/" ? "/" : (out.empty() ? "" : out.substr(0, out.size() - (out.back() == '/' && out.size() > 1 ? 1 : 0))), comp);
      }
      out += comp;
      resolving = resolving && Exists(out);
      if (j < p.size()) out += '/';
    } else if (j < p.size() && !out.empty() && out.back() != '/') {
      out += '/';
    }
    i = j + 1;
  }
  return out;
}

String FromSystemPath(const std::string& path) { return Utf8ToCp1252(path); }
