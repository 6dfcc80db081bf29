#include "platform/vcl/forms/stdctrls.h"

#include <algorithm>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/menus.h"

// ---------------------------------------------------------------------------------------------
// Labels

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  set_caption_from_name_ = true;
  ParentColor = true;
  SetBounds(0, 0, 65, 13);
}

void TLabel::SetText(String v) {
  TGraphicControl::SetText(std::move(v));
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!AutoSize || WordWrap) return;
  String shown = GetText();
  if (ShowAccelChar && shown.find('&') != String::npos) shown = StripHotkey(shown);
  if (shown.empty()) shown = " ";
  Canvas->Font->Assign(Font);
  // One measurement for both sides: a label may hold a long record.
  const TSize size = Canvas->TextExtent(shown);
  const int w = size.cx, h = size.cy;
  int l = Alignment == taRightJustify ? Left() + Width() - w : Left();
  SetBounds(l, Top, w, h);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && FocusControl && AComponent == static_cast<TComponent*>(FocusControl))
    FocusControl = nullptr;
  TGraphicControl::Notification(AComponent, Operation);
}

TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner) {
  set_caption_from_name_ = true;
  ParentColor = true;
  SetBounds(0, 0, 65, 17);
}

void TStaticText::SetText(String v) {
  TWinControl::SetText(std::move(v));
  AdjustBounds();
}

void TStaticText::AdjustBounds() {
  if (!AutoSize) return;
  static TCanvas measure;
  String shown = ShowAccelChar ? StripHotkey(Caption) : Caption();
  if (shown.empty()) shown = " ";
  measure.Font->Assign(Font);
  int border = BorderStyle == sbsNone ? 0 : 2;
  SetBounds(Left, Top, measure.TextWidth(shown) + 2 * border, measure.TextHeight(shown) + 2 * border);
}

void TStaticText::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && FocusControl && AComponent == static_cast<TComponent*>(FocusControl))
    FocusControl = nullptr;
  TWinControl::Notification(AComponent, Operation);
}

// ---------------------------------------------------------------------------------------------
// Buttons

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
  set_caption_from_name_ = true;
  TabStop = true;
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  Color = clBtnFace;
  SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool v) {
  if (v == default_) return;
  default_ = v;
  Changed();
}

void TButton::Click() {
  if (TCustomForm* f = GetParentForm(this)) f->ModalResult = ModalResult;
  TButtonControl::Click();
}

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
  ParentColor = true;
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetState(TCheckBoxState s) {
  if (s == state_) return;
  state_ = s;
  Changed();
  Click();
}

void TCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked: State = AllowGrayed ? cbGrayed : cbChecked; break;
    case cbChecked: State = cbUnchecked; break;
    case cbGrayed: State = cbChecked; break;
  }
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
  ParentColor = true;
  SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  TabStop = v;
  Changed();
  if (!v) return;
  if (TWinControl* p = Parent) {
    for (int i = 0; i < p->ControlCount; ++i)
      if (auto* r = dynamic_cast<TRadioButton*>(p->Controls[i]); r && r != this) r->Checked = false;
  }
  Click();
}

// ---------------------------------------------------------------------------------------------
// Edits

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  TabStop = true;
  Color = clWindow;
}

void TCustomEdit::StoreText(const String& v) { TControl::SetText(v); }

void TCustomEdit::SetText(String v) {
  v = AdjustCase(v);
  if (v == GetText()) return;
  StoreText(v);
  sel_start_ = 0;
  sel_length_ = 0;
  Modified = false;
  Change();
}

void TCustomEdit::Change() {
  Changed();
  if (OnChange) OnChange(this);
}

void TCustomEdit::ClampSelection() {
  int n = GetTextLen();
  sel_start_ = std::clamp(sel_start_, 0, n);
  sel_length_ = std::clamp(sel_length_, 0, n - sel_start_);
}

// A selection set by the program shows on screen (a click handler that selects the text).
void TCustomEdit::SetSelStart(int v) {
  const int start = sel_start_, length = sel_length_;
  sel_start_ = v;
  sel_length_ = 0;
  ClampSelection();
  if (sel_start_ != start || sel_length_ != length) Changed();
}

