// The scanner's entries tab: its controls, the tree's reload, the selection that shows a node's
// server, the search in the tree, expanding by level, the options of tree and grid, export, HTML
// page, the overview document and help.
#include "app/scanner/eintraege/eintraegereiter.h"

#include <algorithm>
#include <string_view>

#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/eintraege/eintraege.h"
#include "app/scanner/export.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/liste/scanliste.h"
#include "app/scanner/netzwerk/netzbefehlsreiter.h"
#include "app/scanner/scanner/scannerreiter.h"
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

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("scanner/eintraege/eintraegereiter.cpp", {
    Named<TImage>("Form1", "frm1_img2_KX4"),
});
// clang-format on

bool Enthaelt(std::string_view text, std::string_view teil) { return text.find(teil) != std::string_view::npos; }

}  // namespace

EintraegeReiter::EintraegeReiter(TForm1& Fenster) : f_(Fenster) {
  TTabSheet* b = f_.frm1_tab2_Eintraege;
  // The hint that no scan data exist yet, and the tree panel.
  frm1_pan2_TreeView = bau::Neu<TPanel>(&f_, b, "frm1_pan2_TreeView", 0, 0, 250, 300);
  frm1_pan2_TreeView->BevelOuter = bvNone;
  frm1_pan2_TreeView->Align = alLeft;
  // The splitter right of the tree panel: the tree keeps more than 250 pixels.
  frm1_spl2_Splitter = bau::Neu<TSplitter>(&f_, b, "frm1_spl2_Splitter", 250, 0, 5, 300);
  frm1_spl2_Splitter->Align = alLeft;
  frm1_spl2_Splitter->OnCanResize = [this](TObject*, int& NewSize, bool& Accept) {
    frm1_spl2_SplitterCanResize(NewSize, Accept);
  };
  frm1_spl2_Splitter->OnMoved = [this](TObject*) { f_.FormResize(&f_); };
  frm1_pan2_Info = bau::Neu<TPanel>(&f_, b, "frm1_pan2_Info", 260, 8, 400, 24);
  frm1_pan2_Info->BevelOuter = bvNone;
  frm1_pan2_Info->Caption = "Bitte scannen Sie erst im Reiter Scanner (F5) das Netzwerk.";
  frm1_pan2_Info->Color = farbe::kZitronengelb;
  frm1_pan2_Info->Visible = false;
}

