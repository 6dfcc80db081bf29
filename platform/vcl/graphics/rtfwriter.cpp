// RTF writer: the subset WordPad writes (font and colour tables, \pard paragraphs, \pn bullets,
// character runs), with CP1252 bytes above 127 as \'xx.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/vcl/graphics/richtext.h"

namespace richtext {

namespace {

const char* const kBulletFont = "Symbol";

void AppendEscaped(String& out, std::string_view text) {
  size_t plain = 0;  // start of the run of characters that go out as they are
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x80 && c != '\\' && c != '{' && c != '}') continue;
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c == static_cast<unsigned char>(kCellLine)) {
      out += "\\line ";
    } else if (c >= 0x80) {
      static constexpr char kHex[] = "0123456789abcdef";
      const char hex[4] = {'\\', '\'', kHex[c >> 4], kHex[c & 15]};
      out.append(hex, 4);
    }
  }
  out.append(text.data() + plain, text.size() - plain);
}

void AppendWord(String& out, const char* word, int value) {
  out += '\\';
  out += word;
  out += std::to_string(value);
}

// The number of cells a row definition gives (its \cellx words).
int CellCount(std::string_view def) {
  int n = 0;
  for (size_t at = def.find("\\cellx"); at != std::string_view::npos; at = def.find("\\cellx", at + 1)) ++n;
  return n;
}

// The last \cellx edge of a row definition (0 without one).
int LastEdge(std::string_view def) {
  const size_t at = def.rfind("\\cellx");
  if (at == std::string_view::npos) return 0;
  return std::atoi(String(def.substr(at + 6)).c_str());
}

// A row's cells: its runs split at the cell breaks.
std::vector<std::vector<Run>> Cells(const Paragraph& p) {
  std::vector<std::vector<Run>> cells(1);
  for (const Run& r : p.Runs) {
    size_t start = 0;
    for (size_t i = r.Text.find(kCellBreak); i != String::npos; i = r.Text.find(kCellBreak, start)) {
      if (i > start) cells.back().push_back(Run{r.Text.substr(start, i - start), r.Format});
      cells.emplace_back();
      start = i + 1;
    }
    if (start < r.Text.size()) cells.back().push_back(Run{r.Text.substr(start), r.Format});
  }
  return cells;
}

class Writer {
 public:
  // The font and colour tables of the document come first, in their order, so that the numbers
  // a row definition uses keep their meaning; then every character format (Register), then the
  // tables are complete (Tables).
  void Preset(const DocumentFormat& f) {
    format_ = &f;
    for (const FontEntry& e : f.Fonts) {
      fonts_.push_back(e.Name);
      font_props_.push_back(e.Properties);
    }
    colors_ = f.Colors;
  }

  void Tables(bool bullets) {
    bullets_ = bullets;
    if (bullets_) {
      bullet_font_ = static_cast<int>(fonts_.size());
      fonts_.push_back(kBulletFont);
    }
  }

