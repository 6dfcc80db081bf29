#pragma once
// What the line editor needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/lines.cpp). Code of this area reaches it only
// through Leitungshost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

struct RackOptions;
class TStringGrid;

class LeitungHost {
 public:
  // The rack views' options the line editor shares with the main window: port numbers, draft mode,
  // the rack locations, the height of a unit ...
  virtual RackOptions& Schrankansichtsoptionen() = 0;
  // The column list of the rack table as the settings give it ([Datenbank] FeldSchrank).
  virtual String SchrankSpaltenliste() = 0;
  // The rack chosen in the device page's rack list ("" when there is none).
  virtual String GeraeteSchrankwahl() = 0;
  // The device page's rack view: the grid the line editor works on when it is opened from there.
  virtual TStringGrid* GeraeteSchrankgitter() = 0;
  // The device page's rack options show the shared options again.
  virtual void GeraeteSchrankoptionenZeigen() = 0;
  // A panel's port line as the text of the start page's network link.
  virtual void NetzverweisSetzen(const String& Text) = 0;
  // Asks the main window to open the rack editor once the line editor is closed.
  virtual void SchrankeditorAnfordern() = 0;
  // The help on the basic structure (the help menu's entry).
  virtual void StrukturhilfeZeigen() = 0;

 protected:
  ~LeitungHost() = default;
};

inline LeitungHost* Leitungshost() { return ProgramAls<LeitungHost>(); }
