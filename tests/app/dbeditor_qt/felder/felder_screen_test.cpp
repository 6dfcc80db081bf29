// The database editor's Fields page and field administration dialog on screen: the field list of a
// table, the dialog on a field and on the protected first field, stepped through by menu, the input
// panel on the type row, the options shown, the images clicked (every box closed as a user would),
// Escape and the close box; pictures go to <build>/screens/ for a person to look at.

#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor_qt/editor_forms.h"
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
using dbeditor::Form5;

class EditorFieldsOnScreen : public editorscreen::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    TestordnerAnlegen("dbeditor_fields_screen", {"Kunde", "Temp"});
    FormenAnlegen();
    editorscreen::FelderFuellen();
    BoxenSchliessen();
  }
  void Oeffnen(int feld) {
    Form5->frm5_lblTitel->Caption = "MySQL : adressen";
    Form5->frm5_lblTitel->Hint = "|MySQL|adressen|||";
    Form5->frm5_lblRow->Caption = IntToStr(feld);
    Form5->frm5_lblIndex->Caption = "";
    Form5->Tag = 1;
    Form5->Show();
    Warten([] { return !Form5->frm5_lblIndex->Caption().empty(); });
  }
};

TEST_F(EditorFieldsOnScreen, FieldListAndFieldDialog) {
  Form1->Show();
  Form1->frm1_tmrConnect->Enabled = false;           // no login and no connect: the window as shown
  Form1->DatenbankSeitenFreigeben(true);             // the database pages as a connect leaves them
  Form1->Felderseite->frm1_clb7_Optionen->Tag = 99;  // the options list as the start timer fills it
  Form1->Felderseite->frm1_clb7_OptionenClickCheck(nullptr);
  Form1->frm1_tabReiter->ActivePage = Form1->frm1_tabFields;
  Form1->Felderseite->frm1_grd7_Fields->Row = 2;
  Settle();
  const QImage liste = Shot(Form1, "dbeditor_fields");
  ASSERT_FALSE(liste.isNull());
  TStringGrid* g = Form1->Felderseite->frm1_grd7_Fields;
  EXPECT_EQ(Zellfarbe(liste, g, 3, 0), QColor(166, 202, 240));  // title row
  EXPECT_EQ(Zellfarbe(liste, g, 0, 3), QColor(221, 238, 255));  // number column
  EXPECT_EQ(Zellfarbe(liste, g, 3, 4), QColor(238, 238, 238));  // an even row is grey
  EXPECT_EQ(Zellfarbe(liste, g, 3, 3), QColor(255, 255, 255));
  Klick(Form1->Felderseite->frm1_img7_Optionen);
  EXPECT_TRUE(Form1->Felderseite->frm1_clb7_Optionen->Visible);
  EXPECT_TRUE(Form1->Felderseite->frm1_clb7_Optionen->Checked[1]);
  EXPECT_FALSE(Form1->Felderseite->frm1_clb7_Optionen->Checked[2]);
  Shot(Form1, "dbeditor_fields_options");
  Klick(Form1->Felderseite->frm1_img7_Optionen);

  Oeffnen(2);
  ASSERT_EQ(Form5->frm5_lblIndex->Caption(), "Feld: 2 von 4");
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(Form5->frm5_grdDaten->Cells[1][1], "Name");
  EXPECT_FALSE(Form5->frm5_btnAendern->Enabled);  // until input is taken over
  EXPECT_FALSE(Form5->frm5_btnNeuHinten->Enabled);
  EXPECT_FALSE(Form5->frm5_panEingabe->Visible);
  const QImage dialog = Shot(Form5, "dbeditor_fielddialog");
  ASSERT_FALSE(dialog.isNull());
  // The button column inside the window; the change and insert buttons greyed while disabled,
  // the key buttons in black.
  auto dunkel = [&](TControl* b) {
    QWidget* w = W(b);
    int n = 0;
    for (int x = 4; x < b->Width - 4; ++x)
      for (int y = 4; y < b->Height - 4; ++y) {
        const QColor c(dialog.pixel(w->mapTo(w->window(), QPoint(x, y)) * dialog.devicePixelRatio()));
        n += c.red() < 60 && c.green() < 60 && c.blue() < 60;
      }
    return n;
  };
  for (TButton* b : {Form5->frm5_btnAendern, Form5->frm5_btnNeuVorne, Form5->frm5_btnNeuMitte, Form5->frm5_btnNeuHinten,
                     Form5->frm5_btnPrimary, Form5->frm5_btnBeenden}) {
    EXPECT_LE(b->Left + b->Width, Form5->ClientWidth - 4) << b->Name();
    if (b->Enabled)
      EXPECT_GT(dunkel(b), 20) << b->Name();
    else
      EXPECT_EQ(dunkel(b), 0) << b->Name();
  }
  EXPECT_LE(Form5->frm5_grdDaten->Left + Form5->frm5_grdDaten->Width, Form5->frm5_btnAendern->Left);
  TStringGrid* d = Form5->frm5_grdDaten;
  EXPECT_EQ(Zellfarbe(dialog, d, 1, 0), QColor(166, 202, 240));
  EXPECT_EQ(Zellfarbe(dialog, d, 0, 3), QColor(238, 255, 238));
  EXPECT_EQ(Zellfarbe(dialog, d, 1, 4), QColor(238, 238, 238));

  // The input panel on the type row: the type list, the loaded type picked.
  String wert;
  Form5->frm5_grdDatenGetEditText(d, 1, 2, wert);
  Settle();
  ASSERT_TRUE(Form5->frm5_panEingabe->Visible);
  EXPECT_EQ(Form5->frm5_cbP_Eingabe->Text(), "STRING");
  // The panel and its images stay inside the grid, clear of the buttons beside it.
  TPanel* p = Form5->frm5_panEingabe;
  EXPECT_LE(p->Left + p->Width, d->Left + d->Width);
  EXPECT_LE(p->Left + Form5->frm5_imgP_Cancel->Left + Form5->frm5_imgP_Cancel->Width, Form5->frm5_btnAendern->Left);
  Shot(Form5, "dbeditor_fielddialog_input");
  QTest::keyClick(W(Form5), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form5->frm5_panEingabe->Visible);
  EXPECT_TRUE(Form5->Visible);

  // The protected first field, by menu.
  vcl::input::ClickMenu(Form5->frm5_MenuNavigation_Erstes);
  Settle();
  EXPECT_EQ(d->Cells[1][1], "FELD_ID");
  EXPECT_TRUE(Form5->frm5_lblWarnung->Visible);
  Shot(Form5, "dbeditor_fielddialog_protected");
  vcl::input::ClickMenu(Form5->frm5_MenuNavigation_Letztes);
  Settle();
  EXPECT_EQ(d->Cells[1][1], "Notiz");

  Klick(Form5->frm5_imgOptionen);
  EXPECT_TRUE(Form5->frm5_clbOptionen->Visible);
  Shot(Form5, "dbeditor_fielddialog_options");
  Klick(Form5->frm5_imgOptionen);
  for (TControl* c : {static_cast<TControl*>(Form5->frm5_imgZWKopieren), static_cast<TControl*>(Form5->frm5_imgExport),
                      static_cast<TControl*>(Form5->frm5_imgHilfe), static_cast<TControl*>(Form5->frm5_imgZWClipboard),
                      static_cast<TControl*>(Form5->frm5_imgFeldRefresh)})
    Klick(c);
  Elapse(100);
  // Copy, export (no export program is set here), help (no topics file) and refresh say so.
  for (const char* t : {"Aktuelle Felddaten (Field) in Zwischenablage kopiert.",
                        "Das angegebene Exportprogramm kann nicht gefunden werden!?",
                        "Diese Themendatei kann nicht gefunden werden!?", "Datensatz aktualisiert (refresht)."})
    EXPECT_TRUE(texte.Lesen(t)) << t << ": " << texte;
  EXPECT_TRUE(Form5->Visible);

  vcl::input::PressKey(d, VK_ESCAPE);
  Settle();
  EXPECT_FALSE(Form5->Visible);
  EXPECT_TRUE(Form1->Enabled);

  Oeffnen(3);
  QTest::keyClick(W(Form5), Qt::Key_F4, Qt::AltModifier);
  Settle();
  if (Form5->Visible) {
    W(Form5)->close();  // the close box
    Settle();
  }
  EXPECT_FALSE(Form5->Visible);
  EXPECT_TRUE(Form1->Enabled);
}

}  // namespace
