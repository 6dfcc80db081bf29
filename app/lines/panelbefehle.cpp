// The smaller commands of the line editor: the text of the tab "Panelinfo", the exports of the line
// grid, the target grid and the panel info, the help pictures, the panel zoom of a target panel and
// the rack protection list. The texts are made in panelinfo.h.
#include "app/foundation/byname.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/lines/leitungseditorintern.h"
#include "app/lines/panelinfo.h"
#include "app/objects/schrankinhalt.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace editor23;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("lines/panelbefehle.cpp", {
    Named<TCustomForm>("Form6"),
    Named<TComponent>("Form6", "frm6_chkModusL"),
});
// clang-format on

// Puts the main window's rack label back and draws its rack again, however the zoom ends.
struct SchrankZurueck {
  // The form whose target panel is enabled again at the end; held by reference, so it has to
  // outlive this object.
  TForm23& f;
  // The rack that was on show before the zoom. It has to be read before the view is switched,
  // since the destructor hands exactly this value back.
  String alt;
  // Runs on leaving the guarded lambda, by return or by exception. The host is asked for anew and
  // may be null; cursor and panel are restored even then. Waiting messages are handled before
  // frm23_panZiel is enabled, so clicks queued for its controls during the zoom still meet a
  // disabled panel.
  ~SchrankZurueck() {
    if (LeitungHost* h = Leitungshost()) h->LeitungSchrankZeigen(alt);
    Application->ProcessMessages();
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    f.frm23_panZiel->Enabled = true;
  }
};

}  // namespace

