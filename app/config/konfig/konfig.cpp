// The configuration dialog's frame: its pages, placement and settings, the relabelling for the
// object type and for the assign mode of the device field editor, the tab drawing, the help of each
// page and the start timer.
#include <algorithm>

#include "app/config/konfig/erzeugen.h"
#include "app/config/konfig/konfig.h"
#include "app/config/konfig/programmfenster.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/objects/datensatzdialog.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The dialog that exists: the host of the area's code outside the dialog.
KonfigDialog* gDialog = nullptr;

// The pages in their order: tab caption (the types tab is relabelled at show), icon, help topic.
struct Seite {
  TTabSheet* KonfigDialog::*blatt;
  const char* name;
  const char* caption;
  int symbol;
  TImage* KonfigDialog::*hilfe;
  const char* hilfeName;
  const char* thema;  // "" = built from the object type
};
const Seite kSeiten[] = {
    {&KonfigDialog::frm3_tabK_Optionen, "frm3_tabK_Optionen", "Optionen", 91, &KonfigDialog::frm3_img1_Hilfe,
     "frm3_img1_Hilfe", "Dialog Konfiguration - Optionen"},
    {&KonfigDialog::frm3_tabK_Benutzer, "frm3_tabK_Benutzer", "Benutzer", 44, &KonfigDialog::frm3_img2_Hilfe,
     "frm3_img2_Hilfe", "Dialog Konfiguration - Benutzer"},
    {&KonfigDialog::frm3_tabK_Typen, "frm3_tabK_Typen", "Gerätetypen", 23, &KonfigDialog::frm3_img3_Hilfe,
     "frm3_img3_Hilfe", ""},
    {&KonfigDialog::frm3_tabK_Status, "frm3_tabK_Status", "Feld Status", 50, &KonfigDialog::frm3_img5_Hilfe,
     "frm3_img5_Hilfe", "Dialog Konfiguration - Feld Status"},
    {&KonfigDialog::frm3_tabK_Adressen, "frm3_tabK_Adressen", "Adressen", 45, &KonfigDialog::frm3_img4_Hilfe,
     "frm3_img4_Hilfe", "Dialog Konfiguration - Adressen"},
    {&KonfigDialog::frm3_tabK_Tabellen, "frm3_tabK_Tabellen", "Tabellen", 3, &KonfigDialog::frm3_img6_Hilfe,
     "frm3_img6_Hilfe", "Dialog Konfiguration - Tabellen"},
};

void Hilfe(int seite) {
  String thema = kSeiten[seite].thema;
  if (thema.empty()) thema = "Dialog Konfiguration - " + HF().zObjektMehrzahl + "typen";
  HilfeFunktion(1, 0, thema, "");
}

// The calling window: the record dialog when the form Tag is 2, else the main window.
TControl* Aufrufer(const KonfigDialog& f) {
  if (f.Tag == 2) return Form2;
  return Program() ? Program()->Window() : nullptr;
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("konfig.cpp", {
    Named<TLabel>("Form1", "frm1_lblGeraet"),
    Named<TMenuItem>("Form1", "frm1_MenuKonfig_OptAllgemein"),
    Named<TStringGrid>("Form1", "frm1_grdGeraet"),
});
// clang-format on

}  // namespace

KonfigHost* Konfighost() { return gDialog; }

