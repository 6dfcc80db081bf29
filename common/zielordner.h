#pragma once
// Files and folders below a target folder (the installation folder of the setup, the program
// folder of an update), reached without following any symbolic link.
//
// The target folder itself is opened once by its path: where it lies, a link to it included, is the
// administrator's choice. Every path below it is resolved from that folder's descriptor, and a link
// anywhere on the way (a folder or the file itself) is refused, whether it points inside the
// target or outside: a subfolder that an administrator linked to another disk is refused as well.
// Paths are CP1252 as the programs store them ("\" or "/" separate); a component that does not
// exist under its own name is matched ignoring letter case, as the path module does.
//
// Resolution uses openat2 with RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH. Where the kernel refuses the
// call (too old, or a seccomp filter answers ENOSYS or EPERM), each component is opened on its own
// with openat(O_PATH | O_DIRECTORY | O_NOFOLLOW). Folders are created with mkdirat, files are
// written under a new temporary name (O_CREAT | O_EXCL | O_NOFOLLOW) and renamed into place with
// renameat, and deletions read the folder through its descriptor and unlink by name.
#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/vcl/core/types.h"

namespace zielordner {

// Why a path below the target could not be used.
struct Fehler {
  enum class Art { Keiner, Link, Unzulaessig, Fehlt, System };
  Art art = Art::Keiner;
  String link;     // Art::Link: the full path of the link that was met
  int nummer = 0;  // Art::System: the errno
  // A short German text for a log line ("Link im Zielordner: ...").
  String Text() const;
};

// A descriptor of its own, closed when it goes.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd();
  Fd(Fd&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Fd& operator=(Fd&& o) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// A folder below the target, held open: a library that opens its files by name (TIniFile) reaches
// them through Pfad(), which names the held folder itself ("/proc/self/fd/<n>/"), so no link
// swapped in meanwhile is followed.
class Gehalten {
 public:
  Gehalten() = default;
  explicit Gehalten(Fd fd) : fd_(std::move(fd)) {}
  explicit operator bool() const { return static_cast<bool>(fd_); }
  int fd() const { return fd_.get(); }
  // The held folder + name (CP1252).
  String Pfad(const String& name) const;

 private:
  Fd fd_;
};

class Ziel {
 public:
  // Opens the target folder (`ordner`, with or without a trailing separator).
  explicit Ziel(const String& ordner);
  bool Offen() const { return static_cast<bool>(fd_); }
  // The target folder as given, with a trailing "/".
  const String& Pfad() const { return pfad_; }

  // The folder `relativ` below the target ("" is the target itself), created with its missing
  // parents when `anlegen`. An empty Gehalten with `f` set when it cannot be had.
  Gehalten Ordner(const String& relativ, bool anlegen, Fehler& f) const;

  // Writes `daten` as the file `relativ` below the target: into a new temporary file beside it with
  // mode `modus` (and the last-write time `geaendert` when given), flushed and renamed over the
  // old file. A link in the file's place is refused, not replaced. With `ordnerAnlegen` the file's
  // folder is created with its parents.
  bool Schreiben(const String& relativ, std::string_view daten, mode_t modus, const timespec* geaendert,
                 bool ordnerAnlegen, Fehler& f) const;

  // Copies the file `quelle` (any path, outside the target) to `relativ` below the target as
  // Schreiben does, with the source's permission bits masked as the program update installs them
  // ((mode & 0755) | owner write: no set-id bit, nobody else writes) and its last-write time. The
  // file's folder must exist.
  bool Kopieren(const String& quelle, const String& relativ, Fehler& f) const;

  // Deletes every entry of the folder `relativ` that is no folder and whose name matches `maske`
  // (the Windows wildcard of FindFirst, ignoring case), in the order of their upper-case names. A
  // link among them is removed itself; what it points to stays. `geloescht` is told each name
  // (CP1252) before it goes.
  bool Loeschen(const String& relativ, const String& maske, const std::function<void(const String&)>& geloescht,
                Fehler& f) const;

  // The file `relativ` below the target for a library that opens it by name (see Gehalten): its
  // folder held open and the file's name as it is on disk. False with `f` set when the way or the
  // file itself is a link. `name` gets the name to pass to Gehalten::Pfad.
  bool DateiHalten(const String& relativ, Gehalten& ordner, String& name, Fehler& f) const;

 private:
  bool Datei(const String& relativ, bool ordnerAnlegen, Gehalten& ordner, std::string& name, struct stat& st,
             Fehler& f) const;

  String pfad_;
  Fd fd_;
};

// True while paths are resolved with openat2 (the kernel takes the call and tests did not turn it
// off); false while each component is walked with openat.
bool Openat2Aktiv();
// Tests: false walks every path component by component as on a kernel that refuses openat2.
void SetOpenat2ForTests(bool an);

}  // namespace zielordner
