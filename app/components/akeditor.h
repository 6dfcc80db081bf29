#pragma once
// TForm33 "AK-Komponenten Editor": the catalogue of active components (tab "Auswahl", always
// loaded, also while the window is hidden), the component record (tab "Komponentendaten"), the
// cell grid editor with its element dialog (tab "Editor"), the preview of the working record (tab
// "Vorschau") and the hand-back of a picked component to the rack editor. Its code lives in
// akeditor.cpp (window, settings, layout), katalog.cpp, datensatz.cpp, zellgitter.cpp,
// zellmalen.cpp, elementdialog.cpp and vorschau.cpp; the texts and rules in elemente.h.
#include <vector>

#include "app/components/akzustand.h"
#include "app/components/elemente.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TPageControl;
class TTabSheet;
class TStatusBar;
class TTrackBar;
class TStringGrid;
class TListBox;
class TCheckListBox;
class TComboBox;
class TColorBox;
class TImageList;

namespace velorin6 {

class TForm33 : public TForm, public AKEditorZustand {
 public:
  explicit TForm33(TComponent* AOwner);
  ~TForm33() override;

  // ---- Frame ----
  TPageControl* frm33_tabReiter;
  TTabSheet *frm33_tab1_Auswahl, *frm33_tab2_Daten, *frm33_tab3_Editor, *frm33_tab5_Vorschau, *frm33_tab4_Info;
  TButton *frm33_btnAuswahl, *frm33_btnBeenden;
  TStatusBar* frm33_stbStatus;
  TLabel *frm33_lblVorgabe, *frm33_lblRueckwert, *frm33_lbl1, *frm33_lblKomponente;
  TListBox* frm33_lb1_Komponenten;  // the element entries of the selected component
  TTimer *frm33_tmrStart, *frm33_tmrAuswahl, *frm33_tmr3_Zoom;

  // ---- Tab "Auswahl" ----
  TPanel *frm33_pan1_Oben, *frm33_pan1_Unten;
  TSplitter* frm33_spl1_Splitter;
  TStringGrid* frm33_grd1_Auswahl;
  TListBox* frm33_lbAkKompo;  // the catalogue index: "~" + record + "°°°" per component
  TLabel *frm33_lbl1_Anzahl, *frm33_lbl1_AktHE, *frm33_lbl1_VorgabeTxt, *frm33_lbl1_HE;
  TComboBox* frm33_cb1_HE;
  TEdit* frm33_ed1_Suche;
  TButton *frm33_btn1_Suchen, *frm33_btn1_AktuellDB, *frm33_btn1_AktPanel;
  TImage *frm33_img1_OptionenA, *frm33_img1_OptionenS, *frm33_img1_OptionenP, *frm33_img1_Export, *frm33_img1_HTML,
      *frm33_img1_Hilfe;
  TCheckListBox *frm33_chk1_ListeOpts, *frm33_chk1_SucheOpts, *frm33_chk1_PanelOpts;
  TStringGrid* frm33_grd1_Panel;
  TTrackBar* frm33_trb1_Hoehe;

  // ---- Tab "Komponentendaten" ----
  TStringGrid* frm33_grd2_Daten;
  TLabel *frm33_lbl2_Daten, *frm33_lbl2_BeModus;
  TButton *frm33_btn2_Neu, *frm33_btn2_Kopieren, *frm33_btn2_Loeschen, *frm33_btn2_Eintragen, *frm33_btn2_Aktuell;
  TImage* frm33_img2_Hilfe;
  TPanel* frm33_pan2_Eingabe;
  TComboBox* frm33_cb2_Bereiche;
  TImage *frm33_img2_EingabeOK, *frm33_img2_EingabeNo, *frm33_img2_EingabeEdit;
  TButton *frm33_btn2_EingabeOK, *frm33_btn2_EingabeNo;
  TPanel* frm33_pan2_Daten;
  TGroupBox* frm33_grp21_Daten;
  TLabel *frm33_lbl21_Info, *frm33_lbl21_Datei, *frm33_lbl21_Exist, *frm33_lbl21_Daten;
  TEdit* frm33_ed21_Name;
  TComboBox *frm33_cb21_HE, *frm33_cb21_Slot;
  TButton *frm33_btn21_OK, *frm33_btn21_Abbrechen;
  TImage* frm33_img21_Hilfe;

