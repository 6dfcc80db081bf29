#pragma once
// The one path module: turns stored CP1252 paths (which may carry "\" and another letter case)
// into real file-system paths, knows the program folder and the command line, and splits paths
// the way SysUtils does. All texts are CP1252; UTF-8 exists only behind ToSystemPath/FromSystemPath.
#include <string>
#include <vector>

#include "platform/vcl/core/types.h"

// CP1252 path as stored or composed by the programs -> UTF-8 path for the operating system.
// "\" becomes "/"; every component that exists is matched case-insensitively, so data written on
// another system still resolves; components that do not exist yet are kept as given.
// Foreign paths (see IsForeignPath) are returned unchanged apart from the UTF-8 conversion.
std::string ToSystemPath(const String& path);
// UTF-8 path from the operating system -> CP1252 text for the programs ("/" kept).
String FromSystemPath(const std::string& path);
// A Windows drive-letter path ("c:\...", "C:x") or a network path ("\\server\share", "//server/share").
// They cannot be reached here; callers fall back to the bare name in the folder that owns it.
bool IsForeignPath(const String& path);

// ---- Program facts -------------------------------------------------------------------------
// The folder of the running executable with a trailing "/".
String ProgramFolder();
// Path of the executable (0) or the i-th argument; "" beyond ParamCount().
String ParamStr(int i);
int ParamCount();
// Program path + " " + the arguments joined by blanks (as the whole command line is tested for
// substrings such as " -debug").
String CmdLine();
// Tests: pretend the program lives in `folder` (trailing "/" added); "" goes back to the real one.
void SetProgramFolderForTests(const String& folder);
// Tests: replace the arguments after the program path; an empty list goes back to the real ones.
void SetParamsForTests(const std::vector<String>& args);

// ---- Splitting paths (both "/" and "\" separate, as in stored data) ------------------------------
inline constexpr char PathDelim[] = "/";
String ExtractFilePath(const String& fileName);  // folder part with its trailing separator
String ExtractFileDir(const String& fileName);   // folder part without it (a root keeps it)
String ExtractFileName(const String& fileName);
String ExtractFileExt(const String& fileName);  // ".txt" incl. the dot, "" when there is none
String ChangeFileExt(const String& fileName, const String& extension);
String IncludeTrailingPathDelimiter(const String& path);
String ExcludeTrailingPathDelimiter(const String& path);

String GetCurrentDir();
bool SetCurrentDir(const String& dir);
// The user's temp folder: $TMPDIR, else /tmp; with a trailing "/".
String GetTempFolder();
