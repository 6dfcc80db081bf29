/*
 * Turns the bar-separated records of a device trace into rows, names, paths and texts, keeping no
 * state between calls. Eintragsliste joins socket and patches into one string, which Hopgeraet,
 * Slotzeilen and Schraenke take apart again. PlanLesen and SchraenkeAufPlan both pass file names
 * through PlanDatei, so plans can be compared as plain strings. Treffer reads the plan marks, and
 * the info functions lay out record fields as text.
 */
#include "app/network/verfolgung/verfolgungdaten.h"

#include <algorithm>

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/objects/schrankadresse.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace verfolgung {

namespace {

using kit::FT;

bool MitOrdner(const String& datei) { return datei.find('\\') != String::npos || datei.find('/') != String::npos; }

String Ersetzt(const String& text, const char* was, const char* durch) {
  return StringReplace(text, was, durch, {rfReplaceAll});
}

}  // namespace

// The leading bar makes the socket field 1, so the patches start at field 2 once their commas have
// become bars.
String Eintragsliste(const String& dose, const String& patches) { return "|" + dose + "|" + patches + "|"; }

String Hopgeraet(const String& liste) {
  const int p = Pos("[Geräteport]", liste);
  if (p == 0) return String();
  // The marker becomes field 1 and the name field 2: "[Geräteport]:PC7:2" turns into
  // "|[Geräteport]|PC7|2" and gives "PC7".
  const String rest = Ersetzt("|" + Trim(Copy(liste, p, liste.size())), ":", "|");
  return FT(2, rest);
}

String PlanDatei(const String& datei, const String& grafikPfad) {
  if (datei.empty()) return String();
  // No separator is inserted, so grafikPfad has to end with one.
  return AnsiLowerCase(MitOrdner(datei) ? datei : grafikPfad + datei);
}

Planangabe PlanLesen(const String& feld7, const String& grafikPfad) {
  Planangabe p;
  String text = feld7;
  if (const int o = Pos(" Office:", text); o > 0) text = Copy(text, 1, o - 1);
  p.Text = Trim(text);
  String datei = p.Text;
  // Two blanks must precede the bracket: "eg.bmp  (120/80)" gives Koord "120/80" and file
  // "eg.bmp". Without them the whole text counts as the file name.
  if (const int k = Pos("  (", p.Text); k > 0) {
    const String koord = Trim(Copy(p.Text, k, p.Text.size()));
    p.Koord = koord.size() >= 2 ? koord.substr(1, koord.size() - 2) : String();
    datei = Trim(Copy(p.Text, 1, k - 1));
  }
  p.Datei = PlanDatei(datei, grafikPfad);
  return p;
}

std::vector<String> Slotzeilen(const String& liste, const std::function<String(const String&)>& schrankzeile) {
  const String felder = Ersetzt(liste, ",", "|");
  std::vector<String> zeilen;
  for (int i = 1; i <= kSlots; ++i) {
    const String eintrag = FT(i, felder);
    String text;
    if (!eintrag.empty()) {
      // With rack fields "Halle" and "eg.bmp", socket "S1:P2:7" becomes
      // "|Dose|S1|P2|7|Halle|eg.bmp|".
      text = "|" + Ersetzt(eintrag, ":", "|") + "|";
      const String schrank = kit::F(1, text);
      if (!schrank.empty()) {
        const String satz = schrankzeile(schrank);
        if (satz.empty()) continue;  // the rack is not found: the slot takes no row
        text += kit::F(3, satz) + "|" + kit::F(7, satz) + "|";
      }
    }
    // The label carries the slot number, because a skipped slot shifts the row index: slot 3 stays
    // "2. Patch" wherever it lands.
    zeilen.push_back((i == 1 ? String("|Dose") : "|" + IntToStr(i - 1) + ". Patch") + text);
  }
  return zeilen;
}

std::vector<String> Schraenke(const String& liste) {
  const String felder = Ersetzt(liste, ",", "|");
  std::vector<String> namen;
  for (int i = 1; i <= kSlots; ++i) {
    const String schrank = frm1_cb3_Schrank(0, 0, kit::F(i, felder), nullptr);
    // The linear search keeps the order of first appearance, which a sorted set would lose.
    if (!schrank.empty() && std::find(namen.begin(), namen.end(), schrank) == namen.end()) namen.push_back(schrank);
  }
  return namen;
}

std::vector<String> SchraenkeAufPlan(const std::vector<String>& schrankliste, const String& gezeigt,
                                     const String& grafikPfad) {
  std::vector<String> namen;
  if (gezeigt.empty()) return namen;
  for (const String& satz : schrankliste) {
    const String plan = PlanDatei(FT(7, satz), grafikPfad);
    // gezeigt is compared as it comes, so it must already have the form PlanDatei returns. Racks
    // without a plan are left out.
    if (!plan.empty() && plan == gezeigt) namen.push_back(FT(1, satz));
  }
  return namen;
}

int Treffer(const TStrings* koord, int x, int y) {
  if (!koord) return -1;
  for (int i = 0; i < koord->Count; ++i) {
    const String e = koord->Strings[i];
    // Undrawn entries have an all-zero box, which would otherwise be hit at point 0/0.
    if (FT(1, e) == "0") continue;
    const int l = StrToIntDef(FT(2, e), 0), t = StrToIntDef(FT(3, e), 0), r = StrToIntDef(FT(4, e), 0),
              b = StrToIntDef(FT(5, e), 0);
    // Where boxes overlap, the lowest index wins.
    if (l <= x && x <= r && t <= y && y <= b) return i;
  }
  return -1;
}

Quickinfo Geraeteinfo(const String& satz) {
  auto f = [&](int n) { return kit::F(n, satz); };
  // The digit opening a line is the colour code that Infofarbe reads; a single blank makes a
  // spacer line.
  return {"Gerät\t: " + f(1),
          farbe::kBlassgruen,
          320,
          {" ", "6 Standort     \t: " + f(4), "6 Bereich      \t: " + f(5), "6 Raum/Zimmer  \t: " + f(6), " ",
           "0 Gerätetyp    \t: " + f(2), "0 Inventar Nr. \t: " + f(3), " ", "3 Dose         \t: " + f(9),
           "4 Patches      \t: " + f(8)}};
}

Quickinfo Schrankinfo(const String& satz) {
  auto f = [&](int n) { return kit::F(n, satz); };
  return {"Schrank\t: " + f(1),
          farbe::kHellblau,
          220,
          {"3 Standort     \t: " + f(3), " ", "2 Anzahl HE    \t: " + f(2), "3 Schranktyp   \t: " + f(4),
           "4 Schrankgruppe\t: " + f(5), "0 Inventar Nr. \t: " + f(25), " ", "5 Gebäude      \t: " + f(34),
           "5 Etage        \t: " + f(35), "5 Raum         \t: " + f(36)}};
}

TColor Infofarbe(const String& zeile) {
  // The blank stands in for an empty line, whose first character must not be read; like digit 0 it
  // ends in black.
  switch (zeile.empty() ? ' ' : zeile[0]) {
    case '1': return clGreen;
    case '2': return clRed;
    case '3': return clBlue;
    case '4': return clNavy;
    case '5': return clPurple;
    case '6': return clMaroon;
    default: return clBlack;
  }
}

String Schrankinformation(const String& satz) {
  auto f = [&](int n) { return kit::F(n, satz); };
  return "Schrank  \t: " + f(1) + "\r" + "Standort \t: " + f(3) + "\r\r" + "Schr.Typ \t: " + f(4) + "\r" +
         "HE Anzahl\t: " + f(2) + "\r\r" + "Schr.Grp.\t: " + f(5) + "\r";
}

}  // namespace verfolgung
