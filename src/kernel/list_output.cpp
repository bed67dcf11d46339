// Output of a finished batch by OutputMode: drawing it through the view, growing the
// picture's extents, or drawing and writing it to the plotter or geometry file; and
// DrawingExtents, which measures the whole picture.
#include "device/device_table.h"
#include "kernel/display_list.h"
#include "kernel/plot_output.h"
#include "ui/text.h"
#include "viewer/app_hooks.h"
#include "viewer/view_state.h"

namespace {

void ExtendBy(float x, float y, float z) {
    float u, v;
    WorldToView(x, y, z, u, v);
    if (u < List.xmin) List.xmin = u;
    else if (u > List.xmax) List.xmax = u;
    if (v < List.ymin) List.ymin = v;
    else if (v > List.ymax) List.ymax = v;
}

void StartExtentsAt(float x, float y, float z) {
    float u, v;
    WorldToView(x, y, z, u, v);
    List.xmin = List.xmax = u;
    List.ymin = List.ymax = v;
    List.extentsPending = 0;
}

void StartPendingExtents() {
    if (!List.extentsPending) return;
    if (List.polylineCount > 0 && List.pointCount > 0) {
        float x, y, z;
        GetPoint(1, x, y, z);
        StartExtentsAt(x, y, z);
    } else if (List.textCount > 0) {
        const ListText& t = List.texts[1];
        StartExtentsAt(t.x0, t.y0, t.z0);
    }
}

void GrowExtents() {
    StartPendingExtents();
    if (List.polylineCount >= 1)
        for (int32_t n = 1; n <= List.pointCount; ++n) {
            float x, y, z;
            GetPoint(n, x, y, z);
            ExtendBy(x, y, z);
        }
    for (int16_t k = 1; k <= List.textCount; ++k) {
        const ListText& t = List.texts[k];
        ExtendBy(t.x0, t.y0, t.z0);
        ExtendBy(t.x1, t.y1, t.z1);
        ExtendBy(t.x2, t.y2, t.z2);
        ExtendBy(t.x1 + t.x2 - t.x0, t.y1 + t.y2 - t.y0, t.z1 + t.z2 - t.z0);
    }
}

void DrawPolyline(int32_t first, int32_t last) {
    float x, y, z;
    GetPoint(first, x, y, z);
    if (first == last) {
        DrawPointMarker(x, y, z);
        return;
    }
    MoveToWorld(x, y, z);
    for (int32_t n = first + 1; n <= last; ++n) {
        GetPoint(n, x, y, z);
        LineToWorld(x, y, z);
    }
}

void DrawListText(const ListText& t) {
    int16_t x0, y0, x1, y1, x2, y2;
    WorldToPixel(t.x0, t.y0, t.z0, x0, y0);
    WorldToPixel(t.x1, t.y1, t.z1, x1, y1);
    WorldToPixel(t.x2, t.y2, t.z2, x2, y2);
    DrawText(t.text, x0, y0, x1, y1, x2, y2, t.font);
}

}  // namespace

void DrawList() {
    for (int16_t i = 1; i <= List.polylineCount; ++i) {
        int16_t first, last;
        PolylineRange(i, first, last);
        if (last > List.pointCount) last = List.pointCount;  // a batch left unfinished
        if (first >= 1 && first <= last) DrawPolyline(first, last);
    }
    Device.SetLineStyle(0, 0, 1);
    for (int16_t k = 1; k <= List.textCount; ++k) DrawListText(List.texts[k]);
}

void OutputList() {
    switch (OutputMode) {
        case DrawMode:
            DrawList();
            break;
        case ExtentsMode:
            GrowExtents();
            break;
        case PlotterMode:
            DrawList();
            PlotOutput.plotterPen = Device.GetColor();
            WritePlotterBatch();
            break;
        case GeometryMode:
            DrawList();
            PlotOutput.geometryPen = Device.GetColor();
            WriteGeometryBatch();
            break;
        default:
            break;
    }
}

int16_t DrawingExtents(float& xmin, float& ymin, float& xmax, float& ymax) {
    List.extentsPending = 1;
    OutputMode = ExtentsMode;
    Hooks.WID_RIS();
    OutputMode = DrawMode;
    xmin = List.xmin, ymin = List.ymin, xmax = List.xmax, ymax = List.ymax;
    return 0;
}
