// The device tab's page "Schrank": rack choice, rack drawing, the rack's device list with its
// check, device selection with port and patch cable marks, clicks and mouse info on the rack grid,
// options, the row height, the image buttons and the rack grid's zoom and picture export.
#include "app/mainwindow/geraetereiter/schrankseite.h"

#include <map>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/rechte.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/bilder/bilderintern.h"
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "app/mainwindow/tags.h"
#include "app/objects/akports.h"
#include "app/objects/datensaetze.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/schrankbild.h"
#include "app/objects/schrankinhalt.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzeichnung/schrankzoom.h"
#include "app/objects/typfarben.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The rack menu's panel commands behind the entries 1 to 4 of the panel functions popup.
const char* const kPanelBefehle[] = {"frm1_MenuSchrank_PanLtg", "frm1_MenuSchrank_PanSchrank",
                                     "frm1_MenuSchrank_PanGeraete", "frm1_MenuSchrank_PanZoom"};

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/schrankseite.cpp", {
    Named<TStringGrid>("Form1", "frm1_grdS5_SchrankListe"),
    Named<TWinControl>("Form1", "frm1_tabG_Schrank"),
    Named<TTabSheet>("Form1", "frm1_tabG_Schrank"),
    Named<TControl>("Form1", "frm1_btn3_GeraZuord"),
    Named<TComponent>("Form1", "frm1_symNetz"),
    Named<TPopupMenu>("Form1", "frm1_popSchrFunk"),
    Named<TCustomForm>("Form6"),
    Named<TComponent>("Form6", "frm6_chkModusL"),
    Named<TComponent>("Form1", "frm1_img3_Funktionen"),
}, [](ByNameTable& t) {
  // The four command names are registered from the array itself, so the by-name check covers the
  // same strings that frm1_img3_PanFunktClick later passes to BefehlAusfuehren.
  for (const char* name : kPanelBefehle) t.Add<TComponent>("Form1", name);
});
// clang-format on

using racktab::F;
using racktab::Feld;

// The rack name of a combo or label text: everything from the first " (" on is decoration.
String SchrankName(const String& text) { return Trim(text.substr(0, text.find(" ("))); }

// The check of one entry on the rack against the layout text; "" when it is correct.
String EintragPruefen(const String& panel, const String& port, const String& layout, const SchrankPruefung& p) {
  // The text is built in two steps, first the panel, then the port. A panel that is not in the
  // layout leaves the type empty, so its port fails as well: panel "X9" with port "3" gives
  // "Panelfehler = X9  Portfehler = (X9):3  ".
  String fehler;
  const String marke = "|" + panel + "|";
  // An empty panel name is not searched for, because its marker would be "||" and would match any
  // empty field of the layout.
  const size_t pos = panel.empty() ? String::npos : layout.find(marke);
  if (pos == String::npos) fehler += "Panelfehler = " + panel + "  ";
  String typ;
  if (pos != String::npos) {
    // The type is the field directly in front of the panel name. At most 99 characters before the
    // marker are cut out, and what follows the last pipe in them is the type. In "|Patch_24|P1|"
    // the marker "|P1|" starts at 9, the cut is "|Patch_24" and the type "Patch_24".
    const size_t von = pos > 99 ? pos - 99 : 0;
    const String davor = layout.substr(von, pos - von);
    typ = Trim(davor.substr(davor.rfind('|') == String::npos ? 0 : davor.rfind('|') + 1));
  }
  // An ordinary panel carries its port count after the last underscore of its type, while an
  // active component has its ports looked up by its reference. An unknown panel has an empty type
  // and takes the first way.
  if (typ.find("Aktive_Komponente") == String::npos) {
    const int nummer = StrToIntDef(port, 0);
    const size_t s = typ.rfind('_');
    // At most three characters after the underscore are read: "Patch_24" gives 24, so ports 1 to
    // 24 pass, and 0, 25 or a port that is not a number fail. Without an underscore, or with text
    // in place of the number, the count is 0 and no port passes.
    const int ports = s == String::npos ? 0 : StrToIntDef(typ.substr(s + 1, 3), 0);
    if (nummer >= 1 && ports >= nummer) return fehler;
  } else {
    // Field 4 counted from the panel name is the component reference "AK: <name>".
    const String feld = DateiPipe(1, 4, layout.substr(pos, 250), "");
    // The first four characters, "AK: ", are cut off. The min keeps the start inside the field
    // when it is shorter than that, since substr must not start behind the end.
    const String bezug = Trim(feld.substr(std::min<size_t>(4, feld.size())));
    if (bezug.empty()) return fehler;  // no reference: this entry is not checked
    // The pipes around the port make the match exact, so port "1" is not found in "|11|12|".
    // Without a Ports callback nothing is looked up and the entry ends as a port error.
    if (p.Ports && p.Ports(bezug).find("|" + port + "|") != String::npos) return fehler;
  }
  return fehler + "Portfehler = (" + panel + "):" + port + "  ";
}

}  // namespace

