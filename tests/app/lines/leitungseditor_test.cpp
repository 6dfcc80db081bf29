// The line editor TForm23 on the headless backend against the private test server: the caller
// modes, the main road from the rack editor (targets, reverse entries, storing both ends, "&Zurück",
// journal) checked by reading both rows back, the refusals and forced failures of the store, import
// and deletion.
#include <fstream>

#include "app/foundation/byname.h"
#include "lines_fixture.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace linetest;

class LineEditor : public LineDbTest {};

TEST_F(LineEditor, EditModeFromTheRackEditorLoadsTheReorganisedPanel) {
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  EXPECT_TRUE(L->oKonfigModus);
  EXPECT_EQ(L->frm23_btnBeenden->Caption(), "&Zurück");
  EXPECT_EQ(L->frm23_tabReiter->Height(), 550 - 155);
  EXPECT_EQ(L->frm23_panInfo->Caption(), "Konfigurationsmodus");
  EXPECT_FALSE(L->frm23_cbSchrank->Visible());
  EXPECT_TRUE(L->frm23_menuNetze_LtgInit->Enabled());
  EXPECT_EQ(L->frm23_grd1_Leitungen->RowCount, 25);
  EXPECT_EQ(L->frm23_lblPort->Caption(), "24 Port(s)");
  EXPECT_EQ(leitung::F(Zeile(24), 2), "24");
  EXPECT_EQ(leitung::F(Zeile(1), 9), "<===>");
  // All ports start marked, the counters follow.
  EXPECT_EQ(L->frm23_grd1_Leitungen->Selection.Bottom, 24);
  EXPECT_EQ(L->frm23_lbl1_Panel4->Caption(), "Port 24");
  EXPECT_EQ(L->frm23_lbl1_Panel4->Font->Color, clGreen);
  // The reorganised list went into the rack editor's layout grid.
  EXPECT_EQ(leitung::ListeLesen(E->frm14_grd6_Schrank->Cells[9][E->frm14_grd6_Schrank->Row]).size(), 24u);
}

TEST_F(LineEditor, DisplayModeShowsButChangesNothing) {
  TIniFile(Form1->zKundeIni).WriteInteger("SchrankLtg", "KoordX", 99999);
  L->frm23_imgSchrInfo->Tag = -1;
  L->frm23_btnAktuell->Tag = 0;
  L->Tag = 1;
  L->Show();
  H()->AdvanceClock(250);
  EXPECT_FALSE(L->oKonfigModus);
  EXPECT_EQ(L->Left(), 1);
  EXPECT_GE(L->ClientWidth(), 850);
  EXPECT_EQ(L->frm23_btnBeenden->Caption(), "&Beenden");
  EXPECT_EQ(L->frm23_panInfo->Caption(), "Nur Anzeigemodus");
  EXPECT_TRUE(L->frm23_cbSchrank->Visible());
  EXPECT_TRUE(L->frm23_pan1_Info->Visible());
  EXPECT_FALSE(L->frm23_menuNetze_LtgLoesch->Enabled());
  EXPECT_FALSE(Form1->Enabled());
  // A click on the input grid only makes the info memo flash red.
  bool ok = true;
  L->frm23_grd1_EingabeSelectCell(L->frm23_grd1_Eingabe, 1, 4, ok);
  EXPECT_EQ(L->frm23_mem1_Info->Color, clRed);
  H()->AdvanceClock(1500);
  EXPECT_EQ(L->frm23_mem1_Info->Color, clWhite);
  EXPECT_FALSE(L->frm23_pan1_EingabeS->Visible());
  H()->Answer(IDOK, "nur beim Aufruf über den Schrankeditor");
  L->frm23_menuNetze_LtgInitClick(nullptr);
  L->frm23_btnBeendenClick(nullptr);
  EXPECT_TRUE(Form1->Enabled());
  EXPECT_FALSE(L->Visible());
}

