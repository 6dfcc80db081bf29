// The patch dialog's start and load, the patch grid (drawing, click zones, quick info), opening a
// row in the input panel, storing and clearing a row, the device-port assignment, the look-ups of
// other devices and the hand-back to the main window's field input.
#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/weitersuchen.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/state/racks.h"
#include "app/patches/patchintern.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace patchdialog;
using patches::kGeraeteport;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("patches/geraetpatch/patchgitter.cpp", {
    Named<TCustomForm>("Form6"),
    Named<TEdit>("Form6", "frm6_edSuchen"),
    Named<TComponent>("Form6", "frm6_chkModusL"),
});
// clang-format on

const char* const kNurAnzeige =
    "Sie sind nur im Anzeigemodus.\r\rEine Bearbeitung ist nur direkt über die Gerätefelder\r"
    "'Dose' und 'Patches' im Reiter Geräte/Liste möglich.";

// Column 0 holds the record of the whole row; the visible columns are cut from it when drawing.
// Field 1 is the label, field 2 the rack, field 3 the panel and field 4 the port, so an edit must
// rewrite this one cell.
String Satz(const TStringGrid* g, int r) { return g->Cells[0][r]; }

// The device's row of the main window's device list as text ("-1" when missing).
String Listenzeile(const String& name) {
  const String z = SuchenControl(10, 1, name, "", Geraeteliste(), nullptr, false);
  return z.empty() ? String("-1") : z;
}

// The record dialog for the device row `zeile` of the main window's list.
void Datensatz(const String& zeile) {
  // ShowModal returns once the record dialog is closed, which is why the callers disable their
  // panel or grid before this call and enable it afterwards. Without Form2 nothing happens.
  if (!Form2) return;
  Form2->frm2_lblRow->Tag = 1;
  Form2->frm2_lblRow->Caption = zeile;
  Form2->Tag = 13;
  Form2->ShowModal();
}

}  // namespace

namespace patchdialog {

// Compares the name with field 1 of each list row, from row 1 because row 0 is the header. The
// match is exact and the first hit wins; a missing list, an empty name or an unknown rack gives
// "".
String SchrankSatz(const String& schrank) {
  const TStringGrid* liste = (Patchhost() ? Patchhost()->PatchSchrankliste() : nullptr);
  if (!liste || schrank.empty()) return "";
  for (int r = 1; r < liste->RowCount; ++r)
    if (kit::FT(1, liste->Cells[0][r]) == schrank) return liste->Cells[0][r];
  return "";
}

}  // namespace patchdialog

// Takes field 40 of the rack's record and lets PanelTyp find the panel's type in it. The " (" in
// the result matters: the drawing code splits there to show the type in grey, and OhneAnmerkung
// takes the annotation off again before a row is edited.
String TForm13::Annotation(const String& schrank, const String& panel) const {
  if (!oPanelInfoT) return "";
  const String typ = patches::PanelTyp(kit::FT(40, SchrankSatz(schrank)), panel);
  return typ.empty() ? String() : "  (" + typ + ")";
}

void TForm13::frm13_tmrStartTimer(TObject*) {
  // Makes the timer a one-shot: it is stopped before the work starts, so a message box opened
  // further down cannot let it fire a second time.
  frm13_tmrStart->Enabled = false;
  RunGuarded("TForm13::frm13_tmrStartTimer()", [&] {
    frm13_chkOpts->Tag = 99;
    frm13_chkOptsClickCheck(nullptr);
    frm13_chkOptsS->Tag = 99;
    frm13_chkOptsSClickCheck(nullptr);
    frm13_lblInfo->Caption = Geraetename();
    frm13_edPanel_2->Text = "";
    frm13_edPorts_2->Text = "";
    frm13_lbSchrank_2->Items->Clear();
    frm13_lbPorts_2->Items->Clear();
    // The rack list has to be filled before the grid is loaded, because the drawing code looks up
    // rack names in it and paints an unknown name red. Racks without a name are left out.
    if (const TStringGrid* liste = (Patchhost() ? Patchhost()->PatchSchrankliste() : nullptr))
      for (int r = 1; r < liste->RowCount; ++r) {
        const String name = kit::FT(1, liste->Cells[0][r]);
        if (!name.empty()) frm13_lbSchrank_2->Items->Add(name);
      }
    // Inserted after the racks so that the device-port entry stands at the top. Geraetemodus()
    // recognises it by its text, not by its position.
    frm13_lbSchrank_2->Items->Insert(0, kGeraeteport);
    frm13_grdPatch->Enabled = true;
    frm13_grdPatch->Repaint();
    frm13_btnAktuellClick(nullptr);
  });
}

