// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_table.h"

#include "app/catalogue_commands.h"
#include "app/check_commands.h"
#include "app/display_commands.h"
#include "app/export_commands.h"
#include "app/help_commands.h"
#include "app/layer_commands.h"
#include "app/main_window.h"
#include "app/print_commands.h"
#include "app/program_commands.h"
#include "app/recent_commands.h"
#include "editing/align_command.h"
#include "editing/editing.h"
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
template <auto Operation> void Run(MainWindow& window, const CommandEvent&) {
    // Adapts a function that takes only the state to the handler signature of the table. The
    // operation is a template argument, so each one gets a handler of its own whose address is a
    // constant, as the constexpr table needs. The event is dropped and so is any result, which
    // means that an operation that has to know which id called it, or that needs the window, must
    // have a full handler instead.
    Operation(window.state());
}

// Align lays the library's flexible track as the track menu last met it.
void AlignWithMenuFlex(AppState& state) {
    // AlignCommand takes a second argument, so it cannot be given to Run directly; this wrapper
    // has the one-argument form that Run expects. FlexType is read when the command is carried
    // out, not when the table is built, so a value changed in the meantime is the one used.
    AlignCommand(state, state.trackMenu.FlexType);
}

// Ordered by id. A null handler means that the command's work is not part of the program yet.
constexpr Command kCommands[] = {
    {2000, "Layer &1", "1", "Activate layer 1", ActivateLayerCommand},
    {2001, "Layer &2", "2", "Activate layer 2", ActivateLayerCommand},
    {2002, "Layer &3", "3", "Activate layer 3", ActivateLayerCommand},
    {2003, "Layer &4", "4", "Activate layer 4", ActivateLayerCommand},
    {2004, "Layer &5", "5", "Activate layer 5", ActivateLayerCommand},
    {2005, "Layer &6", "6", "Activate layer 6", ActivateLayerCommand},
    {2006, "Layer &7", "7", "Activate layer 7", ActivateLayerCommand},
    {2007, "Layer &8", "8", "Activate layer 8", ActivateLayerCommand},
    {2008, "Change", "Ins", "Toggle change/insert mode", ToggleInsertModeCommand},
    {2009, "Load &Frame...", nullptr, "Load layout frame", LoadFrameAndRedraw},
    {2010, "&Load Track...", nullptr, "Load track menu", LoadLibraryAndRetile},
    {2011, "&Track List...", nullptr, "Save track listing", Run<WriteTrackList>},
    {2012, "&Modify...", nullptr, "Modify current node", ModifyCurrentCommand},
    {2013, "&New", "Ctrl+N", "Start new layout", NewCommand},
    {2014, "1:1", nullptr, "Select printer scale 1:1", SelectPrintScaleCommand},
    {2015, "1:10", nullptr, "Select printer scale 1:10", SelectPrintScaleCommand},
    {2016, "1:2", nullptr, "Select printer scale 1:2", SelectPrintScaleCommand},
    {2017, "1:20", nullptr, "Select printer scale 1:20", SelectPrintScaleCommand},
    {2018, "1:5", nullptr, "Select printer scale 1:5", SelectPrintScaleCommand},
    {2019, "1:50", nullptr, "Select printer scale 1:50", SelectPrintScaleCommand},
    {2020, "Save &As...", "Ctrl+Shift+S", "Save layout file", SaveAsCommand},
    {2021, "1:1", nullptr, "Select scale 1:1", SelectScaleCommand},
    {2022, "1:10", nullptr, "Select scale 1:10", SelectScaleCommand},
    {2023, "1:2", nullptr, "Select scale 1:2", SelectScaleCommand},
    {2024, "1:20", nullptr, "Select scale 1:20", SelectScaleCommand},
    {2025, "1:5", nullptr, "Select scale 1:5", SelectScaleCommand},
    {2026, "1:50", nullptr, "Select scale 1:50", SelectScaleCommand},
    {2027, "Layer &1", "Alt+1", "Display layer 1", ShowLayerCommand},
    {2028, "Layer &2", "Alt+2", "Display layer 2", ShowLayerCommand},
    {2029, "Layer &3", "Alt+3", "Display layer 3", ShowLayerCommand},
    {2030, "Layer &4", "Alt+4", "Display layer 4", ShowLayerCommand},
    {2031, "Layer &5", "Alt+5", "Display layer 5", ShowLayerCommand},
    {2032, "Layer &6", "Alt+6", "Display layer 6", ShowLayerCommand},
    {2033, "Layer &7", "Alt+7", "Display layer 7", ShowLayerCommand},
    {2034, "Layer &8", "Alt+8", "Display layer 8", ShowLayerCommand},
    {2035, "&Debug", nullptr, "Enable debug output window", nullptr},
    {2036, "&Extent", nullptr, "Show layout extents", Run<ShowExtent>},
    {2037, "&Scaling", nullptr, "Show scale and scroll data", Run<ShowScaling>},
    {2038, "&Memory", nullptr, "Show memory usage", MemoryCommand},
    {2039, "Track &Menu", nullptr, "Display track menu", TrackMenuCommand},
    {2040, "&1Swap", nullptr, "Swap node 1 & 2 on turnout", SwapCommand},
    {2041, "&2Swap", nullptr, "Swap node 2 & 3 on turnout", SwapCommand},
    {2042, "&Thick", nullptr, "Draw thick track", ThickCommand},
    {2043, nullptr, nullptr, "Show distance between nodes", Run<ShowDistance>},
    {2044, nullptr, nullptr, "Modify selected node", ModifyHitCommand},
    {2045, "&Projected", nullptr, "Show in projected mode", ProjectedCommand},
    {2046, nullptr, nullptr, "Show info on selected node", ShowHitCommand},
    {2047, "&Custom", nullptr, "Select custom scaling", Run<CustomScaleCommand>},
    {2048, nullptr, nullptr, "Selected track node number", nullptr},
    {2049, nullptr, nullptr, "Move the display window", Run<ArmPan>},
    {2050, "&Color", nullptr, "toggle track colors", ColorCommand},
    {2051, nullptr, nullptr, "turn off track colors", ColorCommand},
    {2052, nullptr, nullptr, "turn on track colors", ColorCommand},
    {2053, nullptr, "H", nullptr, Run<ToggleHidden>},
    {2055, nullptr, "M", nullptr, ModifyCurrentCommand},
    {2056, nullptr, "Up", nullptr, StepCommand},
    {2057, nullptr, "Down", nullptr, Run<StepBack>},
    {2058, nullptr, "Left", nullptr, StepCommand},
    {2059, nullptr, "Right", nullptr, StepCommand},
    {2060, "Align", nullptr, nullptr, Run<AlignWithMenuFlex>},
    {2061, "&mm", nullptr, nullptr, UnitsCommand},
    {2062, "&inch", nullptr, nullptr, UnitsCommand},
    {2063, "&Fit Layout", "Home", "Show the whole layout", Run<FitLayout>},
    {3000, nullptr, nullptr, "Set change mode", InsertModeButtonCommand},
    {3001, nullptr, nullptr, "Enable layer 1", LayerButtonCommand},
    {3002, nullptr, nullptr, "Enable layer 2", LayerButtonCommand},
    {3003, nullptr, nullptr, "Enable layer 3", LayerButtonCommand},
    {3004, nullptr, nullptr, "Enable layer 4", LayerButtonCommand},
    {3005, nullptr, nullptr, "Enable layer 5", LayerButtonCommand},
    {3006, nullptr, nullptr, "Enable layer 6", LayerButtonCommand},
    {3007, nullptr, nullptr, "Enable layer 7", LayerButtonCommand},
    {3008, nullptr, nullptr, "Enable layer 8", LayerButtonCommand},
    {3009, "&About...", nullptr, "Who made the program", AboutCommand},
    {3010, "&Calculator...", nullptr, "Calculator", CalculatorCommand},
    {3011, nullptr, nullptr, "Show circle centers", SwitchCommand},
    {3012, "&Copy\tCtrl+C", "Ctrl+C", "Copy track to clipboard", CopyCommand},
    {3013, "Cu&t\tCtrl+X", "Ctrl+X", "Move track to clipboard", Run<CutTrack>},
    {3014, "&Delete", "Del", "Delete one track", Run<DeletePiece>},
    {3015, "E&xit", "Ctrl+Q", "Leave program", ExitCommand},
    {3016, "&Frame", nullptr, "Show layout frame", SwitchCommand},
    {3017, "&Goto node...", nullptr, "Goto node by number", GotoCommand},
    {3018, "&Grid", nullptr, "Show measuring grid", SwitchCommand},
    {3019, nullptr, nullptr, "Set insert mode", InsertModeButtonCommand},
    {3020, "&Boxes", nullptr, "Show nodes", SwitchCommand},
    {3021, "&Open...", "Ctrl+O", "Open layout file", OpenCommand},
    {3022, "&Paste\tCtrl+V", "Ctrl+V", "Paste track from clipboard", Run<PasteTrack>},
    {3023, "&Print", "Ctrl+P", "Print layout", PrintCommand},
    {3024, nullptr, nullptr, "Show in procjected mode", ProjectedCommand},
    {3025, "&Rotate...", nullptr, "Rotate and move layer root node", RotateCommand},
    {3026, "&Save", "Ctrl+S", "Save layout file", SaveCommand},
    {3027, "&Legend", nullptr, "Show node coordinates", SwitchCommand},
    {3028, "&Number", nullptr, "Show node numbers", SwitchCommand},
    {3029, nullptr, nullptr, "Show in station mode", ProjectedCommand},
    {3030, nullptr, "+", "Zoom in", Run<ZoomIn>},
    {3031, nullptr, "-", "Zoom out", Run<ZoomOut>},
    {3032, "&Z range", nullptr, "Set vertical clipping range", ZRangeCommand},
    {3033, "Te&xt", nullptr, nullptr, SwitchCommand},
    {4001, "&Undo\tCtrl+Z", "Ctrl+Z", "Undo the last change", Run<UndoStep>},
    {4002, "Re&do\tCtrl+Y", "Ctrl+Y; Ctrl+Shift+Z", "Redo the change undone last", Run<RedoStep>},
    {4101, "User &Guide", "F1", "Show the user guide", GuideCommand},
    {4102, "&Keys and Mouse", nullptr, "Show every key and mouse action", KeysCommand},
    {4103, "Print Pre&view", nullptr, "Show the sheets that Print makes", PrintPreviewCommand},
    {4110, "&Recent Files", nullptr, "Open a layout file used lately", nullptr},
    {4111, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {4112, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {4113, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {4114, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {4115, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {4116, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {4117, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {4118, nullptr, nullptr, "Open this layout file again", RecentFileCommand},
    {4120, "&Export...", nullptr, "Export the plan as PDF, SVG or PNG", ExportCommand},
    {4121, "Export &Parts List...", nullptr, "Save the parts list for a spreadsheet",
     ExportPartsListCommand},
    {4140, "&Import Track...", nullptr, "Convert a track catalogue into a library",
     ImportTrackCommand},
    {4201, "Gra&des", nullptr, "Colour the track by its grade", SwitchCommand},
    {4202, "Pr&ofile", nullptr, "Show the height profile from the current node", ProfileCommand},
    {4203, nullptr, nullptr, "Show the height profile from the selected node", ProfileCommand},
    {4204, "&Check Layout...", nullptr, "Check grades, clearances and gaps", CheckLayoutCommand},
};

// The most characters of a help text that CommandHelp() hands out. The longest text in the table,
// that of 4203, has 46, so at present each comes through whole; a new text of 52 would lose its
// last three.
constexpr size_t kHelpLength = 49;

} // namespace

// Gives read-only access to all rows, in ascending order of id. The view takes its length from the
// array, so a row added to the table needs no count changed here. It refers to static storage and
// stays valid for the whole run. Whoever walks through it must expect null in the label, key, help
// and handler columns.
std::span<const Command> CommandTable() {
    return kCommands;
}

// Looks the id up by binary search, which relies on the table being in ascending order: a row put
// in the wrong place may not be found, and of two rows with one id only the first would be. The
// pointer leads into the static table, so it stays valid and must not be freed. A row that is
// found can still have a null handler, as 2035, 2048 and 4110 do, so finding a command does not
// mean that it can be called.
const Command* FindCommand(int id) {
    // Finds the first row whose id is not less than the one sought, in about seven comparisons for
    // this table. The comparison takes a row on the left and a plain id on the right, the order in
    // which lower_bound passes them, so no Command has to be made up just to search for it.
    const auto* found = std::lower_bound(std::begin(kCommands), std::end(kCommands), id,
                                         [](const Command& row, int key) { return row.id < key; });
    // The search gives a position even when the id is missing, so the id is compared again. For
    // 2054, which has no row, it stops at 2055 and the result is null; for 1999 it stops at 2000,
    // with the same outcome. Above 4204 it gives the end of the table, which must not be read, and
    // therefore the test for the end comes first.
    return found != std::end(kCommands) && found->id == id ? found : nullptr;
}

// Returns a string of its own, not a view of the table, because the text may be shortened. An
// empty result stands for an unknown id as well as for a command without help, so callers that
// must tell the two apart have to use FindCommand().
std::string CommandHelp(int id) {
    const Command* command = FindCommand(id);
    // The row is tested before its help is read. The second test is needed for commands such as
    // 2053 and 2060, which have a row but a null help text, and a std::string must not be made
    // from a null pointer.
    if (command == nullptr || command->help == nullptr) {
        return {};
    }
    // Starting at 0 is valid for a text of any length, and substr stops at the end of a shorter
    // one, so no length test is needed. The cut counts bytes: the present texts are plain ASCII,
    // but in a longer text with multibyte characters it could fall in the middle of one.
    return std::string(command->help).substr(0, kHelpLength);
}
