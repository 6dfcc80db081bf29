// The tenant information: the marked tenant in the input grid, editing and storing it in
// "Mandantendaten.dat", the list reloaded with the information, the site plan refreshed, and the
// database editor started for a new or deleted tenant.
#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "app/objects/bilder.h"
#include "app/reports/journal.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {
// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("mandantenreiter/mandanteninfo.cpp", {
    Named<TLabel>("Form1", "frm1_txt_Mandant"),
});
// clang-format on
}  // namespace

namespace {

// The name is appended straight to zKonfigPfad, so that path has to end with a separator.
// Reloading and storing both take the file from here and so work on the same one.
String InfoDatei(TForm1& f) { return f.zKonfigPfad + "Mandantendaten.dat"; }

// The database editor on its third page (create and drop databases), beside this program.
void DatenbankEditor(TForm1& f) {
  // The first entry of Argv is the program, the second its argument. A failed start is reported in
  // the status with the program path; the callers get no result back.
  SpawnRequest r;
  r.Argv = {f.zProgPfad + "Ternwick_DB_Editor", "-showtab=3"};
  if (!GetLauncher().Spawn(r).Started) StatusFehler("Programm kann nicht gestartet werden => " + r.Argv[0]);
}

}  // namespace

// Copies the marked record of the list as a whole into Cells[1][0] of the input grid. The draw and
// edit handlers of that grid take their fields from this one cell, so entries not yet stored are
// replaced by the next call. Editing is switched on only if IstMandant accepts the lower-cased
// field 1.
void MandantenReiter::frm1_btnM2_AktuellClick(TObject*) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_btnM2_AktuellClick()", [&] {
    TStringGrid* g = frm1_grdM1_MListe;
    // The placeholder has the shape of a record, so the field reads below work on it too: field 1
    // is "<keine Markierung>", field 2 is empty. It stands when the title row, a row out of range
    // or a blank row is marked.
    String satz = "|<keine Markierung>||";
    if (g->Row >= 1 && g->Row < g->RowCount && !Trim(String(g->Cells[0][g->Row])).empty()) satz = g->Cells[0][g->Row];
    const String name = AnsiLowerCase(DateiPipe(1, 1, satz, "!!"));
    const bool mandant = mandanten::IstMandant(name);
    if (f.oDebug)
      ShowMessage("Aktuelle Auswahl:\r\r" + satz + "\r\rzBase: " + name + "\rStatus o1: " + (mandant ? "-1" : "0"));
    frm1_grdM2_Eingabe->Cells[1][0] = satz;
    // Field 16 is the reference to the site plan. The label's visibility is read by
    // frm1_btnM4_AktuellClick to enable the zoom and marker controls, so it has to be set before
    // the refresh in the next line.
    frm1_lbl_TabM4->Visible = !DateiPipe(1, 16, satz, "!!").empty();
    if (frm1_chkM4_Plan->Checked) frm1_btnM4_AktuellClick(frm1_btnM4_Aktuell);
    TStringGrid* e = frm1_grdM2_Eingabe;
    if (mandant)
      e->Options = e->Options << goEditing << goAlwaysShowEditor;
    else
      e->Options = e->Options >> goEditing >> goAlwaysShowEditor;
    e->Repaint();
  });
}

// Rebuilds the list from the databases first, which leaves bare records, and then puts each record
// that is not blank through MitInfo with the lines of the information file.
void MandantenReiter::frm1_btnM1_AktuellInfoClick(TObject*) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_btnM1_AktuellInfoClick()", [&] {
    TStringGrid* g = frm1_grdM1_MListe;
    // Reloading the list changes the number of rows but not of columns, so the value taken here
    // still holds in the loop.
    const int n = g->ColCount;
    frm1_btnM1_AktuellClick(frm1_btnM1_Aktuell);
    Application->ProcessMessages();
    Screen->Cursor = crHourGlass;
    const std::vector<String> zeilen = mandanten::InfoZeilen(InfoDatei(f));
    if (f.oDebug) {
      String alle;
      for (const String& z : zeilen) alle += z + "\r\n";
      ShowMessage("Lade Mandanteninfos zDataD:\r=> " + alle);
    }
    // Row 0 holds the titles and is left out. Without tenants the reload leaves RowCount at 1 and
    // the loop does not run.
    for (int r = 1; r < g->RowCount; ++r) {
      const String satz = g->Cells[0][r];
      if (Trim(satz).empty()) continue;
      g->Cells[0][r] = mandanten::MitInfo(satz, zeilen, n);
    }
    // The reload has already measured the widths, but with records that had no information yet;
    // the names filled in since may need more room.
    MListeBreiten();
    g->Repaint();
    Screen->Cursor = crDefault;
  });
}