// Fills the grid from one of two sources: in edit mode from the text in the main window's input,
// otherwise from the device's stored record. Rows changed in the grid but not yet handed back are
// overwritten.
void TForm13::frm13_btnAktuellClick(TObject*) {
  RunGuarded("TForm13::frm13_btnAkuellClick()", [&] {
    Screen->Cursor = crHourGlass;
    String quelle;
    if (Editiermodus()) {
      frm13_panInfo->Caption = "Konfigurationsmodus";
      frm13_panInfo->Color = clLime;
      frm13_panInfo->Font->Color = clGreen;
      Caption = "Geräte Patchangaben editieren";
      frm13_btnBeenden->Caption = "&Eintragen";
      frm13_btnBeenden->SetBounds(26, frm13_btnBeenden->Top, 70, frm13_btnBeenden->Height);
      quelle = Patchhost() ? Patchhost()->PatchEingabetext() : String();
    } else {
      frm13_panInfo->Caption = "Nur Anzeigemodus";
      frm13_panInfo->Color = clRed;
      frm13_panInfo->Font->Color = clWhite;
      Caption = "Geräte Patchangaben anzeigen";
      // This caption is also state: Anzeigemodus() reads it, and a double click on a row is
      // refused because of it. Changing the wording here means changing that test too.
      frm13_btnBeenden->Caption = "Beenden";
      frm13_btnBeenden->SetBounds(6, frm13_btnBeenden->Top, 90, frm13_btnBeenden->Height);
      quelle = patches::DosePatchText(Geraetesatz());
    }
    if (kit::Debug()) ShowMessage("Übergabe |Dose|Patches| in z1:\r\r" + quelle);
    // Patches that find no row in the grid are kept aside here and given to Zurueckgeben() on
    // closing; without this they would be lost when the text is rebuilt from the grid.
    zUeberzaehlig = patches::Ueberzaehlige(quelle);
    const std::vector<String> zeilen =
        patches::ZeilenLaden(quelle, [this](const String& s, const String& p) { return Annotation(s, p); });
    // Grid rows count from 1 below the header and the vector from 0, so row 1 takes zeilen[0], the
    // socket entry. The loop relies on ZeilenLaden returning at least kZeilen entries.
    for (int r = 1; r <= patches::kZeilen; ++r) frm13_grdPatch->Cells[0][r] = zeilen[r - 1];
    frm13_grdPatch->Row = 1;
    frm13_grdPatch->Repaint();
    Screen->Cursor = crDefault;
    // The rack view is not built here but when this timer fires, after the grid has been painted.
    frm13_tmrSelect->Enabled = true;
  });
}

// ---- Drawing and mouse -----------------------------------------------------------------------

