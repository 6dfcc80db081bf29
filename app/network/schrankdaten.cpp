// The rack record by name, the rack field grid and the small texts of the rack view.
#include "app/network/schrankdaten.h"

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/network/host.h"
#include "app/objects/host.h"
#include "app/objects/state/racks.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/graphics/canvas.h"

namespace schrankdaten {

const char* const kOhneVerbindung =
    "Schrank anzeigen - keine aktive Datenbankverbindung!?\r\rEs wird auf den aktuellen Bestand der Schrankliste im "
    "Reiter 'Schränke' / 'Schrankliste' zugegriffen!";

// The search needs the blank before the bracket: "Rack A (Halle 2)" gives "Rack A", while "Rack
// A(2)" stays whole. The empty check comes first because name[0] is read right after it.
String Titelname(const String& titel) {
  const size_t p = titel.find(" (");
  const String name = Trim(p == String::npos ? titel : titel.substr(0, p));
  return !name.empty() && name[0] == '[' ? String() : name;
}

String SchrankLesen(const String& name, bool ansicht, TObject* log) {
  // With a connection this branch returns in every case, so the list of the main window is read
  // only when there is none.
  if (kit::Verbunden()) {
    const String q = Program()->zHochkomma;
    // The name is bound to the placeholder, so quote characters in a rack name cannot change the
    // statement. Without an ORDER BY the database decides which row comes back if two racks share
    // a name.
    const String sql = "SELECT * FROM " + q + "schraenke" + q + " WHERE " + q + "01_Schrankname" + q + " = ? LIMIT 1";
    const String satz = DB_TabelleLesen(ansicht ? 5 : 55, 1, sql, TParamValues{name}, "|", log);
    // A failure text of the database layer is no rack record.
    if (satz == "sql_error" || satz == "db_fehler" || satz == "sql_befehl?") return "";
    return satz;
  }
  // Without a network host there is no list, and the result is the same empty text as for an
  // unknown rack.
  const TStringGrid* liste = Netzhost() ? Netzhost()->NetzSchrankliste() : nullptr;
  if (liste)
    for (int r = 1; r < liste->RowCount; ++r) {
      // Cells takes the column first: column 0 of each row holds a whole record with its fields
      // separated by "!!". The loop starts at row 1, so row 0 is never compared.
      const String satz = liste->Cells[0][r];
      // The comparison is exact and the first match wins.
      if (DateiPipe(1, 1, satz, "!!") == name) return ansicht ? "|ID" + satz : satz;
    }
  return "";
}

TColor Feldfarbe(int feld, const String& wert) {
  // The value is tested before the field number, so a free field 1 is silver and not red. Numbers
  // without a case of their own, such as 13 or 21, end in black.
  if (wert == "frei") return clSilver;
  switch (feld) {
    case 1:
    case 2: return clRed;
    case 3: return clFuchsia;
    case 4: return clBlue;
    case 5:
    case 6: return clNavy;
    case 7:
    case 8: return clGreen;
    case 9:
    case 10: return clGray;
    case 11: return clOlive;
    case 12:
    case 34:
    case 35:
    case 36: return clPurple;
    case 18:
    case 19:
    case 20: return clSilver;
    default: return clBlack;
  }
}

void FeldZeichnen(TStringGrid* g, int c, int r, const TRect& rect, bool selected) {
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  const RackOptions* o = Objekthost() ? &Objekthost()->Schrankoptionen() : nullptr;
  const int f = r + 1;
  // Every row cuts its text out of the same cell in row 0 of its column: row 4 shows field 5 of
  // the packed titles or of the packed record.
  const String wert = DateiPipe(1, f, g->Cells[c][0], "!!");
  String text = " " + wert;
  if (c == 0 && kit::Debug()) text = IntToStr(f) + " => " + wert;
  TCanvas* k = g->Canvas;
  TColor hg = clWhite;
  if (c == 0) {
    hg = g->FixedColor;
  } else if (o && o->oSStil.ZeileOdd && r % 2 == 1) {
    hg = farbe::kHellgrau;
  }
  // Title and value take the colour of their field; a value "frei" is silver.
  const TColor schrift = g->Enabled ? Feldfarbe(f, c == 1 ? wert : String()) : clGray;
  // The title column has both lines whatever the options say. The value column has them only if
  // the host supplies options and these ask for them.
  const bool linieZ = c == 0 || (o && o->oSStil.RahmenZ), linieS = c == 0 || (o && o->oSStil.RahmenS);
  kit::ZelleGanz(
      k, rect,
      {.Grund = hg, .Schrift = schrift, .Unten = linieZ, .Rechts = linieS, .Blank = false, .Oben = 1, .Schmal = c == 0},
      text);
  // The frame is drawn last so that the cell's own painting cannot cover it.
  if (c == 1 && selected) kit::Rahmen(k, rect, clRed);
}

String Panelinfo(const String& nr, const String& he, const String& typ, const String& name) {
  // Number and height unit are trimmed before conversion: "P1", "RJ45", he " 07 " and nr "x" give
  // "P1 - RJ45  (HE: 7 - Nr: 0)".
  return Trim(name + " - " + typ + "  (HE: " + IntToStr(StrToIntDef(Trim(he), 0)) +
              " - Nr: " + IntToStr(StrToIntDef(Trim(nr), 0)) + ")");
}

String OhneLeitungen(const String& nr, const String& he, const String& typ, const String& name) {
  return "Das markierte Panel hat bzw. kann keine Leitungsdaten enthalten.\r\rName\t: " + name + "\rTyp \t: " + typ +
         "\rNr  \t: " + nr + "\rHE  \t: " + he + "\r";
}

}  // namespace schrankdaten
