// AppHooks: the procedure slots through which the viewer and the drawing kernel call
// back into the application (its picture, its extents, printing, the Ctrl-Z key ...).
// InitAppHooks stores a harmless default into every slot the viewer serves; the
// kernel and the shell store their own procedures afterwards.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct AppHooks {
    void (*OutputList)();                                          // kernel: output the finished batch
    void (*PenMove)(float u, float v, int16_t pen);                // kernel: one plotter pen action
    void (*PlotterOutput)(std::FILE* file, const std::string& name);   // kernel: write the .UGF file
    void (*GeometryOutput)(std::FILE* file, const std::string& name);  // kernel: write the .GEO file
    void (*SpareHook)();                                           // never called
    void (*PrintHook)();                                           // output menu "print" item
    void (*OpenViewHook)();                                        // opens the screen, resets the view
    void (*WID_RIS)();                                             // the application's whole picture
    void (*WID_DELLAST)();                                         // Ctrl-D
    void (*OverlayHook)();                                         // Ctrl-N, before a redraw
    void (*CtrlZHook)();                                           // Ctrl-Z
    // Extents of the picture in view-plane units (xmin <= xmax, ymin <= ymax). Returns 0
    // when the rectangle was measured; the default returns 1 and leaves the outputs alone.
    int16_t (*WID_GRAN)(float& xmin, float& ymin, float& xmax, float& ymax);
    void (*CursorMarkHook)(float a, float b, float c);             // draws/erases the cursor mark (xor)
};

extern AppHooks Hooks;

// Stores the defaults (UndefinedHook stubs, NotInThisVersion, ResetView, DrawViewOverlay,
// DrawCursorCross, a do-nothing Ctrl-Z) and sets the rotation step to 15 degrees and
// the window layout to one window. The kernel's four slots are left empty.
void InitAppHooks();

// "Не определена процедура <name>" on prompt line 0, then waits for one key.
void UndefinedHook(const std::string& name);
// "Реализовано в другой версии программы" on prompt line 0 and a 500 ms pause.
void NotInThisVersion();
