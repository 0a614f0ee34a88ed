// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

struct TrackNode;

// What the core needs of the window system. The Qt program implements it in platform/qt/;
// tests use recording fakes. Every call has a harmless default so that a fake overrides only
// what it observes.
class Platform {
public:
    virtual ~Platform() = default;

    // Message boxes, caption "Ferrovel": exclamation with OK, stop with OK, exclamation with
    // Yes and No (true for Yes).
    virtual void showWarning(const std::string& /*text*/) {}
    virtual void showFatal(const std::string& /*text*/) {}
    virtual bool askYesNo(const std::string& /*text*/) { return false; }
    // Plain box, caption "Ferrovel", OK only and no icon.
    virtual void showMessage(const std::string& /*text*/) {}
    virtual void beep() {}

    // Status bar pane 0 is the message pane; 1 and 2 the mouse position, 3 the library title.
    virtual void setStatusPart(int /*part*/, const std::string& /*text*/) {}

    // Layout view: full repaint with erase, and drawing the pieces from one node on at once.
    virtual void invalidateView() {}
    virtual void drawFrom(TrackNode* /*node*/) {}
    // Around an undo or redo: the first call notes the area that the pieces and labels of the
    // nodes cover before the step, the second adds the area they cover after it and draws the
    // whole of that anew. Without a picture to mend, the whole view is repainted.
    virtual void notePieces(const std::vector<TrackNode*>& /*nodes*/) {}
    virtual void redrawPieces(const std::vector<TrackNode*>& /*nodes*/) { invalidateView(); }
    // Redraw the labels of the old and the new CurNode (ShiftNode) in their colours at once.
    virtual void relabelCurrent(TrackNode* /*previous*/) {}
    virtual void relabelShift(TrackNode* /*previous*/) {}

    virtual void setWaitCursor(bool /*on*/) {}

    // Layout view scroll bars (range 0..5000), the Scale menu's check marks, and the hand
    // cursor with the mouse capture while panning; switching the hand off gives back the
    // cursor that was shown before.
    virtual void setScrollThumb(bool /*vertical*/, int /*pos*/) {}
    virtual void checkMenuItem(int /*id*/, bool /*on*/) {}
    virtual void setHandCursor(bool /*on*/) {}
    virtual void captureMouse(bool /*on*/) {}

    // Main window title from the layout file's path; an empty path means "(untitled)".
    virtual void setTitle(const std::string& /*fileName*/) {}

    // Runs the modal dialog of that template with the main window as owner; its end value
    // (1 for OK, 0 for Cancel).
    virtual int runDialog(const std::string& /*templateName*/) { return 0; }

    struct FileDialog {
        std::string title;
        std::string filterName;
        std::string filterPattern;
        std::string defaultExtension;
    };
    virtual std::optional<std::string> chooseOpenFile(const FileDialog& /*dialog*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> chooseSaveFile(const FileDialog& /*dialog*/) {
        return std::nullopt;
    }

    virtual void setClipboardText(const std::string& /*text*/) {}

    // Lets the user choose pieces of the catalogue at path and save them as a library, which
    // is loaded while the library may change.
    virtual void importCatalogue(const std::string& /*path*/) {}
};
