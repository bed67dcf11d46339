// Rendering: the pixels of a PNG page, the vector formats, and failed writes.
#include "plot_render.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/scratch_directory.h"

namespace {

// A horizontal line across the middle of a 100 x 50 drawing in pen 12, framed by a
// rectangle in pen 10 so the extents are the frame.
PlotFile FramedLine() {
    PlotFile plot;
    plot.header = "     X     Y  PenNo";
    // A pen number other than 0 moves and selects the pen, and 0 draws with it. The first five
    // actions close the frame; the last two draw the line at y = 25, through the drawing's centre
    // (50, 25).
    plot.actions = {{0, 0, 10}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}, {0, 0, 0},
                    {10, 25, 12}, {90, 25, 0}};
    return plot;
}

struct Pixel {
    int r, g, b;
};

// Cairo stores such a pixel as a 32-bit word in native byte order, with red in bits 16 to 23,
// green in 8 to 15 and blue in 0 to 7; the top byte is ignored. Rows are stride bytes apart, which
// may exceed width x 4. x and y count from the top left and must lie within the image.
Pixel PixelAt(cairo_surface_t* image, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(image) +
                               y * cairo_image_surface_get_stride(image);
    uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF)};
}

std::string Head(const std::string& path, size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string text(count, '\0');
    in.read(text.data(), static_cast<std::streamsize>(count));
    // A file shorter than count gives just the bytes it has, and a missing one an empty string.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

}  // namespace

TEST(PlotRender, FormatFollowsTheExtensionInAnyCase) {
    PlotFormat format;
    ASSERT_TRUE(FormatFromPath("a/PLANE.SVG", format));
    EXPECT_EQ(format, PlotFormat::Svg);
    ASSERT_TRUE(FormatFromPath("plane.Pdf", format));
    EXPECT_EQ(format, PlotFormat::Pdf);
    ASSERT_TRUE(FormatFromPath("plane.png", format));
    EXPECT_EQ(format, PlotFormat::Png);
    // An unknown extension and a missing one are both refused; no default format is assumed.
    EXPECT_FALSE(FormatFromPath("plane.jpg", format));
    EXPECT_FALSE(FormatFromPath("plane", format));
}

struct PngCase {
    const char* name;
    bool mono;
    Pixel background, line;
};

class PlotRenderPng : public testing::TestWithParam<PngCase> {};

