#pragma once
// The numbered network commands: each number stands for one or two of the system's network tools,
// run from an argument vector (never through a shell) with a time limit and their standard output
// caught. The target of a command is always one argument of its own.
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/win/process.h"

// Numbers 1 ping, 2 interfaces, 3 sockets, 4 route trace, 5 NetBIOS status, 6 mounted network
// shares, 7 neighbour table, 8 adapter (MAC) address of the target, 9 NetBIOS status of the target.
bool NetCommandKnown(int number);
// The commands that take a target: 1, 4, 5, 8, 9.
bool NetCommandNeedsTarget(int number);
// A target is a host name or address: letters, digits, ".", "-", "_" and ":" only, not empty and
// not beginning with "-" (so that no tool reads it as an option).
bool IsNetTarget(const String& target);

// The argument vector of command `number` (command 8: the ping that fills the neighbour table);
// empty for an unknown number or a command that needs a target it did not get.
std::vector<String> NetCommandArgv(int number, const String& target);

struct NetCommandRun {
  bool Started = false;   // the (first) program could be run
  bool TimedOut = false;  // a program was stopped at the time limit
  String Output;          // what the programs wrote to standard output, one after the other
};

// Runs one tool through the launcher, waited for at most `timeoutMs`, its standard output caught.
SpawnResult RunNetTool(std::vector<String> argv, int timeoutMs);

// Runs command `number` for `target` through the launcher; each program may run `timeoutMs`.
// Command 8 prints "MAC Address = xx-xx-xx-xx-xx-xx" from the neighbour table, else from
// `nmblookup -A`.
NetCommandRun RunNetCommand(int number, const String& target, int timeoutMs);

// The "MAC Address = ..." line for the neighbour table output of `ip neigh show <address>`, "" when
// it holds no link-layer address.
String MacLineFromNeighbours(const String& ipNeighOutput);
