#pragma once
// The numbered options: the options file "Optionen_kx6.dat" (one pipe record per line: number,
// group mark, kind, caption, default, from, to, info, value) and the option table that maps an
// option number to a setting of the main window (the kunde.ini key of its settings table).
#include <functional>
#include <vector>

#include "app/config/optionsdatei.h"
#include "platform/vcl/core/classes.h"

// The current value of option Nummer as text: yes/no "-1"/"0", integers in decimal, the colour in
// the colour-name form, texts and folders as they are; "" for a number without a setting.
String OptionWert(int Nummer);
// Applies an entered value to the main window's setting: yes/no and integers converted with the
// option's fallback, the colour from the colour-name form (throws for a text that is none, the
// setting keeps its value), the department and HTML records field by field, texts as they are.
// Numbers without a setting change nothing.
void OptionSetzen(int Nummer, const String& Wert);

// The option numbers that have a setting, in ascending order.
const std::vector<int>& OptionNummern();

// A program's own option in place of the table's entry of that number (the previous release's
// option 28): its value as text, and what an entered value does (re-placing windows included).
struct EigeneOption {
  int nummer;
  std::function<String()> wert;
  std::function<void(const String&)> setzen;
};
// The options file's name in the configuration folder ("Optionen_kx6.dat" until a program sets
// its own) and the program's own options.
void OptionenDesProgramms(const String& datei, std::vector<EigeneOption> eigene);
