// The input panel of the database editor's record dialog and field administration dialog on
// screen: a cell opened by clicks, edited and closed by OK, Cancel and Escape, then other rows
// loaded by menu; pictures go to <build>/screens/ for a person to look at.
#include <QImage>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "editor_forms.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using dbeditor::Form1;
using dbeditor::Form2;
using dbeditor::Form5;

// One dialog's controls and the cases the test runs on it.
struct Eingabedialog {
  struct Fall {
    const char* text;
    const char* schluss;  // "ok", "cancel" or "esc"
    const char* danach;   // the cell's value afterwards
  };
  struct Schritt {
    TMenuItem* menue;
    const char* wert;  // the cell's value once the row is loaded
  };
  TCustomForm* form;
  TStringGrid* grid;
  TPanel* panel;
  TComboBox* eingabe;
  TButton *ok, *cancel;
  int spalte, zeile;
  const char* wert;  // the cell's value at the start
  // The record dialog's first click may only choose the cell and the second opens it; the field
  // dialog's grid takes the focus by a click first and one click on the cell opens it.
  bool fokusKlick;
  std::vector<Fall> faelle;
  std::vector<const char*> okBoxen;  // the texts of the boxes OK shows
  std::vector<TButton*> frei;        // the buttons enabled once OK took input over
  std::vector<Schritt> schritte;
  const char* bild;  // pictures dbeditor_<bild>_after_<schluss> and dbeditor_<bild>_<nachSchritten>
  const char* nachSchritten;
};

struct Dialogart {
  const char* name;
  void (*fuellen)();
  void (*oeffnen)();
  Eingabedialog (*dialog)();
};
// The dialog's name in the test's name and its messages.
void PrintTo(const Dialogart& a, std::ostream* os) { *os << a.name; }

class EditorInputPanelOnScreen : public editorscreen::EditorScreenTest,
                                 public ::testing::WithParamInterface<Dialogart> {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    TestordnerAnlegen("dbeditor_input_screen", {"Kunde", "Temp"});
    FormenAnlegen();
    GetParam().fuellen();
    BoxenSchliessen();
  }

 public:
  // Row 2 of the records grid in the record dialog, over the main window as shown.
  static void DatensatzOeffnen() {
    Form1->Show();
    Form1->frm1_tmrConnect->Enabled = false;  // no login and no connect: the window as shown
    Form2->frm2_lblTitel->Caption = "MySQL : adressen";
    Form2->frm2_lblTitel->Hint = "|MySQL|adressen|||";
    Form2->frm2_lblRow->Caption = "2";
    Form2->Tag = 1;
    Form2->Show();
    Warten([] { return !Form2->frm2_lblIndex->Caption().empty(); });
  }
  // Field 2 of the field list in the field administration dialog, over the main window as shown.
  static void FeldOeffnen() {
    Form1->Show();
    Form1->frm1_tmrConnect->Enabled = false;
    Form5->frm5_lblTitel->Caption = "MySQL : adressen";
    Form5->frm5_lblTitel->Hint = "|MySQL|adressen|||";
    Form5->frm5_lblRow->Caption = "2";
    Form5->frm5_lblIndex->Caption = "";
    Form5->Tag = 1;
    Form5->Show();
    Warten([] { return !Form5->frm5_lblIndex->Caption().empty(); });
  }
};

Eingabedialog Datensatzdialog() {
  return {Form2,
          Form2->frm2_grdDaten,
          Form2->frm2_panEingabe,
          Form2->frm2_cbP_Eingabe,
          Form2->frm2_btnP_OK,
          Form2->frm2_btnP_Cancel,
          1,
          2,
          "Köln",
          false,
          {{"Ulm", "ok", "Ulm"}, {"Bonn", "cancel", "Ulm"}, {"Essen", "esc", "Ulm"}},
          // The accepted value is written at once; there is no database here, which the write says.
          {"Datenbankanbindung nicht erfolgreich!?", "Form1 -> Datenbank Connect Fehler!"},
          {Form2->frm2_btnAendern},
          {{Form2->frm2_MenuNavigation_Vor, "Bonn"}},
          "recorddialog",
          "stepped"};
}

