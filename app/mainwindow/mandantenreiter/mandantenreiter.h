#pragma once
// The tenant tab "Mandanten  F6" of the main window: the list of tenant databases and the switch
// between them, the tenant information with its input grid and the site plan refresh, and the
// hand-over of devices from one tenant to another through the hand-over file.
//
// The main window holds one, Form1->Mandantenreiter. Its constructor creates the pages' controls
// (owned by the window, under the names the program reaches them by) and binds their handlers;
// MandantenMenues binds the menu commands once the menu bar exists. Data work lives in free
// functions (mandantenreiterdaten.h).
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/grids.h"

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
namespace velorin6 {
class TForm1;
}
class TImage;
class TLabel;
class TMenuItem;

class MandantenReiter {
 public:
  // Creates the tab's controls on the pages of the main window `Fenster` and binds the handlers.
  explicit MandantenReiter(velorin6::TForm1& Fenster);
  MandantenReiter(const MandantenReiter&) = delete;
  MandantenReiter& operator=(const MandantenReiter&) = delete;

  // --- List page ---------------------------------------------------------------------------------
  TStringGrid* frm1_grdM1_MListe = nullptr;   // column 0: the tenant record of the row
  TButton* frm1_btnM1_Aktuell = nullptr;      // hidden: loads the list
  TButton* frm1_btnM1_AktuellInfo = nullptr;  // "Mandantendaten aktualisieren"
  TImage* frm1_imgM1_Wechseln = nullptr;
  TLabel* frm1_lblM1_Info = nullptr;
  TCheckListBox* frm1_chkM1_ListeOpts = nullptr;

  // --- Input page ------------------------------------------------------------------------------
  TStringGrid* frm1_grdM2_Eingabe = nullptr;  // cell (0,0) titles, (1,0) the working copy
  TButton *frm1_btnM2_Aktuell = nullptr, *frm1_btnM2_Eintragen = nullptr, *frm1_btnM2_Neu = nullptr,
          *frm1_btnM2_Loeschen = nullptr;

  // --- Provided devices page -------------------------------------------------------------------
  TStringGrid* frm1_grdM3_GListe = nullptr;  // column 0: a line of the hand-over file
  TButton* frm1_btnM3_Aktuell = nullptr;
  TLabel* frm1_lblM3_Info = nullptr;
  TCheckListBox* frm1_chkM3_ListeOpts = nullptr;
  TImage *frm1_imgM3_ListeMove = nullptr, *frm1_imgM3_ListeLeeren = nullptr;
  TImage *frm1_img1_Mandanten = nullptr, *frm1_img1_MandantenLoe = nullptr;  // on the device list page
  TMenuItem *frm1_MenuMandantGBereit_ListeKopieAlle = nullptr, *frm1_MenuMandantGBereit_ListeKopieAkt = nullptr,
            *frm1_MenuMandantGBereit_Kill = nullptr;

  // --- Site plan page --------------------------------------------------------------------------
  TButton *frm1_btnM4_Aktuell = nullptr, *frm1_btnM4_Faktor = nullptr, *frm1_btnM4_Koord = nullptr;
  TComboBox* frm1_cbM4_Faktor = nullptr;
  TImage *frm1_imgM4_Plan = nullptr, *frm1_imgM4_Drehen = nullptr;
  TLabel *frm1_lbl_TabM4 = nullptr, *frm1_lblTabM4_5 = nullptr;
  TCheckBox* frm1_chkM4_Plan = nullptr;

  void MandantenMenues();

  // --- Tenant list and switch (list page) ------------------------------------------------------
  void frm1_btnM1_AktuellClick(TObject* Sender);
  void frm1_grdM1_MListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  // Widens the shown columns of the list whose width cannot hold their title or an entry as drawn.
  void MListeBreiten();
  void frm1_grdM1_MListeSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm1_imgM1_WechselnClick(TObject* Sender);
  void frm1_chkM1_ListeOptsClickCheck(TObject* Sender);

  // --- Tenant information (input and site plan pages) ------------------------------------------
  void frm1_btnM2_AktuellClick(TObject* Sender);
  void frm1_btnM1_AktuellInfoClick(TObject* Sender);
  void frm1_btnM2_EintragenClick(TObject* Sender);
  void frm1_btnM2_NeuClick(TObject* Sender);
  void frm1_btnM2_LoeschenClick(TObject* Sender);
  void frm1_grdM2_EingabeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grdM2_EingabeGetEditText(TObject* Sender, int ACol, int ARow, String& Value);
  void frm1_grdM2_EingabeSetEditText(TObject* Sender, int ACol, int ARow, const String& Value);
  void frm1_grdM2_EingabeSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm1_btnM4_AktuellClick(TObject* Sender);
  // Marker coordinates on the site plan.
  void frm1_btnM4_KoordClick(TObject* Sender);
  void frm1_imgM4_PlanMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  // --- Hand-over of devices (provided devices page) --------------------------------------------
  void frm1_MenuMandantGBereit_ListeKopieAlleClick(TObject* Sender);
  void frm1_img1_MandantenLoeClick(TObject* Sender);
  void frm1_btnM3_AktuellClick(TObject* Sender);
  void frm1_MenuMandantGBereit_KillClick(TObject* Sender);
  void frm1_chkM3_ListeOptsClickCheck(TObject* Sender);
  void frm1_grdM3_GListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);

 private:
  velorin6::TForm1& f_;
  velorin6::TForm1& Mf() { return f_; }
  // Provides the marked or the visible devices; a move passes the hand-over lines of the records it
  // took (`verschoben`, the rows it may delete), so that the list is not walked a second time, and
  // writes them into the file itself, batch by batch.
  bool Bereitstellen(bool frage, bool nurAktuell, const std::vector<String>* verschoben = nullptr);
  // The list of provided devices filled from the lines of the hand-over file.
  void BereitListe(int tag, const std::vector<String>& zeilen);
  void Einfuegen();
  void ReiterM(int seite);
};
