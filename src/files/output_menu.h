// The output menu ("Графопостроитель"): the picture to a plotter file (.UGF) or a file of
// 3-D coordinates (.GEO), and the printer hint that the shell stores as the print hook.
#pragma once

#include "device/device_table.h"

// Shows the menu until a key other than "1" to "3" comes back, and returns it in key.
void OutputMenu(Key& key);

// The printer hint: write the picture to a .ugf file and print it with the special
// program; waits for one key.
void PlotterMessage();
