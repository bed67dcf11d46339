// The scripted key source with its checkpoints.
#include "scripted_keys.h"

#include <cstdlib>
#include <deque>

namespace {

struct ScriptedKeys {
    std::deque<std::string> actions;
    std::vector<Checkpoint> checkpoints;
};

ScriptedKeys Scripted;

}  // namespace

void StartScriptedKeys(const std::vector<std::string>& actions, std::vector<Checkpoint> checkpoints) {
    Scripted.actions.assign(actions.begin(), actions.end());
    Scripted.checkpoints = std::move(checkpoints);
}

Feed NextScriptedAction(bool reading, std::string& script) {
    while (!Scripted.actions.empty() && Scripted.actions.front()[0] == '@') {
        if (!reading) return Feed::kNotYet;
        const size_t n = std::strtoul(Scripted.actions.front().c_str() + 1, nullptr, 10);
        Scripted.actions.pop_front();
        if (n < Scripted.checkpoints.size()) Scripted.checkpoints[n]();
    }
    if (Scripted.actions.empty()) return Feed::kEnd;
    script = Scripted.actions.front();
    Scripted.actions.pop_front();
    return Feed::kAction;
}

std::vector<std::string> SplitActions(const std::string& script) {
    std::vector<std::string> actions;
    size_t at = 0;
    while ((at = script.find_first_not_of(' ', at)) != std::string::npos) {
        size_t end = script[at] == '"' ? script.find('"', at + 1) + 1 : script.find(' ', at);
        if (end == 0 || end == std::string::npos) end = script.size();
        actions.push_back(script.substr(at, end - at));
        at = end;
    }
    return actions;
}
