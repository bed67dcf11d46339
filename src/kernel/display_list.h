// The display list: the objects of one drawing batch (polylines of 3-D points and texts
// placed by three 3-D points), the value columns of label-and-number lines, and the
// output of a finished batch according to OutputMode (draw, measure the extents, or
// draw and write to the plotter or geometry file). Points above 1400 are paged to a
// file (paging_file.h).
//
// Per batch: ClearList, (BeginPolyline, AddPoint...)*, AddText/AddValueLine*, FinishList,
// then Hooks.OutputList().
#pragma once

#include <cstdint>
#include <string>

constexpr int kMemoryPoints = 1400;     // points 1..1400 are held in memory
constexpr int kMaxPoints = 32767;       // point numbers are 16-bit
constexpr int kMaxPolylines = 200;
constexpr int kMaxTexts = 32;
constexpr int kMaxTextLength = 80;
constexpr int kPlotWorkPoints = 911;    // plotter work arrays hold elements 1..911

enum OutputModes : int16_t { DrawMode = 0, ExtentsMode = 1, PlotterMode = 2, GeometryMode = 3 };

struct ListText {
    std::string text;        // CP866, at most 80 characters
    float x0, y0, z0;        // origin (start of the baseline)
    float x1, y1, z1;        // end of the baseline of the whole text
    float x2, y2, z2;        // top of the first character
    uint8_t font;
};

struct DisplayList {
    int16_t pointCount;
    float* x;                // 1401 singles each (element 0 unused), heap
    float* y;
    float* z;
    int16_t polylineCount;
    int16_t polylineStart[kMaxPolylines + 2];   // [0] repeats the count; [count+1] ends
    int16_t textCount;
    ListText* texts;         // entries 1..32, heap
    // Work arrays of the plotter output (u and v of the current polyline), heap.
    float* workU;
    float* workV;
    int16_t extentsPending;
    float xmin, ymin, xmax, ymax;                // extents, view-plane units
    // What a batch lost by going beyond the tables (counted over the whole run).
    int32_t droppedPoints;
    int32_t droppedTexts;
    int32_t droppedPolylines;
    bool ready;              // InitList ran and ReleaseList did not yet
};

struct ValueColumnLayout {
    int16_t labelWidth;      // characters
    int16_t numberWidth;     // characters
    int16_t lineCount;       // lines so far; the first line is line 1
    float textHeight;        // default 5.0
    float leftX;
    float topY;
};

extern DisplayList List;
extern ValueColumnLayout ValueColumn;
extern int16_t OutputMode;

// Recording.
void ClearList();
void BeginPolyline();
void AddPoint(float x, float y, float z);
void FinishList();
void AddText(const std::string& text, float x0, float y0, float z0, float x1, float y1,
             float z1, float x2, float y2, float z2, uint8_t font);
void AddValueLine(float value, const std::string& label);

// Reading.
void GetPoint(int16_t n, float& x, float& y, float& z);
void PutPoint(int16_t n, float x, float y, float z);
void PolylineRange(int16_t i, int16_t& first, int16_t& last);
void GetText(int16_t k, std::string& text, float coords[9], uint8_t& font);

// Output.
void OutputList();
void DrawList();
// Runs the whole picture (WID_RIS) in Extents mode; returns 0.
int16_t DrawingExtents(float& xmin, float& ymin, float& xmax, float& ymax);

// Start-up and shutdown: buffers, hooks (OutputList, PenMove, PlotterOutput,
// GeometryOutput), defaults; ReleaseList frees them and erases the paging file.
void InitList();
void ReleaseList();
