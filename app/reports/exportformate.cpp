#include "app/reports/exportformate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <ostream>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/berichtzustand.h"
#include "app/reports/htmlfunktionen.h"
#include "app/reports/programmzugriff.h"
#include "app/reports/xmlexport.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

namespace {

// xdg-open's exit code when no program for the file's type is known.
constexpr int kKeinProgramm = 3;

// Where no program shows an export, a box and the status log say where the file was written, so
// that the export does not end silently. `code` is xdg-open's exit code (-1: xdg-open itself could
// not be started): 3 means that no program for the file's type was found; any other failure means
// that the program found for it did not start (a browser refusing to run as root, a broken viewer).
void NichtGezeigt(const String& geschrieben, int code) {
  if (code < 0 || code == kKeinProgramm) {
    StatusFehler("Export ohne Anzeigeprogramm, gespeichert unter => " + geschrieben);
    DatenMelden(
        {"Es wurde kein Programm gefunden, das den Export anzeigen kann.\r\r"
         "Die Datei wurde gespeichert unter:\r\r" +
             geschrieben,
         "Exportieren", MB_OK | MB_ICONINFORMATION});
    return;
  }
  StatusFehler("Anzeigeprogramm des Exports nicht gestartet (xdg-open " + IntToStr(code) + "), gespeichert unter => " +
               geschrieben);
  DatenMelden(
      {"Das Programm für diese Datei konnte nicht gestartet werden.\r\r"
       "Die Datei wurde gespeichert unter:\r\r" +
           geschrieben,
       "Exportieren", MB_OK | MB_ICONINFORMATION});
}

// The HTML settings record with its fallbacks: face, size, table font, table size, frame width.
struct HTMLDaten {
  String Schrift, Groesse, TabSchrift, TabGroesse, Rahmen;
};

HTMLDaten HTMLDatenLesen(const String& satz) {
  auto zahl = [&](int n, const char* standard) {
    const String v = DateiPipe(1, n, satz, "!!");
    int x;
    return TryStrToInt(v, x) ? v : String(standard);
  };
  auto text = [&](int n, const char* standard) {
    const String v = DateiPipe(1, n, satz, "!!");
    return v.empty() ? String(standard) : v;
  };
  return {text(1, "Arial"), zahl(2, "2"), text(3, "Small Fonts"), zahl(4, "1"), zahl(5, "1")};
}

void HTMLSeite(TStringList& liste, const String& zThema, const String& datei, const ProgrammDaten& p,
               const HTMLDaten& roh, bool hersteller) {
  TStringList b;
  const String thema = HTMLForm(zThema);
  const String titel = HTMLForm(p.ProgTitel);
  const String version = HTMLForm(p.Version);
  // The fonts of the settings go into attribute values: escaped, so a quote cannot end them.
  HTMLDaten h = roh;
  // A table size below 6 pixels cannot be read (the database editor's default is 1): the page is
  // written in the main program's default of 11; the stored setting stays as it is.
  if (StrToIntDef(h.TabGroesse, 0) < 6) h.TabGroesse = "11";
  h.Schrift = HTMLForm(h.Schrift);
  h.TabSchrift = HTMLForm(h.TabSchrift);
  const ExportEinstellungen& e = Exporteinstellungen();
  b.Add("<html>");
  b.Add("<head>");
  b.Add("<meta name= \"description\" content=\"" + titel + "   V" + version + "\">");
  if (hersteller) b.Add("<meta name= \"author\" content=\"Firma " + e.HerstellerName + "\">");
  b.Add("<meta name= \"keywords\" content=\"" + titel + "," + thema + "\">");
  b.Add("<meta name= \"robots\" content=\"noindex\">");
  b.Add(" ");
  b.Add("</head>");
  b.Add("<body bgcolor=\"#FFFFFF\" leftmargin=20 topmargin=20>");
  b.Add("<font face=\"" + h.Schrift + "\">");
  b.Add("<font color=\"#800000\">");
  b.Add("<font size=\"" + h.Groesse + "\">");
  b.Add(" ");
  b.Add("<title>" + titel + " - " + thema + "</title>");
  b.Add(" ");
  b.Add("<font color=\"#000000\">");
  b.Add(" ");
  b.Add("<p><b>" + thema + "</b>    " + ZeitStempel(12, "") + "</p>");
  b.Add(" ");
  const String steuer = liste.Count > 0 ? liste.Strings[0] : String("|<keine Daten vorhanden!?>|");
  const bool kopf = Pos("Kopfzeile: ja", steuer) > 0;
  const bool rahmen = Pos("Rahmen: ja", steuer) > 0;
  int spalten = 1;
  if (const int sp = Pos("Spalten: ", steuer); sp > 0) {
    spalten = StrToIntDef(Trim(Copy(steuer, sp + 9, 4)), 1);
    if (liste.Count > 0) liste.Delete(0);
  }
  const String stil = "font-family:" + h.TabSchrift + ";  font-size:" + h.TabGroesse + "px; color:";
  b.Add("<table border=\"" + (rahmen ? h.Rahmen : String("0")) + "\" border-style=\"" + h.Rahmen +
        "\" cellpadding=\"1\" cellspacing=\"1\" style=\"" + stil + "black\";>");
  const int n = liste.Count;
  BalkenAnzeige(0, n, 5, "Exportausgabe HTML wird generiert");
  const int schritt = n / 20 > 1 ? n / 20 : 1;
  for (int k = 0; k < n; ++k) {
    if ((k + 1) % schritt == 0) BalkenAnzeige(1, k + 1, 0, "");
    String z = liste.Strings[k];
    if (z.empty() || z[0] != '|') z = "|" + z + "|";
    b.Add(k == 0 && kopf ? " <tr bgcolor=\"#DDEEFF\" style=\"" + stil + "darkblue\";>"
                         : String(" <tr bgcolor=\"#FFFFFF\">"));
    HTMLZellen(&b, spalten, HTMLForm(z));
    b.Add(" </tr>");
    b.Add(" ");
  }
  b.Add("</table>");
  b.Add(" ");
  b.Add("<br><br>");
  b.Add("<hr>");
  b.Add("<style=\"font-family:" + h.Schrift + ";  font-size:" + h.Groesse + "px; color:black\";>");
  if (hersteller) {
    b.Add("<p>" + titel + "     V" + version + ": <a href=\"" + HTMLForm(e.HerstellerWeb) + "\">" + e.HerstellerName +
          "</a></p>");
    b.Add("<p>Kontakt zu " + e.HerstellerName + ": ");
    b.Add("<a href=\"mailto:" + HTMLForm(e.HerstellerMail) + "\">" + HTMLForm(e.HerstellerMail) + "</a></p>");
  } else {
    b.Add("<p>" + titel + "     V" + version + "</p>");
  }
  b.Add("</body>");
  b.Add("</html>");
  ZeilenErsetzen(b, datei);
  BalkenAnzeige(2, 0, 0, "");
  if (TStrings* memo = HTMLPuffer()) memo->Text = b.Text;
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
  ExportZeigen(datei);
}

// Mode 40: the template export program of the options, else the desktop's program for the RTF
// file; when that cannot open it, the text file, but only one this export has just written (`txt`
// empty otherwise: a text file of an earlier export is never shown for this one); when nothing
// opens, the note names the RTF file.
void RTFZeigen(const String& rtf, const String& txt, const ProgrammDaten& p) {
  if (p.Debug) DatenMelden(Datenmeldung::Hinweis("Exportprogramm für Vorlagen:\r\r=>" + p.ExportVorl));
  if (!p.ExportVorl.empty() && FileExists(p.ExportVorl)) {
    SpawnRequest r;
    r.Argv = {p.ExportVorl, rtf};
    if (GetLauncher().Spawn(r).Started) return;
    StatusFehler("Exportprogramm für Vorlagen kann nicht gestartet werden => " + p.ExportVorl);
    return;
  }
  // The text file when no program shows the RTF file (known once xdg-open has ended).
  auto ersatz = [rtf, txt](int code) {
    if (txt.empty())
      NichtGezeigt(rtf, code);
    else
      ExportZeigen(txt, rtf);
  };
  const bool gestartet = GetLauncher().OpenDocumentEnded(rtf, [ersatz](int code) {
    if (code != 0) Application->Post([ersatz, code] { ersatz(code); });
  });
  if (!gestartet) ersatz(-1);
}

}  // namespace

