// The device history window: settings [GHistorie], the grid of the current record and its history
// versions with their change marks, the copy of a version into the main window's field grid, the
// record dialog, export and help.
#include "app/patches/historie/historie.h"

#include <algorithm>

#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/weitersuchen.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/typfarben.h"
#include "app/patches/patchintern.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

TForm9* velorin6::Form9 = nullptr;

// Does nothing as long as Form9 is null. The caller's number is put into Tag before ShowModal,
// which returns only when the window has been closed.
void HistorieOeffnen(int Aufrufer) {
  if (!Form9) return;
  Form9->Tag = Aufrufer;
  Form9->ShowModal();
}

namespace historie {

// Turns a history line into a grid column whose field 1 is the stamp from the line's head. "S >
// X°A°B°" becomes "S > X|A|B|", the head is "S > X", the stamp "S", and the result "|S|B|". A line
// without a separator gives an empty text, a head without " > " an empty stamp.
String Spalte(const String& zeile) {
  const String z = StringReplace(zeile, "°", "|", rfReplaceAll);
  const size_t p = z.find('|');
  if (p == String::npos) return "";
  const String kopf = Trim(z.substr(0, p));
  const size_t k = kopf.find(" > ");
  const String stempel = k == String::npos ? String() : Trim(kopf.substr(0, k));
  return DateiPipe(2, 1, z.substr(p), stempel);
}

// Lays a history version over the current record and sets field 1 to the device name, because
// Spalte has put the stamp there. An empty current record starts as "|".
String Kopie(const String& aktuell, const String& version, const String& name) {
  String rec = aktuell.empty() ? String("|") : aktuell;
  int n = 0;
  // Counts the separators: "|S|B|C|" has four, so the loop below copies fields 2 and 3. Fields
  // that a shorter version lacks keep their current value.
  for (size_t p = version.find('|'); p != String::npos; p = version.find('|', p + 1)) ++n;
  // Fields 1 to n - 1 are the version's (the last "|" closes field n - 1); the grid's 55 fields at
  // most, so that orders, accessories and SCHUTZ of the current record stay.
  for (int f = 2; f < n && f <= 55; ++f) rec = DateiPipe(2, f, rec, DateiPipe(1, f, version, ""));
  return DateiPipe(2, 1, rec, name);
}

}  // namespace historie

namespace {

// Used for the fixed cells and also as the background of the cells while the grid is disabled.
constexpr TColor kFest = farbe::kBlassgruen;

// The window's position and size.
const std::vector<einstellung::Zeile<patchdialog::Fensterlage>> kHistorieLage = {
    einstellung::I<patchdialog::Fensterlage>("GHistorie", "StartX", &patchdialog::Fensterlage::x, 5),
    einstellung::I<patchdialog::Fensterlage>("GHistorie", "StartY", &patchdialog::Fensterlage::y, 5),
    einstellung::I<patchdialog::Fensterlage>("GHistorie", "StartB", &patchdialog::Fensterlage::b, 700),
    einstellung::I<patchdialog::Fensterlage>("GHistorie", "StartH", &patchdialog::Fensterlage::h, 500),
};

// Row 0 of a column holds the whole record as pipe text, and the rows below are cut from it only
// when needed: row 7 shows field 8. Whoever changes a column must therefore write Cells[c][0].
String Wert(const TStringGrid* g, int c, int r) { return DateiPipe(1, r + 1, g->Cells[c][0], ""); }

}  // namespace

