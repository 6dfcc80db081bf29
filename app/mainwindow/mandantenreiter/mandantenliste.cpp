// The tenant list: the tenant databases of the server, their drawing with the current tenant
// marked, the selection that shows a tenant's information, and the switch to another tenant.
#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "app/mainwindow/tags.h"
#include "app/reports/journal.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {
// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("mandantenreiter/mandantenliste.cpp", {
    Named<TLabel>("Form1", "frm1_txt_Mandant"),
});
// clang-format on
}  // namespace

// Collects the database names in the list box, lets Mandanten pick the tenants among them and
// writes one record per tenant into column 0. The other columns stay without text of their own.
// frm1_btnM1_AktuellInfoClick calls this first and then adds the stored information.
void MandantenReiter::frm1_btnM1_AktuellClick(TObject*) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_btnM1_AktuellClick()", [&] {
    frm1_btnM1_Aktuell->Tag = 0;
    f.frm1_lbMandanten->Items->Clear();
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    if (f.Connected()) {
      // Each load opens the second connection afresh (one left open would only be closed).
      if (f.frm1_sqlConnect2 && f.frm1_sqlConnect2->Connected) f.frm1_sqlConnect2->Close();
      // SHOW DATABASES returns every database the account may see, also those of other programs,
      // so the names still have to be filtered below.
      DB_BenutzerFunktionen(3, "", "SHOW DATABASES", f.frm1_lbMandanten, f.frm1_rtf1_Status);
    } else {
      Screen->Cursor = crDefault;
      Application->ProcessMessages();
      // Without a connection the list is made from this one name.
      f.frm1_lbMandanten->Items->Add(mandanten::kProduktDB);
    }
    std::vector<String> namen;
    for (int i = 0; i < f.frm1_lbMandanten->Items->Count; ++i) namen.push_back(f.frm1_lbMandanten->Items->Strings[i]);
    Screen->Cursor = crHourGlass;
    TStringGrid* g = frm1_grdM1_MListe;
    // Hidden while the rows are rebuilt, so that no half-filled state is drawn.
    g->Visible = false;
    const std::vector<String> liste = mandanten::Mandanten(namen);
    g->RowCount = static_cast<int>(liste.size()) + 1;
    // Keeps row 1 in reach of the clearing loop even when there are no tenants. With none,
    // RowCount goes from 1 to 2, the old text of row 1 is cleared, and the assignment after the
    // filling sets it back to 1. With three tenants it is 4 throughout.
    if (g->RowCount < 2) g->RowCount = 2;
    for (int r = 1; r < g->RowCount; ++r) g->Cells[0][r] = "";
    for (size_t k = 0; k < liste.size(); ++k)
      g->Cells[0][static_cast<int>(k) + 1] = mandanten::NeuerSatz(liste[k], g->ColCount);
    g->RowCount = static_cast<int>(liste.size()) + 1;
    // Has to follow the filling, because the widths are measured on the texts of the rows.
    MListeBreiten();
    g->Visible = true;
    g->Repaint();
    Screen->Cursor = crDefault;
    f.frm1_rtfInfoPfadeMouseDown(f.frm1_rtfInfoPfade, mbMiddle, TShiftState(), 0, 0);
    f.frm1_rtfInfoLogMouseDown(f.frm1_rtfInfoLog, mbMiddle, TShiftState(), 0, 0);
    // The number shown counts the tenants, not all the databases found.
    const String n = IntToStr(static_cast<int>(liste.size()));
    frm1_lblM1_Info->Caption = "Mandanten (" + n + "):";
    f.frm1_stbStatus->Panels->Items[1]->Text = "Mandanten: " + n;
    f.frm1_stbStatus->Repaint();
  });
}

namespace {

// The text of a cell as frm1_grdM1_MListeDrawCell draws it (without the debug record).
String MListeText(const TForm1& f, const TStringGrid* g, int spalte, int zeile) {
  // zTabIndMand gives the field for a column. If it assigns field 2 to a column, that column shows
  // "Nord" for "|velorin_6_nord|Nord|". The drawing and the measuring of widths both use this, so
  // a column is measured by the text that is drawn in it.
  return Trim(DateiPipe(1, geraete::SpaltenFeld(f.zTabIndMand, spalte), g->Cells[0][zeile], "!!"));
}

}  // namespace

// Runs after each filling of the rows, both with bare records and with the information added.
void MandantenReiter::MListeBreiten() {
  const TForm1& f = Mf();
  TStringGrid* g = frm1_grdM1_MListe;
  // Built-in standard widths narrower than their titles or the tenants' names as drawn are widened
  // (a tenant's database name such as "velorin_6_nord" is longer than its column's 150 pixels); a
  // stored width stands.
  if (g && EingebauteMandantenbreiten(f.zBMandant))
    geraetetab::SpaltenAufText(g, g->RowCount - 1, [&f, g](int c, int r) { return MListeText(f, g, c, r); });
}

