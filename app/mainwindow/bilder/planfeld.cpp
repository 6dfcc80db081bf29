// The plan field of a device and what writes it: the marker position clicked on the device plan
// or office plan, and the plan files chosen in the picture-open dialog.
#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/bilder/bildansichten.h"
#include "app/mainwindow/bilder/bilderintern.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/bilder.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String OhneKoordinaten(const String& t) {
  const size_t k = t.find(" (");
  return Trim(k == String::npos ? t : t.substr(0, k));
}

}  // namespace

String PlanTeil(const String& planfeld) {
  const size_t o = planfeld.find("Office:");
  return OhneKoordinaten(o == String::npos ? planfeld : planfeld.substr(0, o));
}

String OfficeTeil(const String& planfeld) {
  const size_t o = planfeld.find("Office:");
  return o == String::npos ? String() : OhneKoordinaten(planfeld.substr(o + 7));
}

String PlanfeldMitPlan(const String& planfeld, const String& referenz) {
  const size_t o = planfeld.find("Office:");
  return referenz + (o == String::npos ? String() : "    " + Trim(planfeld.substr(o)));
}

String PlanfeldMitOffice(const String& planfeld, const String& referenz) {
  const size_t o = planfeld.find("Office:");
  return Trim(o == String::npos ? planfeld : planfeld.substr(0, o)) + "    Office: " + referenz;
}

