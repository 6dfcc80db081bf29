// The list face of the search and list dialog and its result grid: each list mode's title,
// columns and rows, the personal lists against the bytes of their file, sorting by a title click,
// the drawing of found terms and of the rack locks, the export's column list, "Anzeige löschen"
// and the hand-over that selects a row of the main window.
#include "suchdialog_fixture.h"

#include <set>

#include "app/foundation/farben.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using suchtest::SucheTest;
using V = std::vector<String>;
using Felder = std::set<int>;

// The fields (from 1) whose columns the result grid shows.
Felder Gezeigt(TForm6* d) {
  Felder f;
  for (int c = 0; c < d->frm6_grdDaten->ColCount; ++c)
    if (d->frm6_grdDaten->ColWidths[c] > 0) f.insert(c + 1);
  return f;
}

Felder Ausser(int von, int bis, Felder ohne) {
  Felder f;
  for (int i = von; i <= bis; ++i)
    if (!ohne.count(i)) f.insert(i);
  return f;
}

const V kSichtbar = {"PC-1", "Drucker-2", "Drucker-3", "Switch-1", "O'Neil-PC", "PC-1"};

TEST_F(SucheTest, EachListModeShowsItsTitleColumnsAndRows) {
  TIniFile(Form1->zKundeIni).WriteString("Suchen6", "PersoTitel", "Meine");
  TIniFile(Form1->zKundeIni).WriteString("Suchen6", "PersoMaske", "11010" + String(60, '0'));
  // Field 5 has the width 0 in the main list: its column stays hidden in every list.
  const struct {
    int modus;
    const char* titel;
    Felder felder;
    V namen;
  } faelle[] = {
      {1, "Komplette Liste", Ausser(1, 65, {5}), kSichtbar},
      {2, "Gerätetypen", {1, 2, 3}, kSichtbar},
      {3, "Inventarnummern", {1, 2, 3}, kSichtbar},
      {4, "Standorte", {1, 2, 4, 6, 7}, kSichtbar},
      {5, "Dose/Patches", {1, 2, 4, 8, 9}, kSichtbar},
      {6, "Gerätestatus", {1, 2, 3, 14}, kSichtbar},
      {7, "Änderungsliste", {1, 2, 4, 14, 20, 22}, kSichtbar},
      {10, "Schutzzustand aller Geräte", {1, 2, 3, 4, 19, 20, 61}, kSichtbar},
      {11, "Schutzzustand aller Schränke", {1, 2, 3, 4, 41}, {"R1", "R2"}},
      {99, "Persönliche Liste - Meine", {1, 2, 4}, kSichtbar},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.modus);
    Oeffnen(1, f.modus, [&](TForm6* d) {
      EXPECT_EQ(d->Caption(), "Dialog Listen");
      EXPECT_EQ(d->frm6_lblTitel1->Caption(), f.titel);
      EXPECT_FALSE(d->frm6_panSuchen->Visible());
      EXPECT_EQ(Gezeigt(d), f.felder);
      EXPECT_EQ(Namen(d), f.namen);
      EXPECT_EQ(d->frm6_lblTitel5->Caption(), "Daten (" + IntToStr(f.namen.size()) + "):");
      EXPECT_EQ(d->frm6_imgPersoenlich->Visible(), f.modus != 11);
      EXPECT_EQ(d->frm6_panPersoenlich->Visible(), f.modus == 99);
      EXPECT_EQ(d->frm6_grdDaten->FixedColor(), f.modus == 11 ? farbe::kHellblau : farbe::kBlassgruen);
      EXPECT_EQ(d->frm6_btnAnzeigen->Caption(),
                f.modus == 11 ? "Schrank im Reiter 'Schränke' an&zeigen" : "Datensatz im Reiter 'Liste' &zeigen");
      EXPECT_NE(String(d->frm6_stbStatus->SimpleText).find("Liste: >" + String(f.titel) + "<"), String::npos);
      if (f.modus == 10) {
        EXPECT_EQ(d->frm6_grdDaten->ColWidths[60], 350);
        EXPECT_EQ(DateiPipe(1, 61, d->frm6_grdDaten->Cells[0][0], ""), "Status Schutz");
      }
      if (f.modus == 11) {
        EXPECT_EQ(d->frm6_grdDaten->ColWidths[40], 350);
        EXPECT_EQ(DateiPipe(1, 41, d->frm6_grdDaten->Cells[0][0], ""), "Status Schutz");
      }
    });
  }
  // Hidden rows are listed with the option "Ausgeblendete Geräte auflisten"; the search face
  // comes back after a list.
  Oeffnen(1, 1, [&](TForm6* d) {
    EXPECT_EQ(d->frm6_clbOptionen->Items->Strings[4], "Ausgeblendete Geräte auflisten");
    d->frm6_clbOptionen->ToggleClickCheck(4);
    EXPECT_EQ(Namen(d).size(), 7u);
  });
  Oeffnen(1, 0, [&](TForm6* d) {
    EXPECT_EQ(d->Caption(), "Dialog Suchen");
    EXPECT_TRUE(d->frm6_panSuchen->Visible());
    EXPECT_EQ(d->frm6_clbOptionen->Items->Strings[4], "<zur Zeit ohne Funktion>");
  });
  EXPECT_EQ(Ini("ListAusgeb"), "1");
}

