// The line editor: one line of text edited in place in the menu panel area, with a
// cursor, insertion, Backspace and Del, and Latin or Cyrillic input (InputLayout,
// switched with Ctrl-A).
#pragma once

#include <string>
#include <string_view>

// Edits text (at most 255 characters) after the prompt until Enter; there is no cancel
// key, an empty text is the caller's sign of a cancelled entry.
void EditLine(std::string_view prompt, std::string& text);
