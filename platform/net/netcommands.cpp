#include "platform/net/netcommands.h"

#include <cctype>
#include <regex>

#include "platform/net/resolve.h"
#include "platform/win/process.h"

SpawnResult RunNetTool(std::vector<String> argv, int timeoutMs) {
  SpawnRequest req;
  req.Argv = std::move(argv);
  req.Wait = true;
  req.Capture = OutputCapture::ToString;
  req.TimeoutMs = timeoutMs;
  return GetLauncher().Spawn(req);
}

bool NetCommandKnown(int number) { return number >= 1 && number <= 9; }

bool NetCommandNeedsTarget(int number) {
  return number == 1 || number == 4 || number == 5 || number == 8 || number == 9;
}

bool IsNetTarget(const String& target) {
  if (target.empty() || target[0] == '-') return false;
  for (unsigned char c : target)
    if (!std::isalnum(c) || c > 127)
      if (c != '.' && c != '-' && c != '_' && c != ':') return false;
  return true;
}

std::vector<String> NetCommandArgv(int number, const String& target) {
  if (NetCommandNeedsTarget(number) && !IsNetTarget(target)) return {};
  switch (number) {
    case 1: return {"ping", "-c", "4", target};
    case 2: return {"ip", "addr"};
    case 3: return {"ss", "-tunap"};
    case 4: return {"tracepath", target};
    case 5: return {"nmblookup", "-A", target};
    case 6: return {"findmnt", "-t", "cifs,smb3,nfs,nfs4"};
    case 7: return {"ip", "neigh"};
    case 8: return {"ping", "-c", "1", "-W", "1", target};
    case 9: return {"nmblookup", "-A", target};
    default: return {};
  }
}

String MacLineFromNeighbours(const String& ipNeighOutput) {
  static const std::regex lladdr(R"(lladdr ([0-9a-fA-F]{2}(?::[0-9a-fA-F]{2}){5}))");
  std::smatch m;
  if (!std::regex_search(ipNeighOutput, m, lladdr)) return String();
  String mac = m[1].str();
  for (char& c : mac) c = c == ':' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "MAC Address = " + mac;
}

NetCommandRun RunNetCommand(int number, const String& target, int timeoutMs) {
  NetCommandRun run;
  std::vector<String> argv = NetCommandArgv(number, target);
  if (argv.empty()) return run;
  SpawnResult r = RunNetTool(argv, timeoutMs);
  run.Started = r.Started;
  run.TimedOut = r.TimedOut;
  if (number != 8) {
    run.Output = r.Output;
    return run;
  }
  // The ping has put the target into the neighbour table (when it is on a local link).
  if (const String adresse = FirstIPv4(target); !adresse.empty()) {
    r = RunNetTool({"ip", "neigh", "show", adresse}, timeoutMs);
    run.TimedOut |= r.TimedOut;
    if (String zeile = MacLineFromNeighbours(r.Output); !zeile.empty()) {
      run.Output = zeile + "\n";
      return run;
    }
  }
  r = RunNetTool({"nmblookup", "-A", target}, timeoutMs);
  run.TimedOut |= r.TimedOut;
  static const std::regex mac(R"(MAC Address = [0-9A-Fa-f]{2}(?:-[0-9A-Fa-f]{2}){5})");
  std::smatch m;
  if (std::regex_search(r.Output, m, mac)) run.Output = m.str() + "\n";
  return run;
}
