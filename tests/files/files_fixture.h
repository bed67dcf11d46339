// Test fixture of the file and output menus: the program's subsystems brought up headless
// in start-up order (without the start-up screens), the aircraft picture in WID_RIS, in a
// fresh temporary directory that is the current directory meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "crlf_lines.h"
#include "device/device_table.h"
#include "support/headless_fixture.h"
#include "support/scratch_directory.h"

class FilesTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // FileMenu entered with `key`; returns the key it left with.
    Key RunFileMenu(Key key, const std::string& script);
    void MakeFile(const std::string& name, const std::string& text);
    std::string ReadFile(const std::string& name);
    // Names in the temporary directory, sorted.
    std::vector<std::string> DirectoryNames();

    ScratchWorkingDirectory scratch{"files-test"};
    const std::filesystem::path dir = scratch.path;
};

// The aircraft file the current aircraft and title give.
std::string CurrentAircraftText();
