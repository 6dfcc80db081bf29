#pragma once
// Rich text document behind TRichEdit: paragraphs of formatted runs, the selection with its
// SelAttributes / Paragraph / DefAttributes objects, and RTF reading and writing.
//
// Text is CP1252. Positions (SelStart, SelLength, FindText, GetTextLen) count a paragraph break
// as ONE character, as the rich edit control does; `Text` and `SelText` report a break as "\r\n".
// Text written through `Text`, `SelText` or `Lines` may separate paragraphs by "\r\n", "\r" or "\n".
//
// The document always holds at least one paragraph. Like the rich edit control, `Lines->Add("a")`
// on an empty document gives the text "a\r\n": the paragraph list is {"a", ""} and `Lines->Count`
// does not count an empty last paragraph.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/fonts.h"
#include "platform/vcl/graphics/types.h"

// A set over a small enumeration, written like the VCL sets: `TSearchTypes() << stMatchCase`.
template <class E>
class TSmallSet {
 public:
  constexpr TSmallSet() = default;
  // On a variable the set changes in place; on a constant or a temporary a changed copy results.
  constexpr TSmallSet& operator<<(E e) & {
    bits_ |= Bit(e);
    return *this;
  }
  constexpr TSmallSet& operator>>(E e) & {
    bits_ &= ~Bit(e);
    return *this;
  }
  constexpr TSmallSet operator<<(E e) const& {
    TSmallSet s = *this;
    return s << e;
  }
  constexpr TSmallSet operator>>(E e) const& {
    TSmallSet s = *this;
    return s >> e;
  }
  constexpr TSmallSet operator<<(E e) && {
    bits_ |= Bit(e);
    return *this;
  }
  constexpr TSmallSet operator>>(E e) && {
    bits_ &= ~Bit(e);
    return *this;
  }
  constexpr bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr void Clear() { bits_ = 0; }
  friend constexpr bool operator==(TSmallSet a, TSmallSet b) { return a.bits_ == b.bits_; }

 private:
  static constexpr uint32_t Bit(E e) { return 1u << static_cast<unsigned>(e); }
  uint32_t bits_ = 0;
};

enum TNumberingStyle { nsNone, nsBullet };
enum TSearchType { stWholeWord, stMatchCase };
using TSearchTypes = TSmallSet<TSearchType>;
enum TAttributeType { atSelected, atDefaultText };