void EintraegeReiter::Bauen() {
  using bau::Neu;
  TTabSheet* b = f_.frm1_tab2_Eintraege;
  // The tab's images: pictures of the scanner's own list (S) or of the shared one (G).
  TImageList* S = f_.frm1_imgSymbole;
  TImageList* G = MainSymbols();
  auto optionen = [this](TWinControl* p, const char* name, int left, int top,
                         std::initializer_list<const char*> texte) {
    TCheckListBox* l = Neu<TCheckListBox>(&f_, p, name, left, top, 240, 16 * static_cast<int>(texte.size()) + 22);
    l->Items->Add("     Optionen:");
    for (const char* t : texte) l->Items->Add(t);
    l->Visible = false;
    return l;
  };
  frm1_lbl2_Info = Neu<TLabel>(&f_, b, "frm1_lbl2_Info", 262, 12, 520, 13);
  frm1_lbl2_Info->AutoSize = false;  // the scan's description may be long: the label keeps the room it has
  frm1_lbl2_Info->Caption = "  Keine Daten vorhanden.";
  frm1_lbl2_Info->Font->Color = clNavy;
  frm1_pan2_Info->BringToFront();

  TPanel* l = frm1_pan2_TreeView;
  frm1_btn2_Aktuell = Neu<TButton>(&f_, l, "frm1_btn2_Aktuell", 4, 4, 150, 23);
  frm1_btn2_Aktuell->Caption = "Anzeige aktualisieren";
  frm1_ed2_SuchenT = Neu<TEdit>(&f_, l, "frm1_ed2_SuchenT", 4, 32, 160, 21);
  frm1_ed2_SuchenT->Text = "<Ihre Angabe bitte>";
  frm1_btn2_SuchenT = Neu<TButton>(&f_, l, "frm1_btn2_SuchenT", 168, 31, 75, 23);
  frm1_btn2_SuchenT->Caption = "&Suchen";
  frm1_img2_Hilfe = kit::NeuesSymbol(&f_, l, "frm1_img2_Hilfe", 4, 60, 2, "Online Hilfe", {}, {.Liste = S});
  frm1_img2_OptionenT = kit::NeuesSymbol(&f_, l, "frm1_img2_OptionenT", 24, 60, 0, "Optionen", {}, {.Liste = S});
  frm1_img2_Ebenen =
      kit::NeuesSymbol(&f_, l, "frm1_img2_Ebenen", 44, 60, 28, "Ebenen auf-/zuklappen", {}, {.Liste = G});
  frm3_img2_Uebersicht =
      kit::NeuesSymbol(&f_, l, "frm3_img2_Uebersicht", 64, 60, 70, "Optionsübersicht", {}, {.Liste = G});
  TTreeView* t = frm1_trv2_Scans = Neu<TTreeView>(&f_, l, "frm1_trv2_Scans", 4, 80, 242, 280);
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

  TPanel* r = frm1_pan2_Scanliste = Neu<TPanel>(&f_, b, "frm1_pan2_Scanliste", 256, 36, 520, 330);
  r->BevelOuter = bvNone;
  frm1_lbl2_Eintrag = Neu<TLabel>(&f_, r, "frm1_lbl2_Eintrag", 4, 6, 200, 13);
  frm1_lbl2_Eintrag->Font->Style = TFontStyles() << fsBold;
  frm1_lbl2_Eintrag->Caption = "Eintragsinformationen:";
  frm1_img2_OptionenE = kit::NeuesSymbol(&f_, r, "frm1_img2_OptionenE", 240, 4, 0, "Optionen", {}, {.Liste = S});
  frm1_img2_ExportE = kit::NeuesSymbol(&f_, r, "frm1_img2_ExportE", 260, 4, 109, "Exportieren", {}, {.Liste = G});
  frm1_img2_HTMLE =
      kit::NeuesSymbol(&f_, r, "frm1_img2_HTMLEClick", 280, 4, 47, "HTML Dokument erstellen", {}, {.Liste = G});
  // Eleven rows and room for the scroll bar of the wide value column.
  TStringGrid* g = frm1_grd2_Eintrag = Neu<TStringGrid>(&f_, r, "frm1_grd2_Eintrag", 4, 26, 510, 11 * 18 + 22);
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
  frm1_btn2_AktuellE = Neu<TButton>(&f_, r, "frm1_btn2_AktuellE", 300, 2, 50, 20);
  frm1_btn2_AktuellE->Caption = "Aktuell";
  frm1_btn2_AktuellE->Visible = false;
  frm1_ed2_Angabe = Neu<TEdit>(&f_, r, "frm1_ed2_Angabe", 354, 2, 100, 20);
  frm1_ed2_Angabe->Visible = false;

  frm1_popTreeEbene = Neu<TPopupMenu>(&f_, nullptr, "frm1_popTreeEbene");
  // The tree's menus of the network commands and of a server are filled by their tools.
  frm1_popCMD = bau::NeuOderDa<TPopupMenu>(&f_, nullptr, "frm1_popCMD", 0, 0, 0, 0);
  frm1_popTreeSP = bau::NeuOderDa<TPopupMenu>(&f_, nullptr, "frm1_popTreeSP", 0, 0, 0, 0);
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
    TMenuItem* m = Neu<TMenuItem>(&f_, nullptr, e.name);
    m->Caption = e.caption;
    frm1_popTreeEbene->Items->Add(m);
    if (e.tag == 0) {
      frm1_menuPopTreeE_AlleAuf = m;
      m->OnClick = [this](TObject*) { frm1_menuPopTreeE_AlleAufClick(); };
      continue;
    }
    const int tag = e.tag;
    m->Visible = tag != 8;
    m->OnClick = [this, tag](TObject*) {
      frm1_menuPopTreeE_AlleAuf->Tag = tag;
      frm1_menuPopTreeE_AlleAufClick();
    };
  }

  frm1_btn2_Aktuell->OnClick = [this](TObject*) { frm1_btn2_AktuellClick(); };
  frm1_btn2_AktuellE->OnClick = [this](TObject*) { frm1_btn2_AktuellEClick(); };
  frm1_btn2_SuchenT->OnClick = [this](TObject*) { frm1_btn2_SuchenTClick(); };
  frm1_ed2_SuchenT->OnClick = [this](TObject*) {
    frm1_ed2_SuchenT->SelectAll();
    frm1_ed2_SuchenT->SetFocus();
  };
  t->OnChange = [this](TObject*, TTreeNode* n) { frm1_trv2_ScansChange(n); };
  t->OnContextPopup = [this](TObject*, TPoint p, bool& h) { frm1_trv2_ScansContextPopup(p, h); };
  t->OnCustomDrawItem = [this](TCustomTreeView* s, TTreeNode* n, TCustomDrawState st, bool& d) {
    frm1_trv2_ScansCustomDrawItem(s, n, st, d);
  };
  g->OnDrawCell = [this](TObject*, int c, int row, TRect& rect, TGridDrawState st) {
    frm1_grd3_GeraetDrawCell(c, row, rect, st);
  };
  frm1_clb2_OptionenT->OnClickCheck = [this](TObject*) { frm1_clb2_OptionenTClickCheck(); };
  frm1_clb2_OptionenE->OnClickCheck = [this](TObject*) { frm1_clb2_OptionenEClickCheck(); };
  frm1_img2_OptionenT->OnClick = [this](TObject*) { frm1_clb2_OptionenT->Visible = !frm1_clb2_OptionenT->Visible; };
  frm1_img2_OptionenE->OnClick = [this](TObject*) { frm1_clb2_OptionenE->Visible = !frm1_clb2_OptionenE->Visible; };
  frm1_img2_Ebenen->OnClick = [this](TObject*) {
    const TPoint p = Mouse->CursorPos;
    frm1_popTreeEbene->Popup(p.x, p.y);
  };
  frm1_img2_ExportE->OnClick = [this](TObject*) { scanner::Exportieren(2, 1, 0, "Eintrag", "", frm1_grd2_Eintrag); };
  frm1_img2_HTMLE->OnClick = [this](TObject*) { scanner::Exportieren(2, 30, 0, "Eintrag", "", frm1_grd2_Eintrag); };
  frm1_img2_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Reiter Einträge", ""); };
  frm3_img2_Uebersicht->OnClick = [this](TObject*) { frm3_img2_UebersichtClick(); };
  frm1_pan2_Info->OnClick = [this](TObject*) { frm1_pan2_InfoClick(); };
}

