// The orders and accessories pages: cell drawing, sorting by a title click, editing a row in the
// record dialog, LINK entries (placing, following, the list of every linked device), the clipboard
// text, the text file and the two option lists.
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/detailsdaten.h"
#include "app/mainwindow/geraetereiter/detailsintern.h"
#include "app/objects/datensaetze.h"
#include "app/objects/typfarben.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/unterlisten.cpp", {
    Named<TComponent>("Form1", "frm1_MenuKonfig_Felder"),
    Named<TComponent>("Form1", "frm1_img4_Funktionen"),
    Named<TComponent>("Form1", "frm1_img7_Funktionen"),
    Named<TCustomForm>("Form6"),
    Named<TEdit>("Form6", "frm6_edSuchen"),
    Named<TControl>("Form6", "frm6_chkModusL"),
});
// clang-format on

TColor Farbwert(const String& pipe, int feld) {
  // A missing or non-numeric field gives 0, which as a TColor is black.
  return static_cast<TColor>(StrToIntDef(DateiPipe(1, feld, pipe, "!!"), 0));
}

}  // namespace

// Paints one cell of either list. The whole record of a row lies in column 0, and the column
// layout says which of its fields a column shows, so a changed column order needs no change to the
// records. Colours are settled first, then background, lines, text, symbols and the frame of the
// current cell are painted over each other in that order.
void GeraeteDetails::UnterlisteZeichnen(TStringGrid* g, bool zubehoer, int ACol, int ARow, TRect R, TGridDrawState) {
  TForm1& f = Ich();
  if (R.Right <= R.Left || R.Bottom <= R.Top || ACol < 0 || ARow < 0) return;
  TCanvas* cv = g->Canvas;
  // From here on the field number decides colours and special cases, so they move along with a
  // column when the layout changes.
  const int feld = geraete::SpaltenFeld(zubehoer ? f.zTabIndGZub : f.zTabIndGAuf, ACol);
  const String satz = g->Cells[0][ARow];
  String text = DateiPipe(1, feld, satz, "!!");
  TColor hinter = clWhite, schrift = clBlack;
  bool link = false, typfarbe = false;
  if (ARow == 0) {
    hinter = farbe::kBlassgruen;
  } else {
    // Counted from the title row 0, so rows 2, 4 and 6 turn grey and rows 1, 3 and 5 stay white.
    if ((zubehoer ? f.oZStil.ZeileOdd : f.oAStil.ZeileOdd) && ARow % 2 == 0) hinter = farbe::kHellgrau;
    if (!zubehoer) {
      if (feld == 2 || feld == 9)
        schrift = clRed;
      else if (feld == 3)
        schrift = clMaroon;
      else if (feld == 4)
        schrift = clBlue;
      else if (feld == 12)
        schrift = clGreen;
    } else if (feld == 1) {
      schrift = clGreen;
      // Comes after the row shading and overrides it: the system entry is red on grey in odd rows
      // too.
      if (text == geraete::kSystemeintrag) {
        schrift = clRed;
        hinter = farbe::kHellgrau;
      }
      // Only the shown text is replaced. The LINK test below reads the record itself and still
      // works in debug mode.
      if (f.oDebug) text = "  ===> " + satz;
      // Field 20 holding LINK is what makes a row a reference to a device. LinkFolgen and the list
      // of linked devices test the same field.
      if (DateiPipe(1, 20, satz, "!!") == "LINK") {
        link = true;
        hinter = farbe::kBlassgruen;
      }
    } else if (feld == 2 && f.oZFarbeTypen && text != "<Option deaktiviert>") {
      // The leading blanks keep room for the colour square, which covers the pixels from R.Left +
      // 4 to R.Left + 16.
      text = "      " + text;
      typfarbe = true;
    } else if (feld == 4 || feld == 5) {
      schrift = clMaroon;
    }
    // Placeholder texts win over the field colours set above, therefore they are tested last. The
    // trimmed copy also matches texts that were indented for the colour square.
    const String t = Trim(text);
    if (t == "<kein DB Connect>" || t == "<Option deaktiviert>") schrift = clSilver;
    if (t == "<SQL_Error>") schrift = clRed;
  }
  // Stands after the row rules so that a disabled grid is grey throughout, title and placeholders
  // included.
  if (!g->Enabled) schrift = clGray;
  const TRect tr(R.Left + 1, R.Top - 1, R.Right - 2, R.Bottom);
  cv->Brush->Color = hinter;
  cv->FillRect(R);
  // The title row gets both kinds of lines whatever the options say; the data rows follow RahmenZ
  // and RahmenS.
  kit::Linien(cv, R, clSkyBlue, (zubehoer ? f.oZStil.RahmenZ : f.oAStil.RahmenZ) || ARow == 0,
              (zubehoer ? f.oZStil.RahmenS : f.oAStil.RahmenS) || ARow == 0);
  ZellenText(cv, R, text, schrift, link ? TFontStyles() << fsUnderline : TFontStyles());
  // Taken from the title row, so symbols have the same height in each row: a title row of 19
  // pixels gives 16.
  const int hoehe = g->RowHeights[0] - 3;
  // Two pixels are already off tr.Right, so the symbol starts 17 pixels left of the cell edge;
  // with R.Right at 200 that is x = 183.
  if (link && f.frm1_imgSymbole) f.frm1_imgSymbole->DrawHeight(cv, tr.Right - 15, R.Top + 1, 115, hoehe);
  // An empty type has become six blanks by now, so the text has to be trimmed to tell that there
  // is no square to draw.
  if (typfarbe && !Trim(text).empty()) {
    const TColor typ = Farbwert(FarbeErmitteln(1, 0, Trim(DateiPipe(1, 2, satz, ""))), 1);
    const TRect sw(R.Left + 4, R.Top + 2, R.Left + 16, R.Bottom - 2);
    cv->Brush->Color = typ;
    cv->FillRect(sw);
    // A square in white or in the row's own background could not be seen, so it gets a grey frame.
    if (typ == clWhite || typ == hinter) {
      cv->Brush->Color = clGray;
      cv->FrameRect(sw);
    }
  }
  // Painted after the background, which would otherwise cover the frame. The title row is left
  // out.
  if (ARow > 0 && ACol == g->Col && ARow == g->Row) {
    ZellenRahmen(cv, R);
  }
  // The same pair of fields that a title click changes in UnterlisteMausHoch; the mark therefore
  // follows the sort after the repaint there.
  const int sortfeld = zubehoer ? f.Geraete->iSortZubehoer : f.Geraete->iSortAuftrag;
  const bool ab = zubehoer ? f.Geraete->oSortZubehoer : f.Geraete->oSortAuftrag;
  if (ARow == 0 && feld == sortfeld && f.frm1_imgSymbole)
    kit::Sortmarke(cv, R, ab, {.SortSymbole = f.frm1_imgSymbole, .SymbolOben = 1}, hoehe);
}

