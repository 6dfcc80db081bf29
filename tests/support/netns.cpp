/*
 * Moves the test process into the rig's client network namespace and a mount namespace of its own,
 * and runs the rig's script to stop or start a Samba server. The join reports through text, empty
 * for success. Its order matters: the prefix in the rig's name file gives the namespace to enter,
 * and the mounts turn private before anything is bound over /etc.
 */
#include "support/netns.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace netzraum {
namespace {

std::string Fehler(const std::string& was) { return was + ": " + std::strerror(errno); }

// The rig's folder: VELORIN_NETZRAUM, else the one the build tree's fixture builds.
std::string Ordner() {
  const char* d = std::getenv("VELORIN_NETZRAUM");
  return d ? d : VELORIN_BUILD_DIR "/netzraum";
}

// Runs the rig's script with the arguments and waits: its exit code, -1 when it could not run.
int Skript(const std::vector<std::string>& args) {
  const std::string skript = VELORIN_FIXTURES "/../support/netzraum.sh";
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::vector<std::string> argv{skript};
    argv.insert(argv.end(), args.begin(), args.end());
    // The pointers are taken only once argv is complete, since a growing vector could move its
    // strings; execv needs the closing null pointer.
    std::vector<char*> a;
    for (std::string& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    ::execv(a[0], a.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // An exit code of 3 comes back as 3, a failed execv as 127, and a script killed by a signal as
  // -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Beitreten() {
  const std::string ordner = Ordner();
  if (::geteuid() != 0)
    return "the network tests need root: they join network namespaces of the rig; run them as root (as CI does)";
  std::ifstream n(ordner + "/name");
  std::string praefix;
  if (!(n >> praefix))
    return "the network rig in " + ordner +
           " is not built: run the test through ctest (fixture netzraum) or "
           "tests/support/netzraum.sh up " +
           ordner;
  const std::string pfad = "/run/netns/" + praefix + "-c";
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fehler("open " + pfad);
  // setns moves only the calling thread; threads created afterwards inherit the namespace.
  const int rc = ::setns(fd, CLONE_NEWNET);
  ::close(fd);
  if (rc != 0) return Fehler("setns " + pfad);
  if (::unshare(CLONE_NEWNS) != 0) return Fehler("unshare(CLONE_NEWNS)");
  // Nothing mounted from here on reaches the system's mount namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Fehler("making / private");
  ::mkdir("/etc/samba", 0755);
  // A bind mount needs an existing target, so a missing smb.conf is created empty.
  if (::access("/etc/samba/smb.conf", F_OK) != 0) std::ofstream("/etc/samba/smb.conf");
  for (const auto& [datei, ziel] : {std::pair<const char*, const char*>{"hosts", "/etc/hosts"},
                                    {"resolv.conf", "/etc/resolv.conf"},
                                    {"nsswitch.conf", "/etc/nsswitch.conf"},
                                    {"smb.conf", "/etc/samba/smb.conf"}}) {
    const std::string quelle = ordner + "/etc/" + datei;
    if (::mount(quelle.c_str(), ziel, nullptr, MS_BIND, nullptr) != 0)
      return Fehler(std::string("bind mount over ") + ziel);
  }
  return "";
}

}  // namespace

std::string Aufbauen() {
  // A failed join is kept as well and not tried again in this process.
  static const std::string ergebnis = Beitreten();
  return ergebnis;
}

void DatagrammPingErlauben(bool erlaubt) {
  // "1 0" is an empty range, so no group fits. The file acts on the writer's network namespace, so
  // join first.
  std::ofstream("/proc/sys/net/ipv4/ping_group_range", std::ios::trunc) << (erlaubt ? "0 2147483647" : "1 0");
}

bool SmbdAnhalten(const std::string& server) { return Skript({"stop", Ordner(), server}) == 0; }
bool SmbdStarten(const std::string& server) { return Skript({"start", Ordner(), server}) == 0; }

}  // namespace netzraum
