// The main window's arrangement: the main page control with its four tabs and three inner page
// controls, the splitters of the device and rack tabs, the start page tiles, and the resize handler
// that places everything by fixed pixel offsets from the client size. The tab buttons are drawn in
// the colour of their area.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include <type_traits>
#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"

#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The order of calls fixes the page index, because assigning PageControl appends the sheet; the
// tab colours, the search line and the start symbol rely on these indices. Caption is set after
// Name, since VCL takes a new Name over as the caption while the two are still equal. The form is
// the owner, so a sheet lives as long as the form even where the caller drops the returned
// pointer.
TTabSheet* Page(TForm1* form, TPageControl* pc, const char* name, const String& caption) {
  TTabSheet* s = new TTabSheet(form);
  s->Name = name;
  s->PageControl = pc;
  s->Caption = caption;
  return s;
}

// The height of 400 is a starting value that FormResize replaces with one derived from the window
// height. With 165 pixels of width and the callers' step of 169, a gap of 4 pixels stays between
// neighbouring tiles.
TPanel* Tile(TForm1* form, TWinControl* parent, const char* name, int left, int top) {
  TPanel* p = bau::Neu<TPanel>(form, parent, name);
  p->SetBounds(left, top, 165, 400);
  p->VerticalAlignment = taAlignTop;
  return p;
}

// The inner tab look: symbol on the filled tab, caption in Arial 8 centred both ways.
void DrawInnerTab(TCustomTabControl* control, TImageList* symbols, int index, const TRect& rect, TColor back) {
  // A tab index counts the tabs on show, a page index counts hidden pages too, so the page is
  // fetched through PageOfTab instead of by indexing Pages. An index without a page draws nothing.
  TTabSheet* page = static_cast<TPageControl*>(control)->PageOfTab(index);
  if (!page) return;
  // Without a symbol list the symbol index goes in as -1, whatever ImageIndex the page holds, so
  // that no symbol number arrives without a list behind it.
  kit::Reiter(control->Canvas, rect, page->Caption, symbols ? page->ImageIndex : -1,
              {.Grund = back, .Kopf = false, .Symbolmaske = kit::Maske::UntenLinks, .Symbole = symbols});
}

// Every control FormResize lays out by name (and the rack selection repainted on a tab change), for
// the by-name check (docs/byname.md).
// clang-format off
const char* const kGelayoutet[] = {
    "frm1_btnS1_Aktuell",
    "frm1_chk2_Scroll",
    "frm1_chk9_Scroll",
    "frm1_chkG_GeraetOpts",
    "frm1_chkM4_Scroll",
    "frm1_chkS1_ListeOpts",
    "frm1_chkS3_Scroll",
    "frm1_chkS4_Scroll",
    "frm1_chkS6_Scroll",
    "frm1_edS1_Filter",
    "frm1_grd1_GListe",
    "frm1_grd3_Geraet",
    "frm1_grd3_Schrank",
    "frm1_grd4_Auftrag",
    "frm1_grd7_Zubehoer",
    "frm1_grdGeraet",
    "frm1_grdM1_MListe",
    "frm1_grdM2_Eingabe",
    "frm1_grdM3_GListe",
    "frm1_grdS1_Schrank",
    "frm1_grdS2_Schrank",
    "frm1_grdS5_SchrankListe",
    "frm1_grdS_Auswahl",
    "frm1_img1_Undo",
    "frm1_img2_Plan",
    "frm1_img3_GInfo",
    "frm1_img3_GListe",
    "frm1_img9_Plan",
    "frm1_imgG_GeraetOpts",
    "frm1_imgHilfeAssistent",
    "frm1_imgHilfe_Start",
    "frm1_imgM4_Plan",
    "frm1_imgS1_Editor",
    "frm1_imgS1_Export",
    "frm1_imgS1_Gruppe",
    "frm1_imgS1_HTML",
    "frm1_imgS1_OptionenL",
    "frm1_imgS3_Plan",
    "frm1_imgS4_Plan",
    "frm1_imgS6_Plan",
    "frm1_imgS_Struktur",
    "frm1_lbl1_SchutzInfo",
    "frm1_lblFeldAnz",
    "frm1_lblGeraet",
    "frm1_lblHilfeAssistent",
    "frm1_lblHilfeStruktur",
    "frm1_lblSchrank",
    "frm1_lblTab2_2",
    "frm1_lblTab2_5",
    "frm1_lblTab9_2",
    "frm1_lblTab9_5",
    "frm1_lblTabM4_2",
    "frm1_lblTabM4_5",
    "frm1_lblTabS3_2",
    "frm1_lblTabS3_5",
    "frm1_lblTabS4_2",
    "frm1_lblTabS4_5",
    "frm1_lblTabS6_2",
    "frm1_lblTabS6_5",
    "frm1_mem5_Bemerkung",
    "frm1_mem8_Historie",
    "frm1_pan1_Schloss",
    "frm1_pan6_Zustaendig",
    "frm1_panBenutzer",
    "frm1_panFelder",
    "frm1_panG_Left",
    "frm1_panG_Liste",
    "frm1_panG_Right",
    "frm1_panG_Schrank",
    "frm1_panGeraete",
    "frm1_panHilfe",
    "frm1_panInfoKunde",
    "frm1_panInfoLog",
    "frm1_panInfoPfade",
    "frm1_panKonfig",
    "frm1_panMandant",
    "frm1_panNetze",
    "frm1_panS_Left",
    "frm1_panS_Right",
    "frm1_panSchraenke",
    "frm1_panTools",
    "frm1_scr2_Horz",
    "frm1_scr2_Vert",
    "frm1_scr9_Horz",
    "frm1_scr9_Vert",
    "frm1_scrM4_Horz",
    "frm1_scrM4_Vert",
    "frm1_scrS3_Horz",
    "frm1_scrS3_Vert",
    "frm1_scrS4_Horz",
    "frm1_scrS4_Vert",
    "frm1_scrS6_Horz",
    "frm1_scrS6_Vert",
    "frm1_tabAuswahl",
    "frm1_tabG_Geraete",
    "frm1_tabM_Liste",
    "frm1_tabM_Mandant",
    "frm1_tabS_Schrank",
};
// clang-format on
const ByNameTable kByName("anordnung.cpp", {}, [](ByNameTable& t) {
  // FormResize skips a name it cannot find without any message, so a misspelt or renamed control
  // would merely stop following the window. A name added to one of its Set calls therefore belongs
  // in kGelayoutet too, or the check does not know of it.
  for (const char* name : kGelayoutet) t.Add<TControl>("Form1", name);
});

}  // namespace

