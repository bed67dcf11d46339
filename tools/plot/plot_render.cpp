// Rendering: page surface, background, pens in the screen colours, y upwards.
#include "plot_render.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "base/cp866.h"
#include "base/replace_file.h"

namespace {

// Components are on a 0 to 255 scale; SetPen divides them by 255 for cairo, so 0xAA becomes 170 /
// 255, about 0.667.
struct Rgb {
    double r, g, b;
};

// The 16 screen colours (default EGA/VGA palette).
constexpr Rgb kScreenColours[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kDefaultPen = 15;

// A page surface and the device units per millimetre on it.
struct PageSurface {
    cairo_surface_t* surface = nullptr;
    double unitsPerMm = kPointsPerMm;
};

// Both sides share one resolution, so a lowered one keeps the page's proportions. At 150 dots per
// inch (about 5.9 per mm) the limit is reached near 2709 mm; a 4000 mm side gets 16000 / 4000 = 4
// dots per mm.
double PngDotsPerMm(const PageLayout& layout) {
    double dotsPerMm = kPngDotsPerInch / 25.4;
    double longest = std::max(layout.widthMm, layout.heightMm);
    if (longest * dotsPerMm > kMaxPngSide) dotsPerMm = kMaxPngSide / longest;
    return dotsPerMm;
}

// Rounds up so that a partly covered last pixel is kept: 210 mm at 150 dpi is 1240.2, giving 1241.
// The small subtraction stops floating-point noise from adding a pixel to a product that should be
// whole, and the clamp keeps the side between 1 and kMaxPngSide.
int PixelCount(double mm, double dotsPerMm) {
    return std::clamp(static_cast<int>(std::ceil(mm * dotsPerMm - 1e-9)), 1, kMaxPngSide);
}

// Where cairo's output goes: the open replacement, with the first write error kept.
struct PageOutput {
    std::FILE* file = nullptr;
    int error = 0;
};

// Cairo's write callback. After one failure it refuses further data, so the first cause is not
// overwritten. errno is cleared beforehand because a short fwrite need not set it; EIO then stands
// in, keeping `error` nonzero.
cairo_status_t WriteToOutput(void* closure, const unsigned char* data, unsigned int length) {
    PageOutput& output = *static_cast<PageOutput*>(closure);
    if (output.error != 0) return CAIRO_STATUS_WRITE_ERROR;
    errno = 0;
    if (std::fwrite(data, 1, length, output.file) == length) return CAIRO_STATUS_SUCCESS;
    output.error = errno != 0 ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
}

// The PDF and SVG surfaces keep the address of `output`, so it must outlive them. A PNG page is a
// plain image in memory and writes nothing until FinishPage encodes it.
PageSurface CreatePage(PlotFormat format, const PageLayout& layout, PageOutput& output,
                       const std::string& header) {
    PageSurface page;
    double width = layout.widthMm * kPointsPerMm, height = layout.heightMm * kPointsPerMm;
    if (format == PlotFormat::Png) {
        page.unitsPerMm = PngDotsPerMm(layout);
        page.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                                  PixelCount(layout.widthMm, page.unitsPerMm),
                                                  PixelCount(layout.heightMm, page.unitsPerMm));
    } else if (format == PlotFormat::Pdf) {
        page.surface = cairo_pdf_surface_create_for_stream(WriteToOutput, &output, width, height);
        std::string title = Cp866ToUtf8(header);
        cairo_pdf_surface_set_metadata(page.surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(page.surface, CAIRO_PDF_METADATA_CREATOR, "ladomira-plot");
    } else {
        page.surface = cairo_svg_surface_create_for_stream(WriteToOutput, &output, width, height);
    }
    return page;
}

void SetPen(cairo_t* cr, int pen, bool mono) {
    if (mono) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        return;
    }
    // Pen numbers outside the palette take its nearest end: pen 20 draws as 15.
    const Rgb& colour = kScreenColours[std::clamp(pen, 0, 15)];
    cairo_set_source_rgb(cr, colour.r / 255, colour.g / 255, colour.b / 255);
}

void PaintBackground(cairo_t* cr, bool mono) {
    if (mono)
        cairo_set_source_rgb(cr, 1, 1, 1);
    else
        cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
}

// Runs the pen actions: every move strokes what the previous pen drew and takes the new
// pen; a draw before any move starts at its own point with the default pen.
void DrawActions(cairo_t* cr, const PlotFile& plot, const PageLayout& layout, bool mono) {
    bool havePoint = false;
    for (const PenAction& action : plot.actions) {
        double x = layout.originXmm + action.u * layout.scale;
        // Cairo's y grows downwards, so v is subtracted to make the drawing grow upwards.
        double y = layout.originYmm - action.v * layout.scale;
        if (action.pen > 0 || !havePoint) {
            // The stroke must come before SetPen, because cairo applies the colour current at
            // stroke time to the whole path. It also empties the path, and does nothing visible
            // when there is none yet.
            cairo_stroke(cr);
            SetPen(cr, action.pen > 0 ? action.pen : kDefaultPen, mono);
            cairo_move_to(cr, x, y);
            havePoint = true;
            // A draw without an earlier point falls through to the line below, giving a
            // zero-length segment that the round cap shows as a dot.
            if (action.pen > 0) continue;
        }
        cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
}

void DrawPage(cairo_surface_t* surface, double unitsPerMm, const PlotFile& plot,
              const PageLayout& layout, const RenderOptions& options) {
    cairo_t* cr = cairo_create(surface);
    // From here on user units are millimetres, so the coordinates and pen width need no
    // conversion: 0.35 mm is about 2 pixels at 150 dpi.
    cairo_scale(cr, unitsPerMm, unitsPerMm);
    PaintBackground(cr, options.mono);
    cairo_set_line_width(cr, options.penWidthMm);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    DrawActions(cr, plot, layout, options.mono);
    cairo_destroy(cr);
}

// Ends the page: the PNG is encoded, a vector page finished and flushed, and only a
// surface whose status stayed clean through all of it counts as written.
bool FinishPage(PlotFormat format, cairo_surface_t* surface, PageOutput& output,
                std::string& error) {
    cairo_status_t status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS && format == PlotFormat::Png)
        status = cairo_surface_write_to_png_stream(surface, WriteToOutput, &output);
    // Finishing can still send data through WriteToOutput, so the status is read again afterwards,
    // and before the surface is destroyed. An earlier failure is kept.
    cairo_surface_flush(surface);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    // The system's own cause is preferred to cairo's general write error.
    if (output.error != 0) error = FailureText(output.error);
    else if (status != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(status);
    return output.error == 0 && status == CAIRO_STATUS_SUCCESS;
}

std::string LowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The cast matters because tolower is undefined for negative char values, which non-ASCII
    // names can contain.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

}  // namespace

// On an unknown or absent extension it returns false and leaves `format` as it was.
bool FormatFromPath(const std::string& path, PlotFormat& format) {
    std::string extension = LowerExtension(path);
    if (extension == ".svg") format = PlotFormat::Svg;
    else if (extension == ".pdf") format = PlotFormat::Pdf;
    else if (extension == ".png") format = PlotFormat::Png;
    else return false;
    return true;
}

bool RenderPlot(const PlotFile& plot, const RenderOptions& options, PlotFormat format,
                const std::string& outPath, std::string& error) {
    PageLayout layout = ComputePageLayout(DrawnExtents(plot), options.page, kPageMarginMm);
    ReplacementFile replacement;
    int cause = 0;
    if (!OpenReplacement(outPath, replacement, cause)) {
        error = FailureText(cause);
        return false;
    }
    // Borrows the replacement's open file. FinishPage destroys the surface before the commit or
    // abandon below, so cairo no longer uses the file by then.
    PageOutput output{replacement.file, 0};
    PageSurface page = CreatePage(format, layout, output, plot.header);
    DrawPage(page.surface, page.unitsPerMm, plot, layout, options);
    if (!FinishPage(format, page.surface, output, error)) {
        AbandonReplacement(replacement);
        return false;
    }
    if (CommitReplacement(replacement, cause)) return true;
    error = FailureText(cause);
    return false;
}