void GeraeteDetails::frm1_grd4_AuftragDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm1::frm1_grd4_AuftragDrawCell()",
             [&] { UnterlisteZeichnen(static_cast<TStringGrid*>(Sender), false, ACol, ARow, Rect, State); });
}

void GeraeteDetails::frm1_grd7_ZubehoerDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect,
                                                TGridDrawState State) {
  RunGuarded("TForm1::frm1_grd7_ZubehoerDrawCell()",
             [&] { UnterlisteZeichnen(static_cast<TStringGrid*>(Sender), true, ACol, ARow, Rect, State); });
}

// Sorts out a mouse release by precedence: a swallowed click, a double click on a data row, the
// right button, and last a left click on a title, which sorts. Each case returns, so one release
// triggers one action.
void GeraeteDetails::UnterlisteMausHoch(TStringGrid* g, bool zubehoer, TMouseButton Button, TShiftState Shift, int X,
                                        int Y) {
  TForm1& f = Ich();
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
  if (f.oDebug) f.Caption = ZeitStempel(1, "") + " Führe Mausklick aus...";
  // Preset to -1 so that a point outside the cells can be told from row or column 0.
  int spalte = -1, zeile = -1;
  g->MouseToCell(X, Y, spalte, zeile);
  // Tag 1 on the grid swallows exactly one release. It is cleared here, so the next click counts
  // again.
  if (g->Tag == 1) {
    g->Tag = 0;
    return;
  }
  // Needs a data row; a double click on the title goes on to the cases below.
  if (Shift.Contains(ssDouble) && zeile >= 1) {
    ZeileBearbeiten(g, zubehoer ? 11 : 10);
    return;
  }
  if (Button == mbRight) {
    // A right click below the last row gives no title row either and so opens the functions, not
    // the field settings.
    if (zeile == 0)
      Klicken(&f, "frm1_MenuKonfig_Felder");
    else
      Klicken(&f, zubehoer ? "frm1_img7_Funktionen" : "frm1_img4_Funktionen");
    return;
  }
  if (Button != mbLeft || zeile != 0 || spalte < 0) return;
  // When TitelRand answers true the click does not count as a sort click; sort field and direction
  // stay as they are.
  if (TitelRand(g, spalte, X)) {
    g->Repaint();
    return;
  }
  const int feld = geraete::SpaltenFeld(zubehoer ? f.zTabIndGZub : f.zTabIndGAuf, spalte);
  // References, so the assignments below write straight into the device tab's state for the list
  // that was clicked.
  int& sort = zubehoer ? f.Geraete->iSortZubehoer : f.Geraete->iSortAuftrag;
  bool& ab = zubehoer ? f.Geraete->oSortZubehoer : f.Geraete->oSortAuftrag;
  // The same title again flips the direction, another one starts with true. With field 3 and true,
  // a click on field 3 gives false, then field 5 gives 5 and true, then field 3 gives true again.
  if (feld == sort) {
    ab = !ab;
  } else {
    sort = feld;
    ab = true;
  }
  if (f.oDebug)
    ShowMessage("Sortiere Spalte iSpalte: " + IntToStr(spalte) + "\r\rZugehörige iID: " + IntToStr(feld) +
                "\r\rzGrdSort: ");
  // Sorts by field number, not by grid column, and hands over the direction as text.
  GridFunktionen(20, feld, ab ? "True" : "False", g);
  // After sorting, the old row number may stand for another record, so the selection and the view
  // go back to the first data row.
  g->Row = 1;
  g->TopRow = 1;
  g->Repaint();
}

