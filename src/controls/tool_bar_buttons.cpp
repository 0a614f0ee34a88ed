// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tool_bar_buttons.h"

#include <algorithm>

// Keeps the buttons' state and decides what mouse input means, without drawing or signalling.
// Bitmaps form one running glyph numbering, and requests find a button by command and alter its
// state bits. Positions are summed from the left for each query, so hiding or inserting needs no
// layout pass. A press stores the button's index in captured_, moves update its Pressed bit, and
// the release ends the capture; the resulting events are returned for the caller to deliver.
int ToolBarButtons::addBitmap(int count, const std::string& source) {
    int first = 0;
    for (std::size_t i = 0; i < bitmaps_.size(); ++i) {
        Bitmap& bitmap = bitmaps_[i];
        if (bitmap.source == source) {
            if (bitmap.count >= count) {
                return first;
            }
            // Just the last bitmap can grow, since growing an earlier one would renumber the
            // glyphs after it. With counts A 5 and B 3, asking for 8 of A appends a second A entry
            // whose first glyph is 8; with A alone, its count becomes 8 and the answer is 0.
            if (i + 1 == bitmaps_.size()) {
                bitmap.count = count;
                return first;
            }
        }
        first += bitmap.count;
    }
    bitmaps_.push_back({count, source});
    return first;
}

std::optional<ToolBarButtons::GlyphCell> ToolBarButtons::glyphCell(int glyph) const {
    if (glyph < 0) {
        return std::nullopt;
    }
    int first = 0;
    for (std::size_t i = 0; i < bitmaps_.size(); ++i) {
        // With counts 5 and 4, glyph 7 is past the first bitmap and becomes cell 2 of the second.
        // The remainder gives the column and the quotient the row, each scaled to pixels.
        const int own = glyph - first;
        if (own < bitmaps_[i].count) {
            return GlyphCell{static_cast<int>(i), own % CellsPerRow * CellSize,
                             own / CellsPerRow * CellSize};
        }
        first += bitmaps_[i].count;
    }
    return std::nullopt;
}

// A separator's glyph field holds its width in pixels, not a picture number. A missing or negative
// width is replaced before storing, as advance and buttonRect use the field unchecked.
ToolBarButton ToolBarButtons::normalised(ToolBarButton button) {
    if ((button.style & ToolBarButton::Separator) != 0 && button.glyph <= 0) {
        button.glyph = DefaultSeparator;
    }
    return button;
}

int ToolBarButtons::addButtons(std::span<const ToolBarButton> buttons) {
    for (const ToolBarButton& button : buttons) {
        buttons_.push_back(normalised(button));
    }
    return 1;
}

int ToolBarButtons::insertButton(int index, const ToolBarButton& button) {
    // A negative index inserts at the front and one past the end appends. A capture at or after
    // that place moves along: with button 2 held, inserting at 2 makes it 3.
    const int at = index < 0 ? 0 : std::min(index, buttonCount());
    buttons_.insert(buttons_.begin() + at, normalised(button));
    if (captured_ >= at) {
        ++captured_;
    }
    return 1;
}

int ToolBarButtons::deleteButton(int index) {
    if (index < 0 || index >= buttonCount()) {
        return 0;
    }
    buttons_.erase(buttons_.begin() + index);
    // The held button may be the one removed; a later release must not reach a neighbour.
    if (captured_ == index) {
        captured_ = -1;
    } else if (captured_ > index) {
        --captured_;
    }
    return 1;
}

std::optional<ToolBarButton> ToolBarButtons::button(int index) const {
    if (index < 0 || index >= buttonCount()) {
        return std::nullopt;
    }
    return buttons_[index];
}

// Where several buttons share a command, the first one answers, and requests by command do not
// reach the others.
int ToolBarButtons::commandToIndex(int command) const {
    for (int i = 0; i < buttonCount(); ++i) {
        if (buttons_[i].command == command) {
            return i;
        }
    }
    return -1;
}

int ToolBarButtons::setBit(int command, std::uint8_t bit, bool on) {
    const int index = commandToIndex(command);
    if (index < 0) {
        return 0;
    }
    std::uint8_t& state = buttons_[index].state;
    state = on ? state | bit : state & ~bit;
    return 1;
}

