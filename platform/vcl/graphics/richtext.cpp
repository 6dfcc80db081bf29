/*
 * Holds a document as paragraphs of formatted runs and carries out edits on it, addressed by
 * positions in which a paragraph break counts as one character. The attribute and line objects
 * keep a pointer to their document and work directly on its private state. Text edits mostly pass
 * through ReplaceRange, which turns positions into paragraph and offset pairs, and ReplaceAt,
 * which splits runs, moves them and merges them again. Whoever changes paras_ must keep text_len_
 * in step, then bring the selection and the pending caret format into line, and call Changed last.
 * Loading and saving hand the same paragraphs to the RTF reader and writer, or go through plain
 * text.
 */
#include "platform/vcl/graphics/richtext.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"

using richtext::CharFormat;
using richtext::ParaFormat;
using richtext::Run;

namespace richtext {

String Paragraph::PlainText() const {
  String s;
  for (const Run& r : Runs) s += r.Text;
  return s;
}

// Adds up the runs on each call and leaves out the paragraph break, so callers that turn lengths
// into document positions add 1 per break themselves.
int Paragraph::Length() const {
  size_t n = 0;
  for (const Run& r : Runs) n += r.Text.size();
  return static_cast<int>(n);
}

}  // namespace richtext

namespace {

// Merges neighbours of equal format and drops empty runs.
void Normalize(richtext::Paragraph& p) {
  // Editing code cuts runs freely with SplitAt and relies on this pass to restore the rule that
  // neighbouring runs differ in format. Run indexes obtained before the call are stale afterwards,
  // while character offsets stay valid.
  std::vector<Run> out;
  for (Run& r : p.Runs) {
    // Skipping before the comparison lets the runs on both sides of an empty one merge: bold "ab",
    // an empty run and bold "cd" become one run "abcd".
    if (r.Text.empty()) continue;
    if (!out.empty() && out.back().Format == r.Format)
      out.back().Text += r.Text;
    else
      out.push_back(std::move(r));
  }
  p.Runs = std::move(out);
}

// Splits the run holding `offset` so that a run starts there; returns that run's index
// (Runs.size() when offset is the paragraph's end).
size_t SplitAt(richtext::Paragraph& p, int offset) {
  int at = 0;
  for (size_t i = 0; i < p.Runs.size(); ++i) {
    const int len = static_cast<int>(p.Runs[i].Text.size());
    // Tested before the split, so an offset on a run boundary cuts nothing and leaves no empty run
    // behind.
    if (offset == at) return i;
    if (offset < at + len) {
      // With a single run "abcd" and offset 1, the tail "bcd" is copied out first, the run shrinks
      // to "a", and index 1 is returned.
      Run tail{p.Runs[i].Text.substr(static_cast<size_t>(offset - at)), p.Runs[i].Format};
      p.Runs[i].Text.resize(static_cast<size_t>(offset - at));
      p.Runs.insert(p.Runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
      return i + 1;
    }
    at += len;
  }
  return p.Runs.size();
}

// Format of the character at `offset`, or of the paragraph mark at the end.
const CharFormat& CharFormatAt(const richtext::Paragraph& p, int offset) {
  // `at` is the end of the current run, so a boundary offset belongs to the run that follows: with
  // runs "ab" and "c", offset 2 gives the format of "c" and offset 3 gives EndFormat. The result
  // refers into the paragraph, so take a copy before changing it.
  int at = 0;
  for (const Run& r : p.Runs) {
    at += static_cast<int>(r.Text.size());
    if (offset < at) return r.Format;
  }
  return p.EndFormat;
}

// Splits text at "\r\n", "\r" or "\n".
std::vector<std::string_view> SplitLines(std::string_view s) {
  // The views point into `s`, which must outlive them. The result has at least one element: ""
  // gives one empty line, and "a\r\n" gives "a" and "".
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < s.size()) {
    // The next CR or LF, looked for with memchr (a long line is scanned fast).
    const void* lf = std::memchr(s.data() + start, '\n', s.size() - start);
    // Without a further LF the end of the text stands in, and the CR search below then covers the
    // whole rest.
    size_t i = lf ? static_cast<size_t>(static_cast<const char*>(lf) - s.data()) : s.size();
    if (const void* cr = std::memchr(s.data() + start, '\r', i - start))
      i = static_cast<size_t>(static_cast<const char*>(cr) - s.data());
    if (i == s.size()) break;
    lines.push_back(s.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise count as a second break.
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // What follows the last break, possibly nothing; `start` may equal the size here, which substr
  // accepts.
  lines.push_back(s.substr(start));
  return lines;
}

bool IsWordChar(unsigned char c) {
  // Letters are recognised by having two different cases. 0xDF and 0xB5 (ß and µ in CP1252) are
  // named outright because their capitals are not in that code page.
  return (c >= '0' && c <= '9') || c == '_' || AnsiUpperChar(c) != AnsiLowerChar(c) || c == 0xDF || c == 0xB5;
}

// Limits a measure to 1584 points either way (31680 / 20).
int ClampTwips(int v) { return std::clamp(v, -31680, 31680); }

}  // namespace

// ---------------------------------------------------------------- TTextAttributes

CharFormat TTextAttributes::Current() const {
  return type_ == atDefaultText ? doc_->default_ : doc_->SelectionFormat();
}

// Runs `edit` on whichever formats the object stands for: the default and the text still using it,
// the selected characters, or the pending format at the caret. None of these alters the text, so
// Changed gets false and OnChange stays silent.
void TTextAttributes::Change(const std::function<void(CharFormat&)>& edit) {
  TRichDocument& d = *doc_;
  if (type_ == atDefaultText) {
    // Text still in the old default format follows the new default, as the control shows it.
    const CharFormat old = d.default_;
    // `old` has to be a copy, since this call overwrites the default that the runs below are
    // compared with.
    edit(d.default_);
    for (richtext::Paragraph& p : d.paras_) {
      for (Run& r : p.Runs)
        if (r.Format == old) r.Format = d.default_;
      if (p.EndFormat == old) p.EndFormat = d.default_;
      // Runs that took the new default may now equal a neighbour that had that format already.
      Normalize(p);
    }
    if (d.has_caret_format_ && d.caret_format_ == old) d.caret_format_ = d.default_;
    d.Changed(false);
    return;
  }
  if (d.sel_length_ > 0) {
    d.ApplyCharFormat(d.sel_start_, d.sel_length_, edit);
  } else {
    // Starts from the format the caret would continue, so setting just the size keeps the name,
    // colour and style. The result waits in caret_format_ until text is inserted or the caret
    // moves.
    CharFormat f = d.CaretFormat();
    edit(f);
    d.caret_format_ = f;
    d.has_caret_format_ = true;
  }
  d.Changed(false);
}

String TTextAttributes::GetName() const { return Current().Name; }
void TTextAttributes::SetName(String v) {
  Change([&](CharFormat& f) { f.Name = v; });
}
int TTextAttributes::GetSize() const { return Current().HalfPoints / 2; }  // whole points, cut
void TTextAttributes::SetSize(int v) {
  // Clamped to 1..1638 points before doubling to half points, so a size of 0 is stored as 2 half
  // points.
  Change([&](CharFormat& f) { f.HalfPoints = std::clamp(v, 1, 1638) * 2; });
}
TColor TTextAttributes::GetColor() const { return Current().Color; }
void TTextAttributes::SetColor(TColor v) {
  Change([&](CharFormat& f) { f.Color = v; });
}
TFontStyles TTextAttributes::GetStyle() const { return Current().Style; }
void TTextAttributes::SetStyle(TFontStyles v) {
  Change([&](CharFormat& f) { f.Style = v; });
}

void TTextAttributes::Assign(const TTextAttributes& source) {
  // Read out completely before the edit, because `source` may describe the same document that
  // Change is about to modify.
  const CharFormat src = source.Current();
  Change([&](CharFormat& f) { f = src; });
}

void TTextAttributes::Assign(const TFont& font) {
  Change([&](CharFormat& f) {
    f.Name = font.Name;
    f.HalfPoints = std::clamp(static_cast<int>(font.Size), 1, 1638) * 2;
    f.Color = font.Color;
    f.Style = font.Style;
  });
}

// ---------------------------------------------------------------- TParaAttributes

ParaFormat TParaAttributes::Current() const {
  // A selection over several paragraphs reports just the one where it starts, while Change edits
  // each paragraph it touches.
  return doc_->paras_[static_cast<size_t>(doc_->Locate(doc_->sel_start_).para)].Format;
}

void TParaAttributes::Change(const std::function<void(ParaFormat&)>& edit) { doc_->ApplyParaFormat(edit); }

TAlignment TParaAttributes::GetAlignment() const {
  switch (Current().Alignment) {
    case richtext::Align::Right: return taRightJustify;
    case richtext::Align::Center: return taCenter;
    default: return taLeftJustify;
  }
}
void TParaAttributes::SetAlignment(TAlignment v) {
  const richtext::Align a = v == taRightJustify ? richtext::Align::Right
                            : v == taCenter     ? richtext::Align::Center
                                                : richtext::Align::Left;
  Change([&](ParaFormat& f) { f.Alignment = a; });
}

int TParaAttributes::GetFirstIndent() const {
  const ParaFormat f = Current();
  // The stored first-line indent is relative to LeftIndent, so the sum is the distance from the
  // margin: 720 and -360 twips give 18 points.
  return (f.LeftIndent + f.FirstIndent) / 20;
}
void TParaAttributes::SetFirstIndent(int v) {
  // The following lines keep their offset from the first line.
  Change([&](ParaFormat& f) {
    // Starting from LeftIndent 720 and FirstIndent -360, a value of 30 gives offset 360 and
    // LeftIndent 600 + 360 = 960. The first line then begins at 600 twips, which is 30 points.
    const int offset = -f.FirstIndent;
    f.LeftIndent = ClampTwips(v * 20 + offset);
    f.FirstIndent = -offset;
  });
}
// The sign flips because the stored value measures the first line from the others, and this
// property the others from the first line.
int TParaAttributes::GetLeftIndent() const { return -Current().FirstIndent / 20; }
void TParaAttributes::SetLeftIndent(int v) {
  Change([&](ParaFormat& f) {
    // Keeps the first line where it is while the other lines move: from 720 and -360, a value of
    // 10 sets FirstIndent to -200 and LeftIndent to 360 + 200 = 560, and the first line still
    // begins at 360.
    const int start = f.LeftIndent + f.FirstIndent;
    f.FirstIndent = ClampTwips(-v * 20);
    f.LeftIndent = ClampTwips(start - f.FirstIndent);
  });
}
int TParaAttributes::GetRightIndent() const { return Current().RightIndent / 20; }
void TParaAttributes::SetRightIndent(int v) {
  Change([&](ParaFormat& f) { f.RightIndent = ClampTwips(v * 20); });
}
TNumberingStyle TParaAttributes::GetNumbering() const { return Current().Bullet ? nsBullet : nsNone; }
void TParaAttributes::SetNumbering(TNumberingStyle v) {
  Change([&](ParaFormat& f) { f.Bullet = v == nsBullet; });
}
int TParaAttributes::GetTabCount() const { return static_cast<int>(Current().Tabs.size()); }
void TParaAttributes::SetTabCount(int v) {
  Change([&](ParaFormat& f) { f.Tabs.resize(static_cast<size_t>(std::clamp(v, 0, richtext::kMaxTabs)), 0); });
}
int TParaAttributes::GetTab(int i) const {
  const ParaFormat f = Current();
  return i >= 0 && i < static_cast<int>(f.Tabs.size()) ? f.Tabs[static_cast<size_t>(i)] / 20 : 0;
}
void TParaAttributes::SetTab(int i, int v) {
  Change([&](ParaFormat& f) {
    if (i >= 0 && i < static_cast<int>(f.Tabs.size())) f.Tabs[static_cast<size_t>(i)] = ClampTwips(v * 20);
  });
}

// ---------------------------------------------------------------- TRichLines

int TRichLines::GetCount() const {
  const auto& p = doc_->paras_;
  // A new document {""} counts 0 lines, and {"a", ""} counts 1. back() is valid because the
  // paragraph list is never empty.
  return static_cast<int>(p.size()) - (p.back().Runs.empty() ? 1 : 0);
}

String TRichLines::Get(int index) const {
  if (index < 0 || index >= GetCount()) return String();
  return doc_->paras_[static_cast<size_t>(index)].PlainText();
}

void TRichLines::Put(int index, String s) {
  if (index < 0 || index >= GetCount()) return;
  TRichDocument& d = *doc_;
  const int start = d.PositionOf(index);
  const richtext::Paragraph& p = d.paras_[static_cast<size_t>(index)];
  // Copied before the edit replaces the run it comes from; for an empty line it is the format of
  // the paragraph mark.
  const CharFormat fmt = CharFormatAt(p, 0);
  // Covers the line's text but not its break, so the following lines stay separate. Breaks inside
  // `s` turn the line into several.
  d.ReplaceRange(start, p.Length(), s, fmt);
  d.ClampSelection();
  d.Changed(true);
}

// Moves the caret to the end before asking for its format, since CaretFormat looks at sel_start_.
// A format chosen for the caret survives if the caret was already there.
int TRichLines::Add(const String& s) {
  TRichDocument& d = *doc_;
  const int index = GetCount();
  const richtext::Paragraph& last = d.paras_.back();
  const int end = d.GetTextLen();
  d.sel_length_ = 0;
  if (d.sel_start_ != end) d.has_caret_format_ = false;
  d.sel_start_ = end;
  const CharFormat fmt = d.CaretFormat();
  // An empty last paragraph is filled and a new empty one put behind it: {"a", ""} plus "b" gives
  // {"a", "b", ""}. A last paragraph with text gets the break in front instead: {"a"} plus "b"
  // gives {"a", "b"}. Both ways the new line has the index returned.
  if (last.Runs.empty()) {
    d.sel_start_ = d.ReplaceRange(end, 0, s + "\r\n", fmt);
  } else {
    d.sel_start_ = d.ReplaceRange(end, 0, "\r\n" + s, fmt);
  }
  d.has_caret_format_ = false;
  d.Changed(true);
  return index;
}

void TRichLines::Insert(int index, const String& s) {
  const int count = GetCount();
  if (index < 0 || index > count) return;
  if (index == count) {
    Add(s);
    return;
  }
  TRichDocument& d = *doc_;
  const int start = d.PositionOf(index);
  // A format chosen for the caret applies if the caret stands exactly at the insertion point;
  // otherwise the line takes the format of the character it pushes down.
  const CharFormat fmt = d.sel_length_ == 0 && d.sel_start_ == start ? d.CaretFormat() : d.FormatAt(start);
  d.sel_start_ = d.ReplaceRange(start, 0, s + "\r\n", fmt);
  d.sel_length_ = 0;
  d.has_caret_format_ = false;
  d.Changed(true);
}

void TRichLines::Delete(int index) {
  if (index < 0 || index >= GetCount()) return;
  TRichDocument& d = *doc_;
  auto& paras = d.paras_;
  if (paras.size() == 1) {
    // The only paragraph is emptied, not erased, as the list must keep one. Its first character's
    // format is saved in the mark before the runs go, so later typing continues it.
    paras[0].EndFormat = CharFormatAt(paras[0], 0);
    paras[0].Runs.clear();
  } else {
    paras.erase(paras.begin() + index);
  }
  // The paragraphs were changed without ReplaceAt, so the length must be recounted, and before the
  // selection is clamped against it.
  d.Recount();
  d.ClampSelection();
  d.has_caret_format_ = false;
  d.Changed(true);
}

void TRichLines::Clear() { doc_->Clear(); }

// ---------------------------------------------------------------- TRichDocument

TRichDocument::TRichDocument() { ResetTo({}); }

// Takes over a whole new content and puts the caret at the start. It does not report the change;
// callers other than the constructor call Changed themselves, and those that replace the font and
// colour tables set format_ first.
void TRichDocument::ResetTo(std::vector<richtext::Paragraph> paragraphs) {
  if (paragraphs.empty()) {
    richtext::Paragraph p;
    p.EndFormat = default_;
    paragraphs.push_back(std::move(p));
  }
  for (richtext::Paragraph& p : paragraphs) Normalize(p);
  paras_ = std::move(paragraphs);
  Recount();
  sel_start_ = 0;
  sel_length_ = 0;
  has_caret_format_ = false;
}

void TRichDocument::Changed(bool text) {
  // Raised before OnChange, so a handler already sees the new number. The handler may read or edit
  // the document, which is why callers finish their own updates first.
  ++revision_;
  if (text && OnChange) OnChange();
}

void TRichDocument::SetParagraphs(std::vector<richtext::Paragraph> paragraphs) {
  // Leaves format_ alone, unlike SetText and Clear.
  ResetTo(std::move(paragraphs));
  Changed(true);
}

void TRichDocument::Recount() {
  // There is one break fewer than there are paragraphs: "ab" and "c" give 1 + 2 + 1 = 4.
  int n = static_cast<int>(paras_.size()) - 1;
  for (const richtext::Paragraph& p : paras_) n += p.Length();
  text_len_ = n;
}

TRichDocument::Pos TRichDocument::Locate(int pos) const {
  // A position on a break belongs to the end of the paragraph before it. With "ab" and "c",
  // position 2 is {0, 2} and position 3 is {1, 0}; both walks below must agree on this.
  pos = std::clamp(pos, 0, text_len_);
  const int last = static_cast<int>(paras_.size()) - 1;
  if (pos >= text_len_ / 2) {
    // Near the end (appending to a log): walk back from the end.
    int end = text_len_;
    for (int i = last; i > 0; --i) {
      const int start = end - paras_[static_cast<size_t>(i)].Length();
      if (pos >= start) return {i, pos - start};
      // One less than this paragraph's start, because the break lies between it and the previous
      // paragraph's end.
      end = start - 1;
    }
    return {0, pos};
  }
  int at = 0;
  for (int i = 0; i < last; ++i) {
    const int len = paras_[static_cast<size_t>(i)].Length();
    if (pos <= at + len) return {i, pos - at};
    at += len + 1;
  }
  return {last, pos - at};
}

int TRichDocument::PositionOf(int para) const {
  int at = 0;
  // The added 1 is the break, so with "ab" and "c" paragraph 1 starts at position 3.
  for (int i = 0; i < para && i < static_cast<int>(paras_.size()); ++i)
    at += paras_[static_cast<size_t>(i)].Length() + 1;
  return at;
}

String TRichDocument::RangeText(int start, int length, std::string_view breakText) const {
  String out;
  const Pos a = Locate(start);
  const Pos b = Locate(start + length);
  for (int i = a.para; i <= b.para; ++i) {
    const String t = paras_[static_cast<size_t>(i)].PlainText();
    // Just the first and last paragraphs are cut; those between are taken whole, each followed by
    // `breakText`.
    const int from = i == a.para ? a.offset : 0;
    const int to = i == b.para ? b.offset : static_cast<int>(t.size());
    out.append(t, static_cast<size_t>(from), static_cast<size_t>(std::max(0, to - from)));
    if (i != b.para) out += breakText;
  }
  return out;
}

String TRichDocument::GetText() const { return RangeText(0, GetTextLen(), "\r\n"); }

void TRichDocument::SetText(String v) {
  std::vector<richtext::Paragraph> paras;
  for (std::string_view line : SplitLines(v)) {
    richtext::Paragraph p;
    p.EndFormat = default_;
    if (!line.empty()) p.Runs.push_back(Run{String(line), default_});
    paras.push_back(std::move(p));
  }
  format_ = {};
  ResetTo(std::move(paras));
  Changed(true);
}

void TRichDocument::Clear() {
  format_ = {};
  ResetTo({});
  Changed(true);
}

void TRichDocument::SelectAll() {
  sel_start_ = 0;
  sel_length_ = GetTextLen();
  has_caret_format_ = false;
}

void TRichDocument::ClampSelection() {
  const int len = GetTextLen();
  // The start is clamped first because the room left for the length depends on it.
  sel_start_ = std::clamp(sel_start_, 0, len);
  sel_length_ = std::clamp(sel_length_, 0, len - sel_start_);
}

void TRichDocument::SetSelStart(int v) {
  const int old = sel_start_, old_len = sel_length_;
  sel_start_ = v;
  sel_length_ = 0;
  ClampSelection();
  // Setting the caret to where it already is keeps a format chosen for the next text.
  if (sel_start_ != old || old_len != 0) has_caret_format_ = false;
}

void TRichDocument::SetSelLength(int v) {
  sel_length_ = v;
  ClampSelection();
  // A length of 0 keeps the format chosen for the caret.
  if (sel_length_ != 0) has_caret_format_ = false;
}

String TRichDocument::GetSelText() const { return RangeText(sel_start_, sel_length_, "\r\n"); }

CharFormat TRichDocument::FormatAt(int pos) const {
  const Pos p = Locate(pos);
  return CharFormatAt(paras_[static_cast<size_t>(p.para)], p.offset);
}

CharFormat TRichDocument::CaretFormat() const {
  if (has_caret_format_) return caret_format_;
  const Pos p = Locate(sel_start_);
  const richtext::Paragraph& para = paras_[static_cast<size_t>(p.para)];
  // Typing continues the character before the caret; at a paragraph's start the one after it.
  return CharFormatAt(para, p.offset > 0 ? p.offset - 1 : 0);
}

// A selection that starts on a paragraph break yields the format of that paragraph's mark.
CharFormat TRichDocument::SelectionFormat() const { return sel_length_ > 0 ? FormatAt(sel_start_) : CaretFormat(); }

void TRichDocument::SetSelText(String v) {
  // Must be read before the replacement, which removes the characters it comes from.
  const CharFormat fmt = SelectionFormat();
  sel_start_ = ReplaceRange(sel_start_, sel_length_, v, fmt);
  sel_length_ = 0;
  has_caret_format_ = false;
  Changed(true);
}

// Changes the paragraphs and text_len_ only; selection, pending format and Changed are left to the
// caller.
int TRichDocument::ReplaceRange(int start, int length, std::string_view text, const CharFormat& fmt) {
  start = std::clamp(start, 0, text_len_);
  length = std::clamp(length, 0, text_len_ - start);
  return start + ReplaceAt(Locate(start), Locate(start + length), length, text, fmt);
}

// `length` must be the exact distance from `a` to `b`, breaks included, since text_len_ is
// adjusted by it without measuring. `fmt` must not refer into paras_, whose runs are moved and
// erased here.
int TRichDocument::ReplaceAt(Pos a, Pos b, int length, std::string_view text, const CharFormat& fmt) {
  richtext::Paragraph& first = paras_[static_cast<size_t>(a.para)];

  // Remove the range. The paragraph mark that survives is the last one's, so the joined
  // paragraph takes the last paragraph's format.
  if (a.para == b.para) {
    const size_t from = SplitAt(first, a.offset);
    // Splitting at the later offset second keeps `from` valid. For an empty range both calls
    // return the same index and nothing is erased.
    const size_t to = SplitAt(first, b.offset);
    first.Runs.erase(first.Runs.begin() + static_cast<std::ptrdiff_t>(from),
                     first.Runs.begin() + static_cast<std::ptrdiff_t>(to));
  } else {
    richtext::Paragraph& last = paras_[static_cast<size_t>(b.para)];
    const size_t keep = SplitAt(last, b.offset);
    const size_t cut = SplitAt(first, a.offset);
    first.Runs.resize(cut);
    // Joins what is left of the last paragraph to what is left of the first, before the erase
    // below ends the life of `last`.
    first.Runs.insert(first.Runs.end(), std::make_move_iterator(last.Runs.begin() + static_cast<std::ptrdiff_t>(keep)),
                      std::make_move_iterator(last.Runs.end()));
    first.Format = last.Format;
    first.EndFormat = last.EndFormat;
    first.Row = last.Row;
    paras_.erase(paras_.begin() + a.para + 1, paras_.begin() + b.para + 1);
  }
  richtext::Paragraph& p = paras_[static_cast<size_t>(a.para)];
  // A paragraph emptied by the removal passes `fmt` on to its mark, so text typed there next
  // continues the replaced text.
  if (p.Runs.empty() && length > 0) p.EndFormat = fmt;

  // Insert the new text; each line break splits the paragraph, both halves keeping its format.
  const std::vector<std::string_view> lines = SplitLines(text);
  const size_t at = SplitAt(p, a.offset);
  // The runs behind the insertion point are set aside, to be attached to the last inserted piece,
  // wherever that ends up.
  std::vector<Run> tail(std::make_move_iterator(p.Runs.begin() + static_cast<std::ptrdiff_t>(at)),
                        std::make_move_iterator(p.Runs.end()));
  p.Runs.resize(at);
  if (!lines[0].empty()) p.Runs.push_back(Run{String(lines[0]), fmt});
  int inserted = static_cast<int>(lines[0].size());
  if (lines.size() > 1) {
    const ParaFormat pf = p.Format;
    const CharFormat endFmt = p.EndFormat;
    p.EndFormat = fmt;  // the first new break is the mark of this paragraph now
    std::vector<richtext::Paragraph> added;
    for (size_t i = 1; i < lines.size(); ++i) {
      richtext::Paragraph np;
      np.Format = pf;
      np.EndFormat = fmt;
      if (!lines[i].empty()) np.Runs.push_back(Run{String(lines[i]), fmt});
      // The 1 is the break before this line, however it was written: "x\r\nyz" counts 1 + 1 + 2 =
      // 4.
      inserted += 1 + static_cast<int>(lines[i].size());
      added.push_back(std::move(np));
    }
    // The old mark ends the last piece; an empty last piece follows the inserted text's format
    // (the caret after the insertion continues it).
    richtext::Paragraph& lastNew = added.back();
    if (!tail.empty()) lastNew.EndFormat = endFmt;
    lastNew.Runs.insert(lastNew.Runs.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    // Has to happen before the insert into paras_, which may reallocate the vector and leave `p`
    // dangling.
    Normalize(p);
    for (richtext::Paragraph& np : added) Normalize(np);
    paras_.insert(paras_.begin() + a.para + 1, std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
  } else {
    p.Runs.insert(p.Runs.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    Normalize(p);
  }
  text_len_ += inserted - length;
  return inserted;
}

void TRichDocument::ApplyCharFormat(int start, int length, const std::function<void(CharFormat&)>& edit) {
  // Both ends are paragraph and offset pairs, so they survive the splitting and merging in the
  // loop. The text itself stays the same, and text_len_ with it.
  const Pos a = Locate(start);
  const Pos b = Locate(start + length);
  for (int i = a.para; i <= b.para; ++i) {
    richtext::Paragraph& p = paras_[static_cast<size_t>(i)];
    const int from = i == a.para ? a.offset : 0;
    const int to = i == b.para ? b.offset : p.Length();
    const size_t r0 = SplitAt(p, from);
    // Comes after the split at `from`, so that r0 still marks the first run to edit.
    const size_t r1 = SplitAt(p, to);
    for (size_t r = r0; r < r1; ++r) edit(p.Runs[r].Format);
    if (i != b.para) edit(p.EndFormat);  // the selection covers this paragraph's mark
    Normalize(p);
  }
}

void TRichDocument::ApplyParaFormat(const std::function<void(ParaFormat&)>& edit) {
  const Pos a = Locate(sel_start_);
  Pos b = Locate(sel_start_ + sel_length_);
  // A selection ending right behind a break does not reach into the next paragraph: with "ab" and
  // "c", selecting 0 to 3 changes just the first.
  if (sel_length_ > 0 && b.offset == 0 && b.para > a.para) --b.para;
  for (int i = a.para; i <= b.para; ++i) edit(paras_[static_cast<size_t>(i)].Format);
  Changed(false);
}

namespace {

// First match of `text` in hay[start, end), or -1.
int Search(const String& hay, const String& text, int start, int end, TSearchTypes options) {
  const bool matchCase = options.Contains(stMatchCase);
  const bool wholeWord = options.Contains(stWholeWord);
  const int n = static_cast<int>(text.size());
  const int total = static_cast<int>(hay.size());
  auto at = [&](int i) { return static_cast<unsigned char>(hay[static_cast<size_t>(i)]); };
  for (int pos = start; pos + n <= end; ++pos) {
    bool hit = true;
    for (int k = 0; k < n && hit; ++k) {
      const auto t = static_cast<unsigned char>(text[static_cast<size_t>(k)]);
      hit = matchCase ? at(pos + k) == t : AnsiUpperChar(at(pos + k)) == AnsiUpperChar(t);
    }
    if (!hit) continue;
    // Neighbours are checked in the whole of `hay`, even outside [start, end): "cat" is refused at
    // 4 in "cat cats" although the range may end at 7.
    if (wholeWord && ((pos > 0 && IsWordChar(at(pos - 1))) || (pos + n < total && IsWordChar(at(pos + n))))) continue;
    return pos;
  }
  return -1;
}

}  // namespace

int TRichDocument::FindText(const String& text, int start, int length, TSearchTypes options) const {
  if (text.empty() || start < 0 || start > text_len_) return -1;
  const int end = length < 0 ? text_len_ : std::min(text_len_, start + length);
  // With a one-character break, an index in the joined string is also a document position, so the
  // result needs no conversion.
  return Search(RangeText(0, text_len_, "\r"), text, start, end, options);
}

int TRichDocument::ReplaceAll(const String& find, const String& value, TSearchTypes options) {
  // An empty search text would match without moving `pos` forward, and the search below would not
  // end.
  if (find.empty()) return 0;
  // Find every occurrence in the unchanged text first, then replace from the last to the first:
  // a replacement never moves the paragraphs and offsets of the occurrences before it.
  const String hay = RangeText(0, text_len_, "\r");
  const int n = static_cast<int>(find.size());
  std::vector<std::pair<Pos, Pos>> hits;
  int para = 0, paraStart = 0;  // cursor over the paragraphs, moving forward with the hits
  auto locate = [&](int pos) {
    // Requires positions that never decrease, which holds as each hit starts at or after the
    // previous one's end. It places a position on a break at the end of the paragraph before, as
    // Locate does.
    while (para + 1 < static_cast<int>(paras_.size()) && pos > paraStart + paras_[static_cast<size_t>(para)].Length()) {
      paraStart += paras_[static_cast<size_t>(para)].Length() + 1;
      ++para;
    }
    return Pos{para, pos - paraStart};
  };
  // Continues behind the previous hit, so occurrences do not overlap: "aa" is found once in "aaa".
  for (int pos = Search(hay, find, 0, text_len_, options); pos >= 0;
       pos = Search(hay, find, pos + n, text_len_, options)) {
    const Pos a = locate(pos);
    hits.push_back({a, locate(pos + n)});
  }
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    // A copy, because CharFormatAt refers to a run that ReplaceAt is about to change.
    const CharFormat fmt = CharFormatAt(paras_[static_cast<size_t>(it->first.para)], it->first.offset);
    ReplaceAt(it->first, it->second, n, value, fmt);
  }
  const int count = static_cast<int>(hits.size());
  if (count > 0) {
    ClampSelection();
    has_caret_format_ = false;
    Changed(true);
  }
  return count;
}

void TRichDocument::LoadFromString(const String& data) {
  // SetText reports the change itself, hence the early return.
  if (PlainText || !richtext::LooksLikeRtf(data)) {
    SetText(data);
    return;
  }
  richtext::DocumentFormat format;
  std::vector<richtext::Paragraph> paras = richtext::ReadRtf(data, default_, &format);
  format_ = std::move(format);
  ResetTo(std::move(paras));
  Changed(true);
}

// Passing format_ along carries the loaded font and colour tables, page size and margins back into
// the RTF.
String TRichDocument::SaveToString() const { return PlainText ? GetText() : richtext::WriteRtf(paras_, &format_); }

void TRichDocument::LoadFromFile(const String& fileName) { LoadFromString(LoadFileData(fileName)); }

// The full text is built in memory before WriteFileData is called.
void TRichDocument::SaveToFile(const String& fileName) const { WriteFileData(fileName, SaveToString()); }
