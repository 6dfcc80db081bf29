#pragma once
// A small list of text lines for connection parameters, login parameters and statement text:
// `Params->Values["HostName"] = "db1"`, `SQL->Add("SELECT 1")`, `SQL->Text`.
#include <vector>

#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"

namespace dbx {

class Lines : public TObject {
  // Accessors of the properties below (declared first: the properties name them).
  int GetCount() const { return static_cast<int>(lines_.size()); }
  String GetString(int i) const;
  void PutString(int i, String s);
  String GetValue(String name) const;
  void SetValue(String name, String value);
  String GetText() const;
  void SetText(String text);

 public:
  // Runs after every change (the query closes itself when its statement text changes).
  TNotifyEvent OnChange;

  int Add(const String& s);
  void Clear();
  // Position of the line "Name=..." (names compared without regard to ASCII case), or -1.
  int IndexOfName(const String& name) const;

  VCL_READONLY(Lines, int, Count, GetCount);
  VCL_INDEXED(Lines, String, int, Strings, GetString, PutString);
  // The value of the line "Name=value"; setting "" removes the line, setting a new name appends it.
  VCL_INDEXED(Lines, String, String, Values, GetValue, SetValue);
  // All lines joined with CR LF; assigning splits at CR LF, LF or CR.
  VCL_PROPERTY(Lines, String, Text, GetText, SetText);

 private:
  void Changed();

  std::vector<String> lines_;
};

}  // namespace dbx
