// Translation of SDL2 keyboard events into PC keyboard codes: one code per key press.
// Keys that type characters give them through their text event (so a Russian layout
// gives Cyrillic letters, as CP866); control keys, Ctrl and Alt combinations (by scan
// code, so they work on any layout) and the keypad arrows come from the key event.
// Text arriving while Ctrl or Alt is held, or together with a key event that already
// gave a code, is dropped.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"

namespace platform {

struct KeyTranslator {
    uint32_t lastCodeTimestamp = 0;  // of the last key event
    bool lastCodeValid = false;      // it gave a code
};

// Codes of a key-down event (none for keys that type text).
bool TranslateKeyDown(KeyTranslator& state, const SDL_KeyboardEvent& event, KeyCode& code);

// CP866 characters of a text event, given the modifier state at that moment.
std::vector<KeyCode> TranslateTextInput(KeyTranslator& state, const SDL_TextInputEvent& event, uint16_t modifiers);

}  // namespace platform
