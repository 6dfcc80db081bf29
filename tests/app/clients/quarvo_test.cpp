// The help-desk link: status words and options, symbols, the range search, the count, the order
// information, the legend, the drawn grid and the start of the help-desk program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/network/clients/klienten.h"
#include "app/network/clients/quarvo.h"
#include "app/network/clients/quarvodaten.h"
#include "app/network/netzoeffner.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"

using namespace velorin6;
namespace fs = std::filesystem;

namespace {

TEST(QuarvoDaten, StatusWordsDecideListingAndSymbol) {
  quarvo::Optionen o;
  struct Fall {
    const char* status;
    bool gelistet;
    int symbol;
  } faelle[] = {
      {"Erledigt", false, 0}, {"Storniert", false, 0},      {"In Arbeit", true, 86},      {"Offen", true, 12},
      {"", true, -1},         {"unbekannt", true, -1},      {"Offen / Wartet", true, 84}, {"Teilerledigt", true, 9},
      {"offen", true, -1},    {"Weitergeleitet", true, 11}, {"Geparkt", true, 108}};
  for (const Fall& f : faelle) {
    int symbol = 0;
    EXPECT_EQ(quarvo::Gelistet(f.status, o, symbol), f.gelistet) << f.status;
    if (f.gelistet) {
      EXPECT_EQ(symbol, f.symbol) << f.status;
    }
  }
  o.Status[7] = false;
  int s = 0;
  EXPECT_FALSE(quarvo::Gelistet("Geparkt", o, s));

  const std::vector<String> b = quarvo::Bereiche(quarvo::kTitel);
  ASSERT_EQ(b.size(), 18u);
  EXPECT_EQ(b[0], "00  [alle Bereiche]");
  EXPECT_EQ(b[9], "09  Betrifft");
  EXPECT_EQ(b[17], "17  Barcode");
  EXPECT_EQ(quarvo::Bereichsnummer(b[9]), 9);
  EXPECT_EQ(quarvo::Bereichsnummer("xx"), 0);
  EXPECT_EQ(quarvo::Ausnahmen(0), "");
  EXPECT_EQ(quarvo::Ausnahmen(9), "|1|2|3|4|5|6|7|8|10|11|12|13|14|15|16|17|18|19|");
  EXPECT_EQ(quarvo::Auftragsinfo("|Nr|Status|", "|A1|Offen|", 2),
            "Nr                            \t: A1\rStatus                        \t: Offen\r");
}

// The order file's lines (CR, LF and CR LF end a line, an unended last line counts) and the listed
// records with field 20 set to the symbol: short records padded, an unclosed tail replaced, a
// status with blanks around it, a record the status options leave out.
TEST(QuarvoDaten, OrderFileLinesAndListedRecords) {
  EXPECT_EQ(klienten::Zeilen("a\r\nb\nc\rd\n\re\r\n\r\nf"),
            (std::vector<String>{"a", "b", "c", "d", "", "e", "", "f"}));
  EXPECT_EQ(klienten::Zeilen(""), std::vector<String>{});
  EXPECT_EQ(klienten::Zeilen("\r\n"), std::vector<String>{""});
  const String voll = "|A1|x|d| Offen |1|||||||||||||||Rest|";
  const std::vector<String> zeilen = {"|A2|x|d|Erledigt|",
                                      "|A3|x|d|Wartet|",
                                      "",
                                      voll,
                                      "|A4|x|d|Geparkt|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|offen",
                                      "|A5|x|d|In Arbeit|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|",
                                      "|A6|x|d"};
  EXPECT_EQ(quarvo::Auftraege(zeilen, quarvo::Optionen()),
            (std::vector<String>{"|A3|x|d|Wartet|" + String(15, '|') + "84|", "|A1|x|d| Offen |1|||||||||||||||12|",
                                 "|A4|x|d|Geparkt|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|108|",
                                 "|A5|x|d|In Arbeit|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|86|22|",
                                 "|A6|x|d|" + String(16, '|') + "-1|"}));
}

class QuarvoTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    NetzOeffnerEintragen();
    TestordnerAnlegen("quarvo_test");
    ordner = dir.string() + "/";
    Form1->zKundeIni = ordner + "kunde.ini";
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";  // a user with every right, as logged in
    Form1->zQZizoVezu = ordner + "hd/quarvo";
    ForceDirectories(ordner + "hd/kunde/aufträge");
    WriteFileData(Form1->zQZizoVezu, "#!/bin/sh\ntouch \"$(dirname \"$0\")/gestartet\"\n");
    FileSetAttr(Form1->zQZizoVezu, 0);
    fs::permissions(dir / "hd" / "quarvo", fs::perms::owner_all, fs::perm_options::add);
    Form1->Geraete->frm1_lblGeraet->Caption = "PC-Büro";
    Form31 = new TForm31(nullptr);
  }
  void TearDown() override {
    if (Form31->Visible) Form31->Close();
    delete Form31;
    Form31 = nullptr;
    FoundationTest::TearDown();
  }
  void Auftraege(const String& text) { WriteFileData(ordner + "hd/kunde/aufträge/aufträge.dat", text); }
  // The order list opened with `tag`; `pruefen` runs while it is shown.
  void Oeffnen(int tag, const std::function<void()>& pruefen) {
    H()->SetModalDriver("TForm31", [&](TCustomForm*) {
      H()->AdvanceClock(250);
      pruefen();
      H()->CloseBox(Form31);
    });
    Form31->Tag = tag;
    Form31->ShowModal();
  }
  String ordner;
};

