// The history page: the history dialog, a history line put back into the field grid, copying the
// lines and deleting the history down to the newest line.
#include "app/foundation/byname.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md): the page's
// "Funktionen" button, which the function popups make.
// clang-format off
const ByNameTable kByName("geraetereiter/historie.cpp", {
    Named<TComponent>("Form1", "frm1_img8_Funktionen"),
});
// clang-format on

// The memo line at the caret.
String Zeile(TMemo* m) {
  const int n = m->CaretPos().y;
  return n >= 0 && n < m->Lines->Count ? String(m->Lines->Strings[n]) : String();
}

}  // namespace

void GeraeteReiter::frm1_img8_AnzeigenClick(TObject*) {
  RunGuarded("TForm1::frm1_img8_AnzeigenClick()", [&] {
    if (Oeffner().Historie) Oeffner().Historie(1);
    Self().frm1_ToolBar1->Repaint();
  });
}

void GeraeteReiter::frm1_MenuGeraet_HistorieClick(TObject*) {
  ReiterZeigen(Self(), 8);
  frm1_img8_AnzeigenClick(nullptr);
}

void GeraeteReiter::frm1_img8_EditClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_img8_EditClick()", [&] {
    const String zeile = Zeile(frm1_mem8_Historie);
    String stempel;
    String rec = geraete::HistorienDatensatz(zeile, stempel);
    if (rec.empty()) {
      Info("Daten können nicht verwendet werden!\r\rText:\r" + zeile);
      return;
    }
    if (f.oDebug)
      Info("Zeile zTxt: " + zeile + "\rTrenner => : " + IntToStr(static_cast<int>(zeile.find(" => "))) +
           "\r\rzData:\r" + rec);
    // Only a record of the device's fields: 55 (cut before the orders) or the whole 61. Characters
    // 143 and 144 are line breaks again, and the device keeps its current name.
    const int felder = geraete::Feldanzahl(rec);
    if (felder != 55 && felder != geraete::kFelder) {
      Info("Daten können nicht verwendet werden!\r\rText:\r" + zeile);
      return;
    }
    rec = StringReplace(rec, String(1, char(143)), "\r", rfReplaceAll);
    rec = StringReplace(rec, String(1, char(144)), "\n", rfReplaceAll);
    const String aktuell = Gezeigt(f);
    String neu = aktuell;
    for (int i = 2; i <= std::min(felder, 55); ++i) neu = DateiPipe(2, i, neu, DateiPipe(1, i, rec, ""));
    // The put-back takes the lock like every other way into the edit mode.
    frm1_btnMarkieren->Tag = 1;
    frm1_btnMarkierenClick(frm1_btnMarkieren);
    if (!Bearbeitungsmodus()) return;
    frm1_grdGeraet->Cells[1][0] = DateiPipe(2, 61, neu, DateiPipe(1, 61, Gezeigt(f), ""));
    frm1_lblGeraet->Caption = GezeigtName(f);
    frm1_grdGeraet->Repaint();
    if (f.oAutoAendG) {
      frm1_MenuGeraet_EintragenClick(nullptr);
      return;
    }
    Application->MessageBox(
        "Mit dem grünen Button 'Eintragen' können Sie die Historiedaten\r"
        "für das Gerät übernehmen.\r\r"
        "Beachten Sie bitte, daß Sie aktuellere Daten damit überschreiben!\r\r"
        "Zeit und Benutzerinfo:  " +
            stempel,
        "Information", MB_OK | MB_ICONWARNING);
  });
}

void GeraeteReiter::frm1_img8_KopierenZWClick(TObject*) {
  TMemo* m = frm1_mem8_Historie;
  if (m->SelLength == 0) {
    Clipboard()->AsText = m->Text;
  } else {
    Clipboard()->AsText = m->SelText;
  }
  Info("Aktueller Inhalt in Clipboard (ZW) kopiert.");
}

void GeraeteReiter::frm1_img8_LoeschenClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_img8_LoeschenClick()", [&] {
    if (!Sicherheit(1, 23, "")) return;
    TStrings* h = frm1_mem8_Historie->Lines;
    if (h->Count < 2) {
      Info("Die Historie kann nur gelöscht werden, wenn mind.2 Einträge vorhanden sind.");
      return;
    }
    const String notiz = geraete::Aenderungsstempel(ZeitStempel(12, ""), Benutzer(f));
    if (!kit::Frage("Wollen Sie wirklich für das Gerät >" + frm1_lblGeraet->Caption() + "<" +
                        " die aktuellen Historieneinträge löschen!?",
                    "Sicherheitsabfrage", MB_ICONERROR))
      return;
    const String letzte = h->Strings[h->Count - 1];
    h->Clear();
    h->Add(letzte);
    h->Add(notiz + " >> Historieneinträge manuell gelöscht.");
    frm1_btnMarkieren->Tag = 1;
    frm1_btnMarkierenClick(frm1_btnMarkieren);
  });
}

void GeraeteReiter::frm1_mem8_HistorieClick(TObject*) {
  frm1_img8_Edit->Enabled = Zeile(frm1_mem8_Historie).find(" => ") != String::npos;
}

void GeraeteReiter::frm1_mem8_HistorieMouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
  if (Button == mbRight) BefehlAusfuehren(Self(), "frm1_img8_Funktionen");
}
