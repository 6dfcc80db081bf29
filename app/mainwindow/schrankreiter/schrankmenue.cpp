// The rack menu "&Schränke": panel functions of the device tab's rack view, the rack reports of
// the rack in the active window, reloading the racks, the rack editor, the rack groups and the
// active-component editor. The dialogs are reached by name and passed over while missing.
#include "app/foundation/oeffner.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "app/objects/schrankbild.h"
#include "app/objects/schrankzeichnung/schrankzoom.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

using namespace racktab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("schrankreiter/schrankmenue.cpp", {
    Named<TComponent>("Form1", "frm1_img3_PanFunkt"),
    Named<TStringGrid>("Form1", "frm1_grd3_Schrank"),
    Named<TCustomForm>("Form27"),
    Named<TControl>("Form13", "frm13_lblSchrank"),
    Named<TControl>("Form15", "frm15_lblInfoS"),
    Named<TControl>("Form22", "frm22_lblSchrank"),
    Named<TComponent>("Form24", "frm24_btn4_Information"),
    Named<TControl>("Form24", "frm24_ed1_Schrank"),
    Named<TControl>("Form24", "frm24_rtf2_ToolTip"),
    Named<TControl>("Form24", "frm24_lbl3_Schrank"),
    Named<TCustomListBox>("Form24", "frm24_clb4_Schrank"),
    Named<TCustomListBox>("Form24", "frm24_lb4_OhnePlan"),
    Named<TControl>("Form24", "frm24_rtf4_ToolTip"),
    Named<TControl>("Form24", "frm24_lbl4_Schrank"),
    Named<TComponent>("Form25", "frm25_img1_SchrInfo"),
    Named<TControl>("Form25", "frm25_rtf1_ToolTip"),
    Named<TControl>("Form25", "frm25_lbl2_Schrank"),
    Named<TControl>("Form27", "frm27_lblSchrank"),
    Named<TControl>("Form28", "frm28_lblSchrank"),
    Named<TControl>("Form30", "frm30_ed1_Schrank"),
});
// clang-format on

void GeraeteSchrankSeite() {
  F().frm1_tabAuswahl->ActivePage = F().frm1_tabGeraete;
  F().frm1_tabG_Geraete->ActivePageIndex = 3;
}

void SchrankAnsichtSeite() {
  F().frm1_tabAuswahl->ActivePage = F().frm1_tabSchraenke;
  F().frm1_tabS_Schrank->ActivePageIndex = 0;
}

// The device rack grid's mouse-down with a column in the panel function carrier.
void PanelFunktion(int spalte) {
  GeraeteSchrankSeite();
  // The page switch is worked off first, before the grid and its handler are looked up.
  Application->ProcessMessages();
  auto* traeger = Element<TComponent>(&F(), "frm1_img3_PanFunkt");
  auto* g = Element<TStringGrid>(&F(), "frm1_grd3_Schrank");
  if (!traeger || !g || !g->OnMouseDown) return;  // the device tab's rack view is not there yet
  // The mouse handler is called directly, and its coordinates 0, 0 say nothing about a column. The
  // wanted column therefore goes into the carrier's Tag, which must be set before the call.
  traeger->Tag = spalte;
  g->OnMouseDown(g, mbLeft, TShiftState(), 0, 0);
}

String Text(TComponent* owner, const char* name) {
  // A missing control reads as empty text, which the rack reports treat as "no rack chosen" and
  // answer with the hint.
  if (auto* c = Element<TControl>(owner, name)) return c->Caption();
  return String();
}
String Hinweis(TComponent* owner, const char* name) {
  if (auto* c = Element<TControl>(owner, name)) return c->Hint();
  return String();
}
int TagLesen(TComponent* owner, const char* name) {
  auto* c = Element<TComponent>(owner, name);
  if (!c) return 0;
  const int t = c->Tag;
  // Reading uses the tag up, so the next report from the same window starts from 0 unless the tag
  // is set again.
  c->Tag = 0;
  return t;
}
String Auswahl(TComponent* owner, const char* name, int ab) {
  auto* l = Element<TCustomListBox>(owner, name);
  // `ab` is the first index that counts as a choice: 1 leaves out entry 0, 0 admits every entry.
  // No selection is -1 and fails in both cases.
  if (!l || l->ItemIndex < ab) return String();
  return l->Items->Strings[l->ItemIndex];
}

