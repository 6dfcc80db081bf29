// The database editor's command line options.
#include "app/dbeditor/start/startparameter.h"

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"

namespace dbeditor {

String KommandozeileKlein(const String& Kommandozeile) { return AnsiLowerCase(Kommandozeile); }

String StartArgumente() {
  String zeile;
  for (int i = 1; i <= ParamCount(); ++i) zeile += " " + ParamStr(i);
  return KommandozeileKlein(zeile);
}

bool StartOption(const String& Kommandozeile, const String& Option) {
  return Kommandozeile.find(Option) != String::npos;
}

namespace {

// The text from `ab` to the first blank, double quotes removed, trimmed.
String WertAb(const String& Kommandozeile, size_t ab) {
  if (ab >= Kommandozeile.size()) return String();
  const size_t ende = Kommandozeile.find(' ', ab);
  String wert = Kommandozeile.substr(ab, ende == String::npos ? String::npos : ende - ab);
  wert = StringReplace(wert, "\"", "", rfReplaceAll);
  return Trim(wert);
}

}  // namespace

String StartWert(const String& Kommandozeile, const String& Option) {
  const size_t p = Kommandozeile.find(Option);
  if (p == String::npos) return String();
  return WertAb(Kommandozeile, p + Option.size() + 1);
}

int StartSeite(const String& Kommandozeile, int Seiten) {
  static const String kOption = "-showtab=";
  const size_t p = Kommandozeile.find(kOption);
  if (p == String::npos) return -1;
  const String zwei = Trim(Kommandozeile.substr(p + kOption.size(), 2));
  const int seite = StrToIntDef(zwei, 1);
  return seite < 1 || seite > Seiten ? 0 : seite - 1;
}

String StartProfil(const String& Kommandozeile, const String& ProfilPfad) {
  static const String kOption = "-profile=";
  const size_t p = Kommandozeile.find(kOption);
  if (p == String::npos) return String();
  // To the end of the command line, cut after the first ".txt" (the name may hold blanks).
  String name = Kommandozeile.substr(p + kOption.size());
  if (const size_t txt = name.find(".txt"); txt != String::npos) name.resize(txt + 4);
  name = Trim(StringReplace(Trim(name), "\"", "", rfReplaceAll));
  // Only a plain file name of the profile folder: no folder part, no way out of it.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != String::npos) return String();
  return ProfilPfad + name;
}

}  // namespace dbeditor
