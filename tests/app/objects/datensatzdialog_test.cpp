// The record dialog driven headless: orders, accessories and devices of the main window's lists,
// the input panel with its choice file, writing back, deleting, navigation and the clipboard.
#include <gtest/gtest.h>

#include <fstream>

#include "app/foundation/foundation_fixture.h"
#include "app/foundation/oeffner.h"
#include "app/objects/datensatzdialog.h"
#include "datensatzdialog_driver.h"
#include "objects_fixture.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using objtest::Satz;

// Each test opens the dialog through DatensatzOeffnen, which returns only after the dialog has
// closed, so checks inside the step function see the open dialog and its unwritten record, while
// checks after the call see what reached the lists, kunde.ini or the launcher. SetUp builds one
// Form2 per test, and a test may open it several times. A list row is one pipe-separated string in
// column 0, and the dialog shows it with one grid row per field. Answers to message boxes are
// queued before the step that raises the box, and ScriptDone at the end shows that every queued
// answer was used.
class RecordDialogTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("recdlg", {"Konfiguration"});
    Form1->zKonfigPfad = dir.string() + "/Konfiguration/";
    Form1->zKundeIni = dir.string() + "/kunde.ini";
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    Form2 = new TForm2(nullptr);
    // The orders list of the current device: 20 columns, four orders in rows 1 to 4.
    TStringGrid* a = Form1->Geraete->frm1_grd4_Auftrag;
    a->ColCount = 20;
    // Row 0 carries the titles, so five rows mean four records; the dialog's "Index: 2 von 4"
    // counts without the title row.
    a->RowCount = 5;
    String titel = "|";
    for (int i = 1; i <= 20; ++i) titel += "Titel " + IntToStr(i) + "|";
    // All titles share one cell, and title n belongs to field n of the records below; the export
    // test relies on this pairing.
    a->Cells[0][0] = titel;
    for (int r = 1; r <= 4; ++r) a->Cells[0][r] = Satz(20, {{1, "Auftrag " + IntToStr(r)}, {3, "alt"}});
    // The device tab's "Markieren" button counts the edit modes started.
    markieren_ = Form1->Geraete->frm1_btnMarkieren;
    // Assigning OnClick replaces the button's own handler, so no real edit mode starts here. Only
    // a click with Tag 1 counts, and the reset to 0 keeps a later click without a newly set Tag
    // from counting again.
    markieren_->OnClick = [this](TObject*) {
      if (markieren_->Tag == 1) ++editModi_;
      markieren_->Tag = 0;
    };
  }
  void TearDown() override {
    delete Form2;
    // Form2 is a global, so it is cleared after the delete to keep the next test from finding a
    // dangling pointer.
    Form2 = nullptr;
    FoundationTest::TearDown();
  }
  TStringGrid* Auftraege() { return Form1->Geraete->frm1_grd4_Auftrag; }
  std::vector<String> Texte() {
    std::vector<String> t;
    for (size_t i = 0; i < Headless()->Boxes.size(); ++i) t.push_back(Headless()->Boxes[i].Text);
    return t;
  }

  TButton* markieren_ = nullptr;
  int editModi_ = 0;
};

