// A short soak with a fixed seed (the long one is `make soak`).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "soak_keys.h"
#include "soak_run.h"

namespace {

namespace fs = std::filesystem;

TEST(Soak, RandomKeysLeaveTheProgramResponsiveAndTidy) {
    const SoakResult result = RunSoak(20261220, 2000);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.actions, 2000u);
    EXPECT_GT(result.mainLoopRuns, 1u);
}

// Another program writes a file like the program's into the shared temporary directory
// while the soak runs (here: as soon as the soak logs its first action).
ssize_t WriteForeignFile(void* path, const char*, size_t size) {
    const fs::path& foreign = *static_cast<const fs::path*>(path);
    if (!fs::exists(foreign)) std::ofstream(foreign) << "not the soak's";
    return static_cast<ssize_t>(size);
}

TEST(Soak, FilesOfOtherProgramsInTheTemporaryDirectoryAreNoneOfItsBusiness) {
    fs::path foreign = fs::temp_directory_path() / ("OTHER-" + std::to_string(::getpid()) + ".AER");
    cookie_io_functions_t writer{nullptr, WriteForeignFile, nullptr, nullptr};
    std::FILE* log = fopencookie(&foreign, "w", writer);
    ASSERT_NE(log, nullptr);
    LogSoakActionsTo(log);
    const SoakResult result = RunSoak(7, 300);
    LogSoakActionsTo(nullptr);
    std::fclose(log);
    EXPECT_TRUE(fs::exists(foreign));
    fs::remove(foreign);
    EXPECT_EQ(result.failure, "");
}

}  // namespace
