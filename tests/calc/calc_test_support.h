// A fresh temporary directory per test and small file helpers.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc_options.h"
#include "calc_run.h"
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

// A temporary directory and the tool run in this process, its output kept.
class CalcInProcessTest : public TempDirTest {
protected:
    std::string out, err;

    int Run(const std::vector<std::string>& args) {
        CalcOptions options;
        std::string error;
        EXPECT_TRUE(ParseCalcOptions(args, options, error)) << error;
        std::ostringstream o, e;
        int status = RunCalc(options, o, e);
        out = o.str();
        err = e.str();
        return status;
    }
};
