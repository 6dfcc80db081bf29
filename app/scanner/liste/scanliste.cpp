// The scanner's list tab: the list grid of scan rows, the scan list file (load and save, with or
// without a dialog), the search and its marks, the scroll, export, HTML and record buttons, the
// drawing and search options, and the RTF overview of the entries tree.
#include "app/scanner/liste/scanliste.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/foundation/farben.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/datensatzdialog/datensatzdialog.h"
#include "app/scanner/export.h"
#include "app/scanner/hauptfenster.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace scanner {

namespace {

constexpr const char* kDateitypen = "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
constexpr const char* kLeererKopf = "|*|<keine Zeitangabe vorhanden>|<Keine Daten vorhanden>||";
constexpr const char* kLeereZeile = "||";

bool Enthaelt(std::string_view text, std::string_view teil) { return text.find(teil) != std::string_view::npos; }

// The file dialog with the scan list's two file types; false on Cancel, else the file chosen.
bool Waehlen(TOpenDialog* d, const String& titel, const String& name, const String& ordner, String& datei) {
  d->Title = titel;
  d->Filter = kDateitypen;
  d->FileName = name;
  d->InitialDir = ordner;
  if (!d->Execute()) return false;
  datei = d->FileName;
  return true;
}

// The wait cursor until the end of the scope.
struct Warten {
  Warten() { Screen->Cursor = crHourGlass; }
  ~Warten() { Screen->Cursor = crDefault; }
};

}  // namespace

void RollBilderBinden(TImage* Start, TImage* Marke, TImage* Ende, TStringGrid* Grid) {
  const struct {
    TImage* bild;
    int modus;
  } kRollen[] = {{Start, 32}, {Marke, 30}, {Ende, 31}};
  for (const auto& r : kRollen) {
    const int modus = r.modus;
    r.bild->OnClick = [Grid, modus](TObject*) { GridFunktionen(modus, 0, "", Grid); };
  }
}

int OptionenAbgleichen(TCheckListBox* Liste, std::initializer_list<bool*> Flags) {
  const int tag = Liste->Tag;
  Liste->Tag = 0;
  int i = 1;
  for (bool* f : Flags) {
    if (tag == 0) *f = Liste->Checked[i];
    if (tag == 99) Liste->Checked[i] = *f;
    ++i;
  }
  if (tag == 99) Liste->Header[0] = true;
  return tag;
}

String ScanlisteKopf(const String& Zeit, const String& Beschreibung) { return "|*|" + Zeit + "|" + Beschreibung + "||"; }

std::string ScanlisteText(const String& Kopf, const std::vector<std::string_view>& Zeilen) {
  size_t laenge = Kopf.size() + 2;
  for (std::string_view z : Zeilen) laenge += z.size() + 2;
  std::string text;
  text.reserve(laenge);
  text += Kopf;
  text += "\r\n";
  for (std::string_view z : Zeilen) {
    text += z;
    text += "\r\n";
  }
  return text;
}

std::vector<std::string_view> ScanlisteZeilen(std::string_view Daten) {
  if (Daten.empty()) return {kLeererKopf, kLeereZeile};
  std::vector<std::string_view> zeilen;
  // Room for every line: the LFs counted by a byte search from one to the next (a line is long,
  // the search far quicker than a test of each byte).
  size_t lfs = 0;
  for (const char *p = Daten.data(), *ende = p + Daten.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(ende - p)))) != nullptr; ++p)
    ++lfs;
  zeilen.reserve(lfs + 1);
  // The next CR and the next LF are each found by a byte search and kept until passed (one
  // search per line end instead of a test of every byte against both).
  auto naechstes = [&](char c, size_t ab) {
    const void* p = ab < Daten.size() ? std::memchr(Daten.data() + ab, c, Daten.size() - ab) : nullptr;
    return p ? static_cast<size_t>(static_cast<const char*>(p) - Daten.data()) : std::string_view::npos;
  };
  size_t cr = naechstes('\r', 0), lf = naechstes('\n', 0);
  size_t anfang = 0;
  while (anfang < Daten.size()) {
    if (cr < anfang) cr = naechstes('\r', anfang);
    if (lf < anfang) lf = naechstes('\n', anfang);
    const size_t ende = std::min(cr, lf);
    if (ende == std::string_view::npos) {
      zeilen.push_back(Daten.substr(anfang));
      break;
    }
    zeilen.push_back(Daten.substr(anfang, ende - anfang));
    anfang = ende + 1;
    if (Daten[ende] == '\r' && anfang < Daten.size() && Daten[anfang] == '\n') ++anfang;
  }
  return zeilen;
}

