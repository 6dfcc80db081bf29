// The rack contents report.
#include "app/objects/schrankinhalt.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/foundation/byname.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/objects/programmzustand.h"
#include "app/objects/schrankadresse.h"
#include "app/reports/exportformate.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

const TColor kRot = clRed;
const TColor kBlau = clBlue;
const TColor kNavy = clNavy;
const TColor kGruen = clGreen;
const TColor kGrau = clGray;
const TColor kSchwarz = clBlack;
constexpr int kFett = 0, kUnterstrichen = 2, kNormal = -1;
// Upper bound for the loops over entries in a string; they normally end earlier, at the first
// empty entry.
constexpr int kMaxEintraege = 998;

// The windows that name their rack in a control, for a report called without a rack.
struct RackFenster {
  const char* Form;
  const char* Control;
};
// clang-format off
const RackFenster kRackFenster[] = {
    {"Form13", "frm13_lblSchrank"},   {"Form14", "frm14_cbSchrank"},   {"Form22", "frm22_lblSchrank"},
    {"Form23", "frm23_lblSchrank"},   {"Form24", "frm24_ed1_Schrank"}, {"Form25", "frm25_lbl2_Schrank"},
    {"Form27", "frm27_lblSchrank"},   {"Form28", "frm28_lblSchrank"},  {"Form30", "frm30_lblSchrank"},
};
// clang-format on

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName(
    "schrankinhalt.cpp",
    {Named<TControl>("Form1", "frm1_lblSchrank"), Named<TStringGrid>("Form1", "frm1_grdS5_SchrankListe")},
    [](ByNameTable& t) {
      // The entries come from the same array that AktuellerSchrank searches, so a window added
      // there is covered by the by-name check as well.
      for (const RackFenster& w : kRackFenster) t.Add<TControl>(w.Form, w.Control);
    });
// clang-format on

// The rack of the active window: in the main window its rack label, or the device tab's rack combo
// while the device tab shows its third page; in the other rack windows their rack control.
// Returns false when no rack window is active.
bool AktuellerSchrank(String& schrank) {
  TForm* f = objekte::Programm().Window();
  TCustomForm* aktiv = Screen->ActiveForm;
  // No active form is treated like the main window. If the combo is missing, the rack label is
  // tried next.
  if (!aktiv || aktiv == f) {
    TComboBox* schraenke = objekte::Anzeige().frm1_cb3_Schrank;
    if (objekte::Host().GeraeteSchrankseiteAktiv() && schraenke) {
      schrank = schraenke->Text;
      return true;
    }
    if (auto* label = Element<TControl>(f, "frm1_lblSchrank")) {
      schrank = label->Caption;
      return true;
    }
    return false;
  }
  for (const RackFenster& w : kRackFenster) {
    if (!SameText(aktiv->Name(), w.Form)) continue;
    if (auto* c = Element<TControl>(aktiv, w.Control)) {
      // The text is taken as shown and may carry the location after the name; Schrankinhalt cuts
      // that off before the lookup.
      schrank = c->Text;
      return true;
    }
  }
  return false;
}

// The rack record of a name from the main window's rack list (rows from 1; column 0 holds the
// record); "" when there is none.
String SchrankSatz(const String& name) {
  auto* liste = Element<TStringGrid>(objekte::Programm().Window(), "frm1_grdS5_SchrankListe");
  if (!liste) return "";
  for (int r = 1; r < liste->RowCount; ++r) {
    const String rec = liste->Cells[0][r];
    if (!rec.empty() && DateiPipe(1, 1, rec, "") == name) return rec;
  }
  return "";
}

// "|" followed by fields 1 to n, each followed by "|".
String Felder(const String& rec, int n) {
  String s = "|";
  for (int i = 1; i <= n; ++i) s += DateiPipe(1, i, rec, "") + "|";
  return s;
}

