#include "platform/vcl/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"

namespace {

constexpr int kErrorFileNotFound = 2;
constexpr int kErrorPathNotFound = 3;
constexpr int kErrorNoMoreFiles = 18;

bool StatPath(const String& path, struct stat& st) {
  return !path.empty() && ::stat(ToSystemPath(path).c_str(), &st) == 0;
}

TDateTime UnixToDateTime(const timespec& t) {
  return 25569.0 + (static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9) / 86400.0;
}

TDateTime UnixToLocalDateTime(const timespec& t) {
  struct tm local {};
  const time_t sec = t.tv_sec;
  ::localtime_r(&sec, &local);
  return UnixToDateTime(t) + static_cast<double>(local.tm_gmtoff) / 86400.0;
}

int AttrOf(const std::string& name, const struct stat& st) {
  int attr = 0;
  if (S_ISDIR(st.st_mode)) attr |= faDirectory;
  if (!(st.st_mode & S_IWUSR)) attr |= faReadOnly;
  if (!name.empty() && name[0] == '.') attr |= faHidden;
  return attr;
}

// Renames without replacing an existing target; false with errno EEXIST when there is one.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the flag: a hard link fails on an existing target, too.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

bool CopyContents(int in, int out) {
  std::vector<char> buf(1 << 16);
  for (;;) {
    const ssize_t r = ::read(in, buf.data(), buf.size());
    if (r == 0) return true;
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!WriteAll(out, buf.data(), static_cast<size_t>(r))) return false;
  }
}