void ExportprogrammFehlt(const String& Programm, const String& Datei) {
  DatenMelden(Datenmeldung::Hinweis(
      "Das angegebene Exportprogramm kann nicht gefunden werden!?\r\rSie können dieses in den Allgemeinen "
      "Optionen einstellen.\r\r=> " +
      Programm + "\r\rDie Datei wurde gespeichert unter:\r\r" + Datei));
}

void ExportZeigen(const String& Datei, const String& Geschrieben) {
  const String geschrieben = Geschrieben.empty() ? Datei : Geschrieben;
  const bool gestartet = GetLauncher().OpenDocumentEnded(Datei, [geschrieben](int code) {
    if (code != 0) Application->Post([geschrieben, code] { NichtGezeigt(geschrieben, code); });
  });
  if (!gestartet) NichtGezeigt(geschrieben, -1);
}

namespace {

// The separator conversion's byte classes: 1 a character that makes its field quoted, 2 "|".
struct TrennerTabelle {
  explicit TrennerTabelle(char trenner) : Trenner(trenner) {
    for (const char c : {trenner, '"', '\r', '\n'}) Art[static_cast<unsigned char>(c)] = 1;
    Art[static_cast<unsigned char>('|')] = 2;
  }
  char Trenner;
  unsigned char Art[256] = {};
};

// Appends the converted line to `out` (see TrennerZeile).
void TrennerAnhaengen(String& out, std::string_view zeile, const TrennerTabelle& t) {
  size_t a = 0, e = zeile.size();
  if (e > 0 && zeile[0] == '|') a = 1;
  if (e > a && zeile[e - 1] == '|') --e;
  const char* d = zeile.data();
  size_t start = a;
  for (;;) {
    size_t i = start;
    bool quoten = false;
    for (; i < e; ++i) {
      const unsigned char art = t.Art[static_cast<unsigned char>(d[i])];
      if (art == 2) break;
      if (art == 1) quoten = true;
    }
    if (start > a) out += t.Trenner;
    if (quoten) {
      out += '"';
      for (size_t k = start; k < i; ++k) {
        if (d[k] == '"') out += '"';
        out += d[k];
      }
      out += '"';
    } else {
      out.append(d + start, i - start);
    }
    if (i >= e) break;
    start = i + 1;
  }
}

}  // namespace

