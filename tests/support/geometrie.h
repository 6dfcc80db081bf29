#pragma once
// The geometry of a form's controls as a user sees it: every visible control lies inside its
// parent's client area, its caption fits into it in its own font (width and height), and no visible
// sibling covers it. Returns one line per fault, empty when all is well.
#include <QFontMetrics>
#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "platform/qt/text.h"
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/stdctrls.h"

namespace screentest {

// The caption as it is drawn: "&&" is one ampersand, a single "&" marks the accelerator.
inline String OhneKuerzel(const String& s) {
  String out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

// The room a control leaves its caption beside its frame, box or margins; -1 when the control
// shows no caption of its own.
inline int Textraum(const TControl* c) {
  if (auto* l = dynamic_cast<const TLabel*>(c)) return l->WordWrap ? -1 : c->Width;
  if (dynamic_cast<const TCheckBox*>(c) || dynamic_cast<const TRadioButton*>(c)) return c->Width - 18;
  if (dynamic_cast<const TButton*>(c)) return c->Width - 6;
  if (dynamic_cast<const TGroupBox*>(c)) return c->Width - 16;
  if (dynamic_cast<const TStaticText*>(c)) return c->Width;
  return -1;
}

// The faults below `wurzel` (not the root itself). `ueberlagernd`: controls that lie over others
// on purpose (floating boxes shown on demand); they are checked inside their parent but not for
// overlapping.
inline std::string GeometrieFehler(const TWinControl* wurzel, const std::set<const TControl*>& ueberlagernd = {}) {
  std::string fehler;
  auto melden = [&fehler](const TControl* c, const std::string& was) { fehler += c->Name() + ": " + was + "\n"; };
  for (int i = 0; i < wurzel->ControlCount; ++i) {
    const TControl* c = wurzel->Controls[i];
    if (!c->Visible || c->Width <= 0 || c->Height <= 0) continue;
    if (c->Left < 0 || c->Top < 0 || c->Left + c->Width > wurzel->ClientWidth ||
        c->Top + c->Height > wurzel->ClientHeight)
      melden(c, "outside " + wurzel->Name() + " (" + std::to_string(c->Left) + "," + std::to_string(c->Top) + " " +
                    std::to_string(c->Width) + "x" + std::to_string(c->Height) + " in " +
                    std::to_string(wurzel->ClientWidth) + "x" + std::to_string(wurzel->ClientHeight) + ")");
    const int raum = Textraum(c);
    const String text = OhneKuerzel(c->Caption());
    if (raum >= 0 && !text.empty()) {
      const QFontMetrics fm(vcl::qt::ToQtFont(*c->Font));
      const int breite = fm.horizontalAdvance(vcl::qt::ToQt(text));
      if (breite > raum)
        melden(c, "\"" + text + "\" needs " + std::to_string(breite) + " of " + std::to_string(raum) + " pixels");
      if (fm.height() > c->Height + 1)
        melden(c, "\"" + text + "\" is " + std::to_string(fm.height()) + " high in " + std::to_string(c->Height));
    }
    if (!ueberlagernd.count(c))
      for (int j = i + 1; j < wurzel->ControlCount; ++j) {
        const TControl* d = wurzel->Controls[j];
        if (!d->Visible || d->Width <= 0 || d->Height <= 0 || ueberlagernd.count(d)) continue;
        const bool frei = c->Left + c->Width <= d->Left || d->Left + d->Width <= c->Left ||
                          c->Top + c->Height <= d->Top || d->Top + d->Height <= c->Top;
        if (!frei) melden(c, "overlaps " + d->Name());
      }
    if (auto* w = dynamic_cast<const TWinControl*>(c)) fehler += GeometrieFehler(w, ueberlagernd);
  }
  return fehler;
}

// The faults of a check, each without its numbers: "<control>: outside <parent>", "<control>:
// overlaps <other>", "<control>: \"<text>\"", so that a list of known faults holds across sizes.
inline std::set<std::string> FehlerOhneZahlen(const std::string& fehler) {
  std::set<std::string> out;
  std::istringstream in(fehler);
  for (std::string zeile; std::getline(in, zeile);) {
    for (const char* schnitt : {" (", " needs ", " is "})
      if (const size_t i = zeile.find(schnitt); i != std::string::npos) zeile.resize(i);
    out.insert(zeile);
  }
  return out;
}

}  // namespace screentest
