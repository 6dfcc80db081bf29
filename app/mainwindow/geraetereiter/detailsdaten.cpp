/*
 * Turns device records, held as text with "|" around each field, and the cells of detail grids
 * into list text, links, templates, mails and a printable summary. Fields are read with
 * DateiPipe(1, ...) and replaced with DateiPipe(2, ...), which hands back the changed record, so
 * edits are chained through one string. Grids are only read, by column first and then row, and
 * nothing is kept between calls. LinkDerZeile cuts a link out of a line and LinkArt then splits it
 * into kind and value; LinkText goes the other way.
 */
#include "app/mainwindow/geraetereiter/detailsdaten.h"

#include <algorithm>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace details {

String LinkEintrag(const String& name) {
  // 21 bars enclose exactly 20 empty fields, so setting fields 1 and 20 leaves 18 empty ones
  // between them.
  String s(21, '|');
  s = DateiPipe(2, 1, s, name);
  return DateiPipe(2, 20, s, "LINK");
}

int Eintraege(const String& feld) {
  // The bar added at the end closes the last entry, so "a~~~b" counts 2 as well. "~~~a~~~b~~~"
  // becomes "|a|b||", whose blank pieces are passed over.
  const String liste = StringReplace(Trim(feld) + "|", "~~~", "|", rfReplaceAll);
  int n = 0;
  for (size_t a = 0; a < liste.size();) {
    const size_t e = liste.find('|', a);
    if (e == String::npos) break;
    if (!Trim(liste.substr(a, e - a)).empty()) ++n;
    a = e + 1;
  }
  return n;
}

String KopierText(TStringGrid* grid) {
  String s;
  for (int r = 1; r < grid->RowCount; ++r) {
    const String rec = grid->Cells[0][r];
    // The length test comes first because size() - 2 below is unsigned and would wrap around for a
    // shorter record.
    if (rec.size() < 2 || DateiPipe(1, 1, rec, "!!").empty()) continue;
    s += rec.substr(1, rec.size() - 2) + "\r\n";
  }
  return s;
}

std::vector<String> TextZeilen(TStringGrid* grid) {
  std::vector<String> zeilen;
  const size_t spalten = static_cast<size_t>(grid->ColCount);
  for (int r = 0; r < grid->RowCount; ++r) {
    TStringList zellen;
    zellen.Delimiter = ';';
    for (int c = 0; c < grid->ColCount; ++c) zellen.Add(grid->Cells[c][r]);
    String z = zellen.DelimitedText();
    // DelimitedText puts quotes around cells with blanks or separators; this takes them out again,
    // along with quotes that belong to the cell text.
    z.erase(std::remove(z.begin(), z.end(), '"'), z.end());
    z = Trim(z);
    // Joining leaves one separator fewer than there are columns: with 3 columns an empty row gives
    // ";;" and is dropped, "a;;" has 3 characters and is dropped too, "ab;;" is kept.
    if (z.size() > spalten) zeilen.push_back(z);
  }
  return zeilen;
}

bool LinkDerZeile(const String& zeile, String& link) {
  const size_t a = zeile.rfind('<');
  const size_t e = zeile.find('>');
  if (a == String::npos || e == String::npos || e < a) return false;
  // In "siehe <web=x> hier" a is 6 and e is 12, so 7 characters are taken: "<web=x>".
  link = zeile.substr(a, e - a + 1);
  return link.size() >= 2 && link.front() == '<' && link.back() == '>';
}

int LinkArt(const String& link, String& wert) {
  int art = 0;
  const struct {
    const char* prefix;
    int art;
  } arten[] = {{"<file=", 1}, {"<image=", 2}, {"<geraet=", 5}, {"<mail=", 3}, {"<web=", 4}};
  // There is no break, so the order of the table decides when a link contains several prefixes.
  for (const auto& a : arten)
    if (link.find(a.prefix) != String::npos) art = a.art;
  if (art == 0) {
    const size_t p = link.find(" - ");
    // Starts at 1 to leave out the "<": in "<abc - x>" p is 4 and the 3 characters "abc" remain.
    wert = p == String::npos ? String() : Trim(link.substr(1, p - 1));
    return 0;
  }
  const size_t p = link.find('=');
  String v = link.substr(p + 1);
  v.erase(std::remove(v.begin(), v.end(), '>'), v.end());
  wert = Trim(v);
  return art;
}

bool WebAdresse(const String& wert) {
  const String w = LowerCase(Trim(wert));
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  return w.rfind("http://", 0) == 0 || w.rfind("https://", 0) == 0;
}

String LinkText(int tag, const String& wert) {
  // These tags are not the kinds LinkArt returns: 5 is a file here but a device there, 2 a device
  // here but a picture there.
  switch (tag) {
    case 0: return "<" + wert + ">";
    case 2: return "<geraet=" + wert + ">";
    case 5: return "<file=" + wert + ">";
    case 10: return "<image=" + wert + ">";
    case 20: return "<mail=" + wert + ">";
    case 21: return "<web=" + wert + ">";
    case 22: return "<host=" + wert + ">";
    default: return String();
  }
}

bool EingabeGueltig(int tag, const String& eingabe, const String& vorgabe) {
  if (eingabe.empty() || SameText(eingabe, vorgabe)) return false;
  // The searches are case-sensitive, which is why the input has to arrive in lower case.
  if (tag == 20) return eingabe.find('@') != String::npos && eingabe.find('.') != String::npos;
  if (tag == 21) return eingabe.find("http") != String::npos && eingabe.find('.') != String::npos;
  return true;
}

