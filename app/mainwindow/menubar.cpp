// The main menu bar and the main window's popup menus, in their order. Items the window created
// before (the database, debug and user commands) keep their objects and move to their places; items
// of parts of the program that are not built yet exist under their names without a command, so that
// those parts bind their handlers by name.
#include <vector>

#include "app/foundation/byname.h"
#include "app/mainwindow/commands.h"
#include "app/mainwindow/mainform.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// One entry of a menu tree: its depth (0 = a title of the bar or a popup's item), its component
// name (nullptr: an item whose name no part of the program uses yet), its caption ("-" is a
// separator) and, for an item that shares another command, the name of the menu item or control
// whose click it runs.
struct Eintrag {
  // May rise by at most one from an entry to the next and may fall by any amount; the first entry
  // of a list has to be 0. Aufbauen takes the parent from the last entry one depth higher, so a
  // jump from 0 to 2 would leave it with a null parent. The tables here go down to depth 3, as
  // under "Standardbreiten".
  int Ebene;
  // The form keeps one set of component names for both tables, the popups and its controls, so a
  // name may stand only once. The prefix does not decide the place in the tree:
  // frm1_MenuListeG_AktuelleGeraete stands under "&Bearbeiten", because only order and depth
  // count. Handlers are bound through this string, so renaming an entry means renaming it where it
  // is bound as well.
  const char* Name;
  // Written to the item on every build, also to one created before, so a caption set earlier by
  // another part is replaced by this one. The & marks the access key and is not shown as a
  // character.
  const char* Caption;
  // Left out in most rows and then nullptr, which leaves the item's click handler as it is. The
  // name is resolved at the click, not while the menu is built, so the target may stand further
  // down in the table or be no menu item at all, such as frm1_img1_GeraetInfo.
  const char* Wie = nullptr;
};

// Tags the menu painter reads.
constexpr int kTagTitel = 9999;
// Has to differ from kTagTitel: the filler is a title of the bar too and first gets that tag with
// the others, then this one in its place.
constexpr int kTagFueller = 9998;