KonfigDialog::KonfigDialog(TComponent* AOwner) : TForm(AOwner) {
  gDialog = this;
  Name = "Form3";
  Caption = "Konfiguration";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(5, 5, 900, 600);

  frm3_tabK_Konfig = Neu<TPageControl>(this, this, "frm3_tabK_Konfig", 8, 8, 845, 515);
  frm3_tabK_Konfig->Style = tsButtons;
  frm3_tabK_Konfig->TabWidth = 95;
  frm3_tabK_Konfig->TabHeight = 24;
  frm3_tabK_Konfig->HotTrack = true;
  frm3_tabK_Konfig->OwnerDraw = true;
  for (const Seite& s : kSeiten) {
    TTabSheet* b = new TTabSheet(this);
    b->Name = s.name;
    b->PageControl = frm3_tabK_Konfig;
    b->Caption = s.caption;
    b->ImageIndex = s.symbol;
    this->*s.blatt = b;
    TImage* h = kit::NeuesSymbol(this, b, s.hilfeName, 4, 4, 58, "Hilfe");
    this->*s.hilfe = h;
  }

  frm3_proBalken = Neu<TProgressBar>(this, this, "frm3_proBalken", 858, 30, 16, 490);
  frm3_proBalken->Orientation = pbVertical;
  frm3_proBalken->Visible = false;
  frm3_stbStatus = Neu<TStatusBar>(this, this, "frm3_stbStatus", 0, 0, 100, 19);
  frm3_stbStatus->Align = alBottom;
  frm3_stbStatus->SimplePanel = true;
  frm3_stbStatus->SimpleText = " Information";
  frm3_btnBeenden = NeuKnopf(this, this, "frm3_btnBeenden", "Beenden", 760, 528, 93);
  frm3_btnBeenden->Cancel = true;
  frm3_tmrStart = new TTimer(this);
  frm3_tmrStart->Name = "frm3_tmrStart";
  frm3_tmrStart->Enabled = false;
  frm3_tmrStart->Interval = 250;
  frm33_lblK_Zuordnen = NeuLabel(this, this, "frm33_lblK_Zuordnen", "", 8, 532, 10);
  frm33_lblK_ZuordnenS = NeuLabel(this, this, "frm33_lblK_ZuordnenS", "", 20, 532, 10);
  frm33_lblK_Zuordnen->Visible = false;
  frm33_lblK_ZuordnenS->Visible = false;

  OptionenErzeugen();
  BenutzerErzeugen();
  TypenErzeugen();
  AdressenErzeugen();
  TabellenErzeugen();

  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm3_btnBeenden->OnClick = [this](TObject* s) { frm3_btnBeendenClick(s); };
  frm3_img1_Hilfe->OnClick = [this](TObject* s) { frm3_img1_HilfeClick(s); };
  frm3_img2_Hilfe->OnClick = [this](TObject* s) { frm3_img2_HilfeClick(s); };
  frm3_img3_Hilfe->OnClick = [this](TObject* s) { frm3_img3_HilfeClick(s); };
  frm3_img4_Hilfe->OnClick = [this](TObject* s) { frm3_img4_HilfeClick(s); };
  frm3_img5_Hilfe->OnClick = [this](TObject* s) { frm3_img5_HilfeClick(s); };
  frm3_img6_Hilfe->OnClick = [this](TObject* s) { frm3_img6_HilfeClick(s); };
  frm3_tabK_Konfig->OnChange = [this](TObject*) { StatusDerSeite(); };
  frm3_tabK_Konfig->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm3_tabK_KonfigDrawTab(c, i, r, a);
  };
  frm3_tmrStart->OnTimer = [this](TObject* s) { frm3_tmrStartTimer(s); };
  FormResize(this);
}

KonfigDialog::~KonfigDialog() {
  if (gDialog == this) gDialog = nullptr;
}

void KonfigDialog::SeitenStatus(TTabSheet* Seite, const String& Text) {
  seitenStatus[Seite] = Text;
  if (frm3_tabK_Konfig->ActivePage() == Seite) frm3_stbStatus->SimpleText = Text;
}

void KonfigDialog::StatusDerSeite() {
  const auto it = seitenStatus.find(frm3_tabK_Konfig->ActivePage());
  if (it != seitenStatus.end()) frm3_stbStatus->SimpleText = it->second;
}

void KonfigDialog::SeiteZeigen(int Aufrufer, int Seite) {
  frm3_tabK_Konfig->Tag = Seite;
  Tag = Aufrufer;
  ShowModal();
}

