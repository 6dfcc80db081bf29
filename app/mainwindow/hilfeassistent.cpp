/*
 * Builds the help assistant form: three large pictures select one of three text pages, whose links
 * and symbols open dialogs or run commands of the main window. The constructor creates the tabs
 * from kSeiten, has one Schreiber per page stack the paragraphs downwards, and attaches the
 * handlers last. Handlers reach the rest of the program in three ways: through the openers in
 * Oeffner(), partly behind the permission check in Recht, through BefehlAusfuehren with a command
 * name, or directly through Form1. Showing the form restores its position from kunde.ini and sets
 * Form1->oAssistent; closing clears the flag and saves the position.
 */
#include "app/mainwindow/hilfeassistent.h"

#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// Null as long as no form exists, so it has to be tested before use, as AssistentZeigen does.
TForm35* velorin6::Form35 = nullptr;

// Does nothing without a form. On a form that is already visible, Show brings it to the front but
// raises no OnShow, so page and position stay as they are; after a close, FormShow runs again.
void AssistentZeigen() {
  if (Form35) Form35->Show();
}

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("hilfeassistent.cpp", {
    Named<TPageControl>("Form14", "frm14_tabReiter"),
    Named<TControl>("Form14", "frm14_btn6_Leitung"),
    Named<TComponent>("Form1", "frm1_MenuSchrank_NeuLaden"),
    Named<TComponent>("Form1", "frm1_MenuSchrank_AKNeuLaden"),
    Named<TComponent>("Form1", "frm1_symNetz"),
    Named<TComponent>("Form1", "frm1_MenuHilfe_Struktur"),
});
// clang-format on

const char* const kDQ = "\"";

// One row per page, and the row number is the page index. The order therefore has to match
// Seite(0) to Seite(2), the arrays in the constructor and the Thema each help handler picks.
struct SeitenDaten {
  const char* Name;
  const char* Caption;
  int Symbol;
  TColor Farbe;
  const char* Thema;
};
const SeitenDaten kSeiten[] = {
    {"frm35_tabGeraet", "Geräte", 23, farbe::kBlassgruen, "Reiter Geräte allgemein"},
    {"frm35_tabSchrank", "Schränke", 13, farbe::kHellblau, "Reiter Schränke allgemein"},
    {"frm35_tabLeitung", "Netze", 11, farbe::kRosa, "Reiter Netze allgemein"},
};

// Decides a label's look in Neu: black, red, or blue and underlined with a hand cursor. kLink
// alone makes nothing clickable; the constructor still has to set OnClick on the label.
enum Art { kText, kRot, kLink };

// The space between two paragraphs: the page "Schränke" holds its text down to the last link with it.
constexpr int kAbstand = 6;
// How far right a link beside a sentence may reach: the page's client width (the page control's 437
// pixels less its frame, 429) less a small margin.
constexpr int kZeilenEnde = 426;

// Writes the page's paragraphs one below the other, each as high as its text wrapped at its width
// in the page's font (measured, so that no line is cut off at the bottom of a label).
class Schreiber {
 public:
  // The form owns the labels and lends its canvas for measuring; the panel is what they are placed
  // on. Every writer has its own y_, so the pages grow independently of each other.
  Schreiber(TForm35* form, TWinControl* panel) : form_(form), panel_(panel) {}

