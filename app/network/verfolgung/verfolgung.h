#pragma once
// TForm25 "Geräteverfolgung": the current device of the main window followed from its socket and
// patches to the racks they name; the slots as a list (tab "Dose+Patches"), the racks on the
// location plan with the device (tab "Plan"), the data of the chosen rack (tab "Schrankdaten").
// Settings in kunde.ini [Verfolgung].
#include "app/objects/planschraenke.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

// The dialog's settings, each named by its key.
struct Verfolgungseinstellungen {
  int KoordX = 10, KoordY = 10, KoordB = 500, KoordH = 400;
  bool StartAuto = true, PlanPruef = true, Standort = true, ImgScroll = false, Linien = true, LineDuenn = false,
       RahmenZ = true, RahmenS = false, ZeileGrau = true, Vermeiden = true;
};

namespace velorin6 {

class TForm25 : public TForm {
 public:
  explicit TForm25(TComponent* AOwner);
  ~TForm25() override;

  // --- Window
  TPageControl* frm25_tabReiter;
  TTabSheet *frm25_tabPlan, *frm25_tabDaten, *frm25_tabDose;
  TStatusBar* frm25_stbStatus;
  TTimer* frm25_tmrStart;
  TButton *frm25_btnGVorlage, *frm25_btnGInfo, *frm25_btnGPatch, *frm25_btnSchrEdit, *frm25_btnBeenden;
  TPanel *frm25_panGeraet, *frm25_panLegende;
  TLabel *frm25_lblG0, *frm25_lblGeraet, *frm25_lblG1, *frm25_lblGeraetG;
  TImage *frm25_img2_Records, *frm25_img2_RecordsG;
  TLabel *frm25_lblLegendeG, *frm25_lblLegendeS, *frm25_lblLegendeA;
  TImage *frm25_imgLegendeG, *frm25_imgLegendeS, *frm25_imgLegendeA;

  // --- Tab "Plan"
  TImage* frm25_img1_Grafik;
  TScrollBar *frm25_scr1_Horz, *frm25_scr1_Vert;
  TComboBox* frm25_cb1_Faktor;
  TButton *frm25_btn1_Faktor, *frm25_btn1_Aktuell, *frm25_btn1_Koord, *frm25_btn1_AktSchrank;
  TCheckBox *frm25_chk1_Plan, *frm25_chk1_Auto, *frm25_chk1_Standort, *frm25_chk1_Scroll, *frm25_chk2_Pruefen;
  TLabel *frm25_lbl1_50, *frm25_lbl1_Grafik, *frm25_lbl3_50, *frm25_lbl3_Grafik, *frm25_lbl1_GPlan, *frm25_lbl1_GKoord,
      *frm25_lbl1_GrafikG, *frm25_lbl1_0;
  TCheckListBox *frm25_clb1_Schrank, *frm25_chk1_GrafikOpts;
  TImage *frm25_img1_Optionen, *frm25_img1_AlleSetzen1, *frm25_img1_AlleLoeschen1, *frm25_img1_ZoomK, *frm25_img1_ZoomB,
      *frm25_img1_ZoomH, *frm25_img1_ZoomP, *frm25_img1_ZoomM, *frm25_img1_ExtPrg, *frm25_img1_ExtSave,
      *frm25_img1_ExtOpen, *frm25_img1_Funktionen, *frm25_img1_Hilfe, *frm25_img1_Export, *frm25_img1_HTML,
      *frm25_img1_SchrInfo;
  // The quick-info panel with its icon bar.
  TPanel *frm25_pan1_ToolTip, *frm25_pan1_Symbole;
  TRichEdit* frm25_rtf1_ToolTip;
  TImage *frm25_img1_Beenden, *frm25_img1_SchrankMenu, *frm25_img1_Records;

  // --- Tab "Schrankdaten"
  TStringGrid* frm25_grd2_Schrank;
  TLabel *frm25_lbl2_0, *frm25_lbl2_Schrank;
  TImage *frm25_img2_Export, *frm25_img2_HTML, *frm25_img2_SchrInfo, *frm25_img2_Hilfe;

  // --- Tab "Dose+Patches"
  TStringGrid* frm25_grd3_Patch;
  TLabel *frm25_lbl3_Info, *frm25_lbl3_Geraet;
  TImage *frm25_img3_RecordsG, *frm25_img3_Patches, *frm25_img3_Export, *frm25_img3_HTML, *frm25_img3_Hilfe;

