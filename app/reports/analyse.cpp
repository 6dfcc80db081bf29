/*
 * Counts the values of the masked fields row by row and hands the result out as a text file or a
 * rich edit report. The mask picks the fields, a table with an index gathers the counts, and two
 * sorted line lists (pipe and tab form) are made from it, of which Ausgabe uses one. The
 * statistics window asks for the pipe file and reads it back, so it depends on the file name and
 * the field order written here.
 */
#include "app/reports/analyse.h"

#include <exception>
#include <unordered_map>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exportformate.h"
#include "app/reports/pipefelder.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("analyse.cpp", {Named<TRichEdit>("Form1", "frm1_rtfPseudo")});

// Position p of the mask, counted from 1, stands for field p of the record: mode 3 gives
// "00001000...", which is field 5. The highest position set is 14, so the later cut to 20 loses
// nothing.
String Standardmaske(int modus) {
  String m(55, '0');
  auto setze = [&](int p) { m[static_cast<size_t>(p - 1)] = '1'; };
  switch (modus) {
    // clang-format off
    case 1: setze(2); break;
    case 2: setze(4); break;
    case 3: setze(5); break;
    case 4: setze(13); break;
    case 5: setze(14); break;
    default: for (int p : {2, 4, 5, 13, 14}) setze(p);
      // clang-format on
  }
  return m;
}

struct Eintrag {
  String Wert;  // spelling of the last row counted
  long long Anzahl = 0;
};

}  // namespace

String Analyse(int Modus, int Ausgabe, const String& Maske, const String& Titel, TRichEdit* Ziel) {
  try {
    // Leaves before the cursor or a file is touched; the caller sees a refusal only by the missing
    // file.
    if (!Sicherheit(1, 12, "")) return String();
    const ProgrammDaten p = ProgrammLesen();
    String maske = Maske.empty() ? Standardmaske(Modus) : Maske;
    if (maske.size() > 20) maske.resize(20);
    GeraetelisteZeigen();
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();

    // Values compare without regard to case; the entry keeps the spelling of the last row.
    std::vector<Eintrag> tabelle;
    // Maps the upper-case value to its position in the table. Positions stay right when the table
    // grows, which pointers to its entries would not.
    std::unordered_map<String, size_t> index;
    if (TStringGrid* g = Geraeteliste()) {
      const int zeilen = g->RowCount;
      BalkenAnzeige(0, zeilen, 5, "Analyse wird vorbereitet");
      const int schritt = p.BalkenSchritt > 0 ? p.BalkenSchritt : 1;
      int zaehler = 0;
      for (int r = 1; r < zeilen; ++r) {
        if (++zaehler >= schritt) {
          BalkenAnzeige(1, r, 0, "!");
          zaehler = 0;
        }
        // Height 0 marks a row hidden from the list; it is not counted, though it still moves the
        // progress bar.
        if (g->RowHeights[r] == 0) continue;
        const std::vector<String> felder = PipeFelder(String(g->CellView(0, r)));
        for (size_t pos = 1; pos <= maske.size(); ++pos) {
          if (maske[pos - 1] == '0') continue;
          String wert = Trim(PipeFeld(felder, pos));
          // An empty field is counted too, so every selected field of a visible row adds exactly 1
          // to the sum. With the five-field mask one row adds 5, and equal values from different
          // fields share one entry.
          if (wert.empty()) wert = "[keine Angabe]";
          const String schluessel = AnsiUpperCase(wert);
          auto it = index.find(schluessel);
          if (it == index.end()) {
            index.emplace(schluessel, tabelle.size());
            tabelle.push_back({wert, 1});
          } else {
            tabelle[it->second].Wert = wert;
            ++tabelle[it->second].Anzahl;
          }
        }
      }
      BalkenAnzeige(2, 0, 0, "");
    }

    long long max = 0, summe = 0;
    for (const Eintrag& e : tabelle) {
      if (e.Anzahl > max) max = e.Anzahl;
      summe += e.Anzahl;
    }
    TStringList pipe, tab;
    for (const Eintrag& e : tabelle) {
      const String wert = Trim(StringReplace(e.Wert, "\"", "", TReplaceFlags() << rfReplaceAll));
      // The percentage is relative to the largest count, not to the sum, and is cut to a whole
      // number: counts 8, 4 and 1 give 100%, 50% and 12%. The most frequent value thus fills the
      // chart's full bar height.
      const String anteil = (e.Anzahl == 0 || max == 0 ? String("0") : IntToStr(e.Anzahl * 100 / max)) + "%";
      pipe.Add("|" + wert + "|" + IntToStr(e.Anzahl) + "|" + anteil + "|");
      tab.Add(wert + "\t" + IntToStr(e.Anzahl) + "\t" + anteil);
    }
    // Sorted as text, so the lines come in the order of the values, not of the counts.
    pipe.Sort();
    tab.Sort();

    if (Ausgabe == 1 || Ausgabe == 2) {
      const String datei = p.TempPfad + "Analyse.txt";
      ZeilenErsetzen(Ausgabe == 1 ? tab : pipe, datei);
      if (Ausgabe == 1) DokumentOeffnen(datei);
    } else {
      TRichEdit* e = Ziel ? Ziel : ArbeitsRichEdit("frm1_rtfPseudo");
      e->Clear();
      e->DefAttributes->Style = TFontStyles();
      e->SelAttributes->Style = TFontStyles();
      e->Paragraph->Alignment = taLeftJustify;
      e->Paragraph->TabCount = 2;
      e->Paragraph->Tab[0] = 200;
      e->Paragraph->Tab[1] = 300;
      TextRTF(0, clRed, 10, "Arial", 0, e, "Analyse: " + Titel);
      TextRTF(1, clRed, 10, "Arial", -1, e, "Filter: " + p.FilterText);
      TextRTF(1, clBlue, 10, "Arial", -1, e, ZeitStempel(12, ""));
      for (int i = 0; i < tab.Count; ++i) TextRTF(0, clBlack, 9, "Arial", -1, e, tab.Strings[i]);
      TextRTF(0, clBlack, 9, "Arial", -1, e, " ");
      TextRTF(0, clBlue, 9, "Arial", -1, e, "Summen:\t" + IntToStr(summe));
      const String datei = p.TempPfad + "Analyse.rtf";
      e->Lines->SaveToFile(datei);
      Exportieren(40, 0, "Analyse", datei);
    }
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    return String();
  } catch (const std::exception& ex) {
    // The error may come while the progress bar is open, so it is closed here. Success and failure
    // both return "".
    BalkenAnzeige(2, 0, 0, "");
    Screen->Cursor = crDefault;
    DatenMelden({ex.what(), "Funktion::Analyse()", MB_OK});
    return String();
  }
}
