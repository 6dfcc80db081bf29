/*
 * Answers the dialogs' questions about the program window and paints list cells, tabs and symbols
 * onto a canvas the caller passes in. The list painters build on each other: Gitterzelle trims the
 * rectangle and hands it to ZelleGanz, which fills the ground before the lines and the text go on
 * top, and Sortkopf decides whether Sortmarke draws at all. They set font, pen and brush without
 * restoring the earlier values, so a caller sets its own again before it draws on. Symbols come
 * from Symbole() unless a style names its own list. Menus are built first and handed to the menu
 * painter afterwards.
 */
#include "app/foundation/kit/kit.h"

#include <algorithm>
#include <vector>

#include "app/foundation/farben.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace kit {

String F(int n, const String& Satz) { return DateiPipe(1, n, Satz, ""); }
String FT(int n, const String& Satz) { return DateiPipe(1, n, Satz, "!!"); }

// Program() is tested first because a dialog may ask while no program window exists; the test
// keeps the null pointer from being followed.
bool Verbunden() { return Program() && Program()->Connected(); }
bool Beobachter() { return Program() && Program()->ObserverMode(); }
bool Debug() { return Program() && Program()->oDebug; }
String Benutzer() { return Program() ? DateiPipe(1, 1, Program()->zAktBenutzer, "!!") : String(); }
String Computer() { return Program() ? Trim(Program()->ComputerCaption()) : String(); }

bool Frage(const String& Text, const String& Caption, unsigned Icon, bool NeinVorgabe) {
  // Only IDYES counts as consent, so a box that could not be shown reads as No.
  return Application->MessageBox(Text, Caption, MB_YESNO | Icon | (NeinVorgabe ? MB_DEFBUTTON2 : 0)) == IDYES;
}

