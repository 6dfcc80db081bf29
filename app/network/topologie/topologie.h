#pragma once
// TForm24 "Topologien": the racks of a selection and the lines between them as a circle picture
// (tabs "Vorgaben" and "Anzeige"), the same racks on their site plans ("Gelände"), and the data and
// view of one rack ("Schrankdaten", "Schrankansicht"). Settings in kunde.ini [Topologie].
#include <functional>
#include <memory>
#include <vector>

#include "app/network/schrankauswahl.h"
#include "app/network/topologie/schrankdatenansicht.h"
#include "app/network/topologie/topologiedaten.h"
#include "app/objects/planschraenke.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

// The dialog's settings, each named by its key.
struct Topologieeinstellungen {
  int KoordX = 10, KoordY = 10, KoordB = 500, KoordH = 400;
  bool NurName = true, GrKlein = false, SchrAdd = true, ListeSE = true, PanelIgno = true, imgScroll = false;
  topologie::Anzeigeoptionen Anzeige;
  int Drehung = 0;
  bool PlanPruef = true;
  // The site plan's options (tab "Gelände").
  bool Linien4 = true, LineDuenn4 = false, optInfo4 = true, optVerbP = false, optVerbL = false, optVerbS = false,
       optSameS = false, optAktSch4 = true, optSchRght = true, optSchOhne = false, Vermeiden = true;
  bool StartAuto4 = true, imgScroll4 = false;
  // The rack view's options (tab "Schrankansicht").
  bool Nummern = true, Entwurf = false, AK_Komp = true, Quickinfo = true, PanelInfo = true, PortsBelegt = false;
  int PanelHoehe = 20, SchrBreite = 350;
  bool Vorschau = true;
};

namespace velorin6 {

class TForm24 : public TForm {
 public:
  explicit TForm24(TComponent* AOwner);
  ~TForm24() override;

  // --- Window
  TPageControl* frm24_tabReiter;
  TTabSheet *frm24_tabVorgaben, *frm24_tabAnzeige, *frm24_tabGelaende, *frm24_tabDaten, *TabSheet1;
  TStatusBar* frm24_stbStatus;
  TButton* frm24_btnBeenden;
  TTimer* frm24_tmrStart;
  TLabel *frm24_lblLegende0, *frm24_lblLegende1, *frm24_lblLegende2, *frm24_lblLegende3, *frm24_lblLegende4,
      *frm24_lblLegendeB, *frm24_lblLegendeR;
  TImage *frm24_imgLegendeB, *frm24_imgLegendeR;

  // --- Tab "Vorgaben": the rack selection and the panel and line types
  std::unique_ptr<Schrankauswahl> Auswahl;
  TGroupBox *frm24_box1_Schrank, *frm24_box1_Panel, *frm24_box1_Leitung;
  TEdit *frm24_ed1_Filter, *frm24_ed1_Schrank;
  TComboBox* frm24_cb1_Standort;
  TButton *frm24_btn1_Aktuell, *frm24_btn1_Ermitteln, *frm24_btnAnzeige;
  TCheckListBox *frm24_clb1_Schrank, *frm24_chk1_SucheOpts, *frm24_clb1_Panel, *frm24_clb1_Leitung;
  TLabel* frm24_lbl1_Anzahl;
  TCheckBox* frm24_chk1_Panel;
  TMemo* frm24_mem1_Hinweis;
  TImage *frm24_img1_Optionen, *frm24_imgReset, *frm24_img1_Info, *frm24_img1_AlleSetzen1, *frm24_img1_AlleLoeschen1,
      *frm24_img1_AlleSetzen2, *frm24_img1_AlleLoeschen2, *frm24_img1_AlleSetzen3, *frm24_img1_AlleLoeschen3,
      *frm24_img1_Hilfe, *frm24_img1_Schrank;
  TProgressBar* frm24_pro1_Balken;

  // --- Tab "Anzeige": the topology picture
  TImage* frm24_img2_Grafik;
  TScrollBar *frm24_scr2_Horz, *frm24_scr2_Vert;
  TComboBox* frm24_cb2_Faktor;
  TCheckBox *frm24_chk2_Plan, *frm24_chk2_Scroll;
  TButton *frm24_btn2_Aktuell, *frm24_btn2_Koord;
  TLabel *frm24_lbl2_Grafik, *frm24_lbl2_50, *frm24_lbl2_1, *frm24_lbl2_Balken;
  TCheckListBox* frm24_chk2_GrafikOpts;
  TImage *frm24_img2_Optionen, *frm24_img2_Hilfe, *frm24_img2_Drehen, *frm24_img2_Export, *frm24_img2_HTML,
      *frm24_img2_Beenden;
  TTrackBar* frm24_trb2_Drehen;
  TEdit* frm24_ed2_Grad;
  TTimer* frm24_tmr2_Drehen;
  TPanel* frm24_pan2_ToolTip;
  TRichEdit* frm24_rtf2_ToolTip;

