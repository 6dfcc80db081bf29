/*
 * Holds the one shared table, created empty on first use.
 */
#include "app/foundation/oeffner.h"

Formularoeffner& Oeffner() {
  static Formularoeffner table;
  return table;
}
