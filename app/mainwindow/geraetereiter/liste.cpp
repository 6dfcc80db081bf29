// The device list: full reload and complete refresh, the nine list options, the owner drawing of
// its cells, sorting by a click on a column title, keyboard and wheel navigation, the double click.
#include <array>

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/objects/datensaetze.h"
#include "app/objects/typfarben.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/liste.cpp", {
    Named<TComponent>("Form1", "frm1_MenuKonfig_Felder"),
    Named<TComponent>("Form1", "frm1_img1_Funktionen"),
});
// clang-format on

constexpr TColor kRahmen = clSkyBlue;

// The option fields behind items 1 to 9 of the list options.
std::array<bool*, 9> ListenOptionen(TForm1& f) {
  return {&f.oGStil.RahmenZ,  &f.oGStil.RahmenS, &f.oGMitAbfrage, &f.oGTypFarbe, &f.oGStatusFarbe,
          &f.oGStil.ZeileOdd, &f.oSortFilter,    &f.oAktAusDB,    &f.oMerkeGera};
}

// A colour given as decimal text by FarbeErmitteln; 0 when not a number.
TColor Farbe(const String& pipe, int feld) {
  return static_cast<TColor>(StrToIntDef(DateiPipe(1, feld, pipe, "!!"), 0));
}

}  // namespace

void GeraeteReiter::frm1_btn1_AktuellClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_btn1_AktuellClick()", [&] {
    const int tag = static_cast<int>(frm1_btn1_Aktuell->Tag);
    frm1_btn1_Aktuell->Tag = 0;
    if (tag == 0 && !Frage("Wollen Sie jetzt die gesamte Liste aller " + f.zObjektMehrzahl +
                           " neu aus der Datenbank >" + f.zDBName + "< laden?"))
      return;
    frm1_img1_FilterKClick(nullptr);
    Application->ProcessMessages();
    frm1_MenuBearbeitenG_KomplettAktClick(nullptr);
    Application->ProcessMessages();
    f.frm1_grd1_GListe->Col = 0;
    f.frm1_grd1_GListe->LeftCol = 0;
    f.Cursor = crDefault;
    Application->ProcessMessages();
  });
}

void GeraeteReiter::frm1_MenuBearbeitenG_KomplettAktClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_MenuBearbeitenG_KomplettAktClick()", [&] {
    ReiterZeigen(f);
    f.oSortRichtungG = true;
    f.iSortSpalteG = 1;
    String spalte = DateiPipe(1, f.iSortSpalteG, f.zFeldGeraet, "!!");
    if (spalte.empty()) spalte = "01_Name";
    f.frm1_grd1_GListe->Visible = false;
    ListeLaden(0, 1, 0, spalte);
    f.frm1_grd1_GListe->Visible = true;
    f.frm1_grd1_GListe->Repaint();
  });
}

void GeraeteReiter::frm1_MenuBearbeitenG_GeraetAktClick(TObject*) {
  TForm1& f = Self();
  ReiterZeigen(f);
  frm1_lblGeraetMouseDown(frm1_lblGeraet, mbRight, TShiftState(), 0, 0);
}

void GeraeteReiter::frm1_chk1_ListeOptsClickCheck(TObject*) {
  TForm1& f = Self();
  TCheckListBox* c = frm1_chk1_ListeOpts;
  const std::array<bool*, 9> optionen = ListenOptionen(f);
  if (c->Tag == 99) {
    c->Header[0] = true;
    int n = 1;
    for (bool* o : optionen) c->Checked[n++] = *o;
  } else {
    int n = 1;
    for (bool* o : optionen) *o = c->Checked[n++];
    f.frm1_grd1_GListe->Repaint();
  }
  c->Tag = 0;
}

namespace {

// The room of the sort mark at the right edge of the sorted column's title.
constexpr int kSortMarke = 14;

// The title of column `spalte` as frm1_grd1_GListeDrawCell draws it.
String GListeTitel(const TForm1& f, const TStringGrid* g, int spalte) {
  const int feld = geraete::SpaltenFeld(f.zTabIndGera, spalte);
  String text = DateiPipe(1, feld, g->Cells[0][0], "");
  if (f.oDebug) text = IntToStr(feld) + ": " + text;
  return text;
}

}  // namespace

void GeraeteReiter::GListeTitelBreiten() {
  const TForm1& f = Self();
  TStringGrid* g = f.frm1_grd1_GListe;
  if (!g) return;
  geraetetab::SpaltenAufText(
      g, 0, [&f, g](int c, int) { return GListeTitel(f, g, c); },
      [&f](int c, int) { return geraete::SpaltenFeld(f.zTabIndGera, c) == f.iSortSpalteG ? kSortMarke : 0; });
}

