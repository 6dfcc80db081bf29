/*
 * Looks up device names in a database table and writes single devices back to it, sparing those
 * whose SCHUTZ field is filled. Spaltennamen supplies the column list that GeraetSchreiben uses to
 * turn field numbers into columns. NamenSuchen fills a map in blocks, Finden takes one device's
 * state out of it, and that state decides between INSERT and UPDATE. Searching and writing share
 * the main window's one query, so a result must be read to its end before the next statement.
 * Errors come back as text in Fehler.
 */
#include "app/search/vorlageimport.h"

#include <algorithm>
#include <exception>

#include "app/foundation/database.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statuslog.h"
#include "app/reports/pipefields.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"

namespace vorlage {

namespace {

// Names looked up by one statement.
constexpr size_t kBlock = 500;

// Null while there is no main window, so each caller checks the result before using it.
TSQLQuery* Abfrage() {
  ProgramWindow* f = Program();
  return f ? f->frm1_sqlQuery1 : nullptr;
}

// A failed statement goes into the program's status log as the database layer writes it.
void Protokoll(const String& Tabelle, const String& Fehler) {
  if (ProgramWindow* f = Program()) {
    TextRTF(100, clRed, 8, "", -1, f->StatusLog(), "\tTabellenfunktion Fehler => " + Tabelle);
    TextRTF(0, clMaroon, 8, "", -1, f->StatusLog(), "\t" + Fehler);
  }
}

// Decides whether a statement may mention the lock column at all; the case of the column name does
// not matter.
bool HatSchutz(const std::vector<String>& Spalten) {
  return std::any_of(Spalten.begin(), Spalten.end(), [](const String& s) { return SameText(s, "SCHUTZ"); });
}

}  // namespace

// Each backslash becomes the byte 166, so the length stays the same. The text SW\01 turns into SW,
// byte 166 and 01.
String Speicherform(const String& Wert) {
  String s = Wert;
  std::replace(s.begin(), s.end(), '\\', static_cast<char>(166));
  return s;
}

bool Spaltennamen(const String& Tabelle, std::vector<String>& Spalten, String& Fehler) {
  Spalten.clear();
  // LIMIT 0 returns no rows, only the column names, joined by "|".
  const String r =
      DB_TabelleLesen(42, 0, "SELECT * FROM " + QuoteIdentifier(Tabelle) + " LIMIT 0", "|", nullptr);
  // The database layer reports a failure as one of these words in place of the names.
  if (r.empty() || r == "sql_error" || r == "db_fehler" || r == "sql_befehl?") {
    Fehler = r.empty() ? String("keine Spalten") : r;
    return false;
  }
  const std::vector<String> f = PipeFelder(r);
  // Element 0 is left out, so that the column of field 1 ends up at Spalten[0]. GeraetSchreiben
  // relies on this shift when it uses feld - 1.
  for (size_t i = 1; i < f.size(); ++i) Spalten.push_back(Trim(f[i]));
  return !Spalten.empty();
}

// Adds to Ergebnis without clearing it, keyed by the text looked up. A name not found gets no
// entry, and after an error the hits of earlier blocks remain.
bool NamenSuchen(const String& Tabelle, const std::vector<String>& Namen, std::map<String, Bestand>& Ergebnis,
                 String& Fehler) {
  TSQLQuery* q = Abfrage();
  if (!q || !DB_ConnectPruefen(0)) {
    Fehler = "db_fehler";
    return false;
  }
  // Each name once, as given and in its stored form.
  std::vector<String> alle;
  for (const String& n : Namen) {
    alle.push_back(n);
    const String s = Speicherform(n);
    if (s != n) alle.push_back(s);
  }
  // std::unique drops only equal neighbours, hence the sorting first.
  std::sort(alle.begin(), alle.end());
  alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
  try {
    // 1200 texts run as three statements, for 0 to 499, 500 to 999 and 1000 to 1199, which bounds
    // the parameters of each.
    for (size_t a = 0; a < alle.size(); a += kBlock) {
      const size_t e = std::min(alle.size(), a + kBlock);
      // The names as a derived table joined with the devices: the server decides which are equal,
      // and each row names the looked-up text it matched.
      String sql = "SELECT v.n, g.FELD_ID, g.`SCHUTZ` FROM (";
      TParamValues werte;
      for (size_t i = a; i < e; ++i) {
        // Only the first SELECT names the column n; the rows joined by UNION ALL take the name
        // over.
        sql += i == a ? "SELECT ? AS n" : " UNION ALL SELECT ?";
        werte.emplace_back(alle[i]);
      }
      sql += ") v JOIN " + QuoteIdentifier(Tabelle) + " g ON g.`01_Name` = v.n ORDER BY g.FELD_ID";
      q->Close();
      q->Open(sql, werte);
      for (; !q->Eof; q->Next()) {
        const String n = q->Fields[0]->AsString;
        // The rows come ordered by FELD_ID, so of several devices with one name the lowest id
        // stays: of 7 and 12 it is 7.
        if (Ergebnis.count(n) && Ergebnis[n].Da) continue;
        Bestand b;
        b.Da = true;
        // An unreadable id becomes 0, which makes GeraetSchreiben fall back on the name.
        b.Id = StrToInt64Def(String(q->Fields[1]->AsString), 0);
        b.Schutz = Trim(String(q->Fields[2]->AsString));
        Ergebnis[n] = b;
      }
      q->Close();
    }
    return true;
  } catch (const std::exception& ex) {
    q->Close();
    Fehler = ex.what();
    Protokoll(Tabelle, Fehler);
    return false;
  }
}

// The name as given has precedence over its stored form. Without a hit the caller gets a default
// Bestand.
Bestand Finden(const std::map<String, Bestand>& Ergebnis, const String& Name) {
  auto i = Ergebnis.find(Name);
  if (i != Ergebnis.end() && i->second.Da) return i->second;
  i = Ergebnis.find(Speicherform(Name));
  return i != Ergebnis.end() ? i->second : Bestand();
}

// b must come from a search in the same table: b.Da chooses between INSERT and UPDATE. Schutz is
// set only when the row had to be read again after an UPDATE without effect.
Schreiben GeraetSchreiben(const String& Tabelle, const std::vector<String>& Spalten, const Bestand& b,
                          const String& Name, const std::vector<std::pair<int, String>>& Werte, String& Schutz,
                          String& Fehler) {
  TSQLQuery* q = Abfrage();
  if (!q || !DB_ConnectPruefen(0)) {
    Fehler = "keine Datenbankverbindung";
    return Schreiben::Fehler;
  }
  const String tabelle = QuoteIdentifier(Tabelle);
  const bool schutzSpalte = HatSchutz(Spalten);
  try {
    TParamValues werte;
    String sql;
    if (!b.Da) {
      String namen, fragen;
      for (const auto& [feld, wert] : Werte) {
        // Field numbers run from 1 to the number of columns. With 55 columns both 0 and 56 stop
        // the write before a statement is sent.
        if (feld < 1 || static_cast<size_t>(feld) > Spalten.size()) throw Exception("Feld " + IntToStr(feld) + " ohne Spalte");
        namen += (namen.empty() ? "" : ", ") + QuoteIdentifier(Spalten[static_cast<size_t>(feld - 1)]);
        fragen += fragen.empty() ? "?" : ", ?";
        werte.emplace_back(wert);
      }
      sql = "INSERT INTO " + tabelle + " (" + namen + ") VALUES (" + fragen + ")";
      q->ExecSQL(sql, werte);
      return Schreiben::Neu;
    }
    String setzen;
    for (const auto& [feld, wert] : Werte) {
      if (feld < 1 || static_cast<size_t>(feld) > Spalten.size()) throw Exception("Feld " + IntToStr(feld) + " ohne Spalte");
      setzen += (setzen.empty() ? "" : ", ") + QuoteIdentifier(Spalten[static_cast<size_t>(feld - 1)]) + " = ?";
      werte.emplace_back(wert);
    }
    String wo;
    TParamValues schluessel;
    // The id names exactly one row; the name serves only when no id was read.
    if (b.Id > 0) {
      wo = "FELD_ID = ?";
      schluessel.emplace_back(b.Id);
    } else {
      wo = "`01_Name` = ?";
      schluessel.emplace_back(Name);
    }
    // The lock is tested inside the UPDATE, so a device locked since the search is not
    // overwritten. COALESCE lets NULL count as unlocked, TRIM does the same for blanks.
    const String bedingung = wo + (schutzSpalte ? " AND TRIM(COALESCE(`SCHUTZ`, '')) = ''" : "");
    if (!setzen.empty()) {
      // Parameters are bound in the order of the question marks: first the values after SET, then
      // the key after WHERE.
      for (const TParamValue& s : schluessel) werte.push_back(s);
      sql = "UPDATE " + tabelle + " SET " + setzen + " WHERE " + bedingung + " LIMIT 1";
      if (q->ExecSQL(sql, werte) > 0) return Schreiben::Geaendert;
    }
    // Nothing changed: the device is locked, gone, or held these values already.
    if (!schutzSpalte) return Schreiben::Geaendert;
    q->Close();
    // Reads by the key alone, without the lock condition, so that a locked row can be told from a
    // missing one.
    q->Open("SELECT `SCHUTZ` FROM " + tabelle + " WHERE " + wo + " LIMIT 1", schluessel);
    const bool da = !q->Eof;
    Schutz = da ? Trim(String(q->Fields[0]->AsString)) : String();
    q->Close();
    if (!da) {
      Fehler = "Gerät nicht gefunden: " + Name;
      Protokoll(Tabelle, Fehler);
      return Schreiben::Fehler;
    }
    return Schutz.empty() ? Schreiben::Geaendert : Schreiben::Geschuetzt;
  } catch (const std::exception& ex) {
    q->Close();
    Fehler = ex.what();
    Protokoll(Tabelle, Fehler);
    return Schreiben::Fehler;
  }
}

}  // namespace vorlage
