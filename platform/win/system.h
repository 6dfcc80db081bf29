#pragma once
// Facts about the machine, the user and the process that Windows programs ask the system for.
#include "platform/vcl/core/types.h"

// Host name up to the first "." (GetComputerName); letter case as the system has it.
String ComputerName();
// Login name of the user running the program; $USER when the user database has no entry.
String UserName();
// True while a debugger (or any other tracer) is attached to the process.
bool IsDebuggerPresent();
// Keeps the process's memory (database password, typed passwords) out of core files and away from
// other processes of the same user: no core file is written (RLIMIT_CORE 0) and the process is not
// dumpable (no core, no ptrace attach, /proc/<pid>/mem and environ closed to others).
void ProtectProcessMemory();
