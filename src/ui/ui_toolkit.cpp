// The UI toolkit's start-up and shutdown and its colour and layout globals.
#include "ui/ui_toolkit.h"

#include "device/device_table.h"
#include "ui/stroke_font.h"
#include "ui/text.h"

int16_t TextColor = 15;
int16_t PanelColor = 0;
int16_t ButtonLightColor = 9;
int16_t ButtonShadeColor = 9;
int16_t WindowFrameColor = 9;
int16_t FrameInset = 1;
int16_t InputLayout = 0;

void InitUiToolkit() {
    FrameInset = 1;
    // Allocation leaves every point count 0; if it fails, text simply draws nothing.
    if (AllocateStrokeFontTables()) {
        int16_t nextFree = 0, cellWidth = 0, cellHeight = 0;
        LoadStrokeFont(0, nextFree, cellWidth, cellHeight);
        CopyFont0ToFont1();
    }
    InputLayout = 0;
    TextEscapeMode = 0;
    BindNullDevice();
    TextColor = 15;
    PanelColor = 0;
    ButtonLightColor = 9;
    ButtonShadeColor = 9;
    WindowFrameColor = 9;
}

void ShutdownUiToolkit() { ReleaseStrokeFontTables(); }