void GeraeteReiter::frm1_grd1_GListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& R, TGridDrawState) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_grd1_GListeDrawCell()", [&] {
    auto* g = static_cast<TStringGrid*>(Sender);
    if (R.Right <= R.Left || R.Bottom <= R.Top || ACol < 0 || ARow < 0) return;
    TCanvas* cv = g->Canvas;
    const int feld = geraete::SpaltenFeld(f.zTabIndGera, ACol);
    const String satz = g->Cells[0][ARow];
    String text, code;
    TColor hinter = clWhite, schrift = clBlack;
    bool markiert = false;
    if (ARow == 0) {
      text = GListeTitel(f, g, ACol);
      hinter = farbe::kBlassgruen;
    } else {
      text = DateiPipe(1, feld, satz, "!!");
      if (f.oGStil.ZeileOdd && ARow % 2 == 0) hinter = farbe::kHellgrau;
      if (f.oZelleFarbe) {
        String suche = f.frm1_edSuche->Text;
        String in = text;
        if (!f.oSuchGrossKlein) {
          suche = AnsiLowerCase(suche);
          in = AnsiLowerCase(in);
        }
        if (!suche.empty() && in.find(suche) != String::npos) {
          hinter = clYellow;
          markiert = true;
        }
      }
    }
    cv->Brush->Color = hinter;
    cv->FillRect(R);
    if (ARow > 0) {
      switch (feld) {
        case 1:
          schrift = clGreen;
          if (text == geraete::kSystemeintrag) {
            hinter = farbe::kHellgrau;
            schrift = clRed;
          }
          if (f.oDebug) text = "  ===> " + satz;
          break;
        case 2:
          if (f.oGTypFarbe) {
            String name;
            geraete::NameUndCode(text, name, code);
            text = "      " + name + " ";
          }
          break;
        // clang-format off
        case 4: case 5: case 6: schrift = clMaroon; break;
        case 7: case 21: schrift = clGray; break;
        case 8: schrift = clNavy; break;
        case 9: schrift = clBlue; break;
        // clang-format on
        case 14:
          if (!text.empty() && f.oGStatusFarbe) {
            const String farben = FarbeErmitteln(11, 0, text);
            hinter = Farbe(farben, 1);
            schrift = Farbe(farben, 2);
            String name;
            geraete::NameUndCode(text, name, code);
            text = name + " ";
          }
          break;
        case 19:
          if (!text.empty() && text[0] == '!') {
            hinter = clRed;
            schrift = clWhite;
          }
          break;
        case 20: schrift = clPurple; break;
        default: break;
      }
    }
    text = " " + text;
    cv->Brush->Color = hinter;
    cv->FillRect(R);
    kit::Linien(cv, R, kRahmen, f.oGStil.RahmenZ || ARow == 0, f.oGStil.RahmenS || ARow == 0);
    TColor bezug = markiert ? clYellow : hinter;
    if (!g->Enabled) {
      bezug = clWhite;
      schrift = clGray;
    }
    cv->Font->Name = "Arial";
    cv->Font->Size = 8;
    cv->Font->Style = TFontStyles();
    cv->Font->Color = schrift;
    cv->Brush->Style = bsClear;
    const TRect tr(R.Left + 1, R.Top - 1, R.Right - 2, R.Bottom);
    const int y = (tr.Top + tr.Bottom - cv->TextHeight("Äg")) / 2;
    cv->TextRect(tr, tr.Left, y, text);
    if ((feld == 2 || feld == 14) && !code.empty() && ARow > 0) {
      cv->Font->Color = farbe::kMittelgrau;
      const int x = tr.Left + cv->TextWidth(text);
      cv->TextRect(TRect(x, tr.Top, tr.Right, tr.Bottom), x, y, code);
    }
    cv->Brush->Style = bsSolid;
    if (ARow > 0 && feld == 2 && f.oGTypFarbe && !Trim(text).empty()) {
      const TColor typ = Farbe(FarbeErmitteln(1, 0, DateiPipe(1, 2, satz, "!!")), 1);
      const TRect sw(R.Left + 4, R.Top + (code.empty() ? 2 : 3), R.Left + 16, R.Bottom - 2);
      cv->Brush->Color = typ;
      cv->FillRect(sw);
      if (typ == clWhite || typ == bezug) {
        cv->Brush->Color = clGray;
        cv->FrameRect(sw);
      }
    }
    if (ARow > 0 && ((ACol == g->Col && ARow == g->Row) || ARow == iGListeZeile)) {
      cv->Brush->Color = clRed;
      cv->FrameRect(TRect(R.Left, R.Top, R.Right - 1, R.Bottom));
    }
    if (ARow == 0 && feld == f.iSortSpalteG && f.frm1_imgSymbole)
      kit::Sortmarke(cv, R, f.oSortRichtungG, {.SortSymbole = f.frm1_imgSymbole, .SymbolAbstand = kSortMarke},
                     g->RowHeights[0] - 3);
  });
}