  // --- Tab "Gelände": the site plan (its drawing and handlers come with the site plan view)
  TImage *frm24_img4_Plan, *frm24_img4_Optionen, *frm24_img4_Hilfe, *frm24_img4_AlleSetzen1, *frm24_img4_AlleLoeschen1,
      *frm24_img4_SchrankInfo, *frm24_img4_Beenden, *frm24_img4_Export, *frm24_img4_HTML;
  TCheckListBox *frm24_clb4_Schrank, *frm24_chk4_GrafikOpts;
  TListBox* frm24_lb4_OhnePlan;
  TLabel *frm24_lbl4_20, *frm24_lbl4_50, *frm24_lbl4_Grafik, *frm24_lbl4_51, *frm24_lbl4_Schrank, *frm24_lbl4_Daten;
  TButton *frm24_btn4_Information, *frm24_btn4_Aktuell, *frm24_btn4_Koord;
  TProgressBar* frm24_pro4_Balken;
  TCheckBox *frm24_chk4_Scroll, *frm24_chk4_Plan, *frm24_chk4_Auto;
  TScrollBar *frm24_scr4_Horz, *frm24_scr4_Vert;
  TComboBox* frm24_cb4_Faktor;
  TPanel* frm24_pan4_ToolTip;
  TRichEdit* frm24_rtf4_ToolTip;

  // --- Tabs "Schrankdaten" and "Schrankansicht" (their filling comes with the rack data view)
  TStringGrid *frm24_grd3_Schrank, *frm24_grd5_Schrank;
  TComboBox *frm24_cb3_Schrank, *frm24_cbS5_SchrCanvas;
  TLabel *frm24_lbl3_Schrank, *frm24_lbl5_PortDaten;
  TCheckBox *frm24_chk3_Pruefen, *frm24_chk5_Vorschau;
  TPanel* frm24_panS5_SchrInfo;
  TRichEdit* frm24_rtfS5_SchrInfo;
  TButton* frm24_btn5_PortDaten;
  TCheckListBox* frm24_chk5_SchrankOpts;
  TImage *frm24_img5_Optionen, *frm24_img5_Hilfe;
  TTrackBar* frm24_trb5_SchrHoehe;

  // The rack data and rack view of these two tabs (app/network/topologie/schrankdatenansicht.h).
  std::unique_ptr<Schrankdatenansicht> Schrankteil;

  // --- Run-time state
  TStringList *frm24_slTopologie = nullptr, *frm24_slVerbindungen = nullptr, *frm24_slPlan = nullptr;
  int iDrehung = 0;
  Topologieeinstellungen E;
  // The node rectangles of the last drawing, in list order (the hit test walks them).
  std::vector<TRect> Rechtecke;
  // The hover texts of the last evaluated mouse positions (topology, site plan).
  String LetzterHover2, LetzterHover4;
  // The site plan's rack list rebuilt after a collection (frm24_btn4_AktSchrankClick of the site
  // plan view, which sets it).
  TNotifyEvent GelaendeSchraenke;

  // --- Window (FormShow ... status bar)
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm24_tmrStartTimer(TObject* Sender);
  void frm24_tabReiterChange(TObject* Sender);
  void frm24_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm24_stbStatusDrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect);
  void frm24_btnBeendenClick(TObject* Sender);
  void frm24_chk2_GrafikOptsClickCheck(TObject* Sender);
  void frm24_chk4_GrafikOptsClickCheck(TObject* Sender);
  void frm24_chk5_SchrankOptsClickCheck(TObject* Sender);
  void frm24_chk3_PruefenClick(TObject* Sender);
  void frm24_btn4_InformationClick(TObject* Sender);
  void Status(const String& text);

