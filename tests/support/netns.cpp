#include "support/netns.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace netzraum {
namespace {

pid_t peer = -1;

// Runs a program of the rig's setup and waits for it: its exit code, -1 when it could not run.
int Ausfuehren(const std::vector<std::string>& argv, int netzFd = -1) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (netzFd >= 0 && ::setns(netzFd, CLONE_NEWNET) != 0) ::_exit(126);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Fehler(const std::string& was) { return was + ": " + std::strerror(errno); }

bool Schreiben(const std::string& pfad, const std::string& text) {
  std::ofstream out(pfad, std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string Ueberdecken(const std::string& datei, const std::string& ziel) {
  if (::mount(datei.c_str(), ziel.c_str(), nullptr, MS_BIND, nullptr) != 0) return Fehler("bind mount over " + ziel);
  return "";
}

int PeerNetz() { return ::open(("/proc/" + std::to_string(peer) + "/ns/net").c_str(), O_RDONLY | O_CLOEXEC); }

std::string Bauen() {
  if (::geteuid() != 0)
    return "the network tests need root: they run in network namespaces of their own (unshare --net --mount); "
           "run them as root (as CI does)";
  if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) return Fehler("unshare(CLONE_NEWNET | CLONE_NEWNS)");
  // Nothing mounted from here on reaches the system's mount namespace.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Fehler("making / private");

  char vorlage[] = "/tmp/velorin-netzraum-XXXXXX";
  if (!::mkdtemp(vorlage)) return Fehler("mkdtemp");
  const std::string ordner = vorlage;
  if (!Schreiben(ordner + "/hosts", std::string("127.0.0.1 localhost\n::1 localhost ip6-localhost\n") +
                                        kTesthost + " testhost\n" + kZweiterTesthost + " testhost2\n" +
                                        kAbwesenderHost + " abwesend\n") ||
      !Schreiben(ordner + "/resolv.conf", "") ||
      !Schreiben(ordner + "/nsswitch.conf", "hosts: files dns\n"))
    return "cannot write the rig's files into " + ordner;
  // The mounts keep the files; the folder goes at once, so that nothing is left behind.
  for (const char* datei : {"hosts", "resolv.conf", "nsswitch.conf"}) {
    if (std::string f = Ueberdecken(ordner + "/" + datei, std::string("/etc/") + datei); !f.empty()) return f;
    ::unlink((ordner + "/" + datei).c_str());
  }
  ::rmdir(ordner.c_str());

  if (Ausfuehren({"ip", "link", "set", "lo", "up"}) != 0) return "ip link set lo up failed (is iproute2 installed?)";

  // The peer: a child that only holds its own network namespace until the test process ends.
  int bereit[2];
  if (::pipe2(bereit, O_CLOEXEC) != 0) return Fehler("pipe");
  peer = ::fork();
  if (peer < 0) return Fehler("fork");
  if (peer == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const char ok = ::unshare(CLONE_NEWNET) == 0 ? '1' : '0';
    (void)!::write(bereit[1], &ok, 1);
    for (;;) ::pause();
  }
  ::close(bereit[1]);
  char ok = '0';
  (void)!::read(bereit[0], &ok, 1);
  ::close(bereit[0]);
  if (ok != '1') return "the peer namespace could not be created";

  const std::string p = std::to_string(peer);
  if (Ausfuehren({"ip", "link", "add", "vlr0", "type", "veth", "peer", "name", "vlr1", "netns", p}) != 0 ||
      Ausfuehren({"ip", "addr", "add", std::string(kEigeneAdresse) + "/24", "dev", "vlr0"}) != 0 ||
      Ausfuehren({"ip", "link", "set", "vlr0", "up"}) != 0)
    return "the veth pair could not be set up";
  const int fd = PeerNetz();
  bool gut = fd >= 0 && Ausfuehren({"ip", "link", "set", "lo", "up"}, fd) == 0 &&
             Ausfuehren({"ip", "addr", "add", std::string(kTesthost) + "/24", "dev", "vlr1"}, fd) == 0 &&
             Ausfuehren({"ip", "addr", "add", std::string(kZweiterTesthost) + "/24", "dev", "vlr1"}, fd) == 0 &&
             Ausfuehren({"ip", "link", "set", "vlr1", "up"}, fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!gut) return "the peer's interface could not be set up";
  return "";
}

}  // namespace

std::string Aufbauen() {
  static const std::string ergebnis = Bauen();
  return ergebnis;
}

void DatagrammPingErlauben(bool erlaubt) {
  Schreiben("/proc/sys/net/ipv4/ping_group_range", erlaubt ? "0 2147483647" : "1 0");
}

pid_t ImPeerStarten(const std::vector<std::string>& argv) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int fd = PeerNetz();
  if (fd < 0 || ::setns(fd, CLONE_NEWNET) != 0) ::_exit(126);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  ::execvp(args[0], args.data());
  ::_exit(127);
}

int ImPeerAusfuehren(const std::vector<std::string>& argv) {
  const int fd = PeerNetz();
  if (fd < 0) return -1;
  const int rc = Ausfuehren(argv, fd);
  ::close(fd);
  return rc;
}

}  // namespace netzraum
