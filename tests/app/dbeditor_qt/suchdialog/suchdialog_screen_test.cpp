// The records page, the search dialog and the SQL search on screen: the records grid sorted by a
// header click (sort frame and symbol), the search dialog with its hits and highlight, the SQL
// search's criteria page and its result page with a criterion's header marked; their symbols and
// buttons clicked (every box closed as a user would), Escape and the close box; pictures go to
// <build>/screens/ for a person to look at.

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/suchdialog/suchdialog.h"
#include "app/dbeditor_qt/editor_forms.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

namespace {

using dbeditor::Form1;
using dbeditor::Form6;
using dbeditor::Form7;

void Fuellen(TStringGrid* g) {
  g->ColCount = 4;
  g->RowCount = 5;
  g->Cells[0][0] = "|Name|Ort|Notiz|";
  g->Cells[0][1] = "|Anton|Ulm|Stammkunde seit 2019|";
  g->Cells[0][2] = "|Berta|Köln|Rückruf erbeten|";
  g->Cells[0][3] = "|O'Neil|Bonn|Lieferadresse: Hof 3|";
  g->Cells[0][4] = "|Cäsar|Aachen||";
}

class EditorSearchOnScreen : public editorscreen::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    TestordnerAnlegen("dbeditor_suche_screen", {"Kunde/Konfiguration", "Temp"});
    FormenAnlegen();
    Form1->zKonfigPfad = dir_.string() + "/Kunde/Konfiguration/";
    Form1->zDBEditorIni = dir_.string() + "/Kunde/kunde_db_editor.ini";
    Form1->oCatchError = true;
    Form1->frm1_tmrConnect->Enabled = false;
    BoxenSchliessen(true);
    Form1->Show();
    Form1->frm1_tmrConnect->Enabled = false;
    Form1->DatenbankSeitenFreigeben(true);  // the database pages as a connect leaves them
    Form1->frm1_tabReiter->ActivePage = Form1->frm1_tabRecords;
    Form1->Datensaetzeseite->frm1_clb6_OptionenClickCheck(nullptr);  // Tag 99: the options shown as stored
    Fuellen(Form1->frm1_grd6_Inhalt);
    Form1->frm1_pan6_Info->Hint = "adressen";
    Form1->frm1_pan6_Info->Caption = "Datenbank: velorin_4     Tabelle: adressen";
    Form1->Datensaetzeseite->frm1_lbl6_Titel5->Caption = "Inhalt der Tabelle (4):";
    for (TControl* c : {static_cast<TControl*>(Form1->Datensaetzeseite->frm1_lbl6_Suche),
                        static_cast<TControl*>(Form1->Datensaetzeseite->frm1_ed6_Suche),
                        static_cast<TControl*>(Form1->Datensaetzeseite->frm1_btn6_Suchen),
                        static_cast<TControl*>(Form1->Datensaetzeseite->frm1_img6_Suchen),
                        static_cast<TControl*>(Form1->Datensaetzeseite->frm1_img6_Markierten),
                        static_cast<TControl*>(Form1->Datensaetzeseite->frm1_img6_Export),
                        static_cast<TControl*>(Form1->Datensaetzeseite->frm1_img6_Schere)})
      c->Visible = true;
    Settle();
  }
  // Whether a colour occurs on the pixels from x0 to x1 of line y of a control (a one-pixel frame).
  static bool Linie(const QImage& bild, TControl* c, int x0, int x1, int y, const QColor& farbe) {
    for (int x = x0; x <= x1; ++x)
      if (Farbe(bild, c, x, y) == farbe) return true;
    return false;
  }
};

TEST_F(EditorSearchOnScreen, RecordsGridSortsByAHeaderClickAndShowsItsMark) {
  TStringGrid* g = Form1->frm1_grd6_Inhalt;
  const TRect z = g->CellRect(2, 0);
  Klick(g, z.Left + 30, z.Top + 8);
  ASSERT_EQ(Form1->Datensaetzeseite->iInhaltSortSpalte, 2);
  EXPECT_EQ(g->Cells[0][1], "|Cäsar|Aachen||");
  QImage bild = Shot(Form1, "dbeditor_records_sorted");
  ASSERT_FALSE(bild.isNull());
  EXPECT_TRUE(Linie(bild, g, z.Left - 2, z.Left + 4, z.Top + 9, QColor(0, 0, 255)));  // the ascending frame
  EXPECT_EQ(Farbe(bild, g, z.Left + 50, z.Top + 9), QColor(166, 202, 240));
  const TRect nr = g->CellRect(0, 2);
  EXPECT_EQ(Farbe(bild, g, nr.Left + 35, nr.Top + 9), QColor(221, 238, 255));
  const TRect grau = g->CellRect(1, 2);
  EXPECT_EQ(Farbe(bild, g, grau.Left + 80, grau.Top + 9), QColor(238, 238, 238));  // even row grey
  const TRect weiss = g->CellRect(1, 3);
  EXPECT_EQ(Farbe(bild, g, weiss.Left + 80, weiss.Top + 9), QColor(255, 255, 255));
  Klick(g, z.Left + 30, z.Top + 8);
  EXPECT_TRUE(Form1->Datensaetzeseite->oInhaltAbsteigend);
  bild = Shot(Form1, "dbeditor_records_descending");
  EXPECT_TRUE(Linie(bild, g, z.Left - 2, z.Left + 4, z.Top + 9, QColor(255, 0, 0)));
  Klick(Form1->Datensaetzeseite->frm1_img6_Optionen);
  EXPECT_TRUE(Form1->Datensaetzeseite->frm1_clb6_Optionen->Visible);
  Shot(Form1, "dbeditor_records_options");
  Klick(Form1->Datensaetzeseite->frm1_img6_Optionen);
  Klick(Form1->Datensaetzeseite->frm1_img6_Markierten);
  Klick(Form1->Datensaetzeseite->frm1_img6_Schere);
  EXPECT_EQ(Form1->Datensaetzeseite->frm1_lbl6_Titel5->Caption(), "Inhalt der Tabelle (0):");
  EXPECT_NE(texte.find("Markieren Sie erst einen Datensatz.") + texte.find("bereits sichtbar"), 2 * std::string::npos)
      << texte;
}

