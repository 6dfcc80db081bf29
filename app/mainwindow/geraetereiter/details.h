#pragma once
// The detail pages of the device tab: the orders and accessories lists (drawing, sorting, editing
// a row, LINK entries to other devices, copying and the text file), the remark with its links and
// the responsibility text, device and document templates, the complete device information, the
// exports and the range functions.
//
// The device tab holds one of these (GeraeteReiter::Details). The constructor creates the pages'
// controls on the main window (their owner) and binds their handlers; GeraeteDetailsMenues binds
// the menu commands once the menu bar exists. Data work lives in free functions (detailsdaten.h).
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/grids.h"

class TCheckListBox;
class TColorDialog;
class TFontDialog;
namespace velorin6 {
class TForm1;
}
class TImage;
class TLabel;
class TMenuItem;
class TOpenDialog;
class TPopupMenu;
class TSaveDialog;
class TButton;

class GeraeteDetails {
 public:
  // Creates the pages' controls on the main window `Fenster` and binds their handlers.
  explicit GeraeteDetails(velorin6::TForm1& Fenster);
  GeraeteDetails(const GeraeteDetails&) = delete;
  GeraeteDetails& operator=(const GeraeteDetails&) = delete;

  // --- Orders and accessories ---------------------------------------------------------------------
  TCheckListBox *frm1_chk4_ListeOpts = nullptr, *frm1_chk7_ListeOpts = nullptr;
  TImage *frm1_img4_Edit = nullptr, *frm1_img4_Kopieren = nullptr, *frm1_img4_Anzeigen = nullptr;
  TImage *frm1_img7_Edit = nullptr, *frm1_img7_GeraetLink = nullptr, *frm1_img7_GeraetInfo = nullptr,
         *frm1_img7_GeraetShow = nullptr, *frm1_img7_GeraetListe = nullptr, *frm1_img7_Kopieren = nullptr,
         *frm1_img7_Anzeigen = nullptr;
  TLabel* frm1_lbl7_GeraetZ = nullptr;       // hidden: the device the list dialog picked for a LINK
  TStringGrid* frm1_grd7_ZuLinks = nullptr;  // hidden: the records of every linked device

  // --- Remark and responsibility ----------------------------------------------------------------
  TLabel *frm1_lblTab5_1 = nullptr, *frm1_lbl_Tab5 = nullptr, *frm1_lblTab6_1 = nullptr, *frm1_lbl_Tab6 = nullptr;
  TImage *frm1_img5_Links = nullptr, *frm1_img5_Schrift = nullptr, *frm1_img5_KopierenZW = nullptr,
         *frm1_img5_Anzeigen = nullptr, *frm1_img5_HTML = nullptr;
  TImage *frm1_img6_FormatF = nullptr, *frm1_img6_FormatK = nullptr, *frm1_img6_FormatU = nullptr,
         *frm1_img6_FormatNo = nullptr, *frm1_img6_FormatC = nullptr, *frm1_img6_Kopieren = nullptr,
         *frm1_img6_Schere = nullptr, *frm1_img6_Anzeigen = nullptr;
  TImage* frm1_img1_ZustaendigErr = nullptr;
  TLabel* frm1_lbl5_GeraetZ = nullptr;  // hidden: the device the list dialog picked for a link
  TFontDialog* frm1_dlgFont = nullptr;
  TColorDialog* frm1_dlgColor = nullptr;
  TPopupMenu* frm1_popLinks = nullptr;
  TMenuItem* frm1_MenuLinkBenutzer1 = nullptr;  // Tag: the kind of link to insert

  // --- Templates --------------------------------------------------------------------------------
  TSaveDialog* frm1_dlgSaveG = nullptr;
  TOpenDialog* frm1_dlgLadenG = nullptr;
  TMenuItem *frm1_MenuGeraet_SubWahlNeu = nullptr, *frm1_MenuGeraet_SubLastN = nullptr,
            *frm1_MenuGeraet_SubLastK = nullptr;
  TButton* frm1_btn3_GeraZuord = nullptr;  // hidden: Hint the device of a rack position, Tag 1 popup open
  TButton* frm1_btnVorlage = nullptr;      // hidden: carries the click of the document template items
  TPopupMenu* frm1_popGeraZuord = nullptr;

  void GeraeteDetailsMenues();
  // The templates' dialogs, the hidden device-assignment button and its popup; their menu commands.
  void GeraeteVorlagenErzeugen();
  void GeraeteVorlagenMenues();
  // The commands of the complete device information, the exports and the range functions.
  void GeraeteInfoMenues();

