// The field input panel: opened 250 ms after a value click with the record read again and its lock
// tested, its choice list from the table auswahltexte (kept as a file for work without a database),
// length limit and input mask; OK with the adapter and IP address checks; the commit into the
// field grid's record with its undo entry; cancel, abandon and the choice text editor.
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/geraetereiter/geraetesperre.h"
#include "app/mainwindow/konfiguration.h"
#include "app/mainwindow/tags.h"
#include "app/objects/datensaetze.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

// The choice list of a field from auswahltexte, stored as "Auswahltext_<n>.txt" (first line empty).
void AuswahlLaden(TForm1& f, TComboBox* cb, int feld, String& schluessel) {
  // The file is what fills the combo box at the end; the database only renews it beforehand.
  // Without a connection the file of an earlier call is used and the key stays empty.
  const String datei = f.zKonfigPfad + "Auswahltext_" + IntToStr(feld) + ".txt";
  schluessel.clear();
  if (f.Connected()) {
    schluessel = "Auswahltext_" + IntToStr(feld);
    const String sql = "SELECT * FROM " + f.zHochkomma + "auswahltexte" + f.zHochkomma + " WHERE " + f.zHochkomma +
                       "01_Auswahltext" + f.zHochkomma + " = " + EscapeLiteral(f.frm1_sqlConnect1, schluessel) +
                       " LIMIT 1";
    const String r = DB_TabelleLesen(5, 1, sql, "|", f.frm1_rtf1_Status);
    String liste;
    if (r == "sql_error" || r == "db_fehler") {
      liste = "|<SQL-Error?>|";
    } else {
      liste = "|" + StringReplace(Trim(DateiPipe(1, 3, r, "")), "\r", "||", rfReplaceAll);
      liste = StringReplace(liste, "\n", "", rfReplaceAll);
      if (!liste.empty() && liste.back() != '|') liste += "|";
      // An empty text column leaves just "|" and is replaced by a placeholder entry.
      if (liste == "||" || liste == "|") liste = "|<keine Auswahl>|";
    }
    // Because of this empty first line an entry's index in the combo box equals its field number
    // in the list.
    String zeilen = "\r\n";  // field 0, always empty
    for (int i = 1; i < 500; ++i) {
      const String e = DateiPipe(1, i, liste, "");
      if (e.empty()) break;
      zeilen += e + "\r\n";
    }
    // A failed write is ignored on purpose of opening the panel: the box then takes whatever file
    // exists, or keeps its empty list.
    try {
      ReplaceFileData(datei, zeilen);
    } catch (const std::exception&) {
    }
  }
  if (FileExists(datei)) cb->Items->LoadFromFile(datei);
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/eingabepanel.cpp", {
    Named<TComponent>("Form1", "frm1_btn2_Eingabe"),
    Named<TComponent>("Form1", "frm1_btn9_Eingabe"),
    Named<TMenuItem>("Form1", "frm1_MenuBearbeitenG_SucheIP"),
});
// clang-format on

}  // namespace