String TrennerZeile(const String& Zeile, char Trenner) {
  String out;
  out.reserve(Zeile.size() + 8);
  TrennerAnhaengen(out, Zeile, TrennerTabelle(Trenner));
  return out;
}

void StromErsetzen(const String& Datei, const std::function<void(std::ostream&)>& schreiben) {
  const std::string ziel = ToSystemPath(Datei);
  const std::string temp = ziel + ".tmp~";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw EFCreateError("Datei " + Datei + " kann nicht erstellt werden");
    schreiben(out);
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      throw EFCreateError("Datei " + Datei + " kann nicht geschrieben werden");
    }
  }
  if (std::rename(temp.c_str(), ziel.c_str()) != 0) {
    std::remove(temp.c_str());
    throw EFCreateError("Datei " + Datei + " kann nicht erstellt werden");
  }
}

void ZeilenErsetzen(const TStrings& Zeilen, const String& Datei) {
  StromErsetzen(Datei, [&](std::ostream& out) {
    String block;
    block.reserve(1u << 20);
    const int n = Zeilen.Count;
    for (int i = 0; i < n; ++i) {
      block += Zeilen.Get(i);
      block += "\r\n";
      if (block.size() >= (1u << 20)) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        block.clear();
      }
    }
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  });
}

void DatenErsetzen(const String& Daten, const String& Datei) {
  StromErsetzen(Datei, [&](std::ostream& out) { out.write(Daten.data(), static_cast<std::streamsize>(Daten.size())); });
}

