// The menu, the head and the image columns of the record dialogs.
#include "app/objects/datensatzdialogkopf.h"

#include <vector>

#include "app/foundation/neu.h"
#include "platform/vcl/forms/menus.h"

namespace datenfeld {

void MenueBauen(TComponent* Owner, TMenuItem* Wurzel, std::initializer_list<Menueplatz> Plaetze) {
  std::vector<kit::Menuepunkt> punkte;
  for (const Menueplatz& p : Plaetze) punkte.push_back(p.Punkt);
  const Menueplatz* erster = Plaetze.begin();
  kit::MenueBauen(Owner, Wurzel, punkte.data(), punkte.data() + punkte.size(),
                  [&](TMenuItem* m, const kit::Menuepunkt& p) {
                    if (p.Ebene == 0) m->Tag = 9999;
                    if (TMenuItem** ziel = erster[&p - punkte.data()].Ziel) *ziel = m;
                  });
}

void Symbolreihe(TComponent* Owner, TWinControl* Parent, int Left, int Top, int dx, int dy,
                 std::initializer_list<Symbolplatz> Plaetze, bool Zeiger) {
  int x = Left, y = Top;
  for (const Symbolplatz& p : Plaetze) {
    *p.Ziel = kit::NeuesSymbol(Owner, Parent, p.Name, x, y, p.Symbol, p.Hint, {}, {.Zeiger = Zeiger});
    x += dx;
    y += dy;
  }
}

Kopf KopfBauen(TForm* f, const char* Praefix, const Kopfart& Art, std::initializer_list<Symbolplatz> Navi) {
  const String p = Praefix;
  Kopf k{};
  k.Titel = bau::Neu<TLabel>(f, f, p + "lblTitel", 40, Art.Oben, Art.TitelBreite, 18);
  k.Titel->AutoSize = false;
  k.Titel->Alignment = taCenter;
  k.Titel->Transparent = false;
  k.Titel->Color = Art.TitelFarbe;
  k.Titel->Font->Color = clBlue;
  k.Titel->Font->Style = TFontStyles() << fsBold;
  k.Navi = bau::Neu<TPanel>(f, f, p + "panNavi", 40, Art.Oben + 22, 190, 24);
  k.Navi->BevelOuter = bvNone;
  Symbolreihe(f, k.Navi, 4, 4, 26, 0, Navi, Art.Zeiger);
  k.Index = bau::Neu<TLabel>(f, f, p + "lblIndex", 240, Art.IndexOben, Art.IndexBreite, 13);
  k.Index->Font->Color = clGreen;
  return k;
}

}  // namespace datenfeld
