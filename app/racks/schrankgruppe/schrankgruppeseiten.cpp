// The rack group window's pages beside the rack views: the drawing of the group rack list and of
// the rack data grid, the choice of a rack, the plan pages with their zoom and scroll, the contents
// report, the single rack preview from the database, the function menus, the exports and the
// pictures for outside programs.
#include <algorithm>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/weitersuchen.h"
#include "app/objects/bilder.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/schrankbild.h"
#include "app/objects/schrankinhalt.h"
#include "app/objects/schrankprogramm.h"
#include "app/racks/schrankgruppe/schrankgruppeintern.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

using namespace velorin6;
using namespace akbau;
using editor14::Schrankoptionen;

namespace {

// Carries a chosen rack from the list to the window's other pages. Selecting a row puts its record
// into two labels, fills the data page and, if the box is ticked, runs the preview, which reads
// the rack again from the database, refreshes both plan pages and draws the rack. The grids keep a
// whole "!!" record in one cell and split it while painting. Both plan pages share one set of
// methods that find their controls through plan_[Seite]. Menu entries and hidden pictures meet in
// FunktionAusfuehren, which works by entry number.
constexpr const char* kMenuAnsicht =
    "|084Zoom komplett|085Zoom auf optimale Breite|086Zoom auf optimale Höhe|041Zoom Plus|040Zoom Minus|---|"
    "042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|";
// The order of the entries is their number in FunktionAusfuehren. Here the outside-program entries
// are 1 to 3; in kMenuAnsicht the same three are 7 to 9, because the separator takes up number 6.
constexpr const char* kMenuGruppe =
    "|042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|";

// The colour of a group: its place in the main window's group list picks a colour name of the
// colour list (which repeats its 16 names).
bool GruppenFarbe27(const String& gruppe, TColor& farbe) {
  const RackOptions& o = Schrankoptionen();
  // Without a group list, or for a group not in it, the result is false and the caller paints no
  // colour field.
  if (!o.frm1_slSchrankgruppen || gruppe.empty()) return false;
  const int p = o.frm1_slSchrankgruppen->IndexOf(gruppe);
  if (p < 0) return false;
  // IndexOf counts from 0 and DateiPipe's fields from 1, so the first group takes field 1. A name
  // that is no colour gives white but still counts as found, so the field is drawn.
  if (!IdentToColor(DateiPipe(1, p + 1, o.zFarbListe, "!!"), farbe)) farbe = clWhite;
  return true;
}

// The number is the record's field counted from 1; the data grid passes its row plus 1, so row 0
// is painted in the colour of field 1.
TColor FeldFarbe(int feld) {
  switch (feld) {
    // clang-format off
    case 1: case 2: return clRed;
    case 3: return clFuchsia;
    case 4: return clBlue;
    case 5: case 6: return clNavy;
    case 7: case 8: return clGreen;
    case 9: case 10: return clGray;
    case 11: return clOlive;
    case 12: case 34: case 35: case 36: return clPurple;
    case 18: case 19: case 20: return clSilver;
    default: return clBlack;
      // clang-format on
  }
}

}  // namespace

// ---- Group rack list and rack data grid ----

