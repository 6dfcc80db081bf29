// The scanner's entries tab, its data side: the result tree built from the list grid's rows, the
// adapter lines, the entry look-up and the tree's pictures (the tab itself: eintraegereiter.cpp).
#include "app/scanner/eintraege/eintraege.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/weitersuchen.h"
#include "app/scanner/export.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/scanliste.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace scanner {

namespace {

// TrimView without its call for the fields that have nothing to trim (nearly all).
inline std::string_view Getrimmt(std::string_view f) {
  if (f.empty() || (static_cast<unsigned char>(f.front()) > ' ' && static_cast<unsigned char>(f.back()) > ' '))
    return f;
  return TrimView(f);
}

// The texts rows look their parents up by, each with the first node in tree order that has it:
// open addressing over a table of a power of two (the texts are views into the list grid's rows).
// A byte per place (empty, or 7 bits of the hash) is looked at first: most node texts are not
// looked up by any row, and their search ends in that small array.
class Textindex {
 public:
  Textindex() { Neu(64); }
  void Aufnehmen(std::string_view text) {
    const uint64_t h = Streuwert(text);
    const size_t i = Suchen(text, h);
    if (marken_[i]) return;
    if ((anzahl_ + 1) * 2 > marken_.size()) {
      Vergroessern();
      return Aufnehmen(text);
    }
    marken_[i] = Marke(h);
    plaetze_[i] = {text, nullptr};
    ++anzahl_;
    laengen_ |= LaengenBit(text);
    anfaenge_[Anfang(text) / 64] |= AnfangsBit(text);
  }
  // The place of the text, nullptr when it is not looked up by any row.
  TTreeNode** Knoten(std::string_view text) {
    // Texts of a length or first byte no looked-up text has are let go without a hash (and without
    // a call: this part is small enough to go into the caller).
    if (!(laengen_ & LaengenBit(text)) || !(anfaenge_[Anfang(text) / 64] & AnfangsBit(text))) return nullptr;
    return Finden(text);
  }

 private:
  struct Platz {
    std::string_view text;
    TTreeNode* knoten;
  };
  TTreeNode** Finden(std::string_view text) {
    const size_t i = Suchen(text, Streuwert(text));
    return marken_[i] ? &plaetze_[i].knoten : nullptr;
  }
  static uint8_t Marke(uint64_t h) { return static_cast<uint8_t>(0x80 | (h >> 57)); }
  static uint64_t LaengenBit(std::string_view t) { return uint64_t{1} << (t.size() % 64); }
  static unsigned Anfang(std::string_view t) { return t.empty() ? 0u : static_cast<unsigned char>(t[0]); }
  static uint64_t AnfangsBit(std::string_view t) { return uint64_t{1} << (Anfang(t) % 64); }
  static uint64_t Streuwert(std::string_view t) {
    uint64_t h = t.size() * 0x9E3779B97F4A7C15ull;
    const char* p = t.data();
    size_t n = t.size();
    for (; n >= 8; p += 8, n -= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      h = (h ^ w) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
    }
    if (n > 0) {
      uint64_t w = 0;
      std::memcpy(&w, p, n);
      h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    }
    return h ^ (h >> 29);
  }
  // The place of the text or the empty place where it would go.
  size_t Suchen(std::string_view text, uint64_t h) const {
    const uint8_t marke = Marke(h);
    for (size_t i = h & maske_;; i = (i + 1) & maske_) {
      if (!marken_[i] || (marken_[i] == marke && plaetze_[i].text == text)) return i;
    }
  }
  void Neu(size_t groesse) {
    marken_.assign(groesse, 0);
    plaetze_.assign(groesse, Platz{});
    maske_ = groesse - 1;
    anzahl_ = 0;
  }
  void Vergroessern() {
    std::vector<Platz> alt;
    for (size_t i = 0; i < marken_.size(); ++i)
      if (marken_[i]) alt.push_back(plaetze_[i]);
    Neu(marken_.size() * 2);
    for (const Platz& p : alt) Aufnehmen(p.text);
  }
  std::vector<uint8_t> marken_;
  std::vector<Platz> plaetze_;
  size_t maske_ = 0, anzahl_ = 0;
  uint64_t laengen_ = 0;       // lengths (mod 64) of the texts taken
  uint64_t anfaenge_[4] = {};  // their first bytes
};

// Builds the tree: the nodes made here carry their insertion number in Data, so that the order of
// two nodes in the tree (siblings sorted by text, equal texts in the order they came) is found
// without walking the tree.
class Aufbau {
 public:
  Aufbau(TTreeView* baum, Textindex& gesucht) : baum_(baum), gesucht_(gesucht) {}