// The rack of the active window for the rack reports, and the hint when there is none.
String SchrankDesFensters(String& hinweis) {
  // Each known window keeps its rack in a control of its own, found by the form's name. `hinweis`
  // comes in with the caller's general text and is replaced only where a more exact one exists.
  TCustomForm* aktiv = Screen->ActiveForm;
  const String n = aktiv ? String(aktiv->Name()) : String();
  if (!aktiv || aktiv == &F()) {
    // From the main window the rack comes from the device tab's combo box, so that page is brought
    // forward first and the user sees where to choose if nothing is picked.
    GeraeteSchrankSeite();
    hinweis = "Wählen Sie bitte erst einen Schrank in der Auswahl 'Schränke (Dose/Patches):' aus.";
    const String t = F().Geraete->frm1_cb3_Schrank ? String(F().Geraete->frm1_cb3_Schrank->Text()) : String();
    // The text from " (" on is cut off: "R12 (Halle)" gives "R12". Without a bracket find returns
    // npos and the whole text stays.
    return Trim(t.substr(0, t.find(" (")));
  }
  if (n == "Form13") {
    hinweis = "Wählen Sie bitte erst in den Patchangaben einen Schrank aus.";
    return Text(aktiv, "frm13_lblSchrank");
  }
  if (n == "Form15") return Text(aktiv, "frm15_lblInfoS");
  if (n == "Form22") return Text(aktiv, "frm22_lblSchrank");
  if (n == "Form24") {
    // The button's tag says which part of the window asked for the report. It is cleared by the
    // read, and a tag not listed falls to frm24_lbl4_Schrank.
    switch (TagLesen(aktiv, "frm24_btn4_Information")) {
      case 0: return Text(aktiv, "frm24_ed1_Schrank");
      case 2: return Hinweis(aktiv, "frm24_rtf2_ToolTip");
      case 3:
      case 5: return Text(aktiv, "frm24_lbl3_Schrank");
      case 4: return Auswahl(aktiv, "frm24_clb4_Schrank", 1);
      case 41: return Auswahl(aktiv, "frm24_lb4_OhnePlan", 0);
      case 42: return Hinweis(aktiv, "frm24_rtf4_ToolTip");
      default: return Text(aktiv, "frm24_lbl4_Schrank");
    }
  }
  // Here too the tag is used up: 1 takes the rack from the tooltip's hint, anything else from the
  // label.
  if (n == "Form25")
    return TagLesen(aktiv, "frm25_img1_SchrInfo") == 1 ? Hinweis(aktiv, "frm25_rtf1_ToolTip")
                                                       : Text(aktiv, "frm25_lbl2_Schrank");
  if (n == "Form27") return Text(aktiv, "frm27_lblSchrank");
  if (n == "Form28") return Text(aktiv, "frm28_lblSchrank");
  if (n == "Form30") return Text(aktiv, "frm30_ed1_Schrank");
  // A window that is not known here yields no name, so the caller shows its general hint.
  return String();
}

void Modal(TCustomForm* dialog, int tag) {
  if (!dialog) return;
  // Set before ShowModal, which returns only when the dialog has been closed.
  dialog->Tag = tag;
  dialog->ShowModal();
  if (F().frm1_ToolBar1) F().frm1_ToolBar1->Repaint();
}

}  // namespace

void SchrankReiter::frm1_MenuSchrank_PanGeraeteClick(TObject*) { PanelFunktion(6); }
void SchrankReiter::frm1_MenuSchrank_PanZoomClick(TObject*) { PanelFunktion(7); }
void SchrankReiter::frm1_MenuSchrank_PanLtgClick(TObject*) { PanelFunktion(9); }

void SchrankReiter::frm1_MenuSchrank_PanSchrankClick(TObject*) {
  SchrankAnsichtSeite();
  Application->ProcessMessages();
  // No rack is named here; the report gets an empty string, whatever the active window shows.
  SchrankBericht(1, "", frm1_rtfPseudo);
}

