// Main window: debug mode, user switch, password change, observer mode and the client-thread timer.
//
// Debug mode and observer mode reach controls of the main window and of the dialogs by name, so a
// control takes part as soon as its form creates it under that name.
#include "app/foundation/byname.h"
#include "app/foundation/clienten.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/anmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

struct Steuerelement {
  const char* Form;
  const char* Name;
};

// Controls shown only in debug mode.
// clang-format off
const Steuerelement kDebugElemente[] = {
    {"Form1", "frm1_lbDBDaten"}, {"Form1", "frm1_memHTML"}, {"Form1", "frm1_edUndo"},
    {"Form1", "frm1_lbl3_PortDaten"}, {"Form1", "frm1_lblFeldAnz"}, {"Form1", "frm1_btn2_Eingabe"},
    {"Form1", "frm1_btn9_Eingabe"}, {"Form1", "frm1_rtf3_Anzeige"}, {"Form1", "frm1_MenuSchrank_NeuLaden"},
    {"Form1", "frm1_symDebug"}, {"Form1", "frm1_lbMandanten"}, {"Form1", "frm1_btnM1_Aktuell"},
    {"Form1", "frm1_btnM2_Aktuell"}, {"Form1", "frm1_chk2_Plan"}, {"Form1", "frm1_lblS1_PortDaten"},
    {"Form1", "frm1_lblS2_Daten"}, {"Form1", "frm1_btnS_SchrDaten"}, {"Form1", "frm1_lblS_AKs"},
    {"Form1", "frm1_lbl1_GridC"}, {"Form1", "frm1_lbl1_GridR"}, {"Form1", "frm1_lbl5_GeraetZ"},
    {"Form1", "frm1_lbl6_Inhalt"}, {"Form1", "frm1_lbl7_GeraetZ"}, {"Form1", "frm1_grd7_ZuLinks"},
    {"Form1", "frm1_lblN_Rueckgabe"},
    {"Form2", "frm2_btnAuftragZubehoer"}, {"Form2", "frm2_lblAdresse"},
    {"Form3", "frm3_btnK_Optionen_Aktuell"}, {"Form3", "frm3_lblK_Ermitteln"}, {"Form3", "frm3_btnK_Benutzer_Aktuell"},
    {"Form3", "frm3_grdK_Typen_Daten"}, {"Form3", "frm3_grdK_Status_Daten"}, {"Form3", "frm3_lblK_iLast1"},
    {"Form3", "frm3_lblK_iLast2"},
    {"Form5", "frm5_btn1_Aktualisieren"}, {"Form5", "frm5_btn2_MultiDatei"}, {"Form5", "frm5_lbl2_MultiDatei"},
    {"Form5", "frm5_btn3_Aktuell"}, {"Form5", "frm5_lblK_iLast1"}, {"Form5", "frm5_lblK_iLast2"},
    {"Form6", "frm6_lblSuchen"}, {"Form6", "frm6_edSuchen"}, {"Form6", "frm6_chkModusL"},
    {"Form6", "frm6_btnListeAkt"}, {"Form6", "frm6_btn1_Aktualisieren"},
    {"Form7", "frm7_btn1_PruefenGeraet"}, {"Form7", "frm7_btn1_PruefenSchrank"}, {"Form7", "frm7_btn1_PruefenKompos"},
    {"Form7", "frm7_btn1_PruefenNetz"}, {"Form7", "frm7_grd2_Pseudo"},
    {"Form10", "frm10_btn2_ImportG"}, {"Form10", "frm10_btn2_ImportS"},
    {"Form13", "frm13_btnAktuell"}, {"Form13", "frm13_btnPortDaten"}, {"Form13", "frm13_lblInfoOpt_2"},
    {"Form13", "frm13_lblAuswahl_2"}, {"Form13", "frm13_lblDaten"}, {"Form13", "frm13_lbl_iRow"},
    {"Form13", "frm13_rtfPruefen_2"}, {"Form13", "frm13_btnGeraet_2"}, {"Form13", "frm13_lblPortDaten"},
    {"Form14", "frm14_btnListeAkt"}, {"Form14", "frm14_btn2_SchrDaten"}, {"Form14", "frm14_lbl6_AKDatei"},
    {"Form14", "frm14_lbl2_Daten"}, {"Form14", "frm14_lbl6_Daten"}, {"Form14", "frm14_lbl6_Leitung"},
    {"Form14", "frm14_lb6_Reset"}, {"Form14", "frm14_lblSchrankTag"},
    {"Form15", "frm15_grdGeraete"}, {"Form16", "frm16_rtf2_Pseudo"}, {"Form17", "frm17_lblGeraetZ"},
    {"Form18", "frm18_lblInfo"},
    {"Form23", "frm23_btnAktuell"}, {"Form23", "frm23_btnAuswahlS"}, {"Form23", "frm23_btnAuswahlP"},
    {"Form23", "frm23_btn1_Aktuell"}, {"Form23", "frm23_btn1_Reorg"}, {"Form23", "frm23_lblPanelInfo"},
    {"Form23", "frm23_lblZ_PanelInfo"}, {"Form23", "frm23_lblDaten"}, {"Form23", "frm23_lbl4_SchrData"},
    {"Form23", "frm23_lb2_Ports"}, {"Form23", "frm23_lbl6_SchrData"}, {"Form23", "frm23_btnZ_Aktuell"},
    {"Form23", "frm23_btn1_Porttyp"}, {"Form23", "frm23_rtf3_Anzeige"},
    {"Form24", "frm24_lbl4_Daten"}, {"Form24", "frm24_lbl5_PortDaten"}, {"Form24", "frm24_btn5_PortDaten"},
    {"Form25", "frm25_lbl1_GPlan"}, {"Form25", "frm25_lbl1_GKoord"},
    {"Form27", "frm27_btn1_Aktuell"}, {"Form27", "frm27_btn1_SchrDaten"}, {"Form27", "frm27_lbl1_Daten"},
    {"Form27", "frm27_lbl7_Schrank"},
    {"Form33", "frm33_btn2_Aktuell"}, {"Form33", "frm33_lbAkKompo"}, {"Form33", "frm33_lb1_Komponenten"},
    {"Form33", "frm33_lbl2_Daten"}, {"Form33", "frm33_btn3_Zeichnen"}, {"Form33", "frm33_lbl1_AktHE"},
};
// clang-format on

