// The single-file import: the file read and checked whole (libcsv at the separator), the rows
// written into a table of their own with multi-row INSERTs, and that table put in the named
// table's place by one RENAME TABLE.
#include "app/dbeditor/einzelimport.h"

#include <csv.h>

#include <cstring>
#include <span>
#include <string_view>

#include "app/dbeditor/tabellen.h"
#include "app/foundation/database.h"
#include "app/foundation/importtext.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rights.h"
#include "app/foundation/statuslog.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"

namespace dbeditor {

namespace einzelimport {

namespace {

// libcsv's parser states (csv.h keeps them private): a field has begun.
constexpr int kFeldBegonnen = 2;

struct Leser {
  int Trenner = 0;
  int Spalten = 0;
  bool Pipe = false;
  int Start = 1;  // line of the record being read
  std::vector<String> Werte;
  Gelesen* Ergebnis = nullptr;
};

void WertGelesen(void* s, size_t n, void* d) {
  auto* l = static_cast<Leser*>(d);
  l->Werte.emplace_back(s ? static_cast<const char*>(s) : "", s ? n : 0);
}

void SatzGelesen(int, void* d) {
  auto* l = static_cast<Leser*>(d);
  Gelesen& e = *l->Ergebnis;
  std::vector<String> werte = std::move(l->Werte);
  l->Werte.clear();
  if (e.FehlerZeile) return;
  // A pipe record's text before its first "|" is no value.
  if (l->Pipe && !werte.empty()) werte.erase(werte.begin());
  const int n = static_cast<int>(werte.size());
  for (int i = l->Spalten; i < n; ++i)
    if (!werte[i].empty() && l->Spalten > 0) {
      e.FehlerZeile = l->Start;
      e.Grund = "mehr Werte (" + IntToStr(n) + ") als Spalten (" + IntToStr(l->Spalten) + ")";
      return;
    }
  werte.resize(l->Spalten);
  for (String& w : werte)
    for (char& c : w) {
      if (c == '\x8F') c = '\r';
      else if (c == '\x90') c = '\n';
    }
  e.Saetze.push_back({l->Start, std::move(werte)});
}

// One physical line of the text: its content and the line break that ends it (may be empty).
struct Zeile {
  std::string_view Inhalt, Umbruch;
};
Zeile NaechsteZeile(std::string_view t, size_t& pos) {
  const size_t a = pos;
  size_t e = a;
  while (e < t.size() && t[e] != '\n' && t[e] != '\r') ++e;
  size_t b = e;
  if (b < t.size()) b += (t[b] == '\r' && b + 1 < t.size() && t[b + 1] == '\n') ? 2 : 1;
  pos = b;
  return {t.substr(a, e - a), t.substr(e, b - e)};
}

int ZeileBei(std::string_view t, size_t Stelle) {
  int nr = 0;
  for (size_t pos = 0; pos < t.size();) {
    ++nr;
    NaechsteZeile(t, pos);
    if (pos > Stelle) return nr;
  }
  return nr + 1;
}

}  // namespace

int TrennerErmitteln(std::string_view ErsteZeile) {
  for (const char c : {'\t', '|', ';', ','})
    if (ErsteZeile.find(c) != std::string_view::npos) return static_cast<unsigned char>(c);
  return 0;
}

std::vector<String> Spaltennamen(const std::vector<String>& Titel, int Spalten) {
  static const char* const kErsetzen[][2] = {{" ", "_"},  {"ö", "oe"}, {"ä", "ae"}, {"ü", "ue"},
                                             {"Ö", "OE"}, {"Ä", "AE"}, {"Ü", "UE"}, {"ß", "ss"},
                                             {"`", ""},   {"´", ""},   {"/", ""}};
  std::vector<String> namen;
  for (int i = 1; i <= Spalten; ++i) {
    String n = i <= static_cast<int>(Titel.size()) ? Titel[i - 1] : String();
    for (const auto& [alt, neu] : kErsetzen) n = StringReplace(n, alt, neu, rfReplaceAll);
    n = Trim(n);
    namen.push_back(n.empty() ? "Feld_" + IntToStr(i) : n);
  }
  return namen;
}

String SpaltennamenFehler(const std::vector<String>& Namen) {
  std::vector<String> gesehen{"FELD_ID"};
  for (const String& n : Namen) {
    if (n.size() > 64) return "Spaltenname >" + n + "< ist länger als 64 Zeichen";
    for (const String& g : gesehen)
      if (AnsiSameText(g, n)) return "Spaltenname >" + n + "< kommt doppelt vor";
    gesehen.push_back(n);
  }
  return String();
}

Gelesen Lesen(std::string_view Text, int Trenner, int Spalten) {
  Gelesen e;
  if (const void* nul = std::memchr(Text.data(), 0, Text.size())) {
    e.FehlerZeile = ZeileBei(Text, static_cast<size_t>(static_cast<const char*>(nul) - Text.data()));
    e.Grund = "NUL-Zeichen in der Zeile";
    return e;
  }
  Leser l;
  l.Trenner = Trenner;
  l.Spalten = Spalten < 0 ? 0 : Spalten;
  l.Pipe = Trenner == '|';
  l.Ergebnis = &e;
  csv_parser p{};
  csv_init(&p, CSV_REPALL_NL);
  csv_set_delim(&p, static_cast<unsigned char>(Trenner));
  // Blanks around an unquoted value go; a tab only when it does not separate.
  static int tabTrennt = 0;
  tabTrennt = Trenner == '\t';
  csv_set_space_func(&p, [](unsigned char c) { return static_cast<int>(c == ' ' || (c == '\t' && !tabTrennt)); });
  int nr = 0;
  for (size_t pos = 0; pos < Text.size() && !e.FehlerZeile;) {
    const Zeile z = NaechsteZeile(Text, pos);
    ++nr;
    const bool neu = p.pstate == 0;
    if (neu) l.Start = nr;
    if (neu && l.Pipe && (z.Inhalt.empty() || z.Inhalt[0] != '|')) csv_parse(&p, "|", 1, WertGelesen, SatzGelesen, &l);
    csv_parse(&p, z.Inhalt.data(), z.Inhalt.size(), WertGelesen, SatzGelesen, &l);
    // Inside a quoted value the line break is part of the value; else it ends the record.
    if (p.pstate == kFeldBegonnen && p.quoted)
      csv_parse(&p, z.Umbruch.data(), z.Umbruch.size(), WertGelesen, SatzGelesen, &l);
    else
      csv_parse(&p, "\n", 1, WertGelesen, SatzGelesen, &l);
  }
  if (!e.FehlerZeile && p.pstate == kFeldBegonnen && p.quoted) {
    e.FehlerZeile = l.Start;
    e.Grund = "Anführungszeichen nicht geschlossen";
  }
  csv_fini(&p, WertGelesen, SatzGelesen, &l);
  csv_free(&p);
  if (e.FehlerZeile) e.Saetze.clear();
  return e;
}

String FehlerMeldung(int Zeile, const String& Grund) {
  return "Importdatei fehlerhaft, es wurde nichts importiert.\r\r=> " + (Zeile > 0 ? "Zeile " + IntToStr(Zeile) + ": " : String()) +
         Grund;
}

String SqlTabelle(const String& Tabelle, const std::vector<String>& Namen, const String& Kollation) {
  String spalten;
  for (const String& n : Namen) spalten += QuoteIdentifier(n) + " TEXT NOT NULL , ";
  return "CREATE TABLE " + QuoteIdentifier(Tabelle) + " (`FELD_ID` INT NOT NULL AUTO_INCREMENT , " + spalten +
         "PRIMARY KEY (`FELD_ID`) , UNIQUE (`FELD_ID`)) ENGINE = InnoDB CHARACTER SET latin1 COLLATE " +
         (KollationZulaessig(Kollation) ? Kollation : String("latin1_general_ci"));
}

}  // namespace einzelimport

namespace {

using namespace einzelimport;

// The table the rows are written into, and the name the replaced table has for a moment.
constexpr const char* kNeu = "_einzelimport_neu";
constexpr const char* kAlt = "_einzelimport_alt";
// A multi-row INSERT is sent when it has grown to this size.
constexpr size_t kBlockGroesse = 1 << 20;

void Zeile4(TRichEdit* Log, int Modus, TColor Farbe, const String& Text) {
  TextRTF(Modus, Farbe, 8, "Arial", 4, Log, Text);
}

// The name as the table list spells it (compared without regard to case); empty when not listed.
String Gelistet(TComboBox* Liste, const String& Name) {
  if (!Liste) return String();
  for (int i = 0; i < Liste->Items->Count; ++i)
    if (AnsiSameText(String(Liste->Items->Strings[i]), Name)) return Liste->Items->Strings[i];
  return String();
}

// The database layer's own statement lines left out while the rows are written (a block is a
// megabyte); given back at the end.
class OhneBefehlszeilen {
 public:
  OhneBefehlszeilen() : vorher_(Program()->oKeineTexte) { Program()->oKeineTexte = true; }
  ~OhneBefehlszeilen() { Program()->oKeineTexte = vorher_; }
  OhneBefehlszeilen(const OhneBefehlszeilen&) = delete;
  OhneBefehlszeilen& operator=(const OhneBefehlszeilen&) = delete;