TEST_F(RecordDialogTest, OrderIsChangedThroughTheInputPanelAndWrittenBack) {
  // The number in the file name is the field number, counted from 1, so this file serves grid row
  // 2. It has to exist before the panel is opened for that row.
  std::ofstream(dir / "Konfiguration" / "Auswahltext_Auftrag_3.txt") << "B-Wahl\r\nA-Wahl\r\n";
  DatensatzOeffnen(10, 2, 1, [&](TForm2& d) {
    EXPECT_EQ(d.Caption(), "Datensatz (Geräteauftrag)");
    EXPECT_FALSE(Form1->Enabled);
    EXPECT_EQ(d.frm2_grdDaten->RowCount, 20);
    EXPECT_EQ(d.frm2_lblTitel->Caption(), "Datensatz: Auftrag 2");
    EXPECT_EQ(d.frm2_lblIndex->Caption(), "Index: 2 von 4");
    EXPECT_EQ(d.frm2_btnAuftragZubehoer->Caption(), "Auftrag eintragen");
    EXPECT_TRUE(d.frm2_btnAuftragZubehoer->Visible);
    EXPECT_FALSE(d.frm2_btnAuftragZubehoer->Enabled);

    // A title cell opens nothing; a value cell opens the panel with the choice file's lines.
    EXPECT_EQ(d.frm2_grdDaten->LeftCol, 0);
    Headless()->Click(d.frm2_grdDaten, 10, d.frm2_grdDaten->CellRect(0, 2).Top + 5);
    // The panel opens only after a delay, as in WertWaehlen; without this wait it would be hidden
    // even if the title cell did open it.
    Headless()->AdvanceClock(250);
    EXPECT_FALSE(d.frm2_panEingabe->Visible);
    WertWaehlen(d, 2);
    ASSERT_TRUE(d.frm2_panEingabe->Visible);
    EXPECT_FALSE(d.frm2_grdDaten->Enabled);
    EXPECT_FALSE(d.frm2_MenuBearbeiten->Enabled);
    EXPECT_EQ(d.frm2_cbP_Eingabe->Text(), "alt");
    ASSERT_EQ(d.frm2_cbP_Eingabe->Items->Count, 2);
    // The file lists B-Wahl first, so finding A-Wahl at index 0 shows that the choices are sorted.
    EXPECT_EQ(d.frm2_cbP_Eingabe->Items->Strings[0], "A-Wahl");
    // Separators are swallowed as they are typed.
    Headless()->Type(d.frm2_cbP_Eingabe, "neu|°wert");
    Headless()->PressKey(d.frm2_cbP_Eingabe, VK_RETURN);
    EXPECT_FALSE(d.frm2_panEingabe->Visible);
    EXPECT_TRUE(d.frm2_grdDaten->Enabled);
    // Grid rows count from 0 and fields from 1: row 2 edits field 3, and row 4 further down edits
    // field 5.
    EXPECT_EQ(DateiPipe(1, 3, d.zData(), ""), "neuwert");
    EXPECT_TRUE(d.frm2_btnAuftragZubehoer->Enabled);
    EXPECT_EQ(Auftraege()->Cells[0][2], Satz(20, {{1, "Auftrag 2"}, {3, "alt"}}));  // not yet written

    // Cancel keeps the record.
    WertWaehlen(d, 4);
    Headless()->Type(d.frm2_cbP_Eingabe, "verworfen");
    Headless()->PressKey(d.frm2_cbP_Eingabe, VK_ESCAPE);
    EXPECT_FALSE(d.frm2_panEingabe->Visible);
    // Escape in the panel ends only the input; the dialog itself stays open.
    EXPECT_TRUE(d.Visible);
    EXPECT_EQ(DateiPipe(1, 5, d.zData(), ""), "");

    Headless()->Answer(IDYES, "Wollen Sie den aktuellen Datensatz eintragen?");
    Headless()->Click(d.frm2_btnAuftragZubehoer);
    EXPECT_EQ(Auftraege()->Cells[0][2], d.zData());
    EXPECT_TRUE(Form1->Geraete->frm1_lbl_Tab4->Visible);
    EXPECT_EQ(editModi_, 1);
    EXPECT_TRUE(d.Visible);
  });
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_TRUE(Headless()->ScriptDone());
}