// One timer serves several steps, chosen by its Tag: 1 and 13 show the configuration, 7 and 8 the
// patch dialog, other values open the panel for the row noted in frm1_cbBereiche. For some fields
// the panel branch arms the timer again at its end, so the matching dialog follows in a second
// run, when the panel is already set up.
void GeraeteReiter::frm1_tmrGeraetTimer(TObject*) {
  TForm1& f = Self();
  RunGuarded(" TForm1::frm1_tmrGeraetTimer()", [&] {
    // Timer and Tag are reset before any dialog is shown, so that the event does not repeat behind
    // it and the next run opens the panel unless a Tag is set anew.
    frm1_tmrGeraet->Enabled = false;
    const int tag = static_cast<int>(frm1_tmrGeraet->Tag);
    frm1_tmrGeraet->Tag = 0;
    if (tag == 1 || tag == 13) {
      KonfigurationZeigen(1, tag == 1 ? 3 : 4);
      f.frm1_ToolBar1->Repaint();
      return;
    }
    // 7 and 8 are the grid rows of fields 8 and 9, set as Tag at the end of the panel branch.
    if (tag == 7 || tag == 8) {
      if (!Sicherheit(1, 25, "")) return;
      if (Oeffner().Patchdialog) Oeffner().Patchdialog(1);
      f.frm1_ToolBar1->Repaint();
      return;
    }
    // On entry this Tag holds the grid row; further down it is overwritten with the field number,
    // which the commit, OK and the choice text editor read. Row 6 stands for field 7.
    const int zeile = static_cast<int>(frm1_cbBereiche->Tag);
    const int feld = zeile + 1;
    TStringGrid* liste = f.frm1_grd1_GListe;
    String rec = Gezeigt(f);
    const String name = DateiPipe(1, 1, rec, "!!");
    String wert = DateiPipe(1, feld, rec, "!!");
    f.frm1_stbStatus->Panels->Items[0]->Text = " *  Zeile " + IntToStr(zeile) + " => " + wert;
    frm1_cbBereiche->Items->Clear();
    frm1_cbBereiche->Text = "";
    // The device list stays locked while the panel is open, so that the record under the input
    // cannot change. Each way out has to release it again, unless edit mode goes on.
    liste->Enabled = false;
    liste->Repaint();

    // In edit mode the record in the grid may already carry committed changes that a fresh read
    // would overwrite, so reading and the lock test are left out.
    if (!Bearbeitungsmodus()) {
      if (f.Connected()) {
        const String neu = geraetesperre::Lesen(f, name);
        if (f.oDebug) Info("Neu gelesen:\r\r" + neu);
        // After a failed or empty read the record already shown is used further.
        if (neu != "sql_error" && !neu.empty()) {
          rec = neu;
          // The list row is replaced only if it still names the same device; row 0 holds the
          // titles.
          if (liste->Row > 0 && DateiPipe(1, 1, liste->Cells[0][liste->Row], "!!") == name)
            liste->Cells[0][liste->Row] = rec;
          frm1_grdGeraet->Cells[1][0] = rec;
          liste->Repaint();
          frm1_grdGeraet->Repaint();
          // The value was taken from the old record and must be fetched again, or the panel would
          // offer an outdated text.
          wert = DateiPipe(1, feld, rec, "!!");
        }
      }
      // Has to run before the Tag of frm1_pan1_Schloss is read below. State 1 refuses whenever
      // field 61 is filled, state 2 only if its text is not the user's own.
      SchlossFunktionen(1, true, rec);
      const String schutz = DateiPipe(1, 61, rec, "!!");
      const int zustand = static_cast<int>(frm1_pan1_Schloss->Tag);
      if (!schutz.empty() && (zustand == 1 || (zustand == 2 && !EigenerText(f, schutz)))) {
        if (frm1_panEingabe->Visible) frm1_lblGeraetMouseDown(frm1_lblGeraet, mbRight, TShiftState(), 0, 0);
        if (zustand == 1)
          Info(f.zObjektEinzahl +
               " hat Schreibschutz und kann daher im\rMoment nicht von Ihnen bearbeitet werden.\r\r " + schutz);
        else
          Info(f.zObjektEinzahl +
               " wird zur Zeit durch einen anderen\rUser bearbeitet und kann daher im Moment nicht\r"
               "von Ihnen bearbeitet werden.\r\r " +
               schutz);
        // The panel does not open on this path, so the list is released here.
        liste->Enabled = true;
        liste->Repaint();
        return;
      }
    }

    String schluessel;
    // Field 7 gets no choice list and its box is disabled below; its value is chosen through one
    // of the two plan buttons.
    if (feld != 7) AuswahlLaden(f, frm1_cbBereiche, feld, schluessel);

    // A missing, non-numeric or non-positive limit becomes 5000.
    int grenze = StrToIntDef(DateiPipe(1, feld, f.zLGeraete, "!!"), 0);
    if (grenze <= 0) grenze = 5000;
    int maske = StrToIntDef(DateiPipe(1, feld, f.zFGeraete, "!!"), 0);
    // Only 0 to 10 are looked up. A 12 gives an empty name and falls back to mask 0, without
    // restriction.
    String maskenName = maske >= 0 && maske <= 10 ? geraete::MaskenName(maske) : String();
    if (maskenName.empty() || (maske > 10 || maske < 0)) {
      maskenName = "0 Keine Einschränkung";
      maske = 0;
    }
    frm1_edBereInfo->Color = maske > 0 ? clRed : clSkyBlue;
    frm1_edBereInfo->Font->Color = maske > 0 ? clWhite : clMaroon;
    frm1_cbBereiche->MaxLength = grenze;
    // frm1_edBereInfo carries the rules of the open field: Tag the length limit, Hint the mask
    // name. Key press and commit turn the Hint back into a number with MaskenNummer, so it must
    // stay a valid mask name.
    frm1_edBereInfo->Tag = grenze;
    frm1_edBereInfo->Hint = maskenName;
    frm1_lblFeldTxt->Caption = wert;
    f.frm1_btnSuchen->Default = false;
    frm1_btnCBOK->Default = true;
    frm1_lblEingRow->Caption = IntToStr(feld);
    // From here on the Tag means the field number, no longer the row.
    frm1_cbBereiche->Tag = feld;
    frm1_cbBereiche->Hint = schluessel;
    frm1_cbBereiche->Text = wert;
    frm1_edBereInfo->ReadOnly = true;
    frm1_cbBereiche->Enabled = feld != 7;
    // Called directly so that the counter uses the limit and mask just set; it therefore has to
    // follow them.
    frm1_cbBereicheChange(nullptr);
    frm1_cbBereiche->SelectAll();
    frm1_panEingabe->Visible = true;
    frm1_panEingabe->BringToFront();

    // The configuration opens in the next timer run, over the finished panel. Field 14 below does
    // the same with Tag 13.
    if (feld == 2 && !f.oNoSelTyp) {
      if (Form3) Form3->frm33_lblK_Zuordnen->Tag = 1;
      frm1_tmrGeraet->Tag = 1;
      frm1_tmrGeraet->Enabled = true;
    } else if (feld == 7) {
      // A plan chosen in advance, 1 or 2, is used once and cleared, so the next opening asks with
      // the menu again.
      const int wahl = static_cast<int>(frm1_btn9_Eingabe->Tag);
      frm1_btn9_Eingabe->Tag = 0;
      if (wahl == 1)
        Klicken(&f, "frm1_btn2_Eingabe");
      else if (wahl == 2)
        Klicken(&f, "frm1_btn9_Eingabe");
      else {
        Application->ProcessMessages();
        TPopupMenu menue(&f);
        menue.Images = f.frm1_imgSymbole;
        auto punkt = [&](const String& caption, int bild, std::function<void(TObject*)> h) {
          // Each item is owned by the local menu and goes with it at the end of the block.
          auto* m = new TMenuItem(&menue);
          m->Caption = caption;
          m->ImageIndex = bild;
          m->OnClick = std::move(h);
          menue.Items->Add(m);
        };
        punkt("&Standortplan...", 30, [&f](TObject*) { Klicken(&f, "frm1_btn2_Eingabe"); });
        punkt("&Officeplan...", 17, [&f](TObject*) { Klicken(&f, "frm1_btn9_Eingabe"); });
        punkt("-", -1, nullptr);
        punkt("&Abbruch...", 64, [this](TObject* s) { frm1_imgCBKreuzClick(s); });
        const TPoint p = Mouse->CursorPos;
        menue.Popup(p.x, p.y);
      }
    } else if (feld == 8 || feld == 9) {
      // Fields 8 and 9 are shown as a pair with 9 in front: with "12" in field 8 and "A" in field
      // 9 the text is "|A|12|". The commit of field 9 takes it apart in the same order.
      wert = "|" + DateiPipe(1, 9, rec, "!!") + "|" + DateiPipe(1, 8, rec, "!!") + "|";
      frm1_cbBereiche->Text = wert;
      if (Oeffner().PatchdialogZeile) Oeffner().PatchdialogZeile(zeile);
      frm1_tmrGeraet->Tag = zeile;
      frm1_tmrGeraet->Enabled = true;
    } else if (feld == 14 && !f.oNoSelStat) {
      if (Form3) Form3->frm33_lblK_ZuordnenS->Tag = 13;
      frm1_tmrGeraet->Tag = 13;
      frm1_tmrGeraet->Enabled = true;
    }
    // SetFocus raises an error on a control that is hidden or disabled, hence the CanFocus test.
    if (feld != 7 && frm1_cbBereiche->CanFocus()) frm1_cbBereiche->SetFocus();
  });
}

