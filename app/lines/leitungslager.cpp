// Both ends of a panel's lines stored in one transaction on the main connection.
#include "app/lines/leitungslager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/konflikt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/racks/schranksperre.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"

namespace leitungslager {

namespace {

void Protokoll(const String& text, TColor farbe) {
  if (TRichEdit* log = Program() ? Program()->StatusLog() : nullptr)
    TextRTF(100, farbe, 0, "Arial", -1, log, "\t" + text);
}

// The stored form of a value in `40_Panels`: "\" as character 166.
String Gespeichert(const String& s) {
  String t = s;
  std::replace(t.begin(), t.end(), '\\', '\xA6');
  return t;
}

}  // namespace

bool ListeEinsetzen(String& layout, const String& panel, int slot, const String& liste) {
  // Entries stand between "~~~"; each is a pipe record written with "°" for "|".
  size_t start = 0;
  int k = 0;
  while (start <= layout.size()) {
    size_t ende = layout.find("~~~", start);
    if (ende == String::npos) ende = layout.size();
    const String stueck = layout.substr(start, ende - start);
    if (!Trim(stueck).empty()) {
      ++k;
      const String e = StringReplace(stueck, "°", "|", rfReplaceAll);
      const bool name = DateiPipe(1, 5, e, "!!") == Trim(panel);
      const bool platz = slot <= 0 || StrToIntDef(DateiPipe(1, 1, e, "!!"), -1) == slot;
      if (name && platz) {
        const String neu = StringReplace(DateiPipe(2, 7, e, liste), "|", "°", rfReplaceAll);
        layout.replace(start, ende - start, neu);
        return true;
      }
    }
    if (ende >= layout.size()) break;
    start = ende + 3;
  }
  return false;
}

std::function<void(Schritt)> Haltepunkt;

namespace {

// The server's error for a statement it cannot parse.
constexpr int kSyntaxfehler = 1064;

// Whether the server takes the start of the transaction and the read as one compound statement
// (until it refused one).
bool& ZusammenLesen() {
  static bool ja = true;
  return ja;
}

}  // namespace

Ergebnis PaarSpeichern(const Ende& ziel, const Ende& quelle, const String& benutzer, const String& computer) {
  Ergebnis erg;
  ProgramWindow& f = *Program();
  if (!f.Connected() || !DB_ConnectPruefen(0)) {
    erg.fehler = "keine Datenbankverbindung";
    return erg;
  }
  const bool einSchrank = ziel.schrank == quelle.schrank;
  std::vector<String> schraenke = {ziel.schrank};
  if (!einSchrank) schraenke.push_back(quelle.schrank);

  // No lock text is written: the transaction's row locks keep other stores off both rows until
  // the commit, and a connection that dies takes them with it.
  const DB_Hauptabfrage abfrage;
  TSQLQuery* q = abfrage.get();
  // One whole try: an error rolls back what it opened and leaves by the exception; a conflict
  // (1213) runs it once more from the start, reading both rows afresh.
  auto versuch = [&]() -> Ergebnis {
    Ergebnis e;
    bool offen = false;
    auto zurueck = [&] {
      offen = false;
      q->Close();
      q->ExecSQL("ROLLBACK", {});
    };
    try {
      // Both rows as they are now, in one read, locked until the end of the transaction; another
      // workstation's lock text refuses the store. Each row says which of the racks it is (the
      // server compares the names as the single reads did).
      TSQLConnection* c = f.frm1_sqlConnect1;
      String namen, welche;
      for (const String& s : schraenke) {
        namen += (namen.empty() ? "" : ", ") + EscapeLiteral(c, s);
        welche += "`01_Schrankname` = " + EscapeLiteral(c, s) + ", ";
      }
      const String lesen = "SELECT " + welche + "`40_Panels`, `SCHUTZ` FROM `schraenke` WHERE `01_Schrankname` IN (" +
                           namen + ") FOR UPDATE";
      // The transaction's start and the read in one round trip, as one compound statement; a server
      // that does not know compound statements gets the two one after the other.
      q->Close();
      offen = true;
      if (ZusammenLesen()) {
        try {
          q->SQL->Text = "BEGIN NOT ATOMIC START TRANSACTION; " + lesen + "; END";
          q->Open();
        } catch (const dbx::EServerError& fehler) {
          if (fehler.ErrorCode != kSyntaxfehler) throw;
          ZusammenLesen() = false;
          q->Close();
        }
      }
      if (!ZusammenLesen()) {
        q->ExecSQL("START TRANSACTION", {});
        q->SQL->Text = lesen;
        q->Open();
      }
      const int n = static_cast<int>(schraenke.size());
      std::vector<String> layouts(schraenke.size()), sperren(schraenke.size());
      std::vector<bool> da(schraenke.size(), false);
      for (; !q->Eof; q->Next())
        for (int i = 0; i < n; ++i)
          if (!da[i] && q->Fields[i]->AsString == "1") {
            da[i] = true;
            layouts[i] = q->Fields[n]->AsString;
            sperren[i] = Trim(String(q->Fields[n + 1]->AsString));
          }
      q->Close();
      for (int i = 0; i < n; ++i) {
        if (!da[i]) throw std::runtime_error("Schrank nicht gefunden: " + schraenke[i]);
        if (!schrank::SperreFrei(sperren[i]) && !schrank::SperreEigen(sperren[i], benutzer, computer)) {
          zurueck();
          e.schrank = schraenke[i];
          e.sperre = sperren[i];
          e.status = Paar::Gesperrt;
          return e;
        }
      }
      if (Haltepunkt) Haltepunkt(Schritt::Gelesen);
      String& zielLayout = layouts[0];
      String& quellLayout = einSchrank ? layouts[0] : layouts[1];
      if (!ListeEinsetzen(zielLayout, ziel.panel, ziel.slot, Gespeichert(ziel.liste))) {
        zurueck();
        e.status = Paar::ZielPanelFehlt;
        e.schrank = ziel.schrank;
        return e;
      }
      if (!ListeEinsetzen(quellLayout, quelle.panel, quelle.slot, Gespeichert(quelle.liste))) {
        zurueck();
        e.status = Paar::QuellPanelFehlt;
        e.schrank = quelle.schrank;
        return e;
      }
      // Both rows in one statement; a name given twice (the same row) takes the later layout, as
      // two writes in turn would leave it.
      String fall;
      for (int i = n - 1; i >= 0; --i)
        fall += " WHEN `01_Schrankname` = " + EscapeLiteral(c, schraenke[i]) + " THEN " + EscapeLiteral(c, layouts[i]);
      q->SQL->Text =
          "UPDATE `schraenke` SET `40_Panels` = CASE" + fall + " END WHERE `01_Schrankname` IN (" + namen + ")";
      q->ExecSQL(true);
      for (int i = 0; i < n; ++i)
        if (Haltepunkt) Haltepunkt(Schritt::Geschrieben);
      q->ExecSQL("COMMIT", {});
      offen = false;
      for (const String& s : schraenke) Protokoll("Leitungsdaten eingetragen: " + s, clGreen);
      e.status = Paar::Erledigt;
      return e;
    } catch (const std::exception&) {
      if (offen) {
        try {
          zurueck();
        } catch (const std::exception&) {
          // A lost connection ends the transaction on the server; nothing was committed.
        }
      }
      throw;
    }
  };
  try {
    erg = konflikt::EinmalWiederholt(versuch);
  } catch (const std::exception& e) {
    erg = Ergebnis{};
    erg.fehler = e.what();
    Protokoll("Leitungsdaten Fehler => " + erg.fehler, clRed);
    erg.status = Paar::Fehler;
  }
  return erg;
}

}  // namespace leitungslager
