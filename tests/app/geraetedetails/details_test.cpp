// The device tab's detail pages against the private server: orders and accessories loaded, sorted,
// edited and saved back; LINK entries placed, followed and completed from the linked device; the
// remark and the responsibility text with the edit mode, the damage warning and the links of the
// remark, which open documents and web pages only.
#include <sys/stat.h>

#include "app/foundation/byname.h"
#include "app/geraetereiter/geraetereiter_fixture.h"
#include "app/mainwindow/geraetereiter/detailsdaten.h"
#include "app/objects/datensatzdialog.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using devtest::DeviceTabTest;
using objtest::Eintrag;
using objtest::Geraet;

class DetailsTest : public DeviceTabTest {
 protected:
  void SetUp() override {
    DeviceTabTest::SetUp();
    Form1->zTempPfad = dir.string() + "/Temp/";
    std::filesystem::create_directories(dir / "Temp");
    Form1->iAuftragAnz = 25;
    Form1->iZubehoerAnz = 50;
  }
  void TearDown() override {
    Form2 = nullptr;  // owned by the main window
    DeviceTabTest::TearDown();
  }
  TStringGrid* Auftraege() { return Form1->Geraete->frm1_grd4_Auftrag; }
  TStringGrid* Zubehoer() { return Form1->Geraete->frm1_grd7_Zubehoer; }
  // A dialog form under a name the tab reaches, answered by `driver` when it is shown modally.
  TForm* Dialog(const char* name, std::function<void(TCustomForm*)> driver) {
    auto* d = new TForm(Form1);
    d->Name = name;
    Antworten(name, std::move(driver));
    return d;
  }
  static void Antworten(const char* name, std::function<void(TCustomForm*)> driver) {
    Headless()->SetModalDriver(name, [driver](TCustomForm* d) {
      driver(d);
      d->ModalResult = mrOk;
    });
  }
  // The record dialog without its own show and close steps (the tab's side is what is checked).
  void Zeilendialog(std::function<void(TCustomForm*)> driver) {
    if (!Form2) {
      Form2 = new TForm2(Form1);
      Form2->OnShow = nullptr;
      Form2->OnClose = nullptr;
    }
    Antworten("Form2", std::move(driver));
  }
  // Saves the edit; the question before it comes unless the options leave it out.
  void Speichern() {
    if (!Form1->oAbfrageGe && !Form1->oAutoAendG) Headless()->Answer(IDYES, "aktuell eintragen?");
    Form1->Geraete->frm1_MenuGeraet_EintragenClick(nullptr);
  }
};