void TForm27::frm27_grd1_ListeDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm27::frm27_grd1_ListeDrawCell()", [&] {
    TStringGrid* g = frm27_grd1_Liste;
    TCanvas* c = g->Canvas;
    const String satz = g->Cells[0][ARow];
    // The columns do not follow the record's field order: columns 0 to 4 show fields 1, 3, 5, 4
    // and 2. The header row is not mapped and takes its fields in order, so a change here needs
    // the header record changed as well.
    static const int kFeld[] = {1, 3, 5, 4, 2};
    static const TColor kFarbe[] = {clBlue, clFuchsia, clNavy, clGreen, clMaroon};
    String text = DateiPipe(1, ACol + 1, satz, "!!"), pos;
    TColor grund = clWhite, schrift = clBlack;
    TRect r = Rect;
    if (ARow > 0 && ACol < 5) {
      text = DateiPipe(1, kFeld[ACol], satz, "!!");
      schrift = kFarbe[ACol];
      if (ACol == 2) {
        pos = schrankgruppe::Position(DateiPipe(1, 6, satz, ""));
        // The blanks keep the text clear of the colour field, which is painted later from 4 to 16
        // pixels right of the cell's left edge.
        text = "     " + text;
      }
    }
    if (ARow == 0) {
      grund = g->FixedColor;
      schrift = clNavy;
      r.Right -= 1;
    }
    // This comes after the header and field colours so that a disabled list is grey throughout.
    // The list is disabled while a selection is being worked through.
    if (!g->Enabled()) {
      grund = farbe::kHellgrau;
      schrift = clGray;
    }
    if (kit::Debug() && ACol == 0) text += "  => " + satz;
    const RackOptions& o = Schrankoptionen();
    kit::Zeile(c, r, " " + text, schrift, grund, pos);
    kit::Linien(c, Rect, clSkyBlue, o.oSStil.RahmenZ || ARow == 0, o.oSStil.RahmenS || ARow == 0);
    TColor gf;
    // The colour field has to follow kit::Zeile, which paints the cell's text and ground and would
    // cover it.
    if (ARow > 0 && ACol == 2 && GruppenFarbe27(DateiPipe(1, 5, satz, "!!"), gf)) {
      const TRect q(Rect.Left + 4, Rect.Top + 3, Rect.Left + 16, Rect.Bottom - 2);
      c->Brush->Color = gf;
      c->FillRect(q);
      // A white field would not show on the white cell, so it gets a grey outline.
      if (gf == clWhite) kit::Rahmen(c, q, clGray);
    }
    if (ARow > 0 && State.Contains(gdSelected))
      kit::Rahmen(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
  });
}

void TForm27::frm27_grd1_ListeSelectCell(TObject*, int, int ARow, bool& CanSelect) {
  CanSelect = true;
  // Row 0 holds the titles, so selecting it is allowed but loads nothing.
  if (ARow <= 0) return;
  RunGuarded("TForm27::frm27_grd1_ListeSelectCell()", [&] {
    frm27_cb5_Funktion->Enabled = true;
    frm27_btn5_Funktion->Enabled = true;
    // The preview called below processes waiting messages. With the list disabled, a further click
    // cannot start a second selection inside this one.
    frm27_grd1_Liste->Enabled = false;
    const String satz = frm27_grd1_Liste->Cells[0][ARow];
    // The name must be set before the preview runs, since that reads the rack's name from this
    // label and not from the grid.
    frm27_lblSchrank->Caption = DateiPipe(1, 1, satz, "!!");
    frm27_lbl1_Daten->Caption = satz;
    frm27_btn1_SchrDatenClick(frm27_btn1_SchrDaten);
    if (frm27_chk2_Vorschau->Checked()) frm27_btn2_SchrVorschClick(frm27_btn2_SchrVorsch);
  });
  // It stands outside the guarded block so that the list is enabled again when the guard returns
  // after an error.
  frm27_grd1_Liste->Enabled = true;
}

void TForm27::frm27_grd1_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("frm27_grd1_SchrankDrawCell()", [&] {
    if (Rect.Width() <= 0 || Rect.Height() <= 0) return;
    TStringGrid* g = frm27_grd1_Schrank;
    // Row 0 of each column holds the whole record and the row number picks the field: row 4 shows
    // field 5. The other rows need no cell text of their own.
    const String text = DateiPipe(1, ARow + 1, g->Cells[ACol][0], "!!");
    const RackOptions& o = Schrankoptionen();
    TColor grund = (o.oSStil.ZeileOdd && ARow % 2 == 1) ? farbe::kHellgrau : clWhite;
    TColor schrift = text == "frei" ? clSilver : FeldFarbe(ARow + 1);
    TRect r = Rect;
    if (ACol == 0) {
      grund = g->FixedColor;
      schrift = clBlack;
      r.Right -= 1;
    }
    // It follows the choice by field, so grey wins over the field colours in column 2 and in a
    // disabled grid.
    if (ACol == 2 || !g->Enabled()) schrift = clGray;
    const String zeige = kit::Debug() && ACol == 0 ? IntToStr(ARow + 1) + " => " + text : text;
    kit::Zeile(g->Canvas, r, " " + zeige, schrift, grund);
    kit::Linien(g->Canvas, Rect, clSkyBlue, o.oSStil.RahmenZ || ACol == 0, o.oSStil.RahmenS || ACol == 0);
    if (ACol > 0 && State.Contains(gdSelected))
      kit::Rahmen(g->Canvas, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
  });
}

