// The pages that work on the tenant database, against the private test server: device types and
// status texts with their published lists and choice rows, the assign mode, the address book with
// its pick mode, and the column layouts with the widths of the table felder.
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/config/konfig/typen.h"
#include "app/foundation/pipe.h"
#include "app/objects/datensatzdialog.h"
#include "konfig_fixture.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"
#include "support/testdb.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The process id keeps test processes that run at the same time on one server apart; within a
// process the name stays the same, so every connection and the final drop reach the same database.
String DbName() { return "konfig_db_" + std::to_string(getpid()); }
std::unique_ptr<TSQLConnection> Root(bool db = true) { return testdb::RootConnection(db ? DbName() : ""); }

// Returns each row as its fields joined with "|", leaving out field 0. A query must therefore name
// the key or another spare column first: "SELECT FELD_ID, 12_A" yields just "0711 2". Each call
// opens its own connection, so it sees what the forms have stored on the server, not what they
// show.
std::vector<String> Rows(const String& sql) {
  auto c = Root();
  TSQLQuery q;
  q.SQLConnection = c.get();
  q.SQL->Text = sql;
  q.Open();
  std::vector<String> out;
  for (; !q.Eof; q.Next()) {
    String s;
    for (int i = 1; i < q.FieldCount; ++i) s += (i > 1 ? "|" : "") + q.Fields[i]->AsString;
    out.push_back(s);
  }
  return out;
}

// Builds n column definitions with two-digit numbers, such as 01_A to 21_A for "A" and 21. The
// text begins with a comma, so it can only follow another column definition.
String Spalten(const char* prefix, int n) {
  String s;
  for (int i = 1; i <= n; ++i) s += ", `" + Format("%2.2d", i) + "_" + prefix + "` TEXT NOT NULL DEFAULT ''";
  return s;
}

