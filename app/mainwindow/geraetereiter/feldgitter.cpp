// The field grid: one row per field of the shown device, drawn by field content, with the function
// symbols of the titles, its mouse actions (input panel, clear, title functions) and its options.
#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/geraetereiter/geraetesperre.h"
#include "app/objects/datensaetze.h"
#include "app/objects/typfarben.h"
#include "common/maillink.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

constexpr TColor kRahmen = farbe::kMattgruen;

// Rows with a function of their own: symbol, hint and the title click's command.
struct Zeile {
  // Zero-based grid row. The matching field of the pipe record is one higher, so row 8 shows field
  // 9.
  int zeile;
  int symbol;
  const char* hinweis;  // "*" stands for zObjektMehrzahl
  const char* befehl;   // the menu item or image clicked for a title click ("" own rule)
};
// A row not listed here gets no symbol, separator line or hint. Rows 6, 11 and 19 are listed with
// an empty command, so a title click on them falls through to their own branches in
// frm1_grdGeraetMouseDown.
const Zeile kZeilen[] = {
    {0, 3, "*daten Übersicht", "frm1_img1_GeraetInfo"},
    {1, 31, "*typen konfigurieren", "frm1_MenuKonfig_GeraeteFarbe"},
    {2, 0, "Inventarnummernliste", "frm1_MenuListeG_Inventar"},
    {3, 0, "Standortliste", "frm1_MenuListeG_Standorte"},
    {6, 30, "Grafik (Plan/Office) anzeigen", ""},
    {7, 11, "Dose-/Patchesangaben anzeigen", "frm1_MenuGeraet_Patches"},
    {8, 79, "Dose-/Patchesangaben anzeigen", "frm1_MenuGeraet_Patches"},
    {9, 7, "Aufbau MAC-Adresse konfigurieren", "frm1_MenuKonfig_OptAllgemein"},
    {11, 35, "Netzwerkfunktionen für IP Adressen", ""},
    {13, 34, "Auswahl Statustexte konfigurieren", "frm1_MenuKonfig_StatusFarbe"},
    {19, 19, "Hinweis für Bemerkungsfeld", ""},
    {20, 2, "Benutzerverwaltung", "frm1_MenuKonfig_Benutzer"},
    {21, 20, "Änderungslogbuch", "frm1_MenuListe_Berichte"},
};

// Returns nullptr for a row without an entry, including the -1 that MouseToCell gives outside the
// cells, so callers test the pointer first.
const Zeile* ZeileSuchen(int r) {
  for (const Zeile& z : kZeilen)
    if (z.zeile == r) return &z;
  return nullptr;
}

String Hinweis(const Zeile& z, const String& mehrzahl) {
  const String h = z.hinweis;
  // With "Geräte" as mehrzahl, "*daten Übersicht" becomes "Gerätedaten Übersicht". A hint without
  // the star is returned unchanged.
  return h.size() && h[0] == '*' ? mehrzahl + h.substr(1) : h;
}

// The order is that of the list items 1 to 5 in frm1_chkG_GeraetOpts. The click handler also names
// items 4 (oFeldwechsel) and 5 (oAutoAendG) by number, so a change of order here must be made
// there too.
bool TForm1::*const kFeldOptionen[] = {&TForm1::oNoSelTyp, &TForm1::oNoSelStat, &TForm1::oNoSelSymb,
                                       &TForm1::oFeldwechsel, &TForm1::oAutoAendG};

// A plan field's site plan file exists (bare names in the graphics folder).
bool PlanVorhanden(const String& zGrafikPfad, const String& text) {
  String datei = text;
  // Everything from "Office:" on is cut first, then everything from a bracket behind two blanks.
  // "halle.jpg  (EG)" gives "halle.jpg", while "halle (2).jpg" with its single blank stays whole.
  // A text that starts with "Office:" ends up empty and counts as no plan.
  if (const size_t p = datei.find("Office:"); p != String::npos) datei.erase(p);
  if (const size_t p = datei.find("  ("); p != String::npos) datei.erase(p);
  datei = Trim(datei);
  if (datei.empty()) return false;
  if (datei.find('\\') == String::npos && datei.find('/') == String::npos) datei = zGrafikPfad + datei;
  // The foreign path test stands first, so such a path never reaches the disk. This matters
  // because the function runs on every paint of row 6.
  return !IsForeignPath(datei) && FileExists(datei);
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("geraetereiter/feldgitter.cpp",
                          {
                              Named<TMenuItem>("Form1", "frm1_MenuNetze_Funktionen"),
                              Named<TComponent>("Form1", "frm1_MenuKonfig_Felder"),
                          },
                          [](ByNameTable& t) {
                            // The commands are taken from kZeilen itself, so a new row with a
                            // command is registered without a second entry here.
                            for (const Zeile& z : kZeilen)
                              if (*z.befehl) t.Add<TComponent>("Form1", z.befehl);
                          });

}  // namespace

