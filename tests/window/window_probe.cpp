// A small program for the real-window test: it draws a test picture, then reads keys
// through the screen device and draws a mark for each (its code in binary, a cross at
// the mouse for a button key) until Esc, or until the window is asked to close twice.
// At the end it writes what the screen shows: in a window the pixels read back from
// the window, headless the framebuffer.
//   window_probe --window  OUT.png
//   window_probe --headless OUT.png "KEY SCRIPT"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "device/screen_device.h"
#include "platform/platform.h"

namespace {

const char* outputPath = "";

bool WriteOutput(bool window) {
    std::string error;
    const bool written =
        window ? platform::WriteWindowCapture(outputPath, error) : platform::WriteScreenshot(outputPath, error);
    if (!written) std::fprintf(stderr, "window_probe: %s\n", error.c_str());
    return written;
}

// The second close request of the window ends the probe as Esc would.
void CloseRequested() {
    std::fprintf(stderr, "closed\n");
    const bool written = WriteOutput(true);
    platform::Shutdown();
    std::exit(written ? 0 : 1);
}

void DrawTestPicture() {
    for (int16_t c = 0; c < 16; ++c) {
        Device.SetColor(c);
        const int16_t x = static_cast<int16_t>(c * 40);
        const int16_t bar[] = {x, 0, static_cast<int16_t>(x + 39), 0, static_cast<int16_t>(x + 39), 30, x, 30};
        Device.FillPolygon(-4, bar);
    }
    Device.SetColor(14);
    Device.SetLineStyle(4, 30583, 1);
    Device.Line(0, 40, 639, 60);
    Device.SetLineStyle(0, 0, 3);
    Device.Line(0, 70, 639, 100);
    Device.SetLineStyle(0, 0, 1);
    Device.SetWriteMode(1);
    Device.Line(0, 20, 639, 20);
    Device.SetWriteMode(0);
}

// The key's code as eight small squares in row `row`: filled for a 1 bit.
void DrawKeyCode(int row, int code) {
    const int16_t y = static_cast<int16_t>(120 + (row % 40) * 9);
    const int16_t x0 = static_cast<int16_t>(row / 40 * 100);
    Device.SetColor(static_cast<int16_t>(1 + row % 15));
    for (int bit = 0; bit < 8; ++bit) {
        const int16_t x = static_cast<int16_t>(x0 + bit * 9);
        if (code >> (7 - bit) & 1) {
            const int16_t square[] = {x, y, static_cast<int16_t>(x + 6), y, static_cast<int16_t>(x + 6),
                                      static_cast<int16_t>(y + 6), x, static_cast<int16_t>(y + 6)};
            Device.FillPolygon(-4, square);
        } else {
            Device.PutPixel(static_cast<int16_t>(x + 3), static_cast<int16_t>(y + 3), 15);
        }
    }
}

void DrawMouseCross() {
    int16_t x = 0, y = 0, buttons = 0;
    Device.GetMouse(x, y, buttons);
    Device.SetColor(10);
    Device.Line(static_cast<int16_t>(x - 5), y, static_cast<int16_t>(x + 5), y);
    Device.Line(x, static_cast<int16_t>(y - 5), x, static_cast<int16_t>(y + 5));
}

void KeyLoop() {
    for (int row = 0;; ++row) {
        int key = Device.GetKey();
        if (key == 27) {
            std::fprintf(stderr, "\n");
            return;
        }
        if (key == 0) key = 256 + Device.ReadKey();
        std::fprintf(stderr, "%d ", key);  // the codes read, for the test log
        DrawKeyCode(row, key & 255);
        if (key >= 256) Device.PutPixel(static_cast<int16_t>((row / 40) * 100 + 80), static_cast<int16_t>(120 + (row % 40) * 9), 12);
        if (key == 32 || key == 13 || key == 'C') DrawMouseCross();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_probe --window|--headless OUT.png [SCRIPT]\n");
        return 2;
    }
    const bool window = std::strcmp(argv[1], "--window") == 0;
    outputPath = argv[2];
    std::string error;
    if (window ? !platform::OpenWindow(640, 480, 2, error) : !platform::OpenHeadless(640, 480)) {
        std::fprintf(stderr, "window_probe: %s\n", error.c_str());
        return 1;
    }
    if (argc > 3 && !platform::QueueKeyScript(argv[3], error)) {
        std::fprintf(stderr, "window_probe: %s\n", error.c_str());
        return 1;
    }
    InitMouseLayer();
    InitScreenDeviceKeys();
    BindScreenDevice();
    Device.OpenGraphics();
    DrawTestPicture();
    platform::SetCloseHandler(CloseRequested);
    KeyLoop();
    const bool written = WriteOutput(window);
    platform::Shutdown();
    return written ? 0 : 1;
}
