#pragma once
// The plan and picture views of the main window: the device plan (2) and office plan (9) on the
// device tab, the rack site plan (S3), floor plan (S4) and photo (S6) on the rack tab. Each view
// shows a picture file through Grafiken at a zoom or fitted, scrolled, turned, inverted, handed
// to the picture program, and on the device plans carries a position marker and the plan choice.
#include "platform/vcl/core/types.h"

namespace velorin6 {
class TForm1;
}

// The plan field (field 7 of an object record): the site plan part (before "Office:") and the
// office part (after it), each without its coordinate suffix.
String PlanTeil(const String& planfeld);
String OfficeTeil(const String& planfeld);
// The plan field with a new site plan (the old office part kept) or a new office plan (the old
// site plan part kept); the new reference may carry a coordinate suffix.
String PlanfeldMitPlan(const String& planfeld, const String& referenz);
String PlanfeldMitOffice(const String& planfeld, const String& referenz);

// Creates the views' controls on their pages and binds their handlers.
void BildAnsichtenErzeugen(velorin6::TForm1* form);
// Binds the marker coordinates of the device and office plans, the plan file choice and the
// right-button popups of the rack pictures (after BildAnsichtenErzeugen).
void PlanfeldBinden(velorin6::TForm1* form);