SchrankGeraete SchrankGeraeteSammeln(const String& rack, const TStringGrid* liste, const String& layout, bool pruefen,
                                     const SchrankPruefung& p, int alle, const std::function<void(int)>& schritt) {
  // The work uses nothing but its arguments: the callbacks supply colours and component ports, and
  // the result comes back as the port text and the finished rows. Both callbacks in p may be
  // empty, and so may the progress callback.
  SchrankGeraete e;
  // The colon closes the rack name, so "R2:" does not match "R21:P1:3". It still matches inside
  // "XR2:P1:3", which is why each entry is compared exactly further down.
  const String suche = rack + ":";
  std::map<String, String> farben;  // type -> "|background|text|", looked up once per type
  // Row 0 is the header, so n is the number of devices and the loop starts at 1.
  const int n = liste->RowCount - 1;
  for (int r = 1; r <= n; ++r) {
    if (schritt && alle > 0 && r % alle == 0) schritt(r);
    const String& rec = liste->Cells[0][r];
    // One substring test over the whole record first; only devices that pass are split.
    if (rec.find(suche) == String::npos) continue;
    // Field 9 holds the socket and field 8 the patches, separated by commas. Both become one pipe
    // list with the socket in front: "R1:P1:3" and "R1:P2:4,R2:P1:1" give
    // "|R1:P1:3|R1:P2:4|R2:P1:1|".
    const String eintraege = "|" + Feld(rec, 9) + "|" + StringReplace(Feld(rec, 8), ",", "|", rfReplaceAll) + "|";
    // The first test may have hit some other field of the record, such as a name, so it is
    // repeated on the connection entries alone.
    if (eintraege.find(suche) == String::npos) continue;
    const String name = Feld(rec, 1), typ = Feld(rec, 2);
    auto it = farben.find(typ);
    // Without a Farben callback both colours are "0". The result is kept per type, so a long list
    // with few types costs few lookups.
    if (it == farben.end()) it = farben.emplace(typ, p.Farben ? p.Farben(typ) : String("|0|0|")).first;
    const String hinten = Feld(it->second, 1), schrift = Feld(it->second, 2);
    String pruefText;
    bool aufRack = false;
    // Entries 1 to 25 are looked at; later ones are neither recorded nor checked. An empty entry
    // is skipped instead of ending the loop, because a device without a socket has an empty first
    // entry and may still have patches.
    for (int k = 1; k <= 25; ++k) {
      const String eintrag = Feld(eintraege, k);
      if (eintrag.empty()) continue;
      const size_t d1 = eintrag.find(':');
      // The part before the first colon must equal the rack name exactly. This sorts out entries
      // on other racks and those without a colon.
      if (d1 == String::npos || eintrag.substr(0, d1) != rack) continue;
      aufRack = true;
      // One device can add several port entries, each as "rack:panel:port,background,name|". The
      // ending ",name|" is the form that frm1_tmrG_SelectTimer looks for in column 8 of the rack
      // grid. Port entries are collected whether or not checking is on.
      e.PortDaten += eintrag + "," + hinten + "," + name + "|";
      if (!pruefen) continue;
      const size_t d2 = eintrag.find(':', d1 + 1);
      // With "R1:P2:24" the colons are at 2 and 5, which gives panel "P2" and port "24". Without a
      // second colon the whole rest is the panel and the port stays empty.
      const String panel = Trim(eintrag.substr(d1 + 1, d2 == String::npos ? String::npos : d2 - d1 - 1));
      const String port = d2 == String::npos ? String() : Trim(eintrag.substr(d2 + 1));
      // The errors of all entries of a device are joined into one text. An empty text means that
      // no error was found or that checking is off.
      pruefText += EintragPruefen(panel, port, layout, p);
    }
    // A device only on a rack whose name ends in this one ("XR2" for "R2") is no device of it.
    if (!aufRack) continue;
    // The order of the fields is fixed by the readers: 1 name, 2 socket, 3 patches, 4 errors, 5
    // background, 6 text colour, 7 type. Fields 1 to 4 are the visible columns of the device grid,
    // and its drawing takes 5 and 6 for the type colours.
    e.Zeilen.push_back("|" + name + "|" + Feld(rec, 9) + "|" + Feld(rec, 8) + "|" + pruefText + "|" + hinten + "|" +
                       schrift + "|" + typ + "|");
  }
  return e;
}

namespace {

TCheckListBox* Optionen(TForm1* f, TWinControl* p, const char* name, int l, int t,
                        std::initializer_list<const char*> items) {
  // The height counts one line more than there are items, for the heading. With two options that
  // is 18 * 3 = 54.
  auto* c = bildansicht::Neu<TCheckListBox>(f, p, name, l, t, 300, 18 * int(items.size() + 1));
  c->Items->Clear();
  // The heading takes index 0, so the options start at index 1. Both OnClickCheck handlers count
  // on this offset.
  c->Items->Add("     Optionen:");
  for (const char* i : items) c->Items->Add(i);
  c->Visible = false;
  return c;
}

void Werkzeugleiste() {
  if (F().frm1_ToolBar1) F().frm1_ToolBar1->Repaint();
}

// frm1_btn3_SchrankClick also runs from the row height timer, and this test keeps it from drawing
// while another form is in front.
bool Aktiv() { return Screen->ActiveForm == &F(); }

}  // namespace

// ---- Rack choice, drawing and the device list ------------------------------------------------------

void GeraeteSchrank::frm1_cb3_SchrankClick(TObject*) {
  // Tag 1 on the device grid locks the rack choice and frm1_btn3_AktuellClick.
  // frm1_btn3_SchrankClick sets it back to 0.
  if (frm1_grd3_Geraet->Tag == 1) return;
  const String t = F().Geraete->frm1_cb3_Schrank->Text();
  // These two texts are placeholders in the combo and not racks, so neither list nor drawing is
  // started for them.
  if (t.find("[Bitte Schrank") != String::npos || t.find("[keine Angabe ") != String::npos) return;
  frm1_img3_SchrankMenu->Visible = !t.empty();
  frm1_btn3_Schrank->Enabled = !t.empty();
  // The list is rebuilt before the rack is drawn, so frm1_lbl3_PortDaten already holds the ports
  // of the new rack when SchrankZeichnen starts. The other order would leave the previous rack's
  // ports there during drawing.
  frm1_btn3_AktuellClick(frm1_btn3_Aktuell);
  Application->ProcessMessages();
  frm1_btn3_SchrankClick(frm1_btn3_Schrank);
}

void GeraeteSchrank::frm1_cb3_SchrankDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm1::frm1_cb3_SchrankDrawItem()", [&] {
    // An owner-drawn combo can ask for index -1 when nothing is chosen, and Strings has no such
    // entry.
    if (Index < 0) return;
    TComboBox* cb = F().Geraete->frm1_cb3_Schrank;
    TCanvas* c = cb->Canvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = cb->Enabled ? farbe::kHellblau : clWhite;
    c->FillRect(Rect);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Color = cb->Enabled ? clNavy : clGray;
    c->Brush->Style = bsClear;
    const String t = cb->Items->Strings[Index];
    const size_t k = t.find(" (");
    // The name keeps two blanks at its end, and they count in TextWidth below, so the grey part
    // starts with a gap. "R1 (EG)" is drawn as "R1  " in navy and "(EG)" in grey.
    const String vorn = k == String::npos ? t : Trim(t.substr(0, k)) + "  ";
    const int y = Rect.Top + (Rect.Height() - c->TextHeight("Xg")) / 2;
    c->TextOut(Rect.Left + 1, y, vorn);
    if (k != String::npos) {
      c->Font->Color = farbe::kMittelgrau;
      c->TextOut(Rect.Left + 1 + c->TextWidth(vorn), y, Trim(t.substr(k)));
    }
    if (State.Contains(odSelected)) {
      // The selection is shown by a red frame alone. The clear brush is needed because Rectangle
      // would otherwise fill the area and cover the text.
      c->Brush->Style = bsClear;
      c->Pen->Color = clRed;
      c->Rectangle(Rect);
    }
  });
}

