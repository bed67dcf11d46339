// What every headless fixture shares: typing a key script, and the tear-down that leaves
// the platform, the device table and the UI toolkit as a fresh test expects them.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

// Queues a key script for the headless backend; a script that does not parse fails the
// current test.
void QueueKeys(std::string_view script);

// Clears the key script and its end handler, binds the do-nothing device, shuts the
// platform and the UI toolkit down. A fixture with a display list releases it first.
void ShutDownHeadless();

// Base of the headless fixtures: Keys() types a script.
class HeadlessTest : public ::testing::Test {
protected:
    static void Keys(std::string_view script) { QueueKeys(script); }
};
