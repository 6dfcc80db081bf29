// Creating the main window's commands: menus first (the tool bar's drop-down menus are among
// them), then the tool bar and the commands of each area.
#include "app/mainwindow/befehle.h"

#include "app/foundation/byname.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

void BefehleErzeugen(TForm1& f) {
  MenuesAufbauen(f);
  MenueBefehleBinden(f);
  SymbolleisteErzeugen(f);
  StartseiteErzeugen(f);
  ProgrammBefehleBinden(f);
  HilfeBefehleBinden(f);
  FunktionenErzeugen(f);
  ReiterknoepfeErzeugen(f);
  WeitereBefehleBinden(f);
  NetzBefehleBinden(f);
  StandardbreitenBinden(f);
  // Last: every item above gets the menu painter.
  MenueMalerBinden(f);
}

bool BefehlAusfuehren(TForm1& f, const char* name) {
  TComponent* c = Element<TComponent>(&f, name);
  if (auto* item = dynamic_cast<TMenuItem*>(c)) {
    if (item->OnClick) item->OnClick(item);
    return true;
  }
  if (auto* ctl = dynamic_cast<TControl*>(c)) {
    if (ctl->OnClick) ctl->OnClick(ctl);
    return true;
  }
  return false;
}

bool BefehlBinden(TForm1& f, const char* name, TNotifyEvent handler) {
  TComponent* c = Element<TComponent>(&f, name);
  if (auto* item = dynamic_cast<TMenuItem*>(c)) {
    item->OnClick = std::move(handler);
    return true;
  }
  if (auto* ctl = dynamic_cast<TControl*>(c)) {
    ctl->OnClick = std::move(handler);
    return true;
  }
  return false;
}
