// The file selector's test fixture.
#include "selector_fixture.h"

#include <cstdlib>
#include <fstream>

#include "device/device_table.h"
#include "device/screen_device.h"
#include "platform/platform.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"

namespace fs = std::filesystem;

void SelectorTest::SetUp() {
    InitUiToolkit();
    ASSERT_TRUE(platform::OpenHeadless(640, 480));
    InitMouseLayer();
    InitScreenDeviceKeys();
    BindScreenDevice();
    Device.OpenGraphics();
    ComputeTextMetrics();
    ClearDrawingArea();
    std::string pattern = (fs::temp_directory_path() / "fileselect_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    savedDirectory = fs::current_path();
    fs::current_path(dir);
}

void SelectorTest::TearDown() {
    std::error_code code;
    fs::current_path(savedDirectory, code);
    fs::remove_all(dir, code);
    platform::SetScriptEndHandler(nullptr);
    BindNullDevice();
    platform::Shutdown();
    ShutdownUiToolkit();
}

void SelectorTest::Keys(std::string_view script) {
    std::string error;
    ASSERT_TRUE(platform::QueueKeyScript(script, error)) << error;
}

void SelectorTest::MakeFile(const std::string& path, const std::string& text) {
    std::ofstream(dir / path, std::ios::binary) << text;
}

void SelectorTest::MakeDirectory(const std::string& path) { fs::create_directories(dir / path); }

int SelectorTest::CountDrawn(int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) count += platform::PixelAt(x, y) != 0;
    return count;
}
