#pragma once
// What the rack editor needs of the program's main window beyond the program window: the main window of
// Velorin_6 implements it (app/mainwindow/hosts/racks.cpp). Code of this area reaches it only
// through Schrankhost(), which is nullptr in a program whose window does not offer it.
#include "app/foundation/programwindow.h"

class TOpenPictureDialog;
class TPopupMenu;
class TRichEdit;
class TStringGrid;
struct RackOptions;

class SchrankHost {
 public:
  // The rack views' options the editor and the panel zoom read and change while they are open
  // (drawing flags, height unit, rack width, locations).
  virtual RackOptions& Schrankoptionen() = 0;
  // The column titles of the rack list (a pipe record, field n = column n).
  virtual String SchranklisteFelder() = 0;
  // The main window's device list; the record dialog shows a row of it.
  virtual TStringGrid* Geraeteliste() = 0;
  // The picture dialog the plans, photos and panel pictures are chosen with.
  virtual TOpenPictureDialog* SchrankBilddialog() = 0;
  // The device list's filter as the main window shows it: the chosen type and the filter text.
  virtual String GeraetefilterTyp() = 0;
  virtual String GeraetefilterText() = 0;
  // True while the device tab shows its rack page; `Name` then is the rack chosen there.
  virtual bool GeraeteSchrankGezeigt(String& Name) = 0;
  // Reloads the main window's rack list (after a rack was stored or deleted).
  virtual void SchranklisteNeuLaden() = 0;
  // The main window's document display (the device data documents are filled into it).
  virtual TRichEdit* Anzeigedokument() = 0;
  // The rack option lists of the device tab and the rack tab show the shared rack options as they
  // stand and both rack views are repainted (after a window changed the options).
  virtual void SchrankoptionenZeigen() = 0;
  // The device tab's rack view (the grid the panel zoom reads when it is opened from there).
  virtual TStringGrid* GeraeteSchrankgitter() = 0;

  // --- The rack tab ---
  // The rack list: row 0 titles, column 0 of every further row one rack record without its key.
  virtual TStringGrid* Schrankliste() = 0;
  // The sort of the rack list's next sorted load: the field number (1 when the tab has none) and
  // whether it runs descending.
  virtual int SchranklisteSortfeld() = 0;
  virtual bool SchranklisteAbsteigend() = 0;
  // The popup of rack functions (they act on the rack the calling window marks).
  virtual TPopupMenu* Schrankfunktionen() = 0;
  // The hidden document the rack reports are written into.
  virtual TRichEdit* Schrankdokument() = 0;
  // The current rack ("" when there is none).
  virtual String AktuellerSchrank() = 0;
  // The rack view (the grid the panel zoom reads when it is opened from there).
  virtual TStringGrid* Schrankansicht() = 0;
  // The rack menu's report of the marked rack in report mode `Modus` (10: the base data).
  virtual void SchrankberichtZeigen(int Modus) = 0;
  // The help menu's structure overview, as its menu item does.
  virtual void SchrankStrukturZeigen() = 0;

 protected:
  ~SchrankHost() = default;
};

inline SchrankHost* Schrankhost() { return ProgramAls<SchrankHost>(); }
