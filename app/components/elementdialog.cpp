// The element dialog of the cell grid editor: the palette of element types, the property grid of
// one element with its choice lists and colour chooser, confirming (the entry moves to the end of
// the element list) and removing, the multiport controls and the information buttons.
#include <algorithm>

#include "app/components/akintern.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/objects/schrankzeichnung/formen.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akintern;

namespace {

// Text that is no number yields def, so each caller decides how an unreadable type behaves:
// ElementOeffnen passes 0, while the two handlers of the property grid pass 11.
int Art(const String& s, int def) { return StrToIntDef(Trim(s), def); }

// Text colour and background of an element kind: ports blue on sky blue, blind plates green on
// money green, all others maroon on 0xEEDDEE.
void ArtFarben(int art, TColor& farbe, TColor& hg) {
  // The port test comes first, so a port type gets the blue pair before the range 1 to 3 is looked
  // at. Both reference parameters are set on every path, which lets callers pass them
  // uninitialised.
  if (akomp::IstPort(art)) {
    farbe = clBlue;
    hg = clSkyBlue;
  } else if (art >= 1 && art <= 3) {
    farbe = clGreen;
    hg = clMoneyGreen;
  } else {
    farbe = clMaroon;
    hg = static_cast<TColor>(0xEEDDEE);
  }
}

// The digit stands first in each text because frm33_btn31_OKClick stores just the first character
// of the cell: "2" becomes "2 Unten" here and goes back into the entry as "2". An empty or unknown
// value shows as "0 Komplett".
String Zuordnungstext(const String& z) {
  if (z == "1") return "1 Oben";
  if (z == "2") return "2 Unten";
  return "0 Komplett";
}

// A colour as the chooser writes it back: its name where it has one, else "$" + eight hex digits.
String FarbName(TColor c) {
  String name;
  if (ColorToIdent(c, name)) return name;
  // The cast to unsigned keeps a colour with its top bit set from being formatted as a negative
  // number. A nameless 0xE0E0E0 becomes "$00E0E0E0", a form that FarbeAusText reads back.
  return Format("$%.8X", static_cast<unsigned>(c));
}

// The colour of a colour text as the chooser opens it (0xE0E0E0 for what is no colour).
TColor FarbeAusText(const String& t) {
  TColor c;
  // A text starting with "cl" is looked up by name only and never tried as a number, so a misspelt
  // name ends in silver grey.
  if (t.rfind("cl", 0) == 0) return IdentToColor(t, c) ? c : farbe::kSilbergrau;
  String z = t;
  // Turns the "$" form into a "0x" number by dropping the "$" and the first digit after it:
  // "$00E0E0E0" leaves "0E0E0E0" and becomes "0x000E0E0E0", which is 0xE0E0E0. The min keeps
  // substr within range when the text is just "$".
  if (!z.empty() && z[0] == '$') z = "0x00" + z.substr(std::min<size_t>(2, z.size()));
  int64_t v;
  if (!TryStrToInt64(z, v) || static_cast<TColor>(v) == clNone) return farbe::kSilbergrau;
  return static_cast<TColor>(v);
}

}  // namespace