  // A node with the text: Vor + Text (the buffer is reused, so a node costs no text of its own
  // beyond the one it keeps).
  TTreeNode* Neu(TTreeNode* eltern, std::string_view vor, std::string_view text, int bild) {
    puffer_.assign(vor);
    puffer_.append(text);
    return Neu(eltern, puffer_, bild);
  }
  TTreeNode* Neu(TTreeNode* eltern, std::string_view text, int bild) {
    if (text.data() != puffer_.data()) puffer_.assign(text);
    TTreeNode* n = baum_->Items->AddChildObject(eltern, puffer_, reinterpret_cast<void*>(++nummer_));
    n->ImageIndex = bild;
    n->SelectedIndex = bild;
    // Only texts a row looks a parent up by are kept in the index.
    if (TTreeNode** erster = gesucht_.Knoten(puffer_); erster && (!*erster || Vor(n, *erster))) *erster = n;
    return n;
  }

  // The first node in tree order with exactly this text; the tree's first node without one; a new
  // root "<unbekannt>" while the tree is empty.
  TTreeNode* Eltern(std::string_view text) {
    // The rows of a server's shares follow each other: their host's place is kept from the last
    // search (the place, not its node, as a later node with the text may come first in the tree).
    if (!gesucht_worden_ || text != letzterText_) {
      gesucht_worden_ = true;
      letzterText_ = text;
      letzterPlatz_ = gesucht_.Knoten(text);
    }
    if (TTreeNode** erster = letzterPlatz_; erster && *erster) return *erster;
    if (TTreeNode* erste = baum_->Items->GetFirstNode()) return erste;
    return Neu(nullptr, kUnbekannt, 1);
  }

 private:
  static size_t Nummer(const TTreeNode* n) { return reinterpret_cast<size_t>(n->Data); }
  static int Tiefe(const TTreeNode* n) {
    int t = 0;
    for (const TTreeNode* p = n->Parent; p; p = p->Parent) ++t;
    return t;
  }
  // True when a comes before b in tree order.
  static bool Vor(const TTreeNode* a, const TTreeNode* b) {
    int ta = Tiefe(a), tb = Tiefe(b);
    const bool aTiefer = ta > tb;
    while (ta > tb) a = a->Parent, --ta;
    while (tb > ta) b = b->Parent, --tb;
    if (a == b) return !aTiefer;  // an ancestor comes before its descendants
    while (a->Parent != b->Parent) a = a->Parent, b = b->Parent;
    const int v = AnsiCompareText(a->Text(), b->Text());
    return v != 0 ? v < 0 : Nummer(a) < Nummer(b);
  }

  TTreeView* baum_;
  String puffer_;
  Textindex& gesucht_;
  size_t nummer_ = 0;
  bool gesucht_worden_ = false;  // letzterText_ has been searched
  std::string_view letzterText_;
  TTreeNode** letzterPlatz_ = nullptr;
};

// The fields 0 to 19 of a scan row, found once without an allocation (as DateiPipe reads them:
// a field counts only when a "|" closes it). The places are kept as 32-bit numbers (the tree build
// keeps every row's): a row's first 4 GiB are read.
class Felder {
 public:
  explicit Felder(std::string_view satz) : satz_(satz.substr(0, UINT32_MAX)) {
    satz = satz_;
    size_t p = 0;
#if defined(__SSE2__)
    // Fields are short: sixteen bytes at a time are tested for "|" (their "|" bytes as a bit mask),
    // cheaper than a library search per separator.
    const __m128i strich = _mm_set1_epi8('|');
    for (; p + 16 <= satz.size() && anzahl_ < kMax; p += 16) {
      const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(satz.data() + p));
      for (unsigned treffer = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(w, strich)));
           treffer && anzahl_ < kMax; treffer &= treffer - 1)
        trenner_[anzahl_++] = static_cast<uint32_t>(p + static_cast<size_t>(std::countr_zero(treffer)));
    }
