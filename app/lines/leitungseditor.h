#pragma once
// TForm23 "Leitungen": the modal line editor for one panel of one rack. Opened by the rack editor
// for editing (caller mode 14) and by the other views for display. The window, its settings, timers
// and closing are in leitungseditor.cpp; loading and reorganising the port list in portliste.cpp;
// the line grid, the input grid and their drawing in leitungsgitter.cpp; the choosers and the apply in
// ziele.cpp; the target pane, the reverse entries and the hand-back in zielpanel.cpp; import and
// deletion in import.cpp. The data rules are in leitungsdaten.h and leitungslager.h.
#include <vector>

#include "app/lines/leitungszustand.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TPageControl;
class TTabSheet;
class TTrackBar;
class TListBox;
class TCheckListBox;
class TComboBox;
class TRichEdit;
class TProgressBar;
class TScrollBar;
class TCustomTabControl;
class TMemo;
class TTreeView;
class TCustomTreeView;
class TTreeNode;
class TImageList;
class TListView;
class TPopupMenu;

namespace velorin6 {

class TForm23 : public TForm, public LeitungsEditorZustand {
 public:
  explicit TForm23(TComponent* AOwner);

  // ---- Head and frame ----
  TPanel *frm23_panKopf, *frm23_panInfo, *frm23_pan1_BeModus;
  TLabel *frm23_lblSchrank, *frm23_lblInfo, *frm23_lblDaten, *frm23_lblPanelInfo, *frm23_lblZ_PanelInfo, *frm23_lblKopf,
      *frm23_lblPanel, *frm23_lblPort, *frm23_lblZ_Port;
  TImage* frm23_imgSchrInfo;  // Tag: the panel's row in the caller's grid
  TComboBox *frm23_cbSchrank, *frm23_cbPanels;
  TButton *frm23_btnAktuell, *frm23_btnAuswahlS, *frm23_btnAuswahlP, *frm23_btnBeenden;
  TPageControl* frm23_tabReiter;
  TTabSheet *frm23_tab1_Uebersicht, *frm23_tab3_Verbindungen, *frm23_tab6_Schrank, *frm23_tab4_Standort,
      *frm23_tab5_Panel, *frm23_tab2_Panelinfo;
  TTimer *frm23_tmrStart, *frm23_tmrSelect, *frm23_tmrHoehe;
  TOpenDialog* frm23_dlgEinladen;

  // ---- Menu ----
  TMainMenu* frm23_MainMenu;
  TMenuItem *frm23_menuDatei, *frm23_menuNetze_Export, *frm23_menuNetze_ExportXML, *frm23_menuNetze_Import,
      *frm23_menuNetze_Beenden, *frm23_menuBearbeiten, *frm23_menuNetze_AllePorts, *frm23_menuNetze_Aufheben,
      *frm23_menuNetze_LtgLoesch, *frm23_menuNetze_LtgInit, *frm23_menuSchraenke, *frm23_menuNetze_Ansicht,
      *frm23_menuNetze_Standort, *frm23_menuNetze_Zielpanel, *frm23_menuNetze_Editor, *frm23_menuHilfe,
      *frm23_menuHilfe_Hilfe, *frm23_menuHilfe_Struktur, *frm23_menuPseudo;