// Fills the palette grid and draws the matching symbols into the image list. Row i holds type i
// and image i its symbol, while the lookups elsewhere use Nr - 1, so Nr has to count from 1 in
// list order.
void TForm33::SymboleAnlegen() {
  const auto& typen = akomp::ElementTypen();
  TStringGrid* p = frm33_grd3_Symbole;
  p->ColWidths[0] = 30;
  p->ColWidths[1] = 110;
  // Columns 2 and 3 carry the short name and the type number as data of the row. Width 0 hides
  // them, and the draw handler returns early for such empty rectangles.
  p->ColWidths[2] = 0;
  p->ColWidths[3] = 0;
  for (size_t i = 0; i < typen.size(); ++i) {
    const int r = static_cast<int>(i);
    p->Cells[0][r] = IntToStr(typen[i].Nr);
    p->Cells[1][r] = typen[i].Name;
    p->Cells[2][r] = typen[i].Kurz;
    p->Cells[3][r] = IntToStr(typen[i].Art);
  }
  // Clearing first keeps the image indices starting at 0 if this is called again; otherwise the
  // new symbols would be appended behind the old ones.
  frm33_imgSymbole->Clear();
  for (int n = 0; n < 18; ++n) {
    TBitmap bmp;
    bmp.SetSize(25, 25);
    TCanvas* c = bmp.Canvas;
    c->Brush->Color = clWhite;
    c->FillRect(TRect(0, 0, 25, 25));
    // Images 0 to 16 belong to the first 17 types, so the type list must have at least that many
    // entries. The eighteenth image takes type 0, which draws nothing and stays blank.
    const int art = n < 17 ? typen[static_cast<size_t>(n)].Art : 0;
    using rackdraw::Form;
    const auto v = rackdraw::FormVariante::Bild;
    switch (art) {
      case 1: Form(c, 1, clSilver, 1, 8, 24, 17, v); break;
      case 2: Form(c, 1, clSilver, 8, 1, 17, 24, v); break;
      case 3: Form(c, 1, clSilver, 4, 4, 21, 21, v); break;
      case 4: Form(c, 40, clCream, 1, 6, 24, 19, v); break;
      case 5: Form(c, 50, clCream, 6, 1, 19, 24, v); break;
      case 11: Form(c, 2, clSilver, 3, 3, 22, 22, v); break;
      case 12:
        Form(c, 2, farbe::kSilbergrau, 3, 3, 22, 22, v);
        c->Pen->Color = clGray;
        c->Ellipse(6, 6, 13, 13);
        c->Ellipse(12, 12, 19, 19);
        break;
      case 13:
        c->Pen->Color = clBlack;
        c->RoundRect(2, 6, 23, 19, 4, 4);
        break;
      case 20:
        Form(c, 1, clWhite, 2, 5, 23, 20, v);
        Schreiben(c, "Txt", TRect(2, 5, 23, 20), DT_CENTER | DT_VCENTER, clBlack, clNone);
        break;
      case 0: break;
      // Types without a case of their own use their type number directly as the shape number,
      // drawn in green.
      default: Form(c, art, clGreen, 3, 3, 22, 22, v); break;
    }
    // White is the mask colour, so the white ground of the bitmap turns transparent and the cell
    // background shows through. White areas inside a symbol, such as the fill of type 20, become
    // transparent too.
    frm33_imgSymbole->AddMasked(&bmp, clWhite);
  }
}

// Paints one palette cell. The colours follow from words in the type's name, not from its number,
// so renaming a type in the list can change its colours here and its behaviour in the select
// handler.
void TForm33::frm33_grd3_SymboleDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
  RunGuarded("TForm33::frm33_grd3_SymboleDrawCell()", [&] {
    TStringGrid* p = frm33_grd3_Symbole;
    TCanvas* c = p->Canvas;
    const String name = p->Cells[1][ARow];
    TColor farbe = clMaroon, hg = static_cast<TColor>(0xEEDDEE);
    if (name.find("Port ") != String::npos) {
      farbe = clBlue;
      hg = clSkyBlue;
      // Multi types look disabled until an element has been stored, matching the select handler,
      // which refuses them while zLetztesElement is empty.
      if (name.find("Multi") != String::npos && zLetztesElement.empty()) {
        farbe = clGray;
        // The local variable farbe does not hide the namespace here, because a name before "::" is
        // looked up only among namespaces, types and templates.
        hg = farbe::kHellgrau;
      }
    } else if (name.find("Blende ") != String::npos) {
      farbe = clGreen;
      hg = clMoneyGreen;
    }
    if (!p->Enabled()) {
      farbe = clGray;
      hg = farbe::kHellgrau;
    }
    if (ACol == 0) {
      c->Brush->Color = hg;
      c->FillRect(Rect);
      // The number in column 0 counts from 1 and the image list from 0. A cell without a readable
      // number falls back to the first image.
      frm33_imgSymbole->Draw(c, Rect.Left + 1, Rect.Top + 1, StrToIntDef(String(p->Cells[0][ARow]), 1) - 1, true);
      return;
    }
    TextZelle(c, Rect, p->Cells[ACol][ARow], farbe, hg);
    if (State.Contains(gdSelected)) kit::Rahmen(c, Rect, clRed);
  });
}

// Refuses a Multi type as long as no element has been stored, since numbering needs a first port
// to continue from. All other rows pass untouched.
void TForm33::frm33_grd3_SymboleSelectCell(TObject*, int, int ARow, bool& CanSelect) {
  RunGuarded("TForm33::frm33_grd3_SymboleSelectCell()", [&] {
    const String name = frm33_grd3_Symbole->Cells[1][ARow];
    if (name.find("Multi") == String::npos || !zLetztesElement.empty()) return;
    CanSelect = false;
    const String t = name.find("LWL") != String::npos ? "LWL" : "CU";
    ShowMessage(
        "Wenn Sie mehrere Ports setzen wollen, dann müssen Sie die Portdaten für\r"
        "den ersten Port über das Element 'Port " +
        t +
        " einzeln' angeben und anschließend\r"
        "über das Element 'Port " +
        t +
        " Multi' dann weitere Ports nacheinander plazieren.\r\r"
        "Bitte beachten Sie dazu unbedingt auch die Online Hilfe!");
    // Moves the selection to the row directly above the refused one, so the result depends on the
    // order of the types in the palette.
    frm33_grd3_Symbole->Row = ARow - 1;
  });
}

