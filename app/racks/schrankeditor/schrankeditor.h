#pragma once
// TForm14 "Schrankeditor": the modal rack editor. The rack list and the storing of racks (top panel,
// schrankliste.cpp), the rack data grid with its input box (tab "Schrankdaten", datengitter.cpp), the
// layout grid and the panel input (tab "Schrankaufbau", aufbaugitter.cpp, paneleingabe.cpp), the rack
// lock and the menu commands (menue.cpp), the contents report (tab "Inhalt"). The window, its
// settings, timers and closing are in schrankeditor.cpp; the data rules in schrankdaten.h,
// schranksperre.h and schranklager.h.
#include <vector>

#include "app/racks/schrankeditor/schrankzustand.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TPageControl;
class TTabSheet;
class TTrackBar;
class TListBox;
class TCheckListBox;
class TComboBox;
class TColorBox;
class TRichEdit;
class TSpeedButton;
class TCustomTabControl;

namespace velorin6 {

class TForm14 : public TForm, public SchrankEditorZustand {
 public:
  explicit TForm14(TComponent* AOwner);

  // ---- Frame: top panel, tabs, closing ----
  TPanel* frm14_panInfo;
  TComboBox* frm14_cbSchrank;
  TLabel *frm14_lbl1, *frm14_lblSchutz, *frm13_lblSchutzInfo, *frm14_lblBeModus;
  TSpeedButton *frm14_btn2_Eintragen, *frm14_btn2_Loeschen, *frm14_btn2_Neu, *frm14_btn2_Kopieren;
  TButton *frm14_btn2_Abbruch, *frm14_btnListeAkt, *frm14_btnBeenden;
  TPageControl* frm14_tabReiter;
  TTabSheet *frm14_tab2_Daten, *frm14_tab6_Aufbau, *frm14_tab3_Standort, *frm14_tab4_Etage, *frm14_tab7_Foto,
      *frm14_tab5_Inhalt;
  TLabel *frm14_lbl_Tab2, *frm14_lbl_Tab3, *frm14_lbl_Tab4;
  TLabel *frm14_lblSchrankTag, *frm14_lbl2_Daten, *frm14_lbl6_Daten;  // hidden: preselected rack, records
  TTimer *frm14_tmrStart, *frm14_tmrWechsel, *frm14_tmrQuick;

  // ---- Menu ----
  TMainMenu* frm14_MainMenu;
  TMenuItem *frm14_MenuSchrank_Datei, *frm14_MenuSchrank_DateiBeenden, *frm14_MenuSchrank_Bearbeiten,
      *frm14_MenuSchrank_Neu, *frm14_MenuSchrank_Kopieren, *frm14_MenuSchrank_Loeschen, *frm14_MenuSchrank_PanelLoe,
      *frm14_MenuSchrank_LoeschS, *frm14_MenuSchrank_LoeschE, *frm14_MenuSchrank_LoeschF, *frm14_MenuSchrank_SchutzEin,
      *frm14_MenuSchrank_SchutzAus, *frm14_MenuSchrank_SchutzInfo, *frm14_MenuSchrank_Suchen, *frm14_MenuSchrank_SQL,
      *frm14_MenuSchrank_Zusaetze, *frm14_MenuSchrank_GebStrukt, *frm14_MenuSchrank_Gruppen, *frm14_MenuSchrank_AK,
      *frm14_MenuHilfe, *frm14_MenuHilfe_Hilfe, *frm14_MenuHilfe_Daten, *frm14_MenuHilfe_Aufbau,
      *frm14_MenuHilfe_Standort, *frm14_MenuHilfe_Etage, *frm14_MenuHilfe_Inhalt, *frm14_MenuHilfe_Struktur,
      *frm14_MenuSchrank_Pseudo;

  // ---- Tab "Schrankdaten" ----
  TStringGrid* frm14_grd2_Schrank;
  TPanel* frm14_pan2_Eingabe;
  TComboBox* frm14_cb2_Bereiche;
  TImage *frm14_img2_EingabeOK, *frm14_img2_EingabeNo, *frm14_img2_EingabeEdit;
  TButton *frm14_btn2_EingabeOK, *frm14_btn2_EingabeNo, *frm14_btn2_Grafik, *frm14_btn2_SchrDaten;
  TCheckBox* frm14_chk2_Pruefen;
  TImage *frm14_img2_Export, *frm14_img2_HTML, *frm14_img2_Hilfe;

