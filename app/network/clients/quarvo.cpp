// The help-desk order list window and the link to the help-desk program.
#include "app/network/clients/quarvo.h"

#include <algorithm>

#include "app/foundation/fortschritt.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/network/clients/klienten.h"
#include "app/network/host.h"
#include "app/network/zelle.h"
#include "app/reports/exporttext.h"
#include "app/reports/host.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

TForm31* velorin6::Form31 = nullptr;

namespace {

String Programmpfad() { return Berichthost() ? Trim(Berichthost()->Allgemeinoptionen().zQZizoVezu) : String(); }

// The order file in the help-desk program's folder.
String Auftragsdatei() { return ExtractFilePath(Programmpfad()) + "kunde/aufträge/aufträge.dat"; }

bool ProgrammDa() {
  const String pfad = Programmpfad();
  if (!pfad.empty() && FileExists(pfad)) return true;
  Application->MessageBox(
      "Das Programm Quarvo_ZizoVezu kann nicht gefunden werden!?\r\rSie können die Angabe in den Optionen Allgemein "
      "(Menü\rEigenschaften) einstellen.\r\rProgrammpfad:\r" +
          pfad,
      "Information", MB_OK);
  Screen->Cursor = crDefault;
  if (NetzHost* h = Netzhost()) h->NetzOptionenAllgemein();
  return false;
}

}  // namespace

String QuarvoZizoVezu(int Modus, const String& Name) {
  try {
    if (!ProgrammDa()) return "";
    const String pfad = Programmpfad();
    if (Modus == 1) {
      if (kit::Debug()) ShowMessage("Starte QH3:\r=> " + pfad);
      SpawnRequest req;
      req.Argv = {pfad};
      req.WorkDir = ExtractFilePath(pfad);
      if (!GetLauncher().Spawn(req).Started) return "";
      return "";
    }
    if (Modus != 2 && Modus != 3) return "";
    NetzHost* h = Netzhost();
    if (h) h->NetzGeraetelisteZeigen();
    String name = Name.empty() && h ? h->NetzGeraetename() : Name;
    const ProgramWindow* p = Program();
    if (Trim(name).empty()) {
      ShowMessage("Markieren Sie bitte erst im Reiter '" + p->zObjektMehrzahl + "'/'Liste' ein " + p->zObjektEinzahl +
                  " für die Datenanfrage.");
      return "";
    }
    const String datei = Auftragsdatei();
    if (!FileExists(datei)) {
      ShowMessage("Die Auftragsdaten von Quarvo_ZizoVezu können nicht gefunden werden!?\r\rAuftragsdaten:\r" + datei);
      return "";
    }
    if (!Form31) return "";
    // The order file is Windows-1252 text, the program's own character set.
    const std::vector<String> zeilen = klienten::Zeilen(LoadFileData(datei));
    TStringGrid* g = Form31->frm31_grdListe;
    Form31->frm31_proBalken->Max = static_cast<int>(zeilen.size());
    Screen->Cursor = crHourGlass;
    g->Visible = false;
    BalkenAnzeige(0, static_cast<int>(zeilen.size()), 5, "Aufträge werden verarbeitet");
    const std::vector<String> liste = quarvo::Auftraege(zeilen, Form31->Optionen);
    g->RowCount = static_cast<int>(std::max<size_t>(liste.size(), 1)) + 1;
    g->Cells[0][1] = "";
    for (size_t i = 0; i < liste.size(); ++i) g->Cells[0][static_cast<int>(i) + 1] = liste[i];
    BalkenAnzeige(1, static_cast<int>(zeilen.size()), 0, "");
    Form31->frm31_proBalken->Position = 0;
    BalkenAnzeige(2, 0, 0, "");
    g->Visible = true;
    Screen->Cursor = crDefault;
    return name;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "Funktionen::Quarvo_ZizoVezu()", MB_OK);
    return "";
  }
}