// Gives the bit's own value, not 1, or 0 when clear. An unknown command gives -1, so a nonzero
// answer alone does not mean the bit is set.
int ToolBarButtons::stateBit(int command, std::uint8_t bit) const {
    const int index = commandToIndex(command);
    return index < 0 ? -1 : buttons_[index].state & bit;
}

int ToolBarButtons::checkButton(int command, bool on) {
    if (setBit(command, ToolBarButton::Checked, on) == 0) {
        return 0;
    }
    if (on) {
        uncheckOthersInGroup(commandToIndex(command));
    }
    return 1;
}

// A group is an unbroken run of neighbours with the Group style; a button without it, such as a
// plain separator, ends the run. The search goes left to the start of the run, then right, and
// stops after clearing one other checked button.
void ToolBarButtons::uncheckOthersInGroup(int index) {
    const auto inGroup = [this](int i) {
        return i >= 0 && i < buttonCount() && (buttons_[i].style & ToolBarButton::Group) != 0;
    };
    if (!inGroup(index)) {
        return;
    }
    int first = index;
    while (inGroup(first - 1)) {
        --first;
    }
    for (int i = first; inGroup(i); ++i) {
        if (i != index && (buttons_[i].state & ToolBarButton::Checked) != 0) {
            buttons_[i].state &= ~ToolBarButton::Checked;
            return;
        }
    }
}

int ToolBarButtons::setState(int command, int state) {
    const int index = commandToIndex(command);
    if (index < 0) {
        return 0;
    }
    // The whole state byte is replaced and higher bits are dropped, so 0x104 stores 0x04. Unlike
    // checkButton, this leaves the rest of the group as it is.
    buttons_[index].state = static_cast<std::uint8_t>(state);
    return 1;
}

int ToolBarButtons::buttonState(int command) const {
    const int index = commandToIndex(command);
    return index < 0 ? -1 : buttons_[index].state;
}

int ToolBarButtons::send(int message, int argument, int value) {
    // The low 16 bits decide, so a value of 0x10000 counts as off.
    const bool on = (value & 0xFFFF) != 0;
    switch (message) {
    case TBM_ENABLE:
        return enableButton(argument, on);
    case TBM_CHECK:
        return checkButton(argument, on);
    case TBM_PRESS:
        return pressButton(argument, on);
    case TBM_HIDE:
        return hideButton(argument, on);
    case TBM_INDETERMINATE:
        return setIndeterminate(argument, on);
    case TBM_MARK:
        return markButton(argument, on);
    case TBM_ISENABLED:
        return isButtonEnabled(argument);
    case TBM_ISCHECKED:
        return isButtonChecked(argument);
    case TBM_ISPRESSED:
        return isButtonPressed(argument);
    case TBM_ISHIDDEN:
        return isButtonHidden(argument);
    case TBM_ISINDETERMINATE:
        return isButtonIndeterminate(argument);
    case TBM_ISMARKED:
        return isButtonMarked(argument);
    case TBM_SETSTATE:
        return setState(argument, value & 0xFF);
    case TBM_GETSTATE:
        return buttonState(argument);
    case TBM_DELETEBUTTON:
        return deleteButton(argument);
    case TBM_BUTTONCOUNT:
        return buttonCount();
    case TBM_COMMANDTOINDEX:
        return commandToIndex(argument);
    default:
        return 0;
    }
}

int ToolBarButtons::advance(const ToolBarButton& button) const {
    return (button.style & ToolBarButton::Separator) != 0 ? button.glyph : Advance;
}

// Hidden buttons take no room. An index past the end gives the right end of the row.
int ToolBarButtons::buttonLeft(int index) const {
    int x = FirstX;
    for (int i = 0; i < index && i < buttonCount(); ++i) {
        if ((buttons_[i].state & ToolBarButton::Hidden) == 0) {
            x += advance(buttons_[i]);
        }
    }
    return x;
}

// The index must be valid. A hidden button gets the place it would take if shown.
ToolBarRect ToolBarButtons::buttonRect(int index) const {
    const int left = buttonLeft(index);
    const ToolBarButton& button = buttons_[index];
    const int width = (button.style & ToolBarButton::Separator) != 0 ? button.glyph : ButtonWidth;
    return {left, HitTop, left + width, HitBottom};
}