void GeraeteSchrank::frm1_btn3_SchrankClick(TObject*) {
  RunGuarded("TForm1::frm1_btn3_SchrankClick()", [&] {
    TForm1& f = F();
    if (!Aktiv()) return;
    String name = f.Geraete->frm1_cb3_Schrank->Text();
    // A text that begins with a bracket is a placeholder and counts as no choice.
    if (name.rfind("[", 0) == 0) name.clear();
    if (name.empty()) return;
    frm1_grd3_Geraet->Tag = 0;
    // The button stays disabled while the data is read and drawn, so that messages processed in
    // between cannot start a second run. Both ways out below enable it again.
    frm1_btn3_Schrank->Enabled = false;
    frm1_btn3_Aktuell->Enabled = true;
    frm1_chk3_SchrankOpts->Visible = false;
    name = SchrankName(name);
    String rec;
    if (f.Connected()) {
      // With a connection the record comes fresh through SchrankLesen. Otherwise the first row of
      // the rack list whose first field equals the name is taken, and the user is told that this
      // is the loaded state. If the grid does not exist, rec stays empty and the call ends in the
      // message at the bottom.
      rec = racktab::SchrankLesen(name, 55);
    } else {
      TStringGrid* liste = Element<TStringGrid>(&f, "frm1_grdS5_SchrankListe");
      for (int r = 1; liste && r < liste->RowCount; ++r)
        if (DateiPipe(1, 1, liste->Cells[0][r], "") == name) {
          rec = liste->Cells[0][r];
          break;
        }
      ShowMessage(
          "Schrank anzeigen - keine aktive Datenbankverbindung!?\r\rEs wird auf den aktuellen Bestand der "
          "Schrankliste im Reiter 'Schränke' / 'Schrankliste' zugegriffen!");
    }
    // The two error words are longer than five characters and would pass the length test, so they
    // are excluded by name.
    if (rec.size() >= 5 && rec != "sql_error" && rec != "db_fehler") {
      if (f.oDebug) ShowMessage("frm1_btn3_Schrank::Schrankdaten geladen:\r\r=> " + rec);
      Application->ProcessMessages();
      SchrankZeichnen(1, rec, frm1_grd3_Schrank);
      frm1_btn3_Schrank->Enabled = true;
      return;
    }
    frm1_btn3_Schrank->Enabled = true;
    ShowMessage("Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>" + name);
  });
}

void GeraeteSchrank::frm1_btn3_AktuellClick(TObject*) {
  RunGuarded("TForm1::frm1_btn3_AktuellClick()", [&] {
    TForm1& f = F();
    if (frm1_grd3_Geraet->Tag == 1) return;
    frm1_btn3_Aktuell->Hint = "Letzte Aktualisierung = " + ZeitStempel(12, "");
    frm1_btn3_Aktuell->Enabled = false;
    frm1_chk3_SchrankOpts->Visible = false;
    frm1_chk3_GeraeteOpts->Visible = false;
    String rack = f.Geraete->frm1_cb3_Schrank->Text();
    if (rack.empty() || rack.find("Bitte Schrank wählen") != String::npos) {
      ShowMessage("Bitte wählen Sie erst einen Schrank in der Auswahlliste aus.");
      if (f.Geraete->frm1_cb3_Schrank->CanFocus()) f.Geraete->frm1_cb3_Schrank->SetFocus();
      return;
    }
    // The collecting compares rack names exactly, so anything from " (" on must go first.
    rack = SchrankName(rack);
    TStringGrid* liste = f.frm1_grd1_GListe;
    const int n = liste->RowCount - 1;
    TStringGrid* g = frm1_grd3_Geraet;
    g->Hint = "";
    Screen->Cursor = crHourGlass;
    // The grid is hidden while it is filled, which saves repainting after each cell.
    g->Visible = false;
    // The grid is first sized for the case that every device is on the rack, and cut to the real
    // number after filling. With 40 devices it gets 41 rows, and 7 hits leave 8. Two rows are the
    // minimum, because a grid needs one row below its fixed header.
    g->RowCount = std::max(2, n + 1);
    BalkenAnzeige(0, n, 5, "Schrankinhalt wird vorbereitet");
    String layout;
    // The layout is needed for the check alone, so it is fetched just when that option is on. Its
    // "°" separators become pipes because EintragPruefen searches for "|panel|".
    if (f.oGeraFehler) {
      layout = StringReplace(Feld(Schrankinhalt(98, 1, rack, "", nullptr), 40), "°", "|", rfReplaceAll);
      if (f.oDebug) ShowMessage("Schrankvorgabe Name: " + rack + "\r\r" + layout);
    }
    SchrankPruefung p;
    p.Farben = [](const String& typ) { return FarbeErmitteln(1, 0, typ); };
    p.Ports = [](const String& k) { return AK_Komponenten(2, 0, k, ""); };
    // The max keeps the step at 1 or more, so that a step of 0 does not switch the progress
    // display off.
    const SchrankGeraete e = SchrankGeraeteSammeln(rack, liste, layout, f.oGeraFehler, p, std::max(1, f.iBalkenSchritt),
                                                   [](int r) { BalkenAnzeige(1, r, 0, ""); });
    BalkenAnzeige(2, 0, 0, "");
    const int zaehler = static_cast<int>(e.Zeilen.size());
    for (int i = 0; i < zaehler; ++i) g->Cells[0][i + 1] = e.Zeilen[i];
    g->RowCount = zaehler + 1 < 2 ? 2 : zaehler + 1;
    // The row that must remain is emptied, or it would still show a device of the rack before. The
    // selection timer and frm1_img3_GInfoClick take an empty record as no device.
    if (zaehler == 0) g->Cells[0][1] = "";
    g->Visible = true;
    g->LeftCol = 0;
    // The label is invisible and serves as storage: it carries the port text of the rack whose
    // list was built last.
    frm1_lbl3_PortDaten->Caption = e.PortDaten;
    if (f.oDebug) ShowMessage("Alle Portdaten zGerS für den Schrank >" + rack + "<:\r\r" + e.PortDaten);
    frm1_lbl3_8->Caption = f.zObjektMehrzahl + " (" + IntToStr(zaehler) + "):";
    frm1_img3_GListe->Visible = zaehler >= 1;
    frm1_img3_GInfo->Visible = zaehler >= 1;
    frm1_btn3_Aktuell->Enabled = true;
    Screen->Cursor = crDefault;
  });
}

