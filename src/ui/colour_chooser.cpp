// The colour chooser: sixteen swatches in the menu panel area, the selection moved with
// the arrows; in value mode one integer per colour, changed with Up/Down or typed.
#include "ui/colour_chooser.h"

#include <algorithm>
#include <string>

#include "base/cp866.h"
#include "base/numbers.h"
#include "device/device_table.h"
#include "ui/prompt.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"

namespace {

constexpr int kColours = 16;
constexpr int kTextSize = 7;
constexpr std::size_t kMaxValuesLine = 80;

constexpr int kSwatchPitch = 35, kSwatchWidth = 31, kSwatchOrigin = 86;

// The swatches start 86 pixels in, or as far in as lets the last one end on the screen.
int SwatchLeft(int colour) {
    const int lastFits = Device.GetMaxX() - kSwatchWidth - kSwatchPitch * (kColours - 1);
    return kSwatchPitch * colour + std::clamp(lastFits, 0, kSwatchOrigin);
}

void Write(std::string_view text, int x, int baseline) { DrawTextAt(text, x, baseline, kTextSize, kTextSize); }

void DrawSwatch(int k) {
    int left = SwatchLeft(k), right = left + kSwatchWidth;
    Device.SetColor(static_cast<int16_t>(k));
    for (int16_t y = 2; y <= 16; ++y) Device.Line(static_cast<int16_t>(left), y, static_cast<int16_t>(right), y);
    Device.SetColor(TextColor);
    Device.MoveTo(static_cast<int16_t>(left), 2);
    Device.LineTo(static_cast<int16_t>(left), 16);
    Device.LineTo(static_cast<int16_t>(right), 16);
    Device.LineTo(static_cast<int16_t>(right), 2);
    Device.LineTo(static_cast<int16_t>(left), 2);
    Write(FormatInt(k, 2), left + 6, 25);
}

void DrawChooserPanel(std::string_view title) {
    ClearPanelArea();
    for (int k = 0; k < kColours; ++k) DrawSwatch(k);
    Write(" Цвет"_cp, 1, 25);
    Write(title, 1, 39);
}

std::string ValuesLine(const int16_t values[16]) {
    std::string line;
    for (int k = 0; k < kColours; ++k) line += FormatInt(values[k], 5);
    return line.substr(0, kMaxValuesLine);
}

// Writes the text in `colour`, then makes TextColor current again.
void WriteIn(int16_t colour, std::string_view text, int x, int baseline) {
    Device.SetColor(colour);
    Write(text, x, baseline);
    Device.SetColor(TextColor);
}

void StepValue(int16_t& value, int step) {
    value = static_cast<int16_t>(std::clamp(value + step, INT16_MIN + 0, INT16_MAX + 0));
}

// Arrow keys: Left and Right move the selection within 1..15, Up and Down change the
// selected colour's value.
void ActOnExtendedKey(Key scan, int& selection, bool valueMode, int16_t values[16]) {
    if (scan == ScanLeft && selection > 1) --selection;
    else if (scan == ScanRight && selection < kColours - 1) ++selection;
    else if (scan == ScanUp && valueMode) StepValue(values[selection], 1);
    else if (scan == ScanDown && valueMode) StepValue(values[selection], -1);
}

void TypeValue(std::string_view title, int16_t& value) {
    float real = value;
    int16_t result = 0;
    EnterNumber(std::string(title) + " = ", real, result);
    value = RoundToInt16(real);
}

}  // namespace

void ChooseColour(std::string_view title, int16_t valueMode, int16_t& colour, int16_t values[16]) {
    bool withValues = valueMode != 0 && values != nullptr;
    int selection = std::clamp<int>(colour, 0, kColours - 1);
    colour = -1;
    bool finished = false;
    while (!finished) {
        DrawChooserPanel(title);
        for (;;) {
            Device.SetColor(TextColor);
            // The line as shown, so that erasing it after a change removes the old digits.
            std::string shownValues = withValues ? ValuesLine(values) : std::string();
            Write(shownValues, 70, 39);
            Write("=====", SwatchLeft(selection), 32);
            Key key = Device.GetKey();
            WriteIn(PanelColor, "=====", SwatchLeft(selection), 32);
            if (key == KeyExtended) ActOnExtendedKey(Device.GetKey(), selection, withValues, values);
            if (key == KeyBlank && withValues) {
                TypeValue(title, values[selection]);
                break;  // the whole panel is drawn again
            }
            WriteIn(PanelColor, shownValues, 70, 39);
            if (key == KeyEsc || key == KeyCancel) {
                finished = true;
                break;
            }
            if (key == KeyEnter || key == KeyConfirm || key == KeyBlank) {
                colour = static_cast<int16_t>(selection);
                finished = true;
                break;
            }
        }
    }
    Device.SetColor(TextColor);
    ClipToInnerWindow();
}