// Builds the controls and wires the clicks. It dereferences controls it does not create, such as
// frm23_chk2_TabOpts, the export entries of the menu and the labels of the target panel, so these
// must exist before the call.
void TForm23::PanelinfoAnlegen() {
  // Makes one picture on the given parent and attaches the click method if there is one. The
  // pictures made without a method are the help pictures; they get their click from the topic
  // table at the end.
  auto bild = [&](TWinControl* p, const char* name, int symbol, const char* hint, int l, int t,
                  void (TForm23::*h)(TObject*) = nullptr) {
    TImage* i = kit::NeuesSymbol(this, p, name, l, t, symbol, hint);
    if (h) i->OnClick = Klick(h);
    return i;
  };
  // ---- Tab "Panelinfo" ----
  TTabSheet* p = frm23_tab2_Panelinfo;
  frm23_btn2_Aktuell = Knopf(this, p, "frm23_btn2_Aktuell", "Anzeige aktualisieren", 6, 2, 140);
  frm23_btn2_Aktuell->OnClick = Klick(&TForm23::frm23_btn2_AktuellClick);
  // Each click flips the visibility of the options list. It is also brought to the front, so that
  // the info field does not cover it; a refresh of the tab hides it again.
  kit::NeuesSymbol(this, p, "frm23_img2_Optionen", 152, 6, 91, "Optionen einstellen")->OnClick = [this](TObject*) {
    frm23_chk2_TabOpts->Visible = !frm23_chk2_TabOpts->Visible();
    frm23_chk2_TabOpts->BringToFront();
  };
  frm23_img2_Export = bild(p, "frm23_img2_Export", 109, "Exportieren", 172, 6, &TForm23::frm23_img2_ExportClick);
  frm23_img2_HTML =
      bild(p, "frm23_img2_HTML", 117, "HTML Dokument mit Links erstellen", 192, 6, &TForm23::frm23_img2_HTMLClick);
  frm23_img2_Hilfe = bild(p, "frm23_img2_Hilfe", 58, "Aktuelle Hilfe", 212, 6);
  frm23_rtf2_Info = Neu<TRichEdit>(this, p, "frm23_rtf2_Info", 6, 30, 780, 330);
  // Tied to all four sides, the field grows and shrinks with the tab page.
  frm23_rtf2_Info->Anchors = TAnchors{akLeft, akTop, akRight, akBottom};
  frm23_rtf2_Info->ReadOnly = true;
  frm23_rtf2_Info->ScrollBars = ssBoth;
  // Needed after the info field has been made, because a control created later lies in front of
  // its older siblings.
  frm23_chk2_TabOpts->BringToFront();
  // Shown only after a refresh has listed port rows; frm23_btn2_AktuellClick hides it first and
  // shows it as its last step.
  frm23_lbl_Tab2 = Reitermarke(this, "frm23_lbl_Tab2", 5);

  // ---- Exports and help of the other areas ----
  TTabSheet* u = frm23_tab1_Uebersicht;
  frm23_img1_Export = bild(u, "frm23_img1_Export", 109, "Exportieren", 690, 2, &TForm23::frm23_img1_ExportClick);
  frm23_img1_HTML =
      bild(u, "frm23_img1_HTML", 117, "HTML Dokument mit Links erstellen", 710, 2, &TForm23::frm23_img1_HTMLClick);
  frm23_img1_Hilfe = bild(u, "frm23_img1_Hilfe", 58, "Aktuelle Hilfe", 730, 2);
  frm23_menuNetze_Export->OnClick = Klick(&TForm23::frm23_img1_ExportClick);
  frm23_menuNetze_ExportXML->OnClick = Klick(&TForm23::frm23_menuNetze_ExportXMLClick);
  TPanel* s = frm23_pan1_EingabeS;
  frm23_img1_Panelzoom =
      bild(s, "frm23_img1_Panelzoom", 66, "Panelzoom", 210, 220, &TForm23::frm23_img1_PanelzoomClick);
  frm23_img1_HilfeE = bild(s, "frm23_img1_HilfeE", 58, "Aktuelle Hilfe", 230, 220);
  TPanel* z = frm23_panZiel;
  frm23_imgZ_Hilfe = bild(z, "frm23_imgZ_Hilfe", 58, "Aktuelle Hilfe", 473, 4);
  frm23_imgZ_Export = bild(z, "frm23_imgZ_Export", 109, "Exportieren", 493, 4, &TForm23::frm23_imgZ_ExportClick);
  frm23_imgZ_HTML =
      bild(z, "frm23_imgZ_HTML", 117, "HTML Dokument mit Links erstellen", 513, 4, &TForm23::frm23_imgZ_HTMLClick);
  frm23_imgZ_PanelZoom =
      bild(z, "frm23_imgZ_PanelZoom", 66, "Schrankinformationen", 533, 4, &TForm23::frm23_imgZ_PanelZoomClick);
  frm23_imgZ_Schutz = bild(z, "frm23_imgZ_Schutz", 75, "Schrankschutzliste", 553, 4, &TForm23::frm23_imgZ_SchutzClick);
  // Held at the right edge, the five pictures keep their distance from it when the target panel
  // changes its width.
  for (TControl* c : std::initializer_list<TControl*>{frm23_imgZ_Hilfe, frm23_imgZ_Export, frm23_imgZ_HTML,
                                                      frm23_imgZ_PanelZoom, frm23_imgZ_Schutz})
    c->Anchors = TAnchors{akRight, akTop};
  // These labels act like the zoom picture. The handler ignores its sender and looks at the
  // picture's Tag, which is 0 here, so the rack and panel come from the target panel's labels.
  for (TLabel* l : {frm23_lblZ_Panel, frm23_lblZ_11}) {
    l->Cursor = crHandPoint;
    l->OnClick = Klick(&TForm23::frm23_imgZ_PanelZoomClick);
  }
  for (TLabel* l :
       {frm23_lblZ_Schutz, frm23_lblZ_15, frm23_lbl1_Panel1, frm23_lbl1_Panel2, frm23_lbl1_Panel3, frm23_lbl1_Panel4}) {
    l->Cursor = crHandPoint;
    l->OnClick = Klick(&TForm23::frm23_imgZ_SchutzClick);
  }
  frm23_imgSchrEditor = bild(frm23_panKopf, "frm23_imgSchrEditor", 13, "Schrankeditor...", 510, 24,
                             &TForm23::frm23_menuNetze_EditorClick);
  frm23_imgHilfe = bild(frm23_panKopf, "frm23_imgHilfe", 58, "Aktuelle Hilfe", 595, 24);
  frm23_img1_SchrEdit =
      bild(frm23_pan1_Info, "frm23_img1_SchrEdit", 13, "Diesen Dialog beenden und Schrankeditor starten", 230, 84,
           &TForm23::frm23_menuNetze_EditorClick);
  frm23_img4_Hilfe = bild(frm23_tab4_Standort, "frm23_img4_Hilfe", 58, "Aktuelle Hilfe", 700, 4);
  frm23_img5_Hilfe = bild(frm23_tab5_Panel, "frm23_img5_Hilfe", 58, "Online Hilfe", 350, 4);
  frm23_img6_Hilfe = bild(frm23_tab6_Schrank, "frm23_img6_Hilfe", 58, "Aktuelle Hilfe", 700, 4);

  // One manual topic per help picture.
  const struct {
    // Copied when the table is built. frm23_img3_Hilfe and frm23_menuHilfe_Hilfe are not created
    // in this method, so they must be set by then; a null entry fails both casts below and gets no
    // handler.
    TComponent* quelle;
    const char* thema;
  } hilfen[] = {
      {frm23_imgHilfe, "Dialog Leitungen - Übersicht"},
      {frm23_img1_Hilfe, "Dialog Leitungen - Übersicht"},
      {frm23_menuHilfe_Hilfe, "Dialog Leitungen - Übersicht"},
      {frm23_img1_HilfeE, "Dialog Leitungen - Eingabe von Leitungs- / Portdaten"},
      {frm23_img2_Hilfe, "Dialog Leitungen - Panelinfo"},
      {frm23_img3_Hilfe, "Dialog Leitungen - Verbindungen"},
      {frm23_img4_Hilfe, "Dialog Leitungen - Standort"},
      {frm23_img5_Hilfe, "Dialog Leitungen - Panelzoom"},
      {frm23_img6_Hilfe, "Dialog Leitungen - Schrankansicht"},
      {frm23_imgZ_Hilfe, "Dialog Leitungen - Leitungseingabe beim Zielschrank"},
  };
  for (const auto& h : hilfen) {
    const String thema = h.thema;
    // The topic is captured by value, because the click comes long after this loop and its local
    // string are gone.
    TNotifyEvent hilfe = [thema](TObject*) { HilfeFunktion(1, 0, thema, ""); };
    // TComponent has no OnClick of its own, so the entry is cast to the two kinds the table holds,
    // menu item and picture. A source of another kind would be passed over silently and needs a
    // cast of its own.
    if (auto* m = dynamic_cast<TMenuItem*>(h.quelle)) m->OnClick = hilfe;
    if (auto* i = dynamic_cast<TImage*>(h.quelle)) i->OnClick = hilfe;
  }
}

