// The tab "Verbindungen": the connection tree of the current panel's lines (one source node per
// port of the line grid, its line's first hop under it), the choice of a node for the rack preview,
// the drawing of the nodes, and the RTF overview of the tree. The data rules are in verbindungen.h.
#include <optional>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/lines/leitungseditorintern.h"
#include "app/lines/verbindungen.h"
#include "app/objects/akports.h"
#include "app/reports/exporttext.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace editor23;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("lines/verbindungsbaum.cpp", {
    Named<TButton>("Form23", "frm23_btn3_SchrVorsch"),
});
// clang-format on

// The pictures of the tree, 46 x 18 each, by role: 0 other port, 1 copper port, 2 fibre port,
// 3 target found, 6 target problem; as state pictures 5 port missing, 8 found.
TImageList* Knotenbilder() {
  auto* liste = new TImageList(46, 18);
  // Pictures are numbered by the order of AddMasked, so 4 and 7 are added as blanks to keep 5, 6
  // and 8 in place. White is the mask colour and turns transparent in the tree.
  for (int i = 0; i <= 8; ++i) {
    TBitmap bmp;
    bmp.SetSize(46, 18);
    TCanvas* c = bmp.Canvas;
    c->Brush->Color = clWhite;
    c->FillRect(TRect(0, 0, 46, 18));
    c->Font->Name = "Tahoma";
    c->Font->Size = 7;
    c->Font->Style = TFontStyles() << fsBold;
    // Draws a framed plug with its text centred on x = 23. The brush is cleared for the text so
    // that TextOut does not fill a box behind it, and is made solid again afterwards.
    auto stecker = [&](TColor rand, TColor innen, const char* text) {
      c->Pen->Color = rand;
      c->Brush->Color = innen;
      c->Rectangle(2, 2, 44, 16);
      c->Brush->Style = bsClear;
      c->Font->Color = rand;
      c->TextOut(23 - c->TextWidth(text) / 2, 3, text);
      c->Brush->Style = bsSolid;
    };
    switch (i) {
      case 0: stecker(clGray, farbe::kPerlgrau, "Port"); break;
      case 1: stecker(farbe::kSiena, farbe::kBiskuit, "Cu"); break;
      case 2: stecker(clBlue, farbe::kHellgelb, "LWL"); break;
      case 3: stecker(clGreen, farbe::kLindgruen, "->"); break;
      case 6: stecker(clRed, farbe::kZartrosa, "!"); break;
      case 5:
        c->Pen->Color = clRed;
        c->Pen->Width = 2;
        c->MoveTo(16, 3);
        c->LineTo(30, 15);
        c->MoveTo(30, 3);
        c->LineTo(16, 15);
        break;
      case 8:
        c->Pen->Color = clGreen;
        c->Pen->Width = 2;
        c->MoveTo(15, 9);
        c->LineTo(21, 14);
        c->LineTo(31, 3);
        break;
      default: break;
    }
    liste->AddMasked(&bmp, clWhite);
  }
  return liste;
}

// A rack record by its name: from the database while it is connected (the error text of a failed
// query stands in for the record), else from the main window's rack list.
std::optional<String> SchrankLesen(const String& name) {
  String satz;
  // An empty result becomes nullopt in both branches, which is how Schraenke learns that a rack is
  // missing.
  if (!Verbunden()) {
    satz = ListenSatz(name);
    return satz.empty() ? std::nullopt : std::optional<String>(std::move(satz));
  }
  // The name goes in as the connection's escaped literal: one round trip over the text protocol
  // instead of preparing, executing and closing a statement for every target rack.
  const String q = Program()->zHochkomma;
  satz = DB_TabelleLesen(55, 1,
                         "SELECT * FROM " + q + "schraenke" + q + " WHERE " + q + "01_Schrankname" + q + " = " +
                             EscapeLiteral(Program()->frm1_sqlConnect1, name) + " LIMIT 1",
                         "|", Program()->StatusLog());
  return satz.empty() ? std::nullopt : std::optional<String>(std::move(satz));
}

