// The main window's kunde.ini: reading a file another program wrote, the defaults of a missing file,
// writing back without losing the keys of other windows, and the keys with rules of their own
// (window bounds, the current user, the filter history, the recent devices, the shared folders).
#include "app/mainwindow/einstellungen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app/foundation/foundation_fixture.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/hilfeassistent.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Flags become "1" and "0", the form they have in the ini file, so several can be joined into one
// expected string such as "0110". The static_casts at the call sites choose between this overload
// and the one for int.
String Text(bool v) { return v ? "1" : "0"; }
String Text(int v) { return IntToStr(v); }

// A kunde.ini as an older installation or a text editor leaves it: sections and keys in another
// letter case, blanks around "=", umlauts in CP1252, CR LF, comments and the sections of other
// windows in between.
const String kFremd =
    "; Velorin Einstellungen\r\n"
    "[ANZEIGE]\r\n"
    "startx=120\r\n"
    "STARTY = 40\r\n"
    "StartB=1200\r\n"
    "StartH=800\r\n"
    "HGFarbe=255\r\n"
    "menüformcol=0\r\n"
    "HTML_Daten=|Verdana|3|Arial|10|0|\r\n"
    "Beobachter=0\r\n"
    "XML_CData=-1\r\n"
    "SchrankFarb=536870911\r\n"
    "GeraetColB=50\r\n"
    "TabIndGera=|3|1|2|4|5|\r\n"
    "Unbekannt=bleibt\r\n"
    "\r\n"
    "[allgemein]\r\n"
    "Passwort=0\r\n"
    "Benutzer=3\r\n"
    "ExportID=Tab\r\n"
    "PDFProgramm=okular --page {page} {file}\r\n"
    "UpdatePanel=|6.1.0|\r\n"
    "\r\n"
    "[Datensatz]\r\n"
    "StartX=300\r\n"
    "Index1=0\r\n"
    "\r\n"
    "[SCHRANK]\r\n"
    "PANELHÖHE=33\r\n"
    "HE_Hoehe=2\r\n"
    "ZeileGrau=0\r\n"
    "101_PlanAuto=0\r\n"
    "AK_Komp=0\r\n"
    "\r\n"
    "[geräte]\r\n"
    "Zuletzt0=PC-001\r\n"
    "Zuletzt1=\r\n"
    "Zuletzt2=Drucker 7\r\n"
    "Zuletzt49=Letzter\r\n"
    "Zuletzt50=zu weit\r\n"
    "HistorieMax=7\r\n"
    "zBGerSchr=|90|90|200|300|\r\n"
    "\r\n"
    "[Filter]\r\n"
    "0=Raum 1\r\n"
    "1=\r\n"
    "2=Switch\r\n"
    "IP Aufbau=0\r\n"
    "zuständig=1\r\n"
    "\r\n"
    "[ZUBEHÖR]\r\n"
    "anzahl=40\r\n"
    "ZeileGrau=0\r\n"
    "\r\n"
    "[Sicherheit]\r\n"
    "prüfenip=0\r\n"
    "\r\n"
    "[Thread]\r\n"
    "Priorität=4\r\n"
    "\r\n"
    "[Mandant]\r\n"
    "Aktuell=Nord\r\n"
    "LoeschBeme=1\r\n"
    "\r\n"
    "[Datenbank]\r\n"
    "KeineTexte=0\r\n"
    "FeldGeraet=|01_Name|02_Typ|\r\n"
    "BGeraete=|50|60|\r\n"
    "\r\n"
    "[Form16]\r\n"
    "StartX=77\r\n"
    "\r\n"
    "[Topologie]\r\n"
    "Leitung=|a|b|\r\n";

// Gives each test a program folder of its own with a private kunde.ini. A test usually puts bytes
// into the file with Schreibe, lets EinstellungenLesen fill the fields and controls of Form1,
// changes some of them and stores them with EinstellungenSchreiben or Neustart. Results are
// checked on three levels: Pruefe looks at the form, Wert at a single key, and Inhalt at the raw
// bytes of the file.
class SettingsTest : public FoundationTest {
 protected:
  void SetUp() override {
    // Has to come first, since the lines below already use Form1 and H().
    FoundationTest::SetUp();
    // Every key written is a synced file replacement: a memory file system keeps the tests quick.
    std::string tmpl =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm/velorin_settings_XXXXXX" : "/tmp/velorin_settings_XXXXXX";
    // mkdtemp replaces the six X in place, so it needs the writable buffer, and the name may be
    // copied to folder only after the call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    folder = tmpl;
    prog = FromSystemPath(folder) + "/";
    // The local folders exist, as the installation leaves them.
    ASSERT_TRUE(ForceDirectories(prog + "Kunde"));
    // CreateDir makes a single level, hence Kunde was created before its subfolders. With all of
    // them in place, reading the settings has no folder to create or to complain about, and a test
    // that wants one missing removes it itself.
    for (const char* sub : {"Kunde/Backup", "Kunde/Berichte", "Kunde/Grafiken", "Kunde/HTML", "Kunde/Konfiguration",
                            "Kunde/Vorlagen", "User"})
      ASSERT_TRUE(CreateDir(prog + sub));
    Form1->zProgPfad = prog;
    Form1->zKundeIni = prog + "Kunde\\kunde.ini";
    // From here on a message box that was not announced fails the test. Tests that expect one
    // announce it with H()->Answer before the call that shows it.
    H()->FailOnUnexpectedBox = true;
    Kurzliste();
  }
  // The device list with five columns, so that the sample column order "|3|1|2|4|5|" is complete.
  static void Kurzliste() { Form1->frm1_grd1_GListe->ColCount = 5; }
  void TearDown() override {
    // The default user is held outside the form and would survive into the next test, so the value
    // that InstallationSetsTheDefaultUser changes is put back here.
    SetStandardBenutzer("Kunde", "0" + String(98, '1'));
    std::filesystem::remove_all(folder);
    FoundationTest::TearDown();
  }