void GeraeteDetails::frm1_grd4_AuftragMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  RunGuarded("TForm1::frm1_grd4_AuftragMouseUp()",
             [&] { UnterlisteMausHoch(static_cast<TStringGrid*>(Sender), false, Button, Shift, X, Y); });
}

void GeraeteDetails::frm1_grd7_ZubehoerMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  RunGuarded("TForm1::frm1_grd7_ZubehoerMouseUp()",
             [&] { UnterlisteMausHoch(static_cast<TStringGrid*>(Sender), true, Button, Shift, X, Y); });
}

// Edits the grid's current row in the record dialog (typ 10 orders, 11 accessories).
void GeraeteDetails::ZeileBearbeiten(TStringGrid* g, int typ) {
  TForm1& f = Ich();
  // The system entry is refused before the dialog opens, and the user is taken to page 0, the
  // list, to mark another device.
  if (GezeigtName(f) == geraete::kSystemeintrag) {
    ShowMessage(
        "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.\r\r"
        "Markieren Sie erst im Reiter 'Liste' ein anderes Gerät/Artikel.");
    ReiterZeigen(f, 0);
    return;
  }
  Datensatzdialog(f, typ, g->Row, {g});
  // With the field panel open and the automatic option on, the change is followed up later by the
  // start timer. The tag names the action and has to be set before the timer is enabled.
  if (f.frm1_panFelder->Visible && f.oAutoAendG) {
    f.frm1_tmrPrgStart->Tag = 50;
    f.frm1_tmrPrgStart->Enabled = true;
  }
}