// The panel entries of a layout string: entry i as a pipe record, up to the first empty one.
std::vector<String> Eintraege(const String& layout) {
  // The separators are nested, so the outer one is replaced first and the inner one only after an
  // entry has been cut out. "~~~1°05~~~2°05~~~" becomes "|1°05|2°05|", and its first entry then
  // "1|05". Replacing both at once would lose the borders between entries.
  const String liste = Trim(StringReplace(layout, "~~~", "|", rfReplaceAll));
  std::vector<String> e;
  for (int i = 1; i <= kMaxEintraege; ++i) {
    const String eintrag = Trim(StringReplace(DateiPipe(1, i, liste, ""), "\xB0", "|", rfReplaceAll));
    if (eintrag.empty()) break;
    e.push_back(eintrag);
  }
  return e;
}

// `breite` characters of each value inserted at its position (counted from 1) into `zeile`, in
// order, each insertion moving the rest of the line to the right.
String Einfuegen(String zeile, std::initializer_list<std::tuple<String, int, int>> werte) {
  // The callers pass ascending positions, and each width ends before the next position. A value
  // therefore never shifts one already placed, and a short one just leaves blanks. Keep both
  // properties when changing a column.
  for (const auto& [wert, breite, pos] : werte) Insert(Copy(wert, 1, breite), zeile, pos);
  return zeile;
}

// A device patched into the rack: its name, type, location and the "<rack>:<panel>:<port>" entries
// on this rack.
struct Gepatcht {
  String Name, Typ, Standort;
  std::vector<String> Adressen;
};

// The devices of the device list whose socket or patch list names this rack; the progress window
// shows the pass.
std::vector<Gepatcht> GepatchteGeraete(const String& schrank, bool debug) {
  std::vector<Gepatcht> geraete;
  TStringGrid* liste = objekte::Host().Geraeteliste();
  if (!liste) return geraete;
  // A step of at least 1 keeps the modulo below from dividing by zero.
  const int schritt = std::max(1, objekte::Programm().iBalkenSchritt);
  BalkenAnzeige(0, liste->RowCount, 5, "Leitungsdaten werden ermittelt");
  // The colon belongs to the prefix, so that rack "S01.001" does not also match an address such as
  // "S01.0012:AA:1".
  const String praefix = schrank + ":";
  for (int r = 1; r < liste->RowCount; ++r) {
    if (r % schritt == 0) BalkenAnzeige(1, r, 0, "");
    const String rec = liste->Cells[0][r];
    // Fields 9 and 8 are comma lists. Joined and converted to one pipe record they can be read in
    // a single loop, which looks at the first 25 parts and skips empty ones.
    const String alle =
        "|" + StringReplace(DateiPipe(1, 9, rec, "") + "," + DateiPipe(1, 8, rec, ""), ",", "|", rfReplaceAll) + "|";
    Gepatcht g;
    for (int i = 1; i <= 25; ++i) {
      const String teil = DateiPipe(1, i, alle, "");
      if (teil.empty()) continue;
      // Mode 6 brings both address forms to the colon form, so "S01.001AA12" is compared as
      // "S01.001:AA:12". A part with neither colon nor dot comes back empty and does not match.
      const String adresse = frm1_cb3_Schrank(6, 0, teil, nullptr);
      if (adresse.compare(0, praefix.size(), praefix) == 0) g.Adressen.push_back(adresse);
    }
    if (g.Adressen.empty()) continue;
    g.Name = DateiPipe(1, 1, rec, "");
    g.Typ = DateiPipe(1, 2, rec, "");
    g.Standort = DateiPipe(1, 4, rec, "");
    if (debug) {
      String t = "|" + g.Name + "|" + g.Typ + "|" + g.Standort + "|";
      for (const String& a : g.Adressen) t += a + "*";
      ShowMessage("Funktionen::Schrankinhalt()\r\rTrage ein Gerätedaten:\r\r" + t + "|");
    }
    geraete.push_back(std::move(g));
  }
  BalkenAnzeige(2, 0, 0, "");
  return geraete;
}

// Writes one report into a rich edit it does not own. The mode and the rack record are fixed at
// construction; the lines are appended in call order, so the head has to come first. Modes without
// a slot list, such as 10, end after the head.
class Bericht {
 public:
  Bericht(int modus, const String& satz, TRichEdit* re) : modus_(modus), satz_(satz), re_(re) {}