bool DokumentOeffnen(const String& Pfad) {
  if (GetLauncher().OpenDocument(Pfad)) return true;
  StatusFehler("Dokument kann nicht geöffnet werden => " + Pfad);
  return false;
}

namespace {

bool OhneZeilenumbruch(const TStringList& zeilen) {
  for (int i = 0; i < zeilen.Count; ++i) {
    const String z = zeilen.Get(i);
    if (std::memchr(z.data(), '\r', z.size()) || std::memchr(z.data(), '\n', z.size())) return false;
  }
  return true;
}

// The text file the writer reads and writes: zDatei when it names it, else Export.txt.
String TextDatei(const ProgrammDaten& p, int p2, const String& zDatei) {
  if (!zDatei.empty() && (p2 == 1 || Pos(".txt", LowerCase(zDatei)) > 0)) return zDatei;
  return p.TempPfad + "Export.txt";
}

}  // namespace

bool TextAusZeilen(int p1, int p2, const String& zDatei, const String& Geschrieben, const TStringList& Zeilen) {
  return (p1 == 1 || p1 == 11) && !Geschrieben.empty() && Geschrieben == TextDatei(ProgrammLesen(), p2, zDatei) &&
         OhneZeilenumbruch(Zeilen);
}

String Exportieren(int p1, int p2, const String& zThema, const String& zDatei) {
  TStringList keine;
  return Exportieren(ExportRegeln(), p1, p2, zThema, zDatei, String(), keine);
}

String Exportieren(int p1, int p2, const String& zThema, const String& zDatei, const String& Geschrieben,
                   TStringList& Zeilen) {
  return Exportieren(ExportRegeln(), p1, p2, zThema, zDatei, Geschrieben, Zeilen);
}

String Exportieren(const ExportRegeln& Regeln, int p1, int p2, const String& zThema, const String& zDatei) {
  TStringList keine;
  return Exportieren(Regeln, p1, p2, zThema, zDatei, String(), keine);
}

