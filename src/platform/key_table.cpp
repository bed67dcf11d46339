// The BIOS table of normal, Shift, Ctrl and Alt codes for the keys the program uses.
#include "platform/key_table.h"

namespace platform {

namespace {

// Codes with no modifier, Shift, Ctrl and Alt; character 0 with scan 0 would mean the
// combination gives nothing.
struct KeyRow {
    KeyCode normal, shift, ctrl, alt;
};

constexpr KeyCode Ext(uint8_t scanCode) { return {0, scanCode}; }

constexpr KeyRow FunctionRow(int n) {  // F1..F10
    return {Ext(static_cast<uint8_t>(59 + n)), Ext(static_cast<uint8_t>(84 + n)),
            Ext(static_cast<uint8_t>(94 + n)), Ext(static_cast<uint8_t>(104 + n))};
}

// In the order of PcKey.
constexpr KeyRow kKeyRows[] = {
    {Ext(72), Ext(72), Ext(141), Ext(152)},  // Up
    {Ext(80), Ext(80), Ext(145), Ext(160)},  // Down
    {Ext(75), Ext(75), Ext(115), Ext(155)},  // Left
    {Ext(77), Ext(77), Ext(116), Ext(157)},  // Right
    {Ext(71), Ext(71), Ext(119), Ext(151)},  // Home
    {Ext(79), Ext(79), Ext(117), Ext(159)},  // End
    {Ext(73), Ext(73), Ext(132), Ext(153)},  // PgUp
    {Ext(81), Ext(81), Ext(118), Ext(161)},  // PgDn
    {Ext(82), Ext(82), Ext(146), Ext(162)},  // Ins
    {Ext(83), Ext(83), Ext(147), Ext(163)},  // Del
    FunctionRow(0), FunctionRow(1), FunctionRow(2), FunctionRow(3), FunctionRow(4),
    FunctionRow(5), FunctionRow(6), FunctionRow(7), FunctionRow(8), FunctionRow(9),
    {Ext(133), Ext(135), Ext(137), Ext(139)},     // F11
    {Ext(134), Ext(136), Ext(138), Ext(140)},     // F12
    {{9, 15}, Ext(15), Ext(148), Ext(165)},       // Tab
    {{13, 28}, {13, 28}, {10, 28}, Ext(166)},     // Enter
    {{8, 14}, {8, 14}, {127, 14}, Ext(14)},       // Backspace
    {{27, 1}, {27, 1}, {27, 1}, Ext(1)},          // Esc
};
static_assert(sizeof kKeyRows / sizeof kKeyRows[0] == kPcKeyCount, "one row per PcKey");

bool LetterCombination(char letter, HeldModifiers held, KeyCode& code) {
    if (held.ctrl) code = {static_cast<uint8_t>(letter - 'A' + 1), LetterScan(letter)};
    else if (held.alt) code = Ext(LetterScan(letter));
    else return false;
    return true;
}

}  // namespace

bool PcKeyCode(PcKey key, HeldModifiers held, KeyCode& code) {
    const KeyRow& row = kKeyRows[static_cast<int>(key)];
    code = held.ctrl ? row.ctrl : held.alt ? row.alt : held.shift ? row.shift : row.normal;
    return code.character != 0 || code.scan != 0;
}

bool CombinationCode(char physicalKey, HeldModifiers held, KeyCode& code) {
    if (physicalKey >= 'A' && physicalKey <= 'Z') return LetterCombination(physicalKey, held, code);
    if (physicalKey >= '0' && physicalKey <= '9' && held.alt) {
        code = Ext(static_cast<uint8_t>(physicalKey == '0' ? 129 : 120 + (physicalKey - '1')));
        return true;
    }
    if (!held.ctrl) return false;
    if (physicalKey == '2') code = Ext(3);
    else if (physicalKey == '6') code = {30, 7};
    else if (physicalKey == '-') code = {31, 12};
    else return false;
    return true;
}

}  // namespace platform