  // Places the label at the running position and then moves y_ past it. With a line height of 14,
  // a text of three lines gets a height of 42, and y_ goes from 12 to 12 + 42 + 6 = 60. A smaller
  // `breite` keeps room on the right for a symbol: 370 ends at pixel 382, before a symbol at 390.
  TLabel* Absatz(const String& text, Art art = kText, const char* name = nullptr, int breite = 400) {
    TLabel* l = Neu(name, text, art, 12, y_, breite);
    l->Height = Zeilen(text, breite) * Zeile();
    y_ += l->Height + kAbstand;
    return l;
  }
  // A label following another (a link after a sentence) on its last line when the rest of that line
  // holds it, else on the line below. The label before is narrowed to its text, so that the two do
  // not cover each other.
  TLabel* Daneben(TLabel* vorne, const String& text, Art art, const char* name) {
    // Measured with the leading space some link texts carry, so that space counts towards the room
    // needed.
    const int breite = Breite(text);
    // The position below is the default. It starts directly under the label, without kAbstand, so
    // the link still reads as part of the sentence.
    int x = vorne->Left, y = vorne->Top + vorne->Height;
    // Only a label of a single line can take the link beside it; after a wrapped text the link
    // keeps the position below.
    if (Zeilen(vorne->Caption(), vorne->Width) == 1) {
      vorne->Width = std::min<int>(vorne->Width, Breite(vorne->Caption()));
      // Example with a label at Left 12 and a text 200 wide: a link of 170 ends at 12 + 200 + 4 +
      // 170 = 386 and is set at x = 216. A link of 220 would end at 436, past 426, and goes below
      // at x = 12.
      if (vorne->Left + vorne->Width + 4 + breite <= kZeilenEnde) {
        x = vorne->Left + vorne->Width + 4;
        y = vorne->Top;
      }
    }
    TLabel* l = Neu(name, text, art, x, y, breite);
    l->Height = Zeile();
    // Beside the label nothing changes: for a label at Top 100 and a line of 14, y_ is already
    // 120, and 100 + 14 + 6 gives 120 again. Below it the link starts at 114 and y_ becomes 134.
    // The max keeps y_ from ever moving back up over text already placed.
    y_ = std::max(y_, y + l->Height + kAbstand);
    return l;
  }
  int Y() const { return y_; }

 private:
  // The page's font (Arial 8) on the form's canvas, for measuring.
  TCanvas* Masse() {
    // The font is set again on every call, because the canvas belongs to the form and may have
    // been left with another one. Its values must stay equal to those in Neu, or the measured
    // heights no longer fit the labels.
    TCanvas* c = form_->Canvas;
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Style = TFontStyles();
    return c;
  }
  // With room to spare: the screen's font sets the text up to about 2 % wider than the measure.
  int Breite(const String& text) { return Masse()->TextWidth(text) * 51 / 50 + 2; }
  // At least 14 pixels, even if the font measures smaller. "Ag" has both a capital and a
  // descender, so the height covers the full line.
  int Zeile() { return std::max(14, Masse()->TextHeight("Ag")); }
  // The lines of `text` wrapped at word ends into `breite` pixels.
  int Zeilen(const String& text, int breite) {
    int zeilen = 1;
    String zeile;
    size_t i = 0;
    while (i < text.size()) {
      size_t ende = text.find(' ', i);
      if (ende == String::npos) ende = text.size();
      const String wort = text.substr(i, ende - i);
      const String probe = zeile.empty() ? wort : zeile + " " + wort;
      // The test for an empty line lets a word wider than `breite` stand alone on its line;
      // without it, such a first word would be counted as a line break with nothing before it.
      if (!zeile.empty() && Breite(probe) > breite) {
        ++zeilen;
        zeile = wort;
      } else {
        zeile = probe;
      }
      // Skips the space just found. After the last word this passes the end of the text and stops
      // the loop; a single space at the end of a text adds no line.
      i = ende + 1;
    }
    return zeilen;
  }

  // Shared by Absatz and Daneben, which both replace the height of 14 with the measured one. A
  // label without a name stays unnamed; the named ones are those the form keeps in a field.
  TLabel* Neu(const char* name, const String& text, Art art, int x, int y, int breite) {
    auto* l = new TLabel(form_);
    if (name) l->Name = name;
    l->Parent = panel_;
    // With AutoSize on, the label would resize itself to its caption and override the bounds
    // worked out by the callers.
    l->AutoSize = false;
    l->WordWrap = true;
    l->SetBounds(x, y, breite, 14);
    // Set after Name, because in the VCL giving a control a name can also put that name into its
    // caption.
    l->Caption = text;
    l->Font->Name = "Arial";
    l->Font->Size = 8;
    l->Font->Color = art == kRot ? clRed : art == kLink ? clBlue : clBlack;
    if (art == kLink) {
      l->Font->Style = TFontStyles() << fsUnderline;
      l->Cursor = crHandPoint;
    }
    return l;
  }
  TForm35* form_;
  TWinControl* panel_;
  int y_ = 12;
};

