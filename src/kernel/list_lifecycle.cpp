// Start-up and shutdown of the drawing kernel: the display list's state, its AppHooks
// slots and the defaults of the file writers; the paging file is erased at the end.
#include "kernel/display_list.h"
#include "kernel/paging_file.h"
#include "kernel/plot_output.h"
#include "viewer/app_hooks.h"

void InitList() {
    ClosePagingFile();
    ClearList();
    FinishList();
    ValueColumn.textHeight = 5.0f;
    OutputMode = DrawMode;
    List.extentsPending = 0;
    Hooks.OutputList = OutputList;
    Hooks.PenMove = PenMove;
    Hooks.PlotterOutput = PlotterOutput;
    Hooks.GeometryOutput = GeometryOutput;
    InitPlotOutput();
}

void ReleaseList() {
    ClearList();
    FinishList();
    ClosePagingFile();
}