  // ---- Tab "Übersicht" ----
  TStringGrid *frm23_grd1_Titel, *frm23_grd1_Leitungen, *frm23_grd1_Eingabe;
  TLabel *frm23_lbl1_2, *frm23_lbl1_Panel1, *frm23_lbl1_Panel2, *frm23_lbl1_Panel3, *frm23_lbl1_Panel4;
  TPanel *frm23_pan1_Anzahl, *frm23_pan1_Info;
  TMemo* frm23_mem1_Info;
  TCheckListBox* frm23_chk1_Opts;
  TButton *frm23_btn1_Eintragen, *frm23_btn1_Aktuell, *frm23_btn1_Reorg, *frm23_btn1_Porttyp;
  TProgressBar* frm23_pro1_Balken;
  TImage *frm23_img1_Optionen, *frm23_img1_Markieren, *frm23_img1_Aufheben, *frm23_img1_Import, *frm23_img1_LtgLoesch,
      *frm23_img1_Zielpanel;
  // value chooser
  TPanel* frm23_pan1_Eingabe;
  TComboBox* frm23_cb1_Bereiche;
  TButton *frm23_btn1_CBOK, *frm23_btn1_CBKreuz;
  TImage *frm23_img1_CBOK, *frm23_img1_CBKreuz, *frm23_img1_CBEdit;
  TLabel *frm23_lbl1_EingRow, *frm23_lbl1_FeldTxt, *frm23_lbl1_Eingabe;
  // target chooser
  TPanel* frm23_pan1_EingabeS;
  TLabel *frm23_lbl1_Titel, *frm13_lbl1_AktuellS, *frm13_lbl1_AktuellP;
  TComboBox *frm23_cb1_Schrank, *frm23_cb1_Panel, *frm23_cb1_Ports, *frm23_cb1_Typ;
  TButton *frm23_btn1_OK, *frm23_btn1_Abbruch, *frm23_btn1_Fuellen;
  TImage *frm23_img1_Abbruch, *frm23_imgLoeschen, *frm23_imgZielpanel;
  // target pane
  TPanel* frm23_panZiel;
  TLabel *frm23_lblZ_Schrank, *frm23_lblZ_Panel, *frm23_lblZ_Schutz, *frm23_lblZ_zData, *frm23_lblZ_2;
  TStringGrid *frm23_grdZ_Titel, *frm23_grdZ_Leitungen;
  TButton *frm23_btnZ_Aktuell, *frm23_btnZ_AutoZiel, *frm23_btnZ_Eintragen;
  TImage* frm23_imgZ_Beenden;

  // ---- Other tabs (their views are built by later work; the option lists keep the settings) ----
  TCheckListBox *frm23_chk3_Opts, *frm23_chk3_SchrankOpts, *frm23_chk2_TabOpts, *frm23_chk5_Opts,
      *frm23_chk6_SchrankOpts;
  TLabel *frm23_lbl3_1, *frm23_lbl4_SchrData, *frm23_lbl6_SchrData, *frm23_lblTab4_5, *frm23_lbl_Tab4;
  TStringGrid *frm23_grd3_Schrank, *frm23_grd6_Schrank;
  TListBox* frm23_lb2_Ports;
  TPanel* frm23_panS6_SchrInfo;
  TRichEdit* frm23_rtfS6_SchrInfo;
  TComboBox *frm23_cbS6_SchrCanvas, *frm23_cb4_Faktor, *frm23_cb3_Knoten;
  TButton *frm23_btn4_Aktuell, *frm23_btn4_Koord;
  TCheckBox *frm23_chk4_Plan, *frm23_chk4_Scroll, *frm23_chk4_Standort, *frm23_chk6_Vorschau, *frm23_chk3_Vorschau;
  TScrollBar *frm23_scr4_Horz, *frm23_scr4_Vert;
  TTrackBar *frm23_trb3_Hoehe, *frm23_trb5_Hover, *frm23_trb6_SchrHoehe;

