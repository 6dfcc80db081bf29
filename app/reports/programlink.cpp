// The one place where the reports and exports read and write the main window.
#include "app/reports/programlink.h"

#include "app/foundation/pipe.h"
#include "app/foundation/statuslog.h"
#include "app/mainwindow/mainform.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

// Takes a snapshot by value, so later changes in the main window do not reach a caller that
// already holds one. Without a main window the struct's own defaults come back, for instance
// ExportID 9 and Verbunden false.
ProgrammDaten ProgrammLesen() {
  ProgrammDaten d;
  TForm1* f = Form1;
  if (!f) return d;
  d.TempPfad = f->zTempPfad;
  d.VorlagenPfad = f->zVorlagenPfad;
  d.KundeIni = f->zKundeIni;
  d.ProgTitel = f->zProgTitel;
  d.Version = DateiPipe(1, 1, f->zVersionen, "!!");
  d.ObjektTabelle = f->zObjektTabelle;
  d.ObjektMehrzahl = f->zObjektMehrzahl;
  d.ObjektEinzahl = f->zObjektEinzahl;
  d.TGeraete = f->zTGeraete;
  d.FeldGeraet = f->zFeldGeraet;
  d.FeldSchrank = f->zFeldSchrank;
  d.Hochkomma = f->zHochkomma;
  d.Abteilung = f->zAbteilung;
  if (f->frm1_cb1_Filter) d.FilterText = f->frm1_cb1_Filter->Text;
  d.Debug = f->oDebug;
  // The panel count is tested before Items[5] is touched, because a status bar with five panels or
  // fewer has no such entry. Such a bar counts as not connected.
  d.Verbunden = f->frm1_stbStatus && f->frm1_stbStatus->Panels->Count > 5 &&
                f->frm1_stbStatus->Panels->Items[5]->Text() == "0";
  d.Beobachter = f->frm1_symBeobachter && f->frm1_symBeobachter->Tag == 0;
  d.Koordinaten = f->oKoordinaten;
  d.BalkenSchritt = f->iBalkenSchritt;
  d.HTMLDaten = f->zHTML_Daten;
  d.ExportPrg = f->zExportPrg;
  d.ExportVorl = f->zExportVorl;
  d.ExportID = f->iExportID;
  d.XMLCoding = f->zXML_Coding;
  d.XMLSonder = f->oXML_Sonder;
  d.XMLCData = f->iXML_CData;
  return d;
}

void HTMLDatenSetzen(const String& Daten) {
  if (Form1) Form1->zHTML_Daten = Daten;
}

void XMLEinstellungenSetzen(const String& Coding, bool Sonder, int CData) {
  if (!Form1) return;
  Form1->zXML_Coding = Coding;
  Form1->oXML_Sonder = Sonder;
  Form1->iXML_CData = CData;
}

TComponent* Hauptfenster() { return Form1; }

TComponent* HauptElement(const char* Name) { return Form1 ? Form1->FindComponent(Name) : nullptr; }

TRichEdit* ArbeitsRichEdit(const char* Name) {
  if (!Form1) return nullptr;
  // A rich edit of that name is reused, so text and formatting from an earlier use can still be in
  // it.
  if (auto* e = dynamic_cast<TRichEdit*>(Form1->FindComponent(Name))) return e;
  // The form owns the new control and frees it, so callers must not delete it. The Name lets the
  // next call find it through FindComponent.
  auto* e = new TRichEdit(Form1);
  e->Name = Name;
  e->Visible = false;
  e->Parent = Form1;
  return e;
}

TRichEdit* StatusLog() { return Form1 ? Form1->frm1_rtf1_Status : nullptr; }

TStringGrid* Geraeteliste() { return Form1 ? Form1->frm1_grd1_GListe : nullptr; }

TStrings* HTMLPuffer() { return Form1 && Form1->frm1_memHTML ? Form1->frm1_memHTML->Lines : nullptr; }

String AktuellerGeraeteDatensatz() {
  auto* g = HauptElementAls<TStringGrid>("frm1_grdGeraet");
  // The cell read is column 1 of row 0, so the grid needs at least two columns and one row.
  if (!g || g->ColCount < 2 || g->RowCount < 1) return String();
  return g->Cells[1][0];
}

void HauptSeiteZeigen(const char* Seiten, int Index) {
  auto* pc = HauptElementAls<TPageControl>(Seiten);
  // An index outside the pages is ignored and the page shown so far stays.
  if (pc && Index >= 0 && Index < pc->PageCount) pc->ActivePageIndex = Index;
}

int HauptSeiteIndex(const char* Seiten) {
  auto* pc = HauptElementAls<TPageControl>(Seiten);
  return pc ? pc->ActivePageIndex() : -1;
}

// Two levels have to be switched: first the outer tab, then the page inside it.
void GeraetelisteZeigen() {
  HauptSeiteZeigen("frm1_tabAuswahl", 2);
  HauptSeiteZeigen("frm1_tabG_Geraete", 0);
}

void StatusFehler(const String& Text) {
  if (TRichEdit* log = StatusLog()) TextRTF(100, clRed, 0, "", -1, log, "\t" + Text);
}

String SqlText(const String& Wert) {
  // Escaping goes through the open connection. Without one an exception is raised rather than
  // returning the value unescaped, so no caller can build a statement from raw text.
  if (!Form1 || !Form1->frm1_sqlConnect1 || !Form1->frm1_sqlConnect1->Connected)
    throw Exception("Keine Datenbankverbindung");
  return EscapeLiteral(Form1->frm1_sqlConnect1, Wert);
}
