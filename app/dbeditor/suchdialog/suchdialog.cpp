// The database editor's search dialog TForm6: tokens over the records page's grid, the hits in a
// result grid of the same layout, a hit shown on the records page.
#include "app/dbeditor/suchdialog/suchdialog.h"

#include <algorithm>

#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/suchdialogdaten.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/symbols.h"

namespace dbeditor {

TForm6* Form6 = nullptr;

using bau::Neu;

namespace {

constexpr const char* kIhreAngabe = "<Ihre Angabe>";
constexpr const char* kAlleBereiche = "<Alle Bereiche>";
constexpr int kHistorie = 25;

}  // namespace

std::vector<einstellung::Zeile<TForm6>> SuchenFenster() {
  using namespace einstellung;
  using S = TForm6;
  return {I<S>("Suchen", "StartX", &S::iStartX, 5), I<S>("Suchen", "StartY", &S::iStartY, 5),
          I<S>("Suchen", "StartB", &S::iStartB, 900), I<S>("Suchen", "StartH", &S::iStartH, 600)};
}

std::vector<einstellung::Zeile<TForm6>> SuchenEinstellungen() {
  using namespace einstellung;
  using S = TForm6;
  return {einstellung::BT<S, &S::oSuchStil, &kit::Gitterstil::RahmenS>("Suchen", "RahmenS", true),
          einstellung::BT<S, &S::oSuchStil, &kit::Gitterstil::RahmenZ>("Suchen", "RahmenZ", false),
          einstellung::BT<S, &S::oSuchStil, &kit::Gitterstil::ZeileOdd>("Suchen", "ZeileOdd", true),
          B<S>("Suchen", "GrossKlein", &S::oSuchGrossKlein, false)};
}

bool SuchTreffer(const suche::Filter& Filter, const String& Suchtext, const String& Datensatz, int Bereich) {
  if (Suchtext == "*") return true;
  return Filter.Passt(Bereich > 0 ? DateiPipe(1, Bereich, Datensatz, "!!") : Datensatz);
}

TForm6::TForm6(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form6";
  Caption = "Dialog Suchen";
  Color = farbe::kHellgrau;
  KeyPreview = true;
  SetBounds(5, 5, 900, 600);
  auto label = [&](const char* name, int l, int t, const String& text) {
    TLabel* b = Neu<TLabel>(this, this, name, l, t, 0, 13);
    b->AutoSize = true;
    b->Caption = text;
    return b;
  };
  label("frm6_lblAuswahl", 10, 12, "Suchbereich:");
  frm6_cbAuswahl = Neu<TComboBox>(this, this, "frm6_cbAuswahl", 90, 8, 250, 21);
  frm6_cbAuswahl->Style = csDropDownList;
  label("frm6_lblMaske", 10, 40, "Suchmaske:");
  frm6_cbSuchen = Neu<TComboBox>(this, this, "frm6_cbSuchen", 90, 36, 400, 21);
  frm6_cbSuchen->Text = kIhreAngabe;
  frm6_cbSuchen->DropDownCount = 25;
  frm6_imgInformation =
      kit::NeuesSymbol(this, this, "frm6_imgInformation", 496, 38, 81, "Informationen für Suchangaben");
  frm6_chkGrossKlein = Neu<TCheckBox>(this, this, "frm6_chkGrossKlein", 90, 64, 250, 17);
  frm6_chkGrossKlein->Caption = "&Gross-/Kleinschreibung beachten";
  frm6_btnSuchen = Neu<TButton>(this, this, "frm6_btnSuchen", 520, 34, 100, 25);
  frm6_btnSuchen->Caption = "S&uchen";
  frm6_btnSuchen->Default = true;
  frm6_btnSuchen->Enabled = false;
  frm6_btnBeenden = Neu<TButton>(this, this, "frm6_btnBeenden", 780, 8, 110, 25);
  frm6_btnBeenden->Caption = "&Beenden";
  frm6_btnBeenden->Cancel = true;
  frm6_btnAnzeigen = Neu<TButton>(this, this, "frm6_btnAnzeigen", 730, 36, 160, 25);
  frm6_btnAnzeigen->Caption = "Im Reiter 'Record' &zeigen";
  frm6_lblTitel5 = label("frm6_lblTitel5", 10, 100, "Daten (0):");
  frm6_imgOptionen = kit::NeuesSymbol(this, this, "frm6_imgOptionen", 100, 98, 91, "Optionen für die Tabelle");
  frm6_imgMarkierten =
      kit::NeuesSymbol(this, this, "frm6_imgMarkierten", 720, 98, 32, "Aktuell markierten Datensatz sichtbar machen");
  frm6_imgListeEnde = kit::NeuesSymbol(this, this, "frm6_imgListeEnde", 746, 98, 83, "Zum letzten Datensatz wechseln");
  frm6_imgEditor = kit::NeuesSymbol(this, this, "frm6_imgEditor", 772, 98, 70, "An Texteditor übergeben");
  frm6_imgExport = kit::NeuesSymbol(this, this, "frm6_imgExport", 798, 98, 1, "Exportieren");
  frm6_imgSchere = kit::NeuesSymbol(this, this, "frm6_imgSchere", 824, 98, 62, "Anzeige löschen");
  frm6_imgHilfe = kit::NeuesSymbol(this, this, "frm6_imgHilfe", 850, 98, kSymbolHilfe, "Online Hilfe", {},
                                   {.Liste = EditorSymbols()});
  frm6_grdDaten = Neu<TStringGrid>(this, this, "frm6_grdDaten", 10, 120, 845, 300);
  GitterEinrichten(frm6_grdDaten);
  frm6_grdDaten->ColCount = 30;
  frm6_grdDaten->RowCount = 100;
  frm6_grdDaten->Options = frm6_grdDaten->Options << goThumbTracking;
  frm6_proBalken = Neu<TProgressBar>(this, this, "frm6_proBalken", 860, 120, 12, 300);
  frm6_proBalken->Orientation = pbVertical;
  frm6_clbOptionen = Neu<TCheckListBox>(this, this, "frm6_clbOptionen", 100, 120, 220, 70);
  AnzeigeOptionenFuellen(frm6_clbOptionen);
  frm6_clbOptionen->Visible = false;
  frm6_lblSuchen = label("frm6_lblSuchen", 350, 66, "Suchvorgaben:");
  frm6_edSuchen = Neu<TEdit>(this, this, "frm6_edSuchen", 430, 62, 160, 21);
  frm6_lblSuchen->Visible = false;
  frm6_edSuchen->Visible = false;
  frm6_stbStatus = Neu<TStatusBar>(this, this, "frm6_stbStatus");
  frm6_stbStatus->SimplePanel = true;
  frm6_stbStatus->SimpleText = "  Information";
  frm6_tmrConnect = Neu<TTimer>(this, nullptr, "frm6_tmrConnect");
  frm6_tmrConnect->Enabled = false;
  frm6_tmrConnect->Interval = 250;
  ErgebnisBilder(false);

  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm6_tmrConnect->OnTimer = [this](TObject* s) { frm6_tmrConnectTimer(s); };
  frm6_cbSuchen->OnChange = [this](TObject* s) { frm6_cbSuchenChange(s); };
  frm6_cbAuswahl->OnChange = [this](TObject* s) { frm6_cbSuchenChange(s); };
  frm6_cbSuchen->OnClick = [this](TObject* s) { frm6_cbSuchenClick(s); };
  frm6_btnSuchen->OnClick = [this](TObject* s) { frm6_btnSuchenClick(s); };
  frm6_btnAnzeigen->OnClick = [this](TObject* s) { frm6_btnAnzeigenClick(s); };
  frm6_btnBeenden->OnClick = [this](TObject* s) { frm6_btnBeendenClick(s); };
  frm6_chkGrossKlein->OnClick = [this](TObject* s) { frm6_chkGrossKleinClick(s); };
  frm6_grdDaten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm6_grdDatenDrawCell(s, c, r, rc, st);
  };
  frm6_grdDaten->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState st, int X, int Y) {
    frm6_grdDatenMouseUp(s, b, st, X, Y);
  };
  frm6_grdDaten->OnDblClick = [this](TObject* s) { frm6_btnAnzeigenClick(s); };
  frm6_clbOptionen->OnClickCheck = [this](TObject* s) { frm6_clbOptionenClickCheck(s); };
  frm6_imgOptionen->OnClick = [this](TObject* s) { frm6_imgOptionenClick(s); };
  frm6_imgMarkierten->OnClick = [this](TObject* s) { frm6_imgMarkiertenClick(s); };
  frm6_imgListeEnde->OnClick = [this](TObject* s) { frm6_imgListeEndeClick(s); };
  frm6_imgEditor->OnClick = [this](TObject* s) { frm6_imgEditorClick(s); };
  frm6_imgExport->OnClick = [this](TObject* s) { frm6_imgExportClick(s); };
  frm6_imgSchere->OnClick = [this](TObject* s) { frm6_imgSchereClick(s); };
  frm6_imgHilfe->OnClick = [this](TObject* s) { frm6_imgHilfeClick(s); };
  frm6_imgInformation->OnClick = [this](TObject* s) { frm6_imgInformationClick(s); };
}

