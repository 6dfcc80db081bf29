// The device tab's record display and list tools created on the main window's pages (the controls
// the object functions fill, GeraeteAnzeige), the device list's selection handler, and the list
// load that shows what the object list loaded.
#include "app/foundation/byname.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/geraetereiter.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/datensaetze.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// A control created at run time under its name on the form's control named `parent`.
template <class T>
T* Anlegen(TForm* form, const char* parent, const char* name, int l, int t, int w, int h) {
  return bau::Neu<T>(form, Element<TWinControl>(form, parent), name, l, t, w, h);
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/anzeige.cpp", {
    Named<TMenuItem>("Form1", "frm1_MenuBearbeitenG_Aktualisieren"),
    Named<TStringGrid>("Form1", "frm1_grd1_GListe"),
    Named<TWinControl>("Form1", "frm1_pan1_Schloss"),
    Named<TWinControl>("Form1", "frm1_panG_Left"),
    Named<TWinControl>("Form1", "frm1_panG_Liste"),
    Named<TWinControl>("Form1", "frm1_panG_Right"),
    Named<TWinControl>("Form1", "frm1_tabG_Auftraege"),
    Named<TWinControl>("Form1", "frm1_tabG_Bemerkung"),
    Named<TWinControl>("Form1", "frm1_tabG_Historie"),
    Named<TWinControl>("Form1", "frm1_tabG_Liste"),
    Named<TWinControl>("Form1", "frm1_tabG_Zubehoer"),
    Named<TWinControl>("Form1", "frm1_tabG_Zustaendig"),
});
// clang-format on

}  // namespace