// The main page control below the tool bar with its four pages.
void TForm1::LayoutHauptreiter() {
  Color = clWhite;
  frm1_ToolBar1->Align = alTop;
  frm1_ToolBar1->Height = 44;
  frm1_ToolBar1->Color = clWhite;
  frm1_tabAuswahl = bau::Neu<TPageControl>(this, this, "frm1_tabAuswahl");
  frm1_tabAuswahl->SetBounds(12, 46, 1282, 804);
  frm1_tabAuswahl->Style = tsButtons;
  frm1_tabAuswahl->TabWidth = 100;
  frm1_tabAuswahl->HotTrack = true;
  frm1_tabAuswahl->OwnerDraw = true;
  frm1_tabAuswahl->Images = frm1_imgSymbole;
  frm1_tabAuswahl->Font->Name = "MS Sans Serif";
  frm1_tabAuswahl->Font->Size = 8;
  frm1_tabAuswahl->Tag = 0;
  // These four calls give the indices 0 to 3. frm1_tabAuswahlDrawTab picks the area colour by them
  // and frm1_symStartClick jumps to index 0, so a page inserted before another one means changing
  // both.
  frm1_tabStart = Page(this, frm1_tabAuswahl, "frm1_tabStart", "Start  F5");
  frm1_tabMandanten = Page(this, frm1_tabAuswahl, "frm1_tabMandanten", "Mandanten  F6");
  frm1_tabGeraete = Page(this, frm1_tabAuswahl, "frm1_tabGeraete", "Geräte  F7");
  frm1_tabSchraenke = Page(this, frm1_tabAuswahl, "frm1_tabSchraenke", "Schränke  F8");
  for (TTabSheet* s : {frm1_tabStart, frm1_tabMandanten, frm1_tabGeraete, frm1_tabSchraenke}) {
    s->ImageIndex = -1;
    s->Color = clWhite;
  }
}

// The tenant tab's inner page control.
void TForm1::LayoutMandantenreiter() {
  frm1_tabM_Mandant = bau::Neu<TPageControl>(this, frm1_tabMandanten, "frm1_tabM_Mandant");
  frm1_tabM_Mandant->SetBounds(8, 30, 1258, 669);
  frm1_tabM_Mandant->Tag = 0;
  frm1_tabM_Liste = Page(this, frm1_tabM_Mandant, "frm1_tabM_Liste", "Liste");
  // The sheets without a member are reached by their name or through Pages. The list sheet is
  // looked up by name as well: FormResize reads its width to size the three tenant grids.
  Page(this, frm1_tabM_Mandant, "frm1_tabM_Eingabe", "Eingabe");
  Page(this, frm1_tabM_Mandant, "frm1_tabM_Geraete", "Bereitgestellte Gerätedaten");
  Page(this, frm1_tabM_Mandant, "frm1_tabM_Standort", "Standort");
}

// The device tab: field editor left, splitter, page control right; the list page and the rack page's
// panels.
void TForm1::LayoutGeraetereiter() {
  frm1_panG_Left = bau::Neu<TPanel>(this, frm1_tabGeraete, "frm1_panG_Left");
  frm1_panG_Left->Width = 320;
  frm1_panG_Left->Align = alLeft;
  frm1_splG_Geraet = bau::Neu<TSplitter>(this, frm1_tabGeraete, "frm1_splG_Geraet");
  // VCL lines up controls that share alLeft by their Left value. Placing the splitter at 320, the
  // panel's right edge, before it is aligned puts it to the right of the panel; at 0 it could end
  // up on the panel's left and resize nothing useful. The splitters at 180 and 325 follow the same
  // rule.
  frm1_splG_Geraet->SetBounds(320, 0, 4, 100);
  frm1_splG_Geraet->Align = alLeft;
  frm1_panG_Right = bau::Neu<TPanel>(this, frm1_tabGeraete, "frm1_panG_Right");
  frm1_panG_Right->Align = alClient;
  frm1_panFelder = bau::Neu<TPanel>(this, frm1_panG_Left, "frm1_panFelder");
  frm1_panFelder->SetBounds(8, 4, 280, 30);
  // The visibility of this panel doubles as the sign for device data changed but not yet taken
  // over: frm1_tabAuswahlChanging asks its question exactly while the panel is visible. Showing it
  // for another purpose would bring up that question as well.
  frm1_panFelder->Visible = false;
  frm1_lblsuche = bau::Neu<TLabel>(this, frm1_panG_Right, "frm1_lblsuche");
  frm1_lblsuche->SetBounds(10, 8, 150, 13);
  frm1_lblsuche->Caption = "Suchen in 'Liste':";
  frm1_lblsuche->Font->Color = clBlue;
  frm1_edSuche = bau::Neu<TEdit>(this, frm1_panG_Right, "frm1_edSuche");
  frm1_edSuche->SetBounds(160, 4, 200, 21);
  frm1_edSuche->Text = "";
  frm1_btnSuchen = bau::Neu<TButton>(this, frm1_panG_Right, "frm1_btnSuchen");
  frm1_btnSuchen->SetBounds(366, 3, 75, 23);
  frm1_btnSuchen->Caption = "Suchen";
  frm1_tabG_Geraete = bau::Neu<TPageControl>(this, frm1_panG_Right, "frm1_tabG_Geraete");
  frm1_tabG_Geraete->SetBounds(8, 30, 900, 799);
  frm1_tabG_Geraete->Tag = 1;
  frm1_tabG_Geraete->Style = tsButtons;
  frm1_tabG_Geraete->TabWidth = 85;
  frm1_tabG_Geraete->TabHeight = 24;
  frm1_tabG_Geraete->HotTrack = true;
  // The nine pages must keep the order of the word list in frm1_tabG_GeraeteChange, which is read
  // by page index. That method also switches the search off for the indices 1 and 2, here the plan
  // and office pages.
  TTabSheet* gListe = Page(this, frm1_tabG_Geraete, "frm1_tabG_Liste", "Liste");
  Page(this, frm1_tabG_Geraete, "frm1_tabG_Plan", "Plan");
  Page(this, frm1_tabG_Geraete, "frm1_tabG_Office", "Office");
  TTabSheet* gSchrank = Page(this, frm1_tabG_Geraete, "frm1_tabG_Schrank", "Schrank");
  Page(this, frm1_tabG_Geraete, "frm1_tabG_Auftraege", "Aufträge");
  Page(this, frm1_tabG_Geraete, "frm1_tabG_Bemerkung", "Bemerkung");
  Page(this, frm1_tabG_Geraete, "frm1_tabG_Zustaendig", "Zuständig");
  Page(this, frm1_tabG_Geraete, "frm1_tabG_Zubehoer", "Zubehör");
  Page(this, frm1_tabG_Geraete, "frm1_tabG_Historie", "Historie");
  // The list page: the filter box above the device list; the recently used devices drop over
  // the list when shown.
  frm1_cb1_Filter->Parent = gListe;
  frm1_cb1_Filter->SetBounds(4, 4, 250, 21);
  // The filter box, the list grid and the list of recent devices are not created here but moved
  // onto this page, so their members must already point to controls when the layout runs. The
  // recent list shares the grid's corner at 4, 32 and is hidden, otherwise it would cover the
  // first rows.
  frm1_grd1_GListe->Parent = gListe;
  frm1_grd1_GListe->SetBounds(4, 32, 850, 640);
  frm1_lb1_GeraAkt->Parent = gListe;
  frm1_lb1_GeraAkt->SetBounds(4, 32, 250, 200);
  frm1_lb1_GeraAkt->Visible = false;
  frm1_panG_Liste = bau::Neu<TPanel>(this, gSchrank, "frm1_panG_Liste");
  // The starting width of 180 is also the least width that frm1_splG_SchrankCanResize lets
  // through. FormResize derives the device grid and two symbols from this panel's width, for
  // example a grid of 170 pixels at 180.
  frm1_panG_Liste->Width = 180;
  frm1_panG_Liste->Align = alLeft;
  frm1_splG_Schrank = bau::Neu<TSplitter>(this, gSchrank, "frm1_splG_Schrank");
  frm1_splG_Schrank->SetBounds(180, 0, 4, 100);
  frm1_splG_Schrank->Align = alLeft;
  frm1_panG_Schrank = bau::Neu<TPanel>(this, gSchrank, "frm1_panG_Schrank");
  frm1_panG_Schrank->Align = alClient;
}

