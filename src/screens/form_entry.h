// What every parameter form does: recompute and redraw at the top of each pass, enter
// one value into a field of the aircraft (directly, in display units, or as a taper
// that keeps the chord sum), and tell an item key from a key that leaves the form.
#pragma once

#include <string>
#include <string_view>

#include "device/device_table.h"
#include "model/aircraft_params.h"

// The aircraft calculated until its take-off mass settles, then the whole aircraft
// screen, then PassFinishedHook.
void RecalculateAndRedraw();

// Called at the end of every pass of the main menu and the forms, once the screen is
// drawn (the shell notes unsaved changes and titles the window there); may be null.
extern void (*PassFinishedHook)();

// Number entry on a field. The field changes only when a finite number was entered.
void EnterField(std::string_view prompt, float& field);

// Number entry in display units: the field is shown as field × factor and a number
// entered is stored divided by factor. A number whose stored form would not fit a
// single-precision real leaves the field as it was.
void EnterScaledField(std::string_view prompt, float& field, double factor);

// Taper entry that keeps the sum of root and tip chord: s = (1/taper + 1) × root;
// after the entry root = s / (1/taper + 1). A taper of 0 or less, which no surface can
// have, is refused with a one-line message and both fields stay.
void EnterTaperKeepingChordSum(std::string_view prompt, float& taper, float& rootChord);

// A menu item that shows a field of the aircraft and edits it with a number entry.
struct FieldItem {
    const char* label;                // CP866, shown with the value right-aligned
    float AircraftParams::*field;
    int16_t width, decimals;
    const char* prompt;               // CP866; nullptr for a result that is not entered
};

// Item `index` of the menu: the label and the field's current value.
void ShowFieldItem(int16_t index, const FieldItem& item);
// The number entry of the item (nothing for a result).
void EnterFieldItem(const FieldItem& item);

// A value text of the menu items: `value` with `decimals` in a field of `width`, the
// nearest integer when decimals is 0; "-----" when it cannot be computed.
std::string ValueText(double value, int width, int decimals);