// Runs all rack reports of the menu. The mode comes in the Tag of frm1_MenuSchrank_Funktionen,
// which the handlers made by BERICHT set beforehand; a direct click finds 0 there and means mode
// 1.
void SchrankReiter::frm1_MenuSchrank_FktKurzFormClick(TObject*) {
  RunGuarded("TForm1::SchrFunkSchrankdatenKurzform1Click()", [&] {
    String hinweis = "Bitte markieren Sie erst einen Schrank.";
    String name = SchrankDesFensters(hinweis);
    // An entry that begins with "[" is no rack name and is handled like an empty one. The tag is
    // cleared on this way out as well, or the next direct click would run the report that was
    // given up here.
    if (name.empty() || name.rfind("[", 0) == 0) {
      frm1_MenuSchrank_Funktionen->Tag = 0;
      ShowMessage(hinweis);
      return;
    }
    // Names from the other windows can still carry the bracketed addition; the one from the main
    // window has already lost it, and a second cut changes nothing.
    name = Trim(name.substr(0, name.find(" (")));
    int modus = frm1_MenuSchrank_Funktionen->Tag;
    frm1_MenuSchrank_Funktionen->Tag = 0;
    if (modus == 0) modus = 1;
    // Any other mode ends without a report and without a message.
    if (modus == 1 || modus == 2 || modus == 5 || modus == 6 || modus == 7 || modus == 10)
      SchrankBericht(modus, name, frm1_rtfPseudo);
  });
}

// Each of these handlers only stores its mode and passes on to the short-form handler: the long
// form sets 2, which is read and cleared there. The tag has to be set before the call.
#define BERICHT(Handler, Modus)                  \
  void SchrankReiter::Handler(TObject* Sender) { \
    frm1_MenuSchrank_Funktionen->Tag = Modus;    \
    frm1_MenuSchrank_FktKurzFormClick(Sender);   \
  }
BERICHT(frm1_MenuSchrank_FktLangformClick, 2)
BERICHT(frm1_MenuSchrank_FktLeitungenClick, 5)
BERICHT(frm1_MenuSchrank_FktLtgPortClick, 6)
BERICHT(frm1_MenuSchrank_FktGeraeteClick, 7)
BERICHT(frm1_MenuSchrank_FktGrunddatenClick, 10)
#undef BERICHT

void SchrankReiter::frm1_MenuSchrank_NeuLadenClick(TObject*) {
  F().frm1_tabAuswahl->ActivePage = F().frm1_tabSchraenke;
  // The list that is reloaded is the page "Schrankliste".
  F().frm1_tabS_Schrank->ActivePageIndex = 5;
  // Tag 0 asks for a full reload in the default order, dropping a sort chosen by header click, and
  // lets the message about a missing database appear.
  frm1_btnS5_Aktuell->Tag = 0;
  frm1_btnS5_AktuellClick(frm1_btnS5_Aktuell);
  ShowMessage("Schrankdaten wurden neu aus der Datenbank geladen.\r\rDatenbank\t: " + F().zDBName +
              "\rTabelle \t: schraenke");
}

void SchrankReiter::frm1_MenuSchrank_EditorClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuSchrank_EditorClick()", [&] {
    // The permission is asked before the page changes, so a refusal leaves the view as it was.
    if (!Sicherheit(1, 29, "")) return;
    SchrankAnsichtSeite();
    // The editor is reached through a hook that may be empty; then only the page has changed.
    if (const auto& editor = Oeffner().Schrankeditor) {
      editor(1);
      if (F().frm1_ToolBar1) F().frm1_ToolBar1->Repaint();
    }
  });
}

// From the rack data the editor opens on its page "Schrankdaten" (page 0) instead of the layout.
void SchrankReiter::frm1_grdS2_SchrankDblClick(TObject* Sender) {
  // The page is chosen before the editor is opened, and the choice is skipped when the hook is
  // empty. Opening, with its permission check, is left to the menu handler.
  if (const auto& seite = Oeffner().SchrankeditorSeite) seite(0);
  frm1_MenuSchrank_EditorClick(Sender);
}

// The component editor as the full editor: caller tag 1, call mode 0, no preset.
void SchrankReiter::frm1_MenuSchrank_AKEditorClick(TObject*) {
  if (!Sicherheit(1, 34, "")) return;
  if (const auto& editor = Oeffner().AKEditor) {
    editor(1, 0, "");
    if (F().frm1_ToolBar1) F().frm1_ToolBar1->Repaint();
  }
}

void SchrankReiter::frm1_MenuSchrank_GruppeClick(TObject*) {
  // The view is switched before the permission is asked, so the page changes even on a refusal.
  SchrankAnsichtSeite();
  if (!Sicherheit(1, 30, "")) return;
  // Modal passes over a null dialog, so nothing opens while Form27 does not exist.
  Modal(Formular("Form27"), 1);
}