void GeraeteReiter::frm1_cbBereicheChange(TObject*) {
  // With "Drucker" typed and a limit of 50 this shows " 7 von 50 Zeichen, " followed by the mask
  // name.
  frm1_edBereInfo->Text = " " + IntToStr(static_cast<int>(String(frm1_cbBereiche->Text()).size())) + " von " +
                          IntToStr(static_cast<int>(frm1_edBereInfo->Tag)) + " Zeichen, " + frm1_edBereInfo->Hint();
}

void GeraeteReiter::frm1_cbBereicheKeyPress(TObject*, char& Key) {
  RunGuarded("TForm1::frm1_cbBereicheKeyPress()", [&] {
    if (Key == 27) {
      Key = 0;
      frm1_cbBereicheExit(nullptr);
      return;
    }
    // The filter can change or swallow the key, as its result replaces the one typed.
    Key = geraete::MaskeTaste(geraete::MaskenNummer(frm1_edBereInfo->Hint), Key);
  });
}

// Finds the next row that can be edited and clicks its value cell by program, so the panel opens
// the same way as by mouse. The loop makes at most RowCount + 1 steps and therefore ends even if
// no row is high enough.
void GeraeteReiter::FeldwechselWeiter(int feld) {
  TStringGrid* g = frm1_grdGeraet;
  int r = feld - 1;
  for (int n = 0; n <= g->RowCount; ++n) {
    // After the last row the search wraps to 0, which the next line moves to 2. Rows 0, 1, 6 and
    // 21 are never the target: from field 6, r goes from 5 to 6 and on to 7, which is field 8.
    r = r + 1 >= g->RowCount ? 0 : r + 1;
    if (r <= 1) r = 2;
    if (r == 6) r = 7;
    if (r == 21) r = 22;
    // Rows lower than 10 pixels count as hidden.
    if (g->RowHeights[r] >= 10) break;
  }
  const TRect z = g->CellRect(1, r);
  // Scrolls when the row and one more of its height do not fit: with height 20, top 170 and a grid
  // of 200, 170 + 40 - 1 is 209.
  if (z.Top + 2 * g->RowHeights[r] - 1 > g->Height || r < g->TopRow || r > g->TopRow + g->VisibleRowCount)
    g->TopRow = r;
  Application->ProcessMessages();
  // Scrolling may have moved the cell, so its rectangle is fetched again for the click position.
  const TRect neu = g->CellRect(1, r);
  frm1_grdGeraetMouseDown(g, mbLeft, TShiftState(), neu.Left + 5, neu.Top + 5);
}