TForm9::TForm9(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form9";
  Caption = "Gerätehistorie";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(5, 5, 700, 500);
  // Wraps a member function as an event handler bound to this window.
  auto klick = [this](void (TForm9::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm9_lblGeraet = Label(this, this, "frm9_lblGeraet", "Aktuelles Gerät", 40, 14, 400);
  frm9_lblGeraet->Hint = "Aktuelle Gerätedaten";
  frm9_lblGeraet->ShowHint = true;
  frm9_lblGeraet->Font->Style = TFontStyles() << fsBold;
  frm9_lblGeraet->Font->Color = clNavy;
  frm9_lblGeraet->Cursor = crHandPoint;
  frm9_imgGeraetInfo = kit::NeuesSymbol(this, this, "frm9_imgGeraetInfo", 12, 12, 3, "Aktuelle Gerätedaten");
  frm9_imgExport = kit::NeuesSymbol(this, this, "frm9_imgExport", 560, 12, 109, "Exportieren");
  frm9_imgHTML = kit::NeuesSymbol(this, this, "frm9_imgHTML", 580, 12, 117, "HTML Dokument mit Links erstellen");
  frm9_imgHilfe = kit::NeuesSymbol(this, this, "frm9_imgHilfe", 600, 12, 58, "Aktuelle Hilfe");
  frm9_grdGeraet = Neu<TStringGrid>(this, this, "frm9_grdGeraet", 10, 40, 625, 300);
  TStringGrid* g = frm9_grdGeraet;
  // One row for each of the fields 1 to 55, the same limit that historie::Kopie keeps when
  // copying.
  g->RowCount = 55;
  g->ColCount = 2;
  g->FixedRows = 1;
  g->FixedCols = 0;
  g->DefaultColWidth = 600;
  g->ColWidths[0] = 100;
  g->ColWidths[1] = 200;
  g->DefaultRowHeight = 19;
  // The default drawing would put the whole pipe record into row 0 and leave the others blank, so
  // frm9_grdGeraetDrawCell paints every cell itself.
  g->DefaultDrawing = false;
  g->FixedColor = kFest;
  g->Options = TGridOptions() << goColSizing;
  frm13_btnOK = Knopf(this, this, "frm13_btnOK", "In Eingabefelder &übertragen", 10, 350, 180);
  frm9_btnBeenden = Knopf(this, this, "frm9_btnBeenden", "&Beenden", 200, 350, 100);
  // Lets the Escape key press this button and so close the window.
  frm9_btnBeenden->Cancel = true;
  frm9_tmrStart = Zeitgeber(this, "frm9_tmrStart", 250, klick(&TForm9::frm9_tmrStartTimer));

  OnShow = klick(&TForm9::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm9::FormResize);
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm9_grdGeraetDrawCell(s, c, r, rc, st);
  };
  g->OnDblClick = klick(&TForm9::frm13_btnOKClick);
  frm13_btnOK->OnClick = klick(&TForm9::frm13_btnOKClick);
  frm9_imgGeraetInfo->OnClick = klick(&TForm9::frm9_imgGeraetInfoClick);
  frm9_lblGeraet->OnClick = klick(&TForm9::frm9_imgGeraetInfoClick);
  frm9_imgExport->OnClick = klick(&TForm9::frm9_imgExportClick);
  frm9_imgHTML->OnClick = klick(&TForm9::frm9_imgHTMLClick);
  frm9_imgHilfe->OnClick = klick(&TForm9::frm9_imgHilfeClick);
  frm9_btnBeenden->OnClick = klick(&TForm9::frm9_btnBeendenClick);
}

// Restores the saved position with a size of at least 600 by 400. The grid is filled by the start
// timer and not here, so that the window can appear first. Hauptfenster(false) is undone in
// FormClose.
void TForm9::FormShow(TObject*) {
  RunGuarded("TForm9::FormShow()", [&] {
    const patchdialog::Fensterlage lage = patchdialog::LageLesen(TIniFile(Program()->zKundeIni), kHistorieLage);
    SetBounds(lage.x, lage.y, std::max(lage.b, 600), std::max(lage.h, 400));
    patchdialog::Hauptfenster(false);
    frm9_tmrStart->Enabled = true;
  });
}

void TForm9::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm9::FormClose()", [&] {
    frm9_tmrStart->Enabled = false;
    // The position is written only if the program is set to remember window coordinates. Giving
    // the main window back below does not depend on this.
    if (Program()->oKoordinaten) {
      TIniFile ini(Program()->zKundeIni);
      ini.BeginUpdate();
      patchdialog::LageSchreiben(ini, *this, kHistorieLage);
      ini.UpdateFile();
    }
  });
  patchdialog::Hauptfenster(true);
  Application->ProcessMessages();
  patchdialog::WerkzeugleisteZeichnen();
}

// Keeps the minimum size and lays out the controls from W and H. A client area of 700 by 450 gives
// W 710 and H 500: the grid becomes 635 by 340, the buttons move to 390 and the help icon to 610.
void TForm9::FormResize(TObject*) {
  int W = ClientWidth + 10, H = ClientHeight + 50;
  if (ClientWidth < 590) {
    Width = 600;
    // Set by hand because W was worked out from the width before the correction; the layout below
    // needs the corrected one.
    W = 600;
  }
  if (ClientHeight < 350) {
    Height = 400;
    H = 400;
  }
  frm9_grdGeraet->Width = W - 75;
  frm9_grdGeraet->Height = H - 160;
  const int unten = frm9_grdGeraet->Top + frm9_grdGeraet->Height + 10;
  frm13_btnOK->Top = unten;
  frm9_btnBeenden->Top = unten;
  frm9_imgHilfe->Left = W - 100;
  frm9_imgHTML->Left = W - 120;
  frm9_imgExport->Left = W - 140;
}

