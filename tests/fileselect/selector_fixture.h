// Test fixture for the file selector: the UI toolkit over the headless screen device,
// key scripts, and a fresh temporary directory that is the current directory meanwhile.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/headless_fixture.h"
#include "support/scratch_directory.h"

class SelectorTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a file (path relative to the temporary directory) with the given text.
    void MakeFile(const std::string& path, const std::string& text = "");
    void MakeDirectory(const std::string& path);
    // Drawn (non-background) pixels of a screen rectangle, inclusive.
    int CountDrawn(int x1, int y1, int x2, int y2);

    ScratchWorkingDirectory scratch{"fileselect-test"};
    const std::filesystem::path dir = scratch.path;
};
