// The database editor's table overview, key filter and keyword case.
#include "app/dbeditor/datenbank.h"

#include <cctype>
#include <set>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"

namespace dbeditor {

namespace {

// Traces are dropped only when oKeineTexte is set and oDebug is off.
bool Tracing() { return !Program()->oKeineTexte || Program()->oDebug; }

void Spur(int Modus, TColor Farbe, TRichEdit* Ziel, const String& Text) {
  if (Ziel && Tracing()) TextRTF(Modus, Farbe, 8, "Arial", -1, Ziel, Text);
}

// Bytes from 0x80 up count as letters, so a keyword next to an umlaut is part of a longer word and
// stays as written. The cast is needed because isalnum is undefined for negative char values.
bool WortZeichen(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '$' || u >= 0x80;
}

}  // namespace

// Works on the main window's shared connection and query: mode 1 overwrites the statement of
// frm1_sqlQuery1 once per table and leaves the last one in it, closed.
String DB_DBank_Lesen(int Modus, int Anzeigen, const String& Text, TRichEdit* Log, TListBox*) {
  ProgramWindow* f = Program();
  if (!DB_ConnectPruefen(0)) return "db_error";
  try {
    if (Anzeigen == 1) {
      String t = "DB Connect: \r\r";
      TStrings* p = f->frm1_sqlConnect1->Params;
      for (int i = 0; i < p->Count; ++i) {
        const String name = p->Names[i];
        const String wert = p->ValueFromIndex[i];
        t += name + "=" + (SameText(name, "Password") ? String(wert.size(), '*') : wert) + "\r";
      }
      ShowMessage(t);
    }
    Spur(100, clGreen, Log, "\tDatenbank-Befehl: " + IntToStr(Modus));
    if (Modus != 0 && Modus != 1) return String();
    TStringList tabellen;
    f->frm1_sqlConnect1->GetTableNames(&tabellen, false);
    // Reaching this line is the check itself: had the names not been readable, the exception would
    // have led to "sql_error" below.
    if (Modus == 0) return "db_ok";
    Spur(101, clNavy, Log, "\tTabellen\t" + IntToStr(tabellen.Count));
    for (int i = 0; i < tabellen.Count; ++i) {
      const String name = Trim(String(tabellen.Strings[i]));
      const String sql = "SELECT * FROM " + QuoteIdentifier(name);
      Spur(0, clGreen, Log, "\tTabelle " + IntToStr(i + 1) + ":\t" + name + (f->oDebug ? " => " + sql : String()));
      TSQLQuery* q = f->frm1_sqlQuery1;
      q->SQL->Text = sql;
      q->Open();
      // Both counts belong to the open result set, so they are taken before Close.
      const int datensaetze = q->RecordCount, felder = q->FieldCount;
      q->Close();
      Spur(0, clNavy, Log, "\t\tRecord Anzahl: " + IntToStr(datensaetze) + " / Field Anzahl: " + IntToStr(felder));
    }
    return String();
  } catch (const vcl::EHeadlessScript&) {
    // Passed on unchanged; the general handler below would turn it into "sql_error".
    throw;
  } catch (...) {
    // The query may still be open from the failed table. A second failure while closing is
    // swallowed so that the first one is still reported.
    try {
      f->frm1_sqlQuery1->Close();
    } catch (...) {
    }
    // Written to the status log and not to Log, whatever Tracing says; oCatchError suppresses only
    // the message box.
    TextRTF(100, clRed, 8, "Arial", -1, f->StatusLog(), "\tDB/SQL Fehler => " + Text);
    if (!f->oCatchError)
      Application->MessageBox("Form1 -> DB/SQL Fehler!\r\rSQL: " + Text, "FunktionDatenbank::DB_DBank_Lesen",
                              MB_OK | MB_ICONWARNING);
    return "sql_error";
  }
}

char ASCII_Korrektur(int Modus, char Taste, const String& Liste) {
  try {
    const String liste = Liste.empty() ? Program()->zSonderAscii : Liste;
    // This exit comes before the switch, so without a list modes 10 and 11 return the key
    // unchanged too.
    if (liste.empty()) return Taste;
    const bool drin = liste.find(Taste) != String::npos;
    switch (Modus) {
      case 0: return drin ? '\0' : Taste;
      case 1: return drin ? Taste : '\0';
      case 10: return AnsiLowerCase(String(1, Taste))[0];
      case 11: return AnsiUpperCase(String(1, Taste))[0];
      default: return Taste;
    }
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "FunktionDatenbank::ASCII_Korrektur()", MB_OK);
    return '\0';
  }
}

String SQL_Korrektur(int, int, const String& SQL, TControl* Ziel) {
  try {
    if (Trim(SQL).empty()) return String();
    ProgramWindow* f = Program();
    // The default list is stored in the main window, so later calls find it there.
    if (f->zSQLBefehle.empty()) f->zSQLBefehle = kSQLBefehle;
    std::set<String> woerter;
    const String liste = LowerCase(f->zSQLBefehle);
    // Reads at most 99 keywords and stops at the first empty field, so a gap in the list hides
    // what follows it. The set holds lower-case words only: "select" is found and raised, while
    // "Select" is not and stays.
    for (int i = 1; i <= 99; ++i) {
      const String kw = DateiPipe(1, i, liste, "!!");
      if (kw.empty()) break;
      woerter.insert(kw);
    }
    // One pass: literals ('...', "...") and quoted names (`...`) are copied as they stand, and a
    // whole word written in lower case that is a keyword is written in upper case.
    String s;
    s.reserve(SQL.size());
    for (size_t i = 0; i < SQL.size();) {
      const char c = SQL[i];
      if (c == '\'' || c == '"' || c == '`') {
        size_t j = i + 1;
        while (j < SQL.size()) {
          // A backslash takes the next character with it, so the quote in 'a\'b' does not end the
          // literal. Inside backticks it is an ordinary character.
          if (SQL[j] == '\\' && c != '`' && j + 1 < SQL.size()) {
            j += 2;
          } else if (SQL[j] == c) {
            if (j + 1 < SQL.size() && SQL[j + 1] == c) {
              j += 2;  // a doubled quote stands for itself
            } else {
              ++j;
              break;
            }
          } else {
            ++j;
          }
        }
        // Without a closing quote j has reached the end, and the rest of the statement is copied
        // untouched.
        s += SQL.substr(i, j - i);
        i = j;
      } else if (WortZeichen(c)) {
        size_t j = i;
        while (j < SQL.size() && WortZeichen(SQL[j])) ++j;
        const String wort = SQL.substr(i, j - i);
        s += woerter.count(wort) ? UpperCase(wort) : wort;
        i = j;
      } else {
        s += c;
        ++i;
      }
    }
    s = Trim(s);
    // The cast gives null for a null Ziel as well as for any other control, so both just skip the
    // assignment.
    if (auto* edit = dynamic_cast<TEdit*>(Ziel)) edit->Text = s;
    return s;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "FunktionDatenbank::SQL_Korrektur()", MB_OK);
    return String();
  }
}

}  // namespace dbeditor
