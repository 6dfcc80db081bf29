#include "app/scanner/liste/uebergabe.h"

#include <cctype>
#include <exception>

#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/listenreiter.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace scanner {

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
constexpr int kServer = 7;

// A whole number in decimal digits (one sign allowed); 0 for anything else.
int Ganzzahl(const String& Text) {
  if (Text.empty() || Text.size() > 9) return 0;
  size_t i = Text[0] == '-' || Text[0] == '+' ? 1 : 0;
  if (i == Text.size()) return 0;
  for (size_t j = i; j < Text.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(Text[j]))) return 0;
  return std::stoi(Text);
}

}  // namespace

UebergabeZiel UebergabeZielVon(const String& Hauptprogramm) {
  const String datei = ExtractFileName(Hauptprogramm);
  const String::size_type punkt = datei.rfind('.');
  return {ExtractFilePath(Hauptprogramm) + "Templates/", punkt == String::npos ? datei : datei.substr(0, punkt)};
}

String UebergabeDateiname() { return ZeitStempel(7, "") + "Templatevorlage aus TW-Zarazuderud.txt"; }

bool IstServerZeile(const String& Satz) { return Ganzzahl(DateiPipe(1, 16, Satz, "!!")) == kServer; }

std::vector<String> UebergabeZeilen(const TStringGrid& Liste, int Tag, int Markiert) {
  std::vector<String> zeilen;
  const int anzahl = Liste.RowCount;
  if (Tag == 1) {
    if (Markiert >= 1 && Markiert < anzahl && IstServerZeile(Liste.Cells[0][Markiert]))
      zeilen.push_back(Liste.Cells[0][Markiert]);
    return zeilen;
  }
  for (int r = 1; r < anzahl; ++r)
    if (const String satz = Liste.Cells[0][r]; IstServerZeile(satz)) zeilen.push_back(satz);
  return zeilen;
}

void UebergabeSchreiben(const String& Datei, const std::vector<String>& Zeilen) {
  String daten;
  for (const String& z : Zeilen) daten += z + "\r\n";
  ReplaceFileData(Datei, daten);
}

Uebergabe::Uebergabe(TForm1& Fenster) : f_(Fenster) {
  const struct {
    TImage* Uebergabe::*bild;
    TWinControl* parent;
    const char* name;
    int symbol;
    const char* hint;
    int left, top;
  } kBilder[] = {
      {&Uebergabe::frm1_img3_KX4UebergabeAlle, f_.frm1_tab3_Liste, "frm1_img3_KX4UebergabeAlle", 40,
       "Alle Daten als Template an Velorin übergeben", 4, 220},
      {&Uebergabe::frm1_img3_KX4UebergabeAkt, f_.frm1_tab3_Liste, "frm1_img3_KX4UebergabeAkt", 39,
       "Aktuellen Datensatz als Template an Velorin übergeben", 4, 240},
      {&Uebergabe::frm1_img2_KX4, f_.zEintraege->frm1_pan2_TreeView, "frm1_img2_KX4", 25, "Datenübergabe an Velorin",
       228, 4},
  };
  for (const auto& b : kBilder) {
    this->*b.bild =
        kit::NeuesSymbol(&f_, b.parent, b.name, b.left, b.top, b.symbol, b.hint, {}, {.Liste = f_.frm1_imgSymbole});
  }
  frm1_img3_KX4UebergabeAlle->OnClick = [this](TObject*) { frm1_img3_KX4UebergabeAlleClick(); };
  frm1_img3_KX4UebergabeAkt->OnClick = [this](TObject*) { frm1_img3_KX4UebergabeAktClick(); };
  frm1_img2_KX4->OnClick = [this](TObject*) { frm1_img2_KX4Click(); };
}

void Uebergabe::frm1_img3_KX4UebergabeAktClick() {
  frm1_img3_KX4UebergabeAlle->Tag = 1;
  frm1_img3_KX4UebergabeAlleClick();
}

void Uebergabe::frm1_img2_KX4Click() {
  f_.frm1_menuKX_Aufrufen->Tag = 1;
  f_.frm1_menuKX_AufrufenClick(f_.frm1_menuKX_Aufrufen);
}

void Uebergabe::frm1_img3_KX4UebergabeAlleClick() {
  const int tag = static_cast<int>(frm1_img3_KX4UebergabeAlle->Tag);
  frm1_img3_KX4UebergabeAlle->Tag = 0;
  f_.Reiter(2);
  const UebergabeZiel ziel = UebergabeZielVon(f_.zHauptprogramm);
  const String frage = tag == 1 ? "Wollen Sie jetzt den aktuell markierten Datensatz an Velorin x übergeben?"
                                : "Wollen Sie jetzt alle erfassten Datensätze an Velorin x übergeben?";
  if (Application->MessageBox(frage + "\r\rPfad für " + ziel.Name + ":\r" + ziel.Ordner, "Sicherheitsabfrage",
                              MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  const String datei = ziel.Ordner + UebergabeDateiname();
  auto* liste = f_.zListe->frm1_grd3_Liste;
  if (!liste || liste->RowCount <= 1) {
    ShowMessage(
        "In der Eintragsliste sind keine Daten vorhanden.\r"
        "Führen Sie erst im Reiter 'Scanner' einen Netzwerkscan durch.");
    return;
  }
  if (tag == 1) {
    const int r = liste->Row;
    if (r < 1 || r >= liste->RowCount || !IstServerZeile(liste->Cells[0][r])) {
      ShowMessage("Es ist kein Eintrag markiert bzw. der markierte Eintrag ist kein Server/PC Eintrag.");
      return;
    }
  }
  TProgressBar* balken = f_.frm1_proBalken;
  try {
    Screen->Cursor = crHourGlass;
    balken->Max = liste->RowCount;
    std::vector<String> zeilen;
    if (tag == 1) {
      zeilen = UebergabeZeilen(*liste, 1, liste->Row);
    } else {
      for (int r = 1; r < liste->RowCount; ++r) {
        balken->Position = r;
        if (IstServerZeile(liste->Cells[0][r])) zeilen.push_back(liste->Cells[0][r]);
      }
    }
    // A list without servers or PCs gives no file: the import would find nothing in it.
    if (zeilen.empty()) {
      balken->Position = 0;
      Screen->Cursor = crDefault;
      ShowMessage("In der Eintragsliste ist kein Server/PC Eintrag vorhanden.");
      return;
    }
    UebergabeSchreiben(datei, zeilen);
    balken->Position = 0;
    f_.Ordner(ziel.Ordner);
    Screen->Cursor = crDefault;
  } catch (const vcl::EHeadlessScript&) {
    Screen->Cursor = crDefault;
    throw;
  } catch (const std::exception& e) {
    balken->Position = 0;
    Screen->Cursor = crDefault;
    Application->MessageBox(String(e.what()), "TForm1::frm1_img3_KX4UebergabeClick", MB_OK | MB_ICONSTOP);
    return;
  }
  Application->MessageBox("Sie können nun die erzeugte Templatedatei im " + ziel.Name +
                              "\rüber das Symbol 'Templates' im Reiter 'Gerätetemplate importieren'\r"
                              "mit den Gerätedaten aus " +
                              ziel.Name + " abgleichen.",
                          "Information", MB_OK | MB_ICONINFORMATION);
}

}  // namespace scanner
