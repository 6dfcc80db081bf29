// RTF reader for documents written by word processors: one forward pass over the bytes with a
// stack of group states. Everything it does not understand is skipped; malformed input (unbalanced
// braces, truncated files, absurd numbers) ends reading at worst, it never throws or loops.
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/graphics/richtext.h"

namespace richtext {

// Leading blanks and line breaks are passed over first. Input made of nothing else leaves i at the
// end, where substr gives an empty view and the answer is false. The version digit after the
// signature is not looked at.
bool LooksLikeRtf(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n' || text[i] == '\t')) ++i;
  return text.substr(i, 5) == "{\\rtf";
}

namespace {

// Where the text and words of the current group go. The value is part of State, so nested groups
// inherit it and the closing brace brings back the outer one.
enum class Dest { Body, FontTable, ColorTable, ListText, Pn, Skip };

// Character state as RTF numbers it; resolved through the font and colour tables on output.
struct RawChar {
  int font = -1;  // -1: the document's default font
  int halfPoints = 24;
  int color = 0;  // 0: automatic
  TFontStyles style;
  bool hidden = false;
  // Text() compares the pending format with that of the last run, so a field added here also
  // splits runs where it differs.
  bool operator==(const RawChar&) const = default;
};

// Everything a group restores when it closes: '{' pushes a copy and '}' pops it. Values that must
// outlive a group, such as bullet_ or the tables, are kept in Reader instead.
struct State {
  Dest dest = Dest::Body;
  RawChar chr;
  ParaFormat para;
  bool intbl = false;  // the paragraph lies in a table cell (\intbl, until \pard)
  int uc = 1;
};

// Words of a table row's definition (\trowd up to the first cell's paragraph): the row's
// properties, each cell's borders, shading and padding, and its right edge \cellxN.
bool IsRowWord(std::string_view w) {
  // substr stops at the end of a short word, so the prefix test needs no length check. The
  // prefixes are broad, which works because Word() asks only while a row definition is being
  // collected.
  auto starts = [&](std::string_view p) { return w.substr(0, p.size()) == p; };
  return starts("tr") || starts("cl") || w == "cellx" || starts("brdr") || starts("brsp") || starts("irow") ||
         w == "lastrow" || w == "ltrrow" || w == "rtlrow" || starts("tbl");
}

// Family, pitch and charset words of a font table entry.
bool IsFontWord(std::string_view w) {
  return w == "fnil" || w == "froman" || w == "fswiss" || w == "fmodern" || w == "fscript" || w == "fdecor" ||
         w == "ftech" || w == "fbidi" || w == "fcharset" || w == "fprq";
}

// Rebuilds a control word from its parts, for example "cellx" with 2880 gives "\cellx2880". No
// delimiting space is added, so results can be joined only to something that starts with a
// backslash.
String WordText(std::string_view w, bool hasParam, int v) {
  String t = "\\";
  t += w;
  if (hasParam) t += std::to_string(v);
  return t;
}

// Destinations whose content is not document text.
const char* const kSkipped[] = {"stylesheet",
                                "info",
                                "pict",
                                "object",
                                "header",
                                "headerl",
                                "headerr",
                                "headerf",
                                "footer",
                                "footerl",
                                "footerr",
                                "footerf",
                                "footnote",
                                "annotation",
                                "atnid",
                                "atnauthor",
                                "atndate",
                                "atnref",
                                "atnparent",
                                "atrfstart",
                                "atrfend",
                                "fldinst",
                                "listtable",
                                "listoverridetable",
                                "revtbl",
                                "rsidtbl",
                                "generator",
                                "themedata",
                                "colorschememapping",
                                "latentstyles",
                                "datastore",
                                "xmlnstbl",
                                "mmathPr",
                                "pgdsctbl",
                                "nonshppict",
                                "shp",
                                "shpinst",
                                "shprslt",
                                "objdata",
                                "template",
                                "userprops",
                                "docvar",
                                "ftnsep",
                                "ftnsepc",
                                "ftncn",
                                "aftnsep",
                                "aftnsepc",
                                "aftncn",
                                "xe",
                                "tc",
                                "tcn",
                                "bkmkstart",
                                "bkmkend",
                                "txe",
                                "comment",
                                "doccomm",
                                "operator",
                                "author",
                                "title",
                                "subject",
                                "keywords",
                                "company",
                                "category",
                                "manager",
                                "printim",
                                "creatim",
                                "revtim",
                                "buptim",
                                "falt",
                                "panose",
                                "filetbl",
                                "fchars",
                                "lchars",
                                "listpicture",
                                "pnseclvl",
                                "background",
                                "formfield",
                                "pntxta",
                                "pntxtb",
                                "blipuid",
                                "protusertbl",
                                "passwordhash",
                                "wgrffmtfilter",
                                "do",
                                "sp",
                                "sn",
                                "sv",
                                "ud"};

// Whole words are compared, so variants such as "headerl" need their own entry. The empty word
// that stands for an overlong one matches nothing.
bool IsSkipped(std::string_view word) {
  for (const char* s : kSkipped)
    if (word == s) return true;
  return false;
}

// Step() takes the input apart; OpenGroup() and CloseGroup() keep the state stack, Word() changes
// the state on top, and Text() adds characters to cur_ or to the table being read.
// FinishParagraph() moves cur_ to paras_. One object serves one Read(), which moves the result
// out; the bytes behind in_ must live until then.
class Reader {
 public:
  Reader(std::string_view in, const CharFormat& fallback) : in_(in), fallback_(fallback) {}