// Loads one "|" separated entry into the dialog and then acts on zweck: 4 stores it at once
// without showing the panel, 3 asks for and carries out the removal, other values leave the dialog
// open for editing. The surrounding controls are locked here and released again in
// frm33_btn31_AbbrechenClick.
void TForm33::ElementOeffnen(const String& eintrag, int zweck) {
  // Closes a picker that may still be open, so that its remembered row cannot write into the
  // element loaded next.
  frm33_btn31_CBKreuzClick(nullptr);
  iDialogZweck = zweck;
  const int art = Art(F(2, eintrag), 0);
  String farbe = F(8, eintrag);
  // Entries without a colour get a default by type: silver grey for types below 4 and for 12,
  // white for the rest. An unreadable type counts as 0 and so gets grey.
  if (farbe.empty()) farbe = art < 4 || art == 12 ? "0x00E0E0E0" : "clWhite";
  // A type that is not in the list keeps symbol 17, which is image 16.
  int symbol = 17;
  const auto& typen = akomp::ElementTypen();
  for (const akomp::ElementTyp& t : typen)
    if (t.Art == art) {
      symbol = t.Nr;
      break;
    }
  frm33_img31_Symbol->Picture->Bitmap()->SetSize(25, 25);
  frm33_img31_Symbol->Canvas->Brush->Color = clCream;
  frm33_img31_Symbol->Canvas->FillRect(TRect(0, 0, 25, 25));
  frm33_imgSymbole->Draw(frm33_img31_Symbol->Canvas, 0, 0, symbol - 1, true);
  frm33_img31_Symbol->Invalidate();
  TStringGrid* g = frm33_grd31_Element;
  g->Cells[1][0] = F(1, eintrag);
  g->Cells[1][1] = F(2, eintrag);
  g->Cells[1][2] = Zuordnungstext(Trim(F(3, eintrag)));
  // Grid row r holds field r + 1 of the entry. Rows 2 and 7 are set apart because the one shows a
  // text for its digit and the other may have received the default colour.
  for (int r = 3; r <= 6; ++r) g->Cells[1][r] = F(r + 1, eintrag);
  g->Cells[1][7] = farbe;
  for (int r = 8; r <= 10; ++r) g->Cells[1][r] = F(r + 1, eintrag);
  TColor tf, th;
  ArtFarben(art, tf, th);
  frm33_lbl31_FarbeT->Font->Color = tf;
  frm33_chk31_MultiID->Enabled = akomp::IstPort(art);
  // Type 11 offers the numbering scheme whether or not the mode is switched on, type 12 only with
  // the mode on, and the remaining types not at all. The information button follows the same rule.
  frm33_cb31_MultiID->Visible = art == 11 || (art == 12 && frm33_chk31_MultiID->Checked());
  frm33_img31_InfoMulti->Visible = frm33_cb31_MultiID->Visible();
  frm33_btn31_OK->Visible = zweck != 3;
  frm33_scr3_Editor->Enabled = false;
  g->Invalidate();
  frm33_btn3_Aktuell->Enabled = false;
  frm33_grd3_Symbole->Enabled = false;
  frm33_grd3_Oben->Color = farbe::kHellgrau;
  frm33_grd3_Links->Color = farbe::kHellgrau;
  if (zweck == 4) {
    // The OK handler reads its values from the grid, so it can run without the panel being shown,
    // but only after all rows above have been filled.
    frm33_btn31_OKClick(nullptr);
    return;
  }
  frm33_pan3_Element->Visible = true;
  frm33_btn31_Loeschen->Visible = zweck == 3;
  // The panel is already visible here, so the element's data can be seen behind the question. The
  // closing call afterwards is needed because the OK handler leaves the dialog open after a
  // removal; after a declined question it merely repeats the same settings.
  if (zweck == 3) {
    frm33_btn31_LoeschenClick(nullptr);
    frm33_btn31_AbbrechenClick(nullptr);
    return;
  }
  // VCL raises an exception when the focus is set to a control that cannot take it, hence both
  // checks.
  if (Active && frm33_btn31_Abbrechen->CanFocus()) frm33_btn31_Abbrechen->SetFocus();
}

