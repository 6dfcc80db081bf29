// The device skyline's build and run-time grids: the path of the current device (with one hop
// through a device port), the patch list's rows, one rack grid with its title, button and debug
// label per rack on the path, the port lists, the patch markers, the panel grids, and the grids'
// events: clicks by column, the device under the pointer, parallel scrolling, the trackbars, the
// floor alignment and the two option lists.
#include <algorithm>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/objects/geraeteanzeige.h"
#include "app/objects/host.h"
#include "app/objects/schrankinhalt.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzustand.h"
#include "app/objects/typfarben.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/racks/schrankstreifen.h"
#include "app/racks/skyline/skyline.h"
#include "app/reports/dokumentvorlagen.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

using namespace velorin6;
using namespace akbau;
using editor14::Schrankoptionen;

namespace {

constexpr const char* kTitel =
    "|Nr.|Anz|HE|xy|Bezeich.|Panel|Gerät|Schrankansicht| |Leitung|Bemerkung|Alle Daten|"
    "Merkfeld Patchkabel|Farbe Panel|Mauskoordinaten";
// The layout for showing the rack view alone: seven fields of 0, then 335 in field 8, which is
// column 7. The 335 is only a start value, as the callers overwrite the width of column 7
// afterwards.
constexpr const char* kNurSchrank = "|0|0|0|0|0|0|0|335|0|0|0|0|0|0|0|";

// Column widths from a layout pipe record (column c takes field c + 1; a field that is no number
// gives `sonst`).
void SpaltenSetzen(TStringGrid* g, const String& layout, int sonst) {
  for (int c = 0; c < g->ColCount; ++c) g->ColWidths[c] = StrToIntDef(DateiPipe(1, c + 1, layout, "!!"), sonst);
}

// The background colour number of a device type, as the type colours give it ("|bg|fg|").
String TypHintergrund(const String& typ) { return FarbeErmitteln(1, 0, typ); }

// The main window's current device label ("" without one).
String HauptGeraet() {
  ObjekteHost* h = Objekthost();
  TLabel* l = h ? h->Geraeteanzeige().frm1_lblGeraet : nullptr;
  return l ? String(l->Caption()) : String();
}

// The run-time grid's common look.
void GridEinrichten(TStringGrid* g, TColor fest) {
  // The number of columns has to stand before SpaltenSetzen runs, because that loop goes up to
  // ColCount.
  g->ColCount = 15;
  g->FixedCols = 1;
  g->FixedRows = 1;
  g->FixedColor = fest;
  g->Color = clWhite;
  g->Options = TGridOptions{};
  g->DefaultDrawing = true;
  g->Font->Name = "Small Fonts";
  g->Font->Color = clNavy;
  g->Font->Height = -8;
  // The Hint of these grids holds the rack's port list as data and not a text for the user, so it
  // pops up only in debug mode.
  g->ShowHint = kit::Debug();
  g->Cells[0][0] = kTitel;
}

}  // namespace

// ---- Build ----

