#pragma once
// The configuration dialog "Konfiguration" (KonfigDialog): six pages in the owner-drawn page control
// frm3_tabK_Konfig - options, users and rights, device types, status texts, addresses and the
// column orders of the lists. Created once at program start; the start sequence runs the loaders
// of its pages without showing it.
//
// Callers put the opener into the form's Tag (1 main window, 2 record dialog picking an address)
// and the page number (1 to 6) into the Tag of frm3_tabK_Konfig, then show it modally. The Tags of
// frm33_lblK_Zuordnen / frm33_lblK_ZuordnenS greater than 0 open the types / status page in the
// assign mode of the device field editor.
//
// Each program derives its own TForm3 from KonfigDialog and implements the host (app/config/host.h):
// what the pages need of its main window beyond the program window.
//
// Each page lives in its own source file (konfig.cpp, optionen.cpp, benutzer.cpp, typen.cpp,
// adressen.cpp, tabellen.cpp); the data work of a page sits in free functions of its header.
#include <functional>
#include <map>

#include "app/config/host.h"
#include "app/config/konfig/konfigzustand.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/forms/vcl.h"

class TIniFile;
class TPageControl;
class TProgressBar;
class TStatusBar;
class TTabSheet;
class TCustomTabControl;

class KonfigDialog : public TForm, public KonfigZustand, public KonfigHost {
 public:
  explicit KonfigDialog(TComponent* AOwner);
  ~KonfigDialog() override;

  // Shows the dialog modally for the caller `Aufrufer` (its Tag: 1 main window, 2 record dialog
  // picking an address) on page `Seite` (1 to 6).
  void SeiteZeigen(int Aufrufer, int Seite);

  // --- Frame -------------------------------------------------------------------------------------
  TPageControl* frm3_tabK_Konfig;
  TTabSheet *frm3_tabK_Optionen, *frm3_tabK_Benutzer, *frm3_tabK_Typen, *frm3_tabK_Status, *frm3_tabK_Adressen,
      *frm3_tabK_Tabellen;
  TImage *frm3_img1_Hilfe, *frm3_img2_Hilfe, *frm3_img3_Hilfe, *frm3_img4_Hilfe, *frm3_img5_Hilfe, *frm3_img6_Hilfe;
  TProgressBar* frm3_proBalken;
  TStatusBar* frm3_stbStatus;
  TButton* frm3_btnBeenden;
  TTimer* frm3_tmrStart;
  TLabel* frm33_lblK_Zuordnen;   // Tag > 0: the types page in assign mode (device field row)
  TLabel* frm33_lblK_ZuordnenS;  // Tag > 0: the status page in assign mode
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  // The status bar shows the text of the page shown: each loader leaves its text for its page (the
  // start runs several loaders before the dialog shows), a page shown brings its text back.
  void SeitenStatus(TTabSheet* Seite, const String& Text);
  void StatusDerSeite();
  std::map<const TTabSheet*, String> seitenStatus;
  // The calling window the show disabled (nullptr when it was disabled already, by a dialog of its
  // own that opened this one): the close enables only that.
  TControl* gesperrterAufrufer = nullptr;
  void frm3_btnBeendenClick(TObject* Sender);
  void frm3_img1_HilfeClick(TObject* Sender);
  void frm3_img2_HilfeClick(TObject* Sender);
  void frm3_img3_HilfeClick(TObject* Sender);
  void frm3_img4_HilfeClick(TObject* Sender);
  void frm3_img5_HilfeClick(TObject* Sender);
  void frm3_img6_HilfeClick(TObject* Sender);
  void frm3_tabK_KonfigDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm3_tmrStartTimer(TObject* Sender);

