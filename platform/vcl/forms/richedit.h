#pragma once
// TRichEdit: an edit control over the rich text document of platform/vcl/graphics/richtext.h.
//
// Positions count a paragraph break as one character (as the rich edit control does); Text and
// SelText report it as CR LF. Every change of the text - by code or by typing - runs OnChange;
// a move of the selection runs OnSelectionChange. Formatting changes (SelAttributes, Paragraph)
// are not text changes: they move the document's Revision(), which a screen backend watches.
#include <cstdint>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/graphics/richtext.h"

class TRichEdit;

// The lines of a rich edit: its paragraphs as a TStrings. Changes go to the document (and so run
// the control's OnChange). An index outside the lines reads as "" and changes nothing. Load and
// save read and write RTF, or plain text while the control's PlainText is on.
class TRichEditStrings : public TStrings {
 public:
  explicit TRichEditStrings(TRichEdit* edit) : edit_(edit) {}

  String Get(int Index) const override;
  void Put(int Index, String S) override;
  TObject* GetObject(int) const override { return nullptr; }
  void PutObject(int, TObject*) override {}
  int GetCount() const override;
  void Insert(int Index, const String& S) override;
  void Delete(int Index) override;
  void Clear() override;
  // Appends a paragraph in the caret's format (SelAttributes set at the end apply to it).
  int Add(const String& S) override;
  String GetTextStr() const override;
  void SetTextStr(String Value) override;

  // File names are CP1252 paths as the programs store them.
  void LoadFromFile(const String& FileName) override;
  void SaveToFile(const String& FileName) const override;
  // The document as RTF (or plain text) in a string, e.g. for a database field.
  void LoadFromString(const String& Data);
  String SaveToString() const;

 protected:
  void SetStringsBulk(std::vector<String>&& Items) override;

 private:
  TRichEdit* edit_;
};

class TRichEdit : public TWinControl {
  int GetSelStart() const { return doc_.SelStart; }
  void SetSelStart(int v);
  int GetSelLength() const { return doc_.SelLength; }
  void SetSelLength(int v);
  String GetSelText() const { return doc_.SelText; }
  void SetSelText(String v);
  bool GetPlainText() const { return doc_.PlainText; }
  void SetPlainText(bool v) { doc_.PlainText = v; }
  bool GetWordWrap() const { return word_wrap_; }
  void SetWordWrap(bool v);
  TScrollStyle GetScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle v);
  bool GetHideSelection() const { return hide_selection_; }
  void SetHideSelection(bool v);

  TRichDocument doc_;

 public:
  explicit TRichEdit(TComponent* AOwner);
  ~TRichEdit() override;

  TStrings* const Lines;
  TTextAttributes* const SelAttributes;
  TTextAttributes* const DefAttributes;
  TParaAttributes* const Paragraph;

  VCL_PROPERTY(TRichEdit, int, SelStart, GetSelStart, SetSelStart);
  VCL_PROPERTY(TRichEdit, int, SelLength, GetSelLength, SetSelLength);
  // Writing replaces the selection (in the format of its first character, or the caret's format)
  // and puts the caret behind the new text.
  VCL_PROPERTY(TRichEdit, String, SelText, GetSelText, SetSelText);
  // Load and save (Lines) read and write plain text instead of RTF.
  VCL_PROPERTY(TRichEdit, bool, PlainText, GetPlainText, SetPlainText);
  VCL_PROPERTY(TRichEdit, bool, WordWrap, GetWordWrap, SetWordWrap);
  VCL_PROPERTY(TRichEdit, TScrollStyle, ScrollBars, GetScrollBars, SetScrollBars);
  VCL_PROPERTY(TRichEdit, bool, HideSelection, GetHideSelection, SetHideSelection);
  // Typing cannot change the text.
  bool ReadOnly = false;
  // 0 = no limit; limits typing only (text set by code may be longer).
  int MaxLength = 0;
  // Set by typing and pasting, cleared when code sets the text.
  bool Modified = false;
  bool WantReturns = true;
  bool WantTabs = false;
  TBorderStyle BorderStyle = bsSingle;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelectionChange;

  // Length of the text (a paragraph break counts 1).
  int GetTextLen() const { return doc_.GetTextLen(); }
  void Clear();
  void SelectAll();
  void ClearSelection() { SetSelText(""); }
  // Position of SearchStr within [StartPos, StartPos + Length) of the text, or -1 (Length < 0:
  // to the end). Case-insensitive unless stMatchCase; stWholeWord needs non-letters around.
  int FindText(const String& SearchStr, int StartPos, int Length, TSearchTypes Options) const;

  // Text of the selection through the clipboard of the forms layer.
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();

  // EM_LINEFROMCHAR: the paragraph holding a character position (-1 = the caret's).
  int LineFromChar(int CharIndex = -1) const;
  // EM_LINEINDEX: position where a paragraph starts (-1 = the caret's paragraph), or -1.
  int LineIndex(int Line = -1) const;
  // EM_SCROLLCARET: brings the caret into view; counted for tests and the screen backend.
  void ScrollCaret();
  unsigned ScrollCaretRequests() const { return scroll_caret_; }

  // The document itself: for moving formatted content between rich edits
  // (Document().Paragraphs() / SetParagraphs) and for display bridges (Revision()).
  TRichDocument& Document() { return doc_; }
  const TRichDocument& Document() const { return doc_; }

  bool WantsKey(WORD Key) const override;
  void DefaultKeyDown(WORD Key, TShiftState Shift) override;
  void DefaultKeyPress(char Key) override;

 protected:
  friend class TRichEditStrings;
  String GetText() const override { return doc_.Text; }
  void SetText(String v) override;
  // The text changed: Changed(), OnChange, and OnSelectionChange when the caret moved with it.
  virtual void Change();
  virtual void SelectionChange();

 private:
  void CheckSelection();
  // Replaces the selection as the user types or pastes (ReadOnly and MaxLength apply).
  void UserReplace(const String& s);
  int last_sel_start_ = 0;
  int last_sel_length_ = 0;
  unsigned scroll_caret_ = 0;
  bool word_wrap_ = true;
  TScrollStyle scroll_bars_ = ssNone;
  bool hide_selection_ = true;
};