class ServerTest : public KonfigTest {
 protected:
  // The database is made once for the suite and dropped at its end; the tables are made anew for
  // each test in SetUp.
  static void SetUpTestSuite() { testdb::SuiteDatabase(DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(DbName()); }
  void SetUp() override {
    KonfigTest::SetUp();
    auto c = Root();
    const String id = "(FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    // Dropping the tables first removes the rows of the test before and lets FELD_ID count from 1
    // again. A new table has to be added to this list too, or its CREATE fails from the second
    // test on.
    for (const char* t : {"geraetetypen", "geraetestatus", "auswahltexte", "adressen", "felder"})
      testdb::Exec(c.get(), String("DROP TABLE IF EXISTS ") + t);
    testdb::Exec(c.get(), "CREATE TABLE geraetetypen " + id +
                              ", `01_Bezeichnung` TEXT NOT NULL DEFAULT '', `02_Farbe` TEXT NOT NULL DEFAULT '', "
                              "`03_Textfarbe` TEXT NOT NULL DEFAULT '')");
    // LIKE takes over the columns, their defaults and the auto-increment key, so types and status
    // texts have the same layout.
    testdb::Exec(c.get(), "CREATE TABLE geraetestatus LIKE geraetetypen");
    testdb::Exec(c.get(), "CREATE TABLE auswahltexte " + id +
                              ", `01_Auswahltext` TEXT NOT NULL DEFAULT '', `02_Inhalt` TEXT NOT NULL DEFAULT '')");
    testdb::Exec(c.get(), "CREATE TABLE adressen " + id + Spalten("A", 21) + ")");
    // Only the first two address columns get names of their own, the ones the tests insert by; the
    // others stay 03_A to 21_A.
    testdb::Exec(c.get(),
                 "ALTER TABLE adressen CHANGE `01_A` `01_Name` TEXT NOT NULL DEFAULT '', CHANGE `02_A` "
                 "`02_Zusatz` TEXT NOT NULL DEFAULT ''");
    testdb::Exec(c.get(),
                 "CREATE TABLE felder " + id + ", `Bezeichnung` TEXT NOT NULL DEFAULT ''" + Spalten("Wert", 10) + ")");
    // The ini that names this process's database has to be in place before the connect button is
    // clicked. If the connection fails, the fatal assertion in SetUp keeps the test body from
    // running.
    testdb::EditorIni(dir / "Kunde", DbName());
    Form1->frm1_btn1_dbConnect->Click();
    ASSERT_TRUE(Form1->frm1_sqlConnect1->Connected);
  }
  void Sql(const String& s) { testdb::Exec(Root().get(), s); }
  // Finds a control the main window already has, or makes one under that name. A new one is owned
  // by Form1, which frees it, so callers must not delete the result. Only a TControl gets a
  // parent; other components have none.
  template <class T>
  T* AufForm1(const char* name) {
    if (auto* da = dynamic_cast<T*>(Form1->FindComponent(name))) return da;  // the device tab's own
    T* c = new T(Form1);
    c->Name = name;
    if constexpr (std::is_base_of_v<TControl, T>) c->Parent = Form1;
    return c;
  }
};

// ---- Device types and status texts -------------------------------------------------------------

TEST_F(ServerTest, EmptyTablesGiveTheDefaultsAndPublishThem) {
  // The filter box has to exist before the refresh, because the refresh is what fills it.
  auto* filter = AufForm1<TComboBox>("frm1_cb1_FilterTyp");
  Form3->frm3_btnK_Typen_AktuellClick(nullptr);
  Form3->frm3_btnK_Status_AktuellClick(nullptr);
  TListBox* typen = Form3->frm3_lbK_Typen_Liste;
  ASSERT_EQ(typen->Count, 9);
  EXPECT_EQ(DateiPipe(1, 1, typen->Items->Strings[0], ""), "Applikationsserver (AS)");
  // Only the start of the list is compared; the 80 characters end right after "|Drucker". Colours
  // are decimal numbers with blue in the high byte: 16711680 is 0xFF0000, pure blue.
  EXPECT_EQ(Form1->Geraete->zTypListe.substr(0, 80),
            "|Applikationsserver (AS)|16711680|2|||,,|Arbeitsplatz (PC)|8388608|2||,,|Drucker");
  // The entry for all types takes index 0 and moves the types down by one, so the router at index
  // 6 is the sixth type.
  EXPECT_EQ(filter->Items->Strings[0], "[Alle Gerätetypen]");
  EXPECT_EQ(filter->Items->Strings[6], "Router (RT)");
  EXPECT_EQ(filter->ItemIndex, 0);
  EXPECT_EQ(Form3->frm3_lbK_Status_Liste->Items->Strings[0], "|Unbekannt (UNB)|0|2|||,");
  EXPECT_EQ(Form1->Geraete->zStatusListe, "|Unbekannt (UNB)|0|2|||,,");
  // The order is that of text, not of numbers: "Auswahltext_14" comes before "Auswahltext_2"
  // because "1" sorts before "2".
  const std::vector<String> rows = Rows("SELECT * FROM auswahltexte ORDER BY `01_Auswahltext`");
  ASSERT_EQ(rows.size(), 2u) << Form1->frm1_rtf1_Status->Lines->Text();
  EXPECT_EQ(rows[0], "Auswahltext_14|Unbekannt (UNB)");  // the database layer trims the last CR
  EXPECT_EQ(rows[1].substr(0, 56), "Auswahltext_2|Applikationsserver (AS)\rArbeitsplatz (PC)\r");
  // The empty status default is drawn white on black.
  TBitmap* img = H()->PaintControl(Form3->frm3_lbK_Status_Liste);
  const TRect r = Form3->frm3_lbK_Status_Liste->ItemRect(0);
  // The point two pixels inside the corner of the entry is meant to hit the background and not the
  // text.
  EXPECT_EQ(img->Canvas->Pixels[2][r.Top + 2], clBlack);
}

TEST_F(ServerTest, WritingChangingAndDeletingTypesWithTheirChecks) {
  Sql("INSERT INTO geraetetypen VALUES (1, 'Router (RT)', '160', '2'), (2, 'Switch (SW)', '32896', '2')");
  Sql("INSERT INTO geraetestatus VALUES (1, 'Defekt (DEF)', '0', '0')");
  Form3->frm3_btnK_Status_AktuellClick(nullptr);
  // Colour 0 becomes white here, where the last field is 0; with a 2 in that field, as in the
  // default status "Unbekannt (UNB)", colour 0 is published unchanged.
  EXPECT_EQ(Form1->Geraete->zStatusListe, "|Defekt (DEF)|0x00FFFFFF|0|,");  // published white, the row stays
  EXPECT_EQ(Rows("SELECT * FROM geraetestatus")[0], "Defekt (DEF)|0|0");

  Form3->frm3_btnK_Typen_AktuellClick(nullptr);
  // Fills the four inputs and runs the OK handler as a user would. Name and code are stored as one
  // text, so "Drucker" and "PR" become "Drucker (PR)", the colour as a decimal number (clAqua is
  // 16776960) and the index of the last box as the third value.
  auto eintragen = [](const char* name, const char* code, TColor farbe, int modus) {
    Form3->frm3_edK_Typen_Name->Text = name;
    Form3->frm3_edK_Typen_Kuerzel->Text = code;
    Form3->frm3_clbK_Typen_Farben->Selected = farbe;
    Form3->frm3_cbK_Typen_VFarbe->ItemIndex = modus;
    Form3->frm3_btnK_Typen_OKClick(nullptr);
  };
  eintragen("Drucker", "PR", clAqua, 1);
  eintragen("Router", "RT", clRed, 2);  // only the colour: the row is updated
  EXPECT_EQ(Rows("SELECT * FROM geraetetypen ORDER BY FELD_ID"),
            (std::vector<String>{"Router (RT)|255|2", "Switch (SW)|32896|2", "Drucker (PR)|16776960|1"}));
  // The list is rebuilt after writing, and the entry just written is the selected one.
  EXPECT_EQ(Form3->frm3_lbK_Typen_Liste->Items->Strings[Form3->frm3_lbK_Typen_Liste->ItemIndex], "|Router (RT)|255|2|");
  H()->Boxes.clear();
  eintragen("Neuer Router", "RT", clRed, 2);  // the code belongs to another entry
  EXPECT_EQ(H()->LastBox().Text,
            "Das Kürzel (RT) ist bereits einem anderen Typen zugeordnet.\rVergeben Sie erst eine "
            "andere Kürzelkombination.\r\r=> |Router (RT)|255|2|");
  eintragen("Hub", "H", clRed, 2);
  EXPECT_EQ(H()->LastBox().Text, "Bitte geben Sie erst ein 2-stelligen Typenkürzel an.");
  // Both refused entries left the table alone: it still has the two inserted types and the
  // printer.
  EXPECT_EQ(Rows("SELECT * FROM geraetetypen").size(), 3u);

  // IndexOf needs the whole line, including the closing "|". The click handler is then called by
  // hand to make this entry the current one for the delete.
  Form3->frm3_lbK_Typen_Liste->ItemIndex = Form3->frm3_lbK_Typen_Liste->Items->IndexOf("|Switch (SW)|32896|2|");
  Form3->frm3_lbK_Typen_ListeClick(nullptr);
  // The answer has to be queued before the handler runs, since the question is asked inside that
  // call.
  H()->Answer(IDNO, "Wollen Sie wiklich den aktuellen Gerätetyp löschen!?");
  Form3->frm3_imgK_Typen_SchereClick(nullptr);
  EXPECT_EQ(Rows("SELECT * FROM geraetetypen").size(), 3u);
  H()->Answer(IDYES, "Wollen Sie wiklich den aktuellen Gerätetyp");
  Form3->frm3_imgK_Typen_SchereClick(nullptr);
  EXPECT_EQ(Rows("SELECT * FROM geraetetypen").size(), 2u);

  // A hostile order column is no column of the table: the default order, the table intact.
  Form1->zFeldGerTyp = "|01_Bezeichnung` DESC; DROP TABLE geraetetypen; --|";
  Form3->frm3_btnK_Typen_AktuellClick(nullptr);
  EXPECT_EQ(Form3->frm3_lbK_Typen_Liste->Count, 2);
  EXPECT_EQ(Rows("SELECT * FROM geraetetypen").size(), 2u);
  Form1->zFeldGerTyp = "|02_Farbe|";
  Form3->frm3_btnK_Typen_AktuellClick(nullptr);
  // Compared as text, "16776960" comes before "255"; compared as numbers, the router would be
  // first.
  EXPECT_EQ(Form1->Geraete->zTypListe, "|Drucker (PR)|16776960|1|,|Router (RT)|255|2|,");  // ordered by colour text
}

TEST_F(ServerTest, AssignModeHandsTheTypeToTheFieldEditorWithoutWriting) {
  Sql("INSERT INTO geraetetypen VALUES (1, 'Router (RT)', '160', '2'), (2, 'Switch (SW)', '32896', '2')");
  Form3->frm3_btnK_Typen_AktuellClick(nullptr);
  auto* cb = AufForm1<TComboBox>("frm1_cbBereiche");
  auto* ok = AufForm1<TImage>("frm1_imgCBOK");
  String uebernommen;
  // Takes the place of the field editor's own reaction. It reads the box at the moment of the
  // click, so the test also shows that the type was entered before the OK image was clicked.
  ok->OnClick = [&](TObject*) { uebernommen = cb->Text; };
  // Tag 1 turns on the assign mode for the next showing; the check for 0 below shows that it ends
  // with that one use.
  Form3->frm33_lblK_Zuordnen->Tag = 1;
  Zeigen(1, 3, [](TForm3* d) {
    d->frm3_lbK_Typen_Liste->ItemIndex = 0;
    Headless()->DblClick(d->frm3_lbK_Typen_Liste, 40, d->frm3_lbK_Typen_Liste->ItemRect(0).Top + 5);
    // The dialog closes with mrCancel even though a type was handed over, so a caller cannot tell
    // from the result whether one was picked.
    EXPECT_EQ(d->ModalResult, mrCancel);
  });
  EXPECT_EQ(uebernommen, "Router (RT)");
  EXPECT_EQ(Rows("SELECT * FROM geraetetypen").size(), 2u);
  EXPECT_EQ(Form3->frm33_lblK_Zuordnen->Tag, 0);
  // In configuration mode a double click does nothing.
  Form3->frm3_lbK_Typen_ListeDblClick(nullptr);
  EXPECT_EQ(uebernommen, "Router (RT)");
}

// ---- Addresses ---------------------------------------------------------------------------------

TEST_F(ServerTest, AddressesSampleInsertUpdateDeleteAndPick) {
  TStringGrid* liste = Form3->frm3_grdK_AdrListe;
  Form3->frm3_btnK_Adresse_GrdAktClick(nullptr);
  EXPECT_EQ(Form3->frm3_lblK_Adresse1->Caption(), "Adressen (1):");
  // Three rows: the heading, the sample shown for an empty table and the line for a new address.
  // The caption counts just the address. Column 0 holds the whole record, its fields separated by
  // "|".
  EXPECT_EQ(liste->RowCount, 3);
  EXPECT_EQ(DateiPipe(1, 1, liste->Cells[0][1], ""), "Muster Netzwerktechnik GmbH");
  EXPECT_EQ(liste->Cells[0][2], "|<neue Adresse>||||||||||||||||||||");

  Zeigen(1, 5, [&](TForm3* d) {
    d->frm3_imgK_Adresse_NeuClick(nullptr);
    EXPECT_TRUE(d->frm3_panK_Adresse_Eingabe->Visible);
    H()->Boxes.clear();
    d->frm3_btnK_Adresse_EingabeOkClick(nullptr);  // "<neue Adresse>" must be replaced
    EXPECT_EQ(H()->LastBox().Text.substr(0, 40), "Die Adressbezeichnung ist nicht gültig. ");
    // The blanks around the name are to be trimmed: the stored row begins with "Firma A".
    d->frm3_edK_Adresse_Name->Text = " Firma A ";
    d->frm3_grdK_AdrDaten->Cells[1][1] = "Zentrale";
    // Row r of the input grid holds address field r + 1: row 1 is field 2, the addition, and row
    // 11 is field 12, the telephone.
    d->frm3_grdK_AdrDaten->Cells[1][11] = "0711 1";
    d->frm3_btnK_Adresse_EingabeOkClick(nullptr);
    EXPECT_FALSE(d->frm3_panK_Adresse_Eingabe->Visible);
  });
  std::vector<String> rows = Rows("SELECT * FROM adressen");
  // One row proves that the sample from the empty list was only shown and never stored.
  ASSERT_EQ(rows.size(), 1u);
  String erwartet = "Firma A|Zentrale";
  // Builds fields 3 to 21: the telephone in field 12, "0" in field 21 and nothing in the others.
  for (int f = 3; f <= 21; ++f) erwartet += f == 12 ? "|0711 1" : f == 21 ? "|0" : "|";
  EXPECT_EQ(rows[0], erwartet);

  // Only the telephone: the same row; another addition: a second address.
  liste->Row = 1;
  Form3->frm3_grdK_AdrListeDblClick(nullptr);
  Form3->frm3_grdK_AdrDaten->Cells[1][11] = "0711 2";
  Form3->frm3_btnK_Adresse_EingabeOkClick(nullptr);
  EXPECT_EQ(Rows("SELECT * FROM adressen").size(), 1u);
  EXPECT_EQ(Rows("SELECT FELD_ID, `12_A` FROM adressen")[0], "0711 2");
  liste->Row = 1;
  Form3->frm3_grdK_AdrListeDblClick(nullptr);
  Form3->frm3_grdK_AdrDaten->Cells[1][1] = "Lager";
  Form3->frm3_btnK_Adresse_EingabeOkClick(nullptr);
  EXPECT_EQ(Rows("SELECT * FROM adressen").size(), 2u);
  EXPECT_EQ(Form3->frm3_lblK_Adresse1->Caption(), "Adressen (2):");

  // Copy: 20 values joined, six empty ones at the end.
  H()->Answer(IDOK, "Aktuelle Adresse in Zwischenablage kopiert.");
  Form3->frm3_imgK_Adresse_ZWKopierenClick(nullptr);
  EXPECT_EQ(Clipboard()->AsText().substr(Clipboard()->AsText().size() - 6), ";;;;;;");

  // Delete from the panel: No keeps it, Yes deletes it.
  liste->Row = 1;
  Form3->frm3_grdK_AdrListeDblClick(nullptr);
  H()->Answer(IDNO, "Wollen Sie wiklich die aktuelle Adresse löschen!?");
  Form3->frm3_btnK_Adresse_EingabeLoeClick(nullptr);
  EXPECT_EQ(Rows("SELECT * FROM adressen").size(), 2u);
  EXPECT_TRUE(Form3->frm3_panK_Adresse_Eingabe->Visible);
  H()->Answer(IDYES, "Wollen Sie wiklich die aktuelle Adresse");
  Form3->frm3_btnK_Adresse_EingabeLoeClick(nullptr);
  EXPECT_EQ(Rows("SELECT * FROM adressen").size(), 1u);

  // Pick mode: the record goes to the record dialog's label and the dialog closes.
  Form2 = new TForm2(nullptr);
  TForm* form2 = Form2;
  TLabel* label = Form2->frm2_lblAdresse;
  // The first argument makes the difference: 2 opens the address page for picking, 1 in the tests
  // above for editing.
  Zeigen(2, 5, [&](TForm3* d) {
    d->frm3_grdK_AdrListe->Row = 1;
    d->frm3_imgK_Adresse_OKClick(nullptr);
    EXPECT_EQ(d->ModalResult, mrCancel);
  });
  EXPECT_EQ(DateiPipe(1, 1, label->Caption(), ""), "Firma A");
  delete form2;
  Form2 = nullptr;
}

TEST_F(ServerTest, AddressListDrawsTheColumnOrderAndTheSearchMarks) {
  Sql("INSERT INTO adressen (`01_Name`, `02_Zusatz`) VALUES ('Alpha', 'Berlin Nord')");
  Form3->frm3_btnK_Adresse_GrdAktClick(nullptr);
  Zeigen(1, 5, [&](TForm3* d) {
    TStringGrid* g = d->frm3_grdK_AdrListe;
    d->frm3_edK_Adresse_Suche->Text = "berlin";
    TBitmap* img = H()->PaintControl(g);
    const TRect ort = g->CellRect(2, 1);  // column 2 shows address field 2 in the identity order
    EXPECT_EQ(img->Canvas->Pixels[ort.Left + 2][ort.Top + 2], clYellow);
    const TRect name = g->CellRect(1, 1);
    EXPECT_EQ(img->Canvas->Pixels[name.Left + 2][name.Top + 2], static_cast<TColor>(0xEEEEEE));  // row 1 grey
    d->oAGrossKlein = true;  // exact case: "berlin" is not in "Berlin"
    // The switch only shows in a new picture, so the grid is painted again. Without a match the
    // cell falls back to the grey of its row.
    img = H()->PaintControl(g);
    EXPECT_EQ(img->Canvas->Pixels[ort.Left + 2][ort.Top + 2], static_cast<TColor>(0xEEEEEE));
  });
}

// ---- Column layouts ----------------------------------------------------------------------------

TEST_F(ServerTest, ColumnOrderByDragStandardAndWidthsFromFelder) {
  TStringGrid* g = Form1->frm1_grd1_GListe;
  g->ColCount = 5;
  // The column names come from this one cell, a "|" list in the order of the original columns.
  g->Cells[0][0] = "|Name|Typ|Ort|IP|Status|";
  Form3->frm3_btnK_Tabelle->Tag = 998;
  Form3->frm3_btnK_TabelleClick(nullptr);
  ASSERT_EQ(Form3->frm3_lbK_Tabelle_Liste->Count, 6);
  EXPECT_EQ(Form3->frm3_lbK_Tabelle_Liste->Items->Strings[0],
            "|Geräte Liste    'Geräte/Liste'||Reserve|Form1->frm1_grd1_GListe       ||");
  TListBox* sort = Form3->frm3_lbK_Tabelle_Sort;
  ASSERT_EQ(sort->Count, 5);
  EXPECT_EQ(sort->Items->Strings[0], "001  Name");
  EXPECT_EQ(sort->Items->Strings[4], "005  Status");

  Zeigen(1, 6, [&](TForm3* d) {
    // The pending refresh has to run before the drag; coming later, it could rebuild the list
    // under the mouse.
    H()->AdvanceClock(300);  // the start timer refreshes with Tag 0
    const TRect von = sort->ItemRect(0), nach = sort->ItemRect(2);
    H()->MouseDown(sort, mbLeft, TShiftState{ssLeft}, von.Left + 40, von.Top + 5);
    H()->MouseMove(sort, TShiftState{ssLeft}, nach.Left + 40, nach.Top + 5);
    H()->MouseUp(sort, mbLeft, TShiftState{}, nach.Left + 40, nach.Top + 5);
    EXPECT_EQ(sort->Items->Strings[2], "001  Name");
    // The marks count positions from 1: the entry dragged from the first place now stands third. A
    // move has no second entry, so the other mark is -1.
    EXPECT_EQ(d->iLast1, 3);
    EXPECT_EQ(d->iLast2, -1);
    Headless()->Click(d->frm3_btnK_Tabelle_OK);
  });
  EXPECT_EQ(Form1->zTabIndGera, "|2|3|1|4|5|");
  // The order is kept with commas in the list entry, since "|" already separates the fields there.
  EXPECT_EQ(DateiPipe(1, 2, Form3->frm3_lbK_Tabelle_Liste->Items->Strings[0], ""), ",2,3,1,4,5,");

  // Widths from felder follow the new order: |3|1|2| gives 200, 120, 80.
  g->ColCount = 3;
  // The values belong to the original columns: 1 is 120 wide, 2 is 80 and 3 is 200.
  Sql("INSERT INTO felder (Bezeichnung, `01_Wert`, `02_Wert`, `03_Wert`) VALUES ('Geraete_Breite', '120', '80', "
      "'200')");
  Form3->frm3_lbK_Tabelle_Liste->ItemIndex = 0;
  Form3->frm3_btnK_Tabelle->Tag = 0;
  Form3->frm3_btnK_TabelleClick(nullptr);
  // With three columns the stored |2|3|1|4|5| is shown as 2, 3, 1, without 4 and 5. Moving index 1
  // to the front gives 3, 2, 1.
  Form3->frm3_lbK_Tabelle_Sort->Items->Move(1, 0);
  Form3->frm3_btnK_Tabelle_OKClick(nullptr);
  EXPECT_EQ(Form1->zTabIndGera, "|3|2|1|");
  // Exchanging the last two turns 3, 2, 1 into 3, 1, 2. These three positions need different
  // widths, so a width put in the wrong place shows up.
  Form3->frm3_lbK_Tabelle_Sort->Items->Exchange(1, 2);
  Form3->frm3_btnK_Tabelle_OKClick(nullptr);
  EXPECT_EQ(Form1->zTabIndGera, "|3|1|2|");
  EXPECT_EQ(g->ColWidths[0], 200);
  EXPECT_EQ(g->ColWidths[1], 120);
  EXPECT_EQ(g->ColWidths[2], 80);

  // Standard after asking; No keeps the order.
  H()->Answer(IDNO, "Wollen Sie wirklich die Tabelle >Geräte Liste    'Geräte/Liste'< auf Standardformatierung");
  Form3->frm3_btnK_Tabelle_StandardClick(nullptr);
  EXPECT_EQ(Form1->zTabIndGera, "|3|1|2|");
  H()->Answer(IDYES, "Wollen Sie wirklich die Tabelle >Geräte Liste");
  Form3->frm3_btnK_Tabelle_StandardClick(nullptr);
  EXPECT_EQ(Form1->zTabIndGera, "|1|2|3|");
  EXPECT_EQ(Form3->frm3_lbK_Tabelle_Sort->Items->Strings[0], "001  Name");
}

TEST_F(ServerTest, SwapMarksBothEntriesAndRight75GuardsDragAndStore) {
  TStringGrid* g = Form1->frm1_grd1_GListe;
  g->ColCount = 5;
  Form3->frm3_btnK_Tabelle->Tag = 998;
  Form3->frm3_btnK_TabelleClick(nullptr);
  Zeigen(1, 6, [&](TForm3* d) {
    H()->AdvanceClock(300);
    d->oSortSwap = true;
    TListBox* sort = d->frm3_lbK_Tabelle_Sort;
    const TRect von = sort->ItemRect(0), nach = sort->ItemRect(3);
    H()->MouseDown(sort, mbLeft, TShiftState{ssLeft}, von.Left + 40, von.Top + 5);
    H()->MouseMove(sort, TShiftState{ssLeft}, nach.Left + 40, nach.Top + 5);
    H()->MouseUp(sort, mbLeft, TShiftState{}, nach.Left + 40, nach.Top + 5);
    // The entries trade places and the ones between stay: 1, 2, 3, 4, 5 becomes 4, 2, 3, 1, 5. The
    // "?" stands for a name because this test sets no heading.
    EXPECT_EQ(sort->Items->Strings[0], "004  ?");
    EXPECT_EQ(sort->Items->Strings[3], "001  ?");
    EXPECT_EQ(d->iLast1, 1);
    EXPECT_EQ(d->iLast2, 4);
    // Drawn with oSortFarbe: only the two moved entries red.
    TBitmap* img = H()->PaintControl(sort);
    bool rot = false;
    const TRect r = sort->ItemRect(1);
    for (int x = r.Left + 31; x < r.Right - 2 && !rot; ++x)
      for (int y = r.Top; y < r.Bottom && !rot; ++y) {
        // Red is the low byte of a colour, then green, then blue. A pixel counts as red if red
        // exceeds both others by more than 60: 0x0000FF does, while a grey with three equal parts
        // never does.
        const int p = img->Canvas->Pixels[x][y];  // smoothed text: a clearly red pixel
        rot = (p & 0xFF) > ((p >> 8) & 0xFF) + 60 && (p & 0xFF) > ((p >> 16) & 0xFF) + 60;
      }
    EXPECT_FALSE(rot);  // the entry between the two swapped ones is green

    // Right n is the n-th character of the third field. One zero, 73 ones and a zero make 75
    // characters, so rights 2 to 74 are given and 75 is not.
    Form1->zAktBenutzer = "|Kunde||0" + String(73, '1') + "0|||";  // without right 75
    H()->MouseDown(sort, mbLeft, TShiftState{ssLeft}, von.Left + 40, von.Top + 5);
    H()->MouseMove(sort, TShiftState{ssLeft}, nach.Left + 40, nach.Top + 5);
    H()->MouseUp(sort, mbLeft, TShiftState{}, nach.Left + 40, nach.Top + 5);
    H()->AdvanceClock(300);
    EXPECT_NE(H()->LastBox().Text.find("K 75  Tabellen sortieren"), String::npos);
    // Clearing the boxes makes the next check depend on the OK button's own message, not on the
    // one from the drag.
    H()->Boxes.clear();
    Headless()->Click(d->frm3_btnK_Tabelle_OK);
    EXPECT_NE(H()->LastBox().Text.find("K 75  Tabellen sortieren"), String::npos);
  });
  // The swap made while the right was still there was not stored either, because OK was first
  // clicked after the right had gone.
  EXPECT_EQ(Form1->zTabIndGera, "");  // nothing stored without the right
}

}  // namespace
