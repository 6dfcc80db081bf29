#pragma once
// The symbols that are placeholders: every picture, tool button, menu item, status bar and tab
// control of the program's forms (all forms on the screen, every component they own) that shows a
// numbered placeholder of a symbol list (platform/vcl/graphics/symbols.cpp: an index without a
// drawing). A picture is compared by its pixels with every placeholder tile; a button or menu item
// by the tile of its index in its list; a status bar or tab control is painted and its picture
// searched for the tiles. Each finding reads "<form>.<control>: <index>".
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace platzhalter {

// A 16 x 16 picture's pixels as one key ("" for any other size).
inline std::string Schluessel(TBitmap* b) {
  if (!b || b->Width != 16 || b->Height != 16) return {};
  std::string s;
  s.reserve(16 * 16 * 4);
  for (int y = 0; y < 16; ++y) {
    const uint32_t* z = b->ScanLine(y);
    s.append(reinterpret_cast<const char*>(z), 16 * 4);
  }
  return s;
}

// The placeholder tiles of every symbol list (the same index gives the same tile in each list).
inline const std::map<std::string, int>& Kacheln() {
  static const std::map<std::string, int> k = [] {
    std::map<std::string, int> s;
    const std::pair<TImageList*, String (*)(int)> listen[] = {{MainSymbols(), SymbolMeaning},
                                                              {ScannerSymbols(), ScannerSymbolMeaning},
                                                              {EditorSymbols(), EditorSymbolMeaning},
                                                              {EditorToolbarSymbols(), EditorToolbarSymbolMeaning}};
    for (const auto& [liste, bedeutung] : listen)
      for (int i = 0; i < liste->Count; ++i)
        if (bedeutung(i).rfind("Platzhalter", 0) == 0) {
          TBitmap b;
          liste->GetBitmap(i, &b);
          s.emplace(Schluessel(&b), i);
        }
    return s;
  }();
  return k;
}

// The placeholder tiles as their drawn pixels (those that are not the transparent background),
// for a search in a painted picture: a tile drawn transparent keeps exactly these pixels.
struct Kachel {
  int Index;
  std::vector<std::pair<int, uint32_t>> Punkte;  // y * 16 + x, colour
};
inline const std::vector<Kachel>& KachelPunkte() {
  static const std::vector<Kachel> k = [] {
    std::vector<Kachel> v;
    for (const auto& [schluessel, index] : Kacheln()) {
      const auto* px = reinterpret_cast<const uint32_t*>(schluessel.data());
      Kachel t{index, {}};
      for (int i = 0; i < 256; ++i)
        if (px[i] != px[0]) t.Punkte.emplace_back(i, px[i]);
      if (!t.Punkte.empty()) v.push_back(std::move(t));
    }
    return v;
  }();
  return k;
}

// The placeholder tiles a painted picture shows anywhere (drawn opaque or transparent), each once.
inline std::set<int> ImBild(TBitmap* b) {
  std::set<int> funde;
  if (!b || b->Width < 16 || b->Height < 16 || KachelPunkte().empty()) return funde;
  const auto& erster = KachelPunkte().front().Punkte.front();
  for (int y = 0; y + 16 <= b->Height; ++y)
    for (int x = 0; x + 16 <= b->Width; ++x) {
      if (b->ScanLine(y + erster.first / 16)[x + erster.first % 16] != erster.second) continue;
      for (const Kachel& t : KachelPunkte()) {
        bool gleich = true;
        for (const auto& [stelle, farbe] : t.Punkte)
          if (b->ScanLine(y + stelle / 16)[x + stelle % 16] != farbe) {
            gleich = false;
            break;
          }
        if (gleich) funde.insert(t.Index);
      }
    }
  return funde;
}

inline bool IstPlatzhalter(TImageList* liste, int index) {
  if (!liste || index < 0 || index >= liste->Count) return false;
  TBitmap b;
  liste->GetBitmap(index, &b);
  return Kacheln().count(Schluessel(&b)) > 0;
}

inline void Menue(const String& wo, TMenuItem* item, TImageList* liste, std::vector<std::string>& funde) {
  for (int i = 0; i < item->Count; ++i) {
    TMenuItem* m = item->Items[i];
    if (IstPlatzhalter(liste, m->ImageIndex))
      funde.push_back(wo + "." + (String(m->Name).empty() ? String(m->Caption()) : String(m->Name)) + ": " +
                      std::to_string(m->ImageIndex));
    Menue(wo, m, liste, funde);
  }
}

inline void Komponenten(const String& wo, TComponent* c, std::vector<std::string>& funde) {
  for (int i = 0; i < c->ComponentCount; ++i) {
    TComponent* k = c->Components[i];
    if (auto* bild = dynamic_cast<TImage*>(k)) {
      if (auto* g = dynamic_cast<TBitmap*>(bild->Picture->Graphic())) {
        const auto it = Kacheln().find(Schluessel(g));
        if (it != Kacheln().end()) funde.push_back(wo + "." + String(bild->Name) + ": " + std::to_string(it->second));
      }
    } else if (auto* knopf = dynamic_cast<TToolButton*>(k)) {
      auto* leiste = dynamic_cast<TToolBar*>(knopf->Parent());
      if (leiste && IstPlatzhalter(leiste->Images, knopf->ImageIndex))
        funde.push_back(wo + "." + String(knopf->Name) + ": " + std::to_string(knopf->ImageIndex));
    } else if (auto* menue = dynamic_cast<TMenu*>(k)) {
      Menue(wo + "." + String(menue->Name), menue->Items, menue->Images, funde);
    } else if (dynamic_cast<TStatusBar*>(k) || dynamic_cast<TCustomTabControl*>(k)) {
      // Status panels and tabs draw their symbols in their own painting: searched in its picture.
      for (const int i : ImBild(Headless()->PaintControl(static_cast<TControl*>(k))))
        funde.push_back(wo + "." + String(k->Name) + ": " + std::to_string(i));
    }
    Komponenten(wo, k, funde);
  }
}

// Every placeholder that the forms on the screen show.
inline std::vector<std::string> Funde() {
  std::vector<std::string> funde;
  for (int i = 0; i < Screen->FormCount; ++i) Komponenten(Screen->Forms[i]->Name, Screen->Forms[i], funde);
  return funde;
}

}  // namespace platzhalter

#include <gtest/gtest.h>

namespace platzhalter {

// Placeholders that are known and accepted while a drawing is missing (none now).
inline const std::set<std::string>& InArbeit() {
  static const std::set<std::string> s = {};
  return s;
}

// The check of one program after its form creation: no picture, button or item shows a
// placeholder, apart from the ones in progress.
inline void KeinePlatzhalter() {
  for (const std::string& f : Funde())
    if (!InArbeit().count(f)) ADD_FAILURE() << "Platzhalter statt Symbol: " << f;
}

}  // namespace platzhalter
