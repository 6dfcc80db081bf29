// Velorin_6's configuration dialog TForm3: what the shared pages need of the main window.
#include "app/mainwindow/konfiguration.h"

#include "app/foundation/oeffner.h"
#include "app/mainwindow/einstellungen.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// Connects the shared configuration dialog to the main window: the overrides hand out its fields
// by reference or trigger its handlers. They use Form1 directly, so the main window must exist
// before a page calls them. Form3 itself may still be null, and KonfigurationZeigen then does
// nothing.
TForm3* velorin6::Form3 = nullptr;

void KonfigurationZeigen(int Aufrufer, int Seite) {
  if (Form3) Form3->SeiteZeigen(Aufrufer, Seite);
}

// Stores only the function; Form3 is tested at each call, so the entry may be made before the
// dialog is created.
void KonfigOeffnerEintragen() { Oeffner().Konfiguration = KonfigurationZeigen; }

GeneralOptions& TForm3::Konfigoptionen() { return *Form1; }

bool TForm3::EinstellungsFeldSuchen(const String& Sektion, const String& Schluessel, EinstellungsFeld& Feld) {
  // The leading :: selects the free function; without it the name would find this three-argument
  // member and not compile.
  return ::EinstellungsFeldSuchen(*Form1, Sektion, Schluessel, Feld);
}

int TForm3::HistorieMax() { return Form1->iHistorieMax; }

// A reference to the live field: what a page assigns here changes the device form's list at once.
String& TForm3::Typliste() { return Form1->Geraete->zTypListe; }

String& TForm3::Statusliste() { return Form1->Geraete->zStatusListe; }

void TForm3::KopfbereichAnordnen() {
  TForm1& f = *Form1;
  // With a toolbar at Top 0 and Height 30 the panels go to 33; a 50 high frm1_panDBank then puts
  // the tabs at 93.
  const int oben = f.frm1_ToolBar1->Top + f.frm1_ToolBar1->Height + 3;
  for (TControl* c : std::initializer_list<TControl*>{f.frm1_panDBank, f.frm1_panMdtInfo, f.frm1_panBenutzer})
    c->Top = oben;
  f.frm1_tabAuswahl->Top = oben + f.frm1_panDBank->Height + 10;
  // Moving child controls does not resize the form, so its resize handler is called by hand, after
  // the new positions are set.
  f.FormResize(&f);
  f.Repaint();
}

void TForm3::PfadInfoNeu() {
  Form1->frm1_rtfInfoPfadeMouseDown(Form1->frm1_rtfInfoPfade, mbMiddle, TShiftState(), 0, 0);
}

void TForm3::KundenInfoNeu() {
  Form1->frm1_rtfInfoKundeMouseDown(Form1->frm1_rtfInfoKunde, mbMiddle, TShiftState(), 0, 0);
}

void TForm3::BenutzerBeschriften(const String& Text) { Form1->frm1_lblBenutzer->Caption = Text; }

bool TForm3::NeuAnmelden() {
  Form1->frm1_MenuZusatz_SchutzClick(Form1->frm1_MenuZusatz_Schutz);
  // Read after the handler has returned, as the value belongs to the login it has just run.
  return !Form1->LoginCancelled();
}

void TForm3::ListeZeigen(int Liste) {
  TForm1& f = *Form1;
  switch (Liste) {
    case 0:
    case 1:
    case 2:
      f.frm1_tabAuswahl->ActivePageIndex = 2;
      // List 0 opens device page 0, list 1 page 4 and list 2 page 7.
      f.frm1_tabG_Geraete->ActivePageIndex = Liste == 0 ? 0 : Liste == 1 ? 4 : 7;
      break;
    case 3:
      f.frm1_tabAuswahl->ActivePageIndex = 3;
      f.frm1_tabS_Schrank->ActivePageIndex = 4;
      break;
    case 4:
      f.frm1_tabAuswahl->ActivePageIndex = 1;
      f.frm1_tabM_Mandant->ActivePageIndex = 0;
      break;
    default: break;
  }
}
