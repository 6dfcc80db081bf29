// What the reports read of their program and write back: the main window's options through the
// reports' host, and the defaults in a program whose window offers no such host.
#include <gtest/gtest.h>

#include "app/reports/programmzugriff.h"
#include "app/reports/xmldialog.h"
#include "berichte_fixture.h"
#include "platform/vcl/core/inifiles.h"
#include "support/fremdes_fenster.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class ProgramLinkTest : public ReportTest {};

// A program window of another program: the shared state, no host of the reports.
using OhneBerichtHost = testprogramm::FremdesFenster;

TEST_F(ProgramLinkTest, MainWindowOptionsAreReadAndWrittenBack) {
  Form1->zExportPrg = "prog";
  Form1->iExportID = 4;
  Form1->zFeldGeraet = "|02_Typ|";
  const ProgrammDaten p = ProgrammLesen();
  EXPECT_EQ(p.ExportPrg, "prog");
  EXPECT_EQ(p.ExportID, 4);
  EXPECT_EQ(p.FeldGeraet, "|02_Typ|");
  EXPECT_EQ(p.XMLCoding, "ISO-8859-1");
  HTMLDatenSetzen("|Verdana|");
  XMLEinstellungenSetzen("UTF-8", true, 0);
  EXPECT_EQ(Form1->zHTML_Daten, "|Verdana|");
  EXPECT_EQ(Form1->zXML_Coding, "UTF-8");
  EXPECT_TRUE(Form1->oXML_Sonder);
  EXPECT_EQ(Form1->iXML_CData, 0);
}

TEST_F(ProgramLinkTest, AnotherProgramGetsTheDefaultsAndItsOwnState) {
  {
    OhneBerichtHost w;
    w.zTempPfad = "/tmp/anders/";
    w.zObjektTabelle = "scanner";
    const ProgrammDaten p = ProgrammLesen();
    EXPECT_EQ(p.TempPfad, "/tmp/anders/");
    EXPECT_EQ(p.ObjektTabelle, "scanner");
    const ProgrammDaten d;
    EXPECT_EQ(p.ExportID, d.ExportID);
    EXPECT_EQ(p.XMLCData, d.XMLCData);
    EXPECT_EQ(p.XMLCoding, d.XMLCoding);
    EXPECT_EQ(p.HTMLDaten, d.HTMLDaten);
    // The setters have nowhere to write: nothing changes, nothing fails.
    HTMLDatenSetzen("|Verdana|");
    XMLEinstellungenSetzen("UTF-8", true, 0);
    EXPECT_EQ(ProgrammLesen().HTMLDaten, d.HTMLDaten);
  }
  RegisterProgramWindow(Form1);
  EXPECT_EQ(Form1->zXML_Coding, "ISO-8859-1");
  EXPECT_EQ(Form1->zHTML_Daten, "|Arial|2|Arial;Times New Roman|11|1|");
}

// The XML dialog's options: read from kunde.ini [XMLExImp] when it opens (a missing key gives its
// default, any number but 0 is yes), written back as 1 or 0 when it closes.
TEST_F(ProgramLinkTest, XmlDialogOptionsComeFromKundeIniAndGoBack) {
  Form1->zKundeIni = (dir / "kunde.ini").string();
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteInteger("XMLExImp", "Explorer", 0);
    ini.WriteInteger("XMLExImp", "Vorhanden", 1);
    ini.WriteInteger("XMLExImp", "Meldungen", 7);
  }
  Form10 = new TForm10(nullptr);
  Form10->FormShow(nullptr);
  EXPECT_FALSE(Form10->frm10_chk1_Explorer->Checked);
  EXPECT_TRUE(Form10->frm10_chk1_ShowFile->Checked);
  EXPECT_TRUE(Form10->frm10_chk2_Vorhanden->Checked);
  EXPECT_FALSE(Form10->frm10_chk2_Abfrage->Checked);
  EXPECT_TRUE(Form10->frm10_chk2_Meldungen->Checked);
  TCloseAction action = caHide;
  Form10->FormClose(nullptr, action);
  delete Form10;
  Form10 = nullptr;
  const TIniFile ini(Form1->zKundeIni);
  const std::pair<const char*, const char*> erwartet[] = {
      {"Explorer", "0"}, {"ShowFile", "1"}, {"Vorhanden", "1"}, {"AbfrageE", "0"}, {"Meldungen", "1"}};
  for (const auto& [schluessel, wert] : erwartet)
    EXPECT_EQ(ini.ReadString("XMLExImp", schluessel, "?"), wert) << schluessel;
}

}  // namespace