 private:
  bool vorher_;
};

class Schreiber {
 public:
  Schreiber(const EinzelAuftrag& a, const std::vector<String>& namen) : a_(a) {
    for (size_t i = 0; i < namen.size(); ++i) spalten_ += (i ? "," : "") + QuoteIdentifier(namen[i]);
    kopf_ = "INSERT INTO " + QuoteIdentifier(kNeu) + " (`FELD_ID`" + (namen.empty() ? "" : ",") + spalten_ + ") VALUES ";
    gezeigt_ = "INSERT INTO " + QuoteIdentifier(a.Tabelle) + " (" + spalten_ + ") VALUES ";
  }

  // Writes every record; false when a refused row ends the import (errors not ignored).
  bool Alle(const std::vector<Datensatz>& saetze) {
    if (a_.Balken) {
      a_.Balken->Max = static_cast<int>(saetze.size());
      a_.Balken->Position = 0;
    }
    size_t von = 0;
    String sql = kopf_;
    for (size_t i = 0; i < saetze.size(); ++i) {
      const String werte = Werte(saetze[i]);
      if (a_.Detail) Zeile4(a_.Log, 0, clNavy, "\tEintrag\t" + gezeigt_ + werte);
      if (i > von) sql += ",";
      sql += "(" + IntToStr(id_ + static_cast<int>(i - von) + 1) + (werte.size() > 2 ? "," : "") +
             werte.substr(1);
      if (sql.size() >= kBlockGroesse || i + 1 == saetze.size()) {
        if (!Block(sql, std::span(saetze).subspan(von, i + 1 - von))) return false;
        von = i + 1;
        sql = kopf_;
        if (a_.Balken) a_.Balken->Position = static_cast<int>(von);
        Application->ProcessMessages();
      }
    }
    return true;
  }