// The rack tab: rack selection left, splitter, page control right.
void TForm1::LayoutSchrankreiter() {
  frm1_panS_Left = bau::Neu<TPanel>(this, frm1_tabSchraenke, "frm1_panS_Left");
  frm1_panS_Left->Width = 325;
  frm1_panS_Left->Align = alLeft;
  frm1_splS_Schraenke = bau::Neu<TSplitter>(this, frm1_tabSchraenke, "frm1_splS_Schraenke");
  frm1_splS_Schraenke->SetBounds(325, 0, 4, 100);
  frm1_splS_Schraenke->Align = alLeft;
  frm1_panS_Right = bau::Neu<TPanel>(this, frm1_tabSchraenke, "frm1_panS_Right");
  frm1_panS_Right->Align = alClient;
  frm1_tabS_Schrank = bau::Neu<TPageControl>(this, frm1_panS_Right, "frm1_tabS_Schrank");
  // Height and top are the ones FormResize arrives at for the design size: 894 + 50 - 125 = 819,
  // with 8 as the preferred top that it hands to Einpassen.
  frm1_tabS_Schrank->SetBounds(8, 8, 900, 819);
  frm1_tabS_Schrank->Tag = 2;
  frm1_tabS_Schrank->Style = tsButtons;
  frm1_tabS_Schrank->TabWidth = 100;
  frm1_tabS_Schrank->TabHeight = 24;
  Page(this, frm1_tabS_Schrank, "frm1_tabS_Ansicht", "Ansicht");
  Page(this, frm1_tabS_Schrank, "frm1_tabS_Daten", "Schrankdaten");
  Page(this, frm1_tabS_Schrank, "frm1_tabS_Standortplan", "Standortplan");
  Page(this, frm1_tabS_Schrank, "frm1_tabS_Etagenplan", "Etagenplan");
  Page(this, frm1_tabS_Schrank, "frm1_tabS_Foto", "Schrankfoto");
  Page(this, frm1_tabS_Schrank, "frm1_tabS_Liste", "Schrankliste");
}

// The look of the three inner page controls: owner-drawn buttons in Arial 8.
void TForm1::LayoutInnereReiter() {
  // Runs after the three page controls have all their sheets, because the inner loop reaches just
  // the pages that exist at that moment. OwnerDraw has to be on for the OnDrawTab handlers bound
  // later to be called at all. An ImageIndex of -1 stands for a tab without a symbol.
  for (TPageControl* pc : {frm1_tabM_Mandant, frm1_tabG_Geraete, frm1_tabS_Schrank}) {
    pc->Style = tsButtons;
    pc->TabHeight = 24;
    pc->OwnerDraw = true;
    pc->Images = frm1_imgSymbole;
    pc->Font->Name = "Arial";
    pc->Font->Size = 8;
    for (int i = 0; i < pc->PageCount; ++i) pc->Pages[i]->ImageIndex = -1;
  }
}

// The start page's seven area tiles, staggered so that their bottoms line up.
void TForm1::LayoutStartkacheln() {
  // Each top is 10 pixels less than the one before, down to 40 for the last two. FormResize gives
  // the heights the matching steps, from H - 160 to H - 110, so a changed top here needs the same
  // change there or the bottoms no longer meet.
  frm1_panMandant = Tile(this, frm1_tabStart, "frm1_panMandant", 20, 90);
  frm1_panGeraete = Tile(this, frm1_tabStart, "frm1_panGeraete", 189, 80);
  frm1_panSchraenke = Tile(this, frm1_tabStart, "frm1_panSchraenke", 358, 70);
  frm1_panNetze = Tile(this, frm1_tabStart, "frm1_panNetze", 527, 60);
  frm1_panKonfig = Tile(this, frm1_tabStart, "frm1_panKonfig", 696, 50);
  frm1_panTools = Tile(this, frm1_tabStart, "frm1_panTools", 865, 40);
  frm1_panHilfe = Tile(this, frm1_tabStart, "frm1_panHilfe", 1034, 40);
  // The help tile names the date of the last program update.
  TLabel* updateTitel = bau::Neu<TLabel>(this, frm1_panHilfe, "frm1_lbl_H90");
  // The two update labels lie below the tile's starting height of 400 and come into view once
  // FormResize has run. Even at the least window height the tile gets 700 - 110 = 590 pixels,
  // enough for the lower label, which ends at 459.
  updateTitel->SetBounds(12, 430, 140, 13);
  updateTitel->Caption = "Letztes Update:";
  frm1_txt_Hilfe = bau::Neu<TLabel>(this, frm1_panHilfe, "frm1_txt_Hilfe");
  frm1_txt_Hilfe->SetBounds(12, 446, 140, 13);
}

