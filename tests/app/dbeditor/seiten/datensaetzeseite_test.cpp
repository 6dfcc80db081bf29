// The records page: the table choice edits the mask, the read refuses anything but one SELECT and
// fills the grid and its tools, the header click sorts, the key filter, the search in the grid and
// emptying; then the search dialog over the grid: tokens, ranges, history, showing a hit.
#include <algorithm>

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/dbeditor/suchdialog/suchdialog.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using dbeditor::Form6;
using editortest::EditorTest;

class Datensaetze : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Verbinden();
    F()->oCatchError = true;
    F()->zDBEditorIni = F()->zProgPfad + "Kunde/kunde_db_editor.ini";
  }
  static TStringGrid* G() { return F()->frm1_grd6_Inhalt; }
  static std::vector<String> Spalte(TStringGrid* g, int feld) {
    std::vector<String> v;
    for (int r = 1; r < g->RowCount; ++r) v.push_back(DateiPipe(1, feld, g->Cells[0][r], "!!"));
    return v;
  }
  static void Kopfklick(TStringGrid* g, int spalte, int dx) {
    const TRect z = g->CellRect(spalte, 0);
    g->OnMouseUp(g, mbLeft, TShiftState(), dx >= 0 ? z.Left + dx : z.Right + dx, z.Top + 5);
  }
};

TEST_F(Datensaetze, TheTableChoiceReplacesTheNameBehindFrom) {
  struct Fall {
    const char* maske;
    const char* quote;
    const char* erwartet;
    bool knopf;
  } faelle[] = {
      {"SELECT * FROM adressen WHERE x=1", "", "SELECT * FROM geraete WHERE x=1", true},
      {"  SELECT Name FROM adressen  ", "`", "SELECT Name FROM `geraete`", true},
      {"SELECT 1", "", "SELECT 1", false},  // no "FROM ": nothing changes, the button neither
  };
  for (const Fall& f : faelle) {
    F()->zHochkomma = f.quote;
    F()->frm1_btn6_Aktuell->Enabled = false;
    F()->Datensaetzeseite->frm1_ed6_Maske->Text = f.maske;
    F()->Datensaetzeseite->frm1_cb6_Tabelle->ItemIndex =
        F()->Datensaetzeseite->frm1_cb6_Tabelle->Items->IndexOf("geraete");
    F()->Datensaetzeseite->frm1_cb6_TabelleChange(nullptr);
    EXPECT_EQ(F()->Datensaetzeseite->frm1_ed6_Maske->Text(), f.erwartet) << f.maske;
    EXPECT_EQ(F()->frm1_btn6_Aktuell->Enabled, f.knopf) << f.maske;
  }
  F()->zHochkomma = "`";
  F()->Datensaetzeseite->frm1_btn6_StandardClick(nullptr);
  EXPECT_EQ(F()->Datensaetzeseite->frm1_cb6_Tabelle->Text(), "adressen");
  EXPECT_EQ(F()->Datensaetzeseite->frm1_ed6_Maske->Text(), "SELECT * FROM `adressen`");
}