void TForm13::frm13_grdPatchDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState) {
  // Draws a cell from the record in column 0, taking field ACol + 1: column 2, for example, shows
  // field 3, the panel. Background, text colour and the grey addition are chosen first, then
  // everything is painted in one pass at the end.
  RunGuarded("TForm13::frm13_grdPatchDrawCell()", [&] {
    TStringGrid* g = frm13_grdPatch;
    TCanvas* c = g->Canvas;
    const String rec = ARow == 0 ? String(g->Cells[0][0]) : Satz(g, ARow);
    String text = kit::FT(ACol + 1, rec), grau;
    TColor hg = clWhite, schrift = clBlack, linie = clSkyBlue;
    const bool kopf = ARow == 0, label = ACol == 0;
    if (kopf || label) {
      hg = farbe::kBlassgruen;
      linie = clGreen;
      if (!kopf) schrift = ARow == 1 ? clBlue : clNavy;
    } else if (ACol == 1 && !text.empty()) {
      // Lime marks a rack that is in the rack list or a device port, red a name that neither
      // knows. The comparison uses the text before any addition in brackets is split off.
      const bool bekannt = frm13_lbSchrank_2->Items->IndexOf(text) >= 0 || patches::IstGeraeteport(text);
      hg = bekannt ? clLime : clRed;
      schrift = bekannt ? clBlack : clWhite;
      // For "R1 (Keller)" the split gives "R1" in the normal colour and "(Keller)" in grey.
      // Without brackets the addition is looked up in zSchrankOrte instead.
      const size_t p = text.find(" (");
      if (p != String::npos) {
        grau = text.substr(p + 1);
        text = text.substr(0, p) + "  ";
      } else {
        const String orte = Patchhost() ? Patchhost()->PatchSchrankoptionen().zSchrankOrte : String();
        // The bars on both sides force a match on the complete name, so "R1" does not hit "|R10|".
        // The field after the name is then shown in grey.
        const size_t o = orte.find("|" + text + "|");
        if (o != String::npos) {
          grau = DateiPipe(1, 2, orte.substr(o), "!!");
          if (!grau.empty()) text += "  ";
        }
      }
    } else {
      if (oStil.ZeileOdd && ARow % 2 == 1) hg = farbe::kHellgrau;
      if (ACol >= 2) schrift = clNavy;
      if (ACol == 2) {
        const size_t p = text.find(" (");
        if (p != String::npos) {
          grau = text.substr(p + 1);
          text = text.substr(0, p) + "  ";
        }
      }
    }
    if (!g->Enabled) schrift = clGray;
    TRect fuell = Rect;
    if (kopf || label) fuell.Right -= 1;
    TRect tr(Rect.Left, Rect.Top - 1, Rect.Right, Rect.Bottom - 1);
    c->Brush->Color = hg;
    c->FillRect(Rect);
    kit::Zeile(c, tr, " " + text, schrift, hg, grau);
    kit::Linien(c, Rect, linie, oStil.RahmenZ || kopf || label, oStil.RahmenS || kopf || label);
    if (!kopf && !label && ARow == g->Row) kit::Rahmen(c, Rect, clRed);
    // The symbols appear in edit mode, the left one only when rack, panel or port is filled. Their
    // offsets from the right edge belong to the click zones in frm13_grdPatchMouseDown and the
    // hint zones in frm13_grdPatchMouseMove; move them together.
    if (label && !kopf && Editiermodus()) {
      const int w = g->ColWidths[0];
      const int h = g->RowHeights[0] - 2;
      const bool leer = kit::FT(2, rec).empty() && kit::FT(3, rec).empty() && kit::FT(4, rec).empty();
      TImageList* bilder = kit::Symbole();
      bilder->DrawHeight(c, Rect.Left + w - 23, Rect.Top + 1, leer ? 60 : 112, h);
      if (!leer) bilder->DrawHeight(c, Rect.Left + w - 41, Rect.Top + 1, 61, h);
    }
  });
}

void TForm13::frm13_grdPatchMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  // Evaluates clicks on the two symbols in the label column, measured from its right edge. With a
  // width of 100, X from 60 to 80 clears the row, X from 81 to 99 opens it, and anything further
  // left is ignored.
  RunGuarded("TForm13::frm13_grdPatchMouseDown()", [&] {
    TStringGrid* g = frm13_grdPatch;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (c != 0 || r < 1 || r > patches::kZeilen) return;
    const int w = g->ColWidths[0];
    if (X < w - 40) return;
    frm13_chkOpts->Visible = false;
    // The row must be set before the call below, since frm13_grdPatchDblClick works on the grid's
    // current row and not on the mouse position.
    g->Row = r;
    if (X > w - 20 && X < w) {
      frm13_grdPatchDblClick(nullptr);
      return;
    }
    if (X >= w - 40 && X <= w - 20) {
      String rec = Satz(g, r);
      // Empties rack, panel and port and keeps field 1, the label. This way of clearing asks no
      // question, unlike an empty entry in the input panel.
      for (int f = 2; f <= 4; ++f) rec = DateiPipe(2, f, rec, "");
      g->Cells[0][r] = rec;
      g->Repaint();
      Application->ProcessMessages();
      // Tag 1 on the close button means "changed". frm13_btnBeendenClick hands nothing back while
      // it is 0, so code that alters a row has to set it.
      frm13_btnBeenden->Tag = 1;
      if (kit::Debug())
        Caption = "X/Y: " + IntToStr(X) + "/" + IntToStr(Y) + "  ACol/ARow: " + IntToStr(c) + "/" + IntToStr(r) +
                  "  Breite Spalte 1 in iB: " + IntToStr(w);
    }
  });
}

