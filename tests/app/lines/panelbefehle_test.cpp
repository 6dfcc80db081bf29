// The line editor's smaller commands against the private test server: the tab "Panelinfo" with and
// without the port table, the exports (the line grid's titles changed only while its export runs),
// the help topics, the zoom of a target panel and the rack protection list, the rack editor switch.
#include <filesystem>
#include <fstream>

#include "app/racks/panelzoom/panelzoom.h"
#include "lines_fixture.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace linetest;
namespace fs = std::filesystem;

class LineCommands : public LineDbTest {
 protected:
  void SetUp() override {
    LineDbTest::SetUp();
    EditorOeffnen("QS", 1);
    LeitungenOeffnen();
  }
  String Datei(const String& name) {
    std::ifstream in(Cp1252ToUtf8(Form1->zTempPfad + name), std::ios::binary);
    return String((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::vector<String> Zeilen(TRichEdit* e) {
    std::vector<String> v;
    for (const auto& a : e->Document().Paragraphs()) v.push_back(a.PlainText());
    return v;
  }
  // A stand-in for a dialog of another part, created under its name with one named control.
  static TForm* Dialog(const char* name, const char* control) {
    auto* f = new TForm(Form1);
    f->Name = name;
    auto* c = new TImage(f);
    c->Name = control;
    c->Parent = f;
    return f;
  }
};

TEST_F(LineCommands, PanelInfoWithAndWithoutThePortTable) {
  L->frm23_btn2_AktuellClick(nullptr);
  const auto ohne = Zeilen(L->frm23_rtf2_Info);
  String text;
  for (const String& z : ohne) text += z + "\n";
  EXPECT_NE(Pos("QS", text), 0);
  EXPECT_EQ(Pos("Schrank/Leitungen", text), 0);
  EXPECT_FALSE(L->frm23_lbl_Tab2->Visible());
  EXPECT_EQ(Screen->Cursor, crDefault);

  // Ticking the option stores it and refreshes the text with one line per port.
  L->frm23_chk2_TabOpts->Visible = true;
  L->frm23_chk2_TabOpts->Checked[1] = true;
  L->frm23_chk2_TabOpts->OnClickCheck(L->frm23_chk2_TabOpts);
  EXPECT_TRUE(L->oTPort);
  EXPECT_FALSE(L->frm23_chk2_TabOpts->Visible());
  const auto mit = Zeilen(L->frm23_rtf2_Info);
  size_t kopf = 0;
  while (kopf < mit.size() && mit[kopf] != " Nr.\tID\tTyp\t\tSchrank/Leitungen\t") ++kopf;
  ASSERT_LT(kopf, mit.size());
  EXPECT_EQ(mit[kopf + 2], " 001\t01\tPort\t-\t\tunbekannt\t\tPort\t<===>\t0\tunbekannt\tNein");
  EXPECT_EQ(mit[kopf + 25], " 024\t24\tPort\t-\t\tunbekannt\t\tPort\t<===>\t0\tunbekannt\tNein");
  EXPECT_EQ(mit.size(), kopf + 27);  // the document ends with an empty paragraph
  // The port lines keep the five tab stops (in twips).
  EXPECT_EQ(L->frm23_rtf2_Info->Document().Paragraphs()[kopf + 2].Format.Tabs,
            (std::vector<int>{400, 700, 1000, 1600, 5000}));
  EXPECT_TRUE(L->frm23_lbl_Tab2->Visible());

  // Without a port list the table says so.
  L->frm23_lblPanelInfo->Caption = "";
  L->frm23_btn2_AktuellClick(nullptr);
  const auto leer = Zeilen(L->frm23_rtf2_Info);
  ASSERT_GE(leer.size(), 3u);
  EXPECT_EQ(leer[leer.size() - 2], " >Keine Portdaten vorhanden<");
}

TEST_F(LineCommands, ExportsRestoreTheTitles) {
  TStringGrid* g = L->frm23_grd1_Leitungen;
  const String titel = g->Cells[0][0];
  Form1->zExportPrg = "/bin/true";  // an export program that exists (the launcher only records it)
  L->frm23_grd1_Titel->Cells[1][0] = "QS";
  L->frm23_grd1_Titel->Cells[3][0] = "P1 - Ports  (HE 10)";
  L->frm23_img1_ExportClick(nullptr);
  const String export1 = Datei("Export.txt");
  EXPECT_EQ(export1.rfind(DateiPipe(2, 2, DateiPipe(2, 1, titel, "QS / Nr.:"), "P1 - Ports / ID:"), 0), 0u) << export1;
  EXPECT_EQ(g->Cells[0][0], titel);
  // The menu item runs the same export.
  fs::remove(Cp1252ToUtf8(Form1->zTempPfad + "Export.txt"));
  H()->ClickMenu(L->frm23_menuNetze_Export);
  EXPECT_NE(Pos("QS / Nr.:", Datei("Export.txt")), 0);
  EXPECT_EQ(g->Cells[0][0], titel);

  // The other exports hand their control over as it is.
  L->frm23_btn2_AktuellClick(nullptr);
  // clang-format off
  const struct {
    void (TForm23::*handler)(TObject*);
    const char* erwartet;  // in Export.txt
  } faelle[] = {
      {&TForm23::frm23_img1_HTMLClick, "|Nr.|"},       {&TForm23::frm23_imgZ_ExportClick, ""},
      {&TForm23::frm23_imgZ_HTMLClick, ""},            {&TForm23::frm23_img2_ExportClick, "QS"},
      {&TForm23::frm23_img2_HTMLClick, "QS"},          {&TForm23::frm23_menuNetze_ExportXMLClick, "|Nr.|"},
  };
  // clang-format on
  for (const auto& f : faelle) {
    fs::remove(Cp1252ToUtf8(Form1->zTempPfad + "Export.txt"));
    (L->*f.handler)(nullptr);
    EXPECT_TRUE(fs::exists(Cp1252ToUtf8(Form1->zTempPfad + "Export.txt")));
    if (*f.erwartet) {
      EXPECT_NE(Pos(f.erwartet, Datei("Export.txt")), 0) << f.erwartet;
    }
    EXPECT_EQ(g->Cells[0][0], titel);
  }
  EXPECT_EQ(L->frm23_tabReiter->ActivePageIndex, 0);
}

TEST_F(LineCommands, HelpTopics) {
  // clang-format off
  const char* const themen[] = {"Dialog Leitungen - Übersicht",
                                "Dialog Leitungen - Eingabe von Leitungs- / Portdaten",
                                "Dialog Leitungen - Panelinfo",
                                "Dialog Leitungen - Verbindungen",
                                "Dialog Leitungen - Standort",
                                "Dialog Leitungen - Panelzoom",
                                "Dialog Leitungen - Schrankansicht",
                                "Dialog Leitungen - Leitungseingabe beim Zielschrank"};
  // clang-format on
  {
    std::ofstream t(Cp1252ToUtf8(Form1->zProgPfad + Form1->zHilfeThemen), std::ios::binary);
    for (int i = 0; i < 8; ++i) t << themen[i] << " ........ " << 11 + i << "\r\n";
  }
  std::ofstream(Cp1252ToUtf8(Form1->zProgPfad + "Handbuch_" + ChangeFileExt(ExtractFileName(ParamStr(0)), "") + ".pdf"))
      << "%PDF";
  Form1->zPDFProgramm = "betrachter -p {page} {file}";
  const struct {
    TComponent* quelle;
    int seite;
  } faelle[] = {{L->frm23_imgHilfe, 11},    {L->frm23_img1_Hilfe, 11}, {L->frm23_menuHilfe_Hilfe, 11},
                {L->frm23_img1_HilfeE, 12}, {L->frm23_img2_Hilfe, 13}, {L->frm23_img3_Hilfe, 14},
                {L->frm23_img4_Hilfe, 15},  {L->frm23_img5_Hilfe, 16}, {L->frm23_img6_Hilfe, 17},
                {L->frm23_imgZ_Hilfe, 18}};
  for (const auto& f : faelle) {
    launcher->Calls.clear();
    if (auto* m = dynamic_cast<TMenuItem*>(f.quelle))
      m->Click();
    else
      static_cast<TImage*>(f.quelle)->OnClick(f.quelle);
    ASSERT_EQ(launcher->Calls.size(), 1u) << f.quelle->Name();
    EXPECT_EQ(launcher->Calls[0].Argv[2], IntToStr(f.seite)) << f.quelle->Name();
  }
}

TEST_F(LineCommands, TargetPanelZoomBorrowsTheMainWindowsRackView) {
  Form15 = new TForm15(nullptr);
  TForm* zoom = Form15;
  Form1->Schrankreiter->frm1_lblSchrank->Caption = "QS";
  Form1->Schrankreiter->frm1_btnS1_SchrVorschClick(nullptr);
  int tag = -1, hilfe = -1;
  String schrankWaehrend;
  H()->SetModalDriver("Form15", [&](TCustomForm* f) {
    tag = f->Tag;
    hilfe = static_cast<int>(f->FindComponent("frm15_imgHilfe")->Tag);
    schrankWaehrend = Form1->Schrankreiter->frm1_lblSchrank->Caption();
    EXPECT_FALSE(L->frm23_panZiel->Enabled());
    f->ModalResult = mrOk;
  });
  TStringGrid* s = Form1->Schrankreiter->frm1_grdS1_Schrank;
  auto zeile = [&](const String& panel) {
    for (int r = 4; r < s->RowCount; ++r)
      if (Trim(String(s->Cells[5][r])) == panel) return r;
    return -1;
  };
  // From the target pane: the panel's row of the target rack in the main window's rack view.
  L->frm23_lblZ_Schrank->Caption = "ZS  (Dach)";
  L->frm23_lblZ_Panel->Caption = "T2 - LWL";
  L->frm23_imgZ_PanelZoomClick(nullptr);
  EXPECT_EQ(schrankWaehrend, "ZS");
  EXPECT_GT(tag, 4);
  EXPECT_EQ(hilfe, 23);
  EXPECT_EQ(Form1->Schrankreiter->frm1_lblSchrank->Caption(), "QS");
  EXPECT_TRUE(L->frm23_panZiel->Enabled());
  EXPECT_EQ(Screen->Cursor, crDefault);
  // The rack view shows the main window's rack again.
  EXPECT_NE(zeile("P1"), -1);
  // A panel the rack does not hold opens at row 4; the target chooser is the source with Tag 1.
  L->frm23_cb1_Schrank->ItemIndex = L->frm23_cb1_Schrank->Items->IndexOf("ZS");
  L->frm23_cb1_Panel->Items->Add("TX");
  L->frm23_cb1_Panel->ItemIndex = L->frm23_cb1_Panel->Items->IndexOf("TX");
  ASSERT_EQ(L->frm23_cb1_Panel->Text(), "TX");
  L->frm23_img1_PanelzoomClick(nullptr);
  EXPECT_EQ(tag, 4);
  EXPECT_EQ(L->frm23_imgZ_PanelZoom->Tag, 0);
  // The first cell of the target pane's title grid and the label open it as well.
  tag = -1;
  L->frm23_lblZ_Panel->Caption = "T1";
  bool ok = true;
  L->frm23_grdZ_TitelSelectCell(nullptr, 0, 0, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(tag, 4);
  EXPECT_EQ(H()->ModalForms.size(), 3u);
  // Without a panel nothing opens.
  L->frm23_lblZ_Panel->Caption = "";
  H()->Answer(IDOK, "Es sind keine Paneldaten ausgewählt.");
  L->frm23_imgZ_PanelZoomClick(nullptr);
  EXPECT_EQ(H()->ModalForms.size(), 3u);
  delete zoom;
  Form15 = nullptr;
}

TEST_F(LineCommands, ProtectionListNeedsRightElevenAndEditorSwitchOnlyFromTheMainWindow) {
  TForm* liste = Dialog("Form6", "frm6_chkModusL");
  int tag = -1, modus = -1;
  H()->SetModalDriver("Form6", [&](TCustomForm* f) {
    tag = f->Tag;
    modus = static_cast<int>(f->FindComponent("frm6_chkModusL")->Tag);
    f->ModalResult = mrOk;
  });
  L->frm23_lbl1_Panel2->OnClick(nullptr);
  EXPECT_EQ(tag, 23);
  EXPECT_EQ(modus, 11);
  // Without right 11 the list stays closed.
  String rechte(75, '1');
  rechte[0] = '0';
  rechte[10] = '0';
  Form1->zAktBenutzer = "|Kunde||" + rechte + "||";
  tag = -1;
  H()->Answer(IDOK, "Ihre Benutzerrechte sind nicht ausreichend für");
  L->frm23_imgZ_SchutzClick(nullptr);
  EXPECT_EQ(tag, -1);
  EXPECT_EQ(H()->ModalForms.size(), 1u);
  delete liste;

  // The rack editor switch is refused outside caller mode 1; the head's picture is hidden in edit mode.
  EXPECT_FALSE(L->frm23_imgSchrEditor->Visible());
  H()->Answer(IDOK, "nur bei direktem Aufruf vom Hauptdialog");
  L->frm23_img1_SchrEdit->OnClick(nullptr);
  EXPECT_TRUE(L->Visible());
}

}  // namespace