void TForm6::ErgebnisBilder(bool Sichtbar) {
  for (TControl* c : {static_cast<TControl*>(frm6_imgMarkierten), static_cast<TControl*>(frm6_imgListeEnde),
                      static_cast<TControl*>(frm6_imgEditor), static_cast<TControl*>(frm6_imgExport),
                      static_cast<TControl*>(frm6_imgSchere), static_cast<TControl*>(frm6_btnAnzeigen)})
    c->Visible = Sichtbar;
}

void TForm6::FormShow(TObject*) {
  RunGuarded("TForm6::FormShow()", [&] {
    TIniFile ini(Hauptfenster()->zDBEditorIni);
    einstellung::Lesen(ini, *this, SuchenFenster());
    einstellung::Lesen(ini, *this, SuchenEinstellungen());
    zAktuell = ini.ReadString("Suchen", "Aktuell", "");
    // The history as stored: the list is filled anew, without empty entries.
    TStrings* h = frm6_cbSuchen->Items;
    h->Clear();
    for (int n = 1; n <= kHistorie; ++n) {
      const String z = Trim(ini.ReadString("Suchen", ("Filter_" + IntToStr(n)).c_str(), ""));
      if (!z.empty()) h->Add(z);
    }
    FensterPlatzieren(this, iStartX, iStartY, iStartB, iStartH, 500, 400);
    FormResize(this);  // laid out for the size it has, also when the place left it unchanged
    frm6_chkGrossKlein->Checked = oSuchGrossKlein;
    frm6_lblSuchen->Visible = Hauptfenster()->oDebug;
    frm6_edSuchen->Visible = Hauptfenster()->oDebug;
    Hauptfenster()->Enabled = false;
    frm6_cbSuchen->Text = Trim(zAktuell);
    frm6_tmrConnect->Enabled = true;
  });
}