TEST_F(EditorSearchOnScreen, SearchDialogListsHitsAndClosesByEscapeAndCloseBox) {
  Form1->Datensaetzeseite->frm1_ed6_Suche->Text = "ulm köln";
  Klick(Form1->Datensaetzeseite->frm1_img6_Suchen);
  Warten([] { return Form6->frm6_cbAuswahl->Items->Count > 0; });
  ASSERT_TRUE(Form6->Visible);
  EXPECT_FALSE(Form1->Enabled);
  Klick(Form6->frm6_btnSuchen);
  EXPECT_EQ(Form6->frm6_lblTitel5->Caption(), "Daten (2):");
  const QImage bild = Shot(Form6, "dbeditor_suche");
  ASSERT_FALSE(bild.isNull());
  for (TControl* b : {static_cast<TControl*>(Form6->frm6_btnBeenden), static_cast<TControl*>(Form6->frm6_btnAnzeigen)})
    EXPECT_LE(b->Left + b->Width, Form6->ClientWidth - 4) << b->Name();  // whole, with its border
  // The grid fills the window down to just above the status bar.
  EXPECT_EQ(Form6->frm6_grdDaten->Top + Form6->frm6_grdDaten->Height, Form6->frm6_stbStatus->Top - 8);
  const TRect ort = Form6->frm6_grdDaten->CellRect(2, 1);
  EXPECT_EQ(Farbe(bild, Form6->frm6_grdDaten, ort.Left + 80, ort.Top + 9), QColor(255, 255, 0));  // "Ulm" found
  const TRect nr = Form6->frm6_grdDaten->CellRect(0, 1);
  EXPECT_EQ(Farbe(bild, Form6->frm6_grdDaten, nr.Left + 35, nr.Top + 9), QColor(0xEE, 0xFF, 0xEE));
  Klick(Form6->frm6_imgInformation);
  Klick(Form6->frm6_imgOptionen);
  Shot(Form6, "dbeditor_suche_options");
  Klick(Form6->frm6_imgOptionen);
  Klick(Form6->frm6_imgHilfe);
  Elapse(100);
  EXPECT_NE(texte.find("Filterangaben"), std::string::npos) << texte;
  EXPECT_TRUE(texte.Lesen("Diese Themendatei kann nicht gefunden werden!?")) << texte;
  vcl::input::PressKey(Form6->frm6_grdDaten, VK_ESCAPE);
  Settle();
  EXPECT_FALSE(Form6->Visible);
  EXPECT_TRUE(Form1->Enabled);

  Klick(Form1->Datensaetzeseite->frm1_img6_Suchen);
  Warten([] { return static_cast<bool>(Form6->Visible); });
  W(Form6)->close();  // the close box
  Settle();
  EXPECT_FALSE(Form6->Visible);
  EXPECT_TRUE(Form1->Enabled);
}

// The SQL search's functions popup is drawn by the main window's menu painter: the symbol column's
// silver and white lines at x 19 and 20 of each entry.
TEST_F(EditorSearchOnScreen, TheFunctionsPopupIsDrawnByTheMenuPainter) {
  Form7->Show();
  Warten([] { return !Form7->frm7_tmrStart->Enabled; });
  QImage bild;
  QRect zeile;
  QTimer::singleShot(200, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      bild = Shot(menu, "dbeditor_menu_sqlfunktionen");
      zeile = menu->actionGeometry(menu->actions().at(0));
      menu->close();
    }
  });
  Form7->frm7_popFunktionen->Popup(100, 100);
  Settle();
  ASSERT_FALSE(bild.isNull());
  const qreal f = bild.devicePixelRatio();
  EXPECT_EQ(bild.pixelColor(QPoint(zeile.left() + 19, zeile.center().y()) * f), QColor(224, 224, 224));
  EXPECT_EQ(bild.pixelColor(QPoint(zeile.left() + 20, zeile.center().y()) * f), QColor(255, 255, 255));
  W(Form7)->close();
  Settle();
}

