// The database editor's record dialog: creation, showing, the field grid, the row load, options,
// layout, drawing and leaving.
#include "app/dbeditor/datensatzdialog/datensatzdialog.h"

#include "app/dbeditor/einstellungen.h"
#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/objects/datensatzdialogoptionen.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"

namespace dbeditor {

TForm2* Form2 = nullptr;

namespace {

using bau::Neu;

// [Datensatz] of kunde_db_editor.ini: the dialog's options (Index1 is the main window's and handled
// apart); the window's place is the shared dialog's.
std::vector<einstellung::Zeile<TForm2>> Datensatzoptionen() {
  std::vector<einstellung::Zeile<TForm2>> zeilen = datenfeld::Anzeigeoptionen<TForm2>("Datensatz");
  zeilen.push_back(einstellung::B<TForm2>("Datensatz", "AutoSicher", &TForm2::oAutoSicher, true));
  zeilen.push_back(einstellung::B<TForm2>("Datensatz", "MitAbfrage", &TForm2::oMitAbfrage, false));
  zeilen.push_back(einstellung::B<TForm2>("Datensatz", "InfoZeigen", &TForm2::oInfoZeigen, false));
  return zeilen;
}
const std::vector<einstellung::Zeile<TForm2>> kOptionen = Datensatzoptionen();

const std::vector<einstellung::Zeile<TForm1>>& Index1Zeile() {
  static const std::vector<einstellung::Zeile<TForm1>> zeile = {
      *einstellung::Suchen(SeitenEinstellungen<TForm1>(), "Datensatz", "Index1")};
  return zeile;
}

}  // namespace

void Index1Lesen(const TIniFile& ini) { einstellung::Lesen(ini, *Hauptfenster(), Index1Zeile()); }

void Index1Schreiben(TIniFile& ini) { einstellung::Schreiben(ini, *Hauptfenster(), Index1Zeile()); }

void Verlassen(TForm* Dialog, TButton* Beenden, const std::function<void()>& NeuLesen) {
  const int tag = Beenden->Tag;
  Beenden->Tag = 0;
  if (tag == 99) {
    Hauptfenster()->Enabled = true;
    NeuLesen();
  }
  Dialog->Close();
}

TForm2::TForm2(TComponent* AOwner) : DatensatzDialog(AOwner, 40) {
  Caption = "Datensatz (Record)";

  // The menu: no separator and no pseudo item; clearing, the options and the clipboard viewer
  // are menu items too.
  frm2_MenuBearbeiten_Neu->Caption = "Datensatz in DB &neu";
  frm2_MenuBearbeiten_N1->Visible = false;
  frm2_MenuBearbeiten_Leeren =
      kit::Menueeintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Leeren", "Anzeige löschen");
  frm2_MenuBearbeiten_Optionen =
      kit::Menueeintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Optionen", "Optionen für die Tabelle");
  frm2_MenuHilfe_Online->Caption = "Online Hilfe";
  frm2_MenuHilfe_Zwischenablage =
      kit::Menueeintrag(this, frm2_MenuHilfe, "frm2_MenuHilfe_Zwischenablage", "Zwischenablage");
  frm2_MenuGeraet_Pseudo->Visible = false;

  // The column of function images: without the address book and the device link; each shows the
  // hand cursor.
  for (TImage* b : {frm2_imgAdressen, frm2_imgZubehoer}) b->Visible = false;
  for (TImage* b : {frm2_imgHilfe, frm2_imgOptionen, frm2_imgExport, frm2_imgZWKopieren, frm2_imgZWEinfuegen,
                    frm2_imgZWClipboard, frm2_imgSchere}) {
    b->Picture->Bitmap()->Transparent = true;
    b->Transparent = true;
    b->Cursor = crHandPoint;
  }

  frm2_lblTitel->Width = 440;
  frm2_imgWarnung = Neu<TImage>(this, this, "frm2_imgWarnung", 40, 430, 16, 16);
  kit::SymbolBild(frm2_imgWarnung, 42);
  frm2_lblWarnung = Neu<TLabel>(this, this, "frm2_lblWarnung", 60, 432, 440, 13);
  frm2_lblWarnung->Caption = "Erstes Feld ist INDEX und daher geschützt (siehe Optionen links oben)";
  frm2_lblWarnung->Font->Color = clRed;

  // The field grid: a title row over one row per field, six columns, the values editable.
  frm2_grdDaten->SetBounds(40, 56, 540, 370);
  frm2_grdDaten->ColCount = 6;
  frm2_grdDaten->FixedRows = 1;
  frm2_grdDaten->GridLineWidth = 0;
  frm2_grdDaten->Options = frm2_grdDaten->Options << goEditing;

  // The buttons on the right: writing, then leaving; no write-back button.
  frm2_btnAuftragZubehoer->Visible = false;
  frm2_btnAendern = Neu<TButton>(this, this, "frm2_btnAendern", 530, 40, 160, 25);
  frm2_btnAendern->Caption = "Datensatz in &DB ändern";
  frm2_btnAendern->Enabled = false;
  frm2_btnNeu = Neu<TButton>(this, this, "frm2_btnNeu", 530, 70, 160, 25);
  frm2_btnNeu->Caption = "Datensatz in DB &neu";
  frm2_btnNeu->Enabled = false;
  frm2_btnNeu->TabOrder = frm2_btnBeenden->TabOrder;  // the write buttons come before "Beenden"
  frm2_btnAendern->TabOrder = frm2_btnNeu->TabOrder;
  frm2_btnBeenden->SetBounds(530, 110, 160, 25);
  frm2_btnAktuell->SetBounds(530, 140, 160, 25);
  frm2_lblRow->SetBounds(530, 170, 160, 13);
  frm2_lblRow->Hint = "Row aus Form1";

  frm2_clbOptionen->SetBounds(40, 56, 300, 160);
  frm2_clbOptionen->Items->Clear();
  datenfeld::OptionenFuellen(
      frm2_clbOptionen,
      {"Erstes Feld ist Indexfeld (Schutz)", "Nach Ändern/Neu autom. beenden", "Jede Änderung sofort in DB eintragen",
       "Sicherheitsabfragen bei Änderungen", "Informationsmeldungen anzeigen"});
  frm2_clbOptionen->Header[0] = true;

  frm2_panEingabe = Neu<TPanel>(this, this, "frm2_panEingabe", 40, 56, 345, 27);
  frm2_panEingabe->Color = farbe::kBlassgruen;
  frm2_panEingabe->Visible = false;
  frm2_cbP_Eingabe = Neu<TComboBox>(this, frm2_panEingabe, "frm2_cbP_Eingabe", 2, 3, 230, 21);
  frm2_rtfP_Edit = Neu<TRichEdit>(this, frm2_panEingabe, "frm2_rtfP_Edit", 2, 28, 300, 136);
  frm2_rtfP_Edit->Visible = false;
  frm2_imgP_OK = kit::NeuesSymbol(this, frm2_panEingabe, "frm2_imgP_OK", 236, 5, 60, "Änderungen/Auswahl übernehmen");
  frm2_imgP_Cancel = kit::NeuesSymbol(this, frm2_panEingabe, "frm2_imgP_Cancel", 256, 5, 61, "Eingabe abbrechen");
  frm2_imgP_Edit =
      kit::NeuesSymbol(this, frm2_panEingabe, "frm2_imgP_Edit", 276, 5, 62, "Zwischen Edit-/Auswahlfeld umschalten");
  frm2_imgP_ZWKopieren = kit::NeuesSymbol(this, frm2_panEingabe, "frm2_imgP_ZWKopieren", 296, 5, 31, "In ZW kopieren");
  frm2_imgP_ZWAnzeigen =
      kit::NeuesSymbol(this, frm2_panEingabe, "frm2_imgP_ZWAnzeigen", 316, 5, 33, "Clipboard (ZW) anzeigen");
  frm2_btnP_OK = Neu<TButton>(this, frm2_panEingabe, "frm2_btnP_OK", 306, 30, 40, 23);
  frm2_btnP_OK->Caption = "OK";
  frm2_btnP_Cancel = Neu<TButton>(this, frm2_panEingabe, "frm2_btnP_Cancel", 350, 30, 54, 23);
  frm2_btnP_Cancel->Caption = "Cancel";
  frm2_lblP_Col = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Col", 310, 60, 40, 13);
  frm2_lblP_Col->Caption = "-1";
  frm2_lblP_Row = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Row", 310, 78, 40, 13);
  frm2_lblP_Row->Caption = "-1";
  frm2_lblP_Text = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Text", 310, 96, 90, 13);
  for (TLabel* l : {frm2_lblP_Col, frm2_lblP_Row, frm2_lblP_Text}) l->Visible = false;

  // Leaving by the menu reads the records tab again after a write, as the button does.
  frm2_MenuDatei_Beenden->OnClick = [this](TObject* s) { frm2_btnBeendenClick(s); };
  frm2_grdDaten->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm2_grdDatenSelectCell(s, c, r, ok); };
  frm2_grdDaten->OnGetEditText = [this](TObject* s, int c, int r, String& v) { frm2_grdDatenGetEditText(s, c, r, v); };
  frm2_cbP_Eingabe->OnKeyPress = [this](TObject* s, char& k) { frm2_cbP_EingabeKeyPress(s, k); };
  for (TControl* c : {static_cast<TControl*>(frm2_imgP_OK), static_cast<TControl*>(frm2_btnP_OK)})
    c->OnClick = [this](TObject* s) { frm2_imgP_OKClick(s); };
  for (TControl* c : {static_cast<TControl*>(frm2_imgP_Cancel), static_cast<TControl*>(frm2_btnP_Cancel)})
    c->OnClick = [this](TObject* s) { frm2_imgP_CancelClick(s); };
  frm2_imgP_Edit->OnClick = [this](TObject* s) { frm2_imgP_EditClick(s); };
  frm2_imgP_ZWKopieren->OnClick = [this](TObject* s) { frm2_imgP_ZWKopierenClick(s); };
  frm2_imgP_ZWAnzeigen->OnClick = [this](TObject* s) { frm2_imgP_ZWAnzeigenClick(s); };
  for (TControl* c : {static_cast<TControl*>(frm2_btnAendern), static_cast<TControl*>(frm2_imgDBAendern)})
    c->OnClick = [this](TObject* s) { frm2_btnAendernClick(s); };
  frm2_MenuBearbeiten_Eintragen->OnClick = [this](TObject* s) { frm2_btnAendernClick(s); };
  frm2_btnNeu->OnClick = [this](TObject* s) { frm2_btnNeuClick(s); };
  frm2_MenuBearbeiten_Neu->OnClick = [this](TObject* s) { frm2_btnNeuClick(s); };
  frm2_imgDBLoeschen->OnClick = [this](TObject* s) { frm2_imgDBLoeschenClick(s); };
  frm2_MenuBearbeiten_Loeschen->OnClick = [this](TObject* s) { frm2_imgDBLoeschenClick(s); };
  frm2_MenuBearbeiten_Leeren->OnClick = [this](TObject* s) { frm2_imgSchereClick(s); };
  frm2_MenuBearbeiten_Optionen->OnClick = [this](TObject* s) { frm2_imgOptionenClick(s); };
  frm2_MenuHilfe_Zwischenablage->OnClick = [this](TObject* s) { frm2_imgZWClipboardClick(s); };
  frm2_imgZWKopieren->OnClick = [this](TObject* s) { frm2_imgZWKopierenClick(s); };
  frm2_imgZWEinfuegen->OnClick = [this](TObject* s) { frm2_imgZWEinfuegenClick(s); };
  frm2_imgExport->OnClick = [this](TObject* s) { frm2_imgExportClick(s); };
  // The items added here are drawn by the menu painter as the shared ones are.
  kit::MenuesMalen(this);

