// Every window that opens the search and list dialog, through its own command: the caller tag and
// list mode it sets, the title and hand-over caption the dialog shows for them, the window that is
// disabled while the dialog is open and enabled again afterwards, and where a picked row goes.
#include "suchdialog_fixture.h"

#include "app/lines/leitungseditor.h"
#include "app/objects/datensatzdialog.h"
#include "app/patches/geraetpatch/geraetpatch.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankerweitert/schrankerweitert.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Runs the click of a control or menu item of a form, as the user's click does.
void Klick(TComponent* form, const char* name) {
  // The ASSERT macros return from this helper only, not from the calling test. After a wrong name
  // the test runs on, no dialog opens, and the caller's check of lief reports that as well.
  TComponent* c = form->FindComponent(name);
  ASSERT_NE(c, nullptr) << name;
  if (auto* m = dynamic_cast<TMenuItem*>(c)) {
    ASSERT_TRUE(m->OnClick) << name;
    m->OnClick(m);
  } else if (auto* k = dynamic_cast<TControl*>(c)) {
    ASSERT_TRUE(k->OnClick) << name;
    k->OnClick(k);
  }
}

// Adds the other calling windows to the search fixture, which already provides the main window's
// lists and Form6. Each form is stored in its global pointer, because the commands under test and
// the table of cases reach the windows through these globals.
class Aufrufer : public suchtest::SucheTest {
 protected:
  void SetUp() override {
    SucheTest::SetUp();
    Form2 = new TForm2(nullptr);
    Form13 = new TForm13(nullptr);
    Form15 = new TForm15(nullptr);
    Form17 = new TForm17(nullptr);
    Form23 = new TForm23(nullptr);
    PatchOeffnerEintragen();
    LeitungOeffnerEintragen();
    // The rack page's devices, an accessory link and the panel zoom's devices.
    TStringGrid* schrank = Element<TStringGrid>(Form1, "frm1_grd3_Geraet");
    // Three rows are the title row 0 and two devices. The widths set next must be above zero,
    // because the result grid takes its column widths from the source grid and the test expects
    // column 1 to show.
    schrank->RowCount = 3;
    for (int c = 0; c < 4; ++c) schrank->ColWidths[c] = 80;
    schrank->Cells[0][1] = suchtest::Satz(65, {{1, "PC-1"}, {2, "PC (PC)"}});
    schrank->Cells[0][2] = suchtest::Satz(65, {{1, "Drucker-2"}, {2, "Drucker (PR)"}});
    Form15->frm15_grdGeraete->RowCount = 2;
    // The index counts from zero, so this is "Drucker-2", the second device of the main list.
    Form15->frm15_grdGeraete->Cells[0][1] = suchtest::Geraete()[1];
  }
  void TearDown() override {
    // The loop goes over the addresses of the globals, not their values, so that each can be set
    // to null after its form is deleted. The forms go in the reverse order of their creation.
    for (TCustomForm** f : {reinterpret_cast<TCustomForm**>(&Form23), reinterpret_cast<TCustomForm**>(&Form17),
                            reinterpret_cast<TCustomForm**>(&Form15), reinterpret_cast<TCustomForm**>(&Form13),
                            reinterpret_cast<TCustomForm**>(&Form2)}) {
      delete *f;
      *f = nullptr;
    }
    // The base comes last: it deletes Form6 and ends the environment in which the windows above
    // were created.
    SucheTest::TearDown();
  }
};

