// RTF writer: the subset WordPad writes (font and colour tables, \pard paragraphs, \pn bullets,
// character runs), with CP1252 bytes above 127 as \'xx.
#include <algorithm>
#include <cstdio>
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

class Writer {
 public:
  // Every character format first (Register), then the tables are complete (Tables).
  void Tables(bool bullets) {
    bullets_ = bullets;
    if (bullets_) {
      bullet_font_ = static_cast<int>(fonts_.size());
      fonts_.push_back(kBulletFont);
    }
  }

  void Header(String& out) {
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl";
    for (size_t i = 0; i < fonts_.size(); ++i) {
      const bool symbol = bullets_ && static_cast<int>(i) == bullet_font_;
      out += "{\\f" + std::to_string(i) + (symbol ? "\\fnil\\fcharset2 " : "\\fnil\\fcharset0 ");
      String name = fonts_[i];
      name.erase(std::remove(name.begin(), name.end(), ';'), name.end());
      AppendEscaped(out, name);
      out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (TColor c : colors_) {
      out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
             std::to_string((c >> 16) & 0xFF) + ";";
    }
    out += "}\r\n\\viewkind4\\uc1";
  }

  // A paragraph; the mark of the one before it is written first (the last paragraph has none).
  void Para(String& out, const Paragraph& p, const CharFormat* endOfPrevious) {
    if (endOfPrevious) {
      WriteChar(out, *endOfPrevious);
      out += "\\par\r\n";
    }
    WritePara(out, p.Format);
    for (const Run& r : p.Runs) {
      WriteChar(out, r.Format);
      AppendEscaped(out, r.Text);
    }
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

  void WritePara(String& out, const ParaFormat& f) {
    out += "\\pard";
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
    const struct { TFontStyle s; const char* on; const char* off; } styles[] = {
        {fsBold, "\\b", "\\b0"}, {fsItalic, "\\i", "\\i0"},
        {fsUnderline, "\\ul", "\\ulnone"}, {fsStrikeOut, "\\strike", "\\strike0"}};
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

  std::vector<String> fonts_;
  std::vector<TColor> colors_;
  bool bullets_ = false;
  int bullet_font_ = 0;
  bool known_ = false;
  bool pending_space_ = false;
  int font_ = 0, half_points_ = 0, color_ = 0;
  TFontStyles style_;
};

}  // namespace

String WriteRtf(const std::vector<Paragraph>& paragraphs) {
  Writer w;
  bool bullets = false;
  for (const Paragraph& p : paragraphs) {
    for (const Run& r : p.Runs) w.Register(r.Format);
    w.Register(p.EndFormat);
    if (p.Format.Bullet) bullets = true;
  }
  w.Tables(bullets);
  String out;
  w.Header(out);
  for (size_t i = 0; i < paragraphs.size(); ++i) w.Para(out, paragraphs[i], i > 0 ? &paragraphs[i - 1].EndFormat : nullptr);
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
  m.writer.Para(m.buffer, p, m.first ? nullptr : &m.endOfPrevious);
  m.endOfPrevious = p.EndFormat;
  m.first = false;
  if (m.buffer.size() >= (1u << 16)) m.Flush();
}

void RtfStream::Finish() {
  Writer::Footer(impl_->buffer);
  impl_->Flush();
}

}  // namespace richtext