// Stores the record as edited in the input grid. The right, the observer mode, the database, the
// name and the question are checked in this order, and each refusal returns before anything is
// changed. Then the list row, the information file and the journal follow.
void MandantenReiter::frm1_btnM2_EintragenClick(TObject*) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_btnM2_EintragenClick()", [&] {
    if (!Sicherheit(1, 40, "")) return;
    if (geraetetab::Beobachter(f)) {
      ShowMessage(kBeobachterText);
      return;
    }
    const String satz = frm1_grdM2_Eingabe->Cells[1][0];
    const String db = DateiPipe(1, 1, satz, "!!");
    if (!mandanten::IstMandant(db)) {
      ShowMessage(
          "Fehler in der Zuordnung der Datenbank!?\r\rMarkieren Sie im Reiter 'Liste' erst einen gültigen Mandanten.");
      ReiterM(0);
      return;
    }
    const String name = DateiPipe(1, 2, satz, "!!");
    // Texts in angle brackets are placeholders and not names: "<keine Daten in DB>" is refused
    // here, "Nord" passes.
    if (name.empty() || name.find('<') != String::npos) {
      ShowMessage("Ihre Angaben sind nicht korrekt.\r\rGeben Sie erst einen eindeutigen Mandantennamen an.");
      // Row 1 shows field 2, so the cursor lands on the name that has to be corrected.
      frm1_grdM2_Eingabe->Row = 1;
      frm1_grdM2_Eingabe->Col = 1;
      return;
    }
    const String frage = "Wollen Sie die Mandanteninformationen eintragen?\r\rMandant: " + name;
    if (!kit::Frage(frage, "Mandanteninformationen", MB_ICONQUESTION, false)) return;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // The bar on both sides makes the comparison cover the whole database name: "|velorin_6_nord|"
    // does not match a row that starts with "|velorin_6_nord2|". The match counts only at position
    // 0, so the same text in a later field is ignored.
    const String kopf = "|" + db + "|";
    TStringGrid* g = frm1_grdM1_MListe;
    for (int r = 1; r < g->RowCount; ++r)
      if (String(g->Cells[0][r]).rfind(kopf, 0) == 0) g->Cells[0][r] = satz;
    mandanten::InfoSpeichern(InfoDatei(f), satz);
    BerichtFunktion(3, 2, "Mandantenverwaltung => " + frage + "    Aktuell: " + kopf);
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    if (auto* l = Element<TLabel>(&f, "frm1_txt_Mandant")) l->Hint = "Änderung in der Mandantenverwaltung.";
  });
}

// Creates nothing itself. Once the notice is closed the database editor starts, and the new tenant
// appears here after the list has been loaded again.
void MandantenReiter::frm1_btnM2_NeuClick(TObject*) {
  TForm1& f = Mf();
  if (geraetetab::Beobachter(f)) {
    ShowMessage(kBeobachterText);
    return;
  }
  if (!Sicherheit(1, 36, "")) return;
  Application->MessageBox(
      "Zum Neuanlegen benützen Sie die Funktion 'Datenbank neu anlegen'\r"
      "im nachfolgenden Dialog.\r\r"
      "Jede Mandantendatenbank muss zwingend so anfangen: 'velorin_6'\r"
      "z.B. 'velorin_6_Kunde1'\r\r"
      "Im Reiter 'Liste' kann mit dem Button 'Aus DB aktualisieren' die\r"
      "neue Datenbank dann eingelesen und genutzt werden.",
      "Information", MB_OK | MB_ICONINFORMATION);
  DatenbankEditor(f);
}