TEST_F(DetailsTest, OrdersLoadEveryEntryAndSaveSortedWithTheirSeparators) {
  // Twelve stored entries with a limit of 10: all are shown, and a save keeps all of them.
  String liste = "~~~";
  for (int i = 12; i >= 1; --i) liste += Eintrag({{1, "A" + IntToStr(100 + i)}, {2, "x|y"}}) + "~~~";
  auto c = testdb::RootConnection(objtest::DbName());
  testdb::Exec(c.get(), "UPDATE geraete SET `56_F56` = " + EscapeLiteral(c.get(), liste) +
                            ", `57_F57` = '' "
                            "WHERE `01_Name` = 'Drucker-2'");
  Form1->iAuftragAnz = 10;
  Zeigen("Drucker-2");
  EXPECT_EQ(Auftraege()->RowCount, 13);
  EXPECT_EQ(Form1->Geraete->frm1_lblTab4_1->Caption(), "Aufträge (12 von 12):");
  EXPECT_EQ(String(Auftraege()->Cells[0][1]), "|A112|x|y|||||||||||||||||||");
  EXPECT_EQ(Form1->Geraete->frm1_lblTab7_1->Caption(), "Zubehör (0 von 50):");
  EXPECT_FALSE(Form1->Geraete->frm1_lbl_Tab7->Visible);

  // Editing a row goes through the record dialog with the row and the order type.
  Zeilendialog([&](TCustomForm* d) {
    auto* l = dynamic_cast<TLabel*>(d->FindComponent("frm2_lblRow"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Tag, 10);
    EXPECT_EQ(l->Caption(), "3");
    EXPECT_FALSE(Auftraege()->Enabled);
    Auftraege()->Cells[0][3] = "|B neu|°grad||";  // what the dialog writes back
    Form1->Geraete->frm1_btnMarkieren->Tag = 1;
    Form1->Geraete->frm1_btnMarkierenClick(nullptr);
  });
  Auftraege()->Row = 3;
  Form1->Geraete->Details->frm1_img4_EditClick(nullptr);
  EXPECT_TRUE(Auftraege()->Enabled);
  ASSERT_TRUE(Form1->Geraete->Bearbeitungsmodus());
  Speichern();
  const String gespeichert = Gespeichert("Drucker-2", "56_F56");
  EXPECT_EQ(details::Eintraege(gespeichert), 12);
  EXPECT_EQ(gespeichert.substr(0, 3), "~~~");
  EXPECT_NE(gespeichert.find("~~~°A101°x°y°"), String::npos);
  EXPECT_NE(gespeichert.find("~~~°B neu°°grad°°~~~"), String::npos);  // "°" stays, sorted last
  EXPECT_EQ(gespeichert.substr(gespeichert.size() - 3), "~~~");
  EXPECT_LT(gespeichert.find("A101"), gespeichert.find("A112"));
  EXPECT_EQ(Gespeichert("Drucker-2", "57_F57"), "~~~");
}

TEST_F(DetailsTest, SystemEntryRowsCannotBeEdited) {
  Zeigen("__Systemeintrag__");
  Headless()->Answer(IDOK, "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.");
  Form1->Geraete->Details->frm1_img7_EditClick(nullptr);
  EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 0);
  EXPECT_TRUE(Headless()->ScriptDone());
}

TEST_F(DetailsTest, TitleClicksSortByTheColumnsFieldAndEdgesOnlyRepaint) {
  Zeigen("PC-A");
  Form1->zTabIndGAuf = "|2|1|";  // column 0 shows field 2
  TStringGrid* g = Auftraege();
  EXPECT_EQ(Form1->Geraete->iSortAuftrag, 1);
  EXPECT_TRUE(Form1->Geraete->oSortAuftrag);
  Form1->Geraete->Details->frm1_grd4_AuftragMouseUp(g, mbLeft, {}, 60, 5);  // field 2: a new sort column, descending
  EXPECT_EQ(Form1->Geraete->iSortAuftrag, 2);
  EXPECT_TRUE(Form1->Geraete->oSortAuftrag);
  EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][1], ""), "");  // the empty rows come first
  EXPECT_EQ(DateiPipe(1, 2, g->Cells[0][g->RowCount - 1], ""), "erledigt");
  Form1->Geraete->Details->frm1_grd4_AuftragMouseUp(g, mbLeft, {}, 60, 5);  // the same column again: ascending
  EXPECT_FALSE(Form1->Geraete->oSortAuftrag);
  EXPECT_EQ(DateiPipe(1, 2, g->Cells[0][1], ""), "erledigt");
  EXPECT_EQ(DateiPipe(1, 2, g->Cells[0][2], ""), "offen");
  Form1->Geraete->Details->frm1_grd4_AuftragMouseUp(g, mbLeft, {}, 123, 5);  // 3 pixels into column 1: a resize
  EXPECT_EQ(Form1->Geraete->iSortAuftrag, 2);
  EXPECT_FALSE(Form1->Geraete->oSortAuftrag);
}