  // ---- Tab "Schrankaufbau" ----
  TStringGrid *frm14_grd6_Schrank, *frm14_grd6_Vorschau;
  TPanel *frm14_pan6_Box1, *frm14_pan6_Vorschau, *frm14_pan6_Panel, *frm14_pan6_SchrankOpts, *frm14_panS6_SchrInfo,
      *frm14_panBeModus;
  TLabel *frm14_lbl6_Panel, *frm14_lbl6_HE, *frm14_lbl6_AKDatei, *frm14_lbl6_Leitung, *frm14_lblGeaendert,
      *frm14_lbl6_AnzPort, *frm14_lbl6_Name, *frm14_lbl6_Farbe, *frm14_lbl6_Komponente, *frm14_lbl6_QuickInfo,
      *frm14_lbl6_Hoehe;
  TEdit *frm14_ed6_Info, *frm14_ed6_Panelname, *frm14_ed6_Kommentar;
  TComboBox *frm14_cb6_ObenUnten, *frm14_cb6_PanelTyp, *frm14_cb6_AnzPort, *frm14_cb6_PanelTyp1;
  TColorBox* frm14_cl6_Farben;
  TButton *frm14_btn6_Ok2, *frm14_btn6_PanLeer, *frm14_btn6_Reset, *frm14_btn6_Aktuell, *frm14_btn6_Weitere,
      *frm14_btn6_Leitung, *frm14_btn6_AKAuswahl, *frm14_btn6_PanelOK, *frm14_btn6_PanelCancel;
  TGroupBox* frm14_grp6_Netz;
  TListBox* frm14_lb6_Reset;  // the undo list: whole rack records, newest last
  TTrackBar *frm14_trb6_SchrHoehe, *frm14_trb6_QuickInfo;
  TCheckListBox* frm14_chk6_SchrankOpts;
  TImage *frm14_img6_Optionen, *frm14_img6_Hilfe, *frm14_img6_PanLeer, *frm14_img6_PanelLoe1, *frm14_imgStruktur,
      *frm14_img6_AKHinweis;
  TRichEdit* frm14_rtfS6_SchrInfo;
  TComboBox* frm14_cbS6_SchrCanvas;  // measures the quick info's text

  // ---- Tabs "Standortplan", "Etagenplan", "Foto", "Inhalt" ----
  TLabel *frm14_lblTab3_5, *frm14_lblTab4_5, *frm14_lblTab7_5;
  TImage *frm14_imgS3_Hilfe, *frm14_imgS4_Hilfe, *frm14_imgS7_Hilfe;
  TComboBox* frm14_cb5_Funktion;
  TButton* frm14_btn5_OK;
  TRichEdit* frm14_rtf5_Anzeige;
  TImage *frm14_img5_Export, *frm14_img5_Hilfe;

  // ---- New-rack box ----
  TPanel* frm14_panN_Daten;
  TGroupBox* frm14_grpN_Daten;
  TEdit* frm14_edN_Name;
  TComboBox* frm14_cbN_HE;
  TButton *frm14_btnN_OK, *frm14_btnN_Abbrechen;
  TImage *frm14_imgN_Hilfe, *frm14_imgN_Struktur;

  // ---- Window (schrankeditor.cpp) ----
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm14_tmrStartTimer(TObject* Sender);
  void frm14_tmrWechselTimer(TObject* Sender);
  void frm14_tmrQuickTimer(TObject* Sender);
  void frm14_trb6_SchrHoeheChange(TObject* Sender);
  void frm14_trb6_QuickInfoChange(TObject* Sender);
  void frm14_chk6_SchrankOptsClickCheck(TObject* Sender);
  void frm14_chk2_PruefenClick(TObject* Sender);
  void frm14_btn2_AbbruchClick(TObject* Sender);
  void frm14_btnBeendenClick(TObject* Sender);
  void frm14_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm14_btn5_OKClick(TObject* Sender);

  // ---- Rack list and storage (schrankliste.cpp) ----
  void frm14_btnListeAktClick(TObject* Sender);
  void frm14_cbSchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm14_cbSchrankChange(TObject* Sender);
  void frm14_btn2_SchrDatenClick(TObject* Sender);
  void frm14_btn2_EintragenClick(TObject* Sender);
  void frm14_btn2_LoeschenClick(TObject* Sender);
  void frm14_btn2_NeuClick(TObject* Sender);
  void frm14_btn2_KopierenClick(TObject* Sender);
  void frm14_edN_NameKeyPress(TObject* Sender, char& Key);
  void frm14_edN_NameChange(TObject* Sender);
  void frm14_btnN_OKClick(TObject* Sender);
  void frm14_btnN_AbbrechenClick(TObject* Sender);

