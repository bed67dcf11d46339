// A short soak with a fixed seed (the long one is `make soak`).
#include <gtest/gtest.h>

#include "soak_run.h"

namespace {

TEST(Soak, RandomKeysLeaveTheProgramResponsiveAndTidy) {
    const SoakResult result = RunSoak(20261220, 2000);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.actions, 2000u);
    EXPECT_GT(result.mainLoopRuns, 1u);
}

}  // namespace