// The cells of the rows hold no text of their own. Row 0 of column 0 holds all titles as one pipe
// text and row 0 of column 1 the whole device record, and row R picks field R + 1 from them.
// Whoever changes the record must therefore repaint the grid, as the mouse handler does.
void GeraeteReiter::frm1_grdGeraetDrawCell(TObject* Sender, int C, int R, TRect& Rect, TGridDrawState) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_grdGeraetDrawCell()", [&] {
    auto* g = static_cast<TStringGrid*>(Sender);
    TCanvas* cv = g->Canvas;
    TColor hinter = clWhite, schrift = clBlack;
    String text;
    int links = Rect.Left;
    // The top cell of the value column is not a value in this sense: it takes the title branch and
    // shows field 1 of the record in red.
    const bool wert = C != 0 && R != 0;
    if (wert) {
      text = DateiPipe(1, R + 1, g->Cells[1][0], "!!");
      links = g->ColWidths[0] + 1;
      switch (R) {
        case 1:
        case 13:
          if (!text.empty()) {
            // The colours come back as a pipe text with the background first and the font colour
            // second. A part that is no number becomes 0, and an empty value skips the lookup and
            // stays black on white.
            const String fa = FarbeErmitteln(R == 1 ? 1 : 11, 0, text);
            hinter = static_cast<TColor>(StrToIntDef(DateiPipe(1, 1, fa, "!!"), 0));
            schrift = static_cast<TColor>(StrToIntDef(DateiPipe(1, 2, fa, "!!"), 0));
          }
          break;
        case 6:
          if (PlanVorhanden(f.zGrafikPfad, text)) hinter = farbe::kMintgruen;
          break;
        case 7:
          hinter = farbe::kHellblau;
          schrift = clNavy;
          break;
        case 8:
          hinter = farbe::kHellblau;
          schrift = clBlue;
          if (text.find("[Geräteport]") != String::npos) {
            hinter = farbe::kBlassgruen;
            schrift = clGreen;
          }
          break;
        case 19:
          // The three marks are tested one after the other, not as alternatives, and the last
          // match sets the colours. "!*Text" loses both marks and ends up green, while "*!Text"
          // keeps its "!" and shows "!Text" on green.
          if (!text.empty() && text[0] == '!') {
            text.erase(0, 1);
            hinter = farbe::kLachsrot;
            schrift = clMaroon;
          }
          if (!text.empty() && text[0] == '*') {
            text.erase(0, 1);
            hinter = farbe::kHellgruen;
            schrift = clBlack;
          }
          if (!text.empty() && text[0] == '#') {
            text.erase(0, 1);
            hinter = farbe::kZitronengelb;
            schrift = clBlack;
          }
          break;
        case 20: schrift = clPurple; break;
        case 21: schrift = clGray; break;
        default: break;
      }
    } else {
      text = " " + DateiPipe(1, R + 1, Trim(String(g->Cells[C][0])), "");
      // In debug mode the title is preceded by its field number, so row 8 starts with "9 =>".
      if (f.oDebug && C == 0) text = " " + IntToStr(R + 1) + " =>" + text;
      hinter = g->FixedColor;
      schrift = farbe::kAnthrazit;
      if (R == 0) schrift = clRed;
      if (R == 7) {
        schrift = clNavy;
        hinter = farbe::kHellblau;
      }
      if (R == 8) {
        schrift = clBlue;
        hinter = farbe::kHellblau;
      }
      if (C == 0) {
        // The lock state is read from the Tag of the lock panel: state 1 greys the titles, state 2
        // does so unless the lock image's hint passes EigenerText. This comes after the row
        // colours and so also covers the blue of rows 7 and 8.
        const int zustand = static_cast<int>(frm1_pan1_Schloss->Tag);
        if (zustand == 1 || (zustand == 2 && !EigenerText(f, frm1_img1_Schloss->Hint))) hinter = farbe::kSilbergrau;
      }
    }
    // A disabled grid overrides all colours chosen so far, so this test has to stay behind them.
    if (!g->Enabled) {
      hinter = farbe::kBlassgruen;
      schrift = clGray;
    }
    cv->Brush->Color = hinter;
    cv->FillRect(Rect);
    cv->Font->Color = schrift;
    // The cell is already filled, so the text is drawn with a clear brush over it. The brush goes
    // back to solid afterwards because the canvas is shared with the cells drawn next.
    cv->Brush->Style = bsClear;
    // The height of "Äg" covers umlaut dots and descenders, so every row centres alike whatever
    // its text. With a cell from 20 to 39 and a height of 15 the text starts at (20 + 39 - 15) / 2
    // = 22.
    cv->TextRect(Rect, links + 2, (Rect.Top + Rect.Bottom - cv->TextHeight("Äg")) / 2, text);
    cv->Brush->Style = bsSolid;
    if (!wert) {
      cv->Pen->Color = kRahmen;
      cv->MoveTo(Rect.Left, Rect.Bottom - 1);
      cv->LineTo(Rect.Right - 1, Rect.Bottom - 1);
      cv->MoveTo(Rect.Right - 1, Rect.Top);
      cv->LineTo(Rect.Right - 1, Rect.Bottom - 1);
    }
    const Zeile* z = C == 0 ? ZeileSuchen(R) : nullptr;
    if (z && !f.oFixedCol) {
      const int b = g->ColWidths[0];
      // With symbols the separator stands 22 pixels left of the column's edge, which leaves room
      // for a symbol of up to 16 pixels starting 19 pixels before the edge. In a column 120 wide
      // the line is at 98 and the symbol starts at 101.
      const int x = b - (f.oNoSelSymb ? 22 : 10);
      cv->Pen->Color = kRahmen;
      cv->MoveTo(x, Rect.Top);
      cv->LineTo(x, Rect.Bottom);
      if (f.oNoSelSymb && f.frm1_imgSymbole)
        f.frm1_imgSymbole->DrawHeight(cv, Rect.Right - 19, Rect.Top + 1, z->symbol, std::min(16, g->RowHeights[0] - 2));
    }
  });
}

