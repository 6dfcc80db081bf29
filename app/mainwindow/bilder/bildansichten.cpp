/*
 * Builds the main window's picture views from one table row per view and ties their buttons, zoom
 * box and scroll bars to a few shared functions. BildAnsichtenErzeugen fills the `ansichten` map,
 * and the click handlers keep pointers to its entries. Drawing runs through Zeichnen, which hands
 * mode, zoom, target size and file to Grafiken together with the view's image and code. The
 * caption of the file label is the shared record of the shown file: refresh writes it for the
 * device views, while turning, inverting and the external commands read it back. The table's key
 * goes into the control names, so both have to stay in step.
 */
#include "app/mainwindow/bilder/bildansichten.h"
#include "app/mainwindow/bilder/bilderintern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/foundation/byname.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/bilder.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/jpeg.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// Named one by one: a using-directive would carry the area's F() into the other files that a unity
// build compiles together with this one.
using bildansicht::Neu;

namespace {

// One view: its key, set code and controls.
struct Ansicht {
  String Key;
  // Passed to Grafiken as its last argument, which tells it the view it draws for.
  int Code = 0;
  TImage* Bild = nullptr;
  TLabel* Datei = nullptr;
  TComboBox* Faktor = nullptr;
  TButton *FaktorKnopf = nullptr, *Aktuell = nullptr, *Koord = nullptr;
  TScrollBar *Horz = nullptr, *Vert = nullptr;
  TCheckBox *Parallel = nullptr, *Auto = nullptr;
  // Its visibility also serves as state: Aktualisieren reads it to decide whether the zoom
  // controls are enabled.
  TLabel* Marker = nullptr;
  // Both stay null for views whose table row has `drehen` false (S3 and S4), so test them before
  // use.
  TImage *Drehen = nullptr, *Invers = nullptr;
};

// Handlers hold raw pointers to these entries. A std::map keeps its elements in place while others
// are inserted; a container that moves its elements would leave those pointers dangling.
std::map<String, Ansicht> ansichten;

// Text that is no number counts as 100, as does a view without a zoom box.
int Zoom(const Ansicht& a) { return a.Faktor ? StrToIntDef(Trim(a.Faktor->Text()), 100) : 100; }

int Zeichnen(Ansicht& a, int modus, int zoom, int breite, int hoehe, const String& datei) {
  return Grafiken(modus, zoom, breite, hoehe, datei, a.Bild, a.Code);
}

// `ordner` matters for view 9 alone: the folder command asks for a graphic, the other external
// commands ask for an office plan.
String Meldung(const Ansicht& a, bool ordner) {
  const String e = bildansicht::F().zObjektEinzahl;
  const String schrank = "Ordnen Sie dem aktuellen Schrank im Schrankeditor im Reiter 'Schrankdaten' im Feld '";
  if (a.Key == "2") return "Ordnen Sie dem aktuellen " + e + " im Feld 'Grafik' erst eine Grafik zu.";
  if (a.Key == "9")
    return ordner ? "Ordnen Sie dem aktuellen " + e + " im Feld 'Grafik' erst eine Grafik zu."
                  : "Ordnen Sie dem aktuellen " + e + " im Feld 'Grafik' erst einen Officeplan zu.";
  if (a.Key == "M4")
    return "Ordnen Sie dem aktuellen Mandanten im Feld 'Standortplan' (Reiter Eingabe) erst eine Grafik zu.";
  if (a.Key == "S3") return schrank + "Standortplan' erst eine Grafik zu.";
  if (a.Key == "S4") return schrank + "Etagenplan' erst eine Grafik zu.";
  // Of the table's keys only S6 reaches this line.
  return schrank + "Foto' erst eine Grafik zu.";
}

// Reads field 7 of the record named by the device grid's Cells[1][0]; the result is empty while
// that grid does not exist.
String Planfeld() {
  return bildansicht::F().Geraete->frm1_grdGeraet
             ? DateiPipe(1, 7, bildansicht::F().Geraete->frm1_grdGeraet->Cells[1][0], "!!")
             : String();
}

// Records the angle in the button's Tag and hint but turns no pixels; Drehen does that itself
// before it calls this.
void Drehung(Ansicht& a, int grad) {
  if (!a.Drehen) return;
  a.Drehen->Tag = grad;
  a.Drehen->Hint = "Ansicht um 90° drehen (Aktuell: " + IntToStr(grad) + "°)";
}

// Views 2 and 9 take their file from the plan field; the others redraw without naming a file and
// then follow their marker.
void Aktualisieren(Ansicht& a) {
  const String caption = "TForm1::frm1_btn" + a.Key + "_AktuellClick()";
  if (a.Key == "2" || a.Key == "9") {
    RunGuarded(caption, [&] {
      if (Screen->ActiveForm != &bildansicht::F()) return;
      String t = Planfeld();
      // One field holds both plans. From "a.bmp (10/20) Office:b.bmp" view 2 gets "a.bmp (10/20)"
      // and view 9 gets "b.bmp"; the 7 below is the length of "Office:". Without that word view 2
      // takes the whole field and view 9 nothing.
      const size_t o = t.find("Office:");
      if (a.Key == "2")
        t = o == String::npos ? t : Trim(t.substr(0, o));
      else
        t = o == String::npos ? String() : Trim(t.substr(o + 7));
      // A bare name lies in the graphics folder; the "/" of a coordinate suffix is no folder.
      const String name = t.substr(0, t.find(" ("));
      if (!t.empty() && name.find('\\') == String::npos && name.find('/') == String::npos)
        t = bildansicht::F().zGrafikPfad + t;
      // The caption keeps the coordinate suffix, so GezeigteDatei has to cut it off before it
      // looks for the file.
      a.Datei->Caption = t;
      Zeichnen(a, 0, Zoom(a), 0, 0, t);
      a.FaktorKnopf->Enabled = true;
      a.Faktor->Enabled = true;
      if (a.Koord) a.Koord->Enabled = true;
      // The picture has just been drawn afresh, so the angle counts from 0 again.
      Drehung(a, 0);
    });
    return;
  }
  Zeichnen(a, 0, Zoom(a), 0, 0, "");
  // Read after the drawing, not before, so that the controls match the marker's state at that
  // point.
  const bool da = a.Marker && a.Marker->Visible();
  a.FaktorKnopf->Enabled = da;
  a.Faktor->Enabled = da;
  if (a.Koord) a.Koord->Enabled = da;
}

// Fits by passing zoom 0 and the image's own size for the sides to fit; a side that is not to be
// fitted gets 0. The scroll bars go back to the start before the drawing.
void Passen(Ansicht& a, bool breite, bool hoehe) {
  a.Horz->Position = 0;
  a.Vert->Position = 0;
  Zeichnen(a, 0, 0, breite ? a.Bild->Width() : 0, hoehe ? a.Bild->Height() : 0, "");
}

void Extern(Ansicht& a, int modus) {
  const String t = a.Datei->Caption();
  if (t.empty()) {
    // Mode 4 is the folder button, which selects the other wording for view 9.
    ShowMessage(Meldung(a, modus == 4));
    return;
  }
  Zeichnen(a, modus, Zoom(a), 0, 0, t);
}

// The file of the shown picture, for the turn and the inversion; "" after the message (`was`:
// "Grafikdatei" or "Fotodatei").
String GezeigteDatei(const Ansicht& a, const char* was) {
  String t = a.Datei->Caption();
  // "C:\Plan\a.bmp (10/20)" becomes "C:\Plan\a.bmp"; a caption without " (" stays as it is.
  const size_t k = t.find(" (");
  if (k != String::npos) t = Trim(t.substr(0, k));
  if (t.empty() || !FileExists(t)) {
    ShowMessage(String(was) + " fehlt?!\r\r=> " + t);
    return String();
  }
  return t;
}

void Drehen(Ansicht& a) {
  RunGuarded("TForm1::frm1_img" + a.Key + "_DrehenClick()", [&] {
    if (GezeigteDatei(a, "Grafikdatei").empty()) {
      Drehung(a, 0);
      return;
    }
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    a.Drehen->Enabled = false;
    GrafikGanz(a.Bild);
    BildVierteldrehung(*a.Bild->Picture->Bitmap());
    a.Bild->Invalidate();
    // The angle runs 0, 90, 180, 270 and back to 0, since (270 + 90) % 360 is 0.
    Drehung(a, (a.Drehen->Tag + 90) % 360);
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    // Enabled only after the waiting messages are handled, so clicks queued during the turn meet a
    // disabled button and do not start another one.
    a.Drehen->Enabled = true;
  });
}

// Follows the same steps as Drehen, but keeps no record of the inverted state.
void Invertieren(Ansicht& a) {
  RunGuarded("TForm1::frm1_img" + a.Key + "_InversClick()", [&] {
    if (GezeigteDatei(a, a.Key == "S6" ? "Fotodatei" : "Grafikdatei").empty()) return;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    a.Invers->Enabled = false;
    GrafikGanz(a.Bild);
    BildInvertieren(*a.Bild->Picture->Bitmap());
    // The bitmap was changed in place, so the control has to be told to repaint.
    a.Bild->Invalidate();
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    a.Invers->Enabled = true;
  });
}

}  // namespace

