// The small picture buttons of the tab pages: scroll a list to its end, bring the marked row into
// view, show or hide the page's option list, open the column setup of the page's table and open the
// manual at the page's topic.
#include <cstdlib>
#include <vector>

#include "app/foundation/byname.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

struct Knopf {
  const char* Name;
  const char* Blatt;  // the page (or panel) it sits on
  int Left, Symbol;
  const char* Hint;
};

// Creates the picture button `k` on its page unless a part of the window created it already;
// nullptr when neither the button nor its page exists.
TImage* Bild(TForm1& f, const Knopf& k) {
  TWinControl* blatt = *k.Blatt ? Element<TWinControl>(&f, k.Blatt) : nullptr;
  TImage* bild =
      kit::NeuesSymbol(&f, blatt, k.Name, k.Left, 6, k.Symbol, k.Hint, {}, {.Vorhanden = kit::Vorhandenes::Lassen});
  if (!bild) return nullptr;
  // One made first by another part of the window keeps its picture but takes the hint and the hand.
  bild->Hint = k.Hint;
  bild->ShowHint = true;
  bild->Cursor = crHandPoint;
  return bild;
}

// --- List end and show marked ------------------------------------------------------------------------

struct Liste {
  const char* Ende;      // list end button
  const char* Markiert;  // show-marked button
  const char* Grid;
  const char* Blatt;
  const char* Meldung;  // already visible ("" + object type: the device list's own texts)
};

const Liste kListen[] = {
    {"frm1_img1_ListeEnde", "frm1_img1_Markierten", "frm1_grd1_GListe", "frm1_tabG_Liste", nullptr},
    {"frm1_img4_ListeEnde", "frm1_img4_Markierten", "frm1_grd4_Auftrag", "frm1_tabG_Auftraege",
     "Der markierte Auftrag ist bereits sichtbar.\rFunktion daher nicht notwendig."},
    {"frm1_img7_ListeEnde", "frm1_img7_Markierten", "frm1_grd7_Zubehoer", "frm1_tabG_Zubehoer",
     "Das markierte Zubehör ist bereits sichtbar.\rFunktion daher nicht notwendig."},
    {"frm1_imgM3_ListeEnde", "frm1_imgM3_Markierten", "frm1_grdM3_GListe", "frm1_tabM_Geraete", ""},
};

void ListeEnde(TForm1& f, TCustomGrid* g) {
  const int n = g->RowCount;
  if (n <= 1) return;
  const int d = g->DefaultRowHeight;
  const int h = d > 0 ? d : 1;
  const int passt = std::abs((g->Height() - 2 * h) / h);
  const int letzte = n - 1, oben = g->TopRow, sichtbar = g->VisibleRowCount;
  // Only fully visible rows count: the last row is in view from the top row to the last row that
  // is shown completely.
  if (letzte < oben || oben + sichtbar <= letzte) {
    int neu = sichtbar < letzte ? letzte + 1 - passt : letzte;
    if (neu < 0) neu = 0;
    if (f.oDebug)
      ShowMessage("Anzahl Zeilen sichtbar: " + IntToStr(passt) + "\r\rVisibleRow: " + IntToStr(sichtbar) +
                  "\r\rIndex letzte Zeile iAnz: " + IntToStr(neu));
    g->TopRow = neu;
  } else {
    ShowMessage("Der letzte Eintrag ist bereits sichtbar.\rFunktion daher nicht notwendig.");
  }
}

