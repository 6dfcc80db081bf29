// Device protection: protect or release the current, the visible or all devices, show the devices
// by protection state, the list of all protection states, and the lock symbol's menu.
#include "app/foundation/fortschritt.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/geraetereiter/geraetesperre.h"
#include "app/objects/datensaetze.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

void GeraeteReiter::frm1_img1_SchlossClick(TObject*) {
  RunGuarded("TForm1::frm1_imgSchlossClick()", [&] {
    if (Bearbeitungsmodus()) return;
    const TPoint p = Mouse->CursorPos;
    frm1_popSchutz->Popup(p.x, p.y);
  });
}

void GeraeteReiter::frm1_MenuGeraet_SchutzSetAlleShowClick(TObject*) {
  TForm1& f = Self();
  TStringGrid* g = f.frm1_grd1_GListe;
  RunGuarded("TForm1::frm1_MenuGeraet_SchutzSetAlleShowClick()", [&] {
    ReiterZeigen(f);
    const int zeilen = g->RowCount, aktuell = g->Row;
    const int tag = static_cast<int>(frm1_MenuGeraet_SchutzSetAlleShow->Tag);
    frm1_MenuGeraet_SchutzSetAlleShow->Tag = 0;
    const String name = GezeigtName(f);
    if ((tag == 5 || tag == 6) && name == geraete::kSystemeintrag) {
      Info(
          "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.\r\r"
          "Markieren Sie erst im Reiter 'Liste' ein anderes " +
          f.zObjektEinzahl + ".");
      return;
    }
    // Observer mode changes nothing, also here.
    if (Beobachter(f)) {
      Info(kBeobachterText);
      return;
    }
    const String schutz = geraete::Schutztext(ZeitStempel(12, ""), Benutzer(f), Computer(f));
    const bool schuetzen = tag == 0 || tag == 2 || tag == 5;
    const bool einzeln = tag == 5 || tag == 6;
    const bool versteckte = tag == 2 || tag == 3;
    if (tag < 0 || tag == 4 || tag > 6) return;
    if (!Sicherheit(1, einzeln ? 48 : 49, "")) return;
    String frage;
    if (einzeln) {
      frage = "das aktuelle Gerät >" + name + "< " + (schuetzen ? "schützen?" : "freigeben?");
      const String hint = frm1_pan1_Schloss->Hint;
      if (tag == 6 && hint.find(" > ") != String::npos) {
        const size_t a = hint.find(" (");
        const size_t e = a == String::npos ? String::npos : hint.find(')', a);
        if (e != String::npos) frage += "\r\rAktueller Schutz: " + Trim(hint.substr(a + 2, e - a - 2));
      }
    } else {
      frage = String(versteckte ? "alle " : "alle sichtbaren ") + f.zObjektMehrzahl +
              (schuetzen ? " schützen?" : " freigeben?");
    }
    if (!Frage("Wollen Sie jetzt " + frage)) return;
    const String text = schuetzen ? schutz : String();

    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    g->Enabled = false;
    g->Repaint();
    BalkenAnzeige(0, einzeln ? 1 : zeilen, 5, "Geräteschutz wird aktualisiert");
    f.frm1_stbStatus->Panels->Items[0]->Text = " * Bitte warten...";
    const int von = einzeln ? aktuell : 1, bis = einzeln ? aktuell : zeilen - 1;
    int anzahl = 0, seit = 0;
    for (int r = std::max(von, 1); r <= bis && r < zeilen; ++r) {
      if (++seit > f.iBalkenSchritt) {
        seit = 0;
        BalkenAnzeige(1, r, 0, "");
        Application->ProcessMessages();
      }
      if (!versteckte && g->RowHeights[r] == 0) continue;
      const String zname = DateiPipe(1, 1, g->Cells[0][r], "!!");
      if (zname == geraete::kSystemeintrag || zname.empty()) continue;
      f.frm1_stbStatus->Panels->Items[0]->Text = " * UPDATE " + f.zObjektTabelle + " SCHUTZ: " + zname;
      if (geraetesperre::Schreiben(f, zname, text) >= 0) {
        ++anzahl;
        continue;
      }
      String meldung = "Ändern des Datensatzes (" + zname +
                       ") NICHT erfolgreich.\r\r"
                       "Sie finden weitere Informationen in der Statusanzeige des DB-Panels.\r\r";
      if (bis > von) {
        meldung += "Wollen Sie den Vorgang fortsetzen?";
        if (!Frage(meldung, MB_ICONWARNING)) break;
      } else {
        Application->MessageBox(meldung, "Sicherheitsabfrage", MB_OK | MB_ICONWARNING);
        break;
      }
    }
    BalkenAnzeige(2, 0, 0, "");
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    g->Enabled = true;
    g->Repaint();
    f.frm1_stbStatus->Panels->Items[0]->Text = " Bearbeitung " + f.zObjektMehrzahl + "schutz beendet.";
    Info(f.zObjektMehrzahl + "schutz bearbeitet: " + IntToStr(anzahl));
    if (anzahl > 0) {
      ListeLaden(0, 1, 0, "01_Name");
      Application->ProcessMessages();
      if (aktuell > 0 && aktuell < g->RowCount) g->Row = aktuell;
      g->LeftCol = 0;
      Klicken(&f, "frm1_img1_Markierten", 1);
      Application->ProcessMessages();
      frm1_tmr1_GeraWechsel->Enabled = true;
    }
  });
  g->Enabled = true;
  Screen->Cursor = crDefault;
}

