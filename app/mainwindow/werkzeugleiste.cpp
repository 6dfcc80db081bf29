// The main tool bar: sixteen buttons with a caption under a symbol, drawn by the program in the
// colours of their areas, the export of the active page in the format chosen on the export button's
// drop-down menu, the tab buttons "Mandant" and "Geräte", help and the line editor.
#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/kit/knopf.h"
#include "app/foundation/oeffner.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/tags.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

struct Werkzeugknopf {
  const char* Name;
  const char* Caption;
  const char* Hint;
  int Symbol;
  TToolButtonStyle Stil;
  const char* Menue;   // drop-down menu
  const char* Befehl;  // control or menu item whose command the button runs (nullptr: its own)
};

const Werkzeugknopf kKnoepfe[] = {
    {"frm1_symStart", "Start", "Startfenster anzeigen", 26, tbsButton, nullptr, nullptr},
    {"frm1_symBeobachter", "Beobachter", "Aktiviert den Beobachtermodus", 8, tbsCheck, nullptr, nullptr},
    {"frm1_symExport", "Export", "Export", 1, tbsDropDown, "frm1_popExport", nullptr},
    {"frm1_symListe", "Listen", "Listen", 0, tbsDropDown, "frm1_popListen", "frm1_MenuListeG_Komplett"},
    {"frm1_symMandant", "Mandant", "", 5, tbsButton, nullptr, nullptr},
    {"frm1_symGeraet", "Geräte", "", 3, tbsButton, nullptr, nullptr},
    {"frm1_symSuchen", "Suchen", "Erweiterte Suche", 4, tbsDropDown, "frm1_popSuchen", "frm1_imgSucheErw"},
    {"frm1_symXML", "XML", "XML Export/Import...", 113, tbsDropDown, "frm1_popXML", "frm1_MenuDatei_ExImXML"},
    {"frm1_symSchrank", "Schränke", "Schrank auswählen", 13, tbsButton, nullptr, "frm1_lbl_S2"},
    {"frm1_symSchrankGrp", "Gruppen", "", 14, tbsButton, nullptr, "frm1_MenuSchrank_Gruppe"},
    {"frm1_symSchrankEdit", "Editor", "", 12, tbsButton, nullptr, "frm1_MenuSchrank_Editor"},
    {"frm1_symNetz", "Netze", "Leitungen und Netze zwischen den Schränken", 11, tbsButton, nullptr, nullptr},
    {"frm1_symKonfig", "Optionen", "Eigenschaften", 7, tbsButton, nullptr, "frm1_MenuKonfig_OptAllgemein"},
    {"frm1_symSchloss", "Zugriff", "Benutzerwechsel/Schutz", 6, tbsCheck, nullptr, nullptr},
    {"frm1_symHilfe", "Hilfe", "Online Hilfe", 9, tbsButton, nullptr, nullptr},
    {"frm1_symDebug", "Debug", "", 10, tbsCheck, nullptr, nullptr},
};

// clang-format off
const std::pair<const char*, TColor> kKnopfFarben[] = {
    {"symMand", farbe::kBlassgelb}, {"symGera", farbe::kBlassgruen}, {"symNeu", farbe::kBlassgruen},
    {"symSuch", farbe::kBlassgruen}, {"symSchr", farbe::kHellblau}, {"symNetz", farbe::kRosa},
    {"symTemp", farbe::kBlassgruen}, {"symKonf", farbe::kBlassblau}, {"symSchl", farbe::kSandgrau},
    {"symHilf", farbe::kVanille},
};
// clang-format on

