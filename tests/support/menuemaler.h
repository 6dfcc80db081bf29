#pragma once
// The menus a program paints itself: every menu item a window holds is drawn by the program's menu
// painter and the menu it hangs in draws its items (OwnerDraw). Checked by the pixels: the item's
// own handler draws what the painter draws once it is bound to the item afresh
// (ProgramWindow::MenuPainter). Each finding reads "<form>.<item>: <what is wrong>".
#include <string>
#include <vector>

#include "app/foundation/programwindow.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/graphics/bitmap.h"

namespace menuemaler {

inline TMenu* MenueVon(TMenuItem* item) {
  while (item->Parent) item = item->Parent;
  return item->Menu();
}

// The item drawn by whatever draws it now, as pixels.
inline std::string Bild(TMenuItem* item) {
  TBitmap b;
  b.SetSize(300, 22);
  item->DrawItem(b.Canvas, TRect(0, 0, 300, 22), TOwnerDrawState{});
  std::string s;
  for (int y = 0; y < b.Height; ++y) s.append(reinterpret_cast<const char*>(b.ScanLine(y)), b.Width * 4);
  return s;
}

inline std::vector<std::string> Ungemalt(TComponent* fenster) {
  std::vector<std::string> funde;
  const std::string form = fenster->Name();
  for (int i = 0; i < fenster->ComponentCount; ++i) {
    auto* item = dynamic_cast<TMenuItem*>(fenster->Components[i]);
    if (!item) continue;
    const std::string name = form + "." + (item->Name().empty() ? "(" + item->Caption() + ")" : item->Name());
    if (TMenu* m = MenueVon(item); m && !m->OwnerDraw)
      funde.push_back(name + ": its menu " + m->Name() + " does not draw its items");
    if (!item->OnAdvancedDrawItem) {
      funde.push_back(name + ": no painter");
      continue;
    }
    const auto eigen = item->OnAdvancedDrawItem;
    const auto messen = item->OnMeasureItem;
    const std::string gezeichnet = Bild(item);
    Program()->MenuPainter(item);
    const std::string vomMaler = Bild(item);
    item->OnAdvancedDrawItem = eigen;
    item->OnMeasureItem = messen;
    if (gezeichnet != vomMaler) funde.push_back(name + ": drawn otherwise than by the program's painter");
  }
  return funde;
}

// The findings of the named forms on the screen; a form that does not exist is a finding too.
inline std::vector<std::string> UngemalteFenster(std::initializer_list<const char*> formen) {
  std::vector<std::string> funde;
  for (const char* name : formen) {
    TCustomForm* form = nullptr;
    for (int i = 0; i < Screen->FormCount; ++i)
      if (Screen->Forms[i]->Name() == name) form = Screen->Forms[i];
    if (!form) {
      funde.push_back(std::string(name) + ": no such form");
      continue;
    }
    for (std::string& f : Ungemalt(form)) funde.push_back(std::move(f));
  }
  return funde;
}

inline std::string Zeilen(const std::vector<std::string>& funde) {
  std::string s;
  for (const std::string& f : funde) s += f + "\n";
  return s;
}

}  // namespace menuemaler