// ---- Plan pages ----

void TForm27::PlanSeiteBauen(int Seite) {
  Plan& p = plan_[Seite];
  TTabSheet* t = Seite == 0 ? frm27_tabStandort : frm27_tabEtage;
  // The same numbers begin the ini keys of the two pages, such as 27_PlanAuto and 271_PlanAuto,
  // and each Grafiken call passes them on to tell the plans apart.
  p.Code = Seite == 0 ? 27 : 271;
  const String n = Seite == 0 ? "3" : "4", s = Seite == 0 ? "S3" : "S4";
  auto name = [&](const String& art, const String& rest) { return "frm27_" + art + rest; };
  p.FaktorKnopf = Knopf(this, t, name("btn", n + "_Faktor").c_str(), "Faktor:", 8, 4, 50);
  // The handlers outlive this call, so they take the page number by value and look the page up
  // again in plan_.
  p.FaktorKnopf->OnClick = [this, Seite](TObject*) { FaktorClick(Seite); };
  p.Faktor = Auswahlliste(this, t, name("cb", n + "_Faktor").c_str(), 62, 6, 55, csDropDown);
  for (const char* z : {"10", "25", "50", "75", "100", "150", "200", "500"}) p.Faktor->Items->Add(z);
  p.Faktor->Text = "100";
  p.Faktor->OnEnter = [this, Seite](TObject*) {
    // The button is the default only while the box has the focus, so that Enter applies the factor
    // typed there and does not press this button from elsewhere.
    plan_[Seite].FaktorKnopf->Default = true;
    plan_[Seite].Faktor->SelectAll();
  };
  p.Faktor->OnExit = [this, Seite](TObject*) { plan_[Seite].FaktorKnopf->Default = false; };
  p.Faktor->OnKeyPress = [](TObject*, char& Key) {
    // Setting Key to 0 discards the character. This filters typing only; text that is still no
    // number, such as a lone "-", is read as 100 by Faktor.
    if (!((Key >= '0' && Key <= '9') || Key == '-' || Key == '\b')) Key = 0;
  };
  p.Aktuell = Knopf(this, t, name("btn", n + "_Aktuell").c_str(), "A&ktualisieren", 122, 4, 90);
  p.Aktuell->OnClick = [this, Seite](TObject*) { PlanAktualisieren(Seite, true); };
  p.Auto = Neu<TCheckBox>(this, t, name("chk", n + "_Plan").c_str(), 218, 8, 125, 17);
  p.Auto->Caption = "Auto Aktualisieren";
  p.Auto->Checked = true;
  p.Standort = Neu<TCheckBox>(this, t, name("chk", n + "_Standort").c_str(), 345, 8, 110, 17);
  p.Standort->Caption = "Standort zeigen";
  p.Standort->Checked = true;
  p.Standort->Visible = false;
  // The VCL raises OnClick when Checked changes in code too. Attached after that assignment, the
  // handler cannot start a refresh while half of the page's controls are still to be created.
  p.Standort->OnClick = [this, Seite](TObject*) { PlanAktualisieren(Seite, false); };
  p.Koord = Knopf(this, t, name("btn", n + "_Koord").c_str(), "Koordinaten", 460, 4, 90);
  p.Koord->Enabled = false;
  const struct {
    TImage** bild;
    const char* rest;
    int symbol;
    const char* hint;
  } bilder[] = {{&p.Funktionen, "_Funktionen", 57, "Funktionen"},
                {&p.ZoomP, "_ZoomP", 41, "Zoom Plus"},
                {&p.ZoomM, "_ZoomM", 40, "Zoom Minus"},
                {&p.Hilfe, "_Hilfe", 58, "Aktuelle Hilfe"}};
  int x = 560;
  for (const auto& b : bilder) {
    // The function picture is named with the plain digit, as in frm27_img3_Funktionen, the others
    // with an S before it, as in frm27_imgS3_ZoomP. The String on the right makes this a
    // comparison of text, not of pointers.
    const String nm = b.rest == String("_Funktionen") ? name("img", n + b.rest) : name("img", s + b.rest);
    *b.bild = kit::NeuesSymbol(this, t, nm.c_str(), x, 6, b.symbol, b.hint);
    x += 20;
  }
  // The loop above fills the picture members through the table's pointers, so handlers can be
  // attached only from here on. Seite + 1 is needed because FunktionenClick counts the single rack
  // view as 0.
  p.Funktionen->OnClick = [this, Seite](TObject* snd) { FunktionenClick(Seite + 1, snd); };
  p.ZoomP->OnClick = [this, Seite](TObject*) { PlanZoom(Seite, 4); };
  p.ZoomM->OnClick = [this, Seite](TObject*) { PlanZoom(Seite, 5); };
  p.Hilfe->OnClick = [Seite](TObject*) {
    HilfeFunktion(1, 0, Seite == 0 ? "Dialog Schrankgruppe - Standortplan" : "Dialog Schrankgruppe - Etagenplan", "");
  };
  p.Bild = Neu<TImage>(this, t, name("img", n + "_Plan").c_str(), 8, 32, 800, 300);
  p.Bild->OnMouseUp = [this, Seite](TObject*, TMouseButton b, TShiftState, int, int) {
    // No sender is passed, so FunktionenClick finds no menu item and opens the menu at the page's
    // function picture.
    if (b == mbRight) FunktionenClick(Seite + 1, nullptr);
  };
  p.Vert = Neu<TScrollBar>(this, t, name("scr", n + "_Vert").c_str(), 812, 32, 17, 300);
  p.Vert->Kind = sbVertical;
  p.Horz = Neu<TScrollBar>(this, t, name("scr", n + "_Horz").c_str(), 8, 336, 800, 17);
  for (TScrollBar* b : {p.Vert, p.Horz}) {
    b->Enabled = false;
    b->LargeChange = 100;
    b->OnScroll = [this, Seite](TObject*, TScrollCode code, int&) { PlanScroll(Seite, code); };
  }
  p.Scroll = Neu<TCheckBox>(this, t, name("chk", n + "_Scroll").c_str(), 812, 336, 16, 17);
  p.Scroll->Hint = "Grafik mit Regler verschieben";
  p.Scroll->ShowHint = true;
  p.DateiTitel = Label(this, t, name("lblTab", n + "_4").c_str(), "Grafikdatei: ", 8, 356, 70);
  p.Datei = Label(this, t, name("lblTab", n + "_5").c_str(), "", 80, 356, 600);
  // The window itself is the parent here, not the tab sheet as for the page's other controls.
  p.Marker = Label(this, this, name("lbl_Tab", n).c_str(), "", 0, 0, 8);
  p.Marker->Visible = false;
}