void TForm22::SchrankBauen(int k, const String& name, int fensterHoehe) {
  // The racks stand side by side without a gap, the first at 5: with a width of 400 rack 3 starts
  // at 5 + 2 * 400 = 805.
  const int x = 5 + (k - 1) * e_.iBreite;
  // The number becomes part of the grid's name. GridMouseDown reads it back with
  // schrankstreifen::Nummer and tells rack from panel by the text before it, so the names are more
  // than labels.
  const String nr = schrankstreifen::Name("", k);
  auto* g = Neu<TStringGrid>(this, frm22_scr1_Box, String("frm22_grd1_Schrank" + nr).c_str(), x, 30, e_.iBreite,
                             fensterHoehe - 255);
  g->RowCount = 10;
  GridEinrichten(g, farbe::kHellblau);
  g->ScrollBars = ssHorizontal;
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& re, TGridDrawState st) { GridDrawCell(s, c, r, re, st); };
  g->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int xx, int y) {
    GridMouseDown(s, b, sh, xx, y);
  };
  g->OnMouseMove = [this](TObject* s, TShiftState sh, int xx, int y) { GridMouseMove(s, sh, xx, y); };
  g->OnTopLeftChanged = [this](TObject* s) { GridTopLeftChangedS(s); };
  SpaltenSetzen(g,
                e_.oNurSchrank
                    ? String(kNurSchrank)
                    : "|20|0|20|0|100|40|40|" + IntToStr(Schrankoptionen().iSchrBreite) + "|10|100|300|0|0|0|0|0||",
                5);
  // Overrides the width from either layout, so that the rack view is as wide as the trackbar
  // setting.
  g->ColWidths[7] = e_.iBreite;
  g->DefaultRowHeight = 18;
  // Row 0 holds the title record and is hidden by its height of 0. Rows 1 and 3 are narrow strips;
  // row 1 also takes the name of the current device during the build.
  g->RowHeights[0] = 0;
  g->RowHeights[1] = 2;
  g->RowHeights[3] = 5;
  // Scrolls past the narrow upper rows and columns 1 to 4. OnTopLeftChanged is already set, but
  // the page Tag still holds the count from before the build, so the new grid is not yet counted.
  g->TopRow = 2;
  g->LeftCol = 5;
  // Grid, button, debug label and title each go into their list once per call, and the calls come
  // in the order k = 1, 2, 3. That is why rack k is found at index k - 1 in all four.
  grdSchrank.push_back(g);

  auto* b = Neu<TImage>(this, frm22_scr1_Box, "", x, 10, 20, 20);
  kit::SymbolBild(b, 107, true);
  b->Hint = "Schrankfunktionen";
  b->ShowHint = true;
  b->Tag = k;
  b->OnClick = [this](TObject* s) { SchrFunkClick(s); };
  btnSchrFunk.push_back(b);
  auto* info = Neu<TLabel>(this, frm22_scr1_Box, "", x + 22, 0, 20, 15);
  info->AutoSize = false;
  info->Caption = "";
  info->Visible = kit::Debug();
  lblSchrInfo.push_back(info);
  auto* l = Neu<TLabel>(this, frm22_scr1_Box, "", x + 22, 11, g->Width - 23, 20);
  l->AutoSize = false;
  l->Tag = k;
  l->Transparent = false;
  l->Color = farbe::kHellblau;
  l->Font->Style = TFontStyles() << fsBold;
  l->Font->Color = clNavy;
  l->Alignment = taCenter;
  l->Layout = tlCenter;
  // The caption is also data: Markieren and frm22_btn1_GeraeteClick take the rack's name from
  // behind the colon. "2. Schrank: R4" gives "R4"; another wording has to keep that form.
  l->Caption = IntToStr(k) + ". Schrank: " + name;
  l->Hint = "Schrank: " + name;
  l->ShowHint = true;
  l->Cursor = crHandPoint;
  l->OnClick = [this](TObject* s) {
    if (auto* t = dynamic_cast<TLabel*>(s)) Markieren(t->Tag);
  };
  lblSchrTitel.push_back(l);
}

// Builds panel grid m from row `zeile` of rack grid k. The rack grid must be fully drawn by then,
// because the cells are copied and later changes of their text in the rack do not reach the panel.
// Panels stand 200 apart: m = 3 starts at 10 + 2 * 200 = 410.
void TForm22::PanelBauen(int m, int k, int zeile) {
  TStringGrid* schrank = grdSchrank[k - 1];
  auto* g = Neu<TStringGrid>(this, frm22_scr2_Box, String("frm22_grd2_Panel" + schrankstreifen::Name("", m)).c_str(),
                             10, 10 + 200 * (m - 1), frm22_scr2_Box->Width - 20, 200);
  g->RowCount = 5;
  GridEinrichten(g, clCream);
  g->ScrollBars = ssBoth;
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& re, TGridDrawState st) { GridDrawCell(s, c, r, re, st); };
  g->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int xx, int y) {
    GridMouseDownK(s, b, sh, xx, y);
  };
  g->OnMouseMove = [this](TObject* s, TShiftState sh, int xx, int y) { GridMouseMove(s, sh, xx, y); };
  g->OnTopLeftChanged = [this](TObject* s) { GridTopLeftChangedK(s); };
  SpaltenSetzen(g, "|20|20|20|20|125|40|40|" + IntToStr(Schrankoptionen().iSchrBreite) + "|10|100|300|0|0|0|0|0||", 5);
  // The copy of the port list gives the panel grid the same device data as its rack.
  g->Hint = schrank->Hint;
  // The panel's row always lands in row 4, the last of five, at twice its height in the rack. Row
  // 2 of column 7 is taken over too, since a click on a row without a number shows it as the rack
  // information.
  for (int c = 0; c < 15; ++c) g->Cells[c][4] = schrank->Cells[c][zeile];
  g->Cells[7][2] = schrank->Cells[7][2];
  g->RowHeights[4] = 2 * schrank->RowHeights[zeile];
  grdPanel.push_back(g);
  // Keeps the rack's number for each panel, so that a click on panel m can find the title of the
  // rack it came from.
  panelSchrank.push_back(k);
}

