#pragma once
// Users and rights: the right check of every command and the character-shift scrambler with which
// user records and the database password are stored.
#include "platform/vcl/core/types.h"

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
