// The trace dialog's work on what the trace built: hit test and quick info on the plan, clicks on
// a circle, the rack check list, the drawing of the two grids, and the buttons and labels that lead
// to the record dialog, the patch dialog, the device template, the rack editor and the rack
// functions of the main window.
#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/weitersuchen.h"
#include "app/network/host.h"
#include "app/network/verfolgung/verfolgung.h"
#include "app/network/verfolgung/verfolgungdaten.h"
#include "app/objects/bilddateien.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/host.h"
#include "app/objects/state/devicelist.h"
#include "app/reports/dokumentvorlagen.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using kit::F;

// Decides whether a plan name is used as it stands or gets the picture folder put in front:
// "eg.bmp" is completed, "haus\eg.bmp" is not. Both kinds of slash count.
bool MitOrdner(const String& datei) { return datei.find('\\') != String::npos || datei.find('/') != String::npos; }

}  // namespace

// ---- Plan -----------------------------------------------------------------------------------------

void TForm25::frm25_img1_GrafikMouseMove(TObject*, TShiftState, int X, int Y) {
  RunGuarded("TForm25::frm25_img1_GrafikMouseMove()", [&] {
    // A negative index means no circle. The lists run in parallel, with the racks first and the
    // device last: for three racks, indexes 0 to 2 are racks and 3 is the device.
    const int i = verfolgung::Treffer(frm25_slSchrKoord, X, Y);
    const bool geraet = i >= 0 && i == frm25_slSchrKoord->Count - 1;
    const bool treffer = i >= 0 && (geraet || (frm25_slSchrDaten && i < frm25_slSchrDaten->Count));
    // The device's fields are those of the device the dialog was opened for.
    const String satz = !treffer ? String()
                        : geraet ? (Netzhost() ? Netzhost()->NetzGeraetesatz() : String())
                                 : String(frm25_slSchrDaten->Strings[i]);
    const verfolgung::Quickinfo info = geraet ? verfolgung::Geraeteinfo(satz) : verfolgung::Schrankinfo(satz);
    const String titel = treffer ? info.Titel : String();
    // An unchanged title means the mouse is still on the same circle or still beside all of them.
    // Returning here avoids building the text again with each movement of the mouse.
    if (titel == zLetzteInfo) return;
    TRichEdit* r = frm25_rtf1_ToolTip;
    r->Color = info.Farbe;
    r->Clear();
    if (treffer) {
      r->Paragraph->Alignment = taLeftJustify;
      r->Paragraph->TabCount = 1;
      r->Paragraph->Tab[0] = 70;
      r->Hint = F(1, satz);
      TextRTF(0, clBlue, 8, "Arial", -1, r, info.Titel);
      // The first two characters of a line are a prefix from which Infofarbe takes the colour;
      // they are not shown. A line of two characters or fewer comes out empty.
      for (const String& z : info.Zeilen)
        TextRTF(0, verfolgung::Infofarbe(z), 8, "Arial", -1, r, z.size() > 2 ? z.substr(2) : String());
      TextRTF(0, clGreen, 8, "Arial", -1, r, " ");
      const TImage* img = frm25_img1_Grafik;
      // Fields 2 to 5 of the mark entry are the left, top, right and bottom edge of the circle
      // within the picture. A field that is no number counts as 0.
      const TRect box(StrToIntDef(kit::FT(2, frm25_slSchrKoord->Strings[i]), 0),
                      StrToIntDef(kit::FT(3, frm25_slSchrKoord->Strings[i]), 0),
                      StrToIntDef(kit::FT(4, frm25_slSchrKoord->Strings[i]), 0),
                      StrToIntDef(kit::FT(5, frm25_slSchrKoord->Strings[i]), 0));
      // The height allows 18 per text line and 5 extra, so five lines give 95. It has to be worked
      // out after the last TextRTF call, because it uses the lines already in the control.
      const int breite = info.Breite, hoehe = r->Lines->Count * 18 + 5;
      // The circle's edges are relative to the picture, so the picture's own position is added.
      // The panel is placed to overlap the circle slightly, which lets the mouse pass from one to
      // the other.
      int left = img->Left + box.Right - 1, top = img->Top + box.Bottom - 2;
      // Moves the panel back inside the picture. With the picture at 5 and 550 wide, a right edge
      // of 500 and a width of 200 give left = 504; as 555 is less than 706, left becomes 353.
      if (img->Left + img->Width < left + breite + 2) left = img->Left + img->Width - breite - 2;
      if (img->Top + img->Height < top + hoehe + 2) top = img->Top + img->Height - hoehe - 2;
      frm25_pan1_ToolTip->SetBounds(left, top, breite, hoehe + frm25_pan1_Symbole->Height);
      // The symbol row changes with the circle: the rack menu belongs to racks, the record symbol
      // to the device.
      frm25_img1_SchrankMenu->Visible = !geraet;
      frm25_img1_Records->Visible = geraet;
      r->SelStart = 0;
    }
    Application->ProcessMessages();
    frm25_pan1_ToolTip->Visible = treffer;
    if (treffer) frm25_pan1_ToolTip->BringToFront();
    zLetzteInfo = titel;
    // The Tag of this label keeps the index of the circle under the mouse, with -1 for none.
    // frm25_img1_GrafikMouseDown reads it instead of testing the position again.
    frm25_lbl1_0->Tag = treffer ? i : -1;
  });
}

