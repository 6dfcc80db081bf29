// The search and list dialog's window: its controls, the opening with the settings of [Suchen6],
// the start timer, the list mode that switches the face, the resize rule and the closing.
#include "app/search/suchdialog.h"

#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/objects/datensatzdialog.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankerweitert/schrankerweitert.h"
#include "app/search/host.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using akbau::Knopf;
using akbau::Label;
using akbau::Neu;

// Runs one dialog instance through repeated modal openings in two faces, search and list.
// SuchdialogOeffnen leaves the caller, the list mode and the search text in control properties,
// and FormShow reads the settings, picks the button caption and disables the calling window. A
// one-shot timer then sizes the result grid's columns and, in a list mode, fills the grid.
// frm6_chkModusLClick is the one place that applies a face; it ends in FormResize because the
// layout depends on the face. FormClose undoes what FormShow did to the other windows and writes
// the settings back.
TForm6* velorin6::Form6 = nullptr;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("search/suchdialog.cpp", {
    Named<TCustomForm>("Form13"),
});
// clang-format on

// The top of the image row above the result grid in the search face; the list face has it at 43.
constexpr int kSuchTop = 198;
constexpr int kListTop = 43;

}  // namespace

void SuchdialogOeffnen(int Aufrufer, int Listenmodus, const String& Suchtext) {
  if (!Form6) return;
  // Both Tags and the text have to be in place before ShowModal: FormShow reads the Tags while the
  // window opens, and the start timer reads the text shortly after.
  Form6->Tag = Aufrufer;
  Form6->frm6_chkModusL->Tag = Listenmodus;
  Form6->frm6_edSuchen->Text = Suchtext;
  Form6->ShowModal();
}

