// The component editor on the private test server: the catalogue read from ak_komponenten, new,
// copy, store and delete with their rights, refusals, questions and journal lines.
#include <iterator>

#include "ak_fixture.h"
#include "app/reports/journal.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/paths.h"
#include "support/testdb.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace aktest;

// The process ID keeps test processes that run at the same time on one server out of each other's
// databases.
String DbName() { return "akeditor_" + std::to_string(getpid()); }

// The database lives for the whole suite, but the tables are dropped and built anew before each
// test, so no test sees rows left by another. Checks on stored data go through separate root
// connections and read what the server holds, not what the editor shows.
class AKServer : public AKTest {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(DbName()); }

  void SetUp() override {
    AKTest::SetUp();
    testdb::EditorIni(dir / "Kunde", DbName());
    auto c = testdb::RootConnection(DbName());
    for (const char* t : {"ak_komponenten", "hersteller", "kuehlung", "anschlusstypen"})
      testdb::Exec(c.get(), "DROP TABLE IF EXISTS " + String(t));
    // Twenty text columns follow the ID, one for each field of a component record. Just columns 1,
    // 2 and 9 get a telling name; the others are numbered, such as "03_F".
    String sql = "CREATE TABLE ak_komponenten (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (int i = 1; i <= 20; ++i)
      sql += ", " +
             QuoteIdentifier(i == 1   ? String("01_Bezeichnung")
                             : i == 2 ? String("02_HE")
                             : i == 9 ? String("09_InventarNr")
                                      : Format("%2.2d_F", i)) +
             " TEXT";
    // The "°" that separates element values in field 20 exists in latin1, so element lists can be
    // stored in this character set.
    testdb::Exec(c.get(), sql + ") CHARACTER SET latin1");
    for (const char* t : {"hersteller", "kuehlung"})
      testdb::Exec(c.get(),
                   "CREATE TABLE " + String(t) + " (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Bezeichnung` TEXT)");
    // "Zeta" goes in before "Alpha", and below "SW-B" before "SW-A", so an unsorted read would
    // fail the tests that expect sorted lists.
    testdb::Exec(c.get(), "INSERT INTO hersteller (`01_Bezeichnung`) VALUES ('Zeta'), ('Alpha')");
    // The height is stored with a comma on purpose: the catalogue must show it as "1.5". DateiPipe
    // with 2 as its first argument sets a field, here field 5; with 1 it reads one.
    Einfuegen(c.get(), DateiPipe(2, 5, Komponente("SW-B", "1,5", "24", {E("1-1", 11, "1", 1, "1")}), "Alpha"));
    Einfuegen(c.get(), Komponente("SW-A", "1", "24", {}));
    Form1->frm1_btn1_dbConnect->Click();
    // "0" in this panel stands for a working connection. A failed ASSERT in SetUp keeps the test
    // body from running, so no test goes on without the database.
    ASSERT_EQ(Form1->frm1_stbStatus->Panels->Items[5]->Text(), "0");
  }

  // NULL lets the server assign FELD_ID. The values follow by position, so record field i must
  // match the i-th text column. EscapeLiteral has to supply the quotes, as none are added here.
  static void Einfuegen(TSQLConnection* c, const String& rec) {
    String sql = "INSERT INTO ak_komponenten VALUES (NULL";
    for (int i = 1; i <= 20; ++i) sql += ", " + EscapeLiteral(c, DateiPipe(1, i, rec, ""));
    testdb::Exec(c, sql + ")");
  }
  std::vector<String> Zeilen() {
    auto c = testdb::RootConnection(DbName());
    return testdb::PipeRows(c.get(), "SELECT * FROM ak_komponenten ORDER BY `01_Bezeichnung`");
  }
  // The marker for a missing row cannot be mistaken for a row with empty fields. If a name occurs
  // twice, the first row found is returned.
  String Zeile(const String& name) {
    for (const String& z : Zeilen())
      if (DateiPipe(1, 1, z, "") == name) return z;
    return "<keine Zeile>";
  }
  // The file is read as raw bytes. One that cannot be opened gives an empty text, so the searches
  // in it fail instead of the reading.
  String Journal() {
    std::ifstream in(ToSystemPath(Form1->zBerichtePfad + BerichtDatei(4)), std::ios::binary);
    return String((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void Zeigen(TTabSheet* t) { Form33->frm33_tabReiter->ActivePage = t; }
  // The rights are a string of digits in field 3 of the user record, one character for each right,
  // with "1" for granted.
  void Rechte(const String& rechte) { Form1->zAktBenutzer = "|Kunde||" + rechte + "||"; }
};

TEST_F(AKServer, CatalogueIsReadSortedWithPointHeights) {
  Form1->zFeldKompos = "|99_Fehlt|02_HE|";  // a sort column the table does not have: sorted by name
  Oeffnen();
  TStringGrid* g = Form33->frm33_grd1_Auswahl;
  // Row 0 is the header, so two components make three rows. Column 0 holds the whole pipe record
  // of its row.
  ASSERT_EQ(g->RowCount, 3);
  EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][1], ""), "SW-A");
  EXPECT_EQ(DateiPipe(1, 2, g->Cells[0][2], ""), "1.5");
  EXPECT_TRUE(Form33->ImKatalog("SW-B"));
  Form33->Close();
}

