// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_table.h"

#include "app/catalogue_commands.h"
#include "app/check_commands.h"
#include "app/command_window.h"
#include "app/display_commands.h"
#include "app/export_commands.h"
#include "app/help_commands.h"
#include "app/language_commands.h"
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

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

// A command that is one operation on the state.
template <auto Operation> void Run(CommandWindow& window, const CommandEvent&) {
    // The operation is a template argument and not a stored value, so each Run<...> in the table
    // is a plain function with the signature of a handler, and the row carries no extra data. The
    // whole AppState is passed, which also fits an operation that asks for just one of its base
    // contexts. The event is dropped, and so is any result: an operation run this way cannot tell
    // which command called it. Handlers shared by several rows, such as ActivateLayerCommand for
    // the eight layers, therefore stand in the table directly, where they receive the event.
    Operation(window.state());
}

// Align lays the library's flexible track as the track menu last met it.
void AlignWithMenuFlex(AppState& state) {
    // Run passes nothing but the state, while AlignCommand wants the flexible track's type as a
    // second argument; this wrapper supplies it. The type is read at each call, not when the table
    // is built, so the value that the track menu holds at that moment counts.
    AlignCommand(state, state.trackMenu.FlexType);
}

// Join lays the library's flexible track as the track menu last met it.
void JoinWithMenuFlex(AppState& state) {
    // Supplies the second argument in the same way as for Align. The Join row runs this wrapper
    // directly, without the comparison of revisions that the Align row goes through, so nothing is
    // added here to the status line after a join.
    JoinCommand(state, state.trackMenu.FlexType);
}

// A refused align leaves the status line as it was.
void AlignAndShowClosing(AppState& state) {
    // Has to be read before the align runs, because the function compares it with the value
    // afterwards. It is a copy, not a reference: a reference would follow the change and the two
    // would always be equal.
    const uint64_t before = state.layout.revision;
    // Returns nothing, so the outcome can be seen only in the layout itself.
    AlignWithMenuFlex(state);
    // Any difference counts as a change, whether the revision moved by one step or by several.
    // With revision 12 before and 12 after, the align did nothing and the function ends here; with
    // 12 before and 13 after, the closing text is shown.
    if (state.layout.revision != before) {
        // Comes after the align so that the text is made from the state as the align left it.
        ShowClosingAfterAlign(state);
    }
}