  void Schreiben(const String& filter, const std::vector<String>& eintraege, const std::vector<Gepatcht>& geraete) {
    Kopf();
    Tabs({30, 150, 350, 1000});
    if (modus_ == 1 || modus_ == 2) Plaetze(eintraege);
    if (modus_ >= 5 && modus_ <= 7) Tabelle(filter, eintraege, geraete);
  }

 private:
  void Zeile(int leer, TColor farbe, int groesse, const char* schrift, int stil, const String& text) {
    TextRTF(leer, farbe, groesse, schrift, stil, re_, text);
  }
  void Tabs(std::initializer_list<int> tabs) {
    // The number of tab stops is set before the single stops are filled in.
    re_->Paragraph->TabCount = int(tabs.size());
    int i = 0;
    for (int t : tabs) re_->Paragraph->Tab[i++] = t;
  }
  String Feld(int n) const { return DateiPipe(1, n, satz_, ""); }

  void Kopf() {
    // Modes 2 and 10 get the long head; in the others the lines marked NurLang are dropped.
    const bool lang = modus_ == 2 || modus_ == 10;
    Zeile(1, kRot, 10, "Arial", kFett, "Schrankinhalt");
    Zeile(1, kBlau, 10, "Arial", kFett, ZeitStempel(12, ""));
    struct Kopfzeile {
      const char* Text;
      int Feld, Leer;
      bool NurLang;
    };
    // clang-format off
    const Kopfzeile zeilen[] = {
        {"Schrankname  \t", 1, 0, false}, {"Anzahl Panels\t", 2, 0, false}, {"Standort     \t", 3, 0, false},
        {"Schranktyp   \t", 4, 1, false}, {"Schrankgruppe\t", 5, 0, false}, {"Schrank-Pos. \t", 6, 0, false},
        {"Lageplan     \t", 7, 0, true},  {"Etagenplan   \t", 8, 0, true},  {"Schrankfoto  \t", 12, 0, true},
        {"Schlüssel    \t", 11, 0, false}, {nullptr, 0, 0, false},          {"Hersteller   \t", 21, 0, false},
        {"Modell, Typ  \t", 22, 0, false}, {"BestellNr. \t", 23, 0, true},  {"Kühlung    \t", 24, 0, true},
        {"InventarNr.\t", 25, 0, true},    {"Kaufdatum  \t", 26, 0, true},  {"Installiert\t", 27, 0, true},
        {"Strom/Sich.\t", 28, 0, true},
    };
    // clang-format on
    for (const Kopfzeile& z : zeilen) {
      if (z.NurLang && !lang) continue;
      // A null text stands for a blank line in the table. It is tested before the String is built,
      // because a String must not be constructed from a null pointer.
      Zeile(z.Leer, kSchwarz, 9, "Arial", kNormal, z.Text ? String(z.Text) + Feld(z.Feld) : String());
    }
    if (modus_ == 10) {
      Zeile(0, kGruen, 8, "Arial", kNormal, "");
      Zeile(0, kGruen, 8, "Arial", kNormal, "Bemerkung:");
      // The remark holds its line breaks as the characters 0x8F and 0x90, which are turned back
      // into carriage return and line feed for display.
      String bemerkung = StringReplace(Feld(29), "\x8F", "\r", rfReplaceAll);
      bemerkung = StringReplace(bemerkung, "\x90", "\n", rfReplaceAll);
      Zeile(0, kGruen, 8, "Arial", kNormal, Trim(bemerkung));
    }
  }

