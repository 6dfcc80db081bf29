// The record-import procedure of the importers of older products: the mapping row read, the target
// table emptied on request and its columns read, then every listed file loaded and written row by
// row (or as one row per file, or as a selection list) with the product's record rules.
#include "app/dbeditor/import/altimport.h"

#include <exception>
#include <span>
#include <string_view>

#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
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

using altimport::Produkt;

namespace {

// Imports the listed files of an older product into one database table. Each Import_ function
// names its product and goes through Importieren, which runs a fresh AltImport and turns
// exceptions into a message box. Lauf reads the mapping row, SpaltenLesen prepares the INSERT from
// the table's columns, and then each file goes either through Datei and Schreiben as new rows or
// through Auswahlliste as an update of one existing row. Options, progress bar and field list
// belong to the main window, and the pause between records can be replaced through SetImportPause.
std::function<void(int)>& PauseFunktion() {
  static std::function<void(int)> f;
  return f;
}

// A replacement function receives every value, even 0 or less. Sleep is called for positive values
// only, because the cast would turn -1 into a wait of 4294967295 ms.
void ImportWarten(int ms) {
  if (PauseFunktion()) {
    PauseFunktion()(ms);
  } else if (ms > 0) {
    Sleep(static_cast<unsigned>(ms));
  }
}

void LogZeile(TRichEdit* Log, int Modus, TColor Farbe, const String& Text) {
  TextRTF(Modus, Farbe, 8, "Arial", -1, Log, Text);
}

const char kErfolg[] = "Eintragen des Datensatzes (Record) erfolgreich.";
const char kFehlschlag[] = "Eintragen des Datensatzes (Record) NICHT erfolgreich.";
const char kAbbruch[] =
    "Fehler beim Importieren. Abbruch der Funktion.\r\r"
    "Sie können die Option 'Eventuelle Fehlermeldungen ignorieren'\r"
    "aktivieren, um den Importvorgang bei Fehler fortzuführen.";

// A value as it stands in the log's form of a statement (the statement itself binds it).
String ImportLiteral(const String& Wert) { return "'" + StringReplace(Wert, "'", "''", rfReplaceAll) + "'"; }

// The name as the connected database spells it (compared without regard to case), else as given.
String GelistetWie(const String& Name, const char* Abfrage, const TParamValues& Werte, TRichEdit* Log) {
  String gefunden;
  DB_ZeilenLesen(Abfrage, Werte, Log, [&](std::span<const std::string_view> s) {
    // The first match wins and later rows are passed over. The view does not own its text, so the
    // name is copied into a String.
    if (gefunden.empty() && !s.empty() && AnsiSameText(s[0], Name)) gefunden = String(s[0]);
  });
  return gefunden.empty() ? Name : gefunden;
}

// A column of the field names record spelt as the table spells it.
String SpalteWie(const String& Namen, const String& Name) {
  // Only a match or an empty field ends the loop, so it relies on PipeFelder giving an empty field
  // past the end. An empty record returns Name at once.
  const PipeFelder f(Namen);
  for (int i = 1;; ++i) {
    const std::string_view n = f.Feld(i, true);
    if (n.empty()) return Name;
    if (AnsiSameText(n, Name)) return String(n);
  }
}

// State of one import run. The pointers are borrowed, and f_ may be null until Lauf has checked
// it. Lauf sets the table and mode, then SpaltenLesen the column data and statements; Datei,
// Schreiben and Auswahlliste depend on both steps.
class AltImport {
 public:
  AltImport(Produkt quelle, const char* name, TCustomListBox* dateien, TRichEdit* log)
      : q_(quelle), name_(name), dateien_(dateien), log_(log), f_(Hauptfenster()) {}

  bool Lauf(int Index, const String& Ordner);