// Calls `tun` at once, and only if Sicherheit agrees to the given right; otherwise the click ends
// here without a result for the caller to test.
void Recht(int recht, const std::function<void()>& tun) {
  if (Sicherheit(1, recht, "")) tun();
}

}  // namespace

// The order matters: the panels must exist before the writers, and the fields must be filled
// before the handlers are attached to them.
TForm35::TForm35(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form35";
  Caption = "Hilfeassistent";
  BorderStyle = bsDialog;
  BorderIcons = TBorderIcons{biSystemMenu};
  ClientWidth = 600;
  ClientHeight = 479;
  Color = farbe::kVanille;

  // The green frame around the chosen picture. At 108 by 108 from (11, 51) it stands out 4 pixels
  // on each side of a 100 by 100 picture at (15, 55). It is created before the pictures so that
  // they are painted over it, and must not be transparent or its colour would not be filled in.
  frm35_lblMarker = new TLabel(this);
  frm35_lblMarker->Name = "frm35_lblMarker";
  frm35_lblMarker->Parent = this;
  frm35_lblMarker->AutoSize = false;
  frm35_lblMarker->Transparent = false;
  frm35_lblMarker->Caption = "";
  frm35_lblMarker->Color = clLime;
  frm35_lblMarker->SetBounds(11, 51, 108, 108);
  // Bild points to the form's field, so the loop below can both create the picture and store it
  // there.
  struct Gross {
    TImage** Bild;
    const char* Name;
    int Top;
    String Hint;
  };
  const Gross gross[] = {{&frm35_imgGeraet, "frm35_imgGeraet", 55, "Geräte an Netzwerkdosen verwalten"},
                         {&frm35_imgSchraenke, "frm35_imgSchraenke", 165, String("19") + kDQ + " Schränke verwalten"},
                         {&frm35_imgLeitungen, "frm35_imgLeitungen", 275, "Leitungen verwalten"}};
  // The same image numbers, in the same order, as the Symbol column of kSeiten, so picture and tab
  // show the same symbol.
  const int grossSymbol[] = {23, 13, 11};
  for (int i = 0; i < 3; ++i) {
    TImage* b = new TImage(this);
    b->Name = gross[i].Name;
    b->Parent = this;
    b->SetBounds(15, gross[i].Top, 100, 100);
    b->Hint = gross[i].Hint;
    b->ShowHint = true;
    b->Cursor = crHandPoint;
    b->Stretch = true;
    b->Center = true;
    kit::SymbolBild(b, grossSymbol[i]);
    *gross[i].Bild = b;
  }

  frm35_tabReiter = new TPageControl(this);
  frm35_tabReiter->Name = "frm35_tabReiter";
  frm35_tabReiter->Parent = this;
  frm35_tabReiter->SetBounds(140, 8, 437, 447);
  frm35_tabReiter->Style = tsButtons;
  frm35_tabReiter->TabWidth = 85;
  frm35_tabReiter->TabHeight = 24;
  // The tabs are painted by frm35_tabReiterDrawTab, which is attached further down.
  frm35_tabReiter->OwnerDraw = true;
  if (Form1) frm35_tabReiter->Images = Form1->frm1_imgSymbole;
  // Must be in the order of kSeiten, since row i supplies name, caption, symbol and colour of
  // sheet i.
  TTabSheet** blaetter[] = {&frm35_tabGeraet, &frm35_tabSchrank, &frm35_tabLeitung};
  TPanel* panels[3];
  for (int i = 0; i < 3; ++i) {
    TTabSheet* s = new TTabSheet(this);
    s->Name = kSeiten[i].Name;
    s->PageControl = frm35_tabReiter;
    s->Caption = kSeiten[i].Caption;
    s->ImageIndex = kSeiten[i].Symbol;
    *blaetter[i] = s;
    // Covers the whole sheet to give the page its colour; the labels and symbols are placed on
    // this panel, not on the sheet.
    TPanel* p = new TPanel(this);
    p->Parent = s;
    p->Align = alClient;
    p->Caption = "";
    p->Color = kSeiten[i].Farbe;
    p->BevelOuter = bvNone;
    panels[i] = p;
  }

  // Page "Geräte".
  Schreiber g(this, panels[0]);
  g.Absatz(
      "Als Gerät ist im Velorin alles definiert, was an einer Netzwerkenddose angeschlossen ist, also z.B. "
      "Computer, Netzwerkdrucker, Telefon usw.");
  g.Absatz("Für jedes Gerät können Sie beliebig viel Zubehör mit eintragen.");
  g.Absatz(
      "So wird ein normaler Arbeitscomputer eines Mitarbeiters ein Geräteeintrag. Diesem 'Gerät' können Sie im "
      "Reiter Zubehör wiederrum dessen Monitor, Tastatur+Maus, lokal angeschlossener Drucker, Scanner, "
      "Software, Windowslizenz usw. zuordnen.");
  g.Absatz(
      "Als Gerätename (er darf nur einmal vergeben sein) können Sie z.B. den Computernamen, die Telefonnummer, "
      "eine Inventarnummer usw. nehmen.",
      kRot);
  g.Absatz(
      "Den Leitungsweg eines Gerätes (Patches) definieren Sie über das Feld 'Dose' (dies ist die Netzwerkdose "
      "am Arbeitsplatz) und dem Feld 'Patches' im Geräteeintrag.");
  g.Absatz("Dabei wird immer der Schrank, das Panel und der Port angegeben.");
  frm35_lbl1_10 =
      g.Absatz("Klicken Sie hier für die Eingabe der Netzwerkdose und von Patches.", kLink, "frm35_lbl1_10");
  // Kept only for its Top, which the symbol beside it takes over. Symbols do not move the writer's
  // y_, so the next paragraph follows the label's height alone.
  TLabel* feld = g.Absatz(
      "Sie finden diese Funktion im Menü 'Geräte' oder klicken Sie mit der linken Maustaste auf "
      "die Feldbeschriftung:",
      kText, nullptr, 370);
  frm35_img1_Feld =
      kit::NeuesSymbol(this, panels[0], "frm35_img1_Feld", 390, feld->Top, 79, "Gerätepatches angeben / anzeigen");
  TLabel* auswahl = g.Absatz(
      "Aus diesen Angaben ergibt sich dann die Schrankauswahl im Reiter 'Schrank' des "
      "jeweiligen Gerätes:",
      kText, nullptr, 350);
  frm35_img1_ReiterS = kit::NeuesSymbol(this, panels[0], "frm35_img1_ReiterS", 370, auswahl->Top, 13,
                                        "Reiter 'Schrank' des aktuellen Gerätes auf dem Hauptbildschirm");
  frm35_img1_AuswahlS = kit::NeuesSymbol(this, panels[0], "frm35_img1_AuswahlS", 390, auswahl->Top, 12,
                                         "Auswahl von Schränken des Gerätes");

  // Page "Schränke".
  Schreiber s(this, panels[1]);
  s.Absatz(String("Als Schrank ist im Velorin jeder IT-Schrank bezeichnet (in der Regel 19") + kDQ +
           " Schränke) inklusive aller Komponenten (Panels).");
  s.Absatz(String("In den Schränken ordnen Sie Panels, 19") + kDQ +
           " Server, aktive Komponenten usw. zu. Über die Ports von diesen Komponenten werden dann in der "
           "Leitungsverwaltung die Leitungen angegeben, aus denen sich Ihre Netzwerkstruktur ergibt.");
  s.Absatz("Diese Leitungsangaben werden dann im Menü 'Netze' verwendet.", kRot);
  s.Absatz(
      "Benutzen Sie das Menü 'Schränke' für alle Grundfunktionen. Im Reiter 'Auswahl' wählen Sie zuerst immer "
      "den gewünschten Schrank aus. Die anderen Reiter sind dann für diesen Schrank eingestellt.");
  frm35_lbl2_10 = s.Absatz("Klicken Sie hier für die Schrankverwaltung.", kLink, "frm35_lbl2_10");
  s.Absatz(
      "In der Schrankverwaltung sind viele vordefinierte Komponenten (Panels) verfügbar, z.B. Patchfelder, "
      "Stromleisten, Flachboden, Switche, Router usw.");
  s.Absatz(
      "Zusätzlich können Sie aber eigene Elemente neu erzeugen. Diese sind im Velorin als Aktive_Komponenten "
      "bezeichnet. Die Funktionen dafür finden Sie auch im Menü 'Schränke'.");
  frm35_lbl2_20 = s.Absatz("Klicken Sie hier für die Verwaltung von Aktiven Komponenten.", kLink, "frm35_lbl2_20");
  s.Absatz(
      "Nach Änderungen von Schränken oder Komponenten können diese neu eingelesen werden (Menü Schränke => "
      "Schrankdateien neu laden): ");
  frm35_lbl2_26 = s.Absatz("Klicken Sie hier zum aktualisieren der Schränke", kLink, "frm35_lbl2_26", 250);
  // The link before it is only 250 wide and gets narrowed to its text, so a click on the second
  // link does not land on the first.
  frm35_lbl2_27 = s.Daneben(frm35_lbl2_26, " oder hier für Aktive Komponenten", kLink, "frm35_lbl2_27");

  // Page "Netze".
  Schreiber n(this, panels[2]);
  n.Absatz(
      "Als Leitungen sind im Velorin alle Kabelwege definiert, die fest verdrahtet sind, also z.B. von Schrank "
      "zu Schrank geschaltet sind. ");
  n.Absatz(
      "Mit den Leitungen verwalten Sie NICHT die Patchkabel von Geräten (siehe weitere Informationen hier unter "
      "dem Reiter Geräte).",
      kRot);
  n.Absatz(
      "Benutzen Sie das Menü 'Schränke' für alle Grundfunktionen. Im Reiter 'Auswahl' wählen Sie zuerst immer "
      "den gewünschten Schrank aus:");
  frm35_lbl3_15 = n.Absatz("Klicken Sie hier für die Schrankverwaltung.", kLink, "frm35_lbl3_15");
  TLabel* leitung = n.Absatz(
      "Im Reiter 'Schrankaufbau' markieren Sie dann bitte das gewünschte Panel (Komponente) "
      "und klicken dann links auf den Button 'Leitungen je Port':",
      kText, nullptr, 370);
  frm35_img3_Leitung = kit::NeuesSymbol(this, panels[2], "frm35_img3_Leitung", 390, leitung->Top, 11,
                                        "Nach Auswahl eines Panels können Sie hier die Leitungen je Port angeben");
  n.Absatz("Diese Leitungsangaben werden dann für Funktionen im Menü 'Netze' verwendet.");
  TLabel* uebersicht = n.Absatz("Eine tabellarische Übersicht aller Leitungen erhalten Sie hier:", kText, nullptr, 330);
  frm35_lbl3_23 = n.Daneben(uebersicht, "Leitungsanzeige", kLink, "frm35_lbl3_23");
  n.Absatz(
      "Nach Änderungen von Schränken oder Komponenten können diese neu eingelesen werden (Menü Schränke => "
      "Schrankdateien neu laden): ");
  frm35_lbl3_26 = n.Absatz("Klicken Sie hier zum aktualisieren der Schränke", kLink, "frm35_lbl3_26", 250);
  frm35_lbl3_27 = n.Daneben(frm35_lbl3_26, " oder hier für Aktive Komponenten", kLink, "frm35_lbl3_27");

  // The end of every page.
  Schreiber* schreiber[] = {&g, &s, &n};
  // These arrays run parallel to `schreiber` and `panels`; the loop continues each writer where
  // its page text ended, which is why it comes after all three pages.
  TImage** hilfe[] = {&frm35_img1_Hilfe, &frm35_img2_Hilfe, &frm35_img3_Hilfe};
  TLabel** struktur[] = {&frm35_lbl1_Struktur, &frm35_lbl2_Struktur, &frm35_lbl3_Struktur};
  const char* hilfeNamen[] = {"frm35_img1_Hilfe", "frm35_img2_Hilfe", "frm35_img3_Hilfe"};
  const char* strukturNamen[] = {"frm35_lbl1_Struktur", "frm35_lbl2_Struktur", "frm35_lbl3_Struktur"};
  for (int i = 0; i < 3; ++i) {
    Schreiber& w = *schreiber[i];
    // A width of 220 ends at pixel 232, just before the help symbol at 240.
    TLabel* weiter = w.Absatz("Weitere Informationen finden Sie hier:", kText, nullptr, 220);
    *hilfe[i] = kit::NeuesSymbol(this, panels[i], hilfeNamen[i], 240, weiter->Top, 81, "Online Hilfe aufrufen");
    *struktur[i] = w.Absatz("Klicken Sie hier für eine grafische Strukturübersicht.", kLink, strukturNamen[i]);
  }

  // Handlers.
  frm35_imgGeraet->OnClick = [this](TObject* x) { frm35_imgGeraetClick(x); };
  frm35_imgSchraenke->OnClick = [this](TObject* x) { frm35_imgSchraenkeClick(x); };
  frm35_imgLeitungen->OnClick = [this](TObject* x) { frm35_imgLeitungenClick(x); };
  frm35_tabReiter->OnChange = [this](TObject* x) { frm35_tabReiterChange(x); };
  // The event delivers index before rectangle, in the order the method expects; only the names are
  // short here.
  frm35_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm35_tabReiterDrawTab(c, i, r, a);
  };
  frm35_lbl1_10->OnClick = [this](TObject* x) { frm35_lbl1_10Click(x); };
  // The symbol does the same as the link above it, so both share one handler. The cabinet links of
  // pages two and three share theirs in the same way.
  frm35_img1_Feld->OnClick = [this](TObject* x) { frm35_lbl1_10Click(x); };
  frm35_img1_ReiterS->OnClick = [this](TObject* x) { frm35_img1_ReiterSClick(x); };
  frm35_img1_AuswahlS->OnClick = [this](TObject* x) { frm35_img1_AuswahlSClick(x); };
  frm35_lbl2_10->OnClick = [this](TObject* x) { frm35_lbl2_10Click(x); };
  frm35_lbl3_15->OnClick = [this](TObject* x) { frm35_lbl2_10Click(x); };
  frm35_lbl2_20->OnClick = [this](TObject* x) { frm35_lbl2_20Click(x); };
  for (TLabel* l : {frm35_lbl2_26, frm35_lbl3_26}) l->OnClick = [this](TObject* x) { frm35_lbl2_26Click(x); };
  for (TLabel* l : {frm35_lbl2_27, frm35_lbl3_27}) l->OnClick = [this](TObject* x) { frm35_lbl2_27Click(x); };
  frm35_img3_Leitung->OnClick = [this](TObject* x) { frm35_img3_LeitungClick(x); };
  frm35_lbl3_23->OnClick = [this](TObject* x) { frm35_lbl3_23Click(x); };
  for (TLabel* l : {frm35_lbl1_Struktur, frm35_lbl2_Struktur, frm35_lbl3_Struktur})
    l->OnClick = [this](TObject* x) { frm35_lbl1_StrukturClick(x); };
  frm35_img1_Hilfe->OnClick = [this](TObject* x) { frm35_img1_HilfeClick(x); };
  frm35_img2_Hilfe->OnClick = [this](TObject* x) { frm35_img2_HilfeClick(x); };
  frm35_img3_Hilfe->OnClick = [this](TObject* x) { frm35_img3_HilfeClick(x); };
  OnShow = [this](TObject* x) { FormShow(x); };
  OnClose = [this](TObject* x, TCloseAction& a) { FormClose(x, a); };
}

