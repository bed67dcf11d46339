// Parsing the printing program's command line.
#include "plot_options.h"

#include <cctype>
#include <filesystem>

#include "base/numbers.h"

const char* const kPlotUsage =
    "Использование: ladomira-plot ФАЙЛ.UGF [-o ВЫХОД.svg|ВЫХОД.pdf|ВЫХОД.png] [--mono]\n"
    "               [--page A4|A3|fit] [--pen-width ММ]\n"
    "  -o ФАЙЛ        выходной файл; формат по расширению (по умолчанию ФАЙЛ.pdf)\n"
    "  --mono         черные линии на белом вместо цветов экрана на черном\n"
    "  --page         A4 или A3 (ориентация по рисунку), fit: 1 единица = 1 мм\n"
    "  --pen-width    толщина пера в миллиметрах (по умолчанию 0.35)\n";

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
        error = "неизвестный формат выходного файла (нужен .svg, .pdf или .png): " + value;
    } else if (option == "--page") {
        if (ParsePage(value, options.render.page)) return true;
        error = "неизвестный размер страницы (A4, A3 или fit): " + value;
    } else {
        if (ParsePenWidth(value, options.render.penWidthMm)) return true;
        error = "неверная толщина пера (больше 0 и не больше 50 мм): " + value;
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
                error = "после " + arg + " нужно значение";
                return false;
            }
            if (!ApplyValueOption(arg, args[++i], options, error)) return false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "неизвестный параметр: " + arg;
            return false;
        } else if (options.inputPath.empty()) {
            options.inputPath = arg;
        } else {
            error = "лишний аргумент: " + arg;
            return false;
        }
    }
    if (options.showHelp) return true;
    if (options.inputPath.empty()) {
        error = "не задан файл графопостроителя";
        return false;
    }
    if (options.outputPath.empty())
        options.outputPath = std::filesystem::path(options.inputPath).replace_extension(".pdf").string();
    return true;
}
