// TRichEdit: formatted appending as the logs do it, RTF and plain-text files and strings,
// searching, events on code and user changes, caret helpers.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "headless_fixture.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/richedit.h"

namespace {

class RichEditTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    // Owned by the form, so re is a plain pointer that becomes invalid with form.reset().
    re = new TRichEdit(form.get());
    re->Parent = form.get();
    re->OnChange = [this](TObject* s) {
      EXPECT_EQ(s, re);
      ++changes;
    };
    re->OnSelectionChange = [this](TObject*) { ++selection_changes; };
  }
  void TearDown() override {
    // Frees the edit as well, while the counters its handlers write to still exist and before the
    // base fixture is taken down.
    form.reset();
    HeadlessTest::TearDown();
  }
  // Appends one line in a colour, as the programs' logs do.
  void AppendLine(const String& text, TColor color, TFontStyles style = TFontStyles()) {
    // The order matters: the caret goes to the end, the attributes are set on the empty selection,
    // and the text inserted next takes them on. Only the insertion changes the text, so each line
    // fires OnChange once.
    re->SelStart = re->GetTextLen();
    re->SelAttributes->Color = color;
    re->SelAttributes->Style = style;
    re->SelText = text + "\r\n";
  }
  std::unique_ptr<TForm> form;
  TRichEdit* re = nullptr;
  int changes = 0;
  int selection_changes = 0;
};