// In the VCL, setting ActivePageIndex from code raises no OnChange, so the handler is called by
// hand; otherwise the marker would stay at the previous picture.
void TForm35::Seite(int index) {
  frm35_tabReiter->ActivePageIndex = index;
  frm35_tabReiterChange(frm35_tabReiter);
}

void TForm35::frm35_imgGeraetClick(TObject*) { Seite(0); }
void TForm35::frm35_imgSchraenkeClick(TObject*) { Seite(1); }
void TForm35::frm35_imgLeitungenClick(TObject*) { Seite(2); }

void TForm35::frm35_tabReiterChange(TObject*) {
  RunGuarded(
      "TForm35::frm35_tabReiterChange()",
      [&] {
        const int seite = frm35_tabReiter->ActivePageIndex;
        // Each value is the picture's Top less 4: 55, 165 and 275 give 51, 161 and 271. Moving a
        // picture in the constructor means changing its value here. Any index other than 0 or 1
        // ends at the third picture.
        frm35_lblMarker->Top = seite == 0 ? 51 : seite == 1 ? 161 : 271;
      },
      MB_OK);
}

// Both openers are tested before the call, so an unset one is skipped. The row is reset before the
// dialog opens, so that the dialog does not start with an earlier marker.
void TForm35::frm35_lbl1_10Click(TObject*) {
  Recht(25, [] {
    // Display mode: the edit marker is only the field editor's.
    if (Oeffner().PatchdialogZeile) Oeffner().PatchdialogZeile(0);
    if (Oeffner().Patchdialog) Oeffner().Patchdialog(35);
  });
}