// Draws each cell completely, since the grid's default drawing is off. The colours go by the field
// number and not by the column, so they move with a field when the columns are assigned
// differently.
void MandantenReiter::frm1_grdM1_MListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& R, TGridDrawState) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_grdM1_MListeDrawCell()", [&] {
    auto* g = static_cast<TStringGrid*>(Sender);
    if (R.Right <= R.Left || R.Bottom <= R.Top || ACol < 0 || ARow < 0) return;
    TCanvas* cv = g->Canvas;
    TColor pinsel = clWhite, schrift = clBlack;
    const TColor linie = clOlive;
    const String satz = g->Cells[0][ARow];
    const int k = geraete::SpaltenFeld(f.zTabIndMand, ACol);
    String text = MListeText(f, g, ACol, ARow);
    TRect zelle = R;
    bool ausgenommen = false;
    if (ARow == 0) {
      pinsel = g->FixedColor;
      schrift = ACol == 0 ? clRed : clOlive;
      zelle.Right -= 1;
    } else {
      switch (k) {
        case 1:
          pinsel = g->FixedColor;
          schrift = clRed;
          // Marks the tenant in use. The comparison ignores case, so a different spelling of the
          // same database name is still marked.
          if (AnsiLowerCase(text) == AnsiLowerCase(f.zDBName)) {
            pinsel = farbe::kMaigruen;
            schrift = clGreen;
          }
          break;
        case 2:
          schrift = clBlue;
          // A tenant without stored data gets red text and is kept out of the grey striping below.
          if (text == "<keine Daten in DB>") {
            schrift = clRed;
            ausgenommen = true;
          }
          break;
        // clang-format off
        case 3: schrift = clNavy; break;
        case 8: case 9: case 10: case 11: schrift = clGreen; break;
        case 16: schrift = clGray; break;
        default: break;
          // clang-format on
      }
      // Stripes the rows 2, 4, 6 and so on. Field 1 is left out by k > 1, so the mark of the
      // current tenant is not painted over.
      if (f.oMStil.ZeileOdd && ARow % 2 == 0 && !ausgenommen && k > 1) pinsel = farbe::kHellgrau;
    }
    if (!g->Enabled) {
      pinsel = farbe::kHellgrau;
      schrift = clGray;
    }
    cv->Brush->Color = pinsel;
    cv->FillRect(zelle);
    // The title row and the first column have their lines in any case; for the other cells the two
    // options decide.
    kit::Linien(cv, R, linie, f.oMStil.RahmenZ || ARow == 0 || ACol == 0, f.oMStil.RahmenS || ARow == 0 || ACol == 0);
    // Added after the text was fetched through MListeText, so the debug record does not count in
    // the column widths.
    if (ACol == 0 && f.oDebug) text += "  => " + satz;
    geraetetab::ZellenText(cv, R, text, schrift);
    if (ARow > 0 && ACol > 0 && ARow == g->Row) {
      geraetetab::ZellenRahmen(cv, R);
    }
  });
}

// The grid raises this event before it moves to the new row, so Row still names the old one. The
// work is therefore left to the timer, whose Tag says what is to be done when it fires.
void MandantenReiter::frm1_grdM1_MListeSelectCell(TObject*, int, int, bool& CanSelect) {
  TForm1& f = Mf();
  CanSelect = true;
  f.frm1_tmrPrgStart->Tag = kStartMandanten;
  f.frm1_tmrPrgStart->Enabled = true;
}

