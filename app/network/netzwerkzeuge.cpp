// Binds the network tools to the main window: the output panel, the items of the "Netz&werk"
// submenu and of the network functions popup, "Direkte Netz&funktionen" and the IP search items.
#include "app/foundation/byname.h"
#include "app/network/ipsuche.h"
#include "app/network/netzfunktionen.h"
#include "app/network/netzpanel.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/menus.h"

void NetzpanelBauen(TForm* f);

namespace {

struct Bindung {
  const char* Item;
  void (*Klick)();
};

const Bindung kBindungen[] = {
    {"frm1_MenuGeraet_Ping1", netzpanel::Ping1Click},
    {"frm1_MenuZusatz_Netz_Ping", netzpanel::Ping1Click},
    {"frm1_MenuGeraet_IpErmitteln", netzpanel::IpErmittelnClick},
    {"frm1_MenuZusatz_Netz_IpErmitteln", netzpanel::IpErmittelnClick},
    {"frm1_MenuNetze_Funktionen", netzfunktionen::FunktionenClick},
    {"frm1_MenuBearbeitenG_SucheIP", ipsuche::SucheIPClick},
    {"frm1_MenuBearbeitenG_SucheIP1", ipsuche::SucheIPClick},
    {"frm1_MenuZusatz_Netz_SucheIP", ipsuche::SucheIPClick},
};

// The command items: item and command number.
const std::pair<const char*, int> kBefehle[] = {
    {"frm1_MenuGeraet_PingEinfach1", 1}, {"frm1_MenuZusatz_Netz_PingEinfach", 1},
    {"frm1_MenuNetze_IpConfig1", 2},     {"frm1_MenuZusatz_Netz_IpConfig", 2},
    {"frm1_MenuNetze_NetStat1", 3},      {"frm1_MenuZusatz_Netz_NetStat", 3},
    {"frm1_MenuNetze_Trace1", 4},        {"frm1_MenuZusatz_Netz_Trace", 4},
    {"frm1_MenuNetze_NbtStat1", 5},      {"frm1_MenuZusatz_Netz_NbtStat", 5},
    {"frm1_MenuNetze_NetUse1", 6},       {"frm1_MenuZusatz_Netz_NetUse", 6},
    {"frm1_MenuZusatz_Netz_ARP", 7},     {"frm1_MenuNetze_IpInfo1", 25},
    {"frm1_MenuZusatz_Netz_IpInfo", 25},
};

const ByNameTable kByName("network/netzwerkzeuge.cpp", {}, [](ByNameTable& t) {
  for (const Bindung& b : kBindungen) t.Add<TMenuItem>("Form1", b.Item);
  for (const auto& [item, nummer] : kBefehle) t.Add<TMenuItem>("Form1", item);
});

}  // namespace

void NetzwerkzeugeEinrichten(TForm* Fenster) {
  if (!Fenster) return;
  NetzpanelBauen(Fenster);
  for (const Bindung& b : kBindungen)
    if (auto* item = Element<TMenuItem>(Fenster, b.Item)) {
      auto* klick = b.Klick;
      item->OnClick = [klick](TObject*) { klick(); };
    }
  for (const auto& [name, nummer] : kBefehle)
    if (auto* item = Element<TMenuItem>(Fenster, name)) {
      const int n = nummer;
      item->OnClick = [n](TObject*) { netzfunktionen::BefehlClick(n); };
    }
}