// Serves real clicks and calls that preset a row. It first refreshes the shown record, then a left
// click on a title runs that row's function, a left click on a value opens the input panel, and a
// right click on certain values clears them.
void GeraeteReiter::frm1_grdGeraetMouseDown(TObject*, TMouseButton B, TShiftState, int X, int Y) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_grdGeraetMouseDown()", [&] {
    TStringGrid* g = frm1_grdGeraet;
    int spalte = -1, zeile = -1;
    // A Tag other than 0 names the row to edit, one higher than the grid row: 9 means row 8 of the
    // value column, and the mouse position is ignored. It is reset at once so that the next click
    // counts as a real one.
    const int vorgabe = static_cast<int>(frm1_img2_PlanEdit->Tag);
    frm1_img2_PlanEdit->Tag = 0;
    if (vorgabe != 0) {
      spalte = 1;
      zeile = vorgabe - 1;
    } else {
      g->MouseToCell(X, Y, spalte, zeile);
    }
    if (f.oDebug)
      Info("X/Y: " + IntToStr(X) + "/" + IntToStr(Y) + "\r\rACol/ARow: " + IntToStr(spalte) + "/" + IntToStr(zeile) +
           "\r\rTMouseBotton: " + IntToStr(static_cast<int>(B)));
    const String name = GezeigtName(f);
    // The record is read again before anything is done with it. In edit mode this is left out,
    // since it would overwrite the changes not yet saved.
    if (f.Connected() && !Bearbeitungsmodus() && !name.empty()) {
      const String neu = geraetesperre::Lesen(f, name);
      // The grid takes the new record only if the read did not fail and field 61 is filled.
      // Otherwise the old record stays on display.
      if (neu != "sql_error" && !DateiPipe(1, 61, neu, "!!").empty()) {
        g->Cells[1][0] = neu;
        g->Repaint();
        SchlossFunktionen(1, true, neu);
      }
    }
    Application->ProcessMessages();
    // This stands after the refresh, so a click beside the cells still updates the record but
    // starts nothing.
    if (zeile < 0 || spalte < 0) return;
    if (B == mbLeft) {
      if (name == geraete::kSystemeintrag) {
        Info("Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.");
        return;
      }
      // Both refusals come before the split into title and value column, so they also block the
      // title functions.
      if (Beobachter(f)) {
        Info(kBeobachterText);
        return;
      }
      if (spalte == 0) {
        const Zeile* z = ZeileSuchen(zeile);
        if (z && *z->befehl) {
          Klicken(&f, z->befehl);
        } else if (zeile == 6) {
          ReiterZeigen(f, 1);
        } else if (zeile == 11) {
          // The menu item's handler is called directly, with Tag 1 set beforehand. Nothing happens
          // if the item is not found or has no handler.
          if (auto* m = Element<TMenuItem>(&f, "frm1_MenuNetze_Funktionen")) {
            m->Tag = 1;
            if (m->OnClick) m->OnClick(m);
          }
        } else if (zeile == 19) {
          Info(
              "Setzen Sie ein Ausrufezeichen (!) vor den Text,\rum den Bemerkungstext rot einzufärben.\r\r"
              "Setzen Sie ein Stern-Zeichen (*) vor den Text,\rum den Bemerkungstext grün einzufärben.\r\r"
              "Setzen Sie ein Stern-Zeichen (#) vor den Text,\rum den Bemerkungstext gelb einzufärben.");
        } else {
          // A value that is a web or mail address opens; anything else opens the field settings.
          const String wert = AnsiLowerCase(DateiPipe(1, zeile + 1, Gezeigt(f), "!!"));
          const bool web = wert.find("http") != String::npos || wert.find("www.") != String::npos ||
                           wert.find(".html") != String::npos || wert.find(".php") != String::npos;
          if (web) {
            const bool schema = wert.rfind("http://", 0) == 0 || wert.rfind("https://", 0) == 0;
            if (schema || wert.find("://") == String::npos)
              GetLauncher().OpenDocument(schema ? wert : "https://" + wert);
          } else if (wert.find('@') != String::npos && wert.find('.') != String::npos) {
            // iVersion counts from 0 and the pipe fields from 1, hence the + 1.
            const String version = DateiPipe(1, f.iVersion + 1, f.zVersionen, "!!");
            GetLauncher().OpenDocument(
                maillink::Anfrage(wert, f.zProgTitel + " (" + version + ")", {}, maillink::kCRLF));
          } else {
            Klicken(&f, "frm1_MenuKonfig_Felder");
          }
        }
        return;
      }
      if (zeile == 0) {
        Info(
            "Dieses Feld kann nicht direkt editiert werden.\r\rNutzen Sie für Funktionen wie Umbenennen usw. das "
            "Menü " +
            f.zObjektMehrzahl + ".");
        return;
      }
      if (zeile == 21) {
        Info("Dieses Feld kann nicht direkt editiert werden.");
        return;
      }
      // Rows 7 and 8 share one input, which opens at row 8.
      if (zeile == 7) zeile = 8;
      const TRect zelle = g->CellRect(1, zeile);
      // CellRect is relative to the grid, so the grid's own position is added to place the panel
      // over the cell.
      frm1_panEingabe->Top = g->Top + zelle.Top - 3;
      frm1_panEingabe->Left = g->Left + zelle.Left + 2;
      frm1_lblEingabe->Caption = Gezeigt(f);
      // The row travels in this Tag and the record in the label's caption. Both must be set before
      // the timer below is enabled.
      frm1_cbBereiche->Tag = zeile;
      // A real click resets this Tag. A preset row leaves it as it was.
      if (vorgabe == 0) frm1_btn9_Eingabe->Tag = 0;
      Application->ProcessMessages();
      frm1_tmrGeraet->Tag = 0;
      frm1_tmrGeraet->Enabled = true;
      return;
    }
    // Unlike the left click, row 7 is not turned into row 8 here: each of the two fields is
    // cleared on its own.
    if (B == mbRight && spalte == 1 &&
        (zeile == 1 || zeile == 3 || zeile == 6 || zeile == 7 || zeile == 8 || zeile == 13)) {
      if (name == geraete::kSystemeintrag || Beobachter(f)) return;
      // The clear takes the lock like every other way into the edit mode.
      frm1_btnMarkieren->Tag = 1;
      frm1_btnMarkierenClick(frm1_btnMarkieren);
      // If the edit mode was not reached, the clear is dropped and the record stays untouched.
      if (!Bearbeitungsmodus()) return;
      // Mode 2 of DateiPipe returns the record with the given field replaced, here by an empty
      // text. Row 3 thus empties field 4 and leaves the others in place.
      g->Cells[1][0] = DateiPipe(2, zeile + 1, Gezeigt(f), "");
      frm1_lblGeraet->Caption = GezeigtName(f);
      g->Repaint();
      if (f.oAutoAendG) frm1_MenuGeraet_EintragenClick(nullptr);
    }
  });
}

