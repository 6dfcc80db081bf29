#pragma once
// The client thread: every 30 seconds one short cycle in the background counts the client files of
// the running workstations in the configuration folder, delivers the outgoing message files of the
// message folder as incoming ones named for time, deliverer and recipient, and shows each incoming
// message addressed to this workstation. The worker only touches files (through a replaceable file
// access); everything that touches a window runs on the GUI thread through Synchronize.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/thread.h"

namespace klienten {

// The file operations of one cycle. The default works on the file system; tests replace it.
class Dateizugriff {
 public:
  virtual ~Dateizugriff() = default;
  // The names (no folder) matching a Windows mask ("folder/*.dat"), case-insensitively.
  virtual std::vector<String> Liste(const String& Maske);
  virtual bool Existiert(const String& Pfad);
  // Raises when the file cannot be read.
  virtual std::string Lesen(const String& Pfad);
  // Writes a new file (raises on failure).
  virtual void Schreiben(const String& Pfad, const std::string& Daten);
  virtual bool Umbenennen(const String& Alt, const String& Neu);
  virtual bool Loeschen(const String& Pfad);
};

// What the cycle copies from the main window when it is created.
struct Vorgaben {
  String zPCName;       // this workstation's name, lower case
  String zKonfigPfad;   // where the client files lie (ends in a separator)
  String zMessagePfad;  // put in front of every message mask and name
  bool oDebug = false;
  int iPrioritaet = 2;
};

// A list of names as the cycle keeps it: "|" + name + "|" per name, and their number.
struct Namensliste {
  String zNamen = "|";
  int iAnzahl = 0;
};

// A workstation's name as it may stand in a message file name: letters, digits, "-", "_", ".".
bool IstHostname(const String& Name);

// Step 1 of a cycle: the client names of "client_*.dat" in the configuration folder.
Namensliste ClientNamen(Dateizugriff& D, const String& KonfigPfad);
// The outgoing message files ("* Client_Message_Ausgang.dat") and the incoming ones for `PCName`
// ("* zu <pc> *  Client_Message_Eingang.dat").
Namensliste Ausgangsdateien(Dateizugriff& D, const String& MessagePfad);
Namensliste Eingangsdateien(Dateizugriff& D, const String& MessagePfad, const String& PCName);

// The name of the incoming file for the n-th outgoing file of a delivery pass at time `Zeit`.
String Eingangsname(const String& ZeitStempel9, const String& Zusteller, const String& Empfaenger, int n);
// Label and value of a message line: every ": " becomes a field separator; field 1 and 2 trimmed.
void ZeileLesen(const String& Zeile, String& Bezeichnung, String& Wert);
// The text shown to the recipient from the lines of an incoming file (at least five).
String Meldungstext(const std::vector<String>& Zeilen);
// The lines of a message file's text (CR LF, LF or CR).
std::vector<String> Zeilen(const std::string& Text);
// The deliverer named in an incoming file name (the name after the time stamp, before " zu ").
String Zusteller(const String& Eingangsname);

// Delivers every outgoing file: per file, the incoming file is written under a name no mask
// matches and renamed into place, then the outgoing file is deleted. A file with fewer than six
// lines or a recipient that is not a host name is renamed aside with ".defekt". `Zeit` gives the
// time stamp (format 9) of each delivery. Returns the number delivered.
int Zustellen(Dateizugriff& D, const Vorgaben& V, const Namensliste& Ausgang, const std::function<String()>& Zeit);

// One incoming file read for showing: the text, or why it is set aside.
enum class Eingang { Zeigen, Defekt, Abgewiesen, Fehlt };
// Reads an incoming file: fewer than five lines -> Defekt; a deliverer without a client file (not
// in `Clients`, the client list of this cycle) -> Abgewiesen; a file gone -> Fehlt.
Eingang EingangLesen(Dateizugriff& D, const String& Pfad, const Namensliste& Clients, String& Text);

// The worker's priority: 1 and 2 raise the calling thread's nice value (10 and 5), 3 to 6 keep it,
// every other value runs it with SCHED_IDLE. Returns false when the system refused.
bool PrioritaetSetzen(int iPrioritaet);

// What the cycle hands to the GUI thread (each call runs there, the worker waiting).
struct Rueckmeldung {
  std::function<void(int Anzahl)> StatusBar;                // count of client files
  std::function<void(const String& Text)> Eingangsmeldung;  // a message for this workstation
  std::function<void()> Fertig;                             // the cycle has ended (not when terminated)
};

}  // namespace klienten

// The client thread. Created running; its owner frees it (after WaitFor, or once it has finished).
class ThreadClients : public TThread {
 public:
  ThreadClients(const klienten::Vorgaben& V, klienten::Rueckmeldung R,
                std::shared_ptr<klienten::Dateizugriff> D = nullptr);

  int iEingangAnz = 0, iAusgangAnz = 0, iClientAnz = 0;
  String zClientNamen = "|", zAusgangDateien = "|", zEingangDateien = "|";

 protected:
  void Execute() override;

 private:
  void PC_Clienten();
  void MsgSenden(int Art);
  void Fehler(const char* Caption, const std::exception& e, bool Immer);

  klienten::Vorgaben v_;
  klienten::Rueckmeldung r_;
  std::shared_ptr<klienten::Dateizugriff> d_;
};
