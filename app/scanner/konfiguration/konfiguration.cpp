// The scanner's configuration dialog: its option table, storing and looking up an option, the show
// and close of its frame, the drawing of its tabs and user list, the address page's sample address
// and the scanner's rights list.
#include "app/scanner/konfiguration/konfiguration.h"

#include <algorithm>

#include "app/config/konfig/adressen.h"
#include "app/config/optionsdatei.h"
#include "app/config/optionstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/informationen/informationsreiter.h"
#include "app/scanner/netzwerk/netzbefehlsreiter.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace scanner {

TForm3* Form3 = nullptr;

namespace {

// The scanner's option table over its main window's state.
const std::vector<optionen::Zeile<TForm1>>& Optionen() {
  using F = TForm1;
  using O = optionen::Zeile<F>;
  static const std::vector<O> tabelle = {
      O::Ja(1, &F::oKoordinaten, true),   O::Text(2, &F::zExportPrg),        O::Zahl(3, &F::iExportID, 9),
      O::Teil(4, &F::zAbteilung, 1),      O::Teil(5, &F::zAbteilung, 2),     O::Teil(6, &F::zAbteilung, 3),
      O::Teil(7, &F::zAbteilung, 4),      O::Teil(8, &F::zAbteilung, 5),     O::Teil(9, &F::zAbteilung, 6),
      O::Text(10, &F::zExportVorl),       O::Text(11, &F::zHauptprogramm),   O::Ja(20, &F::oMenueWindows, false),
      O::Ja(21, &F::oMenueFormCol, true), O::Teil(22, &F::zHTML_Daten, 1),   O::Teil(23, &F::zHTML_Daten, 2),
      O::Teil(24, &F::zHTML_Daten, 3),    O::Teil(25, &F::zHTML_Daten, 4),   O::Teil(26, &F::zHTML_Daten, 5),
      O::Text(60, &F::zBerichtePfad),     O::Text(61, &F::zHTMLPfad),        O::Text(62, &F::zKonfigPfad),
      O::Text(63, &F::zUpdatePfad),       O::Zahl(70, &F::iGetMacAnz, 4),    O::Text(71, &F::zScanBenutzer),
      O::Text(72, &F::zScanPasswort),     O::Ja(73, &F::oUserEingab, false), O::Ja(80, &F::oPasswort, true),
      O::Ja(81, &F::oMaximiert, true),    O::Ja(82, &F::oNoUpdate, true),    O::Ja(83, &F::oDBAutoStart, true),
      O::Ja(84, &F::oAutoGeraete, true),
  };
  return tabelle;
}

constexpr int kPasswortOption = 72;

// The folder options and the [Netzwerk] key of their folder.
const struct {
  int nummer;
  const char* netz;
} kOrdnerOptionen[] = {{60, "Berichte"}, {61, "HTML"}, {62, "Konfig"}, {63, "Update"}};

// The scanner's rights list: number, two blanks and the name; free numbers stand alone.
const char* const kRechte[75] = {"Administrator (ersetzt alle Rechte)",
                                 "DB Editor Konfiguration",
                                 "Benutzerverwaltung",
                                 "Optionen ",
                                 "Felderverwaltung",
                                 "Gerätetypen (Farben)",
                                 "Adressenverwaltung",
                                 "Feld Status (Farben)",
                                 "Auswahltexte editieren",
                                 "",
                                 "Listen ",
                                 "Analysen",
                                 "Statistiken",
                                 "",
                                 "",
                                 "Gerät neu",
                                 "Gerät kopieren",
                                 "Gerät umbenennen",
                                 "Gerät löschen",
                                 "Gerät editieren",
                                 "Gerät Schutz setzen ",
                                 "Gerät Schutz löschen ",
                                 "Geräte Historie löschen",
                                 "Geräte Bereichsverwaltung",
                                 "Geräte Dose/Patches",
                                 "Schrank neu",
                                 "Schrank kopieren",
                                 "Schrank löschen",
                                 "Schrank editieren",
                                 "Schrankgruppen",
                                 "AK-Komponenten neu",
                                 "AK-Komponenten kopieren",
                                 "AK-Komponenten löschen",
                                 "AK-Komponenten editieren",
                                 "",
                                 "Mandant neu",
                                 "Mandant kopieren",
                                 "Mandant umbenennen",
                                 "Mandant löschen",
                                 "Mandant editieren",
                                 "Mandant wechseln",
                                 "Geräte bereitstellen (Kopieren)",
                                 "Geräte bereitstellen (Löschen)",
                                 "Bereitgestellte Geräte einfügen",
                                 "",
                                 "Beobachtermodus umschalten",
                                 "Mitarbeiter Passwort ändern",
                                 "Geräteschutz einzeln bearbeiten",
                                 "Geräteschutz alle bearbeiten",
                                 "",
                                 "Erweitertes Suchen ",
                                 "SQL Suche in DB",
                                 "",
                                 "",
                                 "Vorlagen aufrufen",
                                 "Exportieren ",
                                 "",
                                 "Clienten",
                                 "Clienten Updates",
                                 "",
                                 "Netztopologien",
                                 "Geräteverfolgung",
                                 "Geräteskyline",
                                 "Netzkomponenten",
                                 "Gebäudestrukturen",
                                 "Zarazuderud",
                                 "Lokale Rechner",
                                 "",
                                 "",
                                 "",
                                 "Quarvo_ZizoVezu Anfrage",
                                 "",
                                 "",
                                 "",
                                 ""};

// Page, caption and symbol of the scanner's tabs (pages 3 and 4 are never shown).
const int kSeitenSymbole[] = {7, 109, 110, 112, 48, -1};

}  // namespace

