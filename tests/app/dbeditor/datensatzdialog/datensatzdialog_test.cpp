// The record dialog headless: opened from the records grid, a row loaded, values edited through the
// input panel and written as a change or a new row, deleted, refused rights, an edited key, stepping
// through the rows, the clipboard and the settings kept on closing.
#include <functional>

#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/foundation/datenbank/datenbank.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using dbeditor::Form2;
using editortest::EditorTest;

class Datensatzdialog : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Verbinden();
    Tabelle("adressen");
  }
  // The records tab shows the table (rows in key order: Anton, Berta, O'Neil).
  void Tabelle(const String& name) { Anzeigen(name); }
  // Opens the dialog on row `zeile` of the records grid; `schritte` runs while it is shown (after
  // its start), then "Beenden" closes it.
  void Oeffnen(int zeile, const std::function<void()>& schritte) {
    F()->frm1_grd6_Inhalt->Row = zeile;
    bool gelaufen = false;
    Headless()->SetModalDriver("Form2", [&](TCustomForm*) {
      EXPECT_FALSE(F()->Enabled);
      Headless()->AdvanceClock(300);
      Application->ProcessMessages();
      schritte();
      gelaufen = true;
      Headless()->Click(Form2->frm2_btnBeenden);
    });
    F()->Datensaetzeseite->frm1_img6_BearbeitenClick(nullptr);
    EXPECT_TRUE(gelaufen);
    EXPECT_TRUE(F()->Enabled);
  }
  static String Wert(int k) { return Form2->frm2_grdDaten->Cells[1][k]; }
  // Edits value row k through the input panel: opens it on the cell, types, and accepts.
  static void Eingeben(int k, const String& text) {
    String v;
    Form2->frm2_grdDatenGetEditText(Form2->frm2_grdDaten, 1, k, v);
    ASSERT_TRUE(Form2->frm2_panEingabe->Visible);
    EXPECT_FALSE(Form2->frm2_grdDaten->Enabled);
    EXPECT_FALSE(Form2->frm2_MenuNavigation->Enabled);
    Form2->frm2_cbP_Eingabe->Text = "";
    Headless()->Type(Form2->frm2_cbP_Eingabe, text);
    Headless()->Click(Form2->frm2_btnP_OK);
    EXPECT_FALSE(Form2->frm2_panEingabe->Visible);
  }
  String Box(size_t vonHinten = 1) {
    const auto& b = Headless()->Boxes;
    return b.size() >= vonHinten ? String(b[b.size() - vonHinten].Text) : String();
  }
};

TEST_F(Datensatzdialog, LoadsTheRowAndWritesAnEditAsAChangeOfThatRow) {
  Oeffnen(1, [&] {
    EXPECT_EQ(Form2->Caption(), "Datensatz (Record)");
    EXPECT_EQ(Form2->frm2_lblTitel->Caption(), "MySQL : adressen");
    EXPECT_EQ(Form2->frm2_lblIndex->Caption(), "Index: 1 von 3");
    ASSERT_EQ(Form2->frm2_grdDaten->RowCount, 4);
    EXPECT_EQ(Form2->frm2_grdDaten->Cells[0][0], "Bezeichnung");
    EXPECT_EQ(Form2->frm2_grdDaten->Cells[0][3], "Notiz");
    EXPECT_EQ(Form2->frm2_grdDaten->Cells[2][1], "String");
    EXPECT_EQ(Form2->frm2_grdDaten->Cells[5][3], "3");
    EXPECT_EQ(Wert(1), "Anton");
    EXPECT_EQ(Wert(2), "Ulm");
    EXPECT_TRUE(Form2->frm2_lblWarnung->Visible);
    EXPECT_FALSE(Form2->frm2_btnAendern->Enabled);
    // The protected key cannot be selected; a value can.
    bool ok = true;
    Form2->frm2_grdDatenSelectCell(nullptr, 1, 1, ok);
    EXPECT_FALSE(ok);
    Form2->frm2_grdDatenSelectCell(nullptr, 1, 2, ok);
    EXPECT_TRUE(ok);
    // Typed blanks are dropped by the key filter, and the dialog names what it dropped; the
    // accepted value is written at once.
    Eingeben(2, "Neu Ulm's");
    EXPECT_EQ(Box(),
              "Bei der Eingabe wurden Zeichen entfernt: [Leerzeichen]\r\r=> NeuUlm's\r\r(mind. 1 Filter aktiv: "
              "Zeichen aus SonderAscii werden bei der Eingabe entfernt)");
    EXPECT_EQ(Wert(2), "NeuUlm's");
    EXPECT_NE(
        String(F()->frm1_stbStatus->Panels->Items[0]->Text).find("Eintragen des Datensatzes (Record) erfolgreich."),
        String::npos);
  });
  EXPECT_EQ(Zeilen("SELECT * FROM adressen WHERE Name = 'Anton'"), std::vector<String>{"|Anton|NeuUlm's||"});
  // "Beenden" after a write read the records tab again.
  EXPECT_EQ(String(F()->frm1_grd6_Inhalt->Cells[0][1]), "|Anton|NeuUlm's||");
}