// The information panels of the start page (hidden; shown to the user as saved files).
void TForm1::LayoutInfoTafeln() {
  // One row per panel. The double pointers let the loop store the new controls in the form's
  // members; a null editName marks a text field that exists already and is moved into its panel
  // instead of being created.
  struct InfoPanel {
    TPanel** panel;
    const char* name;
    TRichEdit** edit;
    const char* editName;
    const char* hint;
    int left;
  };
  frm1_rtfInfoPfade = nullptr;
  frm1_rtfInfoLog = nullptr;
  // The customer text field is reached through this local pointer. Its row has no editName, so the
  // loop never writes to the pointer and the member stays as it is.
  TRichEdit* kunde = frm1_rtfInfoKunde;
  for (const InfoPanel& p :
       {InfoPanel{&frm1_panInfoKunde, "frm1_panInfoKunde", &kunde, nullptr, "Programminformationen", 20},
        InfoPanel{&frm1_panInfoPfade, "frm1_panInfoPfade", &frm1_rtfInfoPfade, "frm1_rtfInfoPfade", "Programmparameter",
                  350},
        InfoPanel{&frm1_panInfoLog, "frm1_panInfoLog", &frm1_rtfInfoLog, "frm1_rtfInfoLog", "Logbuch", 680}}) {
    *p.panel = bau::Neu<TPanel>(this, frm1_tabStart, p.name);
    (*p.panel)->SetBounds(p.left, 500, 320, 256);
    (*p.panel)->Visible = false;
    // The new text field is created without a parent, because the next line sets the parent for
    // new and existing fields alike. The creation must come first, since the lines below
    // dereference the pointer.
    if (p.editName) *p.edit = bau::Neu<TRichEdit>(this, nullptr, p.editName);
    (*p.edit)->Parent = *p.panel;
    (*p.edit)->Align = alClient;
    (*p.edit)->ReadOnly = true;
    (*p.edit)->Hint = p.hint;
  }
  // The handlers are bound after the loop, when all three text fields exist. Each lambda captures
  // the form, which owns the fields created here and so outlives them.
  frm1_rtfInfoKunde->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_rtfInfoKundeMouseDown(s, b, sh, x, y);
  };
  frm1_rtfInfoPfade->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_rtfInfoPfadeMouseDown(s, b, sh, x, y);
  };
  frm1_rtfInfoLog->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_rtfInfoLogMouseDown(s, b, sh, x, y);
  };
}

// The bars around the main tabs: tenant and user bars, help links at the top edge, update notice,
// logo.
void TForm1::LayoutKopfleiste() {
  frm1_lbMandanten->Parent = frm1_tabMandanten;
  frm1_lbMandanten->Visible = false;

  // This bar and the user bar are children of the form, not of a page, so they stay in view on
  // each main tab although they lie over the page control's button row (top 48 against 46).
  frm1_panMdtInfo = bau::Neu<TPanel>(this, this, "frm1_panMdtInfo");
  frm1_panMdtInfo->SetBounds(420, 48, 270, 19);
  frm1_lblMdtInfo = bau::Neu<TLabel>(this, frm1_panMdtInfo, "frm1_lblMdtInfo");
  frm1_lblMdtInfo->SetBounds(6, 3, 250, 13);
  frm1_lblMdtInfo->Caption = "Mandant:";
  frm1_panBenutzer = bau::Neu<TPanel>(this, this, "frm1_panBenutzer");
  frm1_panBenutzer->SetBounds(696, 48, 652, 19);
  frm1_lblBenutzer->Parent = frm1_panBenutzer;
  // With AutoSize on, a long user name would widen the label beyond its 130 pixels and run into
  // the online label, which starts at 138. The label ends at 6 + 130 = 136.
  frm1_lblBenutzer->AutoSize = false;
  frm1_lblBenutzer->SetBounds(6, 3, 130, 13);
  frm1_lblPCName->Parent = frm1_panBenutzer;
  frm1_lblPCName->SetBounds(355, 3, 150, 13);  // after "Computer:" (290)
  // Since when this workstation is online (the login writes the time); the observer marker takes
  // its place while observer mode is on.
  frm1_lblOnline = bau::Neu<TLabel>(this, frm1_panBenutzer, "frm1_lblOnline");
  frm1_lblOnline->SetBounds(138, 3, 150, 13);
  frm1_lblOnline->Caption = "Online seit";
  // The observer markers: on the user bar beside the user (in view also at the least window
  // width), and on the tenant tab beside its page buttons.
  frm1_lblBeModus->Parent = frm1_panBenutzer;
  frm1_lblBeModus->SetBounds(140, 3, 140, 13);
  frm1_lblM2_Beobachter->Parent = frm1_tabMandanten;
  frm1_lblM2_Beobachter->SetBounds(420, 8, 200, 13);
  for (TLabel* l : {frm1_lblBeModus, frm1_lblM2_Beobachter}) l->Font->Color = clRed;
  frm1_lblHilfeStruktur = bau::Neu<TLabel>(this, this, "frm1_lblHilfeStruktur");
  frm1_lblHilfeStruktur->SetBounds(970, 14, 95, 13);
  frm1_lblHilfeStruktur->Caption = "Strukturübersicht";
  frm1_lblHilfeAssistent = bau::Neu<TLabel>(this, this, "frm1_lblHilfeAssistent");
  frm1_lblHilfeAssistent->SetBounds(1070, 14, 80, 13);
  frm1_lblHilfeAssistent->Caption = "Hilfeassistent";
  // Both symbols are transparent and keep the arrow pointer.
  frm1_imgHilfeAssistent = kit::NeuesSymbol(this, this, "frm1_imgHilfeAssistent", 1155, 12, 19,
                                            "Hilfeassistent aufrufen", {}, {.Pfeil = true});
  frm1_imgHilfe_Start = kit::NeuesSymbol(this, this, "frm1_imgHilfe_Start", 1182, 12, 81, "", {}, {.Pfeil = true});
  frm1_panUpdate = bau::Neu<TPanel>(this, this, "frm1_panUpdate");
  frm1_panUpdate->SetBounds(420, 94, 267, 19);
  frm1_panUpdate->Caption = "Ein Update liegt vor - Bitte hier klicken...";
  frm1_panUpdate->Color = farbe::kZitronengelb;
  frm1_panUpdate->Cursor = crHandPoint;
  // The notice stays hidden here; this file does not show it, it just binds the click.
  frm1_panUpdate->Visible = false;
  frm1_panUpdate->OnClick = [this](TObject* s) { frm1_panUpdateClick(s); };
  frm1_panLogo = bau::Neu<TPanel>(this, this, "frm1_panLogo");
  // Placed with the help row by the window's resize; shown while it shows a logo.
  frm1_panLogo->SetBounds(1198, 0, 114, 43);
  frm1_imgLogo = bau::Neu<TImage>(this, frm1_panLogo, "frm1_imgLogo");
  frm1_imgLogo->Align = alClient;
  frm1_imgLogo->Center = true;
  frm1_imgLogo->Cursor = crHandPoint;
  frm1_imgLogo->OnClick = [this](TObject* s) { frm1_imgLogoClick(s); };
  frm1_dlgBildLaden = bau::Neu<TOpenPictureDialog>(this, nullptr, "frm1_dlgBildLaden");
  frm1_memHTML = bau::Neu<TMemo>(this, frm1_tabStart, "frm1_memHTML");
  frm1_memHTML->SetBounds(20, 760, 300, 60);
  frm1_memHTML->Visible = false;
}