  SetBounds(5, 5, 700, 500);
}

bool TForm2::Index1() const { return Hauptfenster() && Hauptfenster()->oIndex1; }

String TForm2::Tabelle() const { return kit::FT(2, frm2_lblTitel->Hint); }

String TForm2::Einstellungsdatei() const {
  return IncludeTrailingPathDelimiter(Program()->zProgPfad) + "Kunde/kunde_db_editor.ini";
}

// The options as items 1 to 9 (item 5 is Index1).
std::vector<bool*> TForm2::Optionen() {
  return {&oStil.RahmenS, &oStil.RahmenZ, &oStil.ZeileOdd, &oZeileTop,  &Hauptfenster()->oIndex1,
          &oAutoEnde,     &oAutoSicher,   &oMitAbfrage,    &oInfoZeigen};
}

void TForm2::OptionenLesen(TIniFile& ini) {
  einstellung::Lesen(ini, *this, kOptionen);
  Index1Lesen(ini);
}

void TForm2::OptionenSchreiben(TIniFile& ini) {
  einstellung::Schreiben(ini, *this, kOptionen);
  Index1Schreiben(ini);
}

TCustomForm* TForm2::Aufrufer() { return Hauptfenster(); }

void TForm2::Vorbereiten() {
  Caption = "Datensatz (Record)";
  if (Tag < 2) frm2_grdQuelle = Hauptfenster()->frm1_grd6_Inhalt;
  frm2_grdDaten->Options = frm2_grdDaten->Options << goEditing;
}

