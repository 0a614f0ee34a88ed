// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_menu.h"

#include <QtGlobal>

namespace {

// Lays out the "Ferrovel" menu bar as constant tables: arrays of command ids with kSeparator
// between their groups, and kMenus to pair the arrays with their titles. FerrovelMenu() hands the
// whole out as a span, and MainWindow::makeMenus walks it, turning the ids into the actions that
// makeActions has built before. The order here is the order on the screen. An id listed here needs
// a command table row with a text or a key, because makeMenus looks its action up with at(), which
// throws when there is none.
constexpr Command kFile[] = {Command::New,       Command::Open,        Command::RecentFiles,
                             Command::Save,      Command::SaveAs,      kSeparator,
                             Command::LoadTrack, Command::ImportTrack, Command::LoadFrame,
                             Command::TrackList, Command::Export,      Command::ExportPartsList,
                             kSeparator,         Command::Exit};
// Undo, Redo and ToggleInsertMode get their texts from MainWindow::syncControls as the state
// changes, and makeMenus hangs a submenu on Language.
constexpr Command kEdit[] = {Command::Undo,
                             Command::Redo,
                             kSeparator,
                             Command::ToggleInsertMode,
                             kSeparator,
                             Command::Copy,
                             Command::Cut,
                             Command::Paste,
                             Command::Delete,
                             kSeparator,
                             Command::SwapEnds12,
                             Command::SwapEnds23,
                             kSeparator,
                             Command::ModifyCurrent,
                             Command::Rotate,
                             Command::Goto,
                             Command::Align,
                             Command::Join,
                             Command::JoinSettings,
                             Command::Language,
                             Command::EditBaseboard,
                             kSeparator,
                             Command::Calculator,
                             Command::CheckLayout};
constexpr Command kLayer[] = {Command::ActivateLayer1, Command::ActivateLayer2,
                              Command::ActivateLayer3, Command::ActivateLayer4,
                              Command::ActivateLayer5, Command::ActivateLayer6,
                              Command::ActivateLayer7, Command::ActivateLayer8};
// Nothing here marks the toggles: makeActions makes an item checkable when MenuCheck gives a value
// for its id.
constexpr Command kDisplay[] = {Command::DisplayLayer1,
                                Command::DisplayLayer2,
                                Command::DisplayLayer3,
                                Command::DisplayLayer4,
                                Command::DisplayLayer5,
                                Command::DisplayLayer6,
                                Command::DisplayLayer7,
                                Command::DisplayLayer8,
                                kSeparator,
                                Command::ShowGrid,
                                Command::ShowFrame,
                                Command::ShowBoxes,
                                Command::ShowLegend,
                                Command::ShowNumbers,
                                Command::ShowText,
                                Command::ThickTrack,
                                Command::ShowGrades,
                                Command::ShowRails,
                                kSeparator,
                                Command::ToggleColors,
                                Command::ToggleProjected,
                                kSeparator,
                                Command::ShowTrackMenu,
                                Command::ZRange,
                                Command::Profile,
                                Command::View3D};
// Scales from the largest to the smallest, whatever their ids.
constexpr Command kScale[] = {Command::Scale1to1,   Command::Scale1to2,  Command::Scale1to5,
                              Command::Scale1to10,  Command::Scale1to20, Command::Scale1to50,
                              Command::CustomScale, kSeparator,          Command::FitLayout,
                              kSeparator,           Command::UnitsMm,    Command::UnitsInch};
// The print scales have ids of their own, apart from those in kScale, so a scale added to one
// table does not appear in the other.
constexpr Command kPrint[] = {Command::Print,
                              Command::PrintPreview,
                              kSeparator,
                              Command::PrintScale1to1,
                              Command::PrintScale1to2,
                              Command::PrintScale1to5,
                              Command::PrintScale1to10,
                              Command::PrintScale1to20,
                              Command::PrintScale1to50,
                              kSeparator,
                              Command::PrintPieceNames};
constexpr Command kHelp[] = {
    Command::UserGuide,   Command::KeysAndMouse, kSeparator,     Command::ShowExtent,
    Command::ShowScaling, Command::ShowMemory,   Command::Debug, kSeparator,
    Command::About};

// Positions count: kFileMenu 0, kEditMenu 1 and kDisplayMenu 3 in the header are indexes into this
// array, so a drop-down put in front of Display must move that constant along. QT_TRANSLATE_NOOP
// only marks a title for the translation tools and leaves the plain literal; makeMenus translates
// it at run time and must use the same "Menu" context for the lookup to succeed.
constexpr MenuLayout kMenus[] = {
    {QT_TRANSLATE_NOOP("Menu", "&File"), kFile},
    {QT_TRANSLATE_NOOP("Menu", "&Edit"), kEdit},
    {QT_TRANSLATE_NOOP("Menu", "&Layer"), kLayer},
    {QT_TRANSLATE_NOOP("Menu", "&Display"), kDisplay},
    {QT_TRANSLATE_NOOP("Menu", "&Scale"), kScale},
    {QT_TRANSLATE_NOOP("Menu", "&Print"), kPrint},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), kHelp},
};

} // namespace

// The span points into kMenus, which lives for the whole run, so a caller may keep it.
std::span<const MenuLayout> FerrovelMenu() {
    return kMenus;
}
