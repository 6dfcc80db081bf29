// Document templates: the three template submenus and the filling of placeholders, also where a
// placeholder is split across formatting runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/reports/dokumentvorlagen.h"
#include "berichte_fixture.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/richtext.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class TemplateTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    std::filesystem::create_directories(dir / "Vorlagen");
    Form1->zVorlagenPfad = (dir / "Vorlagen").string() + "/";
  }
  String Vorlage(const char* name) const { return Form1->zVorlagenPfad + name; }
  // Writes an RTF template whose text is given as runs; a run starting with "*" is bold.
  void Schreiben(const char* name, const std::vector<String>& runs) {
    richtext::Paragraph p;
    for (const String& r : runs) {
      richtext::CharFormat f;
      String text = r;
      if (!text.empty() && text[0] == '*') f.Style = TFontStyles() << fsBold, text = text.substr(1);
      p.Runs.push_back({text, f});
    }
    std::ofstream(ToSystemPath(Vorlage(name)), std::ios::binary) << richtext::WriteRtf({p});
  }
  TRichEdit* Anzeige() { return dynamic_cast<TRichEdit*>(Form1->FindComponent("frm1_rtf3_Anzeige")); }
};

TEST_F(TemplateTest, PlaceholdersAreFilledAcrossFormattingRuns) {
  Schreiben("Vorlage_Test.rtf", {"Name: <G_", "*NAM", "> <G_NAM> Typ <G_TYP> <g_typ> F01 <G_F01>=<G_N01> Bem <G_BEM> ",
                                 "Frei <G_F30> am <DATE_> um <TIME_> <ABT_2>"});
  Form1->zTGeraete = "|Name|Typ" + String(24, '|') + "Erstes Freifeld|";
  Form1->zAbteilung = "|IT|Netze|Keller|";
  String satz = "|PC <G_NAM>| Drucker |";
  for (int i = 3; i <= 25; ++i) satz += (i == 20 ? String("Bemerkung") : String()) + "|";
  satz += "Wert 26|";
  Vorlagen(3, 1, Vorlage("Vorlage_Test.rtf"), satz, nullptr);
  TRichEdit* e = Anzeige();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Lines->Strings[0],
            "Name: PC <G_NAM> PC <G_NAM> Typ Drucker <g_typ> F01 Wert 26=Erstes Freifeld Bem Bemerkung Frei  am "
            "16.12.2026 um 09:05:07 Netze");
  // The split mark took the format of its first character; the bold run of the value stays plain.
  EXPECT_FALSE(e->Document().Paragraphs()[0].Runs[0].Format.Style.Contains(fsBold));
  EXPECT_TRUE(launcher->Calls.empty());  // no-show flag 1: nothing is opened

  Vorlagen(3, 0, Vorlage("Vorlage_Test.rtf"), satz, nullptr);
  EXPECT_TRUE(std::string(Geoeffnet()).ends_with("Export.rtf"));
  const auto gespeichert = richtext::ReadRtf(Lesen(Temp("Export.rtf")), richtext::CharFormat());
  EXPECT_EQ(gespeichert.at(0).PlainText().substr(0, 14), "Name: PC <G_NA");
}

TEST_F(TemplateTest, AWriterTemplateFilledKeepsItsTableFontsAndPage) {
  // A template saved by a word processor: heading, bold placeholder, a bordered table of six rows
  // of two placeholders, A4 with its margins.
  std::filesystem::copy_file(std::filesystem::path(VELORIN_FIXTURES) / "rtf" / "vorlage_tabelle.rtf",
                             ToSystemPath(Vorlage("Vorlage_Tabelle.rtf")));
  String satz = "|SW-24G|Switch|INV-0815|Halle 3|Netz|R 1.05||P-12|D-7|00:11:22:33:44:55||10.0.0.7||";
  satz += "|SN-4711|";
  Vorlagen(3, 0, Vorlage("Vorlage_Tabelle.rtf"), satz, nullptr);
  ASSERT_TRUE(std::string(Geoeffnet()).ends_with("Export.rtf"));
  const String rtf = Lesen(Temp("Export.rtf"));
  // Every placeholder is filled, the twelve in the table's cells too, each in its own cell.
  EXPECT_EQ(rtf.find("<G_"), String::npos) << rtf;
  EXPECT_EQ(rtf.find("<DATE_>"), String::npos);
  for (const char* zelle : {"Switch\\cell", "INV-0815\\cell\\row", "Halle 3\\cell", "Netz\\cell\\row", "R 1.05\\cell",
                            "P-12\\cell\\row", "D-7\\cell", "00:11:22:33:44:55\\cell\\row", "10.0.0.7\\cell",
                            "SN-4711\\cell\\row", "16.12.2026\\cell", "09:05:07\\cell\\row"})
    EXPECT_NE(rtf.find(zelle), String::npos) << zelle;
  // The table's rows with their borders, the font table and the page stay.
  size_t zeilen = 0;
  for (size_t at = rtf.find("\\trowd\\trql\\trleft0"); at != String::npos; at = rtf.find("\\trowd", at + 1)) ++zeilen;
  EXPECT_EQ(zeilen, 6u);
  EXPECT_NE(rtf.find("\\clbrdrt\\brdrs\\brdrw2\\brdrcf1"), String::npos);
  EXPECT_NE(rtf.find("{\\f5\\fswiss\\fprq2\\fcharset0 Liberation Sans;}"), String::npos);
  EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134"), String::npos);
  const auto gespeichert = richtext::ReadRtf(rtf, richtext::CharFormat());
  ASSERT_GT(gespeichert.size(), 8u);
  EXPECT_EQ(gespeichert[1].PlainText(), "Gerät: SW-24G");
  EXPECT_EQ(gespeichert[3].PlainText(), "Switch\tINV-0815");
  EXPECT_FALSE(gespeichert[3].Row.empty());
}