// Commits the input. It runs when the box loses the focus and is also called directly by OK, so it
// may come twice for one input; the visibility test ends the second call because the panel is
// hidden by then.
void GeraeteReiter::frm1_cbBereicheExit(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_cbBereicheExit()", [&] {
    // The cancel mark is read and cleared together, so it suppresses one commit only.
    const int abbruch = static_cast<int>(frm1_imgCBKreuz->Tag);
    frm1_imgCBKreuz->Tag = 0;
    if (abbruch == 99) return;
    if (!frm1_panEingabe->Visible) return;
    const int feld = static_cast<int>(frm1_cbBereiche->Tag);
    String neu = frm1_cbBereiche->Text;
    const int maske = geraete::MaskenNummer(frm1_edBereInfo->Hint);
    if (maske == 10) {
      // Only a choice text (in any case) is taken; another text keeps the old value and the panel.
      bool gefunden = false;
      for (int i = 0; i < frm1_cbBereiche->Items->Count && !gefunden; ++i)
        gefunden = AnsiLowerCase(String(frm1_cbBereiche->Items->Strings[i])) == AnsiLowerCase(neu);
      if (!gefunden) return;
    }
    String rec = Gezeigt(f);
    // The record before the change; it goes to the undo list only once edit mode is reached.
    const String undo = rec;
    String alt = DateiPipe(1, feld, rec, "!!");
    // Built in the same pair form as the input, so an untouched pair compares equal and causes no
    // change.
    if (feld == 9) alt = "|" + DateiPipe(1, 9, rec, "!!") + "|" + DateiPipe(1, 8, rec, "!!") + "|";
    if (neu != alt) {
      if (feld == 9) {
        // "|A|12|" puts "12" into field 8 and "A" into field 9.
        rec = DateiPipe(2, 8, rec, DateiPipe(1, 2, neu, "!!"));
        rec = DateiPipe(2, 9, rec, DateiPipe(1, 1, neu, "!!"));
      } else {
        rec = DateiPipe(2, feld, rec, neu);
      }
      frm1_grdGeraet->Cells[1][0] = rec;
      frm1_grdGeraet->Repaint();
      frm1_btnCBOK->Default = false;
      if (!Bearbeitungsmodus()) {
        // The Tag is the argument of the button's click handler: 1 here, 0 when
        // frm1_imgEingabeNoClick calls it. Whether edit mode was reached is known only from the
        // test after the click.
        frm1_btnMarkieren->Tag = 1;
        frm1_btnMarkierenClick(frm1_btnMarkieren);
        Application->ProcessMessages();
        if (!Bearbeitungsmodus()) {
          frm1_panEingabe->Visible = false;
          return;
        }
        // The lock is in the record now; the change stays on top of it.
        frm1_grdGeraet->Cells[1][0] = DateiPipe(2, 61, rec, DateiPipe(1, 61, Gezeigt(f), ""));
      }
      f.frm1_slUndo->Add(undo);
    }
    UndoAnzeige();
    frm1_panEingabe->Visible = false;
    // In edit mode the device list stays locked after the panel closes.
    if (!Bearbeitungsmodus()) ListeWiederFrei();
    // A request for the next field that holds for one commit, hence the reset before the jump.
    if (f.oFeldwechsel && frm1_imgG_GeraetOpts->Tag == 1) {
      frm1_imgG_GeraetOpts->Tag = 0;
      FeldwechselWeiter(feld);
    }
    // Storing is left to the other timer, so it starts after this handler has returned. This also
    // happens when the value was not changed.
    if (f.oAutoAendG) {
      f.frm1_tmrPrgStart->Tag = kStartGeraetEintragen;
      f.frm1_tmrPrgStart->Enabled = true;
    }
  });
}