void TForm27::FaktorClick(int Seite) {
  Plan& p = plan_[Seite];
  Grafiken(0, schrankgruppe::Faktor(p.Faktor->Text()), 0, 0, "", p.Bild, p.Code);
  // The text is selected again so that the next number typed replaces it.
  p.Faktor->SelectAll();
}

// Art: 1 complete, 2 optimal width, 3 optimal height, 4 plus, 5 minus.
void TForm27::PlanZoom(int Seite, int Art) {
  Plan& p = plan_[Seite];
  const int faktor = schrankgruppe::Faktor(p.Faktor->Text());
  if (Art <= 3) {
    p.Horz->Position = 0;
    p.Vert->Position = 0;
    // Factor 0 goes with a target size in place of a percentage, and a 0 for width or height
    // leaves that side out: width only for Art 2, height only for Art 3, both for Art 1.
    Grafiken(0, 0, Art == 3 ? 0 : p.Bild->Width(), Art == 2 ? 0 : p.Bild->Height(), "", p.Bild, p.Code);
  } else {
    // The step is 10 points of the factor, not a share of it, so plus and minus undo each other:
    // 100, 110, 100. ZoomSchritt for the rack grid behaves differently.
    Grafiken(0, Art == 4 ? faktor + 10 : faktor - 10, 0, 0, "", p.Bild, p.Code);
  }
}