// One row per field of the result below the title row.
int TForm2::Zeilen() {
  const int zeilen = frm2_grdQuelle ? frm2_grdQuelle->ColCount() : 2;
  return zeilen < 2 ? 2 : zeilen;
}

void TForm2::frm2_tmrStartTimer(TObject*) {
  frm2_tmrStart->Enabled = false;
  RunGuarded("TForm2::frm2_tmrStartTimer()", [&] {
    TStrings* info = Hauptfenster()->frm1_lb6_Felder->Items;
    if (info->Count < 5) {
      zFeldNamen = "|?|";
      zFeldTypen = zFeldLaengen = zFeldNummern = zFeldIndex = "||";
    } else {
      zFeldNamen = info->Strings[0];
      zFeldTypen = info->Strings[1];
      zFeldLaengen = info->Strings[2];
      zFeldNummern = info->Strings[3];
      zFeldIndex = info->Strings[4];
    }
    const struct {
      const char* titel;
      int breite;
    } spalten[] = {{"Bezeichnung", 125}, {"Feldinhalt", 250}, {"Feld Typ", 100},
                   {"Feld Len.", 70},    {"Feld Index", 70},  {"Feld No.", 70}};
    frm2_grdDaten->ColCount = 6;
    for (int c = 0; c < 6; ++c) {
      frm2_grdDaten->ColWidths[c] = spalten[c].breite;
      frm2_grdDaten->Cells[c][0] = spalten[c].titel;
    }
    frm2_grdDaten->RowCount = Zeilen();
    for (int k = 1; k < frm2_grdDaten->RowCount; ++k) {
      frm2_grdDaten->Cells[0][k] = kit::FT(k, zFeldNamen);
      frm2_grdDaten->Cells[2][k] = kit::FT(k, zFeldTypen);
      frm2_grdDaten->Cells[3][k] = kit::FT(k, zFeldLaengen);
      frm2_grdDaten->Cells[4][k] = kit::FT(k, zFeldIndex);
      frm2_grdDaten->Cells[5][k] = kit::FT(k, zFeldNummern);
    }
    Application->ProcessMessages();
    frm2_btnAktuell->Tag = 0;
    frm2_btnAktuellClick(frm2_btnAktuell);
    Application->ProcessMessages();
    frm2_clbOptionen->Tag = 1;
    frm2_clbOptionenClickCheck(frm2_clbOptionen);
  });
}