bool IstScanliste(std::string_view ErsteZeile) { return ErsteZeile.substr(0, 3) == "|*|"; }

int ScanArt(std::string_view Satz) {
  const std::string_view feld = PipeFieldView(Satz, 16, true);
  int art = 0;
  if (feld.empty() || !TryStrToInt(String(feld), art)) return -1;
  return art;
}

ListenZelle ListenZelleBestimmen(int Spalte, int Zeile, std::string_view Satz, std::string_view Titel, bool Debug,
                                 bool ZeileGrau, TColor Fest) {
  const int feld = Spalte + 1;
  if (Zeile == 0) return {String(PipeFieldView(Titel, feld, true)), clBlack, Fest};
  ListenZelle z{String(PipeFieldView(Satz, feld, true)), clBlack, clWhite};
  if (ZeileGrau && Zeile % 2 == 0) z.Hintergrund = farbe::kHellgrau;
  const bool option = Enthaelt(z.Text, "<Option");
  switch (feld) {
    case 1:
      z.Schrift = clNavy;
      if (Debug) z.Text += " => " + String(Satz);
      break;
    case 2:
      z.Schrift = clGreen;
      z.Text = "       " + z.Text;
      break;
    case 4: z.Schrift = PipeFieldView(Satz, 16, true) == "7" ? clMaroon : clGray; break;
    case 5: z.Schrift = option ? clSilver : clTeal; break;
    case 6: z.Schrift = option ? clSilver : clOlive; break;
    case 7: z.Schrift = farbe::kViolettblau; break;
    case 8: z.Schrift = farbe::kPflaume; break;
    case 9: z.Schrift = clGreen; break;
    case 10:
    case 11: z.Schrift = clGray; break;
    default: break;
  }
  return z;
}

String Suchsatz(bool GrossKlein, const String& Text) { return String(GrossKlein ? "-1" : "0") + "|" + Text + "|"; }

bool SuchTreffer(const String& Zelltext, const String& Satz) {
  if (Satz.empty()) return false;
  const bool klein = PipeFieldView(Satz, 0, false).substr(0, 1) == "0";
  const String text = klein ? AnsiLowerCase(Zelltext) : Zelltext;
  for (int i = 1; i <= 49; ++i) {
    String begriff(PipeFieldView(Satz, i, true));
    if (begriff.empty()) break;
    if (klein) begriff = AnsiLowerCase(begriff);
    if (Enthaelt(text, begriff)) return true;
  }
  return false;
}

TColor ArtFarbe(int Art) {
  switch (Art) {
    case 1: return clNavy;
    case 7: return clMaroon;
    case 11: return farbe::kViolettblau;
    case 12: return farbe::kPflaume;
    default: return clGray;
  }
}

void ArtSymbolZeichnen(TCanvas* c, const TRect& Zelle, TImageList* Symbole, int Art, int Hoehe) {
  if (!Symbole || Art < 0 || Art >= Symbole->Count) return;
  TBitmap bmp;
  Symbole->GetBitmap(Art, &bmp);
  bmp.Transparent = true;
  bmp.TransparentColor = bmp.Canvas->Pixels[0][0];
  const int h = std::max(1, Hoehe);
  c->StretchDraw(TRect(Zelle.Left + 3, Zelle.Top + 1, Zelle.Left + 3 + h, Zelle.Top + 1 + h), &bmp);
}

