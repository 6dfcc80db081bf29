#pragma once
// Standard controls: labels, buttons, check boxes, radio buttons, edits, memos, group boxes.
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/controls.h"

// ---------------------------------------------------------------------------------------------
class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);
  bool AutoSize = true;
  TAlignment Alignment = taLeftJustify;
  TTextLayout Layout = tlTop;
  bool WordWrap = false;
  bool Transparent = false;
  bool ShowAccelChar = true;
  // Cleared when that control goes away.
  TWinControl* FocusControl = nullptr;
  // With AutoSize (and no WordWrap): the size of the caption in the label's font; a right-aligned
  // label keeps its right edge.
  void AdjustBounds();

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void SetText(String v) override;
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TWinControl {
 public:
  explicit TStaticText(TComponent* AOwner);
  bool AutoSize = true;
  TAlignment Alignment = taLeftJustify;
  TStaticBorderStyle BorderStyle = sbsNone;
  bool Transparent = true;
  bool ShowAccelChar = true;
  TWinControl* FocusControl = nullptr;
  // With AutoSize: the size of the caption in the control's font plus its border.
  void AdjustBounds();

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void SetText(String v) override;
};

// ---------------------------------------------------------------------------------------------
class TButtonControl : public TWinControl {
 public:
  explicit TButtonControl(TComponent* AOwner);
};

class TButton : public TButtonControl {
 private:
  bool GetDefault() const { return default_; }
  void SetDefault(bool v);

 public:
  explicit TButton(TComponent* AOwner);
  // Enter / Escape on the form go to the button holding the role when the key arrives.
  VCL_PROPERTY(TButton, bool, Default, GetDefault, SetDefault);
  bool Cancel = false;
  // Copied to the form's ModalResult on every click (before OnClick runs).
  int ModalResult = 0;
  bool WordWrap = false;
  void Click() override;

 private:
  bool default_ = false;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// Setting Checked or State from code fires OnClick when the state changes; a user's click
// toggles (unchecked -> grayed -> checked with AllowGrayed).
class TCheckBox : public TButtonControl {
 private:
  bool GetChecked() const { return state_ == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  TCheckBoxState GetState() const { return state_; }
  void SetState(TCheckBoxState s);

 public:
  explicit TCheckBox(TComponent* AOwner);
  VCL_PROPERTY(TCheckBox, bool, Checked, GetChecked, SetChecked);
  VCL_PROPERTY(TCheckBox, TCheckBoxState, State, GetState, SetState);
  bool AllowGrayed = false;
  TAlignment Alignment = taRightJustify;
  bool WordWrap = false;
  void Toggle();
  void UserClick() override { Toggle(); }

 private:
  TCheckBoxState state_ = cbUnchecked;
};

// Checking a radio button (from code or by a click) unchecks the radio buttons beside it in the
// same parent and fires OnClick; unchecking fires nothing.
class TRadioButton : public TButtonControl {
 private:
  bool GetChecked() const { return checked_; }
  void SetChecked(bool v);

 public:
  explicit TRadioButton(TComponent* AOwner);
  VCL_PROPERTY(TRadioButton, bool, Checked, GetChecked, SetChecked);
  TAlignment Alignment = taRightJustify;
  bool WordWrap = false;
  void UserClick() override { Checked = true; }

 private:
  bool checked_ = false;
};

// ---------------------------------------------------------------------------------------------
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// Text editing shared by TEdit and TMemo: selection, typing, clipboard, OnChange.
class TCustomEdit : public TWinControl {
 protected:
  // Sets the text and reports the change (OnChange) when it differs.
  void SetText(String v) override;

 private:
  int GetSelStart() const { return sel_start_; }
  void SetSelStart(int v);
  int GetSelLength() const { return sel_length_; }
  void SetSelLength(int v);
  String GetSelText() const;
  void SetSelText(String v) { ReplaceSelection(v, false); }

 public:
  explicit TCustomEdit(TComponent* AOwner);
  // 0 = no limit; limits typing only (text set by code may be longer).
  int MaxLength = 0;
  bool ReadOnly = false;
  // Set by typing, cleared when code sets the text.
  bool Modified = false;
  bool AutoSelect = true;
  bool HideSelection = true;
  TBorderStyle BorderStyle = bsSingle;
  TNotifyEvent OnChange;