// The rack editor's "Leitungen je Port..." opens the editor through the program's opener table in
// edit mode on the marked slot with the rack record; the toolbar's "Netze" opens it to choose.
TEST_F(LineEditor, CallersOpenItThroughTheOpenerTable) {
  EditorOeffnen("QS", 1);
  const int slot = E->frm14_grd6_Schrank->Row;
  struct Aufruf {
    int modus, zeile, wahl;
    String schrank, daten;
    bool konfig;
  };
  std::vector<Aufruf> aufrufe;
  H()->SetModalDriver("Form23", [&](TCustomForm*) {
    aufrufe.push_back({static_cast<int>(L->Tag), static_cast<int>(L->frm23_imgSchrInfo->Tag),
                       static_cast<int>(L->frm23_btnAktuell->Tag), L->AktSchrank(), L->frm23_lblDaten->Caption(),
                       L->oKonfigModus});
    H()->AdvanceClock(250);
    L->Close();
  });
  E->frm14_btn6_LeitungClick(nullptr);
  Element<TToolButton>(Form1, "frm1_symNetz")->Click();
  H()->ClearModalDriver("Form23");
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0].modus, 14);
  EXPECT_EQ(aufrufe[0].zeile, slot);
  EXPECT_EQ(aufrufe[0].wahl, 1);
  EXPECT_EQ(aufrufe[0].schrank, "QS");
  EXPECT_EQ(aufrufe[0].daten, E->Datensatz());
  EXPECT_TRUE(aufrufe[0].konfig);
  EXPECT_EQ(aufrufe[1].modus, 1);
  EXPECT_EQ(aufrufe[1].zeile, -1);
  EXPECT_EQ(aufrufe[1].wahl, 0);
  EXPECT_FALSE(aufrufe[1].konfig);
}

// Every key of [SchrankLtg] the editor reads when it opens it writes back under the same name when it
// closes; the site plan's check boxes are written as the user left them.
TEST_F(LineEditor, SettingsReadOnOpeningAreWrittenBackOnClosing) {
  // clang-format off
  const struct {
    const char* key;
    const char* wert;  // not the default
  } keys[] = {{"RahmenZ", "0"},      {"RahmenS", "1"},     {"TabPorts", "1"},    {"NurPorts", "0"},
              {"PlanAuto", "0"},     {"PlanStandort", "0"}, {"PlanScroll", "1"}, {"TViewAuto", "0"},
              {"TViewAuf", "1"},     {"TKnoten", "7"},     {"TVorschau", "0"},   {"PanelHöhe", "30"},
              {"Breite", "400"},     {"ErwInfos", "0"},    {"AllePorts", "0"},   {"HoverTime", "750"},
              {"Splitter", "250"},   {"SplitterV", "300"}, {"SchrBreite", "420"}, {"HE_Hoehe", "25"},
              {"Vorschau", "0"},     {"Quickinfo", "0"}};
  // clang-format on
  {
    TIniFile ini(Form1->zKundeIni);
    for (const auto& k : keys) ini.WriteString("SchrankLtg", k.key, k.wert);
  }
  L->frm23_imgSchrInfo->Tag = -1;
  L->frm23_btnAktuell->Tag = 0;
  L->Tag = 1;
  L->Show();
  H()->AdvanceClock(250);
  EXPECT_TRUE(L->oTPort);
  EXPECT_FALSE(L->oRahmenZ);
  EXPECT_EQ(L->iHoverTime, 750);
  EXPECT_EQ(L->iSchrankHoehe, 25);
  EXPECT_FALSE(L->frm23_chk4_Standort->Checked());
  EXPECT_TRUE(L->frm23_chk4_Scroll->Checked());
  EXPECT_FALSE(L->frm23_chk6_Vorschau->Checked());
  // What the closing writes comes from the editor, not from the file's old lines.
  TIniFile(Form1->zKundeIni).EraseSection("SchrankLtg");
  L->frm23_chk4_Scroll->Checked = false;
  L->frm23_btnBeendenClick(nullptr);

  TIniFile ini(Form1->zKundeIni);
  for (const auto& k : keys) {
    const String erwartet = String(k.key) == "PlanScroll" ? "0" : k.wert;
    EXPECT_EQ(ini.ReadString("SchrankLtg", k.key, "?"), erwartet) << k.key;
  }
}

