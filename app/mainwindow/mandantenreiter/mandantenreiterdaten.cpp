#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"

#include <cstring>
#include <set>
#include <utility>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"

namespace mandanten {

namespace {

// The lines of a text (CR LF, LF or CR ends a line); a last line without its end counts.
std::vector<String> Zeilen(const std::string& daten) {
  std::vector<String> z;
  const char* const d = daten.data();
  const size_t n = daten.size();
  size_t a = 0;
  while (a < n) {
    // The next LF, then a CR before it (a file of megabytes: each byte looked at once).
    const void* lf = std::memchr(d + a, '\n', n - a);
    size_t e = lf ? static_cast<size_t>(static_cast<const char*>(lf) - d) : n;
    if (const void* cr = std::memchr(d + a, '\r', e - a)) e = static_cast<size_t>(static_cast<const char*>(cr) - d);
    z.emplace_back(daten, a, e - a);
    if (e == n) break;
    a = e + ((d[e] == '\r' && e + 1 < n && d[e + 1] == '\n') ? 2 : 1);
  }
  return z;
}

// The lines as a text, each ended by CR LF. Sized once: thousands of lines of a hand-over grow the
// text to megabytes, and growing it line by line copies it over and over into fresh memory.
std::string Text(std::span<const String> zeilen) {
  size_t groesse = 0;
  for (const String& z : zeilen) groesse += z.size() + 2;
  std::string daten;
  daten.reserve(groesse);
  for (const String& z : zeilen) daten.append(z).append("\r\n");
  return daten;
}

std::string Lesen(const String& datei) {
  std::string daten;
  String meldung;
  const TFileReadResult r = ReadFileData(datei, daten, &meldung);
  if (r == TFileReadResult::Missing) return std::string();
  if (r != TFileReadResult::Ok) throw Exception(meldung);
  return daten;
}

}  // namespace

bool IstMandant(const String& datenbank) { return AnsiLowerCase(datenbank).find(kProduktDB) != String::npos; }

String NeuerSatz(const String& datenbank, int spalten) {
  return "|" + datenbank + "|<noch nicht eingelesen>|" + String(static_cast<size_t>(spalten - 2), '|');
}

std::vector<String> Mandanten(const std::vector<String>& datenbanken) {
  std::vector<String> m;
  for (const String& d : datenbanken)
    if (IstMandant(d)) m.push_back(d);
  return m;
}

std::vector<String> InfoZeilen(const String& datei) { return Zeilen(Lesen(datei)); }

String MitInfo(const String& satz, const std::vector<String>& zeilen, int spalten) {
  const String kopf = "|" + DateiPipe(1, 1, satz, "!!") + "|";
  for (const String& z : zeilen) {
    if (z.rfind(kopf, 0) != 0) continue;
    String s = satz;
    for (int i = 2; i <= spalten; ++i) s = DateiPipe(2, i, s, DateiPipe(1, i, z, "!!"));
    return s;
  }
  return DateiPipe(2, 2, satz, "<keine Informationen vorhanden>");
}

void InfoSpeichern(const String& datei, const String& satz) {
  TFileLock sperre(datei);
  const std::string alt = Lesen(datei);
  const String kopf = "|" + DateiPipe(1, 1, satz, "!!") + "|";
  // Walk the lines with their own ends, so that every other line is written back as it was.
  std::string neu;
  bool ersetzt = false;
  size_t a = 0;
  while (a < alt.size()) {
    size_t e = alt.find('\n', a);
    e = e == std::string::npos ? alt.size() : e + 1;
    const std::string zeile = alt.substr(a, e - a);
    if (!ersetzt && zeile.rfind(kopf, 0) == 0) {
      neu += satz;
      neu += zeile.back() == '\n' ? (zeile.size() > 1 && zeile[zeile.size() - 2] == '\r' ? "\r\n" : "\n") : "\r\n";
      ersetzt = true;
    } else {
      neu += zeile;
    }
    a = e;
  }
  if (!ersetzt) {
    if (!neu.empty() && neu.back() != '\n') neu += "\r\n";
    neu += satz + "\r\n";
  }
  ReplaceFileData(datei, neu);
}

String UebergabeDatei(const String& tempPfad, const String& mehrzahl) {
  return tempPfad + mehrzahl + "_Bereitstellung.txt";
}

String UebergabeZeile(const String& satz) {
  // One copy per record: the ends are trimmed as they stand once CR is 143 (an LF at an end goes, a
  // CR stays), then the breaks inside are replaced; the ends left are printable, so no second trim.
  const auto rand = [](char c) { return c != '\r' && static_cast<unsigned char>(c) <= ' '; };
  size_t a = 0, e = satz.size();
  while (a < e && rand(satz[a])) ++a;
  while (e > a && rand(satz[e - 1])) --e;
  String s(satz, a, e - a);
  // A record holds few breaks: they are found with memchr rather than by looking at every byte.
  for (const auto& [alt, neu] : {std::pair{'\r', char(143)}, std::pair{'\n', char(144)}})
    for (char* p = s.data(); (p = static_cast<char*>(std::memchr(p, alt, s.data() + s.size() - p))); ++p) *p = neu;
  return s;
}

String UebergabeSatz(const String& zeile, bool auftraege, bool zubehoer, bool bemerkung, bool zustaendig,
                     bool historie) {
  String s = zeile;
  const std::pair<int, bool> leeren[] = {
      {60, historie}, {56, auftraege}, {57, zubehoer}, {58, bemerkung}, {59, zustaendig}};
  for (const auto& [feld, an] : leeren)
    if (an) s = DateiPipe(2, feld, s, "");
  s = Trim(StringReplace(s, String(1, char(143)), "\r", rfReplaceAll));
  return Trim(StringReplace(s, String(1, char(144)), "\n", rfReplaceAll));
}

std::vector<String> UebergabeLesen(const String& datei) {
  std::vector<String> z = Zeilen(Lesen(datei));
  return z;
}

void UebergabeSchreiben(const String& datei, const std::vector<String>& zeilen) {
  ReplaceFileData(datei, Text(zeilen));
}

namespace {

std::function<void(Verschiebepunkt)>& Punkt() {
  static std::function<void(Verschiebepunkt)> f;
  return f;
}

}  // namespace

void UebergabeAnhaengen(const String& datei, std::span<const String> zeilen) {
  if (!zeilen.empty()) AppendFileData(datei, Text(zeilen));
}

String OffenDatei(const String& datei) { return datei + ".offen"; }

bool OffenLesen(const String& datei, String& datenbank, std::vector<String>& zeilen) {
  std::string daten;
  String meldung;
  const TFileReadResult r = ReadFileData(OffenDatei(datei), daten, &meldung);
  if (r == TFileReadResult::Missing) return false;
  if (r != TFileReadResult::Ok) throw Exception(meldung);
  zeilen = Zeilen(daten);
  datenbank = zeilen.empty() ? String() : zeilen.front();
  if (!zeilen.empty()) zeilen.erase(zeilen.begin());
  return true;
}

void OffenSchreiben(const String& datei, const String& datenbank, std::span<const String> zeilen) {
  ReplaceFileData(OffenDatei(datei), datenbank + "\r\n" + Text(zeilen));
}

void OffenKlaeren(const String& datei, const std::function<bool(const String& name)>& da) {
  // Under the hand-over file's lock from the read to the removal of the side file, so that no other
  // reader settles the same lines twice.
  TFileLock sperre(datei);
  String datenbank;
  std::vector<String> offen;
  if (!OffenLesen(datei, datenbank, offen)) return;
  const std::vector<String> zeilen = UebergabeLesen(datei);
  std::set<String> vorhanden(zeilen.begin(), zeilen.end());
  std::vector<String> neu;
  for (const String& z : offen) {
    if (z.empty() || z[0] != '|' || vorhanden.count(z) || da(DateiPipe(1, 1, z, "!!"))) continue;
    vorhanden.insert(z);
    neu.push_back(z);
  }
  UebergabeAnhaengen(datei, neu);
  DeleteFile(OffenDatei(datei));
}

void SetVerschiebepunkt(std::function<void(Verschiebepunkt)> f) { Punkt() = std::move(f); }

void Verschiebeschritt(Verschiebepunkt p) {
  if (Punkt()) Punkt()(p);
}

}  // namespace mandanten