void Zeile(TCanvas* c, const TRect& r, const String& Text, TColor Farbe, TColor Hintergrund, const String& Grau,
           bool Fett) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = Hintergrund;
  c->FillRect(r);
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = Fett ? TFontStyles() << fsBold : TFontStyles();
  c->Font->Color = Farbe;
  // The brush turns clear only after the fill; a solid one would paint a box behind the letters.
  c->Brush->Style = bsClear;
  TRect t(r.Left + 1, r.Top, r.Right - 2, r.Bottom);
  DrawText(c, Text, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  if (!Grau.empty()) {
    c->Font->Color = farbe::kMittelgrau;
    // The grey part starts where the main text ends, measured while the font is still bold if Fett
    // asked for it. With r.Left = 10 and a text 40 pixels wide it starts at 51.
    TRect g(t.Left + c->TextWidth(Text), t.Top, t.Right, t.Bottom);
    DrawText(c, Grau, g, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  }
  // Listeneintrag sets no font style of its own, so bold left on the canvas would carry over into
  // it.
  if (Fett) c->Font->Style = TFontStyles();
  c->Brush->Style = bsSolid;
}

void Linien(TCanvas* c, const TRect& r, TColor Linie, bool Unten, bool Rechts) {
  c->Pen->Color = Linie;
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  if (Unten) {
    c->MoveTo(r.Left, r.Bottom - 1);
    // LineTo leaves out its end point. For a cell from 0,0 to 50,20 the bottom line covers x 0 to
    // 48 at y 19, and the right line covers y 0 to 19 at x 49, so the corner pixel belongs to the
    // right line alone.
    c->LineTo(r.Right - 1, r.Bottom - 1);
  }
  if (Rechts) {
    c->MoveTo(r.Right - 1, r.Top);
    c->LineTo(r.Right - 1, r.Bottom);
  }
}

namespace {
void TextSchreiben(TCanvas* c, const TRect& r, TColor Schrift, const String& Text, bool Blank, int Oben) {
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  c->Font->Color = Schrift;
  c->Brush->Style = bsClear;
  // Only the top edge moves by Oben, and the text is centred in what results: a cell from 0 to 20
  // with Oben = -1 centres in -1 to 20, which lifts the text by about half a pixel before
  // rounding.
  TRect t(r.Left + 1, r.Top + Oben, r.Right - 2, r.Bottom);
  c->DrawTextRect(Blank ? " " + Text : Text, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}
}  // namespace

void Zelle(TCanvas* c, const TRect& r, TColor Linie, bool Unten, bool Rechts, TColor Schrift, const String& Text) {
  Linien(c, r, Linie, Unten, Rechts);
  TextSchreiben(c, r, Schrift, Text, true, -1);
}

void ZelleGanz(TCanvas* c, const TRect& r, const Zellart& Art, const String& Text) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = Art.Grund;
  // With Schmal the column at r.Right - 1 keeps what the canvas already showed, unless Rechts then
  // draws its line there.
  c->FillRect(Art.Schmal ? TRect(r.Left, r.Top, r.Right - 1, r.Bottom) : r);
  Linien(c, r, Art.Linie, Art.Unten, Art.Rechts);
  TextSchreiben(c, r, Art.Schrift, Text, Art.Blank, Art.Oben);
  c->Brush->Style = bsSolid;
}

void Rahmen(TCanvas* c, const TRect& r, TColor Farbe) {
  // Rectangle fills its inside with the current brush, so a solid one would wipe out the cell
  // being framed.
  c->Brush->Style = bsClear;
  c->Pen->Color = Farbe;
  c->Pen->Width = 1;
  c->Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  c->Brush->Style = bsSolid;
}

void Listeneintrag(TCanvas* c, const TRect& r, int Index, bool Aktiv, const String& Text) {
  c->Brush->Style = bsSolid;
  // The condition groups as (Aktiv && Index % 2): in an enabled box item 3 is white and item 4
  // grey, in a disabled one both are grey.
  c->Brush->Color = Aktiv && Index % 2 ? clWhite : farbe::kSilbergrau;
  c->FillRect(r);
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Color = Aktiv ? clNavy : clGray;
  c->Brush->Style = bsClear;
  TRect t(r.Left + 2, r.Top, r.Right, r.Bottom);
  DrawText(c, Text, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  c->Brush->Style = bsSolid;
}

Zellart Gitterstil::Art(Teil T, int Zeile) const {
  switch (T) {
    case Teil::Kopf:
      return {.Grund = KopfGrund, .Linie = KopfLinie, .Schrift = KopfSchrift, .Unten = true, .Rechts = true};
    case Teil::Nummer: return {.Grund = NrGrund, .Linie = NrLinie, .Schrift = NrSchrift, .Unten = true, .Rechts = true};
    case Teil::Daten: break;
  }
  // Even rows take the grey ground: with ZeileOdd row 2 is grey and row 3 white. Blank, Oben and
  // Schmal keep the Zellart defaults here as in the fixed parts, so a caller may change them in
  // the returned copy before painting.
  return {.Grund = ZeileOdd && Zeile % 2 == 0 ? Grau : clWhite, .Linie = Linie, .Unten = RahmenZ, .Rechts = RahmenS};
}

void Gitterzelle(TCanvas* c, const TRect& r, Teil T, const Zellart& Art, const String& Text, const Gitterstil& Stil) {
  TRect z = r;
  // Narrowing the rectangle itself moves the lines and the text too, which Schmal does not. With
  // r.Right = 50 a header's right line falls at x = 48, a data cell's at 49.
  if (T != Teil::Daten && Stil.FestEnger) z.Right -= 1;
  ZelleGanz(c, z, Art, Text);
}

void Sortmarke(TCanvas* c, const TRect& r, bool Absteigend, const Gitterstil& Stil, std::optional<int> Hoehe) {
  if (Stil.SortRahmen) Rahmen(c, TRect(r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom - 2), Absteigend ? clRed : clBlue);
  TImageList* liste = Stil.SortSymbole ? Stil.SortSymbole : Symbole();
  const int nr = Absteigend ? Stil.SortAb : Stil.SortAuf, x = r.Right - Stil.SymbolAbstand, y = r.Top + Stil.SymbolOben;
  // No height and a height of 0 are different cases: the first draws the symbol at its own size,
  // while 0 under Stauchen draws nothing. For a list 16 pixels high, Stauchen turns a height of 10
  // into 10 and a height of 20 into 16.
  if (!Hoehe) {
    liste->Draw(c, x, y, nr, true);
  } else if (Stil.Stauchen) {
    if (*Hoehe > 0) liste->StretchDraw(c, TRect(x, y, x + liste->Width, y + std::min<int>(liste->Height, *Hoehe)), nr);
  } else {
    liste->DrawHeight(c, x, y, nr, *Hoehe);
  }
}

void Sortkopf(TCanvas* c, const TRect& r, int Spalte, const Gitterstil& Stil, std::optional<int> Hoehe) {
  // Because 0 stands for unsorted, column 0 never gets a mark.
  if (Stil.SortSpalte > 0 && Spalte == Stil.SortSpalte) Sortmarke(c, r, Stil.Absteigend, Stil, Hoehe);
}

void Auswahlrahmen(TCanvas* c, const TRect& r, const Gitterstil& Stil) {
  Rahmen(c, TRect(r.Left, r.Top, r.Right - 1, r.Bottom), Stil.Auswahl);
}

void Reiter(TCanvas* c, const TRect& r, const String& Titel, int Nr, const Reiterstil& Stil) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = Stil.Grund;
  TRect t = r;
  // Without Kopf and without a symbol the strip above the caption is left as it was; only the
  // caption's rectangle is filled further down.
  if (Stil.Kopf || Nr >= 0) c->FillRect(r);
  if (Nr >= 0) {
    TImageList* liste = Stil.Symbole ? Stil.Symbole : Symbole();
    const int x = r.Left + 5, y = r.Top + Stil.SymbolOben;
    if (Stil.Symbolmaske == Maske::Liste) {
      liste->Draw(c, x, y, Nr, true);
    } else if (Nr < liste->Count) {
      TBitmap bild;
      liste->GetBitmap(Nr, &bild);
      bild.Transparent = true;
      if (Stil.Symbolmaske == Maske::UntenLinks) {
        bild.TransparentMode = tmAuto;
      } else {
        const TColor ecke = bild.Canvas->Pixels[0][0];
        // If a black corner made black transparent, black strokes inside the symbol would vanish
        // with it.
        bild.TransparentColor = ecke == clBlack ? clSilver : ecke;
      }
      c->Draw(x, y, &bild);
    }
    t.Left += 22;
    t.Right -= 5;
  }
  t.Top += Stil.TextOben;
  // This needs the solid brush set at the start, so it must stay ahead of bsClear. The left edge
  // has already moved past the symbol, which is therefore not painted over.
  if (!Stil.Kopf) c->FillRect(t);
  c->Font->Name = Stil.Schriftart;
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  c->Font->Color = Stil.Schrift;
  c->Brush->Style = bsClear;
  c->DrawTextRect(Titel, t, DT_CENTER | DT_SINGLELINE | (Stil.Mitte ? DT_VCENTER : 0));
  c->Brush->Style = bsSolid;
}

void MenueBauen(TComponent* Owner, TMenuItem* Wurzel, const Menuepunkt* Erster, const Menuepunkt* Ende,
                const std::function<void(TMenuItem*, const Menuepunkt&)>& Fertig) {
  // The item last placed at each depth is the parent of the next deeper entries; each parent
  // counts the places filled so far.
  std::vector<TMenuItem*> eltern{Wurzel};
  std::vector<int> platz{0};
  for (const Menuepunkt* e = Erster; e != Ende; ++e) {
    // Cutting back to this depth drops the parents of deeper branches that are finished. The first
    // entry must have depth 0 and each later one at most one more than its predecessor, or the new
    // slot would hold a null parent. For depths 0, 1, 1, 0 the second and third entries go under
    // the first at places 0 and 1, and the fourth goes under the root at place 1.
    eltern.resize(e->Ebene + 1);
    platz.resize(e->Ebene + 1);
    const bool benannt = e->Name && *e->Name;
    // Entries without a name cannot be found again, so each call makes them new.
    TMenuItem* item = benannt ? dynamic_cast<TMenuItem*>(Owner->FindComponent(e->Name)) : nullptr;
    if (!item) {
      item = new TMenuItem(Owner);
      if (benannt) item->Name = e->Name;
    }
    item->Caption = e->Text;
    // Unlike Name, Taste must not be null, since its first character is read unchecked. An empty
    // one leaves a reused item's shortcut alone.
    if (*e->Taste) item->ShortCut = TextToShortCut(e->Taste);
    if (e->Symbol >= 0) item->ImageIndex = e->Symbol;
    if (e->Klick) item->OnClick = e->Klick;
    if (Fertig) Fertig(item, *e);
    TMenuItem* oben = eltern[e->Ebene];
    // A menu item can sit in only one place, so it leaves its old parent before the insert. Doing
    // this first also makes oben->Count right for the limit below when the old and the new parent
    // are the same.
    if (TMenuItem* alt = item->Parent) alt->Remove(item);
    oben->Insert(std::min<int>(platz[e->Ebene]++, oben->Count), item);
    eltern.push_back(item);
    platz.push_back(0);
  }
}

TMenuItem* Menueeintrag(TComponent* Owner, TMenuItem* Oben, const String& Name, const String& Text,
                        TNotifyEvent Klick) {
  auto* item = new TMenuItem(Owner);
  if (!Name.empty()) item->Name = Name;
  item->Caption = Text;
  if (Klick) item->OnClick = std::move(Klick);
  Oben->Add(item);
  return item;
}

void MenuesMalen(TComponent* Owner) {
  ProgramWindow* f = Program();
  if (!f || !Owner) return;
  for (int i = 0; i < Owner->ComponentCount; ++i) {
    TComponent* c = Owner->Components[i];
    if (auto* item = dynamic_cast<TMenuItem*>(c)) {
      f->MenuPainter(item);
    } else if (auto* menu = dynamic_cast<TMenu*>(c)) {
      menu->OwnerDraw = true;
      // Only a tag of 0 is replaced, so titles with a tag of their own keep it and a second call
      // changes nothing.
      if (dynamic_cast<TMainMenu*>(menu))
        for (int k = 0; k < menu->Items->Count; ++k)
          if (menu->Items->Items[k]->Tag == 0) menu->Items->Items[k]->Tag = 9999;
    }
  }
}

TImageList* Symbole() {
  // The window may exist without having a list, in which case the shared one serves. The lookup
  // runs on each call, so a list the window gains later is picked up.
  if (Program())
    if (TImageList* l = Program()->Symbols()) return l;
  return MainSymbols();
}

void Symbol(TCanvas* c, int Nr, int x, int y) { Symbole()->Draw(c, x, y, Nr, true); }

void SymbolBitmap(TBitmap* Bild, int Nr) {
  if (Nr >= 0) Symbole()->GetBitmap(Nr, Bild);
}

bool SymbolKopie(TImageList* Liste, int Nr, TBitmap& Bild, bool SchwarzBleibt) {
  // The check precedes GetBitmap so that a refused number leaves Bild untouched.
  if (!Liste || Nr < 0 || Nr >= Liste->Count) return false;
  Liste->GetBitmap(Nr, &Bild);
  TColor ecke = Bild.Canvas->Pixels[0][0];
  if (ecke == clBlack && !SchwarzBleibt) ecke = clSilver;
  Bild.Transparent = true;
  Bild.TransparentColor = ecke;
  return true;
}

namespace {
void BildAusListe(TImageList* Liste, TImage* Bild, int Nr, bool Zeiger, bool Pfeil = false, bool Deckend = false) {
  // A negative number returns before the pointer is set as well, so NeuesSymbol then yields an
  // image with hint and click but no picture and no hand.
  if (!Bild || Nr < 0) return;
  Liste->GetBitmap(Nr, Bild->Picture->Bitmap());
  // Without Zeiger the transparency and the cursor stay as they are; an image made clickable
  // earlier is not reset.
  if (Zeiger) {
    Bild->Picture->Bitmap()->Transparent = !Deckend;
    Bild->Transparent = true;
    if (!Pfeil) Bild->Cursor = crHandPoint;
  }
}
}  // namespace

void SymbolBild(TImage* Bild, int Nr, bool Zeiger) { BildAusListe(Symbole(), Bild, Nr, Zeiger); }

TImage* NeuesSymbol(TComponent* Owner, TWinControl* Parent, const String& Name, int Left, int Top, int Nr,
                    const String& Hint, TNotifyEvent Klick, const Symbolart& Art) {
  // Keins skips the search. The other modes fall through to making a new image when none is found,
  // except Lassen without a Parent.
  TImage* b = Art.Vorhanden == Vorhandenes::Keins ? nullptr : dynamic_cast<TImage*>(Owner->FindComponent(Name));
  if (b && Art.Vorhanden == Vorhandenes::Lassen) return b;
  if (!b) {
    if (Art.Vorhanden == Vorhandenes::Lassen && !Parent) return nullptr;
    b = bau::Neu<TImage>(Owner, Parent, Name, Left, Top, Art.Groesse, Art.Groesse);
  } else if (Art.Vorhanden == Vorhandenes::Umsetzen) {
    b->Parent = Parent;
    b->SetBounds(Left, Top, Art.Groesse, Art.Groesse);
  }
  BildAusListe(Art.Liste ? Art.Liste : Symbole(), b, Nr, Art.Zeiger, Art.Pfeil, Art.Deckend);
  b->Hint = Hint;
  b->ShowHint = true;
  // An empty Klick leaves the handler of an existing image in place.
  if (Klick) b->OnClick = std::move(Klick);
  return b;
}

}  // namespace kit