TEST_F(Datensatzdialog, ValuesWithQuotesBackslashesAndLineBreaksComeBackUnchanged) {
  Oeffnen(2, [&] {
    EXPECT_EQ(Wert(1), "Berta");
    Form2->oAutoSicher = false;
    Eingeben(2, "Koln\\Porz");
    Headless()->Click(Form2->frm2_btnAendern);
  });
  // Byte 166 is the stored form of a backslash: it comes back as one.
  const String notiz = StringReplace(editortest::kNotiz, "\xA6", "\\", TReplaceFlags() << rfReplaceAll);
  EXPECT_EQ(Zeilen("SELECT Ort, Notiz FROM adressen WHERE Name = 'Berta'"),
            std::vector<String>{"|Koln\\Porz|" + notiz + "|"});
}

// Under NO_BACKSLASH_ESCAPES a literal carries a lone CR or LF as it is: the write keeps its bytes
// (once the statement came to the server with CR LF in their place).
TEST_F(Datensatzdialog, ALoneCrOrLfStaysWithoutBackslashEscapes) {
  Exec("UPDATE adressen SET Notiz = 'c\\nd\\re' WHERE Name = 'Berta'");
  Tabelle("adressen");
  TSQLQuery q;
  q.SQLConnection = F()->frm1_sqlConnect1;
  q.SQL->Text = "SET SESSION sql_mode = 'NO_BACKSLASH_ESCAPES'";
  q.ExecSQL();
  Oeffnen(2, [&] {
    EXPECT_EQ(Wert(1), "Berta");
    Form2->oAutoSicher = false;
    Eingeben(2, "x");
    Headless()->Click(Form2->frm2_btnAendern);
  });
  EXPECT_EQ(Zeilen("SELECT HEX(Ort), HEX(Notiz) FROM adressen WHERE Name = 'Berta'"),
            std::vector<String>{"|78|630A640D65|"});
}

TEST_F(Datensatzdialog, WritesANewRowAndWithoutTheIndexOptionAnEditedKeyNeverHitsAnotherRow) {
  F()->oIndex1 = false;
  TIniFile(F()->zProgPfad + "Kunde/kunde_db_editor.ini").WriteBool("Datensatz", "Index1", false);
  Oeffnen(1, [&] {
    Form2->oAutoSicher = false;
    EXPECT_FALSE(Form2->frm2_lblWarnung->Visible);
    Eingeben(1, "Zora");
    Headless()->Click(Form2->frm2_btnNeu);  // a new row from every field
    EXPECT_EQ(Form2->frm2_btnBeenden->Tag, 99);
    // The key edited to that of another row: the change goes to the loaded row and fails there
    // (the key exists), the other row keeps its values.
    Eingeben(1, "Berta");
    Eingeben(2, "Jena");
    Headless()->Click(Form2->frm2_btnAendern);
    EXPECT_NE(String(F()->frm1_stbStatus->Panels->Items[0]->Text).find("NICHT erfolgreich"), String::npos);
    // A free key renames the loaded row.
    Eingeben(1, "Antonia");
    Headless()->Click(Form2->frm2_btnAendern);
  });
  EXPECT_EQ(Zeilen("SELECT Name, Ort FROM adressen ORDER BY Name"),
            (std::vector<String>{"|Antonia|Jena|", "|Berta|K\xF6ln|", "|O'Neil|Bonn|", "|Zora|Ulm|"}));
}

