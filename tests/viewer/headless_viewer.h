// Test fixture of the viewer: the toolkit, the headless screen, the hooks and the
// display list brought up in start-up order, with a small picture of its own in
// WID_RIS (a framed square of 100 units and a text) and DrawingExtents in WID_GRAN.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "device/device_table.h"
#include "support/headless_fixture.h"

// The test picture's square spans (0, 0) to (100, 100); its text runs from (10, 40).
void DrawTestPicture();
// How many times the test picture was drawn.
extern int TestPictureDraws;

// Screen pixel (palette index) under a world point of the current view.
uint8_t PixelAtWorld(float x, float y, float z);
// Screen position of a world point of the current view.
void ScreenOfWorld(float x, float y, float z, int& sx, int& sy);
// Number of pixels of the given colour in a screen rectangle (inclusive).
int CountPixels(int x1, int y1, int x2, int y2, uint8_t colour);

// The pixels of the menu panel area (rows drawingHeight..screenMaxY).
std::vector<uint8_t> PanelPixels();
// The panel as the n-th following key read (GetKey) finds it; the key is read as usual.
void SnapshotPanelAtKeyRead(int n);
extern std::vector<uint8_t> PanelAtKeyRead;
extern std::vector<uint8_t> ScreenAtKeyRead;  // the whole screen, row by row
uint8_t PixelOfSnapshot(const std::vector<uint8_t>& screen, int x, int y);
// The panel showing exactly one prompt line 0.
std::vector<uint8_t> PanelWithPrompt(const std::string& text);
// The same for a message that waits for a key (it says so on the last panel line).
std::vector<uint8_t> PanelWithKeyMessage(const std::string& text);

class HeadlessViewer : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // ChooseMenuItem on the shared table with `count` items; returns its key.
    Key Choose(int16_t count = 4);
    // The screen as the shell leaves it after start-up: switches off, fitted.
    void LikeTheShell();
};

// Rotation of the view as a flat row-major list, for comparisons.
bool RotationNear(const double a[3][3], const double b[3][3], double tolerance = 1e-6);
