// Drawing world points through the current view: moves, lines and point markers.
#include "device/device_table.h"
#include "viewer/view_state.h"

void MoveToWorld(float x, float y, float z) {
    int16_t px, py, pz;
    WorldToPixel3(x, y, z, px, py, pz);
    Device.MoveTo3(px, py, pz);
}

void LineToWorld(float x, float y, float z) {
    int16_t px, py, pz;
    WorldToPixel3(x, y, z, px, py, pz);
    Device.LineTo3(px, py, pz);
}

void DrawPointMarker(float x, float y, float z) {
    int16_t px, py;
    WorldToPixel(x, y, z, px, py);
    Device.MoveTo(px - 2, py);
    Device.LineTo(px, py - 2);
    Device.LineTo(px + 2, py);
    Device.LineTo(px, py + 2);
    Device.LineTo(px - 2, py);
    Device.MoveTo(px, py);
}