  // zKundeIni contains a backslash, which the standard streams and chmod would take as part of a
  // file name, so they need the converted path.
  std::string Datei() const { return ToSystemPath(Form1->zKundeIni); }
  void Schreibe(const String& bytes) {
    // Opening the stream empties the file, so a call replaces all earlier content. The stream
    // closes at the end of the method, and the bytes are complete before anything reads them.
    std::ofstream out(Datei(), std::ios::binary);
    out << bytes;
  }
  // Needed for what TIniFile does not show: comments, the spelling of sections and keys, the line
  // ends, and text that must appear nowhere in the file.
  String Inhalt() const {
    std::ifstream in(Datei(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  String Wert(const String& sektion, const String& schluessel) const {
    // The default "<fehlt>" tells a key that is absent from one that is present but empty, which
    // gives "". The tests of the recent devices and the filter history depend on this difference.
    return TIniFile(Form1->zKundeIni).ReadString(sektion, schluessel, "<fehlt>");
  }
  // Closes the program and starts it again: a new main window reads what the old one wrote.
  void Neustart() {
    // If writing fails, the ASSERT leaves only this method: the old window stays in place and the
    // calling test goes on.
    ASSERT_TRUE(Form1->EinstellungenSchreiben());
    // A new form has none of the old values in its fields, so what a test finds afterwards was
    // read from the file or is a default. Pointers into the old form are invalid from here on,
    // including controls, item lists and an F captured in a table.
    delete Form1;
    Form1 = new TForm1(nullptr);
    // The paths and the column count belong to the form and are lost with the old one. They must
    // be set before EinstellungenLesen, which needs the file's path and checks the stored column
    // order against the number of columns.
    Form1->zProgPfad = prog;
    Form1->zKundeIni = prog + "Kunde\\kunde.ini";
    Kurzliste();
    Form1->EinstellungenLesen();
  }
  // Looked up afresh at each call, so the result belongs to the current Form1 after a Neustart
  // too. A pointer kept from before would not.
  TStrings* Zuletzt() { return Form1->frm1_lb1_GeraAkt->Items; }
  TStrings* Filter() { return Form1->frm1_cb1_Filter->Items; }

  // The value is a function, so it is read when Pruefe runs, while the expected text is fixed when
  // the table is built. All values are compared as text, which lets flags, numbers and lists share
  // one table.
  struct Fall {
    const char* schluessel;
    std::function<String()> wert;
    String erwartet;
  };
  void Pruefe(const std::vector<Fall>& faelle) {
    // EXPECT and not ASSERT: one run reports all the keys that differ, each with its name.
    for (const Fall& f : faelle) EXPECT_EQ(f.wert(), f.erwartet) << f.schluessel;
  }
  // What the main window holds after reading kFremd (and again after writing and reading it back).
  std::vector<Fall> FremdeWerte() {
    // The lambdas capture this pointer by value, so a table is good only for the form it was built
    // from and must be requested again after Neustart. Several values differ from kFremd on
    // purpose: HE_Hoehe 2 is raised to 5, GeraetColB 50 to 100, ExportID "Tab" is no number and
    // gives 9, and Zuletzt50 lies beyond the last key that is read.
    TForm1* F = Form1;
    // clang-format off
    return {
        {"[Anzeige] StartX", [F] { return Text(static_cast<int>(F->Left)); }, "120"},
        {"[Anzeige] StartY", [F] { return Text(static_cast<int>(F->Top)); }, "40"},
        {"[Anzeige] StartB", [F] { return Text(static_cast<int>(F->Width)); }, "1200"},
        {"[Anzeige] StartH", [F] { return Text(static_cast<int>(F->Height)); }, "800"},
        {"[Anzeige] HGFarbe (white after start)", [F] { return Text(F->iHGFarbe); }, "16777215"},
        {"[Anzeige] MenüFormCol", [F] { return Text(F->oMenueFormCol); }, "0"},
        {"[Anzeige] HTML_Daten", [F] { return F->zHTML_Daten; }, "|Verdana|3|Arial|10|0|"},
        {"[Anzeige] Beobachter 0 -> tag 1", [F] { return Text(static_cast<int>(F->frm1_symBeobachter->Tag)); }, "1"},
        {"[Anzeige] XML_CData -1 -> 1", [F] { return Text(F->iXML_CData); }, "1"},
        {"[Anzeige] SchrankFarb clNone", [F] { return Text(F->iSchrankFarb); }, "16707810"},
        {"[Anzeige] GeraetColB at least 100", [F] { return Text(F->iGeraetColB); }, "100"},
        {"[Anzeige] TabIndGera", [F] { return F->zTabIndGera; }, "|3|1|2|4|5|"},
        {"[Anzeige] Feldwechsel (default)", [F] { return Text(F->oFeldwechsel); }, "1"},
        {"[Allgemein] Passwort", [F] { return Text(F->oPasswort); }, "0"},
        {"[Allgemein] Benutzer", [F] { return Text(F->iAktBenutzer); }, "3"},
        {"[Allgemein] ExportID not a number", [F] { return Text(F->iExportID); }, "9"},
        {"[Allgemein] PDFProgramm", [F] { return F->zPDFProgramm; }, "okular --page {page} {file}"},
        {"[Allgemein] UpdatePanel", [F] { return F->zUpdatePanel; }, "|6.1.0|"},
        {"[Datensatz] Index1", [F] { return Text(F->oIndex1); }, "0"},
        {"[Schrank] PanelHöhe", [F] { return Text(F->iPanelHoehe); }, "33"},
        {"[Schrank] HE_Hoehe at least 5", [F] { return Text(F->iHEHoehe); }, "5"},
        {"[Schrank] ZeileGrau as 0", [F] { return Text(F->oSStil.ZeileOdd); }, "0"},
        {"[Schrank] PanelInfo1 as 1", [F] { return Text(F->oPanelInfo1); }, "1"},
        {"[Schrank] 101_PlanAuto", [F] { return Text(F->o101_PlanAuto); }, "0"},
        {"[Schrank] AK_Komp", [F] { return Text(F->oSAKomp); }, "0"},
        {"[Schrank] SchrBreite (default)", [F] { return Text(F->iSchrBreite); }, "350"},
        {"[Geräte] Zuletzt", [F]() -> String { return F->frm1_lb1_GeraAkt->Items->Text; }, "PC-001\r\nDrucker 7\r\nLetzter\r\n"},
        {"[Geräte] HistorieMax", [F] { return Text(F->iHistorieMax); }, "7"},
        {"[Geräte] zBGerSchr", [F] { return F->zBGerSchr; }, "|90|90|200|300|"},
        {"[Filter] 0 to 24", [F]() -> String { return F->frm1_cb1_Filter->Items->Text; }, "Raum 1\r\nSwitch\r\n"},
        {"[Filter] IP Aufbau", [F] { return Text(F->oIPAufbau); }, "0"},
        {"[Filter] Zuständig", [F] { return Text(F->oFilterZustaendig); }, "1"},
        {"[Zubehör] Anzahl", [F] { return Text(F->iZListeAnzahl); }, "40"},
        {"[Zubehör] ZeileGrau", [F] { return Text(F->oZStil.ZeileOdd); }, "0"},
        {"[Sicherheit] PrüfenIP", [F] { return Text(F->oPruefenIP); }, "0"},
        {"[Thread] Priorität", [F] { return Text(F->iPrioritaet); }, "4"},
        {"[Mandant] Aktuell", [F] { return F->zMandant; }, "Nord"},
        {"[Mandant] LoeschBeme", [F] { return Text(F->oLoeschBeme); }, "1"},
        {"[Datenbank] KeineTexte", [F] { return Text(F->oKeineTexte); }, "0"},
        {"[Datenbank] FeldGeraet", [F] { return F->zFeldGeraet; }, "|01_Name|02_Typ|"},
        {"[Datenbank] BGeraete", [F] { return F->zBGeraete; }, "|50|60|"},
        {"[Netzwerk] Backup (local)", [F] { return F->zBackupPfad; }, prog + "Kunde/Backup/"},
    };
    // clang-format on
  }

  // The same folder twice: folder in the form std::filesystem takes, prog in the program's own
  // form and with a closing slash, so that names can be appended directly.
  std::string folder;
  String prog;
};

// Names are matched without regard to case, and blanks around "=" do not count: "[ANZEIGE]" with
// "startx=120" gives Left 120, and "STARTY = 40" gives Top 40. The section still decides, as
// StartX also stands in [Datensatz] with 300 and in [Form16] with 77, and neither may reach the
// window.
TEST_F(SettingsTest, ReadsAFileWrittenByAnotherProgram) {
  Schreibe(kFremd);
  Form1->EinstellungenLesen();
  Pruefe(FremdeWerte());
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(SettingsTest, FileReadLimitComesFromTheSettingsAndANonPositiveValueGivesTheDefault) {
  // The key is in megabytes and the limit in bytes: 1 gives 1 << 20 = 1048576. 0, -5 and a missing
  // key all give 64 << 20 = 67108864.
  const struct {
    const char* zeile;
    int64_t erwartet;
  } faelle[] = {
      {"DateiLimitMB=1", int64_t{1} << 20},
      {"DateiLimitMB=200", int64_t{200} << 20},
      {"DateiLimitMB=0", int64_t{64} << 20},
      {"DateiLimitMB=-5", int64_t{64} << 20},
      {"", int64_t{64} << 20},
  };
  for (const auto& f : faelle) {
    // A value that no case expects. Each case thus proves that reading set the limit, even when
    // the key is missing, and did not just leave the result of the case before.
    SetFileReadLimit(12345);
    Schreibe(String("[Allgemein]\r\n") + f.zeile + "\r\n");
    Form1->EinstellungenLesen();
    EXPECT_EQ(FileReadLimit(), f.erwartet) << f.zeile;
  }
  // A file above the limit is refused, with its name in the message.
  Schreibe("[Allgemein]\r\nDateiLimitMB=1\r\n");
  Form1->EinstellungenLesen();
  const String gross = prog + "gross.txt";
  // One byte above the limit of 1048576, the smallest size that has to be refused.
  WriteFileData(gross, std::string((1 << 20) + 1, 'x'));
  std::string daten;
  String meldung;
  EXPECT_EQ(ReadFileData(gross, daten, &meldung), TFileReadResult::TooLarge);
  EXPECT_NE(meldung.find("gross.txt"), String::npos) << meldung;
  // The limit is not part of the form and outlives this test, so the default is restored for the
  // tests that follow.
  SetFileReadLimit(int64_t{64} << 20);
}

// No file is the normal state at a first start: there must be no message, and reading alone must
// not create the file. The table is also the reference for other tests, which pick values
// different from these defaults to prove that something was really read.
TEST_F(SettingsTest, MissingFileGivesTheDefaultsAndIsNotCreatedByReading) {
  Form1->EinstellungenLesen();
  TForm1* F = Form1;
  // clang-format off
  Pruefe({
      {"window left", [F] { return Text(static_cast<int>(F->Left)); }, "5"},
      {"window top", [F] { return Text(static_cast<int>(F->Top)); }, "5"},
      {"window width", [F] { return Text(static_cast<int>(F->Width)); }, "990"},
      {"window height", [F] { return Text(static_cast<int>(F->Height)); }, "700"},
      {"Maximiert", [F] { return Text(F->oMaximiert); }, "1"},
      {"Koordinaten", [F] { return Text(F->oKoordinaten); }, "1"},
      {"Passwort", [F] { return Text(F->oPasswort); }, "1"},
      {"Benutzer", [F] { return Text(F->iAktBenutzer); }, "0"},
      {"observer tag", [F] { return Text(static_cast<int>(F->frm1_symBeobachter->Tag)); }, "1"},
      {"HTML_Daten", [F] { return F->zHTML_Daten; }, "|Arial|2|Arial;Times New Roman|11|1|"},
      {"zBClienten", [F] { return F->zBClienten; }, "|20|120|130|155|100|0|150|350|"},
      {"zBGerSchr", [F] { return F->zBGerSchr; }, "|100|100|250|350|"},
      {"Kundenlogo", [F] { return F->zKundenlogo; }, "Kundenlogo.bmp"},
      {"XML_Coding", [F] { return F->zXML_Coding; }, "ISO-8859-1"},
      {"BemerkFont", [F] { return F->zBemerkFont; }, "Arial"},
      {"BemerkSize", [F] { return Text(F->iBemerkSize); }, "8"},
      {"SchrankFarb", [F] { return Text(F->iSchrankFarb); }, "16707810"},
      {"GeraetColB", [F] { return Text(F->iGeraetColB); }, "200"},
      {"ExportID", [F] { return Text(F->iExportID); }, "9"},
      {"MAC_Aufbau", [F] { return Text(F->iMACAufbau); }, "1"},
      {"AListe Anzahl", [F] { return Text(F->iAListeAnzahl); }, "100"},
      {"Zubehör Anzahl", [F] { return Text(F->iZListeAnzahl); }, "250"},
      {"AuftragAnz", [F] { return Text(F->iAuftragAnz); }, "25"},
      {"ZubehoerAnz", [F] { return Text(F->iZubehoerAnz); }, "50"},
      {"HistorieMax", [F] { return Text(F->iHistorieMax); }, "3"},
      {"SplitterGS/GG/Sc", [F] { return Text(F->iSplGS) + "/" + Text(F->iSplGG) + "/" + Text(F->iSplSc); }, "180/320/325"},
      {"HE_Hoehe", [F] { return Text(F->iHEHoehe); }, "13"},
      {"PanelHöhe", [F] { return Text(F->iPanelHoehe); }, "20"},
      {"Priorität", [F] { return Text(F->iPrioritaet); }, "2"},
      {"Mandant", [F] { return F->zMandant; }, "Standard"},
      {"ZeileGrau (Schrank) / PanelInfo1", [F] { return Text(F->oSStil.ZeileOdd) + Text(F->oPanelInfo1); }, "11"},
      {"GListe flags", [F] {
         // Joined in this order, "0110" reads as RahmenZ off, GTypFarbe on, AktAusDB on and
         // MerkeGera off.
         return Text(F->oGStil.RahmenZ) + Text(F->oGTypFarbe) + Text(F->oAktAusDB) + Text(F->oMerkeGera);
       }, "0110"},
      {"Suchen flags", [F] { return Text(F->oSAug) + Text(F->oZelleFarbe) + Text(F->oSofortInfo); }, "011"},
      {"Prüfen IP/MAC", [F] { return Text(F->oPruefenIP) + Text(F->oPruefenMAC); }, "11"},
      {"Assistent / TempLoesch / UpdateWeb", [F] {
         return Text(F->oAssistent) + Text(F->oTempLoesch) + Text(F->oUpdateWeb);
       }, "111"},
      {"PDFProgramm", [F] { return F->zPDFProgramm; }, ""},
      {"Update folder", [F] { return F->zUpdatePfad; }, prog + "Update/"},
      {"Konfig folder", [F] { return F->zKonfigPfad; }, prog + "Kunde/Konfiguration/"},
      {"User folder", [F] { return F->zUserPfad; }, prog + "User/"},
      {"current user", [F] { return F->zAktBenutzer; },
       "|Kunde||0" + String(98, '1') + "||" + ZeitStempel(12, "") + "|"},
      {"lists", [F] {
         // Both counts are 0, so "00" means an empty filter history and no recent devices.
         return Text(static_cast<int>(F->frm1_cb1_Filter->Items->Count)) +
                Text(static_cast<int>(F->frm1_lb1_GeraAkt->Items->Count));
       }, "00"},
  });
  // clang-format on
  EXPECT_FALSE(FileExists(Form1->zKundeIni));
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(SettingsTest, InstallationSetsTheDefaultUser) {
  // Must be set before reading, which uses it because no user is stored. The name goes into field
  // 1 of the record and the second argument into field 3, fields 2 and 4 stay empty, and field 5
  // takes the current time.
  SetStandardBenutzer("Gast", "0101");
  Form1->EinstellungenLesen();
  EXPECT_EQ(Form1->zAktBenutzer, "|Gast||0101||" + ZeitStempel(12, "") + "|");
}

TEST_F(SettingsTest, WindowPositionsOffTheDesktopBecomeOneAndSizesStayWithinTheDesktop) {
  // clang-format off
  struct Fall {
    // Each coordinate is judged alone: one below 1 or beyond the desktop becomes 1, so 5000 turns
    // into 1 while 40 beside it stays. The edge itself still counts as inside, hence 1920 is kept
    // and 1921 is not. A size is first cut to the desktop and then raised to at least 990 x 700.
    // On 800 x 600 a stored width of 2000 becomes 800 and then 990, so the minimum wins.
    int screenW, screenH;
    const char* gespeichert;  // StartX, StartY, StartB, StartH
    int x, y, w, h;
  } faelle[] = {
      {1920, 1080, "|5000|40|1200|800|", 1, 40, 1200, 800},         // right of the desktop
      {1920, 1080, "|-3|0|1200|800|", 1, 1, 1200, 800},             // left of and above it
      {1920, 1080, "|1920|1080|1200|800|", 1920, 1080, 1200, 800},  // on the desktop's size: kept
      {1920, 1080, "|1921|1081|1200|800|", 1, 1, 1200, 800},
      {1024, 768, "|1500|700|500|600|", 1, 700, 990, 700},          // small desktop, small window
      {1920, 1080, "|x|y|breit|hoch|", 5, 5, 990, 700},             // no numbers: the defaults
      // Sizes beyond the desktop shrink to it (a window wider than a bitmap may be cannot paint).
      {1920, 1080, "|5|5|19200|10800|", 5, 5, 1920, 1080},
      {1920, 1080, "|5|5|2147483647|2147483647|", 5, 5, 1920, 1080},
      {1024, 768, "|5|5|2000|1000|", 5, 5, 1024, 768},
      {800, 600, "|5|5|2000|1000|", 5, 5, 990, 700},  // a desktop below the minimum: the minimum
  };
  // clang-format on
  for (const Fall& f : faelle) {
    H()->ScreenW = f.screenW;
    H()->ScreenH = f.screenH;
    const String g = f.gespeichert;
    // DateiPipe takes the first to fourth field out of the row's pipe record, which keeps the four
    // stored values of a case in one string.
    Schreibe("[Anzeige]\r\nStartX=" + DateiPipe(1, 1, g, "") + "\r\nStartY=" + DateiPipe(1, 2, g, "") +
             "\r\nStartB=" + DateiPipe(1, 3, g, "") + "\r\nStartH=" + DateiPipe(1, 4, g, "") + "\r\n");
    Form1->EinstellungenLesen();
    EXPECT_EQ(static_cast<int>(Form1->Left), f.x) << g;
    EXPECT_EQ(static_cast<int>(Form1->Top), f.y) << g;
    EXPECT_EQ(static_cast<int>(Form1->Width), f.w) << g;
    EXPECT_EQ(static_cast<int>(Form1->Height), f.h) << g;
  }
}

TEST_F(SettingsTest, WritingKeepsTheKeysOfOtherWindowsAndReadsBackTheSameValues) {
  Schreibe(kFremd);
  Form1->EinstellungenLesen();
  // Values that are only read keep what the file holds, whatever the fields hold now.
  Form1->iAListeAnzahl = 5;
  // 6 must not reach the file, where "anzahl=40" is expected below. In the same way oIndex1 and
  // o101_PlanAuto are turned on here while the file has to keep their 0.
  Form1->iZListeAnzahl = 6;
  Form1->o101_PlanAuto = true;
  Form1->oIndex1 = true;
  // The start sequence toggles the observer tag back to the stored state once.
  Form1->frm1_symBeobachter->Tag = 0;
  Neustart();
  // The table is built a second time because Neustart replaced the form that the first one pointed
  // to.
  Pruefe(FremdeWerte());

  // The search goes through raw text, since the spelling must survive as well: "PANELHÖHE" and
  // "[geräte]" stay as the other program wrote them, although this program uses other letter case
  // for them.
  const String datei = Inhalt();
  for (const char* zeile :
       {"; Velorin Einstellungen\r\n", "Unbekannt=bleibt\r\n", "[Datensatz]\r\nStartX=300\r\nIndex1=0\r\n",
        "[Form16]\r\nStartX=77\r\n", "[Topologie]\r\nLeitung=|a|b|\r\n", "101_PlanAuto=0\r\n", "anzahl=40\r\n",
        "Zuletzt50=zu weit\r\n", "PANELHÖHE=33\r\n", "[geräte]\r\n"})
    EXPECT_NE(datei.find(zeile), String::npos) << zeile;
  // A second section would split the keys: the new values would go into one while the old ones
  // remained in the other.
  EXPECT_EQ(datei.find("[Geräte]"), String::npos) << "a second devices section";
  // CR LF throughout.
  for (size_t i = 0; i < datei.size(); ++i) {
    if (datei[i] == '\n') {
      ASSERT_TRUE(i > 0 && datei[i - 1] == '\r') << i;
    }
  }
  // The file held 255, but the form had white after reading, and that is what is written back.
  // SchrankFarb is likewise stored with the colour that replaced the one in the file.
  EXPECT_EQ(Wert("Anzeige", "HGFarbe"), "16777215");
  EXPECT_EQ(Wert("Anzeige", "SchrankFarb"), "16707810");
  // Values that are only read are not added to the file with their default, and the assistant's
  // position is missing because its window was not shown.
  EXPECT_EQ(Wert("AListe", "Anzahl"), "<fehlt>");
  EXPECT_EQ(Wert("Assistent", "KoordX"), "<fehlt>");
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(SettingsTest, EveryKeyKeepsAChangedValueOverARestart) {
  Form1->EinstellungenLesen();
  Form1->oKoordinaten = true;
  // The size lies above the minimum of 990 x 700, otherwise reading would raise it and the restart
  // could not return the same numbers.
  Form1->SetBounds(40, 30, 1100, 760);
  Form1->frm1_symBeobachter->Tag = 0;  // observer mode on
  Form1->oMenueWindows = true;
  // Most values here are the opposite of the default or far from it, for instance false where a
  // missing file gives true, and 400 for iSplSc instead of 325. A key that was not written or not
  // read back would therefore show its default in the table.
  Form1->oAktAusDB = false;
  Form1->oSStil.ZeileOdd = false;
  Form1->iXML_CData = 0;
  // Below the least position of 5 on purpose. The 3 is written unchanged, as the check of the key
  // at the end shows, and only reading raises it to 5.
  Form1->iPanelHoehe = 3;
  Form1->iSplSc = 400;
  Form1->zLastGeraet = "Server A";
  Form1->zTLeitung = "|Nr.|Port|";
  Form1->zPDFProgramm = "evince -p {page} {file}";
  Form1->oFilterBemerkung = true;
  Form1->oFeldZustae = true;
  Form1->zMandant = "Süd";
  Form1->oInTextfile = true;
  Neustart();
  TForm1* F = Form1;
  // clang-format off
  Pruefe({
      {"bounds", [F] {
         return Text(static_cast<int>(F->Left)) + "," + Text(static_cast<int>(F->Top)) + "," +
                Text(static_cast<int>(F->Width)) + "," + Text(static_cast<int>(F->Height));
       }, "40,30,1100,760"},
      {"observer: stored 0, tag inverted to 1", [F] { return Text(static_cast<int>(F->frm1_symBeobachter->Tag)); }, "1"},
      {"MenüWindows", [F] { return Text(F->oMenueWindows); }, "1"},
      {"AktAusDB", [F] { return Text(F->oAktAusDB); }, "0"},
      {"Schrank ZeileGrau", [F] { return Text(F->oSStil.ZeileOdd); }, "0"},
      {"XML_CData", [F] { return Text(F->iXML_CData); }, "0"},
      {"PanelHöhe raised by the track bar's least position", [F] { return Text(F->iPanelHoehe); }, "5"},
      {"SplitterSc", [F] { return Text(F->iSplSc); }, "400"},
      {"LastGeraet", [F] { return F->zLastGeraet; }, "Server A"},
      {"TLeitung", [F] { return F->zTLeitung; }, "|Nr.|Port|"},
      {"PDFProgramm", [F] { return F->zPDFProgramm; }, "evince -p {page} {file}"},
      {"Filter Bemerkung", [F] { return Text(F->oFilterBemerkung); }, "1"},
      {"Suchen FeldZustae", [F] { return Text(F->oFeldZustae); }, "1"},
      {"Mandant", [F] { return F->zMandant; }, "Süd"},
      {"InTextfile", [F] { return Text(F->oInTextfile); }, "1"},
      {"Konfig folder as a full path", [F] { return F->zKonfigPfad; }, prog + "Kunde/Konfiguration/"},
  });
  // clang-format on
  EXPECT_EQ(Wert("Anzeige", "Beobachter"), "0");
  EXPECT_EQ(Wert("Schrank", "PanelHöhe"), "3");
  // The folders are written as full paths even though this file never named them: they are the
  // local defaults that the first reading set.
  EXPECT_EQ(Wert("Netzwerk", "Konfig"), prog + "Kunde/Konfiguration/");
  EXPECT_EQ(Wert("Netzwerk", "Update"), prog + "Update/");
}

// The look keys of the main window's lists, each with the list style and the flag that holds it,
// and a value per key that tells a key's neighbours in its section apart.
struct Blickschluessel {
  const char* sektion;
  const char* schluessel;
  // Two member pointers lead to one flag: stil picks the list's style within the form and feld the
  // flag within that style. They hold no address of a form, so the table stays usable after
  // Neustart has replaced Form1.
  kit::Gitterstil TForm1::*stil;
  bool kit::Gitterstil::*feld;
  bool wert;
};
// Neighbouring keys get different values so that a mix-up shows. The two lists of [Mandant] are
// exact opposites: RahmenZ, RahmenS and ZeileGrau are 1, 0, 0, while RahmenZ3, RahmenS3 and
// ZeileGrau3 are 0, 1, 1. A key that landed in the wrong one of the two styles would fail.
const Blickschluessel kBlick[] = {
    {"AListe", "RahmenZ", &TForm1::oAStil, &kit::Gitterstil::RahmenZ, true},
    {"AListe", "RahmenS", &TForm1::oAStil, &kit::Gitterstil::RahmenS, false},
    {"AListe", "ZeileGrau", &TForm1::oAStil, &kit::Gitterstil::ZeileOdd, false},
    {"Zubehör", "RahmenZ", &TForm1::oZStil, &kit::Gitterstil::RahmenZ, false},
    {"Zubehör", "RahmenS", &TForm1::oZStil, &kit::Gitterstil::RahmenS, true},
    {"Zubehör", "ZeileGrau", &TForm1::oZStil, &kit::Gitterstil::ZeileOdd, false},
    {"GListe", "RahmenZ", &TForm1::oGStil, &kit::Gitterstil::RahmenZ, true},
    {"GListe", "RahmenS", &TForm1::oGStil, &kit::Gitterstil::RahmenS, false},
    {"GListe", "ZeileGrau", &TForm1::oGStil, &kit::Gitterstil::ZeileOdd, true},
    {"Mandant", "RahmenZ", &TForm1::oMStil, &kit::Gitterstil::RahmenZ, true},
    {"Mandant", "RahmenS", &TForm1::oMStil, &kit::Gitterstil::RahmenS, false},
    {"Mandant", "ZeileGrau", &TForm1::oMStil, &kit::Gitterstil::ZeileOdd, false},
    {"Mandant", "RahmenZ3", &TForm1::oM3Stil, &kit::Gitterstil::RahmenZ, false},
    {"Mandant", "RahmenS3", &TForm1::oM3Stil, &kit::Gitterstil::RahmenS, true},
    {"Mandant", "ZeileGrau3", &TForm1::oM3Stil, &kit::Gitterstil::ZeileOdd, true},
    {"Schrank", "RahmenZ", &TForm1::oSStil, &kit::Gitterstil::RahmenZ, false},
    {"Schrank", "RahmenS", &TForm1::oSStil, &kit::Gitterstil::RahmenS, true},
    {"Schrank", "ZeileGrau", &TForm1::oSStil, &kit::Gitterstil::ZeileOdd, false},
};

TEST_F(SettingsTest, LookKeysOfTheListsGoIntoTheirStylesAndAreWrittenBackAsOneOrZero) {
  // Returns a reference, so the same lambda serves for checking and for changing a flag. It goes
  // through the global Form1 at each call and thus reaches the new form after the restart.
  auto flag = [](const Blickschluessel& k) -> bool& { return (Form1->*k.stil).*k.feld; };
  for (const Blickschluessel& k : kBlick)
    TIniFile(Form1->zKundeIni).WriteString(k.sektion, k.schluessel, k.wert ? "1" : "0");
  Form1->EinstellungenLesen();
  for (const Blickschluessel& k : kBlick) {
    EXPECT_EQ(flag(k), k.wert) << k.sektion << " " << k.schluessel;
    flag(k) = !k.wert;  // every key gets the other value, so the default of a key read wrongly shows
  }
  Neustart();
  for (const Blickschluessel& k : kBlick) {
    // File and form are checked separately. Otherwise a key written wrongly and read back with the
    // same mistake would go unnoticed.
    EXPECT_EQ(Wert(k.sektion, k.schluessel), k.wert ? "0" : "1") << k.sektion << " " << k.schluessel;
    EXPECT_EQ(flag(k), !k.wert) << k.sektion << " " << k.schluessel;
  }
}

TEST_F(SettingsTest, WindowBoundsAreWrittenOnlyWhileKoordinatenIsSet) {
  Schreibe("[Anzeige]\r\nKoordinaten=0\r\nStartX=120\r\nStartY=40\r\nStartB=1200\r\nStartH=800\r\n");
  Form1->EinstellungenLesen();
  // All four numbers differ from the stored ones, so each key would show if it were written in
  // spite of Koordinaten=0.
  Form1->SetBounds(10, 20, 1000, 710);
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  // The four values joined without separators: 120, 40, 1200 and 800, as they stood in the file.
  EXPECT_EQ(
      Wert("Anzeige", "StartX") + Wert("Anzeige", "StartY") + Wert("Anzeige", "StartB") + Wert("Anzeige", "StartH"),
      "120401200800");
  Form1->oKoordinaten = true;
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Anzeige", "StartX") + "," + Wert("Anzeige", "StartY") + "," + Wert("Anzeige", "StartB") + "," +
                Wert("Anzeige", "StartH"),
            "10,20,1000,710");
}

TEST_F(SettingsTest, ValuesHeldInControlsGoIntoThemAndComeBackFromThem) {
  // The controls of the device, rack and network pages, as their windows create them.
  auto kaestchen = [](const char* name) {
    if (auto* da = dynamic_cast<TCheckBox*>(Form1->FindComponent(name))) return da;  // the device tab's own
    // Form1 as the owner makes the new control visible to FindComponent once it has its name, and
    // frees it together with the form. The controls have to exist before EinstellungenLesen, or
    // there would be nothing for the stored values to go into.
    auto* c = new TCheckBox(Form1);
    c->Name = name;
    return c;
  };
  // The grids of the device tab exist with the main window.
  auto gitter = [](const char* name) { return dynamic_cast<TStringGrid*>(Form1->FindComponent(name)); };
  auto regler = [](const char* name) {
    if (auto* da = dynamic_cast<TTrackBar*>(Form1->FindComponent(name))) return da;
    auto* t = new TTrackBar(Form1);
    t->Name = name;
    t->Max = 100;
    return t;
  };
  TCheckBox* historie = kaestchen("frm1_chk8_Historie");
  TCheckBox* plan = kaestchen("frm1_chk2_Plan");
  TCheckBox* vorschau = kaestchen("frm1_chkS1_Vorschau");
  TCheckBox* lageplan = kaestchen("frm1_chkS3_Plan");
  TCheckBox* foto = kaestchen("frm1_chkS6_Scroll");
  TStringGrid* auftraege = gitter("frm1_grd4_Auftrag");
  TStringGrid* zubehoer = gitter("frm1_grd7_Zubehoer");
  TStringGrid* felder = gitter("frm1_grdGeraet");
  TTrackBar* heHoehe = regler("frm1_trb3_SchrHoehe");
  TTrackBar* panelHoehe = regler("frm1_trbS1_SchrHoehe");
  auto* textdatei = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuNetze_Textdatei1"));
  ASSERT_NE(textdatei, nullptr);

  Schreibe(
      "[AListe]\r\nAnzahl=30\r\n[Anzeige]\r\nGeraetColB=150\r\nPlanAuto=0\r\n"
      "[Allgemein]\r\nUpdatePanel=|6.2.0|\r\n[Geräte]\r\nHistorie=0\r\n"
      "[Netzwerk]\r\nInTextfile=1\r\n[Schrank]\r\nHE_Hoehe=9\r\nPanelHöhe=3\r\nVorschau=0\r\n"
      "101_PlanAuto=0\r\n106_PlanScroll=1\r\n[Zubehör]\r\nAnzahl=12\r\n");
  Form1->EinstellungenLesen();
  Pruefe({
      {"update notice hint", []() -> String { return Form1->frm1_panUpdate->Hint; }, "|6.2.0|"},
      {"orders rows", [auftraege] { return Text(static_cast<int>(auftraege->RowCount)); }, "31"},
      {"accessories rows", [zubehoer] { return Text(static_cast<int>(zubehoer->RowCount)); }, "13"},
      {"field grid column 0", [felder] { return Text(static_cast<int>(felder->ColWidths[0])); }, "150"},
      {"check boxes",
       [=] {
         // In this order "00001" means that Historie, PlanAuto, Vorschau and 101_PlanAuto were
         // read as 0 and 106_PlanScroll as 1. The grids above have one row more than the stored
         // count: 30 gives 31 and 12 gives 13.
         return Text(static_cast<bool>(historie->Checked)) + Text(static_cast<bool>(plan->Checked)) +
                Text(static_cast<bool>(vorschau->Checked)) + Text(static_cast<bool>(lageplan->Checked)) +
                Text(static_cast<bool>(foto->Checked));
       },
       "00001"},
      {"rack unit track bar", [heHoehe] { return Text(static_cast<int>(heHoehe->Position)); }, "9"},
      {"panel height track bar at least 5", [panelHoehe] { return Text(static_cast<int>(panelHoehe->Position)); }, "5"},
      {"network commands into a file", [textdatei] { return Text(static_cast<bool>(textdatei->Checked)); }, "1"},
  });

  // At close the keys come from the check boxes; the rack plan boxes and the row counts are only read.
  historie->Checked = true;
  vorschau->Checked = true;
  lageplan->Checked = true;
  // Has to leave no trace, as [AListe] Anzahl must still be 30 after writing.
  auftraege->RowCount = 5;
  Form1->zUpdatePanel = "|6.3.0|";
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Geräte", "Historie") + Wert("Schrank", "Vorschau") + Wert("Anzeige", "PlanAuto"), "110");
  EXPECT_EQ(Wert("Schrank", "101_PlanAuto") + Wert("Schrank", "106_PlanScroll"), "01");
  EXPECT_EQ(Wert("AListe", "Anzahl"), "30");
  EXPECT_EQ(Wert("Allgemein", "UpdatePanel"), "|6.3.0|");
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(SettingsTest, ColumnOrderShorterThanTwoCharactersPerColumnGivesTheDefaultOrder) {
  TStringGrid* auftraege = Form1->Geraete->frm1_grd4_Auftrag;
  // Ten columns set the limit at 20 characters. Nine one-digit numbers with their pipes make 19,
  // so even the complete order from 9 down to 1 is dropped. The order from 10 down to 2 has one
  // digit more, reaches 20 and is kept.
  auftraege->ColCount = 10;
  // Three columns give a limit of 6: "|2|1|3|" with 7 characters is kept, and the empty text
  // becomes "|1|2|".
  Form1->frm1_grd1_GListe->ColCount = 3;
  const struct {
    const char* schluessel;
    const char* gespeichert;
    String TForm1::*feld;
    const char* erwartet;
  } faelle[] = {
      {"TabIndGAuf", "|3|1|", &TForm1::zTabIndGAuf, "|1|2|3|4|5|6|7|8|9|"},
      // The default order itself has 2n - 1 characters: it is built again.
      {"TabIndGAuf", "|9|8|7|6|5|4|3|2|1|", &TForm1::zTabIndGAuf, "|1|2|3|4|5|6|7|8|9|"},
      {"TabIndGAuf", "|10|9|8|7|6|5|4|3|2|", &TForm1::zTabIndGAuf, "|10|9|8|7|6|5|4|3|2|"},
      {"TabIndGera", "", &TForm1::zTabIndGera, "|1|2|"},
      {"TabIndGera", "|2|1|3|", &TForm1::zTabIndGera, "|2|1|3|"},
      // Lists that do not exist yet, and the address list, keep what is stored.
      // The rack list exists with the main window: its default order.
      {"TabIndSchr", "|2|", &TForm1::zTabIndSchr, "|1|2|3|4|"},
      {"TabIndAdre", "|2|", &TForm1::zTabIndAdre, "|2|"},
  };
  for (const auto& f : faelle) {
    Schreibe("[Anzeige]\r\n" + String(f.schluessel) + "=" + f.gespeichert + "\r\n");
    Form1->EinstellungenLesen();
    EXPECT_EQ(Form1->*f.feld, f.erwartet) << f.schluessel << " " << f.gespeichert;
  }
}

TEST_F(SettingsTest, HelpAssistantPositionIsWrittenOnlyWhileItsWindowIsShown) {
  Schreibe("[Assistent]\r\nKoordX=11\r\nKoordY=22\r\n");
  Form1->EinstellungenLesen();
  Form35 = new TForm35(nullptr);
  // The destructor also runs when an ASSERT leaves the test early. It deletes the window and
  // clears the global pointer, so that later tests and the closing of the form do not meet a
  // window that is gone.
  struct Weg {
    ~Weg() {
      delete Form35;
      Form35 = nullptr;
    }
  } weg;
  TForm35* assistent = Form35;
  // The window exists but is still hidden. Its corner at 300,200 must not replace the stored
  // 11,22.
  assistent->SetBounds(300, 200, 220, 180);
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Assistent", "KoordX") + "," + Wert("Assistent", "KoordY"), "11,22");
  assistent->Show();
  // Showing places the window at the stored corner; it is moved away from it again.
  assistent->SetBounds(300, 200, 220, 180);
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Assistent", "KoordX") + "," + Wert("Assistent", "KoordY"), "300,200");
}

TEST_F(SettingsTest, AtMostFiftyRecentDevicesAreWritten) {
  // Only the keys 0 to 49 belong to the list. This one lies behind them, so it must be neither
  // read nor cleared.
  Schreibe("[Geräte]\r\nZuletzt55=alt\r\n");
  Form1->EinstellungenLesen();
  for (int i = 0; i < 60; ++i) Zuletzt()->Add("Gerät " + IntToStr(i));
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Geräte", "Zuletzt0"), "Gerät 0");
  EXPECT_EQ(Wert("Geräte", "Zuletzt49"), "Gerät 49");
  for (const char* k : {"Zuletzt50", "Zuletzt59"}) EXPECT_EQ(Wert("Geräte", k), "<fehlt>") << k;
  EXPECT_EQ(Wert("Geräte", "Zuletzt55"), "alt");  // an older program's key, never read
  Neustart();
  ASSERT_EQ(Zuletzt()->Count, 50);
  EXPECT_EQ(Zuletzt()->Strings[49], "Gerät 49");

  // A shorter list clears the keys behind it.
  Zuletzt()->Clear();
  Zuletzt()->Add("A");
  Zuletzt()->Add("B");
  Neustart();
  EXPECT_EQ(Zuletzt()->Text, "A\r\nB\r\n");
  EXPECT_EQ(Wert("Geräte", "Zuletzt2"), "");
  EXPECT_EQ(Wert("Geräte", "Zuletzt49"), "");

  // "Do not keep the recent devices": every key is written empty.
  Form1->oAktLiLoe = true;
  Neustart();
  EXPECT_EQ(Zuletzt()->Count, 0);
  EXPECT_EQ(Wert("Geräte", "Zuletzt0"), "");
}

TEST_F(SettingsTest, FilterHistoryAlwaysWritesItsTwentyFiveKeys) {
  // Keys 0 to 4 and 6 hold text, 5 is empty: the text of 6 becomes item 5.
  Schreibe("[Filter]\r\n0=a\r\n1=b\r\n2=c\r\n3=d\r\n4=e\r\n5=\r\n6=g\r\n");
  Form1->EinstellungenLesen();
  EXPECT_EQ(Filter()->Text, "a\r\nb\r\nc\r\nd\r\ne\r\ng\r\n");
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  // Reading skipped the empty key 5, so the items moved up by one and are stored in that order.
  // Key 6, which held the text before, has to be emptied, or the entry would appear twice at the
  // next start.
  EXPECT_EQ(Wert("Filter", "5"), "g");
  EXPECT_EQ(Wert("Filter", "6"), "");
  EXPECT_EQ(Wert("Filter", "24"), "");

  Filter()->Clear();
  // Of the 30 entries F0 to F29 the first 25 go into the keys 0 to 24. The rest is dropped, and no
  // key 25 appears.
  for (int i = 0; i < 30; ++i) Filter()->Add("F" + IntToStr(i));
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Filter", "24"), "F24");
  EXPECT_EQ(Wert("Filter", "25"), "<fehlt>");
}

TEST_F(SettingsTest, CurrentUserIsStoredScrambledAndWithoutItsPassword) {
  const String hash = "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
  Form1->EinstellungenLesen();
  Form1->zAktBenutzer = "|Meier|" + hash + "|0110|Lager|16.12.2026, 08:00:00  (Mi)  |";
  ASSERT_TRUE(Form1->EinstellungenSchreiben());

  const String gespeichert = Wert("Benutzer", "Aktuell");
  ASSERT_FALSE(gespeichert.empty());
  // A plain record starts with a pipe, so another first character shows that the text was
  // scrambled.
  EXPECT_NE(gespeichert[0], '|');
  EXPECT_EQ(gespeichert.find("Meier"), String::npos);
  // Unscrambling with the same key gives the whole record back with field 2 empty. This proves
  // that the password hash was taken out and not merely scrambled along; the search for plain text
  // in the next line could not tell the two apart.
  EXPECT_EQ(Codierer(1, kCodiererBenutzer, gespeichert), "|Meier||0110|Lager|16.12.2026, 08:00:00  (Mi)  |");
  EXPECT_EQ(Inhalt().find("argon2"), String::npos);

  // A record that is no pipe record is written as it stands, but for its field 2.
  Form1->zAktBenutzer = "kaputt|a|b|c|";
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Benutzer", "Aktuell"), "kaputt|a||c|");
  Form1->zAktBenutzer = "|Meier|" + hash + "|0110|Lager|16.12.2026, 08:00:00  (Mi)  |";
  ASSERT_TRUE(Form1->EinstellungenSchreiben());

  // Read back: unscrambled, with a fresh login time in field 5.
  now += 1.0;
  Neustart();
  EXPECT_EQ(Form1->zAktBenutzer, "|Meier||0110|Lager|" + ZeitStempel(12, "") + "|");
}

TEST_F(SettingsTest, PlainUserRecordIsTakenAndStoredScrambledAtTheNextClose) {
  // A record in plain text, which still has a password in field 2 and an old text in place of the
  // login time. Reading accepts it and replaces only field 5; the password stays in memory and is
  // dropped at the next write.
  Schreibe("[Benutzer]\r\nAktuell=|Kunde|geheim|0111||alt|\r\n");
  Form1->EinstellungenLesen();
  EXPECT_EQ(Form1->zAktBenutzer, "|Kunde|geheim|0111||" + ZeitStempel(12, "") + "|");
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Inhalt().find("geheim"), String::npos);
  EXPECT_EQ(Codierer(1, kCodiererBenutzer, Wert("Benutzer", "Aktuell")), "|Kunde||0111||" + ZeitStempel(12, "") + "|");
}

TEST_F(SettingsTest, SharedFolders) {
  ASSERT_TRUE(CreateDir(prog + "Netz"));
  // Three cases in one file: Backup exists but lacks the closing slash, Berichte points to a
  // folder that does not exist, and Update is a network path that is not checked.
  Schreibe("[Netzwerk]\r\nBackup=" + prog + "Netz\r\nBerichte=" + prog +
           "weg\\Berichte\r\nUpdate=\\\\server\\update\\\r\n");
  // Announced before reading, because the box appears during it. The text names the folder as
  // configured, and ScriptDone below confirms that the box really came.
  H()->Answer(IDOK, "Der Berichteordner kann nicht erreicht werden!?\r=> " + prog + "weg\\Berichte");
  Form1->EinstellungenLesen();
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(H()->Boxes.size(), 1u);
  // Reading adds the closing slash that the file lacked, and this completed form is also what is
  // written back below.
  EXPECT_EQ(Form1->zBackupPfad, prog + "Netz/");
  EXPECT_EQ(Form1->zBerichtePfad, prog + "Kunde/Berichte/");
  EXPECT_EQ(Form1->zUpdatePfad, "\\\\server\\update\\");  // taken as it stands, no check

  // At close the folders go back as configured: the unreachable one is not replaced by the local
  // folder this run used, so the next start finds the shared folder again.
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Netzwerk", "Berichte"), prog + "weg\\Berichte");
  EXPECT_EQ(Wert("Netzwerk", "Backup"), prog + "Netz/");
  EXPECT_EQ(Wert("Netzwerk", "Update"), "\\\\server\\update\\");
  // A folder that this run set itself is written as set.
  Form1->zBerichtePfad = prog + "Netz/";
  ASSERT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Netzwerk", "Berichte"), prog + "Netz/");
}

TEST_F(SettingsTest, MissingLocalFolderIsCreated) {
  // SetUp created this folder; removing it is what makes this case different from the other tests.
  ASSERT_TRUE(RemoveDir(prog + "Kunde/Vorlagen"));
  // No folder configured: the local one is created without a message.
  H()->FailOnUnexpectedBox = true;
  Form1->EinstellungenLesen();
  EXPECT_TRUE(H()->Boxes.empty());
  EXPECT_TRUE(DirectoryExists(prog + "Kunde/Vorlagen"));
  EXPECT_EQ(Form1->zVorlagenPfad, prog + "Kunde/Vorlagen/");
}

TEST_F(SettingsTest, ReadOnlyFileIsWrittenAllTheSame) {
  Schreibe("[Allgemein]\r\nPasswort=1\r\n");
  // Takes away the write permission for everyone, the owner included, before the program gets to
  // the file.
  ASSERT_EQ(chmod(Datei().c_str(), 0444), 0);
  Form1->EinstellungenLesen();
  Form1->oPasswort = false;
  EXPECT_TRUE(Form1->EinstellungenSchreiben());
  EXPECT_EQ(Wert("Allgemein", "Passwort"), "0");
  struct stat st;
  ASSERT_EQ(stat(Datei().c_str(), &st), 0);
  // The new content alone would not show this: the file must also end up writable for its owner.
  EXPECT_TRUE(st.st_mode & S_IWUSR);
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(SettingsTest, FileThatCannotBeWrittenIsReportedWithoutThrowing) {
  Form1->EinstellungenLesen();
  // Changed only after reading, so the failure concerns the writing alone.
  Form1->zKundeIni = prog + "fehlt\\kunde.ini";  // its folder does not exist
  H()->Answer(IDOK, "Ini-Datei kann nicht aktualisiert werden");
  // Starts as true, so the check for false holds only if the call returned and reported the
  // failure itself. After an exception the variable would still be true.
  bool ok = true;
  EXPECT_NO_THROW(ok = Form1->EinstellungenSchreiben());
  EXPECT_FALSE(ok);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Caption, "Form1::FormClose()");
  EXPECT_TRUE(H()->Boxes[0].Flags & MB_ICONERROR);
  // Writing must not create the missing folder to get its way; a wrong path has to be reported and
  // not turned into a new, empty place for the settings.
  EXPECT_FALSE(DirectoryExists(prog + "fehlt"));
}

}  // namespace