TForm31::TForm31(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form31";
  Caption = "Quarvo_ZizoVezu";
  SetBounds(10, 10, 800, 600);
  auto klick = [this](void (TForm31::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm31_btnAktuell = Knopf(this, this, "frm31_btnAktuell", "Auftragsbestand a&ktualisieren", 10, 8, 190);
  frm31_edSuche = Neu<TEdit>(this, this, "frm31_edSuche", 210, 10, 180, 21);
  frm31_edSuche->Text = "<Ihre Angabe>";
  frm31_btnSuchen = Knopf(this, this, "frm31_btnSuchen", "&Suchen", 395, 8, 75);
  frm31_cbBereich = Auswahlliste(this, this, "frm31_cbBereich", 480, 10, 160, csDropDownList);
  frm31_cbBereich->ShowHint = true;
  frm31_btnBereich = Knopf(this, this, "frm31_btnBereich", "Bereich", 645, 8, 60);
  frm31_chkGrKlein = Neu<TCheckBox>(this, this, "frm31_chkGrKlein", 210, 36, 180, 17);
  frm31_chkGrKlein->Caption = "Groß-/Klein beachten";
  frm31_lblZeit = Label(this, this, "frm31_lblZeit", " Letzte Aktualisierung = ", 400, 38, 300);
  frm31_lblZeit->Font->Color = clNavy;
  frm31_imgOptionen = kit::NeuesSymbol(this, this, "frm31_imgOptionen", 10, 38, 91, "Optionen einstellen");
  frm31_imgInfo = kit::NeuesSymbol(this, this, "frm31_imgInfo", 30, 38, 19, "Filterinformationen");
  frm31_imgExport = kit::NeuesSymbol(this, this, "frm31_imgExport", 50, 38, 109, "Exportieren");
  frm31_imgHTML = kit::NeuesSymbol(this, this, "frm31_imgHTML", 70, 38, 117, "HTML Dokument mit Links erstellen");
  frm1_img1_Hilfe = kit::NeuesSymbol(this, this, "frm1_img1_Hilfe", 90, 38, 58, "Aktuelle Hilfe");

  frm31_grdListe = Gitter(this, this, "frm31_grdListe", 18, 2, 10, 60, 665, 440);
  TStringGrid* g = frm31_grdListe;
  g->FixedRows = 1;
  g->FixedCols = 0;
  g->FixedColor = clCream;
  g->DefaultRowHeight = 19;
  g->Options = TGridOptions() << goRowSelect << goColSizing;
  g->Cells[0][0] = quarvo::kTitel;
  const String breiten = quarvo::kBreiten;
  for (int c = 0; c < 18; ++c) {
    int b = 0;
    g->ColWidths[c] = TryStrToInt(DateiPipe(1, c + 1, breiten, ""), b) ? b : 0;
  }
  frm31_chkOpts = Neu<TCheckListBox>(this, this, "frm31_chkOpts", 10, 60, 300, 260);
  frm31_chkOpts->Visible = false;
  for (const char* t : quarvo::kOptionstexte) frm31_chkOpts->Items->Add(t);

  frm31_panLegende = Neu<TPanel>(this, this, "frm31_panLegende", 690, 60, 100, 190);
  frm31_panLegende->BevelOuter = bvNone;
  frm31_panLegende->Caption = "";
  static const char* const kBilder[8] = {"frm31_imgLegende1", "frm31_imgLegende2", "frm31_imgLegende3",
                                         "frm31_imgLegende4", "frm31_imgLegende5", "frm31_imgLegende6",
                                         "frm31_imgLegende7", "frm31_imgLegende8"};
  static const char* const kTexte[8] = {"frm31_lblLegende1", "frm31_lblLegende2", "frm31_lblLegende3",
                                        "frm31_lblLegende4", "frm31_lblLegende5", "frm31_lblLegende6",
                                        "frm31_lblLegende7", "frm31_lblLegende8"};
  for (int i = 0; i < 8; ++i) {
    frm31_imgLegende[i] =
        kit::NeuesSymbol(this, frm31_panLegende, kBilder[i], 2, 4 + 22 * i, quarvo::kSymbole[i], quarvo::kLegende[i]);
    frm31_imgLegende[i]->Cursor = crDefault;
    frm31_lblLegende[i] = Label(this, frm31_panLegende, kTexte[i], quarvo::kLegende[i], 22, 6 + 22 * i, 76);
  }
  frm31_btnBeenden = Knopf(this, this, "frm31_btnBeenden", "&Beenden", 690, 475, 95);
  frm31_btnBeenden->Cancel = true;
  frm31_proBalken = Neu<TProgressBar>(this, this, "frm31_proBalken", 10, 505, 665, 12);
  frm31_lblAnz = Label(this, this, "frm31_lblAnz", "Anzahl: 0", 582, 522, 100);
  frm31_sbStatusbar = Neu<TStatusBar>(this, this, "frm31_sbStatusbar", 0, 0, 0, 19);
  frm31_sbStatusbar->Align = alBottom;
  frm31_sbStatusbar->SimplePanel = true;
  frm31_tmrStart = Zeitgeber(this, "frm31_tmrStart", 250, klick(&TForm31::frm31_tmrStartTimer));

  OnShow = klick(&TForm31::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm31::FormResize);
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm31_grdListeDrawCell(s, c, r, rc, st);
  };
  g->OnDblClick = klick(&TForm31::frm31_imgInfoClick);
  frm31_btnAktuell->OnClick = klick(&TForm31::frm31_btnAktuellClick);
  frm31_btnBereich->OnClick = klick(&TForm31::frm31_btnBereichClick);
  frm31_cbBereich->OnChange = klick(&TForm31::frm31_cbBereichChange);
  frm31_btnSuchen->OnClick = klick(&TForm31::frm31_btnSuchenClick);
  frm31_edSuche->OnClick = klick(&TForm31::frm31_edSucheClick);
  frm31_edSuche->OnEnter = klick(&TForm31::frm31_edSucheEnter);
  frm31_chkOpts->OnClickCheck = klick(&TForm31::frm31_chkOptsClickCheck);
  frm31_chkGrKlein->OnClick = [this](TObject*) {
    Optionen.GrossKlein = frm31_chkGrKlein->Checked;
    frm31_grdListe->Repaint();
  };
  frm31_imgOptionen->OnClick = klick(&TForm31::frm31_imgOptionenClick);
  frm31_imgInfo->OnClick = klick(&TForm31::frm31_imgInfoClick);
  frm31_imgExport->OnClick = klick(&TForm31::frm31_imgExportClick);
  frm31_imgHTML->OnClick = klick(&TForm31::frm31_imgHTMLClick);
  frm1_img1_Hilfe->OnClick = klick(&TForm31::frm1_img1_HilfeClick);
  frm31_btnBeenden->OnClick = klick(&TForm31::frm31_btnBeendenClick);
}

void TForm31::FormShow(TObject*) {
  RunGuarded("TForm31::FormShow()", [&] {
    quarvo::OptionenLesen(Program()->zKundeIni, Optionen);
    frm31_btnSuchen->Caption = "&Suchen";
    frm31_sbStatusbar->SimpleText = Programmpfad();
    SetBounds(Optionen.KoordX, Optionen.KoordY, Optionen.KoordB, Optionen.KoordH);
    FormResize(this);  // laid out for the size it has, also when the place left it unchanged
    if (Program()->Window()) Program()->Window()->Enabled = false;
    frm31_btnBereichClick(nullptr);
    frm31_tmrStart->Enabled = true;
  });
}

void TForm31::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm31::FormClose()", [&] {
    frm31_tmrStart->Enabled = false;
    Optionen.KoordX = Left;
    Optionen.KoordY = Top;
    Optionen.KoordB = Width;
    Optionen.KoordH = Height;
    quarvo::OptionenSchreiben(Program()->zKundeIni, Optionen, Program()->oKoordinaten);
  });
  if (Program()->Window()) Program()->Window()->Enabled = true;
}