// What the export exports on each page: tab, page, kind of source, title and the source control.
struct Ziel {
  int Tab, Seite, Art;
  const char* Titel;
  const char* Control;  // Art -1: the control's click (the picture pages)
};
const Ziel kZiele[] = {
    {1, 0, 1, "Mandanten Liste", "frm1_grdM1_MListe"},
    {1, 1, 2, "Mandanten Eingabe", "frm1_grdM2_Eingabe"},
    {2, 0, 1, "Geräteliste", "frm1_grd1_GListe"},
    {2, 1, -1, nullptr, "frm1_img2_ExtPrg"},
    {2, 2, -1, nullptr, "frm1_img9_ExtPrg"},
    {2, 3, 1, "Geräte Schrank", "frm1_grd3_Geraet"},
    {2, 4, 1, "Geräte Aufträge", "frm1_grd4_Auftrag"},
    {2, 5, 3, "Geräte Bemerkung", "frm1_mem5_Bemerkung"},
    {2, 6, 0, "Geräte Zuständig", "frm1_rtf6_Zustaendig"},
    {2, 7, 1, "Geräte Zubehör", "frm1_grd7_Zubehoer"},
    {2, 8, 3, "Geräte Historie", "frm1_mem8_Historie"},
    {3, 1, 2, "Schrank Daten", "frm1_grdS2_Schrank"},
    {3, 2, -1, nullptr, "frm1_imgS3_ExtPrg"},
    {3, 3, -1, nullptr, "frm1_imgS4_ExtPrg"},
    {3, 4, -1, nullptr, "frm1_imgS6_ExtPrg"},
    {3, 5, 1, "Schrankliste", "frm1_grdS5_SchrankListe"},
};

// The names this file reaches by string, for the by-name check (docs/byname.md). The buttons are
// its own, made here unless a part of the window made them before.
// clang-format off
const ByNameTable kByName("werkzeugleiste.cpp",
                          {
                          },
                          [](ByNameTable& t) {
                            for (const Werkzeugknopf& k : kKnoepfe) {
                              t.Add<TToolButton>("Form1", k.Name);
                              if (k.Menue) t.Add<TPopupMenu>("Form1", k.Menue);
                              if (k.Befehl) t.Add<TComponent>("Form1", k.Befehl);
                            }
                            for (const Ziel& z : kZiele) t.Add<TComponent>("Form1", z.Control);
                          });
// clang-format on

}  // namespace

MenueFarben SymbolFamilie(const String& Name) {
  for (auto [text, farbe] : kKnopfFarben)
    if (Name.find(text) != String::npos) return {farbe, clBlack, true};
  return {clNone, clBlack, false};
}

