// The screen state of the aircraft screen and its start values.
#include "screens/sheet_layout.h"

#include "viewer/view_state.h"

constexpr DrawingMappingRecord kStartMapping = {100.0f, 0.0f, 0.0f};

float TextSize = SheetLayout.textSize;
DrawingMappingRecord DrawingMapping = kStartMapping;

void InitSheetState() {
    TextSize = SheetLayout.textSize;
    DrawingMapping = kStartMapping;
}

void FitViewToSheet() {
    constexpr SheetBox sheet = SheetLayout.sheet;
    FitView(float(sheet.left), float(sheet.bottom), float(sheet.right), float(sheet.top));
}
