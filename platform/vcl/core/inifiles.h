#pragma once
// TIniFile: settings files with the rules of the Windows profile functions, shared with other
// programs. Every call works on the file as it is on disk now (re-read when it changed) and every
// write goes to disk at once, changing only the line of the key written.
//
// Rules: sections and keys are found ignoring letter case (CP1252, umlauts included); the first
// matching section and key win; blanks around keys and values are dropped when reading and a value
// in matching double or single quotes is returned without them; ";" lines, blank lines, lines
// without "=" and the order of everything stay as they are; lines end with CR LF (LF-only files
// are read too and written back with CR LF). A new key goes to the end of its section (before
// blank lines that close it), a new section to the end of the file after a blank line. The file is
// created on the first write (its folder must exist); a read-only file is made writable. Writes
// are atomic (ReplaceFileData of files.h: a link in the file's place is replaced, not followed) and
// hold the file's lock (TFileLock) from a fresh read to the replacement, so keys that other
// programs or workstations write meanwhile stay. A UTF-8 byte-order mark before the first line is
// skipped when reading and kept when writing. A file that is no regular file or larger than
// FileReadLimit() is not read (ReadError tells why) and never replaced.
//
// BeginUpdate ... UpdateFile writes many keys as one replacement: the lock is held from
// BeginUpdate on, the writes change the lines in memory, and UpdateFile stores them all at once.
// An object destroyed inside a batch (an exception on the way) leaves the file as it was.
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"

class TFileLock;

// Raised when a write cannot be done: "Ini-Datei kann nicht aktualisiert werden".
class EIniFileException : public Exception {
  using Exception::Exception;
};

class TIniFile : public TObject {
 public:
  // A stored CP1252 file name (may use "\" and another letter case than the file on disk).
  explicit TIniFile(const String& FileName);
  ~TIniFile() override;

  String ReadString(const String& Section, const String& Ident, const String& Default) const;
  // Decimal, "$1F" or "0x1F" hexadecimal; any other text gives Default.
  int ReadInteger(const String& Section, const String& Ident, int Default) const;
  // True for any non-zero number ("-1" too); a text that is no number gives Default.
  bool ReadBool(const String& Section, const String& Ident, bool Default) const;
  // German format ("1,5", "2,5E-7"); any other text gives Default.
  double ReadFloat(const String& Section, const String& Ident, double Default) const;

  // Line breaks cannot be stored in a value: the value ends before the first CR or LF.
  void WriteString(const String& Section, const String& Ident, const String& Value);
  void WriteInteger(const String& Section, const String& Ident, int Value);
  // "1" or "0".
  void WriteBool(const String& Section, const String& Ident, bool Value);
  // As FloatToStr: up to 15 significant digits, "," as the decimal separator.
  void WriteFloat(const String& Section, const String& Ident, double Value);

  // Keys of the section, in file order.
  void ReadSection(const String& Section, TStrings* Strings) const;
  // Every section name, in file order.
  void ReadSections(TStrings* Strings) const;
  // "key=value" for each key of the section, with the value as ReadString gives it.
  void ReadSectionValues(const String& Section, TStrings* Strings) const;
  // Removes the section's header and all its lines.
  void EraseSection(const String& Section);
  void DeleteKey(const String& Section, const String& Ident);
  // As in the VCL: true only when the section holds at least one key.
  bool SectionExists(const String& Section) const;
  bool ValueExists(const String& Section, const String& Ident) const;
  // Starts a batch of writes (see above). Raises EIniFileException when the lock cannot be had.
  void BeginUpdate();
  // Ends the batch: all changes of the batch go to disk in one replacement. Outside a batch writes
  // happen at once and this does nothing.
  void UpdateFile();
  // Why the file could not be read ("Datei ... ist keine reguläre Datei ..."); empty when it was
  // read or does not exist.
  String ReadError() const;

  String GetFileName() const { return fileName_; }
  VCL_READONLY(TIniFile, String, FileName, GetFileName);

 private:
  enum class Kind : uint8_t { Other, Section, Key };
  struct Line {
    String text;  // the line as in the file, without its line end
    Kind kind = Kind::Other;
    String name;  // section or key name as written, blanks dropped
    String key;   // AnsiUpperCase(name), for lookups
  };
  struct Stamp {
    bool exists = false;
    uint64_t dev = 0, ino = 0, size = 0;
    int64_t mtimeNs = 0, ctimeNs = 0;
    bool operator==(const Stamp&) const = default;
  };

  void Load() const;
  void Save();
  // Runs Edit on the freshly read lines under the file's lock and saves when it returns true.
  void Change(const std::function<bool()>& Edit);
  static Stamp StampOf(const struct stat& s);
  int FindSection(const String& upperName) const;
  int SectionEnd(int header) const;
  int FindKey(int header, const String& upperName) const;
  static void Parse(const String& data, std::vector<Line>& lines);

  String fileName_;
  mutable std::vector<Line> lines_;
  mutable Stamp stamp_;
  mutable bool loaded_ = false;
  mutable bool unreadable_ = false;  // the file exists but could not be read
  mutable String readError_;
  mutable bool bom_ = false;  // the file starts with a UTF-8 byte-order mark
  bool batch_ = false;
  bool dirty_ = false;
  std::unique_ptr<TFileLock> lock_;
};
