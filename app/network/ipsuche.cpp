/*
 * Looks up an IP address in the device table and either warns that another device already holds it
 * or offers to open the found device. The mode is taken from the host and reset first, then the
 * address comes from the input field or from a prompt. IpFormenBilden turns it into a padded and a
 * plain spelling, and Suchen queries the table for one spelling at a time. The caller of the
 * duplicate check learns the outcome only through the host: mode 2 for a refusal, or a rewritten
 * input text.
 */
#include "app/network/ipsuche.h"

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/weitersuchen.h"
#include "app/nettools/netzdaten.h"
#include "app/network/host.h"
#include "app/objects/datensatzdialog.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

// The first device other than `Name` whose address is `Form`: its record without FELD_ID, "" when
// there is none, "sql_error" after a database failure (reported here).
String Suchen(const String& Form, const String& Name) {
  ProgramWindow* p = Program();
  const String q = p->zHochkomma;
  // Address and name travel as parameters, so quotes inside them cannot break the statement; only
  // the table name and the quoting character are joined into the text.
  const String sql = "SELECT * FROM " + q + p->zObjektTabelle + q + " WHERE " + q + "12_TCP_IP" + q + " = ? AND " + q +
                     "01_Name" + q + " <> ? LIMIT 1";
  const String r = DB_TabelleLesen(55, 1, sql, {Form, Name}, "|", p->StatusLog());
  if (kit::Debug()) ShowMessage("Prüfung IP-Adresse: " + Form + "\r\rGefunden:\r=> " + r);
  if (r == "sql_error") ShowMessage("Zugriffsproblem auf die Datenbank!?\r\rzMaske:\r" + sql);
  return r;
}

}  // namespace

namespace ipsuche {

void SucheIPClick() {
  NetzHost* const h = Netzhost();
  const int modus = h ? h->NetzIpSuchmodus() : 0;
  // Reset before any early return, so a cancelled prompt or a failed query leaves 0 behind and
  // only ablehnen() can leave 2.
  if (h) h->NetzIpSuchmodusSetzen(0);
  auto ablehnen = [&] {
    if (modus == 1 && h) h->NetzIpSuchmodusSetzen(2);
  };
  RunGuarded("TForm1::frm1_MenuBearbeitenG_SucheIPClick()", [&] {
    ProgramWindow* p = Program();
    NetzHost* host = Netzhost();
    if (!p || !host) return;
    host->NetzGeraetelisteZeigen();
    const String satz = host->NetzGeraetesatz();
    // In the duplicate check the current device's own name is excluded, otherwise its own stored
    // address would be reported as a duplicate.
    String name = Trim(DateiPipe(1, 1, satz, "!!"));
    String adresse;
    if (modus == 1) {
      adresse = host->NetzEingabetext();
    } else {
      name.clear();
      if (!InputQuery("IP Adresse (IPv4/IPv6) suchen:", "Bitte geben Sie hier eine gültige IP-Adresse an:", adresse))
        return;
      if (adresse.find('.') == String::npos) return;
    }
    const netzdaten::IpFormen formen = netzdaten::IpFormenBilden(adresse);
    if (formen.Ueber255) {
      Application->MessageBox(
          "Ein Bereich der IP-Adresse überschreitet '255'.\r\rBitte korrigieren Sie erst Ihre Angabe.",
          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      ablehnen();
      return;
    }
    if (!p->Connected()) {
      ShowMessage("IP-Adressenprüfung nicht möglich, da kein aktiver Connect zur Datenbank!");
      return;
    }
    String treffer = formen.Gepolstert;
    String r = Suchen(formen.Gepolstert, name);
    if (r == "sql_error") return;
    // The plain spelling is tried only when the padded one found nothing; treffer always names the
    // spelling that was queried last.
    if (r.empty()) {
      treffer = formen.Schlicht;
      r = Suchen(formen.Schlicht, name);
      if (r == "sql_error") return;
    }
    const String einzahl = p->zObjektEinzahl, mehrzahl = p->zObjektMehrzahl;
    // A found record starts with '|'; anything else counts as not found. The duplicate check then
    // ends silently with mode 0.
    if (r.empty() || r[0] != '|') {
      if (modus == 0)
        ShowMessage("Die IP-Adresse wurde in den " + mehrzahl + "daten nicht gefunden.\r\rIP-Adresse: " + adresse);
      return;
    }
    const String gefunden = DateiPipe(1, 1, r, "!!");
    const String zeilen = "Gerätename\t: " + gefunden + "\r" + "Gerätetyp \t: " + DateiPipe(1, 2, r, "!!") + "\r" +
                          "Standort  \t: " + DateiPipe(1, 4, r, "!!") + "\r\r";
    if (modus == 1) {
      const String text = "Die IP-Adresse >" + treffer + "< ist bereits bei einem anderen " + einzahl + "\r" +
                          "vorhanden!\r\r" + zeilen + "Wollen Sie diese IP-Adresse trotzdem diesem " + einzahl +
                          " zuordnen?";
      if (kit::Frage(text, "Sicherheitshinweis", MB_ICONWARNING, true)) {
        // On yes the input takes the spelling stored with the other device, which may differ from
        // what was typed.
        host->NetzEingabetextSetzen(treffer);
      } else {
        ablehnen();
      }
      return;
    }
    const String text = "Die IP-Adresse >" + treffer + "< ist diesem " + einzahl + " zugeordnet:\r\r" + zeilen +
                        "Wollen Sie die " + mehrzahl + "daten jetzt anschauen?";
    if (!kit::Frage(text, "Sicherheitshinweis", MB_ICONINFORMATION, false)) return;
    const String zeile = SuchenControl(10, 1, gefunden, "", host->NetzGeraeteliste(), host->NetzSuchknopf(), false);
    if (!velorin6::Form2) return;
    velorin6::Form2->frm2_lblRow->Tag = 1;
    velorin6::Form2->frm2_lblRow->Caption = zeile;
    velorin6::Form2->Tag = 1;
    velorin6::Form2->ShowModal();
  });
}

}  // namespace ipsuche