void GeraeteReiter::frm1_grdGeraetMouseMove(TObject*, TShiftState, int X, int Y) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_grdGeraetMouseMove()", [&] {
    TStringGrid* g = frm1_grdGeraet;
    int spalte = -1, zeile = -1;
    g->MouseToCell(X, Y, spalte, zeile);
    const int b = g->ColWidths[0];
    String neu;
    // The hint belongs to the strip of the symbol, from 20 pixels before the title column's edge
    // to 1 behind it. Elsewhere it stays empty, which also removes an old one.
    if (const Zeile* z = ZeileSuchen(zeile); z && X >= b - 20 && X <= b + 1) neu = Hinweis(*z, f.zObjektMehrzahl);
    const String alt = g->Hint;
    if (f.oDebug)
      f.Caption = "X/Y: " + IntToStr(X) + "/" + IntToStr(Y) + "  ACol/ARow: " + IntToStr(spalte) + "/" +
                  IntToStr(zeile) + "  Breite Spalte 1 in iB: " + IntToStr(b) + "  zOld/zHint: " + alt + "/" + neu;
    // Without this test every mouse movement inside the same symbol would activate the hint again.
    if (neu == alt) return;
    g->Hint = neu;
    // The hint window takes the new text at once; the pointer stays where it is.
    if (!neu.empty()) Application->ActivateHint(Mouse->CursorPos);
  });
}

