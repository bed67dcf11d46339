// The grid of dots in the working plane and the "X" command that sets its spacing.
#include "viewer/grid.h"

#include <cmath>

#include "base/cp866.h"
#include "base/numbers.h"
#include "device/device_table.h"
#include "ui/prompt.h"
#include "viewer/view_state.h"

namespace {

// Node counts along a and b, or false when the grid is not to be drawn.
bool GridNodeCounts(int32_t& na, int32_t& nb) {
    const float* step = View.gridStep;
    if (!View.showGrid || !(step[0] > 0) || !(4.0 * View.scaleX < step[1]) ||
        !(4.0 * View.scaleX < step[2]))
        return false;
    na = RoundToInt(DrawingWindow.windowWidth * double(View.scaleX) / step[1] * 1.2);
    nb = RoundToInt(DrawingWindow.windowHeight * double(View.scaleY) / step[2] * 1.2);
    return na <= kMaxGridColumns && nb <= kMaxGridRows;
}

}  // namespace

void DrawGrid(int16_t colour) {
    int32_t na = 0, nb = 0;
    if (GridNodeCounts(na, nb)) {
        float a0, b0, c0 = 0;
        PixelToPlane(DrawingWindow.windowWidth / 2, DrawingWindow.windowHeight / 2, a0, b0, c0);
        const float* step = View.gridStep;
        // In double: far from the origin the node number does not fit an integer.
        const double startA = (RoundHalfEven(a0 / double(step[0])) - na / 2) * double(step[1]);
        const double startB = (RoundHalfEven(b0 / double(step[0])) - nb / 2) * double(step[2]);
        if (colour != 0) Device.SetWriteMode(1);
        for (int32_t i = 1; i <= na; ++i) {
            const float a = static_cast<float>(i * double(step[1]) + startA);
            for (int32_t j = 1; j <= nb; ++j) {
                int16_t px, py;
                PlaneToPixel(a, static_cast<float>(j * double(step[2]) + startB), 0, px, py);
                Device.PutPixel(px, py, colour);
            }
            if (Device.KeyPressed()) break;
        }
    }
    Device.SetWriteMode(0);
}

void SetGridStep(float x) {
    for (float& step : View.gridStep) step = x;
    if (x > 0)
        for (float& step : View.cursorStep) step = x;
}

void GridStepCommand() {
    float value = View.gridStep[0];
    int16_t result = 0;
    EnterNumber("Шаг сетки"_cp, value, result);
    if (result < 0) return;
    ShowPrompt(0, "SETKA");
    DrawGrid(0);
    ShowPrompt(1, "SETKA 0");
    SetGridStep(value);
    View.showGrid = 1;
    ShowPrompt(2, "SETKA 0");
    DrawGrid(15);
}