void GeraeteDetails::frm1_img4_EditClick(TObject*) {
  RunGuarded("TForm1::frm1_img4_EditClick()", [&] { ZeileBearbeiten(Ich().Geraete->frm1_grd4_Auftrag, 10); });
}

void GeraeteDetails::frm1_img7_EditClick(TObject*) {
  RunGuarded("TForm1::frm1_img7_EditClick()", [&] { ZeileBearbeiten(Ich().Geraete->frm1_grd7_Zubehoer, 11); });
}

// Lets the user pick a device in Form6 and writes it as a LINK into the current accessory row. The
// dialog hands its choice back through the caption of frm1_lbl7_GeraetZ.
void GeraeteDetails::frm1_img7_GeraetLinkClick(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_img7_GeraetLinkClick()", [&] {
    ReiterZeigen(f, 7);
    TStringGrid* g = f.Geraete->frm1_grd7_Zubehoer;
    if (g->Row < 1) {
      ShowMessage("Markieren Sie erst die gewünschte Zeile für die Platzierung der " + f.zObjektMehrzahl +
                  "zuordnung.");
      return;
    }
    // Asks only when the row already holds something, because the link replaces the whole record.
    if (!Trim(String(g->Cells[0][g->Row])).empty() &&
        !kit::Frage("In der aktuellen Zeile sind bereits Daten eingetragen.\r\r"
                    "Wollen Sie diese durch eine Zuordnung überschreiben?",
                    "Sicherheitsabfrage", MB_ICONQUESTION, false))
      return;
    // Emptied before the dialog opens, so a dialog closed without a choice leaves it empty and the
    // row is not touched; an older choice cannot slip through.
    frm1_lbl7_GeraetZ->Caption = "";
    TCustomForm* dlg = Formular("Form6");
    if (!dlg) return;
    if (auto* e = Element<TEdit>(dlg, "frm6_edSuchen")) e->Text = "";
    if (auto* m = Element<TControl>(dlg, "frm6_chkModusL")) m->Tag = 0;
    // The tags tell Form6 what it is opened for, so they must be set before ShowModal, which
    // returns only once the dialog is closed.
    dlg->Tag = 101;
    dlg->ShowModal();
    const String gewaehlt = Trim(frm1_lbl7_GeraetZ->Caption());
    const String name = DateiPipe(1, 1, gewaehlt, "!!");
    if (gewaehlt.empty() || name.empty()) return;
    g->Cells[0][g->Row] = details::LinkEintrag(name);
    g->Repaint();
    f.Geraete->frm1_btnMarkieren->Tag = 1;
    f.Geraete->frm1_btnMarkierenClick(f.Geraete->frm1_btnMarkieren);
  });
}

