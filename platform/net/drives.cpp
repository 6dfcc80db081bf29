#include "platform/net/drives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/net/netcommands.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/percentencoding.h"
#include "platform/win/process.h"

namespace {

std::mutex& Sperre() {
  static std::mutex m;
  return m;
}
String& TestOrdner() {
  static String ordner;
  return ordner;
}

bool FreigabeZulaessig(const String& share) {
  if (share.empty()) return false;
  for (char c : share)
    if (static_cast<unsigned char>(c) < 32 || c == '/' || c == '\\') return false;
  return true;
}

}  // namespace

String DriveLetterFolder() {
  {
    std::lock_guard<std::mutex> lock(Sperre());
    if (!TestOrdner().empty()) return TestOrdner();
  }
  String basis;
  if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d == '/')
    basis = FromSystemPath(d);
  else if (const char* h = std::getenv("HOME"); h && *h)
    basis = FromSystemPath(h) + "/.local/share";
  else
    basis = "/tmp";
  return basis + "/velorin/laufwerke/";
}

void SetDriveLetterFolderForTests(const String& folder) {
  std::lock_guard<std::mutex> lock(Sperre());
  TestOrdner() = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::vector<char> LogicalDriveLetters() {
  std::vector<char> letters;
  const String ordner = DriveLetterFolder();
  for (char c = 'A'; c <= 'Z'; ++c) {
    struct stat st {};
    if (::stat(ToSystemPath(ordner + c).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) letters.push_back(c);
  }
  return letters;
}

String ShareMountFolder(const String& host, const String& share) {
  String laufzeit;
  if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r && *r == '/')
    laufzeit = FromSystemPath(r);
  else
    laufzeit = "/run/user/" + std::to_string(::getuid());
  return laufzeit + "/gvfs/smb-share:server=" + AnsiLowerCase(host) + ",share=" + AnsiLowerCase(share);
}

std::vector<String> ShareMountArgv(const String& host, const String& share) {
  if (!IsNetTarget(host) || !FreigabeZulaessig(share)) return {};
  const String server = host.find(':') != String::npos ? "[" + host + "]" : host;
  return {"gio", "mount", "smb://" + server + "/" + PercentEncoded(share)};
}

bool ConnectShare(const String& host, const String& share, char letter, int timeoutMs, String& error) {
  namespace fs = std::filesystem;
  const char buchstabe = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::vector<String> argv = ShareMountArgv(host, share);
  if (argv.empty() || buchstabe < 'A' || buchstabe > 'Z') {
    error = "Ungültige Freigabe oder ungültiges Laufwerk.";
    return false;
  }
  const fs::path link = ToSystemPath(DriveLetterFolder() + buchstabe);
  std::error_code ec;
  const fs::file_status platz = fs::symlink_status(link, ec);
  if (fs::exists(platz) && !fs::is_symlink(platz)) {
    error = "Der Platz des Laufwerks ist belegt: " + link.string();
    return false;
  }
  SpawnRequest req;
  req.Argv = argv;
  req.Wait = true;
  req.TimeoutMs = timeoutMs;
  const SpawnResult r = GetLauncher().Spawn(req);
  if (!r.Started || r.TimedOut || r.ExitCode != 0) {
    error = !r.Started   ? String("gio kann nicht gestartet werden.")
            : r.TimedOut ? String("Zeitüberschreitung beim Verbinden.")
                         : "Verbinden fehlgeschlagen (Code " + std::to_string(r.ExitCode) + ").";
    return false;
  }
  fs::create_directories(link.parent_path(), ec);
  if (fs::is_symlink(platz)) fs::remove(link, ec);
  fs::create_symlink(ToSystemPath(ShareMountFolder(host, share)), link, ec);
  if (ec) {
    error = "Laufwerk kann nicht angelegt werden: " + ec.message();
    return false;
  }
  return true;
}
