#pragma once
// The base both programs' search and list dialogs (TForm6 of Velorin_6, app/search/suchdialog.h,
// and of the scanner, app/scanner/suchdialog/suchdialog.h) derive: the controls they have alike,
// their state (the settings of [Suchen6], the source grid, the list mode, mask and title, the
// sorted column), and the handlers that behave alike in both: the search text's keys and its word
// operators, the field number put in from the field menu, the face of the search or list mode,
// clearing the results, the table options, the settings read and written, help, and the
// personal-list panel's drawing, loading and first field. Each program builds the controls in its
// own order and keeps what it makes different (texts, list modes, sources, hand-over).
#include <initializer_list>

#include "app/foundation/suchdialogdaten.h"
#include "platform/vcl/forms/vcl.h"

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TControl;
class TEdit;
class TImage;
class TLabel;
class TListBox;
class TPanel;
class TStatusBar;
class TStringGrid;
class TTimer;

class SuchDialog : public TForm {
 public:
  explicit SuchDialog(TComponent* AOwner) : TForm(AOwner) {}

  TPanel *frm6_panSuchen = nullptr, *frm6_panPersoenlich = nullptr;
  TLabel *frm6_lblTitel1 = nullptr, *frm6_lblTitel5 = nullptr, *frm6_lbl1_Felder = nullptr;
  TComboBox* frm6_cbFilter = nullptr;
  TEdit* frm6_edSuchen = nullptr;
  TButton *frm6_btnFilterGo = nullptr, *frm6_btnPopup = nullptr, *frm6_btnAnzeigen = nullptr,
          *frm6_btnBeenden = nullptr, *frm6_btnListeAkt = nullptr, *frm6_btn1_ListeAkt = nullptr,
          *frm6_btn1_Aktualisieren = nullptr;
  TCheckBox *frm6_chkGrossKlein = nullptr, *frm6_chkAusgeblendet = nullptr, *frm6_chkModusL = nullptr;
  TImage *frm6_imgInformation = nullptr, *frm6_imgHilfe = nullptr, *frm6_imgOptionen = nullptr,
         *frm6_imgSchere = nullptr, *frm6_imgListeEnde = nullptr, *frm6_imgEditor = nullptr, *frm6_imgExport = nullptr,
         *frm6_imgPersoenlich = nullptr;
  TImage *frm6_img1_FelderAlle = nullptr, *frm6_img1_FelderAufheben = nullptr, *frm6_img1_Sichern = nullptr,
         *frm6_img1_Laden = nullptr, *frm6_img1_Loeschen = nullptr, *frm6_img1_Beenden = nullptr;
  TStringGrid* frm6_grdDaten = nullptr;
  TCheckListBox *frm6_clbOptionen = nullptr, *frm6_clb1_Felder = nullptr;
  TListBox* frm6_lb1_Auswahl = nullptr;
  TStatusBar* frm6_stbStatus = nullptr;
  TTimer* frm6_tmrStart = nullptr;

  // --- Handlers alike in both programs ---
  // A typed double quote becomes an apostrophe; "*" is typed all the same, and the field menu,
  // shown once it stands in the text (posted), offers the number to put behind it.
  void frm6_cbFilterKeyPress(TObject* Sender, char& Key);
  // The program's own reaction to a changed search text; leaving the box takes it and no longer
  // makes "Suchen" the default button.
  virtual void frm6_cbFilterChange(TObject* Sender) = 0;
  void frm6_cbFilterExit(TObject* Sender);
  void frm6_imgHilfeClick(TObject* Sender);
  // "Laden" of a personal list: the marked one, else the hint how to choose one.
  void frm6_img1_LadenClick(TObject* Sender);
  virtual void frm6_btn1_ListeAktClick(TObject* Sender) = 0;
  // A personal list shows its title (field 1 of its line; the whole line in debug mode), every
  // second entry on a tinted ground.
  void frm6_lb1_AuswahlDrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State);

  // --- State (kept between openings; the options through [Suchen6]) ---
  suche::Einstellungen e_;
  bool oListenmodus = false;
  TStringGrid* grdQuelle = nullptr;
  String zMaske, zListenTitel;
  int iSortR6 = 1;

 protected:
  // The words " and ", " not ", " or " of the search text replaced by their signs, the caret put
  // behind the text; returns the text as it now stands.
  String Wortoperatoren();
  // The field menu's choice: field `Feld` put into `Text` after its first `Pos` characters (0
  // counts as 1) as two digits and "=>", the caret 4 behind.
  void FeldEinsetzen(const String& Text, int Pos, int Feld);
  // The face of the search (images at 198) or list mode (at 43): the image row, the result title,
  // the hand-over and close buttons, the table options and the result grid move to `Oben`; the
  // search panel shows in the search mode only.
  void Gesicht(int Oben, std::initializer_list<TControl*> Bilder);
  // "Anzeige löschen": no rows, no sort, the result title at 0 and the row's images hidden.
  void AnzeigeLoeschen(bool& Absteigend, std::initializer_list<TControl*> Bilder);
  // The table options from the settings (Tag 1) and back; returns whether "Ausgeblendete ...
  // auflisten" changed. `ExportAlle` is the general option "Export/HTML nur sichtbare Spalten".
  void OptionenZeigen(bool ExportAlle);
  bool OptionenUebernehmen(bool& ExportAlle);
  // The first field of the field list stays checked; a click that unticks it is undone with the
  // box naming that field (field 1 of `Titel`).
  void ErstesFeldHalten(const String& Titel);
  // [Suchen6] of the settings file `Ini`: read, the search history into the search box; written
  // with the bounds, the history and the current text (the bounds only with `Koordinaten`).
  void EinstellungenLesen(const String& Ini);
  void EinstellungenSchreiben(const String& Ini, bool Koordinaten);

 private:
  // The program's field menu of the "*" key.
  virtual void FeldmenueZeigen() = 0;
};
