// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;
struct PrintContext;
struct SheetGrid;

// The preview's title: how many sheets are printed and left out, and how many across and up, as
// the page line counts them.
QString PreviewTitle(const SheetGrid& grid);

// The Print Preview command: the sheets that Print would make at the print scale on the default
// printer, drawn by the same page loop, in Qt's preview window.
void PreviewLayout(QWidget& mainWindow, PrintContext& state);
