// The colour chooser: the sixteen palette colours as swatches in the menu panel area,
// picked with the arrows; in value mode it also edits one integer per colour.
#pragma once

#include <cstdint>
#include <string_view>

// colour: in, the preselected colour; out, the chosen colour or -1 when cancelled.
// valueMode not 0: values[0..15] are shown and changed with Up/Down or typed after a blank.
void ChooseColour(std::string_view title, int16_t valueMode, int16_t& colour, int16_t values[16]);
