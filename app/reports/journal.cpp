#include "app/reports/journal.h"

#include <exception>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"

namespace {

// A value of the journal row: a "|" inside would split the pipe record, so it becomes "¦".
String Feldwert(String s) {
  for (char& c : s)
    if (c == '|') c = '\xA6';
  return s;
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("journal.cpp", {
    Named<TControl>("Form1", "frm1_panInfoTafel"),
    Named<TRichEdit>("Form1", "frm1_rtfInfoLog"),
});
// clang-format on

bool StartTafelVerborgen(ProgramWindow* f) {
  auto* p = Element<TControl>(f->Window(), "frm1_panInfoTafel");
  return !p || !p->Visible;
}

}  // namespace

void BerichtAnhaengen(const String& Pfad, const String& Zeile) {
  if (Pfad.empty()) throw EFCreateError("Keine Berichtsdatei für diese Berichtsart");
  AppendFileData(Pfad, Zeile + "\r\n");
}

String BerichtZeile(const String& Zeit, const String& Text) {
  const ProgramWindow* f = Program();
  return Zeit + "User: " + DateiPipe(1, 1, f ? f->zAktBenutzer : String(), "!!") + "   " + Text;
}

String BerichtDatei(int Art) {
  switch (Art) {
    case 1: return "Bericht_1_Allgemein.txt";
    case 2: return "Bericht_2_Gerätedaten.txt";
    case 3: return "Bericht_3_Konfiguration.txt";
    case 4: return "Bericht_4_Schrankdaten.txt";
    case 5: return "Bericht_5_Mandanten.txt";
    case 6: return "Bericht_6_Leitungen.txt";
    default: return String();
  }
}

namespace {

// The journal row of an entry in `berichte`, for users with right 73 on a connected tenant.
bool BerichtInDB(ProgramWindow* f, const String& benutzer, const String& Text) {
  if (!Sicherheit(0, 73, "")) return true;
  if (!f->Connected()) {
    if (f->oDebug && StartTafelVerborgen(f))
      DatenMelden(Datenmeldung::Hinweis(
          "Keine Datenbank Connect - keine aktive Datenbankverbindung!?\r\rEine Sichern der Berichte ist ohne "
          "DB Anbindung nicht möglich!"));
    return false;
  }
  const String version = DateiPipe(1, 1, f->zVersionen, "!!");
  const String zeile = "|" + ZeitStempel(12, "!!") + "|" + Feldwert(f->ComputerCaption()) + "|" + Feldwert(benutzer) +
                       "|" + Feldwert(Text) + "|V" + Feldwert(version) + "|";
  if (DB_RecordFunktion(101, f->oKeineTexte ? 1 : 0, "berichte", "01_Datum_Zeit", zeile, f->StatusLog()) == 1)
    return true;
  if (f->oDebug && StartTafelVerborgen(f))
    DatenMelden(Datenmeldung::Hinweis(
        "Meldung (Berichte) konnte nicht in DB eingetragen werden!?\r\rBenutzen Sie das DB Editortool und "
        "prüfen Sie die Datenbank >velorin_6< (Tabelle 'berichte')!"));
  return false;
}

// The journal table's column names as a pipe record ("|FELD_ID|01_Datum_Zeit|...|"). While a bulk
// write keeps the column lists (DB_SpaltenMerken) they are read once for the run, in the place
// DB_RecordFunktion keeps its own, so that a statement changing tables or a new connection drops them.
String BerichtsSpalten(ProgramWindow* f) {
  const String schluessel = f->zDBName + ".berichte";
  if (f->oSpaltenCache && f->zLetzteTabelle == schluessel && !f->zLetzteFelder.empty()) return f->zLetzteFelder;
  String spalten = DB_TabelleLesen(40, 1, "SELECT * FROM `berichte` LIMIT 0", "|", f->StatusLog());
  if (f->oSpaltenCache && !spalten.empty() && spalten[0] == '|') {
    f->zLetzteTabelle = schluessel;
    f->zLetzteFelder = spalten;
  }
  return spalten;
}

// Appends a journal value as the single entry stores it (trimmed, "|" as "¦") as a quoted literal.
// A value without a character the escaping changes (nor a "|") goes in as it is: the escaping
// copies every other byte unchanged, whatever the character set; the others go through Feldwert
// and the connection's escaping.
void WertAnhaengen(String& sql, TSQLConnection* c, std::string_view wert) {
  static constexpr std::string_view kBesonders("|\0\n\r\x1A\\'\"", 8);
  wert = TrimView(wert);
  if (wert.find_first_of(kBesonders) != std::string_view::npos)
    sql += EscapeLiteral(c, Feldwert(String(wert)));
  else
    sql.append(1, '\'').append(wert).append(1, '\'');
}

// The journal rows of several entries in one INSERT; one entry, or a table whose columns are not
// the five of a journal row, the way of a single entry.
bool BerichteInDB(ProgramWindow* f, const String& benutzer, const std::vector<String>& Texte) {
  if (!Sicherheit(0, 73, "")) return true;
  std::vector<std::string_view> namen;
  String spalten;
  if (Texte.size() > 1 && f->Connected()) {
    spalten = BerichtsSpalten(f);
    for (size_t p = spalten.find('|'), q; p != String::npos && (q = spalten.find('|', p + 1)) != String::npos; p = q)
      namen.push_back(TrimView(std::string_view(spalten).substr(p + 1, q - p - 1)));
    if (!namen.empty() && SameText(String(namen[0]), "FELD_ID")) namen.erase(namen.begin());
  }
  if (namen.size() != 5) {
    bool ok = true;
    for (const String& t : Texte) ok = BerichtInDB(f, benutzer, t) && ok;
    return ok;
  }
  TSQLConnection* c = f->frm1_sqlConnect1;
  const String zeit = ZeitStempel(12, "!!");
  const String vorne = EscapeLiteral(c, zeit) + ", " + EscapeLiteral(c, Feldwert(f->ComputerCaption())) + ", " +
                       EscapeLiteral(c, Feldwert(benutzer)) + ", ";
  const String hinten = ", " + EscapeLiteral(c, "V" + Feldwert(DateiPipe(1, 1, f->zVersionen, "!!"))) + ")";
  String sql = "INSERT INTO `berichte` (";
  for (size_t i = 0; i < namen.size(); ++i) sql += (i ? ", " : "") + QuoteIdentifier(String(namen[i]));
  sql += ") VALUES ";
  size_t groesse = sql.size();
  for (const String& t : Texte) groesse += vorne.size() + t.size() + hinten.size() + 6;
  sql.reserve(groesse);
  for (size_t i = 0; i < Texte.size(); ++i) {
    sql.append(i ? ", (" : "(").append(vorne);
    WertAnhaengen(sql, c, Texte[i]);
    sql.append(hinten);
  }
  return DB_TabelleFunktionen(1, "berichte", sql, f->StatusLog()) == 1;
}

}  // namespace

bool BerichtFunktion(int Typ, int Art, const String& Text) {
  ProgramWindow* f = Program();
  if (Typ < 1) return true;
  try {
    if (!f) throw Exception("Kein Hauptfenster");
    const String datei = BerichtDatei(Art);
    const String pfad = datei.empty() ? String() : f->zBerichtePfad + datei;
    const String benutzer = DateiPipe(1, 1, f->zAktBenutzer, "!!");
    if (Typ == 1) {
      GetLauncher().OpenDocument(f->zBerichtePfad);
    } else if (Typ == 2) {
      if (!pfad.empty()) GetLauncher().OpenDocument(pfad);
    } else if (Typ == 3) {
      const String zeit = ZeitStempel(1, "");
      BerichtAnhaengen(pfad, BerichtZeile(zeit, Text));
      Application->ProcessMessages();
      if (auto* pane = Element<TRichEdit>(f->Window(), "frm1_rtfInfoLog"))
        pane->Lines->Add(zeit + "\t User: " + benutzer + "\t " + Text);
    }
    if (Typ < 2) return true;
    return BerichtInDB(f, benutzer, Text);
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    DatenMelden({e.what(), "Funktionen::BerichtFunktion()", MB_OK});
    return false;
  }
}

namespace {

// The file and pane lines of BerichteAnhaengen; the user's name for the rows.
String DateiUndTafel(ProgramWindow* f, int Art, const std::vector<String>& Texte) {
  if (!f) throw Exception("Kein Hauptfenster");
  const String datei = BerichtDatei(Art);
  if (datei.empty()) throw EFCreateError("Keine Berichtsdatei für diese Berichtsart");
  const String benutzer = DateiPipe(1, 1, f->zAktBenutzer, "!!");
  const String zeit = ZeitStempel(1, "");
  const String kopf = zeit + "User: " + benutzer + "   ";
  String zeilen;
  size_t groesse = 0;
  for (const String& t : Texte) groesse += kopf.size() + t.size() + 2;
  zeilen.reserve(groesse);
  for (const String& t : Texte) zeilen.append(kopf).append(t).append("\r\n");
  AppendFileData(f->zBerichtePfad + datei, zeilen);
  Application->ProcessMessages();
  // All lines in one addition: each line break starts a paragraph, as one addition per line would.
  if (auto* pane = Element<TRichEdit>(f->Window(), "frm1_rtfInfoLog")) {
    const String vorn = zeit + "\t User: " + benutzer + "\t ";
    String tafel;
    tafel.reserve(groesse + Texte.size() * (vorn.size() + 2));
    for (size_t i = 0; i < Texte.size(); ++i) tafel.append(i ? "\r\n" : "").append(vorn).append(Texte[i]);
    pane->Lines->Add(tafel);
  }
  return benutzer;
}

void Fehlermeldung(const std::exception& e) { DatenMelden({e.what(), "Funktionen::BerichtFunktion()", MB_OK}); }

}  // namespace

bool BerichteAnhaengen(int Art, const std::vector<String>& Texte) {
  ProgramWindow* f = Program();
  if (Texte.empty()) return true;
  try {
    const String benutzer = DateiUndTafel(f, Art, Texte);
    return BerichteInDB(f, benutzer, Texte);
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Fehlermeldung(e);
    return false;
  }
}

bool BerichteVermerken(int Art, const std::vector<String>& Texte) {
  if (Texte.empty()) return true;
  try {
    DateiUndTafel(Program(), Art, Texte);
    return true;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Fehlermeldung(e);
    return false;
  }
}

bool BerichteEintragen(const std::vector<String>& Texte) {
  ProgramWindow* f = Program();
  if (Texte.empty() || !f) return true;
  if (BerichteInDB(f, DateiPipe(1, 1, f->zAktBenutzer, "!!"), Texte)) return true;
  // A failed statement is undone alone, unless the server ended the whole transaction with it.
  bool offen = false;
  try {
    TSQLQuery q;
    q.SQLConnection = f->frm1_sqlConnect1;
    q.Open("SELECT @@in_transaction", {});
    offen = !q.Eof && q.Fields[0]->AsString == "1";
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
    offen = false;
  }
  if (!offen) throw EDatabaseError("Die Transaktion der Berichte wurde vom Server zurückgesetzt");
  return false;
}

String BerichtEintrag(const String& Text) {
  ProgramWindow* f = Program();
  if (!f || !f->Connected() || !Sicherheit(0, 73, "")) return String();
  // The values as the single entry stores them: trimmed, "|" as "¦".
  TSQLConnection* c = f->frm1_sqlConnect1;
  const String werte[] = {ZeitStempel(12, "!!"), f->ComputerCaption(), DateiPipe(1, 1, f->zAktBenutzer, "!!"), Text,
                          "V" + DateiPipe(1, 1, f->zVersionen, "!!")};
  String sql =
      "INSERT INTO `berichte` (`01_Datum_Zeit`, `02_Computer`, `03_Benutzer`, `04_Text`, `05_Version`) VALUES (";
  for (size_t i = 0; i < std::size(werte); ++i) sql += (i ? ", " : "") + EscapeLiteral(c, Trim(Feldwert(werte[i])));
  return sql + ")";
}