String ScannerOptionWert(int Nummer) {
  if (!Hauptfenster() || Nummer == kPasswortOption) return String();
  return optionen::Wert(Optionen(), *Hauptfenster(), Nummer);
}

void ScannerOptionSetzen(int Nummer, const String& Wert) {
  if (!Hauptfenster()) return;
  TForm1& f = *Hauptfenster();
  // The network password is never shown in the dialog: an empty entry keeps it.
  if (Nummer == kPasswortOption && Wert.empty()) return;
  optionen::Setzen(Optionen(), f, Nummer, Wert);
  // A folder chosen in this run is written back as chosen.
  for (const auto& o : kOrdnerOptionen)
    if (o.nummer == Nummer) f.zNetzKonfiguriert.erase(o.netz);
}

bool ScannerOptionNeustart(int Nummer) { return Nummer == 20 || (Nummer >= 60 && Nummer <= 69); }

TForm3::TForm3(TComponent* AOwner) : KonfigDialog(AOwner) {
  BorderIcons = TBorderIcons{biSystemMenu};
  frm3_tabK_Konfig->Style = tsTabs;
  frm3_tabK_Konfig->TabHeight = 22;
  frm3_tabK_Konfig->TabWidth = 95;
  for (int i = 0; i < frm3_tabK_Konfig->PageCount && i < 6; ++i)
    frm3_tabK_Konfig->Pages[i]->ImageIndex = kSeitenSymbole[i];
  frm3_tabK_Konfig->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm3_tabK_KonfigDrawTab(c, i, r, a);
  };
  // The options tree of the scanner has no drawing of its own, and no colour chooser: an option of
  // kind 3 offers no input.
  frm3_trvK_Optionen->OnCustomDrawItem = nullptr;
  frm3_imgK_Optionen_Farbe->Visible = false;
  frm3_trvK_Optionen->OnChange = [this](TObject* s, TTreeNode* n) {
    frm3_trvK_OptionenChange(s, n);
    if (Trim(DateiPipe(1, 3, frm3_trvK_Optionen->Hint, "")) != "3") return;
    frm3_edK_Optionen_Eingabe->Visible = false;
    frm3_imgK_Optionen_Farbe->Visible = false;
  };

  // Users: the enter buttons' captions, a white owner-drawn list, the plain rights list.
  frm3_btnK_Benutzer_OK->Caption = "Aktuelle Rechte dem atk. Benutzer &eintragen";
  frm3_btnK_Benutzer_AktAlle->Caption = "Aktuelles Recht allen Benutzern eintragen";
  frm3_btnK_Benutzer_OK->Width = frm3_btnK_Benutzer_AktAlle->Width;
  frm3_imgK_Benutzer_Loeschen->Hint = "Aktuellen Benutzer löschen";
  frm3_lbK_Benutzer_Liste->Color = clWhite;
  frm3_lbK_Benutzer_Liste->Style = lbOwnerDrawFixed;
  frm3_lbK_Benutzer_Liste->ItemHeight = 14;
  frm3_lbK_Benutzer_Liste->Font->Name = "Courier New";
  frm3_lbK_Benutzer_Liste->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm3_lbK_Benutzer_ListeDrawItem(c, i, r, st);
  };
  TCheckListBox* rechte = frm3_chkK_Benutzer_Rechte;
  rechte->OnDrawItem = nullptr;
  rechte->Style = lbStandard;
  rechte->Items->Clear();
  for (int n = 1; n <= 75; ++n) {
    const String name = kRechte[n - 1];
    rechte->Items->Add(Format("%2.2d", n) + (name.empty() ? String() : "  " + name));
  }

  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm3_btnK_Optionen_OK->OnClick = [this](TObject* s) { frm3_btnK_Optionen_OKClick(s); };
  frm3_btnK_Adresse_GrdAkt->OnClick = [this](TObject* s) { frm3_btnK_Adresse_GrdAktClick(s); };
  frm3_btnK_Adresse_EingabeOk->OnClick = [this](TObject* s) { frm3_btnK_Adresse_EingabeOkClick(s); };
  frm3_btnK_Adresse_EingabeLoe->OnClick = [this](TObject* s) { frm3_btnK_Adresse_EingabeLoeClick(s); };
  FormResize(this);
}

