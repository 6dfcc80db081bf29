#pragma once
// What the line editor needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/lines.cpp). Code of this area reaches it only
// through Leitungshost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

struct RackOptions;
class TRichEdit;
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
  // The rack option lists of the device page and the rack tab show the shared options again and
  // both rack views are repainted.
  virtual void LeitungSchrankoptionenZeigen() = 0;
  // A panel's port line as the text of the start page's network link.
  virtual void NetzverweisSetzen(const String& Text) = 0;
  // Asks the main window to open the rack editor once the line editor is closed.
  virtual void SchrankeditorAnfordern() = 0;
  // The help on the basic structure (the help menu's entry).
  virtual void StrukturhilfeZeigen() = 0;

  // --- The rack tab ---
  // The rack list: row 0 titles, column 0 of every further row one rack record without its key.
  virtual TStringGrid* LeitungSchrankliste() = 0;
  // The sort field of the rack list's next sorted load (the Tag of the list's help image, 1 when
  // the tab has none).
  virtual int LeitungSchranklisteSortfeld() = 0;
  // The current rack ("" when there is none), and the rack tab showing rack `Name` in its rack view.
  virtual String LeitungAktuellerSchrank() = 0;
  virtual void LeitungSchrankZeigen(const String& Name) = 0;
  // The rack view.
  virtual TStringGrid* LeitungSchrankansicht() = 0;
  // The hidden document the rack reports are written into.
  virtual TRichEdit* LeitungSchrankdokument() = 0;

 protected:
  ~LeitungHost() = default;
};

inline LeitungHost* Leitungshost() { return ProgramAls<LeitungHost>(); }
