// The UI toolkit's start-up and shutdown, its colours and its layout values.
//
// InitUiToolkit runs once at start-up, before anything is drawn: it allocates and fills
// the stroke-font tables, binds the do-nothing device and sets the colours below.
// ShutdownUiToolkit releases the font tables at the end.
#pragma once

#include <cstdint>

// Colours (palette indices) of the panels, prompts, menu buttons and the window frame.
extern int16_t TextColor;         // text and lines in panels and prompts (15)
extern int16_t PanelColor;        // background of panels, prompt lines and the menu area (0)
extern int16_t ButtonLightColor;  // top and left edges of menu buttons (9)
extern int16_t ButtonShadeColor;  // bottom and right edges of menu buttons (9)
extern int16_t WindowFrameColor;  // the frame around the drawing window (9)

// Pixels kept free inside the frame of the drawing window (1).
extern int16_t FrameInset;

// Input layout of the line editor: 0 Latin, 1 Cyrillic (the keys of a plain keyboard
// give the Cyrillic letters of the Russian layout). Ctrl-A in the editor switches it.
extern int16_t InputLayout;

// Frame inset, font tables, font 0 and its copy font 1, input layout, text escape mode,
// the do-nothing device and the colours, in this order.
void InitUiToolkit();

// Releases the font tables; drawing text afterwards draws nothing.
void ShutdownUiToolkit();
