// Parsing the printing program's command line.
#include "plot_options.h"

#include <cctype>
#include <filesystem>

#include "base/numbers.h"

const char* const kPlotUsage =
    "Usage: ladomira-plot FILE.UGF [-o OUT.svg|OUT.pdf|OUT.png] [--mono]\n"
    "                     [--page A4|A3|fit] [--pen-width MM] [--help]\n"
    "Prints a plotter file: the pen numbers as the 16 screen colours on black.\n"
    "  -o OUT           output file, format by its extension (default FILE.pdf)\n"
    "  --mono           black lines on white\n"
    "  --page A4|A3     the page, turned to the drawing, margins of 10 mm (default A4)\n"
    "  --page fit       a page of the drawing's size at 1 unit = 1 mm, plus the margins\n"
    "  --pen-width MM   line width on the page (default 0.35)\n"
    "Exit status: 0 done, 1 the file could not be read or the page not written,\n"
    "2 bad usage.\n";

static std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

static bool ParsePage(const std::string& text, PageKind& page) {
    std::string name = Upper(text);
    if (name == "A4") page = PageKind::A4;
    else if (name == "A3") page = PageKind::A3;
    else if (name == "FIT") page = PageKind::Fit;
    else return false;
    return true;
}

static bool ParsePenWidth(const std::string& text, double& width) {
    double value = 0;
    if (!ParseReal(text, value) || value <= 0 || value > kMaxPenWidthMm) return false;
    width = value;
    return true;
}

// Applies one option that takes a value; false with `error` set when the value is bad.
static bool ApplyValueOption(const std::string& option, const std::string& value,
                             PlotOptions& options, std::string& error) {
    if (option == "-o") {
        options.outputPath = value;
        if (FormatFromPath(value, options.format)) return true;
        error = "unknown output format (use .svg, .pdf or .png): " + value;
    } else if (option == "--page") {
        if (ParsePage(value, options.render.page)) return true;
        error = "unknown page (A4, A3 or fit): " + value;
    } else {
        if (ParsePenWidth(value, options.render.penWidthMm)) return true;
        error = "bad pen width (above 0, at most 50 mm): " + value;
    }
    return false;
}

static bool TakesValue(const std::string& arg) {
    return arg == "-o" || arg == "--page" || arg == "--pen-width";
}

bool ParsePlotOptions(const std::vector<std::string>& args, PlotOptions& options,
                      std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            options.showHelp = true;
        } else if (arg == "--mono") {
            options.render.mono = true;
        } else if (TakesValue(arg)) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            if (!ApplyValueOption(arg, args[++i], options, error)) return false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option: " + arg;
            return false;
        } else if (options.inputPath.empty()) {
            options.inputPath = arg;
        } else {
            error = "unexpected argument: " + arg;
            return false;
        }
    }
    if (options.showHelp) return true;
    if (options.inputPath.empty()) {
        error = "no plotter file given";
        return false;
    }
    if (options.outputPath.empty())
        options.outputPath = std::filesystem::path(options.inputPath).replace_extension(".pdf").string();
    return true;
}
