// The kernel tests' fixture: the headless viewer with the paging file kept in a fresh
// temporary directory of the test's own.
#pragma once

#include <filesystem>

#include "headless_viewer.h"
#include "kernel/paging_file.h"
#include "support/scratch_directory.h"

class KernelTest : public HeadlessViewer {
protected:
    void SetUp() override {
        HeadlessViewer::SetUp();
        ASSERT_FALSE(dir.empty());
        std::filesystem::create_directory(fallbackDir);
        SetPagingDirectories(dir.string(), fallbackDir.string());
    }
    ScratchDirectory scratch{"kernel-test"};
    const std::filesystem::path dir = scratch.path;
    const std::filesystem::path fallbackDir = dir / "fallback";
};
