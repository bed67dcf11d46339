// The do-nothing binding: its defined results, and a table with every slot filled.
#include <gtest/gtest.h>

#include "device/device_table.h"
#include "device/screen_device.h"
#include "platform/platform.h"

namespace {

// Calls the slots of the do-nothing binding over an open headless screen and checks their fixed
// results and that no pixel changes. A second test looks through both binding tables for empty
// slots and checks that binding copies the entries into Device.
TEST(NullDevice, DefinedResultsAndNoDrawing) {
    ASSERT_TRUE(platform::OpenHeadless(64, 48));
    BindNullDevice();
    EXPECT_EQ(Device.GetKey(), 32);
    EXPECT_FALSE(Device.KeyPressed());
    EXPECT_FALSE(Device.MousePresent());
    EXPECT_EQ(Device.GetMaxX(), 0);
    EXPECT_EQ(Device.GetMaxY(), 0);
    EXPECT_EQ(Device.GetColor(), 0);
    Device.SetColor(15);
    Device.Line(0, 0, 63, 47);
    const int16_t quad[] = {0, 0, 10, 0, 10, 10, 0, 10};
    Device.FillPolygon(-4, quad);
    Device.ClearWindow();
    // Starting values other than 0 make a write by GetMouse visible.
    int16_t x = 7, y = 8, b = 9;
    Device.GetMouse(x, y, b);
    EXPECT_EQ(x, 7);  // left as they were
    EXPECT_EQ(b, 9);
    for (int py = 0; py < 48; ++py)
        for (int px = 0; px < 64; ++px) ASSERT_EQ(platform::PixelAt(px, py), 0);
    platform::Shutdown();
}

TEST(NullDevice, EverySlotOfBothBindingsIsFilled) {
    using Slot = void (*)();
    const auto* null = reinterpret_cast<const Slot*>(&NullDevice);
    const auto* screen = reinterpret_cast<const Slot*>(&ScreenDevice);
    // The tables are read as plain arrays of 37 function pointers, so the number must follow the
    // table when slots are added or removed.
    for (int i = 0; i < 37; ++i) {
        EXPECT_NE(null[i], nullptr) << i;
        EXPECT_NE(screen[i], nullptr) << i;
    }
    BindScreenDevice();
    EXPECT_EQ(Device.ReadKey, ScreenDevice.ReadKey);
    EXPECT_EQ(Device.FindNext, ScreenDevice.FindNext);
    BindNullDevice();
    EXPECT_EQ(Device.GetKey, NullDevice.GetKey);
}

}  // namespace