// Does both storing and removing. It checks the grid values, builds the entry from them, takes the
// old entry out of the list, appends the new one unless removing, and writes the whole list back
// into the working record.
void TForm33::frm33_btn31_OKClick(TObject*) {
  // The Tag is the removal request left by frm33_btn31_LoeschenClick. It is read and cleared
  // before anything can return early, so the next ordinary OK does not remove an element.
  const bool loeschen = frm33_btn31_OK->Tag == 1;
  frm33_btn31_OK->Tag = 0;
  RunGuarded("TForm33::frm33_btn31_OKClick()", [&] {
    TStringGrid* g = frm33_grd31_Element;
    // All eleven values are checked before anything is changed, so a rejected value leaves the
    // list and the working record as they were.
    for (int r = 0; r <= 10; ++r)
      if (!akomp::WertErlaubt(g->Cells[1][r])) {
        ShowMessage(akomp::WertAbgelehnt(g->Cells[1][r]));
        return;
      }
    const String pos = Trim(String(g->Cells[1][0]));
    const String wort = Trim(String(g->Cells[1][3]));
    String name = Trim(String(g->Cells[1][5]));
    // An empty designation is made from component and position, with "/" replaced: "Switch" at
    // "3/5" gives "Switch_3-5".
    if (name.empty()) name = Trim(StringReplace(wort + "_" + pos, "/", "-", rfReplaceAll));
    if (loeschen &&
        !kit::Frage("Wollen Sie wirklich das aktuelle Element löschen!?\r\r" + name + "  (Position " + pos + ")",
                    kFrageTitel, MB_ICONQUESTION, false)) {
      frm33_btn31_AbbrechenClick(nullptr);
      return;
    }
    const String z = g->Cells[1][2];
    // Only the leading digit of the assignment goes into the entry, "1 Oben" as "1". An empty text
    // or one without a leading digit counts as "0".
    const String ziffer = !z.empty() && z[0] >= '0' && z[0] <= '9' ? String(1, z[0]) : String("0");
    // The leading "|" makes the position field 1, which is the numbering ElementOeffnen reads back
    // with F. The order of the parts therefore has to match the rows filled there.
    const String eintrag = "|" + pos + "|" + g->Cells[1][1] + "|" + ziffer + "|" + wort + "|" + g->Cells[1][4] + "|" +
                           name + "|" + g->Cells[1][6] + "|" + g->Cells[1][7] + "|" + g->Cells[1][8] + "|" +
                           g->Cells[1][9] + "|" + g->Cells[1][10] + "||";
    zLetztesElement = eintrag;
    TStrings* liste = frm33_lb1_Komponenten->Items;
    // Position and type together identify an entry. The closing "|" belongs to the key: without it
    // "|3/5|1" would also match an element of type 11 at the same place.
    const String kopf = "|" + pos + "|" + g->Cells[1][1] + "|";
    for (int i = 0; i < liste->Count; ++i)
      if (String(liste->Strings[i]).rfind(kopf, 0) == 0) {
        liste->Delete(i);
        // Stops at the first match, which also avoids going on with an index that the deletion has
        // shifted.
        break;
      }
    // Appending rather than replacing in place is what moves an edited element to the end of the
    // list.
    if (!loeschen) liste->Add(eintrag);
    std::vector<String> eintraege;
    for (int i = 0; i < liste->Count; ++i) eintraege.push_back(liste->Strings[i]);
    ArbeitssatzSetzen(DateiPipe(2, 20, Arbeitssatz(), akomp::ElementeSchreiben(eintraege)));
    Aenderungszustand();
    frm33_btn3_AktuellClick(nullptr);
    // The palette has to be repainted because its Multi rows lose their grey once zLetztesElement
    // is filled.
    frm33_grd3_Symbole->Invalidate();
    if (!loeschen) frm33_btn31_AbbrechenClick(nullptr);
  });
}

void TForm33::frm33_btn31_LoeschenClick(TObject*) {
  frm33_btn31_OK->Tag = 1;
  frm33_btn31_OKClick(nullptr);
}

// The counterpart to the locking in ElementOeffnen, used after storing and removing as well as on
// cancel. A control that is additionally locked there must be released here.
void TForm33::frm33_btn31_AbbrechenClick(TObject*) {
  iDialogZweck = 0;
  frm33_btn31_CBKreuzClick(nullptr);
  frm33_grd3_Oben->Color = clCream;
  frm33_grd3_Links->Color = clCream;
  frm33_btn3_Aktuell->Enabled = true;
  frm33_grd3_Symbole->Enabled = true;
  frm33_scr3_Editor->Enabled = true;
  frm33_grd3_Oben->Invalidate();
  frm33_grd3_Links->Invalidate();
  frm33_grd3_Symbole->Invalidate();
  frm33_pan3_Element->Visible = false;
}

