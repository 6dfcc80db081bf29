#pragma once
// TForm6, the search and list dialog: the search face ("Dialog Suchen") finds rows of the main
// window's device list by up to ten terms; the list face ("Dialog Listen") shows a predefined column
// list or a personal list of a grid of the main window or of the panel zoom. A caller sets the
// form's Tag (the caller) and the Tag of frm6_chkModusL (the list mode), then shows it modally;
// from the result grid one row is handed back to the caller or selected in the main window.
//   suchdialog.cpp    controls, opening, start timer, list mode, size and closing
//   suchdialogbegriffe.cpp the search, its text handling, the field menu and the information box
//   suchdialoggitter.cpp   the result grid: drawing, sorting, table options, icons, hand-over
//   listen.cpp        list filling and the personal-list panel
// The data rules are in app/foundation/suchdialogdaten.h and listendaten.h, the controls, state and
// handlers both programs' dialogs have alike in the base SuchDialog (app/foundation/suchdialog.h).
#include <vector>

#include "app/foundation/suchdialog.h"
#include "app/foundation/suchdialogdaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TComboBox;
class TListBox;
class TPopupMenu;
class TStatusBar;

namespace velorin6 {

class TForm6 : public SuchDialog {
 public:
  explicit TForm6(TComponent* AOwner);

  // Its own controls beside the ones of SuchDialog.
  TLabel *frm6_lblFilter, *frm6_lblSuchen, *frm6_lbl1_5;
  TImage* frm6_imgMarkierten;

  // Opening, list mode, size and closing (suchdialog.cpp).
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm6_tmrStartTimer(TObject* Sender);
  void frm6_chkModusLClick(TObject* Sender);
  void frm6_btnBeendenClick(TObject* Sender);

  // The search (suchdialogbegriffe.cpp).
  void frm6_btnFilterGoClick(TObject* Sender);
  // The word operators replaced; "Suchen" is the default button while there is a text.
  void frm6_cbFilterChange(TObject* Sender) override;
  void frm6_cbFilterEnter(TObject* Sender);
  void frm6_cbFilterClick(TObject* Sender);
  void frm6_btnPopupClick(TObject* Sender);
  void frm6_chkGrossKleinClick(TObject* Sender);
  void frm6_chkAusgeblendetClick(TObject* Sender);
  void frm6_imgInformationClick(TObject* Sender);

  // The result grid (suchdialoggitter.cpp).
  void frm6_grdDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm6_grdDatenMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm6_grdDatenDblClick(TObject* Sender);
  void frm6_btnAnzeigenClick(TObject* Sender);
  void frm6_clbOptionenClickCheck(TObject* Sender);
  void frm6_imgOptionenClick(TObject* Sender);
  void frm6_imgExportClick(TObject* Sender);
  void frm6_imgEditorClick(TObject* Sender);
  void frm6_imgMarkiertenClick(TObject* Sender);
  void frm6_imgListeEndeClick(TObject* Sender);
  void frm6_imgSchereClick(TObject* Sender);

  // List filling and personal lists (listen.cpp).
  void frm6_btnListeAktClick(TObject* Sender);
  void frm6_btn1_AktualisierenClick(TObject* Sender);
  void frm6_btn1_ListeAktClick(TObject* Sender) override;
  void frm6_img1_FelderAlleClick(TObject* Sender);
  void frm6_img1_FelderAufhebenClick(TObject* Sender);
  void frm6_img1_SichernClick(TObject* Sender);
  void frm6_img1_LoeschenClick(TObject* Sender);
  void frm6_lb1_AuswahlClick(TObject* Sender);
  void frm6_clb1_FelderClickCheck(TObject* Sender);
  void frm6_imgPersoenlichClick(TObject* Sender);

  // State of the dialog beside SuchDialog's (kept between openings).
  int iListenmodus = 0;
  String zDialogTitel;
  bool oSortAbsteigend = false;
  bool oZielSichtbar = false;

 private:
  void ControlsBauen();
  void PersoenlichBauen();
  void Feldliste();  // the field list of the personal-list panel, built for each list opening
  TStringGrid* QuellGitter(suche::Quelle q) const;
  TCustomForm* Aufrufer() const;  // the window disabled while the dialog is open
  int Felder() const;             // the number of device fields
  void Ergebnis(int Treffer);     // row count, title and icons after a search or list filling
  String ListenMaske() const;     // the checked fields of the field list as a mask
  void FelderHaken(const String& Maske);
  void ListenSchreiben();
  std::vector<String> Auswahl() const;

  void Feldmenue();  // the field menu of the "*" key
  void FeldmenueZeigen() override { Feldmenue(); }
  // A row of clickable symbols on `Parent` from x, y, `Abstand` apart.
  struct Symbolknopf {
    TImage** bild;
    const char* name;
    int symbol;
    const char* hint;
    void (TForm6::*klick)(TObject*);
  };
  int Symbolreihe(TWinControl* Parent, std::initializer_list<Symbolknopf> Knoepfe, int x, int y, int Abstand);

  TCustomForm* gesperrt_ = nullptr;
  TPopupMenu* feldmenue_ = nullptr;
  String zKopf;  // the header record of the source as the result grid shows it
};

extern TForm6* Form6;
}  // namespace velorin6

// Opens the search and list dialog modally for caller `Aufrufer` in list mode `Listenmodus`; the
// search text `Suchtext` goes into frm6_edSuchen. Passed over while the dialog does not exist.
void SuchdialogOeffnen(int Aufrufer, int Listenmodus, const String& Suchtext = "");
