// The device tab's controls of the object list, the record display and the lock display, and the
// device list's selection handler.
#include "app/objects/devicetab.h"

#include "app/foundation/pipe.h"
#include "app/foundation/byname.h"
#include "app/foundation/neu.h"
#include "app/objects/programstate.h"
#include "app/objects/records.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

// A control created at run time under its name on the form's control named `parent`.
template <class T>
T* Neu(TForm* form, const char* parent, const char* name, int l, int t, int w, int h) {
  return bau::Neu<T>(form, Element<TWinControl>(form, parent), name, l, t, w, h);
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("devicetab.cpp", {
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

void GeraeteReiter::GeraeteReiterErzeugen(TForm* form) {
  // List page.
  frm1_lblTab1_1 = Neu<TLabel>(form, "frm1_tabG_Liste", "frm1_lblTab1_1", 262, 8, 120, 13);
  frm1_lblTab1_1->Caption = "Geräte (0):";
  frm1_lblTab1_Hinweis = Neu<TLabel>(form, "frm1_tabG_Liste", "frm1_lblTab1_Hinweis", 390, 8, 220, 13);
  frm1_lblTab1_Hinweis->Caption = "Bitte warten!  Liste wird geladen...";
  frm1_lblTab1_Hinweis->Font->Color = clRed;
  frm1_lblTab1_Hinweis->Visible = false;
  frm1_lbl_Tab1 = Neu<TLabel>(form, "frm1_tabG_Liste", "frm1_lbl_Tab1", 0, 0, 85, 3);
  frm1_lbl_Tab1->Visible = false;
  frm1_img1_Markierten = Neu<TImage>(form, "frm1_tabG_Liste", "frm1_img1_Markierten", 620, 6, 16, 16);
  frm1_img1_Markierten->Hint = "Markierten Datensatz anzeigen";
  frm1_img1_ListeEnde = Neu<TImage>(form, "frm1_tabG_Liste", "frm1_img1_ListeEnde", 640, 6, 16, 16);
  frm1_img1_AusListe = Neu<TImage>(form, "frm1_tabG_Liste", "frm1_img1_AusListe", 660, 6, 16, 16);
  frm1_btn1_Aktuell = Neu<TButton>(form, "frm1_tabG_Liste", "frm1_btn1_Aktuell", 690, 3, 75, 23);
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
  frm1_lblGeraet = Neu<TLabel>(form, "frm1_panG_Left", "frm1_lblGeraet", 8, 40, 230, 16);
  frm1_lblGeraet->Font->Style = TFontStyles() << fsBold;
  // The start page's device tile names the shown record on its last line, as the tenant tile does.
  frm1_txt_Geraet = Element<TWinControl>(form, "frm1_panGeraete")
                        ? Neu<TLabel>(form, "frm1_panGeraete", "frm1_txt_Geraet", 10, 446, 152, 14)
                        : Neu<TLabel>(form, "frm1_panG_Left", "frm1_txt_Geraet", 8, 58, 230, 13);
  frm1_pan1_Schloss = Neu<TPanel>(form, "frm1_panG_Left", "frm1_pan1_Schloss", 244, 36, 28, 28);
  frm1_img1_Schloss = Neu<TImage>(form, "frm1_pan1_Schloss", "frm1_img1_Schloss", 6, 6, 16, 16);
  frm1_lbl1_SchutzInfo = Neu<TLabel>(form, "frm1_panG_Left", "frm1_lbl1_SchutzInfo", 8, 76, 300, 13);
  frm1_grdGeraet = Neu<TStringGrid>(form, "frm1_panG_Left", "frm1_grdGeraet", 8, 96, 300, 560);
  frm1_grdGeraet->ColCount = 2;
  frm1_grdGeraet->RowCount = 55;
  frm1_grdGeraet->FixedCols = 1;
  frm1_grdGeraet->FixedRows = 0;
  frm1_grdGeraet->FixedColor = TColor(0x00EEFFEE);
  frm1_edUndo = Neu<TEdit>(form, "frm1_panG_Left", "frm1_edUndo", 8, 660, 300, 21);
  frm1_edUndo->Visible = false;

  // Detail pages.
  auto unterliste = [&](const char* seite, const char* name) {
    TStringGrid* g = Neu<TStringGrid>(form, seite, name, 4, 32, 850, 500);
    g->RowCount = 11;
    g->ColCount = 20;
    return g;
  };
  frm1_grd4_Auftrag = unterliste("frm1_tabG_Auftraege", "frm1_grd4_Auftrag");
  frm1_lblTab4_1 = Neu<TLabel>(form, "frm1_tabG_Auftraege", "frm1_lblTab4_1", 8, 8, 200, 13);
  frm1_grd7_Zubehoer = unterliste("frm1_tabG_Zubehoer", "frm1_grd7_Zubehoer");
  frm1_lblTab7_1 = Neu<TLabel>(form, "frm1_tabG_Zubehoer", "frm1_lblTab7_1", 8, 8, 200, 13);
  frm1_panGeraLinks = Neu<TPanel>(form, "frm1_tabG_Zubehoer", "frm1_panGeraLinks", 220, 2, 200, 26);
  frm1_panGeraLinks->Visible = false;
  frm1_mem5_Bemerkung = Neu<TMemo>(form, "frm1_tabG_Bemerkung", "frm1_mem5_Bemerkung", 4, 32, 850, 500);
  frm1_rtf6_Zustaendig = Neu<TRichEdit>(form, "frm1_tabG_Zustaendig", "frm1_rtf6_Zustaendig", 4, 32, 850, 500);
  frm1_lbl6_Inhalt = Neu<TLabel>(form, "frm1_tabG_Zustaendig", "frm1_lbl6_Inhalt", 8, 8, 400, 13);
  frm1_mem8_Historie = Neu<TMemo>(form, "frm1_tabG_Historie", "frm1_mem8_Historie", 4, 32, 850, 500);
  frm1_lblTab8_1 = Neu<TLabel>(form, "frm1_tabG_Historie", "frm1_lblTab8_1", 8, 8, 88, 13);
  frm1_cb3_Schrank = Neu<TComboBox>(form, "frm1_panG_Liste", "frm1_cb3_Schrank", 4, 4, 170, 21);
  frm1_lblTab3_1 = Neu<TLabel>(form, "frm1_panG_Liste", "frm1_lblTab3_1", 4, 30, 170, 13);
  frm1_img3_Geraet = Neu<TImage>(form, "frm1_panG_Liste", "frm1_img3_Geraet", 4, 48, 16, 16);
  frm1_img3_Geraet->Visible = false;
  // Page markers: a thin bar under each page's tab, shown when the page has content.
  const char* marker[] = {"frm1_lbl_Tab3", "frm1_lbl_Tab4", "frm1_lbl_Tab7", "frm1_lbl_Tab8"};
  TLabel** ziel[] = {&frm1_lbl_Tab3, &frm1_lbl_Tab4, &frm1_lbl_Tab7, &frm1_lbl_Tab8};
  for (int i = 0; i < 4; ++i) {
    *ziel[i] = Neu<TLabel>(form, "frm1_panG_Right", marker[i], 8 + 85 * (i + 3), 56, 80, 3);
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