// The deletion itself is done by the user in the database editor, which starts only after a yes.
// The list and the information file are not touched here.
void MandantenReiter::frm1_btnM2_LoeschenClick(TObject*) {
  TForm1& f = Mf();
  if (geraetetab::Beobachter(f)) {
    ShowMessage(kBeobachterText);
    return;
  }
  if (!Sicherheit(1, 39, "")) return;
  if (kit::Frage("Zum kompletten Löschen eines Mandanten inkl. aller Daten benützen\r"
                 "Sie die Funktion 'DBank löschen' im nachfolgenden Dialog.\r\r"
                 "Danach können Sie z.B. mit myPHPAdmin einen Importvorgang\r"
                 "mit den Vorlagen aus dem Ordner .\\velorin_6\\datenbank_vorgaben\\\r"
                 "durchführen.\r\r"
                 "Wollen Sie das Datenbanktool jetzt starten?",
                 "Information", MB_ICONWARNING))
    DatenbankEditor(f);
}

// A row has no text of its own: row ARow shows field ARow + 1 of the record in Cells[1][0], and
// the title column does the same with Cells[0][0]. Row 1 shows field 2, the name, and row 15 shows
// field 16, the site plan.
void MandantenReiter::frm1_grdM2_EingabeDrawCell(TObject* Sender, int ACol, int ARow, TRect& R, TGridDrawState) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_grdM2_EingabeCustomDrawItem()", [&] {
    auto* g = static_cast<TStringGrid*>(Sender);
    if (R.Right <= R.Left || R.Bottom <= R.Top) return;
    TCanvas* cv = g->Canvas;
    TColor pinsel = clWhite, schrift = clBlack;
    TRect zelle = R;
    String text;
    if (ACol == 1) {
      text = DateiPipe(1, ARow + 1, g->Cells[1][0], "!!");
      if (ARow == 0) {
        pinsel = TColor(15658734);
        schrift = clRed;
      } else if (ARow == 1) {
        schrift = clBlue;
      } else if (ARow == 2) {
        schrift = clNavy;
      } else if (ARow >= 7 && ARow <= 10) {
        // Rows 7 to 10 are fields 8 to 11, which the tenant list draws in the same green.
        schrift = clGreen;
      } else if (ARow == 15) {
        pinsel = TColor(15658734);
        schrift = clGray;
      }
    } else {
      text = DateiPipe(1, ARow + 1, g->Cells[0][0], "!!");
      if (f.oDebug) text += "  => " + String(g->Cells[0][0]);
      pinsel = g->FixedColor;
      schrift = clOlive;
      zelle.Right -= 1;
    }
    // Comes after the colours by row so that it overrides them. The grid is disabled while the
    // file dialog for the site plan is open.
    if (!g->Enabled) {
      pinsel = TColor(15658734);
      schrift = clGray;
    }
    cv->Brush->Color = pinsel;
    cv->FillRect(zelle);
    if (ACol == 0) kit::Linien(cv, R, TColor(15780518), true, true);
    geraetetab::ZellenText(cv, R, text, schrift);
    if (ARow > 0 && ACol == g->Col && ARow == g->Row) {
      geraetetab::ZellenRahmen(cv, R);
    }
  });
}

// Hands the editor the same field that is drawn. The cell under the editor does not hold the
// value, so the editor could not take it from there.
void MandantenReiter::frm1_grdM2_EingabeGetEditText(TObject*, int, int ARow, String& Value) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_grdM2_EingabeGetEditText()", [&] {
    const String satz = frm1_grdM2_Eingabe->Cells[1][0];
    Value = DateiPipe(1, ARow + 1, satz, "!!");
    if (f.oDebug) f.Caption = "Zeile ARow: " + IntToStr(ARow) + " Inhalt Mandant zData: " + satz;
  });
}

