// The tabs "Standortplan", "Etagenplan" and "Foto" of the rack editor: the pictures of the rack
// being edited drawn through Grafiken (set codes 14, 141, 147), zoomed, fitted and scrolled, handed
// to the picture program, the photo turned and inverted on the screen, the rack placed on a plan
// by a click, the picture choice from the rack data grid, and the "Funktionen" popups.
#include "app/racks/schrankeditor/bildseiten.h"

#include <algorithm>
#include <array>
#include <map>

#include "app/foundation/dialoghilfen.h"
#include "app/objects/bilder.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace editor14;

namespace schrankbild {

// Splits "plan.jpg  (120/80)" into "plan.jpg" and "(120/80)". The search finds the second of the
// two blanks, and trimming removes both. At most 20 characters are taken for the suffix; a value
// without " (" is the file name alone.
void ZusatzTrennen(const String& wert, String& datei, String& zusatz) {
  const int p = Pos(" (", wert);
  if (p == 0) {
    datei = wert;
    zusatz.clear();
    return;
  }
  zusatz = Trim(Copy(wert, p, 20));
  datei = Trim(Copy(wert, 1, p - 1));
}

// Puts together what ZusatzTrennen took apart. With an empty suffix the trimming removes the two
// blanks again, so the file name stands alone.
String EtagenplanMitZusatz(const String& datei, const String& zusatz) { return Trim(datei + "  " + zusatz); }

// The position 0/0 counts as not placed and adds no suffix; one coordinate above 0 is enough to
// write both.
String EtagenplanPosition(const String& datei, int X, int Y) {
  return X > 0 || Y > 0 ? datei + "  (" + IntToStr(X) + "/" + IntToStr(Y) + ")" : datei;
}

// A name that holds a slash or backslash is taken as a path and left alone. A bare name is joined
// to grafikPfad directly, so that path has to end with its separator. An empty name stays empty,
// which lets callers still recognise that there is no picture.
String Aufgeloest(const String& datei, const String& grafikPfad) {
  if (datei.empty() || datei.find('\\') != String::npos || datei.find('/') != String::npos) return datei;
  return grafikPfad + datei;
}

}  // namespace schrankbild

using namespace schrankbild;

