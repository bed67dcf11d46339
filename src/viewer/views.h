// Stored views and window layouts: user views 1..9, one stored view per window of the
// layouts (one, two side by side, four in a square), window selection and preparation,
// the view previews and the V, Ctrl-V, TAB, "!", Shift-2, "$", Ctrl-B, Ctrl-R commands.
#pragma once

#include <cstdint>

enum ViewKind : int16_t { StandardViewKind = 0, UserViewKind = 1, WindowViewKind = 2 };

// kind 1: userViews [k] (1..9); kind 2: windowViews [k] (1..7); otherwise nothing.
void StoreView(int16_t kind, int16_t k);
// kind 0: rotation := standard view k; kinds 1 and 2 as StoreView, the reverse way.
void RecallView(int16_t kind, int16_t k);

// Geometry of window n (1..7) of the layouts; false for other n.
bool WindowGeometry(int16_t n, int16_t& left, int16_t& top, int16_t& width, int16_t& height);
void SelectWindow(int16_t n);
// Clears the current window and draws its frame and marker (the redraw calls it first).
void PrepareWindow();
void ViewPreviews(int16_t kind);

void RecallViewCommand();     // "V"
void StoreViewCommand();      // Ctrl-V
void NextWindowCommand();     // TAB
void OneWindowCommand();      // "!"
void TwoWindowsCommand();     // Shift-2
void FourWindowsCommand();    // "$"
void FitAllWindowsCommand();  // Ctrl-B
void RedrawAllWindowsCommand();  // Ctrl-R