// ---- The device list of the rack --------------------------------------------------------------------

void GeraeteSchrank::frm1_grd3_GeraetDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm1::frm1_grd3_GeraetDrawCell()", [&] {
    TForm1& f = F();
    TStringGrid* g = frm1_grd3_Geraet;
    // The whole record sits in column 0 of the row, and column n shows its field n + 1. The other
    // columns hold no text of their own, so a change to the record shows up after a repaint.
    const String rec = g->Cells[0][ARow];
    racktab::Zelle z;
    z.Text = Feld(rec, ACol + 1);
    z.LinieUnten = z.LinieRechts = true;
    z.Markiert = State.Contains(gdSelected);
    bool fehler = false;
    if (ARow == 0) {
      z.Hinten = farbe::kBlassgruen;
      if (f.oDebug && ACol == 0) z.Text += " => " + rec;
    } else if (ACol == 0) {
      z.Schrift = clGreen;
      if (!z.Text.empty() && f.oDebug) z.Text += " => " + rec;
      if (!Feld(rec, 4).empty()) {
        // The dot and the blanks move the name to the right and leave room for the warning symbol
        // drawn at the end. A device with an error thus shows no debug text.
        z.Text = ".      " + Feld(rec, 1);
        fehler = true;
      }
      if (f.oInListeTyp) {
        // Fields 5 and 6 are colour numbers as text. If one cannot be read, white and green take
        // their place.
        z.Hinten = TColor(StrToIntDef(Feld(rec, 5), clWhite));
        z.Schrift = TColor(StrToIntDef(Feld(rec, 6), clGreen));
      }
    } else if (ACol == 1 || ACol == 2) {
      z.Schrift = ACol == 1 ? clNavy : clBlue;
      z.Hinten = farbe::kHellblau;
    } else {
      z.Schrift = clRed;
    }
    // This comes after all other colour choices on purpose: a disabled grid is grey throughout, as
    // during the dialog opened by frm1_img3_GInfoClick.
    if (!g->Enabled) z.Schrift = clGray;
    z.Text = " " + z.Text;
    racktab::ZelleZeichnen(g->Canvas, Rect, z);
    // The symbol has to follow ZelleZeichnen, which would paint over it. Its height follows row 0
    // and is kept at 1 or more for very low rows.
    if (fehler && f.frm1_imgSymbole)
      f.frm1_imgSymbole->DrawHeight(g->Canvas, Rect.Left, Rect.Top + 1, 10, std::max(1, g->RowHeights[0] - 3));
  });
}

void GeraeteSchrank::frm1_grd3_GeraetSelectCell(TObject*, int, int ARow, bool&) {
  // Switching the timer off and on restarts its 200 ms. Running through the list with the arrow
  // keys therefore searches the rack once, for the row where the selection comes to rest. The row
  // travels in the timer's Tag.
  frm1_tmrG_Select->Enabled = false;
  frm1_tmrG_Select->Tag = ARow;
  frm1_tmrG_Select->Enabled = true;
}

void GeraeteSchrank::frm1_tmrG_SelectTimer(TObject*) {
  RunGuarded("TForm1::frm1_tmrG_SelectTimer()", [&] {
    TForm1& f = F();
    // The timer works as a single shot; left on, it would repeat the search every 200 ms.
    frm1_tmrG_Select->Enabled = false;
    const int zeile = frm1_tmrG_Select->Tag;
    // The list may have been rebuilt with fewer rows since the selection, so the stored row is
    // checked again. The starting Tag of -1 is turned away here too.
    if (zeile < 0 || zeile >= frm1_grd3_Geraet->RowCount) return;
    const String rec = frm1_grd3_Geraet->Cells[0][zeile];
    if (rec.empty()) return;
    const String name = Feld(rec, 1);
    frm1_grd3_Geraet->Hint =
        name + " (Dose: " + Feld(rec, 2) + "  Patches: " + Feld(rec, 3) + "  Fehler: " + Feld(rec, 4) + ")";
    TStringGrid* g = frm1_grd3_Schrank;
    g->Cells[1][1] = name;
    if (!name.empty() && zeile > 0) {
      // Comma and pipe enclose the whole name, so "PC1" is found neither in ",PC10|" nor in
      // ",XPC1|".
      const String schluessel = "," + name + "|";
      if (f.oPatchKabel) {
        int erste = -1, letzte = -1;
        for (int r = 3; r < g->RowCount; ++r) {
          // Each row is cleared first, which removes the marks of the device selected before.
          g->Cells[12][r] = "";
          if (String(g->Cells[8][r]).find(schluessel) != String::npos) {
            g->Cells[12][r] = IntToStr(r);
            if (erste < 0) erste = r;
            letzte = r;
          }
        }
        // With two or more hits, the rows from the first up to the one before the last become
        // "PATCH", and the last keeps its row number. Hits in rows 5 and 9 give "PATCH" in 5 to 8
        // and "9" in row 9. A single hit has no run and keeps its number.
        if (erste >= 0 && erste < letzte)
          for (int r = erste; r < letzte; ++r) g->Cells[12][r] = "PATCH";
      }
      if (f.oPortAktiv) {
        for (int r = 3; r < g->RowCount; ++r) {
          if (String(g->Cells[8][r]).find(schluessel) == String::npos) continue;
          // The row is brought up just when the grid shows fewer rows than it has below the first
          // three. The target goes into the Tag of frm1_lbl3_8, and the main form's start timer
          // takes over with kStartPortZeigen after this handler has ended.
          if (g->VisibleRowCount < g->RowCount - 3) {
            if (auto* l = frm1_lbl3_8) l->Tag = r - 1;
            f.frm1_tmrPrgStart->Tag = kStartPortZeigen;
            f.frm1_tmrPrgStart->Enabled = true;
          }
          // The first row with the device decides; later ones are not looked at.
          break;
        }
      }
      Application->ProcessMessages();
      g->Repaint();
    }
  });
}

// ---- The rack grid ----------------------------------------------------------------------------------

void GeraeteSchrank::frm1_grd3_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  // The user can drag the column widths, so the current width of column 7 is stored before each
  // cell is drawn.
  F().iSchrBreite = frm1_grd3_Schrank->ColWidths[7];
  GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected),
               frm1_grd3_Schrank);
}

