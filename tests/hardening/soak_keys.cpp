// The soak's key source: a small portable generator (splitmix64) and a weighted choice of
// action kinds; typed numbers and names are queued key by key.
#include "soak_keys.h"

#include <deque>
#include <string_view>

namespace {

constexpr size_t kRecentKept = 40;

struct SoakSource {
    uint64_t state = 0;
    uint64_t left = 0;
    int width = 640, height = 480;
    std::deque<std::string> pending;  // the rest of a typed number or name
    std::deque<std::string> recent;
};

std::FILE* ActionLog = nullptr;

SoakSource Source;

uint64_t NextRandom() {
    uint64_t z = (Source.state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Below(int n) { return static_cast<int>(NextRandom() % static_cast<uint64_t>(n)); }

template <size_t N>
const char* OneOf(const char* const (&choices)[N]) {
    return choices[Below(static_cast<int>(N))];
}

const char* const kViewerKeys[] = {
    "PgUp", "PgDn", "Home", "End", "Ins", "Del", "Ctrl-Up", "Ctrl-Down", "Ctrl-Left",
    "Ctrl-Right", "Alt-Up", "Alt-Down", "Alt-Left", "Alt-Right", "F1", "F2", "F3", "F4",
    "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "B", "b", "C", "c", "W", "w",
    "G", "g", "V", "v", "Z", "z", "+", "-", "*", "/"};
const char* const kEditKeys[] = {"Backspace", "Tab", "Space", "Del", "Ins", "Home", "End",
                                 "Left", "Right"};
const char* const kArrows[] = {"Up", "Down", "Left", "Right"};
const char* const kLetters[] = {"Y", "y", "N", "n", "x", "q", "~", "a", "Q", "s"};
const char* const kConfirms[] = {"Enter", "Enter", "Enter", "]", "Space", "Esc", "["};
const char* const kClicks[] = {"click", "click", "click-right", "click-middle"};
const char* const kExtremeNumbers[] = {
    "0", "-0", "-1", "-250", "-1e30", "1e30", "1e-30", "1e38", "-1e38", "3.4e38", "1e39",
    "1e308", "1e-45", "123456789", "99999999999999999999", "0.000001", "1.5", "12,5",
    "abc", "", "-", ".", "e5", "1e", "nan", "inf", "00000000"};
// Names that lead outside the current directory are left out: the file would go where
// the user asked, and the soak checks that nothing is written outside its directory.
const char* const kNameParts[] = {"A", "PLANE", "T", "1", "X1", "sub/../F", "sub/F", "..",
                                  ".", "NUL", "CON", "a.b", "LONGNAME12345"};

// One typed character as a script token.
std::string CharacterToken(char c) {
    if (c == ' ') return "Space";
    if (c == '"' || c == '\\') return std::string("\"\\") + c + "\"";
    if (c == '#') return "\"#\"";
    return std::string(1, c);
}

void QueueTyped(std::string_view text) {
    for (char c : text) Source.pending.push_back(CharacterToken(c));
    Source.pending.push_back(OneOf(kConfirms));
}

void QueueTypedNumber() {
    if (Below(20) == 0) {
        QueueTyped(std::string(255, static_cast<char>('1' + Below(9))));
        return;
    }
    QueueTyped(OneOf(kExtremeNumbers));
}

std::string Click() {
    return std::string(OneOf(kClicks)) + " " + std::to_string(Below(Source.width)) + " " +
           std::to_string(Below(Source.height));
}

std::string ChooseAction() {
    const int roll = Below(100);
    if (roll < 30) return std::string(1, static_cast<char>('0' + Below(10)));
    if (roll < 38) return "Esc";
    if (roll < 46) return "Enter";
    if (roll < 49) return "[";
    if (roll < 52) return "]";
    if (roll < 63) return OneOf(kViewerKeys);
    if (roll < 74) {
        QueueTypedNumber();
        return "";
    }
    if (roll < 78) return Click();
    if (roll < 80) return "Ctrl-Z";
    if (roll < 85) return OneOf(kLetters);
    if (roll < 88) {
        QueueTyped(OneOf(kNameParts));
        return "";
    }
    if (roll < 94) return OneOf(kEditKeys);
    return OneOf(kArrows);
}

void Remember(const std::string& script) {
    if (ActionLog != nullptr) {
        std::fprintf(ActionLog, "%s\n", script.c_str());
        std::fflush(ActionLog);
    }
    Source.recent.push_back(script);
    if (Source.recent.size() > kRecentKept) Source.recent.pop_front();
}

}  // namespace

void StartSoakKeys(uint64_t seed, uint64_t count, int width, int height) {
    Source = SoakSource{};
    Source.state = seed;
    Source.left = count;
    Source.width = width;
    Source.height = height;
}

Feed NextSoakAction(bool, std::string& script) {
    if (Source.left == 0) return Feed::kEnd;
    while (Source.pending.empty()) {
        std::string action = ChooseAction();
        if (!action.empty()) Source.pending.push_back(action);
    }
    script = Source.pending.front();
    Source.pending.pop_front();
    --Source.left;
    Remember(script);
    return Feed::kAction;
}

void LogSoakActionsTo(std::FILE* log) { ActionLog = log; }

std::string RecentSoakActions() {
    std::string text;
    for (const std::string& action : Source.recent) text += action + " ";
    return text;
}
