// The topology dialog's site plan (tab "Gelände"): the rack list and the list of racks without a
// site plan, the refresh that hands the racks to the picture routine (page 244), the hit test,
// quick info and clicks on the plan, and the location plan of the tab "Vorgaben".
#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/network/host.h"
#include "app/network/topologie/lageplandaten.h"
#include "app/network/topologie/topologie.h"
#include "app/objects/bilddateien.h"
#include "app/objects/bilder.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// The controls addressed here without being created, such as the rack list and the plan image,
// must exist before the call.
void TForm24::LageplanBauen() {
  auto klick = [this](void (TForm24::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm24_img1_Standort =
      kit::NeuesSymbol(this, frm24_box1_Schrank, "frm24_img1_Standort", 226, 22, 42, "Aktuellen Standortplan anzeigen");
  frm24_img1_Standort->OnClick = klick(&TForm24::frm24_img1_StandortClick);

  TWinControl* s = frm24_tabGelaende;
  frm24_lbl4_0 = akbau::Label(this, s, "frm24_lbl4_0", "Schrankauswahl (0):", 5, 5, 180);
  frm24_lbl4_0->Font->Style = TFontStyles() << fsBold;
  frm24_clb4_Schrank->Top = 22;
  frm24_clb4_Schrank->Width = 182;
  // Item 0 is the heading and the racks start at 1. The refresh relies on this offset when it maps
  // item i to plan entry i - 1.
  frm24_clb4_Schrank->Items->Strings[0] = "Schrank:";
  frm24_btn4_AktSchrank = akbau::Knopf(this, s, "frm24_btn4_AktSchrank", "Akt. Liste", 5, 226, 80);
  frm24_btn4_AktSchrank->Hint = "Schrankliste des Plans neu aufbauen";
  frm24_btn4_AktSchrank->ShowHint = true;
  // The list box raises OnDrawItem only in an owner-drawn style; without this line the handler
  // below would never run.
  frm24_lb4_OhnePlan->Style = lbOwnerDrawFixed;
  frm24_lb4_OhnePlan->ItemHeight = 16;
  frm24_lbl4_20->Caption = "...ohne Angabe Standortplan:";

  frm24_btn4_AktSchrank->OnClick = klick(&TForm24::frm24_btn4_AktSchrankClick);
  frm24_btn4_Aktuell->OnClick = klick(&TForm24::frm24_btn4_AktuellClick);
  frm24_lb4_OhnePlan->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm24_lb4_OhnePlanDrawItem(c, i, r, st);
  };
  frm24_lb4_OhnePlan->OnDblClick = klick(&TForm24::frm24_lb4_OhnePlanDblClick);
  frm24_img4_Plan->OnMouseMove = [this](TObject* o, TShiftState sh, int x, int y) {
    frm24_img4_PlanMouseMove(o, sh, x, y);
  };
  frm24_img4_Plan->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    frm24_img4_PlanMouseDown(o, b, sh, x, y);
  };
  frm24_rtf4_ToolTip->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    frm24_rtf4_ToolTipMouseDown(o, b, sh, x, y);
  };
  frm24_img4_Beenden->OnClick = klick(&TForm24::frm24_img4_BeendenClick);
  // Keeps the rebuild of the rack list as a callable, so it can be started without a click on the
  // button.
  GelaendeSchraenke = klick(&TForm24::frm24_btn4_AktSchrankClick);
}

TForm24::~TForm24() {
  // Cleared only if it still points to the data of this form; a pointer set by another one stays.
  // Left in place, it would refer to a destroyed form.
  if (PlanOverlays.Gelaende == &Plandaten) PlanOverlays.Gelaende = nullptr;
  // The form owns the three lists. Any of them may still be null, which delete accepts.
  delete frm24_slTopologie;
  delete frm24_slVerbindungen;
  delete frm24_slPlan;
}

