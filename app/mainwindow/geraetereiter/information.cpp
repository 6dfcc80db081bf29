// The complete information of the current device as a document, the print hint, the exports of the
// device list and of the current device, and the range-function commands that open their dialog.
#include "app/foundation/oeffner.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/detailsdaten.h"
#include "app/mainwindow/geraetereiter/detailsintern.h"
#include "app/reports/exportformate.h"
#include "app/reports/exporttext.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

// The range-function commands in the order of the dialog's functions 0 to 8.
constexpr const char* kBereiche[] = {"frm1_MenuBearbeitenG_BerAnhaengen1",    "frm1_MenuBearbeitenG_BerKomplErsetzen1",
                                     "frm1_MenuBearbeitenG_BerTeilwEsetzen1", "frm1_MenuBearbeitenG_BerGross1",
                                     "frm1_MenuBearbeitenG_BerKlein1",        "frm1_MenuBearbeitenG_BerKon1",
                                     "frm1_MenuBearbeitenG_BerKonvOe1",       "frm1_MenuBearbeitenG_BerLoeschen1",
                                     "frm1_MenuBearbeitenG_BerVorsetzen1"};

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("geraetereiter/information.cpp",
                          {Named<TMenuItem>("Form1", "frm1_MenuGeraet_InfoK"),
                           Named<TMenuItem>("Form1", "frm1_MenuDatei_Drucken"),
                           Named<TMenuItem>("Form1", "frm1_MenuDatei_Export"),
                           Named<TMenuItem>("Form1", "frm1_MenuDatei_ExportAktGeraet")},
                          [](ByNameTable& t) {
                            for (const char* name : kBereiche) t.Add<TMenuItem>("Form1", name);
                          });

}  // namespace

void GeraeteDetails::GeraeteInfoMenues() {
  TForm1& f = Ich();
  auto binden = [&f](const char* name, TNotifyEvent h) {
    if (auto* m = Element<TMenuItem>(&f, name)) m->OnClick = std::move(h);
  };
  binden("frm1_MenuGeraet_InfoK", [this](TObject* s) { frm1_MenuGeraet_InfoKClick(s); });
  binden("frm1_MenuDatei_Drucken", [this](TObject* s) { frm1_MenuDatei_DruckenClick(s); });
  binden("frm1_MenuDatei_Export", [this](TObject* s) { frm1_MenuDatei_ExportClick(s); });
  binden("frm1_MenuDatei_ExportAktGeraet", [this](TObject* s) { frm1_MenuDatei_ExportAktGeraetClick(s); });
  for (int i = 0; i < 9; ++i) binden(kBereiche[i], [this, i](TObject*) { Bereichsfunktion(i); });
}

void GeraeteDetails::frm1_MenuGeraet_InfoKClick(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_MenuGeraet_InfoKClick()", [&] {
    TRichEdit* doc = ArbeitsRichEdit("frm1_rtfPseudo");
    doc->Clear();
    std::vector<String> historie;
    for (int i = 0; i < f.Geraete->frm1_mem8_Historie->Lines->Count; ++i)
      historie.push_back(f.Geraete->frm1_mem8_Historie->Lines->Strings[i]);
    const String name = f.Geraete->frm1_lblGeraet->Caption;
    for (const details::InfoZeile& z :
         details::Geraeteinfo(f.zObjektMehrzahl, name, ZeitStempel(12, ""), Gezeigt(f), f.Geraete->frm1_grd4_Auftrag,
                              f.Geraete->frm1_mem5_Bemerkung->Text, f.Geraete->frm1_grd7_Zubehoer,
                              f.Geraete->frm1_rtf6_Zustaendig->Text, historie))
      TextRTF(z.Leer, static_cast<TColor>(z.Farbe), z.Groesse, "Arial", z.Stil, doc, z.Text);
    const String datei = f.zTempPfad + f.zObjektMehrzahl + "datenKomplett.rtf";
    doc->Lines->SaveToFile(datei);
    Exportieren(40, 2, f.zObjektMehrzahl + "info komplett", datei);
  });
}

void GeraeteDetails::frm1_MenuDatei_DruckenClick(TObject*) {
  Application->MessageBox(
      "Benutzen Sie die Funktion Exportieren und drucken Sie im jeweiligen\r"
      "externen Programm dann die gewünschten Daten aus.\r\r"
      "Die Exportprogramme für Daten und Grafiken stellen Sie in den\r"
      "Optionen Allgemein ein (Menü Eigenschaften).",
      "Information Drucken", MB_OK | MB_ICONINFORMATION);
}

void GeraeteDetails::frm1_MenuDatei_ExportClick(TObject*) { Ich().frm1_symExportClick(nullptr); }

void GeraeteDetails::frm1_MenuDatei_ExportAktGeraetClick(TObject*) {
  TForm1& f = Ich();
  Exportieren(2, 1, 0, f.Geraete->frm1_lblGeraet->Caption(), "", f.Geraete->frm1_grdGeraet);
}

void GeraeteDetails::Bereichsfunktion(int funktion) {
  TForm1& f = Ich();
  if (!Sicherheit(1, 24, "")) return;
  if (!Oeffner().Bereiche || !Oeffner().Bereiche(funktion, 1)) return;
  f.frm1_ToolBar1->Repaint();
}
