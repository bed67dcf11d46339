// Short soaks with fixed seeds (the long one is `make soak`). The second seed once drove
// the program into a window zoom far from the origin where the cursor chased the mouse
// for ever; it ends at that key.
#include <gtest/gtest.h>

#include "soak_run.h"

namespace {

struct SoakCase {
    const char* name;
    uint64_t seed;
    uint64_t actions;
};

class Soak : public testing::TestWithParam<SoakCase> {};

TEST_P(Soak, RandomKeysLeaveTheProgramResponsiveAndTidy) {
    const SoakResult result = RunSoak(GetParam().seed, GetParam().actions);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.actions, GetParam().actions);
    EXPECT_GT(result.mainLoopRuns, 1u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak,
                         testing::Values(SoakCase{"Short", 20261220, 2000},
                                         SoakCase{"CursorFarFromTheOrigin", 1, 11900}),
                         [](const testing::TestParamInfo<SoakCase>& info) { return info.param.name; });

}  // namespace