String Exportieren(const ExportRegeln& Regeln, int p1, int p2, const String& zThema, const String& zDatei,
                   const String& Geschrieben, TStringList& Zeilen) {
  try {
    ProgrammDaten p = ProgrammLesen();
    const String zFileT = TextDatei(p, p2, zDatei);
    String zFileR = p.TempPfad + "Export.rtf";
    String zFileH = p.TempPfad + "Export.html";
    String zFileX = p.TempPfad + "Export.xml";
    if (!zDatei.empty() && zFileT != zDatei) {
      if (p2 == 2)
        zFileR = zDatei;
      else if (p2 == 3)
        zFileH = zDatei;
      else if (p2 == 4)
        zFileX = zDatei;
    }
    const HTMLDaten h = HTMLDatenLesen(p.HTMLDaten);
    HTMLDatenSetzen("|" + h.Schrift + "|" + h.Groesse + "|" + h.TabSchrift + "|" + h.TabGroesse + "|" + h.Rahmen + "|");
    if (p.Debug)
      DatenMelden(Datenmeldung::Hinweis("Export-Ausgabe p1: " + IntToStr(p1) + "  p2: " + IntToStr(p2) +
                                        "\rzFileT: " + zFileT + "\rzFileR: " + zFileR + "\rzFileH: " + zFileH +
                                        "\r\rzThema: " + zThema));
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // The lines the front end has just written to the text file are that file's lines, unless one
    // of them holds a line break (reading back would split it).
    TStringList geladen;
    const bool ausSpeicher = !Geschrieben.empty() && Geschrieben == zFileT && OhneZeilenumbruch(Zeilen);
    TStringList& liste = ausSpeicher ? Zeilen : geladen;
    if (!ausSpeicher && FileExists(zFileT)) geladen.LoadFromFile(zFileT);
    if (p.Debug) {
      String t = "Exportausgabe starten:\r\rp1 = " + IntToStr(p1) + "\rzFileT: " + zFileT +
                 "\r\rGeladene Daten: " + IntToStr(liste.Count);
      if (p1 == 30 && liste.Count > 0) t += "\r\rSteuerungszeile: " + liste.Strings[0];
      DatenMelden(Datenmeldung::Hinweis(t));
    }

    String ergebnis = zFileT;
    switch (p1) {
      case 1:
      case 11: {
        // Each line is converted as it is written; a first line that is a control line
        // ("Spalten: ...") is left out.
        // An option above 8 is the separator's character code (9: tabs).
        const bool umwandeln = p1 == 11 || p2 > 8 || (p.ExportID != 0 && p.ExportID != 124);
        const char trenner = p2 > 8 ? static_cast<char>(p2) : p1 == 11 ? ';' : static_cast<char>(p.ExportID);
        // The lines are gathered in blocks of about a megabyte, each written at once.
        const TrennerTabelle tabelle(trenner);
        StromErsetzen(zFileT, [&](std::ostream& out) {
          String block, erste;
          block.reserve(1u << 20);
          const int n = liste.Count;
          for (int i = 0; i < n; ++i) {
            const String z = liste.Get(i);
            if (i == 0) {
              if (umwandeln) TrennerAnhaengen(erste, z, tabelle);
              if (Pos("Spalten: ", umwandeln ? erste : z) > 0) continue;
            }
            if (!umwandeln)
              block += z;
            else if (i == 0)
              block += erste;
            else
              TrennerAnhaengen(block, z, tabelle);
            block += "\r\n";
            if (block.size() >= (1u << 20)) {
              out.write(block.data(), static_cast<std::streamsize>(block.size()));
              block.clear();
            }
          }
          out.write(block.data(), static_cast<std::streamsize>(block.size()));
        });
        Screen->Cursor = crDefault;
        Application->ProcessMessages();
        if (p1 == 11) {
          ExportZeigen(zFileT);
        } else if (!p.ExportPrg.empty() && FileExists(p.ExportPrg)) {
          SpawnRequest r;
          r.Argv = {p.ExportPrg, zFileT};
          if (!GetLauncher().Spawn(r).Started)
            StatusFehler("Exportprogramm kann nicht gestartet werden => " + p.ExportPrg);
        } else {
          ExportprogrammFehlt(p.ExportPrg, zFileT);
          ergebnis = "ERROR EXPORTPROGRAMM";
        }
        break;
      }
      case 2:
      case 20: ExportZeigen(zFileT); break;
      case 30: HTMLSeite(liste, zThema, zFileH, p, h, Regeln.Hersteller); break;
      case 40: RTFZeigen(zDatei.empty() ? zFileR : zDatei, Geschrieben == zFileT ? zFileT : String(), p); break;
      case 50:
      case 51: {
        TStringList puffer;
        XMLDateiSchreiben(liste, zThema, zFileX, p, puffer);
        if (TStrings* memo = HTMLPuffer()) memo->Text = puffer.Text;
        Screen->Cursor = crDefault;
        Application->ProcessMessages();
        if (p1 == 50) ExportZeigen(zFileX);
        break;
      }
      default: break;
    }
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    return ergebnis;
  } catch (const std::exception& e) {
    BalkenAnzeige(2, 0, 0, "");
    Screen->Cursor = crDefault;
    DatenMelden({e.what(), "FunktionAllgemein.h: Exportieren", MB_OK});
    return "ERROR";
  }
}

ExportEinstellungen& Exporteinstellungen() {
  static ExportEinstellungen e;
  return e;
}