  // ---- Rack, site plan and panel views (schrankansichten.cpp) ----
  TButton *frm23_btn6_Schrank, *frm23_btn6_Funktion, *frm23_btn3_SchrVorsch, *frm23_btn4_Faktor, *frm23_btn5_Aktuell;
  TComboBox* frm23_cb6_Funktion;
  TRichEdit* frm23_rtf6_Anzeige;
  TLabel *frm23_lbl_Tab6, *frm23_lbl_Tab5, *frm23_lbl5_InfoS, *frm23_lbl5_InfoP;
  TImage *frm23_img6_Optionen, *frm23_img3_ZoomK, *frm23_img3_ZoomB, *frm23_img3_ZoomH, *frm23_img3_ZoomP,
      *frm23_img3_ZoomM, *frm23_img3_ExtPrg, *frm23_img3_Funktionen, *frm23_img3_Schrank, *frm23_img4_Plan,
      *frm23_img4_ZoomK, *frm23_img4_ZoomB, *frm23_img4_ZoomH, *frm23_img4_ZoomP, *frm23_img4_ZoomM, *frm23_img4_ExtPrg,
      *frm23_img4_Funktionen, *frm23_img1_SchrankMenu, *frm23_img1_SchrInfo, *frm23_imgZ_SchrInfo, *frm23_imgStruktur;
  TStringGrid* frm23_grd5_Panel;
  TListView* frm23_lv5_Tabelle;
  TPopupMenu* frm23_popSchrFunk;
  TMenuItem *frm23_MenuSchrank_popKurzform, *frm23_MenuSchrank_popLangform, *frm23_MenuSchrank_popSchrankleitungen,
      *frm23_MenuSchrank_popLeitungenjePort, *frm23_MenuSchrank_popGeraetejePort, *frm23_MenuSchrank_popGrunddaten;
  void AnsichtenBauen();  // creates the controls above and binds the views' handlers
  void frm23_btn6_SchrankClick(TObject* Sender);
  void frm23_btn3_SchrVorschClick(TObject* Sender);
  void frm23_trb3_HoeheChange(TObject* Sender);
  void frm23_trb6_SchrHoeheChange(TObject* Sender);
  void frm23_img3_ExtPrgClick(TObject* Sender);
  void frm23_img3_FunktionenClick(TObject* Sender);
  void frm23_img3_SchrankClick(TObject* Sender);
  void frm23_btn4_AktuellClick(TObject* Sender);
  void frm23_btn4_FaktorClick(TObject* Sender);
  void frm23_img4_ZoomKClick(TObject* Sender);
  void frm23_img4_ZoomBClick(TObject* Sender);
  void frm23_img4_ZoomHClick(TObject* Sender);
  void frm23_img4_ZoomPClick(TObject* Sender);
  void frm23_img4_ZoomMClick(TObject* Sender);
  void frm23_img4_ExtPrgClick(TObject* Sender);
  void frm23_img4_FunktionenClick(TObject* Sender);
  void frm23_btn5_AktuellClick(TObject* Sender);
  void frm23_trb5_HoverChange(TObject* Sender);
  void frm23_grd5_PanelDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm23_grd6_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm23_grd3_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm23_grd6_SchrankMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm23_grd6_SchrankMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm23_grd6_SchrankDblClick(TObject* Sender);
  void frm23_btn6_FunktionClick(TObject* Sender);
  void frm23_cb6_FunktionDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm23_rtfS6_SchrInfoDblClick(TObject* Sender);
  void frm23_imgSchrInfoClick(TObject* Sender);
  void frm23_img1_SchrankMenuClick(TObject* Sender);
  void frm23_imgZ_SchrInfoClick(TObject* Sender);
  void frm23_img1_SchrInfoClick(TObject* Sender);
  void frm23_MenuSchrank_popKurzformClick(TObject* Sender);
  void frm23_MenuSchrank_popLangformClick(TObject* Sender);
  void frm23_MenuSchrank_popSchrankleitungenClick(TObject* Sender);
  void frm23_MenuSchrank_popLeitungenjePortClick(TObject* Sender);
  void frm23_MenuSchrank_popGeraetejePortClick(TObject* Sender);
  void frm23_MenuSchrank_popGrunddatenClick(TObject* Sender);
  void frm23_menuSchrank_AnsichtClick(TObject* Sender);
  void frm23_menuSchrank_StandortClick(TObject* Sender);
  void frm23_menuHilfe_StrukturClick(TObject* Sender);

  // ---- Rack and panel choice of the top bar (kopfauswahl.cpp) ----
  void frm23_btnAuswahlSClick(TObject* Sender);
  void frm23_cbSchrankSelect(TObject* Sender);
  void frm23_btnAuswahlPClick(TObject* Sender);
  void frm23_cbPanelsSelect(TObject* Sender);

  // ---- Window (leitungseditor.cpp) ----
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  // Lays out the display mode's explanation frm23_pan1_Info at the foot of the page "Übersicht",
  // with the input grid above it.
  void InfoPlatzieren();
  void frm23_tmrStartTimer(TObject* Sender);
  void frm23_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm23_chk1_OptsClickCheck(TObject* Sender);
  void frm23_chk2_TabOptsClickCheck(TObject* Sender);
  void frm23_chk3_OptsClickCheck(TObject* Sender);
  void frm23_chk3_SchrankOptsClickCheck(TObject* Sender);
  void frm23_chk5_OptsClickCheck(TObject* Sender);
  void frm23_chk6_SchrankOptsClickCheck(TObject* Sender);
  void frm23_panInfoClick(TObject* Sender);
  void frm23_menuNetze_EditorClick(TObject* Sender);
  void frm23_btn1_PorttypClick(TObject* Sender);