  const std::vector<int>& Abgewiesen() const { return abgewiesen_; }
  int Geschrieben() const { return id_; }

 private:
  // "(v1,v2,...)" of a record's values as escaped literals.
  static String Werte(const Datensatz& s) {
    String w = "(";
    for (size_t i = 0; i < s.Werte.size(); ++i)
      w += (i ? "," : "") + EscapeLiteral(Program()->frm1_sqlConnect1, s.Werte[i]);
    return w + ")";
  }
  void Status(bool ok) {
    if (ok && !a_.Detail) return;
    Zeile4(a_.Log, 0, ok ? clGreen : clRed,
           ok ? String("\tStatus\tEintragen des Datensatzes (Record) erfolgreich.")
              : String("\tStatus\tEintragen des Datensatzes (Record) NICHT erfolgreich.\r\r"));
  }
  bool Senden(const String& sql) { return DB_TabelleFunktionen(1, kNeu, sql, a_.Log) == 1; }

  bool Block(const String& sql, std::span<const Datensatz> saetze) {
    if (Senden(sql)) {
      id_ += static_cast<int>(saetze.size());
      Status(true);
      return true;
    }
    // A non-transactional table keeps the rows before the refused one: they go, and each row of
    // the block is tried on its own to find the refused ones.
    Senden("DELETE FROM " + QuoteIdentifier(kNeu) + " WHERE `FELD_ID` > " + IntToStr(id_));
    for (const Datensatz& s : saetze) {
      const String werte = Werte(s);
      if (Senden(kopf_ + "(" + IntToStr(id_ + 1) + (werte.size() > 2 ? "," : "") + werte.substr(1))) {
        ++id_;
        continue;
      }
      Status(false);
      if (!a_.Ignorieren) {
        Zeile4(a_.Log, 100, clRed, "\tZeile " + IntToStr(s.Zeile) + " abgewiesen:\tImport abgebrochen, nichts importiert");
        return false;
      }
      abgewiesen_.push_back(s.Zeile);
    }
    return true;
  }

  const EinzelAuftrag& a_;
  String spalten_, kopf_, gezeigt_;
  int id_ = 0;
  std::vector<int> abgewiesen_;
};

// The session's SQL mode while the rows are written: strict for every table, so a value the
// column cannot hold refuses its row instead of being cut short.
class StrengerModus {
 public:
  explicit StrengerModus(TRichEdit* Log) : log_(Log) {
    DB_ZeilenLesen("SELECT @@SESSION.sql_mode", {}, log_, [&](std::span<const std::string_view> s) {
      if (!s.empty()) vorher_ = String(s[0]);
    });
    DB_TabelleFunktionen(1, "sql_mode",
                         "SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'STRICT_ALL_TABLES')",
                         log_);
  }
  ~StrengerModus() { DB_TabelleFunktionen(1, "sql_mode", "SET SESSION sql_mode = ?", {vorher_}, log_); }
  StrengerModus(const StrengerModus&) = delete;
  StrengerModus& operator=(const StrengerModus&) = delete;

