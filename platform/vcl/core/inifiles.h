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
// are atomic: a temporary file in the same folder is written, synced and renamed over the file.
#include <cstdint>
#include <vector>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"

// Raised when a write cannot be done: "Ini-Datei kann nicht aktualisiert werden".
class EIniFileException : public Exception { using Exception::Exception; };

class TIniFile : public TObject {
 public:
  // A stored CP1252 file name (may use "\" and another letter case than the file on disk).
  explicit TIniFile(const String& FileName);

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
  // Writes happen at once; kept for callers.
  void UpdateFile() {}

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
  int FindSection(const String& upperName) const;
  int SectionEnd(int header) const;
  int FindKey(int header, const String& upperName) const;
  static void Parse(const String& data, std::vector<Line>& lines);

  String fileName_;
  mutable std::vector<Line> lines_;
  mutable Stamp stamp_;
  mutable bool loaded_ = false;
  mutable bool unreadable_ = false;  // the file exists but could not be read
};