void TForm35::frm35_img1_ReiterSClick(TObject*) {
  // The index counts from 0, so this is the fourth page of the main window's control. It is a
  // fixed position: inserting or moving pages there requires a change here.
  if (Form1) Form1->frm1_tabG_Geraete->ActivePageIndex = 3;
}

void TForm35::frm35_img1_AuswahlSClick(TObject*) {
  // The page has to be in front before its list drops down. The sender is unused, so nullptr will
  // do.
  frm35_img1_ReiterSClick(nullptr);
  if (Form1 && Form1->Geraete->frm1_cb3_Schrank) Form1->Geraete->frm1_cb3_Schrank->DroppedDown = true;
}

// Also called by frm35_img3_LeitungClick. Without right 29 it returns having opened nothing, so a
// caller cannot count on the editor being there afterwards.
void TForm35::frm35_lbl2_10Click(TObject*) {
  Recht(29, [] {
    if (const auto& editor = Oeffner().Schrankeditor) editor(35);
  });
}

void TForm35::frm35_lbl2_20Click(TObject*) {
  Recht(34, [] {
    if (Oeffner().AKEditor) Oeffner().AKEditor(1, 0, "");
  });
}

void TForm35::frm35_lbl2_26Click(TObject*) {
  // The command is found by its name as a string, which the compiler cannot check. If it is
  // renamed in the main window, this line and its entry in kByName must follow.
  if (Form1) BefehlAusfuehren(*Form1, "frm1_MenuSchrank_NeuLaden");
}