// Rack grids whose column 11 shows debug data.
const Steuerelement kDebugSpalte11[] = {
    {"Form1", "frm1_grd3_Schrank"},
    {"Form1", "frm1_grdS1_Schrank"},
    {"Form14", "frm14_grd6_Schrank"},
    {"Form27", "frm27_grd2_Schrank"},
};

// Input panels of the rack and component editors that grow in debug mode.
const Steuerelement kDebugEingabe[] = {{"Form14", "frm14_pan2_Eingabe"}, {"Form33", "frm33_pan2_Eingabe"}};

// Grids whose drawing shows more in debug mode.
const char* const kDebugGrids[] = {
    "frm1_grdM1_MListe",  "frm1_grdM2_Eingabe", "frm1_grdM3_GListe",  "frm1_grdGeraet",
    "frm1_grd1_GListe",   "frm1_grd3_Geraet",   "frm1_grd3_Schrank",  "frm1_grd4_Auftrag",
    "frm1_grd7_Zubehoer", "frm1_grdS_Auswahl",  "frm1_grdS2_Schrank", "frm1_grdS5_SchrankListe",
};

// Observer markers of the dialogs (the main window's own are members).
const Steuerelement kBeobachterElemente[] = {
    {"Form14", "frm14_lblBeModus"},   {"Form14", "frm14_panBeModus"},   {"Form23", "frm23_pan1_BeModus"},
    {"Form33", "frm33_lbl2_BeModus"}, {"Form33", "frm33_lbl3_BeModus"},
};

TComponent* Finden(const Steuerelement& e) { return Element<TComponent>(Formular(e.Form), e.Name); }

void Sichtbar(TComponent* c, bool sichtbar) {
  if (auto* ctl = dynamic_cast<TControl*>(c))
    ctl->Visible = sichtbar;
  else if (auto* item = dynamic_cast<TMenuItem*>(c))
    item->Visible = sichtbar;
}

// Every name above and below, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName(
    "benutzermodi.cpp",
    {Named<TControl>("Form1", "frm1_panDBank"), Named<TControl>("Form1", "frm1_lblGeraet"),
     Named<TControl>("Form1", "frm1_panEingabe")},
    [](ByNameTable& t) {
      auto alle = [&t](const auto& liste) {
        for (const Steuerelement& e : liste) t.Add<TCustomForm>(e.Form), t.Add<TComponent>(e.Form, e.Name);
      };
      alle(kDebugElemente);
      alle(kDebugSpalte11);
      alle(kDebugEingabe);
      alle(kBeobachterElemente);
      for (const char* name : kDebugGrids) t.Add<TControl>("Form1", name);
    });
// clang-format on

}  // namespace