void GeraeteSchrank::frm1_grd3_SchrankMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm1::frm1_grd3_SchrankMouseDown()", [&] {
    TForm1& f = F();
    auto* seite = Element<TWinControl>(&f, "frm1_tabG_Schrank");
    if (seite && f.frm1_tabG_Geraete->ActivePage != seite) return;
    TStringGrid* g = frm1_grd3_Schrank;
    // A Tag of 1 or more stands for a column chosen without a click into it. It is taken once and
    // reset at once, so that the next real click is read from the mouse position again.
    const int t = frm1_img3_PanFunkt->Tag;
    frm1_img3_PanFunkt->Tag = 0;
    int aktion = -1, zeile = -1;
    if (t < 1) {
      if (Button == mbRight) {
        BefehlAusfuehren(f, "frm1_img3_Funktionen");
        return;
      }
      g->MouseToCell(X, Y, aktion, zeile);
    } else {
      // The Tag gives the column, and the row is the grid's current one, because X and Y then say
      // nothing about the cell.
      aktion = t;
      zeile = g->Row;
    }
    // MouseToCell gives -1 for a point outside the cells, and nothing happens there.
    if (aktion < 0 || zeile < 0) return;
    // Column 0 holds the panel number. Rows without a number give 0, and the cases 4, 6, 8 and 9
    // then do nothing.
    const int nr = StrToIntDef(Trim(String(g->Cells[0][zeile])), 0);
    // The rack of this grid: the device's rack choice, not the rack tab's current rack.
    const String rack = SchrankName(f.Geraete->frm1_cb3_Schrank->Text());
    switch (aktion) {
      case 4:
        if (nr != 0) SchrankBericht(1, rack, F().Schrankreiter->frm1_rtfPseudo);
        break;
      case 6:
        if (nr == 0) break;
        if (!Trim(String(g->Cells[6][zeile])).empty()) {
          if (auto* b = Element<TControl>(&f, "frm1_btn3_GeraZuord")) {
            // The device text of column 6 is handed over in the button's Hint, so Hint and Tag
            // must be set before its handler is called.
            b->Hint = Trim(String(g->Cells[6][zeile]));
            b->Tag = 0;
            if (b->OnClick) b->OnClick(b);
          }
        } else {
          Application->MessageBox(
              "Eine Gerätezuordnung zum Panel nehmen Sie im Schrankeditor\r"
              "(Menü Schränke) über den Reiter 'Schrankaufbau' in den erweiterten\r"
              "Paneldaten vor (Button 'Weitere...' links unten).",
              "Gerätezuordnung", MB_OK | MB_ICONINFORMATION);
        }
        break;
      case 7: racktab::PanelZoom(g, zeile, 1); break;
      case 8:
      case 9:
        if (nr > 0) {
          racktab::PanelLeitungen(g, zeile, 1, rack);
          // PanelLeitungen may leave Tag 99 on this component as a request for the rack editor.
          // The Tag is reset first so that the request works once, and the timer opens the editor
          // after the mouse handler has returned.
          auto* netz = Element<TComponent>(&f, "frm1_symNetz");
          if (netz && netz->Tag == 99) {
            netz->Tag = 0;
            f.frm1_tmrPrgStart->Tag = kStartSchrankEditor;
            f.frm1_tmrPrgStart->Enabled = true;
          }
        }
        break;
      default: break;
    }
  });
}

void GeraeteSchrank::frm1_grd3_SchrankMouseMove(TObject*, TShiftState, int X, int Y) {
  RunGuarded("TForm1::frm1_grd3_SchrankMouseMove()", [&] {
    TForm1& f = F();
    TStringGrid* g = frm1_grd3_Schrank;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    // Column 14 holds the list of areas for the picture in column 7 of the same row. Over any
    // other column the text stays empty, and the code falls through to hiding the info.
    const String punkte = c == 7 && r >= 0 ? Trim(String(g->Cells[14][r])) : String();
    if (f.oMausInfo && !punkte.empty()) {
      const TRect zelle = g->CellRect(c, r);
      // The areas are looked up relative to the cell's upper left corner. With the cell at 66/62,
      // the point 300/80 becomes 234/18.
      const int relX = X - zelle.Left, relY = Y - zelle.Top;
      if (f.oDebug)
        f.Caption = "Spalte/Zeile: " + IntToStr(c) + "/" + IntToStr(r) + "  " + IntToStr(relX) + "/" + IntToStr(relY) +
                    "  " + punkte;
      if (const auto t = rackdraw::FlaecheSuchen(punkte, relX, relY, [] { Application->ProcessMessages(); })) {
        // While the mouse stays on the same area the label is left alone, which avoids flicker on
        // each small move.
        if (t->Text == zMausInfoText) return;
        zMausInfoText = t->Text;
        rackprogram::GeraeteInfoZeigen(frm1_st3_GeraInfo, g, zelle, *t);
        return;
      }
    }
    // The remembered text must be cleared together with the label. Otherwise coming back to the
    // same area would look unchanged and the label would stay hidden.
    zMausInfoText.clear();
    frm1_st3_GeraInfo->Visible = false;
  });
}

// ---- Options and row height -------------------------------------------------------------------------

void GeraeteSchrank::frm1_chk3_SchrankOptsClickCheck(TObject*) {
  TForm1& f = F();
  TCheckListBox* l = frm1_chk3_SchrankOpts;
  // The Tag tells who calls: 0 is a click by the user, kTagStart asks to load the boxes from the
  // stored options. It is reset at once so that the next click counts as one by the user.
  const int tag = l->Tag;
  l->Tag = 0;
  // The order must match the entries given in Erzeugen: flag i belongs to entry i + 1, so
  // oPortAktiv at index 3 goes with the fourth option. A new option has to be added at the same
  // place in both lists, and the loop bounds of 8 raised.
  bool* flags[] = {&f.oNummern, &f.oPatchKabel, &f.oEntwurf,  &f.oPortAktiv,
                   &f.oSAKomp,  &f.oPortName,   &f.oMausInfo, &f.oPanelInfoG};
  if (tag == 0) {
    for (int i = 0; i < 8; ++i) *flags[i] = l->Checked[i + 1];
    if (!f.oMausInfo) frm1_st3_GeraInfo->Visible = false;
    if (l->ItemIndex == 3 && frm1_grd3_Geraet->Row > 0) {
      bool ok = true;
      frm1_grd3_GeraetSelectCell(frm1_grd3_Geraet, 0, frm1_grd3_Geraet->Row, ok);
    }
    frm1_grd3_Schrank->Repaint();
  } else if (tag == kTagStart) {
    l->Header[0] = true;
    for (int i = 0; i < 8; ++i) l->Checked[i + 1] = *flags[i];
  }
  TStringGrid* g = frm1_grd3_Schrank;
  // Width 0 hides the three info columns without removing them, so the column numbers used for
  // clicks, marks and areas stay valid. This runs after loading the options too, so the grid fits
  // them from the start.
  if (g->ColCount > 3)
    for (int c = 1; c <= 3; ++c) g->ColWidths[c] = f.oPanelInfoG ? 0 : 20;
  g->Repaint();
}

