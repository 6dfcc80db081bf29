// The building structures window: its controls, the opening with the settings of [Gebäude], the
// building list, the floors and rooms of a choice, the tree of the matching racks, the detail lines'
// double click (plans, choices, base data), the RTF overview and the closing.
#include "app/racks/gebaeude/gebaeude.h"

#include "app/foundation/byname.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/objects/bilddateien.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;
using namespace akbau;

TForm28* velorin6::Form28 = nullptr;

TForm28::TForm28(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form28";
  Caption = "Gebäudestrukturen";
  BorderIcons = TBorderIcons() << biSystemMenu << biMaximize;
  SetBounds(10, 10, 877, 575);
  Color = farbe::kHellgrau;
  // Wraps a member function as an event handler. The inner lambda copies `this` and `h`, so it
  // stays valid after the constructor has returned.
  auto klick = [this](void (TForm28::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };

  frm28_stb1 = Neu<TStatusBar>(this, this, "frm28_stb1", 0, 0, 100, 19);
  frm28_stb1->Align = alBottom;
  frm28_stb1->SimplePanel = true;

  // Left: buildings, floor, room and the commands that build the list and the tree.
  frm28_panLinks = Neu<TPanel>(this, this, "frm28_panLinks", 5, 5, 255, 525);
  frm28_panLinks->Caption = "";
  frm28_panLinks->BevelOuter = bvNone;
  TPanel* l = frm28_panLinks;
  frm28_lbl0 = Label(this, l, "frm28_lbl0", "Gebäude (0):", 5, 4, 240);
  frm28_lbGebaeude = Neu<TListBox>(this, l, "frm28_lbGebaeude", 5, 20, 245, 250);
  frm28_lbGebaeude->Sorted = true;
  frm28_lbGebaeude->OnClick = klick(&TForm28::frm28_lbGebaeudeClick);
  frm28_btnAktuell = Knopf(this, l, "frm28_btnAktuell", "A&ktualisieren", 5, 300, 120);
  frm28_btnAktuell->OnClick = klick(&TForm28::frm28_btnAktuellClick);
  frm28_btnVerwaltung = Knopf(this, l, "frm28_btnVerwaltung", "Schrank&verwaltung...", 130, 300, 123);
  frm28_btnVerwaltung->OnClick = klick(&TForm28::frm28_btnVerwaltungClick);
  frm28_lbl1 = Label(this, l, "frm28_lbl1", "Etage:", 5, 340, 100);
  frm28_cbEtage = Auswahlliste(this, l, "frm28_cbEtage", 5, 355, 245, csDropDownList);
  // Unsorted, so the floors keep the order gebaeude::Etagen delivers and the entry for all floors
  // stays on top; the room box below works the same way.
  frm28_cbEtage->Sorted = false;
  frm28_cbEtage->OnChange = klick(&TForm28::frm28_cbEtageChange);
  frm28_lbl2 = Label(this, l, "frm28_lbl2", "Raum/Zimmer:", 5, 390, 100);
  frm28_cbRaum = Auswahlliste(this, l, "frm28_cbRaum", 5, 405, 245, csDropDownList);
  frm28_cbRaum->Sorted = false;
  // Floor and room stay disabled until frm28_btnAktuellClick has found at least one building.
  for (TControl* c : std::initializer_list<TControl*>{frm28_lbl1, frm28_cbEtage, frm28_lbl2, frm28_cbRaum})
    c->Enabled = false;
  frm28_chkLeer = Neu<TCheckBox>(this, l, "frm28_chkLeer", 5, 435, 245, 17);
  frm28_chkLeer->Caption = "Leere Gebäude mit auflisten";
  // Changes only the settings in memory; FormClose writes them, and the next tree build reads
  // them.
  frm28_chkLeer->OnClick = [this](TObject*) { e_.oGebLeer = frm28_chkLeer->Checked(); };
  frm28_btnAnzeige = Knopf(this, l, "frm28_btnAnzeige", "An&zeige erzeugen =>", 5, 460, 245);
  frm28_btnAnzeige->OnClick = klick(&TForm28::frm28_btnAnzeigeClick);

  // Right: the tree with its label, pictures, progress bar and the rack commands below it.
  frm28_lblDaten = Label(this, this, "frm28_lblDaten", "Gebäudedaten - ?:", 270, 9, 487);
  frm28_lblDaten->AutoSize = false;
  frm28_lblDaten->Font->Style = TFontStyles() << fsBold;
  frm28_lblDaten->Font->Color = clNavy;
  frm28_lblSchrInfo = Label(this, this, "frm28_lblSchrInfo", "Schränke (0):", 270, 30, 150);
  frm28_proBalken = Neu<TProgressBar>(this, this, "frm28_proBalken", 270, 28, 487, 16);
  // The bar covers the rack count label and the two symbols in the same strip, so it is shown only
  // while the tree is being built.
  frm28_proBalken->Visible = false;
  frm28_imgHilfe = kit::NeuesSymbol(this, this, "frm28_imgHilfe", 446, 28, 58, "Aktuelle Hilfe");
  frm28_imgHilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Gebäudestrukturen", ""); };
  frm28_imgOptionen = kit::NeuesSymbol(this, this, "frm28_imgOptionen", 469, 28, 91, "Optionen einstellen");
  frm28_imgOptionen->OnClick = [this](TObject*) {
    frm28_chkOptionen->Visible = !frm28_chkOptionen->Visible();
    // The option list lies over the tree's upper part and has to be raised to be seen.
    if (frm28_chkOptionen->Visible()) frm28_chkOptionen->BringToFront();
  };
  frm28_trvAnzeige = Neu<TTreeView>(this, this, "frm28_trvAnzeige", 270, 50, 487, 400);
  frm28_trvAnzeige->ReadOnly = true;
  frm28_trvAnzeige->AutoExpand = true;
  frm28_trvAnzeige->HotTrack = true;
  frm28_trvAnzeige->OnClick = klick(&TForm28::frm28_trvAnzeigeClick);
  // Forwarded to the click handler, so a selection moved by keyboard also updates the rack name
  // and the button below the tree.
  frm28_trvAnzeige->OnChange = [this](TObject* s, TTreeNode*) { frm28_trvAnzeigeClick(s); };
  frm28_trvAnzeige->OnDblClick = klick(&TForm28::frm28_trvAnzeigeDblClick);
  frm28_chkOptionen = Neu<TCheckListBox>(this, this, "frm28_chkOptionen", 315, 50, 200, 60);
  for (const char* s : {"     Optionen:", "Automatisches Einklappen", "Automatisches Markieren"})
    frm28_chkOptionen->Items->Add(s);
  frm28_chkOptionen->Visible = false;
  frm28_chkOptionen->OnClickCheck = klick(&TForm28::frm28_chkOptionenClickCheck);
  frm28_imgAlleAuf =
      kit::NeuesSymbol(this, this, "frm28_imgAlleAuf", 270, 462, 41, "Alle Themen werden aufgeklappt (angezeigt)");
  frm28_imgAlleAuf->OnClick = [this](TObject*) { frm28_trvAnzeige->FullExpand(); };
  frm28_imgAlleZu =
      kit::NeuesSymbol(this, this, "frm28_imgAlleZu", 290, 462, 40, "Alle Themen werden zugeklappt (verborgen)");
  frm28_imgAlleZu->OnClick = [this](TObject*) { frm28_trvAnzeige->FullCollapse(); };
  // The control's own name is "frm28_lbl3" and differs from the member that points to it, which
  // matters for a lookup by name.
  frm28_lblSchrankTitel = Label(this, this, "frm28_lbl3", "Schrank:", 320, 462, 50);
  frm28_lblSchrank = Label(this, this, "frm28_lblSchrank", "", 372, 462, 200);
  frm28_lblSchrank->Font->Style = TFontStyles() << fsBold;
  frm28_lblSchrank->Font->Color = clNavy;
  frm28_btnSchrank = Knopf(this, this, "frm28_btnSchrank", "Schrank&funktionen", 637, 458, 120);
  // Enabled by frm28_trvAnzeigeClick once a node is selected, because the rack functions need a
  // rack.
  frm28_btnSchrank->Enabled = false;
  frm28_btnSchrank->OnClick = klick(&TForm28::frm28_btnSchrankClick);

  frm28_btnDokument = Knopf(this, this, "frm28_btnDokument", "Über&sicht", 779, 50, 90);
  frm28_btnDokument->Enabled = false;
  frm28_btnDokument->OnClick = klick(&TForm28::frm28_btnDokumentClick);
  frm28_btnBeenden = Knopf(this, this, "frm28_btnBeenden", "&Beenden", 779, 80, 90);
  frm28_btnBeenden->Cancel = true;
  frm28_btnBeenden->OnClick = [this](TObject*) { Close(); };
  frm28_panInfo = Neu<TPanel>(this, this, "frm28_panInfo", 779, 120, 90, 120);
  frm28_panInfo->Caption = "";
  frm28_panInfo->Color = farbe::kTipgelb;
  auto* hinweis = Label(this, frm28_panInfo, "frm28_lblInfo",
                        "Mit einem Doppelklick auf einen Eintrag können Sie weitere Funktionen aufrufen.", 4, 4, 82);
  // With automatic sizing off, the text wraps within the 82 pixels and keeps the height set here.
  hinweis->AutoSize = false;
  hinweis->WordWrap = true;
  hinweis->Height = 112;

  // Connected last: FormResize moves nearly every control, so none of them may be missing when it
  // first runs.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

TCustomForm* TForm28::Aufrufer() const {
  // Tag names the caller: 14 is the rack editor, any other value the main window. FormShow and
  // FormClose both ask here, so Tag has to be set before the window is shown and must not change
  // while it is open. The result can be nullptr.
  if (Tag == 14) return Oeffner().SchrankeditorFenster ? Oeffner().SchrankeditorFenster() : nullptr;
  return editor14::Hauptfenster();
}

void TForm28::FormShow(TObject*) {
  RunGuarded("TForm28::FormShow()", [&] {
    // Comes first, because the bounds, the check boxes and the tree options below are all taken
    // from e_.
    e_ = gebaeude::Lesen(Program()->zKundeIni);
    const TRect b = gebaeude::Fenster(e_, Screen->Width, Screen->Height);
    SetBounds(b.Left, b.Top, b.Width(), b.Height());
    // Locks the calling window for as long as this one is open; FormClose releases it.
    if (TCustomForm* a = Aufrufer()) a->Enabled = false;
    // The rack editor is open already when it called: its management command has nothing to open.
    frm28_btnVerwaltung->Enabled = Tag != 14;
    frm28_stb1->SimpleText = "Zugriff: " + Program()->zSchrankPfad;
    frm28_chkLeer->Checked = e_.oGebLeer;
    // 99 tells the handler to copy the settings into the list. With any other Tag it would copy
    // the still empty check marks over the settings just read.
    frm28_chkOptionen->Tag = 99;
    frm28_chkOptionenClickCheck(frm28_chkOptionen);
    // Tag 1 builds the list without the safety question, which is meant for the user's own click.
    frm28_btnAktuell->Tag = 1;
    frm28_btnAktuellClick(frm28_btnAktuell);
  });
}

void TForm28::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm28::FormClose()", [&] {
    e_.KoordX = Left;
    e_.KoordY = Top;
    e_.KoordB = Width;
    e_.KoordH = Height;
    // The position goes into e_ in any case; oKoordinaten is handed on to say whether the program
    // keeps window positions.
    gebaeude::Schreiben(Program()->zKundeIni, e_, Program()->oKoordinaten);
  });
  // Undoes the lock from FormShow; without it the caller would stay disabled after this window has
  // gone.
  if (TCustomForm* a = Aufrufer()) a->Enabled = true;
}