void TForm35::frm35_lbl2_27Click(TObject*) {
  if (Form1) BefehlAusfuehren(*Form1, "frm1_MenuSchrank_AKNeuLaden");
}

// Takes one of two ways. With the cabinet editor visible, it turns to the page "Schrankaufbau" and
// presses the editor's own button, or asks for a panel to be selected first. Without it, it
// explains the steps, opens the editor and turns to its first page.
void TForm35::frm35_img3_LeitungClick(TObject*) {
  TCustomForm* editor = Oeffner().SchrankeditorFenster ? Oeffner().SchrankeditorFenster() : nullptr;
  if (editor && editor->Visible) {
    if (auto* seiten = Element<TPageControl>(editor, "frm14_tabReiter"))
      for (int i = 0; i < seiten->PageCount; ++i)
        if (seiten->Pages[i]->Caption() == "Schrankaufbau") seiten->ActivePageIndex = i;
    auto* knopf = Element<TControl>(editor, "frm14_btn6_Leitung");
    // A missing button is treated like a disabled one: both lead to the message.
    if (knopf && knopf->Enabled) {
      TCustomForm* leitungen = Oeffner().LeitungseditorFenster ? Oeffner().LeitungseditorFenster() : nullptr;
      // If the line editor is already the active form, the button is not pressed a second time,
      // and no message appears either.
      if (!(leitungen && Screen->ActiveForm == leitungen) && knopf->OnClick) knopf->OnClick(knopf);
    } else {
      ShowMessage(
          "Markieren Sie bitte erst in der Schrankansicht ein Panel für die Leitungszuordnung\rund drücken "
          "Sie dann den Button 'Leitungen je Port...'");
    }
    return;
  }
  ShowMessage(String("Wählen Sie bitte erst den gewünschten Schrank aus\r") +
              "und wechseln Sie dann auf den Reiter 'Schrankaufbau'.\r\r" +
              "Markieren Sie zuerst in der Schrankansicht ein Panel für\r" +
              "die Leitungszuordnung und drücken Sie dann den \r" + "Button 'Leitungen je Port...'");
  // Goes through the link's handler and thus through the same permission check.
  frm35_lbl2_10Click(nullptr);
  // Asks for the window again, since the pointer fetched at the top may be null from before the
  // editor was opened. It can still be null here, for instance when the right was refused.
  if (TCustomForm* e = Oeffner().SchrankeditorFenster ? Oeffner().SchrankeditorFenster() : nullptr)
    if (auto* seiten = Element<TPageControl>(e, "frm14_tabReiter"); seiten && seiten->PageCount > 0)
      seiten->ActivePageIndex = 0;
}

