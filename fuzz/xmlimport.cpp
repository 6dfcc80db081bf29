// The XML import's reader: the header and the records of a file of any content, as the import
// dialog reads them (the file's lines as a string list loads them, and as the dialog splits the
// file it read whole). A refused file gives no records; every record names a line of the file.
#include "app/reports/xmlimport.h"
#include "fuzz/fuzz.h"
#include "platform/vcl/core/classes.h"

namespace {

void Saetze(const std::vector<String>& alle, const XMLKopf& kopf) {
  std::vector<XMLSatz> saetze;
  String fehler;
  const bool ok = XMLSaetzeLesen(alle, kopf, saetze, fehler);
  if (!ok && !saetze.empty()) fuzz::Verstoss("abgelehnte Datei mit Datensätzen", fehler);
  if (!ok && fehler.empty()) fuzz::Verstoss("Ablehnung ohne Grund");
  for (const XMLSatz& s : saetze)
    if (s.Zeile < 1 || static_cast<size_t>(s.Zeile) > alle.size())
      fuzz::Verstoss("Datensatz außerhalb der Datei", s.Text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text(fuzz::Text(data, size));
  TStringList zeilen;
  zeilen.Text = text;
  std::vector<String> alle;
  for (int i = 0; i < zeilen.Count; ++i) alle.push_back(zeilen.Get(i));
  // The dialog's own split of the file read whole gives the string list's lines.
  const std::vector<std::string_view> ansichten = XMLZeilen(text);
  if (std::vector<String>(ansichten.begin(), ansichten.end()) != alle)
    fuzz::Verstoss("Zeilen anders als in der Stringliste");
  const XMLKopf kopf = XMLKopfLesen(alle);
  Saetze(alle, kopf);
  // The records of the two importable modules, also when the header names neither or with the
  // other flags.
  for (const char* element : {"gerät", "schrank"}) {
    XMLKopf k = kopf;
    k.Element = element;
    Saetze(alle, k);
    k.Sonder = !k.Sonder;
    k.CData = !k.CData;
    Saetze(alle, k);
  }
  return 0;
}
