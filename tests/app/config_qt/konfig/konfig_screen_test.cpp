// The configuration dialog on screen, filled as the program start fills it (options file, user file,
// types, status texts and addresses from the test server, column orders): every page visited, its
// buttons and the address page's menu commands clicked (each message box and dialog closed as a
// user would), Escape and the close box, and a picture of each page in build/screens.
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>

#include "app/foundation/rechte.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/konfiguration.h"
#include "app/mainwindow/tags.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "support/app_screen_fixture.h"
#include "support/testdb.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String DbName() { return "konfig_qt_" + std::to_string(getpid()); }

class KonfigOnScreen : public screentest::AppScreenTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_NE(std::getenv("VELORIN_TESTDB_DIR"), nullptr) << "run through ctest";
    testdb::CreateDatabase(DbName());
    auto c = testdb::RootConnection(DbName());
    const String id = "(FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    testdb::Exec(c.get(), "CREATE TABLE geraetetypen " + id +
                              ", `01_Bezeichnung` TEXT NOT NULL DEFAULT '', `02_Farbe` TEXT NOT NULL DEFAULT '', "
                              "`03_Textfarbe` TEXT NOT NULL DEFAULT '')");
    testdb::Exec(c.get(), "CREATE TABLE geraetestatus LIKE geraetetypen");
    testdb::Exec(c.get(), "CREATE TABLE auswahltexte " + id +
                              ", `01_Auswahltext` TEXT NOT NULL DEFAULT '', `02_Inhalt` TEXT NOT NULL DEFAULT '')");
    String adressen =
        "CREATE TABLE adressen " + id + ", `01_Name` TEXT NOT NULL DEFAULT '', `02_Zusatz` TEXT NOT NULL DEFAULT ''";
    for (int i = 3; i <= 21; ++i) adressen += ", `" + Format("%2.2d", i) + "_A` TEXT NOT NULL DEFAULT ''";
    testdb::Exec(c.get(), adressen + ")");
    String felder = "CREATE TABLE felder " + id + ", `Bezeichnung` TEXT NOT NULL DEFAULT ''";
    for (int i = 1; i <= 10; ++i) felder += ", `" + Format("%2.2d", i) + "_Wert` TEXT NOT NULL DEFAULT ''";
    testdb::Exec(c.get(), felder + ")");
    testdb::Exec(c.get(),
                 "INSERT INTO geraetetypen VALUES (1, 'Router (RT)', '255', '2'), (2, 'Switch (SW)', "
                 "'32896', '2'), (3, 'Drucker (PR)', '16776960', '1')");
    testdb::Exec(c.get(),
                 "INSERT INTO geraetestatus VALUES (1, 'In Betrieb (IB)', '65280', '0'), (2, 'Defekt "
                 "(DEF)', '255', '2')");
    const char* firmen[][4] = {{"Müller Netzwerke GmbH", "Vertrieb", "Hauptstraße 12", "12345 Neustadt"},
                               {"Schmidt & Söhne KG", "Einkauf", "Am Ring 3", "54321 Altdorf"},
                               {"Zentrale IT", "Rechenzentrum", "Gewerbepark 7", "80331 München"}};
    for (const auto& f : firmen) {
      String werte = "INSERT INTO adressen (`01_Name`, `02_Zusatz`, `03_A`, `04_A`, `05_A`) VALUES (";
      for (int i = 0; i < 4; ++i) werte += EscapeLiteral(c.get(), f[i]) + ", ";
      testdb::Exec(c.get(), werte + "'0711 4711')");
    }
  }
  static void TearDownTestSuite() { testdb::DropDatabase(DbName()); }

  void SetUp() override {
    HauptfensterAnlegen("konfig_screen");
    std::filesystem::create_directories(dir_ / "Kunde" / "Konfiguration");
    std::filesystem::create_directories(dir_ / "Temp");
    std::filesystem::copy_file(std::filesystem::path(VELORIN_FIXTURES) / ".." / ".." / "data" / "Optionen_kx6.dat",
                               dir_ / "Kunde" / "Konfiguration" / "Optionen_kx6.dat");
    {
      TStringList benutzer;
      benutzer.Add(
          Codierer(2, kCodiererBenutzer, "|Admin|geheim|" + String(100, '1') + "|01.02.2026, 10:00:00  (So)||"));
      benutzer.Add(Codierer(2, kCodiererBenutzer, "|Bernd|geheim|0110|01.02.2026, 10:00:00  (So)||"));
      benutzer.SaveToFile((dir_ / "Kunde" / "Konfiguration" / "benutzer.ini").string());
    }
    testdb::EditorIni(dir_ / "Kunde", DbName(), false);
    FormAnlegen(Form3);
    const String pfad = dir_.string() + "/";
    Form1->zProgPfad = pfad;
    Form1->zKundePfad = pfad + "Kunde/";
    Form1->zKonfigPfad = pfad + "Kunde/Konfiguration/";
    Form1->zTempPfad = pfad + "Temp/";
    Form1->zKundeIni = pfad + "Kunde/kunde.ini";
    Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    Form1->frm1_slBenutzer = new TStringList;
    Form1->frm1_btn1_dbConnect->Click();
    ASSERT_TRUE(Form1->frm1_sqlConnect1->Connected);
    // The program start's loaders, called as the start sequence calls them.
    Form3->frm3_btnK_Optionen_AktuellClick(Form3->frm3_btnK_Optionen_Aktuell);
    Form3->frm3_btnK_Benutzer_Aktuell->Tag = kTagStart;
    Form3->frm3_btnK_Benutzer_AktuellClick(Form3->frm3_btnK_Benutzer_Aktuell);
    Form3->frm3_btnK_Typen_AktuellClick(Form3->frm3_btnK_Typen_Aktuell);
    Form3->frm3_btnK_Status_AktuellClick(Form3->frm3_btnK_Status_Aktuell);
    Form3->frm3_btnK_Adresse_GrdAktClick(Form3->frm3_btnK_Adresse_GrdAkt);
    Form3->frm3_btnK_Tabelle->Tag = kTagTabellenStartEnde;
    Form3->frm3_btnK_TabelleClick(Form3->frm3_btnK_Tabelle);
    // The titles the start gives the address list from the layout row "Adressen_Titel".
    Form3->frm3_grdK_AdrListe->Cells[0][0] =
        "|Name|Zusatz|Anrede|Straße|Postfach|Land|PLZ|Ort|Ortsteil|Bundesland|Region|Telefon|E-Mail|Internet|"
        "Telefax|Mobil|Bank|Konto|BLZ|Bemerkung|";

    // Every message box, dialog and second window is closed as a user would close it; a popup
    // menu chooses the item named in `wahl`.
    BoxenSchliessen();
  }
  bool Popup(QWidget* p) override {
    auto* menu = qobject_cast<QMenu*>(p);
    if (!menu) return false;
    for (QAction* a : menu->actions())
      if (!wahl.isEmpty() && a->text().contains(wahl)) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
        return true;
      }
    menu->close();
    return true;
  }
  static void Klick(TControl* c) {
    QTest::mouseClick(W(c), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
  }
  // A click on the page's tab, as a user changes pages.
  void Seite(TTabSheet* blatt) {
    TPageControl* p = Form3->frm3_tabK_Konfig;
    const TRect r = p->TabRect(blatt->PageIndex);
    QTest::mouseClick(W(p), Qt::LeftButton, Qt::NoModifier, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    Settle();
    EXPECT_EQ(p->ActivePage(), blatt) << blatt->Name();
  }
  void Menue(const char16_t* eintrag) {
    wahl = screentest::Q(eintrag);
    Klick(Form3->frm3_img4_Funktionen);
    wahl.clear();
    Settle();
  }

  QString wahl;
};

TEST_F(KonfigOnScreen, EveryPageAnswersItsButtonsAndMenuAndClosesByEscapeAndTheCloseBox) {
  Form3->Tag = 1;
  Form3->frm3_tabK_Konfig->Tag = 1;
  Form3->Show();
  Settle();
  Elapse(300);  // the start timer lays out the column orders
  EXPECT_FALSE(Form1->Enabled);
  // The status bar reads the text of the page shown, not that of the start's last loader.
  EXPECT_EQ(String(Form3->frm3_stbStatus->SimpleText).rfind("Optionen: ", 0), 0u)
      << Form3->frm3_stbStatus->SimpleText();

  // Options: a group opened, an option chosen, the overview written and handed to the export.
  EXPECT_GT(Form3->frm3_trvK_Optionen->Items->Count, 20);
  Klick(Form3->frm3_imgK_Aufklappen);
  Form3->frm3_trvK_Optionen->Selected = Form3->frm3_trvK_Optionen->Items->Item[1];
  Settle();
  Klick(Form3->frm3_imgK_Uebersicht);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Temp" / "Aktuelle_Konfigurationsdaten.rtf"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Temp" / "Aktuelle_Konfigurationsdaten.txt"));
  Shot(Form3, "konfig_optionen");
  Klick(Form3->frm3_imgK_Zuklappen);
  Klick(Form3->frm3_btnK_Optionen_Aktuell);

  // Users: one shown, the rights switched all on and off, an incomplete entry refused.
  Seite(Form3->frm3_tabK_Benutzer);
  ASSERT_EQ(Form3->frm3_lbK_Benutzer_Liste->Count, 2);
  Form3->frm3_lbK_Benutzer_Liste->ItemIndex = 0;
  Klick(Form3->frm3_lbK_Benutzer_Liste);
  EXPECT_EQ(Form3->frm3_edK_Benutzer_Name->Text(), "Admin");
  Shot(Form3, "konfig_benutzer");
  Klick(Form3->frm3_imgK_Benutzer_Keine);
  Klick(Form3->frm3_imgK_Benutzer_Alle);
  Klick(Form3->frm3_imgK_Benutzer_Kopieren);
  EXPECT_TRUE(texte.Lesen("Aktuelle Benutzerrechte sind in die Zwischenablage kopiert worden.")) << texte;
  Klick(Form3->frm3_imgK_Benutzer_Neu);
  EXPECT_TRUE(texte.Lesen("Für einen neuen Benutzer geben Sie rechts neben der Auswahlliste")) << texte;
  Klick(Form3->frm3_btnK_Benutzer_OK);
  Klick(Form3->frm3_btnK_Benutzer_Aktuell);

  // Device types and status texts.
  Seite(Form3->frm3_tabK_Typen);
  Form3->frm3_lbK_Typen_Liste->ItemIndex = 1;
  Klick(Form3->frm3_lbK_Typen_Liste);
  Shot(Form3, "konfig_typen");
  Klick(Form3->frm3_btnK_Typen_Aktuell);
  Seite(Form3->frm3_tabK_Status);
  Form3->frm3_lbK_Status_Liste->ItemIndex = 0;
  Klick(Form3->frm3_lbK_Status_Liste);
  Shot(Form3, "konfig_status");
  Klick(Form3->frm3_btnK_Status_Aktuell);

  // Addresses: the list and its menu commands, the input panel opened and cancelled.
  Seite(Form3->frm3_tabK_Adressen);
  EXPECT_EQ(String(Form3->frm3_stbStatus->SimpleText).rfind("Adressen: ", 0), 0u)
      << Form3->frm3_stbStatus->SimpleText();
  EXPECT_EQ(Form3->frm3_grdK_AdrListe->RowCount, 5);  // three addresses and "<neue Adresse>"
  Shot(Form3, "konfig_adressen");
  Menue(u"Adressenliste neu aufbauen");
  Menue(u"An das Ende der Liste scrollen");
  EXPECT_TRUE(texte.Lesen("Der letzte Eintrag ist bereits sichtbar.")) << texte;
  Menue(u"Exportieren");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Temp" / "Export.txt"));
  // No export program is set here: the export says so.
  EXPECT_TRUE(texte.Lesen("Das angegebene Exportprogramm kann nicht gefunden werden!?")) << texte;
  Menue(u"HTML Dokument");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Temp" / "Export.html"));
  Klick(Form3->frm3_imgK_Adresse_Opt1);
  Klick(Form3->frm3_imgK_Adresse_Opt1);
  Menue(u"Eine Adresse neu anlegen");
  EXPECT_TRUE(Form3->frm3_panK_Adresse_Eingabe->Visible);
  Shot(Form3, "konfig_adresse_eingabe");
  Klick(Form3->frm3_btnK_Adresse_EingabeCancel);
  EXPECT_FALSE(Form3->frm3_panK_Adresse_Eingabe->Visible);
  Menue(u"Tabellenspalten sortieren");
  EXPECT_EQ(Form3->frm3_tabK_Konfig->ActivePage(), Form3->frm3_tabK_Tabellen);

  // Column orders: a list chosen, the standard order and the entry.
  Form3->frm3_lbK_Tabelle_Liste->ItemIndex = 0;
  Klick(Form3->frm3_lbK_Tabelle_Liste);
  Shot(Form3, "konfig_tabellen");
  {
    // The stored number of columns (5 by default) from the first show on; the last entry lies
    // inside the list and a drag moves it to the front.
    TListBox* folge = Form3->frm3_lbK_Tabelle_Sort;
    EXPECT_EQ(folge->Columns, 5);
    const int n = folge->Count;
    ASSERT_GT(n, 50);
    const String letzter = folge->Items->Strings[n - 1];
    const TRect r = folge->ItemRect(n - 1);
    EXPECT_LE(r.Right, folge->ClientWidth);
    EXPECT_LE(r.Bottom, folge->ClientHeight);
    QWidget* w = Surface(folge);
    const QPoint von(r.Left + 10, r.Top + 5);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, von);
    QMouseEvent zug(QEvent::MouseMove, QPointF(8, 20), w->mapToGlobal(QPointF(8, 20)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &zug);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, 5));
    Settle();
    EXPECT_EQ(folge->Items->Strings[0], letzter);
    EXPECT_EQ(Form3->iLast1, 1);
    Shot(Form3, "konfig_tabellen_gezogen");
    Klick(Form3->frm3_btnK_Tabelle);  // back to the stored order
    EXPECT_EQ(folge->Items->Strings[n - 1], letzter);
  }
  Klick(Form3->frm3_btnK_Tabelle_Standard);
  EXPECT_TRUE(texte.Lesen("auf Standardformatierung (Spalten 1,2,3,4...) zurücksetzen?")) << texte;
  Klick(Form3->frm3_imgK_Tabelle_Opt1);
  Klick(Form3->frm3_imgK_Tabelle_Opt1);

  // Escape closes the dialog through "Beenden" and gives the main window back.
  QTest::keyClick(W(Form3), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Form3->Visible);
  EXPECT_TRUE(Form1->Enabled);
  // Shown again on the addresses page, the close box closes it.
  Form3->frm3_tabK_Konfig->Tag = 5;
  Form3->Show();
  Settle();
  EXPECT_EQ(Form3->frm3_tabK_Konfig->ActivePage(), Form3->frm3_tabK_Adressen);
  W(Form3)->close();
  Settle();
  EXPECT_FALSE(Form3->Visible);
  EXPECT_TRUE(Form1->Enabled);
}

}  // namespace
