#pragma once
// The one place where program text (CP1252 bytes) meets Qt's Unicode strings, plus the other
// value conversions the on-screen backend needs (colours, file dialog filters).
#include <QColor>
#include <QFont>
#include <QString>

#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/fonts.h"

namespace vcl::qt {

// CP1252 bytes -> Unicode.
QString ToQt(const String& s);
// Unicode -> CP1252 bytes; characters CP1252 lacks become '?'.
String FromQt(const QString& s);

// TColor (0x00BBGGRR, system colours resolved) <-> QColor.
QColor ToQtColor(TColor c);
TColor FromQtColor(const QColor& c);

// A TFont as Qt font: the substituted family, the pixel height, the style (not the colour).
QFont ToQtFont(const TFont& font);

// Screen and control cursors (crHourGlass ...) as Qt cursor shapes.
Qt::CursorShape ToQtCursor(TCursor c);

// "Text|*.txt|Alle|*.*" -> "Text (*.txt);;Alle (*)" as QFileDialog reads name filters.
// A pattern list already shown in the description ("Bilder (*.bmp;*.jpg)") is not repeated.
QString ToQtFilter(const String& filter);

}  // namespace vcl::qt
