// Screenshots: the framebuffer through the current palette, written as an RGB PNG file
// with libpng.
#include <png.h>

#include <cstdio>
#include <vector>

#include "base/replace_file.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace platform {

namespace {

struct RgbImage {
    int width, height;
    const std::vector<uint32_t>& pixels;  // 0xRRGGBB, row by row
};

// One row of the image as RGB bytes.
void ImageRow(const RgbImage& image, int y, std::vector<png_byte>& row) {
    row.resize(static_cast<size_t>(image.width) * 3);
    for (int x = 0; x < image.width; ++x) {
        const uint32_t rgb = image.pixels[static_cast<size_t>(y) * image.width + x];
        row[3 * x] = static_cast<png_byte>(rgb >> 16);
        row[3 * x + 1] = static_cast<png_byte>(rgb >> 8);
        row[3 * x + 2] = static_cast<png_byte>(rgb);
    }
}

// libpng reports errors by longjmp; every resource is released on both paths.
bool WritePng(std::FILE* file, const RgbImage& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        ImageRow(image, y, row);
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

bool WriteRgbPng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
                 std::string& error) {
    if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * height) {
        error = "no screen to write to " + path;
        return false;
    }
    // Through the safe replacement: a failed write leaves an older picture as it was.
    ReplacementFile out;
    int cause = 0;
    if (!OpenReplacement(path, out, cause)) {
        error = "cannot create " + path + ": " + FailureText(cause);
        return false;
    }
    if (!WritePng(out.file, {width, height, pixels})) {
        AbandonReplacement(out);
        error = "cannot write " + path;
        return false;
    }
    if (CommitReplacement(out, cause)) return true;
    error = "cannot write " + path + ": " + FailureText(cause);
    return false;
}

bool WriteScreenshot(const std::string& path, std::string& error) {
    std::vector<uint32_t> pixels(static_cast<size_t>(Width()) * Height());
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) pixels[static_cast<size_t>(y) * Width() + x] = ScreenRgbAt(x, y);
    return WriteRgbPng(path, Width(), Height(), pixels, error);
}

}  // namespace platform