void Knoten(TTreeNode* n, const verbindung::Knoten& k) {
  // Both indexes get the same picture so that it does not change when the node is selected.
  n->ImageIndex = k.bild;
  n->SelectedIndex = k.bild;
  n->StateIndex = k.status;
  n->OverlayIndex = -1;
}

// Restores the build button, the cursor and the progress bar however the build ends.
struct BauEnde {
  TForm23& f;
  ~BauEnde() {
    f.frm23_pro3_Balken->Visible = false;
    f.frm23_pro3_Balken->Position = 0;
    Screen->Cursor = crDefault;
    // Waiting messages are handled while the button is still disabled, so clicks made on it during
    // the build are dropped instead of starting another one.
    Application->ProcessMessages();
    f.frm23_btn3_Aktuell->Enabled = true;
  }
};

}  // namespace

namespace editor23 {

// Compares field 1 of column 0 from row 1 down and returns the whole cell of the first match.
// Without a host window or its rack list the answer is "", the same as for an unknown name.
String ListenSatz(const String& name) {
  if (TStringGrid* l = Leitungshost() ? Leitungshost()->LeitungSchrankliste() : nullptr)
    for (int r = 1; r < l->RowCount; ++r)
      if (FT(1, l->Cells[0][r]) == name) return l->Cells[0][r];
  return "";
}

// Makes a red bar, 3 pixels high, along the lower edge of a tab. It sits on the form and not on
// the page control, so the page control's own offset is added to the tab's rectangle. The position
// is taken once, here, and the bar stays hidden until a build shows it.
TLabel* Reitermarke(TForm23* f, const char* name, int seite) {
  const TRect r = f->frm23_tabReiter->TabRect(seite);
  auto* l =
      Neu<TLabel>(f, f, name, f->frm23_tabReiter->Left() + r.Left + 2, f->frm23_tabReiter->Top() + r.Bottom - 4, 98, 3);
  l->AutoSize = false;
  l->Caption = "";
  l->Transparent = false;
  l->Color = clRed;
  l->Visible = false;
  return l;
}

}  // namespace editor23

