/*
 * Wraps a rich text document in an edit control. Lines passes its calls on to the document, while
 * typing, cutting and pasting go through UserReplace, which applies ReadOnly and MaxLength and
 * sets Modified. The document reports changes back through Change, and CheckSelection tells the
 * program when the selection differs from the one last reported. Positions count a paragraph break
 * as one character.
 */
#include "platform/vcl/forms/richedit.h"

#include <algorithm>

#include "platform/vcl/forms/clipbrd.h"

// ---------------------------------------------------------------------------------------------
String TRichEditStrings::Get(int Index) const { return edit_->doc_.Lines->Strings[Index]; }

// Like the other line edits here, this goes straight to the document, so ReadOnly and MaxLength
// don't apply and Modified isn't set.
void TRichEditStrings::Put(int Index, String S) { edit_->doc_.Lines->Strings[Index] = S; }

int TRichEditStrings::GetCount() const { return edit_->doc_.Lines->Count; }

void TRichEditStrings::Insert(int Index, const String& S) { edit_->doc_.Lines->Insert(Index, S); }

void TRichEditStrings::Delete(int Index) { edit_->doc_.Lines->Delete(Index); }

void TRichEditStrings::Clear() { edit_->doc_.Lines->Clear(); }

int TRichEditStrings::Add(const String& S) { return edit_->doc_.Lines->Add(S); }

String TRichEditStrings::GetTextStr() const { return edit_->doc_.Text; }

void TRichEditStrings::SetTextStr(String Value) { edit_->SetText(std::move(Value)); }

// Every string gets a line end, the last one too: "a" and "b" become "a\r\nb\r\n". The text is
// then set in one step instead of line by line.
void TRichEditStrings::SetStringsBulk(std::vector<String>&& Items) {
  String text;
  for (const String& s : Items) text += s + "\r\n";
  edit_->SetText(std::move(text));
}

void TRichEditStrings::LoadFromFile(const String& FileName) {
  edit_->doc_.LoadFromFile(FileName);
  // Reset after loading, so a handler that sets Modified meanwhile has no lasting effect. If
  // loading throws, the flag keeps its value.
  edit_->Modified = false;
}

void TRichEditStrings::SaveToFile(const String& FileName) const { edit_->doc_.SaveToFile(FileName); }

void TRichEditStrings::LoadFromString(const String& Data) {
  edit_->doc_.LoadFromString(Data);
  edit_->Modified = false;
}

String TRichEditStrings::SaveToString() const { return edit_->doc_.SaveToString(); }

// ---------------------------------------------------------------------------------------------
TRichEdit::TRichEdit(TComponent* AOwner)
    : TWinControl(AOwner),
      Lines(new TRichEditStrings(this)),
      SelAttributes(doc_.SelAttributes),
      DefAttributes(doc_.DefAttributes),
      Paragraph(doc_.Paragraph) {
  TabStop = true;
  Color = clWindow;
  SetBounds(0, 0, 185, 89);
  // The control's font is the default format of the text, as in the VCL.
  doc_.DefAttributes->Assign(*Font);
  // Connected last, so setting up the default format above doesn't run Change on a control still
  // under construction.
  doc_.OnChange = [this] { Change(); };
}

TRichEdit::~TRichEdit() {
  // Disconnected first, because the document is destroyed after this body and must not call back
  // into the control.
  doc_.OnChange = nullptr;
  delete Lines;
}

void TRichEdit::SetText(String v) {
  doc_.Text = v;
  Modified = false;
}

// An edit can also move the selection, so it is checked here, after OnChange has run.
void TRichEdit::Change() {
  Changed();
  if (OnChange) OnChange(this);
  CheckSelection();
}

void TRichEdit::SelectionChange() {
  if (OnSelectionChange) OnSelectionChange(this);
}

// Can be called after any step that might move the selection, as an unchanged one is not reported
// again. The new values are stored before the handler runs; if the handler changes the selection
// itself, the nested call compares with the current state.
void TRichEdit::CheckSelection() {
  const int s = doc_.SelStart, l = doc_.SelLength;
  if (s == last_sel_start_ && l == last_sel_length_) return;
  last_sel_start_ = s;
  last_sel_length_ = l;
  Changed();
  SelectionChange();
}

void TRichEdit::SetSelStart(int v) {
  doc_.SelStart = v;
  CheckSelection();
}

void TRichEdit::SetSelLength(int v) {
  doc_.SelLength = v;
  CheckSelection();
}

// The program's way to replace text: it ignores ReadOnly and MaxLength and leaves Modified alone.
// UserReplace applies those before coming here.
void TRichEdit::SetSelText(String v) {
  doc_.SelText = v;
  CheckSelection();
}

void TRichEdit::SetWordWrap(bool v) {
  if (v == word_wrap_) return;
  word_wrap_ = v;
  Changed();
}

void TRichEdit::SetScrollBars(TScrollStyle v) {
  if (v == scroll_bars_) return;
  scroll_bars_ = v;
  Changed();
}

void TRichEdit::SetHideSelection(bool v) {
  if (v == hide_selection_) return;
  hide_selection_ = v;
  Changed();
}

void TRichEdit::Clear() {
  doc_.Clear();
  Modified = false;
  CheckSelection();
}

void TRichEdit::SelectAll() {
  doc_.SelectAll();
  CheckSelection();
}

