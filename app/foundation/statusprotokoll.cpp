#include "app/foundation/statusprotokoll.h"

#include <exception>

#include "app/foundation/zeitstempel.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

namespace {

TFontStyles StyleOf(int stil) {
  switch (stil) {
    case 0: return TFontStyles() << fsBold;
    case 1: return TFontStyles() << fsItalic;
    case 2: return TFontStyles() << fsUnderline;
    case 3: return TFontStyles() << fsStrikeOut;
    default: return TFontStyles();
  }
}

}  // namespace

int TextRTF(int Modus, TColor Farbe, int Groesse, const String& Schrift, int Stil, TObject* Control,
            const String& Text) {
  try {
    auto* re = dynamic_cast<TRichEdit*>(Control);
    if (!re) throw Exception("Ungültige Typumwandlung");

    String prefix = " ";
    if (Modus >= 100) {
      Modus -= 100;
      prefix = ZeitStempel(12, "") + "  ";
    }
    const int emptyLines = Modus > 0 ? Modus : 0;

    // The caret goes to the end first, so that the format set next is the format of the new text.
    re->SelStart = re->GetTextLen();
    re->SelAttributes->Name = Schrift.empty() ? String("Courier New") : Schrift;
    re->SelAttributes->Size = Groesse == 0 ? 8 : Groesse;
    re->SelAttributes->Color = Farbe;
    re->SelAttributes->Style = StyleOf(Stil);

    // A log that does not end with a line break (text put there by other code) gets one first,
    // so that the line always starts a paragraph of its own.
    const auto& paras = re->Document().Paragraphs();
    const bool openLine = !paras.empty() && !paras.back().Runs.empty();
    String line;
    line.reserve(2 + prefix.size() + Text.size() + 2 * (emptyLines + 1));
    if (openLine) line += "\r\n";
    line += prefix;
    line += Text;
    for (int i = 0; i <= emptyLines; ++i) line += "\r\n";
    re->SelText = line;
    return 1;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Funktion TextRTF()", MB_OK | MB_ICONERROR);
    return 0;
  }
}
