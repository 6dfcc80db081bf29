/*
 * Turns remark text and pipe records into HTML and XML pieces for the export writers and the XML
 * import, and builds the page "export.html". HTMLFunktion picks the conversion by mode number.
 * Text passes through HTMLForm first, which turns "<" and ">" into the marks "«" and "»"; link
 * conversion and highlighting then search for those marks, so they find nothing in raw text.
 * Finished table cells, and lines that belong above a converted line, go straight into the shared
 * buffer, while the converted line itself is returned. The caller must therefore add the returned
 * line after the call to keep the page in order.
 */
#include "app/reports/htmlfunktionen.h"

#include <exception>
#include <memory>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/reports/programmzugriff.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

namespace {

// Both marks are one byte each in Windows-1252, which the position arithmetic below counts on.
constexpr char kAuf = '\xAB';  // "«": a "<" of the source text
constexpr char kZu = '\xBB';   // "»": a ">" of the source text

// Blanks as "%20" for a link address.
String Adresse(const String& ziel) { return StringReplace(ziel, " ", "%20", rfReplaceAll); }

// The scheme of an address ("http" for "http://x"), "" when it has none.
String Schema(const String& ziel) {
  for (size_t i = 0; i < ziel.size(); ++i) {
    const char c = ziel[i];
    if (c == ':') return i > 1 ? LowerCase(ziel.substr(0, i)) : String();  // "C:" is a drive
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return String();
  }
  return String();
}

// A file address: "file:///" and the path (a path that starts with "/" keeps one slash less).
String DateiAdresse(const String& ziel) {
  const String a = Adresse(ziel);
  return (!a.empty() && a[0] == '/') ? "file://" + a : "file:///" + a;
}

// The text of a part in HTML form as it was written.
String HTMLFormZurueck(const String& html) {
  // "&amp;" has to stay last. A text typed as "&auml;" arrives as "&amp;auml;" and comes back as
  // typed; with "&" restored first it would go on to become "ä".
  static const char* const kPaare[][2] = {{"&Auml;", "\xC4"},  {"&auml;", "\xE4"}, {"&Ouml;", "\xD6"},
                                          {"&ouml;", "\xF6"},  {"&Uuml;", "\xDC"}, {"&uuml;", "\xFC"},
                                          {"&szlig;", "\xDF"}, {"\xAB", "<"},      {"\xBB", ">"},
                                          {"&quot;", "\""},    {"&amp;", "&"}};
  String s = html;
  for (const auto& p : kPaare) s = StringReplace(s, p[0], p[1], rfReplaceAll);
  return s;
}

// The device table of a "geraete=" link: title and value of fields 1 to 22.
void GeraeteTabelle(TStrings* puffer, const ProgrammDaten& p, const String& datensatz) {
  puffer->Add(
      "<table border=\"1\" border-style=\"1\" cellpadding=\"1\" cellspacing=\"1\""
      " style=\"font-family:arial;  font-size:9px; color:black\";>");
  // Always writes 22 rows, with a blank entity for a missing title or value, so the table keeps
  // its shape for short records.
  for (int i = 1; i <= 22; ++i) {
    String titel = HTMLForm(DateiPipe(1, i, p.TGeraete, "!!"));
    String wert = HTMLForm(DateiPipe(1, i, datensatz, "!!"));
    if (titel.empty()) titel = "&#160;";
    if (wert.empty()) wert = "&#160;";
    puffer->Add("<tr>");
    puffer->Add("<td bgcolor=\"#EEFFEE\">" + titel + "</td>");
    puffer->Add("<td bgcolor=\"#FFFFFF\">" + wert + "</td>");
    puffer->Add("</tr>");
  }
  puffer->Add("</table>");
}

// Converts the first link of one prefix in a line that is in HTML form. Art: 4 file/jpeg, 5 mail,
// 7 web, 8 image, 9 device. Extra lines go to the buffer before the line itself.
String LinkUmwandeln(int art, const String& zeile, const String& prefix, TStrings* puffer, const ProgrammDaten& p) {
  // Positions are 1-based and 0 means not found. In "x «file=C:\A.txt» y" the mark is at a = 3 and
  // is 6 long, so start = 9, z = 17 and ziel is the 8 characters "C:\A.txt". Without an opening or
  // closing mark the line comes back unchanged.
  const String marke = String(1, kAuf) + prefix;
  const int a = Pos(marke, zeile);
  if (a == 0) return zeile;
  const int z = PosEx(String(1, kZu), zeile, a + static_cast<int>(marke.size()));
  if (z == 0) return zeile;
  const int start = a + static_cast<int>(marke.size());
  const String ziel = Copy(zeile, start, z - start);
  String html;
  switch (art) {
    case 4: html = "<A HREF=\"" + DateiAdresse(ziel) + "\">" + AnsiLowerCase(ziel) + "</a>"; break;
    case 5: html = "<A HREF=\"mailto:" + Adresse(ziel) + "\">" + ziel + "</a>"; break;
    case 7: {
      // Only web addresses become links; an address without a scheme is a web address.
      const String schema = Schema(ziel);
      // For any other scheme the line is returned as it came, marks included, so the address stays
      // visible as text.
      if (!schema.empty() && schema != "http" && schema != "https") return zeile;
      const String adr = schema.empty() ? "http://" + ziel : ziel;
      html = "<A HREF=\"" + Adresse(adr) + "\">" + AnsiLowerCase(ziel) + "</a>";
      break;
    }
    case 8: {
      // LastDelimiter is 1-based, so used as a 0-based offset it points just behind the last
      // separator: 10 for "C:\Bilder\A.png", giving "a.png". Without a separator it is 0 and the
      // whole name is taken.
      const int s = LastDelimiter("\\/", ziel);
      html = "<IMG SRC=\"" + DateiAdresse(ziel) + "\" VSPACE=\"0\" HSPACE=\"0\" ALIGN=\"TOP\" BORDER=\"0\" ALT=\"" +
             AnsiLowerCase(ziel.substr(static_cast<size_t>(s))) + "\">";
      puffer->Add("<BR>");
      puffer->Add("Image: " + AnsiLowerCase(ziel));
      break;
    }
    case 9:
      html = ziel;
      puffer->Add("<BR>");
      puffer->Add("Gerät: " + AnsiLowerCase(ziel));
      break;
    default: return zeile;
  }
  // z as a 0-based offset is the character after "»", so both marks disappear from the line. A
  // later search for marks no longer meets this link.
  String neu = zeile.substr(0, static_cast<size_t>(a - 1)) + " " + html + " " + zeile.substr(static_cast<size_t>(z));
  // The table goes into the buffer now and the line is only returned, so on the page the table
  // stands above its line. When there is no connection, no record or a failed query, a status note
  // is appended to the line instead.
  if (art == 9) {
    if (!p.Verbunden) {
      neu += "  [Status: kein Datenbank Connect]";
    } else {
      // The name is the text between the marks as the user wrote it (entities turned back).
      const String name = HTMLFormZurueck(ziel);
      const String sql =
          "SELECT * FROM " + QuoteIdentifier(p.ObjektTabelle) + " WHERE `01_Name` = " + SqlText(name) + " LIMIT 1";
      const String satz = DB_TabelleLesen(55, 0, sql, "|", StatusLog());
      if (!satz.empty() && satz != "sql_error" && satz != "db_fehler")
        GeraeteTabelle(puffer, p, satz);
      else
        neu += "  [Status: Keine " + p.ObjektMehrzahl + "daten in DB enthalten]";
    }
  }
  if (p.Debug && art == 8)
    DatenMelden(Datenmeldung::Hinweis("HTML_Funktionen  Grafiklink: \r\r" + neu + "\r\rz3: " + ziel));
  if (p.Debug && art == 9)
    DatenMelden(Datenmeldung::Hinweis("HTML_Funktionen  Gerätelink: \r\r" + neu + "\r\rz3: " + ziel));
  return neu;
}

// Highlights only in a line that also contains " - " somewhere. The marks stay inside the red
// part: "a «b» - c" has a = 3 and z = 5, which colours the three characters "«b»".
String Hervorheben(const String& zeile) {
  const int a = Pos(String(1, kAuf), zeile);
  if (a == 0 || Pos(" - ", zeile) == 0) return zeile;
  const int z = PosEx(String(1, kZu), zeile, a + 1);
  if (z == 0) return zeile;
  return zeile.substr(0, static_cast<size_t>(a - 1)) + " <FONT COLOR=\"#FF0000\">" + Copy(zeile, a, z - a + 1) +
         "<FONT COLOR=\"#000000\"> " + zeile.substr(static_cast<size_t>(z));
}

String Datensatzseite(const String& text, TStrings* puffer, bool geraete, bool oeffnen) {
  const ProgrammDaten p = ProgrammLesen();
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();
  puffer->Clear();
  puffer->Add("<HTML>");
  puffer->Add("<BODY>");
  puffer->Add("<BODY BGCOLOR=#FFFFFF>");
  // The added blank and line end give even an empty remark one line, so the loop below runs at
  // least once.
  const String html = Trim(HTMLForm(text)) + " \r";
  if (p.Debug) DatenMelden(Datenmeldung::Hinweis("Übergabe HTML_Funktion: " + html));
  TStringList zeilen;
  zeilen.Text = html;
  for (int i = 0; i < zeilen.Count; ++i) {
    String z = zeilen.Strings[i];
    if (z.empty()) {
      z = " ";
    } else {
      // Each call converts at most one link, so a second "file=" link in the same line stays text.
      // The steps pass the line on from one to the next.
      z = LinkUmwandeln(4, z, "file=", puffer, p);
      z = LinkUmwandeln(4, z, "jpeg=", puffer, p);
      z = LinkUmwandeln(8, z, "image=", puffer, p);
      if (geraete) z = LinkUmwandeln(9, z, "geraet=", puffer, p);
      z = LinkUmwandeln(5, z, "mail=", puffer, p);
      z = LinkUmwandeln(7, z, "web=", puffer, p);
      // Runs last so that it sees only the marks the link steps left over; earlier it would take
      // the first link for the bracketed part.
      z = Hervorheben(z);
    }
    puffer->Add("<br>");
    puffer->Add(z);
  }
  puffer->Add("</body>");
  puffer->Add("</html>");
  const String datei = p.TempPfad + "export.html";
  puffer->SaveToFile(datei);
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
  // The page is already saved here. A failed opening is only reported to the status, and the
  // result is "" either way.
  if (oeffnen && !GetLauncher().OpenDocument(datei)) StatusFehler("Seite kann nicht geöffnet werden => " + datei);
  return String();
}

// The prefix a link mode looks for when the caller names none.
String EigenerPrefix(int modus) {
  // "jpeg=" is nobody's default: mode 4 looks for it only when the caller passes it as the prefix.
  switch (modus) {
    case 4: return "file=";
    case 5: return "mail=";
    case 7: return "web=";
    case 8: return "image=";
    case 9: return "geraet=";
    default: return String();
  }
}

}  // namespace