TEST_P(PlotRenderPng, ScreenColoursOnBlackOrBlackOnWhite) {
    ScratchDirectory dir;
    std::string path = dir.File("PLANE.png");
    RenderOptions options;
    options.mono = GetParam().mono;
    // 1 mm is about 5.9 pixels at 150 dpi, so the pixel sampled on the line is fully covered and
    // has the pure pen colour, not a blend from its edge.
    options.penWidthMm = 1.0;
    std::string error;
    ASSERT_TRUE(RenderPlot(FramedLine(), options, PlotFormat::Png, path, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    // A4 landscape at 150 dpi.
    EXPECT_EQ(cairo_image_surface_get_width(image), 1754);
    EXPECT_EQ(cairo_image_surface_get_height(image), 1241);
    int cx = 1754 / 2, cy = 1241 / 2;
    Pixel corner = PixelAt(image, 5, 5), middle = PixelAt(image, cx, cy);
    // The scale is 277 / 100 = 2.77, so 100 pixels (16.9 mm) are about 6 drawing units. The sample
    // lies near y = 31, inside the frame and clear of both the line at 25 and the frame's top at
    // 50.
    Pixel inside = PixelAt(image, cx, cy - 100);
    EXPECT_EQ(corner.r, GetParam().background.r);
    EXPECT_EQ(corner.b, GetParam().background.b);
    EXPECT_EQ(inside.g, GetParam().background.g);
    EXPECT_EQ(middle.r, GetParam().line.r);
    EXPECT_EQ(middle.g, GetParam().line.g);
    EXPECT_EQ(middle.b, GetParam().line.b);
    cairo_surface_destroy(image);
}

// The line is drawn with pen 12, light red on the black screen ground; mono turns it black on
// white.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotRenderPng,
    testing::Values(PngCase{"Colour", false, {0, 0, 0}, {0xFF, 0x55, 0x55}},
                    PngCase{"Mono", true, {255, 255, 255}, {0, 0, 0}}),
    [](const testing::TestParamInfo<PngCase>& info) { return info.param.name; });

TEST(PlotRender, FramePenReachesTheMarginsOfThePage) {
    // The 100 x 50 frame (pen 10, light green) is limited by the width: its left side
    // lies on the left margin of 10 mm.
    ScratchDirectory dir;
    std::string path = dir.File("F.png");
    RenderOptions options;
    options.penWidthMm = 1.0;
    std::string error;
    ASSERT_TRUE(RenderPlot(FramedLine(), options, PlotFormat::Png, path, error)) << error;
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    // 10 mm is 59.06 pixels, rounded to 59. The 5.9 pixel stroke is centred there and covers about
    // 56 to 62, so the sample 6 pixels further left, at 53, must still be background.
    int marginPixels = static_cast<int>(10 / 25.4 * 150 + 0.5);
    Pixel left = PixelAt(image, marginPixels, 1241 / 2);
    EXPECT_EQ(left.r, 0x55);
    EXPECT_EQ(left.g, 0xFF);
    Pixel outside = PixelAt(image, marginPixels - 6, 1241 / 2);
    EXPECT_EQ(outside.g, 0);
    cairo_surface_destroy(image);
}

TEST(PlotRender, VectorFormatsWriteTheirSignature) {
    ScratchDirectory dir;
    std::string error;
    RenderOptions options;
    ASSERT_TRUE(RenderPlot(FramedLine(), options, PlotFormat::Svg, dir.File("P.svg"), error));
    // An XML declaration may come before the svg element, so the tag is searched for in the first
    // 200 bytes; the PDF signature must be at the very start.
    EXPECT_NE(Head(dir.File("P.svg"), 200).find("<svg"), std::string::npos);
    options.page = PageKind::Fit;
    ASSERT_TRUE(RenderPlot(FramedLine(), options, PlotFormat::Pdf, dir.File("P.pdf"), error));
    EXPECT_EQ(Head(dir.File("P.pdf"), 5), "%PDF-");
}

TEST(PlotRender, EmptyDrawingGivesABlankPage) {
    ScratchDirectory dir;
    std::string error;
    // Without actions there are no extents to scale by, and the page must still be written.
    ASSERT_TRUE(RenderPlot(PlotFile{}, RenderOptions{}, PlotFormat::Png, dir.File("E.png"), error));
    EXPECT_TRUE(std::filesystem::exists(dir.File("E.png")));
}

TEST(PlotRender, HugeFitPageKeepsThePngWithinItsLimit) {
    ScratchDirectory dir;
    PlotFile plot;
    // At one to one this page would be 1,000,020 mm wide, some 5.9 million pixels at 150 dpi. The
    // width is ten times the height, so it is the side that meets the limit first.
    plot.actions = {{0, 0, 15}, {1e6, 1e5, 0}};
    RenderOptions options;
    options.page = PageKind::Fit;
    std::string error;
    ASSERT_TRUE(RenderPlot(plot, options, PlotFormat::Png, dir.File("H.png"), error)) << error;
    cairo_surface_t* image = cairo_image_surface_create_from_png(dir.File("H.png").c_str());
    EXPECT_LE(cairo_image_surface_get_width(image), kMaxPngSide);
    cairo_surface_destroy(image);
}

TEST(PlotRender, FailedWriteReportsAndLeavesTheOldFile) {
    ScratchDirectory dir;
    std::string error;
    for (PlotFormat format : {PlotFormat::Png, PlotFormat::Pdf, PlotFormat::Svg}) {
        // Clearing the text makes sure the message checked below comes from this format and not
        // from the one before.
        error.clear();
        EXPECT_FALSE(RenderPlot(FramedLine(), RenderOptions{}, format,
                                dir.File("missing/dir/P.out"), error));
        EXPECT_FALSE(error.empty());
    }
    // An output that is a directory cannot be replaced; the directory stays.
    std::filesystem::create_directory(dir.File("OUT.png"));
    EXPECT_FALSE(RenderPlot(FramedLine(), RenderOptions{}, PlotFormat::Png, dir.File("OUT.png"),
                            error));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("OUT.png")));
    // The failed replacement must not leave a partly written page beside the directory.
    EXPECT_FALSE(std::filesystem::exists(dir.File("OUT.png.part")));
}