void GeraeteReiter::frm1_grd1_GListeMouseUp(TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_grd1_GListeMouseUp()", [&] {
    auto* g = static_cast<TStringGrid*>(Sender);
    frm1_chk1_ListeOpts->Visible = false;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    if (f.oDebug) f.Caption = ZeitStempel(1, "") + " Führe Mausklick aus...";
    int spalte = -1, zeile = -1;
    g->MouseToCell(X, Y, spalte, zeile);
    const int tag = static_cast<int>(g->Tag);
    g->Tag = 0;
    if (tag == 1 || spalte < 0 || zeile < 0) return;
    if (Button == mbRight) {
      if (zeile == 0)
        Klicken(&f, "frm1_MenuKonfig_Felder");
      else
        Klicken(&f, "frm1_img1_Funktionen");
      return;
    }
    if (Button != mbLeft || zeile != 0) return;
    if (TitelRand(g, spalte, X)) {
      g->Repaint();
      return;
    }
    const int n = geraete::SpaltenFeld(f.zTabIndGera, spalte);
    if (n == f.iSortSpalteG) {
      f.oSortRichtungG = !f.oSortRichtungG;
    } else {
      f.iSortSpalteG = n;
      f.oSortRichtungG = true;
    }
    const String filter = Trim(f.frm1_cb1_Filter->Text());
    String sortierung = DateiPipe(1, n, f.zFeldGeraet, "!!");
    if (sortierung.empty()) sortierung = "01_Name";
    if (f.oDebug)
      Info("Spalte: " + IntToStr(spalte) + "\rFeld: " + IntToStr(n) + "\rSortierung: " + sortierung +
           "\r\rSpalten: " + f.zFeldGeraet + "\r" + f.zTabIndGera);
    GListeTitelBreiten();
    g->Visible = false;
    ListeLaden(0, g->LeftCol + 1, f.oSortRichtungG ? 0 : 1, sortierung);
    if (f.oSortFilter && !filter.empty()) {
      f.frm1_cb1_Filter->Text = filter;
      frm1_btn1_FilterGoClick(nullptr);
    } else if (frm1_cb1_FilterTyp->Text().find("[Alle ") == String::npos) {
      frm1_btn1_FilterGoClick(nullptr);
    }
    int ziel = 1;
    if (f.oMerkeGera && !f.zLastGeraet.empty()) {
      const int r = StrToIntDef(DatenAktuell(92, 0, f.zLastGeraet, ""), -1);
      if (r > 0) ziel = r;
    }
    if (ziel < g->RowCount) {
      g->TopRow = ziel;
      g->Row = ziel;
      // The reload may leave the current cell on that row already, and then setting it selects
      // nothing: the selection runs all the same, so that the red row outline, the current cell
      // and the device shown are that row's.
      bool waehlen = true;
      if (g->OnSelectCell) g->OnSelectCell(g, g->Col, ziel, waehlen);
    }
    g->Visible = true;
  });
}

void GeraeteReiter::frm1_grd1_GListeKeyDown(TObject* Sender, WORD& Key, TShiftState) {
  TForm1& f = Self();
  auto* g = static_cast<TStringGrid*>(Sender);
  int start = g->Row, schritt = 0;
  switch (Key) {
    // clang-format off
    case VK_PRIOR: schritt = -10; break;
    case VK_NEXT: schritt = 10; break;
    case VK_END: start = 0; schritt = -1; break;
    case VK_HOME: start = g->RowCount; schritt = 1; break;
    case VK_UP: schritt = -1; break;
    case VK_DOWN: schritt = 1; break;
    default: return;
      // clang-format on
  }
  if (f.oDebug) f.Caption = "GridKey: " + IntToStr(Key);
  Key = 0;
  const int letzte = g->RowCount - 1;
  if (letzte < 1) return;
  auto weiter = [&](int r) {
    r += schritt;
    if (r > letzte) r = 1;
    if (r < 1) r = letzte;
    return r;
  };
  // With every row hidden the stepping stops after one pass over the list.
  int r = weiter(start);
  for (int n = 0; g->RowHeights[r] == 0; ++n) {
    if (n > letzte) return;
    r = weiter(r);
  }
  g->Row = r;
}

void GeraeteReiter::frm1_grd1_GListeMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  auto* g = static_cast<TStringGrid*>(Sender);
  g->MouseToCell(X, Y, iMausSpalte, iMausZeile);
  if (Self().oDebug) {
    frm1_lbl1_GridC->Caption = IntToStr(iMausSpalte);
    frm1_lbl1_GridR->Caption = IntToStr(iMausZeile);
  }
}

void GeraeteReiter::frm1_grd1_GListeDblClick(TObject*) {
  if (frm1_lblTab1_1->Tag == 0) return;
  if (iMausZeile > 0) frm1_img1_GeraetInfoClick(nullptr);
}
