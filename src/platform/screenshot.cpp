// Screenshots: the framebuffer through the current palette, written as an RGB PNG file
// with libpng.
#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/platform.h"
#include "platform/raster.h"

namespace platform {

namespace {

// One row of the screen as RGB bytes.
void ScreenRow(int y, std::vector<png_byte>& row) {
    row.resize(static_cast<size_t>(Width()) * 3);
    for (int x = 0; x < Width(); ++x) {
        const uint32_t rgb = ScreenRgbAt(x, y);
        row[3 * x] = static_cast<png_byte>(rgb >> 16);
        row[3 * x + 1] = static_cast<png_byte>(rgb >> 8);
        row[3 * x + 2] = static_cast<png_byte>(rgb);
    }
}

// libpng reports errors by longjmp; every resource is released on both paths.
bool WritePng(std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, Width(), Height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < Height(); ++y) {
        ScreenRow(y, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

uint8_t PixelAt(int x, int y) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    return Pixels()[static_cast<size_t>(y) * Width() + x];
}

int Width() { return MaxX() + 1; }
int Height() { return MaxY() + 1; }

uint32_t ScreenRgbAt(int x, int y) { return PaletteRgb(PixelAt(x, y)); }

bool WriteScreenshot(const std::string& path, std::string& error) {
    if (Width() < 1 || Height() < 1) {
        error = "no screen to write to " + path;
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot create " + path;
        return false;
    }
    const bool written = WritePng(file);
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    std::remove(path.c_str());
    error = "cannot write " + path;
    return false;
}

}  // namespace platform
