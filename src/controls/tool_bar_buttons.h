// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One toolbar button record, in display order.
struct ToolBarButton {
    // state bits
    static constexpr std::uint8_t Checked = 0x01;
    static constexpr std::uint8_t Pressed = 0x02;
    static constexpr std::uint8_t Enabled = 0x04;
    static constexpr std::uint8_t Hidden = 0x08;
    static constexpr std::uint8_t Indeterminate = 0x10;
    static constexpr std::uint8_t Marked = 0x20;
    // added to the state in the command of a right click
    static constexpr int RightClick = 0x80;

    // style bits
    static constexpr std::uint8_t Separator = 0x01;
    static constexpr std::uint8_t Check = 0x02;
    static constexpr std::uint8_t Group = 0x04;
    static constexpr std::uint8_t RightNotify = 0x08;

    std::int16_t glyph = 0; // a separator's width in pixels
    std::int16_t command = -1;
    std::uint8_t state = 0;
    std::uint8_t style = 0;

    friend bool operator==(const ToolBarButton&, const ToolBarButton&) = default;
};

// The message numbers of the toolbar's requests; ToolBarButtons::send dispatches those that take
// a command (and the index and count requests).
enum ToolBarMessage : int {
    TBM_ENABLE = 1025,
    TBM_CHECK = 1026,
    TBM_PRESS = 1027,
    TBM_HIDE = 1028,
    TBM_INDETERMINATE = 1029,
    TBM_MARK = 1030,
    TBM_ISENABLED = 1033,
    TBM_ISCHECKED = 1034,
    TBM_ISPRESSED = 1035,
    TBM_ISHIDDEN = 1036,
    TBM_ISINDETERMINATE = 1037,
    TBM_ISMARKED = 1038,
    TBM_SETSTATE = 1041,
    TBM_GETSTATE = 1042,
    TBM_ADDBITMAP = 1043,
    TBM_ADDBUTTONS = 1044,
    TBM_INSERTBUTTON = 1045,
    TBM_DELETEBUTTON = 1046,
    TBM_GETBUTTON = 1047,
    TBM_BUTTONCOUNT = 1048,
    TBM_COMMANDTOINDEX = 1049,
};

// Codes of the press and release notifications that the parent gets with the control id.
inline constexpr int ToolBarNotifyDown = 513;
inline constexpr int ToolBarNotifyUp = 515;

// What a mouse action asks the control to tell its parent.
struct ToolBarEvent {
    enum Kind { Notify, Command };
    Kind kind;
    int command; // the button's command
    int value;   // Notify: 513 or 515; Command: the button's state (plus 0x80 for a right click)

    friend bool operator==(const ToolBarEvent&, const ToolBarEvent&) = default;
};

struct ToolBarRect {
    int left;
    int top;
    int right;
    int bottom;

    friend bool operator==(const ToolBarRect&, const ToolBarRect&) = default;
};

// The rules of the toolbar without any drawing: button records, glyph bitmaps, layout, hit test,
// state changes and the mouse. Coordinates are the control's client coordinates.
class ToolBarButtons {
public:
    static constexpr int FirstX = 8;
    static constexpr int ButtonWidth = 24;
    static constexpr int ButtonHeight = 22;
    static constexpr int Advance = 23;
    static constexpr int HitTop = 2;
    static constexpr int HitBottom = 24;
    static constexpr int DefaultSeparator = 8;
    static constexpr int GlyphWidth = 16;
    static constexpr int GlyphHeight = 15;
    static constexpr int CellSize = 16;
    static constexpr int CellsPerRow = 8;

    struct Bitmap {
        int count;
        std::string source; // resource path of the glyph picture
    };
    struct GlyphCell {
        int bitmap; // index into bitmaps()
        int x;      // top-left pixel of the cell in that bitmap
        int y;
    };

    // TBM_ADDBITMAP: index of the first glyph of that bitmap.
    int addBitmap(int count, const std::string& source);
    const std::vector<Bitmap>& bitmaps() const { return bitmaps_; }
    // Glyph indices run through the bitmaps in order; each bitmap's own glyphs start at its cell 0.
    std::optional<GlyphCell> glyphCell(int glyph) const;

    // TBM_ADDBUTTONS, TBM_INSERTBUTTON, TBM_DELETEBUTTON, TBM_GETBUTTON, TBM_BUTTONCOUNT,
    // TBM_COMMANDTOINDEX.
    int addButtons(std::span<const ToolBarButton> buttons);
    int insertButton(int index, const ToolBarButton& button);
    int deleteButton(int index);
    std::optional<ToolBarButton> button(int index) const;
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    int commandToIndex(int command) const;
    const std::vector<ToolBarButton>& buttons() const { return buttons_; }

    // TBM_ENABLE ... TBM_MARK: 1, or 0 when no button has the command.
    int enableButton(int command, bool on) { return setBit(command, ToolBarButton::Enabled, on); }
    int checkButton(int command, bool on);
    int pressButton(int command, bool on) { return setBit(command, ToolBarButton::Pressed, on); }
    int hideButton(int command, bool on) { return setBit(command, ToolBarButton::Hidden, on); }
    int setIndeterminate(int command, bool on) {
        return setBit(command, ToolBarButton::Indeterminate, on);
    }
    int markButton(int command, bool on) { return setBit(command, ToolBarButton::Marked, on); }
    // TBM_ISENABLED ... TBM_ISMARKED: the state masked with the bit, or -1.
    int isButtonEnabled(int command) const { return stateBit(command, ToolBarButton::Enabled); }
    int isButtonChecked(int command) const { return stateBit(command, ToolBarButton::Checked); }
    int isButtonPressed(int command) const { return stateBit(command, ToolBarButton::Pressed); }
    int isButtonHidden(int command) const { return stateBit(command, ToolBarButton::Hidden); }
    int isButtonIndeterminate(int command) const {
        return stateBit(command, ToolBarButton::Indeterminate);
    }
    int isButtonMarked(int command) const { return stateBit(command, ToolBarButton::Marked); }
    // TBM_SETSTATE: 1, or 0; TBM_GETSTATE: the state byte, or -1.
    int setState(int command, int state);
    int buttonState(int command) const;

    // Requests by number: the command and index requests take their argument and the low word
    // of the second; TBM_BUTTONCOUNT ignores both. Other numbers answer 0.
    int send(int message, int argument, int value = 0);

    // Left edge of a visible button (or separator) in the row.
    int buttonLeft(int index) const;
    // The area that a change of one button repaints.
    ToolBarRect buttonRect(int index) const;
    // Index of the button under (x, y), or -1.
    int hitTest(int x, int y) const;

    // The mouse; each answers what the parent is to be told, in order.
    std::vector<ToolBarEvent> leftDown(int x, int y);
    // True when the captured button's look changed.
    bool mouseMove(int x, int y);
    std::vector<ToolBarEvent> leftUp(int x, int y);
    std::vector<ToolBarEvent> rightDown(int x, int y) const;
    // The button that the left mouse button went down on, or -1.
    int captured() const { return captured_; }

private:
    int setBit(int command, std::uint8_t bit, bool on);
    int stateBit(int command, std::uint8_t bit) const;
    int advance(const ToolBarButton& button) const;
    void uncheckOthersInGroup(int index);
    static ToolBarButton normalised(ToolBarButton button);

    std::vector<Bitmap> bitmaps_;
    std::vector<ToolBarButton> buttons_;
    int captured_ = -1;
};
