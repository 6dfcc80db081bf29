// Entering line targets: the value chooser and the target chooser with their lists, taking a value
// or a target into the input record, applying the input record to the marked ports, and the drawing
// of the choosers' combos.
#include "app/lines/leitungseditorintern.h"
#include "app/objects/akports.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/forms/lists.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor23;

namespace {

void Einfaerben(TComboBox* c, bool aktiv) {
  c->Color = aktiv ? clWhite : farbe::kHellgrau;
  c->Font->Color = aktiv ? clNavy : clGray;
}

// A combo item: the text before " (" in navy and the rest in grey, or the item and a grey addition.
void ZweiTeile(TComboBox* cb, const TRect& r, const String& item, const String& zusatz, TColor hg, TColor farbe,
               bool markiert, int abstand) {
  TCanvas* c = cb->Canvas;
  String vorn = item, hinten = zusatz;
  const int p = Pos(" (", item);
  if (p > 0) {
    vorn = Trim(Copy(item, 1, p - 1)) + String(static_cast<size_t>(abstand), ' ');
    hinten = Trim(Copy(item, p + 1, static_cast<int>(item.size())));
  } else if (!zusatz.empty()) {
    vorn = item + "  ";
  }
  Zeile(c, r, vorn, cb->Enabled() ? farbe : TColor(0x808080), cb->Enabled() ? hg : clWhite);
  if (!hinten.empty()) {
    c->Brush->Style = bsClear;
    c->Font->Color = farbe::kMittelgrau;
    TRect t(r.Left + 1 + c->TextWidth(vorn), r.Top, r.Right - 2, r.Bottom);
    DrawText(c, hinten, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    c->Brush->Style = bsSolid;
  }
  if (markiert) {
    c->Brush->Color = clRed;
    c->FrameRect(r);
  }
}

}  // namespace

void TForm23::frm23_cb1_SchrankSelect(TObject*) {
  frm23_btn1_Fuellen->Tag = 0;
  frm23_btn1_FuellenClick(frm23_btn1_Fuellen);
}

void TForm23::frm23_cb1_PanelSelect(TObject*) {
  frm23_btn1_Fuellen->Tag = 1;
  frm23_btn1_FuellenClick(frm23_btn1_Fuellen);
}

void TForm23::frm23_btn1_FuellenClick(TObject*) {
  if (frm23_pan1_EingabeS->Tag == 0) return;
  const int modus = frm23_btn1_Fuellen->Tag;
  frm23_btn1_Fuellen->Tag = 0;
  RunGuarded("TForm23::frm23_btn1_FuellenClick()", [&] {
    const String R = Trim(String(frm23_cb1_Schrank->Text())), P = Trim(String(frm23_cb1_Panel->Text()));
    const String X = Trim(String(frm23_cb1_Ports->Text()));
    if (Debug()) Caption = "Auswahl Schrank/Panel/Port: " + R + "/" + P + "/" + X;
    // The rack's panel entries, each in pipe form (index 0 is the record).
    const std::vector<String> layout = schrank::LayoutListe(ListenSatz(R));
    Einfaerben(frm23_cb1_Panel, !R.empty());
    Einfaerben(frm23_cb1_Ports, !R.empty() && !P.empty());
    TStrings* ports = frm23_cb1_Ports->Items;
    if (modus == 0) {
      zPanelTypen = "|";
      frm23_cb1_Panel->Items->Clear();
      ports->Clear();
      for (size_t k = 1; k < layout.size(); ++k) {
        const String& eintrag = layout[k];
        const String typ = F(4, eintrag), name = FT(5, eintrag);
        if (name.empty()) continue;
        if (oNurPorts && (Pos("_", typ) == 0 || Pos("USV_N", typ) > 0)) continue;
        frm23_cb1_Panel->Items->Add(name);
        zPanelTypen += name + "|" + typ + "|";
      }
      Einfaerben(frm23_cb1_Panel, !R.empty());
      Einfaerben(frm23_cb1_Ports, false);
    } else {
      ports->Clear();
      // The target panel is the entry whose field 5 is the name, as everywhere in the line editor.
      const size_t k = P.empty() ? 0 : leitung::ZielPanel(layout, P);
      if (k > 0) {
        const String& eintrag = layout[k];
        if (Debug())
          ShowMessage("Ausgewähltes Panel zNamPa: " + P + "\riPos: " + IntToStr(static_cast<int>(k)) + "\r\r" +
                      Copy(eintrag, 1, 100) + "...");
        const String typ = F(4, eintrag);
        if (Pos("Aktive_Komp", typ) > 0) {
          const String komp = Trim(Copy(F(8, eintrag), 5, 1000));
          if (!komp.empty()) {
            const String antwort = AK_Komponenten(2, 1, komp, "");
            frm23_cb1_Ports->Sorted = true;
            const String ids =
                antwort.empty() ? String() : Copy(antwort, Pos("|", antwort), static_cast<int>(antwort.size()));
            for (int i = 1; i <= leitung::kMaxEintraege; ++i) {
              const String id = DateiPipe(1, i, ids, "!!");
              if (id.empty()) break;
              ports->Add(id);
            }
            if (ports->Count > 0) {
              frm23_cb1_Ports->Sorted = false;
              ports->Insert(0, "1:1 übertragen (empfohlen)");
            }
          }
        } else if (Pos("_", typ) > 0) {
          int t = -1;
          if (Pos("Port", typ) > 0) t = 0;
          if (Pos("LWL", typ) > 0) t = 1;
          if (t >= 0) frm23_cb1_Typ->ItemIndex = t;
          frm23_cb1_Ports->Sorted = false;
          const String n = Trim(Copy(typ, Pos("_", typ) + 1, 100));
          const int anzahl = StrToIntDef(n, 0);
          for (int i = 1; i <= anzahl; ++i) ports->Add(IntToStr(i));
        }
        if (ports->Count > 0) frm23_cb1_Ports->ItemIndex = 0;
      }
    }
    const int i = ports->IndexOf(X);
    if (i >= 0) frm23_cb1_Ports->ItemIndex = i;
  });
}

void TForm23::frm23_btn1_OKClick(TObject*) {
  RunGuarded("TForm23::frm23_btn1_OKClick()", [&] {
    const String rack = frm23_cb1_Schrank->Text();
    String panel = frm23_cb1_Panel->Text();
    const String port = frm23_cb1_Ports->Text(), typ = frm23_cb1_Typ->Text();
    String hinweis;
    const int p = Pos(" (", panel);
    if (p > 0) {
      hinweis = Trim(Copy(panel, p + 1, static_cast<int>(panel.size())));
      panel = Trim(Copy(panel, 1, p - 1)) + " ";
    } else if (Pos("|" + panel + "|", zPanelTypen) > 0 && !panel.empty()) {
      const int q = Pos("|" + panel + "|", zPanelTypen);
      hinweis = "  " + DateiPipe(1, 1, Copy(zPanelTypen, q + static_cast<int>(panel.size()) + 1, 10000), "");
    }
    for (const String& w : {rack, panel, port, typ})
      if (!leitung::WertErlaubt(w)) {
        Application->MessageBox("Die Angabe enthält ein nicht zulässiges Zeichen (, * | ° ~~~):\r\r" + w,
                                "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
        return;
      }
    String s = Eingabe();
    s = DateiPipe(2, 5, s, rack);
    s = DateiPipe(2, 6, s, panel);
    s = DateiPipe(2, 7, s, port);
    s = DateiPipe(2, 8, s, typ);
    EingabeSetzen(s);
    frm23_btn1_Eintragen->Visible = true;
    frm23_btn1_Eintragen->Hint = hinweis;
    frm23_btn1_CBKreuzClick(frm23_btn1_CBKreuz);
  });
}

void TForm23::frm23_btn1_CBOKClick(TObject*) { frm23_cb1_BereicheExit(frm23_cb1_Bereiche); }

void TForm23::frm23_cb1_BereicheExit(TObject*) {
  if (!frm23_pan1_Eingabe->Visible()) return;
  RunGuarded("TForm23::frm23_cb1_BereicheExit()", [&] {
    int r = 0;
    if (!TryStrToInt(Trim(String(frm23_lbl1_EingRow->Caption())), r)) return;
    const String wert = frm23_cb1_Bereiche->Text();
    if (!leitung::WertErlaubt(wert)) {
      Application->MessageBox("Der Wert enthält ein nicht zulässiges Zeichen (, * | ° ~~~):\r\r" + wert,
                              "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      return;
    }
    const String s = DateiPipe(2, r + 1, Eingabe(), wert);
    EingabeSetzen(s);
    frm23_lbl1_Eingabe->Caption = s;
    frm23_lbl1_FeldTxt->Caption = wert;
    frm23_btn1_Eintragen->Visible = true;
    frm23_btn1_CBKreuzClick(frm23_btn1_CBKreuz);
  });
}

void TForm23::frm23_btn1_CBKreuzClick(TObject*) {
  RunGuarded("TForm23::frm23_btn1_CBKreuzClick()", [&] {
    if (frm23_panZiel->Visible()) {
      frm23_imgZ_BeendenClick(frm23_imgZ_Beenden);
      if (frm23_panZiel->Visible()) return;
    }
    frm23_btn1_OK->Default = false;
    frm23_btn1_CBOK->Default = false;
    frm23_btn1_Abbruch->Cancel = false;
    frm23_btn1_CBKreuz->Cancel = false;
    frm23_btnBeenden->Default = true;
    frm23_btnBeenden->Cancel = true;
    frm23_pan1_Eingabe->Visible = false;
    frm23_pan1_EingabeS->Visible = false;
    frm23_pan1_EingabeS->Tag = 0;
    frm23_grd1_Eingabe->Enabled = true;
    frm23_grd1_Eingabe->Invalidate();
  });
}

void TForm23::frm23_img1_CBEditClick(TObject*) {
  const String hint = frm23_img1_CBEdit->Hint;
  const int p = Pos(": ", hint);
  if (p > 0) {
    // The text editor of the platform opens the choice file.
    GetLauncher().OpenDocument(Trim(Copy(hint, p + 2, static_cast<int>(hint.size()))));
    return;
  }
  ShowMessage("In diesem Feld können Sie keinen Auswahltext bearbeiten.");
}

void TForm23::frm23_btn1_EintragenClick(TObject*) {
  RunGuarded("TForm23::frm23_btn1_EintragenClick()", [&] {
    if (frm23_pan1_Eingabe->Visible()) {
      frm23_cb1_BereicheExit(frm23_cb1_Bereiche);
      Application->ProcessMessages();
    }
    TStringGrid* g = frm23_grd1_Leitungen;
    const int a = g->Selection.Top, b = g->Selection.Bottom;
    if (a < 1) {
      Application->MessageBox("Bitte markieren Sie in der Leitungsliste erst den gewünschten Port.", "Information",
                              MB_OK | MB_ICONINFORMATION);
      return;
    }
    const String S = AktSchrank(), P = AktPanel();
    const String e = Eingabe();
    const String TR = FT(5, e), TP = FT(6, e), TX = FT(7, e), TT = FT(8, e);
    const bool ak = Pos("Aktive_Komp", frm23_btn1_Eintragen->Hint()) > 0;
    int n = StrToIntDef(TX, 0);
    if (n == 0 && !ak) n = a;
    const String bereich = "Port-ID \t: " + IntToStr(a) + " bis " + IntToStr(b);
    if (TR == S && TP == P && n == a) {
      Application->MessageBox(
          "Ihre Zielangaben sind identisch mit den aktuellen\rSchrank- und Paneldaten.\r\rBitte geben "
          "Sie daher andere Zieldaten an.\r\rSchrank \t: " +
              S + "\rPanel   \t: " + P + "\r" + bereich,
          "Sicherheitshinweis", MB_OK | MB_ICONERROR);
      return;
    }
    const String ziel = "Ziel Schrank\t: " + TR + "\rZiel Panel  \t: " + TP + "\rZiel Port-ID\t: " + IntToStr(n) +
                        " bis " + IntToStr(n + b - a) + "\rZiel Porttyp\t: " + TT;
    bool ja;
    if (TR.empty() && TP.empty())
      ja = Frage("Wollen Sie jetzt wirklich die Leitungsangaben löschen!?\r\rSchrank \t: " + S + "\rPanel   \t: " + P +
                     "\r" + bereich,
                 "Sicherheitsabfrage", MB_ICONWARNING);
    else if (!TR.empty() && !TP.empty() && (n != 0 || ak))
      ja = Frage("Wollen Sie jetzt die folgenden Angaben eintragen?\r\r" + ziel, "Sicherheitsabfrage", MB_ICONQUESTION,
                 false);
    else
      ja = Frage(
          "Ihre Leitungsangaben sind unvollständig!\r\rWollen Sie jetzt wirklich diese Leitungsangaben "
          "eintragen!?\r\r" +
              ziel,
          "Sicherheitsabfrage", MB_ICONERROR);
    if (!ja) return;
    frm23_btn1_Eintragen->Visible = false;
    std::vector<String> zeilen;
    for (int r = 1; r < g->RowCount; ++r) zeilen.push_back(g->Cells[0][r]);
    leitung::ZieleEintragen(zeilen, a, b, e, ak);
    for (int r = a; r <= b && r < g->RowCount; ++r) {
      g->Cells[0][r] = zeilen[static_cast<size_t>(r - 1)];
      if (Debug()) ShowMessage("zZiel: " + FT(7, g->Cells[0][r]) + "\r\rzNeu\r" + g->Cells[0][r]);
    }
    g->Invalidate();
    frm23_btn1_Aktuell->Enabled = false;
    frm23_btnBeenden->Tag = 1;
  });
}

void TForm23::frm23_img1_AufhebenClick(TObject*) {
  frm23_tabReiter->ActivePageIndex = 0;
  frm23_grd1_Leitungen->Selection = TGridRect(0, 1, 16, 1);
  frm23_chk1_Opts->Visible = false;
  frm23_grd1_LeitungenMouseUp(frm23_grd1_Leitungen, mbLeft, {}, 1, 1);
}

void TForm23::frm23_cb1_BereicheDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm23::frm23_cb1_BereicheDrawItem()", [&] {
    auto* cb = static_cast<TComboBox*>(Control);
    const String item = cb->Items->Strings[Index];
    TColor hg = farbe::kHellblau, schrift = clBlack;
    const struct {
      const char* teil;
      TColor hg, schrift;
    } regeln[] = {{"Port", clLime, clBlack},      {"LWL", clAqua, clBlack},      {"Sonstige", clYellow, clBlack},
                  {"Backbone", clWhite, clBlack}, {"unbeka", clWhite, clSilver}, {"In Bet", clLime, clBlack},
                  {"Störun", clRed, clWhite},     {"Ausser", clMaroon, clWhite}, {"Ja", clLime, clBlack}};
    for (const auto& r : regeln)
      if (Pos(r.teil, item) > 0) {
        hg = r.hg;
        schrift = r.schrift;
      }
    const bool backbone = Pos("Backbone", item) > 0;
    Zeile(cb->Canvas, Rect, backbone ? "      " + item : item, cb->Enabled() ? schrift : TColor(0x808080),
          cb->Enabled() ? hg : clWhite);
    if (backbone) Symbol(cb->Canvas, 38, Rect.Left + 1, Rect.Top);
    if (State.Contains(odSelected)) {
      cb->Canvas->Brush->Color = clGray;
      cb->Canvas->FrameRect(Rect);
    }
  });
}