 private:
  // Besides the amount of logging this decides the pace: Schreiben pauses after a record only when
  // the detail lines are off.
  bool Detail() const { return !f_->oKeineTexte; }
  // The password manager's records never reach the log or a message.
  bool Geheim() const { return q_ == Produkt::Pellmoor; }
  bool SpaltenLesen();
  bool Datei(int Nr, const String& Pfad, const std::vector<String>& Zeilen);
  // Writes one row: false when the import stops (a failed record with errors not ignored).
  bool Schreiben(int k, std::vector<String> Werte);
  void Auswahlliste(int Nr, const std::vector<String>& Zeilen);
  void Cursor(bool Warten) { Screen->Cursor = Warten ? crHourGlass : crDefault; }

  Produkt q_;
  String name_;
  TCustomListBox* dateien_;
  TRichEdit* log_;
  TForm1* f_;
  // einfuegen_ is the INSERT with placeholders that is executed; kopf_ is its beginning up to the
  // bracket after VALUES, which Schreiben completes with literals for the log.
  String anzeige_, tabelle_, namen_, einfuegen_, kopf_;
  // spalten_ counts the key column as well, so a row carries spalten_ - 1 values.
  int modus_ = 1, spalten_ = 0;
  // Lower-case path of the file in work, set by Lauf before Datei; the Pellmoor and Dravel rules
  // are given it.
  String pfadKlein_;
};

// Returns false when nothing could be started or a failed record stopped the run. True does not
// mean that every record arrived: missing and empty files are skipped, and ignored errors and
// failed selection lists do not change the result.
bool AltImport::Lauf(int Index, const String& Ordner) {
  const int anzahl = dateien_ ? dateien_->Items->Count : 0;
  // The order matters: f_ is tested before its mapping list is touched. These exits come before
  // the hourglass is set, so there is no cursor to restore.
  if (anzahl == 0 || !DirectoryExists(Ordner) || Index < 0 || !f_ || Index >= f_->frm1_slImport->Count) return false;
  Cursor(true);
  const String zeile = f_->frm1_slImport->Strings[Index];
  anzeige_ = kit::FT(1, zeile);
  tabelle_ = kit::FT(3, zeile);
  // A mode that is missing or not a number counts as 1.
  modus_ = StrToIntDef(kit::FT(5, zeile), 1);
  if (f_->oDebug)
    ShowMessage("Funktion Importieren - zImpo:\r\r" + zeile + "\r\rAnzahl Files iAnzD: " + IntToStr(anzahl) +
                (q_ == Produkt::Quarvo ? "\r\rAuswahl Index iTyp: " + IntToStr(modus_) : String()));
  // The row names the table in its own spelling ("Auswahltexte"); the database's is taken.
  tabelle_ = GelistetWie(tabelle_, "SHOW TABLES", {}, log_);
  // From mode 10 on, a Quarvo file is the content of one selection list and not a set of records.
  const bool auswahl = q_ == Produkt::Quarvo && modus_ >= 10;
  // Quarvo's selection table is spared even when emptying is switched on: Auswahlliste only
  // updates existing rows, so an emptied table would make every list fail.
  if (f_->oImTabLeeren && !(q_ == Produkt::Quarvo && AnsiSameText(tabelle_, "auswahltexte"))) {
    // The emptying is the tables page's own button command, called directly with a null sender;
    // Hint and Tag carry its input and must be set before the call.
    f_->Tabellenseite->frm1_btn3_TabelleLeer->Hint = tabelle_;
    f_->Tabellenseite->frm1_btn3_TabelleLeer->Tag = 1;
    f_->Tabellenseite->frm1_btn3_TabelleLeerClick(nullptr);
    Application->ProcessMessages();
    LogZeile(log_, 100, clNavy, " ");
  }
  // SpaltenLesen has already restored the cursor and told the user, so Lauf just leaves.
  if (!SpaltenLesen()) return false;
  LogZeile(log_, 102, clBlue, "\tFelder (" + IntToStr(spalten_) + "): " + namen_);
  Cursor(true);
  f_->frm1_proBalken->Position = 0;
  for (int i = 0; i < anzahl; ++i) {
    dateien_->ItemIndex = i;
    dateien_->TopIndex = i;
    Application->ProcessMessages();
    // Folder and file name are joined as they are, so Ordner must end with a path delimiter.
    const String pfad = Ordner + dateien_->Items->Strings[i];
    const bool da = FileExists(pfad);
    LogZeile(log_, 100, clNavy,
             "\tImportiere:\t" + pfad + " => Exists: " + (da ? "-1" : "0") + "   iTyp: " + IntToStr(modus_));
    if (!da) continue;
    TStringList zeilen;
    zeilen.LoadFromFile(pfad);
    if (Detail()) LogZeile(log_, 100, clNavy, "\tDatei Datensätze:\t" + IntToStr(zeilen.Count));
    // Datei relies on this check: it reads Zeilen[0] for its log line.
    if (zeilen.Count == 0) continue;
    if (Detail()) LogZeile(log_, 100, clNavy, "\tLade " + anzeige_ + ": " + pfad);
    pfadKlein_ = AnsiLowerCase(pfad);
    std::vector<String> z;
    z.reserve(static_cast<size_t>(zeilen.Count));
    for (int k = 0; k < zeilen.Count; ++k) z.push_back(zeilen.Strings[k]);
    if (auswahl) {
      // The outcome is only logged; a failed list never stops the remaining files.
      Auswahlliste(i + 1, z);
      continue;
    }
    f_->frm1_proBalken->Max = zeilen.Count;
    if (!Datei(i + 1, dateien_->Items->Strings[i], z)) return false;
  }
  f_->frm1_proBalken->Position = 0;
  Cursor(false);
  return true;
}

// Reads the table's columns through the main window's hidden field list and builds the INSERT from
// them. On failure it restores the cursor, shows a message and returns false.
bool AltImport::SpaltenLesen() {
  const String maske = "SELECT * FROM " + QuoteIdentifier(tabelle_);
  if (f_->oDebug) ShowMessage("Starte Auslesen der Tabelle wegen Felddaten: " + tabelle_ + "\r\rzMaske: " + maske);
  TStrings* info = f_->frm1_lb7_Felder->Items;
  // Emptied first, so that a failed read cannot leave the columns of an earlier table to be taken
  // for this one's.
  info->Clear();
  const bool gelesen = DB_TabelleLesen(11, 0, maske, "", f_->frm1_lb7_Felder) == "Felddaten_OK";
  if (!gelesen || info->Count == 0) {
    Cursor(false);
    ShowMessage("Tabellendaten konnten nicht geladen werden!?\r\r=> " + maske);
    return false;
  }
  namen_ = info->Strings[0];
  // Entry 10 exists only in a list of at least 11 entries; otherwise the count is 0.
  spalten_ = info->Count > 10 ? StrToIntDef(Trim(String(info->Strings[10])), 0) : 0;
  // Every column but the key, which the server numbers.
  String spalten, fragen;
  // Names and placeholders grow in the same pass and so stay equal in number: with spalten_ = 3,
  // fields 2 and 3 of namen_ are listed and fragen becomes "?,?".
  for (int i = 2; i <= spalten_; ++i) {
    spalten += (i > 2 ? "," : "") + QuoteIdentifier(kit::FT(i, namen_));
    fragen += i > 2 ? ",?" : "?";
  }
  kopf_ = "INSERT INTO " + QuoteIdentifier(tabelle_) + " (" + spalten + ") VALUES (";
  einfuegen_ = kopf_ + fragen + ")";
  return true;
}

// Writes one file. Velorin files are first offered as a whole to VelorinDatei; if that yields
// values, they become a single row numbered with the file's number. Otherwise, as for the other
// products, each line is a candidate row. False comes only from Schreiben and ends the whole
// import.
bool AltImport::Datei(int Nr, const String& Name, const std::vector<String>& Zeilen) {
  if (q_ == Produkt::Velorin) {
    altimport::Anzeige zeigen;
    if (f_->oDebug) zeigen = [](const String& t) { ShowMessage(t); };
    if (auto werte = altimport::VelorinDatei(modus_, Zeilen, Name, spalten_, zeigen)) {
      f_->frm1_proBalken->Position = static_cast<int>(Zeilen.size());
      Application->ProcessMessages();
      if (Detail())
        LogZeile(log_, 0, clBlue,
                 "\t\t" + IntToStr(Nr) + "\tImportdaten = " + altimport::AlsSatz(Zeilen[0]) +
                     "    Anzahl Spalten: " + IntToStr(spalten_));
      return Schreiben(Nr, std::move(*werte));
    }
  }
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    f_->frm1_proBalken->Position = k;
    Application->ProcessMessages();
    const String& zeile = Zeilen[i];
    String satz = altimport::AlsSatz(zeile);
    if (Detail() && !Geheim())
      LogZeile(log_, 0, clBlue,
               "\t\t" + IntToStr(k) + "\tImportdaten = " + satz + "    Anzahl Spalten: " + IntToStr(spalten_));
    // Padding gives a short line a field for every column: with 5 columns, 7 bars are added, and a
    // line with two fields gets empty fields 3 to 5. It happens after logging, so the log shows
    // the line without them.
    satz += String(static_cast<size_t>(spalten_ + 2), '|');
    std::vector<String> werte;
    switch (q_) {
      case Produkt::Pellmoor:
        // The continue goes on to the next line of the file, so a refused line is neither written
        // nor counted as an error.
        if (!altimport::PellmoorNimmt(modus_, pfadKlein_)) continue;
        werte = altimport::Werte(satz, spalten_);
        break;
      case Produkt::Velorin: werte = altimport::Werte(satz, spalten_); break;
      case Produkt::Quarvo: {
        auto w = altimport::QuarvoSatz(modus_, k, zeile, satz, spalten_);
        // No value means that the product's rules drop this line.
        if (!w) continue;
        werte = std::move(*w);
        break;
      }
      case Produkt::Dravel: werte = altimport::DravelSatz(modus_, pfadKlein_, zeile, satz, spalten_); break;
    }
    if (!Schreiben(k, std::move(werte))) return false;
  }
  return true;
}