// One table row describes one caller. For each row a modal driver is set, the caller's own command
// is run, the driver checks and operates the dialog while it is open, and the state left behind is
// checked after it has closed.
TEST_F(Aufrufer, EachCallerSetsItsTagAndModeAndGetsItsHandOver) {
  // Some receivers show the whole record with its 65 fields, others just the name. The expected
  // value is therefore this record in some rows and plain "Drucker-2" in others.
  const String drucker2 = suchtest::Geraete()[1];
  TLabel* zubehoerZiel = Form1->Geraete->Details->frm1_lbl7_GeraetZ;
  TLabel* bemerkungZiel = Form1->Geraete->Details->frm1_lbl5_GeraetZ;
  // The table is built inside the test because its rows copy form pointers such as Form2, which
  // exist only after SetUp has run.
  const struct {
    const char* wer;
    std::function<void()> oeffnen;
    // Mode 0 is the search face; any other number is a list, so the mode box is expected to be
    // checked for 1 as well as for 115.
    int tag, modus;
    const char* titel;
    String knopf;
    TCustomForm* gesperrt;
    std::function<String()> empfang;  // the receiving control; none: a row of the main window
    String erwartet;
    // The hand-over starts the device's edit mode, whose lock needs the database this fixture has
    // none of: the user is told once that the connection failed, and the edit does not start.
    bool ohneVerbindung = false;
  } faelle[] = {
      {"frm1_imgSucheErw", [] { Klick(Form1, "frm1_imgSucheErw"); }, 1, 0, "Suchangaben",
       "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuBearbeitenG_SucheErweitert", [] { Klick(Form1, "frm1_MenuBearbeitenG_SucheErweitert"); }, 1, 0,
       "Suchangaben", "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuListeG_Komplett", [] { Klick(Form1, "frm1_MenuListeG_Komplett"); }, 1, 1, "Komplette Liste",
       "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuListeG_GeraetTyp", [] { Klick(Form1, "frm1_MenuListeG_GeraetTyp"); }, 1, 2, "Gerätetypen",
       "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuListeG_Inventar", [] { Klick(Form1, "frm1_MenuListeG_Inventar"); }, 1, 3, "Inventarnummern",
       "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuListeG_Standorte", [] { Klick(Form1, "frm1_MenuListeG_Standorte"); }, 1, 4, "Standorte",
       "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuListeG_DosePat", [] { Klick(Form1, "frm1_MenuListeG_DosePat"); }, 1, 5, "Dose/Patches",
       "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuListeG_GeraetStatus", [] { Klick(Form1, "frm1_MenuListeG_GeraetStatus"); }, 1, 6, "Gerätestatus",
       "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuListeG_Aenderung", [] { Klick(Form1, "frm1_MenuListeG_Aenderung"); }, 1, 7, "Änderungsliste",
       "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuGeraet_SchutzListe", [] { Klick(Form1, "frm1_MenuGeraet_SchutzListe"); }, 1, 10,
       "Schutzzustand aller Geräte", "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_MenuListeSSch_Liste", [] { Klick(Form1, "frm1_MenuListeSSch_Liste"); }, 1, 11,
       "Schutzzustand aller Schränke", "Schrank im Reiter 'Schränke' an&zeigen", Form1, nullptr, ""},
      {"frm1_MenuListeG_Persoenlich", [] { Klick(Form1, "frm1_MenuListeG_Persoenlich"); }, 1, 99,
       "Persönliche Liste - Komplette Liste", "Datensatz im Reiter 'Liste' &zeigen", Form1, nullptr, ""},
      {"frm1_img3_GListe", [] { Klick(Form1, "frm1_img3_GListe"); }, 1, 100, "Schrankgeräteliste",
       "Gerät im Reiter 'Schränke' an&zeigen", Form1, nullptr, ""},
      {"frm1_img7_GeraetListe",
       [] {
         // The accessory page holds one link (a tab change may have emptied it).
         TStringGrid* zubehoer = Element<TStringGrid>(Form1, "frm1_grd7_Zubehoer");
         zubehoer->RowCount = 3;
         zubehoer->Cells[0][1] = suchtest::Satz(25, {{1, "Drucker-2"}, {20, "LINK"}});
         Klick(Form1, "frm1_img7_GeraetListe");
       },
       1, 103, "Liste aller Gerätelinks (Zubehör)", "Gerät im Reiter 'Zubehör' an&zeigen", Form1, nullptr, ""},
      {"frm1_img7_GeraetLink",
       [] {
         // An empty accessory row is marked for the link.
         TStringGrid* zubehoer = Element<TStringGrid>(Form1, "frm1_grd7_Zubehoer");
         zubehoer->RowCount = 3;
         zubehoer->Cells[0][2] = "";
         // The selected row is the target of the link: row 2 is the emptied one, while row 1 may
         // still hold a link from the case before.
         zubehoer->Row = 2;
         Klick(Form1, "frm1_img7_GeraetLink");
       },
       101, 0, "Suchangaben", "Gerät im Reiter 'Zubehör' &zuordnen", Form1,
       [=] { return String(zubehoerZiel->Caption()); }, drucker2, true},
      {"frm1_MenuLinkGeraet", [] { Klick(Form1, "frm1_MenuLinkGeraet"); }, 102, 0, "Suchangaben",
       "Gerät im Reiter 'Bemerkung' &zuordnen", Form1, [=] { return String(bemerkungZiel->Caption()); }, "Drucker-2"},
      {"frm2_imgZubehoer", [] { Form2->frm2_imgZubehoerClick(nullptr); }, 2, 0, "Suchangaben",
       "Datensatz dem Gerät &zuordnen", Form2, [] { return String(Form2->frm2_lblAdresse->Caption()); }, drucker2},
      {"frm13_imgGeraZu_2", [] { Form13->frm13_imgGeraZu_2Click(nullptr); }, 13, 0, "Suchangaben",
       "Gerät als Zuordnung &übernehmen", Form13, [] { return String(Form13->frm13_edPanel_2->Text()); }, "Drucker-2"},
      {"frm17_imgGeraetZ", [] { Form17->frm17_imgGeraetZClick(nullptr); }, 17, 0, "Suchangaben",
       "Datensatz dem Panel &zuordnen", Form17, [] { return String(Form17->frm17_lblGeraetZ->Caption()); }, drucker2},
      {"frm23_imgZ_Schutz", [] { Form23->frm23_imgZ_SchutzClick(nullptr); }, 23, 11, "Schutzzustand aller Schränke",
       "<keine Funktion>", Form23, nullptr, ""},
      {"frm15_imgGListe", [] { Form15->frm15_imgGListeClick(nullptr); }, 15, 115, "Panelzoom - Geräte",
       "<keine Funktion>", Form15, nullptr, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wer);
    // Shown again before each case, so that finding it hidden inside the dialog and visible
    // afterwards is the work of this very opening.
    Form23->frm23_panZiel->Visible = true;
    // Without this flag a command that opens nothing would pass unnoticed, as the checks in the
    // driver would simply not run.
    bool lief = false;
    // A start value that no case expects: if the driver leaves before the hand-over, the
    // comparison at the end fails.
    String empfangen = "<nichts>";
    H()->SetModalDriver("Form6", [&](TCustomForm* form) {
      auto* d = static_cast<TForm6*>(form);
      // Lets the start timer fire first; until then the dialog has not finished its start and the
      // checks below would come too early.
      H()->AdvanceClock(250);
      lief = true;
      EXPECT_EQ(d->Tag, f.tag);
      EXPECT_EQ(d->frm6_chkModusL->Tag, f.modus);
      EXPECT_EQ(d->frm6_chkModusL->Checked(), f.modus != 0);
      EXPECT_EQ(d->frm6_lblTitel1->Caption(), f.titel);
      EXPECT_EQ(d->frm6_btnAnzeigen->Caption(), f.knopf);
      EXPECT_FALSE(f.gesperrt->Enabled());
      EXPECT_FALSE(Form23->frm23_panZiel->Visible());
      // A list fills itself, but the search face needs a term before it has rows. "Drucker-2"
      // matches the name of a single device.
      if (f.modus == 0) {
        d->frm6_cbFilter->Text = "Drucker-2";
        H()->Click(d->frm6_btnFilterGo);
      }
      // The columns follow the source's widths under the mode's mask: field 1 always shows.
      EXPECT_GT(d->frm6_grdDaten->ColWidths[0], 0);
      // A caption in angle brackets, "<keine Funktion>", marks a caller that takes no row back;
      // the button must then be hidden.
      const bool uebergabe = String(f.knopf).find('<') == String::npos;
      EXPECT_EQ(d->frm6_btnAnzeigen->Visible(), uebergabe);
      // The second condition also closes the dialog when the visibility check above has failed, so
      // the driver does not go on to click a hidden button.
      if (!uebergabe || !d->frm6_btnAnzeigen->Visible()) {
        H()->Click(d->frm6_btnBeenden);
        return;
      }
      // Row 0 holds the titles. With six devices RowCount is 7 and row 2 is taken; with one search
      // hit RowCount is 2 and row 1 is the only choice.
      d->frm6_grdDaten->Row = d->frm6_grdDaten->RowCount > 2 ? 2 : 1;
      // Read before the click, while the picked row is certain to be in the grid.
      const String name = DateiPipe(1, 1, d->frm6_grdDaten->Cells[0][d->frm6_grdDaten->Row], "!!");
      H()->Click(d->frm6_btnAnzeigen);
      EXPECT_NE(d->ModalResult, mrNone);
      if (f.empfang) {
        empfangen = f.empfang();
      } else {
        // Without a receiving control, the row selected in the main window's grid for this mode
        // must carry the picked name. Only field 1 is compared, so a name that stands twice may
        // select either row.
        TStringGrid* ziel = Form1->SuchZielZeigen(f.modus);
        empfangen = DateiPipe(1, 1, ziel->Cells[0][ziel->Row], "!!");
        EXPECT_EQ(empfangen, name);
      }
    });
    f.oeffnen();
    // The driver holds references to locals of this loop pass and must be gone before they are.
    H()->ClearModalDriver("Form6");
    EXPECT_TRUE(lief);
    EXPECT_TRUE(f.gesperrt->Enabled());
    EXPECT_TRUE(Form23->frm23_panZiel->Visible());
    if (f.empfang) {
      EXPECT_EQ(empfangen, f.erwartet);
    }
    if (f.ohneVerbindung) {
      // Being an ASSERT, this ends the test if the count is wrong, so Boxes[0] below is not read
      // from an empty list.
      ASSERT_EQ(H()->Boxes.size(), 1u);
      EXPECT_NE(H()->Boxes[0].Text.find("Datenbankanbindung nicht erfolgreich"), String::npos) << H()->Boxes[0].Text;
      H()->Boxes.clear();
    }
  }
}

}  // namespace