TEST_F(LineEditor, TargetsReverseEntriesAndBothEndsStoredTogether) {
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  Markieren(3, 5);
  ZielWaehlen("ZS", "T1", "7");
  EXPECT_EQ(leitung::F(L->Eingabe(), 5), "ZS");
  EXPECT_TRUE(L->frm23_btn1_Eintragen->Visible());
  H()->Answer(IDYES, "Wollen Sie jetzt die folgenden Angaben eintragen?");
  L->frm23_btn1_EintragenClick(nullptr);
  EXPECT_EQ(leitung::F(Zeile(3), 7), "7");
  EXPECT_EQ(leitung::F(Zeile(5), 7), "9");
  EXPECT_EQ(leitung::F(Zeile(5), 2), "05");
  EXPECT_EQ(L->frm23_btnBeenden->Tag, 1);

  // The target pane for the input record's target.
  L->frm23_img1_ZielpanelClick(nullptr);
  ASSERT_TRUE(L->frm23_panZiel->Visible());
  EXPECT_EQ(L->frm23_lblZ_Schrank->Caption(), "ZS  (Dach)");
  EXPECT_EQ(L->frm23_grdZ_Leitungen->RowCount, 25);
  EXPECT_FALSE(L->frm23_grd1_Leitungen->Enabled());
  H()->Answer(IDYES, "rückwärts");
  H()->Answer(IDOK, "Rückwärts eingetragene Ports: 3");
  L->frm23_btnZ_AutoZielClick(nullptr);
  EXPECT_EQ(leitung::F(ZielZeile(7), 5), "QS");
  EXPECT_EQ(leitung::F(ZielZeile(7), 6), "P1");
  EXPECT_EQ(leitung::F(ZielZeile(9), 7), "05");
  EXPECT_EQ(leitung::F(ZielZeile(24), 14), "alt");  // nobody names port 24: it keeps its line
  EXPECT_TRUE(L->frm23_btnZ_Eintragen->Visible());

  H()->Answer(IDYES, ">ZS< jetzt eintragen");
  L->frm23_btnZ_EintragenClick(nullptr);
  EXPECT_FALSE(L->frm23_btnZ_Eintragen->Visible());
  EXPECT_EQ(EndenPruefen({"QS", "ZS"}), 6);
  EXPECT_EQ(leitung::F(leitung::ListeLesen(Listen("ZS")["T1"])[23], 14), "alt");
  // The locks this store took are released; the rack editor's copy holds the stored lists.
  EXPECT_EQ(Spalte("ZS", "SCHUTZ"), "<kein Schutz vorhanden>");
  EXPECT_EQ(Spalte("QS", "SCHUTZ"), "<kein Schutz vorhanden>");
  EXPECT_EQ(E->frm14_btnBeenden->Tag, 1);
  EXPECT_NE(Pos("ZS,T1,7", E->Datensatz()), 0);

  // "&Zurück" hands the list back, journals it and applies the panel in the rack editor.
  L->frm23_btnBeendenClick(nullptr);
  EXPECT_FALSE(L->Visible());
  EXPECT_NE(Pos("Leitungseditor => QS", Journal6()), 0);
  const auto eintrag = schrank::LayoutListe(E->Datensatz())[1];
  EXPECT_EQ(leitung::F(leitung::ListeLesen(DateiPipe(1, 7, eintrag, ""))[4], 7), "9");
}