TEST_F(RecordDialogTest, NavigationWrapsAndDropsUnwrittenChanges) {
  DatensatzOeffnen(10, 4, 1, [&](TForm2& d) {
    // Row 0 is field 1, the record's name. The title label still shows the name from the list
    // afterwards, because the change is only in the dialog's copy.
    WertAendern(d, 0, "umbenannt");
    EXPECT_EQ(d.frm2_lblTitel->Caption(), "Datensatz: Auftrag 4");
    Headless()->PressKey(d.frm2_grdDaten, VK_F7);  // next on the last row: the first
    EXPECT_EQ(d.iRow(), 1);
    EXPECT_EQ(d.frm2_lblTitel->Caption(), "Datensatz: Auftrag 1");
    Headless()->PressKey(d.frm2_grdDaten, VK_F6);  // previous on the first row: the last
    EXPECT_EQ(d.iRow(), 4);
    // Going from row 4 to 1 and back loads the record from the list again, so "umbenannt" is gone.
    EXPECT_EQ(DateiPipe(1, 1, d.zData(), ""), "Auftrag 4");
    Headless()->Click(d.frm2_imgDBStart);
    EXPECT_EQ(d.iRow(), 1);
    Headless()->Click(d.frm2_imgDBEnde);
    EXPECT_EQ(d.iRow(), 4);
    Headless()->Answer(IDOK, "Datensatz aktualisiert (refresht).");
    Headless()->PressKey(d.frm2_grdDaten, VK_F9);
    EXPECT_EQ(d.iRow(), 4);
  });
  EXPECT_EQ(Auftraege()->Cells[0][4], Satz(20, {{1, "Auftrag 4"}, {3, "alt"}}));
  EXPECT_TRUE(Headless()->ScriptDone());
}