void TForm25::frm25_img1_GrafikMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm25::frm25_img1_GrafikMouseDown()", [&] {
    // A click acts on the circle found by the last mouse movement, so its own coordinates are not
    // needed.
    const int i = frm25_lbl1_0->Tag;
    const int n = frm25_slSchrDaten ? frm25_slSchrDaten->Count : 0;
    if (i < 0 || i > n) {
      ShowMessage("Bitte klicken Sie auf einen Schrankkreis für weitere Funktionen.");
      return;
    }
    // An index equal to the count has no record behind it. This includes Tag 0 while the lists are
    // still empty, where the click is ignored without a message. Below this line i is a valid
    // index into frm25_slSchrDaten.
    if (i == n) return;
    // The device's circle: a left click shows the device's record, other buttons do nothing.
    if (frm25_slSchrKoord && i == frm25_slSchrKoord->Count - 1) {
      if (Button == mbLeft) frm25_img2_RecordsClick(nullptr);
      return;
    }
    const String satz = frm25_slSchrDaten->Strings[i];
    if (kit::Debug()) ShowMessage("Akt Schrankdaten: \r\r" + satz);
    if (Button == mbLeft) {
      Application->MessageBox(verfolgung::Schrankinformation(satz), "Schrankinformation", MB_OK | MB_ICONINFORMATION);
      return;
    }
    if (Button != mbRight && Button != mbMiddle) return;
    // The right button takes field 8, the floor plan, and the middle button field 7, the location
    // plan.
    String datei = kit::FT(Button == mbRight ? 8 : 7, satz);
    if (datei.empty()) return;  // a rack without that plan opens nothing
    if (!MitOrdner(datei)) datei = Program()->zGrafikPfad + datei;
    const String programm = ExternesGrafikProgramm();
    // An empty program name stands for the system's own opener, so the message names xdg-open in
    // that case.
    ShowMessage("Externes Grafikprogramm: " + (programm.empty() ? String("xdg-open") : programm) +
                (Button == mbRight ? "\r\rEtagenplan: " : "\r\rStandortplan: ") + datei);
    Screen->Cursor = crHourGlass;
    // Lets the hourglass appear before the call that opens the plan.
    Application->ProcessMessages();
    GrafikOeffnen(false, datei);
    Screen->Cursor = crDefault;
  });
}

void TForm25::frm25_rtf1_ToolTipMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  // The export must come before the closing: frm25_img1_BeendenClick clears the text that is being
  // exported. Other buttons only close the quick info.
  RunGuarded("TForm25::frm25_rtf1_ToolTipMouseDown()", [&] {
    if (Button == mbLeft) frm25_img1_ExportClick(nullptr);
    if (Button == mbRight) frm25_img1_HTMLClick(nullptr);
    frm25_img1_BeendenClick(nullptr);
  });
}

// Closes the quick info by acting as if the mouse had moved to the corner point 1,1. With no
// circle there the title becomes empty, which hides the panel and sets the remembered index to -1.
// If nothing is shown, the call returns early.
void TForm25::frm25_img1_BeendenClick(TObject*) { frm25_img1_GrafikMouseMove(frm25_img1_Grafik, TShiftState(), 1, 1); }

// ---- Rack check list -----------------------------------------------------------------------------------

