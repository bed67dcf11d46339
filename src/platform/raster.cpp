// The framebuffer raster: state, viewport, lines, pixels, polygon fill and palette.
//
// Index
//   state            Raster record, InitRaster, ResetGraphics
//   pixels           Plot (write mode, clipping), PutPixel
//   lines            DrawLine (Bresenham, pattern, thickness), Line, LineTo
//   polygons         FillPoly (scanline interior, then outline)
//   palette          default EGA colours, SetPaletteEntry, SetDacEntry, PaletteRgb
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

struct Rgb6 {
    uint8_t red, green, blue;  // levels 0..63
};

struct Raster {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    Viewport viewport{0, 0, -1, -1, true};
    int x = 0, y = 0;  // current position, viewport-relative
    int colour = 15, fillColour = 15, backColour = 0;
    int writeMode = kCopyPut;
    uint16_t pattern = 0xFFFF;
    int thickness = kNormalWidth;
    uint8_t palette[16]{};
    Rgb6 dac[256]{};
    bool changed = true;
    uint64_t drawCount = 0;
    std::vector<double> crossings;  // scratch of the polygon fill
};

Raster R;

// Colour numbers of the 16 palette entries after start-up (EGA 6-bit rgbRGB values).
constexpr uint8_t kDefaultPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The colour of an EGA rgbRGB value: each channel is 2 * high bit + low bit, 0..3.
Rgb6 EgaColour(int value) {
    auto level = [value](int lowBit, int highBit) {
        int l = ((value >> highBit) & 1) * 2 + ((value >> lowBit) & 1);
        return static_cast<uint8_t>(l * 21);
    };
    return {level(5, 2), level(4, 1), level(3, 0)};
}

void ResetPalette() {
    for (int i = 0; i < 256; ++i) R.dac[i] = EgaColour(i & 63);
    std::copy(std::begin(kDefaultPalette), std::end(kDefaultPalette), R.palette);
}

bool InsideClip(int sx, int sy) {
    if (sx < 0 || sy < 0 || sx >= R.width || sy >= R.height) return false;
    const Viewport& v = R.viewport;
    return !v.clip || (sx >= v.x1 && sx <= v.x2 && sy >= v.y1 && sy <= v.y2);
}

// One pixel at screen coordinates, through the write mode, clipped.
void Plot(int sx, int sy, int colour, int mode) {
    if (!InsideClip(sx, sy)) return;
    uint8_t& p = R.pixels[static_cast<size_t>(sy) * R.width + sx];
    p = static_cast<uint8_t>(mode == kXorPut ? (p ^ colour) & 15 : colour & 15);
    R.changed = true;
    ++R.drawCount;
}

// Clip rectangle in screen coordinates (viewport when clipping, else the screen).
void ClipBox(int& x1, int& y1, int& x2, int& y2) {
    x1 = 0, y1 = 0, x2 = R.width - 1, y2 = R.height - 1;
    if (!R.viewport.clip) return;
    x1 = std::max(x1, R.viewport.x1), y1 = std::max(y1, R.viewport.y1);
    x2 = std::min(x2, R.viewport.x2), y2 = std::min(y2, R.viewport.y2);
}

// True when a line between screen points cannot touch the clip box (thick lines reach
// one pixel beyond their axis).
bool LineMissesClip(int ax, int ay, int bx, int by) {
    int x1, y1, x2, y2;
    ClipBox(x1, y1, x2, y2);
    const int m = R.thickness == kThickWidth ? 1 : 0;
    return (ax < x1 - m && bx < x1 - m) || (ax > x2 + m && bx > x2 + m) ||
           (ay < y1 - m && by < y1 - m) || (ay > y2 + m && by > y2 + m);
}

// What one line needs, read once: byte stores into the framebuffer could alias the
// raster record, so the pixel loop keeps its own copy.
struct LinePen {
    uint8_t* pixels;
    int width;
    int x1, y1, x2, y2;  // clip box
    uint8_t colour;
    bool exclusiveOr, thick;