Eingabedialog Felddialog() {
  return {Form5,
          Form5->frm5_grdDaten,
          Form5->frm5_panEingabe,
          Form5->frm5_cbP_Eingabe,
          Form5->frm5_btnP_OK,
          Form5->frm5_btnP_Cancel,
          1,
          1,
          "Name",
          true,
          {{"Nachname", "ok", "Nachname"}, {"Vorname", "cancel", "Nachname"}, {"Strasse", "esc", "Nachname"}},
          {},
          {Form5->frm5_btnAendern, Form5->frm5_btnNeuHinten},
          {{Form5->frm5_MenuNavigation_Vor, "Ort"}, {Form5->frm5_MenuNavigation_Zurueck, "Name"}},
          "fielddialog",
          "reloaded"};
}

// Each time the cell shows its value (the accepted one after OK, the one it had after Cancel and
// Escape), and loading another row never opens the panel by itself.
TEST_P(EditorInputPanelOnScreen, LeavesTheCellShowingItsValue) {
  GetParam().oeffnen();
  const Eingabedialog d = GetParam().dialog();
  TStringGrid* g = d.grid;
  ASSERT_EQ(g->Cells[d.spalte][d.zeile], d.wert);
  const TRect zelle = g->CellRect(d.spalte, d.zeile);
  auto eingeben = [&](const char* text) {
    if (d.fokusKlick) Klick(g);  // the grid focused on the cell
    vcl::input::Click(g, zelle.Left + 20, zelle.Top + 5);
    Settle();
    if (!d.fokusKlick && !d.panel->Visible) vcl::input::Click(g, zelle.Left + 20, zelle.Top + 5);
    Settle();
    ASSERT_TRUE(d.panel->Visible);
    d.eingabe->Text = text;
    Settle();
  };
  for (const Eingabedialog::Fall& f : d.faelle) {
    SCOPED_TRACE(f.schluss);
    eingeben(f.text);
    if (std::string(f.schluss) == "ok") {
      Klick(d.ok);
      for (const char* t : d.okBoxen) EXPECT_TRUE(texte.Lesen(t)) << t << ": " << texte;
    } else if (std::string(f.schluss) == "cancel")
      Klick(d.cancel);
    else
      QTest::keyClick(W(d.form), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(d.panel->Visible);
    EXPECT_TRUE(d.form->Visible);
    EXPECT_EQ(g->Cells[d.spalte][d.zeile], f.danach);
    const QImage bild = Shot(d.form, (std::string("dbeditor_") + d.bild + "_after_" + f.schluss).c_str());
    EXPECT_GT(Schrift(bild, g, d.spalte, d.zeile), 20) << "the cell is drawn empty";
  }
  for (TButton* b : d.frei) EXPECT_TRUE(b->Enabled) << b->Name();

  for (const Eingabedialog::Schritt& s : d.schritte) {
    vcl::input::ClickMenu(s.menue);
    Settle();
    EXPECT_FALSE(d.panel->Visible);
    EXPECT_EQ(g->Cells[d.spalte][d.zeile], s.wert);
  }
  const QImage bild = Shot(d.form, (std::string("dbeditor_") + d.bild + "_" + d.nachSchritten).c_str());
  EXPECT_GT(Schrift(bild, g, d.spalte, d.zeile), 20);
  W(d.form)->close();
  Settle();
  EXPECT_FALSE(d.form->Visible);
}

INSTANTIATE_TEST_SUITE_P(Dialoge, EditorInputPanelOnScreen,
                         ::testing::Values(Dialogart{"RecordDialog", editorscreen::DatensaetzeFuellen,
                                                     EditorInputPanelOnScreen::DatensatzOeffnen, Datensatzdialog},
                                           Dialogart{"FieldDialog", editorscreen::FelderFuellen,
                                                     EditorInputPanelOnScreen::FeldOeffnen, Felddialog}),
                         [](const ::testing::TestParamInfo<Dialogart>& i) { return std::string(i.param.name); });

}  // namespace