bool MatchWild(const char* n, const char* m) {
  const char* starM = nullptr;
  const char* starN = nullptr;
  while (*n) {
    if (*m == '*') {
      starM = ++m;
      starN = n;
    } else if (*m == '?' || *m == *n) {
      ++m;
      ++n;
    } else if (starM) {
      m = starM;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (*m == '*') ++m;
  return *m == '\0';
}

}  // namespace

bool WriteAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

struct TSearchState {
  std::vector<TSearchRec> found;
  size_t next = 0;
};

bool FileExists(const String& fileName) {
  struct stat st;
  return StatPath(fileName, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const String& dir) {
  struct stat st;
  return StatPath(dir, st) && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const String& dir) {
  if (dir.empty() || IsForeignPath(dir)) return false;
  const std::string sys = ToSystemPath(ExcludeTrailingPathDelimiter(dir));
  if (sys.empty()) return false;
  for (size_t i = 1; i <= sys.size(); ++i) {
    if (i < sys.size() && sys[i] != '/') continue;
    const std::string prefix = sys.substr(0, i);
    if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return ::stat(sys.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateDir(const String& dir) {
  return !dir.empty() && ::mkdir(ToSystemPath(ExcludeTrailingPathDelimiter(dir)).c_str(), 0777) == 0;
}

bool RemoveDir(const String& dir) {
  return !dir.empty() && ::rmdir(ToSystemPath(ExcludeTrailingPathDelimiter(dir)).c_str()) == 0;
}

bool DeleteFile(const String& fileName) {
  if (fileName.empty()) return false;
  const std::string sys = ToSystemPath(fileName);
  struct stat st;
  if (::lstat(sys.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(sys.c_str()) == 0;
}

bool RenameFile(const String& oldName, const String& newName) {
  if (oldName.empty() || newName.empty()) return false;
  return RenameNoReplace(ToSystemPath(oldName), ToSystemPath(newName));
}

bool CopyFile(const String& existingFile, const String& newFile, bool failIfExists) {
  if (existingFile.empty() || newFile.empty()) return false;
  const std::string src = ToSystemPath(existingFile);
  const std::string dst = ToSystemPath(newFile);
  const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st, target;
  const bool targetExists = ::stat(dst.c_str(), &target) == 0;
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || (targetExists && failIfExists) ||
      (targetExists && target.st_dev == st.st_dev && target.st_ino == st.st_ino)) {
    ::close(in);
    return false;
  }
  const size_t slash = dst.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : dst.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? dst : dst.substr(slash + 1);
  std::string tmp = dir + "." + name + ".XXXXXX";
  const int out = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (out < 0) {
    ::close(in);
    return false;
  }
  const timespec times[2] = {st.st_atim, st.st_mtim};
  bool ok = CopyContents(in, out) && ::fchmod(out, st.st_mode & 07777) == 0 && ::futimens(out, times) == 0;
  ::close(in);
  ok = ::close(out) == 0 && ok;
  if (ok) ok = failIfExists ? RenameNoReplace(tmp, dst) : ::rename(tmp.c_str(), dst.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

int FileGetAttr(const String& fileName) {
  struct stat st;
  if (!StatPath(fileName, st)) return -1;
  return AttrOf(Cp1252ToUtf8(ExtractFileName(ExcludeTrailingPathDelimiter(fileName))), st);
}

int FileSetAttr(const String& fileName, int attr) {
  if (fileName.empty()) return ENOENT;
  const std::string sys = ToSystemPath(fileName);
  struct stat st;
  if (::stat(sys.c_str(), &st) != 0) return errno;
  mode_t mode = st.st_mode & 07777;
  if (attr & faReadOnly)
    mode &= static_cast<mode_t>(~0222);
  else
    mode |= S_IWUSR;
  if (mode == (st.st_mode & 07777)) return 0;
  return ::chmod(sys.c_str(), mode) == 0 ? 0 : errno;
}

TDateTime FileLastWriteUtc(const String& fileName) {
  struct stat st;
  return StatPath(fileName, st) ? UnixToDateTime(st.st_mtim) : 0.0;
}

int64_t FileSize(const String& fileName) {
  struct stat st;
  return StatPath(fileName, st) ? static_cast<int64_t>(st.st_size) : -1;
}

bool MatchesFileMask(const String& name, const String& mask) {
  if (mask.empty()) return false;
  const String n = AnsiUpperCase(name);
  const String m = AnsiUpperCase(mask);
  if (MatchWild(n.c_str(), m.c_str())) return true;
  // As in Windows, a mask ending in ".*" also takes names without an extension ("*.*", "name.*").
  return m.size() >= 2 && m.compare(m.size() - 2, 2, ".*") == 0 &&
         MatchWild(n.c_str(), m.substr(0, m.size() - 2).c_str());
}

int FindFirst(const String& path, int attr, TSearchRec& rec) {
  FindClose(rec);
  const String folder = ExtractFilePath(path);
  const String mask = ExtractFileName(path);
  const std::string sysFolder = folder.empty() ? std::string(".") : ToSystemPath(folder);
  DIR* d = ::opendir(sysFolder.c_str());
  if (!d) return kErrorPathNotFound;
  auto state = std::make_shared<TSearchState>();
  const int excluded = ~attr & (faHidden | faSysFile | faDirectory);
  while (const dirent* e = ::readdir(d)) {
    const std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    const String name = FromSystemPath(entry);
    if (!MatchesFileMask(name, mask)) continue;
    struct stat st;
    if (::fstatat(::dirfd(d), entry.c_str(), &st, 0) != 0 &&
        ::fstatat(::dirfd(d), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      continue;
    }
    TSearchRec r;
    r.Attr = AttrOf(entry, st);
    if (r.Attr & excluded) continue;
    r.Name = name;
    r.Size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
    r.Time = UnixToLocalDateTime(st.st_mtim);
    state->found.push_back(std::move(r));
  }
  ::closedir(d);
  if (state->found.empty()) return kErrorFileNotFound;
  std::sort(state->found.begin(), state->found.end(), [](const TSearchRec& a, const TSearchRec& b) {
    const String ua = AnsiUpperCase(a.Name), ub = AnsiUpperCase(b.Name);
    return ua != ub ? ua < ub : a.Name < b.Name;
  });
  rec.FindHandle = std::move(state);
  return FindNext(rec);
}

int FindNext(TSearchRec& rec) {
  TSearchState* state = rec.FindHandle.get();
  if (!state || state->next >= state->found.size()) return kErrorNoMoreFiles;
  const TSearchRec& r = state->found[state->next++];
  rec.Name = r.Name;
  rec.Size = r.Size;
  rec.Attr = r.Attr;
  rec.Time = r.Time;
  return 0;
}

void FindClose(TSearchRec& rec) { rec.FindHandle.reset(); }

String SafeFileNameInFolder(const String& folder, const String& nameFromData) {
  String name;
  name.reserve(nameFromData.size());
  for (const char c : nameFromData) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool bad = u < 0x20 || u == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
    name += bad ? '_' : c;
  }
  const size_t start = name.find_first_not_of(". ");
  name = start == String::npos ? String() : name.substr(start);
  if (name.empty()) name.push_back('_');
  return folder.empty() ? name : IncludeTrailingPathDelimiter(folder) + name;
}