TEST_F(DetailsTest, LinksAreCompletedFromTheLinkedDeviceAndFollowed) {
  Zeigen("PC-A");
  // "Maus" exists: its type, inventory number, location, serial number and address fill fields 2-6.
  int maus = -1, weg = -1;
  for (int r = 1; r < Zubehoer()->RowCount; ++r) {
    const String n = DateiPipe(1, 1, Zubehoer()->Cells[0][r], "!!");
    if (n == "Maus") maus = r;
    if (n == "GONE") weg = r;
  }
  ASSERT_GT(maus, 0);
  ASSERT_GT(weg, 0);
  const String m = Zubehoer()->Cells[0][maus];
  EXPECT_EQ(DateiPipe(1, 2, m, ""), "Eingabe (EI)");
  EXPECT_EQ(DateiPipe(1, 3, m, ""), "INV-M");
  EXPECT_EQ(DateiPipe(1, 4, m, ""), "Lager");
  EXPECT_EQ(DateiPipe(1, 5, m, ""), "SN-M");
  EXPECT_EQ(DateiPipe(1, 6, m, ""), "10.0.0.9");
  EXPECT_EQ(DateiPipe(1, 2, Zubehoer()->Cells[0][weg], ""), "");  // dangling: emptied
  EXPECT_TRUE(Form1->Geraete->frm1_panGeraLinks->Visible);

  // Following the link opens the linked device's list row in the record dialog.
  int dialogZeile = -1;
  Zeilendialog([&](TCustomForm* d) {
    dialogZeile = StrToInt(dynamic_cast<TLabel*>(d->FindComponent("frm2_lblRow"))->Caption());
  });
  Zubehoer()->Row = maus;
  Form1->Geraete->Details->frm1_img7_GeraetInfoClick(nullptr);
  EXPECT_EQ(Name(dialogZeile), "Maus");
  Form1->Geraete->Details->frm1_img7_GeraetShowClick(nullptr);
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "Maus");
  EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 0);

  Zeigen("PC-A");
  Zubehoer()->Row = weg;
  Headless()->Answer(IDOK, "Das Gerät >GONE< konnte in der Liste im Reiter 'Geräte' nicht ermittelt werden!?");
  Form1->Geraete->Details->frm1_img7_GeraetInfoClick(nullptr);
  int kabel = 1;
  while (DateiPipe(1, 1, Zubehoer()->Cells[0][kabel], "!!") != "Kabel") ++kabel;
  Zubehoer()->Row = kabel;
  Headless()->Answer(IDOK, "Markieren Sie erst einen LINK-Eintrag in der Zubehörliste.");
  Form1->Geraete->Details->frm1_img7_GeraetShowClick(nullptr);
  EXPECT_TRUE(Headless()->ScriptDone());

  // Without a connection the fields read "<kein DB Connect>", drawn silver.
  Form1->frm1_stbStatus->Panels->Items[5]->Text = "1";
  Form1->oAktAusDB = false;
  Liste()->Row = StrToInt(DatenAktuell(92, 0, "PC-B", ""));
  H()->AdvanceClock(250);
  Liste()->Row = StrToInt(DatenAktuell(92, 0, "PC-A", ""));
  H()->AdvanceClock(250);
  EXPECT_EQ(DateiPipe(1, 3, Zubehoer()->Cells[0][maus], ""), "<kein DB Connect>");
}