void TForm13::frm13_grdPatchMouseMove(TObject*, TShiftState, int X, int Y) {
  // Shows the quick info for the symbol under the pointer and hides it elsewhere. The zones here
  // are fixed pixels, 61 to 74 and 79 to 95, whereas the click zones follow the column width, so a
  // new width for column 0 calls for new numbers here.
  RunGuarded("TForm13::frm13_grdPatchMouseMove()", [&] {
    if (!Editiermodus()) return;
    TStringGrid* g = frm13_grdPatch;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (c != 0 || r < 1 || r > patches::kZeilen) {
      frm13_stPatch->Visible = false;
      return;
    }
    const String label = r == 1 ? "Dose" : "Patch";
    String text;
    if (X >= 61 && X <= 74) {
      if (kit::FT(2, Satz(g, r)).empty()) {
        frm13_stPatch->Visible = false;
        return;
      }
      text = label + " löschen";
    } else if (X >= 79 && X <= 95) {
      text = label + " editieren";
    } else {
      frm13_stPatch->Visible = false;
      return;
    }
    if (kit::Debug())
      Caption = "X/Y: " + IntToStr(X) + "/" + IntToStr(Y) + "  ACol/ARow: " + IntToStr(c) + "/" + IntToStr(r) +
                "  Breite Spalte 1 in iB: " + IntToStr(g->ColWidths[0]) +
                "  zOld/zHint: " + Trim(String(frm13_stPatch->Caption())) + "/" + text;
    frm13_stPatch->Caption = " " + text + " ";
    // The mouse position is relative to the grid, so the grid's own position is added. The further
    // offset of 10 to the right and 15 up keeps the hint from covering the spot being pointed at.
    frm13_stPatch->Left = X + g->Left + 10;
    frm13_stPatch->Top = Y + g->Top - 15;
    frm13_stPatch->Visible = true;
    frm13_stPatch->BringToFront();
  });
}

void TForm13::frm13_grdPatchSelectCell(TObject*, int, int, bool&) {
  // Switching the timer off and on restarts its interval. Moving quickly through several rows
  // therefore updates the rack view once, after the last move, and not for each row passed.
  frm13_tmrSelect->Enabled = false;
  frm13_tmrSelect->Enabled = true;
}

// ---- Editing one row ---------------------------------------------------------------------------

