#include "app/reports/exporttext.h"

#include <cstring>
#include <exception>
#include <fstream>
#include <ostream>
#include <string_view>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/reports/exportformate.h"
#include "app/reports/host.h"
#include "app/reports/pipefelder.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

namespace {

template <class T>
T* Als(TObject* quelle) {
  auto* t = dynamic_cast<T*>(quelle);
  if (!t) throw Exception("Das Exportelement hat nicht die erwartete Art");
  return t;
}

// CR and LF inside a line become the characters 143 and 144; the line is trimmed, in place.
void ZeileSaeubern(String& s) {
  if (std::memchr(s.data(), '\r', s.size()) || std::memchr(s.data(), '\n', s.size()))
    for (char& c : s) {
      if (c == '\r')
        c = '\x8F';
      else if (c == '\n')
        c = '\x90';
    }
  size_t a = 0, e = s.size();
  while (a < e && static_cast<unsigned char>(s[a]) <= ' ') ++a;
  while (e > a && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  if (e < s.size()) s.erase(e);
  if (a > 0) s.erase(0, a);
}

String Zeile(String s) {
  ZeileSaeubern(s);
  return s;
}

// The record with fields 56 to 60 set to "0", as the list of more than 55 columns exports it: its
// closed fields, padded with empty ones up to field 55, the five zeros, then its closed fields from
// 61 on (the text behind its last "|" is no field).
void NullFelderSetzen(std::string_view satz, String& out) {
  const char* d = satz.data();
  const size_t n = satz.size();
  size_t pos = 0;
  int felder = 0;
  for (; felder < 56; ++felder) {
    const void* p = std::memchr(d + pos, '|', n - pos);
    if (!p) break;
    pos = static_cast<size_t>(static_cast<const char*>(p) - d) + 1;
  }
  out.assign(d, pos);
  out.append(static_cast<size_t>(56 - felder), '|');
  out += "0|0|0|0|0|";
  if (felder < 56) return;
  for (int i = 0; i < 5; ++i) {
    const void* p = std::memchr(d + pos, '|', n - pos);
    if (!p) return;
    pos = static_cast<size_t>(static_cast<const char*>(p) - d) + 1;
  }
  if (const size_t letztes = satz.rfind('|'); letztes != std::string_view::npos && letztes >= pos)
    out.append(d + pos, letztes + 1 - pos);
}

// The numbers of a column-ID list from field `ab` on, up to its first field that is no number and
// at most up to field `spalten`.
std::vector<int> SpaltenIDs(const String& liste, int ab, int spalten) {
  std::vector<int> ids;
  for (int i = ab; i <= spalten; ++i) {
    int id;
    if (!TryStrToInt(DateiPipe(1, i, liste, "!!"), id)) break;
    ids.push_back(id);
  }
  return ids;
}

String Auswahl(const std::vector<String>& felder, const std::vector<int>& ids) {
  String s = "|";
  for (int id : ids) s += PipeFeld(felder, static_cast<size_t>(id < 0 ? 0 : id)) + "|";
  return s;
}

// Kind 1: a grid whose column 0 holds each row's record and whose cell (0, 0) the titles.
int ZeilenGrid(TStringGrid* g, const String& zPara, int ab, bool mitListe, TStringList& out) {
  String kopf = g->Cells[0][0];
  if (const int p = Pos("|", kopf); p > 1) kopf = kopf.substr(static_cast<size_t>(p - 1));
  const int spalten = g->ColCount;
  const std::vector<int> ids = mitListe ? SpaltenIDs(zPara, ab, spalten) : std::vector<int>();
  if (ProgrammLesen().Debug)
    DatenMelden(Datenmeldung::Hinweis("Kopfdaten zKopf:\r" + kopf + "\r\rParameter IDs zPara:\r=> " + zPara));
  const int zeilen = g->RowCount;
  BerichtHost* host = Berichthost();
  const bool nullen = spalten > 55 && (!host || host->NullFelderExport(g));
  BalkenAnzeige(0, zeilen, 5, "Export wird vorbereitet");
  out.Add(mitListe ? Auswahl(PipeFelder(kopf), ids) : kopf);
  const int schritt = zeilen / 20 > 1 ? zeilen / 20 : 1;
  int exportiert = 0;
  for (int r = 1; r < zeilen; ++r) {
    if (r % schritt == 0) BalkenAnzeige(1, r, 0, "");
    if (g->RowHeights[r] == 0) continue;
    String satz;
    if (mitListe) {
      std::vector<String> felder = PipeFelder(String(g->CellView(0, r)));
      if (nullen) {
        if (felder.size() < 61) felder.resize(61);
        for (size_t i = 56; i <= 60; ++i) felder[i] = "0";
      }
      satz = Auswahl(felder, ids);
    } else if (nullen) {
      NullFelderSetzen(g->CellView(0, r), satz);
    } else {
      satz = g->CellView(0, r);
    }
    ZeileSaeubern(satz);
    out.Add(satz);
    ++exportiert;
  }
  BalkenAnzeige(2, 0, 0, "");
  return mitListe && exportiert > 0 && !ids.empty() ? static_cast<int>(ids.size()) : spalten;
}

// Kinds 7 and 8: a grid of plain cells.
void ZeilenZellen(TStringGrid* g, bool nurSichtbare, TStringList& out) {
  const int zeilen = g->RowCount, spalten = g->ColCount;
  auto zeile = [&](int r) {
    String s = "|";
    for (int c = 0; c < spalten; ++c) s += String(g->CellView(c, r)) + "|";
    return s;
  };
  if (nurSichtbare) BalkenAnzeige(0, zeilen, 5, "Export wird vorbereitet");
  out.Add(zeile(0));
  for (int r = 1; r < zeilen; ++r) {
    if (nurSichtbare && g->RowHeights[r] == 0) continue;
    out.Add(Zeile(zeile(r)));
  }
  if (nurSichtbare) BalkenAnzeige(2, 0, 0, "");
}

String Kopfzeile(int art, int modus, int n) {
  const bool html = modus == 30;
  switch (art) {
    case 1:
      return (html ? "Kopfzeile: ja    Rahmen: ja    Spalten: " : "Kopfzeile: ja    Rahmen: nein  Spalten: ") +
             IntToStr(n) + "    Stil:";
    case 2:
      return (html ? "Kopfzeile: ja    Rahmen: ja    Spalten: " : "Kopfzeile: nein  Rahmen: nein  Spalten: ") +
             IntToStr(n) + "    Stil:";
    case 5:
      return html ? String("Kopfzeile: nein    Rahmen: ja    Spalten: 1    Stil:")
                  : String("Kopfzeile: Nein  Rahmen: nein  Spalten: 1    Stil:");
    case 7:
    case 8:
      return (html ? "Kopfzeile: ja    Rahmen: ja    Spalten: " : "Kopfzeile: Nein  Rahmen: nein  Spalten: ") +
             IntToStr(n) + "    Stil:";
    default: return String();
  }
}

// The RTF copy of the text file: one paragraph per line in a plain font, written as it is made.
void RTFKopie(const TStringList& zeilen, const String& datei) {
  const richtext::CharFormat format;
  StromErsetzen(datei, [&](std::ostream& out) {
    richtext::RtfStream rtf(
        [&](std::string_view teil) { out.write(teil.data(), static_cast<std::streamsize>(teil.size())); }, {format},
        false);
    // One paragraph object for every line: its run takes each line's text in turn.
    richtext::Paragraph a, leer;
    a.EndFormat = leer.EndFormat = format;
    a.Runs.push_back({String(), format});
    for (int i = 0; i < zeilen.Count; ++i) {
      const String t = zeilen.Get(i);
      if (t.empty()) {
        rtf.Add(leer);
        continue;
      }
      a.Runs[0].Text.assign(t);
      rtf.Add(a);
    }
    rtf.Finish();
  });
}

}  // namespace

String Exportieren(int Art, int Modus, int Listenkopf, const String& zThema, const String& zPara, TObject* Quelle) {
  // The export right is the program's own (Velorin_6 56, the database editor 55).
  ExportRegeln regeln;
  if (BerichtHost* host = Berichthost()) regeln.Recht = host->ExportRecht();
  return Exportieren(regeln, Art, Modus, Listenkopf, zThema, zPara, Quelle);
}

String Exportieren(const ExportRegeln& Regeln, int Art, int Modus, int Listenkopf, const String& zThema,
                   const String& zPara, TObject* Quelle) {
  try {
    if (!Sicherheit(1, Regeln.Recht, "")) return String();
    const ProgrammDaten p = ProgrammLesen();
    const bool mitListe = Pos("|", zPara) > 0;
    String ziel = mitListe ? String() : zPara;
    if (!ziel.empty() && (Regeln.RtfPruefen || Pos(".rtf", ziel) == 0) && !FileExists(ziel)) {
      DatenMelden(Datenmeldung::Hinweis("Exportieren - Datei nicht gefunden!?\r\r=> " + ziel));
      return "ERROR FILE";
    }
    if (ziel.empty()) ziel = p.TempPfad + "Export.txt";
    String txt, rtf;
    const TReplaceFlags alle = TReplaceFlags() << rfReplaceAll << rfIgnoreCase;
    if (Pos(".rtf", ziel) > 0) {
      rtf = ziel;
      txt = StringReplace(ziel, ".rtf", ".txt", alle);
    } else {
      txt = ziel;
      rtf = StringReplace(ziel, ".txt", ".rtf", alle);
    }
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();

    TStringList liste;
    const bool kopf = Modus == 30 || Modus == 50 || Modus == 51;
    bool geschrieben = true;
    switch (Art) {
      case 1: {
        const int n = ZeilenGrid(Als<TStringGrid>(Quelle), zPara, Regeln.ListeAb, mitListe, liste);
        if (kopf) liste.Insert(0, Kopfzeile(1, Modus, n));
        break;
      }
      case 2: {
        auto* g = Als<TStringGrid>(Quelle);
        const std::vector<String> titel = PipeFelder(g->Cells[0][0]);
        const std::vector<String> werte = PipeFelder(g->Cells[1][0]);
        for (int i = 1; i <= g->RowCount; ++i)
          liste.Add(Zeile("|" + Trim(PipeFeld(titel, static_cast<size_t>(i))) + "|" +
                          Trim(PipeFeld(werte, static_cast<size_t>(i))) + "|"));
        if (kopf) liste.Insert(0, Kopfzeile(2, Modus, g->ColCount));
        break;
      }
      case 3: liste.Assign(Als<TMemo>(Quelle)->Lines); break;
      case 4:
      case 0: {
        auto* e = Als<TRichEdit>(Quelle);
        if (Art == 4) e->Document().SaveToFile(rtf);
        for (const auto& a : e->Document().Paragraphs()) liste.Add(a.PlainText());
        // The document always ends with a paragraph; an empty last one is no line.
        if (liste.Count > 0 && liste.Get(liste.Count - 1).empty()) liste.Delete(liste.Count - 1);
        break;
      }
      case 5:
      case 6:
      case 9: {
        auto* l = Als<TCustomListBox>(Quelle);
        if (Listenkopf == 30 || Listenkopf == 100) liste.Add("Spalten: 1   Kopfzeile: nein   Rahmen: nein");
        liste.AddStrings(l->Items);
        if (Art == 5 && kopf) liste.Insert(0, Kopfzeile(5, Modus, 1));
        break;
      }
      case 7:
      case 8: {
        auto* g = Als<TStringGrid>(Quelle);
        ZeilenZellen(g, Art == 7, liste);
        if (kopf) liste.Insert(0, Kopfzeile(Art, Modus, g->ColCount));
        break;
      }
      default: geschrieben = false;
    }
    // The separated outputs take an option above 8 as their separator's character code.
    const int option = (Modus == 1 || Modus == 11) && Listenkopf > 8 ? Listenkopf : 0;
    if (geschrieben) {
      // The text file is written here unless the writer writes it again from these very lines
      // (with debugging on, the folder shown below shows it between the two steps).
      if (p.Debug || !TextAusZeilen(Modus, option, zPara, txt, liste)) ZeilenErsetzen(liste, txt);
      if (Art != 0 && Art != 4) RTFKopie(liste, rtf);
    }
    if (p.Debug) GetLauncher().OpenDocument(p.TempPfad);
    Application->ProcessMessages();
    // The writer takes the lines just written instead of reading the file back.
    if (geschrieben)
      Exportieren(Regeln, Modus, option, zThema, zPara, txt, liste);
    else
      Exportieren(Regeln, Modus, option, zThema, zPara);
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    return txt;
  } catch (const std::exception& e) {
    BalkenAnzeige(2, 0, 0, "");
    Screen->Cursor = crDefault;
    DatenMelden({e.what(), "FunktionAllgemein.h: Exportieren", MB_OK});
    return "ERROR";
  }
}