    void Plot(int sx, int sy) const {
        if (sx < x1 || sx > x2 || sy < y1 || sy > y2) return;
        uint8_t& p = pixels[static_cast<size_t>(sy) * width + sx];
        p = exclusiveOr ? static_cast<uint8_t>((p ^ colour) & 15) : colour;
    }
    // The pixels of one major-axis step: one, or three across the minor axis.
    void Step(int sx, int sy, bool xMajor) const {
        Plot(sx, sy);
        if (!thick) return;
        if (xMajor) {
            Plot(sx, sy - 1);
            Plot(sx, sy + 1);
        } else {
            Plot(sx - 1, sy);
            Plot(sx + 1, sy);
        }
    }
};

LinePen CurrentPen() {
    LinePen pen{R.pixels.data(), R.width, 0, 0, 0, 0, static_cast<uint8_t>(R.colour & 15), R.writeMode == kXorPut,
                R.thickness == kThickWidth};
    ClipBox(pen.x1, pen.y1, pen.x2, pen.y2);
    return pen;
}

// Bresenham between screen points, both ends drawn, one pattern bit per step from
// bit 15; on a tie the diagonal step is taken.
void DrawLine(int ax, int ay, int bx, int by) {
    if (LineMissesClip(ax, ay, bx, by)) return;
    const LinePen pen = CurrentPen();
    const uint16_t pattern = R.pattern;
    const int dx = std::abs(bx - ax), dy = std::abs(by - ay);
    const int stepX = bx >= ax ? 1 : -1, stepY = by >= ay ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    int decision = 2 * minor - major;
    int x = ax, y = ay;
    for (int i = 0; i <= major; ++i) {
        if ((pattern >> (15 - (i & 15))) & 1) pen.Step(x, y, xMajor);
        if (decision >= 0) {
            xMajor ? y += stepY : x += stepX;
            decision -= 2 * major;
        }
        decision += 2 * minor;
        xMajor ? x += stepX : y += stepY;
    }
    R.changed = true;
    ++R.drawCount;
}

int ScreenX(int x) { return R.viewport.x1 + x; }
int ScreenY(int y) { return R.viewport.y1 + y; }

// Interior of a polygon on one scanline (pixel centres), even-odd rule.
void FillScanline(int sy, int count, const int16_t* points) {
    std::vector<double>& crossings = R.crossings;
    crossings.clear();
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const double y1 = ScreenY(points[2 * i + 1]), y2 = ScreenY(points[2 * j + 1]);
        if (y1 == y2) continue;
        const double lo = std::min(y1, y2), hi = std::max(y1, y2);
        if (sy < lo || sy >= hi) continue;
        const double x1 = ScreenX(points[2 * i]), x2 = ScreenX(points[2 * j]);
        crossings.push_back(x1 + (sy - y1) * (x2 - x1) / (y2 - y1));
    }
    std::sort(crossings.begin(), crossings.end());
    int cx1, cy1, cx2, cy2;
    ClipBox(cx1, cy1, cx2, cy2);
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const int from = static_cast<int>(std::ceil(std::max<double>(crossings[k], cx1)));
        const int to = static_cast<int>(std::floor(std::min<double>(crossings[k + 1], cx2)));
        for (int sx = from; sx <= to; ++sx) Plot(sx, sy, R.fillColour, kCopyPut);
    }
}

}  // namespace

// ---- state ----

void InitRaster(int width, int height) {
    R.width = std::max(width, 1);
    R.height = std::max(height, 1);
    R.pixels.assign(static_cast<size_t>(R.width) * R.height, 0);
    ResetGraphics();
}

void ReleaseRaster() {
    R.pixels.clear();
    R.pixels.shrink_to_fit();
    R.width = R.height = 0;
    R.viewport = {0, 0, -1, -1, true};
}

void ResetGraphics() {
    R.viewport = {0, 0, R.width - 1, R.height - 1, true};
    R.colour = R.fillColour = 15;
    R.backColour = 0;
    R.writeMode = kCopyPut;
    R.pattern = 0xFFFF;
    R.thickness = kNormalWidth;
    ResetPalette();
    ClearDevice();
}

int MaxX() { return R.width - 1; }
int MaxY() { return R.height - 1; }
const uint8_t* Pixels() { return R.pixels.data(); }
bool ScreenChanged() { return R.changed; }
uint64_t DrawCount() { return R.drawCount; }
void MarkScreenShown() { R.changed = false; }