void TForm35::frm35_lbl3_23Click(TObject*) {
  RunGuarded(
      "TForm35::frm35_lbl3_23Click()",
      [&] {
        if (Form1) BefehlAusfuehren(*Form1, "frm1_symNetz");
      },
      MB_OK);
}

void TForm35::frm35_lbl1_StrukturClick(TObject*) {
  if (Form1) BefehlAusfuehren(*Form1, "frm1_MenuHilfe_Struktur");
}

void TForm35::frm35_img1_HilfeClick(TObject*) { HilfeFunktion(1, 0, kSeiten[0].Thema, ""); }
void TForm35::frm35_img2_HilfeClick(TObject*) { HilfeFunktion(1, 0, kSeiten[1].Thema, ""); }
void TForm35::frm35_img3_HilfeClick(TObject*) { HilfeFunktion(1, 0, kSeiten[2].Thema, ""); }

void TForm35::FormShow(TObject*) {
  // Stands before the test of Form1, so the assistant starts on the first page even without a main
  // window.
  Seite(0);
  if (!Form1) return;
  Form1->oAssistent = true;
  // The path and file name are joined without a separator, so zKundePfad has to end with one.
  TIniFile ini(Form1->zKundePfad + "kunde.ini");
  int x = ini.ReadInteger("Assistent", "KoordX", 10);
  int y = ini.ReadInteger("Assistent", "KoordY", 10);
  // Only negative values are replaced, each coordinate on its own: a stored -1200 and 0 give Left
  // 150 and Top 0. If the entry is missing, the default of 10 from ReadInteger applies.
  Left = x < 0 ? 150 : x;
  Top = y < 0 ? 150 : y;
}