bool RtfDefekt(const String& sichtbarerText) {
  return sichtbarerText.find("{\\") != String::npos || sichtbarerText.find("}\\") != String::npos;
}

String Vorlagensatz(const String& satz) {
  String s = DateiPipe(2, 1, satz, "<neues Gerät>");
  // Emptied fields keep their bars, so the numbers of the fields behind them do not shift.
  for (int feld : {3, 5, 6, 8, 9, 10, 11, 12, 15, 56, 57, 58, 59, 60, 61}) s = DateiPipe(2, feld, s, "");
  return s;
}

bool ErsteZeile(const std::string& inhalt, String& zeile) {
  if (inhalt.empty()) return false;
  // Without a line break the whole contents are taken; contents that begin with one give an empty
  // line and still true.
  zeile = inhalt.substr(0, inhalt.find_first_of("\r\n"));
  return true;
}

String VorlagenName(const String& mehrzahl, const String& typ) {
  String t = Trim(typ);
  const size_t p = t.find(" (");
  // "Drucker (A4)" becomes "Drucker".
  if (p != String::npos) t = Trim(t.substr(0, p));
  return mehrzahl + "vorlage_Neu_" + t + ".txt";
}

String MailText(const String& mehrzahl, const String& programm, const String& satz, const std::vector<String>& signatur,
                bool signaturAn, bool crlf) {
  const String name = DateiPipe(1, 1, satz, "!!");
  String body =
      "Sie finden im Anhang ein Dokument der Software >" + programm + "<.\r\n" +
      "Falls Sie dieses nicht öffnen können, so setzen Sie sich bitte mit dem Absender in Verbindung.\r\n\r\n" +
      mehrzahl + "name: " + name + "\r\n" + "Gerätetyp : " + DateiPipe(1, 2, satz, "") + "\r\n" +
      "Standort  : " + DateiPipe(1, 4, satz, "") + "\r\n  \r\n";
  if (signaturAn)
    for (const String& z : signatur) body += z + "\r\n";
  // Everything above is written with CR LF and converted once here, so the signature and the
  // inserted fields are covered too.
  return crlf ? body : StringReplace(body, "\r\n", "\n", rfReplaceAll);
}

std::vector<String> MailArgumente(const String& betreff, const String& text, const String& anhang) {
  // Each value is an element of its own, so blanks and line breaks in it do not split it.
  return {"xdg-email", "--subject", betreff, "--body", text, "--attach", anhang};
}

namespace {

// Red sits in the lowest byte: Rgb(0, 0, 255) is 0xFF0000, blue.
constexpr unsigned Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// The rows of a detail grid, title row included: every cell followed by ";", a row only when it
// holds more than its separators.
void Zeilen(std::vector<InfoZeile>& z, TStringGrid* g) {
  if (!g) return;
  for (int r = 0; r < g->RowCount; ++r) {
    String s;
    for (int c = 0; c < g->ColCount; ++c) s += String(g->Cells[c][r]) + ";";
    // Here every cell adds a separator, so an empty row is exactly ColCount long and a single
    // character is enough to keep a row, unlike in TextZeilen.
    if (s.size() > static_cast<size_t>(g->ColCount)) z.push_back({s, 0, 9, 10, 0});
  }
}

}  // namespace

std::vector<InfoZeile> Geraeteinfo(const String& mehrzahl, const String& name, const String& stempel,
                                   const String& satz, TStringGrid* auftraege, const String& bemerkung,
                                   TStringGrid* zubehoer, const String& zustaendig,
                                   const std::vector<String>& historie) {
  std::vector<InfoZeile> z;
  z.push_back({mehrzahl + "daten Komplett - " + name, Rgb(0, 0, 255), 10, 0, 1});
  z.push_back({stempel, Rgb(0, 0, 128), 10, 0, 1});
  z.push_back({" ", Rgb(255, 0, 0), 9, 10, 2});
  z.push_back({"Stammdaten:", Rgb(255, 0, 0), 9, 0, 0});
  // substr(1) throws on an empty string, hence the test before it.
  z.push_back(
      {Trim(StringReplace(satz.empty() ? satz : satz.substr(1), "|", ";", rfReplaceAll)), Rgb(128, 0, 0), 9, 10, 0});
  // Adds a spacer line and the title without looking at the contents, so a section with no entries
  // still shows its heading.
  auto abschnitt = [&z](const char* titel) {
    z.push_back({" ", Rgb(0, 128, 0), 9, 10, 2});
    z.push_back({titel, Rgb(0, 128, 0), 9, 0, 0});
  };
  abschnitt("Aufträge:");
  Zeilen(z, auftraege);
  abschnitt("Bemerkungen:");
  if (!bemerkung.empty()) z.push_back({bemerkung, 0, 9, 10, 0});
  abschnitt("Zubehör:");
  Zeilen(z, zubehoer);
  abschnitt("Zuständig:");
  if (!zustaendig.empty()) z.push_back({zustaendig, 0, 9, 10, 0});
  abschnitt("Historie:");
  for (const String& h : historie) {
    const String zeile = Trim(StringReplace(h, "|", ";", rfReplaceAll));
    if (!zeile.empty()) z.push_back({zeile, Rgb(128, 128, 128), 9, 10, 0});
  }
  return z;
}

}  // namespace details