  // ---- Tab "Editor" ----
  TStringGrid *frm33_grd3_Symbole, *frm33_grd3_Oben, *frm33_grd3_Links;
  TScrollBox* frm33_scr3_Editor;
  TComboBox* frm33_cb3_Ebene;
  TTrackBar *frm33_trb3_ZoomB, *frm33_trb3_ZoomH;
  TButton *frm33_btn3_Aktuell, *frm33_btn3_Eintragen, *frm33_btn3_Verwerfen, *frm33_btn3_Zeichnen;
  TImage *frm33_img3_Optionen, *frm33_img3_Info, *frm33_img3_Hilfe, *frm33_img3_HilfeID;
  TCheckListBox* frm33_chk3_PanelOpts;
  TLabel *frm33_lbl3_HE, *frm33_lbl3_Slot, *frm33_lbl3_Range1, *frm33_lbl3_Range2, *frm33_lbl3_aktSlot,
      *frm33_lbl3_aktPanel, *frm33_lbl3_aktID, *frm33_lbl3_10, *frm33_lbl3_11, *frm33_lbl3_15, *frm33_lbl3_16,
      *frm33_lbl3_20, *frm33_lbl3_21, *frm33_lbl3_22, *frm33_lbl3_30, *frm33_lbl3_BeModus;
  TImageList* frm33_imgSymbole;  // the element symbols, picture n - 1 for type n
  // Element dialog
  TPanel* frm33_pan3_Element;
  TStringGrid* frm33_grd31_Element;
  TLabel *frm33_lbl31_Status, *frm33_lbl31_Info, *frm33_lbl31_X, *frm33_lbl31_Y, *frm33_lbl31_FarbeT;
  TImage *frm33_img31_Symbol, *frm33_img31_InfoMulti;
  TCheckBox* frm33_chk31_MultiID;
  TComboBox *frm33_cb31_MultiID, *frm33_cb31_Bereiche;
  TColorBox* frm33_col31_Farbe;
  TButton *frm33_btn31_OK, *frm33_btn31_Abbrechen, *frm33_btn31_Loeschen, *frm33_btn31_CBOK, *frm33_btn31_CBKreuz;

  // ---- Tab "Vorschau" ----
  TStringGrid* frm33_grd5_Vorschau;
  TTrackBar* frm33_trb5_Zoom;
  TButton* frm33_btn5_Aktuell;
  TCheckBox* frm33_chk5_Vorschau;

  // ---- Tab "Information" ----
  TEdit *frm33_ed4_Name, *frm33_ed4_HE, *frm33_ed4_Slot;
  TImage *frm33_img4_Legende, *frm33_img4_Hilfe;

  // The cells of the last grid build (cell number - 1), and the cell model behind them.
  std::vector<TImage*> Zellen;
  akomp::Gitter Raster;

  // ---- Window (akeditor.cpp) ----
  // The builders of the areas, called by the constructor in this order.
  void RahmenBauen();
  void InfoBauen();
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm33_tmrStartTimer(TObject* Sender);
  void frm33_btnAuswahlClick(TObject* Sender);
  void frm33_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm33_spl1_SplitterCanResize(TObject* Sender, int& NewSize, bool& Accept);
  // The working record (cell (1, 0) of the data grid) and the loaded record.
  String Arbeitssatz() const;
  void ArbeitssatzSetzen(const String& satz);
  bool Geaendert() const;
  // The settings of kunde_ak.ini: read when the window is shown, written when it closes.
  void EinstellungenLesen();
  void EinstellungenSchreiben();

  // ---- Catalogue (katalog.cpp) ----
  void AuswahlBauen();
  void frm33_btn1_AktuellDBClick(TObject* Sender);
  void frm33_cb1_HEChange(TObject* Sender);
  void frm33_btn1_SuchenClick(TObject* Sender);
  void frm33_ed1_SucheClick(TObject* Sender);
  void frm33_grd1_AuswahlSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm33_tmrAuswahlTimer(TObject* Sender);
  void frm33_grd1_AuswahlDblClick(TObject* Sender);
  void frm33_grd1_AuswahlKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void frm33_grd1_AuswahlDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm33_cb1_HEDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm33_chk1_ListeOptsClickCheck(TObject* Sender);
  void frm33_chk1_SucheOptsClickCheck(TObject* Sender);
  void frm33_lbAkKompoDblClick(TObject* Sender);
  // True when the catalogue index holds a component of exactly this name.
  bool ImKatalog(const String& name) const;