// Paints the property grid, which has default drawing switched off. Grey marks rows that are fixed
// or have no meaning for the current type: the slot count counts only for types 1, 2, 4 and 5, the
// port ID only for ports.
void TForm33::frm33_grd31_ElementDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState) {
  if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
  RunGuarded("TForm33::frm33_grd31_ElementDrawCell()", [&] {
    TStringGrid* g = frm33_grd31_Element;
    TCanvas* c = g->Canvas;
    const int art = Art(g->Cells[1][1], 11);
    const bool spanne = art == 1 || art == 2 || art == 4 || art == 5;
    if (ACol == 0) {
      TColor farbe, hg;
      ArtFarben(art, farbe, hg);
      if (ARow == 0 || ARow == 1 || ARow == 3 || (ARow == 4 && !spanne) || (ARow == 6 && !akomp::IstPort(art)))
        farbe = clGray;
      TextZelle(c, Rect, g->Cells[0][ARow], farbe, hg);
      return;
    }
    const String wert = Trim(String(g->Cells[1][ARow]));
    TColor farbe = clBlack, hg = clWhite;
    bool fett = false;
    switch (ARow) {
      // clang-format off
      case 0: case 1: case 3: farbe = clGray; hg = farbe::kSilbergrau; break;
      case 4: if (!spanne) { farbe = clGray; hg = farbe::kSilbergrau; } break;
      case 5: hg = clYellow; fett = true; break;
      case 6: if (akomp::IstPort(art)) hg = clLime; else { farbe = clGray; hg = farbe::kSilbergrau; } break;
      default: break;
        // clang-format on
    }
    if (ARow == 7) {
      c->Brush->Color = clWhite;
      c->FillRect(Rect);
      c->Brush->Color = FarbeAusText(wert);
      c->Pen->Color = clBlack;
      // A 20 pixel wide swatch in the parsed colour, with the stored text beside it from pixel 24
      // on. A text that is no colour shows the grey fallback.
      c->Rectangle(Rect.Left + 2, Rect.Top + 1, Rect.Left + 22, Rect.Bottom - 1);
      c->Font->Name = "Arial";
      c->Font->Size = 8;
      Schreiben(c, wert, TRect(Rect.Left + 24, Rect.Top, Rect.Right, Rect.Bottom), DT_VCENTER | DT_LEFT, clBlack,
                clNone);
      return;
    }
    c->Brush->Color = hg;
    c->FillRect(Rect);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Style = fett ? TFontStyles() << fsBold : TFontStyles();
    Schreiben(c, wert, TRect(Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom), DT_VCENTER | DT_LEFT, farbe, clNone);
    // Resets the bold style of the designation row so that it does not carry over to the next cell
    // drawn on the same canvas.
    c->Font->Style = TFontStyles();
  });
}