const char* const kDatei =
    "|A1|Drucker|01.03.2013|Offen|1|Maier||Halle|PC-Büro|||||||||\r\n"
    "|A2|Netz|02.03.2013|Erledigt|1|Maier||Halle|PC-Büro|||||||||\r\n"
    "|A3|Monitor|03.03.2013|In Arbeit|2|Huber||Keller|PC-Lager||||||||99|\r\n"
    "|A4|PC-Büro neu|04.03.2013||3|Huber||Keller|Server|||||||||\r\n";

TEST_F(QuarvoTest, DeviceOrdersAreListedSearchedInTheirColumnAndCounted) {
  Auftraege(kDatei);
  // The search for the device starts below the first row, which it reaches from the top again.
  H()->Answer(IDYES, "Ende der Daten/Liste ist erreicht.");
  Oeffnen(1, [&] {
    TStringGrid* g = Form31->frm31_grdListe;
    ASSERT_EQ(g->RowCount, 4);
    EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][1], ""), "A1");
    EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][3], ""), "A4");
    EXPECT_EQ(DateiPipe(1, 20, g->Cells[0][1], ""), "12");
    EXPECT_EQ(DateiPipe(1, 20, g->Cells[0][2], ""), "86");
    EXPECT_EQ(DateiPipe(1, 20, g->Cells[0][3], ""), "-1");
    EXPECT_EQ(Form31->frm31_lblAnz->Caption(), "Anzahl: 3");
    EXPECT_EQ(Form31->frm31_edSuche->Text(), "PC-Büro");
    EXPECT_EQ(Form31->frm31_cbBereich->Text(), "09  Betrifft");
    EXPECT_EQ(Form31->frm31_btnBereich->Tag, 9);
    EXPECT_EQ(g->Row, 1);
    // Yellow only in the range's column: "Betrifft" of row 1, not the order text of row 3.
    for (int c = 2; c < 8; ++c) g->ColWidths[c] = 30;  // column 9 in view
    TBitmap* bild = H()->PaintControl(g);
    auto mitte = [&](int c, int r) {
      const TRect z = g->CellRect(c, r);
      return bild->Canvas->Pixels[z.Right - 4][(z.Top + z.Bottom) / 2];
    };
    EXPECT_EQ(mitte(8, 1), clYellow);
    EXPECT_NE(mitte(1, 3), clYellow);
    EXPECT_EQ(mitte(8, 2), TColor(0x00EEEEEE));  // every second row light grey
    EXPECT_EQ(mitte(8, 3), clWhite);
    EXPECT_EQ(bild->Canvas->Pixels[g->CellRect(2, 1).Left][g->CellRect(2, 1).Top + 5], clRed);  // selected

    H()->Answer(IDOK, "Betrifft                      \t: PC-Büro");
    H()->Click(Form31->frm31_imgInfo);
  });
  EXPECT_TRUE(Form1->Enabled);
}

