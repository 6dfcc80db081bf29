#pragma once
// Help: opens the program's PDF documents (chiefly the manual) at a chapter, a page or a named
// destination. The chapter's page comes from the topics file, a copy of the manual's table of
// contents. The viewer is the main window's setting zPDFProgramm, a command whose arguments may
// hold {file}, {page} and {dest}; without it the document opens through xdg-open.
#include "platform/vcl/core/types.h"

// Mode 0 or 1: the page of the topic key Text (page 1 when no line of the topics file holds it);
// mode 2: page Seite (0 = 1); mode 3: the named destination Text ("" = "Inhaltsverzeichnis");
// mode 99: the topics file in the text editor and the document at page 2. Dokument is a file in
// the program folder, "" for the manual "Handbuch_<program>.pdf". Returns 1, 0 after a failure
// box or for another mode.
int HilfeFunktion(int Modus, int Seite, const String& Text, const String& Dokument);