TEST_F(DetailsTest, APlacedLinkOverwritesOnlyAfterYesAndStartsTheEditMode) {
  Zeigen("Drucker-1");
  Dialog("Form6", [&](TCustomForm* d) {
    EXPECT_EQ(d->Tag, 101);
    Form1->Geraete->Details->frm1_lbl7_GeraetZ->Caption =
        Liste()->Cells[0][StrToInt(DatenAktuell(92, 0, "Switch-1", ""))];
  });
  Zubehoer()->Row = 0;
  Headless()->Answer(IDOK, "Markieren Sie erst die gewünschte Zeile für die Platzierung der Gerätezuordnung.");
  Form1->Geraete->Details->frm1_img7_GeraetLinkClick(nullptr);
  Zubehoer()->Row = 2;
  Zubehoer()->Cells[0][2] = "|Alt|";
  Headless()->Answer(IDNO, "Wollen Sie diese durch eine Zuordnung überschreiben?");
  Form1->Geraete->Details->frm1_img7_GeraetLinkClick(nullptr);
  EXPECT_EQ(String(Zubehoer()->Cells[0][2]), "|Alt|");
  EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
  Headless()->Answer(IDYES, "Wollen Sie diese durch eine Zuordnung überschreiben?");
  Form1->Geraete->Details->frm1_img7_GeraetLinkClick(nullptr);
  EXPECT_EQ(String(Zubehoer()->Cells[0][2]), details::LinkEintrag("Switch-1"));
  EXPECT_EQ(String(Zubehoer()->Cells[0][2]), "|Switch-1|||||||||||||||||||LINK|");
  EXPECT_TRUE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_TRUE(Headless()->ScriptDone());
  Speichern();
  EXPECT_NE(Gespeichert("Drucker-1", "57_F57").find("°Switch-1°"), String::npos);
}

TEST_F(DetailsTest, ClipboardTextAndTextFileOfTheLists) {
  Zeigen("PC-A");
  Headless()->Answer(IDOK, "Aktuelle Auftragsdaten in Zwischenablage kopiert.");
  Form1->Geraete->Details->frm1_img4_KopierenClick(nullptr);
  EXPECT_EQ(Clipboard()->AsText(), "Auftrag 1|offen||||||||||||||||||\r\nAuftrag 2|erledigt||||||||||||||||||\r\n");
  Headless()->Answer(IDOK, "Aktuelle Zubehördaten in Zwischenablage kopiert.");
  Form1->Geraete->Details->frm1_img7_KopierenClick(nullptr);
  EXPECT_EQ(Form1->Geraete->Details->frm1_img4_Kopieren->Tag, 0);
  EXPECT_NE(Clipboard()->AsText().find("Kabel"), String::npos);
  EXPECT_TRUE(Headless()->ScriptDone());

  Auftraege()->Cells[0][0] = "|Name|Status|";
  Form1->Geraete->Details->frm1_img4_AnzeigenClick(nullptr);
  const String datei = Form1->zTempPfad + "Aufträge.txt";
  const String inhalt = LoadFileData(datei);
  EXPECT_EQ(inhalt,
            "|Name|Status|;;;;;;;;;;;;;;;;;;;\r\n|Auftrag 1|offen|||||||||||||||||||;;;;;;;;;;;;;;;;;;;\r\n"
            "|Auftrag 2|erledigt|||||||||||||||||||;;;;;;;;;;;;;;;;;;;\r\n");
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv.back(), datei);
}

// A device saved with an empty responsibility text stores the rich text's skeleton; shown again,
// the page's marker stays off and the label counts no line.
TEST_F(DetailsTest, EmptyResponsibilityLightsNoMarkerAfterASave) {
  Zeigen("Drucker-1");
  Form1->Geraete->frm1_btnMarkieren->Tag = 1;
  Form1->Geraete->frm1_btnMarkierenClick(nullptr);
  Form1->Geraete->frm1_rtf6_Zustaendig->Text = "";
  Speichern();
  EXPECT_NE(Gespeichert("Drucker-1", "59_F59"), "");  // the skeleton
  Zeigen("Drucker-2");
  Zeigen("Drucker-1");
  EXPECT_FALSE(Form1->Geraete->Details->frm1_lbl_Tab6->Visible());
  EXPECT_EQ(Form1->Geraete->Details->frm1_lblTab6_1->Caption(), "Zuständigkeiten (0):");
  Form1->Geraete->frm1_rtf6_Zustaendig->Text = "Herr Muster";
  EXPECT_TRUE(Form1->Geraete->Details->frm1_lbl_Tab6->Visible());
  EXPECT_EQ(Form1->Geraete->Details->frm1_lblTab6_1->Caption(), "Zuständigkeiten (1):");
}