// Creates the tab's controls and ties their events to the handlers below. The combo
// frm23_cb3_Knoten is only set up here, so it must exist before this call.
void TForm23::VerbindungenAnlegen() {
  TTabSheet* v = frm23_tab3_Verbindungen;
  frm23_ImageList = Knotenbilder();
  frm23_tv3_Verbindung = Neu<TTreeView>(this, v, "frm23_tv3_Verbindung", 6, 30, 418, 300);
  TTreeView* t = frm23_tv3_Verbindung;
  t->Anchors = TAnchors{akLeft, akTop, akBottom};
  t->ReadOnly = true;
  t->HotTrack = true;
  t->HideSelection = false;
  t->Indent = 49;
  // The change event waits until the selection has rested for 50 milliseconds, so running through
  // the nodes with the arrow keys does not start a rack preview for each one.
  t->ChangeDelay = 50;
  // The custom drawing of the nodes sets the same Tahoma 8. Change both together, or the overdrawn
  // text no longer fits the rectangle that the tree measures with its own font.
  t->Font->Name = "Tahoma";
  t->Font->Size = 8;
  t->Font->Color = clNavy;
  // One list serves as node and state pictures, so the indexes 0 to 8 are shared between the two
  // roles.
  t->Images = frm23_ImageList;
  t->StateImages = frm23_ImageList;
  t->OnChange = [this](TObject* s, TTreeNode* n) { frm23_tv3_VerbindungChange(s, n); };
  t->OnAdvancedCustomDrawItem = [this](TCustomTreeView* s, TTreeNode* n, TCustomDrawState st, TCustomDrawStage stage,
                                       bool& bilder, bool& normal) {
    frm23_tv3_VerbindungAdvancedCustomDrawItem(s, n, st, stage, bilder, normal);
  };
  frm23_btn3_Aktuell = Knopf(this, v, "frm23_btn3_Aktuell", "A&ktualisieren", 6, 334, 100);
  frm23_btn3_Aktuell->OnClick = Klick(&TForm23::frm23_btn3_AktuellClick);
  frm23_img3_Aufklappen =
      kit::NeuesSymbol(this, v, "frm23_img3_Aufklappen", 112, 338, 40, "Alle Themen werden aufgeklappt (angezeigt)");
  frm23_img3_Aufklappen->OnClick = Klick(&TForm23::frm23_img3_AufklappenClick);
  frm23_img3_Zuklappen =
      kit::NeuesSymbol(this, v, "frm23_img3_Zuklappen", 132, 338, 41, "Alle Themen werden zugeklappt (verborgen)");
  frm23_img3_Zuklappen->OnClick = Klick(&TForm23::frm23_img3_ZuklappenClick);
  frm23_img3_OptsTree = kit::NeuesSymbol(this, v, "frm23_img3_OptsTree", 152, 338, 91, "Optionen einstellen");
  frm23_img3_OptsTree->OnClick = Klick(&TForm23::frm23_img3_OptsTreeClick);
  frm23_img3_Uebersicht = kit::NeuesSymbol(this, v, "frm23_img3_Uebersicht", 172, 338, 65, "Optionsübersicht");
  frm23_img3_Uebersicht->OnClick = Klick(&TForm23::frm23_img3_UebersichtClick);
  frm23_img3_Hilfe = kit::NeuesSymbol(this, v, "frm23_img3_Hilfe", 192, 338, 58, "Aktuelle Hilfe");
  // The tree is anchored at top and bottom and grows with the tab; the buttons keep to the bottom
  // edge to stay below it.
  for (TControl* c : std::initializer_list<TControl*>{frm23_btn3_Aktuell, frm23_img3_Aufklappen, frm23_img3_Zuklappen,
                                                      frm23_img3_OptsTree, frm23_img3_Uebersicht, frm23_img3_Hilfe})
    c->Anchors = TAnchors{akLeft, akBottom};
  frm23_pro3_Balken = Neu<TProgressBar>(this, v, "frm23_pro3_Balken", 216, 340, 208, 14);
  frm23_pro3_Balken->Anchors = TAnchors{akLeft, akBottom};
  frm23_pro3_Balken->Visible = false;
  // Stays hidden: it only serves to compose the overview text before that is saved and exported.
  frm23_rtf3_Anzeige = Neu<TRichEdit>(this, v, "frm23_rtf3_Anzeige", 6, 230, 418, 100);
  frm23_rtf3_Anzeige->Visible = false;
  frm23_lbl3_Schrank = Label(this, v, "frm23_lbl3_Schrank", "", 430, 18, 350);
  frm23_lbl3_Schrank->Font->Style = TFontStyles() << fsBold;
  frm23_lbl3_Schrank->Font->Color = clNavy;
  frm23_lbl_Tab3 = Reitermarke(this, "frm23_lbl_Tab3", 1);

  frm23_cb3_Knoten->Hint = "Anzahl Knoten (Ebenen) für die Verbindungen ab Quellport";
  frm23_cb3_Knoten->ShowHint = true;
  frm23_cb3_Knoten->OnChange = Klick(&TForm23::frm23_cb3_KnotenChange);
  frm23_cb3_Knoten->OnEnter = Klick(&TForm23::frm23_cb3_KnotenEnter);
  frm23_cb3_Knoten->OnExit = Klick(&TForm23::frm23_cb3_KnotenExit);
  frm23_cb3_Knoten->OnKeyPress = [this](TObject* s, char& k) { frm23_cb3_KnotenKeyPress(s, k); };
}

