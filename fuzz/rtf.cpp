// RTF templates: the reader takes any text (it never throws); what it read is written again and
// reads back to the same paragraphs.
#include "fuzz/fuzz.h"
#include "platform/vcl/graphics/richtext.h"

using richtext::CharFormat;
using richtext::Paragraph;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  richtext::LooksLikeRtf(text);
  const CharFormat ersatz;
  const std::vector<Paragraph> absaetze = richtext::ReadRtf(text, ersatz);
  // What the reader took is what a document shows: the runs and the paragraph formats (the mark's
  // format of the last paragraph has no mark to carry it in the text).
  const String geschrieben = richtext::WriteRtf(absaetze);
  const std::vector<Paragraph> wieder = richtext::ReadRtf(geschrieben, ersatz);
  if (wieder.size() != absaetze.size()) fuzz::Verstoss("Absatzzahl geändert", geschrieben);
  for (size_t i = 0; i < wieder.size(); ++i)
    if (wieder[i].Runs != absaetze[i].Runs || !(wieder[i].Format == absaetze[i].Format))
      fuzz::Verstoss("Absatz liest sich anders", geschrieben, richtext::WriteRtf(wieder));
  return 0;
}
