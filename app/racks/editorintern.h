#pragma once
// Inside the rack editor: what its source files share.
#include "app/components/bauen.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/mainform.h"
#include "app/racks/schrankdaten.h"
#include "app/racks/schrankeditor.h"
#include "app/racks/schranksperre.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace editor14 {

inline String F(int n, const String& satz) { return DateiPipe(1, n, satz, ""); }
inline String FT(int n, const String& satz) { return DateiPipe(1, n, satz, "!!"); }

constexpr TColor kHellblau = static_cast<TColor>(16772829);  // 0xFFEEDD
constexpr TColor kHellrot = static_cast<TColor>(6974207);    // 0x6A6AFF
constexpr TColor kHellgruen = static_cast<TColor>(3145645);
constexpr TColor kHellgrau = static_cast<TColor>(15658734);  // 0xEEEEEE
constexpr TColor kGrau = static_cast<TColor>(14737632);      // 0xE0E0E0
constexpr TColor kOrtGrau = static_cast<TColor>(11579568);   // 0xB0B0B0

inline const char* const kOhneDB =
    "Schränke bearbeiten - keine aktive Datenbankverbindung!?\r\rEine Bearbeitung der Schränke ist ohne DB Anbindung "
    "nicht möglich!";
inline const char* const kSchrankWaehlen = "Bitte wählen Sie erst einen gültigen Schrank in der Auswahlliste oben links aus.";

// A grid cell's text.
inline String Z(const TStringGrid* g, int c, int r) { return g->Cells[c][r]; }

inline bool Verbunden() { return Form1 && Form1->Connected(); }
inline bool Beobachter() { return Form1 && Form1->ObserverMode(); }
inline bool Debug() { return Form1 && Form1->oDebug; }
inline String Benutzer() { return DateiPipe(1, 1, Form1->zAktBenutzer, "!!"); }
inline String Computer() { return Trim(String(Form1->frm1_lblPCName->Caption())); }

// The box of a rack locked by another workstation.
inline void FremdeSperre(const String& name, const String& sperre) {
  Application->MessageBox("Der Schrank >" + name + "< kann zur Zeit nicht\rbearbeit werden, da dieser in Bearbeitung "
                          "ist.\r\rAktueller Schutzstatus:\r\r" + sperre,
                          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
}

// A question box; true for Yes.
inline bool Frage(const String& text, const String& caption, unsigned icon) {
  return Application->MessageBox(text, caption, MB_YESNO | icon | MB_DEFBUTTON2) == IDYES;
}

// Empties the system clipboard when it holds a panel entry (the panel clipboard); other text stays.
void PanelAblageLeeren();

// One line of text in Arial 8 on a background, vertically centred, 1 pixel in from the left and 2
// from the right.
void Zeile(TCanvas* c, const TRect& r, const String& text, TColor farbe, TColor hg);

}  // namespace editor14

namespace schrankhilfe {
// Binds the help images and help menu items to their topics.
void Binden(TForm14& f);
}  // namespace schrankhilfe