namespace {

// One picture tab: its number in the control names (3, 4, 7), the record field, the viewer's set
// code, and its controls.
struct Seite {
  int Nr = 0, Feld = 0, Code = 0, Blatt = 0;
  TTabSheet* Tab = nullptr;
  TImage* Bild = nullptr;
  TLabel *Datei = nullptr, *DateiTitel = nullptr, *Marker = nullptr, *Hinweis = nullptr;
  TComboBox* Faktor = nullptr;
  TButton *FaktorKnopf = nullptr, *Aktuell = nullptr, *Koord = nullptr;
  // Standort and Koord exist on the two plan tabs only, Drehen and Invers on the photo tab only.
  // They stay null elsewhere, so code shared by the tabs has to test them.
  TCheckBox *Auto = nullptr, *Standort = nullptr, *Scroll = nullptr;
  TScrollBar *Horz = nullptr, *Vert = nullptr;
  TMenuItem* Loeschen = nullptr;
  TImage *ZoomK = nullptr, *ZoomB = nullptr, *ZoomH = nullptr, *ZoomP = nullptr, *ZoomM = nullptr, *ExtPrg = nullptr,
         *ExtSave = nullptr, *ExtOpen = nullptr, *Funktionen = nullptr, *Drehen = nullptr, *Invers = nullptr;
  bool Plan() const { return Nr != 7; }
  String Praefix() const { return "TForm14::frm14_img" + IntToStr(Nr); }
};

using Seiten = std::array<Seite, 3>;
// Holds one set of three tabs per form object. A std::map does not move its elements when others
// are added, so the Seite pointers captured by the event handlers in BildseitenBauen stay valid.
std::map<const TForm14*, Seiten>& AlleSeiten() {
  static std::map<const TForm14*, Seiten> m;
  return m;
}
// An unknown form gets a new set whose controls are all null. BildseitenBauen therefore has to run
// before any function that uses the controls.
Seiten& Von(TForm14& f) { return AlleSeiten()[&f]; }
Seite* NachFeld(TForm14& f, int feld) {
  for (Seite& s : Von(f))
    if (s.Feld == feld) return &s;
  return nullptr;
}

const char* const kBildFunktionen =
    "|084Zoom komplett|085Zoom auf optimale Breite|086Zoom auf optimale Höhe|041Zoom Plus|040Zoom Minus|---|"
    "042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|";
// Is appended directly to the list above, which already ends with "|".
const char* const kFotoFunktionen = "---|088Ansicht um 90° drehen|089Anzeige invertieren|";

// An empty or unreadable factor counts as 100.
int Faktor(const Seite& s) { return StrToIntDef(Trim(s.Faktor->Text()), 100); }

void Malen(const Seite& s, int zoom, int breite = 0, int hoehe = 0) {
  Grafiken(0, zoom, breite, hoehe, "", s.Bild, s.Code);
}

// Draws first and reads the marker afterwards; its visibility decides whether factor, coordinates
// and the delete command can be used. The photo tab has no coordinate button, hence the null test.
void Aktualisieren(TForm14&, Seite& s) {
  Malen(s, Faktor(s));
  const bool da = s.Marker->Visible();
  s.FaktorKnopf->Enabled = da;
  s.Faktor->Enabled = da;
  if (s.Koord) s.Koord->Enabled = da;
  if (s.Loeschen) s.Loeschen->Enabled = da;
}

// Passes zoom 0 together with the size of the picture box as the target. A side that shall not
// limit the picture is passed as 0: fitting a box of 700 x 270 to its width gives 700 and 0.
void Passen(Seite& s, bool breite, bool hoehe) {
  s.Horz->Position = 0;
  s.Vert->Position = 0;
  Malen(s, 0, breite ? int(s.Bild->Width()) : 0, hoehe ? int(s.Bild->Height()) : 0);
}

void Extern(Seite& s, int modus) { Grafiken(modus, Faktor(s), 0, 0, s.Datei->Caption(), s.Bild, s.Code); }

// Only records the angle in the Tag and the hint; the picture itself is turned in Drehen.
void Drehung(Seite& s, int grad) {
  s.Drehen->Tag = grad;
  s.Drehen->Hint = "Ansicht um 90° drehen (Aktuell: " + IntToStr(grad) + "°)";
}

// The photo's file for the turn and the inversion; "" after the message.
String Fotodatei(const Seite& s) {
  String t = s.Datei->Caption();
  // The caption may carry a suffix in brackets, which is no part of the file name.
  const int p = Pos(" (", t);
  if (p > 0) t = Trim(Copy(t, 1, p - 1));
  t = Trim(t);
  const String pfad = Aufgeloest(t, Program()->zGrafikPfad);
  if (t.empty() || !FileExists(pfad)) {
    ShowMessage("Fotodatei fehlt?!\r\r=> " + t);
    return String();
  }
  return pfad;
}

void Drehen(Seite& s) {
  RunGuarded("TForm14::frm14_imgS7_DrehenClick()", [&] {
    // Without a photo file there is nothing to turn, so the recorded angle goes back to 0.
    if (Fotodatei(s).empty()) {
      Drehung(s, 0);
      return;
    }
    Screen->Cursor = crHourGlass;
    s.Drehen->Enabled = false;
    GrafikGanz(s.Bild);
    // Works on the bitmap held by the image control; nothing is written to the photo file here.
    BildVierteldrehung(*s.Bild->Picture->Bitmap());
    s.Bild->Invalidate();
    // The angle runs 0, 90, 180, 270 and then back to 0, since 270 + 90 = 360 leaves no remainder.
    Drehung(s, (s.Drehen->Tag + 90) % 360);
    Screen->Cursor = crDefault;
    // Clicks made during the turn are handled while the image is still disabled, so they do not
    // start further turns.
    Application->ProcessMessages();
    s.Drehen->Enabled = true;
  });
}

void Invertieren(Seite& s) {
  RunGuarded("TForm14::frm14_imgS7_InversClick()", [&] {
    if (Fotodatei(s).empty()) return;
    Screen->Cursor = crHourGlass;
    s.Invers->Enabled = false;
    GrafikGanz(s.Bild);
    // Changes the bitmap in the control as the turn does, but no state is recorded, so the hint
    // does not tell whether the view is inverted.
    BildInvertieren(*s.Bild->Picture->Bitmap());
    s.Bild->Invalidate();
    Screen->Cursor = crDefault;
    s.Invers->Enabled = true;
  });
}

// Leaves the coordinate mode. The button's Tag is the mode flag that PlanKlick tests. Needs a plan
// tab, since the photo tab has no such button.
void KoordinatenAus(Seite& s) {
  s.Koord->Caption = "Koordinaten bearbeiten";
  s.Koord->Tag = 0;
  s.Bild->Cursor = crDefault;
}

// Switches the coordinate mode on or off. The position itself is taken by PlanKlick at the next
// left click on the plan. Without an assigned plan the mode cannot be entered.
void KoordKlick(Seite& s) {
  RunGuarded("TForm14::frm14_btn" + IntToStr(s.Nr) + "_KoordClick()", [&] {
    String t = s.Datei->Caption();
    const size_t k = t.find('(');
    if (k != String::npos) t = t.substr(0, k + 1);
    if (Trim(t).empty()) {
      const String plan = s.Nr == 3 ? "Standortplan" : "Etagenplan";
      Application->MessageBox("Es ist kein " + plan +
                                  " angegeben.\r\rOrdnen Sie dem aktuellen Schrank einen Plan im\r"
                                  "Reiter 'Schrankdaten' im Feld '" +
                                  plan + "' zu.",
                              "Information", MB_OK | MB_ICONINFORMATION);
      return;
    }
    if (s.Koord->Tag == 1) {
      KoordinatenAus(s);
    } else {
      ShowMessage(
          "Bitte klicken Sie im Plan die gewünschte Position an.\r\rZum Abbrechen drücken Sie den Button erneut.");
      s.Koord->Tag = 1;
      s.Koord->Caption = "Abbruch";
      s.Bild->Cursor = crCross;
    }
    Application->ProcessMessages();
  });
}

// The record written into the record cell and both copies.
void SatzSchreiben(TForm14& f, const String& satz) {
  f.frm14_lbl2_Daten->Caption = satz;
  f.DatensatzSetzen(satz);
  f.frm14_grd2_Schrank->Repaint();
}

// A right click opens the popup in either mode. A left click counts only in coordinate mode: it is
// converted into a plan position, stored in the record and shown in the file label, after which
// the mode ends.
void PlanKlick(TForm14& f, Seite& s, TMouseButton knopf, int x, int y) {
  RunGuarded("TForm14::frm14_img" + IntToStr(s.Nr) + "_PlanMouseDown()", [&] {
    if (knopf == mbRight) {
      s.Funktionen->OnClick(s.Funktionen);
      return;
    }
    if (s.Koord->Tag != 1) return;
    String satz = f.Datensatz();
    String plan = F(s.Feld, satz);
    // The old coordinates are cut off, because the bare file name is needed for the path and the
    // new label gets its own suffix.
    const int p = Pos(" (", plan);
    if (p > 0) plan = Copy(plan, 1, p - 1);
    plan = Trim(plan);
    const int h = s.Horz->Position, v = s.Vert->Position;
    int X = 0, Y = 0;
    // Zoom factor and scroll positions go along with the click, since the same point of the window
    // means another point of the plan once the picture is zoomed or moved. X and Y receive the
    // result.
    PlanPosition(s.Bild, x, y, Faktor(s), Aufgeloest(plan, Program()->zGrafikPfad), h, v, X, Y);
    if (Debug())
      ShowMessage("X/Y: " + IntToStr(X) + "/" + IntToStr(Y) + "\r\rSliderH: " + IntToStr(h) +
                  "  SliderV: " + IntToStr(v));
    // The rack changes only after its first-change step (observer mode, another workstation's lock).
    if (!f.AenderungErlaubt()) return;
    // A refused change has returned before this point: record and label are unchanged and the
    // coordinate mode is still on.
    String label;
    // The site plan keeps its coordinates in fields 9 and 10 and leaves field 7 alone. The floor
    // plan has no fields of its own for them and stores them in the text of field 8, as "plan.jpg
    // (120/80)".
    if (s.Nr == 3) {
      satz = DateiPipe(2, 9, satz, IntToStr(X));
      satz = DateiPipe(2, 10, satz, IntToStr(Y));
      label = plan + "  (" + IntToStr(X) + "/" + IntToStr(Y) + ")";
    } else {
      label = EtagenplanPosition(plan, X, Y);
      satz = DateiPipe(2, 8, satz, label);
    }
    f.frm14_lbl2_Daten->Caption = satz;
    f.frm14_lbl6_Daten->Caption = satz;
    s.Datei->Caption = label;
    KoordinatenAus(s);
    Aktualisieren(f, s);
    Application->ProcessMessages();
    SatzSchreiben(f, satz);
    f.Geaendert();
  });
}

void Popup(TForm14&, Seite& s, TObject* sender) {
  RunGuarded(s.Praefix() + "_FunktionenClick()", [&] {
    // This handler serves two senders. A menu item carries its position in the Tag and is passed
    // on to the matching image's click; any other sender, such as the popup image itself, opens
    // the menu.
    if (auto* item = dynamic_cast<TMenuItem*>(sender)) {
      // The order has to match the menu texts, separators included: positions 6 and 10 are the
      // "---" lines and stay null. Tag 11 turns the photo; on a plan tab that entry is null too
      // and is ignored.
      TImage* ziele[] = {s.ZoomK,  s.ZoomB,   s.ZoomH,   s.ZoomP, s.ZoomM,  nullptr,
                         s.ExtPrg, s.ExtSave, s.ExtOpen, nullptr, s.Drehen, s.Invers};
      const int tag = item->Tag;
      if (tag >= 1 && tag <= 12 && ziele[tag - 1] && ziele[tag - 1]->OnClick) ziele[tag - 1]->OnClick(ziele[tag - 1]);
      return;
    }
    PMenuFunktionen(1, 0, s.Plan() ? String(kBildFunktionen) : String(kBildFunktionen) + kFotoFunktionen, s.Funktionen);
  });
}

}  // namespace