void TForm24::frm24_btn4_AktSchrankClick(TObject*) {
  RunGuarded("TForm24::frm24_btn4_AktSchrankClick()", [&] {
    const int n = frm24_slTopologie ? frm24_slTopologie->Count : 0;
    frm24_lb4_OhnePlan->Items->Clear();
    frm24_clb4_Schrank->Items->Clear();
    // The clear also removed the heading, so it is added again before the racks to keep their
    // numbering from 1.
    frm24_clb4_Schrank->Items->Add("Schrank:");
    frm24_clb4_Schrank->Header[0] = true;
    for (int i = 0; i < n; ++i) {
      const String eintrag = frm24_slTopologie->Strings[i];
      const String name = DateiPipe(1, 1, eintrag, "!!");
      // An entry without a name gets no line in either list.
      if (name.empty()) continue;
      frm24_clb4_Schrank->Items->Add(name);
      // Field 5 of the entry is the site plan. A rack without one is put in both lists: it can be
      // ticked above and is also named among those lacking a plan.
      if (DateiPipe(1, 5, eintrag, "!!").empty()) frm24_lb4_OhnePlan->Items->Add(name);
    }
    // Calls the handler of the "select all" image as a click would, so the racks are ticked by the
    // same code as by hand. It must come after the list has been filled.
    frm24_img4_AlleSetzen1->OnClick(frm24_img4_AlleSetzen1);
    // Ticking the racks enables the refresh; a topology without racks has nothing to draw.
    frm24_btn4_Aktuell->Enabled = n > 0;
    frm24_lbl4_0->Caption = "Schrankauswahl (" + IntToStr(n) + "):";
    // A count of 1 means that only the heading is there, so there is no rack to mark and no
    // drawing.
    if (n > 0 && frm24_clb4_Schrank->Items->Count > 1) {
      frm24_clb4_Schrank->ItemIndex = 1;
      Application->ProcessMessages();
      frm24_btn4_AktuellClick(nullptr);
    }
  });
}

void TForm24::Lageplan(int p1, int zoom, int breite, int hoehe, const String& datei) {
  // Only a real drawing prepares the lists anew. Viewing and saving leave them as they are, so
  // they match the picture on the screen.
  if (p1 == 0) lageplan::VorDemZeichnen(frm24_slPlan, frm24_slVerbindungen);
  // A reference, so all assignments go into the form's own data, which outlives the call of the
  // picture routine.
  GelaendePlanDaten& d = Plandaten;
  d.Knoten = frm24_slVerbindungen;
  d.Koord = frm24_slPlan;
  d.Punkte = "|";
  // The options are taken over on each call, so a changed setting shows at the next drawing
  // without any further notice.
  d.oLinien = E.Linien4;
  d.oDuenn = E.LineDuenn4;
  d.oVerbP = E.optVerbP;
  d.oVerbL = E.optVerbL;
  d.oVerbS = E.optVerbS;
  d.oSameS = E.optSameS;
  d.oBezeichnung = E.optAktSch4;
  d.oSchRght = E.optSchRght;
  d.oSchOhne = E.optSchOhne;
  d.oVermeiden = E.Vermeiden;
  d.Markiert = Schrankname(frm24_lbl4_Schrank->Caption());
  // The picture routine draws the racks only while this dialog hands them over.
  struct Uebergabe {
    explicit Uebergabe(GelaendePlanDaten* d) { PlanOverlays.Gelaende = d; }
    // The destructor takes the data back on every way out, including an exception from the picture
    // routine. If one of the lists is missing, a null pointer is handed over from the start.
    ~Uebergabe() { PlanOverlays.Gelaende = nullptr; }
  } uebergabe(frm24_slPlan && frm24_slVerbindungen ? &d : nullptr);
  // Must stay inside the lifetime of the local object above, since the racks are on offer only
  // until the method ends.
  Grafiken(p1, zoom, breite, hoehe, datei, frm24_img4_Plan, 244);
}