void TForm27::PlanScroll(int Seite, TScrollCode Code) {
  Plan& p = plan_[Seite];
  // While the slider is being dragged the plan is redrawn only with the box ticked; the end of the
  // movement redraws it in either case.
  if (Code != scEndScroll && !p.Scroll->Checked()) return;
  Grafiken(0, schrankgruppe::Faktor(p.Faktor->Text()), 0, 0, "", p.Bild, p.Code);
}

void TForm27::PlanExtern(int Seite, int Modus) {
  Plan& p = plan_[Seite];
  // The picture's file name comes from the record shown on the data page, field 7 for the site
  // plan and field 8 for the floor plan. The other Grafiken calls pass an empty name and mode 0.
  const String datei = DateiPipe(1, Seite == 0 ? 7 : 8, frm27_grd1_Schrank->Cells[1][0], "!!");
  Grafiken(Modus, schrankgruppe::Faktor(p.Faktor->Text()), 0, 0, datei, p.Bild, p.Code);
}

// ---- Page "Schrankinhalt" ----

void TForm27::InhaltSeiteBauen() {
  TTabSheet* t = frm27_tabInhalt;
  frm27_cb5_Funktion = Auswahlliste(this, t, "frm27_cb5_Funktion", 8, 6, 250, csOwnerDrawFixed);
  // The first two characters are the report number that Bericht reads and the drawing sets apart,
  // so a new entry must start with two digits. The empty entries are spacers and give report 0,
  // which does nothing.
  for (const char* z : {"01  Schrankinhalt Kurzform", "02  Schrankinhalt Langform", "", "05  Schrankleitungen",
                        "06  Leitungen je Port", "07  Geräte je Port", "", "10 Schrankgrunddaten"})
    frm27_cb5_Funktion->Items->Add(z);
  frm27_cb5_Funktion->ItemIndex = 0;
  // The box and its button stay off until a rack is selected in the list or found by the preview.
  frm27_cb5_Funktion->Enabled = false;
  frm27_cb5_Funktion->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm27_cb5_FunktionDrawItem(c, i, r, s);
  };
  frm27_btn5_Funktion = Knopf(this, t, "frm27_btn5_Funktion", "&OK", 264, 4, 60);
  frm27_btn5_Funktion->Enabled = false;
  frm27_btn5_Funktion->OnClick = [this](TObject* s) { frm27_btn5_FunktionClick(s); };
  frm27_img5_Export = kit::NeuesSymbol(this, t, "frm27_img5_Export", 336, 8, 39, "Exportieren");
  frm27_img5_Export->OnClick = [this](TObject* s) { frm27_img5_ExportClick(s); };
  frm27_img5_Hilfe = kit::NeuesSymbol(this, t, "frm27_img5_Hilfe", 356, 8, 58, "Aktuelle Hilfe");
  frm27_img5_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Schrankgruppe - Inhalt", ""); };
  frm27_pan5_Anzeige = Neu<TPanel>(this, t, "frm27_pan5_Anzeige", 8, 34, 860, 330);
  frm27_pan5_Anzeige->Caption = "";
  frm27_rtf5_Anzeige = Neu<TRichEdit>(this, frm27_pan5_Anzeige, "frm27_rtf5_Anzeige", 0, 0, 860, 330);
  frm27_rtf5_Anzeige->Align = alClient;
  frm27_rtf5_Anzeige->ReadOnly = true;
}