void Markierten(TForm1& f, TCustomGrid* g, const Liste& l, TImage* knopf) {
  const bool geraete = l.Meldung == nullptr;
  bool still = false;
  if (geraete && knopf) {
    still = knopf->Tag == 1;
    knopf->Tag = 0;
  }
  const int zeile = g->Row;
  const int n = g->RowCount;
  if (n <= 1 || zeile == 0) return;
  if (geraete) g->RowHeights[zeile] = g->DefaultRowHeight();
  const int oben = g->TopRow, sichtbar = g->VisibleRowCount;
  if (zeile < oben || zeile > oben + sichtbar) {
    if (geraete) g->LeftCol = 0;
    g->TopRow = zeile;
  } else if (!still) {
    if (geraete)
      Application->MessageBox(
          "Markierte " + f.zObjektEinzahl + " ist bereits sichtbar.\rFunktion daher nicht notwendig.", "Information",
          MB_OK | MB_ICONINFORMATION);
    else if (*l.Meldung)
      ShowMessage(l.Meldung);
    else
      ShowMessage("Das markierte " + f.zObjektEinzahl + " ist bereits sichtbar.\rFunktion daher nicht notwendig.");
  }
}

// --- Option lists ------------------------------------------------------------------------------------

struct Optionen {
  const char* Knopf;
  const char* Blatt;
  const char* Liste;
  const char* Verbergen;  // the list hidden first (nullptr: none)
};

const Optionen kOptionen[] = {
    {"frm1_img1_Optionen", "frm1_tabG_Liste", "frm1_chk1_ListeOpts", "frm1_lb1_GeraAkt"},
    {"frm1_img1_OptFilter", "frm1_tabG_Liste", "frm1_chk1_OptFilter", nullptr},
    {"frm1_imgOptionenS", "frm1_panG_Right", "frm1_chk1_SucheOpts", nullptr},
    {"frm1_imgG_GeraetOpts", "frm1_panG_Left", "frm1_chkG_GeraetOpts", nullptr},
    {"frm1_img3_Optionen", "frm1_tabG_Schrank", "frm1_chk3_SchrankOpts", "frm1_chk3_GeraeteOpts"},
    {"frm1_img3_OptGeraet", "frm1_tabG_Schrank", "frm1_chk3_GeraeteOpts", "frm1_chk3_SchrankOpts"},
    {"frm1_img4_Optionen", "frm1_tabG_Auftraege", "frm1_chk4_ListeOpts", nullptr},
    {"frm1_img7_Optionen", "frm1_tabG_Zubehoer", "frm1_chk7_ListeOpts", nullptr},
    {"frm1_imgM1_Optionen", "frm1_tabM_Liste", "frm1_chkM1_ListeOpts", nullptr},
    {"frm1_imgM3_Optionen", "frm1_tabM_Geraete", "frm1_chkM3_ListeOpts", nullptr},
    {"frm1_imgS1_OptionenL", "frm1_panS_Left", "frm1_chkS1_ListeOpts", nullptr},
    {"frm1_imgS5_OptionenL", "frm1_tabS_Liste", "frm1_chkS5_ListeOpts", nullptr},
    {"frm1_imgS1_Optionen", "frm1_tabS_Ansicht", "frm1_chkS1_SchrankOpts", nullptr},
};

// --- Column setup and help ---------------------------------------------------------------------------

struct Spalten {
  const char* Knopf;
  const char* Blatt;
  int Tabelle;
};
// clang-format off
const Spalten kSpalten[] = {
    {"frm1_img1_TabSort", "frm1_tabG_Liste", 0},     {"frm1_img4_TabSort", "frm1_tabG_Auftraege", 1},
    {"frm1_img7_TabSort", "frm1_tabG_Zubehoer", 2},  {"frm1_imgS5_TabSort", "frm1_tabS_Liste", 3},
    {"frm1_imgM1_TabSort", "frm1_tabM_Liste", 4},
};
// clang-format on