TEST_F(RecordDialogTest, CopyPasteClearAndDelete) {
  DatensatzOeffnen(10, 1, 1, [&](TForm2& d) {
    Headless()->Click(d.frm2_imgZWKopieren);
    EXPECT_EQ(Clipboard()->AsText(), d.zData());
    // "Zwischenablage" shows the clipboard viewer; no program is started.
    Headless()->Click(d.frm2_imgZWClipboard);
    auto* viewer = dynamic_cast<TForm*>(Application->FindComponent("frmZwischenablage"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->Visible);
    EXPECT_TRUE(launcher->Calls.empty());
    delete viewer;
    const String kopie = d.zData();
    EXPECT_TRUE(Headless()->Boxes.Read("Aktuelle Daten (Record) in Zwischenablage kopiert."));
    // Moves on to row 2, so that a paste of row 1's copy can be told from the record already
    // shown.
    Headless()->Click(d.frm2_imgDBVor);
    // A record of another field count or with a list separator inside does not fit.
    for (const String& text :
         {String("kein Datensatz"), String("|a|b|"), StringReplace(kopie, "alt", "a°b", rfReplaceAll)}) {
      Clipboard()->AsText = text;
      Headless()->Boxes.clear();
      Headless()->Click(d.frm2_imgZWEinfuegen);
      ASSERT_EQ(Headless()->Boxes.size(), 1u);
      EXPECT_EQ(Headless()->Boxes[0].Text,
                "Keine passenden Daten in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.\r\r=>\r" + text);
      EXPECT_EQ(DateiPipe(1, 1, d.zData(), ""), "Auftrag 2");
    }
    Clipboard()->AsText = kopie;
    Headless()->Click(d.frm2_imgZWEinfuegen);
    EXPECT_EQ(d.zData(), kopie);
    EXPECT_FALSE(d.frm2_btnAuftragZubehoer->Enabled);

    Headless()->Click(d.frm2_imgSchere);
    // The scissors empty every field except the first: "alt" in field 3 is gone, while the pasted
    // name "Auftrag 1" stays.
    EXPECT_EQ(d.zData(), Satz(20, {{1, "Auftrag 1"}}));
    EXPECT_EQ(d.frm2_grdDaten->Row, 1);
    EXPECT_FALSE(d.frm2_panEingabe->Visible);

    Headless()->Answer(IDYES, "Wollen Sie den aktuellen Datensatz wirklich löschen!?");
    Headless()->PressKey(d.frm2_grdDaten, VK_F4);
    // Deleting goes by the row, not by the content: the dialog shows the pasted "Auftrag 1", yet
    // row 2 is emptied. The row itself stays in the list as an empty string, so RowCount does not
    // shrink.
    EXPECT_EQ(Auftraege()->Cells[0][2], "");
    EXPECT_EQ(Auftraege()->RowCount, 5);
    EXPECT_EQ(editModi_, 1);
  });
  EXPECT_TRUE(Headless()->ScriptDone());
}

TEST_F(RecordDialogTest, LinkAccessoryIsNotWrittenBackAndDevicesAreOnlyShown) {
  TStringGrid* z = Form1->Geraete->frm1_grd7_Zubehoer;
  z->ColCount = 20;
  z->RowCount = 3;
  z->Cells[0][0] = "|Name|Typ|";
  // "LINK" in field 20 is what marks an accessory as a link; the edit below is accepted in the
  // dialog but refused when F3 tries to write it.
  const String link = Satz(20, {{1, "Maus"}, {20, "LINK"}});
  z->Cells[0][1] = link;
  DatensatzOeffnen(11, 1, 1, [&](TForm2& d) {
    EXPECT_EQ(d.Caption(), "Datensatz (Gerätezubehör)");
    EXPECT_TRUE(d.frm2_imgZubehoer->Visible);
    EXPECT_FALSE(d.frm2_imgAdressen->Visible);
    WertAendern(d, 1, "Typ neu");
    Headless()->Answer(IDOK, "da es sich nur um eine Verknüpfung handelt (LINK)");
    Headless()->PressKey(d.frm2_grdDaten, VK_F3);
  });
  EXPECT_EQ(z->Cells[0][1], link);
  EXPECT_EQ(editModi_, 0);

  TStringGrid* g = Form1->frm1_grd1_GListe;
  g->RowCount = 3;
  g->Cells[0][0] = "|Name|";
  g->Cells[0][1] = objtest::Geraet({{1, "PC1"}});
  g->Cells[0][2] = objtest::Geraet({{1, "PC2"}});
  DatensatzOeffnen(1, 2, 1, [&](TForm2& d) {
    EXPECT_EQ(d.Caption(), "Datensatz (Gerät)");
    // A device record has 61 fields, but the grid shows only the first 55.
    EXPECT_EQ(d.frm2_grdDaten->RowCount, 55);
    EXPECT_FALSE(d.frm2_imgDBAendern->Visible);
    EXPECT_FALSE(d.frm2_MenuBearbeiten_Eintragen->Visible);
    EXPECT_FALSE(d.frm2_btnAuftragZubehoer->Visible);
    Headless()->PressKey(d.frm2_grdDaten, VK_F3);
    Headless()->PressKey(d.frm2_grdDaten, VK_F4);
    Headless()->Click(d.frm2_imgSchere);
    EXPECT_EQ(DateiPipe(1, 1, d.zData(), ""), "PC2");
  });
  EXPECT_EQ(g->Cells[0][2], objtest::Geraet({{1, "PC2"}}));
  // Only the link's refusal: the devices' keys and scissors show nothing.
  EXPECT_EQ(Texte(), std::vector<String>{"Dieser Datensatz kann nicht bearbeitet werden,\rda es sich nur um eine "
                                         "Verknüpfung handelt (LINK)."});
}

TEST_F(RecordDialogTest, IndexWarningBoundsAndOptionsInKundeIni) {
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteInteger("Datensatz", "StartX", 99999);
    ini.WriteInteger("Datensatz", "StartB", 300);
    ini.WriteBool("Datensatz", "AutoEnde", true);
  }
  // All three rows lie outside the data rows 1 to 4: the title row, a negative one and the first
  // past the end. The stored bounds are corrected as well: StartX 99999 becomes Left 1 and StartB
  // 300 is raised to a width of 600.
  for (int zeile : {0, -3, 5}) {
    Headless()->Boxes.clear();
    DatensatzOeffnen(10, zeile, 1, [&](TForm2& d) {
      EXPECT_EQ(d.Left, 1);
      EXPECT_EQ(d.Width, 600);
      EXPECT_TRUE(d.oAutoEnde);
    });
    ASSERT_EQ(Headless()->Boxes.size(), 1u);
    EXPECT_EQ(Headless()->Boxes[0].Text,
              "Indexfehler!?\r\rAktueller Index\t: " + IntToStr(zeile) + "\rBereich von-bis\t: 0 bis 4");
  }
  // Options are written at every closing, the bounds only with oKoordinaten.
  DatensatzOeffnen(10, 1, 1, [&](TForm2& d) {
    d.frm2_clbOptionen->Visible = true;
    Headless()->Click(d.frm2_imgOptionen);
    EXPECT_FALSE(d.frm2_clbOptionen->Visible);
    d.frm2_clbOptionen->ToggleClickCheck(2);  // "Rahmen in Zeilen anzeigen"
    EXPECT_TRUE(d.oStil.RahmenZ);
  });
  TIniFile ini(Form1->zKundeIni);
  EXPECT_TRUE(ini.ReadBool("Datensatz", "RahmenZ", false));
  // The dialog was 600 wide, so the unchanged 300 proves that closing did not write the bounds.
  EXPECT_EQ(ini.ReadInteger("Datensatz", "StartB", 0), 300);
  Form1->oKoordinaten = true;
  DatensatzOeffnen(10, 1, 1, [](TForm2&) {});
  // The ini object dates from before this closing, yet it must return the newly written width.
  EXPECT_EQ(ini.ReadInteger("Datensatz", "StartB", 0), 600);
}

