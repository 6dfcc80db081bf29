// The marker position on the tenant's site plan: the coordinate mode armed and disarmed, a click on
// the plan turned into a position in the unzoomed picture and stored in the tenant record's plan
// field (the input grid's working copy; the store button writes it).

#include "app/foundation/byname.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "app/objects/bilder.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {
// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("mandantenreiter/standort.cpp", {
    Named<TScrollBar>("Form1", "frm1_scrM4_Horz"),
    Named<TScrollBar>("Form1", "frm1_scrM4_Vert"),
});
// clang-format on
}  // namespace

void MandantenReiter::frm1_btnM4_KoordClick(TObject*) {
  RunGuarded("TForm1::frm1_btnM4_KoordClick()", [&] {
    if (!Sicherheit(1, 40, "")) return;
    TButton* knopf = frm1_btnM4_Koord;
    if (knopf->Tag == 1) {
      knopf->Caption = "Koordinaten bearbeiten";
      frm1_imgM4_Drehen->Visible = true;
      knopf->Tag = 0;
      frm1_imgM4_Plan->Cursor = crDefault;
      Application->ProcessMessages();
    } else if (frm1_imgM4_Drehen->Tag != 0) {
      ShowMessage("Die Grafik ist gedreht (" + IntToStr(frm1_imgM4_Drehen->Tag) +
                  "°); bitte ändern Sie dies erst mit dem\rButton Aktualisieren oder dem Symbol Drehen.");
    } else {
      ShowMessage(
          "Bitte klicken Sie im Plan die gewünschte Position an.\r\rZum Abbrechen drücken Sie den Button erneut.");
      frm1_imgM4_Drehen->Visible = false;
      knopf->Tag = 1;
      knopf->Caption = "Abbruch";
      frm1_imgM4_Plan->Cursor = crCross;
      Application->ProcessMessages();
    }
  });
}

void MandantenReiter::frm1_imgM4_PlanMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_imgM4_PlanMouseDown()", [&] {
    if (frm1_btnM4_Koord->Tag != 1) return;
    TStringGrid* e = frm1_grdM2_Eingabe;
    String plan = DateiPipe(1, 16, e->Cells[1][0], "!!");
    const size_t k = plan.find(" (");
    if (k != String::npos) plan = Trim(plan.substr(0, k));
    auto* horz = Element<TScrollBar>(&f, "frm1_scrM4_Horz");
    auto* vert = Element<TScrollBar>(&f, "frm1_scrM4_Vert");
    const int h = horz ? int(horz->Position) : 0, v = vert ? int(vert->Position) : 0;
    int x = 0, y = 0;
    String datei = plan;
    if (!datei.empty() && datei.find('\\') == String::npos && datei.find('/') == String::npos)
      datei = f.zGrafikPfad + datei;
    // A zoom of 0 or less leaves a click on a plan not drawn unscaled.
    PlanPosition(frm1_imgM4_Plan, X, Y, StrToIntDef(Trim(frm1_cbM4_Faktor->Text()), 100), datei, h, v, x, y);
    if (f.oDebug)
      ShowMessage("X/Y: " + IntToStr(x) + "/" + IntToStr(y) + "\r\rSliderH: " + IntToStr(h) +
                  "  SliderV: " + IntToStr(v));
    e->Cells[1][0] = DateiPipe(2, 16, e->Cells[1][0], plan + "  (" + IntToStr(x) + "/" + IntToStr(y) + ")");
    e->Repaint();
    frm1_btnM4_KoordClick(frm1_btnM4_Koord);
    frm1_btnM4_AktuellClick(frm1_btnM4_Aktuell);
    ReiterM(1);
    Application->MessageBox("Mit dem grünen Button 'Eintragen' übernehmen Sie die\rDaten für den aktuellen Mandanten.",
                            "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
  });
}