TEST_F(AKServer, NewCopyStoreAndDelete) {
  Oeffnen();
  // New: the template with name, height and slots; selected under its filter; the tab "Editor".
  Zeigen(Form33->frm33_tab2_Daten);
  ASSERT_TRUE(H()->Click(Form33->frm33_btn2_Neu));
  EXPECT_EQ(Form33->frm33_ed21_Name->Color, clRed);  // "<neue komponente>" starts invalid
  Form33->frm33_ed21_Name->Text = "Neu-1";
  EXPECT_EQ(Form33->frm33_ed21_Name->Color, clLime);
  EXPECT_EQ(Form33->frm33_lbl21_Datei->Caption(), "Komp_1HE_Neu-1");
  H()->Answer(IDYES, "Wollen Sie die Komponente >Neu-1< neu anlegen?");
  ASSERT_TRUE(H()->Click(Form33->frm33_btn21_OK));
  // The simulated clock has to move on before the new row's selection and the change of tab are
  // checked.
  H()->AdvanceClock(100);
  // Only the name was typed, so height 1 and 24 slots come from the template. The 17 extra pipes
  // close the empty fields 4 to 20; FELD_ID is not part of these rows.
  EXPECT_EQ(Zeile("Neu-1"), "|Neu-1|1|24|" + String(17, '|'));
  EXPECT_EQ(Form33->frm33_cb1_HE->Text(), "1   HE");
  EXPECT_EQ(Form33->frm33_lblKomponente->Caption(), "Neu-1");
  EXPECT_EQ(Form33->frm33_tabReiter->ActivePage, Form33->frm33_tab3_Editor);
  EXPECT_FALSE(Form33->frm33_pan2_Daten->Visible());

  // Copy: every field but 1 to 3 from the copied component; size and slots fixed.
  Form33->frm33_cb1_HE->ItemIndex = 0;
  // The filter still stands at 1 HE after the new component, which would hide the 1.5 HE high
  // SW-B. Setting ItemIndex from code raises no change event, so the handler is called directly.
  Form33->frm33_cb1_HEChange(nullptr);
  Waehlen("SW-B");
  Zeigen(Form33->frm33_tab2_Daten);
  ASSERT_TRUE(H()->Click(Form33->frm33_btn2_Kopieren));
  EXPECT_EQ(Form33->frm33_ed21_Name->Text(), "kopie_sw-b");
  EXPECT_FALSE(Form33->frm33_cb21_HE->Enabled());
  Form33->frm33_ed21_Name->Text = "SW-C";
  H()->Answer(IDYES, "kopieren");
  H()->Click(Form33->frm33_btn21_OK);
  const String kopie = Zeile("SW-C"), quelle = Zeile("SW-B");
  // The source row still holds "1,5" on the server; the copy is stored with the point.
  EXPECT_EQ(DateiPipe(1, 2, kopie, ""), "1.5");
  EXPECT_EQ(DateiPipe(1, 5, kopie, ""), "Alpha");
  EXPECT_EQ(DateiPipe(1, 20, kopie, ""), DateiPipe(1, 20, quelle, ""));

  // Delete asks always, also with AbfrageAk; the journal records both.
  Form1->oAbfrageAk = true;
  Form33->frm33_cb1_HE->ItemIndex = 0;
  Form33->frm33_cb1_HEChange(nullptr);
  Waehlen("SW-C");
  Zeigen(Form33->frm33_tab2_Daten);
  H()->Answer(IDYES, "Wollen Sie wirklich die Komponente >SW-C< komplett löschen!?");
  ASSERT_TRUE(H()->Click(Form33->frm33_btn2_Loeschen));
  EXPECT_EQ(Zeile("SW-C"), "<keine Zeile>");
  EXPECT_FALSE(Form33->ImKatalog("SW-C"));
  const String j = Journal();
  EXPECT_NE(j.find("Kommponente neu anlegen   AK-Komponente: Neu-1   DB: -1"), String::npos) << j;
  EXPECT_NE(j.find("Komponente gelöscht  Komponente: SW-C   DB: -1"), String::npos) << j;
  // True once the queued answers are used up, so a question that never appeared is noticed here.
  EXPECT_TRUE(H()->ScriptDone());
  Form33->Close();
}

