// Reading query results into the program's text forms, and statements without result rows.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/datenbank/datenbankintern.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "platform/dbx/db.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

using namespace dbintern;

namespace {

// Whether a call holds the main query now (DB_Hauptabfrage).
bool g_hauptabfrageGehalten = false;

}  // namespace

DB_Hauptabfrage::DB_Hauptabfrage() {
  ProgramWindow* f = Program();
  TSQLQuery* haupt = f ? f->frm1_sqlQuery1 : nullptr;
  if (!g_hauptabfrageGehalten || !haupt) {
    q_ = haupt;
    haelt_ = haupt != nullptr;
    if (haelt_) g_hauptabfrageGehalten = true;
    return;
  }
  eigen_ = std::make_unique<TSQLQuery>();
  eigen_->SQLConnection = haupt->SQLConnection;
  q_ = eigen_.get();
}

DB_Hauptabfrage::~DB_Hauptabfrage() {
  if (haelt_) g_hauptabfrageGehalten = false;
}

namespace {

constexpr char kBackslashErsatz = static_cast<char>(166);

// Removes leading and trailing characters 0 to 32 in place.
void TrimInPlace(String& s) {
  size_t e = s.size();
  while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  size_t b = 0;
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  if (e < s.size()) s.erase(e);
  if (b > 0) s.erase(0, b);
}

// Character 166 back to "\" (writers store "\" as 166), then trim.
void Ausgabe166(String& s) {
  // The character is rare: memchr skips the long stretches without it (a rack layout is 100 KB).
  char* const ende = s.data() + s.size();
  for (char* p = s.data(); (p = static_cast<char*>(std::memchr(p, kBackslashErsatz, ende - p))); ++p) *p = '\\';
  TrimInPlace(s);
}

void UsvErsatz(String& s) {
  static const String alt = "USV_Notstrom";
  for (size_t p = s.find(alt); p != String::npos; p = s.find(alt, p + alt.size())) s[p + 3] = '-';
}

// Appends every column from `erste` on, each followed by `trenn`. The row's length is summed first,
// so `out` grows once and each value is copied straight from the record (a rack layout is 100 KB).
void HaengeZeileAn(String& out, TSQLQuery* q, int erste, int n, const String& trenn) {
  size_t mehr = 0;
  for (int i = erste; i < n; ++i) mehr += q->Fields[i]->AsView().size() + trenn.size();
  if (out.capacity() < out.size() + mehr) out.reserve(std::max(out.size() + mehr, 2 * out.capacity()));
  for (int i = erste; i < n; ++i) {
    out += q->Fields[i]->AsView();
    out += trenn;
  }
}

String RowRecord(TSQLQuery* q, int erste, int n) { return DB_Zeilensatz(q, erste, n); }

// Removes one trailing separator when it is not "|".
void OhneLetztenTrenner(String& s, const String& trenn) {
  if (trenn != "|" && !trenn.empty() && s.size() >= trenn.size() &&
      s.compare(s.size() - trenn.size(), trenn.size(), trenn) == 0)
    s.erase(s.size() - trenn.size());
}

struct Fortschritt {
  int zaehler = 0;
  void Start(int anzahl) { BalkenAnzeige(0, anzahl, 5, "Tabelle wird gelesen"); }
  void Zeile(int nr) {
    if (++zaehler == Program()->iBalkenSchritt) {
      zaehler = 0;
      BalkenAnzeige(1, nr, 0, "");
    }
  }
};

template <class T>
T* Ziel(TObject* o) {
  T* t = dynamic_cast<T*>(o);
  if (!t) throw EDatabaseError("Ziel passt nicht zur Funktion");
  return t;
}

String Spaltenbeschreibung(int Modus, TSQLQuery* q, int nZeilen, int nSpalten, TObject* o) {
  TListBox* lb = nullptr;
  if (o) lb = Ziel<TListBox>(o);
  String namen = "|", typen = "|", groessen = "|", nummern = "|", indizes = "|", indexFelder = "|", sizes = "|",
         nulls = "|", nullen;
  auto flag = [](bool b) { return String(b ? "-1" : "0"); };
  q->First();
  for (int i = 0; i < nSpalten; ++i) {
    TField* fld = q->Fields[i];
    namen += fld->FieldName + "|";
    typen += (Modus == 11 ? DB_FeldTypname(fld->DataType) : String()) + "|";
    groessen += IntToStr(fld->DataSize) + "|";
    nummern += IntToStr(fld->FieldNo) + "|";
    indizes += IntToStr(fld->Index) + "|";
    indexFelder += flag(fld->IsIndexField) + "|";
    sizes += IntToStr(fld->Size) + "|";
    nulls += flag(fld->IsNull) + "|";
    nullen += "0|";
  }
  if (lb) {
    TStrings* it = lb->Items;
    it->Clear();
    for (const String& s : {namen, typen, groessen, nummern, indizes, IntToStr(nSpalten), indexFelder, sizes, nulls,
                            IntToStr(nZeilen), IntToStr(nSpalten), nullen})
      it->Add(s);
    return "Felddaten_OK";
  }
  return "°" + namen + "°" + typen + "°" + groessen + "°" + nummern + "°" + indizes + "°" + IntToStr(nSpalten) + "°";
}

// Inside a catch block of a read that has no short cause (Ursache): the server's own message or
// the refusal's text as " (...)", so that the status log tells what went wrong.
String Servermeldung() {
  try {
    throw;
  } catch (const std::exception& e) {
    const String text = e.what();
    return text.empty() ? String() : " (" + text + ")";
  } catch (...) {
    return String();
  }
}

// Inside a catch block of a read: the query closed, the bar hidden, the failure logged and shown
// (unless oCatchError).
void Fehlschlag(TSQLQuery* q, TRichEdit* status, const String& SQL, bool balken) {
  const String ursache = Ursache();
  FehlerMerken();
  try {
    q->Close();
  } catch (...) {
  }
  if (balken) BalkenAnzeige(2, 0, 0, "");
  Log(100, clRed, status, "\tSQL Fehler => " + Zeigbar(SQL) + (ursache.empty() ? Servermeldung() : ursache));
  DB_LesefehlerMelden(Zeigbar(SQL));
}

// Whether a statement only reads: its first word (after blanks, opening brackets and comments) is
// one of the reading statements. A read never writes: anything else is refused before it is sent.
// Every statement of DB_TabelleLesen comes here: those the programs build, the editor's own among
// them; DB_ZeilenLesen's, built in code only, do not. The statements a user types into the
// database editor (records page, SQL search, export page) do not either: they pass the editor's
// own, stricter text check (NurLesenGrund, app/dbeditor/nurlesen/nurlesenpruefung.h) and run in its
// read-only transaction (NurLesendLesen), never through this read.
bool NurLesend(const String& SQL) {
  size_t i = 0;
  const size_t n = SQL.size();
  while (i < n) {
    const char c = SQL[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '(') {
      ++i;
    } else if (SQL.compare(i, 2, "/*") == 0) {
      const size_t e = SQL.find("*/", i + 2);
      i = e == String::npos ? n : e + 2;
    } else if (c == '#' || SQL.compare(i, 3, "-- ") == 0) {
      const size_t e = SQL.find('\n', i);
      i = e == String::npos ? n : e + 1;
    } else {
      break;
    }
  }
  size_t j = i;
  while (j < n && std::isalpha(static_cast<unsigned char>(SQL[j]))) ++j;
  const String wort = UpperCase(SQL.substr(i, j - i));
  for (const char* w : {"SELECT", "SHOW", "DESCRIBE", "DESC", "EXPLAIN", "WITH", "VALUES", "TABLE"})
    if (wort == w) return true;
  return false;
}

// The body of both forms of DB_TabelleLesen: `Werte` null runs SQL as text, otherwise as a prepared
// statement with these values bound to its "?" placeholders.
String TabelleLesen(int Modus, int Leise, const String& SQL, const TParamValues* Werte, const String& Trenn,
                    TObject* Ziel_) {
  ProgramWindow* f = Program();
  if (!DB_ConnectPruefen(0)) return "db_fehler";
  if (SQL.empty()) return "sql_befehl?";
  const DB_Hauptabfrage abfrage;
  TSQLQuery* q = abfrage.get();
  TRichEdit* status = f->StatusLog();
  bool balken = false;
  try {
    String trenn = Trenn.empty() ? f->zImportTrenn : Trenn;
    if (trenn == "TAB") trenn = "\t";
    const bool trace = Tracing();

    q->Close();
    q->SQL->Clear();
    if (!NurLesend(SQL)) throw EDatabaseError("Nur lesende Anweisungen");
    if (Werte) {
      q->Open(SQL, *Werte);
    } else {
      q->SQL->Text = SQL;
      q->Open();
    }
    const int nZeilen = q->RecordCount;
    const int nSpalten = q->FieldCount;
    f->iBalkenSchritt = 1;
    if (nZeilen > 0) f->iBalkenSchritt = nZeilen / 10;
    const String summe = "|" + IntToStr(nZeilen) + "|" + IntToStr(nSpalten) + "||";
    Fortschritt fortschritt;
    auto summenEnde = [&]() {
      q->Close();
      BalkenAnzeige(2, 0, 0, "");
      return summe;
    };
    // Trace lines of the text modes go to the target when it is a rich edit.
    TRichEdit* traceZiel = nullptr;
    auto textZiel = [&]() {
      if (Ziel_) traceZiel = Ziel<TRichEdit>(Ziel_);
    };

    switch (Modus) {
      case 2:
      case 22: {
        TStringGrid* g = Ziel<TStringGrid>(Ziel_);
        const int erste = Modus == 22 ? 1 : 0;
        g->ColCount = nSpalten + 1;
        if (nZeilen == 0) {
          g->RowCount = 2;
          g->Cells[0][1] = "";
        } else {
          g->RowCount = nZeilen + 1;
        }
        if (trace) {
          Log(0, clMaroon, status, "SQL-Befehl  \t" + Zeigbar(SQL));
          Log(0, clMaroon, status, "SQL-Rückgabe\tSpalten/Zeilen = " + IntToStr(nSpalten) + "/" + IntToStr(nZeilen));
        }
        balken = true;
        fortschritt.Start(nZeilen);
        int r = 0;
        for (q->First(); !q->Eof; q->Next(), ++r) {
          g->Cells[0][r + 1] = RowRecord(q, erste, nSpalten);
          fortschritt.Zeile(r + 1);
        }
        return summenEnde();
      }
      case 3: {
        TStringGrid* g = Ziel<TStringGrid>(Ziel_);
        String namen = "|";
        for (int i = 0; i < nSpalten; ++i) {
          const String n = q->Fields[i]->FieldName;
          g->Cells[i + 1][0] = n;
          namen += n + "|";
        }
        g->Cells[0][0] = namen;
        if (f->oDebug)
          DatenMelden(Datenmeldung::Hinweis("Anzahl Fields iAnzF: " + IntToStr(nSpalten) + "\r\rNamen: " + namen));
        return summenEnde();
      }
      case 6:
      case 66:
      case 67: {
        TStrings* liste = Ziel<TStrings>(Ziel_);
        const int erste = Modus == 6 ? 0 : 1;
        balken = true;
        fortschritt.Start(nZeilen);
        int r = 0;
        liste->BeginUpdate();
        for (q->First(); !q->Eof; q->Next(), ++r) {
          String s = RowRecord(q, erste, nSpalten);
          if (Modus == 67) s = DateiPipe(1, 1, s, "!!");
          liste->Add(s);
          fortschritt.Zeile(r + 1);
        }
        liste->EndUpdate();
        return summenEnde();
      }
      case 5:
      case 55:
      case 56:
      case 57: {
        textZiel();
        if (trace) Log(100, clRed, traceZiel, "\tSQL-Befehl: " + Zeigbar(SQL));
        const int erste = (Modus == 55 || Modus == 56) ? 1 : 0;
        const bool next = Modus == 56 || Modus == 57;
        String text;
        for (q->First(); !q->Eof; q->Next()) {
          text += trenn;
          HaengeZeileAn(text, q, erste, nSpalten, trenn);
          if (next) text += "NEXT_DATA:";
        }
        if (trace) Log(0, clMaroon, traceZiel, "\tFielddata: " + text);
        Ausgabe166(text);
        if (next) text = IntToStr(nZeilen) + text;
        return text;
      }
      case 4: {
        textZiel();
        if (Leise != 1) Log(100, clRed, traceZiel, "\tSQL-Befehl: " + Zeigbar(SQL));
        String text = trenn == "|" ? "|" : "";
        q->First();
        if (!q->Eof) HaengeZeileAn(text, q, 0, nSpalten, trenn);
        OhneLetztenTrenner(text, trenn);
        if (trace) Log(0, clMaroon, traceZiel, "\tFielddata: " + text);
        Ausgabe166(text);
        return text;
      }
      case 40:
      case 42: {
        textZiel();
        if (trace) Log(100, clRed, traceZiel, "\tSQL-Befehl: " + Zeigbar(SQL));
        String text = trenn == "|" ? "|" : "";
        for (int i = Modus == 42 ? 1 : 0; i < nSpalten; ++i) text += q->Fields[i]->FieldName + trenn;
        OhneLetztenTrenner(text, trenn);
        if (trace) Log(0, clMaroon, traceZiel, "\tFielddata: " + text);
        Ausgabe166(text);
        return text;
      }
      case 1: {
        TRichEdit* ziel = Ziel<TRichEdit>(Ziel_);
        if (trace) {
          Log(101, clGreen, ziel, "\tSQL-Befehl:");
          Log(1, clGreen, ziel, "\t \t \t" + Zeigbar(SQL));
          Log(0, clRed, ziel, "\tRecord Anzahl: " + IntToStr(nZeilen));
          Log(0, clRed, ziel, "\tField Anzahl: " + IntToStr(nSpalten));
        }
        const String prefix = Leise == 1 ? "" : "\t";
        const String gezeigt = trenn == "|" ? "" : trenn;
        String namen = trenn == "|" ? "|" : "";
        for (int i = 0; i < nSpalten; ++i) namen += q->Fields[i]->FieldName + trenn;
        OhneLetztenTrenner(namen, trenn);
        if (trace) Log(0, clRed, ziel, prefix + "Fields " + gezeigt + namen);
        balken = true;
        fortschritt.Start(nZeilen);
        int i = 0;
        for (q->First(); !q->Eof; q->Next(), ++i) {
          String zeile = trenn == "|" ? "|" : "";
          HaengeZeileAn(zeile, q, 0, nSpalten, trenn);
          OhneLetztenTrenner(zeile, trenn);
          std::replace(zeile.begin(), zeile.end(), '\r', static_cast<char>(143));
          TrimInPlace(zeile);
          std::replace(zeile.begin(), zeile.end(), '\n', static_cast<char>(144));
          TrimInPlace(zeile);
          if (trace) Log(0, clMaroon, ziel, prefix + "Index " + IntToStr(i) + gezeigt + zeile);
          fortschritt.Zeile(i + 1);
        }
        return summenEnde();
      }
      case 10:
      case 11: return Spaltenbeschreibung(Modus, q, nZeilen, nSpalten, Ziel_);
      default: return summenEnde();
    }
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (...) {
    Fehlschlag(q, status, SQL, balken);
    return "sql_error";
  }
}

}  // namespace

String DB_Zeilensatz(TSQLQuery* q, int erste, int n, bool Usv) {
  String s;
  s.reserve(static_cast<size_t>(n) * 16 + 1);
  s += '|';
  HaengeZeileAn(s, q, erste, n, "|");
  Ausgabe166(s);
  if (Usv) UsvErsatz(s);
  return s;
}

void DB_LesefehlerMelden(const String& Gezeigt) {
  if (!Program()->oCatchError)
    DatenMelden(Datenmeldung::Warnung("Form1 -> SQL Fehler!\r\rSQL: " + Gezeigt, "FunktionDatenbank::DB_TabelleLesen"));
}

void DB_Spaltenbeschreibung(TSQLQuery* q, TListBox* Felder) {
  TStrings* it = Felder->Items;
  it->BeginUpdate();
  Spaltenbeschreibung(11, q, q->RecordCount, q->FieldCount, Felder);
  it->EndUpdate();
}

// The platform's type names, but a boolean field is "Bool" in the editor's lists.
String DB_FeldTypname(TFieldType t) { return t == ftBoolean ? String("Bool") : FieldTypeName(t); }

String DB_TabelleLesen(int Modus, int Leise, const String& SQL, const String& Trenn, TObject* Ziel) {
  return TabelleLesen(Modus, Leise, SQL, nullptr, Trenn, Ziel);
}

String DB_TabelleLesen(int Modus, int Leise, const String& SQL, const TParamValues& Werte, const String& Trenn,
                       TObject* Ziel) {
  return TabelleLesen(Modus, Leise, SQL, &Werte, Trenn, Ziel);
}

bool DB_ZeilenLesen(const String& SQL, const TParamValues& Werte, TRichEdit* LogZiel,
                    const std::function<void(std::span<const std::string_view>)>& Zeile) {
  ProgramWindow* f = Program();
  if (!DB_ConnectPruefen(0) || SQL.empty()) return false;
  const DB_Hauptabfrage abfrage;
  TSQLQuery* q = abfrage.get();
  try {
    if (Tracing()) Log(100, clRed, LogZiel, "\tSQL-Befehl: " + Zeigbar(SQL));
    q->Close();
    q->SQL->Clear();
    // Without values the text protocol: its rows stay in the client library's buffer, uncopied.
    if (Werte.empty()) {
      q->SQL->Text = SQL;
      q->Open();
    } else {
      q->Open(SQL, Werte);
    }
    const int n = q->FieldCount;
    std::vector<TField*> felder;
    for (int i = 0; i < n; ++i) felder.push_back(q->Fields[i]);
    std::vector<std::string_view> spalten(static_cast<size_t>(n));
    for (q->First(); !q->Eof; q->Next()) {
      for (int i = 0; i < n; ++i) spalten[static_cast<size_t>(i)] = felder[static_cast<size_t>(i)]->AsView();
      Zeile(spalten);
    }
    q->Close();
    return true;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (...) {
    Fehlschlag(q, f->StatusLog(), SQL, false);
    return false;
  }
}

namespace {

// The server's deadlock error: InnoDB rolled back the transaction that held the statement.
constexpr int kDeadlock = 1213;

// Whether the connection has a transaction open (the server's session flag).
bool InTransaktion(TSQLQuery* q) {
  q->Open("SELECT @@in_transaction", {});
  const bool offen = !q->Eof && q->Fields[0]->AsString() == "1";
  q->Close();
  return offen;
}

// Runs the statement; a deadlock of a statement that was its own transaction (autocommit) is run
// once more, since the server undid it whole. Inside an open transaction the caller decides.
int Ausfuehren1(TSQLQuery* q, const String& SQL, const TParamValues* Werte) {
  try {
    return Werte ? q->ExecSQL(SQL, *Werte) : q->ExecSQL(true);
  } catch (const dbx::EServerError& e) {
    if (e.ErrorCode != kDeadlock || InTransaktion(q)) throw;
  }
  q->Close();
  q->SQL->Clear();
  if (Werte) return q->ExecSQL(SQL, *Werte);
  q->SQL->Text = SQL;
  return q->ExecSQL(true);
}

// One statement on the main query (with `Werte` bound to its "?" placeholders): the rows it changed,
// -1 on failure (reported; the trace and the failure show the statement, never bound values).
int Ausfuehren(const String& Name, const String& SQL, TRichEdit* LogZiel, const TParamValues* Werte = nullptr) {
  ProgramWindow* f = Program();
  try {
    if (Tracing()) {
      Log(100, clGreen, LogZiel, "\tTabellen-Befehl:");
      Log(0, clGreen, LogZiel, "\t \t \t" + Zeigbar(SQL));
    }
    const DB_Hauptabfrage abfrage;
    TSQLQuery* q = abfrage.get();
    q->Close();
    q->SQL->Clear();
    if (!Werte) q->SQL->Text = SQL;
    const int n = Ausfuehren1(q, SQL, Werte);
    // A statement that changes tables makes the kept column list stale.
    // Only the first word is looked at: the statement (megabytes for a batch) is not copied.
    const String wort = UpperCase(String(TrimView(SQL).substr(0, 7)));
    for (const char* ddl : {"ALTER", "CREATE", "DROP", "RENAME"}) {
      if (wort.rfind(ddl, 0) == 0) {
        f->zLetzteTabelle.clear();
        f->zLetzteFelder.clear();
      }
    }
    Application->ProcessMessages();
    return n;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (...) {
    FehlerMerken();
    Befehlsfehler(Name, SQL);
    return -1;
  }
}

}  // namespace

int DB_TabelleFunktionen(int Modus, const String& Name, const String& SQL, TRichEdit* LogZiel) {
  if (!DB_ConnectPruefen(0)) return 0;
  if (Name.empty() || SQL.empty()) return 1;
  if (Modus < 1 || Modus > 3) return 1;
  return Ausfuehren(Name, SQL, LogZiel) < 0 ? 0 : 1;
}

int DB_TabelleFunktionen(int Modus, const String& Name, const String& SQL, const TParamValues& Werte,
                         TRichEdit* LogZiel) {
  if (!DB_ConnectPruefen(0)) return 0;
  if (Name.empty() || SQL.empty()) return 1;
  if (Modus < 1 || Modus > 3) return 1;
  return Ausfuehren(Name, SQL, LogZiel, &Werte) < 0 ? 0 : 1;
}

int DB_Ausfuehren(const String& Name, const String& SQL, TRichEdit* LogZiel) {
  if (!DB_ConnectPruefen(0)) return -1;
  return Ausfuehren(Name, SQL, LogZiel);
}

void dbintern::Befehlsfehler(const String& Name, const String& SQL) {
  ProgramWindow* f = Program();
  Log(100, clRed, f->StatusLog(), "\tTabellenfunktion Fehler => " + Name);
  if (!f->oCatchError)
    DatenMelden(Datenmeldung::Warnung("Form1 -> Tabellenfunktion Fehler!\r\rName/SQL: " + Name + " / " + Zeigbar(SQL),
                                      "FunktionDatenbank::DB_TabelleFunktionen"));
}

// A failed read reported as DB_TabelleLesen reports it.
void dbintern::Lesefehler(TSQLQuery* q, TRichEdit* status, const String& SQL) { Fehlschlag(q, status, SQL, false); }