void TForm13::frm13_grdPatchDblClick(TObject*) {
  // Opens the current row in the input panel, reached by a double click or the edit symbol. What
  // is switched off here (grid, options symbol, Esc on the close button) is switched back in
  // frm13_btnAbbruch_2Click, so a change to one needs the matching change in the other.
  RunGuarded("TForm13::frm13_grdPatchDblClick()", [&] {
    frm13_chkOpts->Visible = false;
    TStringGrid* g = frm13_grdPatch;
    const int r = g->Row;
    if (r < 1) return;
    if (Anzeigemodus()) {
      Application->MessageBox(kNurAnzeige, "Information", MB_OK | MB_ICONINFORMATION);
      return;
    }
    // While the panel is open the grid stays disabled, so the current row cannot be changed with
    // the mouse or keyboard.
    g->Enabled = false;
    g->Repaint();
    frm13_imgOptionen->Enabled = false;
    // Esc moves from the close button to the panel's cancel button, and further down Enter goes to
    // the store button. Otherwise Esc would close the whole dialog instead of the panel.
    frm13_btnBeenden->Cancel = false;
    // Row 1 is the socket and the patches start in row 2, so row 3 is labelled "2. Patch:".
    const String label = r == 1 ? String("Dose:") : IntToStr(r - 1) + ". Patch:";
    const String rec = Satz(g, r);
    const String schrank = patches::OhneAnmerkung(kit::FT(2, rec)), panel = patches::OhneAnmerkung(kit::FT(3, rec)),
                 port = kit::FT(4, rec);
    if (kit::Debug()) ShowMessage("TForm13::frm13_grdPatchDblClick\r\rzData: \r\r" + rec);
    TPanel* e = frm13_panEingabe_2;
    // The panel's Tag remembers the row being edited; storing writes to this row.
    e->Tag = r;
    frm13_btnAbbruch_2->Cancel = true;
    frm13_btnEintragen_2->Default = true;
    e->SetBounds(frm13_panLeft->Left, frm13_panLeft->Top, frm13_panLeft->Width, frm13_panLeft->Height);
    e->Visible = true;
    e->BringToFront();
    frm13_lbl25_2->Caption = label;
    // An empty row gives "::", two characters. frm13_btnEintragen_2Click relies on that length to
    // tell an empty row from a filled one.
    const String aktuell = schrank + ":" + panel + ":" + port;
    frm13_lblAuswahl_2->Caption = aktuell;
    frm13_panAktuell_2->Caption = "Aktuell: " + aktuell;
    e->Height = ClientHeight - e->Top;
    // Every pick starts from an empty choice; the preselection below chooses the row's entry.
    frm13_lbSchrank_2->ItemIndex = -1;
    frm13_lbPanel_2->Items->Clear();
    frm13_lbPorts_2->Items->Clear();
    frm13_lbGeraet_2->Items->Clear();
    frm13_edPanel_2->Text = "";
    frm13_edPorts_2->Text = "";
    EingabeLayout();
    // Needed on each opening, because a successful store leaves the button disabled.
    frm13_btnEintragen_2->Enabled = true;
    Application->ProcessMessages();
    frm13_panAktuell_2Click(nullptr);
  });
}

bool TForm13::Geraetemodus() const {
  const int i = frm13_lbSchrank_2->ItemIndex;
  return i >= 0 && String(frm13_lbSchrank_2->Items->Strings[i]) == kGeraeteport;
}

// Replaces fields 2 to 4, keeps the label, sets the change marker and closes the panel by way of
// the cancel handler. The values go in as they are, so callers must have rejected '|', which would
// shift the fields behind it.
void TForm13::ZeileSpeichern(int zeile, const String& schrank, const String& panel, const String& port) {
  String rec = Satz(frm13_grdPatch, zeile);
  rec = DateiPipe(2, 2, rec, schrank);
  rec = DateiPipe(2, 3, rec, panel);
  rec = DateiPipe(2, 4, rec, port);
  frm13_grdPatch->Cells[0][zeile] = rec;
  frm13_grdPatch->Repaint();
  frm13_btnBeenden->Tag = 1;
  frm13_btnAbbruch_2Click(nullptr);
}