void EintraegeReiter::frm1_btn2_AktuellClick() {
  RunGuarded("TForm1::frm1_btn2_AktuellClick()", [&] {
    frm1_trv2_Scans->Items->Clear();
    f_.frm1_proBalken->Max = f_.zListe->frm1_grd3_Liste->RowCount + 1;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    struct Ende {
      TForm1* f;
      ~Ende() {
        f->frm1_proBalken->Position = 0;
        Screen->Cursor = crDefault;
      }
    } ende{&f_};
    const int schritt = std::max(1, f_.iBalkenSchritt);
    BaumAufbauen(frm1_trv2_Scans, f_.zListe->frm1_grd3_Liste, {f_.oServerInfo, f_.iGetMacAnz}, [this, schritt](int i) {
      if (i % schritt == 0) f_.frm1_proBalken->Position = i;
    });
    f_.frm1_proBalken->Position = 0;
    // The tree ends collapsed: its new nodes are, so "Alle Ebenen zuklappen" would change nothing.
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  });
}

void EintraegeReiter::frm1_btn2_AktuellEClick() {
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
      frm1_grd2_Eintrag->Cells[1][0] = EintragSuchen(f_.zListe->frm1_grd3_Liste, host);
      frm1_grd2_Eintrag->Invalidate();
    }
    Screen->Cursor = crDefault;
  });
}

void EintraegeReiter::frm1_trv2_ScansChange(TTreeNode* Node) {
  RunGuarded("TForm1::frm1_trv2_ScansChange()", [&] {
    if (!Node) return;
    const int ebene = Node->Level;
    if (f_.oDebug) f_.Caption = "OnChange  iLvl: " + IntToStr(ebene) + "   zTxt: " + Node->Text();
    if (TImage* kx = Element<TImage>(&f_, "frm1_img2_KX4")) kx->Visible = ebene == 1;
    auto zeigen = [this](const String& host) {
      if (host == frm1_ed2_Angabe->Text()) return;
      frm1_ed2_Angabe->Text = host;
      frm1_btn2_AktuellE->Tag = 1;
      frm1_btn2_AktuellEClick();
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

void EintraegeReiter::frm1_trv2_ScansContextPopup(TPoint MousePos, bool&) {
  RunGuarded("TForm1::frm1_trv2_ScansContextPopup()", [&] {
    TTreeNode* n = frm1_trv2_Scans->GetNodeAt(MousePos.x, MousePos.y);
    if (!n) return;
    const int ebene = n->Level;
    if (f_.oDebug) f_.Caption = "Rechte Maustaste iLvl: " + IntToStr(ebene) + "   zTxt: " + n->Text();
    // The right click selects the node; the entry grid shows its row before the menu opens (the
    // tree reports a selection only after its delay, and the menu's commands act on that row).
    if (frm1_trv2_Scans->Selected != n) frm1_trv2_Scans->Selected = n;
    frm1_trv2_ScansChange(n);
    if (ebene == 1)
      frm1_trv2_Scans->PopupMenu = frm1_popTreeSP;
    else if (ebene != 2)
      frm1_trv2_Scans->PopupMenu = frm1_popCMD;
  });
}

void EintraegeReiter::frm1_trv2_ScansCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                                    bool&) {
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

void EintraegeReiter::frm1_grd3_GeraetDrawCell(int ACol, int ARow, TRect& Rect, TGridDrawState State) {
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
          if (f_.oDebug) text += " => " + String(satz);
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
                    .Unten = f_.oERahmenZ || ACol == 0,
                    .Rechts = f_.oERahmenS || ACol == 0},
                   text);
    if (ARow > 0 && State.Contains(gdSelected))
      kit::Rahmen(c, TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), clRed);
  });
}