namespace richtext {

// Formatting of a run of characters. Sizes are kept in half points as RTF does (\fs).
// clWindowText is the "automatic" text colour (RTF \cf0), as the rich edit control reports it.
struct CharFormat {
  String Name = "MS Sans Serif";
  int HalfPoints = 16;
  TColor Color = clWindowText;
  TFontStyles Style;
  bool operator==(const CharFormat&) const = default;
};

enum class Align { Left, Right, Center, Justify };

// Paragraph formatting in twips (1/20 point), as RTF stores it: FirstIndent is the first line's
// indent relative to LeftIndent (negative for a hanging indent).
struct ParaFormat {
  Align Alignment = Align::Left;
  int FirstIndent = 0;
  int LeftIndent = 0;
  int RightIndent = 0;
  int SpaceBefore = 0;
  int SpaceAfter = 0;
  std::vector<int> Tabs;  // tab stop positions, ascending
  bool Bullet = false;
  bool operator==(const ParaFormat&) const = default;
};

struct Run {
  String Text;
  CharFormat Format;
  bool operator==(const Run&) const = default;
};

// A paragraph that is a table row holds its cells' texts separated by tabs (kCellBreak) and, in
// Row, the row's definition as the document gave it: "\trowd", the row's and each cell's
// properties (borders, widths, "\cellx" right edges), written back as it stands. A line break
// inside a cell (a cell of several paragraphs) is kCellLine. A tab typed into a cell splits it.
constexpr char kCellBreak = '\t';
constexpr char kCellLine = '\v';

struct Paragraph {
  std::vector<Run> Runs;  // never holds empty runs; neighbours differ in format
  ParaFormat Format;
  CharFormat EndFormat;  // format of the paragraph mark: used for typing into an empty paragraph
  String Row;            // not empty: the paragraph is a table row with this definition
  String PlainText() const;
  int Length() const;
  bool operator==(const Paragraph&) const = default;
};

// Most tab stops a paragraph keeps (the rich edit control's limit).
constexpr int kMaxTabs = 32;

// One entry of a document's font table: the name and its family, pitch and charset words as
// the document gave them ("\froman\fprq2\fcharset0").
struct FontEntry {
  String Name;
  String Properties;
  bool operator==(const FontEntry&) const = default;
};

// What a document holds beyond its paragraphs, kept from reading to writing: the font table in
// its order (written first, so a template keeps its fonts and numbering), the colour table's
// entries after the automatic one (-1 for an automatic entry; a row's "\brdrcfN" points into
// it), the default font, the page size and margins in twips (0: not given).
struct DocumentFormat {
  std::vector<FontEntry> Fonts;
  int DefaultFont = 0;  // index into Fonts
  std::vector<TColor> Colors;
  int PaperWidth = 0, PaperHeight = 0;
  int MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  bool Landscape = false;
  bool operator==(const DocumentFormat&) const = default;
};

// RTF text of the paragraphs (font table, colour table, CP1252 bytes as \'xx); with `format`,
// its font and colour tables open the tables and its page size and margins follow them.
String WriteRtf(const std::vector<Paragraph>& paragraphs, const DocumentFormat* format = nullptr);
// The same RTF text written piece by piece into `sink` while the paragraphs are added one at a
// time, for documents too large to hold twice. `formats` lists every character format the
// paragraphs will use, in the order of their runs and paragraph marks, and `bullets` tells whether
// any is a bullet paragraph (they make the font and colour tables that open the text); Finish
// closes the text. Added paragraphs give exactly what WriteRtf gives for them.
class RtfStream {
 public:
  RtfStream(std::function<void(std::string_view)> sink, const std::vector<CharFormat>& formats, bool bullets);
  ~RtfStream();
  RtfStream(const RtfStream&) = delete;
  RtfStream& operator=(const RtfStream&) = delete;
  void Add(const Paragraph& p);
  void Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
// Paragraphs of an RTF text. Text without a size is 12 points (RTF's default); `fallback` gives
// the font name when the font table has none and the colour of "automatic" text. \line starts a
// new paragraph of the same format; a table row is one paragraph (its cells separated by tabs)
// that keeps the row's definition; \uN becomes its CP1252 byte or "?". With `format`, the font
// and colour tables, the page size and the margins go there. Style sheet entries are not applied (word processors
// repeat the formatting at every paragraph and run). A paragraph is a bullet paragraph when its \listtext / \pntext is
// a single symbol or its \pn group says \pnlvlblt; numbering is dropped. Malformed input gives whatever could be read;
// never throws.
std::vector<Paragraph> ReadRtf(std::string_view rtf, const CharFormat& fallback, DocumentFormat* format = nullptr);
// True when the text starts like an RTF document ("{\rtf").
bool LooksLikeRtf(std::string_view text);

}  // namespace richtext

class TRichDocument;

// SelAttributes (the selection, or the caret's format for the next typed text) and DefAttributes.
class TTextAttributes {
  String GetName() const;
  void SetName(String v);
  int GetSize() const;
  void SetSize(int v);
  TColor GetColor() const;
  void SetColor(TColor v);
  TFontStyles GetStyle() const;
  void SetStyle(TFontStyles v);
  richtext::CharFormat Current() const;
  void Change(const std::function<void(richtext::CharFormat&)>& edit);

  TRichDocument* doc_;
  TAttributeType type_;

 public:
  TTextAttributes(TRichDocument* doc, TAttributeType type) : doc_(doc), type_(type) {}
  TTextAttributes(const TTextAttributes&) = delete;
  TTextAttributes& operator=(const TTextAttributes&) = delete;