// The tree is written flat, parent before children: an entry belongs to the nearest entry above it
// whose depth is one less. "&Backup..." (2) thus hangs under "&Ordner" (1), and the separator (1)
// after "&Vorlagen..." is back under "&Datei" (0). Moving a row therefore moves it in the menu,
// and moving a parent without its deeper rows hands those rows to whatever entry then precedes
// them.
const Eintrag kHauptmenue[] = {
    {0, "frm1_MenuDatei", "&Datei"},
    {1, "frm1_MenuDatei_GeraetSichern", "Akt. Gerät &sichern"},
    {1, "frm1_MenuDatei_Export", "E&xportieren"},
    {1, "frm1_MenuDatei_ExportAktGeraet", "Export akt. &Gerät..."},
    {1, "frm1_MenuDatei_ExImXML", "Export/Import &XML..."},
    {1, "frm1_MenuDatei_ImportGeraet", "&Templates (Import)..."},
    {1, "frm1_MenuDatei_ImportGeraetEx", "&Importieren von Fremddaten..."},
    {1, nullptr, "-"},
    {1, "frm1_Menu_Ordner_Prog", "Programmordner..."},
    {1, "frm1_Menu_Ordner_Kunde", "&Kundenordner..."},
    {1, "frm1_Menu_Ordner", "&Ordner"},
    {2, "frm1_Menu_OrdnerBackup", "&Backup..."},
    {2, "frm1_Menu_OrdnerBerichte", "Be&richte..."},
    {2, "frm1_Menu_OrdnerGrafik", "Gra&fiken..."},
    {2, "frm1_Menu_OrdnerHTML", "&HTML..."},
    {2, "frm1_Menu_OrdnerKonfig", "&Konfiguration..."},
    {2, "frm1_Menu_OrdnerClient", "&PC-Clienten..."},
    {2, "frm1_Menu_OrdnerTemp", "&Temp..."},
    {2, "frm1_Menu_OrdnerUser", "&User..."},
    {2, "frm1_Menu_OrdnerUpdate", "U&pdate..."},
    {2, "frm1_Menu_OrdnerVorlage_Geraete", "&Vorlagen..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuDatei_Drucken", "A&ktuell drucken"},
    {1, nullptr, "Drucker ein&richten..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuDatei_Beenden", "&Beenden"},

    {0, "frm1_MenuBearbeiten", "&Bearbeiten"},
    {1, "frm1_MenuBearbeitenG_SucheDirekt", "&Direkte Suche"},
    {1, "frm1_MenuBearbeitenG_SucheErweitert", "&Erweiterte Suche..."},
    {1, "frm1_MenuBearbeitenG_SucheSQL", "S&QL Suche..."},
    {1, "frm1_MenuBearbeitenG_SucheIP", "I&P Suche..."},
    {1, nullptr, "-"},
    {1, nullptr, "A&ktualisieren"},
    {2, "frm1_MenuBearbeitenG_KomplettAkt", "&Komplette Aktualisierung"},
    {2, "frm1_MenuBearbeitenG_FilterK", "F&ilter löschen + komplette Aktualisierung"},
    {2, nullptr, "-"},
    {2, "frm1_MenuBearbeitenG_GeraetAkt", "&Gerät einzeln aktualisieren"},
    {1, nullptr, "-"},
    {1, nullptr, "Bereichsfunktionen..."},
    {2, "frm1_MenuBearbeitenG_BerAnhaengen1", "Bereiche &Anhängen..."},
    {2, "frm1_MenuBearbeitenG_BerKomplErsetzen1", "Bereiche Komplett &ersetzen..."},
    {2, "frm1_MenuBearbeitenG_BerTeilwEsetzen1", "Bereiche Teil&weise ersetzen..."},
    {2, "frm1_MenuBearbeitenG_BerGross1", "Bereiche &Grossbuchstaben...."},
    {2, "frm1_MenuBearbeitenG_BerKlein1", "Bereiche &Kleinbuchstaben..."},
    {2, "frm1_MenuBearbeitenG_BerKon1", "Bereiche K&onvertieren ö,ä,ü..."},
    {2, "frm1_MenuBearbeitenG_BerKonvOe1", "Bereiche K&onvertieren oe,ae,ue..."},
    {2, "frm1_MenuBearbeitenG_BerLoeschen1", "Bereiche &Löschen..."},
    {2, "frm1_MenuBearbeitenG_BerVorsetzen1", "Bereiche &Vorsetzen..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuListeG_AktuelleGeraete", "&Zuletzt benutzte Geräte"},
    {1, "frm1_MenuListeG_AktGeraetLoe", "Benutzte Geräte -> Liste löschen"},
    {1, nullptr, "-"},
    {1, "frm1_MenuBearbeitenG_ZWKopie", "&In ZW kopieren"},
    {1, "frm1_MenuBearbeitenG_ZWEinfuegen", "Aus ZW ein&fügen"},
    {1, "frm1_MenuBearbeiten_ZW", "&Zwischenablage..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuBearbeiten_Beobachter", "&Beobachtermodus aktiv"},

    {0, "frm1_MenuListen", "&Listen"},
    {1, "frm1_MenuListeG_Komplett", "&Komplette Liste..."},
    {1, "frm1_MenuListeG_Persoenlich", "&Persönliche Listen"},
    {1, nullptr, "-"},
    {1, "frm1_MenuListeG_Aenderung", "&Änderungsliste..."},
    {1, "frm1_MenuListeG_DosePat", "&Dose-/Patchesliste..."},
    {1, "frm1_MenuListeG_Inventar", "&Inventarnummern..."},
    {1, "frm1_MenuListeG_GeraetTyp", "Gerätet&ypen"},
    {1, "frm1_MenuListeG_GeraetStatus", "Gerätestat&us..."},
    {1, "frm1_MenuListeG_Standorte", "&Standorte..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuListeS_Liste", "Sch&ränkeliste..."},
    {1, "frm1_MenuListeSSch_Liste", "Schranksch&utzliste..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuListe_Mandanten", "&Mandantenliste..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuListe_Berichte", "&Berichteordner..."},
    {1, nullptr, "Berichte direkt"},
    {2, "frm1_MenuBericht_Allgemein", "01  &Allgemein"},
    {2, "frm1_MenuBerichtG_Geraete", "02  &Gerätedaten"},
    {2, "frm1_MenuBerichtK_Konfig", "03  &Konfiguration"},
    {2, "frm1_MenuBerichtS_Schrank", "04  &Schrankdaten"},
    {2, "frm1_MenuBerichtM_Mandant", "05  &Mandanten"},
    {2, "frm1_MenuBerichtL_Leitung", "06 &Leitungen"},

    {0, "frm1_MenuMandanten", "&Mandanten"},
    {1, "frm1_MenuMandantWechseln", "Mandant &wechseln"},
    {1, "frm1_MenuMandantAufheben", "Mandantenauswahl auf&heben"},
    {1, "frm1_MenuMandantInfo", "Mandanten&information..."},
    {1, "frm1_MenuMandantPlan", "Mandanten&standortplan..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuMandantGBereit_ListeKopieAkt", "Nur aktuelles Gerät be&reitstellen (Kopieren)"},
    {1, "frm1_MenuMandantGBereit_ListeLoeschAkt", "Nur aktuelles Gerät berei&tstellen (Verschieben)"},
    {1, "frm1_MenuMandantGBereit_ListeKopieAlle", "Alle sichtbaren Geräte &bereitstellen (Kopieren)"},
    {1, "frm1_MenuMandantGBereit_ListeLoeschAlle", "Alls sichtbaren Geräte ber&eitstellen (Verschieben)"},
    {1, nullptr, "-"},
    {1, "frm1_MenuMandantGBereit_Show", "Bereitgestellte Geräte an&zeigen"},
    {1, "frm1_MenuMandantGBereit_Insert", "Bereitgestellte Geräte über&tragen"},
    {1, "frm1_MenuMandantGBereit_Kill", "Bereitgestellte Geräte &leeren"},
    {1, nullptr, "-"},
    {1, "frm1_MenuMandantVerwaltung", "Mandanten&verwaltung..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuMandantBericht", "Beri&chte Mandanten..."},

    {0, "frm1_MenuGeraet", "&Geräte"},
    {1, nullptr, "Vorlage für neu / kopieren..."},
    {2, "frm1_MenuGeraet_SubWahlNeu", "Vorlage für Gerät &neu..."},
    {2, "frm1_MenuGeraet_SubLastN", "Letzte Vorlage >neu< wiederholen"},
    {2, nullptr, "-"},
    {2, "frm1_MenuGeraet_SubWahlKopieren", "Vorlage für Gerät &kopieren..."},
    {2, "frm1_MenuGeraet_SubLastK", "Letzte Vorlage >kopieren< wiederholen"},
    {2, nullptr, "-"},
    {2, "frm1_MenuGeraet_SubWahlSichern", "Vorlage &sichern..."},
    {2, "frm1_MenuGeraet_SubWahlOrdner", "&Vorlagenordner..."},
    {2, nullptr, "-"},
    {1, "frm1_MenuVorlagen", "&Vorlagen"},
    {2, "frm1_MenuVorlagen_Uebersicht", "Vorlagenü&bersicht..."},
    {2, "frm1_MenuVorlagen_SubDirekt", "Vorlagen direkt"},
    {2, nullptr, "-"},
    {2, "frm1_MenuVorlagen_AktGeraet", "&Vorlage akt. Gerät..."},
    {2, "frm1_MenuVorlagen_AktGEmail", "Vorlage per &Email..."},
    {2, "frm1_MenuVorlagen_SubAktGeraet", "Vorlagen aktuelles Gerät"},
    {2, "frm1_MenuVorlagen_SubAlleGeraete", "Vorlagen alle Geräte"},
    {2, nullptr, "-"},
    {2, "frm1_MenuVorlagen_Ordner", "Vorlagen&ordner"},
    {1, nullptr, "-"},
    {1, "frm1_MenuGeraet_Eintragen", "Gerät &eintragen"},
    {1, "frm1_MenuGeraet_Neu", "Gerät &neu"},
    {1, "frm1_MenuGeraet_Loeschen", "Gerät &löschen"},
    {1, "frm1_MenuGeraet_Umbenennen", "Gerät &umbenennen"},
    {1, "frm1_MenuGeraet_KopierenStamm", "Gerät k&opieren (nur Stammfelder)"},
    {1, "frm1_MenuGeraet_Kopieren", "Gerät &kopieren (komplette Daten)"},
    {1, "frm1_MenuGeraet_Schutz", "Geräteschutz"},
    {2, "frm1_MenuGeraet_SchutzSetAkt", "Aktuelles Gerät &schützen"},
    {2, "frm1_MenuGeraet_SchutzDelAkt", "Aktuelles Gerät &freigeben"},
    {2, nullptr, "-"},
    {2, "frm1_MenuGeraet_SchutzSetAlleShow", "Alle sichtbaren Geräte s&chützen"},
    {2, "frm1_MenuGeraet_SchutzDelAlleShow", "Alle sichtbaren Geräte f&reigeben"},
    {2, nullptr, "-"},
    {2, "frm1_MenuGeraet_SchutzSetAlle", "Alle Geräte s&chützen"},
    {2, "frm1_MenuGeraet_SchutzDelAlle", "Alle Geräte f&reigeben"},
    {2, nullptr, "-"},
    {2, "frm1_MenuGeraet_SchutzReiterF", "Reiter Geräte: alle freien Geräte"},
    {2, "frm1_MenuGeraet_SchutzReiterG", "Reiter Geräte: alle gesperrten Geräte"},
    {2, "frm1_MenuGeraet_SchutzReiterB", "Reiter Geräte: alle Geräte bearbeitet"},
    {2, nullptr, "-"},
    {2, "frm1_MenuGeraet_SchutzListe", "&Liste aller Schutzustände..."},
    {1, "frm1_MenuGeraet_Patches", "Geräte&patches..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuGeraet_Standort", "Gerätesta&ndort anzeigen"},
    {1, nullptr, "Gerätestandort einge&ben", "frm1_img2_PlanEdit"},
    {1, "frm1_MenuGeraet_Office", "&Officeplan anzeigen"},
    {1, "frm1_MenuGeraet_OfficeEdit", "Officeplan eingeb&en"},
    {1, nullptr, "-"},
    {1, nullptr, "Links einfügen (Reiter Bemerkung)..."},
    {2, nullptr, "&Benutzerstempel "},
    {2, nullptr, "-"},
    {2, "frm1_MenuLinkGeraet", "Ge&rätelink..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuLinkDatei", "&Dateilink (File)"},
    {2, "frm1_MenuLinkGrafik", "&Grafiklink (Bild)"},
    {2, nullptr, "-"},
    {2, "frm1_MenuLinkEmail", "&Emailadresse"},
    {2, "frm1_MenuLinkWWW", "&Internetadresse"},
    {2, "frm1_MenuLinkHost", "&Hostnamen..."},
    {2, nullptr, "-"},
    {2, nullptr, "&Linkübersicht (HTML)...        "},
    {1, nullptr, "Gerätelinks (Reiter Zubehör)..."},
    {2, "frm1_MenuLinkGeraet2", "Gerätelink &zuordnen..."},
    {2, "frm1_MenuGeraetLink_Liste", "&Liste der Links (Geräte)..."},
    {2, nullptr, "-"},
    {2, nullptr, "A&ktuelle Linkgerätedaten..."},
    {2, nullptr, "Aktuellen Link in &Reiter Liste zeigen"},
    {1, nullptr, "-"},
    {1, "frm1_MenuAnalysen", "&Analysen"},
    {2, "frm1_MenuAnalysen_GeraeteTypen", "Gerätet&ypen..."},
    {2, "frm1_MenuAnalysen_Standorte", "&Standorte"},
    {2, "frm1_MenuAnalysen_Bereiche", "&Bereiche"},
    {2, "frm1_MenuAnalysen_AnschlussTypen", "&Anschlusstypen"},
    {2, "frm1_MenuAnalysen_StatusPort", "&Status Port..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuAnalysen_Komplett", "&Komplett"},
    {2, nullptr, "-"},
    {1, "frm1_MenuAnalysen_Statistiken", "Statistiken"},
    {2, "frm1_MenuStatistik_Typen", "&Gerätetypen..."},
    {2, "frm1_MenuStatistik_Standorte", "S&tandorte..."},
    {2, "frm1_MenuStatistik_Bereich", "&Bereiche..."},
    {2, "frm1_MenuStatistik_Anschluss", "&Anschlusstypen"},
    {2, "frm1_MenuStatistik_StatusPort", "&Status Port"},
    {1, nullptr, "-"},
    {1, "frm1_MenuGeraet_InfoK", "Geräteinfo komplet&t..."},
    {1, nullptr, "Akt&uelle Geräteinfo", "frm1_img1_GeraetInfo"},
    {1, "frm1_MenuGeraet_Historie", "Geräte&historie..."},
    {1, nullptr, "S&ystemeintrag erzeugen"},

    {0, "frm1_MenuGeraet_Eingabe", "&Eingabe"},
    {1, "frm1_MenuDatei_GeraetEintragen", "Aktuelle Eingabe eintragen"},
    {1, "frm1_MenuGeraet_EingabeNo", "Aktuelle Eingabe Abbrechen"},
    {1, nullptr, "-"},
    {1, "frm1_MenuDatei_GeraetUndo", "Eingabe &rückgängig"},
    {1, "frm1_MenuDatei_GeraetMake", "Eingabe &wiederholen"},
    {1, nullptr, "-"},
    {1, "frm1_MenuGeraet_EingabeZW", "Aktuelle Eingabe in ZW kopieren"},
    {1, nullptr, "&Zwischenablage (Clipboard)...", "frm1_MenuBearbeiten_ZW"},

    {0, "frm1_MenuSchrank", "&Schränke"},
    {1, "frm1_MenuSchrank_Auswahl", "Schrankaus&wahl..."},
    {1, "frm1_MenuSchrank_Gruppe", "Schrankgr&uppen..."},
    {1, nullptr, "Panelfunktionen"},
    {2, "frm1_MenuSchrank_PanSchrank", "&Schrankdaten..."},
    {2, "frm1_MenuSchrank_PanZoom", "&Zoom..."},
    {2, "frm1_MenuSchrank_PanLtg", "&Leitungen..."},
    {2, "frm1_MenuSchrank_PanGeraete", "&Gerätezuordnung..."},
    {1, "frm1_MenuSchrank_Funktionen", "Schrankfunktionen"},
    {2, "frm1_MenuSchrank_FktKurzForm", "01  Schrankdaten &Kurzform..."},
    {2, "frm1_MenuSchrank_FktLangform", "02  Schrankdaten &Langform..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuSchrank_FktLeitungen", "05  Schrankleitun&gen..."},
    {2, "frm1_MenuSchrank_FktLtgPort", "06  Lei&tungen je Port..."},
    {2, "frm1_MenuSchrank_FktGeraete", "07  &Geräte je Port..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuSchrank_FktGrunddaten", "10  Schrankgrun&ddaten..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuSchrank_Editor", "Schrank&editor..."},
    {1, "frm1_MenuSchrank_NeuLaden", "Schrankdaten neu &laden"},
    {1, nullptr, "-"},
    {1, "frm1_MenuSchrank_AKEditor", "AK-&Komponenten Edi&tor..."},
    {1, "frm1_MenuSchrank_AKAnsicht", "AK-Komponenten Ans&icht..."},
    {1, "frm1_MenuSchrank_AKNeuLaden", "AK-Komponenten neu lade&n"},

    {0, "frm1_MenuNetze", "&Netze"},
    {1, "frm1_MenuNetze_Netzschema", "Netz&komponenten..."},
    {1, "frm1_MenuNetze_Topologie", "Netz&topologien..."},
    {1, nullptr, "Topologie &Leitungen..."},
    {2, "frm1_MenuNetze_AlleLeitungstypen", "Alle Leitungs&typen..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuNetze_Kupfer", "Nur &Port (Kupfer)"},
    {2, "frm1_MenuNetze_LWL", "Nur &LWL (Glasfaser)..."},
    {2, "frm1_MenuNetze_Sonstige", "Nur &Sonstige..."},
    {1, nullptr, "-"},
    {1, nullptr, "Leitungen und &Netze..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuNetze_Geraeteverfolgung", "Geräte&verfolgung..."},
    {1, "frm1_MenuNetze_Geraeteskyline", "Gerätesk&yline..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuNetze_VerbindungenGebaeude", "&Gebäudestrukturen..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuNetze_Netzwerkmenue", "Netz&werk"},
    {2, "frm1_MenuGeraet_Ping1", "&Ping..."},
    {2, "frm1_MenuGeraet_PingEinfach1", "Ein&facher Ping..."},
    {2, "frm1_MenuNetze_IpConfig1", "&IP Config..."},
    {2, "frm1_MenuNetze_NetStat1", "&NetStat..."},
    {2, "frm1_MenuNetze_Trace1", "&TraceRoute..."},
    {2, "frm1_MenuNetze_NbtStat1", "N&btStat..."},
    {2, "frm1_MenuNetze_NetUse1", "Net &Use..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuNetze_IpInfo1", "TCP/IP In&fo..."},
    {2, nullptr, "Netz&calculator..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuGeraet_IpErmitteln", "Für Gerät IP er&mitteln"},
    {1, "frm1_MenuNetze_Funktionen", "Direkte Netz&funktionen"},
    {1, nullptr, "-"},
    {1, "frm1_MenuNetze_NetzscanDB", "Externer Zarazuderud..."},
    {1, "frm1_MenuNetze_Zarazuderud", "Interner Netzs&canner..."},
    {1, "frm1_MenuNetze_LokaleRechner", "Lokale &Rechner..."},

    {0, "frm1_MenuZusatz", "&Tools"},
    {1, nullptr, "Reiter anzeigen"},
    {2, "frm1_MenuBearbeiten_ReiterN", "&Start"},
    {2, nullptr, "-"},
    {2, "frm1_MenuMandant_ReiterM", "&Mandanten"},
    {2, "frm1_MenuBearbeitenG_ReiterG", "&Geräte"},
    {2, "frm1_MenuSchrank_ReiterS", "&Schränke"},
    {1, nullptr, "-"},
    {1, "frm1_MenuZusatz_CMDShell", "C&MD (Shell)..."},
    {1, "frm1_MenuZusatz_Rechner", "&Taschenrechner..."},
    {1, "frm1_MenuZusatz_Telnet", "Teln&et (Windows)..."},
    {1, "frm1_MenuZusatz_AdvancedScanner", "Ad&vanced IP Scanner..."},
    {1, "frm1_MenuZusatz_QH", "Quarvo_ZizoVezu "},
    {2, "frm1_MenuZusatz_QHAnfordern", "Au&ftragsdaten anfordern..."},
    {2, "frm1_MenuZusatz_QHGezielt", "Ge&zielte Anfrage..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuZusatz_QHAufrufen", "Quarvo_ZizoVezu aufrufen..."},
    {2, "frm1_MenuZusatz_QHOrdner", "Gruppen&ordner (bis V.3x)..."},
    {1, nullptr, "-"},
    {1, nullptr, "Systemprüfung"},
    {2, "frm1_MenuSystem_GeraetPruef", "&Geräteprüfung..."},
    {2, "frm1_MenuSystem_SchraenkePruef", "&Schrankprüfung..."},
    {2, "frm1_MenuSystem_SchraenkeAKPruef", "&Komponentenprüfung..."},
    {2, "frm1_MenuSystem_NetzePruef", "&Netzprüfung..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuZusatz_Schutz", "&Zugriffsschutz..."},
    {1, "frm1_MenuZusatz_Passwort", "&Passwort ändern..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuZusatz_Clienten", "&Clienten..."},
    {1, "frm1_MenuZusatz_Mitarbeiter", "Clienten &Updates..."},
    {1, "frm1_MenuZusatz_ClientJava", "Clienttool &JAVA..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuZusatz_SystemMenue", "S&ystem"},
    {2, "frm1_MenuZusatz_Allgemein", "&Systemsteuerung..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuZusatz_System", "System&eigenschaften..."},
    {2, "frm1_MenuZusatz_Software", "S&oftware de-/installieren..."},
    {2, "frm1_MenuZusatz_Verwaltung", "&Verwaltung..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuZusatz_Hardware", "&Hardwareeigenschaften..."},
    {2, "frm1_MenuZusatz_Netzwerk", "&Netzwerkeigenschaften..."},
    {1, "frm1_menuZusatz_Computer", "Computer (System)..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuZusatz_Admin", "Administrator"},
    {2, "frm1_MenuZusatz_Debug", "Debugm&odus aktivieren"},
    {2, nullptr, "-"},
    {2, nullptr, "Standardbreiten"},
    {3, "frm1_MenuZusatzA_BreiteGLi", "Standardbreiten &Geräteliste"},
    {3, "frm1_MenuZusatzA_BreiteAuf", "Standardbreiten A&uftragsliste"},
    {3, "frm1_MenuZusatzA_BreiteZub", "Standardbreiten &Zubehörlisten"},
    {3, "frm1_MenuZusatzA_BreiteSch", "Standardbreiten &Schrankliste"},
    {3, "frm1_MenuZusatzA_BreiteMdt", "Standardbreiten &Mandantenliste"},
    {3, "frm1_MenuZusatzA_BreiteAdr", "Standardbreiten &Adressenliste"},
    {3, "frm1_MenuZusatzA_BreiteAkK", "Standardbreiten Aktive Komponenten"},
    {2, nullptr, "-"},
    {2, "frm1_MenuZusatz_StatusKunde", "Status &Kundendaten..."},
    {2, "frm1_MenuZusatz_StatusPfade", "Status &Pfade und DB..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuZusatzA_DBMandant", "&Mandanten aus DB neu laden"},
    {2, "frm1_MenuZusatzA_DBGeraet", "&Geräte aus DB neu laden"},
    {2, "frm1_MenuZusatzA_DBKomp", "&Komponenten aus DB neu laden"},
    {2, "frm1_MenuZusatzA_DBSchrank", "&Schränke aus DB neu laden"},
    {2, "frm1_MenuZusatzA_DBAlle", "Alle &Daten aus DB neu laden"},

    {0, "frm1_MenuKonfig", "&Eigenschaften"},
    {1, "frm1_MenuKonfig_OptAllgemein", "Optionen &Allgemein..."},
    {1, "frm1_MenuKonfig_OptAnzeige", "Optionen An&zeige..."},
    {1, "frm1_MenuKonfig_OptNetzwerk", "Optionen &Netzwerk..."},
    {1, "frm1_MenuKonfig_OptProgStart", "Optionen &Programmstart..."},
    {1, "frm1_MenuKonfig_OptSicherheit", "Optionen &Sicherheit..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuDB", "Datenbank"},
    {2, "frm1_MenuDB_DBConnect", "DB &Connect"},
    {2, "frm1_MenuDB_DBReset", "Verbindung &reseten"},
    {2, nullptr, "-"},
    {2, "frm1_MenuDB_Status", "&Status (Verbindung)..."},
    {2, "frm1_MenuDB_Konfig", "&Konfiguration..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuDB_SQLSuche", "S&QL-Suche..."},
    {1, "frm1_MenuKonfig_Felder", "&Felder einstellen..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuKonfig_StatusFarbe", "Statuste&xte (Farben)"},
    {1, "frm1_MenuKonfig_GeraeteFarbe", "Gerätet&ypen (Farben)"},
    {1, "frm1_MenuKonfig_Tabelle", "&Tabellenfunktionen..."},
    {1, "frm1_MenuKonfig_Logo", "Firmenlogo"},
    {2, "frm1_MenuKonfig_LogoSel", "Aus&wählen..."},
    {2, "frm1_MenuKonfig_LogoDel", "&Löschen"},
    {2, "frm1_MenuKonfig_LogoHide", "&Ausblenden"},
    {1, nullptr, "-"},
    {1, "frm1_MenuKonfig_Adressen", "&Adressenverwaltung..."},
    {1, "frm1_MenuKonfig_Benutzer", "&Benutzerverwaltung..."},
    {1, nullptr, "Schran&kverwaltung...", "frm1_MenuSchrank_Editor"},
    {1, nullptr, "&Komponentenverwaltung...", "frm1_MenuSchrank_AKEditor"},
    {1, nullptr, "-"},
    {1, "frm1_MenuKonfig_Email", "&Emailsignatur bearbeiten..."},

    {0, "frm1_MenuHilfe", "&Hilfe"},
    {1, "frm1_MenuHilfe_Direkt", "&Hilfe..."},
    {1, "frm1_MenuHilfe_Assistent", "Hilfe&assistent..."},
    {1, "frm1_MenuHilfe_PDF", "&PDF Dokumente"},
    {2, "frm1_MenuHilfe_PDF_DBEditor", "Ternwick &DB Editor..."},
    {2, "frm1_MenuHilfe_PDF_Handbuch", "&Handbuch KX5..."},
    {2, "frm1_MenuHilfe_PDF_Netzwerk", "&Netzwerkeinrichtung..."},
    {2, "frm1_MenuHilfe_PDF_Update", "&Update auf KX5..."},
    {2, nullptr, "-"},
    {2, "frm1_MenuHilfe_PDF_SQLAllg", "MySQL &Allgemein..."},
    {2, "frm1_MenuHilfe_PDF_SQLInstall", "MySQL &Einrichtung..."},
    {2, "frm1_MenuHilfe_PDF_SQLImport", "MySQL &Import KX1/2/3/4..."},
    {1, "frm1_MenuHilfe_Themen", "&Themen editieren..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuHilfe_Struktur", "Strukturübersicht (Gra&fik)..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuHilfe_Einleitung", "&Einleitung..."},
    {1, "frm1_MenuHilfe_GPrinzip", "&Grundprinzip..."},
    {1, "frm1_MenuHilfe_Oberflaeche", "Die &Oberfläche..."},
    {1, "frm1_MenuHilfe_Beobachter", "Der &Beobachtermodus..."},
    {1, "frm1_MenuHilfe_Felder", "Die &Felderverwaltung..."},
    {1, "frm1_MenuHilfe_Schutz", "Der &Geräteschutz..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuHilfe_Internet", "S&oftware im Internet..."},
    {1, "frm1_MenuHilfe_Email", "&Email an Ternwick..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuHilfe_UpdtPruefen", "Auf neuere &Version prüfen"},
    {1, "frm1_MenuHilfe_AutoUpdate", "Automatisches &Update..."},
    {1, "frm1_MenuHilfe_ManuUpdate", "&Manuelles Update..."},
    {1, nullptr, "-"},
    {1, "frm1_MenuHilfe_Information", "&Information"},

    {0, "frm1_MenuPseudo", "Pseudomenu"},
};