void GeraeteSchrank::frm1_chk3_GeraeteOptsClickCheck(TObject*) {
  TForm1& f = F();
  TCheckListBox* l = frm1_chk3_GeraeteOpts;
  const int tag = l->Tag;
  l->Tag = 0;
  if (tag == kTagStart) {
    l->Header[0] = true;
    l->Checked[1] = f.oInListeTyp;
    l->Checked[2] = f.oGeraFehler;
    return;
  }
  if (tag != 0) return;
  f.oInListeTyp = l->Checked[1];
  f.oGeraFehler = l->Checked[2];
  // For the type colours a repaint is enough, because each row already carries them. The error
  // check happens while the rows are collected, so changing it needs the whole list built again.
  if (l->ItemIndex == 1) frm1_grd3_Geraet->Repaint();
  if (l->ItemIndex == 2) frm1_btn3_AktuellClick(frm1_btn3_Aktuell);
}

void GeraeteSchrank::frm1_trb3_SchrHoeheChange(TObject*) {
  TForm1& f = F();
  // Each movement of the slider restarts the timer, so the rack is drawn again once the slider has
  // rested for 250 ms and not at every step.
  frm1_tmrHoehe->Enabled = false;
  f.iHEHoehe = frm1_trb3_SchrHoehe->Position;
  frm1_trb3_SchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(f.iHEHoehe);
  frm1_tmrHoehe->Enabled = true;
}

// ---- Image buttons ----------------------------------------------------------------------------------

namespace {

// Opens the record dialog on row `zeile` of the device list.
void Datensatz(int zeile) {
  // The toolbar is repainted only when the dialog reports success.
  if (!DatensatzdialogZeigen(1, 1, IntToStr(zeile))) return;
  Werkzeugleiste();
}

}  // namespace

void GeraeteSchrank::frm1_img3_GeraetClick(TObject*) {
  RunGuarded("TForm1::frm1_img3_GeraetClick()", [&] {
    TForm1& f = F();
    const String name = f.Geraete->frm1_lblTab3_1->Hint();
    if (f.oDebug) ShowMessage("Gerätename: " + name);
    // The row is searched in the main device list, not in the rack's list, because the dialog
    // works with rows of that list. A result that is no number becomes 0, the header row, and
    // opens nothing.
    const int zeile = StrToIntDef(SuchenControl(10, 1, name, "", f.frm1_grd1_GListe, nullptr, false), 0);
    if (zeile > 0) Datensatz(zeile);
  });
}

void GeraeteSchrank::frm1_img3_GInfoClick(TObject*) {
  RunGuarded("TForm1::frm1_img3_GInfoClick()", [&] {
    TForm1& f = F();
    f.frm1_tabAuswahl->ActivePage = f.frm1_tabGeraete;
    if (auto* s = Element<TTabSheet>(&f, "frm1_tabG_Schrank")) f.frm1_tabG_Geraete->ActivePage = s;
    TStringGrid* g = frm1_grd3_Geraet;
    // Row 0 is the header, whose first field would otherwise be taken for a device name.
    const String name = g->Row > 0 ? Feld(g->Cells[0][g->Row], 1) : String();
    if (name.empty()) {
      ShowMessage("Markieren Sie erst einen " + f.zObjektMehrzahl + "eintrag in der " + f.zObjektMehrzahl + "liste.");
      return;
    }
    // The selected row counts within the rack's short list, so the name is used to find the
    // device's row in the full list.
    const int zeile = StrToIntDef(DatenAktuell(92, 0, name, ""), 0);
    if (zeile < 1) {
      ShowMessage(f.zObjektEinzahl + " >" + name + "< konnte in der Liste im Reiter '" + f.zObjektMehrzahl +
                  "' nicht ermittelt werden!?\r\rFunktion daher nicht möglich.");
      return;
    }
    // Both lists are locked while the dialog is open, so the selection cannot change beneath it.
    // Disabled, the rack's list is drawn grey, and the repaint at the end brings its colours back.
    f.frm1_grd1_GListe->Enabled = false;
    g->Enabled = false;
    Datensatz(zeile);
    f.frm1_grd1_GListe->Enabled = true;
    g->Enabled = true;
    g->Repaint();
  });
}

void GeraeteSchrank::frm1_img3_GListeClick(TObject*) {
  // Without the right, the function ends before the form is touched.
  if (!Sicherheit(1, 11, "")) return;
  TCustomForm* d = Formular("Form6");
  if (!d) return;
  // Both Tags must be set before ShowModal, which does not return until the form is closed.
  d->Tag = 1;
  if (auto* c = Element<TComponent>(d, "frm6_chkModusL")) c->Tag = 100;
  d->ShowModal();
  Werkzeugleiste();
}

void GeraeteSchrank::frm1_img3_PanFunktClick(TObject* Sender) {
  RunGuarded("TForm1::frm1_img3_PanFunktClick()", [&] {
    // The handler serves two senders. A menu entry with Tag 1 to 4 runs the command at Tag - 1, so
    // Tag 4 runs "frm1_MenuSchrank_PanZoom"; any other sender, such as the image, opens the popup.
    if (auto* m = dynamic_cast<TMenuItem*>(Sender)) {
      if (m->Tag >= 1 && m->Tag <= 4) BefehlAusfuehren(F(), kPanelBefehle[m->Tag - 1]);
      return;
    }
    PMenuFunktionen(1, 0, "|011Leitungen...|065Schrankdaten...|023Gerätezuordnung...|066Panelzoom...|",
                    frm1_img3_PanFunkt);
  });
}

void GeraeteSchrank::frm1_img3_SchrankMenuClick(TObject*) {
  RunGuarded("TForm1::frm1_img3_SchrankMenuClick()", [&] {
    auto* menue = Element<TPopupMenu>(&F(), "frm1_popSchrFunk");
    if (!menue) return;
    const TPoint p = Mouse->CursorPos;
    // The menu opens 135 pixels to the left of the pointer and slightly above it.
    menue->Popup(p.x - 135, p.y - 10);
  });
}