TEST_F(Datensaetze, TheReadTakesOneSelectAndShowsItsRowsAndTools) {
  F()->Datensaetzeseite->frm1_cb6_Tabelle->ItemIndex =
      F()->Datensaetzeseite->frm1_cb6_Tabelle->Items->IndexOf("adressen");
  F()->Datensaetzeseite->frm1_ed6_Maske->Text = "select * from adressen order by Name";
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  EXPECT_EQ(F()->Datensaetzeseite->frm1_ed6_Maske->Text(), "SELECT * FROM adressen ORDER BY Name");
  EXPECT_EQ(G()->Cells[0][0], "|Name|Ort|Notiz|");
  EXPECT_EQ(G()->RowCount, 4);
  EXPECT_EQ(G()->Cells[0][1], "|Anton|Ulm||");
  EXPECT_EQ(F()->Datensaetzeseite->frm1_lbl6_Titel5->Caption(), "Inhalt der Tabelle (3):");
  EXPECT_EQ(F()->frm1_pan6_Info->Hint(), "adressen");
  EXPECT_TRUE(F()->Datensaetzeseite->frm1_img6_Suchen->Visible);
  EXPECT_TRUE(F()->frm1_btn6_Aktuell->Enabled);

  // Anything but one SELECT is refused before it is sent: the grid stays, the message names the
  // chosen table between identifier quotes and the reason.
  F()->zHochkomma = "`";
  const std::vector<String> vorher = Zeilen("SELECT * FROM adressen ORDER BY Name");
  const String kopf = "Die SQL Anweisung darf nur ein SELECT-Befehl sein,\rz.B. SELECT * From `adressen`\r\r=> ";
  const struct {
    const char* maske;
    const char* grund;
  } faelle[] = {
      {"UPDATE adressen SET Ort = 'x'", "keine SELECT-Anweisung"},
      {"SELECT 1; DELETE FROM adressen", "zweite Anweisung nach ';'"},
      {"DELETE FROM adressen WHERE 'SELECT ' = ''", "keine SELECT-Anweisung"},
      {"CREATE TABLE y SELECT * FROM adressen", "keine SELECT-Anweisung"},
      {"SELECT * FROM adressen INTO OUTFILE '/tmp/x'", "INTO ist nicht erlaubt"},
      {"SELECT 1 /*!50000 , 2 */", "ausführbarer Kommentar (/*! … */)"},
      {"SELECT GET_LOCK('x', 0)", "GET_LOCK ist nicht erlaubt"},
  };
  for (const auto& f : faelle) {
    F()->Datensaetzeseite->frm1_ed6_Maske->Text = f.maske;
    const size_t boxen = Headless()->Boxes.size();
    F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
    ASSERT_EQ(Headless()->Boxes.size(), boxen + 1) << f.maske;
    EXPECT_EQ(Headless()->Boxes.back().Text, kopf + f.grund);
    EXPECT_EQ(G()->RowCount, 4) << f.maske;
  }
  EXPECT_EQ(Zeilen("SELECT * FROM adressen ORDER BY Name"), vorher);
  // A blank typed into the mask is dropped by the key filter: the refusal says so, until a read
  // passes.
  char taste = ' ';
  F()->frm1_ed5_MaskeKeyPress(F()->Datensaetzeseite->frm1_ed6_Maske, taste);
  EXPECT_EQ(taste, 0);
  F()->Datensaetzeseite->frm1_ed6_Maske->Text = "SELECTNameFROMadressen";
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  EXPECT_EQ(
      Headless()->Boxes.back().Text,
      kopf + "keine SELECT-Anweisung (mind. 1 Filter aktiv: Zeichen aus SonderAscii werden bei der Eingabe entfernt)");
  F()->Datensaetzeseite->frm1_ed6_Maske->Text = "SELECT * FROM adressen";
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  F()->Datensaetzeseite->frm1_ed6_Maske->Text = "UPDATE adressen SET Ort = 'x'";
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  EXPECT_EQ(Headless()->Boxes.back().Text, kopf + "keine SELECT-Anweisung");
  // The list as the settings file has it: a missing key is the default list, an empty one lets
  // every typed character pass.
  F()->DatenbankEinstellungenLesen();
  EXPECT_EQ(F()->zSonderAscii, dbeditor::kSonderAsciiStandard);
  TIniFile(dir / "Kunde" / "kunde_db_editor.ini").WriteString("SQL", "SonderAscii", "");
  F()->DatenbankEinstellungenLesen();
  EXPECT_EQ(F()->zSonderAscii, "");
  taste = ' ';
  F()->frm1_ed5_MaskeKeyPress(F()->Datensaetzeseite->frm1_ed6_Maske, taste);
  EXPECT_EQ(taste, ' ');

  // An empty table: one empty row, no row tools, the edit symbol stays.
  F()->Datensaetzeseite->frm1_ed6_Maske->Text = "SELECT * FROM leer";
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  EXPECT_EQ(F()->Datensaetzeseite->frm1_lbl6_Titel5->Caption(), "Inhalt der Tabelle (0):");
  EXPECT_EQ(G()->RowCount, 2);
  EXPECT_EQ(G()->Cells[0][1], "");
  EXPECT_FALSE(F()->Datensaetzeseite->frm1_img6_Suchen->Visible);
  EXPECT_FALSE(F()->Datensaetzeseite->frm1_btn6_Suchen->Visible);
  EXPECT_TRUE(F()->Datensaetzeseite->frm1_img6_Bearbeiten->Visible);

  // A failing statement: the server's error is logged; the header shows the failure when there is
  // no column description.
  F()->frm1_lb6_Felder->Items->Clear();
  F()->Datensaetzeseite->frm1_ed6_Maske->Text = "SELECT * FROM fehlt";
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  EXPECT_EQ(G()->Cells[0][0], "|Error?|");
  EXPECT_NE(Status().find("SQL Fehler => SELECT * FROM fehlt"), String::npos);

  F()->Datensaetzeseite->frm1_img6_SchereClick(nullptr);
  EXPECT_EQ(G()->RowCount, 2);
  EXPECT_EQ(G()->Cells[0][1], "||");
  EXPECT_FALSE(F()->Datensaetzeseite->frm1_img6_Bearbeiten->Visible);
}

