#pragma once
// TForm29 "Zarazuderud": walks the network neighbourhood through its enumeration component and lists
// workgroups, servers and PCs with their addresses, shares, network drives and printers, each with
// the symbol of its kind; six kind options choose what is listed. Ping, network functions, search,
// export, an address scanner program and a saved list until the next opening.
#include "app/network/netzressourcen/netzressourcendaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TAnimate;
class TCheckListBox;
class TImageList;
class TProgressBar;
class TStatusBar;

namespace velorin6 {

// The window's settings of kunde.ini [Netzscan].
struct NetzscanEinstellungen {
  bool oAutoAkt = true, oAutoSicher = true, oGrossKlein = false;
  zarazuderud::Arten Arten;
  int KoordX = 10, KoordY = 10, KoordB = 500, KoordH = 400;
  // The address scanner program started by "&IP Scan..." (the button is hidden without one).
  String zIPScanner;
};

class TForm29 : public TForm {
 public:
  explicit TForm29(TComponent* AOwner);
  ~TForm29() override;

  NetzscanEinstellungen E;
  TNetResource_Info* frm29_NetResource_Info1;
  TImageList* frm29_imgSymbole;

  TCheckListBox* frm29_chkOpts;
  TStringGrid* frm29_grdTabelle;
  TButton *frm29_btnScannen, *frm29_btnIPScan, *frm29_btnPing, *frm29_btnNetzMenue, *frm29_btnBeenden, *frm29_btnSuchen;
  TLabel *frm29_lblSuche, *frm29_lblTCP, *frm29_lblInfo;
  TEdit* frm29_edSuche;
  TCheckBox* frm29_chkGrKlein;
  TProgressBar* frm29_proBalken;
  TStatusBar* frm29_stbStatus;
  TAnimate* frm29_aniScan;
  TImage *frm29_imgOptionen, *frm29_imgExport, *frm29_imgHTML, *frm29_imgHilfe;
  TImage* frm29_imgLegende[6];
  TLabel* frm29_lblLegende[6];
  TTimer* frm29_tmrStart;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm29_tmrStartTimer(TObject* Sender);
  void frm29_btnScannenClick(TObject* Sender);
  void frm29_btnPingClick(TObject* Sender);
  void frm29_btnNetzMenueClick(TObject* Sender);
  void frm29_btnIPScanClick(TObject* Sender);
  void frm29_btnSuchenClick(TObject* Sender);
  void frm29_edSucheClick(TObject* Sender);
  void frm29_chkGrKleinClick(TObject* Sender);
  void frm29_chkOptsClickCheck(TObject* Sender);
  // Legend n (1 to 6): shows the option list and toggles item n + 1.
  void frm29_lblLegendeClick(int n);
  void frm29_imgOptionenClick(TObject* Sender);
  void frm29_imgExportClick(TObject* Sender);
  void frm29_imgHTMLClick(TObject* Sender);
  void frm29_imgHilfeClick(TObject* Sender);
  void frm29_grdTabelleDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm29_btnBeendenClick(TObject* Sender);

 private:
  bool inResize_ = false;
  void SymboleBauen();
  void LegendeBauen();
  std::vector<TNetResource_Record> Datensaetze;
};

extern TForm29* Form29;
}  // namespace velorin6

namespace zarazuderud {
constexpr const char* kDatei = "Zarazuderud.txt";
constexpr const char* kTitel = "|Nr.|Host|IP-Adresse|Laufwerk|Provider|Netztyp||";
constexpr const char* kBreiten = "|60|200|110|65|200|250||";
}  // namespace zarazuderud