// Works in one pass over the characters, so the "&" of an entity just written is not converted
// again. A second call on the result would do that: "&amp;" becomes "&amp;amp;".
String HTMLForm(const String& Text) {
  String s;
  s.reserve(Text.size() + Text.size() / 8);
  for (char c : Text) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '"': s += "&quot;"; break;
      case '<': s += kAuf; break;
      case '>': s += kZu; break;
      case '\xC4': s += "&Auml;"; break;
      case '\xE4': s += "&auml;"; break;
      case '\xD6': s += "&Ouml;"; break;
      case '\xF6': s += "&ouml;"; break;
      case '\xDC': s += "&Uuml;"; break;
      case '\xFC': s += "&uuml;"; break;
      case '\xDF': s += "&szlig;"; break;
      default: s += c;
    }
  }
  return s;
}

// Values go into the cells unconverted, which is why the blank entity put in here works as markup.
void HTMLZellen(TStrings* Puffer, int Anzahl, const String& Datensatz) {
  // "||" becomes "|&#160;|" from left to right without overlap: of two empty fields in a row only
  // the first gets the blank entity.
  const String satz = StringReplace(Datensatz, "||", "|&#160;|", rfReplaceAll);
  const int n = Anzahl < 1 ? 1 : Anzahl;
  for (int i = 1; i <= n; ++i) Puffer->Add("  <td align=\"left\" nowrap > " + DateiPipe(1, i, satz, "!!") + " </td>");
}