  // ---- Rack lock and menu (menue.cpp) ----
  void frm14_MenuSchrank_SchutzEinClick(TObject* Sender);
  void frm14_MenuSchrank_SchutzAusClick(TObject* Sender);
  void frm14_MenuSchrank_SchutzInfoClick(TObject* Sender);
  void frm14_MenuSchrank_LoeschSClick(TObject* Sender);
  void frm14_MenuSchrank_LoeschEClick(TObject* Sender);
  void frm14_MenuSchrank_LoeschFClick(TObject* Sender);
  void frm14_MenuSchrank_GebStruktClick(TObject* Sender);
  void frm14_MenuSchrank_GruppenClick(TObject* Sender);
  void frm14_MenuSchrank_SQLClick(TObject* Sender);
  void frm14_img2_ExportClick(TObject* Sender);
  void frm14_img2_HTMLClick(TObject* Sender);
  void frm14_img5_ExportClick(TObject* Sender);
  void frm14_imgStrukturClick(TObject* Sender);

  // ---- Rack data grid (datengitter.cpp) ----
  void frm14_grd2_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm14_grd2_SchrankMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm14_grd2_SchrankMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm14_grd2_SchrankSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm14_img2_EingabeOKClick(TObject* Sender);
  void frm14_img2_EingabeNoClick(TObject* Sender);
  void frm14_img2_EingabeEditClick(TObject* Sender);
  void frm14_cb2_BereicheExit(TObject* Sender);

  // ---- Layout grid (aufbaugitter.cpp) ----
  void frm14_grd6_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm14_grd6_SchrankMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm14_grd6_SchrankMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm14_grd6_SchrankSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm14_grd6_VorschauDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm14_cb6_PanelTypDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm14_cb6_AnzPortDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm14_cb6_ObenUntenDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm14_cb5_FunktionDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm14_img6_OptionenClick(TObject* Sender);
  void frm14_rtfS6_SchrInfoDblClick(TObject* Sender);
  void frm14_rtfS6_SchrInfoMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  // ---- Panel input (paneleingabe.cpp) ----
  // The panel apply; true when the entry was written into the working copy. Abfrage false: no
  // confirmation question (the line editor's and the extended panel data's write-back).
  bool PanelEintragen(bool Abfrage);
  void frm14_btn6_Ok2Click(TObject* Sender);
  void frm14_btn6_PanLeerClick(TObject* Sender);
  void frm14_btn6_ResetClick(TObject* Sender);
  void frm14_btn6_AktuellClick(TObject* Sender);
  void frm14_cb6_PanelTypChange(TObject* Sender);
  void frm14_cb6_PanelTypEnter(TObject* Sender);
  void frm14_cb6_PanelTypExit(TObject* Sender);
  void frm14_cb6_AnzPortChange(TObject* Sender);
  void frm14_cb6_AnzPortEnter(TObject* Sender);
  void frm14_ed6_PanelnameChange(TObject* Sender);
  void frm14_ed6_PanelnameExit(TObject* Sender);
  void frm14_ed6_PanelnameKeyPress(TObject* Sender, char& Key);
  void frm14_cl6_FarbenChange(TObject* Sender);
  void frm14_ed6_InfoChange(TObject* Sender);
  void frm14_pan6_PanelOKClick(TObject* Sender);
  void frm14_pan6_PanelCancelClick(TObject* Sender);
  void frm14_img6_PanelLoe1Click(TObject* Sender);

  // ---- Panel clipboard and panel dialogs (paneldialoge.cpp) ----
  TImage *frm14_img6_ZWKopieren, *frm14_img6_ZWEinfuegen, *frm14_img6_ZW, *frm14_img6_PanelZoom;
  TButton* frm14_btn6_AKEditor;
  TMenuItem *frm14_MenuSchrank_ZWKopieren, *frm14_MenuSchrank_ZWEinfuegen, *frm14_MenuSchrank_ZW,
      *frm14_MenuSchrank_PanelZoom, *frm14_MenuSchrank_AKEditor;
  void PanelDialogeBauen();  // the controls and menu items of these tools (from the constructor)
  void frm14_img6_ZWKopierenClick(TObject* Sender);
  void frm14_img6_ZWEinfuegenClick(TObject* Sender);
  void frm14_img6_ZWClick(TObject* Sender);
  void frm14_btn6_AKAuswahlClick(TObject* Sender);
  void frm14_btn6_AKEditorClick(TObject* Sender);
  void frm14_btn6_LeitungClick(TObject* Sender);
  void frm14_btn6_WeitereClick(TObject* Sender);
  void frm14_img6_PanelZoomClick(TObject* Sender);
  void frm14_cb5_FunktionChange(TObject* Sender);

