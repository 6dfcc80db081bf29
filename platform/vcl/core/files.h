#pragma once
// File and folder functions of SysUtils over the path module: every path is CP1252 text as the
// programs store it and goes through ToSystemPath (so "\" and another letter case still resolve).
#include <cstdint>
#include <memory>

#include "platform/vcl/core/types.h"

// Attribute bits as in the VCL. Here: faDirectory for folders, faReadOnly when the owner may not
// write, faHidden for names starting with ".".
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

bool FileExists(const String& fileName);      // an existing file that is not a folder
bool DirectoryExists(const String& dir);
bool ForceDirectories(const String& dir);     // the folder with all missing parents
bool CreateDir(const String& dir);            // one level; the parent must exist
bool RemoveDir(const String& dir);            // an empty folder
bool DeleteFile(const String& fileName);      // a file, never a folder
// Fails when `newName` exists already (as MoveFile does).
bool RenameFile(const String& oldName, const String& newName);
// Copies the bytes, the permission bits and the last-write time. The copy is written under a
// temporary name beside the target and renamed into place, so a reader never sees half a file.
// With failIfExists an existing target is left alone and the call fails.
bool CopyFile(const String& existingFile, const String& newFile, bool failIfExists);

// -1 when the path does not exist.
int FileGetAttr(const String& fileName);
// faReadOnly in `attr` takes the write permission away; without it the owner gets write
// permission back when it is missing (FileSetAttr(path, 0) before writing a file). Returns 0 or errno.
int FileSetAttr(const String& fileName, int attr);
// Last write time as TDateTime in UTC; 0 when the file does not exist.
TDateTime FileLastWriteUtc(const String& fileName);
// Size in bytes; -1 when the file does not exist.
int64_t FileSize(const String& fileName);

// FindFirst/FindNext/FindClose: the mask's folder part is a path, its name part a Windows wildcard
// matched case-insensitively ("*" any run incl. blanks, "?" one character, "*.*" also names
// without a dot). Normal files are always found; folders only when `attr` holds faDirectory,
// hidden names only with faHidden. "." and ".." are never returned. Names come in the order of
// their upper-case form. Results are 0 on success, else a Windows error code (2, 3 or 18).
struct TSearchState;
struct TSearchRec {
  String Name;
  int64_t Size = 0;
  int Attr = 0;
  TDateTime Time = 0;  // last write, local time
  std::shared_ptr<TSearchState> FindHandle;
};
int FindFirst(const String& path, int attr, TSearchRec& rec);
int FindNext(TSearchRec& rec);
void FindClose(TSearchRec& rec);

// The Windows wildcard match FindFirst uses (also for file-list masks).
bool MatchesFileMask(const String& name, const String& mask);

// A name taken from data (a rack name) made into a file name that stays inside `folder`:
// separators, ":", "*", "?", "\"", "<", ">", "|" and control bytes become "_", leading dots and
// blanks go, and an empty result becomes "_". Returns folder (with a trailing separator) + name.
String SafeFileNameInFolder(const String& folder, const String& nameFromData);