// The status bar's seven owner-drawn panels.
void TForm1::LayoutStatusleiste() {
  // The two loops above bring the bar to exactly seven panels, whatever number it had before.
  // Everything below, and FormResize with its access to panel 0, indexes the panels without a
  // further check.
  frm1_stbStatus->Height = 25;
  frm1_stbStatus->BorderWidth = 2;
  while (frm1_stbStatus->Panels->Count > 7) frm1_stbStatus->Panels->Delete(frm1_stbStatus->Panels->Count - 1);
  while (frm1_stbStatus->Panels->Count < 7) frm1_stbStatus->Panels->Add();
  // Texts and widths belong together by index. The widths of panels 1 to 6 stay as given, 520
  // pixels in all, while FormResize stretches panel 0 to W - 685; at the design width that is 1322
  // - 685 = 637.
  const char* texts[7] = {"Information", "Mandanten: ?",  "Geräte: 0", "Schränke: 0", "Clienten: 0",
                          "1",           "Aktualisierung"};
  const int widths[7] = {400, 100, 100, 100, 100, 25, 95};
  for (int i = 0; i < 7; ++i) {
    TStatusPanel* p = frm1_stbStatus->Panels->Items[i];
    p->Text = texts[i];
    p->Width = widths[i];
    p->Style = psOwnerDraw;
    p->Bevel = pbRaised;
  }
  frm1_stbStatus->OnDrawPanel = [this](TStatusBar* b, TStatusPanel* p, const TRect& r) {
    frm1_stbStatusDrawPanel(b, p, r);
  };
  frm1_stbStatus->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_stbStatusMouseDown(s, b, sh, x, y);
  };
  // The main page control reaches into the status bar's area: at a client height of 894 it runs
  // from 46 to 46 + 854 = 900, while the bar takes the last 25 pixels. Without this line the page
  // control could cover the bar.
  frm1_stbStatus->BringToFront();
}

