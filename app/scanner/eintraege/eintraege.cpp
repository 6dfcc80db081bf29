// The scanner's entries tab: the result tree from the list grid's rows, the entry grid of one scan
// row, the selection that shows a node's server, the search in the tree, expanding by level, the
// options of tree and grid, export, HTML page and help.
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
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace scanner {

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("scanner/eintraege/eintraege.cpp", {
    Named<TImage>("Form1", "frm1_img2_KX4"),
});
// clang-format on

bool Enthaelt(std::string_view text, std::string_view teil) { return text.find(teil) != std::string_view::npos; }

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
  uint64_t laengen_ = 0;           // lengths (mod 64) of the texts taken
  uint64_t anfaenge_[4] = {};      // their first bytes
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

void TForm1::EintraegeBauen() {
  using bau::Neu;
  TTabSheet* b = frm1_tab2_Eintraege;
  // The tab's images: pictures of the scanner's own list (S) or of the shared one (G).
  TImageList* S = frm1_imgSymbole;
  TImageList* G = MainSymbols();
  auto optionen = [this](TWinControl* p, const char* name, int left, int top, std::initializer_list<const char*> texte) {
    TCheckListBox* l = Neu<TCheckListBox>(this, p, name, left, top, 240, 16 * static_cast<int>(texte.size()) + 22);
    l->Items->Add("     Optionen:");
    for (const char* t : texte) l->Items->Add(t);
    l->Visible = false;
    return l;
  };
  frm1_lbl2_Info = Neu<TLabel>(this, b, "frm1_lbl2_Info", 262, 12, 520, 13);
  frm1_lbl2_Info->AutoSize = false;  // the scan's description may be long: the label keeps the room it has
  frm1_lbl2_Info->Caption = "  Keine Daten vorhanden.";
  frm1_lbl2_Info->Font->Color = clNavy;
  frm1_pan2_Info->BringToFront();

  TPanel* l = frm1_pan2_TreeView;
  frm1_btn2_Aktuell = Neu<TButton>(this, l, "frm1_btn2_Aktuell", 4, 4, 150, 23);
  frm1_btn2_Aktuell->Caption = "Anzeige aktualisieren";
  frm1_ed2_SuchenT = Neu<TEdit>(this, l, "frm1_ed2_SuchenT", 4, 32, 160, 21);
  frm1_ed2_SuchenT->Text = "<Ihre Angabe bitte>";
  frm1_btn2_SuchenT = Neu<TButton>(this, l, "frm1_btn2_SuchenT", 168, 31, 75, 23);
  frm1_btn2_SuchenT->Caption = "&Suchen";
  frm1_img2_Hilfe = kit::NeuesSymbol(this, l, "frm1_img2_Hilfe", 4, 60, 2, "Online Hilfe", {}, {.Liste = S});
  frm1_img2_OptionenT = kit::NeuesSymbol(this, l, "frm1_img2_OptionenT", 24, 60, 0, "Optionen", {}, {.Liste = S});
  frm1_img2_Ebenen =
      kit::NeuesSymbol(this, l, "frm1_img2_Ebenen", 44, 60, 28, "Ebenen auf-/zuklappen", {}, {.Liste = G});
  frm3_img2_Uebersicht =
      kit::NeuesSymbol(this, l, "frm3_img2_Uebersicht", 64, 60, 70, "Optionsübersicht", {}, {.Liste = G});
  TTreeView* t = frm1_trv2_Scans = Neu<TTreeView>(this, l, "frm1_trv2_Scans", 4, 80, 242, 280);
  t->ReadOnly = true;
  t->SortType = stText;
  t->HideSelection = false;
  t->RightClickSelect = true;
  t->ChangeDelay = 50;
  t->Indent = 19;
  t->Images = frm1_imgIconWS = BaumSymbole();
  frm1_clb2_OptionenT = optionen(l, "frm1_clb2_OptionenT", 4, 80,
                                 {"Autom. aktualisieren nach Scannen", "Nach Aktualisieren Themen aufklappen",
                                  "Bei Server/PC ausführliche Infos", "Bei Suchergebnis Thema aufklappen",
                                  "HotTrack aktivieren (Automarkierung)", "Autom. Auf-/Zuklappen der Themen"});

  TPanel* r = frm1_pan2_Scanliste = Neu<TPanel>(this, b, "frm1_pan2_Scanliste", 256, 36, 520, 330);
  r->BevelOuter = bvNone;
  frm1_lbl2_Eintrag = Neu<TLabel>(this, r, "frm1_lbl2_Eintrag", 4, 6, 200, 13);
  frm1_lbl2_Eintrag->Font->Style = TFontStyles() << fsBold;
  frm1_lbl2_Eintrag->Caption = "Eintragsinformationen:";
  frm1_img2_OptionenE = kit::NeuesSymbol(this, r, "frm1_img2_OptionenE", 240, 4, 0, "Optionen", {}, {.Liste = S});
  frm1_img2_ExportE = kit::NeuesSymbol(this, r, "frm1_img2_ExportE", 260, 4, 109, "Exportieren", {}, {.Liste = G});
  frm1_img2_HTMLE =
      kit::NeuesSymbol(this, r, "frm1_img2_HTMLEClick", 280, 4, 47, "HTML Dokument erstellen", {}, {.Liste = G});
  // Eleven rows and room for the scroll bar of the wide value column.
  TStringGrid* g = frm1_grd2_Eintrag = Neu<TStringGrid>(this, r, "frm1_grd2_Eintrag", 4, 26, 510, 11 * 18 + 22);
  g->ColCount = 2;
  g->RowCount = 11;
  g->FixedCols = 0;
  g->FixedRows = 0;
  g->DefaultRowHeight = 18;
  g->DefaultDrawing = false;
  g->GridLineWidth = 0;
  g->FixedColor = farbe::kBlassgruen;
  g->ColWidths[0] = 125;
  g->ColWidths[1] = 1000;
  g->Cells[0][0] = kScanTitel;
  frm1_clb2_OptionenE = optionen(r, "frm1_clb2_OptionenE", 240, 22,
                                 {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen"});
  frm1_btn2_AktuellE = Neu<TButton>(this, r, "frm1_btn2_AktuellE", 300, 2, 50, 20);
  frm1_btn2_AktuellE->Caption = "Aktuell";
  frm1_btn2_AktuellE->Visible = false;
  frm1_ed2_Angabe = Neu<TEdit>(this, r, "frm1_ed2_Angabe", 354, 2, 100, 20);
  frm1_ed2_Angabe->Visible = false;

  frm1_popTreeEbene = Neu<TPopupMenu>(this, nullptr, "frm1_popTreeEbene");
  // The tree's menus of the network commands and of a server are filled by their tools.
  frm1_popCMD = bau::NeuOderDa<TPopupMenu>(this, nullptr, "frm1_popCMD", 0, 0, 0, 0);
  frm1_popTreeSP = bau::NeuOderDa<TPopupMenu>(this, nullptr, "frm1_popTreeSP", 0, 0, 0, 0);
  t->PopupMenu = frm1_popCMD;
  const struct {
    const char* name;
    String caption;
    int tag;
  } kEbenen[] = {
      {"frm1_menuPopTreeE_AlleAuf", "Alle Ebenen &aufklappen" + String(20, ' '), 0},
      {"frm1_menuPopTreeE_AlleZu", "Alle Ebenen &zuklappen", 1},
      {"frm1_menuPopTreeE_Domain", "&Domäne/WG aufklappen", 2},
      {"frm1_menuPopTreeE_Server", "&Server/PC aufklappen", 4},
      {"frm1_menuPopTreeE_Freigaben", "&Freigaben aufklappen", 6},
      {"frm1_menuPopTreeE_Info", "&Info aufklappen", 8},
  };
  for (const auto& e : kEbenen) {
    TMenuItem* m = Neu<TMenuItem>(this, nullptr, e.name);
    m->Caption = e.caption;
    frm1_popTreeEbene->Items->Add(m);
    if (e.tag == 0) {
      frm1_menuPopTreeE_AlleAuf = m;
      m->OnClick = [this](TObject* s) { frm1_menuPopTreeE_AlleAufClick(s); };
      continue;
    }
    const int tag = e.tag;
    m->Visible = tag != 8;
    m->OnClick = [this, tag](TObject*) {
      frm1_menuPopTreeE_AlleAuf->Tag = tag;
      frm1_menuPopTreeE_AlleAufClick(frm1_menuPopTreeE_AlleAuf);
    };
  }

  frm1_btn2_Aktuell->OnClick = [this](TObject* s) { frm1_btn2_AktuellClick(s); };
  frm1_btn2_AktuellE->OnClick = [this](TObject* s) { frm1_btn2_AktuellEClick(s); };
  frm1_btn2_SuchenT->OnClick = [this](TObject* s) { frm1_btn2_SuchenTClick(s); };
  frm1_ed2_SuchenT->OnClick = [this](TObject*) {
    frm1_ed2_SuchenT->SelectAll();
    frm1_ed2_SuchenT->SetFocus();
  };
  t->OnChange = [this](TObject* s, TTreeNode* n) { frm1_trv2_ScansChange(s, n); };
  t->OnContextPopup = [this](TObject* s, TPoint p, bool& h) { frm1_trv2_ScansContextPopup(s, p, h); };
  t->OnCustomDrawItem = [this](TCustomTreeView* s, TTreeNode* n, TCustomDrawState st, bool& d) {
    frm1_trv2_ScansCustomDrawItem(s, n, st, d);
  };
  g->OnDrawCell = [this](TObject* s, int c, int row, TRect& rect, TGridDrawState st) {
    frm1_grd3_GeraetDrawCell(s, c, row, rect, st);
  };
  frm1_clb2_OptionenT->OnClickCheck = [this](TObject* s) { frm1_clb2_OptionenTClickCheck(s); };
  frm1_clb2_OptionenE->OnClickCheck = [this](TObject* s) { frm1_clb2_OptionenEClickCheck(s); };
  frm1_img2_OptionenT->OnClick = [this](TObject*) { frm1_clb2_OptionenT->Visible = !frm1_clb2_OptionenT->Visible; };
  frm1_img2_OptionenE->OnClick = [this](TObject*) { frm1_clb2_OptionenE->Visible = !frm1_clb2_OptionenE->Visible; };
  frm1_img2_Ebenen->OnClick = [this](TObject*) {
    const TPoint p = Mouse->CursorPos;
    frm1_popTreeEbene->Popup(p.x, p.y);
  };
  frm1_img2_ExportE->OnClick = [this](TObject*) { scanner::Exportieren(2, 1, 0, "Eintrag", "", frm1_grd2_Eintrag); };
  frm1_img2_HTMLE->OnClick = [this](TObject*) { scanner::Exportieren(2, 30, 0, "Eintrag", "", frm1_grd2_Eintrag); };
  frm1_img2_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Reiter Einträge", ""); };
  frm3_img2_Uebersicht->OnClick = [this](TObject* s) { frm3_img2_UebersichtClick(s); };
}

void TForm1::frm1_btn2_AktuellClick(TObject*) {
  RunGuarded("TForm1::frm1_btn2_AktuellClick()", [&] {
    frm1_trv2_Scans->Items->Clear();
    frm1_proBalken->Max = frm1_grd3_Liste->RowCount + 1;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    struct Ende {
      TForm1* f;
      ~Ende() {
        f->frm1_proBalken->Position = 0;
        Screen->Cursor = crDefault;
      }
    } ende{this};
    const int schritt = std::max(1, iBalkenSchritt);
    BaumAufbauen(frm1_trv2_Scans, frm1_grd3_Liste, {oServerInfo, iGetMacAnz}, [this, schritt](int i) {
      if (i % schritt == 0) frm1_proBalken->Position = i;
    });
    frm1_proBalken->Position = 0;
    // The tree ends collapsed: its new nodes are, so "Alle Ebenen zuklappen" would change nothing.
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  });
}

void TForm1::frm1_btn2_AktuellEClick(TObject*) {
  RunGuarded(" TForm1::frm1_btn2_AktuellEClick()", [&] {
    const int tag = frm1_btn2_AktuellE->Tag;
    frm1_btn2_AktuellE->Tag = 0;
    const String host = Trim(frm1_ed2_Angabe->Text());
    if (host.empty() || Enthaelt(host, "<Ihre")) {
      ShowMessage("Bitte geben Sie eine gültige Angabe ein.");
      if (host.empty()) frm1_ed2_Angabe->Text = "<Ihre Angabe bitte>";
      return;
    }
    frm1_clb2_OptionenE->Visible = false;
    Screen->Cursor = crHourGlass;
    if (tag == 1) {
      frm1_grd2_Eintrag->Cells[1][0] = EintragSuchen(frm1_grd3_Liste, host);
      frm1_grd2_Eintrag->Invalidate();
    }
    Screen->Cursor = crDefault;
  });
}

void TForm1::frm1_trv2_ScansChange(TObject*, TTreeNode* Node) {
  RunGuarded("TForm1::frm1_trv2_ScansChange()", [&] {
    if (!Node) return;
    const int ebene = Node->Level;
    if (oDebug) Caption = "OnChange  iLvl: " + IntToStr(ebene) + "   zTxt: " + Node->Text();
    if (TImage* kx = Element<TImage>(this, "frm1_img2_KX4")) kx->Visible = ebene == 1;
    auto zeigen = [this](const String& host) {
      if (host == frm1_ed2_Angabe->Text()) return;
      frm1_ed2_Angabe->Text = host;
      frm1_btn2_AktuellE->Tag = 1;
      frm1_btn2_AktuellEClick(frm1_btn2_AktuellE);
    };
    if (ebene == 1) {
      zeigen(Node->Text);
      return;
    }
    if (ebene != 2 && ebene != 3) return;
    TTreeNode* n = ebene == 3 ? Node->Parent : Node;
    zeigen(n->Parent->Text);
    Application->ProcessMessages();
    String satz = frm1_grd2_Eintrag->Cells[1][0];
    satz = DateiPipe(2, 7, satz, "");
    satz = DateiPipe(2, 8, satz, "");
    if (n->ImageIndex == 11) satz = DateiPipe(2, 7, satz, n->Text);
    if (n->ImageIndex == 12) satz = DateiPipe(2, 8, satz, n->Text);
    frm1_grd2_Eintrag->Cells[1][0] = satz;
    frm1_grd2_Eintrag->Invalidate();
  });
}

void TForm1::frm1_trv2_ScansContextPopup(TObject*, TPoint MousePos, bool&) {
  RunGuarded("TForm1::frm1_trv2_ScansContextPopup()", [&] {
    TTreeNode* n = frm1_trv2_Scans->GetNodeAt(MousePos.x, MousePos.y);
    if (!n) return;
    const int ebene = n->Level;
    if (oDebug) Caption = "Rechte Maustaste iLvl: " + IntToStr(ebene) + "   zTxt: " + n->Text();
    // The right click selects the node; the entry grid shows its row before the menu opens (the
    // tree reports a selection only after its delay, and the menu's commands act on that row).
    if (frm1_trv2_Scans->Selected != n) frm1_trv2_Scans->Selected = n;
    frm1_trv2_ScansChange(frm1_trv2_Scans, n);
    if (ebene == 1) frm1_trv2_Scans->PopupMenu = frm1_popTreeSP;
    else if (ebene != 2) frm1_trv2_Scans->PopupMenu = frm1_popCMD;
  });
}

void TForm1::frm1_trv2_ScansCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State, bool&) {
  RunGuarded("TForm1::frm1_trv2_ScansCustomDrawItem()", [&] {
    if (State.Contains(cdsSelected) || State.Contains(cdsHot)) return;
    TCanvas* c = Sender->Canvas;
    const bool option = Enthaelt(Node->Text(), "<Option");
    TColor farbe = clGray;
    String schrift = "Tahoma";
    switch (Node->ImageIndex) {
      case 1: farbe = clNavy; break;
      case 7: farbe = clMaroon; break;
      case 11: farbe = farbe::kViolettblau; break;
      case 12: farbe = farbe::kPflaume; break;
      case 15: farbe = clGreen, schrift = "Courier New"; break;
      case 16: farbe = option ? clSilver : clTeal, schrift = "Courier New"; break;
      case 17: farbe = option ? clSilver : clOlive, schrift = "Courier New"; break;
      default: break;
    }
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->Font->Name = schrift;
    c->Font->Size = 8;
    c->Font->Style = TFontStyles();
    c->Font->Color = farbe;
  });
}

void TForm1::frm1_grd3_GeraetDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  if (Rect.Width() == 0 || Rect.Height() == 0) return;
  RunGuarded("TForm1::frm1_grd2_GeraetDrawCell()", [&] {
    TStringGrid* g = frm1_grd2_Eintrag;
    TCanvas* c = g->Canvas;
    const int feld = ARow + 1;
    TRect r = Rect;
    TColor hinten = clWhite, schrift = clBlack;
    String text;
    if (ACol == 0) {
      text = String(PipeFieldView(g->CellView(0, 0), feld, true));
      hinten = g->FixedColor;
      r.Right -= 1;
    } else {
      const std::string_view satz = g->CellView(1, 0);
      text = String(PipeFieldView(satz, feld, true));
      const bool option = Enthaelt(text, "<Option");
      switch (feld) {
        case 1:
          schrift = clNavy;
          if (oDebug) text += " => " + String(satz);
          break;
        case 2: schrift = clGreen; break;
        case 4: schrift = clMaroon; break;
        case 5:
        case 6: schrift = option ? clSilver : clBlack; break;
        case 7: schrift = farbe::kViolettblau; break;
        case 8: schrift = farbe::kPflaume; break;
        case 9: schrift = clGreen; break;
        case 10:
        case 11: schrift = clGray; break;
        default: break;
      }
    }
    kit::ZelleGanz(c, r,
                   {.Grund = hinten,
                    .Schrift = g->Enabled ? schrift : clGray,
                    .Unten = oERahmenZ || ACol == 0,
                    .Rechts = oERahmenS || ACol == 0},
                   text);
    if (ARow > 0 && State.Contains(gdSelected))
      kit::Rahmen(c, TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), clRed);
  });
}

