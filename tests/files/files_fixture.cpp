// The file menu tests' fixture.
#include "files_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "device/screen_device.h"
#include "files/aer_file.h"
#include "files/file_menu.h"
#include "files/output_menu.h"
#include "kernel/display_list.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "platform/platform.h"
#include "screens/aircraft_screen.h"
#include "screens/sheet_layout.h"
#include "shell/startup.h"
#include "ui/ui_toolkit.h"
#include "viewer/app_hooks.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"

namespace fs = std::filesystem;

void FilesTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "files_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = fs::canonical(pattern);
    savedDirectory = fs::current_path();
    fs::current_path(dir);
    InitSubsystems();
    CurrentFileName.clear();
    ASSERT_TRUE(platform::OpenHeadless(640, 480));
    BindScreenDevice();
    Hooks.OpenViewHook();
    Hooks.WID_RIS = DrawAircraftScreen;
    Hooks.WID_GRAN = DrawingExtents;
    Hooks.PrintHook = PlotterMessage;
    FitViewToSheet();
}

void FilesTest::TearDown() {
    platform::SetScriptEndHandler(nullptr);
    ReleaseList();
    platform::Shutdown();
    ShutdownUiToolkit();
    std::error_code code;
    fs::current_path(savedDirectory, code);
    fs::remove_all(dir, code);
}

void FilesTest::Keys(const std::string& script) {
    std::string error;
    ASSERT_TRUE(platform::QueueKeyScript(script, error)) << error;
}

Key FilesTest::RunFileMenu(Key key, const std::string& script) {
    Keys(script);
    FileMenu(key);
    return key;
}

void FilesTest::MakeFile(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
}

std::string FilesTest::ReadFile(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FilesTest::DirectoryNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string CurrentAircraftText() {
    std::ostringstream text;
    WriteAircraftFile(text);
    return text.str();
}