TEST_F(AKServer, NameInsertedElsewhereMeanwhileIsRefused) {
  Oeffnen();
  auto c = testdb::RootConnection(DbName());
  // The row arrives after the window has read its catalogue. The name check while typing uses that
  // older list and shows green, and only the check on OK finds the row on the server.
  Einfuegen(c.get(), Komponente("Fremd", "1", "10", {}));
  Zeigen(Form33->frm33_tab2_Daten);
  H()->Click(Form33->frm33_btn2_Neu);
  Form33->frm33_ed21_Name->Text = "Fremd";
  EXPECT_EQ(Form33->frm33_ed21_Name->Color, clLime);  // the catalogue does not know it yet
  H()->Answer(IDOK, "Der Komponentenname ist nicht gültig bzw. schon vorhanden.");
  H()->Click(Form33->frm33_btn21_OK);
  EXPECT_TRUE(Form33->frm33_pan2_Daten->Visible());
  // The template would have brought 24 slots; 10 shows that the other row was not overwritten.
  EXPECT_EQ(DateiPipe(1, 3, Zeile("Fremd"), ""), "10");
  // An existing name turns the edit red; "." and "|" are swallowed by the key filter.
  Form33->frm33_ed21_Name->Text = "SW-A";
  EXPECT_EQ(Form33->frm33_ed21_Name->Color, clRed);
  EXPECT_EQ(Form33->frm33_lbl21_Exist->Caption(), "Status: Vorhanden - NICHT OK!");
  Form33->frm33_ed21_Name->Text = "";
  // Typed keys pass through the key filter, whereas setting Text directly does not. The blank is
  // allowed and stays.
  H()->Type(Form33->frm33_ed21_Name, "a.b|c d");
  EXPECT_EQ(Form33->frm33_ed21_Name->Text(), "abc d");
  H()->Click(Form33->frm33_btn21_Abbrechen);
  Form33->Close();
}

TEST_F(AKServer, FieldInputStoreQuestionDiscardAndClose) {
  Oeffnen();
  Waehlen("SW-B");
  Form33->frm33_tabReiter->ActivePage = Form33->frm33_tab2_Daten;
  // The field input offers the lookup table, sorted; "|" is refused.
  bool ok = true;
  Form33->frm33_grd2_DatenSelectCell(nullptr, 1, 4, ok);
  ASSERT_TRUE(Form33->frm33_pan2_Eingabe->Visible());
  ASSERT_EQ(Form33->frm33_cb2_Bereiche->Items->Count, 2);
  EXPECT_EQ(Form33->frm33_cb2_Bereiche->Items->Strings[0], "Alpha");
  Form33->frm33_cb2_Bereiche->Text = "A|B";
  H()->Answer(IDOK, "nicht zulässig");
  H()->Click(Form33->frm33_img2_EingabeOK);
  EXPECT_FALSE(Form33->Geaendert());
  Form33->frm33_cb2_Bereiche->Text = "Zeta";
  H()->Click(Form33->frm33_img2_EingabeOK);
  EXPECT_TRUE(Form33->Geaendert());
  // The selection grid is locked while there are unsaved changes, so another component cannot be
  // loaded over them.
  EXPECT_FALSE(Form33->frm33_grd1_Auswahl->Enabled());
  // The lookup table's editor starts with the one argument -table="<table>".
  Form33->frm33_grd2_DatenSelectCell(nullptr, 1, 7, ok);
  H()->Answer(IDOK, "kuehlung");
  H()->Click(Form33->frm33_img2_EingabeEdit);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv.back(), "-table=\"kuehlung\"");
  // Locked rows open nothing.
  H()->Answer(IDOK, "Dieses Feld kann nicht direkt editiert werden.");
  Form33->frm33_grd2_DatenSelectCell(nullptr, 1, 15, ok);
  EXPECT_FALSE(Form33->frm33_pan2_Eingabe->Visible());

  // No to the store question: the loaded record comes back.
  H()->Answer(IDNO, "Wollen Sie die Komponente >SW-B< eintragen?");
  H()->Click(Form33->frm33_btn2_Eintragen);
  // Answering No drops "Zeta" from the working record as well, but the changed state remains. That
  // is why closing the window still asks afterwards.
  EXPECT_EQ(DateiPipe(1, 5, Form33->Arbeitssatz(), ""), "Alpha");
  EXPECT_EQ(DateiPipe(1, 5, Zeile("SW-B"), ""), "Alpha");
  // Closing in the changed state asks; No keeps the window.
  H()->Answer(IDNO, "Wollen Sie jetzt wirklich den Komponenteneditor verlassen!?");
  H()->Click(Form33->frm33_btnBeenden);
  EXPECT_TRUE(Form33->Visible());
  // Discard leaves the changed state.
  H()->Answer(IDYES, "verwerfen");
  Zeigen(Form33->frm33_tab3_Editor);
  H()->Click(Form33->frm33_btn3_Verwerfen);
  EXPECT_FALSE(Form33->Geaendert());
  EXPECT_TRUE(Form33->frm33_btn2_Neu->Visible());
  EXPECT_TRUE(H()->ScriptDone());
  Form33->Close();
}