void KonfigDialog::FormShow(TObject*) {
  RunGuarded("TForm3::FormShow()", [&] {
    ProgramWindow& f = HF();
    // An address-list order shorter than two characters per column becomes the identity order.
    const int spalten = frm3_grdK_AdrListe->ColCount;
    String& adressFolge = Konfigoptionen().zTabIndAdre;
    if (static_cast<int>(adressFolge.size()) < 2 * spalten) {
      String folge = "|";
      for (int i = 1; i < spalten; ++i) folge += IntToStr(i) + "|";
      adressFolge = folge;
    }

    const int seite = std::clamp(static_cast<int>(frm3_tabK_Konfig->Tag) - 1, 0, 5);
    iTypZuordnen = frm33_lblK_Zuordnen->Tag;
    iStatusZuordnen = frm33_lblK_ZuordnenS->Tag;
    TLabel* geraet = HFElement<TLabel>("frm1_lblGeraet");
    zGeraetName = geraet ? geraet->Caption() : String();

    TIniFile ini(f.zKundeIni);
    einstellung::Lesen<KonfigZustand>(ini, *this, KonfigEinstellungen());
    FensterLesen(ini, 650, 500);
    frm3_tabK_Konfig->ActivePageIndex = seite;

    if (seite == 0) {
      int gruppe = 0;
      if (auto* menue = HFElement<TMenuItem>("frm1_MenuKonfig_OptAllgemein")) {
        gruppe = menue->Tag;
        menue->Tag = 0;
      }
      OptionsgruppeOeffnen(gruppe);
    }

    const String mehrzahl = f.zObjektMehrzahl;
    frm3_tabK_Typen->Caption = mehrzahl + "typen";
    frm3_lblK_Typen_0->Caption = "Aktuelle " + mehrzahl + "typen:";
    frm3_lblK_DBase5->Caption = f.zDBName;
    frm3_lblK_DBase6->Caption = AnsiLowerCase(mehrzahl) + "typen";

    for (TCheckListBox* l : {frm3_chkK_Adresse_Opt1, frm3_chkK_Adresse_OptS, frm3_chkK_Tabelle_Opt1}) {
      l->Tag = 99;
      if (l->OnClickCheck) l->OnClickCheck(l);
    }

    frm3_grdK_AdrListe->ColCount = 21;
    frm3_grdK_AdrDaten->RowCount = 20;

    gesperrterAufrufer = nullptr;
    if (TControl* aufrufer = Aufrufer(*this); aufrufer && aufrufer->Enabled) {
      aufrufer->Enabled = false;
      gesperrterAufrufer = aufrufer;
    }
    frm3_imgK_Adresse_OK->Visible = Tag == 2;
    frm3_imgK_Adresse_Loesch->Visible = Tag == 1;
    frm3_imgK_Adresse_Neu->Visible = Tag == 1;

    frm3_btnK_Typen_OK->Caption = iTypZuordnen > 0 ? "Typ dem Gerät &zuordnen" : "Gerätetyp &eintragen";
    frm3_btnK_Status_OK->Caption = iStatusZuordnen > 0 ? "Status dem Gerät &zuordnen" : "Statustext &eintragen";

    for (const Seite& s : kSeiten) (this->*s.blatt)->TabVisible = true;
    for (TWinControl* c : std::initializer_list<TWinControl*>{frm3_clbK_Typen_Farben, frm3_edK_Typen_Name,
                                                              frm3_edK_Typen_Kuerzel, frm3_cbK_Typen_VFarbe})
      c->Enabled = iTypZuordnen <= 0;
    for (TWinControl* c : std::initializer_list<TWinControl*>{frm3_clbK_Status_Farben, frm3_edK_Status_Name,
                                                              frm3_edK_Status_Kuerzel, frm3_cbK_Status_VFarbe})
      c->Enabled = iStatusZuordnen <= 0;

    // The assign modes: one tab, the device's current value preselected.
    struct Modus {
      int zuordnen;
      TPanel* info;
      const char* woerter;
      int feld;
      TListBox* liste;
      TButton* aktuell;
      TPanel* trenn;
      TTabSheet* blatt;
    };
    const Modus modi[] = {
        {iTypZuordnen, frm3_panK_InfoZ, "Typ dem ", 2, frm3_lbK_Typen_Liste, frm3_btnK_Typen_Aktuell, frm3_panK_Trenn1,
         frm3_tabK_Typen},
        {iStatusZuordnen, frm3_panK_InfoS, "Status dem ", 14, frm3_lbK_Status_Liste, frm3_btnK_Status_Aktuell,
         frm3_panK_Trenn2, frm3_tabK_Status},
    };
    for (const Modus& m : modi) {
      const bool zuordnen = m.zuordnen > 0;
      m.aktuell->Visible = !zuordnen;
      m.trenn->Visible = !zuordnen;
      if (!zuordnen) {
        m.info->Caption = "Konfigurationsmodus";
        m.info->Color = farbe::kHellgruen;
        continue;
      }
      m.info->Caption = String(m.woerter) + f.zObjektEinzahl + " >" + zGeraetName + "< zuordnen";
      m.info->Color = farbe::kBlassgruen;
      String rec;
      if (auto* g = HFElement<TStringGrid>("frm1_grdGeraet")) rec = g->Cells[1][0];
      const String wert = DateiPipe(1, m.feld, rec, "!!");
      m.liste->ItemIndex = -1;
      for (int i = 0; i < m.liste->Items->Count; ++i)
        if (Pos("|" + wert + "|", String(m.liste->Items->Strings[i])) > 0) {
          m.liste->ItemIndex = i;
          if (m.liste->OnClick) m.liste->OnClick(m.liste);
          break;
        }
      for (const Seite& s : kSeiten)
        if (this->*s.blatt != m.blatt) (this->*s.blatt)->TabVisible = false;
      frm3_tabK_Konfig->ActivePage = m.blatt;
    }

    StatusDerSeite();
    frm3_tmrStart->Enabled = true;
  });
}

