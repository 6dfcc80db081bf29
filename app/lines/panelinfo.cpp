/*
 * Turns a panel's port list into tab-separated table lines and fills the export's titles record,
 * in both cases by treating text as a "|" record that DateiPipe addresses by field number.
 */
#include "app/lines/panelinfo.h"

#include "app/foundation/pipe.h"
#include "platform/vcl/core/sysutils.h"

namespace panelinfo {

std::vector<String> PortZeilen(const String& liste) {
  String text = liste.size() < 3 ? String(kKeinePorts) : liste;
  text = Trim(StringReplace(text, "*", "|", TReplaceFlags() << rfReplaceAll));
  // Framed by "|" as a pipe record: a list that begins or ends with its separator keeps one.
  if (text.empty() || text.front() != '|') text = "|" + text;
  // A list of mere blanks is a lone "|" by now, front and back at once; the size test gives it the
  // second one.
  if (text.back() != '|' || text.size() == 1) text += "|";
  std::vector<String> zeilen;
  for (int i = 1; i <= 999; ++i) {
    const String eintrag = DateiPipe(1, i, text, "");
    if (eintrag.empty()) break;
    zeilen.push_back(Trim(StringReplace(eintrag, ",", "\t", TReplaceFlags() << rfReplaceAll)));
  }
  return zeilen;
}

String ExportTitel(const String& titel, const String& schrank, const String& panelzeile) {
  const int he = Pos("(HE", panelzeile);
  const String panel = he > 0 ? Trim(Copy(panelzeile, 1, he - 1)) : panelzeile;
  return DateiPipe(2, 2, DateiPipe(2, 1, titel, schrank + " / Nr.:"), panel + " / ID:");
}

}  // namespace panelinfo
