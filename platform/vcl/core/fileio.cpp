// Reading, replacing and appending whole files, and the advisory lock of a file (see files.h).
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"

namespace {

std::atomic<int64_t> gReadLimit{64ll << 20};
std::atomic<int> gLockTimeoutMs{10000};

struct Split {
  std::string dir;  // with its trailing "/", or empty for the working folder
  std::string base;
};

Split SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {std::string(), path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string SystemPathOf(const String& FileName, const char* what) {
  const std::string path = FileName.empty() ? std::string() : ToSystemPath(FileName);
  if (path.empty() || SplitPath(path).base.empty()) throw EFCreateError("Datei " + FileName + " " + what);
  return path;
}

void SyncFolder(const std::string& dir) {
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  (void)::fsync(dfd);
  ::close(dfd);
}

// The prefix of the temporary files of a replacement: "." + name + ".~".
std::string TempPrefix(const std::string& base) { return "." + base + ".~"; }

// Removes the temporary files that a killed writer of the file left behind. Runs under the file's
// lock, which every writer holds while its temporary file exists, so none of them is in use.
void RemoveStaleTemps(const Split& s) {
  DIR* d = ::opendir(s.dir.empty() ? "." : s.dir.c_str());
  if (!d) return;
  const std::string prefix = TempPrefix(s.base);
  while (const dirent* e = ::readdir(d)) {
    if (std::string_view(e->d_name).substr(0, prefix.size()) == prefix) (void)::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

// ---- Locks held by this process ------------------------------------------------------------------

struct Held {
  int fd = -1;
  int count = 0;
  std::thread::id owner;
  std::string lockPath;
};

std::mutex gLockMutex;
std::condition_variable gLockFree;
std::map<std::string, Held>& HeldLocks() {
  static std::map<std::string, Held> held;
  return held;
}

// Takes the flock of lockPath; the lock file is the one at the path at the moment the lock is
// held (a holder removes it before letting go, so a lock on a removed file is taken again).
int AcquireLockFile(const std::string& lockPath, const String& FileName) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(FileLockTimeoutMs());
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EINTR) continue;
      throw EFCreateError("Sperrdatei für " + FileName + " kann nicht erstellt werden");
    }
    struct stat held, now;
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      throw EFCreateError("Sperrdatei für " + FileName + " ist keine reguläre Datei");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (::stat(lockPath.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino) return fd;
      ::close(fd);  // the holder before removed this lock file meanwhile
      continue;
    }
    const int err = errno;
    ::close(fd);
    if (err != EWOULDBLOCK && err != EINTR) throw EFCreateError("Datei " + FileName + " kann nicht gesperrt werden");
    if (std::chrono::steady_clock::now() >= deadline)
      throw EFileLocked("Datei " + FileName + " ist von einem anderen Programm gesperrt");
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(20));
  }
}

// Opens a file to write in place, created when missing (0666 less the umask). A link in its place
// is refused, and so is anything but a regular file (opened without blocking, so a FIFO does not
// stop the program).
int OpenForWriting(const std::string& path, int flags, const String& FileName, const char* error, struct stat& st) {
  const int fd = ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) throw EFCreateError("Datei " + FileName + " " + error);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw EFCreateError("Datei " + FileName + " ist keine reguläre Datei");
  }
  return fd;
}

std::function<void(const std::string&)>& TempObserver() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

}  // namespace

void SetReplaceObserverForTests(std::function<void(const std::string& TempPath)> Observer) {
  TempObserver() = std::move(Observer);
}

int64_t FileReadLimit() { return gReadLimit; }
int64_t PictureReadLimit() { return std::max<int64_t>(gReadLimit, int64_t{1} << 30); }
void SetFileReadLimit(int64_t Bytes) { gReadLimit = Bytes; }
int FileLockTimeoutMs() { return gLockTimeoutMs; }
void SetFileLockTimeoutMs(int Milliseconds) { gLockTimeoutMs = Milliseconds; }

TFileLock::TFileLock(const String& FileName) {
  const std::string path = SystemPathOf(FileName, "kann nicht gesperrt werden");
  const Split s = SplitPath(path);
  key_ = path;
  std::unique_lock<std::mutex> guard(gLockMutex);
  auto& held = HeldLocks();
  for (;;) {
    auto it = held.find(key_);
    if (it == held.end()) break;
    if (it->second.owner == std::this_thread::get_id()) {
      ++it->second.count;
      return;
    }
    gLockFree.wait(guard);
  }
  Held& h = held[key_];
  h.owner = std::this_thread::get_id();
  h.count = 1;
  h.lockPath = s.dir + "." + s.base + ".lock";
  const std::string lockPath = h.lockPath;
  guard.unlock();
  try {
    const int fd = AcquireLockFile(lockPath, FileName);
    guard.lock();
    held[key_].fd = fd;
  } catch (...) {
    guard.lock();
    held.erase(key_);
    gLockFree.notify_all();
    throw;
  }
}

TFileLock::~TFileLock() {
  std::lock_guard<std::mutex> guard(gLockMutex);
  auto& held = HeldLocks();
  auto it = held.find(key_);
  if (it == held.end() || --it->second.count > 0) return;
  // Removed while still locked: a waiter that opened this file sees it gone and starts again.
  (void)::unlink(it->second.lockPath.c_str());
  ::close(it->second.fd);
  held.erase(it);
  gLockFree.notify_all();
}

