// The topology dialog's picture: the link collection behind "&Topologie erstellen", the drawing
// into the day's bitmap file, and the hit test, quick info and clicks on the picture.
#include <algorithm>
#include <map>
#include <memory>

#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/network/host.h"
#include "app/network/topologie/topologie.h"
#include "app/objects/bilddateien.h"
#include "app/objects/bilder.h"
#include "app/objects/schrankinhalt.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Text that is no whole number, and zero or a negative number, count as 100, so callers get a
// positive zoom: "150" gives 150, while "abc", "0" and "-50" give 100.
int Zoom(const TComboBox* cb) {
  const int z = StrToIntDef(Trim(String(cb->Text())), 100);
  return z > 0 ? z : 100;
}

// Shows the tab and, with `wechsel`, runs the tab change.
void Reiter(TForm24* f, int i, bool wechsel) {
  f->frm24_tabReiter->ActivePageIndex = i;
  if (wechsel) f->frm24_tabReiterChange(nullptr);
}

}  // namespace

String TForm24::Bilddatei() const { return Program()->zTempPfad + ZeitStempel(5, "") + "Topologie.bmp"; }

void TForm24::frm24_btnAnzeigeClick(TObject*) {
  RunGuarded("TForm24::frm24_btn2_AnzeigeClick()", [&] { Sammeln(); });
}

// Checks racks, panel types and line types in that order. A failed check returns before the lists
// are cleared, so the previous collection survives it. Otherwise it builds one entry per selected
// rack and passes control to frm24_btn2_AktuellClick for the drawing.
void TForm24::Sammeln() {
  iDrehung = 0;
  frm24_trb2_Drehen->Position = 0;
  frm24_ed2_Grad->Text = "0";
  frm24_chk1_SucheOpts->Visible = false;
  frm24_btnAnzeige->Enabled = false;
  Reiter(this, 1, true);

  const String schraenke = Auswahltext(frm24_clb1_Schrank);
  // A selection is framed by bars, as in "|A|B|", so a lone "|" means that nothing is ticked.
  if (schraenke == "|") {
    ShowMessage("Aktivieren Sie bitte mindestens einen Schrank in der Liste.");
    Reiter(this, 0, true);
    if (frm24_clb1_Schrank->CanFocus()) frm24_clb1_Schrank->SetFocus();
    return;
  }
  frm24_clb1_Schrank->Hint = schraenke;
  const String panels = Auswahltext(frm24_clb1_Panel);
  // An empty panel selection is allowed with E.PanelIgno, because Knoteneintrag then doesn't
  // compare panel types with the selection.
  if (panels == "|" && !E.PanelIgno) {
    ShowMessage("Aktivieren Sie bitte mindestens einen Paneltyp.");
    Reiter(this, 0, false);
    if (frm24_clb1_Panel->CanFocus()) frm24_clb1_Panel->SetFocus();
    return;
  }
  frm24_clb1_Panel->Hint = panels;
  const String leitungen = Auswahltext(frm24_clb1_Leitung);
  if (leitungen == "|") {
    ShowMessage("Aktivieren Sie bitte mindestens einen Leitungstyp.");
    Reiter(this, 0, false);
    if (frm24_clb1_Leitung->CanFocus()) frm24_clb1_Leitung->SetFocus();
    return;
  }
  frm24_clb1_Leitung->Hint = leitungen;
  const bool debug = kit::Debug();
  if (debug)
    ShowMessage("Topologie Filter:\r\rzPanel = " + panels + "\rzLtg  = " + leitungen + "\r\rzSchrank:\r" + schraenke);

  // The Tag carries the list index of the rack under the pointer to the mouse-down handler, and -1
  // stands for none. It is reset before the lists it points into are emptied.
  frm24_lbl2_Balken->Tag = -1;
  frm24_lbl2_Grafik->Caption = "";
  frm24_img2_Grafik->Picture->Assign(nullptr);
  frm24_slTopologie->Clear();
  frm24_slVerbindungen->Clear();
  frm24_slPlan->Clear();
  // Rechtecke[i] belongs to entry i of frm24_slTopologie: a hit in one is used as an index into
  // the other, so both are emptied together.
  Rechtecke.clear();
  const PipeFelder namen(schraenke);
  // The rack records of the main window's rack list by name, the first row of a name (as the rack
  // look-up finds it), read once for the whole run.
  std::map<String, int> zeilen;
  // Without a host the map stays empty. Each rack then takes the not-found path below, and `liste`
  // is not dereferenced.
  const TStringGrid* liste = Netzhost() ? Netzhost()->NetzSchrankliste() : nullptr;
  for (int r = 1; liste && r < liste->RowCount; ++r) zeilen.emplace(DateiPipe(1, 1, liste->Cells[0][r], "!!"), r);
  int n = 0;
  // Counting the bars after the first gives the number of names: "|A|B|" has two.
  for (size_t p = 1; p < schraenke.size(); ++p) n += schraenke[p] == '|';
  frm24_pro1_Balken->Max = std::max(n, 1);
  frm24_pro1_Balken->Visible = true;
  for (int k = 1; k <= n; ++k) {
    frm24_pro1_Balken->Position = k;
    const String name(namen.Feld(k, false));
    // An empty name ends the collection, so from "|A||B|" only A is taken.
    if (name.empty()) break;
    const auto z = zeilen.find(Trim(name));
    // The record is read where the rack list holds it (the loop lets no messages run); a rack no
    // longer in the list: the look-up's own message, and an entry without data.
    String fehlt;
    if (z == zeilen.end()) fehlt = Schrankinhalt(98, 1, name, "", nullptr);
    // `satz` is a view into the list cell or into `fehlt`, so neither may change before
    // Knoteneintrag has built its own string from it.
    const std::string_view satz = z != zeilen.end() ? liste->CellView(0, z->second) : std::string_view(fehlt);
    // The entry holds rack fields 1, 2, 3, 4 and 7 as its fields 1 to 5, zeros in 6 to 10, links
    // in 11 and quick info targets in 12. Zeichnen later replaces the zeros with the circle's
    // rectangle and angle.
    const String eintrag = topologie::Knoteneintrag(satz, panels, E.PanelIgno, leitungen);
    if (debug && k == 1)
      ShowMessage("Schrank zName: " + name + "\r\rNur Paneldaten zPanel:\r\r" +
                  StringReplace(String(PipeFieldView(satz, 40, false)), "~~~", "|", rfReplaceAll));
    if (debug && k <= 3) ShowMessage("Schrankdaten zusammen: \r\r" + eintrag);
    // Both lists start with the same entry but diverge in Zeichnen. It writes a line summary over
    // field 11 of frm24_slVerbindungen, while frm24_slTopologie keeps its links, which each redraw
    // reads again.
    frm24_slTopologie->Add(eintrag);
    frm24_slVerbindungen->Add(eintrag);
    // One blank row per rack keeps this list's indexes in step with the other two.
    frm24_slPlan->Add("|0|0|0|0|0|~~~");
  }
  frm24_pro1_Balken->Position = 0;
  frm24_pro1_Balken->Visible = false;
  Reiter(this, 1, true);
  Application->ProcessMessages();
  frm24_btnAnzeige->Enabled = true;
  frm24_btn2_AktuellClick(nullptr);
  if (frm24_slPlan->Count > 0) frm24_btn4_Aktuell->Enabled = true;
  // The callback is optional and runs last, when the lists are filled and the drawing call has
  // returned.
  if (GelaendeSchraenke) GelaendeSchraenke(nullptr);
}

