#pragma once
// The system check "Systemprüfung": one of four groups of data consistency checks (devices, racks,
// active components, lines) over the current tenant's database, each finding an entry of a result
// tree; the tree saved as a report and loaded again, shown as a document, and the record of a
// marked entry opened in the record dialog. The check runs themselves are free functions
// (pruefungdaten.h); the window prepares a run, shows its progress and fills the tree.
#include "app/checks/pruefungdaten.h"
#include "platform/vcl/forms/vcl.h"

class TPageControl;
class TTabSheet;
class TCustomTabControl;
class TRichEdit;
class TStatusBar;
class TProgressBar;
class TCheckListBox;
class TComboBox;
class TGroupBox;
class TTreeView;
class TCustomTreeView;
class TTreeNode;
class TStringGrid;
class TPopupMenu;
class TMenuItem;
class TImageList;
class TSaveDialog;
class TOpenDialog;

namespace velorin6 {

class TForm7 : public TForm {
 public:
  explicit TForm7(TComponent* AOwner);
  ~TForm7() override;

  TPageControl* frm7_tabAuswahl;
  TTabSheet *frm7_tabPruefung, *frm7_tabErgebnis, *frm7_tabStatus;
  // Page "Prüfung".
  TGroupBox *frm7_grp1_Geraet, *frm7_grp1_Schrank, *frm7_grp1_Kompos, *frm7_grp1_Netz;
  TCheckListBox *frm7_clb1_OptGeraete, *frm7_clb1_OptSchraenke, *frm7_clb1_OptKompos, *frm7_clb1_OptNetze;
  TCheckListBox* frm7_chk1_Optionen;
  TImage *frm7_img1_FelderAlleG, *frm7_img1_FelderAlleS, *frm7_img1_FelderAlleA, *frm7_img1_FelderAlleN;
  TImage *frm7_img1_FelderLoeG, *frm7_img1_FelderLoeS, *frm7_img1_FelderLoeA, *frm7_img1_FelderLoeN;
  TImage *frm7_img1_Optionen, *frm7_img1_Hilfe;
  TButton *frm7_btn1_Starten, *frm7_btn1_PruefenGeraet, *frm7_btn1_PruefenSchrank, *frm7_btn1_PruefenKompos,
      *frm7_btn1_PruefenNetz;
  TPanel* frm7_pan1_Info;
  // Above the pages.
  TPanel* frm7_panAuswahl;
  TLabel* frm7_lblAuswahl;
  TComboBox* frm7_cbAuswahl;
  TButton* frm7_btnBeenden;
  // Page "Ergebnis".
  TLabel *frm7_lbl1_Titel, *frm7_lbl2_Hinweis;
  TTreeView* frm7_trv2_Ergebnis;
  TPanel *frm7_pan2_Info, *frm7_pan3_Info;
  TImage *frm7_img2_Ebenen, *frm7_img2_Uebersicht, *frm7_img2_BerichtSichern, *frm7_img2_BerichtLaden,
      *frm7_img1_NodeInfo, *frm7_img2_SQLSuche, *frm7_img2_Hilfe;
  TStringGrid* frm7_grd2_Pseudo;
  // Page "Status".
  TLabel* frm7_lbl3_Titel;
  TPanel *frm7_pan3_InfoOpt, *frm7_pan3_Status;
  TRichEdit* frm7_rtf3_Status;
  TImage *frm7_img3_Export, *frm7_img3_Hilfe;
  // The whole window.
  TProgressBar* frm7_proBalken;
  TStatusBar* frm7_stbStatus;
  TTimer* frm7_tmrStart;
  TImageList* frm7_imgTreeIcon;
  TPopupMenu* frm7_popTreeEbene;
  TMenuItem *frm7_menuPopTreeE_AlleAuf, *frm7_menuPopTreeE_AlleZu, *frm7_menuPopTreeE_Ebene1Auf,
      *frm7_menuPopTreeE_Ebene2Auf, *frm7_menuPopTreeE_Ebene3Auf;
  TSaveDialog* frm7_dlgSichern;
  TOpenDialog* frm7_dlgEinladen;