void TForm23::frm23_btn3_AktuellClick(TObject*) {
  RunGuarded("TForm23::frm23_btn3_AktuellClick()", [&] {
    frm23_chk3_Opts->Visible = false;
    TStringGrid* g = frm23_grd1_Leitungen;
    int oben = g->Selection.Top, unten = g->Selection.Bottom;
    // With oAllePorts the grid's selection is ignored and the range runs from row 1, below the
    // heading, to the last row.
    if (oAllePorts) {
      oben = 1;
      unten = g->RowCount - 1;
    }
    frm23_lbl3_1->Caption =
        String(oAllePorts ? "" : "Selektierte ") + " Ports im Reiter 'Übersicht': " + IntToStr(unten - oben + 1);
    // A top of -1 means that nothing is selected. Leaving here comes before the cursor, the button
    // and the tree are touched, so the previous tree stays.
    if (oben == -1) {
      ShowMessage("Bitte markieren Sie erst in der Leitungsliste (Reiter Übersicht) mindenstens einen Port.");
      return;
    }
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // Declared before the button is disabled and the bar is shown, so that an exception in the
    // loop also brings both back.
    BauEnde ende{*this};
    frm23_btn3_Aktuell->Enabled = false;
    frm23_lbl_Tab3->Visible = false;
    TTreeView* t = frm23_tv3_Verbindung;
    t->Items->Clear();
    t->AutoExpand = oTViewAuto;
    const String schrank = AktSchrank();
    const String info = frm23_lblInfo->Caption();
    // The panel name comes from the info line if that holds " - "; otherwise the source nodes show
    // "?".
    const String panel = Pos(" - ", info) > 0 ? Vor(info, " - ") : String("?");
    // Looked up once, since all source nodes of a build belong to the same rack.
    const String ort = verbindung::Ort(Schrankoptionen().zSchrankOrte, schrank);
    frm23_pro3_Balken->Max = g->RowCount - 1;
    frm23_pro3_Balken->Position = 0;
    frm23_pro3_Balken->Visible = true;
    // Lives for one click only, so every build reads the racks afresh while lines to the same rack
    // share one read.
    verbindung::Schraenke schraenke(SchrankLesen, [](const String& komp) { return AK_Komponenten(2, 1, komp, ""); });
    for (int r = oben; r <= unten; ++r) {
      frm23_pro3_Balken->Position = r + 1;
      Application->ProcessMessages();
      const String zeile = g->Cells[0][r];
      // A row without a port line entry is no port.
      if (Trim(zeile).empty()) continue;
      const verbindung::Quelle q = verbindung::QuelleLesen(zeile);
      const verbindung::Knoten quelle = verbindung::QuellKnoten(schrank, ort, panel, q);
      TTreeNode* n = t->Items->Add(nullptr, quelle.text);
      Knoten(n, quelle);
      // A port without a target rack keeps its source node but gets no child.
      if (q.schrank.empty()) continue;
      // This check must come before Ziel, which takes the rack as found. For a missing rack the
      // source node stays without a child, and the message appears once even if twenty lines lead
      // there.
      if (!schraenke.Gefunden(q.schrank)) {
        if (schraenke.Melden(q.schrank)) ShowMessage(verbindung::FehltText(q.schrank));
        continue;
      }
      // The panel entry and the port list are copied out only for the debug texts.
      const bool debug = Debug();
      String eintrag, liste;
      const verbindung::Knoten ziel = schraenke.Ziel(q, debug ? &eintrag : nullptr, debug ? &liste : nullptr);
      Knoten(t->Items->AddChild(n, ziel.text), ziel);
      if (debug && !eintrag.empty()) {
        ShowMessage("Zielpanel >" + q.panel + "< gefunden im Schrank " + q.schrank);
        ShowMessage("Paneldaten: " + eintrag + "\r\rPaneltyp: " + DateiPipe(1, 4, eintrag, ""));
        ShowMessage("Gesuchte Port-IDs: " + liste + "\r\rZielport: " + q.port);
      }
    }
    // The red bar marks a tree of several rows: rows 3 to 7 count 5 and show it, a single row
    // leaves it hidden.
    if (unten - oben + 1 > 1) frm23_lbl_Tab3->Visible = true;
    // Must follow the loop, because FullExpand only opens nodes that already exist.
    if (oTViewAuf) t->FullExpand();
  });
}

