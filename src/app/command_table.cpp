// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_table.h"

#include "app/catalogue_commands.h"
#include "app/check_commands.h"
#include "app/command_window.h"
#include "app/display_commands.h"
#include "app/export_commands.h"
#include "app/help_commands.h"
#include "app/layer_commands.h"
#include "app/print_commands.h"
#include "app/program_commands.h"
#include "app/recent_commands.h"
#include "editing/align_command.h"
#include "editing/closing_text.h"
#include "editing/editing.h"
#include "editing/join_command.h"
#include "editing/undo_commands.h"
#include "files/clipboard_transfer.h"
#include "files/track_list.h"
#include "geometry/align.h"
#include "view/node_info.h"
#include "view/view_transform.h"

#include <algorithm>
#include <array>

namespace {

// A command that is one operation on the state.
template <auto Operation> void Run(CommandWindow& window, const CommandEvent&) {
    Operation(window.state());
}

// Align lays the library's flexible track as the track menu last met it.
void AlignWithMenuFlex(AppState& state) {
    AlignCommand(state, state.trackMenu.FlexType);
}

// Join lays the library's flexible track as the track menu last met it.
void JoinWithMenuFlex(AppState& state) {
    JoinCommand(state, state.trackMenu.FlexType);
}

// A refused align leaves the status line as it was.
void AlignAndShowClosing(AppState& state) {
    const uint64_t before = state.layout.revision;
    AlignWithMenuFlex(state);
    if (state.layout.revision != before) {
        ShowClosingAfterAlign(state);
    }
}

// Ordered by id. A null handler means that the command's work is not part of the program yet.
constexpr CommandRow kCommands[] = {
    {Command::ActivateLayer1, "Layer &1", "1", "Activate layer 1", ActivateLayerCommand},
    {Command::ActivateLayer2, "Layer &2", "2", "Activate layer 2", ActivateLayerCommand},
    {Command::ActivateLayer3, "Layer &3", "3", "Activate layer 3", ActivateLayerCommand},
    {Command::ActivateLayer4, "Layer &4", "4", "Activate layer 4", ActivateLayerCommand},
    {Command::ActivateLayer5, "Layer &5", "5", "Activate layer 5", ActivateLayerCommand},
    {Command::ActivateLayer6, "Layer &6", "6", "Activate layer 6", ActivateLayerCommand},
    {Command::ActivateLayer7, "Layer &7", "7", "Activate layer 7", ActivateLayerCommand},
    {Command::ActivateLayer8, "Layer &8", "8", "Activate layer 8", ActivateLayerCommand},
    {Command::ToggleInsertMode, "Change", "Ins", "Toggle change/insert mode",
     ToggleInsertModeCommand},
    {Command::LoadFrame, "Load &Frame...", nullptr, "Load layout frame", LoadFrameAndRedraw},
    {Command::LoadTrack, "&Load Track...", nullptr, "Load track menu", LoadLibraryAndRetile},
    {Command::TrackList, "&Track List...", nullptr, "Save track listing", Run<WriteTrackList>},
    {Command::ModifyCurrent, "&Modify...", nullptr, "Modify current node", ModifyCurrentCommand},
    {Command::New, "&New", "Ctrl+N", "Start new layout", NewCommand},
    {Command::PrintScale1to1, "1:1", nullptr, "Select printer scale 1:1", SelectPrintScaleCommand},
    {Command::PrintScale1to10, "1:10", nullptr, "Select printer scale 1:10",
     SelectPrintScaleCommand},
    {Command::PrintScale1to2, "1:2", nullptr, "Select printer scale 1:2", SelectPrintScaleCommand},
    {Command::PrintScale1to20, "1:20", nullptr, "Select printer scale 1:20",
     SelectPrintScaleCommand},
    {Command::PrintScale1to5, "1:5", nullptr, "Select printer scale 1:5", SelectPrintScaleCommand},
    {Command::PrintScale1to50, "1:50", nullptr, "Select printer scale 1:50",
     SelectPrintScaleCommand},
    {Command::SaveAs, "Save &As...", "Ctrl+Shift+S", "Save layout file", SaveAsCommand},
    {Command::Scale1to1, "1:1", nullptr, "Select scale 1:1", SelectScaleCommand},
    {Command::Scale1to10, "1:10", nullptr, "Select scale 1:10", SelectScaleCommand},
    {Command::Scale1to2, "1:2", nullptr, "Select scale 1:2", SelectScaleCommand},
    {Command::Scale1to20, "1:20", nullptr, "Select scale 1:20", SelectScaleCommand},
    {Command::Scale1to5, "1:5", nullptr, "Select scale 1:5", SelectScaleCommand},
    {Command::Scale1to50, "1:50", nullptr, "Select scale 1:50", SelectScaleCommand},
    {Command::DisplayLayer1, "Layer &1", "Alt+1", "Display layer 1", ShowLayerCommand},
    {Command::DisplayLayer2, "Layer &2", "Alt+2", "Display layer 2", ShowLayerCommand},
    {Command::DisplayLayer3, "Layer &3", "Alt+3", "Display layer 3", ShowLayerCommand},
    {Command::DisplayLayer4, "Layer &4", "Alt+4", "Display layer 4", ShowLayerCommand},
    {Command::DisplayLayer5, "Layer &5", "Alt+5", "Display layer 5", ShowLayerCommand},
    {Command::DisplayLayer6, "Layer &6", "Alt+6", "Display layer 6", ShowLayerCommand},
    {Command::DisplayLayer7, "Layer &7", "Alt+7", "Display layer 7", ShowLayerCommand},
    {Command::DisplayLayer8, "Layer &8", "Alt+8", "Display layer 8", ShowLayerCommand},
    {Command::Debug, "&Debug", nullptr, "Enable debug output window", nullptr},
    {Command::ShowExtent, "&Extent", nullptr, "Show layout extents", Run<ShowExtent>},
    {Command::ShowScaling, "&Scaling", nullptr, "Show scale and scroll data", Run<ShowScaling>},
    {Command::ShowMemory, "&Memory", nullptr, "Show memory usage", MemoryCommand},
    {Command::ShowTrackMenu, "Track &Menu", nullptr, "Display track menu", TrackMenuCommand},
    {Command::SwapEnds12, "&1Swap", nullptr, "Swap node 1 & 2 on turnout", SwapCommand},
    {Command::SwapEnds23, "&2Swap", nullptr, "Swap node 2 & 3 on turnout", SwapCommand},
    {Command::ThickTrack, "&Thick", nullptr, "Draw thick track", ThickCommand},
    {Command::ShowDistance, nullptr, nullptr, "Show distance between nodes", Run<ShowDistance>},
    {Command::ModifySelected, nullptr, nullptr, "Modify selected node", ModifyHitCommand},
    {Command::ToggleProjected, "&Projected", nullptr, "Show in projected mode", ProjectedCommand},
    {Command::ShowSelected, nullptr, nullptr, "Show info on selected node", ShowHitCommand},
    {Command::CustomScale, "&Custom", nullptr, "Select custom scaling", Run<CustomScaleCommand>},
    {Command::SelectedNumber, nullptr, nullptr, "Selected track node number", nullptr},
    {Command::Pan, nullptr, nullptr, "Move the display window", Run<ArmPan>},
    {Command::ToggleColors, "&Color", nullptr, "toggle track colors", ColorCommand},
    {Command::ColorsOff, nullptr, nullptr, "turn off track colors", ColorCommand},
    {Command::ColorsOn, nullptr, nullptr, "turn on track colors", ColorCommand},
    {Command::ToggleHidden, nullptr, "H", nullptr, Run<ToggleHidden>},
    {Command::ModifyCurrentKey, nullptr, "M", nullptr, ModifyCurrentCommand},
    {Command::StepUp, nullptr, "Up", nullptr, StepCommand},
    {Command::StepDown, nullptr, "Down", nullptr, Run<StepBack>},
    {Command::StepLeft, nullptr, "Left", nullptr, StepCommand},
    {Command::StepRight, nullptr, "Right", nullptr, StepCommand},
    {Command::Align, "Align", nullptr, nullptr, Run<AlignAndShowClosing>},
    {Command::UnitsMm, "&mm", nullptr, nullptr, UnitsCommand},
    {Command::UnitsInch, "&inch", nullptr, nullptr, UnitsCommand},
    {Command::FitLayout, "&Fit Layout", "Home", "Show the whole layout", Run<FitLayout>},
    {Command::ChangeMode, nullptr, nullptr, "Set change mode", InsertModeButtonCommand},
    {Command::LayerButton1, nullptr, nullptr, "Enable layer 1", LayerButtonCommand},
    {Command::LayerButton2, nullptr, nullptr, "Enable layer 2", LayerButtonCommand},
    {Command::LayerButton3, nullptr, nullptr, "Enable layer 3", LayerButtonCommand},
    {Command::LayerButton4, nullptr, nullptr, "Enable layer 4", LayerButtonCommand},
    {Command::LayerButton5, nullptr, nullptr, "Enable layer 5", LayerButtonCommand},
    {Command::LayerButton6, nullptr, nullptr, "Enable layer 6", LayerButtonCommand},
    {Command::LayerButton7, nullptr, nullptr, "Enable layer 7", LayerButtonCommand},
    {Command::LayerButton8, nullptr, nullptr, "Enable layer 8", LayerButtonCommand},
    {Command::About, "&About...", nullptr, "Who made the program", AboutCommand},
    {Command::Calculator, "&Calculator...", nullptr, "Calculator", CalculatorCommand},
    {Command::ShowCentres, nullptr, nullptr, "Show circle centers", SwitchCommand},
    {Command::Copy, "&Copy\tCtrl+C", "Ctrl+C", "Copy track to clipboard", CopyCommand},
    {Command::Cut, "Cu&t\tCtrl+X", "Ctrl+X", "Move track to clipboard", Run<CutTrack>},
    {Command::Delete, "&Delete", "Del", "Delete one track", Run<DeletePiece>},
    {Command::Exit, "E&xit", "Ctrl+Q", "Leave program", ExitCommand},
    {Command::ShowFrame, "&Frame", nullptr, "Show layout frame", SwitchCommand},
    {Command::Goto, "&Goto node...", nullptr, "Goto node by number", GotoCommand},
    {Command::ShowGrid, "&Grid", nullptr, "Show measuring grid", SwitchCommand},
    {Command::InsertMode, nullptr, nullptr, "Set insert mode", InsertModeButtonCommand},
    {Command::ShowBoxes, "&Boxes", nullptr, "Show nodes", SwitchCommand},
    {Command::Open, "&Open...", "Ctrl+O", "Open layout file", OpenCommand},
    {Command::Paste, "&Paste\tCtrl+V", "Ctrl+V", "Paste track from clipboard", Run<PasteTrack>},
    {Command::Print, "&Print", "Ctrl+P", "Print layout", PrintCommand},
    {Command::ProjectedMode, nullptr, nullptr, "Show in procjected mode", ProjectedCommand},
    {Command::Rotate, "&Rotate...", nullptr, "Rotate and move layer root node", RotateCommand},
    {Command::Save, "&Save", "Ctrl+S", "Save layout file", SaveCommand},
    {Command::ShowLegend, "&Legend", nullptr, "Show node coordinates", SwitchCommand},
    {Command::ShowNumbers, "&Number", nullptr, "Show node numbers", SwitchCommand},
    {Command::StationMode, nullptr, nullptr, "Show in station mode", ProjectedCommand},
    {Command::ZoomIn, nullptr, "+", "Zoom in", Run<ZoomIn>},
    {Command::ZoomOut, nullptr, "-", "Zoom out", Run<ZoomOut>},
    {Command::ZRange, "&Z range", nullptr, "Set vertical clipping range", ZRangeCommand},
    {Command::ShowText, "Te&xt", nullptr, nullptr, SwitchCommand},
    {Command::Undo, "&Undo\tCtrl+Z", "Ctrl+Z", "Undo the last change", Run<UndoStep>},
    {Command::Redo, "Re&do\tCtrl+Y", "Ctrl+Y; Ctrl+Shift+Z", "Redo the change undone last",
     Run<RedoStep>},
    {Command::UserGuide, "User &Guide", "F1", "Show the user guide", GuideCommand},
    {Command::KeysAndMouse, "&Keys and Mouse", nullptr, "Show every key and mouse action",
     KeysCommand},
    {Command::PrintPreview, "Print Pre&view", nullptr, "Show the sheets that Print makes",
     PrintPreviewCommand},
    {Command::RecentFiles, "&Recent Files", nullptr, "Open a layout file used lately", nullptr},
    {Command::RecentFile1, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {Command::RecentFile2, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {Command::RecentFile3, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {Command::RecentFile4, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {Command::RecentFile5, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {Command::RecentFile6, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {Command::RecentFile7, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {Command::RecentFile8, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {Command::Export, "&Export...", nullptr, "Export the plan as PDF, SVG or PNG", ExportCommand},
    {Command::ExportPartsList, "Export &Parts List...", nullptr,
     "Save the parts list for a spreadsheet", ExportPartsListCommand},
    {Command::ImportTrack, "&Import Track...", nullptr, "Convert a track catalogue into a library",
     ImportTrackCommand},
    {Command::EditBaseboard, "Edit &Baseboard...", nullptr,
     "Draw the baseboard, its openings and walls", BaseboardCommand},
    {Command::ShowGrades, "Gra&des", nullptr, "Colour the track by its grade", SwitchCommand},
    {Command::Profile, "Pr&ofile", nullptr, "Show the height profile from the current node",
     ProfileCommand},
    {Command::ProfileFromSelected, nullptr, nullptr,
     "Show the height profile from the selected node", ProfileCommand},
    {Command::CheckLayout, "&Check Layout...", nullptr, "Check grades, clearances and gaps",
     CheckLayoutCommand},
    {Command::View3D, "&3D View", "F3", "Show the layout in 3D", View3DCommand},
    {Command::View3DAtSelected, nullptr, nullptr, "Show the layout in 3D about the selected node",
     View3DCommand},
    {Command::ShowRails, "&Rails", nullptr, "Draw both rails and the sleepers", SwitchCommand},
    {Command::PrintPieceNames, "Piece &Names", nullptr,
     "Write each piece's name beside it on the sheets", PrintPieceNamesCommand},
    {Command::Join, "&Join", "J", "Close the track from the current to the hit node",
     Run<JoinWithMenuFlex>},
    {Command::JoinSettings, "Join &Settings...", nullptr,
     "Minimum radius, easements and closing tolerance", JoinSettingsCommand},
};

constexpr size_t kHelpLength = 49;

} // namespace

std::span<const CommandRow> CommandTable() {
    return kCommands;
}

const CommandRow* FindCommand(Command id) {
    const auto* found =
        std::lower_bound(std::begin(kCommands), std::end(kCommands), id,
                         [](const CommandRow& row, Command key) { return row.id < key; });
    return found != std::end(kCommands) && found->id == id ? found : nullptr;
}

std::string CommandHelp(Command id) {
    const CommandRow* command = FindCommand(id);
    if (command == nullptr || command->help == nullptr) {
        return {};
    }
    return std::string(command->help).substr(0, kHelpLength);
}
