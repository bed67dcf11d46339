// Start values of the aircraft record: the areas derived from the defaults and the file
// title. What the start values give once calculated is pinned by the headline results
// (the first calculation's take-off mass has no climb fuel and no canopy drag) and by the
// forms and panels as the screens show them.
#include "base/cp866.h"
#include "model/aircraft_params.h"
#include "model_test_support.h"

TEST_F(ModelTest, DefaultsDeriveTheStartAreas) {
    // (6.6 − 0.6) × 1 + 1 × 0.6; 2 × 0.5; 1 × 1 × 0.75; 2 × 8.35 + 1.7 × 5 × 1.8
    EXPECT_NEAR(Aircraft.wingArea, 6.6, 1e-5);
    EXPECT_NEAR(Aircraft.htArea, 1.0, 1e-6);
    EXPECT_NEAR(Aircraft.vtArea, 0.75, 1e-6);
    EXPECT_NEAR(Aircraft.totalSurfaceArea, 32.0, 1e-4);
    EXPECT_EQ(FileTitle, "Самолет"_cp);
}
