#pragma once
// TForm27 "Schrankgruppen": the racks that share a group name. The group selector and the group's
// rack list, one rack's data, plans, contents report and drawing, and the group view, which draws
// every rack of the group side by side in grids made at run time. The caller sets the Tag (1 the
// main window, 13 the patch dialog, 14 the rack editor) and shows it modally. Data rules:
// schrankgruppedaten.h; the run-time rack strips: schrankstreifen.h.
#include <vector>

#include "app/racks/schrankgruppe/schrankgruppedaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TComboBox;
class TPageControl;
class TRichEdit;
class TScrollBar;
class TStaticText;
class TStatusBar;
class TTabSheet;
class TTrackBar;

namespace velorin6 {

class TForm27 : public TForm {
 public:
  explicit TForm27(TComponent* AOwner);

  // Header and tabs.
  TPanel* frm27_panOben;
  TLabel *frm27_lbl1, *frm27_lblSchrank;
  TImage* frm27_imgSchrankMenu;
  TButton *frm27_btnAktuell, *frm27_btnBeenden;
  TPageControl* frm27_tabReiter;
  TTabSheet *frm27_tabGruppen, *frm27_tabAnsicht, *frm27_tabStandort, *frm27_tabEtage, *frm27_tabInhalt, *frm27_tabLeer,
      *frm27_tabRaum;
  TStaticText* frm27_st1_GeraInfo;
  TStatusBar* frm27_stbStatus;
  TTimer* frm27_tmrStart;
  // Page "Schrankgruppen".
  TComboBox* frm27_cb1_Gruppe;
  TLabel *frm27_lbl1_10, *frm27_lbl1_11, *frm27_lbl1_Daten;
  TStringGrid *frm27_grd1_Liste, *frm27_grd1_Schrank;
  TPanel* frm27_pan1_Schrank;
  TCheckBox* frm27_chk1_Pruefen;
  TButton *frm27_btn1_Aktuell, *frm27_btn1_SchrDaten;
  TImage *frm27_img1_Hilfe, *frm27_img1_HTML, *frm27_img1_Export;
  // Page "Schrankansicht".
  TStringGrid* frm27_grd2_Schrank;
  TCheckListBox* frm27_chk2_SchrankOpts;
  TCheckBox* frm27_chk2_Vorschau;
  TButton *frm27_btn2_SchrVorsch, *frm27_btn2_Geraete;
  TLabel *frm27_lbl2_Geraet, *frm27_lbl_Tab2;
  TImage *frm27_img2_Funktionen, *frm27_img2_Hilfe, *frm27_img2_Optionen, *frm27_img2_Records, *frm27_img2_ZoomP,
      *frm27_img2_ZoomM;
  // Plan pages (index 0 site plan "3", 1 floor plan "4").
  struct Plan {
    TImage *Bild, *Funktionen, *Hilfe, *ZoomP, *ZoomM;
    TComboBox* Faktor;
    TButton *FaktorKnopf, *Aktuell, *Koord;
    TCheckBox *Auto, *Scroll, *Standort;
    TScrollBar *Horz, *Vert;
    TLabel *DateiTitel, *Datei, *Marker;
    int Code;
  } plan_[2];
  // Page "Schrankinhalt".
  TPanel* frm27_pan5_Anzeige;
  TComboBox* frm27_cb5_Funktion;
  TButton* frm27_btn5_Funktion;
  TRichEdit* frm27_rtf5_Anzeige;
  TImage *frm27_img5_Hilfe, *frm27_img5_Export;
  // Page "Schrankansicht Gruppe".
  TScrollBox* frm27_scr7_Box;
  TCheckListBox* frm27_chk7_SchrankOpts;
  TTrackBar *frm27_trb7_Breite, *frm27_trb7_Hoehe;
  TButton *frm27_btn7_Aktuell, *frm27_btn7_Geraete, *frm27_btn7_Grid;
  TLabel *frm27_lbl7_Geraet, *frm27_lbl7_Schrank, *frm27_lbl_Tab6;
  TImage *frm27_img7_Funktionen, *frm27_img7_Hilfe, *frm27_img7_Optionen, *frm27_img7_Records;

