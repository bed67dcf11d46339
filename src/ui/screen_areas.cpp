// The screen's two areas: the drawing area with its frame and window marker, and the
// menu panel area at the bottom; clearing them and making them the current window.
#include <string>

#include "device/device_table.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"

// Values for a 640 x 480 screen until the viewer opens the screen.
DrawingWindowRecord DrawingWindow{639, 479, 423, 0, 0, 639, 423, {318, 210, 0}, 15, 0};

namespace {

constexpr int16_t kFrameThickness = 3;

void DrawWindowFrame(int16_t corner) {
    const int16_t right = static_cast<int16_t>(DrawingWindow.windowWidth - 2 + corner);
    const int16_t bottom = static_cast<int16_t>(DrawingWindow.windowHeight - 3 + corner);
    Device.SetColor(WindowFrameColor);
    Device.SetLineStyle(0, 0, kFrameThickness);
    Device.MoveTo(corner, corner);
    Device.LineTo(right, corner);
    Device.LineTo(right, bottom);
    Device.LineTo(corner, bottom);
    Device.LineTo(corner, corner);
    Device.SetLineStyle(0, 0, 1);
}

// Horizontal lines from x1 to x2 on every row from y1 to y2.
void FillRows(int x1, int x2, int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
        Device.Line(static_cast<int16_t>(x1), static_cast<int16_t>(y), static_cast<int16_t>(x2),
                    static_cast<int16_t>(y));
}

}  // namespace

void ClipToWindow() {
    const DrawingWindowRecord& w = DrawingWindow;
    Device.SetWindow(w.windowLeft, w.windowTop, static_cast<int16_t>(w.windowLeft + w.windowWidth),
                     static_cast<int16_t>(w.windowTop + w.windowHeight - 1));
}

void ClipToInnerWindow() {
    const DrawingWindowRecord& w = DrawingWindow;
    int i = FrameInset;
    Device.SetWindow(static_cast<int16_t>(w.windowLeft + i), static_cast<int16_t>(w.windowTop + i),
                     static_cast<int16_t>(w.windowLeft + w.windowWidth - i),
                     static_cast<int16_t>(w.windowTop + w.windowHeight - 1 - i));
}

void SetWholeDrawingArea() {
    DrawingWindowRecord& w = DrawingWindow;
    w.windowLeft = 0;
    w.windowTop = 0;
    w.screenMaxX = Device.GetMaxX();
    w.screenMaxY = Device.GetMaxY();
    w.drawingHeight = static_cast<int16_t>(w.screenMaxY - TextMetrics.panelHeight);
    w.windowWidth = w.screenMaxX;
    w.windowHeight = w.drawingHeight;
    w.pixelCentre[0] = static_cast<int16_t>(w.windowWidth / 2 - FrameInset);
    w.pixelCentre[1] = static_cast<int16_t>(w.windowHeight / 2 - FrameInset);
    w.pixelCentre[2] = 0;
}

void ClearAndFrameWindow(int16_t frameCorner) {
    ClipToWindow();
    Device.SetBackColor(0);
    Device.ClearWindow();
    Device.AfterClear();
    DrawWindowFrame(frameCorner);
    ClipToInnerWindow();
    DrawWindowMarker();
}

void ClearDrawingArea() {
    SetWholeDrawingArea();
    ClearAndFrameWindow(0);
}

void DrawWindowMarker() {
    int i = FrameInset;
    Device.SetColor(0);
    FillRows(i + 1, i + 24, i + 1, i + 9);
    Device.SetColor(DrawingWindow.markerColour);
    FillRows(i + 1, i + 7, i + 1, i + 8);
    Device.SetColor(15);
    int at = i + TextMetrics.charHeight + 1;
    DrawTextAt(std::to_string(DrawingWindow.markerNumber), at, at, TextMetrics.charHeight,
               TextMetrics.charHeight);
}

void FillPanelBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const int16_t points[] = {x1, y1, x2, y1, x2, y2, x1, y2, x1, y1};
    Device.SetColor(PanelColor);
    Device.FillPolygon(-4, points);
    Device.SetColor(TextColor);
}

void ClearPanelArea() {
    const DrawingWindowRecord& w = DrawingWindow;
    Device.SetWindow(0, w.drawingHeight, w.screenMaxX, w.screenMaxY);
    Device.ClearWindow();
    FillPanelBox(0, 0, w.screenMaxX, static_cast<int16_t>(w.screenMaxY - w.drawingHeight));
}