void GeraeteReiter::ListeWiederFrei() {
  Self().frm1_grd1_GListe->Enabled = true;
  Self().frm1_grd1_GListe->Repaint();
}

// Runs the checks of fields 12 and 10 and then the commit. A refused check returns early and
// leaves the panel open with the typed text.
void GeraeteReiter::frm1_imgCBOKClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_imgCBOKClick()", [&] {
    const int feld = static_cast<int>(frm1_cbBereiche->Tag);
    // The commit reads the box itself, not this copy, so a converted value has to be written back
    // to the box as the MAC branch does.
    String wert = Trim(frm1_cbBereiche->Text());
    const String name = GezeigtName(f);
    if (feld == 12 && wert.find('.') != String::npos && f.oPruefenIP) {
      // The IP search reports a refused address by leaving Tag 2 on its menu item.
      if (auto* m = Element<TMenuItem>(&f, "frm1_MenuBearbeitenG_SucheIP")) {
        m->Tag = 1;
        if (m->OnClick) m->OnClick(m);
        // The answer is read before the Tag is cleared, and the clearing comes before the return,
        // so no old answer stays on the menu item.
        const bool abgelehnt = m->Tag == 2;
        m->Tag = 0;
        if (abgelehnt) return;
      }
    }
    // Only a value of 12 characters, such as "001122334455", is formatted and looked up; other
    // lengths go straight to the commit.
    if (feld == 10 && wert.size() == 12) {
      wert = geraete::MACFormat(wert, f.iMACAufbau);
      frm1_cbBereiche->Text = wert;
      if (f.oPruefenMAC) {
        if (f.Connected()) {
          const String q = f.zHochkomma;
          // The device's own name is excluded, or its stored address would count as a duplicate.
          // One hit is enough for the question.
          const String sql = "SELECT * FROM " + q + f.zObjektTabelle + q + " WHERE " + q + "10_MAC_Adresse" + q +
                             " = " + EscapeLiteral(f.frm1_sqlConnect1, wert) + " AND " + q + "01_Name" + q + " <> " +
                             EscapeLiteral(f.frm1_sqlConnect1, name) + " LIMIT 1";
          const String r = DB_TabelleLesen(55, 1, sql, "|", f.frm1_rtf1_Status);
          const String anderes = DateiPipe(1, 1, r, "!!");
          if (r != "sql_error" && !anderes.empty()) {
            const String text = "Die MAC-Adresse >" + wert + "< ist bereits bei einem anderen " + f.zObjektEinzahl +
                                "\rvorhanden!\r\r" + f.zObjektEinzahl + " gefunden: " + anderes + "\r\r" +
                                "Wollen Sie diese MAC-Adresse trotzdem dem " + f.zObjektEinzahl + " zuordnen?";
            if (!Frage(text, MB_ICONWARNING, true)) return;
          }
        } else {
          // Without a connection this is only a notice; the commit still follows.
          Info("Die Prüfung der MAC-Adresse ist ohne aktive Datenbankverbindung nicht möglich.");
        }
      }
    }
    Application->ProcessMessages();
    // The commit can leave the panel open, for instance when mask 10 finds no matching choice
    // text; the field change below is then skipped.
    frm1_cbBereicheExit(nullptr);
    Application->ProcessMessages();
    // The panel is closed by the commit; with the automatic field change it opens on the next field.
    if (f.oFeldwechsel && !frm1_panEingabe->Visible) FeldwechselWeiter(feld);
  });
}

