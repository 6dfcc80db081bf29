#pragma once
// The scanner's second tab "Einträge  F3": the result tree of the scan list with its search,
// levels and options on the left, the entry grid of the marked row on the right, and the hint
// "Bitte scannen Sie erst ..." while there are no scan data. The tree's build and the entry look-up
// are in eintraege.h; this object keeps the tab's controls and handlers.
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/grids.h"

class TButton;
class TCanvas;
class TCheckListBox;
class TCustomTreeView;
class TEdit;
class TImage;
class TImageList;
class TLabel;
class TMenuItem;
class TObject;
class TPanel;
class TPopupMenu;
class TSplitter;
class TTreeNode;
class TTreeView;

namespace scanner {

class TForm1;

class EintraegeReiter {
 public:
  // Makes the tree panel, its splitter and the hint panel, the tab's first controls in the
  // window's creation order; Bauen() makes the rest.
  explicit EintraegeReiter(TForm1& Fenster);
  void Bauen();

  TPanel *frm1_pan2_TreeView, *frm1_pan2_Info;
  TSplitter* frm1_spl2_Splitter;
  TLabel *frm1_lbl2_Info, *frm1_lbl2_Eintrag;
  TPanel* frm1_pan2_Scanliste;
  TTreeView* frm1_trv2_Scans;
  TStringGrid* frm1_grd2_Eintrag;
  TEdit *frm1_ed2_SuchenT, *frm1_ed2_Angabe;
  TButton *frm1_btn2_Aktuell, *frm1_btn2_SuchenT, *frm1_btn2_AktuellE;
  TCheckListBox *frm1_clb2_OptionenT, *frm1_clb2_OptionenE;
  TImage *frm1_img2_Hilfe, *frm1_img2_OptionenT, *frm1_img2_Ebenen, *frm1_img2_OptionenE, *frm1_img2_ExportE,
      *frm1_img2_HTMLE, *frm3_img2_Uebersicht;
  TPopupMenu *frm1_popTreeEbene, *frm1_popCMD, *frm1_popTreeSP;
  TMenuItem* frm1_menuPopTreeE_AlleAuf;
  // The tree's pictures by image index (1, 7, 11, 12, 15, 16, 17).
  TImageList* frm1_imgIconWS;

  void frm1_btn2_AktuellClick();
  void frm1_btn2_AktuellEClick();
  void frm1_trv2_ScansChange(TTreeNode* Node);
  void frm1_trv2_ScansContextPopup(TPoint MousePos, bool& Handled);
  void frm1_trv2_ScansCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                     bool& DefaultDraw);
  void frm1_grd3_GeraetDrawCell(int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_btn2_SuchenTClick();
  void frm1_clb2_OptionenTClickCheck();
  void frm1_clb2_OptionenEClickCheck();
  // Reads and resets the item's Tag: the level to expand or collapse.
  void frm1_menuPopTreeE_AlleAufClick();
  // "Optionsübersicht": the tree as an RTF document.
  void frm3_img2_UebersichtClick();
  // The splitter refuses a tree of 250 pixels or less; both views are repainted.
  void frm1_spl2_SplitterCanResize(int& NewSize, bool& Accept);
  // The hint "Bitte scannen Sie erst ...": the scanner tab and a full scan.
  void frm1_pan2_InfoClick();
  // The tab's layout in the page control's size.
  void Anordnen(int Breite, int Hoehe);

 private:
  TForm1& f_;
};

}  // namespace scanner