void TForm27::frm27_cb5_FunktionDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm27::frm27_cb5_FunktionDrawItem()", [&] {
    TCanvas* c = frm27_cb5_Funktion->Canvas;
    const bool aus = !frm27_cb5_Funktion->Enabled();
    // An index outside the list is drawn as an empty line, without access to the items.
    const String text = Index >= 0 && Index < frm27_cb5_Funktion->Items->Count
                            ? String(frm27_cb5_Funktion->Items->Strings[Index])
                            : String();
    c->Brush->Color = aus ? clWhite : farbe::kHellblau;
    c->FillRect(Rect);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Style = TFontStyles();
    // With a clear brush the text leaves the ground painted above intact; the brush is made solid
    // again below, before the frame is drawn.
    c->Brush->Style = bsClear;
    TRect t(Rect.Left + 1, Rect.Top, Rect.Right, Rect.Bottom);
    c->Font->Color = clGray;
    DrawText(c, text.substr(0, 2), t, DT_SINGLELINE | DT_VCENTER);
    t.Left += 20;
    c->Font->Color = aus ? clGray : clNavy;
    // substr throws when it starts beyond the end of the text, so the empty spacer entries need
    // the length check.
    DrawText(c, Trim(text.size() > 2 ? text.substr(2) : String()), t, DT_SINGLELINE | DT_VCENTER);
    c->Brush->Style = bsSolid;
    if (State.Contains(odSelected)) kit::Rahmen(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
  });
}

void TForm27::frm27_btn5_FunktionClick(TObject*) {
  RunGuarded("TForm27::frm27_btn5_FunktionClick()", [&] {
    const int nr = schrankgruppe::Bericht(frm27_cb5_Funktion->Text());
    if (nr == 0) return;
    // The record is the one the row selection put into the label, not the one the preview read
    // into its grid.
    Schrankinhalt(nr, 1, frm27_lbl1_Daten->Caption(), "", frm27_rtf5_Anzeige);
  });
}

void TForm27::frm27_img1_ExportClick(TObject*) {
  Exportieren(1, 1, 0, "Schrank: " + String(frm27_cb1_Gruppe->Text()), "", frm27_grd1_Liste);
}

void TForm27::frm27_img5_ExportClick(TObject*) {
  RunGuarded("TForm27::frm27_img5_ExportClick()", [&] {
    const String datei = Program()->zTempPfad + "Schrankinhalt.rtf";
    // The export takes a file, so the text is saved first. The name is fixed, and each export
    // overwrites the file of the one before.
    frm27_rtf5_Anzeige->Lines->SaveToFile(datei);
    Exportieren(0, 40, 0, "Schrankinhalt", datei, frm27_rtf5_Anzeige);
  });
}

// ---- Rack preview from the database ----

void TForm27::frm27_btn2_SchrVorschClick(TObject*) {
  RunGuarded("TForm27::frm27_btn2_SchrVorschClick()", [&] {
    frm27_chk2_SchrankOpts->Visible = false;
    String name = frm27_lblSchrank->Caption();
    frm27_lbl_Tab2->Visible = !name.empty();
    // A name starting with "[" is treated as no rack and ends the preview quietly, but the label
    // above stays visible because its state was set from the full caption.
    if (!name.empty() && name[0] == '[') name = "";
    if (name.empty()) return;
    const String q = Program()->zHochkomma;
    const String sql = "SELECT * FROM " + q + "schraenke" + q + " WHERE " + q + "01_Schrankname" + q + " = ? LIMIT 1";
    String satz = DB_TabelleLesen(5, 0, sql, {name}, "|", Program()->StatusLog());
    // The read's failure codes are no record: the rack counts as not found.
    if (satz.empty() || satz == "db_fehler" || satz == "sql_befehl?" || satz == "sql_error") {
      ShowMessage("Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>" + name);
      return;
    }
    // The first character stands before the record's first field and has to go, or it would become
    // part of the name. The check above ensures there is one.
    satz = satz.substr(1);
    name = DateiPipe(1, 1, satz, "!!");
    // ProcessMessages below would otherwise deliver a waiting click on the list in the middle of
    // this preview.
    frm27_grd1_Liste->Enabled = false;
    Screen->Cursor = crHourGlass;
    frm27_grd2_Schrank->Cells[1][0] = satz;
    plan_[0].Marker->Visible = false;
    plan_[1].Marker->Visible = false;
    frm27_cb5_Funktion->Enabled = !name.empty();
    frm27_btn5_Funktion->Enabled = !name.empty();
    if (!name.empty()) {
      Application->ProcessMessages();
      PlanAktualisieren(0, true);
      PlanAktualisieren(1, true);
    }
    Screen->Cursor = crDefault;
    frm27_grd1_Liste->Enabled = true;
    frm27_grd1_Liste->Invalidate();
    SchrankZeichnenHier(satz, frm27_grd2_Schrank);
    frm27_cb1_Gruppe->Enabled = true;
  });
  // A return inside the block leaves only the lambda, so these two lines run on every normal way
  // out and undo the wait cursor and the disabled list if the block broke off early.
  Screen->Cursor = crDefault;
  frm27_grd1_Liste->Enabled = true;
}