TEST_F(LineEditor, StoreRefusalsAndFailuresLeaveBothRows) {
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  Markieren(1, 2);
  ZielWaehlen("ZS", "T1", "1");
  H()->Answer(IDYES, "Wollen Sie jetzt die folgenden Angaben");
  L->frm23_btn1_EintragenClick(nullptr);
  L->frm23_img1_ZielpanelClick(nullptr);
  H()->Answer(IDYES, "rückwärts");
  H()->Answer(IDOK, "Rückwärts eingetragene Ports: 2");
  L->frm23_btnZ_AutoZielClick(nullptr);
  const String qs = Spalte("QS", "40_Panels"), zs = Spalte("ZS", "40_Panels");

  // Another workstation locks the target after the pane was prepared.
  FremdSperren("ZS");
  H()->Answer(IDYES, "eintragen?");
  H()->Answer(IDOK, "zur Zeit geschützt");
  L->frm23_btnZ_EintragenClick(nullptr);
  EXPECT_TRUE(L->frm23_btnZ_Eintragen->Visible());
  FremdSperren("ZS", "<kein Schutz vorhanden>");

  // A trigger refuses the second write (the source row): nothing of the first stays.
  Exec(
      "CREATE TRIGGER quelle_weg BEFORE UPDATE ON schraenke FOR EACH ROW BEGIN IF NEW.`01_Schrankname` = 'QS' AND "
      "NEW.`40_Panels` <> OLD.`40_Panels` THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'verweigert'; END IF; END");
  H()->Answer(IDYES, "eintragen?");
  H()->Answer(IDOK, "Beide Schränke bleiben");
  L->frm23_btnZ_EintragenClick(nullptr);
  Exec("DROP TRIGGER quelle_weg");
  EXPECT_EQ(Spalte("QS", "40_Panels"), qs);
  EXPECT_EQ(Spalte("ZS", "40_Panels"), zs);
  EXPECT_EQ(Spalte("ZS", "SCHUTZ"), "<kein Schutz vorhanden>");

  // Observer mode refuses before anything is asked of the server.
  Form1->frm1_symBeobachter->Tag = 0;
  H()->Answer(IDYES, "eintragen?");
  H()->Answer(IDOK, "Beobachtermodus");
  L->frm23_btnZ_EintragenClick(nullptr);
  Form1->frm1_symBeobachter->Tag = 1;
  EXPECT_EQ(Spalte("ZS", "40_Panels"), zs);
}

TEST_F(LineEditor, ASourcePanelNotYetStoredRefuses) {
  EditorOeffnen("QS", 1);
  // The stored row's panel at slot 1 was renamed meanwhile: the editor's panel is not stored there.
  Exec("UPDATE schraenke SET `40_Panels` = REPLACE(`40_Panels`, '°P1°', '°P9°') WHERE `01_Schrankname` = 'QS'");
  LeitungenOeffnen();
  Markieren(1, 1);
  ZielWaehlen("ZS", "T1", "1");
  H()->Answer(IDYES, "Wollen Sie jetzt die folgenden Angaben");
  L->frm23_btn1_EintragenClick(nullptr);
  L->frm23_img1_ZielpanelClick(nullptr);
  H()->Answer(IDYES, "rückwärts");
  H()->Answer(IDOK, "Rückwärts eingetragene Ports: 1");
  L->frm23_btnZ_AutoZielClick(nullptr);
  const String zs = Spalte("ZS", "40_Panels");
  H()->Answer(IDYES, "eintragen?");
  H()->Answer(IDOK, "noch nicht gespeichert");
  L->frm23_btnZ_EintragenClick(nullptr);
  EXPECT_EQ(Spalte("ZS", "40_Panels"), zs);
}

TEST_F(LineEditor, ALineInsideOneRackIsOneWrite) {
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  Markieren(1, 3);
  ZielWaehlen("QS", "P2", "10");
  H()->Answer(IDYES, "Wollen Sie jetzt die folgenden Angaben");
  L->frm23_btn1_EintragenClick(nullptr);
  L->frm23_img1_ZielpanelClick(nullptr);
  H()->Answer(IDYES, "rückwärts");
  H()->Answer(IDOK, "Rückwärts eingetragene Ports: 3");
  L->frm23_btnZ_AutoZielClick(nullptr);
  H()->Answer(IDYES, "eintragen?");
  L->frm23_btnZ_EintragenClick(nullptr);
  EXPECT_EQ(EndenPruefen({"QS"}), 6);
  // The rack editor's working copy holds both panels' lists, so its next store keeps them.
  const auto l = schrank::LayoutListe(E->Datensatz());
  EXPECT_EQ(leitung::F(leitung::ListeLesen(DateiPipe(1, 7, l[3], ""))[11], 5), "QS");
}