  VCL_PROPERTY(TTextAttributes, String, Name, GetName, SetName);
  VCL_PROPERTY(TTextAttributes, int, Size, GetSize, SetSize);  // points
  VCL_PROPERTY(TTextAttributes, TColor, Color, GetColor, SetColor);
  VCL_PROPERTY(TTextAttributes, TFontStyles, Style, GetStyle, SetStyle);
  // Copies name, size, colour and style of another attribute object or of a font.
  void Assign(const TTextAttributes& source);
  void Assign(const TFont& font);
};

// Paragraph attributes of the paragraphs the selection touches (read: the paragraph holding
// SelStart). Values are in points. As in the VCL, FirstIndent is the first line's indent from the
// left margin and LeftIndent the indent of the following lines relative to the first line.
class TParaAttributes {
  TAlignment GetAlignment() const;
  void SetAlignment(TAlignment v);
  int GetFirstIndent() const;
  void SetFirstIndent(int v);
  int GetLeftIndent() const;
  void SetLeftIndent(int v);
  int GetRightIndent() const;
  void SetRightIndent(int v);
  TNumberingStyle GetNumbering() const;
  void SetNumbering(TNumberingStyle v);
  int GetTabCount() const;
  void SetTabCount(int v);
  int GetTab(int i) const;
  void SetTab(int i, int v);
  richtext::ParaFormat Current() const;
  void Change(const std::function<void(richtext::ParaFormat&)>& edit);

  TRichDocument* doc_;

 public:
  explicit TParaAttributes(TRichDocument* doc) : doc_(doc) {}
  TParaAttributes(const TParaAttributes&) = delete;
  TParaAttributes& operator=(const TParaAttributes&) = delete;

  // Justified paragraphs (read from RTF) report taLeftJustify.
  VCL_PROPERTY(TParaAttributes, TAlignment, Alignment, GetAlignment, SetAlignment);
  VCL_PROPERTY(TParaAttributes, int, FirstIndent, GetFirstIndent, SetFirstIndent);
  VCL_PROPERTY(TParaAttributes, int, LeftIndent, GetLeftIndent, SetLeftIndent);
  VCL_PROPERTY(TParaAttributes, int, RightIndent, GetRightIndent, SetRightIndent);
  VCL_PROPERTY(TParaAttributes, TNumberingStyle, Numbering, GetNumbering, SetNumbering);
  // Setting TabCount keeps the first stops and adds stops at 0 that Tab[i] then places.
  VCL_PROPERTY(TParaAttributes, int, TabCount, GetTabCount, SetTabCount);
  VCL_INDEXED(TParaAttributes, int, int, Tab, GetTab, SetTab);
};

// The paragraphs as lines of text. Out-of-range indexes read as "" and change nothing.
class TRichLines {
  int GetCount() const;
  String Get(int index) const;
  void Put(int index, String s);
  TRichDocument* doc_;

 public:
  explicit TRichLines(TRichDocument* doc) : doc_(doc) {}
  TRichLines(const TRichLines&) = delete;
  TRichLines& operator=(const TRichLines&) = delete;

  VCL_READONLY(TRichLines, int, Count, GetCount);
  VCL_INDEXED(TRichLines, String, int, Strings, Get, Put);
  // Adds a line at the end in the caret's format (SelAttributes set at the end apply to it).
  int Add(const String& s);
  void Insert(int index, const String& s);
  void Delete(int index);
  void Clear();
};

class TRichDocument : public TObject {
  String GetText() const;
  void SetText(String v);
  int GetSelStart() const { return sel_start_; }
  void SetSelStart(int v);
  int GetSelLength() const { return sel_length_; }
  void SetSelLength(int v);
  String GetSelText() const;
  void SetSelText(String v);

  TTextAttributes sel_attributes_{this, atSelected};
  TTextAttributes def_attributes_{this, atDefaultText};
  TParaAttributes paragraph_{this};
  TRichLines lines_{this};

 public:
  TRichDocument();

  TTextAttributes* const SelAttributes = &sel_attributes_;
  TTextAttributes* const DefAttributes = &def_attributes_;
  TParaAttributes* const Paragraph = &paragraph_;
  TRichLines* const Lines = &lines_;