// Tests each field by itself, so several empty fields in a row all get the blank entity, unlike in
// the overload above. The code is checked before it indexes the table: with "|1|7|" the first cell
// is right-aligned and the second falls back to left.
void HTMLZellen(TStrings* Puffer, int Anzahl, const String& Datensatz, const String& Ausrichtung) {
  static const char* const kAusrichtung[] = {"left", "right", "center"};
  for (int i = 1; i <= (Anzahl < 1 ? 1 : Anzahl); ++i) {
    String zelle = DateiPipe(1, i, Datensatz, "!!");  // "!!" reads the value trimmed
    if (zelle.empty()) zelle = "&#160;";
    const int a = StrToIntDef(Trim(DateiPipe(1, i, Ausrichtung, "!!")), 0);
    Puffer->Add("  <td align=\"" + String(kAusrichtung[a >= 0 && a <= 2 ? a : 0]) + "\" nowrap > " + zelle + " </td>");
  }
}

String Zweibuchstaben(const String& Text) {
  static const char* const kPaare[][2] = {{"\xE4", "ae"}, {"\xF6", "oe"}, {"\xFC", "ue"}, {"\xC4", "Ae"},
                                          {"\xD6", "Oe"}, {"\xDC", "Ue"}, {"\xDF", "ss"}};
  String s = Text;
  for (const auto& p : kPaare) s = StringReplace(s, p[0], p[1], rfReplaceAll);
  return s;
}