  void Header(String& out) {
    const int deff = format_ && format_->DefaultFont < static_cast<int>(fonts_.size()) ? format_->DefaultFont : 0;
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff" + std::to_string(deff) + "\\deflang1031{\\fonttbl";
    for (size_t i = 0; i < fonts_.size(); ++i) {
      const bool symbol = bullets_ && static_cast<int>(i) == bullet_font_;
      const String props = i < font_props_.size() && !font_props_[i].empty() ? font_props_[i]
                           : symbol                                          ? String("\\fnil\\fcharset2")
                                                                             : String("\\fnil\\fcharset0");
      out += "{\\f" + std::to_string(i) + props + " ";
      String name = fonts_[i];
      name.erase(std::remove(name.begin(), name.end(), ';'), name.end());
      AppendEscaped(out, name);
      out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (TColor c : colors_) {
      if (c >= 0)
        out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
               std::to_string((c >> 16) & 0xFF);
      out += ";";
    }
    out += "}\r\n";
    if (format_) {
      const DocumentFormat& f = *format_;
      const struct {
        const char* word;
        int value;
      } page[] = {{"paperw", f.PaperWidth}, {"paperh", f.PaperHeight}, {"margl", f.MarginLeft},
                  {"margr", f.MarginRight}, {"margt", f.MarginTop},    {"margb", f.MarginBottom}};
      for (const auto& w : page)
        if (w.value > 0) AppendWord(out, w.word, w.value);
      if (f.Landscape) out += "\\landscape";
    }
    out += "\\viewkind4\\uc1";
  }

  // A paragraph; the mark of the one before it is written first (the last paragraph has none,
  // a table row its own \row, so the next paragraph gets none from it).
  void Para(String& out, const Paragraph& p, const CharFormat* endOfPrevious) {
    if (endOfPrevious) {
      WriteChar(out, *endOfPrevious);
      out += "\\par\r\n";
    }
    if (!p.Row.empty()) {
      Row(out, p);
      return;
    }
    WritePara(out, p.Format, false);
    for (const Run& r : p.Runs) {
      WriteChar(out, r.Format);
      AppendEscaped(out, r.Text);
    }
  }

  // A table row: its definition, then each cell as a paragraph in the table ending in \cell.
  // The row keeps as many cells as its definition gives: texts beyond them join the last cell,
  // missing cells stay empty, and a definition short of edges gets more of the last width.
  void Row(String& out, const Paragraph& p) {
    std::vector<std::vector<Run>> cells = Cells(p);
    String def = p.Row;
    int defined = CellCount(def);
    if (defined == 0 || static_cast<int>(cells.size()) < defined) {
      cells.resize(static_cast<size_t>(std::max<int>(defined, static_cast<int>(cells.size()))));
    } else if (static_cast<int>(cells.size()) > defined) {
      std::vector<Run>& last = cells[static_cast<size_t>(defined - 1)];
      for (size_t i = static_cast<size_t>(defined); i < cells.size(); ++i) {
        last.push_back(Run{String(1, '\t'), last.empty() ? p.EndFormat : last.back().Format});
        last.insert(last.end(), cells[i].begin(), cells[i].end());
      }
      cells.resize(static_cast<size_t>(defined));
    }
    const int edge = LastEdge(def);
    const int width = defined > 0 && edge > 0 ? std::max(1, edge / defined) : 1440;
    for (int i = defined; i < static_cast<int>(cells.size()); ++i)
      AppendWord(def, "cellx", edge + (i - defined + 1) * width);
    out += def;
    out += "\r\n";
    for (const std::vector<Run>& cell : cells) {
      WritePara(out, p.Format, true);
      for (const Run& r : cell) {
        WriteChar(out, r.Format);
        AppendEscaped(out, r.Text);
      }
      out += "\\cell";
      pending_space_ = true;
    }
    out += "\\row\r\n";
    pending_space_ = false;
  }

  static void Footer(String& out) { out += "}\r\n"; }

  void Register(const CharFormat& f) {
    if (std::find(fonts_.begin(), fonts_.end(), f.Name) == fonts_.end()) fonts_.push_back(f.Name);
    if (!IsAuto(f.Color) && std::find(colors_.begin(), colors_.end(), Rgb(f.Color)) == colors_.end())
      colors_.push_back(Rgb(f.Color));
  }

 private:
  // Automatic colour (\cf0), or the RGB value other system colours stand for.
  static bool IsAuto(TColor c) { return c == clWindowText || c == clDefault || c == clNone; }
  static TColor Rgb(TColor c) { return c < 0 ? ColorToRGB(c) : c & 0xFFFFFF; }

  void WritePara(String& out, const ParaFormat& f, bool inTable) {
    out += "\\pard";
    if (inTable) out += "\\intbl";
    if (f.Bullet) {
      const String bf = std::to_string(bullet_font_);
      out += "{\\pntext\\f" + bf + "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + bf + "\\pnindent0{\\pntxtb\\'b7}}";
    }
    // The alignment word always follows, so the group above never meets a delimiting space.
    switch (f.Alignment) {
      case Align::Left: out += "\\ql"; break;
      case Align::Right: out += "\\qr"; break;
      case Align::Center: out += "\\qc"; break;
      case Align::Justify: out += "\\qj"; break;
    }
    if (f.FirstIndent != 0) AppendWord(out, "fi", f.FirstIndent);
    if (f.LeftIndent != 0) AppendWord(out, "li", f.LeftIndent);
    if (f.RightIndent != 0) AppendWord(out, "ri", f.RightIndent);
    if (f.SpaceBefore != 0) AppendWord(out, "sb", f.SpaceBefore);
    if (f.SpaceAfter != 0) AppendWord(out, "sa", f.SpaceAfter);
    for (int tab : f.Tabs)
      if (tab > 0) AppendWord(out, "tx", tab);
    pending_space_ = true;
  }

  void WriteChar(String& out, const CharFormat& f) {
    const int font = static_cast<int>(std::find(fonts_.begin(), fonts_.end(), f.Name) - fonts_.begin());
    const auto ci = std::find(colors_.begin(), colors_.end(), Rgb(f.Color));
    const int color = IsAuto(f.Color) ? 0 : static_cast<int>(ci - colors_.begin()) + 1;
    const size_t before = out.size();
    if (!known_ || font != font_) AppendWord(out, "f", font);
    if (!known_ || f.HalfPoints != half_points_) AppendWord(out, "fs", f.HalfPoints);
    if (!known_ || color != color_) AppendWord(out, "cf", color);
    const struct {
      TFontStyle s;
      const char* on;
      const char* off;
    } styles[] = {{fsBold, "\\b", "\\b0"},
                  {fsItalic, "\\i", "\\i0"},
                  {fsUnderline, "\\ul", "\\ulnone"},
                  {fsStrikeOut, "\\strike", "\\strike0"}};
    for (const auto& s : styles) {
      const bool on = f.Style.Contains(s.s);
      if (!known_ || on != style_.Contains(s.s)) out += on ? s.on : s.off;
    }
    known_ = true;
    font_ = font;
    half_points_ = f.HalfPoints;
    color_ = color;
    style_ = f.Style;
    // A control word before text needs its delimiting space.
    if (out.size() != before || pending_space_) out += ' ';
    pending_space_ = false;
  }

  const DocumentFormat* format_ = nullptr;
  std::vector<String> fonts_;
  std::vector<String> font_props_;  // the document's own entries' words, by index
  std::vector<TColor> colors_;
  bool bullets_ = false;
  int bullet_font_ = 0;
  bool known_ = false;
  bool pending_space_ = false;
  int font_ = 0, half_points_ = 0, color_ = 0;
  TFontStyles style_;
};

}  // namespace

String WriteRtf(const std::vector<Paragraph>& paragraphs, const DocumentFormat* format) {
  Writer w;
  if (format) w.Preset(*format);
  bool bullets = false;
  for (const Paragraph& p : paragraphs) {
    for (const Run& r : p.Runs) w.Register(r.Format);
    w.Register(p.EndFormat);
    if (p.Format.Bullet) bullets = true;
  }
  w.Tables(bullets);
  String out;
  w.Header(out);
  for (size_t i = 0; i < paragraphs.size(); ++i)
    w.Para(out, paragraphs[i], i > 0 && paragraphs[i - 1].Row.empty() ? &paragraphs[i - 1].EndFormat : nullptr);
  Writer::Footer(out);
  return out;
}

struct RtfStream::Impl {
  Impl(std::function<void(std::string_view)> s, const std::vector<CharFormat>& formats, bool bullets)
      : sink(std::move(s)) {
    for (const CharFormat& f : formats) writer.Register(f);
    writer.Tables(bullets);
  }
  std::function<void(std::string_view)> sink;
  Writer writer;
  String buffer;
  CharFormat endOfPrevious;
  bool first = true;
  bool previousRow = false;
  void Flush() {
    sink(buffer);
    buffer.clear();
  }
};

RtfStream::RtfStream(std::function<void(std::string_view)> sink, const std::vector<CharFormat>& formats, bool bullets)
    : impl_(std::make_unique<Impl>(std::move(sink), formats, bullets)) {
  impl_->writer.Header(impl_->buffer);
}

RtfStream::~RtfStream() = default;

void RtfStream::Add(const Paragraph& p) {
  Impl& m = *impl_;
  m.writer.Para(m.buffer, p, m.first || m.previousRow ? nullptr : &m.endOfPrevious);
  m.endOfPrevious = p.EndFormat;
  m.first = false;
  m.previousRow = !p.Row.empty();
  if (m.buffer.size() >= (1u << 16)) m.Flush();
}

void RtfStream::Finish() {
  Writer::Footer(impl_->buffer);
  impl_->Flush();
}

}  // namespace richtext
