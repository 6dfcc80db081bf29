#pragma once
// Inside the component editor: what its source files share.
#include "app/components/akeditor.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/mainform.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/core/sysutils.h"

namespace akintern {

inline String F(int n, const String& satz) { return DateiPipe(1, n, satz, ""); }
inline String FT(int n, const String& satz) { return DateiPipe(1, n, satz, "!!"); }

constexpr TColor kHellgrau = static_cast<TColor>(0xEEEEEE);
constexpr TColor kCreme = static_cast<TColor>(0xF0FBFF);
constexpr TColor kFix = static_cast<TColor>(0xFFEEDD);
constexpr TColor kHimmel = static_cast<TColor>(0xF0CAA6);
constexpr TColor kGeld = static_cast<TColor>(0xC0DCC0);
constexpr TColor kNeutral = static_cast<TColor>(0xE0E0E0);
constexpr TColor kGrau = static_cast<TColor>(0x808080);

// The database is connected (the main window's status panel 5 reads "0").
inline bool Verbunden() { return Form1 && Form1->Connected(); }
inline bool Beobachter() { return Form1 && Form1->ObserverMode(); }
inline bool Debug() { return Form1 && Form1->oDebug; }

// A question box with caption "Sicherheitsabfrage"; true for Yes.
inline bool Frage(const String& text, unsigned icon, bool neinVorgabe) {
  return Application->MessageBox(text, "Sicherheitsabfrage",
                                 MB_YESNO | icon | (neinVorgabe ? MB_DEFBUTTON2 : 0)) == IDYES;
}

// Paints a cell of an owner-drawn grid: background, " " + text in Arial 8, vertically centred.
void TextZelle(TCanvas* c, const TRect& r, const String& text, TColor farbe, TColor hg, bool fett = false);
// The red frame of a selected cell or item.
void RoterRahmen(TCanvas* c, const TRect& r);
// The option lists' Tag protocol: Tag 99 sets the header and the check marks from the flags (items
// 1..), Tag 0 (a user's click) copies the check marks into the flags and gives true; the Tag is
// reset either way.
bool OptionenHaken(TCheckListBox* liste, std::initializer_list<bool*> flags);
// The one-line text drawing of the editor's cells and grids.
void Schreiben(TCanvas* c, const String& text, TRect r, unsigned flags, TColor farbe, TColor hg);

}  // namespace akintern