void TForm25::frm25_clb1_SchrankClick(TObject*) {
  RunGuarded("TForm25::frm25_clb1_SchrankClick()", [&] {
    const int i = frm25_clb1_Schrank->ItemIndex;
    // Neither the heading nor an empty selection is a rack.
    if (i <= 0) return;
    frm25_lbl2_Schrank->Caption = frm25_clb1_Schrank->Items->Strings[i];
    // The grid keeps the whole record in row 0 of column 1, and the drawing splits it into rows.
    // The bare separators wipe the previous rack, so a rack without a record shows empty fields.
    frm25_grd2_Schrank->Cells[1][0] = "||";
    const String satz =
        frm25_slSchrDaten && i - 1 < frm25_slSchrDaten->Count ? String(frm25_slSchrDaten->Strings[i - 1]) : String();
    frm25_grd2_Schrank->Invalidate();
    if (satz.empty()) {
      // The empty labels tell the later steps that there is no plan; the external functions check
      // the first of them.
      frm25_lbl1_Grafik->Caption = "";
      frm25_lbl3_Grafik->Caption = "";
      return;
    }
    frm25_grd2_Schrank->Cells[1][0] = satz;
    String plan = kit::FT(7, satz);
    if (!MitOrdner(plan)) plan = Program()->zGrafikPfad + plan;
    // frm25_btn1_AktuellClick works with the lower-case name as well, so the label and the drawn
    // file agree.
    plan = AnsiLowerCase(plan);
    const int x = StrToIntDef(kit::FT(9, satz), 0), y = StrToIntDef(kit::FT(10, satz), 0);
    frm25_lbl3_Grafik->Caption = plan;
    // The two spaces before the bracket are a separator and not just layout.
    // frm25_btn1_AktuellClick looks for them to cut off the coordinates, as in "eg.bmp  (120/80)".
    frm25_lbl1_Grafik->Caption = plan + "  (" + IntToStr(x) + "/" + IntToStr(y) + ")";
    Application->ProcessMessages();
    // With the automatic start off, only the labels and the grid change, and the plan waits for
    // its button.
    if (E.StartAuto) frm25_btn1_AktuellClick(nullptr);
  });
}

void TForm25::frm25_clb1_SchrankClickCheck(TObject*) {
  RunGuarded("TForm25::frm25_clb1_SchrankClickCheck()", [&] {
    TCheckListBox* l = frm25_clb1_Schrank;
    // The heading turns red as soon as one rack is not checked. With no racks at all alle stays
    // true and the heading stays blue, but eines is false and the button is disabled.
    bool alle = true, eines = false;
    for (int i = 1; i < l->Items->Count; ++i) {
      if (l->Checked[i])
        eines = true;
      else
        alle = false;
    }
    l->HeaderBackgroundColor = alle ? clSkyBlue : clRed;
    l->HeaderColor = alle ? clBlack : clWhite;
    l->Invalidate();
    frm25_btn1_Aktuell->Enabled = eines;
    const int i = l->ItemIndex;
    if (i < 0) return;
    // Checking a rack also makes it the chosen one. That call fills the grid and, with the
    // automatic start, draws the plan with the new check marks.
    frm25_clb1_SchrankClick(l);
    if (kit::Debug() && frm25_slSchrKoord && i > 0 && i - 1 < frm25_slSchrKoord->Count)
      ShowMessage("Eintrag Index: " + IntToStr(i) + "\r\rStatus: " + (l->Checked[i] ? "true" : "false") +
                  "\r\rIm Feld SchrKoord: " + frm25_slSchrKoord->Strings[i - 1]);
  });
}

