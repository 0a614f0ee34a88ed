// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/program_controls.h"

#include "platform/command.h"

namespace {

// Lists the main toolbar's 45 entries in order: 37 buttons and 8 gaps. The constants name the
// state and style flags that the rows share, and Button() makes a row from a glyph, a command, a
// starting state and a style. The table is constant, so its flags give only the state in which a
// button starts.
constexpr std::uint8_t On = ToolBarButton::Enabled;
constexpr std::uint8_t OnChecked = ToolBarButton::Enabled | ToolBarButton::Checked;
constexpr std::uint8_t Plain = 0;
constexpr std::uint8_t Check = ToolBarButton::Check;
constexpr std::uint8_t CheckGroup = ToolBarButton::Check | ToolBarButton::Group;
constexpr std::uint8_t Layer = ToolBarButton::Check | ToolBarButton::RightNotify;
// Glyph and command are -1 because 0 is a real glyph index, the one Delete uses.
constexpr ToolBarButton Gap{-1, -1, 0, ToolBarButton::Separator};

constexpr ToolBarButton Button(std::int16_t glyph, Command command, std::uint8_t state,
                               std::uint8_t style) {
    // The braces refuse a narrowing conversion, hence the cast for a wider id; the cast checks
    // nothing, so ids must fit 16 bits.
    return {glyph, static_cast<std::int16_t>(CommandId(command)), state, style};
}

} // namespace

// The header repeats the size, so both change together: a row too many does not compile, a row too
// few leaves a default entry at the end. Each run of CheckGroup rows lies between gaps and starts
// with exactly one row checked.
const std::array<ToolBarButton, 45> ProgramToolbarButtons{{
    Button(4, Command::Open, On, Plain),
    Button(5, Command::Save, On, Plain),
    Gap,
    Button(0, Command::Delete, On, Plain),
    Button(22, Command::Cut, On, Plain),
    Button(1, Command::Copy, On, Plain),
    Button(2, Command::Paste, On, Plain),
    Button(16, Command::Rotate, On, Plain),
    Button(19, Command::Goto, On, Plain),
    Gap,
    Button(14, Command::ChangeMode, OnChecked, CheckGroup),
    Button(15, Command::InsertMode, On, CheckGroup),
    Gap,
    Button(10, Command::ShowGrid, OnChecked, Check),
    Button(18, Command::ShowFrame, OnChecked, Check),
    Button(13, Command::ShowBoxes, OnChecked, Check),
    Button(8, Command::ShowCentres, On, Check),
    Button(12, Command::ShowLegend, On, Check),
    Button(11, Command::ShowNumbers, On, Check),
    Button(36, Command::ShowText, On, Check),
    Gap,
    Button(17, Command::StationMode, OnChecked, CheckGroup),
    Button(3, Command::ProjectedMode, On, CheckGroup),
    Gap,
    Button(34, Command::ColorsOff, On, CheckGroup),
    Button(35, Command::ColorsOn, OnChecked, CheckGroup),
    Gap,
    Button(20, Command::ZoomOut, On, Plain),
    Button(21, Command::ZoomIn, On, Plain),
    Button(33, Command::Pan, On, Plain),
    Button(32, Command::ZRange, On, Plain),
    Gap,
    Button(24, Command::LayerButton1, OnChecked | ToolBarButton::Marked, Layer),
    Button(25, Command::LayerButton2, OnChecked, Layer),
    Button(26, Command::LayerButton3, OnChecked, Layer),
    Button(27, Command::LayerButton4, OnChecked, Layer),
    Button(28, Command::LayerButton5, OnChecked, Layer),
    Button(29, Command::LayerButton6, OnChecked, Layer),
    Button(30, Command::LayerButton7, OnChecked, Layer),
    Button(31, Command::LayerButton8, OnChecked, Layer),
    Gap,
    Button(23, Command::Calculator, On, Plain),
    Button(6, Command::Print, On, Plain),
    Button(7, Command::About, On, Plain),
    Button(9, Command::Exit, On, Plain),
}};