void GeraeteReiter::frm1_imgCBKreuzClick(TObject*) {
  // Must be set before the panel is hidden, because hiding it takes the focus from the box and
  // starts the commit.
  frm1_imgCBKreuz->Tag = 99;
  if (!Bearbeitungsmodus()) ListeWiederFrei();
  frm1_panEingabe->Visible = false;
  // The commit that the hidden combo box's focus change would run is skipped; nothing else reads it.
  frm1_imgCBKreuz->Tag = 0;
}

// With the panel open it drops the input and then acts like a right click on frm1_lblGeraet; with
// the panel closed it calls the frm1_btnMarkieren handler with Tag 0.
void GeraeteReiter::frm1_imgEingabeNoClick(TObject*) {
  if (frm1_panEingabe->Visible) {
    frm1_imgCBKreuzClick(nullptr);
    frm1_lblGeraetMouseDown(frm1_lblGeraet, mbRight, TShiftState(), 0, 0);
  } else {
    frm1_btnMarkieren->Tag = 0;
    frm1_btnMarkierenClick(frm1_btnMarkieren);
  }
}

void GeraeteReiter::frm1_imgCBEditClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_imgCBEditClick()", [&] {
    if (!Sicherheit(1, 9, "")) return;
    const String feld = IntToStr(static_cast<int>(frm1_cbBereiche->Tag));
    Info(
        "Die Auswahltexte bearbeiten Sie mit dem DB_Editor in der Tabelle 'Auswahltexte'.\r\r"
        "Sie bearbeiten hier im " +
        f.zProgTitel + " aktuell das " + f.zObjektMehrzahl + "feld Nr. " + feld +
        ".\r\rSie müssen im Editor also den Tabelleneintrag 'auswahltext_" + feld +
        "' und dort\rden Inhalt der Spalte '02_Inhalt' bearbeiten.\r\r"
        "Die einzelnen Einträge werden jeweils mit Return (Ascii 13) getrennt.");
    // The panel is closed first; the next opening runs AuswahlLaden again and so picks up texts
    // changed in the editor.
    frm1_imgCBKreuzClick(nullptr);
    WinExec({f.zProgPfad + "Ternwick_DB_Editor", "-table=\"auswahltexte\""});
  });
}
