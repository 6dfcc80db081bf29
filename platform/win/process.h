#pragma once
// Starting programs and opening documents. Programs always start from an argument vector, never
// through a shell; documents, folders and web addresses open with xdg-open. Every start goes
// through the replaceable launcher, so tests record starts instead of running them.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/vcl/core/types.h"

// Where the standard output of a started program goes.
enum class OutputCapture { None, ToFile, ToString };

struct SpawnRequest {
  // Program and arguments, CP1252. The program is a path ("\" allowed, resolved like every path)
  // or a bare name looked up in PATH. The arguments are handed over as they are (as UTF-8).
  std::vector<String> Argv;
  String WorkDir;     // "" = the current folder
  bool Wait = false;  // wait for the end (always when the output is captured into a string)
  int TimeoutMs = 0;  // when waiting: the program (and what it started) is killed after this; 0 = no limit
  OutputCapture Capture = OutputCapture::None;
  String OutputFile;  // for OutputCapture::ToFile: created or truncated
  // For a started program not waited for: called with its exit code once it has ended, on a thread
  // of its own (the recording launcher calls it at once with the answer's exit code).
  std::function<void(int)> OnExit;
};

struct SpawnResult {
  bool Started = false;  // the program could be run
  bool TimedOut = false;
  int ExitCode = -1;  // after waiting: the exit code, 128 + signal number when killed
  String Output;      // OutputCapture::ToString: the standard output converted to CP1252
  int Pid = 0;        // the started program's process id (0 when unknown)
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual SpawnResult Spawn(const SpawnRequest& request) = 0;
  // Opens a document or folder (which must exist) or a web address with the desktop's program:
  // `xdg-open <arg>`. Addresses only with the schemes http, https, mailto and file. False when
  // nothing could be started. xdg-open ends with a non-zero exit code when no program shows the
  // target (none found, or the one found refused to start); `shown`, when given, learns that
  // without the caller waiting: it is called once xdg-open has ended (on another thread), with
  // true for exit code 0. It is not called when OpenDocument returns false.
  bool OpenDocument(const String& pathOrUrl, std::function<void(bool)> shown = {});
  // The same, `ended` learning xdg-open's exit code (3: no program for the target's type; 4: the
  // program found failed).
  bool OpenDocumentEnded(const String& pathOrUrl, std::function<void(int)> ended);
};

// Starts real programs (posix_spawn). Programs not waited for are reaped in the background.
class SystemLauncher : public Launcher {
 public:
  SpawnResult Spawn(const SpawnRequest& request) override;
};

// For tests: records every start and answers from a script (then with `Default`).
class RecordingLauncher : public Launcher {
 public:
  SpawnResult Spawn(const SpawnRequest& request) override;

  std::vector<SpawnRequest> Calls;
  std::deque<SpawnResult> Answers;
  SpawnResult Default{true, false, 0, String()};

 private:
  std::mutex mutex_;
};

// The launcher all code uses; SetLauncher(nullptr) goes back to the SystemLauncher.
Launcher& GetLauncher();
void SetLauncher(std::unique_ptr<Launcher> launcher);

// Results of ShellExecute and WinExec as in Windows: above 32 (WinExec: above 31) means started;
// SE_ERR_FNF also stands for "could not be started".
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_NOASSOC = 31;

// ShellExecute with the operations "open" (also "") and "explore": an executable file (or a bare
// program name found in PATH) starts with `params` as its arguments and `dir` as working folder;
// a document, a folder or a web address opens through OpenDocument. A relative file is looked up
// in `dir` first.
int ShellExecute(const String& operation, const String& file, const std::vector<String>& params = {},
                 const String& dir = String());
// Starts a program without waiting (the result is rarely checked).
int WinExec(const std::vector<String>& argv);

// True when `path` names an existing regular file that this user may run.
bool ExecutableFileExists(const String& path);