namespace {

template <class T>
T* E(const String& name) {
  return Element<T>(&bildansicht::F(), name.c_str());
}

// Runs the click of the main window's control or menu item `name`.
void PlanBefehl(const String& name) { BefehlAusfuehren(bildansicht::F(), name.c_str()); }

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("bilder/planfeld.cpp",
                          {
                              Named<TComponent>("Form1", "frm1_btnMarkieren"),
                              Named<TComponent>("Form1", "frm1_btn9_Eingabe"),
                              Named<TComponent>("Form1", "frm1_img2_PlanEdit"),
                              Named<TComboBox>("Form1", "frm1_cbBereiche"),
                              Named<TComponent>("Form1", "frm1_imgCBOK"),
                              Named<TComponent>("Form1", "frm1_imgCBKreuz"),
                              Named<TWinControl>("Form1", "frm1_tabG_Plan"),
                              Named<TWinControl>("Form1", "frm1_tabG_Office"),
                          },
                          [](ByNameTable& t) {
                            for (const String k : {"2", "9"}) {
                              t.Add<TButton>("Form1", "frm1_btn" + k + "_Koord");
                              t.Add<TImage>("Form1", "frm1_img" + k + "_Drehen");
                              t.Add<TImage>("Form1", "frm1_img" + k + "_Plan");
                              t.Add<TLabel>("Form1", "frm1_lblTab" + k + "_5");
                              t.Add<TScrollBar>("Form1", "frm1_scr" + k + "_Horz");
                              t.Add<TScrollBar>("Form1", "frm1_scr" + k + "_Vert");
                              t.Add<TComponent>("Form1", "frm1_btn" + k + "_Aktuell");
                              t.Add<TComboBox>("Form1", "frm1_cb" + k + "_Faktor");
                            }
                            for (const String k : {"2", "9", "S3", "S4", "S6"})
                              t.Add<TComponent>("Form1", "frm1_img" + k + "_Funktionen");
                            for (const String k : {"S3", "S4", "S6"}) t.Add<TImage>("Form1", "frm1_img" + k + "_Plan");
                          });

// ---- Marker coordinates (device plan "2" and office plan "9") ----------------------------------------

void KoordKlick(const String& k) {
  RunGuarded("TForm1::frm1_btn" + k + "_KoordClick()", [&] {
    auto* knopf = E<TButton>("frm1_btn" + k + "_Koord");
    auto* drehen = E<TImage>("frm1_img" + k + "_Drehen");
    auto* bild = E<TImage>("frm1_img" + k + "_Plan");
    auto* datei = E<TLabel>("frm1_lblTab" + k + "_5");
    if (!knopf || !bild || !datei) return;
    String name = datei->Caption();
    const size_t kl = name.find('(');
    if (kl != String::npos) name = name.substr(0, kl + 1);
    if (Trim(name).empty()) {
      const String e = bildansicht::F().zObjektEinzahl;
      Application->MessageBox(k == "2" ? "Es ist kein Standortplan angegeben.\r\rOrdnen Sie erst dem aktuellen " + e +
                                             " einen Plan über\rdas Feld 'Grafikplan' in den Eingabefeldern zu."
                                       : "Es ist kein Officeplan angegeben.\r\rOrdnen Sie erst dem aktuellen " + e +
                                             " einen Offiecplan\rüber das Feld 'Grafikplan' in den Eingabefeldern zu.",
                              "Information", MB_OK | MB_ICONINFORMATION);
      return;
    }
    if (knopf->Tag == 1) {
      knopf->Caption = "Koordinaten bearbeiten";
      if (drehen) drehen->Visible = true;
      knopf->Tag = 0;
      bild->Cursor = crDefault;
      Application->ProcessMessages();
    } else if (drehen && drehen->Tag != 0) {
      ShowMessage("Die Grafik ist gedreht (" + IntToStr(drehen->Tag) +
                  "°); bitte ändern Sie dies erst mit dem\rButton Aktualisieren oder dem Symbol Drehen.");
    } else {
      ShowMessage(
          "Bitte klicken Sie im Plan die gewünschte Position an.\r\rZum Abbrechen drücken Sie den Button erneut.");
      if (drehen) drehen->Visible = false;
      knopf->Tag = 1;
      knopf->Caption = "Abbruch";
      bild->Cursor = crCross;
      Application->ProcessMessages();
    }
  });
}

void PlanMausDown(const String& k, TMouseButton Button, int X, int Y) {
  RunGuarded("TForm1::frm1_img" + k + "_PlanMouseDown()", [&] {
    if (Button == mbRight) {
      PlanBefehl("frm1_img" + k + "_Funktionen");
      return;
    }
    auto* knopf = E<TButton>("frm1_btn" + k + "_Koord");
    if (!knopf || knopf->Tag != 1 || !bildansicht::F().Geraete->frm1_grdGeraet) return;
    String rec = bildansicht::F().Geraete->frm1_grdGeraet->Cells[1][0];
    const String feld = DateiPipe(1, 7, rec, "");
    String plan = k == "2" ? PlanTeil(Trim(feld)) : OfficeTeil(Trim(feld));
    auto* horz = E<TScrollBar>("frm1_scr" + k + "_Horz");
    auto* vert = E<TScrollBar>("frm1_scr" + k + "_Vert");
    const int h = horz ? int(horz->Position) : 0, v = vert ? int(vert->Position) : 0;
    int x = 0, y = 0;
    String datei = plan;
    if (!datei.empty() && datei.find('\\') == String::npos && datei.find('/') == String::npos)
      datei = bildansicht::F().zGrafikPfad + datei;
    auto* faktor = E<TComboBox>("frm1_cb" + k + "_Faktor");
    PlanPosition(E<TImage>("frm1_img" + k + "_Plan"), X, Y, faktor ? StrToIntDef(Trim(faktor->Text()), 100) : 100,
                 datei, h, v, x, y);
    if (bildansicht::F().oDebug)
      ShowMessage("X/Y: " + IntToStr(x) + "/" + IntToStr(y) + "\r\rSliderH: " + IntToStr(h) +
                  "  SliderV: " + IntToStr(v));
    const String referenz = plan + "  (" + IntToStr(x) + "/" + IntToStr(y) + ")";
    rec = DateiPipe(2, 7, rec, k == "2" ? PlanfeldMitPlan(feld, referenz) : PlanfeldMitOffice(feld, referenz));
    bildansicht::F().Geraete->frm1_grdGeraet->Cells[1][0] = rec;
    bildansicht::F().Geraete->frm1_grdGeraet->Repaint();
    if (bildansicht::F().Geraete->frm1_grdGeraet->FixedColor != clLime) {
      if (auto* m = E<TComponent>("frm1_btnMarkieren")) m->Tag = 1;
      PlanBefehl("frm1_btnMarkieren");
    }
    KoordKlick(k);
    PlanBefehl("frm1_btn" + k + "_Aktuell");
    if (bildansicht::F().oAutoAendG) {
      bildansicht::F().frm1_tmrPrgStart->Tag = 50;
      bildansicht::F().frm1_tmrPrgStart->Enabled = true;
    }
  });
}

// ---- Plan file choice -------------------------------------------------------------------------------

void EingabeOeffnen(int seite, int auswahl) {
  bildansicht::F().frm1_tabAuswahl->ActivePage = bildansicht::F().frm1_tabGeraete;
  bildansicht::F().frm1_tabG_Geraete->ActivePageIndex = seite;
  if (auto* b = E<TComponent>("frm1_btn9_Eingabe")) b->Tag = auswahl;
  if (auto* i = E<TComponent>("frm1_img2_PlanEdit")) i->Tag = 7;
  TStringGrid* g = bildansicht::F().Geraete->frm1_grdGeraet;
  if (g && g->OnMouseDown) g->OnMouseDown(g, mbLeft, TShiftState(), 0, 0);
}

void PlanWaehlen(bool office) {
  const String k = office ? "9" : "2";
  RunGuarded("TForm1::frm1_btn" + k + "_EingabeClick()", [&] {
    const int seite = office ? 2 : 1;
    bildansicht::F().frm1_tabAuswahl->ActivePage = bildansicht::F().frm1_tabGeraete;
    bildansicht::F().frm1_tabG_Geraete->ActivePageIndex = seite;
    String aktuell = E<TLabel>("frm1_lblTab" + k + "_5") ? String(E<TLabel>("frm1_lblTab" + k + "_5")->Caption()) : "";
    if (aktuell.find("  (") != String::npos) aktuell = Trim(aktuell.substr(0, aktuell.find("  (")));
    if (!aktuell.empty() && aktuell.find('\\') == String::npos && aktuell.find('/') == String::npos)
      aktuell = bildansicht::F().zGrafikPfad + aktuell;
    Application->ProcessMessages();
    TOpenPictureDialog* d = bildansicht::F().frm1_dlgBildLaden;
    d->Title = office ? "Officeplan auswählen" : "Standortplan auswählen";
    d->Options = TOpenOptions() << ofFileMustExist;
    d->Filter = kPlanFilter;  // only what the viewer reads
    d->DefaultExt = "*.jpg";
    d->InitialDir = bildansicht::F().zGrafikPfad;
    d->FileName = aktuell;
    if (bildansicht::F().Geraete->frm1_grdGeraet) bildansicht::F().Geraete->frm1_grdGeraet->Enabled = false;
    auto* eingabe = E<TComboBox>("frm1_cbBereiche");
    if (d->Execute()) {
      const String name = PlanDateiname(d->FileName, bildansicht::F().zGrafikPfad);
      if (eingabe) {
        const String text = eingabe->Text();
        eingabe->Text =
            office ? PlanfeldMitOffice(text, name)
                   : name + (text.find("Office:") == String::npos ? String()
                                                                  : "    " + Trim(text.substr(text.find("Office:"))));
      }
      Application->ProcessMessages();
      PlanBefehl("frm1_imgCBOK");
      if (!bildansicht::F().oFeldwechsel) bildansicht::F().frm1_tabG_Geraete->ActivePageIndex = seite;
      Application->ProcessMessages();
      PlanBefehl("frm1_btn" + k + "_Aktuell");
    } else {
      PlanBefehl("frm1_imgCBKreuz");
    }
    d->Title = "Grafikdatei auswählen";
    if (bildansicht::F().Geraete->frm1_grdGeraet) {
      bildansicht::F().Geraete->frm1_grdGeraet->Enabled = true;
      bildansicht::F().Geraete->frm1_grdGeraet->Repaint();
    }
  });
}

}  // namespace