class TempDir {
 public:
  TempDir() {
    // The process id keeps parallel test runs apart, the counter keeps several folders within one
    // run apart.
    path_ = std::filesystem::temp_directory_path() /
            ("richedit_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  // The folder as a CP1252 program path.
  String Path() const { return Utf8ToCp1252(path_.string()) + "/"; }
  // For the test's own file access. The controls get Path() instead, which is in the program's
  // code page.
  std::filesystem::path Real() const { return path_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

std::string ReadAll(const std::filesystem::path& p) {
  // Binary, so that line breaks and code page bytes are compared exactly as they were written.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(RichEditTest, AppendedLinesKeepTheirColoursAndStyles) {
  AppendLine("Verbindung hergestellt", clGreen);
  AppendLine("Fehler: Gerät nicht erreichbar", clRed, TFontStyles() << fsBold);
  AppendLine("Ende", clBlack);
  EXPECT_EQ(changes, 3);
  // The text ends with a line break, yet the empty line behind it is not counted. The caret can
  // stand there all the same: LineFromChar() gives 3 at the end.
  ASSERT_EQ(re->Lines->Count, 3);
  EXPECT_EQ(re->Lines->Strings[1], "Fehler: Gerät nicht erreichbar");
  EXPECT_EQ(re->Text, "Verbindung hergestellt\r\nFehler: Gerät nicht erreichbar\r\nEnde\r\n");
  const auto& paras = re->Document().Paragraphs();
  ASSERT_GE(paras.size(), 3u);
  EXPECT_EQ(paras[0].Runs.at(0).Format.Color, clGreen);
  EXPECT_EQ(paras[1].Runs.at(0).Format.Color, clRed);
  EXPECT_TRUE(paras[1].Runs.at(0).Format.Style.Contains(fsBold));
  EXPECT_EQ(paras[2].Runs.at(0).Format.Color, clBlack);
  // Reading the formatting back through the selection.
  re->SelStart = re->Lines->Strings[0]().size() + 1;
  re->SelLength = 6;
  EXPECT_EQ(re->SelText, "Fehler");
  EXPECT_EQ(re->SelAttributes->Color, clRed);
  // The caret behind the text, moved into view as the logs do after each line.
  re->SelStart = re->GetTextLen();
  re->ScrollCaret();
  EXPECT_EQ(re->ScrollCaretRequests(), 1u);
  EXPECT_EQ(re->LineFromChar(), 3);
}

TEST_F(RichEditTest, CodeChangesOfTheTextFireOnChange) {
  // Each step works on the text the step before it left, so the steps cannot be reordered or run
  // alone.
  struct Step {
    const char* what;
    std::function<void()> run;
    String text;
  };
  // clang-format off
  const Step steps[] = {
      {"Text", [&] { re->Text = "a\r\nb"; }, "a\r\nb"},
      {"Lines->Add", [&] { re->Lines->Add("c"); }, "a\r\nb\r\nc"},
      {"Lines->Strings", [&] { re->Lines->Strings[0] = "A"; }, "A\r\nb\r\nc"},
      {"Lines->Delete", [&] { re->Lines->Delete(1); }, "A\r\nc"},
      {"Lines->Insert", [&] { re->Lines->Insert(0, "0"); }, "0\r\nA\r\nc"},
      {"SelText", [&] { re->SelStart = 0; re->SelLength = 1; re->SelText = "Null"; }, "Null\r\nA\r\nc"},
      {"Lines->Text", [&] { re->Lines->Text = "x\r\ny\r\n"; }, "x\r\ny\r\n"},
      {"Clear", [&] { re->Clear(); }, ""},
  };
  // clang-format on
  for (const Step& s : steps) {
    const int before = changes;
    s.run();
    EXPECT_EQ(changes, before + 1) << s.what;
    EXPECT_EQ(re->Text(), s.text) << s.what;
  }
  // Colouring the whole text changes no character, so OnChange must stay silent.
  const int before = changes;
  re->SelectAll();
  re->SelAttributes->Color = clRed;  // formatting only
  EXPECT_EQ(changes, before);
}

TEST_F(RichEditTest, SelectionChangesAreReported) {
  re->Text = "Hallo Welt";
  // Setting the text may already have reported a selection change, so counting starts afresh here.
  selection_changes = 0;
  re->SelStart = 6;
  re->SelLength = 4;
  // Setting the same length again changes nothing and is not reported, which leaves 2 reports from
  // three assignments.
  re->SelLength = 4;
  EXPECT_EQ(selection_changes, 2);
  EXPECT_EQ(re->SelText, "Welt");
  re->SelText = "Leute";  // the caret moves behind the new text
  // The five letters of "Leute" start at 6, so the caret lands at 11. Replacing the selection
  // counts as one more report.
  EXPECT_EQ(re->SelStart, 11);
  EXPECT_EQ(selection_changes, 3);
}

TEST_F(RichEditTest, RtfFileRoundTripKeepsFormatting) {
  TempDir dir;
  AppendLine("Schrank 1", clBlue, TFontStyles() << fsBold);
  AppendLine("Größe: 42 HE", clMaroon);
  re->SelectAll();
  const String name = dir.Path() + "Prüfbericht.rtf";
  re->Lines->SaveToFile(name);
  // The edit was given a CP1252 name. On disk the file has to be found under its Unicode name.
  const std::string raw = ReadAll(dir.Real() / u8"Prüfbericht.rtf");
  EXPECT_EQ(raw.rfind("{\\rtf", 0), 0u);
  // RTF writes the letters beyond ASCII as hex escapes of their CP1252 bytes: f6 for ö, df for ß.
  EXPECT_NE(raw.find("Gr\\'f6\\'dfe"), std::string::npos);

  auto* other = new TRichEdit(form.get());
  other->Parent = form.get();
  int otherChanges = 0;
  other->OnChange = [&](TObject*) { ++otherChanges; };
  other->Lines->LoadFromFile(name);
  EXPECT_EQ(otherChanges, 1);
  EXPECT_EQ(other->Text, re->Text);
  // Equal text alone would not reveal lost colours or styles, so the paragraphs with their runs
  // are compared too.
  EXPECT_EQ(other->Document().Paragraphs(), re->Document().Paragraphs());
  EXPECT_THROW(other->Lines->LoadFromFile(dir.Path() + "fehlt.rtf"), EFOpenError);
}

TEST_F(RichEditTest, PlainTextModeReadsAndWritesTextAsItIs) {
  TempDir dir;
  // Must be set before saving and loading: the second line begins like RTF and has to stay
  // ordinary text.
  re->PlainText = true;
  re->Text = "Pfad C:\\{\\Daten}\\\r\n{\\rtf1 kein RTF}";
  const String name = dir.Path() + "notiz.txt";
  re->Lines->SaveToFile(name);
  EXPECT_EQ(ReadAll(dir.Real() / "notiz.txt"), "Pfad C:\\{\\Daten}\\\r\n{\\rtf1 kein RTF}");
  re->Clear();
  re->Lines->LoadFromFile(name);
  EXPECT_EQ(re->Lines->Count, 2);
  EXPECT_EQ(re->Lines->Strings[1], "{\\rtf1 kein RTF}");

  // The same text saved as RTF survives as text, braces and backslashes included.
  re->PlainText = false;
  const String rtf = static_cast<TRichEditStrings*>(re->Lines)->SaveToString();
  EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
  auto* other = new TRichEdit(form.get());
  // This edit is not in plain-text mode, so the string is read as RTF and its escaped braces and
  // backslashes become text again.
  static_cast<TRichEditStrings*>(other->Lines)->LoadFromString(rtf);
  EXPECT_EQ(other->Text, re->Text);
}

TEST_F(RichEditTest, FindTextSearchesTheVisibleText) {
  re->Text = "Port 12\r\nport 13 Patchfeld";
  // Colouring "12" at 5 and 6 splits the first line into runs. The case "rt 1" covers positions 2
  // to 5 and so matches across that border.
  re->SelStart = 5;
  re->SelLength = 2;
  re->SelAttributes->Color = clRed;  // runs of another format do not matter
  struct Case {
    const char* find;
    int start;
    // -1 searches to the end of the text. With a length of 10 from 0 the search stops before
    // "Patch" at 16 and finds nothing.
    int length;
    TSearchTypes options;
    // Positions count a line break as one: "Port 12" takes 0 to 6, its break 7, so "port" is at 8
    // and "Patchfeld" at 16. As a whole word "Patch" is not found, because "feld" follows
    // directly.
    int expect;
  };
  const TSearchTypes exact = TSearchTypes() << stMatchCase;
  // clang-format off
  const Case cases[] = {
      {"port", 0, -1, TSearchTypes(), 0},   {"port", 0, -1, exact, 8},   {"rt 1", 0, -1, exact, 2},
      {"Patch", 10, -1, exact, 16},        {"Patch", 0, 10, exact, -1}, {"feld", 0, -1, exact, 21},
      {"Patch", 0, -1, TSearchTypes() << stWholeWord << stMatchCase, -1},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(re->FindText(c.find, c.start, c.length, c.options), c.expect) << c.find << " " << c.start;
}

TEST_F(RichEditTest, TypingByTheUserEditsTheSelection) {
  form->Show();
  re->Text = "ab";
  changes = 0;
  re->SelStart = 2;
  ASSERT_TRUE(H()->Type(re, "cd"));
  EXPECT_EQ(re->Text, "abcd");
  EXPECT_TRUE(re->Modified);
  // Each typed character is a change of its own, so "cd" fires OnChange twice.
  EXPECT_EQ(changes, 2);
  H()->PressKey(re, VK_BACK);
  H()->PressKey(re, VK_RETURN);
  EXPECT_EQ(re->Text, "abc\r\n");
  // The limit counts the line break as one: "abc" and the break make 4, so of "xyz" only the x
  // still fits.
  re->MaxLength = 5;
  H()->Type(re, "xyz");
  EXPECT_EQ(re->GetTextLen(), 5);
  re->ReadOnly = true;
  H()->Type(re, "q");
  EXPECT_EQ(re->Text, "abc\r\nx");
}

TEST_F(RichEditTest, ClipboardAndLineHelpers) {
  // The lines start at 0, 6 and 19: five letters and a break, then twelve characters and a break.
  // The whole text is 25 long.
  re->Text = "erste\r\nzweite Zeile\r\ndritte";
  EXPECT_EQ(re->LineIndex(1), 6);
  EXPECT_EQ(re->LineIndex(2), 19);
  EXPECT_EQ(re->LineIndex(3), -1);
  // Position 5 is the break itself and still belongs to the line it ends.
  EXPECT_EQ(re->LineFromChar(5), 0);
  EXPECT_EQ(re->LineFromChar(6), 1);
  re->SelStart = 13;
  // 11 positions from 13: "Zeile" is 5, the break 1, "dritt" 5. The clipboard gets the break as
  // two characters, CR and LF.
  re->SelLength = 11;
  EXPECT_EQ(re->LineFromChar(), 1);
  EXPECT_EQ(re->LineIndex(), 6);
  re->CopyToClipboard();
  EXPECT_EQ(Clipboard()->AsText, "Zeile\r\ndritt");
  re->ReadOnly = true;
  // In a read-only edit cutting removes nothing, so the length stays 25 even though text is
  // selected.
  re->CutToClipboard();
  EXPECT_EQ(re->GetTextLen(), 25);
}

}  // namespace