void TForm1::frm1_btn2_SuchenTClick(TObject*) {
  RunGuarded("TForm1::frm1_btn2_SuchenTClick()", [&] {
    SuchenControl(5, 0, Trim(frm1_ed2_SuchenT->Text()), "", frm1_trv2_Scans, frm1_btn2_SuchenT, false);
  });
}

void TForm1::frm1_menuPopTreeE_AlleAufClick(TObject*) {
  RunGuarded("TForm1::frm1_menuPop_AlleAufClick()", [&] {
    const int tag = frm1_menuPopTreeE_AlleAuf->Tag;
    frm1_menuPopTreeE_AlleAuf->Tag = 0;
    switch (tag) {
      case 0: TreeView(0, 0, "", frm1_trv2_Scans); break;
      case 1: TreeView(1, 0, "", frm1_trv2_Scans); break;
      case 2: TreeView(2, 0, "", frm1_trv2_Scans); break;
      case 4: TreeView(2, 1, "", frm1_trv2_Scans); break;
      case 6: TreeView(2, 2, "", frm1_trv2_Scans); break;
      case 8: TreeView(2, 3, "", frm1_trv2_Scans); break;
      default: break;
    }
  });
}

void TForm1::frm1_clb2_OptionenTClickCheck(TObject*) {
  OptionenAbgleichen(frm1_clb2_OptionenT, {&oAutoScan, &oAufklappen, &oServerInfo, &oSuchEbene, &oHotTrack, &oAutoExpand});
  frm1_trv2_Scans->HotTrack = oHotTrack;
  frm1_trv2_Scans->AutoExpand = oAutoExpand;
  frm1_trv2_Scans->Invalidate();
}

void TForm1::frm1_clb2_OptionenEClickCheck(TObject*) {
  if (OptionenAbgleichen(frm1_clb2_OptionenE, {&oERahmenZ, &oERahmenS}) == 0) frm1_grd2_Eintrag->Invalidate();
}

}  // namespace scanner