// Redraws from the collected lists without reading the rack records again, so a new angle, zoom or
// display option needs no new collection. Zeichnen also refills Rechtecke, which keeps the hit
// test in line with the new picture.
void TForm24::frm24_btn2_AktuellClick(TObject*) {
  RunGuarded("TForm24::frm24_btn2_AktuellClick()", [&] {
    frm24_chk2_GrafikOpts->Visible = false;
    frm24_pan2_ToolTip->Visible = false;
    frm24_tmr2_Drehen->Enabled = false;
    frm24_trb2_Drehen->Hint = "Kreisdrehung 0...360°   Aktuell: " + IntToStr(iDrehung);
    if (String(frm24_ed2_Grad->Text()) != IntToStr(iDrehung)) frm24_ed2_Grad->Text = IntToStr(iDrehung);
    frm24_lbl2_Balken->Caption = "Starte Datenerfassung...";
    frm24_lbl2_Balken->Visible = true;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // The progress callback below lets messages run in the middle of the drawing. The disabled
    // button keeps a click from starting a second run on the same lists.
    frm24_btn2_Aktuell->Enabled = false;
    const int zoom = Zoom(frm24_cb2_Faktor);
    const String markiert = frm24_ed1_Schrank->Text();
    const int n = frm24_slTopologie ? frm24_slTopologie->Count : 0;
    if (n > 0) {
      frm24_lbl2_1->Caption = "Grafische Anzeige (" + IntToStr(n) + "):";
      // Zeichnen reports each rack once in each of its three passes: placing, lines and nodes.
      // Racks without links are reported too, so 4 racks give 12 steps and the lines begin at step
      // 5.
      BalkenAnzeige(0, 3 * n, 5, "Topologie wird erstellt");
    }
    auto bild = std::make_unique<TBitmap>();
    topologie::Zeichnen(*bild, frm24_slTopologie, frm24_slVerbindungen, iDrehung, zoom, markiert, E.Anzeige, Rechtecke,
                        [&](int schritt, const String& text) {
                          BalkenAnzeige(1, schritt, 0, "");
                          // An empty text only advances the bar and leaves the last caption
                          // standing.
                          if (!text.empty()) {
                            frm24_lbl2_Balken->Caption = text;
                            Application->ProcessMessages();
                          }
                        });
    if (n > 0) BalkenAnzeige(2, 0, 0, "");
    // The name contains a time stamp, so it is built once and the same string serves the caption,
    // the writing and the display.
    const String datei = Bilddatei();
    frm24_lbl2_Grafik->Caption = datei;
    // Shown from memory below: the picture page does not read the file back.
    GrafikSchreiben(std::move(bild), datei);
    frm24_lbl2_Balken->Visible = false;
    frm24_btn2_Aktuell->Enabled = true;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    Grafiken(0, zoom, 0, 0, datei, frm24_img2_Grafik, 24);
  });
}