// ---- Controls ---------------------------------------------------------------------------------------

GeraeteSchrank::GeraeteSchrank(TForm1& Fenster) { Erzeugen(&Fenster); }

void GeraeteSchrank::Erzeugen(TForm1* f) {
  using bildansicht::Neu;
  using S = GeraeteSchrank;
  // Without both panels no control is made and no handler is set. The controls come first and the
  // handlers last, so that setting start values such as the slider position does not run them.
  TWinControl* liste = f->frm1_panG_Liste;
  TWinControl* schrank = f->frm1_panG_Schrank;
  if (!liste || !schrank) return;

  // The device list of the rack, left.
  frm1_btn3_Aktuell = Neu<TButton>(f, liste, "frm1_btn3_Aktuell", 24, 46, 150, 23);
  frm1_btn3_Aktuell->Caption = "Geräte a&ktualisieren";
  frm1_btn3_Aktuell->Enabled = false;
  frm1_lbl3_8 = Neu<TLabel>(f, liste, "frm1_lbl3_8", 4, 76, 120, 16);
  frm1_lbl3_8->Caption = "Geräte (0):";
  frm1_img3_GListe =
      kit::NeuesSymbol(f, liste, "frm1_img3_GListe", 150, 74, 67, "Geräteliste", {}, bildansicht::kKnopf);
  frm1_img3_GInfo = kit::NeuesSymbol(f, liste, "frm1_img3_GInfo", 127, 74, 68, "Geräteinfo", {}, bildansicht::kKnopf);
  frm1_img3_GListe->Visible = frm1_img3_GInfo->Visible = false;
  frm1_grd3_Geraet = Neu<TStringGrid>(f, liste, "frm1_grd3_Geraet", 4, 94, 170, 500);
  // The cells are painted by frm1_grd3_GeraetDrawCell; default drawing would show the raw record
  // from column 0.
  frm1_grd3_Geraet->DefaultDrawing = false;
  frm1_grd3_Geraet->ColCount = 4;
  frm1_grd3_Geraet->RowCount = 2;
  frm1_grd3_Geraet->FixedCols = 0;
  frm1_grd3_Geraet->Color = farbe::kBlassgruen;
  frm1_grd3_Geraet->ShowHint = true;
  frm1_grd3_Geraet->Options = frm1_grd3_Geraet->Options << goRowSelect << goColSizing;
  // The header has the same pipe form as the rows, so the drawing handler cuts its titles like any
  // other record.
  frm1_grd3_Geraet->Cells[0][0] = "|Bezeichnung|Dose|Patches|Fehler?|";
  frm1_chk3_GeraeteOpts =
      Optionen(f, liste, "frm1_chk3_GeraeteOpts", 4, 94, {"Gerätetyp einfärben", "Fehler prüfen (akt. Schrank)"});

  // The rack, right.
  frm1_btn3_Schrank = Neu<TButton>(f, schrank, "frm1_btn3_Schrank", 4, 4, 130, 23);
  frm1_btn3_Schrank->Caption = "Schrank aktualisieren";
  frm1_btn3_Schrank->Enabled = false;
  frm1_img3_PanFunkt =
      kit::NeuesSymbol(f, schrank, "frm1_img3_PanFunkt", 140, 8, 88, "Panelfunktionen", {}, bildansicht::kKnopf);
  frm1_img3_PanFunkt->Visible = false;
  frm1_img3_SchrankMenu = kit::NeuesSymbol(f, schrank, "frm1_img3_SchrankMenu", 158, 8, 65, "Schrankinformationen", {},
                                           bildansicht::kKnopf);
  frm1_img3_SchrankMenu->Visible = false;
  frm1_trb3_SchrHoehe = Neu<TTrackBar>(f, schrank, "frm1_trb3_SchrHoehe", 180, 2, 120, 26);
  frm1_trb3_SchrHoehe->Min = 5;
  frm1_trb3_SchrHoehe->Max = 50;
  frm1_trb3_SchrHoehe->Frequency = 5;
  frm1_trb3_SchrHoehe->LineSize = 5;
  frm1_trb3_SchrHoehe->PageSize = 5;
  frm1_trb3_SchrHoehe->Position = f->iHEHoehe;
  frm1_trb3_SchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(f->iHEHoehe);
  frm1_trb3_SchrHoehe->ShowHint = true;
  // The hints, the member pointers and the names below run in parallel, so one index must mean the
  // same button in all three.
  const char* zoomHints[] = {
      "Zoom Komplett", "Zoom auf optimale Breite", "Zoom auf optimale Höhe",        "Zoom Plus",
      "Zoom Minus",    "Externe Bildbetrachtung",  "Sichern und extern bearbeiten", "Sichern und Ordner öffnen"};
  TImage** zoomBilder[] = {&frm1_img3_ZoomK, &frm1_img3_ZoomB,  &frm1_img3_ZoomH,   &frm1_img3_ZoomP,
                           &frm1_img3_ZoomM, &frm1_img3_ExtPrg, &frm1_img3_ExtSave, &frm1_img3_ExtOpen};
  const char* zoomNamen[] = {"frm1_img3_ZoomK", "frm1_img3_ZoomB",  "frm1_img3_ZoomH",   "frm1_img3_ZoomP",
                             "frm1_img3_ZoomM", "frm1_img3_ExtPrg", "frm1_img3_ExtSave", "frm1_img3_ExtOpen"};
  // The buttons stand in two rows of four. Index 5 lands at x = 310 + 18 * 1 = 328 and y = 2 + 14
  // * 1 = 16, with symbol 75. Just "Zoom Plus" and "Zoom Minus", indexes 3 and 4, are visible at
  // the start.
  for (int i = 0; i < 8; ++i) {
    *zoomBilder[i] = kit::NeuesSymbol(f, schrank, zoomNamen[i], 310 + 18 * (i % 4), 2 + 14 * (i / 4), 70 + i,
                                      zoomHints[i], {}, bildansicht::kKnopf);
    (*zoomBilder[i])->Visible = i == 3 || i == 4;
  }
  frm1_grd3_Schrank = Neu<TStringGrid>(f, schrank, "frm1_grd3_Schrank", 4, 32, 700, 640);
  frm1_grd3_Schrank->DefaultDrawing = false;
  // Column 14, the list of mouse areas, is the highest one used here, so 15 columns are needed.
  frm1_grd3_Schrank->ColCount = 15;
  frm1_grd3_Schrank->DefaultRowHeight = 15;
  frm1_grd3_Schrank->GridLineWidth = 0;
  frm1_grd3_Schrank->Options = frm1_grd3_Schrank->Options << goColSizing;
  frm1_grd3_Schrank->FixedColor = farbe::kHellblau;
  frm1_grd3_Schrank->Hint = "Geräteinfo";
  // The order of these entries is bound to the flags array in frm1_chk3_SchrankOptsClickCheck.
  frm1_chk3_SchrankOpts =
      Optionen(f, schrank, "frm1_chk3_SchrankOpts", 4, 32,
               {"Ports nummerieren", "Patchkabel einzeichnen", "Schrankhintergrund einfärben",
                "Aktiven Port zeigen in Schrank", "AK-Komponenten zeichnen", "Ports mit Gerätenamen",
                "Mit Maus Pfortinfo anzeigen", "Panelinfospalten (1..3) ausblenden"});
  frm1_lbl3_PortDaten = Neu<TLabel>(f, schrank, "frm1_lbl3_PortDaten", 4, 680, 600, 16);
  frm1_lbl3_PortDaten->Visible = false;
  frm1_st3_GeraInfo = Neu<TStaticText>(f, schrank, "frm1_st3_GeraInfo", 0, 0, 80, 16);
  frm1_st3_GeraInfo->Caption = " Geräteinfo ";
  frm1_st3_GeraInfo->Font->Color = clGreen;
  frm1_st3_GeraInfo->Color = farbe::kBlassgruen;
  frm1_st3_GeraInfo->Visible = false;
  frm1_tmrG_Select = new TTimer(f);
  frm1_tmrG_Select->Name = "frm1_tmrG_Select";
  frm1_tmrG_Select->Interval = 200;
  frm1_tmrG_Select->Enabled = false;
  frm1_tmrG_Select->Tag = -1;
  // A timer of this name may already belong to the form. It is then reused, because a second
  // component with the same name under one owner raises an exception.
  frm1_tmrHoehe = dynamic_cast<TTimer*>(f->FindComponent("frm1_tmrHoehe"));
  if (!frm1_tmrHoehe) {
    frm1_tmrHoehe = new TTimer(f);
    frm1_tmrHoehe->Name = "frm1_tmrHoehe";
  }
  frm1_tmrHoehe->Interval = 250;
  // A new TTimer starts enabled, so it is switched off here; otherwise it would ask for a drawing
  // without any slider movement.
  frm1_tmrHoehe->Enabled = false;

  // Handlers.
  TComboBox* cb = f->Geraete->frm1_cb3_Schrank;
  // OnDrawItem is called only for an owner-drawn style, and the fixed one takes its row height
  // from ItemHeight. The combo belongs to f->Geraete, which must therefore exist before this
  // method runs.
  cb->Style = csOwnerDrawFixed;
  cb->ItemHeight = 14;
  cb->DropDownCount = 25;
  cb->Hint = "Schrankangaben vom aktuellen Gerät";
  cb->OnClick = racktab::Ereignis(this, &S::frm1_cb3_SchrankClick);
  cb->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm1_cb3_SchrankDrawItem(c, i, r, st);
  };
  frm1_btn3_Schrank->OnClick = racktab::Ereignis(this, &S::frm1_btn3_SchrankClick);
  frm1_btn3_Aktuell->OnClick = racktab::Ereignis(this, &S::frm1_btn3_AktuellClick);
  frm1_chk3_SchrankOpts->OnClickCheck = racktab::Ereignis(this, &S::frm1_chk3_SchrankOptsClickCheck);
  frm1_chk3_GeraeteOpts->OnClickCheck = racktab::Ereignis(this, &S::frm1_chk3_GeraeteOptsClickCheck);
  frm1_grd3_Geraet->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grd3_GeraetDrawCell(s, c, r, rc, st);
  };
  frm1_grd3_Geraet->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm1_grd3_GeraetSelectCell(s, c, r, ok);
  };
  frm1_tmrG_Select->OnTimer = racktab::Ereignis(this, &S::frm1_tmrG_SelectTimer);
  frm1_tmrHoehe->OnTimer = [this](TObject*) {
    // Switched off first, so that one rest of the slider gives one drawing, even if messages are
    // processed while the rack is being drawn.
    frm1_tmrHoehe->Enabled = false;
    frm1_btn3_SchrankClick(frm1_btn3_Schrank);
  };
  frm1_grd3_Schrank->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grd3_SchrankDrawCell(s, c, r, rc, st);
  };
  frm1_grd3_Schrank->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_grd3_SchrankMouseDown(s, b, sh, x, y);
  };
  frm1_grd3_Schrank->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
    frm1_grd3_SchrankMouseMove(s, sh, x, y);
  };
  frm1_trb3_SchrHoehe->OnChange = racktab::Ereignis(this, &S::frm1_trb3_SchrHoeheChange);
  // The image belongs to another object and may be missing, so it is tested before its handler is
  // set.
  if (f->Geraete->frm1_img3_Geraet)
    f->Geraete->frm1_img3_Geraet->OnClick = racktab::Ereignis(this, &S::frm1_img3_GeraetClick);
  frm1_img3_GInfo->OnClick = racktab::Ereignis(this, &S::frm1_img3_GInfoClick);
  frm1_img3_GListe->OnClick = racktab::Ereignis(this, &S::frm1_img3_GListeClick);
  frm1_img3_PanFunkt->OnClick = racktab::Ereignis(this, &S::frm1_img3_PanFunktClick);
  frm1_img3_SchrankMenu->OnClick = racktab::Ereignis(this, &S::frm1_img3_SchrankMenuClick);

  // Zoom and picture export of the rack grid: the device tab's widths and row height unit; the
  // export names the rack of the rack choice.
  TImage* const knoepfe[8] = {frm1_img3_ZoomK, frm1_img3_ZoomB,  frm1_img3_ZoomH,   frm1_img3_ZoomP,
                              frm1_img3_ZoomM, frm1_img3_ExtPrg, frm1_img3_ExtSave, frm1_img3_ExtOpen};
  // Row height and rack text are passed as functions and read when they are called, so a later
  // slider movement or rack choice takes effect without binding again.
  RackZoomBinden(
      knoepfe, frm1_grd3_Schrank, 125, 450, [] { return Form1->iHEHoehe; },
      [] { return String(Form1->Geraete->frm1_cb3_Schrank->Text()); });
}