void TForm22::frm22_btnAktuellClick(TObject*) {
  RunGuarded("TForm22::frm22_btn_AktuellClick()", [&] {
    const TStringGrid* liste = editor14::Geraeteliste();
    if (!liste || liste->Row <= 0) {
      if (ObjekteHost* h = Objekthost()) h->GeraetelisteAufschlagen();
      ShowMessage(skyline::kKeineZeile);
      return;
    }
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // The button stays off after the build. The build only appends to the grid lists, which
    // Freigeben empties on closing, and the next opening enables the button again.
    frm22_btnAktuell->Enabled = false;
    frm22_btnAktuell->Default = false;
    const int fensterHoehe = Height;

    // The path of the current device, or of the device its device port names.
    String satz = liste->Cells[0][liste->Row];
    // If the path names a device port, the build continues with the device behind it. This is done
    // once: the second path is not searched for a further device port.
    String pfad = skyline::Pfad(satz);
    const String ueber = skyline::Geraeteport(pfad);
    if (!ueber.empty()) {
      // The addition stays in the caption while the window is open; code that needs the plain name
      // passes the caption through skyline::OhneZusatz.
      frm22_lblGeraet->Caption = String(frm22_lblGeraet->Caption()) + "  (über Gerät: " + ueber + ")";
      frm22_lbl3_Geraet->Caption = "           Dose/Patches sind eingetragen im Gerät: " + ueber;
      if (Program()->Connected()) {
        // Table and column names are put in the program's quote character, while the device name
        // goes in as a parameter, so quotes inside a name do not disturb the statement.
        const String q = Program()->zHochkomma;
        const String sql =
            "SELECT * FROM " + q + Program()->zObjektTabelle + q + " WHERE " + q + "01_Name" + q + " = ? LIMIT 1";
        const String gelesen = DB_TabelleLesen(55, 0, sql, TParamValues{ueber}, "|", Program()->StatusLog());
        // The read's failure codes are no record: the device's own record stays.
        if (!gelesen.empty() && gelesen.find("sql_error") == String::npos && gelesen != "db_fehler" &&
            gelesen != "sql_befehl?")
          satz = gelesen;
        // Line breaks inside the fields are replaced by two marker characters, so the record stays
        // on one line for the pipe functions.
        satz = Trim(StringReplace(satz, "\r", "\x8F", rfReplaceAll));
        satz = Trim(StringReplace(satz, "\n", "\x90", rfReplaceAll));
      }
      pfad = skyline::Pfad(satz);
    }
    frm22_lbl3_Geraet->Visible = !ueber.empty();
    frm22_img3_RecordsG->Visible = !ueber.empty();
    if (kit::Debug()) ShowMessage("Skyline::frm22_btnAktuell\r\rPatches: " + pfad);

    // Patch rows and one rack grid per rack met on the path.
    const skyline::Aufbau a = skyline::Zeilen(pfad);
    // Takes a rack when it is first met, so a rack that the path passes twice gets one grid. The
    // position in this list plus 1 is the rack's number from here on.
    std::vector<String> namen;
    String gemerkt = "|";  // the racks met so far, for the debug trace
    for (const skyline::Zeile& z : a.Zeilen) {
      if (kit::Debug())
        ShowMessage("zPatch: " + z.Schrank + ":" + z.Panel + ":" + z.Port + "\rSchrankname: " + z.Schrank +
                    "\r\rzSchrank: " + gemerkt + "\r\rSchrankdaten: \r" +
                    Schrankinhalt(98, 1, z.Schrank, "!!", nullptr).substr(0, 100) + "...");
      // DateiPipe with 2 as its first argument returns the record with one field replaced. Rack,
      // panel and port go into fields 2, 3 and 4 of the row, and the record is written back once
      // all three are in.
      String r = frm22_grd3_Patch->Cells[0][z.Nr];
      r = DateiPipe(2, 2, r, z.Schrank);
      r = DateiPipe(2, 3, r, z.Panel);
      frm22_grd3_Patch->Cells[0][z.Nr] = DateiPipe(2, 4, r, z.Port);
      if (z.Neu) {
        namen.push_back(z.Schrank);
        gemerkt += z.Schrank + "(" + IntToStr(z.Schranknummer) + ")|";
      }
    }
    // The port lists of all racks from one pass over the device list.
    BalkenAnzeige(0, liste->RowCount - 1, 5, "Gerätedaten für Schrank generieren");
    // The result is keyed by rack name and read below with at(). The callback moves the progress
    // bar at each thousandth row, so that a long list is not slowed down by drawing it.
    const auto ports = schrankstreifen::PortListen(namen, liste, TypHintergrund, [](int r) {
      if (r % 1000 == 0) BalkenAnzeige(1, r, 0, "");
    });
    BalkenAnzeige(2, 0, 0, "");
    // The markers belong to the device whose path is drawn: the one behind the device port if
    // there is one, otherwise the main window's current device.
    const String geraet = !ueber.empty() ? ueber : skyline::OhneZusatz(HauptGeraet());
    for (size_t i = 0; i < namen.size(); ++i) {
      const int k = int(i) + 1;
      const String schrankSatz = Schrankinhalt(98, 1, namen[i], "", nullptr);
      SchrankBauen(k, namen[i], fensterHoehe);
      TStringGrid* g = grdSchrank.back();
      // The port list has to be in the Hint before the panel grids are built, because PanelBauen
      // copies it from there.
      g->Hint = ports.at(namen[i]);
      {
        // The block exists for this object: the shared unit height takes this window's value while
        // the rack is drawn, and the block's end gives the other rack views their own back.
        schrankstreifen::Solange<int> hoehe(Schrankoptionen().iHEHoehe, e_.iHoehe);
        SchrankZeichnen(1, schrankSatz, g);
      }
      g->Cells[1][1] = geraet;
      if (Schrankoptionen().oPatchKabel) schrankstreifen::PatchMarker(g, geraet);
    }

    // One panel grid per rack row with at least one device assignment.
    BalkenAnzeige(0, int(namen.size()), 5, "Schrankdaten vorbereiten");
    // The inner break leaves only the rows of one rack; this flag ends the loop over the racks as
    // well.
    bool voll = false;
    for (size_t k = 0; k < grdSchrank.size() && !voll; ++k) {
      BalkenAnzeige(1, int(k) + 1, 0, "");
      TStringGrid* g = grdSchrank[k];
      for (int r = 0; r < g->RowCount; ++r) {
        // Column 8 holds the device assignments of the row. Fewer than two characters after
        // trimming, so an empty cell or a lone separator, counts as none.
        if (Trim(String(g->Cells[8][r])).size() < 2) continue;
        PanelBauen(int(grdPanel.size()) + 1, int(k) + 1, r);
        // Tested after building, so the panel that reaches kMaxPanels still gets its grid before
        // the message appears and both loops end.
        if (int(grdPanel.size()) == skyline::kMaxPanels) {
          ShowMessage(skyline::kZuVielePanels);
          voll = true;
          break;
        }
      }
    }
    BalkenAnzeige(2, 0, 0, "");
    if (kit::Debug()) {
      String t = "Panels: |";
      for (size_t m = 0; m < grdPanel.size(); ++m)
        t += String(grdPanel[m]->Cells[8][4]) + "(" + IntToStr(int(m) + 1) + ")|";
      ShowMessage(t + "\r\rAnzahl Patches: " + IntToStr(a.Letzte));
    }

    // With the Tags set the new grids take part in resizing and parallel scrolling. This must not
    // move ahead of the loops above, as FormResize uses the numbers as indexes into the lists.
    frm22_tabSchrank->Tag = int(grdSchrank.size());
    frm22_tabSchrank->Caption = "Schränke (" + IntToStr(int(grdSchrank.size())) + ")";
    frm22_tabPanel->Tag = int(grdPanel.size());
    frm22_tabPanel->Caption = "Panels (" + IntToStr(int(grdPanel.size())) + ")";
    const int anzahl = skyline::Patchanzahl(a.Letzte, frm22_grd3_Patch->Cells[0][1]);
    frm22_tabDose->Caption = "Dose + Patches (" + IntToStr(anzahl) + ")";
    frm22_lbl3_Info->Caption = "Patchangaben (" + IntToStr(anzahl) + "):";
    Application->ProcessMessages();
    // Called directly, because the trackbar has not moved and raises no event, while the new grids
    // still need the set height and the alignment to the floor.
    frm22_trb1_HoeheChange(frm22_trb1_Hoehe);
  });
  // Stands outside the guarded part, so the hourglass also goes away after an early return or an
  // error.
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
}

