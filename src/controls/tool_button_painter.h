// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/system_colours.h"

#include <QImage>
#include <QPoint>
#include <cstdint>

// The glyph picture with its six key colours replaced by the system colours: black, grey 128,
// grey 192, white, blue and magenta become button text, shadow, face, highlight, selection and
// window background.
QImage mapGlyphColours(const QImage& picture, const SystemColours& colours);

// One 24 x 22 button in the given state. glyphs may be null (no glyph drawn); cell is the
// glyph's top-left pixel in it. origin is the button's place in the control, which fixes the
// phase of the checked buttons' dither.
QImage paintToolButton(std::uint8_t state, const QImage* glyphs, QPoint cell,
                       const SystemColours& colours, QPoint origin);