TEST_F(QuarvoTest, NothingListedCountsZeroAndStatusOptionsFollowTheLegend) {
  Auftraege("|A2|Netz|02.03.2013|Erledigt|1|||||||||||||\r\n");
  Oeffnen(2, [&] {
    EXPECT_EQ(Form31->frm31_grdListe->RowCount, 2);
    EXPECT_EQ(String(Form31->frm31_grdListe->Cells[0][1]), "");
    EXPECT_EQ(Form31->frm31_lblAnz->Caption(), "Anzahl: 0");
    EXPECT_EQ(Form31->frm31_cbBereich->Text(), "00  [alle Bereiche]");
    H()->Answer(IDOK, "Bitte markieren Sie erst");
    H()->Click(Form31->frm31_imgInfo);

    // "Status anzeigen: Geparkt" off: its legend image hides, its label greys out.
    H()->Click(Form31->frm31_imgOptionen);
    TCheckListBox* l = Form31->frm31_chkOpts;
    ASSERT_TRUE(l->Visible);
    EXPECT_TRUE(l->Checked[8]);
    l->Checked[8] = false;
    l->OnClickCheck(l);
    EXPECT_FALSE(Form31->frm31_imgLegende[7]->Visible);
    EXPECT_FALSE(Form31->frm31_lblLegende[7]->Enabled);
    EXPECT_TRUE(Form31->frm31_lblLegende[6]->Enabled);
    // The window never becomes smaller than 750 by 650.
    Form31->SetBounds(0, 0, 300, 200);
    EXPECT_EQ(Form31->Width, 750);
    EXPECT_EQ(Form31->Height, 650);
  });
  TIniFile ini(Form1->zKundeIni);
  EXPECT_FALSE(ini.ReadBool("Quarvo_HD", "Status8", true));
  EXPECT_TRUE(ini.ReadBool("Quarvo_HD", "Status2", false));
}

TEST_F(QuarvoTest, TheHelpDeskProgramStartsOrItsAbsenceIsExplained) {
  EXPECT_EQ(QuarvoZizoVezu(1, ""), "");
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, std::vector<String>{Form1->zQZizoVezu});

  // Started for real by the system's launcher.
  SetLauncher(nullptr);
  QuarvoZizoVezu(1, "");
  const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!FileExists(ordner + "hd/gestartet") && std::chrono::steady_clock::now() < bis) std::this_thread::yield();
  EXPECT_TRUE(FileExists(ordner + "hd/gestartet"));

  Form1->zQZizoVezu = ordner + "fehlt";
  H()->Answer(IDOK, "kann nicht gefunden werden");
  EXPECT_EQ(QuarvoZizoVezu(2, ""), "");
  Form1->zQZizoVezu = ordner + "hd/quarvo";
  Form1->Geraete->frm1_lblGeraet->Caption = "";
  H()->Answer(IDOK, "Markieren Sie bitte erst im Reiter 'Geräte'/'Liste' ein Gerät");
  EXPECT_EQ(QuarvoZizoVezu(2, ""), "");
  H()->Answer(IDOK, "Die Auftragsdaten von Quarvo_ZizoVezu können nicht gefunden werden");
  EXPECT_EQ(QuarvoZizoVezu(2, "PC"), "");
}

}  // namespace
