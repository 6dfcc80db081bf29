// The single-file import: the file read and checked whole (libcsv at the separator), the rows
// written into a table of their own with multi-row INSERTs, and that table put in the named
// table's place by one RENAME TABLE.
#include "app/dbeditor/import/einzelimport.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <span>
#include <string_view>
#include <unordered_map>

#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/importtext.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"

namespace dbeditor {

namespace einzelimport {

String SqlTabelle(const String& Tabelle, const std::vector<String>& Namen, const String& Kollation) {
  String spalten;
  for (const String& n : Namen) spalten += QuoteIdentifier(n) + " TEXT NOT NULL , ";
  return "CREATE TABLE " + QuoteIdentifier(Tabelle) + " (`FELD_ID` INT NOT NULL AUTO_INCREMENT , " + spalten +
         "PRIMARY KEY (`FELD_ID`) , UNIQUE (`FELD_ID`)) ENGINE = InnoDB CHARACTER SET latin1 COLLATE " +
         (KollationZulaessig(Kollation) ? Kollation : String("latin1_general_ci"));
}

namespace {

std::function<void(Schritt)>& Seam() {
  static std::function<void(Schritt)> f;
  return f;
}

constexpr const char* kKommentar = "Einzelimport;";

}  // namespace

void SetSchrittpunkt(std::function<void(Schritt)> Punkt) { Seam() = std::move(Punkt); }
void Schrittpunkt(Schritt s) {
  if (Seam()) Seam()(s);
}

String NeueKennung() {
  std::random_device zufall;
  return Format("%8.8x%8.8x", static_cast<unsigned>(zufall()), static_cast<unsigned>(zufall()));
}

String Arbeitstabelle(const String& Kennung) { return "_einzelimport_neu_" + Kennung; }
String Beiseitetabelle(const String& Kennung) { return "_einzelimport_alt_" + Kennung; }

String Kommentar(const Herkunft& h) {
  return kKommentar + h.Kennung + ";" + h.Knoten + ";" + IntToStr(h.Verbindung) + ";" + h.Start;
}

bool KommentarLesen(const String& Text, Herkunft& h) {
  if (!Text.starts_with(kKommentar)) return false;
  std::vector<String> teile;
  size_t von = std::strlen(kKommentar);
  for (size_t bis; (bis = Text.find(';', von)) != String::npos; von = bis + 1)
    teile.push_back(Text.substr(von, bis - von));
  teile.push_back(Text.substr(von));
  int64_t id = 0;
  if (teile.size() != 4 || teile[0].empty() || !TryStrToInt64(teile[2], id)) return false;
  h = {teile[0], teile[1], id, teile[3]};
  return true;
}

String Beschreibung(const Herkunft& h) {
  return "Knoten " + h.Knoten + ", Verbindung " + IntToStr(h.Verbindung) + ", Start " + h.Start;
}

bool Verwaist(const Herkunft* h, bool Aelter, const Lage& l) {
  if (Aelter) return true;
  if (!h || h->Knoten != l.Knoten) return false;
  // The session's own earlier run has ended: a session runs one import at a time.
  if (h->Verbindung == l.Eigene) return true;
  return l.Prozessrecht && !l.Verbindungen.contains(h->Verbindung);
}

}  // namespace einzelimport

namespace {

using namespace einzelimport;

// A multi-row INSERT is sent when it has grown to this size.
constexpr size_t kBlockGroesse = 1 << 20;

void Zeile4(TRichEdit* Log, int Modus, TColor Farbe, const String& Text) {
  TextRTF(Modus, Farbe, 8, "Arial", 4, Log, Text);
}

// A statement as the status log shows it: at most 1,000 characters, a longer one cut with its
// full length noted (a record's INSERT may be megabytes).
String Gekuerzt(const String& Text) {
  constexpr size_t kZeichen = 1000;
  if (Text.size() <= kZeichen) return Text;
  return Text.substr(0, kZeichen) + " ... (" + IntToStr(static_cast<int64_t>(Text.size())) + " Zeichen)";
}

// The import's own look-ups (its origin, the work tables, the session's mode) are written grey
// into the import log: red there means a failure.
bool Nachschlagen(const String& SQL, const TParamValues& Werte, TRichEdit* Log,
                  const std::function<void(std::span<const std::string_view>)>& Zeile) {
  if (Log && (!Program()->oKeineTexte || Program()->oDebug))
    Zeile4(Log, 100, clGray, "\tSQL-Abfrage: " + Gekuerzt(SQL));
  return DB_ZeilenLesen(SQL, Werte, nullptr, Zeile);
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

// The run's table names the session that writes it, so that another run's clean-up can tell a
// live run from an ended one. A lost link is followed by a new session with another id: before
// the run writes again, the comment names the new id (and the new session is made strict again,
// see StrengerModus). False when the new session cannot be reached or the comment not written.
class Sitzung {
 public:
  Sitzung(Herkunft& lauf, const String& neu, TRichEdit* Log)
      : lauf_(lauf), neu_(neu), log_(Log), anmeldungen_(Program()->frm1_sqlConnect1->Logins()) {}

  bool VorDemSchreiben() {
    TSQLConnection* c = Program()->frm1_sqlConnect1;
    if (!c->LinkLost() && c->Logins() == anmeldungen_) return true;
    int64_t id = -1;
    Nachschlagen("SELECT CONNECTION_ID()", {}, log_, [&](std::span<const std::string_view> z) {
      if (!z.empty() && !TryStrToInt64(z[0], id)) id = -1;
    });
    if (id < 0) return false;
    anmeldungen_ = c->Logins();
    if (id == lauf_.Verbindung) return true;
    lauf_.Verbindung = id;
    if (!angelegt_) return true;  // the table is yet to be made with this id
    const bool ok =
        DB_TabelleFunktionen(
            1, neu_, "ALTER TABLE " + QuoteIdentifier(neu_) + " COMMENT = " + EscapeLiteral(c, Kommentar(lauf_)),
            log_) == 1;
    Zeile4(
        log_, 100, ok ? clBlue : clRed,
        "\tVerbindung neu:\t" + neu_ + " (Verbindung " + IntToStr(id) + (ok ? ")" : ", Kommentar nicht geschrieben)"));
    if (ok && streng_) DB_TabelleFunktionen(1, "sql_mode", kStreng, log_);
    return ok;
  }
  // Set once the work table is made, and while the rows are written in the strict mode.
  void Angelegt() { angelegt_ = true; }
  void Streng(bool an) { streng_ = an; }

  static constexpr const char* kStreng =
      "SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'STRICT_ALL_TABLES')";

 private:
  Herkunft& lauf_;
  const String neu_;
  TRichEdit* log_;
  unsigned long anmeldungen_;
  bool angelegt_ = false, streng_ = false;
};

class Schreiber {
 public:
  Schreiber(const EinzelAuftrag& a, const std::vector<String>& namen, const String& neu, Sitzung& sitzung)
      : a_(a), neu_(neu), sitzung_(sitzung) {
    for (size_t i = 0; i < namen.size(); ++i) spalten_ += (i ? "," : "") + QuoteIdentifier(namen[i]);
    kopf_ =
        "INSERT INTO " + QuoteIdentifier(neu_) + " (`FELD_ID`" + (namen.empty() ? "" : ",") + spalten_ + ") VALUES ";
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
      if (a_.Detail) Zeile4(a_.Log, 0, clNavy, "\tEintrag\t" + Gekuerzt(gezeigt_ + werte));
      if (i > von) sql += ",";
      sql += "(" + IntToStr(id_ + static_cast<int>(i - von) + 1) + (werte.size() > 2 ? "," : "") + werte.substr(1);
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
  // The box text of a refused row that ended the import, with the server's reason.
  const String& Abbruch() const { return abbruch_; }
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
  bool Senden(const String& sql) {
    return sitzung_.VorDemSchreiben() && DB_TabelleFunktionen(1, neu_, sql, a_.Log) == 1;
  }

  bool Block(const String& sql, std::span<const Datensatz> saetze) {
    if (Senden(sql)) {
      id_ += static_cast<int>(saetze.size());
      Status(true);
      return true;
    }
    // A non-transactional table keeps the rows before the refused one: they go, and each row of
    // the block is tried on its own to find the refused ones.
    Senden("DELETE FROM " + QuoteIdentifier(neu_) + " WHERE `FELD_ID` > " + IntToStr(id_));
    for (const Datensatz& s : saetze) {
      const String werte = Werte(s);
      if (Senden(kopf_ + "(" + IntToStr(id_ + 1) + (werte.size() > 2 ? "," : "") + werte.substr(1))) {
        ++id_;
        continue;
      }
      Status(false);
      if (!a_.Ignorieren) {
        Zeile4(a_.Log, 100, clRed,
               "\tZeile " + IntToStr(s.Zeile) + " abgewiesen:\tImport abgebrochen, nichts importiert");
        abbruch_ = "Zeile " + IntToStr(s.Zeile) + " abgewiesen: Import abgebrochen, nichts importiert" +
                   (DB_LetzterFehler().empty() ? String() : "\r\r=> " + DB_LetzterFehler());
        return false;
      }
      abgewiesen_.push_back(s.Zeile);
    }
    return true;
  }

  const EinzelAuftrag& a_;
  const String neu_;
  Sitzung& sitzung_;
  String spalten_, kopf_, gezeigt_;
  int id_ = 0;
  std::vector<int> abgewiesen_;
  String abbruch_;
};

// The session's SQL mode while the rows are written: strict for every table, so a value the
// column cannot hold refuses its row instead of being cut short.
class StrengerModus {
 public:
  StrengerModus(TRichEdit* Log, Sitzung& sitzung) : log_(Log), sitzung_(sitzung) {
    Nachschlagen("SELECT @@SESSION.sql_mode", {}, log_, [&](std::span<const std::string_view> s) {
      if (!s.empty()) vorher_ = String(s[0]);
    });
    DB_TabelleFunktionen(1, "sql_mode", Sitzung::kStreng, log_);
    sitzung_.Streng(true);
  }
  ~StrengerModus() {
    sitzung_.Streng(false);
    DB_TabelleFunktionen(1, "sql_mode", "SET SESSION sql_mode = ?", {vorher_}, log_);
  }
  StrengerModus(const StrengerModus&) = delete;
  StrengerModus& operator=(const StrengerModus&) = delete;

 private:
  TRichEdit* log_;
  Sitzung& sitzung_;
  String vorher_;
};

// The run's origin: token, server node, connection and start in the server's time; false without
// connection.
bool LaufBeginnen(Herkunft& h, TRichEdit* Log) {
  bool gelesen = false;
  Nachschlagen("SELECT @@hostname, CONNECTION_ID(), DATE_FORMAT(NOW(), '%Y-%m-%d %H:%i:%s')", {}, Log,
               [&](std::span<const std::string_view> z) {
                 if (z.size() < 3) return;
                 h.Knoten = String(z[0]);
                 gelesen = TryStrToInt64(z[1], h.Verbindung);
                 h.Start = String(z[2]);
               });
  h.Kennung = NeueKennung();
  return gelesen;
}

// What the server says of a table of the database: "" when it does not exist, else "#" + its
// comment (a run's comment tells one run's table from another's).
String Kennzeichen(const String& Tabelle) {
  String k;
  Nachschlagen("SELECT TABLE_COMMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?",
               {Tabelle}, nullptr, [&](std::span<const std::string_view> z) {
                 if (!z.empty()) k = "#" + String(z[0]);
               });
  return k;
}
String KommentarVon(const String& Tabelle) {
  const String k = Kennzeichen(Tabelle);
  return k.empty() ? k : k.substr(1);
}

// The origin of the run with the token `Kennung` as a table's comment names it now (its work
// table's, or that of the table the work table became); false when no table names it.
bool HerkunftLesen(const String& Kennung, Herkunft& h) {
  bool da = false;
  if (Kennung.empty()) return false;
  DB_ZeilenLesen(
      "SELECT TABLE_COMMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND "
      "TABLE_COMMENT LIKE ?",
      {String(kKommentar) + Kennung + ";%"}, nullptr, [&](std::span<const std::string_view> z) {
        if (!da && !z.empty()) da = KommentarLesen(String(z[0]), h) && h.Kennung == Kennung;
      });
  return da;
}

// Drops the work tables and set-aside tables of runs that provably ended (see Verwaist) and lists
// every other one. A set-aside table is known by the comment of the table that bears its run's
// token (its work table, or the table that work table became).
void Aufraeumen(const Herkunft& lauf, TRichEdit* Log) {
  struct Tabelle {
    String Name, Kommentar;
    bool Aelter = false;
  };
  std::vector<Tabelle> tabellen;
  Nachschlagen(
      "SELECT TABLE_NAME, TABLE_COMMENT, IFNULL(CREATE_TIME < NOW() - INTERVAL 24 HOUR, 0) FROM "
      "information_schema.TABLES "
      "WHERE TABLE_SCHEMA = DATABASE() AND (TABLE_NAME LIKE '!_einzelimport!_%' ESCAPE '!' OR TABLE_COMMENT LIKE ?)",
      {String(kKommentar) + "%"}, Log, [&](std::span<const std::string_view> z) {
        if (z.size() >= 3) tabellen.push_back({String(z[0]), String(z[1]), z[2] == "1"});
      });
  const String neu = Arbeitstabelle(""), alt = Beiseitetabelle("");
  // The work tables of the release before, without token and comment, count too.
  const auto istNeu = [&](const String& n) { return n.starts_with(neu) || n == "_einzelimport_neu"; };
  const auto istAlt = [&](const String& n) { return n.starts_with(alt) || n == "_einzelimport_alt"; };
  if (std::none_of(tabellen.begin(), tabellen.end(),
                   [&](const Tabelle& t) { return istNeu(t.Name) || istAlt(t.Name); }))
    return;

  Lage l;
  l.Knoten = lauf.Knoten;
  l.Eigene = lauf.Verbindung;
  String grenze;
  Nachschlagen(
      "SELECT DATE_FORMAT(NOW() - INTERVAL 24 HOUR, '%Y-%m-%d %H:%i:%s'), COUNT(*) FROM "
      "information_schema.USER_PRIVILEGES WHERE PRIVILEGE_TYPE = 'PROCESS' AND GRANTEE = CONCAT('''', "
      "LEFT(CURRENT_USER(), CHAR_LENGTH(CURRENT_USER()) - CHAR_LENGTH(SUBSTRING_INDEX(CURRENT_USER(), '@', -1)) - 1), "
      "'''@''', SUBSTRING_INDEX(CURRENT_USER(), '@', -1), '''')",
      {}, Log, [&](std::span<const std::string_view> z) {
        if (z.size() < 2) return;
        grenze = String(z[0]);
        l.Prozessrecht = z[1] != "0";
      });
  const auto verbindungenLesen = [&] {
    l.Verbindungen.clear();
    if (!l.Prozessrecht) return;
    Nachschlagen("SELECT ID FROM information_schema.PROCESSLIST", {}, Log, [&](std::span<const std::string_view> z) {
      int64_t id = 0;
      if (!z.empty() && TryStrToInt64(z[0], id)) l.Verbindungen.insert(id);
    });
  };
  verbindungenLesen();
  std::unordered_map<String, Herkunft> nachKennung;
  for (const Tabelle& t : tabellen)
    if (Herkunft h; KommentarLesen(t.Kommentar, h)) nachKennung.emplace(h.Kennung, h);
  Schrittpunkt(Schritt::Aufgeraeumt);

  for (const Tabelle& t : tabellen) {
    if (!istNeu(t.Name) && !istAlt(t.Name)) continue;
    Herkunft h;
    bool bekannt = false, aelter = false;
    const String kennung = istAlt(t.Name) && t.Name.size() > alt.size() ? t.Name.substr(alt.size()) : String();
    if (istNeu(t.Name)) {
      bekannt = KommentarLesen(t.Kommentar, h);
      aelter = t.Aelter;
    } else if (!kennung.empty()) {
      if (const auto it = nachKennung.find(kennung); it != nachKennung.end()) {
        h = it->second;
        bekannt = true;
        aelter = !grenze.empty() && h.Start < grenze;
      }
    }
    bool verwaist = Verwaist(bekannt ? &h : nullptr, aelter, l);
    if (verwaist && !aelter) {
      // Right before the drop the origin and the process list are read again: a run that lost its
      // link meanwhile names its new session in its comment.
      if (istNeu(t.Name)) {
        const String k = Kennzeichen(t.Name);
        if (k.empty()) continue;  // gone meanwhile
        bekannt = KommentarLesen(k.substr(1), h);
      } else {
        bekannt = HerkunftLesen(kennung, h);
      }
      verbindungenLesen();
      verwaist = Verwaist(bekannt ? &h : nullptr, aelter, l);
    }
    const String wer = bekannt ? Beschreibung(h) : String("Herkunft unbekannt");
    if (verwaist && DB_TabelleFunktionen(1, t.Name, "DROP TABLE IF EXISTS " + QuoteIdentifier(t.Name), Log) == 1)
      Zeile4(Log, 100, clBlue, "\tArbeitstabelle entfernt:\t" + t.Name + " (" + wer + ")");
    else
      Zeile4(Log, 100, clNavy, "\tArbeitstabelle eines anderen Imports:\t" + t.Name + " (" + wer + ")");
  }
}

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
  const int n = a.Spalten < 0 ? 0 : a.Spalten;
  if (n > kSpaltenHoechstens) return Fehler(FehlerMeldung(0, SpaltenZuViele(n)));
  if (!FileExists(a.Datei)) return Fehler("Zu importierende Einzeldatei kann nicht gefunden werden!?\r\r=> " + a.Datei);
  const std::string daten = LoadFileData(a.Datei);
  if (daten.empty()) return Fehler("Abbruch Importvorgang: Dateiinhalt leer\r\r=> " + a.Datei);
  // A UTF-8 file (a spreadsheet program's CSV) is taken in the program's code page.
  const ImportText gelesen = ImportTextLesen(daten);
  if (gelesen.fehlerZeile)
    return Fehler(FehlerMeldung(gelesen.fehlerZeile,
                                gelesen.zeichen.empty()
                                    ? String("keine gültige UTF-8-Folge")
                                    : "Zeichen " + gelesen.zeichen + " ist in Windows-1252 nicht darstellbar"));
  const String& text = gelesen.text;
  if (a.Trenner == 0) {
    a.Trenner = TrennerErmitteln(std::string_view(text).substr(0, text.find_first_of("\r\n")));
    if (a.Trenner == 0)
      return Fehler(
          "Trennzeichen der Spalten kann nicht automatisch ermittelt werden.\r\rGeben Sie bitte erst über die "
          "Dateiauswahl ein Trennzeichen an.");
  }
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

  // The run's own work table: named with a random token, its origin in its comment. Work tables
  // of runs that provably ended go first; any other is listed.
  Herkunft lauf;
  if (!LaufBeginnen(lauf, a.Log))
    return Fehler("Neue Tabelle >" + a.Tabelle + "< konnte nicht angelegt werden.\r\rEs wurde nichts importiert.");
  const String neu = Arbeitstabelle(lauf.Kennung), alt = Beiseitetabelle(lauf.Kennung);
  Sitzung sitzung(lauf, neu, a.Log);
  Aufraeumen(lauf, a.Log);
  const String vorher = Kennzeichen(a.Tabelle);
  if (!sitzung.VorDemSchreiben())
    return Fehler("Neue Tabelle >" + a.Tabelle + "< konnte nicht angelegt werden.\r\rEs wurde nichts importiert.");
  const String sqlNeu =
      SqlTabelle(neu, namen, a.Kollation) + " COMMENT = " + EscapeLiteral(Program()->frm1_sqlConnect1, Kommentar(lauf));
  if (debug) ShowMessage("Übergabe zMaske zum Erzeugen einer neuen Tabelle:\r\r=> " + sqlNeu);
  DB_FehlerMerken("");
  if (DB_TabelleFunktionen(1, neu, sqlNeu, a.Log) != 1) {
    Zeile4(a.Log, 101, clRed, "\tTabelle neu anlegen:\tNicht erfolgreich!?");
    return Fehler("Neue Tabelle >" + a.Tabelle + "< konnte nicht angelegt werden.\r\rEs wurde nichts importiert." +
                  (DB_LetzterFehler().empty() ? String() : "\r\r=> " + DB_LetzterFehler()));
  }
  sitzung.Angelegt();
  Schrittpunkt(Schritt::Angelegt);
  Zeile4(a.Log, 0, clBlue, "\tFeld.zData  \t" + kopf);
  String liste;
  for (size_t i = 0; i < namen.size(); ++i) liste += (i ? "," : "") + namen[i];
  Zeile4(a.Log, 0, clBlue, "\tFelddaten ok\t" + liste);

  Schreiber schreiber(a, namen, neu, sitzung);
  bool ok;
  {
    OhneBefehlszeilen leise;
    StrengerModus streng(a.Log, sitzung);
    ok = n == 0 || schreiber.Alle(g.Saetze);
  }
  if (a.Balken) a.Balken->Position = 0;
  if (!ok) {
    DB_TabelleFunktionen(1, neu, "DROP TABLE IF EXISTS " + QuoteIdentifier(neu), a.Log);
    Screen->Cursor = crDefault;
    return schreiber.Abbruch().empty() ? false : Fehler(schreiber.Abbruch());
  }
  if (!schreiber.Abgewiesen().empty()) {
    String zeilen;
    for (const int z : schreiber.Abgewiesen()) zeilen += (zeilen.empty() ? "" : ", ") + IntToStr(z);
    Zeile4(a.Log, 101, clRed, "\tNicht importierte Zeilen:\t" + zeilen);
  }
  Schrittpunkt(Schritt::Geschrieben);

  // Only the run's own work table is put in place: after a lost link another run's clean-up may
  // have taken it for an ended run's.
  Herkunft steht;
  if (!sitzung.VorDemSchreiben() || !KommentarLesen(KommentarVon(neu), steht) || steht.Kennung != lauf.Kennung) {
    Zeile4(a.Log, 101, clRed, "\tArbeitstabelle nicht mehr die dieses Imports:\t" + neu);
    return Fehler("Die Arbeitstabelle >" + neu +
                  "< dieses Imports wurde inzwischen entfernt oder ersetzt.\r\r"
                  "Es wurde nichts importiert.");
  }

  // One RENAME puts the new table in place (and the old one aside, dropped after). Whether there
  // is a table to set aside is asked of the server right before: another run may have made or
  // replaced it meanwhile; the last rename wins. A rename that another run's rename beat to it is
  // tried once more in the other form.
  bool umbenannt = false, ersetzt = false;
  for (int versuch = 0; versuch < 2 && !umbenannt; ++versuch) {
    ersetzt = !Kennzeichen(a.Tabelle).empty();
    if (ersetzt && !ersetzen && (!Sicherheit(1, 10, "") || !Sicherheit(1, 12, ""))) break;
    if (ersetzt) Zeile4(a.Log, 100, clBlue, "\tTabelle löschen:\t" + a.Tabelle);
    const String umbenennen = ersetzt ? "RENAME TABLE " + QuoteIdentifier(a.Tabelle) + " TO " + QuoteIdentifier(alt) +
                                            ", " + QuoteIdentifier(neu) + " TO " + QuoteIdentifier(a.Tabelle)
                                      : "RENAME TABLE " + QuoteIdentifier(neu) + " TO " + QuoteIdentifier(a.Tabelle);
    umbenannt = DB_TabelleFunktionen(1, a.Tabelle, umbenennen, a.Log) == 1;
  }
  if (umbenannt && ersetzt) {
    // The table set aside is not the one this run found at its start: another run replaced it
    // meanwhile, and this run's rename replaced that one.
    const String beiseite = Kennzeichen(alt);
    if (beiseite != vorher) {
      Herkunft andere;
      Zeile4(a.Log, 100, clRed,
             "\tTabelle inzwischen ersetzt:\t" + a.Tabelle + " (" +
                 (KommentarLesen(KommentarVon(alt), andere) ? "Import " + Beschreibung(andere)
                                                            : String("nach dem Start dieses Imports geändert")) +
                 "), jetzt durch diesen Import ersetzt");
    }
    DB_TabelleFunktionen(1, alt, "DROP TABLE IF EXISTS " + QuoteIdentifier(alt), a.Log);
  }
  if (!umbenannt) DB_TabelleFunktionen(1, neu, "DROP TABLE IF EXISTS " + QuoteIdentifier(neu), a.Log);
  if (ersetzt)
    Zeile4(a.Log, 101, umbenannt ? clGreen : clRed,
           umbenannt ? "\tTabelle löschen:\tErfolgreich" : "\tTabelle löschen:\tNicht erfolgreich!?");
  if (umbenannt) Schrittpunkt(Schritt::Umbenannt);
  // The table standing now: still this run's, unless another run's rename came after.
  Herkunft jetzt;
  const bool eigene = !umbenannt || (KommentarLesen(KommentarVon(a.Tabelle), jetzt) && jetzt.Kennung == lauf.Kennung);
  DB_ConnectReset(1, a.Verbinden);
  Screen->Cursor = crDefault;
  if (!umbenannt || Gelistet(a.Tabellen, a.Tabelle).empty()) {
    Zeile4(a.Log, 101, clRed, "\tTabelle neu anlegen:\tNicht erfolgreich!?");
    return Fehler("Neue Tabelle >" + a.Tabelle + "< noch nicht\rin der Auswahl enthalten.\r\r" +
                  "Benutzen Sie ein Tool wie myPhpAdmin und prüfen Sie,\r" +
                  "ob die Tabelle bereits in der Datenbank existiert.");
  }
  if (!eigene) {
    const String wer = jetzt.Kennung.empty() ? String("eine andere Tabelle") : "den Import " + Beschreibung(jetzt);
    Zeile4(a.Log, 101, clRed, "\tTabelle inzwischen ersetzt:\t" + a.Tabelle + " durch " + wer);
    return Fehler("Die importierte Tabelle >" + a.Tabelle + "< wurde inzwischen ersetzt.\r\r=> durch " + wer);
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