void TCustomEdit::SetSelLength(int v) {
  const int length = sel_length_;
  sel_length_ = v;
  ClampSelection();
  if (sel_length_ != length) Changed();
}

String TCustomEdit::GetSelText() const { return GetText().substr(sel_start_, sel_length_); }

void TCustomEdit::SelectAll() {
  const int start = sel_start_, length = sel_length_;
  sel_start_ = 0;
  sel_length_ = GetTextLen();
  if (sel_start_ != start || sel_length_ != length) Changed();
}

void TCustomEdit::ClearSelection() { ReplaceSelection("", false); }

void TCustomEdit::ReplaceSelection(const String& s, bool byUser) {
  ClampSelection();
  String t = GetText();
  String ins = AdjustCase(s);
  String n = t.substr(0, sel_start_) + ins + t.substr(sel_start_ + sel_length_);
  int caret = sel_start_ + static_cast<int>(ins.size());
  if (n != t) StoreText(n);
  sel_start_ = caret;
  sel_length_ = 0;
  if (byUser) Modified = true;
  if (n != t) Change();
}

void TCustomEdit::CopyToClipboard() {
  if (sel_length_ > 0) Clipboard()->AsText = GetSelText();
}

void TCustomEdit::CutToClipboard() {
  if (sel_length_ == 0 || ReadOnly) return;
  CopyToClipboard();
  ReplaceSelection("", true);
}

void TCustomEdit::PasteFromClipboard() {
  if (ReadOnly) return;
  ReplaceSelection(Clipboard()->AsText, true);
}

void TCustomEdit::DoEnter() {
  if (AutoSelect && !vcl::input::FocusByMouse() && !dynamic_cast<TMemo*>(this)) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::DefaultKeyDown(WORD Key, TShiftState Shift) {
  int n = GetTextLen();
  switch (Key) {
    case VK_DELETE:
      if (ReadOnly) return;
      if (sel_length_ == 0 && sel_start_ < n) sel_length_ = 1;
      ReplaceSelection("", true);
      break;
    case VK_LEFT: SelStart = std::max(0, sel_start_ - (sel_length_ ? 0 : 1)); break;
    case VK_RIGHT: SelStart = std::min(n, sel_start_ + (sel_length_ ? sel_length_ : 1)); break;
    case VK_HOME: SelStart = 0; break;
    case VK_END: SelStart = n; break;
    default:
      if (Shift.Contains(ssCtrl)) {
        if (Key == 'C' || Key == VK_INSERT)
          CopyToClipboard();
        else if (Key == 'X')
          CutToClipboard();
        else if (Key == 'V')
          PasteFromClipboard();
        else if (Key == 'A')
          SelectAll();
      }
      break;
  }
}

void TCustomEdit::DefaultKeyPress(char Key) {
  if (ReadOnly) return;
  unsigned char k = static_cast<unsigned char>(Key);
  if (k == 8) {
    if (sel_length_ == 0 && sel_start_ > 0) {
      --sel_start_;
      sel_length_ = 1;
      // A line break is removed as a whole.
      String t = GetText();
      if (sel_start_ > 0 && t[sel_start_] == '\n' && t[sel_start_ - 1] == '\r') {
        --sel_start_;
        sel_length_ = 2;
      }
    }
    ReplaceSelection("", true);
    return;
  }
  String ins;
  if (k == '\r') {
    if (!dynamic_cast<TMemo*>(this)) return;
    ins = "\r\n";
  } else if (k == '\t') {
    if (!WantsKey(VK_TAB)) return;
    ins = "\t";
  } else if (k < 32) {
    return;
  } else {
    ins = String(1, Key);
  }
  if (MaxLength > 0 && GetTextLen() - sel_length_ + static_cast<int>(ins.size()) > MaxLength) return;
  ReplaceSelection(ins, true);
}

TEdit::TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
  set_caption_from_name_ = true;
  SetBounds(0, 0, 121, 21);
}

String TEdit::AdjustCase(const String& v) const {
  if (char_case_ == ecUpperCase) return AnsiUpperCase(v);
  if (char_case_ == ecLowerCase) return AnsiLowerCase(v);
  return v;
}

void TEdit::SetCharCase(TEditCharCase c) {
  if (c == char_case_) return;
  char_case_ = c;
  String t = AdjustCase(GetText());
  if (t != GetText()) {
    StoreText(t);
    Change();
  }
}