struct Hilfe {
  const char* Knopf;
  const char* Blatt;
  const char* Thema;  // a leading "*" stands for "Reiter " + the object type's plural
  int Left;
};
const Hilfe kHilfe[] = {
    {"frm1_imgHilfe_Start", "", "Reiter", 0},
    {"frm1_imgHilfe_Mandant", "frm1_panMandant", "Reiter Mandanten - Liste", 143},
    {"frm1_imgHilfe_Geraete", "frm1_panGeraete", "* allgemein", 143},
    {"frm1_imgHilfe_Schraenke", "frm1_panSchraenke", "Reiter Schränke allgemein", 143},
    {"frm1_imgHilfe_Netze", "frm1_panNetze", "Reiter Netze allgemein", 143},
    {"frm1_imgHilfe_Konfig", "frm1_panKonfig", "Reiter Konfiguration allgemein", 143},
    {"frm1_imgM1_Hilfe", "frm1_tabM_Liste", "Reiter Mandanten - Liste", 720},
    {"frm1_imgM2_Hilfe", "frm1_tabM_Eingabe", "Reiter Mandanten - Eingabe", 720},
    {"frm1_imgM3_Hilfe", "frm1_tabM_Geraete", "Reiter Mandanten - Bereitgestellte Geräte", 720},
    {"frm1_imgM4_Hilfe", "frm1_tabM_Standort", "Reiter Mandanten - Standortplan", 720},
    {"frm1_imgS1_Hilfe", "frm1_tabS_Ansicht", "Reiter Schränke - Ansicht", 720},
    {"frm1_imgS2_Hilfe", "frm1_tabS_Daten", "Reiter Schränke - Schrankdaten", 720},
    {"frm1_imgS3_Hilfe", "frm1_tabS_Standortplan", "Reiter Schränke - Standortplan", 720},
    {"frm1_imgS4_Hilfe", "frm1_tabS_Etagenplan", "Reiter Schränke - Etagenplan", 720},
    {"frm1_imgS5_Hilfe", "frm1_tabS_Liste", "Reiter Schränke - Schrankliste", 720},
    {"frm1_imgS6_Hilfe", "frm1_tabS_Foto", "Reiter Schränke - Schrankfoto", 720},
    {"frm1_img1_Hilfe", "frm1_tabG_Liste", "* - Liste", 720},
    {"frm1_img2_Hilfe", "frm1_tabG_Plan", "* - Plan", 720},
    {"frm1_img9_Hilfe", "frm1_tabG_Office", "* - Office", 720},
    {"frm1_img3_Hilfe", "frm1_tabG_Schrank", "* - Schrank", 720},
    {"frm1_img4_Hilfe", "frm1_tabG_Auftraege", "* - Aufträge", 720},
    {"frm1_img5_Hilfe", "frm1_tabG_Bemerkung", "* - Bemerkung", 720},
    {"frm1_img6_Hilfe", "frm1_tabG_Zustaendig", "* - Zuständig", 720},
    {"frm1_img7_Hilfe", "frm1_tabG_Zubehoer", "* - Zubehör", 720},
    {"frm1_img8_Hilfe", "frm1_tabG_Historie", "* - Historie", 720},
};

// --- Head rows ---------------------------------------------------------------------------------------