void EintraegeReiter::frm1_btn2_SuchenTClick() {
  RunGuarded("TForm1::frm1_btn2_SuchenTClick()", [&] {
    SuchenControl(5, 0, Trim(frm1_ed2_SuchenT->Text()), "", frm1_trv2_Scans, frm1_btn2_SuchenT, false);
  });
}

void EintraegeReiter::frm1_menuPopTreeE_AlleAufClick() {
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

void EintraegeReiter::frm1_clb2_OptionenTClickCheck() {
  OptionenAbgleichen(frm1_clb2_OptionenT,
                     {&f_.oAutoScan, &f_.oAufklappen, &f_.oServerInfo, &f_.oSuchEbene, &f_.oHotTrack, &f_.oAutoExpand});
  frm1_trv2_Scans->HotTrack = f_.oHotTrack;
  frm1_trv2_Scans->AutoExpand = f_.oAutoExpand;
  frm1_trv2_Scans->Invalidate();
}

void EintraegeReiter::frm1_clb2_OptionenEClickCheck() {
  if (OptionenAbgleichen(frm1_clb2_OptionenE, {&f_.oERahmenZ, &f_.oERahmenS}) == 0) frm1_grd2_Eintrag->Invalidate();
}

void EintraegeReiter::frm3_img2_UebersichtClick() {
  RunGuarded("TForm1::frm1_img2_ScansClick()", [&] {
    Warten warten;
    TRichEdit* p = f_.frm1_rtfPseudo;
    p->Clear();
    p->PlainText = false;
    p->Paragraph->Alignment = taLeftJustify;
    p->Paragraph->TabCount = 3;
    p->Paragraph->Tab[0] = 25;
    p->Paragraph->Tab[1] = 50;
    p->Paragraph->Tab[2] = 200;
    TextRTF(1, clBlue, 10, "Arial", 0, p, "Aktuelle Konfigurationsdaten: " + f_.zProgTitel);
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
    const String datei = f_.zTempPfad + "Aktuelle_Scandaten_TreeView.rtf";
    p->Lines->SaveToFile(datei);
    scanner::Exportieren(0, 40, 0, "", datei, p);
  });
}

void EintraegeReiter::frm1_spl2_SplitterCanResize(int& NewSize, bool& Accept) {
  if (NewSize <= 250) Accept = false;
  frm1_trv2_Scans->Repaint();
  frm1_grd2_Eintrag->Repaint();
}

void EintraegeReiter::frm1_pan2_InfoClick() {
  RunGuarded("TForm1::frm1_pan2_InfoClick()", [&] {
    f_.Reiter(0);
    f_.zScanner->frm1_btn1_ScanBothClick();
  });
}

void EintraegeReiter::Anordnen(int W, int H) {
  frm1_trv2_Scans->Height = std::max(H - 120, 60);
  // The scan's description ends left of the mapping image in the tab's upper right corner.
  frm1_lbl2_Info->Width = std::max(W - 320, 100);
  if (f_.zNetzBefehle) f_.zNetzBefehle->frm1_img2_Mapping->Left = W - 40;
  frm1_pan2_Scanliste->SetBounds(frm1_pan2_TreeView->Width + 6, 36, std::max(W - frm1_pan2_TreeView->Width - 16, 100),
                                 std::max(H - 70, 60));
  frm1_grd2_Eintrag->Width = frm1_pan2_Scanliste->Width - 8;
}

}  // namespace scanner
