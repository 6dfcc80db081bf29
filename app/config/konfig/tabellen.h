#pragma once
// The tables page's data work: the six list-layout entries, the column-order list items and the
// order texts ("|3|1|2|" in the main window, ",3,1,2," in an entry).
#include <vector>

#include "platform/vcl/core/types.h"

// Number of lists (device list, orders, accessories, rack list, tenant list, address list).
int ListenAnzahl();

// Entry Index of the list box: caption (with the object type's plural), the order with "," for
// "|", "Reserve" and the grid's name.
String ListenEintrag(int Index, const String& Mehrzahl, const String& Folge);

// The column-order items of a grid of Spalten columns: for position g the field number (entry g of
// the order, g when missing or no number) as "%3.3d", two blanks and its title ("?" when empty).
std::vector<String> SpaltenEintraege(const String& Folge, const String& Titel, int Spalten);

// "," + the number in each item's first three characters (its position + 1 when none) + ",".
String FolgeAusEintraegen(const std::vector<String>& Eintraege);
// ",1,2,...,Anzahl,".
String StandardFolge(int Anzahl);

// Column widths after storing an order: column c gets the (k+1)-th field of the widths row
// ("|Geraete_Breite|120|80|...|") for k = entry c + 1 of the order; Jetzt where either is missing.
std::vector<int> BreitenNachFolge(const String& BreitenZeile, const String& Folge, const std::vector<int>& Jetzt);