void TForm23::frm23_tv3_VerbindungChange(TObject*, TTreeNode* Node) {
  RunGuarded("TForm23::frm23_tv3_VerbindungChange()", [&] {
    TStringGrid* g = frm23_grd3_Schrank;
    // Cell [8][1] of the rack grid carries the name of the chosen panel. The size is checked first
    // because the grid may not have that cell.
    const bool zelle = g->ColCount > 8 && g->RowCount > 1;
    // Emptied before anything else, so that the old panel is gone during the preview and also when
    // no node is selected.
    if (zelle) g->Cells[8][1] = "";
    if (!Node) return;
    String schrank, panel;
    // Works for source and target nodes alike: "R2:P4:7" gives rack "R2" and panel "P4". For a
    // failed target the second part is message text, such as "Zielpanel >P9< nicht gefunden!", and
    // goes into the cell as it is.
    verbindung::KnotenTeilen(Node->Text, schrank, panel);
    if (Debug())
      ShowMessage("Thema: " + String(Node->Text) + "\rzData: |" +
                  StringReplace(Node->Text(), ":", "|", TReplaceFlags() << rfReplaceAll) + "|\rSchrank: " + schrank);
    frm23_lbl3_Schrank->Caption = schrank;
    // Runs the preview button's own click handler. The button is looked up by name, and without it
    // or its handler the step is passed over.
    if (oTVorschau)
      if (auto* vorschau = Element<TButton>(this, "frm23_btn3_SchrVorsch"); vorschau && vorschau->OnClick)
        vorschau->OnClick(vorschau);
    // Written after the preview handler has returned, so whatever that leaves in the cell is
    // replaced by the panel.
    if (zelle) g->Cells[8][1] = panel;
    g->Repaint();
  });
}

