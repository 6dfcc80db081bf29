#pragma once
// TForm28 "Gebäudestrukturen": the racks of the main window's rack list sorted by building, floor
// and room. A building, a floor and a room are chosen; the tree lists the matching racks with their
// location data; a detail line opens a plan, chooses its building, floor or room, or asks the main
// window for the rack's base data; the tree goes out as an RTF overview. The caller sets the Tag
// (1 the main window, 14 the rack editor) and shows it modally. Data rules: gebaeudedaten.h.
#include "app/racks/gebaeude/gebaeudedaten.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TComboBox;
class TListBox;
class TProgressBar;
class TStatusBar;
class TTreeView;

namespace velorin6 {

class TForm28 : public TForm {
 public:
  explicit TForm28(TComponent* AOwner);

  TPanel *frm28_panLinks, *frm28_panInfo;
  TListBox* frm28_lbGebaeude;
  TComboBox *frm28_cbEtage, *frm28_cbRaum;
  TLabel *frm28_lbl0, *frm28_lblSchrInfo, *frm28_lbl1, *frm28_lbl2, *frm28_lblDaten, *frm28_lblSchrankTitel,
      *frm28_lblSchrank;
  TTreeView* frm28_trvAnzeige;
  TButton *frm28_btnAktuell, *frm28_btnVerwaltung, *frm28_btnAnzeige, *frm28_btnSchrank, *frm28_btnDokument,
      *frm28_btnBeenden;
  TCheckBox* frm28_chkLeer;
  TProgressBar* frm28_proBalken;
  TStatusBar* frm28_stb1;
  TImage *frm28_imgHilfe, *frm28_imgOptionen, *frm28_imgAlleAuf, *frm28_imgAlleZu;
  TCheckListBox* frm28_chkOptionen;

  gebaeude::Einstellungen e_;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm28_btnAktuellClick(TObject* Sender);
  void frm28_lbGebaeudeClick(TObject* Sender);
  void frm28_cbEtageChange(TObject* Sender);
  void frm28_btnAnzeigeClick(TObject* Sender);
  void frm28_trvAnzeigeClick(TObject* Sender);
  void frm28_trvAnzeigeDblClick(TObject* Sender);
  void frm28_btnDokumentClick(TObject* Sender);
  void frm28_btnSchrankClick(TObject* Sender);
  void frm28_btnVerwaltungClick(TObject* Sender);
  void frm28_chkOptionenClickCheck(TObject* Sender);

 private:
  TCustomForm* Aufrufer() const;
  // Selects the entry equal to `wert` (without regard to case), else the entry "[Alle ...]" (0).
  static void Waehlen(TComboBox* box, const String& wert);
};

extern TForm28* Form28;
}  // namespace velorin6
