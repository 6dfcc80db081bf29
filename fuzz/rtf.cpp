// RTF templates: the reader takes any text (it never throws); what it read is written again and
// reads back to the same paragraphs.
#include "fuzz/fuzz.h"
#include "platform/vcl/graphics/richtext.h"

using richtext::CharFormat;
using richtext::Paragraph;

namespace {

String Sichtbar(const Paragraph& p) {
  String t;
  for (const richtext::Run& r : p.Runs)
    for (const char c : r.Text)
      if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') t += c;
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  richtext::LooksLikeRtf(text);
  const CharFormat ersatz;
  const std::vector<Paragraph> absaetze = richtext::ReadRtf(text, ersatz);
  // What the reader took is what a document shows: the paragraphs' formats and text (the mark's
  // format of the last paragraph has no mark to carry it, control characters but the tab are not
  // written).
  const String geschrieben = richtext::WriteRtf(absaetze);
  const std::vector<Paragraph> wieder = richtext::ReadRtf(geschrieben, ersatz);
  if (wieder.size() != absaetze.size()) fuzz::Verstoss("Absatzzahl geändert", geschrieben);
  for (size_t i = 0; i < wieder.size(); ++i)
    if (Sichtbar(wieder[i]) != Sichtbar(absaetze[i]) || !(wieder[i].Format == absaetze[i].Format))
      fuzz::Verstoss("Absatz liest sich anders", geschrieben, richtext::WriteRtf(wieder));
  return 0;
}
