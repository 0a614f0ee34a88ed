// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/export_drawing.h"
#include "export/export_options.h"

#include <QByteArray>
#include <string>

struct FilesContext;

// The bytes of an export file as they are to be written, or why there are none.
struct ExportBytes {
    ExportResult result;
    QByteArray bytes;
};

// PDF (one page or the sheets of a poster), SVG or PNG of the layout, dated date; a parts list
// when the format is CSV.
ExportBytes ExportFileBytes(FilesContext& state, const ExportOptions& options,
                            const std::string& date);

// Today's date as the title block shows it.
std::string ExportDate();

// Makes the file and puts it in place of any old one at once, so that a failure leaves the old
// file as it was; the message for the user, or empty once the file is written. The drawing's
// result goes to `result` when one is given.
std::string WriteExportFile(FilesContext& state, const ExportOptions& options,
                            const std::string& path, ExportResult* result = nullptr);