// The head rows of the pages whose own controls leave the common places of the picture buttons no
// room: from x on, the controls one after the other, each keeping its own top (pictures 2 pixels
// apart, a button 4). A reload button is made wide enough for its caption first.
struct Kopfzeile {
  int Left;
  std::vector<const char*> Namen;
};
const Kopfzeile kKopfzeilen[] = {
    // The device list: right of the count, the list's pictures, the reload, the device's own.
    {562,
     {"frm1_img1_Funktionen", "frm1_img1_Markierten", "frm1_img1_ListeEnde", "frm1_img1_AusListe", "frm1_img1_Optionen",
      "frm1_img1_OptFilter", "frm1_img1_TabSort", "frm1_img1_Hilfe", "frm1_btn1_Aktuell", "frm1_img1_GeraAkt",
      "frm1_img1_GeraetInfo", "frm1_img1_GeraetPatch", "frm1_img1_Mandanten", "frm1_img1_MandantenLoe"}},
    // The history: right of the text of the maximum count.
    {540,
     {"frm1_img8_Funktionen", "frm1_img8_Edit", "frm1_img8_KopierenZW", "frm1_img8_Anzeigen", "frm1_img8_Loeschen",
      "frm1_img8_OptSich", "frm1_img8_Hilfe"}},
    // The rack view: right of the zoom pictures (two rows of four beside the panel height).
    {790, {"frm1_imgS1_Funktionen", "frm1_imgS1_Optionen", "frm1_imgS1_Hilfe", "frm1_imgS1_Leitungen"}},
    // The device's rack: over the free head row of the rack panel, right of its zoom pictures.
    {600, {"frm1_img3_Funktionen", "frm1_img3_Optionen", "frm1_img3_OptGeraet", "frm1_img3_Hilfe"}},
    // The remark, the responsibility and the accessories: the page's own pictures, then the common
    // ones.
    {520,
     {"frm1_img5_Links", "frm1_img5_HTML", "frm1_img5_Schrift", "frm1_img5_KopierenZW", "frm1_img5_Anzeigen",
      "frm1_img5_Funktionen", "frm1_img5_Hilfe"}},
    {520,
     {"frm1_img6_FormatF", "frm1_img6_FormatK", "frm1_img6_FormatU", "frm1_img6_FormatNo", "frm1_img6_FormatC",
      "frm1_img6_Kopieren", "frm1_img6_Schere", "frm1_img6_Anzeigen", "frm1_img6_Funktionen", "frm1_img6_Hilfe"}},
    {520,
     {"frm1_img7_Edit", "frm1_img7_Anzeigen", "frm1_img7_Kopieren", "frm1_img7_GeraetLink", "frm1_img7_GeraetListe",
      "frm1_img7_GeraetInfo", "frm1_img7_GeraetShow", "frm1_img7_Funktionen", "frm1_img7_Markierten",
      "frm1_img7_ListeEnde", "frm1_img7_OptSich", "frm1_img7_Optionen", "frm1_img7_TabSort", "frm1_img7_Hilfe"}},
    // The tenant input: right of the delete button.
    {646, {"frm1_imgM2_Funktionen"}},
};

void KopfzeilenAnordnen(TForm1& f) {
  if (auto* aktuell = Element<TControl>(&f, "frm1_btn1_Aktuell")) aktuell->Width = 78;
  for (const Kopfzeile& k : kKopfzeilen) {
    int x = k.Left;
    for (const char* name : k.Namen) {
      auto* c = Element<TControl>(&f, name);
      if (!c) continue;
      const bool knopf = dynamic_cast<TButtonControl*>(c) != nullptr;
      if (knopf) x += 2;
      c->Left = x;
      x += c->Width + (knopf ? 4 : 2);
    }
  }
}

// Labels and panels that run a help button's command as well.
// clang-format off
const std::pair<const char*, const char*> kHilfeAuch[] = {
    {"frm1_lbl_M20", "frm1_imgHilfe_Mandant"},   {"frm1_lbl_G20", "frm1_imgHilfe_Geraete"},
    {"frm1_lbl_S20", "frm1_imgHilfe_Schraenke"}, {"frm1_lbl_N20", "frm1_imgHilfe_Netze"},
    {"frm1_lbl_K20", "frm1_imgHilfe_Konfig"},    {"frm1_lblMandant", "frm1_imgHilfe_Mandant"},
    {"frm1_lblSchrank", "frm1_imgHilfe_Schraenke"},
};
// clang-format on