// Binds the marker, plan choice and rack picture handlers to the views' controls.
void PlanfeldBinden(TForm1* f) {
  // The main window is being built: its controls are found on `f`, not through Form1.
  for (const char* k : {"2", "9"}) {
    const String key = k;
    if (auto* b = Element<TButton>(f, ("frm1_btn" + key + "_Koord").c_str()))
      b->OnClick = [key](TObject*) { KoordKlick(key); };
    if (auto* i = Element<TImage>(f, ("frm1_img" + key + "_Plan").c_str()))
      i->OnMouseDown = [key](TObject*, TMouseButton b, TShiftState, int x, int y) { PlanMausDown(key, b, x, y); };
  }
  for (const char* k : {"S3", "S4", "S6"}) {
    const String key = k;
    if (auto* i = Element<TImage>(f, ("frm1_img" + key + "_Plan").c_str()))
      i->OnMouseUp = [key](TObject*, TMouseButton b, TShiftState, int, int) {
        if (b == mbRight) PlanBefehl("frm1_img" + key + "_Funktionen");
      };
  }
  auto neu = [f](TWinControl* p, const char* name, const char* caption, int l) {
    auto* b = bildansicht::Neu<TButton>(f, p, name, l, 24, 90, 22);
    b->Caption = caption;
    b->Visible = f->oDebug;
    return b;
  };
  if (f->frm1_dlgBildLaden) f->frm1_dlgBildLaden->Title = "Grafikdatei auswählen";
  auto* plan = Element<TWinControl>(f, "frm1_tabG_Plan");
  auto* office = Element<TWinControl>(f, "frm1_tabG_Office");
  if (plan) neu(plan, "frm1_btn2_Eingabe", "Plan Eingabe", 700)->OnClick = [](TObject*) { PlanWaehlen(false); };
  if (office) neu(office, "frm1_btn9_Eingabe", "Office Eingabe", 700)->OnClick = [](TObject*) { PlanWaehlen(true); };
  auto bildKnopf = [f](TWinControl* p, const char* name, const char* hint) {
    TImage* i = kit::NeuesSymbol(f, p, name, 690, 6, 63, hint, {}, bildansicht::kKnopf);
    i->Visible = true;
    return i;
  };
  if (plan)
    bildKnopf(plan, "frm1_img2_PlanEdit", "Standortplan angeben")->OnClick = [](TObject*) { EingabeOeffnen(1, 1); };
  if (office)
    bildKnopf(office, "frm1_img9_OfficeEdit", "Officeplan angeben")->OnClick = [](TObject*) { EingabeOeffnen(2, 2); };
}