TEST_F(RecordDialogTest, SqlSearchStartsTheDatabaseEditorOnTheObjectTable) {
  Form1->zProgPfad = "/opt/velorin/";
  DatensatzOeffnen(10, 1, 1, [&](TForm2& d) { Headless()->Click(d.frm2_imgSQL); });
  ASSERT_EQ(launcher->Calls.size(), 1u);
  const std::vector<String> argv = {"/opt/velorin/Ternwick_DB_Editor", "-table=geraete", "-sqlsuche"};
  EXPECT_EQ(launcher->Calls[0].Argv, argv);
}

TEST_F(RecordDialogTest, ExportWritesOneTitleValueLinePerFieldForTheExportProgram) {
  Form1->zTempPfad = dir.string() + "/";
  const String prg = Form1->zTempPfad + "exportprg";
  { std::ofstream(ToSystemPath(prg)) << "#!/bin/sh\n"; }
  Form1->zExportPrg = prg;
  // Field 3 has outer blanks and a line break on purpose: the export trims the blanks and replaces
  // CR and LF with the bytes 8F and 90, so each field stays on one line.
  Auftraege()->Cells[0][2] = Satz(20, {{1, "Auftrag 2"}, {3, " Zeile\r\nzwei "}, {20, "ende"}});
  DatensatzOeffnen(10, 2, 1, [&](TForm2& d) { Headless()->Click(d.frm2_imgExport); });
  const String txt = Form1->zTempPfad + "Export.txt";
  // Stops the test here if nothing was started, since back() on an empty list is undefined.
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv, (std::vector<String>{prg, txt}));
  String erwartet;
  for (int i = 1; i <= 20; ++i) {
    const String wert = i == 1 ? "Auftrag 2" : i == 3 ? "Zeile\x8F\x90zwei" : i == 20 ? "ende" : "";
    erwartet += "|Titel " + IntToStr(i) + "|" + wert + "|\r\n";
  }
  // Binary mode keeps the CR LF line ends as they were written, so the comparison is byte for
  // byte.
  std::ifstream in(ToSystemPath(txt), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(erwartet));
}

TEST_F(RecordDialogTest, AddressPickerOpensTheConfigurationOnItsAddressPageOrPassesOver) {
  std::vector<std::pair<int, int>> geoeffnet;
  // The callback holds a reference to the local vector, and Oeffner() outlives the test; resetting
  // it to nullptr below also keeps it from pointing at a dead vector.
  Oeffner().Konfiguration = [&](int aufrufer, int seite) { geoeffnet.emplace_back(aufrufer, seite); };
  Form2->frm2_lblAdresse->Caption = "alt";
  Form2->frm2_imgAdressenClick(nullptr);
  EXPECT_EQ(geoeffnet, (std::vector<std::pair<int, int>>{{2, 5}}));
  // A program without the configuration dialog: nothing is opened and no address taken over.
  Oeffner().Konfiguration = nullptr;
  // Set again so that the empty caption afterwards can only come from the second click.
  Form2->frm2_lblAdresse->Caption = "alt";
  Form2->frm2_imgAdressenClick(nullptr);
  EXPECT_EQ(Form2->frm2_lblAdresse->Caption(), "");
  EXPECT_TRUE(Texte().empty());
}

}  // namespace
