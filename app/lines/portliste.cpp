// Loading a panel's port list: the panel start that the start timer runs, the reorganisation of the
// port line list against the panel's present ports, and the load into the line grid.
#include "app/foundation/byname.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/zeitstempel.h"
#include "app/lines/leitungseditorintern.h"
#include "app/objects/akports.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor23;

namespace {

// clang-format off
const ByNameTable kByName("lines/portliste.cpp", {
});
// clang-format on

}  // namespace

namespace editor23 {

// Builds the panel's head record from row r and from the rack's own rows 1 to 3 in column 7 of the
// same grid. Row r is not checked here, so the caller has to. A cell of column 0 or 2 that holds
// no number gives 0.
String PanelKopf(const TStringGrid* g, int r) {
  const int nr = StrToIntDef(Trim(String(g->Cells[0][r])), 0);
  const int he = StrToIntDef(Trim(String(g->Cells[2][r])), 0);
  const String ort7 = g->Cells[7][2];
  String ort;
  // The location is what stands between the first "(" and the next ")": "Plan (Keller) A" gives
  // "Keller". Without a ")" the whole rest counts, without a "(" the location stays empty.
  const int a = Pos("(", ort7);
  if (a > 0) {
    const String rest = Copy(ort7, a + 1, static_cast<int>(ort7.size()));
    const int b = Pos(")", rest);
    ort = b > 0 ? Copy(rest, 1, b - 1) : rest;
  }
  return "|Schrank|" + String(g->Cells[7][3]) + "|Anzahl HE|" + String(g->Cells[7][1]) + "|Standort|" + ort +
         "| ||HE / Nr.|" + IntToStr(he) + " / " + IntToStr(nr) + "|Panelname|" + String(g->Cells[5][r]) + "|Paneltyp|" +
         String(g->Cells[4][r]) + "|";
}

}  // namespace editor23

void TForm23::frm23_btnAktuellClick(TObject*) {
  RunGuarded(" TForm23::frm23_btnAktuellClick()", [&] {
    // The form's Tag tells who opened the editor: 1 and 101 fetch the rack name from the host, 27
    // finds it already in the label, and other values leave the head as it is.
    const int modus = Tag;
    const int r = frm23_imgSchrInfo->Tag;
    String name;
    bool kopf = false;
    if (modus == 1) {
      if (LeitungHost* h = Leitungshost()) name = h->GeraeteSchrankwahl();
      kopf = true;
    } else if (modus == 101) {
      if (LeitungHost* h = Leitungshost()) name = h->LeitungAktuellerSchrank();
      kopf = true;
    } else if (modus == 27) {
      name = frm23_lblSchrank->Caption();
      kopf = true;
    }
    if (modus == 1 || modus == 101) frm23_lblSchrank->Caption = name;
    TStringGrid* g = frm23_grdAufrufer;
    // Rows 0 to 3 are the rack's head, so a panel starts at row 4. In configuration mode the
    // reorganisation below then replaces this head text in the same label by the port list.
    if (kopf && g && r >= 4 && r < g->RowCount) frm23_lblPanelInfo->Caption = PanelKopf(g, r);
    if (modus == 27) return;
    frm23_btnBeenden->Tag = 0;
    Application->ProcessMessages();
    if (oKonfigModus) {
      // Tag 0 selects the editor's own pane and not the target pane. The reorganisation has to run
      // first, as it also loads the line grid.
      frm23_btn1_Reorg->Tag = 0;
      frm23_btn1_ReorgClick(frm23_btn1_Reorg);
      frm23_btn5_AktuellClick(frm23_btn5_Aktuell);
      if (frm23_chk6_Vorschau->Checked) frm23_btn6_SchrankClick(frm23_btn6_Schrank);
    }
  });
}