// The popup menus of the tool bar's drop-down buttons and of the network panel.
struct Popup {
  // Component name of the TPopupMenu itself. It shares the form's names with the items, so it must
  // not equal any item's name.
  const char* Name;
  // Uses the same depth rules as the main table, counted from the popup's own root, so depth 0 is
  // a line of the popup and not a title. The vector lives as long as the program, and the pointers
  // Aufbauen walks stay valid during the build.
  std::vector<Eintrag> Eintraege;
};

// Items that repeat a command of the bar carry a name of their own, such as
// frm1_MenuListeG_Komplett1 beside frm1_MenuListeG_Komplett. With the same name, Punkt would find
// the item of the bar and Einhaengen would take it out of there and hang it into the popup. The
// link to the repeated command is made in menuebefehle.cpp (kListenPopup), not through Wie.
const Popup kPopups[] = {
    {"frm1_popExport",
     {{0, "Export_Prg", "0  E&xportprogramm             "},
      {0, "Export_HTML", "1  HTML Dokument"},
      {0, "Export_RTF", "2  &RTF Dokument"},
      {0, "Export_TXT", "3  &TXT Dokument"},
      {0, "Export_CSV", "4  &CSV Dokument"},
      {0, "Export_XML", "5  &XML Dokument"}}},
    {"frm1_popListen",
     {{0, "frm1_MenuListeG_Komplett1", "&Komplette Liste..."},
      {0, "frm1_MenuListeG_Persoenlich1", "&Persönliche Listen..."},
      {0, nullptr, "-"},
      {0, "frm1_MenuListeG_Aenderung1", "&Änderungsliste..."},
      {0, "frm1_MenuListeG_DosePatches1", "&Dose-/Patchesliste..."},
      {0, "frm1_MenuListeG_Inventar1", "&Inventarnummern..."},
      {0, "frm1_MenuListeG_GeraeteTypen1", "&Gerätetypen..."},
      {0, "frm1_MenuListeG_GeraeteStatus1", "Gerätestat&us..."},
      {0, "frm1_MenuListeG_Standorte1", "&Standorte..."},
      {0, nullptr, "-"},
      {0, "frm1_MenuListeS_Liste1", "Sc&hrankliste..."},
      {0, nullptr, "-"},
      {0, "frm1_MenuListe_Mandanten1", "&Mandantenliste..."}}},
    {"frm1_popSuchen",
     {{0, "frm1_MenuBearbeitenG_SucheIP1", "Nach IP suc&hen"},
      {0, "frm1_MenuDB_SQLSuche1", "S&QL-Suche (MySQL Datenbank)..."}}},
    {"frm1_popXML", {{0, "frm1_MenuXML_ExImport", "Templates..."}}},
    {"frm1_popNetzMenue",
     {{0, "frm1_MenuZusatz_Netz_SucheIP", "Nach IP suc&hen"},
      {0, "frm1_MenuZusatz_Netz_IpErmitteln", "Für Gerät IP er&mitteln"},
      {0, nullptr, "-"},
      {0, "frm1_MenuZusatz_Netz_Ping", "01  &Ping..."},
      {0, "frm1_MenuZusatz_Netz_PingEinfach", "02  Ein&facher Ping"},
      {0, "frm1_MenuZusatz_Netz_IpConfig", "03  &IP Config..."},
      {0, "frm1_MenuZusatz_Netz_NetStat", "04  &NetStat..."},
      {0, "frm1_MenuZusatz_Netz_Trace", "05  Trace&Route..."},
      {0, "frm1_MenuZusatz_Netz_NbtStat", "06  N&btStat..."},
      {0, "frm1_MenuZusatz_Netz_NetUse", "07  Net&Use..."},
      {0, "frm1_MenuZusatz_Netz_ARP", "08  &ARP..."},
      {0, nullptr, "-"},
      {0, "frm1_MenuNetze_Textdatei1", "Ausgabe in &Textdatei"},
      {0, "frm1_MenuZusatz_Netz_IpInfo", "25  TCP/IP Information                   "},
      {0, nullptr, "-"},
      {0, "frm1_MenuZusatz_Netz_Abbrechen", "&Abbrechen"}}},
};