void TForm1::frm1_MenuZusatz_DebugClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuZusatz_DebugClick()", [&] {
    const int tag = frm1_MenuZusatz_Debug->Tag;
    frm1_MenuZusatz_Debug->Tag = 0;
    oDebug = !oDebug;
    if (oDebug && tag == 0)
      ShowMessage("Im Debugmodus können viele Meldungen erscheinen.\rDiese müssen immer bestätigt werden.");
    if (!oDebug)
      if (auto* p = Element<TControl>(this, "frm1_panDBank")) p->Height = 27;

    for (const Steuerelement& e : kDebugElemente) Sichtbar(Finden(e), oDebug);
    frm1_MenuZusatz_Debug->Checked = oDebug;
    if (auto* knopf = Element<TToolButton>(this, "frm1_symDebug")) knopf->Down = oDebug;
    // The "Debug" button comes and goes: the help row right of the tool bar follows.
    HilfeKopfAnordnen();
    if (auto* l = Element<TControl>(this, "frm1_lblGeraet")) l->ShowHint = oDebug;

    const int d = oDebug ? 1 : 0;
    if (auto* p = Element<TControl>(this, "frm1_panEingabe")) p->Height = 31 + 60 * d;
    for (const Steuerelement& e : kDebugSpalte11)
      if (auto* g = dynamic_cast<TCustomGrid*>(Finden(e)); g && g->ColCount() > 11) g->ColWidths[11] = 150 * d;
    for (const Steuerelement& e : kDebugEingabe)
      if (auto* p = dynamic_cast<TControl*>(Finden(e))) p->Height = 25 + 50 * d;
    for (const char* name : kDebugGrids)
      if (auto* g = Element<TControl>(this, name)) g->Invalidate();

    if (!oDebug) Caption = zProgTitel;
  });
}

void TForm1::frm1_MenuDatei_BeendenClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuDatei_BeendenClick()", [&] {
    // Only the main window in front asks; a window that is already ending (disabled by FormClose,
    // for example after a cancelled login) has nothing left to ask.
    if (Screen->ActiveForm != this || !Enabled || Application->Terminated) return;
    if (!kit::Frage("Wollen Sie das Programm wirklich beenden?", "Sicherheitsabfrage", MB_ICONQUESTION)) return;
    Close();
  });
}

void TForm1::frm1_MenuZusatz_SchutzClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuZusatz_SchutzClick()", [&] {
    if (!Form4) throw Exception("Der Anmeldedialog fehlt.");
    Form4->frm4_btnOK->Tag = 0;
    // The lock button shows pressed while the login dialog is open.
    auto* schloss = Element<TToolButton>(this, "frm1_symSchloss");
    if (schloss) schloss->Down = true;
    Form4->ShowModal();
    if (schloss) schloss->Down = false;
    frm1_ToolBar1->Invalidate();
    // The program ends after a cancelled login; otherwise the current device is shown again under
    // the new user's rights (its label's right click ends any edit mode and re-reads the device).
    if (LoginCancelled()) return;
    if (auto* l = Element<TControl>(this, "frm1_lblGeraet"); l && l->OnMouseDown)
      l->OnMouseDown(l, mbRight, TShiftState(), 0, 0);
  });
}

void TForm1::frm1_MenuZusatz_PasswortClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuZusatz_PasswortClick()", [&] {
    if (!Form4) throw Exception("Der Anmeldedialog fehlt.");
    Form4->frm4_btnOK->Tag = 1;
    Form4->ShowModal();
    frm1_ToolBar1->Invalidate();
  });
}

void TForm1::frm1_symBeobachterClick(TObject* Sender) {
  RunGuarded("TForm1::frm1_symBeobachterClick()", [&] {
    if (Sender && !Sicherheit(1, 46, "")) {
      frm1_symBeobachter->Down = frm1_symBeobachter->Tag == 0;  // a user's click toggled it
      return;
    }
    const bool an = frm1_symBeobachter->Tag != 0;
    frm1_MenuBearbeiten_Beobachter->Checked = an;
    frm1_symBeobachter->Tag = an ? 0 : 1;
    frm1_symBeobachter->Down = an;
    frm1_lblBeModus->Visible = an;
    frm1_lblOnline->Visible = !an;
    frm1_lblM2_Beobachter->Height = 40;
    frm1_lblM2_Beobachter->Visible = an;
    for (const Steuerelement& e : kBeobachterElemente) Sichtbar(Finden(e), an);
    Clienten(1);
    Resize();
  });
}

void TForm1::frm1_tmrThreadCTimer(TObject*) {
  RunGuarded("TForm1::frm1_tmrThreadCTimer()", [&] {
    frm1_tmrThreadC->Enabled = false;
    // The cycle switches the timer on again when it has ended.
    if (Oeffner().KlientenZyklus) Oeffner().KlientenZyklus();
  });
}