TFileReadResult ReadFileData(const String& FileName, std::string& Data, String* Message, int64_t Limit) {
  Data.clear();
  auto fail = [&](TFileReadResult r, const String& text) {
    Data.clear();
    if (Message) *Message = "Datei " + FileName + " " + text;
    return r;
  };
  const std::string path = FileName.empty() ? std::string() : ToSystemPath(FileName);
  if (path.empty()) return fail(TFileReadResult::Missing, "kann nicht geöffnet werden");
  // Non-blocking: a FIFO without a writer must not stop the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return fail(TFileReadResult::Missing, "kann nicht geöffnet werden");
    if (errno == ENXIO) return fail(TFileReadResult::NotRegular, "ist keine reguläre Datei und wird nicht gelesen");
    return fail(TFileReadResult::Failed, "kann nicht geöffnet werden");
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(TFileReadResult::NotRegular, "ist keine reguläre Datei und wird nicht gelesen");
  }
  const int64_t limit = Limit > 0 ? Limit : FileReadLimit();
  const String tooLarge = "ist größer als " + std::to_string(limit) + " Bytes und wird nicht gelesen";
  if (st.st_size > limit) {
    ::close(fd);
    return fail(TFileReadResult::TooLarge, tooLarge);
  }
  Data.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t r = ::read(fd, buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      ::close(fd);
      return fail(TFileReadResult::Failed, "kann nicht gelesen werden");
    }
    if (r == 0) break;
    // A file that grows while it is read stops at the limit as well.
    if (static_cast<int64_t>(Data.size()) + r > limit) {
      ::close(fd);
      return fail(TFileReadResult::TooLarge, tooLarge);
    }
    Data.append(buf, static_cast<size_t>(r));
  }
  ::close(fd);
  return TFileReadResult::Ok;
}

std::string LoadFileData(const String& FileName, int64_t Limit) {
  std::string data;
  String message;
  if (ReadFileData(FileName, data, &message, Limit) != TFileReadResult::Ok) throw EFOpenError(message);
  return data;
}

std::string LoadCompleteLines(const String& FileName) {
  std::string data = LoadFileData(FileName);
  data.resize(data.rfind('\n') == std::string::npos ? 0 : data.rfind('\n') + 1);
  return data;
}

void ReplaceFileData(const String& FileName, std::string_view Data, int Mode) {
  const char* const kError = "kann nicht erstellt werden";
  const std::string path = SystemPathOf(FileName, kError);
  TFileLock lock(FileName);
  const Split s = SplitPath(path);
  RemoveStaleTemps(s);

  // The final mode from the start: the data is never readable to more users than the file allows.
  struct stat st;
  int mode = Mode;
  if (mode < 0 && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    mode = static_cast<int>((st.st_mode & 07777) | S_IWUSR);

  static std::atomic<unsigned> counter{0};
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = s.dir + TempPrefix(s.base) + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                static_cast<mode_t>(mode < 0 ? 0666 : mode));
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw EFCreateError("Datei " + FileName + " " + kError);
  bool ok = mode < 0 || ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
  if (ok && TempObserver()) TempObserver()(tmp);
  ok = ok && WriteAll(fd, Data.data(), Data.size()) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  // rename replaces whatever stands at the path, a link included, by the new file.
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(tmp.c_str());
    throw EFCreateError("Datei " + FileName + " " + kError);
  }
  // The rename itself must reach the disk too.
  SyncFolder(s.dir);
}

void AppendFileData(const String& FileName, std::string_view Data) {
  const std::string path = SystemPathOf(FileName, "kann nicht geöffnet werden");
  TFileLock lock(FileName);
  struct stat st;
  const int fd = OpenForWriting(path, O_RDWR | O_APPEND, FileName, "kann nicht geöffnet werden", st);
  char last = '\n';
  if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1) last = '\n';
  std::string text;
  text.reserve(Data.size() + 2);
  if (last == '\r')
    text = "\n";
  else if (last != '\n')
    text = "\r\n";
  text.append(Data);
  // One write: a reader or a second writer never meets half of it unless this process is killed
  // in the middle, and then the next append starts on a line of its own.
  ssize_t w;
  do {
    w = ::write(fd, text.data(), text.size());
  } while (w < 0 && errno == EINTR);
  const bool ok = w == static_cast<ssize_t>(text.size());
  if (::close(fd) != 0 || !ok) throw EFCreateError("Datei " + FileName + " kann nicht geschrieben werden");
}

void WriteFileData(const String& FileName, std::string_view Data) {
  const std::string path = SystemPathOf(FileName, "kann nicht erstellt werden");
  struct stat st;
  const int fd = OpenForWriting(path, O_WRONLY | O_TRUNC, FileName, "kann nicht erstellt werden", st);
  bool ok = WriteAll(fd, Data.data(), Data.size());
  if (::close(fd) != 0) ok = false;
  if (!ok) throw EFCreateError("Datei " + FileName + " kann nicht geschrieben werden");
}
