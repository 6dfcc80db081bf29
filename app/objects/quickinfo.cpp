// The quick info of rack grids. One display serves the rack tab's grid and the rack grids of the
// rack editor, the line editor and the topology window; those three forward their mouse moves with
// their own grid as sender, and the display works with the sender's window's panel, rich edit and
// switches.
#include "app/objects/quickinfo.h"

#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

QuickinfoSchalter Quickinfo;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md): the quick-info
// panel, text and scale of each forwarding rack grid's window.
const ByNameTable kByName("objects/quickinfo.cpp", {}, [](ByNameTable& t) {
  const char* const fenster[][4] = {
      {"Form14", "frm14_panS6_SchrInfo", "frm14_rtfS6_SchrInfo", "frm14_cbS6_SchrCanvas"},
      {"Form23", "frm23_panS6_SchrInfo", "frm23_rtfS6_SchrInfo", "frm23_cbS6_SchrCanvas"},
      {"Form24", "frm24_panS5_SchrInfo", "frm24_rtfS5_SchrInfo", "frm24_cbS5_SchrCanvas"}};
  for (const auto& w : fenster) {
    t.Add<TPanel>(w[0], w[1]);
    t.Add<TRichEdit>(w[0], w[2]);
    t.Add<TComboBox>(w[0], w[3]);
  }
});

// The height a quick info panel needs beyond its lines: two bevels of the panel (2 + 2), the rich
// edit's frame (2 + 2) and the margins inside it (4 + 4).
const int kQuickinfoRand = 16;

const int kLeitungsTabs[] = {20, 65, 85, 110, 120, 200, 250, 290, 315, 325, 365, 415, 465, 515};

// Field n of a pipe record, trimmed.
String InfoFeld(const String& rec, int n) { return DateiPipe(1, n, rec, "!!"); }

String GeraetLesen(ProgramWindow& p, const String& geraet) {
  const String q = p.zHochkomma;
  const String sql = "SELECT * FROM " + q + p.zObjektTabelle + q + " WHERE " + q + "01_Name" + q + " = " +
                     EscapeLiteral(p.frm1_sqlConnect1, geraet) + " LIMIT 1";
  String rec = DB_TabelleLesen(55, 0, sql, "|", p.StatusLog());
  if (rec == "sql_error" || rec == "db_fehler") {
    rec = "|" + geraet + "|";
    for (int i = 0; i < 20; ++i) rec += "SQL Error?|";
  }
  return rec;
}

// The host window's controls for a forwarding sender grid.
QuickinfoAnzeige GastgeberFuer(TObject* sender) {
  QuickinfoAnzeige g;
  auto* grid = dynamic_cast<TComponent*>(sender);
  if (!grid) return g;
  const String n = grid->Name();
  TComponent* owner = grid->Owner;
  auto setze = [&](const char* pan, const char* rtf, const char* cb, bool an) {
    g.Panel = Element<TPanel>(owner, pan);
    g.Text = Element<TRichEdit>(owner, rtf);
    g.Mass = Element<TComboBox>(owner, cb);
    g.An = an && g.Panel && g.Text && g.Mass;
  };
  if (n == "frm14_grd6_Schrank") {
    setze("frm14_panS6_SchrInfo", "frm14_rtfS6_SchrInfo", "frm14_cbS6_SchrCanvas", Quickinfo.Schrankeditor);
    g.OhneLeitungen = Quickinfo.SchrankeditorOhneLeitungen;
  }
  if (n == "frm23_grd6_Schrank")
    setze("frm23_panS6_SchrInfo", "frm23_rtfS6_SchrInfo", "frm23_cbS6_SchrCanvas", Quickinfo.Leitungseditor);
  if (n == "frm24_grd5_Schrank")
    setze("frm24_panS5_SchrInfo", "frm24_rtfS5_SchrInfo", "frm24_cbS5_SchrCanvas", Quickinfo.Topologie);
  return g;
}

TColor CodeFarbe(int code) {
  const TColor farben[] = {clBlack, clRed, clGreen, clBlue, clGray, clMaroon, clNavy, clPurple, clTeal, clYellow};
  return code >= 1 && code <= 9 ? farben[code] : clBlack;
}

}  // namespace

