// The main window as the line editor's host: the device page's rack view and options, the start
// page's network link, the rack editor's request, the structure help and the toolbar.
#include "app/foundation/byname.h"
#include "app/mainwindow/geraetereiter/schrankseite.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("mainwindow/hosts/lines.cpp", {
    Named<TLabel>("Form1", "frm1_txt_Netz"),
    Named<TToolButton>("Form1", "frm1_symNetz"),
    Named<TMenuItem>("Form1", "frm1_MenuHilfe_Struktur"),
});
// clang-format on

}  // namespace

String TForm1::GeraeteSchrankwahl() {
  return Geraete && Geraete->frm1_cb3_Schrank ? String(Geraete->frm1_cb3_Schrank->Text()) : String();
}

TStringGrid* TForm1::GeraeteSchrankgitter() { return Geraete->Schrankseite->frm1_grd3_Schrank; }

void TForm1::LeitungSchrankZeigen(const String& Name) {
  if (TLabel* l = Schrankreiter->frm1_lblSchrank) {
    l->Caption = Name;
    Schrankreiter->frm1_btnS1_SchrVorschClick(nullptr);
  }
}

void TForm1::NetzverweisSetzen(const String& Text) {
  if (auto* netz = Element<TLabel>(this, "frm1_txt_Netz")) netz->Caption = Text;
}

void TForm1::SchrankeditorAnfordern() {
  if (TToolButton* netz = Element<TToolButton>(this, "frm1_symNetz")) netz->Tag = 99;
}

void TForm1::StrukturhilfeZeigen() {
  if (auto* m = Element<TMenuItem>(this, "frm1_MenuHilfe_Struktur")) m->Click();
}