TEST_F(Datensatzdialog, AChangeOfARowThatIsGoneOrOfAFieldThatIsNoColumnIsReportedNotDone) {
  Oeffnen(1, [&] {
    Form2->oAutoSicher = false;
    Form2->oInfoZeigen = true;
    Exec("DELETE FROM adressen WHERE Name = 'Anton'");
    Eingeben(2, "Ulm2");
    Headless()->Answer(IDOK, "Eintragen des Datensatzes (Record) NICHT");
    Headless()->Click(Form2->frm2_btnAendern);
    EXPECT_EQ(Box(),
              "Eintragen des Datensatzes (Record) NICHT erfolgreich.\r\rSie finden weitere Informationen im "
              "Reiter 'Status'.");
    Form2->frm2_grdDaten->Cells[0][3] = "Notiz`, Name = 'x";  // a name that is no column
    Headless()->Answer(IDOK, "Eintragen des Datensatzes (Record) NICHT");
    Headless()->Click(Form2->frm2_btnNeu);
    EXPECT_NE(Box().find("NICHT erfolgreich"), String::npos);
  });
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen"), std::vector<String>{"|2|"});
  EXPECT_NE(Status().find("Feld nicht in Tabelle adressen"), String::npos);
}

TEST_F(Datensatzdialog, DeletesTheRowAfterAskingAndRefusedRightsChangeNothing) {
  Oeffnen(3, [&] {
    EXPECT_EQ(Wert(1), "O'Neil");
    Headless()->Answer(IDNO, "Wollen Sie den aktuellen Datensatz wirklich löschen!?\r\rName=O'Neil");
    Headless()->Click(Form2->frm2_imgDBLoeschen);
    Headless()->Answer(IDYES, "Wollen Sie den aktuellen Datensatz wirklich");
    Headless()->Answer(IDOK, "Löschen des Datensatzes (Record) erfolgreich.");
    Headless()->ClickMenu(Form2->frm2_MenuBearbeiten_Loeschen);
    EXPECT_EQ(Wert(1), "O'Neil");  // the deleted row stays on display
  });
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen WHERE Name = 'O''Neil'"), std::vector<String>{"|0|"});

  // Rights 30, 31 and 32 missing (right 5 opens the dialog): nothing is written or deleted.
  String rechte(100, '0');
  rechte[5] = '1';  // the editor's rights text holds right n at place n
  F()->zAktBenutzer = "|Gast||" + rechte + "|||";
  Oeffnen(1, [&] {
    Form2->oAutoSicher = false;
    Form2->frm2_grdDaten->Cells[1][2] = "Gast";
    for (TControl* c : {static_cast<TControl*>(Form2->frm2_btnNeu), static_cast<TControl*>(Form2->frm2_btnAendern),
                        static_cast<TControl*>(Form2->frm2_imgDBLoeschen)}) {
      c->Enabled = true;
      Headless()->Answer(IDOK, "Ihre Benutzerrechte sind nicht ausreichend für");
      Headless()->Click(c);
      EXPECT_NE(Box().find("Ihre Benutzerrechte sind nicht ausreichend"), String::npos);
    }
  });
  EXPECT_EQ(Zeilen("SELECT Name, Ort FROM adressen ORDER BY Name"),
            (std::vector<String>{"|Anton|Ulm|", "|Berta|K\xF6ln|"}));
}

TEST_F(Datensatzdialog, NavigationWrapsRefreshReloadsAndARowOutsideTheGridIsRefused) {
  Oeffnen(1, [&] {
    // clang-format off
    struct Schritt {
      TMenuItem* menu;
      String name;
    } schritte[] = {
        {Form2->frm2_MenuNavigation_Zurueck, "O'Neil"},  // before row 1: the last row
        {Form2->frm2_MenuNavigation_Vor, "Anton"},       // past the last: row 1
        {Form2->frm2_MenuNavigation_Vor, "Berta"},
        {Form2->frm2_MenuNavigation_Letzter, "O'Neil"},
        {Form2->frm2_MenuNavigation_Erster, "Anton"},
    };
    // clang-format on
    for (const Schritt& s : schritte) {
      Headless()->ClickMenu(s.menu);
      EXPECT_EQ(Wert(1), s.name) << s.menu->Caption();
    }
    // Refresh loads the row again: a value not written is dropped.
    Form2->frm2_grdDaten->Cells[1][2] = "Jena";
    Headless()->Answer(IDOK, "Datensatz aktualisiert (refresht).");
    Headless()->ClickMenu(Form2->frm2_MenuBearbeiten_Refresh);
    EXPECT_EQ(Wert(2), "Ulm");
    Form2->frm2_lblRow->Caption = "7";
    Headless()->Answer(IDOK, "Indexfehler!?\r\rAktueller Index\t: 7\rBereich von-bis\t: 0 bis 3");
    Form2->frm2_btnAktuellClick(nullptr);
    EXPECT_EQ(Wert(1), "Anton");
    Headless()->ClickMenu(Form2->frm2_MenuBearbeiten_Leeren);
    EXPECT_EQ(Wert(1), "");
    EXPECT_EQ(Wert(3), "");
  });
}

