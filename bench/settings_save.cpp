// A settings save at program end: ~250 keys into a large kunde.ini, written key by key (one
// replacement per key, as the settings writer did before) or as one batch (BeginUpdate ...
// UpdateFile, as it does now). Reports the time of one save, the replacements it costs, and what a
// kill -9 at a random moment of the save leaves: files with a mix of old and new keys, keys kept,
// and temporary files lying around.
//
//   build/bench/bench_settings_save [folder] [kills]     (folder default /tmp, kills default 200)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"

namespace {

namespace fs = std::filesystem;
constexpr int kKeys = 250;
constexpr int kSections = 25;

std::string Section(int i) { return "Bereich" + std::to_string(i % kSections); }
std::string Key(int i) { return "Schluessel" + std::to_string(i); }

void Save(const std::string& path, bool batch, int generation) {
  TIniFile ini(path);
  if (batch) ini.BeginUpdate();
  for (int i = 0; i < kKeys; ++i) ini.WriteInteger(Section(i), Key(i), generation);
  if (batch) ini.UpdateFile();
}

// A kunde.ini with the keys of generation 0 and about `filler` bytes of other windows' sections.
void Prepare(const std::string& path, size_t filler) {
  fs::remove(path);
  std::ofstream out(path, std::ios::binary);
  for (size_t n = 0, i = 0; n < filler; ++i) {
    const std::string line = "Wert" + std::to_string(i) + "=" + std::string(90, 'x') + "\r\n";
    if (i % 1000 == 0) out << "[Fremd" << i / 1000 << "]\r\n";
    out << line;
    n += line.size();
  }
  out.close();
  Save(path, true, 0);
}

struct Kills {
  int kills = 0, mixed = 0;
  size_t strayFiles = 0;
  uintmax_t strayBytes = 0;
};

Kills KillLoop(const std::string& dir, bool batch, int kills) {
  const std::string path = dir + "/kunde.ini";
  Prepare(path, 64 << 10);
  // The kills fall anywhere within the time one save takes.
  const auto t0 = std::chrono::steady_clock::now();
  Save(path, batch, 1);
  const auto saveUs =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() + 1;
  Kills r;
  std::mt19937 random(4711);
  for (int k = 0; k < kills; ++k) {
    int started[2];
    if (::pipe(started) != 0) break;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(started[0]);
      for (int g = (k + 1) * 1000;; ++g) {
        (void)!::write(started[1], "s", 1);
        Save(path, batch, g);
      }
    }
    ::close(started[1]);
    char c;
    (void)!::read(started[0], &c, 1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % saveUs);
    while (std::chrono::steady_clock::now() < until) {
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(started[0]);
    ++r.kills;
    TIniFile ini(path);
    std::set<int> values;
    for (int i = 0; i < kKeys; ++i) values.insert(ini.ReadInteger(Section(i), Key(i), -1));
    if (values.size() > 1) ++r.mixed;
  }
  // Stray files before the next writer comes: what a crash leaves in a shared folder (at most the
  // killed writer's lock file and temporary file; the next writer removes both).
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename() == "kunde.ini") continue;
    ++r.strayFiles;
    std::error_code ec;
    r.strayBytes += fs::file_size(e.path(), ec);
  }
  return r;
}

double SaveSeconds(const std::string& dir, bool batch, int* replacements) {
  const std::string path = dir + "/kunde.ini";
  Prepare(path, 10u << 20);
  int n = 0;
  SetReplaceObserverForTests([&](const std::string&) { ++n; });
  const auto t0 = std::chrono::steady_clock::now();
  Save(path, batch, 1);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  SetReplaceObserverForTests(nullptr);
  *replacements = n;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string base = argc > 1 ? argv[1] : "/tmp";
  const int kills = argc > 2 ? std::atoi(argv[2]) : 200;
  char tmpl[4096];
  std::snprintf(tmpl, sizeof tmpl, "%s/bench_settings_XXXXXX", base.c_str());
  if (!::mkdtemp(tmpl)) return 1;
  const std::string dir = tmpl;
  std::printf("settings save: %d keys into a 10 MB kunde.ini (%s)\n", kKeys, dir.c_str());
  for (const bool batch : {false, true}) {
    int replacements = 0;
    const double s = SaveSeconds(dir, batch, &replacements);
    std::printf("  %-12s %7.3f s, %d file replacements\n", batch ? "one batch" : "key by key", s, replacements);
  }
  std::printf("kill -9 at a random moment of a save, %d kills, 64 KB kunde.ini:\n", kills);
  for (const bool batch : {false, true}) {
    fs::remove_all(dir);
    fs::create_directory(dir);
    const Kills r = KillLoop(dir, batch, kills);
    std::printf("  %-12s survived (old or new, no mix) %d of %d, stray files %zu (%ju bytes)\n",
                batch ? "one batch" : "key by key", r.kills - r.mixed, r.kills, r.strayFiles, r.strayBytes);
  }
  // Two workstations writing distinct keys into one file at the same time.
  fs::remove_all(dir);
  fs::create_directory(dir);
  const std::string path = dir + "/kunde.ini";
  pid_t pids[2];
  for (int w = 0; w < 2; ++w) {
    pids[w] = ::fork();
    if (pids[w] == 0) {
      TIniFile ini(path);
      for (int i = 0; i < kKeys; ++i)
        ini.WriteInteger("Gemeinsam", "w" + std::to_string(w) + "_" + std::to_string(i), i);
      ::_exit(0);
    }
  }
  for (const pid_t p : pids) ::waitpid(p, nullptr, 0);
  TIniFile ini(path);
  int kept = 0;
  for (int w = 0; w < 2; ++w)
    for (int i = 0; i < kKeys; ++i)
      kept += ini.ValueExists("Gemeinsam", "w" + std::to_string(w) + "_" + std::to_string(i));
  std::printf("two processes writing %d distinct keys each into one file: %d of %d keys kept\n", kKeys, kept,
              2 * kKeys);
  fs::remove_all(dir);
  return 0;
}
