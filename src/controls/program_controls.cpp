// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/program_controls.h"

namespace {

constexpr std::uint8_t On = ToolBarButton::Enabled;
constexpr std::uint8_t OnChecked = ToolBarButton::Enabled | ToolBarButton::Checked;
constexpr std::uint8_t Plain = 0;
constexpr std::uint8_t Check = ToolBarButton::Check;
constexpr std::uint8_t CheckGroup = ToolBarButton::Check | ToolBarButton::Group;
constexpr std::uint8_t Layer = ToolBarButton::Check | ToolBarButton::RightNotify;
constexpr ToolBarButton Gap{-1, -1, 0, ToolBarButton::Separator};

} // namespace

const std::array<ToolBarButton, 45> ProgramToolbarButtons{{
    {4, 3021, On, Plain}, // open
    {5, 3026, On, Plain}, // save
    Gap,
    {0, 3014, On, Plain},  // delete
    {22, 3013, On, Plain}, // cut
    {1, 3012, On, Plain},  // copy
    {2, 3022, On, Plain},  // paste
    {16, 3025, On, Plain}, // rotate
    {19, 3017, On, Plain}, // goto
    Gap,
    {14, 3000, OnChecked, CheckGroup}, // change mode
    {15, 3019, On, CheckGroup},        // insert mode
    Gap,
    {10, 3018, OnChecked, Check}, // grid
    {18, 3016, OnChecked, Check}, // frame
    {13, 3020, OnChecked, Check}, // boxes
    {8, 3011, On, Check},         // centres
    {12, 3027, On, Check},        // legend
    {11, 3028, On, Check},        // numbers
    {36, 3033, On, Check},        // text
    Gap,
    {17, 3029, OnChecked, CheckGroup}, // station
    {3, 3024, On, CheckGroup},         // projected
    Gap,
    {34, 2051, On, CheckGroup},        // colours off
    {35, 2052, OnChecked, CheckGroup}, // colours on
    Gap,
    {20, 3031, On, Plain}, // zoom out
    {21, 3030, On, Plain}, // zoom in
    {33, 2049, On, Plain}, // pan
    {32, 3032, On, Plain}, // z range
    Gap,
    {24, 3001, OnChecked | ToolBarButton::Marked, Layer},
    {25, 3002, OnChecked, Layer},
    {26, 3003, OnChecked, Layer},
    {27, 3004, OnChecked, Layer},
    {28, 3005, OnChecked, Layer},
    {29, 3006, OnChecked, Layer},
    {30, 3007, OnChecked, Layer},
    {31, 3008, OnChecked, Layer},
    Gap,
    {23, 3010, On, Plain}, // calculator
    {6, 3023, On, Plain},  // print
    {7, 3009, On, Plain},  // about
    {9, 3015, On, Plain},  // exit
}};
