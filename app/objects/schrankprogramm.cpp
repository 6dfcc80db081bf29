// The program's side of the rack drawing engine: the main window's rack settings, the port data
// flag of each rack view, the component look-up (component editor, database or the editor's
// loaded list) and the debug outputs. The one place where the engine meets the program's state.
#include "app/objects/schrankprogramm.h"

#include <memory>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/statusprotokoll.h"
#include "app/objects/programmzustand.h"
#include "app/objects/schrankzustand.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

RackAnsichtStatus RackAnsicht;

namespace rackprogram {
namespace {

bool Verbunden() {
  TStatusBar* leiste = Program() ? Program()->StatusBar() : nullptr;
  return leiste && leiste->Panels->Count > 5 && leiste->Panels->Items[5]->Text() == "0";
}

void Unlesbar(const String& name, const String& grund) {
  if (!Program() || !RackAnsicht.Gemeldet.insert(name).second) return;
  TextRTF(100, clRed, 0, "", 9, Program()->StatusLog(),
          "Schrankgrafik: Aktive Komponente '" + name + "' nicht lesbar: " + grund);
}

rackdraw::Komponente AusDatenbank(const String& name) {
  auto it = RackAnsicht.Komponenten.find(name);
  if (it != RackAnsicht.Komponenten.end()) return {it->second, false};
  ProgramWindow& f = objekte::Programm();
  const String q = f.zHochkomma;
  const String sql = "SELECT * FROM " + q + "ak_komponenten" + q + " WHERE " + q + "01_Bezeichnung" + q + " = " +
                     EscapeLiteral(f.frm1_sqlConnect1, name) + " LIMIT 1";
  const String text = Trim(DB_TabelleLesen(5, 1, sql, "|", f.StatusLog()));
  String satz;
  if (text == "sql_error" || text == "db_fehler" || text == "sql_befehl?")
    Unlesbar(name, text);
  else if (!text.empty())
    satz = text.substr(1);
  RackAnsicht.Komponenten[name] = satz;
  return {satz, false};
}

// The component editor's loaded list: items "~" + record + "°°°"; names compared in lower case.
rackdraw::Komponente AusListe(const String& name) {
  rackdraw::Komponente k{String(), true};
  TStrings* katalog = Oeffner().AKKatalog ? Oeffner().AKKatalog() : nullptr;
  if (!katalog) return k;
  const String key = "~|" + AnsiLowerCase(name) + "|";
  for (int i = 0; i < katalog->Count; ++i) {
    const String item = katalog->Strings[i];
    if (AnsiLowerCase(item).find(key) != 0) continue;
    String satz = item.substr(1);
    const size_t ende = satz.rfind("°°°");
    if (ende != String::npos && ende + 6 == satz.size()) satz.resize(ende);
    k.Satz = satz;
    break;
  }
  return k;
}

rackdraw::Komponente Suchen(const TStringGrid* grid, const String& name) {
  if (grid && grid->Name() == "frm33_grd5_Vorschau") {
    return {Oeffner().AKArbeitssatz ? Oeffner().AKArbeitssatz() : String(), false};
  }
  if (Verbunden()) return AusDatenbank(name);
  return AusListe(name);
}

bool PortDaten(const TStringGrid* g) {
  const String n = g->Name();
  bool an = false;
  if (n == "frm1_grd3_Schrank") an = true;
  if (n == "frm1_grdS1_Schrank") an = objekte::Host().Schrankoptionen().oPortsBelegt1;
  if (n == "frm13_grdSchrank") an = RackAnsicht.oPortsBelegt13;
  if (n == "frm15_grdPanel") an = true;
  if (n.find("frm22") != String::npos) an = RackAnsicht.oPortsBelegt22;
  if (n.find("frm27") != String::npos) an = RackAnsicht.oPortsBelegt27;
  return an;
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("schrankprogramm.cpp", {
    Named<TListBox>("Form1", "frm1_lblS_AKs"),
    Named<TLabel>("Form1", "frm1_lbl3_PortDaten"),
    Named<TLabel>("Form1", "frm1_lblS1_PortDaten"),
});
// clang-format on

}  // namespace

const rackdraw::Umgebung& UmgebungFuer(const TStringGrid* grid) {
  static rackdraw::Umgebung u;
  static const TStringGrid* fuer = nullptr;
  fuer = grid;
  rackdraw::Optionen& o = u.Opt;
  ObjekteHost& h = objekte::Host();
  GeneralOptions& a = h.Allgemeinoptionen();
  const RackOptions& s = h.Schrankoptionen();
  if (a.iSchrankFarb == 0 || a.iSchrankFarb == clNone) a.iSchrankFarb = 16707810;
  o.iHEHoehe = s.iHEHoehe;
  o.iSchrankFarb = a.iSchrankFarb;
  o.oDebug = objekte::Programm().oDebug;
  o.oEntwurf = s.oEntwurf;
  o.oPatchKabel = s.oPatchKabel;
  o.oPortAktiv = s.oPortAktiv;
  o.oNummern = s.oNummern;
  o.oPortName = s.oPortName;
  o.oSAKomp = s.oSAKomp;
  o.Schiene = s.frm1_bmpSchiene;
  u.PortDaten = PortDaten(grid);
  u.EditorVorschau = grid->Name() == "frm14_grd6_Vorschau";
  if (!u.KomponenteSuchen) {
    u.KomponenteSuchen = [](const String& name) { return Suchen(fuer, name); };
    u.KomponenteUnlesbar = Unlesbar;
    u.DebugTitel = [](const String& t) { objekte::Programm().Window()->Caption = t; };
    u.DebugKomponente = [](const String& name, const std::vector<String>& zeilen) {
      if (auto* lb = Element<TListBox>(objekte::Programm().Window(), "frm1_lblS_AKs")) {
        lb->Items->Clear();
        for (const String& z : zeilen) lb->Items->Add(z);
      }
      TStringList datei;
      for (const String& z : zeilen) datei.Add(z);
      try {
        datei.SaveToFile(SafeFileNameInFolder(objekte::Programm().zTempPfad, "AK_Komponente " + name + ".txt"));
      } catch (const std::exception&) {
        // The trace file is a debug aid only; a temporary folder that cannot be written is ignored.
      }
    };
  }
  return u;
}

String PortText(const TStringGrid* g) {
  const String n = g->Name();
  TLabel* label = nullptr;
  if (n == "frm1_grd3_Schrank") label = Element<TLabel>(objekte::Programm().Window(), "frm1_lbl3_PortDaten");
  if (n == "frm1_grdS1_Schrank") label = Element<TLabel>(objekte::Programm().Window(), "frm1_lblS1_PortDaten");
  if (n == "frm13_grdSchrank" && Oeffner().PatchPortDaten) return Oeffner().PatchPortDaten();
  return label ? String(label->Caption()) : String(g->Hint());
}

void GeraeteInfoZeigen(TStaticText* l, const TStringGrid* g, const TRect& zelle, const rackdraw::Trefferflaeche& t) {
  l->Caption = " " + t.Text + " ";
  l->Width = static_cast<int>(String(l->Caption()).size()) * l->Font->Size;
  l->Left = t.x1 + zelle.Left + g->Left;
  l->Top = zelle.Top + g->Top - l->Height;
  l->Visible = true;
  l->BringToFront();
}

}  // namespace rackprogram

bool SchrankZeichnen(int Modus, const String& Satz, TStringGrid* Grid, const TStrings* Liste) {
  return rackdraw::SchrankFuellen(Modus, Satz, Grid, Liste, rackprogram::PortText(Grid),
                                  objekte::Host().Schrankoptionen().iHEHoehe);
}

namespace {

template <class F>
auto Geschuetzt(const char* wo, int fehler, F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), wo, MB_OK | MB_ICONSTOP);
    return static_cast<decltype(f())>(fehler);
  }
}

