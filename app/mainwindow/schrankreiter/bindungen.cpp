// The rack tab's handlers bound to its controls, its zoom images and the rack menu.
#include "app/foundation/kit/kit.h"
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "app/objects/schrankbild.h"
#include "app/objects/schrankzeichnung/schrankzoom.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace racktab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("schrankreiter/bindungen.cpp", {
    Named<TComponent>("Form1", "frm1_imgS2_Funktionen"),
});
// clang-format on

TMenuItem* Eintrag(TForm1* f, TMenuItem* parent, const char* name, const String& caption, TNotifyEvent click,
                   int tag = 0) {
  // An item the form already owns under this name is reused with its caption and place as they
  // are; parent and caption count only when the lookup finds no menu item and a new one is made.
  auto* m = dynamic_cast<TMenuItem*>(f->FindComponent(name));
  if (!m) m = kit::Menueeintrag(f, parent, name, caption);
  // The tag is written on each call, so reusing an item without passing a tag sets it back to 0.
  m->Tag = tag;
  // A null click leaves the handler as it is: a reused item keeps the one it had, and a new one
  // gets none from here.
  if (click) m->OnClick = click;
  return m;
}

}  // namespace

// Builds the rack menu and a popup with the same reports. Run it once per form: the menu items go
// through a lookup and are reused, but the popup and its items are created each time, so a second
// call would add another set under the same names. The top item has to exist before the rest,
// because they hang below it.
void SchrankReiter::ErzeugenMenue(TForm1* f) {
  frm1_MenuSchrank = dynamic_cast<TMenuItem*>(f->FindComponent("frm1_MenuSchrank"));
  if (!frm1_MenuSchrank) {
    frm1_MenuSchrank = new TMenuItem(f);
    // The name is what the lookup above searches for; the form is the owner and frees the item
    // with its other components.
    frm1_MenuSchrank->Name = "frm1_MenuSchrank";
    frm1_MenuSchrank->Caption = "&Schränke";
    f->frm1_Menu1->Items->Add(frm1_MenuSchrank);
  }
  // The main window's menu bar moves these items into its "Panelfunktionen" submenu.
  TMenuItem* panel = frm1_MenuSchrank;
  // clang-format off
  Eintrag(f, panel, "frm1_MenuSchrank_PanGeraete", "&Gerätezuordnung...", Ereignis(this, &SchrankReiter::frm1_MenuSchrank_PanGeraeteClick));
  Eintrag(f, panel, "frm1_MenuSchrank_PanZoom", "&Zoom...", Ereignis(this, &SchrankReiter::frm1_MenuSchrank_PanZoomClick));
  Eintrag(f, panel, "frm1_MenuSchrank_PanLtg", "&Leitungen...", Ereignis(this, &SchrankReiter::frm1_MenuSchrank_PanLtgClick));
  Eintrag(f, panel, "frm1_MenuSchrank_PanSchrank", "&Schrankdaten...", Ereignis(this, &SchrankReiter::frm1_MenuSchrank_PanSchrankClick));
  // clang-format on
  frm1_MenuSchrank_Funktionen =
      Eintrag(f, frm1_MenuSchrank, "frm1_MenuSchrank_Funktionen", "Schrankfunktionen", nullptr);
  frm1_popSchrFunk = new TPopupMenu(f);
  frm1_popSchrFunk->Name = "frm1_popSchrFunk";
  // One row feeds both menus: the same member function is bound to the menu item and to the popup
  // item, so the two cannot drift apart.
  struct B {
    const char* name;
    const char* menu;
    const char* pop;
    void (SchrankReiter::*h)(TObject*);
  };
  // The menu caption carries the & for its access key, the popup caption does not. The numbers in
  // the captions are plain text with gaps and no index: the row with 05 is the third.
  const B berichte[] = {{"frm1_MenuSchrank_FktKurzForm", "01  Schrankdaten &Kurzform...", "01  Schrankdaten Kurzform",
                         &SchrankReiter::frm1_MenuSchrank_FktKurzFormClick},
                        {"frm1_MenuSchrank_FktLangform", "02  Schrankdaten &Langform...", "02  Schrankdaten Langform  ",
                         &SchrankReiter::frm1_MenuSchrank_FktLangformClick},
                        {"frm1_MenuSchrank_FktLeitungen", "05  Schrankleitun&gen...", "05  Schrankleitungen",
                         &SchrankReiter::frm1_MenuSchrank_FktLeitungenClick},
                        {"frm1_MenuSchrank_FktLtgPort", "06  Lei&tungen je Port...", "06  Leitungen je Port",
                         &SchrankReiter::frm1_MenuSchrank_FktLtgPortClick},
                        {"frm1_MenuSchrank_FktGeraete", "07  &Geräte je Port...", "07  Geräte je Port",
                         &SchrankReiter::frm1_MenuSchrank_FktGeraeteClick},
                        {"frm1_MenuSchrank_FktGrunddaten", "10  Schrankgrun&ddaten...", "10  Schrankgrunddaten",
                         &SchrankReiter::frm1_MenuSchrank_FktGrunddatenClick}};
  int i = 0;
  for (const B& b : berichte) {
    Eintrag(f, frm1_MenuSchrank_Funktionen, b.name, b.menu, Ereignis(this, b.h));
    auto* p = new TMenuItem(f);
    // The counter rises before use, so the popup names run from 1 in table order: the row
    // captioned 06 is the fourth and gets frm1_popSchrFunk_4. Inserting a row shifts the names of
    // those after it.
    p->Name = String("frm1_popSchrFunk_") + IntToStr(++i);
    p->Caption = b.pop;
    p->OnClick = Ereignis(this, b.h);
    frm1_popSchrFunk->Items->Add(p);
  }
  // clang-format off
  Eintrag(f, frm1_MenuSchrank, "frm1_MenuSchrank_NeuLaden", "Schrankdaten neu &laden", Ereignis(this, &SchrankReiter::frm1_MenuSchrank_NeuLadenClick));
  Eintrag(f, frm1_MenuSchrank, "frm1_MenuSchrank_Editor", "Schrank&editor...", Ereignis(this, &SchrankReiter::frm1_MenuSchrank_EditorClick));
  Eintrag(f, frm1_MenuSchrank, "frm1_MenuSchrank_Gruppe", "Schrankgr&uppen...", Ereignis(this, &SchrankReiter::frm1_MenuSchrank_GruppeClick));
  Eintrag(f, frm1_MenuSchrank, "frm1_MenuSchrank_AKEditor", "AK-&Komponenten Edi&tor...",
          Ereignis(this, &SchrankReiter::frm1_MenuSchrank_AKEditorClick));
  // clang-format on
  Eintrag(f, frm1_MenuSchrank, "frm1_MenuSchrank_AKAnsicht", "AK-Komponenten Ans&icht...", nullptr);
  Eintrag(f, frm1_MenuSchrank, "frm1_MenuSchrank_AKNeuLaden", "AK-Komponenten neu lade&n", nullptr);
}