TEST_F(TemplateTest, MissingTemplateDeviceOrRight) {
  H()->Answer(IDOK, "Vorlagendatei nicht gefunden!?");
  Vorlagen(3, 0, Vorlage("Vorlage_Fehlt.rtf"), "|PC|", nullptr);
  Schreiben("Vorlage_A.rtf", {"<G_NAM>"});
  H()->Answer(IDOK, "Markieren Sie bitte erst im Reiter 'Gerät' und 'Liste' ein Gerät.");
  Vorlagen(3, 0, Vorlage("Vorlage_A.rtf"), "", nullptr);
  H()->Answer(IDOK, "Vorlage_Übersicht-KX_5.rtf kann nicht geöffnet werden");
  Vorlagen(2, 0, "", "", nullptr);  // the overview template is missing
  EXPECT_EQ(H()->LastBox().Caption, "Funktionen::Vorlagen()");
  Form1->zAktBenutzer = "|Gast||0|||";
  H()->Answer(IDOK, "Benutzerrechte");
  Vorlagen(3, 0, Vorlage("Vorlage_A.rtf"), "|PC|", nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_TRUE(launcher->Calls.empty());
}

TEST_F(TemplateTest, MenusListAtMostFiftyTemplates) {
  TMenuItem* menues[3];
  const char* namen[] = {"frm1_MenuVorlagen_SubAktGeraet", "frm1_MenuVorlagen_SubAlleGeraete",
                         "frm1_MenuVorlagen_SubDirekt"};
  for (int i = 0; i < 3; ++i) {
    menues[i] = dynamic_cast<TMenuItem*>(Form1->FindComponent(namen[i]));
    ASSERT_NE(menues[i], nullptr);
  }
  Vorlagen(1, 0, "", "", nullptr);
  EXPECT_EQ(menues[0]->Count, 0);
  for (int i = 1; i <= 51; ++i) Schreiben(Format("Vorlage_%2.2d.rtf", i).c_str(), {"<G_NAM>"});
  Schreiben("Andere.rtf", {"x"});
  H()->Answer(IDOK, "Die maximale Anzahl von 50 Vorlagen ist erreicht.");
  Vorlagen(1, 0, "", "", nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  for (int i = 0; i < 3; ++i) ASSERT_EQ(menues[i]->Count, 50);
  EXPECT_EQ(menues[0]->Items[0]->Caption(), "01  Vorlage_01");
  EXPECT_EQ(menues[1]->Items[49]->Tag, 100);
  EXPECT_EQ(menues[2]->Items[1]->Tag, 102);
  EXPECT_EQ(menues[2]->Items[1]->Name(), "frm1_MenuVorlagen_Sub2");

  // The items of the second submenu fill the template for every device of the list, asking after
  // each document; the right and the file are checked once.
  Liste("|Name|", {"|PC1|", "|PC2|", "|PC3|"});
  H()->Answer(IDOK, "Drücken Sie OK für den nächsten Export");
  H()->Answer(IDCANCEL, "Drücken Sie OK für den nächsten Export");
  menues[1]->Items[0]->Click();
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Anzeige()->Lines->Strings[0], "PC2");
}

}  // namespace