// ---- Function menus, device data, header rack, zoom ----

// Seite: 0 single rack view, 1 site plan, 2 floor plan, 3 group view.
void TForm27::FunktionenClick(int Seite, TObject* Sender) {
  static const char* const kNamen[] = {"TForm27::frm27_img2_FunktionenClick()", "TForm27::frm27_img3_FunktionenClick()",
                                       "TForm27::frm27_img4_FunktionenClick()",
                                       "TForm27::frm27_img7_FunktionenClick()"};
  RunGuarded(kNamen[Seite], [&] {
    // The method serves two steps: a menu item as sender is an entry already chosen, with its
    // number in Tag; a picture or nullptr opens the menu.
    if (auto* m = dynamic_cast<TMenuItem*>(Sender)) {
      FunktionAusfuehren(Seite, m->Tag);
      return;
    }
    // The order must match the page numbers, as must that of kNamen above.
    TImage* bilder[] = {frm27_img2_Funktionen, plan_[0].Funktionen, plan_[1].Funktionen, frm27_img7_Funktionen};
    PMenuFunktionen(1, 0, Seite == 3 ? kMenuGruppe : kMenuAnsicht, bilder[Seite]);
  });
}

// Tags 1 to 5 zoom and 7 to 9 go to an outside program, except in the group view, where 1 to 3 do
// the latter. Other numbers are ignored.
void TForm27::FunktionAusfuehren(int Seite, int tag) {
  if (Seite == 3) {
    if (tag >= 1 && tag <= 3) GruppeExtern(tag);
    return;
  }
  if (tag >= 7 && tag <= 9) {
    // The two targets count differently: entry 7 becomes mode 1 for SchrankZoom but mode 2 for
    // PlanExtern.
    if (Seite == 0)
      SchrankZoom(tag - 6, frm27_lblSchrank->Caption(), frm27_grd2_Schrank);
    else
      PlanExtern(Seite - 1, tag - 5);
    return;
  }
  if (tag < 1 || tag > 5) return;
  if (Seite > 0) {
    PlanZoom(Seite - 1, tag);
    return;
  }
  // The complete zoom is no method of its own: entry 1 passes both this condition and the next, so
  // width and height are fitted in turn.
  if (tag == 1 || tag == 2) schrankgruppe::ZoomBreite(frm27_grd2_Schrank);
  if (tag == 1 || tag == 3) schrankgruppe::ZoomHoehe(frm27_grd2_Schrank, e_.iGrPanelHoehe);
  // The click handler has no argument for the direction, so minus is announced through the
  // picture's Tag, which the handler clears again.
  if (tag == 5) frm27_img2_ZoomP->Tag = 1;
  if (tag >= 4) frm27_img2_ZoomPClick(frm27_img2_ZoomP);
}

