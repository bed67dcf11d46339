// Plotter files (.UGF) as the printing program reads them: a header line, one pen action
// per line ("u v pen") and the end mark (pen -1).
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

// One pen action: pen 1..15 lifts the pen, moves to (u, v) and takes that pen;
// pen 0 draws a line with the current pen to (u, v).
struct PenAction {
    double u = 0;
    double v = 0;
    int pen = 0;
};

struct PlotFile {
    std::string header;               // the first line, as written (code page 866)
    std::vector<PenAction> actions;   // everything before the end mark
};

// Where and why a file was refused; line 0 when the file could not be opened at all.
struct PlotReadError {
    int line = 0;
    std::string reason;  // for the terminal
};

// Largest coordinate magnitude accepted (drawing units); larger values are refused
// so that page sizes and scales stay finite.
constexpr double kMaxPlotCoordinate = 1e7;

// Largest plotter file read (the biggest drawing the program writes is a few megabytes).
constexpr std::size_t kMaxPlotFileSize = 64u << 20;

// Reads a whole plotter file. Lines may end in CR LF or LF; blank lines are skipped;
// whatever follows the end mark is ignored. On failure `plot` is left as it was.
bool ReadPlotText(std::istream& in, PlotFile& plot, PlotReadError& error);
// The file at `path`: a regular file of at most kMaxPlotFileSize bytes, read without ever
// waiting (a named pipe, a device or a directory is refused with its reason, line 0).
bool ReadPlotFile(const std::string& path, PlotFile& plot, PlotReadError& error);