void TForm24::frm24_btn4_AktuellClick(TObject*) {
  RunGuarded("TForm24::frm24_btn4_AktuellClick()", [&] {
    frm24_pan4_ToolTip->Visible = false;
    // Locked while the refresh runs and released as its last step, so a second click cannot start
    // another one in between.
    frm24_btn4_Aktuell->Enabled = false;
    // Item 1 of the check list belongs to plan entry 0. The ticks are written before the drawing
    // because Lageplan hands this very list to the picture routine.
    for (int i = 1; i < frm24_clb4_Schrank->Items->Count; ++i)
      if (frm24_slPlan && i - 1 < frm24_slPlan->Count)
        frm24_slPlan->Strings[i - 1] = lageplan::Planeintrag(frm24_clb4_Schrank->Checked[i]);
    // The plan file is worked out from the packed record in column 1, row 0 of the rack grid,
    // together with the graphics path.
    const String plan = lageplan::Plandatei(frm24_grd3_Schrank->Cells[1][0], Program()->zGrafikPfad);
    Lageplan(0, lageplan::Zoomwert(frm24_cb4_Faktor->Text()), 0, 0, plan);
    frm24_btn4_Aktuell->Enabled = true;
  });
}

void TForm24::frm24_lb4_OhnePlanDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm24::frm24_lb4_OhnePlanDrawItem()", [&] {
    TListBox* l = frm24_lb4_OhnePlan;
    // An owner-drawn list box can ask for index -1 when it is empty, for instance to show the
    // focus.
    if (Index < 0 || Index >= l->Items->Count) return;
    // Without a host the list of rack locations is empty, and the text is built from the rack name
    // alone.
    const lageplan::Ohneplanteile t =
        lageplan::OhnePlanText(l->Items->Strings[Index], Netzhost() ? Netzhost()->NetzSchrankOrte() : String());
    const bool an = l->Enabled;
    kit::Zeile(l->Canvas, Rect, t.Name, an ? clNavy : clGray, an ? farbe::kHellblau : clWhite, t.Grau);
    // The frame ends one pixel before the right edge of the row and is drawn after the row's
    // content so that it stays visible.
    if (State.Contains(odSelected))
      kit::Rahmen(l->Canvas, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
  });
}

void TForm24::frm24_lb4_OhnePlanDblClick(TObject*) {
  RunGuarded("TForm24::frm24_lb4_OhnePlanDblClick()", [&] {
    if (frm24_lb4_OhnePlan->ItemIndex < 0) {
      ShowMessage("Bitte markieren Sie erst einen Schrankeintrag.");
      return;
    }
    // The rack functions act on the item marked in this list.
    frm24_btn4_Information->Tag = 41;
    TPopupMenu* menue = Netzhost() ? Netzhost()->NetzSchrankfunktionen() : nullptr;
    if (!menue) return;
    const TPoint p = Mouse->CursorPos;
    // The menu opens to the left of and slightly above the pointer: a click at (500, 300) puts its
    // corner at (365, 290).
    menue->Popup(p.x - 135, p.y - 10);
  });
}

void TForm24::frm24_img1_StandortClick(TObject*) {
  RunGuarded("TForm24::frm24_img1_StandortClick()", [&] {
    const String wahl = frm24_cb1_Standort->Text();
    // Only the beginning of the entry for all locations is searched, so the rest of its wording
    // does not matter. That entry stands for no single plan that could be opened.
    if (wahl.find("[alle Stand") != String::npos) {
      Application->MessageBox("Bitte wählen Sie erst einen Standort aus.", "Information", MB_OK | MB_ICONINFORMATION);
      return;
    }
    // The plan goes to the picture program as one argument (or opens with the desktop's program).
    GrafikOeffnen(false, lageplan::Standortpfad(wahl, Program()->zGrafikPfad));
  });
}

// ---- Mouse on the site plan ---------------------------------------------------------------------