void KonfigDialog::FormClose(TObject*, TCloseAction&) {
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();
  RunGuarded("TForm3::FormClose()", [&] {
    ProgramWindow& f = HF();
    FileSetAttr(f.zKundeIni, 0);
    TIniFile ini(f.zKundeIni);
    if (f.oKoordinaten) FensterSchreiben(ini);
    einstellung::Schreiben<KonfigZustand>(ini, *this, KonfigEinstellungen());
  });
  // A failed write of kunde.ini must not leave the assign mode on or the caller disabled.
  if (iSortSpalten < 3) iSortSpalten = 3;
  frm3_lbK_Tabelle_Sort->Columns = iSortSpalten;
  iLast1 = -1;
  iLast2 = -1;
  frm33_lblK_Zuordnen->Tag = 0;
  frm33_lblK_ZuordnenS->Tag = 0;
  if (gesperrterAufrufer) gesperrterAufrufer->Enabled = true;
  gesperrterAufrufer = nullptr;
  if (Tag != 2 && Program()) Program()->RepaintToolBar();
  Screen->Cursor = crDefault;
}

void KonfigDialog::FensterLesen(const TIniFile& Ini, int MinB, int MinH) {
  int x = Ini.ReadInteger("Konfig", "StartX", 5);
  int y = Ini.ReadInteger("Konfig", "StartY", 5);
  int b = Ini.ReadInteger("Konfig", "StartB", 900);
  int h = Ini.ReadInteger("Konfig", "StartH", 600);
  FensterPlatzieren(this, x, y, b, h, MinB, MinH);
}

void KonfigDialog::FensterSchreiben(TIniFile& Ini) {
  Ini.WriteInteger("Konfig", "StartX", Left);
  Ini.WriteInteger("Konfig", "StartY", Top);
  Ini.WriteInteger("Konfig", "StartB", Width);
  Ini.WriteInteger("Konfig", "StartH", Height);
}