  // Load and save read and write plain text (CR LF between paragraphs) instead of RTF.
  bool PlainText = false;
  // Called after every change of the text by code (not after formatting-only changes).
  std::function<void()> OnChange;

  // Writing replaces everything by unformatted text (DefAttributes, default paragraph), as does
  // Clear; the caret goes to the start.
  VCL_PROPERTY(TRichDocument, String, Text, GetText, SetText);
  VCL_PROPERTY(TRichDocument, int, SelStart, GetSelStart, SetSelStart);
  VCL_PROPERTY(TRichDocument, int, SelLength, GetSelLength, SetSelLength);
  // Writing replaces the selection; the new text takes the format of the selection's first
  // character (with no selection: the caret's format) and the caret moves behind it.
  VCL_PROPERTY(TRichDocument, String, SelText, GetSelText, SetSelText);

  int GetTextLen() const { return text_len_; }
  void Clear();
  void SelectAll();
  // Position of `text` within [start, start + length) of the plain text, or -1. A negative length
  // searches to the end. Case-insensitive unless stMatchCase; stWholeWord needs non-letters around.
  int FindText(const String& text, int start, int length, TSearchTypes options) const;
  // Replaces every occurrence, also where it spans runs of different format; the replacement takes
  // the format of the occurrence's first character. Returns the number of replacements.
  int ReplaceAll(const String& find, const String& value, TSearchTypes options = TSearchTypes() << stMatchCase);

  // RTF (or plain text while PlainText is set). Text that is no RTF loads as plain text.
  void LoadFromString(const String& data);
  String SaveToString() const;
  // File names are CP1252 paths as the programs store them. Throw EFOpenError / EFCreateError.
  void LoadFromFile(const String& fileName);
  void SaveToFile(const String& fileName) const;

  // The model itself, for moving formatted content between documents and for display bridges.
  const std::vector<richtext::Paragraph>& Paragraphs() const { return paras_; }
  // Font and colour tables, page size and margins of the RTF last loaded (kept by editing and
  // saving; Text, Clear and plain text loads reset them).
  const richtext::DocumentFormat& Format() const { return format_; }
  void SetParagraphs(std::vector<richtext::Paragraph> paragraphs);
  // Counts every change of text or formatting; a display compares it to know when to refresh.
  uint64_t Revision() const { return revision_; }

 private:
  friend class TTextAttributes;
  friend class TParaAttributes;
  friend class TRichLines;

  struct Pos {
    int para;
    int offset;
  };

  Pos Locate(int pos) const;
  int PositionOf(int para) const;
  String RangeText(int start, int length, std::string_view breakText) const;
  richtext::CharFormat FormatAt(int pos) const;
  richtext::CharFormat CaretFormat() const;
  richtext::CharFormat SelectionFormat() const;
  // Replaces [start, start + length) by `text` in format `fmt`; returns the position behind it.
  int ReplaceRange(int start, int length, std::string_view text, const richtext::CharFormat& fmt);
  // The same between two located positions `length` apart; returns the inserted length.
  int ReplaceAt(Pos a, Pos b, int length, std::string_view text, const richtext::CharFormat& fmt);
  void Recount();
  void ApplyCharFormat(int start, int length, const std::function<void(richtext::CharFormat&)>& edit);
  void ApplyParaFormat(const std::function<void(richtext::ParaFormat&)>& edit);
  void ResetTo(std::vector<richtext::Paragraph> paragraphs);
  void Changed(bool text);
  void ClampSelection();

  std::vector<richtext::Paragraph> paras_;
  richtext::DocumentFormat format_;
  richtext::CharFormat default_;
  bool has_caret_format_ = false;  // SelAttributes set with no selection: format for the next text
  richtext::CharFormat caret_format_;
  int sel_start_ = 0;
  int sel_length_ = 0;
  int text_len_ = 0;  // plain-text length, a paragraph break counting one
  uint64_t revision_ = 0;
};