void TForm28::FormResize(TObject*) {
  // W and H are the measures the constructor's layout is based on, a little larger than the client
  // area. With W = 877 and H = 575 the tree gets 877 - 390 = 487 by 575 - 175 = 400, its size at
  // creation.
  int W = ClientWidth + 10, H = ClientHeight + 25;
  // Lower limit of the layout: a narrower or lower client area is enlarged again. H therefore
  // never falls below 575, and the building list keeps at least 575 - 325 = 250 pixels.
  if (ClientWidth < 867) {
    ClientWidth = 877;
    W = 877;
  }
  if (ClientHeight < 550) {
    ClientHeight = 575;
    H = 575;
  }
  for (TControl* c : std::initializer_list<TControl*>{frm28_btnDokument, frm28_btnBeenden, frm28_panInfo})
    c->Left = W - 98;
  frm28_panLinks->Height = H - 50;
  frm28_lbGebaeude->Height = H - 325;
  frm28_btnAktuell->Top = H - 275;
  frm28_btnVerwaltung->Top = H - 275;
  frm28_lbl1->Top = H - 235;
  frm28_cbEtage->Top = H - 210;
  frm28_lbl2->Top = H - 185;
  frm28_cbRaum->Top = H - 165;
  frm28_chkLeer->Top = H - 140;
  frm28_btnAnzeige->Top = H - 115;
  frm28_proBalken->Width = W - 390;
  frm28_imgHilfe->Left = W - 431;
  frm28_imgOptionen->Left = W - 408;
  frm28_chkOptionen->Left = W - 562;
  frm28_lblDaten->Width = W - 390;
  frm28_trvAnzeige->SetBounds(frm28_trvAnzeige->Left, frm28_trvAnzeige->Top, W - 390, H - 175);
  // The row below the tree moves with its lower edge: the tree ends at 50 + H - 175 = H - 125, the
  // row starts 12 pixels further down.
  for (TControl* c : std::initializer_list<TControl*>{frm28_imgAlleAuf, frm28_imgAlleZu, frm28_lblSchrankTitel,
                                                      frm28_lblSchrank, frm28_btnSchrank})
    c->Top = H - 113;
}

