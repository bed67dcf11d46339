// A fresh temporary directory per test and small file helpers.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/scratch_directory.h"

class TempDirTest : public ::testing::Test {
protected:
    ScratchDirectory scratch{"calc-test"};
    const std::filesystem::path dir = scratch.path;

    void SetUp() override { ASSERT_FALSE(dir.empty()); }

    std::string Path(const std::string& name) const { return scratch.File(name); }
    void WriteText(const std::string& name, const std::string& text) const { scratch.Write(name, text); }
    std::string ReadText(const std::string& name) const { return scratch.Read(name); }
    // Names in the directory, to see that nothing half-written was left behind.
    int EntryCount() const {
        int count = 0;
        for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir)) ++count;
        return count;
    }
};