// ---------------------------------------------------------------------------------------------
// Memo

void TMemoStrings::Parse(const String& text) {
  lines_.clear();
  trailing_break_ = false;
  size_t i = 0, n = text.size();
  String cur;
  bool any = false;
  while (i < n) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines_.push_back(cur);
      cur.clear();
      i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
      any = false;
      if (i == n) trailing_break_ = true;
      continue;
    }
    cur += c;
    any = true;
    ++i;
  }
  if (any) lines_.push_back(cur);
}

String TMemoStrings::GetTextStr() const {
  String r;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i) r += "\r\n";
    r += lines_[i];
  }
  if (trailing_break_ && !lines_.empty()) r += "\r\n";
  return r;
}

void TMemoStrings::SetTextStr(String Value) { memo_->Text = Value; }

String TMemoStrings::Get(int Index) const {
  if (Index < 0 || Index >= GetCount()) ListIndexError(Index);
  return lines_[Index];
}

void TMemoStrings::Put(int Index, String S) {
  if (Index < 0 || Index >= GetCount()) ListIndexError(Index);
  if (lines_[Index] == S) return;
  lines_[Index] = std::move(S);
  memo_->LinesChanged();
}

void TMemoStrings::Insert(int Index, const String& S) {
  if (Index < 0 || Index > GetCount()) ListIndexError(Index);
  // Appending to an empty memo leaves a line break after the new line (as the edit control does).
  if (lines_.empty()) trailing_break_ = true;
  lines_.insert(lines_.begin() + Index, S);
  memo_->LinesChanged();
}

void TMemoStrings::Delete(int Index) {
  if (Index < 0 || Index >= GetCount()) ListIndexError(Index);
  if (Index == GetCount() - 1 && GetCount() > 1) trailing_break_ = true;
  lines_.erase(lines_.begin() + Index);
  if (lines_.empty()) trailing_break_ = false;
  memo_->LinesChanged();
}

void TMemoStrings::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  trailing_break_ = false;
  memo_->LinesChanged();
}

void TMemoStrings::SetStringsBulk(std::vector<String>&& Items) {
  lines_ = std::move(Items);
  trailing_break_ = !lines_.empty();
  memo_->LinesChanged();
}

TMemo::TMemo(TComponent* AOwner) : TCustomEdit(AOwner), Lines(new TMemoStrings(this)) { SetBounds(0, 0, 185, 89); }

TMemo::~TMemo() { delete Lines; }

String TMemo::GetText() const { return static_cast<TMemoStrings*>(Lines)->GetTextStr(); }

void TMemo::StoreText(const String& v) { static_cast<TMemoStrings*>(Lines)->Parse(v); }

void TMemo::LinesChanged() {
  SelStart = std::min<int>(SelStart, GetTextLen());
  Modified = false;
  Change();
}

bool TMemo::WantsKey(WORD Key) const {
  if (Key == VK_RETURN) return WantReturns;
  if (Key == VK_TAB) return WantTabs;
  return false;
}

int TMemo::LineFromChar(int CharIndex) const {
  if (CharIndex < 0) CharIndex = SelStart;
  String t = GetText();
  CharIndex = std::min<int>(CharIndex, static_cast<int>(t.size()));
  int line = 0;
  for (int i = 0; i < CharIndex; ++i)
    if (t[i] == '\n') ++line;
  return line;
}

int TMemo::LineIndex(int Line) const {
  if (Line < 0) Line = LineFromChar(-1);
  String t = GetText();
  int line = 0;
  for (int i = 0; i <= static_cast<int>(t.size()); ++i) {
    if (line == Line) return i;
    if (i < static_cast<int>(t.size()) && t[i] == '\n') ++line;
  }
  return -1;
}

void TMemo::ScrollCaret() {
  ++scroll_caret_;
  Changed();
}

// ---------------------------------------------------------------------------------------------

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  set_caption_from_name_ = true;
  ParentColor = true;
  SetBounds(0, 0, 185, 105);
}

void TGroupBox::AdjustClientRect(int& x0, int& y0, int& x1, int& y1) const {
  x0 += 2;
  y0 += 15;
  x1 -= 2;
  y1 -= 2;
}