  // ---- Record operations (datensatz.cpp) ----
  void DatenBauen();
  void frm33_btn2_AktuellClick(TObject* Sender);
  void frm33_grd2_DatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm33_grd2_DatenSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm33_img2_EingabeOKClick(TObject* Sender);
  void frm33_img2_EingabeNoClick(TObject* Sender);
  void frm33_img2_EingabeEditClick(TObject* Sender);
  void frm33_btn2_NeuClick(TObject* Sender);
  void frm33_btn2_KopierenClick(TObject* Sender);
  void frm33_ed21_NameChange(TObject* Sender);
  void frm33_ed21_NameKeyPress(TObject* Sender, char& Key);
  void frm33_btn21_OKClick(TObject* Sender);
  void frm33_btn21_AbbrechenClick(TObject* Sender);
  void frm33_btn3_EintragenClick(TObject* Sender);
  void frm33_btn2_LoeschenClick(TObject* Sender);
  void frm33_btn3_VerwerfenClick(TObject* Sender);
  void frm33_btnBeendenClick(TObject* Sender);
  // The changed state: store and discard buttons shown, the selection disabled.
  void Aenderungszustand();

  // ---- Cell grid editor (zellgitter.cpp) ----
  void EditorBauen();
  void frm33_btn3_AktuellClick(TObject* Sender);
  void ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ImageMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm33_cb3_EbeneChange(TObject* Sender);
  void frm33_trb3_ZoomChange(TObject* Sender);
  void frm33_tmr3_ZoomTimer(TObject* Sender);
  void LinealeAnlegen(int reihen, int spalten);
  void ZellenFreigeben();

  // ---- Component drawing (zellmalen.cpp) ----
  void frm33_btn3_ZeichnenClick(TObject* Sender);
  void ZelleMalen(TImage* bild, const akomp::Zelle& z);

  // ---- Element dialog (elementdialog.cpp) ----
  void ElementdialogBauen();
  void frm33_grd3_SymboleDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm33_grd3_SymboleSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm33_grd31_ElementDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm33_grd31_ElementSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm33_grd31_ElementKeyPress(TObject* Sender, char& Key);
  void frm33_btn31_OKClick(TObject* Sender);
  void frm33_btn31_LoeschenClick(TObject* Sender);
  void frm33_btn31_AbbrechenClick(TObject* Sender);
  void frm33_cb31_BereicheExit(TObject* Sender);
  void frm33_col31_FarbeExit(TObject* Sender);
  void frm33_btn31_CBKreuzClick(TObject* Sender);
  void frm33_chk31_MultiIDClick(TObject* Sender);
  void frm33_cb31_MultiIDChange(TObject* Sender);
  void frm33_img3_InfoClick(TObject* Sender);
  void frm33_img31_InfoMultiClick(TObject* Sender);
  // Opens the dialog for the entry (purpose: 1 new, 2 existing, 3 removal, 4 automatic).
  void ElementOeffnen(const String& eintrag, int zweck);
  void SymboleAnlegen();

  // ---- Previews (vorschau.cpp) ----
  void VorschauBauen();
  void frm33_btn1_AktPanelClick(TObject* Sender);
  void frm33_btn5_AktuellClick(TObject* Sender);
  void frm33_trb1_HoeheChange(TObject* Sender);
  void frm33_trb5_ZoomChange(TObject* Sender);
  void frm33_chk1_PanelOptsClickCheck(TObject* Sender);
  void frm33_chk3_PanelOptsClickCheck(TObject* Sender);
  void frm33_chk5_VorschauClick(TObject* Sender);
  void frm33_lb1_KomponentenDblClick(TObject* Sender);
  void VorschauFuellen(TStringGrid* g, const String& satz, TTrackBar* hoehe);
  void VorschauHoehe(TStringGrid* g, int wert);
};

extern TForm33* Form33;
}  // namespace velorin6
extern const char* const kAKTitel;

// The main window's commands of the editor (when the main window has them, they are bound by name
// when the editor is created): opening it modally with caller tag, call mode (0 edit, 1 pick,
// 2 view) and preset text, and reloading the catalogue.
void AKEditorZeigen(int Tag, int Modus, const String& Vorgabe);
// The typed opener: shows the editor modally with caller tag, call mode and preset text.
void AKEditorOeffnen(int Tag, int Modus, const String& Vorgabe);
// Loads the catalogue again with the load button's tag (99: quietly, without the connection message).
void AKKatalogLaden(int Tag);
// Enters the editor's openers into the program's opener table (the program start calls it).
void AKOeffnerEintragen();
void AKKatalogNeuLaden(const String& Meldung);
void AKBefehleVerbinden();
