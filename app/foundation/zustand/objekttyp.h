#pragma once
// Program state: the object type the lists show (devices in Velorin_6).
#include "platform/vcl/core/types.h"

struct ObjectTypeState {
  String zObjektTabelle = "geraete", zObjektMehrzahl = "Geräte", zObjektEinzahl = "Gerät";
  // Field 4: key word of the column layouts.
  String zObjektTyp = "|geraete|Geräte|Gerät|Geraete|";
};
