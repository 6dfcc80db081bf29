#pragma once
// The updater's one window: shows where the update comes from and where it goes, counts down five
// seconds, replaces the main program, waits for the new program to run and starts it again.
#include "platform/vcl/forms/vcl.h"
#include "setup/update/einspielen.h"

class TProgressBar;

namespace updatekx6 {

inline constexpr const char* kUpdaterTitel = "Velorin 6 - Updater";
inline constexpr const char* kUpdaterVersion = "1.03.2101";
// How long a started new program may take to hold its lock, and how often that is looked at.
inline constexpr int kStartPruefungMs = 250;
inline constexpr int kStartFristMs = 20000;

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);

  TLabel* frm1_lbl1;
  TLabel* frm1_lblQuelle;
  TLabel* frm1_lbl2;
  TLabel* frm1_lblZiel;
  TLabel* frm1_lblBalken;
  TProgressBar* frm1_proBalken;
  TButton* frm1_btnOK;
  TButton* frm1_btnAbbrechen;
  TButton* frm1_btnManuell;
  TTimer* frm1_tmrTimer1;
  // Looks whether the new program runs (the program started holds the lock), until kStartFristMs
  // have passed.
  TTimer* frm1_tmrStart;

  void FormShow(TObject* Sender);
  void frm1_tmrTimer1Timer(TObject* Sender);
  void frm1_btnManuellClick(TObject* Sender);
  void frm1_btnOKClick(TObject* Sender);
  void frm1_btnAbbrechenClick(TObject* Sender);
  void frm1_tmrStartTimer(TObject* Sender);

  // Program state.
  String zCaption = "Update - Velorin 6";
  bool oEntwickler = false;
  Pfade pfade;
  Einspielung einspielung;
  TDateTime beginn = 0;
  int gestartet = 0;  // the process id of the new program started after the replacement

 private:
  // The failure message; a refused update adds its reason.
  void Fehlschlag(const String& quelle, const String& grund = String());
};

extern TForm1* Form1;

// The window's program start (the updater's main): title, the window, the loop.
int UpdaterStart();

}  // namespace updatekx6