// Rebuilds the info text from nothing: the rack's contents first, then, if oTPort is set, the port
// table. Both inputs are read from label captions, so the text follows what the form shows at that
// moment.
void TForm23::frm23_btn2_AktuellClick(TObject*) {
  RunGuarded(
      "TForm23::frm23_btn2_AktuellClick()",
      [&] {
        frm23_chk2_TabOpts->Visible = false;
        // Hidden before the work starts, so a refresh that fails halfway or finds oTPort unset
        // leaves no marker standing.
        frm23_lbl_Tab2->Visible = false;
        Screen->Cursor = crHourGlass;
        // Lets the hidden controls and the hourglass be painted before the text is built, which
        // blocks the message loop.
        Application->ProcessMessages();
        TRichEdit* e = frm23_rtf2_Info;
        e->Clear();
        e->Paragraph->Alignment = taLeftJustify;
        e->Paragraph->FirstIndent = 10;
        e->Font->Name = "Arial";
        e->Font->Size = 8;
        e->SelAttributes->Name = "Arial";
        e->SelAttributes->Size = 8;
        e->Lines->Add("");
        const String schrank = frm23_lblDaten->Caption(), ports = frm23_lblPanelInfo->Caption();
        if (Debug())
          ShowMessage(String("oTPort: ") + (oTPort ? "ja" : "nein") + "\rZeilen: " +
                      IntToStr(frm23_grd1_Leitungen->RowCount) + "\r\rPanel: " + ports + "\r\rSchrank: " + schrank);
        Schrankinhalt(10, 1, schrank, "", e);
        TextRTF(1, clGreen, 8, "Arial", 4, e, " ");
        // The tab stops are set only after the rack's contents are written, for the port table
        // that follows. The count comes before the positions, so that all five indices, 0 to 4,
        // belong to existing stops.
        e->Paragraph->TabCount = 5;
        const int stops[] = {20, 35, 50, 80, 250};
        for (int i = 0; i < 5; ++i) e->Paragraph->Tab[i] = stops[i];
        if (oTPort) {
          // Two tabs follow "Typ", which leaves a column without a title before
          // "Schrank/Leitungen". The rows from PortZeilen rely on the same stops, so a change to
          // either has to keep both in step.
          TextRTF(1, clRed, 8, "Arial", 4, e, "Nr.\tID\tTyp\t\tSchrank/Leitungen\t");
          for (const String& z : panelinfo::PortZeilen(ports)) TextRTF(0, clMaroon, 8, "Arial", 4, e, z);
          frm23_lbl_Tab2->Visible = true;
        }
      },
      MB_OK);
  // Stands outside the guarded lambda, so leaving that early does not skip the reset of the
  // hourglass.
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
}

void TForm23::frm23_img1_ExportClick(TObject*) {
  TStringGrid* g = frm23_grd1_Leitungen;
  // The titles record changes only while the export runs, whatever becomes of it.
  struct Titel {
    TStringGrid* g;
    String alt;
    // The object lives in the handler and not in the lambda, so the old title returns only after
    // RunGuarded is done with the export.
    ~Titel() {
      g->Cells[0][0] = alt;
      g->Repaint();
    }
  } titel{g, g->Cells[0][0]};
  RunGuarded(
      "TForm23::frm23_img1_ExportClick()",
      [&] {
        // The new title is made from the saved one and not from the cell, so repeated exports do
        // not pile up additions. Cells takes the column first: the other two parts are columns 1
        // and 3 of the title grid's top row.
        g->Cells[0][0] =
            panelinfo::ExportTitel(titel.alt, frm23_grd1_Titel->Cells[1][0], frm23_grd1_Titel->Cells[3][0]);
        if (!Debug()) g->Repaint();
        Exportieren(1, 1, 0, "", "", g);
      },
      MB_OK);
}