  // --- Selection lists of panel and line types, the site plan's rack list
  void frm24_clb1_PanelClickCheck(TObject* Sender);
  void frm24_chk1_PanelClick(TObject* Sender);
  void frm24_clb1_LeitungClickCheck(TObject* Sender);
  void frm24_clb4_SchrankClickCheck(TObject* Sender);
  void frm24_clb4_SchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);

  // --- Collection and picture
  void frm24_btnAnzeigeClick(TObject* Sender);
  void frm24_btn2_AktuellClick(TObject* Sender);
  // The file of the day's picture in the temporary folder.
  String Bilddatei() const;

  // --- Mouse on the topology picture
  void frm24_img2_GrafikMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm24_img2_GrafikMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm24_rtf2_ToolTipMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm24_img2_BeendenClick(TObject* Sender);

  // --- Site plan view (lageplan.cpp): the rack lists of the tab "Gelände", the refresh, the mouse
  // on the plan, the location plan of the tab "Vorgaben"
  TImage* frm24_img1_Standort;
  TLabel* frm24_lbl4_0;
  TButton* frm24_btn4_AktSchrank;
  // What the picture routine draws onto the site plan (page 244): the lists and the options.
  GelaendePlanDaten Plandaten;
  void frm24_btn4_AktSchrankClick(TObject* Sender);
  void frm24_btn4_AktuellClick(TObject* Sender);
  void frm24_lb4_OhnePlanDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm24_lb4_OhnePlanDblClick(TObject* Sender);
  void frm24_img1_StandortClick(TObject* Sender);
  void frm24_img4_PlanMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm24_img4_PlanMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm24_rtf4_ToolTipMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm24_img4_BeendenClick(TObject* Sender);
  // The site plan drawn again at `zoom` (or fitted) from the ticks kept in frm24_slPlan.
  void Lageplan(int p1, int zoom, int breite, int hoehe, const String& datei);

  // --- Rotation of the topology circle (drehung.cpp)
  void frm24_img2_DrehenClick(TObject* Sender);
  void frm24_trb2_DrehenChange(TObject* Sender);
  void frm24_ed2_GradChange(TObject* Sender);
  void frm24_ed2_GradEnter(TObject* Sender);
  void frm24_ed2_GradKeyPress(TObject* Sender, char& Key);
  void frm24_tmr2_DrehenTimer(TObject* Sender);

  // --- Picture panel controls of the topology picture ("2") and the site plan ("4")
  // (bildsteuerung.cpp)
  TButton *frm24_btn2_Faktor, *frm24_btn4_Faktor;
  TImage *frm24_img2_ZoomK, *frm24_img2_ZoomB, *frm24_img2_ZoomH, *frm24_img2_ZoomP, *frm24_img2_ZoomM,
      *frm24_img2_ExtPrg, *frm24_img2_ExtSave, *frm24_img2_ExtOpen, *frm24_img2_Funktionen;
  TImage *frm24_img4_ZoomK, *frm24_img4_ZoomB, *frm24_img4_ZoomH, *frm24_img4_ZoomP, *frm24_img4_ZoomM,
      *frm24_img4_ExtPrg, *frm24_img4_ExtSave, *frm24_img4_ExtOpen, *frm24_img4_Funktionen;
  void frm24_img2_ZoomKClick(TObject* Sender);
  void frm24_img2_ZoomBClick(TObject* Sender);
  void frm24_img2_ZoomHClick(TObject* Sender);
  void frm24_img2_ZoomPClick(TObject* Sender);
  void frm24_img2_ZoomMClick(TObject* Sender);
  void frm24_btn2_FaktorClick(TObject* Sender);
  void frm24_img2_ExtPrgClick(TObject* Sender);
  void frm24_img2_ExtSaveClick(TObject* Sender);
  void frm24_img2_ExtOpenClick(TObject* Sender);
  void frm24_img2_FunktionenClick(TObject* Sender);
  void frm24_scr2_HorzScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void frm24_scr2_VertScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void frm24_img2_ExportClick(TObject* Sender);
  void frm24_img2_HTMLClick(TObject* Sender);
  void frm24_img4_ZoomKClick(TObject* Sender);
  void frm24_img4_ZoomBClick(TObject* Sender);
  void frm24_img4_ZoomHClick(TObject* Sender);
  void frm24_img4_ZoomPClick(TObject* Sender);
  void frm24_img4_ZoomMClick(TObject* Sender);
  void frm24_btn4_FaktorClick(TObject* Sender);
  void frm24_img4_ExtPrgClick(TObject* Sender);
  void frm24_img4_ExtSaveClick(TObject* Sender);
  void frm24_img4_ExtOpenClick(TObject* Sender);
  void frm24_img4_FunktionenClick(TObject* Sender);
  void frm24_scr4_HorzScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void frm24_scr4_VertScroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void frm24_img4_ExportClick(TObject* Sender);
  void frm24_img4_HTMLClick(TObject* Sender);

 private:
  void LageplanBauen();
  void DrehungBauen();
  void BildsteuerungBauen();
  // The quick info of a node entry built into a picture's panel, placed by the mouse position.
  void QuickinfoAufbauen(TImage* img, TPanel* panel, TRichEdit* r, const String& eintrag, bool mitVerbindungen, int X,
                         int Y);
  // Left, middle and right click on a rack circle; `rechts` opens the rack functions menu.
  void KreisKlick(const String& eintrag, TMouseButton Button, const std::function<void()>& rechts);

  void VorgabenBauen();
  void AnzeigeBauen();
  void GelaendeBauen();
  void SchrankseitenBauen();
  void FensterBauen();
  void EinstellungenLesen();
  void EinstellungenSchreiben();
  void Sammeln();
};

extern TForm24* Form24;
}  // namespace velorin6

// Opens the topology dialog modally for the caller `Aufrufer` (its Tag); passed over while it does
// not exist.
void TopologieOeffnen(int Aufrufer);