// Decides how a value cell is edited. Rows 0, 1 and 3 are refused, 2, 4 and 8 open the choice
// list, 7 opens the colour chooser, and the others are typed into directly.
void TForm33::frm33_grd31_ElementSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
  if (ACol != 1) return;
  RunGuarded("TForm33::frm33_grd31_ElementSelectCell()", [&] {
    TStringGrid* g = frm33_grd31_Element;
    const int art = Art(g->Cells[1][1], 11);
    const String info = frm33_lbl31_Info->Caption();
    const size_t p = info.find("Reihe: ");
    // Takes the row number from the caption of the info label; 7 is the length of "Reihe: ", so
    // "Reihe: 4" gives 4. Without the marker, or with further text behind the number, the result
    // is 0.
    const int anker = p == String::npos ? 0 : StrToIntDef(Trim(info.substr(p + 7)), 0);
    int reihen = 1;
    try {
      reihen = akomp::Reihen(frm33_lbl3_HE->Caption());
    } catch (const std::exception&) {
      // A height caption that cannot be evaluated counts as a single row, so the assignment list
      // can still be offered.
      reihen = 1;
    }
    std::vector<String> auswahl;
    switch (ARow) {
      case 0:
      case 1:
      case 3:
        ShowMessage("Dieses Feld kann nicht direkt editiert werden.");
        CanSelect = false;
        return;
      case 2: {
        auswahl = akomp::ZuordnungsAuswahl(anker, reihen);
        TStringList datei;
        for (const String& a : auswahl) datei.Add(a);
        if (Program()) datei.SaveToFile(Program()->zTempPfad + "AK_Auswahl.dat");
        break;
      }
      case 4: {
        if (art == 3 || art > 6) {
          ShowMessage(
              "Dieses Feld kann nicht editiert bzw. ausgewählt werden.\r\rDies ist nur z.B. bei "
              "Blenden/Laufwerken usw. möglich.");
          CanSelect = false;
          return;
        }
        const String pos = Trim(String(g->Cells[1][0]));
        if (pos.empty()) {
          ShowMessage("Koordinatenangaben fehlen!? Funktion nicht möglich.");
          CanSelect = false;
          return;
        }
        int y, x;
        akomp::Position(pos, y, x);
        auswahl = akomp::Spannen(Raster, art, y, x, pos);
        break;
      }
      case 6:
        // This is only a hint: CanSelect stays true, and an ID can be typed for an element that is
        // not a port.
        if (!akomp::IstPort(art))
          ShowMessage(
              "Dieses Element hat keine direkt Port-ID.\r\rSie können trotzdem eine ID angeben, z.B. für "
              "Steckdosen mit IP-Funktion.");
        return;
      case 7: {
        iAuswahlZeile = 7;
        const TRect r = g->CellRect(1, 7);
        // CellRect is relative to the grid, while the chooser lies on the same panel as the grid.
        // Adding the grid's own position places it exactly over the cell.
        frm33_col31_Farbe->SetBounds(g->Left() + r.Left, g->Top() + r.Top, 230, 21);
        frm33_col31_Farbe->Selected = FarbeAusText(Trim(String(g->Cells[1][7])));
        frm33_col31_Farbe->Visible = true;
        frm33_btn31_CBKreuz->Top = frm33_col31_Farbe->Top();
        frm33_btn31_CBKreuz->Visible = true;
        if (Active && frm33_col31_Farbe->CanFocus()) frm33_col31_Farbe->SetFocus();
        return;
      }
      case 8: {
        TStringList liste;
        // The connection types come from the database when connected, otherwise from the local
        // file if it exists. With neither, the list opens empty.
        if (Verbunden()) {
          DB_TabelleLesen(67, 1, "SELECT * FROM " + QuoteIdentifier("anschlusstypen"), "|", &liste);
          liste.SaveToFile(Program()->zTempPfad + "AK-Editor_Auswahl.txt");
        } else if (Program() && FileExists(Program()->zKonfigPfad + "Anschlusstyp.dat")) {
          liste.LoadFromFile(Program()->zKonfigPfad + "Anschlusstyp.dat");
        }
        liste.Sort();
        for (int i = 0; i < liste.Count; ++i) auswahl.push_back(liste.Strings[i]);
        break;
      }
      default: return;
    }
    // The row is remembered because frm33_cb31_BereicheExit has to know later which cell receives
    // the choice.
    iAuswahlZeile = ARow;
    TComboBox* cb = frm33_cb31_Bereiche;
    cb->Items->Clear();
    for (const String& a : auswahl) cb->Items->Add(a);
    // A value missing from the list gives -1, and the box then opens with nothing selected.
    cb->ItemIndex = cb->Items->IndexOf(g->Cells[1][ARow]);
    const TRect r = g->CellRect(1, ARow);
    cb->SetBounds(g->Left() + r.Left, g->Top() + r.Top, 230, 21);
    cb->Visible = true;
    frm33_btn31_CBOK->Top = cb->Top();
    frm33_btn31_CBKreuz->Top = cb->Top();
    frm33_btn31_CBOK->Visible = true;
    frm33_btn31_CBKreuz->Visible = true;
    // As default button it lets Enter accept the choice while the list has the focus.
    // frm33_btn31_CBKreuzClick takes this back.
    frm33_btn31_CBOK->Default = true;
    if (Active && cb->CanFocus()) cb->SetFocus();
  });
}

// Filters typed characters; a key set to 0 is swallowed. "|" separates the fields of an entry, so
// one inside a value would shift all fields behind it. In the port ID, blanks and quotes are
// dropped and a comma becomes a dot, "A,1" turning into "A.1".
void TForm33::frm33_grd31_ElementKeyPress(TObject*, char& Key) {
  if (Key == '|' || Key == '\xB0') Key = 0;
  if (frm33_grd31_Element->Row == 6) {
    if (Key == ' ' || Key == '"') Key = 0;
    if (Key == ',') Key = '.';
  }
}

void TForm33::frm33_cb31_BereicheExit(TObject*) {
  RunGuarded("TForm33::frm33_cb31_BereicheExit()", [&] {
    // Both losing the focus and the small OK button lead here. Whichever comes second finds the
    // box hidden and does nothing.
    if (!frm33_cb31_Bereiche->Visible()) return;
    if (iAuswahlZeile >= 0 && iAuswahlZeile <= 10)
      frm33_grd31_Element->Cells[1][iAuswahlZeile] = frm33_cb31_Bereiche->Text();
    // Must come after the cell has been written, because it resets iAuswahlZeile to -1.
    frm33_btn31_CBKreuzClick(nullptr);
  });
}

void TForm33::frm33_col31_FarbeExit(TObject*) {
  RunGuarded("TForm33::frm33_col31_FarbeExit()", [&] {
    if (!frm33_col31_Farbe->Visible()) return;
    // Writes the name or "$" form back and then closes the chooser. As OnChange and OnExit share
    // this handler, the visibility test above keeps the value from being written twice.
    frm33_grd31_Element->Cells[1][7] = FarbName(frm33_col31_Farbe->Selected());
    frm33_btn31_CBKreuzClick(nullptr);
  });
}