rackdraw::Ziel ZielFuer(TStringGrid* g, int col, int row) {
  const TRect zelle = g->CellRect(col, row);
  return rackdraw::Ziel{g->Canvas, g, col, row, zelle.TopLeft()};
}

}  // namespace

void GridZeichnen(const String& Markiert, int ACol, int ARow, int Left, int Top, int Right, int Bottom, bool Selected,
                  TStringGrid* Grid) {
  // A paint pass starts with the top left cell: components are read afresh for it.
  if (ACol == 0 && ARow == 0) RackAnsicht.Komponenten.clear();
  Geschuetzt("Schrankgrafik::GridZeichnen()", 0, [&] {
    const rackdraw::Ziel z{Grid->Canvas, Grid, ACol, ARow, TPoint(Left, Top)};
    rackdraw::ZelleMalen(rackprogram::UmgebungFuer(Grid), z, Markiert, TRect(Left, Top, Right, Bottom), Selected);
    return 0;
  });
}

int PanelZeichnen(int, int Ports, int Art, int ACol, int ARow, int Left, int Top, int Right, int Bottom,
                  TStringGrid* Grid) {
  return Geschuetzt("Schrankgrafik::PanelZeichnen()", 0, [&] {
    return rackdraw::PanelMalen(rackprogram::UmgebungFuer(Grid), ZielFuer(Grid, ACol, ARow), Ports, Art, Left, Top,
                                Right, Bottom);
  });
}

int PanelZeichnen_AK(int, int, const String& Eintrag, int ACol, int ARow, int Left, int Top, int Right, int Bottom,
                     TStringGrid* Grid) {
  return Geschuetzt("Schrankgrafik::PanelZeichnen_AK()", 0, [&] {
    return rackdraw::KomponenteMalen(rackprogram::UmgebungFuer(Grid), ZielFuer(Grid, ACol, ARow), Eintrag, Left, Top,
                                     Right, Bottom);
  });
}
