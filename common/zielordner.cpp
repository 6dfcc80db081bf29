#include "common/zielordner.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"

namespace zielordner {

namespace {

// openat2: 0 not tried yet, 1 the kernel takes it, -1 refused (ENOSYS, or EPERM from a filter).
std::atomic<int> openat2Stand{0};
std::atomic<bool> openat2Aus{false};

bool Verweigert(int e) { return e == ENOSYS || e == EPERM; }

// openat2 below `dir` without any link; -1 with errno. A refusal by the kernel is remembered, and
// errno is then ENOSYS for the caller.
int Openat2(int dir, const std::string& pfad, int flags) {
  open_how how{};
  how.flags = static_cast<unsigned long long>(flags | O_CLOEXEC);
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  const long r = ::syscall(SYS_openat2, dir, pfad.c_str(), &how, sizeof how);
  if (r >= 0) {
    openat2Stand = 1;
    return static_cast<int>(r);
  }
  if (Verweigert(errno)) {
    openat2Stand = -1;
    errno = ENOSYS;
  }
  return -1;
}

// One folder named `name` (no separator) in `dir`, never through a link.
int Komponente(int dir, const std::string& name) {
  if (Openat2Aktiv()) {
    const int r = Openat2(dir, name, O_PATH | O_DIRECTORY);
    if (r >= 0 || errno != ENOSYS) return r;
  }
  return ::openat(dir, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool IstLink(int dir, const std::string& name) {
  struct stat st;
  return ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// The names of the folder, read through its descriptor.
std::optional<std::vector<std::string>> Namen(int dir) {
  const int lesen = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lesen < 0) return std::nullopt;
  DIR* d = ::fdopendir(lesen);
  if (!d) {
    ::close(lesen);
    return std::nullopt;
  }
  std::vector<std::string> namen;
  while (const dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n != "." && n != "..") namen.push_back(n);
  }
  ::closedir(d);
  return namen;
}

// The entry of `dir` for the CP1252 name: the name itself when it exists, else the first entry
// (in byte order) equal to it ignoring case; nullopt when there is none.
std::optional<std::string> Eintrag(int dir, const String& name) {
  const std::string genau = Cp1252ToUtf8(name);
  struct stat st;
  if (::fstatat(dir, genau.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return genau;
  const auto namen = Namen(dir);
  if (!namen) return std::nullopt;
  const String gesucht = AnsiUpperCase(name);
  std::optional<std::string> gefunden;
  for (const std::string& n : *namen)
    if (AnsiUpperCase(Utf8ToCp1252(n)) == gesucht && (!gefunden || n < *gefunden)) gefunden = n;
  return gefunden;
}

// The components of a relative path; false for an absolute path or a ".." part.
bool Teile(const String& relativ, std::vector<String>& teile) {
  teile.clear();
  if (!relativ.empty() && (relativ[0] == '/' || relativ[0] == '\\')) return false;
  String teil;
  for (size_t i = 0; i <= relativ.size(); ++i) {
    const char c = i < relativ.size() ? relativ[i] : '/';
    if (c != '/' && c != '\\') {
      teil += c;
      continue;
    }
    if (teil == "..") return false;
    if (!teil.empty() && teil != ".") teile.push_back(teil);
    teil.clear();
  }
  return true;
}

Fd Dup(int fd) { return Fd(::fcntl(fd, F_DUPFD_CLOEXEC, 0)); }

bool Setzen(Fehler& f, Fehler::Art art, int nummer = 0, const String& link = String()) {
  f.art = art;
  f.nummer = nummer;
  f.link = link;
  return false;
}

// Walks the folders `teile` from `basis` (`bisher` its path, with a trailing "/"), creating
// missing ones when `anlegen`.
Fd Gehen(int basis, String bisher, const std::vector<String>& teile, bool anlegen, Fehler& f) {
  Fd aktuell = Dup(basis);
  if (!aktuell) {
    Setzen(f, Fehler::Art::System, errno);
    return Fd();
  }
  for (const String& teil : teile) {
    std::string name;
    if (const auto e = Eintrag(aktuell.get(), teil)) {
      name = *e;
    } else if (anlegen) {
      name = Cp1252ToUtf8(teil);
      if (::mkdirat(aktuell.get(), name.c_str(), 0777) != 0 && errno != EEXIST) {
        Setzen(f, Fehler::Art::System, errno);
        return Fd();
      }
    } else {
      Setzen(f, Fehler::Art::Fehlt, ENOENT);
      return Fd();
    }
    bisher += Utf8ToCp1252(name);
    Fd naechstes(Komponente(aktuell.get(), name));
    if (!naechstes) {
      const int nummer = errno;
      if (IstLink(aktuell.get(), name))
        Setzen(f, Fehler::Art::Link, 0, bisher);
      else
        Setzen(f, Fehler::Art::System, nummer);
      return Fd();
    }
    bisher += "/";
    aktuell = std::move(naechstes);
  }
  return aktuell;
}

String Verbunden(const std::vector<String>& teile, size_t n) {
  String s;
  for (size_t i = 0; i < n; ++i) s += teile[i] + "/";
  return s;
}

// Writes a new temporary file in `dir` through `inhalt` and renames it to `name`.
bool Ersetzen(int dir, const std::string& name, const std::function<bool(int)>& inhalt, mode_t modus,
              const timespec* geaendert, Fehler& f) {
  static std::atomic<unsigned> zaehler{0};
  std::string temp;
  int aus = -1;
  for (int versuch = 0; versuch < 100 && aus < 0; ++versuch) {
    const auto jetzt = std::chrono::steady_clock::now().time_since_epoch().count();
    temp = "." + name + "." + std::to_string(::getpid()) + "_" + std::to_string(zaehler++) + "_" +
           std::to_string(jetzt % 1000000);
    aus = ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (aus < 0 && errno != EEXIST) break;
  }
  if (aus < 0) return Setzen(f, Fehler::Art::System, errno);
  bool ok = inhalt(aus) && ::fchmod(aus, modus) == 0;
  if (ok && geaendert) {
    const timespec zeiten[2] = {{0, UTIME_OMIT}, *geaendert};
    ok = ::futimens(aus, zeiten) == 0;
  }
  ok = ok && ::fsync(aus) == 0;
  int nummer = ok ? 0 : errno;
  ok = ::close(aus) == 0 && ok;
  if (ok && ::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) {
    ok = false;
    nummer = errno;
  }
  if (!ok) {
    ::unlinkat(dir, temp.c_str(), 0);
    return Setzen(f, Fehler::Art::System, nummer ? nummer : EIO);
  }
  return true;
}

}  // namespace

String Fehler::Text() const {
  switch (art) {
    case Art::Keiner: return String();
    case Art::Link: return "Link im Pfad: " + link;
    case Art::Unzulaessig: return "unzulässiger Pfad";
    case Art::Fehlt: return "Ordner fehlt";
    case Art::System: break;
  }
  return "Systemfehler " + std::to_string(nummer);
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

Fd& Fd::operator=(Fd&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

String Gehalten::Pfad(const String& name) const { return "/proc/self/fd/" + std::to_string(fd_.get()) + "/" + name; }

bool Openat2Aktiv() { return !openat2Aus && openat2Stand >= 0; }
void SetOpenat2ForTests(bool an) { openat2Aus = !an; }

Ziel::Ziel(const String& ordner) : pfad_(IncludeTrailingPathDelimiter(ordner)) {
  fd_ = Fd(::open(ToSystemPath(pfad_).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

Gehalten Ziel::Ordner(const String& relativ, bool anlegen, Fehler& f) const {
  f = Fehler();
  std::vector<String> teile;
  if (!Teile(relativ, teile)) {
    Setzen(f, Fehler::Art::Unzulaessig);
    return Gehalten();
  }
  if (!fd_) {
    Setzen(f, Fehler::Art::Fehlt, ENOENT);
    return Gehalten();
  }
  if (teile.empty()) return Gehalten(Dup(fd_.get()));
  if (Openat2Aktiv()) {
    // The whole way in one call when every name is as given; a link, a name in another letter
    // case, a missing folder or a refusing kernel go through the walk, which says which.
    std::string weg;
    for (const String& t : teile) weg += (weg.empty() ? "" : "/") + Cp1252ToUtf8(t);
    Fd fd(Openat2(fd_.get(), weg, O_PATH | O_DIRECTORY));
    if (fd) return Gehalten(std::move(fd));
  }
  Fd fd = Gehen(fd_.get(), pfad_, teile, anlegen, f);
  return fd ? Gehalten(std::move(fd)) : Gehalten();
}

// The folder of the file `relativ` held open and the file's name on disk (its own when it does
// not exist yet); false when the way or the file's own place is a link, or a folder stands there.
// `st` gets the file's status when it exists (st_ino 0 otherwise).
bool Ziel::Datei(const String& relativ, bool ordnerAnlegen, Gehalten& ordner, std::string& name, struct stat& st,
                 Fehler& f) const {
  f = Fehler();
  std::vector<String> teile;
  if (!Teile(relativ, teile) || teile.empty()) return Setzen(f, Fehler::Art::Unzulaessig);
  const String weg = Verbunden(teile, teile.size() - 1);
  ordner = Ordner(weg, ordnerAnlegen, f);
  if (!ordner) return false;
  name = Eintrag(ordner.fd(), teile.back()).value_or(Cp1252ToUtf8(teile.back()));
  st = {};
  if (::fstatat(ordner.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    st = {};
    return true;
  }
  if (S_ISLNK(st.st_mode)) {
    ordner = Gehalten();
    return Setzen(f, Fehler::Art::Link, 0, pfad_ + weg + Utf8ToCp1252(name));
  }
  if (S_ISDIR(st.st_mode)) {
    ordner = Gehalten();
    return Setzen(f, Fehler::Art::System, EISDIR);
  }
  return true;
}

bool Ziel::Schreiben(const String& relativ, std::string_view daten, mode_t modus, const timespec* geaendert,
                     bool ordnerAnlegen, Fehler& f) const {
  Gehalten ordner;
  std::string name;
  struct stat da;
  if (!Datei(relativ, ordnerAnlegen, ordner, name, da, f)) return false;
  return Ersetzen(
      ordner.fd(), name, [&](int aus) { return WriteAll(aus, daten.data(), daten.size()); }, modus, geaendert, f);
}

bool Ziel::Kopieren(const String& quelle, const String& relativ, Fehler& f) const {
  Fd ein(::open(ToSystemPath(quelle).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (!ein) return Setzen(f, Fehler::Art::Fehlt, errno);
  if (::fstat(ein.get(), &st) != 0 || !S_ISREG(st.st_mode)) return Setzen(f, Fehler::Art::System, EINVAL);
  Gehalten ordner;
  std::string name;
  struct stat da;
  if (!Datei(relativ, false, ordner, name, da, f)) return false;
  // The source is not copied onto itself.
  if (da.st_ino != 0 && da.st_dev == st.st_dev && da.st_ino == st.st_ino) return Setzen(f, Fehler::Art::System, EEXIST);
  auto kopieren = [&](int aus) {
    char puffer[1 << 16];
    for (;;) {
      const ssize_t n = ::read(ein.get(), puffer, sizeof puffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) return true;
      if (!WriteAll(aus, puffer, static_cast<size_t>(n))) return false;
    }
  };
  // As the program update installs: nobody else may write it, and no set-id bit comes along.
  return Ersetzen(ordner.fd(), name, kopieren, (st.st_mode & 0755) | S_IWUSR, &st.st_mtim, f);
}

bool Ziel::Loeschen(const String& relativ, const String& maske, const std::function<void(const String&)>& geloescht,
                    Fehler& f) const {
  Gehalten ordner = Ordner(relativ, false, f);
  if (!ordner) return false;
  const auto namen = Namen(ordner.fd());
  if (!namen) return Setzen(f, Fehler::Art::System, errno);
  std::vector<std::pair<String, std::string>> treffer;  // upper-case CP1252 name, name on disk
  for (const std::string& n : *namen) {
    struct stat st;
    if (!MatchesFileMask(Utf8ToCp1252(n), maske)) continue;
    if (::fstatat(ordner.fd(), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
    treffer.emplace_back(AnsiUpperCase(Utf8ToCp1252(n)), n);
  }
  std::sort(treffer.begin(), treffer.end());
  for (const auto& [gross, n] : treffer) {
    if (geloescht) geloescht(Utf8ToCp1252(n));
    ::unlinkat(ordner.fd(), n.c_str(), 0);
  }
  return true;
}

bool Ziel::DateiHalten(const String& relativ, Gehalten& ordner, String& name, Fehler& f) const {
  std::string n;
  struct stat da;
  if (!Datei(relativ, false, ordner, n, da, f)) return false;
  name = Utf8ToCp1252(n);
  return true;
}

}  // namespace zielordner