// Writes one row in two parallel forms: bound values for the database and a readable statement for
// the log. Werte needs one value for each placeholder of einfuegen_, in the same order.
bool AltImport::Schreiben(int k, std::vector<String> Werte) {
  altimport::Ersetzen(Werte, q_);
  // Trimmed after the replacements, so that spaces they leave at the ends go as well.
  for (String& w : Werte) w = Trim(w);
  TParamValues gebunden;
  String gezeigt = kopf_;
  for (size_t i = 0; i < Werte.size(); ++i) {
    // Quotes are doubled for display only: it's appears as 'it''s', while the bound value stays
    // unchanged.
    gezeigt += (i > 0 ? "," : "") + ImportLiteral(Werte[i]);
    gebunden.emplace_back(Werte[i]);
  }
  gezeigt += ")";
  if (Detail() && !Geheim()) LogZeile(log_, 0, clNavy, "\t\t" + IntToStr(k) + "\tSQL = " + gezeigt);
  const bool ok = DB_TabelleFunktionen(1, tabelle_, einfuegen_, gebunden, log_) == 1;
  if (Detail()) {
    // Logged for Pellmoor too, since it holds only the record number and the outcome.
    LogZeile(log_, 1, ok ? clGreen : clRed, "\t\t" + IntToStr(k) + "\t" + (ok ? kErfolg : kFehlschlag));
  } else {
    ImportWarten(f_->iImportPause);
  }
  // Moves the caret to the end and scrolls there, which keeps the newest line in view.
  log_->SelStart = log_->GetTextLen();
  log_->ScrollCaret();
  // With errors ignored, a failed record still returns true and the next one follows. Otherwise
  // the run stops here; nothing in this class takes back rows written before.
  if (!ok && !f_->oImErrorIgnore) {
    Cursor(false);
    ShowMessage(kAbbruch);
    return false;
  }
  return true;
}

