#pragma once
// Data rules of the device tab's detail pages, free of controls: LINK entries of the accessories,
// the lists as clipboard text and as text file lines, the links of the remark (finding, kinds,
// building and checking them), device template records and the e-mail text of a data sheet.
#include <vector>

#include "platform/vcl/core/types.h"

class TStringGrid;

namespace details {

// A LINK entry to the device `name`: 20 fields, field 1 the name, field 20 "LINK".
String LinkEintrag(const String& name);
// The entries of a sub-record list field ("~~~a~~~b~~~"): the number of non-empty entries.
int Eintraege(const String& feld);

// The clipboard text of an orders or accessories grid: every data row whose record and field 1 are
// not empty, without the record's first and last character, each followed by CR LF.
String KopierText(TStringGrid* grid);
// The lines of the text file of a grid: every row from the titles on, its cells joined with ";",
// double quotes removed, trimmed; only lines longer than the column count.
std::vector<String> TextZeilen(TStringGrid* grid);

// The link of a remark line: from its last "<" to its first ">"; false when there is none (also
// when the line holds two links, as the last "<" then follows the first ">").
bool LinkDerZeile(const String& zeile, String& link);
// The kind of a link (0 user stamp, 1 file, 2 picture, 3 e-mail, 4 web, 5 device; later prefixes
// of that order win) and its value: kinds 1-5 the text after the first "=" without ">" and trimmed,
// kind 0 the user name before the first " - " (empty without it).
int LinkArt(const String& link, String& wert);
// A web address the program may open: http or https only.
bool WebAdresse(const String& wert);

// The inserted link of a kind (Tag of the link menu: 0 user stamp, 2 device, 5 file, 10 picture,
// 20 e-mail, 21 web, 22 host) with its value.
String LinkText(int tag, const String& wert);
// Checks of the typed values (already lower-cased): e-mail needs "@" and ".", web "http" and ".",
// and none may be empty or the default (case-insensitive); a host only neither.
bool EingabeGueltig(int tag, const String& eingabe, const String& vorgabe);

// The responsibility text shows RTF control text instead of formatting.
bool RtfDefekt(const String& sichtbarerText);

// A device template made of the record shown: field 1 "<neues Gerät>", the fields that identify a
// single device (inventory number, patches, socket, addresses, orders ... history) and the lock
// field 61 emptied.
String Vorlagensatz(const String& satz);
// The first line of a device template file's contents (without its line end); false when the
// contents have no first line.
bool ErsteZeile(const std::string& inhalt, String& zeile);
// The proposed template file name: "Gerätevorlage_Neu_" + the type name (before " (") + ".txt".
String VorlagenName(const String& mehrzahl, const String& typ);

// The body of the e-mail of a data sheet, with the signature lines when asked. The mail program gets
// it as an argument and encodes it itself: lines end in LF, or in CR LF as written with `crlf`.
String MailText(const String& mehrzahl, const String& programm, const String& satz, const std::vector<String>& signatur,
                bool signaturAn, bool crlf);
// The argument vector that hands the data sheet's mail to the desktop's mail program: no
// recipient, the subject, the body and the attached file.
std::vector<String> MailArgumente(const String& betreff, const String& text, const String& anhang);

// One line of the complete device information: its text and look (style 0 bold, 10 regular) and
// the empty lines after it.
struct InfoZeile {
  String Text;
  unsigned Farbe;  // 0x00BBGGRR
  int Groesse;
  int Stil;
  int Leer;
};
// The complete device information of the device `name`: heading, time stamp, master data (the
// record without its first character, "|" as ";") and the sections of orders, remark, accessories,
// responsibility and history from the texts of the detail pages.
std::vector<InfoZeile> Geraeteinfo(const String& mehrzahl, const String& name, const String& stempel,
                                   const String& satz, TStringGrid* auftraege, const String& bemerkung,
                                   TStringGrid* zubehoer, const String& zustaendig,
                                   const std::vector<String>& historie);

}  // namespace details
