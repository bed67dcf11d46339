// The key-script parser on arbitrary text: a refused script leaves the actions as they
// were and names line and column; an accepted one (without screenshots, which would
// write files) is played through the headless backend to its end.
#include <string>
#include <vector>

#include "fuzz_entries.h"
#include "platform/key_script.h"
#include "platform/platform.h"

namespace {

bool WritesScreenshots(const std::vector<platform::ScriptAction>& actions) {
    for (const platform::ScriptAction& action : actions)
        if (action.kind == platform::ScriptAction::kShot) return true;
    return false;
}

void PlayToTheEnd(const std::string& script) {
    static bool screenOpen = false;
    if (!screenOpen) screenOpen = platform::OpenHeadless(64, 48);
    std::string error;
    platform::ClearInput();
    platform::ClearKeyScript();  // the played actions stay queued until then
    FuzzCheck(platform::QueueKeyScript(script, error), "a parsed script is refused when queued");
    while (platform::ScriptPending()) {
        platform::WaitForInput();
        uint8_t character = 0, scan = 0;
        while (platform::TakeKey(character, scan)) {
        }
        int x = 0, y = 0, buttons = 0;
        platform::ReadMouse(x, y, buttons);
        FuzzCheck(x >= 0 && y >= 0 && x < platform::Width() && y < platform::Height(),
                  "the mouse left the screen");
    }
}

}  // namespace

int FuzzKeyScript(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    std::vector<platform::ScriptAction> actions(1);
    std::string error;
    if (!platform::ParseKeyScript(script, actions, error)) {
        FuzzCheck(actions.size() == 1, "a refused script changed the actions");
        FuzzCheck(error.rfind("line ", 0) == 0, "a refused script does not name its line");
        return 0;
    }
    if (!WritesScreenshots(actions)) PlayToTheEnd(script);
    return 0;
}