namespace {

// Key, set code, page, turn and inversion, and where the tab marker stands: the control it lies
// on and its left edge (under the page's tab).
struct AnsichtOrt {
  const char* key;
  int code;
  const char* seite;
  bool drehen;
  const char* markerParent;
  int markerLeft, markerTop, markerBreite;
};
// Markers with the same parent need different left edges: the three rack views stand at 204, 304
// and 404, each 98 wide, which leaves a gap of 2.
const AnsichtOrt kAnsichtOrte[] = {{"2", 1, "frm1_tabG_Plan", true, "frm1_panG_Right", 93, 56, 80},
                                   {"9", 109, "frm1_tabG_Office", true, "frm1_panG_Right", 178, 56, 80},
                                   {"M4", 110, "frm1_tabM_Standort", true, "frm1_tabM_Mandant", 304, 22, 98},
                                   {"S3", 101, "frm1_tabS_Standortplan", false, "frm1_tabS_Schrank", 204, 22, 98},
                                   {"S4", 102, "frm1_tabS_Etagenplan", false, "frm1_tabS_Schrank", 304, 22, 98},
                                   {"S6", 106, "frm1_tabS_Foto", true, "frm1_tabS_Schrank", 404, 22, 98}};

// The pages and marker parents of the views, made by the window's layout (docs/byname.md).
const ByNameTable kByName("bilder/bildansichten.cpp", {}, [](ByNameTable& t) {
  // Registers the names from the same table that BildAnsichtenErzeugen looks up, so a new row is
  // covered here as well.
  for (const AnsichtOrt& d : kAnsichtOrte) {
    t.Add<TWinControl>("Form1", d.seite);
    t.Add<TWinControl>("Form1", d.markerParent);
  }
});

}  // namespace