// Puts away both pickers and their buttons without writing a value. Resetting iAuswahlZeile to -1
// marks that no cell is waiting for a choice.
void TForm33::frm33_btn31_CBKreuzClick(TObject*) {
  frm33_cb31_Bereiche->Visible = false;
  frm33_col31_Farbe->Visible = false;
  frm33_btn31_CBOK->Visible = false;
  frm33_btn31_CBOK->Default = false;
  frm33_btn31_CBKreuz->Visible = false;
  iAuswahlZeile = -1;
  frm33_grd31_Element->Invalidate();
}

void TForm33::frm33_chk31_MultiIDClick(TObject*) {
  oMultiID = frm33_chk31_MultiID->Checked();
  frm33_cb31_MultiID->Color = oMultiID ? clLime : farbe::kHellgrau;
  frm33_cb31_MultiID->Font->Color = oMultiID ? clBlack : clGray;
}

// With nothing selected the index is -1, which is raised to 0, the first scheme.
void TForm33::frm33_cb31_MultiIDChange(TObject*) { iMultiIDArt = std::max(0, frm33_cb31_MultiID->ItemIndex()); }

void TForm33::frm33_img3_InfoClick(TObject*) {
  Application->MessageBox(
      "Linke Maustaste (einfach)      : Element editieren\r"
      "Rechte Maustaste (einfach)  : Element entfernen",
      "Information AK_Editor", MB_OK | MB_ICONINFORMATION);
}

void TForm33::frm33_img31_InfoMultiClick(TObject*) {
  ShowMessage(
      "Mit dem Multimodus können Sie mehrere Ports nacheinander setzen.\r\r"
      "Setzen Sie dazu zuerst einen Singleport (Cu/LWL) und vergeben\r"
      "diesem eine Port-ID (Start-ID) und wählen Sie den Modus aus.\r\r"
      "Markieren Sie anschließend in der linken Elementeliste den ge-\r"
      "wünschten MultiPort und setzen Sie nun in der Editorfläche\r"
      "in der gewünschten Reihenfolge nacheinander die Ports.\r\r"
      "Modus 1,2,3,4,...\t = z.B. 1,2,3,4,5...\r"
      "Modus x.1,x.2,...\t = z.B. A.1,A.2,A.3 oder  1.1,1.2,1.3  oder  1-1,1-2,1-3 usw.\r"
      "Modus 1.x,2.x,...\t = z.B. 1.A,2.A,3.A oder  1.1,2.1,3.1  oder  1-1,2-1,3-1 usw.");
}

