// The main menu and the main loop: every pass recomputes the aircraft and redraws the
// whole screen, then shows the menu; Ctrl-Z leads to the file menu's leave question.
#pragma once

#include "device/device_table.h"

// Title and the four items of the main menu, item 3 with the take-off mass.
void SetMainMenuItems();

// One visit of the main menu; returns with the key the main loop has to look at.
void MainMenu(Key& key);

// Runs the main menu from MenuKey = 0 until it returns Esc or "~".
void RunMainLoop();