// Stores a whole file as the text of one selection list, in the row whose name belongs to modus_.
void AltImport::Auswahlliste(int Nr, const std::vector<String>& Zeilen) {
  String text;
  // Blank lines are dropped and the others kept untrimmed, each closed by a carriage return: "a",
  // "", "b" become "a\rb\r".
  for (const String& z : Zeilen)
    if (!Trim(z).empty()) text += z + "\r";
  text = StringReplace(text, "\\", "\xA6", rfReplaceAll);
  const String liste = altimport::QuarvoAuswahlliste(modus_);
  const String name = QuoteIdentifier(SpalteWie(namen_, "01_Auswahltext"));
  const String inhalt = QuoteIdentifier(SpalteWie(namen_, "02_Inhalt"));
  const String tabelle = QuoteIdentifier(tabelle_);
  // The placeholders stand in the order content, name; the values passed below must keep it.
  const String sql = "UPDATE " + tabelle + " SET " + inhalt + "=? WHERE " + name + "=? LIMIT 1";
  const String gezeigt = "UPDATE " + tabelle + " SET " + inhalt + "=" + ImportLiteral(text) + " WHERE " + name + "=" +
                         ImportLiteral(liste) + " LIMIT 1";
  if (f_->oDebug)
    ShowMessage("Trage Datensatz/Record ein:\r\r" + text + "\r\rzMaske:\r\r" + gezeigt +
                "\r\rAufgabe iTyp: " + IntToStr(modus_));
  if (Detail()) LogZeile(log_, 0, clNavy, "\t\t" + IntToStr(Nr) + "\tSQL = " + gezeigt);
  // A list without its row changes nothing and counts as failed.
  bool da = false;
  // An UPDATE that matches no row is no error in SQL, so the row is looked up first, and without
  // it the UPDATE is not sent.
  DB_ZeilenLesen("SELECT 1 FROM " + tabelle + " WHERE " + name + "=? LIMIT 1", {liste}, log_,
                 [&](std::span<const std::string_view>) { da = true; });
  const bool ok = da && DB_TabelleFunktionen(1, tabelle_, sql, {text, liste}, log_) == 1;
  if (Detail()) LogZeile(log_, 1, ok ? clGreen : clRed, "\t\t" + IntToStr(Nr) + "\t" + (ok ? kErfolg : kFehlschlag));
}

