// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class Canvas;

// Pixels from the page's top-left corner.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Every page of one export has the same size; parts are drawn at the page's resolution unless
// they say otherwise.
struct ExportPage {
    double widthMm = 0.0;
    double heightMm = 0.0;
    int dpi = 0;
    int pageCount = 1;
};

// What an export draws on: a PDF, SVG or PNG writer. The page is drawn part by part, each part
// on a canvas whose origin is the part's top-left corner and that shows nothing outside it.
// Parts come in groups, which formats that keep them apart name by their id.
class ExportSurface {
public:
    virtual ~ExportSurface() = default;

    virtual void begin(const ExportPage& page) = 0;
    virtual void nextPage() = 0;
    virtual void beginGroup(const std::string& id) = 0;
    virtual void endGroup() = 0;
    // box is in pixels at dpi, counted from the page's top-left corner.
    virtual Canvas& openPart(const PixelBox& box, int dpi) = 0;
    virtual void closePart() = 0;
};
