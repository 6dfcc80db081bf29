// Rack strips: the pieces the windows with run-time rack grids share (schrankstreifen.h).
#include "app/racks/schrankstreifen.h"

#include <algorithm>
#include <unordered_map>

#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"

namespace schrankstreifen {

// The format pads to two digits but does not cut: 7 becomes "07", 100 stays "100". Nummer reads
// back just two characters, so the round trip holds for 0 to 99.
String Name(const String& Prefix, int Nummer) { return Prefix + Format("%2.2d", Nummer); }

// The length test keeps size() - 2 from wrapping around on names shorter than two characters.
int Nummer(const String& Name) { return Name.size() < 2 ? 0 : StrToIntDef(Name.substr(Name.size() - 2), 0); }

String NachDoppelpunkt(const String& Caption) {
  const size_t p = Caption.find(": ");
  return Trim(p == String::npos ? Caption : Caption.substr(p + 2));
}

namespace {

// The socket and patch entries of a device record: its patch list (field 8) and its socket (field
// 9), trimmed, each split at ",", in this order (as "|" + patches + "|" + socket + "|" with every
// "," a separator gives them); an empty list is one empty entry.
void Eintraege(std::string_view satz, std::vector<std::string_view>& out) {
  // The entries are views into satz, so they are valid only while the text behind it is unchanged.
  out.clear();
  for (int feld : {8, 9}) {
    const std::string_view t = PipeFieldView(satz, feld, true);
    size_t start = 0;
    // The piece after the last comma, or the whole text without one, is added before the break.
    // Field 8 "R1:A:1,R2:B:4" with an empty field 9 gives "R1:A:1", "R2:B:4" and "".
    for (size_t p = t.find(',');; p = t.find(',', start)) {
      out.push_back(t.substr(start, (p == std::string_view::npos ? t.size() : p) - start));
      if (p == std::string_view::npos) break;
      start = p + 1;
    }
  }
}

// The rack of an entry "rack:panel:port" ("" when the entry holds no ":").
std::string_view SchrankVon(std::string_view eintrag) {
  const size_t p = eintrag.find(':');
  return p == std::string_view::npos ? std::string_view() : eintrag.substr(0, p);
}

}  // namespace

// Looks up the racks of each device's entries in a hash table, builds the device's text once and
// appends it to every rack it reaches. Racks that no device reaches keep "|".
std::map<String, String> PortListen(const std::vector<String>& Schraenke, const TStringGrid* Geraete,
                                    const std::function<String(const String&)>& Farbe,
                                    const std::function<void(int)>& Schritt) {
  std::map<String, String> listen;
  std::unordered_map<std::string_view, String*> gesucht;
  // The map's values stay in place while more racks are inserted, so the pointers remain valid;
  // the keys are views into Schraenke. A rack named twice shares one list.
  for (const String& s : Schraenke) gesucht.emplace(s, &(listen[s] = "|"));
  if (!Geraete) return listen;
  std::unordered_map<String, String> farben;
  std::vector<String*> ziele;
  std::vector<std::string_view> felder;
  for (int r = 1; r < Geraete->RowCount; ++r) {
    if (Schritt) Schritt(r);
    const std::string_view satz = Geraete->CellView(0, r);
    Eintraege(satz, felder);
    ziele.clear();
    for (std::string_view e : felder) {
      auto it = gesucht.find(SchrankVon(e));
      // A device with several entries in the same rack is noted once, otherwise its whole text
      // would be appended repeatedly.
      if (it != gesucht.end() && std::find(ziele.begin(), ziele.end(), it->second) == ziele.end())
        ziele.push_back(it->second);
    }
    if (ziele.empty()) continue;
    const String name(PipeFieldView(satz, 1, true));
    const String typ(PipeFieldView(satz, 2, false));
    auto fa = farben.find(typ);
    // Farbe is asked once per device type and the first field of its answer is kept; without Farbe
    // the colour is "0". It runs while views into this row's cell are in use, so it must not
    // change that cell.
    if (fa == farben.end()) fa = farben.emplace(typ, Farbe ? DateiPipe(1, 1, Farbe(typ), "") : String("0")).first;
    String teil;
    // The limit of 25 counts positions, empty entries included. The text holds all the device's
    // entries, not just those of one rack: with device PC1 and colour 255, R1 and R2 both get
    // "R1:A:1,255,PC1|R2:B:4,255,PC1|".
    for (size_t k = 0; k < felder.size() && k < 25; ++k)
      if (!felder[k].empty())
        teil.append(felder[k]).append(",").append(fa->second).append(",").append(name).append("|");
    for (String* z : ziele) z->append(teil);
  }
  return listen;
}

String PortListe(const String& Schrank, const TStringGrid* Geraete, const std::function<String(const String&)>& Farbe,
                 const std::function<void(int)>& Schritt) {
  return PortListen({Schrank}, Geraete, Farbe, Schritt)[Schrank];
}

void PatchMarker(TStringGrid* g, const String& Geraet) {
  // An empty text would be found in every row, so it returns first and leaves existing markers as
  // they are.
  if (!g || Geraet.empty()) return;
  int erste = 0, letzte = 0;
  for (int r = 3; r < g->RowCount; ++r) {
    g->Cells[12][r] = "";
    if (String(g->Cells[8][r]).find(Geraet) == String::npos) continue;
    g->Cells[12][r] = IntToStr(r);
    if (!erste) erste = r;
    letzte = r;
  }
  // Hits in rows 5 and 8 leave "PATCH" in rows 5 to 7 and "8" in row 8. A single hit keeps its row
  // number.
  if (erste > 0 && erste < letzte)
    for (int r = erste; r < letzte; ++r) g->Cells[12][r] = "PATCH";
}

// Works in half units so that sizes such as 1.5 stay whole numbers: "Aktive_Komp_1.5HE" gives
// "1,5" and then 3. "Aktive_Komp" without a size leaves "Komp" as its last part and counts as
// 0.5HE, thus 1.
int Halbeinheiten(const String& Typ, const String& Halb) {
  if (Typ.find("Aktive_Komp") != String::npos) {
    String teil = Typ.substr(Typ.rfind('_') + 1);
    if (teil.find("HE") == String::npos) teil = "0.5HE";
    String zahl = Trim(teil.substr(0, teil.find("HE")));
    std::replace(zahl.begin(), zahl.end(), '.', ',');
    double he = 0;
    if (!TryStrToFloat(zahl, he) || he < 0) return 1;  // an unreadable size counts one half unit
    // The cast cuts off fractions: 0.75 becomes 1, and a size of 0 gives a row of height 0.
    return static_cast<int>(he * 2);
  }
  if (Typ.find("[leer]") != String::npos) return 1;
  return StrToIntDef(Trim(Halb), 0) > 0 ? 1 : 2;
}

// With Einheit 10 and rows of 2, 1 and 4 half units the heights are 20, 10 and 40, and the result
// is 30 + 70 = 100. Without rows from 4 on, or without a grid, it is 30.
int ZeilenHoehen(TStringGrid* g, int Einheit) {
  int summe = 30;
  if (!g || g->RowCount <= 4) return summe;
  std::vector<int> h;
  h.reserve(g->RowCount - 4);
  for (int r = 4; r < g->RowCount; ++r) {
    h.push_back(Halbeinheiten(g->Cells[4][r], g->Cells[3][r]) * Einheit);
    summe += h.back();
  }
  g->SetRowHeights(4, h);
  return summe;
}

std::vector<int> Oben(const std::vector<int>& Hoehen, bool AbBoden) {
  const int hoechste = Hoehen.empty() ? 0 : *std::max_element(Hoehen.begin(), Hoehen.end());
  std::vector<int> out;
  // Heights 100 and 160 give tops 90 and 30, so both strips end at 190.
  for (int h : Hoehen) out.push_back(AbBoden ? hoechste - h + 30 : 30);
  return out;
}

void Parallel(const std::vector<TStringGrid*>& Grids, int LeftCol, int TopRow, const std::function<void()>& Zwischen) {
  for (TStringGrid* g : Grids) {
    // An empty place in the list is passed over, and Zwischen does not run for it.
    if (!g) continue;
    g->LeftCol = std::min(LeftCol, g->ColCount - 1);
    g->TopRow = std::min(TopRow, g->RowCount - 1);
    if (Zwischen) Zwischen();
  }
}

int ScrollNummer(TObject* Sender, bool An, int Anzahl) {
  auto* g = dynamic_cast<TStringGrid*>(Sender);
  if (!g || !g->Visible() || !An) return 0;
  const int k = Nummer(g->Name);
  return k >= 1 && k <= Anzahl ? k : 0;
}

void ParallelNach(const std::vector<TStringGrid*>& Grids, int k, bool& An) {
  // Grid k itself must exist, since its position is read without a null test.
  if (k < 1 || k > int(Grids.size())) return;
  Solange<bool> aus(An, false);
  // Column and row are read once before the pass, so messages handled in between cannot move the
  // target for the remaining grids.
  Parallel(Grids, Grids[k - 1]->LeftCol, Grids[k - 1]->TopRow, [] { Application->ProcessMessages(); });
}

// Buttons and titles may be fewer than the grids; the grid pointers must not be null. With Breite
// 200 the strips start at 5, 205 and 405.
void BreiteAnwenden(const std::vector<TStringGrid*>& Grids, const std::vector<TImage*>& Knoepfe,
                    const std::vector<TLabel*>& Titel, int Breite, bool NurSchrank) {
  for (size_t i = 0; i < Grids.size(); ++i) {
    const int x = int(i) * Breite + 5;
    TStringGrid* g = Grids[i];
    g->SetBounds(x, g->Top, Breite, g->Height);
    if (NurSchrank) g->ColWidths[7] = Breite;
    if (i < Knoepfe.size()) Knoepfe[i]->Left = x;
    // Uses the width that SetBounds has just given the grid, so it must come after that call.
    if (i < Titel.size()) Titel[i]->SetBounds(x + 22, Titel[i]->Top, g->Width - 23, Titel[i]->Height);
  }
}

void HoeheAnwenden(TScrollBox* Box, const std::vector<TStringGrid*>& Grids, int Einheit, bool AbBoden) {
  // In a scrolled box the tops of the controls are relative to the scroll position, so the tops
  // set below would be shifted without this reset.
  if (Box && Box->VertScrollBar->Position > 0) {
    Box->VertScrollBar->Position = 0;
    Application->ProcessMessages();
  }
  // Two passes are needed: the floor line depends on the tallest strip, which is known only when
  // every grid has its height.
  std::vector<int> hoehen;
  for (TStringGrid* g : Grids) {
    hoehen.push_back(ZeilenHoehen(g, Einheit));
    g->Height = hoehen.back();
  }
  const std::vector<int> oben = Oben(hoehen, AbBoden);
  for (size_t i = 0; i < Grids.size(); ++i) {
    Application->ProcessMessages();
    Grids[i]->Top = oben[i];
  }
}

// Koord is set only in the drawing column with An on. It stays filled when the row has a list but
// the point misses every spot, which Zeiger uses for its debug caption.
std::optional<rackdraw::Trefferflaeche> Treffer(TStringGrid* g, int X, int Y, bool An, TRect& Zelle, String& Koord) {
  int c = -1, r = -1;
  g->MouseToCell(X, Y, c, r);
  if (c != 7 || r < 0 || !An) return std::nullopt;
  Koord = g->Cells[14][r];  // blanks around the list change none of its fields: not trimmed
  if (Koord.find_first_not_of(" \t\r\n") == String::npos) {
    Koord.clear();
    return std::nullopt;
  }
  Zelle = g->CellRect(c, r);
  // The list's coordinates count from the cell's top left corner, so the cell's origin is taken
  // off the pointer position.
  return rackdraw::FlaecheSuchen(Koord, X - Zelle.Left, Y - Zelle.Top);
}

TStaticText* GeraetInfo(TComponent* Form, TWinControl* Parent, const char* Name) {
  auto* s = akbau::Neu<TStaticText>(Form, Parent, Name, 0, 0, 80, 17);
  s->Caption = " Geräteinfo ";
  // Zeiger sets the width itself, so the label must not size itself; the two settings that follow
  // let its own colour show.
  s->AutoSize = false;
  s->Transparent = false;
  s->ParentColor = false;
  s->Color = farbe::kTipgelb;
  s->BorderStyle = sbsSingle;
  s->Font->Size = 8;
  s->Visible = false;
  return s;
}

bool Zeiger(TCustomForm* Fenster, TStringGrid* g, int X, int Y, bool An, TStaticText* Info, String& Aktuell, int Dx,
            int Dy) {
  TRect z;
  String koord;
  const auto t = Treffer(g, X, Y, An, z, koord);
  if (kit::Debug() && !koord.empty()) {
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    Fenster->Caption = "Spalte/Zeile: " + IntToStr(c) + "/" + IntToStr(r) + "  Maus iX/iY: " + IntToStr(X - z.Left) +
                       "/" + IntToStr(Y - z.Top) + "   zKoord: " + koord;
  }
  if (!t) {
    // Emptying Aktuell lets the same device be shown again when the pointer comes back to it.
    Aktuell = "";
    if (Info->Visible()) {
      Info->Visible = false;
      g->Invalidate();
    }
    return false;
  }
  // Compares the text, not the area: moving between two spots with the same text leaves the label
  // where it is.
  if (t->Text == Aktuell) return false;
  Aktuell = t->Text;
  Info->Caption = " " + t->Text + " ";
  // Adds the grid's place to get from cell to parent coordinates: cell left 40, x1 12, Dx 3 and
  // grid left 205 put the label at 260.
  Info->Left = z.Left + t->x1 + Dx + g->Left;
  Info->Top = z.Top + Dy + g->Top - Info->Height;
  // The width is estimated as characters times font size: " PC1 " at size 8 gives 5 x 8 = 40. The
  // caption must be set before this.
  Info->Width = int(String(Info->Caption()).size()) * Info->Font->Size;
  Info->Visible = true;
  Info->BringToFront();
  return true;
}

}  // namespace schrankstreifen