void TForm23::frm23_cb1_TypDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm23::frm23_cbTypDrawItem()", [&] {
    auto* cb = static_cast<TComboBox*>(Control);
    const String item = cb->Items->Strings[Index];
    TColor hg = TColor(0xFFEEDD), schrift = clRed;
    if (Pos("Port", item) > 0) hg = clLime, schrift = clBlack;
    if (Pos("LWL", item) > 0) hg = clAqua, schrift = clBlack;
    if (Pos("Sons", item) > 0) hg = clYellow, schrift = clBlack;
    Zeile(cb->Canvas, Rect, item, cb->Enabled() ? schrift : TColor(0x808080), cb->Enabled() ? hg : clWhite);
    if (State.Contains(odSelected)) {
      cb->Canvas->Brush->Color = clRed;
      cb->Canvas->FrameRect(Rect);
    }
  });
}

void TForm23::frm23_cbPanelsDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm23::frm23_cbPanelsDrawItem()", [&] {
    auto* cb = static_cast<TComboBox*>(Control);
    const String item = cb->Items->Strings[Index];
    TColor farbe = clNavy;
    if (cb == frm23_cb1_Panel && Vor(frm23_cb1_Schrank->Text(), " (") == AktSchrank() && Trim(item) == AktPanel())
      farbe = clRed;
    String zusatz;
    const int q = Pos("|" + item + "|", zPanelTypen);
    if (q > 0 && !item.empty())
      zusatz = DateiPipe(1, 1, Copy(zPanelTypen, q + static_cast<int>(item.size()) + 1, 10000), "");
    ZweiTeile(cb, Rect, item, zusatz, TColor(0xFFEEDD), farbe, State.Contains(odSelected), 1);
  });
}

void TForm23::frm23_cbSchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm23::frm23_cbSchrankDrawItem()", [&] {
    auto* cb = static_cast<TComboBox*>(Control);
    const String item = cb->Items->Strings[Index];
    const TColor farbe = Trim(item) == AktSchrank() ? clRed : clNavy;
    String zusatz;
    const String orte = Schrankoptionen().zSchrankOrte;
    const int q = Pos("|" + item + "|", orte);
    if (q > 0 && !item.empty()) zusatz = DateiPipe(1, 1, Copy(orte, q + static_cast<int>(item.size()) + 1, 10000), "");
    ZweiTeile(cb, Rect, item, zusatz, cb == frm23_cb1_Schrank ? farbe::kStahlblau : TColor(0xFFEEDD), farbe,
              State.Contains(odSelected), 2);
  });
}