void GeraeteReiter::AnzeigeErzeugen() {
  TForm* form = &f_;
  // List page.
  frm1_lblTab1_1 = Anlegen<TLabel>(form, "frm1_tabG_Liste", "frm1_lblTab1_1", 262, 8, 120, 13);
  frm1_lblTab1_1->Caption = "Geräte (0):";
  frm1_lblTab1_Hinweis = Anlegen<TLabel>(form, "frm1_tabG_Liste", "frm1_lblTab1_Hinweis", 390, 8, 220, 13);
  frm1_lblTab1_Hinweis->Caption = "Bitte warten!  Liste wird geladen...";
  frm1_lblTab1_Hinweis->Font->Color = clRed;
  frm1_lblTab1_Hinweis->Visible = false;
  frm1_lbl_Tab1 = Anlegen<TLabel>(form, "frm1_tabG_Liste", "frm1_lbl_Tab1", 0, 0, 85, 3);
  frm1_lbl_Tab1->Visible = false;
  frm1_img1_Markierten = Anlegen<TImage>(form, "frm1_tabG_Liste", "frm1_img1_Markierten", 620, 6, 16, 16);
  frm1_img1_Markierten->Hint = "Markierten Datensatz anzeigen";
  frm1_img1_ListeEnde = Anlegen<TImage>(form, "frm1_tabG_Liste", "frm1_img1_ListeEnde", 640, 6, 16, 16);
  frm1_img1_AusListe = Anlegen<TImage>(form, "frm1_tabG_Liste", "frm1_img1_AusListe", 660, 6, 16, 16);
  frm1_btn1_Aktuell = Anlegen<TButton>(form, "frm1_tabG_Liste", "frm1_btn1_Aktuell", 690, 3, 75, 23);
  frm1_btn1_Aktuell->Caption = "Aktualisieren";
  // The submenu "A&ktualisieren" of "&Bearbeiten" (the menu bar puts it in its place): the list
  // load disables it while it runs.
  frm1_MenuBearbeitenG_Aktualisieren = Element<TMenuItem>(form, "frm1_MenuBearbeitenG_Aktualisieren");
  if (!frm1_MenuBearbeitenG_Aktualisieren) {
    frm1_MenuBearbeitenG_Aktualisieren = new TMenuItem(form);
    frm1_MenuBearbeitenG_Aktualisieren->Name = "frm1_MenuBearbeitenG_Aktualisieren";
    frm1_MenuBearbeitenG_Aktualisieren->Caption = "A&ktualisieren";
  }
  frm1_tmr1_GeraWechsel = new TTimer(form);
  frm1_tmr1_GeraWechsel->Name = "frm1_tmr1_GeraWechsel";
  frm1_tmr1_GeraWechsel->Enabled = false;
  frm1_tmr1_GeraWechsel->Interval = 200;
  frm1_tmr1_GeraWechsel->OnTimer = [this](TObject* s) { frm1_tmr1_GeraWechselTimer(s); };
  if (auto* liste = Element<TStringGrid>(form, "frm1_grd1_GListe"))
    liste->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm1_grd1_GListeSelectCell(s, c, r, ok); };

  // The shown record and its lock, left of the pages.
  frm1_lblGeraet = Anlegen<TLabel>(form, "frm1_panG_Left", "frm1_lblGeraet", 8, 40, 230, 16);
  frm1_lblGeraet->Font->Style = TFontStyles() << fsBold;
  // The start page's device tile names the shown record on its last line, as the tenant tile does.
  frm1_txt_Geraet = Element<TWinControl>(form, "frm1_panGeraete")
                        ? Anlegen<TLabel>(form, "frm1_panGeraete", "frm1_txt_Geraet", 10, 446, 152, 14)
                        : Anlegen<TLabel>(form, "frm1_panG_Left", "frm1_txt_Geraet", 8, 58, 230, 13);
  frm1_pan1_Schloss = Anlegen<TPanel>(form, "frm1_panG_Left", "frm1_pan1_Schloss", 244, 36, 28, 28);
  frm1_img1_Schloss = Anlegen<TImage>(form, "frm1_pan1_Schloss", "frm1_img1_Schloss", 6, 6, 16, 16);
  frm1_lbl1_SchutzInfo = Anlegen<TLabel>(form, "frm1_panG_Left", "frm1_lbl1_SchutzInfo", 8, 76, 300, 13);
  frm1_grdGeraet = Anlegen<TStringGrid>(form, "frm1_panG_Left", "frm1_grdGeraet", 8, 96, 300, 560);
  frm1_grdGeraet->ColCount = 2;
  frm1_grdGeraet->RowCount = 55;
  frm1_grdGeraet->FixedCols = 1;
  frm1_grdGeraet->FixedRows = 0;
  frm1_grdGeraet->FixedColor = TColor(0x00EEFFEE);
  frm1_edUndo = Anlegen<TEdit>(form, "frm1_panG_Left", "frm1_edUndo", 8, 660, 300, 21);
  frm1_edUndo->Visible = false;

  // Detail pages.
  auto unterliste = [&](const char* seite, const char* name) {
    TStringGrid* g = Anlegen<TStringGrid>(form, seite, name, 4, 32, 850, 500);
    g->RowCount = 11;
    g->ColCount = 20;
    return g;
  };
  frm1_grd4_Auftrag = unterliste("frm1_tabG_Auftraege", "frm1_grd4_Auftrag");
  frm1_lblTab4_1 = Anlegen<TLabel>(form, "frm1_tabG_Auftraege", "frm1_lblTab4_1", 8, 8, 200, 13);
  frm1_grd7_Zubehoer = unterliste("frm1_tabG_Zubehoer", "frm1_grd7_Zubehoer");
  frm1_lblTab7_1 = Anlegen<TLabel>(form, "frm1_tabG_Zubehoer", "frm1_lblTab7_1", 8, 8, 200, 13);
  frm1_panGeraLinks = Anlegen<TPanel>(form, "frm1_tabG_Zubehoer", "frm1_panGeraLinks", 220, 2, 200, 26);
  frm1_panGeraLinks->Visible = false;
  frm1_mem5_Bemerkung = Anlegen<TMemo>(form, "frm1_tabG_Bemerkung", "frm1_mem5_Bemerkung", 4, 32, 850, 500);
  frm1_rtf6_Zustaendig = Anlegen<TRichEdit>(form, "frm1_tabG_Zustaendig", "frm1_rtf6_Zustaendig", 4, 32, 850, 500);
  frm1_lbl6_Inhalt = Anlegen<TLabel>(form, "frm1_tabG_Zustaendig", "frm1_lbl6_Inhalt", 8, 8, 400, 13);
  frm1_mem8_Historie = Anlegen<TMemo>(form, "frm1_tabG_Historie", "frm1_mem8_Historie", 4, 32, 850, 500);
  frm1_lblTab8_1 = Anlegen<TLabel>(form, "frm1_tabG_Historie", "frm1_lblTab8_1", 8, 8, 88, 13);
  frm1_cb3_Schrank = Anlegen<TComboBox>(form, "frm1_panG_Liste", "frm1_cb3_Schrank", 4, 4, 170, 21);
  frm1_lblTab3_1 = Anlegen<TLabel>(form, "frm1_panG_Liste", "frm1_lblTab3_1", 4, 30, 170, 13);
  frm1_img3_Geraet = Anlegen<TImage>(form, "frm1_panG_Liste", "frm1_img3_Geraet", 4, 48, 16, 16);
  frm1_img3_Geraet->Visible = false;
  // Page markers: a thin bar under each page's tab, shown when the page has content.
  const char* marker[] = {"frm1_lbl_Tab3", "frm1_lbl_Tab4", "frm1_lbl_Tab7", "frm1_lbl_Tab8"};
  TLabel** ziel[] = {&frm1_lbl_Tab3, &frm1_lbl_Tab4, &frm1_lbl_Tab7, &frm1_lbl_Tab8};
  for (int i = 0; i < 4; ++i) {
    *ziel[i] = Anlegen<TLabel>(form, "frm1_panG_Right", marker[i], 8 + 85 * (i + 3), 56, 80, 3);
    (*ziel[i])->Color = clRed;
    (*ziel[i])->Visible = false;
  }
}