// The handlers of the tabs, splitters and the window's resize.
void TForm1::LayoutHandlerBinden() {
  // The bindings come last, because they dereference controls that the steps before them create,
  // and because a resize event must not reach FormResize before those controls exist.
  frm1_tabAuswahl->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm1_tabAuswahlDrawTab(c, i, r, a);
  };
  frm1_tabM_Mandant->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm1_tabM_MandantDrawTab(c, i, r, a);
  };
  frm1_tabG_Geraete->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm1_tabG_GeraeteDrawTab(c, i, r, a);
  };
  frm1_tabS_Schrank->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm1_tabS_SchrankDrawTab(c, i, r, a);
  };
  // The main page control gets a handler that runs before the change and can refuse it. The device
  // and rack page controls get handlers that run after the change and merely bring the display up
  // to date.
  frm1_tabAuswahl->OnChanging = [this](TObject* s, bool& allow) { frm1_tabAuswahlChanging(s, allow); };
  frm1_tabG_Geraete->OnChange = [this](TObject* s) { frm1_tabG_GeraeteChange(s); };
  frm1_tabS_Schrank->OnChange = [this](TObject* s) { frm1_tabS_SchrankChange(s); };
  frm1_splG_Geraet->OnCanResize = [this](TObject* s, int& n, bool& a) { frm1_splG_GeraetCanResize(s, n, a); };
  frm1_splG_Schrank->OnCanResize = [this](TObject* s, int& n, bool& a) { frm1_splG_SchrankCanResize(s, n, a); };
  frm1_splS_Schraenke->OnCanResize = [this](TObject* s, int& n, bool& a) { frm1_splS_SchraenkeCanResize(s, n, a); };
  // A splitter changes the panel widths without resizing the window, so the end of a move runs the
  // full layout again. FormResize reads the new widths from the panels themselves, not from the
  // splitter fields.
  for (TSplitter* s : {frm1_splG_Geraet, frm1_splG_Schrank, frm1_splS_Schraenke})
    s->OnMoved = [this](TObject* sender) { FormResize(sender); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

// The order is binding: the inner page controls sit on sheets of the main one, LayoutInnereReiter
// needs their pages, and the bars and tiles need the start and tenant sheets. To be called once,
// after the tool bar, the status bar and the other controls that are moved here exist.
void TForm1::CreateLayoutControls() {
  LayoutHauptreiter();
  LayoutMandantenreiter();
  LayoutGeraetereiter();
  LayoutSchrankreiter();
  LayoutInnereReiter();
  LayoutStartkacheln();
  LayoutInfoTafeln();
  LayoutKopfleiste();
  LayoutStatusleiste();
  LayoutHandlerBinden();

  // The design size; the first resize places everything.
  ClientWidth = 1312;
  ClientHeight = 894;
  // The direct call makes the layout run even if the sizes just assigned equal the current ones
  // and no resize event follows.
  FormResize(this);
}

// The sender is not used, so the window, the splitters and CreateLayoutControls can share this
// method. It works in a fixed order: window limits, tiles, main page control, then the inner
// controls. Later steps read widths and heights that earlier ones have just set, so moving a line
// up can make it work with the sizes of the previous pass.
void TForm1::FormResize(TObject*) {
  RunGuarded("TForm1::FormResize()", [&] {
    // W and H are the client size plus a fixed allowance, and all offsets below are measured
    // against them, not against the bare client size. The design size of 1312 by 894 gives W =
    // 1322 and H = 944.
    int W = ClientWidth + 10;
    int H = ClientHeight + 50;
    // Below the limit the window itself is enlarged, and the local value is raised as well because
    // it was read before. The rest of this pass then lays out for the minimum instead of the
    // smaller size.
    if (W < 990) {
      Width = 990;
      W = 990;
    }
    if (H < 700) {
      Height = 700;
      H = 700;
    }
    if (oDebug) Caption = "iB/iH: " + IntToStr(W) + "/" + IntToStr(H);

    frm1_panKonfig->Left = 696;
    frm1_panTools->Left = 865;
    frm1_panHilfe->Left = 1034;
    // During the start the window width decides whether the last two tiles appear; afterwards this
    // method leaves their visibility alone. With W = 1100 the tools tile shows (1100 > 1040) and
    // the help tile does not, so T below becomes 171.
    if (!oGestartet) {
      frm1_panTools->Visible = W > 1040;
      frm1_panHilfe->Visible = W > 1210;
    }
    // T is 0, 171 or 342, depending on how many of the two tiles show. HilfeKopfAnordnen works out
    // the same value for itself, so a change to the rule has to be made in both places.
    const int T = (frm1_panTools->Visible ? 171 : 0) + (frm1_panHilfe->Visible ? 171 : 0);

    // Controls are looked up by name, so that every control of the window that carries one of
    // these names follows the layout, whichever part of the program creates it.
    auto C = [this](const char* name) { return Element<TControl>(this, name); };
    // A control that is not found counts as 0 pixels wide, so a missing one does not stop the
    // pass. The value is read at the moment of the call and already includes whatever this pass
    // has set before.
    auto WidthOf = [&](const char* name) {
      TControl* c = C(name);
      return c ? static_cast<int>(c->Width) : 0;
    };
    auto HeightOf = [&](const char* name) {
      TControl* c = C(name);
      return c ? static_cast<int>(c->Height) : 0;
    };
    // From here on a bare Left or Top in this lambda means the enumerator and hides the form's own
    // property. The underscore leaves the form's Width and Height reachable.
    enum Prop { Left, Top, Width_, Height_ };
    auto Put = [](TControl* c, Prop p, int v) {
      switch (p) {
        case Left: c->Left = v; break;
        case Top: c->Top = v; break;
        case Width_: c->Width = v; break;
        case Height_: c->Height = v; break;
      }
    };
    // Sets two properties on each control found under the given names, the first pair before the
    // second; names without a control are passed over. That lets controls with equal geometry on
    // different pages share one line.
    auto Set = [&](std::initializer_list<const char*> names, Prop p1, int v1, Prop p2, int v2) {
      for (const char* n : names)
        if (TControl* c = C(n)) {
          Put(c, p1, v1);
          Put(c, p2, v2);
        }
    };
    auto Set1 = [&](std::initializer_list<const char*> names, Prop p, int v) {
      for (const char* n : names)
        if (TControl* c = C(n)) Put(c, p, v);
    };

    frm1_stbStatus->Panels->Items[0]->Width = W - 685;
    Set({"frm1_panBenutzer"}, Left, 696, Width_, W - 670);
    // Has to follow the visibility of the two tiles above, since the help row's position depends
    // on which of them show.
    HilfeKopfAnordnen();
    // Comes before everything that hangs on the page control's size: the information panels read
    // its height in the next line, and the panels aligned inside it take their new widths from it.
    Set({"frm1_tabAuswahl"}, Width_, W - 40, Height_, H - 90);
    // At the design size this gives 944 - 90 - 598 = 256, the height the panels were created with.
    // At the least H of 700 a strip of 12 pixels remains, so the value does not turn negative.
    Set1({"frm1_panInfoKunde", "frm1_panInfoPfade", "frm1_panInfoLog"}, Height_, HeightOf("frm1_tabAuswahl") - 598);
    Set1({"frm1_panInfoLog"}, Width_, T + 170);
    // Top and height add up to H - 70 for all seven tiles: 90 + H - 160 for the first, 40 + H -
    // 110 for the last two. At the design size the common bottom edge lies at 874.
    Set1({"frm1_panMandant"}, Height_, H - 160);
    Set1({"frm1_panGeraete"}, Height_, H - 150);
    Set1({"frm1_panSchraenke"}, Height_, H - 140);
    Set1({"frm1_panNetze"}, Height_, H - 130);
    Set1({"frm1_panKonfig"}, Height_, H - 120);
    Set1({"frm1_panTools", "frm1_panHilfe"}, Height_, H - 110);
    // Precedes the grids, whose width comes from the list sheet inside this page control.
    Set({"frm1_tabM_Mandant"}, Height_, H - 275, Width_, W - 64);
    Set({"frm1_grdM1_MListe", "frm1_grdM2_Eingabe", "frm1_grdM3_GListe"}, Height_, H - 366, Width_,
        WidthOf("frm1_tabM_Liste") - 45);
    Set({"frm1_imgM4_Plan"}, Height_, H - 407, Width_, W - 457);
    Set({"frm1_scrM4_Vert"}, Left, W - 110, Height_, H - 406);
    Set({"frm1_scrM4_Horz"}, Top, H - 355, Width_, W - 155);
    // The check box belongs in the corner where the two scroll bars meet, 2 pixels right of the
    // vertical bar's left edge and 1 below the horizontal bar's top. The device and rack plans
    // further down keep the same distances, so bars and check box are to be moved together.
    Set({"frm1_chkM4_Scroll"}, Top, H - 354, Left, W - 108);
    Set1({"frm1_lblTabM4_2"}, Top, H - 335);
    Set({"frm1_lblTabM4_5"}, Top, H - 335, Width_, W - 155);

    // Read after the main page control has its new width, because the right-hand panels fill what
    // the left panel and the splitter leave over. The left widths are whatever the splitters were
    // last set to.
    const int L = WidthOf("frm1_panG_Left"), R = WidthOf("frm1_panG_Right");
    const int L2 = WidthOf("frm1_panS_Left"), R2 = WidthOf("frm1_panS_Right");
    Set1({"frm1_lblGeraet"}, Width_, L - 35);
    Set1({"frm1_panFelder"}, Width_, L - 40);
    Set1({"frm1_img1_Undo"}, Left, L - 65);
    Set1({"frm1_pan1_Schloss"}, Left, L - 35);
    // This height is provisional: the check below cuts it to the parent's client area where it
    // would reach past it, and never below 0.
    Set({"frm1_grdGeraet"}, Width_, L - 16, Height_, H - 191);
    // The field grid ends above the status bar: its last rows and its scroll bar's arrow stay in
    // view where the tab's page is lower than the offset assumes.
    if (TControl* grid = C("frm1_grdGeraet"))
      if (grid->Parent && grid->Top + grid->Height > grid->Parent->ClientHeight)
        grid->Height = std::max(0, static_cast<int>(grid->Parent->ClientHeight - grid->Top));
    Set1({"frm1_lblFeldAnz"}, Top, H - 290);
    Set1({"frm1_lbl1_SchutzInfo"}, Width_, L - 40);
    Set1({"frm1_imgG_GeraetOpts"}, Left, L - 30);
    Set1({"frm1_chkG_GeraetOpts"}, Left, L - 209);
    // The height must be set before Einpassen is called for this control, which works with the
    // current height, and the width before the device list grid reads it.
    Set({"frm1_tabG_Geraete"}, Height_, H - 145, Width_, R - 25);
    // The inner page controls keep their heights; they move up as far as the rows above them allow
    // so that their bottom stays inside their panel.
    auto Einpassen = [](TControl* c, int oben) {
      // Example with a height of 799 and a preferred top of 30: in a panel 815 high the top
      // becomes 815 - 799 = 16, in one 900 high it stays 30. A control taller than its panel gets
      // top 0 and reaches past the bottom.
      if (c && c->Parent) c->Top = std::max(0, std::min(oben, static_cast<int>(c->Parent->ClientHeight - c->Height)));
    };
    Einpassen(frm1_tabG_Geraete, 30);
    Set({"frm1_grd1_GListe"}, Height_, H - 276, Width_, WidthOf("frm1_tabG_Geraete") - 50);
    Set({"frm1_img2_Plan", "frm1_img9_Plan"}, Height_, H - 302, Width_, R - 97);
    Set({"frm1_scr2_Vert", "frm1_scr9_Vert"}, Left, R - 60, Height_, H - 301);
    Set({"frm1_scr2_Horz", "frm1_scr9_Horz"}, Top, H - 250, Width_, R - 95);
    Set({"frm1_chk2_Scroll", "frm1_chk9_Scroll"}, Top, H - 249, Left, R - 58);
    Set1({"frm1_lblTab2_2", "frm1_lblTab9_2"}, Top, H - 230);
    Set({"frm1_lblTab2_5", "frm1_lblTab9_5"}, Top, H - 230, Width_, R - 95);
    Set({"frm1_grd3_Geraet"}, Height_, H - 290, Width_, WidthOf("frm1_panG_Liste") - 10);
    Set1({"frm1_img3_GListe"}, Left, WidthOf("frm1_panG_Liste") - 30);
    Set1({"frm1_img3_GInfo"}, Left, WidthOf("frm1_panG_Liste") - 53);
    Set({"frm1_grd3_Schrank"}, Height_, H - 270, Width_, WidthOf("frm1_panG_Schrank") - 45);
    Set({"frm1_grd4_Auftrag", "frm1_mem5_Bemerkung", "frm1_pan6_Zustaendig", "frm1_grd7_Zubehoer",
         "frm1_mem8_Historie"},
        Height_, H - 261, Width_, R - 80);
    // The symbols keep fixed distances from the panel's right edge and so follow the splitter. The
    // largest offset is 255, so at the splitter's minimum of 320 the leftmost one stands at 65; a
    // lower minimum would use up that margin.
    Set1({"frm1_lblSchrank"}, Width_, L2 - 20);
    Set1({"frm1_imgS1_OptionenL"}, Left, L2 - 30);
    Set1({"frm1_imgS_Struktur"}, Left, L2 - 58);
    Set1({"frm1_imgS1_HTML"}, Left, L2 - 81);
    Set1({"frm1_imgS1_Export"}, Left, L2 - 106);
    Set1({"frm1_imgS1_Gruppe"}, Left, L2 - 129);
    Set1({"frm1_imgS1_Editor"}, Left, L2 - 152);
    Set1({"frm1_chkS1_ListeOpts"}, Left, L2 - 255);
    Set1({"frm1_edS1_Filter"}, Width_, L2 - 140);
    Set1({"frm1_btnS1_Aktuell"}, Left, L2 - 80);
    Set({"frm1_grdS_Auswahl"}, Width_, L2 - 20, Height_, H - 236);
    Set({"frm1_tabS_Schrank"}, Height_, H - 125, Width_, R2 - 25);
    Einpassen(frm1_tabS_Schrank, 8);
    // The three rack grids take their width from the page control just resized, not from R2, and
    // so have to stay below the line that sets it.
    Set({"frm1_grdS1_Schrank"}, Height_, H - 231, Width_, WidthOf("frm1_tabS_Schrank") - 56);
    Set({"frm1_grdS2_Schrank"}, Height_, H - 231, Width_, WidthOf("frm1_tabS_Schrank") - 60);
    Set({"frm1_grdS5_SchrankListe"}, Height_, H - 236, Width_, WidthOf("frm1_tabS_Schrank") - 60);
    Set({"frm1_imgS3_Plan", "frm1_imgS4_Plan", "frm1_imgS6_Plan"}, Height_, H - 257, Width_, R2 - 97);
    Set({"frm1_scrS3_Vert", "frm1_scrS4_Vert", "frm1_scrS6_Vert"}, Left, R2 - 60, Height_, H - 276);
    Set({"frm1_scrS3_Horz", "frm1_scrS4_Horz", "frm1_scrS6_Horz"}, Top, H - 225, Width_, R2 - 105);
    Set({"frm1_chkS3_Scroll", "frm1_chkS4_Scroll", "frm1_chkS6_Scroll"}, Top, H - 224, Left, R2 - 58);
    Set1({"frm1_lblTabS3_2", "frm1_lblTabS4_2", "frm1_lblTabS6_2"}, Top, H - 205);
    Set({"frm1_lblTabS3_5", "frm1_lblTabS4_5", "frm1_lblTabS6_5"}, Top, H - 205, Width_, R2 - 95);
  });
}

namespace {

// The splitter rule: a left panel narrower than the minimum is held at the minimum and the move
// refused; the resulting width is kept in the splitter's field.
void SplitterLimit(TForm1* f, int minimum, int& field, const char* label, int& NewSize, bool& Accept) {
  // A size equal to the minimum passes. A request for 250 with a minimum of 320 comes back as 320
  // with Accept false, and the field records 320 as well. Accept is never set to true here, so a
  // refusal made by the caller stands.
  if (NewSize < minimum) {
    NewSize = minimum;
    Accept = false;
  }
  field = NewSize;
  // In debug mode the title shows the size while the splitter is dragged; when the move ends,
  // FormResize writes its own size text over it.
  if (f->oDebug) f->Caption = String(label) + IntToStr(NewSize);
}

}  // namespace

// The minimum equals the panel's starting width. FormResize places the device options box at the
// panel width minus 209, which leaves it at 111 in the narrowest case.
void TForm1::frm1_splG_GeraetCanResize(TObject*, int& NewSize, bool& Accept) {
  SplitterLimit(this, 320, iSplGG, "Splitter iSplGG: ", NewSize, Accept);
}

void TForm1::frm1_splG_SchrankCanResize(TObject*, int& NewSize, bool& Accept) {
  SplitterLimit(this, 180, iSplGS, "Splitter iSplGS: ", NewSize, Accept);
}

// The panel starts at 325, so it can be made 5 pixels narrower than at the start.
void TForm1::frm1_splS_SchraenkeCanResize(TObject*, int& NewSize, bool& Accept) {
  SplitterLimit(this, 320, iSplSc, "Splitter iSplSc: ", NewSize, Accept);
}

void TForm1::frm1_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm1::frm1_tabAuswahlDrawTab()", [&] {
    TTabSheet* page = static_cast<TPageControl*>(Control)->PageOfTab(TabIndex);
    if (!page) return;
    TColor back = Color;
    // The colour is chosen by page index, not by tab index, so it stays with its area even if a
    // tab before it is hidden. Index 0, the start page, keeps the form's own colour.
    switch (page->PageIndex) {
      case 1: back = farbe::kBlassgelb; break;
      case 2: back = farbe::kBlassgruen; break;
      case 3: back = farbe::kHellblau; break;
      default: break;
    }
    // Comes after the switch so that a disabled window greys all tabs, whatever their area colour.
    if (!Enabled) back = farbe::kHellgrau;
    kit::Reiter(Control->Canvas, Rect, page->Caption, frm1_imgSymbole ? page->ImageIndex : -1,
                {.Grund = back,
                 .Schrift = clNavy,
                 .Schriftart = "MS Sans Serif",
                 .SymbolOben = 0,
                 .Mitte = false,
                 .Symbolmaske = kit::Maske::UntenLinks,
                 .Symbole = frm1_imgSymbole});
  });
}