// ---- Building ----

void TForm14::BildseitenBauen() {
  Seiten& seiten = Von(*this);
  const struct {
    int nr, feld, code, blatt;
    TTabSheet* tab;
    TLabel* datei;
    TMenuItem* loeschen;
    const char* titel;
    const char* hinweis;
  } defs[] = {
      {3, 7, 14, 2, frm14_tab3_Standort, frm14_lblTab3_5, frm14_MenuSchrank_LoeschS,
       "Planansicht:", "Hinweis: Den Standortplan ordnen Sie im Reiter 'Schrankdaten' zu."},
      {4, 8, 141, 3, frm14_tab4_Etage, frm14_lblTab4_5, frm14_MenuSchrank_LoeschE,
       "Planansicht:", "Hinweis: Den Etagenplan ordnen Sie im Reiter 'Schrankdaten' zu."},
      {7, 12, 147, 4, frm14_tab7_Foto, frm14_lblTab7_5, frm14_MenuSchrank_LoeschF,
       "Schrankfoto:", "Hinweis: Ein Foto ordnen Sie im Reiter 'Schrankdaten' zu."},
  };
  for (size_t i = 0; i < 3; ++i) {
    const auto& d = defs[i];
    Seite& s = seiten[i];
    // Clears the element in place, so its address stays the same for the handlers attached below.
    s = Seite{};
    s.Nr = d.nr, s.Feld = d.feld, s.Code = d.code, s.Blatt = d.blatt, s.Tab = d.tab, s.Datei = d.datei;
    s.Loeschen = d.loeschen;
    TTabSheet* t = d.tab;
    const String n = IntToStr(d.nr), p = "frm14_";
    auto name = [&](const String& art, const String& rest) { return p + art + n + rest; };
    Label(this, t, (name("lblTab", "_Titel")).c_str(), d.titel, 8, 8, 92);
    s.FaktorKnopf = Knopf(this, t, name("btn", "_Faktor").c_str(), "Faktor:", 102, 4, 50);
    s.Faktor = Auswahlliste(this, t, name("cb", "_Faktor").c_str(), 156, 4, 55, csDropDown);
    for (const char* z : {"10", "25", "50", "75", "100", "150", "200", "500"}) s.Faktor->Items->Add(z);
    s.Faktor->Text = "100";
    s.Aktuell = Knopf(this, t, name("btn", "_Aktuell").c_str(), "A&ktualisieren", 216, 4, 90);
    s.Auto = Neu<TCheckBox>(this, t, name("chk", "_Plan").c_str(), 312, 7, 125, 17);
    s.Auto->Caption = "Auto Aktualisieren";
    s.Auto->Checked = true;
    if (s.Plan()) {
      s.Standort = Neu<TCheckBox>(this, t, name("chk", "_Standort").c_str(), 440, 7, 110, 17);
      s.Standort->Caption = "Standort zeigen";
      // The start values are set before the click handlers are attached, at a point where the
      // picture control does not exist yet.
      s.Standort->Checked = true;
      s.Koord = Knopf(this, t, name("btn", "_Koord").c_str(), "Koordinaten bearbeiten", 574, 4, 140);
      s.Koord->Enabled = false;
    }
    s.Scroll = Neu<TCheckBox>(this, t, name("chk", "_Scroll").c_str(), 552, 7, 16, 17);
    s.Scroll->Hint = s.Plan() ? "Grafik mit Regler verschieben" : "Grafik mit Reglern parallel verschieben";
    s.Scroll->ShowHint = true;
    s.Scroll->Checked = false;
    // The image row: zoom, external programs, popup, and on the photo the turn and the inversion.
    struct Bildknopf {
      TImage** bild;
      const char* rest;
      int symbol;
      const char* hint;
    };
    // clang-format off
    const Bildknopf knoepfe[] = {
        {&s.ZoomK, "_ZoomK", 84, "Zoom Komplett"},        {&s.ZoomB, "_ZoomB", 85, "Zoom auf optimale Breite"},
        {&s.ZoomH, "_ZoomH", 86, "Zoom auf optimale Höhe"}, {&s.ZoomP, "_ZoomP", 41, "Zoom Plus"},
        {&s.ZoomM, "_ZoomM", 40, "Zoom Minus"},            {&s.ExtPrg, "_ExtPrg", 42, "Externe Bildbetrachtung"},
        {&s.ExtSave, "_ExtSave", 53, "Sichern und extern bearbeiten"},
        {&s.ExtOpen, "_ExtOpen", 52, "Sichern und Ordner öffnen"}};
    // clang-format on
    int x = 8;
    for (const Bildknopf& k : knoepfe) {
      *k.bild = kit::NeuesSymbol(this, t, name("imgS", k.rest).c_str(), x, 32, k.symbol, k.hint);
      x += 18;
    }
    // Eight images at a step of 18 leave x at 152, so the popup image stands at 160 and the two
    // photo images at 186 and 204.
    s.Funktionen = kit::NeuesSymbol(this, t, name("img", "_Funktionen").c_str(), x + 8, 32, 28, "Funktionen");
    if (!s.Plan()) {
      s.Drehen = kit::NeuesSymbol(this, t, "frm14_imgS7_Drehen", x + 34, 32, 88, "Ansicht um 90° drehen (Aktuell: 0°)");
      s.Invers = kit::NeuesSymbol(this, t, "frm14_imgS7_Invers", x + 52, 32, 89, "Anzeige invertieren");
    }
    s.Bild = Neu<TImage>(this, t, name("img", "_Plan").c_str(), 8, 52, 700, 270);
    s.Horz = Neu<TScrollBar>(this, t, name("scr", "_Horz").c_str(), 8, 322, 700, 17);
    s.Vert = Neu<TScrollBar>(this, t, name("scr", "_Vert").c_str(), 708, 52, 17, 270);
    s.Vert->Kind = sbVertical;
    for (TScrollBar* b : {s.Horz, s.Vert}) {
      b->Min = 0;
      b->Max = 100;
      b->SmallChange = 1;
      // The range is 0 to 100, so one page step crosses a whole plan but only a quarter of a
      // photo.
      b->LargeChange = s.Plan() ? 100 : 25;
      b->Enabled = false;
    }
    s.Hinweis = Label(this, t, name("lblTab", "_Hinweis").c_str(), d.hinweis, 260, 34, 450);
    // This label is looked up by its name. If there is none, the pointer is null, which
    // BildseitenAnordnen allows for.
    s.DateiTitel = dynamic_cast<TLabel*>(FindComponent(name("lblTab", "_5L")));
    s.Hinweis->Font->Color = clGray;
  }
  // The marker bars under the three tabs' headers: thin, light green.
  frm14_lbl_Tab7 = Label(this, this, "frm14_lbl_Tab7", "", 430, 70, 90);
  seiten[0].Marker = frm14_lbl_Tab3, seiten[1].Marker = frm14_lbl_Tab4, seiten[2].Marker = frm14_lbl_Tab7;
  for (Seite& s : seiten) {
    s.Marker->Height = 3;
    s.Marker->Transparent = false;
    s.Marker->Color = farbe::kMarkergruen;
    s.Marker->Visible = false;
  }

  for (Seite& s : seiten) {
    // The handlers capture this pointer by value; it refers to the element in the map and not to
    // the loop variable.
    Seite* sp = &s;
    s.Aktuell->OnClick = [this, sp](TObject*) { Aktualisieren(*this, *sp); };
    s.FaktorKnopf->OnClick = [sp](TObject*) {
      Malen(*sp, Faktor(*sp));
      sp->Faktor->SelectAll();
    };
    s.Faktor->OnKeyPress = [](TObject*, char& key) {
      // Setting the key to 0 swallows it, so letters never reach the factor box.
      if (!(key >= '0' && key <= '9') && key != '-' && key != '\b') key = 0;
    };
    if (s.Plan()) {
      s.Faktor->OnEnter = [sp](TObject*) {
        // While the factor box has the focus, the Enter key presses the factor button. Leaving the
        // box takes this away again, so that Enter no longer redraws from other controls.
        sp->FaktorKnopf->Default = true;
        sp->Faktor->SelectAll();
      };
      s.Faktor->OnExit = [sp](TObject*) { sp->FaktorKnopf->Default = false; };
      s.Standort->OnClick = [sp](TObject*) { Malen(*sp, Faktor(*sp)); };
      s.Koord->OnClick = [sp](TObject*) { KoordKlick(*sp); };
      s.Bild->OnMouseDown = [this, sp](TObject*, TMouseButton b, TShiftState, int x, int y) {
        PlanKlick(*this, *sp, b, x, y);
      };
    } else {
      // The photo takes no position clicks and needs the right button only; on the plan tabs
      // PlanKlick handles both.
      s.Bild->OnMouseUp = [sp](TObject*, TMouseButton b, TShiftState, int, int) {
        if (b == mbRight) sp->Funktionen->OnClick(sp->Funktionen);
      };
      s.Drehen->OnClick = [sp](TObject*) { Drehen(*sp); };
      s.Invers->OnClick = [sp](TObject*) { Invertieren(*sp); };
    }
    s.ZoomK->OnClick = [sp](TObject*) { Passen(*sp, true, true); };
    s.ZoomB->OnClick = [sp](TObject*) { Passen(*sp, true, false); };
    s.ZoomH->OnClick = [sp](TObject*) { Passen(*sp, false, true); };
    // The step starts from the factor box: with 100 in it the picture is drawn at 110, and with
    // Zoom Minus at 90.
    s.ZoomP->OnClick = [sp](TObject*) { Malen(*sp, Faktor(*sp) + 10); };
    s.ZoomM->OnClick = [sp](TObject*) { Malen(*sp, Faktor(*sp) - 10); };
    s.ExtPrg->OnClick = [sp](TObject*) { Extern(*sp, 2); };
    s.ExtSave->OnClick = [sp](TObject*) { Extern(*sp, 3); };
    s.ExtOpen->OnClick = [sp](TObject*) { Extern(*sp, 4); };
    s.Funktionen->OnClick = [this, sp](TObject* sender) { Popup(*this, *sp, sender); };
    for (TScrollBar* b : {s.Horz, s.Vert})
      b->OnScroll = [sp](TObject*, TScrollCode code, int&) {
        // Normally the picture is redrawn once, when the scrolling ends. With the box checked it
        // follows each movement of the bar.
        if (code == scEndScroll || sp->Scroll->Checked) Malen(*sp, Faktor(*sp));
      };
  }
  // The hidden button carries the field of the picture choice in its Tag; the start timer runs its
  // click.
  frm14_btn2_Grafik->Visible = false;
  frm14_btn2_Grafik->Enabled = false;
  frm14_btn2_Grafik->OnClick = [this](TObject* s) { frm14_btn2_GrafikClick(s); };
}