// Switches the program to the marked tenant. The right, the row, the difference from the current
// database and the question are checked first. Then the old connection is closed, the names are
// changed and the new connection is opened; the names must change between the two connection
// steps.
void MandantenReiter::frm1_imgM1_WechselnClick(TObject*) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_imgM1_WechselnClick()", [&] {
    if (!Sicherheit(1, 41, "")) return;
    TStringGrid* g = frm1_grdM1_MListe;
    if (g->Row < 1 || g->Row >= g->RowCount || Trim(String(g->Cells[0][g->Row])).empty()) {
      ShowMessage("Markieren Sie erst einen gültigen Mandanteneintrag.");
      return;
    }
    const String satz = g->Cells[0][g->Row];
    const String neu = DateiPipe(1, 1, satz, "!!");
    const String name = DateiPipe(1, 2, satz, "!!");
    const String t = "Aktueller Mandant\t: " + f.zDBName + "\r\r" + "Neuer Mandant    \t: " + neu + "\r";
    if (neu == f.zDBName) {
      ShowMessage("Ein Wechsel ist nicht notwendig, da die ausgewählte Datenbank bereits aktiv ist.\r\r" + t);
      return;
    }
    if (!kit::Frage("Wollen Sie auf den markierten Mandanten wechseln?\r\r" + t, "Mandanten wechseln", MB_ICONQUESTION))
      return;
    // A running edit of a device ends first, which releases this workstation's lock in the old tenant.
    if (f.Geraete->Bearbeitungsmodus()) {
      // The Tag is set before the call because the handler is run directly, without a real click.
      f.Geraete->frm1_btnMarkieren->Tag = 0;
      f.Geraete->frm1_btnMarkierenClick(f.Geraete->frm1_btnMarkieren);
    }
    // Written before zMandant and zDBName are overwritten, as the entry also names the previous
    // tenant.
    BerichtFunktion(3, 5,
                    "Mandant gewechselt: " + name + " / " + neu + "  (Vorher: " + f.zMandant + " / " + f.zDBName + ")");
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    f.frm1_tabAuswahl->ActivePageIndex = 0;
    if (DB_ConnectPruefen(0)) {
      DB_Connect(1, 0, "");
      f.frm1_panInfoTafel->Caption = "Mandantenwechsel - Bitte warten...";
      f.frm1_lblInfoText->Caption = "Beende DB Connect.";
      f.frm1_panInfoTafel->Visible = true;
      // The close is synchronous: the wait tests the connection itself, bounded as before.
      for (int i = 0; i < 2500 && f.frm1_sqlConnect1 && f.frm1_sqlConnect1->Connected; ++i)
        Application->ProcessMessages();
      f.frm1_panInfoTafel->Visible = false;
    }
    Application->ProcessMessages();
    // From here on the new database counts as the current one. zMandant takes the database name
    // too, not the tenant's name from field 2.
    f.zDBName = neu;
    f.zMandant = f.zDBName;
    if (auto* l = Element<TLabel>(&f, "frm1_txt_Mandant")) l->Caption = f.zMandant;
    {
      // The block ends the life of the ini object before the new connection is started.
      TIniFile ini(f.zKundePfad + "kunde_db_editor.ini");
      ini.WriteString("Datenbank", "Bankname", neu);
    }
    f.Cursor = crHourGlass;
    Application->ProcessMessages();
    // ProcessMessages below would otherwise let clicks through in the middle of connecting. This
    // method does not enable the form again itself.
    f.Enabled = false;
    f.frm1_ToolBar1->Repaint();
    f.frm1_tabAuswahl->Repaint();
    f.frm1_panInfoTafel->Visible = true;
    Application->ProcessMessages();
    f.frm1_lblInfoText->Caption = "Starte DB Connect >" + neu + "< ...";
    Application->ProcessMessages();
    f.frm1_btn2_dbConnectClick(f.frm1_btn2_dbConnect);
    Application->ProcessMessages();
    // Replaces whatever task the timer had, also a pending kStartMandanten from a selection. The
    // Tag is set before Enabled, so the timer cannot fire with the old task.
    f.frm1_tmrPrgStart->Tag = kStartLayoutsDB;
    f.frm1_tmrPrgStart->Interval = 250;
    f.frm1_tmrPrgStart->Enabled = true;
  });
}

// Works in both directions, chosen by the Tag. With 0, as after a user's click, the ticks are read
// into the settings and the list is redrawn; with 99 the settings are shown as ticks.
void MandantenReiter::frm1_chkM1_ListeOptsClickCheck(TObject*) {
  TForm1& f = Mf();
  TCheckListBox* c = frm1_chkM1_ListeOpts;
  const int tag = c->Tag;
  // Reset at once, so the next click of the user is read as a change again.
  c->Tag = 0;
  // Entry 0 of the list is its heading, so setting i belongs to entry i + 1: RahmenZ to 1, RahmenS
  // to 2, ZeileOdd to 3. The order here must match the texts given to Optionsliste in the
  // constructor.
  bool* flags[] = {&f.oMStil.RahmenZ, &f.oMStil.RahmenS, &f.oMStil.ZeileOdd};
  if (tag == 0) {
    for (int i = 0; i < 3; ++i) *flags[i] = c->Checked[i + 1];
    frm1_grdM1_MListe->Repaint();
  } else if (tag == 99) {
    c->Header[0] = true;
    for (int i = 0; i < 3; ++i) c->Checked[i + 1] = *flags[i];
  }
}
