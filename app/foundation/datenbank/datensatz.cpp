// Writing and deleting one record of a tenant table, identified by its leading key columns.
#include <algorithm>
#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/datenbank/datenbankintern.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/konflikt.h"
#include "app/foundation/namensschluessel.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/forms/richedit.h"

using namespace dbintern;

namespace {

constexpr int kMaxSpalten = 98;
constexpr int kMaxSchluessel = 10;

// A table or key column name in the identifier quote of kunde_db_editor.ini. Without a quote only
// plain names are accepted, so that a name can never change a statement.
String Bezeichner(const String& Name) {
  const String& q = Program()->zHochkomma;
  if (q.empty()) {
    if (!IsPlainIdentifier(Name)) throw EDatabaseError("Ungültiger Name: " + Name);
    return Name;
  }
  if (q == "`") return QuoteIdentifier(Name);
  if (Name.empty()) throw EDatabaseError("Leerer Name");
  String s = q;
  for (char c : Name) {
    s += c;
    if (q.size() == 1 && c == q[0]) s += c;
  }
  return s + q;
}

// A column name of the assignment and insert lists: bare when plain, else in backquotes.
String Spalte(const String& Name) { return IsPlainIdentifier(Name) ? Name : QuoteIdentifier(Name); }

String Literal(const String& Wert) { return EscapeLiteral(Program()->frm1_sqlConnect1, Wert); }

String Feld(const String& Daten, int n) { return DateiPipe(1, n, Daten, "!!"); }

// The fields 1..n of a pipe record as a list (the record is expected to start with "|"); a text
// after the last "|" counts as one more field.
std::vector<String> Felder(const String& Daten) {
  std::vector<String> v;
  size_t p = Daten.find('|');
  if (p == String::npos) {
    if (!Trim(Daten).empty()) v.push_back(Daten);
    return v;
  }
  while (true) {
    const size_t q = Daten.find('|', p + 1);
    if (q == String::npos) break;
    v.push_back(Daten.substr(p + 1, q - p - 1));
    p = q;
  }
  if (!Trim(Daten.substr(p + 1)).empty()) v.push_back(Daten.substr(p + 1));
  return v;
}

String Bedingung(const String& FNamen, const String& Daten) {
  if (FNamen.find('|') == String::npos) return Bezeichner(Trim(FNamen)) + " = " + Literal(Feld(Daten, 1));
  String w;
  for (int k = 1; k <= kMaxSchluessel; ++k) {
    const String name = Feld(FNamen, k);
    if (name.empty()) break;
    if (!w.empty()) w += " AND ";
    w += Bezeichner(name) + " = " + Literal(Feld(Daten, k));
  }
  if (w.empty()) throw EDatabaseError("Keine Schlüsselspalte");
  return w;
}

bool IstFehler(const String& s) { return s == "sql_error" || s == "db_fehler" || s == "sql_befehl?"; }

// The first key column (quoted), for the no-change assignment of a guarded insert.
String ErsteSchluesselspalte(const String& FNamen) {
  return Bezeichner(FNamen.find('|') == String::npos ? Trim(FNamen) : Feld(FNamen, 1));
}

// The lock column of the row `bedingung` picks, read with the main query: `da` when the row
// exists, `text` its lock text (NULL read as empty).
void SperreLesen(const String& tabelle, const String& bedingung, const String& spalte, bool& da, String& text) {
  const DB_Hauptabfrage abfrage;
  TSQLQuery* q = abfrage.get();
  q->Close();
  q->SQL->Text = "SELECT COALESCE(" + spalte + ", '') FROM " + tabelle + " WHERE " + bedingung + " LIMIT 1";
  q->Open();
  da = !q->Eof;
  text = da ? String(q->Fields[0]->AsString) : String();
  q->Close();
}

// The condition that the row's lock column still holds `text`.
String SperreUnveraendert(const String& spalte, const String& text) {
  return " AND COALESCE(" + spalte + ", '') = " + Literal(text);
}

constexpr int kVersuche = 5;

// The column names of `tabelle` as the column-name read gives them ("|name|name|...", "\" for
// character 166, trimmed), and the lock column of the row `bedingung` picks, from one read of that
// row: a guarded write needs both and so sends one read instead of two. False when the table has
// no column `spalte` (the caller reads the lock itself then); a failed read is reported like the
// column-name read and gives `fehler`.
bool NamenUndSperreLesen(const String& sql, const String& spalte, String& namen, bool& da, String& text, bool& fehler) {
  ProgramWindow* f = Program();
  const DB_Hauptabfrage abfrage;
  TSQLQuery* q = abfrage.get();
  fehler = false;
  try {
    q->Close();
    q->SQL->Clear();
    q->SQL->Text = sql;
    q->Open();
    if (Tracing()) Log(100, clRed, f->StatusLog(), "\tSQL-Befehl: " + Zeigbar(sql));
    int sperrfeld = -1;
    namen = "|";
    for (int i = 0; i < q->FieldCount; ++i) {
      const String n = q->Fields[i]->FieldName;
      namen += n + "|";
      if (sperrfeld < 0 && SameText(n, spalte)) sperrfeld = i;
    }
    for (char& c : namen)
      if (c == '\xA6') c = '\\';
    namen = Trim(namen);
    if (Tracing()) Log(0, clMaroon, f->StatusLog(), "\tFielddata: " + namen);
    q->First();
    da = !q->Eof;
    text = da && sperrfeld >= 0 ? String(q->Fields[sperrfeld]->AsString) : String();
    q->Close();
    return sperrfeld >= 0;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (...) {
    Lesefehler(q, f->StatusLog(), sql);
    fehler = true;
    return false;
  }
}

String Anfang(const String& s) { return s.substr(0, std::min<size_t>(100, s.size())); }

// Set while a write runs inside the transaction it shares with its statements (DB_RecordFunktion
// with `Dazu`): a conflict (1213) then leaves the write, so that the whole transaction runs again.
bool& ImGemeinsamen() {
  static bool b = false;
  return b;
}

// The box of a failed write: inside a shared transaction it waits until the transaction is rolled
// back, so that no row stays locked while the box waits for the user.
std::vector<std::function<void()>>& Aufgeschoben() {
  static std::vector<std::function<void()>> v;
  return v;
}
void NachTransaktionMelden(std::function<void()> box) {
  if (ImGemeinsamen())
    Aufgeschoben().push_back(std::move(box));
  else
    box();
}
void AufgeschobeneZeigen() {
  std::vector<std::function<void()>> v;
  v.swap(Aufgeschoben());
  for (const auto& box : v) box();
}

std::function<void()>& VorDemCommit() {
  static std::function<void()> f;
  return f;
}

// One statement of a write without result rows: the rows it changed, -1 on failure (reported as
// DB_Ausfuehren reports it). Inside a shared transaction a conflict is thrown on.
int Befehl(const String& Name, const String& SQL) {
  ProgramWindow* f = Program();
  if (!ImGemeinsamen()) return DB_Ausfuehren(Name, SQL, f->StatusLog());
  try {
    if (Tracing()) {
      Log(100, clGreen, f->StatusLog(), "\tTabellen-Befehl:");
      Log(0, clGreen, f->StatusLog(), "\t \t \t" + Zeigbar(SQL));
    }
    const DB_Hauptabfrage abfrage;
    TSQLQuery* q = abfrage.get();
    q->Close();
    q->SQL->Clear();
    q->SQL->Text = SQL;
    return q->ExecSQL(true);
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const dbx::EServerError& e) {
    if (e.ErrorCode == konflikt::kKonflikt) throw;
  } catch (...) {
  }
  NachTransaktionMelden([Name, SQL] { Befehlsfehler(Name, SQL); });
  return -1;
}

// Reports a write that failed with an exception: the main query closed, the status log, the box.
void Fehlerbericht(const String& Tabelle) {
  ProgramWindow* f = Program();
  try {
    f->frm1_sqlQuery1->Close();
  } catch (...) {
  }
  Log(100, clRed, f->StatusLog(), "\tSQL Fehler => " + Tabelle);
  if (!f->oCatchError)
    DatenMelden(
        Datenmeldung::Warnung("Form1 -> SQL Fehler!\r\rSQL: " + Tabelle, "FunktionDatenbank::DB_RecordFunktion"));
}

int RecordFunktion(int Modus, int Leise, const String& Tabelle, const String& FNamen, const String& Daten,
                   TRichEdit* LogZiel, const DB_Sperre* sperre) {
  ProgramWindow* f = Program();
  if (!DB_ConnectPruefen(0)) return 0;
  try {
    if (f->oDebug)
      DatenMelden(Datenmeldung::Hinweis("FunktionDatenbank::DB_RecordFunktion\r\rTabelle zTable: " + Tabelle +
                                        "\r\rFeldname zFName: " + FNamen + "\r\rDaten zData:\r" + Anfang(Daten) +
                                        "..."));
    if (Modus != 1 && Modus != 101 && Modus != 5) return 1;

    const String tabelle = Bezeichner(Tabelle);
    if (Modus == 5) {
      const String bedingung = Bedingung(FNamen, Daten);
      const String loeschen = "DELETE FROM " + tabelle + " WHERE " + bedingung;
      auto fehlschlag = [] {
        NachTransaktionMelden([] {
          DatenMelden(
              Datenmeldung::Hinweis("Löschen des Datensatzes (Record) NICHT erfolgreich.\r\rSie finden weitere "
                                    "Informationen im Reiter 'Status'."));
        });
        return 0;
      };
      if (!sperre) {
        const String sql = loeschen + " LIMIT 1";
        if (f->oDebug)
          DatenMelden(Datenmeldung::Hinweis("FunktionDatenbank::DB_RecordFunktion\r\rLösche Datensatz...\r\r" + sql));
        if (Befehl(Tabelle, sql) < 0) return fehlschlag();
        return 1;
      }
      // Deleted only while the lock column still holds the text that was tested.
      const String spalte = Bezeichner(sperre->Spalte);
      for (int versuch = 0; versuch < kVersuche; ++versuch) {
        bool da = sperre->Da;
        String text = sperre->Text;
        // A row the caller did not find is looked for again: a delete never counts on its absence.
        if (versuch > 0 || !sperre->Gelesen || !da) SperreLesen(tabelle, bedingung, spalte, da, text);
        if (!da) return 1;
        if (!sperre->Frei(text)) {
          Log(100, clRed, f->StatusLog(), "\tDatensatz gesperrt => " + Tabelle + ": " + Feld(Daten, 1));
          return kDB_Gesperrt;
        }
        const String sql = loeschen + SperreUnveraendert(spalte, text) + " LIMIT 1";
        if (f->oDebug)
          DatenMelden(Datenmeldung::Hinweis("FunktionDatenbank::DB_RecordFunktion\r\rLösche Datensatz...\r\r" + sql));
        const int n = Befehl(Tabelle, sql);
        if (n < 0) return fehlschlag();
        if (n > 0) return 1;
      }
      return fehlschlag();
    }

    // The data column names in table order, read for every write, or kept per database and table
    // while the program keeps them.
    String namenSQL = "SELECT * FROM " + tabelle + " LIMIT 0";
    const String schluessel = f->zDBName + "." + Tabelle;
    const bool gemerkt = f->oSpaltenCache && f->zLetzteTabelle == schluessel && !f->zLetzteFelder.empty();
    // A guarded write that reads the row's lock first reads the column names with it: the names of
    // the row read's columns are those of the table.
    bool vorgelesen = false, vorDa = false;
    String vorText, spalten;
    String vorBedingung;
    if (!gemerkt && Modus == 1 && sperre && !sperre->Gelesen) {
      try {
        vorBedingung = Bedingung(FNamen, Daten);
      } catch (...) {
        // The key cannot be named: the write goes its usual way and reports it there.
        vorBedingung.clear();
      }
    }
    if (!vorBedingung.empty()) {
      namenSQL = "SELECT * FROM " + tabelle + " WHERE " + vorBedingung + " LIMIT 1";
      bool fehler = false;
      vorgelesen = NamenUndSperreLesen(namenSQL, sperre->Spalte, spalten, vorDa, vorText, fehler);
      if (fehler) return 0;
    } else {
      spalten = gemerkt ? f->zLetzteFelder : DB_TabelleLesen(40, 0, namenSQL, "|", f->StatusLog());
    }
    if (IstFehler(spalten)) return 0;
    if (f->oSpaltenCache && !gemerkt) {
      f->zLetzteTabelle = schluessel;
      f->zLetzteFelder = spalten;
    }
    std::vector<String> namen = Felder(spalten);
    if (!namen.empty() && SameText(Trim(namen[0]), "FELD_ID")) {
      namen.erase(namen.begin());
      spalten = spalten.substr(spalten.find('|', 1));
    }
    if (f->oDebug)
      DatenMelden(Datenmeldung::Hinweis("FunktionDatenbank::DB_RecordFunktion\r\rFeldbezeichnungen zFeld:\r" +
                                        Anfang(spalten) + "...\r\rDaten zData:\r" + Anfang(Daten) + "..."));

    const std::vector<String> werte = Felder(Daten);
    if (werte.size() != namen.size()) {
      Log(100, clRed, f->StatusLog(),
          "\tDatensatz abgewiesen => " + Tabelle + ": " + IntToStr(static_cast<int>(werte.size())) + " Felder statt " +
              IntToStr(static_cast<int>(namen.size())));
      return 0;
    }
    if (Leise != 1 && !gemerkt) {
      Log(101, clGreen, LogZiel, "\tSQL-Befehl:");
      Log(1, clGreen, LogZiel, "\t \t \t" + namenSQL);
    }

    const int n = std::min<int>(kMaxSpalten, static_cast<int>(namen.size()));
    auto fehlschlag = [] {
      NachTransaktionMelden([] {
        DatenMelden(Datenmeldung::Hinweis(
            "Ändern des Datensatzes (Record) NICHT erfolgreich.\r\rSie finden weitere Informationen "
            "in der Statusanzeige des DB-Panels."));
      });
      return 0;
    };
    auto aenderung = [&](const String& bedingung) {
      String sql;
      sql.reserve(64 + static_cast<size_t>(n) * 32 + Daten.size());
      sql += "UPDATE " + tabelle + " SET ";
      for (int k = 0; k < n; ++k) {
        if (namen[k].empty()) break;
        if (k) sql += ", ";
        sql += Spalte(namen[k]) + " = " + Literal(Trim(werte[k]));
      }
      return sql + " WHERE " + bedingung + " LIMIT 1";
    };
    // The insert; a row of that key written meanwhile by another workstation is updated instead
    // (`gleichsetzen`) or left alone (the guarded write then tests that row's lock).
    auto einfuegen = [&](bool gleichsetzen) {
      String liste, vals, gleich;
      for (int k = 0; k < n; ++k) {
        if (namen[k].empty()) break;
        if (k) {
          liste += ", ";
          vals += ", ";
          gleich += ", ";
        }
        liste += Spalte(namen[k]);
        vals += Literal(Trim(werte[k]));
        gleich += Spalte(namen[k]) + " = VALUES(" + Spalte(namen[k]) + ")";
      }
      String sql = "INSERT INTO " + tabelle + " (" + liste + ") VALUES (" + vals + ")";
      const String erste = ErsteSchluesselspalte(FNamen);
      sql += " ON DUPLICATE KEY UPDATE " + (Modus == 1 && gleichsetzen ? gleich : erste + " = " + erste);
      return sql;
    };
    auto suchen = [&](const String& bedingung) {
      const String suche = "SELECT * FROM " + tabelle + " WHERE " + bedingung + " LIMIT 1";
      if (f->oDebug)
        DatenMelden(Datenmeldung::Hinweis("zWhere: WHERE " + bedingung + " LIMIT 1\r\rBedingung z2: \r\r" + suche));
      const String z1 = Trim(DB_TabelleLesen(5, 0, suche, "|", LogZiel));
      if (f->oDebug)
        DatenMelden(Datenmeldung::Hinweis("FunktionDatenbank::DB_RecordFunktion\r\rAnfrage Prüfung z2:\r" + suche +
                                          "\r\rRückgabewert z1 (Len z1=" + IntToStr(static_cast<int>(z1.size())) +
                                          "):\r>" + z1 + "<\r\rErgebnis oNeu: " + (z1.empty() ? "-1" : "0")));
      return z1;
    };

    if (Modus == 1 && sperre) {
      // Written only while the lock column still holds the text that was tested.
      const String bedingung = Bedingung(FNamen, Daten);
      const String spalte = Bezeichner(sperre->Spalte);
      bool aktualisiert = false;
      String getestet;
      for (int versuch = 0; versuch < kVersuche; ++versuch) {
        bool da = vorgelesen ? vorDa : sperre->Da;
        String text = vorgelesen ? vorText : sperre->Text;
        if (versuch > 0 || !(sperre->Gelesen || vorgelesen)) SperreLesen(tabelle, bedingung, spalte, da, text);
        // An update that changed nothing while the lock stayed: the row holds the record already.
        if (aktualisiert && da && text == getestet) return 1;
        if (da && !sperre->Frei(text)) {
          Log(100, clRed, f->StatusLog(), "\tDatensatz gesperrt => " + Tabelle + ": " + Feld(Daten, 1));
          return kDB_Gesperrt;
        }
        const String sql = da ? aenderung(bedingung + SperreUnveraendert(spalte, text)) : einfuegen(false);
        const int geaendert = Befehl(Tabelle, sql);
        if (geaendert < 0) return fehlschlag();
        if (geaendert > 0) return 1;
        aktualisiert = da;
        getestet = text;
      }
      return fehlschlag();
    }

    bool vorhanden = false;
    String bedingung;
    if (Modus == 1) {
      bedingung = Bedingung(FNamen, Daten);
      const String z1 = suchen(bedingung);
      if (IstFehler(z1)) return 0;
      vorhanden = !z1.empty();
    }
    const String sql = vorhanden ? aenderung(bedingung) : einfuegen(true);
    if (Modus == 101) {
      // A row whose unique key the record takes is left alone. A name-keyed table that lacks its
      // key (an older tenant) is asked for the name first.
      if (namensschluessel::Fehlt(Tabelle)) {
        const String z1 = suchen(Bedingung(FNamen, Daten));
        if (IstFehler(z1)) return 0;
        if (!z1.empty()) {
          Log(100, clRed, f->StatusLog(), "\tDatensatz bereits vorhanden => " + Tabelle + ": " + Feld(Daten, 1));
          return kDB_Vorhanden;
        }
      }
      const int eingefuegt = Befehl(Tabelle, sql);
      if (eingefuegt < 0) return fehlschlag();
      if (eingefuegt == 0) {
        Log(100, clRed, f->StatusLog(), "\tDatensatz bereits vorhanden => " + Tabelle + ": " + Feld(Daten, 1));
        return kDB_Vorhanden;
      }
      return 1;
    }
    if (Befehl(Tabelle, sql) < 0) return fehlschlag();
    return 1;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const dbx::EServerError& e) {
    if (ImGemeinsamen() && e.ErrorCode == konflikt::kKonflikt) throw;
    NachTransaktionMelden([Tabelle] { Fehlerbericht(Tabelle); });
    return 0;
  } catch (...) {
    NachTransaktionMelden([Tabelle] { Fehlerbericht(Tabelle); });
    return 0;
  }
}

}  // namespace

void DB_SetVorDemCommit(std::function<void()> f) { VorDemCommit() = std::move(f); }

int DB_RecordFunktion(int Modus, int Leise, const String& Tabelle, const String& FNamen, const String& Daten,
                      TRichEdit* LogZiel) {
  return RecordFunktion(Modus, Leise, Tabelle, FNamen, Daten, LogZiel, nullptr);
}

int DB_RecordFunktion(int Modus, int Leise, const String& Tabelle, const String& FNamen, const String& Daten,
                      TRichEdit* LogZiel, const DB_Sperre& Sperre) {
  return RecordFunktion(Modus, Leise, Tabelle, FNamen, Daten, LogZiel, &Sperre);
}

int DB_RecordFunktion(int Modus, int Leise, const String& Tabelle, const String& FNamen, const String& Daten,
                      TRichEdit* LogZiel, const DB_Sperre* Sperre, const std::vector<String>& Dazu,
                      std::vector<char>* DazuOk) {
  if (DazuOk) DazuOk->assign(Dazu.size(), 0);
  if (Dazu.empty() || ImGemeinsamen()) return RecordFunktion(Modus, Leise, Tabelle, FNamen, Daten, LogZiel, Sperre);
  if (!DB_ConnectPruefen(0)) return 0;
  const DB_Hauptabfrage abfrage;
  TSQLQuery* q = abfrage.get();
  auto befehl = [q](const char* sql) {
    q->Close();
    q->SQL->Clear();
    q->SQL->Text = sql;
    q->ExecSQL(true);
  };
  // One whole try: the write and its statements between START TRANSACTION and COMMIT; an exception
  // leaves it with the transaction rolled back.
  auto versuch = [&]() -> int {
    std::vector<char> ok(Dazu.size(), 0);
    befehl("START TRANSACTION");
    ImGemeinsamen() = true;
    try {
      int r = RecordFunktion(Modus, Leise, Tabelle, FNamen, Daten, LogZiel, Sperre);
      if (r == 1) {
        for (size_t i = 0; i < Dazu.size(); ++i) {
          try {
            q->Close();
            q->SQL->Clear();
            q->SQL->Text = Dazu[i];
            q->ExecSQL(true);
            ok[i] = 1;
          } catch (const dbx::EServerError& e) {
            // Undone alone; the caller tells what it was for (a journal row is then written the
            // usual way, which reports its own failure).
            if (e.ErrorCode == konflikt::kKonflikt) throw;
          }
        }
      }
      ImGemeinsamen() = false;
      if (r == 1 && VorDemCommit()) VorDemCommit()();
      befehl(r == 1 ? "COMMIT" : "ROLLBACK");
      AufgeschobeneZeigen();
      if (r == 1 && DazuOk) *DazuOk = ok;
      return r;
    } catch (...) {
      ImGemeinsamen() = false;
      try {
        befehl("ROLLBACK");
      } catch (const std::exception&) {
        // A lost connection or a conflict ends the transaction on the server; nothing was committed.
      }
      AufgeschobeneZeigen();
      throw;
    }
  };
  try {
    return konflikt::EinmalWiederholt(versuch);
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (...) {
    Fehlerbericht(Tabelle);
    return 0;
  }
}

DB_SpaltenMerken::DB_SpaltenMerken() {
  ProgramWindow* f = Program();
  if (!f) return;
  vorher_ = f->oSpaltenCache;
  if (vorher_) return;
  f->zLetzteTabelle.clear();
  f->zLetzteFelder.clear();
  f->oSpaltenCache = true;
}

DB_SpaltenMerken::~DB_SpaltenMerken() {
  ProgramWindow* f = Program();
  if (!f || vorher_) return;
  f->oSpaltenCache = false;
  f->zLetzteTabelle.clear();
  f->zLetzteFelder.clear();
}