TEST_F(Datensaetze, AHeaderClickSortsAndTurnsAndABorderClickDoesNot) {
  Exec("INSERT INTO adressen VALUES ('Cäsar', 'Aachen', 'x'), ('Dora', '', 'y')");
  Anzeigen("adressen");
  Kopfklick(G(), 2, 20);
  EXPECT_EQ(F()->Datensaetzeseite->iInhaltSortSpalte, 2);
  EXPECT_FALSE(F()->Datensaetzeseite->oInhaltAbsteigend);
  EXPECT_EQ(Spalte(G(), 2), (std::vector<String>{"Aachen", "Bonn", "Köln", "Ulm", ""}));  // empty last
  Kopfklick(G(), 2, 20);
  EXPECT_TRUE(F()->Datensaetzeseite->oInhaltAbsteigend);
  EXPECT_EQ(Spalte(G(), 2), (std::vector<String>{"", "Ulm", "Köln", "Bonn", "Aachen"}));
  for (int dx : {2, -3}) {  // within 4 pixels of the column's borders: a resize, no sort
    Kopfklick(G(), 1, dx);
    EXPECT_EQ(F()->Datensaetzeseite->iInhaltSortSpalte, 2);
  }
  const TRect z = G()->CellRect(1, 2);
  G()->OnMouseUp(G(), mbLeft, TShiftState(), z.Left + 20, z.Top + 5);  // a data row: nothing
  EXPECT_EQ(F()->Datensaetzeseite->iInhaltSortSpalte, 2);
  F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);  // a read forgets the sort
  EXPECT_EQ(F()->Datensaetzeseite->iInhaltSortSpalte, 0);
}

TEST_F(Datensaetze, TheMaskFiltersTypedCharactersOnlyAndTheGridSearchNeedsATerm) {
  char blank = ' ', stern = '*', a = 'a';
  F()->frm1_ed5_MaskeKeyPress(nullptr, blank);
  F()->frm1_ed5_MaskeKeyPress(nullptr, stern);
  F()->frm1_ed5_MaskeKeyPress(nullptr, a);
  EXPECT_EQ(blank, 0);
  EXPECT_EQ(stern, 0);
  EXPECT_EQ(a, 'a');
  F()->zSonderAscii = "";
  blank = ' ';
  F()->frm1_ed5_MaskeKeyPress(nullptr, blank);
  EXPECT_EQ(blank, ' ');

  Anzeigen("adressen");
  F()->Datensaetzeseite->frm1_ed6_Suche->Text = "<Ihre Angabe>";
  F()->Datensaetzeseite->frm1_btn6_SuchenClick(nullptr);
  EXPECT_EQ(Headless()->Boxes.back().Text, "Bitte geben Sie erst einen Suchbegriff an!");
  F()->Datensaetzeseite->frm1_ed6_Suche->Text = "bonn";
  G()->Row = 1;
  F()->Datensaetzeseite->frm1_btn6_SuchenClick(nullptr);
  EXPECT_EQ(G()->Row, 3);
  EXPECT_EQ(F()->Datensaetzeseite->frm1_btn6_Suchen->Caption(), "Weiter...");
}