// Parentheses are dropped, so the way back cannot restore them: "A (b)" becomes "A&nbsp;b" and
// returns as "A b".
String XMLEntitaeten(const String& Wert) {
  String s;
  s.reserve(Wert.size() + Wert.size() / 4);
  for (char c : Wert) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case ' ': s += "&nbsp;"; break;
      case '\'': s += "&apos;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      case '\xC4': s += "&#196;"; break;
      case '\xE4': s += "&#228;"; break;
      case '\xD6': s += "&#214;"; break;
      case '\xF6': s += "&#246;"; break;
      case '\xDC': s += "&#220;"; break;
      case '\xFC': s += "&#252;"; break;
      case '\xDF': s += "&#223;"; break;
      case '(':
      case ')': break;
      default: s += c;
    }
  }
  return s;
}

// "&amp;" is replaced last, so "&amp;lt;" comes back as the text "&lt;" and not as "<".
String XMLEntitaetenZurueck(const String& Wert) {
  // clang-format off
  static const char* const kPaare[][2] = {
      {"&nbsp;", " "},      {"&apos;", "'"},      {"&lt;", "<"},        {"&gt;", ">"},
      {"&quot;", "\""},     {"&#196;", "\xC4"},   {"&#228;", "\xE4"},   {"&#214;", "\xD6"},
      {"&#246;", "\xF6"},   {"&#220;", "\xDC"},   {"&#252;", "\xFC"},   {"&#223;", "\xDF"},
      {"&amp;", "&"}};
  // clang-format on
  if (Wert.find('&') == String::npos) return Wert;
  String s = Wert;
  for (const auto& p : kPaare) s = StringReplace(s, p[0], p[1], rfReplaceAll);
  return s;
}

String HTMLFunktion(const HTMLArt& Art, int Modus, int Anzahl, const String& Text, const String& Marke,
                    const String& Weiter) {
  const bool werkzeug = Art.Modi == HTMLModi::Werkzeug;
  try {
    // Declared outside the choice below because puffer may point to it until the return. Lines
    // collected in it are gone after the call; only the page modes keep them, through the saved
    // file.
    TStringList eigener;
    TStrings* puffer = Art.Puffer ? Art.Puffer : HTMLPuffer();
    if (!puffer) puffer = &eigener;
    switch (Modus) {
      case 1: return HTMLForm(Text);
      case 2:
        if (werkzeug)
          HTMLZellen(puffer, Anzahl, Text, Weiter);
        else
          HTMLZellen(puffer, Anzahl, Text);
        return Text;
      case 3: return Datensatzseite(Text, puffer, Art.Geraete, true);
      case 30:
        if (werkzeug) return Datensatzseite(Text, puffer, Art.Geraete, false);
        break;
      case 6: return Hervorheben(Text);
      case 9:
        if (!Art.Geraete) break;
        [[fallthrough]];
      case 4:
      case 5:
      case 7:
      // The mode numbers are also the link kinds, so Modus is passed on directly.
      case 8: return LinkUmwandeln(Modus, Text, Marke.empty() ? EigenerPrefix(Modus) : Marke, puffer, ProgrammLesen());
      case 10:
        if (werkzeug) return Zweibuchstaben(Text);
        break;
      case 11:
        if (!werkzeug) return XMLEntitaeten(Text);
        break;
      case 12:
        if (!werkzeug) return XMLEntitaetenZurueck(Text);
        break;
      default: break;
    }
    // Reached by every mode the program's set does not have: mode 11 returns Text unchanged for
    // Werkzeug, and mode 10 returns "" for Hauptprogramm.
    return werkzeug ? Text : String();
  } catch (const std::exception& e) {
    // The page builder sets the hourglass and resets it only at its end, so an exception in
    // between would leave it standing.
    Screen->Cursor = crDefault;
    DatenMelden({e.what(), "FunktionAllgemein: HTML_Funktionen()", MB_OK});
    return String();
  }
}

String HTML_Funktionen(int Modus, int Anzahl, const String& Text, const String& Prefix, const String& Weiter,
                       TStrings* Puffer) {
  // The fields not named keep their defaults: the modes of Hauptprogramm, with device links.
  return HTMLFunktion({.Puffer = Puffer}, Modus, Anzahl, Text, Prefix, Weiter);
}