bool Importieren(Produkt Quelle, const char* Name, int Index, const String& Ordner, TCustomListBox* Dateien,
                 TRichEdit* Log) {
  try {
    return AltImport(Quelle, Name, Dateien, Log).Lauf(Index, Ordner);
  } catch (const vcl::EHeadlessScript&) {
    // Caught ahead of the general handler, so that this exception reaches the caller instead of
    // ending in a message box.
    throw;
  } catch (const std::exception& e) {
    // The exception may have come while the hourglass was showing.
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "FunktionenImportieren::" + String(Name) + "()", MB_OK);
    return false;
  }
}

}  // namespace

// As in the three functions below, the first number and the string after Ordner are ignored; only
// the product and the name shown in the error box differ.
bool Import_Pellmoor(int, int Index, const String& Ordner, const String&, TCustomListBox* Dateien, TRichEdit* Log) {
  return Importieren(Produkt::Pellmoor, "Import_Pellmoor", Index, Ordner, Dateien, Log);
}

bool Import_Velorin(int, int Index, const String& Ordner, const String&, TCustomListBox* Dateien, TRichEdit* Log) {
  return Importieren(Produkt::Velorin, "Import_Velorin", Index, Ordner, Dateien, Log);
}

bool Import_Quarvo_ZizoVezu(int, int Index, const String& Ordner, const String&, TCustomListBox* Dateien,
                            TRichEdit* Log) {
  return Importieren(Produkt::Quarvo, "Import_Quarvo_ZizoVezu", Index, Ordner, Dateien, Log);
}

bool Import_DravelInfocenter(int, int Index, const String& Ordner, const String&, TCustomListBox* Dateien,
                             TRichEdit* Log) {
  return Importieren(Produkt::Dravel, "Import_DravelInfocenter", Index, Ordner, Dateien, Log);
}

// Applies to every later import until it is set again; an empty function brings back the real
// Sleep.
void SetImportPause(std::function<void(int)> Pause) { PauseFunktion() = std::move(Pause); }

}  // namespace dbeditor