// ---- The search dialog ----------------------------------------------------------------------------

// The editor's search texts in the token notation of the shared term rules.
TEST(SucheTokens, TokensAlternativesRequirementsAndExclusions) {
  using suche::Notation;
  auto oder = [](const char* text, bool gross) { return suche::Zerlegen(text, gross, Notation::Token).Oder; };
  EXPECT_EQ(oder("A  B", true), std::vector<String>{"A"});                              // two blanks end the tokens
  EXPECT_EQ(oder("'x %y *03=>z", false), (std::vector<String>{"'x", "%y", "*03=>z"}));  // no signs but + and -
  String viele;
  for (int i = 0; i < 60; ++i) viele += "t" + std::to_string(i) + " ";
  EXPECT_EQ(oder(viele.c_str(), false).size(), 49u);
  const suche::Begriffe b = suche::Zerlegen("Server -Drucker +Raum", false, Notation::Token);
  EXPECT_EQ(b.Oder, std::vector<String>{"server"});
  EXPECT_EQ(b.Nicht, std::vector<String>{"drucker"});
  EXPECT_EQ(b.Und, std::vector<String>{"raum"});
  struct Fall {
    const char* suche;
    const char* satz;
    int bereich;
    bool treffer;
  } faelle[] = {
      {"*", "|x|", 0, true},
      {"* ulm", "|Anton|Ulm|", 0, true},  // "*" with other tokens is a token: an alternative
      {"* ulm", "|Berta|Köln|", 0, false},
      {"ulm köln", "|Berta|Köln|", 0, true},  // tokens without prefix: one of them suffices
      {"ulm köln", "|Otto|Bonn|", 0, false},
      {"+berta +köln", "|Berta|Köln|", 0, true},
      {"+berta +bonn", "|Berta|Köln|", 0, false},
      {"berta -köln", "|Berta|Köln|", 0, false},
      {"-", "|Berta|Köln|", 0, true},    // a lone "-" excludes nothing
      {"+", "|Berta|Köln|", 0, false},   // a lone "+" drops every row
      {"ulm", "|Ulm|Köln|", 2, false},   // one field: only its value
      {"n|k", "|Berta|Köln|", 0, true},  // all fields: the whole record, separators included
      {"n|k", "|Berta|Köln|", 1, false},
      {"*02=>köln", "|Berta|*02=>Köln|", 0, true},  // no field terms: the text as it stands
      {"*02=>köln", "|Berta|Köln|", 0, false},
  };
  for (const Fall& f : faelle) {
    const suche::Filter filter(suche::Zerlegen(f.suche, false, Notation::Token), true);
    EXPECT_EQ(dbeditor::SuchTreffer(filter, f.suche, f.satz, f.bereich), f.treffer) << f.suche << " " << f.satz;
  }
  // With case counting the tokens and the record stay as they are.
  const suche::Filter gross(suche::Zerlegen("Ulm", true, Notation::Token), false);
  EXPECT_FALSE(dbeditor::SuchTreffer(gross, "Ulm", "|ULM|", 0));
  EXPECT_EQ(suche::Hervorhebung(suche::Zerlegen("a -b +c", false, Notation::Token), false), "0|c|a|");
  EXPECT_EQ(suche::Hervorhebung(suche::Zerlegen("*03=>x", false, Notation::Token), false), "0|*03=>x|");
  EXPECT_TRUE(suche::Hervorgehoben("0|ulm|", " ULM-Süd"));
  EXPECT_FALSE(suche::Hervorgehoben("1|ulm|", " ULM-Süd"));
}