void GeraeteReiter::frm1_MenuGeraet_SchutzReiterGClick(TObject*) {
  TForm1& f = Self();
  TStringGrid* g = f.frm1_grd1_GListe;
  RunGuarded("TForm1::frm1_MenuGeraet_SystemeintragClick()", [&] {
    f.frm1_cb1_Filter->Text = "";
    ReiterZeigen(f);
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    const int tag = static_cast<int>(frm1_MenuGeraet_SchutzReiterG->Tag);
    frm1_MenuGeraet_SchutzReiterG->Tag = 0;
    g->Visible = false;
    int gezeigt = 0;
    for (int r = 1; r < g->RowCount; ++r) {
      const String satz = g->Cells[0][r];
      const String schutz = DateiPipe(1, 61, satz, "");
      const bool gesperrt = !Trim(schutz).empty() || DateiPipe(1, 1, satz, "!!") == geraete::kSystemeintrag;
      const bool zeigen = tag == 0   ? gesperrt
                          : tag == 1 ? !gesperrt
                                     : schutz.find(geraete::kBearbeitet) != String::npos;
      g->RowHeights[r] = zeigen ? g->DefaultRowHeight : 0;
      gezeigt += zeigen ? 1 : 0;
    }
    g->Visible = true;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    f.frm1_stbStatus->Panels->Items[6]->Text = " Aktualisierung = " + ZeitStempel(12, "");
    frm1_lblTab1_1->Caption = "Geräte (" + IntToStr(gezeigt) + "):";
    frm1_lblTab1_1->Tag = gezeigt;
  });
  g->Visible = true;
  Screen->Cursor = crDefault;
}

void GeraeteReiter::frm1_MenuGeraet_SchutzListeClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuGeraet_SchutzListeClick()", [&] {
    if (!Sicherheit(1, 11, "")) return;
    if (TCustomForm* dlg = Formular("Form6")) {
      dlg->Tag = 1;
      if (auto* m = Element<TComponent>(dlg, "frm6_chkModusL")) m->Tag = 10;
      dlg->ShowModal();
    }
    Self().frm1_ToolBar1->Repaint();
  });
}

void GeraeteReiter::frm1_MenuGeraet_PatchesClick(TObject*) {
  ReiterZeigen(Self());
  if (Oeffner().PatchdialogZeile) Oeffner().PatchdialogZeile(0);
  if (Oeffner().Patchdialog) Oeffner().Patchdialog(1);
}

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/schutz.cpp", {
    Named<TComponent>("Form1", "frm1_img1_Markierten"),
    Named<TCustomForm>("Form6"),
    Named<TComponent>("Form6", "frm6_chkModusL"),
});
// clang-format on

}  // namespace
