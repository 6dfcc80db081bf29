#pragma once
// Rack drawing tests, on the ground of support/kopflos_fixture.h: a main window with the rack
// settings at their defaults, and rack grids
// laid out as the program lays them out (15 columns, the title record, the default widths), whose
// cells are painted by GridZeichnen on a real raster canvas.
#include <gtest/gtest.h>

#include "app/foundation/oeffner.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzustand.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"
#include "support/kopflos_fixture.h"

// "|Nr.|Anz|HE|..." as the start sequence writes it into every rack grid.
inline const char* kRackTitel =
    "|Nr.|Anz|HE|xy|Bezeich.|Panel|Gerät|Schrankansicht| |Leitung|Bemerkung|Alle Daten|Merkfeld Patchkabel|"
    "Farbe Panel|Mauskoordinaten";

// A rack grid named `name` on the main window, laid out as the program lays it out and painted
// through GridZeichnen.
inline TStringGrid* RackGrid(const char* name) {
  // The main window's own rack grids exist with it; others are made here.
  auto* g = dynamic_cast<TStringGrid*>(velorin6::Form1->FindComponent(name));
  if (!g) {
    g = new TStringGrid(velorin6::Form1);
    g->Name = name;
  }
  g->Parent = velorin6::Form1;
  g->ColCount = 15;
  g->RowCount = 5;
  g->FixedCols = 1;
  g->FixedRows = 1;
  g->GridLineWidth = 0;
  g->DefaultDrawing = false;
  g->FixedColor = RGB(221, 238, 255);
  g->Cells[0][0] = kRackTitel;
  const int breiten[] = {20, 20, 20, 20, 125, 40, 40, 350, 10, 100, 300, 0, 0, 0, 0};
  for (int c = 0; c < 15; ++c) g->ColWidths[c] = breiten[c];
  g->SetBounds(0, 0, 1200, 900);
  g->OnDrawCell = [g](TObject*, int c, int r, TRect& rc, TGridDrawState s) {
    GridZeichnen("", c, r, rc.Left, rc.Top, rc.Right, rc.Bottom, s.Contains(gdSelected), g);
  };
  return g;
}

class RackTest : public KopflosTest<> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    velorin6::Form1 = new velorin6::TForm1(nullptr);
    velorin6::Form1->oSAKomp = true;  // the settings' default ("Schrank" / "AK_Komp")
    RackAnsicht = RackAnsichtStatus();
  }
  void TearDown() override {
    delete velorin6::Form1;
    velorin6::Form1 = nullptr;
    RackAnsicht = RackAnsichtStatus();
    KopflosTest::TearDown();
  }

  // A rack grid named `name` on the main window, painted through GridZeichnen.
  TStringGrid* Grid(const char* name = "frm1_grd3_Schrank") { return RackGrid(name); }
  // The port data text of a rack grid where the drawing reads it: the device tab's port data
  // label for its grid, else the grid's hint.
  static void PortDaten(TStringGrid* g, const String& text) {
    auto* l = g->Name() == "frm1_grd3_Schrank"
                  ? dynamic_cast<TLabel*>(velorin6::Form1->FindComponent("frm1_lbl3_PortDaten"))
                  : nullptr;
    if (l)
      l->Caption = text;
    else
      g->Hint = text;
  }
  TBitmap* Paint(TStringGrid* g) { return Headless()->PaintControl(g); }

 public:
  // The component editor's loaded list (items "~" + component record + "°°°"), as the painter and
  // the port lists read it without a database.
  static TListBox* KomponentenListe() {
    auto* f = new TForm(velorin6::Form1);
    f->Name = "Form33";
    auto* lb = new TListBox(f);
    lb->Name = "frm33_lbAkKompo";
    lb->Parent = f;
    // The opener table reaches the stand-in's list while the form exists.
    Oeffner().AKKatalog = []() -> TStrings* {
      TComponent* form = velorin6::Form1 ? velorin6::Form1->FindComponent("Form33") : nullptr;
      auto* liste = form ? dynamic_cast<TListBox*>(form->FindComponent("frm33_lbAkKompo")) : nullptr;
      return liste ? liste->Items : nullptr;
    };
    return lb;
  }
};

// A rack record "|name|he|location|...|" with the layout string in field 40 built from entries
// given as pipe records.
inline String RackSatz(const String& name, const String& he, const std::vector<String>& eintraege,
                       const String& gruppe = "", const String& pos = "") {
  String layout = "~~~";
  for (const String& e : eintraege) {
    String t = e;
    for (auto& ch : t)
      if (ch == '|') ch = '\xB0';
    layout += t + "~~~";
  }
  String s = "|" + name + "|" + he + "|Keller|19 Zoll|" + gruppe + "|" + pos + "|";
  for (int i = 7; i < 40; ++i) s += "|";
  return s + layout + "|";
}

// A panel entry: slot, HE, half flag, type, name, line data, colour, device.
inline String Panel(int slot, int he, int halb, const String& typ, const String& name = "", const String& ltg = "",
                    const String& farbe = "", const String& geraet = "", const String& feld8 = "") {
  String s = "|" + std::to_string(slot) + "|" + std::to_string(he) + "|" + std::to_string(halb) + "|" + typ + "|" +
             name + "||" + ltg + "|" + feld8 + "||" + farbe + "|";
  for (int i = 11; i < 23; ++i) s += "|";
  return s + geraet + "|";
}