  // Settings (flags and place).
  pruefung::Zustand z;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm7_tmrStartTimer(TObject* Sender);
  void frm7_cbAuswahlChange(TObject* Sender);
  void frm7_clb1_OptGeraeteClickCheck(TObject* Sender);
  void frm7_clb1_OptSchraenkeClickCheck(TObject* Sender);
  void frm7_clb1_OptKomposClickCheck(TObject* Sender);
  void frm7_clb1_OptNetzeClickCheck(TObject* Sender);
  void frm7_chk1_OptionenClickCheck(TObject* Sender);
  void frm7_img1_FelderAlleGClick(TObject* Sender);
  void frm7_img1_FelderAlleSClick(TObject* Sender);
  void frm7_img1_FelderAlleAClick(TObject* Sender);
  void frm7_img1_FelderAlleNClick(TObject* Sender);
  void frm7_img1_FelderLoeGClick(TObject* Sender);
  void frm7_img1_FelderLoeSClick(TObject* Sender);
  void frm7_img1_FelderLoeAClick(TObject* Sender);
  void frm7_img1_FelderLoeNClick(TObject* Sender);
  void frm7_img1_OptionenClick(TObject* Sender);
  void frm7_btn1_StartenClick(TObject* Sender);
  void frm7_btn1_PruefenGeraetClick(TObject* Sender);
  void frm7_btn1_PruefenSchrankClick(TObject* Sender);
  void frm7_btn1_PruefenKomposClick(TObject* Sender);
  void frm7_btn1_PruefenNetzClick(TObject* Sender);
  void frm7_img1_NodeInfoClick(TObject* Sender);
  void frm7_trv2_ErgebnisDblClick(TObject* Sender);
  void frm7_img2_BerichtSichernClick(TObject* Sender);
  void frm7_img2_BerichtLadenClick(TObject* Sender);
  void frm7_img2_UebersichtClick(TObject* Sender);
  void frm7_img3_ExportClick(TObject* Sender);
  void frm7_img2_SQLSucheClick(TObject* Sender);
  void frm7_img2_EbenenClick(TObject* Sender);
  void frm7_menuPopTreeE_AlleAufClick(TObject* Sender);
  void frm7_menuPopTreeE_AlleZuClick(TObject* Sender);
  void frm7_menuPopTreeE_Ebene1AufClick(TObject* Sender);
  void frm7_menuPopTreeE_Ebene2AufClick(TObject* Sender);
  void frm7_menuPopTreeE_Ebene3AufClick(TObject* Sender);
  void frm7_menuPopTreeE_AlleAufAdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                                 TOwnerDrawState State);
  void frm7_trv2_ErgebnisCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                        bool& DefaultDraw);
  void frm7_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm7_btnBeendenClick(TObject* Sender);

  // The tree's nodes in tree order (level, text, picture), and the nodes put into it.
  std::vector<pruefung::Knoten> Knoten() const;
  void KnotenSetzen(const std::vector<pruefung::Knoten>& k);

 private:
  void Bauen();
  void EreignisseVerbinden();
  // The check list of a group (1 to 4; 0 the run options) and its Tag protocol.
  TCheckListBox* Liste(int Gruppe) const;
  void ListeKlick(int Gruppe);
  // "All" (Leeren false) or "none" of a group's list.
  void Alle(int Gruppe, bool Leeren);
  // One run of a group's checks, adding to the tree.
  void Pruefen(int Gruppe, const char* Handler);
  int Gruppe() const;
};

extern TForm7* Form7;
}  // namespace velorin6

namespace pruefung {
// Rows 1 to the last of a source list (none without one): each row's record (column 0) and
// whether the list hides it (height 0). A run takes them through Quellzeilen.
std::vector<Quelle> Listenzeilen(TStringGrid* Liste);
}  // namespace pruefung