TEST_F(AKServer, StoreRefusals) {
  Oeffnen();
  Waehlen("SW-A");
  Form33->ArbeitssatzSetzen(DateiPipe(2, 6, Form33->Arbeitssatz(), "M-1"));
  // ArbeitssatzSetzen replaces the working record, and this call then puts the window into the
  // changed state that the store refusals start from.
  Form33->Aenderungszustand();
  Zeigen(Form33->frm33_tab3_Editor);
  // clang-format off
  struct Fall {
    const char* was;
    // Breaks one single condition for storing. All three are restored after each case, so a
    // refusal has one possible cause.
    std::function<void()> vorher;
    const char* meldung;
  } faelle[] = {
      {"right 34 missing", [this] { Rechte(String(60, '0')); }, "Ihre Benutzerrechte sind nicht ausreichend"},
      {"observer mode", [] { Form1->frm1_symBeobachter->Tag = 0; }, "Beobachtermodus"},
      {"no connection", [] { Form1->frm1_stbStatus->Panels->Items[5]->Text = "1"; }, "keine aktive Datenbankverbindung"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    f.vorher();
    H()->Answer(IDOK, f.meldung);
    H()->Click(Form33->frm33_btn3_Eintragen);
    EXPECT_TRUE(H()->ScriptDone()) << f.was;
    // A refused store must not lose the user's work: the changes stay pending and can be stored
    // later.
    EXPECT_TRUE(Form33->Geaendert()) << f.was;
    Rechte(String(99, '1'));
    Form1->frm1_symBeobachter->Tag = 1;
    Form1->frm1_stbStatus->Panels->Items[5]->Text = "0";
  }
  H()->Answer(IDYES, "verwerfen");
  H()->Click(Form33->frm33_btn3_Verwerfen);
  // Right 32 guards the copy (31 new, 33 delete the same way).
  Rechte("0" + String(30, '1') + "0" + String(30, '1'));
  Zeigen(Form33->frm33_tab2_Daten);
  H()->Answer(IDOK, "Ihre Benutzerrechte");
  H()->Click(Form33->frm33_btn2_Kopieren);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_FALSE(Form33->frm33_pan2_Daten->Visible());
  // With AbfrageAk the store asks nothing.
  Rechte(String(99, '1'));
  Waehlen("SW-A");
  Form33->ArbeitssatzSetzen(DateiPipe(2, 6, Form33->Arbeitssatz(), "M-2"));
  Form33->Aenderungszustand();
  Form1->oAbfrageAk = true;
  Zeigen(Form33->frm33_tab3_Editor);
  // No answer is queued from here on, so a message box during the store fails the test. This is
  // what proves that the question is left out.
  H()->FailOnUnexpectedBox = true;
  H()->Click(Form33->frm33_btn3_Eintragen);
  EXPECT_EQ(DateiPipe(1, 6, Zeile("SW-A"), ""), "M-2");
  EXPECT_FALSE(Form33->Geaendert());
  H()->FailOnUnexpectedBox = false;
  Form33->Close();
}

}  // namespace