  // ---- Rack picture of the layout (aufbauzoom.cpp) ----
  TImage *frm14_img6_ZoomK, *frm14_img6_ZoomB, *frm14_img6_ZoomH, *frm14_img6_ZoomP, *frm14_img6_ZoomM,
      *frm14_img6_ExtPrg, *frm14_img6_ExtSave, *frm14_img6_ExtOpen, *frm14_img6_Funktionen;
  void AufbauZoomBauen();  // the images above the layout grid (from the constructor)
  void frm14_img6_FunktionenClick(TObject* Sender);

  // ---- Tabs "Standortplan", "Etagenplan", "Foto": pictures, positions, picture choice (bildseiten.cpp) ----
  TLabel* frm14_lbl_Tab7;
  void BildseitenBauen();                        // their controls (from the constructor)
  void BildseitenAnordnen(int w, int h);         // sizes for a client area of w x h
  void BildseitenEinstellungen(bool lesen);      // check boxes from ([SchrEdit]) or into the settings
  void BildseitenAktualisieren(int feld);        // refresh of the tab of record field 7, 8, 12; 0 all three
  void KoordinatenBeenden();                     // leaves coordinate mode (another rack is loaded)
  void frm14_btn2_GrafikClick(TObject* Sender);  // picture choice for the field in frm14_btn2_Grafik's Tag

  // ---- Shared inside the editor ----
  String Datensatz() const;                  // the working copy, cell (1,0) of the rack data grid
  void DatensatzSetzen(const String& satz);  // cell (1,0) and the layout tab's working copy
  String SchrankName() const;                // the rack combo's text before " (", trimmed
  void Browsen();                            // the browsing state of the top panel's buttons
  void Geaendert();                          // the changed state
  bool Ungespeichert() const;                // the store button is visible
  // The first change of the loaded rack: observer mode and another workstation's lock refuse (with
  // their messages, nothing written); the first change sets the lock. True when the change may go on.
  bool AenderungErlaubt();
  void Zeichnen(const String& satz, const std::vector<String>* liste);  // fills the layout grid
  void SchutzAnzeigen(int Modus);  // runs the lock operation with the menu item's Tag

 private:
  // The constructor's builders, one per area of the window.
  void MenueBauen();
  void KopfBauen();
  void DatenseiteBauen();
  void AufbauseiteBauen();
  void PaneleingabeBauen();
  void AufbauFensterBauen();
  void PlanseitenBauen();
  void InhaltseiteBauen();
  void NeuerSchrankBauen();
  // A handler of this window as an event.
  TNotifyEvent Klick(void (TForm14::*Handler)(TObject*));

  int iKopfZeilen = 0;
};

extern TForm14* Form14;
}  // namespace velorin6

// Opens the rack editor modally for the caller mode `Aufrufer` (its Tag), on the rack the main
// window shows. Passed over while the editor does not exist.
void SchrankeditorOeffnen(int Aufrufer);
// The same from a rack list: with `Gewaehlt` (a row is chosen) the editor shows `Schrank`, else the
// rack the main window shows.
void SchrankeditorOeffnenAuf(const String& Schrank, bool Gewaehlt, int Aufrufer);
// The tab the editor opens on next time (it goes back to "Schrankaufbau" after that).
void SchrankeditorSeiteWaehlen(int Seite);
// The rack editor's, the panel zoom's and the extended panel data's grids take the program's column
// titles and widths (see Formularoeffner::SchrankgitterEinrichten).
void SchrankgitterEinrichten(const String& SchrankTitel, const String& SchrankBreiten, const String& SchraenkeTitel,
                             const String& Hinweise, const String& GeraeteTitel, const String& GeraeteBreiten);
// Fills the rack area's entries of the opener table (Oeffner()) for the libraries below it.
void SchrankOeffnerEintragen();
