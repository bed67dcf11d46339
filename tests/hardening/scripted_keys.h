// A fixed list of actions for a program session. An action "@N" is no key: checkpoint N
// runs at that moment instead, when the program next reads a key (to look at the screen,
// or to change the files or limits under the program's feet).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "program_session.h"

using Checkpoint = std::function<void()>;

void StartScriptedKeys(const std::vector<std::string>& actions, std::vector<Checkpoint> checkpoints);

// The next action (a NextAction). A checkpoint waits for the program to read a key.
Feed NextScriptedAction(bool reading, std::string& script);

// Splits "4 1 \"PLANE\" Enter @0 x" into its actions (quoted text stays one action).
std::vector<std::string> SplitActions(const std::string& script);