 private:
  TRichEdit* log_;
  String vorher_;
};

bool Fehler(const String& Text) {
  Screen->Cursor = crDefault;
  ShowMessage(Text);
  return false;
}

}  // namespace

bool EinzelImport(const EinzelAuftrag& Auftrag) {
  EinzelAuftrag a = Auftrag;
  a.Tabelle = Trim(a.Tabelle);
  if (a.Tabelle.empty() || !NameZulaessig(a.Tabelle)) return Fehler("Tabellenbezeichnung ungültig!");
  if (!FileExists(a.Datei)) return Fehler("Zu importierende Einzeldatei kann nicht gefunden werden!?\r\r=> " + a.Datei);
  const std::string daten = LoadFileData(a.Datei);
  if (daten.empty()) return Fehler("Abbruch Importvorgang: Dateiinhalt leer\r\r=> " + a.Datei);
  // A UTF-8 file (a spreadsheet program's CSV) is taken in the program's code page.
  const ImportText gelesen = ImportTextLesen(daten);
  if (gelesen.fehlerZeile)
    return Fehler(FehlerMeldung(gelesen.fehlerZeile, gelesen.zeichen.empty()
                                                         ? String("keine gültige UTF-8-Folge")
                                                         : "Zeichen " + gelesen.zeichen +
                                                               " ist in Windows-1252 nicht darstellbar"));
  const String& text = gelesen.text;
  if (a.Trenner == 0) {
    size_t pos = 0;
    a.Trenner = TrennerErmitteln(NaechsteZeile(text, pos).Inhalt);
    if (a.Trenner == 0)
      return Fehler(
          "Trennzeichen der Spalten kann nicht automatisch ermittelt werden.\r\rGeben Sie bitte erst über die "
          "Dateiauswahl ein Trennzeichen an.");
  }
  const int n = a.Spalten < 0 ? 0 : a.Spalten;
  // The whole file is checked before anything is sent.
  Gelesen g = Lesen(text, a.Trenner, n);
  if (g.FehlerZeile) return Fehler(FehlerMeldung(g.FehlerZeile, g.Grund));
  std::vector<String> titel;
  if (a.Titel && !g.Saetze.empty()) {
    titel = g.Saetze.front().Werte;
    g.Saetze.erase(g.Saetze.begin());
  }
  const std::vector<String> namen = Spaltennamen(titel, n);
  if (const String f = SpaltennamenFehler(namen); !f.empty()) return Fehler(FehlerMeldung(1, f));
  String kopf = "|";
  for (const String& s : namen) kopf += s + "|";

  const bool debug = Program()->oDebug;
  if (debug)
    ShowMessage("Tabelle zTable: " + a.Tabelle + "\r\rzFile:\r" + a.Datei + "\r\rzFeld (Spalten: " + IntToStr(n) +
                "):\r" + kopf);
  Screen->Cursor = crHourGlass;
  Zeile4(a.Log, 0, clBlue, "\tTabelle     \t" + a.Tabelle);
  Zeile4(a.Log, 0, clBlue, "\tFelddaten   \t" + kopf);
  Zeile4(a.Log, 0, clBlue, "\tAnz. Spalten\t" + IntToStr(n));
  Zeile4(a.Log, 1, clBlue, "\tTrennzeichen\t" + IntToStr(a.Trenner));

  // Replacing a table asks first and needs the rights to create and to drop tables.
  // A listed table is replaced under its own spelling.
  const String gelistet = Gelistet(a.Tabellen, a.Tabelle);
  const bool ersetzen = !gelistet.empty();
  if (ersetzen) {
    a.Tabelle = gelistet;
    if (!Sicherheit(1, 10, "") || !Sicherheit(1, 12, "")) return false;
    Screen->Cursor = crDefault;
    if (!a.OhneAbfrage &&
        Application->MessageBox("Die vorhandene Tabelle >" + a.Tabelle +
                                    "< wird komplett gelöscht und durch den Inhalt der Datei ersetzt.\r\r"
                                    "Wollen Sie die Tabelle jetzt ersetzen?",
                                "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      return false;
    Screen->Cursor = crHourGlass;
  }
  if (!DB_ConnectPruefen(0)) {
    Screen->Cursor = crDefault;
    return false;
  }

  const String sqlNeu = SqlTabelle(kNeu, namen, a.Kollation);
  if (debug) ShowMessage("Übergabe zMaske zum Erzeugen einer neuen Tabelle:\r\r=> " + sqlNeu);
  DB_TabelleFunktionen(1, kNeu, "DROP TABLE IF EXISTS " + QuoteIdentifier(kNeu) + ", " + QuoteIdentifier(kAlt), a.Log);
  if (DB_TabelleFunktionen(1, kNeu, sqlNeu, a.Log) != 1) {
    Zeile4(a.Log, 101, clRed, "\tTabelle neu anlegen:\tNicht erfolgreich!?");
    return Fehler("Neue Tabelle >" + a.Tabelle + "< konnte nicht angelegt werden.\r\rEs wurde nichts importiert.");
  }
  Zeile4(a.Log, 0, clBlue, "\tFeld.zData  \t" + kopf);
  String liste;
  for (size_t i = 0; i < namen.size(); ++i) liste += (i ? "," : "") + namen[i];
  Zeile4(a.Log, 0, clBlue, "\tFelddaten ok\t" + liste);

  Schreiber schreiber(a, namen);
  bool ok;
  {
    OhneBefehlszeilen leise;
    StrengerModus streng(a.Log);
    ok = n == 0 || schreiber.Alle(g.Saetze);
  }
  if (a.Balken) a.Balken->Position = 0;
  if (!ok) {
    DB_TabelleFunktionen(1, kNeu, "DROP TABLE IF EXISTS " + QuoteIdentifier(kNeu), a.Log);
    Screen->Cursor = crDefault;
    return false;
  }
  if (!schreiber.Abgewiesen().empty()) {
    String zeilen;
    for (const int z : schreiber.Abgewiesen()) zeilen += (zeilen.empty() ? "" : ", ") + IntToStr(z);
    Zeile4(a.Log, 101, clRed, "\tNicht importierte Zeilen:\t" + zeilen);
  }

  // One RENAME puts the new table in place (and the old one aside, dropped after).
  if (ersetzen) Zeile4(a.Log, 100, clBlue, "\tTabelle löschen:\t" + a.Tabelle);
  const String umbenennen =
      ersetzen ? "RENAME TABLE " + QuoteIdentifier(a.Tabelle) + " TO " + QuoteIdentifier(kAlt) + ", " +
                     QuoteIdentifier(kNeu) + " TO " + QuoteIdentifier(a.Tabelle)
               : "RENAME TABLE " + QuoteIdentifier(kNeu) + " TO " + QuoteIdentifier(a.Tabelle);
  const bool umbenannt = DB_TabelleFunktionen(1, a.Tabelle, umbenennen, a.Log) == 1;
  if (umbenannt && ersetzen) DB_TabelleFunktionen(1, kAlt, "DROP TABLE " + QuoteIdentifier(kAlt), a.Log);
  if (!umbenannt) DB_TabelleFunktionen(1, kNeu, "DROP TABLE IF EXISTS " + QuoteIdentifier(kNeu), a.Log);
  if (ersetzen) Zeile4(a.Log, 101, umbenannt ? clGreen : clRed,
                       umbenannt ? "\tTabelle löschen:\tErfolgreich" : "\tTabelle löschen:\tNicht erfolgreich!?");
  DB_ConnectReset(1, a.Verbinden);
  Screen->Cursor = crDefault;
  if (!umbenannt || Gelistet(a.Tabellen, a.Tabelle).empty()) {
    Zeile4(a.Log, 101, clRed, "\tTabelle neu anlegen:\tNicht erfolgreich!?");
    return Fehler("Neue Tabelle >" + a.Tabelle + "< noch nicht\rin der Auswahl enthalten.\r\r" +
                  "Benutzen Sie ein Tool wie myPhpAdmin und prüfen Sie,\r" +
                  "ob die Tabelle bereits in der Datenbank existiert.");
  }
  Zeile4(a.Log, 101, clGreen, "\tTabelle neu anlegen:\tErfolgreich\r\rzFeld:\r=> " + kopf);
  Zeile4(a.Log, 101, clGreen, "\tDatensätze importiert:\t" + IntToStr(schreiber.Geschrieben()));
  if (a.Tabellen) {
    for (int i = 0; i < a.Tabellen->Items->Count; ++i)
      if (AnsiSameText(String(a.Tabellen->Items->Strings[i]), a.Tabelle)) a.Tabellen->ItemIndex = i;
  }
  return true;
}

}  // namespace dbeditor