// ---- Port lists, scrolling ----

void TForm22::frm22_btn1_GeraeteClick(TObject*) {
  RunGuarded("TForm22::frm22_btn1_GeraeteClick()", [&] {
    // The Tag is the rack's 1-based number; 0 or a number without a rack ends the call.
    const int k = frm22_btn1_Geraete->Tag;
    if (k < 1 || k > int(lblSchrTitel.size())) return;
    Screen->Cursor = crHourGlass;
    const String schrank = schrankstreifen::NachDoppelpunkt(lblSchrTitel[k - 1]->Caption());
    if (kit::Debug()) ShowMessage("Schrankvorgabe für Gerätedaten holen::frm22_btn1_Geraete: " + schrank);
    const TStringGrid* liste = editor14::Geraeteliste();
    BalkenAnzeige(0, liste ? liste->RowCount - 1 : 0, 5, "Gerätedaten für Schrank generieren");
    const String ports = schrankstreifen::PortListe(schrank, liste, TypHintergrund);
    BalkenAnzeige(2, 0, 0, "");
    if (kit::Debug()) ShowMessage("frm22_btn1_Geraete = zPorts: " + ports);
    // Only the rack's own list is renewed. Panel grids built from this rack keep the copy they
    // received during the build.
    grdSchrank[k - 1]->Hint = ports;
  });
  Screen->Cursor = crDefault;
}