TForm6::TForm6(TComponent* AOwner) : SuchDialog(AOwner) {
  Name = "Form6";
  Caption = "Dialog Suchen";
  SetBounds(5, 5, 900, 600);
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  Color = farbe::kHellgrau;
  Font->Name = "Tahoma";
  Font->Size = 8;
  KeyPreview = true;
  ControlsBauen();
  PersoenlichBauen();
  // The form's handlers are set last, because FormResize writes to controls from both build steps
  // and would go through unset pointers if a size change reached it earlier.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

void TForm6::ControlsBauen() {
  // Turns a member function pointer into an event handler bound to this form. It fits events that
  // pass just the sender; key, mouse and draw events have further parameters and get their own
  // lambdas below.
  auto klick = [this](void (TForm6::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };

  frm6_stbStatus = bau::Neu<TStatusBar>(this, this, "frm6_stbStatus", 0, 0, 100, 19);
  frm6_stbStatus->Align = alBottom;
  frm6_stbStatus->SimplePanel = true;
  frm6_stbStatus->SimpleText = "  Information";

  frm6_lblTitel1 = Label(this, this, "frm6_lblTitel1", "Suchangaben:", 12, 14, 400);
  frm6_lblTitel1->Font->Style = TFontStyles() << fsBold;
  frm6_lblTitel1->Font->Color = clNavy;
  frm6_lblTitel1->AutoSize = false;
  frm6_lblTitel1->Width = 420;
  frm6_lblSuchen = Label(this, this, "frm6_lblSuchen", "Suchvorgaben:", 230, 14, 70);
  frm6_lblSuchen->Visible = false;
  // Never typed into here: the hidden field carries the search text from SuchdialogOeffnen to
  // frm6_tmrStartTimer.
  frm6_edSuchen = Neu<TEdit>(this, this, "frm6_edSuchen", 300, 10, 110, 21);
  frm6_edSuchen->Text = "";
  frm6_edSuchen->Visible = false;
  // Holds two separate values while hidden: Tag is the number of the list mode, Checked says
  // whether the list face is on.
  frm6_chkModusL = Neu<TCheckBox>(this, this, "frm6_chkModusL", 420, 12, 100, 17);
  frm6_chkModusL->Caption = "Listenmodus";
  frm6_chkModusL->Visible = false;
  frm6_chkModusL->OnClick = klick(&TForm6::frm6_chkModusLClick);
  frm6_btnListeAkt = Knopf(this, this, "frm6_btnListeAkt", "Liste aktualisieren", 540, 8, 120);
  frm6_btnListeAkt->Visible = false;
  frm6_btnListeAkt->Enabled = false;
  frm6_btnListeAkt->OnClick = klick(&TForm6::frm6_btnListeAktClick);

  // The search panel.
  frm6_panSuchen = bau::Neu<TPanel>(this, this, "frm6_panSuchen", 8, 36, 845, 154);
  frm6_panSuchen->BevelOuter = bvLowered;
  TPanel* p = frm6_panSuchen;
  frm6_lblFilter = Label(this, p, "frm6_lblFilter", "Suchmaske:", 12, 20, 70);
  frm6_cbFilter = akbau::Auswahlliste(this, p, "frm6_cbFilter", 84, 16, 480, csDropDown);
  frm6_cbFilter->MaxLength = 250;
  frm6_cbFilter->DropDownCount = 25;
  frm6_cbFilter->OnChange = klick(&TForm6::frm6_cbFilterChange);
  frm6_cbFilter->OnEnter = klick(&TForm6::frm6_cbFilterEnter);
  frm6_cbFilter->OnExit = klick(&TForm6::frm6_cbFilterExit);
  frm6_cbFilter->OnClick = klick(&TForm6::frm6_cbFilterClick);
  // The key is passed by reference, so the handler can change or swallow it before the box sees
  // it.
  frm6_cbFilter->OnKeyPress = [this](TObject* s, char& k) { frm6_cbFilterKeyPress(s, k); };
  frm6_btnFilterGo = Knopf(this, p, "frm6_btnFilterGo", "S&uchen", 576, 14, 110);
  frm6_btnFilterGo->Default = true;
  frm6_btnFilterGo->OnClick = klick(&TForm6::frm6_btnFilterGoClick);
  frm6_imgInformation = kit::NeuesSymbol(this, p, "frm6_imgInformation", 696, 18, 81, "Informationen für Suchangaben");
  frm6_imgInformation->OnClick = klick(&TForm6::frm6_imgInformationClick);
  frm6_chkGrossKlein = Neu<TCheckBox>(this, p, "frm6_chkGrossKlein", 84, 56, 300, 17);
  frm6_chkGrossKlein->Caption = "&Gross-/Kleinschreibung beachten";
  frm6_chkGrossKlein->OnClick = klick(&TForm6::frm6_chkGrossKleinClick);
  frm6_chkAusgeblendet = Neu<TCheckBox>(this, p, "frm6_chkAusgeblendet", 84, 80, 300, 17);
  frm6_chkAusgeblendet->Caption = "Auch in aus&geblendeten Daten suchen";
  frm6_chkAusgeblendet->OnClick = klick(&TForm6::frm6_chkAusgeblendetClick);
  TLabel* hinweis = Label(this, p, "frm6_lblHinweis",
                          "Bis zu 10 Begriffe, durch Leerzeichen getrennt:  + UND,  - NICHT,  ' wörtlich,  "
                          "% Leerzeichen,  * Feldauswahl",
                          84, 112);
  hinweis->Font->Color = clGray;
  hinweis->AutoSize = false;
  hinweis->Width = 740;
  // The button stays hidden; its Tag passes the cursor position in the search text to
  // frm6_btnPopupClick, which reads it and sets it back to 0.
  frm6_btnPopup = Neu<TButton>(this, p, "frm6_btnPopup", 760, 14, 20, 20);
  frm6_btnPopup->Caption = "";
  frm6_btnPopup->Visible = false;
  frm6_btnPopup->OnClick = klick(&TForm6::frm6_btnPopupClick);

  // The image row above the result grid.
  const int x = Symbolreihe(
      this,
      {{&frm6_imgHilfe, "frm6_imgHilfe", 19, "Online Hilfe", &TForm6::frm6_imgHilfeClick},
       {&frm6_imgOptionen, "frm6_imgOptionen", 91, "Optionen für die Tabelle", &TForm6::frm6_imgOptionenClick},
       {&frm6_imgSchere, "frm6_imgSchere", 62, "Anzeige löschen", &TForm6::frm6_imgSchereClick},
       {&frm6_imgMarkierten, "frm6_imgMarkierten", 32, "Aktuell markierten Datensatz sichtbar machen",
        &TForm6::frm6_imgMarkiertenClick},
       {&frm6_imgListeEnde, "frm6_imgListeEnde", 83, "An das Ende der Liste scrollen", &TForm6::frm6_imgListeEndeClick},
       {&frm6_imgEditor, "frm6_imgEditor", 70, "An Texteditor übergeben", &TForm6::frm6_imgEditorClick},
       {&frm6_imgExport, "frm6_imgExport", 1, "Exportieren", &TForm6::frm6_imgExportClick},
       {&frm6_imgPersoenlich, "frm6_imgPersoenlich", 7, "Persönliche Listen", &TForm6::frm6_imgPersoenlichClick}},
      10, kSuchTop, 22);
  // Hidden until there is something to clear: Ergebnis shows it after a search with at least one
  // hit.
  frm6_imgSchere->Visible = false;
  // Symbolreihe returns the x behind its last icon. Eight icons from x = 10 at 22 apart give 186,
  // so the label starts at 194; another icon in the row moves it along.
  frm6_lblTitel5 = Label(this, this, "frm6_lblTitel5", "Daten (0):", x + 8, kSuchTop + 2, 160);
  frm6_lblTitel5->Font->Style = TFontStyles() << fsBold;
  frm6_lblTitel5->AutoSize = false;
  frm6_lblTitel5->Width = 160;
  frm6_btnAnzeigen =
      Knopf(this, this, "frm6_btnAnzeigen", "Datensatz im Reiter 'Liste' &zeigen", 470, kSuchTop - 4, 260);
  frm6_btnAnzeigen->Height = 22;
  frm6_btnAnzeigen->Visible = false;
  frm6_btnAnzeigen->OnClick = klick(&TForm6::frm6_btnAnzeigenClick);
  frm6_btnBeenden = Knopf(this, this, "frm6_btnBeenden", "&Beenden", 740, kSuchTop - 4, 110);
  frm6_btnBeenden->Height = 22;
  frm6_btnBeenden->Cancel = true;
  frm6_btnBeenden->OnClick = klick(&TForm6::frm6_btnBeendenClick);
  // FormResize does not set the left edge of these two, so the right anchor is what keeps them at
  // the window's edge when the width changes.
  for (TControl* c : std::initializer_list<TControl*>{frm6_btnAnzeigen, frm6_btnBeenden})
    c->Anchors = TAnchors{akTop, akRight};

  // The result grid and its options.
  frm6_grdDaten = akbau::Gitter(this, this, "frm6_grdDaten", 61, 2, 8, kSuchTop + 26, 845, 300);
  frm6_grdDaten->FixedCols = 0;
  frm6_grdDaten->FixedRows = 1;
  frm6_grdDaten->DefaultRowHeight = 18;
  frm6_grdDaten->GridLineWidth = 0;
  frm6_grdDaten->Options = TGridOptions{goFixedVertLine, goFixedHorzLine, goColSizing, goRowSelect, goThumbTracking};
  frm6_grdDaten->ScrollBars = ssBoth;
  frm6_grdDaten->FixedColor = farbe::kBlassgruen;
  // The rectangle goes on by reference, as the draw handler's signature asks for it.
  frm6_grdDaten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm6_grdDatenDrawCell(s, c, r, rc, st);
  };
  frm6_grdDaten->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm6_grdDatenMouseUp(s, b, sh, x, y);
  };
  frm6_grdDaten->OnDblClick = klick(&TForm6::frm6_grdDatenDblClick);

  // The order of the entries matters: frm6_chkModusLClick rewrites the one at index 4 for each
  // face, and index 0 is the heading. A new entry belongs at the end.
  frm6_clbOptionen = Neu<TCheckListBox>(this, this, "frm6_clbOptionen", 32, kSuchTop + 22, 260, 96);
  for (const char* t :
       {"     Optionen:", "Rahmen in Spalten anzeigen", "Rahmen in Zeilen anzeigen", "Zeilen unterschiedlich einfärben",
        "<zur Zeit ohne Funktion>", "Export/HTML nur sichtbare Spalten"})
    frm6_clbOptionen->Items->Add(t);
  frm6_clbOptionen->Header[0] = true;
  frm6_clbOptionen->Visible = false;
  frm6_clbOptionen->OnClickCheck = klick(&TForm6::frm6_clbOptionenClickCheck);

  // Works as a one-shot: FormShow enables it, and its own handler disables it on the first tick.
  frm6_tmrStart = akbau::Zeitgeber(this, "frm6_tmrStart", 250, klick(&TForm6::frm6_tmrStartTimer));
}

