/*
 * Turns the lines of an export text file into XML text and stores it. The control line decides
 * between a list, where each data line becomes a record with element names from the title row, and
 * a single record built from title/value lines. The title row or the subject picks the record
 * kind; without a match only the header and settings are written. Each record ends with the
 * numbers of its written fields, by which the import assigns the values to columns again.
 */
#include "app/reports/xmlexport.h"

#include "app/foundation/fortschritt.h"
#include "app/reports/exportformate.h"
#include "app/reports/htmlfunktionen.h"
#include "app/reports/pipefelder.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace {

struct Satzart {
  const char* Titel;  // searched in a list export's title row (with "|") or in the title
  const char* Name;   // record element
  int Felder;         // fields written in a list export
};
// The searches below run through the whole table, so the last matching entry wins. Spaltennummern
// in the import likewise reads at most 54 numbers of a device record.
constexpr Satzart kArten[] = {{"Gerät", "gerät", 54},
                              {"Schrank", "schrank", 24},
                              {"Panel", "panel", 98},
                              {"Leitung", "leitung", 16},
                              {"Mandant", "mandant", 15}};

String Alle(const String& s, const char* alt, const char* neu) {
  return StringReplace(s, alt, neu, TReplaceFlags() << rfReplaceAll);
}

// The values of a data line, prepared on the whole line before the fields are taken.
String WerteVorbereiten(const String& zeile, const ProgrammDaten& p) {
  String s = p.XMLSonder ? XMLEntitaeten(zeile) : Alle(zeile, "&", "+");
  // Without CDATA, "R&D 1/2" becomes "R+D_1_2" when XMLSonder is off; "|" stays untouched, so the
  // line still splits into the same fields.
  if (p.XMLCData == 0) {
    for (char& c : s) {
      if (c == ' ' || c == '/')
        c = '_';
      else if (c == '<' || c == '>')
        c = ' ';
    }
  }
  return s;
}

bool Ausgelassen(const String& name) { return name.empty() || LowerCase(name) == "frei" || name == "Trenner"; }

void Element(TStrings& out, const String& name, const String& wert, bool cdata) {
  if (cdata)
    out.Add("      <" + name + "><![CDATA[" + CDataWert(wert) + "]]></" + name + ">");
  else
    out.Add("      <" + name + ">" + wert + "</" + name + ">");
}

}  // namespace

String CDataWert(const String& Wert) {
  // "a]]>b" ends up as the sections "a]]" and ">b", which ElementLesen joins again.
  return StringReplace(Wert, "]]>", "]]]]><![CDATA[>", TReplaceFlags() << rfReplaceAll);
}

void XMLDateiSchreiben(const TStrings& Zeilen, const String& zThema, const String& Datei, ProgrammDaten& p,
                       TStrings& Puffer) {
  if (p.XMLCoding.empty()) {
    p.XMLCoding = "ISO-8859-1";
    XMLEinstellungenSetzen(p.XMLCoding, p.XMLSonder, p.XMLCData);
  }
  const int anzahl = Zeilen.Count;
  const String steuer = anzahl > 0 ? Zeilen.Strings[0] : String();
  const bool liste = Pos("Kopfzeile: ja", steuer) > 0;
  const bool cdata = p.XMLCData != 0;
  const String q = "\"";

  Puffer.Clear();
  Puffer.Add("<?xml version=" + q + "1.0" + q + " encoding=" + q + p.XMLCoding + q + " standalone=" + q + "yes" + q +
             "?>");
  Puffer.Add("<!--  program=" + q + p.ProgTitel + "  V" + p.Version + q + "-->");
  Puffer.Add("<!--  titel  =" + q + zThema + q + "-->");

  const Satzart* art = nullptr;
  std::vector<String> namen;
  if (liste && anzahl > 1) {
    // Titles become element names, so characters that would break a tag must go: "Ort / Raum:"
    // gives "Ort__Raum".
    String titel = Alle(Zeilen.Strings[1], " ", "_");
    for (const char* weg : {":", "/", "=", "(", ")", "<", ">"}) titel = Alle(titel, weg, "");
    for (const Satzart& a : kArten)
      if (Pos(String("|") + a.Titel, titel) > 0) art = &a;
    namen = PipeFelder(titel);
    for (String& n : namen) n = Trim(n);
  } else if (!liste) {
    for (const Satzart& a : kArten)
      if (Pos(a.Titel, zThema) > 0) art = &a;
  }

  Puffer.Add("<elemente>");
  // XMLKopfLesen looks for both settings only in the first nine lines, so they must stay ahead of
  // the records.
  Puffer.Add(String("   <Sonderzeichen>") + (p.XMLSonder ? "-1" : "0") + "</Sonderzeichen>");
  Puffer.Add(String("   <CData>") + (cdata ? "-1" : "0") + "</CData>");
  if (art) {
    const String name = art->Name;
    String nummern;
    if (!liste) Puffer.Add("   <" + name + ">");
    BalkenAnzeige(0, anzahl, 5, "XML-Datei wird generiert");
    // Progress moves about every twentieth of the lines: 200 lines give a step of 10, fewer than
    // 40 a step of 1, which also keeps the modulo below from dividing by zero.
    const int schritt = anzahl / 20 > 1 ? anzahl / 20 : 1;
    for (int k = liste ? 2 : 1; k < anzahl; ++k) {
      if (k % schritt == 0) BalkenAnzeige(1, k, 0, "");
      const std::vector<String> felder = PipeFelder(WerteVorbereiten(Zeilen.Strings[k], p));
      if (liste) {
        Puffer.Add("   <" + name + ">");
        String liste_nr;
        for (int i = 1; i <= art->Felder && static_cast<size_t>(i) < felder.size(); ++i) {
          const String& feldname = PipeFeld(namen, static_cast<size_t>(i));
          const String wert = Trim(felder[static_cast<size_t>(i)]);
          // A skipped field must leave no number either: with field 2 of 3 empty, FeldID reads
          // "1;3;" and the second value still finds column 3.
          if (Ausgelassen(feldname) || wert.empty()) continue;
          Element(Puffer, feldname, wert, cdata);
          liste_nr += IntToStr(i) + ";";
        }
        // Has to stay the last element, as the import takes the last FeldID of a record for its
        // number list.
        Puffer.Add("      <FeldID>" + liste_nr + "</FeldID>");
        Puffer.Add("   </" + name + ">");
      } else {
        // The name comes from the raw line, since the prepared one may already hold entities.
        String feldname = Trim(PipeFeld(PipeFelder(Zeilen.Strings[k]), 1));
        for (char& c : feldname) {
          if (c == ' ' || c == '/')
            c = '_';
          else if (c == '<' || c == '>')
            c = ' ';
        }
        const String wert = Trim(PipeFeld(felder, 2));
        if (Ausgelassen(feldname) || wert.empty()) continue;
        Element(Puffer, feldname, wert, cdata);
        // Here the line's position serves as the field number, so the order of the input lines
        // matters.
        nummern += IntToStr(k) + ";";
      }
    }
    BalkenAnzeige(2, 0, 0, "");
    if (!liste) {
      Puffer.Add("      <FeldID>" + nummern + "</FeldID>");
      Puffer.Add("   </" + name + ">");
    }
  }
  // XMLSaetzeLesen rejects a file as incomplete when its last non-blank line is not this tag.
  Puffer.Add("</elemente>");
  ZeilenErsetzen(Puffer, Datei);
}