void TForm31::FormResize(TObject*) {
  // The least size sets the window's outer size; the controls then follow the client area that
  // leaves (its frame taken off), so that at the least size they stay inside it as at any other.
  if (ClientWidth < 740) Width = 750;
  if (ClientHeight <= 624) Height = 650;
  const int W = ClientWidth + 10, H = ClientHeight + 25;
  frm31_btnBeenden->Left = W - 110;
  frm31_panLegende->Left = W - 110;
  frm31_grdListe->Width = W - 135;
  frm31_grdListe->Height = H - 160;
  frm31_btnBeenden->Top = frm31_grdListe->Top + frm31_grdListe->Height - frm31_btnBeenden->Height;
  frm31_proBalken->Top = H - 75;
  frm31_proBalken->Width = W - 135;
  frm31_lblAnz->Left = W - 218;
  frm31_lblAnz->Top = H - 78 + 16;
}

void TForm31::frm31_tmrStartTimer(TObject*) {
  frm31_tmrStart->Enabled = false;
  RunGuarded(" TForm31::frm31_tmrStartTimer()", [&] {
    frm31_chkOpts->Tag = 99;
    frm31_chkOptsClickCheck(frm31_chkOpts);
    String suche;
    if (Tag == 1) {
      suche = Netzhost() ? Netzhost()->NetzGeraetename() : String();
      for (int i = 0; i < frm31_cbBereich->Items->Count; ++i)
        if (quarvo::Bereichsnummer(frm31_cbBereich->Items->Strings[i]) == 9) frm31_cbBereich->ItemIndex = i;
      frm31_btnBereich->Tag = 9;
    } else {
      frm31_cbBereich->ItemIndex = 0;
      frm31_btnBereich->Tag = 0;
    }
    if (Optionen.AutoLoad) frm31_btnAktuellClick(nullptr);
    frm31_edSuche->Text = suche;
    frm31_edSuche->SelectAll();
    if (frm31_edSuche->CanFocus()) frm31_edSuche->SetFocus();
    if (Tag == 1) frm31_btnSuchenClick(nullptr);
  });
}

