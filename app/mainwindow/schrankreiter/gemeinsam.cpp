/*
 * Shared helpers of the rack tab: they paint one grid cell from a description, choose colours for
 * groups and record fields, read a rack record and show a message box. The drawing handlers fill a
 * Zelle and hand it to ZelleZeichnen, which leaves the canvas with a solid brush. Lists, quote
 * character and status box come from the form that F() returns, so that form must exist first.
 */
#include "app/foundation/datenbank/datenbank.h"
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace racktab {

void ZelleZeichnen(TCanvas* c, const TRect& r, const Zelle& z) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = z.Hinten;
  c->FillRect(r);
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  c->Pen->Color = z.Linie;
  if (z.LinieUnten) {
    c->MoveTo(r.Left, r.Bottom - 1);
    c->LineTo(r.Right, r.Bottom - 1);
  }
  if (z.LinieRechts) {
    c->MoveTo(r.Right - 1, r.Top);
    c->LineTo(r.Right - 1, r.Bottom);
  }
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  c->Font->Color = z.Schrift;
  // A clear brush keeps the text from painting over the fill and the lines drawn before it.
  c->Brush->Style = bsClear;
  TRect t(r.Left + 1, r.Top - 1, r.Right - 2, r.Bottom - 1);
  c->DrawTextRect(" " + z.Text, t, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (z.Quadrat) {
    c->Brush->Style = bsSolid;
    c->Brush->Color = z.QuadratFarbe;
    const TRect q(r.Left + 4, r.Top + 2, r.Left + 16, r.Bottom - 2);
    c->FillRect(q);
    if (z.QuadratFarbe == clWhite) {
      c->Brush->Color = clGray;
      c->FrameRect(q);
    }
  }
  if (z.Markiert) {
    c->Brush->Style = bsSolid;
    c->Brush->Color = z.Rahmen;
    c->FrameRect(TRect(r.Left, r.Top, r.Right - 1, r.Bottom));
  }
  c->Brush->Style = bsSolid;
}

bool GruppenFarbe(const String& gruppe, TColor& farbe) {
  TStringList* gruppen = F().frm1_slSchrankgruppen;
  // On false, farbe stays untouched, so the caller keeps its own colour.
  if (!gruppen || gruppe.empty()) return false;
  const int p = gruppen->IndexOf(gruppe);
  if (p < 0) return false;
  // zFarbListe holds 24 rounds of 16 colour names; a group past its end takes the colour its
  // place in the round gives (the names repeat every 16 groups).
  int anzahl = 0;
  for (char ch : F().zFarbListe) anzahl += ch == '|';
  // The list has a bar at both ends, so there is one name fewer than bars. With 384 names, group
  // index 400 becomes 16 and reads field 17.
  anzahl = anzahl > 1 ? anzahl - 1 : 0;
  const int nr = anzahl > 0 ? p % anzahl : p;
  const String name = Feld(F().zFarbListe, nr + 1);
  // A colour name that is not known still counts as found and gives white.
  if (!IdentToColor(name, farbe)) farbe = clWhite;
  return true;
}

TColor FeldFarbe(int n) {
  if (n >= 18 && n <= 20) return clSilver;
  if (n >= 34 && n <= 36) return clPurple;
  switch (n) {
    case 1: return clBlue;
    case 2: return clGray;
    case 3: return clFuchsia;
    case 4: return clBlue;
    case 5:
    case 6: return clNavy;
    case 7:
    case 8: return clGreen;
    case 9:
    case 10: return clGray;
    case 11: return clOlive;
    case 12: return clPurple;
    default: return clBlack;
  }
}

// Gives the record as text split by bars; the caller takes a result without a leading bar as not
// found.
String SchrankLesen(const String& name, int modus) {
  TForm1& f = F();
  const String q = f.zHochkomma;
  // The rack name is bound as a parameter: names may hold quotes.
  const String sql = "SELECT * FROM " + q + "schraenke" + q + " WHERE " + q + "01_Schrankname" + q + " = ? LIMIT 1";
  return StringReplace(DB_TabelleLesen(modus, 0, sql, {name}, "|", f.frm1_rtf1_Status), "USV_Notstrom", "USV-Notstrom",
                       rfReplaceAll);
}

void Meldung(const String& text, const String& titel, int flags) { Application->MessageBox(text, titel, flags); }

}  // namespace racktab