void TForm6::frm6_tmrConnectTimer(TObject*) {
  frm6_tmrConnect->Enabled = false;
  RunGuarded("TForm6::frm6_tmrConnectTimer()", [&] {
    frm6_clbOptionen->Tag = 1;
    frm6_clbOptionenClickCheck(nullptr);
    TStringGrid* quelle = Hauptfenster()->frm1_grd6_Inhalt;
    frm6_grdDaten->RowCount = 2;
    frm6_grdDaten->ColCount = quelle->ColCount;
    const String namen = quelle->Cells[0][0];
    frm6_grdDaten->Cells[0][0] = namen;
    frm6_grdDaten->Cells[0][1] = "";
    for (int c = 0; c < quelle->ColCount; ++c) frm6_grdDaten->ColWidths[c] = quelle->ColWidths[c];
    TStrings* b = frm6_cbAuswahl->Items;
    b->Clear();
    b->Add(kAlleBereiche);
    const int felder = static_cast<int>(std::count(namen.begin(), namen.end(), '|')) - 1;
    for (int i = 1; i <= felder; ++i) b->Add(DateiPipe(1, i, namen, "!!"));
    frm6_cbAuswahl->ItemIndex = 0;
    const int tag = frm6_edSuchen->Tag;
    frm6_edSuchen->Tag = 0;
    const String vorgabe = Trim(frm6_edSuchen->Text());
    if (!vorgabe.empty() && vorgabe != kIhreAngabe) frm6_cbSuchen->Text = vorgabe;
    frm6_cbSuchenChange(nullptr);
    Application->ProcessMessages();
    if (tag == 1) frm6_btnSuchenClick(nullptr);
  });
}