TEST_F(LineEditor, TheTargetChooserTakesThePanelWhoseNameIsField5) {
  // R1's remark (field 22) and picture (field 6) name R2: only R2's own entry offers R2's ports.
  String zr = schrank::NeuerSchrank("ZR", 10);
  zr = schrank::EintragSetzen(zr, 1, DateiPipe(2, 22, "|001|10|0|Ports_24|R1|R2|||||255|", "R2"));
  zr = schrank::EintragSetzen(zr, 3, "|003|9|0|LWL-SC_48|R2|||||255|");
  Einfuegen(anderer_.get(), zr);
  Form1->Schrankreiter->frm1_btnS5_AktuellClick(nullptr);
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  const struct {
    const char* panel;
    int ports, typ;
  } faelle[] = {{"R2", 48, 1}, {"R1", 24, 0}, {"R2", 48, 1}};
  bool ok = true;
  L->frm23_grd1_EingabeSelectCell(L->frm23_grd1_Eingabe, 1, 4, ok);
  H()->AdvanceClock(150);
  ASSERT_TRUE(L->frm23_pan1_EingabeS->Visible());
  L->frm23_cb1_Schrank->ChooseItem(L->frm23_cb1_Schrank->Items->IndexOf("ZR"));
  for (const auto& f : faelle) {
    L->frm23_cb1_Panel->ChooseItem(L->frm23_cb1_Panel->Items->IndexOf(f.panel));
    EXPECT_EQ(L->frm23_cb1_Ports->Items->Count, f.ports) << f.panel;
    EXPECT_EQ(L->frm23_cb1_Typ->ItemIndex, f.typ) << f.panel;
  }
}

// Writes an import file and runs the import with the dialog answered.
class LineImport : public LineDbTest {
 protected:
  // `frage`: the text of the last message, answered with `antwort`.
  void Importieren(const String& inhalt, int antwort, const char* frage = "importiert") {
    const auto datei = dir / "import.csv";
    std::ofstream(datei, std::ios::binary) << inhalt;
    H()->Answer(IDOK, "Achtung!");
    H()->AnswerFile(datei.string());
    H()->Answer(antwort, frage);
    L->frm23_img1_ImportClick(nullptr);
  }
  // Imports with "Ja": the window hands the lines back and closes. The panel's list in the rack editor.
  std::vector<String> Uebernehmen(const String& inhalt) {
    Importieren(inhalt, IDYES);
    EXPECT_FALSE(L->Visible());
    return leitung::ListeLesen(DateiPipe(1, 7, schrank::LayoutListe(E->Datensatz())[1], ""));
  }
};

TEST_F(LineImport, ImportKeepsNumbersAndIdentifiersAndNeinRestores) {
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  String csv = "Nr.;Port_ID;Typ;x;Ziel: Schrank\r\n";
  for (int i = 1; i <= 24; ++i)
    csv += "\"" + IntToStr(i + 100) + "\";\"X" + IntToStr(i) + "\";LWL;?;\"R;" + IntToStr(i) + "\";P9;" + IntToStr(i) +
           ";LWL;?;Backbone;In Betrieb\r\n";
  const String vorher = Zeile(5);
  Importieren(csv, IDNO);
  EXPECT_EQ(Zeile(5), vorher);
  EXPECT_TRUE(L->Visible());
  const auto l = Uebernehmen(csv);
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(leitung::F(l[4], 1), "005");
  EXPECT_EQ(leitung::F(l[4], 2), "05");
  EXPECT_EQ(leitung::F(l[4], 5), "R;5");
  EXPECT_EQ(leitung::F(l[4], 4), "-");
  EXPECT_EQ(leitung::F(l[4], 9), "<===>");
  EXPECT_EQ(leitung::F(l[4], 10), "Backbone");
}

