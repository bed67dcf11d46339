// A fixed list of actions for a program session. An action "@N" is no key: checkpoint N
// runs at that moment instead, while the program waits for its next input (to look at
// the screen, or to change the files or limits under the program's feet).
#pragma once

#include <functional>
#include <string>
#include <vector>

using Checkpoint = std::function<void()>;

void StartScriptedKeys(const std::vector<std::string>& actions, std::vector<Checkpoint> checkpoints);

// The next action (a NextAction); false after the last one.
bool NextScriptedAction(std::string& script);

// Splits "4 1 \"PLANE\" Enter @0 x" into its actions (quoted text stays one action).
std::vector<std::string> SplitActions(const std::string& script);