void TForm6::frm6_cbSuchenChange(TObject*) {
  const String text = Trim(frm6_cbSuchen->Text());
  frm6_btnSuchen->Enabled = !text.empty() && text != kIhreAngabe;
}

void TForm6::frm6_cbSuchenClick(TObject*) {
  frm6_cbSuchen->SelStart = 0;
  frm6_cbSuchen->SelectAll();
  if (frm6_cbSuchen->CanFocus()) frm6_cbSuchen->SetFocus();
}

void TForm6::frm6_btnSuchenClick(TObject*) {
  RunGuarded("TForm6::frm6_btnSuchenClick()", [&] {
    TStringGrid* quelle = Hauptfenster()->frm1_grd6_Inhalt;
    const int n = quelle->RowCount;
    if (n > 0) Hauptfenster()->iBalkenSchritt = n / 10;
    const String bereich = Trim(frm6_cbAuswahl->Text());
    const String text = Trim(frm6_cbSuchen->Text());
    const int position = std::max(0, static_cast<int>(frm6_cbAuswahl->ItemIndex));
    suche::InVerlauf(*frm6_cbSuchen->Items, text, kHistorie);
    frm6_clbOptionen->Visible = false;
    frm6_btnBeenden->Enabled = false;
    frm6_btnSuchen->Enabled = false;
    frm6_stbStatus->SimpleText =
        "  Letzte Suche: " + ZeitStempel(12, "") + "      Nach: >" + text + "<      Bereich: " + bereich;
    frm6_proBalken->Max = n;
    Screen->Cursor = crHourGlass;
    const suche::Begriffe begriffe = suche::Zerlegen(text, oSuchGrossKlein, suche::Notation::Token);
    const suche::Filter filter(begriffe, !oSuchGrossKlein);
    // The token record as the debug lines show it: every blank a field separator.
    String satz = "|" + StringReplace(text, " ", "|", rfReplaceAll) + "|";
    if (!oSuchGrossKlein) satz = AnsiLowerCase(satz);
    if (Hauptfenster()->oDebug) ShowMessage("Suchstring für Suche:\r\r" + satz);
    frm6_grdDaten->RowCount = std::max(n, 2);
    int treffer = 0;
    for (int j = 1; j < n; ++j) {
      if (Hauptfenster()->iBalkenSchritt > 0 && j % Hauptfenster()->iBalkenSchritt == 0) {
        frm6_proBalken->Position = j + 1;
        Application->ProcessMessages();
      }
      const String zeile = quelle->Cells[0][j];
      if (Hauptfenster()->oDebug && j <= 2)
        Caption = "Suchmerker: " + satz + "   Bereich: " + IntToStr(position) + "   Daten:\r" + zeile;
      if (SuchTreffer(filter, text, zeile, position)) frm6_grdDaten->Cells[0][++treffer] = zeile;
    }
    frm6_proBalken->Position = 0;
    frm6_grdDaten->Hint = suche::Hervorhebung(begriffe, oSuchGrossKlein);
    if (treffer > 0) {
      frm6_grdDaten->RowCount = treffer + 1;
    } else {
      frm6_grdDaten->RowCount = 2;
      frm6_grdDaten->Cells[0][1] = "";
    }
    frm6_grdDaten->ScrollBars = ssBoth;
    frm6_lblTitel5->Caption = "Daten (" + IntToStr(treffer) + "):";
    ErgebnisBilder(treffer > 0);
    frm6_btnBeenden->Enabled = true;
    Screen->Cursor = crDefault;
    iSuchSortSpalte = 0;
    oSuchAbsteigend = false;
    frm6_grdDaten->Invalidate();
  });
  Screen->Cursor = crDefault;
  frm6_btnBeenden->Enabled = true;
}