// Leaves the close action unchanged, which in the VCL hides an ordinary form instead of destroying
// it; Form35 stays valid and can be shown again.
void TForm35::FormClose(TObject*, TCloseAction&) {
  if (!Form1) return;
  // Cleared before the file is written, so "Aktiv" is stored as false.
  Form1->oAssistent = false;
  TIniFile ini(Form1->zKundePfad + "kunde.ini");
  ini.WriteInteger("Assistent", "KoordX", Left);
  ini.WriteInteger("Assistent", "KoordY", Top);
  ini.WriteBool("Assistent", "Aktiv", Form1->oAssistent);
}

void TForm35::frm35_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm35::frm35_tabReiterDrawTab()", [&] {
    // The cast holds because this handler is attached only to frm35_tabReiter, a TPageControl. A
    // tab without a page is left unpainted.
    TTabSheet* page = static_cast<TPageControl*>(Control)->PageOfTab(TabIndex);
    if (!page) return;
    // Caption and symbol come from the sheet, as set from kSeiten. The event's last argument,
    // whether the tab is active, is not used, so all tabs are drawn with the same colours.
    kit::Reiter(Control->Canvas, Rect, page->Caption, page->ImageIndex,
                {.Grund = farbe::kSandgrau,
                 .Schrift = farbe::kDunkelgrau,
                 .Mitte = false,
                 .Kopf = false,
                 .Symbolmaske = kit::Maske::UntenLinks});
  });
}
