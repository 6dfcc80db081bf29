// Velorin_6's record dialog: creation with its own controls, the caller types and their windows.
#include "app/objects/datensatzdialog.h"

#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/oeffner.h"
#include "app/objects/programmzustand.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// Stays null until a TForm2 has been created and stored here; DatensatzdialogZeigen tests it and
// gives false instead of opening anything. The one instance is reused, so whatever differs between
// record kinds has to be set anew at each opening.
TForm2* velorin6::Form2 = nullptr;

namespace {

using bau::Neu;

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("datensatzdialog.cpp", {
    Named<TCustomForm>("Form7"),
    Named<TCustomForm>("Form22"),
    Named<TCustomForm>("Form25"),
    Named<TCustomForm>("Form27"),
    Named<TStringGrid>("Form7", "frm7_grd2_Pseudo"),
});
// clang-format on

}  // namespace

// The base constructor has already built the grid, the menu, the function images and the start
// timer when this body runs, so the controls and handlers added here can rely on them. The 66
// passed up starts the base's image column below frm2_imgSQL, which stands at 40.
TForm2::TForm2(TComponent* AOwner) : DatensatzDialog(AOwner, 66) {
  frm2_imgSQL = kit::NeuesSymbol(this, this, "frm2_imgSQL", 10, 40, 15, "SQL Suche in DB", {}, {.Zeiger = false});

  // The panel starts hidden over the top rows of frm2_grdDaten, which has the same left and top
  // (40, 56). At 345 x 27 it has room for the combo box and the three images; the buttons from x =
  // 345 on and the labels from y = 30 on lie outside that area.
  frm2_panEingabe = Neu<TPanel>(this, this, "frm2_panEingabe", 40, 56, 345, 27);
  frm2_panEingabe->Color = farbe::kBlassgruen;
  frm2_panEingabe->Visible = false;
  frm2_cbP_Eingabe = Neu<TComboBox>(this, frm2_panEingabe, "frm2_cbP_Eingabe", 2, 3, 270, 21);
  frm2_cbP_Eingabe->Sorted = true;
  frm2_cbP_Eingabe->DropDownCount = 10;
  frm2_cbP_Eingabe->ShowHint = true;
  frm2_imgP_OK = kit::NeuesSymbol(this, frm2_panEingabe, "frm2_imgP_OK", 276, 5, 60, "Änderungen/Auswahl übernehmen",
                                  {}, {.Zeiger = false});
  frm2_imgP_Cancel = kit::NeuesSymbol(this, frm2_panEingabe, "frm2_imgP_Cancel", 298, 5, 61, "Eingabe abbrechen", {},
                                      {.Zeiger = false});
  frm2_imgP_Editor = kit::NeuesSymbol(this, frm2_panEingabe, "frm2_imgP_Editor", 320, 5, 62,
                                      "Individuelle Auswahltexte bearbeiten", {}, {.Zeiger = false});
  frm2_btnP_OK = Neu<TButton>(this, frm2_panEingabe, "frm2_btnP_OK", 345, 2, 70, 23);
  frm2_btnP_OK->Caption = "OK";
  frm2_btnP_Cancel = Neu<TButton>(this, frm2_panEingabe, "frm2_btnP_Cancel", 420, 2, 70, 23);
  frm2_btnP_Cancel->Caption = "Cancel";
  frm2_lblP_Col = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Col", 4, 30, 60, 13);
  frm2_lblP_Row = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Row", 70, 30, 60, 13);
  frm2_lblP_Text = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Text", 4, 48, 480, 13);

  frm2_tmrEingabe = new TTimer(this);
  frm2_tmrEingabe->Name = "frm2_tmrEingabe";
  frm2_tmrEingabe->Enabled = false;
  frm2_tmrEingabe->Interval = 250;

  // Handlers of this program's commands.
  frm2_tmrEingabe->OnTimer = [this](TObject* s) { frm2_tmrEingabeTimer(s); };
  // WertZelleWaehlen in the base takes OnSelectCell off while it moves the selection, so this
  // handler does not run for the selection that follows a record load.
  frm2_grdDaten->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm2_grdDatenSelectCell(s, c, r, ok); };
  frm2_grdDaten->OnGetEditText = [this](TObject* s, int c, int r, String& v) { frm2_grdDatenGetEditText(s, c, r, v); };
  frm2_cbP_Eingabe->OnChange = [this](TObject* s) { frm2_cbP_EingabeChange(s); };
  frm2_cbP_Eingabe->OnKeyPress = [this](TObject* s, char& k) { frm2_cbP_EingabeKeyPress(s, k); };
  // The image and the button share one handler. The casts give both pointers the common type that
  // the braced list needs.
  for (TControl* c : {static_cast<TControl*>(frm2_imgP_OK), static_cast<TControl*>(frm2_btnP_OK)})
    c->OnClick = [this](TObject* s) { frm2_imgP_OKClick(s); };
  for (TControl* c : {static_cast<TControl*>(frm2_imgP_Cancel), static_cast<TControl*>(frm2_btnP_Cancel)})
    c->OnClick = [this](TObject* s) { frm2_imgP_CancelClick(s); };
  frm2_imgP_Editor->OnClick = [this](TObject* s) { frm2_imgP_EditorClick(s); };
  frm2_imgAdressen->OnClick = [this](TObject* s) { frm2_imgAdressenClick(s); };
  frm2_MenuBearbeiten_Eintragen->OnClick = [this](TObject* s) { frm2_btnAendernClick(s); };
  frm2_imgDBAendern->OnClick = [this](TObject* s) { frm2_btnAendernClick(s); };
  frm2_MenuBearbeiten_Neu->OnClick = [this](TObject* s) { frm2_btnNeuClick(s); };
  frm2_btnAuftragZubehoer->OnClick = [this](TObject* s) { frm2_btnAuftragZubehoerClick(s); };
  frm2_MenuBearbeiten_Loeschen->OnClick = [this](TObject* s) { frm2_imgDBLoeschenClick(s); };
  frm2_imgDBLoeschen->OnClick = [this](TObject* s) { frm2_imgDBLoeschenClick(s); };
  frm2_imgZWKopieren->OnClick = [this](TObject* s) { frm2_imgZWKopierenClick(s); };
  frm2_imgZWEinfuegen->OnClick = [this](TObject* s) { frm2_imgZWEinfuegenClick(s); };
  frm2_imgZubehoer->OnClick = [this](TObject* s) { frm2_imgZubehoerClick(s); };
  frm2_imgExport->OnClick = [this](TObject* s) { frm2_imgExportClick(s); };
  frm2_imgSQL->OnClick = [this](TObject* s) { frm2_imgSQLClick(s); };
}