// The element dialog of the tab "Editor".
void TForm33::ElementdialogBauen() {
  using namespace akbau;
  frm33_pan3_Element = Neu<TPanel>(this, frm33_tab3_Editor, "frm33_pan3_Element", 345, 140, 440, 345);
  frm33_pan3_Element->Visible = false;
  frm33_pan3_Element->Caption = "";
  frm33_pan3_Element->Color = clCream;
  TPanel* pe = frm33_pan3_Element;
  frm33_lbl31_Status = Label(this, pe, "frm33_lbl31_Status", "Status: ", 6, 6, 150);
  frm33_lbl31_Status->Transparent = false;
  frm33_lbl31_Info = Label(this, pe, "frm33_lbl31_Info", "", 150, 6, 250);
  frm33_lbl31_X = Label(this, pe, "frm33_lbl31_X", "", 395, 6, 20);
  frm33_lbl31_Y = Label(this, pe, "frm33_lbl31_Y", "", 415, 6, 20);
  frm33_lbl31_X->Visible = false;
  frm33_lbl31_Y->Visible = false;
  frm33_img31_Symbol = Neu<TImage>(this, pe, "frm33_img31_Symbol", 6, 26, 25, 25);
  frm33_lbl31_FarbeT = Label(this, pe, "frm33_lbl31_FarbeT", "Farbe Typ", 36, 32, 60);
  frm33_img3_HilfeID = kit::NeuesSymbol(this, pe, "frm33_img3_HilfeID", 415, 30, 58, "Aktuelle Hilfe");
  // The eleven rows follow the fields of an entry, row 0 being field 1. The row numbers used in
  // the draw, select and OK handlers all depend on this order and on that of the titles below.
  frm33_grd31_Element = NeuGrid(this, pe, "frm33_grd31_Element", 2, 11, 6, 56, 428, 224);
  frm33_grd31_Element->FixedRows = 0;
  frm33_grd31_Element->FixedCols = 1;
  frm33_grd31_Element->ColWidths[0] = 120;
  frm33_grd31_Element->ColWidths[1] = 280;
  frm33_grd31_Element->DefaultRowHeight = 19;
  frm33_grd31_Element->DefaultDrawing = false;
  frm33_grd31_Element->Options = frm33_grd31_Element->Options << goEditing;
  const char* titel[] = {"Position Y/X", "Elementetyp",   "Panelzuordnung", "Komponente", "Anzahl Slots", "Bezeichnung",
                         "Port-ID",      "Farbe Element", "Anschlusstyp",   "IP-Adresse", "Kommentar"};
  for (int r = 0; r < 11; ++r) frm33_grd31_Element->Cells[0][r] = titel[r];
  frm33_grd31_Element->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm33_grd31_ElementDrawCell(s, c, r, rc, st);
  };
  frm33_grd31_Element->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm33_grd31_ElementSelectCell(s, c, r, ok);
  };
  frm33_grd31_Element->OnKeyPress = [this](TObject* s, char& k) { frm33_grd31_ElementKeyPress(s, k); };
  frm33_chk31_MultiID = Neu<TCheckBox>(this, pe, "frm33_chk31_MultiID", 6, 287, 150, 18);
  frm33_chk31_MultiID->Caption = "Muliport-Modus  ID+1";
  frm33_chk31_MultiID->OnClick = [this](TObject* s) { frm33_chk31_MultiIDClick(s); };
  frm33_cb31_MultiID = Neu<TComboBox>(this, pe, "frm33_cb31_MultiID", 160, 285, 170, 21);
  frm33_cb31_MultiID->Style = csDropDownList;
  // The order of these texts gives iMultiIDArt its meaning, since the item index is stored as the
  // scheme.
  for (const char* t : akomp::kSchemaText) frm33_cb31_MultiID->Items->Add(t);
  frm33_cb31_MultiID->OnChange = [this](TObject* s) { frm33_cb31_MultiIDChange(s); };
  frm33_img31_InfoMulti = kit::NeuesSymbol(this, pe, "frm33_img31_InfoMulti", 335, 288, 81, "Informationen");
  frm33_img31_InfoMulti->OnClick = [this](TObject* s) { frm33_img31_InfoMultiClick(s); };
  frm33_btn31_OK = Knopf(this, pe, "frm33_btn31_OK", "&OK", 130, 312, 95);
  frm33_btn31_OK->OnClick = [this](TObject* s) { frm33_btn31_OKClick(s); };
  frm33_btn31_Abbrechen = Knopf(this, pe, "frm33_btn31_Abbrechen", "&Abbrechen", 230, 312, 95);
  frm33_btn31_Abbrechen->OnClick = [this](TObject* s) { frm33_btn31_AbbrechenClick(s); };
  frm33_btn31_Loeschen = Knopf(this, pe, "frm33_btn31_Loeschen", "&Löschen", 330, 312, 95);
  frm33_btn31_Loeschen->OnClick = [this](TObject* s) { frm33_btn31_LoeschenClick(s); };
  // The pickers overlap the grid and are created after it, so they lie above it. The position
  // given here is provisional; the select handler moves them to the clicked row.
  frm33_cb31_Bereiche = Neu<TComboBox>(this, pe, "frm33_cb31_Bereiche", 127, 100, 230, 21);
  frm33_cb31_Bereiche->Style = csDropDownList;
  frm33_cb31_Bereiche->DropDownCount = 20;
  frm33_cb31_Bereiche->Visible = false;
  frm33_cb31_Bereiche->OnExit = [this](TObject* s) { frm33_cb31_BereicheExit(s); };
  frm33_col31_Farbe = Neu<TColorBox>(this, pe, "frm33_col31_Farbe", 127, 100, 230, 21);
  frm33_col31_Farbe->Style =
      TColorBoxStyle{cbStandardColors, cbExtendedColors, cbSystemColors, cbIncludeNone, cbCustomColor};
  frm33_col31_Farbe->Visible = false;
  // Choosing a colour takes it over at once and closes the chooser, so unlike the choice list it
  // needs no OK button.
  frm33_col31_Farbe->OnChange = [this](TObject* s) { frm33_col31_FarbeExit(s); };
  frm33_col31_Farbe->OnExit = [this](TObject* s) { frm33_col31_FarbeExit(s); };
  frm33_btn31_CBOK = Knopf(this, pe, "frm33_btn31_CBOK", "OK", 360, 99, 35);
  frm33_btn31_CBOK->Hint = "Auswahl übernehmen";
  frm33_btn31_CBOK->Visible = false;
  frm33_btn31_CBOK->OnClick = [this](TObject* s) { frm33_cb31_BereicheExit(s); };
  frm33_btn31_CBKreuz = Knopf(this, pe, "frm33_btn31_CBKreuz", "X", 398, 99, 30);
  frm33_btn31_CBKreuz->Hint = "Eingabe abbrechen/löschen";
  frm33_btn31_CBKreuz->Visible = false;
  frm33_btn31_CBKreuz->OnClick = [this](TObject* s) { frm33_btn31_CBKreuzClick(s); };
}