void TForm14::BildseitenAnordnen(int w, int h) {
  // The picture fills the tab above the file label; its scroll bars run along its right and bottom.
  const int bw = std::max(w - 110, 200), bh = std::max(h - 255, 100);
  for (Seite& s : Von(*this)) {
    s.Bild->SetBounds(8, 52, bw, bh);
    // For w = 800 and h = 600 the picture is 690 x 345; the horizontal bar then starts at y = 397
    // and the vertical one at x = 698, directly at its edges.
    s.Horz->SetBounds(8, 52 + bh, bw, 17);
    s.Vert->SetBounds(8 + bw, 52, 17, bh);
    if (s.DateiTitel) s.DateiTitel->Top = h - 180;
  }
}

// With lesen the check boxes are copied into the option variables, otherwise the options into the
// check boxes.
void TForm14::BildseitenEinstellungen(bool lesen) {
  Seiten& s = Von(*this);
  // Three entries per tab in the order of boxen, read at i * 3 + k. The photo has no location box,
  // so entry 7 (i = 2, k = 1) is null and is skipped.
  bool* const werte[] = {&o14_PlanAuto,    &o14_PlanStandort, &o14_PlanScroll, &o141_PlanAuto,  &o141_PlanStandort,
                         &o141_PlanScroll, &o147_PlanAuto,    nullptr,         &o147_PlanScroll};
  for (int i = 0; i < 3; ++i) {
    TCheckBox* boxen[] = {s[i].Auto, s[i].Standort, s[i].Scroll};
    for (int k = 0; k < 3; ++k) {
      bool* wert = werte[i * 3 + k];
      if (!wert || !boxen[k]) continue;
      if (lesen)
        *wert = boxen[k]->Checked;
      else
        boxen[k]->Checked = *wert;
    }
  }
}