  // Modes 1 and 2: every slot, one block per height unit.
  void Plaetze(const std::vector<String>& eintraege) {
    Zeile(0, kSchwarz, 8, "Arial", kNormal, "");
    const String haelften = "|0  Panel komplett|1  Panel oben|2  Panel unten|";
    for (size_t k = 0; k < eintraege.size(); ++k) {
      const String& e = eintraege[k];
      const bool oben = k % 2 == 0;  // odd entry numbers: the upper half of a height unit
      // The conversion to a number and back drops leading zeros: "05" is shown as "5". A value
      // that is no number raises an exception, which ends the whole report in the handler of
      // Schrankinhalt.
      const String he = IntToStr(StrToInt(Trim(DateiPipe(1, 2, e, ""))));
      // The stored value counts from 0 and the fields from 1, hence the + 1: value 1 reads field
      // 2, "1  Panel oben". An empty or unreadable value counts as 0, the complete panel.
      const String halb = DateiPipe(1, StrToIntDef(DateiPipe(1, 3, e, ""), 0) + 1, haelften, "");
      const String typ = DateiPipe(1, 4, e, "");
      const String name = DateiPipe(1, 5, e, "");
      // The spacing goes after the lower half, so that both halves of a height unit stay together
      // as one block.
      const int nach = oben ? 0 : 1;
      if (modus_ == 2) {
        if (oben) Zeile(0, kGruen, 8, "Arial", kUnterstrichen, "HE (Höheneinheit)\t: " + he + "\t ");
        Zeile(0, kGruen, 8, "Arial", kNormal, "Panel HE-Typ     \t: " + halb);
        // Field 8 is shown only if it contains "AK ="; otherwise the line appears with its label
        // alone.
        const String ak = DateiPipe(1, 8, e, "");
        const std::pair<const char*, String> felder[] = {
            {"Paneltyp (Klasse)\t: ", typ},
            {"Panelbezeichnung \t: ", name},
            {"Panelgrafik      \t: ", DateiPipe(1, 6, e, "")},
            {"AK-Komponente    \t: ", ak.find("AK =") != String::npos ? ak : String()},
            {"Gerätezuordnung  \t: ", DateiPipe(1, 23, e, "")},
            {"Leitungen nach...\t: ", DateiPipe(1, 7, e, "")},
            {"Bemerkung        \t: ", DateiPipe(1, 22, e, "")},
            {"Steckertyp       \t: ", DateiPipe(1, 9, e, "")},
            {"Lieferant        \t: ", DateiPipe(1, 11, e, "")},
            {"Zusatzinformation\t: ", DateiPipe(1, 12, e, "")},
        };
        const size_t n = std::size(felder);
        // The last line of the block carries the spacing, so a field added to the array needs no
        // change here.
        for (size_t i = 0; i < n; ++i)
          Zeile(i + 1 == n ? nach : 0, kSchwarz, 8, "Arial", kNormal, String(felder[i].first) + felder[i].second);
      } else {
        Zeile(0, kGruen, 8, "Arial", oben ? kUnterstrichen : kNormal,
              (oben ? "HE" + he : String()) + "\tTyp\t: " + halb);
        const TColor farbe = typ.find("[leer]") != String::npos ? kGrau : kRot;
        Zeile(0, farbe, 8, "Arial", kNormal, "\tPaneltyp (Klasse)\t: " + typ);
        Zeile(nach, farbe, 8, "Arial", kNormal, "\tPanelbezeichnung \t: " + name);
      }
    }
  }

  // Modes 5 to 7: the table of slots with their lines, port lines or patched devices.
  void Tabelle(const String& filter, const std::vector<String>& eintraege, const std::vector<Gepatcht>& geraete) {
    if (modus_ == 7) {
      Zeile(0, kBlau, 8, "", kNormal, "");
      Zeile(0, kBlau, 8, "", kNormal, "");
      Zeile(1, kBlau, 8, "", kNormal, "Aktuelle Filter\t" + filter);
    }
    Zeile(0, kBlau, 8, "", kNormal, "");
    Zeile(0, kBlau, 8, "", kFett, "HE\tTyp\tPanel");
    const String schrank = Feld(1);
    for (size_t k = 0; k < eintraege.size(); ++k) {
      const String& e = eintraege[k];
      const String he = DateiPipe(1, 2, e, "");
      String typ = DateiPipe(1, 4, e, "");
      // An empty slot is listed without its type. The cleared type also has no underscore, so mode
      // 7 writes no device lines for it.
      if (typ.find("[leer]") != String::npos) typ = "";
      const String name = DateiPipe(1, 5, e, "");
      const String ltg = DateiPipe(1, 7, e, "");
      // Two entries make one height unit, so the colour changes every two: k = 0 and 1 are blue, 2
      // and 3 navy. The underline on odd k closes the unit.
      const TColor farbe = k % 4 < 2 ? kBlau : kNavy;
      const int stil = k % 2 == 0 ? kNormal : kUnterstrichen;
      // Mode 5 puts the line list into the row itself. Mode 6 leaves the cell blank and writes the
      // lines below the row; mode 7 does so with the patched devices.
      const String zeile =
          modus_ == 5 ? he + "\t" + typ + "\t" + name + "\t" + ltg + "\t\t" : he + "\t" + typ + "\t" + name + "\t\t\t";
      Zeile(0, farbe, 8, "", stil, zeile + " ");
      if (modus_ == 6 && !ltg.empty()) PortLeitungen(ltg, farbe, stil);
      if (modus_ == 7 && typ.find('_') != String::npos) PortGeraete(schrank, name, geraete, farbe, stil);
    }
  }