void TForm22::frm22_btn1_GridClick(TObject*) {
  RunGuarded("TForm22::frm22_btn1_GridClick()",
             [&] { schrankstreifen::ParallelNach(grdSchrank, frm22_btn1_Grid->Tag, e_.oParallel1); });
}

void TForm22::frm22_btn2_GridClick(TObject*) {
  RunGuarded("TForm22::frm22_btn2_GridClick()",
             [&] { schrankstreifen::ParallelNach(grdPanel, frm22_btn2_Grid->Tag, e_.oParallel2); });
}

void TForm22::GridTopLeftChangedS(TObject* Sender) {
  RunGuarded("TForm22::GridTopLeftChangedS()", [&] {
    // ScrollNummer gives the number of the grid to follow, or 0 when the others are to stay where
    // they are. The number travels in the hidden button's Tag to frm22_btn1_GridClick, which moves
    // the rest; the panel grids work alike with their own option and button.
    if (const int k = schrankstreifen::ScrollNummer(Sender, e_.oParallel1, Schraenke())) {
      frm22_btn1_Grid->Tag = k;
      frm22_btn1_GridClick(frm22_btn1_Grid);
    }
  });
}

void TForm22::GridTopLeftChangedK(TObject* Sender) {
  RunGuarded("TForm22::GridTopLeftChangedK()", [&] {
    if (const int k = schrankstreifen::ScrollNummer(Sender, e_.oParallel2, Panels())) {
      frm22_btn2_Grid->Tag = k;
      frm22_btn2_GridClick(frm22_btn2_Grid);
    }
  });
}

// ---- Drawing and mouse ----

void TForm22::GridDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  // One painter serves rack and panel grids, so both look alike and follow the same rack options.
  if (auto* g = dynamic_cast<TStringGrid*>(Sender))
    GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected), g);
}

void TForm22::Markieren(int k) {
  // A number outside the list leaves the present mark as it is. Caption and Tag change together,
  // because the pictures, the zoom and the info menu rely on one or both of them.
  if (k < 1 || k > int(lblSchrTitel.size())) return;
  frm22_lblSchrank->Caption = schrankstreifen::NachDoppelpunkt(lblSchrTitel[k - 1]->Caption());
  frm22_lblSchrank->Tag = k;
}

