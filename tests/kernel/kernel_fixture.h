// The kernel tests' fixture: the headless viewer with the paging file kept in a fresh
// temporary directory of the test's own.
#pragma once

#include <filesystem>

#include "headless_viewer.h"
#include "kernel/paging_file.h"

class KernelTest : public HeadlessViewer {
protected:
    void SetUp() override {
        HeadlessViewer::SetUp();
        char pattern[] = "/tmp/kernel-test-XXXXXX";
        dir = mkdtemp(pattern);
        fallbackDir = dir / "fallback";
        std::filesystem::create_directory(fallbackDir);
        SetPagingDirectories(dir.string(), fallbackDir.string());
    }
    void TearDown() override {
        HeadlessViewer::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir, fallbackDir;
};
