// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_commands.h"

#include "app/app_state.h"
#include "app/command_window.h"
#include "app/confirm_discard.h"
#include "app/user_settings.h"
#include "editing/editing.h"
#include "files/clipboard_transfer.h"
#include "files/layout_commands.h"
#include "files/library_commands.h"
#include "library/library_file.h"
#include "model/nodes.h"
#include "view/frame_file.h"
#include "view/node_info.h"
#include "view/recompute.h"
#include "view/view_transform.h"

namespace {

// Carries out the program's menu and key commands. A handler takes the shared state from the
// window, lets a dialog or a file function change it, and then asks the platform to redraw where
// the picture may differ. Commands that would replace or leave the layout ask confirmDiscard first
// and stop when it returns true. Dialogs that edit the layout go through runEditingDialog, which
// marks it modified only when the dialog returns kOk.
constexpr int kOk = 1;

// Runs an editing dialog; what it confirmed changes the layout.
void runEditingDialog(AppState& state, const char* templateName) {
    if (state.platform->runDialog(templateName) == kOk) {
        state.layout.Modified = true;
        state.platform->invalidateView();
    }
}

void runModify(AppState& state) {
    // The modify commands act on the hit node; with none, the user hears a beep and no dialog
    // opens.
    if (state.layout.NodeHit == nullptr) {
        state.platform->beep();
        return;
    }
    runEditingDialog(state, "MODIFYBOX");
}

// The board chosen for new layouts, in place of the frame shown; a file that cannot be read is
// reported and leaves the frame as it is.
void startOnBoard(AppState& state, const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Read into a local frame, so that a failed read cannot leave state.frame half replaced.
    Frame frame;
    if (ReadFrameFile(*state.platform, frame, path) == FrameNotOpened) {
        return;
    }
    frame.FramePath = path;
    state.frame = frame;
}

} // namespace

void NewCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    // Asked before anything is reset: stopping here leaves the layout, its file name and the title
    // as they were.
    if (window.confirmDiscard()) {
        return;
    }
    state.libraryLock.TrackLibraryChangeable = true;
    state.layout.Modified = false;
    state.LayoutFileName.clear();
    window.setTitle({});
    NewLayout(state);
    // Runs after NewLayout, so that the chosen board replaces whatever frame is in the state by
    // then. With no board set, that frame stays.
    startOnBoard(state, window.settings().newLayoutFrame());
    state.platform->invalidateView();
}

void ExitCommand(CommandWindow& window, const CommandEvent&) {
    if (window.confirmDiscard()) {
        return;
    }
    window.exitProgram();
}

void ModifyCurrentCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    // runModify looks only at NodeHit, so the current node is made the hit node first, and it
    // stays so after the dialog.
    state.layout.NodeHit = state.layout.CurNode;
    runModify(state);
}

void ModifyHitCommand(CommandWindow& window, const CommandEvent&) {
    runModify(window.state());
}

void RotateCommand(CommandWindow& window, const CommandEvent&) {
    runEditingDialog(window.state(), "ROTATEBOX");
}

void GotoCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    // Taken before the dialog, which may change CurNode: the old node is needed to relabel it, or
    // to put it back.
    TrackNode* remembered = state.layout.CurNode;
    if (state.platform->runDialog("GOTOBOX") != kOk) {
        return;
    }
    // A confirmed dialog can still leave no current node; the former one is then restored and
    // nothing is relabelled.
    if (state.layout.CurNode == nullptr) {
        state.layout.CurNode = remembered;
        return;
    }
    state.platform->relabelCurrent(remembered);
    ShowNodeStatus(state, state.layout.CurNode);
}

void AboutCommand(CommandWindow& window, const CommandEvent&) {
    window.state().platform->runDialog("ABOUTBOX");
}

void BaseboardCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    UserSettings& settings = window.settings();
    // The dialog starts from the stored setting. Its result code is not looked at: a difference
    // afterwards is what counts as a change.
    state.dialogs.NewLayoutFrame = settings.newLayoutFrame();
    state.platform->runDialog("BOARDBOX");
    if (state.dialogs.NewLayoutFrame != settings.newLayoutFrame()) {
        settings.setNewLayoutFrame(state.dialogs.NewLayoutFrame);
    }
}

void JoinSettingsCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    if (state.platform->runDialog("JOINBOX") == kOk) {
        window.settings().setJoinSettings(state.join);
    }
}

void CalculatorCommand(CommandWindow& window, const CommandEvent&) {
    window.state().platform->runDialog("CALCBOX");
}

void ZRangeCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    // Computed ahead of the dialog, so that the extent belongs to the layout as it is now.
    ComputeExtent(state);
    if (state.platform->runDialog("ZRANGEBOX") == kOk) {
        state.platform->invalidateView();
    }
}

void OpenCommand(CommandWindow& window, const CommandEvent&) {
    if (window.confirmDiscard()) {
        return;
    }
    // Must be read before OpenLayout can change it, as layoutChildrenAfter is given the count from
    // before the opening.
    const uint32_t placements = window.state().layout.placements;
    OpenLayout(window.state());
    window.layoutChildrenAfter(placements);
}

void SaveCommand(CommandWindow& window, const CommandEvent&) {
    SaveLayout(window.state(), false);
}

void SaveAsCommand(CommandWindow& window, const CommandEvent&) {
    SaveLayout(window.state(), true);
}

void LoadFrameAndRedraw(CommandWindow& window, const CommandEvent&) {
    LoadFrameCommand(window.state());
    window.state().platform->invalidateView();
}

void LoadLibraryAndRetile(CommandWindow& window, const CommandEvent&) {
    // While the library is locked the command does nothing; NewCommand unlocks it.
    if (!window.state().libraryLock.TrackLibraryChangeable) {
        return;
    }
    LoadLibraryCommand(window.state());
    window.layoutChildren();
}

void SelectScaleCommand(CommandWindow& window, const CommandEvent& event) {
    SelectScale(window.state(), static_cast<uint16_t>(CommandId(event.id)));
}

void SwapCommand(CommandWindow& window, const CommandEvent& event) {
    // SwapEnds12 gives 0; the other swap command, SwapEnds23, gives 1.
    SwapEnds(window.state(), event.id == Command::SwapEnds12 ? 0 : 1);
}

void StepCommand(CommandWindow& window, const CommandEvent& event) {
    StepCurNode(window.state(), CommandId(event.id));
}

void ShowHitCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    ShowNodeStatus(state, state.layout.NodeHit);
}

void CopyCommand(CommandWindow& window, const CommandEvent&) {
    CopyTrack(window.state());
}