  VCL_PROPERTY(TCustomEdit, int, SelStart, GetSelStart, SetSelStart);
  VCL_PROPERTY(TCustomEdit, int, SelLength, GetSelLength, SetSelLength);
  VCL_PROPERTY(TCustomEdit, String, SelText, GetSelText, SetSelText);
  void SelectAll();
  void ClearSelection();
  void Clear() { Text = ""; }
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  // Length of the text (a memo's line break counts 2).
  int GetTextLen() const { return static_cast<int>(GetText().size()); }

  void DoEnter() override;
  void DefaultKeyDown(WORD Key, TShiftState Shift) override;
  void DefaultKeyPress(char Key) override;

 protected:
  // Stores the text without events (TMemo keeps it as lines).
  virtual void StoreText(const String& v);
  virtual String AdjustCase(const String& v) const { return v; }
  // The text changed: Changed() and OnChange.
  virtual void Change();
  // Replaces the selection by s as the user would (caret after it; Modified; OnChange).
  void ReplaceSelection(const String& s, bool byUser);

 private:
  void ClampSelection();
  int sel_start_ = 0;
  int sel_length_ = 0;
};

class TEdit : public TCustomEdit {
 private:
  TEditCharCase GetCharCase() const { return char_case_; }
  void SetCharCase(TEditCharCase c);

 public:
  explicit TEdit(TComponent* AOwner);
  // Display only: the text keeps the real characters.
  char PasswordChar = 0;
  // Applied to typed characters and to text set by code.
  VCL_PROPERTY(TEdit, TEditCharCase, CharCase, GetCharCase, SetCharCase);
  bool AutoSize = true;

 protected:
  String AdjustCase(const String& v) const override;

 private:
  TEditCharCase char_case_ = ecNormal;
};

class TMemo;
// The lines of a memo: a view of the memo's text (CR LF between lines; a last line break is kept
// as the edit control keeps it). Every change reaches the memo and fires its OnChange.
class TMemoStrings : public TStrings {
 protected:
  void SetStringsBulk(std::vector<String>&& Items) override;

 public:
  explicit TMemoStrings(TMemo* memo) : memo_(memo) {}
  String Get(int Index) const override;
  void Put(int Index, String S) override;
  TObject* GetObject(int) const override { return nullptr; }
  void PutObject(int, TObject*) override {}
  int GetCount() const override { return static_cast<int>(lines_.size()); }
  void Insert(int Index, const String& S) override;
  void Delete(int Index) override;
  void Clear() override;
  String GetTextStr() const override;
  void SetTextStr(String Value) override;

 protected:
 private:
  friend class TMemo;
  void Parse(const String& text);
  TMemo* memo_;
  std::vector<String> lines_;
  bool trailing_break_ = false;
};

class TMemo : public TCustomEdit {
  TPoint GetCaretPos() const { return TPoint(SelStart - LineIndex(-1), LineFromChar(-1)); }

 protected:
  String GetText() const override;

 public:
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;
  TStrings* const Lines;
  TScrollStyle ScrollBars = ssNone;
  bool WordWrap = true;
  bool WantReturns = true;
  bool WantTabs = false;
  TAlignment Alignment = taLeftJustify;

  // EM_LINEFROMCHAR: the line holding a character index (-1 = the caret's line).
  int LineFromChar(int CharIndex = -1) const;
  // EM_LINEINDEX: character index where a line starts (-1 = the caret's line), or -1.
  int LineIndex(int Line = -1) const;
  // Caret position: x = column, y = line.
  VCL_READONLY(TMemo, TPoint, CaretPos, GetCaretPos);
  // EM_SCROLLCARET: brings the caret into view; counted for tests and the screen backend.
  void ScrollCaret();
  unsigned ScrollCaretRequests() const { return scroll_caret_; }
  bool WantsKey(WORD Key) const override;

 protected:
  friend class TMemoStrings;
  void StoreText(const String& v) override;
  void LinesChanged();

 private:
  unsigned scroll_caret_ = 0;
};

// ---------------------------------------------------------------------------------------------
class TGroupBox : public TCustomControl {
 public:
  explicit TGroupBox(TComponent* AOwner);

 protected:
  void AdjustClientRect(int& x0, int& y0, int& x1, int& y1) const override;
};
