#pragma once
// File and folder functions of SysUtils over the path module: every path is CP1252 text as the
// programs store it and goes through ToSystemPath (so "\" and another letter case still resolve).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/types.h"

// Attribute bits as in the VCL. Here: faDirectory for folders, faReadOnly when the owner may not
// write, faHidden for names starting with ".".
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

bool FileExists(const String& fileName);  // an existing file that is not a folder
bool DirectoryExists(const String& dir);
bool ForceDirectories(const String& dir);  // the folder with all missing parents
bool CreateDir(const String& dir);         // one level; the parent must exist
bool RemoveDir(const String& dir);         // an empty folder
bool DeleteFile(const String& fileName);   // a file, never a folder
// Writes all n bytes to the open descriptor, again after an interruption; false on an error.
bool WriteAll(int fd, const char* data, size_t n);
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

// ---- Reading, replacing and appending whole files ------------------------------------------------
// The programs' text files (settings, user file, sample data, client files, journals) may lie in
// folders shared by several workstations. These functions are the one way the programs read and
// write them:
// - A file is read only when it is a regular file (a FIFO, device or folder in its place is refused
//   without blocking) and not larger than FileReadLimit().
// - A replacement is atomic: a temporary file beside the target, created with the final mode, is
//   written, synced and renamed over the target. A symbolic link in the target's place is replaced
//   by the new file, never written through. Temporary files of a writer that was killed are removed
//   by the next replacement of the same file.
// - An append is one write of the whole text to a regular file that is not a link.
// - Replacements and appends of one file exclude each other between processes and workstations
//   through an advisory lock (TFileLock); a read-modify-write holds that lock from the read to the
//   replacement.

// The largest file these functions read, in bytes (a setting; 64 MB unless changed). Pictures and
// plans are data of another size: they are read up to PictureReadLimit(), at least 1 GB.
int64_t FileReadLimit();
int64_t PictureReadLimit();
void SetFileReadLimit(int64_t Bytes);
// How long TFileLock waits for another holder, in milliseconds (a setting; 10 s unless changed).
int FileLockTimeoutMs();
void SetFileLockTimeoutMs(int Milliseconds);

enum class TFileReadResult { Ok, Missing, NotRegular, TooLarge, Failed };

// Reads the whole file into Data. Anything but Ok leaves Data empty and puts a German message that
// names the file into *Message (when given).
// Limit: the largest size read; 0 takes FileReadLimit().
TFileReadResult ReadFileData(const String& FileName, std::string& Data, String* Message = nullptr, int64_t Limit = 0);
// The same, raising EFOpenError with that message unless the file was read.
std::string LoadFileData(const String& FileName, int64_t Limit = 0);
// The complete lines of a file that writers append to (a journal): the bytes up to and including
// the last line end. A last line without its line end is one a writer has not finished (or was
// killed while writing) and is left out.
std::string LoadCompleteLines(const String& FileName);

// Replaces the file's contents by Data atomically (see above). Mode: the new file's permission bits;
// -1 keeps those of the regular file there (plus write permission for its owner) or, for a new
// file, gives 0666 less the umask. Raises EFCreateError ("Datei ... kann nicht erstellt werden").
void ReplaceFileData(const String& FileName, std::string_view Data, int Mode = -1);
// Tests: called with the temporary file's system path once it exists, before any data is in it.
void SetReplaceObserverForTests(std::function<void(const std::string& TempPath)> Observer);

// Appends Data with one write to the end of the file, creating it (0666 less the umask) when
// missing. A link or anything but a regular file in its place is refused. When the file does not
// end with a line end (a writer was killed in the middle of a line), a CR LF goes first, so the
// unfinished line stays apart from the new one. Raises EFCreateError.
void AppendFileData(const String& FileName, std::string_view Data);

// Writes Data to the file in place (truncating it), as TStrings::SaveToFile does; a link or
// anything but a regular file in its place is refused. Raises EFCreateError.
void WriteFileData(const String& FileName, std::string_view Data);

// The advisory lock of one file, shared by every process and workstation that writes it: an
// exclusive flock on the lock file "." + name + ".lock" beside it, which the holder removes when it
// lets go. Nested locks of the same file in one thread count up; other threads wait. Raises
// EFCreateError when the lock file cannot be made, EFileLocked when another holder keeps the lock
// longer than FileLockTimeoutMs().
class EFileLocked : public EFCreateError {
  using EFCreateError::EFCreateError;
};

class TFileLock {
 public:
  explicit TFileLock(const String& FileName);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

 private:
  std::string key_;
};
