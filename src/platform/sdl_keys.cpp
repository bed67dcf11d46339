// SDL2 key and text events to PC keyboard codes (the BIOS table of normal, Shift, Ctrl
// and Alt codes for the keys the program uses).
#include "platform/sdl_keys.h"

#include "base/cp866.h"

namespace platform {

namespace {

// Codes of one key with no modifier, Shift, Ctrl and Alt; character 0 with scan 0
// means the combination gives nothing.
struct KeyRow {
    SDL_Keycode sym;
    KeyCode normal, shift, ctrl, alt;
};

constexpr KeyCode Ext(uint8_t scanCode) { return {0, scanCode}; }

const KeyRow kKeyRows[] = {
    {SDLK_UP, Ext(72), Ext(72), Ext(141), Ext(152)},
    {SDLK_DOWN, Ext(80), Ext(80), Ext(145), Ext(160)},
    {SDLK_LEFT, Ext(75), Ext(75), Ext(115), Ext(155)},
    {SDLK_RIGHT, Ext(77), Ext(77), Ext(116), Ext(157)},
    {SDLK_HOME, Ext(71), Ext(71), Ext(119), Ext(151)},
    {SDLK_END, Ext(79), Ext(79), Ext(117), Ext(159)},
    {SDLK_PAGEUP, Ext(73), Ext(73), Ext(132), Ext(153)},
    {SDLK_PAGEDOWN, Ext(81), Ext(81), Ext(118), Ext(161)},
    {SDLK_INSERT, Ext(82), Ext(82), Ext(146), Ext(162)},
    {SDLK_DELETE, Ext(83), Ext(83), Ext(147), Ext(163)},
    {SDLK_F11, Ext(133), Ext(135), Ext(137), Ext(139)},
    {SDLK_F12, Ext(134), Ext(136), Ext(138), Ext(140)},
    {SDLK_TAB, {9, 15}, Ext(15), Ext(148), Ext(165)},
    {SDLK_RETURN, {13, 28}, {13, 28}, {10, 28}, Ext(166)},
    {SDLK_KP_ENTER, {13, 28}, {13, 28}, {10, 28}, Ext(166)},
    {SDLK_BACKSPACE, {8, 14}, {8, 14}, {127, 14}, Ext(14)},
    {SDLK_ESCAPE, {27, 1}, {27, 1}, {27, 1}, Ext(1)},
};

// Keypad keys without NumLock act as the grey keys.
const struct {
    SDL_Keycode keypad, grey;
} kKeypadKeys[] = {
    {SDLK_KP_8, SDLK_UP},     {SDLK_KP_2, SDLK_DOWN},     {SDLK_KP_4, SDLK_LEFT},      {SDLK_KP_6, SDLK_RIGHT},
    {SDLK_KP_7, SDLK_HOME},   {SDLK_KP_1, SDLK_END},      {SDLK_KP_9, SDLK_PAGEUP},    {SDLK_KP_3, SDLK_PAGEDOWN},
    {SDLK_KP_0, SDLK_INSERT}, {SDLK_KP_PERIOD, SDLK_DELETE},
};

bool CtrlOnly(uint16_t mod) { return (mod & KMOD_CTRL) && !(mod & KMOD_ALT); }
// Alt, but not AltGr (right Alt with the mode switch, or Ctrl+Alt) that types characters.
bool AltOnly(uint16_t mod) { return (mod & KMOD_ALT) && !(mod & KMOD_CTRL) && !(mod & KMOD_MODE); }

SDL_Keycode KeypadAsGrey(SDL_Keycode sym, uint16_t mod) {
    if (mod & KMOD_NUM) return sym;  // NumLock on: the digit comes as text
    for (const auto& k : kKeypadKeys)
        if (k.keypad == sym) return k.grey;
    return sym;
}

bool FromRow(SDL_Keycode sym, uint16_t mod, KeyCode& code) {
    for (const KeyRow& row : kKeyRows) {
        if (row.sym != sym) continue;
        code = CtrlOnly(mod) ? row.ctrl : AltOnly(mod) ? row.alt : (mod & KMOD_SHIFT) ? row.shift : row.normal;
        return true;
    }
    return false;
}

bool FunctionKey(SDL_Keycode sym, uint16_t mod, KeyCode& code) {
    if (sym < SDLK_F1 || sym > SDLK_F10) return false;
    const int n = sym - SDLK_F1;
    const int base = CtrlOnly(mod) ? 94 : AltOnly(mod) ? 104 : (mod & KMOD_SHIFT) ? 84 : 59;
    code = Ext(static_cast<uint8_t>(base + n));
    return true;
}

// Ctrl and Alt with a letter or digit key, by scan code (any layout).
bool CombinationByScancode(SDL_Scancode sc, uint16_t mod, KeyCode& code) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        const char letter = static_cast<char>('A' + (sc - SDL_SCANCODE_A));
        if (CtrlOnly(mod)) code = {static_cast<uint8_t>(letter - 'A' + 1), LetterScan(letter)};
        else if (AltOnly(mod)) code = Ext(LetterScan(letter));
        else return false;
        return true;
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0 && AltOnly(mod)) {
        code = Ext(static_cast<uint8_t>(120 + (sc - SDL_SCANCODE_1)));  // 1..9, 0
        return true;
    }
    if (!CtrlOnly(mod)) return false;
    if (sc == SDL_SCANCODE_2) code = Ext(3);
    else if (sc == SDL_SCANCODE_6) code = {30, 7};
    else if (sc == SDL_SCANCODE_MINUS) code = {31, 12};
    else return false;
    return true;
}

}  // namespace

bool TranslateKeyDown(KeyTranslator& state, const SDL_KeyboardEvent& event, KeyCode& code) {
    const uint16_t mod = event.keysym.mod;
    const SDL_Keycode sym = KeypadAsGrey(event.keysym.sym, mod);
    const bool produced = FromRow(sym, mod, code) || FunctionKey(sym, mod, code) ||
                          CombinationByScancode(event.keysym.scancode, mod, code);
    state.lastCodeTimestamp = event.timestamp;
    state.lastCodeValid = produced;  // the text event of this key follows it at once
    return produced;
}

std::vector<KeyCode> TranslateTextInput(KeyTranslator& state, const SDL_TextInputEvent& event, uint16_t modifiers) {
    std::vector<KeyCode> codes;
    if (CtrlOnly(modifiers) || AltOnly(modifiers)) return codes;
    if (state.lastCodeValid && state.lastCodeTimestamp == event.timestamp) return codes;
    const std::string_view utf8(event.text);
    for (size_t at = 0; at < utf8.size();) {
        const char32_t cp = cp866_detail::DecodeUtf8(utf8.data(), utf8.size(), at);
        const unsigned char c = CodePointToCp866(cp);
        if (c == '?' && cp != U'?') continue;  // no such character in the code page
        codes.push_back({c, 0});
    }
    return codes;
}

}  // namespace platform