TEST_F(DetailsTest, ResponsibilityRoundTripKeepsFormattingAndWarnsOfControlText) {
  Zeigen("Drucker-1");
  TRichEdit* r = Form1->Geraete->frm1_rtf6_Zustaendig;
  EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());  // showing a device starts no edit
  Form1->Geraete->frm1_btnMarkieren->Tag = 1;
  Form1->Geraete->frm1_btnMarkierenClick(nullptr);
  r->Text = "Herr Muster\r\nFrau Beispiel";
  r->SelStart = 0;
  r->SelLength = 4;
  Form1->Geraete->Details->frm1_img6_FormatFClick(nullptr);
  EXPECT_TRUE(r->SelAttributes->Style().Contains(fsBold));
  Headless()->AnswerColor(clRed);
  Form1->Geraete->Details->frm1_img6_FormatCClick(nullptr);
  Speichern();
  const String gespeichert = Gespeichert("Drucker-1", "59_F59");
  EXPECT_EQ(gespeichert.find('\r'), String::npos);
  EXPECT_EQ(gespeichert.find('\n'), String::npos);
  EXPECT_NE(gespeichert.find(String(1, char(166)) + "b"), String::npos) << gespeichert;  // "\\" as stored

  Zeigen("Drucker-2");
  Zeigen("Drucker-1");
  r->SelStart = 0;
  r->SelLength = 1;
  EXPECT_TRUE(r->SelAttributes->Style().Contains(fsBold));
  EXPECT_EQ(r->SelAttributes->Color(), clRed);
  EXPECT_EQ(Form1->Geraete->Details->frm1_lblTab6_1->Caption(), "Zuständigkeiten (2):");
  EXPECT_FALSE(Form1->Geraete->Details->frm1_img1_ZustaendigErr->Visible);

  // Control text shown as text: the warning symbol, until the text is cleared.
  r->Text = "{\\rtf1\\ansi kaputt";
  EXPECT_TRUE(Form1->Geraete->Details->frm1_img1_ZustaendigErr->Visible);
  Form1->Geraete->Details->frm1_img6_SchereClick(nullptr);
  EXPECT_FALSE(Form1->Geraete->Details->frm1_img1_ZustaendigErr->Visible);

  // "Keine Formatierung" with nothing selected: the whole text, which stays selected.
  r->Text = "abc";
  r->SelectAll();
  r->SelAttributes->Style = TFontStyles() << fsBold << fsItalic;
  r->SelLength = 0;
  Form1->Geraete->Details->frm1_img6_FormatNoClick(nullptr);
  EXPECT_EQ(r->SelLength(), 3);
  EXPECT_TRUE(r->SelAttributes->Style().Empty());
}

TEST_F(DetailsTest, TypingInTheRemarkStartsTheEditModeWithItsLock) {
  Zeigen("Drucker-1");
  EXPECT_EQ(Form1->Geraete->Details->frm1_lblTab5_1->Caption(), "Bemerkungen (15 Zeichen):");
  EXPECT_TRUE(Form1->Geraete->Details->frm1_lbl_Tab5->Visible);
  EXPECT_FALSE(Form1->Geraete->Bearbeitungsmodus());
  Form1->Show();
  Form1->Enabled = true;
  Form1->frm1_tabAuswahl->ActivePageIndex = 2;
  Form1->frm1_tabG_Geraete->ActivePageIndex = 5;
  ASSERT_TRUE(Headless()->Type(Form1->Geraete->frm1_mem5_Bemerkung, "x"));
  EXPECT_TRUE(Form1->Geraete->Bearbeitungsmodus());
  EXPECT_NE(Gespeichert("Drucker-1", "SCHUTZ").find("wird zur Zeit bearbeitet"), String::npos);
  Form1->Geraete->frm1_mem5_Bemerkung->Text = "";
  EXPECT_FALSE(Form1->Geraete->Details->frm1_lbl_Tab5->Visible);
  EXPECT_EQ(Form1->Geraete->Details->frm1_lblTab5_1->Caption(), "Bemerkungen (0 Zeichen):");
}