QuickinfoText QuickinfoBilden(const TStringGrid* g, int c, int r, bool ohneLeitungen, bool verbunden) {
  ProgramWindow* p = Program();
  QuickinfoText info;
  info.Hinten = farbe::kHellblau;
  const String eintrag = Trim(String(g->Cells[11][r]));
  const String panel = InfoFeld(eintrag, 5);
  if (c == 6) {
    const String geraet = Trim(String(g->Cells[6][r]));
    if (geraet.empty()) {
      info.Text = "|2 Gerätezuordnung: <keine>|";
      return info;
    }
    // Without a connection the device lines name the device and say that its record is not at hand.
    const String rec = verbunden && p ? GeraetLesen(*p, geraet) : String();
    auto wert = [&](int n) { return verbunden ? InfoFeld(rec, n) : String("<kein DB Connect>"); };
    info.Text = "|2 " + (p ? p->zObjektEinzahl : ObjectTypeState().zObjektEinzahl) + "    \t: " + geraet +
                "|3 Typ      \t: " + wert(2) + "|4 Inv.Nr.  \t: " + wert(3) + "|6 Standort \t: " + wert(4) +
                "|6 Bereich  \t: " + wert(5) + "|6 Raum     \t: " + wert(6) + "|7 MAC Adr. \t: " + wert(10) +
                "|7 IP Adr.  \t: " + wert(12) + "|8 Anschluss\t: " + wert(13) + "|5 Bemerkung\t: " + wert(20) + "|";
    info.Hinten = farbe::kBlassgruen;
    info.Tab = 55;
  } else if (c == 7 && r == 2) {
    const String s = g->Cells[6][2];
    info.Text = "|3 Schrank    \t: " + InfoFeld(s, 1) + "|7 Standort   \t: " + InfoFeld(s, 3) +
                "|6 Gruppe     \t: " + InfoFeld(s, 5) + "|6 Grp.Pos.   \t: " + InfoFeld(s, 6) +
                "|2 Hersteller \t: " + InfoFeld(s, 21) + "|2 Modell     \t: " + InfoFeld(s, 22) +
                "|2 Inv.Nr.    \t: " + InfoFeld(s, 25) + "|7 Gebäude    \t: " + InfoFeld(s, 34) +
                "|7 Etage      \t: " + InfoFeld(s, 35) + "|7 Raum       \t: " + InfoFeld(s, 36) + "|";
    info.Hinten = clYellow;
    info.Tab = 60;
  } else if (c == 7) {
    const String typ = InfoFeld(eintrag, 4);
    String komponente;
    if (typ.find("Aktive") != String::npos) {
      komponente = Trim(InfoFeld(eintrag, 8).substr(std::min<size_t>(4, InfoFeld(eintrag, 8).size())));
      // A reference without "HE_" is shown whole.
      const size_t he = komponente.find("HE_");
      if (he != String::npos) komponente = Trim(komponente.substr(he + 3));
    }
    info.Text = "|1 Typ        \t: " + typ + "|";
    if (!komponente.empty()) info.Text += "1 -> AK  \t: " + komponente + "|";
    info.Text += "1 Kürzel     \t: " + panel + "|5 Installiert\t: " + InfoFeld(eintrag, 20) +
                 "|4 Hersteller \t: " + InfoFeld(eintrag, 16) + "|4 Lieferant  \t: " + InfoFeld(eintrag, 17) +
                 "|4 Modell     \t: " + InfoFeld(eintrag, 19) + "|2 Bemerkung  \t: " + InfoFeld(eintrag, 22) + "|";
    info.Tab = 45;
  } else if (c == 9) {
    if (ohneLeitungen) return info;
    info.Hinten = farbe::kRosa;
    const String daten = Trim(String(g->Cells[9][r]));
    if (daten.empty()) return info;
    info.Text = "|1 Leitungen von " + InfoFeld(g->Cells[6][2], 1) + " - " + panel + ":|" +
                "4 Nr\tID\tTyp\t-\tSchrank\tPanel\tPort-ID\tTyp\t \tBackbone\tStatus\tRedund.\tRed.Ltg\tBemerkung|";
    size_t start = 0;
    for (int n = 0; n < 999 && start < daten.size(); ++n) {
      size_t ende = daten.find('*', start);
      if (ende == String::npos) ende = daten.size();
      String zeile = StringReplace(daten.substr(start, ende - start), "<===>", ":", rfReplaceAll);
      zeile = StringReplace(zeile, ",", "\t", rfReplaceAll);
      if (!Trim(zeile).empty()) info.Text += "5 " + zeile + "|";
      start = ende + 1;
    }
  }
  return info;
}

