// The editor's read-only statements: the text check and the run inside a read-only transaction.
#include "app/dbeditor/nurlesen.h"

#include <cctype>

#include "app/foundation/database.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statuslog.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

namespace dbeditor {

namespace {

// Checks a typed statement's text and runs it between START TRANSACTION READ ONLY and ROLLBACK on
// the program's shared query object. NurLesendLesen asks NurLesenGrund, which scans the text under
// two readings of the backslash, and sends it through Lauf only when no reason comes back. Lauf
// opens the result, hands the open query to the callback and then closes it in the rollback, so a
// callback has to copy what it needs before it returns. The list and grid form is such a callback.
bool Leer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool Wortzeichen(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The cast keeps isalnum from receiving a negative value, which is undefined; bytes from 128 up
  // count as letters, so an umlaut does not split a name.
  return std::isalnum(u) || c == '_' || c == '$' || u >= 128;
}

// One pass over the statement. `Backslash`: a backslash escapes the next character of a literal,
// as the server reads it unless its mode NO_BACKSLASH_ESCAPES is set; the check runs both ways, so
// a literal that ends elsewhere under the other reading cannot hide a clause.
String Pruefen(const String& s, bool Backslash) {
  const size_t n = s.size();
  bool select = false, ende = false;
  size_t i = 0;
  while (i < n) {
    const char c = s[i];
    if (Leer(c)) {
      ++i;
      continue;
    }
    if (s.compare(i, 2, "/*") == 0) {
      // The server executes what stands in these comments, so they are refused rather than skipped
      // like plain ones.
      if (s.compare(i + 2, 1, "!") == 0 || s.compare(i + 2, 2, "M!") == 0) return "ausführbarer Kommentar";
      const size_t e = s.find("*/", i + 2);
      if (e == String::npos) return "offener Kommentar";
      i = e + 2;
      continue;
    }
    // "5--3" is arithmetic, not a comment: without the test of the third character the rest of
    // that line would go unchecked.
    if (c == '#' || (s.compare(i, 2, "--") == 0 && (i + 2 >= n || static_cast<unsigned char>(s[i + 2]) <= 32))) {
      const size_t e = s.find('\n', i);
      i = e == String::npos ? n : e + 1;
      continue;
    }
    // Anything but blanks and comments after the final ";" is a second statement.
    if (ende) return "mehr als eine Anweisung";
    if (c == ';') {
      if (!select) return "keine SELECT-Anweisung";
      ende = true;
      ++i;
      continue;
    }
    if (c == '\'' || c == '"' || c == '`') {
      size_t j = i + 1;
      for (;;) {
        if (j >= n) return "offenes Literal";
        // Names in backticks have no escapes. A backslash as the last character moves j past n,
        // which the test above reports as an open literal.
        if (Backslash && c != '`' && s[j] == '\\') {
          j += 2;
          continue;
        }
        if (s[j] == c) {
          if (j + 1 < n && s[j + 1] == c) {  // a doubled quote stands for itself
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      if (!select) return "keine SELECT-Anweisung";
      i = j + 1;
      continue;
    }
    if (Wortzeichen(c)) {
      size_t j = i;
      while (j < n && Wortzeichen(s[j])) ++j;
      const String wort = s.substr(i, j - i);
      if (!select) {
        // SELECT has to be in upper case, while INTO is refused in any case. Whole words are
        // compared, so a column INTO_X passes.
        if (wort != "SELECT") return "keine SELECT-Anweisung";
        select = true;
      } else if (UpperCase(wort) == "INTO") {
        return "INTO";
      }
      i = j;
      continue;
    }
    if (!select) return "keine SELECT-Anweisung";
    ++i;
  }
  // A text of nothing but blanks and comments gets here without a SELECT and is refused.
  return select ? String() : String("keine SELECT-Anweisung");
}

void Zeile(TColor Farbe, const String& Text) {
  TRichEdit* log = Program()->StatusLog();
  if (!log) return;
  TextRTF(0, Farbe, 8, "Arial", 4, log, " ");
  TextRTF(100, Farbe, 8, "Arial", 4, log, Text);
}

String Lauf(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis) {
  ProgramWindow* f = Program();
  if (!DB_ConnectPruefen(0)) return "db_fehler";
  if (Trim(SQL).empty()) return "sql_befehl?";
  TSQLQuery* q = f->frm1_sqlQuery1;
  // Turns true only once the transaction has started, so a failure before that sends no ROLLBACK;
  // zurueck resets it first, so a second call does nothing.
  bool offen = false;
  auto zurueck = [&] {
    if (!offen) return;
    offen = false;
    // Errors are swallowed because zurueck also runs inside the catch blocks, where a new
    // exception would replace the one being handled.
    try {
      q->Close();
      q->SQL->Text = "ROLLBACK";
      q->ExecSQL();
    } catch (...) {
    }
  };
  try {
    q->Close();
    q->SQL->Text = "START TRANSACTION READ ONLY";
    q->ExecSQL();
    offen = true;
    q->SQL->Text = SQL;
    q->Open();
    // Read before the rollback closes the query, since the return value is built afterwards: 3
    // records of 2 columns give "|3|2||".
    const int zeilen = q->RecordCount, spalten = q->FieldCount;
    if (!f->oKeineTexte || f->oDebug) {
      Zeile(clMaroon, "SQL-Befehl  \t" + SQL);
      Zeile(clMaroon, "SQL-Rückgabe\tSpalten/Zeilen = " + IntToStr(spalten) + "/" + IntToStr(zeilen));
    }
    if (Ergebnis) Ergebnis(q);
    zurueck();
    return "|" + IntToStr(zeilen) + "|" + IntToStr(spalten) + "||";
  } catch (const vcl::EHeadlessScript&) {
    // Passed on to the caller after the rollback instead of becoming "sql_error" with a message
    // box.
    zurueck();
    throw;
  } catch (const std::exception& e) {
    // The rollback comes before the message box, so the transaction does not stay open while the
    // box waits for the user.
    zurueck();
    Zeile(clRed, "\tSQL Fehler => " + SQL + " (" + String(e.what()) + ")");
    if (!f->oCatchError)
      Application->MessageBox("Form1 -> SQL Fehler!\r\rSQL: " + SQL, "FunktionDatenbank::DB_TabelleLesen",
                              MB_OK | MB_ICONWARNING);
    return "sql_error";
  }
}

void Beschreibung(TSQLQuery* q, TListBox* Felder) {
  const int m = q->FieldCount;
  auto flag = [](bool b) { return String(b ? "-1" : "0"); };
  String namen = "|", typen = "|", groessen = "|", nummern = "|", indizes = "|", indexFelder = "|", sizes = "|",
         nulls = "|", weitere;
  // IsNull below is read on the current record, so the null flags describe the first record only.
  q->First();
  for (int i = 0; i < m; ++i) {
    TField* fld = q->Fields[i];
    namen += fld->FieldName + "|";
    typen += DB_FeldTypname(fld->DataType) + "|";
    groessen += IntToStr(fld->DataSize) + "|";
    nummern += IntToStr(fld->FieldNo) + "|";
    indizes += IntToStr(fld->Index) + "|";
    indexFelder += flag(fld->IsIndexField) + "|";
    sizes += IntToStr(fld->Size) + "|";
    nulls += flag(fld->IsNull) + "|";
    weitere += "0|";
  }
  TStrings* it = Felder->Items;
  it->BeginUpdate();
  it->Clear();
  for (const String& s : {namen, typen, groessen, nummern, indizes, IntToStr(m), indexFelder, sizes, nulls,
                          IntToStr(q->RecordCount), IntToStr(m), weitere})
    it->Add(s);
  it->EndUpdate();
}

void Datensaetze(TSQLQuery* q, TStringGrid* g) {
  const int m = q->FieldCount, n = q->RecordCount;
  g->ColCount = m + 1;
  // Row 0 is left for the heading, so 3 records need 4 rows; an empty result keeps one blank row,
  // cleared below of any earlier text.
  g->RowCount = n == 0 ? 2 : n + 1;
  if (n == 0) g->Cells[0][1] = "";
  int r = 1;
  String satz;
  for (q->First(); !q->Eof; q->Next(), ++r) {
    satz.clear();
    satz += '|';
    for (int i = 0; i < m; ++i) {
      satz += q->Fields[i]->AsView();
      satz += '|';
    }
    // The writers store "\" as character 166; the record shows it as "\" again.
    for (char& ch : satz)
      if (ch == static_cast<char>(166)) ch = '\\';
    g->Cells[0][r] = Trim(satz);
  }
}

}  // namespace

String NurLesenGrund(const String& SQL) {
  String grund = Pruefen(SQL, true);
  // Both readings must pass. In SELECT 'a\' INTO b ' the first takes everything up to the last
  // quote as one literal, while the second ends it after the backslash and finds INTO.
  if (grund.empty()) grund = Pruefen(SQL, false);
  return grund;
}

String NurLesendLesen(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis) {
  // An empty statement skips the check, so the caller gets "sql_befehl?" or "db_fehler" from Lauf
  // instead of a refusal.
  if (Trim(SQL).empty()) return Lauf(SQL, Ergebnis);
  const String grund = NurLesenGrund(SQL);
  if (!grund.empty()) {
    Zeile(clRed, "\tSQL Fehler => " + SQL + " (nicht gesendet: " + grund + ")");
    return "sql_error";
  }
  return Lauf(SQL, Ergebnis);
}

String NurLesendLesen(const String& SQL, TListBox* Felder, TStringGrid* Grid) {
  // Capturing by reference works because Lauf calls this before it returns. Both helpers move to
  // the first record themselves, so either target can be left out.
  return NurLesendLesen(SQL, [&](TSQLQuery* q) {
    if (Felder) Beschreibung(q, Felder);
    if (Grid) Datensaetze(q, Grid);
  });
}

namespace nurlesen {
String OhneTextpruefung(const String& SQL, const std::function<void(TSQLQuery*)>& Ergebnis) {
  return Lauf(SQL, Ergebnis);
}
}  // namespace nurlesen

}  // namespace dbeditor