// The names this file reaches by string, for the by-name check (docs/byname.md): the commands that
// items sharing another command run.
const ByNameTable kByName("menubar.cpp", {}, [](ByNameTable& t) {
  // Only the main table is walked, since no popup entry sets Wie; an entry there that did would
  // need a loop of its own here. The type is TComponent and not TMenuItem because a target may be
  // a control, such as frm1_img2_PlanEdit.
  for (const Eintrag& e : kHauptmenue)
    if (e.Wie) t.Add<TComponent>("Form1", e.Wie);
});

// The items and popups are this file's own: made here, or reused where a part of the window created
// them before under the same name (no look-up of another part).
TMenuItem* Punkt(TForm1& f, const Eintrag& e) {
  // FindComponent sees only components owned by the form, so an item made with another owner would
  // not be reused. An entry without a name skips the search and gets a new item each time. Reuse
  // keeps the object, and with it the handler and the state other code has given it; pointers held
  // elsewhere stay good.
  TMenuItem* item = e.Name ? dynamic_cast<TMenuItem*>(f.FindComponent(e.Name)) : nullptr;
  if (!item) {
    // The form as owner does two things: it frees the item together with itself, and it makes the
    // item reachable through FindComponent once it has a name. The item hangs in no menu yet;
    // Einhaengen does that.
    item = new TMenuItem(&f);
    // Without this the handlers bound by name would not find the item. Unnamed items, the
    // separators among them, keep an empty name, of which a form may own any number, while a
    // non-empty name must be unique within its owner.
    if (e.Name) item->Name = e.Name;
  }
  // Runs for new and reused items alike, so the table has the last word on the text. Nothing else
  // of a reused item is changed here.
  item->Caption = e.Caption;
  return item;
}

