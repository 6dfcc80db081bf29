// The one place where the reports and exports read and write the main window: through the
// program window of the foundation and this area's host (the main window's option group), never
// the window class.
#include "app/reports/programmzugriff.h"

#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/reports/host.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

namespace {

// The main window's option group that the exports read (export, HTML and XML settings, column
// lists and titles); nullptr in a program without this area's host.
GeneralOptions* Optionen() {
  BerichtHost* h = Berichthost();
  return h ? &h->Allgemeinoptionen() : nullptr;
}

}  // namespace

ProgrammDaten ProgrammLesen() {
  ProgrammDaten d;
  ProgramWindow* f = Program();
  if (!f) return d;
  d.TempPfad = f->zTempPfad;
  d.VorlagenPfad = f->zVorlagenPfad;
  d.KundeIni = f->zKundeIni;
  d.ProgTitel = f->zProgTitel;
  d.Version = DateiPipe(1, 1, f->zVersionen, "!!");
  d.ObjektTabelle = f->zObjektTabelle;
  d.ObjektMehrzahl = f->zObjektMehrzahl;
  d.ObjektEinzahl = f->zObjektEinzahl;
  d.Hochkomma = f->zHochkomma;
  d.Debug = f->oDebug;
  d.Koordinaten = f->oKoordinaten;
  d.BalkenSchritt = f->iBalkenSchritt;
  TStatusBar* leiste = f->StatusBar();
  d.Verbunden = leiste && leiste->Panels->Count > 5 && leiste->Panels->Items[5]->Text() == "0";
  d.Beobachter = f->ObserverMode();
  if (auto* filter = HauptElementAls<TComboBox>("frm1_cb1_Filter")) d.FilterText = filter->Text;
  // The rich-text program is program state: also a program without the general options has it.
  d.ExportVorl = f->zExportVorl;
  if (GeneralOptions* o = Optionen()) {
    d.TGeraete = o->zTGeraete;
    d.FeldGeraet = o->zFeldGeraet;
    d.FeldSchrank = o->zFeldSchrank;
    d.Abteilung = o->zAbteilung;
    d.HTMLDaten = o->zHTML_Daten;
    d.ExportPrg = o->zExportPrg;
    d.ExportID = o->iExportID;
    d.XMLCoding = o->zXML_Coding;
    d.XMLSonder = o->oXML_Sonder;
    d.XMLCData = o->iXML_CData;
  }
  return d;
}

void HTMLDatenSetzen(const String& Daten) {
  if (GeneralOptions* o = Optionen()) o->zHTML_Daten = Daten;
}

void XMLEinstellungenSetzen(const String& Coding, bool Sonder, int CData) {
  if (GeneralOptions* o = Optionen()) {
    o->zXML_Coding = Coding;
    o->oXML_Sonder = Sonder;
    o->iXML_CData = CData;
  }
}

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("programmzugriff.cpp", {
    Named<TComboBox>("Form1", "frm1_cb1_Filter"),
    Named<TStringGrid>("Form1", "frm1_grd1_GListe"),
    Named<TMemo>("Form1", "frm1_memHTML"),
    Named<TStringGrid>("Form1", "frm1_grdGeraet"),
    Named<TPageControl>("Form1", "frm1_tabAuswahl"),
    Named<TPageControl>("Form1", "frm1_tabG_Geraete"),
});
// clang-format on

}  // namespace

TComponent* Hauptfenster() { return Program() ? Program()->Window() : nullptr; }

TComponent* HauptElement(const char* Name) { return Element<TComponent>(Hauptfenster(), Name); }

TRichEdit* ArbeitsRichEdit(const char* Name) {
  TForm* f = Program() ? Program()->Window() : nullptr;
  if (!f) return nullptr;
  if (auto* e = Element<TRichEdit>(f, Name)) return e;
  auto* e = new TRichEdit(f);
  e->Name = Name;
  e->Visible = false;
  e->Parent = f;
  return e;
}

TRichEdit* StatusLog() { return Program() ? Program()->StatusLog() : nullptr; }

TStringGrid* Geraeteliste() { return HauptElementAls<TStringGrid>("frm1_grd1_GListe"); }

TStrings* HTMLPuffer() {
  auto* memo = HauptElementAls<TMemo>("frm1_memHTML");
  return memo ? memo->Lines : nullptr;
}

String AktuellerGeraeteDatensatz() {
  auto* g = HauptElementAls<TStringGrid>("frm1_grdGeraet");
  if (!g || g->ColCount < 2 || g->RowCount < 1) return String();
  return g->Cells[1][0];
}

void HauptSeiteZeigen(const char* Seiten, int Index) {
  auto* pc = HauptElementAls<TPageControl>(Seiten);
  if (pc && Index >= 0 && Index < pc->PageCount) pc->ActivePageIndex = Index;
}

int HauptSeiteIndex(const char* Seiten) {
  auto* pc = HauptElementAls<TPageControl>(Seiten);
  return pc ? pc->ActivePageIndex() : -1;
}

void GeraetelisteZeigen() {
  HauptSeiteZeigen("frm1_tabAuswahl", 2);
  HauptSeiteZeigen("frm1_tabG_Geraete", 0);
}

void StatusFehler(const String& Text) {
  if (TRichEdit* log = StatusLog()) TextRTF(100, clRed, 0, "", -1, log, "\t" + Text);
}

String SqlText(const String& Wert) {
  ProgramWindow* f = Program();
  if (!f || !f->frm1_sqlConnect1 || !f->frm1_sqlConnect1->Connected) throw Exception("Keine Datenbankverbindung");
  return EscapeLiteral(f->frm1_sqlConnect1, Wert);
}
