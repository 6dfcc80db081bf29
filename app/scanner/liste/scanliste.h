#pragma once
// The scan list: the scanner's list tab shows one scan row per grid row (column 0 holds the whole
// row, column c shows its field c + 1), and the scan list file "Scanliste_Aktuell.txt" carries the
// rows from one run to the next: a header line "|*|<save time>|<description>||", then the rows as
// the grid holds them, each line ended by CR LF, in the program's code page byte for byte.
// Here: the file's text both ways, the look of a list cell, the search marks and the pictures of
// the kinds; the tab's controls and handlers are ListenReiter's (listenreiter.h).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TCanvas;
class TCheckListBox;
class TImage;
class TImageList;
class TStringGrid;
struct TRect;

namespace scanner {

// The title record of the scan row fields (row 0 of the list grid, cell (0, 0) of the entry grid).
inline constexpr const char* kScanTitel =
    "|Domain/Workgroup|Typ|Provider|Server/PC|IP-Adresse|Adapter|Laufwerk/Freigabe|Drucker/Freigabe|Kommentar|ID|"
    "Version|Reserve||";
inline constexpr const char* kScanlisteDatei = "Scanliste_Aktuell.txt";
// The widths of the list grid's nine columns.
inline constexpr int kListenBreiten[] = {125, 100, 175, 125, 105, 150, 150, 150, 250};

// The header line: "|*|" + save time + "|" + description + "||".
String ScanlisteKopf(const String& Zeit, const String& Beschreibung);
// The file's bytes: the header and then every row, each followed by CR LF.
std::string ScanlisteText(const String& Kopf, const std::vector<std::string_view>& Zeilen);
// The lines of a file's bytes: CR LF, CR or LF ends a line; a last line without its end counts
// too. An empty file gives the header "|*|<keine Zeitangabe vorhanden>|<Keine Daten vorhanden>||"
// and one row "||".
std::vector<std::string_view> ScanlisteZeilen(std::string_view Daten);
// Only a file whose first line begins with "|*|" is a scan list.
bool IstScanliste(std::string_view ErsteZeile);

// Field 16 of a scan row (its kind) as a whole number; -1 when it is none.
int ScanArt(std::string_view Satz);

// What a cell of the list grid shows: text, text colour and background before the search marks.
struct ListenZelle {
  String Text;
  TColor Schrift;
  TColor Hintergrund;
};
// Row 0 shows the title record on the fixed colour; rows from 1 field c + 1 of the row in the
// colour of its field (debug mode: the whole row after the domain; the kind column leaves room for
// the picture), every even row light grey when ZeileGrau is on.
ListenZelle ListenZelleBestimmen(int Spalte, int Zeile, std::string_view Satz, std::string_view Titel, bool Debug,
                                 bool ZeileGrau, TColor Fest);
// The search record of the grid: "-1|<text>|" when letter case counts, "0|<text>|" when not.
String Suchsatz(bool GrossKlein, const String& Text);
// True when the cell text holds one of the search record's terms (fields 1 to 49, up to the first
// empty one, trimmed); a flag beginning with "0" compares in lower case.
bool SuchTreffer(const String& Zelltext, const String& Satz);

// The kind pictures, one per kind code 0 to 12 (16 x 16, white background, top-left pixel white):
// domains navy, servers maroon, shares violet blue, printer shares plum, the others grey.
TImageList* ArtSymbole();
// The kind symbol Art of Symbole (the main window's frm1_imgIcons), Hoehe pixels square, 3 pixels
// right of and 1 pixel below the cell's top left corner; nothing for a kind without a symbol.
void ArtSymbolZeichnen(TCanvas* c, const TRect& Zelle, TImageList* Symbole, int Art, int Hoehe);
// The colour a kind code is drawn in (its picture's main colour).
TColor ArtFarbe(int Art);
// The three scroll images of a grid's tab: to the first row, to the marked row, to the last row.
void RollBilderBinden(TImage* Start, TImage* Marke, TImage* Ende, TStringGrid* Grid);

// The click of an option list (item 0 a header, items 1 on the flags): Tag 0 takes the flags from
// the ticks, Tag 99 marks the header and ticks the items from the flags. Returns the Tag, which is
// reset to 0.
int OptionenAbgleichen(TCheckListBox* Liste, std::initializer_list<bool*> Flags);

}  // namespace scanner
