// SDL2 key and text events to PC keyboard codes, through the shared key table.
#include "platform/sdl_keys.h"

#include "base/cp866.h"
#include "platform/key_table.h"

namespace platform {

namespace {

// The SDL keys of the shared key table.
const struct {
    SDL_Keycode sym;
    PcKey key;
} kTableKeys[] = {
    {SDLK_UP, PcKey::Up},           {SDLK_DOWN, PcKey::Down},        {SDLK_LEFT, PcKey::Left},
    {SDLK_RIGHT, PcKey::Right},     {SDLK_HOME, PcKey::Home},        {SDLK_END, PcKey::End},
    {SDLK_PAGEUP, PcKey::PgUp},     {SDLK_PAGEDOWN, PcKey::PgDn},    {SDLK_INSERT, PcKey::Ins},
    {SDLK_DELETE, PcKey::Del},      {SDLK_F1, PcKey::F1},            {SDLK_F2, PcKey::F2},
    {SDLK_F3, PcKey::F3},           {SDLK_F4, PcKey::F4},            {SDLK_F5, PcKey::F5},
    {SDLK_F6, PcKey::F6},           {SDLK_F7, PcKey::F7},            {SDLK_F8, PcKey::F8},
    {SDLK_F9, PcKey::F9},           {SDLK_F10, PcKey::F10},          {SDLK_F11, PcKey::F11},
    {SDLK_F12, PcKey::F12},         {SDLK_TAB, PcKey::Tab},          {SDLK_RETURN, PcKey::Enter},
    {SDLK_KP_ENTER, PcKey::Enter},  {SDLK_BACKSPACE, PcKey::Backspace}, {SDLK_ESCAPE, PcKey::Esc},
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

HeldModifiers Held(uint16_t mod) { return {(mod & KMOD_SHIFT) != 0, CtrlOnly(mod), AltOnly(mod)}; }

bool FromTable(SDL_Keycode sym, uint16_t mod, KeyCode& code) {
    for (const auto& k : kTableKeys)
        if (k.sym == sym) return PcKeyCode(k.key, Held(mod), code);
    return false;
}

// The letter, digit or minus position of a scan code, 0 for other keys.
char PhysicalKey(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<char>('A' + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return static_cast<char>('1' + (sc - SDL_SCANCODE_1));
    if (sc == SDL_SCANCODE_0) return '0';
    if (sc == SDL_SCANCODE_MINUS) return '-';
    return 0;
}

}  // namespace

bool TranslateKeyDown(KeyTranslator& state, const SDL_KeyboardEvent& event, KeyCode& code) {
    const uint16_t mod = event.keysym.mod;
    const SDL_Keycode sym = KeypadAsGrey(event.keysym.sym, mod);
    const bool produced = FromTable(sym, mod, code) || CombinationCode(PhysicalKey(event.keysym.scancode), Held(mod), code);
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
