/*
 * Forwards the clipboard calls to the current backend and shows the clipboard's text in a viewer
 * window. The clipboard object holds no text itself, so a change of backend also changes what it
 * returns.
 */
#include "platform/vcl/forms/clipbrd.h"

#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/stdctrls.h"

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

void ShowClipboardViewer() {
  // The window and its memo are found again by name, so the names here and at creation must match.
  auto* fenster = dynamic_cast<TForm*>(Application->FindComponent("frmZwischenablage"));
  TMemo* text = nullptr;
  if (!fenster) {
    fenster = new TForm(Application);
    fenster->Name = "frmZwischenablage";
    fenster->Caption = "Zwischenablage";
    fenster->SetBounds(100, 100, 500, 300);
    text = new TMemo(fenster);
    text->Name = "memZwischenablage";
    text->Parent = fenster;
    text->Align = alClient;
    text->ReadOnly = true;
    text->ScrollBars = ssBoth;
  } else {
    text = dynamic_cast<TMemo*>(fenster->FindComponent("memZwischenablage"));
  }
  // Without the memo the window still appears, just with nothing refreshed.
  if (text) text->Text = Clipboard()->AsText;
  fenster->Show();
  fenster->BringToFront();
}