void TForm22::GridMouseDown(TObject* Sender, TMouseButton, TShiftState, int X, int Y) {
  RunGuarded("TForm22::GridMouseDown()", [&] {
    auto* g = dynamic_cast<TStringGrid*>(Sender);
    if (!g || !g->Visible()) return;
    const bool panel = String(g->Name).find("frm22_grd2_Panel") == 0;
    const int k = schrankstreifen::Nummer(g->Name);
    if (panel) {
      // The panel grid's caption names the rack it was built from.
      frm22_lbl2_Panel->Tag = k;
      // Two steps lead to the caption: the panel's number gives the rack, the rack gives its
      // title. With panelSchrank = {1, 1, 3} a click on panel 3 reads lblSchrTitel[2].
      if (k >= 1 && k <= int(panelSchrank.size()))
        frm22_lbl2_Panel->Caption = lblSchrTitel[panelSchrank[k - 1] - 1]->Caption();
    } else {
      Markieren(k);
    }
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    // The start values of -1 remain or come back when the pointer is on no cell; the mark set
    // above still holds in that case.
    if (c < 0 || r < 0) return;
    // Column 0 holds the row's number; an empty or other text becomes 0, which the branches below
    // treat as a row without a panel.
    const int nr = StrToIntDef(Trim(String(g->Cells[0][r])), 0);
    if ((c == 4 || c == 5) && nr != 0) {
      Schrankinhalt(1, 0, frm22_lblSchrank->Caption(), "",
                    (Schrankhost() ? Schrankhost()->Schrankdokument() : nullptr));
    } else if (c == 6 && nr != 0 && !Trim(String(g->Cells[6][r])).empty()) {
      const String geraet = Trim(String(g->Cells[6][r]));
      if (kit::Debug()) ShowMessage("Aktuelle Gerätezuordnung: " + geraet);
      const String pfad = Program()->zVorlagenPfad;
      // The long template is preferred, and the short one takes its place when that file does not
      // exist.
      String vorlage = pfad + "Vorlage_Gerätedaten_Lang.rtf";
      if (!FileExists(vorlage)) vorlage = pfad + "Vorlage_Gerätedaten.rtf";
      // The clicked device's own record from the main list (empty: the main window's current device).
      const TStringGrid* liste = editor14::Geraeteliste();
      String satz;
      // Starts at row 1, below the heading, and stops at the first match, so of two devices with
      // the same name the upper one is shown.
      for (int z = 1; liste && z < liste->RowCount && satz.empty(); ++z)
        if (DateiPipe(1, 1, liste->Cells[0][z], "!!") == geraet) satz = liste->Cells[0][z];
      SchrankHost* h = Schrankhost();
      Vorlagen(3, 0, vorlage, satz, h ? h->Anzeigedokument() : nullptr);
    } else if (c == 7 && nr <= 0) {
      if (panel) ShowMessage("Schrankinformation:\r\r" + String(g->Cells[7][2]));
    } else if (c == 7) {
      // The page has to be active before the zoom opens, because the zoom's source, set in
      // ZoomQuelleMelden, chooses between rack and panel grid by the active page. For the same
      // reason the number of the clicked grid was stored above.
      frm22_tabReiter->ActivePage = panel ? frm22_tabPanel : frm22_tabSchrank;
      PanelzoomOeffnen(r, 22);
      g->Invalidate();
    }
  });
}

void TForm22::GridMouseDownK(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  GridMouseDown(Sender, Button, Shift, X, Y);
}

void TForm22::GridMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  RunGuarded("TForm22::GridMouseMove()", [&] {
    auto* g = dynamic_cast<TStringGrid*>(Sender);
    if (g && g->Visible())
      schrankstreifen::Zeiger(this, g, X, Y, Schrankoptionen().oMausInfo, frm22_st1_GeraInfo, zGeraAkt, 0, 100);
  });
}

void TForm22::SchrFunkClick(TObject* Sender) {
  RunGuarded("TForm22::SchrFunkClick()", [&] {
    auto* b = dynamic_cast<TControl*>(Sender);
    if (!b) return;
    // Marks the button's rack before the menu opens, so that the label at the top names the rack
    // the menu was called for.
    Markieren(b->Tag);
    if (TPopupMenu* m = Schrankhost() ? Schrankhost()->Schrankfunktionen() : nullptr)
      m->Popup(Left + b->Left + 40, Top + b->Top + 20);
  });
}

