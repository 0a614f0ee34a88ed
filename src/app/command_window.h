// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app_state.h"

#include <cstdint>
#include <string>

class LayoutView;
class UserSettings;
class QWidget;
struct TrackNode;

// What the command handlers need of the main window, so that they depend on this much and not
// on the window that dispatches them.
class CommandWindow {
public:
    virtual AppState& state() = 0;
    // The window that the dialogs of a command belong to.
    virtual QWidget& dialogParent() = 0;
    virtual LayoutView* layoutView() const = 0;
    // What the program remembers for the user between runs.
    virtual UserSettings& settings() = 0;

    // Places the children for the current client size, making those that do not exist yet.
    virtual void layoutChildren() = 0;
    // The same after a command that may have placed the whole layout again: the layout is only
    // placed and repainted once more when neither that command nor the new tiling did so since
    // Layout::placements was `placements`.
    virtual void layoutChildrenAfter(uint32_t placements) = 0;
    // The title for the layout file's path; empty means "(untitled)".
    virtual void setTitle(const std::string& fileName) = 0;
    // Closes the window without asking again.
    virtual void exitProgram() = 0;
    // The discard question: true when the caller must not go on. The recovery copy stays until
    // another layout has taken the place of the work or the program ends.
    virtual bool confirmDiscard() = 0;
    // The recent file at that place in the list, after the discard question; a file that is
    // gone is taken off the list.
    virtual void openRecentFile(int index) = 0;
    // The profile window from that node, made and placed beside the view the first time.
    virtual void showProfile(const TrackNode* node) = 0;
    // Looks at the node when there is one.
    virtual void show3DView(const TrackNode* at) = 0;
    // The layout check's window, with the layout checked as it is now.
    virtual void showCheck() = 0;

protected:
    ~CommandWindow() = default;
};