void TForm25::frm25_clb1_SchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm25::frm25_clb1_SchrankDrawItem()", [&] {
    auto* l = static_cast<TCheckListBox*>(Control);
    String name = Trim(String(l->Items->Strings[Index])), rest;
    // A name that brings its own place is split at the bracket: "S1 (Keller)" gives k = 3, the
    // name "S1" and the rest "(Keller)".
    if (const int k = Pos(" (", name); k > 0) {
      rest = Copy(name, k + 1, name.size());
      name = Trim(Copy(name, 1, k - 1)) + "   ";
    } else if (Netzhost()) {
      const String orte = Netzhost()->NetzSchrankOrte();
      // The bars on both sides keep "S1" from matching "S10". In "|S1|Keller|" the match is at 0,
      // so the remainder starts at 3 with "|Keller|", and its first field is the place.
      const size_t p = orte.find("|" + name + "|");
      if (p != String::npos) {
        rest = kit::F(1, orte.substr(p + name.size() + 1));
        name += "   ";
      }
    }
    TColor vg = clBlue, hg = clWhite;
    if (Index == 0 && l->Header[0]) {
      vg = clBlack;
      hg = farbe::kRauchweiss;
    }
    // Comes after the other colours because grey has to win for a disabled list, heading included.
    if (!l->Enabled) vg = clGray;
    kit::Zeile(l->Canvas, Rect, " " + name, vg, hg, rest);
    // The selection is shown by a frame alone, which leaves the colours of name and place
    // readable.
    if (State.Contains(odSelected)) kit::Rahmen(l->Canvas, Rect, clRed);
  });
}

// ---- Grids ----------------------------------------------------------------------------------------------

void TForm25::frm25_grd3_PatchDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm25::frm25_grd3_PatchDrawCell()", [&] {
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    TStringGrid* g = frm25_grd3_Patch;
    TCanvas* c = g->Canvas;
    // Column 0 holds the complete row as one string, and each cell picks its own field: column 3
    // shows field 4. Code that fills the grid writes column 0 only, and has to redraw the grid for
    // the other columns to follow.
    const String text = " " + kit::FT(ACol + 1, g->Cells[0][ARow]);
    TColor vg, hg = clWhite;
    const bool fest = ARow == 0 || ACol == 0;
    if (fest) {
      hg = g->FixedColor;
      vg = ACol == 0 && ARow >= 2 ? clNavy : clBlack;
    } else {
      vg = ACol == 4 ? clGreen : clNavy;
      if (ARow == 1) vg = clBlue;
      const DeviceListOptions* o = Objekthost() ? &Objekthost()->Geraetelistenoptionen() : nullptr;
      // The option shades the rows with even numbers and leaves the fixed cells as they are.
      if (o && o->oGStil.ZeileOdd && ARow % 2 == 0) hg = farbe::kHellgrau;
    }
    // In row 1 only column 0 is fixed, so this colours just that one cell; the remaining cells of
    // the row became blue above.
    if (ARow == 1 && ACol != 4 && fest) vg = clBlue;
    if (!g->Enabled) vg = clGray;
    TRect t = Rect;
    if (fest) t.Right -= 1;
    t.Top -= 1;
    kit::Zeile(c, t, text, vg, hg);
    if (fest) {
      // The lines of the fixed cells are drawn after the text, as the filled background would
      // otherwise cover them.
      c->Pen->Color = clMaroon;
      c->Pen->Width = 1;
      c->MoveTo(Rect.Left, Rect.Bottom - 1);
      c->LineTo(Rect.Right - 1, Rect.Bottom - 1);
      c->LineTo(Rect.Right - 1, Rect.Top - 1);
    } else if (State.Contains(gdSelected)) {
      kit::Rahmen(c, Rect, clNavy);
    }
  });
}

void TForm25::frm25_grd2_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm25::frm25_grd2_SchrankDrawCell()", [&] {
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    TStringGrid* g = frm25_grd2_Schrank;
    // This grid is turned compared with the patch grid: the record stands in row 0 of its column,
    // and row r shows field r + 1. Column 0 supplies the captions in the same way.
    const String text = " " + kit::FT(ARow + 1, g->Cells[ACol][0]);
    TColor vg = ACol == 0 ? clNavy : clBlack, hg = ACol == 0 ? farbe::kHellblau : clWhite;
    if (!g->Enabled) vg = clGray;
    kit::Zeile(g->Canvas, Rect, text, vg, hg);
    if (ACol > 0 && State.Contains(gdSelected)) kit::Rahmen(g->Canvas, Rect, clNavy);
  });
}

// ---- Record dialog, patch dialog, template, rack editor, rack functions ---------------------------------------

void TForm25::Geraetedialog(const String& name, bool sperren) {
  // Finds the row of the device by its name in the main window's device list. The text "-1" stands
  // for no list or no hit, and the record dialog is still called with it.
  TStringGrid* liste = Netzhost() ? Netzhost()->NetzGeraeteliste() : nullptr;
  const String zeile = liste ? SuchenControl(10, 1, name, "", liste, nullptr, true) : String("-1");
  if (sperren) frm25_grd2_Schrank->Enabled = false;
  DatensatzdialogZeigen(25, 1, zeile.empty() ? String("-1") : zeile);
  // The rack grid draws its text grey while it is disabled, so it needs a repaint once it is
  // enabled again.
  if (sperren) {
    frm25_grd2_Schrank->Enabled = true;
    frm25_grd2_Schrank->Repaint();
  }
}