void GeraeteReiter::frm1_grd1_GListeSelectCell(TObject* Sender, int, int ARow, bool& CanSelect) {
  auto* liste = dynamic_cast<TStringGrid*>(Sender);
  if (!liste || ARow == -1) return;
  iGListeZeile = ARow;
  CanSelect = true;
  const String name = DateiPipe(1, 1, liste->Cells[0][ARow], "!!");
  if (name != frm1_lblGeraet->Caption()) {
    frm1_lblGeraet->Caption = name;
    // A running timer keeps its course: quick selections settle once per period.
    frm1_tmr1_GeraWechsel->Enabled = true;
  }
}

void GeraeteReiter::frm1_tmr1_GeraWechselTimer(TObject*) {
  frm1_tmr1_GeraWechsel->Enabled = false;
  // The device label's right button settles the selection: it ends an edit and shows the device.
  if (frm1_lblGeraet->OnMouseDown)
    frm1_lblGeraet->OnMouseDown(frm1_lblGeraet, mbRight, TShiftState(), 0, 0);
  else
    DatenAktuell(1, 0, "", "");
}

int GeraeteReiter::ListeLaden(int Modus, int LeftCol, int SortDir, const String& Spalte) {
  TForm1& f = f_;
  auto werkzeuge = [this](bool an) {
    frm1_img1_Markierten->Enabled = an;
    frm1_img1_ListeEnde->Enabled = an;
    frm1_img1_AusListe->Enabled = an;
  };
  werkzeuge(false);
  frm1_btn1_Aktuell->Enabled = false;
  frm1_MenuBearbeitenG_Aktualisieren->Enabled = false;
  if (Modus < 2) {
    f.frm1_cb1_Filter->Text = "";
    frm1_tmr1_GeraWechsel->Enabled = false;
  }
  const bool laden = Modus == 0 || Modus == 100;
  if (laden) {
    frm1_lbl_Tab1->Visible = false;
    frm1_lblTab1_Hinweis->Visible = true;
    frm1_lblTab1_1->Tag = 1;  // the placeholder row while the list loads
  }
  const Listenladung geladen = Aktualisieren(Modus, LeftCol, SortDir, Spalte, f.frm1_grd1_GListe);
  if (!geladen.Ergebnis) return 0;  // the box was shown; the list keeps its state of the load
  if (laden) {
    const int n = geladen.Anzahl;
    frm1_lblTab1_1->Caption = f.zObjektMehrzahl + " (" + IntToStr(n) + "):";
    frm1_lblTab1_1->Tag = n;
    frm1_lblTab1_Hinweis->Visible = false;
    frm1_lbl_Tab1->Visible = n > 0;
    werkzeuge(n > 0);
    f.frm1_stbStatus->Panels->Items[2]->Text = f.zObjektMehrzahl + ": " + IntToStr(n);
    f.frm1_stbStatus->Panels->Items[6]->Text = " Aktualisierung = " + ZeitStempel(12, "");
    f.frm1_stbStatus->Repaint();
  }
  frm1_btn1_Aktuell->Enabled = true;
  frm1_MenuBearbeitenG_Aktualisieren->Enabled = true;
  return 1;
}
