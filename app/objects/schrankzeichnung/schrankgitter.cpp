// Expansion of a rack record into the rows of a rack grid.
#include <memory>

#include "app/foundation/pipe.h"
#include "app/objects/schrankzeichnung/malhilfen.h"
#include "app/objects/schrankzeichnung/schrankzeichnung.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"

namespace rackdraw {
namespace {

constexpr int kMaxZeilen = 500;

// The port marks of the text that lie on the panel: marks starting with "<rack>:<panel>:" (at the
// start of the text or right after a "|"), each trimmed and followed by "|", after a leading "|".
String PortMarken(const String& text, const String& schrank, const String& panel) {
  String ergebnis = "|";
  if (text.empty() || panel.empty()) return ergebnis;
  const String key = schrank + ":" + panel + ":";
  size_t start = 0;
  int treffer = 0;
  while (start <= text.size() && treffer < 10000) {
    size_t ende = text.find('|', start);
    if (ende == String::npos) ende = text.size();
    const std::string_view marke(text.data() + start, ende - start);
    if (marke.substr(0, key.size()) == key) {
      ergebnis += Trim(marke) + "|";
      ++treffer;
    }
    start = ende + 1;
  }
  return ergebnis;
}

// Half units an active component covers: from its type, e.g. "Aktive_Komponenten_2HE" gives 4;
// a type without "HE" counts as half a unit. EConvertError for a height that is no number.
int AkSpanne(const String& typ) {
  String h = Copy(typ, LastDelimiter("_", typ) + 1, typ.size());
  const int he = Pos("HE", h);
  h = he > 0 ? Copy(h, 1, he - 1) : String("0.5");
  h = StringReplace(h, ".", ",", {rfReplaceAll});
  const int n = static_cast<int>(StrToFloat(h) * 2);
  return n < 1 ? 1 : n;
}

}  // namespace

bool SchrankFuellen(int Modus, const String& Satz, TStringGrid* g, const TStrings* Liste, const String& PortText,
                    int HEHoehe) {
  int r = 4;
  try {
    std::unique_ptr<TStringList> eigene;
    const TStrings* liste = Liste;
    if (!liste) {
      eigene = std::make_unique<TStringList>();
      eigene->Add(Satz);
      const String layout = Trim(StringReplace(Trim(F(40, Satz)), "~~~", "|", {rfReplaceAll}));
      // Every entry of the layout string; the row limit bounds the rows.
      for (size_t p = layout.find('|'); p != String::npos;) {
        const size_t q = layout.find('|', p + 1);
        if (q == String::npos) break;
        eigene->Add(StringReplace(Trim(std::string_view(layout).substr(p + 1, q - p - 1)), "°", "|", {rfReplaceAll}));
        p = q;
      }
      liste = eigene.get();
    }
    if (Modus != 1 && Modus != 2) return true;

    g->Visible = false;
    g->RowCount = kMaxZeilen;
    const String kopf = liste->Count > 0 ? liste->Strings[0] : String();
    const String name = F(1, kopf), he = F(2, kopf);
    g->Tag = StrToIntDef(Trim(he), kMaxZeilen);
    g->Cells[7][1] = he;
    g->Cells[7][2] = "Schrank: " + name + "  (" + F(3, kopf) + ")    HE: " + he;
    g->Cells[6][2] = kopf;
    g->Cells[7][3] = name;
    g->Cells[7][4] = "";

    for (int i = 1; i < liste->Count;) {
      const String eintrag = liste->Strings[i];
      if (eintrag.empty()) break;
      const String typ = F(4, eintrag), feld3 = F(3, eintrag);
      const int halb = (!feld3.empty() && feld3[0] >= '0' && feld3[0] <= '9') ? feld3[0] - '0' : 0;
      g->Cells[0][r] = F(1, eintrag);
      g->Cells[2][r] = " " + F(2, eintrag);
      g->Cells[3][r] = " " + IntToStr(halb);
      g->Cells[4][r] = " " + typ;
      g->Cells[5][r] = " " + F(5, eintrag);
      g->Cells[6][r] = " " + F(23, eintrag);
      g->Cells[8][r] = " " + PortMarken(PortText, name, F(5, eintrag));
      g->Cells[9][r] = " " + F(7, eintrag);
      g->Cells[10][r] = " " + F(22, eintrag);
      g->Cells[11][r] = eintrag;
      g->Cells[12][r] = "";
      g->Cells[13][r] = " " + F(10, eintrag);
      g->RowHeights[r] = HEHoehe;
      int h = 1;
      if (Pos("Aktive_Komp", typ) > 0)
        h = AkSpanne(typ);
      else if (halb == 0 && Pos("[leer]", typ) == 0)
        h = 2;
      g->RowHeights[r] = h * HEHoehe;
      g->Cells[1][r] = " " + IntToStr(h);
      ++r;
      if (r >= g->RowCount) {
        Application->MessageBox("Schrankzeichnen - Schleifenfehler: Schranklimit RowCount erreicht!?",
                                "Funktionen::SchrankZeichnen()", MB_OK);
        break;
      }
      i += h;
    }
    g->RowCount = r + 1;
    for (int c = 0; c < g->ColCount; ++c) g->Cells[c][r] = "";
    if (Modus == 1) g->Visible = true;
    return true;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Funktionen::SchrankZeichnen()", MB_OK | MB_ICONSTOP);
    Application->MessageBox("Fehler Schrankzeichnen. iRow= " + IntToStr(r), "Funktionen::SchrankZeichnen()", MB_OK);
    return false;
  }
}

}  // namespace rackdraw