// ---- viewport and position ----

void SetViewport(int x1, int y1, int x2, int y2, bool clip) {
    if (x1 < 0 || y1 < 0 || x1 > x2 || y1 > y2 || x2 > MaxX() || y2 > MaxY()) return;
    R.viewport = {x1, y1, x2, y2, clip};
    R.x = R.y = 0;
}

Viewport GetViewport() { return R.viewport; }

void ClearViewport() {
    const Viewport& v = R.viewport;
    for (int sy = std::max(v.y1, 0); sy <= std::min(v.y2, MaxY()); ++sy)
        std::fill_n(&R.pixels[static_cast<size_t>(sy) * R.width + std::max(v.x1, 0)],
                    std::min(v.x2, MaxX()) - std::max(v.x1, 0) + 1, 0);
    R.x = R.y = 0;
    R.changed = true;
    ++R.drawCount;
}

void ClearDevice() {
    std::fill(R.pixels.begin(), R.pixels.end(), 0);
    R.x = R.y = 0;
    R.changed = true;
    ++R.drawCount;
}

void MoveTo(int x, int y) { R.x = x, R.y = y; }
int CurrentX() { return R.x; }
int CurrentY() { return R.y; }

// ---- drawing state ----

void SetColor(int colour) { R.colour = colour & 15; }
int GetColor() { return R.colour; }
void SetFillColor(int colour) { R.fillColour = colour & 15; }
int GetFillColor() { return R.fillColour; }

void SetBkColor(int colour) {
    R.backColour = colour & 15;
    R.palette[0] = kDefaultPalette[R.backColour];
    R.changed = true;
}

int GetBkColor() { return R.backColour; }
void SetWriteMode(int mode) { R.writeMode = mode == kXorPut ? kXorPut : kCopyPut; }
int GetWriteMode() { return R.writeMode; }

void SetLineStyle(int style, uint16_t pattern, int thickness) {
    if (style != kSolidLine && style != kUserBitLine) return;
    if (thickness != kNormalWidth && thickness != kThickWidth) return;
    R.pattern = style == kUserBitLine ? pattern : 0xFFFF;
    R.thickness = thickness;
}

// ---- primitives ----

void PutPixel(int x, int y, int colour) { Plot(ScreenX(x), ScreenY(y), colour & 15, R.writeMode); }

void Line(int x1, int y1, int x2, int y2) { DrawLine(ScreenX(x1), ScreenY(y1), ScreenX(x2), ScreenY(y2)); }

void LineTo(int x, int y) {
    Line(R.x, R.y, x, y);
    R.x = x, R.y = y;
}

void FillPoly(int count, const int16_t* points) {
    if (count < 1 || points == nullptr) return;
    int top = points[1], bottom = points[1];
    for (int i = 1; i < count; ++i) top = std::min<int>(top, points[2 * i + 1]), bottom = std::max<int>(bottom, points[2 * i + 1]);
    int cx1, cy1, cx2, cy2;
    ClipBox(cx1, cy1, cx2, cy2);
    for (int sy = std::max(ScreenY(top), cy1); sy <= std::min(ScreenY(bottom), cy2); ++sy) FillScanline(sy, count, points);
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        Line(points[2 * i], points[2 * i + 1], points[2 * j], points[2 * j + 1]);
    }
}

// ---- palette ----

void SetPaletteEntry(int entry, int value) {
    if (entry < 0 || entry > 15) return;
    R.palette[entry] = static_cast<uint8_t>(value & 63);
    R.changed = true;
}

void SetDacEntry(int entry, int red, int green, int blue) {
    if (entry < 0 || entry > 255) return;
    R.dac[entry] = {static_cast<uint8_t>(red & 63), static_cast<uint8_t>(green & 63), static_cast<uint8_t>(blue & 63)};
    R.changed = true;
}

uint32_t PaletteRgb(int index) {
    const Rgb6 c = R.dac[R.palette[index & 15]];
    auto to8 = [](uint8_t level) { return static_cast<uint32_t>(level * 255 / 63); };
    return to8(c.red) << 16 | to8(c.green) << 8 | to8(c.blue);
}

}  // namespace platform
