#include "app/templates/vorlageimport.h"

#include <mysql.h>
#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <exception>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/reports/pipefelder.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"

namespace vorlage {

namespace {

// Names looked up by one statement.
constexpr size_t kBlock = 500;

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

bool HatSchutz(const std::vector<String>& Spalten) {
  return std::any_of(Spalten.begin(), Spalten.end(), [](const String& s) { return SameText(s, "SCHUTZ"); });
}

}  // namespace

struct Anweisungen::Daten {
  MYSQL* Verbindung = nullptr;
  std::map<String, MYSQL_STMT*> Liste;
  void Schliessen() {
    for (auto& [sql, st] : Liste) mysql_stmt_close(st);
    Liste.clear();
  }
};

Anweisungen::Anweisungen() : d(std::make_unique<Daten>()) {}
Anweisungen::~Anweisungen() { d->Schliessen(); }

int Anweisungen::Ausfuehren(const String& sql, const TParamValues& Werte) {
  ProgramWindow* f = Program();
  MYSQL* m = f && f->frm1_sqlConnect1 ? f->frm1_sqlConnect1->Handle() : nullptr;
  if (!m) throw Exception("keine Datenbankverbindung");
  // Statements of an earlier connection are of no use on this one.
  if (m != d->Verbindung) {
    d->Schliessen();
    d->Verbindung = m;
  }
  MYSQL_STMT*& st = d->Liste[sql];
  auto fehler = [&](MYSQL_STMT* s) {
    const String text = String(mysql_stmt_error(s)) + " (" + IntToStr(static_cast<int>(mysql_stmt_errno(s))) + ")";
    // A statement that failed on preparing, or on a link that is gone, is not kept.
    d->Schliessen();
    throw Exception(text);
  };
  if (!st) {
    st = mysql_stmt_init(m);
    if (!st) throw Exception("zu wenig Speicher");
    if (mysql_stmt_prepare(st, sql.data(), sql.size()) != 0) fehler(st);
  }
  if (mysql_stmt_param_count(st) != Werte.size()) throw Exception("Anzahl der Werte passt nicht zur Anweisung");
  std::vector<MYSQL_BIND> b(Werte.size());
  std::vector<unsigned long> laengen(Werte.size());
  for (size_t i = 0; i < Werte.size(); ++i) {
    std::memset(&b[i], 0, sizeof(MYSQL_BIND));
    const TParamValue& w = Werte[i];
    if (w.kind == TParamValue::Int) {
      b[i].buffer_type = MYSQL_TYPE_LONGLONG;
      b[i].buffer = const_cast<long long*>(&w.i);
    } else if (w.kind == TParamValue::Str) {
      b[i].buffer_type = MYSQL_TYPE_STRING;
      b[i].buffer = const_cast<char*>(w.s.data());
      b[i].buffer_length = laengen[i] = w.s.size();
      b[i].length = &laengen[i];
    } else {
      b[i].buffer_type = MYSQL_TYPE_NULL;
    }
  }
  if ((!b.empty() && mysql_stmt_bind_param(st, b.data()) != 0) || mysql_stmt_execute(st) != 0) {
    const unsigned code = mysql_stmt_errno(st);
    if (dbx::IsLinkLost(static_cast<int>(code))) fehler(st);
    const String text = String(mysql_stmt_error(st)) + " (" + IntToStr(static_cast<int>(code)) + ")";
    throw Exception(text);
  }
  // An UPDATE that finds its row but writes the values it holds already changes no row; the
  // server's note "Rows matched: n" tells that it was found all the same.
  if (const char* info = mysql_info(m)) {
    const char* p = std::strstr(info, "matched:");
    if (p) return std::atoi(p + 8);
  }
  const my_ulonglong n = mysql_stmt_affected_rows(st);
  return n == static_cast<my_ulonglong>(-1) ? 0 : static_cast<int>(n);
}

String Speicherform(const String& Wert) {
  String s = Wert;
  std::replace(s.begin(), s.end(), '\\', static_cast<char>(166));
  return s;
}

bool Spaltennamen(const String& Tabelle, std::vector<String>& Spalten, String& Fehler) {
  Spalten.clear();
  const String r = DB_TabelleLesen(42, 0, "SELECT * FROM " + QuoteIdentifier(Tabelle) + " LIMIT 0", "|", nullptr);
  if (r.empty() || r == "sql_error" || r == "db_fehler" || r == "sql_befehl?") {
    Fehler = r.empty() ? String("keine Spalten") : r;
    return false;
  }
  const std::vector<String> f = PipeFelder(r);
  for (size_t i = 1; i < f.size(); ++i) Spalten.push_back(Trim(f[i]));
  return !Spalten.empty();
}

namespace {

// A row of a look-up result: the looked-up text it matched, the key and the lock text.
void Eintragen(TSQLQuery* q, std::map<String, Bestand>& Ergebnis) {
  for (; !q->Eof; q->Next()) {
    const String n = q->Fields[0]->AsString;
    if (Ergebnis.count(n) && Ergebnis[n].Da) continue;
    Bestand b;
    b.Da = true;
    b.Id = StrToInt64Def(String(q->Fields[1]->AsString), 0);
    b.Schutz = Trim(String(q->Fields[2]->AsString));
    Ergebnis[n] = b;
  }
  q->Close();
}

long long HoechsteId(TSQLQuery* q, const String& Tabelle) {
  q->Close();
  q->Open("SELECT COALESCE(MAX(FELD_ID), 0) FROM " + QuoteIdentifier(Tabelle), {});
  const long long id = q->Eof ? 0 : StrToInt64Def(String(q->Fields[0]->AsString), 0);
  q->Close();
  return id;
}

// The locking look-up of a batch within a run whose names are in the temporary table: the rows
// inserted since the last look-up (every name of the run), then the batch's rows found before, by
// key and still under their names; a name whose row is not found so leaves the result. Raises on
// a failure (a reconnect took the temporary table with it).
void GesperrtNachSchluessel(TSQLQuery* q, const String& Tabelle, const std::vector<String>& alle,
                            std::map<String, Bestand>& Ergebnis, Suchlauf& Lauf) {
  const String tabelle = QuoteIdentifier(Tabelle);
  q->Close();
  q->Open("SELECT t.n, g.FELD_ID, g.`SCHUTZ` FROM " + tabelle +
              " g JOIN `vorlage_namen` t ON g.`01_Name` = t.n WHERE g.FELD_ID > ? ORDER BY g.FELD_ID FOR UPDATE",
          {Lauf.BisId});
  std::map<String, Bestand> neu;
  Eintragen(q, neu);
  for (const auto& [n, b] : neu)
    if (!Ergebnis.count(n) || !Ergebnis[n].Da) Ergebnis[n] = b;
  // The batch's names found below the mark: their rows locked by key.
  std::vector<std::pair<String, long long>> bekannt;
  for (const String& n : alle) {
    const auto e = Ergebnis.find(n);
    if (e != Ergebnis.end() && e->second.Da && e->second.Id > 0 && e->second.Id <= Lauf.BisId)
      bekannt.emplace_back(n, e->second.Id);
  }
  for (size_t a = 0; a < bekannt.size(); a += kBlock) {
    const size_t e = std::min(bekannt.size(), a + kBlock);
    String sql = "SELECT v.n, g.FELD_ID, g.`SCHUTZ` FROM (";
    TParamValues werte;
    for (size_t i = a; i < e; ++i) {
      sql += i == a ? "SELECT ? AS n, ? AS id" : " UNION ALL SELECT ?, ?";
      werte.emplace_back(bekannt[i].first);
      werte.emplace_back(bekannt[i].second);
    }
    sql += ") v JOIN " + tabelle + " g ON g.FELD_ID = v.id AND g.`01_Name` = v.n FOR UPDATE";
    q->Close();
    q->Open(sql, werte);
    std::map<String, Bestand> gefunden;
    Eintragen(q, gefunden);
    for (size_t i = a; i < e; ++i) {
      const auto g = gefunden.find(bekannt[i].first);
      if (g == gefunden.end())
        Ergebnis.erase(bekannt[i].first);
      else
        Ergebnis[bekannt[i].first] = g->second;
    }
  }
  // Nobody inserts above the rows locked now until the batch ends: the next batch starts there.
  Lauf.BisId = std::max(Lauf.BisId, HoechsteId(q, Tabelle));
}

// The names in a temporary table of the name column's character set and collation, indexed, and
// one join: the server reads the device table once and compares each name as it compares
// `01_Name`. False when the temporary table cannot be made (the caller looks up in blocks).
bool UeberTabelle(TSQLQuery* q, const String& Tabelle, const std::vector<String>& alle,
                  std::map<String, Bestand>& Ergebnis, Suchlauf* Lauf) {
  q->Close();
  q->Open(
      "SELECT c.CHARACTER_SET_NAME, c.COLLATION_NAME, s.MAXLEN FROM information_schema.COLUMNS c JOIN "
      "information_schema.CHARACTER_SETS s ON s.CHARACTER_SET_NAME = c.CHARACTER_SET_NAME WHERE c.TABLE_SCHEMA = "
      "DATABASE() AND c.TABLE_NAME = ? AND c.COLUMN_NAME = '01_Name'",
      {Tabelle});
  const String zeichen = q->Eof ? String() : String(q->Fields[0]->AsString);
  const String sortierung = q->Eof ? String() : String(q->Fields[1]->AsString);
  const long long zeichenBytes = q->Eof ? 4 : std::max<long long>(1, StrToInt64Def(String(q->Fields[2]->AsString), 4));
  q->Close();
  if (!IsPlainIdentifier(zeichen) || !IsPlainIdentifier(sortierung)) return false;
  const String art = " CHARACTER SET " + zeichen + " COLLATE " + sortierung + " NOT NULL";
  auto fuellen = [&] {
    for (size_t a = 0; a < alle.size(); a += 2 * kBlock) {
      const size_t e = std::min(alle.size(), a + 2 * kBlock);
      String sql = "INSERT INTO `vorlage_namen` (n) VALUES ";
      TParamValues werte;
      for (size_t i = a; i < e; ++i) {
        sql += i == a ? "(?)" : ", (?)";
        werte.emplace_back(alle[i]);
      }
      q->ExecSQL(sql, werte);
    }
  };
  // The longest name in characters: names of the usual lengths go into a table in memory with a
  // hash key (a probe per device row of the table costs least there); its size limit is raised
  // for this table alone. Failing that, an indexed table on disk.
  size_t laenge = 1;
  for (const String& n : alle) laenge = std::max(laenge, n.size());
  bool gefuellt = false;
  if (laenge <= 1000) {
    try {
      const long long bytes =
          static_cast<long long>(alle.size()) * (static_cast<long long>(laenge) * zeichenBytes + 96) + (16LL << 20);
      q->ExecSQL("DROP TEMPORARY TABLE IF EXISTS `vorlage_namen`", {});
      q->ExecSQL("SET @vorlage_heap = @@SESSION.max_heap_table_size", {});
      q->ExecSQL(
          "SET SESSION max_heap_table_size = GREATEST(@@SESSION.max_heap_table_size, " + std::to_string(bytes) + ")",
          {});
      struct Zurueck {
        TSQLQuery* q;
        ~Zurueck() {
          try {
            q->ExecSQL("SET SESSION max_heap_table_size = @vorlage_heap", {});
          } catch (const std::exception&) {
            // Only this session's limit for tables made later.
          }
        }
      };
      {
        Zurueck zurueck{q};
        q->ExecSQL("CREATE TEMPORARY TABLE `vorlage_namen` (n VARCHAR(" + std::to_string(laenge) + ")" + art +
                       ", INDEX USING HASH (n)) ENGINE=MEMORY",
                   {});
      }
      fuellen();
      gefuellt = true;
    } catch (const std::exception&) {
      q->Close();
      gefuellt = false;
    }
  }
  if (!gefuellt) {
    try {
      q->ExecSQL("DROP TEMPORARY TABLE IF EXISTS `vorlage_namen`", {});
      q->ExecSQL("CREATE TEMPORARY TABLE `vorlage_namen` (n TEXT" + art + ", INDEX (n(191)))", {});
    } catch (const std::exception&) {
      return false;
    }
  }
  try {
    if (!gefuellt) fuellen();
    q->Close();
    // The highest key before the table is read: what is inserted from now on lies above it.
    if (Lauf) Lauf->BisId = HoechsteId(q, Tabelle);
    q->Open("SELECT t.n, g.FELD_ID, g.`SCHUTZ` FROM " + QuoteIdentifier(Tabelle) +
                " g JOIN `vorlage_namen` t ON g.`01_Name` = t.n ORDER BY g.FELD_ID",
            {});
    Eintragen(q, Ergebnis);
    if (Lauf)
      Lauf->Tabelle = true;
    else
      q->ExecSQL("DROP TEMPORARY TABLE IF EXISTS `vorlage_namen`", {});
  } catch (...) {
    q->Close();
    try {
      q->ExecSQL("DROP TEMPORARY TABLE IF EXISTS `vorlage_namen`", {});
    } catch (const std::exception&) {
      // The session's temporary table goes with the connection.
    }
    throw;
  }
  return true;
}

}  // namespace

void SuchlaufBeenden(Suchlauf& Lauf) {
  if (!Lauf.Tabelle) return;
  Lauf.Tabelle = false;
  TSQLQuery* q = Abfrage();
  if (!q) return;
  try {
    q->Close();
    q->ExecSQL("DROP TEMPORARY TABLE IF EXISTS `vorlage_namen`", {});
  } catch (const std::exception&) {
    // The session's temporary table goes with the connection.
  }
}

bool NamenSuchen(const String& Tabelle, const std::vector<String>& Namen, std::map<String, Bestand>& Ergebnis,
                 String& Fehler, bool Sperren, Suchlauf* Lauf) {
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
  std::sort(alle.begin(), alle.end());
  alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
  try {
    // Many names: one pass over the table. Few, or without a temporary table: blocks of names as a
    // derived table joined with the devices, each row naming the looked-up text it matched.
    if (!Sperren && alle.size() > kBlock && UeberTabelle(q, Tabelle, alle, Ergebnis, Lauf)) return true;
    if (Sperren && Lauf && Lauf->Tabelle) {
      try {
        GesperrtNachSchluessel(q, Tabelle, alle, Ergebnis, *Lauf);
        return true;
      } catch (const std::exception&) {
        // The temporary table went with a reconnect: the batch's names are read as without a run.
        q->Close();
        Lauf->Tabelle = false;
      }
    }
    for (size_t a = 0; a < alle.size(); a += kBlock) {
      const size_t e = std::min(alle.size(), a + kBlock);
      String sql = "SELECT v.n, g.FELD_ID, g.`SCHUTZ` FROM (";
      TParamValues werte;
      for (size_t i = a; i < e; ++i) {
        sql += i == a ? "SELECT ? AS n" : " UNION ALL SELECT ?";
        werte.emplace_back(alle[i]);
      }
      sql += ") v JOIN " + QuoteIdentifier(Tabelle) + " g ON g.`01_Name` = v.n ORDER BY g.FELD_ID" +
             (Sperren ? " FOR UPDATE" : "");
      q->Close();
      q->Open(sql, werte);
      Eintragen(q, Ergebnis);
    }
    return true;
  } catch (const std::exception& ex) {
    q->Close();
    Fehler = ex.what();
    Protokoll(Tabelle, Fehler);
    return false;
  }
}

Bestand Finden(const std::map<String, Bestand>& Ergebnis, const String& Name) {
  auto i = Ergebnis.find(Name);
  if (i != Ergebnis.end() && i->second.Da) return i->second;
  i = Ergebnis.find(Speicherform(Name));
  return i != Ergebnis.end() ? i->second : Bestand();
}

bool GeraeteEinfuegen(const String& Tabelle, const std::vector<String>& Spalten,
                      const std::vector<const std::vector<std::pair<int, String>>*>& Geraete, String& Fehler,
                      size_t Bytes) {
  TSQLQuery* q = Abfrage();
  if (!q || !DB_ConnectPruefen(0)) {
    Fehler = "keine Datenbankverbindung";
    return false;
  }
  try {
    // The columns any device gives, in table order; per device its last value of each.
    std::vector<char> genutzt(Spalten.size() + 1, 0);
    for (const auto* g : Geraete)
      for (const auto& [feld, wert] : *g) {
        if (feld < 1 || static_cast<size_t>(feld) > Spalten.size())
          throw Exception("Feld " + IntToStr(feld) + " ohne Spalte");
        genutzt[static_cast<size_t>(feld)] = 1;
      }
    String kopf = "INSERT INTO " + QuoteIdentifier(Tabelle) + " (";
    std::vector<size_t> felder;
    for (size_t f = 1; f <= Spalten.size(); ++f) {
      if (!genutzt[f]) continue;
      kopf += (felder.empty() ? "" : ", ") + QuoteIdentifier(Spalten[f - 1]);
      felder.push_back(f);
    }
    if (felder.empty()) return true;
    kopf += ") VALUES ";
    // A failed statement takes the earlier ones of the call back with it.
    q->ExecSQL("SAVEPOINT `vorlage_neu`", {});
    std::vector<const String*> zeile(Spalten.size() + 1);
    for (size_t a = 0; a < Geraete.size();) {
      String sql = kopf;
      TParamValues werte;
      size_t bytes = 0, n = 0;
      for (; a < Geraete.size() && (n == 0 || bytes < Bytes); ++a, ++n) {
        std::fill(zeile.begin(), zeile.end(), nullptr);
        for (const auto& [feld, wert] : *Geraete[a]) zeile[static_cast<size_t>(feld)] = &wert;
        sql += n ? ", (" : "(";
        for (size_t k = 0; k < felder.size(); ++k) {
          const String* w = zeile[felder[k]];
          sql += k ? (w ? ", ?" : ", DEFAULT") : (w ? "?" : "DEFAULT");
          if (w) werte.emplace_back(*w), bytes += w->size() + 8;
        }
        sql += ")";
      }
      if (q->ExecSQL(sql, werte) != static_cast<int>(n)) throw Exception("nicht jedes Gerät eingetragen");
    }
    return true;
  } catch (const std::exception& ex) {
    // Not logged: the caller writes each device alone then, and those writes log their failures.
    q->Close();
    Fehler = ex.what();
    try {
      q->ExecSQL("ROLLBACK TO SAVEPOINT `vorlage_neu`", {});
    } catch (const std::exception&) {
      // No savepoint (it failed itself) or the link is gone: nothing of the call was written.
    }
    return false;
  }
}

Schreiben GeraetSchreiben(const String& Tabelle, const std::vector<String>& Spalten, const Bestand& b,
                          const String& Name, const std::vector<std::pair<int, String>>& Werte, String& Schutz,
                          String& Fehler, Anweisungen* Vorbereitet, long long* NeueId) {
  TSQLQuery* q = Abfrage();
  if (!q || !DB_ConnectPruefen(0)) {
    Fehler = "keine Datenbankverbindung";
    return Schreiben::Fehler;
  }
  const String tabelle = QuoteIdentifier(Tabelle);
  const bool schutzSpalte = HatSchutz(Spalten);
  auto ausfuehren = [&](const String& sql, const TParamValues& werte) {
    return Vorbereitet ? Vorbereitet->Ausfuehren(sql, werte) : q->ExecSQL(sql, werte);
  };
  try {
    TParamValues werte;
    String sql;
    if (!b.Da) {
      String namen, fragen;
      for (const auto& [feld, wert] : Werte) {
        if (feld < 1 || static_cast<size_t>(feld) > Spalten.size())
          throw Exception("Feld " + IntToStr(feld) + " ohne Spalte");
        namen += (namen.empty() ? "" : ", ") + QuoteIdentifier(Spalten[static_cast<size_t>(feld - 1)]);
        fragen += fragen.empty() ? "?" : ", ?";
        werte.emplace_back(wert);
      }
      sql = "INSERT INTO " + tabelle + " (" + namen + ") VALUES (" + fragen + ")";
      ausfuehren(sql, werte);
      if (NeueId) {
        q->Close();
        q->Open("SELECT LAST_INSERT_ID()", {});
        *NeueId = q->Eof ? 0 : StrToInt64Def(String(q->Fields[0]->AsString), 0);
        q->Close();
      }
      return Schreiben::Neu;
    }
    String setzen;
    for (const auto& [feld, wert] : Werte) {
      if (feld < 1 || static_cast<size_t>(feld) > Spalten.size())
        throw Exception("Feld " + IntToStr(feld) + " ohne Spalte");
      setzen += (setzen.empty() ? "" : ", ") + QuoteIdentifier(Spalten[static_cast<size_t>(feld - 1)]) + " = ?";
      werte.emplace_back(wert);
    }
    String wo;
    TParamValues schluessel;
    if (b.Id > 0) {
      wo = "FELD_ID = ?";
      schluessel.emplace_back(b.Id);
    } else {
      wo = "`01_Name` = ?";
      schluessel.emplace_back(Name);
    }
    const String bedingung = wo + (schutzSpalte ? " AND TRIM(COALESCE(`SCHUTZ`, '')) = ''" : "");
    if (!setzen.empty()) {
      for (const TParamValue& s : schluessel) werte.push_back(s);
      sql = "UPDATE " + tabelle + " SET " + setzen + " WHERE " + bedingung + " LIMIT 1";
      if (ausfuehren(sql, werte) > 0) return Schreiben::Geaendert;
    }
    // Nothing changed: the device is locked, gone, or held these values already.
    if (!schutzSpalte) return Schreiben::Geaendert;
    q->Close();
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
