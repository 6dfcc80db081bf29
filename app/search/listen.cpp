// The list face of the search and list dialog: filling the result grid from the source grid, and
// the personal-list panel (field list, saved lists in "Persönliche_Listen.txt", applying a list).
#include "app/foundation/farben.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/listendaten.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/search/host.h"
#include "app/search/suchdialog.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/canvas.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using akbau::Knopf;
using akbau::Label;
using akbau::Neu;

namespace {

String Geraetetitel() {
  SuchHost* h = Suchhost();
  return h ? String(h->Allgemeinoptionen().zTGeraete) : String();
}

}  // namespace

void TForm6::PersoenlichBauen() {
  auto klick = [this](void (TForm6::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm6_panPersoenlich = bau::Neu<TPanel>(this, this, "frm6_panPersoenlich", 440, 45, 420, 450);
  frm6_panPersoenlich->Caption = "";
  frm6_panPersoenlich->Color = farbe::kRauchweiss;
  frm6_panPersoenlich->Visible = false;
  TPanel* p = frm6_panPersoenlich;
  TLabel* titel = Label(this, p, "frm6_lbl1_Titel", "Persönliche Listen:", 8, 6, 250);
  titel->Font->Style = TFontStyles() << fsBold;
  titel->AutoSize = false;
  titel->Width = 250;
  frm6_lbl1_Felder = Label(this, p, "frm6_lbl1_Felder", "Felderauswahl:", 8, 24, 200);
  frm6_clb1_Felder = Neu<TCheckListBox>(this, p, "frm6_clb1_Felder", 8, 40, 200, 370);
  frm6_clb1_Felder->OnClickCheck = klick(&TForm6::frm6_clb1_FelderClickCheck);
  frm6_lbl1_5 = Label(this, p, "frm6_lbl1_5", "Listenauswahl (0):", 216, 24, 196);
  frm6_lb1_Auswahl = Neu<TListBox>(this, p, "frm6_lb1_Auswahl", 216, 40, 196, 370);
  frm6_lb1_Auswahl->Sorted = true;
  frm6_lb1_Auswahl->Style = lbOwnerDrawFixed;
  frm6_lb1_Auswahl->ItemHeight = 16;
  frm6_lb1_Auswahl->OnClick = klick(&TForm6::frm6_lb1_AuswahlClick);
  frm6_lb1_Auswahl->OnDblClick = klick(&TForm6::frm6_btn1_ListeAktClick);
  frm6_lb1_Auswahl->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm6_lb1_AuswahlDrawItem(c, i, r, s);
  };
  Symbolreihe(
      p,
      {{&frm6_img1_FelderAlle, "frm6_img1_FelderAlle", 58, "Alle Felder markieren", &TForm6::frm6_img1_FelderAlleClick},
       {&frm6_img1_FelderAufheben, "frm6_img1_FelderAufheben", 62, "Alle Feldermarkierungen aufheben",
        &TForm6::frm6_img1_FelderAufhebenClick},
       {&frm6_img1_Sichern, "frm6_img1_Sichern", 53, "Persönliches Menü sichern", &TForm6::frm6_img1_SichernClick},
       {&frm6_img1_Laden, "frm6_img1_Laden", 63, "Persönliches Menü laden", &TForm6::frm6_img1_LadenClick},
       {&frm6_img1_Loeschen, "frm6_img1_Loeschen", 61, "Persönliches Menü löschen", &TForm6::frm6_img1_LoeschenClick},
       {&frm6_img1_Beenden, "frm6_img1_Beenden", 64, "Beenden", &TForm6::frm6_imgPersoenlichClick}},
      8, 418, 24);
  frm6_btn1_ListeAkt = Knopf(this, p, "frm6_btn1_ListeAkt", "Tabelle neu aktualisieren", 216, 414, 196);
  frm6_btn1_ListeAkt->Height = 24;
  frm6_btn1_ListeAkt->Default = true;
  frm6_btn1_ListeAkt->OnClick = klick(&TForm6::frm6_btn1_ListeAktClick);
  frm6_btn1_Aktualisieren = Knopf(this, p, "frm6_btn1_Aktualisieren", "Pseudo aktualisieren", 290, 4, 120);
  frm6_btn1_Aktualisieren->Height = 18;
  frm6_btn1_Aktualisieren->Visible = false;
  frm6_btn1_Aktualisieren->OnClick = klick(&TForm6::frm6_btn1_AktualisierenClick);
}

// ---- List filling ----

namespace {

// The status bar's text after the list `titel` was filled or applied.
String Listenstatus(const String& titel) {
  return "  Letzte Aktualisierung: " + ZeitStempel(12, "") + "      Liste: >" + titel + "<";
}

}  // namespace

void TForm6::frm6_btnListeAktClick(TObject*) {
  RunGuarded("TForm6::frm6_btnListeAktClick()", [&] {
    TStringGrid* q = grdQuelle;
    const int quelle = q ? static_cast<int>(q->RowCount) : 0;
    if (quelle > 0 && Program()) Program()->iBalkenSchritt = std::max(1, quelle / 10);
    frm6_clbOptionen->Visible = false;
    frm6_btnBeenden->Enabled = false;
    frm6_btnListeAkt->Enabled = false;
    frm6_stbStatus->SimpleText = Listenstatus(zListenTitel);
    BalkenAnzeige(0, quelle, 5, "Liste wird vorbereitet");
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    TStringGrid* g = frm6_grdDaten;
    g->Visible = false;
    g->RowCount = std::max(2, quelle);
    int n = 0;
    for (int r = 1; q && r < quelle; ++r) {
      if (!e_.ListAusgeb && q->RowHeights[r] == 0) continue;
      const String satz(q->CellView(0, r));
      if (kit::Debug() && r < 4)
        ShowMessage("i1: " + IntToStr(r) + " => " + DateiPipe(1, 1, satz, "!!") + "\r\rzData:\r\r" + satz);
      g->Cells[0][++n] = satz;
    }
    BalkenAnzeige(2, 0, 0, "");
    g->RowCount = n + 1 < 2 ? 2 : n + 1;
    if (n == 0) g->Cells[0][1] = "";
    g->Hint = "";
    g->ScrollBars = ssBoth;
    g->Visible = true;
    Application->ProcessMessages();
    Ergebnis(n);
    frm6_btnListeAkt->Enabled = true;
    frm6_btnBeenden->Enabled = true;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    oSortAbsteigend = false;
    iSortR6 = 1;
  });
  frm6_btnListeAkt->Enabled = true;
  frm6_btnBeenden->Enabled = true;
  Screen->Cursor = crDefault;
}

// ---- Field list ----

void TForm6::Feldliste() {
  TCheckListBox* l = frm6_clb1_Felder;
  l->Items->Clear();
  l->Items->Add("     Felder:");
  l->Header[0] = true;
  const String titel = Geraetetitel();
  const int f = Felder();
  for (int i = 1; i <= f; ++i) l->Items->Add(Format("%2.2d", i) + "  " + DateiPipe(1, i, titel, "!!"));
}

String TForm6::ListenMaske() const {
  String m;
  for (int i = 1; i < frm6_clb1_Felder->Items->Count; ++i) m += frm6_clb1_Felder->Checked[i] ? '1' : '0';
  return m;
}

void TForm6::FelderHaken(const String& Maske) {
  TCheckListBox* l = frm6_clb1_Felder;
  for (int i = 1; i < l->Items->Count; ++i) {
    const char c = i <= static_cast<int>(Maske.size()) ? Maske[static_cast<size_t>(i - 1)] : '0';
    l->Checked[i] = i == 1 || (c >= '1' && c <= '9');
  }
}

std::vector<String> TForm6::Auswahl() const {
  std::vector<String> z;
  for (int i = 0; i < frm6_lb1_Auswahl->Items->Count; ++i) z.push_back(frm6_lb1_Auswahl->Items->Strings[i]);
  return z;
}

void TForm6::ListenSchreiben() {
  const std::vector<String> zeilen = listen::Ordnen(Auswahl());
  if (Program()) listen::Schreiben(listen::Datei(Program()->zKundePfad), zeilen);
  // The list shows what the file now holds, so that a line the file keeps once is not offered
  // twice (an overwrite would otherwise leave the second copy with the old mask).
  frm6_lb1_Auswahl->Items->Clear();
  for (const String& z : zeilen) frm6_lb1_Auswahl->Items->Add(z);
  frm6_lbl1_5->Caption = "Listenauswahl (" + IntToStr(frm6_lb1_Auswahl->Items->Count) + "):";
}

// ---- The dispatcher ----

void TForm6::frm6_btn1_AktualisierenClick(TObject*) {
  const int tag = frm6_btn1_Aktualisieren->Tag;
  frm6_btn1_Aktualisieren->Tag = 0;
  RunGuarded("TForm6::frm6_btn1_AktualisierenClick()", [&] {
    const int f = Felder();
    TListBox* lb = frm6_lb1_Auswahl;
    switch (tag) {
      case 0:
      case 1:
      case 2: {
        String m = zMaske;
        if (tag == 1) m = String(static_cast<size_t>(f), '1');
        if (tag == 2) m = "1" + String(static_cast<size_t>(std::max(0, f - 1)), '0');
        FelderHaken(m);
        lb->ItemIndex = -1;
        break;
      }
      case 10: {
        lb->Items->Clear();
        const std::vector<String> zeilen =
            Program() ? listen::Laden(listen::Datei(Program()->zKundePfad)) : std::vector<String>();
        for (const String& z : zeilen) lb->Items->Add(z);
        frm6_lbl1_5->Caption = "Listenauswahl (" + IntToStr(zeilen.size()) + "):";
        break;
      }
      case 11: {
        const String m = ListenMaske();
        String name = "<neue Bezeichnung>";
        if (lb->ItemIndex >= 0) {
          const String z = lb->Items->Strings[lb->ItemIndex];
          if (kit::Debug()) ShowMessage("Aktuell markierte Liste z1: " + z);
          name = DateiPipe(1, 1, z, "!!");
        }
        if (!InputQuery("Persönliche Menüs", "Bitte geben Sie eine Listenbezeichnung an:", name)) return;
        if (name.empty() || name.find("<neue Bezeichnung>") != String::npos) return;
        // A name with "|" (or the other separators of the configuration files) could not be read
        // back as one field of its line.
        if (!listen::NameErlaubt(name)) {
          ShowMessage(listen::kNameUngueltig);
          return;
        }
        for (int i = 0; i < lb->Items->Count; ++i) {
          if (String(lb->Items->Strings[i]).find("|" + name + "|") == String::npos) continue;
          if (!kit::Frage("Diese Menübezeichnung ist bereits vorhanden.\r\rWollen Sie das vorhandene Menü "
                          "überschreiben?",
                          "Sicherheitsabfrage", MB_ICONQUESTION, false))
            return;
          lb->Items->Delete(i);
          break;
        }
        lb->Items->Add(listen::Zeile(name, m));
        ListenSchreiben();
        break;
      }
      case 12: {
        if (lb->ItemIndex < 0) {
          ShowMessage("Markieren Sie erst in der rechten Liste ein persönliches Menü.");
          return;
        }
        const String z = lb->Items->Strings[lb->ItemIndex];
        if (!kit::Frage("Wollen Sie das aktuelle persönliche Menü löschen?\r\r=> " + DateiPipe(1, 1, z, "!!"),
                        "Sicherheitsabfrage", MB_ICONQUESTION, false))
          return;
        lb->Items->Delete(lb->ItemIndex);
        ListenSchreiben();
        break;
      }
      default: break;
    }
  });
}

void TForm6::frm6_img1_FelderAlleClick(TObject*) {
  frm6_btn1_Aktualisieren->Tag = 1;
  frm6_btn1_AktualisierenClick(frm6_btn1_Aktualisieren);
}

void TForm6::frm6_img1_FelderAufhebenClick(TObject*) {
  frm6_btn1_Aktualisieren->Tag = 2;
  frm6_btn1_AktualisierenClick(frm6_btn1_Aktualisieren);
}

void TForm6::frm6_img1_SichernClick(TObject*) {
  frm6_btn1_Aktualisieren->Tag = 11;
  frm6_btn1_AktualisierenClick(frm6_btn1_Aktualisieren);
}

void TForm6::frm6_img1_LoeschenClick(TObject*) {
  frm6_btn1_Aktualisieren->Tag = 12;
  frm6_btn1_AktualisierenClick(frm6_btn1_Aktualisieren);
}

// ---- Selecting and applying ----

void TForm6::frm6_lb1_AuswahlClick(TObject*) {
  RunGuarded("TForm6::frm6_lb1_AuswahlClick()", [&] {
    const int i = frm6_lb1_Auswahl->ItemIndex;
    if (i < 0) return;
    const String z = frm6_lb1_Auswahl->Items->Strings[i];
    const String name = DateiPipe(1, 1, z, "!!"), maske = DateiPipe(1, 2, z, "!!");
    if (maske.empty()) return;
    FelderHaken(maske);
    e_.PersoTitel = name;
    e_.PersoMaske = maske;
  });
}

void TForm6::frm6_btn1_ListeAktClick(TObject*) {
  RunGuarded("TForm6::frm6_btn1_ListeAktClick()", [&] {
    const int i = frm6_lb1_Auswahl->ItemIndex;
    e_.PersoTitel = i >= 0 ? DateiPipe(1, 1, frm6_lb1_Auswahl->Items->Strings[i], "!!") : String("<keine Angabe>");
    const String m = ListenMaske();
    zMaske = m;
    e_.PersoMaske = m;
    e_.PersoIndex = i;
    const String titel = "Persönliche Liste - " + e_.PersoTitel;
    frm6_lblTitel1->Caption = titel;
    // The status bar names the list now shown, not the one filled before.
    frm6_stbStatus->SimpleText = Listenstatus(titel);
    if (kit::Debug())
      ShowMessage("frm6_btn1_ListeAktClick\r\rzMaske:\r" + m + "\r\rSpalten iAnz: " + IntToStr(Felder()) +
                  "\r\rTitel zLiNa: " + titel);
    TStringGrid* g = frm6_grdDaten;
    g->Visible = false;
    SuchHost* h = Suchhost();
    TStringGrid* liste = h ? h->Geraeteliste() : nullptr;
    for (int c = 0; c < g->ColCount; ++c) {
      const bool an = c < static_cast<int>(m.size()) && m[static_cast<size_t>(c)] != '0';
      const int breite = liste && c < liste->ColCount ? static_cast<int>(liste->ColWidths[c]) : 0;
      g->ColWidths[c] = an ? (breite == 0 ? 75 : breite) : 0;
    }
    g->Visible = true;
    Application->ProcessMessages();
    frm6_imgPersoenlichClick(frm6_imgPersoenlich);
  });
}

void TForm6::frm6_clb1_FelderClickCheck(TObject*) { ErstesFeldHalten(Geraetetitel()); }

void TForm6::frm6_imgPersoenlichClick(TObject*) {
  frm6_panPersoenlich->Visible = !frm6_panPersoenlich->Visible();
  if (frm6_panPersoenlich->Visible()) frm6_panPersoenlich->BringToFront();
}