void TForm6::frm6_btnAnzeigenClick(TObject*) {
  RunGuarded("TForm6::frm6_btnAnzeigenClick()", [&] {
    const int zeile = frm6_grdDaten->Row;
    if (zeile <= 0 || !frm6_btnAnzeigen->Visible) {
      ShowMessage("Bitte markieren Sie erst einen Datensatz,\rbzw. führen Sie erst eine Suche aus.");
      return;
    }
    const String satz = frm6_grdDaten->Cells[0][zeile];
    if (Hauptfenster()->oDebug) ShowMessage("Datensatz:\r\r=> " + satz);
    Screen->Cursor = crHourGlass;
    TStringGrid* quelle = Hauptfenster()->frm1_grd6_Inhalt;
    for (int r = 1; r < quelle->RowCount; ++r)
      if (quelle->Cells[0][r] == satz) {
        quelle->Row = r;
        GridFunktionen(30, 0, "", quelle);
        break;
      }
    Screen->Cursor = crDefault;
    Close();
  });
}

void TForm6::frm6_btnBeendenClick(TObject*) { Close(); }

void TForm6::frm6_chkGrossKleinClick(TObject*) {
  oSuchGrossKlein = frm6_chkGrossKlein->Checked;
  frm6_cbSuchenChange(nullptr);
}

void TForm6::frm6_grdDatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState) {
  RunGuarded("TForm6::frm6_grdDatenDrawCell()", [&] {
    GitterStil stil;
    stil.Ansicht(oSuchStil);
    stil.NrGrund = farbe::kBlassgruen;
    stil.NrSchrift = clBlack;
    stil.SortSpalte = iSuchSortSpalte;
    stil.Absteigend = oSuchAbsteigend;
    stil.Debug = Hauptfenster()->oDebug;
    const String h = frm6_grdDaten->Hint;
    if (!h.empty()) stil.Gelb = [&h](const String& t) { return suche::Hervorgehoben(h, t); };
    if (Hauptfenster()->oDebug && !h.empty() && ARow > 0 && ACol > 0) Caption = "Suche nach: " + h;
    ZelleZeichnen(frm6_grdDaten, ACol, ARow, Rect, stil);
  });
}

void TForm6::frm6_grdDatenMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm6::frm6_grdDatenMouseUp()", [&] {
    if (Hauptfenster()->oDebug) Caption = ZeitStempel(1, "") + " Führe Mausklick aus...";
    const int spalte = SortKlick(frm6_grdDaten, Button, X, Y);
    if (spalte < 1) return;
    frm6_grdDaten->Invalidate();
    if (spalte == iSuchSortSpalte) {
      oSuchAbsteigend = !oSuchAbsteigend;
    } else {
      iSuchSortSpalte = spalte;
      oSuchAbsteigend = false;
    }
    if (Hauptfenster()->oDebug)
      ShowMessage("Sortiere Spalte iSpalte: " + IntToStr(spalte) + "\r\rZugehörige iID: " + IntToStr(spalte));
    GridFunktionen(20, iSuchSortSpalte, oSuchAbsteigend ? "-1" : "0", frm6_grdDaten);
    frm6_grdDaten->Invalidate();
  });
}

void TForm6::frm6_clbOptionenClickCheck(TObject*) {
  RunGuarded("TForm6::frm6_clbOptionenClickCheck()", [&] {
    const int modus = frm6_clbOptionen->Tag;
    frm6_clbOptionen->Tag = 0;
    if (modus == 1) {
      frm6_grdDaten->ColWidths[0] = 45;
      AnzeigeOptionenSetzen(frm6_clbOptionen, oSuchStil);
      return;
    }
    AnzeigeOptionenLesen(frm6_clbOptionen, oSuchStil);
    frm6_grdDaten->Invalidate();
  });
}

