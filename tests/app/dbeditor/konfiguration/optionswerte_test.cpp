// The editor's options page with the values its filters hold: the characters refused in inputs
// and field names (options 80 and 81) end in "|" by default and start with a blank; selecting such
// an option and entering it unchanged keeps every character, in the setting and in the file, and
// writes no other option's line.
#include <filesystem>

#include "app/config/optionsdatei.h"
#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/einstellungen.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace {

using dbeditor::Form3;
using editortest::EditorTest;

class EditorOptionswerte : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    std::filesystem::copy_file(VELORIN_FIXTURES "/../../data/Optionen_DB_Editor.dat", Datei().c_str(),
                               std::filesystem::copy_options::overwrite_existing);
    Form3->zOptionenDatei = Datei();
    Headless()->FailOnUnexpectedBox = true;
  }
  String Datei() { return F()->zKonfigPfad + dbeditor::kOptionenDatei; }
  void Waehlen(const char* anfang) {
    TTreeView* baum = Form3->frm3_trvK_Optionen;
    baum->FullExpand();
    for (int i = 0; i < baum->Items->Count; ++i)
      if (String(baum->Items->Item[i]->Text()).rfind(anfang, 0) == 0) {
        baum->Selected = baum->Items->Item[i];
        return;
      }
    ADD_FAILURE() << "keine Option " << anfang;
  }
  String Gespeichert(int nummer) {
    TStringList l;
    l.LoadFromFile(Datei());
    for (int i = 0; i < l.Count; ++i)
      if (OptionNummer(l.Strings[i]) == nummer) return OptionWertLesen(l.Strings[i]);
    return "<fehlt>";
  }
};

TEST_F(EditorOptionswerte, FilterCharactersKeepEveryCharacterThroughSelectAndEnter) {
  const char* const werte[] = {dbeditor::kSonderAsciiStandard, "|", "a|b", "\"Zitat\" und 'so'", "äöüß", "", " x ",
                               // A value that reads like the next option's number field.
                               "|081|"};
  for (const char* w : werte) {
    F()->zSonderAscii = w;
    F()->zFieldAscii = dbeditor::kSonderAsciiStandard;
    Form3->frm3_btnK_Optionen_AktuellClick(nullptr);
    Waehlen("080");
    EXPECT_EQ(Form3->frm3_edK_Optionen_Eingabe->Text(), w);
    Form3->frm3_btnK_Optionen_OKClick(nullptr);
    EXPECT_EQ(F()->zSonderAscii, w);
    EXPECT_EQ(Gespeichert(80), w);
    // The neighbouring option, refreshed by the load, is stored with its "|" as well.
    EXPECT_EQ(Gespeichert(81), dbeditor::kSonderAsciiStandard);
    Waehlen("081");
    Form3->frm3_btnK_Optionen_OKClick(nullptr);
    EXPECT_EQ(F()->zFieldAscii, dbeditor::kSonderAsciiStandard);
    // Option 81 is found by its number, not by a "|081|" anywhere in an earlier line.
    EXPECT_EQ(Gespeichert(80), w);
  }
  // The shared page's value label asks the editor's own options.
  EXPECT_EQ(Form3->OptionAktuell(81), dbeditor::kSonderAsciiStandard);
  EXPECT_EQ(Form3->OptionAktuell(3), IntToStr(F()->iExportID));
}

}  // namespace

namespace {

// The option folder chooser asks in the editor's words; Velorin_6's dialog keeps the chooser's own.
TEST_F(EditorOptionswerte, TheFolderChooserAsksForAFolderInTheEditorsWords) {
  Headless()->AnswerFolder(dir.string());
  Form3->frm3_imgK_Optionen_OrdnerClick(nullptr);
  ASSERT_FALSE(Headless()->Dialogs.empty());
  EXPECT_EQ(Headless()->Dialogs.back().ClassName, "SelectDirectory");
  EXPECT_EQ(Headless()->Dialogs.back().Title, "Bitte Ordner auswählen:");
  EXPECT_EQ(Form3->frm3_edK_Optionen_Eingabe->Text(), dir.string() + "/");
}

}  // namespace
