/*
 * Computes an operation's result for a field value, tests a value against a term, and writes one
 * device's changed column to the object table. Spaltenname turns a field number into the column
 * name that Schreiben expects, and Schreiben reads the row, runs its value through Anwenden and
 * updates it. Anwenden and Passt work on their arguments alone, while the other two go through the
 * main window's connection, table name and status log.
 */
#include "app/patches/bereiche/bereichsdaten.h"

#include <algorithm>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"

namespace bereiche {

// The index is the operation number in Anwenden's switch, so the order of both arrays must follow
// its cases.
const char* const kOperation[kOperationen] = {
    "Anhängen",        "Komplett ersetzen",  "Teilweise ersetzen",    "Grossbuchstaben",
    "Kleinbuchstaben", "Konvertieren ö,ä,ü", "Konvertieren oe,ae,ue", "Löschen",
    "Vorsetzen"};
const char* const kNeuLabel[kOperationen] = {
    "Anzuhängender Begriff:",  "Zu Ersetzender Begriff:", "Zu Ersetzender Begriff:",
    "Keine Angabe notwendig:", "Keine Angabe notwendig:", "Keine Angabe notwendig:",
    "Keine Angabe notwendig:", "Keine Angabe notwendig:", "Vorzusetzender Begriff:"};

// Keep this in step with Anwenden: these are the cases that use `neu`.
bool NeuBegriff(int op) { return op == 0 || op == 1 || op == 2 || op == 8; }

namespace {

String Alle(String s, const char* alt, const char* neu) { return StringReplace(s, alt, neu, rfReplaceAll); }

}  // namespace

String Anwenden(int op, const String& wert, const String& begriff, const String& neu) {
  switch (op) {
    case 0: return wert + neu;
    case 1: return neu;
    // An empty term leaves the value as it is. The search is case-sensitive.
    case 2: return begriff.empty() ? wert : Alle(wert, begriff.c_str(), neu.c_str());
    case 3: return AnsiUpperCase(wert);
    case 4: return AnsiLowerCase(wert);
    case 5: {
      String s = wert;
      const char* paare[][2] = {{"ö", "oe"}, {"ü", "ue"}, {"ä", "ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"Ä", "Ae"}};
      for (auto& p : paare) s = Alle(s, p[0], p[1]);
      return s;
    }
    case 6: {
      String s = wert;
      // Pairs match by case: "Oel" becomes "Öl", but "OEL" stays as it is.
      const char* paare[][2] = {{"oe", "ö"}, {"ue", "ü"}, {"ae", "ä"}, {"Oe", "Ö"}, {"Ue", "Ü"}, {"Ae", "Ä"}};
      for (auto& p : paare) s = Alle(s, p[0], p[1]);
      return s;
    }
    case 7: return "";
    case 8: return neu + wert;
    default: return wert;
  }
}

bool Passt(const String& wert, const String& begriff, bool grossKlein, bool ganz) {
  // Only the value is trimmed; blanks typed in the term count.
  String w = Trim(wert), b = begriff;
  if (!grossKlein) {
    w = AnsiLowerCase(w);
    b = AnsiLowerCase(b);
  }
  // With `ganz`, an empty term matches only an empty value.
  if (ganz) return "|" + w + "|" == "|" + b + "|";
  return b.empty() || w.find(b) != String::npos;
}

String Spaltenname(int feld) {
  if (!Program()) return "";
  ProgramWindow& f = *Program();
  // LIMIT 0 fetches no rows, since only the column names are wanted.
  const String liste =
      DB_TabelleLesen(42, 1, "SELECT * FROM " + QuoteIdentifier(f.zObjektTabelle) + " LIMIT 0", "|", f.StatusLog());
  if (liste == "sql_error" || liste == "db_fehler") return "";
  return DateiPipe(1, feld, liste + "|", "!!");
}

Schreibart Schreiben(const String& spalte, const String& name, int op, const String& begriff, const String& neu) {
  if (spalte.empty() || !Program() || !Program()->Connected()) return Schreibart::Fehler;
  ProgramWindow& f = *Program();
  // Identifiers cannot be bound as parameters, so they are quoted; the values are bound.
  const String t = QuoteIdentifier(f.zObjektTabelle), s = QuoteIdentifier(spalte);
  try {
    TSQLQuery q;
    q.SQLConnection = f.frm1_sqlConnect1;
    q.Open("SELECT " + s + ", `SCHUTZ` FROM " + t + " WHERE `01_Name` = ? LIMIT 1", {name});
    if (q.Eof) return Schreibart::Fehlt;
    if (!Trim(String(q.Fields[1]->AsString)).empty()) return Schreibart::Geschuetzt;
    // NULL and "" both read as empty text, so the difference is kept for the UPDATE's comparison.
    const bool leer = q.Fields[0]->IsNull;
    const String roh = q.Fields[0]->AsString;
    q.Close();
    // Stored values hold "\" as character 166, as every reader and writer of the tables does.
    String wert = roh;
    std::replace(wert.begin(), wert.end(), static_cast<char>(166), '\\');
    String neuWert = Anwenden(op, Trim(wert), begriff, neu);
    std::replace(neuWert.begin(), neuWert.end(), '\\', static_cast<char>(166));
    // `<=>` also matches NULL with NULL, where a plain `=` would never find a row whose field is
    // NULL. Comparing with the untranslated `roh` keeps a value changed since the read from being
    // overwritten.
    const int n = q.ExecSQL("UPDATE " + t + " SET " + s +
                                " = ? WHERE `01_Name` = ? AND (`SCHUTZ` IS NULL OR `SCHUTZ` = '') AND " + s + " <=> ?",
                            {Trim(neuWert), name, leer ? TParamValue(nullptr) : TParamValue(roh)});
    if (n < 0) return Schreibart::Fehler;
    if (n == 0) {
      // Nothing changed: the value is already the result, or SCHUTZ was set in between.
      TSQLQuery p;
      p.SQLConnection = f.frm1_sqlConnect1;
      // The second read tells a vanished or newly protected row from one that needed no change.
      p.Open("SELECT `SCHUTZ` FROM " + t + " WHERE `01_Name` = ? LIMIT 1", {name});
      if (p.Eof) return Schreibart::Fehlt;
      if (!Trim(String(p.Fields[0]->AsString)).empty()) return Schreibart::Geschuetzt;
    }
    return Schreibart::Geschrieben;
  } catch (const std::exception& e) {
    f.StatusLog()->Lines->Add(String("DB Fehler: ") + e.what());
    return Schreibart::Fehler;
  }
}

}  // namespace bereiche
