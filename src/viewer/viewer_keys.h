// The viewer's ordinary command keys: one table of key, command and whether the menu
// loop and the cursor loop hand the key to the viewer. The extended keys (arrows, PgUp,
// PgDn) are the key steps' own (navigation.h).
#pragma once

#include <cstdint>

#include "device/keys.h"

// Whether a key loop hands a key to the viewer.
enum class Pass : uint8_t {
    No,         // the key is the loop's own or its caller's
    On,         // the viewer carries it out and the loop goes on waiting
    OnAndBack,  // the viewer carries it out and the loop also returns it to its caller
};

struct ViewerKey {
    Key key;            // upper-case letter, sign or control code
    void (*command)();
    Pass menu;          // the menu key step (ReadMenuKey)
    Pass cursor;        // the cursor loop (CursorLoop)
};

// The row of an ordinary key (a lower-case letter acts as its capital); nullptr for a
// key the viewer does not know.
const ViewerKey* FindViewerKey(Key key);

// Carries out one ordinary command key; a key without a row does nothing.
void ViewCommand(Key key);
