// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class Canvas;
struct WinRect;

// What a printer reports of the area it can print on: pixels and whole mm.
struct PrinterMetrics {
    int HorzRes = 0;
    int VertRes = 0;
    int HorzSize = 0;
    int VertSize = 0;
};

// A print job whose document has been started, as the page loop sees it.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    virtual PrinterMetrics metrics() const = 0;
    // The same canvas serves every page; it draws on the page opened last.
    virtual Canvas& canvas() = 0;
    virtual void startPage() = 0;
    // Nothing outside box is drawn until the limit is changed; an empty box lifts it.
    virtual void limitDrawing(const WinRect& box) = 0;
    virtual void finishPage() = 0;
    virtual void endDocument() = 0;
    // The job is given up: the open page and the document stay unfinished.
    virtual void abortDocument() = 0;

    // The page line of the progress dialog.
    virtual void showProgress(const std::string& text) = 0;
    // Lets the waiting events through, the progress dialog's Cancel among them.
    virtual void processEvents() = 0;
};
