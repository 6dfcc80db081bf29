// The main window's commands that open the component editor or reload its catalogue. The menu
// items and labels belong to the main window; the editor binds its handlers to those that exist
// when it is created (a command the main window does not have yet is passed over).
#include "app/components/akintern.h"
#include "app/foundation/byname.h"
#include "app/foundation/oeffner.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

void AKEditorOeffnen(int Tag, int Modus, const String& Vorgabe) {
  if (!Form33) return;
  Form33->Tag = Tag;
  Form33->frm33_btnAuswahl->Tag = Modus;
  Form33->frm33_lblVorgabe->Caption = Vorgabe;
  Form33->ShowModal();
}

void AKEditorZeigen(int Tag, int Modus, const String& Vorgabe) {
  if (!Form33) return;
  AKEditorOeffnen(Tag, Modus, Vorgabe);
  if (Program()) Program()->RepaintToolBar();
}

void AKKatalogLaden(int Tag) {
  if (!Form33) return;
  Form33->frm33_btn1_AktuellDB->Tag = Tag;
  Form33->frm33_btn1_AktuellDBClick(nullptr);
}

void AKKatalogNeuLaden(const String& Meldung) {
  if (!Form33) return;
  AKKatalogLaden(0);
  if (!Meldung.empty()) ShowMessage(Meldung);
}

void AKOeffnerEintragen() {
  Formularoeffner& o = Oeffner();
  o.AKEditor = AKEditorOeffnen;
  o.AKKatalogLaden = AKKatalogLaden;
  o.AKKatalog = []() -> TStrings* { return Form33 ? Form33->frm33_lbAkKompo->Items : nullptr; };
  o.AKArbeitssatz = [] { return Form33 ? Form33->Arbeitssatz() : String(); };
}

namespace {

// The main window's commands the component editor binds, by name (docs/byname.md): a menu item
// or a control, whichever the window has.
const char* const kBefehle[] = {"frm1_MenuSchrank_AKAnsicht", "frm1_MenuSchrank_AKNeuLaden", "frm1_lbl_S17",
                                "frm1_MenuZusatzA_DBKomp"};
const ByNameTable kByName("befehle.cpp", {}, [](ByNameTable& t) {
  for (const char* name : kBefehle) t.Add<TComponent>("Form1", name);
});

}  // namespace

void AKBefehleVerbinden() {
  if (!Program() || !Program()->Window()) return;
  struct Befehl {
    const char* name;
    TNotifyEvent handler;
  };
  const Befehl befehle[] = {
      {"frm1_MenuSchrank_AKAnsicht", [](TObject*) { AKEditorZeigen(1, 2, ""); }},
      {"frm1_MenuSchrank_AKNeuLaden",
       [](TObject*) {
         AKKatalogNeuLaden(
             "Komponenten wurden neu geladen.\r\rAnzeige und Bearbeitung im Dialog AK_Editor (Menü "
             "Schränke).");
       }},
      {"frm1_lbl_S17", [](TObject*) { AKKatalogNeuLaden("AK-Komponenten aus Datenbank neu geladen."); }},
      {"frm1_MenuZusatzA_DBKomp", [](TObject*) { AKKatalogNeuLaden(""); }},
  };
  for (const Befehl& b : befehle) {
    TComponent* k = Element<TComponent>(Program()->Window(), b.name);
    if (auto* m = dynamic_cast<TMenuItem*>(k)) {
      if (!m->OnClick) m->OnClick = b.handler;
    } else if (auto* c = dynamic_cast<TControl*>(k)) {
      if (!c->OnClick) c->OnClick = b.handler;
    }
  }
}