void SymbolleisteErzeugen(TForm1& f) {
  TToolBar* bar = f.frm1_ToolBar1;
  bar->ButtonHeight = 43;
  bar->ButtonWidth = 60;
  // The painter below draws every caption itself. The bar does not widen its buttons to the widest
  // caption: the face standing in for "MS Sans Serif" is wider than the original, whose captions
  // all fit into 60 pixels, and wider buttons push the last ones under the help links.
  bar->ShowCaptions = false;
  bar->ShowHint = true;
  bar->Wrapable = false;
  bar->Images = f.frm1_imgSymbole;
  bar->Font->Name = "MS Sans Serif";
  bar->Font->Size = 8;
  bar->OnCustomDraw = [&f](TToolBar* s, const TRect& r, bool& d) { f.frm1_ToolBar1CustomDraw(s, r, d); };
  bar->OnCustomDrawButton = [&f](TToolBar* s, TToolButton* b, TCustomDrawState st, bool& d) {
    f.frm1_ToolBar2CustomDrawButton(s, b, st, d);
  };
  for (const Werkzeugknopf& k : kKnoepfe) {
    TToolButton* b = dynamic_cast<TToolButton*>(f.FindComponent(k.Name));
    if (!b) {
      b = new TToolButton(&f);
      b->Name = k.Name;
    }
    // Placed again in the table's order (a button created before would stand first).
    b->Parent = nullptr;
    b->Parent = bar;
    b->Caption = k.Caption;
    b->Hint = k.Hint;
    b->ImageIndex = k.Symbol;
    b->Style = k.Stil;
    if (k.Menue) b->DropdownMenu = Element<TPopupMenu>(&f, k.Menue);
    if (k.Befehl) {
      const char* ziel = k.Befehl;
      b->OnClick = [&f, ziel](TObject*) { BefehlAusfuehren(f, ziel); };
    }
  }
  auto knopf = [&f](const char* name) { return Element<TToolButton>(&f, name); };
  knopf("frm1_symExport")->Tag = 1;
  knopf("frm1_symStart")->OnClick = [&f](TObject* s) { f.frm1_symStartClick(s); };
  knopf("frm1_symBeobachter")->OnClick = [&f](TObject* s) { f.frm1_symBeobachterClick(s); };
  knopf("frm1_symExport")->OnClick = [&f](TObject* s) { f.frm1_symExportClick(s); };
  knopf("frm1_symSchloss")->OnClick = [&f](TObject* s) { f.frm1_MenuZusatz_SchutzClick(s); };
  knopf("frm1_symDebug")->OnClick = [&f](TObject* s) { f.frm1_MenuZusatz_DebugClick(s); };
  knopf("frm1_symDebug")->Visible = f.oDebug;
  // The tab buttons: the tab's list page, or a note that it is shown already.
  auto reiter = [&f](int tab, TPageControl* seiten, const char* meldung) {
    return [&f, tab, seiten, meldung](TObject*) {
      if (f.frm1_tabAuswahl->ActivePageIndex != tab || seiten->ActivePageIndex != 0) {
        f.frm1_tabAuswahl->ActivePageIndex = tab;
        seiten->ActivePageIndex = 0;
      } else {
        Application->MessageBox(meldung, "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
      }
    };
  };
  knopf("frm1_symMandant")->OnClick = reiter(1, f.frm1_tabM_Mandant, "Sie sind bereits auf dem Reiter 'Mandanten'.");
  knopf("frm1_symGeraet")->OnClick = reiter(2, f.frm1_tabG_Geraete, "Sie sind bereits auf dem Reiter 'Geräte'.");
  knopf("frm1_symHilfe")->OnClick = [](TObject*) { HilfeFunktion(2, 2, "", ""); };
  // The line editor in display mode; it asks for the rack editor with the button's Tag 99.
  knopf("frm1_symNetz")->OnClick = [&f](TObject*) {
    RunGuarded("TForm1::frm1_symNetzClick()", [&] {
      if (!Oeffner().Leitungseditor) return;
      Oeffner().Leitungseditor(1, "", "", -1, 0, nullptr);
      TToolButton* netz = Element<TToolButton>(&f, "frm1_symNetz");
      const int tag = netz->Tag;
      netz->Tag = 0;
      if (tag == 99) {
        f.frm1_tmrPrgStart->Tag = kStartSchrankEditor;
        f.frm1_tmrPrgStart->Enabled = true;
      }
    });
  };
  bar->ArrangeButtons();
}

void TForm1::frm1_ToolBar1CustomDraw(TToolBar* Sender, const TRect& ARect, bool& DefaultDraw) {
  Sender->Canvas->Brush->Style = bsSolid;
  Sender->Canvas->Brush->Color = static_cast<TColor>(iHGFarbe);
  Sender->Canvas->FillRect(ARect);
  DefaultDraw = true;
}

void TForm1::frm1_ToolBar2CustomDrawButton(TToolBar* Sender, TToolButton* Button, TCustomDrawState State,
                                           bool& DefaultDraw) {
  DefaultDraw = false;
  RunGuarded("TForm1::frm1_ToolBar2CustomDrawButton()", [&] {
    const MenueFarben familie = SymbolFamilie(Button->Name);
    const TColor fenster = static_cast<TColor>(iHGFarbe);
    const TColor grund = oMenueFormCol && familie.Gefunden ? familie.Hintergrund : fenster;
    kit::Werkzeugknopf(Sender->Canvas, Button, State, grund, !Enabled,
                       {.Symbole = frm1_imgSymbole, .Pfeil = 28, .Ersatzschrift = true});
  });
}

void TForm1::frm1_symExportClick(TObject*) {
  RunGuarded("TForm1::frm1_symExportClick()", [&] {
    auto* knopf = Element<TToolButton>(this, "frm1_symExport");
    const int modus = knopf ? knopf->Tag : 1;
    if (knopf) knopf->Tag = 1;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    const int tab = frm1_tabAuswahl->ActivePageIndex;
    int seite = -1;
    if (tab == 1) seite = frm1_tabM_Mandant->ActivePageIndex;
    if (tab == 2) seite = frm1_tabG_Geraete->ActivePageIndex;
    if (tab == 3) seite = frm1_tabS_Schrank->ActivePageIndex;
    const bool meldung = tab == 0 || (tab == 3 && seite == 0);
    for (const Ziel& z : kZiele) {
      if (z.Tab != tab || z.Seite != seite) continue;
      if (z.Art < 0)
        BefehlAusfuehren(*this, z.Control);
      else if (TComponent* quelle = Element<TComponent>(this, z.Control))
        Exportieren(z.Art, modus, 0, z.Titel, "", quelle);
    }
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    if (meldung) ShowMessage("Im aktuellen Reiter ist ein Export nicht möglich.");
  });
}