// The row record's fields into the value column; the key value as loaded.
void TForm2::Einsetzen(const String& satz) {
  for (int k = 1; k < frm2_grdDaten->RowCount; ++k) frm2_grdDaten->Cells[1][k] = kit::FT(k, satz);
  zSchluessel = frm2_grdDaten->Cells[1][1];
}

// A loaded row counts as unchanged: nothing to write.
void TForm2::Geladen() {
  frm2_btnAendern->Enabled = false;
  frm2_btnNeu->Enabled = false;
}

// The value of the first field, of the second while the first is the protected index.
void TForm2::ErsteZelleWaehlen() {
  const int zeile = Index1() && frm2_grdDaten->RowCount > 2 ? 2 : 1;
  frm2_grdDaten->Selection = TGridRect(1, zeile, 1, zeile);
}

// Empties every value, the key's too.
void TForm2::frm2_imgSchereClick(TObject*) {
  for (int k = 1; k < frm2_grdDaten->RowCount; ++k) frm2_grdDaten->Cells[1][k] = "";
  frm2_grdDaten->Invalidate();
}

void TForm2::FormResize(TObject*) {
  const int b = ClientWidth, h = ClientHeight;
  const int unten = Index1() ? 26 : 6;
  frm2_grdDaten->SetBounds(40, 56, b - 220 > 200 ? b - 220 : 200, h - 56 - unten > 100 ? h - 56 - unten : 100);
  // The index warning below the grid, shown while the first field is protected.
  frm2_imgWarnung->SetBounds(40, h - 22, 16, 16);
  frm2_lblWarnung->SetBounds(60, h - 20, 440, 13);
  frm2_imgWarnung->Visible = Index1();
  frm2_lblWarnung->Visible = Index1();
  for (TControl* c : {static_cast<TControl*>(frm2_btnAendern), static_cast<TControl*>(frm2_btnNeu),
                      static_cast<TControl*>(frm2_btnBeenden), static_cast<TControl*>(frm2_btnAktuell),
                      static_cast<TControl*>(frm2_lblRow)})
    c->Left = b - 170;
}

void TForm2::frm2_grdDatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm2::frm2_grdDatenDrawCell()", [&] {
    const TColor schrift = ACol == 1 ? clRed : ACol <= 3 ? clMaroon : clGray;
    FeldzelleZeichnen(frm2_grdDaten, ACol, ARow, Rect, State, oStil, schrift,
                      Index1() ? Hauptfenster()->frm1_imgSymbole : nullptr);
  });
}

// After a write or delete the main window reads the records tab again.
void TForm2::frm2_btnBeendenClick(TObject*) {
  RunGuarded("TForm2::frm2_btnBeendenClick()", [&] {
    Verlassen(this, frm2_btnBeenden,
              [] { Hauptfenster()->Datensaetzeseite->frm1_btn6_AktuellClick(Hauptfenster()->frm1_btn6_Aktuell); });
  });
}

}  // namespace dbeditor
