#pragma once
// Users and rights: the right check of every command and the character-shift scrambler with which
// user records and the database password are stored.
#include "platform/vcl/core/types.h"

// True when the rights string holds right `recht` (1..75): its character at that position is a digit
// other than "0", or the string's first character is "1" (an administrator holds every right). An
// empty `rechte` means the rights of the logged-in user (field 3 of the program window's zAktBenutzer, trimmed).
// A refused right resets the screen cursor; in mode 1 the user is also told which right is missing,
// so the caller abandons its command without a message of its own.
bool Sicherheit(int mode, int recht, const String& rechte);

// The names of the rights as the configuration dialog lists them: item N names right N
// ("T 47  Mitarbeiter Passwort ändern"); "" outside 1..BenutzerRechteAnzahl().
String BenutzerRecht(int recht);
int BenutzerRechteAnzahl();

// Scrambler keys, one per kind of stored data. Every site that stores user records (the user file
// "benutzer.ini", the remembered user in kunde.ini) uses kCodiererBenutzer; the stored database
// password uses kCodiererDBPasswort.
//
// Keys and the scrambler's cycle offsets are chosen so that the scrambled form of any text a record
// can hold never contains NUL, CR or LF (it stays one line of a text or INI file) and never starts
// with "|" (which would mark it as unscrambled). A record can hold every byte from 1 to 255 except
// the control characters other than the tab (1-8, 10-31), DEL (127) and the five byte values that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
constexpr int kCodiererBenutzer = 0xFA;
constexpr int kCodiererDBPasswort = 0xEE;

// Mode 2 scrambles, mode 1 unscrambles `text` with `key` (only its low byte counts); other modes give
// "". The result has the length of the text; scrambling and then unscrambling with the same key
// gives the text back.
String Codierer(int mode, int key, const String& text);

// A scrambled text as the value of an INI key. The profile functions drop blanks at both ends of a
// value and a pair of quotes around it, and a scrambled password can begin or end with either (a
// "1" or "0" scrambles to a blank under the database key); such a value is written inside double
// quotes, which the reader takes off again. Other values are returned as they are.
String CodiertAlsIniWert(const String& codiert);