TEST_F(DetailsTest, RemarkLinkKindsAndValues) {
  const struct {
    const char* zeile;
    bool gefunden;
    int art;
    const char* wert;
  } faelle[] = {
      {"siehe <Kunde - 16.12.2026, 09:05:07  (Mi)>", true, 0, "Kunde"},
      {"<ohne Strich>", true, 0, ""},
      {"<file=/srv/a b/Plan 1.pdf>", true, 1, "/srv/a b/Plan 1.pdf"},
      {"<image=bild.jpg>", true, 2, "bild.jpg"},
      {"<mail=a@b.de>", true, 3, "a@b.de"},
      {"<web= https://x.de >", true, 4, "https://x.de"},
      {"<geraet=PC-A>", true, 5, "PC-A"},
      {"<host=server1>", true, 0, ""},
      {"<web=https://x.de> <mail=a@b.de>", false, 0, ""},
      {"kein Link", false, 0, ""},
      {"> verkehrt <", false, 0, ""},
  };
  for (const auto& f : faelle) {
    String link, wert;
    ASSERT_EQ(details::LinkDerZeile(f.zeile, link), f.gefunden) << f.zeile;
    if (!f.gefunden) continue;
    EXPECT_EQ(details::LinkArt(link, wert), f.art) << f.zeile;
    EXPECT_EQ(wert, f.wert) << f.zeile;
  }
}

TEST_F(DetailsTest, FollowingRemarkLinksOpensDocumentsAndWebPagesButRunsNothing) {
  Zeigen("Drucker-1");
  const String skript = dir.string() + "/tool.sh";
  WriteFileData(skript, "#!/bin/sh\n");
  chmod(ToSystemPath(skript).c_str(), 0755);
  const String doku = dir.string() + "/Plan 1.txt";
  WriteFileData(doku, "x");
  TMemo* m = Form1->Geraete->frm1_mem5_Bemerkung;
  auto folgen = [&](const String& zeile) {
    m->Text = zeile;
    m->SelStart = 0;
    launcher->Calls.clear();
    Form1->Geraete->Details->frm1_mem5_BemerkungDblClick(nullptr);
  };
  folgen("<file=" + doku + ">");
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", doku}));
  EXPECT_EQ(m->Hint(), "<file=" + doku + ">");
  folgen("<file=" + skript + ">");  // a program: only its folder is shown
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv.back(), dir.string() + "/");
  folgen("<web=javascript:alert(1)>");
  EXPECT_TRUE(launcher->Calls.empty());
  folgen("<web=https://example.org/a>");
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv.back(), "https://example.org/a");
  // A mail address: the support mail with address, subject and body percent-encoded, so "&", "?",
  // "#", "%", a blank or an umlaut neither ends the address nor adds a header.
  Form1->zProgTitel = "Velorin 6";
  Form1->zVersionen = "|1.01.1703|";
  Form1->iVersion = 0;
  folgen("<mail=jörg m&a?cc=b#c%d@x.de>");
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(
      launcher->Calls[0].Argv.back(),
      "mailto:j%C3%B6rg%20m%26a%3Fcc%3Db%23c%25d@x.de?subject=%5BIhre%20Anfrage%5D&body=Velorin%206%20%281.01.1703%29"
      "%0A%0AIhre%20Nachricht%20an%20uns%3A");
  // A picture with a picture program that is no program on this machine: the message, then the
  // desktop's viewer.
  Form1->zExtGrafik = "C:\\Programme\\paint.exe";
  Headless()->Answer(IDOK, "Es wurde kein externes Grafikprogramm angegeben.");
  folgen("<image=" + doku + ">");
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv.front(), "xdg-open");
  // A device that is not in the list.
  Headless()->Answer(IDOK, "Gerät >Fehlt< konnte in der Liste im Reiter 'Geräte' nicht ermittelt werden!?");
  folgen("<geraet=Fehlt>");
  EXPECT_TRUE(Headless()->ScriptDone());
}