void TForm27::FunktionsbilderBauen() {
  // Entry, picture, hint and name ending of the menus' entries that have a hidden picture.
  const struct {
    int tag;
    int symbol;
    const char* hint;
    const char* rest;
  } kAnsicht[] = {{1, 84, "Zoom Komplett", "_ZoomK"},
                  {2, 85, "Zoom auf optimale Breite", "_ZoomB"},
                  {3, 86, "Zoom auf optimale Höhe", "_ZoomH"},
                  {7, 42, "Externe Bildbetrachtung", "_ExtPrg"},
                  {8, 53, "Sichern und extern bearbeiten", "_ExtSave"},
                  {9, 52, "Sichern und Ordner öffnen", "_ExtOpen"}};
  const struct {
    int seite;
    const char* name;
    TImage* neben;
  } seiten[] = {{0, "frm27_img2", frm27_img2_Funktionen},
                {1, "frm27_imgS3", plan_[0].Funktionen},
                {2, "frm27_imgS4", plan_[1].Funktionen},
                {3, "frm27_img7", frm27_img7_Funktionen}};
  // The pictures take parent and place from the function pictures, so both plan pages must be
  // built before this runs. It creates six for each of the first three pages and three for the
  // group view.
  for (const auto& s : seiten) {
    for (const auto& e : kAnsicht) {
      // The group view's menu holds only the three outside-program entries, as its entries 1 to 3.
      if (s.seite == 3 && e.tag < 7) continue;
      // The group view counts its entries from 1, so 7, 8 and 9 become 1, 2 and 3.
      const int tag = s.seite == 3 ? e.tag - 6 : e.tag;
      const int seite = s.seite;
      TImage* b = kit::NeuesSymbol(this, s.neben->Parent, String(s.name) + e.rest, s.neben->Left, s.neben->Top,
                                   e.symbol, e.hint, [this, seite, tag](TObject*) { FunktionAusfuehren(seite, tag); });
      b->Visible = false;
    }
  }
}

void TForm27::GruppeExtern(int Modus) {
  const String schrank = frm27_lbl7_Schrank->Caption();
  if (schrank.empty()) {
    ShowMessage(
        "Bitte wählen Sie erst eine Schrankansicht aus.\r\rZum Markieren eines Schrankes klicken Sie bitte auf "
        "die jeweilige gelbe Überschrift.");
    return;
  }
  const int i = frm27_btn7_Grid->Tag;
  if (kit::Debug()) ShowMessage("Aktueller Schrankindex: " + IntToStr(i));
  // The Tag counts the views from 1 and the array from 0, so view 1 is element 0. The check keeps
  // the access below within the existing views.
  if (i < 1 || i > Ansichten()) {
    ShowMessage("Schrankindex konnte nicht ermittelt werden!?\r\rIndex iTag: " + IntToStr(i) +
                "\r\rAnzahl Schränke i2: " + IntToStr(Ansichten()));
    return;
  }
  SchrankZoom(Modus, schrank, frm27_grdAnsicht[i - 1]);
}

void TForm27::frm27_img2_RecordsClick(TObject*) {
  RunGuarded("TForm27::frm27_img2_RecordsClick()", [&] {
    const int tag = frm27_img2_Records->Tag;
    // The Tag is a request for one click: 1 takes the device of the group view, and clearing it
    // here makes the next click use the single rack view's device again.
    frm27_img2_Records->Tag = 0;
    const String name = (tag == 1 ? frm27_lbl7_Geraet : frm27_lbl2_Geraet)->Hint();
    if (kit::Debug()) ShowMessage("Gerätename: " + name);
    // A search result that is no number becomes 0 and is caught with the header row by the check
    // that follows.
    const int zeile = StrToIntDef(SuchenControl(10, 1, name, "", gruppe27::Geraeteliste(), frm27_btnBeenden, true), 0);
    if (zeile < 1) return;  // a device not in the list opens no record dialog
    DatensatzdialogZeigen(27, 1, IntToStr(zeile));
  });
}

void TForm27::frm27_imgSchrankMenuClick(TObject*) {
  // The page is brought to the front first; the report then runs with the function currently
  // chosen in its box.
  frm27_tabReiter->ActivePage = frm27_tabInhalt;
  frm27_btn5_FunktionClick(frm27_btn5_Funktion);
}

void TForm27::frm27_img2_ZoomPClick(TObject*) {
  // The direction is read before the Tag is cleared, so a later click on the picture itself zooms
  // in again.
  const bool minus = frm27_img2_ZoomP->Tag == 1;
  frm27_img2_ZoomP->Tag = 0;
  schrankgruppe::ZoomSchritt(frm27_grd2_Schrank, minus);
}
