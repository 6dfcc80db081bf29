#include "platform/vcl/forms/clipbrd.h"

#include "platform/vcl/forms/backend.h"

String TClipboard::GetAsText() const { return vcl::CurrentBackend().GetClipboardText(); }

void TClipboard::SetAsText(String v) { vcl::CurrentBackend().SetClipboardText(v); }

bool TClipboard::HasFormat(WORD Format) const {
  if (Format == CF_TEXT || Format == CF_UNICODETEXT) return vcl::CurrentBackend().HasClipboardText();
  return false;
}

void TClipboard::Clear() { vcl::CurrentBackend().ClearClipboard(); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