void GeraeteReiter::frm1_chkG_GeraetOptsClickCheck(TObject*) {
  TForm1& f = Self();
  TCheckListBox* c = frm1_chkG_GeraetOpts;
  // Tag 99 means that the list is to be filled from the options. With other values the check marks
  // are stored into the options. Item 0 is the header, so option i belongs to item i + 1.
  if (c->Tag == 99) {
    c->Header[0] = true;
    for (int i = 0; i < 5; ++i) c->Checked[i + 1] = f.*kFeldOptionen[i];
    // While loading, the conflict is settled without a message: automatic entry wins and the field
    // change goes off. After a user's click the branch below does the same and says so.
    if (f.oAutoAendG) {
      c->Checked[4] = false;
      f.oFeldwechsel = false;
    }
  } else {
    for (int i = 0; i < 5; ++i) f.*kFeldOptionen[i] = c->Checked[i + 1];
    if (c->Checked[4] && c->Checked[5]) {
      Application->MessageBox(
          "Die Optionen 'Automatischer Feldwechsel' und 'Autom.'\r"
          "Eintragen von Änderungen' können nicht beide aktiv sein.\r\r"
          "Die Option 'Automatischer Feldwechsel' wird daher deaktiviert.",
          "Information", MB_OK | MB_ICONINFORMATION);
      c->Checked[4] = false;
      f.oFeldwechsel = false;
    }
  }
  c->Tag = 0;
  // Rows are 19 pixels high with symbols and 18 without, so DrawCell's limit of row height - 2
  // still allows the full 16 pixels.
  frm1_grdGeraet->DefaultRowHeight = 18 + (f.oNoSelSymb ? 1 : 0);
  Application->ProcessMessages();
  frm1_grdGeraet->Repaint();
}