TEST_F(SucheTest, PersonalListsAgainstTheirFileBytes) {
  const auto datei = dir / "Kunde" / "Konfiguration" / Cp1252ToUtf8("Persönliche_Listen.txt");
  const String m2 = "11" + String(63, '0');
  std::ofstream(datei, std::ios::binary) << "; Kommentar\r\n|Zweite|" << m2
                                         << "|\r\n|Alpha|1100|\r\n\r\n|Alpha|1100|\r\n";
  const String alle = String(65, '1');
  Oeffnen(1, 99, [&](TForm6* d) {
    TListBox* lb = d->frm6_lb1_Auswahl;
    TCheckListBox* felder = d->frm6_clb1_Felder;
    EXPECT_EQ(d->frm6_lblTitel1->Caption(), "Persönliche Liste - Komplette Liste");
    EXPECT_EQ(d->frm6_lbl1_5->Caption(), "Listenauswahl (3):");
    ASSERT_EQ(felder->Items->Count, 66);
    EXPECT_EQ(felder->Items->Strings[0], "     Felder:");
    EXPECT_EQ(felder->Items->Strings[3], "03  Feld 3");

    // "Alle Feldermarkierungen aufheben" keeps the name; unchecking it by hand brings it back.
    H()->Click(d->frm6_img1_FelderAufheben);
    EXPECT_TRUE(felder->Checked[1]);
    EXPECT_FALSE(felder->Checked[2]);
    felder->ToggleClickCheck(1);
    EXPECT_TRUE(felder->Checked[1]);
    EXPECT_EQ(H()->LastBox().Text, "Das Feld 'Name' muss immer aktiviert sein.");

    // A shorter mask leaves the rest unchecked; applied, only its columns show.
    lb->ItemIndex = 0;
    lb->OnClick(lb);
    EXPECT_TRUE(felder->Checked[2]);
    EXPECT_FALSE(felder->Checked[3]);
    felder->Checked[5] = true;  // hidden in the main list: shown with 75
    H()->Click(d->frm6_btn1_ListeAkt);
    EXPECT_EQ(Gezeigt(d), (Felder{1, 2, 5}));
    EXPECT_EQ(d->frm6_grdDaten->ColWidths[4], 75);
    EXPECT_EQ(d->frm6_lblTitel1->Caption(), "Persönliche Liste - Alpha");
    // The status bar names the list applied, no longer the one filled at the start.
    EXPECT_NE(String(d->frm6_stbStatus->SimpleText).find("Liste: >Persönliche Liste - Alpha<"), String::npos)
        << String(d->frm6_stbStatus->SimpleText);
    EXPECT_FALSE(d->frm6_panPersoenlich->Visible());
    EXPECT_EQ(Namen(d), kSichtbar);  // the rows stay

    // A new name, with an umlaut: the file is rewritten sorted, each line once, the comment gone.
    H()->Click(d->frm6_imgPersoenlich);
    lb->ItemIndex = -1;
    H()->Click(d->frm6_img1_FelderAlle);
    H()->AnswerInput("Büro", "Bitte geben Sie eine Listenbezeichnung an:");
    H()->Click(d->frm6_img1_Sichern);
    EXPECT_EQ(Datei(datei), "|Alpha|1100|\r\n|Büro|" + alle + "|\r\n|Zweite|" + m2 + "|\r\n");
    EXPECT_NE(Datei(datei).find("B\xFCro"), String::npos);
    EXPECT_EQ(d->frm6_lbl1_5->Caption(), "Listenauswahl (3):");

    // Saving under the selected name, answered Yes, leaves one line with the new mask.
    lb->ItemIndex = lb->Items->IndexOf("|Alpha|1100|");
    lb->OnClick(lb);
    felder->Checked[3] = true;
    H()->AnswerInput("Alpha");
    H()->Answer(IDYES, "Diese Menübezeichnung ist bereits vorhanden.");
    H()->Click(d->frm6_img1_Sichern);
    const String gesichert = "|Alpha|111" + String(62, '0') + "|\r\n|Büro|" + alle + "|\r\n|Zweite|" + m2 + "|\r\n";
    EXPECT_EQ(Datei(datei), gesichert);

    // Refused names, No to an overwrite and a cancelled input change nothing.
    for (const char* name : {"A|B", "Grad\xB0", "Til~de", "<neue Bezeichnung>", ""}) {
      H()->AnswerInput(name);
      const bool zeichen = String(name).find_first_of("|\xB0~") != String::npos;
      if (zeichen) H()->Answer(IDOK, "Die Listenbezeichnung darf die Zeichen");
      H()->Click(d->frm6_img1_Sichern);
    }
    H()->AnswerInput("Zweite");
    H()->Answer(IDNO, "Diese Menübezeichnung ist bereits vorhanden.");
    H()->Click(d->frm6_img1_Sichern);
    H()->CancelInput();
    H()->Click(d->frm6_img1_Sichern);
    EXPECT_EQ(Datei(datei), gesichert);
    EXPECT_EQ(d->frm6_lbl1_5->Caption(), "Listenauswahl (3):");

    // Deleting asks first; without a selection it only says so.
    lb->ItemIndex = -1;
    H()->Click(d->frm6_img1_Loeschen);
    EXPECT_EQ(H()->LastBox().Text, "Markieren Sie erst in der rechten Liste ein persönliches Menü.");
    H()->Click(d->frm6_img1_Laden);
    EXPECT_EQ(H()->LastBox().Text.substr(0, 46), "Markieren Sie erst in der Liste einen Eintrag.");
    lb->ItemIndex = 0;
    H()->Answer(IDNO, "Wollen Sie das aktuelle persönliche Menü löschen?\r\r=> Alpha");
    H()->Click(d->frm6_img1_Loeschen);
    EXPECT_EQ(Datei(datei), gesichert);
    lb->ItemIndex = 0;
    H()->Answer(IDYES, "Wollen Sie das aktuelle persönliche Menü löschen?\r\r=> Alpha");
    H()->Click(d->frm6_img1_Loeschen);
    EXPECT_EQ(Datei(datei), "|Büro|" + alle + "|\r\n|Zweite|" + m2 + "|\r\n");

    // "Laden" applies the selected list.
    lb->ItemIndex = lb->Items->IndexOf("|Zweite|" + m2 + "|");
    lb->OnClick(lb);
    H()->Click(d->frm6_img1_Laden);
    EXPECT_EQ(Gezeigt(d), (Felder{1, 2}));
  });
  EXPECT_EQ(Ini("PersoTitel"), "Zweite");
  EXPECT_EQ(Ini("PersoMaske"), m2);
  EXPECT_EQ(Ini("PersoIndex"), "1");
  // The next opening in mode 99 starts with the list last applied.
  Oeffnen(1, 99, [&](TForm6* d) {
    EXPECT_EQ(d->frm6_lblTitel1->Caption(), "Persönliche Liste - Zweite");
    EXPECT_EQ(Gezeigt(d), (Felder{1, 2}));
    EXPECT_EQ(d->frm6_lb1_Auswahl->ItemIndex, -1);
  });
}

