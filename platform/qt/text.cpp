/*
 * Converts strings, colours, fonts, cursors and file filters between the program's types and Qt's.
 * The functions keep no state and can be called in any order. Text goes through the CP1252 table
 * one character at a time, and the font and filter conversions build on ToQt.
 */
#include "platform/qt/text.h"

#include <QStringList>

#include "platform/vcl/core/cp1252.h"

namespace vcl::qt {

QString ToQt(const String& s) {
  QString out;
  out.reserve(static_cast<qsizetype>(s.size()));
  // The cast to unsigned char matters for bytes from 0x80 up, which are negative where plain char
  // is signed.
  for (char c : s) out.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(c)))));
  return out;
}

String FromQt(const QString& s) {
  String out;
  out.reserve(static_cast<size_t>(s.size()));
  for (qsizetype i = 0; i < s.size(); ++i) {
    char32_t u = s.at(i).unicode();
    // A character beyond the 16-bit range takes two QChars; joining them makes it one '?' and not
    // two. The bounds test keeps a high surrogate at the end of the string from reading past it.
    if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
      u = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
      ++i;
    }
    int b = UnicodeToCp1252(u);
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

QColor ToQtColor(TColor c) {
  TColor rgb = ColorToRGB(c);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The alpha value is dropped, as TColor has no place for it.
TColor FromQtColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QFont ToQtFont(const TFont& font) {
  QFont f(ToQt(SubstituteFontFamily(font.Name)));
  int h = font.Height;
  // Height may carry either sign, and both give the same pixel size. A height of 0 leaves Qt's
  // default size.
  if (h != 0) f.setPixelSize(h < 0 ? -h : h);
  f.setBold(font.Style.Contains(fsBold));
  f.setItalic(font.Style.Contains(fsItalic));
  f.setUnderline(font.Style.Contains(fsUnderline));
  f.setStrikeOut(font.Style.Contains(fsStrikeOut));
  return f;
}

Qt::CursorShape ToQtCursor(TCursor c) {
  switch (c) {
    // clang-format off
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: case crSQLWait: return Qt::WaitCursor;
    case crAppStart: return Qt::BusyCursor;
    case crDrag: case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
      // clang-format on
  }
}

QString ToQtFilter(const String& filter) {
  QStringList parts = ToQt(filter).split(QLatin1Char('|'));
  QStringList out;
  // Parts are taken in pairs of description and patterns; a last description without patterns is
  // dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i].trimmed();
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      // "*.*" means every file here, also those without a dot.
      if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    }
    // Qt reads the patterns from the last parenthesised group; a description that already
    // ends in a pattern list loses it, so the list is not shown twice.
    if (name.endsWith(QLatin1Char(')'))) {
      qsizetype open = name.lastIndexOf(QLatin1Char('('));
      // "Bilder (*.bmp)" is cut to "Bilder", while "Bericht (alt)" stays whole because its group
      // has no asterisk. A name that is nothing but a group is kept, so that it does not end up
      // empty.
      if (open > 0 && name.indexOf(QLatin1Char('*'), open) > 0) name = name.left(open).trimmed();
    }
    out << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return out.join(QStringLiteral(";;"));
}

}  // namespace vcl::qt