// Kind, row and caller number must be in place before ShowModal, because FormShow reads them
// through Vorbereiten and Aufrufer and the load takes its row from the caption. With Typ 10, Zeile
// "3" and Aufrufer 1, row 3 of the order list is shown while the main window is disabled. The call
// returns when the dialog has been closed.
bool DatensatzdialogZeigen(int Aufrufer, int Typ, const String& Zeile) {
  if (!Form2) return false;
  Form2->frm2_lblRow->Tag = Typ;
  Form2->frm2_lblRow->Caption = Zeile;
  Form2->Tag = Aufrufer;
  Form2->ShowModal();
  return true;
}

// The window that the dialog disables while it is open, by the dialog's Tag.
TCustomForm* TForm2::Aufrufer() {
  // The Oeffner hooks can be unset, so each is tested before its call; on null AufruferFreigeben
  // has no window to switch. A number without a case of its own, such as 1, gives the main window.
  switch (Tag) {
    case 7: return Formular("Form7");
    case 9: return Oeffner().HistorieFenster ? Oeffner().HistorieFenster() : nullptr;
    case 13: return Oeffner().PatchdialogFenster ? Oeffner().PatchdialogFenster() : nullptr;
    case 15: return Oeffner().PanelzoomFenster ? Oeffner().PanelzoomFenster() : nullptr;
    case 17: return Oeffner().PaneldatenFenster ? Oeffner().PaneldatenFenster() : nullptr;
    case 22: return Formular("Form22");
    case 25: return Formular("Form25");
    case 27: return Formular("Form27");
    default: return objekte::Programm().Window();
  }
}

// Runs in FormShow, before the start timer loads the record: the kind decides which list becomes
// frm2_grdQuelle and which commands are shown.
void TForm2::Vorbereiten() {
  const int typ = iTyp();
  GeraeteAnzeige& reiter = objekte::Anzeige();
  switch (typ) {
    case 1:
      frm2_grdQuelle = objekte::Host().Geraeteliste();
      Caption = "Datensatz (Gerät)";
      break;
    case 7:
      frm2_grdQuelle = Element<TStringGrid>(Formular("Form7"), "frm7_grd2_Pseudo");
      Caption = "Datensatz (Gerät/Schrank)";
      break;
    case 10:
      frm2_grdQuelle = reiter.frm1_grd4_Auftrag;
      Caption = "Datensatz (Geräteauftrag)";
      break;
    case 11:
      frm2_grdQuelle = reiter.frm1_grd7_Zubehoer;
      Caption = "Datensatz (Gerätezubehör)";
      break;
    default: break;
  }
  // Editing is switched on first and taken away again for devices, so the option left by the
  // previous opening does not matter.
  frm2_grdDaten->Options = frm2_grdDaten->Options << goEditing;
  if (typ == 1) frm2_grdDaten->Options = frm2_grdDaten->Options >> goEditing;

  const bool unterliste = typ == 10 || typ == 11;
  frm2_btnAuftragZubehoer->Visible = unterliste;
  frm2_imgAdressen->Visible = typ == 10;
  frm2_imgZubehoer->Visible = typ == 11;
  // Devices (kind 1) get neither the images nor the menu items for entering and deleting a record.
  for (TImage* b : {frm2_imgDBAendern, frm2_imgDBLoeschen}) b->Visible = typ != 1;
  for (TMenuItem* m :
       {frm2_MenuBearbeiten_Neu, frm2_MenuBearbeiten_N1, frm2_MenuBearbeiten_Eintragen, frm2_MenuBearbeiten_Loeschen})
    m->Visible = typ != 1;
  // Kind 7 is not browsed. This has to agree with Navigierbar(), which also stops the Refresh menu
  // item that stays visible for that kind.
  frm2_panNavi->Visible = typ != 7;
  frm2_MenuNavigation->Visible = typ != 7;
}

// The device list shows fields 1 to 55; every other list as many fields as it has columns.
int TForm2::Zeilen() { return frm2_grdQuelle == objekte::Host().Geraeteliste() ? 55 : frm2_grdQuelle->ColCount(); }