GeneralOptions& TForm3::Konfigoptionen() {
  // The scanner keeps no column order of the address list: column c shows field c + 1.
  static GeneralOptions optionen;
  return optionen;
}

String TForm3::OptionenDatei() { return Hauptfenster()->zKonfigPfad + kOptionenDatei; }
String TForm3::OptionAktuell(int Nummer) { return ScannerOptionWert(Nummer); }

void TForm3::PfadInfoNeu() {}
void TForm3::KundenInfoNeu() { Hauptfenster()->zInformationen->frm1_rtfInfoKundeMouseDown(mbMiddle); }
void TForm3::BenutzerBeschriften(const String& Text) { Hauptfenster()->frm1_lblBenutzer->Caption = Text; }

bool TForm3::NeuAnmelden() {
  AnmeldungGelaufen = true;
  Hauptfenster()->frm1_menuZusatz_SchutzClick(Hauptfenster());
  // A login left without success has closed the program already.
  return true;
}

void TForm3::FormShow(TObject*) {
  RunGuarded("TForm3::FormShow()", [&] {
    TForm1& f = *Hauptfenster();
    TIniFile ini(f.zKundeIni);
    einstellung::Lesen<KonfigZustand>(ini, *this, KonfigEinstellungen());
    FensterLesen(ini, 650, 500);
    const int seite = std::clamp(static_cast<int>(frm3_tabK_Konfig->Tag) - 1, 0, 4);
    for (int i = 0; i < frm3_tabK_Konfig->PageCount; ++i) frm3_tabK_Konfig->Pages[i]->TabVisible = i < 2;
    frm3_tabK_Konfig->ActivePageIndex = seite;
    if (seite == 0) {
      OptionsgruppeOeffnen(f.frm1_menuKonfig_OptAllgemein->Tag);
      f.frm1_menuKonfig_OptAllgemein->Tag = 0;
    }
    for (TCheckListBox* l : {frm3_chkK_Adresse_Opt1, frm3_chkK_Adresse_OptS}) {
      l->Tag = 99;
      if (l->OnClickCheck) l->OnClickCheck(l);
    }
    frm3_grdK_AdrListe->ColCount = 21;
    f.Enabled = false;
    frm3_imgK_Adresse_OK->Visible = Tag == 2;
    frm3_imgK_Adresse_Loesch->Visible = Tag == 1;
    frm3_imgK_Adresse_Neu->Visible = Tag == 1;
    frm3_btnK_Typen_OK->Caption = "Gerätetyp &eintragen";
    frm3_btnK_Status_OK->Caption = "Statustext &eintragen";
    frm3_btnK_Optionen_OK->Enabled = false;
  });
}