// Follows the accessory row's LINK: the record dialog (anzeigen false) or the device list.
void GeraeteDetails::LinkFolgen(bool anzeigen) {
  TForm1& f = Ich();
  ReiterZeigen(f, 7);
  TStringGrid* g = f.Geraete->frm1_grd7_Zubehoer;
  // Without a marked data row the record stays empty instead of being read from the title row.
  const String satz = g->Row >= 1 ? g->Cells[0][g->Row] : String();
  const String name = DateiPipe(1, 1, satz, "!!");
  if (g->Row < 1 || DateiPipe(1, 20, satz, "!!") != "LINK" || name.empty()) {
    ShowMessage("Markieren Sie erst einen LINK-Eintrag in der Zubehörliste.");
    return;
  }
  // The row number comes back as text. Anything that is no number becomes -1, and the check below
  // rejects that together with 0, the title row.
  const int zeile = StrToIntDef(Trim(DatenAktuell(92, 0, name, "")), -1);
  const String fehlt = " >" + name + "< konnte in der Liste im Reiter '" + f.zObjektMehrzahl +
                       "' nicht ermittelt werden!?\r\rFunktion daher nicht möglich.";
  if (zeile < 1) {
    ShowMessage((anzeigen ? f.zObjektEinzahl : String("Das Gerät")) + fehlt);
    return;
  }
  if (anzeigen) {
    // The page with the device list is opened first, then the device is looked up on it by name.
    ReiterZeigen(f, 0);
    DatenAktuell(91, 0, name, "");
    return;
  }
  Datensatzdialog(f, 1, zeile, {f.frm1_grd1_GListe, g});
}

void GeraeteDetails::frm1_img7_GeraetInfoClick(TObject*) {
  RunGuarded("TForm1::frm1_img7_GeraetLinkClick()", [&] { LinkFolgen(false); });
}

void GeraeteDetails::frm1_img7_GeraetShowClick(TObject*) {
  RunGuarded("TForm1::frm1_img7_GeraetShowClick()", [&] { LinkFolgen(true); });
}

// Collects a record for each LINK row into the grid frm1_grd7_ZuLinks and shows it in Form6. A
// device linked twice appears twice.
void GeraeteDetails::frm1_img7_GeraetListeClick(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_img7_GeraetListeClick()", [&] {
    TStringGrid* g = f.Geraete->frm1_grd7_Zubehoer;
    TStringGrid* links = frm1_grd7_ZuLinks;
    const bool verbunden = f.Connected();
    int n = 0;
    for (int r = 1; r < g->RowCount; ++r) {
      const String satz = g->Cells[0][r];
      const String name = DateiPipe(1, 1, satz, "!!");
      if (DateiPipe(1, 20, satz, "!!") != "LINK" || name.empty()) continue;
      String rec;
      if (verbunden) {
        // The table name is quoted as an identifier and the device name escaped as a literal, so
        // names with quotes keep the statement intact. LIMIT 1 gives one record even when several
        // devices share the name.
        const String sql = "SELECT * FROM " + QuoteIdentifier(f.zObjektTabelle) +
                           " WHERE `01_Name` = " + EscapeLiteral(f.frm1_sqlConnect1, name) + " LIMIT 1";
        rec = DB_TabelleLesen(55, 0, sql, "|", f.frm1_rtf1_Status);
        // Line breaks inside field values become the single characters 143 and 144, so the record
        // stays on one line in its cell.
        rec = StringReplace(rec, "\r", String(1, char(143)), rfReplaceAll);
        rec = Trim(StringReplace(rec, "\n", String(1, char(144)), rfReplaceAll));
      } else {
        // Offline the record is made up: an empty first field, the name, then 24 placeholders, as
        // in |Name|<kein DB Connect>|...
        rec = "|" + name + "|";
        for (int i = 0; i < 24; ++i) rec += "<kein DB Connect>|";
      }
      if (f.oDebug) f.Caption = "zDataS aus DB: " + rec;
      ++n;
      // The row has to exist before its cell is written. Row 0 stays the title, so the n-th link
      // lands in row n.
      links->RowCount = n + 1;
      links->Cells[0][n] = rec;
    }
    // Needed when no link was found: n is 0 and only the title row remains, without rows of an
    // earlier call.
    links->RowCount = n + 1;
    if (!Sicherheit(1, 11, "")) return;
    if (TCustomForm* dlg = Formular("Form6")) {
      // Tag 103 here and dialog tag 1 select the list of links; placing a link uses 0 and 101
      // instead.
      if (auto* m = Element<TControl>(dlg, "frm6_chkModusL")) m->Tag = 103;
      dlg->Tag = 1;
      dlg->ShowModal();
    }
    f.frm1_ToolBar1->Repaint();
  });
}

