// The scanner's list tab: its controls, the scan list file (load and save, with or without a
// dialog), the drawing of the list grid, the row that shows in the entries tab, the search and its
// marks, the options, the scroll, export, HTML and record images.
#include "app/scanner/liste/listenreiter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/datensatzdialog/datensatzdialog.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/export.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/scanliste.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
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
#include "platform/vcl/graphics/symbols.h"

namespace scanner {

namespace {

constexpr const char* kDateitypen = "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";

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

}  // namespace

ListenReiter::ListenReiter(TForm1& Fenster) : f_(Fenster) {
  using bau::Neu;
  TTabSheet* b = f_.frm1_tab3_Liste;
  // The tab's images: pictures of the scanner's own list (S) or of the shared one (G).
  TImageList* S = f_.frm1_imgSymbole;
  TImageList* G = MainSymbols();
  frm1_lbl3_Titel10 = Neu<TLabel>(&f_, b, "frm1_lbl3_Titel10", 8, 8, 160, 13);
  frm1_lbl3_Titel10->Font->Style = TFontStyles() << fsBold;
  frm1_lbl3_Titel10->Caption = "Scanergebnis (0):";
  frm1_img3_SaveLoad =
      kit::NeuesSymbol(&f_, b, "frm1_img3_SaveLoad", 170, 6, 20, "Aktuelle Liste sichern", {}, {.Liste = S});
  frm1_ed3_Suchen = Neu<TEdit>(&f_, b, "frm1_ed3_Suchen", 200, 4, 180, 21);
  frm1_ed3_Suchen->Text = "<Ihre Angabe bitte>";
  frm1_btn3_Suchen = Neu<TButton>(&f_, b, "frm1_btn3_Suchen", 384, 3, 75, 23);
  frm1_btn3_Suchen->Caption = "&Suchen";
  frm1_img3_OptionenS = kit::NeuesSymbol(&f_, b, "frm1_img3_OptionenS", 464, 6, 0, "Optionen", {}, {.Liste = S});
  frm1_img3_ListeStart = kit::NeuesSymbol(&f_, b, "frm1_img3_ListeStart", 500, 6, 33,
                                          "An den Anfang der Liste scrollen", {}, {.Liste = G});
  frm1_img3_ListeMarke = kit::NeuesSymbol(&f_, b, "frm1_img3_ListeMarke", 520, 6, 32,
                                          "Markierten Eintrag sichtbar machen", {}, {.Liste = G});
  frm1_img3_ListeEnde =
      kit::NeuesSymbol(&f_, b, "frm1_img3_ListeEnde", 540, 6, 83, "An das Ende der Liste scrollen", {}, {.Liste = G});
  frm1_img3_Datenfeld =
      kit::NeuesSymbol(&f_, b, "frm1_img3_Datenfeld", 570, 6, 3, "Datensätze anzeigen", {}, {.Liste = G});
  frm1_img3_ExportG = kit::NeuesSymbol(&f_, b, "frm1_img3_ExportG", 600, 6, 109, "Exportieren", {}, {.Liste = G});
  frm1_img3_HTMLG =
      kit::NeuesSymbol(&f_, b, "frm1_img3_HTMLG", 620, 6, 47, "HTML Dokument erstellen", {}, {.Liste = G});
  frm1_img3_OptionenL = kit::NeuesSymbol(&f_, b, "frm1_img3_OptionenL", 650, 6, 0, "Optionen", {}, {.Liste = S});
  frm1_img3_Hilfe = kit::NeuesSymbol(&f_, b, "frm1_img3_Hilfe", 680, 6, 2, "Online Hilfe", {}, {.Liste = S});
  frm1_btn3_Aktuell = Neu<TButton>(&f_, b, "frm1_btn3_Aktuell", 700, 3, 50, 23);
  frm1_btn3_Aktuell->Caption = "Aktuell";
  frm1_btn3_Aktuell->Visible = false;
  frm1_btn3_Info = Neu<TButton>(&f_, b, "frm1_btn3_Info", 752, 3, 40, 23);
  frm1_btn3_Info->Caption = "Info";
  frm1_btn3_Info->Visible = false;
  frm1_btn3_Info->Enabled = false;

  TStringGrid* g = frm1_grd3_Liste = Neu<TStringGrid>(&f_, b, "frm1_grd3_Liste", 4, 30, 770, 330);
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
    TCheckListBox* l = Neu<TCheckListBox>(&f_, b, name, left, 26, 260, 16 * static_cast<int>(texte.size()) + 6);
    l->Items->Add("     Optionen:");
    for (const char* t : texte) l->Items->Add(t);
    l->Visible = false;
    return l;
  };
  frm1_clb3_OptionenS = optionen("frm1_clb3_OptionenS", 300, {"Gross-/Kleinschreibung beachten"});
  frm1_clb3_OptionenL =
      optionen("frm1_clb3_OptionenL", 500,
               {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen", "Jede zweite Zeile hellgrau"});

  frm1_popSaveLoad = Neu<TPopupMenu>(&f_, nullptr, "frm1_popSaveLoad");
  frm1_menuPopSL_Laden = Neu<TMenuItem>(&f_, nullptr, "frm1_menuPopSL_Laden");
  frm1_menuPopSL_Laden->Caption = "Daten &laden...";
  frm1_menuPopSL_Sichern = Neu<TMenuItem>(&f_, nullptr, "frm1_menuPopSL_Sichern");
  frm1_menuPopSL_Sichern->Caption = "Daten &sichern...";
  frm1_popSaveLoad->Items->Add(frm1_menuPopSL_Laden);
  frm1_popSaveLoad->Items->Add(frm1_menuPopSL_Sichern);
  frm1_dlgEinladen = Neu<TOpenDialog>(&f_, nullptr, "frm1_dlgEinladen");
  frm1_dlgSichern = Neu<TSaveDialog>(&f_, nullptr, "frm1_dlgSichern");

  frm1_btn3_Aktuell->OnClick = [this](TObject*) { frm1_btn3_AktuellClick(); };
  frm1_menuPopSL_Laden->OnClick = [this](TObject*) { frm1_menuPopSL_LadenClick(); };
  frm1_menuPopSL_Sichern->OnClick = [this](TObject*) { frm1_menuPopSL_SichernClick(); };
  frm1_img3_SaveLoad->OnClick = [this](TObject*) {
    const TPoint p = Mouse->CursorPos;
    frm1_popSaveLoad->Popup(p.x, p.y);
  };
  g->OnDrawCell = [this](TObject*, int c, int r, TRect& rect, TGridDrawState st) {
    frm1_grd3_ListeDrawCell(c, r, rect, st);
  };
  g->OnSelectCell = [this](TObject*, int c, int r, bool& ok) { frm1_grd3_ListeSelectCell(c, r, ok); };
  g->OnDblClick = [this](TObject*) { frm1_grd3_ListeDblClick(); };
  frm1_btn3_Suchen->OnClick = [this](TObject*) { frm1_btn3_SuchenClick(); };
  frm1_ed3_Suchen->OnClick = [this](TObject*) {
    frm1_ed3_Suchen->SelectAll();
    frm1_ed3_Suchen->SetFocus();
  };
  frm1_img3_OptionenL->OnClick = [this](TObject*) { frm1_clb3_OptionenL->Visible = !frm1_clb3_OptionenL->Visible; };
  frm1_img3_OptionenS->OnClick = [this](TObject*) { frm1_clb3_OptionenS->Visible = !frm1_clb3_OptionenS->Visible; };
  frm1_clb3_OptionenL->OnClickCheck = [this](TObject*) { frm1_clb3_OptionenLClickCheck(); };
  frm1_clb3_OptionenS->OnClickCheck = [this](TObject*) { frm1_clb3_OptionenSClickCheck(); };
  RollBilderBinden(frm1_img3_ListeStart, frm1_img3_ListeMarke, frm1_img3_ListeEnde, frm1_grd3_Liste);
  frm1_img3_ExportG->OnClick = [this](TObject*) {
    scanner::Exportieren(1, 1, 0, "Eintragsliste", "", frm1_grd3_Liste);
  };
  frm1_img3_HTMLG->OnClick = [this](TObject*) { scanner::Exportieren(1, 30, 0, "Eintragsliste", "", frm1_grd3_Liste); };
  frm1_img3_Datenfeld->OnClick = [this](TObject*) { frm1_img3_DatenfeldClick(); };
  frm1_img3_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Reiter Scanliste", ""); };
}

void ListenReiter::frm1_btn3_AktuellClick() {
  RunGuarded("TForm1::frm1_btn3_AktuellClick", [&] {
    const int tag = frm1_btn3_Aktuell->Tag;
    frm1_btn3_Aktuell->Tag = 0;
    String datei = f_.zKonfigPfad + kScanlisteDatei;
    if (tag == 1) {
      if (!Waehlen(frm1_dlgEinladen, "Daten einladen", "*.txt", ExtractFilePath(datei), datei)) return;
      if (f_.oDebug) ShowMessage("Daten laden zFile: " + datei);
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
    f_.zEintraege->frm1_lbl2_Info->Caption = "  " + String(PipeFieldView(zeilen[0], 3, true));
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
    f_.iBalkenSchritt = std::max(1, anzahl / 10);
    const int n = anzahl - 1;
    frm1_lbl3_Titel10->Caption = "Scanergebnis (" + IntToStr(n) + "):";
    f_.zEintraege->frm1_pan2_Info->Visible = n == 0;
    f_.frm1_stbStatus->Panels->Items[2]->Text = "Einträge: " + IntToStr(n);
  });
}

void ListenReiter::frm1_menuPopSL_LadenClick() {
  RunGuarded("TForm1::frm1_menuPop_LadenClick()", [&] {
    frm1_btn3_Aktuell->Tag = 1;
    frm1_btn3_AktuellClick();
  });
}

void ListenReiter::frm1_menuPopSL_SichernClick() {
  RunGuarded("TForm1::frm1_menuPop_SichernClick()", [&] {
    const int tag = frm1_menuPopSL_Sichern->Tag;
    frm1_menuPopSL_Sichern->Tag = 0;
    String datei = f_.zKonfigPfad + kScanlisteDatei;
    if (tag == 0 && !Waehlen(frm1_dlgSichern, "Daten sichern", datei, ExtractFilePath(datei), datei)) return;
    if (tag == 1 && f_.oDebug) ShowMessage("Daten sichern in zFile: " + datei);
    Warten warten;
    const TStringGrid* g = frm1_grd3_Liste;
    std::vector<std::string_view> zeilen;
    zeilen.reserve(static_cast<size_t>(std::max(0, g->RowCount - 1)));
    for (int r = 1; r < g->RowCount; ++r) zeilen.push_back(g->CellView(0, r));
    // Written under a temporary name beside the file and renamed: a failed save leaves the old
    // list whole.
    ReplaceFileData(
        datei,
        ScanlisteText(ScanlisteKopf(ZeitStempel(12, ""), Trim(f_.zEintraege->frm1_lbl2_Info->Caption())), zeilen));
  });
}

void ListenReiter::frm1_grd3_ListeDrawCell(int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm1::frm1_grd1_ListeDrawCell()", [&] {
    TStringGrid* g = frm1_grd3_Liste;
    TCanvas* c = g->Canvas;
    const std::string_view satz = g->CellView(0, ARow);
    ListenZelle z =
        ListenZelleBestimmen(ACol, ARow, satz, g->CellView(0, 0), f_.oDebug, f_.oLStil.ZeileOdd, g->FixedColor);
    TRect r = Rect;
    if (ARow == 0) r.Right -= 1;
    const String suche = g->Hint;
    if (ARow > 0 && !suche.empty()) {
      if (SuchTreffer(z.Text, suche)) z.Hintergrund = clYellow;
      if (f_.oDebug) f_.Caption = "Suche nach: " + suche;
    }
    kit::ZelleGanz(c, r,
                   {.Grund = z.Hintergrund,
                    .Schrift = g->Enabled ? z.Schrift : clGray,
                    .Unten = f_.oLStil.RahmenZ || ARow == 0,
                    .Rechts = f_.oLStil.RahmenS || ARow == 0},
                   z.Text);
    if (ACol == 1 && ARow > 0) ArtSymbolZeichnen(c, r, frm1_imgIcons, ScanArt(satz), g->RowHeights[0] - 3);
    if (ARow > 0 && State.Contains(gdSelected)) kit::Rahmen(c, TRect(r.Left, r.Top, r.Right - 1, r.Bottom), clRed);
  });
}

void ListenReiter::frm1_grd3_ListeSelectCell(int, int ARow, bool&) {
  RunGuarded("TForm1::frm1_tabAuswahlDrawTab()", [&] {
    if (f_.zScanner->frm1_pan1_Info->Visible) return;
    if (ARow < 1 || ARow >= frm1_grd3_Liste->RowCount) {
      f_.frm1_tabAuswahl->ActivePage = f_.frm1_tab3_Liste;
      ShowMessage("Markieren Sie erst in der Eintragsliste einen gültigen Eintrag.");
      return;
    }
    const String satz = frm1_grd3_Liste->Cells[0][ARow];
    EintraegeReiter& e = *f_.zEintraege;
    e.frm1_grd2_Eintrag->Cells[1][0] = satz;
    e.frm1_ed2_Angabe->Text = DateiPipe(1, 2, satz, "!!");
    e.frm1_grd2_Eintrag->Invalidate();
  });
}

void ListenReiter::frm1_grd3_ListeDblClick() {
  f_.frm1_tabAuswahl->ActivePageIndex = 1;
  f_.zEintraege->frm1_btn2_AktuellEClick();
}

void ListenReiter::frm1_btn3_SuchenClick() {
  RunGuarded("TForm1::frm1_btn3_SuchenClick()", [&] {
    const String text = Trim(frm1_ed3_Suchen->Text());
    frm1_grd3_Liste->Hint = Suchsatz(f_.oEintragGrKl, text);
    frm1_clb3_OptionenS->Visible = false;
    SuchenControl(1, 0, text, "", frm1_grd3_Liste, frm1_btn3_Suchen, f_.oEintragGrKl);
    Application->ProcessMessages();
    frm1_grd3_Liste->Invalidate();
  });
}

void ListenReiter::frm1_clb3_OptionenLClickCheck() {
  if (OptionenAbgleichen(frm1_clb3_OptionenL, {&f_.oLStil.RahmenZ, &f_.oLStil.RahmenS, &f_.oLStil.ZeileOdd}) == 0)
    frm1_grd3_Liste->Invalidate();
}

void ListenReiter::frm1_clb3_OptionenSClickCheck() { OptionenAbgleichen(frm1_clb3_OptionenS, {&f_.oEintragGrKl}); }

void ListenReiter::frm1_img3_DatenfeldClick() { DatensatzZeigen(1, frm1_grd3_Liste); }

void ListenReiter::Anordnen(int W, int H) {
  frm1_grd3_Liste->SetBounds(4, 30, std::max(W - 20, 100), std::max(H - 70, 60));
}

}  // namespace scanner
