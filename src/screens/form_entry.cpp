// Shared steps of the parameter forms: the pass's redraw and the guarded entries.
#include "screens/form_entry.h"

#include <cmath>

#include "base/cp866.h"
#include "base/numbers.h"
#include "model/airframe.h"
#include "model/geometry.h"
#include "screens/aircraft_screen.h"
#include "ui/prompt.h"
#include "viewer/menu.h"

constexpr int16_t kMessagePause = 500;

// A real that can be stored as a single without becoming infinite.
static bool StorableAsSingle(double value) { return std::isfinite(Single(value)); }

void (*PassFinishedHook)() = nullptr;

void RecalculateAndRedraw() {
    int passes = 0;
    SettleAircraft(passes);
    DrawAircraftScreen();
    if (PassFinishedHook != nullptr) PassFinishedHook();
}

void EnterField(std::string_view prompt, float& field) {
    float entered = field;
    int16_t result = 0;
    EnterNumber(prompt, entered, result);
    if (result == kEntryStored && std::isfinite(entered)) field = entered;
}

void EnterScaledField(std::string_view prompt, float& field, double factor) {
    float shown = Single(double(field) * factor);
    int16_t result = 0;
    EnterNumber(prompt, shown, result);
    const double stored = double(shown) / factor;
    if (result == kEntryStored && StorableAsSingle(stored)) field = static_cast<float>(stored);
}

void EnterTaperKeepingChordSum(std::string_view prompt, float& taper, float& rootChord) {
    const double chordSum = (1.0 / taper + 1.0) * rootChord;
    float entered = taper;
    int16_t result = 0;
    EnterNumber(prompt, entered, result);
    if (result != kEntryStored) return;
    if (!(entered > 0) || !std::isfinite(entered)) {
        ShowPrompt(0, "Сужение должно быть больше нуля"_cp);
        Device.Delay(kMessagePause);
        return;
    }
    taper = entered;
    const double root = chordSum / (1.0 / taper + 1.0);
    if (StorableAsSingle(root)) rootChord = static_cast<float>(root);
}

void ShowFieldItem(int16_t index, const FieldItem& item) {
    SetMenuItemValue(index, item.label, Aircraft.*item.field, item.width, item.decimals);
}

void EnterFieldItem(const FieldItem& item) {
    if (item.prompt) EnterField(item.prompt, Aircraft.*item.field);
}

std::string ValueText(double value, int width, int decimals) {
    if (decimals <= 0) return FormatFixed(RoundHalfEven(value) + 0.0, width, 0);
    return FormatFixed(value, width, decimals);
}
