// The walk of NetworkBase::NetScan and its rows.
#include "app/scanner/scanner/netscan.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/foundation/kit/kit.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/netzwerk/netzbefehle.h"
#include "platform/vcl/core/sysutils.h"

namespace scanner {

namespace {

std::mutex g_adapterMutex;
std::function<String(const String&)> g_adapter;

// One look-up running on a thread of its own; its result is taken until a deadline.
struct Nachfrage {
  std::mutex m;
  std::condition_variable cv;
  bool fertig = false;
  String wert;
};

std::shared_ptr<Nachfrage> Fragen(const std::function<String(const String&)>& f, const String& host) {
  auto n = std::make_shared<Nachfrage>();
  if (!f) {
    n->fertig = true;
    return n;
  }
  // Detached: a look-up past its limit is left to end on its own; its result is dropped.
  std::thread([n, f, host] {
    String v;
    try {
      v = f(host);
    } catch (...) {
      v.clear();
    }
    std::lock_guard<std::mutex> lock(n->m);
    n->wert = v;
    n->fertig = true;
    n->cv.notify_all();
  }).detach();
  return n;
}

String Abholen(Nachfrage& n, std::chrono::steady_clock::time_point bis) {
  std::unique_lock<std::mutex> lock(n.m);
  n.cv.wait_until(lock, bis, [&] { return n.fertig; });
  return n.fertig ? n.wert : String();
}

String OhneRueckstriche(String s) {
  String out;
  for (char c : s)
    if (c != '\\') out += c;
  return out;
}

String NachLetztemRueckstrich(const String& s) {
  const size_t p = s.rfind('\\');
  return Trim(p == String::npos ? s : s.substr(p + 1));
}

}  // namespace

ScanNachschlag StandardNachschlag() {
  ScanNachschlag n;
  n.Adresse = [](const String& host) {
    const String a = net::HostAddress(host, 5000);
    return a.empty() ? String("Error IP!") : a;
  };
  n.Adapter = [](const String& host) {
    std::function<String(const String&)> f;
    {
      std::lock_guard<std::mutex> lock(g_adapterMutex);
      f = g_adapter;
    }
    return f ? f(host) : AdapterDaten(host, ScanNachschlag{}.AdapterMs);
  };
  return n;
}

void AdapterAbfrageSetzen(std::function<String(const String&)> Abfrage) {
  std::lock_guard<std::mutex> lock(g_adapterMutex);
  g_adapter = std::move(Abfrage);
}

Anzeigeart ArtDerAnzeige(uint32_t DisplayType) {
  static const Anzeigeart kArten[] = {{"Generic", 3},    {"Domäne/WG", 1}, {"Server/PC", 7}, {"Share", 8},
                                      {"Datei", 2},      {"Group", 4},     {"Netzwerk", 5},  {"Root", 6},
                                      {"ShareAdmin", 9}, {"Directory", 0}};
  return DisplayType < 10 ? kArten[DisplayType] : Anzeigeart{"unbekannt", 10};
}

String ScanZeile(const String (&Felder)[21]) {
  String z = "|";
  for (int i = 1; i <= 20; ++i) z += Felder[i] + "|";
  return z;
}

NetworkBase::NetworkBase(net::Enumerator& Aufzaehler, ScanZiel& Ziel, bool IpAdr, bool MacAdr,
                         ScanNachschlag Nachschlag)
    : aufzaehler_(Aufzaehler), ziel_(Ziel), ipAdr_(IpAdr), macAdr_(MacAdr), nachschlag_(std::move(Nachschlag)) {}

bool NetworkBase::NetScan(int Benutzer, const NetScanRueckruf& Rueckruf, String RemoteName, uint32_t DisplayType,
                          uint32_t ResourceType, const net::NetResource* Start) {
  auto melden = [&](uint32_t code, const String& text) {
    if (Rueckruf) Rueckruf(Benutzer, code, text);
  };
  try {
    String domain = kit::FT(1, ziel_.DomainSatz());

    net::NetResource eigen;
    const net::NetResource* start = Start;
    if (!Start && !RemoteName.empty()) {
      eigen.Scope = net::kScopeGlobalNet;
      eigen.Type = ResourceType;
      eigen.DisplayType = DisplayType;
      eigen.Usage = ResourceType == net::kTypeDisk || ResourceType == net::kTypePrint ? net::kUsageConnectable
                                                                                      : net::kUsageContainer;
      eigen.RemoteName = RemoteName;
      start = &eigen;
    }

    std::unique_ptr<net::EnumHandle> handle;
    if (const uint32_t rc = aufzaehler_.Open(ResourceType, start, handle); rc != net::kNoError || !handle) {
      melden(rc, "");
      return false;
    }

    // The level's entries first, so that the servers' look-ups can run side by side.
    std::vector<net::NetResource> ebene;
    uint32_t anzahl = 0xFFFFFFFFu;
    for (;;) {
      std::vector<net::NetResource> teil;
      const uint32_t rc = handle->Next(anzahl, teil);
      if (rc == net::kNoError) {
        ebene.insert(ebene.end(), teil.begin(), teil.end());
        continue;
      }
      if (rc != net::kErrorNoMoreItems) melden(rc, "");
      break;
    }

    // Servers and PCs (display type 2) are always matched containers: their host is the bare name.
    const auto start_zeit = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<Nachfrage>> adressen(ebene.size()), adapter(ebene.size());
    for (size_t i = 0; i < ebene.size(); ++i) {
      const net::NetResource& e = ebene[i];
      if (ArtDerAnzeige(e.DisplayType).Art != 7) continue;
      const bool passt = (e.Usage & net::kUsageContainer) && e.DisplayType == DisplayType;
      const String host = passt ? OhneRueckstriche(e.RemoteName) : e.RemoteName;
      if (ipAdr_) adressen[i] = Fragen(nachschlag_.Adresse, host);
      if (macAdr_) adapter[i] = Fragen(nachschlag_.Adapter, host);
    }

    for (size_t i = 0; i < ebene.size(); ++i) {
      net::NetResource& e = ebene[i];
      String remote = e.RemoteName;
      const String kommentar = e.Comment, anbieter = e.Provider, lokal = e.LocalName;
      // The short name belongs to this entry alone.
      String kurz;
      if (e.Usage & net::kUsageContainer) {
        if (e.DisplayType == DisplayType) {
          remote = OhneRueckstriche(remote);
          kurz = remote;
        } else {
          if (!NetScan(Benutzer, Rueckruf, remote, DisplayType, ResourceType, &e)) melden(0, "NetScan fehlgeschlagen");
          kurz = NachLetztemRueckstrich(remote);
        }
      } else {
        kurz = NachLetztemRueckstrich(remote);
      }

      const Anzeigeart art0 = ArtDerAnzeige(e.DisplayType);
      int art = art0.Art;
      if (art == 8 || art == 9) {
        if (ResourceType == net::kTypeDisk) art = 11;
        if (ResourceType == net::kTypePrint) art = 12;
      }
      if (e.DisplayType == net::kDisplayDomain) domain = remote;

      String host;
      String adresse = ipAdr_ ? String() : String(kOptionAus);
      String adapterText = macAdr_ ? String() : String(kOptionAus);
      if (remote.find("\\\\") != String::npos) {
        String s = remote;
        for (char& c : s)
          if (c == '\\') c = '|';
        host = kit::FT(2, s);
      }
      if (art == 7) {
        host = remote;
        if (adressen[i]) adresse = Abholen(*adressen[i], start_zeit + std::chrono::milliseconds(nachschlag_.AdresseMs));
        if (adapter[i])
          adapterText = Abholen(*adapter[i], start_zeit + std::chrono::milliseconds(nachschlag_.AdapterMs));
      }

      String f[21];
      f[1] = domain;
      f[2] = art0.Typname;
      f[3] = anbieter;
      f[4] = host;
      f[5] = adresse;
      f[6] = adapterText;
      f[9] = kommentar;
      f[10] = lokal;
      f[15] = remote;
      f[16] = IntToStr(art);
      int arbeitsart = art;
      if (ResourceType == net::kTypeDisk) {
        f[7] = kurz;
        arbeitsart = 11;
      } else if (ResourceType == net::kTypePrint) {
        f[8] = kurz;
        arbeitsart = 12;
      }

      ScanEintrag ein;
      ein.Zeile = ScanZeile(f);
      ein.Art = arbeitsart;
      switch (arbeitsart) {
        case 1:
          ein.Name = domain;
          ein.LogZeile = "Domain/Workgroup: \t" + domain + "\tKommentar: " + kommentar;
          ein.Farbe = clNavy;
          ein.Satz = "|" + domain + "|" + kommentar + "|";
          break;
        case 7:
          ein.Name = host;
          ein.LogZeile = "Domäne/WG: " + domain + "\t" + host + "\tKommentar: " + kommentar;
          ein.Farbe = clMaroon;
          ein.Satz = "|" + domain + "|" + host + "|" + kommentar + "|";
          break;
        case 11:
        case 12:
          ein.Name = kurz;
          ein.LogZeile = String(arbeitsart == 11 ? "  Laufwerk/Freigabe:" : "  Drucker/Freigaben:") + "\t" + kurz +
                         "\tKommentar: " + kommentar;
          ein.Farbe = static_cast<TColor>(arbeitsart == 11 ? 0xFF0088 : 0xAA4466);
          ein.Satz = "Domaine: " + domain + "|Server: " + host + "|" + kurz + "|" + kommentar + "|";
          break;
        default: ein.Art = 0; break;
      }
      ziel_.Eintrag(ein);
    }

    if (const uint32_t rc = handle->Close(); rc != net::kNoError) {
      melden(rc, "");
      return false;
    }
    ziel_.Status("Letzter Scan: " + ZeitStempel(12, ""));
    return true;
  } catch (const std::exception& ex) {
    ziel_.Meldung(String(ex.what()), "FunktionNetzwerk::  NetworkBase::NetScan()");
    return false;
  }
}

}  // namespace scanner