// ---- Mouse on the topology picture ----------------------------------------------------------------

void TForm24::frm24_img2_GrafikMouseMove(TObject*, TShiftState, int X, int Y) {
  RunGuarded("TForm24::frm24_img2_GrafikMouseMove()", [&] {
    TImage* img = frm24_img2_Grafik;
    // Undoes the zoom, then adds the scroll positions as percentages of the image size. At zoom
    // 200, X = 300 gives 150; a horizontal position of 10 on a width of 1000 adds 100, so p.x is
    // 250.
    const TPoint p = topologie::Bildpunkt(X, Y, frm24_cb2_Faktor->Text(), frm24_scr2_Horz->Position,
                                          frm24_scr2_Vert->Position, img->Width, img->Height);
    if (kit::Debug()) {
      const String t = "X: " + IntToStr(p.x) + " / Y:" + IntToStr(p.y) +
                       "   sH: " + IntToStr(frm24_scr2_Horz->Position) +
                       " / sV: " + IntToStr(frm24_scr2_Vert->Position);
      Caption = t;
      if (Program()) Program()->Window()->Caption = t;
    }
    const int i = topologie::Treffer(Rechtecke, p);
    const bool treffer = i >= 0 && frm24_slTopologie && i < frm24_slTopologie->Count;
    const String hover = treffer ? topologie::Hovertext(frm24_slTopologie->Strings[i]) : String();
    // The text is empty off the circles and otherwise names rack and location. While it stays the
    // same nothing is rebuilt, so the panel neither flickers nor follows the pointer within a
    // circle.
    if (hover == LetzterHover2) return;
    TRichEdit* r = frm24_rtf2_ToolTip;
    if (treffer) QuickinfoAufbauen(img, frm24_pan2_ToolTip, r, frm24_slTopologie->Strings[i], E.Anzeige.optInfo, X, Y);
    r->SelStart = 0;
    Application->ProcessMessages();
    frm24_pan2_ToolTip->Visible = treffer;
    if (treffer) frm24_pan2_ToolTip->BringToFront();
    LetzterHover2 = hover;
    // The mouse-down handler ignores its coordinates and relies on this index.
    frm24_lbl2_Balken->Tag = treffer ? i : -1;
  });
}