TEST_F(DetailsTest, LinksAreInsertedAtTheCaretLineAndRefusedWhenInvalid) {
  Zeigen("Drucker-1");
  TMemo* m = Form1->Geraete->frm1_mem5_Bemerkung;
  Form1->Show();
  m->Text = "eins\r\nzwei\r\ndrei";
  m->SelStart = m->LineIndex(2);  // caret in line 3
  Headless()->AnswerInput("Name@Firma.DE");
  Form1->Geraete->Details->frm1_MenuLinkBenutzer1->Tag = 20;
  Form1->Geraete->Details->frm1_MenuLinkBenutzer1Click(nullptr);
  EXPECT_EQ(String(m->Lines->Strings[2]), "<mail=name@firma.de>");
  EXPECT_EQ(String(m->Lines->Strings[3]), "drei");
  EXPECT_EQ(Form1->Geraete->Details->frm1_MenuLinkBenutzer1->Tag, 0);
  EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 5);

  const String vorher = m->Text;
  const struct {
    int tag;
    const char* eingabe;
    const char* meldung;
  } falsch[] = {{20, "ohne-punkt@firma", "Die Mailadresse ist nicht korrekt:"},
                {21, "www.ohne-schema.de", "Die Internetadresse ist nicht korrekt:"},
                {22, "<HOSTNAME>", "Die Hostbezeichnung ist nicht korrekt:"},
                {22, "", "Die Hostbezeichnung ist nicht korrekt:"}};
  for (const auto& f : falsch) {
    Headless()->AnswerInput(f.eingabe);
    Headless()->Answer(IDOK, f.meldung);
    Form1->Geraete->Details->frm1_MenuLinkBenutzer1->Tag = f.tag;
    Form1->Geraete->Details->frm1_MenuLinkBenutzer1Click(nullptr);
  }
  EXPECT_EQ(m->Text(), vorher);

  // The user stamp and a chosen file; a cancelled dialog inserts nothing.
  m->SelStart = 0;
  Form1->Geraete->Details->frm1_MenuLinkBenutzer1Click(nullptr);
  EXPECT_EQ(String(m->Lines->Strings[0]), "<Kunde - 16.12.2026, 09:05:07  (Mi)>");
  Headless()->CancelDialog();
  Form1->Geraete->Details->frm1_MenuLinkBenutzer1->Tag = 5;
  Form1->Geraete->Details->frm1_MenuLinkBenutzer1Click(nullptr);
  EXPECT_EQ(m->Lines->Count, 5);
  EXPECT_TRUE(Headless()->ScriptDone());

  // The device choice: nothing picked inserts nothing; a picked device becomes a device link.
  Dialog("Form6", [](TCustomForm* d) { EXPECT_EQ(d->Tag, 102); });
  Form1->Geraete->Details->frm1_MenuLinkGeraetClick(nullptr);
  EXPECT_EQ(m->Lines->Count, 5);
  Antworten("Form6", [](TCustomForm*) { Form1->Geraete->Details->frm1_lbl5_GeraetZ->Caption = "Switch-1"; });
  m->SelStart = 0;
  Form1->Geraete->Details->frm1_MenuLinkGeraetClick(nullptr);
  EXPECT_EQ(String(m->Lines->Strings[0]), "<geraet=Switch-1>");

  Zeigen("__Systemeintrag__");
  Headless()->Answer(IDOK, "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.");
  Form1->Geraete->Details->frm1_MenuLinkBenutzer1Click(nullptr);
  EXPECT_TRUE(Headless()->ScriptDone());
}

}  // namespace