void TForm23::frm23_tv3_VerbindungAdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState,
                                                         TCustomDrawStage Stage, bool&, bool&) {
  // The node is first painted in the normal way and its text then drawn over, so the other stages
  // have nothing to do and the two flags stay as they came.
  if (Stage != cdPostPaint) return;
  RunGuarded("TForm23::frm23_tv3_VerbindungCustomDrawItem()", [&] {
    TCanvas* c = Sender->Canvas;
    const TRect r = Node->DisplayRect(true);
    const String text = Node->Text;
    // Writes one piece and returns where the next begins, one pixel after its end. The rectangle
    // reaches 400 pixels past the node so that the text is not cut off, and DT_NOPREFIX keeps an
    // "&" in a name visible.
    auto schreiben = [&](const String& s, TColor farbe, int x) {
      c->Font->Color = farbe;
      TRect t(x, r.Top, r.Right + 400, r.Bottom);
      DrawText(c, s, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
      return x + c->TextWidth(s) + 1;
    };
    // Paints white over the text already drawn. The rectangle covers only the text, so the
    // pictures stay. The brush is then cleared so that the new pieces do not fill their
    // background.
    auto vorbereiten = [&] {
      c->Brush->Style = bsSolid;
      c->Brush->Color = clWhite;
      c->FillRect(r);
      c->Brush->Style = bsClear;
      c->Font->Name = "Tahoma";
      c->Font->Size = 8;
      c->Font->Style = TFontStyles();
    };
    // A source node is drawn in pieces: "    R1 (Halle):P2:5" shows "R1" in blue, "(Halle)" in
    // grey, then ":P2" and ":5" in navy. In a disabled tree all pieces are grey.
    if (Node->Level == 0) {
      const String satz = "|" + StringReplace(text, ":", "|", TReplaceFlags() << rfReplaceAll) + "|";
      const String teil = DateiPipe(1, 1, satz, ""), panel = DateiPipe(1, 2, satz, ""),
                   port = DateiPipe(1, 3, satz, "");
      const int k = Pos(" (", teil);
      const String name = Trim(k > 0 ? Copy(teil, 1, k - 1) : teil);
      const String ort = k > 0 ? Trim(Copy(teil, k, static_cast<int>(teil.size()))) : String();
      const bool an = Sender->Enabled();
      vorbereiten();
      int x = schreiben(name, an ? clBlue : clGray, r.Left);
      if (!ort.empty()) x = schreiben(ort, clGray, x);
      x = schreiben(":" + panel, an ? clNavy : clGray, x);
      schreiben(":" + port, an ? clNavy : clGray, x);
    } else if (Pos("nicht gefunden!", text) > 0) {
      // Reached for a missing panel or port, whose texts hold "nicht gefunden!". Found targets and
      // those without a panel keep the normal drawing.
      vorbereiten();
      schreiben(text, clRed, r.Left);
    }
    // The canvas is shared with the painting of the following nodes, so the cleared brush must not
    // be left behind.
    c->Brush->Style = bsSolid;
  });
}

void TForm23::frm23_img3_AufklappenClick(TObject*) { frm23_tv3_Verbindung->FullExpand(); }
void TForm23::frm23_img3_ZuklappenClick(TObject*) { frm23_tv3_Verbindung->FullCollapse(); }
void TForm23::frm23_img3_OptsTreeClick(TObject*) { frm23_chk3_Opts->Visible = !frm23_chk3_Opts->Visible(); }

void TForm23::frm23_img3_UebersichtClick(TObject*) {
  RunGuarded("TForm23::frm23_img3_UebersichtClick()", [&] {
    TRichEdit* e = frm23_rtf3_Anzeige;
    e->Clear();
    e->Paragraph->TabCount = 2;
    e->Paragraph->Tab[0] = 25;
    e->Paragraph->Tab[1] = 50;
    TextRTF(1, clBlue, 10, "Arial", 0, e, "Aktuelle Verbindungsdaten: " + String(frm23_lblInfo->Caption()));
    TextRTF(1, clRed, 10, "Arial", 0, e, ZeitStempel(12, ""));
    TTreeNodes* knoten = frm23_tv3_Verbindung->Items;
    // Count includes the child nodes, matching the loop below, which moves the bar on by one for
    // each node.
    frm23_pro3_Balken->Max = knoten->Count;
    frm23_pro3_Balken->Visible = true;
    int i = 0;
    // GetNext goes down into the children before the next source node, so each target line lands
    // under its source, even where the tree is collapsed.
    for (TTreeNode* n = knoten->GetFirstNode(); n; n = n->GetNext()) {
      frm23_pro3_Balken->Position = ++i;
      if (n->Level == 0) {
        TextRTF(0, clMaroon, 10, "Arial", 0, e, "");
        TextRTF(0, clMaroon, 10, "Arial", 0, e, n->Text());
      } else {
        TextRTF(0, clBlack, 10, "Arial", 4, e, "\t-> " + String(n->Text));
      }
    }
    frm23_pro3_Balken->Visible = false;
    frm23_pro3_Balken->Position = 0;
    // The name is fixed, so each overview overwrites the one before. The file must be written
    // before Exportieren, which is given its path.
    const String datei = Program()->zTempPfad + "Verbindungsdaten.rtf";
    e->Document().SaveToFile(datei);
    Application->ProcessMessages();
    Exportieren(0, 40, 0, "", datei, e);
  });
}

// Text that is no number, such as an empty field, counts as 1.
void TForm23::frm23_cb3_KnotenChange(TObject*) { iTKnoten = StrToIntDef(Trim(String(frm23_cb3_Knoten->Text())), 1); }

void TForm23::frm23_cb3_KnotenEnter(TObject*) {
  // While the combo has the focus, Enter presses the build button; leaving the combo takes this
  // back.
  frm23_btn3_Aktuell->Default = true;
  frm23_cb3_Knoten->SelectAll();
}

void TForm23::frm23_cb3_KnotenExit(TObject*) { frm23_btn3_Aktuell->Default = false; }

void TForm23::frm23_cb3_KnotenKeyPress(TObject*, char& Key) {
  // Setting the key to 0 swallows it. Digits, minus and backspace pass.
  if (!((Key >= '0' && Key <= '9') || Key == '-' || Key == '\b')) Key = 0;
}