// Fills and places the panel but leaves showing it to the caller. The text must go in first,
// because the height is worked out from the line count.
void TForm24::QuickinfoAufbauen(TImage* img, TPanel* panel, TRichEdit* r, const String& eintrag, bool mitVerbindungen,
                                int X, int Y) {
  r->Clear();
  r->DefAttributes->Name = "Small Fonts";
  r->DefAttributes->Size = 7;
  r->DefAttributes->Color = clMaroon;
  r->Color = static_cast<TColor>(0xFFEEDD);
  // The image's canvas only serves to measure the line height below, so it gets the same font as
  // the quick info's default.
  img->Canvas->Font->Name = "Small Fonts";
  img->Canvas->Font->Size = 7;
  r->Paragraph->Alignment = taLeftJustify;
  r->Paragraph->TabCount = 3;
  const String stops = "|20 |150    |250                     |";
  for (int t = 0; t < 3; ++t) {
    // Fields count from 1 and tab stops from 0. A field that can't be read as a number becomes 25.
    const int v = StrToIntDef(DateiPipe(1, t + 1, stops, "!!"), 25);
    r->Paragraph->Tab[t] = v;
  }
  r->Hint = DateiPipe(1, 1, eintrag, "!!");
  for (const topologie::Infozeile& z : topologie::Quickinfo(eintrag, mitVerbindungen, kit::Debug()))
    TextRTF(z.Leer, z.Farbe, z.Groesse, z.Schrift, -1, r, z.Text);
  // One line of the quick info: the font's line height (the same for any one-line text).
  const int zeilenHoehe = img->Canvas->TextHeight("Hg");
  // The panel goes one pixel right of and below the pointer and is pushed back where it would
  // overrun the image. With Left 0, width 1000 and X = 700, 701 + 402 exceeds 1000, so it moves to
  // 598. Ten lines of 12 pixels give a height of 152 before any limiting.
  const topologie::Panellage l =
      topologie::PanelLage(img->Left, img->Top, img->Width, img->Height, X, Y, r->Lines->Count, zeilenHoehe);
  // PanelLage reckons with this same fixed width of 400, so the two must be changed together.
  panel->ClientWidth = 400;
  panel->ClientHeight = l.Hoehe;
  panel->Left = l.Left;
  panel->Top = l.Top;
}

void TForm24::frm24_img2_GrafikMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm24::frm24_img2_GrafikMouseDown()", [&] {
    const int i = frm24_lbl2_Balken->Tag;
    if (i < 0 || !frm24_slTopologie || i >= frm24_slTopologie->Count) {
      ShowMessage("Bitte klicken Sie auf einen Schrankkreis für weitere Funktionen.");
      return;
    }
    KreisKlick(frm24_slTopologie->Strings[i], Button, [&] {
      // The rack functions menu acts on the rack in the marked-rack edit while its command runs.
      const String vorher = frm24_ed1_Schrank->Text();
      frm24_ed1_Schrank->Text = DateiPipe(1, 1, frm24_slTopologie->Strings[i], "!!");
      if (frm24_img1_Schrank->OnClick) frm24_img1_Schrank->OnClick(frm24_img1_Schrank);
      // Messages the command has queued are handled while the edit still names the clicked rack;
      // only then does the earlier name return.
      Application->ProcessMessages();
      frm24_ed1_Schrank->Text = vorher;
    });
  });
}

// `eintrag` must have the layout built by Knoteneintrag. The right button's action comes from the
// caller, and other buttons than these three do nothing.
void TForm24::KreisKlick(const String& eintrag, TMouseButton Button, const std::function<void()>& rechts) {
  if (Button == mbLeft) {
    ShowMessage(topologie::Schrankdaten(eintrag));
  } else if (Button == mbRight) {
    rechts();
  } else if (Button == mbMiddle) {
    String plan = DateiPipe(1, 5, eintrag, "!!");
    if (plan.empty()) return;  // a rack without a site plan opens nothing
    // Only a bare file name gets the graphics folder in front. A name with either kind of slash is
    // used as it stands, even a relative one such as "sub/plan.bmp".
    if (plan.find('\\') == String::npos && plan.find('/') == String::npos) plan = Program()->zGrafikPfad + plan;
    const String programm = ExternesGrafikProgramm();
    ShowMessage("Externes Grafikprogramm: " + (programm.empty() ? String("xdg-open") : programm) +
                "\r\rStandortplan: " + plan);
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    GrafikOeffnen(false, plan);
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  }
}

void TForm24::frm24_rtf2_ToolTipMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm24::frm24_rtf2_ToolTipMouseDown()", [&] {
    // Export and HTML document of the quick info belong to the picture panel's images.
    TImage* ziel = Button == mbLeft ? frm24_img2_Export : Button == mbRight ? frm24_img2_HTML : nullptr;
    if (ziel && ziel->OnClick) ziel->OnClick(ziel);
    // Feigns a move to the picture's corner. If no rack lies there, the hover text is empty and
    // the move handler hides the panel.
    if (frm24_pan2_ToolTip->Visible) frm24_img2_GrafikMouseMove(frm24_img2_Grafik, TShiftState(), 1, 1);
  });
}

// Going through the move handler also resets LetzterHover2 and the Tag. Merely hiding the panel
// would keep the old hover text, and returning to the same rack would then show nothing.
void TForm24::frm24_img2_BeendenClick(TObject*) { frm24_img2_GrafikMouseMove(frm24_img2_Grafik, TShiftState(), 1, 1); }