TImageList* ArtSymbole() {
  static std::unique_ptr<TImageList> liste = [] {
    auto l = std::make_unique<TImageList>(16, 16);
    for (int art = 0; art <= 12; ++art) {
      TBitmap bmp;
      bmp.SetSize(16, 16);
      TCanvas* c = bmp.Canvas;
      c->Brush->Style = bsSolid;
      c->Brush->Color = clWhite;
      c->FillRect(TRect(0, 0, 16, 16));
      const TColor f = ArtFarbe(art);
      c->Pen->Color = f;
      c->Brush->Color = f;
      switch (art) {
        case 1:  // a globe: the domain or workgroup
          c->Ellipse(2, 2, 14, 14);
          c->Pen->Color = clSkyBlue;
          c->MoveTo(2, 8), c->LineTo(14, 8);
          c->MoveTo(8, 2), c->LineTo(8, 14);
          break;
        case 7:  // a screen on its stand: the server or PC
          c->Rectangle(1, 2, 15, 11);
          c->Brush->Color = clCream;
          c->Rectangle(3, 4, 13, 9);
          c->Brush->Color = f;
          c->Rectangle(6, 11, 10, 13);
          c->Rectangle(3, 13, 13, 15);
          break;
        case 11:  // a folder: the drive or share
          c->Polygon({TPoint(1, 4), TPoint(6, 4), TPoint(7, 6), TPoint(14, 6), TPoint(14, 13), TPoint(1, 13)});
          break;
        case 12:  // a printer with its sheet
          c->Rectangle(1, 6, 15, 12);
          c->Brush->Color = clCream;
          c->Rectangle(4, 2, 12, 7);
          c->Rectangle(4, 11, 12, 15);
          break;
        default:  // any other kind: a grey tile
          c->Rectangle(3, 3, 13, 13);
          break;
      }
      l->AddMasked(&bmp, clWhite);
    }
    return l;
  }();
  return liste.get();
}