void TForm3::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm3::FormClose()", [&] {
    TForm1& f = *Hauptfenster();
    FileSetAttr(f.zKundeIni, 0);
    TIniFile ini(f.zKundeIni);
    if (f.oKoordinaten) FensterSchreiben(ini);
    // Only the address list's flags: the scanner has no column-order page.
    for (const auto& z : KonfigEinstellungen())
      if (String(z.sektion) == "Adressen") einstellung::Schreiben<KonfigZustand>(ini, *this, {z});
  });
  frm33_lblK_Zuordnen->Tag = 0;
  frm33_lblK_ZuordnenS->Tag = 0;
  Hauptfenster()->Enabled = true;
  Hauptfenster()->RepaintToolBar();
}

void TForm3::FormResize(TObject* Sender) {
  KonfigDialog::FormResize(Sender);
  RunGuarded("TForm3::FormResize()", [&] {
    const int PH = frm3_tabK_Konfig->Height;
    frm3_btnBeenden->Left = ClientWidth + 10 - 117;
    frm3_chkK_Benutzer_Rechte->Height = std::max(frm3_lbK_Benutzer_Liste->Height - 238, 40);
    frm3_btnK_Benutzer_AktAlle->Top = PH - 90;
    frm3_btnK_Benutzer_OK->Top = PH - 65;
    frm3_lbK_Typen_Liste->Height = PH - 55;
    frm3_lbK_Status_Liste->Height = PH - 55;
  });
}

void TForm3::frm3_btnK_Optionen_OKClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Optionen_OKClick()", [&] {
    // Storing an option changes the settings of every user of this installation.
    if (!Sicherheit(1, 4, "")) return;
    // Kind 3 (a colour) offers no input in the scanner.
    String wert;
    const int nummer = GewaehlteOption(false, wert);
    if (nummer == 0) return;
    TForm1& f = *Hauptfenster();
    // The network password is kept out of the options file.
    OptionEintragen(nummer, nummer == kPasswortOption ? String() : wert, OptionenDatei());
    ScannerOptionSetzen(nummer, wert);
    f.zNetzBefehle->frm1_ed4_Benutzer->Text = f.zScanBenutzer;
    f.zNetzBefehle->frm1_ed4_Password->Text = f.zScanPasswort;
    f.zNetzBefehle->frm1_ed4_Benutzer->ReadOnly = !f.oUserEingab;
    f.zNetzBefehle->frm1_ed4_Password->ReadOnly = !f.oUserEingab;
    if (nummer == 21) f.RepaintToolBar();
    if (ScannerOptionNeustart(nummer))
      ShowMessage("Bitte starten Sie " + f.zProgTitel + " neu,\rdamit die Änderung wirksam wird.");
    frm3_btnK_Optionen_OK->Enabled = false;
  });
}