TEST_F(EditorSearchOnScreen, SqlSearchCriteriaAndResultHeader) {
  Form7->frm7_cb1_Tabelle->Items->Add("adressen");
  Form7->frm7_cb2_Tabelle->Items->Add("adressen");
  Form1->Datensaetzeseite->frm1_cb6_Tabelle->Items->Add("adressen");
  Form1->Datensaetzeseite->frm1_cb6_Tabelle->ItemIndex = 0;
  Form7->Show();
  Warten([] { return !Form7->frm7_tmrStart->Enabled; });
  ASSERT_TRUE(Form7->Visible);
  EXPECT_EQ(Form7->Width, 815);
  EXPECT_EQ(Form7->frm7_mem1_SQL->Text(), "SELECT * FROM adressen");
  ASSERT_FALSE(Shot(Form7, "dbeditor_sqlsuche_vorgaben").isNull());

  // A quote typed into a search text: the statement follows every key, the quote doubled.
  Form7->frm7_cb1_Feld1->Items->Add("Ort");
  Form7->frm7_cb1_Feld1->ItemIndex = 0;
  QTest::keyClicks(W(Form7->frm7_ed1_Suche1), "O'Neil");
  Settle();
  EXPECT_EQ(Form7->frm7_mem1_SQL->Text(), "SELECT * FROM adressen WHERE Ort LIKE '%O''Neil%'");
  Shot(Form7, "dbeditor_sqlsuche_zitat");
  Form7->frm7_ed1_Suche1->Text = "";
  Form7->frm7_cb1_Feld1->Items->Clear();

  // The result page as a run leaves it, with "Ort" a criterion of row 1.
  Form7->frm7_cb1_Feld1->Items->Add("Ort");
  Form7->frm7_cb1_Feld1->ItemIndex = 0;
  Fuellen(Form7->frm7_grd2_Daten);
  Form7->frm7_lbl2_Titel->Caption = "Inhalt der Tabelle (4):";
  Form7->frm7_tabReiter->ActivePage = Form7->frm7_tab2_Ergebnis;
  Settle();
  TStringGrid* g = Form7->frm7_grd2_Daten;
  const TRect name = g->CellRect(1, 0);
  Klick(g, name.Left + 30, name.Top + 8);
  EXPECT_EQ(Form7->iSortSpalte, 1);
  const QImage bild = Shot(Form7, "dbeditor_sqlsuche_ergebnis");
  ASSERT_FALSE(bild.isNull());
  const TRect ort = g->CellRect(2, 0);
  EXPECT_EQ(Farbe(bild, g, ort.Left + 60, ort.Top + 9), QColor(0, 255, 0));  // the criterion's header lime
  EXPECT_EQ(Farbe(bild, g, name.Left + 40, name.Top + 9), QColor(166, 202, 240));
  Klick(Form7->frm7_img2_Optionen);
  Shot(Form7, "dbeditor_sqlsuche_options");
  Klick(Form7->frm7_img2_Optionen);
  // A run the server refused: the grid empty, the count 0, the reason in the status bar.
  const String grund =
      "Fehler in der SQL-Anweisung: SELECT command denied to user 'Kunde'@'localhost' for table `mysql`.`user` [Fehler "
      "1142]";
  DB_FehlerMerken(grund);
  Form7->frm7_stbStatus->SimpleText = "Datenbank: velorin_4     Tabelle: adressen     16.12.2026, 09:05:07  (Mi)";
  Form7->ErgebnisFehler("sql_error");
  Settle();
  Shot(Form7, "dbeditor_sqlsuche_fehler");
  EXPECT_EQ(Form7->frm7_lbl2_Titel->Caption(), "Inhalt der Tabelle (0):");
  EXPECT_NE(String(Form7->frm7_stbStatus->SimpleText).find("SQL Fehler => " + grund), String::npos);
  Fuellen(Form7->frm7_grd2_Daten);
  Form7->frm7_tabReiter->ActivePage = Form7->frm7_tab3_Status;
  Settle();
  Shot(Form7, "dbeditor_sqlsuche_status");
  Form7->frm7_tabReiter->ActivePage = Form7->frm7_tab1_Vorgaben;
  Settle();
  Klick(Form7->frm7_img1_Hilfe);
  EXPECT_TRUE(texte.Lesen("Diese Themendatei kann nicht gefunden werden!?")) << texte;
  Klick(Form7->frm7_img1_ZW_Kopieren);
  vcl::input::PressKey(Form7->frm7_mem1_SQL, VK_ESCAPE);
  Settle();
  EXPECT_FALSE(Form7->Visible);
  EXPECT_TRUE(Form1->Enabled);
  Form7->Show();
  Warten([] { return !Form7->frm7_tmrStart->Enabled; });
  W(Form7)->close();
  Settle();
  EXPECT_FALSE(Form7->Visible);
  EXPECT_TRUE(Form1->Enabled);
}

}  // namespace