TEST_F(Datensaetze, TheSearchDialogListsHitsKeepsItsHistoryAndShowsAHit) {
  Anzeigen("adressen");
  {
    TIniFile ini(F()->zDBEditorIni);
    ini.WriteString("Suchen", "Filter_1", "alt");
    ini.WriteString("Suchen", "Filter_3", "älter");
    ini.WriteBool("Suchen", "GrossKlein", false);
    ini.UpdateFile();
  }
  F()->Datensaetzeseite->frm1_ed6_Suche->Text = "ulm bonn";
  F()->Datensaetzeseite->frm1_img6_SuchenClick(nullptr);
  EXPECT_FALSE(F()->Enabled);
  Headless()->AdvanceClock(300);
  Application->ProcessMessages();
  EXPECT_EQ(Form6->frm6_cbSuchen->Text(), "ulm bonn");
  EXPECT_EQ(Form6->frm6_cbSuchen->Items->Count, 2);
  EXPECT_EQ(Form6->frm6_cbAuswahl->Items->Count, 4);  // "<Alle Bereiche>" and the three fields
  EXPECT_EQ(Form6->frm6_grdDaten->Cells[0][0], "|Name|Ort|Notiz|");
  ASSERT_TRUE(Form6->frm6_btnSuchen->Enabled);
  Form6->frm6_btnSuchenClick(nullptr);
  EXPECT_EQ(Form6->frm6_lblTitel5->Caption(), "Daten (2):");
  EXPECT_EQ(Form6->frm6_grdDaten->Cells[0][1], "|Anton|Ulm||");
  EXPECT_EQ(Form6->frm6_grdDaten->Cells[0][2], "|O'Neil|Bonn||");
  EXPECT_EQ(Form6->frm6_grdDaten->Hint(), "0|ulm|bonn|");
  EXPECT_FALSE(Form6->frm6_btnSuchen->Enabled);  // until the text, range or case changes
  EXPECT_TRUE(Form6->frm6_btnAnzeigen->Visible);
  EXPECT_EQ(Form6->frm6_cbSuchen->Items->Strings[0], "ulm bonn");

  // Only the field Ort: "n" occurs in no town of the hits' table but Bonn.
  Form6->frm6_cbAuswahl->ItemIndex = 2;
  Form6->frm6_cbSuchen->Text = "+n";
  Form6->frm6_cbSuchenChange(nullptr);
  Form6->frm6_btnSuchenClick(nullptr);
  EXPECT_EQ(Form6->frm6_lblTitel5->Caption(), "Daten (2):");  // Köln, Bonn
  Form6->frm6_cbSuchen->Text = "xyz";
  Form6->frm6_btnSuchenClick(nullptr);
  EXPECT_EQ(Form6->frm6_lblTitel5->Caption(), "Daten (0):");
  EXPECT_EQ(Form6->frm6_grdDaten->RowCount, 2);
  EXPECT_FALSE(Form6->frm6_imgExport->Visible);
  Form6->frm6_btnAnzeigenClick(nullptr);
  EXPECT_NE(Headless()->Boxes.back().Text.find("Bitte markieren Sie erst einen Datensatz"), String::npos);

  Form6->frm6_cbAuswahl->ItemIndex = 0;
  Form6->frm6_cbSuchen->Text = "berta";
  Form6->frm6_btnSuchenClick(nullptr);
  Form6->frm6_grdDaten->Row = 1;
  Form6->frm6_btnAnzeigenClick(nullptr);
  EXPECT_FALSE(Form6->Visible);
  EXPECT_TRUE(F()->Enabled);
  EXPECT_EQ(G()->Row, 2);
  TIniFile ini(F()->zDBEditorIni);
  EXPECT_EQ(ini.ReadString("Suchen", "Filter_1", ""), "berta");
  EXPECT_EQ(ini.ReadString("Suchen", "Filter_4", ""), "ulm bonn");
  EXPECT_EQ(ini.ReadString("Suchen", "Filter_5", ""), "alt");
  EXPECT_EQ(ini.ReadString("Suchen", "Filter_6", ""), "älter");
  EXPECT_EQ(ini.ReadString("Suchen", "Filter_7", ""), "");
  EXPECT_EQ(ini.ReadString("Suchen", "Aktuell", ""), "berta");
}

}  // namespace