int TRichEdit::FindText(const String& SearchStr, int StartPos, int Length, TSearchTypes Options) const {
  return doc_.FindText(SearchStr, StartPos, Length, Options);
}

void TRichEdit::CopyToClipboard() {
  // Without a selection the clipboard keeps what it holds.
  if (doc_.SelLength > 0) Clipboard()->AsText = doc_.SelText();
}

void TRichEdit::CutToClipboard() {
  // In a read-only control nothing is copied either.
  if (ReadOnly || doc_.SelLength == 0) return;
  CopyToClipboard();
  UserReplace("");
}

void TRichEdit::PasteFromClipboard() {
  if (Clipboard()->HasFormat(CF_TEXT)) UserReplace(Clipboard()->AsText);
}

// Common path of all user edits. An empty text deletes the selection.
void TRichEdit::UserReplace(const String& s) {
  if (ReadOnly) return;
  String text = s;
  if (MaxLength > 0) {
    // Paragraph breaks count one character, as in the document.
    int len = 0;
    size_t keep = 0;
    // The selected text will go, so its length counts as free: with MaxLength 10, 8 characters and
    // 3 selected, 5 fit. Of "ab\r\ncdefg" that keeps "ab\r\ncd", the break being one character.
    // Text already over the limit gives 0.
    const int room = std::max(0, MaxLength - (doc_.GetTextLen() - doc_.SelLength));
    while (keep < text.size() && len < room) {
      if (text[keep] == '\r' && keep + 1 < text.size() && text[keep + 1] == '\n') ++keep;
      ++keep;
      ++len;
    }
    text.resize(keep);
    // When nothing of the new text fits, the selection stays instead of being deleted.
    if (text.empty() && !s.empty()) return;
  }
  if (text.empty() && doc_.SelLength == 0) return;
  // Set before the replacement so that OnChange already sees it.
  Modified = true;
  SetSelText(text);
}

int TRichEdit::LineFromChar(int CharIndex) const {
  if (CharIndex < 0) CharIndex = doc_.SelStart;
  const auto& paras = doc_.Paragraphs();
  int at = 0;
  for (size_t i = 0; i < paras.size(); ++i) {
    at += paras[i].Length();
    if (CharIndex <= at) return static_cast<int>(i);
    ++at;
  }
  return static_cast<int>(paras.size()) - 1;
}

int TRichEdit::LineIndex(int Line) const {
  if (Line < 0) Line = LineFromChar(-1);
  const auto& paras = doc_.Paragraphs();
  if (Line >= static_cast<int>(paras.size())) return -1;
  int at = 0;
  for (int i = 0; i < Line; ++i) at += paras[static_cast<size_t>(i)].Length() + 1;
  return at;
}

void TRichEdit::ScrollCaret() {
  // A count rather than a flag, so repeated requests differ even if the caret hasn't moved.
  ++scroll_caret_;
  Changed();
}

bool TRichEdit::WantsKey(WORD Key) const { return (Key == VK_RETURN && WantReturns) || (Key == VK_TAB && WantTabs); }

void TRichEdit::DefaultKeyDown(WORD Key, TShiftState Shift) {
  const bool ctrl = Shift.Contains(ssCtrl);
  const int start = doc_.SelStart, len = doc_.SelLength, total = doc_.GetTextLen();
  switch (Key) {
    case VK_DELETE:
      if (ReadOnly) return;
      if (len == 0) {
        if (start >= total) return;
        // Selects the next character so that UserReplace can delete it; a paragraph break goes as
        // a whole.
        doc_.SelLength = 1;
      }
      UserReplace("");
      return;
    // With a selection the arrows go to its ends: start 5 and length 3 give 5 for left and 8 for
    // right.
    case VK_LEFT: SetSelStart(len > 0 ? start : start - 1); return;
    case VK_RIGHT: SetSelStart(len > 0 ? start + len : start + 1); return;
    case VK_HOME: SetSelStart(ctrl ? 0 : LineIndex(LineFromChar(start))); return;
    case VK_END:
      if (ctrl) {
        SetSelStart(total);
      } else {
        const int line = LineFromChar(start);
        // Ends before the paragraph break, not behind it.
        SetSelStart(LineIndex(line) + doc_.Paragraphs()[static_cast<size_t>(line)].Length());
      }
      return;
    default: break;
  }
  if (!ctrl) return;
  switch (Key) {
    case 'A': SelectAll(); break;
    case 'C': CopyToClipboard(); break;
    case 'X': CutToClipboard(); break;
    case 'V': PasteFromClipboard(); break;
    default: break;
  }
}

void TRichEdit::DefaultKeyPress(char Key) {
  if (ReadOnly) return;
  if (Key == 8) {
    if (doc_.SelLength == 0) {
      const int start = doc_.SelStart;
      if (start == 0) return;
      // Backspace selects the character before the caret and then deletes like the Delete key.
      doc_.SelStart = start - 1;
      doc_.SelLength = 1;
    }
    UserReplace("");
    return;
  }
  if (Key == '\r') {
    if (WantReturns) UserReplace("\r\n");
    return;
  }
  if (Key == '\t') {
    if (WantTabs) UserReplace("\t");
    return;
  }
  // Drops the remaining control characters, such as those Ctrl with a letter produces. The cast
  // keeps characters above 127 from counting as negative.
  if (static_cast<unsigned char>(Key) < 32) return;
  UserReplace(String(1, Key));
}
