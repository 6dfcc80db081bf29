// Rack address selection.
#include "app/objects/schrankadresse.h"

#include "app/foundation/byname.h"
#include "app/foundation/pipe.h"
#include "app/objects/programmzustand.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The items of a combo or list box; nullptr for any other control.
TStrings* Eintraege(TObject* o) {
  if (auto* cb = dynamic_cast<TComboBox*>(o)) return cb->Items;
  if (auto* lb = dynamic_cast<TListBox*>(o)) return lb->Items;
  return nullptr;
}

// The rack with its location from the rack selection list: "rack  (location)".
String MitStandort(const String& schrank) {
  // The first row whose field 1 equals the name decides. If the grid, a matching row or the
  // location is absent, the bare name comes back, so the caller still gets a text to show.
  auto* auswahl = Element<TStringGrid>(objekte::Programm().Window(), "frm1_grdS_Auswahl");
  if (!auswahl) return schrank;
  for (int r = 0; r < auswahl->RowCount; ++r) {
    const String rec = auswahl->Cells[0][r];
    if (DateiPipe(1, 1, rec, "") != schrank) continue;
    const String ort = DateiPipe(1, 3, rec, "");
    return ort.empty() ? schrank : schrank + "  (" + ort + ")";
  }
  return schrank;
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("schrankadresse.cpp", {Named<TStringGrid>("Form1", "frm1_grdS_Auswahl")});

}  // namespace

String frm1_cb3_Schrank(int Modus, int AddFlag, const String& Adresse, TObject* Liste) {
  try {
    if (Adresse.empty()) return "";
    const String adresse = Trim(Adresse);
    String schrank, panel, port, rest;
    if (adresse.find(':') != String::npos) {
      // An address with colons already has the form this mode returns, so it goes back whole apart
      // from the trimming.
      if (Modus == 6) return adresse;
      // The pipes at both ends make the address a record for DateiPipe: "S01.001:AA:12" becomes
      // "|S01.001|AA|12|", read as fields 1 to 3.
      const String rec = "|" + StringReplace(adresse, ":", "|", rfReplaceAll) + "|";
      schrank = DateiPipe(1, 1, rec, "");
      panel = DateiPipe(1, 2, rec, "");
      port = DateiPipe(1, 3, rec, "");
      rest = panel + port;
    } else {
      const int d = Pos(".", adresse);
      if (d == 0 && Modus != 50) return "";
      // The older form has three rack characters after the dot: in "S01.001AA12" d is 4, the rack
      // is the first 7 characters and rest is "AA12". Without a dot, which only mode 50 gets past
      // the check above, the first three characters are the rack.
      schrank = d == 0 ? Copy(adresse, 1, 3) : Copy(adresse, 1, d + 3);
      rest = Trim(Copy(adresse, d == 0 ? 4 : d + 4, 50));
      // Counting back over the trailing digits separates panel and port: "AA12" stops at e = 2 and
      // gives "AA" and "12". If rest does not end in a digit, the port is empty.
      size_t e = rest.size();
      while (e > 0 && IstZiffer(rest[e - 1])) --e;
      port = Trim(rest.substr(e));
      panel = Trim(rest.substr(0, e));
      if (objekte::Programm().oDebug) {
        Application->MessageBox("Übergabe Schrankname: " + adresse + "\r\rTrenner: .\rPos Trenner: " + IntToStr(d),
                                "Information", MB_OK);
        Application->MessageBox("Funktionen::frm1_cb3_Schrank\r\rOhne Schrankname: " + rest, "Information", MB_OK);
      }
    }
    String ergebnis;
    switch (Modus) {
      case 1: ergebnis = panel; break;
      case 2: ergebnis = port; break;
      case 5:
      case 50: ergebnis = "|" + schrank + "|" + panel + "|" + port + "|" + rest + "|"; break;
      case 6: ergebnis = schrank + ":" + panel + ":" + port; break;
      case 7: ergebnis = panel + ":" + port; break;
      default: ergebnis = schrank; break;
    }
    if (AddFlag == 1) {
      if (TStrings* items = Eintraege(Liste)) {
        // The text to add is the result of the chosen mode. The duplicate check compares the whole
        // item, so the location must be appended before the search.
        const String eintrag = MitStandort(ergebnis);
        bool da = false;
        for (int i = 0; i < items->Count && !da; ++i) da = items->Strings[i] == eintrag;
        if (!da) items->Add(eintrag);
      }
    }
    return ergebnis;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Funktionen::frm1_cb3_Schrank", MB_OK | MB_ICONERROR);
    return "";
  }
}

String GruppenPosition(const String& Feld6) {
  const String f = Trim(Feld6);
  const String wort = ". Position";
  // The length is compared first because the unsigned subtraction would wrap for a field shorter
  // than the suffix. "1" becomes "1. Position".
  return f.size() >= wort.size() && f.compare(f.size() - wort.size(), wort.size(), wort) == 0 ? f : f + wort;
}
