#pragma once
// The address tools on the scanner's "Netzwerk" tab: host box with its history, IP version, ping
// count, the network log and the buttons for lookup, ping, IP watch and telnet. Every line goes to
// the network log "frm1_rtf4_Info" in Arial 8. The controls belong to the main window (reached by
// their names); this object keeps their handlers and the state of the IP watch.
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TForm;
class TTabSheet;
class TComboBox;
class TRichEdit;
class TButton;
class TImage;
class TStatusBar;
struct EchoReply;

namespace scanner {

class NetzwerkReiter {
 public:
  // Builds the controls on Blatt (owned by Fenster); the watch status goes to panel 6 of Leiste.
  NetzwerkReiter(TForm* Fenster, TTabSheet* Blatt, TStatusBar* Leiste);

  void frm1_btn4_IpErmittelnClick();
  void frm1_btn4_PingClick();
  void frm1_indIcmpClientReply(const EchoReply& Antwort, int Tag);
  void frm1_btn4_IpWatchClick();
  void frm1_indIPWatchStatus(const String& Status);
  void frm1_cb4_HostAdrExit();
  void frm1_img4_AuswahlLo1Click();
  void frm1_cmd4_TelnetAdrClick();
  void frm1_btn4_TelnetClick();
  void frm1_img4_InfoTelnetClick();
  void frm1_img4_ComputerClick();

  // One line of the network log: after it Modus empty lines.
  void Log(int Modus, TColor Farbe, const String& Text);

  TComboBox *frm1_cb4_HostAdr, *frm1_cb4_IpVersion, *frm1_cb4_Ping;
  TRichEdit* frm1_rtf4_Info;
  TButton *frm1_btn4_IpErmitteln, *frm1_btn4_Ping, *frm1_btn4_IpWatch, *frm1_btn4_Telnet, *frm1_cmd4_TelnetAdr,
      *frm1_btn4_Test;
  TImage *frm1_img4_InfoTelnet, *frm1_img4_AuswahlLo1, *frm1_img4_Computer;
  // The IP watch: active from the start; the first report switches it off.
  bool zIpWatchAktiv = true;

 private:
  TForm* fenster_;
  TTabSheet* blatt_;
  TStatusBar* leiste_;
};

}  // namespace scanner