// Fills the grid once for each showing of the window. Column 0 holds the field names, column 1 the
// current record and the columns from 2 on the history versions.
void TForm9::frm9_tmrStartTimer(TObject*) {
  frm9_tmrStart->Enabled = false;
  RunGuarded("TForm9::frm9_tmrStartTimer()", [&] {
    Screen->Cursor = crHourGlass;
    TStringGrid* g = frm9_grdGeraet;
    g->Visible = false;
    g->Cells[0][0] = DateiPipe(2, 1, g->Cells[0][0], "");
    frm9_lblGeraet->Caption = patchdialog::Geraetename();
    // Drops the version columns of an earlier device before the new ones are counted.
    g->ColCount = 2;
    g->Cells[1][0] = DateiPipe(2, 1, patchdialog::Geraetesatz(), "Originaldaten:");
    g->ColWidths[1] = 200;
    TStrings* zeilen = Patchhost() ? Patchhost()->PatchHistorie() : nullptr;
    const int n = zeilen ? static_cast<int>(zeilen->Count) : 0;
    if (n > 0) {
      g->ColCount = n + 2;
      // All version columns are emptied first because the loop below ends at the first empty line.
      // With three lines of which the second is empty, column 2 is filled and columns 3 and 4 stay
      // blank.
      for (int c = 2; c < n + 2; ++c) g->Cells[c][0] = "";
      for (int i = 0; i < n; ++i) {
        const String zeile = zeilen->Strings[i];
        if (zeile.empty()) break;
        g->Cells[i + 2][0] = historie::Spalte(zeile);
        g->ColWidths[i + 2] = 200;
      }
    }
    g->Visible = true;
    Screen->Cursor = crDefault;
  });
}

// Paints one cell in layers: the colours by column and row, the pale look of a disabled grid over
// them, then text and lines, and last the change mark and the selection frame.
void TForm9::frm9_grdGeraetDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm9::frm9_grdGeraetDrawCell()", [&] {
    TStringGrid* g = frm9_grdGeraet;
    TCanvas* c = g->Canvas;
    String text = Wert(g, ACol, ARow);
    TColor hg = g->FixedColor, schrift = TColor(0x00505050);
    const bool kopf = ACol == 0 || ARow == 0;
    if (kopf) {
      text = kit::Debug() ? " " + IntToStr(ARow + 1) + " => " + text : " " + text;
      if (ARow == 0 && ACol == 1) hg = farbe::kSilbergrau;
      if (ARow == 0) schrift = clRed;
      // Rows 7 and 8 have the same colours in the name column as in the data columns, so each
      // reads as one band across the grid.
      if (ARow == 7 || ARow == 8) {
        hg = farbe::kHellblau;
        schrift = ARow == 7 ? clNavy : clBlue;
      }
    } else {
      text = Trim(text);
      hg = ACol == 1 ? farbe::kSilbergrau : clWhite;
      schrift = ACol == 1 ? clGray : clBlack;
      if (ARow == 7 || ARow == 8) {
        hg = farbe::kHellblau;
        schrift = ARow == 7 ? clNavy : clBlue;
      } else if (ARow == 19 && ACol == 1) {
        // A leading "!", "*" or "#" in field 20 of the current record chooses the colours and is
        // not shown. The tests run one after another on what is left, so "!*x" shows "x" in the
        // colours of "*".
        if (!text.empty() && text[0] == '!') {
          text.erase(0, 1);
          hg = TColor(0x008888FF);
          schrift = clMaroon;
        }
        if (!text.empty() && text[0] == '*') {
          text.erase(0, 1);
          hg = TColor(0x0099FF99);
          schrift = clBlack;
        }
        if (!text.empty() && text[0] == '#') {
          text.erase(0, 1);
          hg = TColor(0x0055FFFF);
          schrift = clBlack;
        }
      } else if (ARow == 20) {
        schrift = clPurple;
      } else if (ARow == 21) {
        schrift = clGray;
      }
    }
    // The grid is disabled while the record dialog is open. Only rows 1 and 13 then keep colours
    // of their own, found from their text.
    if (!g->Enabled) {
      hg = kFest;
      schrift = clGray;
      if (!kopf && (ARow == 1 || ARow == 13) && !text.empty()) {
        const String farben = FarbeErmitteln(ARow == 1 ? 1 : 11, 0, text);
        // If the colour text holds no number, the value chosen above stays.
        hg = static_cast<TColor>(StrToIntDef(kit::FT(1, farben), hg));
        schrift = static_cast<TColor>(StrToIntDef(kit::FT(2, farben), schrift));
      }
    }
    c->Brush->Color = hg;
    c->FillRect(Rect);
    // A clear brush keeps the text from painting over the background just filled; it is set back
    // to solid before the lines are drawn.
    c->Brush->Style = bsClear;
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Style = TFontStyles();
    c->Font->Color = schrift;
    TRect t(Rect.Left + 2, Rect.Top, Rect.Right, Rect.Bottom);
    DrawText(c, text, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    c->Brush->Style = bsSolid;
    kit::Linien(c, Rect, kopf ? clGreen : TColor(0x00C0C0C0), true, true);
    if (ACol >= 2 && ARow >= 1) {
      // Each version is compared with its left neighbour, the first one with the current record.
      // With "A", "B", "B" in columns 1 to 3 only column 2 is marked. Outer blanks do not count as
      // a change, and a field that has become empty gets no mark.
      const String hier = Trim(Wert(g, ACol, ARow)), links = Trim(Wert(g, ACol - 1, ARow));
      if (!hier.empty() && hier != links) {
        // The change mark: silver dots on red gaps along the border.
        c->Brush->Style = bsClear;
        c->Pen->Color = clRed;
        c->Rectangle(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom - 1);
        c->Pen->Color = clSilver;
        c->Pen->Style = psDot;
        c->Rectangle(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom - 1);
        // Pen and brush belong to the canvas that all cells share, so they are reset before the
        // next cell is painted.
        c->Pen->Style = psSolid;
        c->Brush->Style = bsSolid;
      }
      // Inside the block for the version cells, so names and current record never show a selection
      // frame.
      if (State.Contains(gdSelected))
        kit::Rahmen(c, TRect(Rect.Left + 1, Rect.Top + 1, Rect.Right - 2, Rect.Bottom - 2), clRed);
    }
  });
}