TEST_F(LineImport, RefusedFilesChangeNothing) {
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  const String vorher = Zeile(2);
  String csv;
  for (int i = 1; i <= 24; ++i) csv += IntToStr(i) + ";" + IntToStr(i) + ";Port;-;" + (i == 2 ? "R*2" : "R") + "\r\n";
  const auto datei = dir / "import.csv";
  std::ofstream(datei, std::ios::binary) << csv;
  H()->Answer(IDOK, "Achtung!");
  H()->AnswerFile(datei.string());
  H()->Answer(IDOK, "Zeile 2 enthält ein nicht zulässiges Zeichen");
  L->frm23_img1_ImportClick(nullptr);
  EXPECT_EQ(Zeile(2), vorher);
  // Too few lines: nothing imported, the closing question counts 0.
  std::ofstream(datei, std::ios::binary) << "1;01;Port;-;R\r\n";
  H()->Answer(IDOK, "Achtung!");
  H()->AnswerFile(datei.string());
  H()->Answer(IDOK, "Anzahl Importdatensätze zu wenig");
  H()->Answer(IDNO, "Leitungsdaten (0) importiert");
  L->frm23_img1_ImportClick(nullptr);
  EXPECT_EQ(Zeile(2), vorher);
}

TEST_F(LineImport, Utf8FileIsConvertedAndACharacterOutsideTheCodePageRefusesIt) {
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  const String vorher = Zeile(3);
  // "→" has no Windows-1252 byte: the whole file is refused, naming the line.
  std::string csv = "Nr.;Port_ID;Typ;x;Ziel\r\n";
  for (int i = 1; i <= 24; ++i)
    csv += std::to_string(i) + ";" + std::to_string(i) + ";Port;-;" + (i == 2 ? "R \xE2\x86\x92" : "R") + "\r\n";
  Importieren(csv, IDOK, "Zeile 3 enthält ein Zeichen (U+2192)");
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Zeile(3), vorher);
  // With the byte-order mark, "Büro" and "–" (U+2013) come in as the program's own characters.
  csv = "\xEF\xBB\xBFNr.;Port_ID;Typ;x;Ziel\r\n";
  for (int i = 1; i <= 24; ++i)
    csv +=
        std::to_string(i) + ";" + std::to_string(i) + ";LWL;-;B\xC3\xBCro \xE2\x80\x93 " + std::to_string(i) + "\r\n";
  const auto l = Uebernehmen(csv);
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(leitung::F(l[1], 5), "Büro – 2");
  EXPECT_EQ(leitung::F(l[1], 3), "LWL");
}

TEST_F(LineImport, DeletingMarkedLinesAndAllLineData) {
  EditorOeffnen("QS", 1);
  LeitungenOeffnen();
  Markieren(1, 24);
  ZielWaehlen("ZS", "T1", "1");
  H()->Answer(IDYES, "Wollen Sie jetzt die folgenden Angaben");
  L->frm23_btn1_EintragenClick(nullptr);
  Markieren(3, 5);
  H()->Answer(IDNO, "Port Nr. von - bis: 3 - 5");
  L->frm23_img1_LtgLoeschClick(nullptr);
  EXPECT_EQ(leitung::F(Zeile(4), 5), "ZS");
  H()->Answer(IDYES, "Port Nr. von - bis: 3 - 5");
  L->frm23_img1_LtgLoeschClick(nullptr);
  for (int r : {3, 4, 5}) {
    EXPECT_EQ(leitung::F(Zeile(r), 5), "");
    EXPECT_EQ(leitung::F(Zeile(r), 11), "unbekannt");
    EXPECT_EQ(leitung::F(Zeile(r), 2), leitung::PortKennung(r));
  }
  EXPECT_EQ(leitung::F(Zeile(6), 5), "ZS");
  // All line data: the rack editor's panel gets an empty list.
  H()->Answer(IDYES, "komplett löschen");
  L->frm23_menuNetze_LtgInitClick(nullptr);
  EXPECT_FALSE(L->Visible());
  EXPECT_EQ(DateiPipe(1, 7, schrank::LayoutListe(E->Datensatz())[1], "!!"), "");
}

}  // namespace