void MandantenReiter::frm1_grdM2_EingabeSetEditText(TObject*, int, int ARow, const String& Value) {
  // A "|" that reaches the value (pasted) is left out: it would split the stored record.
  String wert = Value;
  wert.erase(std::remove(wert.begin(), wert.end(), '|'), wert.end());
  // Mode 2 of DateiPipe puts a value into a field: row 1 with "Nord" turns "|velorin_6_nord|Alt|"
  // into "|velorin_6_nord|Nord|". The change stays in the grid until it is stored with
  // frm1_btnM2_EintragenClick.
  frm1_grdM2_Eingabe->Cells[1][0] = DateiPipe(2, ARow + 1, frm1_grdM2_Eingabe->Cells[1][0], wert);
  frm1_grdM2_Eingabe->Repaint();
}

// Row 0, the database name that identifies the record, is refused. Row 15 is refused as well,
// because its value comes from the file dialog and not from typing. The other rows can be
// selected.
void MandantenReiter::frm1_grdM2_EingabeSelectCell(TObject*, int, int ARow, bool& CanSelect) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_grdM2_EingabeSelectCell()", [&] {
    CanSelect = true;
    if (ARow == 0) {
      CanSelect = false;
      ShowMessage("Dieses Feld kann nicht editiert werden.");
      return;
    }
    if (ARow != 15) return;
    CanSelect = false;
    TStringGrid* e = frm1_grdM2_Eingabe;
    e->Enabled = false;
    e->Repaint();
    // The reference may carry a position behind the file name, which the dialog must not get: in
    // "plan.jpg  (" the search finds 8 and "plan.jpg" remains.
    String datei = DateiPipe(1, 16, e->Cells[1][0], "!!");
    const size_t p = datei.find("  (");
    if (p != String::npos) datei = Trim(datei.substr(0, p));
    // A bare name means a file in the pictures folder. An empty one stays empty, so the dialog
    // starts without a file instead of with the folder as its name.
    if (!datei.empty() && datei.find('\\') == String::npos && datei.find('/') == String::npos)
      datei = f.zGrafikPfad + datei;
    TOpenPictureDialog* dlg = f.frm1_dlgBildLaden;
    dlg->Options = dlg->Options << ofFileMustExist;
    dlg->Filter = kPlanFilter;  // only what the viewer reads
    dlg->DefaultExt = "*.jpg";
    dlg->InitialDir = f.zGrafikPfad;
    dlg->FileName = datei;
    // Cancelling leaves the record as it was.
    if (dlg->Execute()) {
      // A file directly in the pictures folder is stored by its name, any other by its full path.
      e->Cells[1][0] = DateiPipe(2, 16, e->Cells[1][0], PlanDateiname(dlg->FileName, f.zGrafikPfad));
      e->Repaint();
    }
    e->Enabled = true;
    e->Repaint();
    Application->ProcessMessages();
  });
}

// Shows the plan named in the input grid, not the one in the list, so a file that was just picked
// can be viewed before it is stored.
void MandantenReiter::frm1_btnM4_AktuellClick(TObject*) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_btnM4_AktuellClick()", [&] {
    // The refresh is dropped while another form is the active one.
    if (Screen->ActiveForm && Screen->ActiveForm != &f) return;
    // The reference with its position: the viewer reads the position behind " (".
    String pfad = DateiPipe(1, 16, frm1_grdM2_Eingabe->Cells[1][0], "!!");
    if (!pfad.empty() && pfad.find('\\') == String::npos && pfad.find('/') == String::npos) pfad = f.zGrafikPfad + pfad;
    frm1_lblTabM4_5->Caption = pfad;
    // An empty or non-numeric entry gives 100: "75" is taken as 75, "75%" as 100.
    const int faktor = StrToIntDef(Trim(frm1_cbM4_Faktor->Text()), 100);
    Grafiken(0, faktor, 0, 0, pfad, frm1_imgM4_Plan, 110);
    const bool an = frm1_lbl_TabM4->Visible;
    frm1_btnM4_Faktor->Enabled = an;
    frm1_cbM4_Faktor->Enabled = an;
    frm1_btnM4_Koord->Enabled = an;
    // The picture was loaded afresh and unturned, so the angle and its hint go back to 0 together.
    frm1_imgM4_Drehen->Tag = 0;
    frm1_imgM4_Drehen->Hint = "Ansicht um 90° drehen (Aktuell: 0°)";
  });
}