void TForm28::frm28_btnAktuellClick(TObject*) {
  RunGuarded("TForm28::frm28_btnAktuellClick()", [&] {
    const int tag = frm28_btnAktuell->Tag;
    // The Tag works once: FormShow sets it to 1 for a silent build, and resetting it here makes
    // the next click ask first.
    frm28_btnAktuell->Tag = 0;
    if (tag == 0 && Application->MessageBox("Wollen Sie die Gebäudeliste neu aufbauen?", "Sicherheitsabfrage",
                                            MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    Screen->Cursor = crHourGlass;
    frm28_lbGebaeude->Items->Clear();
    frm28_cbEtage->Items->Clear();
    frm28_cbRaum->Items->Clear();
    const TStringGrid* liste = (Schrankhost() ? Schrankhost()->Schrankliste() : nullptr);
    // The vector has the same name as the namespace. "gebaeude::" still finds the namespace, since
    // a name before "::" is looked up only among namespaces, types and templates.
    const std::vector<String> gebaeude = gebaeude::Gebaeude(liste);
    for (const String& g : gebaeude) frm28_lbGebaeude->Items->Add(g);
    frm28_lbl0->Caption = "Gebäude (" + IntToStr(int(gebaeude.size())) + "):";
    // Row 0 is not counted: 13 rows give 12 racks. An empty grid or a missing one gives 0, not -1.
    const int schraenke = liste ? std::max(0, liste->RowCount - 1) : 0;
    frm28_lblSchrInfo->Caption = "Schränke (" + IntToStr(schraenke) + "):";
    // Inserted at a fixed place after the names were added, so that entry 0 always stands for all
    // buildings; ItemIndex = 0 below relies on it.
    frm28_lbGebaeude->Items->Insert(0, gebaeude::kAlleGebaeude);
    const bool da = !gebaeude.empty();
    for (TControl* c : std::initializer_list<TControl*>{frm28_lbl1, frm28_cbEtage, frm28_lbl2, frm28_cbRaum})
      c->Enabled = da;
    Screen->Cursor = crDefault;
    frm28_lbGebaeude->ItemIndex = 0;
    // Called directly so that floors and rooms are filled for entry 0 without a click by the user.
    frm28_lbGebaeudeClick(frm28_lbGebaeude);
  });
  // Repeated behind the guarded block, which can end before it reaches its own reset; the
  // hourglass would stay otherwise.
  Screen->Cursor = crDefault;
}

void TForm28::frm28_lbGebaeudeClick(TObject*) {
  RunGuarded("TForm28::frm28_lbGebaeudeClick()", [&] {
    const int i = frm28_lbGebaeude->ItemIndex;
    if (i < 0) {
      ShowMessage("Bitte markieren Sie erst ein Gebäude.");
      frm28_lbGebaeude->SetFocus();
      return;
    }
    const String geb = frm28_lbGebaeude->Items->Strings[i];
    // Listing empty buildings can be chosen only together with the entry for all buildings.
    frm28_chkLeer->Enabled = geb.find(gebaeude::kAlleGebaeude) != String::npos;
    frm28_cbEtage->Items->Clear();
    frm28_cbRaum->Items->Clear();
    for (const String& e : gebaeude::Etagen((Schrankhost() ? Schrankhost()->Schrankliste() : nullptr), geb))
      frm28_cbEtage->Items->Add(e);
    frm28_cbEtage->Items->Insert(0, gebaeude::kAlleEtagen);
    // The room box gets nothing but the entry for all rooms here. Its rooms depend on the floor
    // and are filled by frm28_cbEtageChange.
    frm28_cbRaum->Items->Insert(0, gebaeude::kAlleRaeume);
    frm28_cbEtage->ItemIndex = 0;
    frm28_cbRaum->ItemIndex = 0;
  });
}

void TForm28::frm28_cbEtageChange(TObject*) {
  RunGuarded("TForm28::frm28_cbEtageChange()", [&] {
    if (frm28_cbEtage->ItemIndex < 0) {
      ShowMessage("Bitte wählen Sie erst eine Etage aus.");
      frm28_cbEtage->SetFocus();
      return;
    }
    const int gi = frm28_lbGebaeude->ItemIndex;
    // Without a selected building the search runs with an empty name instead of reading index -1.
    const String geb = gi >= 0 ? String(frm28_lbGebaeude->Items->Strings[gi]) : String();
    const String etage = frm28_cbEtage->Text();
    if (kit::Debug()) ShowMessage("Vorgabe Gebäude: " + geb + "\r\rVorgabe Etage: " + etage);
    frm28_cbRaum->Items->Clear();
    for (const String& r : gebaeude::Raeume((Schrankhost() ? Schrankhost()->Schrankliste() : nullptr), geb, etage))
      frm28_cbRaum->Items->Add(r);
    frm28_cbRaum->Items->Insert(0, gebaeude::kAlleRaeume);
    frm28_cbRaum->ItemIndex = 0;
  });
}

void TForm28::frm28_btnAnzeigeClick(TObject*) {
  RunGuarded("TForm28::frm28_btnAnzeigeClick()", [&] {
    const int gi = frm28_lbGebaeude->ItemIndex;
    if (gi < 0) {
      ShowMessage("Bitte markieren Sie erst ein Gebäude.");
      frm28_lbGebaeude->SetFocus();
      return;
    }
    Screen->Cursor = crHourGlass;
    frm28_trvAnzeige->Items->Clear();
    const String geb = frm28_lbGebaeude->Items->Strings[gi], etage = frm28_cbEtage->Text(), raum = frm28_cbRaum->Text();
    frm28_lblDaten->Caption = "Gebäudedaten: " + geb + "   " + etage + "   " + raum;
    const TStringGrid* liste = (Schrankhost() ? Schrankhost()->Schrankliste() : nullptr);
    frm28_proBalken->Max = liste ? liste->RowCount : 0;
    frm28_proBalken->Visible = true;
    // The racks are narrowed by building, floor and room as chosen; each node carries one rack and
    // its detail lines.
    const std::vector<gebaeude::Knoten> knoten = gebaeude::Baum(liste, geb, etage, raum, e_.oGebLeer);
    // Holds back repainting until all nodes are in; EndUpdate has to follow, or the tree would not
    // be redrawn.
    frm28_trvAnzeige->Items->BeginUpdate();
    for (const gebaeude::Knoten& k : knoten) {
      // The tree has exactly two levels, racks at the top and details below. The click, double
      // click and document handlers tell them apart by whether a node has a parent.
      TTreeNode* n = frm28_trvAnzeige->Items->Add(nullptr, k.Schrank);
      for (const String& d : k.Details) frm28_trvAnzeige->Items->AddChild(n, d);
    }
    frm28_trvAnzeige->Items->EndUpdate();
    frm28_proBalken->Visible = false;
    Screen->Cursor = crDefault;
    // An empty tree leaves nothing to print or to double-click, so both controls follow the
    // result.
    frm28_btnDokument->Enabled = !knoten.empty();
    frm28_panInfo->Enabled = !knoten.empty();
  });
  // Repeated for the case that the block ended early; a bar left visible would cover the symbols
  // beside it.
  frm28_proBalken->Visible = false;
  Screen->Cursor = crDefault;
}

void TForm28::frm28_trvAnzeigeClick(TObject*) {
  RunGuarded("TForm28::frm28_trvAnzeigeClick()", [&] {
    TTreeNode* n = frm28_trvAnzeige->Selected;
    if (!n) return;
    const bool detail = n->Parent != nullptr;
    // The label holds the rack's name even when a detail is selected, taken from the parent. The
    // base data report depends on this.
    frm28_lblSchrank->Caption = detail ? n->Parent->Text : n->Text;
    frm28_btnSchrank->Enabled = !String(n->Text).empty();
    if (kit::Debug())
      Caption = String(n->Text) + "   Index= " + IntToStr(n->Index) + "  Level= " + IntToStr(n->Level) +
                "  AbsIndex= " + IntToStr(n->AbsoluteIndex);
    // With automatic marking a single click on a detail does what a double click does; rack nodes
    // are left out.
    if (e_.oAutoMark && detail) frm28_trvAnzeigeDblClick(frm28_trvAnzeige);
  });
}

void TForm28::Waehlen(TComboBox* box, const String& wert) {
  // Falls back to entry 0, the one for all floors or rooms. With "all", "EG", "OG" the value "eg"
  // gives 1 and "UG" gives 0; of several equal entries the last one wins.
  int treffer = 0;
  for (int i = 0; i < box->Items->Count; ++i)
    if (AnsiCompareText(String(box->Items->Strings[i]), wert) == 0) treffer = i;
  box->ItemIndex = treffer;
}

void TForm28::frm28_trvAnzeigeDblClick(TObject*) {
  RunGuarded("TForm28::frm28_trvAnzeigeDblClick()", [&] {
    TTreeNode* n = frm28_trvAnzeige->Selected;
    // A double click on a rack node does nothing more here; only its details carry a key and a
    // value.
    if (!n || !n->Parent) return;
    const gebaeude::Detail d = gebaeude::Zerlegen(n->Text);
    if (kit::Debug()) ShowMessage("Schlüssel: " + d.Schluessel + "\r\rWert: " + d.Wert);
    if (d.Schluessel == "ortsplan" || d.Schluessel == "etagenplan") {
      const String datei = gebaeude::Plandatei(d.Wert, Program()->zGrafikPfad);
      // An empty name is caught before the file test, and both cases end in the same message.
      if (datei.empty() || !FileExists(datei)) {
        ShowMessage("Grafikdatei nicht gefunden!?\r\r=> " + datei);
        return;
      }
      // The configured picture program with the file as its one argument, else the desktop's program.
      GrafikOeffnen(false, datei);
    } else if (d.Schluessel == "gebäude") {
      // The same search as in Waehlen, which takes only combo boxes; an unknown building selects
      // entry 0, all buildings.
      int treffer = 0;
      for (int i = 0; i < frm28_lbGebaeude->Items->Count; ++i)
        if (AnsiCompareText(String(frm28_lbGebaeude->Items->Strings[i]), d.Wert) == 0) treffer = i;
      frm28_lbGebaeude->ItemIndex = treffer;
      // Fills floors and rooms for the new building; otherwise the boxes would still offer those
      // of the previous one.
      frm28_lbGebaeudeClick(frm28_lbGebaeude);
    } else if (d.Schluessel == "etage") {
      Waehlen(frm28_cbEtage, d.Wert);
      // Has to run before the room is chosen, because it empties and refills the room box and sets
      // it back to entry 0.
      frm28_cbEtageChange(frm28_cbEtage);
      // The detail right after the floor is read as its room, so this depends on the order in
      // which gebaeude::Baum lists the details. Without a following detail the room is "".
      TTreeNode* raum = n->Parent->Item[n->Index + 1];
      Waehlen(frm28_cbRaum, raum ? gebaeude::Zerlegen(raum->Text).Wert : String());
      // The tree is not rebuilt by the choice itself; the focus moves to the button that does it.
      frm28_btnAnzeige->SetFocus();
    } else if (d.Schluessel == "raum") {
      Waehlen(frm28_cbRaum, d.Wert);
      frm28_btnAnzeige->SetFocus();
    } else if (SchrankHost* h = Schrankhost()) {
      // The main window's base data report of the rack named in frm28_lblSchrank.
      h->SchrankberichtZeigen(10);
    }
  });
}

void TForm28::frm28_btnDokumentClick(TObject*) {
  RunGuarded("TForm28::frm28_btnDokumentClick()", [&] {
    // The document is built in a text field borrowed from the rack host, so its previous content
    // is lost. Without a host nothing happens.
    TRichEdit* rtf = Schrankhost() ? Schrankhost()->Schrankdokument() : nullptr;
    if (!rtf) return;
    // The field serves as a work area and is shown only in debug mode.
    rtf->Visible = kit::Debug();
    rtf->Clear();
    rtf->Paragraph->Alignment = taLeftJustify;
    rtf->Paragraph->TabCount = 3;
    rtf->Paragraph->Tab[0] = 25;
    rtf->Paragraph->Tab[1] = 50;
    rtf->Paragraph->Tab[2] = 200;
    TextRTF(1, clBlue, 10, "Arial", 0, rtf, "Aktuelle Gebäudestrukturen: " + Program()->zProgTitel);
    TextRTF(1, clRed, 10, "Arial", 0, rtf, ZeitStempel(12, ""));
    // The items come in display order, each rack directly before its details, so one pass yields
    // the grouped text: a spacer and the rack in maroon, then its details indented in black.
    for (int i = 0; i < frm28_trvAnzeige->Items->Count; ++i) {
      TTreeNode* n = frm28_trvAnzeige->Items->Item[i];
      if (!n->Parent) {
        TextRTF(0, clBlack, 0, "Arial", 4, rtf, " ");
        TextRTF(0, clMaroon, 0, "Arial", 0, rtf, n->Text);
      } else {
        TextRTF(0, clBlack, 0, "Arial", 4, rtf, "   " + String(n->Text));
      }
    }
    // The name is fixed, so each overview replaces the last one. The path is joined without a
    // separator and has to end with one.
    const String datei = Program()->zTempPfad + "Aktuelle_Gebäudestrukturen.rtf";
    // Saved before the export, which is given the file's path.
    rtf->Lines->SaveToFile(datei);
    Exportieren(0, 40, 0, "", datei, rtf);
  });
}

void TForm28::frm28_btnSchrankClick(TObject*) {
  // Without a rack host, or when it has no menu, the click has no effect.
  if (TPopupMenu* m = Schrankhost() ? Schrankhost()->Schrankfunktionen() : nullptr)
    m->Popup(frm28_btnSchrank->Left + 350, frm28_btnSchrank->Top + 20);
}

void TForm28::frm28_btnVerwaltungClick(TObject*) {
  // The permission is asked before anything opens; a refusal ends the command here.
  if (!Sicherheit(1, 65, "")) return;
  // The opener is an optional function, so it is tested before the call.
  if (Oeffner().Schrankeditor) Oeffner().Schrankeditor(1);
}

void TForm28::frm28_chkOptionenClickCheck(TObject*) {
  TCheckListBox* l = frm28_chkOptionen;
  const int tag = l->Tag;
  // Reset at once, so that the load requested by FormShow happens a single time and every later
  // call stores the user's choice.
  l->Tag = 0;
  if (tag == 99) {
    // Entry 0 is the list's title line; the options are entries 1 and 2, in the order the
    // constructor added them.
    l->Header[0] = true;
    l->Checked[1] = e_.oAutoKlapp;
    l->Checked[2] = e_.oAutoMark;
  } else {
    e_.oAutoKlapp = l->Checked[1];
    e_.oAutoMark = l->Checked[2];
  }
  // The stored options apply to the tree at once, not only after the user's first change.
  frm28_trvAnzeige->AutoExpand = e_.oAutoKlapp;
  frm28_trvAnzeige->HotTrack = e_.oAutoMark;
  // The panel advises a double click, which is not needed while a single click already opens the
  // detail.
  frm28_panInfo->Visible = !e_.oAutoMark;
}