// The first argument of Exportieren goes with the source: 1 with the grids, 4 with the rich text
// of the panel info. The HTML handlers pass 30 for either source.
void TForm23::frm23_img1_HTMLClick(TObject*) { Exportieren(1, 30, 0, "", "", frm23_grd1_Leitungen); }

void TForm23::frm23_menuNetze_ExportXMLClick(TObject*) {
  // The first page is made active before the grid is handed over. Unlike frm23_img1_ExportClick,
  // this export leaves the grid's title record as it is.
  frm23_tabReiter->ActivePageIndex = 0;
  Exportieren(1, 50, 0, "Leitungen - Übersicht", "", frm23_grd1_Leitungen);
}

void TForm23::frm23_imgZ_ExportClick(TObject*) { Exportieren(1, 1, 0, "", "", frm23_grdZ_Leitungen); }
void TForm23::frm23_imgZ_HTMLClick(TObject*) { Exportieren(1, 30, 0, "", "", frm23_grdZ_Leitungen); }
void TForm23::frm23_img2_ExportClick(TObject*) { Exportieren(4, 40, 0, "Leitungen - Panelinfo", "", frm23_rtf2_Info); }
void TForm23::frm23_img2_HTMLClick(TObject*) { Exportieren(4, 30, 0, "Leitungen - Panelinfo", "", frm23_rtf2_Info); }

void TForm23::frm23_img1_PanelzoomClick(TObject*) {
  // Tells the shared handler to take rack and panel from the input fields instead of the target
  // panel's labels. It must be set directly before the call, which uses it up.
  frm23_imgZ_PanelZoom->Tag = 1;
  frm23_imgZ_PanelZoomClick(frm23_imgZ_PanelZoom);
}

void TForm23::frm23_imgZ_PanelZoomClick(TObject*) {
  const int tag = frm23_imgZ_PanelZoom->Tag;
  // Cleared before anything can fail or return early, so the mark counts for one call only.
  // Otherwise a later click in the target panel would still zoom the panel of the input fields.
  frm23_imgZ_PanelZoom->Tag = 0;
  RunGuarded(
      "TForm23::frm23_imgZ_PanelZoomClick()",
      [&] {
        const String schrank = Vor(tag == 1 ? frm23_cb1_Schrank->Text() : frm23_lblZ_Schrank->Caption(), " (");
        const String panel = Vor(tag == 1 ? frm23_cb1_Panel->Text() : frm23_lblZ_Panel->Caption(), " - ");
        // Checked before the panel is disabled and the rack view is switched, so this return has
        // nothing to restore.
        if (panel.empty()) {
          ShowMessage("Es sind keine Paneldaten ausgewählt.");
          return;
        }
        frm23_panZiel->Enabled = false;
        Screen->Cursor = crHourGlass;
        Application->ProcessMessages();
        // The zoom reads the main window's rack view: it shows the target rack while the zoom is open.
        LeitungHost* h = Leitungshost();
        // Created before the view is switched, so that it saves the old rack. Without a host the
        // saved name stays empty.
        SchrankZurueck zurueck{*this, h ? h->LeitungAktuellerSchrank() : String()};
        if (h) h->LeitungSchrankZeigen(schrank);
        Application->ProcessMessages();
        // Row 4 is where the search begins and also the fallback. If column 5 first holds the
        // panel's name in row 7, the zoom gets 7; with no match, or no grid, it gets 4. Only the
        // cell is trimmed, so the name from the form must match without outer blanks.
        int zeile = 4;
        if (TStringGrid* g = h ? h->LeitungSchrankansicht() : nullptr)
          for (int r = 4; r < g->RowCount; ++r)
            if (Trim(String(g->Cells[5][r])) == panel) {
              zeile = r;
              break;
            }
        PanelzoomOeffnen(zeile, 23);
      },
      MB_OK);
}

void TForm23::frm23_imgZ_SchutzClick(TObject*) {
  // A refusal ends the click here, before the list form is looked up.
  if (!Sicherheit(1, 11, "")) return;
  if (TCustomForm* liste = Formular("Form6")) {
    // Both tags are set before ShowModal, which returns only when the list is closed. The form and
    // its element are found by name, so a renamed one is skipped here without a message; kByName
    // above has to list the same names.
    liste->Tag = 23;
    if (auto* m = Element<TComponent>(liste, "frm6_chkModusL")) m->Tag = 11;
    liste->ShowModal();
  }
}