void TForm1::ListeBauen() {
  using bau::Neu;
  TTabSheet* b = frm1_tab3_Liste;
  // The tab's images: pictures of the scanner's own list (S) or of the shared one (G).
  TImageList* S = frm1_imgSymbole;
  TImageList* G = MainSymbols();
  frm1_lbl3_Titel10 = Neu<TLabel>(this, b, "frm1_lbl3_Titel10", 8, 8, 160, 13);
  frm1_lbl3_Titel10->Font->Style = TFontStyles() << fsBold;
  frm1_lbl3_Titel10->Caption = "Scanergebnis (0):";
  frm1_img3_SaveLoad =
      kit::NeuesSymbol(this, b, "frm1_img3_SaveLoad", 170, 6, 20, "Aktuelle Liste sichern", {}, {.Liste = S});
  frm1_ed3_Suchen = Neu<TEdit>(this, b, "frm1_ed3_Suchen", 200, 4, 180, 21);
  frm1_ed3_Suchen->Text = "<Ihre Angabe bitte>";
  frm1_btn3_Suchen = Neu<TButton>(this, b, "frm1_btn3_Suchen", 384, 3, 75, 23);
  frm1_btn3_Suchen->Caption = "&Suchen";
  frm1_img3_OptionenS = kit::NeuesSymbol(this, b, "frm1_img3_OptionenS", 464, 6, 0, "Optionen", {}, {.Liste = S});
  frm1_img3_ListeStart = kit::NeuesSymbol(this, b, "frm1_img3_ListeStart", 500, 6, 33,
                                          "An den Anfang der Liste scrollen", {}, {.Liste = G});
  frm1_img3_ListeMarke = kit::NeuesSymbol(this, b, "frm1_img3_ListeMarke", 520, 6, 32,
                                          "Markierten Eintrag sichtbar machen", {}, {.Liste = G});
  frm1_img3_ListeEnde =
      kit::NeuesSymbol(this, b, "frm1_img3_ListeEnde", 540, 6, 83, "An das Ende der Liste scrollen", {}, {.Liste = G});
  frm1_img3_Datenfeld =
      kit::NeuesSymbol(this, b, "frm1_img3_Datenfeld", 570, 6, 3, "Datensätze anzeigen", {}, {.Liste = G});
  frm1_img3_ExportG = kit::NeuesSymbol(this, b, "frm1_img3_ExportG", 600, 6, 109, "Exportieren", {}, {.Liste = G});
  frm1_img3_HTMLG =
      kit::NeuesSymbol(this, b, "frm1_img3_HTMLG", 620, 6, 47, "HTML Dokument erstellen", {}, {.Liste = G});
  frm1_img3_OptionenL = kit::NeuesSymbol(this, b, "frm1_img3_OptionenL", 650, 6, 0, "Optionen", {}, {.Liste = S});
  frm1_img3_Hilfe = kit::NeuesSymbol(this, b, "frm1_img3_Hilfe", 680, 6, 2, "Online Hilfe", {}, {.Liste = S});
  frm1_btn3_Aktuell = Neu<TButton>(this, b, "frm1_btn3_Aktuell", 700, 3, 50, 23);
  frm1_btn3_Aktuell->Caption = "Aktuell";
  frm1_btn3_Aktuell->Visible = false;
  frm1_btn3_Info = Neu<TButton>(this, b, "frm1_btn3_Info", 752, 3, 40, 23);
  frm1_btn3_Info->Caption = "Info";
  frm1_btn3_Info->Visible = false;
  frm1_btn3_Info->Enabled = false;

  TStringGrid* g = frm1_grd3_Liste = Neu<TStringGrid>(this, b, "frm1_grd3_Liste", 4, 30, 770, 330);
  g->ColCount = 9;
  g->RowCount = 2;
  g->FixedCols = 0;
  g->FixedRows = 1;
  g->DefaultRowHeight = 18;
  g->DefaultColWidth = 100;
  g->Options = TGridOptions{goRowSelect, goColSizing};
  g->DefaultDrawing = false;
  g->GridLineWidth = 0;
  g->FixedColor = farbe::kBlassgruen;
  g->ShowHint = false;
  g->Cells[0][0] = kScanTitel;
  for (int c = 0; c < 9; ++c) g->ColWidths[c] = kListenBreiten[c];
  frm1_imgIcons = ArtSymbole();

  auto optionen = [this, b](const char* name, int left, std::initializer_list<const char*> texte) {
    TCheckListBox* l = Neu<TCheckListBox>(this, b, name, left, 26, 260, 16 * static_cast<int>(texte.size()) + 6);
    l->Items->Add("     Optionen:");
    for (const char* t : texte) l->Items->Add(t);
    l->Visible = false;
    return l;
  };
  frm1_clb3_OptionenS = optionen("frm1_clb3_OptionenS", 300, {"Gross-/Kleinschreibung beachten"});
  frm1_clb3_OptionenL = optionen("frm1_clb3_OptionenL", 500,
                                 {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen",
                                  "Jede zweite Zeile hellgrau"});

  frm1_popSaveLoad = Neu<TPopupMenu>(this, nullptr, "frm1_popSaveLoad");
  frm1_menuPopSL_Laden = Neu<TMenuItem>(this, nullptr, "frm1_menuPopSL_Laden");
  frm1_menuPopSL_Laden->Caption = "Daten &laden...";
  frm1_menuPopSL_Sichern = Neu<TMenuItem>(this, nullptr, "frm1_menuPopSL_Sichern");
  frm1_menuPopSL_Sichern->Caption = "Daten &sichern...";
  frm1_popSaveLoad->Items->Add(frm1_menuPopSL_Laden);
  frm1_popSaveLoad->Items->Add(frm1_menuPopSL_Sichern);
  frm1_dlgEinladen = Neu<TOpenDialog>(this, nullptr, "frm1_dlgEinladen");
  frm1_dlgSichern = Neu<TSaveDialog>(this, nullptr, "frm1_dlgSichern");

  frm1_btn3_Aktuell->OnClick = [this](TObject* s) { frm1_btn3_AktuellClick(s); };
  frm1_menuPopSL_Laden->OnClick = [this](TObject* s) { frm1_menuPopSL_LadenClick(s); };
  frm1_menuPopSL_Sichern->OnClick = [this](TObject* s) { frm1_menuPopSL_SichernClick(s); };
  frm1_img3_SaveLoad->OnClick = [this](TObject*) {
    const TPoint p = Mouse->CursorPos;
    frm1_popSaveLoad->Popup(p.x, p.y);
  };
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& rect, TGridDrawState st) {
    frm1_grd3_ListeDrawCell(s, c, r, rect, st);
  };
  g->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm1_grd3_ListeSelectCell(s, c, r, ok); };
  g->OnDblClick = [this](TObject* s) { frm1_grd3_ListeDblClick(s); };
  frm1_btn3_Suchen->OnClick = [this](TObject* s) { frm1_btn3_SuchenClick(s); };
  frm1_ed3_Suchen->OnClick = [this](TObject*) {
    frm1_ed3_Suchen->SelectAll();
    frm1_ed3_Suchen->SetFocus();
  };
  frm1_img3_OptionenL->OnClick = [this](TObject*) { frm1_clb3_OptionenL->Visible = !frm1_clb3_OptionenL->Visible; };
  frm1_img3_OptionenS->OnClick = [this](TObject*) { frm1_clb3_OptionenS->Visible = !frm1_clb3_OptionenS->Visible; };
  frm1_clb3_OptionenL->OnClickCheck = [this](TObject* s) { frm1_clb3_OptionenLClickCheck(s); };
  frm1_clb3_OptionenS->OnClickCheck = [this](TObject* s) { frm1_clb3_OptionenSClickCheck(s); };
  RollBilderBinden(frm1_img3_ListeStart, frm1_img3_ListeMarke, frm1_img3_ListeEnde, frm1_grd3_Liste);
  frm1_img3_ExportG->OnClick = [this](TObject*) { scanner::Exportieren(1, 1, 0, "Eintragsliste", "", frm1_grd3_Liste); };
  frm1_img3_HTMLG->OnClick = [this](TObject*) { scanner::Exportieren(1, 30, 0, "Eintragsliste", "", frm1_grd3_Liste); };
  frm1_img3_Datenfeld->OnClick = [this](TObject* s) { frm1_img3_DatenfeldClick(s); };
  frm1_img3_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Reiter Scanliste", ""); };
}