// Creates each icon and stores it through the address of the form's member, so the table at the
// call names the members to fill. The handler pointer is copied into the lambda because the table
// is gone once the call is over.
int TForm6::Symbolreihe(TWinControl* Parent, std::initializer_list<Symbolknopf> Knoepfe, int x, int y, int Abstand) {
  for (const Symbolknopf& k : Knoepfe) {
    *k.bild = kit::NeuesSymbol(this, Parent, k.name, x, y, k.symbol, k.hint);
    (*k.bild)->OnClick = [this, h = k.klick](TObject* s) { (this->*h)(s); };
    // The step is added after the last icon too, so the returned x is the next free place in the
    // row.
    x += Abstand;
  }
  return x;
}

// ---- Sources and caller ----

TStringGrid* TForm6::QuellGitter(suche::Quelle q) const {
  // The host may not exist, and neither may the panel zoom. The result is null then, which callers
  // have to check.
  SuchHost* h = Suchhost();
  switch (q) {
    case suche::Quelle::Schrankliste: return h ? h->SuchSchrankliste() : nullptr;
    case suche::Quelle::SchrankGeraete: return h ? h->SuchSchrankgeraete() : nullptr;
    case suche::Quelle::Zubehoerlinks: return h ? h->SuchZubehoerlinks() : nullptr;
    case suche::Quelle::PanelzoomGeraete: return Form15 ? Form15->frm15_grdGeraete : nullptr;
    case suche::Quelle::Geraeteliste: break;
  }
  return h ? h->Geraeteliste() : nullptr;
}

