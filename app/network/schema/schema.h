#pragma once
// TForm30 "Netzkomponenten": the network components of the ticked racks as a table and as a
// picture of one column per rack with a symbol per component; the rack selection, the kinds, the
// symbol table and the data of the marked rack. Settings in kunde.ini [Schema].
#include <memory>
#include <vector>

#include "app/network/schrankauswahl.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TBitmap;

// The dialog's settings, each named by its key.
struct Schemaeinstellungen {
  int KoordX = 10, KoordY = 10, KoordB = 800, KoordH = 600;
  bool ImgScroll = false, PlanPruef = true, NurName = true, NurOrt = true, GrKlein = false, SchrAdd = true,
       ListeSE = true;
  String Panel;
  bool AutoGrafik = true, optName = true, optInfo = true, optPfeil = false, optAktSchr = true, optLinie = true,
       NoLtg = true, GrKlein2 = false;
};

namespace velorin6 {

class TForm30 : public TForm {
 public:
  explicit TForm30(TComponent* AOwner);
  ~TForm30() override;

  // --- Window
  TPageControl* frm30_tabReiter;
  TTabSheet *frm30_tabVorgabe, *frm30_tabDaten, *frm30_tabSymbole, *frm30_tabAnzeige, *frm30_tabKomponente;
  TButton *frm30_btnBeenden, *frm30_btnAnzeige;
  TTimer* frm30_tmrStart;

  // --- Tab "Vorgaben": the rack selection and the kinds
  std::unique_ptr<Schrankauswahl> Auswahl;
  TPanel *frm30_pan1_Schrank, *frm30_pan1_Right;
  TCheckListBox *frm30_clb1_Schrank, *frm30_chk1_SucheOpts, *frm30_clb1_Panel;
  TEdit* frm30_ed1_Schrank;
  TButton *frm30_btn1_Aktuell, *frm30_btn1_Ermitteln;
  TProgressBar* frm30_pro1_Balken;
  TCheckBox* frm30_chk1_NoLtg;
  TLabel* frm30_lblSchrank;
  TImage *frm30_img1_AlleSetzen2, *frm30_img1_AlleLoeschen2, *frm30_img1_Schrank, *frm30_img1_Hilfe;

  // --- Tab "Schrankdaten"
  TStringGrid* frm30_grd4_Schrank;
  TCheckBox* frm30_chk4_Pruefen;
  TLabel* frm30_lbl4_Daten;

  // --- Tab "Symbole"
  TStringGrid* frm30_grd2_Symbole;
  TButton* frm30_btn2_Aktuell;
  TLabel *frm30_lbl2_1, *frm30_lbl2_Aktuell;
  TMemo* frm30_mem2_Info;
  TImage *frm30_img2_Bearbeiten, *frm30_img2_Hilfe;

  // --- Tab "Anzeige": the picture and its panel controls (set code 30)
  TImage* frm30_img3_Grafik;
  TScrollBar *frm30_scr3_Horz, *frm30_scr3_Vert;
  TCheckBox *frm30_chk3_Scroll, *frm30_chk3_Auto, *frm30_chk3_Plan, *frm30_chk3_Standort;
  TComboBox* frm30_cb3_Faktor;
  TButton *frm30_btn3_Aktuell, *frm30_btn3_Faktor, *frm30_btn3_Koord;
  TLabel *frm30_lbl3_50, *frm30_lbl3_Grafik, *frm30_lbl3_GKoord;
  TCheckListBox* frm30_chk3_GrafikOpts;
  TProgressBar* frm30_pro3_Balken;
  TImage *frm30_img3_Optionen, *frm30_img3_Hilfe, *frm24_imgS4_ZoomP, *frm30_img3_ZoomM, *frm30_img3_ZoomK,
      *frm30_img3_ZoomB, *frm30_img3_ZoomH, *frm30_img3_ExtPrg, *frm30_img3_ExtSave, *frm30_img3_ExtOpen;

  // --- Tab "Komponenten"
  TStringGrid* frm30_grd5_Tabelle;
  TLabel *frm30_lbl5_1, *frm30_lbl5_Zeit, *frm30_lbl5_Suche;
  TEdit* frm30_ed5_Suche;
  TButton* frm30_btn5_Suchen;
  TCheckBox* frm30_chk5_GrKlein;
  TImage *frm30_img5_Export, *frm30_img5_HTML;

  // --- Run-time state
  Schemaeinstellungen E;
  TStringList *frm30_slKomponenten = nullptr, *frm30_slSpalten = nullptr;
  std::vector<std::unique_ptr<TBitmap>> frm30_bmpSymbole;

  // --- Window (schemafenster.cpp)
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm30_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm30_chk1_SucheOptsClickCheck(TObject* Sender);
  void frm30_chk3_GrafikOptsClickCheck(TObject* Sender);
  void frm30_btn5_SuchenClick(TObject* Sender);

  // --- Kinds, symbols and collection (schema.cpp)
  void frm30_tmrStartTimer(TObject* Sender);
  void frm30_btn2_AktuellClick(TObject* Sender);
  void frm30_clb1_PanelClickCheck(TObject* Sender);
  void frm30_clb1_PanelDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm30_btnAnzeigeClick(TObject* Sender);

  // --- Picture, tables and the marked rack (schemaanzeige.cpp)
  void frm30_btn3_AktuellClick(TObject* Sender);
  void frm30_img3_GrafikMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm30_grd2_SymboleDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm30_grd5_TabelleDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm30_grd4_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm30_img2_BearbeitenClick(TObject* Sender);
  void frm30_clb1_SchrankClick(TObject* Sender);
  void frm30_img1_SchrankClick(TObject* Sender);
  // The zoom factor of the combo (100 when it holds no whole number).
  int Zoom() const;
  // The picture shown again at `zoom` (the picture routine, set code 30).
  void Zeigen(int zoom);

 private:
  void VorgabenBauen();
  void SeitenBauen();
  void AnzeigeBauen();
  void EinstellungenLesen();
  void EinstellungenSchreiben();
};

extern TForm30* Form30;
}  // namespace velorin6