// Presents the selected version in the main window and closes this one. Nothing is stored here: as
// the message tells, the user still has to confirm with 'Eintragen'.
void TForm9::frm13_btnOKClick(TObject*) {
  RunGuarded("TForm9::frm13_btnOKClick()", [&] {
    TStringGrid* g = frm9_grdGeraet;
    const int c = g->Col;
    const String version = c >= 0 && c < g->ColCount ? String(g->Cells[c][0]) : String();
    // Columns 0 and 1 are the names and the current record, not versions; a column left blank for
    // an empty history line is turned down as well.
    if (c < 2 || Trim(version).empty()) {
      Application->MessageBox("Markieren Sie bitte erst ab der 2. Spalte einen\rgültigen Historieeintrag.",
                              "Information", MB_OK | MB_ICONINFORMATION);
      return;
    }
    const String name = frm9_lblGeraet->Caption();
    // Built on the current record, so that whatever the version does not cover is passed on
    // unchanged.
    const String rec = historie::Kopie(patchdialog::Geraetesatz(), version, name);
    if (Patchhost()) Patchhost()->PatchSatzVorlegen(rec, name);
    Application->MessageBox(
        "Mit dem grünen Button 'Eintragen' können Sie die Historiedaten\rfür das Gerät übernehmen.\r\r"
        "Beachten Sie bitte, daß Sie aktuellere Daten damit überschreiben!",
        "Information", MB_OK | MB_ICONWARNING);
    Close();
  });
}

void TForm9::frm9_imgGeraetInfoClick(TObject*) {
  RunGuarded("TForm9::frm9_imgGeraetInfoClick()", [&] {
    const String name = frm9_lblGeraet->Caption();
    if (kit::Debug()) ShowMessage("Gerätename: " + name);
    String zeile = SuchenControl(10, 1, name, "", patchdialog::Geraeteliste(), nullptr, false);
    // Form2 gets the row as text in a label; "-1" tells it that the device was not found in the
    // list.
    if (zeile.empty()) zeile = "-1";
    // Disabling the grid switches frm9_grdGeraetDrawCell to the pale colours while the dialog is
    // open. It is enabled again and repainted afterwards, also when Form2 does not exist.
    frm9_grdGeraet->Enabled = false;
    if (Form2) {
      Form2->frm2_lblRow->Tag = 1;
      Form2->frm2_lblRow->Caption = zeile;
      Form2->Tag = 9;
      Form2->ShowModal();
    }
    frm9_grdGeraet->Enabled = true;
    frm9_grdGeraet->Repaint();
  });
}

void TForm9::frm9_imgExportClick(TObject*) {
  RunGuarded("TForm9::frm9_imgExportClick()", [&] { Exportieren(1, 1, 0, "Gerätehistorie", "", frm9_grdGeraet); });
}
void TForm9::frm9_imgHTMLClick(TObject*) {
  RunGuarded("TForm9::frm9_imgHTMLClick()", [&] { Exportieren(1, 30, 0, "Gerätehistorie", "", frm9_grdGeraet); });
}
void TForm9::frm9_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Gerätehistorie", ""); }
void TForm9::frm9_btnBeendenClick(TObject*) { Close(); }
