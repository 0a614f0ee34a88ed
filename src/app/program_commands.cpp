#include "app/program_commands.h"

#include "app/confirm_discard.h"
#include "app/main_window.h"
#include "model/app_state.h"

namespace {

constexpr int kOk = 1;

// Runs an editing dialog; what it confirmed changes the layout.
void runEditingDialog(AppState& state, const char* templateName) {
    if (state.platform->runDialog(templateName) == kOk) {
        state.layout.Modified = true;
        state.platform->invalidateView();
    }
}

void runModify(AppState& state) {
    if (state.layout.NodeHit == nullptr) {
        state.platform->beep();
        return;
    }
    runEditingDialog(state, "MODIFYBOX");
}

} // namespace

void NewCommand(MainWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    if (ConfirmDiscard(state)) {
        return;
    }
    state.switches.TrackLibraryChangeable = true;
    state.layout.Modified = false;
    state.LayoutFileName.clear();
    window.setTitle({});
    state.platform->invalidateView();
}

void ExitCommand(MainWindow& window, const CommandEvent&) {
    if (ConfirmDiscard(window.state())) {
        return;
    }
    window.exitProgram();
}

void ModifyCurrentCommand(MainWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    state.layout.NodeHit = state.layout.CurNode;
    runModify(state);
}

void ModifyHitCommand(MainWindow& window, const CommandEvent&) {
    runModify(window.state());
}

void RotateCommand(MainWindow& window, const CommandEvent&) {
    runEditingDialog(window.state(), "ROTATEBOX");
}

void GotoCommand(MainWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    TrackNode* remembered = state.layout.CurNode;
    if (state.platform->runDialog("GOTOBOX") != kOk) {
        return;
    }
    if (state.layout.CurNode == nullptr) {
        state.layout.CurNode = remembered;
        return;
    }
    state.platform->relabelCurrent(remembered);
}

void AboutCommand(MainWindow& window, const CommandEvent&) {
    window.state().platform->runDialog("ABOUTBOX");
}

void CalculatorCommand(MainWindow& window, const CommandEvent&) {
    window.state().platform->runDialog("CALCBOX");
}

void ZRangeCommand(MainWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    if (state.platform->runDialog("ZRANGEBOX") == kOk) {
        state.platform->invalidateView();
    }
}
