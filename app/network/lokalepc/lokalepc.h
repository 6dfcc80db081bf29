#pragma once
// TForm18 "Lokale Rechner im Netz": the computers of this computer's workgroup with address,
// adapter address, kind, platform, version, type bits and comment, each matched to a device of the
// main window's device list by name or address; ping, network functions, search, export and a
// saved list until the next opening.
#include "app/network/lokalepc/lokalepcdaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TProgressBar;
class TStatusBar;

namespace velorin6 {

// The window's settings of kunde.ini [LokalePC].
struct LokalePcEinstellungen {
  bool oAutoAkt = true, oTCP_IP = true, oMAC = true, oIPError = false, oIPGeraet = true, oNameGeraet = true,
       oAutoSicher = true, oGrossKlein = false;
  int KoordX = 10, KoordY = 10, KoordB = 640, KoordH = 480;
  String zFilterTxt;
};

class TForm18 : public TForm {
 public:
  explicit TForm18(TComponent* AOwner);

  LokalePcEinstellungen E;

  TCheckListBox* frm18_chkOpts;
  TStringGrid* frm18_grdTabelle;
  TButton *frm18_btnAktuell, *frm18_btnPing, *frm18_btnNetzMenue, *frm18_btnInfo, *frm18_btnBeenden, *frm18_btnSuchen;
  TLabel *frm18_lblSuche, *frm18_lblTCP, *frm18_lblInfo, *frm18_lbl1, *frm18_lblFilter, *frm18_lblFilterTitel;
  TEdit *frm18_edSuche, *frm18_edFilter;
  TCheckBox* frm18_chkGrKlein;
  TProgressBar* frm18_proBalken;
  TStatusBar* frm18_stbStatus;
  TImage *frm18_imgOptionen, *frm18_imgExport, *frm18_imgHTML, *frm18_imgHilfe;
  TPanel* frm18_panLegende;
  TTimer* frm18_tmrAktuell;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm18_tmrAktuellTimer(TObject* Sender);
  void frm18_btnAktuellClick(TObject* Sender);
  void frm18_btnPingClick(TObject* Sender);
  void frm18_btnNetzMenueClick(TObject* Sender);
  void frm18_btnSuchenClick(TObject* Sender);
  void frm18_edSucheClick(TObject* Sender);
  void frm18_chkGrKleinClick(TObject* Sender);
  void frm18_chkOptsClickCheck(TObject* Sender);
  void frm18_edFilterChange(TObject* Sender);
  void frm18_edFilterEnter(TObject* Sender);
  void frm18_imgOptionenClick(TObject* Sender);
  void frm18_imgExportClick(TObject* Sender);
  void frm18_imgHTMLClick(TObject* Sender);
  void frm18_imgHilfeClick(TObject* Sender);
  void frm18_grdTabelleDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm18_btnBeendenClick(TObject* Sender);

 private:
  bool inResize_ = false;
  void LegendeBauen();
  // The adapter address of one computer (command 8, its output file parsed).
  String MacErmitteln(const String& Name);
};

extern TForm18* Form18;
}  // namespace velorin6

// The saved list's file and the title record and widths the main window's start gives the grid.
namespace lokalepc {
constexpr const char* kDatei = "Lokale_PCs.txt";
constexpr const char* kTitel =
    "|Nr.|Gerätename|Gerätetyp|=>|Computername|IP Adresse|MAC Adresse|Gerät|ID|Version|Typ|Kommentar|";
constexpr const char* kBreiten = "|75|150|200|25|150|110|110|50|50|50|50|200||";
}  // namespace lokalepc
