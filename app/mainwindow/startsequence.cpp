// Main window: the start timer. Its first ticks do the real start-up while the window is already on
// the screen (tag 0, 100, then 1); afterwards it runs the action whose number a handler has put into
// its Tag.
#include "app/foundation/clients.h"
#include "app/foundation/pipe.h"
#include "app/foundation/timestamp.h"
#include "app/mainwindow/mainform.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

namespace {

const char* const kKeineDatenbank =
    "Es besteht keine aktive Datenbankverbindung (MySQL).\r\r"
    "Daher werden jetzt Beispieldaten geladen, so dass Sie\r"
    "sich die Software anschauen können.\r\r"
    "Bitte lesen Sie die Hinweise für MySQL Einrichtung im\r"
    "Handbuch (Menü Hilfe). Gerne stehen wir Ihnen bei der\r"
    "Ersteinrichtung einer MySQL Datenbank zur Verfügung.";

// The sample rows of a list: the first ten lines of the file, trimmed, empty ones skipped, one row
// record per row from row 1 on; the list keeps at least two data rows.
void Beispieldaten(const String& datei, TStringGrid* grid) {
  if (!FileExists(datei)) return;
  TStringList zeilen;
  zeilen.LoadFromFile(datei);
  int n = 0;
  grid->RowCount = 12;
  for (int i = 0; i < zeilen.Count && i < 10; ++i) {
    const String z = Trim(String(zeilen.Strings[i]));
    if (!z.empty()) grid->Cells[0][++n] = z;
  }
  grid->RowCount = (n < 2 ? 2 : n) + 1;
}

}  // namespace

void TForm1::StartInfo(const String& Text) {
  frm1_lblInfoText->Caption = Text;
  Application->ProcessMessages();
}

void TForm1::frm1_tmrPrgStartTimer(TObject*) {
  frm1_tmrPrgStart->Enabled = false;
  try {
    Cursor = crHourGlass;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    int tag = frm1_tmrPrgStart->Tag;
    frm1_tmrPrgStart->Tag = 0;

    if (tag == 0) {
      // The time since which this workstation is online; the client file carries it.
      frm1_rtfInfoKunde->Hint = ZeitStempel(12, "");

      StartInfo("Stelle Optionslisten ein...");
      frm1_chkDB_Opts->Tag = 99;
      frm1_chkDB_OptsClickCheck(frm1_chkDB_Opts);

      if (iHGFarbe == 0 || iHGFarbe == clNone) iHGFarbe = clBtnFace;
      Color = static_cast<TColor>(iHGFarbe);
      frm1_stbStatus->Color = static_cast<TColor>(iHGFarbe);
      WindowState = wsNormal;

      StartInfo("Prüfe Clienten...");
      Clienten(1);
      int anzahl = 1;
      if (!TryStrToInt(Trim(Clienten(2)), anzahl)) anzahl = 1;
      frm1_stbStatus->Panels->Items[4]->Text = "Clienten: " + IntToStr(anzahl);
      frm1_stbStatus->Repaint();

      frm1_lblInfoText->Caption = "Starte DB Connect...";
      frm1_btn2_dbConnectClick(nullptr);
      Application->ProcessMessages();

      StartInfo("Lade Felddaten aus INI (Titel/Breiten)...");
      LayoutsAusIni();
      tag = 100;
    }

    if (tag == 100) {
      StartInfo("Lade Felddaten aus DB (Titel/Breiten)...");
      if (frm1_stbStatus->Panels->Items[5]->Text == "0") LayoutsAusDB();
      frm1_rtfInfoKunde->Hint = ZeitStempel(12, "");
      if (oMaximiert) WindowState = wsMaximized;
      Application->ProcessMessages();
      frm1_tmrPrgStart->Tag = 1;
      frm1_tmrPrgStart->Enabled = true;
    } else if (tag == 1) {
      StartInfo("Feld-/Tabellendaten einstellen...");
      LayoutsAnwenden();
      if (!oNoStart) {
        if (frm1_stbStatus->Panels->Items[5]->Text != "0") {
          // Without a database every error box would repeat the same news: they stay off.
          oCatchError = true;
          Application->MessageBox(kKeineDatenbank, "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
          Application->ProcessMessages();
          BringToFront();
          Application->ProcessMessages();
          StartInfo("Lade " + zObjektMehrzahl + "daten...");
          Beispieldaten(zProgPfad + "Beispieldaten_" + zObjektMehrzahl + ".txt", frm1_grd1_GListe);
        }
      }
      StartInfo("Aktualisiere Ansichten...");
      frm1_panInfoTafel->Visible = false;
      Caption = zProgTitel;
      Cursor = crDefault;
      Enabled = true;
      Application->ProcessMessages();
      frm1_ToolBar1->Repaint();
      Screen->Cursor = crDefault;
      Application->ProcessMessages();
    }

    Cursor = crDefault;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  } catch (const std::exception& e) {
    Cursor = crDefault;
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "TForm1::frm1_tmrPrgStart()", MB_OK | MB_ICONERROR);
  }
}