// The controls must exist before this runs, because their events are assigned through the pointers
// at once. Handlers that take only the sender go through Ereignis; events with more arguments use
// lambdas that pass them on. Both call back into this object, so it has to live as long as the
// controls can fire.
void SchrankReiter::Binden(TForm1* f) {
  using S = SchrankReiter;
  frm1_btnS1_Aktuell->OnClick = Ereignis(this, &S::frm1_btnS1_AktuellClick);
  // ok is handed on by reference, so the handler's answer on whether the cell may be selected gets
  // back to the grid.
  frm1_grdS_Auswahl->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm1_grdS_AuswahlSelectCell(s, c, r, ok);
  };
  frm1_grdS_Auswahl->OnDblClick = Ereignis(this, &S::frm1_grdS_AuswahlDblClick);
  frm1_grdS_Auswahl->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grdS_AuswahlDrawCell(s, c, r, rc, st);
  };
  frm1_chkS1_ListeOpts->OnClickCheck = Ereignis(this, &S::frm1_chkS1_ListeOptsClickCheck);
  // Selecting the whole text on entry lets the first key typed replace the old filter.
  frm1_edS1_Filter->OnEnter = [this](TObject*) { frm1_edS1_Filter->SelectAll(); };
  frm1_btnS1_Funktion->OnClick = Ereignis(this, &S::frm1_btnS1_FunktionClick);
  frm1_cbS1_Funktion->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm1_cbS1_FunktionDrawItem(c, i, r, st);
  };
  // Both pictures run the handler of the menu entry, so a change there affects all three ways in.
  frm1_imgS_Gruppen->OnClick = Ereignis(this, &S::frm1_MenuSchrank_GruppeClick);
  frm1_imgS1_Gruppe->OnClick = Ereignis(this, &S::frm1_MenuSchrank_GruppeClick);
  // The S1 and S2 pictures share one handler per action, so these handlers must not assume which
  // of the two was clicked.
  frm1_imgS1_Export->OnClick = Ereignis(this, &S::frm1_imgS2_ExportClick);
  frm1_imgS1_HTML->OnClick = Ereignis(this, &S::frm1_imgS2_HTMLClick);
  frm1_imgS2_Export->OnClick = Ereignis(this, &S::frm1_imgS2_ExportClick);
  frm1_imgS2_HTML->OnClick = Ereignis(this, &S::frm1_imgS2_HTMLClick);

  frm1_btnS5_Aktuell->OnClick = Ereignis(this, &S::frm1_btnS5_AktuellClick);
  frm1_grdS5_SchrankListe->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grdS5_SchrankListeDrawCell(s, c, r, rc, st);
  };
  frm1_grdS5_SchrankListe->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_grdS5_SchrankListeMouseUp(s, b, sh, x, y);
  };
  frm1_grdS5_SchrankListe->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm1_grdS5_SchrankListeSelectCell(s, c, r, ok);
  };
  frm1_grdS5_SchrankListe->OnDblClick = Ereignis(this, &S::frm1_imgS5_EditorClick);
  frm1_chkS5_ListeOpts->OnClickCheck = Ereignis(this, &S::frm1_chkS5_ListeOptsClickCheck);

  frm1_btnS1_PortDaten->OnClick = Ereignis(this, &S::frm1_btnS1_PortDatenClick);
  frm1_btnS1_SchrVorsch->OnClick = Ereignis(this, &S::frm1_btnS1_SchrVorschClick);
  frm1_btnS_SchrDaten->OnClick = Ereignis(this, &S::frm1_btnS_SchrDatenClick);
  // frm1_btnS1_SchrVorschClick also calls this handler directly after drawing, so it has to work
  // without a slider movement.
  frm1_trbS1_SchrHoehe->OnChange = Ereignis(this, &S::frm1_trbS1_SchrHoeheChange);
  frm1_grdS1_Schrank->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_grdS1_SchrankMouseDown(s, b, sh, x, y);
  };
  frm1_grdS1_Schrank->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
    frm1_grdS1_SchrankMouseMove(s, sh, x, y);
  };
  frm1_grdS1_Schrank->OnMouseLeave = Ereignis(this, &S::frm1_grdS1_SchrankMouseLeave);
  // Grid and info text share one leave handler. It hides the panel only when the pointer is over
  // neither the grid nor the panel, so moving from the grid onto the text keeps the panel open.
  frm1_rtfS1_SchrInfo->OnMouseLeave = Ereignis(this, &S::frm1_grdS1_SchrankMouseLeave);
  frm1_grdS1_Schrank->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grdS1_SchrankDrawCell(s, c, r, rc, st);
  };
  frm1_grdS1_Schrank->OnDblClick = Ereignis(this, &S::frm1_MenuSchrank_EditorClick);
  frm1_chkS1_SchrankOpts->OnClickCheck = Ereignis(this, &S::frm1_chkS1_SchrankOptsClickCheck);
  frm1_imgS1_Leitungen->OnClick = Ereignis(this, &S::frm1_imgS1_LeitungenClick);
  frm1_imgS1_Editor->OnClick = Ereignis(this, &S::frm1_MenuSchrank_EditorClick);
  frm1_grdS2_Schrank->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grdS2_SchrankDrawCell(s, c, r, rc, st);
  };
  frm1_grdS2_Schrank->OnDblClick = Ereignis(this, &S::frm1_grdS2_SchrankDblClick);
  // The picture's command is started by its name as a string. The compiler cannot check that name,
  // so renaming the component means changing it here and in kByName.
  frm1_grdS2_Schrank->OnMouseUp = [](TObject*, TMouseButton b, TShiftState, int, int) {
    if (b == mbRight) BefehlAusfuehren(racktab::F(), "frm1_imgS2_Funktionen");
  };
  frm1_rtfS1_SchrInfo->OnDblClick = Ereignis(this, &S::frm1_rtfS1_SchrInfoDblClick);
  frm1_rtfS1_SchrInfo->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_rtfS1_SchrInfoMouseDown(s, b, sh, x, y);
  };
  frm1_lblS_AKs->OnDblClick = Ereignis(this, &S::frm1_lblS_AKsDblClick);

  // Zoom and picture export of the rack view.
  TImage* const knoepfe[8] = {frm1_imgS1_ZoomK, frm1_imgS1_ZoomB,  frm1_imgS1_ZoomH,   frm1_imgS1_ZoomP,
                              frm1_imgS1_ZoomM, frm1_imgS1_ExtPrg, frm1_imgS1_ExtSave, frm1_imgS1_ExtOpen};
  // Panel height and rack name are passed as functions and not as values, so they are read when
  // the zoom asks for them and follow the slider and the rack shown. The buttons are told apart by
  // their place in the array, so their order must stay.
  RackZoomBinden(
      knoepfe, frm1_grdS1_Schrank, 130, 335, [] { return Form1->iPanelHoehe; },
      [this] { return String(frm1_lblSchrank->Caption()); });
  (void)f;
}