// Puts `item` at position `index` of `parent`, taking it out of wherever it hung before.
void Einhaengen(TMenuItem* parent, TMenuItem* item, int index) {
  // VCL refuses to insert an item that still has a parent, so it has to be taken out first. Remove
  // only unhooks the item and does not free it. A new item has no parent and skips this. It also
  // covers an item that already hangs in the right menu but at the wrong place.
  if (TMenuItem* alt = item->Parent) alt->Remove(item);
  // Has to come after the Remove, which can shorten this very parent. If an item were placed at 0
  // as the only child and then placed again under the same parent at 1, Remove would bring Count
  // to 0 and the index would be cut from 1 to 0. An index equal to Count is allowed and appends.
  if (index > parent->Count) index = parent->Count;
  // Items from this index on move back by one, which is how items not in the table end up behind
  // those that are.
  parent->Insert(index, item);
}

// Turns the flat range [erster, ende) into a tree under `wurzel` in one pass. With "&Datei" (0)
// the lists become eltern {root, Datei} and platz {1, 0}. "Akt. Gerät &sichern" (1) goes to place
// 0 of Datei, giving eltern {root, Datei, sichern} and platz {1, 1, 0}. "E&xportieren" (1) cuts
// both lists back to two elements and goes to place 1 of Datei. An empty range changes nothing.
void Aufbauen(TForm1& f, TMenuItem* wurzel, const Eintrag* erster, const Eintrag* ende) {
  // The item last placed at each depth is the parent of the next deeper entries; each parent
  // counts the places filled so far, so that items created before move in front of any other
  // items that a part of the program added to the same menu.
  std::vector<TMenuItem*> eltern{wurzel};
  // Runs in step with `eltern`: platz[n] is the next free place under eltern[n]. Both lists must
  // be cut and extended together, or an item would be placed with the count of another parent.
  std::vector<int> platz{0};
  // Entries must be taken in table order, since each one relies on the parents and counts the
  // entries before it have left behind.
  for (const Eintrag* e = erster; e != ende; ++e) {
    // Cuts away the branches that are finished. After "06 &Leitungen" (2) the list holds four
    // elements; "&Mandanten" (0) cuts it to one, so only the root is left as a possible parent.
    // Following a parent, the size already fits and nothing changes. Growing here would mean the
    // depth had skipped a level, and the added element would be a null parent.
    eltern.resize(e->Ebene + 1);
    // Drops the counts of the finished branches but keeps the one for the current depth, so a menu
    // goes on counting where it stopped before a submenu began.
    platz.resize(e->Ebene + 1);
    // May return an item that hangs elsewhere at this moment, even with children of its own; it
    // moves with them.
    TMenuItem* item = Punkt(f, *e);
    // Replaces any handler a reused item had. The name is copied as a pointer, which is enough
    // because it points to a string literal; `e` itself changes with the loop and is not captured.
    // The form is captured by reference, and since it owns the item it outlives the handler.
    // Example: "&Zwischenablage (Clipboard)..." under "&Eingabe" runs frm1_MenuBearbeiten_ZW.
    if (const char* ziel = e->Wie) item->OnClick = [&f, ziel](TObject*) { BefehlAusfuehren(f, ziel); };
    // Uses the place and then raises it for the next sibling. "&Ordner" takes place 9 under
    // "&Datei"; its submenu counts in the next element, from "&Backup..." at 0, and the separator
    // that follows it takes place 10 of "&Datei".
    Einhaengen(eltern[e->Ebene], item, platz[e->Ebene]++);
    // Puts the item at depth Ebene + 1, where the next entry finds it if it is a child. If the
    // next entry is a sibling or stands higher, the resize above drops it again.
    eltern.push_back(item);
    // Children start at 0 even when a reused item already has some: the table's children go in
    // front and the others are pushed behind them. It also keeps the submenu of one item from
    // going on with the count of the submenu before it.
    platz.push_back(0);
  }
}

}  // namespace