void TForm1::frm1_btn3_AktuellClick(TObject*) {
  RunGuarded("TForm1::frm1_btn3_AktuellClick", [&] {
    const int tag = frm1_btn3_Aktuell->Tag;
    frm1_btn3_Aktuell->Tag = 0;
    String datei = zKonfigPfad + kScanlisteDatei;
    if (tag == 1) {
      if (!Waehlen(frm1_dlgEinladen, "Daten einladen", "*.txt", ExtractFilePath(datei), datei)) return;
      if (oDebug) ShowMessage("Daten laden zFile: " + datei);
    }
    if (!FileExists(datei)) {
      if (tag == 1) ShowMessage("Datei nicht gefunden!?\r\r=> " + datei);
      return;
    }
    Warten warten;
    Application->ProcessMessages();
    const std::string daten = LoadFileData(datei);
    const std::vector<std::string_view> zeilen = ScanlisteZeilen(daten);
    if (!IstScanliste(zeilen[0])) {
      ShowMessage("Diese Datei beinhaltet keine Daten für die Scanliste.\r\r=> " + datei);
      return;
    }
    frm1_lbl2_Info->Caption = "  " + String(PipeFieldView(zeilen[0], 3, true));
    TStringGrid* g = frm1_grd3_Liste;
    const int anzahl = static_cast<int>(zeilen.size());
    g->Visible = false;
    g->RowCount = anzahl;
    // A list of the header alone leaves the title row as the only row; the next list with rows
    // gets its fixed title row back.
    if (anzahl > 1 && g->FixedRows < 1) g->FixedRows = 1;
    {
      // The cells are written in one update: the grid redraws once.
      TStrings* spalte = g->Cols[0];
      spalte->BeginUpdate();
      struct Ende {
        TStrings* s;
        ~Ende() { s->EndUpdate(); }
      } ende{spalte};
      for (int i = 1; i < anzahl; ++i) g->Cells[0][i] = String(zeilen[static_cast<size_t>(i)]);
    }
    g->Visible = true;
    iBalkenSchritt = std::max(1, anzahl / 10);
    const int n = anzahl - 1;
    frm1_lbl3_Titel10->Caption = "Scanergebnis (" + IntToStr(n) + "):";
    frm1_pan2_Info->Visible = n == 0;
    frm1_stbStatus->Panels->Items[2]->Text = "Einträge: " + IntToStr(n);
  });
}

