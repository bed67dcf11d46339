// Text output with the stroke font, the text metrics, and the procedures that clear and
// clip the drawing area and the menu panel area at the bottom of the screen.
#pragma once

#include <cstdint>
#include <string_view>

// Sizes of text and panel in pixels, derived from the screen size by ComputeTextMetrics.
struct TextMetricsRecord {
    int16_t charHeight;   // screenMaxY div 50 - 2, at least 7
    int16_t lineHeight;   // charHeight + 6
    int16_t panelHeight;  // (lineHeight + 1) * 4: the menu panel at the bottom
    int16_t columnWidth;  // (screenMaxX - panelHeight) div 3: one menu panel column
    int16_t charWidth;    // 7, or 10 when screenMaxX is above 800
};
extern TextMetricsRecord TextMetrics;

// The screen and the current drawing window: the viewer's screen and window geometry,
// kept here because the text and panel procedures need it too. The viewer sets it when
// it opens the screen and selects a window; ClearDrawingArea makes the window the whole
// drawing area again.
struct DrawingWindowRecord {
    int16_t screenMaxX;     // largest x of the screen
    int16_t screenMaxY;     // largest y of the screen
    int16_t drawingHeight;  // screenMaxY - panelHeight: last row of the drawing area
    int16_t windowLeft;     // the current drawing window on the screen
    int16_t windowTop;
    int16_t windowWidth;
    int16_t windowHeight;
    int16_t pixelCentre[3];  // pixel of the view centre in the inner window (x, y, depth 0)
    int16_t markerColour;    // colour of the active-window marker (15)
    int16_t markerNumber;    // number shown in the marker (0)
};
extern DrawingWindowRecord DrawingWindow;

// How "\" and "|" in a text are treated by DrawText: 0 they switch the index mode
// (subscript / superscript) and are not drawn; 1 they switch it and are drawn as well;
// 2 they are ordinary characters, and so is "_", drawn as an underscore instead of the
// font's not-equal sign (mode 2 is for paths and file names).
extern int16_t TextEscapeMode;

// Sets TextMetrics from GetMaxX and GetMaxY.
void ComputeTextMetrics();

// Draws up to 255 characters in the current colour. (x0, y0) is the lower-left corner of
// the first character, (x1, y1) the end of the baseline of the whole text, (x2, y2) the
// upper-left corner of the first character; font is 0 or 1. Pixels of the current window.
void DrawText(std::string_view text, int x0, int y0, int x1, int y1, int x2, int y2, int font);

// Horizontal text with its baseline at y starting at x, each character `width` pixels
// wide and `height` high.
void DrawTextAt(std::string_view text, int x, int y, int height, int width);

// The drawing window becomes the whole drawing area of the screen as it is now (screen
// size, drawingHeight and pixelCentre in DrawingWindow); nothing is drawn.
void SetWholeDrawingArea();

// Clears the current drawing window and draws its frame (lines 3 pixels thick in
// WindowFrameColor, the top-left corner at (frameCorner, frameCorner) of the window, the
// bottom-right one at (windowWidth - 2, windowHeight - 3) from there) and the window
// marker; the inner window is current afterwards.
void ClearAndFrameWindow(int16_t frameCorner);

// SetWholeDrawingArea, then ClearAndFrameWindow with the frame at the window's corner.
void ClearDrawingArea();

// The marker of the current drawing window in its top-left corner (in the inner window).
void DrawWindowMarker();

// Fills the rectangle in PanelColor; TextColor is the drawing colour afterwards.
void FillPanelBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// Makes the menu panel area (full width, drawingHeight to screenMaxY) the current window
// and clears it in PanelColor; the panel area stays the current window.
void ClearPanelArea();

// Makes the current drawing window the current window.
void ClipToWindow();

// Makes the drawing window less FrameInset on every side the current window: the window
// in which pictures are drawn.
void ClipToInnerWindow();