  std::vector<Paragraph> Read(DocumentFormat* format) {
    // This base state lies below the document's own group, so St() has an element to return even
    // before the first brace.
    stack_.push_back(State{});
    while (pos_ < in_.size() && !done_) Step();
    // A stray closing brace also ends the loop without setting finished_. Either way one paragraph
    // is closed at the end, so even empty input gives one empty paragraph.
    if (!finished_) FinishParagraph(stack_.back());  // a truncated document ends with its bytes
    if (format) {
      // Files a font entry that the input broke off before its semicolon or brace; with nothing
      // pending it does nothing.
      StoreFont();
      *format = DocumentFormat{};
      for (const auto& [number, entry] : fonts_) {
        // DefaultFont is an index into Fonts, not the RTF number. With fonts 0, 2 and 5 and \deff5
        // it becomes 2; without a matching entry it keeps its initial value.
        if (number == deff_) format->DefaultFont = static_cast<int>(format->Fonts.size());
        format->Fonts.push_back(entry);
      }
      // Entry 0 is the automatic colour, so it is left out: colour number 1 of the document
      // becomes Colors[0].
      if (colors_.size() > 1) format->Colors.assign(colors_.begin() + 1, colors_.end());
      format->PaperWidth = paper_w_;
      format->PaperHeight = paper_h_;
      format->MarginLeft = marg_l_;
      format->MarginRight = marg_r_;
      format->MarginTop = marg_t_;
      format->MarginBottom = marg_b_;
      format->Landscape = landscape_;
    }
    return std::move(paras_);
  }

 private:
  State& St() { return stack_.back(); }

  void Step() {
    // At least one byte is consumed on each call, which is what guarantees that the loop in Read()
    // ends.
    const char c = in_[pos_++];
    switch (c) {
      case '{': OpenGroup(); break;
      case '}': CloseGroup(); break;
      case '\\': ControlSequence(); break;
      // Raw line breaks only wrap the source. They are neither text nor counted as a fallback
      // character.
      case '\r':
      case '\n': break;
      default:
        if (skip_ > 0) {
          --skip_;
          break;
        }
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') break;
        Text(c);
        break;
    }
  }

  void OpenGroup() {
    skip_ = 0;
    // Groups beyond the limit are only counted, not pushed. Once the count has begun, deeper ones
    // must be counted too, or the closing braces would pop the wrong states.
    if (overflow_ > 0 || stack_.size() >= kMaxDepth) {
      ++overflow_;
      return;
    }
    stack_.push_back(stack_.back());
  }

  void CloseGroup() {
    skip_ = 0;
    star_ = false;
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    if (stack_.size() <= 1) {  // a closing brace with no group open
      done_ = true;
      return;
    }
    // Copied before the pop, because the destination and the final paragraph's format are needed
    // afterwards.
    const State closing = stack_.back();
    stack_.pop_back();
    // Groups nested inside the list text inherit its destination; the text is judged only when the
    // outermost one closes and is complete.
    if (closing.dest == Dest::ListText && St().dest != Dest::ListText) {
      // {\listtext •\tab} / {\pntext \'b7\tab}: a single symbol marks a bullet, "1." a number.
      String t;
      for (char ch : list_text_)
        if (ch != '\t' && ch != ' ') t += ch;
      // "\'b7\tab" leaves one symbol and sets the flag, while "1." leaves two characters and does
      // not. The flag then waits for the end of the paragraph.
      if (t.size() == 1 && !IsAlnum(static_cast<unsigned char>(t[0]))) bullet_ = true;
      list_text_.clear();
    }
    // Covers an entry whose name lacks the closing semicolon. It runs for each inner entry group
    // as well, which does no harm since StoreFont() empties the pending name.
    if (closing.dest == Dest::FontTable) StoreFont();
    if (stack_.size() == 1) {
      // The document group closed: its state is the last paragraph's.
      FinishParagraph(closing);
      finished_ = true;
      done_ = true;
    }
  }