// A feld of 0 redraws all three tabs; otherwise only the tab with that record field is redrawn,
// and an unknown field does nothing.
void TForm14::BildseitenAktualisieren(int feld) {
  for (Seite& s : Von(*this))
    if (feld == 0 || s.Feld == feld) Aktualisieren(*this, s);
}

void TForm14::KoordinatenBeenden() {
  // Tabs that are not in coordinate mode are left alone, and the photo tab is passed over because
  // it has no button.
  for (Seite& s : Von(*this))
    if (s.Koord && s.Koord->Tag == 1) KoordinatenAus(s);
}

// ---- Picture choice ----

void TForm14::frm14_btn2_GrafikClick(TObject*) {
  // The button's Tag is the record field to fill: 7, 8 or 12. The user picks a file, the value is
  // checked, and the record is changed only after that.
  RunGuarded("TForm14::frm14_btn2_GrafikClick()", [&] {
    const int k = frm14_btn2_Grafik->Tag;
    Seite* s = NachFeld(*this, k);
    if (!s) return;
    String satz = Datensatz();
    const String name = F(1, satz);
    String aktuell, zusatz;
    ZusatzTrennen(F(k, satz), aktuell, zusatz);
    aktuell = Aufgeloest(aktuell, Program()->zGrafikPfad);
    Screen->Cursor = crHourGlass;
    if (!aktuell.empty() && !FileExists(aktuell)) {
      Screen->Cursor = crDefault;
      ShowMessage("Grafikdatei für den Schrank >" + name + "< kann nicht gefunden werden?\r\r" + aktuell);
      // A missing file does not stop the choice; the dialog just opens without a preselected name.
      aktuell.clear();
    } else if (aktuell.empty()) {
      Screen->Cursor = crDefault;
    }
    TOpenPictureDialog* d = Schrankhost() ? Schrankhost()->SchrankBilddialog() : nullptr;
    if (!d) return;
    d->Options = TOpenOptions() << ofFileMustExist;
    d->Filter = kPlanFilter;  // only what the viewer reads
    d->DefaultExt = "*.jpg";
    d->InitialDir = Program()->zGrafikPfad;
    d->FileName = aktuell;
    Screen->Cursor = crDefault;
    if (!d->Execute()) return;
    String neu = AnsiLowerCase(String(d->FileName));
    if (Debug()) ShowMessage("Auswahl Datei:\r\r" + neu + "\r\riTag: " + IntToStr(k));
    neu = PlanDateiname(neu, Program()->zGrafikPfad);
    // The floor plan's coordinates are part of field 8, so the old suffix is carried over to the
    // new file. For the other fields the value is the file name alone.
    const String wert = k == 8 ? EtagenplanMitZusatz(neu, zusatz) : neu;
    if (!schrank::WertErlaubt(wert)) {
      ShowMessage("Die Zeichen '|', '°' und '~~~' sind in diesem Feld nicht erlaubt.");
      return;
    }
    // The rack changes only after its first-change step; refused, the old value stays.
    if (!AenderungErlaubt()) return;
    s->Datei->Caption = wert;
    frm14_tabReiter->ActivePageIndex = s->Blatt;
    satz = DateiPipe(2, k, satz, wert);
    SatzSchreiben(*this, satz);
    Geaendert();
    Application->ProcessMessages();
    frm14_btn2_SchrDatenClick(frm14_btn2_SchrDaten);
    if (k == 7 || k == 8)
      ShowMessage("Die Koordinaten für die Position des Schrankes im Plan geben Sie in diesem Reiter '" +
                  String(k == 7 ? "Standortplan" : "Etagenplan") + "' über den Button 'Koordinaten' an.");
    // The field number is in the Tag before the timer is enabled, so the first tick already finds
    // it.
    frm14_tmrStart->Tag = k;
    frm14_tmrStart->Enabled = true;
  });
}
