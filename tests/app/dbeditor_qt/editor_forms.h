#pragma once
// The editor's screen tests create its windows as the program does (FormulareErzeugen: Form1,
// Form4, Form3, Form2, Form5, Form6, Form7, Form99) and free them in the reverse order.
// EditorScreenTest is the fixture they share: the forms on the test folder, the user an
// administrator, and the helpers the tests click and read pixels with.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/programmstart.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/start/anmeldung.h"
#include "app/dbeditor/suchdialog/suchdialog.h"
#include "app/foundation/fortschritt.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/bildschirm_fixture.h"

namespace editorscreen {

inline void FormenErzeugen() { dbeditor::FormulareErzeugen(); }

inline void FormenFreigeben() {
  auto weg = [](auto*& form) {
    delete form;
    form = nullptr;
  };
  weg(Form99);
  weg(dbeditor::Form7);
  weg(dbeditor::Form6);
  weg(dbeditor::Form5);
  weg(dbeditor::Form2);
  weg(dbeditor::Form3);
  weg(dbeditor::Form4);
  weg(dbeditor::Form1);
}

// The records tab as a read of the table adressen leaves it: four fields, three rows.
inline void DatensaetzeFuellen() {
  TStrings* felder = dbeditor::Form1->frm1_lb6_Felder->Items;
  for (const char* z :
       {"|Name|Ort|Telefon|Notiz|", "|String|String|String|Memo|", "|40|40|20|65535|", "|1|2|3|4|", "|0|1|2|3|"})
    felder->Add(z);
  TStringGrid* g = dbeditor::Form1->frm1_grd6_Inhalt;
  g->ColCount = 5;
  g->RowCount = 4;
  g->Cells[0][0] = "|Name|Ort|Telefon|Notiz|";
  g->Cells[0][1] = "|Anton|Ulm|0731 12345|Stammkunde seit 2019|";
  g->Cells[0][2] = "|Berta|Köln|0221 5555|Rückruf erbeten|";
  g->Cells[0][3] = "|O'Neil|Bonn||Lieferadresse: Hof 3|";
  dbeditor::Form1->frm1_pan6_Info->Hint = "adressen";
}

// The Fields page as a reading of the table adressen leaves it: the key field and three more.
inline void FelderFuellen() {
  using dbeditor::Form1;
  TStrings* felder = Form1->frm1_lb7_Felder->Items;
  for (const char* z : {"|FELD_ID|Name|Ort|Notiz|", "|Integer|String|String|Memo|", "|4|41|41|0|", "|1|2|3|4|",
                        "|0|1|2|3|", "4", "|0|0|0|0|", "|0|40|40|0|", "|0|0|-1|-1|"})
    felder->Add(z);
  TStringGrid* g = Form1->Felderseite->frm1_grd7_Fields;
  g->RowCount = 5;
  g->Cells[0][1] = "|FELD_ID|Integer|4|0|1|0|0||||0|";
  g->Cells[0][2] = "|Name|String|41|1|2|0|40|latin1_german1_ci|||0|";
  g->Cells[0][3] = "|Ort|String|41|2|3|0|40|latin1_german1_ci|||-1|";
  g->Cells[0][4] = "|Notiz|Memo|0|3|4|0|0|latin1_general_ci|||-1|";
  Form1->Felderseite->frm1_pan7_Info->Hint = "adressen";
  Form1->Felderseite->frm1_pan7_Info->Caption = "Datenbank: Velorin_4     Tabelle: adressen     16.12.2026, 09:05:07";
  Form1->Felderseite->frm1_lbl7_Titel15->Caption = "Inhalt der Tabelle (4):";
  for (TControl* c : {static_cast<TControl*>(Form1->Felderseite->frm1_img7_Markierten),
                      static_cast<TControl*>(Form1->Felderseite->frm1_img7_ListeEnde),
                      static_cast<TControl*>(Form1->Felderseite->frm1_img7_Editor),
                      static_cast<TControl*>(Form1->Felderseite->frm1_img7_Export),
                      static_cast<TControl*>(Form1->Felderseite->frm1_img7_Schere)})
    c->Visible = true;
}

class EditorScreenTest : public screentest::BildschirmTest {
 protected:
  // The editor's windows on the test folder (program folder and its Temp/), the user an
  // administrator with every right.
  void FormenAnlegen() {
    FormenErzeugen();
    formen_ = true;
    dbeditor::Form1->zProgPfad = dir_.string() + "/";
    dbeditor::Form1->zTempPfad = dir_.string() + "/Temp/";
    dbeditor::Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
  }
  void TearDown() override {
    helfer.stop();
    if (formen_) FormenFreigeben();
    BildschirmTest::TearDown();
  }

  static void Klick(TControl* c, int x = 5, int y = 5) {
    vcl::input::Click(c, x, y);
    Settle();
  }
  // Waits (at most a second) until `fertig` holds, as the windows' own timers finish their work.
  static void Warten(const std::function<bool()>& fertig) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return fertig(); }, 10000));
    Settle();
  }
  // The colour at x, y of a control in a picture of its window.
  static QColor Farbe(const QImage& bild, TControl* c, int x, int y) {
    QWidget* w = W(c);
    const QPoint p = w->mapTo(w->window(), QPoint(x, y));
    return QColor(bild.pixel(p * bild.devicePixelRatio()));
  }
  // The colour of a grid cell near its bottom-right corner.
  static QColor Zellfarbe(const QImage& bild, TStringGrid* g, int c, int r) {
    const TRect z = g->CellRect(c, r);
    return Farbe(bild, g, z.Right - 4, z.Bottom - 4);
  }
  // Pixels of a grid cell (inside its lines) that differ from the cell's background: its text.
  static int Schrift(const QImage& bild, TStringGrid* g, int c, int r) {
    const TRect z = g->CellRect(c, r);
    const QColor grund = Zellfarbe(bild, g, c, r);
    int n = 0;
    for (int x = z.Left + 2; x < z.Right - 2; ++x)
      for (int y = z.Top + 2; y < z.Bottom - 2; ++y)
        if (Farbe(bild, g, x, y) != grund) ++n;
    return n;
  }

 private:
  bool formen_ = false;
};

}  // namespace editorscreen