void TForm24::frm24_img4_PlanMouseMove(TObject*, TShiftState, int X, int Y) {
  RunGuarded("TForm24::frm24_img4_PlanMouseMove()", [&] {
    TImage* img = frm24_img4_Plan;
    if (kit::Debug())
      Caption = "X: " + IntToStr(X) + " / Y:" + IntToStr(Y) + "   sH: " + IntToStr(frm24_scr4_Horz->Position) +
                " / sV: " + IntToStr(frm24_scr4_Vert->Position);
    // The circles are stored in displayed pixels (zoom and scroll applied): the mouse position is
    // compared as it is.
    const int i = topologie::Treffer(topologie::Rechtecke(frm24_slPlan, 2), TPoint(X, Y));
    // The index found among the plan circles is used for the connection list as well, so it is
    // checked against that list's length first.
    const bool treffer = i >= 0 && frm24_slVerbindungen && i < frm24_slVerbindungen->Count;
    const String hover = treffer ? topologie::Hovertext(frm24_slVerbindungen->Strings[i]) : String();
    // As long as the pointer stays on the same circle, or stays off all circles, the text is
    // unchanged and nothing is rebuilt. This keeps the quick info from flickering at each mouse
    // move.
    if (hover == LetzterHover4) return;
    TRichEdit* r = frm24_rtf4_ToolTip;
    // The content is built while the panel still has its old state; it becomes visible only
    // afterwards, so the text of the previous rack does not appear first.
    if (treffer) QuickinfoAufbauen(img, frm24_pan4_ToolTip, r, frm24_slVerbindungen->Strings[i], E.optInfo4, X, Y);
    r->SelStart = 0;
    Application->ProcessMessages();
    frm24_pan4_ToolTip->Visible = treffer;
    if (treffer) frm24_pan4_ToolTip->BringToFront();
    LetzterHover4 = hover;
    // The Tag of the progress bar passes the hit on to the mouse click: the index of the circle,
    // or -1 for none.
    frm24_pro4_Balken->Tag = treffer ? i : -1;
  });
}

void TForm24::frm24_img4_PlanMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm24::frm24_img4_PlanMouseDown()", [&] {
    // The click uses the hit stored by the last mouse move and not its own coordinates, so it
    // always concerns the rack whose quick info was built last.
    const int i = frm24_pro4_Balken->Tag;
    if (i < 0 || !frm24_slVerbindungen || i >= frm24_slVerbindungen->Count) {
      ShowMessage("Bitte klicken Sie auf einen Schrankkreis für weitere Funktionen.");
      return;
    }
    const String eintrag = frm24_slVerbindungen->Strings[i];
    KreisKlick(eintrag, Button, [&] {
      // The rack functions menu of the tab acts on the marked item of the rack list and the title:
      // both name the clicked rack while its command runs.
      const String name = DateiPipe(1, 1, eintrag, "!!");
      // Title and marked item are saved here because the command works on the clicked rack only
      // for the moment; both are put back at the end.
      const String vorher = frm24_lbl4_Schrank->Caption();
      const int markiert = frm24_clb4_Schrank->ItemIndex;
      frm24_lbl4_Schrank->Caption = name;
      const int k = frm24_clb4_Schrank->Items->IndexOf(name);
      // IndexOf gives -1 for an unknown rack and 0 for the heading; neither may be marked, so only
      // values above 0 count.
      if (k > 0) frm24_clb4_Schrank->ItemIndex = k;
      if (frm24_img4_SchrankInfo->OnClick) frm24_img4_SchrankInfo->OnClick(frm24_img4_SchrankInfo);
      // A menu command chosen by the user arrives as a queued message. It has to run now, while
      // title and list still name the clicked rack.
      Application->ProcessMessages();
      frm24_lbl4_Schrank->Caption = vorher;
      frm24_clb4_Schrank->ItemIndex = markiert;
    });
  });
}

void TForm24::frm24_rtf4_ToolTipMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm24::frm24_rtf4_ToolTipMouseDown()", [&] {
    // The quick info is itself the button: left exports it, right writes it as HTML. The export
    // comes before the panel is hidden.
    if (Button == mbLeft) frm24_img4_ExportClick(frm24_img4_Export);
    if (Button == mbRight) frm24_img4_HTMLClick(frm24_img4_HTML);
    // A simulated move to the corner point (1, 1) closes the quick info, provided no circle covers
    // that point.
    if (frm24_pan4_ToolTip->Visible) frm24_img4_PlanMouseMove(frm24_img4_Plan, TShiftState(), 1, 1);
  });
}

// Closing goes through the mouse move and does not just hide the panel, since that also resets
// LetzterHover4 and the stored hit. Otherwise the next move over the same circle would find an
// unchanged text and leave the panel hidden.
void TForm24::frm24_img4_BeendenClick(TObject*) { frm24_img4_PlanMouseMove(frm24_img4_Plan, TShiftState(), 1, 1); }