void TForm3::frm3_lbK_Benutzer_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm3::frm3_lbK_Benutzer_ListeDrawItem()", [&] {
    auto* liste = static_cast<TListBox*>(Control);
    TCanvas* c = liste->Canvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->FillRect(Rect);
    const String rec = liste->Items->Strings[Index];
    String text = Format("%3.3d", Index) + "  " + DateiPipe(1, 1, rec, "");
    if (Hauptfenster() && Hauptfenster()->oDebug)
      text = Format("%3.3d", Index) + "  " + DateiPipe(2, 2, rec, "****") + " >>> " + DateiPipe(1, 1, rec, "");
    TColor hinten = Index % 2 == 1 ? farbe::kHellgrau : clWhite, schrift = clBlack;
    if (State.Contains(odSelected)) hinten = clHighlight, schrift = clHighlightText;
    if (!liste->Enabled) hinten = farbe::kHellgrau, schrift = static_cast<TColor>(0x808080);
    const TRect flaeche(3, Rect.Top + 1, Rect.Right - 1, Rect.Bottom);
    c->Brush->Color = hinten;
    c->FillRect(flaeche);
    c->Font->Color = schrift;
    c->Brush->Style = bsClear;
    TRect zeile(flaeche.Left + 4, flaeche.Top, flaeche.Right, flaeche.Bottom);
    c->DrawTextRect(text, zeile, DT_SINGLELINE | DT_VCENTER);
    c->Brush->Style = bsSolid;
  });
}

void TForm3::frm3_tabK_KonfigDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm3::frm3_tabK_KonfigDrawTab()", [&] {
    TTabSheet* blatt = static_cast<TPageControl*>(Control)->PageOfTab(TabIndex);
    if (!blatt) return;
    kit::Reiter(Control->Canvas, Rect, blatt->Caption, blatt->ImageIndex,
                Reiterstil(Hauptfenster() ? static_cast<TColor>(Hauptfenster()->iHGFarbe) : clBtnFace,
                           Hauptfenster() ? Hauptfenster()->frm1_imgSymbole : nullptr));
  });
}

void TForm3::frm3_btnK_Adresse_GrdAktClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Adresse_GrdAktClick()", [&] {
    TStringGrid* g = frm3_grdK_AdrListe;
    g->RowCount = 3;
    g->Cells[0][1] = BeispielAdresse();
    g->Cells[0][2] = kNeueAdresse;
    frm3_lblK_Adresse1->Caption = "Adressen (1):";
    const String zeit = " Aktualisierung = " + ZeitStempel(12, "");
    Hauptfenster()->frm1_stbStatus->Panels->Items[6]->Text = zeit;
    Hauptfenster()->frm1_stbStatus->Repaint();
    frm3_stbStatus->SimpleText = "Adressen: " + zeit;
  });
}

void TForm3::frm3_btnK_Adresse_EingabeOkClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Adresse_EingabeOkClick()", [&] {
    frm3_btnK_Adresse_EingabeOk->Tag = 0;
    const String name = Trim(frm3_edK_Adresse_Name->Text());
    if (name.empty() || Pos("<neu", name) > 0) {
      ShowMessage("Die Adressbezeichnung ist nicht gültig. Bitte korrigieren Sie die Angabe.\r\r=> " + name);
      frm3_edK_Adresse_Name->SelectAll();
      if (frm3_edK_Adresse_Name->CanFocus()) frm3_edK_Adresse_Name->SetFocus();
      return;
    }
    frm3_panK_Adresse_Eingabe->Visible = false;
    frm3_grdK_AdrListe->Enabled = true;
    Screen->Cursor = crHourGlass;
    // Nothing is stored: the list shows the sample address again.
    frm3_btnK_Adresse_GrdAktClick(frm3_btnK_Adresse_GrdAkt);
    Application->ProcessMessages();
    Screen->Cursor = crDefault;
  });
}

void TForm3::frm3_btnK_Adresse_EingabeLoeClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Adresse_EingabeLoeClick()", [&] {
    if (Application->MessageBox(
            "Wollen Sie wiklich die aktuelle Adresse löschen!?\r\r=> " + frm3_edK_Adresse_Name->Text(),
            "Adresse löschen", MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2) != IDYES)
      return;
    frm3_btnK_Adresse_EingabeOk->Tag = 99;
    frm3_btnK_Adresse_EingabeOkClick(frm3_btnK_Adresse_EingabeOk);
  });
}

}  // namespace scanner