// Ordered by id. A null handler means that the command's work is not part of the program yet.
constexpr CommandRow kCommands[] = {
    {Command::ActivateLayer1, QT_TRANSLATE_NOOP("Command", "Layer &1"), "1",
     QT_TRANSLATE_NOOP("Command", "Activate layer 1"), ActivateLayerCommand},
    {Command::ActivateLayer2, QT_TRANSLATE_NOOP("Command", "Layer &2"), "2",
     QT_TRANSLATE_NOOP("Command", "Activate layer 2"), ActivateLayerCommand},
    {Command::ActivateLayer3, QT_TRANSLATE_NOOP("Command", "Layer &3"), "3",
     QT_TRANSLATE_NOOP("Command", "Activate layer 3"), ActivateLayerCommand},
    {Command::ActivateLayer4, QT_TRANSLATE_NOOP("Command", "Layer &4"), "4",
     QT_TRANSLATE_NOOP("Command", "Activate layer 4"), ActivateLayerCommand},
    {Command::ActivateLayer5, QT_TRANSLATE_NOOP("Command", "Layer &5"), "5",
     QT_TRANSLATE_NOOP("Command", "Activate layer 5"), ActivateLayerCommand},
    {Command::ActivateLayer6, QT_TRANSLATE_NOOP("Command", "Layer &6"), "6",
     QT_TRANSLATE_NOOP("Command", "Activate layer 6"), ActivateLayerCommand},
    {Command::ActivateLayer7, QT_TRANSLATE_NOOP("Command", "Layer &7"), "7",
     QT_TRANSLATE_NOOP("Command", "Activate layer 7"), ActivateLayerCommand},
    {Command::ActivateLayer8, QT_TRANSLATE_NOOP("Command", "Layer &8"), "8",
     QT_TRANSLATE_NOOP("Command", "Activate layer 8"), ActivateLayerCommand},
    {Command::ToggleInsertMode, QT_TRANSLATE_NOOP("Command", "Change"), "Ins",
     QT_TRANSLATE_NOOP("Command", "Toggle change/insert mode"), ToggleInsertModeCommand},
    {Command::LoadFrame, QT_TRANSLATE_NOOP("Command", "Load &Frame..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Load layout frame"), LoadFrameAndRedraw},
    {Command::LoadTrack, QT_TRANSLATE_NOOP("Command", "&Load Track..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Load track menu"), LoadLibraryAndRetile},
    {Command::TrackList, QT_TRANSLATE_NOOP("Command", "&Track List..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Save track listing"), Run<WriteTrackList>},
    {Command::ModifyCurrent, QT_TRANSLATE_NOOP("Command", "&Modify..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Modify current node"), ModifyCurrentCommand},
    {Command::New, QT_TRANSLATE_NOOP("Command", "&New"), "Ctrl+N",
     QT_TRANSLATE_NOOP("Command", "Start new layout"), NewCommand},
    {Command::PrintScale1to1, QT_TRANSLATE_NOOP("Command", "1:1"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select printer scale 1:1"), SelectPrintScaleCommand},
    {Command::PrintScale1to10, QT_TRANSLATE_NOOP("Command", "1:10"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select printer scale 1:10"), SelectPrintScaleCommand},
    {Command::PrintScale1to2, QT_TRANSLATE_NOOP("Command", "1:2"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select printer scale 1:2"), SelectPrintScaleCommand},
    {Command::PrintScale1to20, QT_TRANSLATE_NOOP("Command", "1:20"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select printer scale 1:20"), SelectPrintScaleCommand},
    {Command::PrintScale1to5, QT_TRANSLATE_NOOP("Command", "1:5"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select printer scale 1:5"), SelectPrintScaleCommand},
    {Command::PrintScale1to50, QT_TRANSLATE_NOOP("Command", "1:50"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select printer scale 1:50"), SelectPrintScaleCommand},
    {Command::SaveAs, QT_TRANSLATE_NOOP("Command", "Save &As..."), "Ctrl+Shift+S",
     QT_TRANSLATE_NOOP("Command", "Save layout file"), SaveAsCommand},
    {Command::Scale1to1, QT_TRANSLATE_NOOP("Command", "1:1"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select scale 1:1"), SelectScaleCommand},
    {Command::Scale1to10, QT_TRANSLATE_NOOP("Command", "1:10"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select scale 1:10"), SelectScaleCommand},
    {Command::Scale1to2, QT_TRANSLATE_NOOP("Command", "1:2"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select scale 1:2"), SelectScaleCommand},
    {Command::Scale1to20, QT_TRANSLATE_NOOP("Command", "1:20"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select scale 1:20"), SelectScaleCommand},
    {Command::Scale1to5, QT_TRANSLATE_NOOP("Command", "1:5"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select scale 1:5"), SelectScaleCommand},
    {Command::Scale1to50, QT_TRANSLATE_NOOP("Command", "1:50"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select scale 1:50"), SelectScaleCommand},
    {Command::DisplayLayer1, QT_TRANSLATE_NOOP("Command", "Layer &1"), "Alt+1",
     QT_TRANSLATE_NOOP("Command", "Display layer 1"), ShowLayerCommand},
    {Command::DisplayLayer2, QT_TRANSLATE_NOOP("Command", "Layer &2"), "Alt+2",
     QT_TRANSLATE_NOOP("Command", "Display layer 2"), ShowLayerCommand},
    {Command::DisplayLayer3, QT_TRANSLATE_NOOP("Command", "Layer &3"), "Alt+3",
     QT_TRANSLATE_NOOP("Command", "Display layer 3"), ShowLayerCommand},
    {Command::DisplayLayer4, QT_TRANSLATE_NOOP("Command", "Layer &4"), "Alt+4",
     QT_TRANSLATE_NOOP("Command", "Display layer 4"), ShowLayerCommand},
    {Command::DisplayLayer5, QT_TRANSLATE_NOOP("Command", "Layer &5"), "Alt+5",
     QT_TRANSLATE_NOOP("Command", "Display layer 5"), ShowLayerCommand},
    {Command::DisplayLayer6, QT_TRANSLATE_NOOP("Command", "Layer &6"), "Alt+6",
     QT_TRANSLATE_NOOP("Command", "Display layer 6"), ShowLayerCommand},
    {Command::DisplayLayer7, QT_TRANSLATE_NOOP("Command", "Layer &7"), "Alt+7",
     QT_TRANSLATE_NOOP("Command", "Display layer 7"), ShowLayerCommand},
    {Command::DisplayLayer8, QT_TRANSLATE_NOOP("Command", "Layer &8"), "Alt+8",
     QT_TRANSLATE_NOOP("Command", "Display layer 8"), ShowLayerCommand},
    {Command::Debug, QT_TRANSLATE_NOOP("Command", "&Debug"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Enable debug output window"), nullptr},
    {Command::ShowExtent, QT_TRANSLATE_NOOP("Command", "&Extent"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show layout extents"), Run<ShowExtent>},
    {Command::ShowScaling, QT_TRANSLATE_NOOP("Command", "&Scaling"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show scale and scroll data"), Run<ShowScaling>},
    {Command::ShowMemory, QT_TRANSLATE_NOOP("Command", "&Memory"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show memory usage"), MemoryCommand},
    {Command::ShowTrackMenu, QT_TRANSLATE_NOOP("Command", "Track &Menu"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Display track menu"), TrackMenuCommand},
    {Command::SwapEnds12, QT_TRANSLATE_NOOP("Command", "&1Swap"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Swap node 1 & 2 on turnout"), SwapCommand},
    {Command::SwapEnds23, QT_TRANSLATE_NOOP("Command", "&2Swap"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Swap node 2 & 3 on turnout"), SwapCommand},
    {Command::ThickTrack, QT_TRANSLATE_NOOP("Command", "&Thick"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Draw thick track"), ThickCommand},
    {Command::ShowDistance, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Show distance between nodes"), Run<ShowDistance>},
    {Command::ModifySelected, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Modify selected node"), ModifyHitCommand},
    {Command::ToggleProjected, QT_TRANSLATE_NOOP("Command", "&Projected"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show in projected mode"), ProjectedCommand},
    {Command::ShowSelected, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Show info on selected node"), ShowHitCommand},
    {Command::CustomScale, QT_TRANSLATE_NOOP("Command", "&Custom"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Select custom scaling"), Run<CustomScaleCommand>},
    {Command::SelectedNumber, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Selected track node number"), nullptr},
    {Command::Pan, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Move the display window"),
     Run<ArmPan>},
    {Command::ToggleColors, QT_TRANSLATE_NOOP("Command", "&Color"), nullptr,
     QT_TRANSLATE_NOOP("Command", "toggle track colors"), ColorCommand},
    {Command::ColorsOff, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "turn off track colors"),
     ColorCommand},
    {Command::ColorsOn, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "turn on track colors"),
     ColorCommand},
    {Command::ToggleHidden, nullptr, "H", nullptr, Run<ToggleHidden>},
    {Command::ModifyCurrentKey, nullptr, "M", nullptr, ModifyCurrentCommand},
    {Command::StepUp, nullptr, "Up", nullptr, StepCommand},
    {Command::StepDown, nullptr, "Down", nullptr, Run<StepBack>},
    {Command::StepLeft, nullptr, "Left", nullptr, StepCommand},
    {Command::StepRight, nullptr, "Right", nullptr, StepCommand},
    {Command::Align, QT_TRANSLATE_NOOP("Command", "Align"), nullptr, nullptr,
     Run<AlignAndShowClosing>},
    {Command::UnitsMm, QT_TRANSLATE_NOOP("Command", "&mm"), nullptr, nullptr, UnitsCommand},
    {Command::UnitsInch, QT_TRANSLATE_NOOP("Command", "&inch"), nullptr, nullptr, UnitsCommand},
    {Command::FitLayout, QT_TRANSLATE_NOOP("Command", "&Fit Layout"), "Home",
     QT_TRANSLATE_NOOP("Command", "Show the whole layout"), Run<FitLayout>},
    {Command::ChangeMode, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Set change mode"),
     InsertModeButtonCommand},
    {Command::LayerButton1, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Enable layer 1"),
     LayerButtonCommand},
    {Command::LayerButton2, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Enable layer 2"),
     LayerButtonCommand},
    {Command::LayerButton3, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Enable layer 3"),
     LayerButtonCommand},
    {Command::LayerButton4, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Enable layer 4"),
     LayerButtonCommand},
    {Command::LayerButton5, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Enable layer 5"),
     LayerButtonCommand},
    {Command::LayerButton6, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Enable layer 6"),
     LayerButtonCommand},
    {Command::LayerButton7, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Enable layer 7"),
     LayerButtonCommand},
    {Command::LayerButton8, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Enable layer 8"),
     LayerButtonCommand},
    {Command::About, QT_TRANSLATE_NOOP("Command", "&About..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Who made the program"), AboutCommand},
    {Command::Calculator, QT_TRANSLATE_NOOP("Command", "&Calculator..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Calculator"), CalculatorCommand},
    {Command::ShowCentres, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Show circle centers"),
     SwitchCommand},
    {Command::Copy, QT_TRANSLATE_NOOP("Command", "&Copy\tCtrl+C"), "Ctrl+C",
     QT_TRANSLATE_NOOP("Command", "Copy track to clipboard"), CopyCommand},
    {Command::Cut, QT_TRANSLATE_NOOP("Command", "Cu&t\tCtrl+X"), "Ctrl+X",
     QT_TRANSLATE_NOOP("Command", "Move track to clipboard"), Run<CutTrack>},
    {Command::Delete, QT_TRANSLATE_NOOP("Command", "&Delete"), "Del",
     QT_TRANSLATE_NOOP("Command", "Delete one track"), Run<DeletePiece>},
    {Command::Exit, QT_TRANSLATE_NOOP("Command", "E&xit"), "Ctrl+Q",
     QT_TRANSLATE_NOOP("Command", "Leave program"), ExitCommand},
    {Command::ShowFrame, QT_TRANSLATE_NOOP("Command", "&Frame"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show layout frame"), SwitchCommand},
    {Command::Goto, QT_TRANSLATE_NOOP("Command", "&Goto node..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Goto node by number"), GotoCommand},
    {Command::ShowGrid, QT_TRANSLATE_NOOP("Command", "&Grid"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show measuring grid"), SwitchCommand},
    {Command::InsertMode, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Set insert mode"),
     InsertModeButtonCommand},
    {Command::ShowBoxes, QT_TRANSLATE_NOOP("Command", "&Boxes"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show nodes"), SwitchCommand},
    {Command::Open, QT_TRANSLATE_NOOP("Command", "&Open..."), "Ctrl+O",
     QT_TRANSLATE_NOOP("Command", "Open layout file"), OpenCommand},
    {Command::Paste, QT_TRANSLATE_NOOP("Command", "&Paste\tCtrl+V"), "Ctrl+V",
     QT_TRANSLATE_NOOP("Command", "Paste track from clipboard"), Run<PasteTrack>},
    {Command::Print, QT_TRANSLATE_NOOP("Command", "&Print"), "Ctrl+P",
     QT_TRANSLATE_NOOP("Command", "Print layout"), PrintCommand},
    {Command::ProjectedMode, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Show in procjected mode"), ProjectedCommand},
    {Command::Rotate, QT_TRANSLATE_NOOP("Command", "&Rotate..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Rotate and move layer root node"), RotateCommand},
    {Command::Save, QT_TRANSLATE_NOOP("Command", "&Save"), "Ctrl+S",
     QT_TRANSLATE_NOOP("Command", "Save layout file"), SaveCommand},
    {Command::ShowLegend, QT_TRANSLATE_NOOP("Command", "&Legend"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show node coordinates"), SwitchCommand},
    {Command::ShowNumbers, QT_TRANSLATE_NOOP("Command", "&Number"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show node numbers"), SwitchCommand},
    {Command::StationMode, nullptr, nullptr, QT_TRANSLATE_NOOP("Command", "Show in station mode"),
     ProjectedCommand},
    {Command::ZoomIn, nullptr, "+", QT_TRANSLATE_NOOP("Command", "Zoom in"), Run<ZoomIn>},
    {Command::ZoomOut, nullptr, "-", QT_TRANSLATE_NOOP("Command", "Zoom out"), Run<ZoomOut>},
    {Command::ZRange, QT_TRANSLATE_NOOP("Command", "&Z range"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Set vertical clipping range"), ZRangeCommand},
    {Command::ShowText, QT_TRANSLATE_NOOP("Command", "Te&xt"), nullptr, nullptr, SwitchCommand},
    {Command::Undo, QT_TRANSLATE_NOOP("Command", "&Undo\tCtrl+Z"), "Ctrl+Z",
     QT_TRANSLATE_NOOP("Command", "Undo the last change"), Run<UndoStep>},
    {Command::Redo, QT_TRANSLATE_NOOP("Command", "Re&do\tCtrl+Y"), "Ctrl+Y; Ctrl+Shift+Z",
     QT_TRANSLATE_NOOP("Command", "Redo the change undone last"), Run<RedoStep>},
    {Command::UserGuide, QT_TRANSLATE_NOOP("Command", "User &Guide"), "F1",
     QT_TRANSLATE_NOOP("Command", "Show the user guide"), GuideCommand},
    {Command::KeysAndMouse, QT_TRANSLATE_NOOP("Command", "&Keys and Mouse"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show every key and mouse action"), KeysCommand},
    {Command::PrintPreview, QT_TRANSLATE_NOOP("Command", "Print Pre&view"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show the sheets that Print makes"), PrintPreviewCommand},
    {Command::RecentFiles, QT_TRANSLATE_NOOP("Command", "&Recent Files"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Open a layout file used lately"), nullptr},
    {Command::RecentFile1, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Open this layout file again"), RecentFileCommand},
    {Command::RecentFile2, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Open this layout file again"), RecentFileCommand},
    {Command::RecentFile3, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Open this layout file again"), RecentFileCommand},
    {Command::RecentFile4, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Open this layout file again"), RecentFileCommand},
    {Command::RecentFile5, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Open this layout file again"), RecentFileCommand},
    {Command::RecentFile6, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Open this layout file again"), RecentFileCommand},
    {Command::RecentFile7, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Open this layout file again"), RecentFileCommand},
    {Command::RecentFile8, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Open this layout file again"), RecentFileCommand},
    {Command::Export, QT_TRANSLATE_NOOP("Command", "&Export..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Export the plan as PDF, SVG or PNG"), ExportCommand},
    {Command::ExportPartsList, QT_TRANSLATE_NOOP("Command", "Export &Parts List..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Save the parts list for a spreadsheet"), ExportPartsListCommand},
    {Command::ImportTrack, QT_TRANSLATE_NOOP("Command", "&Import Track..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Convert a track catalogue into a library"), ImportTrackCommand},
    {Command::EditBaseboard, QT_TRANSLATE_NOOP("Command", "Edit &Baseboard..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Draw the baseboard, its openings and walls"), BaseboardCommand},
    {Command::ShowGrades, QT_TRANSLATE_NOOP("Command", "Gra&des"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Colour the track by its grade"), SwitchCommand},
    {Command::Profile, QT_TRANSLATE_NOOP("Command", "Pr&ofile"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Show the height profile from the current node"), ProfileCommand},
    {Command::ProfileFromSelected, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Show the height profile from the selected node"),
     ProfileCommand},
    {Command::CheckLayout, QT_TRANSLATE_NOOP("Command", "&Check Layout..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Check grades, clearances and gaps"), CheckLayoutCommand},
    {Command::View3D, QT_TRANSLATE_NOOP("Command", "&3D View"), "F3",
     QT_TRANSLATE_NOOP("Command", "Show the layout in 3D"), View3DCommand},
    {Command::View3DAtSelected, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Command", "Show the layout in 3D about the selected node"), View3DCommand},
    {Command::ShowRails, QT_TRANSLATE_NOOP("Command", "&Rails"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Draw both rails and the sleepers"), SwitchCommand},
    {Command::PrintPieceNames, QT_TRANSLATE_NOOP("Command", "Piece &Names"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Write each piece's name beside it on the sheets"),
     PrintPieceNamesCommand},
    {Command::Join, QT_TRANSLATE_NOOP("Command", "&Join"), "J",
     QT_TRANSLATE_NOOP("Command", "Close the track from the current to the hit node"),
     Run<JoinWithMenuFlex>},
    {Command::JoinSettings, QT_TRANSLATE_NOOP("Command", "Join &Settings..."), nullptr,
     QT_TRANSLATE_NOOP("Command", "Minimum radius, easements and closing tolerance"),
     JoinSettingsCommand},
    {Command::Language, QT_TRANSLATE_NOOP("Command", "Lan&guage"), nullptr,
     QT_TRANSLATE_NOOP("Command", "The language spoken from the next start"), nullptr},
    // Each language is named in itself, so that a user who cannot read the one spoken finds
    // their own.
    {Command::LanguageSystem, QT_TRANSLATE_NOOP("Command", "&System"), nullptr,
     QT_TRANSLATE_NOOP("Command", "Speak the system's language from the next start"),
     ChooseLanguageCommand},
    {Command::LanguageEnglish, "&English", nullptr,
     QT_TRANSLATE_NOOP("Command", "Speak English from the next start"), ChooseLanguageCommand},
    {Command::LanguageGerman, "&Deutsch", nullptr,
     QT_TRANSLATE_NOOP("Command", "Speak German from the next start"), ChooseLanguageCommand},
    {Command::LanguageFrench, "&Fran\u00e7ais", nullptr,
     QT_TRANSLATE_NOOP("Command", "Speak French from the next start"), ChooseLanguageCommand},
    {Command::LanguageDutch, "&Nederlands", nullptr,
     QT_TRANSLATE_NOOP("Command", "Speak Dutch from the next start"), ChooseLanguageCommand},
};

// The longest help text that CommandHelp hands out, counted in QString units and not in bytes. It
// applies to the translated text, so a translator's wording is cut at the same length as the
// English. "Close the track from the current to the hit node" has 48 characters and passes whole.
// A help text that grows beyond 49 loses its end without any notice, so keep new ones, and their
// translations, within it.
constexpr size_t kHelpLength = 49;

} // namespace

// Gives a view of the table, not a copy; the rows are constants that live as long as the program,
// so the span and pointers into it may be kept. The rows come in the order of their ids, which is
// not an order for menus. Anyone who walks through them has to allow for null fields: a label, the
// keys, the help or the handler may be missing, as in the rows of ToggleHidden, ShowDistance and
// Debug. The texts are still the English sources, since QT_TRANSLATE_NOOP only marks them for
// translation, so they need a translate call with the context "Command" before they are shown.
std::span<const CommandRow> CommandTable() {
    // The span takes its length from the array's type, so a new row needs no count to be changed
    // anywhere.
    return kCommands;
}

// Finds the row by a binary search, which takes about eight comparisons for the hundred-odd rows.
// This works only while the table is sorted by the numeric value of the ids: a row put in the
// wrong place can hide itself or others from the search, although a walk over CommandTable would
// still meet them. The result is null for an id without a row, so callers have to test it before
// use. A pointer that is not null stays valid for the whole run of the program.
const CommandRow* FindCommand(Command id) {
    // Yields the first row whose id is not less than the one wanted. That is the row itself if it
    // exists, otherwise the row with the next higher id, or the end of the table if there is none.
    // The comparison takes a row on the left and a bare id on the right, so no dummy row has to be
    // built for the search.
    const auto* found =
        std::lower_bound(std::begin(kCommands), std::end(kCommands), id,
                         [](const CommandRow& row, Command key) { return row.id < key; });
    // Both tests are needed, and in this order. The end of the table is no row and must not be
    // read, so it is ruled out first. Then the ids are compared, because for an id missing from
    // the middle of the table the search stops at its higher neighbour, and without this test the
    // caller would get another command's row.
    return found != std::end(kCommands) && found->id == id ? found : nullptr;
}

// Looks the row up, translates its help and cuts it to length, in that order. The text is made
// anew on each call, so it follows the translation installed at that moment. The result is the
// caller's own string in UTF-8.
std::string CommandHelp(Command id) {
    const CommandRow* command = FindCommand(id);
    // Two cases end alike: an id that has no row, and a row without help, such as StepUp, Align or
    // ShowText. The pointer is tested first, since reading the help through a null row would
    // crash.
    if (command == nullptr || command->help == nullptr) {
        // An empty string stands for "no help", so callers need not tell an unknown command from
        // one that has nothing to say.
        return {};
    }
    // The context has to be the same "Command" that the table's QT_TRANSLATE_NOOP marks use, or
    // the translation would not be found. Where there is no translation, Qt returns the English
    // source text, so the help is never lost for want of one.
    const QString help = QCoreApplication::translate("Command", command->help);
    // Cutting comes after translating: a shortened source text would no longer match its entry in
    // the translation. The cut is made on the QString and not on the UTF-8 result, where one
    // accented letter takes several bytes and could be split in the middle. For the same reason
    // the returned string can hold more than 49 bytes. A text shorter than the limit is returned
    // whole.
    return help.left(static_cast<qsizetype>(kHelpLength)).toStdString();
}