void TForm1::frm1_menuPopSL_LadenClick(TObject*) {
  RunGuarded("TForm1::frm1_menuPop_LadenClick()", [&] {
    frm1_btn3_Aktuell->Tag = 1;
    frm1_btn3_AktuellClick(frm1_btn3_Aktuell);
  });
}

void TForm1::frm1_menuPopSL_SichernClick(TObject*) {
  RunGuarded("TForm1::frm1_menuPop_SichernClick()", [&] {
    const int tag = frm1_menuPopSL_Sichern->Tag;
    frm1_menuPopSL_Sichern->Tag = 0;
    String datei = zKonfigPfad + kScanlisteDatei;
    if (tag == 0 && !Waehlen(frm1_dlgSichern, "Daten sichern", datei, ExtractFilePath(datei), datei)) return;
    if (tag == 1 && oDebug) ShowMessage("Daten sichern in zFile: " + datei);
    Warten warten;
    const TStringGrid* g = frm1_grd3_Liste;
    std::vector<std::string_view> zeilen;
    zeilen.reserve(static_cast<size_t>(std::max(0, g->RowCount - 1)));
    for (int r = 1; r < g->RowCount; ++r) zeilen.push_back(g->CellView(0, r));
    // Written under a temporary name beside the file and renamed: a failed save leaves the old
    // list whole.
    ReplaceFileData(datei, ScanlisteText(ScanlisteKopf(ZeitStempel(12, ""), Trim(frm1_lbl2_Info->Caption())), zeilen));
  });
}

void TForm1::frm1_grd3_ListeDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm1::frm1_grd1_ListeDrawCell()", [&] {
    TStringGrid* g = frm1_grd3_Liste;
    TCanvas* c = g->Canvas;
    const std::string_view satz = g->CellView(0, ARow);
    ListenZelle z = ListenZelleBestimmen(ACol, ARow, satz, g->CellView(0, 0), oDebug, oLStil.ZeileOdd, g->FixedColor);
    TRect r = Rect;
    if (ARow == 0) r.Right -= 1;
    const String suche = g->Hint;
    if (ARow > 0 && !suche.empty()) {
      if (SuchTreffer(z.Text, suche)) z.Hintergrund = clYellow;
      if (oDebug) Caption = "Suche nach: " + suche;
    }
    kit::ZelleGanz(c, r,
                   {.Grund = z.Hintergrund,
                    .Schrift = g->Enabled ? z.Schrift : clGray,
                    .Unten = oLStil.RahmenZ || ARow == 0,
                    .Rechts = oLStil.RahmenS || ARow == 0},
                   z.Text);
    if (ACol == 1 && ARow > 0) ArtSymbolZeichnen(c, r, frm1_imgIcons, ScanArt(satz), g->RowHeights[0] - 3);
    if (ARow > 0 && State.Contains(gdSelected)) kit::Rahmen(c, TRect(r.Left, r.Top, r.Right - 1, r.Bottom), clRed);
  });
}