void GeraeteDetails::frm1_img4_KopierenClick(TObject*) {
  TForm1& f = Ich();
  // Tag 1 means the accessories, anything else the orders. It is cleared at once, so a later click
  // on this button copies the orders again.
  const bool zubehoer = frm1_img4_Kopieren->Tag == 1;
  frm1_img4_Kopieren->Tag = 0;
  Clipboard()->AsText = details::KopierText(zubehoer ? f.Geraete->frm1_grd7_Zubehoer : f.Geraete->frm1_grd4_Auftrag);
  ShowMessage("Aktuelle " + String(zubehoer ? "Zubehör" : "Auftrags") + "daten in Zwischenablage kopiert.");
}

void GeraeteDetails::frm1_img7_KopierenClick(TObject*) {
  // Borrows the orders button's handler; the tag has to be set before the call.
  frm1_img4_Kopieren->Tag = 1;
  frm1_img4_KopierenClick(frm1_img4_Kopieren);
}

// Writes a list into its text file in the temporary folder and opens it in the text viewer.
void GeraeteDetails::UnterlisteDatei(bool zubehoer) {
  TForm1& f = Ich();
  TStringList zeilen;
  for (const String& z : details::TextZeilen(zubehoer ? f.Geraete->frm1_grd7_Zubehoer : f.Geraete->frm1_grd4_Auftrag))
    zeilen.Add(z);
  // The name is fixed for each list, so a new export replaces the previous file.
  const String datei = f.zTempPfad + (zubehoer ? "Zubehör.txt" : "Aufträge.txt");
  zeilen.SaveToFile(datei);
  TextZeigen(datei);
}

void GeraeteDetails::frm1_img4_AnzeigenClick(TObject*) {
  RunGuarded("TForm1::frm1_img4_AnzeigenClick()", [&] { UnterlisteDatei(false); });
}

void GeraeteDetails::frm1_img7_AnzeigenClick(TObject*) { UnterlisteDatei(true); }

namespace {

// An option list: Tag 0 the flags from the checks and a repaint, Tag 99 the checks from the flags.
void Optionsliste(TCheckListBox* liste, std::initializer_list<bool*> flags, TStringGrid* grid) {
  // Clears the tag at once, so a tag of 99 holds for one call and the next click is taken as a
  // user's change. Other values only get reset.
  const int tag = liste->Tag;
  liste->Tag = 0;
  // Entry 0 is the heading, so the flags start at entry 1 and must be passed in the order of the
  // entries.
  int i = 1;
  if (tag == 0) {
    for (bool* b : flags) *b = liste->Checked[i++];
    grid->Repaint();
  } else if (tag == 99) {
    liste->Header[0] = true;
    for (bool* b : flags) liste->Checked[i++] = *b;
  }
}

}  // namespace

void GeraeteDetails::frm1_chk4_ListeOptsClickCheck(TObject*) {
  TForm1& f = Ich();
  // Entry 1 sets RahmenZ, entry 2 RahmenS and entry 3 ZeileOdd; a new entry in the list needs its
  // flag at the same place here.
  Optionsliste(frm1_chk4_ListeOpts, {&f.oAStil.RahmenZ, &f.oAStil.RahmenS, &f.oAStil.ZeileOdd},
               f.Geraete->frm1_grd4_Auftrag);
}

void GeraeteDetails::frm1_chk7_ListeOptsClickCheck(TObject*) {
  TForm1& f = Ich();
  // One flag more than for the orders: the type colours are entry 3, which moves ZeileOdd to entry
  // 4.
  Optionsliste(frm1_chk7_ListeOpts, {&f.oZStil.RahmenZ, &f.oZStil.RahmenS, &f.oZFarbeTypen, &f.oZStil.ZeileOdd},
               f.Geraete->frm1_grd7_Zubehoer);
}
