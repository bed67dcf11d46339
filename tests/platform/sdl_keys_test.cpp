// SDL key and text events to PC keyboard codes, with synthetic events.
#include "platform/sdl_keys.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/cp866.h"

namespace {

using platform::KeyCode;
using platform::KeyTranslator;

SDL_KeyboardEvent KeyDown(SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod, uint32_t timestamp = 1) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.timestamp = timestamp;
    e.state = SDL_PRESSED;
    e.keysym.sym = sym;
    e.keysym.scancode = scancode;
    e.keysym.mod = mod;
    return e;
}

SDL_TextInputEvent Text(const char* utf8, uint32_t timestamp = 1) {
    SDL_TextInputEvent e{};
    e.type = SDL_TEXTINPUT;
    e.timestamp = timestamp;
    std::strncpy(e.text, utf8, sizeof e.text - 1);
    return e;
}

struct KeyCase {
    const char* what;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    uint16_t mod;
    bool gives;
    int character, scan;
};

TEST(SdlKeys, KeyEventsGiveTheBiosCodes) {
    const KeyCase cases[] = {
        {"Up", SDLK_UP, SDL_SCANCODE_UP, 0, true, 0, 72},
        {"Shift-Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_LSHIFT, true, 0, 72},
        {"Ctrl-Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_LCTRL, true, 0, 141},
        {"Ctrl-Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_RCTRL, true, 0, 145},
        {"Ctrl-Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL, true, 0, 115},
        {"Ctrl-Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_LCTRL, true, 0, 116},
        {"Alt-Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_LALT, true, 0, 152},
        {"Alt-Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_LALT, true, 0, 160},
        {"Alt-Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LALT, true, 0, 155},
        {"Alt-Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_LALT, true, 0, 157},
        {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, true, 0, 73},
        {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, true, 0, 81},
        {"Home", SDLK_HOME, SDL_SCANCODE_HOME, 0, true, 0, 71},
        {"End", SDLK_END, SDL_SCANCODE_END, 0, true, 0, 79},
        {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, 0, true, 0, 82},
        {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, 0, true, 0, 83},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, 0, true, 0, 59},
        {"F10", SDLK_F10, SDL_SCANCODE_F10, 0, true, 0, 68},
        {"Shift-F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LSHIFT, true, 0, 84},
        {"Ctrl-F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LCTRL, true, 0, 94},
        {"Alt-F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LALT, true, 0, 113},
        {"F11", SDLK_F11, SDL_SCANCODE_F11, 0, true, 0, 133},
        {"F12", SDLK_F12, SDL_SCANCODE_F12, 0, true, 0, 134},
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, true, 13, 28},
        {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, true, 13, 28},
        {"Ctrl-Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL, true, 10, 28},
        {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, true, 27, 1},
        {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, 0, true, 9, 15},
        {"Shift-Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, true, 0, 15},
        {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, true, 8, 14},
        {"Ctrl-A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, true, 1, 30},
        {"Ctrl-Z", SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL, true, 26, 44},
        // On a Russian layout the key carries a Cyrillic key code; the scan code decides.
        {"Ctrl-Z on a Russian layout", 0x44F, SDL_SCANCODE_Z, KMOD_LCTRL, true, 26, 44},
        {"Alt-Q", SDLK_q, SDL_SCANCODE_Q, KMOD_LALT, true, 0, 16},
        {"Alt-1", SDLK_1, SDL_SCANCODE_1, KMOD_LALT, true, 0, 120},
        {"Alt-0", SDLK_0, SDL_SCANCODE_0, KMOD_LALT, true, 0, 129},
        {"Ctrl-2", SDLK_2, SDL_SCANCODE_2, KMOD_LCTRL, true, 0, 3},
        {"Ctrl-6", SDLK_6, SDL_SCANCODE_6, KMOD_LCTRL, true, 30, 7},
        {"keypad 8 without NumLock", SDLK_KP_8, SDL_SCANCODE_KP_8, 0, true, 0, 72},
        {"keypad 2 without NumLock", SDLK_KP_2, SDL_SCANCODE_KP_2, 0, true, 0, 80},
        {"keypad 4 without NumLock", SDLK_KP_4, SDL_SCANCODE_KP_4, 0, true, 0, 75},
        {"keypad 6 without NumLock", SDLK_KP_6, SDL_SCANCODE_KP_6, 0, true, 0, 77},
        {"keypad 9 without NumLock", SDLK_KP_9, SDL_SCANCODE_KP_9, 0, true, 0, 73},
        {"keypad 3 without NumLock", SDLK_KP_3, SDL_SCANCODE_KP_3, 0, true, 0, 81},
        {"keypad . without NumLock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, true, 0, 83},
        {"keypad 8 with NumLock types", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, false, 0, 0},
        {"a types", SDLK_a, SDL_SCANCODE_A, 0, false, 0, 0},
        {"Shift-a types", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, false, 0, 0},
        {"AltGr-q types", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT | KMOD_MODE, false, 0, 0},
        {"space types", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, false, 0, 0},
        {"Ctrl-1 gives nothing", SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL, false, 0, 0},
        {"Shift alone", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, false, 0, 0},
    };
    for (const KeyCase& c : cases) {
        KeyTranslator state;
        KeyCode code{255, 255};
        EXPECT_EQ(platform::TranslateKeyDown(state, KeyDown(c.sym, c.scancode, c.mod), code), c.gives) << c.what;
        if (!c.gives) continue;
        EXPECT_EQ(code.character, c.character) << c.what;
        EXPECT_EQ(code.scan, c.scan) << c.what;
    }
}

TEST(SdlKeys, TextGivesCp866Characters) {
    KeyTranslator state;
    const auto latin = platform::TranslateTextInput(state, Text("a"), 0);
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_EQ(latin[0].character, 'a');
    const auto cyrillic = platform::TranslateTextInput(state, Text("Нрё"), KMOD_LSHIFT);
    const std::string expected = "Нрё"_cp;
    ASSERT_EQ(cyrillic.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(cyrillic[i].character, static_cast<uint8_t>(expected[i]));
    EXPECT_EQ(cyrillic[1].scan, 0);  // "р" is E0h with no scan code: a letter, not a grey key
    // Characters the code page lacks are dropped, "?" itself is kept.
    const auto mixed = platform::TranslateTextInput(state, Text("\xE2\x82\xAC?"), 0);
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0].character, '?');
}

TEST(SdlKeys, OneCodePerKeyPress) {
    // Text while Ctrl or Alt is held is dropped; with AltGr it is typed.
    KeyTranslator state;
    EXPECT_TRUE(platform::TranslateTextInput(state, Text("x"), KMOD_LALT).empty());
    EXPECT_TRUE(platform::TranslateTextInput(state, Text("\xD0\xB0"), KMOD_LCTRL).empty());
    EXPECT_EQ(platform::TranslateTextInput(state, Text("@"), KMOD_RALT | KMOD_MODE).size(), 1u);
    // Text that comes with the key event that already gave a code is dropped.
    KeyCode code{};
    EXPECT_TRUE(platform::TranslateKeyDown(state, KeyDown(SDLK_q, SDL_SCANCODE_Q, KMOD_LALT, 500), code));
    EXPECT_TRUE(platform::TranslateTextInput(state, Text("q", 500), 0).empty());
    // A typing key in the same millisecond lets its own text through.
    EXPECT_TRUE(platform::TranslateKeyDown(state, KeyDown(SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 600), code));
    EXPECT_FALSE(platform::TranslateKeyDown(state, KeyDown(SDLK_b, SDL_SCANCODE_B, 0, 600), code));
    EXPECT_EQ(platform::TranslateTextInput(state, Text("b", 600), 0).size(), 1u);
}

}  // namespace