// Works through the cases in a fixed order: device port, forbidden characters, empty entry
// (delete), incomplete entry, patch already used by another device, and finally storing. A "no" to
// a question leaves the panel open with its input.
void TForm13::frm13_btnEintragen_2Click(TObject*) {
  RunGuarded("TForm13::frm13_btnEintragen_2Click()", [&] {
    TPanel* e = frm13_panEingabe_2;
    if (!e->Visible) return;
    // In this mode the two edit fields hold the name and port of another device instead of a panel
    // and its port.
    if (Geraetemodus()) {
      const String name = Trim(frm13_edPanel_2->Text()), port = Trim(frm13_edPorts_2->Text());
      if (patches::Ungueltig(name) || patches::Ungueltig(port)) {
        Application->MessageBox("Gerätename und Port dürfen die Zeichen ':', ',' und '|' nicht enthalten.",
                                "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
        return;
      }
      if (!kit::Frage("Wenn Sie ein Gerät als Dose/Patches zuordnen, dann werden\ralle eventuell vorhandenen Angaben "
                      "automatisch gelöscht!\r\rSind Sie sicher, dass Sie einen Geräteport zuordnen wollen?",
                      "Sicherheitshinweis", MB_ICONWARNING))
        return;
      e->Tag = 1;
      // A device port replaces the entire assignment, so each row is reset before row 1 is
      // written. That row then holds kGeraeteport as rack, the device name as panel and its port
      // as port.
      for (int r = 1; r <= patches::kZeilen; ++r) frm13_grdPatch->Cells[0][r] = patches::LeereZeile(r);
      // The patches beyond the 24th go with the others.
      zUeberzaehlig.clear();
      ZeileSpeichern(1, kGeraeteport, name, port);
      return;
    }
    // Blocks a second click while questions or the check are running. Each exit that leaves the
    // panel open must enable the button again.
    frm13_btnEintragen_2->Enabled = false;
    const int i = frm13_lbSchrank_2->ItemIndex;
    const String schrank = patches::OhneAnmerkung(i >= 0 ? String(frm13_lbSchrank_2->Items->Strings[i]) : String());
    const String panel = patches::OhneAnmerkung(frm13_edPanel_2->Text());
    const String port = frm13_edPorts_2->Text();
    if (patches::Ungueltig(panel) || patches::Ungueltig(port)) {
      Application->MessageBox("Panel und Port dürfen die Zeichen ':', ',' und '|' nicht enthalten.",
                              "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      frm13_btnEintragen_2->Enabled = true;
      return;
    }
    const String eintrag = schrank + ":" + panel + ":" + port;
    const String aktuell = frm13_lblAuswahl_2->Caption();
    if (schrank.empty() && panel.empty() && Trim(port).empty()) {
      // More than two characters means that the row had content, as in "R1:P1:5", and deleting it
      // needs a confirmation. For "::" there is nothing to delete, so the panel closes without
      // setting the change marker.
      if (aktuell.size() > 2) {
        if (!kit::Frage("Wollen Sie den aktuellen Patch wirklich löschen?\r\r=> " + aktuell, "Sicherheitsabfrage",
                        MB_ICONWARNING)) {
          frm13_btnEintragen_2->Enabled = true;
          return;
        }
        ZeileSpeichern(e->Tag, "", "", "");
      } else {
        frm13_btnAbbruch_2Click(nullptr);
      }
      return;
    }
    const bool vollstaendig = !schrank.empty() && !panel.empty() && !Trim(port).empty();
    if (!vollstaendig && !kit::Frage("Ihre Angaben sind nicht vollständig: " + eintrag +
                                         "\r\rWollen Sie die Eingabe trotzdem eintragen?",
                                     "Sicherheitsabfrage", MB_ICONWARNING)) {
      frm13_btnEintragen_2->Enabled = true;
      return;
    }
    // The check runs for complete entries only; an incomplete one that was confirmed above is
    // stored unchecked.
    if (oPatchPruef && vollstaendig) {
      frm13_btnPruefen_2->Tag = 1;
      frm13_btnPruefen_2Click(nullptr);
      const String gefunden = frm13_rtfPruefen_2->Text();
      // The check leaves its result in the text field: Tag 1 together with a '|' in the text
      // counts as a hit, and field 1 then names the other device.
      if (frm13_rtfPruefen_2->Tag == 1 && gefunden.find('|') != String::npos) {
        String name = kit::FT(1, gefunden);
        if (name.empty()) name = "Unbekannt?";
        if (!kit::Frage("Der Patch wurde bereits im Gerät >" + name +
                            "< eingetragen.\r\rWollen Sie diesen Patch trotzdem dem aktuellen Gerät zuordnen!?",
                        "Sicherheitsabfrage", MB_ICONWARNING)) {
          frm13_btnEintragen_2->Enabled = true;
          return;
        }
      }
    }
    Screen->Cursor = crHourGlass;
    String an;
    // The type is looked up in zPanelInfo by the full name between bars, so "P1" does not find
    // "|P10|". It is added in the same form as in Annotation(), because the panel name was
    // stripped of it above.
    const size_t p = zPanelInfo.find("|" + Trim(panel) + "|");
    if (p != String::npos) {
      const String typ = DateiPipe(1, 2, zPanelInfo.substr(p), "!!");
      if (!typ.empty()) an = "  (" + typ + ")";
    }
    ZeileSpeichern(e->Tag, schrank, panel + an, Trim(port));
    Screen->Cursor = crDefault;
  });
}

// Undoes what opening a row switched and leaves the row's data and the change marker alone. That
// is why ZeileSpeichern() can use it as the normal way to close the panel.
void TForm13::frm13_btnAbbruch_2Click(TObject*) {
  frm13_imgOptionen->Enabled = true;
  frm13_btnBeenden->Cancel = true;
  frm13_btnEintragen_2->Default = false;
  frm13_btnAbbruch_2->Cancel = false;
  frm13_panEingabe_2->Visible = false;
  frm13_grdPatch->Enabled = true;
  frm13_grdPatch->Repaint();
  Screen->Cursor = crDefault;
}

void TForm13::frm13_imgLoeschen_2Click(TObject*) {
  frm13_edPanel_2->Text = "";
  frm13_edPorts_2->Text = "";
  // The rack selection has to go as well: with the device-port entry still selected, the call
  // below would take the device branch instead of the delete branch.
  for (TListBox* lb : {frm13_lbSchrank_2, frm13_lbPanel_2, frm13_lbPorts_2}) lb->ItemIndex = -1;
  frm13_btnEintragen_2Click(nullptr);
}

// ---- Other devices -------------------------------------------------------------------------

void TForm13::frm13_imgGeraZu_2Click(TObject*) {
  // Opens the search form, which is reached by name, with an empty search text. After it closes,
  // the device's entries are listed for whatever name is then in the panel field, even if nothing
  // was chosen.
  RunGuarded("TForm13::frm13_imgGeraZu_2Click()", [&] {
    TCustomForm* suche = Formular("Form6");
    if (!suche) return;
    suche->Tag = 13;
    if (auto* ed = Element<TEdit>(suche, "frm6_edSuchen")) ed->Text = "";
    if (auto* m = Element<TComponent>(suche, "frm6_chkModusL")) m->Tag = 0;
    suche->ShowModal();
    frm13_btnGeraet_2Click(nullptr);
  });
}

void TForm13::frm13_btnGeraet_2Click(TObject*) {
  RunGuarded("TForm13::frm13_btnGeraet_2Click()", [&] {
    // Cleared before the look-up, so that a missing connection, an error or an unknown device
    // leaves an empty list and not the entries of the device shown before.
    frm13_lbGeraet_2->Items->Clear();
    if (!kit::Verbunden()) return;
    const String name = Trim(frm13_edPanel_2->Text());
    // The device name is bound as a parameter; the table name cannot be bound and is therefore
    // quoted into the text.
    const String sql = "SELECT * FROM " + QuoteIdentifier(Program()->zObjektTabelle) + " WHERE `01_Name` = ? LIMIT 1";
    String rec = DB_TabelleLesen(55, 0, sql, TParamValues{name}, "|", Program()->StatusLog());
    if (rec.find("sql_error") != String::npos || rec.empty() || rec == "db_fehler") return;
    // Line breaks inside the record are swapped for single characters, CR for 143 and LF for 144,
    // so the record is one line when its fields are read.
    rec = Trim(StringReplace(rec, "\r", String(1, static_cast<char>(143)), rfReplaceAll));
    rec = Trim(StringReplace(rec, "\n", String(1, static_cast<char>(144)), rfReplaceAll));
    const String liste = patches::EintragListe(patches::DosePatchText(rec));
    for (int i = 1; i <= patches::kZeilen; ++i) {
      const String e = kit::FT(i, liste);
      if (!e.empty()) frm13_lbGeraet_2->Items->Add(e);
    }
  });
}

void TForm13::frm13_imgGeraInfo_2Click(TObject*) {
  RunGuarded("TForm13::frm13_imgGeraInfo_2Click()", [&] {
    const String name = Trim(frm13_edPanel_2->Text());
    if (kit::Debug()) ShowMessage("frm13_imgGeraInfo_2Click\r\rGerätename: " + name);
    if (name.empty()) {
      Application->MessageBox("Für Geräteinformationen ordnen Sie erst ein Gerät zu.", "Sicherheitshinweis",
                              MB_OK | MB_ICONINFORMATION);
      return;
    }
    frm13_panEingabe_2->Enabled = false;
    Datensatz(Listenzeile(name));
    frm13_panEingabe_2->Enabled = true;
  });
}

void TForm13::frm13_imgRecordsClick(TObject*) {
  RunGuarded("TForm13::frm13_imgRecordsClick()", [&] {
    const String name = Trim(frm13_lblInfo->Caption());
    if (kit::Debug()) ShowMessage("Gerätename: " + name);
    frm13_grdPatch->Enabled = false;
    Datensatz(Listenzeile(name));
    frm13_grdPatch->Enabled = true;
    // The drawing code shows a disabled grid in grey, so it has to be repainted once it is enabled
    // again.
    frm13_grdPatch->Repaint();
  });
}

// ---- Closing with the hand-back ------------------------------------------------------------

void TForm13::frm13_btnBeendenClick(TObject*) {
  // Closes the dialog and first hands the rows back if something was changed in edit mode. Input
  // still in an open panel is dropped, not stored.
  RunGuarded("TForm13::frm13_btnBeendenClick()", [&] {
    frm13_panEingabe_2->Visible = false;
    frm13_chkOpts->Visible = false;
    // Both markers are read before they are reset; the decision below needs the old values, and
    // the next opening must not inherit them.
    const int geaendert = frm13_btnBeenden->Tag, marke = frm13_lbl_iRow->Tag;
    frm13_btnBeenden->Tag = 0;
    frm13_lbl_iRow->Tag = 0;
    if (geaendert == 0 || marke <= 6) {
      Close();
      return;
    }
    std::vector<String> zeilen;
    for (int r = 1; r <= patches::kZeilen; ++r) zeilen.push_back(Satz(frm13_grdPatch, r));
    if (oPatchSorts && kit::Debug()) {
      TStringList t;
      // Row 1, the socket, is left out of the lists. The search for '|' starts at position 1 to
      // pass a leading bar, which cuts off the label; std::min caps a failed search at the length,
      // since substr would throw beyond it.
      for (int r = 2; r <= patches::kZeilen; ++r)
        t.Add(zeilen[r - 1].substr(std::min(zeilen[r - 1].find('|', 1), zeilen[r - 1].size())));
      try {
        t.SaveToFile(Program()->zTempPfad + "Patches_Unsortiert.txt");
        t.Sort();
        t.SaveToFile(Program()->zTempPfad + "Patches_Sortiert.txt");
      } catch (const std::exception&) {
        // The lists are a debug aid; a temporary folder that cannot be written is passed over.
      }
    }
    const String text = patches::Zurueckgeben(zeilen, oPatchSorts, zUeberzaehlig);
    // The text is read back without annotations, so the grid shows the rows as they are handed
    // over, in their final order.
    const std::vector<String> zurueck = patches::ZeilenLaden(text, nullptr);
    for (int r = 1; r <= patches::kZeilen; ++r) frm13_grdPatch->Cells[0][r] = zurueck[r - 1];
    if (kit::Debug())
      ShowMessage("Form13::frm13_btnBeendenClick()\r\rDose: " + DateiPipe(1, 1, text, "") +
                  "\r\rPatches: " + DateiPipe(1, 2, text, ""));
    Hauptfenster(true);
    // Must come before Close(). Without a host the changes end with the dialog.
    if (Patchhost()) Patchhost()->PatchEingabeUebernehmen(text);
    Close();
  });
}
