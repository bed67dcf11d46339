// Reading plotter files: header, pen lines, end mark, with the line of the first fault.
#include "plot_file.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "base/numbers.h"
#include "base/replace_file.h"

static void StripLineEnd(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

static bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

static std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    std::string field;
    while (stream >> field) fields.push_back(field);
    return fields;
}

static bool ParseCoordinate(const std::string& text, double& value) {
    return ParseReal(text, value) && std::fabs(value) <= kMaxPlotCoordinate;
}

static bool ParsePen(const std::string& text, int& pen) {
    const char* end = text.data() + text.size();
    auto [stop, status] = std::from_chars(text.data(), end, pen);
    return status == std::errc() && stop == end;
}

// Parses one pen line; on failure returns false with the reason.
static bool ParsePenLine(const std::string& line, PenAction& action, std::string& reason) {
    std::vector<std::string> fields = SplitFields(line);
    if (fields.size() != 3) {
        reason = "expected three fields: X Y pen";
        return false;
    }
    if (!ParseCoordinate(fields[0], action.u) || !ParseCoordinate(fields[1], action.v)) {
        reason = "bad coordinate";
        return false;
    }
    if (!ParsePen(fields[2], action.pen)) {
        reason = "bad pen number";
        return false;
    }
    if (action.pen < -1 || action.pen > 15) {
        reason = "pen number outside -1..15";
        return false;
    }
    return true;
}

static bool Fail(PlotReadError& error, int line, const char* reason) {
    error.line = line;
    error.reason = reason;
    return false;
}

bool ReadPlotText(std::istream& in, PlotFile& plot, PlotReadError& error) {
    PlotFile read;
    std::string line;
    if (!std::getline(in, line)) return Fail(error, 1, "empty file: no header line");
    StripLineEnd(line);
    read.header = line;
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        StripLineEnd(line);
        if (IsBlank(line)) continue;
        PenAction action;
        std::string reason;
        if (!ParsePenLine(line, action, reason)) return Fail(error, number, reason.c_str());
        if (action.pen == -1) {
            plot = std::move(read);
            return true;
        }
        read.actions.push_back(action);
    }
    return Fail(error, number + 1, "file ends without the end mark (pen -1)");
}

bool ReadPlotFile(const std::string& path, PlotFile& plot, PlotReadError& error) {
    std::string contents;
    int cause = 0;
    if (!ReadFileContents(path, contents, cause, kMaxPlotFileSize)) {
        error.line = 0;
        error.reason = FailureText(cause);
        return false;
    }
    std::istringstream in(std::move(contents));
    return ReadPlotText(in, plot, error);
}