// The names this file reaches by string, for the by-name check (docs/byname.md): the pages the
// buttons sit on, the lists they work on and the commands they run (the buttons are its own).
const ByNameTable kByName("reiterknoepfe.cpp",
                          {
                              Named<TMenuItem>("Form1", "frm1_MenuKonfig_Tabelle"),
                              Named<TComponent>("Form1", "frm1_MenuKonfig_Tabelle"),
                          },
                          [](ByNameTable& t) {
                            auto blatt = [&t](const char* name) {
                              if (*name) t.Add<TWinControl>("Form1", name);
                            };
                            for (const Liste& l : kListen) {
                              blatt(l.Blatt);
                              t.Add<TCustomGrid>("Form1", l.Grid);
                            }
                            for (const Optionen& o : kOptionen) {
                              blatt(o.Blatt);
                              t.Add<TControl>("Form1", o.Liste);
                              if (o.Verbergen) t.Add<TControl>("Form1", o.Verbergen);
                            }
                            for (const Spalten& s : kSpalten) blatt(s.Blatt);
                            for (const Hilfe& h : kHilfe) blatt(h.Blatt);
                            for (const Kopfzeile& k : kKopfzeilen)
                              for (const char* name : k.Namen) t.Add<TControl>("Form1", name);
                            t.Add<TControl>("Form1", "frm1_btn1_Aktuell");
                            for (auto [name, knopf] : kHilfeAuch) {
                              t.Add<TControl>("Form1", name);
                              t.Add<TComponent>("Form1", knopf);
                            }
                          });

}  // namespace

void ReiterknoepfeErzeugen(TForm1& f) {
  for (const Liste& l : kListen) {
    const Liste* p = &l;
    if (TImage* ende = Bild(f, {l.Ende, l.Blatt, 640, 83, "An das Ende der Liste scrollen"})) {
      const String caption = String("TForm1::") + l.Ende + "Click()";
      ende->OnClick = [&f, p, caption](TObject*) {
        RunGuarded(caption, [&] {
          if (auto* g = Element<TCustomGrid>(&f, p->Grid)) ListeEnde(f, g);
        });
      };
    }
    if (TImage* markiert = Bild(f, {l.Markiert, l.Blatt, 620, 32, "Markierten Datensatz anzeigen"})) {
      const String caption = String("TForm1::") + l.Markiert + "Click()";
      markiert->OnClick = [&f, p, markiert, caption](TObject*) {
        RunGuarded(caption, [&] {
          if (auto* g = Element<TCustomGrid>(&f, p->Grid)) Markierten(f, g, *p, markiert);
        });
      };
    }
  }
  for (const Optionen& o : kOptionen) {
    const Optionen* p = &o;
    if (TImage* b = Bild(f, {o.Knopf, o.Blatt, 680, 7, "Optionen einstellen"})) {
      b->OnClick = [&f, p](TObject*) {
        auto* liste = Element<TControl>(&f, p->Liste);
        if (!liste) return;
        const bool zeigen = !liste->Visible;
        if (p->Verbergen)
          if (auto* andere = Element<TControl>(&f, p->Verbergen)) andere->Visible = false;
        liste->Visible = zeigen;
        if (zeigen) liste->BringToFront();
      };
    }
  }
  for (const Spalten& s : kSpalten) {
    const int tabelle = s.Tabelle;
    if (TImage* b = Bild(f, {s.Knopf, s.Blatt, 700, 7, "Tabellenspalten sortieren"})) {
      b->OnClick = [&f, tabelle](TObject*) {
        if (auto* item = Element<TMenuItem>(&f, "frm1_MenuKonfig_Tabelle")) item->Tag = tabelle;
        BefehlAusfuehren(f, "frm1_MenuKonfig_Tabelle");
      };
    }
  }
  for (const Hilfe& h : kHilfe) {
    const Hilfe* p = &h;
    if (TImage* b = Bild(f, {h.Knopf, h.Blatt, h.Left, 81, "Aktuelle Hilfe"})) {
      b->OnClick = [&f, p](TObject*) {
        String thema = p->Thema;
        if (thema[0] == '*') thema = "Reiter " + f.zObjektMehrzahl + thema.substr(1);
        HilfeFunktion(1, 0, thema, "");
      };
    }
  }
  for (auto [name, knopf] : kHilfeAuch) {
    const char* ziel = knopf;
    if (auto* c = Element<TControl>(&f, name)) c->OnClick = [&f, ziel](TObject*) { BefehlAusfuehren(f, ziel); };
  }
  KopfzeilenAnordnen(f);
}