  void PortLeitungen(const String& ltg, TColor farbe, int stil) {
    Zeile(1, kGrau, 8, "", kNormal, "\t\tNr Port-ID    Typ    Schrankname     Panel     Port-ID");
    const String liste = "|" + StringReplace(ltg, "*", "|", rfReplaceAll);
    for (int i = 1; i <= kMaxEintraege; ++i) {
      String eintrag = DateiPipe(1, i, liste, "");
      if (eintrag.empty()) break;
      if (eintrag.find(',') == String::npos) eintrag = ",,," + eintrag + ",";
      const String rec = "|" + StringReplace(eintrag, ",", "|", rfReplaceAll) + "|";
      auto f = [&](int n) { return DateiPipe(1, n, rec, ""); };
      // The 100 blanks make the line long enough for every insert position. The positions match
      // the heading above: port at 4, type at 15, rack at 22, panel at 38 and the second port at
      // 48.
      const String zeile = Einfuegen(f(1) + " " + String(100, ' ') + " ",
                                     {{f(2), 10, 4}, {f(3), 5, 15}, {f(5), 15, 22}, {f(6), 10, 38}, {f(7), 10, 48}});
      Zeile(0, farbe, 8, "", stil, "\t\t" + zeile);
    }
  }

  void PortGeraete(const String& schrank, const String& panel, const std::vector<Gepatcht>& geraete, TColor farbe,
                   int stil) {
    Zeile(0, kGrau, 8, "", kNormal,
          "\t    PortID    Gerätename                   Gerätetyp                           Standort");
    // With the closing colon the prefix matches exactly one panel, and what follows it in the
    // address is the port: "S01.001:AA:12" leaves "12".
    const String praefix = schrank + ":" + panel + ":";
    TStringList zeilen;
    for (const Gepatcht& g : geraete)
      for (const String& a : g.Adressen) {
        if (a.compare(0, praefix.size(), praefix) != 0) continue;
        const String port = a.substr(praefix.size());
        // Each matching address gives its own line, so a device on two ports of the panel appears
        // twice.
        zeilen.Add(Einfuegen("   " + String(135, ' ') + " ",
                             {{port, 10, 5}, {g.Name, 28, 15}, {g.Typ, 35, 44}, {g.Standort, 50, 80}}));
      }
    // The port is the first text in each line, so the sort orders by port. It compares text, not
    // numbers: "10" comes before "2".
    zeilen.Sort();
    for (int i = 0; i < zeilen.Count; ++i) Zeile(0, farbe, 8, "", stil, "\t" + zeilen.Strings[i]);
  }

  int modus_;
  String satz_;
  TRichEdit* re_;
};

}  // namespace