int ToolBarButtons::hitTest(int x, int y) const {
    if (x < FirstX || y < HitTop || y >= HitBottom) {
        return -1;
    }
    // Each shown button's advance is taken off until the rest turns negative. With a separator of
    // width 8 in front, 7 pixels in leaves -1 and hits the separator, which counts as no button; 8
    // pixels in leaves 0 and goes on to the next button.
    int rest = x - FirstX;
    for (int i = 0; i < buttonCount(); ++i) {
        const ToolBarButton& button = buttons_[i];
        if ((button.state & ToolBarButton::Hidden) != 0) {
            continue;
        }
        rest -= advance(button);
        if (rest < 0) {
            return (button.style & ToolBarButton::Separator) != 0 ? -1 : i;
        }
    }
    return -1;
}

std::vector<ToolBarEvent> ToolBarButtons::leftDown(int x, int y) {
    const int index = hitTest(x, y);
    if (index < 0) {
        return {};
    }
    // A disabled button is captured too: it sends its down and up notifications but does not look
    // pressed and gives no command.
    captured_ = index;
    ToolBarButton& button = buttons_[index];
    if ((button.state & ToolBarButton::Enabled) != 0) {
        button.state |= ToolBarButton::Pressed;
    }
    return {{ToolBarEvent::Notify, button.command, ToolBarNotifyDown}};
}

bool ToolBarButtons::mouseMove(int x, int y) {
    if (captured_ < 0) {
        return false;
    }
    ToolBarButton& button = buttons_[captured_];
    if ((button.state & ToolBarButton::Enabled) == 0) {
        return false;
    }
    const std::uint8_t before = button.state;
    // Pressed follows whether the pointer is over the held button; other buttons do not react
    // during the hold.
    if (hitTest(x, y) == captured_) {
        button.state |= ToolBarButton::Pressed;
    } else {
        button.state &= ~ToolBarButton::Pressed;
    }
    return button.state != before;
}

std::vector<ToolBarEvent> ToolBarButtons::leftUp(int x, int y) {
    if (captured_ < 0) {
        return {};
    }
    const int index = captured_;
    captured_ = -1;
    ToolBarButton& button = buttons_[index];
    // The up notification is sent wherever the release happens. A command follows if the button is
    // enabled and the pointer is still on it.
    std::vector<ToolBarEvent> events{{ToolBarEvent::Notify, button.command, ToolBarNotifyUp}};
    const bool enabled = (button.state & ToolBarButton::Enabled) != 0;
    // Pressed lives only from press to release, even if the button was disabled meanwhile.
    button.state &= ~ToolBarButton::Pressed;
    if (!enabled || hitTest(x, y) != index) {
        return events;
    }
    if ((button.style & ToolBarButton::Check) != 0) {
        if ((button.style & ToolBarButton::Group) != 0) {
            // Clicking the checked button of a group changes nothing and gives no command, so a
            // click cannot leave the group without a choice. A check button outside a group
            // toggles.
            if ((button.state & ToolBarButton::Checked) != 0) {
                return events;
            }
            button.state |= ToolBarButton::Checked;
            uncheckOthersInGroup(index);
        } else {
            button.state ^= ToolBarButton::Checked;
        }
    }
    // The state is read after the toggle and with Pressed cleared, so the receiver sees the new
    // check state.
    events.push_back({ToolBarEvent::Command, button.command, button.state});
    return events;
}

std::vector<ToolBarEvent> ToolBarButtons::rightDown(int x, int y) const {
    const int index = hitTest(x, y);
    if (index < 0) {
        return {};
    }
    const ToolBarButton& button = buttons_[index];
    // A right click needs both an enabled button and the RightNotify style. It takes no capture
    // and changes no state, so its one event comes on the press.
    if ((button.state & ToolBarButton::Enabled) == 0 ||
        (button.style & ToolBarButton::RightNotify) == 0) {
        return {};
    }
    return {{ToolBarEvent::Command, button.command, button.state | ToolBarButton::RightClick}};
}
