#pragma once
// The one path module: turns stored CP1252 paths (which may carry "\" and another letter case)
// into real file-system paths, and the file functions of SysUtils built on it.
#include <string>

#include "platform/vcl/core/types.h"

// CP1252 path as stored or composed by the programs -> UTF-8 path for the operating system.
// "\" becomes "/"; every component that exists is matched case-insensitively, so data written on
// another system still resolves; components that do not exist yet are kept as given.
std::string ToSystemPath(const String& path);
// UTF-8 path from the operating system -> CP1252 text for the programs ("/" kept).
String FromSystemPath(const std::string& path);