// Modes 95 to 99 return data from the rack record and write no report. The other modes need a rich
// edit as Ziel, fill it, save it as a file and return an empty string. Errors are shown here and
// also give an empty string, so a caller cannot tell them from a finished report by the result.
String Schrankinhalt(int Modus, int NichtOeffnen, const String& Schrank, const String& Ruhig, TObject* Ziel) {
  TRichEdit* re = nullptr;
  bool aktualisieren = false;
  try {
    ProgramWindow& f = objekte::Programm();
    String schrank = Schrank;
    if (schrank.empty() && !AktuellerSchrank(schrank)) {
      ShowMessage("Funktion Schrankinhalt\r\rBitte wählen Sie erst einen Schrank aus.");
      return "";
    }
    if (f.oDebug) ShowMessage("Funktionen::Schrankinhalt()\r\rAktueller Schrank pt1: " + schrank);
    Screen->Cursor = crHourGlass;
    String satz;
    // A pipe in the argument means that the caller passed a whole rack record, which is used
    // without a lookup.
    if (schrank.find('|') != String::npos) {
      satz = schrank;
    } else {
      // Cuts the location that the rack lists append after two blanks: "S01.001  (Keller)" becomes
      // "S01.001", as the lookup compares the exact name.
      const size_t klammer = schrank.find("  (");
      schrank = Trim(klammer == String::npos ? schrank : schrank.substr(0, klammer));
      satz = SchrankSatz(schrank);
    }
    Screen->Cursor = crDefault;
    if (satz.empty()) {
      // "!!" suppresses only this message; the one asking for a rack selection above appears
      // regardless.
      if (Ruhig != "!!") ShowMessage("Funktion Schrankinhalt:\r\rSchrankdaten nicht gefunden!?\r\rName: " + schrank);
      return "";
    }
    switch (Modus) {
      case 95: return DateiPipe(1, 40, satz, "");
      case 96: return Felder(satz, 34);
      case 97: return Felder(satz, 20);
      case 98: return satz;
      case 99:
        // Without a target, mode 99 simply returns the record. A target that is no label raises
        // the exception and ends in the handler.
        if (Ziel) {
          auto* label = dynamic_cast<TLabel*>(Ziel);
          if (!label) throw Exception("Ungültige Typumwandlung");
          label->Caption = satz;
        }
        return satz;
      default: break;
    }

    re = dynamic_cast<TRichEdit*>(Ziel);
    // A null Ziel ends here too, because the cast then also gives null.
    if (!re) throw Exception("Ungültige Typumwandlung");
    Screen->Cursor = crHourGlass;
    re->Lines->BeginUpdate();
    // Tells the handler whether BeginUpdate is still open, so that each one gets exactly one
    // EndUpdate, with or without an error.
    aktualisieren = true;
    re->Clear();
    re->SelAttributes->Style = TFontStyles();
    re->Paragraph->Alignment = taLeftJustify;
    re->Paragraph->TabCount = 4;
    re->Paragraph->Tab[0] = 150;
    re->Paragraph->Tab[1] = Modus == 5 ? 330 : 450;
    re->Paragraph->Tab[2] = 950;
    re->Paragraph->Tab[3] = 1300;

    const std::vector<String> eintraege = Eintraege(DateiPipe(1, 40, satz, ""));
    std::vector<Gepatcht> geraete;
    String filter;
    if (Modus == 7) {
      filter = objekte::Host().Geraetefilter();
      // The name is read from the record because the argument may have been a whole record. The
      // pass over the device list runs in mode 7 only, the one mode that prints devices.
      geraete = GepatchteGeraete(DateiPipe(1, 1, satz, ""), f.oDebug);
    }
    Bericht(Modus, satz, re).Schreiben(filter, eintraege, geraete);

    re->Lines->EndUpdate();
    aktualisieren = false;
    re->SelStart = 0;
    re->ScrollCaret();
    Screen->Cursor = crDefault;
    const String datei = f.zTempPfad + "Schrankdaten.rtf";
    // The file is written even when it is not to be opened. Its name is fixed, so each report
    // replaces the previous one, and it must exist before Exportieren receives it.
    re->Lines->SaveToFile(datei);
    if (NichtOeffnen == 0) Exportieren(40, 0, "Schrankdaten", datei);
    return "";
  } catch (const std::exception& e) {
    if (aktualisieren) re->Lines->EndUpdate();
    // An exception during the device pass skips the closing call in GepatchteGeraete, so the
    // progress display is ended here as well.
    BalkenAnzeige(2, 0, 0, "");
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "Funktionen::Schrankinhalt()", MB_OK | MB_ICONERROR);
    return "";
  }
}