TEST_F(SucheTest, TitleClicksSortAndEdgeClicksOnlyRepaint) {
  Oeffnen(1, 2, [&](TForm6* d) {
    TStringGrid* g = d->frm6_grdDaten;
    const int y = g->RowHeights[0] / 2;
    const int mitte0 = g->ColWidths[0] / 2, mitte1 = g->ColWidths[0] + g->ColWidths[1] / 2;
    H()->Click(g, mitte0, y);  // field 1 is the sort column already: descending
    EXPECT_TRUE(d->oSortAbsteigend);
    EXPECT_EQ(Namen(d), (V{"Switch-1", "PC-1", "PC-1", "O'Neil-PC", "Drucker-3", "Drucker-2"}));
    EXPECT_EQ(g->Row, 1);
    H()->Click(g, 2, y);  // at the edge: resizing, no sort
    H()->Click(g, g->ColWidths[0] - 2, y);
    EXPECT_TRUE(d->oSortAbsteigend);
    H()->Click(g, mitte1, y);
    EXPECT_EQ(d->iSortR6, 2);
    EXPECT_FALSE(d->oSortAbsteigend);
    EXPECT_EQ(DateiPipe(1, 2, g->Cells[0][1], ""), "Drucker (PR)");
    // A new list filling (its button shows in debug mode only) starts again by field 1, ascending.
    d->frm6_btnListeAktClick(d->frm6_btnListeAkt);
    EXPECT_EQ(d->iSortR6, 1);
    EXPECT_EQ(Namen(d), kSichtbar);
  });
}