void TForm6::frm6_imgOptionenClick(TObject*) { frm6_clbOptionen->Visible = !frm6_clbOptionen->Visible; }
void TForm6::frm6_imgMarkiertenClick(TObject*) { GridFunktionen(30, 1, "", frm6_grdDaten); }
void TForm6::frm6_imgListeEndeClick(TObject*) { GridFunktionen(31, 1, "", frm6_grdDaten); }
void TForm6::frm6_imgEditorClick(TObject*) {
  RunGuarded("TForm6::frm6_imgEditorClick()", [&] { Exportieren(1, 20, 0, "", "", frm6_grdDaten); });
}
void TForm6::frm6_imgExportClick(TObject*) {
  RunGuarded("TForm6::frm6_imgExportClick()", [&] { Exportieren(1, 1, 0, "", "", frm6_grdDaten); });
}

void TForm6::frm6_imgSchereClick(TObject*) {
  iSuchSortSpalte = 0;
  oSuchAbsteigend = false;
  GitterLeeren(frm6_grdDaten);
  frm6_lblTitel5->Caption = "Daten (0):";
  for (TControl* c : {static_cast<TControl*>(frm6_imgMarkierten), static_cast<TControl*>(frm6_imgListeEnde),
                      static_cast<TControl*>(frm6_imgEditor), static_cast<TControl*>(frm6_imgExport)})
    c->Visible = false;
  frm6_grdDaten->Invalidate();
}

void TForm6::frm6_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Suchen", ""); }

void TForm6::frm6_imgInformationClick(TObject*) {
  Application->MessageBox(String("Filterangaben für die Suche:\r\r") + "*\tAlle Datensätze anzeigen\r" +
                              "-\tNOT z.B. Server -Drucker\r" + "+\tAND z.B. Server +Drucker\r" +
                              " \tOR  z.B. Server Drucker\r" + "\r" + "Es sind max.50 Filterangaben möglich",
                          "Information Filter", MB_OK | MB_ICONINFORMATION);
}

void TForm6::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm6::FormClose()", [&] {
    frm6_clbOptionen->Visible = false;
    DialogSchreiben(*this, Hauptfenster()->zDBEditorIni, Hauptfenster()->oKoordinaten, SuchenFenster(),
                    SuchenEinstellungen(), [this](TIniFile& ini) {
                      TStrings* h = frm6_cbSuchen->Items;
                      for (int n = 1; n <= kHistorie; ++n)
                        ini.WriteString("Suchen", ("Filter_" + IntToStr(n)).c_str(),
                                        n <= h->Count ? Trim(String(h->Strings[n - 1])) : String());
                      ini.WriteString("Suchen", "Aktuell", Trim(frm6_cbSuchen->Text()));
                    });
  });
  Hauptfenster()->Enabled = true;
}

void TForm6::FormResize(TObject*) {
  RunGuarded("TForm6::FormResize()", [&] {
    int w = ClientWidth + 10, h = ClientHeight + 50;
    Mindestgroesse(this, w, h, 600, 600, 480, 460);
    frm6_grdDaten->Width = w - 55;
    // The grid reaches down to 8 pixels above the status bar: the old rule h - 350 left the lower
    // half of the window empty.
    const int unten = ClientHeight - frm6_stbStatus->Height - 8 - frm6_grdDaten->Top;
    frm6_grdDaten->Height = unten > 100 ? unten : 100;
    frm6_proBalken->Height = frm6_grdDaten->Height;
    frm6_proBalken->Left = w - 40;
    // Both buttons end 8 pixels inside the right edge (the show button's caption needs its width).
    frm6_btnBeenden->Left = ClientWidth - 8 - frm6_btnBeenden->Width;
    frm6_btnAnzeigen->Left = ClientWidth - 8 - frm6_btnAnzeigen->Width;
    frm6_imgMarkierten->Left = w - 180;
    frm6_imgListeEnde->Left = w - 154;
    frm6_imgEditor->Left = w - 128;
    frm6_imgExport->Left = w - 102;
    frm6_imgSchere->Left = w - 76;
    frm6_imgHilfe->Left = w - 50;
  });
}

}  // namespace dbeditor