  // The group view's run-time objects, view i at index i - 1; their number is the Tag of frm27_tabRaum.
  std::vector<TStringGrid*> frm27_grdAnsicht;
  std::vector<TLabel*> frm27_lblAnsicht, frm27_lblIndex;
  std::vector<TImage*> frm27_imgMenue;

  schrankgruppe::Einstellungen e_;
  String zGeraAkt;

  // 12.101 window, selector, group list, rack data, plans, options.
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm27_tmrStartTimer(TObject* Sender);
  void frm27_btn1_AktuellClick(TObject* Sender);
  void frm27_cb1_GruppeClick(TObject* Sender);
  void frm27_cb1_GruppeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm27_btn1_SchrDatenClick(TObject* Sender);
  void PlanAktualisieren(int Seite, bool Freigeben);
  void frm27_btnAktuellClick(TObject* Sender);
  void frm27_chk2_SchrankOptsClickCheck(TObject* Sender);
  void frm27_chk7_SchrankOptsClickCheck(TObject* Sender);
  void frm27_btnBeendenClick(TObject* Sender);
  // 12.102 group view.
  void frm27_btn7_AktuellClick(TObject* Sender);
  void frm27_btn7_GeraeteClick(TObject* Sender);
  void frm27_btn2_GeraeteClick(TObject* Sender);
  void frm27_btn7_GridClick(TObject* Sender);
  void SpaltenAnwenden();
  void AnsichtenFreigeben();
  int Ansichten() const;
  // 12.103 preview, report, exports.
  void frm27_btn2_SchrVorschClick(TObject* Sender);
  void frm27_btn5_FunktionClick(TObject* Sender);
  void frm27_cb5_FunktionDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void FaktorClick(int Seite);
  void frm27_img1_ExportClick(TObject* Sender);
  void frm27_img5_ExportClick(TObject* Sender);
  void PlanExtern(int Seite, int Modus);
  void GruppeExtern(int Modus);
  // 12.104 drawing and mouse.
  void frm27_grd1_ListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm27_grd1_ListeSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm27_grd1_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void GridDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void GridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void GridMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void GridTopLeftChangedS(TObject* Sender);
  void LabelClick(TObject* Sender);
  void SchrFunkClick(TObject* Sender);
  void frm27_grd2_SchrankMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm27_tabReiterChange(TObject* Sender);
  void frm27_trb7_BreiteChange(TObject* Sender);
  void frm27_trb7_HoeheChange(TObject* Sender);
  // Menus and zoom.
  void FunktionenClick(int Seite, TObject* Sender);
  // The command of the function menu's entry `Tag` of the page (0 single rack view, 1 site plan,
  // 2 floor plan, 3 group view).
  void FunktionAusfuehren(int Seite, int Tag);
  // The hidden pictures of the function menus' zoom and outside-program entries, each running its
  // entry's command.
  void FunktionsbilderBauen();
  void frm27_img2_RecordsClick(TObject* Sender);
  void frm27_imgSchrankMenuClick(TObject* Sender);
  void frm27_img2_ZoomPClick(TObject* Sender);
  void PlanZoom(int Seite, int Art);
  void PlanScroll(int Seite, TScrollCode Code);

 private:
  void KopfBauen();
  void GruppenSeiteBauen();
  void AnsichtSeiteBauen();
  void PlanSeiteBauen(int Seite);
  void InhaltSeiteBauen();
  void RaumSeiteBauen();
  void AnsichtBauen(int i, const String& satz, TBitmap* icon, int hoehe, const String& ports);
  void Markieren(int i);
  void SchrankZeichnenHier(const String& satz, TStringGrid* g);
  TCustomForm* Aufrufer() const;
  void ZoomQuelleMelden(bool an);
  String Geraet() const;
  bool HatDaten(int i) const;
};

extern TForm27* Form27;
}  // namespace velorin6

// Opens the rack group window modally for caller `Aufrufer` (1 main window, 13 patch dialog, 14
// rack editor); the caller checks the right first.
void SchrankgruppenOeffnen(int Aufrufer);
