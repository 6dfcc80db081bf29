/*
 * Converts between the CP1252 paths the programs hold and the UTF-8 paths that system calls take,
 * and answers where the program lives and how it was started. ToSystemPath is the way out: it
 * tries the path as given and searches directories component by component only when that fails.
 * The program facts are read from /proc once, on the first call of Facts(), and are guarded by one
 * mutex; test overrides sit beside the real values, so dropping an override brings them back. The
 * splitting functions work on text alone, and those that need the folder boundary take it from
 * LastDelimiter.
 */
#include "platform/vcl/core/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include "platform/vcl/core/cp1252.h"

namespace {

bool IsSep(char c) { return c == '/' || c == '\\'; }

// lstat does not follow a symbolic link, so a link counts as present even when its target is gone.
// Any failure of the call reads as "not there".
bool Exists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` (CP1252) ignoring case, by the CP1252 case rules.
// Several candidates (possible on a case-sensitive file system) -> the first in byte order.
std::optional<std::string> FindIgnoringCase(const std::string& dir, const String& name) {
  DIR* d = ::opendir(dir.c_str());
  // A folder that cannot be opened looks the same to the caller as one without a match.
  if (!d) return std::nullopt;
  const String wanted = AnsiUpperCase(name);
  std::optional<std::string> found;
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    // The comparison runs in CP1252, but `found` keeps the raw directory bytes, because that exact
    // name is what the system calls need.
    if (AnsiUpperCase(Utf8ToCp1252(entry)) != wanted) continue;
    if (!found || entry < *found) found = entry;
  }
  ::closedir(d);
  return found;
}

// Position of the last separator, or of the ":" of a drive prefix ("c:x"); npos when there is none.
size_t LastDelimiter(const String& s) {
  for (size_t i = s.size(); i-- > 0;) {
    if (IsSep(s[i])) return i;
  }
  // Reached only when there is no separator at all. The cast matters because isalpha is undefined
  // for negative char values.
  if (s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]))) return 1;
  return String::npos;
}

// ---- program facts ----

std::string ReadExePath() {
  std::string buf(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
  if (n <= 0) return std::string();
  buf.resize(static_cast<size_t>(n));
  // After the file was replaced on disk (the updater renames a new version over it) the kernel
  // adds this mark; the folder and name are still the ones to use.
  const std::string deleted = " (deleted)";
  // The existence test keeps a program whose real file name ends in this mark: the mark is cut
  // only when no file of the full name is there.
  if (buf.size() > deleted.size() && buf.compare(buf.size() - deleted.size(), deleted.size(), deleted) == 0 &&
      !Exists(buf)) {
    buf.resize(buf.size() - deleted.size());
  }
  return buf;
}

std::vector<String> ReadArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<String> args;
  size_t start = 0;
  while (start < all.size()) {
    // The kernel ends each argument with a zero byte. Empty arguments survive: "a\0\0b\0" yields
    // "a", "" and "b".
    size_t end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    args.push_back(Utf8ToCp1252(std::string_view(all).substr(start, end - start)));
    start = end + 1;
  }
  if (!args.empty()) args.erase(args.begin());  // argv[0] as typed; ParamStr(0) is the real path
  return args;
}

// exePath and args hold the real values and are not changed after construction. An empty
// folderOverride means "no override", while argsOverride uses optional for the same purpose.
struct ProgramFacts {
  std::mutex mutex;
  String exePath = FromSystemPath(ReadExePath());
  std::vector<String> args = ReadArguments();
  String folderOverride;
  std::optional<std::vector<String>> argsOverride;
};

ProgramFacts& Facts() {
  // A function-local static is built on first use and under the language's own lock, so static
  // initializers elsewhere may already call in here.
  static ProgramFacts facts;
  return facts;
}

}  // namespace

bool IsForeignPath(const String& path) {
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) return true;
  return path.size() >= 2 && IsSep(path[0]) && IsSep(path[1]);
}

std::string ToSystemPath(const String& path) {
  // Must come before the replacement below, so that a foreign path keeps its backslashes.
  if (IsForeignPath(path)) return Cp1252ToUtf8(path);
  String p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  std::string asGiven = Cp1252ToUtf8(p);
  // Besides saving the directory search, this return guards p[0] and p.back() below, which need a
  // non-empty text.
  if (asGiven.empty() || Exists(asGiven)) return asGiven;

  // Walk the components; `out` is "", "/" or ends with "/".
  std::vector<String> parts;
  for (size_t i = 0; i <= p.size();) {
    size_t j = p.find('/', i);
    if (j == String::npos) j = p.size();
    // Empty pieces are dropped, so "a//b" gives the same parts as "a/b".
    if (j > i) parts.push_back(p.substr(i, j - i));
    i = j + 1;
  }
  std::string out = p[0] == '/' ? "/" : "";
  const bool trailing = p.back() == '/';
  bool resolving = true;
  for (size_t k = 0; k < parts.size(); ++k) {
    const String& comp = parts[k];
    std::string name = Cp1252ToUtf8(comp);
    // With "/data/file.TXT" on disk, "/Data/FILE.txt" first turns "Data" into "data" and then
    // looks for "FILE.txt" inside "/data/". The order matters: each lookup needs the already
    // corrected parent in `out`.
    if (resolving && comp != "." && comp != ".." && !Exists(out + name)) {
      if (auto match = FindIgnoringCase(out.empty() ? "." : out, comp)) {
        name = *match;
      } else {
        resolving = false;  // the rest does not exist yet: keep it as given
      }
    }
    out += name;
    if (k + 1 < parts.size() || trailing) out += '/';
  }
  return out;
}

String FromSystemPath(const std::string& path) { return Utf8ToCp1252(path); }

// ---- program facts ----

String ProgramFolder() {
  ProgramFacts& f = Facts();
  std::lock_guard lock(f.mutex);
  if (!f.folderOverride.empty()) return f.folderOverride;
  return ExtractFilePath(f.exePath);
}

String ParamStr(int i) {
  ProgramFacts& f = Facts();
  std::lock_guard lock(f.mutex);
  if (i == 0) {
    // The override moves only the folder; the real executable's file name stays.
    if (!f.folderOverride.empty()) return f.folderOverride + ExtractFileName(f.exePath);
    return f.exePath;
  }
  const std::vector<String>& args = f.argsOverride ? *f.argsOverride : f.args;
  if (i < 0 || static_cast<size_t>(i) > args.size()) return String();
  // The text is copied out while the lock is still held, so the caller holds no reference into the
  // shared state.
  return args[static_cast<size_t>(i) - 1];
}

int ParamCount() {
  ProgramFacts& f = Facts();
  std::lock_guard lock(f.mutex);
  return static_cast<int>(f.argsOverride ? f.argsOverride->size() : f.args.size());
}

// Takes no lock itself: ParamStr and ParamCount each lock the mutex, which is not recursive, so
// holding it here would deadlock.
String CmdLine() {
  String line = ParamStr(0);
  const int n = ParamCount();
  for (int i = 1; i <= n; ++i) line += " " + ParamStr(i);
  return line;
}

void SetProgramFolderForTests(const String& folder) {
  ProgramFacts& f = Facts();
  std::lock_guard lock(f.mutex);
  f.folderOverride = folder.empty() ? String() : IncludeTrailingPathDelimiter(folder);
}

void SetParamsForTests(const std::vector<String>& args) {
  ProgramFacts& f = Facts();
  std::lock_guard lock(f.mutex);
  if (args.empty())
    f.argsOverride.reset();
  else
    f.argsOverride = args;
}

// ---- splitting paths ----

String ExtractFilePath(const String& fileName) {
  const size_t i = LastDelimiter(fileName);
  return i == String::npos ? String() : fileName.substr(0, i + 1);
}

String ExtractFileDir(const String& fileName) {
  const size_t i = LastDelimiter(fileName);
  if (i == String::npos) return String();
  // A root ("/", "c:\") or a doubled separator keeps the separator.
  const bool keep = !IsSep(fileName[i]) || i == 0 || IsSep(fileName[i - 1]) || (i == 2 && fileName[1] == ':');
  // "/a/b" has i = 2 and becomes "/a"; "/a" has i = 0 and becomes "/"; "c:\x" has i = 2 after a
  // colon and becomes "c:\".
  return fileName.substr(0, keep ? i + 1 : i);
}

String ExtractFileName(const String& fileName) {
  const size_t i = LastDelimiter(fileName);
  return i == String::npos ? fileName : fileName.substr(i + 1);
}

String ExtractFileExt(const String& fileName) {
  const String name = ExtractFileName(fileName);
  // Searching the bare name keeps a dot in a folder name from counting: "a.b/c" has no extension.
  const size_t dot = name.rfind('.');
  return dot == String::npos ? String() : name.substr(dot);
}

String ChangeFileExt(const String& fileName, const String& extension) {
  const size_t sep = LastDelimiter(fileName);
  const size_t dot = fileName.rfind('.');
  // The dot must lie behind the last delimiter: "a.b/c" with ".txt" becomes "a.b/c.txt", not
  // "a.txt".
  if (dot != String::npos && (sep == String::npos || dot > sep)) return fileName.substr(0, dot) + extension;
  return fileName + extension;
}

String IncludeTrailingPathDelimiter(const String& path) {
  // Either separator counts as present. An empty path becomes "/", which is why
  // SetProgramFolderForTests handles the empty folder itself.
  if (!path.empty() && IsSep(path.back())) return path;
  return path + PathDelim;
}

String ExcludeTrailingPathDelimiter(const String& path) {
  // Removes a single separator, so "/" becomes an empty text.
  if (!path.empty() && IsSep(path.back())) return path.substr(0, path.size() - 1);
  return path;
}

String GetCurrentDir() {
  std::string buf(4096, '\0');
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    // ERANGE means only that the buffer is too small, so it is doubled and the call repeated;
    // other errors, such as a deleted folder, give "".
    if (errno != ERANGE) return String();
    buf.resize(buf.size() * 2);
  }
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  return FromSystemPath(buf);
}

bool SetCurrentDir(const String& dir) { return ::chdir(ToSystemPath(dir).c_str()) == 0; }

String GetTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // A TMPDIR that is set but empty counts as not set.
  return IncludeTrailingPathDelimiter(FromSystemPath(tmp && *tmp ? tmp : "/tmp"));
}
