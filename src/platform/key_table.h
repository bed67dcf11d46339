// The PC keyboard codes of the keys whose codes depend on the modifiers held, in one
// table that every backend's key translation reads, so the window and the browser give
// the same codes for the same key.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"

namespace platform {

// The keys of the table, by what they do rather than where they sit.
enum class PcKey : uint8_t {
    Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Tab, Enter, Backspace, Esc,
};
constexpr int kPcKeyCount = static_cast<int>(PcKey::Esc) + 1;

// What is held with a key. ctrl means Ctrl without Alt, alt means Alt without Ctrl and
// without AltGr (which types characters); the translations decide that.
struct HeldModifiers {
    bool shift = false, ctrl = false, alt = false;
};

// The code of a key of the table with the modifiers held; false when the combination
// gives none.
bool PcKeyCode(PcKey key, HeldModifiers held, KeyCode& code);

// The code of Ctrl or Alt with the key at a letter ('A'..'Z'), digit ('0'..'9') or
// minus ('-') position of the keyboard, whatever the layout types there; false for
// other keys and when neither Ctrl nor Alt is held.
bool CombinationCode(char physicalKey, HeldModifiers held, KeyCode& code);

}  // namespace platform
