// The database editor's import and export pages on screen: the import page with a source chosen,
// its options, the single-file panel and the status log; the export page with a read in its
// display, its options and its symbols clicked (every box closed as a user would); pictures go to
// <build>/screens/ for a person to look at.

#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/import/importseite.h"
#include "app/dbeditor/seiten/exportseite.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/statusprotokoll.h"
#include "editor_forms.h"
#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

namespace {

using dbeditor::Form1;

class EditorImportExportOnScreen : public editorscreen::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    TestordnerAnlegen("dbeditor_impexp_screen", {"Kunde", "Temp", "Velorin_3/Kunde/Konfiguration"});
    for (const char* d : {"Velorin_3/Kunde/Konfiguration/Adressen.dat", "daten.txt"})
      std::ofstream(dir_ / d) << "Name;Ort\r\nMeier;Berlin\r\n";
    FormenAnlegen();
    BoxenSchliessen();
  }
  void Anzeigen() {
    Form1->Show();
    Form1->frm1_tmrConnect->Enabled = false;  // no login and no connect: the window as shown
    Form1->DatenbankSeitenFreigeben(true);
    Settle();
  }
};

TEST_F(EditorImportExportOnScreen, ImportPage) {
  Anzeigen();
  dbeditor::ImportSeite* s = Form1->Importseite.get();
  Form1->zQuellOrdner = dir_.string() + "/Velorin_3/";  // after the settings are read at show
  s->frm1_clb4_Optionen->Tag = 99;                      // as the start timer shows the stored flags
  s->frm1_clb4_OptionenClickCheck(nullptr);
  Form1->frm1_tabReiter->ActivePage = Form1->frm1_tabImport;
  s->frm1_cb4_Software->ItemIndex = 4;
  s->frm1_cb4_SoftwareChange(nullptr);
  s->frm1_cb4_Daten->ItemIndex = 1;
  s->frm1_cb4_DatenChange(nullptr);
  Settle();
  EXPECT_EQ(s->frm1_lbl4_Titel2->Caption(), "Dateien (1):") << texte;
  EXPECT_TRUE(s->frm1_btn4_Importieren->Enabled);
  EXPECT_FALSE(s->frm1_clb4_Optionen->Visible);  // shown at start, hidden by the file list refresh
  Klick(s->frm1_img4_Optionen);
  EXPECT_TRUE(s->frm1_clb4_Optionen->Visible);
  EXPECT_TRUE(s->frm1_clb4_Optionen->Checked[2]);
  Shot(Form1, "dbeditor_import_options");
  Klick(s->frm1_img4_Optionen);
  TextRTF(0, clBlue, 8, "Arial", 4, Form1->frm1_rtf4_Status, "\tTabelle     \tadressen");
  TextRTF(100, clGreen, 8, "Arial", 4, Form1->frm1_rtf4_Status, "\tImportieren beendet => -1");
  Klick(s->frm1_img1_FilesAkt);
  Shot(Form1, "dbeditor_import");
  // The preview of the listed file and of nothing marked, help, export of the log: boxes closed.
  Klick(s->frm1_img4_EditorD);
  Klick(s->frm1_img4_Hilfe);
  Klick(s->frm1_img4_Schere);
  EXPECT_EQ(String(Form1->frm1_rtf4_Status->Lines->Text), "");
  Elapse(100);
  EXPECT_NE(texte.find("Es ist in der Dateiliste kein Eintrag markiert."), std::string::npos) << texte;
  EXPECT_TRUE(texte.Lesen("Diese Themendatei kann nicht gefunden werden!?")) << texte;

  // The single-file panel over the log, opened as the folder choice opens it; Escape leaves the page
  // usable, "Abbrechen" closes it.
  s->frm1_cb4_Software->ItemIndex = 0;
  s->frm1_cb4_SoftwareChange(nullptr);
  s->frm1_ed4_1_Datei->Text = dir_.string() + "/daten.txt";
  s->frm1_pan4_DateiImport->Visible = true;
  s->frm1_pan4_DateiImport->BringToFront();
  Settle();
  EXPECT_TRUE(s->frm1_btn4_1_OK->Enabled);  // the preset name
  s->frm1_ed4_1_Tabelle->Text = "  ";
  EXPECT_FALSE(s->frm1_btn4_1_OK->Enabled);
  s->frm1_ed4_1_Tabelle->Text = "neu";
  EXPECT_TRUE(s->frm1_btn4_1_OK->Enabled);
  Shot(Form1, "dbeditor_import_datei");
  QTest::keyClick(W(Form1), Qt::Key_Escape);
  Settle();
  Klick(s->frm1_btn4_1_Cancel);
  EXPECT_FALSE(s->frm1_pan4_DateiImport->Visible);
  EXPECT_TRUE(Form1->Visible);
}

TEST_F(EditorImportExportOnScreen, ExportPage) {
  Anzeigen();
  dbeditor::ExportSeite* s = Form1->Exportseite.get();
  s->frm1_clb5_Optionen->Tag = 99;
  s->frm1_clb5_OptionenClickCheck(nullptr);
  Form1->frm1_tabReiter->ActivePage = Form1->frm1_tabExport;
  TRichEdit* a = s->frm1_rtf5_Status;
  TextRTF(100, clBlue, 8, "Arial", 4, a, "\tLese Datenbankinformationen aus für Export...");
  TextRTF(101, clNavy, 8, "Arial", 4, a, "\tDB Name\tVelorin_4");
  TextRTF(0, clRed, 8, "Arial", 4, a, "\tFields ;Name;Ort");
  TextRTF(0, clMaroon, 8, "Arial", 4, a, "\tIndex 0;Meier;Berlin");
  TextRTF(0, clMaroon, 8, "Arial", 4, a, "\tIndex 1;Schulz;Köln");
  Settle();
  Shot(Form1, "dbeditor_export");
  Klick(s->frm1_img5_Optionen);
  EXPECT_TRUE(s->frm1_clb5_Optionen->Visible);
  Shot(Form1, "dbeditor_export_options");
  Klick(s->frm1_img5_Optionen);
  Klick(s->frm1_img5_Information);
  Klick(s->frm1_img5_Export);  // no export program: the writer's box
  Elapse(100);
  EXPECT_NE(texte.find("Besondere Trennzeichen:"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Das angegebene Exportprogramm kann nicht gefunden werden!?"), std::string::npos) << texte;
  Klick(s->frm1_img5_Schere);
  EXPECT_EQ(String(a->Lines->Text), "");
  QTest::keyClick(W(Form1), Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Form1->Visible);
}

}  // namespace