#endif
    // Eight bytes at a time (a word's "|" bytes as a mask).
    static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");
    constexpr uint64_t kEins = 0x0101010101010101ull, kSieben = 0x7F7F7F7F7F7F7F7Full;
    for (; p + 8 <= satz.size() && anzahl_ < kMax; p += 8) {
      uint64_t w;
      std::memcpy(&w, satz.data() + p, 8);
      const uint64_t x = w ^ (kEins * '|');
      uint64_t treffer = ~(((x & kSieben) + kSieben) | x | kSieben);
      for (; treffer && anzahl_ < kMax; treffer &= treffer - 1)
        trenner_[anzahl_++] = static_cast<uint32_t>(p + static_cast<size_t>(std::countr_zero(treffer) >> 3));
    }
    for (; p < satz.size() && anzahl_ < kMax; ++p)
      if (satz[p] == '|') trenner_[anzahl_++] = static_cast<uint32_t>(p);
  }
  std::string_view Feld(int nr, bool trim) const {
    if (nr < 0 || nr >= anzahl_) return {};
    const size_t b = nr == 0 ? 0 : trenner_[nr - 1] + 1;
    const std::string_view f = satz_.substr(b, trenner_[nr] - b);
    return trim ? Getrimmt(f) : f;
  }

 private:
  static constexpr int kMax = 20;
  std::string_view satz_;
  uint32_t trenner_[kMax];  // the first anzahl_ are set
  int anzahl_ = 0;
};

// Kind of a row for the tree: field 16 as a whole number, 0 when it is none.
int Art(const Felder& f) {
  int art = 0;
  const std::string_view feld = f.Feld(16, true);
  // The kinds are one or two digits: read without a conversion; anything else as StrToInt reads it.
  if (feld.size() == 1 && feld[0] >= '0' && feld[0] <= '9') return feld[0] - '0';
  if (feld.size() == 2 && feld[0] >= '1' && feld[0] <= '9' && feld[1] >= '0' && feld[1] <= '9')
    return (feld[0] - '0') * 10 + feld[1] - '0';
  if (feld.empty() || !TryStrToInt(String(feld), art)) return 0;
  return art;
}

}  // namespace

namespace {

// The adapter lines of AdapterZeilen handed to Zeile(prefix, text, image) as views, without a copy.
template <class F>
void AdapterZeilenJe(std::string_view Daten, int MacAnz, F&& Zeile) {
  auto teil = [](std::string_view& rest, char trenner) {
    const size_t p = rest.find(trenner);
    const std::string_view t = rest.substr(0, p);
    rest = p == std::string_view::npos ? std::string_view() : rest.substr(p + 1);
    return t;
  };
  std::string_view adapter = Daten;
  for (int i = 1; i <= 24 && adapter.data() != nullptr; ++i) {
    std::string_view werte = Getrimmt(teil(adapter, ';'));
    if (werte.empty()) continue;
    const std::string_view name = Getrimmt(teil(werte, ','));
    if (name.empty()) continue;
    Zeile("Adapter: ", name, 17);
    for (int k = 2; k <= MacAnz && werte.data() != nullptr; ++k)
      if (const std::string_view wert = Getrimmt(teil(werte, ',')); !wert.empty()) Zeile("", wert, -1);
  }
}

}  // namespace

std::vector<BaumZeile> AdapterZeilen(std::string_view Daten, int MacAnz) {
  std::vector<BaumZeile> zeilen;
  AdapterZeilenJe(Daten, MacAnz, [&](std::string_view vor, std::string_view text, int bild) {
    zeilen.push_back({String(vor) + String(text), bild});
  });
  return zeilen;
}

