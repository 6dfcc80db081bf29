/*
 * Starts programs with posix_spawn and builds opening documents and the Windows-style calls on top
 * of that. ShellExecute sorts its target into address, document or program; the first two go
 * through OpenDocument to xdg-open, and each path ends in the Spawn of the launcher that
 * GetLauncher returns. The system launcher either hands the child to a background thread that
 * reaps it, or stays in a loop that watches for its end, its output and the time-out. The current
 * launcher is shared state behind a mutex.
 */
#include "platform/win/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"

extern char** environ;

namespace {

// Decides twice in Spawn: how the program name is converted, and whether it is run as a path or
// searched for in PATH.
bool HasSeparator(const String& s) { return s.find_first_of("/\\") != String::npos; }

// The scheme of a web address ("http" of "http://..."), "" when `s` is none. One letter before
// ":" is a drive letter, not a scheme.
String UrlScheme(const String& s) {
  const size_t colon = s.find(':');
  // "mailto:x" gives "mailto"; in "C:\a" the colon stands at index 1, so the text is treated as a
  // path.
  if (colon == String::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(s[0]))) return String();
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // A space or separator before the colon, as in "my file:1", rules a scheme out.
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return String();
  }
  return LowerCase(s.substr(0, colon));
}

// Holds the spawn settings for one start and frees them on every early return of Spawn. Must live
// until posix_spawn has returned.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    // The child gets its own process group (so a time-out can end everything it started), default
    // signal handlers and no blocked signals, whatever the GUI or its threads had set.
    ::posix_spawnattr_setpgroup(&attr, 0);
    ::posix_spawnattr_setsigdefault(&attr, &all);
    ::posix_spawnattr_setsigmask(&attr, &none);
    ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnAttributes() {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attr);
  }
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
};

// Sole owner of a descriptor, -1 meaning none. Copying is off because two owners would close the
// same number twice; Reset closes the held one before taking the new one.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Reset(); }
  int get() const { return fd_; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A program ended by SIGKILL (9) gives 137, as shells report it.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Reads what is there now from a non-blocking pipe; false at the end of the stream or on an error.
bool ReadAvailable(int fd, std::string& into) {
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      into.append(buf, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // EAGAIN means the pipe is empty but a writer still has it open; a return of 0 is the end of
    // the stream.
    return n < 0 && errno == EAGAIN;
  }
}

std::mutex g_launcherMutex;
std::unique_ptr<Launcher> g_launcher;

}  // namespace

