#pragma once
// The clipboard (text only), kept by the backend: in memory headless, the system clipboard on screen.
#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/keys.h"

constexpr WORD CF_TEXT = 1;
constexpr WORD CF_BITMAP = 2;
constexpr WORD CF_UNICODETEXT = 13;

class TClipboard : public TObject {
 private:
  String GetAsText() const;
  void SetAsText(String v);

 public:
  VCL_PROPERTY(TClipboard, String, AsText, GetAsText, SetAsText);
  // Text formats are present whenever the clipboard holds text.
  bool HasFormat(WORD Format) const;
  void Clear();
  // Open/Close pairs nest; the clipboard is released when the last Close runs.
  void Open() { ++open_count_; }
  void Close() {
    if (open_count_ > 0) --open_count_;
  }
  int OpenCount() const { return open_count_; }

 private:
  int open_count_ = 0;
};

TClipboard* Clipboard();

// The clipboard viewer that stands in for the Windows accessory "clipbrd.exe": a small window
// "Zwischenablage" (owned by Application, created once) showing the clipboard's text read-only.
// Each call refreshes the text and shows the window.
void ShowClipboardViewer();