void KonfigDialog::FormResize(TObject*) {
  RunGuarded("TForm3::FormResize()", [&] {
    if (ClientWidth < 690) Width = 700;
    if (ClientHeight < 475) Height = 500;
    const int W = Width;
    const int H = Height;
    frm3_proBalken->Height = H - 110;
    frm3_tabK_Konfig->Height = H - 85;
    frm3_tabK_Konfig->Width = W - 55;
    const int PH = frm3_tabK_Konfig->Height;
    const int PW = frm3_tabK_Konfig->Width;
    for (TControl* c :
         std::initializer_list<TControl*>{frm3_trvK_Optionen, frm3_lbK_Benutzer_Liste, frm3_lbK_Tabelle_Liste})
      c->Height = PH - 55;
    frm3_lblK_Optionen_Info->Height = frm3_panK_Optionen_Info->Height - 20;
    frm3_memK_Optionen_Daten->Height = frm3_trvK_Optionen->Height;
    frm3_memK_Optionen_Daten->Width = std::max(PW - 645, 10);
    frm3_cbK_Optionen_Eingabe->Width = std::max(PW - 395, 50);
    frm3_edK_Optionen_Eingabe->Width = std::max(PW - 395, 50);
    frm3_chkK_Benutzer_Rechte->Height = PH - 81;
    frm3_lbK_Typen_Liste->Height = PH - 83;
    frm3_lbK_Status_Liste->Height = PH - 83;
    frm3_grdK_AdrListe->Height = PH - 75;
    frm3_grdK_AdrListe->Width = PW - 45;
    // The column orders: the list of lists on the left, the column list beside it up to the
    // labels on the right, its three buttons in one row below it.
    frm3_lbK_Tabelle_Sort->Height = PH - 105;
    frm3_lbK_Tabelle_Sort->Width = std::max(PW - 530, 50);
    for (TControl* c :
         std::initializer_list<TControl*>{frm3_btnK_Tabelle, frm3_btnK_Tabelle_OK, frm3_btnK_Tabelle_Standard})
      c->Top = PH - 70;
    for (TControl* c : std::initializer_list<TControl*>{frm3_lblK_Tabelle_10, frm3_lblK_Tabelle_15,
                                                        frm3_lblK_Tabelle_20, frm3_lblK_iLast1, frm3_lblK_iLast2})
      c->Left = PW - 185;
    frm3_btnBeenden->Left = W - 140;
    // "Beenden" stands on the status bar, in the page control's empty lower right corner.
    frm3_btnBeenden->Top = ClientHeight - frm3_stbStatus->Height - frm3_btnBeenden->Height;
  });
}

void KonfigDialog::frm3_btnBeendenClick(TObject*) { Close(); }

void KonfigDialog::frm3_img1_HilfeClick(TObject*) { Hilfe(0); }
void KonfigDialog::frm3_img2_HilfeClick(TObject*) { Hilfe(1); }
void KonfigDialog::frm3_img3_HilfeClick(TObject*) { Hilfe(2); }
void KonfigDialog::frm3_img5_HilfeClick(TObject*) { Hilfe(3); }
void KonfigDialog::frm3_img4_HilfeClick(TObject*) { Hilfe(4); }
void KonfigDialog::frm3_img6_HilfeClick(TObject*) { Hilfe(5); }

void KonfigDialog::frm3_tabK_KonfigDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm3::frm3_tabK_KonfigDrawTab()", [&] {
    TTabSheet* blatt = static_cast<TPageControl*>(Control)->PageOfTab(TabIndex);
    if (!blatt) return;
    String caption = blatt->Caption;
    int symbol = blatt->ImageIndex;
    if (iStatusZuordnen > 0) {
      caption = "Statustext";
      symbol = 112;
    } else if (iTypZuordnen > 0) {
      caption = HF().zObjektMehrzahl + "typen";
      symbol = 110;
    }
    kit::Reiter(Control->Canvas, Rect, caption, symbol,
                {.Grund = farbe::kSandgrau,
                 .Schrift = farbe::kDunkelgrau,
                 .Kopf = false,
                 .Symbolmaske = kit::Maske::UntenLinks});
  });
}

void KonfigDialog::frm3_tmrStartTimer(TObject*) {
  RunGuarded("TForm3::frm3_tmrStartTimer()", [&] {
    frm3_tmrStart->Enabled = false;
    const int tag = frm3_tmrStart->Tag;
    frm3_tmrStart->Tag = 0;
    if (tag == 0) {
      const int i = frm3_cbK_Tabelle_Spalten->Items->IndexOf(IntToStr(iSortSpalten));
      frm3_cbK_Tabelle_Spalten->ItemIndex = i >= 0 ? i : 0;
      // The column-order list shows the stored number of columns from the first show on, as the
      // count box does (at least 3, as the dialog's close keeps it).
      frm3_lbK_Tabelle_Sort->Columns = std::max(3, iSortSpalten);
      frm3_btnK_Tabelle->Tag = 0;
      frm3_btnK_TabelleClick(frm3_btnK_Tabelle);
    } else if (tag == 1) {
      Sicherheit(1, 75, "");
    }
  });
}