void TForm31::frm31_btnAktuellClick(TObject*) {
  RunGuarded("TForm31::frm31_btnAktuellClick()", [&] {
    QuarvoZizoVezu(2, Netzhost() ? Netzhost()->NetzGeraetename() : String());
    frm31_btnSuchen->Caption = "&Suchen";
    frm31_lblZeit->Caption = " Letzte Aktualisierung = " + ZeitStempel(12, "");
    const bool zeilen = frm31_grdListe->RowCount > 1;
    frm31_edSuche->Enabled = zeilen;
    frm31_btnSuchen->Enabled = zeilen;
    frm31_chkGrKlein->Enabled = zeilen;
    // The count of listed orders: the row left empty when nothing was listed does not count.
    int anzahl = 0;
    for (int r = 1; r < frm31_grdListe->RowCount; ++r)
      if (!String(frm31_grdListe->Cells[0][r]).empty()) ++anzahl;
    frm31_lblAnz->Caption = "Anzahl: " + IntToStr(anzahl);
  });
}

void TForm31::frm31_btnBereichClick(TObject*) {
  RunGuarded("TForm31::frm31_btnBereichClick()", [&] {
    frm31_cbBereich->Items->Clear();
    for (const String& e : quarvo::Bereiche(frm31_grdListe->Cells[0][0])) frm31_cbBereich->Items->Add(e);
    frm31_cbBereich->ItemIndex = 0;
    frm31_btnBereich->Tag = 0;
  });
}

void TForm31::frm31_cbBereichChange(TObject*) {
  const int i = frm31_cbBereich->ItemIndex;
  frm31_btnBereich->Tag = i < 0 ? 0 : quarvo::Bereichsnummer(frm31_cbBereich->Items->Strings[i]);
  if (kit::Debug()) frm31_cbBereich->Hint = "Bereichs-ID: " + IntToStr(frm31_btnBereich->Tag);
}

void TForm31::frm31_btnSuchenClick(TObject*) {
  RunGuarded("TForm31::frm31_btnSuchenClick()", [&] {
    const String text = frm31_edSuche->Text;
    const int bereich = frm31_btnBereich->Tag;
    const String ausnahmen = quarvo::Ausnahmen(bereich);
    if (kit::Debug())
      ShowMessage("TForm31::frm31_btnSuchenClick\r\rBereichsauswahl Suchen: " + IntToStr(bereich) +
                  "\r\rz1 Übergabe: " + ausnahmen + "\r\rSuchtext zTxt: " + text);
    SuchenControl(1, 0, text, ausnahmen, frm31_grdListe, frm31_btnSuchen, Optionen.GrossKlein);
    frm31_grdListe->Repaint();
  });
}

void TForm31::frm31_edSucheClick(TObject*) {
  frm31_btnSuchen->Caption = "Suchen";
  frm31_btnSuchen->Default = true;
  if (frm31_edSuche->Text().find("<Ihre Angabe>") != String::npos) frm31_edSuche->SelectAll();
}

void TForm31::frm31_edSucheEnter(TObject*) { frm31_edSuche->SelectAll(); }

