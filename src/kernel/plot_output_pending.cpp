// Stand-ins for the plotter and geometry writers until they are built: the pen state
// and defaults are real, the batch writers write nothing, and the file procedures run
// the picture in their mode so the screen shows what would be written.
#include "device/device_table.h"
#include "kernel/display_list.h"
#include "kernel/plot_output.h"
#include "viewer/app_hooks.h"
#include "viewer/view_state.h"

PlotOutputState PlotOutput{15, 15, 1.0f};

void InitPlotOutput() { PlotOutput = PlotOutputState{15, 15, 1.0f}; }

void WritePlotterBatch() {}
void WriteGeometryBatch() {}

void PlotLine(float, float, int16_t) {}

void PenMove(float u, float v, int16_t pen) {
    PlotLine(u, v, pen);
    int16_t px, py;
    ViewToPixel(u, v, px, py);
    if (pen > 0) Device.MoveTo(px, py);
    else Device.LineTo(px, py);
}

static void RunPictureIn(int16_t mode) {
    OutputMode = mode;
    Hooks.WID_RIS();
    OutputMode = DrawMode;
}

void PlotterOutput(std::FILE*, const std::string&) { RunPictureIn(PlotterMode); }
void GeometryOutput(std::FILE*, const std::string&) { RunPictureIn(GeometryMode); }