void QuickinfoZeigen(TStringGrid* g, const QuickinfoAnzeige& h, int X, int Y) {
  ProgramWindow* p = Program();
  if (!g || !h.An || !p) return;
  int c = -1, r = -1;
  g->MouseToCell(X, Y, c, r);
  if (c < 1 || r < 2) return;
  if (h.Panel->Tag == r && h.Mass->Tag == c) return;
  if (!(c == 7 && r == 2)) {
    const String eintrag = Trim(String(g->Cells[11][r]));
    if (eintrag.empty() || InfoFeld(eintrag, 5).empty()) {
      h.Panel->Visible = false;
      return;
    }
  }
  const QuickinfoText info = QuickinfoBilden(g, c, r, h.OhneLeitungen, p->Connected());
  const TRect zelle = g->CellRect(c, r);
  if (p->oDebug)
    p->Window()->Caption = "Spalte/Zeile: " + IntToStr(c) + "/" + IntToStr(r) +
                           "  Maus iX/iY: " + IntToStr(X - zelle.Left) + "/" + IntToStr(Y - zelle.Top) +
                           "  zData: " + Trim(String(g->Cells[11][r])).substr(0, 100) + "...";
  TRichEdit* t = h.Text;
  t->Hint = info.Text;
  t->Color = info.Hinten;
  t->Clear();
  t->Paragraph->Alignment = taLeftJustify;
  t->Paragraph->FirstIndent = 2;
  const bool leitungen = c == 8 || c == 9;
  t->Paragraph->TabCount = leitungen ? 14 : 1;
  for (int i = 0; i < (leitungen ? 14 : 1); ++i) t->Paragraph->Tab[i] = leitungen ? kLeitungsTabs[i] : info.Tab;
  TCanvas* mass = h.Mass->Canvas;
  mass->Font->Name = "Arial";
  mass->Font->Size = 7;
  int breite = 0, zeilen = 0;
  for (int i = 1; i <= 98; ++i) {
    const String zeile = DateiPipe(1, i, info.Text, "");
    if (zeile.empty()) break;
    const int code = StrToIntDef(Trim(zeile.substr(0, 2)), 0);
    const String text = Trim(zeile.size() > 2 ? zeile.substr(2) : String());
    TextRTF(0, CodeFarbe(code), 7, "Arial", 4, t, text);
    const size_t tab = text.find('\t');
    breite = std::max(breite, mass->TextWidth(tab == String::npos ? text : text.substr(tab + 1)));
    ++zeilen;
  }
  // No empty line after the last one; the view starts at the first line (the appending left the
  // caret, and with it the view, at the end).
  const int laenge = t->GetTextLen();
  if (laenge > 0) {
    t->SelStart = laenge - 1;
    t->SelLength = 1;
    const String ende = t->SelText;
    if (ende == "\n" || ende == "\r" || ende == "\r\n") t->SelText = "";
  }
  t->SelStart = 0;
  t->SelLength = 0;
  if (c == 9 && zeilen > 1) breite = 200;
  h.Mass->Tag = c;
  h.Panel->Tag = r;
  const int w = breite + info.Tab + 50;
  // Every line takes the font's whole line height (the height of "H" on the measuring canvas),
  // and the panel's bevels and the rich edit's frame and inner margins come on top, so that the
  // last line shows without scrolling.
  const int hoehe = mass->TextHeight("H") * zeilen + kQuickinfoRand;
  int left = std::max(2, X + g->Left() + 10);
  int top = std::max(2, zelle.Top + g->Top() + 5);
  if (g->Width() < w + left) left = g->Width() - w - 10;
  if (g->Height() < top + hoehe) top = g->Height() - hoehe;
  h.Panel->SetBounds(left, top + 15, w, hoehe);
  h.Panel->Color = info.Hinten;
  h.Panel->Visible = !info.Leer();
  if (!info.Leer()) h.Panel->BringToFront();
}

void QuickinfoMausBewegung(TObject* Sender, int X, int Y) {
  RunGuarded("TForm1::frm1_grdS1_SchrankMouseMove()",
             [&] { QuickinfoZeigen(dynamic_cast<TStringGrid*>(Sender), GastgeberFuer(Sender), X, Y); });
}
