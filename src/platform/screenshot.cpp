// Screenshots: the framebuffer through the current palette, written as a PNG file by
// the build's PNG writer (libpng natively, the canvas encoder in the browser).
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace platform {

uint8_t PixelAt(int x, int y) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    return Pixels()[static_cast<size_t>(y) * Width() + x];
}

int Width() { return MaxX() + 1; }
int Height() { return MaxY() + 1; }

uint32_t ScreenRgbAt(int x, int y) { return PaletteRgb(PixelAt(x, y)); }

bool WriteRgbPng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
                 std::string& error) {
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * height) {
        error = "no screen to write to " + path;
        return false;
    }
    return EncodeRgbPng(path, width, height, pixels, error);
}

bool WriteScreenshot(const std::string& path, std::string& error) {
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = PaletteRgb(i);
    const size_t size = static_cast<size_t>(Width()) * Height();
    std::vector<uint32_t> pixels(size);
    const uint8_t* source = Pixels();
    for (size_t i = 0; i < size; ++i) pixels[i] = colours[source[i] & 15];
    return WriteRgbPng(path, Width(), Height(), pixels, error);
}

}  // namespace platform