SpawnResult SystemLauncher::Spawn(const SpawnRequest& request) {
  SpawnResult result;
  // Every return before result.Started is set reports a start that failed.
  if (request.Argv.empty() || request.Argv[0].empty()) return result;
  std::vector<std::string> args;
  args.push_back(HasSeparator(request.Argv[0]) ? ToSystemPath(request.Argv[0]) : Cp1252ToUtf8(request.Argv[0]));
  for (size_t i = 1; i < request.Argv.size(); ++i) args.push_back(Cp1252ToUtf8(request.Argv[i]));
  std::vector<char*> argv;
  // The pointers lead into args, which must not grow or go away before the spawn call.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  SpawnAttributes sa;
  ::posix_spawn_file_actions_addopen(&sa.actions, 0, "/dev/null", O_RDONLY, 0);
  Fd outFile, pipeRead, pipeWrite;
  if (request.Capture == OutputCapture::ToFile) {
    outFile.Reset(::open(ToSystemPath(request.OutputFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (outFile.get() < 0) return result;
    ::posix_spawn_file_actions_adddup2(&sa.actions, outFile.get(), 1);
  } else if (request.Capture == OutputCapture::ToString) {
    int fds[2];
    // Both ends are close-on-exec; the dup2 in the child makes the copy on descriptor 1 that
    // survives.
    if (::pipe2(fds, O_CLOEXEC) != 0) return result;
    pipeRead.Reset(fds[0]);
    pipeWrite.Reset(fds[1]);
    ::fcntl(pipeRead.get(), F_SETFL, O_NONBLOCK);
    ::posix_spawn_file_actions_adddup2(&sa.actions, pipeWrite.get(), 1);
  }
  // Nothing else of ours (sockets, the instance lock, open files) reaches the child.
  ::posix_spawn_file_actions_addclosefrom_np(&sa.actions, 3);
  const std::string workDir = request.WorkDir.empty() ? std::string() : ToSystemPath(request.WorkDir);
  if (!workDir.empty()) ::posix_spawn_file_actions_addchdir_np(&sa.actions, workDir.c_str());

  pid_t pid = 0;
  const int rc = HasSeparator(request.Argv[0])
                     ? ::posix_spawn(&pid, argv[0], &sa.actions, &sa.attr, argv.data(), environ)
                     : ::posix_spawnp(&pid, argv[0], &sa.actions, &sa.attr, argv.data(), environ);
  if (rc != 0) return result;
  result.Started = true;
  result.Pid = pid;
  // The parent gives up its copies. With the write end still open here, the pipe would never
  // report its end.
  outFile.Reset();
  pipeWrite.Reset();

  if (!request.Wait && request.Capture != OutputCapture::ToString) {
    // Without this waitpid an ended child would stay as a zombie. The callback is copied, as the
    // request may be gone by then.
    std::thread([pid, onExit = request.OnExit] {
      int status = 0;
      const bool ended = ::waitpid(pid, &status, 0) == pid;
      if (onExit) onExit(ended ? ExitCodeOf(status) : -1);
    }).detach();
    return result;
  }

  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(request.TimeoutMs);
  // A descriptor that becomes readable when the process ends, so one poll can wait for the end and
  // for output together.
  Fd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  std::string output;
  int status = 0;
  for (;;) {
    // Asked before the time is checked, so a program that has already ended is not reported as
    // timed out.
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      result.ExitCode = ExitCodeOf(status);
      break;
    }
    int waitMs = -1;
    if (request.TimeoutMs > 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      // The child leads its own process group, so the negative pid reaches the helpers it started
      // too.
      if (left <= 0) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        result.TimedOut = true;
        result.ExitCode = ExitCodeOf(status);
        break;
      }
      waitMs = static_cast<int>(left);
    }
    if (pidfd.get() < 0 && (waitMs < 0 || waitMs > 10)) waitMs = 10;  // no process handle: look again soon
    pollfd fds[2];
    nfds_t n = 0;
    if (pidfd.get() >= 0) fds[n++] = {pidfd.get(), POLLIN, 0};
    if (pipeRead.get() >= 0) fds[n++] = {pipeRead.get(), POLLIN, 0};
    ::poll(fds, n, waitMs);
    // A finished pipe is closed, otherwise poll would return at once on every pass.
    if (pipeRead.get() >= 0 && !ReadAvailable(pipeRead.get(), output)) pipeRead.Reset();
  }
  // What the program wrote last; a helper it left running may still hold the pipe, so no waiting.
  if (pipeRead.get() >= 0) ReadAvailable(pipeRead.get(), output);
  // Converted only when complete: a 4096-byte piece may end in the middle of a UTF-8 character.
  result.Output = Utf8ToCp1252(output);
  return result;
}

SpawnResult RecordingLauncher::Spawn(const SpawnRequest& request) {
  SpawnResult answer;
  {
    // Covers the lists only; OnExit runs after it is released, so the callback may start something
    // again.
    std::lock_guard lock(mutex_);
    Calls.push_back(request);
    answer = Default;
    if (!Answers.empty()) {
      answer = Answers.front();
      Answers.pop_front();
    }
  }
  if (answer.Started && request.OnExit && !request.Wait && request.Capture != OutputCapture::ToString)
    request.OnExit(answer.ExitCode);
  return answer;
}

bool Launcher::OpenDocument(const String& pathOrUrl, std::function<void(bool)> shown) {
  std::function<void(int)> ended;
  // Without `shown`, `ended` stays empty and no callback is made.
  if (shown) ended = [shown = std::move(shown)](int exitCode) { shown(exitCode == 0); };
  return OpenDocumentEnded(pathOrUrl, std::move(ended));
}

bool Launcher::OpenDocumentEnded(const String& pathOrUrl, std::function<void(int)> ended) {
  if (pathOrUrl.empty()) return false;
  String target;
  const String scheme = UrlScheme(pathOrUrl);
  if (!scheme.empty()) {
    // Other schemes are refused here and never reach xdg-open.
    if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "file") return false;
    target = pathOrUrl;
  } else {
    if (IsForeignPath(pathOrUrl)) return false;
    const std::string sys = ToSystemPath(pathOrUrl);
    struct stat st;
    if (::stat(sys.c_str(), &st) != 0) return false;
    // A name starting with "-" would be read as an option.
    target = FromSystemPath(sys[0] == '-' ? "./" + sys : sys);
  }
  SpawnRequest request;
  request.Argv = {"xdg-open", target};
  request.OnExit = std::move(ended);
  return Spawn(request).Started;
}

