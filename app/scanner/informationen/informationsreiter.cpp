// The scanner's information tab: its controls, the information panel and the journal pane's export.
#include "app/scanner/informationen/informationsreiter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/reports/exporttext.h"
#include "app/scanner/export.h"
#include "app/scanner/hauptfenster.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/clipbrd.h"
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

InformationsReiter::InformationsReiter(TForm1& Fenster) : f_(Fenster) {
  TTabSheet* blatt = f_.frm1_tab5_Info;
  frm1_rtfInfoKunde = bau::Neu<TRichEdit>(&f_, blatt, "frm1_rtfInfoKunde", 30, 4, 730, 200);
  frm1_rtfInfoKunde->ReadOnly = true;
  frm1_rtfInfoKunde->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int, int) {
    frm1_rtfInfoKundeMouseDown(b);
  };
  frm1_rtf5_Logbuch = bau::Neu<TRichEdit>(&f_, blatt, "frm1_rtf5_Logbuch", 30, 210, 730, 150);
  frm1_rtf5_Logbuch->ReadOnly = true;
  const struct {
    TImage* InformationsReiter::*bild;
    const char* name;
    int symbol;
    const char* hint;
    int top;
  } kBilder[] = {
      {&InformationsReiter::frm1_img5_Hilfe, "frm1_img5_Hilfe", 2, "Online Hilfe", 4},
      {&InformationsReiter::frm1_img5_Export, "frm1_img5_Export", 8, "Exportieren", 24},
      {&InformationsReiter::frm1_img5_ExportL, "frm1_img5_ExportL", 8, "Exportieren", 210},
      {&InformationsReiter::frm1_img5_Schere, "frm1_img5_Schere", 9, "Aktuelle Anzeige löschen", 230},
      {&InformationsReiter::frm1_img5_ZWKopieren, "frm1_img5_ZWKopieren", 15, "Anzeige in Zwischenablage kopieren",
       250},
      {&InformationsReiter::frm1_img5_ZW, "frm1_img5_ZW", 15, "Zwischenablage anzeigen", 270},
  };
  for (const auto& b : kBilder) {
    this->*b.bild = kit::NeuesSymbol(&f_, blatt, b.name, 6, b.top, b.symbol, b.hint);
  }
  frm1_img5_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Reiter Netzwerk", ""); };
  frm1_img5_Export->OnClick = [this](TObject*) { frm1_rtfInfoKundeMouseDown(mbLeft); };
  frm1_img5_ExportL->OnClick = [this](TObject*) { frm1_img5_ExportLClick(); };
  frm1_rtf5_Logbuch->OnDblClick = [this](TObject*) { frm1_img5_ExportLClick(); };
  frm1_img5_Schere->OnClick = [this](TObject*) { frm1_rtf5_Logbuch->Clear(); };
  frm1_img5_ZWKopieren->OnClick = [this](TObject*) {
    Clipboard()->AsText = frm1_rtf5_Logbuch->Lines->Text();
    frm1_rtf5_Logbuch->SelStart = 0;
    ShowClipboardViewer();
  };
  frm1_img5_ZW->OnClick = [](TObject*) { ShowClipboardViewer(); };
}

void InformationsReiter::Anordnen(int W, int H) {
  frm1_rtfInfoKunde->Width = W - 60;
  frm1_rtf5_Logbuch->SetBounds(frm1_rtf5_Logbuch->Left, frm1_rtf5_Logbuch->Top, W - 60, std::max(H - 300, 20));
}

// The journal pane as rich text in the temporary folder, shown as the information panel's export is.
void InformationsReiter::frm1_img5_ExportLClick() {
  RunGuarded("TForm1::frm1_img5_ExportLClick()", [&] {
    const String datei = f_.zTempPfad + "Aktuelles_Logbuch.rtf";
    frm1_rtf5_Logbuch->Lines->SaveToFile(datei);
    ::Exportieren(0, 40, 0, "Aktuelles Logbuch", datei, frm1_rtf5_Logbuch);
  });
}

void InformationsReiter::frm1_rtfInfoKundeMouseDown(TMouseButton Button) {
  RunGuarded("TForm1::frm1_rtfInfoKundeMouseDown()", [&] {
    TRichEdit* p = frm1_rtfInfoKunde;
    if (Button == mbLeft) {
      const String datei = f_.zTempPfad + "Aktuelle_Kundeninformationen.rtf";
      p->Lines->SaveToFile(datei);
      ::Exportieren(0, 40, 0, "Aktuelle Kundeninformation", datei, p);
      return;
    }
    if (Button == mbRight) {
      f_.OptionenZeigen(0);
      return;
    }
    const String update = TIniFile(f_.zKundeIni).ReadString("Kunde", "UpdateDate", "unbekannt");
    p->Clear();
    p->PlainText = false;
    p->Paragraph->FirstIndent = 10;
    p->Paragraph->TabCount = 1;
    p->Paragraph->Tab[0] = 100;
    p->Paragraph->Alignment = taLeftJustify;
    const std::vector<std::vector<std::pair<const char*, String>>> gruppen = {
        {{"Aktueller Benutzer", DateiPipe(1, 1, f_.zAktBenutzer, "")},
         {"Letzte Änderung", DateiPipe(1, 4, f_.zAktBenutzer, "")},
         {"Letzter Login", DateiPipe(1, 5, f_.zAktBenutzer, "")},
         {"Online seit", p->Hint},
         {"Aktueller PC", f_.frm1_lblPCName->Caption() + " (" + f_.frm1_lblIP->Caption() + ")"}},
        {{"Aktuelle Version", kit::FT(1, f_.zVersionen)}, {"Letztes Update", update}},
        {{"Programm", f_.zProgPfad}, {"Update", f_.zUpdatePfad}, {"Temporär", f_.zTempPfad}},
        {{"Kunde", f_.zKundePfad},
         {"Berichte", f_.zBerichtePfad},
         {"HTML", f_.zHTMLPfad},
         {"Konfiguration", f_.zKonfigPfad}},
        {{"Hilfethemen", f_.zHilfeThemen}, {"Optionsdatei", "Optionen_Zarazuderud.dat"}, {"Kunde.ini", f_.zKundeIni}},
        {{"Datenbank ", f_.zDBTreiber}, {"Database", f_.zDBName}, {"Host Adresse", f_.zDBHost}},
    };
    p->Lines->Add("");
    for (const auto& gruppe : gruppen) {
      p->Paragraph->Numbering = nsBullet;
      for (const auto& [titel, wert] : gruppe) p->Lines->Add(String(titel) + "\t: " + wert);
      p->Paragraph->Numbering = nsNone;
      p->Lines->Add("");
    }
    p->SelStart = 0;
  });
}

}  // namespace scanner