void BildAnsichtenErzeugen(TForm1* f) {
  // Ends the life of the entries that handlers of an earlier call point to.
  ansichten.clear();
  for (const AnsichtOrt& d : kAnsichtOrte) {
    auto* seite = Element<TWinControl>(f, d.seite);
    // A view whose page does not exist is left out and gets no map entry.
    if (!seite) continue;
    Ansicht& a = ansichten[d.key];
    a.Key = d.key;
    a.Code = d.code;
    const String k = d.key, p = "frm1_";
    auto* lbl = Neu<TLabel>(f, seite, p + "lblTab" + k + "_2", 4, 28, 80, 16);
    lbl->Caption = "Grafikdatei: ";
    a.Datei = Neu<TLabel>(f, seite, p + "lblTab" + k + "_5", 84, 28, 600, 16);
    // The picture and its scroll bars below the head row; on the rack tab the picture's height
    // (the window's height less 257) leaves room above its horizontal scroll bar only from 28 on.
    const int oben = k[0] == 'S' ? 28 : 48;
    auto* fk = Neu<TButton>(f, seite, p + "btn" + k + "_Faktor", 4, 2, 50, 22);
    fk->Caption = "Faktor:";
    a.FaktorKnopf = fk;
    a.Faktor = Neu<TComboBox>(f, seite, p + "cb" + k + "_Faktor", 58, 2, 55, 21);
    for (const char* z : {"10", "25", "50", "75", "100", "150", "200", "500"}) a.Faktor->Items->Add(z);
    a.Faktor->Text = "100";
    a.Aktuell = Neu<TButton>(f, seite, p + "btn" + k + "_Aktuell", 118, 2, 90, 22);
    a.Aktuell->Caption = "A&ktualisieren";
    a.Auto = Neu<TCheckBox>(f, seite, p + "chk" + k + "_Plan", 214, 4, 120, 17);
    a.Auto->Caption = "Auto Aktualisieren";
    a.Auto->Checked = true;
    // Hidden on these views, yet still checked.
    if (k == "2" || k == "9" || k == "M4") a.Auto->Visible = false;
    a.Parallel = Neu<TCheckBox>(f, seite, p + "chk" + k + "_Scroll", 338, 4, 16, 17);
    a.Parallel->Checked = false;
    a.Parallel->Hint =
        k == "S3" || k == "S4" ? "Grafik mit Regler verschieben" : "Grafik mit Reglern parallel verschieben";
    a.Koord = Neu<TButton>(f, seite, p + "btn" + k + "_Koord", 360, 2, 140, 22);
    a.Koord->Caption = "Koordinaten bearbeiten";
    // Stays disabled until Aktualisieren enables it.
    a.Koord->Enabled = false;
    if (k[0] == 'S') a.Koord->Visible = false;
    auto* markerParent = Element<TWinControl>(f, d.markerParent);
    // Falls back to the view's own page when the marker's parent is not found.
    a.Marker = Neu<TLabel>(f, markerParent ? markerParent : seite, p + "lbl_Tab" + k, d.markerLeft, d.markerTop,
                           d.markerBreite, 3);
    a.Marker->Color = clLime;
    a.Marker->Visible = false;
    a.Bild = Neu<TImage>(f, seite, p + "img" + k + "_Plan", 4, oben, 820, 600);
    a.Horz = Neu<TScrollBar>(f, seite, p + "scr" + k + "_Horz", 4, 650, 820, 17);
    // Turning a scroll bar upright swaps its width and height: upright first, then its bounds.
    a.Vert = Neu<TScrollBar>(f, seite, p + "scr" + k + "_Vert", 826, 48, 600, 17);
    a.Vert->Kind = sbVertical;
    a.Vert->SetBounds(826, oben, 17, 600);
    for (TScrollBar* s : {a.Horz, a.Vert}) {
      s->Min = 0;
      s->Max = 100;
      s->SmallChange = 1;
      s->LargeChange = 25;
      s->Enabled = false;
    }
    // The handlers copy this pointer; it outlives the loop because it points into the map.
    Ansicht* ap = &a;
    // The tenant view's refresh belongs to the tenant tab.
    if (k != "M4") a.Aktuell->OnClick = [ap](TObject*) { Aktualisieren(*ap); };
    if (k == "2") a.Auto->OnClick = [ap](TObject*) { Aktualisieren(*ap); };
    fk->OnClick = [ap](TObject*) {
      Zeichnen(*ap, 0, Zoom(*ap), 0, 0, "");
      if (ap->Key[0] == 'S') ap->Faktor->SelectAll();
    };
    // The zoom box makes its Faktor button the default while it has the focus (on every view).
    a.Faktor->OnEnter = [ap](TObject*) {
      ap->FaktorKnopf->Default = true;
      ap->Faktor->SelectAll();
    };
    a.Faktor->OnExit = [ap](TObject*) { ap->FaktorKnopf->Default = false; };
    // Setting the key to 0 swallows it. Digits, minus and backspace pass.
    a.Faktor->OnKeyPress = [](TObject*, char& key) {
      if (!(key >= '0' && key <= '9') && key != '-' && key != '\b') key = 0;
    };
    for (TScrollBar* s : {a.Horz, a.Vert})
      s->OnScroll = [ap](TObject*, TScrollCode code, int&) {
        // Normally redraws once, when scrolling ends; with the box checked it redraws on every
        // scroll event, so the picture follows the slider.
        if (code == scEndScroll || ap->Parallel->Checked) Zeichnen(*ap, 0, Zoom(*ap), 0, 0, "");
      };
    int x = 500;
    const char* hints[] = {
        "Zoom Komplett", "Zoom auf optimale Breite", "Zoom auf optimale Höhe",        "Zoom Plus",
        "Zoom Minus",    "Externe Bildbetrachtung",  "Sichern und extern bearbeiten", "Sichern und Ordner öffnen"};
    const char* namen[] = {"ZoomK", "ZoomB", "ZoomH", "ZoomP", "ZoomM", "ExtPrg", "ExtSave", "ExtOpen"};
    TImage* bilder[8];
    // Eight symbols 18 apart run from 500 to 626 and leave x at 644, where the turn button goes,
    // with the inversion at 662. The index ties hint, name, symbol number 70 + i and the handlers
    // below together, so change their order in all places.
    for (int i = 0; i < 8; ++i, x += 18) {
      bilder[i] =
          kit::NeuesSymbol(f, seite, p + "img" + k + "_" + namen[i], x, 4, 70 + i, hints[i], {}, bildansicht::kKnopf);
      bilder[i]->Visible = i == 3 || i == 4;
    }
    bilder[0]->OnClick = [ap](TObject*) { Passen(*ap, true, true); };
    bilder[1]->OnClick = [ap](TObject*) { Passen(*ap, true, false); };
    bilder[2]->OnClick = [ap](TObject*) { Passen(*ap, false, true); };
    // Steps 10 points from the number in the zoom box, so 100 is drawn at 110.
    bilder[3]->OnClick = [ap](TObject*) { Zeichnen(*ap, 0, Zoom(*ap) + 10, 0, 0, ""); };
    bilder[4]->OnClick = [ap](TObject*) { Zeichnen(*ap, 0, Zoom(*ap) - 10, 0, 0, ""); };
    bilder[5]->OnClick = [ap](TObject*) { Extern(*ap, 2); };
    bilder[6]->OnClick = [ap](TObject*) { Extern(*ap, 3); };
    bilder[7]->OnClick = [ap](TObject*) { Extern(*ap, 4); };
    if (d.drehen) {
      a.Drehen = kit::NeuesSymbol(f, seite, p + "img" + k + "_Drehen", x, 4, 80, "Ansicht um 90° drehen (Aktuell: 0°)",
                                  {}, bildansicht::kKnopf);
      a.Invers = kit::NeuesSymbol(f, seite, p + "img" + k + "_Invers", x + 18, 4, 81, "Anzeige invertieren", {},
                                  bildansicht::kKnopf);
      a.Drehen->Visible = a.Invers->Visible = false;
      a.Drehen->OnClick = [ap](TObject*) { Drehen(*ap); };
      a.Invers->OnClick = [ap](TObject*) { Invertieren(*ap); };
    }
  }
}