  // --- Options (page 1) ----------------------------------------------------------------------------
  TTreeView* frm3_trvK_Optionen;
  TMemo* frm3_memK_Optionen_Daten;  // the loaded options file, one line per line
  TPanel* frm3_panK_Optionen_Info;
  TLabel* frm3_lblK_Optionen_Info;
  TLabel* frm3_lblK_Optionen_Oben;
  TEdit* frm3_edK_Optionen_Eingabe;
  TCheckBox* frm3_chkK_Optionen_Eingabe;
  TComboBox* frm3_cbK_Optionen_Eingabe;
  TButton* frm3_btnK_Optionen_OK;
  TButton* frm3_btnK_Optionen_Aktuell;
  TLabel* frm3_lblK_Ermitteln;  // Tag: option number in; Caption: its current value out
  TImage *frm3_imgK_Optionen_Farbe, *frm3_imgK_Optionen_Ordner, *frm3_imgK_Optionen_Program, *frm3_imgK_Optionen_Schere,
      *frm3_imgK_Uebersicht, *frm3_imgK_Aufklappen, *frm3_imgK_Zuklappen;
  TColorDialog* frm3_dlgColor;
  void frm3_btnK_Optionen_AktuellClick(TObject* Sender);
  void frm3_trvK_OptionenChange(TObject* Sender, TTreeNode* Node);
  void frm3_trvK_OptionenCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                        bool& DefaultDraw);
  void frm3_imgK_AufklappenClick(TObject* Sender);
  void frm3_imgK_ZuklappenClick(TObject* Sender);
  void frm3_cbK_Optionen_EingabeClick(TObject* Sender);
  void frm3_chkK_Optionen_EingabeClick(TObject* Sender);
  void frm3_edK_Optionen_EingabeChange(TObject* Sender);
  void frm3_cbK_Optionen_EingabeKeyPress(TObject* Sender, char& Key);
  void frm3_imgK_Optionen_FarbeClick(TObject* Sender);
  void frm3_imgK_Optionen_OrdnerClick(TObject* Sender);
  void frm3_imgK_Optionen_ProgramClick(TObject* Sender);
  void frm3_imgK_Optionen_SchereClick(TObject* Sender);
  void frm3_imgK_UebersichtClick(TObject* Sender);
  void frm3_btnK_Optionen_OKClick(TObject* Sender);
  void frm3_lblK_ErmittelnClick(TObject* Sender);

  // --- Users and rights (page 2) -------------------------------------------------------------------
  TListBox* frm3_lbK_Benutzer_Liste;  // entries: plain user records; Hint: the name to mark (mode 98)
  TEdit *frm3_edK_Benutzer_Name, *frm3_edK_Benutzer_Pass1, *frm3_edK_Benutzer_Pass2;
  TCheckListBox* frm3_chkK_Benutzer_Rechte;  // 75 rights; Hint: rights string of the user shown
  TLabel *frm3_lblK_Benutzer_Zeit, *frm3_lblK_Benutzer_0;
  TButton *frm3_btnK_Benutzer_OK, *frm3_btnK_Benutzer_AktAlle, *frm3_btnK_Benutzer_Aktuell;
  TImage *frm3_imgK_Benutzer_Neu, *frm3_imgK_Benutzer_Loeschen, *frm3_imgK_Benutzer_Alle, *frm3_imgK_Benutzer_Keine,
      *frm3_imgK_Benutzer_Kopieren, *frm3_imgK_Benutzer_Einfuegen;
  void frm3_btnK_Benutzer_AktuellClick(TObject* Sender);
  void frm3_btnK_Benutzer_OKClick(TObject* Sender);
  void frm3_btnK_Benutzer_AktAlleClick(TObject* Sender);
  void frm3_imgK_Benutzer_LoeschenClick(TObject* Sender);
  void frm3_imgK_Benutzer_NeuClick(TObject* Sender);
  void frm3_lbK_Benutzer_ListeClick(TObject* Sender);
  void frm3_imgK_Benutzer_KopierenClick(TObject* Sender);
  void frm3_imgK_Benutzer_AlleClick(TObject* Sender);
  void frm3_imgK_Benutzer_EinfuegenClick(TObject* Sender);
  void frm3_imgK_Benutzer_KeineClick(TObject* Sender);
  void frm3_lbK_Benutzer_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm3_chkK_Benutzer_RechteDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);

  // --- Device types (page 3) and status texts (page 4) --------------------------------------------
  TListBox *frm3_lbK_Typen_Liste, *frm3_lbK_Status_Liste;
  TStringGrid *frm3_grdK_Typen_Daten, *frm3_grdK_Status_Daten;
  TEdit *frm3_edK_Typen_Name, *frm3_edK_Status_Name, *frm3_edK_Typen_Kuerzel, *frm3_edK_Status_Kuerzel;
  TColorBox *frm3_clbK_Typen_Farben, *frm3_clbK_Status_Farben;
  TComboBox *frm3_cbK_Typen_VFarbe, *frm3_cbK_Status_VFarbe;
  TPanel *frm3_panK_Typen_Test, *frm3_panK_Status_Test;
  TButton *frm3_btnK_Typen_OK, *frm3_btnK_Status_OK, *frm3_btnK_Typen_Aktuell, *frm3_btnK_Status_Aktuell;
  TImage *frm3_imgK_Typen_Schere, *frm3_imgK_Status_Schere;
  TPanel *frm3_panK_InfoZ, *frm3_panK_InfoS, *frm3_panK_Trenn1, *frm3_panK_Trenn2;
  TLabel *frm3_lblK_Typen_0, *frm3_lblK_DBase5, *frm3_lblK_DBase6;
  void frm3_btnK_Typen_AktuellClick(TObject* Sender);
  void frm3_btnK_Status_AktuellClick(TObject* Sender);
  void frm3_btnK_Typen_OKClick(TObject* Sender);
  void frm3_btnK_Status_OKClick(TObject* Sender);
  void frm3_lbK_Typen_ListeClick(TObject* Sender);
  void frm3_lbK_Status_ListeClick(TObject* Sender);
  void frm3_lbK_Typen_ListeDblClick(TObject* Sender);
  void frm3_lbK_Status_ListeDblClick(TObject* Sender);
  void frm3_lbK_Typen_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm3_lbK_Status_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm3_clbK_Typen_FarbenChange(TObject* Sender);
  void frm3_clbK_Status_FarbenChange(TObject* Sender);
  void frm3_cbK_Typen_VFarbeChange(TObject* Sender);
  void frm3_cbK_Status_VFarbeChange(TObject* Sender);
  void frm3_imgK_Typen_SchereClick(TObject* Sender);
  void frm3_imgK_Status_SchereClick(TObject* Sender);

  // --- Addresses (page 5) --------------------------------------------------------------------------
  TStringGrid *frm3_grdK_AdrListe, *frm3_grdK_AdrDaten;
  TPanel* frm3_panK_Adresse_Eingabe;
  TEdit* frm3_edK_Adresse_Name;  // Tag: the list row opened
  TEdit* frm3_edK_Adresse_Suche;
  TButton *frm3_btnK_Adresse_EingabeOk, *frm3_btnK_Adresse_EingabeCancel, *frm3_btnK_Adresse_EingabeLoe,
      *frm3_btnK_Adresse_Suchen, *frm3_btnK_Adresse_GrdAkt;
  TCheckListBox *frm3_chkK_Adresse_Opt1, *frm3_chkK_Adresse_OptS;
  TLabel* frm3_lblK_Adresse1;
  TImage *frm3_img4_Funktionen, *frm3_imgK_Adresse_Opt1, *frm3_imgK_Adresse_OptS, *frm3_imgK_Adresse_OK,
      *frm3_imgK_Adresse_Loesch, *frm3_imgK_Adresse_Neu, *frm3_imgK_Adresse_Aktuell, *frm3_imgK_Adresse_Markierten,
      *frm3_imgK_Adresse_ListeEnde, *frm3_imgK_Adresse_Export, *frm3_imgK_Adresse_HMTL, *frm1_imgK_AdrTSort,
      *frm3_imgK_Adresse_EingabeNo, *frm3_imgK_Adresse_ZWKopieren, *frm3_imgK_Adresse_ZWAufrufen;
  void frm3_btnK_Adresse_GrdAktClick(TObject* Sender);
  void frm3_grdK_AdrListeDblClick(TObject* Sender);
  void frm3_btnK_Adresse_EingabeOkClick(TObject* Sender);
  void frm3_btnK_Adresse_EingabeLoeClick(TObject* Sender);
  void frm3_btnK_Adresse_EingabeCancelClick(TObject* Sender);
  void frm3_imgK_Adresse_EingabeNoClick(TObject* Sender);
  void frm3_imgK_Adresse_OKClick(TObject* Sender);
  void frm3_imgK_Adresse_NeuClick(TObject* Sender);
  void frm3_imgK_Adresse_LoeschClick(TObject* Sender);
  void frm3_imgK_Adresse_MarkiertenClick(TObject* Sender);
  void frm3_imgK_Adresse_ListeEndeClick(TObject* Sender);
  void frm3_btnK_Adresse_SuchenClick(TObject* Sender);
  void frm3_edK_Adresse_SucheClick(TObject* Sender);
  void frm3_edK_Adresse_SucheEnter(TObject* Sender);
  void frm3_edK_Adresse_SucheExit(TObject* Sender);
  void frm3_chkK_Adresse_Opt1ClickCheck(TObject* Sender);
  void frm3_chkK_Adresse_OptSClickCheck(TObject* Sender);
  void frm3_imgK_Adresse_Opt1Click(TObject* Sender);
  void frm3_imgK_Adresse_OptSClick(TObject* Sender);
  void frm3_imgK_Adresse_ExportClick(TObject* Sender);
  void frm3_imgK_Adresse_HMTLClick(TObject* Sender);
  void frm1_imgK_AdrTSortClick(TObject* Sender);
  void frm3_img4_FunktionenClick(TObject* Sender);
  void frm3_imgK_Adresse_ZWKopierenClick(TObject* Sender);
  void frm3_imgK_Adresse_ZWAufrufenClick(TObject* Sender);
  void frm3_grdK_AdrListeDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void frm3_grdK_AdrDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);

  // --- Column orders (page 6) ----------------------------------------------------------------------
  TListBox *frm3_lbK_Tabelle_Liste, *frm3_lbK_Tabelle_Sort;
  TButton *frm3_btnK_Tabelle, *frm3_btnK_Tabelle_OK, *frm3_btnK_Tabelle_Standard;
  TImage *frm3_imgK_Tabelle_Opt1, *frm3_imgK_Tabelle_DB;
  TComboBox* frm3_cbK_Tabelle_Spalten;
  TCheckListBox* frm3_chkK_Tabelle_Opt1;
  TPanel* frm3_panK_Optionen;
  TLabel *frm3_lblK_Tabelle_10, *frm3_lblK_Tabelle_15, *frm3_lblK_Tabelle_20, *frm3_lblK_iLast1, *frm3_lblK_iLast2;
  void frm3_btnK_TabelleClick(TObject* Sender);
  void frm3_btnK_Tabelle_OKClick(TObject* Sender);
  void frm3_btnK_Tabelle_StandardClick(TObject* Sender);
  void frm3_lbK_Tabelle_ListeClick(TObject* Sender);
  void frm3_lbK_Tabelle_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm3_lbK_Tabelle_SortDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm3_lbK_Tabelle_SortStartDrag(TObject* Sender);
  void frm3_lbK_Tabelle_SortDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  void frm3_lbK_Tabelle_SortEndDrag(TObject* Sender, TObject* Target, int X, int Y);
  void frm3_cbK_Tabelle_SpaltenChange(TObject* Sender);
  void frm3_chkK_Tabelle_Opt1ClickCheck(TObject* Sender);
  void frm3_imgK_Tabelle_Opt1Click(TObject* Sender);
  void frm3_imgK_Tabelle_DBClick(TObject* Sender);

 protected:
  // The program's options file and the current value text of option Nummer ("" for a number
  // without a setting); each program has its own options. By default the main program's.
  virtual String OptionenDatei();
  virtual String OptionAktuell(int Nummer);
  // The box of the address page's image "marked row visible" when the row is in view; the prompt
  // of the option folder chooser ("": the chooser's own). Each program may word them its own way.
  virtual String MarkiertSichtbarText();
  virtual String OrdnerPrompt() { return String(); }

  // What every program's dialog does alike around its own pages.
  // The dialog's place and size from the [Konfig] keys StartX, StartY, StartB, StartH of Ini
  // (5, 5, 900, 600 where missing), at least MinB by MinH; a corner off the screen goes to 1.
  void FensterLesen(const TIniFile& Ini, int MinB, int MinH);
  // The dialog's place and size into those keys.
  void FensterSchreiben(TIniFile& Ini);
  // The options tree collapsed and group Gruppe (0 the first) opened with its first option chosen.
  void OptionsgruppeOeffnen(int Gruppe);
  // The entered value for an option of kind Art: the edit's text (kinds 1, 4 and 5, and 3 where
  // MitFarbe), the check box as "-1" or "0" (2), the combo box's text (6, 7); "" for any other.
  String OptionEingabe(int Art, bool MitFarbe);
  // The option selected in the tree (its line is the tree's hint): its number, field 1 trimmed (0
  // when nothing is selected or the field is no number), and in Wert the entered value for its
  // kind, field 3 (OptionEingabe).
  int GewaehlteOption(bool MitFarbe, String& Wert);
  // Wert as option Nummer's value in the dialog's option lines and, where Nummer has a line, in
  // the options file Datei.
  void OptionEintragen(int Nummer, const String& Wert, const String& Datei);

 private:
  // The pages' controls, each created by its page's source file.
  void OptionenErzeugen();
  void BenutzerErzeugen();
  void TypenErzeugen();
  void AdressenErzeugen();
  void TabellenErzeugen();
  // Load, write and list click of the types (status false) or status page.
  void FarbenLaden(bool status);
  void FarbeEintragen(bool status);
  void FarbeZeigen(bool status);
  void FarbeZeichnen(bool status, int Index, const TRect& Rect, TOwnerDrawState State);
  void FarbeVorschau(bool status, bool ausModus);
  void FarbeLoeschen(bool status);
  // Saves the user list after one change (re-reading the file first) and shows the result.
  bool BenutzerSpeichern(const std::function<void(TStringList&)>& Aenderung);
  // The address list row's record, opened by the input panel.
  void AdressPanelSchliessen();
  void AdresseFunktion(int Position);
};
