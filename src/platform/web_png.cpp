// The PNG writer of the browser build: 0xRRGGBB pixels encoded by the browser's canvas
// PNG encoder and written to the program's file system.
#include <emscripten.h>

#include <vector>

#include "platform/backend.h"

namespace platform {

namespace {

EM_JS(int, JsWritePng, (const char* path, const uint8_t* rgba, int width, int height), {
    try {
        var canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
        canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
        var text = atob(canvas.toDataURL('image/png').split(',')[1]);
        var bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        FS.writeFile(UTF8ToString(path), bytes);
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

bool EncodeRgbPng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
                  std::string& error) {
    std::vector<uint32_t> rgba(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) rgba[i] = CanvasPixel(pixels[i]);
    if (JsWritePng(path.c_str(), reinterpret_cast<const uint8_t*>(rgba.data()), width, height)) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace platform
