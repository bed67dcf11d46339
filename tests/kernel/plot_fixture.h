// Test fixture of the plotter and geometry writers: the program's kernel brought up
// headless in start-up order in a fresh temporary directory, the output files as
// temporary files, and a small picture in WID_RIS.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/scratch_directory.h"

// The picture: a title text in colour 15, then a batch in colour 12 with a triangle
// and a one-point polyline.
void DrawPlotPicture();

class PlotTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Lines written to the plotter or geometry file so far (without CR LF; fails the
    // test when a line does not end in CR LF).
    std::vector<std::string> PlotterLines();
    std::vector<std::string> GeometryLines();

    ScratchWorkingDirectory scratch{"plot-output-test"};
    const std::filesystem::path dir = scratch.path;
};

// The text of a plotter line for (u, v, pen), as the file format spells it.
std::string PlotterLineText(double u, double v, int pen);