void TForm25::frm25_img2_RecordsClick(TObject*) {
  RunGuarded("TForm25::frm25_img2_RecordsClick()", [&] {
    const String name = frm25_lblGeraet->Caption();
    if (name.empty()) return;
    if (kit::Debug()) ShowMessage("Gerätename: " + name);
    Geraetedialog(name, true);
  });
}

void TForm25::frm25_img2_RecordsGClick(TObject*) {
  RunGuarded("TForm25::frm25_img2_RecordsGClick()", [&] {
    const String name = frm25_lblGeraetG->Caption();
    if (name.empty()) return;
    if (kit::Debug()) ShowMessage("Zugeordneter Gerätename: " + name);
    Geraetedialog(name, true);
  });
}

void TForm25::frm25_img3_RecordsGClick(TObject*) {
  RunGuarded("TForm25::frm25_img3_RecordsGClick()", [&] {
    const String text = frm25_lbl3_Geraet->Caption();
    // The name is taken back out of the caption that the start step composed: "... im Gerät: SW1"
    // gives "SW1". A change to that wording has to be made here too. The length comes from the
    // same literal, which keeps the cut right whatever number of bytes the umlaut takes.
    const size_t p = text.find("Gerät: ");
    const String name = p == String::npos ? String() : Trim(text.substr(p + String("Gerät: ").size()));
    if (kit::Debug()) ShowMessage("Gerätename: " + name);
    Geraetedialog(name, false);
  });
}

void TForm25::frm25_btnGVorlageClick(TObject*) {
  RunGuarded("TForm25::frm25_btnGVorlageClick()", [&] {
    String datei = Program()->zVorlagenPfad + "Vorlage_Gerätedaten_Lang.rtf";
    // The long template is preferred, with the ordinary one as the substitute when it does not
    // exist.
    if (!FileExists(datei)) datei = Program()->zVorlagenPfad + "Vorlage_Gerätedaten.rtf";
    Vorlagen(3, 0, datei, Netzhost() ? Netzhost()->NetzGeraetesatz() : String(), nullptr);
  });
}

void TForm25::frm25_btnGPatchClick(TObject*) {
  RunGuarded("TForm25::frm25_btnGPatchClick()", [&] {
    const String name = frm25_lblGeraet->Caption();
    if (name.empty()) return;
    if (kit::Debug()) ShowMessage("Gerätename: " + name);
    // The row is set before the dialog opens. Both entry points are optional, and one that is not
    // set is skipped.
    if (Oeffner().PatchdialogZeile) Oeffner().PatchdialogZeile(0);
    if (Oeffner().Patchdialog) Oeffner().Patchdialog(25);
  });
}

void TForm25::frm25_btnSchrEditClick(TObject*) {
  RunGuarded("TForm25::frm25_btnSchrEditClick()", [&] {
    // The rack editor is called while this dialog still exists; the closing follows and also
    // happens without a host.
    if (Netzhost()) Netzhost()->NetzSchrankeditorNachVerfolgung();
    Close();
  });
}

void TForm25::frm25_img2_SchrInfoClick(TObject* Sender) {
  RunGuarded("TForm25::frm25_img2_SchrInfoClick()", [&] {
    // The rack functions take their rack from here: Tag 1 the quick info's rack, else the chosen one.
    if (Sender != frm25_img1_SchrankMenu) frm25_img1_SchrInfo->Tag = 0;
    TPopupMenu* menue = Netzhost() ? Netzhost()->NetzSchrankfunktionen() : nullptr;
    if (!menue) return;
    const TPoint p = Mouse->CursorPos;
    menue->Popup(p.x - 135, p.y - 10);
  });
}

void TForm25::frm25_img1_SchrankMenuClick(TObject*) {
  // The Tag has to be set before the call, and the symbol passed as Sender, because the called
  // handler puts the Tag back to 0 for any other sender.
  frm25_img1_SchrInfo->Tag = 1;
  frm25_img2_SchrInfoClick(frm25_img1_SchrankMenu);
}