TEST_F(Datensatzdialog, ClipboardCopyAndPasteOfTheFieldGrid) {
  Oeffnen(2, [&] {
    Headless()->Answer(IDOK, "Aktuelle Daten (Record) in Zwischenablage kopiert.");
    Headless()->Click(Form2->frm2_imgZWKopieren);
    const String text = Clipboard()->AsText;
    EXPECT_EQ(text.substr(0, 64), "|Bezeichnung|Feldinhalt|Feld Typ|Feld Len.|Feld Index|Feld No.|\r");
    EXPECT_NE(text.find("\r|Name|Berta|String|"), String::npos) << text;
    Headless()->Click(Form2->frm2_imgDBVor);
    EXPECT_EQ(Wert(1), "O'Neil");
    Headless()->Click(Form2->frm2_imgZWEinfuegen);
    EXPECT_EQ(Wert(1), "Berta");
    EXPECT_EQ(Wert(2), "K\xF6ln");
    Clipboard()->AsText = "kein Gitter";
    Headless()->Answer(IDOK,
                       "Keine passenden Daten in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich."
                       "\r\r=>\rkein Gitter");
    Headless()->Click(Form2->frm2_imgZWEinfuegen);
    EXPECT_EQ(Wert(1), "Berta");
    EXPECT_EQ(Clipboard()->OpenCount(), 0);
  });
}

TEST_F(Datensatzdialog, SettingsAreReadAndKeptAndAFarPositionComesBack) {
  {
    TIniFile ini(F()->zProgPfad + "Kunde/kunde_db_editor.ini");
    ini.WriteInteger("Datensatz", "StartX", 5000);
    ini.WriteInteger("Datensatz", "StartY", 40);
    ini.WriteInteger("Datensatz", "StartB", 300);
    ini.WriteBool("Datensatz", "RahmenZ", true);
    ini.WriteBool("Datensatz", "InfoZeigen", true);
  }
  Oeffnen(1, [&] {
    EXPECT_EQ(Form2->Left(), 1);
    EXPECT_EQ(Form2->Top(), 40);
    EXPECT_EQ(Form2->Width(), 600);
    EXPECT_TRUE(Form2->oStil.RahmenZ);
    // The options shown as check marks; unchecking item 5 lifts the index protection.
    EXPECT_TRUE(Form2->frm2_clbOptionen->Checked[2]);
    EXPECT_TRUE(Form2->frm2_clbOptionen->Checked[5]);
    Form2->frm2_clbOptionen->Checked[5] = false;
    Form2->frm2_clbOptionen->Tag = 0;
    Form2->frm2_clbOptionenClickCheck(nullptr);
    EXPECT_FALSE(F()->oIndex1);
    EXPECT_FALSE(Form2->frm2_lblWarnung->Visible);
  });
  TIniFile ini(F()->zProgPfad + "Kunde/kunde_db_editor.ini");
  EXPECT_EQ(ini.ReadInteger("Datensatz", "StartX", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Datensatz", "StartB", 0), 600);
  EXPECT_FALSE(ini.ReadBool("Datensatz", "Index1", true));
  EXPECT_TRUE(ini.ReadBool("Datensatz", "InfoZeigen", false));
  EXPECT_TRUE(ini.ReadBool("Datensatz", "AutoSicher", false));
}

TEST_F(Datensatzdialog, FewerThanFiveFieldLinesNameTheFirstFieldQuestionMark) {
  F()->frm1_lb6_Felder->Items->Clear();
  Oeffnen(1, [&] {
    EXPECT_EQ(Form2->frm2_grdDaten->Cells[0][1], "?");
    EXPECT_EQ(Form2->frm2_grdDaten->Cells[0][2], "");
    EXPECT_EQ(Form2->frm2_grdDaten->Cells[2][1], "");
  });
}

}  // namespace