// Maps the Tag set by SuchdialogOeffnen to a window. An unknown number means the main window. The
// result can be null when a window does not exist or an opener hook is not set, so FormShow tests
// it before use.
TCustomForm* TForm6::Aufrufer() const {
  switch (Tag) {
    case 2: return Form2;
    case 13: return Oeffner().PatchdialogFenster ? Oeffner().PatchdialogFenster() : Formular("Form13");
    case 15: return Form15;
    case 17: return Form17;
    case 23: return Oeffner().LeitungseditorFenster ? Oeffner().LeitungseditorFenster() : nullptr;
    default: return Program() ? Program()->Window() : nullptr;
  }
}

// Each row of the host's field grid stands for one device field. Without a host or grid the count
// is 0, which leaves the personal mask empty and the result grid with a single column.
int TForm6::Felder() const {
  SuchHost* h = Suchhost();
  TStringGrid* g = h ? h->SuchGeraetefelder() : nullptr;
  return g ? static_cast<int>(g->RowCount) : 0;
}

// ---- Opening ----

void TForm6::FormShow(TObject*) {
  RunGuarded("TForm6::FormShow()", [&] {
    frm6_grdDaten->Visible = false;
    // The settings come first, as the window's place, the personal list's title and mask and the
    // last search text below are all taken from e_.
    EinstellungenLesen(Program() ? String(Program()->zKundeIni) : String());
    const TRect b = suche::Fenster(e_, Screen->Width, Screen->Height);
    SetBounds(b.Left, b.Top, b.Width(), b.Height());

    const suche::Uebergabe k =
        suche::Knopf(Tag, frm6_chkModusL->Tag, Program() ? String(Program()->zObjektEinzahl) : String());
    frm6_btnAnzeigen->Caption = k.Caption;
    frm6_btnAnzeigen->Font->Style = k.Fett ? TFontStyles() << fsBold : TFontStyles();
    // The calling window is disabled while the dialog is open and enabled again on closing.
    gesperrt_ = Aufrufer();
    if (gesperrt_) gesperrt_->Enabled = false;
    // Remembers whether the hook reported something hidden; FormClose calls the counterpart just
    // in that case.
    oZielSichtbar = Oeffner().LeitungszielVerbergen ? Oeffner().LeitungszielVerbergen() : false;
    frm6_btnAnzeigen->Visible = k.Sichtbar();

    if (e_.PersoTitel.empty()) e_.PersoTitel = "Komplette Liste";
    const int n = Felder();
    // The mask has one character per field, so a stored one of another length no longer matches
    // the columns and is replaced as a whole. With 60 fields and a stored mask of 58 characters,
    // the result is 60 times '1', all fields shown. This must come before the list mode is applied
    // below, which takes the mask over.
    if (static_cast<int>(e_.PersoMaske.size()) != n) e_.PersoMaske = String(static_cast<size_t>(n), '1');
    frm6_cbFilter->Text = Trim(e_.Aktuell);
    // Called directly because setting the Tag raises no click. The check state itself follows in
    // the start timer.
    frm6_chkModusLClick(frm6_chkModusL);
    Application->ProcessMessages();
    // The slower filling is left to the timer, so the window can appear first.
    frm6_tmrStart->Enabled = true;
  });
}