  // A letter is recognised by having different upper and lower case forms, so accented letters
  // count as well.
  static bool IsAlnum(unsigned char c) { return (c >= '0' && c <= '9') || AnsiUpperChar(c) != AnsiLowerChar(c); }

  void ControlSequence() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      Symbol(c);
      return;
    }
    const size_t start = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    // Control words have at most 32 letters; a longer one is read whole and means nothing.
    const std::string_view word = pos_ - start <= 32 ? in_.substr(start, pos_ - start) : std::string_view();
    bool hasParam = false;
    long long param = 0;
    bool negative = false;
    // The minus belongs to the word only if a digit follows; in "\b-x" it stays in the input as
    // text.
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
        std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
      negative = true;
      ++pos_;
    }
    int digits = 0;
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      // Ten digits stay far within long long. Further digits are consumed but ignored, so they do
      // not turn up as text.
      if (digits++ < 10) param = param * 10 + (in_[pos_] - '0');
      hasParam = true;
      ++pos_;
    }
    // One space is the delimiter and part of the word; a second one is text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    // The upper limit fits an int with either sign, so negating the value cannot overflow.
    param = std::clamp(param, 0LL, 2147483647LL);
    const int value = static_cast<int>(negative ? -param : param);
    // Must come before anything looks at the bytes, since braces or backslashes among them would
    // upset the group stack. The length is cut to what is left of the input, and a negative one
    // counts as zero.
    if (word == "bin") {  // binary data: skip its bytes whatever the destination
      pos_ += std::min(static_cast<size_t>(std::max(value, 0)), in_.size() - pos_);
      return;
    }
    if (skip_ > 0) {  // a \uN fallback character given as a control word
      --skip_;
      return;
    }
    Word(word, hasParam, value);
  }

  void Symbol(char c) {
    if (c == '\'') {
      int byte = 0;
      int n = 0;
      // Takes up to two hex digits: "\'e4" gives 14 * 16 + 4 = 228. With no digit after the quote
      // nothing is written.
      while (n < 2 && pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_]))) {
        const char h = in_[pos_++];
        byte = byte * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
        ++n;
      }
      // The digits are consumed before this test, so a whole \'xx counts as one fallback
      // character.
      if (skip_ > 0) {
        --skip_;
        return;
      }
      if (n > 0) Text(static_cast<char>(byte));
      return;
    }
    if (skip_ > 0) {
      --skip_;
      return;
    }
    switch (c) {
      // clang-format off
      case '\\': case '{': case '}': Text(c); break;
      case '~': Text('\xA0'); break;
      case '_': Text('-'); break;
      case '*': star_ = true; break;
      // A backslash before a line break means \par. Of a CR LF pair only the CR gets here; Step()
      // drops the LF.
      case '\r': case '\n': Par(); break;
      default: break;  // \- optional hyphen, \: index subentry, \| formula
        // clang-format on
    }
  }

  // The order of the tests matters: depth and \* first, then words that switch the destination,
  // then words read by that destination. Only body words reach the row definition and the
  // formatting below.
  void Word(std::string_view w, bool hasParam, int v) {
    if (overflow_ > 0) return;  // inside groups nested too deep to keep
    State& s = St();
    // \* marks a destination that readers may ignore. Of these only \pn is followed, for its
    // bullet; other groups are skipped up to their closing brace.
    if (star_) {
      star_ = false;
      if (w == "pn")
        s.dest = Dest::Pn;
      else
        s.dest = Dest::Skip;
      return;
    }
    // Nothing inside a skipped group may switch the destination back, so this comes before the
    // tests below.
    if (s.dest == Dest::Skip) return;
    if (IsSkipped(w)) {
      s.dest = Dest::Skip;
      return;
    }
    if (w == "fonttbl") {
      s.dest = Dest::FontTable;
      return;
    }
    if (w == "colortbl") {
      s.dest = Dest::ColorTable;
      return;
    }
    if (w == "listtext" || w == "pntext") {
      s.dest = Dest::ListText;
      // Drops remains of an earlier list text, so that each mark is judged by its own characters.
      list_text_.clear();
      return;
    }
    if (w == "pn") {
      s.dest = Dest::Pn;
      return;
    }

    switch (s.dest) {
      case Dest::FontTable:
        if (w == "f") {
          // The previous entry has to be stored before font_num_ changes, or its name would go
          // under the new number.
          StoreFont();
          font_num_ = v;
        } else if (w == "u")
          Unicode(v);
        else if (IsFontWord(w) && font_props_.size() < 64)
          font_props_ += WordText(w, hasParam, v);
        return;
      case Dest::ColorTable:
        if (w == "red")
          color_r_ = std::clamp(v, 0, 255), color_set_ = true;
        else if (w == "green")
          color_g_ = std::clamp(v, 0, 255), color_set_ = true;
        else if (w == "blue")
          color_b_ = std::clamp(v, 0, 255), color_set_ = true;
        return;
      case Dest::Pn:
        if (w == "pnlvlblt") bullet_ = true;
        return;
      case Dest::ListText:
        if (w == "tab")
          Text('\t');
        else if (w == "u")
          Unicode(v);
        else if (w == "uc")
          s.uc = std::clamp(v, 0, 10);
        else if (w == "bullet")
          Text('\x95');
        return;
      default: break;
    }

    // A table row's definition is kept as it stands, from \trowd to the first other word.
    if (w == "trowd") {
      // A new \trowd replaces the old definition; without one, the following rows use the same
      // definition again.
      row_def_ = "\\trowd";
      in_row_def_ = true;
      return;
    }
    if (in_row_def_) {
      if (IsRowWord(w)) {
        if (row_def_.size() < 65536) row_def_ += WordText(w, hasParam, v);
        return;
      }
      // The first word that is not part of the definition ends it and is then handled below like
      // any other.
      in_row_def_ = false;
    }

    // Switches such as \b count as on without a number or with a nonzero one; \b0 turns them off.
    const bool on = !hasParam || v != 0;
    RawChar& c = s.chr;
    ParaFormat& p = s.para;
    // Characters and breaks.
    if (w == "par" || w == "line")
      Par();
    else if (w == "tab" || w == "cell")
      Text(kCellBreak);
    else if (w == "nestcell")
      Text(' ');  // a table inside a cell is read as text of that cell
    else if (w == "nestrow")
      Text(kCellLine);
    else if (w == "row")
      EndRow();
    else if (w == "intbl")
      s.intbl = true;
    else if (w == "u")
      Unicode(v);
    else if (w == "uc")
      s.uc = std::clamp(v, 0, 10);
    else if (w == "emdash")
      Text('\x97');
    else if (w == "endash")
      Text('\x96');
    else if (w == "bullet")
      Text('\x95');
    else if (w == "lquote")
      Text('\x91');
    else if (w == "rquote")
      Text('\x92');
    else if (w == "ldblquote")
      Text('\x93');
    else if (w == "rdblquote")
      Text('\x94');
    else if (w == "emspace" || w == "enspace" || w == "qmspace")
      Text(' ');
    // Document.
    else if (w == "deff")
      deff_ = v;
    else if (w == "paperw")
      paper_w_ = Twips(v);
    else if (w == "paperh")
      paper_h_ = Twips(v);
    else if (w == "margl")
      marg_l_ = Twips(v);
    else if (w == "margr")
      marg_r_ = Twips(v);
    else if (w == "margt")
      marg_t_ = Twips(v);
    else if (w == "margb")
      marg_b_ = Twips(v);
    else if (w == "landscape")
      landscape_ = true;
    // Character formatting.
    else if (w == "plain")
      c = RawChar{};
    else if (w == "f")
      c.font = v;
    else if (w == "fs")
      c.halfPoints = std::clamp(hasParam ? v : 24, 2, 3276);
    else if (w == "cf")
      c.color = v;
    else if (w == "b")
      SetStyle(c, fsBold, on);
    else if (w == "i")
      SetStyle(c, fsItalic, on);
    else if (w == "strike" || w == "striked")
      SetStyle(c, fsStrikeOut, on);
    else if (w == "ulnone")
      SetStyle(c, fsUnderline, false);
    else if (w.substr(0, 2) == "ul" && w != "ulc")
      SetStyle(c, fsUnderline, on);
    else if (w == "v")
      c.hidden = on;
    // Paragraph formatting.
    else if (w == "pard") {
      // The bullet is not reset here: it is held in bullet_, outside the paragraph state, so a
      // list mark read before \pard still counts.
      p = ParaFormat{};
      s.intbl = false;
    } else if (w == "ql")
      p.Alignment = Align::Left;
    else if (w == "qr")
      p.Alignment = Align::Right;
    else if (w == "qc")
      p.Alignment = Align::Center;
    else if (w == "qj")
      p.Alignment = Align::Justify;
    else if (w == "fi")
      p.FirstIndent = Twips(v);
    else if (w == "li")
      p.LeftIndent = Twips(v);
    else if (w == "ri")
      p.RightIndent = Twips(v);
    else if (w == "sb")
      p.SpaceBefore = std::clamp(v, 0, 31680);
    else if (w == "sa")
      p.SpaceAfter = std::clamp(v, 0, 31680);
    else if (w == "tx")
      AddTab(p, v);
  }

  // 31680 twips are 22 inches (1440 to the inch). Negative values are kept because a hanging
  // indent needs a negative \fi.
  static int Twips(int v) { return std::clamp(v, -31680, 31680); }
  static void SetStyle(RawChar& c, TFontStyle st, bool on) {
    if (on)
      c.style << st;
    else
      c.style >> st;
  }

  // Keeps the stops sorted and free of duplicates: 1440 after 720 and 2880 goes between them, a
  // second 720 is dropped. Stops beyond kMaxTabs are ignored.
  static void AddTab(ParaFormat& p, int v) {
    if (v <= 0 || v > 31680 || static_cast<int>(p.Tabs.size()) >= kMaxTabs) return;
    const auto it = std::lower_bound(p.Tabs.begin(), p.Tabs.end(), v);
    if (it == p.Tabs.end() || *it != v) p.Tabs.insert(it, v);
  }

  // \uN: the character in CP1252 where it has one, else "?"; then skip the fallback.
  void Unicode(int v) {
    char32_t u = static_cast<char32_t>(v < 0 ? v + 65536 : v);
    if ((u >= 0xD800 && u <= 0xDBFF) || (u < 0x20 && u != '\t')) {
      // first half of a pair (the second half writes the one "?"), or a control character
    } else {
      const int b = (u >= 0xDC00 && u <= 0xDFFF) ? -1 : UnicodeToCp1252(u);
      Text(b >= 0 ? static_cast<char>(b) : '?');
    }
    // Set even when no character was written, since the fallback follows in the input all the
    // same.
    skip_ = St().uc;
  }

  void Text(char ch) {
    if (overflow_ > 0) return;
    State& s = St();
    switch (s.dest) {
      case Dest::FontTable:
        if (ch == ';')
          StoreFont();
        else
          font_name_ += ch;
        return;
      case Dest::ColorTable:
        if (ch == ';') {
          // Red is the lowest byte: 255, 128, 0 gives 255 + 128 * 256 = 33023. An entry without
          // components becomes -1, which keeps automatic apart from black (0).
          colors_.push_back(color_set_ ? static_cast<TColor>(color_r_ | (color_g_ << 8) | (color_b_ << 16)) : -1);
          color_r_ = color_g_ = color_b_ = 0;
          color_set_ = false;
        }
        return;
      case Dest::ListText:
        if (list_text_.size() < 16) list_text_ += ch;
        return;
      case Dest::Body: break;
      default: return;
    }
    // Document text ends a row definition just as a foreign word does, even when the text is
    // hidden.
    in_row_def_ = false;
    if (s.chr.hidden || finished_) return;
    // last_raw_ survives from the previous paragraph, so an empty run list has to start a run even
    // if the format is unchanged. Formats are resolved here, once per run, with the fonts and
    // colours read so far.
    if (cur_.Runs.empty() || !(last_raw_ == s.chr)) {
      cur_.Runs.push_back(Run{String(), Resolve(s.chr)});
      last_raw_ = s.chr;
    }
    cur_.Runs.back().Text += ch;
  }

  void StoreFont() {
    String name = font_name_;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    // A repeated number replaces the earlier entry; an entry without number or name is dropped.
    // The pending text is cleared in either case, which makes repeated calls harmless.
    if (font_num_ >= 0 && !name.empty() && fonts_.size() < 4096) fonts_[font_num_] = FontEntry{name, font_props_};
    font_name_.clear();
    font_props_.clear();
  }

  CharFormat Resolve(const RawChar& c) const {
    CharFormat f;
    const auto it = fonts_.find(c.font >= 0 ? c.font : deff_);
    f.Name = it != fonts_.end() ? it->second.Name : fallback_.Name;
    f.HalfPoints = c.halfPoints;
    // Colour 0, numbers outside the table and automatic entries (-1) all end up with the fallback
    // colour.
    const bool known =
        c.color > 0 && c.color < static_cast<int>(colors_.size()) && colors_[static_cast<size_t>(c.color)] >= 0;
    f.Color = known ? colors_[static_cast<size_t>(c.color)] : fallback_.Color;
    f.Style = c.style;
    return f;
  }

  // Ends the paragraph (\par); a line break (\line) also starts a paragraph of the same format.
  // Inside a table cell both are a line break of the cell: the row stays one paragraph.
  void Par() {
    if (St().dest != Dest::Body || finished_) return;
    if (St().intbl) {
      Text(kCellLine);
      return;
    }
    FinishParagraph(St());
  }

  // A paragraph takes the paragraph state in force at its end.
  void FinishParagraph(const State& s) {
    cur_.Format = s.para;
    cur_.Format.Bullet = bullet_;
    cur_.EndFormat = Resolve(s.chr);
    Normalize(cur_);
    paras_.push_back(std::move(cur_));
    cur_ = Paragraph{};
    bullet_ = false;
  }

  // \row: the row's paragraph ends with the definition in force (the last \cell's tab dropped).
  void EndRow() {
    if (St().dest != Dest::Body || finished_) return;
    // Each \cell writes a break after its cell, but breaks only separate cells in a row paragraph:
    // "a\cell b\cell\row" must keep one. A run left empty by this is removed.
    if (!cur_.Runs.empty() && !cur_.Runs.back().Text.empty() && cur_.Runs.back().Text.back() == kCellBreak) {
      cur_.Runs.back().Text.pop_back();
      if (cur_.Runs.back().Text.empty()) cur_.Runs.pop_back();
    }
    in_row_def_ = false;
    // A nonempty Row is what marks a paragraph as a table row, so a row without a definition still
    // gets a bare one.
    cur_.Row = row_def_.empty() ? String("\\trowd") : row_def_;
    FinishParagraph(St());
    // What follows the row is no cell until a paragraph says \intbl again (writers that leave
    // out the \pard after a row mean the text after the table).
    St().intbl = false;
  }

  // Runs split by their raw state can resolve to the same format, for example a font number
  // missing from the table and one naming the fallback font. Such neighbours are joined here.
  static void Normalize(Paragraph& p) {
    std::vector<Run> out;
    for (Run& r : p.Runs) {
      if (r.Text.empty()) continue;
      if (!out.empty() && out.back().Format == r.Format)
        out.back().Text += r.Text;
      else
        out.push_back(std::move(r));
    }
    p.Runs = std::move(out);
  }

  // Counts the base state too, so 255 nested groups are kept.
  static constexpr size_t kMaxDepth = 256;

  std::string_view in_;
  size_t pos_ = 0;
  CharFormat fallback_;
  std::vector<State> stack_;
  // Open groups beyond kMaxDepth; while it is above zero, text and control words are ignored.
  size_t overflow_ = 0;
  bool star_ = false;
  int skip_ = 0;
  bool done_ = false;
  // Set only when the document group closed properly and its last paragraph is stored, whereas
  // done_ just stops the loop.
  bool finished_ = false;

  std::map<int, FontEntry> fonts_;
  int deff_ = 0;
  int font_num_ = -1;
  String font_name_;
  String font_props_;
  int paper_w_ = 0, paper_h_ = 0, marg_l_ = 0, marg_r_ = 0, marg_t_ = 0, marg_b_ = 0;
  bool landscape_ = false;
  String row_def_;  // the table row definition in force (RTF keeps it until the next \trowd)
  bool in_row_def_ = false;
  std::vector<TColor> colors_;
  int color_r_ = 0, color_g_ = 0, color_b_ = 0;
  bool color_set_ = false;
  String list_text_;
  bool bullet_ = false;

  std::vector<Paragraph> paras_;
  Paragraph cur_;
  RawChar last_raw_;
};

}  // namespace

// The signature is not checked here: input such as "abc" is read as body text and gives one
// paragraph. A null format only means that the document's tables and page settings are not
// returned.
std::vector<Paragraph> ReadRtf(std::string_view rtf, const CharFormat& fallback, DocumentFormat* format) {
  return Reader(rtf, fallback).Read(format);
}

}  // namespace richtext
