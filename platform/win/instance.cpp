/*
 * Settles by a non-blocking flock which running copy of a title is the first, and carries a short
 * request from later copies to it over a Unix socket. The constructor prepares the folder, tries
 * the lock and, once it has it, starts listening; a later copy keeps only the socket path. On the
 * first copy's side, polling accepts connections, gathers their bytes in pending_ and runs the
 * callback last. The lock alone decides: a socket that cannot be opened costs the activation, not
 * the role.
 */
#include "platform/win/instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"

namespace {

// Nine bytes travel; the array's closing zero makes sizeof ten, hence the "- 1" when sending.
constexpr char kRequest[] = "ACTIVATE\n";
constexpr auto kPendingLimit = std::chrono::seconds(5);

std::string InstanceFolder() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  // A relative value is passed over, since the folder would then depend on the current directory.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/velorin";
  return "/tmp/" + std::to_string(::geteuid()) + "-velorin";
}

// The folder exists, is no link, belongs to us and nobody else may enter it.
bool MakePrivateFolder(const std::string& dir) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  // lstat does not follow links, so a link in the folder's place fails the directory test.
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  // An own folder with mode 0755 gives 0755 & 077 = 055 and is narrowed to 0700.
  return (st.st_mode & 077) == 0 || ::chmod(dir.c_str(), 0700) == 0;
}

bool FillAddress(const std::string& path, sockaddr_un& addr) {
  // sun_path must also hold the closing zero, so a path of exactly its size is refused, not cut.
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Asked on both sides: for each accepted connection, and by a second copy before it sends.
bool PeerIsUs(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == ::geteuid();
}

std::string LockFileName(const String& title) { return Cp1252ToUtf8(SafeFileNameInFolder(String(), title)) + ".lock"; }

}  // namespace

bool InstanceLockHeld(const String& title) { return InstanceLockHolder(title) != 0; }

int InstanceLockHolder(const String& title) {
  struct stat st;
  if (::stat((InstanceFolder() + "/" + LockFileName(title)).c_str(), &st) != 0) return 0;
  std::ifstream locks("/proc/locks");
  // "1: FLOCK  ADVISORY  WRITE 4711 fd:01:123456 0 EOF": kind, pid and the file as major:minor:inode.
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream in(line);
    std::string nr, kind, mode, access, pid, file;
    if (!(in >> nr >> kind)) continue;
    // Waiting requests ("1: -> FLOCK ...") hold nothing.
    if (kind != "FLOCK" || !(in >> mode >> access >> pid >> file)) continue;
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    if (std::sscanf(file.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
    // Device numbers are hexadecimal here: fd:01 means major 253, minor 1. Inodes repeat between
    // file systems, so the device has to match as well.
    if (inode == st.st_ino && major == ::major(st.st_dev) && minor == ::minor(st.st_dev)) {
      const int p = std::atoi(pid.c_str());
      // -1 means held by a process without a usable pid, so InstanceLockHeld still answers true.
      return p > 0 ? p : -1;
    }
  }
  return 0;
}

SingleInstance::SingleInstance(const String& title) {
  const std::string dir = InstanceFolder();
  if (!MakePrivateFolder(dir)) {
    first_ = true;
    return;
  }
  const std::string name = Cp1252ToUtf8(SafeFileNameInFolder(String(), title));
  socketPath_ = dir + "/" + name + ".sock";
  // An flock belongs to the open file: a child inheriting the descriptor would keep the lock
  // alive, which O_CLOEXEC prevents. The file stays behind on release; only the lock on it counts.
  lockFd_ = ::open((dir + "/" + LockFileName(title)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lockFd_ < 0) {
    first_ = true;
    return;
  }
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(lockFd_);
    lockFd_ = -1;
    first_ = false;
    return;
  }
  first_ = true;
  Listen();
}

SingleInstance::~SingleInstance() { Release(); }

void SingleInstance::Listen() {
  sockaddr_un addr;
  if (!FillAddress(socketPath_, addr)) return;
  // Holding the lock, we are the only first copy: a socket file left by a crashed one goes.
  ::unlink(socketPath_.c_str());
  // Non-blocking, so that AcceptAll gets an error and returns once no connection is left.
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listenFd_ < 0) return;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::chmod(socketPath_.c_str(), 0600) != 0 || ::listen(listenFd_, 8) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    ::unlink(socketPath_.c_str());
  }
}

bool SingleInstance::ActivateFirst() {
  if (first_ || socketPath_.empty()) return false;
  sockaddr_un addr;
  if (!FillAddress(socketPath_, addr)) return false;
  // The first copy may hold the lock for a moment before its socket is ready.
  for (int attempt = 0; attempt < 20; ++attempt) {
    // Each attempt takes a fresh socket. 20 attempts with pauses of 50 ms give the first copy
    // about one second.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
      const bool sent = PeerIsUs(fd) && ::send(fd, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) == sizeof kRequest - 1;
      ::close(fd);
      return sent;
    }
    ::close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void SingleInstance::AcceptAll() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (PeerIsUs(fd))
      pending_.push_back({fd, std::string(), std::chrono::steady_clock::now()});
    else
      ::close(fd);
  }
}

int SingleInstance::ReadPending() {
  int requests = 0;
  const auto now = std::chrono::steady_clock::now();
  for (auto it = pending_.begin(); it != pending_.end();) {
    bool done = false;
    char buf[32];
    for (;;) {
      const ssize_t n = ::recv(it->fd, buf, sizeof buf, 0);
      if (n > 0) {
        it->received.append(buf, static_cast<size_t>(n));
        if (it->received.size() > sizeof kRequest) {
          done = true;
          break;
        }
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      // End of stream or an error: whatever came is all there is.
      done = n == 0 || errno != EAGAIN;
      break;
    }
    // A whole request counts once and ends the connection. A beginning such as "ACT" stays for the
    // next call, up to kPendingLimit; bytes that differ from the request end it at once.
    if (it->received == kRequest) {
      ++requests;
      done = true;
    } else if (std::string(kRequest).compare(0, it->received.size(), it->received) != 0 ||
               now - it->since > kPendingLimit) {
      done = true;
    }
    if (done) {
      ::close(it->fd);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  return requests;
}

int SingleInstance::PollActivation(int timeoutMs) {
  if (listenFd_ < 0) return 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int requests = 0;
  for (;;) {
    // Rebuilt on each pass, because AcceptAll and ReadPending change pending_.
    std::vector<pollfd> fds{{listenFd_, POLLIN, 0}};
    for (const Pending& p : pending_) fds.push_back({p.fd, POLLIN, 0});
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    ::poll(fds.data(), fds.size(), left > 0 ? static_cast<int>(left) : 0);
    AcceptAll();
    requests += ReadPending();
    // With a time-out of 0 this ends the loop after one pass.
    if (requests > 0 || left <= 0) break;
  }
  // Runs after pending_ has been worked through, so a handler may call Release.
  for (int i = 0; i < requests; ++i) {
    if (OnActivate) OnActivate();
  }
  return requests;
}

void SingleInstance::Release() {
  for (const Pending& p : pending_) ::close(p.fd);
  pending_.clear();
  // The socket goes while the lock is still held; the other way round, the unlink could remove the
  // socket of a copy that has just become first. Descriptors set to -1 make a second call
  // harmless.
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    ::unlink(socketPath_.c_str());
  }
  if (lockFd_ >= 0) {
    ::flock(lockFd_, LOCK_UN);
    ::close(lockFd_);
    lockFd_ = -1;
  }
}