// Applies the face from the check state and the columns and source from the Tag. It runs at least
// once per opening and again when the start timer changes the check state, so it must stay
// repeatable.
void TForm6::frm6_chkModusLClick(TObject*) {
  RunGuarded("TForm6::frm6_chkModusLClick()", [&] {
    iListenmodus = frm6_chkModusL->Tag;
    oListenmodus = frm6_chkModusL->Checked;
    const int top = oListenmodus ? kListTop : kSuchTop;
    zDialogTitel = oListenmodus ? "Dialog Listen" : "Dialog Suchen";
    frm6_clbOptionen->Items->Strings[4] = oListenmodus ? "Ausgeblendete Geräte auflisten" : "<zur Zeit ohne Funktion>";
    // One lookup yields title, column mask, source grid and header colour together, so that they
    // cannot disagree. The start timer later builds the columns from zMaske and grdQuelle as set
    // here.
    const suche::Listenmodus m = suche::Modus(iListenmodus, e_.PersoTitel, e_.PersoMaske);
    zListenTitel = m.Titel;
    zMaske = m.Maske;
    grdQuelle = QuellGitter(m.Gitter);
    // Can open the panel but does not close it; FormClose hides it again.
    if (m.Persoenlich) frm6_panPersoenlich->Visible = true;

    frm6_grdDaten->FixedColor = m.Farbe;
    Gesicht(top, {frm6_imgHilfe, frm6_imgOptionen, frm6_imgSchere, frm6_imgMarkierten, frm6_imgListeEnde,
                  frm6_imgEditor, frm6_imgExport, frm6_imgPersoenlich});
    // Can hide the icon but never show it, so a mode change does not offer clearing where there
    // are no hits.
    frm6_imgSchere->Visible = !oListenmodus && frm6_imgSchere->Visible();
    frm6_imgPersoenlich->Visible = oListenmodus && iListenmodus != 11;
    // The height gained by moving the row up: 0 in the search face, 198 - 43 = 155 in the list
    // face. FormResize adds it to the grid's height, so it has to be set before the call below.
    frm6_lblTitel5->Tag = kSuchTop - top;
    frm6_lblTitel1->Caption = zListenTitel;
    Caption = zDialogTitel;
    FormResize(this);
  });
}