// The background comes from a field of the form, while the device and rack tabs use the fixed
// colours of their areas, the same ones as on the main tabs.
void TForm1::frm1_tabM_MandantDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm1::frm1_tabM_MandantDrawTab()",
             [&] { DrawInnerTab(Control, frm1_imgSymbole, TabIndex, Rect, iHGFarbe); });
}

void TForm1::frm1_tabG_GeraeteDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm1::frm1_tabG_GeraeteDrawTab()",
             [&] { DrawInnerTab(Control, frm1_imgSymbole, TabIndex, Rect, farbe::kBlassgruen); });
}

void TForm1::frm1_tabS_SchrankDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm1::frm1_tabS_SchraenkeDrawTab()",
             [&] { DrawInnerTab(Control, frm1_imgSymbole, TabIndex, Rect, farbe::kHellblau); });
}

// Without visible changes AllowChange keeps the value it came with; otherwise the user's answer
// replaces it. The method just decides: it neither hides the field panel nor drops the data
// itself.
void TForm1::frm1_tabAuswahlChanging(TObject*, bool& AllowChange) {
  if (!frm1_panFelder->Visible) return;
  AllowChange = kit::Frage(
      "Es wurden Gerätedaten geändert und noch nicht übernommen.\r"
      "Wollen Sie den Reiter jetzt wechseln und die Daten verwerfen?",
      "Sicherheitsabfrage", MB_ICONWARNING);
}