  // --- Orders and accessories ---------------------------------------------------------------------
  void frm1_grd4_AuftragDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grd7_ZubehoerDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grd4_AuftragMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_grd7_ZubehoerMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_img4_EditClick(TObject* Sender);
  void frm1_img7_EditClick(TObject* Sender);
  void frm1_img7_GeraetLinkClick(TObject* Sender);
  void frm1_img7_GeraetInfoClick(TObject* Sender);
  void frm1_img7_GeraetShowClick(TObject* Sender);
  void frm1_img7_GeraetListeClick(TObject* Sender);
  void frm1_img4_KopierenClick(TObject* Sender);
  void frm1_img7_KopierenClick(TObject* Sender);
  void frm1_img4_AnzeigenClick(TObject* Sender);
  void frm1_img7_AnzeigenClick(TObject* Sender);
  void frm1_chk4_ListeOptsClickCheck(TObject* Sender);
  void frm1_chk7_ListeOptsClickCheck(TObject* Sender);

  // --- Remark and responsibility ----------------------------------------------------------------
  void frm1_mem5_BemerkungChange(TObject* Sender);
  void frm1_mem5_BemerkungDblClick(TObject* Sender);
  void frm1_mem5_BemerkungMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_mem5_BemerkungKeyPress(TObject* Sender, char& Key);
  void frm1_img5_LinksClick(TObject* Sender);
  void frm1_img5_SchriftClick(TObject* Sender);
  void frm1_img5_KopierenZWClick(TObject* Sender);
  void frm1_img5_AnzeigenClick(TObject* Sender);
  void frm1_img5_HTMLClick(TObject* Sender);
  void frm1_rtf6_ZustaendigChange(TObject* Sender);
  void frm1_rtf6_ZustaendigMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_rtf6_ZustaendigKeyPress(TObject* Sender, char& Key);
  void frm1_img6_FormatFClick(TObject* Sender);
  void frm1_img6_FormatKClick(TObject* Sender);
  void frm1_img6_FormatUClick(TObject* Sender);
  void frm1_img6_FormatNoClick(TObject* Sender);
  void frm1_img6_FormatCClick(TObject* Sender);
  void frm1_img6_KopierenClick(TObject* Sender);
  void frm1_img6_SchereClick(TObject* Sender);
  void frm1_img6_AnzeigenClick(TObject* Sender);
  void frm1_img1_ZustaendigErrClick(TObject* Sender);

  // --- Links in the remark -----------------------------------------------------------------------
  void frm1_MenuLinkBenutzer1Click(TObject* Sender);
  void frm1_MenuLinkGeraetClick(TObject* Sender);

  // --- Templates --------------------------------------------------------------------------------
  void frm1_MenuGeraet_SubWahlSichernClick(TObject* Sender);
  void frm1_MenuGeraet_SubWahlNeuClick(TObject* Sender);
  void frm1_MenuGeraet_SubWahlOrdnerClick(TObject* Sender);
  void frm1_MenuVorlagen_AktGeraetClick(TObject* Sender);
  void frm1_MenuVorlagen_AktGEmailClick(TObject* Sender);
  void frm1_MenuVorlagen_UebersichtClick(TObject* Sender);
  void frm1_btn3_GeraZuordClick(TObject* Sender);

  // --- Device information, export, range functions -----------------------------------------------
  void frm1_MenuGeraet_InfoKClick(TObject* Sender);
  void frm1_MenuDatei_DruckenClick(TObject* Sender);
  void frm1_MenuDatei_ExportClick(TObject* Sender);
  void frm1_MenuDatei_ExportAktGeraetClick(TObject* Sender);
  // The nine range-function commands: the dialog TForm19 with function `funktion` chosen.
  void Bereichsfunktion(int funktion);

 private:
  velorin6::TForm1& f_;
  velorin6::TForm1& Ich() { return f_; }
  void GeraeteDetailsErzeugen();
  void UnterlisteZeichnen(TStringGrid* g, bool zubehoer, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void UnterlisteMausHoch(TStringGrid* g, bool zubehoer, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ZeileBearbeiten(TStringGrid* g, int typ);
  void LinkFolgen(bool anzeigen);
  void UnterlisteDatei(bool zubehoer);
  void Zustaendigkeitsstil(int stil);
  void TextKopieren(TWinControl* c);
  void BemerkungTaste(TWinControl* c);
};