void TForm1::frm1_grd3_ListeSelectCell(TObject*, int, int ARow, bool&) {
  RunGuarded("TForm1::frm1_tabAuswahlDrawTab()", [&] {
    if (frm1_pan1_Info->Visible) return;
    if (ARow < 1 || ARow >= frm1_grd3_Liste->RowCount) {
      frm1_tabAuswahl->ActivePage = frm1_tab3_Liste;
      ShowMessage("Markieren Sie erst in der Eintragsliste einen gültigen Eintrag.");
      return;
    }
    const String satz = frm1_grd3_Liste->Cells[0][ARow];
    frm1_grd2_Eintrag->Cells[1][0] = satz;
    frm1_ed2_Angabe->Text = DateiPipe(1, 2, satz, "!!");
    frm1_grd2_Eintrag->Invalidate();
  });
}

void TForm1::frm1_grd3_ListeDblClick(TObject*) {
  frm1_tabAuswahl->ActivePageIndex = 1;
  frm1_btn2_AktuellEClick(frm1_btn2_AktuellE);
}

void TForm1::frm1_btn3_SuchenClick(TObject*) {
  RunGuarded("TForm1::frm1_btn3_SuchenClick()", [&] {
    const String text = Trim(frm1_ed3_Suchen->Text());
    frm1_grd3_Liste->Hint = Suchsatz(oEintragGrKl, text);
    frm1_clb3_OptionenS->Visible = false;
    SuchenControl(1, 0, text, "", frm1_grd3_Liste, frm1_btn3_Suchen, oEintragGrKl);
    Application->ProcessMessages();
    frm1_grd3_Liste->Invalidate();
  });
}

void TForm1::frm1_clb3_OptionenLClickCheck(TObject*) {
  if (OptionenAbgleichen(frm1_clb3_OptionenL, {&oLStil.RahmenZ, &oLStil.RahmenS, &oLStil.ZeileOdd}) == 0)
    frm1_grd3_Liste->Invalidate();
}

void TForm1::frm1_clb3_OptionenSClickCheck(TObject*) { OptionenAbgleichen(frm1_clb3_OptionenS, {&oEintragGrKl}); }

void TForm1::frm1_img3_DatenfeldClick(TObject*) { DatensatzZeigen(1, frm1_grd3_Liste); }

void TForm1::frm3_img2_UebersichtClick(TObject*) {
  RunGuarded("TForm1::frm1_img2_ScansClick()", [&] {
    Warten warten;
    TRichEdit* p = frm1_rtfPseudo;
    p->Clear();
    p->PlainText = false;
    p->Paragraph->Alignment = taLeftJustify;
    p->Paragraph->TabCount = 3;
    p->Paragraph->Tab[0] = 25;
    p->Paragraph->Tab[1] = 50;
    p->Paragraph->Tab[2] = 200;
    TextRTF(1, clBlue, 10, "Arial", 0, p, "Aktuelle Konfigurationsdaten: " + zProgTitel);
    TextRTF(1, clRed, 10, "Arial", 0, p, ZeitStempel(12, ""));
    const char* const kEinzug[] = {"", "   ", "   \t", "   \t\t", "   \t\t     "};
    for (TTreeNode* n = frm1_trv2_Scans->Items->GetFirstNode(); n; n = n->GetNext()) {
      const int ebene = n->Level;
      if (ebene == 0) TextRTF(0, clBlack, 8, "Arial", -1, p, " ");
      TColor farbe = clGray;
      switch (n->ImageIndex) {
        case 1: farbe = clNavy; break;
        case 7: farbe = clMaroon; break;
        case 11: farbe = farbe::kViolettblau; break;
        case 12: farbe = farbe::kPflaume; break;
        case 15: farbe = clGreen; break;
        case 16: farbe = clTeal; break;
        case 17: farbe = clOlive; break;
        default: break;
      }
      const String einzug = ebene >= 0 && ebene <= 4 ? kEinzug[ebene] : kEinzug[4];
      TextRTF(0, farbe, 8, "Arial", ebene == 0 ? 0 : -1, p, einzug + n->Text());
    }
    const String datei = zTempPfad + "Aktuelle_Scandaten_TreeView.rtf";
    p->Lines->SaveToFile(datei);
    scanner::Exportieren(0, 40, 0, "", datei, p);
  });
}

}  // namespace scanner