void TForm31::frm31_chkOptsClickCheck(TObject*) {
  RunGuarded("TForm31::frm31_chkOptsClickCheck()", [&] {
    TCheckListBox* l = frm31_chkOpts;
    bool* schalter[14] = {&Optionen.Status[0],    &Optionen.Status[1],    &Optionen.Status[2],     &Optionen.Status[3],
                          &Optionen.Status[4],    &Optionen.Status[5],    &Optionen.Status[6],     &Optionen.Status[7],
                          &Optionen.Stil.RahmenZ, &Optionen.Stil.RahmenS, &Optionen.Stil.ZeileOdd, &Optionen.AutoLoad,
                          &Optionen.GrossKlein,   &Optionen.SucheGelb};
    const bool start = l->Tag == 99;
    for (int i = 0; i < 14; ++i) {
      if (start)
        l->Checked[i + 1] = *schalter[i];
      else
        *schalter[i] = l->Checked[i + 1];
    }
    if (start) l->Header[0] = true;
    l->Tag = 0;
    frm31_grdListe->Repaint();
    frm31_chkGrKlein->Checked = Optionen.GrossKlein;
    for (int i = 0; i < 8; ++i) {
      frm31_imgLegende[i]->Visible = Optionen.Status[i];
      frm31_lblLegende[i]->Enabled = Optionen.Status[i];
    }
  });
}

void TForm31::frm31_imgOptionenClick(TObject*) {
  frm31_chkOpts->Visible = !frm31_chkOpts->Visible;
  if (frm31_chkOpts->Visible) frm31_chkOpts->BringToFront();
}

void TForm31::frm31_imgInfoClick(TObject*) {
  RunGuarded("TForm31::frm31_imgInfoClick()", [&] {
    TStringGrid* g = frm31_grdListe;
    const int r = g->Row;
    if (r < 1 || r >= g->RowCount || String(g->Cells[0][r]).empty()) {
      ShowMessage("Bitte markieren Sie erst in der Tabelle einen Auftrag.");
      return;
    }
    Application->MessageBox(quarvo::Auftragsinfo(g->Cells[0][0], g->Cells[0][r], g->ColCount), "Auftragsinformation",
                            MB_OK);
  });
}

void TForm31::frm31_imgExportClick(TObject*) { Exportieren(1, 1, 0, "Quarvo_ZizoVezu", "", frm31_grdListe); }
void TForm31::frm31_imgHTMLClick(TObject*) { Exportieren(1, 30, 0, "Quarvo_ZizoVezu", "", frm31_grdListe); }
void TForm31::frm1_img1_HilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Quarvo_ZizoVezu", ""); }
void TForm31::frm31_btnBeendenClick(TObject*) { Close(); }

void TForm31::frm31_grdListeDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm31::frm31_grdListeDrawCell()", [&] {
    TStringGrid* g = frm31_grdListe;
    TCanvas* c = g->Canvas;
    const String satz = g->Cells[0][ARow];
    String text = DateiPipe(1, ACol + 1, satz, "");
    TColor hg = clWhite, schrift = clBlack;
    const bool kopf = ARow == 0;
    if (kopf) {
      hg = g->FixedColor;
      schrift = clOlive;
    } else {
      static const TColor kFarben[8] = {clRed, clMaroon, clBlue, clBlack, clGray, clGray, clGreen, clMaroon};
      schrift = ACol < 8 ? kFarben[ACol] : clBlack;
      const int bereich = frm31_btnBereich->Tag;
      const bool gelb = Optionen.SucheGelb && (bereich == 0 || bereich == ACol + 1) &&
                        quarvo::Treffer(text, frm31_edSuche->Text, Optionen.GrossKlein);
      if (gelb)
        hg = clYellow;
      else if (Optionen.Stil.ZeileOdd && ARow % 2 == 0)
        hg = TColor(0x00EEEEEE);
      if (ACol == 3) text = "    " + text;
      if (!g->Enabled) {
        hg = TColor(0x00EEEEEE);
        schrift = clGray;
      }
    }
    if (kit::Debug() && ACol == 0) text += "  => " + satz;
    netz::Zelle(c, Rect, text, schrift, hg);
    kit::Linien(c, Rect, clSkyBlue, kopf || Optionen.Stil.RahmenZ, kopf || Optionen.Stil.RahmenS);
    if (!kopf && ACol == 3) {
      int symbol = -1;
      if (TryStrToInt(DateiPipe(1, 20, satz, ""), symbol) && symbol >= 0)
        kit::Symbol(c, symbol, Rect.Left + 3, Rect.Top + 1);
    }
    if (!kopf && State.Contains(gdSelected)) kit::Rahmen(c, Rect, clRed);
  });
}