  // ---- Port list (portliste.cpp) ----
  void frm23_btnAktuellClick(TObject* Sender);    // panel start
  void frm23_btn1_ReorgClick(TObject* Sender);    // reorganisation, Tag 0 current / 1 target panel
  void frm23_btn1_AktuellClick(TObject* Sender);  // load, Tag 0 / 1

  // ---- Grids (leitungsgitter.cpp) ----
  void frm23_grd1_LeitungenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm23_grd1_EingabeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm23_grd1_TitelDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm23_grd1_LeitungenSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm23_grd1_LeitungenMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm23_grd1_TitelMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm23_grd1_TitelSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm23_img1_MarkierenClick(TObject* Sender);
  void frm23_grd1_EingabeSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm23_grd1_LeitungenDblClick(TObject* Sender);
  void frm23_tmrSelectTimer(TObject* Sender);
  void frm23_imgLoeschenClick(TObject* Sender);

  // ---- Choosers and apply (ziele.cpp) ----
  void frm23_cb1_SchrankSelect(TObject* Sender);
  void frm23_cb1_PanelSelect(TObject* Sender);
  void frm23_btn1_FuellenClick(TObject* Sender);
  void frm23_btn1_OKClick(TObject* Sender);
  void frm23_btn1_CBOKClick(TObject* Sender);
  void frm23_cb1_BereicheExit(TObject* Sender);
  void frm23_btn1_CBKreuzClick(TObject* Sender);
  void frm23_img1_CBEditClick(TObject* Sender);
  void frm23_btn1_EintragenClick(TObject* Sender);
  void frm23_img1_AufhebenClick(TObject* Sender);
  void frm23_cb1_BereicheDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm23_cb1_TypDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm23_cbPanelsDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm23_cbSchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);

  // ---- Target pane and hand-back (zielpanel.cpp) ----
  void frm23_imgZielpanelClick(TObject* Sender);
  void frm23_img1_ZielpanelClick(TObject* Sender);
  void frm23_btnZ_AktuellClick(TObject* Sender);
  void frm23_grdZ_TitelSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm23_btnZ_AutoZielClick(TObject* Sender);
  void frm23_btnZ_EintragenClick(TObject* Sender);
  void frm23_imgZ_BeendenClick(TObject* Sender);
  void frm23_panZielResize(TObject* Sender);
  void frm23_btnBeendenClick(TObject* Sender);
  // The hand-back to the rack editor (edit mode): the port line list of the rows (empty for marker
  // 2) into the layout grid's row, journalled, and the panel applied there without its question.
  void Zurueckgeben(int marke);

  // ---- Import and deletion (import.cpp) ----
  void frm23_img1_ImportClick(TObject* Sender);
  void frm23_img1_LtgLoeschClick(TObject* Sender);
  void frm23_menuNetze_LtgInitClick(TObject* Sender);