void TForm23::frm23_btn1_ReorgClick(TObject*) {
  // The Tag is a one-time parameter: 0 for the editor's pane, otherwise the target pane. It is
  // cleared before the work starts, so a later plain click means the editor's pane again.
  const int t = frm23_btn1_Reorg->Tag;
  frm23_btn1_Reorg->Tag = 0;
  RunGuarded("TForm23::frm23_btnReorgClick()", [&] {
    const int r = frm23_imgSchrInfo->Tag;
    String eintrag;
    if (t == 0) {
      TStringGrid* g = frm23_grdAufrufer;
      // This return leaves the guarded body but not the method; the two lines at its end still
      // show both grids.
      if (r < 4 || !g || r >= g->RowCount) return;
      frm23_grd1_Leitungen->Visible = false;
      eintrag = g->Cells[11][r];
    } else {
      frm23_grdZ_Leitungen->Visible = false;
      eintrag = frm23_lblZ_PanelInfo->Caption();
    }
    if (Debug()) ShowMessage("Form23::Leitung reorganisieren\r\rPanel: " + eintrag);
    Screen->Cursor = crHourGlass;
    leitung::Reorganisation neu =
        leitung::Reorganisieren(eintrag, [](const String& komp) { return AK_Komponenten(3, 1, komp, ""); });
    Screen->Cursor = crDefault;
    if (neu.status == leitung::Reorg::KomponenteFehlt)
      Application->MessageBox("Die aktive Komponente des Panels wurde nicht gefunden:\r\r" + FT(8, eintrag) +
                                  "\r\rDie bisherigen Leitungsdaten bleiben unverändert.",
                              "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
    // Also reached after the warning above. Count and list go into the labels' Tag and Caption,
    // which frm23_btn1_AktuellClick reads, so they must be set before it is called.
    if (t == 0) {
      frm23_lblPort->Tag = neu.anzahl;
      frm23_lblPanelInfo->Caption = neu.liste;
      frm23_grdAufrufer->Cells[9][r] = std::move(neu.liste);  // its last use
    } else {
      frm23_lblZ_Port->Tag = neu.anzahl;
      frm23_lblZ_PanelInfo->Caption = neu.liste;
    }
    Application->ProcessMessages();
    frm23_btn1_Aktuell->Tag = t;
    frm23_btn1_AktuellClick(frm23_btn1_Aktuell);
  });
  frm23_grd1_Leitungen->Visible = true;
  frm23_grdZ_Leitungen->Visible = true;
}

void TForm23::frm23_btn1_AktuellClick(TObject*) {
  const int t = frm23_btn1_Aktuell->Tag;
  frm23_btn1_Aktuell->Tag = 0;
  RunGuarded("TForm23::frm23_btn1_AktuellClick()", [&] {
    frm23_chk1_Opts->Visible = false;
    TStringGrid* titel = t == 0 ? frm23_grd1_Titel : frm23_grdZ_Titel;
    if (t == 0) {
      titel->Cells[1][0] = frm23_lblSchrank->Caption();
      titel->Cells[3][0] = frm23_lblInfo->Caption();
    }
    titel->Invalidate();
    const String liste = t == 0 ? frm23_lblPanelInfo->Caption() : frm23_lblZ_PanelInfo->Caption();
    // A negative count is taken as 0, so the grid never gets fewer rows than its title row.
    const int anzahl = std::max(t == 0 ? frm23_lblPort->Tag : frm23_lblZ_Port->Tag, 0);
    if (Debug()) ShowMessage("Übergabe Ports/Leitungen: " + liste);
    TStringGrid* g = t == 0 ? frm23_grd1_Leitungen : frm23_grdZ_Leitungen;
    Screen->Cursor = crHourGlass;
    g->Visible = false;
    // Sized in advance for the expected entries plus title row 0; the callback counts m up before
    // it writes, so the first entry lands in row 1. Afterwards the grid is cut to the m entries
    // that really came.
    g->RowCount = anzahl + 1;
    BalkenAnzeige(0, anzahl, 5, "Portdaten verarbeiten");
    int m = 0;
    leitung::ListeMigriert(liste, anzahl, [&](std::string_view form) {
      g->SetCellView(0, ++m, form);
      if (m % 50 == 0) BalkenAnzeige(1, m, 0, "");
    });
    BalkenAnzeige(2, 0, 0, "");
    frm23_pro1_Balken->Position = 0;
    frm23_pro1_Balken->Visible = false;
    TLabel* zahl = t == 0 ? frm23_lbl1_2 : frm23_lblZ_2;
    zahl->Caption = "Übersicht Ports/Leitungen (" + IntToStr(m) + "):";
    if (t == 0) frm23_lblPort->Caption = IntToStr(m) + " Port(s)";
    if (m == 0) {
      // An empty list keeps one blank row below the titles, so that TopRow = 1 further down still
      // has a row to point to.
      g->RowCount = 2;
      g->Rows[1]->Clear();
    } else {
      g->RowCount = m + 1;
    }
    Screen->Cursor = crDefault;
    g->Hint = " Letzte Aktualisierung = " + ZeitStempel(12, "");
    g->LeftCol = 0;
    g->TopRow = 1;
    g->Visible = true;
    if (t == 0) {
      frm23_grd1_Eingabe->TopRow = 0;
      // The first port becomes the input record; with an empty list the input is left untouched.
      if (m > 0) EingabeSetzen(g->Cells[0][1]);
      frm23_img1_MarkierenClick(frm23_img1_Markieren);
      Optionen(frm23_chk3_Opts);
    }
  });
}