  // --- Run-time state
  // Rack data list and plan mark list (one entry per rack of the check list, then the device's);
  // created on show, freed on close.
  TStringList *frm25_slSchrDaten = nullptr, *frm25_slSchrKoord = nullptr;
  // What the picture routine draws onto the trace plan: the lists above, the point chain
  // (zLinienPunkte), the line and overlap options and the marked rack.
  SpurPlanDaten Spur;
  Verfolgungseinstellungen E;
  // The device record of the trace (after a device-port hop the other device's).
  String zGeraetesatz;
  // The file with the device part that the last "A&ktualisieren" drew: redraws keep it.
  String zLetzteGrafik;
  // The title of the quick info shown last.
  String zLetzteInfo;

  // --- Window (verfolgungfenster.cpp)
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm25_btnBeendenClick(TObject* Sender);
  void frm25_chk1_AutoClick(TObject* Sender);
  void frm25_chk2_PruefenClick(TObject* Sender);
  void frm25_chk1_ScrollClick(TObject* Sender);
  void frm25_chk1_StandortClick(TObject* Sender);
  void frm25_chk1_GrafikOptsClickCheck(TObject* Sender);
  void frm25_img1_OptionenClick(TObject* Sender);
  void frm25_img1_AlleSetzen1Click(TObject* Sender);
  void frm25_img1_AlleLoeschen1Click(TObject* Sender);
  void frm25_img1_ExportClick(TObject* Sender);
  void frm25_img1_HTMLClick(TObject* Sender);
  void frm25_img2_ExportClick(TObject* Sender);
  void frm25_img2_HTMLClick(TObject* Sender);
  void frm25_img3_ExportClick(TObject* Sender);
  void frm25_img3_HTMLClick(TObject* Sender);
  void frm25_img1_HilfeClick(TObject* Sender);
  void frm25_btn1_FaktorClick(TObject* Sender);
  void frm25_cb1_FaktorEnter(TObject* Sender);
  void frm25_cb1_FaktorExit(TObject* Sender);
  void frm25_cb1_FaktorKeyPress(TObject* Sender, char& Key);
  void frm25_img1_ZoomKClick(TObject* Sender);
  void frm25_img1_ZoomBClick(TObject* Sender);
  void frm25_img1_ZoomHClick(TObject* Sender);
  void frm25_img1_ZoomPClick(TObject* Sender);
  void frm25_img1_ZoomMClick(TObject* Sender);
  void frm25_img1_ExtPrgClick(TObject* Sender);
  void frm25_img1_ExtSaveClick(TObject* Sender);
  void frm25_img1_ExtOpenClick(TObject* Sender);
  void frm25_img1_FunktionenClick(TObject* Sender);
  void frm25_scr1_HorzScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void frm25_scr1_VertScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void frm25_stbStatusDrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect);
  void frm25_tabReiterChange(TObject* Sender);
  void frm25_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);

  // --- The trace (verfolgungspur.cpp)
  void frm25_tmrStartTimer(TObject* Sender);
  void frm25_btn1_AktSchrankClick(TObject* Sender);
  void frm25_btn1_AktuellClick(TObject* Sender);

  // --- Plan, lists and buttons (verfolgungplan.cpp)
  void frm25_img1_GrafikMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm25_img1_GrafikMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm25_rtf1_ToolTipMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm25_img1_BeendenClick(TObject* Sender);
  void frm25_img1_SchrankMenuClick(TObject* Sender);
  void frm25_clb1_SchrankClick(TObject* Sender);
  void frm25_clb1_SchrankClickCheck(TObject* Sender);
  void frm25_clb1_SchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm25_grd3_PatchDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm25_grd2_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm25_img2_RecordsClick(TObject* Sender);
  void frm25_img2_RecordsGClick(TObject* Sender);
  void frm25_img3_RecordsGClick(TObject* Sender);
  void frm25_btnGVorlageClick(TObject* Sender);
  void frm25_btnGPatchClick(TObject* Sender);
  void frm25_btnSchrEditClick(TObject* Sender);
  void frm25_img2_SchrInfoClick(TObject* Sender);

  // The zoom of the zoom combo (100 when it is no number). This, Neuzeichnen and Status: in
  // verfolgungfenster.cpp.
  int Zoom() const;
  // Draws the plan again at `zoom` (or fitted to `breite` x `hoehe`) with the plan and device of the
  // last "A&ktualisieren", the marks kept.
  void Neuzeichnen(int zoom, int breite, int hoehe);
  void Status(const String& text);

 private:
  void FensterBauen();
  void PlanBauen();
  void DatenBauen();
  void DoseBauen();
  void EinstellungenLesen();
  void EinstellungenSchreiben();
  void Geraetedialog(const String& name, bool sperren);
  void Ausgeben(int art, int modus, const String& titel, TObject* quelle);
};

extern TForm25* Form25;

}  // namespace velorin6