// Meant to run once per form, and before MenueBefehleBinden, which looks the items up by name and
// can bind only those it gets. A second run would reuse the named items but make every separator
// and unnamed item again, so those would stand twice. The bar is built before its tags are set,
// because the tags go to the items that exist by then.
void MenuesAufbauen(TForm1& f) {
  // The popups below share this image list, so an image index means the same picture in all of
  // them. The tables hold no image indexes and none is set here.
  f.frm1_Menu1->Images = f.frm1_imgSymbole;
  // With this on, the look of the items comes from the drawing handlers and not from the system's
  // menu, which is why the titles need tags to tell them from ordinary items.
  f.frm1_Menu1->OwnerDraw = true;
  // Items is the invisible root of the menu; its direct children, the entries of depth 0, are the
  // titles of the bar.
  Aufbauen(f, f.frm1_Menu1->Items, std::begin(kHauptmenue), std::end(kHauptmenue));
  // Goes over the bar and not the table, so titles that another part added are tagged as well.
  // Deeper items are left out on purpose: their Tag serves as a parameter of commands.
  // Leitungstypen, for one, reads the line type from the Tag of frm1_MenuNetze_AlleLeitungstypen,
  // and a tag from the painter would disturb that.
  for (int i = 0; i < f.frm1_Menu1->Items->Count; ++i) f.frm1_Menu1->Items->Items[i]->Tag = kTagTitel;
  // The last row of the main table has created or placed this item, so the search comes after the
  // build. The cast gives nullptr if the row is ever taken out, and the block is then skipped.
  if (auto* fueller = dynamic_cast<TMenuItem*>(f.FindComponent("frm1_MenuPseudo"))) {
    // Has to follow the loop over the titles, which would otherwise overwrite it with kTagTitel.
    fueller->Tag = kTagFueller;
    fueller->Enabled = false;
    // The screen's menu bar fills its width itself and shows its titles as text: the filler would
    // show as a grey "Pseudomenu" there.
    fueller->Visible = false;
  }
  // The popups come after the bar, and items are searched in the whole form, so in case of an
  // equal name the popup would win and the bar would lose its item.
  for (const Popup& p : kPopups) {
    // Takes over a popup that the form already owns, so that buttons pointing to it keep a valid
    // menu and only its content is arranged anew.
    auto* menue = dynamic_cast<TPopupMenu*>(f.FindComponent(p.Name));
    if (!menue) {
      // Owned by the form, which frees it; no pointer to it is kept here.
      menue = new TPopupMenu(&f);
      // Other code can reach the new popup only through this name, since nothing here ties it to a
      // button or panel.
      menue->Name = p.Name;
    }
    // Also set on a popup that existed before, so that both kinds end up with the same pictures
    // and drawing.
    menue->Images = f.frm1_imgSymbole;
    // The lines of a popup get no title tag; only the bar's own items carry one.
    menue->OwnerDraw = true;
    // Hands over the vector as a pointer range, the same form as the array of the bar, so both go
    // through the same code. All popup entries have depth 0 at present and hang directly under the
    // root in table order; a deeper entry would open a submenu just as in the bar.
    Aufbauen(f, menue->Items, p.Eintraege.data(), p.Eintraege.data() + p.Eintraege.size());
  }
}