void TForm1::frm1_tabG_GeraeteChange(TObject*) {
  static const char* const words[9] = {"Liste",     "Plan",      "Office",  "Schrank", "Aufträge",
                                       "Bemerkung", "Zuständig", "Zubehör", "Historie"};
  const int page = frm1_tabG_Geraete->ActivePageIndex;
  // With no active page the index is -1. The check keeps it inside the nine words and leaves the
  // search line as it was.
  if (page < 0 || page > 8) return;
  // The search is off on the plan and office pages. On page 3 the caption reads "Suchen in
  // 'Schrank':" in blue with box and button enabled; on page 1 the page's name still appears, but
  // in silver and with both disabled.
  const bool suche = page != 1 && page != 2;
  frm1_lblsuche->Caption = String("Suchen in '") + words[page] + "':";
  frm1_edSuche->Enabled = suche;
  frm1_btnSuchen->Enabled = suche;
  frm1_lblsuche->Font->Color = suche ? clBlue : clSilver;
  frm1_lblsuche->Invalidate();
}

void TForm1::frm1_tabS_SchrankChange(TObject*) {
  // Repaint draws at once instead of waiting for the next paint message. The grid is looked up by
  // name, and without it nothing happens.
  if (TControl* c = Element<TControl>(this, "frm1_grdS_Auswahl")) c->Repaint();
}

void TForm1::frm1_symStartClick(TObject*) { frm1_tabAuswahl->ActivePageIndex = 0; }

// Called by FormResize, and dependent on the tiles' visibility being settled. It first finds where
// the tool bar's buttons end, then places the four help parts from left to right, and at last the
// logo, which needs the end of that row.
void TForm1::HilfeKopfAnordnen() {
  const int T = (frm1_panTools->Visible ? 171 : 0) + (frm1_panHilfe->Visible ? 171 : 0);
  // The tool bar's buttons reach further than the places assume (all of them during the start,
  // while the two tiles are hidden, and "Debug" in debug mode): once the window shows, the help
  // row starts 10 pixels right of the last visible button.
  int rechts = 0;
  // Button positions count from the tool bar, so its Left is added to compare them with positions
  // in the window. Hidden buttons are skipped, since they need no room.
  for (int i = 0; i < frm1_ToolBar1->ButtonCount; ++i) {
    TToolButton* b = frm1_ToolBar1->Buttons[i];
    if (b->Visible) rechts = std::max(rechts, static_cast<int>(frm1_ToolBar1->Left + b->Left + b->Width));
  }
  // The shift is what is missing to the 10 pixel distance. With both tiles showing, T = 342 and
  // the row would start at 970; if the last button ends at 985, versatz is 985 + 10 - 970 = 25.
  // Enough room gives a negative difference, which becomes 0.
  const int versatz = oGestartet ? std::max(0, rechts + 10 - (T + 628)) : 0;
  // Offsets from T. With T = 342 they give 970, 1070, 1155 and 1182, the places LayoutKopfleiste
  // uses when it creates the parts.
  const std::pair<const char*, int> plaetze[] = {{"frm1_lblHilfeStruktur", 628},
                                                 {"frm1_lblHilfeAssistent", 728},
                                                 {"frm1_imgHilfeAssistent", 813},
                                                 {"frm1_imgHilfe_Start", 840}};
  // Takes the right edge of the parts left visible. If none fits it stays 0 and the logo goes to
  // the window's right end, at 1312 - 114 = 1198 for the design width.
  int hilfeEnde = 0;
  for (auto [name, x] : plaetze)
    if (auto* c = Element<TControl>(this, name)) {
      // The new position must be set before the check below, which tests whether the part fits at
      // that place.
      c->Left = T + x + versatz;
      // Once the window shows, a part that would reach past its right edge is left out instead of
      // cut (Velorin_5's wider tool bar at 1280 pixels); the help menu and panel hold the same.
      const bool passt = !oGestartet || c->Left + c->Width <= ClientWidth;
      // Written just on a real change, so that a resize that alters nothing here does not set the
      // visibility again.
      if (c->Visible != passt) c->Visible = passt;
      if (passt) hilfeEnde = std::max(hilfeEnde, static_cast<int>(c->Left + c->Width));
    }
  // The logo stands at the right end of the tool bar row, never over the help row.
  frm1_panLogo->Left = std::max(static_cast<int>(ClientWidth) - static_cast<int>(frm1_panLogo->Width), hilfeEnde);
}