void TForm6::frm6_tmrStartTimer(TObject*) {
  // Stopped before anything else, since ProcessMessages below could otherwise deliver another tick
  // while this one is still at work.
  frm6_tmrStart->Enabled = false;
  RunGuarded("TForm6::frm6_tmrStartTimer()", [&] {
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    frm6_clbOptionen->Tag = 1;
    frm6_clbOptionenClickCheck(frm6_clbOptionen);
    frm6_chkGrossKlein->Checked = e_.GrossKlein;
    frm6_chkAusgeblendet->Checked = e_.SuchAusgeb;

    const int modus = frm6_chkModusL->Tag;
    // Mode 10 has a fixed width of 61 columns; the other modes follow the number of device fields.
    const int n = modus == 10 ? 61 : Felder();
    TStringGrid* g = frm6_grdDaten;
    g->Visible = false;
    // Back to the header and one empty row, which drops the rows of the previous opening. Two rows
    // are the minimum beside the one fixed row.
    g->RowCount = 2;
    g->ColCount = std::max(1, n);
    // Column 0 holds a row's whole record with its fields separated by pipes, so this single cell
    // contains all column titles.
    zKopf = grdQuelle ? String(grdQuelle->Cells[0][0]) : String();
    g->Cells[0][0] = zKopf;
    g->Cells[0][1] = "";
    for (int c = 0; c < n; ++c) {
      // A column is shown if the mask has a character other than '0' for it and the source has
      // that column; otherwise its width becomes 0. With mask "101" and n = 4, columns 0 and 2
      // take the source's widths, while 1 and 3 disappear, the last because the mask ends before
      // it.
      const bool an = c < static_cast<int>(zMaske.size()) && zMaske[static_cast<size_t>(c)] != '0';
      g->ColWidths[c] = an && grdQuelle && c < grdQuelle->ColCount ? grdQuelle->ColWidths[c] : 0;
    }
    // A change of the check state applies the list mode again and so switches the face.
    frm6_chkModusL->Checked = modus > 0;
    if (modus != 0) {
      if (modus == 10 && g->ColCount > 60) {
        // Hides columns 55 to 59; column 60 is set to 0 as well but gets its real width on the
        // next line.
        for (int c = 55; c <= 60; ++c) g->ColWidths[c] = 0;
        g->ColWidths[60] = 350;
        // Field numbers in the record count from 1, grid columns from 0: field 61 is the title of
        // column 60, just as field 41 goes with column 40 in mode 11.
        g->Cells[0][0] = DateiPipe(2, 61, String(g->Cells[0][0]), "Status Schutz");
      } else if (modus == 11 && g->ColCount > 40) {
        g->ColWidths[40] = 350;
        g->Cells[0][0] = DateiPipe(2, 41, String(g->Cells[0][0]), "Status Schutz");
      }
      Feldliste();
      frm6_btn1_Aktualisieren->Tag = 0;
      frm6_btn1_AktualisierenClick(frm6_btn1_Aktualisieren);
      frm6_btn1_Aktualisieren->Tag = 10;
      frm6_btn1_AktualisierenClick(frm6_btn1_Aktualisieren);
      frm6_btnListeAktClick(frm6_btnListeAkt);
    } else {
      const String s = Trim(frm6_edSuchen->Text());
      // Prefills the box without starting the search. An empty text or the placeholder leaves the
      // last search text that FormShow put there.
      if (!s.empty() && s != "<Ihre Angabe>") frm6_cbFilter->Text = s;
    }
    g->Visible = true;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  });
  // Set once more outside the guarded body, in case that was left before its own reset.
  Screen->Cursor = crDefault;
}