  // ---- Tab "Verbindungen": connection tree and overview (verbindungsbaum.cpp) ----
  TTreeView* frm23_tv3_Verbindung;
  TImageList* frm23_ImageList;  // 46 x 18 pictures of the tree's nodes and states
  TButton* frm23_btn3_Aktuell;
  TImage *frm23_img3_Aufklappen, *frm23_img3_Zuklappen, *frm23_img3_OptsTree, *frm23_img3_Uebersicht, *frm23_img3_Hilfe;
  TProgressBar* frm23_pro3_Balken;
  TRichEdit* frm23_rtf3_Anzeige;  // the overview's text, shown in debug mode only
  TLabel *frm23_lbl_Tab3, *frm23_lbl3_Schrank;
  void VerbindungenAnlegen();
  void frm23_btn3_AktuellClick(TObject* Sender);
  void frm23_tv3_VerbindungChange(TObject* Sender, TTreeNode* Node);
  void frm23_tv3_VerbindungAdvancedCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                                  TCustomDrawStage Stage, bool& PaintImages, bool& DefaultDraw);
  void frm23_img3_AufklappenClick(TObject* Sender);
  void frm23_img3_ZuklappenClick(TObject* Sender);
  void frm23_img3_OptsTreeClick(TObject* Sender);
  void frm23_img3_UebersichtClick(TObject* Sender);
  void frm23_cb3_KnotenChange(TObject* Sender);
  void frm23_cb3_KnotenEnter(TObject* Sender);
  void frm23_cb3_KnotenExit(TObject* Sender);
  void frm23_cb3_KnotenKeyPress(TObject* Sender, char& Key);

  // ---- Tab "Panelinfo", exports, help, target panel zoom, protection list (panelbefehle.cpp) ----
  TRichEdit* frm23_rtf2_Info;
  TButton* frm23_btn2_Aktuell;
  TLabel *frm23_lbl_Tab2, *frm23_lblZ_11, *frm23_lblZ_15;
  TImage *frm23_img1_Export, *frm23_img1_HTML, *frm23_imgZ_Export, *frm23_imgZ_HTML, *frm23_img2_Export,
      *frm23_img2_HTML, *frm23_imgHilfe, *frm23_img1_Hilfe, *frm23_img1_HilfeE, *frm23_img2_Hilfe, *frm23_img4_Hilfe,
      *frm23_img5_Hilfe, *frm23_img6_Hilfe, *frm23_imgZ_Hilfe, *frm23_imgZ_PanelZoom, *frm23_img1_Panelzoom,
      *frm23_imgSchrEditor, *frm23_img1_SchrEdit, *frm23_imgZ_Schutz;
  void PanelinfoAnlegen();
  void frm23_btn2_AktuellClick(TObject* Sender);
  void frm23_img1_ExportClick(TObject* Sender);
  void frm23_img1_HTMLClick(TObject* Sender);
  void frm23_menuNetze_ExportXMLClick(TObject* Sender);
  void frm23_imgZ_ExportClick(TObject* Sender);
  void frm23_imgZ_HTMLClick(TObject* Sender);
  void frm23_img2_ExportClick(TObject* Sender);
  void frm23_img2_HTMLClick(TObject* Sender);
  void frm23_imgZ_PanelZoomClick(TObject* Sender);
  void frm23_img1_PanelzoomClick(TObject* Sender);
  void frm23_imgZ_SchutzClick(TObject* Sender);

  // ---- Shared inside the editor ----
  String Eingabe() const;  // the input record, cell (1,0) of the input grid
  void EingabeSetzen(const String& satz);
  String AktSchrank() const;  // the current rack: frm23_lblSchrank before " ("
  String AktPanel() const;    // the current panel: frm23_lblInfo before " - "
  // The working forms of a line grid's rows (row 1 on; empty records left out).
  std::vector<String> Zeilen(const TStringGrid* g) const;
  void Optionen(TCheckListBox* liste);  // runs an option list's handler with Tag 99

 private:
  // The constructor's builders, one per area of the window (leitungseditor.cpp).
  void MenueBauen();
  void KopfBauen();
  void ReiterBauen();
  void UebersichtBauen();
  void WertwahlBauen();
  void ZielwahlBauen();
  void ZielbereichBauen();
  void VerbindungsseiteBauen();
  void SchrankseiteBauen();
  void StandortseiteBauen();
  void PanelseitenBauen();
  void ZeitgeberBauen();
  // A handler of this form as an event.
  TNotifyEvent Klick(void (TForm23::*Handler)(TObject*));
  TStringGrid* Leitungsgitter(TWinControl* p, const char* name, int l, int t, int w, int h);
};

extern TForm23* Form23;
}  // namespace velorin6

// Opens the line editor modal for caller mode `Modus` (1: the toolbar, 13: the patch dialog, 14:
// the rack editor in edit mode, others: the rack views) on the panel `Panel` ("name - type  (...)")
// of rack `Schrank`. `Zeile` is the panel's row in the caller's rack grid (-1: none); `Wahl` 0 lets
// the user choose rack and panel, 1 loads the panel at once, a negative value keeps the last one;
// `Daten` (nullptr: kept) is the caller's rack record.
void LeitungseditorOeffnen(int Modus, const String& Schrank, const String& Panel, int Zeile, int Wahl = -1,
                           const String* Daten = nullptr);
// Enters the line editor's openers in the program's opener table (Oeffner()).
void LeitungOeffnerEintragen();
