// The scanner's journal: monthly files of three kinds in the journal folder, beside last month's,
// the line in the journal pane in the kind's colour, and the folder and file opened.
#include "app/scanner/journal.h"

#include "platform/vcl/core/files.h"
#include "platform/vcl/graphics/colors.h"
#include "scanner_window.h"

namespace {

using scannertest::ScannerFensterTest;

using JournalTest = ScannerFensterTest;

TEST_F(JournalTest, EachKindAppendsToItsMonthlyFileAndThePaneInItsColour) {
  struct Fall {
    int art;
    const char* datei;
    TColor farbe;
  };
  const Fall faelle[] = {
      {1, "2026-12  Bericht_1_Allgemein.txt", clBlack},
      {2, "2026-12  Bericht_2_Eintragsdaten.txt", TColor(0x008000)},
      {3, "2026-12  Bericht_3_Konfiguration.txt", TColor(0x808080)},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.art);
    f->zInformationen->frm1_rtf5_Logbuch->Clear();
    ASSERT_EQ(scanner::BerichtFunktion(3, fall.art, "Programm gestartet (PC: pc-scan)"), 1);
    ASSERT_EQ(scanner::BerichtFunktion(3, fall.art, "Zweite\r\nZeile"), 1);
    EXPECT_EQ(LoadFileData(f->zBerichtePfad + fall.datei),
              "16.12.2026, 09:05:07  User: Kunde   Programm gestartet (PC: pc-scan)\r\n"
              "16.12.2026, 09:05:07  User: Kunde   Zweite\r\nZeile\r\n");
    const auto& absaetze = f->zInformationen->frm1_rtf5_Logbuch->Document().Paragraphs();
    ASSERT_GE(absaetze.size(), 1u);
    EXPECT_EQ(absaetze[0].PlainText(), " 16.12.2026, 09:05:07  User: Kunde   Programm gestartet (PC: pc-scan)");
    const richtext::CharFormat& format = absaetze[0].Runs.at(0).Format;
    EXPECT_EQ(format.Color, fall.farbe);
    EXPECT_EQ(format.Name, "Courier New");
    EXPECT_EQ(format.HalfPoints, 16);
  }
}

TEST_F(JournalTest, ANewMonthStartsANewFileAndTheOldOneStays) {
  ASSERT_EQ(scanner::BerichtFunktion(3, 1, "Dezember"), 1);
  now = EncodeDate(2027, 1, 1) + EncodeTime(0, 0, 1, 0);
  ASSERT_EQ(scanner::BerichtFunktion(3, 1, "Januar"), 1);
  EXPECT_EQ(LoadFileData(f->zBerichtePfad + "2026-12  Bericht_1_Allgemein.txt"),
            "16.12.2026, 09:05:07  User: Kunde   Dezember\r\n");
  EXPECT_EQ(LoadFileData(f->zBerichtePfad + "2027-01  Bericht_1_Allgemein.txt"),
            "01.01.2027, 00:00:01  User: Kunde   Januar\r\n");
  EXPECT_EQ(scanner::BerichtMonatsdatei(1), f->zBerichtePfad + "2027-01  Bericht_1_Allgemein.txt");
}

TEST_F(JournalTest, LinesOfOtherWorkstationsStayAndAnEmptyUserLeavesOnlyTheBlanks) {
  const String datei = f->zBerichtePfad + "2026-12  Bericht_1_Allgemein.txt";
  ASSERT_EQ(scanner::BerichtFunktion(3, 1, "erste"), 1);
  AppendFileData(datei, "16.12.2026, 09:05:07  User: Anderer   von pc-b\r\n");
  f->zAktBenutzer = "";
  ASSERT_EQ(scanner::BerichtFunktion(3, 1, "dritte"), 1);
  EXPECT_EQ(LoadFileData(datei),
            "16.12.2026, 09:05:07  User: Kunde   erste\r\n"
            "16.12.2026, 09:05:07  User: Anderer   von pc-b\r\n"
            "16.12.2026, 09:05:07  User:    dritte\r\n");
}

TEST_F(JournalTest, FolderAndFileOpenAndTheFaultsEndInTheBox) {
  EXPECT_EQ(scanner::BerichtFunktion(1, 4, ""), 1);  // the folder opens whatever the kind
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls.back().Argv.back(), f->zBerichtePfad);
  EXPECT_EQ(scanner::BerichtFunktion(2, 3, ""), 1);  // no entry this month yet: nothing to open
  EXPECT_EQ(launcher->Calls.size(), 1u);
  ASSERT_EQ(scanner::BerichtFunktion(3, 3, "Option 12 geändert"), 1);
  EXPECT_EQ(scanner::BerichtFunktion(2, 3, ""), 1);
  EXPECT_EQ(launcher->Calls.back().Argv.back(), f->zBerichtePfad + "2026-12  Bericht_3_Konfiguration.txt");
  EXPECT_EQ(scanner::BerichtFunktion(7, 1, "nichts"), 1);
  EXPECT_EQ(launcher->Calls.size(), 2u);
  f->zInformationen->frm1_rtf5_Logbuch->Clear();

  // A kind without a file, and a journal folder that is missing: the box, 0, nothing in the pane.
  H()->Answer(IDOK, "FunktionenAllgemein::BerichtFunktion()");
  EXPECT_EQ(scanner::BerichtFunktion(3, 4, "Art vier"), 0);
  f->zBerichtePfad = Pfad("fehlt/");
  H()->Answer(IDOK, "FunktionenAllgemein::BerichtFunktion()");
  EXPECT_EQ(scanner::BerichtFunktion(3, 1, "kein Ordner"), 0);
  EXPECT_EQ(f->zInformationen->frm1_rtf5_Logbuch->Lines->Count, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "fehlt"));
}

}  // namespace