TEST_F(SucheTest, FoundTermsAndRackLocksAreDrawn) {
  auto pixel = [&](TForm6* d, int c, int r) {
    TBitmap* img = H()->PaintControl(d->frm6_grdDaten);
    const TRect z = d->frm6_grdDaten->CellRect(c, r);
    return img->Canvas->Pixels[z.Right - 4][z.Top + 2];
  };
  Oeffnen(1, 0, [&](TForm6* d) {
    d->frm6_cbFilter->Text = "drucker";
    H()->Click(d->frm6_btnFilterGo);
    d->frm6_grdDaten->Row = 2;
    // Field 2 "Drucker (PR)" of row 1 holds the term; field 3 does not.
    EXPECT_EQ(pixel(d, 1, 1), clYellow);
    EXPECT_NE(pixel(d, 2, 1), clYellow);
    d->frm6_grdDaten->Hint = "1|drucker|";  // respecting case, "Drucker" is no hit
    EXPECT_NE(pixel(d, 1, 1), clYellow);
  });
  Oeffnen(1, 11, [&](TForm6* d) {
    TBitmap* img = H()->PaintControl(d->frm6_grdDaten);
    const TRect z = d->frm6_grdDaten->CellRect(40, 1);
    bool rot = false;
    for (int x = z.Left; x < z.Right && !rot; ++x)
      for (int y = z.Top; y < z.Bottom && !rot; ++y) {
        const int p = img->Canvas->Pixels[x][y];
        rot = (p & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60 && ((p >> 16) & 0xFF) < 60;
      }
    EXPECT_TRUE(rot) << "the missing lock of R1 in red";
  });
}

TEST_F(SucheTest, ExportColumnsClearingAndTheMainListHandOver) {
  Form1->zExportPrg = "/bin/true";  // an export program that exists (the launcher only records it)
  Oeffnen(1, 2, [&](TForm6* d) {
    Form1->oExHTML_Alle = true;
    H()->Click(d->frm6_imgExport);
    const String export1 = Datei(std::filesystem::path(Form1->zTempPfad) / "Export.txt");
    EXPECT_NE(export1.find("PC-1"), String::npos);
    EXPECT_EQ(export1.find("Büro EDV"), String::npos) << "only the shown fields";
    Form1->oExHTML_Alle = false;
    H()->Click(d->frm6_imgExport);
    const String export2 = Datei(std::filesystem::path(Form1->zTempPfad) / "Export.txt");
    EXPECT_NE(export2.find("Büro EDV"), String::npos) << "every field";
  });
  Oeffnen(1, 0, [&](TForm6* d) {
    d->frm6_cbFilter->Text = "pc-1";
    H()->Click(d->frm6_btnFilterGo);
    ASSERT_EQ(Namen(d).size(), 2u);
    H()->Click(d->frm6_imgSchere);
    EXPECT_EQ(d->frm6_lblTitel5->Caption(), "Daten (0):");
    EXPECT_FALSE(d->frm6_imgExport->Visible());
    // The icons come back with the next rows.
    H()->Click(d->frm6_btnFilterGo);
    EXPECT_TRUE(d->frm6_imgExport->Visible());
    // The second "PC-1" of the results selects the first of the main list.
    d->frm6_grdDaten->Row = 2;
    EXPECT_FALSE(Form1->Enabled());
    H()->Click(d->frm6_btnAnzeigen);
    EXPECT_NE(d->ModalResult, mrNone);
  });
  EXPECT_TRUE(Form1->Enabled());
  EXPECT_EQ(Form1->frm1_grd1_GListe->Row, 1);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 2);
  EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 0);
  // A device hidden by the filter is shown again; a double click hands over too.
  Oeffnen(1, 0, [&](TForm6* d) {
    d->frm6_chkAusgeblendet->Checked = true;
    d->frm6_cbFilter->Text = "Versteckt";
    H()->Click(d->frm6_btnFilterGo);
    d->frm6_grdDaten->Row = 1;
    H()->DblClick(d->frm6_grdDaten, 30, 25);
  });
  EXPECT_EQ(Form1->frm1_grd1_GListe->Row, 6);
  EXPECT_GT(Form1->frm1_grd1_GListe->RowHeights[6], 0);
  // The rack list: the rack is selected on the rack tab's list.
  Oeffnen(1, 11, [&](TForm6* d) {
    d->frm6_grdDaten->Row = 2;
    H()->Click(d->frm6_btnAnzeigen);
  });
  EXPECT_EQ(Form1->Schrankreiter->frm1_grdS5_SchrankListe->Row, 2);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 3);
  EXPECT_EQ(Form1->frm1_tabS_Schrank->ActivePageIndex, 5);
}

}  // namespace
