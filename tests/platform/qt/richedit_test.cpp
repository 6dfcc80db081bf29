// The rich edit on screen: the document's formatted runs in a QTextDocument, typing through the
// control.
#include <QTextBlock>
#include <QTextEdit>

#include "platform/vcl/forms/richedit.h"
#include "screen_fixture.h"

namespace {

using screentest::Q;
using screentest::ScreenTest;

TEST_F(ScreenTest, RichEditShowsRunsAndTakesTyping) {
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* rich = new TRichEdit(form);
  rich->Parent = form;
  rich->Align = alClient;
  rich->Text = "Größe\r\nzweite Zeile";
  rich->SelStart = 0;
  rich->SelLength = 5;
  rich->SelAttributes->Style = TFontStyles() << fsBold;
  rich->SelAttributes->Color = clRed;
  rich->Paragraph->Alignment = taCenter;
  form->Show();
  Settle();
  auto* te = W<QTextEdit>(rich);
  ASSERT_NE(te, nullptr);
  EXPECT_EQ(te->toPlainText(), Q(u"Größe\nzweite Zeile"));
  QTextBlock block = te->document()->firstBlock();
  EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QTextFragment bold = block.begin().fragment();
  EXPECT_EQ(bold.text(), Q(u"Größe"));
  EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(bold.charFormat().foreground().color(), QColor(255, 0, 0));
  EXPECT_NE(block.next().begin().fragment().charFormat().fontWeight(), QFont::Bold);

  // Typing at the caret (end of the first paragraph) goes into the document.
  QTextCursor cur = te->textCursor();
  cur.setPosition(5);
  te->setTextCursor(cur);
  QTest::keyClicks(te, "n");
  EXPECT_EQ(rich->Text(), "Größen\r\nzweite Zeile");
  Settle();
  EXPECT_EQ(te->toPlainText(), Q(u"Größen\nzweite Zeile"));
  EXPECT_EQ(te->textCursor().position(), 6);
  form->Free();
}

}  // namespace