// ---- Size ----

void TForm6::FormResize(TObject*) {
  // Works from the client size plus fixed allowances and places the controls by offsets from w and
  // h. A client width of 900 gives w = 910 and a grid 855 wide.
  int w = ClientWidth + 10;
  if (w < 760) {
    Width = 760;
    w = 760;
  }
  int h = ClientHeight + 50;
  if (h < 480) {
    Height = 460;
    h = 460;
  }
  frm6_grdDaten->Width = w - 55;
  // With a client height of 600, h is 650, so the grid is 330 high in the search face and 330 +
  // 155 = 485 in the list face. The floor of 20 keeps the height positive.
  frm6_grdDaten->Height = std::max(20, static_cast<int>(frm6_lblTitel5->Tag) + h - 320);
  frm6_panSuchen->Width = w - 55;
  frm6_chkModusL->Left = w - 480;
  frm6_btnListeAkt->Left = w - 360;
  // The personal-list panel starts below the row of "Beenden" (the list face puts that row at the
  // top) and ends where the result grid ends.
  const int oben = std::max<int>(45, frm6_btnBeenden->Top + frm6_btnBeenden->Height + 4);
  frm6_panPersoenlich->Top = oben;
  // Lines the panel's right edge up with that of the grid, which starts at x = 8; a panel wider
  // than the space stays at the left margin.
  frm6_panPersoenlich->Left = std::max(8, w - 55 - frm6_panPersoenlich->Width() + 8);
  // What oben adds at the top is taken off the height, so the lower edge stays at h - 125 in both
  // faces.
  frm6_panPersoenlich->Height = h - 170 - (oben - 45);
  // The 80 leaves room for what stands above and below the lists. A panel height of 400 gives
  // lists of 320, the button at 364 and the icons at 368.
  const int listen = std::max(40, static_cast<int>(frm6_panPersoenlich->Height) - 80);
  frm6_clb1_Felder->Height = listen;
  frm6_lb1_Auswahl->Height = listen;
  const int unten = listen + 44;
  for (TControl* c : std::initializer_list<TControl*>{frm6_img1_FelderAlle, frm6_img1_FelderAufheben, frm6_img1_Sichern,
                                                      frm6_img1_Laden, frm6_img1_Loeschen, frm6_img1_Beenden})
    c->Top = unten + 4;
  frm6_btn1_ListeAkt->Top = unten;
}

// ---- Closing ----

void TForm6::frm6_btnBeendenClick(TObject*) { Close(); }

void TForm6::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm6::FormClose()", [&] {
    // Closing within the first 250 ms would otherwise let the start timer fill a dialog that is
    // already shut.
    frm6_tmrStart->Enabled = false;
    Screen->Cursor = crHourGlass;
    frm6_panPersoenlich->Visible = false;
    frm6_clbOptionen->Visible = false;
    const String ini = Program() ? String(Program()->zKundeIni) : String();
    // A path that is not empty also proves that Program() exists, which is why it is used here
    // without another test.
    if (!ini.empty()) EinstellungenSchreiben(ini, Program()->oKoordinaten);
    iSortR6 = 1;
    if (gesperrt_) {
      gesperrt_->Enabled = true;
      if (Program() && gesperrt_ == Program()->Window()) Program()->RepaintToolBar();
    }
    // Cleared so that a pointer to a window that may be destroyed later is not kept until the next
    // opening.
    gesperrt_ = nullptr;
    frm6_grdDaten->Visible = false;
    if (oZielSichtbar && Oeffner().LeitungszielZeigen) Oeffner().LeitungszielZeigen();
    oZielSichtbar = false;
  });
  Screen->Cursor = crDefault;
}