void BaumAufbauen(TTreeView* Baum, const TStringGrid* Liste, const BaumOptionen& Optionen,
                  const std::function<void(int)>& Fortschritt) {
  const int zeilen = Liste->RowCount;
  // The texts rows look their parents up by: the domains of servers, the hosts of shares. Each
  // row's fields are found here once and kept for the build.
  Textindex gesucht;
  std::vector<Felder> felder;
  felder.reserve(static_cast<size_t>(std::max(0, zeilen - 1)));
  // A server's share rows follow each other: their host is taken once.
  std::string_view zuletzt;
  bool genommen = false;
  auto nehmen = [&](std::string_view text) {
    if (genommen && text == zuletzt) return;
    gesucht.Aufnehmen(text);
    zuletzt = text;
    genommen = true;
  };
  for (int i = 1; i < zeilen; ++i) {
    const Felder& f = felder.emplace_back(Liste->CellView(0, i));
    const int art = Art(f);
    if (art == 7)
      nehmen(f.Feld(1, true));
    else if (art == 11 || art == 12)
      nehmen(f.Feld(4, true));
  }
  Aufbau aufbau(Baum, gesucht);
  struct Aktualisierung {
    TTreeNodes* n;
    ~Aktualisierung() { n->EndUpdate(); }
  } aktualisierung{Baum->Items};
  Baum->Items->BeginUpdate();
  const bool debug = kit::Debug();
  for (int i = 1; i < zeilen; ++i) {
    if (Fortschritt) Fortschritt(i);
    const Felder& f = felder[static_cast<size_t>(i - 1)];
    const std::string_view domain = f.Feld(1, true), host = f.Feld(4, true), kommentar = f.Feld(9, true);
    const int art = Art(f);
    if (debug && i <= 9)
      ShowMessage("Index: " + IntToStr(i) + "\r\rzTyp: " + String(f.Feld(2, true)) + "   iTyp: " + IntToStr(art) +
                  "\r\rDomän: " + String(domain) + "\rServer: " + String(host) +
                  "\rLaufwerk: " + String(f.Feld(7, true)) + "\rDrucker: " + String(f.Feld(8, true)) +
                  "\r\rzData: " + String(Liste->CellView(0, i)));
    if (art == 1 && !domain.empty()) {
      aufbau.Neu(nullptr, domain, 1);
    } else if (art == 7 && !host.empty()) {
      TTreeNode* server = aufbau.Neu(aufbau.Eltern(domain), host, 7);
      if (!Optionen.ServerInfo) continue;
      aufbau.Neu(server, "Comment: ", kommentar, 15);
      aufbau.Neu(server, "IP-Adr : ", f.Feld(5, true), 16);
      AdapterZeilenJe(f.Feld(6, true), Optionen.MacAnz, [&](std::string_view vor, std::string_view text, int bild) {
        aufbau.Neu(server, vor, text, bild);
      });
    } else if (art == 11 || art == 12) {
      const std::string_view name = f.Feld(art == 11 ? 7 : 8, true);
      if (name.empty()) continue;
      TTreeNode* freigabe = aufbau.Neu(aufbau.Eltern(host), name, art);
      if (!Optionen.ServerInfo) continue;
      aufbau.Neu(freigabe, "Comment: ", kommentar, 15);
      aufbau.Neu(freigabe, "ID     : ", f.Feld(10, true), -1);
      aufbau.Neu(freigabe, "Version: ", f.Feld(11, true), -1);
    }
  }
}

String EintragSuchen(const TStringGrid* Liste, const String& Host) {
  for (int i = 1; i < Liste->RowCount; ++i) {
    const std::string_view satz = Liste->CellView(0, i);
    if (PipeFieldView(satz, 15, true) == Host) return String(satz);
  }
  return kKeineDaten;
}

TImageList* BaumSymbole() {
  static std::unique_ptr<TImageList> liste = [] {
    auto l = std::make_unique<TImageList>(16, 16);
    TImageList* arten = ArtSymbole();
    TBitmap leer;
    leer.SetSize(16, 16);
    leer.Canvas->Brush->Color = clWhite;
    leer.Canvas->FillRect(TRect(0, 0, 16, 16));
    for (int i = 0; i <= 17; ++i) {
      TBitmap bmp;
      if (i == 1 || i == 7 || i == 11 || i == 12) {
        arten->GetBitmap(i, &bmp);
      } else if (i >= 15) {
        // Information lines: a small sheet in the line's colour.
        bmp.SetSize(16, 16);
        TCanvas* c = bmp.Canvas;
        c->Brush->Color = clWhite;
        c->FillRect(TRect(0, 0, 16, 16));
        const TColor f = i == 15 ? clGreen : i == 16 ? clTeal : clOlive;
        c->Pen->Color = f;
        c->Brush->Color = clCream;
        c->Rectangle(3, 2, 13, 14);
        for (int y = 5; y <= 11; y += 3) c->MoveTo(5, y), c->LineTo(11, y);
      } else {
        bmp.Assign(&leer);
      }
      l->AddMasked(&bmp, clWhite);
    }
    return l;
  }();
  return liste.get();
}

}  // namespace scanner
