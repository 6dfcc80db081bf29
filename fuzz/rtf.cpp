// RTF templates: the reader takes any text (it never throws); what it read is written again and
// read back to the same paragraphs.
#include "fuzz/fuzz.h"
#include "platform/vcl/graphics/richtext.h"

using richtext::CharFormat;
using richtext::Paragraph;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  richtext::LooksLikeRtf(text);
  const CharFormat ersatz;
  const std::vector<Paragraph> absaetze = richtext::ReadRtf(text, ersatz);
  const String geschrieben = richtext::WriteRtf(absaetze);
  const std::vector<Paragraph> wieder = richtext::ReadRtf(geschrieben, ersatz);
  if (richtext::WriteRtf(wieder) != geschrieben) fuzz::Verstoss("geschriebener Text liest sich anders", geschrieben, richtext::WriteRtf(wieder));
  return 0;
}
