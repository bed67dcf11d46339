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
    float x[kMemoryPoints + 1];   // points 1..1400 (element 0 never holds a point)
    float y[kMemoryPoints + 1];
    float z[kMemoryPoints + 1];
    int16_t polylineCount;
    // Entry i (1..count) is the first point of polyline i; entry count + 1 (written by
    // FinishList) is pointCount + 1; entry 0 repeats the count. Held wider than 16 bits
    // so that pointCount + 1 always fits.
    int32_t polylineStart[kMaxPolylines + 2];
    int16_t textCount;
    ListText texts[kMaxTexts + 1];  // entries 1..32
    // Work arrays of the plotter output (u and v of the current polyline, 1..911).
    float workU[kPlotWorkPoints + 1];
    float workV[kPlotWorkPoints + 1];
    int16_t extentsPending;
    float xmin, ymin, xmax, ymax;   // extents, view-plane units
    // What batches lost by going beyond the tables (counted over the whole run).
    int32_t droppedPoints;
    int32_t droppedTexts;
    int32_t droppedPolylines;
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
// Point numbers outside 1..32767 read as (0, 0, 0) and are not stored.
void GetPoint(int32_t n, float& x, float& y, float& z);
void PutPoint(int32_t n, float x, float y, float z);
// first = polylineStart [i], last = |polylineStart [i + 1]| - 1; an empty polyline has
// last < first. Both forms give the same numbers (they always fit 16 bits).
void PolylineRange(int16_t i, int32_t& first, int32_t& last);
void PolylineRange(int16_t i, int16_t& first, int16_t& last);
void GetText(int16_t k, std::string& text, float coords[9], uint8_t& font);

// Output.
void OutputList();
void DrawList();
// Runs the whole picture (WID_RIS) in Extents mode; returns 0.
int16_t DrawingExtents(float& xmin, float& ymin, float& xmax, float& ymax);

// Start-up and shutdown: the tables, the hooks (OutputList, PenMove, PlotterOutput,
// GeometryOutput) and the defaults; ReleaseList closes and erases the paging file.
void InitList();
void ReleaseList();