// ---- Trackbars and options ----

void TForm22::frm22_trb1_BreiteChange(TObject*) {
  RunGuarded("TForm22::frm22_trb1_BreiteChange()", [&] {
    // The new width goes into the settings first, and is saved with them on closing. The three
    // lists go along together because button and title of a rack have to move with its grid.
    e_.iBreite = frm22_trb1_Breite->Position;
    frm22_trb1_Breite->Hint = "Aktuelle Breite: " + IntToStr(e_.iBreite);
    schrankstreifen::BreiteAnwenden(grdSchrank, btnSchrFunk, lblSchrTitel, e_.iBreite, e_.oNurSchrank);
  });
}

void TForm22::frm22_trb1_HoeheChange(TObject*) {
  RunGuarded("TForm22::frm22_trb1_HoeheChange()", [&] {
    e_.iHoehe = frm22_trb1_Hoehe->Position;
    frm22_trb1_Hoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(e_.iHoehe);
    schrankstreifen::HoeheAnwenden(frm22_scr1_Box, grdSchrank, e_.iHoehe, e_.oAbBoden);
  });
}

void TForm22::frm22_chk1_SchrankOptsClickCheck(TObject*) {
  RunGuarded("TForm22::frm22_chk1_SchrankOptsClickCheck()", [&] {
    TCheckListBox* l = frm22_chk1_SchrankOpts;
    RackOptions& o = Schrankoptionen();
    // The order must match the entries added in SchrankSeiteBauen, shifted by the heading. The
    // targets in e_ belong to this window; those in `o` are the shared rack options and change
    // there at once.
    bool* ziele[] = {&e_.oPortsBelegt, &o.oNummern,  &o.oEntwurf,  &o.oSAKomp,      &o.oPortAktiv, &o.oPatchKabel,
                     &e_.oParallel1,   &e_.oAbBoden, &o.oPortName, &e_.oNurSchrank, &o.oMausInfo};
    const int tag = l->Tag;
    // Reset before the branches, so that the fill requested with 99 happens once and the next
    // click is read as a click.
    l->Tag = 0;
    if (tag == 99) {
      l->Header[0] = true;
      for (int i = 0; i < 11; ++i) l->Checked[i + 1] = *ziele[i];
      return;
    }
    if (tag != 0) return;
    // Remembered before the loop overwrites it: the racks are realigned only if the floor option
    // itself has changed, not on each click in the list.
    const bool abBoden = e_.oAbBoden;
    for (int i = 0; i < 11; ++i) *ziele[i] = l->Checked[i + 1];
    RackAnsicht.oPortsBelegt22 = e_.oPortsBelegt;
    for (TStringGrid* g : grdSchrank) {
      g->Invalidate();
      SpaltenSetzen(g, e_.oNurSchrank ? kNurSchrank : "|20|0|20|0|100|40|40|335|5|100|300|0|0|0|0|", 0);
      // Without the other columns the rack view takes the grid's full width instead of the value
      // from the layout.
      if (e_.oNurSchrank) g->ColWidths[7] = g->Width;
    }
    if (abBoden != e_.oAbBoden) frm22_trb1_HoeheChange(frm22_trb1_Hoehe);  // scrolls the box to the top first
  });
}

void TForm22::frm22_chk2_PanelOptsClickCheck(TObject*) {
  TCheckListBox* l = frm22_chk2_PanelOpts;
  RackOptions& o = Schrankoptionen();
  // Five of the six targets are shared rack options; only oParallel2 belongs to this window. No
  // target changes a column width, so painting the panel grids anew is enough.
  bool* ziele[] = {&o.oNummern, &o.oEntwurf, &o.oSAKomp, &e_.oParallel2, &o.oPortName, &o.oMausInfo};
  const int tag = l->Tag;
  l->Tag = 0;
  if (tag == 99) {
    l->Header[0] = true;
    for (int i = 0; i < 6; ++i) l->Checked[i + 1] = *ziele[i];
    return;
  }
  if (tag != 0) return;
  for (int i = 0; i < 6; ++i) *ziele[i] = l->Checked[i + 1];
  for (TStringGrid* g : grdPanel) g->Invalidate();
}