Launcher& GetLauncher() {
  // The lock covers fetching only. The reference outlives it, so SetLauncher must not replace the
  // launcher while a caller still uses it.
  std::lock_guard lock(g_launcherMutex);
  if (!g_launcher) g_launcher = std::make_unique<SystemLauncher>();
  return *g_launcher;
}

void SetLauncher(std::unique_ptr<Launcher> launcher) {
  std::lock_guard lock(g_launcherMutex);
  g_launcher = std::move(launcher);
}

int ShellExecute(const String& operation, const String& file, const std::vector<String>& params, const String& dir) {
  const String op = LowerCase(operation);
  if (!op.empty() && op != "open" && op != "explore") return SE_ERR_NOASSOC;
  if (file.empty()) return SE_ERR_FNF;
  Launcher& launcher = GetLauncher();
  if (!UrlScheme(file).empty()) return launcher.OpenDocument(file) ? 42 : SE_ERR_ACCESSDENIED;

  String path = file;
  // A hit in `dir` replaces the path; without one the name stays as given and is looked up from
  // the current folder.
  if (!dir.empty() && !IsForeignPath(file) && file[0] != '/' && file[0] != '\\') {
    const String inDir = IncludeTrailingPathDelimiter(dir) + file;
    struct stat st;
    if (::stat(ToSystemPath(inDir).c_str(), &st) == 0) path = inDir;
  }
  const std::string sys = ToSystemPath(path);
  struct stat st;
  const bool exists = !IsForeignPath(path) && ::stat(sys.c_str(), &st) == 0;
  // "explore" never runs a file: an executable is then opened like a document.
  const bool program = exists && S_ISREG(st.st_mode) && ::access(sys.c_str(), X_OK) == 0 && op != "explore";
  if (exists && !program) return launcher.OpenDocument(path) ? 42 : SE_ERR_FNF;
  // A bare name that is no file goes on, as Spawn may find it in PATH.
  if (!exists && HasSeparator(path)) return SE_ERR_FNF;

  SpawnRequest request;
  request.Argv.push_back(path);
  request.Argv.insert(request.Argv.end(), params.begin(), params.end());
  request.WorkDir = dir;
  return launcher.Spawn(request).Started ? 42 : SE_ERR_FNF;
}

int WinExec(const std::vector<String>& argv) {
  SpawnRequest request;
  request.Argv = argv;
  return GetLauncher().Spawn(request).Started ? 33 : SE_ERR_FNF;
}

bool ExecutableFileExists(const String& path) {
  if (path.empty() || IsForeignPath(path)) return false;
  const std::string sys = ToSystemPath(path);
  struct stat st;
  // The regular-file test is needed because folders usually carry the execute bit too.
  return ::stat(sys.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(sys.c_str(), X_OK) == 0;
}
