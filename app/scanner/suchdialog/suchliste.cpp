#include "app/scanner/suchdialog/suchliste.h"

#include "app/foundation/pipe.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace scanner {

Listenart Listenmodus6(int Modus) {
  const String zehn = "1111111111" + String(55, '0');
  switch (Modus) {
    case 1: return {"Komplette Liste", String(65, '1'), 0};
    case 5: return {"Domain/Workgroup", zehn, 1};
    case 6: return {"Server-/PC Liste", zehn, 7};
    case 7: return {"Laufwerke/Freigaben", zehn, 11};
    case 8: return {"Drucker/Freigaben", zehn, 12};
    default: return {"Suchangaben", String(61, '1'), 0};
  }
}

namespace {

template <class Passt>
int Fuellen(TStringGrid* quelle, TStringGrid* ziel, bool ausgeblendete, Passt passt) {
  int treffer = 0;
  if (quelle) {
    const int n = quelle->RowCount;
    ziel->RowCount = n < 2 ? 2 : n;
    for (int j = 1; j < n; ++j) {
      if (!ausgeblendete && quelle->RowHeights[j] == 0) continue;
      const String satz = quelle->Cells[0][j];
      if (!passt(satz)) continue;
      ziel->Cells[0][++treffer] = "|" + IntToStr(j) + satz;
    }
  }
  ziel->RowCount = treffer + 1 < 2 ? 2 : treffer + 1;
  if (treffer == 0) ziel->Cells[0][1] = "";
  return treffer;
}

}  // namespace

int Listenzeilen(TStringGrid* Quelle, TStringGrid* Ziel, int Art, bool Ausgeblendete) {
  return Fuellen(Quelle, Ziel, Ausgeblendete, [Art](const String& satz) {
    return Art == 0 || StrToIntDef(Trim(DateiPipe(1, 16, satz, "")), 0) == Art;
  });
}

int Suchzeilen(TStringGrid* Quelle, TStringGrid* Ziel, const suche::Filter& Filter, bool Ausgeblendete) {
  return Fuellen(Quelle, Ziel, Ausgeblendete, [&Filter](const String& satz) { return Filter.Passt(satz); });
}

int QuellZeile(TStringGrid* Quelle, const String& Ergebnis) {
  if (!Quelle || Ergebnis.size() < 2) return -1;
  const size_t p = Ergebnis.find('|', 1);
  if (p == String::npos) return -1;
  const String satz = Ergebnis.substr(p);
  for (int j = 1; j < Quelle->RowCount; ++j)
    if (Quelle->Cells[0][j] == satz) return j;
  return -1;
}

}  // namespace scanner
