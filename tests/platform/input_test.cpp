// Shared platform input: the key queue, the script player (keys, clicks, clock,
// screenshots, the end of the script), the idle-poll guard, the mouse and window close.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "support/scratch_directory.h"

namespace {

using namespace platform;

struct KeyPair {
    uint8_t character = 0, scan = 0;
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(OpenHeadless(640, 480)); }
    void TearDown() override {
        SetScriptEndHandler(nullptr);
        SetCloseHandler(nullptr);
        Shutdown();
    }
    void Queue(std::string_view script) {
        std::string error;
        ASSERT_TRUE(QueueKeyScript(script, error)) << error;
    }
    // The next key, waiting for it as a key read does.
    static KeyPair Next() {
        WaitForInput();
        KeyPair k{};
        EXPECT_TRUE(TakeKey(k.character, k.scan));
        return k;
    }
};

TEST_F(InputTest, ScriptKeysArriveOneAtATimeInOrder) {
    Queue("a Up \"bc\"");
    EXPECT_FALSE(KeyWaiting());  // nothing reaches the queue before the program waits
    const uint8_t expected[][2] = {{'a', 0}, {0, 72}, {'b', 0}, {'c', 0}};
    for (const auto& e : expected) {
        const KeyPair k = Next();
        EXPECT_EQ(k.character, e[0]);
        EXPECT_EQ(k.scan, e[1]);
        EXPECT_FALSE(KeyWaiting());
    }
}

int endCalls = 0;
void CountEnd() { ++endCalls; }

TEST_F(InputTest, UsedUpScriptCallsTheHandlerOrGivesEsc) {
    Queue("x");
    EXPECT_EQ(Next().character, 'x');
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Next().character, 27);  // no handler: Esc every time
    endCalls = 0;
    SetScriptEndHandler(CountEnd);
    EXPECT_EQ(Next().character, 27);  // the handler returned: Esc still
    EXPECT_EQ(endCalls, 1);
}

TEST_F(InputTest, WaitAdvancesTheVirtualClockAndSleepCostsNothing) {
    EXPECT_EQ(NowMs(), 0u);
    Sleep(500);
    EXPECT_EQ(NowMs(), 500u);
    Sleep(-20);
    EXPECT_EQ(NowMs(), 500u);
    Queue("wait 250 1 wait 1000");
    Next();
    EXPECT_EQ(NowMs(), 750u);
}

// Width and height from a PNG file's header.
bool PngSize(const std::filesystem::path& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return false;
    width = header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19];
    height = header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
    return true;
}

TEST_F(InputTest, ShotWritesTheScreenAtThatMoment) {
    const ScratchDirectory scratch("ladomira-shot");
    const std::filesystem::path& dir = scratch.path;
    const std::string first = (dir / "first.png").string();
    Queue("shot \"" + first + "\" k");
    EXPECT_EQ(Next().character, 'k');
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(first, w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    std::string error;
    EXPECT_FALSE(WriteScreenshot((dir / "missing" / "x.png").string(), error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

TEST_F(InputTest, IdlePollingPlaysTheScriptButDrawingPollsDoNot) {
    Queue("q");
    for (int i = 0; i < 200000; ++i) {
        PutPixel(i % 640, 0, 15);
        ASSERT_FALSE(KeyWaiting()) << i;
    }
    bool arrived = false;
    for (int i = 0; i < (1 << 20) && !arrived; ++i) arrived = KeyWaiting();
    EXPECT_TRUE(arrived);
    uint8_t c = 0, s = 0;
    EXPECT_TRUE(TakeKey(c, s));
    EXPECT_EQ(c, 'q');
    // A loop that draws on every pass but never reads a key is idle too, much later.
    Queue("r");
    arrived = false;
    for (int i = 0; i < (1 << 24) && !arrived; ++i) {
        PutPixel(i % 640, 1, 15);
        arrived = KeyWaiting();
    }
    EXPECT_TRUE(arrived);
}

TEST_F(InputTest, PollingLoopSeesAMouseMoveBeforeTheNextKey) {
    Queue("move 10 20 w");
    int x = 0, y = 0, b = 0;
    for (int i = 0; i < (1 << 20) && x == 0; ++i) {
        ASSERT_FALSE(KeyWaiting());
        ReadMouse(x, y, b);
    }
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    bool arrived = false;
    for (int i = 0; i < (1 << 20) && !arrived; ++i) arrived = KeyWaiting();
    EXPECT_TRUE(arrived);
}

TEST_F(InputTest, ClickCountsOnceHeldButtonsStay) {
    Queue("click 700 0 click-right 5 6");
    WaitForInput();
    EXPECT_EQ(MouseButtons(), 1);
    int x = 0, y = 0, b = 0;
    ReadMouse(x, y, b);
    EXPECT_EQ(x, 639);  // clamped to the screen
    EXPECT_EQ(y, 0);
    EXPECT_EQ(b, 1);
    ReadMouse(x, y, b);
    EXPECT_EQ(b, 0);
    WaitForInput();
    ReadMouse(x, y, b);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(x, 5);
    PressMouseButtons(4);
    ReadMouse(x, y, b);
    ReadMouse(x, y, b);
    EXPECT_EQ(b, 4);
    PressMouseButtons(0);
    EXPECT_EQ(MouseButtons(), 0);
}

int closeCalls = 0;
void CountClose() { ++closeCalls; }

TEST_F(InputTest, WindowCloseTypesCtrlZThenCallsTheHandler) {
    closeCalls = 0;
    SetCloseHandler(CountClose);
    WindowCloseRequested();
    uint8_t c = 0, s = 0;
    ASSERT_TRUE(TakeKey(c, s));
    EXPECT_EQ(c, 26);
    WindowCloseRequested();  // second request before any other key: the program ends
    EXPECT_EQ(closeCalls, 1);
    EXPECT_FALSE(KeyWaiting());
    PushKey('1', 0);  // the user went on working: the next close is a first one again
    TakeKey(c, s);
    WindowCloseRequested();
    EXPECT_EQ(closeCalls, 1);
    ASSERT_TRUE(TakeKey(c, s));
    EXPECT_EQ(c, 26);
}

TEST_F(InputTest, ShutdownDropsStateAndReopenStartsClean) {
    Queue("a b");
    PushKey('z', 0);
    Shutdown();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Width(), 0);
    EXPECT_EQ(PixelAt(0, 0), 0);
    ASSERT_TRUE(OpenHeadless(320, 200));
    EXPECT_TRUE(IsHeadless());
    EXPECT_FALSE(ScriptPending());
    EXPECT_FALSE(KeyWaiting());
    EXPECT_EQ(Width(), 320);
    EXPECT_FALSE(OpenHeadless(0, 10));
}

}  // namespace
